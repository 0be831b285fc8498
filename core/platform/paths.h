#pragma once
// Where the program finds its files. The data folder is derived from the running executable
// (never from the command line) or named by PELTO_DATA_DIR; paths keep their real case.

#include <ctime>
#include <string>

namespace plt {

// The installed data folder, ending with '/': $PELTO_DATA_DIR when set and not empty, else
// <folder of the executable>/../share/pelto/ (the build tree mirrors an install), else the
// install prefix compiled in.
std::string DataDir();

// The running executable's full path from /proc/self/exe; "" when the system does not tell.
std::string ExecutablePath();

// The per-user data folder: $XDG_DATA_HOME when absolute, else $HOME/.local/share. No trailing
// '/'. False, with `path` unchanged, when neither is known.
bool UserDataDir(std::string& path);
// The per-user config folder: $XDG_CONFIG_HOME when absolute, else $HOME/.config; as above.
bool UserConfigDir(std::string& path);

// The full path of the loaded file (shared library or executable) that holds `address`.
std::string ModulePath(const void* address);

// " (dd.mm.yyyy hh:mm:ss)" of a time in UTC.
std::string FormatFileTimeUtc(std::time_t t);

// The last-write time of a file; false when it cannot be read.
bool FileWriteTime(const std::string& path, std::time_t& t);

}  // namespace plt
