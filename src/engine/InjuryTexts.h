#pragma once
// The texts an injury, scratch or ejection leaves behind, laid out once for every writer: the
// line of the league's injury history file ("FBInjuryHistory.txt", one quoted item a line),
// the line of a team's injury report in the box score and the entry of the game's list of
// injured players. The report lines, the kept history lines and the list are bounded: an
// append past the last entry is dropped.
#include <string>

namespace gv {

// ---- Injury history ----
// The "when" column of a history line: during a game "Q" + quarter + " " + the clock right-
// justified in 5 + " " (9 characters for quarters 1..9); before and after the game fixed.
std::string HistoryTimeInGame();
inline constexpr const char* PreGameHistoryTime = "Pre      ";
inline constexpr const char* PostGameHistoryTime = "F   Post ";
// The status text of an in-game history line from the status code, the games out and the
// player's injury letter (empty where none applies).
std::string HistoryStatusText(const std::string& statusCode, int gamesOut, const std::string& letter);
// One history line of player p of side s: "Game " + his team's game number (2 characters),
// a blank, the "when" column, his team's location (15), a blank, his full name (20), a blank,
// then the status text.
std::string InjuryHistoryLine(int s, int p, const std::string& when, const std::string& status);
// Adds the line, as one quoted item, to the lines waiting for the league's history file and,
// while fewer than 50 lines of this game are kept, keeps it in Game.GameInjuryLines. The
// waiting lines reach the file with the game's next save (WritePendingInjuryHistory inside
// the snapshot or the posting), so a game touches the file once a save, not once an injury.
void AppendInjuryHistoryLine(const std::string& line);
// The lines waiting for the history file, each a quoted line as the file holds it.
const std::string& PendingInjuryHistory();
// Appends the waiting lines to the league's history file, inside the caller's save. True when
// there was nothing to write or the lines were written. The lines wait on either way until
// ForgetPendingInjuryHistory, so a save that is rolled back writes them with the next one.
bool WritePendingInjuryHistory();
// The save holding the waiting lines was committed (or the program state starts afresh).
void ForgetPendingInjuryHistory();
// Writes the waiting lines as a save of their own, for a game left without posting (its lines
// stay in the history, as they were written while it was played). False when they could not
// be written; they wait on then.
bool SavePendingInjuryHistory();
// Appends the history line of player League.CurrentPlayerIndex of side League.CurrentTeamSlot
// from the quarter, the clock, Game.InjuryStatusCode, Game.InjuryGamesOut and his letter.
void WriteInjuryHistory();

// ---- Injury report of the box score ----
// Prefixes (8 characters for quarters 1..9): during a game the quarter, the clock right-
// justified in 6 and a blank; before the game the quarter + "   Pre "; after it "   Post ".
std::string InGameReportPrefix();
std::string PreGameReportPrefix();
inline constexpr const char* PostGameReportPrefix = "   Post ";
// The prefix, the team's 3-character abbreviation, a blank and the last name, padded or cut
// to 25 characters, then the status word.
std::string InjuryReportLine(int s, int p, const std::string& prefix, const std::string& status);
// Raises side s's report count and stores the line at the new count (dropped when full).
void AddInjuryReportLine(int s, int p, const std::string& prefix, const std::string& status);
// "Out" for one game, "Out 1 Week" for two, "Out <n-1> Weeks" for more.
std::string ReportGamesOutText(int gamesOut);

// ---- The game's list of injured players ----
// "1st".."8th" for the periods 1..8, empty beyond.
std::string QuarterOrdinalText(int quarter);
// An in-play entry: ordinal + "-" + last name + " (" + abbreviation + "-temp)" or "-game)";
// joined with ", ".
void AddInPlayInjuryListEntry(int s, int p, bool outForGame);
// A post-game entry: last name + "      (" + abbreviation + "-" + (n - 1) + ")"; joined with
// ", *".
void AddPostGameInjuryListEntry(int s, int p, int gamesOut);

}  // namespace gv
