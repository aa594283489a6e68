#pragma once
// The league tools: routines that reset, clear or rebuild data of every team of the active
// league at once, the statistics reset the roll, the model league and the playoff module
// share, the free-agent release and the team deletion of a draft league, the rest that heals
// injuries, the salary renewal and the record-book reset. None needs a window: the tools
// window (FBLEAGUETOOLS) only sets the choices below and calls the button routines.
//
// Every team tool works team by team: each team number 1 to 192 whose location name is not
// empty is loaded into team slot 1, changed and saved. A tool that edits player records
// directly saves with Session.BulkTeamEditRunning 1, so the save writes the records as they
// stand instead of copying the in-memory lineups over them.
//
// Each routine returns false when a league file could not be read or written: it stops at
// that point (the teams saved before stay saved) and the user has been told which file.
#include <string>

namespace gv {

// The choices of the tools window, as the user ticks them; each button clears none of them.
struct LeagueToolsState {
  // ---- "League Tools" ----
  bool ResetStatistics = false;      // "Reset Statistics - ..."
  bool ResetLeagueRecords = false;   // "Reset League Records - ..."
  bool ResetAllTimeRecords = false;  // "Reset All-Time Records - ..."
  int WeeksListIndex = 0;            // 0 "None", 1..20 weeks, 21 "Delete All Injuries"
  bool DeleteAllInjuries = false;    // "Delete All Injuries"
  // ---- "League Roster Tools" ----
  bool AllActive = false;
  bool SetRostersToActive = false;
  bool ClearGameDayStatus = false;
  bool RealUsage = false;
  bool ClearDepthCharts = false;
  bool DefaultDepthCharts = false;
  bool ClearLineups = false;
  bool AutofillLineups = false;
  bool ClearGamesAvailable = false;
  bool DefaultCoaches = false;
  // ---- "League Draft Tools" ----
  bool ReleasePlayers = false;
  bool DeleteTeams = false;
  // ---- "Team Setup Tools" ----
  bool ClearPreviousTeams = false;
  bool SetTeamType = false;
  int TeamTypeIndex = -1;  // 0 "Pro", 1 "Draft", 2 "College"; -1 none chosen
  bool SetTeamCaliber = false;
  int TeamCaliberIndex = 0;  // 0 "No Change", 1 "Standard Pro", 2 "Lower Level"
  bool SetTeamYear = false;
  int TeamYear = 0;  // the chosen year; 0 for the hyphen line or none
  bool SetGeneralManager = false;
  int GeneralManagerIndex = -1;  // 0 "Human", 1 "Computer"; -1 none chosen
  bool ResetSalaries = false;
  bool AssignGenericLogos = false;
  // ---- "Reset Player Photos" (at most one is ticked) ----
  bool PhotoLastFirst = false;
  bool PhotoFirstLast = false;
  bool PhotoCommaLastFirst = false;
  bool PhotoCommaFirstLast = false;
  std::string PhotoExtension = ".jpg";

  // ---- Set by the callers of the statistics reset ----
  int ResettingForPlayoffs = 0;  // 1 while a freshly copied playoff league is reset
  // Game plans the last plan-writing tool left alone because a coach password guards them.
  int ProtectedPlansSkipped = 0;
};

extern LeagueToolsState LeagueTools;

// The items of the weeks list: "None", "1 weeks" .. "20 weeks", "Delete All Injuries".
inline constexpr int DeleteAllInjuriesWeeksIndex = 21;
// The rest of the weeks-off tool that heals every injury.
inline constexpr int HealAllWeeks = 255;

// ---- The statistics reset ----
// Returns the league to a season not yet played: replay statistics, team records and season
// totals, play-calling counters, scores, box files, scouting, leaders, big games, ticker,
// injury history, playoff brackets (unless ResettingForPlayoffs) and the schedule's results.
// Rosters, real-life data, injuries, free agents and record books stay.
bool ResetStats();
// Stores the regular-season usage of the team in slot 1 (team t) in its game plan: each
// roster slot's games missed and workload from the replay season, as a playoff league keeps
// them.
void StoreRegularSeasonSnapshot(int t);

// ---- Release, delete, rest and salaries ----
// Moves every rostered player of every team into the free-agent pool; each keeps his roster
// slot with team number 255. His agent records are written and checked before his team is
// changed.
bool ReleasePlayers();
// Deletes every team: the roster files and the team files; rules, division names, game plans,
// game data, nicknames and the free-agent pool stay.
bool EraseTeams();
// Lets WeeksListIndex weeks pass for injuries and suspensions; with DeleteAllInjuries (or
// the list's last item) heals everybody.
bool WEEKSOFF();
// Recomputes the salary of every roster slot and of every free agent.
bool ResetSalary();
// Recomputes the salary of free agent CurrentPlayerIndex into AgentPool.AgentIdentities;
// team slot 1 is not touched.
void ResetAgentSalary();
// Zeroes the record book of RecordBooks.RecordBookFolder.
bool ResetRecords();

// A team of the league in use (its city name is set).
bool LeagueTeamInUse(int team);
// Loads team t into slot 1, where the league's team-by-team tools work.
void LoadLeagueTeamIntoSlotOne(int team);
// Saves slot 1's team; a bulk save leaves out what only a single team's edit needs.
bool SaveLeagueTeamInSlotOne(bool bulk);

// ---- Roster and team tools ----
// The per-team steps of the tools below, on the team loaded in slot 1 (team t); the caller
// saves the team (a bulk save after SetTeamPlayersActive and ResetTeamUsage).
void SetTeamPlayersActive();
void ClearTeamGameDayStatus(int t);
void ResetTeamUsage(int t);
void ClearTeamGamesAvailable();
// Whether team t's game plan is guarded by its coach's password (no tool rewrites it).
bool TeamPlanGuarded(int t);
bool RESETACTIVE();
bool SetAllRostersActivePlayers();
bool ClearGameDayStatus();
bool ResetUsage();
bool EraseDepthCharts();
bool ResetDepthCharts();
bool ResetAllTeamLineups();
bool ResetAutofill();
bool ClearGamesAvailable();
// Default game plans for every team whose plan no coach password guards (the others are
// counted in ProtectedPlansSkipped).
bool RESETCOACHES();
bool AssignGenericLogos();
// The photo-name tools: PhotoFile = names joined by "_" or "," and PhotoExtension.
bool ResetLastFirst();
bool ResetFirstLast();
bool ComaResetLastFirst();
bool ComaResetFirstLast();

// ---- The window's buttons (each after its question was answered Yes) ----
bool RunLeagueStatisticsTools();
bool RunRosterTools();
bool RunDraftTools();
bool RunTeamSetupTools();
bool RunPhotoTools();

// The questions the buttons ask.
std::string ResetLeagueQuestion();
std::string ResetRostersQuestion();
std::string ResetDraftQuestion();
inline constexpr const char* TeamSetupQuestion = "Execute Team Setup Tools?";
std::string ResetPhotosQuestion();
inline constexpr const char* ResetCompleteText = "Reset Complete!";

// ---- The playoff folder of a regular league ----
// The folder a playoff module of the league is made in: the league folder without its final
// backslash and "-Playoffs".
std::string PlayoffFolderOf(const std::string& leagueFolder);
// Whether the "Delete Playoff Folder" button applies: not a playoff module, and a playoff
// folder was made from this league.
bool PlayoffFolderDeletable();
// Empties "PLAYOFFS", clears PlayoffFolderExists, saves the rules and deletes the playoff
// folder's files and the folder (never following a link); says "Playoff Folder Deleted!".
void DeletePlayoffFolder();

// The caption of the active-roster tool for the league's limit.
std::string SetRostersToActiveCaption();

}  // namespace gv
