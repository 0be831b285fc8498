// The drawing exports of the demo's sheet and of the sheets of generated routes of 2,500, 5,000,
// 10,000 and 20,000 records: DXF through Cadrel, the older DXF text, SVG (against the time
// xmllint takes only to parse the same SVG, measured in the same run) and the enhanced metafile.
// One line per sheet: elements, then per export the best time and the time per 1,000 elements
// (equal figures down the table mean linear growth).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "drawing/kresli.h"
#include "drawing/profil_vypis.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/view_services.h"
#include "generovana_trasa.h"

namespace {

// The engine paints its metafile only for a bound view; this one has a fixed screen.
class Pohled : public plt::ViewServices {
 public:
  plt::Rect ClientRect() override { return plt::Rect{0, 0, 1920, 1080}; }
  void RequestRepaint(bool) override {}
  void SetCursor(int) override {}
  void CaptureMouse() override {}
  void ReleaseMouse() override {}
  int PopupMenu(const std::vector<plt::MenuItem>&, plt::Point) override { return 0; }
  void ScreenMetrics(int& wmm, int& hmm, int& wpx, int& hpx) override {
    wmm = 508;
    hmm = 286;
    wpx = 1920;
    hpx = 1080;
  }
  bool PutPictureOnClipboard(int, int, const std::function<void(plt::RenderTarget&)>&) override {
    return false;
  }
};

double Nejlepsi(int opakovani, const std::function<void()>& f) {
  double best = 1e300;
  for (int i = 0; i < opakovani; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    best = std::min(best, std::chrono::duration<double, std::milli>(
                              std::chrono::steady_clock::now() - t0).count());
  }
  return best;
}

void Zmer(const char* list, CKresli& k, const std::string& slozka) {
  Pohled pohled;
  k.SetCWnd(&pohled);
  const size_t prvku = PocetPrvku(k);
  const int opakovani = prvku > 200000 ? 3 : 5;
  const std::string dxf = slozka + "sheet.dxf", stary = slozka + "sheet_older.dxf";
  const std::string svg = slozka + "sheet.svg", emf = slozka + "sheet.emf";
  int chyba = 0;
  const double t_dxf = Nejlepsi(opakovani, [&] { chyba |= k.ZapisDXF_New(dxf); });
  const double t_stary = Nejlepsi(opakovani, [&] { chyba |= k.ZapisDXF(stary); });
  const double t_svg = Nejlepsi(opakovani, [&] { chyba |= k.ZapisSVG(svg); });
  const std::string xmllint = "xmllint --noout '" + svg + "'";
  const double t_xmllint = Nejlepsi(opakovani, [&] { chyba |= std::system(xmllint.c_str()); });
  const double t_emf = Nejlepsi(opakovani, [&] {
    chyba |= k.KresliMetafile(emf);
    k.Kresli(false);
    chyba |= k.metafile_vysledek;
  });
  k.SetCWnd(nullptr);
  const double tisic = prvku / 1000.0;
  std::printf("%-14s elements %7zu | dxf %8.1f ms (%.3f) | older dxf %8.1f ms (%.3f) | svg %7.1f ms "
              "(%.3f), xmllint %7.1f ms, svg/xmllint %.2f | emf %7.1f ms (%.3f)%s\n",
              list, prvku, t_dxf, t_dxf / tisic, t_stary, t_stary / tisic, t_svg, t_svg / tisic,
              t_xmllint, t_svg / t_xmllint, t_emf, t_emf / tisic, chyba ? "  FAILED" : "");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string slozka =
      (std::filesystem::temp_directory_path() / "pelto_bench_export").string() + "/";
  std::filesystem::create_directories(slozka);
  {
    const std::string demo = argc > 1 ? argv[1] : PELTO_SOURCE_DIR "/examples/demo.sxml";
    auto tr = std::make_unique<C_Trasa>();
    auto kr = std::make_unique<CKresli>();
    if (tr->PrectiSe_MS_XML(demo, false) != 0) {
      std::fprintf(stderr, "cannot read %s\n", demo.c_str());
      return 1;
    }
    tr->InterpolujCelyList();
    tr->SectiPrutoky();
    kr->UpdatePP(false);
    Zmer("demo", *kr, slozka);
  }
  for (int n : {2500, 5000, 10000, 20000}) {
    auto tr = std::make_unique<C_Trasa>();
    auto kr = std::make_unique<CKresli>();
    Vytvor(*tr, n);
    kr->UpdatePP(false);
    Zmer(("records " + std::to_string(n)).c_str(), *kr, slozka);
  }
  std::filesystem::remove_all(slozka);
  return 0;
}
