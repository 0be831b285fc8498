#include "platform/atomic_file.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plt {

namespace {

std::string FolderOf(const std::string& path) {
  const auto lomitko = path.find_last_of('/');
  if (lomitko == std::string::npos) return ".";
  if (lomitko == 0) return "/";
  return path.substr(0, lomitko);
}

void FlushFolder(const std::string& path) {
  const int d = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d < 0) return;
  ::fsync(d);
  ::close(d);
}

// Whether `fd` is the file that `path` names now (the name itself, not a link's target).
bool TyzSoubor(int fd, const std::string& path) {
  struct stat drzeny, podle_jmena;
  return ::fstat(fd, &drzeny) == 0 && ::lstat(path.c_str(), &podle_jmena) == 0 &&
         drzeny.st_dev == podle_jmena.st_dev && drzeny.st_ino == podle_jmena.st_ino;
}

// Removes what stands under a temporary name: the file of a save that was killed, or of one that
// still runs, which is waited for (its lock is taken first), so that two saves take turns and a
// running save never loses its file. True when the name is free again.
bool OdstranZbytek(const std::string& temp) {
  errno = 0;
  const int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    // A link (not followed), or a file we may not read: nothing to wait for.
    if (errno == ENOENT) return true;
    return ::unlink(temp.c_str()) == 0 || errno == ENOENT;
  }
  struct stat st;
  bool volno = false;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    // The save we waited for has put its file in place: the name is free.
    volno = !TyzSoubor(fd, temp) || ::unlink(temp.c_str()) == 0 || errno == ENOENT;
  } else if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    volno = ::rmdir(temp.c_str()) == 0;
  } else {
    volno = ::unlink(temp.c_str()) == 0 || errno == ENOENT;
  }
  const int e = errno;
  ::close(fd);  // the lock goes after the name
  errno = e;
  return volno;
}

}  // namespace

std::string SaveTarget(const std::string& path) {
  std::string p = path;
  // A loop of links ends after as many hops as the system itself follows.
  for (int skok = 0; skok < 40; ++skok) {
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    std::vector<char> buf(static_cast<size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
    const ssize_t n = ::readlink(p.c_str(), buf.data(), buf.size());
    if (n <= 0 || static_cast<size_t>(n) >= buf.size()) return p;
    std::string cil(buf.data(), static_cast<size_t>(n));
    if (cil[0] != '/') {
      const std::string slozka = FolderOf(p);
      cil = (slozka == "/" ? "" : slozka) + "/" + cil;
    }
    p = cil;
  }
  return p;
}

std::string SaveTempPath(const std::string& target) {
  const auto lomitko = target.find_last_of('/');
  const std::string jmeno = lomitko == std::string::npos ? target : target.substr(lomitko + 1);
  const std::string slozka = lomitko == std::string::npos ? "" : target.substr(0, lomitko + 1);
  return slozka + "." + jmeno + ".save~";
}

AtomicFile::AtomicFile(const std::string& path)
    : target_(SaveTarget(path)), temp_(SaveTempPath(target_)) {}

AtomicFile::~AtomicFile() { Abandon(); }

int AtomicFile::Open() {
  Abandon();
  error_ = 0;
  struct stat cil;
  const bool cil_existuje = ::stat(target_.c_str(), &cil) == 0;
  // A save may not do what writing the file in place could not: a file we may not write stays.
  if (cil_existuje && ::access(target_.c_str(), W_OK) != 0) return error_ = errno;
  for (int pokus = 0; pokus < 100; ++pokus) {
    // Always a file of our own making, never what stands under the name (a link, a pipe, a
    // leftover with another mode). Until the commit gives it the target's mode, a file that
    // replaces an existing one is readable by us alone: a private project stays private during
    // its save.
    const int fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                          cil_existuje ? 0600 : 0666);
    if (fd < 0) {
      const int e = errno;
      if (e != EEXIST) return error_ = e;
      if (!OdstranZbytek(temp_)) return error_ = errno ? errno : EEXIST;
      continue;
    }
    int r;
    while ((r = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (r != 0) {
      const int e = errno;
      ::close(fd);
      return error_ = e;
    }
    // Between our creating the file and locking it, the next save may have taken it for a
    // leftover and removed it: then the name must be taken anew.
    if (!TyzSoubor(fd, temp_)) {
      ::close(fd);
      continue;
    }
    fd_ = fd;
    return 0;
  }
  return error_ = EBUSY;
}

int AtomicFile::Write(std::string_view data) {
  if (fd_ < 0) return error_ ? error_ : EBADF;
  if (error_) return error_;
  size_t hotovo = 0;
  while (hotovo < data.size()) {
    const ssize_t n = ::write(fd_, data.data() + hotovo, data.size() - hotovo);
    if (n < 0) {
      if (errno == EINTR) continue;
      return error_ = errno;
    }
    hotovo += static_cast<size_t>(n);
  }
  return 0;
}

int AtomicFile::Commit() {
  if (fd_ < 0) return error_ ? error_ : EBADF;
  int e = error_;
  if (!e && ::fsync(fd_) != 0) e = errno;
  struct stat st;
  if (!e && ::stat(target_.c_str(), &st) == 0) {
    // The replaced file's owner and group where we may give them (always for the administrator,
    // the group for its members), then its permission bits.
    if (::fchown(fd_, st.st_uid, st.st_gid) != 0) (void)!::fchown(fd_, static_cast<uid_t>(-1), st.st_gid);
    if (::fchmod(fd_, st.st_mode & 07777) != 0) e = errno;
  }
  // Only our own file is renamed into place, never one that took its name meanwhile.
  if (!e) {
    errno = 0;
    if (!TyzSoubor(fd_, temp_)) e = errno ? errno : EEXIST;
  }
  if (!e && std::rename(temp_.c_str(), target_.c_str()) != 0) e = errno;
  if (e) {
    error_ = e;
    Abandon();
    return e;
  }
  ::close(fd_);  // the lock goes with the handle, after the rename
  fd_ = -1;
  // The new file is in place; a folder that cannot be flushed does not undo that.
  FlushFolder(target_);
  return 0;
}

void AtomicFile::Abandon() {
  if (fd_ < 0) return;
  if (TyzSoubor(fd_, temp_)) ::unlink(temp_.c_str());  // ours: we hold its lock
  ::close(fd_);
  fd_ = -1;
}

int WriteFileAtomically(const std::string& path, std::string_view data) {
  AtomicFile f(path);
  if (int e = f.Open()) return e;
  if (int e = f.Write(data)) return e;
  return f.Commit();
}

}  // namespace plt
