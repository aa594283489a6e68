#pragma once
// The league's playoff brackets: "PLAYOFFS" in the league folder, up to five brackets of 16
// seeded teams (eight per conference) in 15 games: games 1 to 8 the first round, 9 to 12 the
// second, 13 and 14 the conference finals, 15 the championship.
#include <cstdint>
#include <string>

#include "platform/OneBased.h"
#include "platform/RecordCodec.h"

namespace gv {

inline constexpr const char* PlayoffsFileName = "PLAYOFFS";
inline constexpr int PlayoffBracketCount = 5;
inline constexpr int PlayoffGames = 15;
inline constexpr uint8_t PlayoffMarkerDone = 99;

// One bracket: a 1,480-byte image at the start of a 5,000-byte record (record k = bracket k).
// Team entries are team numbers, 0 = none; entry 0 of the seed and game tables is unused.
struct PlayoffBracket {
  static constexpr int RecordLength = 1480;      // the bytes the bracket reads and writes
  static constexpr int FileRecordLength = 5000;  // the record it starts in
  Indexed<uint8_t, 0, 16> SeededTeams;  // seeds 1..8 conference 1, 9..16 conference 2
  Indexed<uint8_t, 0, 15> HomeTeams;
  Indexed<uint8_t, 0, 15> VisitingTeams;
  Indexed<uint8_t, 0, 15> Winners;  // the visitor when the score is tied
  Indexed<uint8_t, 0, 15> VisitorScores;
  Indexed<uint8_t, 0, 15> HomeScores;
  uint8_t UpdateStats = 0;               // the playoff window's "Update Stats" option
  Indexed<int16_t, 0, 15> ResultNumbers;  // the game's result number in "SCORES"
  uint8_t ReseedDefaultMarker = 0;        // 99 once the re-seed option has been defaulted
  uint8_t ReseedBetweenRounds = 0;        // 1 = on
  uint8_t SeedListsMarker = 0;            // 99 once the seed lists below have been cleared
  // Team at entry (seed - 1) x 2 + (conference - 1), seeds 1..20, conferences 1..2.
  Indexed<uint8_t, 0, 383> DivisionWinnerSeeds;
  Indexed<uint8_t, 0, 383> WildCardSeeds;
  // Regular-season record of each team number when the playoff league was created.
  Indexed<uint8_t, 0, 192> SeasonWins;
  Indexed<uint8_t, 0, 192> SeasonLosses;
  Indexed<uint8_t, 0, 192> SeasonTies;

  bool operator==(const PlayoffBracket&) const = default;
};

template <class IO>
void Fields(IO& io, PlayoffBracket& r) {
  io.U8s(0, r.SeededTeams);
  io.U8s(17, r.HomeTeams);
  io.U8s(33, r.VisitingTeams);
  io.U8s(49, r.Winners);
  io.U8s(65, r.VisitorScores);
  io.U8s(81, r.HomeScores);
  io.U8(97, r.UpdateStats);
  io.I16s(98, r.ResultNumbers);
  io.U8(130, r.ReseedDefaultMarker);
  io.U8(131, r.ReseedBetweenRounds);
  io.U8(132, r.SeedListsMarker);
  io.U8s(133, r.DivisionWinnerSeeds);
  io.U8s(517, r.WildCardSeeds);
  io.U8s(901, r.SeasonWins);
  io.U8s(1094, r.SeasonLosses);
  io.U8s(1287, r.SeasonTies);
}

struct PlayoffState {
  OneBased<PlayoffBracket, PlayoffBracketCount> PlayoffBrackets;
  int CurrentPlayoffIndex = 0;  // the bracket shown or played, 1..5
};

extern PlayoffState Playoffs;

// Reads the five brackets, applies their one-time defaults (re-seeding on, seed lists
// cleared) and re-seeds each bracket whose option is on; writes nothing back.
// CurrentPlayoffIndex is kept (1 when it was outside 1..5). A file that cannot be read is
// reported by name and the brackets in memory stay as they were.
void LoadPlayoffs();
// Writes the five brackets to records 1 to 5; the bytes of each record past the bracket are
// kept as they were. False (after telling the user) when the file could not be written.
[[nodiscard]] bool SavePlayoffs();
// Re-seeds bracket CurrentPlayoffIndex between rounds: in each conference the unplayed
// second-round games are re-paired best seed against worst, and the better seed of an
// unplayed conference final plays at home. The first round and the championship stay.
void AdvancePlayoffBracketA();
// The bracket without re-seeding keeps the pairings it was given.
void AdvancePlayoffBracketB();

}  // namespace gv
