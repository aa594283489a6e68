// The leader boards window's load, activation, choices, filters, redisplay and double-click.
#include <algorithm>
#include <cmath>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/TeamLoad.h"
#include "league/WindowLook.h"
#include "league/SharedScreenState.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "reports/leaders/LeaderBoardDisplay.h"
#include "reports/leaders/LeaderBoardState.h"
#include "roster/TeamBoardState.h"
#include "season/Standings.h"

namespace gv {

// Drives the leader boards window through one shared state object: choices are written into it,
// then DisplayLeaders rebuilds the grids from it. Activate runs Load the first time, sizes the
// pictures, restores the saved conference and draws. The choice functions check their index and
// store it, and several also save it to the program settings. SuspendRedisplay at 1 makes
// DisplayLeaders return at once, so several values can change before one redraw. A redraw filters
// the board's players by team and position, hands over to the fill of the current tab, then shows
// the grids that received rows.
LeaderBoardState LeaderBoard;

namespace boards {

namespace {

LeaderBoardState& B() { return LeaderBoard; }

// The slot the double-click loads the player's team into: never a slot of a game.
constexpr int PlayerWindowSlot = 3;

// The second text must be two characters long, since the piece it is compared with is two
// characters.
bool Begins(const std::string& s, const char* two) { return Left(s, 2) == two; }
bool Ends(const std::string& s, const char* two) { return s.size() >= 2 && Right(s, 2) == two; }
// Catches combined codes from either side: "C-G" counts for both 'C' and 'G'. The empty check must
// come first, as front and back need a character.
bool FirstOrLast(const std::string& s, char c) { return !s.empty() && (s.front() == c || s.back() == c); }

void SetSelectionsFromSettings() {
  LeaderBoardState& b = B();
  // Saved values are clamped to the bounds of the entry lists, so a saved 200 for the primary list
  // becomes 10, its last index.
  b.StatKindIndex = std::clamp<int>(ProgramSettings.LeaderStatKind, 0, 1);
  b.PrimaryIndex = std::clamp<int>(ProgramSettings.LeaderPrimaryList, 0, 10);
  b.SecondaryIndex = std::clamp<int>(ProgramSettings.LeaderSecondaryList, 0, 11);
}

}  // namespace

// DisplayLeaders picks the fill by the upper-cased caption, so renaming a tab here can mean
// changing its test there.
const std::vector<std::string>& TabCaptionList() {
  static const std::vector<std::string> tabs{"Snapshot", "Passing", "Rushing", "Receiving", "Defense",
                                             "Returns",  "Kick/Punt", "Scoring", "Misc",      "MVP"};
  return tabs;
}

// Entry numbers elsewhere start at 1, so entry e is element e - 1 here. PositionEntryMatches
// switches on the same numbers; a moved entry has to change both.
const std::vector<std::string>& PositionEntries() {
  static const std::vector<std::string> entries{"QB", "RB", "WR", "TE",  "Skill", "G",  "T",  "C",
                                                "OL", "DE", "DT", "DL",  "ILB",   "OLB", "LB", "CB",
                                                "S",  "DB", "K",  "P",   "KR",    "PR",  "Ret"};
  return entries;
}

const std::vector<std::string>& PrimaryEntries() {
  static const std::vector<std::string> entries{"5", "10", "15", "20", "25", "30", "35", "40", "45", "50", "All"};
  return entries;
}

const std::vector<std::string>& SecondaryEntries() {
  static const std::vector<std::string> entries{"None", "5",  "10", "15", "20", "25",
                                                "30",   "35", "40", "45", "50", "All"};
  return entries;
}

// Three fixed entries come first, so division d sits at index d + 2; ConferenceDivisions and the
// range check in SelectConference rest on that offset.
std::vector<std::string> ConferenceEntries() {
  std::vector<std::string> entries{"All Teams", "Conference 1", "Conference 2"};
  for (int d = 1; d <= DivisionCount; ++d) entries.push_back("Division:" + DivisionChoiceName(d));
  return entries;
}

// Entry 0 gives every division, 1 and 2 the fixed conference sets, and 3 upward a single division,
// so entry 5 gives division 3. An index outside the list gives no division.
std::vector<int> ConferenceDivisions(int entry) {
  if (entry == 0) {
    std::vector<int> all;
    for (int d = 1; d <= DivisionCount; ++d) all.push_back(d);
    return all;
  }
  if (entry == 1) return {1, 2, 3, 7};
  if (entry == 2) return {4, 5, 6, 8};
  if (entry >= 3 && entry <= DivisionCount + 2) return {entry - 2};
  return {};
}

// Entries 1 to 9 test the offense code O, 10 to 18 the defense code D and 19 to 23 the special
// teams code S. Groups overlap: "HB" counts as RB and TE, and "C-T" as both C and T.
bool PositionEntryMatches(int entry, const std::string& O, const std::string& D, const std::string& S) {
  auto qb = [&] { return Begins(O, "QB"); };
  auto rb = [&] { return Begins(O, "RB") || O == "HB"; };
  auto wr = [&] { return Begins(O, "WR") || Ends(O, "WR"); };
  auto te = [&] { return Begins(O, "TE") || Ends(O, "TE") || O == "HB"; };
  switch (entry) {
    case 1: return qb();
    case 2: return rb();
    case 3: return wr();
    case 4: return te();
    case 5: return qb() || rb() || wr() || te();
    case 6: return O == "G" || FirstOrLast(O, 'G');
    case 7: return IsOneOf(O, {"T", "G-T", "C-T"});
    case 8: return O == "C" || FirstOrLast(O, 'C');
    case 9: return IsOneOf(O, {"G", "T", "C", "OL", "C-G", "C-T", "G-T"});
    case 10: return Begins(D, "DE");
    case 11: return Begins(D, "DT");
    // The prefix test lets "DE-LB" in here and under entry 10, while entry 14 takes the same code
    // by its full text.
    case 12: return Begins(D, "DE") || D == "DL" || D == "DT";
    case 13: return IsOneOf(D, {"ILB", "LB"});
    case 14: return IsOneOf(D, {"OLB", "LB", "DE-LB"});
    case 15: return IsOneOf(D, {"ILB", "LB", "OLB"});
    case 16: return IsOneOf(D, {"CB", "DB"});
    case 17: return IsOneOf(D, {"S", "DB"});
    case 18: return IsOneOf(D, {"CB", "S", "DB"});
    case 19: return IsOneOf(S, {"K", "K-P"});
    case 20: return IsOneOf(S, {"P", "K-P"});
    case 21: return IsOneOf(S, {"KR", "RET"});
    case 22: return IsOneOf(S, {"PR", "RET"});
    case 23: return IsOneOf(S, {"KR", "PR", "RET"});
    default: return false;
  }
}

void SetFrameSize(double widthTwips, double heightTwips) {
  B().FrameWidth = std::max(widthTwips, 1.0);
  B().FrameHeight = std::max(heightTwips, 1.0);
}

// The frame is scaled by the same factors as the window; its size has to be stored before fonts,
// pictures and margins are worked out from it.
LeaderWindowSize FitLeaderWindow() {
  const WindowSizing fit = SizeWindowAtLoad(LeaderDesignWidth, LeaderDesignHeight, 0.97, 0.95);
  SetFrameSize(RoundEven(LeaderFrameDesignWidth * fit.ScaleX), RoundEven(LeaderFrameDesignHeight * fit.ScaleY));
  return {fit.Width, fit.Height, fit.ScaleX, fit.ScaleY};
}

void Load() {
  LeaderBoardState& b = B();
  b.ShownTab = 0;
  b.SuspendRedisplay = 1;
  SetSelectionsFromSettings();
  b.SuspendRedisplay = 0;
  for (int t = 0; t < LeaderTabCount; ++t) b.TabCaptions[static_cast<std::size_t>(t)] = TabCaptionList()[static_cast<std::size_t>(t)];
  b.SuspendRedisplay = 1;
  // Every position starts selected, so a player is left out by position only when no entry matches
  // his codes.
  for (int e = LeaderPositionEntries; e >= 1; --e) {
    b.PositionSelected[e] = true;
    b.PositionItemTexts[e] = PositionEntries()[static_cast<std::size_t>(e - 1)];
  }
  b.SuspendRedisplay = 0;
  for (int e = 1; e <= LeaderTabCount; ++e) b.CustomReportSelected[e] = false;
  b.Form.At("PleaseWaitFrame").Visible = false;
  b.Form.At("NoGamesPlayedLabel").Visible = false;
  b.Form.At("NoGamesPlayedLabel").Caption = "No Games Played";
  b.Form.At("MainLeaderLabel").Visible = false;
  FitLeaderWindow();
  b.LeaderBoardTab = "SNAPSHOT";
  b.WindowLoaded = true;
}

// Draws twice: once inside SelectConference, then again after the font size has been set from the
// frame height. SelectConference also lifts the suspension that OpenPlayerAt leaves behind.
void Activate() {
  LeaderBoardState& b = B();
  if (!b.WindowLoaded) Load();
  b.PhotoHeightToWidth = RulesDerived.PhotoHeightToWidth > 0 ? RulesDerived.PhotoHeightToWidth : 1.4;
  for (int s = 1; s <= 40; ++s) {
    FormControl& pic = b.Form.At("GridLeaderImage", s);
    pic.Height = PictureHeight();
    pic.Width = PictureWidth();
  }
  b.ConferenceItems = ConferenceEntries();
  SelectConference(std::clamp<int>(ProgramSettings.LeaderConference, 0, static_cast<int>(b.ConferenceItems.size()) - 1));
  // A frame height of 9960 gives size 9; 5000 gives 4.5, floored to 4. The next line keeps the
  // size from reaching 0.
  b.GridFontSize = std::floor(b.FrameHeight / 9960 * 9);
  if (b.GridFontSize < 1) b.GridFontSize = 1;
  DisplayLeaders();
}

double LeaderRowHeight() { return std::max(B().GridFontSize, 1.0) * 27; }
double LeaderLabelHeight() { return RoundEven(0.025 * B().FrameHeight); }
double PictureHeight() { return RoundEven(0.1 * B().FrameHeight); }
// With a frame height of 9960 the picture is 996 high, and a ratio of 1.4 gives 996 / 1.4 = 711.4,
// rounded to 711. The fallback ratio also keeps the divisor above zero.
double PictureWidth() {
  const double ratio = B().PhotoHeightToWidth > 0 ? B().PhotoHeightToWidth : 1.4;
  return RoundEven(PictureHeight() / ratio);
}

// ---- Choices ----

void SelectTab(int tab) {
  LeaderBoardState& b = B();
  if (tab < 0 || tab >= LeaderTabCount) return;
  b.ShownTab = tab;
  // Choosing a tab ends any suspension; otherwise DisplayLeaders would return without drawing it.
  b.SuspendRedisplay = 0;
  b.LeaderBoardTab = b.TabCaptions[static_cast<std::size_t>(tab)];
  DisplayLeaders();
}

void SelectStatKind(int index) {
  LeaderBoardState& b = B();
  if (index < 0 || index > 1) return;
  b.SuspendRedisplay = 0;
  b.StatKindIndex = index;
  ProgramSettings.LeaderStatKind = static_cast<uint8_t>(index);
  SaveProgramSettings();
  DisplayLeaders();
}

void SelectConference(int index) {
  LeaderBoardState& b = B();
  if (index < 0 || index > DivisionCount + 2) return;
  b.ConferenceIndex = index;
  ProgramSettings.LeaderConference = static_cast<uint8_t>(index);
  // Saved but not read back: a re-read could ask to create the settings file mid-window.
  SaveProgramSettings();
  // ApplyFilters only turns divisions on, so the old choice has to be wiped here; otherwise going
  // from one conference to the other would leave both selected.
  for (int d = 1; d <= DivisionCount; ++d) b.ReportDivisionSelected[d] = 0;
  b.SuspendRedisplay = 0;
  DisplayLeaders();
}

// Leaves SuspendRedisplay alone, so while that is 1 the choice is stored without a redraw.
void SetPositionSelected(int entry, bool selected) {
  if (entry < 1 || entry > LeaderPositionEntries) return;
  B().PositionSelected[entry] = selected;
  DisplayLeaders();
}

void SelectAllPositions() {
  LeaderBoardState& b = B();
  b.SuspendRedisplay = 1;
  for (int e = 1; e <= LeaderPositionEntries; ++e) b.PositionSelected[e] = true;
  b.SuspendRedisplay = 0;
  DisplayLeaders();
}

void ClearPositions() {
  LeaderBoardState& b = B();
  b.SuspendRedisplay = 1;
  for (int e = 1; e <= LeaderPositionEntries; ++e) b.PositionSelected[e] = false;
  b.SuspendRedisplay = 0;
  DisplayLeaders();
}

// Stores and saves the choice without redrawing; SelectSecondary works the same way.
void SelectPrimary(int index) {
  if (index < 0 || index > 10) return;
  B().PrimaryIndex = index;
  ProgramSettings.LeaderPrimaryList = static_cast<uint8_t>(index);
  SaveProgramSettings();
}

void SelectSecondary(int index) {
  if (index < 0 || index > 11) return;
  B().SecondaryIndex = index;
  ProgramSettings.LeaderSecondaryList = static_cast<uint8_t>(index);
  SaveProgramSettings();
}

void SetCustomReportSelected(int entry, bool selected) {
  if (entry >= 1 && entry <= LeaderTabCount) B().CustomReportSelected[entry] = selected;
}

void SelectAllCategories() {
  for (int e = 1; e <= LeaderTabCount; ++e) B().CustomReportSelected[e] = true;
}

void ClearChoices() {
  for (int e = 1; e <= LeaderTabCount; ++e) B().CustomReportSelected[e] = false;
}

// BoardRowPlayer holds the board index behind each grid row, with 0 for a row without a player.
// Each index is checked before use, so a click on row 0 or in a cleared grid does nothing.
void OpenPlayerAt(int grid, int row) {
  LeaderBoardState& b = B();
  if (grid < 1 || grid > LeaderGridCount || row < 1) return;
  const std::vector<int>& rows = b.BoardRowPlayer[grid];
  if (row >= static_cast<int>(rows.size())) return;
  const int p = rows[static_cast<std::size_t>(row)];
  if (p <= 0 || p > b.LeaderBoardCount) return;
  const BoardEntry& e = b.Board[static_cast<std::size_t>(p)];
  // LoadTeam takes no arguments, so the slot and team number must stand in the League state before
  // the call.
  League.SlotTeamNumber[PlayerWindowSlot] = static_cast<int16_t>(e.BoardTeamNumber);
  League.CurrentTeamSlot = PlayerWindowSlot;
  League.CurrentTeamNumber = e.BoardTeamNumber;
  LoadTeam();
  League.CurrentTeamSlot = PlayerWindowSlot;
  League.CurrentPlayerIndex = e.BoardRosterSlot;
  TeamBoard.SelectedPlayerSlot = e.BoardRosterSlot;
  // Holds back redraws while the player window is in use.
  b.SuspendRedisplay = 1;
  OpenWindowByName("PLAYERFORM");
}

// ---- The redisplay ----

namespace {

void HideAllPictures() {
  for (int s = 1; s <= LeaderPictureSlots; ++s)
    for (const char* name : {"GridLeaderImage", "LeaderLabel", "TeamLabel", "LeaderShape"})
      B().Form.At(name, s).Visible = false;
}

void ClearGrids() {
  LeaderBoardState& b = B();
  for (int g = 1; g <= LeaderTabGridCount; ++g) {
    b.Grid[g] = GridData(1, 3);
    // The row map is reset together with its grid; a stale one would let OpenPlayerAt open a
    // player who is no longer displayed.
    b.BoardRowPlayer[g].assign(1, 0);
    b.Form.At("Grid", g).Visible = false;
  }
}

void HideGrids() {
  for (int g = 1; g <= LeaderTabGridCount; ++g) B().Form.At("Grid", g).Visible = false;
}

// Narrows in steps: conference to divisions, divisions to teams, teams to players. A player is
// shown when both his team and his position are chosen, so with no position selected nobody is.
void ApplyFilters() {
  LeaderBoardState& b = B();
  for (int d : ConferenceDivisions(b.ConferenceIndex)) b.ReportDivisionSelected[d] = 1;
  auto& included = SharedScreen.ReportTeamIncluded;
  std::fill(included.begin(), included.end(), uint8_t{0});
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (b.ReportDivisionSelected[DivisionOfTeamNumber(t)] == 1) included[static_cast<std::size_t>(t)] = 1;
  // Board entries count from 1, so index 0 stays unused and one extra element is needed.
  const auto n = static_cast<std::size_t>(b.LeaderBoardCount + 1);
  b.BoardTeamChosen.assign(n, 0);
  b.BoardPositionChosen.assign(n, 0);
  b.BoardPlayerShown.assign(n, 0);
  for (int p = 1; p <= b.LeaderBoardCount; ++p) {
    const BoardEntry& e = b.Board[static_cast<std::size_t>(p)];
    const auto i = static_cast<std::size_t>(p);
    const int team = e.BoardPlayerTeam;
    if (team >= 1 && team <= MaxTeamNumber && included[static_cast<std::size_t>(team)] == 1) b.BoardTeamChosen[i] = 1;
    for (int entry = 1; entry <= LeaderPositionEntries; ++entry)
      if (b.PositionSelected[entry] &&
          PositionEntryMatches(entry, e.BoardOffensePosition, e.BoardDefensePosition, e.BoardSpecialPosition))
        b.BoardPositionChosen[i] = 1;
    b.BoardPlayerShown[i] = b.BoardTeamChosen[i] == 1 && b.BoardPositionChosen[i] == 1 ? 1 : 0;
  }
}

}  // namespace

void DisplayLeaders() {
  LeaderBoardState& b = B();
  if (b.SuspendRedisplay == 1) return;
  // The first tab waits until OffGrid[1] has more than 9 columns. Returning before anything is
  // hidden leaves the window as it stands.
  if (b.ShownTab == 0 && b.OffGrid[1].Cols() <= 9) return;
  HideAllPictures();
  ClearGrids();
  b.Form.At("MainLeaderLabel").Visible = false;
  const int set = b.StatKindIndex + 1;
  // The old boards are already hidden at this point, so the label does not share the window with
  // them.
  if (b.LeaderBoardNoGames[set] == 1) {
    b.Form.At("NoGamesPlayedLabel").Visible = true;
    return;
  }
  b.Form.At("NoGamesPlayedLabel").Visible = false;
  b.LeftMargin = b.TopMargin = RoundEven(0.003 * b.FrameWidth);
  ApplyFilters();
  HideGrids();
  // The fills read the set from CurrentStatSet; a game under way gets its own back after.
  const int gameSet = League.CurrentStatSet;
  League.CurrentStatSet = set;
  const std::string tab = UCase(b.LeaderBoardTab);
  if (tab == "SNAPSHOT") DisplaySnapShotGrids();
  else if (tab == "DEFENSE") DisplayDefenseGrids();
  else if (tab == "RETURNS") DisplayReturnsGrid();
  else if (tab == "KICK/PUNT") DisplayKickPuntGrids();
  else if (tab == "SCORING") DisplayScoringGrids();
  else if (tab == "MVP") DisplayMvpGrid();
  else if (tab == "MISC") DisplayMiscGrids();
  else DisplayTabGrids();
  League.CurrentStatSet = gameSet;
  // Grids are sized before they are shown, and one left with a single row stays hidden.
  SizeGrids();
  for (int g = 1; g <= LeaderTabGridCount; ++g)
    if (b.Grid[g].Rows() > 1) b.Form.At("Grid", g).Visible = true;
}

}  // namespace boards
}  // namespace gv
