#include "platform/ForcedWrites.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>
#include <thread>
#include <vector>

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

void ForceBatch::AddOpenFile(int fd, const std::string& hostPath) {
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) {
    failed_ = true;
    failures_.push_back({hostPath, fd < 0 ? EBADF : errno});
    return;
  }
  items_.push_back({fd, false, S_ISDIR(st.st_mode), st.st_dev, hostPath});
}

void ForceBatch::AddPath(const std::string& hostPath, bool folder) {
  const int fd = ::open(hostPath.c_str(), (folder ? O_DIRECTORY : 0) | O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A file gone since (a temporary renamed away, a created file rolled off) has nothing to put.
    if (folder || errno != ENOENT) {
      failed_ = true;
      failures_.push_back({hostPath, errno});
    }
    return;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || (!folder && !S_ISREG(st.st_mode))) {
    const int error = errno;
    ::close(fd);
    if (folder) {
      failed_ = true;
      failures_.push_back({hostPath, error != 0 ? error : ENOTDIR});
    }
    return;
  }
  items_.push_back({fd, true, folder, st.st_dev, hostPath});
}

bool ForceBatch::Run() {
  bool ok = !failed_;
  // Each item is put on the disk by its own call (a file's own write-back error shows only
  // there), all at once: the file system folds calls made together into one flush of its
  // journal, and none waits for other programs' unwritten data as a sync of the whole file
  // system would. A file system's items are counted as one forced write: the disk takes one.
  std::vector<dev_t> devices;
  for (const Item& item : items_)
    if (std::find(devices.begin(), devices.end(), item.device) == devices.end()) devices.push_back(item.device);
  for (std::size_t d = 0; d < devices.size(); ++d) CountForcedWrite();
  std::vector<int> itemError(items_.size(), 0);
  auto force = [&](std::size_t i) {
    if ((items_[i].folder ? ::fsync(items_[i].fd) : ::fdatasync(items_[i].fd)) != 0) itemError[i] = errno != 0 ? errno : EIO;
  };
  std::vector<std::thread> helpers;
  helpers.reserve(items_.empty() ? 0 : items_.size() - 1);
  for (std::size_t i = 1; i < items_.size(); ++i) {
    try {
      helpers.emplace_back(force, i);
    } catch (const std::system_error&) {
      force(i);  // no thread to spare: this one waits in turn
    }
  }
  if (!items_.empty()) force(0);
  for (std::thread& t : helpers) t.join();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (itemError[i] == 0) continue;
    ok = false;
    failures_.push_back({items_[i].hostPath, itemError[i]});
  }
  for (const Item& item : items_)
    if (item.owned) ::close(item.fd);
  items_.clear();
  failed_ = false;
  return ok;
}

}  // namespace gv
