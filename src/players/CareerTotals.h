#pragma once
// Reading the all-teams career file of the league's encyclopedia into Careers (pass 2), and
// matching the player on show to his career there. The file is only read: an absent file
// gives no records and is not created, and a record without its extension marker is marked
// and cleared in memory only.
#include <cstdint>
#include <string>
#include <vector>

#include "players/CareerRecords.h"

namespace gv {

inline constexpr int CareerTotalsRecordLength = 500;
inline constexpr uint8_t CareerTotalsMarker = '{';

// The 500-byte career record, as the encyclopedia stores it.
template <class IO>
void Fields(IO& io, CareerRecord& r);

// Decodes one record; `bytes` shorter than a record read as if zero-padded.
CareerRecord DecodeCareerTotalsRecord(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> EncodeCareerTotalsRecord(const CareerRecord& r);

// The all-teams career file of encyclopedia slot `slot` (1-based), or "" when the slot is out
// of range or its name is blank.
std::string CareerTotalsFilePath(int slot);

// Makes the league's encyclopedia choice current (not saved to the settings) and loads its
// career file into Careers.CareerRecords[2]. Returns false when the file exists but cannot
// be read; the records read before the failure stay loaded.
bool LoadCareerTotals();

}  // namespace gv
