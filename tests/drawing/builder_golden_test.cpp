// Golden display-list dumps of the fixture routes. Each dump was read line by line against what
// the sheet must hold before it was committed; a change in the builder shows here as a diff.
// PELTO_UPDATE_GOLDEN=1 writes the dumps anew (then read the diff before committing it).

#include <fstream>
#include <tuple>

#include "builder_prostredi.h"
#include "builder_trasy.h"
#include "drawing/profil_vypis.h"

namespace {

struct S_Pripad {
  const char* jmeno;    // dump file name without ".dump"
  const char* trasa;    // route script
  const char* klic;     // one extra setting, or null
  const char* hodnota;
};

const S_Pripad pripady[] = {
    {"teren", "teren.trasa", nullptr, nullptr},
    {"spadiste", "spadiste.trasa", nullptr, nullptr},
    {"sachty", "sachty.trasa", nullptr, nullptr},
    {"atyp", "atyp.trasa", nullptr, nullptr},
    {"chranicka", "chranicka.trasa", nullptr, nullptr},
    {"pasy", "pasy.trasa", nullptr, nullptr},
    {"soubeh", "soubeh.trasa", nullptr, nullptr},
    {"hladina", "hladina.trasa", nullptr, nullptr},
    {"vykop", "vykop.trasa", "hloubka_vykopu_vztazna", "0"},
};

void PrintTo(const S_Pripad& p, std::ostream* os) { *os << p.jmeno; }

class Golden : public BuilderTest, public ::testing::WithParamInterface<S_Pripad> {};

TEST_P(Golden, DumpMatches) {
  const S_Pripad& p = GetParam();
  if (p.klic) {
    // the route script's settings syntax, applied before the route
    const std::string skript = VystupniSlozka() + "builder_" + p.jmeno + ".trasa";
    std::ofstream o(skript);
    o << "nastav " << p.klic << " " << p.hodnota << "\n" << Precti(CestaFixture(p.trasa));
    o.close();
    ASSERT_EQ(NactiTrasu(skript), "");
  } else {
    ASSERT_EQ(NactiTrasu(CestaFixture(p.trasa)), "");
  }
  kresli->UpdatePP(false);
  PorovnejSeZlatym(VypisDisplejList(*kresli), CestaFixture(std::string(p.jmeno) + ".dump"));
}

INSTANTIATE_TEST_SUITE_P(Builder, Golden, ::testing::ValuesIn(pripady),
                         [](const ::testing::TestParamInfo<S_Pripad>& i) { return std::string(i.param.jmeno); });

// The trench-depth row against each terrain it may measure from; the rest of the sheet is the
// golden one of the lower terrain. The route: natural 250.00 and 250.50, modified 250.40 and
// 250.20, invert 248.00 and 248.50, subbase 0.10.
TEST_F(BuilderTest, TrenchDepthRowMeasuresFromTheChosenTerrain) {
  struct {
    int vztazna;
    const char* na_0;   // the depth at stationing 0
    const char* na_50;  // and at 50
  } pripady[] = {
      {0, "2.10", "1.80"},  // the lower terrain
      {1, "2.10", "2.10"},  // natural
      {2, "2.50", "2.10"},  // the higher
      {3, "2.50", "1.80"},  // modified
  };
  const std::string zlaty = Precti(CestaFixture("vykop.dump"));
  ASSERT_FALSE(zlaty.empty());
  auto radek = [](int x, const char* hloubka) {
    return "T 1 a14 " + std::to_string(x) + " -410 h20 e900 c000000 o- \"" + hloubka + "\"\n";
  };
  for (const auto& c : pripady) {
    SCOPED_TRACE(c.vztazna);
    trasa = std::make_unique<C_Trasa>();
    ASSERT_EQ(NactiTrasu(CestaFixture("vykop.trasa")), "");
    Vykres()->hloubka_vykopu_vztazna = c.vztazna;
    kresli->UpdatePP(false);
    std::string ocekavany = zlaty;
    for (const auto& [x, lower, chosen] : {std::tuple{10, "2.10", c.na_0}, std::tuple{510, "1.80", c.na_50}}) {
      const size_t i = ocekavany.find(radek(x, lower));
      ASSERT_NE(i, std::string::npos) << "the golden dump has no depth at " << x;
      ocekavany.replace(i, radek(x, lower).size(), radek(x, chosen));
    }
    EXPECT_EQ(VypisDisplejList(*kresli), ocekavany);
  }
}

}  // namespace
