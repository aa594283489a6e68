#pragma once
// Editing a record by the byte offsets of its disk layout: the record is encoded, changed at
// its offsets and decoded again, so tables given as offsets (the counters an imported game
// adds) are applied exactly as the file holds them. Counters saturate: a byte at 0 and 255, an
// Integer at -32,768 and 32,767.
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/Numbers.h"
#include "platform/RecordCodec.h"

namespace gv {

class ByteImage {
 public:
  explicit ByteImage(std::vector<uint8_t> bytes) : b_(std::move(bytes)) {}
  int U8(std::size_t o) const { return b_.at(o); }
  void SetU8(std::size_t o, long long v) { b_.at(o) = ToByte(v); }
  void AddU8(std::size_t o, long long v) { SetU8(o, U8(o) + v); }
  int I16(std::size_t o) const {
    return static_cast<int16_t>(static_cast<uint16_t>(b_.at(o) | (b_.at(o + 1) << 8)));
  }
  void SetI16(std::size_t o, long long v) {
    const auto u = static_cast<uint16_t>(ToInt16(v));
    b_.at(o) = static_cast<uint8_t>(u & 0xFF);
    b_.at(o + 1) = static_cast<uint8_t>(u >> 8);
  }
  void AddI16(std::size_t o, long long v) { SetI16(o, I16(o) + v); }
  int32_t I32(std::size_t o) const {
    return static_cast<int32_t>(static_cast<uint32_t>(b_.at(o)) | (static_cast<uint32_t>(b_.at(o + 1)) << 8) |
                                (static_cast<uint32_t>(b_.at(o + 2)) << 16) |
                                (static_cast<uint32_t>(b_.at(o + 3)) << 24));
  }
  double F64(std::size_t o) const {
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | b_.at(o + static_cast<std::size_t>(i));
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
  }
  void SetF64(std::size_t o, double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i) b_.at(o + static_cast<std::size_t>(i)) = static_cast<uint8_t>(bits >> (8 * i));
  }
  std::vector<uint8_t>& Data() { return b_; }

 private:
  std::vector<uint8_t> b_;
};

// A record's bytes for reading only.
template <class R>
ByteImage BytesOf(const R& r) {
  return ByteImage(EncodeRecord(r));
}

// A record's bytes to change; Store() decodes them back into the record.
template <class R>
class RecordBytes : public ByteImage {
 public:
  explicit RecordBytes(R& r) : ByteImage(EncodeRecord(r)), r_(r) {}
  void Store() { DecodeRecord(Data().data(), r_); }

 private:
  R& r_;
};

}  // namespace gv
