#pragma once
// The player window (PLAYERFORM) as plain data and rules: one player of a team slot with his
// header (name line, photo or role picture, team, contract, draft, injury, biography), the
// ratings grid beside the tabs, the usage grid of the "Ratings" page, the "Coach" page and the
// few values the user may change in place. The Qt window paints this model and forwards the
// user's actions, so every rule runs and is tested without a display.
//
// Opening contract (every caller): the player's team is in a team slot; CurrentTeamSlot names
// it; CurrentPlayerIndex and the shared SelectedPlayerSlot (TeamBoard.SelectedPlayerSlot) hold
// his index there (SparePlayerIndex for a player on no loaded roster); PlayerFormSinglePlayer
// is 1 when one player is shown from outside the roster window (the caller resets it). The
// window is then opened with OpenWindowByName("PLAYERFORM"); the call returns when it hides.
//
// The window writes no file. Edits change the slot's records in memory; the roster window
// stores them (SaveTeamIfRosterShown) when the window returns to it.
#include <array>
#include <string>
#include <vector>

#include "platform/ControlModel.h"
#include "platform/Grid.h"
#include "players/StatGrids.h"

namespace gv {

inline constexpr int PlayerTabCount = 6;
inline constexpr double PlayerFormDesignWidth = 17625;
inline constexpr double PlayerFormDesignHeight = 11540;
inline constexpr int RatingsGridRows = 31;
// The height of the tab strips of STATtab, HistoryTab and SSTab1 (twips).
inline constexpr double PlayerTabStripHeight = 375;
// HistoryGrid(0) .. HistoryGrid(11); there is no grid 9.
inline constexpr int HistoryGridCount = 12;
inline constexpr int HistoryRatingsGrid = 11;

// The captions of STATtab, SSTab1 and HistoryTab, tab 0 first.
const std::vector<std::string>& PlayerTabCaptions();
const std::vector<std::string>& GameLogTabCaptions();
const std::vector<std::string>& HistoryTabCaptions();

struct PlayerWindowState {
  PlayerWindowState();

  // ---- Form variables ----
  int ShownPlayerIndex = 0;
  int ShownTeamSlot = 0;
  int ListsLoading = 0;      // 1 while the Load event selects the history lists
  int GameLogTabChosen = 0;  // the game-log fill picked its default sub-tab
  // 1 while one player is shown from outside the roster window: no player list, list clicks
  // ignored, no logos. The caller sets it before opening and resets it afterwards.
  int PlayerFormSinglePlayer = 0;

  // ---- Window ----
  bool Loaded = false;  // the Load event ran (the close box forgets it)
  int TabIndex = 0;     // the page of STATtab shown
  int GameLogTab = 0;   // SSTab1
  int HistoryTab = 0;   // HistoryTab
  std::string Caption = "Player Stats";
  ControlModel Controls;  // every control by name (header, "Coach" page, buttons, lists)
  GridData RatingsGrid{RatingsGridRows, 2};
  GridData UsageGrid{9, 3};  // STATgrid(12), on the "Ratings" page
  // The statistics page as last built (its usage grid and note are shown elsewhere).
  StatGridsResult StatGrids;
  // Fixed-cell colours of the statistics grids (-1 the window's own).
  int32_t StatGridFixedFore = -1, StatGridFixedBack = -1;
  // The roster-grid row behind each PlayerList item (item k: row k + 1).
  std::vector<int> PlayerListPlayers;

  // ---- Pictures (host-independent: a program path or a stock name) ----
  std::string PhotoFile;      // the player photo shown (program path), "" none
  std::string RolePicture;    // the stock role picture shown instead, "" none
  std::string LogoFiles[3];   // [1], [2]: team logos (program paths), "" hidden
  std::string BadgeText;      // the uniform number on the role picture, "" hidden

  // The history page reads the encyclopedia's player index again when this is 0.
  int EncyclopediaIndexLoaded = 0;

  // ---- "History" page (HistoryGrid(i): places in Controls "HistoryGrid"(i), relative to
  // HistoryTab) ----
  std::array<GridData, HistoryGridCount> HistoryGrids;
  // The encyclopedia's player index: entry g - 1 is group g (upper-cased 20-character name,
  // estimated birth year or 0).
  std::vector<std::string> EncyclopediaIndexNames;
  std::vector<int> EncyclopediaIndexBirthYears;
  int EncyclopediaIndexCount = 0;

  // ---- "Game Logs" page (places in Controls "LogGrid" and "InjuryHistoryGrid") ----
  struct GameLogGame {
    int GameNumber = 0;  // the box file is "BOX" + GameNumber + ".BOX"
    int TeamNumber = 0, OpponentNumber = 0, HomeTeamNumber = 0, Points = 0, OpponentPoints = 0;
  };
  std::vector<GameLogGame> GameList;
  GridData LogGrid{22, 3};
  GridData InjuryHistoryGrid{1, 1};

  // ---- Web search ----
  std::string ShellOpenTarget;
  int ShellOpenResult = 0;
};

extern PlayerWindowState PlayerWindow;

// ---- Lifecycle ----
// Load event: runs once per loading of the window, before the first activation.
void PlayerFormLoad();
// Activate event: runs every time the window is shown.
void PlayerFormActivate();
// "Ok": the shown slot becomes current again; true when the window hides (it always does).
// During a game the game screen is refreshed and the field redrawn.
void PlayerFormOk();
// The close box: the window is unloaded; the next opening loads it again.
void PlayerFormUnload();

// ---- Display ----
// Refreshes the whole window for CurrentTeamSlot and CurrentPlayerIndex (nothing when the
// slot is 0): career match, web caption, header, usage-removal label, ratings, statistics
// grids and the page shown.
void DisplayPlayer();
void DisplayPlayerHeader();
void DisplayRatings();
void DisplayCoachTab();
void UpdateUsageRemovelLabel();
// The route range of a player in the spare position, from his own real line.
int SparePlayerRouteRange(int slot);

// ---- Tabs and lists ----
void StatTabClick(int tab);
void GameLogTabClick(int tab);
void HistoryTabClick(int tab);
void PlayerListClick(int item);
void HistorySeasonsClick(int index);
void EncyclopediaZlistClick(int index);
void EncyclopediaListClick(int index);

// ---- Coach page ----
enum class CoachCheck {
  LimitUseInCoverage,
  LimitAutoBlitzing,
  RestWhenTired,
  Blowout,
  CrunchTime,
  OnlyPlayInEmergencies,
  AlwaysActiveWhenHealthy,
  PullWhenOutOfPosition,
  ExemptFromMultiGameInjuries,
};
void CoachCheckClick(CoachCheck check, bool ticked);
void OffUsageCheckClick(int k, bool ticked);
void DefUsageCheckClick(int k, bool ticked);
enum class CoachList { OffensePreferredSide, DefensePreferredSide, RbTeSplitWide, RbTePassBlock, QbSpy };
void CoachListClick(CoachList list, int index);

// ---- In-place edits (the box's text when editing ends) ----
// The roster window is shown and no game is on.
bool PlayerEditAllowed();
enum class PlayerNumberBox { CurrentInjury, FirstGame, LastGame, SeasonRush, GameRush, SeasonReception, GameReception, SeasonPass };
// Stores the number when it is in the box's range; otherwise the box shows the stored value
// again and the user is told the range. False when nothing was stored.
bool PlayerNumberBoxEdited(PlayerNumberBox box, const std::string& text);
void ContractTextEdited(const std::string& text);
void ActiveCheckClick(bool ticked);
void OriginalTeamLabelClick();
void YearLabelClick();
void RatingsHelpLabelClick();
void PlayerImageClick();
// The web search for the player; the address opened.
std::string InternetCommandClick();
// The search address for a query text: a fixed page, key "q", the query percent-encoded.
std::string WebSearchAddress(const std::string& query);

// ---- Era figures of a player on no loaded roster ----
void ComputeSinglePlayerEraFigures();

// ---- The statistics page (PlayerStatGrids.cpp) ----
void DisplayStatGrids();

// ---- The "Game Logs" and "History" pages (PlayerGameLogs.cpp, PlayerHistory.cpp) ----
// Each rebuilds its page for the shown player; neither writes a file nor leaves a shared
// selector or scratch value changed.
void DisplayGameLogs();
void DisplayHistory();

// ---- The other pages: the career match and career file (CareerTotals.cpp), the "Ratings"
// and "Play Results" pages (PlayerAnalysis.cpp), the window's fit (PlayerWindowLayout.cpp) ----
void MatchCareerRecord();
void DisplayAnalGrids();
void DisplayOutOfPositionGrids();
void DisplayPlayResultEstimates();
void DisplayEraRatingsGrid();
void ResizePlayerForm2016();

}  // namespace gv
