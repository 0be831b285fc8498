#pragma once
// The road of "open a project" as the program takes it, for the end-to-end tests: the route and
// the drawing engine (which makes the settings record) made in the program's order, the sheet
// settings reset, the project read, its levels and flows settled and the display list rebuilt.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/kresli.h"
#include "drawing/profil_vypis.h"
#include "model/profily.h"
#include "model/trasa.h"
#include "model/vykres.h"
#include "pelto_version.h"
#include "platform/prompt.h"
#include "prostredi.h"

namespace e2e {

using testfiles::CtiSoubor;
using testfiles::Nahrad;
using testfiles::Prostredi;
using testfiles::ZapisSoubor;

class Otevreni : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    slozka_ = Prostredi("PELTO_TEST_OUT") + "e2e/" + info->test_suite_name() + "." + info->name() + "/";
    std::filesystem::remove_all(slozka_);
    std::filesystem::create_directories(slozka_);
    const char* xdg = std::getenv("XDG_DATA_HOME");
    ma_xdg_ = xdg != nullptr;
    if (xdg) xdg_ = xdg;
    setenv("XDG_DATA_HOME", (slozka_ + "xdg").c_str(), 1);
    g_ProfilyVykopu.SmazVse();
    g_ProfilyPotrubi.SmazVse();
    trasa_ = std::make_unique<C_Trasa>();
    kresli_ = std::make_unique<CKresli>();
  }
  void TearDown() override {
    kresli_.reset();
    trasa_.reset();
    g_ProfilyVykopu.SmazVse();
    g_ProfilyPotrubi.SmazVse();
    if (ma_xdg_) setenv("XDG_DATA_HOME", xdg_.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
  }

  // examples/demo.sxml with its stylesheet and document type in this build's data folder.
  std::string Demo() {
    const std::string cesta = slozka_ + "demo.sxml";
    const std::string demo = CtiSoubor(Prostredi("PELTO_FIXTURES") + "../../examples/demo.sxml");
    EXPECT_FALSE(demo.empty());
    ZapisSoubor(cesta, Nahrad(demo, PELTO_INSTALL_DATA_DIR, Prostredi("PELTO_DATA_DIR")));
    return cesta;
  }

  // What the document does on loading a ".sxml": the result of the reader.
  int Otevri(const std::string& cesta) {
    CVykres::pVykres->SetDefault();
    const int r = trasa_->PrectiSe_MS_XML(cesta, false);
    if (r != 0) return r;
    trasa_->InterpolujCelyList();
    trasa_->SectiPrutoky();
    kresli_->UpdatePP(false);
    return r;
  }

  std::vector<std::string> Radky() const {
    std::vector<std::string> r;
    std::istringstream in(VypisDisplejList(*kresli_));
    std::string radek;
    while (std::getline(in, radek)) r.push_back(radek);
    return r;
  }

  std::string slozka_;
  std::string xdg_;
  bool ma_xdg_ = false;
  std::unique_ptr<C_Trasa> trasa_;
  std::unique_ptr<CKresli> kresli_;
  plt::ScriptedPrompts prompts_;
  plt::ScopedPrompts scope_{&prompts_};
};

}  // namespace e2e
