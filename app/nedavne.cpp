/*
 * Keeps an ordered list of unique paths in memory, newest first, and copies it to and from
 * numbered settings values; changes reach the settings only through Uloz.
 */
#include "nedavne.h"

#include <algorithm>

#include "platform/config.h"
#include "platform/numbers.h"

namespace {
constexpr const char* SEKCE = "Recent File List";
}

void C_NedavneSoubory::Pridej(const std::string& cesta) {
  if (cesta.empty()) return;
  // Exact string comparison: paths differing in case stay separate entries.
  cesty_.erase(std::remove(cesty_.begin(), cesty_.end(), cesta), cesty_.end());
  cesty_.insert(cesty_.begin(), cesta);
  if (static_cast<int>(cesty_.size()) > kapacita_) cesty_.resize(static_cast<size_t>(kapacita_));
}

void C_NedavneSoubory::Odeber(int i) {
  if (i >= 0 && i < static_cast<int>(cesty_.size())) cesty_.erase(cesty_.begin() + i);
}

void C_NedavneSoubory::Nacti(plt::Config& config) {
  cesty_.clear();
  for (int i = 1; i <= kapacita_; ++i) {
    const std::string c = config.ReadString(SEKCE, plt::Format("File%d", i), "");
    // Gaps close up: with only File1 and File3 set, they become entries 0 and 1.
    if (!c.empty() && std::find(cesty_.begin(), cesty_.end(), c) == cesty_.end()) cesty_.push_back(c);
  }
}

void C_NedavneSoubory::Uloz(plt::Config& config) const {
  // Runs to the capacity, so a shortened list leaves no stale values: three paths of ten remove
  // File4 to File10.
  for (int i = 1; i <= kapacita_; ++i) {
    const std::string klic = plt::Format("File%d", i);
    if (i <= static_cast<int>(cesty_.size()))
      config.WriteString(SEKCE, klic, cesty_[static_cast<size_t>(i - 1)]);
    else
      config.Remove(SEKCE, klic);
  }
  config.Flush();
}

std::string C_NedavneSoubory::Popisek(int i, const std::string& cesta) {
  // Index 0 gives "&1 ", 8 gives "&9 ", and 9 gives "1&0 ", making 0 the mnemonic.
  std::string s = i < 9 ? plt::Format("&%d ", i + 1) : plt::Format("1&0 ");
  for (char c : cesta) {
    s += c;
    if (c == '&') s += '&';
  }
  return s;
}
