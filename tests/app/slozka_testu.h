#pragma once
// A scratch folder of its own for each test of the program, and whole files read and written.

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
