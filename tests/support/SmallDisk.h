#pragma once
// A small file system of the test's own: a tmpfs mounted over a folder in a mount namespace of
// this process alone (nothing outside the test sees it, and it goes with the process), whose
// size a test sets so that the disk is full at the moment it chooses. Needs root (or a user
// namespace that allows mounts); `problem` says what failed otherwise.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace gv::test {

struct SmallDisk {
  std::filesystem::path mountPoint;
  bool mounted = false;
  std::string problem;

  // Mounts a tmpfs of `bytes` over `at`.
  bool Mount(const std::filesystem::path& at, int64_t bytes);
  // Sets the file system's size to what its files take now plus `freeBytes` (whole pages).
  bool LeaveFree(int64_t freeBytes);
  int64_t FreeBytes() const;
  ~SmallDisk();

 private:
  bool Fail(const std::string& what);
};

// The exit status a child of RunInChild has when its work ran to its end.
inline constexpr int ChildFinished = 3;

// Runs `work` in a forked child process and waits for it. True when it ran to its end (a child
// that a fault point ended early, or that crashed, gives false).
bool RunInChild(const std::function<void()>& work);

}  // namespace gv::test
