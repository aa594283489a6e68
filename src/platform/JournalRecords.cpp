#include "platform/JournalRecords.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "platform/FileIo.h"
#include "platform/HostJournal.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "platform/Paths.h"

namespace gv {

namespace {

bool RewriteReadAll(int fd, std::string& out, int64_t length) {
  out.resize(static_cast<std::size_t>(length));
  return ReadUpToAt(fd, out.data(), out.size(), 0) == out.size();
}

// Changed runs at most this far apart are written together.
constexpr int64_t kRewriteJoinGap = 8192;

// The old file's bytes, kept between rewrites: a save rewrites files of the same size in a row.
std::string& RewriteOldBytes() {
  static std::string bytes;
  return bytes;
}

RecordRewrite RewriteFailed(int fd) {
  if (fd >= 0) ::close(fd);
  MarkSaveFailed();
  return RecordRewrite::Failed;
}

}  // namespace

RecordRewrite RewriteChangedRecords(std::string_view winPath, int recordLength, std::string_view bytes) {
  const auto host = MapPath(winPath);
  if (!host || recordLength <= 0) return RewriteFailed(-1);
  int fd = ::open(host->c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    // A missing file is made whole; the journal notes that it was not there.
    if (!JournalBeforeWrite(*host, 0, 0)) return RewriteFailed(-1);
    CountLowLevelWrite();
    fd = ::open(host->c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 || !WriteAllAt(fd, bytes.data(), bytes.size(), 0)) return RewriteFailed(fd);
    ::close(fd);
    return RecordRewrite::Written;
  }
  if (fd < 0) {
    const bool notInPlace = errno == EACCES || errno == EPERM || errno == EROFS || errno == ELOOP || errno == EISDIR;
    return notInPlace ? RecordRewrite::NotInPlace : RewriteFailed(-1);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return RecordRewrite::NotInPlace;
  }
  const int64_t oldLength = st.st_size;
  const auto newLength = static_cast<int64_t>(bytes.size());
  std::string& old = RewriteOldBytes();
  if (!RewriteReadAll(fd, old, oldLength)) return RewriteFailed(fd);

  // The runs of neighbouring records that differ from the old bytes (a record past the old
  // end always does), each written with one call.
  std::vector<ByteRange> runs;
  for (int64_t at = 0; at < newLength; at += recordLength) {
    const int64_t end = std::min(at + recordLength, newLength);
    const bool same = end <= oldLength && old.compare(static_cast<std::size_t>(at), static_cast<std::size_t>(end - at),
                                                      bytes.data() + at, static_cast<std::size_t>(end - at)) == 0;
    if (same) continue;
    if (!runs.empty() && runs.back().offset + runs.back().length == at) {
      runs.back().length = end - runs.back().offset;
    } else {
      runs.push_back({at, end - at});
    }
  }
  if (runs.empty() && oldLength == newLength) {
    ::close(fd);
    return RecordRewrite::Written;
  }
  // The journal takes what the runs overwrite and the tail a shorter file loses.
  std::vector<ByteRange> journaled = runs;
  if (oldLength > newLength) journaled.push_back({newLength, oldLength - newLength});
  if (!JournalBeforeWrites(*host, journaled, old)) return RewriteFailed(fd);
  // Runs a few records apart go to the file in one write, the unchanged records between them
  // written with the bytes they already hold (which need no journal).
  std::vector<ByteRange> writes;
  for (const ByteRange& run : runs) {
    if (!writes.empty() && run.offset - (writes.back().offset + writes.back().length) <= kRewriteJoinGap) {
      writes.back().length = run.offset + run.length - writes.back().offset;
    } else {
      writes.push_back(run);
    }
  }
  for (const ByteRange& run : writes) {
    CountLowLevelWrite();
    if (!WriteAllAt(fd, bytes.data() + run.offset, static_cast<std::size_t>(run.length), run.offset))
      return RewriteFailed(fd);
  }
  if (oldLength > newLength) {
    CountLowLevelWrite();
    if (::ftruncate(fd, static_cast<off_t>(newLength)) != 0) return RewriteFailed(fd);
  }
  if (::close(fd) != 0) return RewriteFailed(-1);
  return RecordRewrite::Written;
}

}  // namespace gv
