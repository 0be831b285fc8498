#pragma once
// The builder tests that paint their sheet through the wx drawing target into PNGs of the test
// output folder, for people to look at: wx is started around every test.

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <string>

#include "builder_prostredi.h"
#include "drawing/ram.h"
#include "model/profily.h"
#include "platform/wx_target.h"
#include "wx_aplikace.h"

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
  // paints the sheet as `okno` shows it (the whole sheet without one) into <predpona><jmeno>.png
  void Uloz(const std::string& jmeno, const plt::Rect* okno) {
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
    const std::string cesta = VystupniSlozka() + predpona + jmeno + ".png";
    ASSERT_TRUE(bmp.ConvertToImage().SaveFile(wxString::FromUTF8(cesta), wxBITMAP_TYPE_PNG)) << cesta;
  }

  const char* predpona;
};
