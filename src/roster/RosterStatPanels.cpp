/*
 * Fills the roster window's statistics grids for the team in the current slot and turns a click on
 * a grid row into an opened player window. PrepareRosterStatView chooses the statistics set,
 * clears the shared RosterStatPanels state, rebuilds the category lists and runs one of four
 * display functions by list index. Those functions format fixed-width text lines and keep a
 * parallel table from grid row to roster slot, which the click functions read later. Many grids
 * take their position from one filled earlier, so the order of the fill calls matters.
 */
#include "roster/RosterStatPanels.h"

#include <algorithm>

#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "players/PlayerWindowState.h"
#include "platform/ReportText.h"
#include "stats/TeamStatTables.h"
#include "roster/RosterWindow.h"
#include "roster/TeamBoardState.h"

namespace gv {

// The one shared instance: the display functions write it, and the row lookup reads it when a
// click comes later, so it must keep matching what is on screen until the next rebuild.
RosterStatPanelState RosterStatPanels;

// A grid holds either ready-made text in Lines or separate columns in Cells, as the injuries do.
// The title row is counted in both cases; the totals line is kept apart and is not.
int RosterStatGrid::Rows() const { return static_cast<int>(Cells.empty() ? Lines.size() : Cells.size()); }

// The cap includes the title row: a cap of 6 shows the title and five players.
int RosterStatGrid::ShownRows() const { return std::min(Rows(), VisibleRowCap); }

namespace {

FormControl& C(const char* name, int index = 0) { return RosterWindow.Controls.At(name, index); }

bool SessionOn() { return Session.GameSessionActive == "Y"; }

// ---- Line layout ----

// Blanks up to column c - 1 (columns from 1), so the next text starts in column c.
void TabTo(std::string& line, std::size_t c) {
  // The test adds to the size instead of subtracting from c because the values are unsigned and a
  // difference below zero would wrap to a huge count. "Passing" with c = 18 gets 17 - 7 = 10
  // blanks; a text that already reaches column c - 1 is left as it is.
  if (line.size() + 1 < c) line.append(c - 1 - line.size(), ' ');
}
// A value in a number pattern, right-aligned in w (a longer text is kept whole).
std::string Fw(double x, const char* pattern, int w) { return Wide(Format(x, pattern), w); }
// A text with blanks before it, cut to its last w characters.
std::string LastW(std::string s, int w) {
  // Padding comes first, so the text has at least w characters and the start position below cannot
  // wrap. 7 in width 3 gives two blanks and 7, while 1234 in width 3 gives 234: unlike Fw, this
  // keeps the column width at the cost of leading characters.
  if (static_cast<int>(s.size()) < w) s.insert(0, static_cast<std::size_t>(w) - s.size(), ' ');
  return s.substr(s.size() - static_cast<std::size_t>(w));
}
std::string LastW(long long n, int w) { return LastW(std::to_string(n), w); }
// A quotient rounded half up to tenths the way the player lines pre-round it; 0 without divisor.
double Tenths(double dividend, double divisor) {
  // Adding 0.5 before Int does the rounding: 17 of 27 as a percentage is 62.963, times 10 plus 0.5
  // is 630.13, cut to 630 and returned as 63.0.
  return divisor == 0 ? 0.0 : static_cast<double>(Int(dividend / divisor * 10 + 0.5)) / 10;
}
// Unlike Tenths this does not round; the number pattern applied afterwards decides the shown
// digit.
double Ratio(double dividend, double divisor) { return divisor == 0 ? 0.0 : dividend / divisor; }

// Cut and then padded to exactly 15 characters, because the columns after the name are placed by
// counting characters.
std::string Name15(int s, int p) { return PadField(Left(League.PlayerShortNames[s][p], 15), 15); }
// Not padded, so the caller has to tab to its first number column.
std::string Name10(int s, int p) { return Left(League.PlayerShortNames[s][p], 10); }

// The range test stands before the array access, so a slot outside the range counts as not college
// and gets the professional formula.
bool CollegeTeam(int s) { return s >= 1 && s <= TeamSlotCount && Trim(League.SlotTeam[s].TeamType) == "C"; }

// Each of the four parts of a professional rating, kept to 0 .. 2.375.
double RatingPart(double x) { return std::clamp(x, 0.0, 2.375); }

// The sum of the four professional rating parts of a passing line with attempts.
double RatingPartSum(double a, double c, double y, double t, double i) {
  // Divides by the attempts, so callers must rule out a == 0 first. For 30 attempts, 20
  // completions, 240 yards, 2 touchdowns and 1 interception the parts are 1.833, 1.25, 1.333 and
  // 1.542, together 5.958. With each part capped at 2.375 the sum cannot pass 9.5, which scales to
  // a rating of 158.3.
  return RatingPart((c / a * 100 - 30) / 20) + RatingPart((y / a - 3) / 4) + RatingPart(t / a * 100 * 0.2) +
         RatingPart((9.5 - i / a * 100) / 4);
}

double CollegeRating(double a, double c, double y, double t, double i) {
  // The divisor is at least 1, so a line without attempts does not divide by zero. 30 attempts, 20
  // completions, 240 yards, 2 touchdowns and 1 interception give (2016 + 660 + 2000 - 200) / 30 =
  // 149.2. The result is not rounded here.
  return (8.4 * y + 330 * t + 100 * c - 200 * i) / std::max(a, 1.0);
}

// The team rating of the passing totals line.
double TotalsLineRating(int s, double a, double c, double y, double t, double i) {
  // Must come before the professional formula, which divides by the attempts; it also makes a
  // college team without attempts show 0.
  if (a == 0) return 0;
  if (CollegeTeam(s)) return CollegeRating(a, c, y, t, i);
  // Scales the sum by 100 / 6 and rounds half up to tenths: a sum of 5.958 becomes 99.306, then
  // 993 tenths, then 99.3.
  const double r = static_cast<double>(Int(100 * RatingPartSum(a, c, y, t, i) / 6 * 10 + 0.5)) / 10;
  return std::max(r, 0.0);
}

// ---- Grids ----

RosterStatGrid& StartGrid(int g, double width, double left, double top, int cap, bool totals) {
  RosterStatGrid& grid = RosterStatPanels.StatGrids[static_cast<std::size_t>(g)];
  // The whole grid is replaced, so lines, cells, row offsets and font step of an earlier panel
  // cannot carry over. Callers set TopRows, LeftTwips and FontSizeStep after this call for the
  // same reason.
  grid = RosterStatGrid{};
  grid.Width = width;
  grid.Left = left;
  grid.Top = top;
  grid.VisibleRowCap = cap;
  grid.HasTotals = totals;
  // Entry 0 stands for the title row and names no player. With it in place, line n of the grid and
  // entry n of this table belong together, provided the caller adds exactly one title line before
  // the first player.
  RosterStatPanels.StatGridRowPlayer[static_cast<std::size_t>(g)].assign(1, 0);
  return grid;
}

// Adds a player's line to grid g and remembers his roster slot for the row's click.
void AddRow(RosterStatGrid& grid, int g, int p, std::string line) {
  // The line and the slot are appended together; adding a player line in another way would shift
  // the clicks of the rows below it. The number g must be the one grid was started with.
  grid.Lines.push_back(std::move(line));
  RosterStatPanels.StatGridRowPlayer[static_cast<std::size_t>(g)].push_back(p);
}

void ShowGrid(RosterStatGrid& grid) {
  grid.Visible = true;
  // During a game session the totals line stays hidden even though its text has been built.
  grid.TotalsVisible = grid.HasTotals && !SessionOn();
}

const RosterStatGrid& Grid(int g) { return RosterStatPanels.StatGrids[static_cast<std::size_t>(g)]; }
// Reads Left and Width of grid g, so that grid must already have been started in this pass; after
// a reset it would give default values. Rushing at 0.005 with width 0.35 and gap 0.015 puts the
// receiving grid at 0.37.
double RightOf(int g, double gap) { return Grid(g).Left + Grid(g).Width + gap; }

// The totals slot of the team slot, 0 when its totals are not kept.
int TotalsSlot(int s) { return s >= 1 && s <= TotalsSlotCount ? s : 0; }

void FillPassingGrid(int s, int set) {
  const TeamStatsState& t = TeamStats;
  RosterStatGrid& grid = StartGrid(1, 0.67, 0.005, 0.01, 6, true);
  // The setting swaps only the attempts and completions columns; the header and the rows must
  // follow the same choice.
  const bool attFirst = ProgramSettings.PassingColumnOrder == 1;
  std::string header = "Passing";
  TabTo(header, 18);
  header += attFirst ? " Att Cmp    C%  Yds  Avg  Lg  Bd 25  In    I%  TD   TD%  Sk  Rate"
                     : "Cmp  Att    C%  Yds  Avg  Lg  Bd 25  In    I%  TD   TD%  Sk  Rate";
  grid.Lines.push_back(header);
  // Both orders take 8 characters, 4 + 4 or 3 + 5, so the columns after them stay in place
  // whichever order is set. The totals line uses the same function.
  auto countColumns = [&](std::string& line, long cmp, long att) {
    line += attFirst ? Fw(att, "##0", 4) + Fw(cmp, "##0", 4) : Fw(cmp, "##0", 3) + Fw(att, "##0", 5);
  };
  for (int k = 1; k <= t.PassingSectionCount; ++k) {
    const int p = t.PassingSectionSlots[k];
    // An invalid slot ends this grid, while the rushing and receiving grids skip such an entry and
    // go on.
    if (p < 1 || p > RosterSize) break;
    const PlayerSeasonStats& l = League.SlotPlayerStats[set][s][p];
    // The first listed player without attempts ends the grid, so anyone after him in the section
    // list is not shown. It also keeps the attempts divisor below from being zero.
    if (l.PassAttempts == 0) break;
    const double a = l.PassAttempts;
    std::string line = Name15(s, p);
    TabTo(line, 18);
    countColumns(line, l.PassCompletions, l.PassAttempts);
    // ComputePasserRating takes no arguments: the player is handed over in this shared index, and
    // the rating is picked up from PlayerSummary.ComputedStatValue when the line is built. The
    // index stays on the last passer shown after the grid is done.
    League.CurrentPlayerIndex = p;
    ComputePasserRating();
    // The average is yards per completion, not per attempt. Tenths gives 0 for a passer with
    // attempts but no completions.
    line += Fw(Tenths(l.PassCompletions * 100.0, a), "##0.0", 6) + Fw(l.PassYards, "###0", 5) +
            Fw(Tenths(l.PassYards, l.PassCompletions), "##0.0", 5) + Fw(l.PassLong, "#0", 4) +
            Fw(l.BadPasses, "##0", 4) + Fw(l.Passes25Plus, "#0", 3) + Fw(l.PassInterceptions, "#0", 4) +
            Fw(Tenths(l.PassInterceptions * 100.0, a), "##0.0", 6) + Fw(l.PassTouchdowns, "##0", 4) +
            Fw(Tenths(l.PassTouchdowns * 100.0, a), "##0.0", 6) + Fw(l.TimesSacked, "#0", 4) +
            Fw(PlayerSummary.ComputedStatValue, "##0.0", 6);
    AddRow(grid, 1, p, line);
  }
  const int ts = TotalsSlot(s);
  // 17 blanks match the rows, which tab to column 18 before their first number.
  std::string totals(17, ' ');
  // Without kept totals, or with 2000 or more attempts, the totals line remains just the blanks.
  if (ts != 0 && t.TeamPassAttempts[ts] < 2000) {
    const double a = t.TeamPassAttempts[ts], c = t.TeamPassCompletions[ts], y = t.TeamPassingYards[ts];
    const double td = t.TeamPassingTouchdowns[ts], in = t.TeamInterceptionsThrown[ts];
    countColumns(totals, t.TeamPassCompletions[ts], t.TeamPassAttempts[ts]);
    // The totals come from the team's own figures, not from adding up the rows above, and their
    // quotients are rounded by the pattern alone.
    totals += Fw(Ratio(c * 100, a), "##0.0", 6) + Fw(y, "###0", 5) + Fw(Ratio(y, c), "##0.0", 5) +
              Fw(t.TeamLongestPass[ts], "#0", 4) + Fw(t.TeamBadPasses[ts], "##0", 4) +
              Fw(t.TeamPasses25Plus[ts], "#0", 3) + Fw(in, "#0", 4) + Fw(Ratio(in * 100, a), "##0.0", 6) +
              Fw(td, "#0", 4) + Fw(Ratio(td * 100, a), "##0.0", 6) + Fw(t.TeamTimesSacked[ts], "##0", 4) +
              Fw(TotalsLineRating(s, a, c, y, td, in), "##0.0", 6);
  }
  grid.Totals = totals;
  ShowGrid(grid);
}

void FillRushingGrid(int s, int set) {
  const TeamStatsState& t = TeamStats;
  RosterStatGrid& grid = StartGrid(2, 0.35, 0.005, 0.28, 16, true);
  std::string header = "Rushing";
  TabTo(header, 17);
  grid.Lines.push_back(header + "Att  Yds  Avg 10  FD Lg TD");
  for (int k = 1; k <= t.RushingSectionCount; ++k) {
    const int p = t.RushingSectionSlots[k];
    if (p < 1 || p > RosterSize) continue;
    const PlayerSeasonStats& l = League.SlotPlayerStats[set][s][p];
    // The two factors of 10 cancel, so this is plain yards per attempt rounded half up: 85 yards
    // on 20 attempts is 4.25 and shows as 4.3. The name and one blank take 16 characters, the same
    // lead as the totals line.
    AddRow(grid, 2, p,
           Name15(s, p) + " " + Fw(l.RushAttempts, "##0", 3) + Fw(l.RushYards, "###0", 5) +
               Fw(Tenths(l.RushYards * 10.0, l.RushAttempts * 10.0), "#0.0", 5) + Fw(l.Rushes10Plus, "##0", 3) +
               Fw(l.RushFirstDowns, "##0", 4) + Fw(l.RushLong, "#0", 3) + Fw(l.RushTouchdowns, "#0", 3));
  }
  const int ts = TotalsSlot(s);
  std::string totals(16, ' ');
  // As in the passing grid, the figures are left out when no totals are kept or the count reaches
  // its limit, here 1000 attempts.
  if (ts != 0 && t.TeamRushingAttempts[ts] < 1000) {
    totals += Fw(t.TeamRushingAttempts[ts], "##0", 3) + Fw(t.TeamRushingYards[ts], "###0", 5) +
              Fw(Ratio(t.TeamRushingYards[ts], t.TeamRushingAttempts[ts]), "#0.0", 5) +
              Fw(t.TeamRuns10Plus[ts], "##0", 3) + Fw(t.TeamRushingFirstDowns[ts], "##0", 4) +
              Fw(t.TeamLongestRun[ts], "#0", 3) + Fw(t.TeamRushingTouchdowns[ts], "#0", 3);
  }
  grid.Totals = totals;
  ShowGrid(grid);
}

void FillReceivingGrid(int s, int set) {
  const TeamStatsState& t = TeamStats;
  // Stands to the right of the rushing grid and shares its top, so FillRushingGrid has to run
  // first.
  RosterStatGrid& grid = StartGrid(3, 0.42, RightOf(2, 0.015), Grid(2).Top, 16, true);
  std::string header = "Receiving";
  TabTo(header, 17);
  grid.Lines.push_back(header + " Tgt Dp  Rec  Yds  Avg 25  FD Lg TD");
  for (int k = 1; k <= t.ReceivingSectionCount; ++k) {
    const int p = t.ReceivingSectionSlots[k];
    if (p < 1 || p > RosterSize) continue;
    const PlayerSeasonStats& l = League.SlotPlayerStats[set][s][p];
    std::string line = Name10(s, p);
    // The name has at most 10 characters, so this leaves at least six blanks and starts the
    // numbers in column 17 for short and long names alike.
    TabTo(line, 17);
    line += Fw(l.ReceivingTargets, "###0", 4) + Fw(l.Drops, "#0", 3) + Fw(l.Receptions, "###", 5) +
            Fw(l.ReceivingYards, "###0", 5) + Fw(Ratio(l.ReceivingYards, l.Receptions), "##0.0", 5) +
            Fw(l.Receptions25Plus, "#0", 3) + Fw(l.ReceivingFirstDowns, "##0", 4) + Fw(l.ReceivingLong, "#0", 3) +
            Fw(l.ReceivingTouchdowns, "#0", 3);
    AddRow(grid, 3, p, line);
  }
  const int ts = TotalsSlot(s);
  std::string totals(16, ' ');
  if (ts != 0) {
    // Held as a double so that the average below is not an integer division.
    const double rec = t.TeamReceptions[ts];
    totals += Fw(t.TeamPassTargets[ts], "###0", 5) + Fw(t.TeamDroppedPasses[ts], "#0", 3) + Fw(rec, "###", 4) +
              Fw(t.TeamReceivingYards[ts], "###0", 5) +
              Fw(rec < 1 ? 0.0 : t.TeamReceivingYards[ts] / rec, "##0.0", 5) +
              Fw(t.TeamReceptions25Plus[ts], "#0", 3) + Fw(t.TeamReceivingFirstDowns[ts], "##0", 4) +
              Fw(t.TeamLongestReception[ts], "#0", 3) + Fw(t.TeamReceivingTouchdowns[ts], "#0", 3);
  }
  grid.Totals = totals;
  ShowGrid(grid);
}

void FillFumblesGrid(int s, int set) {
  const TeamStatsState& t = TeamStats;
  RosterStatGrid& grid = StartGrid(4, 0.16, RightOf(3, 0.015), Grid(2).Top, 16, true);
  grid.Lines.push_back("Fumbles");
  // There is no team figure in use here: the total is the sum over the listed players with valid
  // slots.
  long long sum = 0;
  for (int k = 1; k <= t.FumbleListCount; ++k) {
    const int p = t.FumbleSectionSlots[k];
    if (p < 1 || p > RosterSize) continue;
    const int fumbles = League.SlotPlayerStats[set][s][p].Fumbles;
    sum += fumbles;
    AddRow(grid, 4, p, Name15(s, p) + " " + LastW(fumbles, 2));
  }
  grid.Totals = std::string(16, ' ') + LastW(sum, 2);
  ShowGrid(grid);
}

// ---- The defence panel ----

// A one-statistic list: the title, a line per listed player and the sum.
void FillOneStatisticGrid(int g, double left, double top, const char* title, const SectionList& list, int count,
                          int set, int s, uint8_t PlayerSeasonStats::*value) {
  // Width and row cap are the same for every one-statistic list, so callers choose only the
  // position, title, list and field.
  RosterStatGrid& grid = StartGrid(g, 0.17, left, top, 11, true);
  grid.Lines.push_back(title);
  long long sum = 0;
  for (int k = 1; k <= count; ++k) {
    const int p = list[k];
    if (p < 1 || p > RosterSize) continue;
    // The field to show is passed as a member pointer, which lets one function serve tackles,
    // sacks, hurries and the rest. The values are single bytes, so at most 255, and fit the
    // three-character column.
    const int v = League.SlotPlayerStats[set][s][p].*value;
    sum += v;
    AddRow(grid, g, p, Name15(s, p) + " " + LastW(v, 3));
  }
  // 15 blanks and a width of 4 end in the same column as a row's 15-character name, blank and
  // width of 3: both make 19.
  grid.Totals = std::string(15, ' ') + LastW(sum, 4);
  ShowGrid(grid);
}

void FillInterceptionGrid(int s, int set) {
  const TeamStatsState& t = TeamStats;
  RosterStatGrid& grid = StartGrid(4, 0.29, RightOf(3, 0.015), Grid(3).Top, 11, true);
  grid.Lines.push_back("Interceptions   No  Yds   Avg  Lg TD");
  // The totals are gathered from the listed rows: counts, yards and touchdowns are added, while
  // the longest return is a maximum that starts at 0.
  long long count = 0, yards = 0, touchdowns = 0, longest = 0;
  for (int k = 1; k <= t.InterceptionSectionCount; ++k) {
    const int p = t.InterceptionSectionSlots[k];
    if (p < 1 || p > RosterSize) continue;
    const PlayerSeasonStats& l = League.SlotPlayerStats[set][s][p];
    count += l.Interceptions;
    yards += l.InterceptionYards;
    touchdowns += l.InterceptionTouchdowns;
    longest = std::max<long long>(longest, l.InterceptionLong);
    AddRow(grid, 4, p,
           Name15(s, p) + " " + LastW(l.Interceptions, 2) + " " + LastW(l.InterceptionYards, 4) + " " +
               LastW(Format(Ratio(l.InterceptionYards, l.Interceptions), "##0.0"), 5) + " " +
               LastW(l.InterceptionLong, 3) + " " + LastW(l.InterceptionTouchdowns, 2));
  }
  // The average is total yards over total interceptions, not the mean of the row averages. Two for
  // 30 yards and one for 0 give 30 / 3 = 10.0, where the mean of 15.0 and 0.0 would be 7.5.
  grid.Totals = std::string(15, ' ') + LastW(count, 3) + " " + LastW(yards, 4) + " " +
                LastW(Format(Ratio(static_cast<double>(yards), static_cast<double>(count)), "##0.0"), 5) + " " +
                LastW(longest, 3) + " " + LastW(touchdowns, 2);
  ShowGrid(grid);
}

// ---- The kicking-game and line panel ----

bool OnTeam(int s, int p) { return League.SlotPlayerIds[s][p].TeamNumber == League.CurrentTeamNumber; }

// Rounded half up to tenths of a percentage; 0 without attempts.
double Percent(double made, double attempted) { return Tenths(made * 100, attempted); }
// Fixes the width as well as the single decimal, so that percentages and averages keep their
// column.
std::string Tenth(double x, int w) { return LastW(Format(x, "##0.0"), w); }

void FillKickReturnGrid(int s, int set) {
  const TeamStatsState& t = TeamStats;
  RosterStatGrid& grid = StartGrid(1, 0.31, 0.005, 0.01, 7, true);
  grid.Lines.push_back("Kick Returns    No   Yds   Avg  Lg TD");
  long long returns = 0, yards = 0, touchdowns = 0, longest = 0;
  for (int k = 1; k <= t.KickReturnSectionCount; ++k) {
    const int p = t.KickReturnSectionSlots[k];
    if (p < 1 || p > RosterSize) continue;
    const PlayerSeasonStats& l = League.SlotPlayerStats[set][s][p];
    returns += l.KickReturns;
    yards += l.KickReturnYards;
    touchdowns += l.KickReturnTouchdowns;
    longest = std::max<long long>(longest, l.KickReturnLong);
    AddRow(grid, 1, p,
           Name15(s, p) + " " + LastW(l.KickReturns, 3) + " " + LastW(l.KickReturnYards, 4) + " " +
               Tenth(Ratio(l.KickReturnYards, l.KickReturns), 5) + " " + LastW(l.KickReturnLong, 3) + " " +
               LastW(l.KickReturnTouchdowns, 2));
  }
  // The two blanks after the returns make up for the shorter lead: 15 + 3 + 2 + 4 is 24
  // characters, as is a row's 15 + 1 + 3 + 1 + 4, so the yards end in the same column.
  grid.Totals = std::string(15, ' ') + LastW(returns, 3) + "  " + LastW(yards, 4) + " " +
                Tenth(Ratio(double(yards), double(returns)), 5) + " " + LastW(longest, 3) + " " +
                LastW(touchdowns, 2);
  ShowGrid(grid);
}

void FillPuntReturnGrid(int s, int set) {
  const TeamStatsState& t = TeamStats;
  // Needs the kick return grid in place, as its left edge is measured from it.
  RosterStatGrid& grid = StartGrid(2, 0.32, RightOf(1, 0.01), 0.01, 7, true);
  grid.Lines.push_back("Punt Returns     No FC  Yds   Avg  Lg TD");
  long long returns = 0, fairCatches = 0, yards = 0, touchdowns = 0, longest = 0;
  for (int k = 1; k <= t.PuntReturnSectionCount; ++k) {
    const int p = t.PuntReturnSectionSlots[k];
    if (p < 1 || p > RosterSize) continue;
    const PlayerSeasonStats& l = League.SlotPlayerStats[set][s][p];
    returns += l.PuntReturns;
    fairCatches += l.FairCatches;
    yards += l.PuntReturnYards;
    touchdowns += l.PuntReturnTouchdowns;
    longest = std::max<long long>(longest, l.PuntReturnLong);
    AddRow(grid, 2, p,
           Name15(s, p) + " " + LastW(l.PuntReturns, 3) + " " + LastW(l.FairCatches, 2) + " " +
               LastW(l.PuntReturnYards, 4) + " " + Tenth(Ratio(l.PuntReturnYards, l.PuntReturns), 5) + " " +
               LastW(l.PuntReturnLong, 3) + " " + LastW(l.PuntReturnTouchdowns, 2));
  }
  // A three-digit fair-catch sum gets a blank before it rather than running into the returns.
  const std::string catches = fairCatches >= 100 ? " " + LastW(fairCatches, 3) : LastW(fairCatches, 3);
  // With fair catches below 100 the yards end at 16 + 3 + 3 + 1 + 4 = 27 characters, the same as
  // in the rows.
  grid.Totals = std::string(16, ' ') + LastW(returns, 3) + catches + " " + LastW(yards, 4) + " " +
                Tenth(Ratio(double(yards), double(returns)), 5) + " " + LastW(longest, 3) + " " +
                LastW(touchdowns, 2);
  ShowGrid(grid);
}

void FillKickingGrid(int s, int set) {
  RosterStatGrid& grid = StartGrid(3, 0.59, 0.005, Grid(1).Top, 4, false);
  // The later grids build on this value: punting takes 9.5 + 4.5 = 14, and the line lists under it
  // 18.5.
  grid.TopRows = 9.5;
  grid.Lines.push_back(
      "Kicking         XPM XPA   XP%  FGM FGA   FG%  Ave/A Ave/G    40+   50+   Lg   Pts");
  // Kickers have no section list here, so the whole roster is scanned and the rows come in roster
  // order instead of by a statistic.
  for (int p = 1; p <= RosterSize; ++p) {
    // Slots whose player does not carry the current team's number are passed over before their
    // statistics are read.
    if (!OnTeam(s, p)) continue;
    const PlayerSeasonStats& l = League.SlotPlayerStats[set][s][p];
    // One attempt of either kind is enough to be listed. A kicker with only extra points still
    // gets 0.0 for his field goal columns, since Percent and Ratio return 0 without a divisor.
    if (l.ExtraPointsAttempted + l.FieldGoalsAttempted <= 0) continue;
    const PlayerTraits& tr = League.SlotPlayerTraits[s][p];
    // The kick distances are kept for the replay season only.
    const bool real = set == RealStatSet;
    // The average distance of all attempts; the next line does the same for the made kicks, each
    // with its own sum of yards and its own count.
    const double aveA = real ? 0.0 : Ratio(tr.FieldGoalAttemptYards[0], l.FieldGoalsAttempted);
    const double aveG = real ? 0.0 : Ratio(tr.FieldGoalMadeYards[0], l.FieldGoalsMade);
    std::string aveAText = Format(aveA, "##0.0");
    if (aveAText.size() > 5) aveAText = aveAText.substr(aveAText.size() - 5);
    // The points at the end count one for an extra point and three for a field goal: 30 and 20
    // made give 30 + 60 = 90.
    AddRow(grid, 3, p,
           Name15(s, p) + " " + LastW(l.ExtraPointsMade, 3) + " " + LastW(l.ExtraPointsAttempted, 3) + " " +
               Tenth(Percent(l.ExtraPointsMade, l.ExtraPointsAttempted), 5) + "  " + LastW(l.FieldGoalsMade, 3) +
               " " + LastW(l.FieldGoalsAttempted, 3) + " " +
               Tenth(Percent(l.FieldGoalsMade, l.FieldGoalsAttempted), 5) + "   " + aveAText + " " +
               Tenth(aveG, 5) + "  " + Tenth(Percent(l.FieldGoalsMade40s, l.FieldGoalsAttempted40s), 5) + " " +
               Tenth(Percent(l.FieldGoalsMade50Plus, l.FieldGoalsAttempted50Plus), 5) + "  " +
               LastW(l.FieldGoalLong, 3) + "  " + LastW(l.ExtraPointsMade + 3 * l.FieldGoalsMade, 4));
  }
  ShowGrid(grid);
}

void FillPuntingGrid(int s, int set) {
  // Takes its top and row offset from the kicking grid, which must therefore be filled first.
  RosterStatGrid& grid = StartGrid(4, 0.5, 0.005, Grid(3).Top, 4, false);
  grid.TopRows = Grid(3).TopRows + 4.5;
  grid.Lines.push_back("Punting          No   Yds  Lg TB BK 20   Ret  Yds    Net   Gross");
  for (int p = 1; p <= RosterSize; ++p) {
    if (!OnTeam(s, p)) continue;
    const PlayerSeasonStats& l = League.SlotPlayerStats[set][s][p];
    // Besides leaving out players who never punted, this protects the two divisions below.
    if (l.Punts == 0) continue;
    // Net takes the return yards and 20 yards per touchback off the distance. 50 punts for 2200
    // yards with 300 return yards and 5 touchbacks give (2200 - 300 - 100) / 50 = 36.0, against a
    // gross of 44.0. The constant 20.0 also makes the whole quotient a floating-point one.
    const double net = static_cast<double>(Int(
                           (l.PuntYards - l.PuntReturnYardsAllowed - 20.0 * l.PuntTouchbacks) / l.Punts * 10 + 0.5)) /
                       10;
    const double gross = static_cast<double>(Int(double(l.PuntYards) / l.Punts * 10 + 0.5)) / 10;
    AddRow(grid, 4, p,
           Name15(s, p) + " " + LastW(l.Punts, 3) + "  " + LastW(l.PuntYards, 4) + "  " + LastW(l.PuntLong, 2) + " " +
               LastW(l.PuntTouchbacks, 2) + " " + LastW(l.PuntsBlocked, 2) + " " + LastW(l.PuntsInside20, 2) +
               "   " + LastW(l.PuntReturnsAllowed, 3) + " " + LastW(l.PuntReturnYardsAllowed, 4) + "  " +
               LastW(Format(net, "#0.0"), 5) + "   " + LastW(Format(gross, "#0.0"), 5));
  }
  ShowGrid(grid);
}

// A list by count: from 199 down to 1, the team's players with that count in roster order.
void FillCountGrid(int g, double left, double top, double topRows, int cap, double width, const char* title,
                   int set, int s, uint8_t PlayerExtraStats::*value, bool penalties) {
  RosterStatGrid& grid = StartGrid(g, width, left, top, cap, true);
  grid.TopRows = topRows;
  grid.Lines.push_back(title);
  long long sum = 0, yards = 0;
  // Scanning the roster once for each count sorts the rows without a separate list, and players
  // with equal counts stay in roster order. A count of 0 is never looked for, so those players get
  // no row.
  for (int v = 199; v >= 1; --v) {
    for (int p = 1; p <= RosterSize; ++p) {
      if (!OnTeam(s, p)) continue;
      const PlayerExtraStats& x = League.SlotPlayerExtraStats[set][s][p];
      if (x.*value != v) continue;
      sum += v;
      std::string line = Name15(s, p) + " " + LastW(v, 3);
      // The penalty list shows count and yards in one field, such as 12-95, and the totals line
      // repeats that form with both sums.
      if (penalties) {
        line += "-" + std::to_string(x.PenaltyYards);
        yards += x.PenaltyYards;
      }
      AddRow(grid, g, p, line);
    }
  }
  grid.Totals = std::string(15, ' ') + LastW(sum, 4);
  if (penalties) grid.Totals += "-" + std::to_string(yards);
  ShowGrid(grid);
}

// Snap counts of the replay season, largest first, equal counts in roster order.
void FillSnapGrid(int g, double left, double leftTwips, double width, const char* title, int s, bool offense) {
  RosterStatGrid& grid = StartGrid(g, width, left, Grid(4).Top, 11, false);
  // Copies the row offset of the punting grid as its top was copied above, so the snap lists start
  // level with it; FillPuntingGrid must have run.
  grid.TopRows = Grid(4).TopRows;
  grid.LeftTwips = leftTwips;
  grid.FontSizeStep = -1;
  grid.Lines.push_back(title);
  auto plays = [&](int p) {
    const PlayerTraits& tr = League.SlotPlayerTraits[s][p];
    return static_cast<int>(offense ? tr.PlaysOnOffense[0] : tr.PlaysOnDefense[0]);
  };
  // Finding the largest count first gives the sorting loop its starting point. If nobody has a
  // snap it stays 0, the loop does not run and the grid shows just its title.
  int largest = 0;
  for (int p = 1; p <= RosterSize; ++p)
    if (OnTeam(s, p)) largest = std::max(largest, plays(p));
  for (int v = largest; v >= 1; --v) {
    for (int p = 1; p <= RosterSize; ++p) {
      if (!OnTeam(s, p) || plays(p) != v) continue;
      const PlayerIdentity& id = League.SlotPlayerIds[s][p];
      AddRow(grid, g, p,
             PadField(offense ? id.OffensePosition : id.DefensePosition, 5) + " " + Name15(s, p) + " " + LastW(v, 4));
    }
  }
  ShowGrid(grid);
}

// ---- The injuries panel ----

std::string InjuryPosition(const PlayerIdentity& id) {
  // The first non-blank code wins, in the order offense, defense, special teams; a player without
  // any code gets an empty cell.
  for (const std::string* code : {&id.OffensePosition, &id.DefensePosition, &id.SpecialTeamsPosition}) {
    const std::string trimmed = Trim(*code);
    if (!trimmed.empty()) return trimmed;
  }
  return "";
}

std::string GamesText(int games) { return "Injured-" + std::to_string(games) + (games == 1 ? " game" : " games"); }

// The status column of a listed player; `pass` is the listing pass that found him.
std::string InjuryStatusText(int s, int p, int pass, bool session) {
  // The steps below run from weakest to strongest, and a later one overwrites the text of an
  // earlier one: fatigue, injury letter, games out, ejection, inactive. Changing their order
  // changes which status wins.
  const PlayerIdentity& id = League.SlotPlayerIds[s][p];
  const int rest = League.RestPlaysLeft[s][p];
  const int newGames = League.SlotPlayerStats[GameStatSet][s][p].GamesOut;
  std::string text;
  // A tired player shows his meter in and out of a session.
  if (session || pass == 0) text = std::to_string(Int(League.FatigueMeter[s][p] + 0.5)) + "%";
  // The letter is used for a player who merely has rest plays left, or, outside a session, for one
  // who is out exactly one game. An unknown or blank letter leaves the text as it was.
  if ((id.CurrentInjury == 0 && rest > 0) || (!session && id.CurrentInjury == 1)) {
    const std::string letter = Trim(League.SlotPlayerTraits[s][p].InjuryKindLetter);
    if (letter == "P" || letter == "p") text = "Injured-Probable";
    if (letter == "Q" || letter == "q") text = "Injured-Questionable";
    if (letter == "D" || letter == "d") text = "Injured-Doubtful";
    if (letter == "O" || letter == "o") text = "Injured-Out";
    if (letter == "R") text = rest > 0 ? std::to_string(rest) + (rest == 1 ? " Play" : " Plays") : "Resting";
  }
  // Longer injuries replace the letter wording with the number of games. A one-game injury reads
  // "Injured-1 game" during a session, but outside it keeps the wording of its letter, such as
  // "Injured-Questionable".
  if (id.CurrentInjury > 1 || (session && id.CurrentInjury != 0)) text = GamesText(id.CurrentInjury);
  // A player listed only for an injury of the game just played shows its length.
  if (text.empty() && pass >= 101 && pass <= 151 && newGames != 0) text = GamesText(newGames);
  // Ejections are kept by side of the game, so the slot is checked against SideCount before the
  // array is read.
  if (session && s >= 1 && s <= SideCount && Game.PlayerEjected[s][p] == 1) text = "Ejected";
  if (pass == 152) text = "Inactive";
  return text;
}

bool ListedInPass(int s, int p, int pass) {
  // The pass number doubles as the sort key: 0 is tired players, 1 to 100 the rest plays left, 101
  // to 151 injuries of 1 to 51 games, 152 inactive players. A three-game injury is found in pass
  // 103. A player can match more than one pass and is then listed more than once, for example when
  // his current injury and his new one differ in length.
  const PlayerIdentity& id = League.SlotPlayerIds[s][p];
  const int rest = League.RestPlaysLeft[s][p];
  const int newGames = League.SlotPlayerStats[GameStatSet][s][p].GamesOut;
  if (pass == 0)
    return LeagueRules.GameFatigueMeter != 0 && League.FatigueMeter[s][p] < 79.5 && id.CurrentInjury == 0 &&
           newGames == 0 && rest == 0;
  if (pass <= 100) return rest == pass;
  if (pass <= 151) return pass == id.CurrentInjury + 100 || pass == newGames + 100;
  return id.Active == 99;
}

}  // namespace

void DisplayRosterInjuries() {
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return;
  // This panel fills Cells instead of Lines. Its row table keeps only the entry for the title,
  // which is why RosterStatRowPlayer answers 0 for its rows.
  RosterStatGrid& grid = StartGrid(1, 0.5, 0.005, 0.01, 25, false);
  grid.ColumnWidths = {0.15, 0.45, 0.40};
  grid.Cells.push_back({"", "Injuries", ""});
  const bool session = SessionOn();
  // Outside a session leftover rest plays are wiped for every team slot, not just the shown one.
  // This must come before the passes: it empties passes 1 to 100 and lets a tired player qualify
  // for pass 0, which requires no rest plays.
  if (!session)
    for (int slot = 1; slot <= TeamSlotCount; ++slot)
      for (int p = 1; p <= RosterSize; ++p) League.RestPlaysLeft[slot][p] = 0;
  const int team = League.SlotTeamNumber[s];
  // Walking the passes upward puts the rows in order of severity, with roster order inside a pass.
  for (int pass = 0; pass <= 152; ++pass) {
    for (int p = 1; p <= RosterSize; ++p) {
      const PlayerIdentity& id = League.SlotPlayerIds[s][p];
      if (id.TeamNumber != team || !ListedInPass(s, p, pass)) continue;
      // No player is recorded for the row: this panel's rows open nothing.
      grid.Cells.push_back({InjuryPosition(id), id.FullName, InjuryStatusText(s, p, pass, session)});
    }
  }
  ShowGrid(grid);
}

void DisplayRosterSpecialStats() {
  const int s = League.CurrentTeamSlot;
  const int set = League.CurrentStatSet;
  // Both values index the statistics arrays in the fill functions, which do not check them again.
  if (s < 1 || s > TeamSlotCount || set < 1 || set > StatSetCount) return;
  FillKickReturnGrid(s, set);
  FillPuntReturnGrid(s, set);
  FillKickingGrid(s, set);
  FillPuntingGrid(s, set);
  // The real set has no line, penalty or snap counts.
  if (set == RealStatSet) return;
  using X = PlayerExtraStats;
  // Read after FillPuntingGrid has set the offset: 14 + 4.5 = 18.5.
  const double lineTop = Grid(4).TopRows + 4.5;
  FillCountGrid(5, 0.005, Grid(4).Top, lineTop, 5, 0.18, "Big Holes", set, s, &X::BigHoles, false);
  FillCountGrid(6, RightOf(5, 0.005), Grid(5).Top, lineTop, 5, 0.18, "Bad Runs", set, s, &X::BadRuns, false);
  FillCountGrid(7, RightOf(6, 0.005), Grid(6).Top, lineTop, 5, 0.18, "Sacks Allowed", set, s, &X::SacksAllowed,
                false);
  // The penalties sit beside the punt returns at the top, so the snap lists below are placed from
  // grid 7 and not from this one.
  FillCountGrid(8, RightOf(2, 0.05), Grid(2).Top, Grid(2).TopRows, 10, 0.2, "Penalties", set, s, &X::Penalties,
                true);
  FillSnapGrid(9, RightOf(7, 0.01), 0, 0.2, "Snaps-Offense", s, true);
  FillSnapGrid(10, RightOf(9, 0), 30, 0.21, "Snaps-Defense", s, false);
}

void DisplayRosterDefenseStats() {
  const int s = League.CurrentTeamSlot;
  const int set = League.CurrentStatSet;
  if (s < 1 || s > TeamSlotCount || set < 1 || set > StatSetCount) return;
  const TeamStatsState& t = TeamStats;
  using S = PlayerSeasonStats;
  // Grids 1 to 4 form the upper row and 5 to 8 the lower one at 0.48. Inside a row each grid is
  // placed from its left neighbour, so the calls have to stay in this order.
  FillOneStatisticGrid(1, 0.005, 0.01, "Tackles", t.TackleSectionSlots, t.TackleListCount, set, s, &S::Tackles);
  FillOneStatisticGrid(2, RightOf(1, 0.015), Grid(1).Top, "Sacks", t.SackSectionSlots, t.SackSectionCount, set, s,
                       &S::Sacks);
  FillOneStatisticGrid(3, RightOf(2, 0.015), Grid(2).Top, "Stuffs", t.StuffSectionSlots, t.StuffSectionCount, set, s,
                       &S::Stuffs);
  FillInterceptionGrid(s, set);
  FillOneStatisticGrid(5, 0.005, 0.48, "Hurries", t.HurrySectionSlots, t.HurrySectionCount, set, s, &S::Hurries);
  FillOneStatisticGrid(6, RightOf(5, 0.015), Grid(5).Top, "Forced Fumbles", t.ForcedFumbleSectionSlots,
                       t.ForcedFumbleSectionCount, set, s, &S::ForcedFumbles);
  FillOneStatisticGrid(7, RightOf(6, 0.015), Grid(6).Top, "Fumble Recoveries", t.FumbleRecoverySectionSlots,
                       t.FumbleRecoverySectionCount, set, s, &S::FumblesRecovered);
  FillOneStatisticGrid(8, RightOf(7, 0.015), Grid(7).Top, "Deflections", t.DeflectionSectionSlots,
                       t.DeflectionSectionCount, set, s, &S::PassesDeflected);
}

void ComputeTeamPasserRating() {
  const TeamStatsState& t = TeamStats;
  // The totals are read at index 1 whichever slot is current, while the choice of formula below
  // follows the current team slot.
  const double a = t.TeamPassAttempts[1], c = t.TeamPassCompletions[1], y = t.TeamPassingYards[1];
  const double td = t.TeamPassingTouchdowns[1], in = t.TeamInterceptionsThrown[1];
  double r = 0;
  if (CollegeTeam(League.CurrentTeamSlot)) {
    r = CollegeRating(a, c, y, td, in);
  } else if (a != 0) {
    // The factor stays 16.666 (not 100 / 6): the history grid's ratings were always figured so.
    r = std::max(static_cast<double>(Int(RatingPartSum(a, c, y, td, in) * 16.666 * 10 + 0.5)) / 10, 0.0);
  }
  // Left in the same shared field that the passing grid reads after ComputePasserRating, so a
  // caller has to take the value before another rating is computed.
  PlayerSummary.ComputedStatValue = r;
}

void DisplayRosterOffenseStats() {
  const int s = League.CurrentTeamSlot;
  const int set = League.CurrentStatSet;
  if (s < 1 || s > TeamSlotCount || set < 1 || set > StatSetCount) return;
  // The passing grid stands alone at the top; rushing, receiving and fumbles must follow in this
  // order because each of the last two is placed from the one before it.
  FillPassingGrid(s, set);
  FillRushingGrid(s, set);
  FillReceivingGrid(s, set);
  FillFumblesGrid(s, set);
}

void PrepareRosterStatView() {
  RosterWindowState& w = RosterWindow;
  // While the view is being set up, nothing is touched: neither the grids nor the current
  // statistics set change.
  if (w.StatViewInitializing == 1) return;
  RosterStatPanelState& panels = RosterStatPanels;
  // Emptied first, so that a click on a grid the new panel does not use finds no player from the
  // old one.
  for (auto& rows : panels.StatGridRowPlayer) rows.clear();
  C("Grid").Visible = false;
  C("PlayerPhotoBox").Visible = false;
  C("ScheduleGrid").Visible = false;
  C("RankGrid").Visible = false;
  // Hidden real statistics force the replay set whatever option is checked. The choice is stored
  // in League because the display functions read it from there.
  League.CurrentStatSet =
      C("StatsOption", 2).Checked || LeagueRules.HideRealStats == 1 ? ReplayStatSet : RealStatSet;
  // Each panel uses its own number of grids, from one to ten, so the whole set is reset; otherwise
  // grids of the previous panel would remain.
  for (auto& grid : panels.StatGrids) grid = RosterStatGrid{};
  // Runs after the statistics set is chosen and before the fill functions walk the section lists.
  BuildStatCategoryLists();
  const int index = C("StatPictureList").ListIndex;
  // With no valid choice in the list the panel is recorded as -1, the switch does nothing and the
  // grids stay in their reset state.
  panels.ShownPanel = index >= 0 && index <= 3 ? index : -1;
  switch (index) {
    case 0: DisplayRosterOffenseStats(); break;
    case 1: DisplayRosterDefenseStats(); break;
    case 2: DisplayRosterSpecialStats(); break;
    case 3: DisplayRosterInjuries(); break;
    default: break;
  }
}

void RosterStatPictureListClick(int row) {
  if (row < 0 || row > 3) return;  // "Offense", "Defense", "Special", "Injuries"
  // The index must be stored before the rebuild, which takes the panel from the list control and
  // not from an argument.
  C("StatPictureList").ListIndex = row;
  PrepareRosterStatView();
}

int RosterStatRowPlayer(int grid, int row) {
  // Grids count from 1, and row 0 is the title. The answer 0 means no player, so callers need no
  // separate error check.
  if (grid < 1 || grid > RosterStatGridCount || row < 1) return 0;
  const auto& rows = RosterStatPanels.StatGridRowPlayer[static_cast<std::size_t>(grid)];
  // Covers rows below the last player and grids whose table is empty or holds just the title
  // entry.
  if (row >= static_cast<int>(rows.size())) return 0;
  const int p = rows[static_cast<std::size_t>(row)];
  return p >= 1 && p <= RosterSize ? p : 0;
}

bool RosterStatGridClick(int grid, int row) {
  const int p = RosterStatRowPlayer(grid, row);
  // Nothing is selected, opened or saved for a row without a player.
  if (p == 0) return false;
  // The selection is kept in three places, and they are set together before the player window
  // opens so that they agree on the same roster slot.
  League.CurrentPlayerIndex = p;
  RosterWindow.SelectedPlayerSlot = p;
  TeamBoard.SelectedPlayerSlot = p;
  PlayerWindow.PlayerFormSinglePlayer = 0;
  OpenWindowByName("PLAYERFORM");
  // The player window's edits changed the slot in memory; they are stored here.
  SaveTeamIfRosterShown();
  return true;
}

}  // namespace gv
