// Older text projects of 1,000 / 10,000 / 100,000 records, all kinds mixed and written section
// after section as the older program wrote them: the time to read and build the route, against
// reading the same route from its XML project. One line per case.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// The file's text: records in ascending stationing, a mix of every kind (the mix of the XML
// project bench), each kind in its own section; with `dlouhy_soubeh` also a parallel run along
// the whole route, with every other record between its ends.
std::string Soubor(int zaznamu, bool dlouhy_soubeh) {
  // One buffer per section: the loop draws the kinds at random, yet each kind has to end up
  // contiguous in the file.
  std::string teren, sachty, materialy, investice, vlozky, chranicky, vykopy, kultury, parcely, katastry, popisy, koty,
      soubehy;
  int n = 0;
  double st = 0.0;
  uint32_t x = 12345;
  // The seed is fixed, so a given size yields the same text on every run and timings stay
  // comparable. The shift drops the low bits, which repeat with a short period in such a
  // generator. The first draw is 13884438, so the first record stands at 1.38.
  auto nahoda = [&x] { return (x = x * 1103515245u + 12345u) >> 8; };
  while (n < zaznamu) {
    st += 1.0 + (nahoda() % 100) / 100.0;
    const double t = 250.0 + st * 0.01;
    const std::string s = plt::Format("%0.2lf", st);
    const std::string jmeno = plt::Format("objekt %d", n);
    switch (nahoda() % 20) {
      // Seven draws of twenty give a terrain point; odd n carries levels, even n only the
      // stationing.
      case 0: case 1: case 2: case 3: case 4: case 5: case 6:
        teren += n % 2 ? plt::Format("%s\t%0.2lf\t%0.2lf\t#\t%0.2lf\t#\n", s.c_str(), t, t + 0.2, t - 2.0)
                       : s + "\t#\t#\t#\t#\t#\n";
        ++n;
        break;
      case 7: case 8:
        // Each manhole writes its own header, because its connection pipes follow it under another
        // one. That is why the final text adds no header before this buffer.
        sachty += plt::Format("[MANHOLES]\n%s\t%s\t%0.2lf\t#\t%0.2lf\t%0.2lf\t180\t0.1\t0.5\t0.5\t#\t0\n", jmeno.c_str(),
                              s.c_str(), t, t - 2.05, t - 2.0);
        sachty += plt::Format("[connection_pipes]\np\t%0.2lf\t150\t0.3\t90\nq\t%0.2lf\t150\t0.3\t270\n", t - 1.0, t - 1.1);
        ++n;
        break;
      case 9: materialy += s + "\t1\t300\t0.0004\t" + jmeno + "\n"; ++n; break;
      case 10: investice += plt::Format("%s\t%0.2lf\t300\t%s\n", s.c_str(), t - 1.5, jmeno.c_str()); ++n; break;
      case 11: vlozky += s + "\t>\t150\t0.5\t" + jmeno + "\n"; ++n; break;
      case 12:
        // A sleeve counts as two records, its start and its end, so the total may pass the
        // requested number by one. Moving st to the end keeps sleeves from overlapping what
        // follows: from 10.00 to 10.50, the next record comes at 11.50 or later.
        chranicky += plt::Format("%s\t%0.2lf\t400\t0\t%s\n", s.c_str(), st + 0.5, jmeno.c_str());
        st += 0.5;
        n += 2;
        break;
      case 13: vykopy += plt::Format("%s\t%0.1lf\t1\t0.5\n", s.c_str(), 0.5 + (n % 7) * 0.1); ++n; break;
      case 14: kultury += s + "\t" + jmeno + "\n"; ++n; break;
      case 15: parcely += s + "\t" + jmeno + "\n"; ++n; break;
      case 16: katastry += s + "\t" + jmeno + "\n"; ++n; break;
      case 17: popisy += plt::Format("%s\t%0.2lf\t%s\t%0.2lf\t0\t20\n1\n%s\n", s.c_str(), t + 1.0, s.c_str(), t, jmeno.c_str()); ++n; break;
      case 18: koty += plt::Format("%s\t%0.2lf\t11\t1\t0\t20\n", s.c_str(), t); ++n; break;
      default:
        soubehy += plt::Format("%s\t%0.2lf\t1\t%s\n", s.c_str(), st + 0.5, jmeno.c_str());
        st += 0.5;
        n += 2;
        break;
    }
  }
  // The first record stands at 1.00 or later, so a run from 0.5 to one metre past the last
  // stationing encloses them all. It is not counted in n.
  if (dlouhy_soubeh) soubehy += plt::Format("0.5\t%0.2lf\t1\tvodovod\n", st + 1.0);
  // Stationing starts over with each section, so the reader meets the kinds one after another and
  // not in route order.
  return "[TERAIN]\n" + teren + sachty + "[MATERIAL]\n" + materialy + "[OBJECT_CROSSINGS]\n" + investice +
         "[BRANCH_PIECES]\n" + vlozky + "[PROTECTION_PIPES]\n" + chranicky + "[PARALELL_PIPES]\n" + soubehy +
         "[EXCAVATIONES]\n" + vykopy + "[AGRICULTURE_TYPE]\n" + kultury + "[CADASTER]\n" + katastry +
         "[PARCEL_TYPE]\n" + parcely + "[ARROW_LEVEL]\n" + koty + "[DESCRIPT]\n" + popisy +
         "[SETTINGS]\n[RAMECEK]\n[left]\n1000\n[END]\n";
}

int Pocet(const C_Trasa& t) {
  int n = 0;
  for (const DL_Trasa* u = t.hlava; u; u = u->next) ++n;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  // A single size may be named on the command line (for profiling).
  std::vector<int> kPripady = {1000, 10000, 100000};
  if (argc > 1) kPripady = {std::atoi(argv[1])};
  plt::ScriptedPrompts tiche;  // nothing asks during a bench
  plt::ScopedPrompts rozsah(&tiche);
  const std::string slozka = std::filesystem::temp_directory_path().string() + "/pelto-bench-sew/";
  std::filesystem::create_directories(slozka);
  for (bool dlouhy_soubeh : {false, true})
  for (int zaznamu : kPripady) {
    // Declared before the route, so it is destroyed after it.
    CVykres vykres;
    const std::string sew = slozka + plt::Format("projekt_%d.sew", zaznamu);
    const std::string sxml = slozka + plt::Format("projekt_%d.sxml", zaznamu);
    {
      // The block closes the stream, so the whole text is written out before the timed read opens
      // the file.
      std::ofstream f(sew, std::ios::binary);
      f << Soubor(zaznamu, dlouhy_soubeh);
    }

    auto t = std::make_unique<C_Trasa>();
    // The excavation profiles are global and would otherwise carry over from the previous read.
    g_ProfilyVykopu.SmazVse();
    const auto a = Hodiny::now();
    const int sew_vysledek = t->PrectiSe(sew);
    const auto b = Hodiny::now();
    const int pocet = Pocet(*t);
    // The XML is written from the route just read, outside the timed span, so both readers build
    // the same route.
    const int zapsano = t->ZapisSe_XML(sxml, false);
    const double cteni_sew = Sekundy(a, b);

    double cteni_xml = -1.0;
    bool stejne = true;
    int xml_vysledek = 0;
    {
      // The old route is freed before the clock starts.
      t = std::make_unique<C_Trasa>();
      g_ProfilyVykopu.SmazVse();
      const auto c = Hodiny::now();
      xml_vysledek = t->PrectiSe_MS_XML(sxml, false);
      cteni_xml = Sekundy(c, Hodiny::now());
      // Compares record counts only, not contents.
      stejne = Pocet(*t) == pocet;
    }
    // The time per record divides by the requested size, not the route's count: 0.05 s for 10,000
    // records prints 5.00 us. A ratio above 1 means the older format reads slower.
    std::printf("%s records %6d (%6d in the route)  .sew read+build %.3f s (%.2f us a record)  XML read+build %s",
                dlouhy_soubeh ? "a run along it" : "mixed         ", zaznamu, pocet, cteni_sew, cteni_sew / zaznamu * 1e6,
                cteni_xml < 0 ? "-      " : plt::Format("%.3f s  .sew/XML %.2f", cteni_xml, cteni_sew / cteni_xml).c_str());
    // A nonzero result from either read or the write, or differing counts, marks the line; the
    // exit status stays 0.
    std::printf("%s\n", sew_vysledek || xml_vysledek || zapsano || !stejne ? "  (FAILED)" : "");
    std::fflush(stdout);
  }
  std::filesystem::remove_all(slozka);
  return 0;
}
