#pragma once
// A scratch folder of its own for each test of the program, whole files read and written, and a
// project whose document-type declaration is another one.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// "<test output>/app/<suite>.<test>/", made empty; ends with '/'.
inline std::string SlozkaTestu() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const char* out = std::getenv("PELTO_TEST_OUT");
  const std::string slozka =
      std::string(out ? out : "/tmp/") + "app/" + info->test_suite_name() + "." + info->name() + "/";
  std::filesystem::remove_all(slozka);
  std::filesystem::create_directories(slozka);
  return slozka;
}

inline std::string PrectiSoubor(const std::string& cesta) {
  std::ifstream f(cesta, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void ZapisSoubor(const std::string& cesta, const std::string& obsah) {
  std::ofstream(cesta, std::ios::binary | std::ios::trunc) << obsah;
}

// The project text with its document-type declaration replaced by `deklarace`.
inline std::string SJinouDeklaraci(std::string obsah, const std::string& deklarace) {
  const size_t d = obsah.find("<!DOCTYPE");
  if (d != std::string::npos) obsah.replace(d, obsah.find('>', d) + 1 - d, deklarace);
  return obsah;
}
