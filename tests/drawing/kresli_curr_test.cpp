// The current element: its highlight as line states that the paint draws, the members that make
// a record current, the status texts that the tables of the hover test do not reach, and the
// catalogue texts against the values they are given.

#include "DorvexLang/dorvexlang.h"
#include "mys_prostredi.h"

using Kind = plt::RecordingTarget::Kind;

namespace {

// Lines of the given states, in list order.
std::vector<const C_Line*> VeStavu(const CKresli& k, int stav) {
  std::vector<const C_Line*> r;
  for (const SL_Line* u = k.VratPrvniLine(); u; u = u->next)
    if (u->line->state == stav) r.push_back(u->line);
  return r;
}

}  // namespace

TEST_F(MysTest, AManholeLineLightsUpAllLinesOfItsManholeAndTheNextElementPutsThemBack) {
  S_Trasa a, b;
  a.typ = b.typ = TYP_SACHTA;
  kresli->PridejLine(0, 0, 0, 100, &a, VKT_SACHTA);
  kresli->PridejLine(100, 0, 100, 100, &b, VKT_SACHTA);
  kresli->PridejLine(0, 100, 50, 100, &a, VKT_SACHTA);
  kresli->PridejLine(0, 0, 50, 0, &a, VKT_POTRUBI);  // of the manhole, but not a manhole line
  kresli->PridejLine(200, 0, 200, 100, &b, VKT_OBECNY);
  kresli->LastLineNastavStyl(plt::PEN_NULL);  // invisible
  kresli->l_curr = kresli->VratPrvniLine();
  kresli->KresliCurr();
  EXPECT_EQ(VeStavu(*kresli, 2).size(), 2u);
  for (const C_Line* l : VeStavu(*kresli, 2)) EXPECT_EQ(l->owner, &a);
  // the paint draws them dotted black over the sheet, whitened underneath
  plt::RecordingTarget t;
  kresli->KresliPrechodne(t);
  const auto cary = t.Of(Kind::Line);
  ASSERT_EQ(cary.size(), 4u);
  EXPECT_EQ(cary[1].cur_pen, (plt::PenSpec{plt::PEN_DOT, 1, 0}));

  // the invisible line next: the manhole goes back to its own look, and the invisible line is
  // drawn only while it is current
  const int repaints = view.repaints;
  kresli->l_curr = kresli->VratPrvniLine()->next->next->next->next;
  kresli->KresliCurr();
  EXPECT_GT(view.repaints, repaints);
  ASSERT_EQ(VeStavu(*kresli, 2).size(), 1u);
  EXPECT_EQ(VeStavu(*kresli, 2)[0]->style, plt::PEN_NULL);
  kresli->l_curr = kresli->VratPrvniLine()->next->next->next;
  kresli->KresliCurr();
  ASSERT_EQ(VeStavu(*kresli, 2).size(), 1u);
  EXPECT_EQ(VeStavu(*kresli, 2)[0]->TypVkt, VKT_POTRUBI);
  plt::RecordingTarget t2;
  kresli->KresliPrechodne(t2);
  EXPECT_EQ(t2.Count(Kind::Line), 2);  // only the pipe line, whitened and dotted

  // hovering on within the same element asks for no paint
  const int pred = view.repaints;
  kresli->KresliCurr();
  EXPECT_EQ(view.repaints, pred);

  // while a grade-line drag runs the highlight stays as it is
  kresli->tazeni = true;
  kresli->l_curr = kresli->VratPrvniLine();
  kresli->KresliCurr();
  EXPECT_EQ(VeStavu(*kresli, 2)[0]->TypVkt, VKT_POTRUBI);
  kresli->tazeni = false;
}

TEST_F(MysTest, TheElementInItsDialogStaysMarkedWhileOthersAreHovered) {
  Nacti("sachty.trasa");
  S_Trasa* bod = Zaznam(TYP_TEREN, 30.0);
  Najed(Stred(Cara(bod, VKT_OBECNY, true)));
  kresli->OnLButtonDown(MK_LBUTTON, Stred(Cara(bod, VKT_OBECNY, true)));
  ASSERT_EQ(dialogy.otevreny, bod);
  C_Line* v_dialogu = kresli->l_dialog->line;
  EXPECT_EQ(v_dialogu->state, 3);
  // hover another record and back: the edited line keeps its mark
  Najed(Stred(Cara(Zaznam(TYP_SACHTA, 80.0), VKT_OBECNY, true)));
  EXPECT_EQ(v_dialogu->state, 3);
  Najed(Stred(v_dialogu));
  EXPECT_EQ(v_dialogu->state, 3);
  plt::RecordingTarget t;
  kresli->KresliPrechodne(t);
  EXPECT_EQ(t.Of(Kind::Line).back().cur_pen, (plt::PenSpec{plt::PEN_DASHDOT, v_dialogu->width, plt::Rgb(255, 0, 0)}));
  // the next dialog takes the mark over
  S_Trasa* s2 = Zaznam(TYP_SACHTA, 80.0);
  Najed(Stred(Cara(s2, VKT_OBECNY, true)));
  kresli->OnLButtonDown(MK_LBUTTON, Stred(Cara(s2, VKT_OBECNY, true)));
  EXPECT_EQ(v_dialogu->state, 0);
  EXPECT_EQ(VeStavu(*kresli, 3).size(), 1u);
  // in move mode a click opens no dialog
  dialogy.otevreny = nullptr;
  kresli->NastavKresliModMove();
  kresli->NastavDialogTyp();
  EXPECT_EQ(dialogy.otevreny, nullptr);
}

TEST_F(MysTest, FindingARecordMakesItCurrentAndScrollsItIntoView) {
  Nacti("sachty.trasa");
  S_Trasa* s2 = Zaznam(TYP_SACHTA, 80.0);
  // a window that shows only the start of the route
  g_Ram.x0 = -1000;
  g_Ram.x1 = -200;
  const int sirka = g_Ram.x1 - g_Ram.x0;
  const double meritko = g_Ram.meritko;
  const int zaznamu = g_Ram.VratPocetZaznamu();
  kresli->Najdi_pC_Line(s2, 1);
  ASSERT_NE(kresli->l_curr, nullptr);
  EXPECT_EQ(kresli->l_curr, kresli->NajdiLine(s2));  // its last line
  const int x = kresli->l_curr->line->x1;
  EXPECT_EQ(g_Ram.x0, x - sirka / 2);
  EXPECT_EQ(g_Ram.x1, x + sirka / 2);
  EXPECT_DOUBLE_EQ(g_Ram.meritko, meritko);
  EXPECT_EQ(g_Ram.VratPocetZaznamu(), zaznamu);
  EXPECT_EQ(kresli->l_curr->line->state, 2);
  // inside already: the window stays
  const int x0 = g_Ram.x0;
  kresli->Najdi_pC_Line(s2, 1);
  EXPECT_EQ(g_Ram.x0, x0);
  // without select the current element stays and is only brought into view
  kresli->Najdi_pC_Line(Zaznam(TYP_TEREN, 30.0), 0);
  EXPECT_EQ(Vlastnik(), s2);

  // by ID (the undo step's way back to the element it showed)
  EXPECT_EQ(kresli->Nastav_l_curr_Podle_ID(s2->id), 1);
  EXPECT_EQ(Vlastnik(), s2);
  EXPECT_EQ(kresli->Nastav_l_curr_Podle_ID(987654), 0);
  EXPECT_EQ(Vlastnik(), s2);
  EXPECT_EQ(kresli->NajdiLine(nullptr) != nullptr, true);  // the sheet's own lines have no owner
  S_Trasa cizi;
  EXPECT_EQ(kresli->NajdiLine(&cizi), nullptr);

  // the first object of a kind in its dialog; a trench in the trench dialog
  EXPECT_TRUE(kresli->NajdiPrvniTyp(TYP_SACHTA));
  EXPECT_EQ(dialogy.otevreny, Zaznam(TYP_SACHTA, 0.0));
  EXPECT_FALSE(kresli->NajdiPrvniTyp(TYP_POVODI));
  trasa->PridejVykop(40.0, 1.0, 0.8, 1.0, false);
  EXPECT_TRUE(kresli->NajdiPrvniTyp(TYP_VYKOP));
  EXPECT_EQ(dialogy.volani.back(), "vykop 40.00");
  kresli->Najdi_pC_LineX(Zaznam(TYP_VYKOP, 40.0));
  EXPECT_EQ(dialogy.volani.back(), "vykop 40.00");
  kresli->Najdi_pC_LineX(Zaznam(TYP_TEREN, 30.0));
  EXPECT_EQ(dialogy.otevreny, Zaznam(TYP_TEREN, 30.0));
  kresli->PouzeTyp(9);
  EXPECT_EQ(dialogy.volani.back(), "pouze 9");
  // without a route table
  kresli->ZnicDialogy();
  dialogy.trasa_existuje = false;
  kresli->SetCWnd(&view);
  ASSERT_EQ(kresli->VratDialog(DLG_TRASA), nullptr);
  kresli->PouzeTyp(3);
  EXPECT_EQ(dialogy.volani.back(), "pouze 9");
}

TEST_F(MysTest, StatusTextsOfManholeLinesTrenchesAndLongNames) {
  Nacti("sachty.trasa");
  trasa->PridejMaterial(0.0, 1, 400.0, "BET", 0.0015f, 80.0f);
  Prestav();
  S_Trasa* s1 = Zaznam(TYP_SACHTA, 0.0);
  S_Trasa* s2 = Zaznam(TYP_SACHTA, 80.0);
  kresli->mouse_x = kresli->x_okno(250);  // 25 m
  // a manhole line: the pipe to the next manhole, with the DN just below that manhole
  kresli->PridejLine(0, 0, 0, 10, s1, VKT_SACHTA);
  kresli->l_curr = kresli->VratPrvniLine();
  for (SL_Line* u = kresli->VratPrvniLine(); u; u = u->next) kresli->l_curr = u;
  kresli->FormatMsg();
  EXPECT_EQ(kresli->VratStavovyText(), "S1 <--DN 400--> S2   [st = 25.00]");
  kresli->l_curr->line->owner = s2;  // no manhole after the last one
  kresli->FormatMsg();
  EXPECT_EQ(kresli->VratStavovyText(), "???   [st = 25.00]");

  // a trench, a long name cut at 255 bytes between characters, and a sleeve end without a name
  S_Trasa* vykop = trasa->PridejVykop(60.0, 1.5, 0.8, 1.25, false);
  kresli->l_curr->line->owner = vykop;
  kresli->FormatMsg();
  EXPECT_EQ(kresli->VratStavovyText(),
            "st = 60.00  výkop: levý svah 1.50, šířka dna 0.80, pravý svah 1.25   [st = 25.00]");
  std::string dlouhe;
  for (int i = 0; i < 200; ++i) dlouhe += "ř";
  S_Trasa* kultura = trasa->PridejKulturu(70.0, dlouhe.c_str());
  kresli->l_curr->line->owner = kultura;
  kresli->FormatMsg();
  const std::string& text = kresli->VratStavovyText();
  EXPECT_LE(text.size(), 255u);
  EXPECT_GE(text.size(), 254u);
  EXPECT_EQ(text.rfind("st = 70.00  kultura: ř", 0), 0u);
  EXPECT_EQ(text.substr(text.size() - 2), "ř");  // a whole character at the end
  // a manhole without a name shows "???" in place of the five characters
  S_Trasa* bez = Zaznam(TYP_SACHTA, 80.0);
  bez->sachta->popis.reset();
  kresli->l_curr->line->owner = bez;
  kresli->l_curr->line->TypVkt = VKT_OBECNY;
  kresli->FormatMsg();
  EXPECT_EQ(kresli->VratStavovyText().rfind("???  st = 80.00", 0), 0u);
  // a name longer than five characters gives its first five
  bez->sachta->popis = "Šachta dlouhá";
  kresli->FormatMsg();
  EXPECT_EQ(kresli->VratStavovyText().rfind("Šacht  st = 80.00", 0), 0u);
  // no owner: the text stays
  kresli->l_curr->line->owner = nullptr;
  kresli->FormatMsg();
  EXPECT_EQ(kresli->VratStavovyText().rfind("Šacht", 0), 0u);
}

TEST_F(MysTest, PopupItemTextsByKind) {
  Nacti("mys.trasa");
  struct {
    int typ;
    double st;
    const char* text;
  } pripady[] = {
      {TYP_TEREN, 20.0, "Bod terénu"},      {TYP_SACHTA, 0.0, "Šachta S1"},
      {TYP_MATERIAL, 5.0, "Materiál PVC"},  {TYP_INVESTICE, 40.0, "Objekt plyn"},
      {TYP_VLOZKA, 50.0, "???"},            {TYP_CHRANICKA, 70.0, "Chránička ch1"},
      {TYP_KULTURA, 75.0, "Kultura louka"}, {TYP_KATASTR, 85.0, "Katastrální území Dolní"},
      {TYP_PARCELA, 90.0, "Parcela -"},     {TYP_POVODI, 95.0, "Povodí P1"},
      {TYP_SOUBEH, 130.0, "Souběh vodovod"},
  };
  for (const auto& p : pripady) {
    S_Trasa* r = Zaznam(p.typ, p.st);
    ASSERT_NE(r, nullptr) << p.typ;
    SL_Line uzel;
    C_Line l;
    l.owner = r;
    uzel.line = &l;
    std::string text = "???";
    kresli->NastavRetezecTypu(&uzel, text);
    EXPECT_EQ(text, p.text) << p.typ;
  }
  // sixteen records at one stationing at most
  for (int i = 0; i < 20; ++i) trasa->PridejVKotu(150.0, 240.0 + i, 11, 1, 0, 20, nullptr, -1);
  Prestav();
  EXPECT_EQ(kresli->NastavAktLines(150.0), 16);
  EXPECT_EQ(kresli->NastavAktLines(150.02), 0);
}

TEST(KatalogKresleni, TextsTakeTheValuesTheyAreGiven) {
  // the conversions of each text, in order
  struct {
    int id;
    const char* vzor;
  } texty[] = {
      {174, "%s"},
      {475, "%lf %lf %c %lf %c %lf %c %lf %lf %c %lf"},
      {477, "%s %lf %lf %c %lf %c %lf %c %lf %lf %c %lf"},
      {478, "%lf %d %s %s"}, {479, "%lf %d %s"}, {480, "%lf %lf %d %s"}, {481, "%lf %lf %d"},
      {482, ""}, {483, ""}, {484, "%lf %s %d %lf %s"}, {485, "%lf %s %lf %lf"},
      {486, "%lf %lf %lf %lf"},
      {487, "%lf %s"}, {488, "%lf"}, {489, "%lf %s"}, {490, "%lf"}, {491, "%lf %s"}, {492, "%lf"},
      {493, "%lf %s"}, {494, "%lf"},
      {495, "%lf %d %lf %s"}, {496, "%lf %d %lf"}, {497, "%lf %d %lf %s"}, {498, "%lf %d %lf"},
      {499, "%lf %s"}, {500, "%lf"}, {501, "%lf %s"}, {502, "%lf"}, {503, "%lf %lf"}, {504, "%lf"},
      {505, "%lf"}, {506, ""},
      {531, "%s"}, {532, "%s"}, {533, "%s"}, {534, "%s"}, {535, "%s"}, {536, "%s"},
      {543, ""}, {544, "%s"}, {545, "%s"},
      {551, "%lf %lf %lf %lf"}, {45501, "%s"}, {45502, ""},
  };
  for (const char* jazyk : {"en", "cs"}) {
    ASSERT_TRUE(dll_lang_SetLanguage(jazyk)) << jazyk;
    for (const auto& t : texty) {
      const char* text = dll_lang_GetString1ByID(t.id);
      EXPECT_STRNE(text, "") << jazyk << " " << t.id;
      EXPECT_TRUE(dll_lang_FormatsMatch(text, t.vzor)) << jazyk << " " << t.id << " " << text;
    }
  }
}
