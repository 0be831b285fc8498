// Cross-section profiles, their lists and the break points of parallel runs.

#include "model/profily.h"

#include <gtest/gtest.h>

#include <vector>

#include "Sekvor/sekvor.h"
#include "model/trasa.h"

namespace {

// Flattens the outline into x,y pairs, so that a whole profile compares with one ==, vertex order
// included and without a tolerance.
std::vector<std::pair<double, double>> Vrcholy(const C_PricnyProfil& p) {
  std::vector<std::pair<double, double>> v;
  for (const S_BodProfilu& b : p.body()) v.emplace_back(b.x, b.y);
  return v;
}

TEST(PricnyProfil, DefaultProfile) {
  C_PricnyProfil p;
  EXPECT_EQ(p.nazev, "???");
  EXPECT_EQ(Vrcholy(p), (std::vector<std::pair<double, double>>{{0, 2}, {1, 0}, {2, 0}, {3, 2.5}}));
  EXPECT_EQ(p.ls, 0.0);
  EXPECT_EQ(p.sd, 0.0);
  EXPECT_EQ(p.ps, 0.0);
  EXPECT_DOUBLE_EQ(p.VratVysku(), 2.5);
  p.NastavPocet(0);
  EXPECT_EQ(p.VratVysku(), 0.0);
}

TEST(PricnyProfil, TrenchFromSlopes) {
  // The counter is global and other tests advance it too, so the expected id is taken relative to
  // its value here.
  const int32_t pred = g_PocitadloProfilu;
  C_PricnyProfil p(1.0, 0.8, 1.5);
  EXPECT_EQ(p.id, pred + 1);
  EXPECT_EQ(g_PocitadloProfilu, pred + 1);
  EXPECT_EQ(p.nazev, "pg_" + std::to_string(p.id));
  const auto v = Vrcholy(p);
  ASSERT_EQ(v.size(), 4u);
  // The outline is 2.0 deep, so a bank's width is its slope times two: 1.0 * 2.0 puts the first
  // bottom vertex at 2.0, the 0.8 wide bottom ends at 2.8, and 1.5 * 2.0 more brings the far edge
  // to 5.8.
  EXPECT_DOUBLE_EQ(v[1].first, 2.0);
  EXPECT_DOUBLE_EQ(v[2].first, 2.8);
  EXPECT_DOUBLE_EQ(v[3].first, 5.8);
  EXPECT_DOUBLE_EQ(v[3].second, 2.0);
  EXPECT_DOUBLE_EQ(p.ls, 1.0);
  EXPECT_DOUBLE_EQ(p.sd, 0.8);
  EXPECT_DOUBLE_EQ(p.ps, 1.5);
}

TEST(PricnyProfil, ShallowBanksGiveNoSlopes) {
  C_PricnyProfil p(1.0, 0.8, 1.5);
  // Just vertex 1 moves, yet all three results are dropped. A drop of 0.005 under a run of 2.0
  // would otherwise give a slope of 400.
  p.NastavBod(1, 2.0, 1.995);  // less than 0.01 below the first vertex
  p.SpoctiSklony();
  EXPECT_EQ(p.ls, 0.0);
  EXPECT_EQ(p.sd, 0.0);
  EXPECT_EQ(p.ps, 0.0);
  C_PricnyProfil tri;
  tri.NastavPocet(3);
  tri.SpoctiSklony();
  EXPECT_EQ(tri.ls, 0.0);
}

TEST(PricnyProfil, HoldsAtMost64Vertices) {
  C_PricnyProfil p;
  while (p.pocet() < C_PricnyProfil::kapacita) ASSERT_TRUE(p.PridejBod(1.0, 1.0));
  EXPECT_FALSE(p.PridejBod(1.0, 1.0));
  EXPECT_EQ(p.pocet(), 64);
  EXPECT_FALSE(p.NastavPocet(65));
  EXPECT_FALSE(p.NastavPocet(-1));
  EXPECT_EQ(p.pocet(), 64);
  EXPECT_FALSE(p.NastavBod(64, 0, 0));
  EXPECT_TRUE(p.NastavPocet(2));
  // Indices are checked against the current count, not the capacity: after shrinking to 2, index 2
  // is refused although the profile can hold 64.
  EXPECT_FALSE(p.NastavBod(2, 0, 0));
  EXPECT_TRUE(p.NastavBod(1, 7.0, 8.0));
  EXPECT_EQ(p.Bod(1).x, 7.0);
}

TEST(SeznamProfilu, SameSlopesAreAddedOnce) {
  C_SeznamProfilu seznam;
  const int32_t pred = g_PocitadloProfilu;
  C_PricnyProfil* a = seznam.PridejPodleSklonu(1.0, 0.8, 1.5);
  ASSERT_NE(a, nullptr);
  // Differences below a centimetre are the same shape.
  EXPECT_EQ(seznam.PridejPodleSklonu(1.0, 0.803, 1.5), nullptr);
  // The refused shape has used up no number, so refusals leave no gaps in the numbering.
  EXPECT_EQ(g_PocitadloProfilu, pred + 1);
  EXPECT_EQ(seznam.Pocet(), 1);
  C_PricnyProfil* b = seznam.PridejPodleSklonu(1.0, 0.9, 1.5);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(seznam.Vrat(1), b);
  EXPECT_EQ(seznam.Vrat(2), nullptr);
}

TEST(SeznamProfilu, NewTrenchNameSkipsNamesAlreadyListed) {
  C_SeznamProfilu seznam;
  // A loaded project holds the name that the counter would give next.
  C_PricnyProfil* nacteny = seznam.Pridej(new C_PricnyProfil());
  // The counter is read after the default profile exists, so the collision is certain whether or
  // not constructing it advanced the counter.
  nacteny->nazev = "pg_" + std::to_string(g_PocitadloProfilu + 1);
  nacteny->NastavBod(0, 9.0, 9.0);
  C_PricnyProfil* novy = seznam.PridejPodleSklonu(1.0, 0.8, 1.5);
  ASSERT_NE(novy, nullptr);
  // Lookup goes by name alone, so two profiles sharing one would leave one of them out of reach.
  EXPECT_NE(novy->nazev, nacteny->nazev);
  EXPECT_EQ(seznam.NajdiProfil(nacteny->nazev, false), nacteny);
  EXPECT_EQ(seznam.NajdiProfil(novy->nazev, false), novy);
}

TEST(SeznamProfilu, FindingByName) {
  C_SeznamProfilu seznam;
  EXPECT_EQ(seznam.NajdiProfil("P1", false), nullptr);
  EXPECT_EQ(seznam.NajdiProfil("", true), nullptr);
  EXPECT_EQ(seznam.Pocet(), 0);
  C_PricnyProfil* p = seznam.NajdiProfil("P1", true);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->nazev, "P1");
  EXPECT_EQ(Vrcholy(*p),
            (std::vector<std::pair<double, double>>{{-0.5, 0}, {0.5, 0}, {0.5, 0.5}, {-0.5, 0.5}, {-0.5, 0}}));
  EXPECT_DOUBLE_EQ(p->VratVysku(), 0.5);
  EXPECT_EQ(seznam.NajdiProfil("P1", true), p);
  EXPECT_EQ(seznam.NajdiProfil("p1", false), nullptr);  // case matters
  seznam.SmazVse();
  EXPECT_EQ(seznam.Pocet(), 0);
  EXPECT_EQ(seznam.Pridej(nullptr), nullptr);
}

TEST(SeznamProfilu, GlobalListsExistAndTheProfileLibraryIsLoaded) {
  EXPECT_EQ(g_ProfilyVykopu.Pocet(), 0);
  EXPECT_EQ(g_ProfilyPotrubi.Pocet(), 0);
  EXPECT_EQ(C_Profiles::instances(), 1);
  EXPECT_STREQ(C_Profiles::name(), "Sekvor");
  EXPECT_NE(std::string(C_Profiles::version()).find(", "), std::string::npos);
}

TEST(SeznamProfilu, EmptyingTheRouteKeepsTheProfiles) {
  // A new project from a template keeps the template's profiles while its objects go.
  C_Trasa t;
  g_ProfilyPotrubi.NajdiProfil("P1", true);
  t.ZnicVsechnyObjekty();
  EXPECT_EQ(g_ProfilyPotrubi.Pocet(), 1);
  // The list outlives this test; leftovers would break the count of 0 that the test of the global
  // lists expects if it ran later.
  g_ProfilyPotrubi.SmazVse();
}

std::vector<double> Staniceni(C_SeznamBoduSoubehu& s) {
  std::vector<double> v;
  for (int i = 0; S_BodSoubehu* b = s.VratBod(i); ++i) v.push_back(b->staniceni);
  return v;
}

TEST(SeznamBoduSoubehu, PointsStaySortedAndEqualOnesAreReplaced) {
  C_SeznamBoduSoubehu s;
  EXPECT_EQ(s.VratBod(0), nullptr);
  for (double st : {20.0, 10.0, 15.0}) EXPECT_EQ(s.Pridej(st, 100.0, 300), 0);
  // Same stationing and level as a listed point: the new dn of 400 takes the place of 300 and the
  // list stays at three points.
  EXPECT_EQ(s.Pridej(15.0, 100.0, 400), 0);
  EXPECT_EQ(Staniceni(s), (std::vector<double>{10, 15, 20}));
  EXPECT_EQ(s.VratBod(1)->dn, 400);
  // Another level at the head's stationing goes before it.
  s.Pridej(10.0, 99.0, 300);
  EXPECT_EQ(Staniceni(s), (std::vector<double>{10, 10, 15, 20}));
  EXPECT_EQ(s.VratBod(0)->kota, 99.0);
  // Another level at an inner stationing goes after the equal one.
  s.Pridej(15.0, 98.0, 300);
  EXPECT_EQ(s.VratBod(3)->kota, 98.0);
  s.Pridej(20.0, 97.0, 300);
  // At the tail's stationing the new point goes last as well. The levels now read 99, 100, 100,
  // 98, 100, 97, so it is at index 5.
  EXPECT_EQ(s.VratBod(5)->kota, 97.0);
  EXPECT_EQ(s.VratBod(-1), nullptr);
  EXPECT_EQ(s.VratBod(6), nullptr);
}

TEST(SeznamBoduSoubehu, RemovingAPointUsesBothTolerances) {
  C_SeznamBoduSoubehu s;
  s.Pridej(10.0, 100.0, 300);
  // Smaz answers 0 for removed and 1 for not found. Stationing and level both have to fit, each
  // with its own tolerance: 0.002 off in stationing or 0.02 off in level is a miss, 0.0009
  // together with 0.009 is a hit.
  EXPECT_EQ(s.Smaz(10.002, 100.0), 1);
  EXPECT_EQ(s.Smaz(10.0, 100.02), 1);
  EXPECT_EQ(s.Smaz(10.0009, 100.009), 0);
  EXPECT_EQ(s.Pocet(), 0);
  EXPECT_EQ(s.Smaz(10.0, 100.0), 1);
  s.Pridej(5.0, 100.0, 300);  // the emptied list takes points again
  EXPECT_EQ(Staniceni(s), (std::vector<double>{5}));
}

TEST(SeznamBoduSoubehu, InnerPointsAboveOrBelow) {
  C_SeznamBoduSoubehu s;
  for (double st : {10.0, 15.0, 20.0, 30.0}) s.Pridej(st, 100.0, 300);
  // The result is reversed against Smaz: 1 says a point was removed, 0 that none was. The first
  // and last points stay whatever the limit.
  EXPECT_EQ(s.SmazBodNad(25.0), 0);  // only the last is above
  s.SmazBodyNad(12.0);
  EXPECT_EQ(Staniceni(s), (std::vector<double>{10, 30}));

  C_SeznamBoduSoubehu d;
  for (double st : {10.0, 15.0, 20.0, 30.0}) d.Pridej(st, 100.0, 300);
  // Both 10 and 15 lie below 18, but 10 is the first point, so 15 goes.
  EXPECT_EQ(d.SmazBodPod(18.0), 1);
  EXPECT_EQ(Staniceni(d), (std::vector<double>{10, 20, 30}));
  d.SmazBodyPod(100.0);
  EXPECT_EQ(Staniceni(d), (std::vector<double>{10, 30}));
  EXPECT_EQ(d.SmazBodPod(100.0), 0);
}

TEST(SeznamBoduSoubehu, CopyKeepsEveryPoint) {
  C_SeznamBoduSoubehu s;
  for (double st : {10.0, 15.0, 20.0, 30.0}) s.Pridej(st, 100.0 + st, static_cast<int>(st));
  C_SeznamBoduSoubehu cil;
  EXPECT_EQ(s.KopirujDo(&cil), 0);
  ASSERT_EQ(cil.Pocet(), 4);
  EXPECT_EQ(cil.VratBod(2)->kota, 120.0);
  EXPECT_EQ(cil.VratBod(3)->dn, 30);
  EXPECT_NE(cil.VratBod(0), s.VratBod(0));
}

}  // namespace
