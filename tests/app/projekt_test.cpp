// The project commands on the document: New, Open, Save, Save As and New from a template from
// each state of the project for each answer of the save prompt and the file dialog, with what
// they leave on disk and in the document; the lock of the project in hand as it is opened, left,
// saved elsewhere and found held by another computer; the autosave copy; applying a template; and
// the repair of a project whose document type cannot be loaded.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dokument_fixture.h"
#include "files/xml_text.h"
#include "platform/paths.h"
#include "texty.h"
#include "zaloha.h"
#include "zamek.h"

namespace {

// The states a command can start from, put in place by Zacni. The named states have been written
// to "stary.sxml" and opened from it, so the document has its path and its lock; the unnamed ones
// live in memory only.
enum class Start { novy, novy_zmeneny, pojmenovany, pojmenovany_zmeneny };
// The commands the table runs, each turned into a call on the document by Spust.
enum class Prikaz { novy, otevrit, ulozit, ulozit_jako, sablona };

// Tests call Zacni first, then queue the answers for the prompts and file dialogs, then give the
// command; the order matters because Zacni empties the dialog answers. Locking is on unless a test
// switches it off.
class Projekt : public Dokument {
 protected:
  // Leaves two files on disk and an empty, unchanged project in memory. The route and settings
  // used to write the files have to be cleared again, or a test would start with five points in
  // hand.
  void SetUp() override {
    Dokument::SetUp();
    CVykres::pVykres->zamykat = 1;
    stary_ = slozka_ + "stary.sxml";
    jiny_ = slozka_ + "jiny.sxml";
    sablona_ = slozka_ + "sablona.sxmlt";
    // Another project of five points, and a template of the same with the Manning formula.
    for (int i = 0; i < 5; ++i)
      trasa->PridejTerenNiveletu(i * 10.0, 260.0, NEZADANA_KOTA, 258.0 - i * 0.1, NEZADANA_KOTA, NEZADANA_KOTA,
                                 false);
    ASSERT_EQ(trasa->ZapisSe_XML(jiny_, false), 0);
    // Set between the two writes, so that only the template carries 2. A test that finds 2
    // afterwards knows that it came from the template and not from "jiny.sxml" or the defaults.
    CVykres::pVykres->metoda = 2;
    ASSERT_EQ(trasa->ZapisSe_XML(sablona_, false), 0);
    trasa->SmazVse();
    kresli->DefaultVykres();
    trasa->zmeneno = 0;
  }

  // The project in hand in the given state: a new one, empty or with unsaved points; or
  // "stary.sxml" opened, then changed (a point at 77 m) or not.
  void Zacni(Start s) {
    // An ASSERT that fails in here returns from this helper only; the calling test runs on. The
    // route has 2 records after ProjektVRuce and 3 once the point at 77 m is added, the numbers
    // the table below expects.
    if (s == Start::novy_zmeneny) ProjektVRuce();
    if (s == Start::pojmenovany || s == Start::pojmenovany_zmeneny) {
      ProjektVRuce();
      // Cleared before the open, which would otherwise ask whether to save the work in hand. The
      // file is then opened rather than only written, because it is the open that gives the
      // document its path, title and lock.
      trasa->zmeneno = 0;
      ASSERT_EQ(trasa->ZapisSe_XML(stary_, false), 0);
      ASSERT_TRUE(dokument.OtevriSoubor(stary_));
      if (s == Start::pojmenovany_zmeneny) {
        trasa->PridejTerenNiveletu(77.0, 252.0, NEZADANA_KOTA, 249.0, NEZADANA_KOTA, NEZADANA_KOTA, false);
        trasa->zmeneno = 1;
      }
    }
    // Forgets what the preparation itself caused, so that a test counts only the prompts, dialogs
    // and recent files of its own command.
    host.nedavne.clear();
    prompty.Clear();
    vyber.zadosti.clear();
    vyber.odpovedi.clear();
  }

  // New, Save and Save As give 1 for done and 0 for not done. The template command counts the
  // other way: 0 is a new project made, 1 the file dialog cancelled, 2 the save prompt cancelled.
  // Open gives nothing, so -1 stands in and the table skips the check.
  int Spust(Prikaz p) {
    switch (p) {
      case Prikaz::novy: return dokument.OnFileNew();
      case Prikaz::otevrit: dokument.OnFileOpen(); return -1;
      case Prikaz::ulozit: return dokument.OnFileSave();
      case Prikaz::ulozit_jako: return dokument.OnFileSaveAs();
      case Prikaz::sablona: return dokument.NovyPodleSablony();
    }
    return -1;
  }

  // True for a folder as well as for a file, which matters where a test puts a folder in a file's
  // place.
  static bool Existuje(const std::string& p) { return std::filesystem::exists(p); }
  static std::string Radky(const std::string& text, size_t n) {
    size_t k = 0;
    for (size_t i = 0; i < n && k != std::string::npos; ++i) k = text.find('\n', k + (i ? 1 : 0));
    return text.substr(0, k + 1);
  }

  // The last two files exist from SetUp on; the first does not until Zacni or a test writes it.
  std::string stary_, jiny_, sablona_;
};

// A prompt service that, while it is asked, lets the autosave timer fire, as the toolkit does
// inside a modal message box.
class PromptySCasovacem : public plt::Prompts {
 public:
  // Keeps references only, so the scripted prompts and the document must outlive it. It takes
  // effect once handed to plt::SetPrompts.
  PromptySCasovacem(plt::ScriptedPrompts& p, CPeltoDoc& d) : prompty(p), dokument(d) {}
  // The timer fires before the question is passed on, so the document is still in the middle of
  // the command that asks. The scripted service then answers and records the prompt as usual.
  int Ask(const std::string& text, const std::string& caption, unsigned flags) override {
    odpovedi_casovace.push_back(dokument.CasovacZalohy());
    return prompty.Ask(text, caption, flags);
  }
  plt::ScriptedPrompts& prompty;
  CPeltoDoc& dokument;
  // What the timer call returned during each question, in order; false means that the autosave put
  // itself off.
  std::vector<bool> odpovedi_casovace;
};

}  // namespace

// One document goes through all the rows, so each round first wipes the route, the paths and the
// files of the round before, then prepares the start state, queues the answers, gives the command
// and compares the document, the recent files, the prompts and the disk.
TEST_F(Projekt, EveryCommandFromEveryStateForEveryAnswer) {
  const std::string novy = TextNovehoProjektu();
  // To read a row, take "open, named work, yes". The first dialog picks "jiny.sxml", the first Yes
  // agrees to save, the second dialog names "stary.sxml" for Save As and the second Yes replaces
  // the file already there. That makes 2 prompts, and the route ends with the 5 records of
  // "jiny.sxml".
  const struct {
    const char* co;
    Start start;
    Prikaz prikaz;
    std::vector<int> odpovedi;      // the save prompt and any further question
    std::vector<std::string> vyber; // the file dialogs' answers in order (none left: cancelled)
    bool zapis_selze;               // the project's own file cannot be written
    int vysledek;                   // the command's result (-1: it gives none)
    // 2 is the unnamed work or the unchanged named project, 3 the named one with its added point,
    // 5 the project from "jiny.sxml", and 0 a fresh project, from a template too.
    size_t zaznamu;                 // records of the route afterwards
    bool zmeneno;
    // Compared apart from the title, since the two can differ: after Open's dialog is cancelled
    // the title is still "stary.sxml" while this is already 1.
    unsigned char je_novy;
    // A leading '@' stands for the test folder: a project opened through the menu's dialog is
    // titled with its full path, whereas one saved under a new name shows the bare file name.
    std::string titulek;
    std::string nedavny;            // the newest recent file ("": none added)
    std::string soubor;             // a file that holds the changed project afterwards ("": none)
    size_t dotazu;                  // prompts shown
  } pripady[] = {
      // New
      {"new, unnamed work, cancel", Start::novy_zmeneny, Prikaz::novy, {plt::IDCANCEL}, {}, false, 0, 2, true, 1, novy, "", "", 1},
      {"new, unnamed work, no", Start::novy_zmeneny, Prikaz::novy, {plt::IDNO}, {}, false, 1, 0, false, 1, novy, "", "", 1},
      {"new, unnamed work, yes, Save As cancelled", Start::novy_zmeneny, Prikaz::novy, {plt::IDYES}, {}, false, 0, 2, true, 1, novy, "", "", 1},
      {"new, unnamed work, yes, saved", Start::novy_zmeneny, Prikaz::novy, {plt::IDYES}, {"ulozeny"}, false, 1, 0, false, 1, novy, "ulozeny.sxml", "", 1},
      {"new, unnamed work, yes, the write fails", Start::novy_zmeneny, Prikaz::novy, {plt::IDYES}, {"neni/u.sxml"}, false, 0, 2, true, 1, novy, "", "", 2},
      {"new, named work, cancel", Start::pojmenovany_zmeneny, Prikaz::novy, {plt::IDCANCEL}, {}, false, 0, 3, true, 0, "stary.sxml", "", "", 1},
      {"new, named work, yes", Start::pojmenovany_zmeneny, Prikaz::novy, {plt::IDYES}, {}, false, 1, 0, false, 1, novy, "", "stary.sxml", 1},
      {"new, named work, yes, the write fails", Start::pojmenovany_zmeneny, Prikaz::novy, {plt::IDYES}, {}, true, 0, 3, true, 0, "stary.sxml", "", "", 2},
      {"new, named, unchanged", Start::pojmenovany, Prikaz::novy, {}, {}, false, 1, 0, false, 1, novy, "", "", 0},
      // Open
      {"open, unnamed work, cancel", Start::novy_zmeneny, Prikaz::otevrit, {plt::IDCANCEL}, {"jiny.sxml"}, false, -1, 2, true, 1, novy, "", "", 1},
      {"open, unnamed work, no", Start::novy_zmeneny, Prikaz::otevrit, {plt::IDNO}, {"jiny.sxml"}, false, -1, 5, false, 0, "@jiny.sxml", "jiny.sxml", "", 1},
      {"open, unnamed work, yes, Save As cancelled", Start::novy_zmeneny, Prikaz::otevrit, {plt::IDYES}, {"jiny.sxml"}, false, -1, 2, true, 1, novy, "", "", 1},
      {"open, named work, cancel", Start::pojmenovany_zmeneny, Prikaz::otevrit, {plt::IDCANCEL}, {"jiny.sxml"}, false, -1, 3, true, 1, "stary.sxml", "", "", 1},
      // (Open has made the project new before its dialog: its Save goes to Save As)
      {"open, named work, yes", Start::pojmenovany_zmeneny, Prikaz::otevrit, {plt::IDYES, plt::IDYES}, {"jiny.sxml", "stary.sxml"}, false, -1, 5, false, 0, "@jiny.sxml", "jiny.sxml", "stary.sxml", 2},
      {"open, dialog cancelled", Start::pojmenovany, Prikaz::otevrit, {}, {}, false, -1, 2, false, 1, "stary.sxml", "", "", 0},
      // Save
      {"save, new, cancelled", Start::novy_zmeneny, Prikaz::ulozit, {}, {}, false, 0, 2, true, 1, novy, "", "", 0},
      {"save, new, a name without extension", Start::novy_zmeneny, Prikaz::ulozit, {}, {"trasa"}, false, 1, 2, false, 0, "trasa.sxml", "trasa.sxml", "", 0},
      {"save, named", Start::pojmenovany_zmeneny, Prikaz::ulozit, {}, {}, false, 1, 3, false, 0, "stary.sxml", "", "stary.sxml", 0},
      {"save, named, the write fails", Start::pojmenovany_zmeneny, Prikaz::ulozit, {}, {}, true, 0, 3, true, 0, "stary.sxml", "", "", 1},
      // Save As
      {"save as, named", Start::pojmenovany_zmeneny, Prikaz::ulozit_jako, {}, {"kopie"}, false, 1, 3, false, 0, "kopie.sxml", "kopie.sxml", "kopie.sxml", 0},
      {"save as, cancelled", Start::pojmenovany_zmeneny, Prikaz::ulozit_jako, {}, {}, false, 0, 3, true, 0, "stary.sxml", "", "", 0},
      {"save as, to the older format", Start::novy_zmeneny, Prikaz::ulozit_jako, {}, {"stary.sew"}, false, 0, 2, true, 1, novy, "", "", 1},
      {"save as, no kind of project", Start::novy_zmeneny, Prikaz::ulozit_jako, {}, {"trasa.v2"}, false, 1, 2, false, 1, "trasa.v2.sxml", "trasa.v2.sxml", "", 0},
      {"save as, a template", Start::pojmenovany_zmeneny, Prikaz::ulozit_jako, {}, {"vzor.sxmlt"}, false, 1, 3, false, 0, "vzor.sxmlt", "vzor.sxmlt", "vzor.sxmlt", 0},
      // New from a template
      {"template, dialog cancelled", Start::pojmenovany, Prikaz::sablona, {}, {}, false, 1, 2, false, 0, "stary.sxml", "", "", 0},
      {"template, unnamed work, cancel", Start::novy_zmeneny, Prikaz::sablona, {plt::IDCANCEL}, {"sablona.sxmlt"}, false, 2, 2, true, 1, novy, "", "", 1},
      {"template, named work, yes", Start::pojmenovany_zmeneny, Prikaz::sablona, {plt::IDYES}, {"sablona.sxmlt"}, false, 0, 0, false, 1, novy, "", "stary.sxml", 1},
      {"template, named, unchanged", Start::pojmenovany, Prikaz::sablona, {}, {"sablona.sxmlt"}, false, 0, 0, false, 1, novy, "", "", 0},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.co);
    // The changed flag is cleared before the new document is made, so that no row inherits unsaved
    // work from the one before.
    trasa->SmazVse();
    trasa->cesta.clear();
    trasa->cesta_pruvodni.clear();
    trasa->zmeneno = 0;
    dokument.OnNewDocument();
    // A file left by an earlier row could bring up a question about replacing it, or pass for the
    // result of this row. The removal is recursive because "stary.sxml" may have been turned into
    // a folder.
    for (const char* f : {"stary.sxml", "ulozeny.sxml", "trasa.sxml", "kopie.sxml", "trasa.v2.sxml", "vzor.sxmlt"})
      std::filesystem::remove_all(slozka_ + f);
    Zacni(p.start);
    // Done after Zacni, which needs a real file to write and open; only the command under test
    // meets the folder.
    if (p.zapis_selze) {
      // the project's file has become a folder: nothing can be renamed over it
      std::filesystem::remove(stary_);
      std::filesystem::create_directory(stary_);
    }
    // Queued after Zacni, which drops dialog answers given earlier. The names are relative to the
    // test folder: "neni/u.sxml" lies in a folder that does not exist, and that is how its row
    // makes the write fail.
    for (int o : p.odpovedi) prompty.Answer(o);
    for (const std::string& v : p.vyber) vyber.odpovedi.push_back(slozka_ + v);

    const int r = Spust(p.prikaz);
    if (p.vysledek >= 0) {
      EXPECT_EQ(r, p.vysledek);
    }
    EXPECT_EQ(static_cast<size_t>(ZaznamovyHost::Zaznamu(trasa.get())), p.zaznamu);
    EXPECT_EQ(trasa->zmeneno != 0, p.zmeneno);
    EXPECT_EQ(dokument.novy, p.je_novy);
    const std::string titulek = p.titulek[0] == '@' ? slozka_ + p.titulek.substr(1) : p.titulek;
    EXPECT_EQ(dokument.GetTitle(), titulek);
    // The newest entry is the last one. A save to the path the project already has adds nothing,
    // which is why "save, named" expects an empty list although the file was written.
    if (p.nedavny.empty())
      EXPECT_TRUE(host.nedavne.empty()) << host.nedavne.front();
    else
      EXPECT_EQ(host.nedavne.empty() ? "" : host.nedavne.back(), slozka_ + p.nedavny);
    if (!p.soubor.empty()) {
      // "77.00" is the distance of the point Zacni adds to the named project, so finding it proves
      // that the changed route was written and not the earlier one. Unnamed work has no such
      // point, and there the root element has to do.
      const char* znak = p.start == Start::pojmenovany_zmeneny ? "77.00" : "<sewer>";
      EXPECT_NE(Precti(slozka_ + p.soubor).find(znak), std::string::npos);
    }
    // Save As to "kopie", for example, must put the new point into "kopie.sxml" and leave it out
    // of "stary.sxml". Rows with a failing write are left out because the old path is a folder
    // there.
    if (p.start == Start::pojmenovany_zmeneny && p.soubor != "stary.sxml" && !p.zapis_selze) {
      EXPECT_EQ(Precti(stary_).find("77.00"), std::string::npos) << "the old file is not written";
    }
    EXPECT_EQ(prompty.shown().size(), p.dotazu);
    // what was not written is not there
    for (const char* f : {"ulozeny.sxml", "trasa.sxml", "kopie.sxml", "stary.sew", "trasa.v2.sxml", "vzor.sxmlt"})
      if (p.nedavny != f && p.soubor != f) {
        // Either column can account for a file. "ulozeny.sxml" is named only as a recent file,
        // because New has emptied the project by the time the row is checked.
        EXPECT_FALSE(Existuje(slozka_ + f)) << f;
      }
    std::filesystem::remove_all(stary_);
  }
}

// "x.txt" is no kind of project, so it becomes "x.txt.sxml". That file exists, the question is
// answered No, and the dialog comes again; "y" then becomes "y.sxml", which is free and needs no
// question.
TEST_F(Projekt, SaveAsGivesANameOfNoKindItsExtensionAndAsksBeforeReplacing) {
  Zacni(Start::novy_zmeneny);
  Zapis(slozka_ + "x.txt.sxml", "stary obsah");
  vyber.odpovedi = {slozka_ + "x.txt", slozka_ + "y"};
  prompty.Answer(plt::IDNO);
  EXPECT_TRUE(dokument.OnFileSaveAs());
  EXPECT_EQ(Precti(slozka_ + "x.txt.sxml"), "stary obsah");
  EXPECT_EQ(dokument.GetPathName(), slozka_ + "y.sxml");
  ASSERT_EQ(prompty.shown().size(), 1u);
  EXPECT_NE(prompty.shown()[0].text.find("x.txt.sxml"), std::string::npos);
  // the second dialog offers the name that was refused
  ASSERT_EQ(vyber.zadosti.size(), 2u);
  EXPECT_EQ(vyber.zadosti[1].file_name, "x.txt.sxml");
  EXPECT_FALSE(vyber.zadosti[0].open);
  EXPECT_NE(vyber.zadosti[0].wildcard.find("*.sxmlt"), std::string::npos);

  // the older format is refused and the file there is left as it was
  Zapis(slozka_ + "puvodni.sew", "[TERAIN]\n");
  // Two prompts are expected here, the question about replacing the file and then the refusal. The
  // table's row for the same format shows one, since no file is in the way there.
  vyber.odpovedi = {slozka_ + "puvodni.sew"};
  prompty.Clear();
  prompty.Answer(plt::IDYES);  // the dialog's question whether to replace it
  EXPECT_FALSE(dokument.OnFileSaveAs());
  EXPECT_EQ(Precti(slozka_ + "puvodni.sew"), "[TERAIN]\n");
  ASSERT_EQ(prompty.shown().size(), 2u);
  EXPECT_NE(prompty.shown()[1].text.find("*.sxml"), std::string::npos) << prompty.shown()[1].text;
  EXPECT_EQ(dokument.GetPathName(), slozka_ + "y.sxml");
}

// Follows a single lock through the life of the document. At each step the old lock must be gone
// and the new one present, or, where the command did not go through, the old one still there.
TEST_F(Projekt, TheLockOfTheProjectInHandComesAndGoesWithIt) {
  const std::string zamek = CestaZamku(stary_);
  Zacni(Start::pojmenovany);
  S_Zamek z;
  ASSERT_TRUE(PrectiZamek(zamek, z));
  EXPECT_TRUE(z.uplny);
  EXPECT_EQ(z.pocitac, TatoIdentita().pocitac);
  // The user name is read back together with its line end, whereas the computer name comes without
  // one.
  EXPECT_EQ(z.uzivatel, TatoIdentita().uzivatel + "\n");
  // The lock was written a moment ago; two seconds allow for the time between that and this check.
  EXPECT_LE(std::abs(std::difftime(std::time(nullptr), z.cas)), 2.0);

  // a cancelled New keeps it; Open of another project moves it there
  trasa->zmeneno = 1;
  prompty.Answer(plt::IDCANCEL);
  EXPECT_FALSE(dokument.OnFileNew());
  EXPECT_TRUE(Existuje(zamek));
  prompty.Answer(plt::IDNO);
  ASSERT_TRUE(dokument.OtevriSoubor(jiny_));
  EXPECT_FALSE(Existuje(zamek));
  EXPECT_TRUE(Existuje(CestaZamku(jiny_)));

  // an open that fails leaves the project in hand locked
  const std::string vadny = slozka_ + "vadny.sxml";
  // The topology element is never closed, so the text is not well-formed and the load fails after
  // the file has been found and read.
  Zapis(vadny, "<?xml version=\"1.0\"?>\n<sewer>\n<topology>\n</sewer>\n");
  EXPECT_FALSE(dokument.OtevriSoubor(vadny));
  EXPECT_TRUE(Existuje(CestaZamku(jiny_)));
  EXPECT_FALSE(Existuje(CestaZamku(vadny)));

  // Save As: the lock goes with the project to its new file
  vyber.odpovedi = {slozka_ + "kopie.sxml"};
  ASSERT_TRUE(dokument.OnFileSaveAs());
  EXPECT_FALSE(Existuje(CestaZamku(jiny_)));
  EXPECT_TRUE(Existuje(CestaZamku(slozka_ + "kopie.sxml")));

  // templates take none, and a project from a template is unnamed: no lock anywhere
  vyber.odpovedi = {sablona_};
  EXPECT_EQ(dokument.NovyPodleSablony(), 0);
  EXPECT_FALSE(Existuje(CestaZamku(sablona_)));
  EXPECT_FALSE(Existuje(CestaZamku(slozka_ + "kopie.sxml")));
  EXPECT_TRUE(trasa->cesta.empty());
  // Counts lock files by their "^^^" ending. The working directory is searched too, because an
  // unnamed project has an empty path and a lock name built from that would be a relative one. The
  // length test keeps the subtraction from wrapping round on a short path.
  const auto zamky = [&] {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(slozka_))
      n += e.path().string().size() > 3 && e.path().string().substr(e.path().string().size() - 3) == "^^^";
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::current_path()))
      n += e.path().string().size() > 3 && e.path().string().substr(e.path().string().size() - 3) == "^^^";
    return n;
  };
  // The refresh writes a lock for a named project, so it has to be run here as well: with no name,
  // and below with a template in hand, it must not create one.
  dokument.CasovacLogu();
  EXPECT_EQ(zamky(), 0);
  ASSERT_TRUE(dokument.OtevriSoubor(sablona_));
  dokument.CasovacLogu();
  EXPECT_EQ(zamky(), 0);

  // a document that goes away takes its lock with it
  {
    // The inner block ends this document's life before the last check, so that the lock can only
    // have been removed by its destruction.
    CPeltoDoc druhy(&host);
    ASSERT_TRUE(druhy.OtevriSoubor(stary_));
    EXPECT_TRUE(Existuje(zamek));
  }
  EXPECT_FALSE(Existuje(zamek));
}

// A foreign lock is honoured or ignored by its age: the one written here is 600 seconds old and
// makes the project read-only, while the one of 3600 seconds further down is replaced by this
// computer's own.
TEST_F(Projekt, ALockOfAnotherComputerOpensTheProjectReadOnly) {
  ProjektVRuce();
  trasa->zmeneno = 0;
  ASSERT_EQ(trasa->ZapisSe_XML(stary_, false), 0);
  const std::string zamek = CestaZamku(stary_);
  const std::string cizi = TextZamku({"kancelar-2", "novakova"}, std::time(nullptr) - 600);
  Zapis(zamek, cizi);
  ASSERT_TRUE(dokument.OtevriSoubor(stary_));
  EXPECT_EQ(trasa->jen_pro_cteni, 1);
  ASSERT_EQ(prompty.shown().size(), 1u);
  const std::string& zprava = prompty.shown()[0].text;
  EXPECT_NE(zprava.find("kancelar-2"), std::string::npos) << zprava;
  EXPECT_NE(zprava.find("novakova\n"), std::string::npos) << zprava;
  EXPECT_EQ(prompty.shown()[0].caption, NazevProgramu());
  EXPECT_EQ(Precti(zamek), cizi);
  // neither the refresh nor leaving the project touches it
  dokument.CasovacLogu();
  EXPECT_EQ(Precti(zamek), cizi);
  // the autosave does not write over the copy of the computer that holds it
  trasa->zmeneno = 1;
  // True does not mean that a copy was written, only that the timer had its turn; the missing file
  // is the real check.
  EXPECT_TRUE(dokument.CasovacZalohy());
  EXPECT_FALSE(Existuje(CestaZalohy(stary_)));
  // saved elsewhere, the project is this computer's again
  vyber.odpovedi = {slozka_ + "moje.sxml"};
  // A new path has no foreign lock, so the read-only state ends and a lock of this computer
  // appears beside the new file. The colleague's lock must survive this, and the New that follows,
  // byte for byte.
  ASSERT_TRUE(dokument.OnFileSaveAs());
  EXPECT_EQ(trasa->jen_pro_cteni, 0);
  EXPECT_EQ(Precti(zamek), cizi);
  EXPECT_TRUE(Existuje(CestaZamku(slozka_ + "moje.sxml")));
  prompty.Clear();
  EXPECT_TRUE(dokument.OnFileNew());
  EXPECT_EQ(Precti(zamek), cizi);
  EXPECT_FALSE(Existuje(CestaZamku(slozka_ + "moje.sxml")));

  // a lock left over from a colleague's run that ended badly does not lock
  Zapis(zamek, TextZamku({"kancelar-2", "novakova"}, std::time(nullptr) - 3600));
  // The old lock is not only passed over but taken over: the file names this computer afterwards.
  ASSERT_TRUE(dokument.OtevriSoubor(stary_));
  EXPECT_EQ(trasa->jen_pro_cteni, 0);
  S_Zamek z;
  ASSERT_TRUE(PrectiZamek(zamek, z));
  EXPECT_EQ(z.pocitac, TatoIdentita().pocitac);
  EXPECT_TRUE(dokument.OnFileNew());

  // with the option off no lock is honoured and none is written
  CVykres::pVykres->zamykat = 0;
  Zapis(zamek, cizi);
  prompty.Clear();
  ASSERT_TRUE(dokument.OtevriSoubor(stary_));
  EXPECT_EQ(trasa->jen_pro_cteni, 0);
  EXPECT_TRUE(prompty.shown().empty());
  EXPECT_EQ(Precti(zamek), cizi);
}

// The lock is this computer's own but dated 1200 seconds back. After the refresh its time must be
// within 2 seconds of now, which keeps other computers from taking it for a leftover.
TEST_F(Projekt, TheRefreshRenewsTheLockTime) {
  Zacni(Start::pojmenovany);
  const std::string zamek = CestaZamku(stary_);
  Zapis(zamek, TextZamku(TatoIdentita(), std::time(nullptr) - 20 * 60));
  dokument.CasovacLogu();
  S_Zamek z;
  ASSERT_TRUE(PrectiZamek(zamek, z));
  EXPECT_LE(std::abs(std::difftime(std::time(nullptr), z.cas)), 2.0);
}

// A copy is written only when the project has a file and unsaved changes and no load is under way.
// The parts of this test take these conditions one after another, with a failing write in between.
TEST_F(Projekt, TheAutosaveKeepsOnlyUnsavedWorkOfANamedProject) {
  // a new project has no file to keep a copy beside
  Zacni(Start::novy_zmeneny);
  EXPECT_TRUE(dokument.CasovacZalohy());
  for (const std::string& slozka : {slozka_, std::filesystem::current_path().string()})
    for (const auto& e : std::filesystem::directory_iterator(slozka))
      EXPECT_EQ(e.path().string().find("BAK"), std::string::npos) << e.path();

  trasa->SmazVse();
  trasa->zmeneno = 0;
  dokument.OnNewDocument();
  Zacni(Start::pojmenovany);
  // The expected name is spelled out: the copy lies beside the project, and ".sBAK" takes the
  // place of ".sxml".
  const std::string kopie = slozka_ + "stary.sBAK";
  EXPECT_TRUE(dokument.CasovacZalohy());
  EXPECT_FALSE(Existuje(kopie)) << "an unchanged project leaves the copy there is";
  trasa->PridejTerenNiveletu(77.0, 252.0, NEZADANA_KOTA, 249.0, NEZADANA_KOTA, NEZADANA_KOTA, false);
  trasa->zmeneno = 1;
  EXPECT_TRUE(dokument.CasovacZalohy());
  // The copy holds exactly the text a save would write, yet the project stays marked as changed,
  // because its own file is still behind.
  std::string cely;
  ASSERT_EQ(trasa->SestavXML(cely, false), 0);
  EXPECT_EQ(Precti(kopie), cely);
  EXPECT_EQ(trasa->zmeneno, 1);

  // a failure is told once in the status bar, again only after a copy was written
  std::filesystem::remove(kopie);
  // A folder in the copy's place makes the write fail. Two failures in a row give one message; the
  // copy written after the folder is removed arms the message again, so the next failure brings
  // the count to 2.
  std::filesystem::create_directory(kopie);
  EXPECT_TRUE(dokument.CasovacZalohy());
  EXPECT_TRUE(dokument.CasovacZalohy());
  ASSERT_EQ(host.stav.size(), 1u);
  EXPECT_NE(host.stav[0].find("stary.sBAK"), std::string::npos) << host.stav[0];
  std::filesystem::remove(kopie);
  EXPECT_TRUE(dokument.CasovacZalohy());
  EXPECT_TRUE(Existuje(kopie));
  std::filesystem::remove(kopie);
  std::filesystem::create_directory(kopie);
  EXPECT_TRUE(dokument.CasovacZalohy());
  EXPECT_EQ(host.stav.size(), 2u);
  std::filesystem::remove(kopie);

  // while a load asks its questions the timer waits
  PromptySCasovacem s_casovacem(prompty, dokument);
  // The project still has unsaved changes, so opening another one must ask, and the timer fires
  // inside that question. It has to refuse, or a copy would be written in the middle of the load.
  plt::SetPrompts(&s_casovacem);
  prompty.Answer(plt::IDNO);
  ASSERT_TRUE(dokument.OtevriSoubor(jiny_));
  plt::SetPrompts(&prompty);
  // Without this the loop below would pass on an empty list, that is, if no question had been
  // asked at all.
  ASSERT_FALSE(s_casovacem.odpovedi_casovace.empty());
  for (bool b : s_casovacem.odpovedi_casovace) EXPECT_FALSE(b);
  EXPECT_FALSE(Existuje(kopie));
  EXPECT_FALSE(Existuje(slozka_ + "jiny.sBAK"));
}

TEST_F(Projekt, ANewProjectFromATemplateHasItsSettingsAndNothingElse) {
  Zacni(Start::pojmenovany);
  // Makes sure that the 2 found below is a change brought by the template.
  ASSERT_EQ(CVykres::pVykres->metoda, 1);
  vyber.odpovedi = {sablona_};
  EXPECT_EQ(dokument.NovyPodleSablony(), 0);
  ASSERT_EQ(vyber.zadosti.size(), 1u);
  EXPECT_TRUE(vyber.zadosti[0].open);
  EXPECT_EQ(vyber.zadosti[0].wildcard, "Pelto-šablona(*.sxmlt)|*.sxmlt;*.SXMLT");
  EXPECT_EQ(vyber.zadosti[0].file_name, "");  // a pattern, which the filter stands for
  EXPECT_EQ(CVykres::pVykres->metoda, 2);
  EXPECT_EQ(trasa->hlava, nullptr);
  EXPECT_EQ(trasa->undo_posledni, -1);
  EXPECT_EQ(kresli->VratPrvniLine(), nullptr);
  EXPECT_EQ(dokument.GetTitle(), TextNovehoProjektu());
  EXPECT_FALSE(dokument.MaSoubor());
  EXPECT_EQ(dokument.novy, 1);
  EXPECT_TRUE(host.nedavne.empty());
  EXPECT_EQ(trasa->zmeneno, 0);
  // its first Save asks for a name, offering the template's
  vyber.odpovedi = {slozka_ + "z_sablony"};
  EXPECT_TRUE(dokument.OnFileSave());
  // The name comes from the template without its extension, although the project itself is
  // unnamed.
  EXPECT_EQ(vyber.zadosti.back().file_name, "sablona");
  EXPECT_NE(Precti(slozka_ + "z_sablony.sxml").find(">Manning<"), std::string::npos);
}

// Unlike New from a template, this keeps the route, its 2 records and the path, and marks the
// project as changed because its settings now differ from the file.
TEST_F(Projekt, ApplyingATemplateTakesItsSettingsIntoTheProjectInHand) {
  Zacni(Start::pojmenovany);
  vyber.odpovedi = {sablona_};
  dokument.OnAplikujSablonu();
  ASSERT_EQ(vyber.zadosti.size(), 1u);
  EXPECT_TRUE(vyber.zadosti[0].must_exist);
  EXPECT_EQ(vyber.zadosti[0].wildcard, "*.sxml|*.sxml;*.SXML");
  EXPECT_EQ(CVykres::pVykres->metoda, 2);
  EXPECT_EQ(ZaznamovyHost::Zaznamu(trasa.get()), 2);
  EXPECT_EQ(trasa->zmeneno, 1);
  EXPECT_EQ(dokument.GetPathName(), stary_);
  EXPECT_EQ(host.denik.back(), "repaint");

  std::filesystem::create_directory(slozka_ + "slozka.sxml");
  // Each row is a different failure of opening a file. A missing file and a missing folder give
  // the same reason; the last row uses the project file as if it were a folder, which counts as an
  // invalid path.
  const struct {
    std::string cesta;
    const char* duvod;
  } chyby[] = {
      {slozka_ + "chybi.sxml", "The file could not be located."},
      {slozka_ + "slozka.sxml", "The file could not be accessed."},
      {slozka_ + "chybi/dal.sxml", "The file could not be located."},
      {stary_ + "/dal.sxml", "All or part of the path is invalid."},
  };
  for (const auto& c : chyby) {
    SCOPED_TRACE(c.cesta);
    prompty.Clear();
    vyber.odpovedi = {c.cesta};
    dokument.OnAplikujSablonu();
    ASSERT_EQ(prompty.shown().size(), 1u);
    EXPECT_EQ(prompty.shown()[0].text, "Can't open file " + c.cesta + ", error = " + c.duvod + "\n");
    EXPECT_EQ(prompty.shown()[0].caption, "CHYBA");
  }
}

TEST(ProjektTexty, CausesRepairedNamesAndDeclarations) {
  // Several system errors fold into one cause: EACCES, EPERM, EROFS and EISDIR all give 5, for
  // instance, and errors without a cause of their own, such as EBUSY, give 1.
  const struct {
    int chyba, pricina;
  } priciny[] = {{0, 0},     {ENOENT, 2}, {ENOTDIR, 3}, {ENAMETOOLONG, 3}, {ELOOP, 3}, {EMFILE, 4},
                 {ENFILE, 4}, {EACCES, 5}, {EPERM, 5},   {EROFS, 5},        {EISDIR, 5}, {EBADF, 6},
                 {EIO, 10},  {ENOSPC, 13}, {EDQUOT, 13}, {EINVAL, 1},       {EBUSY, 1}};
  for (const auto& p : priciny) EXPECT_EQ(PricinaChyby(p.chyba), p.pricina) << p.chyba;
  EXPECT_STREQ(TextPriciny(14), "The end of file was reached. ");
  // A number outside the known causes still gets a text, the general one.
  EXPECT_STREQ(TextPriciny(99), "An unspecified error occurred.");

  // The file name is cut at its first ".sxml" in either case, put in capitals and given
  // "__O.SXML", while the folder stays as it is. So "a.sxml.sxml" gives "A__O.SXML", and the "t"
  // of ".sxmlt" goes with the rest.
  const struct {
    const char* cesta;
    const char* kopie;
  } kopie[] = {
      {"/home/Jan/Route.sxml", "/home/Jan/ROUTE__O.SXML"},
      {"/p/a.sxml.d/trasa.SXML", "/p/a.sxml.d/TRASA__O.SXML"},  // a folder's ".sxml" is no cut
      {"/p/Vzor.sxmlt", "/p/VZOR__O.SXML"},
      {"/p/a.sxml.sxml", "/p/A__O.SXML"},
  };
  for (const auto& k : kopie) EXPECT_EQ(CestaOpravene(k.cesta), k.kopie) << k.cesta;

  const std::string hlava = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n";
  const struct {
    const char* co;
    std::string obsah;
    // Given in UTF-8, but written into the declaration in the encoding the document states: in
    // windows-1250 the two accented letters of "jiří" become the single bytes F8 and ED.
    std::string slozka;
    // False where there is no plain declaration to replace: one with an internal subset, none at
    // all, one only after the root element, or one that never ends. The text is not compared then.
    bool lze;
    std::string opraveny;
  } deklarace[] = {
      {"the written form", hlava + "<?xml-stylesheet href=\"x.css\"?>\n<!DOCTYPE sewer SYSTEM \"C:\\PELTO\\JINY.DTD\">\n<sewer/>\n",
       "/d/", true, hlava + "<?xml-stylesheet href=\"x.css\"?>\n<!DOCTYPE sewer SYSTEM \"/d/sewer.dtd\">\n<sewer/>\n"},
      {"CR LF", "<?xml version=\"1.0\"?>\r\n<!DOCTYPE sewer SYSTEM \"a.dtd\">\r\n<sewer/>\r\n", "/d/", true,
       "<?xml version=\"1.0\"?>\r\n<!DOCTYPE sewer SYSTEM \"/d/sewer.dtd\">\r\n<sewer/>\r\n"},
      {"with the root on its line", "<!DOCTYPE sewer SYSTEM 'a.dtd'><sewer/>", "/d/", true,
       "<!DOCTYPE sewer SYSTEM \"/d/sewer.dtd\"><sewer/>"},
      {"a comment first", "<!-- <!DOCTYPE x> --><!DOCTYPE sewer SYSTEM \"a>b.dtd\">\n<sewer/>", "/d/", true,
       "<!-- <!DOCTYPE x> --><!DOCTYPE sewer SYSTEM \"/d/sewer.dtd\">\n<sewer/>"},
      {"code page 1250", hlava + "<!DOCTYPE sewer SYSTEM \"a.dtd\">\n<sewer/>", "/home/jiří/", true,
       hlava + "<!DOCTYPE sewer SYSTEM \"/home/ji\xF8\xED/sewer.dtd\">\n<sewer/>"},
      {"UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE sewer SYSTEM \"a.dtd\">\n<sewer/>",
       "/home/jiří/", true,
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE sewer SYSTEM \"/home/jiří/sewer.dtd\">\n<sewer/>"},
      {"an internal subset", "<!DOCTYPE sewer SYSTEM \"a.dtd\" [ <!ENTITY x \"y\"> ]>\n<sewer/>", "/d/", false, ""},
      {"no declaration", hlava + "<sewer/>\n", "/d/", false, ""},
      {"one after the root", "<sewer/>\n<!DOCTYPE sewer SYSTEM \"a.dtd\">", "/d/", false, ""},
      {"cut short", "<!DOCTYPE sewer SYSTEM \"a.dtd", "/d/", false, ""},
  };
  for (const auto& d : deklarace) {
    SCOPED_TRACE(d.co);
    // A value no row expects, so a call that reports success without setting the result is caught.
    std::string opraveny = "?";
    EXPECT_EQ(OpravDeklaraci(d.obsah, d.slozka, opraveny), d.lze);
    if (d.lze) {
      EXPECT_EQ(opraveny, d.opraveny);
    }
  }
}

// The repair runs in two steps: the failed open only queues it with the host, and running the
// queue writes the copy, tells the user and offers the copy in an Open dialog.
TEST_F(Projekt, AProjectWhoseDocumentTypeCannotBeLoadedIsRepairedAfterTheFailedOpen) {
  ProjektVRuce();
  trasa->zmeneno = 0;
  const std::string dobry = slozka_ + "dobry.sxml";
  ASSERT_EQ(trasa->ZapisSe_XML(dobry, false), 0);
  trasa->SmazVse();
  const std::string obsah = SJinouDeklaraci(Precti(dobry), "<!DOCTYPE sewer SYSTEM \"C:\\Dorvex\\kanal.dtd\">");
  const std::string vadny = slozka_ + "Vadny.sxml";
  Zapis(vadny, obsah);
  const std::string kopie = slozka_ + "VADNY__O.SXML";

  EXPECT_FALSE(dokument.OtevriSoubor(vadny));
  ASSERT_EQ(prompty.shown().size(), 1u);  // the reader's own message
  EXPECT_FALSE(Existuje(kopie)) << "nothing happens inside the failed open";
  ASSERT_EQ(host.pozdeji.size(), 1u);
  prompty.Clear();
  vyber.odpovedi = {kopie};
  host.SpustOdlozene();
  // Only the declaration was spoiled, so the repaired copy must equal the good file byte for byte.
  ASSERT_EQ(Precti(kopie), Precti(dobry));
  ASSERT_EQ(prompty.shown().size(), 1u);
  EXPECT_NE(prompty.shown()[0].text.find(kopie), std::string::npos) << prompty.shown()[0].text;
  EXPECT_EQ(prompty.shown()[0].caption, TextNeboVychozi(592, ""));
  ASSERT_EQ(vyber.zadosti.size(), 1u);
  EXPECT_TRUE(vyber.zadosti[0].open);
  EXPECT_EQ(vyber.zadosti[0].file_name, "VADNY__O.SXML");
  EXPECT_EQ(ZaznamovyHost::Zaznamu(trasa.get()), 2);
  EXPECT_EQ(dokument.GetPathName(), kopie);
  EXPECT_EQ(dokument.GetTitle(), kopie);
  EXPECT_EQ(dokument.novy, 0);

  // the repaired copy is not repaired again, and an existing copy is replaced only when allowed
  Zapis(kopie, obsah);
  // A file that already bears the name of a repaired copy queues nothing, or each failure would
  // lead to another copy.
  EXPECT_FALSE(dokument.OtevriSoubor(kopie));
  EXPECT_TRUE(host.pozdeji.empty());
  prompty.Clear();
  EXPECT_FALSE(dokument.OtevriSoubor(vadny));
  // Given only after the failed open, so that it is there for the repair's question about
  // replacing the copy. With No the file stays as it was and no dialog follows.
  prompty.Answer(plt::IDNO);
  vyber.zadosti.clear();
  host.SpustOdlozene();
  EXPECT_EQ(Precti(kopie), obsah);
  EXPECT_TRUE(vyber.zadosti.empty());
}

// The queued repair has to remember what the file was wanted for: here the copy is applied to the
// project in hand instead of being opened in its place.
TEST_F(Projekt, ATemplateWhoseDocumentTypeCannotBeLoadedIsAppliedFromItsRepairedCopy) {
  Zacni(Start::pojmenovany);
  const std::string obsah = SJinouDeklaraci(Precti(sablona_), "<!DOCTYPE sewer SYSTEM \"kanal.dtd\">");
  const std::string vadna = slozka_ + "vadna.sxml";
  Zapis(vadna, obsah);
  vyber.odpovedi = {vadna};
  dokument.OnAplikujSablonu();
  // The failed attempt leaves the settings alone; the 2 from the template arrives only when the
  // queued repair has run.
  EXPECT_EQ(CVykres::pVykres->metoda, 1);
  ASSERT_EQ(host.pozdeji.size(), 1u);
  vyber.odpovedi = {slozka_ + "VADNA__O.SXML"};
  host.SpustOdlozene();
  EXPECT_EQ(CVykres::pVykres->metoda, 2);
  // the project in hand stays the project
  EXPECT_EQ(dokument.GetPathName(), stary_);
  EXPECT_EQ(ZaznamovyHost::Zaznamu(trasa.get()), 2);
  EXPECT_EQ(dokument.novy, 0);
  EXPECT_EQ(trasa->zmeneno, 1);
}
