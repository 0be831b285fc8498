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
  bool smazano = false;
  for (int pokus = 0; pokus < 100; ++pokus) {
    int fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
      // A leftover of another user's killed save that we may not write: it is only a leftover.
      if (errno == EACCES && !smazano && ::unlink(temp_.c_str()) == 0) {
        smazano = true;
        continue;
      }
      return error_ = errno;
    }
    int r;
    while ((r = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (r != 0) {
      const int e = errno;
      ::close(fd);
      return error_ = e;
    }
    // While we waited, the other save may have renamed this very file over the target: then the
    // lock is on the target, and the temporary name must be opened anew.
    struct stat drzeny, podle_jmena;
    if (::fstat(fd, &drzeny) == 0 && ::stat(temp_.c_str(), &podle_jmena) == 0 &&
        drzeny.st_dev == podle_jmena.st_dev && drzeny.st_ino == podle_jmena.st_ino) {
      if (::ftruncate(fd, 0) != 0) {
        const int e = errno;
        ::close(fd);
        return error_ = e;
      }
      fd_ = fd;
      return 0;
    }
    ::close(fd);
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
  if (!e && ::stat(target_.c_str(), &st) == 0 && ::fchmod(fd_, st.st_mode & 07777) != 0) e = errno;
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
  ::unlink(temp_.c_str());  // still ours: we hold its lock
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
