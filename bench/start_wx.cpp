// Start of the program to its first painted sheet of the demo project, against a bare wx frame
// that paints one line, measured in the same run: each is started as a process of its own, in
// turn, and timed from the start to the line it prints on its first paint. One line per program
// (best and median of the runs) and the ratio of the medians. Run under a display (xvfb-run),
// from the build tree: the program is the `pelto` beside this one.
//
//   bench_start_wx [demo.sxml] [runs]

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/init.h>

#include "platform/paths.h"

extern char** environ;

namespace {

// The bare frame: a window that paints one line, says so on its first paint and closes.
class HolyRamec : public wxFrame {
 public:
  HolyRamec() : wxFrame(nullptr, wxID_ANY, "bare") {
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
      wxPaintDC dc(this);
      dc.DrawLine(0, 0, 100, 100);
      if (!hotovo_) {
        hotovo_ = true;
        std::printf("painted\n");
        std::fflush(stdout);
        CallAfter([this] { Close(true); });
      }
    });
  }

 private:
  bool hotovo_ = false;
};

class HolaAplikace : public wxApp {
 public:
  bool OnInit() override {
    auto* r = new HolyRamec;
    r->Maximize();
    r->Show();
    return true;
  }
};

// Milliseconds from the start of the process to its first line on standard output; -1 when it
// printed none.
double Zmer(const std::vector<std::string>& argumenty, const std::vector<std::string>& prostredi) {
  int roura[2];
  if (pipe(roura) != 0) return -1;
  posix_spawn_file_actions_t akce;
  posix_spawn_file_actions_init(&akce);
  posix_spawn_file_actions_adddup2(&akce, roura[1], 1);
  posix_spawn_file_actions_addclose(&akce, roura[0]);
  std::vector<char*> argv;
  for (const auto& a : argumenty) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  for (const auto& p : prostredi) env.push_back(p);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  const auto t0 = std::chrono::steady_clock::now();
  const int r = posix_spawn(&pid, argv[0], &akce, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&akce);
  close(roura[1]);
  if (r != 0) {
    close(roura[0]);
    return -1;
  }
  double ms = -1;
  char c;
  while (read(roura[0], &c, 1) == 1) {
    if (c == '\n') {
      ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      break;
    }
  }
  close(roura[0]);
  int stav = 0;
  waitpid(pid, &stav, 0);
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--bare") {
    wxApp::SetInstance(new HolaAplikace);
    return wxEntry(argc, argv);
  }
  const std::string ja = plt::ExecutablePath();
  const std::string slozka = ja.substr(0, ja.rfind('/') + 1);
  const std::string demo = argc > 1 ? argv[1] : std::string(PELTO_SOURCE_DIR) + "/examples/demo.sxml";
  const int behu = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
  char sablona[] = "/tmp/pelto-bench-XXXXXX";
  const char* nastaveni = mkdtemp(sablona);
  const std::vector<std::string> prostredi = {std::string("XDG_CONFIG_HOME=") + (nastaveni ? nastaveni : "/tmp"),
                                              "PELTO_EXIT_AFTER_FIRST_SHEET=1"};
  std::vector<double> holy, program;
  for (int i = 0; i < behu; ++i) {
    holy.push_back(Zmer({ja, "--bare"}, {}));
    program.push_back(Zmer({slozka + "pelto", demo}, prostredi));
  }
  auto radek = [](const char* co, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::printf("%-28s best %8.1f ms  median %8.1f ms  (%zu runs)\n", co, v.front(), v[v.size() / 2], v.size());
    return v[v.size() / 2];
  };
  const double h = radek("bare frame, one line", holy);
  const double p = radek("pelto, demo sheet", program);
  std::printf("ratio of the medians %.2f (goal at most 1.50)\n", h > 0 ? p / h : 0.0);
  return 0;
}
