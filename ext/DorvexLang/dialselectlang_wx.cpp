/*
 * Lets the user pick the program's language and brings the choice back in a later run. The dialog
 * turns the language list into display lines, and the index of the chosen line leads back to the
 * language name, which ZvolJazyk activates and stores. The saved-language function reads the same
 * configuration key and activates what it finds, so both paths must agree on that key.
 */
#include <wx/choicdlg.h>
#include <wx/config.h>
#include <wx/window.h>

#include "DorvexLang/dorvexlang.h"
#include "DorvexLang/dorvexlang_wx.h"

namespace {

constexpr const char* kConfigKey = "/DorvexLang/Language";

}  // namespace

bool dll_lang_SetFontByLocale(wxWindow* control) { return control != nullptr; }

bool dll_lang_LoadSavedLanguage() {
  wxConfigBase* config = wxConfigBase::Get();
  wxString jazyk;
  if (!config || !config->Read(kConfigKey, &jazyk) || jazyk.empty()) return false;
  return dll_lang_SetLanguage(jazyk.utf8_str());
}

C_DialSelectLang::C_DialSelectLang(wxWindow* parent) : rodic_(parent) {}

std::string C_DialSelectLang::PopisJazyka(const std::string& jazyk) {
  // Each language by its own name, so that a user who cannot read the current one finds theirs.
  static const struct {
    const char* kod;
    const char* nazev;
  } kNazvy[] = {{"cs", "Čeština"}, {"en", "English"}, {"de", "Deutsch"}, {"sk", "Slovenčina"},
                {"pl", "Polski"},   {"ru", "Русский"}, {"hu", "Magyar"}};
  for (const auto& n : kNazvy)
    if (jazyk == n.kod) return std::string(n.nazev) + " (" + jazyk + ")";
  return jazyk;
}

bool C_DialSelectLang::ZvolJazyk(const std::string& jazyk) {
  zmena_ = false;
  // Choosing the current language succeeds without touching the configuration, and zmena_ stays
  // false.
  if (jazyk == dll_lang_GetActualLanguage()) return true;
  if (!dll_lang_SetLanguage(jazyk.c_str())) return false;
  zmena_ = true;
  // The name is stored only after the switch succeeded, so a refused name is never kept. Without a
  // configuration object the switch still holds for this run.
  if (wxConfigBase* config = wxConfigBase::Get()) {
    config->Write(kConfigKey, wxString::FromUTF8(jazyk.c_str()));
    config->Flush();
  }
  return true;
}

int C_DialSelectLang::DoModal() {
  zmena_ = false;
  const std::vector<std::string> jazyky = dll_lang_GetLanguages();
  wxArrayString radky;
  int vybrany = 0;
  for (size_t i = 0; i < jazyky.size(); ++i) {
    radky.Add(wxString::FromUTF8(PopisJazyka(jazyky[i]).c_str()));
    if (jazyky[i] == dll_lang_GetActualLanguage()) vybrany = static_cast<int>(i);
  }
  wxSingleChoiceDialog dialog(rodic_, wxString::FromUTF8("Jazyk programu / Program language"),
                              wxString::FromUTF8("Jazyk / Language"), radky);
  if (!radky.empty()) dialog.SetSelection(vybrany);
  if (dialog.ShowModal() != wxID_OK) return wxID_CANCEL;
  const int i = dialog.GetSelection();
  // The result of the switch is not passed on: DoModal returns wxID_OK either way, and zmena_
  // tells whether the language changed.
  if (i >= 0 && static_cast<size_t>(i) < jazyky.size()) ZvolJazyk(jazyky[static_cast<size_t>(i)]);
  return wxID_OK;
}
