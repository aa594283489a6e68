#pragma once
// Folding a finished league game into the season: the players' last-game figures and game
// highs, participation and season statistics, the standings tallies and streaks, the two
// score records, the team's season figures, power points, post-game injuries, the scouting
// logs, and the save of both teams. Works on the two team slots as the game left them.
#include <string>

namespace gv {

// What the season update keeps beside the league tables.
struct SeasonUpdateState {
  std::string DivisionGameFlag = "N";    // "Y" when both teams play in one division
  std::string ConferenceGameFlag = "N";  // "Y" for a conference game
};
extern SeasonUpdateState SeasonUpdate;

// Every game type: each side's players' last-game figures and season game highs.
void StoreLastGameFigures();
// Participation, starts, paired counters and season statistics of both sides' players.
void FoldPlayersIntoSeason();
// The conference group of team number t (1..192), 0 for a number outside.
int ConferenceGroup(int t);
// Sets DivisionGameFlag and ConferenceGameFlag for the teams of slots 1 and 2.
void SetDivisionAndConferenceFlags();
// Wins, losses, ties, streaks and the home, division, conference and internet tallies.
void ApplyGameResult();
// Points by period, downs, challenges, first downs, possession and the season totals.
void FoldTeamFigures();
// The power-point change of side 1 and then side 2.
void AwardPowerPoints();
// The post-game injury rolls (engine/InjuryEvents.h), when the league has them on: one, one
// more after a roll that hit an overused quarterback (Game.InjuryRollHit), then three chances
// of one in three, each again followed by one more after such a hit.
void RunPostGameInjuries();
// Appends each side's scouting entries of this game to its team's scouting logs.
void AppendScoutingLogs();

// Enters the game into the all-time record book when the league keeps one. It lies outside
// the league folder, in the data tree; called inside the posting's save, the data tree joins
// that save, so a game rolled back (and played again) is never entered, nor entered twice.
// False when the book could not be written.
bool UpdateAllTimeRecordBook();
// The data tree's folder that holds the all-time record book (on the program's drive).
std::string AllTimeRecordBookFolderOfData();
// The same folder, made first where it is missing (a league kept outside the data tree, on a
// drive the program has not set up), so a posting can keep the book's journal there.
std::string MakeAllTimeRecordBookFolder();

// The whole update of a league game (league files only: the all-time book is
// UpdateAllTimeRecordBook's), ending with the save of slot 1 and then slot 2.
// `gameNumber` names the box file and goes into the score records; `scheduledWeek` is the
// schedule week (0 when not played from the schedule). Adds to `notWritten` the name of
// each file that could not be written; the update goes on past a failed write.
void UpdateSeasonAfterLeagueGame(int gameNumber, int scheduledWeek, std::string& notWritten);

}  // namespace gv
