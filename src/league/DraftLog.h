#pragma once
// The draft log: "DraftLog" (the draft state, record 1 of 30,000 bytes) and "DraftLogText"
// (one 5,000-byte record per round, 1 to 100) in the league folder. Both are kept here as
// whole images; the draft reads and writes their fields. Only the general managers' marker
// is looked at here.
#include <array>
#include <cstdint>

#include "platform/OneBased.h"
#include "platform/RecordCodec.h"
#include "platform/TouchedTable.h"

namespace gv {

inline constexpr const char* DraftLogFileName = "DraftLog";
inline constexpr const char* DraftLogTextFileName = "DraftLogText";
inline constexpr int DraftRounds = 100;
// The byte of the draft state that holds 111 once the general managers' kinds are initialised.
inline constexpr int DraftGmTypesMarkerByte = 19399;
inline constexpr uint8_t DraftGmTypesMarkerDone = 111;

// The draft state: 19,400 bytes of values and a text of 100.
struct DraftState {
  static constexpr int RecordLength = 19500;
  static constexpr int FileRecordLength = 30000;
  std::array<uint8_t, RecordLength> Image{};
};

// One round: 192 pick texts of 25 and a text of 100.
struct DraftRoundLog {
  static constexpr int RecordLength = 4900;
  static constexpr int FileRecordLength = 5000;
  std::array<uint8_t, RecordLength> Image{};
};

template <class IO>
void Fields(IO& io, DraftState& r) {
  io.Bytes(0, r.Image);
}
template <class IO>
void Fields(IO& io, DraftRoundLog& r) {
  io.Bytes(0, r.Image);
}

struct DraftLogState {
  DraftState DraftSettings;
  // Half a megabyte that only the draft and the league tools reach: the rounds remember which
  // of them were reached (TouchedTable.h), so a reset of the program copies back only those.
  TouchedOneBased<DraftRoundLog, DraftRounds> DraftPickTexts;
};

extern DraftLogState DraftLog;

// Reads both files. A draft state without its general managers' marker gets its first and
// sixth byte cleared and the marker set (in memory, saved with the next SaveDraftLog).
// A file that cannot be read is reported by name and the log in memory stays as it was.
void LoadDraftLog();
// Writes both files; the bytes of each record past its image are kept. False (after telling
// the user) when a file could not be written.
[[nodiscard]] bool SaveDraftLog();

}  // namespace gv
