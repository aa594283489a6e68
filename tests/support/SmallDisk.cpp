#include "support/SmallDisk.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gv::test {

bool SmallDisk::Mount(const std::filesystem::path& at, int64_t bytes) {
  mountPoint = at;
  if (::unshare(CLONE_NEWNS) != 0) return Fail("unshare(CLONE_NEWNS)");
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return Fail("making / private");
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  if (::mount("gvtest", at.c_str(), "tmpfs", 0, options.c_str()) != 0) return Fail("mount -t tmpfs");
  mounted = true;
  return true;
}

bool SmallDisk::Fail(const std::string& what) {
  problem = what + ": " + std::strerror(errno);
  return false;
}

bool SmallDisk::LeaveFree(int64_t freeBytes) {
  struct statvfs st {};
  if (::statvfs(mountPoint.c_str(), &st) != 0) return Fail("statvfs");
  const int64_t used = static_cast<int64_t>(st.f_blocks - st.f_bfree) * static_cast<int64_t>(st.f_frsize);
  const std::string options = "size=" + std::to_string(used + freeBytes);
  if (::mount("gvtest", mountPoint.c_str(), "tmpfs", MS_REMOUNT, options.c_str()) != 0)
    return Fail("remount of " + mountPoint.string() + " with " + options + " (" + std::to_string(used) + " bytes used)");
  return true;
}

int64_t SmallDisk::FreeBytes() const {
  struct statvfs st {};
  if (::statvfs(mountPoint.c_str(), &st) != 0) return -1;
  return static_cast<int64_t>(st.f_bavail) * static_cast<int64_t>(st.f_frsize);
}

SmallDisk::~SmallDisk() {
  if (mounted) ::umount2(mountPoint.c_str(), MNT_DETACH);
}

bool RunInChild(const std::function<void()>& work) {
  const pid_t child = ::fork();
  if (child == 0) {
    work();
    ::_exit(ChildFinished);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == ChildFinished;
}

}  // namespace gv::test
