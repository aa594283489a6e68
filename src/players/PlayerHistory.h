#pragma once
// The parts of the player window's "Game Logs" and "History" pages that stand on their own:
// where a player's game line lies in a box-score file, the fixed-width texts of a game log, the
// default game-log category, and the ratings texts and same-name table of the history. The
// pages themselves are filled by DisplayGameLogs and DisplayHistory (PlayerWindowState.h).
#include <cstdint>
#include <string>
#include <vector>

#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "players/PlayerWindowState.h"

namespace gv {

// ---- Game logs ----

// The inner tabs of SSTab1.
enum GameLogTabNumber : int {
  GameLogRun = 0,
  GameLogRec = 1,
  GameLogPass = 2,
  GameLogDef = 3,
  GameLogRet = 4,
  GameLogPunt = 5,
  GameLogKick = 6,
  GameLogPen = 7,
  GameLogPlays = 8,
};

// The heading of an inner tab's lines.
const std::string& GameLogHeading(int tab);

// Record numbers, in a game's box-score file, of roster slot `slot`'s statistics line (record
// length 100) and game block (record length 250), on the home side or the visitors'.
int64_t GameLogStatLineRecord(int slot, bool home);
int64_t GameLogBlockRecord(int slot, bool home);

// The result column of one game: "W  24 @Boston 17". An opponent outside 1..192 has no location.
std::string GameLogResultText(const PlayerWindowState::GameLogGame& game, const ByTeam<std::string>& cities);

// The inner tab a player's log opens on, from his real-life line and his position codes.
int GameLogDefaultTab(const PlayerIdentity& id, const PlayerSeasonStats& real);

// The rating of one game's passing line: four parts each held within 0 to 2.375, 100 x their
// sum / 6 rounded half up to tenths; 0 without attempts.
double GameLogPasserRating(double attempts, double completions, double yards, double touchdowns,
                           double interceptions);

// False when a game's line cannot be his (a different player held the roster slot then): no
// games in the game or in his replay season, or game figures beyond his season's.
bool GameLogLineBelongs(const PlayerSeasonStats& game, const Stat2000Record& block, const PlayerSeasonStats& replay,
                        const PlayerTraits& traits);

// One game's line of an inner tab, from the game's statistics line and game block.
std::string GameLogGameLine(int tab, const PlayerSeasonStats& game, const Stat2000Record& block);

// The season line of an inner tab (before it is cut for the totals row), from his replay line,
// his season counters and his replay penalties; `college` rates passing by the college formula.
std::string GameLogSeasonLine(int tab, const PlayerSeasonStats& replay, const PlayerTraits& traits,
                              const PlayerExtraStats& extras, bool college);

// ---- History ----

// A name two players of the data set share, and how the history tells them apart: by real-life
// rushing attempts or by real-life tackles.
struct HistorySameName {
  enum class Rule { RushAttempts, Tackles };
  std::string FullName;  // trimmed, as stored
  Rule Kind = Rule::RushAttempts;
};

// The same-name table the history consults. The program ships it empty (its entries would name
// real players); it is data, so it may be filled before the window is used.
std::vector<HistorySameName>& PlayerHistorySameNames();

// A rating cell of the ratings history: the whole number, or "10+" above 10.
std::string PlayerHistoryRatingText(int rating);
// The durability cell: the number, then "+" for a rising trend ('e'), "-" for a falling one ('c').
std::string PlayerHistoryDurabilityText(int durability, uint8_t trend);

// The number of seven-record player groups in an encyclopedia player file of `bytes` bytes (a
// short trailing group is not counted).
int64_t PlayerHistoryGroupCount(int64_t bytes);

// The encyclopedia player file of the encyclopedia in use; "" when its name is blank or is not
// a bare file name.
std::string PlayerHistoryFilePath();

}  // namespace gv
