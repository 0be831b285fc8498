/*
 * Splits a display list's dump into lines and counts those with a given beginning and content.
 */
#include "builder_prostredi.h"

#include <sstream>

#include "drawing/profil_vypis.h"

std::vector<std::string> RadkyVypisu(const CKresli& k) {
  std::vector<std::string> r;
  std::istringstream in(VypisDisplejList(k));
  std::string radek;
  while (std::getline(in, radek)) r.push_back(radek);
  return r;
}

int PocetRadku(const std::vector<std::string>& radky, const std::string& zacatek, const std::string& obsah) {
  int n = 0;
  // rfind from position 0 can match only at the line's start; an empty `obsah` leaves the prefix
  // as the sole condition.
  for (const auto& r : radky)
    if (r.rfind(zacatek, 0) == 0 && (obsah.empty() || r.find(obsah) != std::string::npos)) ++n;
  return n;
}
