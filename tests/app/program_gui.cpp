// The real program in its window: started on the demo it paints the sheet, survives a resize and
// closes cleanly; a damaged project on the command line gives a message and an empty project; a
// dropped file opens; undo and redo from the menu change and restore the sheet; keys reach the
// engine through the canvas.

#include <wx/dnd.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "DorvexLang/dorvexlang.h"
#include "DorvexLang/dorvexlang_wx.h"
#include "drawing/kresli.h"
#include "model/trasa.h"
#include "program_okno.h"
#include "texty.h"

TEST_F(ProgramOkno, TheDemoIsPaintedInTheCanvasAndSurvivesAResize) {
  ASSERT_TRUE(Spust({Demo()})) << "no display";
  ASSERT_NE(C_Trasa::GetPointer()->hlava, nullptr);
  EXPECT_EQ(ramec_->Dokument().GetTitle(), "demo.sxml");
  EXPECT_EQ(std::string(ramec_->GetTitle().utf8_str()), "demo.sxml - Pelto");
  UlozObrazovku("program");
  const wxImage velke = Platno();
  ASSERT_GT(velke.GetWidth(), 800);
  const long inkoust = Inkoust(velke);
  EXPECT_GT(inkoust, velke.GetWidth() * velke.GetHeight() / 200);
  EXPECT_LT(inkoust, velke.GetWidth() * velke.GetHeight() / 2);
  // the fitted sheet fills the canvas across: ink near both ends
  auto sloupec = [](const wxImage& o, int x0, int x1) {
    long n = 0;
    for (int y = 0; y < o.GetHeight(); ++y)
      for (int x = x0; x < x1; ++x) n += !Bily(o, x, y);
    return n;
  };
  EXPECT_GT(sloupec(velke, 0, velke.GetWidth() / 10), 100);
  EXPECT_GT(sloupec(velke, velke.GetWidth() * 9 / 10, velke.GetWidth()), 100);

  // smaller: the whole drawing fitted to the new size
  ramec_->SetSize(0, 0, 900, 700);
  Obsluz();
  const wxImage male = Platno();
  ASSERT_LT(male.GetWidth(), velke.GetWidth());
  EXPECT_GT(Inkoust(male), male.GetWidth() * male.GetHeight() / 200);
  EXPECT_GT(sloupec(male, male.GetWidth() * 9 / 10, male.GetWidth()), 50);
  UlozObrazovku("program-small");

  EXPECT_TRUE(Zavri());
  EXPECT_TRUE(prompty_.shown().empty());
}

TEST_F(ProgramOkno, ADamagedProjectOnTheCommandLineGivesAMessageAndAnEmptyProject) {
  const std::string vadny = slozka_ + "vadny.sxml";
  Zapis(vadny, "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<sewer>\n<topology>\n<point>\n</sewer>\n");
  ASSERT_TRUE(Spust({vadny})) << "no display";
  ASSERT_FALSE(prompty_.shown().empty());
  EXPECT_NE(prompty_.shown().front().text.find("řádek"), std::string::npos) << prompty_.shown().front().text;
  EXPECT_EQ(C_Trasa::GetPointer()->hlava, nullptr);
  EXPECT_TRUE(C_Trasa::GetPointer()->cesta.empty());
  EXPECT_EQ(ramec_->Dokument().GetTitle(), TextNovehoProjektu());
  EXPECT_TRUE(ramec_->Nedavne().Seznam().empty());
  EXPECT_EQ(Inkoust(Platno()), 0);
  EXPECT_TRUE(Zavri());
}

TEST_F(ProgramOkno, AFileDroppedOnTheFrameOpens) {
  ASSERT_TRUE(Spust({})) << "no display";
  EXPECT_EQ(C_Trasa::GetPointer()->hlava, nullptr);
  const std::string demo = Demo();
  wxArrayString soubory;
  soubory.Add(wxString::FromUTF8(demo.c_str()));
  ASSERT_NE(ramec_->GetDropTarget(), nullptr);
  auto* cil = dynamic_cast<wxFileDropTarget*>(ramec_->GetDropTarget());
  ASSERT_NE(cil, nullptr);
  EXPECT_TRUE(cil->OnDropFiles(20, 20, soubory));
  Obsluz();
  EXPECT_NE(C_Trasa::GetPointer()->hlava, nullptr);
  EXPECT_EQ(ramec_->Dokument().GetPathName(), demo);
  ASSERT_FALSE(ramec_->Nedavne().Seznam().empty());
  EXPECT_EQ(ramec_->Nedavne().Seznam().front(), demo);
  // the recent file is in the Project menu, before Exit
  wxMenu* projekt = ramec_->GetMenuBar()->GetMenu(0);
  wxMenuItem* prvni = projekt->FindItem(ID_FILE_MRU_FILE1);
  ASSERT_NE(prvni, nullptr);
  EXPECT_NE(std::string(prvni->GetItemLabel().utf8_str()).find("demo.sxml"), std::string::npos);
  EXPECT_EQ(projekt->FindItemByPosition(projekt->GetMenuItemCount() - 1)->GetId(), ID_APP_EXIT);
  EXPECT_GT(Inkoust(Platno()), 1000);
  EXPECT_TRUE(Zavri());
}

TEST_F(ProgramOkno, UndoAndRedoFromTheMenuChangeAndRestoreTheSheet) {
  ASSERT_TRUE(Spust({Demo()})) << "no display";
  C_Trasa& trasa = *C_Trasa::GetPointer();
  const wxImage pred = Platno();
  ASSERT_GT(Inkoust(pred), 1000);
  // an edit as the editors make it: the pipe levels of every manhole go down by half a metre
  trasa.ZacniUpravu();
  for (DL_Trasa* u = trasa.hlava; u; u = u->next) {
    if (u->data->typ != TYP_SACHTA) continue;
    u->data->kota_horni -= 0.5;
    u->data->kota_dolni -= 0.5;
  }
  trasa.InterpolujCelyList();
  CKresli::pKresli->UpdatePP(false);
  ramec_->Pohled()->Invaliduj();
  Obsluz();
  const wxImage po = Platno();
  EXPECT_GT(Rozdil(pred, po), 100);

  const S_StavPolozky zpet = VyhodnotPrikaz(*NajdiPrikaz(ID_EDIT_UNDO), ramec_->StavPrikazu(), true);
  EXPECT_TRUE(zpet.povoleno);
  Prikaz(ID_EDIT_UNDO);
  EXPECT_EQ(Rozdil(pred, Platno()), 0);
  Prikaz(ID_EDIT_REDO);
  EXPECT_EQ(Rozdil(po, Platno()), 0);

  // closing asks about the changed project; Cancel keeps the frame open
  prompty_.Answer(plt::IDCANCEL);
  EXPECT_FALSE(Zavri());
  ASSERT_NE(ramec_, nullptr);
  EXPECT_TRUE(ramec_->IsShown());
  prompty_.Answer(plt::IDNO);
  EXPECT_TRUE(Zavri());
}

TEST_F(ProgramOkno, KeysOnTheCanvasReachTheEngine) {
  ASSERT_TRUE(Spust({Demo()})) << "no display";
  ramec_->Pohled()->SetFocus();
  Obsluz();
  const wxImage cely = Platno();
  const double meritko = g_Ram.meritko;
  wxUIActionSimulator sim;
  // the keypad's plus zooms in; the main keyboard's does not
  sim.Char('+');
  Obsluz();
  EXPECT_DOUBLE_EQ(g_Ram.meritko, meritko);
  sim.Char(WXK_NUMPAD_ADD);
  Obsluz();
  EXPECT_LT(g_Ram.meritko, meritko);
  EXPECT_GT(Rozdil(cely, Platno()), 100);
  // Enter fits the whole drawing again
  sim.Char(WXK_RETURN);
  Obsluz();
  EXPECT_DOUBLE_EQ(g_Ram.meritko, meritko);
  EXPECT_EQ(Rozdil(cely, Platno()), 0);
  EXPECT_TRUE(Zavri());
}

TEST_F(ProgramOkno, TheToolbarLayoutAndTheLanguageAreKeptForTheNextStart) {
  ASSERT_TRUE(Spust({})) << "no display";
  EXPECT_EQ(std::string(ramec_->GetMenuBar()->GetMenuLabel(0).utf8_str()), "&Projekt");
  EXPECT_TRUE(ramec_->StavPrikazu().panely[1]);
  Prikaz(ID_PANEL_OBJEKTY);
  EXPECT_FALSE(ramec_->JePanelViditelny(ID_PANEL_OBJEKTY));
  EXPECT_FALSE(ramec_->StavPrikazu().panely[1]);
  // the language chosen: the menus follow at once
  C_DialSelectLang volba(ramec_);
  ASSERT_TRUE(volba.ZvolJazyk("en"));
  Prikaz(ID_ZMENA_JAZYKA);
  EXPECT_EQ(std::string(ramec_->GetMenuBar()->GetMenuLabel(0).utf8_str()), "&Project");
  EXPECT_TRUE(Zavri());
  Ukonci();

  // the next start: English menus, the objects toolbar still hidden
  dll_lang_SetLanguage("cs");
  ASSERT_TRUE(Spust({})) << "no display";
  EXPECT_EQ(std::string(dll_lang_GetActualLanguage()), "en");
  EXPECT_EQ(std::string(ramec_->GetMenuBar()->GetMenuLabel(0).utf8_str()), "&Project");
  EXPECT_FALSE(ramec_->JePanelViditelny(ID_PANEL_OBJEKTY));
  EXPECT_TRUE(ramec_->JePanelViditelny(ID_PANEL_STANDARDNI));
  EXPECT_TRUE(Zavri());
  dll_lang_SetLanguage("cs");
}
