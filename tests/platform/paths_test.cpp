/*
 * Checks how the data folder, the user data folder, UTC file times and module paths are worked
 * out, largely by changing environment variables and comparing the strings that come back. The
 * environment belongs to the whole process, so a guard object records old values before a change
 * and restores them when its scope ends, which keeps one case from affecting the next.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Sets or removes environment variables for the life of the object.
class EnvVars {
 public:
  void Set(const char* name, std::optional<std::string> value) {
    const char* old = std::getenv(name);
    // Copied before the change, since setenv may invalidate the pointer from getenv. An empty
    // optional means the variable was unset, which differs from set but empty.
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~EnvVars() {
    // Newest first: when one name was set several times, the oldest entry, holding the value from
    // before the test, is written last.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second)
        setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        unsetenv(it->first.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Paths, DataDirFromTheEnvironmentKeepsItsCaseAndEndsWithASlash) {
  EnvVars env;
  env.Set("PELTO_DATA_DIR", "/opt/Pelto Data/Share");
  EXPECT_EQ(plt::DataDir(), "/opt/Pelto Data/Share/");
  env.Set("PELTO_DATA_DIR", "/opt/x/");
  EXPECT_EQ(plt::DataDir(), "/opt/x/");
  // A relative folder is made absolute: project prologs name it.
  env.Set("PELTO_DATA_DIR", "Data/sub/");
  EXPECT_EQ(plt::DataDir(), (std::filesystem::current_path() / "Data" / "sub").string() + "/");
}

TEST(Paths, DataDirBesideTheExecutable) {
  EnvVars env;
  env.Set("PELTO_DATA_DIR", std::nullopt);
  const std::string exe = plt::ExecutablePath();
  ASSERT_FALSE(exe.empty());
  EXPECT_TRUE(fs::path(exe).is_absolute());
  const std::string dir = plt::DataDir();
  // Two levels up from the program: /a/bin/prog gives /a/share/pelto/.
  EXPECT_EQ(dir, (fs::path(exe).parent_path().parent_path() / "share" / "pelto").string() + "/");
  // The build tree mirrors an install: the data lie there.
  EXPECT_TRUE(fs::exists(dir + "VYKRES.INI")) << dir;
  // An empty value counts as unset.
  env.Set("PELTO_DATA_DIR", "");
  EXPECT_EQ(plt::DataDir(), dir);
}

struct UserDirCase {
  std::optional<std::string> xdg;
  std::optional<std::string> home;
  bool found;
  const char* expected;
};

TEST(Paths, UserDataDir) {
  const UserDirCase cases[] = {
      {"/home/jana/.data", "/home/jana", true, "/home/jana/.data"},
      {"/home/jana/.data/", "/home/jana", true, "/home/jana/.data"},
      {"relative/data", "/home/jana", true, "/home/jana/.local/share"},
      {std::nullopt, "/home/jana/", true, "/home/jana/.local/share"},
      {"", "/home/jana", true, "/home/jana/.local/share"},
      {std::nullopt, std::nullopt, false, "untouched"},
      {"relative", "", false, "untouched"},
  };
  for (const UserDirCase& c : cases) {
    SCOPED_TRACE(c.xdg.value_or("(unset)") + " | " + c.home.value_or("(unset)"));
    // Made anew on each pass, so a case starts from the original environment.
    EnvVars env;
    env.Set("XDG_DATA_HOME", c.xdg);
    env.Set("HOME", c.home);
    std::string path = "untouched";
    EXPECT_EQ(plt::UserDataDir(path), c.found);
    EXPECT_EQ(path, c.expected);
  }
}

TEST(Paths, FileTimeIsWrittenInUtc) {
  EnvVars env;
  // Tokyo is nine hours ahead of UTC, so formatting in local time would show 16:05:09.
  env.Set("TZ", "Asia/Tokyo");
  tzset();
  std::tm tm{};
  tm.tm_year = 2021 - 1900;
  // Months count from 0, so 1 is February.
  tm.tm_mon = 1;
  tm.tm_mday = 9;
  tm.tm_hour = 7;
  tm.tm_min = 5;
  tm.tm_sec = 9;
  EXPECT_EQ(plt::FormatFileTimeUtc(timegm(&tm)), " (09.02.2021 07:05:09)");
  std::time_t t = 0;
  EXPECT_FALSE(plt::FileWriteTime("/nonexistent/file", t));
  EXPECT_FALSE(plt::FileWriteTime("", t));
}

TEST(Paths, ModulePathOfTheProgram) {
  // Linked statically, the functions live in the test program itself.
  EXPECT_EQ(plt::ModulePath(reinterpret_cast<const void*>(&plt::DataDir)), plt::ExecutablePath());
}

}  // namespace
