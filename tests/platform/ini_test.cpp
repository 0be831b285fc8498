/*
 * Checks how an INI text is looked up, and how its values are read as integers and strings. Most
 * tests parse the one shared text, whose odd lines each serve some expectation; the last one loads
 * files to check their encoding. Parse or Load has to come before the getters, which return the
 * caller's default for a missing key.
 */
#include "platform/ini.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

const char* kText =
    "; comment=1\n"
    "top=ignored before any section\n"
    "[Sekce]\n"
    "Cislo = 42\n"
    "zaporne=-7\n"
    "text=  dvě slova  \n"
    "uvozovky=\"  s mezerami \"\n"
    "jedna='x\n"
    "prazdne=\n"
    "smeti=abc\n"
    "castecne=12abc\n"
    "velke=99999999999\n"
    "  [ DRUHA ]  \n"
    "cislo=1\n"
    "[sekce]\n"
    "cislo=43\n"
    "nove=5\n";

TEST(Ini, SectionsAndKeysIgnoreCaseAndTheFirstCounts) {
  plt::IniFile ini;
  ini.Parse(kText);
  // The second [sekce] sets cislo to 43, but the first value found, 42, stands.
  EXPECT_EQ(ini.GetInt("SEKCE", "CISLO", 0), 42);
  EXPECT_EQ(ini.GetInt("sekce", "cislo", 0), 42);
  EXPECT_EQ(ini.GetInt("druha", "Cislo", 0), 1);
  EXPECT_EQ(ini.GetInt("Sekce", "nove", 0), 5);  // a repeated section adds its keys
  EXPECT_FALSE(ini.Has("", "top"));
  EXPECT_FALSE(ini.Has("Sekce", "; comment"));
}

TEST(Ini, IntegersAsTheProfileFunctionsReadThem) {
  plt::IniFile ini;
  ini.Parse(kText);
  const struct {
    const char* key;
    // The default of 99 comes back for a missing or empty value, but text without a leading number
    // gives 0. Digits before other text count, so 12abc is 12, and a value too large stops at the
    // largest int.
    int expected;
  } cases[] = {{"zaporne", -7}, {"prazdne", 99}, {"chybi", 99}, {"smeti", 0}, {"castecne", 12}, {"velke", 2147483647}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(ini.GetInt("sekce", c.key, 99), c.expected);
  }
}

TEST(Ini, StringsAreTrimmedUnquotedAndCutByCharacters) {
  plt::IniFile ini;
  ini.Parse(kText);
  EXPECT_EQ(ini.GetString("sekce", "text", "d", 127), "dvě slova");
  EXPECT_EQ(ini.GetString("sekce", "uvozovky", "d", 127), "  s mezerami ");
  // A quote without its partner is part of the value; only a matching pair is taken off.
  EXPECT_EQ(ini.GetString("sekce", "jedna", "d", 127), "'x");
  EXPECT_EQ(ini.GetString("sekce", "prazdne", "d", 127), "");
  EXPECT_EQ(ini.GetString("sekce", "chybi", "výchozí", 127), "výchozí");
  // The limit counts characters: "dvě" is three, though four bytes. The default is cut by the same
  // rule, as the next check shows.
  EXPECT_EQ(ini.GetString("sekce", "text", "d", 3), "dvě");
  EXPECT_EQ(ini.GetString("sekce", "chybi", "výchozí", 2), "vý");
}

TEST(Ini, FileIsReadAs1250UnlessItCarriesTheUtf8Mark) {
  const std::string out = std::getenv("PELTO_TEST_OUT");
  // DA and CD are Ú and Í in 1250. Both files must therefore yield the same UTF-8 string.
  std::ofstream(out + "ini_1250.ini", std::ios::binary) << "[A]\r\nT=\xDAZEM\xCD\r\n";
  std::ofstream(out + "ini_utf8.ini", std::ios::binary) << "\xEF\xBB\xBF[A]\nT=ÚZEMÍ\n";
  for (const char* name : {"ini_1250.ini", "ini_utf8.ini"}) {
    SCOPED_TRACE(name);
    plt::IniFile ini;
    ASSERT_TRUE(ini.Load(out + name));
    EXPECT_EQ(ini.GetString("a", "t", "", 127), "ÚZEMÍ");
  }
  plt::IniFile missing;
  // Filled first, so that the failed Load can be seen to empty the object rather than keep the old
  // keys.
  missing.Parse("[A]\nT=1\n");
  EXPECT_FALSE(missing.Load(out + "does-not-exist.ini"));
  EXPECT_FALSE(missing.Has("A", "T"));
}

}  // namespace
