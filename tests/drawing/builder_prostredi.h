#pragma once
// The process-wide objects of the builder tests, made afresh for every test in the order the
// program makes them (route, then drawing engine with its settings record).

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/kresli.h"
#include "model/trasa.h"
#include "drawing/profil_vypis.h"
#include "model/vykres.h"

class BuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    trasa = std::make_unique<C_Trasa>();
    kresli = std::make_unique<CKresli>();
  }
  void TearDown() override {
    kresli.reset();
    trasa.reset();
  }
  CVykres* Vykres() { return CVykres::pVykres; }

  std::unique_ptr<C_Trasa> trasa;
  std::unique_ptr<CKresli> kresli;
};

// The dump lines of a display list.
inline std::vector<std::string> RadkyVypisu(const CKresli& k);
// Lines of the dump that begin with `zacatek` and contain `obsah`.
inline int PocetRadku(const std::vector<std::string>& radky, const std::string& zacatek, const std::string& obsah = "");

inline std::vector<std::string> RadkyVypisu(const CKresli& k) {
  std::vector<std::string> r;
  std::istringstream in(VypisDisplejList(k));
  std::string radek;
  while (std::getline(in, radek)) r.push_back(radek);
  return r;
}

inline int PocetRadku(const std::vector<std::string>& radky, const std::string& zacatek, const std::string& obsah) {
  int n = 0;
  for (const auto& r : radky)
    if (r.rfind(zacatek, 0) == 0 && (obsah.empty() || r.find(obsah) != std::string::npos)) ++n;
  return n;
}
