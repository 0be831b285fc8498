// The record editor through fake controls on a small route: the filling for each record type,
// the rules that keep levels together, Add, Change and Delete with the route they leave, the
// connections grid, the elevation marks, the crossing descriptions and their catalogue, the
// navigation, the help and the conversion of a point into a manhole.

#include <cmath>

#include "DorvexLang/dorvexlang.h"
#include "model/sach.h"
#include "model/vemlor.h"
#include "model/vykres.h"
#include "platform/numbers.h"
#include "prostredi.h"

namespace {

using testdialogy::Cti;
using testdialogy::DialogTest;
using testdialogy::Zapis;

class Editor : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // point 0, crossing 25, branch piece 30, manhole S1 40 (two connections), manhole S2 80,
    // point 100
    bod0 = trasa->PridejTerenNiveletu(0.0, 250.0, 250.0, 248.0, 248.0, 0.1, false);
    trasa->PridejSachtu(40.0, 251.0, 251.0, 248.5, 248.4, NEZADANA_KOTA, "S1", 170.0, 0, false);
    s1 = trasa->aktualni->data;
    trasa->RozsirDataSachty(s1->sachta.get(), 0.6, 0.7, 251.2, 248.0);
    s1->sachta->PridejPripojku("č.p. 1", 249.5, 150.0, 0.4, 90.0);
    s1->sachta->PridejPripojku("č.p. 2", 249.7, 200.0, 0.6, 270.0);
    trasa->PridejSachtu(80.0, 251.5, 251.5, 249.0, 249.0, NEZADANA_KOTA, "S2", 180.0, 0, false);
    s2 = trasa->aktualni->data;
    investice = trasa->PridejInvestici(25.0, 3, 300.0, 247.0, "vodovod", 0.0);
    vlozka = trasa->PridejVlozku(30.0, 150.0, 1.5, 1, "p1");
    bod100 = trasa->PridejTerenNiveletu(100.0, 252.0, 252.3, 249.5, 249.5, NEZADANA_KOTA, false);
    trasa->SectiPrutoky();
    Prekresli();
  }

  // The levels of a record, as the tests compare them.
  static std::string Urovne(const S_Trasa* r) {
    return plt::Format("%0.2lf %0.2lf%c %0.2lf%c %0.2lf%c %0.2lf %0.2lf%c", r->staniceni, r->teren, r->teren_zadan,
                       r->upr_teren, r->upr_teren_zadan, r->kota_horni, r->niveleta_zadana, r->kota_dolni,
                       r->podsyp, r->podsyp_zadan);
  }
  static std::string Pripojky(const C_Sach& s) {
    std::string o;
    for (SL_Prip* u = s.pripojky; u; u = u->next)
      o += plt::Format("[%s %0.2lf %0.0lf %0.2lf %0.0lf]", u->pripojka->popis ? u->pripojka->popis->c_str() : "-",
                       u->pripojka->kota_dna, u->pripojka->dn, u->pripojka->prutok, u->pripojka->uhel);
    return o;
  }
  S_Trasa* Jediny(int typ, double s) {
    S_Trasa* nalez = nullptr;
    for (S_Trasa* r : Typu(typ))
      if (std::fabs(r->staniceni - s) < 0.001) {
        EXPECT_EQ(nalez, nullptr) << "two of type " << typ << " at " << s;
        nalez = r;
      }
    return nalez;
  }
  void Vyplnit(int id, const std::string& text) { ASSERT_TRUE(OP().Type(id, text)) << id; }

  S_Trasa *bod0 = nullptr, *s1 = nullptr, *s2 = nullptr, *investice = nullptr, *vlozka = nullptr,
          *bod100 = nullptr;
};

TEST_F(Editor, EachTypeIsLaidOutAndFilledWithItsOwnValues) {
  const std::vector<int> sachta(std::begin(SLOUPEC_SACHTY), std::end(SLOUPEC_SACHTY));
  struct {
    const char* nazev;
    S_Trasa* zaznam;
    const char* titulek;
    std::vector<int> ukazane, skryte, zakazane, povolene;
    std::vector<std::pair<int, std::string>> texty;
  } pripady[] = {
      {"terrain point", bod0, "Bod terénu - ",
       {IDC_NA_SACHTU, IDC_KOPIE_1002_1003, IDC_KOPIE_1005_1004},
       {IDC_POPIS, IDC_POPISEK_POPISU, IDC_SEZNAM_POPISU, IDC_CISELNIK, IDC_PRIPOJKY, IDC_UHEL, IDC_POKLOP,
        IDC_JINA_KOTA_ZADANA, IDC_HODNOTA_1, IDC_LEVA, IDC_ATYP},
       {IDC_PRIDAT, IDC_PRVNI, IDC_PREDCHOZI},
       {IDC_TEREN, IDC_KOTA_DOLNI, IDC_PODSYP_ZADAN, IDC_DALSI, IDC_POSLEDNI},
       {{IDC_STANICENI, "0.00"}, {IDC_TEREN, "250.00"}, {IDC_UPR_TEREN, "250.00"}, {IDC_KOTA_HORNI, "248.00"},
        {IDC_KOTA_DOLNI, "248.00"}, {IDC_PODSYP, "0.10"}, {IDC_HLOUBKA, "2.10"}}},
      {"manhole", s1, "Šachta - ",
       {IDC_POPIS, IDC_PRIPOJKY, IDC_NADPIS_PRIPOJEK, IDC_JINA_KOTA_ZADANA, IDC_JINA_KOTA, IDC_ATYP,
        IDC_KOPIE_1003_1002, IDC_UHEL, IDC_OBRAZEK_SACHTY},
       {IDC_NA_SACHTU, IDC_SEZNAM_POPISU, IDC_CISELNIK, IDC_HODNOTA_1, IDC_HODNOTA_2, IDC_LEVA},
       {IDC_PRIDAT, IDC_PRVNI, IDC_PREDCHOZI},
       {IDC_POKLOP, IDC_DNO_SACHTY, IDC_TEREN, IDC_DALSI, IDC_POSLEDNI},
       {{IDC_STANICENI, "40.00"}, {IDC_POPIS, "S1"}, {IDC_UHEL, "170.00"}, {IDC_POKLOP, "251.20"},
        {IDC_DNO_SACHTY, "248.00"}, {IDC_LEVA_SIRKA, "0.60"}, {IDC_PRAVA_SIRKA, "0.70"},
        {IDC_KOTA_DOLNI, "248.40"}}},
      {"crossing", investice, "Křížení - ",
       {IDC_SEZNAM_POPISU, IDC_CISELNIK, IDC_HODNOTA_1, IDC_HODNOTA_2, IDC_POPISEK_1, IDC_POPISEK_2,
        IDC_JINA_KOTA_ZADANA},
       {IDC_POPIS, IDC_PRIPOJKY, IDC_UHEL, IDC_NA_SACHTU, IDC_LEVA, IDC_KOPIE_1003_1002, IDC_ATYP},
       {IDC_TEREN, IDC_UPR_TEREN, IDC_KOTA_HORNI, IDC_KOTA_DOLNI, IDC_PODSYP, IDC_TEREN_ZADAN,
        IDC_NIVELETA_ZADANA, IDC_PRVNI, IDC_DALSI},
       {IDC_STANICENI, IDC_HODNOTA_1},
       {{IDC_STANICENI, "25.00"}, {IDC_SEZNAM_POPISU, "vodovod"}, {IDC_HODNOTA_1, "300"}, {IDC_HODNOTA_2, "247.00"},
        {IDC_POPISEK_1, TextJazyka(467, "")}, {IDC_POPISEK_2, TextJazyka(468, "")}}},
      {"branch piece", vlozka, "Přípojka - ",
       {IDC_POPIS, IDC_HODNOTA_1, IDC_HODNOTA_2, IDC_LEVA},
       {IDC_SEZNAM_POPISU, IDC_PRIPOJKY, IDC_UHEL, IDC_NA_SACHTU, IDC_KOPIE_1003_1002, IDC_JINA_KOTA_ZADANA},
       {IDC_TEREN, IDC_PODSYP, IDC_PODSYP_ZADAN},
       {IDC_POPIS, IDC_LEVA},
       {{IDC_STANICENI, "30.00"}, {IDC_POPIS, "p1"}, {IDC_HODNOTA_1, "150"}, {IDC_HODNOTA_2, "1.50"},
        {IDC_POPISEK_2, TextJazyka(470, "")}, {IDC_LEVA, TextJazyka(463, "")}}},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazev);
    Prvek().Napln(p.zaznam);
    EXPECT_TRUE(OP().DialogShown());
    EXPECT_EQ(OP().Title().rfind(p.titulek, 0), 0u) << OP().Title();
    for (int id : p.ukazane) EXPECT_TRUE(OP().Of(id).shown) << id;
    for (int id : p.skryte) EXPECT_FALSE(OP().Of(id).shown) << id;
    for (int id : p.zakazane) EXPECT_FALSE(OP().Of(id).enabled) << id;
    for (int id : p.povolene) EXPECT_TRUE(OP().Of(id).enabled) << id;
    for (const auto& [id, text] : p.texty) EXPECT_EQ(OP().Of(id).text, text) << id;
    for (int id : sachta) EXPECT_EQ(OP().Of(id).shown, p.zaznam == s1) << id;
    // the stationing chosen to be typed over
    EXPECT_EQ(OP().FocusedId(), IDC_STANICENI);
    EXPECT_EQ(OP().Of(IDC_STANICENI).sel_from, 0);
    EXPECT_EQ(OP().Of(IDC_STANICENI).sel_to, static_cast<int>(OP().Of(IDC_STANICENI).text.size()));
  }
  // the "given" boxes follow the record's flags
  Prvek().Napln(bod100);
  EXPECT_TRUE(OP().Of(IDC_TEREN_ZADAN).checked);
  EXPECT_TRUE(OP().Of(IDC_NIVELETA_ZADANA).checked);
  EXPECT_FALSE(OP().Of(IDC_PODSYP_ZADAN).checked);
  // the slopes below and above a manhole and its flows in the caption
  Prvek().Napln(s1);
  EXPECT_NE(OP().Title().find(plt::Format("%0.2lf", s1->sachta->q_odtok)), std::string::npos) << OP().Title();
}

TEST_F(Editor, TheConnectionsGridShowsEveryConnectionAndAnEmptyRow) {
  Prvek().Napln(s1);
  const std::vector<plt::ListRow> radky = OP().Of(IDC_PRIPOJKY).rows;
  ASSERT_EQ(radky.size(), 4u);
  EXPECT_EQ(radky[0].cells, (std::vector<std::string>{"č.p. 1", "249.50", "150", "0.40", "90.00"}));
  EXPECT_EQ(radky[1].cells, (std::vector<std::string>{"č.p. 2", "249.70", "200", "0.60", "270.00"}));
  EXPECT_EQ(radky[2].cells, std::vector<std::string>(5));
  EXPECT_EQ(OP().Of(IDC_PRIPOJKY).columns.size(), 5u);
  // typing into the last row adds another empty one
  ASSERT_TRUE(OP().EditCell(IDC_PRIPOJKY, 3, 0, "nova"));
  EXPECT_EQ(OP().Of(IDC_PRIPOJKY).rows.size(), 5u);
}

TEST_F(Editor, ChangingAManholeKeepsEveryConnectionAndWhatTheAddersDoNotCarry) {
  // six connections, one of them without a name
  for (int i = 3; i <= 6; ++i) s1->sachta->PridejPripojku(i == 5 ? nullptr : ("č.p. " + std::to_string(i)).c_str(),
                                                           249.0 + 0.1 * i, 150.0, 0.1 * i, 90.0);
  SL_Atribut a;
  a.nazev = "majitel";
  a.hodnota = "obec";
  C_Trasa::KopirujAtributy(&a, &s1->atributy, &s1->atributy_konec, false);
  s1->x = 1234.5;
  s1->y = 678.25;
  s1->sachta->max_data.hladina = 249.9f;
  const std::string pred = Pripojky(*s1->sachta);
  Prvek().Napln(s1);
  ASSERT_EQ(OP().Of(IDC_PRIPOJKY).rows.size(), 7u);
  Vyplnit(IDC_UHEL, "160");
  ASSERT_TRUE(OP().Click(IDC_ZMENIT));
  S_Trasa* nova = Jediny(TYP_SACHTA, 40.0);
  ASSERT_NE(nova, nullptr);
  EXPECT_NE(nova, s1);
  EXPECT_DOUBLE_EQ(nova->sachta->uhel, 160.0);
  EXPECT_EQ(Pripojky(*nova->sachta), pred);
  ASSERT_NE(nova->atributy, nullptr);
  EXPECT_EQ(nova->atributy->nazev, "majitel");
  EXPECT_DOUBLE_EQ(nova->x, 1234.5);
  EXPECT_DOUBLE_EQ(nova->y, 678.25);
  EXPECT_FLOAT_EQ(nova->sachta->max_data.hladina, 249.9f);
  // the editor shows the record just made, which is the route's active one
  EXPECT_EQ(OP().Of(IDC_UHEL).text, "160.00");
  EXPECT_EQ(trasa->id_aktivni, nova->id);
  // a connection edited and one typed into the empty row
  ASSERT_TRUE(OP().EditCell(IDC_PRIPOJKY, 0, 3, "2,5"));
  ASSERT_TRUE(OP().EditCell(IDC_PRIPOJKY, 6, 0, "dvůr"));
  ASSERT_TRUE(OP().EditCell(IDC_PRIPOJKY, 6, 1, "0"));
  OP().PressEnter();
  nova = Jediny(TYP_SACHTA, 40.0);
  ASSERT_NE(nova, nullptr);
  const std::string po = Pripojky(*nova->sachta);
  EXPECT_NE(po.find("[č.p. 1 249.50 150 2.50 90]"), std::string::npos) << po;
  // a bottom of 0 takes the manhole's upstream level, an angle of 0 becomes 90
  EXPECT_NE(po.find(plt::Format("[dvůr %0.2lf 0 0.00 90]", nova->kota_horni)), std::string::npos) << po;
  EXPECT_NE(po.find("[- 249.50 150 0.50 90]"), std::string::npos) << po;
}

TEST_F(Editor, AddAndChangeAndDeleteLeaveTheRouteTheyShould) {
  const int pred = Pocet();
  Prvek().Napln(bod100);
  // a stationing within 0.001 of the shown one: Add stays off and Enter changes the point
  Vyplnit(IDC_STANICENI, "100.0005");
  EXPECT_FALSE(OP().Of(IDC_PRIDAT).enabled);
  Vyplnit(IDC_TEREN, "253");
  OP().PressEnter();
  EXPECT_EQ(Pocet(), pred);
  ASSERT_NE(Jediny(TYP_TEREN, 100.0005), nullptr);
  EXPECT_DOUBLE_EQ(Jediny(TYP_TEREN, 100.0005)->teren, 253.0);
  // 0.002 away: Add is on and Enter adds; the shown record stays
  Vyplnit(IDC_STANICENI, "100.002");
  EXPECT_TRUE(OP().Of(IDC_PRIDAT).enabled);
  OP().PressEnter();
  EXPECT_EQ(Pocet(), pred + 1);
  EXPECT_EQ(Typu(TYP_TEREN).size(), 3u);
  // Add then shows the new record, with Add off again
  EXPECT_EQ(OP().Of(IDC_STANICENI).text, "100.00");
  EXPECT_FALSE(OP().Of(IDC_PRIDAT).enabled);
  // a point added far away with its levels given
  Vyplnit(IDC_STANICENI, "60");
  ASSERT_TRUE(OP().Click(IDC_PRIDAT));
  S_Trasa* novy = Jediny(TYP_TEREN, 60.0);
  ASSERT_NE(novy, nullptr);
  EXPECT_EQ(Urovne(novy), "60.00 253.00* 252.30* 249.50* 249.50 0.10 ");
  EXPECT_EQ(trasa->id_aktivni, novy->id);
  // Delete: the record goes and the editor hides
  const int undo = trasa->undo_posledni;
  ASSERT_TRUE(OP().Click(IDC_SMAZAT));
  EXPECT_EQ(Jediny(TYP_TEREN, 60.0), nullptr);
  EXPECT_FALSE(OP().DialogShown());
  EXPECT_GT(trasa->undo_posledni, undo);
  // every change was one undo step: undoing the delete brings the point back
  kresli->KrokZpet();
  EXPECT_NE(Jediny(TYP_TEREN, 60.0), nullptr);
}

TEST_F(Editor, ApplyingWithNoRecordDoesNothing) {
  trasa->zmeneno = 0;
  const int undo = trasa->undo_posledni;
  // never filled
  Prvek().Pouzij(1);
  Prvek().Pouzij(0);
  Prvek().OnSmazat();
  // filled, then its record is gone from under it
  Prvek().Napln(bod100);
  trasa->VyjmiZListu(bod100);
  Prvek().Pouzij(1);
  Prvek().OnSmazat();
  EXPECT_EQ(trasa->zmeneno, 0);
  EXPECT_EQ(trasa->undo_posledni, undo);
}

TEST_F(Editor, TypingKeepsPairsOfLevelsTogether) {
  Prvek().Napln(bod0);  // both terrains 250, both pipe levels 248
  Vyplnit(IDC_TEREN, "250.5");
  EXPECT_EQ(OP().Of(IDC_UPR_TEREN).text, "250.5");
  EXPECT_TRUE(OP().Of(IDC_TEREN_ZADAN).checked);
  // the copy counts as typed into the second field: its box follows its own value
  EXPECT_TRUE(OP().Of(IDC_UPR_TEREN_ZADAN).checked);
  // once the second field is typed in, the first no longer writes it
  Vyplnit(IDC_UPR_TEREN, "249");
  Vyplnit(IDC_TEREN, "250.7");
  EXPECT_EQ(OP().Of(IDC_UPR_TEREN).text, "249");
  // back to the record's own value: the box goes off
  Vyplnit(IDC_TEREN, "250.005");
  EXPECT_FALSE(OP().Of(IDC_TEREN_ZADAN).checked);

  OP().Check(IDC_NIVELETA_ZADANA, false);
  Vyplnit(IDC_KOTA_HORNI, "247.5");
  EXPECT_EQ(OP().Of(IDC_KOTA_DOLNI).text, "247.5");
  EXPECT_TRUE(OP().Of(IDC_NIVELETA_ZADANA).checked);
  // the pipe-levels box is never unchecked by typing
  Vyplnit(IDC_KOTA_HORNI, "248");
  EXPECT_TRUE(OP().Of(IDC_NIVELETA_ZADANA).checked);
  Vyplnit(IDC_PODSYP, "0.1005");
  EXPECT_FALSE(OP().Of(IDC_PODSYP_ZADAN).checked);
  Vyplnit(IDC_PODSYP, "0.102");
  EXPECT_TRUE(OP().Of(IDC_PODSYP_ZADAN).checked);

  // a record whose levels differ is not copied
  Prvek().Napln(bod100);
  Vyplnit(IDC_TEREN, "252.1");
  EXPECT_EQ(OP().Of(IDC_UPR_TEREN).text, "252.30");

  // the copy buttons, each as if typed
  Prvek().Napln(bod100);
  ASSERT_TRUE(OP().Click(IDC_KOPIE_1003_1002));
  EXPECT_EQ(OP().Of(IDC_TEREN).text, "252.30");
  EXPECT_TRUE(OP().Of(IDC_TEREN_ZADAN).checked);
  Vyplnit(IDC_KOTA_HORNI, "250");
  ASSERT_TRUE(OP().Click(IDC_KOPIE_1004_1005));
  EXPECT_EQ(OP().Of(IDC_KOTA_DOLNI).text, "250");

  // a manhole without a sump keeps its bottom on the outlet level being typed
  Prvek().Napln(s2);
  Vyplnit(IDC_KOTA_DOLNI, "248.8");
  EXPECT_EQ(OP().Of(IDC_DNO_SACHTY).text, "248.8");
  // one with a sump does not
  Prvek().Napln(s1);
  Vyplnit(IDC_KOTA_DOLNI, "248.3");
  EXPECT_EQ(OP().Of(IDC_DNO_SACHTY).text, "248.00");
}

TEST_F(Editor, TheManholesBottomAndCoverRules) {
  const struct {
    const char* nazev;
    const char* poklop;
    bool teren_zadan;
    const char* dno;
    double ocekavany_poklop;  // NaN: the interpolated terrain plus 1.5
    double ocekavane_dno;     // NaN: the outlet level
  } pripady[] = {
      {"a bottom above the outlet is the outlet", "251.00", true, "249.0", 251.0, NAN},
      {"a bottom below the outlet is kept", "251.00", true, "247.9", 251.0, 247.9},
      {"a cover above the given terrain", "+1.5", true, "248.0", 252.5, 248.0},
      {"a cover above the interpolated terrain", "+1.5", false, "248.0", NAN, 248.0},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazev);
    Prvek().Napln(Jediny(TYP_SACHTA, 40.0));
    Vyplnit(IDC_TEREN, "251");
    OP().Check(IDC_TEREN_ZADAN, p.teren_zadan);
    Vyplnit(IDC_POKLOP, p.poklop);
    Vyplnit(IDC_DNO_SACHTY, p.dno);
    ASSERT_TRUE(OP().Click(IDC_ZMENIT));
    S_Trasa* r = Jediny(TYP_SACHTA, 40.0);
    ASSERT_NE(r, nullptr);
    EXPECT_DOUBLE_EQ(r->sachta->kota_poklopu, std::isnan(p.ocekavany_poklop) ? r->teren + 1.5 : p.ocekavany_poklop);
    EXPECT_GT(r->sachta->kota_poklopu, 250.0);
    EXPECT_DOUBLE_EQ(r->sachta->dolni_kota, std::isnan(p.ocekavane_dno) ? r->kota_dolni : p.ocekavane_dno);
  }
  // on Add the bottom is the outlet level, whatever is typed
  Prvek().Napln(Jediny(TYP_SACHTA, 40.0));
  Vyplnit(IDC_STANICENI, "60");
  Vyplnit(IDC_DNO_SACHTY, "240");
  ASSERT_TRUE(OP().Click(IDC_PRIDAT));
  S_Trasa* r = Jediny(TYP_SACHTA, 60.0);
  ASSERT_NE(r, nullptr);
  EXPECT_DOUBLE_EQ(r->sachta->dolni_kota, r->kota_dolni);
}

TEST_F(Editor, AddCopiesTheConnectionsOnlyWhenTheGridWasEditedAfterTheStationing) {
  Prvek().Napln(s1);
  Vyplnit(IDC_STANICENI, "60");
  ASSERT_TRUE(OP().Click(IDC_PRIDAT));
  EXPECT_EQ(Jediny(TYP_SACHTA, 60.0)->sachta->pripojky, nullptr);
  Prvek().Napln(s1);
  Vyplnit(IDC_STANICENI, "65");
  ASSERT_TRUE(OP().EditCell(IDC_PRIPOJKY, 1, 0, "č.p. 2a"));
  ASSERT_TRUE(OP().Click(IDC_PRIDAT));
  EXPECT_EQ(Pripojky(*Jediny(TYP_SACHTA, 65.0)->sachta), "[č.p. 1 249.50 150 0.40 90][č.p. 2a 249.70 200 0.60 270]");
  // the shown manhole is left as it was
  EXPECT_EQ(Pripojky(*s1->sachta), "[č.p. 1 249.50 150 0.40 90][č.p. 2 249.70 200 0.60 270]");
}

TEST_F(Editor, ElevationMarksFollowOnlyAChange) {
  // two marks of S1: at its outlet level and at its bottom
  ASSERT_EQ(trasa->PridejVKotu(42.0, 248.4, 11, 1, 0, 20, "", s1->id), 0);
  ASSERT_EQ(trasa->PridejVKotu(43.0, 248.0, 11, 1, 0, 20, "", s1->id), 0);
  Prekresli();
  auto Koty = [&] {
    std::string o;
    for (S_Trasa* k : Typu(TYP_VKOTA)) o += plt::Format("%d:%0.2lf ", k->id, k->vkota->kota);
    return o;
  };
  const int stare_id = s1->id;
  // Add at a new stationing: the marks stay with the shown manhole, at their levels
  Prvek().Napln(s1);
  Vyplnit(IDC_STANICENI, "60");
  Vyplnit(IDC_KOTA_DOLNI, "248.1");
  ASSERT_TRUE(OP().Click(IDC_PRIDAT));
  EXPECT_EQ(Koty(), plt::Format("%d:248.40 %d:248.00 ", stare_id, stare_id));
  // Change in place: the marks go with the new record and onto its new levels
  Prvek().Napln(s1);
  Vyplnit(IDC_KOTA_DOLNI, "248.2");
  OP().Check(IDC_NIVELETA_ZADANA, true);
  Vyplnit(IDC_DNO_SACHTY, "247.6");
  ASSERT_TRUE(OP().Click(IDC_ZMENIT));
  S_Trasa* nova = Jediny(TYP_SACHTA, 40.0);
  ASSERT_NE(nova, nullptr);
  EXPECT_EQ(Koty(), plt::Format("%d:248.20 %d:247.60 ", nova->id, nova->id));
  // moved by 0.01 or less, the marks stay
  Prvek().Napln(nova);
  Vyplnit(IDC_STANICENI, "40.008");
  OP().PressEnter();
  EXPECT_EQ(Typu(TYP_VKOTA).size(), 2u);
  // moved further, they go
  Prvek().Napln(Jediny(TYP_SACHTA, 40.008));
  Vyplnit(IDC_STANICENI, "41");
  ASSERT_TRUE(OP().Click(IDC_ZMENIT));
  EXPECT_TRUE(Typu(TYP_VKOTA).empty());
}

TEST_F(Editor, CrossingDescriptionsAndTheirCatalogue) {
  const std::string katalog = slozka + "/Dorvex/investice_s.txt";
  ASSERT_TRUE(std::filesystem::exists(katalog));
  const struct {
    const char* popis;
    const char* rozmer;
    const char* ulozeny;  // the description stored
    double dn, dn2;
  } pripady[] = {
      {"$K", "300/200", "$K  ", 300, 200},
      {"$k", "400", "$K  ", 400, 0},
      {"$T sloup", "250/120", "$T sloup", 250, 120},
      {"plynovod", "300/200", "plynovod", 300, 0},
      {"", "160", nullptr, 160, 0},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.popis);
    Prvek().Napln(Jediny(TYP_INVESTICE, 25.0));
    Vyplnit(IDC_SEZNAM_POPISU, p.popis);
    Vyplnit(IDC_HODNOTA_1, p.rozmer);
    ASSERT_TRUE(OP().Click(IDC_ZMENIT));
    S_Trasa* r = Jediny(TYP_INVESTICE, 25.0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->investice->typ, 3);
    if (p.ulozeny)
      EXPECT_EQ(r->investice->popis, std::optional<std::string>(p.ulozeny));
    else
      EXPECT_FALSE(r->investice->popis);
    EXPECT_DOUBLE_EQ(r->investice->dn, p.dn);
    EXPECT_DOUBLE_EQ(r->investice->dn2, p.dn2);
  }
  // the new descriptions are in the file and in the list; the empty one is not
  const std::string soubor = Cti(katalog);
  EXPECT_NE(soubor.find("\n$K  "), std::string::npos);
  EXPECT_NE(soubor.find("\n$T sloup"), std::string::npos);
  EXPECT_EQ(soubor.find("\n\n"), std::string::npos);
  EXPECT_NE(soubor.back(), '\n');  // no line break after the last entry
  const std::vector<std::string> seznam = OP().Of(IDC_SEZNAM_POPISU).items;
  EXPECT_NE(std::find(seznam.begin(), seznam.end(), "$T sloup"), seznam.end());

  // a name added to the file outside: listed when the box gets the focus, the typed text kept
  Prvek().Napln(Jediny(TYP_INVESTICE, 25.0));
  Zapis(katalog, Cti(katalog) + "\nkabel NN 4x");
  Vyplnit(IDC_SEZNAM_POPISU, "rozepsan");
  ASSERT_TRUE(OP().FocusOn(IDC_SEZNAM_POPISU));
  const std::vector<std::string> znovu = OP().Of(IDC_SEZNAM_POPISU).items;
  EXPECT_EQ(znovu.back(), "kabel NN 4x");
  EXPECT_EQ(OP().Of(IDC_SEZNAM_POPISU).text, "rozepsan");
  // "..." opens the file in the desktop's editor, as one argument
  ASSERT_TRUE(OP().Click(IDC_CISELNIK));
  EXPECT_EQ(spoustec.files, std::vector<std::string>{katalog});
}

TEST_F(Editor, TheSameRecordTypeIsWalkedAndMadeCurrentInTheDrawing) {
  Prvek().Napln(s2);
  EXPECT_TRUE(OP().Of(IDC_PREDCHOZI).enabled);
  EXPECT_FALSE(OP().Of(IDC_DALSI).enabled);
  ASSERT_TRUE(OP().Click(IDC_PREDCHOZI));
  EXPECT_EQ(OP().Of(IDC_STANICENI).text, "40.00");
  EXPECT_EQ(Aktualni(), s1);
  EXPECT_FALSE(OP().Of(IDC_PREDCHOZI).enabled);
  EXPECT_TRUE(OP().Of(IDC_POSLEDNI).enabled);
  ASSERT_TRUE(OP().Click(IDC_POSLEDNI));
  EXPECT_EQ(Aktualni(), s2);
  // the points: from the first to the last
  Prvek().Napln(bod0);
  ASSERT_TRUE(OP().Click(IDC_POSLEDNI));
  EXPECT_EQ(OP().Of(IDC_STANICENI).text, "100.00");
  EXPECT_EQ(Aktualni(), bod100);
  // a disabled button does nothing
  EXPECT_FALSE(OP().Click(IDC_DALSI));
}

TEST_F(Editor, APointBecomesAManhole) {
  Prvek().Napln(bod100);
  ASSERT_TRUE(OP().Click(IDC_NA_SACHTU));
  EXPECT_EQ(Jediny(TYP_TEREN, 100.0), nullptr);
  S_Trasa* r = Jediny(TYP_SACHTA, 100.0);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->sachta->popis, std::optional<std::string>("???"));
  EXPECT_DOUBLE_EQ(r->teren, 252.0);
  EXPECT_DOUBLE_EQ(r->kota_dolni, 249.5);
  // the editor now shows the manhole
  EXPECT_TRUE(OP().Of(IDC_PRIPOJKY).shown);
  EXPECT_EQ(OP().Of(IDC_POPIS).text, "???");
}

TEST_F(Editor, TheOtherLevelCountsOnlyWhileItIsShown) {
  // checked on a manhole, then the editor goes to a point, where the box is not shown
  Prvek().Napln(s1);
  OP().Check(IDC_JINA_KOTA_ZADANA, true);
  Vyplnit(IDC_JINA_KOTA, "200");
  Prvek().Napln(bod100);
  ASSERT_TRUE(OP().Click(IDC_ZMENIT));
  EXPECT_DOUBLE_EQ(Jediny(TYP_TEREN, 100.0)->kota_horni, 249.5);
  // on a manhole it is the pipe levels
  Prvek().Napln(s2);
  OP().Check(IDC_JINA_KOTA_ZADANA, true);
  Vyplnit(IDC_JINA_KOTA, "248.7");
  ASSERT_TRUE(OP().Click(IDC_ZMENIT));
  EXPECT_DOUBLE_EQ(Jediny(TYP_SACHTA, 80.0)->kota_horni, 248.7);
  EXPECT_DOUBLE_EQ(Jediny(TYP_SACHTA, 80.0)->kota_dolni, 248.7);
}

TEST_F(Editor, HelpOpensTheTopicOfTheShownRecordsType) {
  OP().PressHelp();  // nothing shown yet
  EXPECT_TRUE(spoustec.help.empty());
  const struct {
    S_Trasa* zaznam;
    int tema;
  } pripady[] = {{bod0, 599}, {s1, 598}, {investice, 600}, {vlozka, 601}};
  for (const auto& p : pripady) {
    Prvek().Napln(p.zaznam);
    OP().PressHelp();
    ASSERT_FALSE(spoustec.help.empty());
    EXPECT_EQ(spoustec.help.back(), GetPathEXE() + dll_lang_GetString1ByID(p.tema));
    EXPECT_TRUE(std::filesystem::exists(spoustec.help.back())) << spoustec.help.back();
  }
  OP().PressKey(plt::KEY_NUMPAD8);
  EXPECT_EQ(spoustec.help.back(), GetPathEXE() + dll_lang_GetString1ByID(597));
  EXPECT_TRUE(prompty.shown().empty());
  // a page that is not there is said so, not opened
  const size_t n = spoustec.help.size();
  const std::string data = GetPathEXE();
  setenv("PELTO_DATA_DIR", slozka.c_str(), 1);
  OP().PressHelp();
  setenv("PELTO_DATA_DIR", data.c_str(), 1);
  EXPECT_EQ(spoustec.help.size(), n);
  EXPECT_EQ(prompty.shown().size(), 1u);
}

TEST_F(Editor, EscapeHidesTheEditor) {
  Prvek().Napln(bod0);
  ASSERT_TRUE(OP().DialogShown());
  OP().PressEscape();
  EXPECT_FALSE(OP().DialogShown());
  EXPECT_FALSE(Prvek().JeViditelne());
}

}  // namespace
