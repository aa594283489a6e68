// The ratings grid beside the player window's tabs and the usage grid of its "Ratings" page.
#include <algorithm>
#include <string>

#include "league/EraTable.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/TeamLoadRules.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "players/PlayerWindowInternal.h"
#include "roster/TeamBoardState.h"

namespace gv {

namespace {

// Rebuilds both grids from League.CurrentTeamSlot and League.CurrentPlayerIndex each time
// DisplayRatings runs. The usage grid is emptied first and refilled just for a roster index,
// setting real-life counts beside replay or carried-in ones. The ratings grid is then laid out,
// written group by group, and blanked again where a group does not apply, so the order of the
// steps decides what stays visible. For the spare player a route range is worked out from his real
// receiving line before the receiving rows read it. Row numbers are shared between the label
// table, the spacer and separator lists and the literal indices, so moving a row means changing
// them all.
constexpr int SpacerRows[] = {0, 3, 8, 14, 17, 22, 25};
constexpr int SeparatorRows[] = {3, 8, 14, 17, 22, 25};
constexpr double NormalRowHeight = 240;  // twips

// The index is the grid row; the empty entries are row 0 and the separator rows, whose text is
// replaced by dashes later.
const char* const RatingLabels[RatingsGridRows] = {
    "",
    " Run Block",
    " Pass Block",
    "",
    " Receiving-Catch",
    " Receiving-RAC",
    " Receiving-Routes",
    " Double Covered",
    "",
    " Rushing Style",
    " Short Yardage",
    " Breakaway Rushing",
    " Keyed Correctly",
    " Workhorse",
    "",
    " QB Pressure",
    " QB Audible",
    "",
    " Run Defense",
    " Pass Defense",
    " Pass Rush",
    " Total Defense",
    "",
    " Kickoff Distance",
    " Opp Kick Return Adj",
    "",
    " ST Coverage",
    " Durability: Multi-Game",
    " Durability: In-Game",
    " Penalties",
    " Contract",
};

std::string Rated(int r) { return r > 10 ? std::string("10+") : std::to_string(r); }

// Stored seasons count from 1850, so 133 gives 1983. A result outside 1910..2050 falls back to
// 2050; an unset offset of 0 gives 1850 and therefore 2050.
int EraYear(int offset) {
  const int y = offset + 1850;
  return y < 1910 || y > 2050 ? 2050 : y;
}

// Column 1 or 2 of the usage grid: the seven counts, each only when it passes its test.
void UsageCounts(GridData& g, int col, int rushes, int catches, int passes, int kickReturns, int puntReturns,
                 int punts, int fieldGoals) {
  // A count that fails its test leaves its cell as it was, so the column must be cleared
  // beforehand. Rows tested with != 0 would also show a negative number, those tested with > 0
  // would not.
  if (rushes > 0) g.SetText(1, col, std::to_string(rushes));
  if (catches != 0) g.SetText(2, col, std::to_string(catches));
  if (passes > 0) g.SetText(3, col, std::to_string(passes));
  if (kickReturns != 0) g.SetText(4, col, std::to_string(kickReturns));
  if (puntReturns > 0) g.SetText(5, col, std::to_string(puntReturns));
  if (punts != 0) g.SetText(6, col, std::to_string(punts));
  if (fieldGoals != 0) g.SetText(7, col, std::to_string(fieldGoals));
}

// The value columns are cleared first, so no earlier player's counts stay behind.
void ClearUsageGrid() {
  GridData& g = PlayerWindow.UsageGrid;
  g.SetRows(9);
  g.SetCols(3);
  // Row 0 and column 0 are not touched.
  for (int r = 1; r <= 8; ++r)
    for (int c = 1; c <= 2; ++c) g.SetText(r, c, "");
}

// The caller must pass a roster index, since p also indexes the per-player arrays of the team's
// game plan.
void FillUsageGrid(int s, int p, const PlayerRef& pl) {
  GridData& g = PlayerWindow.UsageGrid;
  const PlayerSeasonStats& real = pl.Real;
  UsageCounts(g, 1, real.RushAttempts, real.Receptions, real.PassAttempts, real.KickReturns, real.PuntReturns,
              real.Punts, real.FieldGoalsAttempted);
  const int team = League.SlotTeamNumber[s];
  int seasonLength = EraValue(Era.EraGamesPerSeason, 1, EraYear(real.SeasonYearOffset));
  // A team of type "C" takes its season length from its own real record instead of the era table:
  // 8 wins, 3 losses and 1 tie make 12, so a player with 10 games shows 2 missed.
  if (Trim(League.SlotTeam[s].TeamType) == "C" && team >= 1 && team <= MaxTeamNumber) {
    const TeamMisc& m = League.TeamMiscRecords[team];
    seasonLength = m.RealWins + m.RealLosses + m.RealTies;
  }
  g.SetText(8, 1, seasonLength == 0 ? std::string("-") : std::to_string(seasonLength - real.Games));
  if (LeagueRules.PlayoffModule != 1) {
    const PlayerSeasonStats& rep = pl.Replay;
    UsageCounts(g, 2, rep.RushAttempts, rep.Receptions, rep.PassAttempts, rep.KickReturns, rep.PuntReturns,
                rep.Punts, rep.FieldGoalsAttempted);
    // Games missed in the replay are counted against the team number in the player's own record,
    // not the team in the displayed slot. Before that team has played, the cell stays blank.
    const int own = pl.Id.TeamNumber;
    if (own >= 1 && own <= MaxTeamNumber) {
      const TeamRecord& t = League.LeagueTeams[own];
      const int played = t.Wins + t.Losses + t.Ties;
      if (played > 0) g.SetText(8, 2, std::to_string(played - rep.Games));
    }
  } else if (team >= 1 && team <= MaxTeamNumber) {
    // A playoff module compares with the regular season carried into it.
    for (int r = 2; r <= 8; ++r) g.SetText(r, 2, "");
    const TeamGamePlan& plan = League.GamePlans[team];
    UsageCounts(g, 2, plan.RegularSeasonRushAttempts[p], plan.RegularSeasonReceptions[p],
                plan.RegularSeasonPassAttempts[p], plan.RegularSeasonKickReturns[p], plan.RegularSeasonPuntReturns[p],
                plan.RegularSeasonPunts[p], plan.RegularSeasonFieldGoalAttempts[p]);
    const int missed = plan.RegularSeasonGamesMissed[p];
    if (missed != 0) g.SetText(8, 2, std::to_string(missed));
  }
}

// Returns an empty text when the coverage rule is off. A stored grade wins; a grade of 0 is
// replaced only for a player with at least 3 real tackles who is neither a ball handler or
// receiver nor a linebacker or defensive back. He gets -1, or -2 as an offensive lineman, kicker
// or punter, so a guard with 3 tackles reads "ST -2".
std::string CoverageGrade(const PlayerRef& pl) {
  if (LeagueRules.SpecialTeamsCoverage == 0) return "";
  int grade = pl.Usage.CoverageRating;
  const std::string o = Trim(pl.Id.OffensePosition), d = Trim(pl.Id.DefensePosition);
  const std::string k = Trim(pl.Id.SpecialTeamsPosition);
  if (grade == 0 && pl.Real.Tackles > 2 && !(Left(o, 2) == "QB" || Left(o, 2) == "RB" || Left(o, 2) == "WR" ||
                                             Left(o, 2) == "TE") &&
      !(EndsWith(d, "LB") || Left(d, 2) == "DB" || Left(d, 2) == "CB" || Left(d, 1) == "S")) {
    grade = -1;
    if (IsOneOf(o, {"T", "G", "C", "C-G", "C-T", "G-T", "OL"}) || Left(k, 1) == "K" || Left(k, 1) == "P") grade = -2;
  }
  if (grade == 0) return "ST 0";
  // Only a positive grade needs its sign added; to_string already writes the minus.
  return grade > 0 ? "ST +" + std::to_string(grade) : "ST " + std::to_string(grade);
}

// A blank or unknown letter also reads as "Balanced".
std::string StyleText(const std::string& letter) {
  if (letter == "I") return "Inside";
  if (letter == "O") return "Outside";
  if (letter == "E") return "End Runs";
  if (letter == "Q") return "QB Runs";
  return "Balanced";
}

}  // namespace

std::string DashLine() { return std::string(99, '-'); }

// Grades 1 to 5 how deep a receiver's routes run, by comparing his yards per catch with the era's,
// then adjusting for position and longest catch. For example, 600 yards on 40 catches is 15 a
// catch; against an era value of 12 the ratio is 1.25, which starts him at 4.
int SparePlayerRouteRange(int s) {
  PlayerRef pl = PlayerAt(s, SparePlayerIndex);
  const PlayerSeasonStats& r = pl.Real;
  // The floor of 9 also keeps the division below from meeting a zero era value.
  const double era = std::max(EraValue(Era.EraYardsPerCompletion, 1, EraYear(r.SeasonYearOffset)), 9.0);
  const double catches = r.Receptions;
  const double perCatch = catches > 0 ? r.ReceivingYards / catches : 0;
  const double ratio = perCatch / era;
  // Under 10 catches the touchdown rate counts as 0, so a small sample cannot earn the steps that
  // depend on it.
  const double tdRate = catches >= 10 ? r.ReceivingTouchdowns / catches : 0;
  const int longest = r.ReceivingLong;
  int range = 1;
  if (ratio >= 1.2) {
    range = 4;
    // Range 5 takes a catch of 50 yards or more plus either a ratio of 1.3 with over 10%
    // touchdowns or 1.4 with over 5%.
    if ((ratio >= 1.3 && tdRate > 0.1 && longest > 49) || (tdRate > 0.05 && ratio >= 1.4 && longest > 49)) range = 5;
  } else if (ratio >= 1) {
    range = 3;
    if (ratio >= 1.05 && tdRate > 0.05 && r.ReceivingTouchdowns > 4 && longest > 49) range = 4;
  } else if (ratio >= 0.8) {
    range = 2;
  }
  const std::string o = Trim(pl.Id.OffensePosition);
  if (o == "RB" || o == "QB-RB") {
    // The caps for backs apply in turn: one with 4 catches and a ratio of 1.25 goes from 4 to 3,
    // to 2, to 1.
    if (range > 3 && (catches < 40 || ratio < 1)) range = 3;
    if (range >= 2 && catches < 10) range = 2;
    if (range >= 1 && catches < 5) range = 1;
  } else if ((o == "WR" || o == "TE-WR") && range < 2) {
    range = 2;
  }
  // This raise must precede the caps below, which can take it back: a WR with ratio 0.9 and a
  // longest catch of 20 goes from 2 to 3 here and returns to 2.
  if (EndsWith(o, "WR") && range < 3 && (ratio > 0.85 || longest > 29)) range = 3;
  if (range > 3 && longest < 35 && ratio < 1.2) range = 3;
  if (range > 2 && longest < 25 && ratio < 1.1) range = 2;
  if (range > 4 && longest < 50) range = 4;
  return std::clamp(range, 1, 5);
}

void DisplayRatings() {
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  if (!PlayerInRange(s, p)) return;
  PlayerRef pl = PlayerAt(s, p);
  GridData& g = PlayerWindow.RatingsGrid;
  g.SetRows(RatingsGridRows);
  g.SetCols(2);
  g.FixedRows = 1;
  g.FixedCols = 1;
  g.Clear();

  // 1. Colours.
  const int team = League.SlotTeamNumber[s];
  // Without a valid team, or with a selected slot beyond the roster, the headings are white on
  // black instead of in team colours.
  if (team < 1 || team > MaxTeamNumber || TeamBoard.SelectedPlayerSlot > RosterSize) {
    g.ForeColorFixed = 0xFFFFFF;
    g.BackColorFixed = 0;
  } else {
    g.ForeColorFixed = League.TeamMiscRecords[team].HomeTextColor;
    g.BackColorFixed = League.TeamMiscRecords[team].HomeBackColor;
  }

  // 2. The usage grid, for a rostered player.
  ClearUsageGrid();
  // Any other index, such as the spare player's, keeps the emptied usage grid.
  if (RosterIndex(p)) FillUsageGrid(s, p, pl);
  if (p == SparePlayerIndex) pl.ReceiverRouteRange = static_cast<int16_t>(SparePlayerRouteRange(s));

  // 3. Layout: labels, thin spacer rows, separators.
  g.SetColWidth(0, 2700);
  g.SetColWidth(1, 1230);
  for (int r = 0; r < RatingsGridRows; ++r) {
    g.SetText(r, 0, RatingLabels[r]);
    g.SetRowHeight(r, static_cast<int>(NormalRowHeight));
  }
  // Must follow the loop above, which gives every row the full height; these rows end at 60 twips.
  for (int r : SpacerRows) g.SetRowHeight(r, static_cast<int>(NormalRowHeight * 0.25));
  for (int r : SeparatorRows) {
    g.SetText(r, 0, DashLine());
    g.SetText(r, 1, DashLine());
  }

  const PlayerRatings& rt = pl.Ratings;
  const PlayerSeasonStats& real = pl.Real;
  const std::string o = Trim(pl.Id.OffensePosition), d = Trim(pl.Id.DefensePosition);
  // 4. Blocking.
  if (!(o == "QB" || o == "QB-RB" || o.empty()) || rt.RunBlocking != 0 || rt.PassBlocking != 0) {
    g.SetText(1, 1, Rated(rt.RunBlocking));
    g.SetText(2, 1, Rated(rt.PassBlocking));
  }
  // 5. Receiving.
  g.SetText(4, 1, Rated(rt.ReceivingRating));
  g.SetText(5, 1, Rated(pl.ReceivingRacRating));
  const int range = pl.ReceiverRouteRange;
  // The range check guards the table index; anything outside 1..5 shows a blank.
  g.SetText(6, 1, range >= 1 && range <= 5 ? StartupTables.RouteRangeCodes[range] : std::string());
  g.SetText(7, 1, Format(pl.DoubleCoveredPercent, "#0") + "%");
  if (rt.ReceivingRating == 0 && real.Receptions == 0 && real.ReceivingYards == 0)
    for (int r = 4; r <= 7; ++r) g.SetText(r, 1, "");
  // 6. Rushing style (runner style classified at load for a rostered player).
  if (RosterIndex(p) && pl.Usage.RunnerStyleMarker != 11 && PlayerDisplayWritesStored()) ClassifyRunnerStyle();
  if (!(real.RushAttempts < 1 && real.Receptions == 0 && real.PassAttempts < 1 && Left(o, 2) != "RB"))
    g.SetText(9, 1, StyleText(Trim(pl.Id.RushingStyle)));
  g.SetText(10, 1, std::to_string(pl.Traits.ShortYardage));
  g.SetText(11, 1, std::to_string(pl.Traits.Breakaway));
  g.SetText(12, 1, Format(pl.KeyedCorrectlyRating, "##.0"));
  g.SetText(13, 1, pl.WorkhorseBonus > 0 ? Format(pl.WorkhorseBonus, "+#.0") : std::string());
  // 7. Rushing rows only for runners.
  if (real.RushAttempts == 0) g.SetText(12, 1, "");
  if (!IsOneOf(Left(o, 2), {"RB", "QB", "WR", "TE", "HB"}))
    for (int r = 9; r <= 13; ++r) g.SetText(r, 1, "");
  // 8. Quarterback traits.
  if (Left(o, 2) == "QB") {
    g.SetText(15, 1, std::to_string(pl.Traits.QbPressure));
    g.SetText(16, 1, std::to_string(pl.Traits.QbAudible));
  }
  // 9. Defence.
  if (!d.empty()) {
    g.SetText(18, 1, Rated(rt.RunDefense));
    g.SetText(19, 1, Rated(rt.PassDefense));
    g.SetText(20, 1, Rated(rt.PassRush));
    g.SetText(21, 1, Rated(rt.OverallDefense));
  }
  // 10. Kicking: a kicker or punter, or anyone kicking off beyond 55.
  const int kickoff = pl.Id.KickoffAverage;
  // A kickoff average of 0 never shows. A listed specialist shows any other value, while another
  // player needs at least 56.
  if (kickoff != 0 && (IsOneOf(Trim(pl.Id.SpecialTeamsPosition), {"P", "K", "K-P", "ALL"}) || kickoff > 55)) {
    g.SetText(23, 1, std::to_string(kickoff));
    g.SetText(24, 1, std::to_string(pl.Id.KickoffAdjust));
  }
  // 11. to 13.
  g.SetText(26, 1, CoverageGrade(pl));
  g.SetText(27, 1, std::to_string(pl.Traits.Durability));
  g.SetText(28, 1, pl.Traits.DurabilityTrend == 'e' ? "+Strong" : pl.Traits.DurabilityTrend == 'c' ? "-Weak" : "Average");
  const std::string pen = pl.Id.PenaltyLetter;
  g.SetText(29, 1, pen == "+" ? "+Fewer" : pen == "-" ? "-More" : "Average");
  g.SetText(30, 1, rt.Contract);
  // Clears the whole value column, dashes included, while the labels stay. It has to come after
  // every step that writes a value.
  if (LeagueRules.HideRealStats != 0)
    for (int r = 0; r < RatingsGridRows; ++r) g.SetText(r, 1, "");
  for (int r = 1; r < RatingsGridRows; ++r) {
    bool separator = false;
    for (int q : SeparatorRows) separator = separator || q == r;
    // Indents the values by one space like the labels; blank cells stay empty.
    if (!separator && !g.Text(r, 1).empty()) g.SetText(r, 1, " " + g.Text(r, 1));
  }
  // The grid's height, and the help label and player list under it.
  double height = 1.5 * NormalRowHeight;
  for (int r = 0; r < RatingsGridRows; ++r) height += g.RowHeight(r);
  FormControl& grid = PlayerControl("RatingsGrid");
  grid.Height = height;
  FormControl& help = PlayerControl("RatingsHelpLabel");
  help.Left = grid.Left;
  // Each control is placed from the one above it, so grid, help label and list must be set in this
  // order.
  help.Top = grid.Top + grid.Height;
  FormControl& list = PlayerControl("PlayerList");
  list.Left = grid.Left;
  list.Top = help.Top + help.Height + 50;
  // The list reaches down to 900 above the form's design height, but is never shorter than 600.
  list.Height = std::max(600.0, PlayerFormDesignHeight - 900 - list.Top);
}

}  // namespace gv
