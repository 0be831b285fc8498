// The text list of the route and the text imports.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "drawing/kresli.h"
#include "prostredi.h"

namespace testfiles {
namespace {

// Means that no level is given: the tests pass it in for a record without podsyp and expect it
// back where a list leaves a level out.
constexpr double N = NEZADANA_KOTA;

std::string Fixture(const char* jmeno) { return Prostredi("PELTO_FIXTURES") + "files/list/" + jmeno; }

class Seznamy : public ProjektTest {
 protected:
  // A copy of a fixture with CR LF line ends.
  std::string SCrLf(const char* jmeno) {
    const std::string cesta = slozka_ + jmeno;
    // The fixture must have bare LF ends; a CR LF already there would turn into CR CR LF.
    ZapisSoubor(cesta, Nahrad(CtiSoubor(Fixture(jmeno)), "\n", "\r\n"));
    return cesta;
  }
  std::string Soubor(const char* jmeno, const std::string& utf8) {
    std::string bajty;
    // The test's text is UTF-8 and the file is Windows-1250; a character with no place there is
    // replaced.
    plt::Utf8ToCp1250Replacing(utf8, bajty);
    const std::string cesta = slozka_ + jmeno;
    ZapisSoubor(cesta, bajty);
    return cesta;
  }
  std::vector<const S_Trasa*> Zaznamy() const {
    // These point into the route itself and are no copies, so they must be fetched again after the
    // route is cleared.
    std::vector<const S_Trasa*> v;
    for (DL_Trasa* u = trasa_->hlava; u; u = u->next) v.push_back(u->data);
    return v;
  }
};

TEST_F(Seznamy, SeznamTrasyBajtProBajt) {
  CKresli kresli;  // its results table gives the manholes' flows and levels
  *CVykres::pVykres = *vykres_;
  C_Trasa& t = *trasa_;
  t.PridejTerenNiveletu(0.0, 251.0, 251.5, 248.0, 248.0, N, false);
  // Materials, investice, vlozky, manholes and the kinds kultura, katastr, parcela and povodi are
  // added both with a name and with nullptr, so the fixture covers either form.
  t.PridejMaterial(0.0, 1, 300.4, "PVC", 0.0004f, -1.0f);
  t.PridejMaterial(5.0, 1, 400.0, nullptr, 0.0004f, -1.0f);
  t.PridejInvestici(6.0, 0, 300.7, 249.5, "plyn", 0.0);
  t.PridejInvestici(7.0, 0, 800.0, 249.0, nullptr, 600.0);
  t.PridejVlozku(8.0, 150.0, 0.5, 1, "odbočka");
  t.PridejVlozku(9.0, 100.0, -1.0, 0, nullptr);
  t.PridejSachtu(10.0, 251.0, 251.5, 248.0, 248.0, N, "Š1", 180.0, 0, false);
  t.PridejChranicku(12.0, 14.0, 400, 0.0, "ocel");
  t.PridejVykop(15.0, 1.0, 0.8, 1.5, false);
  t.PridejKulturu(16.0, "orná půda");
  t.PridejKulturu(17.0, nullptr);
  t.PridejKatastr(18.0, "Brno");
  t.PridejKatastr(19.0, nullptr);
  t.PridejSachtu(20.0, 251.0, 251.5, 248.0, 248.0, N, nullptr, 180.0, 0, false);
  t.PridejSoubeh(21.0, 23.0, 1, "vodovod");
  t.PridejParcelu(24.0, "123/4");
  t.PridejParcelu(25.0, nullptr);
  t.PridejPovodi(26.0, "A");
  t.PridejPovodi(27.0, nullptr);
  t.PridejVKotu(28.0, 250.0, 11, 1, 0, 20, "kóta", -1);
  S_Texty texty;
  texty.radky.push_back({"popis", 6});
  t.PridejPopis(29.0, 252.0, 29.0, 251.0, &texty, 0, 20, 1, 0);
  t.PridejSachtu(30.0, 251.0, 251.5, 248.0, 248.0, N, "Š3", 180.0, 0, false);
  t.PridejSachtu(40.0, 251.0, 251.5, 248.0, 248.0, N, nullptr, 180.0, 0, false);
  t.PridejTerenNiveletu(45.0, 251.0, 251.5, 248.0, 248.0, N, false);
  t.PridejSachtu(50.0, 251.0, 251.5, 248.0, 247.9, N, "Š5", 180.0, 0, false);
  ASSERT_TRUE(kresli.PridejVysledek({10.0, 1.5, 12.25, 248.1, 247.95}));
  // Lies 0.0005 off the manhole at 20.0, so the fixture also pins what the list does with a result
  // that is close but not equal. The manholes at 30, 40 and 50 get no result.
  ASSERT_TRUE(kresli.PridejVysledek({20.0005, 0.0, 12.25, 248.0, 247.9}));

  const std::string cesta = slozka_ + "seznam.txt";
  ASSERT_TRUE(t.ZapisList(cesta));
  EXPECT_EQ(CtiSoubor(cesta), CtiSoubor(Fixture("seznam.txt")));
  EXPECT_TRUE(prompts_.shown().empty());
}

TEST_F(Seznamy, SeznamSNezapsatelnymZnakemANeotevritelnymSouborem) {
  trasa_->PridejKatastr(0.0, "Жилино");
  const std::string cesta = slozka_ + "seznam.txt";
  // Still true: letters that cannot be written do not make the list fail, they are reported by one
  // prompt.
  ASSERT_TRUE(trasa_->ZapisList(cesta));
  // Six letters give six question marks: the replacement goes by character, not by the twelve
  // bytes of the UTF-8 text.
  EXPECT_NE(CtiSoubor(cesta).find("\tKATASTR\t??????\r\n"), std::string::npos);
  ASSERT_EQ(prompts_.shown().size(), 1u);
  EXPECT_NE(prompts_.shown()[0].text.find("Ж"), std::string::npos);

  // A folder that is not there: nothing is written, and the caller is told.
  EXPECT_FALSE(trasa_->ZapisList(slozka_ + "neni/seznam.txt"));
  EXPECT_FALSE(std::filesystem::exists(slozka_ + "neni"));
}

TEST_F(Seznamy, StaniceniAVysky) {
  for (const std::string& soubor : {Fixture("body.lst"), SCrLf("body.lst")}) {
    trasa_->SmazVse();
    // Reset in each pass, so the 1 expected below has to come from this import.
    trasa_->zmeneno = 0;
    ASSERT_EQ(trasa_->Import_POL_LST(soubor, true, 1.8), 0);
    EXPECT_EQ(trasa_->zmeneno, 1);
    // "12,5" reads as atof reads it, and "-5" leaves the stationing empty: the minus is taken
    // for the separator and the elevation is 5.
    const std::vector<std::pair<double, double>> cekane = {{0.0, 5.0}, {12.0, 235.0}, {20.0, 236.1}, {30.25, 237.0}};
    const auto z = Zaznamy();
    ASSERT_EQ(z.size(), cekane.size()) << soubor;
    for (size_t i = 0; i < z.size(); ++i) {
      EXPECT_EQ(z[i]->staniceni, cekane[i].first);
      EXPECT_EQ(z[i]->teren, cekane[i].second);
      EXPECT_EQ(z[i]->upr_teren, cekane[i].second);
      // The laying depth comes off the elevation: 235.0 - 1.8 = 233.2.
      EXPECT_DOUBLE_EQ(z[i]->kota_horni, cekane[i].second - 1.8);
      ASSERT_TRUE(z[i]->sachta);
      // The name a manhole gets from this import; value_or turns a missing one into a plain
      // mismatch instead of an exception.
      EXPECT_EQ(z[i]->sachta->popis.value_or("-"), "???");
      EXPECT_EQ(z[i]->sachta->uhel, 180.0);
    }
  }
  trasa_->SmazVse();
  // With false the lines become terrain points. The one at 12.0 has elevation 235.0, so its pipe
  // lies at 235.0 - 2.0 = 233.0.
  ASSERT_EQ(trasa_->Import_POL_LST(Fixture("body.lst"), false, 2.0), 0);
  EXPECT_EQ(Zaznamy()[1]->typ, TYP_TEREN);
  EXPECT_DOUBLE_EQ(Zaznamy()[1]->kota_dolni, 233.0);
  EXPECT_EQ(trasa_->Import_POL_LST(slozka_ + "neni.lst", false, 2.0), 1);
}

TEST_F(Seznamy, PlanPolarnihoPolygonu) {
  ASSERT_EQ(trasa_->Import_POL_XY_prev(Fixture("tah.pol")), 0);
  // The turns use 3.14/180 for a degree, and each point is built on the truncated one before.
  const std::vector<std::pair<int, int>> cekane = {{0, 0}, {10, 0}, {20, 0}, {20, 9}, {20, 13}};
  ASSERT_EQ(trasa_->pocet_bodu_tahu, 5);
  ASSERT_EQ(trasa_->body_tahu.size(), cekane.size());
  // The sine of 90 * 3.14 / 180 is about 0.9999997, so a leg of 10 at a right angle comes to
  // 9.999997 and is cut to 9.
  for (size_t i = 0; i < cekane.size(); ++i) {
    EXPECT_EQ(trasa_->body_tahu[i].x, cekane[i].first) << i;
    EXPECT_EQ(trasa_->body_tahu[i].y, cekane[i].second) << i;
  }
  EXPECT_EQ(Pocet(), 0) << "the preview leaves the route alone";
  EXPECT_TRUE(prompts_.shown().empty());
  EXPECT_EQ(trasa_->Import_POL_XY_prev(slozka_ + "neni.pol"), 1);
}

TEST_F(Seznamy, PolygonDoTrasy) {
  for (const std::string& soubor : {Fixture("body.pol"), SCrLf("body.pol")}) {
    trasa_->SmazVse();
    prompts_.Clear();
    // The preview tells of the line without its angle and leaves it out.
    ASSERT_EQ(trasa_->Import_POL_XY_prev(soubor), 0);
    EXPECT_EQ(trasa_->pocet_bodu_tahu, 5);
    ASSERT_EQ(prompts_.shown().size(), 1u);
    EXPECT_NE(prompts_.shown()[0].text.find("řádek 5: úhel"), std::string::npos) << prompts_.shown()[0].text;

    // Success is 1 here and a file that cannot be opened gives 0, the reverse of Import_POL_LST
    // and of the preview.
    ASSERT_EQ(trasa_->Import_POL(soubor, true, 1.5), 1);
    const auto z = Zaznamy();
    ASSERT_EQ(z.size(), 4u) << soubor;
    EXPECT_EQ(z[0]->sachta->popis.value_or("-"), "Š1");
    // The depth of 1.5 works in opposite directions. A named line keeps its level 248.0 for the
    // pipe and gets terrain 248.0 + 1.5 = 249.5; the unnamed line below keeps 249.5 as terrain and
    // gets its pipe at 249.5 - 1.5 = 248.0.
    EXPECT_EQ(z[0]->teren, 249.5) << "a manhole's level is its pipe's";
    EXPECT_EQ(z[0]->kota_horni, 248.0);
    EXPECT_DOUBLE_EQ(z[1]->staniceni, 1.10) << "a stationing on a centimetre stays on it";
    EXPECT_EQ(z[1]->sachta->uhel, 175.5);
    EXPECT_DOUBLE_EQ(z[2]->staniceni, 12.34);
    EXPECT_EQ(z[2]->sachta->popis.value_or("-"), "Š3");
    // Without a name the line is a terrain point, its pipe below the level.
    EXPECT_DOUBLE_EQ(z[3]->staniceni, 12.37);
    EXPECT_EQ(z[3]->typ, TYP_TEREN);
    EXPECT_EQ(z[3]->teren, 249.5);
    EXPECT_DOUBLE_EQ(z[3]->kota_horni, 248.0);
    EXPECT_EQ(trasa_->zmeneno, 1);
  }
  EXPECT_EQ(trasa_->Import_POL(slozka_ + "neni.pol", true, 1.5), 0);
}

TEST_F(Seznamy, ZaokrouhleniStaniceniPolygonu) {
  // Stationings go up to the next centimetre: 12.341 gives 12.35. A plain ceiling would spoil
  // exact ones, since 1.10 * 100 is 110.00000000000001 in doubles and would end as 1.11, yet an
  // excess of 0.0000001 must still round up. The comma in "29,99" is a decimal one, unlike in
  // Import_POL_LST.
  const struct {
    const char* text;
    double st;
  } kPripady[] = {{"12.341", 12.35}, {"12.340", 12.34}, {"1.10", 1.10},  {"0.07", 0.07},
                  {"2.20", 2.20},   {"0.001", 0.01},   {"29,99", 29.99}, {"4.3500001", 4.36}};
  for (const auto& p : kPripady) {
    trasa_->SmazVse();
    // The line "h" makes no record, and the leading tab leaves the name empty, so the result is
    // one terrain point.
    ASSERT_EQ(trasa_->Import_POL(Soubor("st.pol", std::string("h\n\t") + p.text + "\t250\t180\n"), false, 1.0), 1);
    ASSERT_EQ(Pocet(), 1);
    EXPECT_DOUBLE_EQ(trasa_->hlava->data->staniceni, p.st) << p.text;
  }
}

TEST_F(Seznamy, SeznamySouradnic) {
  ASSERT_EQ(trasa_->PrectiYXZZ(SCrLf("body.plg")), 0);
  // Points are counted from index 1, so three points give a count of 4; body_tahu is indexed the
  // same way.
  ASSERT_EQ(trasa_->pocet_import_bodu, 4);
  const std::vector<S_ImportBod>& b = trasa_->import_body;
  EXPECT_EQ(b[1].y, 100.0);
  EXPECT_EQ(b[1].x, 200.0);
  EXPECT_EQ(b[1].z, 250.0);
  EXPECT_DOUBLE_EQ(b[1].kota2, 247.5) << "the level less the depth";
  EXPECT_EQ(b[1].uhel, 180.0);
  EXPECT_EQ(b[2].kota2, N) << "\"#\" gives no depth";
  EXPECT_DOUBLE_EQ(b[3].z, 252.5);
  EXPECT_DOUBLE_EQ(b[3].kota2, 251.0);
  ASSERT_EQ(trasa_->pocet_bodu_tahu, 4);
  EXPECT_EQ(trasa_->body_tahu[3].x, 215);
  EXPECT_EQ(trasa_->body_tahu[3].y, 100);

  ASSERT_EQ(trasa_->PrectiYXZD(Fixture("body.plz")), 0);
  ASSERT_EQ(trasa_->pocet_import_bodu, 4);
  EXPECT_EQ(b[1].kota2, 248.0);
  EXPECT_EQ(b[2].kota2, N) << "a missing fourth column";
  EXPECT_EQ(b[3].z, N);
  // This point has a second level although its z is missing, so the value cannot be a depth taken
  // off z, as it is in PrectiYXZZ.
  EXPECT_EQ(b[3].kota2, 249.0);

  // A list without points, and one with a line that has no second column, keep what was read
  // before.
  for (const char* text : {"; nic\n\n", "", "1\t2\t3\nx\t2\n"}) {
    const int r = trasa_->PrectiYXZD(Soubor("chyba.plz", text));
    // 2 means that no point was found, 10 that a line could not be used. For the empty text
    // text[0] is the terminating zero, so it takes the 2.
    EXPECT_EQ(r, text[0] == '1' ? 10 : 2) << text;
    EXPECT_FALSE(trasa_->posledni_chyba.empty());
    // The third text starts with a good line, and even that must not replace the points held: a
    // list is taken whole or not at all.
    EXPECT_EQ(trasa_->pocet_import_bodu, 4);
    EXPECT_EQ(trasa_->import_body[3].kota2, 249.0);
  }
  EXPECT_EQ(trasa_->PrectiYXZD(Soubor("dva.plz", "1\t2\n")), 0) << "two columns are enough";
  EXPECT_EQ(trasa_->import_body[1].z, N);
  EXPECT_EQ(trasa_->PrectiYXZD(slozka_ + "neni.plz"), 1);
}

TEST_F(Seznamy, PolygonZeSouradnicDoTrasy) {
  ASSERT_EQ(trasa_->PrectiYXZZ(Fixture("body.plg")), 0);
  ASSERT_EQ(trasa_->ImportYXZD(true, 2.0, false, 100.0), 0);
  auto z = Zaznamy();
  ASSERT_EQ(z.size(), 3u);
  // Stationing is the running sum of plan distances, about 11.18 and 14.14, on top of the given
  // start: 100, 111.18, 125.32.
  const double d12 = std::hypot(5.0, 10.0), d23 = std::hypot(10.0, 10.0);
  EXPECT_EQ(z[0]->staniceni, 100.0);
  EXPECT_DOUBLE_EQ(z[1]->staniceni, 100.0 + d12);
  EXPECT_DOUBLE_EQ(z[2]->staniceni, 100.0 + d12 + d23);
  EXPECT_EQ(z[0]->sachta->popis.value_or("-"), "1");
  EXPECT_EQ(z[2]->sachta->popis.value_or("-"), "3");
  // An end point has only one segment and so no turn to measure; it gets the straight 180.
  EXPECT_EQ(z[0]->sachta->uhel, 180.0);
  EXPECT_EQ(z[2]->sachta->uhel, 180.0);
  // North-east up the sheet, then south-east: the segments' directions 296.57 and 45.
  EXPECT_NEAR(z[1]->sachta->uhel, 288.43495, 1e-3);
  EXPECT_EQ(z[0]->x, 200.0);
  EXPECT_EQ(z[0]->y, 100.0);
  EXPECT_DOUBLE_EQ(z[0]->kota_horni, 247.5) << "the file's second level";
  EXPECT_DOUBLE_EQ(z[1]->kota_horni, 249.0) << "else the terrain less the laying depth";
  // Unlike Import_POL_LST and Import_POL, this import leaves the change flag alone.
  EXPECT_EQ(trasa_->zmeneno, 0);

  // Backwards the stationing starts at the last point; every manhole keeps its point's number.
  trasa_->SmazVse();
  // Clearing the route keeps the points read before, so they can be imported again without the
  // file.
  ASSERT_EQ(trasa_->ImportYXZD(true, 2.0, true, 0.0), 0);
  z = Zaznamy();
  ASSERT_EQ(z.size(), 3u);
  EXPECT_EQ(z[0]->sachta->popis.value_or("-"), "3");
  EXPECT_EQ(z[0]->x, 215.0);
  EXPECT_DOUBLE_EQ(z[1]->staniceni, d23);
  EXPECT_EQ(z[1]->sachta->popis.value_or("-"), "2");
  // The same angle as forwards: 180 + 45 - 296.565 = -71.565, which is 288.435 after adding 360.
  // Reversing the route does not mirror it to 71.565.
  EXPECT_NEAR(z[1]->sachta->uhel, 288.43495, 1e-3);
  EXPECT_DOUBLE_EQ(z[2]->staniceni, d23 + d12);

  trasa_->SmazVse();
  // Terrain points take over the coordinates too, not just manholes.
  ASSERT_EQ(trasa_->ImportYXZD(false, 2.0, false, 0.0), 0);
  z = Zaznamy();
  ASSERT_EQ(z.size(), 3u);
  EXPECT_EQ(z[1]->typ, TYP_TEREN);
  EXPECT_EQ(z[1]->x, 205.0);

  C_Trasa prazdna;
  EXPECT_EQ(prazdna.ImportYXZD(true, 2.0, false, 0.0), 1);
  // pTrasa is shared by all routes; it is set back to the fixture's route, which outlives the
  // local prazdna.
  C_Trasa::pTrasa = trasa_.get();
}

}  // namespace
}  // namespace testfiles
