#pragma once
// A save killed half way, on purpose: `f` runs in a child process that the system kills (SIGXFSZ)
// as soon as it writes past `mez` bytes into any file, the way a crash or a power cut ends a save
// at a moment nobody chose. True when the child was killed so.

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

inline bool ZabijZapisUprostred(const std::function<void()>& f, rlim_t mez) {
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_DFL);
    const struct rlimit r{mez, mez};
    ::setrlimit(RLIMIT_FSIZE, &r);
    f();
    ::_exit(0);  // not killed: the caller sees that
  }
  int st = 0;
  ::waitpid(pid, &st, 0);
  return WIFSIGNALED(st) && WTERMSIG(st) == SIGXFSZ;
}
