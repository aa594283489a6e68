#pragma once
// A small file system of the test's own: a tmpfs mounted over a folder in a mount namespace of
// this process alone (nothing outside the test sees it, and it goes with the process), whose
// size a test sets so that the disk is full at the moment it chooses. Needs root (or a user
// namespace that allows mounts); `problem` says what failed otherwise.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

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

// The write points a full-disk walk stops a step at, from 1 to `last`. Where a step opens its
// save and where it commits and ends, every write counts apart (the first and the last `edge`);
// between them the same steps write record after record, journal entry after journal entry,
// and `between` points spread evenly stand for them. With GRIDVANE_EVERY_WRITE=1 in the
// environment every write is a point: the thorough run, which takes hours on two cores.
std::vector<int64_t> FillPoints(int64_t last, int64_t edge = 40, int64_t between = 40);

// The disk fills at the n-th low-level write from now (SetWriteFaultPoint): that write and
// every one after it find no room. 0 turns it off.
void FillAtWrite(SmallDisk& disk, int64_t n);

// Empties the disk's folder and puts the files of `pristine` (a folder outside it) in it, with
// room for them; then leaves `freeBytes` free (a negative amount leaves the room as it is).
// False, with `disk.problem` set, when the disk could not be resized.
bool PutFilesBack(SmallDisk& disk, const std::filesystem::path& pristine, int64_t freeBytes = -1);

// Copies the files of `folder` to `pristine` (a new folder outside it), mounts a small disk of
// 64 MB over `folder` and puts the files back on it. False, with `disk.problem` set, when
// the disk could not be made.
bool MountOverFolder(SmallDisk& disk, const std::filesystem::path& folder, const std::filesystem::path& pristine);

// A host file's bytes (empty when it cannot be read).
std::string ReadWholeHostFile(const std::filesystem::path& file);

// Every file and folder under a host folder (by path relative to it, folders with a final '/')
// with its bytes.
using HostTree = std::map<std::string, std::string>;
HostTree ReadHostTree(const std::filesystem::path& root);
// The paths two trees hold differently, a line each ("  differs: ", "  only before: ", "  only
// after: "): empty when they are alike. A failure names the files, never their bytes (a tree can
// hold the program folder's archives, and printed whole it took gigabytes).
std::string TreeDifferences(const HostTree& before, const HostTree& after);


// The exit status a child of RunInChild has when its work ran to its end.
inline constexpr int ChildFinished = 3;

// Runs `work` in a forked child process and waits for it. True when it ran to its end (a child
// that a fault point ended early, or that crashed, gives false).
bool RunInChild(const std::function<void()>& work);

// How many low-level writes `work` makes, run in a child (nothing it changes reaches this
// process; its files are left as it wrote them). -1 when the child did not finish.
int64_t CountWritesInChild(const std::function<void()>& work);

// What a child that ran `work` left for the test: whether it ran to its end, and the messages
// it showed, one a line (the log is cleared first).
struct ChildTold {
  bool finished = false;
  std::string told;
  int messages = 0;  // how many messages were shown
};
ChildTold RunInChildTelling(const std::function<void()>& work);

// One run of a walk over a command's fill points: the disk full from write `n` of `writes` on.
struct FilledRun {
  int64_t n = 0;
  int64_t writes = 0;
  std::string when;  // "full from write n of writes", for failure messages
  ChildTold told;
};
// Walks every fill point of `press`: counts its writes on the disk put back from `pristine`
// (at least `leastWrites`, else a failure), then for each point puts the files back, runs
// `press` in a child with the disk filled from that write on, and hands the run to `check`.
// Stops at the test's first failure.
void WalkFillPoints(SmallDisk& disk, const std::filesystem::path& pristine, const std::function<void()>& press,
                    int64_t leastWrites, const std::function<void(const FilledRun&)>& check);

}  // namespace gv::test
