// The route table through fake controls: its lines byte for byte, the symbols, the type filter,
// choosing and double-clicking rows, following the drawing, a route changed under it, and the
// first-object entry of each of the twelve types.

#include <bit>
#include <cmath>

#include "DorvexLang/dorvexlang.h"
#include "dialogs/obrazky.h"
#include "model/sach.h"
#include "platform/numbers.h"
#include "prostredi.h"

namespace {

using testdialogy::DialogTest;

// Base of both groups of tests. Its helpers read what the list shows and work out from the route
// itself where a record should stand, so an expected row isn't taken from the table under test.
class Tabulka_ : public DialogTest {
 protected:
  // One record of every listed kind, the levels of the point and the first manhole given.
  void Vse() {
    // Every type the table can list gets at least one record here. That matters to the tests that
    // press a type's own button: with an object of the type on the route the button only lists,
    // without one it starts the entry of a first object.
    trasa->PridejTerenNiveletu(0.0, 250.0, 250.0, 248.0, 248.0, 0.1, false);
    trasa->PridejSachtu(10.0, 250.5, 250.5, 247.9, 247.8, 0.1, "Š1", 180.0, 0, false);
    // Has to stay right after the first manhole is added: the connection goes to whatever
    // trasa->aktualni points at. It is what gives Š1 the symbol SYM_SACHTA_PRIPOJKY while the
    // second manhole keeps SYM_SACHTA.
    trasa->aktualni->data->sachta->PridejPripojku("p", 249.0, 150.0, 0.5, 90.0);
    trasa->PridejSachtu(80.0, 251.0, 251.0, 249.0, 249.0, 0.2, "", 180.0, 0, false);
    trasa->PridejMaterial(20.0, TVAR_KRUHOVY, 300.0, "PVC", 0.0004f, 90.0f);
    trasa->PridejMaterial(21.0, TVAR_VEJCITY, 900.0, "vejcovka", 0.0004f, 90.0f);
    // A null description, as for the second branch piece and the catchment below, covers the lines
    // whose last column stays empty.
    trasa->PridejMaterial(22.0, TVAR_T, 600.0, nullptr, 0.0004f, 90.0f);
    trasa->PridejMaterial(23.0, TVAR_POLYGON, 500.0, "polygon", 0.0004f, 90.0f);
    trasa->PridejInvestici(25.0, 3, 300.0, 247.0, "vodovod", 0.0);
    trasa->PridejVlozku(30.0, 150.0, 1.5, 1, "p1");
    trasa->PridejVlozku(31.0, 200.0, 1.5, 0, nullptr);
    // One call, two records: the sleeve is listed at its start 35.00 and at its end 45.00. The
    // parallel run at 50.00 and 70.00 below does the same, so count records and not calls when
    // working out expected numbers.
    trasa->PridejChranicku(35.0, 45.0, 500, 0.1, "CH");
    trasa->PridejVykop(5.0, 1.0, 0.8, 1.0, true);
    trasa->PridejKulturu(12.0, "louka");
    trasa->PridejKatastr(13.0, "Kat");
    trasa->PridejParcelu(14.0, "p123");
    trasa->PridejPovodi(15.0, nullptr);
    trasa->PridejSoubeh(50.0, 70.0, 0, "SB");
    // This mark and the label after it are the two records the table has no type for. The test of
    // all types together subtracts exactly these two from Pocet(), so another unlisted record here
    // would change that number.
    trasa->PridejVKotu(60.0, 249.0, 11, 1, 0, 20, "", -1);
    S_Texty t;
    t.radky.push_back({"popis", 6});
    trasa->PridejPopis(61.0, 250.0, 61.0, 249.0, &t, 0, 20, 1, 0);
  }
  // Takes the first cell of each row in list order. The at() throws on a row without cells, so a
  // badly filled row fails the test instead of reading past the end.
  std::vector<std::string> Texty() {
    std::vector<std::string> v;
    for (const plt::ListRow& r : OT().Of(IDC_SEZNAM).rows) v.push_back(r.cells.at(0));
    return v;
  }
  std::vector<int> Symboly() {
    std::vector<int> v;
    for (const plt::ListRow& r : OT().Of(IDC_SEZNAM).rows) v.push_back(r.image);
    return v;
  }
  // Type numbers start at 1 and the array at 0, so Volba(1) is entry 0. This holds only while
  // VolbyTypu() keeps its entries in the order of their numbers.
  const S_VolbaTypu& Volba(int volba) { return VolbyTypu()[static_cast<size_t>(volba - 1)]; }
  // The row of a record in the list.
  int Radek(const S_Trasa* r) {
    // Counts the listed records that come before r in the route. The result depends on the mask at
    // the moment of the call: with manholes alone Š1 is row 0 and the second manhole row 1, with
    // more types on they move down. So call it after the filter is set, never before.
    int i = 0;
    for (DL_Trasa* u = trasa->hlava; u; u = u->next) {
      // The null test must come first: an elevation mark or a label has no entry in VolbyTypu(),
      // and reading its bit would go through a null pointer.
      if (!VolbaTypu(u->data->typ) || !(Tabulka().maska & VolbaTypu(u->data->typ)->bit)) continue;
      if (u->data == r) return i;
      ++i;
    }
    // Reached for a record that is filtered out, has no type in the table or isn't on the route.
    return -1;
  }
};

// Goes through the types by their own buttons on one route, so each pass also shows that the
// filter of the pass before is replaced and not added to.
TEST_F(Tabulka_, EachTypeAloneHasItsOwnLineForm) {
  Vse();
  Tabulka().Ukaz(nullptr);
  // The last column of the level lines is terrain less bottom plus the value before it: the point
  // gives 250.00 - 248.00 + 0.10 = 2.10, Š1 gives 250.50 - 247.80 + 0.10 = 2.80. Spaces count,
  // leading and trailing, because the lines are compared whole.
  const struct {
    int volba;
    std::vector<std::string> radky;
    std::vector<int> symboly;
  } pripady[] = {
      {1, {"     0.00   250.00*   250.00*   248.00*   248.00  0.10*  2.10"}, {SYM_BOD}},
      {2,
       {"   Š1     10.00   250.50*   250.50*   247.90*   247.80    2.80",
        "          80.00   251.00*   251.00*   249.00*   249.00    2.20"},
       {SYM_SACHTA_PRIPOJKY, SYM_SACHTA}},
      {9,
       {"    20.00  1  300         PVC", "    21.00  2  600/900     vejcovka", "    22.00  3  947/600   ",
        "    23.00  4              polygon"},
       {SYM_MATERIAL, SYM_MATERIAL, SYM_MATERIAL, SYM_MATERIAL}},
      {3, {"    25.00    247.00  300  vodovod"}, {SYM_INVESTICE}},
      {4, {"    30.00   levá  150  p1", "    31.00  pravá  200"}, {SYM_VLOZKA_LEVA, SYM_VLOZKA_PRAVA}},
      {5, {"    35.00   500   0.10    CH", "    45.00   500   0.10    CH"}, {SYM_CHRANICKA_ZACATEK, SYM_CHRANICKA_KONEC}},
      {6, {"     5.00   1.00   0.80   1.00"}, {SYM_VYKOP}},
      {7, {"    12.00  louka"}, {SYM_KULTURA}},
      {8, {"    13.00    Kat"}, {SYM_KATASTR}},
      {11, {"    14.00   p123"}, {SYM_PARCELA}},
      {12, {"    15.00"}, {SYM_POVODI}},
      {10, {"    50.00     SB", "    70.00     SB"}, {SYM_SOUBEH_ZACATEK, SYM_SOUBEH_KONEC}},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.volba);
    ASSERT_TRUE(OT().Click(Volba(p.volba).jen));
    EXPECT_EQ(Tabulka().maska, Volba(p.volba).bit);
    EXPECT_EQ(Texty(), p.radky);
    EXPECT_EQ(Symboly(), p.symboly);
    // The table keeps its own count beside the rows of the control; both have to agree with the
    // expected lines.
    EXPECT_EQ(Tabulka().pocet, p.radky.size());
    EXPECT_EQ(OT().Title(), TextJazyka(Volba(p.volba).titulek, "?"));
    EXPECT_EQ(OT().Of(IDC_SEZNAM).columns.at(1), TextJazyka(Volba(p.volba).nadpis, "?"));
    // only its own filter box is on, and its own button down
    for (const S_VolbaTypu& v : VolbyTypu()) {
      EXPECT_EQ(OT().Of(v.filtr).checked, v.volba == p.volba) << v.volba;
      EXPECT_EQ(OT().Of(v.jen).checked, v.volba == p.volba) << v.volba;
    }
  }
}

TEST_F(Tabulka_, EveryTypeTogetherIsListedInTheLevelsForm) {
  Vse();
  Tabulka().Ukaz(nullptr);
  // Narrowed to manholes first, so that the button for all types has something to widen and the
  // title and heading have to change back from those of a single type.
  ASSERT_TRUE(OT().Click(Volba(2).jen));
  ASSERT_TRUE(OT().Click(IDC_VSE));
  EXPECT_EQ(Tabulka().maska, VSECHNY_TYPY);
  // every record but the elevation mark and the label
  EXPECT_EQ(static_cast<int>(Tabulka().pocet), Pocet() - 2);
  EXPECT_EQ(OT().Title(), TextJazyka(447, "?"));
  EXPECT_EQ(OT().Of(IDC_SEZNAM).columns.at(1), TextJazyka(448, "?"));
  const std::vector<std::string> t = Texty();
  // the manhole in the levels form, not by its name
  const S_Trasa* s1 = Typu(TYP_SACHTA).front();
  const std::string radek = t.at(static_cast<size_t>(Radek(s1)));
  // Alone, this manhole's line starts with Š1 and leaves out the 0.10. Among other types it takes
  // the columns of the point lines, so the name gives way to that value.
  EXPECT_EQ(radek, "    10.00   250.50*   250.50*   247.90*   247.80  0.10*  2.80");
  for (const S_VolbaTypu& v : VolbyTypu()) {
    EXPECT_TRUE(OT().Of(v.filtr).checked);
    EXPECT_FALSE(OT().Of(v.jen).checked);
  }
}

TEST_F(Tabulka_, EachFilterBoxTakesItsTypeOutAndBack) {
  Vse();
  Tabulka().Ukaz(nullptr);
  ASSERT_TRUE(OT().Click(IDC_VSE));
  const uint32_t vse = Tabulka().pocet;
  for (const S_VolbaTypu& v : VolbyTypu()) {
    SCOPED_TRACE(v.volba);
    const size_t typu = Typu(v.typ).size();
    // With no record of the type the count would not change and prove nothing, and front() below
    // would be called on an empty vector.
    ASSERT_GT(typu, 0u);
    ASSERT_TRUE(OT().Click(v.filtr));
    EXPECT_EQ(Tabulka().maska, VSECHNY_TYPY & ~v.bit);
    // The count has to fall by every record of the type, so a sleeve takes away two rows. The
    // symbol check below looks only at the symbol of the type's first record; the end of a sleeve
    // is covered by this count.
    EXPECT_EQ(Tabulka().pocet, vse - typu);
    for (const plt::ListRow& r : OT().Of(IDC_SEZNAM).rows)
      EXPECT_NE(r.image, SymbolZaznamu(*Typu(v.typ).front()));
    // Putting the type back also restores the full list, which the next pass starts from.
    ASSERT_TRUE(OT().Click(v.filtr));
    EXPECT_EQ(Tabulka().pocet, vse);
  }
}

TEST_F(Tabulka_, ChoosingARowMarksTheRecordAndMakesItCurrent) {
  Vse();
  // Choosing a row makes a record current in the drawing, so the drawing is brought up to date
  // with the route before any row is chosen.
  Prekresli();
  Tabulka().Ukaz(nullptr);
  ASSERT_TRUE(OT().Click(IDC_VSE));
  S_Trasa* prvni = trasa->hlava->data;
  // the first click, on row 0, acts
  ASSERT_TRUE(OT().ChooseRow(IDC_SEZNAM, 0));
  EXPECT_EQ(Aktualni(), prvni);
  EXPECT_EQ(prvni->oznacen, 1);
  S_Trasa* s1 = Typu(TYP_SACHTA).front();
  ASSERT_TRUE(OT().ChooseRow(IDC_SEZNAM, Radek(s1)));
  EXPECT_EQ(Aktualni(), s1);
  // The mark moves with the choice: the record chosen before loses it, so one record at a time
  // carries it.
  EXPECT_EQ(prvni->oznacen, 0);
  EXPECT_EQ(s1->oznacen, 1);
  // the table's mark is not the route's delete mark
  for (DL_Trasa* u = trasa->hlava; u; u = u->next) EXPECT_EQ(u->data->aktivni, 0);
  // after a refill the same row acts again, though it was the row chosen last
  kresli->l_curr = nullptr;
  // The current element was cleared just before, so the check after the next choice can pass only
  // if choosing the same row really acted again.
  OT().PressEnter();
  ASSERT_TRUE(OT().ChooseRow(IDC_SEZNAM, Radek(s1)));
  EXPECT_EQ(Aktualni(), s1);
  // a double click opens the record's editor
  ASSERT_TRUE(OT().DoubleClickRow(IDC_SEZNAM, Radek(s1)));
  EXPECT_TRUE(OP().DialogShown());
  EXPECT_EQ(OP().Of(IDC_STANICENI).text, "10.00");
  EXPECT_EQ(OP().Of(IDC_POPIS).text, "Š1");
  // a record without an editor here (a trench): nothing opens, nothing breaks
  OP().ShowDialog(false);
  ASSERT_TRUE(OT().DoubleClickRow(IDC_SEZNAM, Radek(Typu(TYP_VYKOP).front())));
  EXPECT_FALSE(OP().DialogShown());
}

TEST_F(Tabulka_, TheTableHoldsIDsAndFollowsTheRouteThroughUndo) {
  trasa->PridejTerenNiveletu(0.0, 250.0, 250.0, 248.0, 248.0, 0.1, false);
  trasa->PridejSachtu(10.0, 250.5, 250.5, 247.9, 247.8, 0.1, "Š1", 180.0, 0, false);
  trasa->PridejSachtu(80.0, 251.0, 251.0, 249.0, 249.0, 0.2, "Š2", 180.0, 0, false);
  Prekresli();
  Tabulka().Ukaz(nullptr);
  ASSERT_TRUE(OT().Click(Volba(2).jen));
  ASSERT_EQ(Tabulka().pocet, 2u);
  // an edit through the editor adds a manhole: the table hears of it
  Prvek().Napln(Typu(TYP_SACHTA).front());
  // The editor was filled from the first manhole, so only the station is typed; adding then makes
  // a third manhole at 90 and leaves the other two as they are.
  ASSERT_TRUE(OP().Type(IDC_STANICENI, "90"));
  ASSERT_TRUE(OP().Click(IDC_PRIDAT));
  EXPECT_EQ(Tabulka().pocet, 3u);
  // undo rebuilds every record anew; the table lists the records that are there now
  kresli->KrokZpet();
  EXPECT_EQ(Tabulka().pocet, 2u);
  ASSERT_TRUE(OT().ChooseRow(IDC_SEZNAM, 1));
  EXPECT_EQ(Aktualni(), Typu(TYP_SACHTA).back());
  // the route changed with nobody telling the table: a row is not taken for another record
  trasa->VyjmiZListu(Typu(TYP_SACHTA).front());
  // The first manhole is gone from the route and the drawing, yet the table still shows two rows.
  // Clearing the current element next lets the check for null tell a refused choice from a
  // leftover one.
  Prekresli();
  kresli->l_curr = nullptr;
  // Row 0 still stands for the ID of the removed manhole. The table doesn't find it, makes nothing
  // current and refills itself to one row; only the second choice of row 0 reaches the remaining
  // manhole.
  ASSERT_TRUE(OT().ChooseRow(IDC_SEZNAM, 0));
  EXPECT_EQ(Aktualni(), nullptr);
  EXPECT_EQ(Tabulka().pocet, 1u);
  ASSERT_TRUE(OT().ChooseRow(IDC_SEZNAM, 0));
  EXPECT_EQ(Aktualni(), Typu(TYP_SACHTA).front());
}

TEST_F(Tabulka_, FollowingTheDrawing) {
  Vse();
  Tabulka().Ukaz(nullptr);
  ASSERT_TRUE(OT().Click(IDC_VSE));
  S_Trasa* krizeni = Typu(TYP_INVESTICE).front();
  // Until the follow box is clicked, a choice in the drawing must leave the list alone, hence the
  // selection of -1.
  Tabulka().VyberPodleVykresu(krizeni);
  EXPECT_EQ(OT().Of(IDC_SEZNAM).selection, -1);
  ASSERT_TRUE(OT().Click(IDC_PODLE_VYKRESU));
  Tabulka().VyberPodleVykresu(krizeni);
  EXPECT_EQ(OT().Of(IDC_SEZNAM).selection, Radek(krizeni));
  EXPECT_EQ(OT().FocusedId(), IDC_SEZNAM);
  // a record the table does not list
  Tabulka().VyberPodleVykresu(Typu(TYP_VKOTA).front());
  // Radek() would give -1 for the elevation mark; the table keeps the crossing selected instead of
  // clearing the selection.
  EXPECT_EQ(OT().Of(IDC_SEZNAM).selection, Radek(krizeni));
}

TEST_F(Tabulka_, ShownAtARecordItListsThatType) {
  Vse();
  Tabulka().Ukaz(Typu(TYP_VLOZKA).front());
  EXPECT_TRUE(OT().DialogShown());
  EXPECT_EQ(Tabulka().maska, Volba(4).bit);
  // The left and the right branch piece: the whole type is listed, not just the record passed in.
  EXPECT_EQ(Tabulka().pocet, 2u);
  // an elevation mark has no type in the table: it lists as before
  Tabulka().Ukaz(Typu(TYP_VKOTA).front());
  EXPECT_EQ(Tabulka().maska, Volba(4).bit);
}

// Two manholes win over points: with a point at 20 and manholes at 40 and 80 the result is (40 +
// 80) / 2 = 60. Without two manholes the first two points count, (0 + 100) / 2 = 50, and a third
// is ignored. One of each isn't mixed into a pair and gives -1, as does an empty route.
TEST_F(Tabulka_, TheMiddleOfTheFirstTwoPointsOrManholes) {
  const struct {
    std::vector<std::pair<int, double>> zaznamy;
    double stred;
  } pripady[] = {
      {{{TYP_TEREN, 0.0}, {TYP_TEREN, 100.0}, {TYP_TEREN, 300.0}}, 50.0},
      {{{TYP_TEREN, 20.0}, {TYP_SACHTA, 40.0}, {TYP_SACHTA, 80.0}}, 60.0},
      {{{TYP_TEREN, 20.0}, {TYP_SACHTA, 40.0}}, -1.0},
      {{}, -1.0},
  };
  for (const auto& p : pripady) {
    trasa->SmazVse();
    for (auto [typ, s] : p.zaznamy) {
      if (typ == TYP_TEREN)
        trasa->PridejTerenNiveletu(s, 250, 250, 248, 248, NEZADANA_KOTA, false);
      else
        trasa->PridejSachtu(s, 250, 250, 248, 248, NEZADANA_KOTA, "S", 180, 0, false);
    }
    // Cleared for each case so that the count below belongs to this call alone. With true a
    // missing pair is told to the user by one prompt; the same value has to come back with false.
    prompty.Clear();
    EXPECT_DOUBLE_EQ(Tabulka().VratStredniStaniceni(true), p.stred);
    EXPECT_EQ(prompty.shown().size(), p.stred < 0 ? 1u : 0u);
    EXPECT_DOUBLE_EQ(Tabulka().VratStredniStaniceni(false), p.stred);
  }
}

// ---- first-object entry ----

class PrvniObjekt : public Tabulka_ {
 protected:
  // The base goes first because it makes the route used here. The table is shown last, when both
  // points are already there.
  void SetUp() override {
    Tabulka_::SetUp();
    // two terrain points: every precondition holds, no object of the twelve types but points
    trasa->PridejTerenNiveletu(0.0, 250.0, 250.0, 248.0, 248.0, 0.1, false);
    trasa->PridejTerenNiveletu(100.0, 252.0, 252.0, 249.0, 249.0, NEZADANA_KOTA, false);
    Prekresli();
    Tabulka().Ukaz(nullptr);
  }
  // How the tests stand in for the user: skript drives the record editor, zastupci holds a
  // function per type number for the other editors, and volby logs in order each type an editor
  // was asked for.
  testdialogy::TvurceEditoru& E() { return *tvurce.editory; }
};

TEST_F(PrvniObjekt, TheRecordEditorTakesTheFirstPointManholeCrossingAndBranchPiece) {
  // The script runs inside the click on the type's button, while the editor is open; the check
  // runs after the click returns. The cases share one route, so the manhole of the first is still
  // there in the later ones and each check gets only the records of its own type.
  const struct {
    int volba;
    std::function<void(plt::FakeControls&)> skript;
    std::function<void(C_Trasa&, std::vector<S_Trasa*>)> over;
  } pripady[] = {
      {2,
       [](plt::FakeControls& o) {
         EXPECT_EQ(o.Title(), TextJazyka(465, "?"));
         EXPECT_EQ(o.Of(IDC_POPIS).text, "???");
         EXPECT_TRUE(o.Of(IDC_POKLOP).shown);
         EXPECT_FALSE(o.Of(IDC_PRIDAT).shown);
         EXPECT_FALSE(o.Of(IDC_PRVNI).enabled);
         o.Type(IDC_STANICENI, "60");
         o.Type(IDC_TEREN, "251.5");  // copied into the modified terrain
         o.Type(IDC_KOTA_HORNI, "249.1");
         o.Type(IDC_POPIS, "Š9");
         o.Type(IDC_POKLOP, "+1.2");
         o.PressEnter();
       },
       [](C_Trasa&, std::vector<S_Trasa*> r) {
         ASSERT_EQ(r.size(), 1u);
         EXPECT_DOUBLE_EQ(r[0]->staniceni, 60.0);
         EXPECT_EQ(r[0]->sachta->popis, std::optional<std::string>("Š9"));
         EXPECT_DOUBLE_EQ(r[0]->upr_teren, 251.5);
         EXPECT_DOUBLE_EQ(r[0]->kota_dolni, 249.1);
         // The plus sign makes the cover level relative to the terrain: 251.5 + 1.2 = 252.7.
         EXPECT_DOUBLE_EQ(r[0]->sachta->kota_poklopu, 252.7);
         EXPECT_DOUBLE_EQ(r[0]->sachta->dolni_okraj, 0.5);
         // no bottom typed: none given, never a bottom at level 0
         EXPECT_TRUE(r[0]->sachta->dolni_kota < -999.0 || r[0]->sachta->dolni_kota == r[0]->kota_dolni)
             << r[0]->sachta->dolni_kota;
       }},
      {3,
       [](plt::FakeControls& o) {
         EXPECT_EQ(o.Title(), TextJazyka(466, "?"));
         EXPECT_TRUE(o.Of(IDC_SEZNAM_POPISU).shown);
         EXPECT_EQ(o.Of(IDC_HODNOTA_1).text, "300");
         EXPECT_EQ(o.Of(IDC_HODNOTA_2).text, "-1.80");
         o.Type(IDC_STANICENI, "55");
         o.Type(IDC_SEZNAM_POPISU, "plyn");
         o.PressEnter();
       },
       [](C_Trasa&, std::vector<S_Trasa*> r) {
         ASSERT_EQ(r.size(), 1u);
         EXPECT_DOUBLE_EQ(r[0]->staniceni, 55.0);
         // The cast reads the stored byte as 0 to 255; held as a signed char the same byte would
         // compare as -1.
         EXPECT_EQ(static_cast<unsigned char>(r[0]->investice->typ), 255);
         EXPECT_DOUBLE_EQ(r[0]->investice->dn, 300.0);
         // -1.80 is a depth below the terrain
         EXPECT_NEAR(r[0]->investice->dno, r[0]->teren - 1.8, 1e-9);
         EXPECT_EQ(r[0]->investice->popis, std::optional<std::string>("plyn"));
       }},
      {4,
       [](plt::FakeControls& o) {
         o.Type(IDC_STANICENI, "45");
         o.Type(IDC_HODNOTA_1, "200");
         o.Type(IDC_HODNOTA_2, "0.8");
         o.Click(IDC_LEVA);
         o.PressEnter();
       },
       [](C_Trasa&, std::vector<S_Trasa*> r) {
         ASSERT_EQ(r.size(), 1u);
         // a name left empty
         EXPECT_EQ(r[0]->vlozka->popis, std::optional<std::string>("???"));
         EXPECT_DOUBLE_EQ(r[0]->vlozka->dn, 200.0);
         EXPECT_DOUBLE_EQ(r[0]->vlozka->prutok, 0.8);
         EXPECT_EQ(r[0]->vlozka->leva, 1);
       }},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.volba);
    // Set before the click, because the editor opens and closes within it.
    E().skript = p.skript;
    ASSERT_TRUE(OT().Click(Volba(p.volba).jen));
    p.over(*trasa, Typu(Volba(p.volba).typ));
    // the editor opened where the view's corner is
    EXPECT_EQ(S_NovyObjekt.bod.x, 120);
    EXPECT_EQ(S_NovyObjekt.bod.y, 80);
    // the table lists that type only, the new object is current in the drawing and its editor open
    EXPECT_EQ(Tabulka().maska, Volba(p.volba).bit);
    EXPECT_EQ(Tabulka().pocet, 1u);
    // Asserted here because front() is called on the same list just below.
    ASSERT_FALSE(Typu(Volba(p.volba).typ).empty());
    // (a manhole's drawing is rebuilt once more after its editor opens, which lets the current
    // element go)
    if (p.volba != 2) {
      EXPECT_EQ(Aktualni(), Typu(Volba(p.volba).typ).front());
    }
    EXPECT_TRUE(OP().DialogShown());
    EXPECT_EQ(OP().Of(IDC_STANICENI).text, F2(Typu(Volba(p.volba).typ).front()->staniceni));
  }
  // the first point, on a route without any: the levels typed, the terrain copied
  trasa->SmazVse();
  E().skript = [](plt::FakeControls& o) {
    EXPECT_EQ(o.Title(), TextJazyka(464, "?"));
    EXPECT_FALSE(o.Of(IDC_POPIS).shown);
    o.Type(IDC_STANICENI, "12.5");
    o.Type(IDC_TEREN, "251");
    o.Type(IDC_KOTA_HORNI, "249");
    o.PressEnter();
  };
  ASSERT_TRUE(OT().Click(Volba(1).jen));
  ASSERT_EQ(Typu(TYP_TEREN).size(), 1u);
  const S_Trasa* b = Typu(TYP_TEREN).front();
  // The flags are printed as characters right behind their levels, so one string checks values and
  // flags together. Only 251 and 249 were typed: the modified terrain and its flag follow the
  // terrain, and the lower level follows the upper.
  EXPECT_EQ(plt::Format("%0.2lf %0.2lf%c %0.2lf%c %0.2lf %0.2lf", b->staniceni, b->teren, b->teren_zadan, b->upr_teren,
                        b->upr_teren_zadan, b->kota_horni, b->kota_dolni),
            "12.50 251.00* 251.00* 249.00 249.00");
  // each entry is one undo step
  kresli->KrokZpet();
  // A single step back removes the whole point. The pointer b must not be used from the undo on,
  // since undo makes the records anew.
  EXPECT_TRUE(Typu(TYP_TEREN).empty());
}

TEST_F(PrvniObjekt, TheOtherTypesAreAddedFromWhatTheirEditorsLeave) {
  // The block through which the table and these editors talk: the table puts in starting values,
  // the editor overwrites them and sets prijato to 1 to accept. Types 7, 8, 11 and 12 share its
  // part pas, so each of their editors sets popis itself and doesn't rely on what the case before
  // left.
  S_NovyObjektBlok& n = S_NovyObjekt;
  const struct {
    int volba;
    std::function<void()> editor;  // checks the starting values, leaves the user's values
    std::function<void(std::vector<S_Trasa*>)> over;
  } pripady[] = {
      {5,
       [&] {
         EXPECT_DOUBLE_EQ(n.chranicka.dn, 1000.0);
         EXPECT_DOUBLE_EQ(n.chranicka.rozdil_nivelety, 0.16);
         EXPECT_EQ(n.chranicka.typ, 5);
         n.chranicka.zacatek = 20.0;
         n.chranicka.konec = 30.0;
         n.chranicka.dn = 800.7;
         n.chranicka.text.reset();
         n.chranicka.prijato = 1;
       },
       [](std::vector<S_Trasa*> r) {
         ASSERT_EQ(r.size(), 2u);
         // The fraction is cut off, not rounded: 800.7 becomes 800, where rounding would give 801.
         EXPECT_EQ(r[0]->chranicka->dn, 800);
         EXPECT_EQ(r[0]->chranicka->popis, std::optional<std::string>("???"));
         // The start at 20 and the end at 30 are separate records, the end second.
         EXPECT_DOUBLE_EQ(r[1]->staniceni, 30.0);
       }},
      {6,
       [&] {
         EXPECT_DOUBLE_EQ(n.vykop.staniceni, 100.0);
         EXPECT_DOUBLE_EQ(n.vykop.ls, 1.0);
         EXPECT_DOUBLE_EQ(n.vykop.sd, 1.0);
         n.vykop.ls = 0.5;
         n.vykop.sd = 1.2;
         n.vykop.ps = 0.7;
         n.vykop.prijato = 1;
       },
       [](std::vector<S_Trasa*> r) {
         ASSERT_EQ(r.size(), 1u);
         EXPECT_DOUBLE_EQ(r[0]->vykop->ls, 0.5);
         EXPECT_DOUBLE_EQ(r[0]->vykop->sd, 1.2);
         EXPECT_DOUBLE_EQ(r[0]->vykop->ps, 0.7);
       }},
      {7, [&] { EXPECT_EQ(n.pas.typ, 7); n.pas.popis = "louka"; n.pas.prijato = 1; },
       [](std::vector<S_Trasa*> r) { ASSERT_EQ(r.size(), 1u); EXPECT_EQ(r[0]->kultura->nazev, std::optional<std::string>("louka")); }},
      {8, [&] { EXPECT_EQ(n.pas.typ, 8); n.pas.popis = ""; n.pas.prijato = 1; },
       [](std::vector<S_Trasa*> r) { ASSERT_EQ(r.size(), 1u); EXPECT_EQ(r[0]->katastr->nazev, std::optional<std::string>("???")); }},
      {11, [&] { EXPECT_EQ(n.pas.typ, 11); n.pas.popis.reset(); n.pas.prijato = 1; },
       [](std::vector<S_Trasa*> r) { ASSERT_EQ(r.size(), 1u); EXPECT_EQ(r[0]->parcela->nazev, std::optional<std::string>("???")); }},
      {12, [&] { EXPECT_DOUBLE_EQ(n.pas.staniceni, 100.0); n.pas.staniceni = 40.0; n.pas.popis = "Labe"; n.pas.prijato = 1; },
       [](std::vector<S_Trasa*> r) {
         ASSERT_EQ(r.size(), 1u);
         EXPECT_DOUBLE_EQ(r[0]->staniceni, 40.0);
         EXPECT_EQ(r[0]->povodi->nazev, std::optional<std::string>("Labe"));
       }},
      {9,
       [&] {
         EXPECT_EQ(n.material.tvar, TVAR_KRUHOVY);
         EXPECT_DOUBLE_EQ(n.material.dn, 1000.0);
         EXPECT_DOUBLE_EQ(n.material.staniceni, 100.0);
         n.material.dn = 400.0;
         n.material.popis = "beton";
         n.material.drsnost = 0.0015f;
         n.material.manning = 71.0f;
         n.material.prijato = 1;
       },
       [](std::vector<S_Trasa*> r) {
         ASSERT_EQ(r.size(), 1u);
         EXPECT_DOUBLE_EQ(r[0]->material->dn, 400.0);
         EXPECT_EQ(r[0]->material->popis, std::optional<std::string>("beton"));
         EXPECT_FLOAT_EQ(r[0]->material->drsnost, 0.0015f);
         EXPECT_FLOAT_EQ(r[0]->material->manning, 71.0f);
       }},
      {10,
       [&] {
         EXPECT_EQ(n.soubeh.typ, 10);
         n.soubeh.zacatek = 10.0;
         n.soubeh.konec = 20.0;
         n.soubeh.popis = "";
         n.soubeh.prijato = 1;
       },
       [](std::vector<S_Trasa*> r) {
         ASSERT_EQ(r.size(), 2u);
         EXPECT_EQ(r[0]->soubeh->uroven, -2205);
         EXPECT_EQ(r[0]->soubeh->popis, std::optional<std::string>("???"));
       }},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.volba);
    E().zastupci[p.volba] = p.editor;
    ASSERT_TRUE(OT().Click(Volba(p.volba).jen));
    p.over(Typu(Volba(p.volba).typ));
    EXPECT_EQ(Tabulka().maska, Volba(p.volba).bit);
    // Two rows for the sleeve and the parallel run, one for each of the other types.
    EXPECT_EQ(Tabulka().pocet, Typu(Volba(p.volba).typ).size());
  }
  // Each editor was asked for exactly once, in the order of the cases; reordering them means
  // changing this list too.
  EXPECT_EQ(E().volby, (std::vector<int>{5, 6, 7, 8, 11, 12, 9, 10}));
  EXPECT_TRUE(prompty.shown().empty());
}

TEST_F(PrvniObjekt, ACancelledEntryAddsNothingAndTheSameTypeCanBeChosenAgain) {
  ASSERT_TRUE(OT().Click(IDC_VSE));
  // A copy of the lines taken before the cancelled entry, to compare with the list afterwards.
  const std::vector<std::string> pred = [&] {
    std::vector<std::string> v;
    for (const plt::ListRow& r : OT().Of(IDC_SEZNAM).rows) v.push_back(r.cells.at(0));
    return v;
  }();
  E().skript = [](plt::FakeControls& o) { o.PressEscape(); };
  const int pocet = Pocet();
  ASSERT_TRUE(OT().Click(Volba(3).jen));
  EXPECT_EQ(Pocet(), pocet);
  // The crossings' button was pressed, but with the entry cancelled the list keeps the lines of
  // all types rather than turning into an empty list of crossings.
  EXPECT_EQ(Texty(), pred);  // not refreshed
  // the button of the type chosen last acts again
  E().skript = [](plt::FakeControls& o) {
    o.Type(IDC_STANICENI, "30");
    o.PressEnter();
  };
  ASSERT_TRUE(OT().Click(Volba(3).jen));
  // Both presses opened an editor, the cancelled one included. The third press below adds nothing
  // to this log, because a crossing is on the route by then.
  EXPECT_EQ(E().volby, (std::vector<int>{3, 3}));
  EXPECT_EQ(Typu(TYP_INVESTICE).size(), 1u);
  // with a crossing there, the button only lists the crossings
  ASSERT_TRUE(OT().Click(Volba(3).jen));
  EXPECT_EQ(E().volby.size(), 2u);
  EXPECT_EQ(Tabulka().pocet, 1u);
}

TEST_F(PrvniObjekt, ARouteThatCannotTakeTheObjectIsSaidSo) {
  // one terrain point only: no sleeve
  trasa->SmazVse();
  trasa->PridejTerenNiveletu(0.0, 250.0, 250.0, 248.0, 248.0, 0.1, false);
  ASSERT_TRUE(OT().Click(Volba(5).jen));
  EXPECT_EQ(prompty.shown().size(), 1u);
  // The condition is tested before any editor opens: the user gets the prompt and no form. The
  // table still switches to the sleeves and shows an empty list.
  EXPECT_TRUE(E().volby.empty());
  EXPECT_TRUE(Typu(TYP_CHRANICKA).empty());
  EXPECT_EQ(Tabulka().maska, Volba(5).bit);
  EXPECT_EQ(Tabulka().pocet, 0u);
  // no record at all: no trench
  trasa->SmazVse();
  ASSERT_TRUE(OT().Click(Volba(6).jen));
  // The prompts aren't cleared between the two parts, so this is the sleeve's prompt plus the
  // trench's, and back() below is the trench's.
  EXPECT_EQ(prompty.shown().size(), 2u);
  EXPECT_TRUE(E().volby.empty());
  EXPECT_EQ(prompty.shown().back().text, TextJazyka(530, "?"));
  EXPECT_EQ(prompty.shown().back().caption, TextJazyka(529, "?"));
}

}  // namespace
