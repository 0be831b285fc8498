// The fixture sheets painted through the engine into bitmaps, one PNG per fixture in the test
// output folder, for people to look at (a sheet nobody would accept is a failure even when its
// dump matches).

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <cmath>

#include "builder_prostredi.h"
#include "builder_trasy.h"
#include "platform/render_target.h"

namespace {

// A drawing target over a wx memory device context, enough for looking at a sheet.
class C_CilBitmapy : public plt::RenderTarget {
 public:
  explicit C_CilBitmapy(wxDC& dc) : dc(dc) {}
  void SetPen(const plt::PenSpec& p) override {
    wxPen pen(Barva(p.colour), std::max(1, p.width));
    if (p.style == plt::PEN_NULL) pen = *wxTRANSPARENT_PEN;
    else if (p.style == plt::PEN_DOT) pen.SetStyle(wxPENSTYLE_DOT);
    else if (p.style != plt::PEN_SOLID) pen.SetStyle(wxPENSTYLE_SHORT_DASH);
    dc.SetPen(pen);
  }
  void SetBrush(const plt::BrushSpec& b) override {
    dc.SetBrush(b.hollow ? *wxTRANSPARENT_BRUSH : wxBrush(Barva(b.colour)));
  }
  void SetFont(const plt::FontSpec& f) override {
    font = f;
    wxFont w(wxFontInfo().FaceName(plt::MapFaceName(f.face)).Family(wxFONTFAMILY_SWISS));
    w.SetPixelSize(wxSize(0, std::max(1, f.height)));
    dc.SetFont(w);
  }
  void SetTextAlign(unsigned f) override { zarovnani = f; }
  void SetTextColour(plt::Colour c) override { dc.SetTextForeground(Barva(c)); }
  void Line(int x1, int y1, int x2, int y2) override { dc.DrawLine(x1, y1, x2, y2); }
  void Ellipse(int l, int t, int r, int b) override {
    dc.DrawEllipse(std::min(l, r), std::min(t, b), std::abs(r - l), std::abs(b - t));
  }
  void Polygon(const plt::Point* p, std::size_t n) override {
    std::vector<wxPoint> w;
    for (std::size_t i = 0; i < n; ++i) w.emplace_back(p[i].x, p[i].y);
    dc.DrawPolygon(static_cast<int>(w.size()), w.data(), 0, 0, wxODDEVEN_RULE);
  }
  void Text(int x, int y, std::string_view utf8) override {
    wxString s = wxString::FromUTF8(utf8.data(), utf8.size());
    wxCoord w = 0, h = 0, d = 0;
    dc.GetTextExtent(s, &w, &h, &d);
    plt::TextAnchorInput in{x, y, zarovnani, font.escapement, double(w), double(h), double(d)};
    plt::Point tl = plt::TextTopLeft(in);
    if (font.escapement == 0) dc.DrawText(s, tl.x, tl.y);
    else dc.DrawRotatedText(s, tl.x, tl.y, font.escapement / 10.0);
  }
  void FillRect(const plt::Rect& r, plt::Colour c) override {
    dc.SetBrush(wxBrush(Barva(c)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(r.left, r.top, r.Width(), r.Height());
  }
  bool VisibleArea(plt::Rect& a) const override {
    wxSize s = dc.GetSize();
    a = plt::Rect{0, 0, s.x, s.y};
    return true;
  }

 private:
  static wxColour Barva(plt::Colour c) { return wxColour(plt::RedOf(c), plt::GreenOf(c), plt::BlueOf(c)); }
  wxDC& dc;
  plt::FontSpec font;
  unsigned zarovnani = 0;
};

class BuilderPng : public BuilderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BuilderPng, SheetToPng) {
  ASSERT_EQ(NactiTrasu(CestaFixture(std::string(GetParam()) + ".trasa")), "");
  kresli->UpdatePP(false);
  const int W = 2000, H = 1200;
  kresli->Zoom(plt::Rect{0, 0, W, H}, 1);
  wxBitmap bmp(W, H, 24);
  {
    wxMemoryDC dc(bmp);
    C_CilBitmapy cil(dc);
    kresli->kresli_na_DC(cil, true);
  }
  const char* out = std::getenv("PELTO_TEST_OUT");
  const std::string cesta = std::string(out ? out : "/tmp/") + "builder_" + GetParam() + ".png";
  ASSERT_TRUE(bmp.ConvertToImage().SaveFile(wxString::FromUTF8(cesta), wxBITMAP_TYPE_PNG)) << cesta;
}

INSTANTIATE_TEST_SUITE_P(Builder, BuilderPng,
                         ::testing::Values("teren", "spadiste", "sachty", "atyp", "chranicka", "pasy", "soubeh",
                                           "vykop"));

class WxProstredi : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char jmeno[] = "builder_png";
    static char* argv[] = {jmeno, nullptr};
    wxEntryStart(argc, argv);
    wxInitAllImageHandlers();
  }
  void TearDown() override { wxEntryCleanup(); }
};
const auto* prostredi = ::testing::AddGlobalTestEnvironment(new WxProstredi);

}  // namespace
