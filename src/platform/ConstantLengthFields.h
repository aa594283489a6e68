#pragma once
// A record's field list written over a record whose length is known at compile time. Each
// field goes through a FieldWriter made where it is used, over the record's
// constant length: the bounds check of every field is settled by the compiler, and the walker
// holds nothing but the record's address, so a byte stored into the record (which may alias
// anything) makes the compiler fetch no length again. The bytes come out exactly as the
// plain writer leaves them: each field is that writer's own step.
//
// The field list must be visible where these are used (its template defined in the same
// file), so that it is compiled for them rather than called through the shared instantiation.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/OneBased.h"
#include "platform/RecordCodec.h"

namespace gv {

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

  // A run of bytes, or of little-endian 16-bit numbers on a little-endian host, is the run of
  // its elements' own bytes: one check and one copy put what each element's step would.
  template <long F, long L>
  void U8s(std::size_t off, const Indexed<uint8_t, F, L>& a) { Run(off, a); }
  template <long F, long L>
  void I16s(std::size_t off, const Indexed<int16_t, F, L>& a) {
    if constexpr (std::endian::native == std::endian::little) {
      Run(off, a);
    } else {
      for (long i = F; i <= L; ++i) I16(off + 2 * static_cast<std::size_t>(i - F), a[i]);
    }
  }

 private:
  template <class T, long F, long L>
  void Run(std::size_t off, const Indexed<T, F, L>& a) {
    constexpr std::size_t width = sizeof(T) * Indexed<T, F, L>::Count;
    if (off + width > Length) FieldOutOfRecord(off, width, Length);
    std::memcpy(b_ + off, a.begin(), width);
  }
  FieldWriter Whole() const { return FieldWriter(b_, Length); }
  uint8_t* b_;
};

// EncodeRecord (platform/RecordCodec.h) over R::RecordLength bytes.
template <class R>
[[gnu::always_inline]] inline void EncodeConstantLength(const R& r, uint8_t* bytes) {
  ConstantLengthWriter<R::RecordLength> io(bytes);
  Fields(io, const_cast<R&>(r));
}

}  // namespace gv
