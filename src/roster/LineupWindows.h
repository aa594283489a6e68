#pragma once
// The windows in which a user edits one club's lineups and settings: the lineups window
// (FBLineup), the player usage window (USAGEFORM), the in-game quick substitution
// (FbQuickSub2020), the game-day active list (FBScheduledGamesOff), the starting
// quarterbacks (FbStartingQuarterbacks) and the flex formations (FbFlexLineups).
//
// Every routine here works on the loaded club of League.CurrentTeamSlot (number
// League.CurrentTeamNumber), which the opener sets, and keeps what its window shows in
// LineupWindows, so the windows are views and every rule runs and is tested headless. Edits
// change the club's records in memory; the opener saves the club afterwards.
#include <cstdint>
#include <string>
#include <vector>

#include "league/LeagueState.h"
#include "platform/Grid.h"
#include "platform/OneBased.h"
#include "roster/RosterWindow.h"

namespace gv {

inline constexpr int ClubGameCount = 20;       // per-game club settings cover games 1..20
inline constexpr int LineupCandidateRanks = 10;
inline constexpr uint8_t GameDayInactive = 13;  // a game-day status: sits that game

struct LineupWindowsState {
  LineupWindowsState();

  // The roster slot of the player a window works on (the player window, the quick sub).
  int SelectedPlayerSlot = 0;

  // ---- The lineups window ----
  int LineupOffenseFormation = 1;  // 1..13
  int LineupDefenseFormation = 1;  // 1..16 (the list offers 1..15)
  int LineupTab = 0;               // 0 offence, 1 defence, 2 special teams
  int SkipNextActivation = 0;
  OneBased<uint8_t, RosterSize> LineupWindowPlayers;
  GridData Grid{12, 14};
  // Roster slot shown in each cell of Grid: [column][row], 0 none.
  std::vector<std::vector<int>> LineupCellPlayers;
  OneBased<OneBased<int, LineupSlotCount>, LineupCandidateRanks> SlotCandidates;  // [rank][slot]
  OneBased<int, 14> SlotCandidateCount;
  GridData SubGrid{2, 3};
  std::vector<int> SubGridPlayers;
  std::string LineupStatusText;
  std::string LineupUsageMark;
  // The formation list (hidden on the special-teams tab) and its selection (-1 none).
  std::vector<std::string> PlatoonEntries;
  int PlatoonSelected = -1;
  bool PlatoonVisible = true;
  std::string TeamLabelText;
  int32_t TeamBackColor = 0, TeamForeColor = 0;
  std::string LogoPath;  // the logo file shown; empty = the logo is hidden

  // ---- The usage window ----
  std::string UsageCaption;
  std::vector<int> UsagePlayers;  // roster slot of each list entry
  bool UsageActiveEnabled = true;
  bool UsageBlockListsShown = true;
  std::vector<std::string> UsageOffenseFormations, UsageDefenseFormations;
  std::vector<std::string> UsageOffenseDepth, UsageDefenseDepth;

  // ---- The quick-sub window ----
  int PickedTeam = 0;
  int PickedPositionIndex = 0;
  int QuickSubActivationHold = 0;
  int QuickSubWindowOpen = 0;
  bool GlobalCheck = false;
  std::string QuickSubCaption = "Quick Sub";
  std::string QuickSubLabel;
  GridData QuickSubHeader{1, 30};
  GridData QuickSubGrid{1, 30};
  int32_t QuickSubBackColor = 0, QuickSubForeColor = 0;
  std::string QuickSubPhoto;          // photo file shown; empty = the stock picture
  std::string QuickSubStockPicture;   // role of the stock picture ("QB", "RB" ...)
  bool QuickSubTeamImageShown = false;

  // ---- The game-day window ----
  OneBased<OneBased<uint8_t, ClubGameCount>, RosterSize> ScheduledGamesOffBackup;
  uint8_t UseGameDayListBackup = 0;
  uint8_t ComputerGeneralManagerBackup = 0;
  bool GameDayActivating = false;
  GridData GameDayGrid{1, 21};
  GridData TotalActiveGrid{2, 21};
  std::vector<int> GameDayRows;  // roster slot of each grid row (row 1 = entry 0)
  OneBased<std::string, 6> GameDayMenuCaptions;
  std::string UseGameDayListCaption;
  bool UseGameDayListEnabled = true;
  bool UseGameDayListRed = false;
  bool ComputerGeneralManagerCheck = false;
  bool UseGameDayListCheck = false;

  // ---- The starting-quarterbacks window ----
  std::vector<int> QuarterbackCandidates;  // roster slots in list order
  OneBased<int, ClubGameCount> QuarterbackSelected;  // list position per game, -1 none
  std::vector<std::string> QuarterbackEntries;       // entries of every list
  bool MultiGameInjuryWarningShown = false;

  // ---- The flex window ----
  std::string FlexCaption;
  OneBased<int, 2> FlexOffenseSelected;  // list positions, -1 none
  OneBased<int, 2> FlexDefenseSelected;
};

extern LineupWindowsState LineupWindows;

// ---- Shared ----
// The club's game number about to be played: wins + losses + ties + 1 of team slot s.
int CurrentGameNumber(int s);
// A picture file name that may be opened from its folder: a base name only (no "\", "/",
// ":" or ".."), ending in one of the picture kinds; ".WMF" names count as failing to load.
bool LoadablePictureName(const std::string& name);

// ---- The lineups window ----
void LineupWindowActivate();
void DisplayPlatoonList();
void BuildStatusText();  // for League.CurrentPlayerIndex, on LineupWindows.LineupTab
void DisplayOffense();
void DisplayDefense();
void DisplaySpecial();
void DisplaySubGrid();
void DisplayTeamLogo();
void LineupTabClick(int tab);
void LineupPlatoonClick(int index);
void LineupGridClick(int row);
void LineupGridDoubleClick(int row, int col);
// The substitute grid's row: the player window opens on him (true), or nothing (false).
bool LineupSubGridClick(int row);

// ---- The usage window ----
void UsageWindowActivate();
void UsageSelectPlayer(int index);
void DisplayUsagePlayer();
// The usage controls by name, each storing its value at once in the shown player's record.
enum class UsageCheck { Offense1, Offense2, Offense3, Offense4, Offense5, Defense1, Defense2, Defense3,
                        Defense4, Defense5, Pull, CrunchTime, Blowout, RestWhenTired, Active };
void UsageSetCheck(UsageCheck which, int index, bool on);
enum class UsageList { OffensePreferredSide, DefensePreferredSide, PassBlock, SplitWide };
void UsageSetList(UsageList which, int entry);
// RushText(2), RushText(3), RecText(2), RecText(3).
enum class UsageTarget { RushSeason, RushGame, ReceivingSeason, ReceivingGame };
void UsageSetTarget(UsageTarget which, const std::string& text);
void SetAllPlayersToRealUsage();
void SetAllPlayersToActive();

// ---- The quick-sub window ----
void QuickSubActivate();
void DisplayQuickSubPlayers();
void QuickSubStatsChoice(int entry);
void QuickSubDoubleClick(int row);
void QuickSubOk();

// ---- The game-day window ----
// The roster window's opening step: copies every status before the window opens.
void BackupGameDayStatuses();
void GameDayActivate();
void DisplayGameDayGrid();
void GameDayGridClick(int row, int col);
enum class GameDayCommand { AllActiveCompleteRoster, AllActiveThisPosition, AllActiveGame,
                            AllInactiveCompleteRoster, AllInactiveThisPosition, AllInactiveGame };
void GameDayTool(GameDayCommand command, int game = 0);
void GameDayUseListClick(bool on);
void GameDayComputerGmClick(bool on);
// "Cancel": true when the user confirmed and the statuses were restored.
bool GameDayCancel();

// ---- The starting-quarterbacks window ----
void StartingQuarterbacksActivate();
void QuarterbackListClick(int game, int position);
void UseStartingQuarterbackClick(bool on);
void ClearStartingQuarterbacks();

// ---- The flex window ----
void FlexLineupsActivate();
void FlexOffenseClick(int k, int position);
void FlexDefenseClick(int k, int position);
void FlexRotateClick(bool offense, bool on);

// ---- Openers ----
// The game window's lineup buttons: the lineups window on the offence (defence) at the
// snap's formation, then the unit ratings and coverage are recomputed.
void OffenseLineupCommandClick();
void DefenseLineupCommandClick();
// The game window's team menus: the lineups window on side 1 or 2.
void OpenLineupsForSide(int side);
// A click on a player of the field: the quick-sub window over the game.
void ClickGamePlayerLabel(int side, int lineupSlot, int returnerRole = 0);
// The roster window's commands.
void OpenUsageWindow();
void OpenGameDayWindow();
void OpenStartingQuarterbacksWindow();
void OpenFlexLineupsWindow();

}  // namespace gv
