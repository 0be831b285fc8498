#pragma once
// The process-wide objects of the builder tests, made afresh for every test in the order the
// program makes them (route, then drawing engine with its settings record).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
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

// The whole content of a file, "" when it cannot be read.
inline std::string Precti(const std::string& cesta);
// The test output folder (PELTO_TEST_OUT) with its closing slash.
inline std::string VystupniSlozka();
// Compares a display-list dump with its golden file; PELTO_UPDATE_GOLDEN=1 writes the file anew
// and skips the test. Call it last in a test.
inline void PorovnejSeZlatym(const std::string& vypis, const std::string& cesta);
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

inline std::string Precti(const std::string& cesta) {
  std::ifstream in(cesta, std::ios::binary);
  std::ostringstream o;
  o << in.rdbuf();
  return o.str();
}

inline std::string VystupniSlozka() {
  const char* out = std::getenv("PELTO_TEST_OUT");
  return std::string(out ? out : "/tmp/");
}

inline void PorovnejSeZlatym(const std::string& vypis, const std::string& cesta) {
  if (std::getenv("PELTO_UPDATE_GOLDEN")) {
    std::ofstream(cesta, std::ios::binary) << vypis;
    GTEST_SKIP() << "written " << cesta;
  }
  const std::string ocekavany = Precti(cesta);
  ASSERT_FALSE(ocekavany.empty()) << "no golden dump " << cesta;
  EXPECT_EQ(vypis, ocekavany);
}
