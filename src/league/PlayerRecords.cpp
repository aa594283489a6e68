#include "league/PlayerRecords.h"

#include "league/PlayerRecordDecode.h"
#include "league/PlayerRecordFields.h"

namespace gv {

GV_RECORD_FIELDS(PlayerIdentity)
GV_RECORD_FIELDS(PlayerSeasonStats)
GV_RECORD_FIELDS(PlayerExtraStats)
GV_RECORD_FIELDS(PlayerStatArrays)
GV_RECORD_FIELDS(PlayerRatings)
GV_RECORD_FIELDS(PlayerTraits)
GV_RECORD_FIELDS(PlayerUsage)


namespace {

// FieldReader over a record of a length fixed at compile time. Each field is read by a
// FieldReader made where it is read, so its bounds check sees a constant length and a
// constant offset and is settled by the compiler; the reader's own state is a local of the
// decode, so no byte stored into the record makes the compiler fetch it again.
template <std::size_t Length>
class FixedLengthReader : public FieldIOBase<FixedLengthReader<Length>> {
 public:
  static constexpr bool Reading = true;
  explicit FixedLengthReader(const uint8_t* bytes) : b_(bytes) {}

  void U8(std::size_t off, uint8_t& v) { Whole().U8(off, v); }
  void I8(std::size_t off, int8_t& v) { Whole().I8(off, v); }
  void I16(std::size_t off, int16_t& v) { Whole().I16(off, v); }
  void I32(std::size_t off, int32_t& v) { Whole().I32(off, v); }
  void F32(std::size_t off, float& v) { Whole().F32(off, v); }
  void F64(std::size_t off, double& v) { Whole().F64(off, v); }
  void Text(std::size_t off, std::size_t width, std::string& v) { Whole().Text(off, width, v); }
  template <std::size_t N>
  void Keep(std::array<uint8_t, N>& raw) { Whole().Keep(raw); }

 private:
  FieldReader Whole() const { return FieldReader(b_, Length); }
  const uint8_t* b_;
};

template <class R>
[[gnu::always_inline]] inline void DecodeWhole(const uint8_t* bytes, R& r) {
  FixedLengthReader<R::RecordLength> io(bytes);
  Fields(io, r);
}

}  // namespace

void DecodePlayerRecord(const uint8_t* bytes, PlayerIdentity& r) { DecodeWhole(bytes, r); }
void DecodePlayerRecord(const uint8_t* bytes, PlayerSeasonStats& r) { DecodeWhole(bytes, r); }
void DecodePlayerRecord(const uint8_t* bytes, PlayerExtraStats& r) { DecodeWhole(bytes, r); }
void DecodePlayerRecord(const uint8_t* bytes, PlayerStatArrays& r) { DecodeWhole(bytes, r); }
void DecodePlayerRecord(const uint8_t* bytes, PlayerRatings& r) { DecodeWhole(bytes, r); }
void DecodePlayerRecord(const uint8_t* bytes, PlayerTraits& r) { DecodeWhole(bytes, r); }
void DecodePlayerRecord(const uint8_t* bytes, PlayerUsage& r) { DecodeWhole(bytes, r); }

std::string RosterFileName(int teamNumber) { return "FB3." + std::to_string(teamNumber); }

int64_t RosterRecordNumber(int formatWord, int p, PlayerRecordKind kind) {
  if (p < 1 || p > 100) return 0;
  const int k = static_cast<int>(kind);
  if (formatWord != RosterFormat2004) {
    if (k > OldRosterRecordsPerPlayer) return 0;
    return 3 * p - 3 + k;
  }
  // Players 1 to 75 fill records 1 to 525 with their usage records in 526 to 600;
  // players 76 to 100 fill 601 to 775 with their usage records in 776 to 800.
  if (kind == PlayerRecordKind::Usage) return p <= 75 ? p + 525 : p + 700;
  return p <= 75 ? 7 * p - 7 + k : 7 * p + 68 + k;
}

}  // namespace gv
