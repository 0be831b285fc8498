// The DXF drawing model: reading a drawing into it, the nearest-polyline pick and the preview
// drawing.

#include "files/dxf_vstup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "drawing/ram.h"
#include "platform/recording_target.h"

namespace {

// An unset variable gives an empty string, since building a std::string from a null pointer is
// undefined. The paths made from it are then relative to the working directory.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string Vykres(const char* jmeno) { return Env("PELTO_FIXTURES") + "dxf/" + jmeno; }

// The stream is a temporary, so the file is flushed and closed at the end of that statement,
// before a model opens the returned path. Binary mode keeps the line ends as written. A file of
// the same name is overwritten.
std::string Zapis(const std::string& jmeno, const std::string& obsah) {
  const std::string slozka = Env("PELTO_TEST_OUT") + "files/dxf_vstup/";
  std::filesystem::create_directories(slozka);
  std::ofstream(slozka + jmeno, std::ios::binary) << obsah;
  return slozka + jmeno;
}

// The pointers still belong to the model's list, in list order, and dangle once the model is gone.
std::vector<C_DXFPolyline*> Polyline(const C_DXFVstup& m) {
  std::vector<C_DXFPolyline*> r;
  for (C_DXFPolyline* p = m.VratPolyline(); p; p = p->next) r.push_back(p);
  return r;
}

std::vector<C_DXFText*> Texty(const C_DXFVstup& m) {
  std::vector<C_DXFText*> r;
  for (C_DXFText* t = m.VratTexty(); t; t = t->next) r.push_back(t);
  return r;
}

// A failed ASSERT leaves this helper but not the test that called it. The two size checks come
// first because the loop indexes p.body by the expected count.
void OcekavejBody(const C_DXFPolyline& p, const std::vector<S_DXFBod>& body) {
  ASSERT_EQ(p.pocet, static_cast<int>(body.size())) << p.vrstva;
  ASSERT_EQ(p.body.size(), body.size()) << p.vrstva;
  for (size_t i = 0; i < body.size(); ++i) {
    EXPECT_DOUBLE_EQ(p.body[i].x, body[i].x) << p.vrstva << " vertex " << i;
    EXPECT_DOUBLE_EQ(p.body[i].y, body[i].y) << p.vrstva << " vertex " << i;
    EXPECT_DOUBLE_EQ(p.body[i].z, body[i].z) << p.vrstva << " vertex " << i;
  }
}

TEST(DXFVstup, ReadsADrawingMirroredInLibraryUnits) {
  C_DXFVstup m(Vykres("cary.dxf"), "cary.dxf");
  ASSERT_EQ(m.Precti(), 0);
  const auto p = Polyline(m);
  ASSERT_EQ(p.size(), 3u);
  // A line keeps its z in the library's units; a polyline's vertices have theirs in metres.
  EXPECT_EQ(p[0]->vrstva, "TRASA");
  OcekavejBody(*p[0], {{0, 0, 500}, {1000, 0, 700}});
  OcekavejBody(*p[1], {{0, 0, 250.5}, {3000, 0, 250.5}, {3000, -4000, 250.5}});
  EXPECT_EQ(p[2]->vrstva, "PARCELY_A");
  EXPECT_EQ(p[2]->pocet, 5);
  // Numbers start at 0 and follow the list order.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(p[i]->cislo, i);

  const auto t = Texty(m);
  ASSERT_EQ(t.size(), 2u);
  // at most 63 characters are kept
  EXPECT_EQ(t[0]->text, std::string(63, 'A'));
  // The length is one more than the 63 characters kept.
  EXPECT_EQ(t[0]->delka, 64);
  EXPECT_DOUBLE_EQ(t[0]->x, 1234);
  EXPECT_DOUBLE_EQ(t[0]->y, -5678);
  EXPECT_FLOAT_EQ(t[0]->vyska, 250.0f);
  EXPECT_FLOAT_EQ(t[0]->uhel, 30.0f);
  EXPECT_EQ(t[0]->vrstva, "POPIS");
  EXPECT_EQ(t[1]->cislo, 1);

  const C_DXFArc* a = m.VratOblouky();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->next, nullptr);
  // An arc's layer is optional, so it is compared with an optional: a missing layer fails the
  // check instead of being dereferenced.
  EXPECT_EQ(a->vrstva, std::optional<std::string>("OBLOUKY"));
  EXPECT_DOUBLE_EQ(a->stred_x, 5000);
  EXPECT_DOUBLE_EQ(a->stred_y, -5000);
  EXPECT_DOUBLE_EQ(a->polomer, 500);
  EXPECT_DOUBLE_EQ(a->rozpeti, 90);
  // The arc length is in metres while the radius is in hundredths of a metre: 500 units are 5 m,
  // and 5 * pi / 2 for 90 degrees gives 7.854.
  EXPECT_NEAR(a->delka, 7.853981634, 1e-9);

  EXPECT_EQ(m.pocet_polyline, 3);
  EXPECT_EQ(m.pocet_textu, 2);
  EXPECT_EQ(m.pocet_oblouku, 1);
  // The drawing's extents (x -1..120, y -2..130 m), ordered again after the mirror.
  EXPECT_DOUBLE_EQ(m.VratMinX(), -100);
  EXPECT_DOUBLE_EQ(m.VratMaxX(), 12000);
  // The mirror negates y and so swaps the ends: the drawing's largest y, 130 m, becomes the
  // minimum -13000, and its smallest, -2 m, becomes the maximum 200.
  EXPECT_DOUBLE_EQ(m.VratMinY(), -13000);
  EXPECT_DOUBLE_EQ(m.VratMaxY(), 200);
}

TEST(DXFVstup, CountsAndNumbersItsOwnObjects) {
  C_DXFVstup a(Vykres("cary.dxf"), "cary.dxf");
  ASSERT_EQ(a.Precti(), 0);
  C_DXFVstup b(Vykres("objekty.dxf"), "objekty.dxf");
  ASSERT_EQ(b.Precti(), 0);
  // The first model is checked after the second has been read, with both alive, so a counter
  // shared between models would show here.
  EXPECT_EQ(a.pocet_polyline, 3);
  EXPECT_EQ(a.pocet_textu, 2);
  EXPECT_EQ(b.VratPolyline()->cislo, 0);
  EXPECT_EQ(b.VratTexty()->cislo, 0);
  EXPECT_EQ(b.pocet_polyline, 10);
  EXPECT_EQ(b.pocet_textu, 11);
  EXPECT_EQ(b.pocet_oblouku, 0);
}

TEST(DXFVstup, TakesTheLinesOfABlockOnTheInsertsLayer) {
  C_DXFVstup m(Vykres("blok.dxf"), "blok.dxf");
  ASSERT_EQ(m.Precti(), 0);
  const auto p = Polyline(m);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0]->vrstva, "TRASA");
  // where the block defines it: the insert's place is not applied
  OcekavejBody(*p[0], {{0, 0, 100}, {200, 0, 300}});
  EXPECT_EQ(p[1]->vrstva, "VODA");
  EXPECT_EQ(p[2]->vrstva, "MIMO");
  // a block's texts are passed over
  EXPECT_EQ(m.VratTexty(), nullptr);
}

TEST(DXFVstup, ComputesTheExtentsUnlessTheDrawingGivesAllFour) {
  // One line from (10, 10) to (20, 30) m. Computed extents are therefore x 1000 to 2000 and, after
  // the mirror, y -3000 to -1000.
  const std::string car = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nA\n10\n10\n20\n10\n11\n20\n21\n30\n0\nENDSEC\n";
  // The text stands at (5, 5), yet the expected extents are all 0: texts do not widen the computed
  // extents.
  const std::string text = "0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\nA\n10\n5\n20\n5\n1\nx\n0\nENDSEC\n";
  // Both arguments are whole runs of code and value lines and must end in a line break, or the
  // next code would join the last value.
  auto hlavicka = [](const char* min, const char* max) {
    return std::string("0\nSECTION\n2\nHEADER\n9\n$EXTMIN\n") + min + "9\n$EXTMAX\n" + max + "0\nENDSEC\n";
  };
  struct Pripad {
    const char* nazev;
    std::string obsah;
    double min_x, max_x, min_y, max_y;
  };
  const std::vector<Pripad> pripady = {
      {"the drawing's extents", hlavicka("10\n-1\n20\n-2\n", "10\n120\n20\n130\n") + car, -100, 12000, -13000, 200},
      // one of the four exactly 0: the computed ones
      {"an extent of 0", hlavicka("10\n0\n20\n-2\n", "10\n120\n20\n130\n") + car, 1000, 2000, -3000, -1000},
      {"no extents", car, 1000, 2000, -3000, -1000},
      {"texts only", text, 0, 0, 0, 0},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    C_DXFVstup m(Zapis("rozsah.dxf", p.obsah + "0\nEOF\n"), "rozsah.dxf");
    ASSERT_EQ(m.Precti(), 0);
    EXPECT_DOUBLE_EQ(m.VratMinX(), p.min_x);
    EXPECT_DOUBLE_EQ(m.VratMaxX(), p.max_x);
    EXPECT_DOUBLE_EQ(m.VratMinY(), p.min_y);
    EXPECT_DOUBLE_EQ(m.VratMaxY(), p.max_y);
  }
}

TEST(DXFVstup, FailsOnAFileItCannotReadAndLeavesTheModelEmpty) {
  for (const char* jmeno : {"binarni.dxf", "zadny_takovy.dxf"}) {
    C_DXFVstup m(Vykres(jmeno), jmeno);
    EXPECT_EQ(m.Precti(), 1) << jmeno;
    EXPECT_EQ(m.VratPolyline(), nullptr);
    EXPECT_EQ(m.VratTexty(), nullptr);
  }
  // A file that can be read but yields no objects is a success, unlike the two above: the result
  // is 0, the list is empty and the extent stays 0.
  C_DXFVstup cizi(Vykres("cizi.dxf"), "cizi.dxf");
  EXPECT_EQ(cizi.Precti(), 0);
  EXPECT_EQ(cizi.VratPolyline(), nullptr);
  EXPECT_DOUBLE_EQ(cizi.VratMaxX(), 0.0);
}

TEST(DXFVstup, ShowsTheCountsWhileItReads) {
  std::string obsah = "0\nSECTION\n2\nENTITIES\n";
  for (int i = 0; i < 2500; ++i) obsah += "0\nLINE\n8\nA\n10\n0\n20\n" + std::to_string(i) + "\n11\n1\n21\n1\n";
  obsah += "0\nTEXT\n8\nA\n10\n0\n20\n0\n1\nx\n0\nENDSEC\n0\nEOF\n";
  C_DXFVstup m(Zapis("mnoho.dxf", obsah), "mnoho.dxf");
  std::vector<std::pair<int, int>> ukazano;
  ASSERT_EQ(m.Precti([&](int polyline, int texty) { ukazano.emplace_back(polyline, texty); }), 0);
  // The bounds leave the exact reporting interval open but rule out a call for each of the 2501
  // objects.
  ASSERT_GE(ukazano.size(), 3u);
  EXPECT_LE(ukazano.size(), 4u);
  for (size_t i = 1; i < ukazano.size(); ++i) EXPECT_GE(ukazano[i].first, ukazano[i - 1].first);
  // The last report must carry the final totals, including the text that follows all the lines.
  EXPECT_EQ(ukazano.back(), std::make_pair(2500, 1));
}

// ---- the pick

struct VzdalenostPripad {
  int px, py, x1, y1, x2, y2;
  double vzdalenost;
  int nx, ny;
};

TEST(DXFVstup, MeasuresTheDistanceFromASegment) {
  // The cases in turn: the foot of the perpendicular lies inside the segment (5, 5); the point
  // lies past the end, so the end (10, 10) is nearest; the same on a vertical segment; and a
  // segment of zero length, where the distance to its single point is sqrt(9 + 16) = 5.
  for (const VzdalenostPripad& c : {VzdalenostPripad{0, 10, 0, 0, 10, 10, 7.0710678, 5, 5},
                                    VzdalenostPripad{20, 20, 0, 0, 10, 10, 14.1421356, 10, 10},
                                    VzdalenostPripad{0, 20, 5, 0, 5, 10, 11.1803399, 5, 10},
                                    VzdalenostPripad{3, 4, 0, 0, 0, 0, 5.0, 0, 0}}) {
    // No case expects -1, so an output left unwritten fails.
    int nx = -1, ny = -1;
    EXPECT_NEAR(VzdalenostOdUsecky(c.px, c.py, c.x1, c.y1, c.x2, c.y2, nx, ny), c.vzdalenost, 1e-6);
    EXPECT_EQ(nx, c.nx);
    EXPECT_EQ(ny, c.ny);
  }
}

// Vertices go in as given, in the model's units with y already mirrored. The polyline is created
// with its full vertex count, which the indexed writes rely on.
C_DXFPolyline* Pridej(C_DXFVstup& m, std::vector<S_DXFBod> body, const char* vrstva = "A") {
  C_DXFPolyline* p = m.PridejPolyline(static_cast<int>(body.size()), vrstva);
  for (size_t i = 0; i < body.size(); ++i) p->body[i] = body[i];
  return p;
}

TEST(DXFVstup, PicksTheNearestPolylineAndKeepsTheFirstOfEquallyNearOnes) {
  C_DXFVstup m("", "");
  C_DXFPolyline* a = Pridej(m, {{0, 0, 0}, {100, 0, 0}});
  C_DXFPolyline* b = Pridej(m, {{0, 20, 0}, {100, 20, 0}});
  C_DXFPolyline* c = Pridej(m, {{200, 0, 0}, {300, 0, 0}, {300, 100, 0}});

  // The point is 10 from both the first and the second polyline, so a later one must be strictly
  // nearer to replace the pick.
  EXPECT_DOUBLE_EQ(m.NajdiNejblizsiPolyline(50, 10), 10.0);
  EXPECT_EQ(g_VybranaPolyline, a);
  EXPECT_EQ(g_PredchoziPolyline, nullptr);
  // The flag is set on all the polylines searched, not just on the one picked.
  EXPECT_TRUE(a->prosla && b->prosla && c->prosla);

  // Now 11 from the first and 9 from the second. The old pick moves to the previous one.
  EXPECT_DOUBLE_EQ(m.NajdiNejblizsiPolyline(50, 11), 9.0);
  EXPECT_EQ(g_VybranaPolyline, b);
  EXPECT_EQ(g_PredchoziPolyline, a);

  EXPECT_DOUBLE_EQ(m.NajdiNejblizsiPolyline(310, 50), 10.0);
  EXPECT_EQ(g_VybranaPolyline, c);
  // The segment index counts from 0: the upright segment at x = 300 is the second one, 10 away
  // from x = 310.
  EXPECT_EQ(m.vybrany_usek, 1);

  C_DXFVstup prazdny("", "");
  // With nothing to search, the start value of the minimum comes back, so callers must not take it
  // for a real distance.
  EXPECT_DOUBLE_EQ(prazdny.NajdiNejblizsiPolyline(0, 0), 9999999.99);
  EXPECT_EQ(g_VybranaPolyline, nullptr);
}

TEST(DXFVstup, ClearsThePicksWhenTheirModelGoes) {
  auto jiny = std::make_unique<C_DXFVstup>("", "");
  auto m = std::make_unique<C_DXFVstup>("", "");
  Pridej(*m, {{0, 0, 0}, {100, 0, 0}});
  m->NajdiNejblizsiPolyline(0, 0);
  // The second search finds the same polyline again, which fills the previous pick as well.
  m->NajdiNejblizsiPolyline(0, 0);
  ASSERT_NE(g_VybranaPolyline, nullptr);
  ASSERT_NE(g_PredchoziPolyline, nullptr);
  // another model going leaves them
  jiny.reset();
  EXPECT_NE(g_VybranaPolyline, nullptr);
  m.reset();
  EXPECT_EQ(g_VybranaPolyline, nullptr);
  EXPECT_EQ(g_PredchoziPolyline, nullptr);
  // a new model starts without picks
  C_DXFVstup n("", "");
  Pridej(n, {{0, 0, 0}, {100, 0, 0}});
  n.NajdiNejblizsiPolyline(0, 0);
  // The picks are global, so constructing a model clears them even though the model they point
  // into is still alive.
  C_DXFVstup dalsi("", "");
  EXPECT_EQ(g_VybranaPolyline, nullptr);
}

// ---- drawing into the preview

struct Cara {
  int x1, y1, x2, y2;
  bool operator==(const Cara&) const = default;
};

std::vector<Cara> Cary(const plt::RecordingTarget& t) {
  std::vector<Cara> r;
  for (const auto& c : t.Of(plt::RecordingTarget::Kind::Line)) r.push_back({c.a, c.b, c.c, c.d});
  return r;
}

TEST(DXFVstup, DrawsItsPolylinesThroughThePreviewsTransform) {
  C_DXFVstup m("", "");
  Pridej(m, {{0, 0, 0}, {100, -50, 0}, {200, 0, 0}});
  // Both ends fall on one pixel: (-91 + 100) / 10 = 0.9 is truncated to 0. The line is still
  // drawn, as 0, 0, 0, 0.
  Pridej(m, {{-100, -200, 0}, {-91, -191, 0}});
  CRam ram;
  ram.x0 = -100;
  ram.y0 = -200;
  ram.meritko = 10.0;
  plt::RecordingTarget t;
  m.Kresli(t, ram);
  // Each point is (value - origin) / scale: (100, -50) becomes (200 / 10, 150 / 10) = (20, 15).
  // Three vertices give two lines, and nothing joins one polyline to the next.
  EXPECT_EQ(Cary(t), (std::vector<Cara>{{10, 20, 20, 15}, {20, 15, 30, 20}, {0, 0, 0, 0}}));
  // in the pen the target has
  EXPECT_EQ(t.Count(plt::RecordingTarget::Kind::Pen), 0);
}

TEST(DXFVstup, DrawsThePicksOverTheModel) {
  C_DXFVstup m("", "");
  Pridej(m, {{0, 0, 0}, {10, 0, 0}});
  Pridej(m, {{0, 100, 0}, {10, 100, 0}});
  CRam ram;
  plt::RecordingTarget nic;
  // Without picks not even a pen is set.
  m.KresliVyber(nic, ram);
  EXPECT_TRUE(nic.calls().empty());

  // Two searches are needed: the first pick becomes the previous one when the second is made.
  m.NajdiNejblizsiPolyline(0, 0);
  m.NajdiNejblizsiPolyline(0, 100);
  const plt::PenSpec pero{plt::PEN_SOLID, 1, plt::Rgb(0, 0, 128)};
  plt::RecordingTarget t;
  m.KresliVyber(t, ram, pero);
  const auto& c = t.calls();
  // The order is the given pen, the previous pick, the red pen, the current pick, then the given
  // pen again.
  ASSERT_EQ(c.size(), 5u);
  using K = plt::RecordingTarget::Kind;
  EXPECT_EQ(c[0].kind, K::Pen);
  EXPECT_EQ(c[0].pen, pero);
  EXPECT_EQ(c[1].kind, K::Line);
  EXPECT_EQ(c[1].b, 0);  // the previous pick again
  EXPECT_EQ(c[2].pen, (plt::PenSpec{plt::PEN_SOLID, 1, plt::Rgb(255, 0, 0)}));
  EXPECT_EQ(c[3].b, 100);  // the current one in red
  EXPECT_EQ(c[3].cur_pen.colour, plt::Rgb(255, 0, 0));
  // The given pen is put back last, so what is drawn afterwards does not come out red.
  EXPECT_EQ(c[4].pen, pero);
}

}  // namespace
