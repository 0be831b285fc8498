// The in-place edit box of the drawing: a one-line wxTextCtrl over the view. It may have to go
// from inside its own key handler (Enter applies the value and closes it), so the control is
// hidden at once and destroyed only when the event loop is next idle.

#include <algorithm>
#include <memory>

#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "platform/view_services_wx.h"

namespace plt {

namespace {

// The keys the box reports, by the drawing's key numbers; 0 for the others.
unsigned KlavesaBoxu(const wxKeyEvent& e) {
  switch (e.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: return 13;
    case WXK_ESCAPE: return 27;
    case WXK_UP:
    case WXK_NUMPAD_UP: return 38;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: return 40;
    default: return 0;
  }
}

class WxEditBox : public EditBox {
 public:
  WxEditBox(wxWindow* parent, const Rect& r, int id, std::function<bool(unsigned)> on_key)
      : on_key_(std::move(on_key)) {
    ctrl_ = new wxTextCtrl(parent, id, wxEmptyString, wxPoint(r.left, r.top),
                           wxSize(std::max(r.Width(), 1), std::max(r.Height(), 1)),
                           wxTE_PROCESS_ENTER | wxBORDER_SIMPLE);
    // The themed entry needs more room than the box was given: it grows up and to the right
    // from its bottom left corner, to hold a level such as "-1234.56".
    const wxSize best = ctrl_->GetBestSize();
    const int w = std::max(r.Width(), ctrl_->GetTextExtent("-0000.00").x + best.y);
    const int h = std::max(r.Height(), best.y);
    ctrl_->SetSize(r.left, r.bottom - h, w, h);
    wxTextCtrl* ctrl = ctrl_;
    ctrl_->Bind(wxEVT_KEY_DOWN, [this, ctrl](wxKeyEvent& e) {
      const unsigned k = KlavesaBoxu(e);
      wxWeakRef<wxTextCtrl> zije(ctrl);
      // The handler may close the box: it runs from a copy, and `this` is not touched after it.
      const std::function<bool(unsigned)> obsluha = on_key_;
      if (k && obsluha && obsluha(k)) return;
      if (zije) e.Skip();
    });
    // The grab taken away: the box still counts as holding the pointer until it lets go.
    ctrl_->Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
    ctrl_->Show();
  }

  ~WxEditBox() override {
    if (!ctrl_) return;
    ReleaseMouse();
    wxWindow* parent = ctrl_->GetParent();
    if (parent && ctrl_->HasFocus()) parent->SetFocus();
    ctrl_->Hide();
    // Its key handler may still be running.
    wxWeakRef<wxTextCtrl> ctrl(ctrl_);
    if (wxTheApp)
      wxTheApp->CallAfter([ctrl] {
        if (ctrl) ctrl->Destroy();
      });
    else
      ctrl_->Destroy();
  }

  std::string GetText() override { return ctrl_->GetValue().utf8_string(); }
  void SetText(const std::string& utf8) override { ctrl_->ChangeValue(wxString::FromUTF8(utf8)); }
  void SetSelection(int from, int to) override {
    const long last = ctrl_->GetLastPosition();
    ctrl_->SetSelection(std::min<long>(from, last), std::min<long>(to, last));
    ctrl_->ShowPosition(std::min<long>(to, last));
  }
  // Both wait until the click that opened the box has been handled: its default handling would
  // give the focus back to the view, and its release would end the grab.
  void SetFocus() override {
    wxWeakRef<wxTextCtrl> ctrl(ctrl_);
    ctrl_->CallAfter([ctrl] {
      if (ctrl && ctrl->IsShown()) ctrl->SetFocus();
    });
  }
  void CaptureMouse() override {
    if (*captured_) return;
    *captured_ = true;
    wxWeakRef<wxTextCtrl> ctrl(ctrl_);
    std::shared_ptr<bool> zachyceno = captured_;
    ctrl_->CallAfter([ctrl, zachyceno] {
      // unless the box let go meanwhile
      if (ctrl && ctrl->IsShown() && *zachyceno && !ctrl->HasCapture()) ctrl->CaptureMouse();
    });
  }
  void ReleaseMouse() override {
    if (*captured_ && ctrl_->HasCapture()) ctrl_->ReleaseMouse();
    *captured_ = false;
  }

 private:
  wxTextCtrl* ctrl_ = nullptr;
  std::function<bool(unsigned)> on_key_;
  std::shared_ptr<bool> captured_ = std::make_shared<bool>(false);
};

}  // namespace

std::unique_ptr<EditBox> WxViewServices::CreateEditBox(const Rect& rect, int id,
                                                       std::function<bool(unsigned key)> on_key) {
  return std::make_unique<WxEditBox>(window_, rect, id, std::move(on_key));
}

}  // namespace plt
