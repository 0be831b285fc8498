#pragma once
// The builder tests that paint their sheet through the wx drawing target: every element of the
// display list that the window shows must be inked where the transform puts it (the frame, the
// profile, the rows and their texts), and the pictures go to PNGs of the test output folder for
// people to look at. wx is started around every test.

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <algorithm>
#include <string>
#include <vector>

#include "builder_prostredi.h"
#include "drawing/ram.h"
#include "model/profily.h"
#include "platform/numbers.h"
#include "platform/wx_target.h"
#include "wx_aplikace.h"

namespace builder_png {

inline bool Papir(std::uint32_t barva) {
  return (barva & 0xFF) > 200 && ((barva >> 8) & 0xFF) > 200 && ((barva >> 16) & 0xFF) > 200;
}

// Inked pixels in the square of +-r about (x, y).
inline int Inkoust(const wxImage& o, int x, int y, int r) {
  int n = 0;
  for (int j = std::max(0, y - r); j <= std::min(o.GetHeight() - 1, y + r); ++j)
    for (int i = std::max(0, x - r); i <= std::min(o.GetWidth() - 1, x + r); ++i)
      n += o.GetRed(i, j) <= 200 || o.GetGreen(i, j) <= 200 || o.GetBlue(i, j) <= 200;
  return n;
}

// What the check of one picture found.
struct S_Kontrola {
  int zkontrolovano = 0;            // elements the window shows, each looked for
  std::vector<std::string> chybi;   // those not found where they should be
};

// Looks for every line, text, ellipse and polygon outline of the display list that lies wholly
// in the picture (kept off its edges) at the pixels the view transform gives it.
inline S_Kontrola ZkontrolujInkoust(const CKresli& k, const wxImage& o) {
  S_Kontrola v;
  const int okraj = 3;
  auto uvnitr = [&](double x, double y) {
    return x >= okraj && y >= okraj && x < o.GetWidth() - okraj && y < o.GetHeight() - okraj;
  };
  auto chybi = [&](const std::string& co) {
    if (v.chybi.size() < 20) v.chybi.push_back(co);
  };
  for (SL_Line* u = k.VratPrvniLine(); u; u = u->next) {
    const C_Line& c = *u->line;
    if (c.style == plt::PEN_NULL || Papir(c.colour)) continue;
    const double ax = g_Ram.PrevedXNaOknoD(c.x1), ay = g_Ram.PrevedYNaOknoD(c.y1);
    const double bx = g_Ram.PrevedXNaOknoD(c.x2), by = g_Ram.PrevedYNaOknoD(c.y2);
    if (!uvnitr(ax, ay) || !uvnitr(bx, by) || std::max(std::abs(ax - bx), std::abs(ay - by)) < 2) continue;
    ++v.zkontrolovano;
    // a solid line is inked all along; a dashed or dotted one somewhere along
    const int vzorku = c.style == plt::PEN_SOLID ? 3 : 9;
    int nalezeno = 0;
    for (int i = 1; i <= vzorku; ++i) {
      const double t = static_cast<double>(i) / (vzorku + 1);
      nalezeno += Inkoust(o, static_cast<int>(ax + t * (bx - ax)), static_cast<int>(ay + t * (by - ay)), 1) > 0;
    }
    if (c.style == plt::PEN_SOLID ? nalezeno < vzorku : nalezeno == 0)
      chybi(plt::Format("line %d %d %d %d %d", c.TypVkt, c.x1, c.y1, c.x2, c.y2));
  }
  const double m = g_Ram.meritko;
  for (SL_Text* u = k.VratPrvniText(); u; u = u->next) {
    const C_Text& c = *u->text;
    if (!c.text || c.text->empty() || Papir(c.colour)) continue;
    const int h = static_cast<int>(c.height / m);
    if (h <= 3 || h >= 600) continue;  // not painted: too small to read
    const double px = g_Ram.PrevedXNaOknoD(c.x), py = g_Ram.PrevedYNaOknoD(c.y);
    // whatever its alignment and angle, the text begins, ends or runs through its point
    if (!uvnitr(px - h, py - h) || !uvnitr(px + h, py + h)) continue;
    ++v.zkontrolovano;
    if (Inkoust(o, static_cast<int>(px), static_cast<int>(py), h) == 0)
      chybi(plt::Format("text %d %d %d \"%s\"", c.TypVkt, c.x, c.y, c.text->c_str()));
  }
  for (SL_Ellipse* u = k.VratPrvniEllipse(); u; u = u->next) {
    const C_Ellipse& c = *u->ellipse;
    if (Papir(c.colour)) continue;
    const double l = g_Ram.PrevedXNaOknoD(c.x1), t = g_Ram.PrevedYNaOknoD(c.y1);
    const double r = g_Ram.PrevedXNaOknoD(c.x2), b = g_Ram.PrevedYNaOknoD(c.y2);
    if (!uvnitr(l, t) || !uvnitr(r, b)) continue;
    ++v.zkontrolovano;
    const int sx = static_cast<int>((l + r) / 2), sy = static_cast<int>((t + b) / 2);
    const int body = (Inkoust(o, static_cast<int>(l), sy, 1) > 0) + (Inkoust(o, static_cast<int>(r), sy, 1) > 0) +
                     (Inkoust(o, sx, static_cast<int>(t), 1) > 0) + (Inkoust(o, sx, static_cast<int>(b), 1) > 0);
    if (body < 2) chybi(plt::Format("ellipse %d %d %d %d %d", c.TypVkt, c.x1, c.y1, c.x2, c.y2));
  }
  for (SL_Shape* u = k.VratPrvniShape(); u; u = u->next) {
    const C_Shape& c = *u->shape;
    if (c.vertices.empty() || (Papir(c.pen_colour) && Papir(c.fill_colour))) continue;
    const double x = g_Ram.PrevedXNaOknoD(c.vertices[0].x), y = g_Ram.PrevedYNaOknoD(c.vertices[0].y);
    if (!uvnitr(x, y)) continue;
    ++v.zkontrolovano;
    if (Inkoust(o, static_cast<int>(x), static_cast<int>(y), 1) == 0)
      chybi(plt::Format("polygon %d %d %d", c.TypVkt, c.vertices[0].x, c.vertices[0].y));
  }
  return v;
}

}  // namespace builder_png

class BuilderPngTest : public BuilderTest {
 protected:
  // `predpona` starts the name of every PNG the test writes
  explicit BuilderPngTest(const char* predpona) : predpona(predpona) {}
  void SetUp() override {
    ASSERT_TRUE(SpustWx());
    BuilderTest::SetUp();
  }
  void TearDown() override {
    BuilderTest::TearDown();
    g_ProfilyPotrubi.SmazVse();
    g_Ram.SmazHistorii();
    UkonciWx();
  }
  // Paints the sheet as `okno` shows it (the whole sheet without one), checks that what the
  // window shows is inked where it belongs, and saves the picture as <predpona><jmeno>.png.
  // `nejmene` is how many elements the window must show at least.
  void Uloz(const std::string& jmeno, const plt::Rect* okno, int nejmene) {
    const int W = 2000, H = 1200;
    kresli->Zoom(plt::Rect{0, 0, W, H}, 1);
    if (okno) {
      g_Ram.NastavVyrez(okno->left, okno->top, okno->right, okno->bottom);
      g_Ram.NastavKlientskouOblast(plt::Rect{0, 0, W, H}, true);
    }
    wxBitmap bmp(W, H, 24);
    {
      wxMemoryDC dc(bmp);
      plt::WxTarget cil(dc);
      kresli->kresli_na_DC(cil, true);
    }
    const wxImage obr = bmp.ConvertToImage();
    const std::string cesta = VystupniSlozka() + predpona + jmeno + ".png";
    EXPECT_TRUE(obr.SaveFile(wxString::FromUTF8(cesta), wxBITMAP_TYPE_PNG)) << cesta;
    const builder_png::S_Kontrola v = builder_png::ZkontrolujInkoust(*kresli, obr);
    EXPECT_GE(v.zkontrolovano, nejmene) << jmeno << ": the window shows too little of the sheet";
    std::string seznam;
    for (const std::string& c : v.chybi) seznam += "\n  " + c;
    EXPECT_TRUE(v.chybi.empty()) << jmeno << ": not inked where the display list puts it (" << cesta << "):" << seznam;
  }

  const char* predpona;
};
