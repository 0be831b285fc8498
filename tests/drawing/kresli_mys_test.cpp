// The pointer and the keys on fixture routes, through the engine's handlers: what a hover makes
// current and says, the grade-line and parallel-run drags with their undo steps, presses that
// end early, inserting and moving marks and labels, the datum edit, the selection popup, the
// right-click popup and the keys.

#include <cstdio>
#include <fstream>
#include <random>

#include "model/vychozi.h"
#include "mys_prostredi.h"

namespace {

// The sleeve fixture of the builder: S1 at 0 (247.00), a point at 30 between S1 and S2 at 80
// (247.80), interpolated; S2 has a bottom 0.30 below its invert.
class Niveleta : public MysTest {
 protected:
  void SetUp() override {
    MysTest::SetUp();
    Nacti("sachty.trasa");
    bod = Zaznam(TYP_TEREN, 30.0);
    ASSERT_NE(bod, nullptr);
    kresli->NastavKresliModPosunNiv();
    // on the point's vertical, clear of the datum line
    start = Stred(Cara(bod, VKT_OBECNY, true));
    Najed(start);
    ASSERT_EQ(Vlastnik(), bod);
  }
  S_Trasa* bod = nullptr;
  plt::Point start{};
};

}  // namespace

TEST_F(Niveleta, DragLowersBothLevelsByThePointersTravelAndIsOneUndoStep) {
  struct {
    double meritko;
    int dy;      // pixels, down positive
    double H;    // metres the levels go down
  } pripady[] = {{1.0, 20, 0.2}, {2.0, 20, 0.4}, {1.0, -35, -0.35}, {0.5, 7, 0.035}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.dy);
    Meritko(p.meritko);
    start = Stred(Cara(bod, VKT_OBECNY, true));
    Najed(start);
    const double horni = bod->kota_horni, dolni = bod->kota_dolni;
    const int snimku = trasa->undo_posledni;
    // the press a few pixels off the line: the drag counts from the press, not from the line
    const plt::Point stisk{start.x + 3, start.y - 4};
    Najed(stisk);
    Tahni(stisk, {{stisk.x, stisk.y + p.dy / 2}, {stisk.x + 5, stisk.y + p.dy}});
    bod = Zaznam(TYP_TEREN, 30.0);
    EXPECT_NEAR(bod->kota_horni, horni - p.H, 1e-9);
    EXPECT_NEAR(bod->kota_dolni, dolni - p.H, 1e-9);
    EXPECT_EQ(bod->niveleta_zadana, '*');
    EXPECT_EQ(trasa->undo_posledni, snimku + 1);
    EXPECT_EQ(kresli->niv_x, INT_MAX);  // no drag remains
    EXPECT_EQ(trasa->zmeneno, 1);
  }
  // the dragged point is a given level now: a point added later below it interpolates from it,
  // as a whole-list pass does
  trasa->PridejTerenNiveletu(55.0, -1000.0, -1000.0, -1000.0, -1000.0, -1000.0, false);
  std::vector<double> po_pridani;
  for (DL_Trasa* u = trasa->hlava; u; u = u->next) po_pridani.push_back(u->data->kota_horni);
  trasa->cela_interpolace = true;
  trasa->InterpolujCelyList();
  trasa->cela_interpolace = false;
  std::vector<double> cela;
  for (DL_Trasa* u = trasa->hlava; u; u = u->next) cela.push_back(u->data->kota_horni);
  EXPECT_EQ(po_pridani, cela);
  // one undo step takes the last drag back
  trasa->KrokZpet();
  bod = Zaznam(TYP_TEREN, 30.0);
  EXPECT_NEAR(bod->kota_dolni, 247.3 - 0.2 - 0.4 + 0.35, 1e-6);
}

TEST_F(Niveleta, TheDragShowsItsRubberLineAndNewLevels) {
  kresli->OnLButtonDown(MK_LBUTTON, start);
  ASSERT_NE(kresli->niv_x, INT_MAX);
  Najed({start.x, start.y + 20}, MK_LBUTTON);
  EXPECT_TRUE(kresli->tazeni);
  // a = b = 247.30 - 0.20, the shift +0.20 reported as -H, depth 250.40 - 247.10 + subbase
  const std::string ocekavany = plt::Format("nová niveleta 247.10 / 247.10,  posun -0.20 m,  hloubka %0.2lf m",
                                            250.4 - 247.1 + bod->podsyp);
  EXPECT_EQ(kresli->VratStavovyText(), ocekavany);
  ASSERT_FALSE(bar.texts.empty());
  EXPECT_EQ(bar.texts.back(), ocekavany);
  // the two red segments through the dragged point, 20 pixels lower
  plt::RecordingTarget t;
  kresli->KresliTahy(t);
  const auto cary = t.Of(plt::RecordingTarget::Kind::Line);
  ASSERT_EQ(cary.size(), 2u);
  EXPECT_EQ(cary[0].cur_pen, (plt::PenSpec{plt::PEN_SOLID, 1, plt::Rgb(255, 0, 0)}));
  EXPECT_EQ(cary[0].c, kresli->niv_x);
  EXPECT_EQ(cary[0].d, kresli->niv_y + 20);
  EXPECT_EQ(cary[1].a, kresli->niv_x);
  EXPECT_EQ(cary[1].c, kresli->niv_x2);
  // the pointer moving over the sheet meanwhile keeps the dragged element current
  const int repaints = view.repaints;
  Najed({start.x + 200, start.y + 30}, MK_LBUTTON);
  EXPECT_EQ(Vlastnik(), bod);
  EXPECT_GT(view.repaints, repaints);
  kresli->OnLButtonUp(0, {start.x + 200, start.y + 30});
  EXPECT_FALSE(kresli->tazeni);
}

TEST_F(Niveleta, AClickWithoutMovementMakesAGradeBreakAndNothingElse) {
  const double horni = bod->kota_horni, dolni = bod->kota_dolni;
  S_Trasa* s2 = Zaznam(TYP_SACHTA, 80.0);
  const double s2_dolni = s2->kota_dolni, s2_dno = s2->sachta->dolni_kota;
  const int snimku = trasa->undo_posledni;
  kresli->OnLButtonDown(MK_LBUTTON, start);
  kresli->OnLButtonUp(0, start);
  bod = Zaznam(TYP_TEREN, 30.0);
  EXPECT_DOUBLE_EQ(bod->kota_horni, horni);
  EXPECT_DOUBLE_EQ(bod->kota_dolni, dolni);
  EXPECT_EQ(bod->niveleta_zadana, '*');
  EXPECT_EQ(trasa->undo_posledni, snimku + 1);
  s2 = Zaznam(TYP_SACHTA, 80.0);
  EXPECT_DOUBLE_EQ(s2->kota_dolni, s2_dolni);
  EXPECT_DOUBLE_EQ(s2->sachta->dolni_kota, s2_dno);
}

TEST_F(Niveleta, AManholeDragMovesItsBottomAndMarks) {
  S_Trasa* s2 = Zaznam(TYP_SACHTA, 80.0);
  // marks at the manhole's bottom and at its invert, beside it
  trasa->PridejVKotu(81.0, s2->sachta->dolni_kota, 11, 1, 0, 20, nullptr, s2->id);
  trasa->PridejVKotu(82.0, s2->kota_dolni, 11, 1, 0, 20, nullptr, s2->id);
  Prestav();
  const plt::Point p = Stred(Cara(s2, VKT_OBECNY, true));
  Najed(p);
  ASSERT_EQ(Vlastnik(), s2);
  Tahni(p, {{p.x, p.y + 50}});
  s2 = Zaznam(TYP_SACHTA, 80.0);
  EXPECT_NEAR(s2->kota_dolni, 247.8 - 0.5, 1e-9);
  EXPECT_NEAR(s2->sachta->dolni_kota, 247.5 - 0.5, 1e-9);
  EXPECT_NEAR(Zaznam(TYP_VKOTA, 81.0)->vkota->kota, 247.0, 1e-9);
  EXPECT_NEAR(Zaznam(TYP_VKOTA, 82.0)->vkota->kota, 247.3, 1e-9);
}

TEST_F(Niveleta, APressThatEndedEarlyLeavesTheRouteAlone) {
  struct {
    const char* jak;
    int dialog;        // visible during the press, 0 for none
    bool bez_aktualniho;
    const char* volani;  // what the dialog was asked, "" for none
  } pripady[] = {
      {"slope dialog", DLG_SKLON, false, "uzel"},
      {"save-range dialog", DLG_ROZSAH_ULOZENI, false, "prvek"},
      {"stationing shift", DLG_POSUN_STANICENI, false, "staniceni 30.00"},
      {"nothing current", 0, true, "tabulka"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.jak);
    Najed(start);
    dialogy.viditelne.clear();
    dialogy.volani.clear();
    if (p.dialog) dialogy.viditelne.push_back(p.dialog);
    if (p.bez_aktualniho) kresli->l_curr = nullptr;
    const double dolni = bod->kota_dolni;
    const char zadana = bod->niveleta_zadana;
    const int snimku = trasa->undo_posledni;
    kresli->OnLButtonDown(MK_LBUTTON, start);
    // the pointer goes on and the button comes up somewhere else
    dialogy.viditelne.clear();
    Najed(start);
    Najed({start.x, start.y + 40}, MK_LBUTTON);
    kresli->OnLButtonUp(0, {start.x, start.y + 40});
    EXPECT_DOUBLE_EQ(bod->kota_dolni, dolni);
    EXPECT_EQ(bod->niveleta_zadana, zadana);
    EXPECT_EQ(trasa->undo_posledni, snimku);
    ASSERT_FALSE(dialogy.volani.empty());
    EXPECT_EQ(dialogy.volani.front(), p.volani);
  }
  // a release without any press
  const int snimku = trasa->undo_posledni;
  kresli->OnLButtonUp(0, start);
  EXPECT_EQ(trasa->undo_posledni, snimku);
}

TEST_F(MysTest, AParallelRunDragMovesBothEndsToTheNewSheetLevel) {
  Nacti("mys.trasa");
  S_Trasa* zacatek = Zaznam(TYP_SOUBEH, 100.0);
  S_Trasa* konec = Zaznam(TYP_SOUBEH, 130.0);
  ASSERT_TRUE(zacatek && konec);
  kresli->NastavKresliModPosunSoubeh();
  EXPECT_EQ(view.cursor, plt::CURSOR_SOUBEH);
  C_Line* vodorovna = nullptr;
  for (SL_Line* u = kresli->VratPrvniLine(); u; u = u->next)
    if (u->line->owner == zacatek && u->line->y1 == u->line->y2) vodorovna = u->line;
  ASSERT_NE(vodorovna, nullptr);
  const int y = vodorovna->y1;
  const plt::Point p = Stred(vodorovna);
  // anywhere near it: parallel-run mode only picks parallel runs
  Najed({p.x, p.y + 300});
  ASSERT_EQ(Vlastnik(), zacatek);
  const int snimku = trasa->undo_posledni;
  kresli->OnLButtonDown(MK_LBUTTON, {p.x, p.y + 300});
  Najed({p.x + 40, p.y + 300 - 60}, MK_LBUTTON);
  EXPECT_EQ(kresli->sb_y, kresli->y_okno(y) - 60);  // the rubber line follows from the line
  kresli->OnLButtonUp(0, {p.x + 40, p.y + 240});
  zacatek = Zaznam(TYP_SOUBEH, 100.0);
  konec = Zaznam(TYP_SOUBEH, 130.0);
  EXPECT_EQ(zacatek->soubeh->uroven, y - 60);
  EXPECT_EQ(konec->soubeh->uroven, y - 60);
  EXPECT_EQ(trasa->undo_posledni, snimku + 1);
  EXPECT_EQ(kresli->sb_x1, INT_MAX);
  // undo brings the run's level back
  trasa->KrokZpet();
  EXPECT_EQ(Zaznam(TYP_SOUBEH, 100.0)->soubeh->uroven, y);
}

TEST_F(MysTest, HoverPicksTheNearestOwnedLineAndDescribesItsRecord) {
  Nacti("mys.trasa");
  trasa->PridejVKotu(30.0, 248.5, 11, 1, 0, 20, nullptr, -1);
  S_Texty texty;
  texty.radky = {S_RadekTextu{"abc", 4}};
  trasa->PridejPopis(110.0, 249.0, 112.0, 251.0, &texty, 0, 20, 1, 0);
  Prestav();
  struct {
    int typ;
    double st;
    int TypVkt;  // of the line hovered, -1 any
    const char* text;
    int dy = 0;  // pixels off the line's middle
  } pripady[] = {
      {TYP_TEREN, 20.0, -1,
       "st = 20.00  terén 250.40*  upr. terén 250.40*  dno 247.11  / 247.11  podsyp 0.10   hloubka 3.39"},
      {TYP_SACHTA, 0.0, VKT_OBECNY,
       "S1  st = 0.00  terén 250.00*  upr. terén 250.00*  dno 247.00* / 247.00  podsyp 0.10*  hloubka 3.10"},
      {TYP_MATERIAL, 5.0, -1, "st = 5.00  materiál: profil 1, DN 300, PVC"},
      {TYP_INVESTICE, 40.0, -1, "st = 40.00  objekt: dno 248.00, rozměr 500, plyn"},
      {TYP_VLOZKA, 50.0, -1, "st = 50.00  vložka vlevo: DN 150.00, přítok 2.50 l/s"},
      {TYP_CHRANICKA, 60.0, -1, "st = 60.00  začátek chráničky: DN 400, odsazení 0.20, ch1"},
      {TYP_CHRANICKA, 70.0, -1, "st = 70.00  konec chráničky: DN 400, odsazení 0.20, ch1"},
      {TYP_KULTURA, 75.0, -1, "st = 75.00  kultura: louka"},
      {TYP_KATASTR, 85.0, -1, "st = 85.00  katastrální území: Dolní"},
      {TYP_PARCELA, 90.0, -1, "st = 90.00  parcela"},
      {TYP_POVODI, 95.0, -1, "st = 95.00  povodí: P1"},
      // the end's tick, clear of the start's line that ends on it
      {TYP_SOUBEH, 130.0, -1, "st = 130.00  konec souběhu: vodovod", 10},
      {TYP_SOUBEH, 100.0, VKT_SOUBEH, "st = 100.00  začátek souběhu: vodovod", 10},
      {TYP_VKOTA, 30.0, -1, "st = 30.00  výšková kóta 248.50"},
      {TYP_POPIS, 110.0, VKT_POPIS_TEXT, "st = 110.00  popis"},
  };
  for (const auto& p : pripady) {
    S_Trasa* r = Zaznam(p.typ, p.st);
    ASSERT_NE(r, nullptr) << p.typ;
    const C_Line* l = Cara(r, p.TypVkt, true);
    ASSERT_NE(l, nullptr) << p.typ;
    const plt::Point bod{Stred(l).x, Stred(l).y + p.dy};
    Najed(bod);
    EXPECT_EQ(Vlastnik(), r) << p.typ << " " << p.st;
    // the stationing under the pointer follows the description
    const double st_mysi = kresli->x_skut(bod.x) * 100.0 / 1000.0;
    EXPECT_EQ(kresli->VratStavovyText(), std::string(p.text) + plt::Format("   [st = %0.2lf]", st_mysi))
        << p.typ << " " << p.st;
    EXPECT_EQ(dialogy.v_tabulce, nullptr);  // the route table is not shown
  }
  // a shown route table follows the pointer
  dialogy.viditelne = {DLG_TRASA};
  S_Trasa* kultura = Zaznam(TYP_KULTURA, 75.0);
  Najed(Stred(Cara(kultura)));
  EXPECT_EQ(dialogy.v_tabulce, kultura);
}

TEST_F(MysTest, HoverStaysIdleDuringPlaybackAndPansWithShift) {
  Nacti("sachty.trasa");
  S_Trasa* bod = Zaznam(TYP_TEREN, 30.0);
  const plt::Point p = Stred(Cara(bod, VKT_OBECNY, true));
  g_PrehravaniZastaveno = 0;
  Najed(p);
  kresli->OnLButtonDown(MK_LBUTTON, p);
  kresli->OnRButtonDown(MK_RBUTTON, p);
  EXPECT_EQ(kresli->l_curr, nullptr);
  EXPECT_TRUE(view.popups.empty());
  g_PrehravaniZastaveno = 1;
  Najed(p);
  EXPECT_EQ(Vlastnik(), bod);

  // Shift alone pans: the window follows the pointer's travel
  const int x0 = g_Ram.x0, y0 = g_Ram.y0;
  Najed({100, 100}, MK_SHIFT);
  EXPECT_EQ(view.cursor, plt::CURSOR_PAN);
  Najed({130, 90}, MK_SHIFT);
  EXPECT_EQ(g_Ram.x0, x0 - 30);
  EXPECT_EQ(g_Ram.y0, y0 + 10);
  Najed({140, 90});  // released: the pan ends, the next one starts afresh
  Najed({200, 200}, MK_MBUTTON);
  EXPECT_EQ(g_Ram.x0, x0 - 30);
  Najed({190, 200}, MK_MBUTTON);
  EXPECT_EQ(g_Ram.x0, x0 - 20);
}

TEST_F(MysTest, InsertModeAddsFreeOrAttachedMarksAndLabels) {
  Nacti("sachty.trasa");
  S_Trasa* s2 = Zaznam(TYP_SACHTA, 80.0);
  g_VychoziVKota = S_VychoziVKota{12, 0, plt::Rgb(0, 0, 255), 25};
  // a free mark at the pointer, with the remembered look
  kresli->NastavVlozitKotu();
  EXPECT_EQ(kresli->VratNastVklKotu(), 1);
  EXPECT_EQ(view.cursor, plt::CURSOR_INSERT_KOTA);
  const plt::Point volny = Okno(1000, -1200);  // stationing 100, 12 m above the datum
  Najed(volny);
  const int snimku = trasa->undo_posledni;
  kresli->OnLButtonDown(MK_LBUTTON, volny);
  kresli->OnLButtonUp(0, volny);
  S_Trasa* k = Zaznam(TYP_VKOTA, 100.0);
  ASSERT_NE(k, nullptr);
  EXPECT_NEAR(k->vkota->kota, kresli->mys_sr + 12.0, 1e-9);
  EXPECT_EQ(k->vkota->orientace, 12);
  EXPECT_EQ(k->vkota->vypln, 0);
  EXPECT_EQ(k->vkota->barva, plt::Rgb(0, 0, 255));
  EXPECT_EQ(k->id, -1);
  EXPECT_EQ(trasa->undo_posledni, snimku + 1);
  EXPECT_EQ(kresli->VratNastVklKotu(), 1);  // the mode stays

  // with Ctrl on a manhole: attached, at the manhole's nearest level, filled
  const plt::Point u_sachty = Okno(800, -1005);
  Najed(u_sachty);
  ASSERT_EQ(Vlastnik(), s2);
  kresli->OnLButtonDown(MK_LBUTTON | MK_CONTROL, u_sachty);
  kresli->OnLButtonUp(0, u_sachty);
  S_Trasa* pripojena = nullptr;
  for (DL_Trasa* u = trasa->hlava; u; u = u->next)
    if (u->data->vkota && u->data->id == Zaznam(TYP_SACHTA, 80.0)->id) pripojena = u->data;
  ASSERT_NE(pripojena, nullptr);
  EXPECT_EQ(pripojena->vkota->vypln, 1);
  const double kota = pripojena->vkota->kota;
  s2 = Zaznam(TYP_SACHTA, 80.0);
  EXPECT_TRUE(std::fabs(kota - s2->kota_dolni) < 1e-9 || std::fabs(kota - s2->sachta->dolni_kota) < 1e-9 ||
              std::fabs(kota - s2->teren) < 1e-9 || std::fabs(kota - s2->sachta->kota_poklopu) < 1e-9)
      << kota;

  // a label: its text point 2 m beyond the pointer both ways, "???" twice
  g_VychoziPopis = S_VychoziPopis{plt::Rgb(0, 128, 0), 30, 1, 0};
  kresli->NastavVlozitPopis();
  EXPECT_EQ(kresli->VratNastVklKotu(), 0);
  const plt::Point pp = Okno(1000, -1400);
  Najed(pp);
  kresli->OnLButtonDown(MK_LBUTTON, pp);
  kresli->OnLButtonUp(0, pp);
  S_Trasa* popis = Zaznam(TYP_POPIS, 100.0);
  ASSERT_NE(popis, nullptr);
  EXPECT_NEAR(popis->popis->kota, kresli->mys_sr + 14.0, 1e-9);
  EXPECT_NEAR(popis->popis->podtrzeni_st, 102.0, 1e-9);
  EXPECT_NEAR(popis->popis->podtrzeni_kota, popis->popis->kota + 2.0, 1e-9);
  ASSERT_EQ(popis->popis->texty->Pocet(), 2);
  EXPECT_EQ(popis->popis->texty->radky[1].text, "???");
  EXPECT_EQ(popis->popis->barva, plt::Rgb(0, 128, 0));
  EXPECT_EQ(popis->popis->vyska_popisu, 30);
  EXPECT_EQ(popis->popis->cary, 1);
  EXPECT_EQ(popis->popis->orientace, 0);
}

TEST_F(MysTest, HeldKeysChooseTheModeOfOneClick) {
  Nacti("sachty.trasa");
  const plt::Point p = Okno(1000, -1200);
  Najed(p);
  NastavDrzenouKlavesu(VK_K, true);
  kresli->OnLButtonDown(MK_LBUTTON, p);
  kresli->OnLButtonUp(0, p);
  NastavDrzenouKlavesu(VK_K, false);
  EXPECT_NE(Zaznam(TYP_VKOTA, 100.0), nullptr);
  EXPECT_EQ(view.cursor, plt::CURSOR_INSERT_KOTA);
  // Z held: one zoom rectangle, then info mode
  kresli->NastavKresliModInfo();
  NastavDrzenouKlavesu(VK_Z, true);
  Najed({100, 100});
  kresli->OnLButtonDown(MK_LBUTTON, {100, 100});
  NastavDrzenouKlavesu(VK_Z, false);
  EXPECT_EQ(kresli->JeNastavenZoom(), true);
  const int zaznamu = g_Ram.VratPocetZaznamu();
  Najed({300, 250}, MK_LBUTTON);
  kresli->OnLButtonUp(0, {300, 250});
  EXPECT_EQ(g_Ram.VratPocetZaznamu(), zaznamu + 1);
  EXPECT_FALSE(kresli->JeNastavenZoom());
  EXPECT_TRUE(kresli->JeNastavenoInfo());
}

namespace {

// A mark free at 50 m and a label at 60 m on the sleeve fixture, in move mode.
class Posun : public MysTest {
 protected:
  void SetUp() override {
    MysTest::SetUp();
    Nacti("sachty.trasa");
    trasa->PridejVKotu(50.0, 248.0, 11, 1, plt::Rgb(0, 0, 255), 20, "kóta", -1);
    S_Texty t;
    t.radky = {S_RadekTextu{"první", 7}, S_RadekTextu{"druhý", 7}};
    trasa->PridejPopis(60.0, 248.5, 62.0, 250.0, &t, plt::Rgb(0, 128, 0), 20, 1, 0);
    Prestav();
  }
  // Hovers until the move cursor fits the element (the first move only changes the cursor).
  void NajedDvakrat(plt::Point p) {
    Najed(p);
    Najed(p);
  }
  // The window point of a sheet position given as stationing and level.
  plt::Point Misto(double st, double kota) {
    const double D = Zaznam(TYP_TEREN, 30.0)->srovnavaci_rovina;
    return Okno(static_cast<int>(st * 10.0), static_cast<int>((D - kota) * 100.0));
  }
};

}  // namespace

TEST_F(Posun, AMarkMovesToTheDropAndADropOnItsOwnPlaceChangesNothing) {
  kresli->NastavKresliModMove();
  S_Trasa* k = Zaznam(TYP_VKOTA, 50.0);
  ASSERT_NE(k, nullptr);
  // the mark's own point: its stem is the nearest line
  const plt::Point misto = Misto(50.0, 248.0);
  NajedDvakrat(misto);
  ASSERT_EQ(Vlastnik(), k);
  EXPECT_EQ(view.cursor, plt::CURSOR_MOVE_KOTA);
  const int snimku = trasa->undo_posledni;
  Tahni(misto, {misto});
  EXPECT_EQ(Zaznam(TYP_VKOTA, 50.0), k);  // the same record, untouched
  EXPECT_EQ(trasa->undo_posledni, snimku);
  EXPECT_EQ(kresli->VratNastBMove(), 1);  // the move command's mode stays

  NajedDvakrat(misto);
  const plt::Point cil = Misto(55.0, 249.0);
  Tahni(misto, {cil});
  EXPECT_EQ(Zaznam(TYP_VKOTA, 50.0), nullptr);
  S_Trasa* nova = Zaznam(TYP_VKOTA, 55.0);
  ASSERT_NE(nova, nullptr);
  EXPECT_NEAR(nova->vkota->kota, 249.0, 1e-9);
  EXPECT_EQ(nova->vkota->text, "kóta");
  EXPECT_EQ(nova->vkota->barva, plt::Rgb(0, 0, 255));
  EXPECT_EQ(trasa->undo_posledni, snimku + 1);
  EXPECT_NE(std::find(dialogy.volani.begin(), dialogy.volani.end(), "skryj 180"), dialogy.volani.end());
}

TEST_F(Posun, AMarkDroppedOnAnotherMarkStaysWhereItWas) {
  trasa->PridejVKotu(55.0, 249.0, 11, 1, 0, 20, nullptr, -1);
  Prestav();
  NastavDrzenouKlavesu(VK_Q, true);  // Q held: one move
  S_Trasa* k = Zaznam(TYP_VKOTA, 50.0);
  const plt::Point misto = Misto(50.0, 248.0);
  NajedDvakrat(misto);
  kresli->OnLButtonDown(MK_LBUTTON, misto);
  NastavDrzenouKlavesu(VK_Q, false);
  ASSERT_EQ(Vlastnik(), k);
  Najed(Misto(55.0, 249.0), MK_LBUTTON);
  kresli->OnLButtonUp(0, Misto(55.0, 249.0));
  EXPECT_EQ(Zaznam(TYP_VKOTA, 50.0), k);
  EXPECT_NE(Zaznam(TYP_VKOTA, 55.0), nullptr);
  // a move entered with Q held ends with the click
  EXPECT_EQ(kresli->VratNastBMove(), 0);
  EXPECT_EQ(view.cursor, plt::CURSOR_INFO);
}

TEST_F(Posun, ALabelMovesItsPointOrItsText) {
  kresli->NastavKresliModMove();
  S_Trasa* p = Zaznam(TYP_POPIS, 60.0);
  ASSERT_NE(p, nullptr);
  // the text part
  const plt::Point text = Stred(Cara(p, VKT_POPIS_TEXT));
  NajedDvakrat(text);
  ASSERT_EQ(Vlastnik(), p);
  EXPECT_EQ(view.cursor, plt::CURSOR_MOVE_POPIS_TEXT);
  const plt::Point cil{text.x + 50, text.y - 100};
  Tahni(text, {cil});
  p = Zaznam(TYP_POPIS, 60.0);
  ASSERT_NE(p, nullptr);
  EXPECT_NEAR(p->popis->kota, 248.5, 1e-9);  // the labelled point stays
  EXPECT_NEAR(p->popis->podtrzeni_st, kresli->mys_staniceni, 1e-9);
  EXPECT_NEAR(p->popis->podtrzeni_kota, kresli->mys_kota, 1e-9);
  EXPECT_GT(p->popis->podtrzeni_kota, 250.5);
  ASSERT_EQ(p->popis->texty->Pocet(), 2);
  EXPECT_EQ(p->popis->texty->radky[0].text, "první");
  EXPECT_EQ(p->popis->barva, plt::Rgb(0, 128, 0));

  // the labelled point, by the tick at it
  const C_Line* tick = nullptr;
  for (SL_Line* u = kresli->VratPrvniLine(); u; u = u->next)
    if (u->line->owner == p && u->line->TypVkt == VKT_POPIS_BOD && u->line->width == 5) tick = u->line;
  ASSERT_NE(tick, nullptr);
  const plt::Point bod = Okno(tick->x1, tick->y1);
  NajedDvakrat(bod);
  ASSERT_EQ(Vlastnik(), p);
  EXPECT_EQ(view.cursor, plt::CURSOR_MOVE_POPIS);
  const double text_st = p->popis->podtrzeni_st;
  Tahni(bod, {Misto(65.0, 247.5)});
  EXPECT_EQ(Zaznam(TYP_POPIS, 60.0), nullptr);
  p = Zaznam(TYP_POPIS, 65.0);
  ASSERT_NE(p, nullptr);
  EXPECT_NEAR(p->popis->kota, 247.5, 1e-9);
  EXPECT_NEAR(p->popis->podtrzeni_st, text_st, 1e-9);
}

TEST_F(MysTest, TheDatumEditTakesANumberRefusesTextAndRemovesPlanesOnRequest) {
  Nacti("soubeh.trasa");  // a user plane at 60 m (240.00)
  S_Trasa* prvni = trasa->hlava->data;
  S_Trasa* u60 = Zaznam(TYP_TEREN, 60.0);
  ASSERT_TRUE(u60 && u60->uziv_sr);
  auto otevri = [&](S_Trasa* r) {
    const C_Line* l = Cara(r, VKT_OBECNY);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->y1, 0);
    const plt::Point p = Stred(l);
    Najed(p);
    ASSERT_EQ(Vlastnik(), r);
    kresli->OnLButtonDown(MK_LBUTTON, p);
  };
  otevri(u60);
  ASSERT_NE(kresli->VratEdit(), nullptr);
  EXPECT_TRUE(view.edit.alive);
  EXPECT_EQ(view.edit.text, "240.00");
  EXPECT_EQ(view.edit.sel_from, 0);
  EXPECT_EQ(view.edit.sel_to, 30);
  EXPECT_TRUE(view.edit.focus);
  EXPECT_TRUE(view.edit.captured);
  EXPECT_EQ(view.cursor, plt::CURSOR_SR_EDIT);
  EXPECT_EQ(kresli->l_edit->line->state, 3);
  EXPECT_EQ(view.edit.rect.Height(), 20);
  EXPECT_EQ(view.edit.rect.Width(), 50);

  // Up lowers, Down raises
  EXPECT_TRUE(view.edit.keys(VK_UP));
  EXPECT_EQ(view.edit.text, "239.00");
  EXPECT_TRUE(view.edit.keys(VK_DOWN));
  EXPECT_TRUE(view.edit.keys(VK_DOWN));
  EXPECT_EQ(view.edit.text, "241.00");
  EXPECT_FALSE(view.edit.keys('5'));  // typing is the box's own

  // not a number: refused, the box stays for a correction
  view.edit.text = "24l,5";
  const int snimku = trasa->undo_posledni;
  EXPECT_TRUE(view.edit.keys(VK_RETURN));
  ASSERT_EQ(prompts.shown().size(), 1u);
  EXPECT_NE(prompts.shown()[0].text.find("24l,5"), std::string::npos);
  EXPECT_TRUE(view.edit.alive);
  EXPECT_TRUE(view.edit.captured);
  EXPECT_DOUBLE_EQ(Zaznam(TYP_TEREN, 60.0)->srovnavaci_rovina, 240.0);
  EXPECT_EQ(trasa->undo_posledni, snimku);

  // a comma for the point; Enter in the box applies it and closes the box after its key
  view.edit.text = " 241,5 ";
  EXPECT_TRUE(view.edit.keys(VK_RETURN));
  EXPECT_FALSE(view.edit.alive);
  EXPECT_EQ(kresli->VratEdit(), nullptr);
  EXPECT_EQ(kresli->l_edit, nullptr);
  EXPECT_DOUBLE_EQ(Zaznam(TYP_TEREN, 60.0)->srovnavaci_rovina, 241.5);
  EXPECT_EQ(trasa->undo_posledni, snimku + 1);
  EXPECT_EQ(Vykres()->uziv_roviny, 1);
  EXPECT_EQ(view.cursor, plt::CURSOR_INFO);

  // emptied at the first record, with another user plane: asked, and No keeps that plane
  otevri(prvni);
  view.edit.text = "";
  prompts.Answer(plt::IDNO);
  kresli->OnKeyDown(VK_RETURN, 1, 0);
  ASSERT_EQ(prompts.shown().size(), 2u);
  EXPECT_EQ(prompts.shown()[1].flags, plt::MB_YESNO | plt::MB_ICONQUESTION);
  EXPECT_EQ(Zaznam(TYP_TEREN, 60.0)->uziv_sr, 1);
  EXPECT_EQ(Vykres()->uziv_roviny, 0);
  // and Yes removes every plane
  otevri(prvni);
  view.edit.text = "";
  prompts.Answer(plt::IDYES);
  kresli->OnKeyDown(VK_RETURN, 1, 0);
  EXPECT_EQ(Zaznam(TYP_TEREN, 60.0)->uziv_sr, 0);
  EXPECT_EQ(Vykres()->kota_sr_pocatku, 0.0);
}

TEST_F(MysTest, TheDatumEditClosesOnAPointerMoveAndWithoutAViewBox) {
  Nacti("sachty.trasa");
  S_Trasa* bod = Zaznam(TYP_TEREN, 30.0);
  const plt::Point p = Stred(Cara(bod, VKT_OBECNY));
  Najed(p);
  kresli->OnLButtonDown(MK_LBUTTON, p);
  ASSERT_TRUE(view.edit.alive);
  // Escape lets the mouse go; the next move over the view closes the box
  EXPECT_TRUE(view.edit.keys(VK_ESCAPE));
  EXPECT_FALSE(view.edit.captured);
  EXPECT_EQ(view.edit.releases, 1);
  Najed({p.x + 1, p.y});
  EXPECT_FALSE(view.edit.alive);
  EXPECT_EQ(view.cursor, plt::CURSOR_INFO);
  // a view that cannot make a box: the element is marked, nothing else
  view.can_edit = false;
  Najed(p);
  kresli->OnLButtonDown(MK_LBUTTON, p);
  EXPECT_EQ(kresli->VratEdit(), nullptr);
  ASSERT_NE(kresli->l_edit, nullptr);
  kresli->OnKeyDown(VK_RETURN, 1, 0);  // Enter then zooms to the drawing
  EXPECT_NE(kresli->l_edit, nullptr);
}

TEST_F(MysTest, TheSelectionPopupOffersEachRecordAtTheStationingOnce) {
  Nacti("sachty.trasa");
  trasa->PridejInvestici(30.005, 1, 500, 248.0, "plyn", 0);
  trasa->PridejVlozku(30.0, 150, -1, 0, "vl");
  Prestav();
  S_Trasa* bod = Zaznam(TYP_TEREN, 30.0);
  const C_Line* l = Cara(bod, VKT_OBECNY, true);
  ASSERT_EQ(l->x1, l->x2);
  const plt::Point p = Stred(l);
  Najed(p);
  ASSERT_NE(Vlastnik(), nullptr);
  view.popup_answer = 121;
  kresli->OnLButtonDown(MK_LBUTTON, p);
  ASSERT_EQ(view.popups.size(), 1u);
  const auto& polozky = view.popups[0];
  ASSERT_EQ(polozky.size(), 3u);  // each record once, although each has several lines there
  EXPECT_EQ(polozky[0].id, 120);
  EXPECT_EQ(polozky[1].id, 121);
  EXPECT_EQ(polozky[2].id, 122);
  // in the order of their lines
  std::vector<std::string> texty;
  for (const auto& i : polozky) texty.push_back(i.text);
  std::vector<S_Trasa*> poradi;
  for (SL_Line* u = kresli->VratPrvniLine(); u; u = u->next) {
    S_Trasa* r = u->line->owner;
    if (r && std::fabs(r->staniceni - 30.0) < 0.01 && std::find(poradi.begin(), poradi.end(), r) == poradi.end())
      poradi.push_back(r);
  }
  ASSERT_EQ(poradi.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const std::string ocekavany = poradi[i]->typ == TYP_TEREN      ? "Bod terénu"
                                  : poradi[i]->typ == TYP_INVESTICE ? "Objekt plyn"
                                                                    : "???";  // a branch piece has no text
    EXPECT_EQ(texty[i], ocekavany);
  }
  // the second one chosen: it is current, active and in its dialog
  EXPECT_EQ(Vlastnik(), poradi[1]);
  EXPECT_EQ(dialogy.otevreny, poradi[1]);
  EXPECT_EQ(trasa->id_aktivni, poradi[1]->id);
  EXPECT_EQ(kresli->l_dialog, kresli->l_curr);
  EXPECT_EQ(kresli->l_curr->line->state, 3);
  // a choice past the entries does nothing
  dialogy.otevreny = nullptr;
  kresli->ZavolejVyber(4);
  EXPECT_EQ(dialogy.otevreny, nullptr);
}

TEST_F(MysTest, AClickOpensTheDialogOrTellsARegisteredHost) {
  Nacti("sachty.trasa");
  S_Trasa* s1 = Zaznam(TYP_SACHTA, 0.0);
  S_Trasa* s2 = Zaznam(TYP_SACHTA, 80.0);
  const C_Line* potrubi = Cara(s1, VKT_POTRUBI);
  ASSERT_NE(potrubi, nullptr);
  const plt::Point p = Stred(potrubi);
  Najed(p);
  ASSERT_EQ(Vlastnik(), s1);
  kresli->OnLButtonDown(MK_LBUTTON, p);
  EXPECT_EQ(dialogy.otevreny, s1);
  EXPECT_EQ(trasa->id_aktivni, s1->id);

  struct Sink : plt::HostEvents {
    std::vector<std::array<long long, 3>> zpravy;
    void Send(plt::HostWindow, unsigned m, std::uintptr_t wp, std::intptr_t lp) override {
      zpravy.push_back({m, static_cast<long long>(wp), lp});
    }
  } sink;
  kresli->NastavHostEvents(&sink);
  kresli->Set_event_hwnd_change_curr_manhole(1);
  kresli->Set_prog_user_id(9);
  for (unsigned m = 1; m <= 7; ++m) {
    void (CKresli::*setter[])(unsigned) = {
        &CKresli::Set_event_msg_change_curr_manhole, &CKresli::Set_event_msg_change_curr_pipe,
        &CKresli::Set_event_msg_lbdown_ed_manh,      &CKresli::Set_event_msg_lbdown_ed_pipe,
        &CKresli::Set_event_msg_lbdown_move_nivel,   &CKresli::Set_event_msg_lbmove_move_nivel,
        &CKresli::Set_event_msg_lbup_move_nivel};
    (kresli.get()->*setter[m - 1])(100 + m);
  }
  dialogy.otevreny = nullptr;
  Najed({p.x + 1, p.y});  // the same element: no new hover report
  kresli->l_curr = nullptr;
  Najed(p);  // made current again: reported once
  kresli->OnLButtonDown(MK_LBUTTON, p);
  EXPECT_EQ(dialogy.otevreny, nullptr);  // the host handles the click
  const std::vector<std::array<long long, 3>> ocekavane = {
      {102, 0, 0}, {101, 0, s1->id}, {103, 0, s1->id}};
  EXPECT_EQ(sink.zpravy, ocekavane);

  // a grade-line drag of the manhole S2 tells its start, the press, every move and its end
  kresli->NastavKresliModPosunNiv();
  const plt::Point q = Stred(Cara(s2, VKT_OBECNY, true));
  Najed(q);
  sink.zpravy.clear();
  Tahni(q, {{q.x, q.y + 10}});
  ASSERT_EQ(sink.zpravy.size(), 4u);
  EXPECT_EQ(sink.zpravy[0], (std::array<long long, 3>{105, 0, s2->id}));
  EXPECT_EQ(sink.zpravy[1], (std::array<long long, 3>{103, 0, s2->id}));
  EXPECT_EQ(sink.zpravy[2][0], 106);
  EXPECT_EQ(sink.zpravy[2][1], static_cast<long long>((247.8 - 0.1) * 100.0));
  EXPECT_EQ(sink.zpravy[3], (std::array<long long, 3>{107, 0, s2->id}));
  EXPECT_EQ(trasa->id_sachta_pred, s1->id);
  EXPECT_EQ(trasa->id_sachta_posunuta, s2->id);
  EXPECT_EQ(trasa->id_sachta_za, 0);
  kresli->NastavHostEvents(nullptr);
}

TEST_F(MysTest, TheRightButtonOffersThePopupToTheView) {
  Nacti("sachty.trasa");
  kresli->menu_popup = {plt::MenuItem{2504, "Zoom"}, plt::MenuItem{2509, "Celek"}};
  view.popup_answer = 2509;
  kresli->OnRButtonDown(MK_LBUTTON | MK_RBUTTON, {10, 10});  // both buttons: nothing
  EXPECT_TRUE(view.popups.empty());
  kresli->OnRButtonDown(MK_RBUTTON, {10, 10});
  ASSERT_EQ(view.popups.size(), 1u);
  EXPECT_EQ(view.commands, std::vector<int>{2509});
  view.popup_answer = 0;  // dismissed
  kresli->OnRButtonDown(MK_RBUTTON, {10, 10});
  EXPECT_EQ(view.commands.size(), 1u);
  // the double click shows the route table at the current element, or without one
  kresli->OnLButtonDblClk(0, {0, 0});
  EXPECT_EQ(dialogy.volani.back(), "tabulka");
  Najed(Stred(Cara(Zaznam(TYP_TEREN, 30.0), VKT_OBECNY, true)));
  kresli->OnLButtonDblClk(0, {0, 0});
  EXPECT_EQ(dialogy.volani.back(), "tabulka 30.00");
  kresli->OnMButtonDown(MK_MBUTTON, {0, 0});
  EXPECT_EQ(view.cursor, plt::CURSOR_PAN);
}

namespace {
struct Prehravani : I_Prehravani {
  std::vector<unsigned> klavesy;
  void Klavesa(unsigned k) override { klavesy.push_back(k); }
};
}  // namespace

TEST_F(MysTest, KeysZoomPanAndReachThePlaybackOnlyWithResults) {
  Nacti("sachty.trasa");
  kresli->Zoom(view.client, 1);
  const double m = g_Ram.meritko;
  const int x0 = g_Ram.x0, y0 = g_Ram.y0, w = g_Ram.x1 - g_Ram.x0, h = g_Ram.y1 - g_Ram.y0;
  struct {
    unsigned klavesa;
    int dx0, dy0;  // expected shift of the window's origin, sheet units
    double meritko;  // expected scale relative to the start
  } pripady[] = {
      {VK_NEXT, static_cast<int>(720 * m), 0, 1.0},  // 800 - 80 pixels to the right
      {VK_PRIOR, -static_cast<int>(720 * m), 0, 1.0},
      {VK_RIGHT, static_cast<int>(0.1 * w), 0, 1.0},
      {VK_LEFT, -static_cast<int>(0.1 * w), 0, 1.0},
      {VK_DOWN, 0, static_cast<int>(0.1 * h), 1.0},
      {VK_UP, 0, -static_cast<int>(0.1 * h), 1.0},
      {VK_ADD, static_cast<int>(w * 0.25f / 2), static_cast<int>(h * 0.25f / 2), 0.75},
  };
  for (const auto& p : pripady) {
    kresli->Zoom(view.client, 1);
    const int repaints = view.repaints;
    kresli->OnKeyDown(p.klavesa, 1, 0);
    EXPECT_NEAR(g_Ram.x0 - x0, p.dx0, 1) << p.klavesa;
    EXPECT_NEAR(g_Ram.y0 - y0, p.dy0, 1) << p.klavesa;
    EXPECT_NEAR(g_Ram.meritko / m, p.meritko, 0.01) << p.klavesa;
    EXPECT_GT(view.repaints, repaints) << p.klavesa;
  }
  kresli->OnKeyDown(VK_SUBTRACT, 1, 0);
  EXPECT_GT(g_Ram.meritko, m);
  // Enter fits the drawing again
  kresli->OnKeyDown(VK_RETURN, 1, 0);
  EXPECT_EQ(g_Ram.x0, x0);
  EXPECT_DOUBLE_EQ(g_Ram.meritko, m);
  // Home and End show the beginning and the end at full height
  kresli->OnKeyDown(VK_HOME, 1, 0);
  EXPECT_LE(g_Ram.x0, kresli->ext_xmin);
  const int home_x1 = g_Ram.x1;
  kresli->OnKeyDown(VK_END, 1, 0);
  EXPECT_GT(g_Ram.x1, home_x1);
  EXPECT_GE(g_Ram.x1, kresli->ext_xmax);

  // The playback keys go to the playback only while the route has a results file.
  Prehravani prehravani;
  kresli->NastavPrehravani(&prehravani);
  const unsigned klavesy[] = {VK_SPACE, VK_P, VK_M, VK_OEM_COMMA, VK_OEM_PERIOD};
  for (unsigned k : klavesy) kresli->OnKeyDown(k, 1, 0);
  EXPECT_TRUE(prehravani.klavesy.empty());
  const std::string zaklad = VystupniSlozka() + "mys_prehravani.xyz";
  const std::string vysledky = VystupniSlozka() + "mys_prehravani.sed";
  std::ofstream(vysledky, std::ios::binary) << "x";
  trasa->cesta_pruvodni = zaklad;
  for (unsigned k : klavesy) kresli->OnKeyDown(k, 1, 0);
  EXPECT_EQ(prehravani.klavesy, std::vector<unsigned>(std::begin(klavesy), std::end(klavesy)));
  std::remove(vysledky.c_str());
  kresli->NastavPrehravani(nullptr);
}

TEST_F(MysTest, TheHitTestFindsWhatAWalkOverEveryLineFinds) {
  // Random segments of every slope, some of them points or sharing ends, and pointers all over:
  // the nearest line with the earliest of equal distances, as measuring every line gives it.
  std::mt19937 nahoda(20240611);
  std::uniform_int_distribution<int> souradnice(-3000, 3000);
  std::uniform_int_distribution<int> kratka(-40, 40);
  S_Trasa zaznamy[3];
  std::vector<std::array<int, 4>> usecky;
  for (int i = 0; i < 600; ++i) {
    const int x = souradnice(nahoda), y = souradnice(nahoda);
    std::array<int, 4> u{x, y, x + kratka(nahoda) * (i % 5), y + kratka(nahoda) * (i % 3)};
    if (i % 17 == 0 && !usecky.empty()) u = usecky[usecky.size() / 2];  // the same line twice
    usecky.push_back(u);
    kresli->PridejLine(u[0], u[1], u[2], u[3], i % 9 == 0 ? nullptr : &zaznamy[i % 3], VKT_OBECNY);
  }
  Meritko(1.0);
  for (int k = 0; k < 400; ++k) {
    const plt::Point p{souradnice(nahoda) + 1000, souradnice(nahoda) + 3000};
    kresli->l_curr = nullptr;
    Najed(p);
    const int xs = kresli->x_skut(p.x), ys = kresli->y_skut(p.y);
    const SL_Line* nejlepsi = nullptr;
    double d_min = 0;
    for (const SL_Line* u = kresli->VratPrvniLine(); u; u = u->next) {
      const C_Line& l = *u->line;
      if (!l.owner) continue;
      int fx, fy;
      const double d = CKresli::VzdalenostBoduOdPrimky(xs, ys, l.x1, l.y1, l.x2, l.y2, fx, fy);
      if (!nejlepsi || d < d_min) {
        nejlepsi = u;
        d_min = d;
      }
    }
    ASSERT_EQ(kresli->l_curr, nejlepsi) << xs << " " << ys;
  }
}
