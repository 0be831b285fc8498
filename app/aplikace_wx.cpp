// Start and end of the program.

#include "aplikace_wx.h"

#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/filename.h>

#include "DorvexLang/dorvexlang.h"
#include "DorvexLang/dorvexlang_wx.h"
#include "drawing/kresli.h"
#include "model/trasa.h"
#include "platform/config.h"
#include "platform/file_dialog.h"
#include "platform/launcher.h"
#include "platform/paths.h"
#include "platform/prompt.h"
#include "platform/prompt_wx.h"
#include "pohled_wx.h"
#include "ramec_wx.h"

CPeltoApp::CPeltoApp() = default;
CPeltoApp::~CPeltoApp() = default;

bool CPeltoApp::OnInit() {
  // The two core objects first, in their order: the settings record they make reads its
  // defaults from the data folder.
  trasa_ = std::make_unique<C_Trasa>();
  kresli_ = std::make_unique<CKresli>();

  SetAppName("pelto");
  SetVendorName("");
  // The settings file of the XDG config folder, in a folder of its own made when missing.
  std::string nastaveni;
  wxString soubor_nastaveni;
  if (plt::UserConfigDir(nastaveni)) {
    const wxFileName f(wxString::FromUTF8(nastaveni + "/pelto/pelto.conf"));
    if (!f.DirExists()) f.Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    soubor_nastaveni = f.GetFullPath();
  }
  delete wxConfigBase::Set(new wxFileConfig("pelto", "", soubor_nastaveni, "", wxCONFIG_USE_LOCAL_FILE));
  plt::InstallWxConfig();
  if (okenni_sluzby) {
    plt::InstallWxPrompts();
    plt::InstallWxFileChooser();
    plt::InstallWxLauncher();
  }
  dll_lang_LoadSavedLanguage();

  ramec_ = new CMainFrame();
  SetTopWindow(ramec_);
  ramec_->Maximize();
  ramec_->Show();
  ramec_->Pohled()->OnInitialUpdate();

  // A file named on the command line is opened; one that cannot be has said why, and the
  // program starts on an empty project.
  std::string soubor;
  for (int i = 1; i < argc; ++i) {
    const wxString a = argv[i];
    if (!a.StartsWith("-")) {
      wxFileName f(a);
      f.MakeAbsolute();
      soubor = std::string(f.GetFullPath().utf8_str());
      break;
    }
  }
  if (soubor.empty() || !ramec_->Dokument().OtevriSoubor(soubor)) ramec_->Dokument().OnNewDocument();
  ramec_->Pohled()->SetFocus();
  klavesnice = dll_lang_GetKeyBoardLang();
  return true;
}

int CPeltoApp::OnExit() {
  if (!ukonceno_) {
    ukonceno_ = true;
    dll_lang_SetKeyBoardLang(klavesnice);
    // A frame that is still there (the run ended without closing it) lets the engine go first.
    if (wxWindow* w = GetTopWindow(); w && w == ramec_ && ramec_->Pohled()) ramec_->Pohled()->Odpoj();
    kresli_.reset();
    trasa_.reset();
    if (wxConfigBase* c = wxConfigBase::Get(false)) c->Flush();
    plt::SetConfig(nullptr);
    if (okenni_sluzby) {
      plt::SetPrompts(nullptr);
      plt::SetFileChooser(nullptr);
      plt::SetLauncher(nullptr);
    }
  }
  return wxApp::OnExit();
}
