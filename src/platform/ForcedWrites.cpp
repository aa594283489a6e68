#include "platform/ForcedWrites.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

namespace gv {

namespace {

std::atomic<int64_t> g_forcedWrites{0};

void CountForcedWrite() { g_forcedWrites.fetch_add(1, std::memory_order_relaxed); }

}  // namespace

int64_t ForcedWritesSoFar() { return g_forcedWrites.load(std::memory_order_relaxed); }

bool ForceFileData(int fd) {
  CountForcedWrite();
  return ::fdatasync(fd) == 0;
}

bool ForceWhole(int fd) {
  CountForcedWrite();
  return ::fsync(fd) == 0;
}

bool ForcePath(const std::string& hostPath, bool folder) {
  const int fd = ::open(hostPath.c_str(), (folder ? O_DIRECTORY : 0) | O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = folder ? ForceWhole(fd) : ForceFileData(fd);
  ::close(fd);
  return ok;
}

ForceBatch::~ForceBatch() {
  for (const Item& item : items_)
    if (item.owned) ::close(item.fd);
}

void ForceBatch::AddOpenFile(int fd) {
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) {
    failed_ = true;
    return;
  }
  items_.push_back({fd, false, S_ISDIR(st.st_mode), st.st_dev});
}

void ForceBatch::AddPath(const std::string& hostPath, bool folder) {
  const int fd = ::open(hostPath.c_str(), (folder ? O_DIRECTORY : 0) | O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A file gone since (a temporary renamed away, a created file rolled off) has nothing to put.
    if (folder || errno != ENOENT) failed_ = true;
    return;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || (!folder && !S_ISREG(st.st_mode))) {
    ::close(fd);
    if (folder) failed_ = true;
    return;
  }
  items_.push_back({fd, true, folder, st.st_dev});
}

bool ForceBatch::Run() {
  bool ok = !failed_;
  std::vector<bool> done(items_.size(), false);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (done[i]) continue;
    std::size_t onDevice = 0;
    for (std::size_t k = i; k < items_.size(); ++k)
      if (!done[k] && items_[k].device == items_[i].device) ++onDevice;
    if (onDevice == 1) {
      if (!(items_[i].folder ? ForceWhole(items_[i].fd) : ForceFileData(items_[i].fd))) ok = false;
      done[i] = true;
      continue;
    }
    // syncfs reports a write-back error of any file of the file system since the descriptor was
    // opened, so each item's own error still shows.
    CountForcedWrite();
    if (::syncfs(items_[i].fd) != 0) ok = false;
    for (std::size_t k = i; k < items_.size(); ++k)
      if (items_[k].device == items_[i].device) done[k] = true;
  }
  for (const Item& item : items_)
    if (item.owned) ::close(item.fd);
  items_.clear();
  failed_ = false;
  return ok;
}

}  // namespace gv
