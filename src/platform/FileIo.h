#pragma once
// Whole reads and writes at an offset of an open file: the system calls may move fewer bytes
// than asked, or be interrupted by a signal, and every caller wants the whole run or a failure.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unistd.h>

namespace gv {

// Writes all `count` bytes at `at`; false on the first error.
inline bool WriteAllAt(int fd, const void* data, std::size_t count, int64_t at) {
  const char* from = static_cast<const char*>(data);
  while (count > 0) {
    const ssize_t put = ::pwrite(fd, from, count, static_cast<off_t>(at));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    from += put;
    count -= static_cast<std::size_t>(put);
    at += put;
  }
  return true;
}

// Reads up to `count` bytes at `at`; returns how many were read (fewer at the end of the file
// or on an error).
inline std::size_t ReadUpToAt(int fd, void* out, std::size_t count, int64_t at) {
  char* to = static_cast<char*>(out);
  std::size_t got = 0;
  while (got < count) {
    const ssize_t n = ::pread(fd, to + got, count - got, static_cast<off_t>(at) + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

// Room for a whole file's bytes, `size` bytes or more, not cleared. A file read whole at every
// load (the season's summaries are megabytes) would otherwise be read into new memory each
// time, every page of which the system must hand over afresh: the room of an image let go is
// kept (two at most) and given to the next read that fits in it.
std::shared_ptr<char[]> ReadBuffer(std::size_t size);

// For tests: how many rooms are kept, and letting go of them.
std::size_t SpareReadBuffersForTests();
void ForgetReadBuffersForTests();

}  // namespace gv
