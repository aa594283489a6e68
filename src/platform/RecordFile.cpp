#include "platform/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/FileIo.h"
#include "platform/FileStamp.h"
#include "platform/HostJournal.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"

namespace gv {

void FieldOutOfRecord(std::size_t offset, std::size_t width, std::size_t length) {
  std::fprintf(stderr, "record field at offset %zu (width %zu) lies outside a record of %zu bytes\n", offset,
               width, length);
  std::abort();
}

void IndexOutOfRange(long index, long first, long last) {
  std::fprintf(stderr, "table index %ld outside %ld..%ld\n", index, first, last);
  std::abort();
}

namespace {

// Bytes read from the file at a time: neighbouring records of one team come from one read.
constexpr int64_t BlockBytes = 64 * 1024;
// The longest run of gathered bytes; a write that would make it longer sends it first.
constexpr int64_t MostPendingBytes = 1 << 20;
// Records at least this long are not gathered (see RecordFile::Write).
constexpr int64_t WrittenThroughBytes = BlockBytes / 4;

// Buffers of closed files, kept for the next file opened: a save opens a dozen files in a
// row, and fresh buffers of this size would each cost the heap a round trip to the system.
// Read blocks are kept apart from the runs of gathered writes: a block keeps its full size,
// so the next file reads into it without zero-filling it first.
struct SpareBuffers {
  std::vector<std::vector<uint8_t>> blocks;   // each BlockBytes long
  std::vector<std::vector<uint8_t>> pending;  // empty, with room
};

SpareBuffers& Spares() {
  static SpareBuffers spares;
  return spares;
}

std::vector<uint8_t> TakeSpareBuffer(std::vector<std::vector<uint8_t>>& spares) {
  if (spares.empty()) return {};
  std::vector<uint8_t> buffer = std::move(spares.back());
  spares.pop_back();
  return buffer;
}

void KeepSpareBuffer(std::vector<std::vector<uint8_t>>& spares, std::vector<uint8_t>&& buffer) {
  if (buffer.capacity() == 0 || spares.size() >= 8 || buffer.capacity() > 2 * static_cast<std::size_t>(MostPendingBytes))
    return;
  spares.push_back(std::move(buffer));
}

}  // namespace

namespace {

// What putting bytes in a file needs of its RecordFile.
struct RunTarget {
  int fd;
  const std::string& host;
  int64_t& fileBytes;
  std::vector<uint8_t>& block;
  int64_t blockStart;
  int64_t blockFilled;
};

// Puts `size` bytes at `start` in the (existing) file: their old bytes go to the journal
// before any of them change, a gap between the end of the file and them reads as zero
// bytes, as written by hand, and the block read takes them as the file does (it holds what
// the file held before). False when any of it failed.
bool PutRunAtCommit(const RunTarget& t, int64_t start, const uint8_t* bytes, int64_t size);

bool PutRun(const RunTarget& t, int64_t start, const uint8_t* bytes, int64_t size) {
  if (HoldingWrites()) return PutRunAtCommit(t, start, bytes, size);
  const int64_t end = start + size;
  if (!JournalBeforeWrite(t.host, std::min(start, t.fileBytes), end - std::min(start, t.fileBytes))) return false;
  CountLowLevelWrite();
  bool ok = true;
  if (start > t.fileBytes && ::ftruncate(t.fd, static_cast<off_t>(start)) != 0) ok = false;
  const int64_t from = std::max(start, t.blockStart);
  const int64_t to = std::min(end, t.blockStart + t.blockFilled);
  if (from < to) std::copy(bytes + (from - start), bytes + (to - start), t.block.data() + (from - t.blockStart));
  if (WriteAllAt(t.fd, bytes, static_cast<std::size_t>(size), start)) {
    t.fileBytes = std::max(t.fileBytes, end);
  } else {
    ok = false;
    struct stat st {};
    if (::fstat(t.fd, &st) == 0) t.fileBytes = st.st_size;
  }
  return ok;
}

// PutRun in a save that writes at its commit: of the bytes over the file's own, only the runs
// that differ from what the file holds (as the save has made it so far) are journaled and
// written, or held for the commit; the bytes the file gains are written at once, their
// zero runs left as holes.
bool PutRunAtCommit(const RunTarget& t, int64_t start, const uint8_t* bytes, int64_t size) {
  const int64_t end = start + size;
  bool ok = true;
  // The block read holds what the file now holds, as PutRun's does.
  const int64_t from = std::max(start, t.blockStart);
  const int64_t to = std::min(end, t.blockStart + t.blockFilled);
  if (from < to) std::copy(bytes + (from - start), bytes + (to - start), t.block.data() + (from - t.blockStart));
  const int64_t inside = std::min(end, t.fileBytes);
  if (start < inside) {
    static std::vector<uint8_t> now;
    const auto count = static_cast<std::size_t>(inside - start);
    if (now.size() < count) now.resize(count);
    if (ReadUpToAt(t.fd, now.data(), count, start) != count) return false;
    OverlayHeldWrites(t.host, start, now.data(), inside - start);
    ForEachChangedWrite(now.data(), bytes, inside - start, [&](int64_t at, int64_t length, std::vector<ByteRange>& runs) {
      if (!ok) return;
      for (ByteRange& r : runs) r.offset += start;
      switch (JournalOrHoldWrite(t.host, runs, start + at, bytes + at, length, now.data() + at)) {
        case WriteTiming::Failed:
          ok = false;
          break;
        case WriteTiming::Held:
          break;
        case WriteTiming::Now:
          CountLowLevelWrite();
          ok = WriteAllAt(t.fd, bytes + at, static_cast<std::size_t>(length), start + at);
          break;
      }
    });
    if (!ok) return false;
  }
  if (end > t.fileBytes) {
    const int64_t grown = std::max(start, t.fileBytes);
    // Only the old length needs keeping: a rollback cuts the gained bytes off again.
    if (!JournalBeforeWrite(t.host, grown, end - grown)) return false;
    CountLowLevelWrite();
    if (::ftruncate(t.fd, static_cast<off_t>(end)) != 0) return false;
    t.fileBytes = end;
    const uint8_t* gained = bytes + (grown - start);
    ForEachNonZeroRun(gained, end - grown, kShortestHole, [&](int64_t at, int64_t length) {
      if (!ok) return;
      CountLowLevelWrite();
      ok = WriteAllAt(t.fd, gained + at, static_cast<std::size_t>(length), grown + at);
    });
  }
  return ok;
}

}  // namespace

RecordFile::RecordFile(std::string_view winPath, int recordLength) : path_(winPath), length_(recordLength) {
  int openError = 0;
  auto host = TouchHostText(winPath, [this, &openError](const std::string& p) {
    readOnly_ = false;
    fd_ = ::open(p.c_str(), O_RDWR | O_CLOEXEC);
    if (fd_ < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
      // Why it may not be written, told as such at a write (a read-only disk, or rights).
      readOnlyError_ = errno;
      fd_ = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
      readOnly_ = fd_ >= 0;
    }
    openError = fd_ < 0 ? errno : 0;
    return fd_ >= 0;
  });
  if (!host) return;
  host_ = std::move(*host);
  if (fd_ < 0) {
    // A missing file reads as empty; it is made when a write reaches the disk.
    std::error_code ec;
    creatable_ = openError == ENOENT && std::filesystem::is_directory(std::filesystem::path(host_).parent_path(), ec);
    if (creatable_) RegisterOpenFile(this);
    return;
  }
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    readOnly_ = false;
    return;
  }
  fileBytes_ = st.st_size;
  RegisterOpenFile(this);
}

RecordFile::~RecordFile() {
  if (fd_ >= 0 || creatable_) {
    PutPending();
    UnregisterOpenFile(this);
  }
  if (fd_ >= 0) ::close(fd_);
  pending_.clear();
  KeepSpareBuffer(Spares().pending, std::move(pending_));
  if (block_.size() == static_cast<std::size_t>(BlockBytes)) KeepSpareBuffer(Spares().blocks, std::move(block_));
}

int64_t RecordFile::LengthBytes() const {
  if (!IsOpen()) return 0;
  const int64_t pendingEnd = pendingStart_ + static_cast<int64_t>(pending_.size());
  return pending_.empty() ? fileBytes_ : std::max(fileBytes_, pendingEnd);
}

int64_t RecordsInLength(int64_t bytes, int recordLength, double roundingTerm) {
  if (recordLength <= 0) return 0;
  return static_cast<int64_t>(std::floor(static_cast<double>(bytes) / recordLength + roundingTerm));
}

int64_t RecordFile::CountRecords(double roundingTerm) const {
  return RecordsInLength(LengthBytes(), length_, roundingTerm);
}

int64_t RecordFile::HoldInBlock(int64_t at, int64_t count) {
  const int64_t blockEnd = blockStart_ + blockFilled_;
  if (blockFilled_ == 0 || at < blockStart_ || at + count > blockEnd) {
    if (block_.empty()) block_ = TakeSpareBuffer(Spares().blocks);
    if (block_.size() < static_cast<std::size_t>(BlockBytes)) block_.resize(static_cast<std::size_t>(BlockBytes));
    blockStart_ = at;
    // Never past the end of the file, so one read does it.
    const int64_t wanted = std::min(BlockBytes, fileBytes_ - at);
    blockFilled_ = static_cast<int64_t>(ReadUpToAt(fd_, block_.data(), static_cast<std::size_t>(wanted), blockStart_));
    OverlayHeldWrites(host_, blockStart_, block_.data(), blockFilled_);
  }
  return std::max<int64_t>(0, std::min<int64_t>(count, blockFilled_ - (at - blockStart_)));
}

void RecordFile::ReadFromFile(int64_t at, int64_t count, uint8_t* out) {
  // Only the bytes the file does not hold are zeroed: the rest is copied over anyway.
  int64_t have = 0;
  if (fd_ >= 0 && at < fileBytes_) {
    const int64_t inFile = std::min(count, fileBytes_ - at);
    if (inFile > BlockBytes) {
      have = static_cast<int64_t>(ReadUpToAt(fd_, out, static_cast<std::size_t>(inFile), at));
      OverlayHeldWrites(host_, at, out, have);
    } else {
      have = HoldInBlock(at, inFile);
      if (have > 0) std::copy_n(block_.data() + (at - blockStart_), have, out);
    }
  }
  std::fill(out + have, out + count, 0);
}

void RecordFile::Read(int64_t n, uint8_t* out) {
  if (!IsOpen() || n < 1) {
    std::fill(out, out + length_, 0);
    return;
  }
  const int64_t at = (n - 1) * length_;
  ReadFromFile(at, length_, out);
  // Gathered bytes not yet in the file stand over what the file holds.
  if (pending_.empty()) return;
  const int64_t pendingEnd = pendingStart_ + static_cast<int64_t>(pending_.size());
  const int64_t from = std::max(at, pendingStart_);
  const int64_t to = std::min(at + length_, pendingEnd);
  if (from < to) std::copy(pending_.data() + (from - pendingStart_), pending_.data() + (to - pendingStart_), out + (from - at));
}

const uint8_t* RecordFile::View(int64_t n) {
  // A record wholly in the file, with no gathered bytes over it, is read where the block
  // holds it.
  if (fd_ >= 0 && n >= 1 && pending_.empty() && length_ <= BlockBytes) {
    const int64_t at = (n - 1) * length_;
    if (at + length_ <= fileBytes_ && HoldInBlock(at, length_) == length_) return block_.data() + (at - blockStart_);
  }
  scratch_.resize(static_cast<std::size_t>(length_));
  Read(n, scratch_.data());
  return scratch_.data();
}

std::vector<uint8_t> RecordFile::Read(int64_t n) {
  std::vector<uint8_t> bytes(static_cast<std::size_t>(length_), 0);
  Read(n, bytes.data());
  return bytes;
}

bool RecordFile::MakeFile() {
  if (fd_ >= 0) return true;
  // The first write of a missing file makes it (the journal notes that it was not there).
  if (!creatable_ || !JournalBeforeWrite(host_, 0, 0)) {
    Fail();
    return false;
  }
  CountLowLevelWrite();
  fd_ = ::open(host_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    Fail();
    return false;
  }
  creatable_ = false;
  fileBytes_ = 0;
  return true;
}

void RecordFile::Fail() {
  // The error of the call that failed, read before anything else can change it.
  const int error = errno;
  writeFailed_ = true;
  if (host_.empty()) {
    MarkSaveFailed();
  } else {
    MarkSaveFailedAt(host_, readOnly_ ? readOnlyError_ : error);
  }
}

namespace {
int UnchangedRecordsKeptDepth = 0;
}  // namespace

UnchangedRecordsKept::UnchangedRecordsKept() { ++UnchangedRecordsKeptDepth; }
UnchangedRecordsKept::~UnchangedRecordsKept() { --UnchangedRecordsKeptDepth; }

bool RecordFile::Write(int64_t n, const uint8_t* data) {
  if (!IsOpen() || n < 1) {
    Fail();
    return false;
  }
  const int64_t at = (n - 1) * length_;
  const int64_t end = at + length_;
  if (UnchangedRecordsKeptDepth > 0 && end <= LengthBytes()) {
    // Read into a buffer of its own: the caller's bytes may be this file's scratch record.
    std::vector<uint8_t> held(static_cast<std::size_t>(length_));
    Read(n, held.data());
    // A record left as it is asks nothing of the file, so a file the program may not write
    // takes it too.
    if (std::equal(held.begin(), held.end(), data)) return !writeFailed_;
  }
  if (readOnly_) {
    Fail();
    return false;
  }
  // A record of a quarter block or more goes to the file at once, from where the caller holds
  // it: a copy into the run would cost as much as the write, and such records are written one
  // at a time (a team's table, a whole book) rather than in runs of neighbours.
  if (length_ >= WrittenThroughBytes) {
    PutPending();
    if (MakeFile() && !PutRun({fd_, host_, fileBytes_, block_, blockStart_, blockFilled_}, at, data, length_)) Fail();
    return !writeFailed_;
  }
  // The run grows over the bytes between it and the record (taken from the file as they
  // are), unless that would gather too much; then the run goes to the file first.
  if (!pending_.empty()) {
    const int64_t start = std::min(pendingStart_, at);
    const int64_t stop = std::max(pendingStart_ + static_cast<int64_t>(pending_.size()), end);
    if (stop - start > MostPendingBytes) PutPending();
  }
  if (pending_.empty()) {
    if (pending_.capacity() == 0) pending_ = TakeSpareBuffer(Spares().pending);
    pendingStart_ = at;
    pending_.assign(data, data + length_);
  } else {
    if (at < pendingStart_) {
      std::vector<uint8_t> front(static_cast<std::size_t>(pendingStart_ - at));
      ReadFromFile(at, static_cast<int64_t>(front.size()), front.data());
      pending_.insert(pending_.begin(), front.begin(), front.end());
      pendingStart_ = at;
    }
    const int64_t pendingEnd = pendingStart_ + static_cast<int64_t>(pending_.size());
    if (end > pendingEnd) {
      pending_.resize(static_cast<std::size_t>(end - pendingStart_));
      ReadFromFile(pendingEnd, end - pendingEnd, pending_.data() + (pendingEnd - pendingStart_));
    }
    std::copy_n(data, length_, pending_.data() + (at - pendingStart_));
  }
  // The block read is brought up to date when the run goes to the file (PutPending): until
  // then every read takes the gathered bytes over the block's.
  return !writeFailed_;
}

void RecordFile::PutPending() {
  if (pending_.empty()) return;
  if (MakeFile() && !PutRun({fd_, host_, fileBytes_, block_, blockStart_, blockFilled_}, pendingStart_,
                            pending_.data(), static_cast<int64_t>(pending_.size())))
    Fail();
  pending_.clear();
}

int64_t RecordFile::Append(const uint8_t* data) {
  const int64_t n = CountRecords(0.0) + 1;
  return Write(n, data) ? n : 0;
}

bool RecordFile::Truncate(int64_t records) {
  if (!IsOpen() || readOnly_) {
    Fail();
    return false;
  }
  PutPending();
  if (!MakeFile()) return false;
  blockFilled_ = 0;
  if (!JournalBeforeReplace(host_)) {
    Fail();
    return false;
  }
  CountLowLevelWrite();
  if (::ftruncate(fd_, static_cast<off_t>(records * length_)) != 0) {
    Fail();
    return false;
  }
  fileBytes_ = records * length_;
  return true;
}

bool RecordFile::WriteFailed() {
  PutPending();
  return writeFailed_;
}

bool RecordFile::Flush() {
  if (!IsOpen()) return false;
  PutPending();
  return !writeFailed_;
}

bool RecordFile::PutPendingWrites() {
  PutPending();
  return !writeFailed_;
}

// ---- File stamps ----------------------------------------------------------------------------

namespace {

int64_t (*StampClockForTests)() = nullptr;

int64_t Nanoseconds(const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

int64_t StampClockNow() {
  if (StampClockForTests) return StampClockForTests();
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return Nanoseconds(now);
}

// How long after its last change a file's stamp is trusted to show any further change. The
// kernel stamps files from its coarse clock, so two writes within one of its steps can leave
// the same times: twice that step (plus a millisecond) is safe. A file system that keeps
// whole seconds only (both times without a fraction) gets more than its two-second step.
int64_t SettleMargin(const FileStamp& s) {
  if (s.ModifiedNs % 1'000'000'000 == 0 && s.ChangedNs % 1'000'000'000 == 0) return 2'500'000'000;
  static const int64_t margin = [] {
    timespec res{};
    if (::clock_getres(CLOCK_REALTIME_COARSE, &res) != 0) return int64_t{50'000'000};
    return 2 * Nanoseconds(res) + 1'000'000;
  }();
  return margin;
}

// The stamp of what one stat found; the clock is read after the stat, so a change after this
// moment has a later time.
FileStamp StampOf(const struct stat& st) {
  FileStamp stamp;
  const int64_t now = StampClockNow();
  stamp.Exists = true;
  stamp.Device = static_cast<uint64_t>(st.st_dev);
  stamp.Inode = static_cast<uint64_t>(st.st_ino);
  stamp.Size = static_cast<int64_t>(st.st_size);
  stamp.ModifiedNs = Nanoseconds(st.st_mtim);
  stamp.ChangedNs = Nanoseconds(st.st_ctim);
  stamp.Settled = now - std::max(stamp.ModifiedNs, stamp.ChangedNs) > SettleMargin(stamp);
  // Changes a save holds until its commit are not in the file's times yet: each one held
  // makes another stamp, never kept by a cache (the file changes again at the commit).
  if (const int64_t held = HeldWritesOfFile(stamp.Device, stamp.Inode); held > 0) {
    stamp.ChangedNs += held;
    stamp.Settled = false;
  }
  return stamp;
}

}  // namespace

FileStamp StampFile(std::string_view winPath) {
  struct stat st {};
  bool there = false;
  const auto host = TouchHostText(winPath, [&](const std::string& p) {
    there = ::stat(p.c_str(), &st) == 0;
    return there;
  });
  if (!host || !there || !S_ISREG(st.st_mode)) return {};
  return StampOf(st);
}

FileStamp StampOpenFile(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return StampOf(st);
}

FileStamp StampHostFolder(const char* hostPath) {
  struct stat st {};
  if (::stat(hostPath, &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  return StampOf(st);
}

void SetFileStampClockForTests(int64_t (*now)()) { StampClockForTests = now; }

namespace {

// Room let go by the images of whole files, for the next read that fits.
struct SpareReadRoom {
  std::mutex Lock;
  struct Room {
    char* Bytes;
    std::size_t Capacity;
  };
  std::vector<Room> Spare;  // two at most
};

// Never destroyed: an image kept until the program ends lets its room go after every static.
SpareReadRoom& SpareReadRooms() {
  static SpareReadRoom* spares = new SpareReadRoom;
  return *spares;
}

constexpr std::size_t MostSpareRooms = 2;

void LetGoOfRoom(char* bytes, std::size_t capacity) {
  SpareReadRoom& s = SpareReadRooms();
  char* dropped = bytes;
  {
    std::lock_guard<std::mutex> hold(s.Lock);
    if (s.Spare.size() < MostSpareRooms) {
      s.Spare.push_back({bytes, capacity});
      dropped = nullptr;
    } else {
      // The smallest room goes: the large ones are the ones worth keeping.
      auto smallest = std::min_element(s.Spare.begin(), s.Spare.end(),
                                       [](const auto& a, const auto& b) { return a.Capacity < b.Capacity; });
      if (smallest->Capacity < capacity) {
        dropped = smallest->Bytes;
        *smallest = {bytes, capacity};
      }
    }
  }
  delete[] dropped;
}

}  // namespace

std::shared_ptr<char[]> ReadBuffer(std::size_t size) {
  SpareReadRoom& s = SpareReadRooms();
  char* bytes = nullptr;
  std::size_t capacity = 0;
  {
    std::lock_guard<std::mutex> hold(s.Lock);
    // The smallest room that fits, and not one more than twice the size: a small file read
    // into the room of a large one would leave the large one's next read without room.
    auto best = s.Spare.end();
    for (auto it = s.Spare.begin(); it != s.Spare.end(); ++it) {
      if (it->Capacity >= size && it->Capacity <= 2 * size && (best == s.Spare.end() || it->Capacity < best->Capacity))
        best = it;
    }
    if (best != s.Spare.end()) {
      bytes = best->Bytes;
      capacity = best->Capacity;
      s.Spare.erase(best);
    }
  }
  if (bytes == nullptr) {
    capacity = std::max<std::size_t>(size, 1);
    bytes = new char[capacity];
  }
  return std::shared_ptr<char[]>(bytes, [capacity](char* b) { LetGoOfRoom(b, capacity); });
}

std::size_t SpareReadBuffersForTests() {
  SpareReadRoom& s = SpareReadRooms();
  std::lock_guard<std::mutex> hold(s.Lock);
  return s.Spare.size();
}

void ForgetReadBuffersForTests() {
  SpareReadRoom& s = SpareReadRooms();
  std::vector<SpareReadRoom::Room> spare;
  {
    std::lock_guard<std::mutex> hold(s.Lock);
    spare.swap(s.Spare);
  }
  for (const auto& room : spare) delete[] room.Bytes;
}

}  // namespace gv
