#pragma once
// Texts of the XML project file: escaping, code page 1250 and the length limits of read texts.
// Inside the program texts are UTF-8; the project file is code page 1250.

#include <cstddef>
#include <string>
#include <string_view>

namespace xmltext {

// Appends `utf8` to `out` in code page 1250, escaped for an element text or an attribute value:
// "&" "<" ">" and the double quote become entities, characters that XML 1.0 does not allow become
// blanks, and characters that code page 1250 cannot hold become character references, so that
// nothing is lost. A broken UTF-8 sequence is written as U+FFFD.
void PridejText(std::string& out, std::string_view utf8);

// The same text as one string (UTF-8 in, code page 1250 out).
std::string Escapuj(std::string_view utf8);

// An attribute name: a name cannot hold a character reference, so characters outside code page
// 1250 (and characters no XML name may hold, the colon among them) become '_'; a name that is
// empty, begins with no letter or is "xmlns" gets a leading '_'.
void PridejJmeno(std::string& out, std::string_view utf8);

// Appends a text in code page 1250 without escaping (the prolog's paths and the version comment,
// where entities mean nothing); a character the code page cannot hold becomes '_'.
void PridejSurove(std::string& out, std::string_view utf8);

// Appends an ASCII literal unchanged.
inline void Pridej(std::string& out, std::string_view ascii) { out.append(ascii); }

// Byte of code page 1250 for a code point, 0 when the code page has none (code points below 0x80
// map to themselves).
unsigned char NaCp1250(char32_t c);

// The first `max_znaku` characters of a UTF-8 text; never cuts inside a character.
std::string Zkrat(std::string_view utf8, size_t max_znaku);

// Leading and trailing white space removed (blank, tab, CR, LF), as the parser's text of an
// element is taken.
std::string_view Orez(std::string_view text);

}  // namespace xmltext
