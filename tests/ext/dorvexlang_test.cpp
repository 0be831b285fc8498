#include "DorvexLang/dorvexlang.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "platform/encoding.h"

namespace {

namespace fs = std::filesystem;

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// Points the library at the fixture catalogues for the life of the test.
class LangFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Env("PELTO_DATA_DIR");
    setenv("PELTO_DATA_DIR", (Env("PELTO_FIXTURES") + "platform/langdata").c_str(), 1);
    ASSERT_TRUE(dll_lang_SetLanguage("cs"));
    dll_lang_ReloadCatalogues();
  }
  void TearDown() override {
    setenv("PELTO_DATA_DIR", saved_.c_str(), 1);
    dll_lang_SetLanguage("cs");
    dll_lang_ReloadCatalogues();
  }
  std::string saved_;
};

TEST(DorvexLang, CzechIsTheDefaultLanguageOfTheShippedData) {
  EXPECT_STREQ(dll_lang_GetActualLanguage(), "cs");
  EXPECT_STREQ(dll_lang_GetString1ByID(572), "ÚZEMÍ");
  EXPECT_EQ(dll_lang_GetKeyBoardLang(), 1029);
  dll_lang_SetKeyBoardLang(1049);
  EXPECT_EQ(dll_lang_GetKeyBoardLang(), 1049);
}

TEST_F(LangFixture, TextsStayValidUntilTheLanguageChanges) {
  const char* one = dll_lang_GetString1ByID(1);
  const char* two = dll_lang_GetString1ByID(2);
  EXPECT_STREQ(one, "Jedna");  // the first of a twice-given id is kept
  EXPECT_STREQ(two, "Dva");
  // Further lookups and choosing the current language again hand out the same texts.
  for (int id = 0; id < 50; ++id) dll_lang_GetString1ByID(id);
  EXPECT_TRUE(dll_lang_SetLanguage("cs"));
  EXPECT_EQ(dll_lang_GetString1ByID(1), one);
  EXPECT_STREQ(one, "Jedna");
  EXPECT_STREQ(two, "Dva");

  ASSERT_TRUE(dll_lang_SetLanguage("en"));
  EXPECT_STREQ(dll_lang_GetActualLanguage(), "en");
  EXPECT_STREQ(dll_lang_GetString1ByID(1), "One");
  EXPECT_STREQ(dll_lang_GetString1ByID(20), "");  // English has no text 20
}

TEST_F(LangFixture, ReadsEveryFileOfTheLanguageFolder) {
  EXPECT_STREQ(dll_lang_GetString1ByID(20), "Z druhého souboru");
  EXPECT_STREQ(dll_lang_GetString1ByID(3), "Řádek\nDruhý\tTab\\záloha\\x");
  // A line that is not UTF-8 is left out rather than handed to the screen.
  EXPECT_STREQ(dll_lang_GetString1ByID(21), "");
  // Lines without a tab or without an id are ignored.
  EXPECT_STREQ(dll_lang_GetString1ByID(17), "");
}

TEST_F(LangFixture, UnknownIdGivesAnEmptyText) {
  for (int id : {0, -1, 99999, 17}) {
    SCOPED_TRACE(id);
    EXPECT_STREQ(dll_lang_GetString1ByID(id), "");
    std::string out = "old";
    EXPECT_STREQ(dll_lang_GetString2ByID(id, &out), "");
    EXPECT_EQ(out, "");
  }
  EXPECT_EQ(dll_lang_Format(99999, "Výchozí %d", 5), "Výchozí 5");
}

TEST_F(LangFixture, LongTextAndTooltip) {
  std::string tip;
  EXPECT_STREQ(dll_lang_GetString2ByID(2, &tip), "Dlouhý text dvojky");
  EXPECT_EQ(tip, "Tip dvojky");
  EXPECT_STREQ(dll_lang_GetString2ByID(1, &tip), "Jedna");
  EXPECT_EQ(tip, "Jedna");
  EXPECT_STREQ(dll_lang_GetString2ByID(1, nullptr), "Jedna");
}

TEST_F(LangFixture, FormatUsesTheCatalogueTextOnlyWhenItsConversionsMatch) {
  EXPECT_EQ(dll_lang_Format(10, "Délka %0.3lf", 12.5), "Délka 12.50 m");  // precision may differ
  EXPECT_EQ(dll_lang_Format(11, "%s %d", "A1", 3), "Jméno A1 má 3");
  EXPECT_EQ(dll_lang_Format(12, "Číslo %d", 7), "Číslo 7");        // %s where an int is passed
  EXPECT_EQ(dll_lang_Format(13, "Jen %d", 7), "Jen 7");             // one conversion too many
  EXPECT_EQ(dll_lang_Format(14, "Bez zápisu"), "Bez zápisu");        // %n is never used
  EXPECT_EQ(dll_lang_Format(15, "Procento 100%%"), "Procento 100%");  // a lone % is no format
  EXPECT_EQ(dll_lang_Format(16, "%0.2lf", 1.0 / 3.0), "Šířka    0.333 a %");
  EXPECT_EQ(dll_lang_Format(1, "Jedna"), "Jedna");
  // a field of 666 million blanks is refused like a mismatch
  EXPECT_EQ(dll_lang_Format(18, "%9.2lf\t\tkřížení", 12.5), "    12.50\t\tkřížení");
}

TEST_F(LangFixture, FormatIsLocaleFree) {
  if (!std::setlocale(LC_ALL, "cs_CZ.UTF-8")) GTEST_SKIP() << "cs_CZ.UTF-8 is not installed";
  std::string s = dll_lang_Format(10, "%0.2lf", 2.25);
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(s, "Délka 2.25 m");
}

struct MatchCase {
  const char* text;
  const char* builtin;
  bool match;
};

const MatchCase kMatchCases[] = {
    {"%d", "%d", true},
    {"%5d %x", "%d %u", true},
    {"%0.2lf", "%8.3f", true},
    {"%s: %0.2lf", "%s: %g", true},
    {"a %% b", "c %% d", true},
    {"%*d", "%*d", true},
    {"%*d", "%d %d", false},  // a printed number never becomes a field width
    {"%.*f", "%.*lf", true},
    {"%64.64f", "%f", true},
    {"%65d", "%d", false},    // no field wider than the program's texts would ask for
    {"%.65f", "%f", false},
    {"%9.666666666lf", "%9.2lf", false},
    {"%99999999999999999999d", "%d", false},
    {"%d", "%s", false},
    {"%ld", "%d", false},
    {"%d %d", "%d", false},
    {"", "%d", false},
    {"%n", "%n", false},
    {"%1$d", "%d", false},
    {"100%", "100%%", false},
    {"%ls", "%s", false},
    {"%y", "%y", false},
};

TEST(DorvexLang, ConversionsMatchTable) {
  for (const MatchCase& c : kMatchCases) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.builtin);
    EXPECT_EQ(dll_lang_FormatsMatch(c.text, c.builtin), c.match);
  }
  EXPECT_FALSE(dll_lang_FormatsMatch(nullptr, "%d"));
}

TEST_F(LangFixture, ChoosingALanguage) {
  EXPECT_EQ(dll_lang_GetLanguages(), (std::vector<std::string>{"cs", "en"}));  // folders without catalogues left out
  EXPECT_EQ(dll_lang_GetLanguagesCount(), 2);
  for (const char* bad : {"", "xx", "empty", "nocat", "../langdata/lang/en", "en/", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(bad ? bad : "null");
    EXPECT_FALSE(dll_lang_SetLanguage(bad));
    EXPECT_STREQ(dll_lang_GetActualLanguage(), "cs");
  }
  EXPECT_STREQ(dll_lang_GetString1ByID(1), "Jedna");
}

// Every shipped text exists in both languages, and the two agree on the conversions of those that
// hold any, so a switch of language cannot change what a format reads.
TEST(DorvexLang, ShippedCataloguesAgree) {
  const fs::path lang = fs::path(Env("PELTO_DATA_DIR")) / "lang";
  std::map<std::string, std::map<int, std::string>> texts;
  for (const char* language : {"cs", "en"}) {
    ASSERT_TRUE(fs::is_directory(lang / language)) << language;
    for (const fs::directory_entry& e : fs::directory_iterator(lang / language)) {
      if (e.path().extension() != ".txt") continue;
      std::ifstream in(e.path(), std::ios::binary);
      std::string line;
      while (plt::ReadLine(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << e.path() << ": " << line;
        EXPECT_TRUE(plt::IsValidUtf8(line)) << e.path() << ": " << line;
        const int id = std::atoi(line.substr(0, tab).c_str());
        const std::string text = line.substr(tab + 1);
        EXPECT_TRUE(texts[language].emplace(id, text).second) << language << ": id " << id << " twice";
      }
    }
  }
  for (const auto& [id, cs] : texts["cs"]) {
    auto en = texts["en"].find(id);
    if (en == texts["en"].end()) {
      ADD_FAILURE() << "id " << id << " has no English text";
      continue;
    }
    // A text that is no valid format in either language (say "[%]") is never used as one.
    const bool csFormat = dll_lang_FormatsMatch(cs.c_str(), cs.c_str());
    const bool enFormat = dll_lang_FormatsMatch(en->second.c_str(), en->second.c_str());
    if (csFormat || enFormat) {
      EXPECT_TRUE(dll_lang_FormatsMatch(en->second.c_str(), cs.c_str())) << "id " << id;
    }
  }
  for (const auto& [id, en] : texts["en"])
    EXPECT_TRUE(texts["cs"].count(id)) << "id " << id << " has no Czech text";
}

}  // namespace
