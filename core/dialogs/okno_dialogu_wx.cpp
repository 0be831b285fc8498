// The shared window of the dialogs: building from the control table, the routing of events to
// the logic, Enter, Escape, the help key, and the remembered place of a modeless dialog.

#include "dialogs/okno_dialogu_wx.h"

#include <wx/button.h>
#include <wx/clrpicker.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>

#include "platform/config.h"
#include "platform/numbers.h"

namespace {

constexpr const char* SEKCE_POLOH = "Dialogs";

// The key of one value of a dialog's place: "X129", "Y129", "W129", "H129".
std::string Klic(char co, int id) { return plt::Format("%c%d", co, id); }

}  // namespace

// The control access that owns its window: when the logic lets it go, the window stops
// reporting to the logic, keeps its place for the next run and goes.
class C_OvladaceOkna : public plt::WxControls {
 public:
  explicit C_OvladaceOkna(C_OknoDialogu* okno) : plt::WxControls(okno), okno_(okno) { okno_->ovladace_ = this; }
  ~C_OvladaceOkna() override {
    okno_->Odpoj();
    Forget();
    okno_->Destroy();
  }

 private:
  C_OknoDialogu* okno_;
};

C_OknoDialogu::C_OknoDialogu(wxWindow* rodic, int id_dialogu, const TabulkaOvladacu& tabulka, bool modelessni,
                             long styl)
    : wxDialog(rodic, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, styl),
      id_dialogu_(id_dialogu),
      tabulka_(tabulka),
      modelessni_(modelessni) {
  auto posli = [this](auto&& f) {
    return [this, f](wxCommandEvent& e) {
      if (Posilat() && Spec(e.GetId())) f(e.GetId());
    };
  };
  Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
    const S_Ovladac* s = Spec(e.GetId());
    if (Posilat() && s && (s->druh == plt::ControlKind::edit || s->druh == plt::ControlKind::combo))
      udalosti_->OnChange(e.GetId());
  });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) {
    PrijmiOpenouBunku();
    if (Posilat() && Spec(e.GetId())) udalosti_->OnClick(e.GetId());
  });
  Bind(wxEVT_CHECKBOX, posli([this](int id) { udalosti_->OnClick(id); }));
  Bind(wxEVT_TOGGLEBUTTON, posli([this](int id) { udalosti_->OnClick(id); }));
  Bind(wxEVT_COMBOBOX, posli([this](int id) { udalosti_->OnSelect(id); }));
  Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& e) {
    if (Posilat() && Spec(e.GetId())) udalosti_->OnSelect(e.GetId());
  });
  Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& e) {
    if (Posilat() && Spec(e.GetId())) udalosti_->OnActivate(e.GetId());
  });
  Bind(wxEVT_GRID_CELL_CHANGED, [this](wxGridEvent& e) {
    e.Skip();
    if (Posilat() && Spec(e.GetId())) udalosti_->OnChange(e.GetId());
  });
  Bind(wxEVT_COLOURPICKER_CHANGED, [this](wxColourPickerEvent& e) {
    if (Posilat() && Spec(e.GetId())) udalosti_->OnChange(e.GetId());
  });
  Bind(wxEVT_CHAR_HOOK, &C_OknoDialogu::OnCharHook, this);
  Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
    e.Skip();
    if (Posilat()) udalosti_->OnKey(e.GetKeyCode());
  });
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
    // The close box is Escape: the logic hides the dialog or ends its modal run.
    if (e.CanVeto() && Posilat()) {
      e.Veto();
      udalosti_->OnClick(plt::ID_ESCAPE);
      return;
    }
    e.Skip();
  });
}

C_OknoDialogu::~C_OknoDialogu() = default;

void C_OknoDialogu::Odpoj() {
  if (modelessni_ && IsShown()) UlozPolohu();
  udalosti_ = nullptr;
  ovladace_ = nullptr;
}

bool C_OknoDialogu::Posilat() const { return udalosti_ && !(ovladace_ && ovladace_->Quiet()); }

const S_Ovladac* C_OknoDialogu::Spec(int id) const {
  for (const S_Ovladac& o : tabulka_)
    if (o.id == id) return &o;
  return nullptr;
}

wxWindow* C_OknoDialogu::O(int id) {
  auto it = vytvorene_.find(id);
  if (it != vytvorene_.end()) return it->second;
  const S_Ovladac* s = Spec(id);
  if (!s) return nullptr;
  const std::vector<plt::ControlSpec> spec = Specifikace({*s});
  wxWindow* w = plt::CreateControl(this, spec.front(), ObrazekDialogu);
  if (s->druh == plt::ControlKind::combo) {
    // Focus does not travel up to the dialog: each combo box reports its own.
    w->Bind(wxEVT_SET_FOCUS, [this, id](wxFocusEvent& e) {
      e.Skip();
      if (Posilat()) udalosti_->OnFocus(id);
    });
  }
  vytvorene_[id] = w;
  return w;
}

void C_OknoDialogu::Dokonci(wxSizer* obsah) {
  for (const S_Ovladac& o : tabulka_) {
    if (vytvorene_.count(o.id)) continue;
    O(o.id)->Hide();
  }
  auto* okraj = new wxBoxSizer(wxVERTICAL);
  okraj->Add(obsah, 1, wxEXPAND | wxALL, 8);
  SetSizerAndFit(okraj);
}

std::unique_ptr<plt::Controls> C_OknoDialogu::Ovladace(plt::ControlEvents* udalosti) {
  udalosti_ = udalosti;
  return std::make_unique<C_OvladaceOkna>(this);
}

void C_OknoDialogu::EnterPravymDvojklikem() {
  Bind(wxEVT_RIGHT_DCLICK, [this](wxMouseEvent& e) {
    e.Skip();
    if (Posilat()) udalosti_->OnClick(plt::ID_ENTER);
  });
}

void C_OknoDialogu::PrijmiOpenouBunku() {
  for (const auto& [id, w] : vytvorene_) {
    if (auto* g = dynamic_cast<wxGrid*>(w); g && g->IsCellEditControlEnabled()) g->DisableCellEditControl();
  }
}

void C_OknoDialogu::OnCharHook(wxKeyEvent& e) {
  switch (e.GetKeyCode()) {
    case WXK_ESCAPE:
      if (Posilat()) udalosti_->OnClick(plt::ID_ESCAPE);
      return;
    case WXK_F1:
      if (Posilat()) udalosti_->OnHelp();
      return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
      // Enter on a button presses that button.
      if (dynamic_cast<wxButton*>(FindFocus())) break;
      PrijmiOpenouBunku();
      if (Posilat()) udalosti_->OnClick(plt::ID_ENTER);
      return;
    default: break;
  }
  e.Skip();
}

bool C_OknoDialogu::Show(bool show) {
  if (modelessni_) {
    if (show && !poloha_obnovena_) {
      poloha_obnovena_ = true;
      ObnovPolohu();
    }
    if (!show && IsShown()) UlozPolohu();
  }
  return wxDialog::Show(show);
}

void C_OknoDialogu::UlozPolohu() {
  const wxPoint p = GetPosition();
  plt::Config& c = plt::GetConfig();
  c.WriteInt(SEKCE_POLOH, Klic('X', id_dialogu_), p.x);
  c.WriteInt(SEKCE_POLOH, Klic('Y', id_dialogu_), p.y);
  if (GetWindowStyle() & wxRESIZE_BORDER) {
    const wxSize s = GetSize();
    c.WriteInt(SEKCE_POLOH, Klic('W', id_dialogu_), s.x);
    c.WriteInt(SEKCE_POLOH, Klic('H', id_dialogu_), s.y);
  }
}

void C_OknoDialogu::ObnovPolohu() {
  plt::Config& c = plt::GetConfig();
  const int x = c.ReadInt(SEKCE_POLOH, Klic('X', id_dialogu_), INT32_MIN);
  const int y = c.ReadInt(SEKCE_POLOH, Klic('Y', id_dialogu_), INT32_MIN);
  if (GetWindowStyle() & wxRESIZE_BORDER) {
    const wxSize min = GetMinSize();
    const int w = c.ReadInt(SEKCE_POLOH, Klic('W', id_dialogu_), 0);
    const int h = c.ReadInt(SEKCE_POLOH, Klic('H', id_dialogu_), 0);
    if (w >= min.x && h >= min.y) SetSize(w, h);
  }
  // A place on a screen that is no longer there is given up.
  if (x != INT32_MIN && y != INT32_MIN && wxDisplay::GetFromPoint(wxPoint(x + 20, y + 10)) != wxNOT_FOUND)
    Move(x, y);
  else
    CentreOnParent();
}
