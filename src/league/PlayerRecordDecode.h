#pragma once
// The whole-record decode a roster's load uses for the player record group, and single
// members read from a record's bytes.
#include <cstdint>

#include "league/PlayerRecords.h"

namespace gv {

// Decode a whole record of the group from its PlayerRecordLength bytes, as DecodeRecord does
// with the field list, every member written. The record's length is known where the list is
// compiled, so the reader's bounds are settled there rather than field by field at run time.
void DecodePlayerRecord(const uint8_t* bytes, PlayerIdentity& r);
void DecodePlayerRecord(const uint8_t* bytes, PlayerSeasonStats& r);
void DecodePlayerRecord(const uint8_t* bytes, PlayerExtraStats& r);
void DecodePlayerRecord(const uint8_t* bytes, PlayerStatArrays& r);
void DecodePlayerRecord(const uint8_t* bytes, PlayerRatings& r);
void DecodePlayerRecord(const uint8_t* bytes, PlayerTraits& r);
void DecodePlayerRecord(const uint8_t* bytes, PlayerUsage& r);

// Single members of a record of the group, read from its PlayerRecordLength bytes as the whole
// decode reads them, for a scan that wants a few members of many records. Each offset is the
// one the record's field list gives the member.
namespace record_bytes {
inline uint8_t U8(const uint8_t* b, int off) { return b[off]; }
inline int16_t I16(const uint8_t* b, int off) {
  return static_cast<int16_t>(static_cast<uint16_t>(b[off] | (b[off + 1] << 8)));
}
// A one-letter text: its letter, or 0 where the text decodes empty (a blank or zero byte).
inline char Letter(const uint8_t* b, int off) {
  return (b[off] & static_cast<uint8_t>(~0x20)) == 0 ? '\0' : static_cast<char>(b[off]);
}
}  // namespace record_bytes

struct PlayerIdentityBytes {
  const uint8_t* b;
  uint8_t TeamNumber() const { return record_bytes::U8(b, 2); }
  char RushingStyle() const { return record_bytes::Letter(b, 7); }
};

struct PlayerSeasonStatsBytes {
  const uint8_t* b;
  int16_t RushAttempts() const { return record_bytes::I16(b, 4); }
  int16_t RushYards() const { return record_bytes::I16(b, 6); }
  int16_t PassAttempts() const { return record_bytes::I16(b, 26); }
  int16_t PassCompletions() const { return record_bytes::I16(b, 28); }
  int16_t PassYards() const { return record_bytes::I16(b, 30); }
  uint8_t PassInterceptions() const { return record_bytes::U8(b, 33); }
  uint8_t TimesSacked() const { return record_bytes::U8(b, 36); }
  uint8_t Interceptions() const { return record_bytes::U8(b, 49); }
  int16_t InterceptionYards() const { return record_bytes::I16(b, 50); }
  uint8_t KickReturns() const { return record_bytes::U8(b, 55); }
  int16_t KickReturnYards() const { return record_bytes::I16(b, 56); }
  int16_t PuntReturns() const { return record_bytes::I16(b, 61); }
  int16_t PuntReturnYards() const { return record_bytes::I16(b, 63); }
  uint8_t FieldGoalsAttempted() const { return record_bytes::U8(b, 71); }
  uint8_t FieldGoalsMade() const { return record_bytes::U8(b, 72); }
  uint8_t Punts() const { return record_bytes::U8(b, 78); }
  int16_t PuntYards() const { return record_bytes::I16(b, 79); }
  uint8_t SeasonYearOffset() const { return record_bytes::U8(b, 91); }
};

}  // namespace gv
