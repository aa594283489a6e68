#pragma once
// The team reports window "TEAMREPORTS" as core state and logic: the team list and its
// header, the Real/Replay choice, the thirteen report tabs and their dispatch, the custom
// team report (one team or all teams) and the statistics grids of the "Players" tab. The
// window only paints this state and passes the user's clicks in; the league website export
// drives the same state without showing the window.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "league/LeagueState.h"
#include "platform/ControlModel.h"
#include "platform/Grid.h"
#include "platform/OneBased.h"
#include "platform/ReportText.h"
#include "stats/GameFilm.h"

namespace gv {

inline constexpr int TeamReportTabCount = 13;
inline constexpr int CustomReportItemCount = 11;
inline constexpr int StatGridCount = 10;

// The tabs of STATtab, numbered from 0.
enum TeamReportTab {
  PlayersTab = 0,
  TeamTab,
  RosterTab,
  SalariesTab,
  QbAnalysisTab,
  RushingAnalysisTab,
  ReceivingAnalysisTab,
  BlockingTab,
  PenaltiesTab,
  OffenseAnalysisTab,
  FormationAnalysisTab,
  OffensiveDepthTab,
  DefensiveDepthTab,
};

// The items of the custom team report, in the order they are written (1 to 11).
enum CustomReportItem {
  TeamStatsItem = 1,  // Check2
  PlayerStatsItem,    // Check1
  RosterItem,         // Check4
  SalariesItem,       // SALARYCheck
  QbAnalysisItem,     // QBANALYSIScheck
  RecAnalysisItem,    // RECANALYSISCheck
  RunAnalysisItem,    // RUNANALYSISCheck
  OffenseAnalysisItem,
  FormationAnalysisItem,
  OffenseDepthItem,
  DefenseDepthItem,
};

// One statistics grid of the "Players" tab with its place inside StatPicture (twips).
struct StatGridView {
  GridData Grid{2, 1};
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = false;
  int32_t BackColorBkg = -1;  // the grid's background outside its cells; -1 the default
};

struct TeamReportsState {
  bool Loaded = false;  // the loading steps ran (once a run)

  // ---- Window variables ----
  int SaveTeamchoiceTeamReports = 0;
  OneBased<int, MaxTeamNumber> TeamListNumbers;  // team number of TEAMLIST position p at p + 1
  std::vector<ScoreRecord> TeamGameScores;       // the chosen team's played games
  int TeamGameCount = 0;
  int ReturningFromViewer = 0;
  int TextTopLine = 0;  // report lines scrolled off the top of TextGrid by the wheel
  int TextLastRow = 0;

  // ---- What the logic reads of the controls ----
  std::vector<std::string> TeamListItems;  // TEAMLIST
  int TeamListIndex = -1;                  // its chosen position, -1 none
  bool TeamListEnabled = true;
  std::vector<std::string> BoxScoreItems;  // BOXSCORELIST
  int TabIndex = PlayersTab;               // STATtab's current tab
  bool ViewAllOptions = false;             // "All Teams" chosen (the report window reads it)
  bool ViewFrameEnabled = true;            // Frame3 "View"
  bool OptionsEnabled = true;              // "Real" and "Replay"
  OneBased<bool, CustomReportItemCount> CustomChecked;
  OneBased<bool, CustomReportItemCount> CustomEnabled;
  int StatPictureListIndex = -1;  // "Offense", "Defense", "Special", "Injuries"; -1 none
  int StatViewInitializing = 0;   // 1 while loading selects the first view

  // ---- What the window shows ----
  std::string HeaderCaption = "Select Team To View";  // Label1
  int32_t HeaderBackColor = -1;
  int32_t HeaderForeColor = -1;
  std::string TeamImage;  // the logo's program path (TeamImage(0) to (2)); empty: none
  bool PlayoffLabelVisible = false;
  bool TextGridVisible = false;
  bool StatPictureVisible = true;
  GridData TextGrid{0, 1};  // one report line a row

  // ---- The statistics grids ----
  OneBased<StatGridView, StatGridCount> StatGrid;
  OneBased<StatGridView, StatGridCount> StatHeaderGrid;
  int StatGridIndex = 0;
  // The roster slot shown on each player row of each grid: [row 1..100][grid 1..10].
  OneBased<OneBased<uint8_t, StatGridCount>, RosterSize> StatGridRowPlayer;

  // ---- Layout (twips), computed when the window loads ----
  double WindowWidth = 0, WindowHeight = 0;
  double LayoutScaleX = 1, LayoutScaleY = 1;
  double FontPoints = 8.25;  // the grids' and lists' scaled font size
  // The statistics grids' row height as their font needs it on this screen (twips), measured by
  // the window once it has set the font; 0 until then, and the design's row of 24 twips a point
  // stands in.
  double StatRowTwips = 0;
  ControlModel Form;         // every control's place; frame children relative to their frame
};

extern TeamReportsState TeamReportsWindow;

namespace teamreports {

// ---- The game list and the box-score view ----
// Every record of the league's "SCORES": file length / 40 records, a half to the even number.
std::vector<ScoreRecord> ReadScoreFile();
// The list line of one played game.
std::string GameListLine(const ScoreRecord& game);
// Fills TeamGameScores (each with its game number as box number), TeamGameCount and
// BOXSCORELIST with CurrentTeamNumber's played games.
void LoadGameScores();
// Appends one line per unplayed scheduled game of CurrentTeamNumber to BOXSCORELIST.
void DisplayUnplayedGames();
// The box file of a played game: "BOX<n>.BOX" for the box layouts, else "BOXTEXT.<n>".
std::string GameBoxPath(const ScoreRecord& game);
// The box text of a played game as the viewer shows it; none when the game has no box text
// to show. A game with a game information block loads its two teams into slots 1 and 2.
std::optional<std::vector<std::string>> GameBoxText(const ScoreRecord& game);
// A click on BOXSCORELIST entry `index` (from 0): the played game's box score in the viewer,
// then the window's team back in slot 1. A game without a box file is "not available"; a box
// file that cannot be shown is named ("The box score file <path> is damaged ...").
void ClickBoxScoreList(int index);

// ---- The text reports (each appends its lines) ----
// The text that opens the first line of each team text report: the season year, a blank and
// the location; a blank and the location when the location reads as a non-zero number.
std::string ReportTeamTitle(const TeamRecord& team);
void PrintTeamStats(ReportText& out);
void RosterPrint(ReportText& out);
// The roster's player lines of roster slot CurrentPlayerIndex: nothing for another team's player.
void OffensePrint(ReportText& out);
void LinemanPRINT(ReportText& out);
void DefensePrint(ReportText& out);
// A player's special-teams text: his code, " LS", " HLD" and " ST-" with his coverage
// rating, trimmed and padded or cut to the width.
std::string RosterSpecialText(int slot, int player, int width);
void SALARYREPORT(ReportText& out);
// The passer rating of one pass type's line (0 without attempts), to one decimal.
double PassTypeRating(double attempts, double completions, double yards, double touchdowns, double interceptions);
void QBANALYSISREPORT(ReportText& out);
void RecANALYSISREPORT(ReportText& out);
void RunAnalysisReport(ReportText& out);
void OffenseAnalysisReport(ReportText& out);
// Every formation of the team of CurrentTeamSlot rated as its lineups stand (they are rebuilt
// first): offensive line and unit blocking, defensive run, pass-rush and coverage sums, with
// players out of position reduced. Leaves the rating selectors at the last slot rated.
void FormationAnalysisReport(ReportText& out);
void OffenseDepthReport(ReportText& out);
void DefenseDepthReport(ReportText& out);
void PenaltyReport(ReportText& out);
void BlockingReport(ReportText& out);

}  // namespace teamreports

// The report writers and game-list fillers the window calls. Each writer appends its report
// to the text. Tests script them.
struct TeamReportHooksState {
  using Writer = std::function<void(ReportText&)>;
  Writer PrintTeamStats = teamreports::PrintTeamStats;
  Writer RosterPrint = teamreports::RosterPrint;
  Writer SALARYREPORT = teamreports::SALARYREPORT;
  Writer QBANALYSISREPORT = teamreports::QBANALYSISREPORT;
  Writer RunAnalysisReport = teamreports::RunAnalysisReport;
  Writer RecANALYSISREPORT = teamreports::RecANALYSISREPORT;
  Writer BlockingReport = teamreports::BlockingReport;
  Writer PenaltyReport = teamreports::PenaltyReport;
  Writer OffenseAnalysisReport = teamreports::OffenseAnalysisReport;
  Writer FormationAnalysisReport = teamreports::FormationAnalysisReport;
  Writer OffenseDepthReport = teamreports::OffenseDepthReport;
  Writer DefenseDepthReport = teamreports::DefenseDepthReport;
  std::function<void()> LoadGameScores = teamreports::LoadGameScores;
  std::function<void()> DisplayUnplayedGames = teamreports::DisplayUnplayedGames;
};

extern TeamReportHooksState TeamReportHooks;

namespace teamreports {

inline constexpr const char* WindowName = "TEAMREPORTS";
inline constexpr const char* WindowCaption = "Team Reports";
inline constexpr const char* NoTeamMessage = "You must first select a team!";
inline constexpr const char* RealGuardLine = "Real life data is not available for this report.";
inline constexpr const char* GamesGuardLine = "No games played.";
inline constexpr const char* NoTeamLine = "No team is selected.";
inline constexpr const char* HiddenStatsText = "Not Available When Hiding Stats!";
inline constexpr double DesignWidth = 17800;
inline constexpr double DesignHeight = 10890;

const std::vector<std::string>& TabCaptions();
const std::vector<std::string>& StatPictureEntries();
// The caption and control name of custom report item 1 to 11.
const char* CustomItemCaption(int item);
const char* CustomItemControl(int item);

// ---- The window's life ----
// The loading steps (once a run): the layout for the screen, the Real/Replay option from
// the settings, the first statistics view chosen without building grids.
void Load();
// Sizes the window for the screen and places every control (Form, twips).
void FitWindow();
// Every showing: the hidden-statistics rules, then either the return from the viewer or a
// fresh start (team list, caller's team chosen).
void Activate();
// "E&xit": no team, no caller; the window hides itself.
void ExitCommand();

// ---- The team ----
// A click on TEAMLIST position `position` (from 0), or the same selection made by code.
void ChooseTeam(int position);
// Fills the header (caption, colours, logo) from the team of CurrentTeamSlot.
void LOADTEAMDATA();
// The header caption of a team record: "1985 Atlanta Falcons 9-6-1".
std::string TeamHeaderCaption(const TeamRecord& team);
// The logo of a TeamMisc file name: its path in the team logo folder when the name is a bare
// file name that exists there; empty otherwise.
std::string TeamLogoPath(const std::string& logoFile);

// ---- Choices ----
// A click on "Real" (1) or "Replay" (2): saves the choice and redraws the tab. A click on
// the option already chosen is not a selection when made by code (SelectOption).
void ClickOption(int option);
void SelectOption(int option);
bool RealChosen();
void ClickTab(int tab);
void ClickStatPictureList(int index);
void SetViewAll(bool all);
void SetCustomCheck(int item, bool ticked);
// One wheel notch over the text grid: +1 down, -1 up; 5 report lines a notch.
void WheelStep(int direction);

// ---- Reports ----
// Writes the current tab's report into the report file and shows it in the text grid (the
// "Players" tab also in the statistics grids). Returns at once while the website is built.
void DisplayTeam2007();
// "View/Print": the current tab's report in the report viewer. True when the report was
// handed to the viewer (the window is active again once it returns).
bool ViewPrintCommand();
// "Build Report": the custom report of the chosen team or of every team, in the viewer. True
// when the report was handed to the viewer.
bool BuildReportCommand();
// Appends the ticked items of the custom report for the team of CurrentTeamSlot; a guard
// that fires writes its line and ends the team's report.
void BuildReport(ReportText& out);
// The website's page of team `team` (loaded in slot 1): Replay with "Team Stats", "Player
// Stats" and "Roster" ticked; the user's choice and marks are put back afterwards.
std::vector<std::string> WebsiteTeamReport(int team);

// ---- The statistics grids ----
// Hides and colours every grid, then builds the chosen view.
void TeamReportsDisplayStatsGrid();
void TeamReportsStatDisplayOffense();
// The defence view: tackles, sacks, stuffs, interceptions, hurries, forced fumbles, fumble
// recoveries and deflections. A statistics set of 4 becomes the Replay set.
void TeamreportsStatsDisplayDefense();
// The special view: returns, kicking and punting; for sets other than Real also the
// blockers, the penalties and the snaps.
void TeamReportsStatsDisplaySpecial();
// The injury view: tired, resting, injured and inactive players of the team (and ejected ones
// in a game) in one three-column grid. Outside a game it first erases every rest count.
void TeamReportsStatsDisplayInjuries();
// Fills statistics grid i from its lines (title, players and, when shown, the totals line
// last), at most `shown` rows on screen, and places it with its totals grid under it.
void ShowSection(int i, const std::vector<std::string>& lines, int shown, double left, double top, double width,
                 bool totalsShown = true);
// The lines of the offence sections (title, players, totals), as the grids show them.
std::vector<std::string> PassingSectionLines();
std::vector<std::string> RushingSectionLines();
std::vector<std::string> ReceivingSectionLines();
// The height of a statistics grid row (twips) at the window's scaled font: the row the grids
// really draw once the window has measured its font, never less than the design's row.
double StatRowHeight();

}  // namespace teamreports

}  // namespace gv
