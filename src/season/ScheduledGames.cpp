/*
 * Shows one week of the schedule as a grid and as boxes, with standings and leader lists beside
 * it, and handles the clicks on them. DisplaySked lists the week's games into
 * Schedule.WeekGridGames, and that list ties the screen to the schedule: grid row r and box r - 1
 * both stand for entry r, which the click handlers look up through GameOfRow. SetupAutoPlaySked
 * must have shaped the grids before they are filled. A handler that changes what a box shows calls
 * ResetDrawnState before the redraw, or the box may keep its old look. Under the ten minute ticker
 * the same drawing code puts asterisks or blanks in place of results.
 */
#include "season/ScheduledGames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "league/WindowLook.h"
#include "league/SharedScreenState.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/BoxScoreFile.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"
#include "season/AutoplayLayout.h"
#include "season/AutoplayRun.h"
#include "display/sideviews/NowPlayingBox.h"
#include "season/ScheduleEditor.h"
#include "season/SeasonState.h"
#include "stats/GameDone.h"
#include "stats/LeaderBoards.h"

namespace gv {

namespace {

// Weekday codes in the order a week lists them: Thursday, Friday, Saturday, none, Sunday to
// Wednesday; and the home teams' time-zone groups within a day.
constexpr int AutoplayDayOrder[] = {5, 6, 7, 0, 1, 2, 3, 4};
constexpr int TimeZoneGroups = 5;
// Sixteen boxes fit without scrolling, in four lines of four; the scroll bar moves by whole lines.
constexpr int BoxesInView = 16;
constexpr int BoxesPerLine = 4;
// The standings count a season of at most this many games; any other count shows 0-0-0.
constexpr int StandingsGameLimit = 40;
// Column widths are set as shares of these widths.
constexpr int StandingsDesignWidth = 7000;
constexpr int ScheduleGridDesignWidth = 12000;
constexpr int LeaderGridDesignWidth = 3000;
constexpr int StandingsRowHeight = 240;
constexpr const char* HiddenLeaderRow = "*******************";
constexpr const char* HiddenLeaderTexts = "*****************************";

// Each name is a control array with one element per box. HideBoxesFrom walks this list, so a
// control missing from it would stay visible on unused boxes.
const char* const BoxControls[] = {"GameShape",          "VisitorShape",          "HomeShape",
                                   "VisitorLabel",       "HomeLabel",             "VisitorRecordLabel",
                                   "HomeRecordLabel",    "GamePlayCommand",       "GameAutoCommand",
                                   "GameBoxCommand",     "VisitorGameCoachCommand", "HomeGameCoachCommand",
                                   "GameLabel",          "GameShapeVisitorImage", "GameShapeHomeImage",
                                   "DayLabel"};

// The position is the leader category, used alike for LeaderGrids, LeaderEntry and
// LeaderValueText, so the order must not change in one place alone. Eight categories in a row
// share a tab.
const char* const LeaderTitles[] = {
    "Rushing Yards", "Rushing TDs",   "Receptions",    "Receiving Yards", "Receiving TDs",  "Pass Rating",
    "Passing Yards", "Passing TDs",   "Interceptions", "Sacks",           "Tackles",        "Stuffs",
    "Forced Fumbles", "Hurries",      "Deflections",   "Touchdowns",      "Kick Returns",   "Punt Returns",
    "Punting",       "Field Goal%",   "Kick Return - Long", "Punt Return - Long", "Punt - Long", "Field Goal - Long"};

// The divisions each standings tab shows in its two lists.
constexpr std::array<std::array<std::array<int, 4>, 2>, 3> TabDivisions = {{
    {{{1, 2, 3, 7}, {4, 5, 6, 8}}},
    {{{9, 10, 11, 12}, {13, 14, 15, 16}}},
    {{{11, 12, 13, 14}, {15, 16, 17, 18}}},
}};

bool Ticker() { return LeagueRules.TenMinuteTicker == "Y"; }
// A game with any other status is left out of the week's list.
bool ListedStatus(const std::string& s) { return s == "U" || s == "P" || s == "N"; }
// Refuses the 0 that GameOfRow gives for a row without a game, and guards against a count larger
// than the table.
bool ValidGame(long game) { return game >= 1 && game <= Schedule.ScheduleGameCount && game <= MaxScheduleGames; }

FormControl& Control(const char* name, int index = 0) { return AutoplaySked.Controls.At(name, index); }

// Entry 0 is a filler, so the heading row gives 0, as do rows past the list.
long GameOfRow(int row) {
  return row >= 1 && row < static_cast<int>(Schedule.WeekGridGames.size())
             ? Schedule.WeekGridGames[static_cast<std::size_t>(row)]
             : 0;
}

int CurrentLeaderTab() { return std::clamp(static_cast<int>(ProgramSettings.AutoplayLeaderTab), 0, 3); }

// Ties appear only when there are some: 3-1, but 3-1-2.
std::string RecordText(int wins, int losses, int ties) {
  std::string text = std::to_string(wins) + "-" + std::to_string(losses);
  if (ties != 0) text += "-" + std::to_string(ties);
  return text;
}

// A number outside the league's range gives a default record instead of a read at a wrong place.
TeamRecord ReadTeam(RecordFile& teams, int team) {
  TeamRecord record;
  if (team >= 1 && team <= MaxTeamNumber) teams.ReadRecord(TeamFileRecordNumber(team), record);
  return record;
}

// The division a team number's standings place is in: 1-8 1, 9-16 4, 17-24 2, 25-32 5,
// 33-40 3, 41-48 6, then twelve numbers a division from 49-60 (7) to 181-192 (18).
int StandingsDivision(int team) {
  static constexpr int FirstSix[] = {1, 4, 2, 5, 3, 6};
  if (team < 1 || team > MaxTeamNumber) return 0;
  // Team 20 gives (20 - 1) / 8 = 2, and entry 2 is division 2.
  if (team <= 48) return FirstSix[(team - 1) / 8];
  // Team 61 gives 12 / 12 + 7 = 8.
  return (team - 49) / 12 + 7;
}

// Every box from `first` to the last one hidden.
void HideBoxesFrom(int first) {
  for (const char* name : BoxControls)
    AutoplaySked.Controls.ForEachIn(name, first, LastGamePanel, [](FormControl& c) { c.Visible = false; });
}

// The listed games of `week` into the week grid's rows: by day in AutoplayDayOrder, then by
// the home team's time-zone group, then by schedule index. A game without a weekday is put on
// Sunday and a home team's time zone past the groups in the first group, for good. One pass
// over the schedule puts each game in its day and group.
void ListWeekGames(int week) {
  constexpr int DayCount = static_cast<int>(std::size(AutoplayDayOrder));
  // The reverse of AutoplayDayOrder, from weekday code to place in the week: code 5 has rank 0,
  // code 1 rank 4.
  std::array<int, 8> dayRank{};
  for (int r = 0; r < DayCount; ++r) dayRank[static_cast<std::size_t>(AutoplayDayOrder[r])] = r;
  // One list for each day and zone pair, at rank * 5 + zone: a code 1 game with a home team in
  // zone 2 goes to 4 * 5 + 2 = 22. Indices are added in rising order, so each list is already
  // sorted.
  std::array<std::vector<long>, DayCount * TimeZoneGroups> groups;
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    ScheduleGame& g = Schedule.ScheduleGames[i];
    if (g.HomeTeam == 0 || g.VisitorTeam == 0) continue;
    // These two corrections run for games of all weeks, not just the listed one, and also keep the
    // group index below within the table.
    if (g.Weekday == 0 || g.Weekday > 7) g.Weekday = 1;
    TeamMisc& home = League.TeamMiscRecords[std::min<int>(g.HomeTeam, MaxTeamNumber)];
    if (home.TimeZone > 4) home.TimeZone = 0;
    if (g.Week == week && ListedStatus(g.Status))
      groups[static_cast<std::size_t>(dayRank[g.Weekday] * TimeZoneGroups + home.TimeZone)].push_back(i);
  }
  // The filler in entry 0 makes the list index equal to the grid row.
  Schedule.WeekGridGames.assign(1, 0);
  for (const std::vector<long>& group : groups)
    Schedule.WeekGridGames.insert(Schedule.WeekGridGames.end(), group.begin(), group.end());
}

void OpenWeekdayWindow() {
  // Makes the next activation of the schedule window return at once; a full one would jump back to
  // the opening week.
  Season.SkipActivate = 1;
  OpenWindowByName("FBWeekDayChoice");
}

}  // namespace

// Forgets which week and statuses the boxes were last drawn for, in both places that remember
// them.
void ResetDrawnState() {
  AutoplaySked.ScheduleShownWeek = 0;
  AutoplaySked.ScheduleShownStatus.clear();
  Session.ScheduleShownWeek = 0;
  Session.ScheduleShownStatus.clear();
}

void LoadAutoplaySked() {
  AutoplaySked.DisplayAutoplayStandings = [] { DisplayAutoplayStandings(); };
  ResetDrawnState();
  ResizeAutoPlaySked();
}

// The earliest week that still has an unplayed or next game, or the last week when none is left.
// With weeks 1 to 3 played and 4 open in a season of 16 it gives 4; an empty schedule gives 0,
// which DisplaySked raises to 1.
int OpeningScheduleWeek() {
  int last = 0, open = 0;
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    const ScheduleGame& g = Schedule.ScheduleGames[i];
    last = std::max(last, static_cast<int>(g.Week));
    if ((g.Status == "U" || g.Status == "N") && (open == 0 || g.Week < open)) open = g.Week;
  }
  return open != 0 && open < last ? open : last;
}

void ActivateAutoplaySked() {
  auto& s = Season;
  // The mark works once: it is cleared here, so the activation after this one runs in full.
  if (s.SkipActivate == 1) {
    s.SkipActivate = 0;
    return;
  }
  s.TimerStarted = "N";
  // A fresh opening draws every box anew.
  if (s.AutoplayScreenSet == 0) ResetDrawnState();
  s.OpeningChecked = ProgramSettings.OpeningScreen == 1;
  // The speed menu shows the speed the settings hold (the set-up window may have changed it);
  // any other text plays as "Instant" does, so that item carries the mark.
  s.SpeedChecked = UCase(Trim(ProgramSettings.ComputerGameSpeed)) == "REGULAR" ? "REGULAR" : "INSTANT";
  AutoplaySked.DisplayAutoplayStandings = [] { DisplayAutoplayStandings(); };
  ResizeAutoPlaySked();
  Control("PleaseWaitLabel").Visible = false;
  Session.PlayoffGame = "N";
  Session.AutoplayNextPending = "N";
  // A full activation drops the week the user had paged to. Windows that should return to the same
  // week set SkipActivate first.
  Game.CurrentScheduleWeek = OpeningScheduleWeek();
  s.TickerChecked = Ticker();

  // Name and number travel as a pair, so the sort cannot part them.
  std::vector<std::pair<std::string, int>> teams;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (ScheduleTeamInUse(t)) teams.emplace_back(ScheduleTeamName(t), t);
  // An exchange sort over all pairs, in character-code order of the names.
  for (std::size_t i = 0; i < teams.size(); ++i)
    for (std::size_t j = i + 1; j < teams.size(); ++j)
      if (teams[j].first < teams[i].first) std::swap(teams[i], teams[j]);
  // With a filler in front, item k of the list, counted from 0, is team TeamListOrder[k + 1].
  s.TeamListOrder.assign(1, 0);
  s.SelectTeamListNames.clear();
  for (const auto& [name, team] : teams) {
    s.TeamListOrder.push_back(team);
    s.SelectTeamListNames.push_back(name);
  }
  Control("SelectTeamList").Items = s.SelectTeamListNames;

  // Must come before DisplaySked, which fills the grids without checking that they were set up.
  if (s.AutoplayScreenSet == 0) SetupAutoPlaySked();
  DisplaySked();
  DisplayAutoplayStandings();
}

void SetupAutoPlaySked() {
  auto& s = Season;
  s.AutoplayScreenSet = 1;
  for (int list = 1; list <= 2; ++list) {
    GridData& grid = s.StandList[list];
    grid = GridData(1, 16);
    grid.FixedCols = 0;
    // Four divisions stand side by side, each with a name, W, L and T column. One group takes 16 +
    // 3.3 + 2.9 + 2.5 = 24.7 percent of the width, four take 98.8.
    for (int group = 0; group < 4; ++group) {
      const int c = group * 4;
      grid.SetColWidth(c, static_cast<int>(0.16 * StandingsDesignWidth));
      grid.SetColWidth(c + 1, static_cast<int>(0.033 * StandingsDesignWidth));
      grid.SetColWidth(c + 2, static_cast<int>(0.029 * StandingsDesignWidth));
      grid.SetColWidth(c + 3, static_cast<int>(0.025 * StandingsDesignWidth));
      grid.SetText(0, c + 1, "   W");
      grid.SetText(0, c + 2, "    L");
      grid.SetText(0, c + 3, "  T");
    }
  }
  GridData& sked = s.ScheduleGrid;
  sked = GridData(1, 10);
  sked.FixedCols = 0;
  // The shares add up to 0.995. The two narrow columns, 3 and 5, hold the coach letters and get no
  // heading.
  const double shares[] = {0.065, 0.03, 0.13, 0.02, 0.13, 0.02, 0.14, 0.13, 0.2, 0.13};
  for (int c = 0; c < 10; ++c) sked.SetColWidth(c, static_cast<int>(shares[c] * ScheduleGridDesignWidth));
  const std::pair<int, const char*> heads[] = {{0, "    Status"}, {1, "Day"},       {2, "Visitor"},
                                               {4, "Home"},       {6, "Rushing"},   {7, "Receiving"},
                                               {8, "Passing"},    {9, "Misc"}};
  for (const auto& [c, text] : heads) sked.SetText(0, c, text);
  for (int g = 0; g < AutoplayLeaderGridCount; ++g) {
    GridData& grid = s.LeaderGrids[g];
    // A heading row and five leaders.
    grid = GridData(6, 3);
    grid.FixedCols = 0;
    grid.SetColWidth(0, static_cast<int>(0.62 * LeaderGridDesignWidth));
    grid.SetColWidth(1, static_cast<int>(0.15 * LeaderGridDesignWidth));
    grid.SetColWidth(2, static_cast<int>(0.23 * LeaderGridDesignWidth));
    grid.SetText(0, 0, LeaderTitles[g]);
  }
}

// Categories 5 and 16 to 18 hold tenths, so 875 reads 87.5; category 19 holds whole numbers and
// still shows a decimal, so 80 reads 80.0.
std::string LeaderValueText(int category, int value) {
  if (category == 5 || category == 16 || category == 17 || category == 18) return Format(value / 10.0, "##0.0") + " ";
  if (category == 19) return Format(value, "##0.0") + " ";
  return Format(value, "###0") + " ";
}

// Rebuilds the captions, the week's list, the grid, the boxes and the leader lists for
// Game.CurrentScheduleWeek. The list must come first, since the row count, the scroll range and
// the boxes all follow from it.
void DisplaySked() {
  auto& s = Season;
  const int tab = CurrentLeaderTab();
  Control("LeaderTab").ListIndex = tab;
  if (Game.CurrentScheduleWeek < 1) Game.CurrentScheduleWeek = 1;
  const int week = Game.CurrentScheduleWeek;
  s.DisplayedWeek = week;
  s.WeekLabel = "Week: " + std::to_string(week);
  s.PlayWeekCaption = "Play Week " + std::to_string(week);
  // A count of 0 means no week was picked, and the caption then names the week shown.
  s.PlayThroughCaption = "Play Through Week " + std::to_string(s.PlayThroughWeekCt > 0 ? s.PlayThroughWeekCt : week);
  Control("WeekLabel").Caption = s.WeekLabel;
  Control("PlayWeekCommand").Caption = s.PlayWeekCaption;
  Control("PlayThroughWeekCommand").Caption = s.PlayThroughCaption;

  ListWeekGames(week);
  // Less the filler entry.
  const int n = static_cast<int>(Schedule.WeekGridGames.size()) - 1;
  s.GamesShown = n;
  // The lines beyond the first sixteen boxes, rounded up: 17 games give Int(0.99 + 0.25) = 1, 20
  // give Int(1.99) = 1 and 21 give Int(2.24) = 2.
  s.ScrollMax = n <= BoxesInView ? 0 : static_cast<int>(Int(0.99 + (n - BoxesInView) / double(BoxesPerLine)));
  s.ScrollValue = std::min(s.ScrollValue, s.ScrollMax);

  const bool hidden = Ticker();
  GridData& grid = s.ScheduleGrid;
  grid.SetCols(10);
  grid.SetRows(n + 1);
  for (int r = 1; r <= n; ++r)
    for (int c = 0; c < grid.Cols(); ++c) grid.SetText(r, c, "");
  RecordFile teams(Folders.LeagueFolder + TeamsFileName, TeamRecord::RecordLength);
  for (int r = 1; r <= n; ++r) {
    const long game = Schedule.WeekGridGames[static_cast<std::size_t>(r)];
    Schedule.ScheduleGameIndex = game;
    const ScheduleGame& g = Schedule.ScheduleGames[game];
    const bool played = g.Status == "P";
    // Under the ticker a finished game says just that; otherwise its final score stands here.
    std::string status;
    if (g.Status == "N") status = "Play Next";
    else if (g.Status == "U") status = "Unplayed";
    else if (hidden) status = "  Played";
    else status = std::string(WindowLook.ScreenPixelWidth > 1900 ? 8 : 3, ' ') + Trim(g.FinalScore);
    const TeamRecord visitor = ReadTeam(teams, g.VisitorTeam);
    const TeamRecord home = ReadTeam(teams, g.HomeTeam);
    std::string visitorRecord, homeRecord;
    // An unplayed game shows the teams' present records from the team file. A played one shows the
    // records kept with the game, since the present ones have moved on; without the marker 99 none
    // were kept and the text stays blank.
    if (!hidden) {
      if (!played) {
        visitorRecord = RecordText(visitor.Wins, visitor.Losses, visitor.Ties);
        homeRecord = RecordText(home.Wins, home.Losses, home.Ties);
      } else if (g.RecordsStoredMarker == 99) {
        visitorRecord = RecordText(g.WinsBefore[1], g.LossesBefore[1], g.TiesBefore[1]);
        homeRecord = RecordText(g.WinsBefore[2], g.LossesBefore[2], g.TiesBefore[2]);
      }
    }
    grid.SetText(r, 0, status);
    grid.SetText(r, 1, Formations.WeekdayNames[std::min<int>(g.Weekday, 7)]);
    grid.SetText(r, 2, Trim(LeagueTables.TeamNameList[g.VisitorTeam]) + " " + visitorRecord);
    grid.SetText(r, 3, g.VisitorCoach);
    grid.SetText(r, 4, Trim(LeagueTables.TeamNameList[g.HomeTeam]) + " " + homeRecord);
    grid.SetText(r, 5, g.HomeCoach);
    // Summary texts 1, 2, 3 and 5 go under Rushing, Receiving, Passing and Misc; text 4 has no
    // column.
    const std::string leaders[] = {g.SummaryText1, g.SummaryText2, g.SummaryText3, g.SummaryText5};
    for (int c = 6; c <= 9; ++c) grid.SetText(r, c, played && hidden ? HiddenLeaderTexts : leaders[c - 6]);
    // DisplayGame2018Format takes no arguments, so the teams, the game and the box number must be
    // in place before the call.
    AutoplaySked.PanelTeams[1] = visitor;
    AutoplaySked.PanelTeams[2] = home;
    AutoplaySked.ScheduleGameIndex = game;
    AutoplaySked.PanelIndex = r - 1;
    DisplayGame2018Format();
  }

  for (int g = 0; g < AutoplayLeaderGridCount; ++g) {
    Control("LeaderGrid", g).Visible = g / 8 == tab;
    GridData& leaders = s.LeaderGrids[g];
    if (leaders.Rows() < 6) leaders.SetRows(6);
    for (int m = 1; m <= 5; ++m) {
      const int entry = LeaderEntry(m, g);
      const int value = Leaders.LeaderBoards.Values[entry];
      if (value <= 0) continue;
      if (hidden) {
        for (int c = 0; c < 3; ++c) leaders.SetText(m, c, HiddenLeaderRow);
        continue;
      }
      leaders.SetText(m, 0, Trim(Leaders.LeaderBoards.PlayerNames[entry]));
      leaders.SetText(m, 1, Trim(Leaders.LeaderBoards.TeamCodes[entry]));
      leaders.SetText(m, 2, LeaderValueText(g, value));
    }
  }
  // Boxes 0 to n - 1 were drawn above, so n is the first unused one.
  HideBoxesFrom(n);
  // The 24 leader categories fill tabs 0 to 2; tab 3 shows this frame instead.
  Control("NowPlayingFrame").Visible = tab == 3;
}

// Gives each team in use a sort key from its record, orders the teams once, then deals them out to
// the divisions of the chosen tab. Members of a division keep the overall order, so no second sort
// is needed.
void DisplayAutoplayStandings() {
  auto& s = Season;
  if (s.AutoplayScreenSet == 0) SetupAutoPlaySked();
  // While results are hidden the teams stay in number order, because a sorted list would give away
  // the standings.
  const bool hidden = Ticker();
  const bool oldRules = LeagueRules.RulesYear <= 1971;
  ByTeam<double> key;
  ByTeam<std::array<int, 3>> wlt{};
  std::vector<int> order;
  {
    RecordFile teams(Folders.LeagueFolder + TeamsFileName, TeamRecord::RecordLength);
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      if (!ScheduleTeamInUse(t)) {
        key[t] = -99;
        continue;
      }
      const TeamRecord r = ReadTeam(teams, t);
      int w = r.Wins, l = r.Losses, ti = r.Ties;
      // Under rules up to 1971 ties do not count as games; later ones count, each as half a win.
      int games = oldRules ? w + l : w + l + ti;
      // A count out of range is taken as a bad record and shown as 0-0-0.
      if (games < 0 || games > StandingsGameLimit) games = w = l = ti = 0;
      wlt[t] = {w, l, ti};
      // The key is 1000 times the winning share plus the wins. A record of 8-4-2 gives 8 + 1000 *
      // 9 / 14 = 650.9, or 8 + 1000 * 8 / 12 = 674.7 under the old rules. The added wins part
      // equal shares: 6-2 has 756, 3-1 has 753. A team without games gets 0.001 and so ranks just
      // above a winless one, whose key is 0.
      if (games == 0) key[t] = 0.001;
      else key[t] = oldRules ? w + 1000.0 * w / games : w + 1000.0 * (w + ti / 2.0) / games;
      order.push_back(t);
    }
  }
  // A stable order by descending key: equal keys keep team-number order.
  if (!hidden) std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key[a] > key[b]; });

  const int tab = std::clamp(s.StandTabIndex, 0, 2);
  for (int list = 1; list <= 2; ++list) {
    GridData& grid = s.StandList[list];
    // Drops the rows of the tab shown before; they grow again to fit the longest division.
    grid.SetRows(1);
    grid.SetRowHeight(0, static_cast<int>(0.8 * StandingsRowHeight));
    // A tab with fewer divisions would otherwise keep old names over its empty columns.
    for (int c = 0; c < 16; c += 4) grid.SetText(0, c, "");
    int group = 0;
    for (int division : TabDivisions[static_cast<std::size_t>(tab)][static_cast<std::size_t>(list - 1)]) {
      std::vector<int> members;
      for (int t : order)
        if (StandingsDivision(t) == division) members.push_back(t);
      // A division without teams takes no columns; the next one moves left into its place.
      if (members.empty()) continue;
      const int c = group * 4;
      ++group;
      std::string& name = LeagueTables.DivisionNames[division];
      if (name.empty()) name = "  Division";
      grid.SetText(0, c, "  " + name);
      if (grid.Rows() < static_cast<int>(members.size()) + 1) grid.SetRows(static_cast<int>(members.size()) + 1);
      for (std::size_t k = 0; k < members.size(); ++k) {
        const int row = static_cast<int>(k) + 1;
        const int t = members[k];
        grid.SetText(row, c, "  " + PadField(LeagueTables.TeamNameList[t], 18));
        for (int j = 0; j < 3; ++j)
          grid.SetText(row, c + 1 + j, hidden ? "****" : std::to_string(wlt[t][static_cast<std::size_t>(j)]));
      }
    }
  }
}

// The chosen tab is saved with the program settings; the standings tab is kept in memory alone.
void AutoplayLeaderTabClick(int tab) {
  ProgramSettings.AutoplayLeaderTab = static_cast<uint8_t>(std::clamp(tab, 0, 3));
  SaveProgramSettings();
  DisplaySked();
}

void AutoplayStandTabClick(int tab) {
  Season.StandTabIndex = std::clamp(tab, 0, 2);
  DisplayAutoplayStandings();
}

namespace {

// At the first or last week the number stays as it is, but the window is still redrawn and
// scrolled to the top.
void ChangeWeek(int step) {
  Season.PlayThroughWeekCt = 0;
  ResetDrawnState();
  const int week = Game.CurrentScheduleWeek;
  if (step > 0 && week < LastScheduleWeek) ++Game.CurrentScheduleWeek;
  if (step < 0 && week > 1) --Game.CurrentScheduleWeek;
  DisplaySked();
  // Follows DisplaySked, which sets the scroll range for the new week.
  AutoPlayScrollChange(0);
}

}  // namespace

void NextAutoplayWeek() { ChangeWeek(1); }
void PreviousAutoplayWeek() { ChangeWeek(-1); }

void AutoPlayScrollChange(int value) {
  Season.ScrollValue = std::clamp(value, 0, Season.ScrollMax);
  const FormControl& box = Control("GameShape", 0);
  const FormControl& outside = Control("AutoplayOutsidePicture");
  const FormControl& bar = Control("AutoPlayScroll");
  // One line of boxes plus the gap under it, which is 0.26 of the width the boxes and the bar
  // leave free. With an outside width of 1000, a bar of 40 and boxes 200 wide and 100 high, the
  // step is 100 + 0.26 * 160 = 141.6.
  const double step = box.Height + 0.26 * (outside.Width - bar.Width - BoxesPerLine * box.Width);
  Control("AutoplayInsidePicture").Top = -Season.ScrollValue * step;
}

void GameCoachClick(int box, int side) {
  const long game = GameOfRow(box + 1);
  if (!ValidGame(game)) return;
  // A league whose opening was refused keeps its schedule as it is on the disk.
  if (RefusedInDamagedLeague()) return;
  ResetDrawnState();
  ScheduleGame& g = Schedule.ScheduleGames[game];
  std::string& letter = side == 1 ? g.VisitorCoach : g.HomeCoach;
  FormControl& button = Control(side == 1 ? "VisitorGameCoachCommand" : "HomeGameCoachCommand", box);
  // Any letter other than C or H stays as it is.
  if (letter == "C") {
    letter = "H";
  } else if (letter == "H") {
    letter = "C";
  }
  // A letter that could not be saved goes back to the file's: the button shows what the league
  // holds.
  (void)SaveScheduleChange();
  // Read again through the index, since a failed save may have put other records where g and
  // letter point.
  const std::string& shown = side == 1 ? Schedule.ScheduleGames[game].VisitorCoach : Schedule.ScheduleGames[game].HomeCoach;
  if (shown == "H") button.BackColor = HumanCoachBackColor;
  else if (shown == "C") button.BackColor = ButtonFaceColor;
  button.Caption = shown;
}

void DayLabelClick(int box) {
  ResetDrawnState();
  const long game = GameOfRow(box + 1);
  Schedule.ScheduleGameIndex = game;
  if (!ValidGame(game)) return;
  const std::string& status = Schedule.ScheduleGames[game].Status;
  // The day can be changed only while a game is unplayed and not marked to be played next.
  if (status == "P" || status == "N") {
    Beep();
    return;
  }
  OpenWeekdayWindow();
  DisplaySked();
}

void GameBoxClick(int box) { ShowGameBoxScore(GameOfRow(box + 1)); }

void AutoplayGridClick(int row, int col) {
  AutoplayStopReset();
  const long game = GameOfRow(row);
  ScheduleGame* g = ValidGame(game) ? &Schedule.ScheduleGames[game] : nullptr;
  switch (col) {
    // Switches a game between unplayed and next to play; a played one is refused.
    case 0:
      if (g == nullptr) return;
      if (g->Status == "N") g->Status = "U";
      else if (g->Status == "P") {
        ShowMessage("This game has already been played!", "Game Played");
        return;
      } else g->Status = "N";
      break;
    case 1:
      Schedule.ScheduleGameIndex = game;
      OpenWeekdayWindow();
      break;
    case 3:
    case 5: {
      if (g == nullptr) {
        if (col == 3) return;
        break;
      }
      // Played games keep their coach letters.
      if (g->Status == "U" || g->Status == "N") {
        std::string& letter = col == 3 ? g->VisitorCoach : g->HomeCoach;
        if (letter == "C") letter = "H";
        else if (letter == "H") letter = "C";
        // The coach letter is drawn only when the box is drawn again.
        ResetDrawnState();
      }
      break;
    }
    // The team names and the four leader columns open the box score.
    default:
      if (g == nullptr) return;
      if (Ticker()) {
        const char* text = "Box scores may not be viewed when using the ten minute ticker!";
        ShowMessage(text, text);
        return;
      }
      if (g->Status != "P") {
        const char* text = "This game has not been played!";
        ShowMessage(text, text);
        return;
      }
      ShowGameBoxScore(game);
      return;
  }
  DisplaySked();
}

// Checks the box file, turns its text into the report file, loads both teams and opens the report
// window. A failed check returns before the report file is written.
void ShowGameBoxScore(long game) {
  if (!ValidGame(game)) return;
  Schedule.ScheduleGameIndex = game;
  ScheduleGame& g = Schedule.ScheduleGames[game];
  // Number 0 means the game has no box file.
  const int n = g.BoxNumber;
  if (n == 0) {
    const char* text = "Unable to find box score file!";
    ShowMessage(text, text);
    return;
  }
  const std::string path = Folders.LeagueFolder + "BOX" + std::to_string(n) + ".BOX";
  // A format word above the current one is read as the current layout.
  if (g.BoxFormatYear > ScheduleFormatWord) g.BoxFormatYear = ScheduleFormatWord;
  // A folder bearing the file's name is treated like an unreadable file.
  const std::optional<std::string> bytes = FolderExists(path) ? std::nullopt : ReadFileBytes(path);
  if (!bytes || bytes->empty()) {
    ShowMessage("Unable to read the box score file " + path + "!", "Unable to find box score file!");
    return;
  }
  const std::vector<uint8_t> image(bytes->begin(), bytes->end());
  // Must pass before ReadBoxScoreHeader uses the image. Files of older layouts skip both the check
  // and the header.
  if (g.BoxFormatYear >= ScheduleFormatWord && !BoxHeaderAsWritten(image)) {
    ShowMessage("The box score file " + path +
                    " is damaged: it holds what no game's box score holds. It was left as it is, and nothing of it "
                    "was shown.",
                "Box Score", MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  if (g.BoxFormatYear >= ScheduleFormatWord) {
    GameDone.FilmOpenedFromReport = 0;
    ReadBoxScoreHeader(image);
  }
  std::vector<std::string> lines = ReadBoxText(image, g.BoxFormatYear);
  // The report ends before the first line that starts with GAME in any case; without such a line
  // the whole text stays.
  const auto end = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return UCase(Left(l, 4)) == "GAME"; });
  lines.erase(end, lines.end());
  // The report gets at least one line, even when nothing is left.
  if (lines.empty()) lines.emplace_back();
  Report.ReportFilePath = Folders.LeagueFolder + ReportFileName;
  if (!WriteReportFile(lines)) {
    ShowMessage("The box score could not be written to " + Report.ReportFilePath + ".", "Box Score");
    return;
  }
  for (int side = 1; side <= 2; ++side) {
    const int team = side == 1 ? g.VisitorTeam : g.HomeTeam;
    if (!ScheduleTeamInUse(team)) continue;
    // LoadTeam takes no arguments and works from these fields, so they are set anew for each side:
    // visitors in slot 1, home team in slot 2.
    League.CurrentTeamSlot = side;
    League.CurrentTeamNumber = team;
    League.SlotTeamNumber[side] = static_cast<int16_t>(team);
    LoadTeam();
  }
  // Closing the report then returns to the week shown instead of the opening week.
  Season.SkipActivate = 1;
  GameDone.ReportScrollRedraw = 0;
  Report.ReportKind = "BOXSCORE";
  StatReportXXX();
}

// Beeps and answers false while a game session runs or a highlight is paused; the menu commands
// below ask it first.
bool AutoplayMenusOpen() {
  if (NowPlayingBox.HighlightPauseOn == 1 || Session.GameSessionActive == "Y") {
    Beep();
    return false;
  }
  return true;
}

void ChooseComputerSpeed(const std::string& speed) {
  if (!AutoplayMenusOpen()) return;
  Season.SpeedChecked = speed;
  ProgramSettings.ComputerGameSpeed = speed;
  SaveProgramSettings();
}

void ToggleTenMinuteTicker() {
  if (!AutoplayMenusOpen() || RefusedInDamagedLeague()) return;
  // Any value other than N turns into N.
  LeagueRules.TenMinuteTicker = LeagueRules.TenMinuteTicker == "N" ? "Y" : "N";
  Season.TickerChecked = Ticker();
  (void)SaveLeagueRules();  // a showing choice: the next rules save writes it too
  ResetDrawnState();
  DisplaySked();
  DisplayAutoplayStandings();
}

void SetAllAutoplayCoaches(const std::string& letter) {
  if (!AutoplayMenusOpen() || RefusedInDamagedLeague()) return;
  // Starts from the schedule on the disk, so changes held only in memory are dropped. The letter
  // then goes to both sides of all games, played ones included.
  LoadSchedule();
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    ScheduleGame& g = Schedule.ScheduleGames[i];
    g.VisitorCoach = g.HomeCoach = letter;
  }
  // Letters that could not be saved go back to the file's; the window draws what the league holds.
  (void)SaveScheduleChange();
  ResetDrawnState();
  DisplaySked();
  DisplayAutoplayStandings();
}

void OpenGamePreferences() {
  if (AutoplayMenusOpen()) OpenWindowByName("GAMESETUP");
}

void OpenRulesWindow() {
  if (AutoplayMenusOpen()) OpenWindowByName("RULESMENU");
}

void OpeningCheckClick(bool ticked) {
  Season.OpeningChecked = ticked;
  // Writes the settings only when the tick differs from what they hold.
  if (ticked && ProgramSettings.OpeningScreen != 1) {
    ProgramSettings.OpeningScreen = 1;
    SaveProgramSettings();
  } else if (!ticked && ProgramSettings.OpeningScreen == 1) {
    ProgramSettings.OpeningScreen = 0;
    SaveProgramSettings();
  }
}

void QueryUnloadAutoplaySked() {
  SharedScreen.SkipNewsRebuild = false;
  Session.GameSessionActive = "N";
  Game.InstantGame = "N";
  Game.ScheduledGame = "N";
  // Makes the next activation shape the grids again and draw every box anew.
  Season.AutoplayScreenSet = 0;
  UnloadAutoPlayStuff();
}

}  // namespace gv
