#include "league/PlayerRecordEncode.h"

#include "league/PlayerRecordFields.h"
#include "platform/ConstantLengthFields.h"

namespace gv {

// Compiled apart from the reader's instantiations (PlayerRecords.cpp), so the decoders a load
// runs are compiled as they are without these beside them.
void EncodePlayerRecord(const PlayerIdentity& r, uint8_t* bytes) { EncodeConstantLength(r, bytes); }
void EncodePlayerRecord(const PlayerSeasonStats& r, uint8_t* bytes) { EncodeConstantLength(r, bytes); }
void EncodePlayerRecord(const PlayerExtraStats& r, uint8_t* bytes) { EncodeConstantLength(r, bytes); }
void EncodePlayerRecord(const PlayerStatArrays& r, uint8_t* bytes) { EncodeConstantLength(r, bytes); }
void EncodePlayerRecord(const PlayerRatings& r, uint8_t* bytes) { EncodeConstantLength(r, bytes); }
void EncodePlayerRecord(const PlayerTraits& r, uint8_t* bytes) { EncodeConstantLength(r, bytes); }
void EncodePlayerRecord(const PlayerUsage& r, uint8_t* bytes) { EncodeConstantLength(r, bytes); }

}  // namespace gv
