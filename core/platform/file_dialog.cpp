/*
 * Runs the open and save dialogs without knowing the window behind them. DoModal turns the
 * caller's settings into a request for the installed chooser and keeps the chosen paths, from
 * which the getters derive their answers. For a save it also adds the default extension and asks
 * before replacing a file, reopening the chooser when the user declines. The path helpers work on
 * the text alone, with '/' as the separator.
 */
#include "platform/file_dialog.h"

#include <sys/stat.h>

#include "DorvexLang/dorvexlang.h"
#include "platform/prompt.h"

namespace plt {
namespace {

// Returns a reference to the pointer, so the getter and the setter share one slot. The chooser is
// not owned and must outlive its use here.
FileChooser*& Chooser() {
  static FileChooser* chooser = nullptr;
  return chooser;
}

// Empty pieces are kept, because the filter's pairs are found by position: "A|*.a||" gives "A",
// "*.a", "" and "".
std::vector<std::string> Rozdel(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t a = 0;
  while (true) {
    size_t b = s.find(sep, a);
    out.push_back(s.substr(a, b == std::string::npos ? std::string::npos : b - a));
    if (b == std::string::npos) break;
    a = b + 1;
  }
  return out;
}

// Changes ASCII letters only, so the bytes of a multi-byte UTF-8 character pass unharmed.
char Velke(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// "*.sxml" gives "*.sxml;*.SXML"; other patterns stay.
std::string VzoryVeDvouVelikostech(const std::string& vzory) {
  std::string out;
  for (const std::string& v0 : Rozdel(vzory, ';')) {
    std::string v = v0;
    while (!v.empty() && v.front() == ' ') v.erase(v.begin());
    while (!v.empty() && v.back() == ' ') v.pop_back();
    if (v.empty()) continue;
    // As a plain glob "*.*" would miss names without a dot. " *.txt ; *.*" comes out as
    // "*.txt;*.TXT;*", the star once because its capital form is the same.
    if (v == "*.*") v = "*";
    if (!out.empty()) out += ';';
    out += v;
    std::string velke = v;
    for (char& c : velke) c = Velke(c);
    if (velke != v) {
      out += ';';
      out += velke;
    }
  }
  return out;
}

size_t ZacatekJmena(const std::string& cesta) {
  size_t p = cesta.rfind('/');
  return p == std::string::npos ? 0 : p + 1;
}

}  // namespace

FileChooser* GetFileChooser() { return Chooser(); }
void SetFileChooser(FileChooser* chooser) { Chooser() = chooser; }

std::string PrevedFiltr(const std::string& filtr) {
  std::vector<std::string> casti = Rozdel(filtr, '|');
  std::string out;
  // Walks description and pattern pairs in their order, so a filter index still means the same
  // entry; a last piece without a partner is dropped.
  for (size_t i = 0; i + 1 < casti.size(); i += 2) {
    if (casti[i].empty() && casti[i + 1].empty()) break;  // the closing "||"
    if (!out.empty()) out += '|';
    out += casti[i];
    out += '|';
    out += VzoryVeDvouVelikostech(casti[i + 1]);
  }
  return out;
}

std::string PriponaSouboru(const std::string& cesta) {
  const std::string jmeno = cesta.substr(ZacatekJmena(cesta));
  const size_t tecka = jmeno.rfind('.');
  // A leading dot marks a hidden file, not an extension: ".profile" has none, while "a.tar.gz" has
  // "gz".
  if (tecka == std::string::npos || tecka == 0) return std::string();
  return jmeno.substr(tecka + 1);
}

std::string JmenoSouboru(const std::string& cesta) { return cesta.substr(ZacatekJmena(cesta)); }

std::string TitulSouboru(const std::string& cesta) {
  const std::string jmeno = JmenoSouboru(cesta);
  const std::string pripona = PriponaSouboru(cesta);
  return pripona.empty() ? jmeno : jmeno.substr(0, jmeno.size() - pripona.size() - 1);
}

std::string PripojVychoziPriponu(const std::string& cesta, const std::string& pripona) {
  std::string p = pripona;
  if (!p.empty() && p.front() == '.') p.erase(p.begin());
  if (p.empty() || cesta.empty() || cesta.back() == '/') return cesta;
  // Any extension counts, not just the default one: with "sxml", "plan.v2" stays as it is, "plan"
  // becomes "plan.sxml", and "plan." gets no second dot.
  if (!PriponaSouboru(cesta).empty()) return cesta;
  if (cesta.back() == '.') return cesta + p;
  return cesta + "." + p;
}

}  // namespace plt

CFileDialogEx::CFileDialogEx(bool bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName, unsigned dwFlags,
                             const char* lpszFilter, wxWindow* pParentWnd)
    : m_otevrit(bOpenFileDialog),
      m_pripona(lpszDefExt ? lpszDefExt : ""),
      m_jmeno(lpszFileName ? lpszFileName : ""),
      m_filtr(lpszFilter ? lpszFilter : ""),
      m_rodic(pParentWnd) {
  m_ofn.Flags = dwFlags;
}

CFileDialogEx::~CFileDialogEx() = default;

int CFileDialogEx::DoModal() {
  // Cleared first, so that after a cancel the getters return empty strings and not the previous
  // choice.
  m_cesty.clear();
  plt::FileChooser* chooser = plt::GetFileChooser();
  if (!chooser) return plt::IDCANCEL;
  plt::FileChooserRequest rq;
  rq.open = m_otevrit;
  rq.title = m_ofn.lpstrTitle;
  rq.folder = m_ofn.lpstrInitialDir;
  // An initial name with a folder opens in that folder.
  const size_t lomitko = m_jmeno.rfind('/');
  // With "/data/plan.sxml" the name field gets "plan.sxml" and the folder is "/data", unless
  // lpstrInitialDir was set, which takes precedence.
  if (lomitko != std::string::npos) {
    if (rq.folder.empty()) rq.folder = m_jmeno.substr(0, lomitko);
    rq.file_name = m_jmeno.substr(lomitko + 1);
  } else {
    rq.file_name = m_jmeno;
  }
  // A pattern as the initial name ("*.sxmlt") filtered the old dialog's list; the chooser's
  // filter does that here, and its name field would only show the pattern.
  if (rq.file_name.find_first_of("*?") != std::string::npos) rq.file_name.clear();
  rq.wildcard = plt::PrevedFiltr(m_filtr);
  // From the caller's 1-based index to the chooser's 0-based one; zero or less selects the first
  // filter. The answer is converted back below.
  rq.filter_index = m_ofn.nFilterIndex > 0 ? m_ofn.nFilterIndex - 1 : 0;
  rq.multiple = m_otevrit && (m_ofn.Flags & plt::OFN_ALLOWMULTISELECT);
  rq.must_exist = m_otevrit && (m_ofn.Flags & plt::OFN_FILEMUSTEXIST);
  rq.parent = m_rodic;
  while (true) {
    plt::FileChooserAnswer a = chooser->Choose(rq);
    if (!a.ok || a.paths.empty()) return plt::IDCANCEL;
    m_ofn.nFilterIndex = a.filter_index + 1;
    if (m_otevrit) {
      m_cesty = a.paths;
      return plt::IDOK;
    }
    // The extension must be added before the existence check, so that the question concerns the
    // file really written: "plan" is checked as "plan.sxml".
    std::string cesta = plt::PripojVychoziPriponu(a.paths.front(), m_pripona);
    struct stat st {};
    if ((m_ofn.Flags & plt::OFN_OVERWRITEPROMPT) && ::stat(cesta.c_str(), &st) == 0) {
      const std::string otazka = dll_lang_Format(45001, "Soubor %s již existuje.\nChcete jej nahradit?", cesta.c_str());
      const int odpoved = plt::MessageBox(otazka, rq.title.empty() ? std::string("Uložit jako") : rq.title,
                                          plt::MB_YESNO | plt::MB_ICONWARNING);
      if (odpoved != plt::IDYES) {
        // The chooser opens again with the refused name, extension included, ready to be edited.
        rq.file_name = plt::JmenoSouboru(cesta);
        continue;
      }
    }
    m_cesty.push_back(cesta);
    return plt::IDOK;
  }
}

std::string CFileDialogEx::GetPathName() const { return m_cesty.empty() ? std::string() : m_cesty.front(); }
std::string CFileDialogEx::GetFileName() const { return plt::JmenoSouboru(GetPathName()); }
std::string CFileDialogEx::GetFileExt() const { return plt::PriponaSouboru(GetPathName()); }
std::string CFileDialogEx::GetFileTitle() const { return plt::TitulSouboru(GetPathName()); }
std::string CFileDialogEx::GetFolderPath() const {
  const std::string p = GetPathName();
  const size_t l = p.rfind('/');
  return l == std::string::npos ? std::string() : p.substr(0, l);
}
