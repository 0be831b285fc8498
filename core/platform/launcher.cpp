/*
 * Holds one process-wide launcher pointer, null at start; while it is null, GetLauncher hands out
 * a static fallback that prints the path to standard error and reports failure.
 */
#include "platform/launcher.h"

#include <cstdio>

namespace plt {
namespace {

class NoLauncher : public Launcher {
 public:
  bool OpenFile(const std::string& path) override {
    std::fprintf(stderr, "[open] %s\n", path.c_str());
    return false;
  }
  bool OpenHelp(const std::string& path) override {
    std::fprintf(stderr, "[help] %s\n", path.c_str());
    return false;
  }
};

NoLauncher g_noLauncher;
Launcher* g_launcher = nullptr;

}  // namespace

Launcher& GetLauncher() { return g_launcher ? *g_launcher : g_noLauncher; }

void SetLauncher(Launcher* launcher) { g_launcher = launcher; }

}  // namespace plt
