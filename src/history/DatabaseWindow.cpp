/*
 * Turns the user's choices in the database window into a sorted grid of players, and that grid
 * into a text report, a CSV copy or an opened player window. The click routines share one pattern:
 * they check the index, put the choice into the window state and ProgramSettings, then call
 * SaveChoices and DrawDatabaseGrid. Load resets the state and activation replays the stored
 * settings through those same routines, with the view held and saving switched off meanwhile.
 * After a grid is built, DisplayGridContinued sorts it, numbers its rows and derives the heading
 * grid. SharedScreen.DatabaseViewState ties these together: it tells a first showing from a return
 * out of another window.
 */
#include "history/DatabaseWindow.h"

#include <algorithm>
#include <cstdint>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/RecordBook.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "history/DatabaseGathering.h"
#include "league/SharedScreenState.h"
#include "platform/WindowOpener.h"
#include "draft/AgentPool.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "players/PlayerWindowState.h"
#include "reports/CsvExport.h"
#include "reports/ReportDispatch.h"
#include "reports/ReportPage.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"
#include "roster/TeamBoardState.h"
#include "stats/GameDone.h"
#include "platform/Journal.h"

namespace gv {

DatabaseWindowState DatabaseWindow;

namespace {

DatabaseWindowState& W() { return DatabaseWindow; }

// Set while the window's activation puts the stored choices back into its lists: the choices
// it settles then stay in memory (the next press that saves the settings writes them too), so
// a window only looked at writes nothing.
bool RestoringChoices = false;

// The settings saved after a choice of the user.
void SaveChoices() {
  if (!RestoringChoices) SaveProgramSettings();
}
int& ViewState() { return SharedScreen.DatabaseViewState; }

uint8_t Tick(bool b) { return b ? 1 : 0; }

// The chosen report's name in capitals, the form DatabaseSortKey compares against. With no report
// chosen (-1) it is empty, which matches no sort key.
std::string ReportUpper() {
  const auto& reports = DatabaseReportTexts();
  const int r = W().ReportIndex;
  return r >= 0 && r < DatabaseReportCount ? UCase(reports[static_cast<std::size_t>(r)]) : std::string();
}

// Column 0 holds the position in the current order, not a player's number, so this must run again
// after each sort. Row 0 is the heading and is left alone.
void RenumberRows(GridData& g) {
  for (int r = 1; r < g.Rows(); ++r) g.SetText(r, 0, std::to_string(r));
}

// The choices View/Print, CSV and Exit keep (each its own selection of them).
void StoreFreeAgentsGroupAgePositions() {
  DatabaseWindowState& w = W();
  ProgramSettings.DatabaseOptions[1] = Tick(w.FreeAgentCheck);
  // The lists use -1 for "no choice"; cast straight to a byte that would become 255, so it is
  // raised to 0 first.
  ProgramSettings.DatabasePositionChoice = static_cast<uint8_t>(std::max(0, w.PositionIndex));
  ProgramSettings.DatabaseOptions[3] = Tick(w.AgeCheck);
  ProgramSettings.DatabaseOptions[2] = Tick(w.PositionCheck);
  ProgramSettings.LeaderCategoryChecks[11] = Tick(w.FumbleCheck);
  ProgramSettings.DatabasePrintDiskMax = static_cast<uint8_t>(std::max(0, w.PrintDiskMaxIndex));
}

// The statistics set the list shows (1 "Real", 2 "Replay"); without a choice shown, the one
// stored. Not the program's current set: the routines that ran since leave it at their own
// (a team's load at 3, the game's), which the list does not hold.
uint8_t ShownStatSet() {
  // List entries count from 0 and statistics sets from 1: entry 1 ("Replay") gives set 2.
  const int shown = W().ZlistIndex;
  return shown >= 0 ? static_cast<uint8_t>(shown + 1) : ProgramSettings.DatabaseListChoice;
}

// Report, minimum and team are not gathered here, because their click routines have already put
// them into ProgramSettings.
void StoreExitChoices() {
  DatabaseWindowState& w = W();
  StoreFreeAgentsGroupAgePositions();
  ProgramSettings.DatabaseShowYear = Tick(w.YearCheck);
  ProgramSettings.DatabaseShowGames = Tick(w.GamesCheck);
  ProgramSettings.DatabaseListChoice = ShownStatSet();
  ProgramSettings.DatabaseShowValue = Tick(w.ValueCheck);
}

// The settings as the activation showed them, with the choices Exit stores taken from what
// it showed: Exit writes nothing unless the user changed something since.
ProgramSettingsRecord SettingsAsShown;
bool SettingsShown = false;

void NoteSettingsAsShown() {
  // StoreExitChoices writes into the live settings, so they are set aside, the result is taken as
  // the snapshot, and the held copy is put back. Without the last step merely showing the window
  // would alter the settings.
  const ProgramSettingsRecord held = ProgramSettings;
  StoreExitChoices();
  SettingsAsShown = ProgramSettings;
  ProgramSettings = held;
  SettingsShown = true;
}

std::string MainLeagueLabel() {
  if (!SharedScreen.LeagueCaption.empty()) return SharedScreen.LeagueCaption;
  return "  " + Trim(LeagueRules.LeagueName) + "  ";
}

}  // namespace

// ---- The lists ----

const std::vector<std::string>& DatabaseReportTexts() {
  static const std::vector<std::string> texts = {
      "Rushing",          "Receiving",          "Passing",          "Rushing and Receiving", "Punt Returns",
      "Kick Returns",     "Punting",            "Kicking",          "Interceptions",         "Sacks",
      "Tackles",          "Scoring",            "Defensive Statistics", "Defensive Rating",  "Blocking Rating",
      "Skill Ratings",    "Roster Info",        "Expanded Rushing", "Expanded Receiving",    "Expanded Passing",
      "Expanded Defense", "Blocking Statistics", "Penalties",       "Bio Info"};
  return texts;
}

const std::vector<std::string>& DatabasePositionTexts() {
  static const std::vector<std::string> texts = {
      "All Players", "Offensive Players", "Offensive Linemen", "Skill Players", "QB", "RB", "WR", "TE",
      "HB",          "G",                 "T",                 "C",             "Defensive Players",
      "Defensive Linemen", "Linebackers", "Defensive Backs",  "DT",            "DE", "ILB", "OLB", "CB",
      "S",           "K",                 "P",                 "KR",            "PR", "Long Snappers",
      "Holders",     "Special Teams"};
  return texts;
}

const std::vector<std::string>& DatabasePrintDiskTexts() {
  static const std::vector<std::string> texts = {"All", "Top 10", "Top 20", "Top 50", "Top 100"};
  return texts;
}

// The index into this list is what gets stored as a report's minimum, so changing the order or the
// steps changes the meaning of stored values. Report 0 gives "No Minimum", "Qualifiers", then "50
// Attempts" to "500 Attempts", so index 2 means 50 attempts. Report 11 has no "Qualifiers", so its
// index 1 is already "10 Points".
std::vector<std::string> DatabaseMinimumList(int report) {
  std::vector<std::string> list = {"No Minimum"};
  struct Steps {
    bool qualifiers;
    int from, to, step;
    const char* word;
  };
  // The default range from 0 to -1 is empty, so a report without a case below gets "No Minimum"
  // alone.
  Steps s{false, 0, -1, 1, ""};
  switch (report) {
    case 0: case 2: case 17: case 19: s = {true, 50, 500, 50, "Attempts"}; break;
    case 1: case 18: s = {true, 10, 100, 10, "Catches"}; break;
    case 4: case 5: s = {true, 10, 100, 10, "Returns"}; break;
    case 7: s = {true, 10, 50, 5, "Attempts"}; break;
    case 6: s = {true, 10, 100, 10, "Punts"}; break;
    case 11: s = {false, 10, 100, 10, "Points"}; break;
    case 13: case 14: s = {false, 1, 10, 1, "Points"}; break;
    case 8: s = {false, 1, 10, 1, "Interceptions"}; break;
    default: break;
  }
  if (s.qualifiers) list.push_back("Qualifiers");
  for (int v = s.from; v <= s.to; v += s.step) list.push_back(std::to_string(v) + " " + s.word);
  return list;
}

// ---- Layout ----

DatabaseFormSize ResizeDatabaseForm(double screenWidthTwips, double screenAspectRatio, int screenPixelHeight) {
  DatabaseFormSize f;
  const double ratio = DatabaseDesignWidth / DatabaseDesignHeight;
  // The share of the screen width shrinks as the screen gets wider than the design. The design
  // ratio is 14505 / 11415, about 1.271; on a 16:9 screen that is 1.271 / 1.778 * 0.95, about 0.68
  // of the width. An aspect ratio of 0 or less is taken as equal to the design's.
  double c = (screenAspectRatio > 0 ? ratio / screenAspectRatio : 1.0) * 0.95;
  // Both additions apply at 600 pixels or fewer, giving 0.2 in all; the cap of 0.95 below still
  // holds.
  if (screenPixelHeight <= 800) c += 0.1;
  if (screenPixelHeight <= 600) c += 0.1;
  f.Width = screenWidthTwips * std::min(0.95, c);
  // The height follows from the width, not from the screen, so the design's proportions are kept
  // and both scales come out the same.
  f.Height = f.Width / ratio;
  f.ScaleX = f.Width / DatabaseDesignWidth;
  f.ScaleY = f.Height / DatabaseDesignHeight;
  return f;
}

// ---- Events ----

void LoadDatabaseWindow() {
  DatabaseWindowState& w = W();
  // Assigning a fresh state drops the lists, the grid and the filter texts of an earlier opening,
  // so anything to be kept has to come from ProgramSettings at activation.
  w = DatabaseWindowState{};
  w.SkipDataBase = 1;
  w.PrintDiskMaxIndex = 0;
  w.ReportIndex = -1;
  w.PositionIndex = 0;  // "All Players", not stored
  w.TeamList.clear();
  w.Loaded = true;
  DrawDatabaseGrid();
}

void ActivateDatabaseWindow() {
  DatabaseWindowState& w = W();
  if (!w.Loaded) LoadDatabaseWindow();
  GameDone.LeagueWindowMarker = "Y";
  // Coming back from the player window or the report, the grid, its order and the choices are
  // still in memory; restoring them again would lose the user's place.
  if (ViewState() == DatabaseViewReturning) return;

  w.OpeningCheck = ProgramSettings.OpeningScreen == DatabaseOpeningScreen;
  DisplayDatabaseLeagueLogo();
  w.CurrentLabel = " " + MainLeagueLabel() + " ";
  w.PlayoffModuleLabelVisible = LeagueRules.PlayoffModule != 0;
  SetTeamList();

  // Must precede the list routines below: each of them ends by asking for a draw, and the held
  // view keeps those from building a grid while the choices are half restored.
  ViewState() = DatabaseViewHeld;
  RestoringChoices = true;
  ProgramSettingsRecord& s = ProgramSettings;
  w.FreeAgentCheck = s.DatabaseOptions[1] == 1;
  // The position goes before the report because choosing "Skill Ratings" sets the position to
  // entry 3, "Skill Players". In the other order the stored position would override that. A stored
  // value beyond the list is cut to its last entry, so 200 becomes 28.
  DatabasePositionListClick(std::min<int>(s.DatabasePositionChoice, DatabasePositionCount - 1));
  DatabaseReportListClick(std::min<int>(s.DatabaseReportChoice, DatabaseReportCount - 1));
  w.PrintDiskMaxIndex = std::min<int>(s.DatabasePrintDiskMax, 4);
  w.AgeCheck = s.DatabaseOptions[3] == 1;
  w.PositionCheck = s.DatabaseOptions[2] == 1;
  w.YearCheck = s.DatabaseShowYear == 1;
  // The list offers sets 1 and 2 only, so a higher stored number becomes 2. When the league hides
  // real statistics, set 2 is forced and the list is disabled. A stored 0 selects nothing.
  int set = s.DatabaseListChoice;
  if (set > 2) set = 2;
  if (LeagueRules.HideRealStats == 1) {
    set = 2;
    w.ZlistEnabled = false;
  } else {
    w.ZlistEnabled = true;
  }
  s.DatabaseListChoice = static_cast<uint8_t>(set);
  if (set >= 1) DatabaseZlistClick(set - 1);
  w.FumbleCheck = s.LeaderCategoryChecks[11] == 1;
  // The marker byte makes the games column start switched on once: a settings record without it
  // gets DatabaseShowGames = 1 and the marker, and from then on the user's own choice stands.
  if (s.Byte(DatabaseGamesMarkerOffset) != 123) {
    s.Byte(DatabaseGamesMarkerOffset) = 123;
    s.DatabaseShowGames = 1;
  }
  w.GamesCheck = s.DatabaseShowGames == 1;
  // Team lists differ in length between leagues, so a stored entry may lie beyond this one; then
  // "All Teams", set by SetTeamList, remains.
  if (s.DatabaseTeamChoice < static_cast<int>(w.TeamList.size())) DatabaseTeamListClick(s.DatabaseTeamChoice);
  if (s.DatabaseShowValue > 1) s.DatabaseShowValue = 0;
  w.ValueCheck = s.DatabaseShowValue == 1;
  RestoringChoices = false;
  // Taken last, so that the corrections made above are part of the snapshot and do not count as a
  // change by the user on Exit.
  NoteSettingsAsShown();

  w.RecentList.clear();
  for (int k = 1; k <= RecentListSize; ++k) {
    const std::string folder = Trim(Folders.RecentLeagueFolders[k]);
    // Leaves out empty entries and those of three characters or fewer, such as a bare drive root
    // like C:\.
    if (folder.size() > 3) w.RecentList.push_back(folder);
  }
  // The first showing carries the restored report's headings, still without players.
  ShowFirstDatabaseHeadings();
}

void SetTeamList() {
  // Entry 0 is "All Teams", entries 1 to n are the named teams in alphabetical order, then come
  // DivisionCount divisions, and "Free Agents Only" is last at n + DivisionCount + 1. The later
  // positions therefore shift with the number of named teams, and code reading TeamIndex must work
  // from TeamNames.size().
  DatabaseWindowState& w = W();
  w.TeamNumbers.clear();
  w.TeamNames.clear();
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    const std::string name = RTrim(League.TeamCityNames[t]);
    if (name.empty()) continue;
    w.TeamNumbers.push_back(t);
    w.TeamNames.push_back(name);
  }
  const std::size_t n = w.TeamNames.size();
  for (std::size_t b = 0; b < n; ++b)
    for (std::size_t i = b; i < n; ++i)
      if (w.TeamNames[i] < w.TeamNames[b]) {
        // Names and numbers are swapped together, because TeamNumbers[k - 1] must stay the number
        // of the team shown as entry k.
        std::swap(w.TeamNames[i], w.TeamNames[b]);
        std::swap(w.TeamNumbers[i], w.TeamNumbers[b]);
      }
  w.TeamList.clear();
  w.TeamList.push_back("All Teams");
  for (const std::string& name : w.TeamNames) w.TeamList.push_back(name);
  for (int d = 1; d <= DivisionCount; ++d) w.TeamList.push_back("Div:" + LeagueTables.DivisionNames[d]);
  // Only the window's choice goes back to "All Teams"; the stored DatabaseTeamChoice is untouched,
  // which lets activation restore it afterwards.
  w.TeamIndex = 0;
  w.TeamList.push_back("Free Agents Only");
}

void DisplayDatabaseLeagueLogo() {
  // A file that cannot be shown leaves the logo hidden; the window hides it too when its
  // picture cannot be read.
  DatabaseWindowState& w = W();
  w.LeagueLogoFile.clear();
  const std::string path = MainPaintLeagueLogoFile();
  if (!path.empty() && FileExists(path) && FileLength(path) > 0) w.LeagueLogoFile = path;
}

void DatabaseReportListClick(int index) {
  DatabaseWindowState& w = W();
  if (index < 0 || index >= DatabaseReportCount) return;
  w.ReportIndex = index;
  // The list has to be rebuilt before the stored minimum is checked below, since its length
  // depends on the report.
  w.MinList = DatabaseMinimumList(index);
  if (DatabaseReportTexts()[static_cast<std::size_t>(index)] == "Skill Ratings") DatabasePositionListClick(3);
  w.MinIndex = 0;
  if (index < DatabaseReportsWithMinimum) {
    // Stored minimums count from 1, so report 0 uses element 1. Reports 21 to 23 have no element
    // and stay at "No Minimum".
    const int stored = ProgramSettings.DatabaseReportMinimums[index + 1];
    // Only a damaged settings record holds a minimum beyond the list.
    w.MinIndex = stored < static_cast<int>(w.MinList.size()) ? stored : 0;
  }
  ProgramSettings.DatabaseReportChoice = static_cast<uint8_t>(index);
  SaveChoices();
  DrawDatabaseGrid();
}

void DatabaseMinListClick(int index) {
  DatabaseWindowState& w = W();
  if (index < 0 || index >= static_cast<int>(w.MinList.size())) return;
  w.MinIndex = index;
  if (w.ReportIndex >= 0 && w.ReportIndex < DatabaseReportsWithMinimum)
    ProgramSettings.DatabaseReportMinimums[w.ReportIndex + 1] = static_cast<uint8_t>(index);
  SaveChoices();
  DrawDatabaseGrid();
}

void DatabasePositionListClick(int index) {
  if (index < 0 || index >= DatabasePositionCount) return;
  W().PositionIndex = index;
  ProgramSettings.DatabasePositionChoice = static_cast<uint8_t>(index);
  SaveChoices();
  DrawDatabaseGrid();
}

void DatabaseTeamListClick(int index) {
  DatabaseWindowState& w = W();
  if (index < 0 || index >= static_cast<int>(w.TeamList.size())) return;
  w.TeamIndex = index;
  // The setting is one byte, so an entry above 255 is stored as 255, while the window keeps the
  // true index.
  ProgramSettings.DatabaseTeamChoice = static_cast<uint8_t>(std::min(index, 255));
  SaveChoices();
  DrawDatabaseGrid();
}

void DatabaseZlistClick(int index) {
  if (index < 0 || index > 1) return;
  W().ZlistIndex = index;
  // With real statistics hidden, either entry leads to set 2; otherwise entry 0 gives set 1 and
  // entry 1 gives set 2.
  League.CurrentStatSet = LeagueRules.HideRealStats == 1 ? 2 : index + 1;
  ProgramSettings.DatabaseListChoice = static_cast<uint8_t>(League.CurrentStatSet);
  SaveChoices();
  DrawDatabaseGrid();
}

void DatabasePrintDiskMaxClick(int index) {
  if (index >= 0 && index < static_cast<int>(DatabasePrintDiskTexts().size())) W().PrintDiskMaxIndex = index;
}

void DatabaseFilterChanged() {
  if (DatabasePlayers.LeaguePlayerCount() <= DatabaseRedrawLimit) DrawDatabaseGrid();
}

void DatabaseRefreshClick() {
  DatabaseWindowState& w = W();
  // Clears what held the grid back: the skip flag set at loading, the mark that the players are
  // already gathered, and the held view. The button flag is raised for this one draw only, so that
  // draw can be told from one caused by a list click.
  w.SkipDataBase = 0;
  Session.DatabaseDataLoaded = 0;
  ViewState() = DatabaseViewDraw;
  w.DataBaseRefreshButtonClicked = 1;
  DrawDatabaseGrid();
  w.DataBaseRefreshButtonClicked = 0;
}

void DatabaseRecentListClick(int index) {
  DatabaseWindowState& w = W();
  if (index < 0 || index >= static_cast<int>(w.RecentList.size())) return;
  const std::string folder = w.RecentList[static_cast<std::size_t>(index)];
  AgentPool.AgentsLoaded = "N";
  Folders.FolderToProbe = folder;
  ProbeFolderExists();
  // Checked before LeagueFolder changes, so a folder that is gone leaves the open league as it
  // was.
  if (Folders.FolderProbeResult == 0) {
    const std::string text = folder + " is not available!";
    ShowMessage(text, text, MsgButtons::Ok, MsgIcon::Critical);
    return;
  }
  BusyPointerScope busy;
  if (!PromoteRecentFolder(folder)) return;
  // Set ahead of the loading calls, which are given no folder as an argument. The label and the
  // team list follow after them, because they show the new league's names.
  Folders.LeagueFolder = folder;
  LoadLeague();
  RewriteOpenedCityFile();
  LoadLeagueRules();
  LoadSchedule();
  LoadRecordBook();
  SharedScreen.SkipNewsRebuild = false;
  Session.DatabaseDataLoaded = 0;
  (void)LoadDataForDatabaseReports();  // a folder without its league gathers no player, and is told
  w.CurrentLabel = " " + MainLeagueLabel() + " ";
  SetTeamList();
  ViewState() = DatabaseViewDraw;
  DrawDatabaseGrid();
}

void DatabaseExitClick() {
  // The choices kept only in the window state go into ProgramSettings first; the comparison below
  // would otherwise miss a changed check box.
  StoreExitChoices();
  // Left without a change, the window leaves the settings file, and its time, as they were
  // (the repairs its activation settled stay in memory, for the next save of a choice).
  if (SettingsShown && EncodeRecord(ProgramSettings) == EncodeRecord(SettingsAsShown)) return;
  SaveProgramSettings();
}

void DatabaseOpeningCheckClick(bool ticked) {
  W().OpeningCheck = ticked;
  if (ticked) {
    if (ProgramSettings.OpeningScreen != DatabaseOpeningScreen) {
      ProgramSettings.OpeningScreen = DatabaseOpeningScreen;
      SaveProgramSettings();
    }
  } else if (ProgramSettings.OpeningScreen == DatabaseOpeningScreen) {
    // Unticking resets the opening screen only if it is this window; another window chosen as
    // opening screen stays chosen.
    ProgramSettings.OpeningScreen = 0;
    SaveProgramSettings();
  }
}

void DatabaseKeyClick() { OpenWindowByName(SymbolKeyWindowName); }

// ---- The grid ----

void DrawDatabaseGrid() { DisplayDatabaseGrid(); }

// Expects the name in capitals. Reports not listed, such as "BIO INFO" or "RUSHING AND RECEIVING",
// return an empty key and are sorted by column 0.
std::string DatabaseSortKey(const std::string& r) {
  if (IsOneOf(r, {"RUSHING", "EXPANDED RUSHING"})) return "YDS";
  if (IsOneOf(r, {"RECEIVING", "EXPANDED RECEIVING"})) return "REC";
  if (IsOneOf(r, {"PASSING", "EXPANDED PASSING"})) return "RATE";
  if (IsOneOf(r, {"KICK RETURNS", "PUNT RETURNS", "PUNTING"})) return "AVG";
  if (r == "INTERCEPTIONS") return "INT";
  if (IsOneOf(r, {"BLOCKING RATING", "DEFENSIVE RATING"})) return "TOT";
  if (r == "PENALTIES") return "PEN";
  if (r == "BLOCKING STATISTICS") return "HOLES";
  if (r == "KICKING") return "FG%";
  if (r == "SCORING") return "PTS";
  if (IsOneOf(r, {"DEFENSIVE STATISTICS", "EXPANDED DEFENSE", "TACKLES"})) return "TKL";
  if (r == "SACKS") return "SK";
  if (r == "ROSTER INFO") return "ROSTER INFO";
  return "";
}

void DisplayGridContinued(int /*argument*/) {
  DatabaseWindowState& w = W();
  GridData& g = w.Grid;
  // 1 to 3. The default order.
  const std::string report = ReportUpper();
  const std::string key = DatabaseSortKey(report);
  // Column 0 stays the choice when the key is empty or no heading matches it. If two headings
  // match, the later column wins.
  int sortColumn = 0;
  if (!key.empty())
    for (int c = 0; c < g.Cols(); ++c)
      if (UCase(Trim(g.Text(0, c))) == key) sortColumn = c;
  // Forgets the last heading click, so the first click on a newly built grid sorts ascending,
  // whichever column it is.
  w.LastHeaderColumn = -1;
  w.LastHeaderOrder = -1;
  // Figures run from the highest down; only the roster report runs upwards.
  g.Sort(sortColumn, report == "ROSTER INFO" ? GridSort::GenericAscending : GridSort::GenericDescending);
  RenumberRows(g);
  // 4. The hidden columns among the last two.
  for (int c = std::max(0, g.Cols() - 2); c < g.Cols(); ++c)
    if (g.Text(0, c).empty()) g.SetColWidth(c, 0);
  // 5. The heading row.
  GridData& h = w.HeaderGrid;
  // Built after the columns without a heading were set to width 0, so the copied widths agree with
  // the grid. Steps that hide further columns must change both grids, or the headings drift away
  // from their columns.
  h = GridData(1, g.Cols());
  h.FixedRows = 1;
  h.FixedCols = 0;
  for (int c = 0; c < g.Cols(); ++c) {
    h.SetColWidth(c, g.ColWidth(c));
    h.SetText(0, c, g.Text(0, c));
  }
  // 6 and 7.
  if (w.ValueCheck && g.Cols() > 0) {
    g.SetColWidth(g.Cols() - 1, 0);
    h.SetColWidth(h.Cols() - 1, 0);
  }
  // A heading of "***" marks a column that stays in the grid but is not shown; columns 0 and 1 are
  // not examined.
  for (int c = 2; c < g.Cols(); ++c)
    if (Trim(g.Text(0, c)) == "***") {
      g.SetColWidth(c, 0);
      h.SetColWidth(c, 0);
    }
  // 8.
  if (w.HeaderFontSize > 9 && w.WindowWidthTwips > 12000)
    for (int c = 0; c < h.Cols(); ++c) h.SetText(0, c, h.Text(0, c) + " ");
  // 9.
  w.GridVisible = true;
  // Row 0 is the heading and not a record, hence one less. With no records the label is hidden
  // rather than showing zero.
  const int rows = g.Rows() - 1;
  if (rows == 1) {
    w.RecordsFoundLabel = "1 Record Found";
    w.RecordsFoundVisible = true;
  } else if (rows > 1) {
    w.RecordsFoundLabel = std::to_string(rows) + " Records Found";
    w.RecordsFoundVisible = true;
  } else {
    w.RecordsFoundVisible = false;
  }
}

void DatabaseHeaderClick(int col) {
  DatabaseWindowState& w = W();
  GridData& g = w.Grid;
  if (col < 0 || col >= w.HeaderGrid.Cols()) return;
  int c = col;
  // A click on "Value" sorts by the column to its right. The trim is needed because the heading
  // texts may carry an added space.
  if (Trim(w.HeaderGrid.Text(0, col)) == "Value") c = col + 1;
  if (c >= g.Cols()) return;
  // The comparison uses the column actually sorted, so "Value" toggles as well: a click at column
  // 12 sorts 13 ascending, the next finds 13 with order 1 and sorts descending, a third ascending
  // again.
  const int order = (c == w.LastHeaderColumn && w.LastHeaderOrder == 1) ? 2 : 1;
  g.Col = c;
  g.Sort(c, order == 1 ? GridSort::GenericAscending : GridSort::GenericDescending);
  // Remembered only after the sort order was worked out from the previous click.
  w.LastHeaderColumn = c;
  w.LastHeaderOrder = order;
  RenumberRows(g);
}

namespace {

// The name alone could fit two players, so the three positions must agree too. Fields are trimmed
// so that padding makes no difference.
bool SamePlayer(const PlayerIdentity& a, const PlayerIdentity& b) {
  return Trim(a.FullName) == Trim(b.FullName) && Trim(a.OffensePosition) == Trim(b.OffensePosition) &&
         Trim(a.DefensePosition) == Trim(b.DefensePosition) &&
         Trim(a.SpecialTeamsPosition) == Trim(b.SpecialTeamsPosition);
}

void SplitNames(const std::string& fullName, std::string& first, std::string& last) {
  const std::string name = Trim(fullName);
  const auto comma = name.find(',');
  // Names are stored as "Last, First". Without a comma, find gives npos, so the whole text becomes
  // the last name and the first name is empty.
  last = Trim(name.substr(0, comma));
  first = comma == std::string::npos ? std::string() : Trim(name.substr(comma + 1));
}

// Reads the free agent of the gathered entry into slot 1's spare position; false when the
// pool no longer holds him.
bool LoadFreeAgentIntoSpare(std::size_t entry) {
  const PlayerIdentity& wanted = DatabasePlayers.LeaguePlayerIds[entry];
  const std::string team = Trim(DatabasePlayers.LeaguePlayerRatings[entry].OriginalTeam);
  RecordFile agents(Folders.LeagueFolder + "AGENTS", PlayerRecordLength);
  // Each agent takes 700 bytes. Adding 0.9 before rounding down counts a partly written last agent
  // if at least a tenth of it is there: 1400 bytes give 2.9 and so 2 agents, 1500 give about 3.04
  // and so 3.
  LeagueTables.AgentCount = static_cast<int>(Int(static_cast<double>(agents.LengthBytes()) / 700.0 + 0.9));
  for (int k = 1; k <= LeagueTables.AgentCount; ++k) {
    PlayerIdentity id;
    // Agent k owns records 7k - 6 to 7k. For k = 2 the identity is record 8, the two statistics
    // sets 9 and 10, the ratings 13 and the traits 14. AGENTS-II holds one record per agent, so
    // there the number is k itself.
    agents.ReadRecord(7 * k - 6, id);
    if (!SamePlayer(id, wanted)) continue;
    PlayerRatings ratings;
    agents.ReadRecord(7 * k - 1, ratings);
    // Tells apart two agents with the same name and positions. The ratings are read only once the
    // identity fits, which spares a read for the other agents.
    if (Trim(ratings.OriginalTeam) != team) continue;
    SparePlayerGroup& g = League.SparePlayers[1];
    // Emptied before filling, so no field of the player held there before remains.
    g = SparePlayerGroup{};
    g.Id = id;
    agents.ReadRecord(7 * k - 5, g.Stats[RealStatSet]);
    agents.ReadRecord(7 * k - 4, g.Stats[ReplayStatSet]);
    g.Ratings = ratings;
    agents.ReadRecord(7 * k, g.Traits);
    RecordFile usage(Folders.LeagueFolder + "AGENTS-II", PlayerRecordLength);
    usage.ReadRecord(k, g.Usage);
    SplitNames(id.FullName, g.FirstName, g.LastName);
    return true;
  }
  return false;
}

}  // namespace

void DatabaseGridDoubleClick(int row) {
  DatabaseWindowState& w = W();
  GridData& g = w.Grid;
  if (row < 1 || row >= g.Rows() || g.Cols() < 1) return;
  // The hidden last column travels with its row through each sort, so it still names the right
  // player when the row number no longer does. An empty or non-numeric cell gives 0 and is refused
  // below.
  const long p = static_cast<long>(Val(g.Text(row, g.Cols() - 1)));
  if (p < 1 || p > DatabasePlayers.LeaguePlayerCount()) return;
  const std::size_t entry = static_cast<std::size_t>(p - 1);
  const int team = DatabasePlayers.LeaguePlayerTeam[entry];
  League.CurrentPlayerIndex = static_cast<int>(std::min<long>(p, 32767));
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = team;
  // Slot 1 has to carry the team's number before LoadTeam runs, as that call takes no argument and
  // the roster is then searched in slot 1.
  League.SlotTeamNumber[1] = static_cast<int16_t>(team);
  int slot = 0;
  // A team number outside 1 to MaxTeamNumber means a free agent, who is on no roster and is shown
  // from the spare position instead.
  if (team < 1 || team > MaxTeamNumber) {
    if (!LoadFreeAgentIntoSpare(entry)) return;
    slot = SparePlayerIndex;
  } else {
    LoadTeam();
    for (int s = 1; s <= RosterSize; ++s)
      if (SamePlayer(League.SlotPlayerIds[1][s], DatabasePlayers.LeaguePlayerIds[entry])) slot = s;
    if (slot == 0) {
      // The roster changed since the players were gathered.
      ShowMessage(Trim(DatabasePlayers.LeaguePlayerIds[entry].FullName) + " was not found on the roster.");
      return;
    }
  }
  // Replaces the gathered entry number set earlier by the roster position, which is what the
  // player window's selection is set to as well.
  League.CurrentPlayerIndex = slot;
  TeamBoard.SelectedPlayerSlot = slot;
  League.CurrentTeamSlot = 1;
  // Set before the window opens, so that the activation on coming back leaves the grid and choices
  // alone.
  ViewState() = DatabaseViewReturning;
  PlayerWindow.PlayerFormSinglePlayer = 1;
  OpenWindowByName("PLAYERFORM");
  PlayerWindow.PlayerFormSinglePlayer = 0;
}

// ---- Output ----

int DatabaseFieldWidth(const std::string& heading) {
  const std::string h = UCase(Trim(heading));
  if (IsOneOf(h, {"XPA", "XPM", "XP%", "FG%", "C%", "I%", "TD%", "RATE", "BLZ%", "ROUTE", "STYLE", "POS"})) return 6;
  if (IsOneOf(h, {"ATT40", "ATT50"})) return 7;
  if (h == "CONTRACT") return 9;
  if (h == "SPE") return 10;
  if (h == "VALUE") return 12;
  if (h == "COLLEGE") return 25;
  return 5;
}

namespace {

// Keeps the last characters of the padded text: "7" in width 5 becomes four spaces and 7, while
// "12345678" loses its beginning and becomes "45678".
std::string RightIn(const std::string& text, int width) { return Right(Space(16) + text, width); }

// Columns count from 1: after padding, the next text starts at that column. An empty line padded
// to 5 gets four spaces; a line already that long is unchanged.
void PadTo(std::string& line, std::size_t column) {
  if (line.size() + 1 < column) line.append(column - 1 - line.size(), ' ');
}

}  // namespace

std::vector<std::string> DatabaseReportLines(int maxRows) {
  const GridData& g = W().Grid;
  std::vector<std::string> lines;
  std::string head;
  PadTo(head, 5);
  head += Left(g.Text(0, 1), 18);
  // Column 2 gets no heading, but its room is kept: the heading line is 27 characters long here,
  // and a row has 22 plus the default field of 5 for column 2. Changing one of these widths means
  // changing the others.
  PadTo(head, 28);
  for (int c = 3; c < g.Cols(); ++c) {
    if (g.ColWidth(c) <= 0 || g.Text(0, c) == "***") continue;
    head += RightIn(g.Text(0, c), DatabaseFieldWidth(g.Text(0, c)));
  }
  lines.push_back(head);
  int rows = g.Rows() - 1;
  if (maxRows > 0) rows = std::min(rows, maxRows);
  for (int r = 1; r <= rows; ++r) {
    std::string line = RightIn(std::to_string(r), 4) + " " + Left(g.Text(r, 1), 17);
    PadTo(line, 23);
    for (int c = 2; c < g.Cols(); ++c) {
      const std::string& heading = g.Text(0, c);
      // A hidden column without a heading ends the row, so the player number in the last column
      // never reaches the report.
      if (g.ColWidth(c) == 0 && heading.empty()) break;
      if (heading == "***") continue;
      line += RightIn(Trim(g.Text(r, c)), DatabaseFieldWidth(heading));
    }
    lines.push_back(line);
  }
  return lines;
}

void DatabasePrintDiskClick() {
  DatabaseWindowState& w = W();
  StoreFreeAgentsGroupAgePositions();
  ProgramSettings.DatabaseReportChoice = static_cast<uint8_t>(std::max(0, w.ReportIndex));
  ProgramSettings.DatabaseListChoice = ShownStatSet();
  ProgramSettings.DatabaseTeamChoice = static_cast<uint8_t>(std::clamp(w.TeamIndex, 0, 255));
  SaveProgramSettings();
  // Runs parallel to DatabasePrintDiskTexts: entry 2, "Top 20", gives 20, and 0 stands for no
  // limit. Both must be changed together.
  static constexpr int Limits[] = {0, 10, 20, 50, 100};
  const int limit = Limits[std::clamp(w.PrintDiskMaxIndex, 0, 4)];
  // Clears an earlier failure first, so the reason added to the message belongs to this write.
  ForgetFailedWrite();
  if (!WriteReportFile(DatabaseReportLines(limit))) {
    const std::string text = "Unable to write " + Folders.LeagueFolder + ReportFileName + WhyNotWritten();
    ShowMessage(text, "View/Print");
    return;
  }
  Report.ReportKind = "DATABASE";
  ViewState() = DatabaseViewReturning;
  StatReportXXX();
  InitializeProgramSettings();
  // Set again after the report and settings calls, so the next activation finds the returning
  // state whatever they left there.
  ViewState() = DatabaseViewReturning;
}

void DatabaseCsvClick() {
  DatabaseWindowState& w = W();
  StoreExitChoices();
  SaveProgramSettings();
  const GridData& g = w.Grid;
  GridData& csv = CsvExport.Grid;
  // The copy has the grid's present order and all its columns; hidden ones are included and keep
  // their width of 0, which is how they can still be recognised in the copy.
  csv = GridData(g.Rows(), g.Cols());
  csv.FixedRows = 1;
  csv.FixedCols = 0;
  for (int c = 0; c < g.Cols(); ++c) csv.SetColWidth(c, g.ColWidth(c));
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) csv.SetText(r, c, g.Text(r, c));
  OpenWindowByName("FbCsv");
}

}  // namespace gv
