// Number reading and writing on any bytes. Reading: the decimal prefix that ScanDecimal takes is
// the one the standard library's from_chars takes (after blanks and a '+'), with the same value,
// and the comma forms agree with it. Writing: the own fast formatting gives the bytes of
// vsnprintf in the C locale for every kind of conversion the program writes.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz_pomoc.h"
#include "platform/numbers.h"

namespace {

bool Mezera(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

void Cteni(std::string_view text) {
  double v = 0.0;
  const size_t n = plt::ScanDecimal(text, v);
  if (n > text.size()) fuzz::Selhani("ScanDecimal took more than the text");
  // the reference: blanks, an optional '+' (from_chars takes only '-'), then a decimal number
  size_t i = 0;
  while (i < text.size() && Mezera(text[i])) ++i;
  size_t od = i;
  if (od < text.size() && text[od] == '+') ++od;
  double r = 0.0;
  const char* zac = text.data() + od;
  const auto [konec, chyba] = std::from_chars(zac, text.data() + text.size(), r, std::chars_format::general);
  const bool cislo = chyba != std::errc::invalid_argument && zac < text.data() + text.size() &&
                     (*zac == '.' || (*zac >= '0' && *zac <= '9') || (*zac == '-' && od == i));
  // from_chars also reads "inf" and "nan", which no number of ours is
  bool slovo = false;
  for (const char* p = zac; p < konec; ++p) slovo = slovo || ((*p | 0x20) == 'i' || (*p | 0x20) == 'n');
  if (!cislo || slovo) {
    if (n != 0 || v != 0.0) fuzz::Selhani("ScanDecimal read a number where there is none");
    return;
  }
  if (n != static_cast<size_t>(konec - text.data())) fuzz::Selhani("ScanDecimal took another prefix than from_chars");
  if (chyba == std::errc() && std::memcmp(&v, &r, sizeof v) != 0 && !(v == 0.0 && r == 0.0))
    fuzz::Selhani("ScanDecimal read another value than from_chars");
  if (chyba == std::errc::result_out_of_range && !(std::isinf(v) || std::fabs(v) < 1e-300))
    fuzz::Selhani("ScanDecimal read a finite value of a number out of range");
}

void Carky(std::string_view text) {
  std::string s(text);
  std::string tecky(text);
  for (char& c : tecky)
    if (c == ',') c = '.';
  const double a = PrevedNaCislo(s);
  if (s != tecky) fuzz::Selhani("PrevedNaCislo left a comma in the caller's text");
  double b = 0.0;
  plt::ScanDecimal(tecky, b);
  if (std::memcmp(&a, &b, sizeof a) != 0) fuzz::Selhani("PrevedNaCislo differs from reading the text with points");
  // the form that stops at the first comma
  const size_t carka = text.find(',');
  double c = 0.0;
  plt::ScanDecimal(text.substr(0, carka), c);
  const double d = plt::AtofC(text);
  if (std::memcmp(&c, &d, sizeof c) != 0) fuzz::Selhani("AtofC did not end the number at a comma");
  // and the text of a C string ends at its first zero byte
  std::string z(text.substr(0, text.find('\0')));
  std::string zt = z;
  const double e = PrevedNaCislo(z.data());
  if (std::memcmp(&e, &a, sizeof e) != 0 && z.size() == text.size()) fuzz::Selhani("the char* form reads otherwise");
  (void)PrevedNaCislo(std::string_view(zt));
}

template <class T>
T Vezmi(const uint8_t*& p, const uint8_t* konec) {
  T v{};
  if (static_cast<size_t>(konec - p) >= sizeof v) {
    std::memcpy(&v, p, sizeof v);
    p += sizeof v;
  }
  return v;
}

#define STEJNE(...)                                                                   \
  do {                                                                                \
    if (plt::Format(__VA_ARGS__) != plt::FormatPomalu(__VA_ARGS__))                   \
      fuzz::Selhani("Format differs from vsnprintf: " #__VA_ARGS__);                  \
  } while (0)

void Psani(const uint8_t* data, size_t size) {
  const uint8_t* p = data;
  const uint8_t* konec = data + size;
  const double a = Vezmi<double>(p, konec);
  const double b = Vezmi<double>(p, konec);
  const int i = Vezmi<int>(p, konec);
  const long long ll = Vezmi<long long>(p, konec);
  const std::string s(reinterpret_cast<const char*>(p), static_cast<size_t>(konec - p));
  STEJNE("%0.2lf", a);
  STEJNE("%0.3lf", a);
  STEJNE("%0.6lf", a);
  STEJNE("%9.2lf", a);
  STEJNE("%8.2lf%c", a, '*');
  STEJNE("%.0f|%f|%-10.4f|%+0.2lf|% 012.5f|%5.1f", a, a, a, a, a, a);
  STEJNE("%0.2lf - %0.2lf", a, b);
  STEJNE("%0.2lf/%0.2lf", a, b);
  STEJNE("%d|%5d|%-5d|%05d|%+d|% d|%i|%u|%x|%X|%8x", i, i, i, i, i, i, i, static_cast<unsigned>(i),
         static_cast<unsigned>(i), static_cast<unsigned>(i), static_cast<unsigned>(i));
  STEJNE("%ld|%lld|%llu|%20lld", static_cast<long>(ll), ll, static_cast<unsigned long long>(ll), ll);
  STEJNE("%d/%d", i, static_cast<int>(ll));
  STEJNE("%s|%.3s|%10s|%-10s|%%", s.c_str(), s.c_str(), s.c_str(), s.c_str());
  STEJNE("%s: %0.2lf m", s.c_str(), a);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Cteni(text);
  Carky(text);
  Psani(data, size);
  return 0;
}
