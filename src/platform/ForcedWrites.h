#pragma once
// Forced writes: every call of the program that waits until bytes are on the disk (fsync,
// fdatasync, syncfs) is made here and counted, so what a save costs the disk can be read back
// (the benchmarks report it a game).
//
// A batch puts several files and folders on the disk at once: every item's own call is made
// at the same time, so the file system folds them into one flush of its journal (one forced
// write for each file system, instead of one round trip per file), and none of them waits for
// other programs' unwritten data, as a sync of the whole file system would.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gv {

// How many forced writes this process has made so far.
int64_t ForcedWritesSoFar();

// fdatasync: the file's bytes and what reading them back needs (its length).
bool ForceFileData(int fd);
// fsync: a folder's names, or a file with all its metadata.
bool ForceWhole(int fd);
// The same for a path (a folder when `folder`); false when it cannot be opened.
bool ForcePath(const std::string& hostPath, bool folder);

class ForceBatch {
 public:
  ForceBatch() = default;
  ~ForceBatch();
  ForceBatch(const ForceBatch&) = delete;
  ForceBatch& operator=(const ForceBatch&) = delete;

  // A file open for the batch: the batch does not close it. `hostPath` names it in Failures.
  void AddOpenFile(int fd, const std::string& hostPath = {});
  // A file or folder by its host path (opened by the batch; a missing file is passed over, a
  // file that cannot be opened otherwise fails the batch).
  void AddPath(const std::string& hostPath, bool folder);
  // Puts every item on the disk; false when any could not be.
  bool Run();
  // After a Run that failed: the items that could not be put on the disk (or opened), by their
  // host paths, each with the system's error number.
  struct Failure {
    std::string hostPath;
    int error = 0;
  };
  const std::vector<Failure>& Failures() const { return failures_; }

 private:
  struct Item {
    int fd;
    bool owned;
    bool folder;
    dev_t device;
    std::string hostPath;
  };
  std::vector<Item> items_;
  bool failed_ = false;
  std::vector<Failure> failures_;
};

}  // namespace gv
