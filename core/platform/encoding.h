#pragma once
// Text inside the program is UTF-8. The older text formats (.sew, lists, catalogues, VYKRES.INI)
// are in code page 1250 and are converted here, at the file boundary. Length limits count
// characters, never bytes, and a cut never splits a character.

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace plt {

// What stopped a conversion to code page 1250.
struct EncodingError {
  size_t offset = 0;          // byte offset of the character in the UTF-8 input
  char32_t character = 0;     // the character 1250 cannot hold (U+FFFD for invalid UTF-8)
  bool invalid_utf8 = false;  // the input was not valid UTF-8 at `offset`
};

// UTF-8 -> code page 1250. True on success. On failure `out` is left unchanged and `error` (when
// given) names the first character that cannot be converted; nothing is dropped silently.
bool Utf8ToCp1250(std::string_view utf8, std::string& out, EncodingError* error = nullptr);

// The same, but every character 1250 cannot hold (and every invalid byte) becomes `replacement`.
// For callers that have already told the user. Returns how many characters were replaced.
size_t Utf8ToCp1250Replacing(std::string_view utf8, std::string& out, char replacement = '?');

// The same for a format with an escape of its own: every character 1250 cannot hold (an invalid
// byte counts as U+FFFD) is handed to `escape`, which appends the format's form of it.
std::string Utf8ToCp1250Escaped(std::string_view utf8, void (*escape)(char32_t, std::string&));

// Code page 1250 -> UTF-8. Never fails: the five bytes 1250 leaves undefined (0x81, 0x83, 0x88,
// 0x90, 0x98) become the control characters U+0081... so that they survive a round trip.
std::string Cp1250ToUtf8(std::string_view cp1250);

// Appends the UTF-8 form of the character `c` (a valid code point).
void AppendUtf8Character(std::string& out, char32_t c);

// A character for a message: "Ж" (U+0416); control characters only by their number.
std::string DescribeCharacter(char32_t c);

// UTF-8 well-formedness (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);

// Number of characters; every byte that does not belong to a valid character counts as one.
size_t Utf8Length(std::string_view utf8);

// The first `count` characters of `utf8` (all of it when shorter).
std::string Utf8Left(std::string_view utf8, size_t count);

// The longest prefix of at most `max_bytes` bytes that ends on a character boundary.
std::string Utf8LeftBytes(std::string_view utf8, size_t max_bytes);

// Reads one line from `in`, accepting LF and CR LF line ends (the end is not stored). The last
// line may lack its line end. False when nothing is left to read.
bool ReadLine(std::istream& in, std::string& line);

}  // namespace plt
