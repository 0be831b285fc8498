#pragma once
// A route, a settings record and a data folder of their own for each test of the project files.
// The data folder holds only the document type, so the settings are the built-in defaults and
// the bytes written do not depend on the installed VYKRES.INI.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "model/trasa.h"
#include "model/vykres.h"
#include "platform/encoding.h"
#include "platform/prompt.h"

namespace testfiles {

inline std::string Prostredi(const char* jmeno) {
  const char* v = std::getenv(jmeno);
  return v ? std::string(v) : std::string();
}

inline std::string CtiSoubor(const std::string& cesta) {
  std::ifstream f(cesta, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void ZapisSoubor(const std::string& cesta, const std::string& obsah) {
  std::ofstream f(cesta, std::ios::binary | std::ios::trunc);
  f << obsah;
}

// Replaces every occurrence of `co` by `cim`.
inline std::string Nahrad(std::string s, const std::string& co, const std::string& cim) {
  for (size_t i = s.find(co); i != std::string::npos; i = s.find(co, i + cim.size())) s.replace(i, co.size(), cim);
  return s;
}

class ProjektTest : public ::testing::Test {
 protected:
  void SetUp() override {
    puvodni_data_ = Prostredi("PELTO_DATA_DIR");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    slozka_ = Prostredi("PELTO_TEST_OUT") + "files/" + info->test_suite_name() + "." + info->name() + "/";
    std::filesystem::remove_all(slozka_);
    std::filesystem::create_directories(slozka_ + "data");
    data_ = slozka_ + "data/";
    std::filesystem::copy_file(puvodni_data_ + "sewer.dtd", data_ + "sewer.dtd");
    setenv("PELTO_DATA_DIR", data_.c_str(), 1);
    g_ProfilyVykopu.SmazVse();
    g_ProfilyPotrubi.SmazVse();
    g_PocitadloProfilu = 0;
    vykres_ = std::make_unique<CVykres>();
    trasa_ = std::make_unique<C_Trasa>();
    trasa_->verze = "2, 1, 0, 7";
  }
  void TearDown() override {
    trasa_.reset();
    vykres_.reset();
    g_ProfilyVykopu.SmazVse();
    g_ProfilyPotrubi.SmazVse();
    setenv("PELTO_DATA_DIR", puvodni_data_.c_str(), 1);
  }

  // The bytes the writer gives for the whole project (or the stretch).
  std::string Zapsano(bool jen_rozsah = false) {
    std::ostringstream s;
    EXPECT_EQ(trasa_->ZapisSe_XML(s, jen_rozsah), 0);
    return s.str();
  }

  // A project file of the given body under the usual prolog (document type "sewer.dtd").
  std::string Soubor(const std::string& jmeno, const std::string& telo,
                     const std::string& doctype = "sewer.dtd") {
    const std::string cesta = slozka_ + jmeno;
    std::string bajty;
    plt::Utf8ToCp1250Replacing(telo, bajty);
    ZapisSoubor(cesta, "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
                       "<?xml-stylesheet href=\"sewer.css\" type=\"text/css\"?>\r\n"
                       "<!DOCTYPE sewer SYSTEM \"" + doctype + "\">\r\n"
                       "<sewer>\r\n" + bajty + "</sewer>");
    return cesta;
  }

  int Pocet() const {
    int n = 0;
    for (DL_Trasa* u = trasa_->hlava; u; u = u->next) ++n;
    return n;
  }
  S_Trasa* Prvni(int typ, int kolikaty = 0) const {
    for (DL_Trasa* u = trasa_->hlava; u; u = u->next) {
      if (u->data->typ == typ && kolikaty-- == 0) return u->data;
    }
    return nullptr;
  }

  std::string puvodni_data_;
  std::string slozka_;
  std::string data_;
  std::unique_ptr<CVykres> vykres_;
  std::unique_ptr<C_Trasa> trasa_;
  plt::ScriptedPrompts prompts_;
  plt::ScopedPrompts scope_{&prompts_};
};

}  // namespace testfiles
