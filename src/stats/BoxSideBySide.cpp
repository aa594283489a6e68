/*
 * Prints the players' game figures of both teams next to each other, section by section from
 * passing to defense. Sections() builds a table in which each section carries its captions,
 * listing test, sort key and formatting functions, and PrintBoxSideBySide walks it with one loop,
 * so a section is changed in the table and not in the loop. For each section the players of both
 * sides are picked, sorted from high to low and printed row by row. Player figures come from the
 * game's statistics set; totals rows come from TeamStats, which must be filled beforehand except
 * for the pass targets, summed here.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "stats/BoxScoreText.h"
#include "stats/TeamStatTables.h"

namespace gv {

namespace {

// The value columns of side 2 in the table are those of side 1 plus this number, 12 to 57 and 14
// to 59. They are written out there, so moving the second half means changing them too.
constexpr long SecondSideColumn = 45;

using Line = PlayerSeasonStats;

// One section of the report. The texts that columns and totals return start at the value column,
// directly under the captions, so the widths of their parts must add up in step with the caption
// text. An empty totals function means that the section has no totals row.
struct Section {
  const char* name;
  long valueColumn1, valueColumn2;
  const char* captions;
  // This test decides whether a player appears at all; the key below only orders those who do.
  std::function<bool(const Line&)> listed;
  std::function<double(const Line&)> key;
  // The player's columns; p is the roster slot of the side.
  std::function<std::string(int side, int p, const Line&)> columns;
  // The totals row, for the sections that have one (rows: longer list + extra rows).
  std::function<std::string(int side)> totals;
  // Rows added below the longer list. A side's totals stand in the row after its own last player,
  // so a section with totals needs at least 1 here, or the longer side's totals would never be
  // reached.
  int extraRows = 0;
};

std::string TeamName(int side) {
  const TeamRecord& team = League.SlotTeam[side];
  std::string name = Trim(team.LocationName);
  // The nickname is added only when it differs from the location, so a team with the same text in
  // both is not named twice.
  if (Trim(team.Nickname) != name) name += " " + Trim(team.Nickname);
  return name;
}

// ComputePasserRating takes no arguments: side, player and statistics set are handed over through
// the league state, and the result is picked up from PlayerSummary right after the call. The
// current side and player stay at the last passer rated.
double Rating(int side, int p) {
  League.CurrentTeamSlot = side;
  League.CurrentPlayerIndex = p;
  League.CurrentStatSet = GameStatSet;
  ComputePasserRating();
  return PlayerSummary.ComputedStatValue;
}

std::string RatingColumn(double rating) {
  // The text is filled with blanks on the left to six characters and then cut to its last six, so
  // 98.6 and 158.3 end in the same column.
  std::string text = Format(rating, "##0.0");
  if (text.size() < 6) text.insert(0, 6 - text.size(), ' ');
  return Right(text, 6);
}

std::vector<Section> Sections() {
  std::vector<Section> s;
  // A passer who was sacked without throwing is listed too, with 0 attempts as his key. The column
  // widths 3, 4, 4, 3, 3, 3, 3 and 6 add up to 29, the length of the caption text.
  s.push_back({"Passing", 12, 57, "Cmp Att Yds 25 In Td Sk  Rate",
               [](const Line& l) { return l.PassAttempts + l.TimesSacked > 0; },
               [](const Line& l) { return double(l.PassAttempts); },
               [](int side, int p, const Line& l) {
                 return CutWidth(l.PassCompletions, 3) + CutWidth(l.PassAttempts, 4) + CutWidth(l.PassYards, 4) +
                        CutWidth(l.Passes25Plus, 3) + CutWidth(l.PassInterceptions, 3) +
                        CutWidth(l.PassTouchdowns, 3) + CutWidth(l.TimesSacked, 3) + RatingColumn(Rating(side, p));
               },
               nullptr});
  // Yards alone are enough to be listed, even negative ones, so the average may be asked for with
  // zero attempts. The order follows yards, not attempts.
  s.push_back({"Rushing", 12, 57, "Att Yds  Avg FD 10 Lg TD",
               [](const Line& l) { return l.RushAttempts > 0 || l.RushYards != 0; },
               [](const Line& l) { return double(l.RushYards); },
               [](int, int, const Line& l) {
                 return CutWidth(l.RushAttempts, 3) + CutWidth(l.RushYards, 4) +
                        CutAverage(l.RushYards, l.RushAttempts, "#0.0") + CutWidth(l.RushFirstDowns, 3) +
                        CutWidth(l.Rushes10Plus, 3) + CutWidth(l.RushLong, 3) + CutWidth(l.RushTouchdowns, 3);
               },
               [](int side) {
                 // The totals use the same order and widths as the players' columns above; a
                 // change to one has to be made in the other, or the totals no longer stand under
                 // their figures.
                 return CutWidth(TeamStats.TeamRushingAttempts[side], 3) + CutWidth(TeamStats.TeamRushingYards[side], 4) +
                        CutAverage(TeamStats.TeamRushingYards[side], TeamStats.TeamRushingAttempts[side], "#0.0") +
                        CutWidth(TeamStats.TeamRushingFirstDowns[side], 3) + CutWidth(TeamStats.TeamRuns10Plus[side], 3) +
                        CutWidth(TeamStats.TeamLongestRun[side], 3) + CutWidth(TeamStats.TeamRushingTouchdowns[side], 3);
               },
               2});
  // A player who was only thrown at, or only dropped passes, is listed as well. With 3 targets and
  // no catch his key is 0, which puts him behind everyone with a reception.
  s.push_back({"Receiving", 12, 57, "Tgt Dp Rec Yds  Avg FD 25 Lg TD",
               [](const Line& l) { return l.Receptions + l.Drops + l.ReceivingTargets > 0 || l.ReceivingYards > 0; },
               [](const Line& l) { return double(l.Receptions); },
               [](int, int, const Line& l) {
                 return CutWidth(l.ReceivingTargets, 3) + CutWidth(l.Drops, 3) + CutWidth(l.Receptions, 4) +
                        CutWidth(l.ReceivingYards, 4) + CutAverage(l.ReceivingYards, l.Receptions, "#0.0") +
                        CutWidth(l.ReceivingFirstDowns, 3) + CutWidth(l.Receptions25Plus, 3) +
                        CutWidth(l.ReceivingLong, 3) + CutWidth(l.ReceivingTouchdowns, 3);
               },
               [](int side) {
                 // The target total is the one figure here that PrintBoxSideBySide sets itself,
                 // just before the section's rows are printed.
                 return CutWidth(TeamStats.TeamPassTargets[side], 3) + CutWidth(TeamStats.TeamDroppedPasses[side], 3) +
                        CutWidth(TeamStats.TeamReceptions[side], 4) + CutWidth(TeamStats.TeamReceivingYards[side], 4) +
                        CutAverage(TeamStats.TeamReceivingYards[side], TeamStats.TeamReceptions[side], "#0.0") +
                        CutWidth(TeamStats.TeamReceivingFirstDowns[side], 3) + CutWidth(TeamStats.TeamReceptions25Plus[side], 3) +
                        CutWidth(TeamStats.TeamLongestReception[side], 3) + CutWidth(TeamStats.TeamReceivingTouchdowns[side], 3);
               },
               1});
  s.push_back({"Fumbles", 14, 59, " No Rec TD",
               [](const Line& l) { return l.Fumbles != 0 || l.FumblesRecovered != 0 || l.FumbleTouchdowns != 0; },
               [](const Line& l) { return l.Fumbles * 10.0 + l.FumblesRecovered; },
               [](int, int, const Line& l) {
                 return CutWidth(l.Fumbles, 3) + CutWidth(l.FumblesRecovered, 4) + CutWidth(l.FumbleTouchdowns, 3);
               },
               nullptr});
  s.push_back({"Kick Returns", 14, 59, " No Yds  Avg  Lg TD",
               [](const Line& l) { return l.KickReturns != 0 || l.KickReturnYards != 0; },
               [](const Line& l) { return double(l.KickReturnYards); },
               [](int, int, const Line& l) {
                 return CutWidth(l.KickReturns, 3) + CutWidth(l.KickReturnYards, 4) +
                        CutAverage(l.KickReturnYards, l.KickReturns, "##0.0") + CutWidth(l.KickReturnLong, 4) +
                        CutWidth(l.KickReturnTouchdowns, 3);
               },
               nullptr});
  // A fair catch alone gets a player listed, with no returns and no yards; he then ranks at key 0.
  s.push_back({"Punt Returns", 14, 59, " No Fc Yds  Avg  Lg TD",
               [](const Line& l) { return l.PuntReturns > 0 || l.PuntReturnYards != 0 || l.FairCatches != 0; },
               [](const Line& l) { return double(l.PuntReturnYards); },
               [](int, int, const Line& l) {
                 return CutWidth(l.PuntReturns, 3) + CutWidth(l.FairCatches, 3) + CutWidth(l.PuntReturnYards, 4) +
                        CutAverage(l.PuntReturnYards, l.PuntReturns, "##0.0") + CutWidth(l.PuntReturnLong, 4) +
                        CutWidth(l.PuntReturnTouchdowns, 3);
               },
               nullptr});
  s.push_back({"Kicking", 14, 59, "   Fg  Lg   Xp  Pts",
               [](const Line& l) { return l.ExtraPointsAttempted != 0 || l.FieldGoalsAttempted != 0; },
               [](const Line& l) { return double(l.FieldGoalsAttempted); },
               [](int, int, const Line& l) {
                 // Points are worked out here from the kicks made: 2 field goals of 3 and 4 extra
                 // points give 3 * 2 + 4 = 10. The order goes by field goals attempted, so a
                 // player who kicked only extra points has key 0.
                 return CutPair(l.FieldGoalsMade, l.FieldGoalsAttempted, 5) + CutWidth(l.FieldGoalLong, 4) +
                        CutPair(l.ExtraPointsMade, l.ExtraPointsAttempted, 5) +
                        CutWidth(3 * l.FieldGoalsMade + l.ExtraPointsMade, 5);
               },
               nullptr});
  // A blocked punt is enough to be listed, even when no punt is counted for the player.
  s.push_back({"Punting", 14, 59, " No Yds  Avg Tb 20 Bk Lg",
               [](const Line& l) { return l.Punts != 0 || l.PuntsBlocked != 0; },
               [](const Line& l) { return double(l.Punts); },
               [](int, int, const Line& l) {
                 return CutWidth(l.Punts, 3) + CutWidth(l.PuntYards, 4) + CutAverage(l.PuntYards, l.Punts, "##0.0") +
                        CutWidth(l.PuntTouchbacks, 3) + CutWidth(l.PuntsInside20, 3) + CutWidth(l.PuntsBlocked, 3) +
                        CutWidth(l.PuntLong, 3);
               },
               nullptr});
  s.push_back({"Defense", 12, 57, "Tkl Sk Def Stf Hur FF   INT",
               [](const Line& l) {
                 return l.InterceptionYards + l.Interceptions + l.Tackles + l.Sacks + l.Stuffs + l.Hurries +
                            l.PassesDeflected + l.ForcedFumbles >
                        0;
               },
               [](const Line& l) {
                 // Tackles lead the order and sacks come next: 7 tackles, 1 sack and 2 hurries
                 // make 712, ahead of 6 tackles and 3 sacks with 630. Interception yards count one
                 // each, so an interception returned 60 yards adds 61, more than six sacks do.
                 return l.Tackles * 100.0 + l.Sacks * 10.0 + l.Hurries + l.PassesDeflected + l.ForcedFumbles +
                        l.InterceptionYards + l.Interceptions;
               },
               [](int, int, const Line& l) {
                 return CutWidth(l.Tackles, 3) + CutWidth(l.Sacks, 3) + CutWidth(l.PassesDeflected, 4) +
                        CutWidth(l.Stuffs, 4) + CutWidth(l.Hurries, 4) + CutWidth(l.ForcedFumbles, 3) +
                        CutPair(l.Interceptions, l.InterceptionYards, 6);
               },
               nullptr});
  return s;
}

// The side's listed roster slots, in roster order, then sorted from high key to low.
std::vector<std::pair<int, double>> SideList(const Section& section, int side) {
  // Each entry pairs the roster slot with its key. Sorting breaks the roster order, so the slot
  // has to travel along for the name and figures to be found afterwards.
  std::vector<std::pair<int, double>> list;
  const int team = League.SlotTeamNumber[side];
  for (int p = 1; p <= RosterSize; ++p) {
    // A slot that does not belong to the side's team is passed over even if it holds figures.
    if (League.SlotPlayerIds[side][p].TeamNumber != team) continue;
    const Line& l = League.SlotPlayerStats[GameStatSet][side][p];
    if (section.listed(l)) list.push_back({p, section.key(l)});
  }
  SortDescendingForward(list);
  return list;
}

long TeamPassTargetsOf(int side) {
  long sum = 0;
  const int team = League.SlotTeamNumber[side];
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[side][p].TeamNumber == team)
      sum += League.SlotPlayerStats[GameStatSet][side][p].ReceivingTargets;
  return sum;
}

}  // namespace

void PrintBoxSideBySide(ReportText& out) {
  League.CurrentStatSet = GameStatSet;
  LineComposer line(out);
  // A blank line sets the names off from what stands above, except in a team report.
  if (Report.ReportKind != "TEAMREPORT") line.EndLine();
  line.Put(TeamName(1)).Tab(SecondSideColumn).Put(TeamName(2)).EndLine();

  bool first = true;
  for (const Section& section : Sections()) {
    if (!first) line.EndLine();
    first = false;
    line.Put(section.name).Tab(section.valueColumn1).Put(section.captions);
    line.Tab(SecondSideColumn).Put(section.name).Tab(section.valueColumn2).Put(section.captions).EndLine();

    // This array counts from 0 while sides count from 1, hence the side - 1 where a list is picked
    // below.
    const std::vector<std::pair<int, double>> lists[] = {SideList(section, 1), SideList(section, 2)};
    // The sums have to be stored before the row loop, whose totals row reads them. The section is
    // recognized by its name here and at the on-screen stop below, so renaming it in the table
    // would disable both.
    if (section.totals && std::string(section.name) == "Receiving")
      for (int side = 1; side <= GameSideCount; ++side) TeamStats.TeamPassTargets[side] = TeamPassTargetsOf(side);
    // With 3 rushers against 5 and 2 extra rows there are 7 rows: side 1's totals stand in row 4,
    // side 2's in row 6, and row 7 is blank. A section without totals gets just the rows of the
    // longer list.
    const int rows = static_cast<int>(std::max(lists[0].size(), lists[1].size())) + section.extraRows;
    for (int k = 1; k <= rows; ++k) {
      for (int side = 1; side <= GameSideCount; ++side) {
        if (side == 2) line.Tab(SecondSideColumn);
        const auto& list = lists[side - 1];
        const long valueColumn = side == 1 ? section.valueColumn1 : section.valueColumn2;
        const int count = static_cast<int>(list.size());
        if (k <= count) {
          const int p = list[k - 1].first;
          // Names are cut to 11 characters so that they end before the figures, which start at
          // column 12 in the tightest sections.
          line.Put(Left(League.PlayerShortNames[side][p], 11)).Tab(valueColumn);
          line.Put(section.columns(side, p, League.SlotPlayerStats[GameStatSet][side][p]));
        } else if (k == count + 1 && section.totals) {
          // A side without a listed player has its totals in the first row. Rows after the totals
          // leave that side's half empty.
          line.Tab(valueColumn).Put(section.totals(side));
        }
      }
      line.EndLine();
    }
    // The on-screen views show passing, rushing and receiving only. The test stands after the row
    // loop, so the receiving totals are still printed.
    if (Report.OnScreenBoxPrint == 1 && std::string(section.name) == "Receiving") return;
  }
}

}  // namespace gv
