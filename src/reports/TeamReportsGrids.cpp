// The statistics grids of the team reports' "Players" tab: every grid reset and coloured from
// the team header, and the offence view with its passing, rushing, receiving and fumble
// sections, each a grid of fixed-pitch lines with its totals line in a grid below it.
#include <algorithm>
#include <cmath>

#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/ProgramSettings.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "reports/TeamReports.h"
#include "stats/TeamStatTables.h"

namespace gv::teamreports {

namespace {

TeamReportsState& W() { return TeamReportsWindow; }

// A picture of the value right-aligned in w characters (a longer text is kept whole).
std::string Padded(double value, const char* picture, int w) { return Wide(Format(value, picture), w); }

// A zero divisor yields 0, so a player without attempts or catches prints 0.0 instead of an
// infinite or undefined quotient.
double Ratio(double dividend, double divisor) { return divisor == 0 ? 0.0 : dividend / divisor; }

std::string NameField(int slot, int p, int width) { return PadField(League.PlayerShortNames[slot][p], width); }

// The name column of a section: `least` characters, or as many as the longest name of its
// first `count` players takes, so that no name is cut.
int NameWidth(const SectionList& slots, int count, int least) {
  // Slot lists count from 1. With a count of 0 the loop is skipped and the column stays at
  // `least`; with `least` 12 and a longest name of 15 characters it becomes 15.
  int width = least;
  for (int k = 1; k <= count; ++k)
    width = std::max(width, static_cast<int>(RTrim(League.PlayerShortNames[League.CurrentTeamSlot][slots[k]]).size()));
  return width;
}

bool AttemptsFirst() { return ProgramSettings.PassingColumnOrder == 1; }

// Completions and attempts in the order of the setting.
std::string CompletionsAndAttempts(double completions, double attempts) {
  // Both orders take 8 characters (4 + 4 here, 3 + 5 below), matching the two 8-character headings
  // in PassingSectionLines, so the columns to the right stay aligned whichever order is set. A
  // change of width here needs the same change in those headings.
  if (AttemptsFirst()) return Padded(attempts, "##0", 4) + Padded(completions, "##0", 4);
  return Padded(completions, "##0", 3) + Padded(attempts, "##0", 5);
}

// The size of a grid showing `rows` rows of which at most `shown` fit on screen.
double GridHeight(int rows, int shown, double rh) { return 0.2 * rh + std::min(rows, shown) * rh; }

// The size read here is the base for the offence view's layout, so StatPicture must already be
// placed in Form before a view is built.
const FormControl& Picture() { return W().Form.At("StatPicture"); }

}  // namespace

// At 8.25 points the design row is floor(198) = 198 twips. A StatRowTwips of 0, before the font is
// measured, loses to it; a measured 210 wins.
double StatRowHeight() { return std::max(std::floor(W().FontPoints * 24), W().StatRowTwips); }

// Fills section grid i from its lines (title, players and, when shown, the totals line last),
// then sizes and shows it with its totals grid under it.
void ShowSection(int i, const std::vector<std::string>& lines, int shown, double left, double top, double width,
                 bool totalsShown) {
  const double rh = StatRowHeight();
  StatGridView& grid = W().StatGrid[i];
  StatGridView& totals = W().StatHeaderGrid[i];
  // The totals line goes to the second grid and is not counted here: a title, three players and
  // totals are 5 lines but 4 rows. With totalsShown the list must hold at least the totals line,
  // because lines.back() is read below.
  const int rows = static_cast<int>(lines.size()) - (totalsShown ? 1 : 0);
  grid.Grid.SetCols(1);
  grid.Grid.FixedRows = 1;
  grid.Grid.FixedCols = 0;
  grid.Grid.SetRows(rows);
  for (int r = 0; r < rows; ++r) {
    grid.Grid.SetText(r, 0, lines[static_cast<std::size_t>(r)]);
    grid.Grid.SetRowHeight(r, static_cast<int>(rh));
  }
  if (totalsShown) totals.Grid.SetText(0, 0, lines.back());
  totals.Grid.SetRowHeight(0, static_cast<int>(rh));
  grid.Left = left;
  grid.Top = top;
  grid.Width = width;
  // `shown` counts the title row too, and a fifth of a row is added as a margin. With rows of 198
  // twips, 30 rows and 21 shown, the height is 39.6 + 4158 = 4197.6.
  grid.Height = GridHeight(rows, shown, rh);
  grid.Grid.SetColWidth(0, static_cast<int>(RoundEven(width)));
  totals.Left = grid.Left;
  totals.Top = grid.Top + grid.Height;
  totals.Width = grid.Width;
  // One row high, so the totals text in row 0 fills the visible part of this grid.
  totals.Height = rh;
  totals.Grid.SetColWidth(0, static_cast<int>(RoundEven(width)));
  grid.Visible = true;
  totals.Visible = totalsShown;
}


std::vector<std::string> PassingSectionLines() {
  const LeagueState& L = League;
  const TeamStatsState& t = TeamStats;
  const int s = L.CurrentTeamSlot;
  std::vector<std::string> lines;
  // This one width serves the title, the player lines and the totals; the two blanks after it are
  // added in each of them, which keeps the columns in line.
  const int name = NameWidth(t.PassingSectionSlots, t.PassingSectionCount, 12);
  lines.push_back(PadField("Passing", name + 2) +
                  (AttemptsFirst() ? " Att Cmp" : "Cmp  Att") +
                  "    C%  Yds  Avg  Lg  Bd 25  In    I%  TD   TD%  Sk  Rate");
  for (int k = 1; k <= t.PassingSectionCount; ++k) {
    const int p = t.PassingSectionSlots[k];
    // ComputePasserRating takes no arguments: the player is handed over through
    // CurrentPlayerIndex, and the result is read from PlayerSummary.ComputedStatValue below, so
    // the index must be set before the call. After the loop it stays at the last passer listed.
    League.CurrentPlayerIndex = p;
    // Row 0 of the grid is the title, so player k stands on grid row k and the map can be indexed
    // by that row directly.
    W().StatGridRowPlayer[k][1] = static_cast<uint8_t>(p);
    const PlayerSeasonStats& l = L.SlotPlayerStats[L.CurrentStatSet][s][p];
    ComputePasserRating();
    const double att = l.PassAttempts, cmp = l.PassCompletions;
    // The average is yards per completion, not per attempt: 250 yards on 20 completions print
    // 12.5. Each quotient is rounded to tenths before it is formatted.
    lines.push_back(NameField(s, p, name) + "  " + CompletionsAndAttempts(cmp, att) +
                    Padded(TenthsHalfUp(Ratio(cmp, att) * 100), "##0.0", 6) + Padded(l.PassYards, "###0", 5) +
                    Padded(TenthsHalfUp(Ratio(l.PassYards, cmp)), "##0.0", 5) + Padded(l.PassLong, "#0", 4) +
                    Padded(l.BadPasses, "##0", 4) + Padded(l.Passes25Plus, "#0", 3) +
                    Padded(l.PassInterceptions, "#0", 4) +
                    Padded(TenthsHalfUp(Ratio(l.PassInterceptions * 100.0, att)), "##0.0", 6) +
                    Padded(l.PassTouchdowns, "##0", 4) +
                    Padded(TenthsHalfUp(Ratio(l.PassTouchdowns * 100.0, att)), "##0.0", 6) +
                    Padded(l.TimesSacked, "#0", 4) + Padded(PlayerSummary.ComputedStatValue, "##0.0", 6));
  }
  const double att = t.TeamPassAttempts[s], cmp = t.TeamPassCompletions[s], yds = t.TeamPassingYards[s];
  if (att >= 5000) {
    // From 5000 attempts the totals are left blank, but a line is still added: ShowSection takes
    // the last line as the totals and would otherwise pull the last passer out of the grid.
    lines.push_back(Space(name + 2));
  } else {
    // Team type "C" selects the college variant of the team's rating.
    const bool college = Trim(L.SlotTeam[s].TeamType) == "C";
    const double rate = TeamPasserRating(t.TeamPassAttempts[s], t.TeamPassCompletions[s], t.TeamPassingYards[s],
                                         t.TeamPassingTouchdowns[s], t.TeamInterceptionsThrown[s], college);
    lines.push_back(Space(name + 2) + CompletionsAndAttempts(cmp, att) + Padded(Ratio(cmp, att) * 100, "##0.0", 6) +
                    Padded(yds, "###0", 5) + Padded(Ratio(yds, cmp), "##0.0", 5) +
                    Padded(t.TeamLongestPass[s], "#0", 4) + Padded(t.TeamBadPasses[s], "##0", 4) +
                    Padded(t.TeamPasses25Plus[s], "#0", 3) + Padded(t.TeamInterceptionsThrown[s], "#0", 4) +
                    Padded(Ratio(t.TeamInterceptionsThrown[s], att) * 100, "##0.0", 6) +
                    Padded(t.TeamPassingTouchdowns[s], "#0", 4) +
                    Padded(Ratio(t.TeamPassingTouchdowns[s], att) * 100, "##0.0", 6) +
                    Padded(t.TeamTimesSacked[s], "##0", 4) + Padded(rate, "##0.0", 6));
  }
  return lines;
}

std::vector<std::string> RushingSectionLines() {
  const LeagueState& L = League;
  const TeamStatsState& t = TeamStats;
  const int s = L.CurrentTeamSlot;
  std::vector<std::string> lines;
  const int name = NameWidth(t.RushingSectionSlots, t.RushingSectionCount, 12);
  lines.push_back(PadField("Rushing", name + 1) + "Att  Yds  Avg  10  FD Lg TD");
  for (int k = 1; k <= t.RushingSectionCount; ++k) {
    const int p = t.RushingSectionSlots[k];
    W().StatGridRowPlayer[k][2] = static_cast<uint8_t>(p);
    const PlayerSeasonStats& l = L.SlotPlayerStats[L.CurrentStatSet][s][p];
    // Rounds half up to tenths: 100 yards on 23 attempts give 43.48 + 0.5 = 43.98, cut to 43,
    // shown as 4.3. The factor 10.0 also keeps the division out of integer arithmetic.
    const double average = l.RushAttempts == 0 ? 0.0 : Int(l.RushYards * 10.0 / l.RushAttempts + 0.5) / 10.0;
    lines.push_back(NameField(s, p, name) + " " + Padded(l.RushAttempts, "##0", 3) + Padded(l.RushYards, "###0", 5) +
                    Padded(average, "#0.0", 5) + Padded(l.Rushes10Plus, "##0", 4) +
                    Padded(l.RushFirstDowns, "##0", 4) + Padded(l.RushLong, "#0", 3) +
                    Padded(l.RushTouchdowns, "#0", 3));
  }
  const double att = t.TeamRushingAttempts[s], yds = t.TeamRushingYards[s];
  if (att >= 1000) {
    // As with passing, a blank line holds the totals' place, here from 1000 attempts.
    lines.push_back(Space(name + 1));
  } else {
    lines.push_back(Space(name + 1) + Padded(att, "##0", 3) + Padded(yds, "###0", 5) +
                    Padded(att < 1 ? 0.0 : yds / att, "#0.0", 5) + Padded(t.TeamRuns10Plus[s], "###0", 4) +
                    Padded(t.TeamRushingFirstDowns[s], "##0", 4) + Padded(t.TeamLongestRun[s], "#0", 3) +
                    Padded(t.TeamRushingTouchdowns[s], "#0", 3));
  }
  return lines;
}

std::vector<std::string> ReceivingSectionLines() {
  const LeagueState& L = League;
  const TeamStatsState& t = TeamStats;
  const int s = L.CurrentTeamSlot;
  std::vector<std::string> lines;
  // A name and at least two blanks before the targets.
  const int name = NameWidth(t.ReceivingSectionSlots, t.ReceivingSectionCount, 11) + 2;
  // `name` already includes the blanks after the name, so neither the player lines nor the totals
  // add a separator as the rushing lines do.
  lines.push_back(PadField("Receiving", name) + "  Tgt Dp Rec  Yds  Avg 25  FD Lg TD");
  for (int k = 1; k <= t.ReceivingSectionCount; ++k) {
    const int p = t.ReceivingSectionSlots[k];
    W().StatGridRowPlayer[k][3] = static_cast<uint8_t>(p);
    const PlayerSeasonStats& l = L.SlotPlayerStats[L.CurrentStatSet][s][p];
    lines.push_back(PadField(L.PlayerShortNames[s][p], name) + Padded(l.ReceivingTargets, "###0", 5) +
                    Padded(l.Drops, "#0", 3) + Padded(l.Receptions, "###", 4) + Padded(l.ReceivingYards, "###0", 5) +
                    Padded(Ratio(l.ReceivingYards, l.Receptions), "##0.0", 5) +
                    Padded(l.Receptions25Plus, "#0", 3) + Padded(l.ReceivingFirstDowns, "##0", 4) +
                    Padded(l.ReceivingLong, "#0", 3) + Padded(l.ReceivingTouchdowns, "#0", 3));
  }
  const double rec = t.TeamReceptions[s], yds = t.TeamReceivingYards[s];
  // Unlike passing and rushing, the receiving totals have no upper limit that blanks them. Below
  // one reception the average is 0.0, which avoids a division by zero.
  lines.push_back(Space(name) + Padded(t.TeamPassTargets[s], "###0", 5) + Padded(t.TeamDroppedPasses[s], "#0", 3) +
                  Padded(rec, "###", 4) + Padded(yds, "###0", 5) + Padded(rec < 1 ? 0.0 : yds / rec, "##0.0", 5) +
                  Padded(t.TeamReceptions25Plus[s], "#0", 3) + Padded(t.TeamReceivingFirstDowns[s], "##0", 4) +
                  Padded(t.TeamLongestReception[s], "#0", 3) + Padded(t.TeamReceivingTouchdowns[s], "#0", 3));
  return lines;
}

// Resets all grids, then hands over to the one view chosen in StatPictureListIndex, which fills
// its grids and makes them visible again. The header colours must already belong to the current
// team, since they are copied here.
void TeamReportsDisplayStatsGrid() {
  TeamReportsState& w = W();
  // While loading selects the first view, this flag turns that selection into a choice without any
  // grids being built.
  if (w.StatViewInitializing == 1) return;
  // The section builders write just the rows they fill, so without this a shorter list would keep
  // roster slots of the team or view shown before.
  for (auto& row : w.StatGridRowPlayer) row.Fill(0);
  // The grids take the header's colours.
  for (int i = 1; i <= StatGridCount; ++i) {
    StatGridView& grid = w.StatGrid[i];
    StatGridView& totals = w.StatHeaderGrid[i];
    grid.Visible = false;
    totals.Visible = false;
    grid.Grid.BackColorFixed = w.HeaderBackColor;
    grid.Grid.ForeColorFixed = w.HeaderForeColor;
    grid.BackColorBkg = w.HeaderForeColor;
    totals.Grid.SetCols(1);
    totals.Grid.SetRows(2);
    totals.Grid.FixedRows = 1;
    totals.Grid.FixedCols = 0;
    totals.Grid.BackColorFixed = w.HeaderBackColor;
    totals.Grid.ForeColorFixed = w.HeaderForeColor;
    // Row 1 is not a fixed row and would not follow the fixed colours, so its cell is coloured by
    // itself.
    totals.Grid.SetCellBackColor(1, 0, w.HeaderBackColor);
    totals.Grid.SetCellForeColor(1, 0, w.HeaderForeColor);
  }
  // An index of -1 matches none of the four views and leaves every grid hidden.
  if (w.StatPictureListIndex == 0) TeamReportsStatDisplayOffense();
  if (w.StatPictureListIndex == 1) TeamreportsStatsDisplayDefense();
  if (w.StatPictureListIndex == 2) TeamReportsStatsDisplaySpecial();
  if (w.StatPictureListIndex == 3) TeamReportsStatsDisplayInjuries();
}

void TeamReportsStatDisplayOffense() {
  TeamReportsState& w = W();
  // Places and widths are fractions of the picture. At a width of 10000, rushing spans 50 to 3750,
  // receiving 3850 to 8150 and fumbles 8250 to 9850.
  const double pw = Picture().Width, ph = Picture().Height;
  w.StatGridIndex = 1;
  // Six rows are the title and five passers; the lower sections show the title and up to twenty
  // players.
  ShowSection(1, PassingSectionLines(), 6, 0.005 * pw, 0.01 * ph, 0.67 * pw);
  w.StatGridIndex = 2;
  ShowSection(2, RushingSectionLines(), 21, 0.005 * pw, 0.28 * ph, 0.37 * pw);
  const StatGridView& rushing = w.StatGrid[2];
  w.StatGridIndex = 3;
  // Receiving is placed from the rushing grid's finished position, and fumbles from receiving's,
  // so the sections must be built in this order.
  ShowSection(3, ReceivingSectionLines(), 21, rushing.Left + rushing.Width + 0.01 * pw, rushing.Top, 0.43 * pw);
  const StatGridView& receiving = w.StatGrid[3];

  // Fumbles: built directly, each fumbler with his count and the team's sum below.
  w.StatGridIndex = 4;
  const TeamStatsState& t = TeamStats;
  const LeagueState& L = League;
  const int s = L.CurrentTeamSlot;
  std::vector<std::string> lines{"Fumbles"};
  const int name = NameWidth(t.FumbleSectionSlots, t.FumbleListCount, 12);
  long sum = 0;
  for (int k = 1; k <= t.FumbleListCount; ++k) {
    const int p = t.FumbleSectionSlots[k];
    w.StatGridRowPlayer[k][4] = static_cast<uint8_t>(p);
    const int fumbles = L.SlotPlayerStats[L.CurrentStatSet][s][p].Fumbles;
    // The total is summed from the listed players, where the other three sections read ready team
    // totals. A fumbler left out of the list is therefore not counted.
    sum += fumbles;
    lines.push_back(NameField(s, p, name) + " " + CutWidth(fumbles, 2));
  }
  // Added even when nobody fumbled: the list is then the title and a sum of 0, which ShowSection
  // splits into one grid row and the totals.
  lines.push_back(Space(name + 1) + CutWidth(sum, 2));
  ShowSection(4, lines, 21, receiving.Left + receiving.Width + 0.01 * pw, rushing.Top, 0.16 * pw);
}

}  // namespace gv::teamreports
