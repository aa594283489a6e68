#pragma once
// The league's leader boards, "FbLeaders" in the league folder: for 24 categories the ten
// best players of the season so far (counts, rates) and the ten longest single-game kicks and
// returns. Updated after every finished league game from the lines of the players who took
// part.
#include <cstdint>
#include <string>

#include "platform/OneBased.h"
#include "platform/RecordCodec.h"

namespace gv {

struct PlayerSeasonStats;

inline constexpr const char* LeaderBoardsFileName = "FbLeaders";
inline constexpr int LeaderCategoryCount = 31;  // categories 0 to 30; 0 to 23 are used
inline constexpr int LeaderCategoriesUsed = 24;
inline constexpr int LeaderPlaces = 10;         // places 1 to 10 (place 0 is never written)
inline constexpr int LeaderEntryCount = (LeaderPlaces + 1) * LeaderCategoryCount;  // 341
inline constexpr int LeaderNameWidth = 25;

// Record 1 of "FbLeaders". Entry number = place x 31 + category. Bytes from 11254 to the end
// of the record are not named and are written back as they were read.
struct LeaderBoardsRecord {
  static constexpr int RecordLength = 30000;
  static constexpr int BytesUsed = 11254;
  uint8_t InitMarker = 0;  // 'c' once the boards have been cleared
  Indexed<std::string, 0, LeaderEntryCount - 1> PlayerNames;  // 25 each
  Indexed<std::string, 0, LeaderEntryCount - 1> TeamCodes;    // 3 each
  Indexed<int16_t, 0, LeaderEntryCount - 1> Values;
  Indexed<uint8_t, 0, LeaderEntryCount - 1> RosterSlots;
  Indexed<int16_t, 0, LeaderEntryCount - 1> TeamNumbers;
  bool operator==(const LeaderBoardsRecord&) const = default;
};

template <class IO>
void Fields(IO& io, LeaderBoardsRecord& r) {
  io.U8(0, r.InitMarker);
  io.Texts(1, 25, r.PlayerNames);
  io.Texts(8526, 3, r.TeamCodes);
  io.I16s(9549, r.Values);
  io.U8s(10231, r.RosterSlots);
  io.I16s(10572, r.TeamNumbers);
}

inline constexpr int LeaderEntry(int place, int category) { return place * LeaderCategoryCount + category; }

struct LeaderBoardsState {
  LeaderBoardsRecord LeaderBoards;
  // The league folder whose file the boards in memory were read from; empty until they are
  // read. A game session reads the file again when the league has changed since.
  std::string LoadedLeagueFolder;
};
extern LeaderBoardsState Leaders;

// "FbLeaders" of the league folder.
std::string LeaderBoardsPath();
// Reads record 1 of the file into Leaders.LeaderBoards (a missing file reads as empty
// boards). False, after telling the user, when the file cannot be read; the boards in memory
// then stay as they were.
bool LoadLeaderBoards();
// Writes Leaders.LeaderBoards as record 1. False, after telling the user, when it could not
// be written. The end of a run of scheduled games calls it for the boards kept in memory.
[[nodiscard]] bool SaveLeaderBoards();

// Orders places 1 to 10 of one category by value, highest first; equal values keep their
// places.
void SortLeaderBoardCategory(int category);

// The passer rating of a season line as the boards show it (0 to 158.3, tenths), 0 when the
// attempts are fewer than 14 a team game.
double LeaderBoardPasserRating(const PlayerSeasonStats& line, int teamGames);

// Offers the season and game lines of every player of team slots 1 and 2 who played in the
// game to the boards, read from the file, and writes the file again.
void UpdateLeaderBoards();

}  // namespace gv
