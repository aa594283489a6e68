#pragma once
// The bytes of a team's files taken whole: a scouting log copied straight in and out of its
// table, and a roster file read with one call and decoded from memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "league/TeamFiles.h"

namespace gv {

// In memory a scouting record lies exactly as in the file: its entries one after another,
// each of its ten bytes in the file's order. A load and a save pass the record's bytes
// through whole instead of entry by entry (Fields and these views agree byte for byte).
static_assert(sizeof(ScoutingEntry) == 10 && alignof(ScoutingEntry) == 1);
static_assert(sizeof(ScoutingRecord) == ScoutingRecord::RecordLength);
static_assert(std::is_trivially_copyable_v<ScoutingRecord> && std::is_standard_layout_v<ScoutingEntry>);
static_assert(offsetof(ScoutingEntry, Down) == 0 && offsetof(ScoutingEntry, ToGoRange) == 1 &&
              offsetof(ScoutingEntry, GoalZone) == 2 && offsetof(ScoutingEntry, Formation) == 3 &&
              offsetof(ScoutingEntry, Codes) == 4);
inline const uint8_t* ScoutingRecordBytes(const ScoutingRecord& r) { return reinterpret_cast<const uint8_t*>(&r); }
inline uint8_t* ScoutingRecordBytes(ScoutingRecord& r) { return reinterpret_cast<uint8_t*>(&r); }

// The bytes of a whole roster file (the league path `path`), read with one call:
// RosterFileRecords records, a record past the end of the file zero bytes and a partial one
// zero-filled after its bytes, as record-by-record reads give them. A roster's records lie
// all over its file, and reading it in blocks took several calls.
class RosterFileImage {
 public:
  explicit RosterFileImage(std::string_view path);
  // Record n (1 to RosterFileRecords) of the file.
  const uint8_t* Record(int64_t n) const { return bytes_.get() + (n - 1) * PlayerRecordLength; }

 private:
  // Left uninitialised: the read sets every byte.
  std::unique_ptr<uint8_t[]> bytes_;
};
// ReadRosterPlayer (TeamFiles.h) on the image of the roster file.
void ReadRosterPlayer(const RosterFileImage& roster, int formatWord, int t, int s, int p);

// ClearSlotPlayerRecords (TeamFiles.h) for a slot whose roster is read next under formatWord,
// every roster slot in turn: the records that numbering stores are not cleared, since the read
// writes each of them member by member (from zero bytes past the file's end). Until its turn
// comes, a roster slot's stored records still hold what the slot held before.
void ClearSlotRecordsLeftUnread(int s, int formatWord);

}  // namespace gv
