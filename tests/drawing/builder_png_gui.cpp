// The fixture sheets painted through the engine into bitmaps: whole, the profile up close and the
// strip rows, each element of the display list inked where the dump puts it. The PNGs stay in the
// test output folder for people to look at (a sheet nobody would accept is a failure even when
// its dump matches).

#include "builder_png.h"
#include "builder_trasy.h"

namespace {

class BuilderPng : public BuilderPngTest, public ::testing::WithParamInterface<const char*> {
 protected:
  BuilderPng() : BuilderPngTest("builder_") {}
};

TEST_P(BuilderPng, SheetToPng) {
  ASSERT_EQ(NactiTrasu(CestaFixture(std::string(GetParam()) + ".trasa")), "");
  kresli->UpdatePP(false);
  Uloz(GetParam(), nullptr, 80);
  // and the profile with its level rows up close
  const int xl = static_cast<int>(trasa->hlava->data->staniceni * 10) - 250;
  const int xr = static_cast<int>(trasa->PosledniPlatneStaniceni() * 10) + 150;
  const plt::Rect detail{xl, -1800, xr, 450};
  Uloz(std::string(GetParam()) + "_detail", &detail, 60);
  // and the strip rows with the manhole names and signs
  const plt::Rect pasy{xl, -2560, xr, -2150};
  Uloz(std::string(GetParam()) + "_pasy", &pasy, 5);
}

INSTANTIATE_TEST_SUITE_P(Builder, BuilderPng,
                         ::testing::Values("teren", "spadiste", "sachty", "atyp", "chranicka", "pasy", "soubeh", "hladina",
                                           "vykop"));

}  // namespace
