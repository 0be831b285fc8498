#pragma once
// Saving a file so that whoever reads it, and whatever happens during the save, sees either the
// old file whole or the new one whole. The data go to a temporary file beside the target, are
// flushed to the disk, and only then renamed over the target.
//
// Every target has one temporary name (".<name>.save~" in the target's folder), so a save killed
// half way leaves at most that one file, which the next save of the same target removes. The
// temporary file is locked while it is written: two programs saving the same target at once take
// turns instead of writing into each other's data. A symbolic link is followed: the file it names
// is written and the link stays. A replaced file keeps its permission bits (and its owner and
// group where the system lets us give them); until then the new data are readable by us alone. A
// file that we may not write is not replaced (EACCES), as writing it in place would fail.

#include <string>
#include <string_view>

namespace plt {

// The file that a save of `path` really writes: `path` itself, or the file a symbolic link (or a
// chain of them) leads to, even when that file does not exist yet.
std::string SaveTarget(const std::string& path);

// The temporary name of a save of `target` (as SaveTarget gives it).
std::string SaveTempPath(const std::string& target);

class AtomicFile {
 public:
  // Nothing is opened yet: call Open.
  explicit AtomicFile(const std::string& path);
  // A save that was not committed is abandoned: the temporary file goes, the target stays.
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary file, empty, and locks it; whatever a killed save left under the name
  // is removed first, and a save of the same target that still runs is waited for. 0, or the
  // errno of the failure.
  int Open();
  // Appends data. 0, or the errno of the failure; after a failure Commit fails too.
  int Write(std::string_view data);
  // The temporary file's path, for writers that open the file themselves (they must write only
  // between Open and Commit, and close their own handle before Commit).
  const std::string& TempPath() const { return temp_; }
  // The real target (a symbolic link followed).
  const std::string& Target() const { return target_; }
  // Flushes the data, gives the file the old target's permission bits, renames it over the
  // target and flushes the folder. 0, or the errno of the failure (the target is then untouched).
  int Commit();
  // Gives the save up: the temporary file goes.
  void Abandon();

 private:
  std::string target_;
  std::string temp_;
  int fd_ = -1;
  int error_ = 0;
};

// The whole save in one call. 0, or the errno of the failure.
int WriteFileAtomically(const std::string& path, std::string_view data);

}  // namespace plt
