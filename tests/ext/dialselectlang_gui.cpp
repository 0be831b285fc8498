/*
 * Runs the language dialog in a live wx event loop and checks what a choice changes and what is
 * kept for the next start. The fixture starts wx, installs a scratch configuration and points the
 * language library at test catalogues, in that order. RunAndChoose queues an answer before opening
 * the modal dialog, so the answer runs inside the dialog's own loop.
 */
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/choicdlg.h>
#include <wx/fileconf.h>
#include <wx/init.h>
#include <wx/listbox.h>

#include <cstdlib>
#include <string>

#include "DorvexLang/dorvexlang.h"
#include "DorvexLang/dorvexlang_wx.h"
#include "wx_aplikace.h"

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

class WxLang : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SpustWx());
    // The choice is kept in a scratch configuration, never in the user's own.
    const std::string file = Env("PELTO_TEST_OUT") + "dorvexlang_gui.ini";
    // Removes what an earlier run kept, or the test that expects nothing kept would find a
    // language.
    std::remove(file.c_str());
    // Set returns the previous configuration, which then belongs to the caller, hence the delete.
    delete wxConfigBase::Set(new wxFileConfig("pelto-test", "", wxString::FromUTF8(file.c_str()), "",
                                              wxCONFIG_USE_LOCAL_FILE));
    setenv("PELTO_DATA_DIR", (Env("PELTO_FIXTURES") + "platform/langdata").c_str(), 1);
    dll_lang_SetLanguage("cs");
    dll_lang_ReloadCatalogues();
  }
  void TearDown() override {
    delete wxConfigBase::Set(nullptr);
    UkonciWx();
  }

  // Runs DoModal and answers the dialog with `choice` (-1 cancels).
  int RunAndChoose(C_DialSelectLang& dialog, int choice, wxArrayString* shown = nullptr) {
    // The lambda may hold the caller's pointer because DoModal does not return until the lambda
    // has ended the dialog.
    wxTheApp->CallAfter([choice, shown] {
      for (wxWindow* w : wxTopLevelWindows) {
        auto* d = dynamic_cast<wxSingleChoiceDialog*>(w);
        if (!d) continue;
        if (shown) {
          for (wxWindow* child : d->GetChildren())
            if (auto* list = dynamic_cast<wxListBox*>(child)) *shown = list->GetStrings();
          // Added after the list entries: two languages and this line make the 3 strings expected
          // below.
          shown->Add(wxString::Format("selected %d", d->GetSelection()));
        }
        if (choice >= 0) d->SetSelection(choice);
        d->EndModal(choice >= 0 ? wxID_OK : wxID_CANCEL);
      }
    });
    return dialog.DoModal();
  }
};

TEST_F(WxLang, ChoosingAnotherLanguageSwitchesAndKeepsIt) {
  C_DialSelectLang dialog(nullptr);
  wxArrayString shown;
  EXPECT_EQ(RunAndChoose(dialog, 1, &shown), wxID_OK);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].utf8_string(), "Čeština (cs)");
  EXPECT_EQ(shown[1].utf8_string(), "English (en)");
  EXPECT_EQ(shown[2].utf8_string(), "selected 0");
  EXPECT_TRUE(dialog.IsLangChanged());
  EXPECT_STREQ(dll_lang_GetActualLanguage(), "en");
  EXPECT_STREQ(dll_lang_GetString1ByID(1), "One");

  // The same language again, or Cancel, changes nothing.
  EXPECT_EQ(RunAndChoose(dialog, 1), wxID_OK);
  EXPECT_FALSE(dialog.IsLangChanged());
  EXPECT_EQ(RunAndChoose(dialog, -1), wxID_CANCEL);
  EXPECT_FALSE(dialog.IsLangChanged());

  // The next start takes the kept language.
  ASSERT_TRUE(dll_lang_SetLanguage("cs"));
  EXPECT_TRUE(dll_lang_LoadSavedLanguage());
  EXPECT_STREQ(dll_lang_GetActualLanguage(), "en");
}

TEST_F(WxLang, NothingKeptLeavesTheLanguage) {
  EXPECT_FALSE(dll_lang_LoadSavedLanguage());
  EXPECT_STREQ(dll_lang_GetActualLanguage(), "cs");
  C_DialSelectLang dialog;
  EXPECT_FALSE(dialog.ZvolJazyk("xx"));
  EXPECT_FALSE(dialog.IsLangChanged());
  // A language without a description is shown by its code.
  EXPECT_EQ(C_DialSelectLang::PopisJazyka("fr"), "fr");
  EXPECT_FALSE(dll_lang_SetFontByLocale(nullptr));
}

}  // namespace
