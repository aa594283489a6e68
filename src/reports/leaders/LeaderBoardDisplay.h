#pragma once
// What the leader boards window does, on the plain data of LeaderBoardState: its load and
// activation, the user's choices, the redisplay of the tab on show (filters, the tab's
// grids, the pictures, the column widths), the double-click on a player and the custom
// report. The Qt window calls these and paints the state.
#include <string>
#include <vector>

namespace gv::boards {

inline constexpr const char* LeaderBoardsWindowName = "FbLeaders2023";
inline constexpr const char* LeaderBoardsCaption = "Gridvane! ZO Daredizo Leader Boards";
inline constexpr const char* NoStatCategoryMessage = "Please select at least one stat category!";
inline constexpr const char* LeaderReportTitle = "Gridvane! Football PC Leader Boards";

// ---- Lists of the window ----
const std::vector<std::string>& TabCaptionList();         // "Snapshot" .. "MVP"
const std::vector<std::string>& PositionEntries();        // "QB" .. "Ret"
std::vector<std::string> ConferenceEntries();             // "All Teams" .. "Division:<name>"
const std::vector<std::string>& PrimaryEntries();         // "5" .. "50", "All"
const std::vector<std::string>& SecondaryEntries();       // "None", "5" .. "50", "All"

// The divisions a conference-list entry chooses (0 all, 1 and 2 the conferences, 3..20 one).
std::vector<int> ConferenceDivisions(int entry);
// Whether a player with these position codes is listed under position entry 1..23.
bool PositionEntryMatches(int entry, const std::string& offense, const std::string& defense,
                          const std::string& special);
// The stock picture for a position code ("QbImage" ... "GenericImage").
std::string StockPictureFor(const std::string& position);

// ---- The window ----
// The load: lists, selections (without redisplay), the window's size for the screen.
void Load();
// The activation: picture sizes, the conference list and its full choice handling (which
// redisplays), the grids' font size.
void Activate();
// The leader frame's size in twips (the window sets it from its layout; tests set it).
void SetFrameSize(double widthTwips, double heightTwips);

// The window's design size and the leader frame's place in it (twips): the frame fills the
// tab area; the lists and buttons stand in a strip below it.
inline constexpr double LeaderDesignWidth = 16800;
inline constexpr double LeaderDesignHeight = 11400;
inline constexpr double LeaderFrameDesignLeft = 120;
inline constexpr double LeaderFrameDesignTop = 420;
inline constexpr double LeaderFrameDesignWidth = 16560;
inline constexpr double LeaderFrameDesignHeight = 8700;
// Fits the window to the screen (ScreenMetrics, ScreenAspectRatio) as it loads: the design
// shape at the screen's width x the smaller of 0.95 and 0.97 x the design ratio over the
// screen's; sets the layout scales and the leader frame's size. Returns the window's size.
struct LeaderWindowSize {
  double Width = 0, Height = 0, ScaleX = 1, ScaleY = 1;
};
LeaderWindowSize FitLeaderWindow();

// ---- The user's choices ----
void SelectTab(int tab);
void SelectStatKind(int index);
void SelectConference(int index);
void SetPositionSelected(int entry, bool selected);  // a click on entry 1..23
void SelectAllPositions();
void ClearPositions();
void SelectPrimary(int index);
void SelectSecondary(int index);
void SetCustomReportSelected(int entry, bool selected);  // entry 1..10
void SelectAllCategories();
void ClearChoices();
// A double-click on a row of grid g: opens the player window for the row's player.
void OpenPlayerAt(int grid, int row);

// ---- The redisplay and its steps ----
void DisplayLeaders();
void FillGrid();
void DisplaySnapShotGrids();
void DisplayDefenseGrids();
void DisplayReturnsGrid();
void DisplayKickPuntGrids();
void DisplayScoringGrids();
void DisplayMvpGrid();
void DisplayMiscGrids();
void DisplayTabGrids();
void SizeGrids();
void DisplayLeaderImage();
void DisplayLeaderColors();
// A row of up to `count` pictures over grid g, the first at left edge x0 in slot firstSlot.
void PlacePictureRow(int grid, int count, double x0, int firstSlot);
// The side picture of small grid g in the slot after the last used, its name label at
// (b W, r H), the grid beside it.
void PlaceSidePicture(int grid, double b, double r);

// ---- The custom report ----
void PrintMainBuildLeaderBoardReport();
void PrintBuildLeaderTab();
void SetPrintGridWidthAndPrint();

// ---- Measures (twips) ----
double LeaderRowHeight();     // a grid row
double LeaderLabelHeight();   // a picture's name or team label
double PictureWidth();
double PictureHeight();

}  // namespace gv::boards
