// Project files of 1,000 / 10,000 / 100,000 records, all kinds mixed: the time to write, to read
// and build the route, and the time xmllint takes only to parse the same file (the floor of
// reading). One line per case.

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/numbers.h"
#include "platform/prompt.h"

namespace {

using Hodiny = std::chrono::steady_clock;

double Sekundy(Hodiny::time_point a, Hodiny::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// Records in ascending stationing, a mix of every kind; levels on every second point (the
// modified terrain too when `upraveny_teren`).
void Postav(C_Trasa& t, int zaznamu, bool upraveny_teren) {
  int n = 0;
  double st = 0.0;
  uint32_t x = 12345;
  auto nahoda = [&x] { return (x = x * 1103515245u + 12345u) >> 8; };
  while (n < zaznamu) {
    st += 1.0 + (nahoda() % 100) / 100.0;
    const double teren = 250.0 + st * 0.01;
    std::string jmeno = plt::Format("objekt %d", n);
    switch (nahoda() % 20) {
      case 0: case 1: case 2: case 3: case 4: case 5: case 6:
        t.PridejTerenNiveletu(st, n % 2 ? teren : -1000.0, n % 2 && upraveny_teren ? teren + 0.2 : -1000.0,
                              n % 2 ? teren - 2.0 : -1000.0, -1000.0, -1000.0, false);
        ++n;
        break;
      case 7: case 8: {
        C_Sach* s = t.PridejSachtu(st, teren, -1000.0, teren - 2.0, teren - 2.05, 0.1, jmeno.c_str(), 180.0, 0, false);
        s->PridejPripojku("p", teren - 1.0, 150.0, 0.3, 90.0);
        s->PridejPripojku("q", teren - 1.1, 150.0, 0.3, 270.0);
        ++n;
        break;
      }
      case 9: t.PridejMaterial(st, 1, 300.0, jmeno.c_str(), 0.0004f, -1.0f); ++n; break;
      case 10: t.PridejInvestici(st, 0, 300.0, teren - 1.5, jmeno.c_str(), 0.0); ++n; break;
      case 11: t.PridejVlozku(st, 150.0, 0.5, 1, jmeno.c_str()); ++n; break;
      case 12: t.PridejChranicku(st, st + 0.5, 400, 0.0, jmeno.c_str()); st += 0.5; n += 2; break;
      case 13: t.PridejVykop(st, 0.5 + (n % 7) * 0.1, 1.0, 0.5, true); ++n; break;
      case 14: t.PridejKulturu(st, jmeno.c_str()); ++n; break;
      case 15: t.PridejParcelu(st, jmeno.c_str()); ++n; break;
      case 16: t.PridejKatastr(st, jmeno.c_str()); ++n; break;
      case 17: {
        S_Texty texty;
        texty.radky.push_back({jmeno, static_cast<int32_t>(jmeno.size() + 1)});
        t.PridejPopis(st, teren + 1.0, st, teren, &texty, 0, 20, 1, 0);
        ++n;
        break;
      }
      case 18: t.PridejVKotu(st, teren, 11, 1, 0, 20, "k", -1); ++n; break;
      default: t.PridejSoubeh(st, st + 0.5, 1, jmeno.c_str()); st += 0.5; n += 2; break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // A single size may be named on the command line (for profiling).
  std::vector<int> kPripady = {1000, 10000, 100000};
  if (argc > 1) kPripady = {std::atoi(argv[1])};
  plt::ScriptedPrompts tiche;  // nothing asks during a bench
  plt::ScopedPrompts rozsah(&tiche);
  const std::string slozka = std::filesystem::temp_directory_path().string() + "/pelto-bench-xml/";
  std::filesystem::create_directories(slozka);
  const bool xmllint = std::system("xmllint --version >/dev/null 2>&1") == 0;
  for (bool upraveny_teren : {true, false})
  for (int zaznamu : kPripady) {
    CVykres vykres;
    auto t = std::make_unique<C_Trasa>();
    g_ProfilyVykopu.SmazVse();
    Postav(*t, zaznamu, upraveny_teren);
    const std::string cesta = slozka + plt::Format("projekt_%d.sxml", zaznamu);

    const auto a = Hodiny::now();
    const int zapsano = t->ZapisSe_XML(cesta, false);
    const auto b = Hodiny::now();

    // The parse with the document-type check alone, the part of reading that is ours.
    const auto k0 = Hodiny::now();
    const int kontrola = t->SpustParser(cesta);
    const auto k1 = Hodiny::now();

    t = std::make_unique<C_Trasa>();
    g_ProfilyVykopu.SmazVse();
    const auto c = Hodiny::now();
    const int precteno = t->PrectiSe_MS_XML(cesta, false);
    const auto d = Hodiny::now();

    double lint = -1.0;
    if (xmllint) {
      const std::string prikaz = "xmllint --noout '" + cesta + "'";
      const auto e = Hodiny::now();
      if (std::system(prikaz.c_str()) == 0) lint = Sekundy(e, Hodiny::now());
    }
    struct stat st {};
    ::stat(cesta.c_str(), &st);
    std::printf(
        "%s records %6d  file %9lld B  write %.3f s  read+build %.3f s  (parse+check %.3f s)  xmllint parse %.3f s  "
        "read/floor %.2f%s\n",
        upraveny_teren ? "all levels " : "no modified", zaznamu, static_cast<long long>(st.st_size), Sekundy(a, b), Sekundy(c, d), Sekundy(k0, k1), lint,
        lint > 0 ? Sekundy(c, d) / lint : 0.0, zapsano || precteno || kontrola ? "  (FAILED)" : "");
    std::fflush(stdout);
  }
  std::filesystem::remove_all(slozka);
  return 0;
}
