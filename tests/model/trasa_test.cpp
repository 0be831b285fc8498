// The route list: order, IDs, removal and deletion.

#include "edit_pomoc.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "trasa_pomoc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

std::vector<double> Staniceni(const C_Trasa& t) {
  std::vector<double> s;
  for (DL_Trasa* u = t.hlava; u; u = u->next) s.push_back(u->data->staniceni);
  return s;
}

std::vector<int> Id(const C_Trasa& t) {
  std::vector<int> s;
  for (DL_Trasa* u = t.hlava; u; u = u->next) s.push_back(u->data->id);
  return s;
}

TEST(Trasa, PublishesItselfAndClearsOnDestruction) {
  EXPECT_EQ(C_Trasa::GetPointer(), nullptr);
  {
    C_Trasa t;
    EXPECT_EQ(C_Trasa::GetPointer(), &t);
    EXPECT_DOUBLE_EQ(t.hloubka_ulozeni, 1.8);
    EXPECT_EQ(t.undo_kapacita, 10);
    EXPECT_EQ(t.undo_posledni, -1);
    EXPECT_EQ(t.posledni_id, -1);
    EXPECT_EQ(static_cast<int>(t.undo_pole.size()), 10);
  }
  EXPECT_EQ(C_Trasa::GetPointer(), nullptr);
}

TEST(Trasa, NewRecordGoesAfterEqualStationings) {
  C_Trasa t;
  t.ZaradDoListu(10.0);
  t.ZaradDoListu(20.0);
  t.ZaradDoListu(10.0);  // equal to the head
  t.ZaradDoListu(20.0);  // equal to the tail
  t.ZaradDoListu(15.0);
  t.ZaradDoListu(5.0);   // below the head
  EXPECT_EQ(Staniceni(t), (std::vector<double>{5, 10, 10, 15, 20, 20}));
  EXPECT_EQ(Id(t), (std::vector<int>{5, 0, 2, 4, 1, 3}));
  EXPECT_EQ(t.aktualni->data->staniceni, 5.0);
  EXPECT_EQ(t.hlava->prev, nullptr);
  EXPECT_EQ(t.konec->next, nullptr);
  // Walking back from the tail meets the same nodes.
  int n = 0;
  for (DL_Trasa* u = t.konec; u; u = u->prev) ++n;
  EXPECT_EQ(n, 6);
}

TEST(Trasa, RecordsAtOneStationingStandInTheOrderOfTheProjectFile) {
  // Whatever order they come in, records of different kinds at one stationing stand by kind as
  // a project file keeps them (so that a route opened from a file has the order it was saved
  // with); records of one kind in the order they came.
  constexpr double N = NEZADANA_KOTA;
  C_Trasa t;
  t.PridejTerenNiveletu(0.0, 250.0, N, 245.0, 245.0, N, false);
  t.PridejTerenNiveletu(100.0, 251.0, N, 246.0, 246.0, N, false);
  t.PridejVKotu(50.0, 245.5, 11, 1, 0, 20, nullptr, -1);
  S_Texty radky;
  radky.radky.push_back(S_RadekTextu{"a", 2});
  t.PridejPopis(50.0, 247.0, 51.0, 248.0, &radky, 0, 20, 1, 0);
  t.PridejKulturu(50.0, "louka");
  t.PridejVykop(50.0, 0.5, 1.0, 0.5, false);
  t.PridejMaterial(50.0, 1, 300.0, "PVC", 0.0f, 0.0f);
  t.PridejSoubeh(50.0, 60.0, 1, "SO");
  t.PridejChranicku(50.0, 55.0, 500, 0.1, "CH");
  t.PridejSachtu(50.0, N, N, N, N, N, "S", 180.0, 0, false);
  t.PridejInvestici(50.0, 0, 300.0, 244.0, "plyn", 0.0);
  t.PridejMaterial(50.0, 1, 400.0, "beton", 0.0f, 0.0f);
  std::vector<int> typy;
  for (DL_Trasa* u = t.hlava; u; u = u->next) {
    if (u->data->staniceni == 50.0) typy.push_back(u->data->typ);
  }
  EXPECT_EQ(typy, (std::vector<int>{TYP_SACHTA, TYP_INVESTICE, TYP_CHRANICKA, TYP_SOUBEH, TYP_MATERIAL, TYP_MATERIAL,
                                    TYP_VYKOP, TYP_KULTURA, TYP_POPIS, TYP_VKOTA}));
  int i = 0;
  for (DL_Trasa* u = t.hlava; u; u = u->next) {
    if (u->data->material) {
      EXPECT_EQ(u->data->material->dn, i++ == 0 ? 300.0 : 400.0);
    }
  }
}

TEST(Trasa, StationingThatIsNotANumberStillJoinsTheList) {
  // Shifting by +inf and then -inf leaves NaN, which the undo rebuild inserts again.
  C_Trasa t;
  t.ZaradDoListu(10.0);
  t.ZaradDoListu(20.0);
  t.ZaradDoListu(std::nan(""));
  ASSERT_NE(t.aktualni, nullptr);
  EXPECT_EQ(t.konec, t.aktualni);
  t.ZaradDoListu(15.0);
  std::vector<DL_Trasa*> dopredu, zpet;
  for (DL_Trasa* u = t.hlava; u; u = u->next) dopredu.push_back(u);
  for (DL_Trasa* u = t.konec; u; u = u->prev) zpet.insert(zpet.begin(), u);
  ASSERT_EQ(dopredu.size(), 4u);
  EXPECT_EQ(dopredu, zpet);
  EXPECT_EQ(dopredu[1]->data->staniceni, 15.0);
  EXPECT_TRUE(std::isnan(t.konec->data->staniceni));
}

TEST(Trasa, NewRecordIsFullyInitialised) {
  C_Trasa t;
  t.ZaradDoListu(3.0);
  S_Trasa* p = t.aktualni->data;
  EXPECT_EQ(p->typ, TYP_NOVY);
  EXPECT_EQ(p->teren, NEZADANA_KOTA);
  EXPECT_EQ(p->kota_horni, NEZADANA_KOTA);
  EXPECT_EQ(p->teren_zadan, ' ');
  EXPECT_EQ(p->x, DBL_MIN);
  EXPECT_LE(p->y, BEZ_SOURADNIC_MEZ);
  EXPECT_EQ(p->srovnavaci_rovina, 0.0);
  EXPECT_EQ(p->aktivni, 0);
  EXPECT_EQ(p->sachta, nullptr);
  EXPECT_EQ(p->atributy, nullptr);
}

}  // namespace

namespace {

using namespace test_trasa;

TEST(Trasa, IdsCountUpAndNotWhileSuppressed) {
  C_Trasa t;
  t.ZaradDoListu(1.0);
  EXPECT_EQ(t.aktualni->data->id, 0);
  t.ZaradDoListu(2.0);
  EXPECT_EQ(t.aktualni->data->id, 1);
  t.bez_novych_id = 1;
  t.ZaradDoListu(3.0);
  EXPECT_EQ(t.aktualni->data->id, -1);
  EXPECT_EQ(t.posledni_id, 1);
  t.bez_novych_id = 0;
  t.ZaradDoListu(4.0);
  EXPECT_EQ(t.aktualni->data->id, 2);
  // Emptying the route does not restart the numbers.
  t.ZnicVsechnyObjekty();
  t.ZaradDoListu(1.0);
  EXPECT_EQ(t.aktualni->data->id, 3);
}

TEST(Trasa, RemovalMovesTheCurrentNode) {
  C_Trasa t;
  S_Trasa* a = Zarad(t, 1.0, TYP_TEREN);
  S_Trasa* b = Zarad(t, 2.0, TYP_TEREN);
  S_Trasa* c = Zarad(t, 3.0, TYP_TEREN);
  S_Trasa* d = Zarad(t, 4.0, TYP_TEREN);

  // The current head gives way to its successor.
  t.aktualni = t.hlava;
  EXPECT_TRUE(t.VyjmiZListu(a));
  EXPECT_EQ(t.aktualni->data, b);
  EXPECT_EQ(t.hlava->data, b);
  EXPECT_EQ(t.hlava->prev, nullptr);

  // Any other current node gives way to its predecessor.
  t.aktualni = t.hlava->next;  // c
  EXPECT_TRUE(t.VyjmiZListu(c));
  EXPECT_EQ(t.aktualni->data, b);
  EXPECT_EQ(Staniceni(t), (std::vector<double>{2, 4}));

  // The current tail, too.
  t.aktualni = t.konec;
  EXPECT_TRUE(t.VyjmiZListu(d));
  EXPECT_EQ(t.aktualni->data, b);
  EXPECT_EQ(t.konec->data, b);
  EXPECT_EQ(t.konec->next, nullptr);

  // Removing a record that is not current leaves the current node alone.
  S_Trasa* e = Zarad(t, 9.0, TYP_TEREN);
  t.aktualni = t.hlava;
  EXPECT_TRUE(t.VyjmiZListu(e));
  EXPECT_EQ(t.aktualni->data, b);

  // The only record: the list becomes empty.
  EXPECT_TRUE(t.VyjmiZListu(b));
  EXPECT_EQ(t.hlava, nullptr);
  EXPECT_EQ(t.konec, nullptr);
  EXPECT_EQ(t.aktualni, nullptr);
}

TEST(Trasa, RemovingAnUnlistedRecordChangesNothing) {
  C_Trasa t;
  Zarad(t, 1.0, TYP_TEREN);
  S_Trasa cizi;
  EXPECT_FALSE(t.VyjmiZListu(nullptr));
  EXPECT_FALSE(t.VyjmiZListu(&cizi));
  EXPECT_EQ(Staniceni(t), (std::vector<double>{1}));
}

TEST(Trasa, SavedNodeDoesNotDangleAfterRemoval) {
  C_Trasa t;
  Zarad(t, 1.0, TYP_TEREN);
  S_Trasa* b = Zarad(t, 2.0, TYP_TEREN);
  t.Save_curr();
  EXPECT_TRUE(t.VyjmiZListu(b));
  t.Restore_curr();
  ASSERT_NE(t.aktualni, nullptr);
  EXPECT_EQ(t.aktualni->data->staniceni, 1.0);
}

TEST(Trasa, MarkedRecordsAreRemovedTogether) {
  C_Trasa t;
  for (double s : {1.0, 2.0, 3.0, 4.0}) Zarad(t, s, TYP_TEREN);
  t.hlava->next->data->aktivni = 1;
  t.hlava->next->next->data->aktivni = 1;
  t.SmazAkt();
  EXPECT_EQ(Staniceni(t), (std::vector<double>{1, 4}));
  t.hlava->data->aktivni = 1;
  t.OdoznacAkt();
  t.SmazAkt();
  EXPECT_EQ(Staniceni(t), (std::vector<double>{1, 4}));
}

TEST(Trasa, RemovingOneEndOfAPairRemovesItsPartner) {
  // A half pair means nothing on the sheet and cannot be written: whichever end goes, by
  // VyjmiZListu or marked for SmazAkt, the other goes with it.
  for (int typ : {static_cast<int>(TYP_CHRANICKA), static_cast<int>(TYP_SOUBEH)}) {
    for (int ktery : {0, 1}) {
      for (bool oznacenim : {false, true}) {
        SCOPED_TRACE(testing::Message() << "type " << typ << " end " << ktery << (oznacenim ? " marked" : ""));
        C_Trasa t;
        Zarad(t, 0.0, TYP_TEREN);
        S_Trasa* a = ZaradDvojici(t, 10.0, 20.0, typ);
        Zarad(t, 30.0, TYP_TEREN);
        S_Trasa* b = typ == TYP_CHRANICKA ? a->chranicka->partner : a->soubeh->partner;
        EXPECT_EQ(typ == TYP_CHRANICKA ? t.NajdiZacatekNeboKonecChranicky(b) : t.NajdiZacatekNeboKonecSoubehu(b), a);
        S_Trasa* pryc = ktery ? b : a;
        t.aktualni = t.hlava->next->next;  // the end
        if (oznacenim) {
          pryc->aktivni = 1;
          t.SmazAkt();
        } else {
          EXPECT_TRUE(t.VyjmiZListu(pryc));
        }
        EXPECT_EQ(Staniceni(t), (std::vector<double>{0, 30}));
        EXPECT_EQ(t.aktualni, t.hlava);  // the current end's place goes downwards
      }
    }
  }
}

// A route through the adders with levels given here and there, manholes with bottoms, pairs and
// marks attached to their objects' levels.
void NahodnaTrasa(C_Trasa& t, unsigned seed) {
  constexpr double N = NEZADANA_KOTA;
  std::mt19937 g(seed);
  std::uniform_int_distribution<int> kostka(0, 99);
  double s = 0.0;
  for (int i = 0; i < 80; ++i) {
    s += 0.5 * (1 + kostka(g) % 8);
    const double te = kostka(g) < 60 ? 250.0 + kostka(g) * 0.05 : N;
    const double kh = kostka(g) < 30 ? 245.0 + kostka(g) * 0.03 : N;
    const int co = kostka(g);
    if (co < 15) {
      C_Sach* m = t.PridejSachtu(s, te, te, kh, kh, N, "S", 180.0, 0, false);
      if (m && kostka(g) < 50) t.RozsirDataSachty(m, 0.5, 0.5, 251.0, t.posledni_pridany->data->kota_dolni - 0.3);
    } else if (co < 20) {
      t.PridejChranicku(s, s + 1.5, 400, 0.1, "CH");
    } else if (co < 24) {
      t.PridejSoubeh(s, s + 2.5, 2, "SO");
    } else if (co < 28) {
      t.PridejMaterial(s, 1, 300.0, "PVC", 0.0015f, 80.0f);
    } else if (co < 36 && t.posledni_pridany) {
      S_Trasa* k = t.posledni_pridany->data;
      if (k->typ != TYP_VKOTA) t.PridejVKotu(k->staniceni + 0.25, k->kota_horni, 11, 1, 0, 20, nullptr, k->id);
    } else {
      t.PridejTerenNiveletu(s, te, te, kh, N, kostka(g) < 10 ? 0.2 : N, false);
    }
  }
}

TEST(Trasa, DeletingTheMarkedRecordsIsRemovingThemOneByOne) {
  // Objects that carry marks stay: removed one by one, each pass in between would move their
  // marks to a level that the objects had only for a moment before they went too.
  for (unsigned seed = 1; seed <= 30; ++seed) {
    C_Trasa a, b;
    NahodnaTrasa(a, seed);
    NahodnaTrasa(b, seed);
    std::vector<int> s_kotami;
    for (DL_Trasa* u = a.hlava; u; u = u->next) {
      if (u->data->vkota) s_kotami.push_back(u->data->id);
    }
    std::mt19937 g(seed * 7919u);
    std::vector<S_Trasa*> oznacene;
    int i = 0;
    DL_Trasa* w = b.hlava;
    for (DL_Trasa* u = a.hlava; u; u = u->next, w = w->next, ++i) {
      const bool ma_koty = !u->data->vkota && std::find(s_kotami.begin(), s_kotami.end(), u->data->id) != s_kotami.end();
      if (g() % 5 == 0 && !ma_koty) {
        u->data->aktivni = 1;
        oznacene.push_back(w->data);
      }
      if (i == 40) {
        a.aktualni = u;
        b.aktualni = w;
      }
    }
    a.SmazAkt();
    for (S_Trasa* p : oznacene) {
      // a partner may have gone with its other end already
      for (DL_Trasa* u = b.hlava; u; u = u->next) {
        if (u->data == p) {
          b.VyjmiZListu(p);
          break;
        }
      }
    }
    b.InterpolujCelyList();
    ASSERT_EQ(test_edit::PrvniRozdil(a, b), "") << "seed " << seed;
    EXPECT_EQ(test_edit::Poradi(a, a.aktualni ? a.aktualni->data : nullptr),
              test_edit::Poradi(b, b.aktualni ? b.aktualni->data : nullptr))
        << "seed " << seed;
  }
}

TEST(Trasa, PartnerIsFoundFromTheEndThatDoesNotPoint) {
  C_Trasa t;
  S_Trasa* a = ZaradDvojici(t, 10.0, 20.0, TYP_CHRANICKA);
  S_Trasa* b = t.konec->data;
  b->chranicka->partner = nullptr;
  EXPECT_EQ(t.NajdiZacatekNeboKonecChranicky(b), a);
  EXPECT_EQ(t.NajdiZacatekNeboKonecChranicky(nullptr), nullptr);
  EXPECT_EQ(t.NajdiZacatekNeboKonecSoubehu(a), nullptr);
}

// Every kind of owned data hangs on a record; the sanitizer's leak check is the assertion.
void ZaradVseVlastnene(C_Trasa& t) {
  S_Trasa* m = Zarad(t, 1.0, TYP_SACHTA);
  m->sachta->popis = "S1";
  m->sachta->PridejPripojku("p1", 200.0, 150.0, 1.0, 90.0);
  m->sachta->PridejPripojku(nullptr, 200.0, 150.0, 1.0, 90.0);
  m->atributy = new SL_Atribut{nullptr, "barva", "modra"};
  m->atributy->next = new SL_Atribut{nullptr, "id", "7"};
  m->atributy_konec = m->atributy->next;
  Zarad(t, 2.0, TYP_MATERIAL)->material->popis = "PVC";
  S_Trasa* s = ZaradDvojici(t, 3.0, 4.0, TYP_SOUBEH);
  s->soubeh->popis = "vodovod";
  s->soubeh->body = std::make_unique<C_SeznamBoduSoubehu>();
  s->soubeh->body->Pridej(3.0, 200.0, 300);
  S_Trasa* l = Zarad(t, 5.0, TYP_POPIS);
  l->popis->texty = std::make_unique<S_Texty>();
  l->popis->texty->radky.push_back(S_RadekTextu{"radek", 6});
  Zarad(t, 6.0, TYP_KULTURA)->kultura->nazev = "les";
  for (int typ : {3, 4, 5, 6, 8, 11, 12, 13}) Zarad(t, 7.0, typ);
}

TEST(Trasa, DeletionFreesEverythingOwned) {
  C_Trasa t;
  ZaradVseVlastnene(t);
  // One by one from the head, then what is left all at once.
  EXPECT_TRUE(t.VyjmiZListu(t.hlava->data));
  EXPECT_TRUE(t.VyjmiZListu(t.konec->data));
  t.SmazVse();
  EXPECT_EQ(t.hlava, nullptr);
  EXPECT_EQ(t.konec, nullptr);
  EXPECT_EQ(t.aktualni, nullptr);
  ZaradVseVlastnene(t);  // and the destructor frees a full route
}

TEST(Trasa, DeletingARecordKeepsItWhenAsked) {
  C_Trasa t;
  S_Trasa kopie;
  kopie.popis = std::make_unique<S_Popis>();
  kopie.popis->texty = std::make_unique<S_Texty>();
  kopie.popis->texty->radky.push_back(S_RadekTextu{"a", 2});
  kopie.atributy = kopie.atributy_konec = new SL_Atribut{nullptr, "x", "y"};
  C_PricnyProfil profil;
  kopie.profil_vykopu = &profil;
  t.SmazPrvek(&kopie, false);
  EXPECT_EQ(kopie.popis, nullptr);
  EXPECT_EQ(kopie.atributy, nullptr);
  EXPECT_EQ(kopie.atributy_konec, nullptr);
  EXPECT_EQ(kopie.profil_vykopu, &profil);  // linked, not owned
}

TEST(Trasa, TextLinesAreFreed) {
  C_Trasa t;
  auto texty = std::make_unique<S_Texty>();
  texty->radky.push_back(S_RadekTextu{"a", 2});
  t.SmazStrTexty(texty.get());
  EXPECT_EQ(texty->Pocet(), 0);
  t.SmazStrTexty(texty, true);
  EXPECT_EQ(texty, nullptr);
  t.SmazStrTexty(texty, true);  // null does nothing
  t.SmazStrTexty(nullptr);
}

TEST(Trasa, EmptyingTheRouteForANewProject) {
  C_Trasa t;
  Zarad(t, 1.0, TYP_TEREN);
  t.posledni_chyba = "chyba";
  t.body_tahu.resize(3);
  t.pocet_bodu_tahu = 3;
  t.import_body.resize(2);
  t.pocet_import_bodu = 2;
  t.ZnicVsechnyObjekty();
  EXPECT_EQ(t.hlava, nullptr);
  EXPECT_TRUE(t.posledni_chyba.empty());
  EXPECT_TRUE(t.body_tahu.empty());
  EXPECT_EQ(t.pocet_bodu_tahu, 0);
  EXPECT_TRUE(t.import_body.empty());
  EXPECT_EQ(t.pocet_import_bodu, 0);
}

}  // namespace

namespace {

TEST(Trasa, EmptyingClearsTheUserDatumPlaneFlag) {
  C_Trasa t;
  test_trasa::Zarad(t, 1.0, TYP_TEREN);
  t.SmazVse();  // without a settings record
  CVykres v;
  v.uziv_roviny = 1;
  t.SmazVse();
  EXPECT_EQ(v.uziv_roviny, 0);
}

TEST(Trasa, SeveralRoutesInOneProcess) {
  auto a = std::make_unique<C_Trasa>();
  auto b = std::make_unique<C_Trasa>();
  EXPECT_EQ(C_Trasa::GetPointer(), b.get());
  a.reset();  // an older route going does not unpublish the newer one
  EXPECT_EQ(C_Trasa::GetPointer(), b.get());
  b.reset();
  EXPECT_EQ(C_Trasa::GetPointer(), nullptr);
}

}  // namespace

namespace {

TEST(Trasa, RemovalReinterpolatesTheLevels) {
  C_Trasa t;
  auto bod = [&](double s, double teren) {
    S_Trasa* p = test_trasa::Zarad(t, s, TYP_TEREN);
    p->teren = teren;
    p->teren_zadan = teren > MEZ_NEZADANE_KOTY ? '*' : ' ';
    return p;
  };
  bod(0.0, 100.0);
  S_Trasa* b = bod(10.0, NEZADANA_KOTA);
  S_Trasa* d = bod(15.0, 300.0);
  S_Trasa* e = bod(17.0, 300.0);
  bod(20.0, 200.0);
  EXPECT_TRUE(t.VyjmiZListu(d));
  EXPECT_DOUBLE_EQ(b->teren, 100.0 + 10.0 * 200.0 / 17.0);  // between 0 (100) and 17 (300)
  e->aktivni = 1;
  t.SmazAkt();
  EXPECT_DOUBLE_EQ(b->teren, 150.0);
}

TEST(Trasa, VersionIsReadAtConstruction) {
  C_Trasa t;
  EXPECT_FALSE(t.verze.empty());
}

}  // namespace
