// The hydraulic rows, the water level, the hydraulic findings and the results table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builder_prostredi.h"
#include "drawing/kresli.h"
#include "hydraulics/hydraulika.h"
#include "model/profily.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/numbers.h"
#include "radky_trasy.h"

namespace {

class Radky : public BuilderTest {
 protected:
  void TearDown() override {
    BuilderTest::TearDown();
    g_ProfilyPotrubi.SmazVse();
  }
  // a manhole with margins 0.5 and no cover
  void Sachta(double st, double teren, double dno, const char* jmeno) {
    trasa->PridejSachtu(st, teren, teren, dno, dno, -1000, jmeno, 180, 0, false);
  }
  void Hotovo() {
    trasa->InterpolujCelyList();
    trasa->SectiPrutoky();
  }
  std::vector<std::string> Postav() {
    kresli->UpdatePP(false);
    return RadkyVypisu(*kresli);
  }
  std::vector<std::string> Zpravy() {
    kresli->seznam_zprav.Smaz();
    kresli->seznam_zprav.NastavSber(true);
    kresli->UpdatePP(false);
    kresli->seznam_zprav.NastavSber(false);
    std::vector<std::string> v;
    FILE* f = std::tmpfile();
    kresli->seznam_zprav.Zapis(f);
    std::rewind(f);
    char radek[512];
    while (std::fgets(radek, sizeof radek, f)) v.emplace_back(radek);
    std::fclose(f);
    return v;
  }
  static int Pocet(const std::vector<std::string>& v, const std::string& obsah) {
    int n = 0;
    for (const auto& s : v) n += s.find(obsah) != std::string::npos;
    return n;
  }
};

TEST_F(Radky, ResultsTableAfterARebuild) {
  ASSERT_EQ(NactiRows(CestaRows("hydraulika.trasa")), "");
  kresli->UpdatePP(false);
  ASSERT_EQ(kresli->pocet_vysledku, 6);
  const double st[6] = {0, 50, 100, 150, 200, 250};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(kresli->vysledky[i].staniceni, st[i]) << i;
  // design flows of the pipes below the manholes: the branch (120) and the connection (5)
  EXPECT_NEAR(kresli->vysledky[1].prutok, 125.0, 1e-4);
  EXPECT_NEAR(kresli->vysledky[2].prutok, 120.0, 1e-4);
  EXPECT_NEAR(kresli->vysledky[3].prutok, 0.0, 1e-9);
  // S1 gathers nothing itself, so its cumulative flow is the one below S2
  EXPECT_DOUBLE_EQ(kresli->vysledky[0].pritok, 0.0);
  EXPECT_DOUBLE_EQ(kresli->vysledky[0].prutok, kresli->vysledky[1].prutok);
  EXPECT_NEAR(kresli->vysledky[1].pritok, 5.0, 1e-4);   // the connection of S2
  EXPECT_NEAR(kresli->vysledky[2].pritok, 120.0, 1e-4); // the branch piece below S3
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(kresli->vysledky[i].hladina_vtok, kresli->vysledky[i + 1].hladina_odtok);
  EXPECT_DOUBLE_EQ(kresli->vysledky[5].pritok, kresli->vysledky[5].prutok);
  EXPECT_EQ(kresli->vrat_vysledek(100.0005), &kresli->vysledky[2]);
  EXPECT_EQ(kresli->vrat_vysledek(101.0), nullptr);
  for (int i = 6; i < POCET_VYSLEDKU; ++i) ASSERT_DOUBLE_EQ(kresli->vysledky[i].staniceni, 0.0);

  // a shorter route afterwards: nothing of the longer one is left in the table
  trasa = std::make_unique<C_Trasa>();
  Sachta(0, 250, 246, "A");
  trasa->PridejMaterial(10, 1, 300, "PVC", 0.0004f, 100);
  Hotovo();
  kresli->UpdatePP(false);
  ASSERT_EQ(kresli->pocet_vysledku, 1);
  EXPECT_DOUBLE_EQ(kresli->vysledky[1].prutok, 0.0);
  EXPECT_DOUBLE_EQ(kresli->vysledky[0].prutok, kresli->vysledky[0].pritok);
  EXPECT_EQ(kresli->vrat_vysledek(50.0), nullptr);
}

TEST_F(Radky, ResultsTableHoldsTheFirstThousandManholes) {
  for (int i = 0; i < 1005; ++i) Sachta(i * 10.0, 250 + i * 0.01, 246 + i * 0.01, nullptr);
  trasa->PridejMaterial(10050, 1, 300, "PVC", 0.0004f, 100);
  Hotovo();
  CVykres::pVykres->navr_prutok_rychlost.zapnuto = 0;
  kresli->UpdatePP(false);
  EXPECT_EQ(kresli->pocet_vysledku, POCET_VYSLEDKU);
  EXPECT_DOUBLE_EQ(kresli->vysledky[999].staniceni, 9990.0);
}

TEST_F(Radky, CapacityRowFollowsTheFormula) {
  // one stretch of DN 400 at 8 per mille, under each of the three formulas
  struct {
    int metoda;
    const char* jmeno;
  } metody[] = {{1, "Colebrook"}, {2, "Manning"}, {3, "Pavlovsky"}};
  std::vector<std::string> texty;
  for (const auto& m : metody) {
    trasa = std::make_unique<C_Trasa>();
    ASSERT_EQ(NactiRows(CestaRows("hydraulika.trasa")), "");
    CVykres::pVykres->metoda = m.metoda;
    const auto v = Postav();
    float q = 0, rv = 0;
    const float spad = trasa->VratSpad(49.5) * 1000.0f;
    if (m.metoda == 1) VratKapacitu(400, spad, 0.0004f * 1000.0f, &q, &rv, 'k');
    if (m.metoda == 2) VratKapacituManning(400, spad, 100, &q, &rv, 'k');
    if (m.metoda == 3) VratKapacituPavlovsky(400, spad, &q, &rv, 'k');
    const std::string t = plt::Format("%0.2lf - %0.2lf", static_cast<double>(q), static_cast<double>(rv));
    EXPECT_EQ(PocetRadku(v, "T 1 a14 375 285 ", "\"" + t + "\""), 1) << m.jmeno << " " << t;
    EXPECT_EQ(PocetRadku(v, "T 1 a8 ", std::string("(dle: ") + m.jmeno + ")"), 1);
    texty.push_back(t);
  }
  EXPECT_NE(texty[0], texty[1]);
  EXPECT_NE(texty[1], texty[2]);
}

TEST_F(Radky, OverloadedPipeDrawsARedThickWaterLine) {
  ASSERT_EQ(NactiRows(CestaRows("hydraulika.trasa")), "");
  const auto v = Postav();
  // the DN 300 between S2 and S3 takes 125 l/s, more than it holds
  EXPECT_EQ(PocetRadku(v, "L 13 ", "w3 c0000ff"), 3);
  EXPECT_EQ(PocetRadku(v, "L 13 600 -945 750 -952 s0 w3 c0000ff"), 1);
  // a water-level colour of exactly 1,1,1 draws it dotted
  CVykres::pVykres->barva_hl = 0x010101;
  const auto w = Postav();
  EXPECT_EQ(PocetRadku(w, "L 13 ", "s2 w1 c010101"), 5);
  EXPECT_EQ(PocetRadku(w, "L 13 ", "s2 w3 c0000ff"), 3);
}

TEST_F(Radky, DistanceRowAndGradeBreaksTooClose) {
  Sachta(0, 250, 246, "A");
  trasa->PridejTerenNiveletu(30, 250.2, 250.2, 246.3, 246.3, -1000, false);
  trasa->PridejTerenNiveletu(30.005, 250.2, 250.2, 246.3, 246.3, -1000, false);
  Sachta(50, 250.5, 246.5, "B");
  trasa->PridejMaterial(50, 1, 300, "PVC", 0.0004f, 100);
  Hotovo();
  const auto v = Postav();
  EXPECT_EQ(PocetRadku(v, "T 1 a14 250 -2330 ", "\"50.00\""), 1);
  // the break 0.005 m beyond the previous one gets its lines but no slope label
  EXPECT_EQ(PocetRadku(v, "L 17 300 215 300 175 "), 2);
  EXPECT_EQ(PocetRadku(v, "T 1 a14 150 205 ", "\"10.00 - 30.00\""), 1);
  EXPECT_EQ(PocetRadku(v, "T 1 a14 300 205 "), 0);
  // the next stretch is labelled from the first of the two (a footnote: 20 m is too short)
  EXPECT_EQ(PocetRadku(v, "T 1 a14 400 205 ", "\"1\""), 1);
  EXPECT_EQ(PocetRadku(v, "T 1 a0 ", "1)   10.00 - "), 1);
}

TEST_F(Radky, SlopeRowOffLeavesPointsOutOfTheLowerRows) {
  Sachta(0, 250, 246, "A");
  trasa->PridejTerenNiveletu(30, 250.2, 250.2, 246.3, 246.3, -1000, false);
  Sachta(50, 250.5, 246.5, "B");
  trasa->PridejMaterial(50, 1, 300, "PVC", 0.0004f, 100);
  Hotovo();
  const auto zap = Postav();
  EXPECT_EQ(PocetRadku(zap, "T 1 a14 150 285 "), 1);  // capacity label from the point at 30
  CVykres::pVykres->sklon_delka.zapnuto = 0;
  const auto vyp = Postav();
  EXPECT_EQ(PocetRadku(vyp, "T 1 a14 150 285 "), 0);
  EXPECT_EQ(PocetRadku(vyp, "T 1 a14 150 325 "), 0);
  // the manhole still labels the whole stretch
  EXPECT_EQ(PocetRadku(vyp, "T 1 a14 250 285 "), 1);
}

TEST_F(Radky, MinimumSlopeUsesTheWholeNumberQuotient) {
  // DN 300: 1631 / 300 is 5, so 4.9 per mille is too flat and 5.0 is not
  struct {
    double spad;
    int nalezu;
  } pripady[] = {{4.9, 1}, {5.0, 0}};
  for (const auto& p : pripady) {
    trasa = std::make_unique<C_Trasa>();
    Sachta(0, 250, 246, "A");
    Sachta(100, 251, 246 + p.spad * 0.1, "B");
    trasa->PridejMaterial(100, 1, 300, "PVC", 0.0004f, 100);
    Hotovo();
    const auto z = Zpravy();
    EXPECT_EQ(Pocet(z, "1631/DN"), p.nalezu) << p.spad;
    EXPECT_EQ(Pocet(z, "překročen"), 0);
  }
}

TEST_F(Radky, PolygonWithoutAnEarlierDnSkipsTheMinimumSlope) {
  Sachta(0, 250, 246, "A");
  Sachta(100, 251, 246.1, "B");
  S_Trasa* m = trasa->PridejMaterial(100, 4, 0, "tlam", 0.0015f, 70);
  Hotovo();
  C_PricnyProfil* p = g_ProfilyPotrubi.NajdiProfil("TLAM", true);
  p->PridejBod(0, 0);
  p->PridejBod(0.8, 0);
  p->PridejBod(0.4, 0.7);
  m->material->nazev_profilu = "TLAM";
  m->profil_potrubi = p;
  const auto z = Zpravy();  // DN 0: no division, no finding
  EXPECT_EQ(Pocet(z, "1631/DN"), 0);
}

TEST_F(Radky, FindingsOnlyWhileCollecting) {
  ASSERT_EQ(NactiRows(CestaRows("kontrola.trasa")), "");
  kresli->UpdatePP(false);
  EXPECT_EQ(kresli->seznam_zprav.Pocet(), 0);
  const auto z = Zpravy();
  EXPECT_GT(z.size(), 0u);
  // a repeat in one rebuild is kept once
  kresli->seznam_zprav.NastavSber(true);
  kresli->UpdatePP(false);
  kresli->seznam_zprav.NastavSber(false);
  EXPECT_EQ(kresli->seznam_zprav.Pocet(), static_cast<int>(z.size()));
}

TEST_F(Radky, SimulationValuesStandIn) {
  ASSERT_EQ(NactiRows(CestaRows("hydraulika.trasa")), "");
  CVykres::pVykres->hladina = 0;
  trasa->SimulPridejData(50, 333.0, 3.3, 77.0, 1.5, 247.1, -1000);
  trasa->SimulPridejData(100, 444.0, 4.4, 88.0, 1.6, 247.3, 247.35);
  const auto v = Postav();
  // the design flow of S2 and S3 is the simulation's maximum
  EXPECT_EQ(PocetRadku(v, "T 1 a14 ", "\"77.00 - 1.50\""), 1);
  EXPECT_EQ(PocetRadku(v, "T 1 a14 ", "\"88.00 - 1.60\""), 1);
  // the simulation level joins the two manholes in the live water-level colour
  EXPECT_EQ(PocetRadku(v, "L 13 500 "), 1);
  EXPECT_DOUBLE_EQ(kresli->vysledky[1].prutok, 77.0);
}

TEST_F(Radky, ResultsRecordOfTheLowestManholeHoldsItsStationing) {
  // a route that does not start at 0: the lowest manhole draws no design flow of its own, yet its
  // results record is found at its stationing
  Sachta(100, 250, 246, "A");
  trasa->hlava->data->sachta->PridejPripojku("P", 246.5, 150, 3.0, 90);
  Sachta(200, 251, 246.8, "B");
  trasa->PridejMaterial(200, 1, 300, "PVC", 0.0004f, 100);
  Hotovo();
  kresli->UpdatePP(false);
  ASSERT_EQ(kresli->pocet_vysledku, 2);
  EXPECT_DOUBLE_EQ(kresli->vysledky[0].staniceni, 100.0);
  EXPECT_DOUBLE_EQ(kresli->vysledky[1].staniceni, 200.0);
  EXPECT_EQ(kresli->vrat_vysledek(100.0), &kresli->vysledky[0]);
  EXPECT_EQ(kresli->vrat_vysledek(0.0), nullptr);
  EXPECT_NEAR(kresli->vysledky[0].pritok, 3.0, 1e-4);  // the connection of A
}

TEST_F(Radky, StretchWithoutAMaterialShowsNoCapacityOrDesignFlow) {
  Sachta(0, 250, 246, "A");
  trasa->PridejTerenNiveletu(30, 250.2, 250.2, 246.3, 246.3, -1000, false);
  Sachta(100, 251, 247, "B");
  Hotovo();
  auto hodnoty = [](const std::vector<std::string>& v, int y) {
    int n = 0;
    for (const auto& s : v) n += s.rfind("T 1 a14 ", 0) == 0 && s.find(plt::Format(" %d h", y)) != std::string::npos;
    return n;
  };
  const auto v = Postav();
  EXPECT_EQ(PocetRadku(v, "T 1 a14 150 205 ", "\"10.00 - 30.00\""), 1);  // the slope row still labels
  EXPECT_EQ(hodnoty(v, 285), 0);
  EXPECT_EQ(hodnoty(v, 325), 0);
  // with the pipe given, both rows show their values at the point and at the manhole
  trasa->PridejMaterial(100, 1, 300, "PVC", 0.0004f, 100);
  Hotovo();
  const auto w = Postav();
  EXPECT_EQ(hodnoty(w, 285), 2);
  EXPECT_EQ(hodnoty(w, 325), 2);
}

}  // namespace
