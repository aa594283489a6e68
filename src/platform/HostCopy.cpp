/*
 * Copies a file by creating the target, setting its permission bits and moving the bytes with
 * copy_file_range, or with reads and writes from the offset reached when the kernel refuses that
 * call. A tree is copied by recursion, one entry at a time, and stops at the first failure; what
 * was copied by then stays.
 */
#include "platform/HostCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

namespace gv {

namespace {

namespace fs = std::filesystem;

std::size_t g_transferLimit = 0;

std::size_t TransferSize(off_t left) {
  const auto n = static_cast<std::size_t>(left);
  return g_transferLimit > 0 ? std::min(n, g_transferLimit) : n;
}

// Returns false for the caller to pass on; an error of 0 becomes EIO, so a failure never carries
// the number of a success.
bool Failed(int* error, int why) {
  if (error) *error = why != 0 ? why : EIO;
  return false;
}

// Moves `count` bytes from `in` at `at` to `out` at the same offset, by reads and writes.
bool CopyByReads(int in, int out, off_t at, off_t count, int* error) {
  std::vector<char> buffer(static_cast<std::size_t>(256) * 1024);
  while (count > 0) {
    const std::size_t want = std::min(TransferSize(count), buffer.size());
    const ssize_t got = ::pread(in, buffer.data(), want, at);
    if (got < 0) {
      if (errno == EINTR) continue;
      return Failed(error, errno);
    }
    if (got == 0) return true;  // the file ended sooner than its length said
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::pwrite(out, buffer.data() + done, static_cast<std::size_t>(got - done), at + done);
      if (put < 0) {
        if (errno == EINTR) continue;
        return Failed(error, errno);
      }
      // No progress and no error: trying again could loop for ever.
      if (put == 0) return Failed(error, ENOSPC);
      done += put;
    }
    at += got;
    count -= got;
  }
  return true;
}

// Moves the whole of `in` (of `length` bytes) to `out`, in the kernel where it can.
bool CopyBytes(int in, int out, off_t length, int* error) {
  off_t inAt = 0, outAt = 0;
  while (inAt < length) {
    // The call advances inAt and outAt itself, so a short transfer just goes round again: 100
    // bytes at a limit of 40 go as 40, 40 and 20.
    const ssize_t moved = ::copy_file_range(in, &inAt, out, &outAt, TransferSize(length - inAt), 0);
    if (moved > 0) continue;
    if (moved == 0) return true;  // the file ended sooner than its length said
    if (errno == EINTR) continue;
    // With these errors reads and writes take over at inAt, which equals outAt, so nothing already
    // moved is copied again.
    if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == EBADF ||
        errno == EPERM)
      return CopyByReads(in, out, inAt, length - inAt, error);
    return Failed(error, errno);
  }
  return true;
}

}  // namespace

void LimitCopyTransfersForTests(std::size_t bytes) { g_transferLimit = bytes; }

bool CopyHostFile(const fs::path& from, const fs::path& to, bool overwrite, int* error) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return Failed(error, errno);
  struct stat st {};
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int why = errno != 0 ? errno : EINVAL;
    ::close(in);
    return Failed(error, S_ISDIR(st.st_mode) ? EISDIR : why);
  }
  const mode_t mode = st.st_mode & 07777;
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (overwrite ? O_TRUNC : O_EXCL), mode);
  if (out < 0) {
    const int why = errno;
    ::close(in);
    return Failed(error, why);
  }
  // open applies the umask and leaves an existing file's mode alone, so the bits are set here:
  // 0666 under umask 022 would end as 0644.
  bool ok = ::fchmod(out, mode) == 0 || errno == EPERM;
  int why = ok ? 0 : errno;
  if (ok) ok = CopyBytes(in, out, st.st_size, &why);
  // close can report a write that failed late; an earlier error is kept as the cause.
  if (::close(out) != 0 && ok) {
    ok = false;
    why = errno;
  }
  ::close(in);
  return ok || Failed(error, why);
}

bool CopyHostTree(const fs::path& from, const fs::path& to, bool overwrite, int* error) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(from, ec);
  if (ec) return Failed(error, ec.value());
  if (fs::is_symlink(status)) {
    // copy_symlink does not replace what is there, so an old link goes first.
    if (overwrite && fs::is_symlink(fs::symlink_status(to, ec))) fs::remove(to, ec);
    ec.clear();
    fs::copy_symlink(from, to, ec);
    return !ec || Failed(error, ec.value());
  }
  if (!fs::is_directory(status)) return CopyHostFile(from, to, overwrite, error);
  fs::create_directories(to, ec);
  if (ec) return Failed(error, ec.value());
  // A failed step of the iterator ends the loop with ec set, which the return below reports.
  for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec))
    if (!CopyHostTree(it->path(), to / it->path().filename(), overwrite, error)) return false;
  return !ec || Failed(error, ec.value());
}

}  // namespace gv
