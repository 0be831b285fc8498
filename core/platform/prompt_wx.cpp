// Message boxes as wxMessageDialog, with the buttons and icons of the old flags.
#include <wx/app.h>
#include <wx/msgdlg.h>

#include "platform/prompt.h"
#include "platform/prompt_wx.h"

namespace {

class WxPrompts : public plt::Prompts {
 public:
  int Ask(const std::string& text, const std::string& caption, unsigned flags) override {
    const unsigned tlacitka = flags & plt::MB_BUTTONS_MASK;
    long styl = 0;
    switch (tlacitka) {
      case plt::MB_OKCANCEL: styl = wxOK | wxCANCEL; break;
      case plt::MB_YESNOCANCEL: styl = wxYES_NO | wxCANCEL; break;
      case plt::MB_YESNO: styl = wxYES_NO; break;
      case plt::MB_RETRYCANCEL: styl = wxOK | wxCANCEL; break;
      // Abort, Retry and Ignore travel as Yes, No and Cancel, in that order. The labels set before
      // ShowModal and the translation of its result must keep the same pairing.
      case plt::MB_ABORTRETRYIGNORE: styl = wxYES_NO | wxCANCEL; break;
      default: styl = wxOK; break;
    }
    // The icon is compared as a whole value, not bit by bit: MB_ICONWARNING (0x30) contains the
    // bits of both MB_ICONERROR and MB_ICONQUESTION.
    switch (flags & 0xF0) {
      case plt::MB_ICONERROR: styl |= wxICON_ERROR; break;
      case plt::MB_ICONQUESTION: styl |= wxICON_QUESTION; break;
      case plt::MB_ICONWARNING: styl |= wxICON_WARNING; break;
      case plt::MB_ICONINFORMATION: styl |= wxICON_INFORMATION; break;
      default: break;
    }
    wxWindow* rodic = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    wxMessageDialog dlg(rodic, wxString::FromUTF8(text.c_str()), wxString::FromUTF8(caption.c_str()), styl);
    if (tlacitka == plt::MB_RETRYCANCEL) dlg.SetOKCancelLabels(_("&Retry"), _("Cancel"));
    if (tlacitka == plt::MB_ABORTRETRYIGNORE) dlg.SetYesNoCancelLabels(_("&Abort"), _("&Retry"), _("&Ignore"));
    const int r = dlg.ShowModal();
    switch (tlacitka) {
      case plt::MB_RETRYCANCEL: return r == wxID_OK ? plt::IDRETRY : plt::IDCANCEL;
      // Anything but Yes or No ends as IDIGNORE, so a dialog dismissed with a cancel result counts
      // as Ignore.
      case plt::MB_ABORTRETRYIGNORE: return r == wxID_YES ? plt::IDABORT : r == wxID_NO ? plt::IDRETRY : plt::IDIGNORE;
      default: break;
    }
    if (r == wxID_YES) return plt::IDYES;
    if (r == wxID_NO) return plt::IDNO;
    if (r == wxID_CANCEL) return plt::IDCANCEL;
    return plt::IDOK;
  }
};

}  // namespace

void plt::InstallWxPrompts() {
  // Static because SetPrompts keeps only the pointer: the object must outlive every later prompt.
  // A ScopedPrompts that ends afterwards resets the pointer to null and does not bring this
  // service back.
  static WxPrompts prompts;
  SetPrompts(&prompts);
}
