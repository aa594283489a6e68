#pragma once
// What the host's file system says about a file, for caches of what was read from it: a
// cache keeps the stamp its bytes were read under, and reads again when the file's stamp
// differs. The stamp holds the file's identity (device, inode), its size and both its
// modification and change times, so a file rewritten by this program, replaced by a copy or
// edited by another process shows a new stamp; the change time cannot be set back by any
// process, so even a rewrite that keeps the size and restores the modification time does.
#include <cstdint>
#include <string_view>

namespace gv {

struct FileStamp {
  bool Exists = false;  // a regular file was found at the path
  uint64_t Device = 0;
  uint64_t Inode = 0;
  int64_t Size = 0;
  int64_t ModifiedNs = 0;  // nanoseconds since 1970
  int64_t ChangedNs = 0;
  // The file's last change lies far enough in the past (more than the file system's clock
  // step) that any later change is sure to give a different stamp. A stamp taken right after
  // a write is not settled: a second write within the same clock step could leave the same
  // times and size behind, so a cache must not keep bytes read under such a stamp.
  bool Settled = false;

  // The same file in the same state (Settled is not compared).
  bool SameState(const FileStamp& other) const {
    return Exists == other.Exists && Device == other.Device && Inode == other.Inode && Size == other.Size &&
           ModifiedNs == other.ModifiedNs && ChangedNs == other.ChangedNs;
  }
};

// The stamp of the file at a program path (Exists false when there is no regular file there
// or the drive is not ready). Take it before reading the bytes it is to guard.
FileStamp StampFile(std::string_view winPath);

// The stamp of an open file (Exists false when it is not a regular file).
FileStamp StampOpenFile(int fd);

// The stamp of the folder at a host path (Exists false when no folder is there). A folder's
// times change whenever a name in it is made, removed or renamed, so a kept reading of its
// names stands while its stamp does. Take it before reading the names it is to guard.
FileStamp StampHostFolder(const char* hostPath);

// For tests: the clock the Settled rule reads, in nanoseconds since 1970 (nullptr: the
// system's real-time clock). A test moves it ahead to have freshly written files settled.
void SetFileStampClockForTests(int64_t (*now)());

}  // namespace gv
