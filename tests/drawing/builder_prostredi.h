#pragma once
// The process-wide objects of the builder tests, made afresh for every test in the order the
// program makes them (route, then drawing engine with its settings record).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drawing/kresli.h"
#include "model/trasa.h"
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
std::vector<std::string> RadkyVypisu(const CKresli& k);
// Lines of the dump that begin with `zacatek` and contain `obsah`.
int PocetRadku(const std::vector<std::string>& radky, const std::string& zacatek, const std::string& obsah = "");
