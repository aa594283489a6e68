#pragma once
// A fixed-length random-access file: record n starts at (n - 1) x record length.
// Opening never creates or changes a file: a missing file reads as empty and is created when
// its first write reaches the disk; a file the program may not write is read, and its writes
// fail. A record read past the end reads as zero bytes (a partial last record is zero-filled
// after its bytes). Inside a SaveTransaction (platform/Journal.h) every change is journaled
// before it reaches the file.
//
// Every byte of the file is read and written here. Reads come from a block kept in memory;
// writes of neighbouring records are gathered in memory and reach the file together, at the
// latest when Flush, WriteFailed or the destructor runs, so a save of many records costs a
// few system calls. What the file holds in the end is exactly what record-by-record writes
// would have left.
#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Journal.h"
#include "platform/RecordCodec.h"

namespace gv {

class RecordFile final : private PendingWrites {
 public:
  RecordFile(std::string_view winPath, int recordLength);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // False when the file can neither be read nor created (drive not ready, no such folder, a
  // folder in its place).
  bool IsOpen() const { return fd_ >= 0 || creatable_; }
  // True once any write has failed since the file was opened (gathered writes are put in the
  // file first, so their failure counts).
  bool WriteFailed();
  int RecordLength() const { return length_; }
  const std::string& Path() const { return path_; }

  int64_t LengthBytes() const;
  // Int(bytes / record length + roundingTerm): a term of 0.75 counts a trailing partial
  // record of at least a quarter of a record as one more.
  int64_t CountRecords(double roundingTerm = 0.0) const;

  void Read(int64_t n, uint8_t* out);
  std::vector<uint8_t> Read(int64_t n);
  // Record n's bytes as Read gives them, without copying them where the file's bytes kept in
  // memory hold the whole record: valid until the next call on this file.
  const uint8_t* View(int64_t n);
  // Writes record n (a gap before it fills with zero bytes). The bytes may wait in memory:
  // Flush or WriteFailed tells whether they reached the file.
  bool Write(int64_t n, const uint8_t* data);
  bool Write(int64_t n, const std::vector<uint8_t>& data) { return Write(n, data.data()); }
  // Writes after the last whole record; returns the record number written (0 on failure).
  int64_t Append(const uint8_t* data);
  // Cuts the file to `records` records.
  bool Truncate(int64_t records);
  // Puts the gathered writes into the file; false when a write has failed.
  bool Flush();

  template <class R>
  void ReadRecord(int64_t n, R& r) {
    DecodeRecord(View(n), r);
  }
  // Writes over the record's current bytes on disk, so bytes no field names stay as read.
  template <class R>
  bool WriteRecord(int64_t n, const R& r) {
    scratch_.resize(static_cast<std::size_t>(length_));
    Read(n, scratch_.data());
    EncodeRecord(r, scratch_.data());
    return Write(n, scratch_.data());
  }
  // Writes the record over zero bytes.
  template <class R>
  bool WriteFreshRecord(int64_t n, const R& r) {
    return Write(n, EncodeRecord(r));
  }

 private:
  // Puts the gathered bytes into the file (creating a missing file first).
  void PutPending();
  bool PutPendingWrites() override;
  // A write failed: the file says so, and so does the save it belongs to.
  void Fail();
  // Opens a missing file for writing, creating it; false when it cannot be made.
  bool MakeFile();
  // Makes the block hold the file's bytes [at, at + count) (at inside the file, count at most
  // a block); returns how many of them it holds from `at` on.
  int64_t HoldInBlock(int64_t at, int64_t count);
  // Copies the bytes of [at, at + count) that the file holds (no gathered bytes) into out.
  void ReadFromFile(int64_t at, int64_t count, uint8_t* out);

  std::string path_;
  std::string host_;  // the host path (empty when the drive is not ready)
  int length_;
  int fd_ = -1;
  bool creatable_ = false;  // missing, with its folder in place: created at the first write
  bool readOnly_ = false;   // the program may read the file but not write it
  int readOnlyError_ = EACCES;  // why not (the system's error of the opening for writing)
  bool writeFailed_ = false;
  int64_t fileBytes_ = 0;  // length of the file itself, without the gathered bytes
  // Gathered writes: one run of bytes starting at pendingStart_.
  int64_t pendingStart_ = 0;
  std::vector<uint8_t> pending_;
  // The block of the file last read: blockFilled_ bytes from blockStart_ (0 when none).
  int64_t blockStart_ = 0;
  int64_t blockFilled_ = 0;
  std::vector<uint8_t> block_;
  std::vector<uint8_t> scratch_;
};

// While one is alive, a record write that would leave the file's bytes as they are (the whole
// record already in the file, byte for byte) writes nothing: a save of something the user
// looked at but did not change leaves its files, and their times, as they were. Saves that
// must stamp their files open none.
class UnchangedRecordsKept {
 public:
  UnchangedRecordsKept();
  ~UnchangedRecordsKept();
  UnchangedRecordsKept(const UnchangedRecordsKept&) = delete;
  UnchangedRecordsKept& operator=(const UnchangedRecordsKept&) = delete;
};

// Int(bytes / recordLength + roundingTerm), the count every loader takes from a length.
int64_t RecordsInLength(int64_t bytes, int recordLength, double roundingTerm);

}  // namespace gv
