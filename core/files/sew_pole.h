#pragma once
// Lines and fields of the older text files: the ".sew" project and the lists. They were read
// line by line into a fixed buffer in Windows text mode, so a line is what such a read gave: its
// line feed kept, the carriage return before it gone, and a longer line cut into pieces of the
// buffer's size. The field readers work on such a line; its end is the end of the range or a
// zero byte.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sewpole {

// How reading a field ended.
struct S_Pole {
  const char* konec = nullptr;  // the character at which the reading stopped
  int kod = 0;                  // 0 read; -1 too long; -3 empty; -c stopped at character c
  bool Precteno() const { return kod == 0; }
};

// The first position at or after `p` that is no tab (and, for the second, no blank either).
const char* PreskocTaby(const char* p, const char* konec);
const char* PreskocTabyAMezery(const char* p, const char* konec);

// One number field: "#" gives -1000.0 (not given); otherwise the characters "0"-"9", "-", "."
// and "," (a decimal point) up to a tab, a blank or the end of the line. Any other character
// stops it with minus its code (as an unsigned byte; -10 for the line feed after a number), and
// `hodnota` then holds what came before it. More than 62 number characters give -1, none (also
// a field at the line feed) -3.
S_Pole CtiCislo(const char* p, const char* konec, double& hodnota);

// One text field up to a tab, a line feed or the end of the line, at most `max_znaku` bytes
// (-1 when longer). `text` gets the bytes as they stand (code page 1250).
S_Pole CtiText(const char* p, const char* konec, size_t max_znaku, std::string& text);

// The code that C_Trasa::PrectiDouble or C_Trasa::PrectiText returned in place of a position;
// 0 for a position.
inline int KodPole(const char* vysledek) {
  const intptr_t v = reinterpret_cast<intptr_t>(vysledek);
  return v < 0 ? static_cast<int>(v) : 0;
}

// The lines of a file as a reader with room for `max_znaku` characters a line saw them: a line
// ends after its line feed, or after `max_znaku` characters, whatever comes first; the carriage
// return of a CR LF line end (and one ending the file) is dropped. The views stay valid as long
// as the object.
class C_Radky {
 public:
  C_Radky(std::string_view obsah, size_t max_znaku);
  // The next line, with its line feed when it had one; false at the end of the file.
  bool Dalsi(std::string_view& radek);

 private:
  std::string text_;
  size_t pozice_ = 0;
  size_t max_znaku_;
};

// The line without its line feed.
inline std::string_view BezKonceRadku(std::string_view radek) {
  if (!radek.empty() && radek.back() == '\n') radek.remove_suffix(1);
  return radek;
}

// The whole file; false when it cannot be opened or read.
bool NactiSoubor(const std::string& cesta, std::string& obsah);

}  // namespace sewpole
