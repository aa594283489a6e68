#pragma once
// The league's big-game list "BIGGAME": every 100-yard rusher or receiver, 300-yard passer,
// 10-tackle, 2-interception or 2-sack defender, and every team that gained 400 yards or held
// its opponent under 200, one 80-byte record each, appended game by game.
#include <cstdint>
#include <string>

namespace gv {

struct BigGameRecord {
  static constexpr int RecordLength = 80;
  std::string Holder;            // the player's short name, or the team's location (10)
  int16_t Value = 0;             // yards, tackles, interceptions, sacks or net yards
  std::string Team;              // the player's team abbreviation; blank for a team
  std::string Opponent;          // the opposing team's abbreviation
  std::string Summary;           // " 21-143  1 Td" (30)
  std::string Category;          // "RUSH100", "OFFENSE400", ... (12)
  std::string GameDate;          // "12-11-2026"

  bool operator==(const BigGameRecord&) const = default;
};

// Bytes 18 to 25 and 68 to 69 are reserved and stay zero.
template <class IO>
void Fields(IO& io, BigGameRecord& r) {
  io.Text(0, 10, r.Holder);
  io.I16(10, r.Value);
  io.Text(12, 3, r.Team);
  io.Text(15, 3, r.Opponent);
  io.Text(26, 30, r.Summary);
  io.Text(56, 12, r.Category);
  io.Text(70, 10, r.GameDate);
}

// Whether every whole record of the list at `path` holds texts as its writer writes them
// (bytes 10 to 11 and 68 to 69 are numbers; the rest of a record is text or zero bytes): a
// list of random bytes, or another program's file, is not. A trailing part of a record is not
// looked at (the next record is written over it); a missing file passes.
bool BigGameListAsWritten(const std::string& path);

// Appends the big games of the game in the two team slots to "BIGGAME" in the league folder:
// the players of side 1 and then side 2 (every slot while games are imported), then the
// team categories of side 1 and side 2. Each record goes behind the records the file holds
// (a trailing part of half a record or more counts as one). False when a record could not be
// written; the records before it stay.
bool RecordBigGames();

}  // namespace gv
