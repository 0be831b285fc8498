// The object symbols: crossing labels pushed apart, crossing shapes and codes, the width code,
// branch-piece texts, automatic level marks and their side, elevation marks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builder_prostredi.h"
#include "drawing/kresli.h"
#include "model/trasa.h"
#include "model/vykres.h"

namespace {

class Symboly : public BuilderTest {
 protected:
  // two manholes 0 and 100 with a DN 300 between; the vertical of a record at st lies at st * 10
  void Zaklad() {
    trasa->PridejSachtu(0, 250, 250, 247, 247, -1000, "A", 180, 0, false);
    trasa->PridejSachtu(100, 251, 251, 248, 248, -1000, "B", 180, 0, false);
    trasa->PridejMaterial(100, 1, 300, "PVC", 0.0004f, 100);
  }
  std::vector<std::string> Postav() {
    trasa->InterpolujCelyList();
    trasa->SectiPrutoky();
    kresli->UpdatePP(false);
    return RadkyVypisu(*kresli);
  }
  static std::vector<std::string> Zacinajici(const std::vector<std::string>& v, const std::string& z) {
    std::vector<std::string> r;
    for (const auto& s : v)
      if (s.rfind(z, 0) == 0) r.push_back(s);
    return r;
  }
};

TEST(SymbolyNasobek, SixthDecimalChoosesTheMultiplier) {
  struct {
    double dn;
    int m;
  } pripady[] = {{1.2000041, 10000}, {0.5, 1000}, {600.8, 1000}, {3.000001, 10}, {3.000002, 100},
                 {3.000005, 100000}, {3.000006, 1000000}, {3.000007, 1000}, {1e300, 1000}, {-2.000004, 10000}};
  for (const auto& p : pripady) EXPECT_EQ(CKresli::VratNasobekSirky(p.dn), p.m) << p.dn;
}

TEST_F(Symboly, CrossingLabelsPushEachOtherRight) {
  Zaklad();
  CVykres::pVykres->orientace_sachet.vyska_popisu = 20;
  for (double st : {50.0, 51.0, 52.0}) trasa->PridejInvestici(st, 0, 200, 248.3, "tel", 0);
  const auto v = Postav();
  const auto t = Zacinajici(v, "T 7 a0 ");
  ASSERT_EQ(t.size(), 6u);
  // first block at 500 - 22 = 478 (name) and 502 (DN); it ends at 522; the next ones start there
  EXPECT_EQ(t[0].substr(0, 11), "T 7 a0 478 ");
  EXPECT_EQ(t[1].substr(0, 11), "T 7 a0 502 ");
  EXPECT_EQ(t[2].substr(0, 11), "T 7 a0 522 ");
  EXPECT_EQ(t[3].substr(0, 11), "T 7 a0 546 ");
  EXPECT_EQ(t[4].substr(0, 11), "T 7 a0 566 ");
  EXPECT_EQ(t[5].substr(0, 11), "T 7 a0 590 ");
  // the leaders run from each crossing to its block
  EXPECT_EQ(PocetRadku(v, "L 7 500 -1350 500 -1450 "), 1);
  EXPECT_EQ(PocetRadku(v, "L 7 510 -1350 544 -1450 "), 1);
  EXPECT_EQ(PocetRadku(v, "L 7 520 -1352 588 -1452 "), 1);
}

TEST_F(Symboly, CrossingCodesAndShapes) {
  Zaklad();
  trasa->PridejInvestici(10, 0, 300, 248.0, "$K", 500);     // two characters: box, no label code
  trasa->PridejInvestici(20, 0, 600.8, 248.2, "kabel", 0);  // width code: half-width 40
  trasa->PridejInvestici(30, 0, 600.0, 248.0, "vod", 0);    // ellipse and dotted axis
  trasa->PridejInvestici(40, 0, 245.50, 243.10, "$S  ", 0); // a well
  trasa->PridejInvestici(60, 0, 300, 248.0, "$", 0);         // one character only
  const auto v = Postav();
  // "$K" and "$": an empty name and the DN without a code, with the bottom appended
  EXPECT_EQ(PocetRadku(v, "T 7 a0 ", "\"DN 300, 248.00\""), 2);
  EXPECT_EQ(PocetRadku(v, "T 7 a0 ", "\"\""), 2);
  // the box of "$K": half-width DN * 0.5 / h = 1.5 units, height dn2 = 0.5 m
  EXPECT_EQ(PocetRadku(v, "L 7 98 -1150 101 -1150 "), 1);
  EXPECT_EQ(PocetRadku(v, "L 7 101 -1100 98 -1100 "), 1);
  EXPECT_EQ(PocetRadku(v, "L 7 160 ", " 240 "), 1);  // rectangle: 200 - 40 to 200 + 40
  EXPECT_EQ(PocetRadku(v, "L 7 240 "), 2);
  // the ellipse and its axis reaching 0.25 m beyond it
  EXPECT_EQ(PocetRadku(v, "E 7 297 "), 1);
  EXPECT_EQ(PocetRadku(v, "L 7 294 -1130 305 -1130 s2 "), 1);
  // the well: its blank name and DN with bottom in one place, and two level marks
  EXPECT_EQ(PocetRadku(v, "T 7 a0 390 ", "\"  \""), 1);
  EXPECT_EQ(PocetRadku(v, "T 7 a0 390 ", "\"245.50, 243.10\""), 1);
  EXPECT_EQ(PocetRadku(v, "T 7 a", "\"243.10\""), 1);
  EXPECT_EQ(PocetRadku(v, "T 7 a", "\"245.50\""), 1);
}

TEST_F(Symboly, BranchPieceTexts) {
  Zaklad();
  trasa->PridejVlozku(20, -1, -1, 0, nullptr);
  trasa->PridejVlozku(40, 150, 2.5, 1, "V");
  trasa->PridejVlozku(60, -1, 1.0, 0, "W");
  trasa->PridejVlozku(80, 200, -1, 0, nullptr);
  const auto v = Postav();
  EXPECT_EQ(PocetRadku(v, "T 9 ", "\"???\""), 1);
  EXPECT_EQ(PocetRadku(v, "T 9 ", "\"V, DN=150, 2.50 l/s\""), 1);
  EXPECT_EQ(PocetRadku(v, "T 9 ", "\"W, 1.00 l/s\""), 1);
  EXPECT_EQ(PocetRadku(v, "T 9 ", "\"???, DN=200\""), 1);
  // the mark's filled half: left for a piece joining from the left
  EXPECT_EQ(PocetRadku(v, "P 9 ", " 390 "), 1);
}

TEST_F(Symboly, AutomaticLevelMarksKeepTheirDistanceAndSide) {
  Zaklad();
  CVykres::pVykres->vyskove_koty = 1;
  CVykres::pVykres->min_vzdalenost_m = 2.0;
  CVykres::pVykres->min_vyska_m = 0.05;
  trasa->PridejInvestici(50, 0, 200, 248.30, "a", 0);
  trasa->PridejInvestici(51.5, 0, 200, 248.33, "b", 0);  // too close: no mark
  trasa->PridejInvestici(54, 0, 200, 248.33, "c", 0);    // 2.5 m after the last mark
  const auto v = Postav();
  EXPECT_EQ(PocetRadku(v, "T 7 a10 ", "\"248.30\""), 1);
  EXPECT_EQ(PocetRadku(v, "T 7 a10 ", "\"248.33\""), 1);
  // an odd number of marks: every rebuild of the same project gives the same sheet
  const std::string prvni = VypisDisplejList(*kresli);
  kresli->UpdatePP(false);
  EXPECT_EQ(VypisDisplejList(*kresli), prvni);
}

TEST_F(Symboly, ElevationMarkBelowTheLevel) {
  Zaklad();
  ASSERT_EQ(trasa->PridejVKotu(50, 245.30, 21, 0, 0, 20, nullptr, -1), 0);
  ASSERT_EQ(trasa->PridejVKotu(60, 245.30, 5, 0, 0, 20, nullptr, -1), 0);  // no such orientation
  const auto v = Postav();
  const auto l = Zacinajici(v, "L 14 ");
  ASSERT_EQ(l.size(), 5u);
  // stem to y + 40 and the underline of 0.7 * 6 characters = 4 heights
  const auto t = Zacinajici(v, "T 14 ");
  ASSERT_EQ(t.size(), 1u);
  int x, y;
  ASSERT_EQ(std::sscanf(t[0].c_str(), "T 14 a0 %d %d", &x, &y), 2);
  EXPECT_EQ(x, 500);
  EXPECT_EQ(l[4], "L 14 500 " + std::to_string(y - 5) + " 580 " + std::to_string(y - 5) + " s0 w1 c000000 o" +
                      l[4].substr(l[4].rfind(" o") + 2));
}

TEST_F(Symboly, WellLevelMarksStandAtTheWellWhateverTheSheetMultiplier) {
  // the well and its two level marks are placed without the sheet multiplier
  Zaklad();
  trasa->PridejInvestici(60, 0, 245.50, 243.10, "$S  ", 0);
  CVykres::pVykres->meritko_vykresu = 2.0;
  const auto v = Postav();
  // the bottom line of the well runs from its left side (595) to 645; the marks stand at 62.5 m
  EXPECT_EQ(PocetRadku(v, "L 7 595 -609 645 -609 "), 1);
  EXPECT_EQ(PocetRadku(v, "L 7 625 -609 640 -594 "), 1);
  EXPECT_EQ(PocetRadku(v, "T 7 a0 630 -582 ", "\"243.10\""), 1);
  EXPECT_EQ(PocetRadku(v, "T 7 a8 630 -877 ", "\"245.50\""), 1);
}

}  // namespace
