// The fixture sheets of the hydraulic rows and the object symbols painted into bitmaps, whole and
// up close, each element of the display list inked where the dump puts it; the PNGs stay in the
// test output folder for people to look at.

#include <fstream>

#include "builder_png.h"
#include "radky_trasy.h"

namespace {

class RadkyPng : public BuilderPngTest, public ::testing::WithParamInterface<const char*> {
 protected:
  RadkyPng() : BuilderPngTest("rows_") {}
};

TEST_P(RadkyPng, SheetToPng) {
  std::string jmeno = GetParam();
  std::string soubor = jmeno.substr(0, jmeno.find('_'));
  const std::string skript = VystupniSlozka() + "rows_png_" + jmeno + ".trasa";
  {
    std::ifstream in(CestaRows(soubor + ".trasa"));
    std::ofstream o(skript);
    o << in.rdbuf();
    if (jmeno == "krizeni_koty") o << "nastav2 vyskove_koty 1\nnastav2 min_vzdalenost_m 2.0\nnastav2 min_vyska_m 0.05\n";
  }
  ASSERT_EQ(NactiRows(skript), "");
  kresli->UpdatePP(false);
  Uloz(jmeno, nullptr, 150);
  // the profile up close: the object labels, the level rows and the hydraulic rows
  const int xl = static_cast<int>(trasa->hlava->data->staniceni * 10) - 150;
  const int xr = static_cast<int>(trasa->PosledniPlatneStaniceni() * 10) + 150;
  const plt::Rect detail{xl, -1500, xr, -300};
  Uloz(jmeno + "_profil", &detail, 70);
  const plt::Rect tabulka{xl, -300, xr, 400};
  Uloz(jmeno + "_tabulka", &tabulka, 50);
}

INSTANTIATE_TEST_SUITE_P(Rows, RadkyPng,
                         ::testing::Values("hydraulika", "krizeni", "krizeni_koty", "vlozky", "koty"));

}  // namespace
