// The program's file chooser: a wxFileDialog.
#include <wx/filedlg.h>

#include "platform/file_dialog.h"

namespace {

class WxFileChooser : public plt::FileChooser {
 public:
  // Blocks until the user closes the dialog; all text crosses as UTF-8 in both directions. A
  // cancel returns the answer as constructed, with `ok` false and no paths.
  plt::FileChooserAnswer Choose(const plt::FileChooserRequest& rq) override {
    long style = rq.open ? wxFD_OPEN : wxFD_SAVE;
    if (rq.multiple) style |= wxFD_MULTIPLE;
    if (rq.must_exist) style |= wxFD_FILE_MUST_EXIST;
    // The overwrite question is asked by CFileDialogEx after the default extension is appended.
    wxFileDialog dlg(rq.parent, wxString::FromUTF8(rq.title.c_str()), wxString::FromUTF8(rq.folder.c_str()),
                     wxString::FromUTF8(rq.file_name.c_str()),
                     rq.wildcard.empty() ? wxString(wxFileSelectorDefaultWildcardStr)
                                         : wxString::FromUTF8(rq.wildcard.c_str()),
                     style);
    // The index refers to entries of the request's own wildcard, so it is left alone when the
    // default one is used.
    if (!rq.wildcard.empty()) dlg.SetFilterIndex(rq.filter_index);
    plt::FileChooserAnswer a;
    if (dlg.ShowModal() != wxID_OK) return a;
    a.ok = true;
    a.filter_index = dlg.GetFilterIndex();
    // A dialog opened with wxFD_MULTIPLE has to be read through GetPaths; GetPath serves the
    // single choice.
    if (rq.multiple) {
      wxArrayString paths;
      dlg.GetPaths(paths);
      for (const wxString& p : paths) a.paths.push_back(std::string(p.utf8_str()));
    } else {
      a.paths.push_back(std::string(dlg.GetPath().utf8_str()));
    }
    return a;
  }
};

}  // namespace

void plt::InstallWxFileChooser() {
  // Static because SetFileChooser stores only the pointer; calling this again installs the same
  // object.
  static WxFileChooser chooser;
  SetFileChooser(&chooser);
}
