/*
 * Builds and runs a small modal dialog with one multi-line edit and two buttons. The constructor
 * sets up the controls and handlers, and DoModal starts a round. Confirming stores the text in
 * text_ and sets potvrzeno_; cancelling changes neither. Both ways end with the same code, so the
 * outcome must be read from potvrzeno_.
 */
#include "zadani_wx.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/encoding.h"
#include "texty.h"

namespace {
wxString U(const std::string& s) { return wxString::FromUTF8(s.c_str()); }
// What the old edit could hand over.
constexpr size_t NEJVIC_ZNAKU = 254;
}  // namespace

C_DialZadani::C_DialZadani(wxWindow* rodic, const char* titulek, const char* popis, std::string& text, int max_delka)
    : wxDialog(rodic, 137, titulek ? U(titulek) : wxString(), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE),
      text_(text) {
  auto* svisle = new wxBoxSizer(wxVERTICAL);
  popis_ = new wxStaticText(this, IDC_POPIS, popis ? U(popis) : wxString());
  svisle->Add(popis_, 0, wxALL | wxEXPAND, 8);
  edit_ = new wxTextCtrl(this, IDC_TEXT, U(text), wxDefaultPosition, wxSize(260, 60),
                         wxTE_MULTILINE | wxVSCROLL);
  // The toolkit limits only single-line edits itself.
  if (max_delka > 0) {
    edit_->Bind(wxEVT_TEXT, [this, max_delka](wxCommandEvent& e) {
      e.Skip();
      const wxString t = edit_->GetValue();
      if (t.length() > static_cast<size_t>(max_delka)) {
        // ChangeValue sends no text event, so this handler does not call itself again. It puts the
        // cursor at the start, hence the move to the end.
        edit_->ChangeValue(t.Left(static_cast<size_t>(max_delka)));
        edit_->SetInsertionPointEnd();
      }
    });
  }
  svisle->Add(edit_, 1, wxLEFT | wxRIGHT | wxEXPAND, 8);
  auto* tlacitka = new wxBoxSizer(wxHORIZONTAL);
  pouzit_ = new wxButton(this, IDC_POUZIT, U(TextNeboVychozi(111, "&Použít")));
  zrusit_ = new wxButton(this, IDC_ZRUSIT, U(TextNeboVychozi(112, "&Zrušit")));
  tlacitka->Add(pouzit_, 0, wxRIGHT, 8);
  tlacitka->Add(zrusit_, 0);
  svisle->Add(tlacitka, 0, wxALL | wxALIGN_RIGHT, 8);
  SetSizerAndFit(svisle);
  pouzit_->SetDefault();
  // Escape acts as the cancel button and leaves text_ as it was.
  SetEscapeId(IDC_ZRUSIT);
  SetAffirmativeId(wxID_NONE);

  pouzit_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // The limit of 254 applies here whatever max_delka was, even when it is 0 and typing is not
    // limited.
    text_ = plt::Utf8Left(std::string(edit_->GetValue().utf8_str()), NEJVIC_ZNAKU);
    potvrzeno_ = true;
    EndModal(IDC_ZRUSIT);
  });
  zrusit_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(IDC_ZRUSIT); });
  // Every show and hide puts the dialog's own texts in place of those it was given.
  Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
    e.Skip();
    NastavTexty();
  });
  NastavTexty();
}

void C_DialZadani::NastavTexty() {
  SetTitle(U(TextNeboVychozi(109, "Automatické ukládání")));
  popis_->SetLabel(U(TextNeboVychozi(110, "Interval v minutách (0 vypne):")));
  pouzit_->SetLabel(U(TextNeboVychozi(111, "&Použít")));
  zrusit_->SetLabel(U(TextNeboVychozi(112, "&Zrušit")));
}

int C_DialZadani::DoModal() {
  // Cleared at each start, so that a confirmation from an earlier round cannot pass for one of
  // this round.
  potvrzeno_ = false;
  edit_->SetFocus();
  edit_->SelectAll();
  ShowModal();
  return IDC_ZRUSIT;
}
