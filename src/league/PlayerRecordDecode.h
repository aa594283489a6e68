#pragma once
// The whole-record decode a roster's load uses for the player record group.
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

}  // namespace gv
