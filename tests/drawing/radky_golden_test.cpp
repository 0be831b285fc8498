// Golden display-list dumps of the hydraulic rows and the object symbols: every crossing code,
// branch pieces from both sides, sleeves, connections, level marks, free and attached elevation
// marks in the four orientations, labels, an overloaded pipe and a polygon profile, and the
// hydraulic rows under each of the three formulas. Each dump was read against what the sheet
// must hold before it was committed. PELTO_UPDATE_GOLDEN=1 writes them anew.

#include <fstream>

#include "builder_prostredi.h"
#include "drawing/profil_vypis.h"
#include "model/profily.h"
#include "radky_trasy.h"

namespace {

struct S_Pripad {
  const char* jmeno;  // dump name
  const char* trasa;  // route script
  const char* nastaveni;  // extra "nastav2" lines, or null
};

const S_Pripad pripady[] = {
    {"hydraulika_colebrook", "hydraulika.trasa", "nastav2 metoda 1\n"},
    {"hydraulika_manning", "hydraulika.trasa", "nastav2 metoda 2\n"},
    {"hydraulika_pavlovsky", "hydraulika.trasa", "nastav2 metoda 3\n"},
    {"krizeni", "krizeni.trasa", nullptr},
    {"krizeni_koty", "krizeni.trasa", "nastav2 vyskove_koty 1\nnastav2 min_vzdalenost_m 2.0\nnastav2 min_vyska_m 0.05\n"},
    {"vlozky", "vlozky.trasa", nullptr},
    {"koty", "koty.trasa", nullptr},
};

void PrintTo(const S_Pripad& p, std::ostream* os) { *os << p.jmeno; }

class RadkyGolden : public BuilderTest, public ::testing::WithParamInterface<S_Pripad> {
 protected:
  void TearDown() override {
    BuilderTest::TearDown();
    g_ProfilyPotrubi.SmazVse();
  }
};

TEST_P(RadkyGolden, DumpMatches) {
  const S_Pripad& p = GetParam();
  const std::string skript = VystupniSlozka() + "rows_" + p.jmeno + ".trasa";
  {
    std::ofstream o(skript);
    o << Precti(CestaRows(p.trasa)) << (p.nastaveni ? p.nastaveni : "");
  }
  ASSERT_EQ(NactiRows(skript), "");
  kresli->UpdatePP(false);
  PorovnejSeZlatym(VypisDisplejList(*kresli), CestaRows(std::string(p.jmeno) + ".dump"));
}

INSTANTIATE_TEST_SUITE_P(Rows, RadkyGolden, ::testing::ValuesIn(pripady),
                         [](const ::testing::TestParamInfo<S_Pripad>& i) { return std::string(i.param.jmeno); });

}  // namespace
