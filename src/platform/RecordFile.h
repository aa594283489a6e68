#pragma once
// A fixed-length random-access file: record n starts at (n - 1) x record length.
// Opening never creates or changes a file: a missing file reads as empty and is created at
// its first write; a file the program may not write is read, and its writes fail. A record
// read past the end reads as zero bytes (a partial last record is zero-filled after its
// bytes). Inside a SaveTransaction (platform/Journal.h) every change is journaled first.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/RecordCodec.h"

namespace gv {

class RecordFile {
 public:
  RecordFile(std::string_view winPath, int recordLength);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // False when the file can neither be read nor created (drive not ready, no such folder,
  // a folder in its place).
  bool IsOpen() const { return file_ != nullptr || creatable_; }
  // True once any write has failed since the file was opened.
  bool WriteFailed() const { return writeFailed_; }
  int RecordLength() const { return length_; }
  const std::string& Path() const { return path_; }

  int64_t LengthBytes() const;
  // Int(bytes / record length + roundingTerm): a term of 0.75 counts a trailing partial
  // record of at least a quarter of a record as one more.
  int64_t CountRecords(double roundingTerm = 0.0) const;

  void Read(int64_t n, uint8_t* out);
  std::vector<uint8_t> Read(int64_t n);
  bool Write(int64_t n, const uint8_t* data);
  bool Write(int64_t n, const std::vector<uint8_t>& data) { return Write(n, data.data()); }
  // Writes after the last whole record; returns the record number written (0 on failure).
  int64_t Append(const uint8_t* data);
  // Cuts the file to `records` records.
  bool Truncate(int64_t records);
  bool Flush();

  template <class R>
  void ReadRecord(int64_t n, R& r) {
    std::vector<uint8_t> bytes = Read(n);
    DecodeRecord(bytes.data(), r);
  }
  // Writes over the record's current bytes on disk, so bytes no field names stay as read.
  template <class R>
  bool WriteRecord(int64_t n, const R& r) {
    std::vector<uint8_t> bytes = Read(n);
    EncodeRecord(r, bytes.data());
    return Write(n, bytes.data());
  }
  // Writes the record over zero bytes.
  template <class R>
  bool WriteFreshRecord(int64_t n, const R& r) {
    return Write(n, EncodeRecord(r));
  }

 private:
  // Opens the file for writing, creating it when missing; false when it cannot be written.
  bool MakeWritable();
  bool Fail();

  std::string path_;
  std::filesystem::path host_;
  int length_;
  std::FILE* file_ = nullptr;
  bool creatable_ = false;
  bool readOnly_ = false;
  bool writeFailed_ = false;
};

// Int(bytes / recordLength + roundingTerm), the count every loader takes from a length.
int64_t RecordsInLength(int64_t bytes, int recordLength, double roundingTerm);

}  // namespace gv
