#pragma once
// The week reports (one played week's scores and its standout performances) and the quick
// league report (standings, the latest week's scores and summaries, the next week's games and
// the leaders). Both write the league folder's report file and show it.
#include <string>
#include <vector>

#include "platform/OneBased.h"
#include "stats/GameFilm.h"

namespace gv {

// The fifteen minimum boxes of the week reports, in the window's order.
enum class WeekMinimum {
  RushYards = 1, RushAttempts, RushTouchdowns,
  ReceivingYards, Receptions, ReceivingTouchdowns,
  PassYards, PassCompletions, PassTouchdowns,
  Tackles, Interceptions, Sacks,
  FieldGoals, KickReturnYards, PuntReturnYards,
};
inline constexpr int WeekMinimumCount = 15;
inline constexpr int MaxReportedWeek = 30;

struct WeekReportsState {
  // The boxes' texts; a box that is not a number (or empty) reads 0, which turns its test off.
  OneBased<std::string, WeekMinimumCount> Minimums;
  // The week list: " 1-Week", " 2-Week" ...
  std::vector<std::string> WeekItems;
  bool Loaded = false;
};
extern WeekReportsState WeekReports;

// ---- Week reports ----
// The window's first showing: the boxes get the opening minimums.
void LoadWeekReports();
// The caption of a minimum box ("Rushing Yards" ...).
const char* WeekMinimumCaption(int box);
// "Set Default Filter" and "&Clear Filter".
void SetDefaultWeekMinimums();
void ClearWeekMinimums();
// Every activation: the weeks 1 to 30 with a played game in "SCORES".
void FillWeekList();
// The report of the week of a list item, written to the report file and shown ("WEEK").
void ShowWeekReport(const std::string& item);
// The report's lines (the same text, not shown); loads the week's teams into slots 1 and 2.
std::vector<std::string> ComposeWeekReport(const std::string& item);

// ---- Quick league report ----
struct QuickReportEntry {
  std::string Text;     // "Week 3 Avalon 21 Brixton 14"
  std::string BoxFile;  // "BOX12.BOX"
  int Week = 0;
  int FirstTeam = 0, SecondTeam = 0;
};

enum class QuickSection { Standings = 1, RecentScores, Summaries, UpcomingGames, Leaders, TeamRankings };
inline constexpr int QuickSectionCount = 6;

struct QuickLeagueReportState {
  std::vector<QuickReportEntry> BoxList;  // newest first
  std::vector<ScoreRecord> Scores;        // every "SCORES" record read at activation
  OneBased<bool, QuickSectionCount> Ticked;
  bool Loaded = false;
};
extern QuickLeagueReportState QuickLeagueReport;

// The window's first showing: every section ticked but "Team Rankings".
void LoadQuickLeagueReport();
const char* QuickSectionCaption(int section);
// Every activation: the played games of "SCORES", newest first.
void FillQuickReportGames();
// The ticked sections in their fixed order.
std::vector<std::string> ComposeQuickLeagueReport();
// "Build Report": writes and shows the report ("QUICKLEAGUE").
void ShowQuickLeagueReport();

// ---- Shared ----
// Every record of the league's "SCORES" (a last, partial record counted).
std::vector<ScoreRecord> ReadLeagueScores(double roundingTerm);
// A team number's location name (the league's city list), trimmed (empty outside 1 to 192).
std::string TeamCityName(int team);
// Writes the lines as the league folder's report file; false when it could not be written.
bool WriteReportFile(const std::vector<std::string>& lines);
// WriteReportFile for a report about to be shown: one that could not be written is named, with
// why, and the user is told it is not shown (no earlier report stands in for it).
bool WriteShownReportFile(const std::vector<std::string>& lines);

}  // namespace gv
