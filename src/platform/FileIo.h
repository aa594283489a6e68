#pragma once
// Whole reads and writes at an offset of an open file: the system calls may move fewer bytes
// than asked, or be interrupted by a signal, and every caller wants the whole run or a failure.
// Also the runs a change of a file's bytes writes, and the runs a new file's bytes need.

#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>
#include <unistd.h>

#include "platform/Journal.h"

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

// Equal bytes between two changes fewer than this are journaled with them: an entry's head and
// check cost about as much.
inline constexpr int64_t kBytesAnEntryCosts = 32;
// What a write call costs in bytes, about: equal bytes between two changes fewer than this go
// to the file with them rather than split the write in two.
inline constexpr int64_t kBytesAWriteCosts = 128;
// Zero bytes a file gains fewer than this in a row are written rather than left as a hole: a
// hole spares no page unless it is long, and each costs a call.
inline constexpr int64_t kShortestHole = 512;

// The index (0-7) of the last byte of an 8-byte word read from memory that is not zero; the
// word must not be zero.
inline int LastNonZeroByte(uint64_t word) {
  if constexpr (std::endian::native == std::endian::little) return 7 - std::countl_zero(word) / 8;
  return std::countr_zero(word) / 8 ^ 7;
}

inline uint64_t LoadWord(const unsigned char* at) {
  uint64_t word;
  std::memcpy(&word, at, 8);
  return word;
}

// The runs where `now` and `wanted` (`size` bytes each) differ, each with at least `apart`
// equal bytes between it and the next, in order. Eight bytes are compared at a time.
inline void FindChangedRuns(const unsigned char* now, const unsigned char* wanted, int64_t size, int64_t apart,
                            std::vector<ByteRange>& runs) {
  runs.clear();
  int64_t at = 0;
  while (at < size) {
    while (at + 8 <= size && LoadWord(now + at) == LoadWord(wanted + at)) at += 8;
    while (at < size && now[at] == wanted[at]) ++at;
    if (at >= size) break;
    const int64_t begin = at;
    int64_t last = at;  // the last byte of the run that differs, so far
    while (at < size && at - last <= apart) {
      if (at + 8 <= size) {
        const uint64_t differ = LoadWord(now + at) ^ LoadWord(wanted + at);
        if (differ != 0) last = at + LastNonZeroByte(differ);
        at += 8;
        continue;
      }
      if (now[at] != wanted[at]) last = at;
      ++at;
    }
    runs.push_back({begin, last + 1 - begin});
    at = last + 1;
  }
}

// The writes of a change: the runs that differ (each journaled on its own, kBytesAnEntryCosts
// apart), gathered into writes kBytesAWriteCosts apart (the equal bytes between them written
// over themselves, which needs no journal). `visit(offset, length, runs)` for each write, with
// its runs, in order.
template <class Visit>
void ForEachChangedWrite(const unsigned char* now, const unsigned char* wanted, int64_t size, Visit visit) {
  static std::vector<ByteRange> runs;
  static std::vector<ByteRange> inWrite;
  FindChangedRuns(now, wanted, size, kBytesAnEntryCosts, runs);
  std::size_t i = 0;
  while (i < runs.size()) {
    inWrite.clear();
    inWrite.push_back(runs[i]);
    int64_t end = runs[i].offset + runs[i].length;
    for (++i; i < runs.size() && runs[i].offset - end <= kBytesAWriteCosts; ++i) {
      inWrite.push_back(runs[i]);
      end = runs[i].offset + runs[i].length;
    }
    visit(inWrite.front().offset, end - inWrite.front().offset, inWrite);
  }
}

// The runs of `size` bytes that are not zero, each with at least `hole` zero bytes between it
// and the next: `visit(offset, length)` for each, in order. A file written fresh writes only
// these and leaves the zero runs between them as holes, which read as zero bytes all the same.
template <class Visit>
void ForEachNonZeroRun(const unsigned char* bytes, int64_t size, int64_t hole, Visit visit) {
  int64_t at = 0;
  while (at < size) {
    while (at + 8 <= size && LoadWord(bytes + at) == 0) at += 8;
    while (at < size && bytes[at] == 0) ++at;
    if (at >= size) break;
    const int64_t begin = at;
    int64_t last = at;  // the last byte of the run that is not zero, so far
    while (at < size && at - last <= hole) {
      if (at + 8 <= size) {
        if (const uint64_t word = LoadWord(bytes + at); word != 0) last = at + LastNonZeroByte(word);
        at += 8;
        continue;
      }
      if (bytes[at] != 0) last = at;
      ++at;
    }
    visit(begin, last + 1 - begin);
    at = last + 1;
  }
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
