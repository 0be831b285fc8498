#include "files/xml_text.h"

#include <array>

namespace xmltext {
namespace {

// Code points of the bytes 0x80..0xFF of code page 1250 (0 where the code page has no character).
constexpr char16_t kCp1250[128] = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Reverse table over the code points below 0x3000 (every character of the code page lies there).
struct Reverse {
  std::array<unsigned char, 0x3000> byte{};
  constexpr Reverse() {
    for (int i = 0; i < 128; ++i) {
      if (kCp1250[i] != 0) byte[kCp1250[i]] = static_cast<unsigned char>(0x80 + i);
    }
  }
};
constexpr Reverse kReverse;

// Decodes one UTF-8 character at `i`; advances `i`. A broken sequence gives U+FFFD and one byte.
char32_t Dekoduj(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) { ++i; return b0; }
  int n = 0;
  char32_t c = 0;
  if ((b0 & 0xE0) == 0xC0) { n = 1; c = b0 & 0x1F; }
  else if ((b0 & 0xF0) == 0xE0) { n = 2; c = b0 & 0x0F; }
  else if ((b0 & 0xF8) == 0xF0) { n = 3; c = b0 & 0x07; }
  else { ++i; return 0xFFFD; }
  if (i + static_cast<size_t>(n) >= s.size()) { ++i; return 0xFFFD; }
  for (int k = 1; k <= n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((b & 0xC0) != 0x80) { ++i; return 0xFFFD; }
    c = (c << 6) | (b & 0x3F);
  }
  static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
  if (c < kMin[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) { ++i; return 0xFFFD; }
  i += static_cast<size_t>(n) + 1;
  return c;
}

bool PovolenVXml(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

void PridejOdkaz(std::string& out, char32_t c) {
  char buf[16];
  int n = 0;
  char tmp[12];
  unsigned v = static_cast<unsigned>(c);
  do { tmp[n++] = static_cast<char>('0' + v % 10); v /= 10; } while (v);
  int k = 0;
  buf[k++] = '&';
  buf[k++] = '#';
  while (n) buf[k++] = tmp[--n];
  buf[k++] = ';';
  out.append(buf, static_cast<size_t>(k));
}

}  // namespace

unsigned char NaCp1250(char32_t c) {
  if (c < 0x80) return static_cast<unsigned char>(c);
  if (c < kReverse.byte.size()) return kReverse.byte[c];
  return 0;
}

void PridejText(std::string& out, std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const char ch = s[i];
    // The common case: plain ASCII that needs nothing.
    if (static_cast<unsigned char>(ch) >= 0x20 && static_cast<unsigned char>(ch) < 0x80 && ch != '&' && ch != '<' &&
        ch != '>' && ch != '"') {
      out.push_back(ch);
      ++i;
      continue;
    }
    const char32_t c = Dekoduj(s, i);
    switch (c) {
      case '&': out.append("&amp;"); continue;
      case '<': out.append("&lt;"); continue;
      case '>': out.append("&gt;"); continue;
      case '"': out.append("&quot;"); continue;
      // The parser would turn these into other white space or drop them; a reference keeps them.
      case 0x9: case 0xA: case 0xD: PridejOdkaz(out, c); continue;
      default: break;
    }
    if (!PovolenVXml(c)) { out.push_back(' '); continue; }
    const unsigned char b = NaCp1250(c);
    if (b != 0) out.push_back(static_cast<char>(b));
    else PridejOdkaz(out, c);
  }
}

std::string Escapuj(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size() + 8);
  PridejText(out, utf8);
  return out;
}

void PridejJmeno(std::string& out, std::string_view s) {
  const size_t zacatek = out.size();
  size_t i = 0;
  while (i < s.size()) {
    const char32_t c = Dekoduj(s, i);
    // A colon would make a namespace prefix of the name.
    const bool ascii_jmeno = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                             c == '-' || c == '.';
    if (ascii_jmeno) { out.push_back(static_cast<char>(c)); continue; }
    // Letters of the code page; its punctuation of the 0x2000 block is no name character.
    const bool pismeno = (c >= 0xC0 && c < 0x2000 && c != 0xD7 && c != 0xF7) || (c >= 0x2070 && c <= 0x218F);
    const unsigned char b = pismeno ? NaCp1250(c) : 0;
    out.push_back(b != 0 ? static_cast<char>(b) : '_');
  }
  // A name begins with a letter or '_' and "xmlns" would declare a namespace.
  const std::string_view jmeno(out.data() + zacatek, out.size() - zacatek);
  const char prvni = jmeno.empty() ? '\0' : jmeno[0];
  if (jmeno.empty() || (prvni >= '0' && prvni <= '9') || prvni == '-' || prvni == '.' || jmeno == "xmlns") {
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(zacatek), '_');
  }
}

void PridejSurove(std::string& out, std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const char32_t c = Dekoduj(s, i);
    const unsigned char b = NaCp1250(c);
    out.push_back(b != 0 ? static_cast<char>(b) : '_');
  }
}

std::string Zkrat(std::string_view s, size_t max_znaku) {
  size_t i = 0;
  size_t znaku = 0;
  while (i < s.size() && znaku < max_znaku) {
    Dekoduj(s, i);
    ++znaku;
  }
  return std::string(s.substr(0, i));
}

std::string_view Orez(std::string_view t) {
  auto bila = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  size_t a = 0;
  size_t b = t.size();
  while (a < b && bila(t[a])) ++a;
  while (b > a && bila(t[b - 1])) --b;
  return t.substr(a, b - a);
}

}  // namespace xmltext
