// Golden display-list dumps of the fixture routes. Each dump was read line by line against what
// the sheet must hold before it was committed; a change in the builder shows here as a diff.
// PELTO_UPDATE_GOLDEN=1 writes the dumps anew (then read the diff before committing it).

#include <fstream>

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
    {"vykop_0", "vykop.trasa", "hloubka_vykopu_vztazna", "0"},
    {"vykop_1", "vykop.trasa", "hloubka_vykopu_vztazna", "1"},
    {"vykop_2", "vykop.trasa", "hloubka_vykopu_vztazna", "2"},
    {"vykop_3", "vykop.trasa", "hloubka_vykopu_vztazna", "3"},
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

}  // namespace
