// The older text reader builds the route in stationing order; it must give what adding the
// objects one by one in the order of the file gives, whatever that order is.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "files/sew_cteni.h"
#include "prostredi.h"
#include "sew_pomoc.h"

namespace testfiles {
namespace {

// A file of objects of every kind in sections of random order and repetition. Stationings lie on
// a coarse grid with small offsets, so that objects meet at one stationing and within 0.01 of
// each other (manholes replacing points, manholes changed by later lines, marks refused, datum
// planes finding or missing their record), and levels come as values, depths and "#".
std::string NahodnySoubor(uint32_t semeno) {
  std::mt19937 g(semeno);
  auto cislo = [&](int od, int po) { return std::uniform_int_distribution<int>(od, po)(g); };
  auto st = [&] {
    static const double kPosun[] = {0.0, 0.0, 0.0, 0.004, -0.006, 0.009, 0.012};
    return plt::Format("%.3f", cislo(0, 40) * 0.5 + kPosun[cislo(0, 6)]);
  };
  auto kota = [&] { return plt::Format("%.2f", 245.0 + cislo(0, 1000) * 0.01); };
  auto uroven = [&](bool hloubka) {
    const int k = cislo(0, 9);
    if (k < 4) return std::string("#");
    if (hloubka && k < 6) return plt::Format("-%.2f", 0.5 + cislo(0, 250) * 0.01);
    return kota();
  };
  // Both ends of the route are points with every level given, made first. An elevation mark is
  // no record that interpolation keeps up, and one at an end would lend its levels from the
  // time it was added to the records between it and the nearest given level, in either build.
  std::string s = "[TERAIN]\n-10\t250\t250.5\t248\t248\t0.1\n100\t251\t251.5\t249\t249\t0.2\n";
  int jmeno = 0;
  const int sekci = cislo(15, 40);
  for (int k = 0; k < sekci; ++k) {
    const int druh = cislo(0, 14);
    const int radku = cislo(1, 6);
    static const char* const kHlavicky[] = {
        "[TERAIN]", "[MANHOLES]", "[MATERIAL]", "[OBJECT_CROSSINGS]", "[BRANCH_PIECES]",
        "[PROTECTION_PIPES]", "[EXCAVATIONES]", "[AGRICULTURE_TYPE]", "[CADASTER]", "[ELEVATION]",
        "[PARALELL_PIPES]", "[PARCEL_TYPE]", "[BASIN_TYPE]", "[ARROW_LEVEL]", "[DESCRIPT]"};
    s += std::string(kHlavicky[druh]) + "\n";
    for (int r = 0; r < radku; ++r) {
      const std::string n = plt::Format("o%d", ++jmeno);
      switch (druh) {
        case 0:
          s += st() + "\t" + uroven(false) + "\t" + uroven(false) + "\t" + uroven(true) + "\t" + uroven(true) + "\t" +
               (cislo(0, 1) ? "#" : plt::Format("%.2f", cislo(0, 30) * 0.01)) + "\n";
          break;
        case 1:
          s += n + "\t" + st() + "\t" + uroven(false) + "\t" + uroven(false) + "\t" + uroven(true) + "\t" +
               uroven(true) + "\t" + (cislo(0, 1) ? "#" : plt::Format("%d", cislo(90, 270))) + "\t" +
               (cislo(0, 2) ? "#" : "-0.2") + "\t0.5\t0.4\t" + uroven(false) + "\t" + plt::Format("%d", cislo(0, 1)) +
               "\n";
          if (cislo(0, 2) == 0) {
            s += "[connection_pipes]\n";
            for (int c = cislo(1, 3); c > 0; --c) {
              s += plt::Format("p%d\t", c) + uroven(true) + "\t150\t0.5\t90\n";
            }
            s += "[MANHOLES]\n";
          }
          break;
        case 2: s += st() + plt::Format("\t%d\t%d\t0.0004\t", cislo(1, 3), cislo(3, 6) * 50) + n + "\n"; break;
        case 3: s += st() + "\t" + uroven(true) + (cislo(0, 1) ? "\t300\t" : "\t800/600\t") + n + "\n"; break;
        case 4: s += st() + (cislo(0, 1) ? "\t>\t150\t0.5\t" : "\tx\t100\t#\t") + n + "\n"; break;
        case 5:
        case 10: {
          const std::string od = st();
          // Mostly up the route, sometimes down it, sometimes without an end.
          const int k = cislo(0, 7);
          const std::string do_ = k == 0 ? "0" : plt::Format("%.3f", std::stod(od) + (k == 1 ? -1.5 : cislo(0, 10) * 0.5));
          s += od + "\t" + do_ + (druh == 5 ? "\t400\t0.05\t" : "\t2\t") + n + "\n";
          break;
        }
        case 6: s += st() + plt::Format("\t%d\t1\t%d\n", cislo(1, 2), cislo(1, 2)); break;
        case 7:
        case 8:
        case 11:
        case 12: s += st() + "\t" + n + "\n"; break;
        case 9: s += st() + "\t" + kota() + "\n"; break;
        case 13: s += st() + plt::Format("\t%d\t11\t1\t255\t20\n", 248 + cislo(0, 1)); break;
        default: s += st() + "\t252\t1\t251\t0\t25\n1\n" + n + "\n"; break;
      }
    }
  }
  return s;
}

class StavbaSew : public ProjektTest {
 protected:
  // The dump of the route that the reader builds, or that the adders build one by one.
  std::string Postav(const std::string& text, bool postupne) {
    sewcteni::S_ProjektSew p;
    CVykres nastaveni(*vykres_);
    EXPECT_EQ(sewcteni::RozeberSew(text, p, nastaveni), 0);
    g_ProfilyVykopu.SmazVse();
    g_PocitadloProfilu = 0;
    C_Trasa t;
    if (postupne) PostavPostupne(t, p);
    else sewcteni::PostavTrasu(t, p);
    // The planes below the user's are the profile builder's to spread.
    t.NastavSrovnRoviny();
    C_Trasa::pTrasa = trasa_.get();
    return VypisTrasy(t);
  }
};

TEST_F(StavbaSew, JakoPoJednomVPoradiSouboru) {
  std::string bajty = CtiSoubor(Prostredi("PELTO_FIXTURES") + "files/sew/vsechno.sew");
  EXPECT_EQ(Postav(bajty, false), Postav(bajty, true)) << "the fixture";
  for (uint32_t semeno = 1; semeno <= 300; ++semeno) {
    const std::string text = NahodnySoubor(semeno);
    const std::string rychle = Postav(text, false);
    const std::string postupne = Postav(text, true);
    ASSERT_EQ(rychle, postupne) << "seed " << semeno << "\n" << text;
  }
}

}  // namespace
}  // namespace testfiles
