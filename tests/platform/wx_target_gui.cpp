// The wx drawing target painting into a bitmap: colours, fills and rotated texts land where the
// old device context put them.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/init.h>

#include "platform/view_services_wx.h"
#include "platform/wx_target.h"
#include "wx_aplikace.h"

namespace {

class WxTargetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SpustWx());
  }
  void TearDown() override { UkonciWx(); }
};

struct Px {
  int r, g, b;
};
Px At(const wxImage& im, int x, int y) { return Px{im.GetRed(x, y), im.GetGreen(x, y), im.GetBlue(x, y)}; }
bool White(const Px& p) { return p.r > 240 && p.g > 240 && p.b > 240; }
bool Reddish(const Px& p) { return p.r > 200 && p.g < 80 && p.b < 80; }
bool Greenish(const Px& p) { return p.g > 200 && p.r < 80 && p.b < 80; }
bool Inked(const Px& p) { return !White(p); }

// Any non-white pixel in the box [x0, x1) x [y0, y1).
bool AnyInk(const wxImage& im, int x0, int y0, int x1, int y1) {
  for (int y = std::max(y0, 0); y < std::min(y1, im.GetHeight()); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, im.GetWidth()); ++x)
      if (Inked(At(im, x, y))) return true;
  return false;
}

}  // namespace

TEST_F(WxTargetTest, LinePolygonAndRotatedTextLandWhereTheyShould) {
  int text_w = 0;
  wxBitmap bmp = plt::PaintToBitmap(300, 300, [&](plt::RenderTarget& t) {
    t.SetPen(plt::PenSpec{plt::PEN_SOLID, 3, plt::Rgb(255, 0, 0)});
    t.Line(10, 20, 110, 20);
    t.SetPen(plt::PenSpec{plt::PEN_SOLID, 1, plt::Rgb(0, 255, 0)});
    t.SetBrush(plt::BrushSpec{false, plt::Rgb(0, 255, 0)});
    const plt::Point sq[] = {{20, 60}, {80, 60}, {80, 120}, {20, 120}};
    t.Polygon(sq, 4);
    t.SetBrush(plt::BrushSpec{true, 0});
    plt::FontSpec f;
    f.face = "Arial CE";
    f.height = 20;
    f.width = 12;
    f.escapement = 900;
    t.SetFont(f);
    t.SetTextColour(plt::Rgb(0, 0, 0));
    t.SetTextAlign(plt::TA_RIGHT | plt::TA_BOTTOM);
    t.Text(200, 50, "0.1000");
    text_w = 6 * 10;  // at least this long
  });
  const wxImage im = bmp.ConvertToImage();
  EXPECT_TRUE(Reddish(At(im, 60, 20)));
  EXPECT_TRUE(Reddish(At(im, 60, 21)));
  EXPECT_TRUE(White(At(im, 60, 30)));
  EXPECT_TRUE(White(At(im, 115, 20)));  // the line stops at its end
  EXPECT_TRUE(Greenish(At(im, 50, 90)));
  EXPECT_TRUE(White(At(im, 90, 90)));
  EXPECT_TRUE(White(At(im, 50, 130)));
  // a vertical text anchored right-bottom at (200, 50): it reads upward from y = 50 + width
  // and lies left of x = 200, below y = 50
  EXPECT_TRUE(AnyInk(im, 178, 52, 201, 50 + text_w));
  EXPECT_FALSE(AnyInk(im, 203, 0, 300, 300));
  EXPECT_FALSE(AnyInk(im, 150, 0, 300, 47));
  EXPECT_FALSE(AnyInk(im, 130, 0, 176, 300));
}

TEST_F(WxTargetTest, DottedPenHasGapsAndWideStyledPensDrawSolid) {
  wxBitmap bmp = plt::PaintToBitmap(200, 60, [&](plt::RenderTarget& t) {
    t.SetPen(plt::PenSpec{plt::PEN_DOT, 1, 0});
    t.Line(10, 10, 190, 10);
    t.SetPen(plt::PenSpec{plt::PEN_DASH, 3, 0});
    t.Line(10, 40, 190, 40);
    t.SetPen(plt::PenSpec{plt::PEN_NULL, 1, 0});
    t.Line(10, 50, 190, 50);
  });
  const wxImage im = bmp.ConvertToImage();
  int ink = 0, gaps = 0;
  for (int x = 20; x < 180; ++x) (Inked(At(im, x, 10)) ? ink : gaps)++;
  EXPECT_GT(ink, 40);
  EXPECT_GT(gaps, 40);
  for (int x = 20; x < 180; ++x) ASSERT_TRUE(Inked(At(im, x, 40))) << x;
  EXPECT_FALSE(AnyInk(im, 0, 48, 200, 53));
  EXPECT_EQ(plt::EffectivePenStyle(plt::PEN_DOT, 1), plt::PEN_DOT);
  EXPECT_EQ(plt::EffectivePenStyle(plt::PEN_DOT, 2), plt::PEN_SOLID);
  EXPECT_EQ(plt::EffectivePenStyle(plt::PEN_NULL, 3), plt::PEN_NULL);
}

// The printer's target keeps the dashes of wide pens: a printed pen is many pixels wide.
TEST_F(WxTargetTest, APrintersTargetKeepsTheDashesOfWidePens) {
  wxBitmap bmp(400, 40, 24);
  {
    wxMemoryDC dc(bmp);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    plt::WxTarget t(dc);
    t.SetStyledWidePens(true);
    t.SetPen(plt::PenSpec{plt::PEN_DASH, 4, 0});
    t.Line(10, 20, 390, 20);
  }
  const wxImage im = bmp.ConvertToImage();
  int ink = 0, gaps = 0;
  for (int x = 20; x < 380; ++x) (Inked(At(im, x, 20)) ? ink : gaps)++;
  EXPECT_GT(ink, 100);
  EXPECT_GT(gaps, 40);
}

TEST_F(WxTargetTest, TheDrawingFontIsARealMetricTwin) {
  // Arial's stand-in must be installed, or every sheet's texts change their length
  wxFont f(wxFontInfo().FaceName(wxString::FromUTF8(plt::MapFaceName("Arial CE"))));
  EXPECT_TRUE(f.IsOk());
  EXPECT_EQ(f.GetFaceName(), "Liberation Sans");
}

namespace {

// A sheet in small: many records a pixel apart, each with its vertical, band lines, a short
// coloured mark and a dotted one; a wide sloped pipe over them, hollow circles of two colours, a
// filled one, a polygon and a text over it all. Below, strokes that overlap in part: a row of
// circles, and wide sloped lines with lines between them that later ones hide.
void PaintCrowdedSheet(plt::RenderTarget& t) {
  t.FillRect(plt::Rect{0, 0, 240, 200}, plt::Rgb(255, 255, 255));
  for (int i = 0; i < 600; ++i) {
    const int x = 10 + i / 3;
    t.SetPen(plt::PenSpec{plt::PEN_SOLID, 1, 0});
    t.Line(x, 20, x, 40 + i % 7);
    for (int row = 0; row < 3; ++row) t.Line(x - 2, 60 + 4 * row, x + 1, 60 + 4 * row);
    t.SetPen(plt::PenSpec{plt::PEN_SOLID, 1, plt::Rgb(128, 0, 0)});
    t.Line(x, 30 + i % 5, x + 1, 30 + i % 5);
    t.SetPen(plt::PenSpec{plt::PEN_DOT, 1, plt::Rgb(255, 0, 255)});
    t.Line(x, 50, x + 2, 50);
    t.SetPen(plt::PenSpec{plt::PEN_SOLID, 0, 0});
    t.Line(x, 90, x + 1 + i % 3, 95);
  }
  t.SetPen(plt::PenSpec{plt::PEN_SOLID, 3, plt::Rgb(255, 0, 0)});
  t.Line(5, 45, 215, 25);
  t.SetPen(plt::PenSpec{plt::PEN_SOLID, 2, plt::Rgb(0, 0, 255)});
  t.Line(5, 100, 215, 100);
  t.SetBrush(plt::BrushSpec{true, 0});
  for (int i = 0; i < 40; ++i) {
    t.SetPen(plt::PenSpec{plt::PEN_SOLID, 1, i % 8 < 4 ? 0 : plt::Rgb(0, 128, 0)});
    t.Ellipse(20 + 5 * i, 8, 26 + 5 * i, 14);
  }
  t.SetBrush(plt::BrushSpec{false, plt::Rgb(0, 255, 0)});
  t.Ellipse(100, 70, 120, 90);
  const plt::Point tri[] = {{150, 70}, {190, 70}, {170, 90}};
  t.Polygon(tri, 3);
  plt::FontSpec f;
  f.face = "Arial CE";
  f.height = 14;
  t.SetFont(f);
  t.SetTextColour(0);
  t.SetTextAlign(plt::TA_BASELINE);
  t.Text(30, 115, "5.000");
  t.SetPen(plt::PenSpec{plt::PEN_SOLID, 1, plt::Rgb(0, 0, 255)});
  t.Line(30, 105, 200, 105);
  t.SetBrush(plt::BrushSpec{true, 0});
  t.SetPen(plt::PenSpec{plt::PEN_SOLID, 1, 0});
  for (int i = 0; i < 20; ++i) t.Ellipse(10 + i, 125, 17 + i, 132);
  for (int i = 0; i < 20; ++i) {
    t.SetPen(plt::PenSpec{plt::PEN_SOLID, 3, plt::Rgb(255, 0, 0)});
    t.Line(60, 122 + 3 * i, 120, 132 + 3 * i);
    t.SetPen(plt::PenSpec{plt::PEN_SOLID, 1, 0});
    t.Line(200, 150, 205 + i % 2, 150);
  }
  t.Line(199, 150, 207, 150);
}

wxImage PaintCrowded(bool leave_out_hidden) {
  wxBitmap bmp(240, 200, 24);
  {
    wxMemoryDC dc(bmp);
    plt::WxTarget t(dc);
    t.SetLeaveOutHidden(leave_out_hidden);
    PaintCrowdedSheet(t);
  }
  return bmp.ConvertToImage();
}

}  // namespace

// The sheet on the screen leaves out the lines that later ones paint over, strokes runs of lines
// and circles at once and squares the ends of one-pixel straight runs: it must look the same,
// pixel for pixel within a trace of ink (a tenth of an end pixel).
TEST_F(WxTargetTest, LeavingOutHiddenLinesKeepsThePicture) {
  const wxImage all = PaintCrowded(false), shown = PaintCrowded(true);
  int inked = 0;
  for (int y = 0; y < all.GetHeight(); ++y)
    for (int x = 0; x < all.GetWidth(); ++x) {
      const Px a = At(all, x, y), b = At(shown, x, y);
      inked += Inked(a);
      ASSERT_EQ(Inked(a), Inked(b)) << x << "," << y;
      ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 36)
          << x << "," << y;
    }
  EXPECT_GT(inked, 4000);
}
