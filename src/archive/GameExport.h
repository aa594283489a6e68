#pragma once
// The game export file (".XBX"): a played game carried to another copy of the league as one
// file. It holds the game's box-score file byte for byte, that file's game-information block
// again at record 15 of 10,000 bytes, and the game's film from record S + 1 of 900 bytes
// (S = 334, or 434 when the box carries an extended roster). The export window's list of
// games and its run live here; the window is a view of GameExport.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "stats/GameFilm.h"

namespace gv {

inline constexpr int ExportInfoRecordLength = 10000;
inline constexpr int ExportInfoRecord = 15;  // bytes 140,000 to 149,999
inline constexpr int ExportFilmRecordLength = 900;
inline constexpr int ExportFilmBefore = 334;          // first film byte 300,600
inline constexpr int ExportFilmBeforeExtended = 434;  // first film byte 390,600
inline constexpr int ExportFilmBeforeOld = 255;       // files of older versions (first byte 229,500)

// What the export window holds while it is open.
struct GameExportState {
  std::vector<ScoreRecord> Games;  // game n at index n - 1: its first score record (2n - 1)
  std::vector<uint8_t> Marked;     // one flag a game, 1 marked
  int LastClicked = 1;             // the game last double-clicked, from 1
};
extern GameExportState GameExport;

// True when any of records 2301 to 2350 at length 100 (the game lines of roster slots 76 to
// 100 of both sides) has a non-zero first byte; missing bytes count as zero.
bool HasExtendedRoster(std::string_view fileBytes);

// The league name as it leads an export name: trimmed, without blanks, "@" and the
// characters ? / \ | $ # & * . !, cut to its first 20 remaining characters.
std::string ExportLeagueNamePart(const std::string& leagueName);
// The export file's name: league part, a blank, the date ("12-05-2026"), " Week " and the week
// in two digits, a blank, the trimmed score text and ".XBX". "/", "\" and ":" are dropped from
// the score text, so league data never makes a path.
std::string BuildExportFileName(const std::string& leagueName, const std::string& dateText, int week,
                                const std::string& scoreText);

// A film name the box file may name: a bare name (no separator, drive or "..") ending in
// ".flm" without regard to case.
bool IsBareFilmName(const std::string& name);

// Writes the export file of game n (BOXn.BOX of the league folder and its film) into
// `folder` (ending in "\"), replacing a file of the same name. The file's full path, or an
// empty text when the box file or its film could not be read or the file not written.
std::string ExportGame(int n, const std::string& folder);

// Activation: every mark cleared and the games read again from "SCORES" (an odd last record
// makes a game of its own).
void ReadExportGames();
// The list's lines, in game order: "* " or two blanks, "Week " and the week, the visitor's
// location and points, two blanks, the home team's location and points.
std::vector<std::string> ExportGameListLines();
// Double-click on game n (from 1): its mark flips.
void ToggleExportGame(int n);
void MarkAllExportGames(bool marked);

// "Begin Export" into `folder`: the messages of the run; true when every marked game was
// written (the window then closes), false when none was marked or a file failed.
bool RunGameExport(std::string folder);

// The once-per-settings-file reminder: with the screen name "MyName" (any case) and the
// reminder byte not yet ",", the byte becomes ",", the settings are saved and the user is
// asked; Yes opens the game set-up on its "Misc" tab.
void AskForScreenNameOnce();

}  // namespace gv
