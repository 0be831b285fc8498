#include "platform/paths.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "pelto_version.h"
#include "platform/numbers.h"

namespace plt {
namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::string WithSlash(std::string s) {
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

}  // namespace

std::string ExecutablePath() {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::string();
  return p.string();
}

std::string DataDir() {
  std::string env = Env("PELTO_DATA_DIR");
  if (!env.empty()) {
    // Written into project prologs, so it must not depend on the folder the program runs in.
    if (env[0] != '/') {
      std::error_code ec;
      std::filesystem::path abs = std::filesystem::absolute(env, ec);
      if (!ec) env = abs.lexically_normal().string();
    }
    return WithSlash(env);
  }
  std::string exe = ExecutablePath();
  if (!exe.empty()) {
    // /proc/self/exe is already free of symbolic links, so ".." may be resolved lexically.
    std::filesystem::path dir = std::filesystem::path(exe).parent_path() / ".." / "share" / "pelto";
    return WithSlash(dir.lexically_normal().string());
  }
  return WithSlash(PELTO_INSTALL_DATA_DIR);
}

namespace {

// An XDG base folder: the variable when it holds an absolute path, else $HOME/<fallback>.
bool XdgDir(const char* variable, const char* fallback, std::string& path) {
  std::string xdg = Env(variable);
  // The XDG rule: a relative value is invalid and ignored.
  if (!xdg.empty() && xdg[0] == '/') {
    while (xdg.size() > 1 && xdg.back() == '/') xdg.pop_back();
    path = xdg;
    return true;
  }
  std::string home = Env("HOME");
  if (home.empty()) return false;
  while (home.size() > 1 && home.back() == '/') home.pop_back();
  path = (home == "/" ? std::string() : home) + fallback;
  return true;
}

}  // namespace

bool UserDataDir(std::string& path) { return XdgDir("XDG_DATA_HOME", "/.local/share", path); }

bool UserConfigDir(std::string& path) { return XdgDir("XDG_CONFIG_HOME", "/.config", path); }

std::string ModulePath(const void* address) {
  Dl_info info{};
  link_map* map = nullptr;
  if (dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0)
    return ExecutablePath();
  // The main program has an empty name in the loader's list (and dladdr would give argv[0]).
  if (!map || !map->l_name || map->l_name[0] == '\0') return ExecutablePath();
  std::error_code ec;
  std::filesystem::path p = std::filesystem::weakly_canonical(map->l_name, ec);
  return ec ? std::string(map->l_name) : p.string();
}

std::string FormatFileTimeUtc(std::time_t t) {
  std::tm tm{};
  if (!gmtime_r(&t, &tm)) return std::string();
  return Format(" (%02d.%02d.%d %02d:%02d:%02d)", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900, tm.tm_hour,
                tm.tm_min, tm.tm_sec);
}

bool FileWriteTime(const std::string& path, std::time_t& t) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return false;
  t = st.st_mtime;
  return true;
}

}  // namespace plt
