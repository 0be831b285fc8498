// The demo project opened as the program opens it and its sheet painted through the wx target:
// the whole sheet and the profile up close go to PNGs of the test output folder for people to
// look at, and the paint must have inked the frame and the profile.

#include <gtest/gtest.h>
#include <wx/wx.h>

#include "builder_png.h"
#include "demo_wx.h"
#include "drawing/ram.h"
#include "platform/wx_target.h"

namespace {

class DemoPng : public DemoWx {
 protected:
  // Paints the sheet as `okno` (sheet units; the whole sheet when null) shows it.
  wxImage Namaluj(const plt::Rect* okno) {
    kresli_->Zoom(plt::Rect{0, 0, W, H}, 1);
    if (okno) {
      g_Ram.NastavVyrez(okno->left, okno->top, okno->right, okno->bottom);
      g_Ram.NastavKlientskouOblast(plt::Rect{0, 0, W, H}, true);
    }
    wxBitmap bmp(W, H, 24);
    {
      wxMemoryDC dc(bmp);
      plt::WxTarget cil(dc);
      kresli_->kresli_na_DC(cil, true);
    }
    return bmp.ConvertToImage();
  }
  void Uloz(const wxImage& obr, const std::string& jmeno) {
    const std::string cesta = e2e::Prostredi("PELTO_TEST_OUT") + jmeno + ".png";
    EXPECT_TRUE(obr.SaveFile(wxString::FromUTF8(cesta), wxBITMAP_TYPE_PNG)) << cesta;
  }
  static bool Bila(const wxImage& o, int x, int y) {
    return o.GetRed(x, y) > 200 && o.GetGreen(x, y) > 200 && o.GetBlue(x, y) > 200;
  }
  // Inked pixels in a window of +-r about (x, y).
  static int Inkoust(const wxImage& o, int x, int y, int r) {
    int n = 0;
    for (int j = std::max(0, y - r); j <= std::min(o.GetHeight() - 1, y + r); ++j)
      for (int i = std::max(0, x - r); i <= std::min(o.GetWidth() - 1, x + r); ++i) n += !Bila(o, i, j);
    return n;
  }
  static constexpr int W = 2400, H = 1200;
};

TEST_F(DemoPng, SheetIsPaintedWithItsFrameAndProfile) {
  ASSERT_EQ(Otevri(Demo()), 0);
  const wxImage cely = Namaluj(nullptr);
  Uloz(cely, "e2e_demo");

  // not blank: a fair share of the sheet is inked, most of it is paper
  long inkoust = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) inkoust += !Bila(cely, x, y);
  EXPECT_GT(inkoust, W * H / 200);
  EXPECT_LT(inkoust, W * H / 2);

  // the frame and the fold marks: the middle of every line of theirs
  int linek = 0;
  for (SL_Line* u = kresli_->VratPrvniLine(); u; u = u->next) {
    const C_Line& c = *u->line;
    if (c.TypVkt != VKT_RAMECEK) continue;
    ++linek;
    const int qx = g_Ram.PrevedXNaOkno((c.x1 + c.x2) / 2), qy = g_Ram.PrevedYNaOkno((c.y1 + c.y2) / 2);
    EXPECT_GT(Inkoust(cely, qx, qy, 1), 0) << "frame line " << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2
                                           << " at " << qx << " " << qy;
  }
  EXPECT_GE(linek, 4);
  // and every element the sheet shows
  const builder_png::S_Kontrola cely_list = builder_png::ZkontrolujInkoust(*kresli_, cely);
  EXPECT_GT(cely_list.zkontrolovano, 200);
  for (const std::string& c : cely_list.chybi) ADD_FAILURE() << "not inked: " << c;

  // and the profile with its level rows up close: the pipe is inked at every manhole
  const int xl = static_cast<int>(trasa_->hlava->data->staniceni * 10) - 250;
  const int xr = static_cast<int>(trasa_->PosledniPlatneStaniceni() * 10) + 150;
  const plt::Rect detail{xl, -1300, xr, 400};
  const wxImage blizko = Namaluj(&detail);
  Uloz(blizko, "e2e_demo_profil");
  for (DL_Trasa* u = trasa_->hlava; u; u = u->next) {
    const S_Trasa* s = u->data;
    if (s->typ != TYP_SACHTA) continue;
    const CVykres* v = CVykres::pVykres;
    const int x = static_cast<int>(s->staniceni * 1000.0 / v->meritko_delka_f);
    const int y = static_cast<int>((s->srovnavaci_rovina - s->kota_dolni) * 10000.0 / v->meritko_vyska_f);
    const int qx = g_Ram.PrevedXNaOkno(x), qy = g_Ram.PrevedYNaOkno(y);
    EXPECT_GT(Inkoust(blizko, qx, qy, 3), 0) << "pipe at " << s->staniceni << " -> " << qx << " " << qy;
  }
  const builder_png::S_Kontrola profil = builder_png::ZkontrolujInkoust(*kresli_, blizko);
  EXPECT_GT(profil.zkontrolovano, 100);
  for (const std::string& c : profil.chybi) ADD_FAILURE() << "not inked up close: " << c;
  // the strip rows with the manhole names and connections, for looking at
  const plt::Rect pasy{xl, -2560, xr, -2150};
  Uloz(Namaluj(&pasy), "e2e_demo_pasy");
}

}  // namespace
