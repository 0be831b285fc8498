// Level interpolation, slope, datum planes and the whole-list pass.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "edit_pomoc.h"
#include "model/trasa.h"
#include "model/vykres.h"

namespace {

constexpr double N = NEZADANA_KOTA;

S_Trasa* Zaznam(C_Trasa& t, double s) {
  for (DL_Trasa* u = t.hlava; u; u = u->next) {
    if (std::fabs(u->data->staniceni - s) < 1e-9) return u->data;
  }
  return nullptr;
}

TEST(Urovne, TerrainInterpolatesOnlyFromAHundredthUp) {
  struct Pripad {
    double dolni, horni, ocekavano;
  } pripady[] = {{250.0, 252.0, 250.5}, {250.0, 250.005, 250.0}};
  for (const Pripad& p : pripady) {
    C_Trasa t;
    t.PridejTerenNiveletu(0.0, p.dolni, N, N, N, N, false);
    t.PridejTerenNiveletu(100.0, p.horni, N, N, N, N, false);
    S_Trasa* x = t.PridejTerenNiveletu(25.0, N, N, N, N, N, false);
    EXPECT_DOUBLE_EQ(x->teren, p.ocekavano);
    EXPECT_EQ(x->teren_zadan, ' ');
  }
}

TEST(Urovne, EndsTakeTheNearestGivenValue) {
  C_Trasa t;
  t.PridejTerenNiveletu(10.0, 250.0, N, N, N, N, false);
  t.PridejTerenNiveletu(20.0, 260.0, N, N, N, N, false);
  S_Trasa* nad = t.PridejTerenNiveletu(30.0, N, N, N, N, N, false);
  S_Trasa* pod = t.PridejTerenNiveletu(0.0, N, N, N, N, N, false);
  EXPECT_DOUBLE_EQ(nad->teren, 260.0);
  EXPECT_DOUBLE_EQ(pod->teren, 250.0);
  t.InterpolujCelyList();
  EXPECT_DOUBLE_EQ(nad->teren, 260.0);
  EXPECT_DOUBLE_EQ(pod->teren, 250.0);
}

TEST(Urovne, NeighboursAtOneStationingTakeTheLowerValue) {
  // Given 250 and 251 at 50 with a point between them in list order: no division by zero.
  C_Trasa t;
  t.PridejTerenNiveletu(0.0, 240.0, N, N, N, N, false);
  S_Trasa* d = t.PridejTerenNiveletu(50.0, 250.0, N, N, N, N, false);
  S_Trasa* x = t.PridejTerenNiveletu(50.0, N, N, N, N, N, false);
  S_Trasa* h = t.PridejTerenNiveletu(50.0, 251.0, N, N, N, N, false);
  t.PridejTerenNiveletu(90.0, 255.0, N, N, N, N, false);
  t.InterpolujCelyList();
  ASSERT_TRUE(d && x && h);
  EXPECT_DOUBLE_EQ(x->teren, 250.0);
  EXPECT_TRUE(std::isfinite(x->teren));
}

TEST(Urovne, PipeLevelsAndSlope) {
  C_Trasa t;
  t.PridejTerenNiveletu(0.0, 250.0, 250.0, 245.0, N, N, false);
  // 246.00 on the downstream side at 50: given through kota_dolni only.
  S_Trasa* h = t.PridejTerenNiveletu(50.0, 250.0, 250.0, N, 246.0, N, false);
  EXPECT_DOUBLE_EQ(h->kota_horni, 246.0);
  S_Trasa* x = t.PridejTerenNiveletu(10.0, 250.0, 250.0, N, N, N, false);
  EXPECT_NEAR(x->kota_horni, 245.2, 1e-12);
  EXPECT_DOUBLE_EQ(x->kota_dolni, x->kota_horni);
  EXPECT_NEAR(t.VratSpad(10.0), 0.02, 1e-6);
  C_Trasa prazdna;
  EXPECT_EQ(prazdna.VratSpad(3.0), 0.0f);
}

TEST(Urovne, DropStopsTheUpperWalk) {
  // A record whose pipe levels differ is an upper neighbour even without a flag.
  C_Trasa t;
  t.PridejTerenNiveletu(0.0, 250.0, 250.0, 240.0, 240.0, N, false);
  t.PridejTerenNiveletu(100.0, 250.0, 250.0, 250.0, 250.0, N, false);
  S_Trasa* x = t.PridejTerenNiveletu(50.0, 250.0, 250.0, N, N, N, false);
  x->kota_horni = 246.0;  // a drop set by hand, flag left ' '
  x->kota_dolni = 245.0;
  t.aktualni = t.hlava->next;
  ASSERT_EQ(t.aktualni->data, x);
  t.Interpoluj(2);
  // H is x itself: both levels take the lower neighbour's downstream level.
  EXPECT_DOUBLE_EQ(x->kota_horni, 240.0);
  EXPECT_DOUBLE_EQ(x->kota_dolni, 240.0);
}

TEST(Urovne, SubbaseIsTakenOverFromAbove) {
  C_Trasa t;
  for (double s : {0.0, 20.0, 40.0, 60.0, 80.0}) t.PridejTerenNiveletu(s, 250.0, 250.0, N, N, N, false);
  Zaznam(t, 80.0)->podsyp = 0.7;  // the tail's own (not given) value
  S_Trasa* g = t.PridejTerenNiveletu(40.0, 250.0, 250.0, N, N, 0.3, false);
  ASSERT_EQ(g->podsyp_zadan, '*');
  EXPECT_DOUBLE_EQ(Zaznam(t, 0.0)->podsyp, 0.3);
  EXPECT_DOUBLE_EQ(Zaznam(t, 20.0)->podsyp, 0.3);
  // Above the last given subbase there is none to take over: the records keep the given one,
  // not what the tail happened to hold.
  EXPECT_DOUBLE_EQ(Zaznam(t, 60.0)->podsyp, 0.3);
  EXPECT_DOUBLE_EQ(Zaznam(t, 80.0)->podsyp, 0.3);
}

TEST(Urovne, RecordsBeyondTheGivenValuesTakeTheNearestOneInOnePass) {
  // A route that has no value of one kind gets it at one inner point: every record below the
  // first and above the last given value takes that value, and a second pass changes nothing.
  // Interpolating towards the ends' "not given" values gave -218.50 beside a modified terrain of
  // 250.40, and only the next pass put it right.
  struct Pripad {
    const char* nazev;
    double teren, upr_teren, kota_horni, kota_dolni, podsyp;  // given at 20
    int druh;
    double ocekavano;
  } pripady[] = {
      {"modified terrain", N, 250.40, N, N, N, 1, 250.40},
      {"pipe levels with a drop", N, N, 247.50, 247.20, N, 2, 247.20},
      {"subbase", N, N, N, N, 0.30, 3, 0.30},
  };
  auto hodnota = [](const S_Trasa* p, int druh) {
    return druh == 1 ? p->upr_teren : druh == 2 ? p->kota_dolni : p->podsyp;
  };
  for (const Pripad& c : pripady) {
    C_Trasa t;
    t.PridejTerenNiveletu(0.0, 250.0, N, 247.0, N, N, false);
    t.PridejTerenNiveletu(50.0, 250.5, N, N, N, N, false);
    t.PridejTerenNiveletu(100.0, 251.0, N, 248.0, N, N, false);
    if (c.druh == 2) {
      // the pipe levels are given nowhere else
      for (DL_Trasa* u = t.hlava; u; u = u->next) u->data->niveleta_zadana = ' ';
      t.InterpolujCelyList();
    }
    t.PridejTerenNiveletu(20.0, c.teren, c.upr_teren, c.kota_horni, c.kota_dolni, c.podsyp, false);
    for (DL_Trasa* u = t.hlava; u; u = u->next) {
      const S_Trasa* p = u->data;
      if (std::fabs(p->staniceni - 20.0) < 1e-9) continue;
      EXPECT_DOUBLE_EQ(hodnota(p, c.druh), c.ocekavano) << c.nazev << " at " << p->staniceni;
      if (c.druh == 2) {
        EXPECT_DOUBLE_EQ(p->kota_horni, p->kota_dolni) << c.nazev;
      }
    }
    const std::string pred = test_edit::Otisk(t);
    t.InterpolujCelyList();
    EXPECT_EQ(test_edit::Otisk(t), pred) << c.nazev;
  }
}

TEST(Urovne, ManholeKeepsItsSump) {
  C_Trasa t;
  t.PridejTerenNiveletu(0.0, 250.0, 250.0, 240.0, 240.0, N, false);
  t.PridejTerenNiveletu(100.0, 250.0, 250.0, 250.0, 250.0, N, false);
  C_Sach* s = t.PridejSachtu(50.0, 250.0, 250.0, N, N, N, "S1", N, 0, false);
  S_Trasa* r = Zaznam(t, 50.0);
  EXPECT_DOUBLE_EQ(r->kota_dolni, 245.0);
  EXPECT_DOUBLE_EQ(s->dolni_kota, 245.0);  // no bottom: it takes the downstream level
  s->dolni_kota = 244.5;
  Zaznam(t, 0.0)->kota_horni = Zaznam(t, 0.0)->kota_dolni = 242.0;
  t.InterpolujCelyList();
  EXPECT_DOUBLE_EQ(r->kota_dolni, 246.0);
  EXPECT_DOUBLE_EQ(s->dolni_kota, 245.5);
}

TEST(Urovne, AGivenManholeBottomIsNeverMovedByANotGivenLevel) {
  // The sump (bottom below the outgoing pipe) is kept only between given levels: a manhole that
  // had no pipe level yet keeps its bottom, and a bottom stands no higher than a pipe level that
  // exists, at an end record as at an inner one.
  struct Pripad {
    const char* nazev;
    double sachta, bod;  // stationings of the manhole (added first) and of the point
    double kota_bodu;    // the point's pipe level, N for none
    double dno;          // the manhole's bottom, set before the point comes
    double ocekavano;
  } pripady[] = {
      {"first record", 0.0, 50.0, 247.50, 246.80, 246.80},
      {"last record", 50.0, 0.0, 247.50, 246.80, 246.80},
      {"end record with its bottom above the pipe", 0.0, 50.0, 247.50, 248.00, 247.50},
      {"no pipe level anywhere", 50.0, 100.0, N, 246.80, 246.80},
  };
  for (const Pripad& c : pripady) {
    C_Trasa t;
    if (c.kota_bodu == N) t.PridejTerenNiveletu(0.0, 250.0, N, N, N, N, false);
    C_Sach* m = t.PridejSachtu(c.sachta, 250.0, N, N, N, N, "S", 180.0, 0, false);
    t.RozsirDataSachty(m, 0.5, 0.5, 251.0, c.dno);
    t.PridejTerenNiveletu(c.bod, 250.5, N, c.kota_bodu, N, N, false);
    EXPECT_DOUBLE_EQ(m->dolni_kota, c.ocekavano) << c.nazev;
    t.InterpolujCelyList();
    EXPECT_DOUBLE_EQ(m->dolni_kota, c.ocekavano) << c.nazev << ", after one more pass";
  }
}

// A route built straight into the list with every level state the pass meets: flags at random,
// drops, manholes with and without bottoms, sleeves, marks attached to objects, equal
// stationings.
void NahodnaTrasa(C_Trasa& t, unsigned seed, int n) {
  std::mt19937 g(seed);
  std::uniform_real_distribution<double> kota(230.0, 260.0);
  std::uniform_int_distribution<int> kostka(0, 99);
  double s = 0.0;
  for (int i = 0; i < n; ++i) {
    if (kostka(g) > 10) s += 0.5 + kostka(g) * 0.3;
    t.ZaradDoListu(s);
    S_Trasa* p = t.aktualni->data;
    p->typ = TYP_TEREN;
    p->teren = kota(g);
    p->upr_teren = kota(g);
    p->kota_horni = kota(g) - 5.0;
    p->kota_dolni = kostka(g) < 15 ? p->kota_horni - 0.3 : p->kota_horni;
    p->podsyp = kostka(g) * 0.01;
    p->teren_zadan = kostka(g) < 30 ? '*' : ' ';
    p->upr_teren_zadan = kostka(g) < 5 ? '*' : ' ';
    p->niveleta_zadana = kostka(g) < 20 ? '*' : ' ';
    p->podsyp_zadan = kostka(g) < 10 ? '*' : ' ';
    const int druh = kostka(g);
    if (druh < 15) {
      p->typ = TYP_SACHTA;
      p->sachta = std::make_unique<C_Sach>(nullptr, 180.0, 0.5, 0.5, N);
      p->sachta->dolni_kota = kostka(g) < 50 ? N : p->kota_dolni - 0.2;
    } else if (druh < 20) {
      p->typ = TYP_CHRANICKA;
      p->chranicka = std::make_unique<S_Chranicka>();
      p->chranicka->dn = 400;
      p->chranicka->rozdil_nivelety = 0.1;
    } else if (druh < 28 && i > 0) {
      p->typ = TYP_VKOTA;
      p->vkota = std::make_unique<S_VKota>();
      S_Trasa* predchozi = t.aktualni->prev->data;
      p->id = predchozi->id;
      p->vkota->kota = kostka(g) < 50 ? predchozi->kota_horni : predchozi->kota_dolni - 0.2;
    } else if (druh < 31) {
      p->typ = TYP_MATERIAL;
      p->material = std::make_unique<S_Mat>();
      p->material->dn = 300.0;
    }
  }
}

TEST(Urovne, WholeListPassEqualsRecordByRecordWalk) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    C_Trasa a;
    NahodnaTrasa(a, seed, 60 + static_cast<int>(seed) * 7);
    a.InterpolujCelyList();
    C_Trasa b;
    NahodnaTrasa(b, seed, 60 + static_cast<int>(seed) * 7);
    // The pass as each record's own interpolation, from the head, kinds in order.
    for (DL_Trasa* u = b.hlava; u; u = u->next) {
      for (int druh = 0; druh < 4; ++druh) {
        b.aktualni = u;
        b.Interpoluj(druh);
      }
    }
    ASSERT_EQ(test_edit::PrvniRozdil(a, b), "") << "seed " << seed;
  }
}

TEST(Urovne, AddingReInterpolatesAsTheWholeListPassWould) {
  // Routes built by the adders, in stationing order and with records put in between: each
  // adder's local work must leave what a whole-list pass after it leaves.
  for (unsigned seed = 1; seed <= 15; ++seed) {
    C_Trasa a;
    C_Trasa b;
    b.cela_interpolace = true;
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> kota(230.0, 260.0);
    std::uniform_int_distribution<int> kostka(0, 99);
    double s = 0.0;
    for (int i = 0; i < 100; ++i) {
      const bool mezi = kostka(g) < 15 && s > 10.0;
      double st = mezi ? std::uniform_real_distribution<double>(0.0, s)(g) : (s += 1.0 + kostka(g) * 0.1);
      if (kostka(g) < 8 && a.hlava) {
        // On a record already there: a manhole then takes the points' place or is updated.
        DL_Trasa* u = a.hlava;
        for (int k = kostka(g) % 20; k > 0 && u->next; --k) u = u->next;
        st = u->data->staniceni;
      }
      const double te = kostka(g) < 70 ? kota(g) : N;
      const double ut = kostka(g) < 10 ? kota(g) : N;
      const double kh = kostka(g) < 25 ? kota(g) - 6.0 : (kostka(g) < 5 ? -2.0 : N);
      const double kd = kostka(g) < 10 ? kota(g) - 6.5 : N;
      const double ps = kostka(g) < 10 ? kostka(g) * 0.01 : N;
      const int co = kostka(g);
      for (C_Trasa* t : {&a, &b}) {
        if (co < 15) {
          t->PridejSachtu(st, te, ut, kh, kd, ps, "S", 180.0, 0, false);
        } else if (co < 20) {
          t->PridejMaterial(st, 1, 300.0, "PVC", 0.0015f, 80.0f);
        } else if (co < 24) {
          // A mark a little off the level of the record added last, attached to it.
          S_Trasa* k = t->posledni_pridany ? t->posledni_pridany->data : nullptr;
          if (k) t->PridejVKotu(k->staniceni + 0.5, k->kota_horni + 0.004, 11, 1, 0, 20, nullptr, k->id);
        } else {
          t->PridejTerenNiveletu(st, te, ut, kh, kd, ps, false);
        }
      }
      ASSERT_EQ(test_edit::PrvniRozdil(a, b), "") << "seed " << seed << " step " << i;
    }
  }
}

TEST(Urovne, AddingAnyKindReInterpolatesAsTheWholeListPassWould) {
  // As above with every kind of record and the edits that change what a pass does besides the
  // levels: manhole bottoms set above or below the downstream level, new heads, records at the
  // stationing of others, marks at pipe levels, crowns, manhole bottoms and sleeve bottoms,
  // removals.
  for (unsigned seed = 1; seed <= 8; ++seed) {
    C_Trasa a, b;
    b.cela_interpolace = true;
    std::mt19937 g(seed);
    std::uniform_real_distribution<double> kota(230.0, 260.0);
    std::uniform_int_distribution<int> kostka(0, 99);
    double s = 0.0;
    for (int i = 0; i < 120; ++i) {
      const int kde = kostka(g);
      double st;
      if (kde < 10 && s > 5.0) {
        st = std::uniform_real_distribution<double>(0.0, s)(g);
      } else if (kde < 14) {
        st = -1.0 - kostka(g) * 0.1;  // a new head
      } else if (kde < 30 && a.hlava) {
        // At a record already there, or 5 mm beside it.
        DL_Trasa* u = a.hlava;
        for (int k = kostka(g) % 30; k > 0 && u->next; --k) u = u->next;
        st = u->data->staniceni + (kostka(g) < 50 ? 0.0 : 0.005);
      } else {
        st = (s += (kostka(g) < 20 ? 0.0 : 0.5 + kostka(g) * 0.1));
      }
      const double te = kostka(g) < 50 ? kota(g) : N;
      const double ut = kostka(g) < 30 ? kota(g) : N;
      const double kh = kostka(g) < 30 ? kota(g) - 6.0 : (kostka(g) < 10 ? -2.0 : N);
      const double kd = kostka(g) < 20 ? kota(g) - 6.5 : (kostka(g) < 5 ? -2.5 : N);
      const double ps = kostka(g) < 15 ? kostka(g) * 0.01 : N;
      const int co = kostka(g);
      const int pick = kostka(g);
      const int pick2 = kostka(g);
      for (C_Trasa* t : {&a, &b}) {
        if (co < 15) {
          C_Sach* m = t->PridejSachtu(st, te, ut, kh, kd, ps, "S", 180.0, 0, false);
          if (m && pick < 30) {
            // A bottom above or below the downstream level.
            const double dno = t->posledni_pridany->data->kota_dolni + (pick < 15 ? 0.3 : -0.3);
            t->RozsirDataSachty(m, 0.5, 0.5, 251.0, dno);
          }
        } else if (co < 20) {
          t->PridejMaterial(st, 1, 300.0, "PVC", 0.0015f, 80.0f);
        } else if (co < 25) {
          t->PridejChranicku(st, st + 3.0, 400, 0.1, "CH");
        } else if (co < 28) {
          t->PridejSoubeh(st, st + 2.0, 3, "SO");
        } else if (co < 31) {
          t->PridejInvestici(st, 1, 300.0, pick < 50 ? -1.5 : 240.0, nullptr, 0.0);
        } else if (co < 40) {
          // A mark attached to a record, at or near one of its levels.
          DL_Trasa* u = t->hlava;
          for (int k = pick % 40; k > 0 && u && u->next; --k) u = u->next;
          if (u && u->data->typ != TYP_VKOTA) {
            S_Trasa* k = u->data;
            double v = k->kota_horni + 0.004;
            if (pick2 < 30 && k->sachta) {
              v = k->sachta->dolni_kota;
            } else if (pick2 < 50 && k->chranicka) {
              v = k->kota_horni - 0.1;  // the sleeve bottom
            } else if (pick2 < 60) {
              v = k->kota_horni + 0.3;  // the crown of DN 300
            }
            t->PridejVKotu(k->staniceni + 0.5, v, 11, 1, 0, 20, nullptr, k->id);
          }
        } else if (co < 46 && t->hlava && t->hlava != t->konec) {
          DL_Trasa* u = t->hlava;
          for (int k = pick % 60; k > 0 && u->next; --k) u = u->next;
          t->ZrusPripojeneKoty(u->data);
          t->VyjmiZListu(u->data);
        } else {
          t->PridejTerenNiveletu(st, te, ut, kh, kd, ps, false);
        }
      }
      ASSERT_EQ(test_edit::PrvniRozdil(a, b), "") << "seed " << seed << " step " << i;
    }
  }
}

TEST(Urovne, MarksAndManholeBottomsFollowAsTheWholeListPassWould) {
  // What a whole-list pass does beyond the levels themselves: an inner record brings its marks
  // lying within 0.01 of its levels (and of the pipe crown of the material in force) onto them,
  // and a manhole bottom above the downstream level is lowered to it. Each case is a few edits
  // after which the next addition with levels must leave the route as the whole pass does.
  struct Pripad {
    const char* nazev;
    std::function<void(C_Trasa&)> kroky;
  };
  auto zaklad = [](C_Trasa& t) {
    t.PridejTerenNiveletu(0.0, 250.0, 250.0, 245.0, 245.0, N, false);
    t.PridejTerenNiveletu(50.0, 250.0, 250.0, 246.0, 246.0, N, false);
  };
  auto kota_u = [](C_Trasa& t, double s, double o, double kde = 0.5) {
    for (DL_Trasa* u = t.hlava; u; u = u->next) {
      S_Trasa* p = u->data;
      if (p->typ != TYP_VKOTA && std::fabs(p->staniceni - s) < 1e-9) {
        t.PridejVKotu(s + kde, p->kota_horni + o, 11, 1, 0, 20, nullptr, p->id);
        return;
      }
    }
  };
  const Pripad pripady[] = {
      {"bottom set above the downstream level",
       [&](C_Trasa& t) {
         zaklad(t);
         C_Sach* m = t.PridejSachtu(25.0, N, N, 245.5, 245.5, N, "S", 180.0, 0, false);
         t.RozsirDataSachty(m, 0.5, 0.5, 251.0, 245.8);
       }},
      {"old head becomes an inner record",
       [&](C_Trasa& t) {
         t.PridejTerenNiveletu(-5.0, 250.0, 250.0, N, N, N, false);
         zaklad(t);
         kota_u(t, -5.0, 0.004);
         t.PridejTerenNiveletu(30.0, 251.0, 251.0, N, N, N, false);
         t.PridejTerenNiveletu(-10.0, N, N, N, N, N, false);
       }},
      {"old tail becomes an inner record",
       [&](C_Trasa& t) {
         zaklad(t);
         t.PridejSachtu(60.0, N, N, N, N, N, "S", 180.0, 0, false);
         kota_u(t, 60.0, -0.004, -0.5);
         t.PridejTerenNiveletu(55.0, 251.0, 251.0, N, N, N, false);
         t.PridejTerenNiveletu(70.0, N, N, N, N, N, false);
       }},
      {"new material gives a new crown",
       [&](C_Trasa& t) {
         zaklad(t);
         t.PridejTerenNiveletu(20.0, N, N, N, N, N, false);
         kota_u(t, 20.0, 0.304);
         t.PridejTerenNiveletu(30.0, 251.0, 251.0, N, N, N, false);
         t.PridejMaterial(40.0, 1, 300.0, "PVC", 0.0015f, 80.0f);
       }},
      {"mark near the bottom a pass has just lowered",
       [&](C_Trasa& t) {
         zaklad(t);
         C_Sach* m = t.PridejSachtu(25.0, N, N, 245.5, 245.5, N, "S", 180.0, 0, false);
         t.RozsirDataSachty(m, 0.5, 0.5, 251.0, 245.8);
         kota_u(t, 25.0, 0.004);
         t.PridejSachtu(30.0, N, N, 245.6, 245.6, N, "T", 180.0, 0, false);
       }},
  };
  for (const Pripad& p : pripady) {
    C_Trasa a;
    C_Trasa b;
    b.cela_interpolace = true;
    for (C_Trasa* t : {&a, &b}) {
      p.kroky(*t);
      t->PridejTerenNiveletu(100.0, 252.0, 252.0, N, N, N, false);
    }
    EXPECT_EQ(test_edit::PrvniRozdil(a, b), "") << p.nazev;
  }
}

TEST(Urovne, ChangesInPlaceThenAddingReInterpolatesAsTheWholeListPassWould) {
  // What the dialogs and the tool modes change on a record without removing it, each announced
  // through ZaznamenejZmenu; the next addition's local work must then leave what a whole-list
  // pass leaves.
  struct Pripad {
    const char* nazev;
    std::function<void(C_Trasa&)> zmena;
  };
  auto zaznam = [](C_Trasa& t, double s, int typ) -> S_Trasa* {
    for (DL_Trasa* u = t.hlava; u; u = u->next) {
      if (u->data->typ == typ && std::fabs(u->data->staniceni - s) < 1e-9) return u->data;
    }
    return nullptr;
  };
  const Pripad pripady[] = {
      {"pipe levels given at a point", [&](C_Trasa& t) {
         S_Trasa* p = zaznam(t, 40.0, TYP_TEREN);
         p->kota_horni = p->kota_dolni = 246.0;
         p->niveleta_zadana = '*';
       }},
      {"pipe levels no longer given below the tail", [&](C_Trasa& t) {
         zaznam(t, 100.0, TYP_TEREN)->niveleta_zadana = ' ';
       }},
      {"terrain no longer given", [&](C_Trasa& t) { zaznam(t, 60.0, TYP_TEREN)->teren_zadan = ' '; }},
      {"a free mark attached to a point", [&](C_Trasa& t) {
         zaznam(t, 80.5, TYP_VKOTA)->id = zaznam(t, 80.0, TYP_TEREN)->id;
       }},
      {"a manhole's bottom set above its pipe", [&](C_Trasa& t) {
         zaznam(t, 50.0, TYP_SACHTA)->sachta->dolni_kota = 249.0;
       }},
  };
  for (const Pripad& c : pripady) {
    C_Trasa a;
    C_Trasa b;
    b.cela_interpolace = true;
    for (C_Trasa* t : {&a, &b}) {
      for (int i = 0; i <= 9; ++i) {
        t->PridejTerenNiveletu(i * 10.0, 250.0 + (i % 2) * 0.5, N, i % 3 ? N : 245.0 + i * 0.1, N, N, false);
      }
      t->PridejSachtu(50.0, N, N, N, N, N, "S", 180.0, 0, false);
      t->PridejTerenNiveletu(100.0, 251.0, N, 246.5, 246.5, N, false);
      t->PridejTerenNiveletu(100.0, N, N, N, N, N, false);
      S_Trasa* bod = zaznam(*t, 80.0, TYP_TEREN);
      t->PridejVKotu(80.5, bod->kota_horni, 11, 1, 0, 20, nullptr, -2);
      c.zmena(*t);
      t->ZaznamenejZmenu();
      t->PridejTerenNiveletu(120.0, 252.0, N, 247.0, 247.0, N, false);
      t->PridejTerenNiveletu(75.0, N, N, 246.2, 246.2, N, false);
    }
    EXPECT_EQ(test_edit::PrvniRozdil(a, b), "") << c.nazev;
  }
}

TEST(Urovne, DatumPlanesHoldUpToTheNextUserPlane) {
  C_Trasa t;
  for (int i = 0; i <= 40; ++i) t.PridejTerenNiveletu(i * 10.0, 250.0, 250.0, N, N, N, false);
  t.hlava->data->srovnavaci_rovina = 220.0;
  t.NastavSrovnRovinu(Zaznam(t, 100.0), 230.0, 0);
  t.NastavSrovnRovinu(Zaznam(t, 300.0), 240.0, 0);
  EXPECT_DOUBLE_EQ(Zaznam(t, 50.0)->srovnavaci_rovina, 220.0);
  EXPECT_DOUBLE_EQ(Zaznam(t, 100.0)->srovnavaci_rovina, 230.0);
  EXPECT_DOUBLE_EQ(Zaznam(t, 290.0)->srovnavaci_rovina, 230.0);
  EXPECT_DOUBLE_EQ(Zaznam(t, 300.0)->srovnavaci_rovina, 240.0);
  EXPECT_DOUBLE_EQ(Zaznam(t, 400.0)->srovnavaci_rovina, 240.0);
  EXPECT_EQ(t.JsouDalsiUzivSR(), 1);
  // A new record takes the plane in force below it.
  EXPECT_DOUBLE_EQ(t.PridejTerenNiveletu(150.0, N, N, N, N, N, false)->srovnavaci_rovina, 230.0);
  EXPECT_DOUBLE_EQ(t.PridejTerenNiveletu(450.0, N, N, N, N, N, false)->srovnavaci_rovina, 240.0);
  // A plane set while loading is not propagated, but the next record added still sees it.
  t.DoplnSR(200.0, 235.0);
  EXPECT_DOUBLE_EQ(Zaznam(t, 210.0)->srovnavaci_rovina, 230.0);
  EXPECT_DOUBLE_EQ(t.PridejTerenNiveletu(205.0, N, N, N, N, N, false)->srovnavaci_rovina, 235.0);
  EXPECT_DOUBLE_EQ(Zaznam(t, 210.0)->srovnavaci_rovina, 235.0);
  // Removing a user plane lets the one below hold on.
  t.NastavSrovnRovinu(Zaznam(t, 300.0), 0.0, 1);
  EXPECT_DOUBLE_EQ(Zaznam(t, 350.0)->srovnavaci_rovina, 235.0);
  t.SmazSrovnRoviny();
  EXPECT_EQ(t.JsouDalsiUzivSR(), 0);
  C_Trasa prazdna;
  EXPECT_EQ(prazdna.JsouDalsiUzivSR(), 0);
  EXPECT_EQ(prazdna.VratPrvniObjekt_se_SrovnRovinou(), nullptr);
}

TEST(Urovne, APlaneStaysAtItsStationingWhenItsRecordGoes) {
  // A user plane holds from its stationing: the first record there carries it, and when that one
  // goes, the next record at the stationing does.
  C_Trasa t;
  t.PridejTerenNiveletu(0.0, 250.0, 250.0, N, N, N, false);
  t.PridejKulturu(50.0, "louka");
  S_Trasa* bod = t.PridejTerenNiveletu(50.0, 251.0, 251.0, N, N, N, false);  // before the strip
  t.PridejTerenNiveletu(100.0, 252.0, 252.0, N, N, N, false);
  t.hlava->data->srovnavaci_rovina = 220.0;
  t.NastavSrovnRovinu(t.hlava->next->next->data, 230.0, 0);  // the strip boundary: second at 50
  EXPECT_EQ(bod->uziv_sr, 1) << "the first record at 50 carries it";
  EXPECT_EQ(t.hlava->next->next->data->uziv_sr, 0);
  EXPECT_DOUBLE_EQ(bod->srovnavaci_rovina, 230.0);
  t.VyjmiZListu(bod);
  S_Trasa* pas = t.hlava->next->data;
  ASSERT_TRUE(pas->kultura);
  EXPECT_EQ(pas->uziv_sr, 1);
  EXPECT_DOUBLE_EQ(pas->srovnavaci_rovina, 230.0);
  EXPECT_DOUBLE_EQ(t.konec->data->srovnavaci_rovina, 230.0);
}

TEST(Urovne, FirstObjectThatCarriesADatumPlane) {
  C_Trasa t;
  t.PridejMaterial(0.0, 1, 300.0, nullptr, 0.0f, 0.0f);
  t.PridejKulturu(1.0, "louka");
  S_Trasa* v = t.PridejVlozku(2.0, 150.0, -1.0, 0, nullptr);
  t.PridejTerenNiveletu(3.0, 250.0, N, N, N, N, false);
  EXPECT_EQ(t.VratPrvniObjekt_se_SrovnRovinou(), v);
}

TEST(Urovne, GrowingTerrainAndNearestGradeBreaks) {
  C_Trasa t;
  S_Trasa* a = t.PridejTerenNiveletu(0.0, 250.0, 250.0, 245.0, 245.0, N, false);
  S_Trasa* m = t.PridejTerenNiveletu(50.0, N, N, N, N, N, false);
  t.PridejMaterial(60.0, 1, 300.0, nullptr, 0.0f, 0.0f);
  S_Trasa* b = t.PridejTerenNiveletu(100.0, 260.0, 260.0, N, N, N, false);
  double v = 0.0;
  ASSERT_TRUE(t.VratVyskuRostlehoTerenu(m, 25.0, v));
  EXPECT_DOUBLE_EQ(v, 252.5);
  EXPECT_FALSE(t.VratVyskuRostlehoTerenu(a, 25.0, v));  // its own terrain is given
  S_Trasa cizi;
  EXPECT_FALSE(t.VratVyskuRostlehoTerenu(&cizi, 25.0, v));
  EXPECT_EQ(t.NajdiNejblizsiLomy(b, 1), a);
  // No grade break above: the last record reached that is not a material.
  EXPECT_EQ(t.NajdiNejblizsiLomy(m, 0), b);
  EXPECT_EQ(t.NajdiNejblizsiLomy(m, 2), b);  // any value but 1 looks above
  EXPECT_EQ(t.NajdiNejblizsiLomy(b, 0), b);
  EXPECT_EQ(t.NajdiNejblizsiLomy(&cizi, 0), nullptr);
}

}  // namespace
