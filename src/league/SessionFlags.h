#pragma once
// The flags that tell the league routines what kind of run is in progress: a game session,
// the kind of game, a saved game being resumed, raw model loads, snapshots and bulk edits.
// They are texts "Y"/"N" (and game-type letters) because that is how they are compared and
// stored throughout the program.
#include <string>

#include "platform/OneBased.h"

namespace gv {

struct SessionState {
  std::string GameSessionActive = "N";  // "Y" while a game or a run of scheduled games is on
  std::string GameType;                 // "E" exhibition, "L" league, "S" scenario, "P" playoff
  std::string PlayoffGame = "N";
  std::string ResumingSavedGame = "N";
  std::string RawModelLoad = "N";       // "Y" while the model-league tool loads teams raw
  std::string SavingGameSnapshot = "N";
  int BulkTeamEditRunning = 0;  // 1 while a league tool rewrites all teams
  int ApplyingRosterTools = 0;  // 1 while the general-manager roster tools are applied
  int RatingsConversionRunning = 0;
  int ImportingTeam = 0;
  // Per side: "H" human, "C" computer. Sides 3 and 4 are the play-analysis bench's, which
  // no coach runs (empty).
  OneBased<std::string, 4> CoachType;
  bool ModelLeagueWindowShown = false;  // the model-league window (FBMODEL) is open
  // The league folder the user was last told cannot be written, so a load of every team
  // says it once rather than once a team.
  std::string ReadOnlyLeagueTold;
  // Windows during which the league load only rebuilds its name tables; the windows set
  // these while they are shown.
  bool GameTeamsWindowShown = false;     // the team-choice window (FbGameTeams)
  bool ImportPlayerWindowShown = false;  // the player-import window (FbImportPlayer)
  bool ImportTeamWindowShown = false;    // the team-import window (IMPORTTEAMFORM)
  bool DataToolsWindowShown = false;     // the data-tools window (FBTamselsToolForm)

  // ---- The game set-up's coaching options ----
  // "Y": the computer calls that unit (and decides its timeouts) for a human side too.
  std::string ComputerCoachesBothOffenses = "N";
  std::string ComputerCoachesBothDefenses = "N";

  // ---- Marks the main window's commands and game launches set ----
  std::string AutoplayNextPending = "N";  // "Y" while the next scheduled game waits to start
  // "Y": the unattended play of the marked games starts no further step.
  std::string AutoplayChainStopped = "N";
  // The game screen's computer-play delay counter, 0 after every stop.
  int AutoplayDelayTicks = 0;
  int SecondWindowShown = 0;              // 1 once the game's second window was shown
  std::string ReturnLeagueFolder;         // the league folder to return to after a game
  int DatabaseDataLoaded = 0;             // 1 once the database window's players are gathered
  int RequestedDatabaseReport = 0;        // the report the database window opens on, 0 none
  int SingleTeamTarget = 0;               // the one team the roster window is limited to, 0 all
  // The draft window's opening state, cleared before it opens.
  int DraftFormLoading = 0;
  int DraftTeamOnClock = 0;
  int DraftCurrentTeam = 0;
  int DraftFirstPassDone = 0;
  int DraftSelectedPlayer = 0;
  // The schedule windows' memory of what they showed last: the week and the status letters.
  int ScheduleShownWeek = 0;
  std::string ScheduleShownStatus;
};

extern SessionState Session;

}  // namespace gv
