#pragma once
// The draft window (FBdraft) as plain data and rules: the pool grid of one position group,
// its filters, sorts and count label, the controls' states and the running draft. The Qt
// window draws DraftWindow and hands every user action to the routines below, so the whole
// window runs and is tested without a display.
//
// The pool grid never reads a file: it lists the pool tables (draft/AgentPool.h), writing a
// few repaired values back into them in memory.
#include <functional>
#include <string>
#include <vector>

#include "draft/AgentPool.h"
#include "platform/Grid.h"

namespace gv {

struct SparePlayerGroup;

inline constexpr const char* DraftWindowCaption = "Gridvane! ZO Daredizo Draft";
inline constexpr int PoolViewCount = 21;
inline constexpr int PoolSortCount = 4;
// Pools of this size and more are not searched for duplicates.
inline constexpr int DuplicateCheckLimit = 1000;

// The 21 views (list index 0 to 20) and the four sorts (list index 0 to 3).
const std::vector<std::string>& PoolViewNames();
const std::vector<std::string>& PoolSortNames();

// A correction of the copy of a pool player the player window shows: keyed on his trimmed
// full name and real season year; changes the copy only.
struct PoolViewCorrection {
  std::string FullName;
  int SeasonYear = 0;
  std::function<void(SparePlayerGroup&)> Apply;
};

// One working row of a grid build.
struct PoolListRow {
  long long Key = 0;
  std::string Name;
  long long Salary = 0;
  int Age = 0;
  int Index = 0;  // pool number
};

struct DraftWindowState {
  // ---- Filters and choices (kept from one opening to the next while the program runs) ----
  int PoolSortKey = 0;  // 1 Alphabetical, 2 Rating, 3 Salary, 4 Age
  std::string SearchText, OriginalTeamText, CollegeText, FirstYearText, LastYearText;
  bool ComboSearchCheck = false;
  std::vector<int> ComboMatches;
  std::vector<int> ComboKeptMatches;

  // ---- The last build ----
  std::vector<PoolListRow> PoolList;
  int PoolRowCount = 0;
  PoolTable<int> PoolRowAgents;            // grid row -> pool number
  PoolTable<long long> PoolSalaryValues;   // pool number -> salary shown
  GridData Grid{1, 1};
  std::string AvailableLabel = "Players";
  int GridBuilds = 0;  // counts the builds (a filter typed under Combo Search makes none)

  // ---- Tables of real players the program ships empty ----
  // Full names whose real-team code "GB" is blanked in the grid.
  std::vector<std::string> BlankedGreenBayNames;
  std::vector<PoolViewCorrection> ViewPlayerCorrections;
  std::vector<PoolViewCorrection> DoubleClickCorrections;

  // ---- Controls ----
  int ModeChoice = 1;   // 1 "Manual Draft", 2 "Round-By-Round"
  int PauseChoice = 3;  // 1 "After Each Pick", 2 "After Each Round", 3 "After Draft"
  bool OpeningCheck = false;
  bool RosterContext = false;  // opened from the roster window
  bool TeamListEnabled = true;
  bool DraftPlayerEnabled = false;
  bool ContinueEnabled = false;
  bool DraftOrderEnabled = true;
  bool GeneralManagersEnabled = true;
  bool SuggestEnabled = true;
  bool DeletePartialEnabled = true;
  bool RoundByRoundEnabled = true;
  bool PauseFrameEnabled = true;
  bool ViewPicksEnabled = true;
  std::vector<std::string> TeamListItems;  // location names in DraftRun.ActiveTeamNumbers order
  std::string TeamLabel;
  int32_t TeamLabelFore = -1, TeamLabelBack = -1;  // -1 the window's own colours
  std::string PickLabel = "Pick";
  // What the user is to do now: the human general manager on the clock is told to choose a
  // player and press "Draft Player"; empty otherwise.
  std::string ClockHint;
  std::string PlayerFrameCaption;
  std::string PositionLabel;
  int32_t GridHeaderBack = -1, GridHeaderFore = -1;

  // ---- Opening ----
  std::string SkipDraftActivation = "N";
  bool Hidden = false;  // Exit or a refusal hid the window
  // True while a pick or a run of the draft is under way: no other may start.
  bool Busy = false;
};

extern DraftWindowState DraftWindow;

// The passer rating of a real season line (factor 16.666), one decimal.
double PoolPasserRating(const PlayerSeasonStats& s);
// The route code index (1 "S" to 5 "SMLB+") of a receiver's season in view 3 or 4, with era
// yards per completion e (taken as at least 9).
int PoolRouteIndex(const PlayerSeasonStats& s, const std::string& offenseCode, int view, double e);
// The key of view v (1 to 21) for pool player k (the Rating sort).
long long PoolViewKey(int v, int k);
// The columns of view v for pool player k, and the heading of view v.
std::string PoolViewColumns(int v, int k);
std::string PoolViewHeading(int v);
// The whole grid line of pool player k under view v.
std::string PoolGridLine(int v, int k);

// Rebuilds the pool grid (FBdraft.SortAgents) under the view DraftState.PoolPositionFilter + 1.
// Does nothing while Session.DraftFormLoading is 1.
void SortAgents();

// ---- The pool grid's controls ----
void DraftChooseView(int listIndex);
void DraftChooseSort(int listIndex);
// A filter box's text changed (typed, or set by code): rebuilds unless Combo Search is ticked.
enum class PoolFilter { Search, RealTeam, College, FirstYear, LastYear };
void DraftFilterChanged(PoolFilter box, const std::string& text);
void DraftClearFilter();
void DraftRefresh();
void DraftComboSearchClick(bool checked);
void DraftOpeningCheckClick(bool checked);
// "Set Draft Eligibility": the eligibility window, then a rebuild.
void DraftSetEligibility();

}  // namespace gv

namespace gv {

// ---- Opening and leaving (the draft window's activation, close box and "Exit") ----
// The set-up of each opening; runs once until "Exit" (Session.DraftFirstPassDone holds it).
void DraftActivate();
// The close box: beeps; the window stays open.
bool DraftCloseBox();
void DraftExit();

// ---- The team on the clock, the selected player ----
void DraftTeamListClick(int row);  // row 0 = the first team
// A press on grid row `row` (1 = the first player): selects him; the right button asks to
// delete him from the pool.
void DraftGridMouseDown(int row, bool rightButton);
void DraftDisplayPlayer();

// ---- The draft ----
void DraftPlayerCommand();    // "Draft Player"
void ContinueDraft();         // "Continue Draft"
void ComputerSuggest();       // "Computer Suggest"
// The commands that save the draft log (the mode buttons, "Exit", "Draft Order/Picks",
// "General Managers", "View/Print"): a save that fails is told once with the file and why, and
// the window's mode and pause buttons go back to what the draft log holds; "View/Print" then
// prints nothing.
void DraftChooseMode(int index);   // 1 "Manual Draft", 2 "Round-By-Round"
void DraftChoosePause(int index);  // 1 to 3
void DraftOrderCommand();          // "Draft Order/Picks", Tools > "Draft Order"
void DraftGeneralManagersCommand();

// ---- Looking at a player, reports, removing ----
// "View Player" (doubleClick false) and a double-click on the grid: the selected pool player
// in the player window, from his records in the pool files; nothing is written back.
void DraftViewPlayer(bool doubleClick);
void DraftViewPicks(int row);  // the picks report of the team of list row `row`
void DraftPrintList();         // "View/Print"
void DraftPrintAll();          // "View/Print All"
void DraftCsv();               // "CSV"
void DraftDeletePartial();
void DraftDeleteAllFreeAgents();

}  // namespace gv
