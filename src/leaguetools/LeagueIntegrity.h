#pragma once
// The league-integrity check: reads a league folder and tells what does not add up. Every
// box score's team lines against the sums of its players' game lines (rushing, passing,
// receiving, punting, returns, kicking, fumbles, penalties), its score against its scoring
// lines, its possession time against the time played and its drives against the clock; the
// season totals of "TEAMS" against the sums of the team lines of their games' box scores (as
// each posting makes them, so they hold after a trade, a release or a signing) and the team
// records against the results in "SCORES"; each roster player's season line against what his
// place's box lines hold (at least that); no player on two rosters; every field of each line
// of "SCORES" against "TEAMS", the other line of its game, its team's running record, the box
// score the line names (which is its game's), and the game's row of "SKED"; a "SCORES" cut
// inside a line is named as cut; no scheduled game posted twice; and the team single-game
// records of "RECORDS" against what one game can hold. It only reads: no file is created or
// changed.
#include <string>
#include <vector>

namespace gv {

struct IntegrityReport {
  int BoxesChecked = 0;  // box files read
  int TeamsChecked = 0;  // teams of "TEAMS" in use
  int GamesInScores = 0;
  // Why the folder could not be checked (it holds no league, or a file the check reads is
  // missing or damaged); empty when it was checked. Differences then holds this reason alone.
  std::string Unreadable;
  // One line for each figure that differs, naming the file, the team and both figures.
  std::vector<std::string> Differences;
};

// Checks the league of Folders.LeagueFolder (a league folder in the program's path form).
IntegrityReport CheckLeagueIntegrity();

// Why the league of Folders.LeagueFolder cannot be read as a league (it holds none, or a league
// file or a roster of a team in use is missing or damaged, named), or empty when it can: what
// the check above gives as IntegrityReport::Unreadable. Every tool that reads a league folder
// asks it first and reads nothing from a league it names a reason for. It only reads.
std::string WhyLeagueUnreadable();

// What does not add up in one box file's bytes, as the check above finds it for each box score
// of the league (team lines against the players' lines, the score against the periods and the
// scoring lines, possession and drives against the clock), one line each naming `name`. The
// game ran quarters of `quarterMinutes` and overtime periods of `overtimeMinutes`; with
// `quarterMinutes` 0 (not known) the clock is not checked.
std::vector<std::string> CheckBoxScoreImage(const std::string& name, const std::string& image, int quarterMinutes,
                                            int overtimeMinutes);

// The most one game can hold in a team single-game record category of the record book
// (203 to 238 for the team, 250 to 285 for its opponents), as the posting keeps the game's
// figures: 0 where no game sets a bound below what the book's 16-bit entry holds (the yards),
// and for a category not kept for games.
int SingleGameRecordLimit(int category);

}  // namespace gv
