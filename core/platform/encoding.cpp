/*
 * Converts text between UTF-8 and code page 1250 and counts, cuts and describes UTF-8 text.
 * DecodeUtf8 decides what a valid character is for the conversions to 1250, the validity check and
 * the length functions, so they agree on where characters begin and end. Both conversion
 * directions read one table, built on first use; the three conversions to 1250 share Encode and
 * differ only in what they do with a character the table lacks.
 */
#include "platform/encoding.h"

#include <iconv.h>

#include <unordered_map>

#include "platform/numbers.h"

namespace plt {
namespace {

// Decodes one UTF-8 character at `i`; returns its length, or 0 when the bytes there do not form
// a valid character.
size_t DecodeUtf8(std::string_view s, size_t i, char32_t& c) {
  // `i` must lie inside `s`. On a return of 0 `c` may hold a half-built value, so callers must not
  // use it.
  const unsigned char b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    c = b0;
    return 1;
  }
  size_t len;
  char32_t min;
  // The lead byte gives the length and the first bits; `min` is the smallest value that needs that
  // length. C5 BE gives 5, then (5 << 6) | 3E = U+017E. C0 80 gives 0, below 0x80, and is refused
  // at the end as overlong.
  if ((b0 & 0xE0) == 0xC0) {
    len = 2; c = b0 & 0x1F; min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3; c = b0 & 0x0F; min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4; c = b0 & 0x07; min = 0x10000;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const unsigned char b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return len;
}

// Does no checking of its own: the caller must pass a valid code point.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The bytes code page 1250 leaves undefined.
bool IsUndefinedIn1250(unsigned c) { return c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 || c == 0x98; }

// The upper half of code page 1250 in UTF-8, asked of iconv once. The five bytes 1250 leaves
// undefined travel as the C1 controls of the same number.
struct Tabulka1250 {
  std::string utf8[128];
  std::unordered_map<char32_t, char> zpet;

  Tabulka1250() {
    iconv_t cd = iconv_open("UTF-8", "CP1250");
    // Each byte is converted alone, so one failure affects only its own entry. A byte that iconv
    // cannot convert, or all of them when iconv_open failed, falls back to the code point of the
    // same number (0x81 becomes C2 81), so no entry stays empty.
    for (unsigned b = 0x80; b < 0x100; ++b) {
      std::string& u = utf8[b - 0x80];
      char in = static_cast<char>(b);
      char buf[8];
      char* src = &in;
      size_t srcLeft = 1;
      char* dst = buf;
      size_t dstLeft = sizeof buf;
      if (!IsUndefinedIn1250(b) && cd != reinterpret_cast<iconv_t>(-1) &&
          iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1) && srcLeft == 0)
        u.assign(buf, static_cast<size_t>(dst - buf));
      else
        AppendUtf8(u, b);
      char32_t c = 0;
      // Only an entry that is exactly one character gets a way back, which keeps the two
      // directions inverse: 0x8A gives U+0160 and U+0160 gives 0x8A.
      if (DecodeUtf8(u, 0, c) == u.size()) zpet.emplace(c, static_cast<char>(b));
    }
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  }
};

const Tabulka1250& Tabulka() {
  static const Tabulka1250 t;
  return t;
}

// A character missing from 1250 goes to `escape` if given, else to `replacement`, else it ends the
// conversion with an error. `replaced` must not be null when `replacement` is given.
bool Encode(std::string_view utf8, std::string& out, EncodingError* error, const char* replacement,
            size_t* replaced, void (*escape)(char32_t, std::string&) = nullptr) {
  const Tabulka1250& t = Tabulka();
  std::string result;
  result.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t c = 0;
    const size_t len = DecodeUtf8(utf8, i, c);
    if (len == 1) {
      result += static_cast<char>(c);
    } else {
      auto it = len == 0 ? t.zpet.end() : t.zpet.find(c);
      if (it != t.zpet.end()) {
        result += it->second;
      } else if (escape) {
        escape(len == 0 ? U'\uFFFD' : c, result);
      } else if (replacement) {
        result += *replacement;
        ++*replaced;
      } else {
        if (error) {
          error->offset = i;
          error->invalid_utf8 = len == 0;
          error->character = len == 0 ? U'\uFFFD' : c;
        }
        return false;
      }
    }
    // An invalid byte advances by one, so decoding resumes at the very next byte: a cut-off E2 82
    // counts as two invalid bytes and yields two replacements.
    i += len == 0 ? 1 : len;
  }
  // `out` is touched only here, after the whole input has passed, which is what leaves it
  // unchanged on failure.
  out.swap(result);
  return true;
}

}  // namespace

void AppendUtf8Character(std::string& out, char32_t c) { AppendUtf8(out, c); }

bool Utf8ToCp1250(std::string_view utf8, std::string& out, EncodingError* error) {
  return Encode(utf8, out, error, nullptr, nullptr);
}

size_t Utf8ToCp1250Replacing(std::string_view utf8, std::string& out, char replacement) {
  size_t replaced = 0;
  // The result can be ignored: with a replacement given, Encode has no failing path.
  Encode(utf8, out, nullptr, &replacement, &replaced);
  return replaced;
}

std::string Utf8ToCp1250Escaped(std::string_view utf8, void (*escape)(char32_t, std::string&)) {
  std::string out;
  Encode(utf8, out, nullptr, nullptr, nullptr, escape);
  return out;
}

std::string Cp1250ToUtf8(std::string_view cp1250) {
  const Tabulka1250& t = Tabulka();
  std::string out;
  out.reserve(cp1250.size() + cp1250.size() / 4);
  for (char ch : cp1250) {
    // Where char is signed, the upper half would be negative and index before the table without
    // this cast.
    const unsigned char b = static_cast<unsigned char>(ch);
    if (b < 0x80)
      out += ch;
    else
      out += t.utf8[b - 0x80];
  }
  return out;
}

std::string DescribeCharacter(char32_t c) {
  std::string number = Format("U+%04X", static_cast<unsigned>(c));
  if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return number;
  std::string s = "\"";
  AppendUtf8(s, c);
  return s + "\" (" + number + ")";
}

bool IsValidUtf8(std::string_view text) {
  char32_t c;
  for (size_t i = 0; i < text.size();) {
    const size_t len = DecodeUtf8(text, i, c);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

size_t Utf8Length(std::string_view utf8) {
  size_t n = 0;
  char32_t c;
  for (size_t i = 0; i < utf8.size(); ++n) {
    const size_t len = DecodeUtf8(utf8, i, c);
    // Steps like Encode and Utf8Left, so cutting at this count returns the whole text.
    i += len == 0 ? 1 : len;
  }
  return n;
}

std::string Utf8Left(std::string_view utf8, size_t count) {
  size_t i = 0;
  char32_t c;
  for (size_t n = 0; n < count && i < utf8.size(); ++n) {
    const size_t len = DecodeUtf8(utf8, i, c);
    i += len == 0 ? 1 : len;
  }
  return std::string(utf8.substr(0, i));
}

std::string Utf8LeftBytes(std::string_view utf8, size_t max_bytes) {
  size_t i = 0;
  char32_t c;
  while (i < utf8.size()) {
    size_t len = DecodeUtf8(utf8, i, c);
    if (len == 0) len = 1;
    // The whole character must fit: "až" cut to 2 bytes gives "a", since ž would end at byte 3.
    if (i + len > max_bytes) break;
    i += len;
  }
  return std::string(utf8.substr(0, i));
}

bool ReadLine(std::istream& in, std::string& line) {
  // A getline on a stream already at its end leaves the string alone, so this keeps an old line
  // from surviving a false return.
  line.clear();
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

}  // namespace plt
