// Undo and redo: complete snapshots, the history's slot arithmetic, and the edit protocol.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit_pomoc.h"
#include "model/trasa.h"
#include "model/vykres.h"

namespace {

constexpr double N = NEZADANA_KOTA;

using test_edit::Pocet;

// A route holding every kind of record, with every field away from its default.
void Vsechno(C_Trasa& t) {
  using test_edit::PridejAtribut;
  S_Trasa* p = t.PridejTerenNiveletu(0.0, 250.0, 250.5, 245.0, 245.0, 0.2, true);
  p->x = 1000.25;
  p->y = 2000.5;
  PridejAtribut(p, "bod", "1");
  t.PridejTerenNiveletu(2.01, N, N, N, N, N, false);  // all interpolated, subbase taken over
  C_Sach* s = t.PridejSachtu(10.0, 251.0, 251.0, 244.8, 244.6, N, "Š1", 90.0, 1, false);
  S_Trasa* sr = t.posledni_pridany->data;
  sr->x = 3.0;
  sr->y = 4.0;
  s->PridejPripojku("přípojka", 246.0, 150.0, 1.5, 45.0);
  s->PridejPripojku(nullptr, 246.5, 200.0, 0.0, 90.0);
  t.RozsirDataSachty(s, 0.6, 0.4, 251.2, 244.1);
  s->q_pritok = 3.5;
  s->krok_data.hladina = 245.5f;
  s->max_cas.minuta = 7;
  PridejAtribut(sr, "sachta", "x");
  sr->uziv_sr = 1;
  sr->srovnavaci_rovina = 230.0;

  g_ProfilyPotrubi.NajdiProfil("vejcovod", true);
  S_Trasa* m = t.PridejMaterial(15.0, 4, 600.0, "", 0.0015f, 75.0f);
  m->material->nazev_profilu = "vejcovod";
  m->profil_potrubi = g_ProfilyPotrubi.NajdiProfil("vejcovod", false);
  PridejAtribut(m, "m", "");
  S_Trasa* i = t.PridejInvestici(20.0, 3, 300.0, 243.0, nullptr, 500.0);
  PridejAtribut(i, "i", "1");
  t.PridejVlozku(25.0, 150.0, 2.5, 1, "odb");
  S_Trasa* ch = t.PridejChranicku(128.64, 140.0006, 500, 0.25, "chránička");
  PridejAtribut(ch, "konec", "ano");
  t.hlava->next->data->skryt_vysledek = 1;
  t.PridejChranicku(30.0, 30.0, 300, 0.1, nullptr);  // zero length
  S_Soubeh* so = t.PridejSoubeh(10.0004, 20.0006, 7, "vodovod");
  so->partner->soubeh->body->Pridej(15.0, 244.0, 250);
  so->partner->soubeh->body->Pridej(17.5, 243.5, 250);
  PridejAtribut(so->partner, "soubeh", "s");
  S_Trasa* v = t.PridejVykop(35.0, 1.0, 0.8, 1.5, true);
  v->profil_vykopu = g_ProfilyVykopu.NajdiProfil(v->vykop->nazev_profilu, false);
  PridejAtribut(v, "vykop", "v");
  t.PridejKulturu(40.0, "louka");
  t.PridejKatastr(41.0, nullptr);
  t.PridejParcelu(42.0, "");
  PridejAtribut(t.PridejPovodi(43.0, "P"), "povodi", "p");
  t.PridejVKotu(11.0, 244.6, 12, 0, 0x123456, 25, "dno", sr->id);
  PridejAtribut(t.posledni_pridany->data, "id", "2");
  S_Texty texty;
  texty.radky.push_back({"řádek 1", 40});
  texty.radky.push_back({"", 1});
  t.PridejPopis(45.0, 252.0, 44.0, 251.0, &texty, 0xABCDEF, 30, 0, 3);
  PridejAtribut(t.posledni_pridany->data, "popis", "q");
  t.PridejTerenNiveletu(200.0, 255.0, 255.0, 250.0, 250.0, N, false);
  t.id_aktivni = sr->id;
}

TEST(Undo, RoundTripGivesBackEveryField) {
  CVykres vykres;
  C_Trasa t;
  Vsechno(t);
  const std::string pred = test_edit::Otisk(t);
  const int profilu_v = g_ProfilyVykopu.Pocet();
  const int profilu_p = g_ProfilyPotrubi.Pocet();
  const int id_pred = t.posledni_id;
  vykres.uziv_roviny = 1;

  t.ZacniUpravu();
  EXPECT_EQ(t.zmeneno, 1);
  EXPECT_EQ(t.posledni_id, id_pred);  // a snapshot renumbers nothing
  t.PridejTerenNiveletu(60.0, 252.0, 252.0, N, N, N, false);
  t.id_aktivni = 99;
  const std::string po = test_edit::Otisk(t);

  t.KrokZpet();
  EXPECT_EQ(test_edit::Otisk(t), pred);
  EXPECT_EQ(t.id_aktivni, t.hlava->next->next->data->id);
  EXPECT_EQ(vykres.uziv_roviny, 1);  // a rebuild is not a new project
  EXPECT_EQ(t.bez_novych_id, 1);
  t.KrokVpred();
  EXPECT_EQ(test_edit::Otisk(t), po);
  EXPECT_EQ(t.id_aktivni, 99);
  t.KrokZpet();
  t.KrokVpred();
  EXPECT_EQ(test_edit::Otisk(t), po);
  EXPECT_EQ(g_ProfilyVykopu.Pocet(), profilu_v);  // no "pg_N" from a rebuild
  EXPECT_EQ(g_ProfilyPotrubi.Pocet(), profilu_p);
  g_ProfilyVykopu.SmazVse();
  g_ProfilyPotrubi.SmazVse();
}

TEST(Undo, LinkedProfileThatIsGoneIsFoundByName) {
  C_Trasa t;
  t.PridejTerenNiveletu(0.0, 250.0, 250.0, N, N, N, false);
  g_ProfilyPotrubi.NajdiProfil("p1", true);
  S_Trasa* m = t.PridejMaterial(5.0, 4, 300.0, nullptr, 0.0f, 0.0f);
  m->material->nazev_profilu = "p1";
  m->profil_potrubi = g_ProfilyPotrubi.NajdiProfil("p1", false);
  t.ZacniUpravu();
  t.PridejTerenNiveletu(10.0, 250.0, 250.0, N, N, N, false);
  g_ProfilyPotrubi.SmazVse();  // the profile list was emptied (a new project's profiles)
  C_PricnyProfil* novy = g_ProfilyPotrubi.NajdiProfil("p1", true);
  t.KrokZpet();
  EXPECT_EQ(t.konec->data->profil_potrubi, novy);
  g_ProfilyPotrubi.SmazVse();
  t.KrokVpred();
  EXPECT_EQ(t.konec->prev->data->profil_potrubi, nullptr);
}

// Edits that each add a point, so a state is told by the number of records.
void Uprava(C_Trasa& t, double s) {
  t.ZacniUpravu();
  t.PridejTerenNiveletu(s, 250.0, 250.0, N, N, N, false);
}

TEST(Undo, TenSlotsAndEleventhEdit) {
  C_Trasa t;
  t.PridejTerenNiveletu(0.0, 250.0, 250.0, N, N, N, false);
  for (int i = 1; i <= 11; ++i) Uprava(t, i);
  EXPECT_EQ(Pocet(t), 12);
  EXPECT_EQ(t.undo_posledni, 9);
  // The first undo stores the present state and pushes out another old one; nine steps reach
  // the state before the third edit, and further steps stay there.
  for (int i = 0; i < 9; ++i) t.KrokZpet();
  EXPECT_EQ(Pocet(t), 3);
  EXPECT_EQ(t.undo_pozice, 0);
  t.KrokZpet();
  EXPECT_EQ(Pocet(t), 3);
  for (int i = 0; i < 9; ++i) t.KrokVpred();
  EXPECT_EQ(Pocet(t), 12);
}

TEST(Undo, EditAfterUndoDropsTheRedoStates) {
  C_Trasa t;
  t.PridejTerenNiveletu(0.0, 250.0, 250.0, N, N, N, false);
  Uprava(t, 1.0);
  t.KrokZpet();
  EXPECT_EQ(Pocet(t), 1);
  Uprava(t, 2.0);
  t.KrokVpred();  // nothing ahead any more
  EXPECT_EQ(Pocet(t), 2);
  EXPECT_DOUBLE_EQ(t.konec->data->staniceni, 2.0);
  t.KrokZpet();
  EXPECT_EQ(Pocet(t), 1);
}

TEST(Undo, EditAfterAPartialRedo) {
  C_Trasa t;
  t.PridejTerenNiveletu(0.0, 250.0, 250.0, N, N, N, false);
  Uprava(t, 1.0);  // A
  Uprava(t, 2.0);  // B
  Uprava(t, 3.0);  // C
  t.KrokZpet();
  t.KrokZpet();
  t.KrokVpred();  // shows the state after A and B
  ASSERT_EQ(Pocet(t), 3);
  Uprava(t, 9.0);  // D, replacing C
  const std::string s_d = test_edit::Otisk(t);
  t.KrokZpet();
  EXPECT_EQ(Pocet(t), 3);  // before D
  EXPECT_DOUBLE_EQ(t.konec->data->staniceni, 2.0);
  t.KrokVpred();
  EXPECT_EQ(test_edit::Otisk(t), s_d);  // D, never C
  t.KrokVpred();
  EXPECT_EQ(test_edit::Otisk(t), s_d);
}

TEST(Undo, NothingStoredOrNothingAhead) {
  C_Trasa t;
  t.PridejTerenNiveletu(0.0, 250.0, 250.0, N, N, N, false);
  t.PridejTerenNiveletu(5.0, 250.0, 250.0, N, N, N, false);
  const std::string pred = test_edit::Otisk(t);
  t.KrokZpet();
  EXPECT_EQ(test_edit::Otisk(t), pred);
  t.KrokVpred();
  EXPECT_EQ(test_edit::Otisk(t), pred);
  EXPECT_EQ(t.undo_posledni, -1);
  // Redo at the top keeps the last edit.
  Uprava(t, 7.0);
  const std::string po = test_edit::Otisk(t);
  t.KrokVpred();
  EXPECT_EQ(test_edit::Otisk(t), po);
  t.ZrusHistoriUndoRedo();
  EXPECT_EQ(t.undo_posledni, -1);
  EXPECT_EQ(t.undo_pozice, 0);
  t.KrokZpet();
  EXPECT_EQ(test_edit::Otisk(t), po);
}

TEST(Undo, SwitchedOffStoresNothing) {
  C_Trasa t;
  t.PridejTerenNiveletu(0.0, 250.0, 250.0, N, N, N, false);
  Uprava(t, 1.0);
  t.PouzitKrokyZpet(false);
  Uprava(t, 2.0);
  EXPECT_EQ(t.undo_posledni, 0);
  t.KrokZpet();  // moves back among what is stored only
  EXPECT_EQ(Pocet(t), 1);
  t.PouzitKrokyZpet(true);
}

TEST(Undo, TakenOverSubbaseKeepsItsFlag) {
  C_Trasa t;
  t.PridejTerenNiveletu(0.0, 250.0, 250.0, N, N, N, false);
  S_Trasa* mezi = t.PridejTerenNiveletu(10.0, 250.0, 250.0, N, N, N, false);
  t.PridejTerenNiveletu(20.0, 250.0, 250.0, N, N, 0.3, false);
  EXPECT_DOUBLE_EQ(mezi->podsyp, 0.3);
  Uprava(t, 30.0);
  t.KrokZpet();
  mezi = t.hlava->next->data;
  EXPECT_EQ(mezi->podsyp_zadan, ' ');
  t.konec->data->podsyp = 0.5;  // the given subbase above changes
  t.InterpolujCelyList();
  EXPECT_DOUBLE_EQ(mezi->podsyp, 0.5);
}

TEST(Undo, CopyingAttributes) {
  SL_Atribut c;
  c.nazev = "c";
  c.hodnota = "3";
  SL_Atribut b{&c, "b", "2"};
  SL_Atribut* hlava = nullptr;
  SL_Atribut* konec = nullptr;
  EXPECT_EQ(C_Trasa::KopirujAtributy(&b, &hlava, &konec, false), 0);
  EXPECT_EQ(C_Trasa::KopirujAtributy(&c, &hlava, &konec, false), 0);
  std::string s;
  for (SL_Atribut* a = hlava; a; a = a->next) s += a->nazev + a->hodnota;
  EXPECT_EQ(s, "b2c3c3");
  EXPECT_EQ(C_Trasa::KopirujAtributy(&c, &hlava, &konec, true), 0);
  EXPECT_EQ(hlava, konec);
  EXPECT_EQ(hlava->nazev, "c");
  SmazAtributy(hlava, konec);
  b.next = nullptr;  // b and c live on the stack
}

}  // namespace
