#pragma once
// Opening files in other programs: a text file in the desktop's editor for it, a help page in the
// desktop's browser. A path is always handed over as one argument, never as part of a command
// line, so no character of it can change what runs. The program installs the desktop's launcher;
// the default one opens nothing and says so on standard error, and tests record what was asked.

#include <string>
#include <vector>

namespace plt {

class Launcher {
 public:
  virtual ~Launcher() = default;
  // Opens a file in the desktop's application for its type; false when that failed.
  virtual bool OpenFile(const std::string& path) = 0;
  // Shows a local HTML page in the desktop's browser; false when that failed.
  virtual bool OpenHelp(const std::string& path) = 0;
};

Launcher& GetLauncher();
// Installs a launcher (not owned); nullptr goes back to the default one.
void SetLauncher(Launcher* launcher);
// Makes the desktop's launcher the one in force (defined in the wx library).
void InstallWxLauncher();

// For tests: remembers every request and answers `result`.
class RecordingLauncher : public Launcher {
 public:
  bool OpenFile(const std::string& path) override {
    files.push_back(path);
    return result;
  }
  bool OpenHelp(const std::string& path) override {
    help.push_back(path);
    return result;
  }
  std::vector<std::string> files;
  std::vector<std::string> help;
  bool result = true;
};

}  // namespace plt
