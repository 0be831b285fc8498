// The desktop's launcher: the application registered for a file's type, the default browser for
// help pages. Both take the path as it is, with no shell in between.
#include <wx/filename.h>
#include <wx/utils.h>

#include "platform/launcher.h"

namespace {

class WxLauncher : public plt::Launcher {
 public:
  bool OpenFile(const std::string& path) override {
    return wxLaunchDefaultApplication(wxString::FromUTF8(path.c_str()));
  }
  bool OpenHelp(const std::string& path) override {
    // A page of a local folder: given to the browser as a file URL, so that "#" and "?" in a
    // folder name stay part of the name.
    const wxString url = wxFileName::FileNameToURL(wxFileName(wxString::FromUTF8(path.c_str())));
    return wxLaunchDefaultBrowser(url);
  }
};

}  // namespace

void plt::InstallWxLauncher() {
  static WxLauncher launcher;
  SetLauncher(&launcher);
}
