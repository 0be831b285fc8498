// The input check: the distinct-message list, the crossing codes, the report with one case of
// each finding (its bytes against a golden file), a second check after the faults are mended
// that lists nothing, and the failures.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "DorvexLang/dorvexlang.h"
#include "builder_prostredi.h"
#include "drawing/kontrola.h"
#include "model/profily.h"
#include "radky_trasy.h"

namespace {

TEST(SeznamZprav, KeepsDistinctMessagesInOrder) {
  C_SeznamZprav z;
  EXPECT_FALSE(z.JeSber());
  EXPECT_EQ(z.Pridej(static_cast<const char*>(nullptr)), 1);
  EXPECT_EQ(z.Pridej("b"), 0);
  EXPECT_EQ(z.Pridej("a"), 0);
  EXPECT_EQ(z.Pridej("b"), 2);   // a repeat
  EXPECT_EQ(z.Pridej("B"), 0);   // case decides
  EXPECT_EQ(z.Pocet(), 3);
  EXPECT_EQ(z.Obsahuje("a"), 1);
  EXPECT_EQ(z.Obsahuje(nullptr), 1);
  EXPECT_EQ(z.Obsahuje("c"), 0);

  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(z.Zapis(f), 0);
  std::rewind(f);
  char buf[32] = {};
  const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  EXPECT_EQ(std::string(buf, n), "b\na\nB\n");
  EXPECT_EQ(z.Zapis(nullptr), 1);

  z.NastavSber(true);
  EXPECT_TRUE(z.JeSber());
  z.Smaz();
  EXPECT_EQ(z.Pocet(), 0);
  EXPECT_EQ(z.Obsahuje("a"), 0);
  EXPECT_EQ(z.Pridej("a"), 0);  // the list takes messages again after emptying
  EXPECT_EQ(z.Pocet(), 1);
}

TEST(SeznamZprav, CrossingCodesReadOnlyWithinTheName) {
  struct {
    const char* nazev;
    size_t min;
    char kod;
  } pripady[] = {
      {"$", 2, 0},     {"$", 1, 0},      {"$K", 2, 'K'},  {"$K", 3, 0},    {"$k1", 3, 'K'},
      {"$s  ", 3, 'S'}, {"$X12", 3, 0},  {"K12", 3, 0},   {"", 0, 0},      {"$v", 2, 'V'},
  };
  for (const auto& p : pripady) EXPECT_EQ(KodInvestice(p.nazev, p.min), p.kod) << p.nazev << " " << p.min;
  EXPECT_EQ(KodInvestice("$Sxx", 3, "KTV"), 0);  // the check's rule knows no well
}

TEST(KatalogKontroly, FindingTextsTakeTheArgumentsTheyAreGiven) {
  struct {
    int id;
    const char* vzor;
  } texty[] = {{547, "%9.2lf"}, {548, "%9.2lf"}, {549, "%9.2lf"}, {550, "%9.2lf"}, {552, "%9.2lf"},
               {556, "%9.2lf %0.2lf %0.2lf"}, {557, "%9.2lf %0.2lf"}, {558, "%9.2lf %0.2lf"},
               {560, "%9.2lf %0.2lf %0.2lf"}, {561, "%9.2lf %0.2lf"}, {562, "%9.2lf %0.2lf"}};
  for (const char* jazyk : {"en", "cs"}) {
    ASSERT_TRUE(dll_lang_SetLanguage(jazyk)) << jazyk;
    EXPECT_STRNE(dll_lang_GetString1ByID(546), "") << jazyk;
    EXPECT_EQ(std::string(dll_lang_GetString1ByID(546)).find('%'), std::string::npos);
    for (const auto& t : texty) {
      const char* text = dll_lang_GetString1ByID(t.id);
      EXPECT_STRNE(text, "") << jazyk << " " << t.id;
      EXPECT_TRUE(dll_lang_FormatsMatch(text, t.vzor)) << jazyk << " " << t.id << " " << text;
    }
  }
}

class Kontrola : public BuilderTest {
 protected:
  void SetUp() override {
    BuilderTest::SetUp();
    slozka = VystupniSlozka() + "kontrola_xdg_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(slozka);
    const char* bylo = std::getenv("XDG_DATA_HOME");
    if (bylo) puvodni = bylo;
    ma_puvodni = bylo != nullptr;
    setenv("XDG_DATA_HOME", slozka.c_str(), 1);
  }
  void TearDown() override {
    if (ma_puvodni) setenv("XDG_DATA_HOME", puvodni.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    BuilderTest::TearDown();
    g_ProfilyPotrubi.SmazVse();
  }
  std::string Zprava() { return Precti(slozka + "/Dorvex/last_err_s.txt"); }
  void Nacti(const char* jmeno) {
    trasa = std::make_unique<C_Trasa>();
    ASSERT_EQ(NactiRows(CestaRows(jmeno)), "");
  }

  std::string slozka, puvodni;
  bool ma_puvodni = false;
};

TEST_F(Kontrola, ReportHoldsOneCaseOfEachFindingThenNothingOnceMended) {
  Nacti("kontrola.trasa");
  const int n = kresli->NastavKresliChyby();
  const std::string zprava = Zprava();
  const std::string cesta = CestaRows("kontrola.report");
  if (std::getenv("PELTO_UPDATE_GOLDEN")) std::ofstream(cesta, std::ios::binary) << zprava;
  EXPECT_EQ(zprava, Precti(cesta));
  // every line but the heading is one finding
  int radku = 0;
  for (char c : zprava) radku += c == '\n';
  EXPECT_EQ(n, radku - 1);
  for (const char* t : {"lom nivelety bez šachty", "protispád", "dno přípojky", "křížení s objektem",
                        "potrubí je nad terénem", "překročen průtok", "rychlost proudění", "1631/DN"})
    EXPECT_NE(zprava.find(t), std::string::npos) << t;
  EXPECT_EQ(zprava.find('\r'), std::string::npos);
  // collecting was only for that rebuild
  EXPECT_FALSE(kresli->seznam_zprav.JeSber());
  kresli->UpdatePP(false);
  EXPECT_EQ(kresli->seznam_zprav.Pocet(), 0);

  // the same engine, the faults mended: nothing of the first check comes back
  Nacti("kontrola_opravena.trasa");
  EXPECT_EQ(kresli->NastavKresliChyby(), 0);
  EXPECT_EQ(Zprava(), "Kontrola zadání - nalezené nesrovnalosti:\n");
}

TEST_F(Kontrola, Failures) {
  // no route object
  trasa.reset();
  EXPECT_EQ(kresli->NastavKresliChyby(), -1);
  // a route without records
  trasa = std::make_unique<C_Trasa>();
  EXPECT_EQ(kresli->NastavKresliChyby(), -3);
  // a report that cannot be written is a failure of its own, and leaves no file behind
  Nacti("kontrola.trasa");
  std::filesystem::create_directories(slozka);
  std::ofstream(slozka + "/Dorvex") << "a file where the folder should be";
  EXPECT_EQ(kresli->NastavKresliChyby(), -2);
  EXPECT_FALSE(kresli->seznam_zprav.JeSber());
  // without a per-user folder there is no report path
  unsetenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  std::string h = home ? home : "";
  unsetenv("HOME");
  EXPECT_EQ(kresli->NastavKresliChyby(), -2);
  if (home) setenv("HOME", h.c_str(), 1);
}

TEST_F(Kontrola, ReportFolderIsCreatedAndTheReportReplaced) {
  Nacti("kontrola_opravena.trasa");
  ASSERT_FALSE(std::filesystem::exists(slozka));
  EXPECT_EQ(kresli->NastavKresliChyby(), 0);
  EXPECT_TRUE(std::filesystem::is_regular_file(slozka + "/Dorvex/last_err_s.txt"));
  std::string cesta;
  ASSERT_TRUE(CKresli::VratCestuChyb(cesta));
  EXPECT_EQ(cesta, slozka + "/Dorvex/last_err_s.txt");
  Nacti("kontrola.trasa");
  EXPECT_GT(kresli->NastavKresliChyby(), 0);
  EXPECT_NE(Zprava().find("protispád"), std::string::npos);
  int souboru = 0;
  for (const auto& e : std::filesystem::directory_iterator(slozka + "/Dorvex")) souboru += e.path().filename() != "last_err_s.txt";
  EXPECT_EQ(souboru, 0) << "a temporary file was left beside the report";
}

// Two programs of the same user run the check at once: both succeed, each time, and the report
// is always one whole report.
TEST_F(Kontrola, TwoChecksAtOnceTakeTurns) {
  Nacti("kontrola.trasa");
  const int ocekavano = kresli->NastavKresliChyby();
  ASSERT_GT(ocekavano, 0);
  const std::string cela = Zprava();
  std::vector<pid_t> programy;
  for (int k = 0; k < 2; ++k) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int spatne = 0;
      for (int i = 0; i < 40; ++i) spatne += kresli->NastavKresliChyby() != ocekavano;
      ::_exit(spatne);
    }
    programy.push_back(pid);
  }
  for (int i = 0; i < 100; ++i) ASSERT_EQ(Zprava(), cela) << "a reader saw a partial report";
  for (pid_t p : programy) {
    int st = 0;
    ::waitpid(p, &st, 0);
    EXPECT_TRUE(WIFEXITED(st)) << "a check crashed";
    EXPECT_EQ(WEXITSTATUS(st), 0) << "checks that failed in one program";
  }
  EXPECT_EQ(Zprava(), cela);
}

}  // namespace
