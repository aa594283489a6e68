#pragma once
// A record's field list walked over a record whose length is known at compile time. Each
// field goes through a FieldReader or FieldWriter made where it is used, over the record's
// constant length: the bounds check of every field is settled by the compiler, and the walker
// holds nothing but the record's address, so a byte stored into the record (which may alias
// anything) makes the compiler fetch no length again. The bytes come out exactly as the
// plain reader and writer leave them: each field is that reader's or writer's own step.
//
// The field list must be visible where these are used (its template defined in the same
// file), so that it is compiled for them rather than called through the shared instantiation.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/RecordCodec.h"

namespace gv {

template <std::size_t Length>
class ConstantLengthReader : public FieldIOBase<ConstantLengthReader<Length>> {
 public:
  static constexpr bool Reading = true;
  explicit ConstantLengthReader(const uint8_t* bytes) : b_(bytes) {}

  void U8(std::size_t off, uint8_t& v) { Whole().U8(off, v); }
  void I8(std::size_t off, int8_t& v) { Whole().I8(off, v); }
  void I16(std::size_t off, int16_t& v) { Whole().I16(off, v); }
  void I32(std::size_t off, int32_t& v) { Whole().I32(off, v); }
  void F32(std::size_t off, float& v) { Whole().F32(off, v); }
  void F64(std::size_t off, double& v) { Whole().F64(off, v); }
  void Text(std::size_t off, std::size_t width, std::string& v) { Whole().Text(off, width, v); }
  template <std::size_t N>
  void Bytes(std::size_t off, std::array<uint8_t, N>& v) { Whole().Bytes(off, v); }
  template <std::size_t N>
  void Keep(std::array<uint8_t, N>& raw) { Whole().Keep(raw); }

 private:
  FieldReader Whole() const { return FieldReader(b_, Length); }
  const uint8_t* b_;
};

template <std::size_t Length>
class ConstantLengthWriter : public FieldIOBase<ConstantLengthWriter<Length>> {
 public:
  static constexpr bool Reading = false;
  explicit ConstantLengthWriter(uint8_t* bytes) : b_(bytes) {}

  void U8(std::size_t off, const uint8_t& v) { Whole().U8(off, v); }
  void I8(std::size_t off, const int8_t& v) { Whole().I8(off, v); }
  void I16(std::size_t off, const int16_t& v) { Whole().I16(off, v); }
  void I32(std::size_t off, const int32_t& v) { Whole().I32(off, v); }
  void F32(std::size_t off, const float& v) { Whole().F32(off, v); }
  void F64(std::size_t off, const double& v) { Whole().F64(off, v); }
  void Text(std::size_t off, std::size_t width, const std::string& v) { Whole().Text(off, width, v); }
  template <std::size_t N>
  void Bytes(std::size_t off, const std::array<uint8_t, N>& v) { Whole().Bytes(off, v); }
  template <std::size_t N>
  void Keep(const std::array<uint8_t, N>& raw) { Whole().Keep(raw); }

 private:
  FieldWriter Whole() const { return FieldWriter(b_, Length); }
  uint8_t* b_;
};

// DecodeRecord and EncodeRecord (platform/RecordCodec.h) over R::RecordLength bytes.
template <class R>
[[gnu::always_inline]] inline void DecodeConstantLength(const uint8_t* bytes, R& r) {
  ConstantLengthReader<R::RecordLength> io(bytes);
  Fields(io, r);
}

template <class R>
[[gnu::always_inline]] inline void EncodeConstantLength(const R& r, uint8_t* bytes) {
  ConstantLengthWriter<R::RecordLength> io(bytes);
  Fields(io, const_cast<R&>(r));
}

}  // namespace gv
