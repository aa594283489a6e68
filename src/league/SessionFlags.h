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
  OneBased<std::string, 2> CoachType;   // per side: "H" human, "C" computer
  bool ModelLeagueWindowShown = false;  // the model-league window (FBMODEL) is open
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
};

extern SessionState Session;

}  // namespace gv
