#pragma once
// A small reader of INI files with the semantics of the old private-profile functions: sections
// and keys are matched without regard to case, the first occurrence counts, a missing file or key
// gives the caller's default.

#include <string>
#include <string_view>
#include <vector>

namespace plt {

class IniFile {
 public:
  // Reads `path` as code page 1250 (as UTF-8 when it starts with the UTF-8 byte order mark).
  // False, with no values, when the file cannot be read.
  bool Load(const std::string& path);
  // Takes the text of a file already in UTF-8.
  void Parse(std::string_view utf8);

  bool Has(std::string_view section, std::string_view key) const;

  // The integer of the value: leading blanks, an optional sign and decimal digits, as far as they
  // go (0 when the value does not start with a number, the limits of int beyond them). `def` when
  // the key is missing or its value empty.
  int GetInt(std::string_view section, std::string_view key, int def) const;

  // The value without surrounding blanks and quotes, cut to `max_chars` characters; `def` (also
  // cut) when the key is missing.
  std::string GetString(std::string_view section, std::string_view key, std::string_view def,
                        size_t max_chars) const;

 private:
  struct Value {
    std::string section;  // folded to lower case
    std::string key;      // folded to lower case
    std::string value;
  };
  const Value* Find(std::string_view section, std::string_view key) const;
  std::vector<Value> values_;
};

}  // namespace plt
