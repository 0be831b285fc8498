/*
 * Checks the folder lookups and the version text by steering what they depend on: environment
 * variables for the folders, a file's time for the version. The environment belongs to the whole
 * process, so the old values are copied before a test changes them. The last test takes the
 * library as it stands.
 */
#include "model/vemlor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/paths.h"

namespace {

namespace fs = std::filesystem;

TEST(Vemlor, ProgramFolderIsTheDataFolder) {
  const char* old = std::getenv("PELTO_DATA_DIR");
  const std::string saved = old ? old : "";
  setenv("PELTO_DATA_DIR", "/Data/Mixed", 1);
  EXPECT_EQ(GetPathEXE(), "/Data/Mixed/");
  setenv("PELTO_DATA_DIR", saved.c_str(), 1);
}

TEST(Vemlor, AppDataFolderOrAFailureCode) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  // Copied because setenv and unsetenv may invalidate what getenv returned; the old pointers serve
  // later only as null checks.
  const std::string xdg = oldXdg ? oldXdg : "", home = oldHome ? oldHome : "";
  setenv("XDG_DATA_HOME", "/srv/user-data", 1);
  std::string cesta = "x";
  EXPECT_EQ(ReadAppDataFromReg(cesta), 0);
  EXPECT_EQ(cesta, "/srv/user-data");
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  cesta = "x";
  // With neither variable set the code is 2 and the output string stays untouched, which the
  // preset "x" shows.
  EXPECT_EQ(ReadAppDataFromReg(cesta), 2);
  EXPECT_EQ(cesta, "x");
  if (oldXdg) setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  if (oldHome) setenv("HOME", home.c_str(), 1);
}

TEST(Vemlor, VersionTextWithTheFileTime) {
  const std::string file = std::string(std::getenv("PELTO_TEST_OUT")) + "vemlor_version_file";
  std::ofstream(file) << "x";
  std::tm tm{};
  tm.tm_year = 2021 - 1900;
  tm.tm_mon = 1;
  tm.tm_mday = 9;
  tm.tm_hour = 7;
  tm.tm_min = 5;
  tm.tm_sec = 9;
  // timegm reads the fields as UTC. Months count from zero, so tm_mon 1 is the 02 in the expected
  // text.
  const std::time_t t = timegm(&tm);
  const struct timespec times[2] = {{t, 0}, {t, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  EXPECT_EQ(SlozVerziSouboru("2, 1, 0, 7", file), "2, 1, 0, 7 (09.02.2021 07:05:09)");
  EXPECT_EQ(SlozVerziSouboru("2, 1, 0, 7", file + ".missing"), "2, 1, 0, 7");
}

TEST(Vemlor, NameAndVersionOfTheLibrary) {
  const std::string name = vemlor_get_name_lib();
  EXPECT_TRUE(fs::path(name).is_absolute()) << name;
  EXPECT_TRUE(fs::exists(name)) << name;
  const std::string version = vemlor_get_version();
  EXPECT_TRUE(std::regex_match(version, std::regex(R"(\d+, \d+, \d+, \d+ \(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d\))")))
      << version;
}

}  // namespace
