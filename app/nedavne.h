#pragma once
// The recent-file list of the Project menu: at most ten paths, the last opened first, kept in the
// per-user settings.

#include <string>
#include <vector>

namespace plt {
class Config;
}

class C_NedavneSoubory {
 public:
  explicit C_NedavneSoubory(int kapacita = 10) : kapacita_(kapacita) {}

  // The path goes to the top; one already listed moves there; past the capacity the oldest goes.
  void Pridej(const std::string& cesta);
  void Odeber(int i);
  const std::vector<std::string>& Seznam() const { return cesty_; }

  // Section "Recent File List", values "File1" to "File10".
  void Nacti(plt::Config& config);
  void Uloz(plt::Config& config) const;

  // The menu caption of entry i: its number as the mnemonic, then the path ('&' doubled).
  static std::string Popisek(int i, const std::string& cesta);

 private:
  int kapacita_;
  std::vector<std::string> cesty_;
};
