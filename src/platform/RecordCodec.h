#pragma once
// One field list per record type, walked by both the reader and the writer:
//
//   template <class IO> void Fields(IO& io, PlayerIdentity& r) {
//     io.U8(0, r.UniformNumber);
//     io.Text(10, 20, r.FullName);
//   }
//
// so the two directions cannot disagree. Offsets are from the start of the record.
// Integers are little-endian; reals IEEE 4 or 8 bytes; texts one byte a character,
// blank-padded on write and read back without the trailing blanks.
// A record that must keep bytes no field names calls io.Keep(r.Raw) first: the reader
// copies the whole record there and the writer starts from it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/OneBased.h"

namespace gv {

[[noreturn]] void FieldOutOfRecord(std::size_t offset, std::size_t width, std::size_t length);

template <class Derived>
class FieldIOBase {
 public:
  template <long F, long L>
  void U8s(std::size_t offset, Indexed<uint8_t, F, L>& a) {
    for (long i = F; i <= L; ++i) Self().U8(offset + static_cast<std::size_t>(i - F), a[i]);
  }
  template <long F, long L>
  void I16s(std::size_t offset, Indexed<int16_t, F, L>& a) {
    for (long i = F; i <= L; ++i) Self().I16(offset + 2 * static_cast<std::size_t>(i - F), a[i]);
  }
  template <long F, long L>
  void I32s(std::size_t offset, Indexed<int32_t, F, L>& a) {
    for (long i = F; i <= L; ++i) Self().I32(offset + 4 * static_cast<std::size_t>(i - F), a[i]);
  }
  template <long F, long L>
  void F32s(std::size_t offset, Indexed<float, F, L>& a) {
    for (long i = F; i <= L; ++i) Self().F32(offset + 4 * static_cast<std::size_t>(i - F), a[i]);
  }
  template <long F, long L>
  void Texts(std::size_t offset, std::size_t width, Indexed<std::string, F, L>& a) {
    for (long i = F; i <= L; ++i) Self().Text(offset + width * static_cast<std::size_t>(i - F), width, a[i]);
  }

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }
};

// The length of a stored text field without its trailing blanks and zero bytes. Most text
// fields of a record are wide and mostly blank, so the blanks are passed over eight bytes at a
// time: a blank (0x20) and a zero byte are the only bytes with no bit but 0x20 set.
inline std::size_t StoredTextLength(const uint8_t* field, std::size_t width) {
  std::size_t n = width;
  constexpr uint64_t NotBlankBits8 = ~uint64_t{0x2020202020202020};
  for (; n >= 8; n -= 8) {
    uint64_t eight;
    std::memcpy(&eight, field + n - 8, 8);
    if ((eight & NotBlankBits8) != 0) break;
  }
  while (n > 0 && (field[n - 1] & static_cast<uint8_t>(~0x20)) == 0) --n;
  return n;
}

class FieldReader : public FieldIOBase<FieldReader> {
 public:
  static constexpr bool Reading = true;
  FieldReader(const uint8_t* bytes, std::size_t length) : b_(bytes), len_(length) {}

  void U8(std::size_t off, uint8_t& v) { Check(off, 1); v = b_[off]; }
  void I8(std::size_t off, int8_t& v) { Check(off, 1); v = static_cast<int8_t>(b_[off]); }
  void I16(std::size_t off, int16_t& v) {
    Check(off, 2);
    v = static_cast<int16_t>(static_cast<uint16_t>(b_[off] | (b_[off + 1] << 8)));
  }
  void I32(std::size_t off, int32_t& v) {
    Check(off, 4);
    v = static_cast<int32_t>(static_cast<uint32_t>(b_[off]) | (static_cast<uint32_t>(b_[off + 1]) << 8) |
                             (static_cast<uint32_t>(b_[off + 2]) << 16) | (static_cast<uint32_t>(b_[off + 3]) << 24));
  }
  void F32(std::size_t off, float& v) {
    int32_t bits;
    I32(off, bits);
    std::memcpy(&v, &bits, 4);
  }
  void F64(std::size_t off, double& v) {
    Check(off, 8);
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | b_[off + static_cast<std::size_t>(i)];
    std::memcpy(&v, &bits, 8);
  }
  // Trailing blanks and zero bytes are not part of the text.
  void Text(std::size_t off, std::size_t width, std::string& v) {
    Check(off, width);
    const uint8_t* field = b_ + off;
    v.assign(reinterpret_cast<const char*>(field), StoredTextLength(field, width));
  }
  template <std::size_t N>
  void Bytes(std::size_t off, std::array<uint8_t, N>& v) {
    Check(off, N);
    std::memcpy(v.data(), b_ + off, N);
  }
  void Bytes(std::size_t off, std::size_t width, std::vector<uint8_t>& v) {
    Check(off, width);
    v.assign(b_ + off, b_ + off + width);
  }
  template <std::size_t N>
  void Keep(std::array<uint8_t, N>& raw) { Bytes(0, raw); }
  void Keep(std::vector<uint8_t>& raw) { Bytes(0, len_, raw); }

 private:
  void Check(std::size_t off, std::size_t width) const {
    if (off + width > len_) FieldOutOfRecord(off, width, len_);
  }
  const uint8_t* b_;
  std::size_t len_;
};

class FieldWriter : public FieldIOBase<FieldWriter> {
 public:
  static constexpr bool Reading = false;
  FieldWriter(uint8_t* bytes, std::size_t length) : b_(bytes), len_(length) {}

  void U8(std::size_t off, const uint8_t& v) { Check(off, 1); b_[off] = v; }
  void I8(std::size_t off, const int8_t& v) { Check(off, 1); b_[off] = static_cast<uint8_t>(v); }
  void I16(std::size_t off, const int16_t& v) {
    Check(off, 2);
    const auto u = static_cast<uint16_t>(v);
    b_[off] = static_cast<uint8_t>(u & 0xFF);
    b_[off + 1] = static_cast<uint8_t>(u >> 8);
  }
  void I32(std::size_t off, const int32_t& v) {
    Check(off, 4);
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) b_[off + static_cast<std::size_t>(i)] = static_cast<uint8_t>(u >> (8 * i));
  }
  void F32(std::size_t off, const float& v) {
    int32_t bits;
    std::memcpy(&bits, &v, 4);
    I32(off, bits);
  }
  void F64(std::size_t off, const double& v) {
    Check(off, 8);
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i) b_[off + static_cast<std::size_t>(i)] = static_cast<uint8_t>(bits >> (8 * i));
  }
  // Blank-padded to the width and cut to it. Bytes that already read as this text (for
  // example zero padding) are left as they are, so an unchanged record writes back
  // byte for byte.
  // Both sides are compared in place, without trailing blanks and zero bytes: a record writes
  // many texts, and copying each to compare it cost two strings a field. The text's own
  // characters are compared first, so a field that differs (a fresh record's zeros) is told
  // at its first byte instead of after a walk over its whole width.
  void Text(std::size_t off, std::size_t width, const std::string& v) {
    Check(off, width);
    std::size_t wanted = std::min(v.size(), width);
    while (wanted > 0 && (v[wanted - 1] == ' ' || v[wanted - 1] == 0)) --wanted;
    if (std::memcmp(b_ + off, v.data(), wanted) == 0 && BlankFrom(off + wanted, off + width)) return;
    const std::size_t n = std::min(v.size(), width);
    std::memcpy(b_ + off, v.data(), n);
    std::memset(b_ + off + n, ' ', width - n);
  }
  template <std::size_t N>
  void Bytes(std::size_t off, const std::array<uint8_t, N>& v) {
    Check(off, N);
    std::memcpy(b_ + off, v.data(), N);
  }
  void Bytes(std::size_t off, std::size_t width, const std::vector<uint8_t>& v) {
    Check(off, width);
    for (std::size_t i = 0; i < width; ++i) b_[off + i] = i < v.size() ? v[i] : 0;
  }
  template <std::size_t N>
  void Keep(const std::array<uint8_t, N>& raw) { Bytes(0, raw); }
  // An empty keep (a record built in memory) leaves the buffer as the caller prepared it.
  void Keep(const std::vector<uint8_t>& raw) {
    if (!raw.empty()) Bytes(0, len_, raw);
  }

 private:
  void Check(std::size_t off, std::size_t width) const {
    if (off + width > len_) FieldOutOfRecord(off, width, len_);
  }
  // Whether bytes [from, to) are all blanks or zero bytes. A blank (0x20) and a zero byte
  // differ from every other byte in having no bit but 0x20 set, so eight bytes are told at
  // once: an empty field of a record is mostly such bytes, and most records hold many.
  bool BlankFrom(std::size_t from, std::size_t to) const {
    constexpr uint64_t NotBlankBits8 = ~uint64_t{0x2020202020202020};
    constexpr uint8_t NotBlankBits = static_cast<uint8_t>(~0x20);
    std::size_t i = from;
    for (; i + 8 <= to; i += 8) {
      uint64_t eight;
      std::memcpy(&eight, b_ + i, 8);
      if ((eight & NotBlankBits8) != 0) return false;
    }
    for (; i < to; ++i)
      if ((b_[i] & NotBlankBits) != 0) return false;
    return true;
  }
  uint8_t* b_;
  std::size_t len_;
};

// Instantiates a record type's field list for the reader and the writer, in the .cpp that
// defines it (so the list is compiled once, not in every file that reads the record).
#define GV_RECORD_FIELDS(Type)                               \
  template void Fields<FieldReader>(FieldReader&, Type&); \
  template void Fields<FieldWriter>(FieldWriter&, Type&);

// Decodes a record of R::RecordLength bytes.
template <class R>
void DecodeRecord(const uint8_t* bytes, R& r) {
  FieldReader io(bytes, R::RecordLength);
  Fields(io, r);
}

// Encodes a record over `bytes` (R::RecordLength long), which holds what the writer starts
// from: zeros for a new record, or the record's old bytes.
template <class R>
void EncodeRecord(const R& r, uint8_t* bytes) {
  FieldWriter io(bytes, R::RecordLength);
  Fields(io, const_cast<R&>(r));
}

template <class R>
std::vector<uint8_t> EncodeRecord(const R& r) {
  std::vector<uint8_t> bytes(R::RecordLength, 0);
  EncodeRecord(r, bytes.data());
  return bytes;
}

}  // namespace gv
