#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs `f` as a user without privileges (the administrator writes every file, so what a user may
// not write is shown by one who is not): in a child process that becomes "nobody" when we are
// the administrator, here otherwise. The text `f` returns is the failure, empty when it passed.
template <class F>
std::string AsUnprivileged(F f) {
  if (::geteuid() != 0) return f();
  int roura[2];
  if (::pipe(roura) != 0) return "no pipe";
  const pid_t pid = ::fork();
  if (pid < 0) return "no fork";
  if (pid == 0) {
    ::close(roura[0]);
    std::string r = (::setgid(65534) == 0 && ::setuid(65534) == 0) ? f() : std::string("cannot become nobody");
    if (::write(roura[1], r.data(), r.size()) < 0) r.clear();
    ::_exit(0);
  }
  ::close(roura[1]);
  std::string r;
  char buf[256];
  ssize_t n;
  while ((n = ::read(roura[0], buf, sizeof buf)) > 0) r.append(buf, static_cast<size_t>(n));
  ::close(roura[0]);
  int st = 0;
  ::waitpid(pid, &st, 0);
  return r;
}

mode_t Mode(const fs::path& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* out = std::getenv("PELTO_TEST_OUT");
    dir = fs::path(out ? out : "/tmp") /
          ("atomic_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
           "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  static std::string Read(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // Everything in the folder but the named files.
  std::vector<std::string> Others(std::initializer_list<std::string> keep) const {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(dir)) {
      const std::string n = e.path().filename().string();
      bool k = false;
      for (const auto& x : keep) k = k || x == n;
      if (!k) r.push_back(n);
    }
    return r;
  }

  fs::path dir;
};

TEST_F(AtomicFileTest, WritesAndReplacesLeavingNothingBeside) {
  const std::string p = (dir / "projekt.sxml").string();
  ASSERT_EQ(plt::WriteFileAtomically(p, "první"), 0);
  EXPECT_EQ(Read(p), "první");
  ::chmod(p.c_str(), 0640);
  ASSERT_EQ(plt::WriteFileAtomically(p, std::string(100000, 'x')), 0);
  EXPECT_EQ(Read(p), std::string(100000, 'x'));
  struct stat st;
  ASSERT_EQ(::stat(p.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u) << "a replaced file keeps its permission bits";
  EXPECT_TRUE(Others({"projekt.sxml"}).empty());
}

TEST_F(AtomicFileTest, ALinkIsFollowedAndKept) {
  fs::create_directories(dir / "skutecne");
  const fs::path cil = dir / "skutecne" / "a.sxml";
  { std::ofstream(cil) << "staré"; }
  fs::create_symlink("skutecne/a.sxml", dir / "odkaz.sxml");
  fs::create_symlink("odkaz.sxml", dir / "odkaz2.sxml");  // a chain of links
  EXPECT_EQ(plt::SaveTarget((dir / "odkaz2.sxml").string()), (dir / "skutecne" / "a.sxml").string());
  ASSERT_EQ(plt::WriteFileAtomically((dir / "odkaz2.sxml").string(), "nové"), 0);
  EXPECT_TRUE(fs::is_symlink(dir / "odkaz.sxml"));
  EXPECT_TRUE(fs::is_symlink(dir / "odkaz2.sxml"));
  EXPECT_EQ(Read(cil), "nové");
  // A dangling link names the file to create.
  fs::create_symlink("skutecne/b.sxml", dir / "novy.sxml");
  ASSERT_EQ(plt::WriteFileAtomically((dir / "novy.sxml").string(), "b"), 0);
  EXPECT_TRUE(fs::is_symlink(dir / "novy.sxml"));
  EXPECT_EQ(Read(dir / "skutecne" / "b.sxml"), "b");
}

TEST_F(AtomicFileTest, AnAbandonedOrFailedSaveKeepsTheOldFile) {
  const std::string p = (dir / "r.txt").string();
  ASSERT_EQ(plt::WriteFileAtomically(p, "dobrý"), 0);
  {
    plt::AtomicFile f(p);
    ASSERT_EQ(f.Open(), 0);
    ASSERT_EQ(f.Write("rozepsaný"), 0);
    EXPECT_EQ(Read(p), "dobrý");
  }  // never committed
  EXPECT_EQ(Read(p), "dobrý");
  EXPECT_TRUE(Others({"r.txt"}).empty());
  // A folder that does not exist: the error, and nothing made.
  EXPECT_EQ(plt::WriteFileAtomically((dir / "neni" / "r.txt").string(), "x"), ENOENT);
  EXPECT_FALSE(fs::exists(dir / "neni"));
}

// A save killed at any moment leaves at most its one temporary file, which the next save of the
// same target takes over.
TEST_F(AtomicFileTest, KilledSavesLeaveOneLeftoverThatTheNextSaveTakesOver) {
  const std::string p = (dir / "v.sxml").string();
  ASSERT_EQ(plt::WriteFileAtomically(p, "původní"), 0);
  for (int i = 0; i < 5; ++i) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      plt::AtomicFile f(p);
      if (f.Open() == 0) f.Write(std::string(1000 + i, 'k'));
      ::_exit(0);  // killed before the commit: no destructor runs
    }
    int st = 0;
    ::waitpid(pid, &st, 0);
  }
  EXPECT_EQ(Read(p), "původní");
  EXPECT_EQ(Others({"v.sxml"}).size(), 1u);
  ASSERT_EQ(plt::WriteFileAtomically(p, "nový"), 0);
  EXPECT_EQ(Read(p), "nový");
  EXPECT_TRUE(Others({"v.sxml"}).empty());
}

// Two programs saving the same target at once: every save succeeds and the file is always one of
// the saved contents, whole.
TEST_F(AtomicFileTest, ConcurrentSavesOfOneTargetTakeTurns) {
  const std::string p = (dir / "spolecny.txt").string();
  std::vector<pid_t> deti;
  for (int k = 0; k < 3; ++k) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      const std::string obsah(50000 + k, static_cast<char>('a' + k));
      int chyby = 0;
      for (int i = 0; i < 60; ++i) chyby += plt::WriteFileAtomically(p, obsah) != 0;
      ::_exit(chyby == 0 ? 0 : 1);
    }
    deti.push_back(pid);
  }
  for (int i = 0; i < 200; ++i) {
    const std::string s = Read(p);
    if (s.empty()) continue;  // not written yet
    ASSERT_TRUE(s == std::string(50000, 'a') || s == std::string(50001, 'b') ||
                s == std::string(50002, 'c'))
        << "a reader saw a mixed or partial file of " << s.size() << " bytes";
  }
  for (pid_t d : deti) {
    int st = 0;
    ::waitpid(d, &st, 0);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << "a save failed";
  }
  EXPECT_TRUE(Others({"spolecny.txt"}).empty());
}

// Whatever stands under the temporary name is not written through: a link planted there leaves
// the file it names alone, a pipe does not make the save wait for a reader, a directory goes.
TEST_F(AtomicFileTest, WhatStandsUnderTheTemporaryNameIsNeverWrittenThrough) {
  const std::string p = (dir / "p.sxml").string();
  const std::string temp = plt::SaveTempPath(p);
  { std::ofstream(dir / "cizi.txt") << "cizí"; }
  struct Pripad {
    const char* nazev;
    std::function<void()> zaloz;
  };
  const Pripad pripady[] = {
      {"link", [&] { fs::create_symlink(dir / "cizi.txt", temp); }},
      {"dangling link", [&] { fs::create_symlink(dir / "nic.txt", temp); }},
      {"pipe", [&] { ASSERT_EQ(::mkfifo(temp.c_str(), 0666), 0); }},
      {"directory", [&] { fs::create_directory(temp); }},
      {"read-only leftover", [&] {
         { std::ofstream(temp) << "zbytek"; }
         ::chmod(temp.c_str(), 0444);
       }},
  };
  for (const Pripad& c : pripady) {
    SCOPED_TRACE(c.nazev);
    c.zaloz();
    ASSERT_EQ(plt::WriteFileAtomically(p, c.nazev), 0);
    EXPECT_EQ(Read(p), c.nazev);
    EXPECT_FALSE(fs::is_symlink(p));
    EXPECT_EQ(Read(dir / "cizi.txt"), "cizí");
    EXPECT_FALSE(fs::exists(dir / "nic.txt"));
    EXPECT_TRUE(Others({"p.sxml", "cizi.txt"}).empty());
  }
}

// A private file stays private while it is saved; every file ends with the bits it had.
TEST_F(AtomicFileTest, TheNewDataAreOursAloneUntilTheCommitGivesTheOldBits) {
  for (const mode_t bity : {0600u, 0640u, 0664u, 0444u | 0200u}) {
    SCOPED_TRACE(bity);
    const fs::path p = dir / "soukromy.sxml";
    { std::ofstream(p) << "staré"; }
    ASSERT_EQ(::chmod(p.c_str(), bity), 0);
    plt::AtomicFile f(p.string());
    ASSERT_EQ(f.Open(), 0);
    ASSERT_EQ(f.Write("nové"), 0);
    EXPECT_EQ(Mode(f.TempPath()) & 077, 0u) << "readable by others during the save";
    ASSERT_EQ(f.Commit(), 0);
    EXPECT_EQ(Mode(p), bity);
    EXPECT_EQ(Read(p), "nové");
  }
  // a new file gets the mode every new file gets
  const mode_t maska = ::umask(022);
  ::umask(maska);
  ASSERT_EQ(plt::WriteFileAtomically((dir / "novy.txt").string(), "n"), 0);
  EXPECT_EQ(Mode(dir / "novy.txt"), 0666u & ~maska);
}

// A file its user may not write is not replaced behind his back: the save fails as writing it in
// place would, and nothing is left beside it.
TEST_F(AtomicFileTest, AFileTheUserMayNotWriteIsNotReplaced) {
  fs::permissions(dir, fs::perms::all);
  const fs::path p = dir / "chraneny.sxml";
  { std::ofstream(p) << "chráněný"; }
  ASSERT_EQ(::chmod(p.c_str(), 0444), 0);
  const std::string chyba = AsUnprivileged([&]() -> std::string {
    const int r = plt::WriteFileAtomically(p.string(), "přepsaný");
    if (r != EACCES) return "the save gave " + std::to_string(r) + ", not EACCES";
    return std::string();
  });
  EXPECT_EQ(chyba, "");
  EXPECT_EQ(Read(p), "chráněný");
  EXPECT_TRUE(Others({"chraneny.sxml"}).empty());
}

// The administrator saving a user's project leaves it the user's.
TEST_F(AtomicFileTest, TheOwnerAndGroupStay) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can give a file away";
  const fs::path p = dir / "cizi.sxml";
  { std::ofstream(p) << "x"; }
  ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
  ASSERT_EQ(plt::WriteFileAtomically(p.string(), "y"), 0);
  struct stat st;
  ASSERT_EQ(::stat(p.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
}

}  // namespace
