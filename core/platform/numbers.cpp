#include "platform/numbers.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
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

namespace {

// The conversions the fast path writes itself: %d %i %u %x %X %f %F %s %% with the flags
// - + space 0, a decimal width and (for %f and %s) a decimal precision, the length modifiers
// l and ll. The drawing writes hundreds of thousands of such numbers per rebuild; everything
// else (and inf or nan, a null string) goes to vsnprintf, which gives the reference output.
struct S_Konverze {
  bool vlevo = false, plus = false, mezera = false, nuly = false;
  int sirka = 0;
  int presnost = -1;
  int delka = 0;  // 0 none, 1 l, 2 ll
  char typ = 0;
};

// Parses one conversion after its '%'; false for anything the fast path leaves to vsnprintf.
bool RozeberKonverzi(const char*& p, S_Konverze& k) {
  for (;; ++p) {
    if (*p == '-') k.vlevo = true;
    else if (*p == '+') k.plus = true;
    else if (*p == ' ') k.mezera = true;
    else if (*p == '0') k.nuly = true;
    else break;
  }
  while (*p >= '0' && *p <= '9') {
    k.sirka = k.sirka * 10 + (*p++ - '0');
    if (k.sirka > 4096) return false;
  }
  if (*p == '.') {
    ++p;
    k.presnost = 0;
    while (*p >= '0' && *p <= '9') {
      k.presnost = k.presnost * 10 + (*p++ - '0');
      if (k.presnost > 300) return false;
    }
  }
  if (*p == 'l') {
    ++p;
    k.delka = 1;
    if (*p == 'l') {
      ++p;
      k.delka = 2;
    }
  }
  k.typ = *p;
  switch (k.typ) {
    case 'd': case 'i': case 'u': case 'x': case 'X':
      // a precision of integers and signs of unsigned numbers stay with vsnprintf
      if (k.presnost >= 0) return false;
      if (k.typ != 'd' && k.typ != 'i' && (k.plus || k.mezera)) return false;
      break;
    case 'f': case 'F':
      if (k.delka == 2) return false;
      break;
    case 's':
      if (k.delka != 0 || k.plus || k.mezera || k.nuly) return false;
      break;
    case '%':
      if (k.vlevo || k.plus || k.mezera || k.nuly || k.sirka || k.presnost >= 0 || k.delka) return false;
      break;
    default:
      return false;
  }
  ++p;
  return true;
}

// The output gathered in a local buffer and handed to the string in few large pieces.
class C_Vystup {
 public:
  explicit C_Vystup(std::string& s) : s_(s) {}
  void append(const char* p, size_t k) {
    if (n_ + k > sizeof b_) {
      Dokonci();
      if (k > sizeof b_) {
        s_.append(p, k);
        return;
      }
    }
    std::memcpy(b_ + n_, p, k);
    n_ += k;
  }
  void append(std::string_view t) { append(t.data(), t.size()); }
  void append(size_t k, char c) {
    if (n_ + k > sizeof b_) {
      Dokonci();
      if (k > sizeof b_) {
        s_.append(k, c);
        return;
      }
    }
    std::memset(b_ + n_, c, k);
    n_ += k;
  }
  void push_back(char c) {
    if (n_ == sizeof b_) Dokonci();
    b_[n_++] = c;
  }
  void Dokonci() {
    s_.append(b_, n_);
    n_ = 0;
  }

 private:
  std::string& s_;
  char b_[256];
  size_t n_ = 0;
};

// Appends `telo` (digits, point) with its sign to the width, as printf pads numbers.
void PridejCislo(C_Vystup& out, const S_Konverze& k, char znamenko, std::string_view telo) {
  const size_t delka = telo.size() + (znamenko ? 1 : 0);
  const size_t vypln = static_cast<size_t>(k.sirka) > delka ? static_cast<size_t>(k.sirka) - delka : 0;
  if (k.vlevo) {
    if (znamenko) out.push_back(znamenko);
    out.append(telo);
    out.append(vypln, ' ');
  } else if (k.nuly) {
    if (znamenko) out.push_back(znamenko);
    out.append(vypln, '0');
    out.append(telo);
  } else {
    out.append(vypln, ' ');
    if (znamenko) out.push_back(znamenko);
    out.append(telo);
  }
}

// Decimal digits of v into buf (no terminator), two at a time from a pair table; returns
// the count. Hot in the fixed-format path, where std::to_chars showed up in profiles.
static int ZapisCeleDvojice(char* buf, unsigned long long v) {
  static constexpr char DVOJICE[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  char tmp[24];
  char* e = tmp + sizeof tmp;
  char* o = e;
  while (v >= 100) {
    const unsigned d = static_cast<unsigned>(v % 100);
    v /= 100;
    o -= 2;
    o[0] = DVOJICE[2 * d];
    o[1] = DVOJICE[2 * d + 1];
  }
  if (v >= 10) {
    o -= 2;
    o[0] = DVOJICE[2 * v];
    o[1] = DVOJICE[2 * v + 1];
  } else {
    *--o = static_cast<char>('0' + v);
  }
  const int n = static_cast<int>(e - o);
  std::memcpy(buf, o, static_cast<size_t>(n));
  return n;
}

// The value a >= 0 with `presnost` decimals, when it is small and its rounding is not a tie:
// N = a * 10^p rounded to the nearest integer, checked by the exact remainder a * 10^p - N
// (fma rounds once, and 0.5 is representable, so |remainder| < 0.5 or > 0.5 holds exactly when
// it holds for the true remainder). A remainder of exactly 0.5 (a tie, or too close to tell)
// and large values are left to to_chars. `konec` gets the end of the digits.
bool PevnaMalaCisla(char* buf, double a, int presnost, char*& konec) {
  static constexpr double MOCNINY[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  if (presnost > 9 || !(a < 1e15)) return false;
  const double P = MOCNINY[presnost];
  if (!(a * P < 1e15)) return false;
  // a candidate only (the sum may round); the remainder test below corrects it by one
  double N = static_cast<double>(static_cast<long long>(a * P + 0.5));
  double d = std::fma(a, P, -N);
  if (d > 0.5) {
    N += 1.0;
    d = std::fma(a, P, -N);
  } else if (d < -0.5) {
    N -= 1.0;
    d = std::fma(a, P, -N);
  }
  if (!(std::fabs(d) < 0.5) || N < 0.0) return false;
  char cislice[24];
  const int n = ZapisCeleDvojice(cislice, static_cast<unsigned long long>(N));
  char* o = buf;
  if (n <= presnost) {
    // 0.00ddd: the leading zeros
    *o++ = '0';
    if (presnost > 0) *o++ = '.';
    for (int i = n; i < presnost; ++i) *o++ = '0';
    std::memcpy(o, cislice, static_cast<size_t>(n));
    o += n;
  } else {
    const int cele = n - presnost;
    std::memcpy(o, cislice, static_cast<size_t>(cele));
    o += cele;
    if (presnost > 0) {
      *o++ = '.';
      std::memcpy(o, cislice + cele, static_cast<size_t>(presnost));
      o += presnost;
    }
  }
  konec = o;
  return true;
}

// The fast path; false (nothing usable in `out`) when the format needs vsnprintf.
bool FormatRychle(C_Vystup& out, const char* fmt, va_list args) {
  for (const char* p = fmt; *p;) {
    const char* z = p;
    while (*p && *p != '%') ++p;
    out.append(z, static_cast<size_t>(p - z));
    if (!*p) break;
    ++p;
    S_Konverze k;
    if (!RozeberKonverzi(p, k)) return false;
    char buf[640];
    switch (k.typ) {
      case '%':
        out.push_back('%');
        break;
      case 'd': case 'i': {
        long long v = k.delka == 0 ? va_arg(args, int) : k.delka == 1 ? va_arg(args, long) : va_arg(args, long long);
        const char znamenko = v < 0 ? '-' : k.plus ? '+' : k.mezera ? ' ' : 0;
        const unsigned long long a = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
        auto r = std::to_chars(buf, buf + sizeof buf, a);
        PridejCislo(out, k, znamenko, std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
        break;
      }
      case 'u': case 'x': case 'X': {
        unsigned long long v = k.delka == 0 ? va_arg(args, unsigned) : k.delka == 1 ? va_arg(args, unsigned long) : va_arg(args, unsigned long long);
        auto r = std::to_chars(buf, buf + sizeof buf, v, k.typ == 'u' ? 10 : 16);
        if (k.typ == 'X')
          for (char* c = buf; c < r.ptr; ++c)
            if (*c >= 'a' && *c <= 'f') *c = static_cast<char>(*c - 'a' + 'A');
        PridejCislo(out, k, 0, std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
        break;
      }
      case 'f': case 'F': {
        const double v = va_arg(args, double);
        if (!std::isfinite(v)) return false;
        const bool zaporne = std::signbit(v);
        const int presnost = k.presnost < 0 ? 6 : k.presnost;
        const double a = zaporne ? -v : v;
        std::to_chars_result r{buf, std::errc()};
        if (!PevnaMalaCisla(buf, a, presnost, r.ptr)) {
          // to_chars with a precision rounds the exact binary value, as glibc does
          r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, presnost);
          if (r.ec != std::errc()) return false;
        }
        const char znamenko = zaporne ? '-' : k.plus ? '+' : k.mezera ? ' ' : 0;
        PridejCislo(out, k, znamenko, std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
        break;
      }
      case 's': {
        const char* t = va_arg(args, const char*);
        if (!t) return false;
        const size_t n = k.presnost < 0 ? std::strlen(t) : strnlen(t, static_cast<size_t>(k.presnost));
        const size_t vypln = static_cast<size_t>(k.sirka) > n ? static_cast<size_t>(k.sirka) - n : 0;
        if (!k.vlevo) out.append(vypln, ' ');
        out.append(t, n);
        if (k.vlevo) out.append(vypln, ' ');
        break;
      }
    }
  }
  return true;
}

std::string FormatPomalu(const char* fmt, va_list args) {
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

}  // namespace

std::string VFormat(const char* fmt, va_list args) {
  if (!fmt) return std::string();
  std::string out;
  va_list copy;
  va_copy(copy, args);
  C_Vystup vystup(out);
  const bool hotovo = FormatRychle(vystup, fmt, copy);
  va_end(copy);
  if (hotovo) {
    vystup.Dokonci();
    return out;
  }
  return FormatPomalu(fmt, args);
}

std::string VFormatPomalu(const char* fmt, va_list args) {
  if (!fmt) return std::string();
  return FormatPomalu(fmt, args);
}

std::string FormatPomalu(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string s = VFormatPomalu(fmt, args);
  va_end(args);
  return s;
}

// Text with only "%0.2lf" / "%0.2f" conversions, the commonest formats of the profile sheet,
// without the general parsing: the same digits as the fast path gives (a tie, a large value or
// any other conversion goes the general way).
static bool FormatDveDesetinna(std::string& s, const char* fmt, va_list args) {
  char buf[256];
  size_t n = 0;
  for (const char* p = fmt; *p;) {
    if (n > 200) return false;
    if (*p != '%') {
      buf[n++] = *p++;
      continue;
    }
    // each test stops at the first differing byte, so never reads past the format's end
    if (p[1] != '0' || p[2] != '.' || p[3] != '2') return false;
    if (p[4] == 'f') p += 5;
    else if (p[4] == 'l' && p[5] == 'f') p += 6;
    else return false;
    const double v = va_arg(args, double);
    if (!std::isfinite(v)) return false;
    const bool zaporne = std::signbit(v);
    if (zaporne) buf[n++] = '-';
    char* konec = nullptr;
    if (!PevnaMalaCisla(buf + n, zaporne ? -v : v, 2, konec)) return false;
    n = static_cast<size_t>(konec - buf);
  }
  s.assign(buf, n);
  return true;
}

std::string Format(const char* fmt, ...) {
  if (!fmt) return std::string();
  {
    std::string s;
    va_list args;
    va_start(args, fmt);
    const bool hotovo = FormatDveDesetinna(s, fmt, args);
    va_end(args);
    if (hotovo) return s;
  }
  // The arguments are started afresh for vsnprintf rather than copied: a copy of a list just
  // started stalls on reading what was just written, which costs more here than the rest.
  std::string s;
  va_list args;
  va_start(args, fmt);
  C_Vystup vystup(s);
  const bool hotovo = FormatRychle(vystup, fmt, args);
  va_end(args);
  if (hotovo) {
    vystup.Dokonci();
    return s;
  }
  va_start(args, fmt);
  s = FormatPomalu(fmt, args);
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

long long AtoiC(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsSpaceC(text[i])) ++i;
  bool zaporne = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) zaporne = text[i++] == '-';
  long long v = 0;
  while (i < text.size() && IsDigit(text[i])) {
    if (v < 100000000000LL) v = v * 10 + (text[i] - '0');
    ++i;
  }
  return zaporne ? -v : v;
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
