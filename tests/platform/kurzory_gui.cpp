// The tool-mode cursors are drawn pictures with their hot spots on the picture; the other ids
// take the toolkit's cursors.

#include <gtest/gtest.h>

#include <set>

#include "platform/view_services.h"
#include "resources/kurzory_wx.h"
#include "wx_aplikace.h"

TEST(Kurzory, EveryToolModeHasADrawnCursorWithItsHotSpotOnTheStroke) {
  ASSERT_TRUE(SpustWx());
  std::set<std::string> obrazky;
  for (int id : {plt::CURSOR_INFO, plt::CURSOR_SR_EDIT, plt::CURSOR_NIVELETA, plt::CURSOR_SOUBEH,
                 plt::CURSOR_ZOOM, plt::CURSOR_MOVE_KOTA, plt::CURSOR_MOVE_POPIS, plt::CURSOR_MOVE_POPIS_TEXT,
                 plt::CURSOR_INSERT_KOTA, plt::CURSOR_INSERT_POPIS, plt::CURSOR_PAN}) {
    SCOPED_TRACE(id);
    const wxImage o = plt::ObrazekKurzoru(id);
    ASSERT_TRUE(o.IsOk());
    ASSERT_TRUE(o.HasAlpha());
    const int x = o.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_X), y = o.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_Y);
    EXPECT_TRUE(x >= 0 && x < o.GetWidth() && y >= 0 && y < o.GetHeight());
    // something opaque within two pixels of the hot spot: the point is where the stroke is
    int kryti = 0, viditelnych = 0;
    for (int j = y - 2; j <= y + 2; ++j)
      for (int i = x - 2; i <= x + 2; ++i)
        if (i >= 0 && j >= 0 && i < o.GetWidth() && j < o.GetHeight()) kryti += o.GetAlpha(i, j) > 128;
    for (int j = 0; j < o.GetHeight(); ++j)
      for (int i = 0; i < o.GetWidth(); ++i) viditelnych += o.GetAlpha(i, j) > 128;
    EXPECT_GT(kryti, 0);
    EXPECT_GT(viditelnych, 40);
    EXPECT_LT(viditelnych, o.GetWidth() * o.GetHeight() / 2);
    // eleven pictures, no two alike
    EXPECT_TRUE(obrazky.insert(std::string(reinterpret_cast<const char*>(o.GetAlpha()), o.GetWidth() * o.GetHeight())).second);
    EXPECT_TRUE(plt::KurzorKresleni(id).IsOk());
  }
  for (int id : {plt::CURSOR_ARROW, plt::CURSOR_WAIT, plt::CURSOR_EDIT}) {
    EXPECT_FALSE(plt::ObrazekKurzoru(id).IsOk());
    EXPECT_TRUE(plt::KurzorKresleni(id).IsOk());
  }
  UkonciWx();
}
