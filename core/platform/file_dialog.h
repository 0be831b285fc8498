#pragma once
// The open and save file dialog. The class keeps the caller's settings and the choice; the window
// itself comes from a file-chooser service (the program's is a wxFileDialog, tests script one), so
// code that asks for a file runs without a display.

#include <string>
#include <vector>

class wxWindow;

namespace plt {

// Settings flags, with the values of the old open-file-name flags.
enum FileDialogFlags : unsigned {
  OFN_READONLY = 0x1,
  OFN_OVERWRITEPROMPT = 0x2,
  OFN_HIDEREADONLY = 0x4,
  OFN_NOCHANGEDIR = 0x8,
  OFN_ALLOWMULTISELECT = 0x200,
  OFN_PATHMUSTEXIST = 0x800,
  OFN_FILEMUSTEXIST = 0x1000,
  OFN_CREATEPROMPT = 0x2000,
  OFN_EXPLORER = 0x80000,
};

// One question to the chooser, in the chooser's terms.
struct FileChooserRequest {
  bool open = true;               // an open dialog, else a save dialog
  std::string title;              // empty: the chooser's own
  std::string folder;             // initial folder, may be empty
  std::string file_name;          // initial file name, may be empty
  std::string wildcard;           // "Text|*.a;*.A|All|*" (see PrevedFiltr)
  int filter_index = 0;           // 0-based
  bool multiple = false;
  bool must_exist = false;
  wxWindow* parent = nullptr;
};

struct FileChooserAnswer {
  bool ok = false;
  std::vector<std::string> paths;  // absolute
  int filter_index = 0;
};

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  virtual FileChooserAnswer Choose(const FileChooserRequest& request) = 0;
};

// The chooser in force; without one every dialog is cancelled.
FileChooser* GetFileChooser();
void SetFileChooser(FileChooser* chooser);  // not owned; nullptr removes it
// Makes a wxFileDialog the chooser (the program calls it once its application object exists;
// defined in the wx library).
void InstallWxFileChooser();

// A filter text in the old form ("Projekt (*.sxml)|*.sxml|Vše (*.*)|*.*||") as the chooser takes
// it: the closing empty pairs dropped, "*.*" as "*", and each "*.ext" pattern also in capitals,
// since the GTK chooser compares patterns case-sensitively.
std::string PrevedFiltr(const std::string& filtr);

// The path with ".ext" appended when its file name has no extension; `pripona` may be given with
// or without its dot, and an empty one appends nothing.
std::string PripojVychoziPriponu(const std::string& cesta, const std::string& pripona);

// The extension of a path's file name, without the dot ("" when none): "a.b/c" has none.
std::string PriponaSouboru(const std::string& cesta);
// The file name of a path and its title (the name without its extension).
std::string JmenoSouboru(const std::string& cesta);
std::string TitulSouboru(const std::string& cesta);

}  // namespace plt

// The file dialog of both the program and its library.
class CFileDialogEx {
 public:
  // The old dialog's six arguments: open or save, default extension, initial file name (both may
  // be null), flags, filter text, parent window.
  CFileDialogEx(bool bOpenFileDialog, const char* lpszDefExt = nullptr, const char* lpszFileName = nullptr,
                unsigned dwFlags = plt::OFN_HIDEREADONLY | plt::OFN_OVERWRITEPROMPT,
                const char* lpszFilter = nullptr, wxWindow* pParentWnd = nullptr);
  virtual ~CFileDialogEx();
  CFileDialogEx(const CFileDialogEx&) = delete;
  CFileDialogEx& operator=(const CFileDialogEx&) = delete;

  // Shows the dialog: IDOK (1) when a file was chosen, IDCANCEL (2) otherwise. A save dialog
  // appends the default extension and, with OFN_OVERWRITEPROMPT, asks before an existing file is
  // replaced.
  virtual int DoModal();

  std::string GetPathName() const;   // the (first) chosen path
  std::string GetFileName() const;
  std::string GetFileExt() const;
  std::string GetFileTitle() const;
  std::string GetFolderPath() const;
  const std::vector<std::string>& GetPathNames() const { return m_cesty; }

  // The settings the caller may change before DoModal.
  struct Nastaveni {
    unsigned Flags = 0;
    std::string lpstrTitle;
    std::string lpstrInitialDir;
    int nFilterIndex = 1;  // 1-based, as of old
  } m_ofn;

 private:
  bool m_otevrit;
  std::string m_pripona;
  std::string m_jmeno;
  std::string m_filtr;
  wxWindow* m_rodic;
  std::vector<std::string> m_cesty;
};
