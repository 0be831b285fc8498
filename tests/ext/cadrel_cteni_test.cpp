// Cadrel's reading of DXF drawings: the fixtures were made with ezdxf (tests/fixtures/dxf/
// vyrob_vykresy.py); the damaged files are written here byte by byte.

#include "Cadrel/cadrel_cteni.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// An unset variable gives an empty string, because building a std::string from a null pointer is
// undefined.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The parts are joined without a separator, so PELTO_FIXTURES has to end in a slash.
std::string Vykres(const char* jmeno) { return Env("PELTO_FIXTURES") + "dxf/" + jmeno; }

// Holds copies of what the reader hands out, so the records can still be compared after Precti has
// closed the drawing they came from.
struct Entita {
  int druh = 0;
  std::string vrstva;
  std::vector<dxf_xyz> body;
  std::string text;  // "(none)" for a text entity without one
  int x = 0, y = 0;
};

// Vertices come from the field and its count. A text has a count of 0, so the loop does not touch
// the null field the reader returns for it. Points and texts have their own queries below.
Entita Popis(dxf_file* f, const dxf_feature* e) {
  Entita r;
  r.druh = dxf_r_get_kind(e);
  r.vrstva = dxf_r_get_layer_name(f, e);
  const int n = dxf_r_get_vertex_count(e);
  const dxf_xyz* v = dxf_r_get_vertex_field(e);
  for (int i = 0; i < n; ++i) r.body.push_back(v[i]);
  if (r.druh == DXF_POINT) {
    dxf_xyz p;
    EXPECT_EQ(dxf_r_get_point(e, p), 0);
    r.body.push_back(p);
  }
  if (r.druh == DXF_TEXT) {
    const auto t = dxf_r_get_text(f, e);
    // An absent text gets a visible mark, so it cannot pass for a text that is there but empty.
    r.text = t ? *t : "(none)";
    r.x = dxf_r_get_text_origin(e)[0];
    r.y = dxf_r_get_text_origin(e)[1];
  }
  return r;
}

// Every entity of the walk; the entities of an insert's block follow it, marked by a kind + 100.
std::vector<Entita> Entity(dxf_file* f) {
  std::vector<Entita> r;
  // Puts the walk back at the first entity, so a file that was already walked to its end can be
  // walked again.
  dxf_r_read_start(f);
  while (const dxf_feature* e = dxf_r_read_feature(f)) {
    r.push_back(Popis(f, e));
    if (dxf_r_get_kind(e) != DXF_INSERT) continue;
    unsigned char priznaky;
    int x, y, sloupce, radky;
    const dxf_block* b = dxf_r_get_block(f, e, priznaky, x, y, sloupce, radky);
    // An insert without a block stays in the result as a single record.
    if (!b) continue;
    dxf_r_read_block_start(f);
    // The insert's layer id goes along so that block entities on layer "0" can take that layer.
    // The walk goes one level deep: an insert inside the block is recorded, but its own block is
    // not opened.
    while (const dxf_feature* g = dxf_r_read_block_feature(f, b, dxf_r_get_layer_id(e))) {
      r.push_back(Popis(f, g));
      // Added after Popis has run, since Popis picks its queries by the plain kind. A line inside
      // a block ends up as 100 + DXF_LINE.
      r.back().druh += 100;
    }
  }
  return r;
}

// Ties the open drawing to a scope, so a failed ASSERT that leaves the test early still closes it.
// Features read from the file are used while this object lives. Keep it a local: a copy would
// close the same handle twice.
struct Soubor {
  explicit Soubor(const std::string& cesta) : f(dxf_r_open(cesta.c_str())) {}
  ~Soubor() { dxf_r_close(f); }
  dxf_file* f;
};

// Uses EXPECT because ASSERT cannot return from a function with a value. After a failed open the
// empty list lets the caller's size check fail instead of walking a null file.
std::vector<Entita> Precti(const std::string& cesta) {
  Soubor s(cesta);
  EXPECT_NE(s.f, nullptr) << cesta;
  return s.f ? Entity(s.f) : std::vector<Entita>{};
}

// A scratch file holding `obsah`.
std::string Zapis(const std::string& jmeno, const std::string& obsah) {
  const std::string slozka = Env("PELTO_TEST_OUT") + "ext/cadrel/";
  std::filesystem::create_directories(slozka);
  // Binary mode keeps line ends and zero bytes as given. The temporary stream closes at the end of
  // this statement, so the file is complete before its path is returned.
  std::ofstream(slozka + jmeno, std::ios::binary) << obsah;
  return slozka + jmeno;
}

// The size check guards the indexing below. A failed ASSERT leaves just this helper, and the
// calling test goes on.
void OcekavejBody(const Entita& e, std::vector<dxf_xyz> body) {
  ASSERT_EQ(e.body.size(), body.size()) << e.vrstva;
  for (size_t i = 0; i < body.size(); ++i) {
    EXPECT_EQ(e.body[i].x, body[i].x) << e.vrstva << " vertex " << i;
    EXPECT_EQ(e.body[i].y, body[i].y) << e.vrstva << " vertex " << i;
    EXPECT_EQ(e.body[i].z, body[i].z) << e.vrstva << " vertex " << i;
  }
}

// The indexes below follow the order of entities in the drawing, so one entity wrongly served or
// dropped would shift all those after it. The count is therefore asserted first.
TEST(CadrelCteni, ServesItsKindsInFileOrderAndLeavesTheRestOut) {
  const std::vector<Entita> e = Precti(Vykres("cary.dxf"));
  // No circle, no multi-line text, no polyline of one vertex, nothing of paper space.
  ASSERT_EQ(e.size(), 7u);
  EXPECT_EQ(e[0].druh, DXF_LINE);
  EXPECT_EQ(e[0].vrstva, "TRASA");
  OcekavejBody(e[0], {{0, 0, 500}, {1000, 0, 700}});
  // the lightweight polyline's elevation is its vertices' z; the bulge is followed as its chord
  EXPECT_EQ(e[1].druh, DXF_POLYLINE);
  OcekavejBody(e[1], {{0, 0, 25050}, {3000, 0, 25050}, {3000, 4000, 25050}});
  // closed: it ends where it began
  EXPECT_EQ(e[2].vrstva, "PARCELY_A");
  OcekavejBody(e[2], {{10000, 10000, 0}, {11000, 10000, 0}, {11000, 11000, 0}, {10000, 11000, 0}, {10000, 10000, 0}});
  EXPECT_EQ(e[3].druh, DXF_POINT);
  OcekavejBody(e[3], {{700, 700, 0}});
  EXPECT_EQ(e[4].druh, DXF_ARC);
  EXPECT_EQ(e[5].druh, DXF_TEXT);
  EXPECT_EQ(e[5].text, std::string(80, 'A'));
  EXPECT_EQ(e[5].x, 1234);
  EXPECT_EQ(e[5].y, 5678);
  // a centred text stands at its alignment point
  EXPECT_EQ(e[6].text, "na stred");
  EXPECT_EQ(e[6].x, 2000);
  EXPECT_EQ(e[6].y, 3000);
}

TEST(CadrelCteni, GivesTheArcAndTheTextValues) {
  Soubor s(Vykres("cary.dxf"));
  ASSERT_NE(s.f, nullptr);
  dxf_r_read_start(s.f);
  // Both pointers are used after the walk has moved on, which relies on features staying valid
  // while the file is open. For texts the first one is kept, the same one as e[5] in the test
  // above.
  const dxf_feature* oblouk = nullptr;
  const dxf_feature* text = nullptr;
  while (const dxf_feature* e = dxf_r_read_feature(s.f)) {
    if (dxf_r_get_kind(e) == DXF_ARC) oblouk = e;
    if (dxf_r_get_kind(e) == DXF_TEXT && !text) text = e;
  }
  ASSERT_TRUE(oblouk && text);
  int32_t stred[2], od[2], po[2], z, polomer_cely;
  double u1, u2, polomer;
  // Returns 0 on success. The end points follow from centre, radius and angles: 0 degrees gives
  // 5000 + 500 = 5500 in x, and 90 degrees gives 5000 + 500 = 5500 in y.
  ASSERT_EQ(dxf_r_get_arc_ex(oblouk, stred, z, polomer_cely, od, po, u1, u2, polomer), 0);
  EXPECT_EQ(stred[0], 5000);
  EXPECT_EQ(stred[1], 5000);
  EXPECT_EQ(od[0], 5500);
  EXPECT_EQ(od[1], 5000);
  EXPECT_EQ(po[0], 5000);
  EXPECT_EQ(po[1], 5500);
  EXPECT_DOUBLE_EQ(u1, 0.0);
  EXPECT_DOUBLE_EQ(u2, 90.0);
  EXPECT_DOUBLE_EQ(polomer, 500.0);
  EXPECT_EQ(dxf_r_get_text_height(text), 250);
  EXPECT_EQ(dxf_r_get_text_angle(text), 30);
  // a query of the wrong kind fails instead of inventing values
  dxf_xyz a, b;
  EXPECT_EQ(dxf_r_get_line(text, a, b), 1);
  EXPECT_EQ(dxf_r_get_arc_ex(text, stred, z, polomer_cely, od, po, u1, u2, polomer), 1);
  EXPECT_EQ(dxf_r_get_vertex_field(text), nullptr);
}

// The first polyline has one height for all its vertices, the second a height of its own at each.
// The count of two shows that no mesh came through as a polyline.
TEST(CadrelCteni, ReadsTheOldPolylineAtItsElevationAndLeavesMeshesOut) {
  const std::vector<Entita> e = Precti(Vykres("stara_polyline.dxf"));
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].vrstva, "DVE_D");
  OcekavejBody(e[0], {{0, 0, 24525}, {1000, 0, 24525}, {1000, 1000, 24525}});
  EXPECT_EQ(e[1].vrstva, "TRI_D");
  OcekavejBody(e[1], {{0, 0, 24010}, {500, 500, 24060}, {900, 100, 24100}});
}

TEST(CadrelCteni, ServesABlockOnlyThroughItsInsertOnTheInsertsLayer) {
  Soubor s(Vykres("blok.dxf"));
  ASSERT_NE(s.f, nullptr);
  const std::vector<Entita> e = Entity(s.f);
  ASSERT_EQ(e.size(), 6u);
  EXPECT_EQ(e[0].druh, DXF_INSERT);
  EXPECT_EQ(e[0].vrstva, "TRASA");
  // the block's entities on layer "0" take the insert's layer; the others keep theirs
  EXPECT_EQ(e[1].druh, 100 + DXF_LINE);
  EXPECT_EQ(e[1].vrstva, "TRASA");
  OcekavejBody(e[1], {{0, 0, 100}, {200, 0, 300}});
  EXPECT_EQ(e[2].vrstva, "VODA");
  EXPECT_EQ(e[3].druh, 100 + DXF_TEXT);
  EXPECT_EQ(e[3].vrstva, "TRASA");
  EXPECT_EQ(e[3].text, "v bloku");
  // The nested insert is one record with nothing after it from its own block, because Entity opens
  // blocks of top-level inserts only.
  EXPECT_EQ(e[4].druh, 100 + DXF_INSERT);
  EXPECT_EQ(e[5].druh, DXF_LINE);
  EXPECT_EQ(e[5].vrstva, "MIMO");

  // Entity has run the walk to its end, so it is started anew to reach the insert itself.
  dxf_r_read_start(s.f);
  const dxf_feature* vlozeni = dxf_r_read_feature(s.f);
  unsigned char priznaky;
  int x, y, sloupce, radky;
  ASSERT_NE(dxf_r_get_block(s.f, vlozeni, priznaky, x, y, sloupce, radky), nullptr);
  EXPECT_EQ(x, 100000);
  EXPECT_EQ(y, 100000);
  // The block was not walked this time, and the next feature is already the line on MIMO. It is no
  // insert, so no block comes back.
  EXPECT_EQ(dxf_r_get_block(s.f, dxf_r_read_feature(s.f), priznaky, x, y, sloupce, radky), nullptr);
}

struct TextyPripad {
  const char* soubor;
};

class CadrelTexty : public ::testing::TestWithParam<TextyPripad> {};

// A drawing before AC1021 is in its code page (characters outside it as \U+XXXX), later ones in
// UTF-8: both give the same texts and layer names.
TEST_P(CadrelTexty, DecodesTextsAndLayerNames) {
  const std::vector<Entita> e = Precti(Vykres(GetParam().soubor));
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].text, "Žluťoučký kůň úpěl ďábelské ódy");
  EXPECT_EQ(e[1].text, "ŘEKA Ostravice");
  EXPECT_EQ(e[2].text, "Ж");
  for (const Entita& t : e) EXPECT_EQ(t.vrstva, "POVODÍ_Š");
}

INSTANTIATE_TEST_SUITE_P(Verze, CadrelTexty,
                         ::testing::Values(TextyPripad{"texty_1250.dxf"}, TextyPripad{"texty_utf8.dxf"}));

// Coordinates are whole hundredths: -740000.12 becomes -74000012. The largest here, 550000000,
// still fits 32 bits, whose limit is 2147483647. A pass through float would fail the exact
// comparison, as float holds whole numbers exactly only up to 16777216.
TEST(CadrelCteni, KeepsNationalGridAndUtmCoordinatesToTheCentimetre) {
  const std::vector<Entita> e = Precti(Vykres("souradnice.dxf"));
  ASSERT_EQ(e.size(), 2u);
  OcekavejBody(e[0], {{-74000012, -104500034, 31240}, {-73995012, -104500034, 31240}, {-73995012, -104496034, 31240}});
  OcekavejBody(e[1], {{50000000, 550000000, 1200}, {50003000, 550004000, 1200}});
}

TEST(CadrelCteni, ReadsNumbersWithAPointUnderACzechLocale) {
  // Copied into a string, since a later setlocale call may overwrite the buffer this one returns.
  const std::string puvodni = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "cs_CZ.UTF-8")) GTEST_SKIP() << "cs_CZ.UTF-8 is not installed";
  const std::vector<Entita> e = Precti(Vykres("souradnice.dxf"));
  // Restored before the first ASSERT, so a failure cannot leave the Czech locale to later tests.
  // With a decimal comma in force, number parsing that follows the locale would stop at the point
  // and lose the hundredths, giving -74000000 instead of -74000012.
  std::setlocale(LC_ALL, puvodni.c_str());
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].body[0].x, -74000012);
  EXPECT_EQ(e[0].body[0].z, 31240);
}

TEST(CadrelCteni, GivesTheExtentsOnlyWhenTheDrawingHasReal) {
  struct Pripad {
    const char* soubor;
    int32_t rozsah[4];
  };
  for (const Pripad& p : {Pripad{"cary.dxf", {-100, -200, 12000, 13000}},
                          // an empty drawing states +-1e20
                          Pripad{"prazdny.dxf", {0, 0, 0, 0}}, Pripad{"objekty.dxf", {0, 0, 0, 0}}}) {
    Soubor s(Vykres(p.soubor));
    ASSERT_NE(s.f, nullptr);
    // Filled with 7 so that zeros in the result must have been written, not left over.
    int32_t b[4] = {7, 7, 7, 7};
    const int32_t* r = dxf_r_get_ext_min_max(s.f, b);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r[i], p.rozsah[i]) << p.soubor << " " << i;
  }
}

TEST(CadrelCteni, OpensNoBinaryDrawingAndReadsAForeignFileAsEmpty) {
  EXPECT_EQ(dxf_r_open(Vykres("binarni.dxf").c_str()), nullptr);
  EXPECT_EQ(dxf_r_open(Vykres("zadny_takovy.dxf").c_str()), nullptr);
  // The length is given because the text holds zero bytes: 6 letters and digits, 2 zeros and 2
  // more bytes make 10. Without it the string would end after AC1015.
  EXPECT_EQ(dxf_r_open(Zapis("vykres.dwg", std::string("AC1015\0\0\x03\x04", 10)).c_str()), nullptr);
  Soubor cizi(Vykres("cizi.dxf"));
  ASSERT_NE(cizi.f, nullptr);
  EXPECT_TRUE(Entity(cizi.f).empty());
  EXPECT_EQ(dxf_r_get_layers_count(cizi.f), 0);
}

// Damaged or hostile files read what they really hold, without crashing, hanging or allocating
// what a count in them claims.
TEST(CadrelCteni, ReadsDamagedFilesForWhatTheyHold) {
  // Group codes and values alternate line by line, so each case adds whole pairs between these two
  // parts unless the damage itself is a broken pair.
  const std::string zacatek = "0\nSECTION\n2\nENTITIES\n";
  const std::string konec = "0\nENDSEC\n0\nEOF\n";
  struct Pripad {
    const char* nazev;
    std::string obsah;
    std::vector<size_t> vrcholy;  // per entity of the walk
  };
  // The expected counts follow the vertices present, not those claimed: a count of 2000000000 with
  // two points gives 2. A polyline without a count must not inherit the 3 of the one before it.
  // One claiming 5 but holding none is dropped, so {3, 2} is the first polyline and the line. The
  // spline is not served at all, and the text has 0 vertices. In the file cut off after the code
  // 20, the third vertex still counts.
  const std::vector<Pripad> pripady = {
      {"a bulge before the first vertex and a count of two thousand million",
       zacatek + "0\nLWPOLYLINE\n8\nA\n90\n2000000000\n42\n0.5\n10\n1\n20\n2\n10\n3\n20\n4\n" + konec, {2}},
      {"a polyline without its count after one with it",
       zacatek + "0\nLWPOLYLINE\n8\nA\n90\n3\n10\n1\n20\n1\n10\n2\n20\n2\n10\n3\n20\n3\n" +
           "0\nLWPOLYLINE\n8\nB\n10\n7\n20\n7\n10\n8\n20\n8\n" + konec,
       {3, 2}},
      {"a polyline of no vertices after one of three",
       zacatek + "0\nLWPOLYLINE\n8\nA\n90\n3\n10\n1\n20\n1\n10\n2\n20\n2\n10\n3\n20\n3\n" +
           "0\nLWPOLYLINE\n8\nB\n90\n5\n42\n1\n" + "0\nLINE\n8\nC\n10\n0\n20\n0\n11\n1\n21\n1\n" + konec,
       {3, 2}},
      {"a spline claiming two thousand million control points",
       zacatek + "0\nSPLINE\n8\nA\n72\n2000000000\n73\n2000000000\n74\n2000000000\n10\n1\n20\n1\n" +
           "0\nLINE\n8\nC\n10\n0\n20\n0\n11\n1\n21\n1\n" + konec,
       {2}},
      {"a line longer than any buffer",
       zacatek + "0\nTEXT\n8\nA\n10\n1\n20\n1\n1\n" + std::string(5000, 'x') + "\n" +
           "0\nLINE\n8\nC\n10\n0\n20\n0\n11\n1\n21\n1\n" + konec,
       {0, 2}},
      {"a short comment of the library's name", "999\ndxflib\n" + zacatek + "0\nLINE\n8\nC\n10\n0\n20\n0\n11\n1\n21\n1\n" + konec,
       {2}},
      {"a file cut off inside an old polyline",
       zacatek + "0\nPOLYLINE\n8\nA\n66\n1\n70\n0\n0\nVERTEX\n8\nA\n10\n1\n20\n1\n0\nVERTEX\n8\nA\n10\n2\n20\n2\n0\nVERTEX\n8\nA\n10\n3\n20",
       {3}},
      {"group codes that are no numbers",
       zacatek + "0\nLINE\n8\nC\nxx\nyy\n10\n0\n20\n0\n11\n1\n21\n1\n-5\n1\n99999\n1\n" + konec, {2}},
      {"nothing at all", "", {}},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    // Each case overwrites the same scratch file, which works because Precti closes it before
    // returning.
    const std::vector<Entita> e = Precti(Zapis("poskozeny.dxf", p.obsah));
    ASSERT_EQ(e.size(), p.vrcholy.size());
    for (size_t i = 0; i < e.size(); ++i) EXPECT_EQ(e[i].body.size(), p.vrcholy[i]) << i;
  }
}

TEST(CadrelCteni, ReadsCrLfLikeLf) {
  const std::string lf =
      "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\nTRASA\n90\n2\n38\n12.5\n10\n1.25\n20\n-3\n10\n4\n20\n5\n"
      "0\nTEXT\n8\nVYSKOPIS\n10\n1\n20\n2\n1\n245.30\n0\nENDSEC\n0\nEOF\n";
  std::string crlf;
  // Each line feed becomes a carriage return and a line feed, so the two files differ in nothing
  // else.
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const std::vector<Entita> a = Precti(Zapis("lf.dxf", lf));
  const std::vector<Entita> b = Precti(Zapis("crlf.dxf", crlf));
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(b.size(), 2u);
  OcekavejBody(b[0], a[0].body);
  // Checks the scale by known numbers: 1.25 gives 125, -3 gives -300, and the elevation 12.5 gives
  // 1250 on both vertices. As b was compared with a, this covers both files.
  OcekavejBody(a[0], {{125, -300, 1250}, {400, 500, 1250}});
  // A carriage return left on a value would show here as a longer name or text.
  EXPECT_EQ(b[0].vrstva, "TRASA");
  EXPECT_EQ(b[1].text, "245.30");
  EXPECT_EQ(b[1].vrstva, "VYSKOPIS");
}

}  // namespace
