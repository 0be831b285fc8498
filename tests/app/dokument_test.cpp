// The document on a host that writes down what it is asked: the load steps in their order, a
// failed open that leaves everything as it was, the save that checks the writer, the close road
// for every answer of the save prompt, the new project, and the names of a project's files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dokument_fixture.h"
#include "nedavne.h"
#include "texty.h"

TEST_F(Dokument, OpeningRunsTheLoadStepsInTheirOrder) {
  ProjektVRuce();
  trasa->zmeneno = 0;
  CVykres::pVykres->minuty_zalohy = 5;
  trasa->jen_pro_cteni = 1;
  trasa->simulace.PridejData(S_Simul{10.0, 1, 1, 1, 1, 1, 1});
  host.denik.clear();
  const std::string demo = Demo();
  ASSERT_TRUE(dokument.OtevriSoubor(demo));
  // the settings reset before the dialogs hide, the autosave interval read with the reset
  // default, the view bound while the old project is still in hand, the sheet rebuilt before
  // the zoom, then the repaint
  std::vector<std::string> kroky = dialogy;
  kroky.insert(kroky.end(), host.denik.begin(), host.denik.end());
  EXPECT_EQ(kroky, (std::vector<std::string>{"hide 0", "timer 0", "update 2", "zoom lines", "repaint"}));
  EXPECT_GT(ZaznamovyHost::Zaznamu(trasa.get()), 20);
  EXPECT_EQ(trasa->jen_pro_cteni, 0);
  EXPECT_EQ(trasa->simulace.Pocet(), 0);
  EXPECT_EQ(trasa->cesta, demo);
  EXPECT_EQ(dokument.GetPathName(), demo);
  EXPECT_EQ(dokument.GetTitle(), "demo.sxml");
  EXPECT_EQ(host.nedavne, (std::vector<std::string>{demo}));
  EXPECT_EQ(dokument.novy, 0);
  EXPECT_FALSE(dokument.IsModified());
  EXPECT_TRUE(prompty.shown().empty());
  EXPECT_TRUE(g_Ram.MaHistorii());

  // the autosave interval kept in the settings starts the timer
  nastaveni.WriteInt("sew_autosave", "sew_time", 3);
  host.denik.clear();
  ASSERT_TRUE(dokument.OtevriSoubor(demo));
  EXPECT_EQ(host.denik.front(), "timer 3");
  EXPECT_EQ(CVykres::pVykres->minuty_zalohy, 3);
}

TEST_F(Dokument, AFailedOpenLeavesTheProjectItsPathTheTitleAndTheRecentFiles) {
  const std::string stary = slozka_ + "stary.sxml";
  ProjektVRuce(stary);
  CVykres::pVykres->metoda = 2;
  CVykres::pVykres->minuty_zalohy = 4;
  trasa->simulace.PridejData(S_Simul{10.0, 1, 1, 1, 1, 1, 1});
  const std::string titulek = dokument.GetTitle();
  const CVykres nastaveni_pred = *CVykres::pVykres;

  const std::string vadny = slozka_ + "vadny.sxml";
  Zapis(vadny, "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<sewer>\n<topology>\n<point>\n</sewer>\n");
  const std::string neplatny = slozka_ + "neplatny.sxml";
  Zapis(neplatny, "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<!DOCTYPE sewer SYSTEM \"sewer.dtd\">\n"
                  "<sewer>\n<nothing/>\n</sewer>\n");
  const std::string sew = slozka_ + "starsi.SEW";
  Zapis(sew, "[TERAIN]\n+1\t2\t3\t4\t5\t6\n");
  std::filesystem::create_directories(slozka_ + "slozka.sxml");
  const struct {
    std::string cesta;
    const char* ve_zprave;  // part of the message the user gets
  } pripady[] = {
      {vadny, "řádek"},
      {slozka_ + "chybi.sxml", "chybi.sxml"},
      {sew, "řádek 2"},  // an older project with a bad line
      {slozka_ + "slozka.sxml", "slozka.sxml"},
      {neplatny, "nothing"},  // against the document type
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.cesta);
    prompty.Clear();
    host.nedavne.clear();
    dokument.novy = 0;
    // the unsaved project is not saved, and it still counts as unsaved after the failed open
    prompty.Answer(plt::IDNO);
    EXPECT_FALSE(dokument.OtevriSoubor(p.cesta));
    ASSERT_FALSE(prompty.shown().empty());
    EXPECT_NE(prompty.shown().back().text.find(p.ve_zprave), std::string::npos) << prompty.shown().back().text;
    EXPECT_EQ(ZaznamovyHost::Zaznamu(trasa.get()), 2);
    EXPECT_EQ(trasa->cesta, stary);
    EXPECT_EQ(trasa->zmeneno, 1);
    EXPECT_TRUE(*CVykres::pVykres == nastaveni_pred);
    EXPECT_EQ(trasa->simulace.Pocet(), 1);
    EXPECT_EQ(dokument.GetPathName(), stary);
    EXPECT_EQ(dokument.GetTitle(), titulek);
    EXPECT_EQ(dokument.novy, 0);
    EXPECT_TRUE(host.nedavne.empty());
    // the sheet shows the project in hand: its display list may be painted
    EXPECT_FALSE(kresli->JeListZastaraly());
    EXPECT_NE(kresli->VratPrvniLine(), nullptr);
  }
}

TEST_F(Dokument, AnOlderProjectOpensAndItsSaveGoesToSaveAs) {
  ProjektVRuce();
  trasa->zmeneno = 0;
  const char* fix = std::getenv("PELTO_FIXTURES");
  const std::string sew = slozka_ + "Vsechno.SEW";
  std::filesystem::copy_file(std::string(fix ? fix : "") + "files/sew/vsechno.sew", sew);
  ASSERT_TRUE(dokument.OtevriSoubor(sew));
  EXPECT_TRUE(prompty.shown().empty());
  EXPECT_GT(ZaznamovyHost::Zaznamu(trasa.get()), 10);
  EXPECT_EQ(dokument.GetTitle(), "Vsechno.SEW");
  EXPECT_EQ(host.denik.back(), "repaint");
  // the older format is not written: Save asks for a new name
  vyber.odpovedi = {slozka_ + "Vsechno"};
  EXPECT_TRUE(dokument.OnFileSave());
  EXPECT_TRUE(std::filesystem::exists(slozka_ + "Vsechno.sxml"));
  EXPECT_EQ(dokument.GetPathName(), slozka_ + "Vsechno.sxml");
  ASSERT_EQ(vyber.zadosti.size(), 1u);
  EXPECT_EQ(vyber.zadosti.front().file_name, "Vsechno");  // the companion name without extension
}

TEST_F(Dokument, AnEmptyFileOrOneOfNeitherKindReadsNothingButTakesThePath) {
  ProjektVRuce();
  trasa->zmeneno = 0;
  const std::string prazdny = slozka_ + "prazdny.sxml";
  Zapis(prazdny, "");
  const std::string poznamky = slozka_ + "poznamky.txt";
  Zapis(poznamky, "text\n");
  for (const std::string& cesta : {prazdny, poznamky}) {
    SCOPED_TRACE(cesta);
    ASSERT_TRUE(dokument.OtevriSoubor(cesta));
    EXPECT_EQ(ZaznamovyHost::Zaznamu(trasa.get()), 2);
    EXPECT_EQ(dokument.GetPathName(), cesta);
    EXPECT_TRUE(prompty.shown().empty());
  }
  // a file of neither kind still goes through the steps after the reading
  EXPECT_EQ(host.denik.back(), "repaint");
}

TEST_F(Dokument, SavingChecksTheWriterAndKeepsTheMarksWhenNothingWasWritten) {
  ProjektVRuce();
  const std::string cesta = slozka_ + "projekt.sxml";
  ASSERT_TRUE(dokument.OnSaveDocument(cesta));
  EXPECT_EQ(trasa->zmeneno, 0);
  EXPECT_NE(Precti(cesta).find("<sewer"), std::string::npos);

  const struct {
    std::string cesta;
    const char* ve_zprave;
  } pripady[] = {
      {slozka_ + "neni/projekt.sxml", "projekt.sxml"},  // a folder that is not there
      {slozka_ + "projekt.txt", "*.sxml"},             // a name of neither kind
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.cesta);
    trasa->zmeneno = 1;
    dokument.SetModifiedFlag(true);
    prompty.Clear();
    EXPECT_FALSE(dokument.OnSaveDocument(p.cesta));
    EXPECT_EQ(trasa->zmeneno, 1);
    EXPECT_TRUE(dokument.IsModified());
    ASSERT_EQ(prompty.shown().size(), 1u);
    EXPECT_NE(prompty.shown().front().text.find(p.ve_zprave), std::string::npos) << prompty.shown().front().text;
    EXPECT_FALSE(std::filesystem::exists(p.cesta));
  }
  // an older project goes to Save As; refused when the user keeps the older name
  trasa->zmeneno = 1;
  prompty.Clear();
  vyber.odpovedi = {slozka_ + "jiny.sew"};
  EXPECT_FALSE(dokument.OnSaveDocument(slozka_ + "stary.sew"));
  EXPECT_FALSE(std::filesystem::exists(slozka_ + "jiny.sew"));
  EXPECT_EQ(trasa->zmeneno, 1);
  vyber.odpovedi = {slozka_ + "novy"};
  EXPECT_TRUE(dokument.OnSaveDocument(slozka_ + "stary.sew"));
  EXPECT_TRUE(std::filesystem::exists(slozka_ + "novy.sxml"));
  EXPECT_EQ(dokument.GetPathName(), slozka_ + "novy.sxml");
  EXPECT_EQ(trasa->cesta, slozka_ + "novy.sxml");
}

TEST_F(Dokument, SaveOfANewProjectGoesToSaveAsAndStaysNewWhenCancelled) {
  ProjektVRuce();
  ASSERT_EQ(dokument.novy, 1);
  EXPECT_FALSE(dokument.OnFileSave());
  EXPECT_EQ(dokument.novy, 1);
  ASSERT_EQ(vyber.zadosti.size(), 1u);
  EXPECT_FALSE(vyber.zadosti.front().open);
  vyber.odpovedi = {slozka_ + "trasa.sxml"};
  EXPECT_TRUE(dokument.OnFileSave());
  EXPECT_EQ(dokument.novy, 0);
  EXPECT_EQ(dokument.GetPathName(), slozka_ + "trasa.sxml");
  EXPECT_EQ(host.nedavne.back(), slozka_ + "trasa.sxml");
  EXPECT_EQ(trasa->zmeneno, 0);
  // the next Save writes in place
  trasa->zmeneno = 1;
  EXPECT_TRUE(dokument.OnFileSave());
  EXPECT_EQ(vyber.zadosti.size(), 2u);
  EXPECT_EQ(trasa->zmeneno, 0);
}

TEST_F(Dokument, TheCloseRoadForEveryAnswerOfTheSavePrompt) {
  const std::string pojmenovany = slozka_ + "pojmenovany.sxml";
  const struct {
    const char* co;
    bool s_nazvem;
    bool zmenen;
    std::vector<int> odpovedi;
    std::string vyber;        // the Save As dialog's answer ("": cancelled)
    bool nezapsatelny;        // the project's file cannot be written
    bool zavre;
    bool zapsano;
  } pripady[] = {
      {"unchanged", true, false, {}, "", false, true, false},
      {"named, yes", true, true, {plt::IDYES}, "", false, true, true},
      {"named, no", true, true, {plt::IDNO}, "", false, true, false},
      {"named, cancel", true, true, {plt::IDCANCEL}, "", false, false, false},
      {"named, yes, the save fails", true, true, {plt::IDYES}, "", true, false, false},
      {"unnamed, yes, Save As cancelled", false, true, {plt::IDYES}, "", false, false, false},
      {"unnamed, yes, saved", false, true, {plt::IDYES}, "ulozeny.sxml", false, true, true},
      {"unnamed, no", false, true, {plt::IDNO}, "", false, true, false},
      {"unnamed, cancel", false, true, {plt::IDCANCEL}, "", false, false, false},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.co);
    trasa->SmazVse();
    trasa->cesta.clear();
    std::filesystem::remove(pojmenovany);
    std::filesystem::remove(slozka_ + "ulozeny.sxml");
    dokument.OnNewDocument();
    ProjektVRuce(p.s_nazvem ? pojmenovany : "");
    if (p.s_nazvem) std::filesystem::remove(pojmenovany);
    trasa->zmeneno = p.zmenen;
    if (p.nezapsatelny) {
      trasa->cesta = dokument.GetPathName() + "/neni/pojmenovany.sxml";
      dokument.SetPathName(trasa->cesta, false);
    }
    prompty.Clear();
    for (int o : p.odpovedi) prompty.Answer(o);
    vyber.odpovedi.clear();
    if (!p.vyber.empty()) vyber.odpovedi.push_back(slozka_ + p.vyber);
    EXPECT_EQ(dokument.MuzeZavritOkno(), p.zavre);
    const std::string soubor = p.vyber.empty() ? pojmenovany : slozka_ + p.vyber;
    EXPECT_EQ(std::filesystem::exists(soubor), p.zapsano);
    // what was asked was asked once
    EXPECT_EQ(prompty.shown().size(), p.odpovedi.size() + (p.nezapsatelny ? 1 : 0));
    if (p.zavre) EXPECT_EQ(trasa->zmeneno, 0);
    else EXPECT_EQ(trasa->zmeneno, 1);
  }
}

TEST_F(Dokument, ClosingOnlyTheDocumentCanBeCancelledToo) {
  ProjektVRuce(slozka_ + "a.sxml");
  prompty.Answer(plt::IDCANCEL);
  EXPECT_FALSE(dokument.OnCloseDocument());
  EXPECT_EQ(trasa->zmeneno, 1);
  prompty.Answer(plt::IDNO);
  EXPECT_TRUE(dokument.OnCloseDocument());
}

TEST_F(Dokument, ANewProjectAsksAboutUnnamedWorkAndForgetsTheOldFiles) {
  ProjektVRuce(slozka_ + "stary.sxml");
  dokument.OnNewDocument();  // what a template or an import leaves: an unnamed document
  trasa->zmeneno = 1;
  trasa->cesta.clear();
  prompty.Answer(plt::IDCANCEL);
  EXPECT_FALSE(dokument.OnFileNew());
  EXPECT_EQ(ZaznamovyHost::Zaznamu(trasa.get()), 2);

  trasa->cesta = slozka_ + "stary.sxml";
  trasa->cesta_pruvodni = slozka_ + "stary.sDXF";
  prompty.Answer(plt::IDNO);
  EXPECT_TRUE(dokument.OnFileNew());
  EXPECT_EQ(trasa->hlava, nullptr);
  EXPECT_TRUE(trasa->cesta.empty());
  EXPECT_TRUE(trasa->cesta_pruvodni.empty());
  EXPECT_EQ(kresli->VratPrvniLine(), nullptr);
  EXPECT_EQ(dokument.novy, 1);
  EXPECT_EQ(dokument.GetTitle(), TextNovehoProjektu());
  EXPECT_EQ(host.denik.back(), "repaint");
  EXPECT_TRUE(host.nedavne.empty());
}

TEST(DokumentJmena, KindTitleBlockAndTheOfferedName) {
  const struct {
    const char* cesta;
    DruhProjektu druh;
    const char* rozpiska;
  } pripady[] = {
      {"/home/Jan/Trasa.sxml", DruhProjektu::xml, "/home/Jan/Trasa.stg"},
      {"/home/Jan/Trasa.SXML", DruhProjektu::xml, "/home/Jan/Trasa.stg"},
      {"/p/Sablona.sxmlt", DruhProjektu::xml, "/p/Sablona.stgt"},
      {"/p/a.sxml.d/r.sxml", DruhProjektu::xml, "/p/a.sxml.d/r.stg"},
      {"/p/a.sxml.d/r.txt", DruhProjektu::zadny, "/p/a.sxml.d/r.stg"},
      {"/p/stary.sew", DruhProjektu::stary, "/p/stary.stg"},
      {"/p/stary.SeW", DruhProjektu::stary, "/p/stary.stg"},
      {"/p/a.sew.sxml", DruhProjektu::xml, "/p/a.sew.stg"},
      {"/p/bez", DruhProjektu::zadny, "/p/bez.stg"},
  };
  for (const auto& p : pripady) {
    EXPECT_EQ(UrciDruh(p.cesta), p.druh) << p.cesta;
    EXPECT_EQ(CestaRozpisky(p.cesta), p.rozpiska) << p.cesta;
  }
  EXPECT_EQ(NavrhJmena("/p/trasa.sDXF"), "/p/trasa");
  EXPECT_EQ(NavrhJmena("/p.d/trasa"), "/p");  // a '.' of a folder counts when the name has none
  EXPECT_EQ(NavrhJmena(".skryty"), ".skryty");
  EXPECT_EQ(NavrhJmena(""), "");
}

TEST(NedavneSoubory, TheLastOpenedComesFirstAndTenAreKept) {
  C_NedavneSoubory n(10);
  for (int i = 0; i < 12; ++i) n.Pridej("/p/" + std::to_string(i) + ".sxml");
  ASSERT_EQ(n.Seznam().size(), 10u);
  EXPECT_EQ(n.Seznam().front(), "/p/11.sxml");
  EXPECT_EQ(n.Seznam().back(), "/p/2.sxml");
  n.Pridej("/p/5.sxml");
  EXPECT_EQ(n.Seznam().front(), "/p/5.sxml");
  EXPECT_EQ(n.Seznam().size(), 10u);
  plt::MemoryConfig c;
  n.Uloz(c);
  EXPECT_EQ(c.ReadString("Recent File List", "File1", ""), "/p/5.sxml");
  C_NedavneSoubory m(10);
  m.Nacti(c);
  EXPECT_EQ(m.Seznam(), n.Seznam());
  m.Odeber(0);
  m.Uloz(c);
  EXPECT_EQ(c.ReadString("Recent File List", "File10", "none"), "none");
  EXPECT_EQ(C_NedavneSoubory::Popisek(0, "/a&b/x.sxml"), "&1 /a&&b/x.sxml");
  EXPECT_EQ(C_NedavneSoubory::Popisek(9, "/x.sxml"), "1&0 /x.sxml");
}
