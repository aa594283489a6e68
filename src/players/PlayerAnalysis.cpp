// The "Ratings" page grids and the "Play Results" tables of the player window.
#include "players/PlayerAnalysis.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/formulas/GameRatings.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/ProgramSettings.h"
#include "league/TeamLoadRules.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "players/PlayerWindowInternal.h"
#include "engine/lineups/LineupWork.h"
#include "roster/TeamBoardState.h"

namespace gv {

PlayerAnalysisState PlayerAnalysis;

// Gives the play result grids the same shape DisplayPlayResultEstimates builds later, and the
// three tables the single blank cell DisplayAnalGrids leaves for a player it cannot show, so the
// grids have a usable size before the first display.
PlayerAnalysisState::PlayerAnalysisState() {
  PlayResultGrid[0] = GridData(4, 2);
  PlayResultGrid[1] = GridData(7, 4);
  PlayResultGrid[2] = GridData(7, 4);
  for (int i = 1; i <= 3; ++i) {
    AnalGrid[i] = GridData(1, 1);
    AnalGrid[i].FixedRows = 0;
    AnalGrid[i].FixedCols = 0;
  }
}

namespace {

constexpr int32_t White = 0xFFFFFF;

bool TeamNumberValid(int team) { return team >= 1 && team <= MaxTeamNumber; }

// Fixed cells in the team's home back colour with the name line's text colour; a player of no
// team white on black.
void TeamColours(GridData& g, int s) {
  const int team = League.SlotTeamNumber[s];
  g.ForeColorFixed = PlayerControl("NAMELABEL").ForeColor;
  // The test must come before the lookup, because the team number is the index into
  // TeamMiscRecords.
  if (!TeamNumberValid(team)) {
    g.ForeColorFixed = White;
    g.BackColorFixed = 0;
  } else {
    g.BackColorFixed = League.TeamMiscRecords[team].HomeBackColor;
  }
}

// The match is exact, so callers trim the letter first; an empty or unlisted letter counts as
// balanced.
std::string RunStyleText(const std::string& letter) {
  if (letter == "I") return "Inside";
  if (letter == "O") return "Outside";
  if (letter == "E") return "End Runs";
  if (letter == "Q") return "QB Runs";
  return "Balanced";
}

// ---- Ratings by position ----

// A rating cell: "10+" above 10, else the whole number in two characters.
std::string RatingCell(double rating) {
  // The test is on the unrounded rating and the cast drops the fraction: 9.9 shows as 9, 10.0 as
  // 10 and 10.2 as "10+".
  if (rating > 10) return "10+";
  return PadField(std::to_string(static_cast<long long>(rating)), 2);
}

// The mean of two whole ratings as plain text: 7.5, or 8 for a whole number.
std::string MeanText(double run, double pass) {
  const double mean = (run + pass) / 2;
  if (mean == std::floor(mean)) return std::to_string(static_cast<long long>(mean));
  return Format(mean, "0.0");
}

// One grid row: its label and the lineup slot number put into Lineup.CurrentLineupSlot before the
// rating routine runs. The defensive table uses the same type.
struct OffenseRow {
  const char* label;
  int place;
};
constexpr OffenseRow OffenseRows[] = {{"C", 9}, {"G", 8}, {"T", 7}, {"TE", 5}};
constexpr OffenseRow DefenseRows[] = {{"DE", 1}, {"DT", 3}, {"OLB", 5}, {"ILB", 6}, {"CB", 8}, {"S", 11}};

// Starts at column 1 so that the position label in column 0 stays.
void DashRow(GridData& g, int row) {
  for (int c = 1; c < g.Cols(); ++c) g.SetText(row, c, DashLine());
}

// ---- Play results tables ----

double Rate(double x) { return static_cast<double>(Int(x * 10 + 0.5)) / 10; }
// Rounds to one decimal by working in tenths of a percent: 2 of 3 gives 666.67, plus 0.5 is
// 667.17, cut to 667 and shown as 66.7. A whole of 0 gives 0 instead of a division by zero.
double Percent(double part, double whole) {
  return whole == 0 ? 0 : static_cast<double>(Int(part / whole * 1000 + 0.5)) / 10;
}
double PerUnit(double part, double whole) { return whole == 0 ? 0 : Rate(part / whole); }

// The gains shown for a run type: a heavy-use run type never shows more than 99 % gains.
int ShownGains(int attempts, int gains) {
  // The cut result is a whole number of runs: 250 attempts that all gained show 247 gains (247.5
  // cut). At 200 attempts or fewer the count is left alone, so a perfect 100 % can still appear
  // there.
  if (attempts > 200 && gains > 0.99 * attempts) return static_cast<int>(Int(0.99 * attempts));
  return gains;
}

// Each line becomes one cell of a one-column grid, so the columns the user sees exist only as
// padding inside the text. Lines beyond `rows` are dropped, and missing lines leave their rows
// blank.
void FillTable(GridData& g, const std::vector<std::string>& lines, int rows, double colWidth) {
  g = GridData(rows, 1);
  g.FixedRows = 0;
  g.FixedCols = 0;
  for (int r = 0; r < rows && r < static_cast<int>(lines.size()); ++r) g.SetText(r, 0, lines[static_cast<std::size_t>(r)]);
  g.SetColWidth(0, static_cast<int>(std::lround(colWidth)));
}

// The order is tied to the statistics arrays: name k - 1 labels element k of the one-based arrays,
// here and in the pass classes below. Reordering the names would put figures under the wrong
// label.
const char* const RunTypes[] = {"Dive", "Draw", "Trap", "Off Tackle", "Sweep", "Pitch", "Misc"};
const char* const PassClasses[] = {"Screen", "Short", "Medium", "Long", "Bomb", "Misc", "3rd Down", "4th Qtr"};

}  // namespace

std::string PlayerAnalysisField(double value, const char* picture, int width) {
  return RightJustify(Format(value, picture), width);
}

// Pads the label to 11 characters so the fields of all rows start in the same place; "Off Tackle"
// has 10 and keeps one space. A label of 11 or more would touch or shift its fields.
std::string PlayerAnalysisLine(const std::string& label, const std::string& fields) {
  std::string line = label;
  if (line.size() < 11) line += std::string(11 - line.size(), ' ');
  return line + fields;
}

// The season is stored as years since 1850, so 150 means 2000. An unset offset of 0 would mean
// 1850, which lies outside the span and becomes 2019.
int PlayerEraGridYear(int seasonYearOffset) {
  const int y = seasonYearOffset + 1850;
  return y < 1920 || y > 2100 ? 2019 : y;
}

// The tick is kept in the analysis state as well as on the control, because the grids read the
// state. The grids are rebuilt at once since the tick is an input to the rating routines.
void PlayingTiredCheckClick(bool ticked) {
  PlayerAnalysis.PlayingTired = ticked;
  PlayerControl("PlayingTiredCheck").Checked = ticked;
  DisplayOutOfPositionGrids();
}

// ---- Ratings by position ----

void DisplayOutOfPositionGrids() {
  PlayerWindowState& w = PlayerWindow;
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  // An out-of-range selection returns before anything is touched, so the grids keep their earlier
  // contents. The shown index and slot are recorded only after this test and serve at the end to
  // put the selection back.
  if (!PlayerInRange(s, p)) return;
  w.ShownPlayerIndex = p;
  w.ShownTeamSlot = s;
  PlayerRef pl = PlayerAt(s, p);
  GridData& off = PlayerAnalysis.OutOfPositionOffenseGrid;
  GridData& def = PlayerAnalysis.OutOfPositionDefenseGrid;
  // New grids drop every cell of the previous player; the colours, widths and headings must
  // therefore be set again after this.
  off = GridData(5, 4);
  def = GridData(7, 5);
  TeamColours(off, s);
  TeamColours(def, s);
  PlayerControl("OutOfPositionPicture").Caption = "Ratings By Position";
  const double offWidth = PlayerControl("OutOfPositionOffenseGrid").Width;
  const double defWidth = PlayerControl("OutOfPositionDefenseGrid").Width;
  for (int c = 0; c < 4; ++c) off.SetColWidth(c, static_cast<int>(std::lround(offWidth * 0.24)));
  for (int c = 0; c < 5; ++c) def.SetColWidth(c, static_cast<int>(std::lround(defWidth * 0.195)));
  const char* offHead[] = {"Off", "Run", "Pass", " Tot"};
  const char* defHead[] = {"Def", " Run", "Pass", "Sack", "  Tot"};
  for (int c = 0; c < 4; ++c) off.SetText(0, c, offHead[c]);
  for (int c = 0; c < 5; ++c) def.SetText(0, c, defHead[c]);

  // The game's rating routines work through shared values; the window keeps every one of them
  // as it was, and shows tired figures only while its own check box is ticked.
  const LineupWorkState savedLineup = Lineup;
  // These values lie outside Lineup, so the copy of Lineup does not cover them and they are saved
  // one by one. Any further shared value changed between here and the restore at the end needs the
  // same treatment.
  const int savedFormation = Game.FormationTableIndex, savedOffenseFormation = Game.OffenseFormationTableIndex;
  const int savedTeamNumber = League.CurrentTeamNumber;
  Lineup.PlayerWindowVisible = true;
  Lineup.PlayingTiredCheck = PlayerAnalysis.PlayingTired;
  const bool rated = RosterIndex(p);  // the routines rate a roster player only

  const std::string o = Trim(pl.Id.OffensePosition);
  Lineup.PlayerOffensePosition = o;
  // Decides which rows stay readable, not which are calculated: the loop rates a roster player at
  // all four places and dashes out the rows that do not apply to him.
  const bool blocker = !o.empty() && IsOneOf(o, {"OL", "C", "G", "T", "C-G", "C-T", "G-T", "TE"});
  for (int i = 0; i < 4; ++i) {
    const int row = i + 1;
    off.SetText(row, 0, OffenseRows[i].label);
    Lineup.CurrentLineupSlot = OffenseRows[i].place;
    Lineup.LineupFormationShown = 1;
    // Cleared for every row so that a figure from the previous place cannot carry over, and so
    // that a spare player, for whom the routine is skipped, has zeros rather than old values until
    // his row is dashed.
    Lineup.CurrentRunRating = 0;
    Lineup.CurrentPassRating = 0;
    if (rated) CalculateBlockerGameRatings();
    const double run = Lineup.CurrentRunRating, pass = Lineup.CurrentPassRating;
    off.SetText(row, 1, RatingCell(run));
    off.SetText(row, 2, RatingCell(pass));
    // The total is the mean of the run and pass ratings: 7 and 8 show 7.5, 10 and 10 show 10,
    // while 10 and 11 give 10.5 and so "10+".
    off.SetText(row, 3, (Int(run + pass) / 2.0 > 10 ? std::string(" 10+") : MeanText(run, pass)) + " ");
    // A running back is rated at tight end only; his C, G and T rows are dashed. Other positions
    // outside the blocker list have all four rows dashed, as does a player in the spare position.
    const bool rbAtEnd = o == "RB" && std::string(OffenseRows[i].label) == "TE";
    if (!rated || (!blocker && !rbAtEnd)) DashRow(off, row);
  }

  const std::string d = Trim(pl.Id.DefensePosition);
  Lineup.PlayerDefensePosition = d;
  for (int i = 0; i < 6; ++i) {
    const int row = i + 1;
    def.SetText(row, 0, DefenseRows[i].label);
    Lineup.LineupFormationShown = 1;
    Lineup.CurrentLineupSlot = DefenseRows[i].place;
    // The formation index is set again for each row, so every place is rated under formation 1
    // whatever the previous call left behind.
    Game.FormationTableIndex = 1;
    Lineup.CurrentRunRating = Lineup.CurrentPassRating = Lineup.CurrentPassRushRating = 0;
    Lineup.CurrentOverallGrade = 0;
    if (rated) CalculateDefenderGameRatings();
    def.SetText(row, 1, RatingCell(Lineup.CurrentRunRating));
    def.SetText(row, 2, RatingCell(Lineup.CurrentPassRating));
    def.SetText(row, 3, RatingCell(Lineup.CurrentPassRushRating));
    const double grade = Lineup.CurrentOverallGrade;
    // Unlike the offensive total this is the routine's own overall grade, not a mean of the
    // columns, and its fraction is cut: 8.7 shows as 8.
    def.SetText(row, 4, (grade > 10 ? std::string(" 10+") : std::to_string(static_cast<long long>(grade))) + " ");
    if (!rated || d.empty()) DashRow(def, row);
  }

  // The whole structure goes back in one assignment, which also undoes the window flag, the tired
  // flag and the positions set above. Returning early between the save and this point would leave
  // those values in the shared state.
  Lineup = savedLineup;
  Game.FormationTableIndex = savedFormation;
  Game.OffenseFormationTableIndex = savedOffenseFormation;
  League.CurrentTeamNumber = savedTeamNumber;
  League.CurrentPlayerIndex = w.ShownPlayerIndex;
  TeamBoard.SelectedPlayerSlot = w.ShownPlayerIndex;
  League.CurrentTeamSlot = w.ShownTeamSlot;
}

// ---- Play result estimates ----

void DisplayPlayResultEstimates() {
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  if (!PlayerInRange(s, p)) return;
  PlayerRef pl = PlayerAt(s, p);
  const PlayerSeasonStats& real = pl.Real;
  // The clamped value is for the arithmetic of the receiving estimates only, where a range of 0
  // counts as 1. The warning and the caption below use the stored value, so an unset range gives
  // neither a warning nor a route code.
  const int range = std::clamp<int>(pl.ReceiverRouteRange, 1, 5);

  // 1. The predictable-routes warning, from the replay and current-game targets by depth.
  FormControl& warning = PlayerControl("PredictableRouteLabel");
  // Hidden first, so each path that finds no reason to warn leaves no warning from the previous
  // player.
  warning.Visible = false;
  // The depth arrays are read directly by slot and index, not through PlayerAt, so the spare index
  // must not get this far.
  if (pl.ReceiverRouteRange >= 3 && RosterIndex(p)) {
    const double targets = pl.Replay.ReceivingTargets + pl.GameLine.ReceivingTargets;
    if (targets > 39) {
      const PlayerStatArrays& season = League.SlotPlayerStatArrays[ReplayStatSet][s][p];
      const PlayerStatArrays& game = League.SlotPlayerStatArrays[GameStatSet][s][p];
      // Elements 1 and 2 are the targets of the screen and short classes, the same array that
      // fills the attempts column in DisplayAnalGrids.
      const double shortTargets = season.StatArrayA[1] + season.StatArrayA[2] + game.StatArrayA[1] + game.StatArrayA[2];
      const double share = shortTargets / targets;
      // The longer his range, the fewer short targets he needs: the limit is 0.15 at range 3, 0.08
      // at 4 and 0.01 at 5. With 6 short targets of 50 the share is 0.12, which warns at range 3
      // but not at 4.
      const double threshold = 0.15 - (pl.ReceiverRouteRange - 3) * 0.07;
      if (share < threshold) {
        warning.Caption = " Warning: Predictable Routes(Rarely Short) ";
        warning.Visible = true;
      } else if (share > 0.85) {
        warning.Caption = " Warning: Predictable Routes(Short/Med). ";
        warning.Visible = true;
      }
    }
  }
  // 2. and 3. Captions.
  const std::string style = Trim(pl.Id.RushingStyle);
  PlayerControl("RunningPlayLabel").Caption = RunStyleText(style) + "\rShort:" + Str(static_cast<long long>(pl.Traits.ShortYardage)) +
                                              "\rBreakaway:" + Str(static_cast<long long>(pl.Traits.Breakaway));
  const int catchRating = pl.Ratings.ReceivingRating;
  PlayerControl("ReceivingPlayLabel").Caption =
      "Catch: " + (catchRating > 10 ? std::string("10+") : std::to_string(catchRating)) + "\rRoutes: " +
      (pl.ReceiverRouteRange >= 1 && pl.ReceiverRouteRange <= 5 ? StartupTables.RouteRangeCodes[pl.ReceiverRouteRange]
                                                                : std::string());

  // 4. Grids and colours.
  GridData& rush = PlayerAnalysis.PlayResultGrid[0];
  GridData& rec = PlayerAnalysis.PlayResultGrid[1];
  GridData& pass = PlayerAnalysis.PlayResultGrid[2];
  rush = GridData(4, 2);
  rec = GridData(7, 4);
  pass = GridData(7, 4);
  for (GridData* g : {&rush, &rec, &pass}) {
    // Two fixed rows, so the "Real" line takes the team colours along with the heading and stands
    // apart from the estimates below it.
    g->FixedRows = 2;
    TeamColours(*g, s);
  }
  const char* rushHead[] = {"Rushing", "      Avg"};
  const char* recHead[] = {"Receiving", "Comp%", "     Int%", "      Avg"};
  const char* passHead[] = {"Passing", "Comp%", "     Int%", "      Avg"};
  for (int c = 0; c < 2; ++c) rush.SetText(0, c, rushHead[c]);
  for (int c = 0; c < 4; ++c) rec.SetText(0, c, recHead[c]);
  for (int c = 0; c < 4; ++c) pass.SetText(0, c, passHead[c]);
  rush.SetText(1, 0, "Real");
  rush.SetText(2, 0, "Inside");
  rush.SetText(3, 0, "Outside");
  const char* depthRows[] = {"Real", "Screen", "Short", "Medium", "Long", "Bomb"};
  for (int r = 0; r < 6; ++r) {
    rec.SetText(r + 1, 0, depthRows[r]);
    pass.SetText(r + 1, 0, depthRows[r]);
  }
  const auto avg = [](double x) { return Format(x, "#0.0") + " "; };
  const auto pct = [](double x) { return Format(x, "##0.0"); };

  // 5. Rushing.
  if (real.RushAttempts < 1) {
    for (int r = 1; r <= 3; ++r) rush.SetText(r, 1, DashLine());
  } else {
    const double average = static_cast<double>(real.RushYards) / real.RushAttempts;
    // The 0.01 keeps a season with 0 games from dividing by zero and hardly changes the rest. The
    // cap makes 400 attempts in 16 games, about 25 a game, count as 20, so 30 - perGame below
    // never falls under 10.
    const double perGame = std::min(real.RushAttempts / (real.Games + 0.01), 20.0);
    // These are the figures of a balanced runner; the style then shifts them. For an inside runner
    // averaging 4.0 with 20 carries a game, inside becomes 3.9 + 0.1 + 0.4 = 4.4 and outside 4.2 -
    // 0.3 - 0.3 = 3.6. Fewer carries shrink the bonus and enlarge the penalty.
    double inside = average - 0.1, outside = average + 0.2;
    if (style == "I") {
      inside += 0.1 + 0.02 * perGame;
      outside -= 0.3 + 0.03 * (30 - perGame);
    } else if (style == "O") {
      inside -= 0.2 + 0.02 * (30 - perGame);
      outside += 0.05 + 0.015 * perGame;
    }
    rush.SetText(1, 1, avg(average));
    rush.SetText(2, 1, avg(inside));
    rush.SetText(3, 1, avg(outside));
    const std::string o = Trim(pl.Id.OffensePosition);
    // Overwrites the cells just filled: an outside-running end or receiver, or any player of style
    // Q, gets no inside figure and his plain average outside.
    if ((style == "O" && (Left(o, 2) == "TE" || Left(o, 2) == "WR")) || style == "Q") {
      rush.SetText(2, 1, DashLine());
      rush.SetText(3, 1, avg(average));
    }
  }

  // 6. Receiving, against the era of his season.
  if (real.Receptions == 0) {
    for (int r = 1; r <= 6; ++r)
      for (int c = 1; c <= 3; ++c) rec.SetText(r, c, DashLine());
  } else {
    // This page has its own span and fallback year, separate from PlayerEraGridYear, so a change
    // there does not reach these estimates.
    int year = real.SeasonYearOffset + 1850;
    if (year < 1920 || year > 2050) year = 2016;
    const double eraComp = EraValue(Era.EraCompletionPercent, 1, year);
    const double eraInt = EraValue(Era.EraInterceptionPercent, 1, year);
    const double eraYards = EraValue(Era.EraYardsPerCompletion, 1, year);
    // A catch rating of 5 is neutral and each point is worth 1.5: with an era rate of 60, a rating
    // of 8 gives 64.5.
    const double base = eraComp + (catchRating - 5) * 1.5;
    // A rating of 5 leaves the era's interception rate as it is (7 / 7). Poor hands raise it to at
    // most 1.5 times, and good hands lower it to no less than half, reached at 12.
    const double factor = std::min(7.0 / (catchRating + 2), 1.5);
    const double interception = eraInt * std::max(factor, 0.5);
    const double perCatch = static_cast<double>(real.ReceivingYards) / real.Receptions;
    // The entries follow the row labels from "Real" to "Bomb". Each step of range short of 2, 3 or
    // 4 costs 6 points on medium, long and bomb, and range 5 adds 3 on the last two. With base 60
    // and range 2, long is 46.2 - 6 = 40.2 and bomb 34.2 - 12 = 22.2.
    const double comp[6] = {base,
                            base * 1.15,
                            base * 1.07,
                            base - (range < 2 ? (2 - range) * 6 : 0),
                            base * 0.77 - (range < 3 ? (3 - range) * 6 : 0) + (range == 5 ? 3 : 0),
                            base * 0.57 - (range < 4 ? (4 - range) * 6 : 0) + (range == 5 ? 3 : 0)};
    const double ints[6] = {interception,
                            std::max(interception * 0.6, 0.5),
                            std::max(interception * 0.85, 0.7),
                            std::max(interception, 1.0),
                            std::max(interception * 1.5, 1.0),
                            std::max(interception * 2.1, 1.0)};
    // Only the first entry is his own average; the others take a share of the era's average plus
    // part of his distance from a typical figure, and that part grows with depth. With an era
    // average of 12 and his 14, screen is 7.2 + 0.6 = 7.8 and bomb 48 - 1.1 = 46.9.
    const double yards[6] = {perCatch,
                             std::max(0.6 * eraYards + (perCatch - 8) / 10, 3.0),
                             0.7 * eraYards + (perCatch - 11) / 5,
                             1.15 * eraYards + (perCatch - 13) / 2.5,
                             1.87 * eraYards + (perCatch - 14) / 1.5,
                             4 * eraYards + (perCatch - 15) / 0.9};
    for (int r = 0; r < 6; ++r) {
      rec.SetText(r + 1, 1, pct(comp[r]));
      rec.SetText(r + 1, 2, pct(ints[r]));
      rec.SetText(r + 1, 3, avg(yards[r]));
    }
  }

  // 7. Passing, from his own line.
  if (real.PassAttempts < 1) {
    for (int r = 1; r <= 6; ++r)
      for (int c = 1; c <= 3; ++c) pass.SetText(r, c, DashLine());
  } else {
    const double comp = static_cast<double>(real.PassCompletions) / real.PassAttempts * 100;
    const double in = static_cast<double>(real.PassInterceptions) / real.PassAttempts * 100;
    // Attempts without a completion do reach this branch, so the division needs its own guard.
    const double perComp = real.PassCompletions > 0 ? static_cast<double>(real.PassYards) / real.PassCompletions : 0;
    // The depth multipliers are those of the receiving table, but applied to his own rate with no
    // era or route range: 60 gives 69 on screens, 46.2 on long passes and 34.2 on bombs. A change
    // to one table probably belongs in both.
    const double comps[6] = {comp, comp * 1.15, comp * 1.07, comp, comp * 0.77, comp * 0.57};
    const double ints[6] = {in, std::max(in * 0.6, 0.5), std::max(in * 0.85, 0.7), std::max(in, 1.0),
                            std::max(in * 1.5, 1.0), std::max(in * 2.1, 1.0)};
    const double yards[6] = {perComp, std::max(0.6 * perComp, 3.0), 0.7 * perComp, 1.15 * perComp, 1.87 * perComp,
                             4 * perComp};
    for (int r = 0; r < 6; ++r) {
      pass.SetText(r + 1, 1, pct(comps[r]));
      pass.SetText(r + 1, 2, pct(ints[r]));
      pass.SetText(r + 1, 3, avg(yards[r]));
    }
  }

  // 8. and 9. Widths, and the captions centred under their grids.
  const char* gridNames[] = {"PlayResultGrid", "PlayResultGrid", "PlayResultGrid"};
  for (int i = 0; i < 3; ++i) {
    GridData& g = PlayerAnalysis.PlayResultGrid[i];
    const int first = PlayerResultFirstColumnWidth;
    g.SetColWidth(0, first);
    // The box width is the sum of the columns plus a margin of 6 % of the first one, and is built
    // up in the same loop that sets the columns so the two agree.
    double width = std::lround(first * 0.06) + first;
    for (int c = 1; c < g.Cols(); ++c) {
      g.SetColWidth(c, static_cast<int>(std::lround(first * 0.71)));
      width += g.ColWidth(c);
    }
    // These controls are numbered from 0, while the AnalGrid controls start at 1.
    FormControl& box = PlayerControl(gridNames[i], i);
    box.Width = width;
    box.Height = g.Rows() * PlayerAnalysisRowHeight + 30;
  }
  const auto centreUnder = [](FormControl& label, const FormControl& grid) {
    label.Left = grid.Left + grid.Width / 2 - label.Width / 2;
    label.Top = grid.Top + grid.Height + 20;
  };
  FormControl& running = PlayerControl("RunningPlayLabel");
  FormControl& receiving = PlayerControl("ReceivingPlayLabel");
  // The captions are placed only now because they depend on the box sizes set in the loop above.
  centreUnder(running, PlayerControl("PlayResultGrid", 0));
  centreUnder(receiving, PlayerControl("PlayResultGrid", 1));
  const FormControl& recGrid = PlayerControl("PlayResultGrid", 1);
  // Centred on the receiving grid but placed below its caption, so the caption must have its
  // position first.
  warning.Left = recGrid.Left + recGrid.Width / 2 - warning.Width / 2;
  warning.Top = receiving.Top + receiving.Height + 10;
}

// ---- Play results tables ----

void DisplayAnalGrids() {
  OneBased<GridData, 3>& grids = PlayerAnalysis.AnalGrid;
  // Cleared before the tests below, so a player in another slot or in the spare position shows
  // empty tables instead of those of the player before him.
  for (int i = 1; i <= 3; ++i) {
    grids[i] = GridData(1, 1);
    grids[i].FixedRows = 0;
    grids[i].FixedCols = 0;
  }
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  if (s != 1 && s != 2) return;
  if (!RosterIndex(p)) return;
  const PlayerSeasonStats& st = League.SlotPlayerStats[ReplayStatSet][s][p];
  const PlayerStatArrays& a = League.SlotPlayerStatArrays[ReplayStatSet][s][p];
  const PlayerExtraStats& x = League.SlotPlayerExtraStats[ReplayStatSet][s][p];
  // The column widths were chosen for a font of 8.25 points, where the factor is 1.12 and 3600
  // becomes 4032; they grow in step with the font size.
  const double factor = PlayerAnalysisFontPoints / 8.25 * 1.12;
  const auto field = PlayerAnalysisField;

  // Rushing by run type.
  std::vector<std::string> lines;
  // The heading is spaced by hand to the field widths used below: 3 + 5 + 6 + 7 + 4 make its 25
  // characters. Change a width and the heading together, in all three tables.
  lines.push_back(PlayerAnalysisLine("Rushing", "Att Yards  Ave  Gain%  TD"));
  double gainSum = 0;
  for (int k = 1; k <= 7; ++k) {
    const int att = a.StatArrayE[k], yds = a.StatArrayF[k], td = a.StatArrayG[k];
    const int gains = ShownGains(att, a.StatArrayH[k]);
    // Sums the gains after the 99 % limit, so the Totals percentage agrees with the rows shown.
    gainSum += gains;
    lines.push_back(PlayerAnalysisLine(RunTypes[k - 1], field(att, "##0", 3) + field(yds, "####0", 5) +
                                                            field(PerUnit(yds, att), "##0.0", 6) +
                                                            field(Percent(gains, att), "##0.0", 7) + field(td, "#0", 4)));
  }
  // Attempts, yards and touchdowns come from the season line, not from adding up the rows, so they
  // need not equal the sum of the run types.
  lines.push_back(PlayerAnalysisLine("Totals", field(st.RushAttempts, "##0", 3) + field(st.RushYards, "###0", 5) +
                                                   field(PerUnit(st.RushYards, st.RushAttempts), "##0.0", 6) +
                                                   field(Percent(gainSum, st.RushAttempts), "##0.0", 7) +
                                                   field(st.RushTouchdowns, "#0", 4)));
  lines.push_back("");
  // Ten lines were collected but only nine rows are asked for, so the closing empty line does not
  // appear.
  FillTable(grids[1], lines, 9, 3600 * factor);

  // Receiving by pass class.
  lines.clear();
  lines.push_back(PlayerAnalysisLine("Receiving", "Rec Att    C%  Yds  Ave  TD"));
  const auto recLine = [&](const char* label, double rec, double att, double yds, double td) {
    lines.push_back(PlayerAnalysisLine(label, field(rec, "##0", 3) + field(att, "##0", 4) +
                                                  field(Percent(rec, att), "##0.0", 6) + field(yds, "###0", 5) +
                                                  field(PerUnit(yds, rec), "##0.0", 5) + field(td, "#0", 4)));
  };
  // The arrays are not in column order: B holds the receptions and A the attempts. Yards per catch
  // divide by receptions, so a class with targets but no catch shows 0.
  for (int k = 1; k <= 8; ++k) recLine(PassClasses[k - 1], a.StatArrayB[k], a.StatArrayA[k], a.StatArrayC[k], a.StatArrayD[k]);
  recLine("Totals", st.Receptions, st.ReceivingTargets, st.ReceivingYards, st.ReceivingTouchdowns);
  FillTable(grids[2], lines, 10, 3800 * factor);

  // Passing by pass class.
  lines.clear();
  lines.push_back(PlayerAnalysisLine("Passing", "Att Cmp    C%  Yds  Ave  In    I%   Sk  TD   TD%  Rate"));
  const auto passLine = [&](const char* label, double att, double cmp, double yds, double in, double sk, double td,
                            double rate) {
    lines.push_back(PlayerAnalysisLine(
        label, field(att, "##0", 3) + field(cmp, "##0", 4) + field(Percent(cmp, att), "##0.0", 6) +
                   field(yds, "###0", 5) + field(PerUnit(yds, cmp), "##0.0", 5) + field(in, "#0", 4) +
                   field(Percent(in, att), "##0.0", 6) + field(sk, "##0", 5) + field(td, "#0", 4) +
                   field(Percent(td, att), "##0.0", 6) + field(rate, "##0.0", 6)));
  };
  for (int k = 1; k <= 8; ++k) {
    const double att = x.ExtraArrayA[k], cmp = x.ExtraArrayB[k], yds = x.ExtraArrayC[k], td = x.ExtraArrayD[k];
    const double in = x.ExtraArrayE[k], sk = x.ExtraArrayF[k];
    // The two calls order their figures differently: passLine takes interceptions, sacks,
    // touchdowns, while the rating takes touchdowns before interceptions. All are plain doubles,
    // so a mix-up would compile.
    passLine(PassClasses[k - 1], att, cmp, yds, in, sk, td, PasserRatingOfLine(att, cmp, yds, td, in, false));
  }
  const bool college = Trim(League.SlotTeam[s].TeamType) == "C";
  passLine("Totals", st.PassAttempts, st.PassCompletions, st.PassYards, st.PassInterceptions, st.TimesSacked,
           st.PassTouchdowns,
           PasserRatingOfLine(st.PassAttempts, st.PassCompletions, st.PassYards, st.PassTouchdowns,
                              st.PassInterceptions, college));
  FillTable(grids[3], lines, 10, 6300 * factor);

  // Layout: each grid one column wide, the receiving table beside the rushing one and the
  // passing table under the receiving one.
  for (int i = 1; i <= 3; ++i) {
    FormControl& box = PlayerControl("AnalGrid", i);
    // All three boxes get their sizes before any is positioned, because the positions below are
    // worked out from the first box's width and the second's height.
    box.Width = grids[i].ColWidth(0) + 10;
    box.Height = PlayerAnalysisRowHeight * grids[i].Rows() + 10;
  }
  FormControl& g1 = PlayerControl("AnalGrid", 1);
  FormControl& g2 = PlayerControl("AnalGrid", 2);
  FormControl& g3 = PlayerControl("AnalGrid", 3);
  g2.Left = g1.Left + g1.Width + 200;
  g2.Top = g1.Top;
  g3.Left = g2.Left;
  g3.Top = g2.Top + g2.Height + 100;
}

// ---- Era ratings ----

void DisplayEraRatingsGrid() {
  PlayerWindowState& w = PlayerWindow;
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  if (!PlayerInRange(s, p)) return;
  w.ShownPlayerIndex = p;
  w.ShownTeamSlot = s;
  const PlayerSeasonStats& r = PlayerAt(s, p).Real;
  GridData& g = PlayerAnalysis.EraRatingsGrid;
  g = GridData(11, 2);
  g.FixedRows = 1;
  g.FixedCols = 1;
  TeamColours(g, s);
  const double width = PlayerControl("EraRatingsGrid").Width;
  g.SetColWidth(0, static_cast<int>(std::lround(width * 0.75)));
  g.SetColWidth(1, static_cast<int>(std::lround(width * 0.23)));
  g.SetText(0, 0, "Statistic");
  g.SetText(0, 1, "100+");
  const char* labels[] = {"Rush Avg", "Rec Avg", "Pass Comp%", "Pass Int%", "Pass Yards/Att", "Pass Yards/Comp",
                          "Kick Ret Avg", "Punt Ret Avg", "Punt Avg", "Field Goal%"};
  for (int i = 0; i < 10; ++i) g.SetText(i + 1, 0, labels[i]);
  // The year falls back to 2019 outside the table's useful span, then to the nearest year
  // the table has a row for.
  const long year = EraNearestRowYear(PlayerEraGridYear(r.SeasonYearOffset));
  // Fixes the year once, so every era figure on the page comes from the same table row.
  const auto era = [year](const EraRealTable& t) { return EraValue(t, 1, year); };
  // value is player rate / era rate; an era rate of 0 leaves the cell empty.
  const auto put = [&](int row, double player, double eraRate) {
    if (eraRate == 0) return;
    // An index in which 100 equals the era: 4.5 yards a rush against 4.0 gives 112.5, plus 0.5 is
    // 113. Rows whose conditions below fail keep an empty cell, which tells "no data" apart from a
    // poor figure.
    g.SetText(row, 1, std::to_string(Int(player / eraRate * 100 + 0.5)));
  };
  if (r.RushAttempts > 0 && r.RushYards > 0) put(1, static_cast<double>(r.RushYards) / r.RushAttempts, era(Era.EraAverageA));
  if (r.Receptions != 0 && r.ReceivingYards > 0)
    put(2, static_cast<double>(r.ReceivingYards) / r.Receptions, era(Era.EraYardsPerCompletion));
  const double eraComp = era(Era.EraCompletionPercent), eraPerComp = era(Era.EraYardsPerCompletion);
  if (r.PassAttempts > 0) {
    put(3, static_cast<double>(r.PassCompletions) / r.PassAttempts * 100, eraComp);
    // Fewer interceptions are better, so this row divides the era's rate by his: 4 % against his 2
    // % gives 200. With none thrown there is nothing to divide by, and a fixed 999 is shown.
    if (r.PassInterceptions == 0)
      g.SetText(4, 1, "999");
    else
      put(4, era(Era.EraInterceptionPercent) / 100, static_cast<double>(r.PassInterceptions) / r.PassAttempts);
    // The era's yards per attempt are derived from two other columns: 12 yards a completion at 60
    // % make 7.2.
    put(5, static_cast<double>(r.PassYards) / r.PassAttempts, eraPerComp * eraComp / 100);
  }
  if (r.PassCompletions > 0) put(6, static_cast<double>(r.PassYards) / r.PassCompletions, eraPerComp);
  if (r.KickReturns != 0 && r.KickReturnYards > 0)
    put(7, static_cast<double>(r.KickReturnYards) / r.KickReturns, era(Era.EraKickoffReturnAverage));
  if (r.PuntReturns > 0 && r.PuntReturnYards > 0)
    put(8, static_cast<double>(r.PuntReturnYards) / r.PuntReturns, era(Era.EraPuntReturnAverage));
  if (r.Punts != 0 && r.PuntYards > 0) put(9, static_cast<double>(r.PuntYards) / r.Punts, era(Era.EraPuntAverage));
  if (r.FieldGoalsAttempted != 0)
    put(10, static_cast<double>(r.FieldGoalsMade) / r.FieldGoalsAttempted, era(Era.EraFieldGoalPercent));
}

}  // namespace gv
