#include "platform/numbers.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <vector>

namespace plt {
namespace {

locale_t CLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return loc;
}

// Switches this thread to the C locale for the life of the object.
class CLocaleScope {
 public:
  CLocaleScope() : old_(uselocale(CLocale())) {}
  ~CLocaleScope() { uselocale(old_); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t old_;
};

bool IsSpaceC(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string VFormat(const char* fmt, va_list args) {
  if (!fmt) return std::string();
  CLocaleScope c;
  char small[256];
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(small, sizeof small, fmt, copy);
  va_end(copy);
  if (n < 0) return std::string();
  if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
  std::vector<char> big(static_cast<size_t>(n) + 1);
  std::vsnprintf(big.data(), big.size(), fmt, args);
  return std::string(big.data(), static_cast<size_t>(n));
}

std::string Format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string s = VFormat(fmt, args);
  va_end(args);
  return s;
}

size_t ScanDecimal(std::string_view text, double& value) {
  value = 0.0;
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && IsSpaceC(text[i])) ++i;
  const size_t start = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && IsDigit(text[i])) { ++i; ++digits; }
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) { ++i; ++digits; }
  }
  if (digits == 0) return 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < n && IsDigit(text[j])) {
      while (j < n && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  // The prefix is plain decimal, so strtod in the C locale reads exactly it and rounds correctly.
  std::string prefix(text.substr(start, i - start));
  value = strtod_l(prefix.c_str(), nullptr, CLocale());
  return i;
}

double AtofC(std::string_view text) {
  double v = 0.0;
  ScanDecimal(text, v);
  return v;
}

}  // namespace plt

double PrevedNaCislo(std::string_view text) {
  std::string copy(text);
  return PrevedNaCislo(copy);
}

double PrevedNaCislo(std::string& text) {
  for (char& c : text)
    if (c == ',') c = '.';
  return plt::AtofC(text);
}

double PrevedNaCislo(char* text) {
  if (!text) return 0.0;
  for (char* p = text; *p; ++p)
    if (*p == ',') *p = '.';
  return plt::AtofC(text);
}
