#pragma once
// A one-field text prompt (dialog 137): a label, a multi-line edit and two buttons. Button 1
// copies the edit's text into the caller's text; button 2 leaves it as it was. Either way the
// dialog ends as cancelled, and the caller reads its text.

#include <string>

#include <wx/dialog.h>

class wxStaticText;
class wxTextCtrl;
class wxButton;

class C_DialZadani : public wxDialog {
 public:
  enum : int { IDC_POPIS = 1004, IDC_TEXT = 1005, IDC_POUZIT = 1, IDC_ZRUSIT = 2 };

  // `titulek` and `popis` may be null; `text` is read at the start and written by button 1;
  // `max_delka` limits the edit (in characters).
  C_DialZadani(wxWindow* rodic, const char* titulek, const char* popis, std::string& text, int max_delka);

  // Shows the dialog; IDCANCEL (2) whatever closed it.
  int DoModal();
  // Button 1 closed it.
  bool Potvrzeno() const { return potvrzeno_; }

 private:
  void NastavTexty();

  std::string& text_;
  wxStaticText* popis_ = nullptr;
  wxTextCtrl* edit_ = nullptr;
  wxButton* pouzit_ = nullptr;
  wxButton* zrusit_ = nullptr;
  bool potvrzeno_ = false;
};
