// DXF drawings of 1,000 / 10,000 / 100,000 / 1,000,000 polyline vertices (polylines of 100
// vertices in national grid coordinates) with a tenth as many elevation texts: the time to read
// one into the import model, the part of it that Cadrel's opening takes, and the time dxflib
// alone takes to parse the same file with nothing collected (the floor of reading). One line per
// case; the time per vertex shows whether reading stays linear.

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Cadrel/cadrel_cteni.h"
#include "files/dxf_vstup.h"
#include "platform/numbers.h"

namespace {

using Hodiny = std::chrono::steady_clock;

double Sekundy(Hodiny::time_point a, Hodiny::time_point b) { return std::chrono::duration<double>(b - a).count(); }

std::string Vykres(int vrcholu, int textu) {
  std::string s =
      "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$DWGCODEPAGE\n  3\nANSI_1250\n  0\nENDSEC\n"
      "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\nTRASA\n 70\n0\n  0\nLAYER\n  2\nVYSKOPIS\n"
      " 70\n0\n  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
  const int na_polyline = 100;
  double x = -740000.0, y = -1045000.0;
  for (int v = 0; v < vrcholu; v += na_polyline) {
    const int n = std::min(na_polyline, vrcholu - v);
    s += plt::Format("  0\nLWPOLYLINE\n  8\nTRASA\n 90\n%d\n 70\n0\n 38\n%.2f\n", n, 250.0 + v * 0.001);
    for (int i = 0; i < n; ++i) {
      x += 1.37;
      y += (i % 7) * 0.21 - 0.6;
      s += plt::Format(" 10\n%.3f\n 20\n%.3f\n", x, y);
    }
  }
  for (int t = 0; t < textu; ++t)
    s += plt::Format("  0\nTEXT\n  8\nVYSKOPIS\n 10\n%.3f\n 20\n%.3f\n 40\n0.5\n  1\n%.2f\n", -740000.0 + t * 13.7,
                     -1045000.0 + (t % 11), 240.0 + t * 0.01);
  s += "  0\nENDSEC\n  0\nEOF\n";
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  // A single size may be named on the command line (for profiling).
  std::vector<int> pripady = {1000, 10000, 100000, 1000000};
  if (argc > 1) pripady = {std::atoi(argv[1])};
  const std::string slozka = std::filesystem::temp_directory_path().string() + "/pelto-bench-dxf/";
  std::filesystem::create_directories(slozka);
  for (int vrcholu : pripady) {
    const int textu = vrcholu / 10;
    const std::string cesta = slozka + plt::Format("vykres_%d.dxf", vrcholu);
    const std::string obsah = Vykres(vrcholu, textu);
    std::ofstream(cesta, std::ios::binary) << obsah;

    // dxflib alone, on the file as it is
    const auto a = Hodiny::now();
    {
      std::istringstream in(obsah);
      DL_CreationAdapter nic;
      DL_Dxf dxf;
      dxf.in(in, &nic);
    }
    const auto b = Hodiny::now();

    const auto c = Hodiny::now();
    dxf_file* f = dxf_r_open(cesta.c_str());
    const auto d = Hodiny::now();
    dxf_r_close(f);

    const auto e = Hodiny::now();
    C_DXFVstup model(cesta, "vykres.dxf");
    const int vysledek = model.Precti();
    const auto g = Hodiny::now();

    int precteno = 0;
    for (const C_DXFPolyline* p = model.VratPolyline(); p; p = p->next) precteno += p->pocet;
    const bool spravne = vysledek == 0 && f && precteno == vrcholu && model.pocet_textu == textu;
    std::printf(
        "vertices %8d  texts %7d  file %10zu B  read into the model %.3f s (%.0f ns a vertex)  Cadrel open %.3f s  "
        "dxflib parse alone %.3f s%s\n",
        vrcholu, textu, obsah.size(), Sekundy(e, g), Sekundy(e, g) * 1e9 / vrcholu, Sekundy(c, d), Sekundy(a, b),
        spravne ? "" : "  (FAILED)");
    std::fflush(stdout);
  }
  std::filesystem::remove_all(slozka);
  return 0;
}
