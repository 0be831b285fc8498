#pragma once
// The windowed part of DorvexLang: the language selection dialog and the locale font of edit
// controls. Only the wx library (vemlor) and the program include it.

#include <string>

class wxWindow;

// Gives a name or description edit control the font of the current locale. Fonts here cover every
// script, so the control keeps the default GUI font; true when a control was given.
bool dll_lang_SetFontByLocale(wxWindow* control);

// Switches to the language the user chose last time (kept in the program's configuration); false
// when none was kept or it is no longer there.
bool dll_lang_LoadSavedLanguage();

// The language selection dialog: a list of the languages of the data folder.
class C_DialSelectLang {
 public:
  explicit C_DialSelectLang(wxWindow* parent = nullptr);
  C_DialSelectLang(const C_DialSelectLang&) = delete;
  C_DialSelectLang& operator=(const C_DialSelectLang&) = delete;

  // Shows the dialog modally; wxID_OK or wxID_CANCEL. On OK with another language than the
  // current one the language is switched and kept in the configuration.
  int DoModal();
  // True when the last DoModal switched to another language.
  bool IsLangChanged() const { return zmena_; }

  // What OK with `jazyk` does (the dialog's logic without the window).
  bool ZvolJazyk(const std::string& jazyk);

  // The line of the list for a language name: "Čeština (cs)".
  static std::string PopisJazyka(const std::string& jazyk);

 private:
  wxWindow* rodic_;
  bool zmena_ = false;
};
