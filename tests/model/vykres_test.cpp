/*
 * Checks the CVykres record of drawing settings: its defaults, loading from an INI with scaling,
 * the queries and switches on its rows, and its titles in each language. Constructing a record
 * already reads the INI of the data folder in force, so a test that needs a particular folder sets
 * up DataDir before the record. Two things live outside the record, the static pVykres and the
 * keyboard layout kept by the language library, so some checks depend on which record was made
 * last.
 */
#include "model/vykres.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "DorvexLang/dorvexlang.h"
#include "platform/encoding.h"
#include "platform/ini.h"

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// Runs a test against a data folder of the fixtures (or the shipped one for "").
class DataDir {
 public:
  // The folder name is appended directly to PELTO_FIXTURES and "platform/", so that variable has
  // to end with a slash. An empty fixture leaves the environment as it is.
  explicit DataDir(const std::string& fixture) : saved_(Env("PELTO_DATA_DIR")) {
    if (!fixture.empty()) setenv("PELTO_DATA_DIR", (Env("PELTO_FIXTURES") + "platform/" + fixture).c_str(), 1);
  }
  ~DataDir() { setenv("PELTO_DATA_DIR", saved_.c_str(), 1); }

 private:
  std::string saved_;
};

struct Row {
  const char* name;
  // A pointer to member, so that one table of expected values can be applied to whichever record
  // is being checked.
  const S_RadekTabulky CVykres::*row;
  const char* text;
  int start;
  int konec;
};

const Row kRows[] = {
    {"uzemi", &CVykres::uzemi, "ÚZEMÍ", 2480, 2520},
    {"povrch_uzemi", &CVykres::povrch_uzemi, "POVRCH ÚZEMÍ", 2440, 2480},
    {"parcely", &CVykres::parcely, "PARCELY", 2400, 2440},
    {"povodi_radek", &CVykres::povodi_radek, "POVODI", 2360, 2400},
    {"vzdalenost_sachet", &CVykres::vzdalenost_sachet, "VZDÁLENOST ŠACHET", 2320, 2360},
    {"kota_upr_terenu", &CVykres::kota_upr_terenu, "KÓTA UPRAVENÉHO TERÉNU", 470, 600},
    {"hloubka_vykopu", &CVykres::hloubka_vykopu, "HLOUBKA VÝKOPU", 370, 450},
    {"kota_dna_potrubi", &CVykres::kota_dna_potrubi, "KÓTA DNA POTRUBÍ", 210, 350},
    {"kota_terenu", &CVykres::kota_terenu, "KÓTA TERÉNU", 30, 190},
    {"sklon_delka", &CVykres::sklon_delka, "SKLON [promile] - DÉLKA [m]", 175, 215},
    {"dn_material_delka", &CVykres::dn_material_delka, "DN [mm] - MATERIÁL - DÉLKA [m]", 215, 255},
    {"kapacita_rychlost", &CVykres::kapacita_rychlost, "KAPACITA [l/s] - RYCHLOST [m/s]", 255, 295},
    {"navr_prutok_rychlost", &CVykres::navr_prutok_rychlost, "NAVR.PRUTOK [l/s] - RYCHLOST [m/s]", 295, 335},
};

void ExpectDefaults(const CVykres& v) {
  // Holds only for the record constructed last, so call this before another one is made.
  EXPECT_EQ(CVykres::pVykres, &v);
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    const S_RadekTabulky& row = v.*r.row;
    EXPECT_EQ(row.zapnuto, 1);
    EXPECT_EQ(row.text, r.text);
    EXPECT_EQ(row.vyska, 30);
    EXPECT_EQ(row.vyska_popisu, 20);
    EXPECT_EQ(row.start, r.start);
    EXPECT_EQ(row.konec, r.konec);
  }
  EXPECT_EQ(v.font, "Arial CE");
  EXPECT_EQ(v.ramecek, 1);
  EXPECT_EQ(v.ramecek_left, 1150);
  EXPECT_EQ(v.ramecek_top, 2570);
  EXPECT_EQ(v.ramecek_right, 2100);
  EXPECT_EQ(v.ramecek_bottom, 400);
  EXPECT_EQ(v.skladaci_znacky, 1);
  EXPECT_EQ(v.vzdalenost_znacek, 2100);
  EXPECT_EQ(v.nazvy_sachet, (S_RadekBezKonce{1, "NÁZVY ŠACHET", 30, 20, 2250}));
  EXPECT_EQ(v.orientace_sachet, (S_RadekOrientace{1, 20, 20, 2240}));
  EXPECT_EQ(v.nadpis, (S_RadekBezKonce{1, "Podélný profil stoky", 60, 30, 1760}));
  EXPECT_EQ(v.meritko, (S_RadekMeritka{1, "MĚŘÍTKO", 1000, 100, 50, 20, 1530}));
  EXPECT_EQ(v.srovnavaci_rovina, (S_TitulekRadku{"SROVNÁVACÍ ROVINA", 30, 20}));
  EXPECT_EQ(v.staniceni_radek, (S_TitulekRadku{"STANIČENÍ [Km],[m]", 30, 20}));
  EXPECT_EQ(v.hladina, 1);
  EXPECT_EQ(v.otoc_nazvy_sachet, 1);
  EXPECT_EQ(v.vyskove_koty, 0);
  EXPECT_DOUBLE_EQ(v.min_vzdalenost_m, 2.0);
  EXPECT_DOUBLE_EQ(v.min_vyska_m, 0.05);

  EXPECT_EQ(v.metoda, 1);
  EXPECT_EQ(v.legenda, 1100);
  EXPECT_EQ(v.minuty_zalohy, 0);
  EXPECT_EQ(v.hloubka_vykopu_vztazna, 0);
  EXPECT_EQ(v.hloubka_vztazna, 0);
  EXPECT_EQ(v.meritko_textu, 1.0f);
  EXPECT_EQ(v.meritko_vykresu, 1.0f);
  EXPECT_EQ(v.uziv_roviny, 0);
  EXPECT_EQ(v.kota_sr_pocatku, 0.0);
  EXPECT_EQ(v.orientace_x, 0.0);
  EXPECT_EQ(v.orientace_y, 0.0);
  EXPECT_EQ(v.orientace_azimut, 180.0);
  EXPECT_EQ(v.rozpiska_zobrazena, 0);
  EXPECT_EQ(v.rozpiska_odspodu, 100);
  EXPECT_EQ(v.rozpiska_zprava, 100);
  EXPECT_EQ(v.rozpiska_sirka, 1800);
  EXPECT_EQ(v.rozpiska_vyska, 1000);
  EXPECT_EQ(v.rozpiska_kreslit, 0);

  EXPECT_EQ(v.barva_sachet, 0x000080u);
  EXPECT_EQ(v.barva_chranicek, 0x808080u);
  EXPECT_EQ(v.barva_investic, 0x0000FFu);
  EXPECT_EQ(v.barva_vlozek, 0x008000u);
  EXPECT_EQ(v.barva_ut, 0xFF00FFu);
  EXPECT_EQ(v.barva_hl, 0xFF0000u);
  EXPECT_EQ(v.barva_soubehu, 0x000000u);
  for (int t : v.tloustky) EXPECT_EQ(t, 1);

  EXPECT_EQ(v.meritko_delka_f, 100.0f);
  EXPECT_EQ(v.meritko_vyska_f, 100.0f);
  // The starts and ends of the four lowest rows, bottom to top: kota_terenu 30 to 190,
  // kota_dna_potrubi 210 to 350, hloubka_vykopu 370 to 450, kota_upr_terenu 470 to 600.
  EXPECT_EQ(v.pasy, (std::array<int, 8>{30, 190, 210, 350, 370, 450, 470, 600}));
  EXPECT_EQ(dll_lang_GetKeyBoardLang(), 1029);
}

TEST(Vykres, WithoutIniEveryMemberHoldsItsDefault) {
  DataDir dir("vykres_none");
  // Set to the other layout first, so that the 1029 expected at the end proves the constructor
  // changed it.
  dll_lang_SetKeyBoardLang(1049);
  CVykres v;
  ExpectDefaults(v);
}

TEST(Vykres, ShippedIniHoldsTheSameDefaults) {
  CVykres builtIn;
  {
    DataDir dir("vykres_none");
    builtIn.SetDefault();
  }
  // Has to be constructed after builtIn, because ExpectDefaults wants pVykres to point at this
  // record, and outside the block above, where the fixture folder is no longer in force.
  CVykres shipped;  // reads data/VYKRES.INI, in code page 1250
  ExpectDefaults(shipped);
  EXPECT_TRUE(shipped == builtIn);
}

TEST(Vykres, PartialIniWithOtherCaseKeepsTheRestAtDefaults) {
  DataDir dir("vykres_partial");
  CVykres v;
  EXPECT_EQ(v.ramecek_left, 1000);  // the first of two RAMECEK sections counts
  EXPECT_EQ(v.ramecek_top, 2600);
  EXPECT_EQ(v.ramecek_right, 2100);
  EXPECT_EQ(v.font, "Arial CYR");
  EXPECT_EQ(dll_lang_GetKeyBoardLang(), 1049);
  EXPECT_EQ(v.povodi_radek.zapnuto, 0);
  EXPECT_EQ(v.povodi_radek.start, 2360);
  EXPECT_EQ(v.parcely.zapnuto, 1);
  EXPECT_EQ(v.kota_terenu.text, "KÓTA TERÉNU V");
  EXPECT_EQ(v.kota_terenu.start, 40);
  // The bands are derived from the rows: the start of 40 given to kota_terenu shows up here as
  // well.
  EXPECT_EQ(v.pasy[0], 40);
  // 127 characters of the long Czech title, not 127 bytes.
  EXPECT_EQ(plt::Utf8Length(v.nadpis.text), 127u);
  std::string title;
  // Eleven characters repeated 14 times make 154, enough to pass the limit of 127. The accented
  // letters take two bytes each, so a cut by bytes would come out shorter.
  for (int i = 0; i < 14; ++i) title += "Příčný řez ";
  EXPECT_EQ(v.nadpis.text, plt::Utf8Left(title, 127));
  EXPECT_TRUE(plt::IsValidUtf8(v.nadpis.text));
  EXPECT_DOUBLE_EQ(v.min_vzdalenost_m, 2.5);  // a decimal comma is accepted
  EXPECT_DOUBLE_EQ(v.min_vyska_m, 0.1);
  EXPECT_EQ(v.meritko.meritko_delka, 500);
  // The factor follows the loaded scale: 500 gives 50, as the default 1000 gives 100.
  EXPECT_EQ(v.meritko_delka_f, 50.0f);
}

TEST(Vykres, LengthsAreScaledAndTheRestTakenAsTheyAre) {
  plt::IniFile ini;
  ini.Parse(
      "[RAMECEK]\nLEFT=1001\nRAMECEK=1\n"
      "[MERITKO]\nMERITKO_DELKA=1000\nMERITKO_VYSKA=100\nVYSKA=51\n"
      "[SROVNAVACI_ROVINA]\nVYSKA=31\nVYSKA_POPISU=21\n"
      "[ORIENTACE_SACHET]\nPRUMER=21\n"
      "[OTOC_NAZVY_SACHET]\notoc_nazvy_sachet=3\n"
      "[VYSKOVE_KOTY]\nmin_vyska_m=0.05\n");
  CVykres v;
  // Must be set before NactiIni, which applies the factor while it reads; odd lengths in the text
  // above then show the truncation, 1001 * 0.5 = 500.5 giving 500.
  v.meritko_vykresu = 0.5f;
  v.NactiIni(ini);
  EXPECT_EQ(v.ramecek_left, 500);  // truncated
  EXPECT_EQ(v.ramecek_top, 1285);  // defaults are lengths too
  EXPECT_EQ(v.ramecek, 1);
  EXPECT_EQ(v.meritko.meritko_delka, 1000);
  EXPECT_EQ(v.meritko.meritko_vyska, 100);
  EXPECT_EQ(v.meritko.vyska, 25);
  // This height is taken as it stands, while vyska_popisu of the same section is scaled, 21 * 0.5
  // = 10.5 giving 10.
  EXPECT_EQ(v.srovnavaci_rovina.vyska, 31);
  EXPECT_EQ(v.srovnavaci_rovina.vyska_popisu, 10);
  EXPECT_EQ(v.orientace_sachet.prumer, 10);
  EXPECT_EQ(v.otoc_nazvy_sachet, 3);
  EXPECT_EQ(v.uzemi.zapnuto, 1);
  EXPECT_EQ(v.uzemi.start, 1240);
  EXPECT_DOUBLE_EQ(v.min_vyska_m, 0.05);
}

TEST(Vykres, KeyboardLayoutFollowsTheFont) {
  struct Case {
    const char* font;
    unsigned short layout;
  };
  // Layout 1049 needs a font name ending in " CYR", in capitals, with something before it: " CYR"
  // alone does not count, " CYR CYR" does. Cases with 1029 after one with 1049 show that the
  // layout is also switched back.
  const Case cases[] = {{"Arial CYR", 1049}, {" CYR", 1029}, {" CYR CYR", 1049}, {"Arial CE", 1029},
                        {"Arial cyr", 1029}, {"", 1029}};
  DataDir dir("vykres_none");
  CVykres v;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font);
    v.font = c.font;
    v.NastavVykres();
    EXPECT_EQ(dll_lang_GetKeyBoardLang(), c.layout);
  }
}

TEST(Vykres, UpperEdgeOfTheTableAndHighestLabel) {
  DataDir dir("vykres_none");
  CVykres v;
  EXPECT_EQ(v.VratHorniOkraj(), 2240);  // orientation marks are the lowest row switched on
  for (S_RadekTabulky* r : {&v.uzemi, &v.povrch_uzemi, &v.parcely, &v.povodi_radek, &v.vzdalenost_sachet})
    r->zapnuto = 0;
  v.orientace_sachet.zapnuto = 0;
  // With these six rows off the upper edge of the frame answers. nazvy_sachet is still on with its
  // 2250 but does not take part.
  EXPECT_EQ(v.VratHorniOkraj(), 2570);
  v.uzemi.zapnuto = 1;
  EXPECT_EQ(v.VratHorniOkraj(), 2480);
  v.ramecek_top = 2000;
  // The lowest candidate wins: the frame at 2000 now lies below uzemi at 2480.
  EXPECT_EQ(v.VratHorniOkraj(), 2000);

  // Here the highest end counts, 600 of kota_upr_terenu. With that row, the excavation and the
  // pipe bottom off, 190 of kota_terenu is left, and with no row on the result is 0.
  EXPECT_EQ(v.VratNejvyssiPopis(), 600);
  v.ZapniVypniVykopy(false);
  v.kota_upr_terenu.zapnuto = 0;
  v.kota_dna_potrubi.zapnuto = 0;
  EXPECT_EQ(v.VratNejvyssiPopis(), 190);
  v.kota_terenu.zapnuto = 0;
  EXPECT_EQ(v.VratNejvyssiPopis(), 0);
}

TEST(Vykres, TextHeightsAreScaledAndRestored) {
  DataDir dir("vykres_none");
  CVykres v;
  v.meritko_textu = 1.5f;
  // An odd height on purpose: 25 * 1.5 is truncated to 37, and dividing 37 by 1.5 would give 24.
  // Only a saved copy can bring back 25.
  v.uzemi.vyska = 25;
  const CVykres before = v;
  v.PrestavVyskuTextu(true);
  EXPECT_EQ(v.uzemi.vyska, 37);  // 37.5 truncated
  EXPECT_EQ(v.uzemi.vyska_popisu, 30);
  EXPECT_EQ(v.nadpis.vyska, 90);
  EXPECT_EQ(v.meritko.vyska, 75);
  EXPECT_EQ(v.srovnavaci_rovina.vyska, 45);
  EXPECT_EQ(v.staniceni_radek.vyska_popisu, 30);
  EXPECT_EQ(v.orientace_sachet.vyska_popisu, 30);
  // The diameter is no text height, and neither is a row's position, so both keep their values.
  EXPECT_EQ(v.orientace_sachet.prumer, 20);
  EXPECT_EQ(v.uzemi.start, 2480);
  // Whatever changes inside the range in between is put back.
  v.font = "Other";
  v.metoda = 3;
  v.kota_terenu.text = "x";
  v.tloustky[12] = 9;
  v.PrestavVyskuTextu(false);
  // Compares only the S_ZalohaVykresu part of the two records, the part that is saved and
  // restored.
  EXPECT_TRUE(static_cast<const S_ZalohaVykresu&>(v) == static_cast<const S_ZalohaVykresu&>(before));
  EXPECT_EQ(v.meritko_textu, 1.5f);
}

TEST(Vykres, TitlesAreCutToTheirCharacterLimits) {
  DataDir dir("vykres_none");
  CVykres v;
  std::string longText;
  // Each letter is two bytes in UTF-8, so 150 characters are 300 bytes and the limits of 127 and
  // 130 are shown to count characters.
  for (int i = 0; i < 150; ++i) longText += "Ž";
  v.NastavNadpis(longText.c_str());
  EXPECT_EQ(plt::Utf8Length(v.nadpis.text), 127u);
  v.UpravNadpisUprTeren(longText.c_str());
  EXPECT_EQ(plt::Utf8Length(v.kota_upr_terenu.text), 130u);
  v.UpravNadpisUprTeren("Nový terén");
  EXPECT_EQ(v.kota_upr_terenu.text, "Nový terén");
  // A null title is accepted and empties the text.
  v.NastavNadpis(nullptr);
  EXPECT_EQ(v.nadpis.text, "");
  v.UpravPoziciUprTeren(500, 650);
  EXPECT_EQ(v.kota_upr_terenu.start, 500);
  EXPECT_EQ(v.kota_upr_terenu.konec, 650);
}

TEST(Vykres, SwitchesOfFrameAndTables) {
  DataDir dir("vykres_none");
  CVykres v;
  v.NastavRamecek(0, 1, 2, 3, 4);
  EXPECT_EQ(v.ramecek, 0);
  // With the frame switched off the coordinates passed along are ignored, so the left edge stays
  // at 1150 instead of becoming 1.
  EXPECT_EQ(v.ramecek_left, 1150);
  v.NastavTabulky(false, true, true, false, false);
  EXPECT_EQ(v.uzemi.zapnuto, 0);
  EXPECT_EQ(v.povrch_uzemi.zapnuto, 0);
  EXPECT_EQ(v.parcely.zapnuto, 1);
  EXPECT_EQ(v.povodi_radek.zapnuto, 0);
  EXPECT_EQ(v.hladina, 0);
}

TEST(Vykres, RowTitlesFollowTheLanguage) {
  CVykres v;
  // The language is shared by the whole process, so the test goes back to "cs" before it compares
  // with a fresh record.
  ASSERT_TRUE(dll_lang_SetLanguage("en"));
  v.ModifyByActualLanguage();
  EXPECT_EQ(v.uzemi.text, "TERRITORY");
  EXPECT_EQ(v.nadpis.text, "Longitudinal profile of the sewer");
  EXPECT_EQ(v.navr_prutok_rychlost.text, "DESIGN FLOW [l/s] - VELOCITY [m/s]");
  ASSERT_TRUE(dll_lang_SetLanguage("cs"));
  v.ModifyByActualLanguage();
  CVykres defaults;
  EXPECT_TRUE(v == defaults);  // the Czech texts are the titles of VYKRES.INI
  // A language without the texts leaves the titles alone.
  {
    DataDir dir("langdata");
    // Catalogues stay loaded when the data folder changes; without this reload the texts of the
    // previous folder would still be found.
    dll_lang_ReloadCatalogues();
    v.uzemi.text = "Vlastní";
    v.ModifyByActualLanguage();
    EXPECT_EQ(v.uzemi.text, "Vlastní");
  }
  // Has to come after the block, once DataDir has put the old folder back, so that later tests get
  // the usual catalogues.
  dll_lang_ReloadCatalogues();
}

TEST(Vykres, TheLastRecordIsReachedThroughThePointer) {
  DataDir dir("vykres_none");
  {
    CVykres v;
    EXPECT_EQ(CVykres::pVykres, &v);
  }
  // The destructor clears the pointer, so whoever goes through pVykres has to expect null when no
  // record is alive.
  EXPECT_EQ(CVykres::pVykres, nullptr);
}

}  // namespace
