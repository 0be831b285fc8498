#include "platform/encoding.h"

#include <cerrno>
#include <iconv.h>

#include "platform/numbers.h"

namespace plt {
namespace {

// Decodes one UTF-8 character at `i`; returns its length, or 0 when the bytes there do not form
// a valid character.
size_t DecodeUtf8(std::string_view s, size_t i, char32_t& c) {
  const unsigned char b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    c = b0;
    return 1;
  }
  size_t len;
  char32_t min;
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

// The bytes code page 1250 leaves undefined; they travel as the C1 controls of the same number.
bool IsUndefinedIn1250(unsigned c) { return c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 || c == 0x98; }

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (ok()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  // Converts one character (or byte) `in`; false when iconv cannot.
  bool One(std::string_view in, std::string& out) {
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buf[8];
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1) || srcLeft != 0) return false;
    out.append(buf, static_cast<size_t>(dst - buf));
    return true;
  }

 private:
  iconv_t cd_;
};

// Converts UTF-8 to 1250 character by character so that the first character iconv refuses is
// known exactly. ASCII, the bulk of every file, bypasses iconv.
bool Encode(std::string_view utf8, std::string& out, EncodingError* error, const char* replacement,
            size_t* replaced) {
  Iconv cv("CP1250", "UTF-8");
  std::string result;
  result.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t c = 0;
    const size_t len = DecodeUtf8(utf8, i, c);
    bool done = false;
    if (len == 1) {
      result += static_cast<char>(c);
      done = true;
    } else if (len > 1) {
      if (c < 0x100 && IsUndefinedIn1250(c)) {
        result += static_cast<char>(c);
        done = true;
      } else {
        done = cv.ok() && cv.One(utf8.substr(i, len), result);
      }
    }
    if (!done) {
      if (!replacement) {
        if (error) {
          error->offset = i;
          error->invalid_utf8 = len == 0;
          error->character = len == 0 ? U'\uFFFD' : c;
        }
        return false;
      }
      result += *replacement;
      ++*replaced;
    }
    i += len == 0 ? 1 : len;
  }
  out.swap(result);
  return true;
}

}  // namespace

bool Utf8ToCp1250(std::string_view utf8, std::string& out, EncodingError* error) {
  return Encode(utf8, out, error, nullptr, nullptr);
}

size_t Utf8ToCp1250Replacing(std::string_view utf8, std::string& out, char replacement) {
  size_t replaced = 0;
  Encode(utf8, out, nullptr, &replacement, &replaced);
  return replaced;
}

std::string Cp1250ToUtf8(std::string_view cp1250) {
  Iconv cv("UTF-8", "CP1250");
  std::string out;
  out.reserve(cp1250.size() + cp1250.size() / 4);
  for (size_t i = 0; i < cp1250.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(cp1250[i]);
    if (b < 0x80 || IsUndefinedIn1250(b) || !cv.ok() || !cv.One(cp1250.substr(i, 1), out))
      AppendUtf8(out, b);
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
    if (i + len > max_bytes) break;
    i += len;
  }
  return std::string(utf8.substr(0, i));
}

bool ReadLine(std::istream& in, std::string& line) {
  line.clear();
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

}  // namespace plt
