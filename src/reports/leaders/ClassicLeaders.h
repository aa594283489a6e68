#pragma once
// The classic league leaders: the leaders data gathered straight from the roster files, the
// fourteen categories with their main lists and secondary lists, the printed leaders report
// (appended to "TEMPGRV.TXT") and the custom report that runs it per ticked category. The
// leaders window is a view of this state: its lists, captions and check boxes live here, so
// the league website builds its leaders page without a display.
//
// Every list is a candidate list of leader player numbers that each sort reorders in place;
// the order of equal keys therefore depends on the sorts made before, as the printed lists
// always have.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "platform/OneBased.h"

namespace gv {

// The fourteen categories by the leaders window's tab number.
enum class LeaderCategory {
  Rushing = 0,
  Receiving,
  Passing,
  Interceptions,
  Sacks,
  Tackles,
  KickReturns,
  PuntReturns,
  Kicking,
  Punting,
  Fumbles,
  Scoring,
  Penalties,
  Blocking,
};
inline constexpr int ClassicLeaderCategoryCount = 14;
inline constexpr int LeaderDivisionCount = 18;

struct ClassicLeadersState {
  // ---- The leaders data, by leader player number 1 .. PlayerListCount (entry 0 unused) ----
  int PlayerListCount = 0;
  std::vector<PlayerIdentity> LeaderPlayers;  // team number = the roster file's team
  std::vector<PlayerSeasonStats> LeaderStats;  // the chosen set's line
  std::vector<PlayerExtraStats> LeaderPlayerExtraStats;  // all zero with the real set
  std::vector<PlayerTraits> LeaderPlayerTraits;          // all zero with the real set
  std::vector<std::string> LeaderNames;  // short name (10), a blank, team abbreviation (3)

  // ---- By team number ----
  ByTeam<std::string> PlayerTeamAbbreviations;  // 3 characters as stored
  ByTeam<int> LeaderTeamGames;                  // the games the qualifiers count per team
  ByTeam<int> LeaderTeamIncluded;               // 1 when the team's players are loaded
  ByTeam<int32_t> LeaderTeamTextColor;
  ByTeam<int32_t> LeaderTeamBackColor;

  // The candidate lists by category (the window's tab number), leader player numbers in
  // their current order; the counts are their sizes.
  std::array<std::vector<int>, ClassicLeaderCategoryCount> CandidateOrder;
  // The divisions the conference choice marks (ReportDivisionSelected of the league reports).
  OneBased<int, LeaderDivisionCount> ReportDivisionSelected{};
  // The statistics set the data was loaded with (1 real, 2 replay).
  int LoadedStatSet = 0;
  // Team numbers whose roster file could not be read at the last load.
  std::vector<int> UnreadableRosters;

  // ---- Working lists of the window (hidden list boxes and captions) ----
  std::vector<std::string> List1;  // the main lines of the category last built
  std::vector<std::string> List2;  // the lines of the secondary list last built
  std::vector<std::string> List3;  // the category's secondary list names
  int List3Index = -1;             // the selected entry of List3 (-1 none)
  std::string Label3;              // the category caption
  std::string Label4;              // the main list's column heads
  std::string StatCategoryKey;     // "RUSHING", "PASSING" ...
  std::vector<std::string> HighlightList;  // "-----", then each team's trimmed abbreviation

  // ---- Window values the custom report and the display read ----
  int LeaderTab = 0;
  int FillingLeaderControls = 0;
  int ReturningFromLeaderReport = 0;
  std::string HighlightText;
  // The category check boxes by tab number (Penalties 12, Blocking 13): 0 or 1.
  std::array<int, ClassicLeaderCategoryCount> CategoryChecks{};
  int LeaderReportPrimaryCount = 0;    // main lines per category in the report; 999 all
  int LeaderReportSecondaryCount = 0;  // lines per secondary list; 999 all
  // The choice lists' items and selections (the window shows them).
  std::vector<std::string> ConferenceListItems;
  int ConferenceListIndex = -1;
  int LeaderZlistIndex = -1;
  int PrimaryListIndex = -1;
  int SecondaryListIndex = -1;
  int ViewPrimaryListIndex = -1;
  int ViewSecondaryListIndex = -1;
  // 1 once the window's load step has run (it runs once per window object).
  int WindowLoaded = 0;
  // 1 while the league website's export runs the custom report.
  int ExportRunning = 0;
};
extern ClassicLeadersState ClassicLeaders;

// The secondary list names of a category in List3 order.
const std::vector<std::string>& SecondaryListNames(LeaderCategory category);
// The tab captions, 0 "Rushing" to 13 "Block".
const std::array<const char*, ClassicLeaderCategoryCount>& LeaderTabCaptions();

// The professional passer rating of a leaders line, one decimal rounded half up; 0 without
// attempts.
double LeaderPasserRating(const PlayerSeasonStats& line);
// The games the qualifiers count for a team: with the real set by its season year (16 after
// 1975, 14 from 1960, 12 before), with the replay set its wins + losses + ties.
int LeaderTeamGamesFor(const TeamRecord& team, int statSet);

// Rebuilds the leaders data and every candidate list from the settings' conference and
// Real/Replay choices, reading "TEAMS", "TEAMMISC" and the roster files of the league
// folder directly (no team slot changes). Marks ReportTeamIncluded with the included teams.
// A roster file that cannot be read is skipped and the user told which teams are missing.
void LoadLeaders();

// The category procedures: each sets StatCategoryKey, Label3 and Label4, sorts its candidate
// list by its main key, fills List1 with the main lines and List3 with its secondary names.
void RushingOption();
void ReceivingOption();
void PassingOption();
void InterceptionOption();
void SackOption();
void TackleOption();
void KickReturnOption();
void PuntReturnOption();
void KickingOption();
void PuntingOption();
void FumbleOption();
void ScoringOption();
void PenaltyOption();
void BlockOption();
void RunCategoryOption(LeaderCategory category);

// The list builders: each clears List2, reads the entry selected in List3 (its position, or
// its text for Penalties and Blocking), re-sorts its candidate list and fills List2 with one
// line per listed candidate. An unknown selection leaves List2 empty.
void ListRushingLeaders();
void ListReceivingLeaders();
void ListPassingLeaders();
void ListInterceptionLeaders();
void ListSackLeaders();
void ListTackleLeaders();
void ListKickReturnLeaders();
void ListPuntReturnLeaders();
void ListKickingLeaders();
void ListPuntingLeaders();
void ListFumbleLeaders();
void ListScoringLeaders();
void ListPenaltyLeaders();
void ListBlockingLeaders();
void RunListBuilder(LeaderCategory category);
// Appends a finished line to List2.
void AddLeaderLine(const std::string& line);

// Empties "TEMPGRV.TXT" in the league folder.
void DisplayLeaders();
// Appends the category of StatCategoryKey to "TEMPGRV.TXT": title, column heads, the main
// lines and the secondary lists three side by side; then sets both report counts again from
// the settings. A main count below 1 outside the website export writes nothing and says so.
void PrintLeagueLeaders();
// Sets both report counts from the settings' custom report choices.
void SetLeaderReportCounts();
// The custom report: every ticked category, in tab order, appended to "TEMPGRV.TXT"
// (Penalties and Blocking only with the replay set). Neither reloads nor empties the file.
void ViewCommandRoutine();

// The leaders window's load step without the window: restores the stored choices, fills the
// choice lists ("Div:" division names), loads the leaders and empties the report file. It
// runs once per window object; FillingLeaderControls stays 1.
void LoadLeaderWindow();
// Forgets the window's load (the window object is gone): the next load step runs again.
void UnloadLeaderWindow();
// The league website's leaders page: empties the report file, includes every team, loads
// the window's state without showing it, ticks all fourteen boxes and runs the custom
// report; the report file's lines.
std::vector<std::string> BuildLeadersReport();

// ---- The leaders window as a view of the core ----

inline constexpr int MainLeaderLabelCount = 36;  // 0 the header row, 1 to 35 the main rows
inline constexpr int SecLabelCount = 84;         // two columns of seven blocks of six

struct TwipRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int Bottom() const { return Top + Height; }
  int Right() const { return Left + Width; }
};

// What the window shows, in twips of the window and RGB colours (red in the low byte).
struct LeaderWindowView {
  // The load step's sizing: the window (width / 1.48 high) and its scales.
  double Width = 0, Height = 0, ScaleX = 1, ScaleY = 1;
  std::array<TwipRect, SecLabelCount> SecLabel{};
  std::array<TwipRect, MainLeaderLabelCount> MainLeaderLabel{};
  // The tab display's texts and looks.
  std::array<std::string, MainLeaderLabelCount> MainText{};
  std::array<int32_t, MainLeaderLabelCount> MainBack{}, MainFore{};
  std::array<std::string, SecLabelCount> SecText{};
  std::array<bool, SecLabelCount> SecVisible{};
  std::array<bool, SecLabelCount> SecHeading{};
  std::array<int32_t, SecLabelCount> SecBack{}, SecFore{};
  int Displays = 0;  // tab displays drawn (a held display draws nothing)
};
extern LeaderWindowView LeaderView;

// The load step's sizing and label layout for a screen `screenWidth` twips wide.
void LayOutLeaderWindow(double screenWidth, double screenAspectRatio);
// The main rows' tops for rows `rowHeight` twips high: under the header, a gap of 80 twips
// above rows 1, 6, 11 ... 31, so the rows stand in groups of five.
void StackMainLeaderRows(int rowHeight);
// The tab display of LeaderTab (nothing while FillingLeaderControls is 1).
void DisplayLeadersByTab();
// The window's activation: after the custom report it only clears the flags; otherwise it
// refreshes the choice lists from the settings and shows the leaders once, at the end.
void ActivateLeaderWindow();
// The window's events.
void LeaderTabClick(int tab);
void LeaderZlistClick(int index);
void ConferenceListClick(int index);
void ViewPrimaryListClick(int index);
void ViewSecondaryListClick(int index);
void PrimaryListClick(int index);
void SecondaryListClick(int index);
void HighlightListClick(int index);
void HighlightTextChange(const std::string& text);
void SelectAllLeaderCategories();
void ClearLeaderCategories();
void RefreshLeaderChoices();
void BuildViewLeaderReport();
void ExitLeaderWindow();
// The choice lists' items.
std::vector<std::string> LeaderPrimaryListItems();     // "5" .. "50", "All"
std::vector<std::string> LeaderSecondaryListItems();   // "None", "5" .. "50", "All"
std::vector<std::string> LeaderViewPrimaryListItems(); // "5" .. "100", "All"

}  // namespace gv
