#include "platform/JournalRecords.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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

RecordRewrite RewriteFailed(int fd, const std::string& path = {}) {
  NoteFailedWrite(path, errno);
  if (fd >= 0) ::close(fd);
  MarkSaveFailed();
  return RecordRewrite::Failed;
}

}  // namespace

RecordRewriter::RecordRewriter(std::string_view winPath, int recordLength)
    : recordLength_(recordLength), old_(RewriteOldBytes()) {
  // The bytes kept from the last rewrite stay until the read: a file of the same length is
  // read over them without clearing them first.
  const auto host = MapPath(winPath);
  if (!host || recordLength <= 0) {
    early_ = RewriteFailed(-1);
    return;
  }
  path_ = host->native();
  fd_ = ::open(path_.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (fd_ < 0 && errno == ENOENT) {
    // A missing file is made whole at the rewrite.
    old_.clear();
    missing_ = read_ = true;
    return;
  }
  if (fd_ < 0) {
    const bool notInPlace = errno == EACCES || errno == EPERM || errno == EROFS || errno == ELOOP || errno == EISDIR;
    early_ = notInPlace ? RecordRewrite::NotInPlace : RewriteFailed(-1);
    return;
  }
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    early_ = RecordRewrite::NotInPlace;
    return;
  }
  if (!RewriteReadAll(fd_, old_, st.st_size)) {
    early_ = RewriteFailed(fd_, path_);
    fd_ = -1;
    return;
  }
  // The file as the save has made it so far (changes it holds until its commit).
  OverlayHeldWrites(path_, 0, reinterpret_cast<uint8_t*>(old_.data()), static_cast<int64_t>(old_.size()));
  read_ = true;
}

RecordRewriter::~RecordRewriter() {
  if (fd_ >= 0) ::close(fd_);
}

RecordRewrite RecordRewriter::Rewrite(std::string_view bytes) {
  if (early_) return *early_;
  early_ = RecordRewrite::Failed;  // once only
  const std::filesystem::path host(path_);
  const int recordLength = recordLength_;
  if (missing_) {
    // The journal notes that the file was not there.
    if (!JournalBeforeWrite(host, 0, 0)) return RewriteFailed(-1, path_);
    CountLowLevelWrite();
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 || !WriteAllAt(fd, bytes.data(), bytes.size(), 0)) return RewriteFailed(fd, path_);
    ::close(fd);
    return RecordRewrite::Written;
  }
  const int fd = fd_;
  fd_ = -1;  // closed below, whatever happens
  const std::string& old = old_;
  const auto oldLength = static_cast<int64_t>(old.size());
  const auto newLength = static_cast<int64_t>(bytes.size());
  if (HoldingWrites() && oldLength == newLength) return RewriteAtCommit(fd, bytes);
  // A file cut or lengthened is changed as it stands on the disk.
  if (!SettleHeldWrites(host)) return RewriteFailed(fd, path_);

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
  if (!JournalBeforeWrites(host, journaled, old)) return RewriteFailed(fd, path_);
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
      return RewriteFailed(fd, path_);
  }
  if (oldLength > newLength) {
    CountLowLevelWrite();
    if (::ftruncate(fd, static_cast<off_t>(newLength)) != 0) return RewriteFailed(fd, path_);
  }
  if (::close(fd) != 0) return RewriteFailed(-1, path_);
  return RecordRewrite::Written;
}

RecordRewrite RecordRewriter::RewriteAtCommit(int fd, std::string_view bytes) {
  const std::filesystem::path host(path_);
  // In a save that writes at its commit only the runs of bytes that change are journaled, and
  // written or held.
  bool ok = true;
  const auto* now = reinterpret_cast<const unsigned char*>(old_.data());
  const auto* wanted = reinterpret_cast<const unsigned char*>(bytes.data());
  ForEachChangedWrite(now, wanted, static_cast<int64_t>(bytes.size()),
                      [&](int64_t at, int64_t length, const std::vector<ByteRange>& runs) {
                        if (!ok) return;
                        const WriteTiming timing = JournalOrHoldWrite(host, runs, at, wanted + at, length, now + at);
                        if (timing == WriteTiming::Failed) {
                          ok = false;
                        } else if (timing == WriteTiming::Now) {
                          CountLowLevelWrite();
                          ok = WriteAllAt(fd, wanted + at, static_cast<std::size_t>(length), at);
                        }
                      });
  if (!ok) return RewriteFailed(fd, path_);
  if (::close(fd) != 0) return RewriteFailed(-1, path_);
  return RecordRewrite::Written;
}

RecordRewrite RewriteChangedRecords(std::string_view winPath, int recordLength, std::string_view bytes) {
  return RecordRewriter(winPath, recordLength).Rewrite(bytes);
}

}  // namespace gv
