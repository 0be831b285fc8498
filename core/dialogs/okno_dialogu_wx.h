#pragma once
// The window of a dialog: what every dialog's window does alike. A dialog's own window class is
// only the builder of its layout: it asks for each control of the dialog's table by id (O) and
// places it in sizers, then hands the finished sizer over (Dokonci).
//
// The window routes what the user does to the dialog's logic: typing in an edit or a combo box
// (OnChange), a cell edited in a grid (OnChange), buttons, check boxes and toggles (OnClick),
// a combo box getting the focus (OnFocus), a row or list item chosen (OnSelect), a row
// double-clicked (OnActivate). Enter is OnClick(1) unless a button has the focus (it is pressed
// then), and an open cell of a grid is taken in first; Escape and the close box are OnClick(2);
// the help key is OnHelp; a key pressed on the dialog itself is OnKey. A modeless dialog comes
// back where the user left it (per-user config, section "Dialogs"); the first time it is centred
// on its parent.

#include <map>
#include <memory>

#include <wx/dialog.h>

#include "dialogs/editor.h"
#include "platform/controls_wx.h"

class wxSizer;

class C_OknoDialogu : public wxDialog {
 public:
  // `modelessni`: made once and hidden and shown, its place remembered; else a modal run.
  C_OknoDialogu(wxWindow* rodic, int id_dialogu, const TabulkaOvladacu& tabulka, bool modelessni,
                long styl = wxDEFAULT_DIALOG_STYLE);
  ~C_OknoDialogu() override;

  // The control of the table with this id, made on the first call.
  wxWindow* O(int id);
  // Ends the building: the layout set, every control of the table made (the ones the builder
  // did not place stay hidden), the dialog fitted.
  void Dokonci(wxSizer* obsah);
  // The control access for the logic, which owns this window through it; `udalosti` hears the
  // user until then.
  std::unique_ptr<plt::Controls> Ovladace(plt::ControlEvents* udalosti);

  bool Show(bool show = true) override;
  // A right double click on the dialog itself (not on a control) is Enter too.
  void EnterPravymDvojklikem();

 private:
  friend class C_OvladaceOkna;

  void Odpoj();
  bool Posilat() const;
  const S_Ovladac* Spec(int id) const;
  void PrijmiOpenouBunku();
  void UlozPolohu();
  void ObnovPolohu();
  void OnCharHook(wxKeyEvent& e);

  int id_dialogu_;
  const TabulkaOvladacu& tabulka_;
  bool modelessni_;
  bool poloha_obnovena_ = false;
  plt::ControlEvents* udalosti_ = nullptr;
  plt::WxControls* ovladace_ = nullptr;
  std::map<int, wxWindow*> vytvorene_;
};

// The pictures of the dialogs (obrazky_wx.cpp), by their ObrazekDialogu numbers.
wxBitmap ObrazekDialogu(int cislo);
