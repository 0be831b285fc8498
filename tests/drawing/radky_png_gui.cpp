// The fixture sheets of the hydraulic rows and the object symbols painted into PNGs of the test
// output folder, whole and up close, for people to look at.

#include <gtest/gtest.h>
#include <fstream>
#include <wx/wx.h>

#include "builder_prostredi.h"
#include "drawing/ram.h"
#include "model/profily.h"
#include "platform/wx_target.h"
#include "radky_trasy.h"

namespace {

class RadkyPng : public BuilderTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    static int argc = 1;
    static char jmeno[] = "radky_png";
    static char* argv[] = {jmeno, nullptr};
    wxApp::SetInstance(new wxApp);
    ASSERT_TRUE(wxEntryStart(argc, argv));
    wxInitAllImageHandlers();
    BuilderTest::SetUp();
  }
  void TearDown() override {
    BuilderTest::TearDown();
    g_ProfilyPotrubi.SmazVse();
    g_Ram.SmazHistorii();
    wxEntryCleanup();
  }
  void Uloz(const std::string& jmeno, const plt::Rect* okno) {
    const int W = 2000, H = 1200;
    kresli->Zoom(plt::Rect{0, 0, W, H}, 1);
    if (okno) {
      g_Ram.NastavVyrez(okno->left, okno->top, okno->right, okno->bottom);
      g_Ram.NastavKlientskouOblast(plt::Rect{0, 0, W, H}, true);
    }
    wxBitmap bmp(W, H, 24);
    {
      wxMemoryDC dc(bmp);
      plt::WxTarget cil(dc);
      kresli->kresli_na_DC(cil, true);
    }
    const char* out = std::getenv("PELTO_TEST_OUT");
    const std::string cesta = std::string(out ? out : "/tmp/") + "rows_" + jmeno + ".png";
    ASSERT_TRUE(bmp.ConvertToImage().SaveFile(wxString::FromUTF8(cesta), wxBITMAP_TYPE_PNG)) << cesta;
  }
};

TEST_P(RadkyPng, SheetToPng) {
  std::string jmeno = GetParam();
  std::string soubor = jmeno.substr(0, jmeno.find('_'));
  const char* out = std::getenv("PELTO_TEST_OUT");
  const std::string skript = std::string(out ? out : "/tmp/") + "rows_png_" + jmeno + ".trasa";
  {
    std::ifstream in(CestaRows(soubor + ".trasa"));
    std::ofstream o(skript);
    o << in.rdbuf();
    if (jmeno == "krizeni_koty") o << "nastav2 vyskove_koty 1\nnastav2 min_vzdalenost_m 2.0\nnastav2 min_vyska_m 0.05\n";
  }
  ASSERT_EQ(NactiRows(skript), "");
  kresli->UpdatePP(false);
  Uloz(jmeno, nullptr);
  // the profile up close: the object labels, the level rows and the hydraulic rows
  const int xl = static_cast<int>(trasa->hlava->data->staniceni * 10) - 150;
  const int xr = static_cast<int>(trasa->PosledniPlatneStaniceni() * 10) + 150;
  const plt::Rect detail{xl, -1500, xr, -300};
  Uloz(jmeno + "_profil", &detail);
  const plt::Rect tabulka{xl, -300, xr, 400};
  Uloz(jmeno + "_tabulka", &tabulka);
}

INSTANTIATE_TEST_SUITE_P(Rows, RadkyPng,
                         ::testing::Values("hydraulika", "krizeni", "krizeni_koty", "vlozky", "koty"));

}  // namespace
