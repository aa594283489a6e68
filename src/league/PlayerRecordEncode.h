#pragma once
// The whole-record encode a roster's save and the box score use for the player record group
// and a roster slot's game counters.
#include <cstdint>

#include "league/PlayerRecords.h"

namespace gv {

struct Stat2000Record;

// Encode a whole record of the group over its PlayerRecordLength bytes (zeros for a new
// record, or the record's old bytes), leaving exactly the bytes EncodeRecord leaves. The
// record's length is known where the field list is compiled, so the writer's bounds are
// settled there rather than field by field at run time.
void EncodePlayerRecord(const PlayerIdentity& r, uint8_t* bytes);
void EncodePlayerRecord(const PlayerSeasonStats& r, uint8_t* bytes);
void EncodePlayerRecord(const PlayerExtraStats& r, uint8_t* bytes);
void EncodePlayerRecord(const PlayerStatArrays& r, uint8_t* bytes);
void EncodePlayerRecord(const PlayerRatings& r, uint8_t* bytes);
void EncodePlayerRecord(const PlayerTraits& r, uint8_t* bytes);
void EncodePlayerRecord(const PlayerUsage& r, uint8_t* bytes);
// A roster slot's game counters (league/TeamFiles.h), likewise over their 250 bytes.
void EncodeStat2000Record(const Stat2000Record& r, uint8_t* bytes);

}  // namespace gv
