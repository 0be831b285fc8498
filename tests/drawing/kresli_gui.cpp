// The engine behind a real window: the sheet is painted once into the cache and every further
// paint copies it and draws the transient state; the clipboard gets a picture.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dcbuffer.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/window.h>

#include "drawing/kresli.h"
#include "platform/view_services_wx.h"
#include "wx_aplikace.h"

namespace {

// The smallest honest view: paints the engine through the sheet cache.
class Platno : public wxWindow {
 public:
  Platno(wxWindow* parent, CKresli& k) : wxWindow(parent, wxID_ANY), kresli(k), services(this) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
      wxAutoBufferedPaintDC dc(this);
      ++paints;
      cache.Paint(
          dc, GetClientSize(), kresli.VratKlicListu(),
          [this](plt::RenderTarget& t) { kresli.KresliList(t, true); },
          [this](plt::RenderTarget& t) { kresli.KresliPrechodne(t); }, GetContentScaleFactor());
    });
  }
  CKresli& kresli;
  plt::WxViewServices services;
  plt::SheetCache cache;
  int paints = 0;
};

class KresliGui : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SpustWx());
    kresli = std::make_unique<CKresli>();
    frame = new wxFrame(nullptr, wxID_ANY, "sheet", wxDefaultPosition, wxSize(400, 300));
    platno = new Platno(frame, *kresli);
    frame->Show();
    Obslouzit();
    kresli->SetCWnd(&platno->services);
  }
  void TearDown() override {
    // the engine lets go of the view, the window goes, then the engine
    kresli->SetCWnd(nullptr);
    frame->Destroy();
    Obslouzit();
    kresli.reset();
    g_Ram.SmazHistorii();
    UkonciWx();
  }
  void Obslouzit() {
    for (int i = 0; i < 20; ++i) {
      wxTheApp->ProcessPendingEvents();
      wxYield();
    }
  }
  void Prekresli() {
    platno->Refresh(false);
    platno->Update();
    Obslouzit();
  }

  std::unique_ptr<CKresli> kresli;
  wxFrame* frame = nullptr;
  Platno* platno = nullptr;
};

}  // namespace

TEST_F(KresliGui, TheSheetIsRebuiltOnlyWhenItChanges) {
  kresli->PridejLine(0, 0, 1000, 500, nullptr, 1);
  kresli->PridejText(24, 100, 100, 40, 0, "Šachta 1", nullptr, 1);
  const plt::Rect c = platno->services.ClientRect();
  ASSERT_GT(c.Width(), 0);
  kresli->Zoom(c, 1);
  Prekresli();
  Prekresli();
  ASSERT_GT(platno->paints, 1);
  const int rebuilds = platno->cache.Rebuilds();
  EXPECT_GE(rebuilds, 1);

  // the pointer moves over an element: only the transient state changes
  kresli->VratPrvniLine()->line->state = 2;
  Prekresli();
  Prekresli();
  EXPECT_EQ(platno->cache.Rebuilds(), rebuilds);

  // the repaint request after an edit, and a zoom, rebuild the picture
  kresli->Kresli(true);
  Prekresli();
  EXPECT_EQ(platno->cache.Rebuilds(), rebuilds + 1);
  g_Ram.Zvetsi(0.25f);
  Prekresli();
  EXPECT_EQ(platno->cache.Rebuilds(), rebuilds + 2);
}

TEST_F(KresliGui, MetafileWithoutANameLeavesABitmapOnTheClipboard) {
  kresli->PridejLine(0, 0, 1000, 500, nullptr, 1);
  kresli->LastLineNastavBarvu(plt::Rgb(255, 0, 0));
  kresli->Zoom(platno->services.ClientRect(), 1);
  const double m = g_Ram.meritko;
  kresli->NastavMetafile("");
  kresli->Kresli(false);
  if (kresli->metafile_vysledek != 0) GTEST_SKIP() << "no clipboard under this display";
  EXPECT_DOUBLE_EQ(g_Ram.meritko, m);
  ASSERT_TRUE(wxTheClipboard->Open());
  EXPECT_TRUE(wxTheClipboard->IsSupported(wxDF_BITMAP));
  wxBitmapDataObject data;
  ASSERT_TRUE(wxTheClipboard->GetData(data));
  wxTheClipboard->Close();
  const wxImage im = data.GetBitmap().ConvertToImage();
  EXPECT_EQ(im.GetWidth(), 1001);
  EXPECT_EQ(im.GetHeight(), 501);
  EXPECT_GT(im.GetRed(500, 250), 200);
  EXPECT_LT(im.GetGreen(500, 250), 80);
  EXPECT_GT(im.GetGreen(500, 100), 240);  // white away from the line
}
