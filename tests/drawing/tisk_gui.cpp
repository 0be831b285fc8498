// The demo printed through wx: into a PostScript file whose pages are counted, and one page
// drawn on a bitmap of the paper's pixels for people to look at. The clipboard's formats after
// a copy of the view and after the metafile for the clipboard.

#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/wx.h>

#include "demo_wx.h"
#include "drawing/ram.h"
#include "drawing/tisk.h"
#include "drawing/tisk_wx.h"
#include "platform/prompt.h"
#include "platform/view_services_wx.h"
#include "platform/wx_target.h"

namespace {

class DemoTisk : public DemoWx {
 protected:
  std::string Out(const std::string& jmeno) { return e2e::Prostredi("PELTO_TEST_OUT") + jmeno; }
};

int StranPostScriptu(const std::string& ps) {
  int n = 0;
  for (size_t i = ps.find("\n%%Page: "); i != std::string::npos; i = ps.find("\n%%Page: ", i + 1)) ++n;
  return n;
}

TEST_F(DemoTisk, TheDemoPrintsToAPostScriptFile) {
  ASSERT_EQ(Otevri(Demo()), 0);
  plt::ScriptedPrompts prompts;
  plt::ScopedPrompts scoped(&prompts);
  prompts.Answer(plt::IDYES);  // when the sheet is taller than the paper
  const std::string ps = Out("tisk_demo.ps");
  std::remove(ps.c_str());
  C_TiskarnaWx tiskarna(nullptr);
  tiskarna.TiskniDoSouboru(ps);
  ASSERT_EQ(kresli_->Tisk(tiskarna, nullptr, "demo.sxml"), TISK_VYTISTENO);
  ASSERT_TRUE(kresli_->tiskova_uloha);
  const int stran = kresli_->tiskova_uloha->rozvrh.stran;
  EXPECT_GE(stran, 2);  // the demo is wider than a page
  const std::string obsah = e2e::CtiSoubor(ps);
  EXPECT_EQ(obsah.rfind("%!PS", 0), 0u);
  EXPECT_EQ(StranPostScriptu(obsah), stran);

  // answering No prints nothing at all when the sheet is taller than the paper
  if (kresli_->tiskova_uloha->rozvrh.vyssi) {
    std::remove(ps.c_str());
    prompts.Answer(plt::IDNO);
    EXPECT_EQ(kresli_->Tisk(tiskarna, nullptr, "demo.sxml"), TISK_ZRUSENO);
    EXPECT_EQ(StranPostScriptu(e2e::CtiSoubor(ps)), 0);
  }

  // the first page on an A4 landscape of 150 pixels an inch, as the printer gets it
  const S_Papir papir{297, 210, 1754, 1240};
  C_TiskovaUloha::S_Rozvrh rozvrh;
  int xmin = INT_MAX, ymin = INT_MAX, xmax = INT_MIN, ymax = INT_MIN;
  for (const SL_Line* u = kresli_->VratPrvniLine(); u; u = u->next) {
    xmin = std::min({xmin, u->line->x1, u->line->x2});
    ymin = std::min({ymin, u->line->y1, u->line->y2});
    xmax = std::max({xmax, u->line->x1, u->line->x2});
    ymax = std::max({ymax, u->line->y1, u->line->y2});
  }
  ASSERT_TRUE(C_TiskovaUloha::Rozvrhni(xmin, ymin, xmax, ymax, papir, rozvrh));
  wxBitmap bmp(papir.sirka_px, papir.vyska_px, 24);
  {
    wxMemoryDC dc(bmp);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    plt::WxTarget cil(dc);
    cil.SetStyledWidePens(true);
    C_TiskovaUloha::KresliStranku(cil, *kresli_, nullptr, rozvrh, papir, 0);
  }
  const wxImage obr = bmp.ConvertToImage();
  EXPECT_TRUE(obr.SaveFile(wxString::FromUTF8(Out("tisk_demo_strana1.png")), wxBITMAP_TYPE_PNG));
  // a fair share inked, most of it paper; the sheet starts at the paper's left edge (its frame
  // lies left of -100, so it has no margin) and runs past the right one
  long inkoust = 0, vlevo = 0, vpravo = 0;
  auto inkoustovy = [&obr](int x, int y) {
    return obr.GetRed(x, y) < 200 || obr.GetGreen(x, y) < 200 || obr.GetBlue(x, y) < 200;
  };
  for (int y = 0; y < obr.GetHeight(); ++y) {
    for (int x = 0; x < obr.GetWidth(); ++x) inkoust += inkoustovy(x, y);
    vlevo += inkoustovy(0, y) || inkoustovy(1, y);
    vpravo += inkoustovy(obr.GetWidth() - 1, y);
  }
  EXPECT_EQ(rozvrh.x0, xmin);
  EXPECT_GT(inkoust, obr.GetWidth() * obr.GetHeight() / 200);
  EXPECT_LT(inkoust, obr.GetWidth() * obr.GetHeight() / 2);
  EXPECT_GT(vlevo, obr.GetHeight() / 2);
  EXPECT_GT(vpravo, 10);
}

TEST_F(DemoTisk, TheClipboardOffersABitmapAndSvg) {
  ASSERT_EQ(Otevri(Demo()), 0);
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "view", wxDefaultPosition, wxSize(600, 400));
  wxWindow* okno = new wxWindow(frame, wxID_ANY);
  frame->Show();
  for (int i = 0; i < 10; ++i) wxYield();
  plt::WxViewServices view(okno);
  kresli_->SetCWnd(&view);
  kresli_->Zoom(view.ClientRect(), 1);
  auto over = [](const char* co) {
    ASSERT_TRUE(wxTheClipboard->Open()) << co;
    EXPECT_TRUE(wxTheClipboard->IsSupported(wxDF_BITMAP)) << co;
    const wxDataFormat svg("image/svg+xml");
    EXPECT_TRUE(wxTheClipboard->IsSupported(svg)) << co;
    wxCustomDataObject data(svg);
    ASSERT_TRUE(wxTheClipboard->GetData(data)) << co;
    const std::string text(static_cast<const char*>(data.GetData()), data.GetSize());
    wxTheClipboard->Close();
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" standalone=\"no\"?>\n<svg xmlns=", 0), 0u) << co;
    EXPECT_EQ(text.substr(text.size() - 6), "</svg>") << co;
  };
  const int r = kresli_->KresliDoClipBoardu(&view);
  if (r == 2) GTEST_SKIP() << "no clipboard under this display";
  ASSERT_EQ(r, 0);
  over("copy of the view");
  wxTheClipboard->Clear();
  ASSERT_EQ(kresli_->KresliMetafile(""), 0);
  kresli_->Kresli(false);
  EXPECT_EQ(kresli_->metafile_vysledek, 0);
  over("metafile for the clipboard");
  kresli_->SetCWnd(nullptr);
  frame->Destroy();
  for (int i = 0; i < 10; ++i) wxYield();
}

}  // namespace
