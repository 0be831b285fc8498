// The display list and its painting into a recording target.

#include "drawing/kresli.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/vykres.h"
#include "fake_view.h"
#include "model/trasa.h"

using plt::RecordingTarget;
using Kind = plt::RecordingTarget::Kind;

namespace {

// Holds copied end points, so a test can index the segments of a linked list and keep them after
// the list is freed.
struct Usek {
  int x1, y1, x2, y2;
};

// Copies the ends in list order, which lets a test compare neighbouring pieces. An empty list has
// a null head, so the loop never runs and the result is empty.
std::vector<Usek> Lines(const CKresli& k) {
  std::vector<Usek> r;
  for (const SL_Line* u = k.VratPrvniLine(); u; u = u->next)
    r.push_back(Usek{u->line->x1, u->line->y1, u->line->x2, u->line->y2});
  return r;
}

// The profile view's transform at a given scale, origin 0.
void Meritko(double m, plt::Rect client = plt::Rect{0, 0, 800, 600}) {
  // The history goes first, so a test that counts zoom records after a zoom starts from zero.
  g_Ram.SmazHistorii();
  g_Ram.client = client;
  g_Ram.x0 = 0;
  g_Ram.y0 = 0;
  // The scale is in drawing units per pixel: at 10.0 a client 800 pixels wide shows units 0 to
  // 8000, and at 0.12 it shows 0 to 96. The product is truncated to int.
  g_Ram.x1 = static_cast<int>(client.Width() * m);
  g_Ram.y1 = static_cast<int>(client.Height() * m);
  g_Ram.meritko = m;
}

// Each test gets its own engine, but the view transform is the global g_Ram. The engine is built
// before SetUp runs, and SetUp then gives the transform known values, so a test may change the
// scale without restoring it.
class KresliTest : public ::testing::Test {
 protected:
  void SetUp() override { Meritko(1.0); }
  // Only the zoom history is dropped here. The window and scale stay as the test left them until
  // the next SetUp overwrites them.
  void TearDown() override { g_Ram.SmazHistorii(); }
  CKresli k;
};

}  // namespace

TEST_F(KresliTest, ConstructionPublishesTheEngineAndItsSettings) {
  // The constructor publishes the engine and its drawing through static pointers, so both must
  // refer to the instance built last, the one in this fixture.
  EXPECT_EQ(CKresli::pKresli, &k);
  ASSERT_NE(k.VratVykres(), nullptr);
  EXPECT_EQ(CVykres::pVykres, k.VratVykres());
  EXPECT_EQ(k.mezera_textu, 5);
  EXPECT_EQ(k.niv_x, INT_MAX);
  EXPECT_EQ(k.sb_x1, INT_MAX);
  EXPECT_EQ(k.posledni_hover_objekt, -1);
  EXPECT_EQ(g_TypSystemu, 2);
  EXPECT_TRUE(k.VratStavovyText().empty());
}

TEST_F(KresliTest, PridejLineRozkladCutsEveryThousandUnits) {
  // A line of 2500 units gives pieces 0-1000, 1000-2000 and a shorter rest, 2000-2500.
  k.PridejLineRozklad(0, 0, 2500, 0, nullptr, VKT_SROVN_ROVINA, plt::Rgb(1, 2, 3), 2, 3);
  const auto l = Lines(k);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].x1, 0);
  EXPECT_EQ(l[0].x2, 1000);
  EXPECT_EQ(l[1].x1, 1000);
  EXPECT_EQ(l[1].x2, 2000);
  EXPECT_EQ(l[2].x1, 2000);
  EXPECT_EQ(l[2].x2, 2500);
  // Kind, colour, style and width must reach each piece, or one logical line would change its look
  // along its length.
  for (const SL_Line* u = k.VratPrvniLine(); u; u = u->next) {
    EXPECT_EQ(u->line->colour, plt::Rgb(1, 2, 3));
    EXPECT_EQ(u->line->style, 2);
    EXPECT_EQ(u->line->width, 3);
    EXPECT_EQ(u->line->TypVkt, VKT_SROVN_ROVINA);
  }
  k.UvolniVektory();
  k.PridejLineRozklad(0, 0, 1000, 0, nullptr, 1, 0, 0, 1);  // exactly 1000 stays whole
  EXPECT_EQ(Lines(k).size(), 1u);
  k.UvolniVektory();
  k.PridejLineRozklad(0, 0, 2000, 0, nullptr, 1, 0, 0, 1);  // no cut at the very end
  EXPECT_EQ(Lines(k).size(), 2u);
  k.UvolniVektory();
  // sloped, length 5000: cut points truncated
  k.PridejLineRozklad(7, 0, 3007, -4001, nullptr, 1, 0, 0, 1);
  // The length is sqrt(3000² + 4001²), about 5000.8, and truncates to 5000, so there are five
  // pieces and no sliver at the end. The first cut is at x = 7 + 600 = 607 and y = -800, truncated
  // from -800.2.
  const auto s = Lines(k);
  ASSERT_EQ(s.size(), 5u);  // L = trunc(5000.8)
  EXPECT_EQ(s[0].x2, 7 + static_cast<int>(3000.0 * 1000 / 5000));
  EXPECT_EQ(s[0].y2, static_cast<int>(-4001.0 * 1000 / 5000));
  EXPECT_EQ(s[4].x2, 3007);
  EXPECT_EQ(s[4].y2, -4001);
  // Each piece starts at the stored end of the one before it, so truncating the cut points can
  // shift a joint but not open a gap.
  for (size_t i = 1; i < s.size(); ++i) {
    EXPECT_EQ(s[i].x1, s[i - 1].x2);
    EXPECT_EQ(s[i].y1, s[i - 1].y2);
  }
}

TEST_F(KresliTest, PridejLineRozkladBoundsAbsurdLengths) {
  // The x difference is 4,000,000,000, more than a 32-bit int holds, and cutting every 1000 units
  // would need four million pieces. The piece count has to stay bounded while both outer ends are
  // kept exactly.
  k.PridejLineRozklad(-2000000000, 0, 2000000000, 5, nullptr, 1, 0, 0, 1);
  const auto l = Lines(k);
  EXPECT_LE(l.size(), 10000u);
  EXPECT_GT(l.size(), 1u);
  EXPECT_EQ(l.front().x1, -2000000000);
  EXPECT_EQ(l.back().x2, 2000000000);
  EXPECT_EQ(l.back().y2, 5);
}

TEST_F(KresliTest, AddersAndLastSetters) {
  // setters on empty lists do nothing
  k.LastLineNastavBarvu(5);
  k.LastTextNastavBarvu(5);
  k.LastEllipseNastavBarvu(5);
  k.LastLineNastavStyl(2);
  EXPECT_EQ(k.VratPrvniLine(), nullptr);
  EXPECT_EQ(k.VratPrvniText(), nullptr);

  S_Trasa r;
  // The setters that follow act on the element added last, so each must come after the adder it
  // belongs to and before the next one of the same sort.
  k.PridejLine(1, 2, 3, 4, &r, VKT_POTRUBI);
  k.LastLineNastavStyl(1);
  k.LastLineNastavTloustku(2);
  k.LastLineNastavBarvu(plt::Rgb(0, 0, 255));
  k.LastLineNastavTypVkt(VKT_SACHTA);
  // This refers into the list node, so it may be used only until UvolniVektory empties the lists.
  const C_Line& l = *k.VratPrvniLine()->line;
  EXPECT_EQ(l.style, 1);
  EXPECT_EQ(l.width, 2);
  // Blue sits in the high byte of the packed colour: Rgb(0, 0, 255) is 0xFF0000, not 0x0000FF.
  EXPECT_EQ(l.colour, 0xFF0000u);
  EXPECT_EQ(l.TypVkt, VKT_SACHTA);
  EXPECT_EQ(l.owner, &r);
  EXPECT_EQ(l.state, 0);

  // The angle is given in degrees and stored in tenths of a degree, so 90 becomes 900.
  k.PridejText(14, 10, 20, 30, 90, "0.1", &r, 1);
  // A null string still adds an entry, one without a text value, which is distinct from an entry
  // holding an empty string.
  k.PridejText(0, 0, 0, 30, 45, nullptr, nullptr, 1);
  const C_Text& t = *k.VratPrvniText()->text;
  EXPECT_EQ(t.escapement, 900);
  ASSERT_TRUE(t.text.has_value());
  EXPECT_EQ(*t.text, "0.1");
  EXPECT_FALSE(k.VratPrvniText()->next->text->text.has_value());

  // This overload takes a centre and a radius but stores the bounding box: 100 ± 5 gives x from 95
  // to 105, and 200 ± 5 gives y from 195 to 205.
  k.PridejElipsu(100, 200, 5, nullptr, 12);
  const C_Ellipse& e = *k.VratPrvniEllipse()->ellipse;
  EXPECT_EQ(e.x1, 95);
  EXPECT_EQ(e.y1, 195);
  EXPECT_EQ(e.x2, 105);
  EXPECT_EQ(e.y2, 205);

  C_Shape* s = k.PridejShape(4);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->PridejBod(1, 2));
  EXPECT_TRUE(s->PridejBod(3, 4));
  EXPECT_EQ(s->VratPocet(), 2);
  EXPECT_EQ(s->VratPoleBodu()[1], (plt::Point{3, 4}));

  // The three cursors point into the line list without owning the node. UvolniVektory has to null
  // them along with the list, or they would point at freed elements.
  k.l_curr = k.VratPrvniLine();
  k.l_dialog = k.VratPrvniLine();
  k.l_edit = k.VratPrvniLine();
  k.UvolniVektory();
  EXPECT_EQ(k.VratPrvniLine(), nullptr);
  EXPECT_EQ(k.l_curr, nullptr);
  EXPECT_EQ(k.l_dialog, nullptr);
  EXPECT_EQ(k.l_edit, nullptr);
  EXPECT_EQ(k.VratPrvniText(), nullptr);
  EXPECT_EQ(k.VratPrvniEllipse(), nullptr);
  EXPECT_EQ(k.VratPrvniShape(), nullptr);
  EXPECT_EQ(k.VratPocetLines(), 0u);
}

TEST_F(KresliTest, PrintWidthOverTheWholeKindTable) {
  CVykres& v = *k.VratVykres();
  // A different width in every slot means that a kind mapped to the wrong slot gives a wrong
  // number rather than a chance match.
  for (int i = 0; i < TL_POCET; ++i) v.tloustky[i] = 10 + i;
  // kind -> slot, kinds outside 1..19 take the default
  const int slot[21] = {TL_DEFAULT,  TL_DEFAULT,  TL_NATURE_TERRAIN, TL_NEW_TERRAIN, TL_PIPE,
                        TL_DEFAULT,  TL_SIDE_RUN, TL_MAINS,          TL_DEFAULT,     TL_INNPIECE,
                        TL_BASE,     TL_SIDE_RUN, TL_MANHOLE,        TL_LEVEL,       TL_SIDE_RUN,
                        TL_SIDE_RUN, TL_SIDE_RUN, TL_TAB,            TL_FRAME,       TL_MANHOLEMARKS,
                        TL_DEFAULT};
  // Running from 0 to 20 takes in the kinds just outside both ends of the table. The width is the
  // slot's value times the factor, truncated: slot value 13 at 2.5 gives 32. Lines and ellipses
  // must share the same mapping.
  for (int typ = 0; typ <= 20; ++typ) {
    C_Line l;
    l.TypVkt = typ;
    EXPECT_EQ(l.VratTloustkuTisku(2.5), static_cast<int>((10 + slot[typ]) * 2.5)) << typ;
    C_Ellipse e;
    e.TypVkt = typ;
    EXPECT_EQ(e.VratTloustkuTisku(0.5), static_cast<int>((10 + slot[typ]) * 0.5)) << typ;
  }
  C_Line l;
  l.TypVkt = -3;
  EXPECT_EQ(l.VratTloustkuTisku(1.0), 10 + TL_DEFAULT);
  // A slot width of zero is reported as -100 whatever the factor, so a caller can tell "no width
  // set" from a small width that scales down to nothing.
  v.tloustky[TL_PIPE] = 0;
  l.TypVkt = VKT_POTRUBI;
  EXPECT_EQ(l.VratTloustkuTisku(3.0), -100);
  v.tloustky[TL_PIPE] = 1;
  EXPECT_EQ(l.VratTloustkuTisku(0.3), 0);  // a real width that truncates to 0 is not -100

  // Layer names follow their own table, not the width slots. Kind 5 has the default width but a
  // layer of its own, while kind 14 has the side-run width and the default layer.
  EXPECT_STREQ(VratVrstvuTypVkt(2), "TEREN_ROSTLY");
  EXPECT_STREQ(VratVrstvuTypVkt(5), "PROVOZNI_OBJEKT");
  EXPECT_STREQ(VratVrstvuTypVkt(12), "SACHTY");
  EXPECT_STREQ(VratVrstvuTypVkt(14), "DEFAULT");
  EXPECT_STREQ(VratVrstvuTypVkt(20), "DEFAULT");
  EXPECT_STREQ(VratVrstvuTypVkt(0), "DEFAULT");
}

TEST_F(KresliTest, TextsSkipRulesAndFontByScale) {
  k.PridejText(24, 100, 200, 40, 0, "ctyri", nullptr, 1);
  k.PridejText(24, 100, 200, 40, 0, "", nullptr, 1);
  k.PridejText(24, 100, 200, 40, 0, nullptr, nullptr, 1);
  k.PridejText(10, 300, 200, 80, 90, "osm", nullptr, 1);
  // Heights of 40 and 80 units become 4 and 8 pixels here, the font width is half the height, and
  // the position (100, 200) becomes (10, 20).
  Meritko(10.0);
  RecordingTarget t;
  k.KresliList(t, false);
  const auto texty = t.Of(Kind::Text);
  ASSERT_EQ(texty.size(), 2u);  // null and empty texts are not drawn
  EXPECT_EQ(texty[0].text, "ctyri");
  EXPECT_EQ(texty[0].a, 10);
  EXPECT_EQ(texty[0].b, 20);
  EXPECT_EQ(texty[0].cur_font.height, 4);
  EXPECT_EQ(texty[0].cur_font.width, 2);
  EXPECT_EQ(texty[0].cur_font.weight, 400);
  EXPECT_EQ(texty[0].cur_font.face, k.VratVykres()->font);
  EXPECT_EQ(texty[0].cur_flags, 24u);
  EXPECT_EQ(texty[1].cur_font.height, 8);
  EXPECT_EQ(texty[1].cur_font.width, 4);
  EXPECT_EQ(texty[1].cur_font.escapement, 900);
  EXPECT_EQ(texty[1].cur_flags, 10u);

  // The text of 80 units is 4 pixels high at this scale and is still drawn.
  Meritko(20.0);  // 2 pixels: too small to read
  RecordingTarget t2;
  k.KresliList(t2, false);
  ASSERT_EQ(t2.Count(Kind::Text), 1);
  EXPECT_EQ(t2.Of(Kind::Text)[0].text, "osm");

  Meritko(0.12);  // 333 pixels are drawn, 666 skipped
  RecordingTarget t3;
  k.KresliList(t3, false);
  ASSERT_EQ(t3.Count(Kind::Text), 1);
  EXPECT_EQ(t3.Of(Kind::Text)[0].text, "ctyri");
}

TEST_F(KresliTest, FontAndColourAreSetOnlyWhenTheyChange) {
  // Five texts share font and colour, "b" changes only the colour and "c" only the height. That
  // makes two fonts and two colours for seven texts, so each attribute must be tracked separately
  // from the other.
  for (int i = 0; i < 5; ++i) k.PridejText(0, i * 10, 0, 20, 0, "a", nullptr, 1);
  k.PridejText(0, 0, 0, 20, 0, "b", nullptr, 1);
  k.LastTextNastavBarvu(plt::Rgb(0, 128, 0));
  k.PridejText(0, 0, 0, 30, 0, "c", nullptr, 1);
  k.LastTextNastavBarvu(plt::Rgb(0, 128, 0));
  RecordingTarget t;
  k.KresliList(t, false);
  EXPECT_EQ(t.Count(Kind::Text), 7);
  EXPECT_EQ(t.Count(Kind::Font), 2);
  EXPECT_EQ(t.Count(Kind::TextColour), 2);
  EXPECT_EQ(t.Of(Kind::Text)[5].cur_text_colour, plt::Rgb(0, 128, 0));
}

TEST_F(KresliTest, MarkedOwnerIsDottedRedAndTheOwnPenComesBack) {
  S_Trasa marked, plain;
  marked.oznacen = 1;
  plain.aktivni = 1;  // marked for deletion only: not the route table's mark
  k.PridejLine(0, 0, 10, 0, &plain, 1);
  k.LastLineNastavBarvu(plt::Rgb(0, 0, 255));
  k.PridejLine(0, 10, 10, 10, &plain, 1);
  k.LastLineNastavBarvu(plt::Rgb(0, 0, 255));
  k.PridejLine(0, 20, 10, 20, &marked, 1);
  // The mark overrides the line's own width: the expected pen for this line is 1 wide, not 3.
  k.LastLineNastavTloustku(3);
  k.PridejLine(0, 30, 10, 30, &marked, 1);
  k.PridejLine(0, 40, 10, 40, &plain, 1);
  k.LastLineNastavBarvu(plt::Rgb(0, 0, 255));
  k.PridejLine(0, 50, 10, 50, nullptr, 1);  // no owner: never marked
  RecordingTarget t;
  k.KresliList(t, false);
  const auto lines = t.Of(Kind::Line);
  ASSERT_EQ(lines.size(), 6u);
  const plt::PenSpec blue{0, 1, plt::Rgb(0, 0, 255)};
  // Marking swaps the whole pen, so style, width and colour must all return to the line's own
  // values at the next unmarked line.
  const plt::PenSpec red_dot{2, 1, plt::Rgb(255, 0, 0)};
  EXPECT_EQ(lines[0].cur_pen, blue);
  EXPECT_EQ(lines[1].cur_pen, blue);
  EXPECT_EQ(lines[2].cur_pen, red_dot);
  EXPECT_EQ(lines[3].cur_pen, red_dot);
  EXPECT_EQ(lines[4].cur_pen, blue);
  EXPECT_EQ(lines[5].cur_pen, (plt::PenSpec{0, 1, 0}));
  // one pen for the first run, one for each marked line, one back, one for the black line
  EXPECT_EQ(t.Count(Kind::Pen), 5);
}

TEST_F(KresliTest, LinesOutsideTheWindowAreCulledAndLongOnesClipped) {
  k.PridejLine(2000, 10, 3000, 10, nullptr, 1);    // right of the window
  k.PridejLine(-500, 300, 5000, 300, nullptr, 1);  // across it
  k.PridejLine(10, 10, 20, 20, nullptr, 1);        // inside
  RecordingTarget t(plt::Rect{0, 0, 800, 600});
  k.KresliList(t, true);
  const auto lines = t.Of(Kind::Line);
  ASSERT_EQ(lines.size(), 2u);
  // Clipping leaves 64 pixels beyond each side of the 800-pixel window, from -64 to 864, so the
  // cut ends stay out of sight. The inner line keeps its own start at 10.
  EXPECT_EQ(lines[0].a, -64);
  EXPECT_EQ(lines[0].c, 864);
  EXPECT_EQ(lines[0].b, 300);
  EXPECT_EQ(lines[1].a, 10);
  ASSERT_EQ(t.Count(Kind::Fill), 1);  // erase: the visible area in white
  EXPECT_EQ(t.Of(Kind::Fill)[0].colour, plt::Rgb(255, 255, 255));
}

TEST_F(KresliTest, EllipsesAndPolygons) {
  // This overload takes the corners of the box, unlike the one with a centre and a radius.
  k.PridejElipsu(0, 0, 10, 10, nullptr, 1);
  k.LastEllipseNastavBarvu(plt::Rgb(255, 0, 0));
  k.PridejElipsu(20, 0, 30, 10, nullptr, 1);
  k.LastEllipseNastavBarvu(plt::Rgb(255, 0, 0));
  C_Shape* s = k.PridejShape(1);
  s->PridejBod(0, 0);
  s->PridejBod(20, 0);
  s->PridejBod(10, 20);
  s->fill_colour = plt::Rgb(0, 255, 0);
  s->pen_colour = plt::Rgb(0, 0, 255);
  Meritko(2.0);
  RecordingTarget t;
  k.KresliList(t, false);
  const auto el = t.Of(Kind::Ellipse);
  ASSERT_EQ(el.size(), 2u);
  // Ellipses are outlines: the brush is hollow and only the pen has a colour. The polygon below
  // has a fill colour and a pen colour of its own.
  EXPECT_TRUE(el[0].cur_brush.hollow);
  EXPECT_EQ(el[0].cur_pen, (plt::PenSpec{0, 1, plt::Rgb(255, 0, 0)}));
  EXPECT_EQ(el[1].a, 10);
  EXPECT_EQ(el[1].c, 15);
  const auto poly = t.Of(Kind::Polygon);
  ASSERT_EQ(poly.size(), 1u);
  // At two units per pixel every coordinate is halved, so (10, 20) becomes (5, 10).
  EXPECT_EQ(poly[0].points, (std::vector<plt::Point>{{0, 0}, {10, 0}, {5, 10}}));
  EXPECT_EQ(poly[0].cur_brush, (plt::BrushSpec{false, plt::Rgb(0, 255, 0)}));
  EXPECT_EQ(poly[0].cur_pen, (plt::PenSpec{0, 1, plt::Rgb(0, 0, 255)}));
}

TEST_F(KresliTest, TransientStateIsDrawnOverTheSheet) {
  FakeView view;
  k.SetCWnd(&view);
  k.PridejLine(0, 0, 100, 0, nullptr, 1);
  k.LastLineNastavTloustku(2);
  k.PridejLine(0, 10, 100, 10, nullptr, 1);
  k.VratPrvniLine()->line->state = 2;  // under the pointer
  k.l_dialog = k.VratPrvniLine()->next;  // in its dialog
  RecordingTarget t;
  k.KresliPrechodne(t);
  const auto lines = t.Of(Kind::Line);
  ASSERT_EQ(lines.size(), 4u);  // each whitened, then styled
  // The white pass uses the line's own width of 2, so it covers the stroke already on the sheet.
  // Without it the solid stroke would show through the gaps of the broken one drawn next.
  EXPECT_EQ(lines[0].cur_pen, (plt::PenSpec{0, 2, plt::Rgb(255, 255, 255)}));
  EXPECT_EQ(lines[1].cur_pen, (plt::PenSpec{2, 2, 0}));
  // The line in its dialog gets a fixed red pen in place of its own colour.
  EXPECT_EQ(lines[3].cur_pen, (plt::PenSpec{3, 1, plt::Rgb(255, 0, 0)}));
  EXPECT_EQ(lines[3].b, 10);

  // the copy for the clipboard has the edited element too
  RecordingTarget c;
  k.kresli_na_DC(c, false);
  EXPECT_EQ(c.Of(Kind::Line).back().cur_pen, (plt::PenSpec{3, 1, plt::Rgb(255, 0, 0)}));

  // the rubber band of this view
  g_Ram.NastavVyrez(0, 0, 800, 600);
  // The rubber band lives in a global and is drawn while its drag is running. It adds four edge
  // lines to the four highlight lines, and one fill.
  g_ZoomObdelnik.Zacni(MK_LBUTTON, 10, 10);
  g_ZoomObdelnik.Tahni(MK_LBUTTON, 90, 70);
  RecordingTarget r;
  k.KresliPrechodne(r);
  EXPECT_EQ(r.Count(Kind::Line), 4 + 4);
  EXPECT_EQ(r.Count(Kind::Fill), 1);
  // The drag is ended here because its state is global and would otherwise outlast this test.
  g_ZoomObdelnik.Ukonci(MK_LBUTTON, 90, 70, nullptr);
  // The view is a local that dies before the fixture's engine does, so it is detached while the
  // pointer is still valid.
  k.SetCWnd(nullptr);
}

TEST_F(KresliTest, HighlightsAreClippedToTheWindowLikeTheSheet) {
  // Far-off ends would leave the range that the window's drawing can take.
  k.PridejLine(-500, 300, 5000, 300, nullptr, 1);        // across the window
  k.PridejLine(0, -2000000000, 0, 2000000000, nullptr, 1);  // a level far off the sheet
  k.PridejLine(2000, 10, 3000, 10, nullptr, 1);          // right of the window
  // All three lines are highlighted, but the one right of the window must add no record, neither
  // the white pass nor the styled one.
  for (SL_Line* u = k.VratPrvniLine(); u; u = u->next) u->line->state = 2;
  RecordingTarget t(plt::Rect{0, 0, 800, 600});
  k.KresliPrechodne(t);
  const auto lines = t.Of(Kind::Line);
  ASSERT_EQ(lines.size(), 4u);  // two lines, each whitened and then styled
  for (int i : {0, 1}) {
    EXPECT_EQ(lines[i].a, -64);
    EXPECT_EQ(lines[i].c, 864);
    EXPECT_EQ(lines[i].b, 300);
  }
  for (int i : {2, 3}) {
    EXPECT_EQ(lines[i].b, -64);
    // The far end is worked out over a span of 4,000,000,000 units, so one pixel of rounding is
    // allowed.
    EXPECT_NEAR(lines[i].d, 664, 1);
  }
  // the edited element in the copy for the clipboard
  for (SL_Line* u = k.VratPrvniLine(); u; u = u->next) u->line->state = 0;
  k.l_dialog = k.VratPrvniLine()->next;
  RecordingTarget c(plt::Rect{0, 0, 800, 600});
  k.kresli_na_DC(c, false);
  const auto copy = c.Of(Kind::Line);
  ASSERT_GE(copy.size(), 2u);
  EXPECT_EQ(copy.back().cur_pen, (plt::PenSpec{3, 1, plt::Rgb(255, 0, 0)}));
  EXPECT_EQ(copy.back().b, -64);
  EXPECT_NEAR(copy.back().d, 664, 1);
}

TEST_F(KresliTest, RepaintRequestsAndTheCacheKey) {
  k.Kresli(true);  // no view: nothing
  FakeView view;
  k.SetCWnd(&view);
  // The key stands for everything the cached picture depends on. A repaint request, a moved window
  // and an added line must each change it, or a stale picture would be reused.
  const auto key = k.VratKlicListu();
  k.Kresli(true);
  EXPECT_EQ(view.repaints, 1);
  EXPECT_TRUE(view.last_erase);
  EXPECT_NE(k.VratKlicListu(), key);
  const auto key2 = k.VratKlicListu();
  g_Ram.x0 += 5;
  EXPECT_NE(k.VratKlicListu(), key2);
  g_Ram.x0 -= 5;
  // With the window moved back, the earlier key returns, so merely asking for the key must not
  // alter it.
  EXPECT_EQ(k.VratKlicListu(), key2);
  k.PridejLine(0, 0, 1, 1, nullptr, 1);
  EXPECT_NE(k.VratKlicListu(), key2);
  k.SetCWnd(nullptr);
}

TEST_F(KresliTest, ExtentsAndZoomToTheDrawing) {
  FakeView view;
  k.SetCWnd(&view);
  // Four distinct values show whether a failed MaxMin writes to its outputs. On an empty list it
  // returns false and leaves them as they were.
  int a = 1, b = 2, c = 3, d = 4;
  EXPECT_FALSE(k.MaxMin(a, b, c, d));  // an empty list has no extents
  EXPECT_EQ(a, 1);
  // An odd origin makes any zoom visible. With nothing drawn, all three zooms must leave the
  // window alone and add no history record.
  g_Ram.x0 = 7;
  k.Zoom(view.client, 1);
  k.ZoomHome(view.client);
  k.ZoomEnd(view.client);
  int h = -1, w = -1;
  k.VratVyskuSirku(h, w);
  EXPECT_EQ(g_Ram.x0, 7);
  EXPECT_EQ(h, -1);
  EXPECT_FALSE(g_Ram.MaHistorii());

  k.PridejLine(0, 0, 1000, 0, nullptr, 1);
  k.PridejElipsu(500, 200, 50, nullptr, 1);  // the ellipse's box counts, texts do not
  k.PridejText(0, -5000, -5000, 30, 0, "x", nullptr, 1);
  // The line gives x from 0 to 1000 and y of 0, and the ellipse's box reaches y = 200 + 50 = 250.
  // The text at -5000 would pull the minimum far down if it counted.
  ASSERT_TRUE(k.MaxMin(a, b, c, d));
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 1000);
  EXPECT_EQ(d, 250);
  k.Zoom(view.client, 1);
  // margin of 10, widened to 800 x 600 about the centre
  EXPECT_LE(g_Ram.x0, -10);
  EXPECT_GE(g_Ram.x1, 1010);
  EXPECT_LE(g_Ram.y0, -10);
  EXPECT_GE(g_Ram.y1, 260);
  EXPECT_NEAR((g_Ram.x1 - g_Ram.x0) / double(g_Ram.y1 - g_Ram.y0), 800.0 / 600.0, 0.01);
  EXPECT_EQ(g_Ram.VratPocetZaznamu(), 1);
  k.VratVyskuSirku(h, w);
  // The size in pixels comes from the bare extents, 1000 units wide, without the margin that the
  // zoom adds.
  EXPECT_EQ(w, static_cast<int>(1000 / g_Ram.meritko));

  k.ZoomHome(plt::Rect{0, 0, 400, 100});  // aspect 4: x1' = 4 x 250 + 0, in double
  EXPECT_EQ(k.ext_xmax, 1000);
  EXPECT_EQ(g_Ram.x1, 1010);
  k.ZoomHome(plt::Rect{0, 0, 800, 600});
  // The part shown is as wide as the drawing's height times the client's aspect: 250 x 800 / 600 =
  // 333.3, truncated. An integer aspect of 1 would give 250.
  EXPECT_EQ(k.ext_xmax, 333);
  k.ZoomEnd(plt::Rect{0, 0, 800, 600});
  EXPECT_EQ(k.ext_xmin, 666);  // trunc(1000 - 333.3)
  k.SetCWnd(nullptr);
}

TEST_F(KresliTest, ResultsTableHoldsAThousandRows) {
  for (int i = 0; i < POCET_VYSLEDKU; ++i) ASSERT_TRUE(k.PridejVysledek(S_VYSLEDKY{double(i)}));
  // A full table refuses the row, and the count stays at its limit, so the last valid index is one
  // below the limit.
  EXPECT_FALSE(k.PridejVysledek(S_VYSLEDKY{5000.0}));
  EXPECT_EQ(k.pocet_vysledku, POCET_VYSLEDKU);
  EXPECT_DOUBLE_EQ(k.vysledky[999].staniceni, 999.0);
  k.SmazVysledky();
  EXPECT_EQ(k.pocet_vysledku, 0);
  // Clearing resets the rows as well as the count. Row 1 held 1.0 before, whereas row 0 was zero
  // from the start and would prove nothing.
  EXPECT_DOUBLE_EQ(k.vysledky[1].staniceni, 0.0);
}

TEST_F(KresliTest, StatusTextIsCutAt255BytesWithoutSplittingACharacter) {
  std::string s(254, 'a');
  // This character takes two bytes, the 255th and the 256th. Cutting at exactly 255 would keep
  // half of it, so the whole character is dropped and 254 bytes remain.
  s += "\xC5\xA1";  // š across the limit
  s += "tail";
  k.NastavStavovyText(s);
  EXPECT_EQ(k.VratStavovyText(), std::string(254, 'a'));
  k.NastavStavovyText("st = 1.00");
  EXPECT_EQ(k.VratStavovyText(), "st = 1.00");
}

namespace {
// Stands in for the host and keeps each message, so a test can check both how many were sent and
// what they held.
struct Sink : plt::HostEvents {
  struct Msg {
    plt::HostWindow w;
    unsigned m;
    std::uintptr_t wp;
    std::intptr_t lp;
  };
  std::vector<Msg> sent;
  void Send(plt::HostWindow w, unsigned m, std::uintptr_t wp, std::intptr_t lp) override {
    sent.push_back(Msg{w, m, wp, lp});
  }
};
}  // namespace

TEST_F(KresliTest, HostEventsGoOnlyToARegisteredHost) {
  Sink sink;
  k.NastavHostEvents(&sink);
  // Sending needs a message number, a host window and a user id together. They are set one at a
  // time, and each call before the last one is set must return false and send nothing.
  k.Set_event_msg_change_curr_manhole(0x401);
  EXPECT_FALSE(k.PosliHostEvent(k.event_msg_change_curr_manhole, 1, 2));
  k.Set_event_hwnd_change_curr_manhole(42);
  EXPECT_FALSE(k.PosliHostEvent(k.event_msg_change_curr_manhole, 1, 2));
  k.Set_prog_user_id(7);
  EXPECT_TRUE(k.PosliHostEvent(k.event_msg_change_curr_manhole, 1, 2));
  EXPECT_FALSE(k.PosliHostEvent(k.event_msg_lbup_move_nivel, 1, 2));  // message not set
  ASSERT_EQ(sink.sent.size(), 1u);
  EXPECT_EQ(sink.sent[0].w, 42u);
  EXPECT_EQ(sink.sent[0].m, 0x401u);
  // Different values show that each setter writes its own field and not a neighbour's.
  k.Set_event_msg_change_curr_pipe(1);
  k.Set_event_msg_lbdown_ed_manh(2);
  k.Set_event_msg_lbdown_ed_pipe(3);
  k.Set_event_msg_lbdown_move_nivel(4);
  k.Set_event_msg_lbmove_move_nivel(5);
  k.Set_event_msg_lbup_move_nivel(6);
  EXPECT_EQ(k.event_msg_change_curr_pipe, 1u);
  EXPECT_EQ(k.event_msg_lbup_move_nivel, 6u);
}

namespace {
// Reads in binary mode so that byte offsets stay exact. A file that cannot be opened gives an
// empty string, which the metafile test relies on.
std::string Precti(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}
// Joins four bytes, lowest first, so the bytes 20 45 4D 46 give 0x464D4520. The cast to unsigned
// char stops a byte above 0x7F from being sign-extended over the higher ones. The caller must make
// sure that four bytes are there.
uint32_t Dword(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
int32_t Long(const std::string& b, size_t at) { return static_cast<int32_t>(Dword(b, at)); }
}  // namespace

TEST_F(KresliTest, MetafileToAFileLeavesTheZoomAlone) {
  FakeView view;
  k.SetCWnd(&view);
  const std::string out = std::string(std::getenv("PELTO_TEST_OUT")) + "kresli_metafile.emf";
  // A file left by an earlier run would make the check for no output fail.
  std::remove(out.c_str());
  // empty sheet: no file
  k.NastavMetafile(out);
  k.Kresli(false);
  EXPECT_FALSE(k.metafile);
  EXPECT_TRUE(Precti(out).empty());

  k.PridejLine(100, 50, 1100, 50, nullptr, 1);
  k.PridejLine(100, 250, 1100, 250, nullptr, 1);
  k.PridejText(24, 200, 200, 40, 0, "Žluť", nullptr, 1);
  // An unusual scale and origin make it plain if the export forgets to restore the view after
  // using its own transform.
  Meritko(3.0);
  g_Ram.x0 = 17;
  k.NastavMetafile(out);
  k.Kresli(false);
  EXPECT_EQ(k.metafile_vysledek, 0);
  EXPECT_DOUBLE_EQ(g_Ram.meritko, 3.0);
  EXPECT_EQ(g_Ram.x0, 17);
  const std::string b = Precti(out);
  // The header fields are read at fixed offsets below, so the file must be longer than the 88-byte
  // header first.
  ASSERT_GT(b.size(), 88u);
  EXPECT_EQ(Dword(b, 0), 1u);            // EMR_HEADER
  EXPECT_EQ(Dword(b, 40), 0x464D4520u);  // " EMF"
  EXPECT_EQ(Long(b, 24), 0);             // frame left, top
  EXPECT_EQ(Long(b, 28), 0);
  // (HORZSIZE x 100 / HORZRES + 1) x width in 0.01 mm, integer arithmetic
  EXPECT_EQ(Long(b, 32), (508 * 100 / 1920 + 1) * 1000);
  EXPECT_EQ(Long(b, 36), (286 * 100 / 1080 + 1) * 200);
  EXPECT_EQ(Dword(b, 48), b.size());     // the file's length
  // the description holds the application's name in UTF-16
  const std::string pelto16("P\0e\0l\0t\0o\0", 10);
  EXPECT_NE(b.find(pelto16), std::string::npos);
  EXPECT_NE(b.find("Pelto", 88), std::string::npos);  // the comment record
  // the records chain from the header to the end-of-file record, as many as the header says
  size_t at = 0;
  uint32_t records = 0, last = 0, comments = 0;
  while (at + 8 <= b.size()) {
    last = Dword(b, at);
    comments += last == 70;  // EMR_GDICOMMENT
    const uint32_t size = Dword(b, at + 4);
    // Every record holds at least its type and its size, 8 bytes. A smaller size would break the
    // walk, and a size of zero would keep it in place forever.
    ASSERT_GE(size, 8u);
    at += size;
    ++records;
  }
  // The last record must end exactly at the end of the file, with no stray bytes and no record
  // reaching past it.
  EXPECT_EQ(at, b.size());
  EXPECT_EQ(records, Dword(b, 52));
  EXPECT_EQ(last, 14u);  // EMR_EOF
  EXPECT_EQ(comments, 1u);
  EXPECT_TRUE(view.clipboard_w == 0);  // the clipboard is left alone

  // a metafile that cannot be written leaves no half file and reports it
  k.NastavMetafile("/nonexistent-folder/x.emf");
  k.Kresli(false);
  EXPECT_EQ(k.metafile_vysledek, -1);
  k.SetCWnd(nullptr);
}

TEST_F(KresliTest, MetafileWithoutANameGoesToTheClipboardAsAPicture) {
  FakeView view;
  k.SetCWnd(&view);
  // The longer side sets the scale: 10000 / 4096 is about 2.44 units per pixel, and 2000 units
  // then take 819 pixels.
  k.PridejLine(0, 0, 10000, 2000, nullptr, 1);
  Meritko(3.0);
  k.NastavMetafile("");
  k.Kresli(false);
  EXPECT_EQ(k.metafile_vysledek, 0);
  // The line's far end falls on pixel 4096, and counting from 0 that takes 4097 columns. The
  // height is 819 + 1 = 820 for the same reason.
  EXPECT_EQ(view.clipboard_w, 4097);  // at most 4096 a side
  EXPECT_EQ(view.clipboard_h, 820);
  ASSERT_TRUE(view.clipboard_picture);
  const auto lines = view.clipboard_picture->Of(Kind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].c, static_cast<int>(10000 / (10000 / 4096.0)));
  EXPECT_DOUBLE_EQ(g_Ram.meritko, 3.0);
  // The fake view now refuses the clipboard, and this failure is reported by the same -1 as a file
  // that cannot be written.
  view.clipboard_ok = false;
  k.NastavMetafile("");
  k.Kresli(false);
  EXPECT_EQ(k.metafile_vysledek, -1);
  k.SetCWnd(nullptr);
}
