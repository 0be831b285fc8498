// The in-place datum edit in a real window: the box is a text control over the view, keeps the
// mouse while open, applies its value on Enter and goes away after its own key handler has
// returned.

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include "builder_trasy.h"
#include "drawing/kresli.h"
#include "model/trasa.h"
#include "platform/view_services_wx.h"
#include "wx_aplikace.h"

namespace {

class EditGui : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SpustWx());
    trasa = std::make_unique<C_Trasa>();
    kresli = std::make_unique<CKresli>();
    frame = new wxFrame(nullptr, wxID_ANY, "edit", wxDefaultPosition, wxSize(800, 600));
    platno = new wxWindow(frame, wxID_ANY);
    sluzby = std::make_unique<plt::WxViewServices>(platno);
    frame->Show();
    Obslouzit();
    kresli->SetCWnd(sluzby.get());
    g_ModyKresleni = C_ModyKresleni();
    g_ModyKresleni.NastavInfo();
  }
  void TearDown() override {
    kresli->SetCWnd(nullptr);
    kresli.reset();
    frame->Destroy();
    Obslouzit();
    sluzby.reset();
    trasa.reset();
    g_Ram.SmazHistorii();
    UkonciWx();
  }
  void Obslouzit() {
    for (int i = 0; i < 20; ++i) {
      wxTheApp->ProcessPendingEvents();
      wxYield();
    }
  }
  // The text control of the in-place edit, or null.
  wxTextCtrl* Box() {
    return dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(CCiselnyEdit::ID, platno));
  }
  void Klavesa(wxTextCtrl* box, int kod) {
    wxKeyEvent e(wxEVT_KEY_DOWN);
    e.m_keyCode = kod;
    e.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(e);
  }

  std::unique_ptr<C_Trasa> trasa;
  std::unique_ptr<CKresli> kresli;
  wxFrame* frame = nullptr;
  wxWindow* platno = nullptr;
  std::unique_ptr<plt::WxViewServices> sluzby;
};

}  // namespace

TEST_F(EditGui, EnterAppliesTheLevelAndTheBoxGoesAfterItsKey) {
  ASSERT_EQ(NactiTrasu(CestaFixture("sachty.trasa")), "");
  kresli->UpdatePP(false);
  kresli->Zoom(sluzby->ClientRect(), 1);
  // a click on the first piece of the point's vertical, which stands on the datum line
  S_Trasa* bod = nullptr;
  for (DL_Trasa* u = trasa->hlava; u; u = u->next)
    if (u->data->typ == TYP_TEREN && u->data->staniceni == 30.0) bod = u->data;
  ASSERT_NE(bod, nullptr);
  const C_Line* cara = nullptr;
  for (const SL_Line* u = kresli->VratPrvniLine(); u; u = u->next)
    if (u->line->owner == bod && u->line->y1 == 0) cara = u->line;
  ASSERT_NE(cara, nullptr);
  const plt::Point p{kresli->x_okno(cara->x1), kresli->y_okno((cara->y1 + cara->y2) / 2)};
  kresli->OnMouseMove(0, p, trasa->hlava);
  kresli->OnLButtonDown(MK_LBUTTON, p);
  Obslouzit();
  wxTextCtrl* box = Box();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->IsShown());
  EXPECT_EQ(box->GetValue(), plt::Format("%0.2lf", bod->srovnavaci_rovina));
  // a themed entry is taller than 20 pixels: it grows up from the line
  EXPECT_GE(box->GetSize().y, 20);
  EXPECT_EQ(box->GetPosition().y + box->GetSize().y, kresli->y_okno(cara->y2));
  EXPECT_TRUE(box->HasCapture());

  Klavesa(box, WXK_DOWN);  // Down raises by one
  const std::string cekana = plt::Format("%0.2lf", bod->srovnavaci_rovina + 1.0);
  EXPECT_EQ(box->GetValue().utf8_string(), cekana);
  const int snimku = trasa->undo_posledni;
  Klavesa(box, WXK_RETURN);
  // applied, the mouse let go, the control hidden now and destroyed once the loop is idle
  EXPECT_EQ(kresli->VratEdit(), nullptr);
  EXPECT_FALSE(box->HasCapture());
  EXPECT_FALSE(box->IsShown());
  EXPECT_EQ(trasa->undo_posledni, snimku + 1);
  bod = nullptr;
  for (DL_Trasa* u = trasa->hlava; u; u = u->next)
    if (u->data->typ == TYP_TEREN && u->data->staniceni == 30.0) bod = u->data;
  ASSERT_NE(bod, nullptr);
  EXPECT_EQ(plt::Format("%0.2lf", bod->srovnavaci_rovina), cekana);
  Obslouzit();
  EXPECT_EQ(Box(), nullptr);
}
