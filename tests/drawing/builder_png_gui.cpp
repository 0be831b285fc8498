// The fixture sheets painted through the engine into bitmaps, one PNG per fixture in the test
// output folder, for people to look at (a sheet nobody would accept is a failure even when its
// dump matches).

#include <gtest/gtest.h>
#include <wx/wx.h>


#include "builder_prostredi.h"
#include "builder_trasy.h"
#include "drawing/ram.h"
#include "platform/wx_target.h"

namespace {

class BuilderPng : public BuilderTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    static int argc = 1;
    static char jmeno[] = "builder_png";
    static char* argv[] = {jmeno, nullptr};
    wxApp::SetInstance(new wxApp);
    ASSERT_TRUE(wxEntryStart(argc, argv));
    wxInitAllImageHandlers();
    BuilderTest::SetUp();
  }
  void TearDown() override {
    BuilderTest::TearDown();
    g_Ram.SmazHistorii();
    wxEntryCleanup();
  }
  // paints the sheet as `okno` shows it into a PNG of the test output folder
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
    const std::string cesta = std::string(out ? out : "/tmp/") + "builder_" + jmeno + ".png";
    ASSERT_TRUE(bmp.ConvertToImage().SaveFile(wxString::FromUTF8(cesta), wxBITMAP_TYPE_PNG)) << cesta;
  }
};

TEST_P(BuilderPng, SheetToPng) {
  ASSERT_EQ(NactiTrasu(CestaFixture(std::string(GetParam()) + ".trasa")), "");
  kresli->UpdatePP(false);
  Uloz(GetParam(), nullptr);
  // and the profile with its level rows up close
  const int xl = static_cast<int>(trasa->hlava->data->staniceni * 10) - 250;
  const int xr = static_cast<int>(trasa->PosledniPlatneStaniceni() * 10) + 150;
  const plt::Rect detail{xl, -1800, xr, 450};
  Uloz(std::string(GetParam()) + "_detail", &detail);
  // and the strip rows with the manhole names and signs
  const plt::Rect pasy{xl, -2560, xr, -2150};
  Uloz(std::string(GetParam()) + "_pasy", &pasy);
}

INSTANTIATE_TEST_SUITE_P(Builder, BuilderPng,
                         ::testing::Values("teren", "spadiste", "sachty", "atyp", "chranicka", "pasy", "soubeh", "hladina",
                                           "vykop"));

}  // namespace
