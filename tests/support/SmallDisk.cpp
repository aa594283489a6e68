/*
 * Mounts and resizes a tmpfs, runs work in forked children and compares folder trees, so that a
 * command can be met by a full disk at a chosen write. A walk counts the command's writes in one
 * child, then for each chosen point restores the files and runs the command in a new child with
 * the fault point armed. Children share the mount with the test but not its memory, so their
 * results come back through small files on the test drive.
 */
#include "support/SmallDisk.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/Journal.h"
#include "support/TestSupport.h"

namespace gv::test {

bool SmallDisk::Mount(const std::filesystem::path& at, int64_t bytes) {
  mountPoint = at;
  if (::unshare(CLONE_NEWNS) != 0) return Fail("unshare(CLONE_NEWNS)");
  // The new namespace starts with the old one's propagation settings. Where / is shared, the tmpfs
  // mounted below would appear outside as well, so this has to come before it.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return Fail("making / private");
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  if (::mount("gvtest", at.c_str(), "tmpfs", 0, options.c_str()) != 0) return Fail("mount -t tmpfs");
  mounted = true;
  return true;
}

// Reads errno, so it has to be called straight after the call that failed. It returns false so
// that callers can return its result directly.
bool SmallDisk::Fail(const std::string& what) {
  problem = what + ": " + std::strerror(errno);
  return false;
}

bool SmallDisk::LeaveFree(int64_t freeBytes) {
  struct statvfs st {};
  if (::statvfs(mountPoint.c_str(), &st) != 0) return Fail("statvfs");
  // Used space is total less free blocks. With 16384 blocks of 4096 bytes and 16000 free, 384 *
  // 4096 = 1572864 bytes are used, and LeaveFree(0) makes exactly that the size.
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
  // The lazy unmount succeeds even while a file on the disk is still open.
  if (mounted) ::umount2(mountPoint.c_str(), MNT_DETACH);
}

bool RunInChild(const std::function<void()>& work) {
  const pid_t child = ::fork();
  if (child == 0) {
    // The child leaves by _exit, so no destructor runs in it. A SmallDisk destroyed there would
    // unmount the disk under the parent, which shares the namespace.
    work();
    ::_exit(ChildFinished);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child that ends with status 0 or 1, or by a signal, does not count as finished.
  return WIFEXITED(status) && WEXITSTATUS(status) == ChildFinished;
}

namespace {

// The fault callback takes no argument, so the disk reaches it through this pointer.
SmallDisk* g_fillingDisk = nullptr;

void FillTheDiskNow() {
  // If the disk cannot be shrunk the child ends with 1, which RunInChild reports as not finished;
  // otherwise the run would go on with room left and prove nothing.
  if (g_fillingDisk == nullptr || !g_fillingDisk->LeaveFree(0)) ::_exit(1);
}

}  // namespace

std::vector<int64_t> FillPoints(int64_t last, int64_t edge, int64_t between) {
  const char* every = std::getenv("GRIDVANE_EVERY_WRITE");
  const bool all = every != nullptr && std::string(every) == "1";
  // With last = 200 and the default 40 and 40, the stride is (200 - 80) / 40 = 3: points 1 to 40,
  // then 43, 46 up to 160, then 161 to 200. A short command gives a stride of 1, so every write is
  // a point.
  const int64_t stride = std::max<int64_t>(1, (last - 2 * edge) / std::max<int64_t>(1, between));
  std::vector<int64_t> points;
  for (int64_t n = 1; n <= last; ++n)
    if (all || n <= edge || n > last - edge || (n - edge) % stride == 0) points.push_back(n);
  return points;
}

void FillAtWrite(SmallDisk& disk, int64_t n) {
  g_fillingDisk = n > 0 ? &disk : nullptr;
  SetWriteFaultPoint(n, n > 0 ? FillTheDiskNow : nullptr);
}

bool PutFilesBack(SmallDisk& disk, const std::filesystem::path& pristine, int64_t freeBytes) {
  namespace fs = std::filesystem;
  // The disk may still be full from the run before, so it grows first. The room is reckoned on top
  // of the old files, whose own space comes free as well when they are removed.
  if (!disk.LeaveFree(16 << 20)) return false;
  for (const auto& entry : fs::directory_iterator(disk.mountPoint)) fs::remove_all(entry.path());
  for (const auto& entry : fs::directory_iterator(pristine))
    test::CopyTree(entry.path(), disk.mountPoint / entry.path().filename());
  return freeBytes < 0 || disk.LeaveFree(freeBytes);
}

bool MountOverFolder(SmallDisk& disk, const std::filesystem::path& folder, const std::filesystem::path& pristine) {
  namespace fs = std::filesystem;
  fs::remove_all(pristine);
  // The copy must be made before the mount, which hides the folder's own files.
  test::CopyTree(folder, pristine);
  return disk.Mount(folder, 64 << 20) && PutFilesBack(disk, pristine);
}

std::string ReadWholeHostFile(const std::filesystem::path& file) {
  // Into one string made the file's size at the start (the walks read whole drives around
  // every window and press), and on to its end as it is then.
  std::ifstream in(file, std::ios::binary);
  std::string text;
  std::error_code ec;
  if (const auto size = std::filesystem::file_size(file, ec); !ec) text.reserve(size);
  // The loop goes by the count read, not the stream's state: the last, short read sets the fail
  // bit but still delivers bytes. A file of 70000 bytes comes as 65536, then 4464, then 0.
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer), in.gcount() > 0) text.append(buffer, static_cast<std::size_t>(in.gcount()));
  return text;
}

HostTree ReadHostTree(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  HostTree tree;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    // Read while a program may still be writing: a file that is renamed or removed meanwhile
    // is no error (the next look sees the tree as it is then).
    const std::string rel = it->path().lexically_relative(root).string();
    // An error on one entry goes here and not into ec, which would end the whole loop.
    std::error_code gone;
    if (it->is_directory(gone)) {
      // The final "/" makes a folder and a file of the same name different keys.
      tree[rel + "/"] = "";
      continue;
    }
    tree[rel] = ReadWholeHostFile(it->path());
  }
  return tree;
}

std::string TreeDifferences(const HostTree& before, const HostTree& after) {
  std::string out;
  for (const auto& [path, bytes] : before) {
    const auto it = after.find(path);
    if (it == after.end()) out += "  only before: " + path + "\n";
    else if (it->second != bytes) out += "  differs: " + path + "\n";
  }
  for (const auto& entry : after)
    if (!before.count(entry.first)) out += "  only after: " + entry.first + "\n";
  return out;
}

namespace {

int64_t g_writesCounted = 0;

void CountOneWrite() {
  ++g_writesCounted;
  // Sets the point again for the very next write, so the count goes on to the end of the work.
  SetWriteFaultPoint(1, CountOneWrite);
}

}  // namespace

int64_t CountWritesInChild(const std::function<void()>& work) {
  const std::filesystem::path countFile = DriveC() / "writes-counted";
  // An old count must not be taken for this run's. If the child leaves no file, the read below
  // fails and writes stays -1.
  std::filesystem::remove(countFile);
  const bool finished = RunInChild([&] {
    g_writesCounted = 0;
    SetWriteFaultPoint(1, CountOneWrite);
    work();
    SetWriteFaultPoint(0, nullptr);
    std::ofstream(countFile) << g_writesCounted;
  });
  if (!finished) return -1;
  int64_t writes = -1;
  std::ifstream(countFile) >> writes;
  return writes;
}

ChildTold RunInChildTelling(const std::function<void()>& work) {
  const std::filesystem::path toldFile = DriveC() / "messages-told";
  const std::filesystem::path countFile = DriveC() / "messages-counted";
  std::filesystem::remove(toldFile);
  std::filesystem::remove(countFile);
  ChildTold outcome;
  // The log is cleared in the child's copy only; the parent's messages stay. The count has a file
  // of its own because a message text may hold line breaks. A child that ended early leaves no
  // files, so told is empty and messages is 0.
  outcome.finished = RunInChild([&] {
    Messages().log.clear();
    work();
    SetWriteFaultPoint(0, nullptr);
    std::ofstream out(toldFile);
    for (const auto& m : Messages().log) out << m.text << "\n";
    std::ofstream(countFile) << Messages().log.size();
  });
  outcome.told = ReadWholeHostFile(toldFile);
  std::ifstream(countFile) >> outcome.messages;
  return outcome;
}

void WalkFillPoints(SmallDisk& disk, const std::filesystem::path& pristine, const std::function<void()>& press,
                    int64_t leastWrites, const std::function<void(const FilledRun&)>& check) {
  if (!PutFilesBack(disk, pristine)) {
    ADD_FAILURE() << disk.problem;
    return;
  }
  // Counted with room on the disk, so that the number covers the command's whole run. A child that
  // did not finish gives -1, which the check below catches for any leastWrites from 0 up.
  const int64_t writes = CountWritesInChild(press);
  if (writes < leastWrites) {
    ADD_FAILURE() << "the command made " << writes << " writes, fewer than " << leastWrites;
    return;
  }
  for (const int64_t n : FillPoints(writes)) {
    FilledRun run;
    run.n = n;
    run.writes = writes;
    run.when = "full from write " + std::to_string(n) + " of " + std::to_string(writes);
    // Each point starts from the same files, so that write n is the same write as in the counted
    // run.
    if (!PutFilesBack(disk, pristine)) {
      ADD_FAILURE() << run.when << ": " << disk.problem;
      return;
    }
    run.told = RunInChildTelling([&] {
      // Armed inside the child, so the parent's own writes never set it off. The shrunken size
      // does outlast the child, and check sees the disk as the command left it.
      FillAtWrite(disk, n);
      press();
    });
    if (!run.told.finished) {
      ADD_FAILURE() << run.when << ": the command did not run to its end";
      return;
    }
    check(run);
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace gv::test
