#include "mainwindow/DriveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "league/Edition.h"
#include "platform/HostPaths.h"

namespace gv {

namespace {

// Kept open until the program ends: closing it would drop the lock.
int heldLock = -1;

std::string InUseText(const std::filesystem::path& folder) {
  return std::string("Another copy of ") + ProductName + " is already using the data folder " + folder.string() +
         ".\nOnly one copy of the program can use a data folder at a time. Close the other copy, then start the "
         "program again.";
}

}  // namespace

DriveClaim ClaimProgramDrive() {
  DriveClaim claim;
  const std::optional<std::filesystem::path> root = DriveRoot('C');
  if (!root) {
    // No data folder at all: nothing to share, and the start reports what is missing itself.
    claim.held = true;
    return claim;
  }
  claim.folder = *root;
  if (heldLock >= 0) {
    claim.held = true;
    return claim;
  }
  const std::filesystem::path file = *root / DriveLockFileName;
  // Opening an existing file changes nothing in it; a missing one is made empty once.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    // A drive where the lock file cannot be made (read-only) cannot be written by a second
    // program either; the start goes on and meets the drive as it is.
    claim.held = true;
    return claim;
  }
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const bool taken = errno == EWOULDBLOCK;
    ::close(fd);
    if (taken) {
      claim.refusal = InUseText(*root);
      return claim;
    }
    // A file system without locks: the program runs as before.
    claim.held = true;
    return claim;
  }
  heldLock = fd;
  claim.held = true;
  return claim;
}

}  // namespace gv
