// The user catalogues on files of a scratch folder: what a file gives, what an append writes, and
// what happens when the file is missing, vanishes, or takes a character it cannot hold.

#include <gtest/gtest.h>

#include <filesystem>

#include "dialogs/ciselnik.h"
#include "model/vemlor.h"
#include "prostredi.h"

namespace {

using testdialogy::Cti;
using testdialogy::Zapis;

// Each test writes raw bytes to a file, points a C_Ciselnik at it with NastavSoubor, loads it with
// Nacti(0), and then checks the entries held in memory or the bytes that an append or a save left
// behind. The order matters: a catalogue takes one path and one successful load, so a test that
// wants to read the file afresh makes another object. Scripted prompts collect the messages, which
// lets a test also assert that none was shown.
class Ciselnik : public ::testing::Test {
 protected:
  void SetUp() override {
    slozka = testdialogy::SlozkaTestu();
    // Only the path is set here. The missing-file test relies on nothing being there until Zapis
    // is called.
    cesta = slozka + "/c.txt";
    plt::SetPrompts(&prompty);
  }
  // The prompts are a member of the fixture, so the pointer to them is withdrawn before they are
  // destroyed.
  void TearDown() override { plt::SetPrompts(nullptr); }

  std::string slozka, cesta;
  plt::ScriptedPrompts prompty;
};

struct S_Polozka {
  std::string jmeno;
  double h1, h2;
};

std::vector<S_Polozka> Polozky(const C_Ciselnik& c) {
  std::vector<S_Polozka> v;
  for (const S_PolozkaCiselniku& p : c.polozky) v.push_back({p.jmeno, p.hodnota1, p.hodnota2});
  return v;
}

TEST_F(Ciselnik, WhatAFileGives) {
  const struct {
    const char* nazev;
    // Literals are split after some escapes because a hex escape takes every hex digit that
    // follows: \xf9 directly before "da" would read as one longer number.
    std::string obsah;  // code page 1250
    bool jen_jmena;
    std::vector<std::string> jmena;
  } pripady[] = {
      {"plain names", "louka\npole\nles", true, {"louka", "pole", "les"}},
      {"an empty line ends nothing", "a1\nb2\n\nd4\n", true, {"a1", "b2", "d4"}},
      {"CR LF line ends and a lone CR before the end", "a1\r\nb2\r\n\r\nc3\r", true, {"a1", "b2", "c3"}},
      {"a one-letter last line", "ab\nc", true, {"ab", "c"}},
      {"names-only keeps = and ;", "DN=300;x\nvodovod", true, {"DN=300;x", "vodovod"}},
      {"the values form cuts at =", "PVC=0.1;80\nbeton", false, {"PVC", "beton"}},
      {"a line without a name is none", "=0.5\nPVC=1", false, {"PVC"}},
      {"code page 1250 text", "orn\xe1 p\xf9" "da\n\x9e" "elezobeton", true, {"orná půda", "železobeton"}},
      {"an empty file", "", true, {}},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazev);
    Zapis(cesta, p.obsah);
    // A new catalogue for each row, since a loaded one refuses both another path and another load.
    C_Ciselnik c(p.jen_jmena);
    ASSERT_TRUE(c.NastavSoubor(cesta.c_str()));
    ASSERT_TRUE(c.Nacti(0));
    EXPECT_EQ(c.Jmena(), p.jmena);
    EXPECT_EQ(c.pocet, static_cast<int>(p.jmena.size()));
    // loaded once: a second load is refused
    EXPECT_FALSE(c.Nacti(0));
  }
  EXPECT_TRUE(prompty.shown().empty());
}

TEST_F(Ciselnik, ValuesReadWithACommaAndWrittenWithAPoint) {
  // Three cases of a second value: absent without a semicolon it stays -1, given as 71,5 it reads
  // as 71.5, and empty after the semicolon it reads as 0. Text that is no number, abc, also gives
  // 0.
  Zapis(cesta, "PVC=0,1\nbeton=0.0015;71,5\nlitina=abc;");
  C_Ciselnik c;
  c.NastavSoubor(cesta.c_str());
  ASSERT_TRUE(c.Nacti(0));
  const std::vector<S_Polozka> p = Polozky(c);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_DOUBLE_EQ(p[0].h1, 0.1);
  EXPECT_DOUBLE_EQ(p[0].h2, -1.0);
  EXPECT_DOUBLE_EQ(p[1].h1, 0.0015);
  EXPECT_DOUBLE_EQ(p[1].h2, 71.5);
  EXPECT_DOUBLE_EQ(p[2].h1, 0.0);
  EXPECT_DOUBLE_EQ(p[2].h2, 0.0);
  ASSERT_TRUE(c.Uloz());
  // The -1 of an absent value is written out like any other, so after a save the PVC line has both
  // values.
  EXPECT_EQ(Cti(cesta), "PVC=0.100000;-1.000000\nbeton=0.001500;71.500000\nlitina=0.000000;0.000000");
}

TEST_F(Ciselnik, ALongLineIsCutAtItsLimit) {
  // The name keeps 254 of the 300 characters. The other 46 are dropped, not read as another entry,
  // so the count is 2.
  Zapis(cesta, std::string(300, 'x') + "\nkratky");
  C_Ciselnik c(true);
  c.NastavSoubor(cesta.c_str());
  ASSERT_TRUE(c.Nacti(0));
  ASSERT_EQ(c.pocet, 2);
  EXPECT_EQ(c.polozky[0].jmeno, std::string(254, 'x'));
  EXPECT_EQ(c.polozky[1].jmeno, "kratky");
}

TEST_F(Ciselnik, AnAppendReadsTheFileAgainAndRewritesIt) {
  Zapis(cesta, "louka\npole\n\nles");
  C_Ciselnik c(true);
  c.NastavSoubor(cesta.c_str());
  c.Nacti(0);
  // meanwhile the user adds a line in a text editor
  Zapis(cesta, "louka\npole\n\nles\nsad\n");
  EXPECT_EQ(c.PridejJmeno("zahrada", true), 1);
  EXPECT_EQ(Cti(cesta), "louka\npole\nles\nsad\nzahrada");
  // a name already there: nothing appended, the file written all the same
  Zapis(cesta, "x");
  // "pole" is already held in memory, so the file is not read again: the held list overwrites the
  // "x", which does not become an entry.
  c.PridejJmeno("pole", true);
  EXPECT_EQ(Cti(cesta), "louka\npole\nles\nsad\nzahrada");
  // a name that is one letter, written last, is there at the next load
  c.PridejJmeno("z", true);
  C_Ciselnik d(true);
  d.NastavSoubor(cesta.c_str());
  d.Nacti(0);
  EXPECT_EQ(d.Jmena().back(), "z");
  // an empty name is no name
  c.PridejJmeno("", true);
  EXPECT_EQ(c.Jmena().back(), "z");
}

TEST_F(Ciselnik, SetOrAddKeepsNamesAndSetsValues) {
  Zapis(cesta, "PVC=0.1;80\nbeton=0.2;70");
  C_Ciselnik c;
  c.NastavSoubor(cesta.c_str());
  c.Nacti(0);
  // A held name has its values changed in place, so the order of the lines stays the same.
  c.NastavHodnoty("beton", 0.3, 60.0, true);
  EXPECT_EQ(Cti(cesta), "PVC=0.100000;80.000000\nbeton=0.300000;60.000000");
  // a new one: the values set in memory without saving are what the file says again
  c.NastavHodnoty("PVC", 9.0, 9.0, false);
  c.NastavHodnoty("litina", 0.5, 75.0, true);
  EXPECT_EQ(Cti(cesta), "PVC=0.100000;80.000000\nbeton=0.300000;60.000000\nlitina=0.500000;75.000000");
}

TEST_F(Ciselnik, NothingHeldWritesNothing) {
  Zapis(cesta, "");
  C_Ciselnik c;
  c.NastavSoubor(cesta.c_str());
  c.Nacti(0);
  // The catalogue loaded no entries, and the file gained text afterwards. A save that went ahead
  // would wipe that text.
  Zapis(cesta, "stays");
  EXPECT_FALSE(c.Uloz());
  EXPECT_FALSE(c.UlozJmena());
  EXPECT_EQ(Cti(cesta), "stays");
  EXPECT_FALSE(C_Ciselnik().Vyprazdni());
}

TEST_F(Ciselnik, TheFileIsSetOnce) {
  C_Ciselnik c;
  EXPECT_FALSE(c.NastavSoubor(nullptr));
  EXPECT_FALSE(c.NastavSoubor((slozka + "/none.txt").c_str()));  // set, but it does not open
  // The null pointer did not use up the one setting, but the path that failed to open did. This
  // file does not exist either, so it is the check of the stored path that proves the refusal.
  EXPECT_FALSE(c.NastavSoubor(cesta.c_str()));
  EXPECT_EQ(*c.cesta, slozka + "/none.txt");
}

TEST_F(Ciselnik, AMissingFileIsMadeEmptyAndSaidSo) {
  C_Ciselnik c(true);
  c.NastavSoubor(cesta.c_str());
  // The load returns false although it creates the file, and it does not count as loaded, so a
  // later load can succeed.
  EXPECT_FALSE(c.Nacti(0));
  ASSERT_EQ(prompty.shown().size(), 1u);
  EXPECT_EQ(prompty.shown()[0].caption, cesta);
  EXPECT_EQ(prompty.shown()[0].flags, static_cast<unsigned>(plt::MB_ICONWARNING));
  EXPECT_TRUE(std::filesystem::exists(cesta));
  EXPECT_EQ(c.pocet, 0);
  // the next load finds the empty file
  EXPECT_TRUE(c.Nacti(0));
}

TEST_F(Ciselnik, AFileThatVanishedBeforeAnAppendStartsAfresh) {
  Zapis(cesta, "a1\nb2");
  C_Ciselnik c(true);
  c.NastavSoubor(cesta.c_str());
  c.Nacti(0);
  // The append reads the file again and finds none, so the held a1 and b2 are dropped too and only
  // the new name remains.
  std::filesystem::remove(cesta);
  c.PridejJmeno("novy", true);
  EXPECT_EQ(c.Jmena(), std::vector<std::string>{"novy"});
  EXPECT_EQ(Cti(cesta), "novy");
  EXPECT_EQ(prompty.shown().size(), 1u);  // the missing file, once
}

TEST_F(Ciselnik, ACharacterTheCodePageCannotHoldIsWrittenAsAQuestionMarkAndSaidSo) {
  Zapis(cesta, "a");
  C_Ciselnik c(true);
  c.NastavSoubor(cesta.c_str());
  c.Nacti(0);
  c.PridejJmeno("труба", true);
  // One question mark for each of the five letters, not for each of their ten UTF-8 bytes.
  EXPECT_EQ(Cti(cesta), "a\n?????");
  ASSERT_EQ(prompty.shown().size(), 1u);
  EXPECT_NE(prompty.shown()[0].text.find("т"), std::string::npos) << prompty.shown()[0].text;
}

TEST_F(Ciselnik, TheUserFileIsSeededOnceAndNeverReplaced) {
  const std::string soubor = slozka + "/Dorvex/investice_s.txt";
  const std::string cesta_c = PripravCiselnik(CISELNIK_INVESTICE);
  EXPECT_EQ(cesta_c, soubor);
  ASSERT_TRUE(std::filesystem::exists(soubor));
  EXPECT_EQ(Cti(soubor), Cti(GetPathEXE() + "investice.txt"));
  // The user's own content now differs from the seed, so opening the catalogue would show if the
  // seed were copied over it.
  Zapis(soubor, "vlastni");
  C_Ciselnik c(true);
  OtevriCiselnik(c, CISELNIK_INVESTICE);
  EXPECT_EQ(c.Jmena(), std::vector<std::string>{"vlastni"});
  // every seed is there and reads in its own form
  for (const S_DruhCiselniku& d : {CISELNIK_KULTURY, CISELNIK_MATERIAL}) {
    C_Ciselnik s(d.jen_jmena);
    OtevriCiselnik(s, d);
    EXPECT_GT(s.pocet, 3) << d.soubor;
  }
  C_Ciselnik m;
  OtevriCiselnik(m, CISELNIK_MATERIAL);
  ASSERT_GT(m.pocet, 0);
  // An absent value would be -1 and an unreadable one 0, so a positive number shows that the seed
  // really supplies both values.
  EXPECT_GT(m.polozky[0].hodnota1, 0.0);
  EXPECT_GT(m.polozky[0].hodnota2, 0.0);
  EXPECT_TRUE(prompty.shown().empty());
}

}  // namespace
