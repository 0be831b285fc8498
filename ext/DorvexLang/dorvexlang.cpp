#include "DorvexLang/dorvexlang.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unordered_map>

#include "platform/encoding.h"
#include "platform/numbers.h"
#include "platform/paths.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaultLanguage = "cs";
constexpr unsigned short kDefaultKeyboard = 1029;

struct Entry {
  std::string text;
  std::string long_text;
  std::string tooltip;
  bool has_long = false;
  bool has_tooltip = false;
};

struct State {
  std::string language = kDefaultLanguage;
  bool loaded = false;
  std::unordered_map<int, Entry> texts;
  unsigned short keyboard = kDefaultKeyboard;
};

State& S() {
  static State state;
  return state;
}

void Warn(const std::string& text) { std::fputs(("DorvexLang: " + text + "\n").c_str(), stderr); }

// A language name is a folder name below lang/: letters, digits, '_' and '-' only, so that it
// cannot lead out of the folder.
bool IsLanguageName(const std::string& name) {
  if (name.empty() || name.size() > 32) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
      return false;
  return true;
}

std::vector<fs::path> CatalogueFiles(const std::string& language) {
  std::vector<fs::path> files;
  std::error_code ec;
  fs::directory_iterator it(fs::path(plt::DataDir()) / "lang" / language, ec);
  if (ec) return files;
  for (const fs::directory_entry& e : it) {
    std::error_code ec2;
    if (e.path().extension() == ".txt" && e.is_regular_file(ec2)) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string Unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      const char n = s[i + 1];
      if (n == 'n') { out += '\n'; ++i; continue; }
      if (n == 't') { out += '\t'; ++i; continue; }
      if (n == '\\') { out += '\\'; ++i; continue; }
    }
    out += s[i];
  }
  return out;
}

void LoadFile(const fs::path& file, std::unordered_map<int, Entry>& texts) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Warn("cannot read " + file.string());
    return;
  }
  std::string line;
  int number = 0;
  while (plt::ReadLine(in, line)) {
    ++number;
    if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    if (line.empty() || line[0] == '#') continue;
    const std::string where = file.filename().string() + plt::Format(":%d", number);
    size_t tab = line.find('\t');
    int id = 0;
    size_t i = 0;
    bool negative = false;
    if (i < line.size() && line[i] == '-') { negative = true; ++i; }
    size_t digits = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9' && digits < 9) {
      id = id * 10 + (line[i] - '0');
      ++i;
      ++digits;
    }
    if (tab == std::string::npos || digits == 0 || i != tab) {
      Warn(where + ": not an id<TAB>text line, ignored");
      continue;
    }
    if (negative) id = -id;
    if (!plt::IsValidUtf8(line)) {
      Warn(where + ": not UTF-8, ignored");
      continue;
    }
    std::string_view rest = std::string_view(line).substr(tab + 1);
    Entry e;
    size_t t2 = rest.find('\t');
    e.text = Unescape(rest.substr(0, t2));
    if (t2 != std::string_view::npos) {
      rest = rest.substr(t2 + 1);
      size_t t3 = rest.find('\t');
      e.long_text = Unescape(rest.substr(0, t3));
      e.has_long = true;
      if (t3 != std::string_view::npos) {
        e.tooltip = Unescape(rest.substr(t3 + 1));
        e.has_tooltip = true;
      }
    }
    if (!texts.emplace(id, std::move(e)).second) Warn(where + plt::Format(": id %d given twice, the first kept", id));
  }
}

void Load() {
  State& s = S();
  s.texts.clear();
  for (const fs::path& f : CatalogueFiles(s.language)) LoadFile(f, s.texts);
  s.loaded = true;
}

const Entry* Find(int id) {
  State& s = S();
  if (!s.loaded) Load();
  auto it = s.texts.find(id);
  return it == s.texts.end() ? nullptr : &it->second;
}

// The widest field and the longest precision a text may ask for: a catalogue text can make no
// message longer than the texts of the program would be.
constexpr int kMaxWidth = 64;

// Reads the digits of a width or precision at `p`; false when they ask for more than kMaxWidth.
bool BoundedNumber(const char*& p) {
  int n = 0;
  while (*p >= '0' && *p <= '9') {
    n = n * 10 + (*p++ - '0');
    if (n > kMaxWidth) return false;
  }
  return true;
}

// The argument types a printf format takes, one letter each; false for a directive that is
// malformed, that no program text may use (%n, positional arguments, wide strings) or that asks
// for a field wider than kMaxWidth. A width or precision taken from the arguments ('*') is a
// letter of its own: only a text that takes one where the program's text does may take one, so
// a catalogue can never turn a number the program prints into the width of a field.
bool Signature(const char* f, std::string& sig) {
  sig.clear();
  for (const char* p = f; *p; ++p) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0' || *p == '\'') ++p;
    if (*p == '*') {
      sig += 'w';
      ++p;
    } else {
      if (!BoundedNumber(p)) return false;
      if (*p == '$') return false;
    }
    if (*p == '.') {
      ++p;
      if (*p == '*') {
        sig += 'w';
        ++p;
      } else if (!BoundedNumber(p)) {
        return false;
      }
    }
    std::string len;
    while (*p == 'h' || *p == 'l' || *p == 'L' || *p == 'q' || *p == 'j' || *p == 'z' || *p == 't') len += *p++;
    switch (*p) {
      case 'd': case 'i': case 'o': case 'u': case 'x': case 'X':
        if (len.empty() || len == "h" || len == "hh") sig += 'i';
        else if (len == "l") sig += 'l';
        else if (len == "ll" || len == "q") sig += 'L';
        else if (len == "j") sig += 'j';
        else if (len == "z") sig += 'z';
        else if (len == "t") sig += 't';
        else return false;
        break;
      case 'c':
        if (!len.empty()) return false;
        sig += 'i';
        break;
      case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
        if (len.empty() || len == "l") sig += 'd';
        else if (len == "L") sig += 'D';
        else return false;
        break;
      case 's':
        if (!len.empty()) return false;
        sig += 's';
        break;
      case 'p':
        if (!len.empty()) return false;
        sig += 'p';
        break;
      default:
        return false;  // %n, %m, a lone '%' at the end, an unknown letter
    }
  }
  return true;
}

}  // namespace

const char* dll_lang_GetString1ByID(int id) {
  const Entry* e = Find(id);
  return e ? e->text.c_str() : "";
}

const char* dll_lang_GetString2ByID(int id, std::string* out) {
  const Entry* e = Find(id);
  if (!e) {
    if (out) out->clear();
    return "";
  }
  const std::string& text = e->has_long ? e->long_text : e->text;
  if (out) *out = e->has_tooltip ? e->tooltip : text;
  return text.c_str();
}

const char* dll_lang_GetActualLanguage() { return S().language.c_str(); }

int dll_lang_GetLanguagesCount() { return static_cast<int>(dll_lang_GetLanguages().size()); }

unsigned short dll_lang_GetKeyBoardLang() { return S().keyboard; }

void dll_lang_SetKeyBoardLang(unsigned short lang) { S().keyboard = lang; }

bool dll_lang_FormatsMatch(const char* text, const char* builtin) {
  if (!text || !builtin) return false;
  std::string a, b;
  return Signature(text, a) && Signature(builtin, b) && a == b;
}

std::string dll_lang_Format(int id, const char* builtin, ...) {
  if (!builtin) return std::string();
  const Entry* e = Find(id);
  const char* format = builtin;
  if (e && dll_lang_FormatsMatch(e->text.c_str(), builtin)) format = e->text.c_str();
  va_list args;
  va_start(args, builtin);
  std::string s = plt::VFormat(format, args);
  va_end(args);
  return s;
}

std::vector<std::string> dll_lang_GetLanguages() {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(fs::path(plt::DataDir()) / "lang", ec);
  if (ec) return names;
  for (const fs::directory_entry& e : it) {
    std::error_code ec2;
    const std::string name = e.path().filename().string();
    if (e.is_directory(ec2) && IsLanguageName(name) && !CatalogueFiles(name).empty()) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool dll_lang_SetLanguage(const char* name) {
  if (!name || !IsLanguageName(name) || CatalogueFiles(name).empty()) return false;
  State& s = S();
  if (s.language == name && s.loaded) return true;  // the texts handed out stay valid
  s.language = name;
  Load();
  return true;
}

void dll_lang_ReloadCatalogues() { Load(); }
