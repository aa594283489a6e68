#include "platform/RecordFile.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/Journal.h"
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

RecordFile::RecordFile(std::string_view winPath, int recordLength) : path_(winPath), length_(recordLength) {
  auto host = MapPath(winPath);
  if (!host) return;
  host_ = *host;
  std::error_code ec;
  if (std::filesystem::is_regular_file(host_, ec)) {
    file_ = std::fopen(host_.c_str(), "r+b");
    if (!file_) {
      file_ = std::fopen(host_.c_str(), "rb");
      readOnly_ = file_ != nullptr;
    }
    if (file_) RegisterOpenFile(file_);
  } else if (!std::filesystem::exists(host_, ec)) {
    creatable_ = std::filesystem::is_directory(host_.parent_path(), ec);
  }
}

RecordFile::~RecordFile() {
  if (file_) {
    UnregisterOpenFile(file_);
    if (std::fclose(file_) != 0 && !readOnly_) MarkSaveFailed();
  }
}

bool RecordFile::Fail() {
  writeFailed_ = true;
  MarkSaveFailed();
  return false;
}

bool RecordFile::MakeWritable() {
  if (readOnly_) return false;
  if (file_) return true;
  if (!creatable_) return false;
  if (!JournalBeforeWrite(host_, 0, 0)) return false;
  CountLowLevelWrite();
  file_ = std::fopen(host_.c_str(), "w+b");
  if (!file_) return false;
  RegisterOpenFile(file_);
  return true;
}

int64_t RecordFile::LengthBytes() const {
  if (!file_) return 0;
  std::fflush(file_);
  const long here = std::ftell(file_);
  std::fseek(file_, 0, SEEK_END);
  const long n = std::ftell(file_);
  std::fseek(file_, here, SEEK_SET);
  return n < 0 ? 0 : n;
}

int64_t RecordsInLength(int64_t bytes, int recordLength, double roundingTerm) {
  if (recordLength <= 0) return 0;
  return static_cast<int64_t>(std::floor(static_cast<double>(bytes) / recordLength + roundingTerm));
}

int64_t RecordFile::CountRecords(double roundingTerm) const {
  return RecordsInLength(LengthBytes(), length_, roundingTerm);
}

void RecordFile::Read(int64_t n, uint8_t* out) {
  std::fill(out, out + length_, 0);
  if (!file_ || n < 1) return;
  if (std::fseek(file_, static_cast<long>((n - 1) * length_), SEEK_SET) != 0) return;
  const std::size_t got = std::fread(out, 1, static_cast<std::size_t>(length_), file_);
  (void)got;  // bytes past the end stay zero
  std::clearerr(file_);
}

std::vector<uint8_t> RecordFile::Read(int64_t n) {
  std::vector<uint8_t> bytes(static_cast<std::size_t>(length_), 0);
  Read(n, bytes.data());
  return bytes;
}

bool RecordFile::Write(int64_t n, const uint8_t* data) {
  if (n < 1 || !MakeWritable()) return Fail();
  const int64_t at = (n - 1) * length_;
  if (!JournalBeforeWrite(host_, at, length_)) return Fail();
  const int64_t len = LengthBytes();
  CountLowLevelWrite();
  if (at > len) {
    // A gap before the record is filled with zero bytes.
    std::fseek(file_, 0, SEEK_END);
    std::vector<uint8_t> zeros(static_cast<std::size_t>(at - len), 0);
    if (std::fwrite(zeros.data(), 1, zeros.size(), file_) != zeros.size()) return Fail();
  }
  bool ok = std::fseek(file_, static_cast<long>(at), SEEK_SET) == 0 &&
            std::fwrite(data, 1, static_cast<std::size_t>(length_), file_) == static_cast<std::size_t>(length_);
  return ok || Fail();
}

int64_t RecordFile::Append(const uint8_t* data) {
  const int64_t n = CountRecords(0.0) + 1;
  return Write(n, data) ? n : 0;
}

bool RecordFile::Truncate(int64_t records) {
  if (!MakeWritable()) return Fail();
  if (std::fflush(file_) != 0 || !JournalBeforeReplace(host_)) return Fail();
  CountLowLevelWrite();
  std::error_code ec;
  std::filesystem::resize_file(host_, static_cast<std::uintmax_t>(records * length_), ec);
  return !ec || Fail();
}

bool RecordFile::Flush() {
  if (!file_) return !writeFailed_ && creatable_;
  CountLowLevelWrite();
  if (std::fflush(file_) != 0) Fail();
  return !writeFailed_;
}

}  // namespace gv
