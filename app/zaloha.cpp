// The autosave copy: its name, its whole-or-nothing write, and the interval's checks.

#include "zaloha.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "model/trasa.h"
#include "platform/atomic_file.h"

std::string CestaZalohy(const std::string& projekt) {
  if (projekt.size() < 3) return std::string();
  return projekt.substr(0, projekt.size() - 3) + "BAK";
}

int ZapisZalohu(C_Trasa& trasa, const std::string& projekt) {
  const std::string cil = CestaZalohy(projekt);
  if (cil.empty()) return EINVAL;
  // A write under way (the project's own save) is not interrupted, nor told about by a message.
  if (trasa.zapis_bezi) return 1;
  const unsigned char zmeneno = trasa.zmeneno;
  std::string obsah;
  const int r = trasa.SestavXML(obsah, false);
  trasa.zmeneno = zmeneno;
  if (r != 0) return 1;
  return plt::WriteFileAtomically(cil, obsah);
}

bool PrectiInterval(const std::string& text, int& minuty) {
  const auto mezera = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  size_t a = 0, b = text.size();
  while (a < b && mezera(text[a])) ++a;
  while (b > a && mezera(text[b - 1])) --b;
  if (a == b) return false;
  int n = 0;
  for (size_t i = a; i < b; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    n = n * 10 + (text[i] - '0');
    if (n > NEJDELSI_INTERVAL_ZALOHY) return false;
  }
  minuty = n;
  return true;
}

int OrezInterval(int minuty) { return std::clamp(minuty, 0, NEJDELSI_INTERVAL_ZALOHY); }

int PeriodaZalohy(int minuty, int jednotka_ms) {
  minuty = OrezInterval(minuty);
  jednotka_ms = std::clamp(jednotka_ms, 1, 60000);
  // 600 minutes of 60000 ms stay far below INT_MAX.
  static_assert(static_cast<long long>(NEJDELSI_INTERVAL_ZALOHY) * 60000 < INT_MAX);
  return minuty * jednotka_ms;
}
