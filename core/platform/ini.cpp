/*
 * Text becomes a flat list of section, key and value entries in file order, and a lookup scans
 * that list from the front. Load brings the bytes to UTF-8 and hands them to Parse, which replaces
 * whatever the object held before. Has, GetInt and GetString all go through Find, so until
 * something is loaded the getters give the caller's default.
 */
#include "platform/ini.h"

#include <climits>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/encoding.h"

namespace plt {
namespace {

// Folds ASCII letters only; the bytes of accented UTF-8 letters pass unchanged, so those still
// match by exact case.
std::string Fold(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

bool IniFile::Load(const std::string& path) {
  values_.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
    Parse(std::string_view(bytes).substr(3));
  else
    Parse(Cp1250ToUtf8(bytes));
  return true;
}

void IniFile::Parse(std::string_view utf8) {
  values_.clear();
  std::istringstream in{std::string(utf8)};
  std::string line;
  std::string section;
  bool inSection = false;
  while (ReadLine(in, line)) {
    std::string_view l = Trim(line);
    if (l.empty() || l[0] == ';') continue;
    if (l[0] == '[') {
      size_t end = l.find(']');
      // For "[ab]" `end` is 3 and two characters are taken; without a "]" the rest of the line is
      // the name.
      section = Fold(Trim(l.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1)));
      inSection = true;
      continue;
    }
    size_t eq = l.find('=');
    // Entries ahead of the first section header are dropped.
    if (!inSection || eq == std::string_view::npos) continue;
    std::string key = Fold(Trim(l.substr(0, eq)));
    if (key.empty()) continue;
    // The split is at the first "=", so "a=b=c" stores "b=c" under "a".
    values_.push_back({section, std::move(key), std::string(Trim(l.substr(eq + 1)))});
  }
}

const IniFile::Value* IniFile::Find(std::string_view section, std::string_view key) const {
  const std::string s = Fold(section);
  const std::string k = Fold(key);
  for (const Value& v : values_)
    if (v.section == s && v.key == k) return &v;
  return nullptr;
}

bool IniFile::Has(std::string_view section, std::string_view key) const { return Find(section, key) != nullptr; }

int IniFile::GetInt(std::string_view section, std::string_view key, int def) const {
  const Value* v = Find(section, key);
  if (!v || v->value.empty()) return def;
  std::string_view s = v->value;
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  long long n = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    n = n * 10 + (s[i] - '0');
    // Capping at 2147483648 after each digit keeps the next step within long long, and still lets
    // "-2147483648" come out exactly.
    if (n > static_cast<long long>(INT_MAX) + 1) n = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) n = -n;
  if (n > INT_MAX) n = INT_MAX;
  if (n < INT_MIN) n = INT_MIN;
  return static_cast<int>(n);
}

std::string IniFile::GetString(std::string_view section, std::string_view key, std::string_view def,
                               size_t max_chars) const {
  const Value* v = Find(section, key);
  if (!v) return Utf8Left(def, max_chars);
  std::string_view s = v->value;
  // The size test keeps a lone quote character, which would otherwise match itself as a pair.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
    s = s.substr(1, s.size() - 2);
  return Utf8Left(s, max_chars);
}

}  // namespace plt
