// The adders: level flags, depth conversion, manholes, pairs, strips, marks and labels.

#include <gtest/gtest.h>

#include <string>

#include "edit_pomoc.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/encoding.h"

namespace {

// Passed for a value left open; where nothing else supplies it, its flag becomes ' ' instead of
// '*'.
constexpr double N = NEZADANA_KOTA;

using test_edit::Pocet;

// A point with everything left open gets its values from its neighbours, and adding it must not
// recompute the rest of the list. Halfway between the two points the adjusted terrain is (251 +
// 253) / 2 = 252 and the pipe (245 + 247) / 2 = 246.
TEST(Pridej, PointWithoutLevelsIsInterpolatedOnly) {
  C_Trasa t;
  t.PridejTerenNiveletu(0.0, 250.0, 251.0, 245.0, 245.0, 0.2, false);
  S_Trasa* h = t.PridejTerenNiveletu(100.0, 252.0, 253.0, 247.0, 247.0, 0.4, false);
  h->teren = 300.0;  // left off by hand: only a whole-list pass would put it back
  h->teren_zadan = ' ';
  S_Trasa* x = t.PridejTerenNiveletu(50.0, N, N, N, N, N, false);
  EXPECT_EQ(x->teren_zadan, ' ');
  EXPECT_EQ(x->upr_teren_zadan, ' ');
  EXPECT_EQ(x->niveleta_zadana, ' ');
  EXPECT_EQ(x->podsyp_zadan, ' ');
  EXPECT_DOUBLE_EQ(x->upr_teren, 252.0);
  EXPECT_DOUBLE_EQ(x->kota_horni, 246.0);
  EXPECT_DOUBLE_EQ(x->kota_dolni, 246.0);
  // The subbase is not averaged, which would give 0.3; it is taken whole from the next point that
  // has one given.
  EXPECT_DOUBLE_EQ(x->podsyp, 0.4);
  EXPECT_DOUBLE_EQ(h->teren, 300.0);  // no whole-list pass ran
  EXPECT_EQ(x->x, BEZ_SOURADNIC);
  EXPECT_EQ(t.aktualni->data, x);
  EXPECT_EQ(t.posledni_pridany->data, x);
}

// A negative level is a depth, and hloubka_vztazna picks the terrain it is measured from. With
// terrain 250 and adjusted terrain 249, the settings 0 and 3 give 249 - 2 = 247, while 1 and 2
// give 250 - 2 = 248.
TEST(Pridej, DepthIsConvertedAgainstTheReferenceTerrain) {
  struct Pripad {
    int vztazna;
    double ocekavano;
  } pripady[] = {{0, 247.0}, {1, 248.0}, {2, 248.0}, {3, 247.0}};
  for (const Pripad& p : pripady) {
    // A fresh drawing for each case, so that no setting carries over; the route finds it without
    // being given it.
    CVykres v;
    v.hloubka_vztazna = p.vztazna;
    C_Trasa t;
    S_Trasa* x = t.PridejTerenNiveletu(10.0, 250.0, 249.0, -2.0, N, N, false);
    EXPECT_DOUBLE_EQ(x->kota_horni, p.ocekavano) << p.vztazna;
    EXPECT_DOUBLE_EQ(x->kota_dolni, p.ocekavano) << p.vztazna;
    EXPECT_EQ(x->niveleta_zadana, '*');
    // A depth for the downstream side only gives both levels.
    S_Trasa* y = t.PridejTerenNiveletu(20.0, 250.0, 249.0, N, -3.0, N, false);
    // A depth of 3 lies one metre below the depth of 2 used above, hence the expected level less
    // 1.
    EXPECT_DOUBLE_EQ(y->kota_dolni, p.ocekavano - 1.0) << p.vztazna;
    EXPECT_DOUBLE_EQ(y->kota_horni, p.ocekavano - 1.0) << p.vztazna;
  }
}

TEST(Pridej, DownstreamLevelAloneGivesBoth) {
  C_Trasa t;
  S_Trasa* x = t.PridejTerenNiveletu(10.0, 250.0, 250.0, N, 240.0, N, false);
  EXPECT_DOUBLE_EQ(x->kota_horni, 240.0);
  EXPECT_DOUBLE_EQ(x->kota_dolni, 240.0);
  // One given side is enough for the pipe level to count as given, even though the upstream side
  // was left open.
  EXPECT_EQ(x->niveleta_zadana, '*');
}

// An open subbase comes from the next given one further on; only where none follows is it taken
// from before. Given values are never overwritten, so the head keeps its 0.1.
TEST(Pridej, SubbaseSpreadsDownToTheNextGivenOne) {
  C_Trasa t;
  t.PridejTerenNiveletu(0.0, 250.0, 250.0, N, N, 0.1, false);
  S_Trasa* a = t.PridejTerenNiveletu(10.0, 250.0, 250.0, N, N, N, false);
  S_Trasa* b = t.PridejTerenNiveletu(20.0, 250.0, 250.0, N, N, N, false);
  S_Trasa* nad = t.PridejTerenNiveletu(60.0, 250.0, 250.0, N, N, N, false);
  // Added last on purpose: the points at 10, 20 and 60 are already in the list, so the adder has
  // to update its neighbours on both sides.
  t.PridejTerenNiveletu(50.0, 250.0, 250.0, N, N, 0.3, false);
  EXPECT_DOUBLE_EQ(a->podsyp, 0.3);
  EXPECT_DOUBLE_EQ(b->podsyp, 0.3);
  EXPECT_DOUBLE_EQ(t.hlava->data->podsyp, 0.1);
  EXPECT_DOUBLE_EQ(nad->podsyp, 0.3);  // the tail takes it from below
}

// A manhole takes the place of plain points at its stationing, within a small tolerance, and
// leaves other kinds of record alone. A second call at the same stationing changes the manhole
// that is there instead of adding another.
TEST(Pridej, ManholeReplacesPlainPointsAndUpdatesItself) {
  C_Trasa t;
  t.PridejTerenNiveletu(0.0, 250.0, 250.0, 245.0, 245.0, N, false);
  t.PridejTerenNiveletu(50.0, 251.0, 251.0, N, N, N, false);
  t.PridejTerenNiveletu(50.005, 251.0, 251.0, N, N, N, false);
  t.PridejMaterial(50.0, 1, 300.0, "PVC", 0.0015f, 80.0f);
  t.PridejTerenNiveletu(100.0, 252.0, 252.0, 246.0, 246.0, N, false);
  // No pipe level is given, so it is interpolated halfway between 245 and 246, and the bottom
  // starts at that level, 245.5.
  C_Sach* s = t.PridejSachtu(50.0, 251.0, 251.0, N, N, N, nullptr, -1000.0, 1, false);
  ASSERT_TRUE(s);
  // Five records, plus the manhole, less the points at 50 and 50.005.
  EXPECT_EQ(Pocet(t), 4);  // both points went, the material stays
  // For a new manhole there is no earlier angle to keep, so -1000 gives 180.
  EXPECT_DOUBLE_EQ(s->uhel, 180.0);
  EXPECT_FALSE(s->popis.has_value());
  EXPECT_EQ(s->atyp, 1);
  EXPECT_DOUBLE_EQ(s->dolni_kota, 245.5);

  // The same stationing again updates the manhole in place.
  C_Sach* u = t.PridejSachtu(50.0, 253.0, N, 244.0, N, N, "S7", -1000.0, 0, true);
  // The same object, not an equal one: pointers to a manhole stay valid across an update.
  EXPECT_EQ(u, s);
  EXPECT_EQ(Pocet(t), 4);
  S_Trasa* r = t.posledni_pridany->data;
  EXPECT_EQ(r->sachta.get(), s);
  EXPECT_DOUBLE_EQ(r->teren, 253.0);
  // The update passes no adjusted terrain, so the level given at creation loses its flag.
  EXPECT_EQ(r->upr_teren_zadan, ' ');
  EXPECT_DOUBLE_EQ(r->kota_horni, 244.0);
  EXPECT_DOUBLE_EQ(r->kota_dolni, 244.0);
  EXPECT_DOUBLE_EQ(s->uhel, 180.0);  // -1000 keeps the angle
  EXPECT_EQ(s->popis, std::optional<std::string>("S7"));
  // The update passed 0 here, but the value from creation stays.
  EXPECT_EQ(s->atyp, 1);
  EXPECT_EQ(r->skryt_vysledek, 0);
  t.PridejSachtu(50.0, 253.0, N, N, N, N, nullptr, -2.5, 0, false);
  EXPECT_DOUBLE_EQ(s->uhel, 180.0);  // only angles above -2 are taken
  t.PridejSachtu(50.0, 253.0, N, N, N, N, nullptr, 90.0, 0, false);
  EXPECT_DOUBLE_EQ(s->uhel, 90.0);
  // A null name clears the name "S7"; unlike the angle, the name has no value that means keep.
  EXPECT_FALSE(s->popis.has_value());
}

// After the mark is moved in place, stationings in the list no longer only rise. Both points near
// 50 must still be found and replaced, so the search cannot rely on the order and give up at the
// mark's 5.0.
TEST(Pridej, ManholeFindsItsPointPastAMarkMovedInPlace) {
  C_Trasa t;
  t.PridejTerenNiveletu(0.0, 250.0, 250.0, N, N, N, false);
  t.PridejTerenNiveletu(50.0, 250.0, 250.0, N, N, N, false);
  t.PridejVKotu(50.002, 245.0, 11, 1, 0, 20, nullptr, -1);
  t.posledni_pridany->data->staniceni = 5.0;  // the mark dialog moves it, the list stays
  t.PridejTerenNiveletu(50.004, 250.0, 250.0, N, N, N, false);
  t.PridejSachtu(50.0, 250.0, 250.0, N, N, N, "S", 180.0, 0, false);
  int bodu = 0;
  for (DL_Trasa* u = t.hlava; u; u = u->next) bodu += u->data->typ == TYP_TEREN;
  EXPECT_EQ(bodu, 1);
  // Left are the point at 0, the mark and the manhole.
  EXPECT_EQ(Pocet(t), 3);
}

// Both terrains are equal here, so the choice of reference terrain does not matter: 250 - 2 = 248
// and 250 - 2.5 = 247.5.
TEST(Pridej, ManholeDepthsBecomeLevels) {
  CVykres v;
  C_Trasa t;
  // A new manhole: its bottom given as a depth is the converted level, not -2.5.
  C_Sach* s = t.PridejSachtu(10.0, 250.0, 250.0, -2.0, -2.5, N, "A", 180.0, 0, false);
  S_Trasa* r = t.posledni_pridany->data;
  EXPECT_DOUBLE_EQ(r->kota_horni, 248.0);
  EXPECT_DOUBLE_EQ(r->kota_dolni, 247.5);
  EXPECT_DOUBLE_EQ(s->dolni_kota, 247.5);
  // The update of that manhole converts depths the same way.
  t.PridejSachtu(10.0, 251.0, 251.0, -3.0, N, N, "A", 180.0, 0, false);
  EXPECT_DOUBLE_EQ(r->kota_horni, 248.0);
  // The downstream side was left open in the update, so it follows the upstream one, 251 - 3 =
  // 248, instead of keeping 247.5.
  EXPECT_DOUBLE_EQ(r->kota_dolni, 248.0);
}

TEST(Pridej, ManholeUpdateMeasuresADepthFromTheTerrainItLeavesOpen) {
  CVykres v;
  C_Trasa t;
  t.PridejTerenNiveletu(0.0, 250.0, 250.0, N, N, N, false);
  t.PridejSachtu(10.0, 240.0, 240.0, N, N, N, "A", 180.0, 0, false);
  t.PridejTerenNiveletu(20.0, 252.0, 252.0, N, N, N, false);
  // The update gives no terrain, so the manhole's terrain lies between its neighbours again
  // (251.0), and the depth is measured from there.
  t.PridejSachtu(10.0, N, N, -2.0, N, N, "A", 180.0, 0, false);
  const S_Trasa* r = t.posledni_pridany->data;
  EXPECT_DOUBLE_EQ(r->teren, 251.0);
  // 251 - 2 = 249. Measured from the manhole's earlier terrain, 240, it would be 238, so the
  // terrain has to be interpolated before the depth is converted.
  EXPECT_DOUBLE_EQ(r->kota_horni, 249.0);
}

TEST(Pridej, ManholeBottomAndMargins) {
  C_Trasa t;
  C_Sach* s = t.PridejSachtu(10.0, 250.0, 250.0, 245.0, 245.0, -0.2, "A", 45.0, 0, false);
  EXPECT_DOUBLE_EQ(t.posledni_pridany->data->podsyp, 0.0);  // a negative subbase becomes 0
  t.RozsirDataSachty(s, 0.6, 0.7, 250.1, 244.0);
  EXPECT_DOUBLE_EQ(s->dolni_okraj, 0.6);
  EXPECT_DOUBLE_EQ(s->horni_okraj, 0.7);
  EXPECT_DOUBLE_EQ(s->kota_poklopu, 250.1);
  EXPECT_DOUBLE_EQ(s->dolni_kota, 244.0);
  t.RozsirDataSachty(s, 0.6, 0.7, 250.1, -999.5);
  // A value this close to -1000 is stored as exactly -1000.0, so later code can compare with that
  // one number.
  EXPECT_DOUBLE_EQ(s->dolni_kota, -1000.0);
  // A null manhole has to be accepted; the test passes here by simply returning.
  t.RozsirDataSachty(nullptr, 1, 1, 1, 1);
}

// The XY adders take x and y ahead of the stationing. Otherwise they follow the plain adders,
// including the update of a manhole already at that stationing.
TEST(Pridej, CoordinateVariants) {
  C_Trasa t;
  t.PridejTerenNiveletuXY(100.5, 200.5, 10.0, 250.0, 250.0, N, N, N, true, "x");
  EXPECT_DOUBLE_EQ(t.posledni_pridany->data->x, 100.5);
  EXPECT_EQ(t.posledni_pridany->data->skryt_vysledek, 0);
  C_Sach* s = t.PridejSachtuXY(1.0, 2.0, 20.0, 250.0, 250.0, N, N, N, "S", 180.0, 0);
  ASSERT_TRUE(s);
  EXPECT_DOUBLE_EQ(t.posledni_pridany->data->y, 2.0);
  // The update of an existing manhole gets the coordinates too.
  t.PridejSachtuXY(3.0, 4.0, 20.0, 250.0, 250.0, N, N, N, "S", 180.0, 0);
  EXPECT_DOUBLE_EQ(t.posledni_pridany->data->x, 3.0);
  EXPECT_EQ(t.posledni_pridany->data->sachta.get(), s);
}

TEST(Pridej, CrossingBottom) {
  // The bottom is read by its range: 0.0 means at the terrain, a small negative number is a depth
  // (250 - 1.5 = 248.5), -1000 is kept as it is, and a positive number is a level, even one as
  // small as 0.01.
  struct Pripad {
    double dno, ocekavano;
  } pripady[] = {{0.0, 250.0}, {0.01, 0.01}, {-1.5, 248.5}, {-1000.0, -1000.0}, {243.2, 243.2}};
  for (const Pripad& p : pripady) {
    C_Trasa t;
    // Points on both sides give the crossing at 50 a terrain of 250 to measure from.
    t.PridejTerenNiveletu(0.0, 250.0, 250.0, N, N, N, false);
    t.PridejTerenNiveletu(100.0, 250.0, 250.0, N, N, N, false);
    S_Trasa* r = t.PridejInvestici(50.0, 2, 300.0, p.dno, "plyn", 0.0);
    EXPECT_DOUBLE_EQ(r->investice->dno, p.ocekavano) << p.dno;
    EXPECT_EQ(r->typ, TYP_INVESTICE);
    EXPECT_EQ(r->investice->popis, std::optional<std::string>("plyn"));
  }
}

// A sleeve is two records pointing to each other, and the adder returns the end one. The name is
// held only by the start, so code that has the end must go through partner to read it.
TEST(Pridej, SleeveEndsAreLinked) {
  C_Trasa t;
  S_Trasa* konec = t.PridejChranicku(10.0, 20.0, 500, 0.2, "ch");
  ASSERT_TRUE(konec);
  S_Trasa* zacatek = t.hlava->data;
  EXPECT_DOUBLE_EQ(konec->staniceni, 20.0);
  EXPECT_EQ(zacatek->chranicka->zacatek, 1);
  EXPECT_EQ(konec->chranicka->zacatek, 0);
  EXPECT_EQ(zacatek->chranicka->partner, konec);
  EXPECT_EQ(konec->chranicka->partner, zacatek);
  // one ID for the pair, the end's, as a parallel run and a pair read from a file carry it
  EXPECT_EQ(zacatek->id, konec->id);
  EXPECT_EQ(konec->id, t.posledni_id);
  EXPECT_EQ(zacatek->chranicka->popis, std::optional<std::string>("ch"));
  EXPECT_FALSE(konec->chranicka->popis.has_value());
  EXPECT_EQ(konec->chranicka->dn, 500);
  // An end at or below stationing 0 is an end too: a pair always has both.
  C_Trasa u;
  S_Trasa* druhy = u.PridejChranicku(10.0, 0.0, 500, 0.2, "ch");
  EXPECT_EQ(Pocet(u), 2);
  EXPECT_DOUBLE_EQ(druhy->staniceni, 0.0);
  EXPECT_EQ(druhy->chranicka->partner, u.konec->data);
  // The end at 0 sorts before the start at 10, so the start is the tail of the list. Which record
  // is which must be read from zacatek, not from the order.
  EXPECT_EQ(u.konec->data->chranicka->zacatek, 1);
}

// A parallel run is a linked pair too, but here the adder returns the end's data, not its record.
// Only the start owns the list of points, which begins with one point at each end of the run.
TEST(Pridej, ParallelRunCarriesTheEndsIdAndItsPoints) {
  C_Trasa t;
  SL_Atribut vzor;
  vzor.nazev = "barva";
  vzor.hodnota = "modra";
  // While this is set, new records get the template's attributes. It points to a local variable,
  // so it is cleared again straight after the call.
  t.sablona_atributu = &vzor;
  S_Soubeh* k = t.PridejSoubeh(10.0, 20.0, 5, "vodovod");
  t.sablona_atributu = nullptr;
  S_Trasa* z = t.hlava->data;
  S_Trasa* e = t.konec->data;
  ASSERT_EQ(k, e->soubeh.get());
  // The level was passed as 5 and is stored with its sign turned, in both records.
  EXPECT_EQ(z->soubeh->uroven, -5);
  EXPECT_EQ(e->soubeh->uroven, -5);
  EXPECT_EQ(z->id, e->id);
  EXPECT_EQ(z->soubeh->zacatek, 1);
  EXPECT_EQ(e->soubeh->partner, z);
  ASSERT_TRUE(z->soubeh->body);
  ASSERT_EQ(z->soubeh->body->Pocet(), 2);
  EXPECT_DOUBLE_EQ(z->soubeh->body->VratBod(0)->staniceni, 10.0);
  EXPECT_DOUBLE_EQ(z->soubeh->body->VratBod(1)->staniceni, 20.0);
  // The point has no level yet, which -1000 marks; the 300 below is likewise filled in by the
  // adder, as the caller gave no DN.
  EXPECT_DOUBLE_EQ(z->soubeh->body->VratBod(1)->kota, -1000.0);
  EXPECT_EQ(z->soubeh->body->VratBod(1)->dn, 300);
  EXPECT_FALSE(e->soubeh->body);
  ASSERT_TRUE(z->atributy && e->atributy);
  EXPECT_EQ(e->atributy->hodnota, "modra");
  // An empty name is a name: the list exists; null has none.
  C_Trasa u;
  u.PridejSoubeh(1.0, 2.0, 0, "");
  EXPECT_TRUE(u.hlava->data->soubeh->body);
  EXPECT_EQ(u.hlava->data->soubeh->popis, std::optional<std::string>(""));
  C_Trasa w;
  w.PridejSoubeh(1.0, 2.0, 0, nullptr);
  EXPECT_FALSE(w.hlava->data->soubeh->body);
  EXPECT_FALSE(w.hlava->data->soubeh->popis.has_value());
}

// Four kinds of strip share the same pattern, and a null name stays distinct from an empty one.
// Moving a strip must leave exactly one record of it in the list.
TEST(Pridej, StripsAndTheirMove) {
  C_Trasa t;
  S_Trasa* k = t.PridejKulturu(10.0, "louka");
  t.PridejKatastr(12.0, nullptr);
  t.PridejParcelu(14.0, "");
  t.PridejPovodi(16.0, "P1");
  EXPECT_EQ(k->kultura->nazev, std::optional<std::string>("louka"));
  EXPECT_FALSE(t.hlava->next->data->katastr->nazev.has_value());
  EXPECT_EQ(t.hlava->next->next->data->parcela->nazev, std::optional<std::string>(""));
  // Work goes on with the returned record; `k` is not used after the move.
  S_Trasa* n = t.ZmenKulturuKatastr(k, 30.0, "pole");
  ASSERT_TRUE(n);
  int kultur = 0;
  for (DL_Trasa* u = t.hlava; u; u = u->next) kultur += u->data->typ == TYP_KULTURA;
  EXPECT_EQ(kultur, 1);
  EXPECT_DOUBLE_EQ(n->staniceni, 30.0);
  EXPECT_EQ(n->kultura->nazev, std::optional<std::string>("pole"));
  EXPECT_EQ(t.aktualni->data, n);
  EXPECT_EQ(t.ZmenKulturuKatastr(nullptr, 1.0, "x"), nullptr);
  S_Trasa* bod = t.PridejTerenNiveletu(40.0, 250.0, N, N, N, N, false);
  EXPECT_EQ(t.ZmenKulturuKatastr(bod, 41.0, "x"), nullptr);  // not a strip record
  // The four strips and the point at 40: neither refused call added a record.
  EXPECT_EQ(Pocet(t), 5);
}

// A mark carries the ID of the object it belongs to, taken as passed, even 0 or -1. It therefore
// draws no number from the route's own counter.
TEST(Pridej, ElevationMarks) {
  C_Trasa t;
  t.PridejTerenNiveletu(0.0, 250.0, 250.0, N, N, N, false);
  const int id_pred = t.posledni_id;
  EXPECT_EQ(t.PridejVKotu(10.0, 245.0, 21, 1, 0x00FF00, 25, "k1", 0), 0);
  S_Trasa* k = t.posledni_pridany->data;
  EXPECT_EQ(k->typ, TYP_VKOTA);
  EXPECT_EQ(k->id, 0);
  EXPECT_EQ(t.posledni_id, id_pred);  // a mark uses up no ID
  EXPECT_EQ(k->vkota->orientace, 21);
  EXPECT_EQ(k->vkota->barva, 0x00FF00u);
  EXPECT_EQ(k->vkota->text, "k1");
  // Both stationing and level are within 0.005 of the first mark, so this is a duplicate and the
  // result is 1. The next call is 0.02 away in level, which is enough for a mark of its own.
  EXPECT_EQ(t.PridejVKotu(10.005, 245.005, 11, 1, 0, 20, nullptr, -1), 1);
  EXPECT_EQ(t.PridejVKotu(10.005, 245.02, 11, 1, 0, 20, nullptr, -1), 0);
  // The flag is given back as the caller had it.
  t.bez_novych_id = 1;
  t.PridejVKotu(30.0, 240.0, 11, 1, 0, 20, nullptr, -1);
  EXPECT_EQ(t.bez_novych_id, 1);
  t.bez_novych_id = 0;
  // At most 64 characters, never half a character.
  std::string dlouhy;
  // Each of these letters takes two bytes in UTF-8, so 70 of them are 140 bytes. The limit counts
  // characters: 64 remain, in 128 bytes.
  for (int i = 0; i < 70; ++i) dlouhy += "č";
  t.PridejVKotu(40.0, 240.0, 11, 1, 0, 20, dlouhy.c_str(), -1);
  const std::string& text = t.posledni_pridany->data->vkota->text;
  EXPECT_EQ(plt::Utf8Length(text), 64u);
  EXPECT_TRUE(plt::IsValidUtf8(text));
}

// Labels take over each line in full, including an empty one, whatever room the caller's delka
// states.
TEST(Pridej, LabelKeepsWholeLines) {
  C_Trasa t;
  S_Texty texty;
  texty.radky.push_back({"první řádek, delší než místo", 4});  // room too small for the text
  texty.radky.push_back({"", 0});
  EXPECT_EQ(t.PridejPopis(10.0, 250.0, 11.0, 249.0, &texty, 0xFF, 30, 1, 2), 0);
  S_Trasa* r = t.posledni_pridany->data;
  ASSERT_EQ(r->typ, TYP_POPIS);
  ASSERT_TRUE(r->popis->texty);
  ASSERT_EQ(r->popis->texty->Pocet(), 2);
  EXPECT_EQ(r->popis->texty->radky[0].text, "první řádek, delší než místo");
  // The stored room is counted in bytes, with one more for a terminator, so the accented letters
  // count double here. The 4 that was passed must have been raised.
  EXPECT_GE(r->popis->texty->radky[0].delka,
            static_cast<int32_t>(r->popis->texty->radky[0].text.size() + 1));
  EXPECT_EQ(r->popis->orientace, 2);
  EXPECT_DOUBLE_EQ(r->popis->podtrzeni_kota, 249.0);
  EXPECT_EQ(t.PridejPopis(12.0, 250.0, 0, 0, nullptr, 0, 20, 0, 0), 0);
  // Without texts the label still gets a list, an empty one, so it can be read without a null
  // check.
  EXPECT_EQ(t.posledni_pridany->data->popis->texty->Pocet(), 0);
}

TEST(Pridej, MaterialsBranchPiecesTrenchesAndIds) {
  C_Trasa t;
  S_Trasa* m = t.PridejMaterial(10.0, 2, 400.0, "Beton", 0.002f, 70.0f);
  EXPECT_EQ(m->material->tvar, 2);
  EXPECT_TRUE(m->material->nazev_profilu.empty());
  // A null name clears "Beton". That is why the next call, which would set 600, changes nothing
  // and the DN stays 500.
  t.ZmenMaterial(10.0, 500.0, nullptr, 0.003f);
  EXPECT_DOUBLE_EQ(m->material->dn, 500.0);
  EXPECT_FALSE(m->material->popis.has_value());
  t.ZmenMaterial(10.0, 600.0, "x", 0.003f);  // a material without a name is not changed
  EXPECT_DOUBLE_EQ(m->material->dn, 500.0);

  S_Trasa* v = t.PridejVlozku(20.0, 150.0, -1.0, 1, "odb");
  EXPECT_EQ(v->vlozka->leva, 1);
  EXPECT_DOUBLE_EQ(v->vlozka->prutok, -1.0);

  // The profiles are global and may hold some already, so the test counts from here. The old count
  // is also the index of the next profile added.
  const int profilu = g_ProfilyVykopu.Pocet();
  S_Trasa* a = t.PridejVykop(30.0, 1.0, 0.8, 1.5, true);
  EXPECT_EQ(g_ProfilyVykopu.Pocet(), profilu + 1);
  EXPECT_EQ(a->vykop->nazev_profilu, g_ProfilyVykopu.Vrat(profilu)->nazev);
  S_Trasa* b = t.PridejVykop(40.0, 1.0, 0.8, 1.5, true);  // the same shape: no new profile
  // The shape is already stored, so no profile is added; the record's profile name stays empty
  // rather than naming the existing one.
  EXPECT_TRUE(b->vykop->nazev_profilu.empty());
  S_Trasa* c = t.PridejVykop(50.0, 2.0, 0.8, 1.5, false);
  // With the last argument false even a new shape makes no profile.
  EXPECT_TRUE(c->vykop->nazev_profilu.empty());
  EXPECT_EQ(g_ProfilyVykopu.Pocet(), profilu + 1);

  // The ID goes to the last added record whatever its type, here a trench; 0 means done, and the
  // empty route below gives 1.
  EXPECT_EQ(t.ZmenID_v_PoslPridSachte(77), 0);
  EXPECT_EQ(c->id, 77);
  C_Trasa prazdna;
  EXPECT_EQ(prazdna.ZmenID_v_PoslPridSachte(1), 1);
  // Empties the global list, so that the profile made here does not reach later tests.
  g_ProfilyVykopu.SmazVse();
}

}  // namespace
