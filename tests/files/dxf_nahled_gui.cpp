// A DXF drawing painted the way the import preview paints it, through the wx target into a
// bitmap: the model in the preview's pen, the picked polyline over it in red.

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "drawing/ram.h"
#include "files/dxf_vstup.h"
#include "platform/view_services_wx.h"
#include "platform/wx_target.h"
#include "wx_aplikace.h"

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

class DXFNahledTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SpustWx()); }
  void TearDown() override { UkonciWx(); }
};

bool Cervena(const wxImage& im, int x, int y) {
  return im.GetRed(x, y) > 200 && im.GetGreen(x, y) < 80 && im.GetBlue(x, y) < 80;
}
bool Cerna(const wxImage& im, int x, int y) {
  return im.GetRed(x, y) < 80 && im.GetGreen(x, y) < 80 && im.GetBlue(x, y) < 80;
}

// Whether the pixel at (x, y) or one beside it passes `test`.
template <class F>
bool Okolo(const wxImage& im, int x, int y, F test) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (x + dx >= 0 && y + dy >= 0 && x + dx < im.GetWidth() && y + dy < im.GetHeight() && test(im, x + dx, y + dy))
        return true;
  return false;
}

}  // namespace

TEST_F(DXFNahledTest, PaintsTheDrawingAndThePickedRouteInRed) {
  C_DXFVstup m(Env("PELTO_FIXTURES") + "dxf/objekty.dxf", "objekty.dxf");
  ASSERT_EQ(m.Precti(), 0);
  const int w = 400, h = 400;
  CRam ram;
  const plt::Rect client{0, 0, w, h};
  // the whole drawing in the window, as the preview shows a file it has read
  ram.NastavKlientskouOblast(client, true);
  ram.NastavVyrez(static_cast<int>(m.VratMinX()) - 1000, static_cast<int>(m.VratMinY()) - 1000,
                  static_cast<int>(m.VratMaxX()) + 1000, static_cast<int>(m.VratMaxY()) + 1000);
  ram.NastavKlientskouOblast(client, true);

  // the pointer over the route's first leg, halfway
  const int px = ram.PrevedXNaOkno(5000), py = ram.PrevedYNaOkno(0);
  m.NajdiNejblizsiPolyline(ram.PrevedXNaSkut(px), ram.PrevedYNaSkut(py));
  ASSERT_EQ(g_VybranaPolyline, m.VratPolyline());

  const wxBitmap bmp = plt::PaintToBitmap(w, h, [&](plt::RenderTarget& t) {
    t.FillRect(client, plt::Rgb(245, 245, 220));
    t.SetPen(plt::PenSpec{});
    m.Kresli(t, ram);
    m.KresliVyber(t, ram);
  });
  const wxImage im = bmp.ConvertToImage();
  const std::string slozka = Env("PELTO_TEST_OUT") + "files/";
  std::filesystem::create_directories(slozka);
  im.SaveFile(slozka + "dxf_nahled.png", wxBITMAP_TYPE_PNG);

  // the route (both legs) in red; the crossing lines on it in black
  EXPECT_TRUE(Okolo(im, px, py, Cervena));
  EXPECT_TRUE(Okolo(im, ram.PrevedXNaOkno(10000), ram.PrevedYNaOkno(-5000), Cervena));
  EXPECT_TRUE(Okolo(im, ram.PrevedXNaOkno(3000), ram.PrevedYNaOkno(-800), Cerna));
  EXPECT_TRUE(Okolo(im, ram.PrevedXNaOkno(9200), ram.PrevedYNaOkno(-5000), Cerna));
  // y mirrored: the route's second leg runs up the window
  EXPECT_LT(ram.PrevedYNaOkno(-10000), ram.PrevedYNaOkno(0));
}
