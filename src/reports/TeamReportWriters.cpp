// The team's offensive analysis of its real-life season, its depth charts, and the penalty
// and blocking lists of the statistics set shown.
#include <string>
#include <utility>
#include <vector>

#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "reports/TeamReports.h"
#include "stats/TeamStatTables.h"

namespace gv {
namespace teamreports {

namespace {

// Matches the roster entry of the current slot against CurrentTeamNumber, so both globals must
// describe the same team before a report runs. If they differ, the players of the slot fail this
// test and the analysis prints its headings alone.
bool OfTeam(int p) {
  return League.SlotPlayerIds[League.CurrentTeamSlot][p].TeamNumber == League.CurrentTeamNumber;
}

// The position the analysis shows: offence, else special teams, else defence.
std::string AnalysisPosition(const PlayerIdentity& id) {
  std::string text = Trim(id.OffensePosition);
  if (text.empty()) text = Trim(id.SpecialTeamsPosition);
  if (text.empty()) text = Trim(id.DefensePosition);
  return text;
}

// Sort base that keeps the positions apart: the groups lie 3000 apart and the caller adds yards or
// receptions, so the order of groups holds while that figure stays below 3000. A back with 1200
// yards gets 19200 and an RB-WR with 900 gets 15900. Codes not listed, and players without an
// offensive position, start from 0 and come last.
double AnalysisGroup(const PlayerIdentity& id) {
  const std::string off = RTrim(id.OffensePosition);
  if (off == "RB") return 18000;
  if (off == "RB-WR") return 15000;
  if (off == "WR") return 12000;
  if (off == "TE-WR") return 9000;
  if (off == "TE" || off == "HB") return 6000;
  if (off == "QB") return 3000;
  return 0;
}

// The known letters give four characters each, to stand under the "Type" heading; another letter
// gives an empty text.
std::string RunningStyle(const std::string& letter) {
  if (letter == "I") return "  In";
  if (letter == "O") return " Out";
  if (letter == "Q") return "  QB";
  if (letter == "B") return "Both";
  return "";
}

std::string Average(double value) { return Wide(Format(value, "#0.0"), 5); }

// The table index whose name and slot labels formation f shows: the game plan may name
// another entry for formations 1 and 2.
int ShownEntry(int f, bool offense) {
  // Only formations 1 and 2 can be redirected. A team number outside the table, or a choice
  // outside 1 to FormationTableCount, falls through to f itself, so with f in range the result can
  // index the formation tables.
  const int team = League.CurrentTeamNumber;
  if ((f == 1 || f == 2) && team >= 1 && team <= MaxTeamNumber) {
    const TeamGamePlan& plan = League.GamePlans[team];
    const int choice = offense ? plan.OffenseFormationChoices[f] : plan.DefenseFormationChoices[f];
    if (choice >= 1 && choice <= FormationTableCount) return choice;
  }
  return f;
}

// Prints the formations in blocks of three side by side: block b holds 3b - 2 to 3b, so block 4
// shows 10, 11 and 12. Offence has 12 formations in four blocks, defence 15 in five. Changing the
// number of blocks changes which lineup entries are read.
void DepthReport(ReportText& out, bool offense) {
  LeagueState& L = League;
  const int slot = L.CurrentTeamSlot;
  LineComposer line(out);
  line.Put(Trim(L.SlotTeam[slot].LocationName) + (offense ? " Offensive Depth" : " Defensive Depth")).EndLine();
  line.EndLine();
  const int blocks = offense ? 4 : 5;
  const int columns[] = {1, 32, 64};
  for (int b = 1; b <= blocks; ++b) {
    for (int k = 0; k < 3; ++k) {
      const int f = 3 * b - 2 + k;
      const int entry = ShownEntry(f, offense);
      line.Tab(columns[k]).Put(offense ? Formations.OffenseFormationNames[entry] : Formations.DefenseFormationNames[entry]);
    }
    line.EndLine();
    for (int s = 1; s <= LineupSlotCount; ++s) {
      for (int k = 0; k < 3; ++k) {
        const int f = 3 * b - 2 + k;
        const int entry = ShownEntry(f, offense);
        if (offense) {
          // The formation being printed is also stored in the shared Game state, for offence and
          // defence separately. These values are not restored, so after the report they still name
          // the last formation printed, 12 for offence or 15 for defence.
          Game.OffenseFormation = f;
          Game.OffenseFormationTableIndex = entry;
        } else {
          Game.DefenseFormation = f;
          Game.FormationTableIndex = entry;
        }
        const std::string& label =
            offense ? Formations.OffenseSlotPositions[s][entry] : Formations.DefenseSlotPositions[s][entry];
        // The label comes from the table entry shown, but the player comes from the lineup of f
        // itself. If the game plan names entry 7 for formation 1, the labels are those of 7 and
        // the names those of lineup 1. A player number outside the roster leaves the label without
        // a name.
        const int p = offense ? L.OffenseLineups[slot][f][s] : L.DefenseLineups[slot][f][s];
        line.Tab(columns[k]).Put(label).Tab(columns[k] + 4);
        if (p >= 1 && p <= RosterSize) line.Put(L.PlayerShortNames[slot][p]);
      }
    }
    line.EndLine();
    line.EndLine();
  }
}

}  // namespace

// Runs the same steps twice, first for rushing and then for receiving: collect the team's players
// with a figure in the real-life set, sort them by position group and print them. A player who
// both ran and caught passes appears in both parts.
void OffenseAnalysisReport(ReportText& out) {
  LeagueState& L = League;
  const int slot = L.CurrentTeamSlot;
  LineComposer line(out);
  line.Put(ReportTeamTitle(L.SlotTeam[slot]) + " Offensive Analysis(Real)").EndLine();
  line.EndLine();
  for (const bool rushing : {true, false}) {
    std::vector<std::pair<int, double>> listed;
    for (int p = 1; p <= RosterSize; ++p) {
      const PlayerIdentity& id = L.SlotPlayerIds[slot][p];
      const PlayerSeasonStats& s = L.SlotPlayerStats[RealStatSet][slot][p];
      const int count = rushing ? s.RushAttempts : s.Receptions;
      if (!OfTeam(p) || (rushing ? count <= 0 : count == 0) || AnalysisPosition(id).empty()) continue;
      // The key is the position group plus rushing yards or receptions, so a WR with 60 catches
      // gets 12060 and stands above a TE with 80, who gets 6080. It serves the sort only and is
      // not printed.
      listed.emplace_back(p, AnalysisGroup(id) + (rushing ? s.RushYards : s.Receptions));
    }
    SortDescendingForward(listed);
    if (rushing)
      line.Tab(7).Put("Rushing").Tab(28).Put("Att  Yds Lg  Ave Td   Type Short Break   Key  Att/G").EndLine();
    else
      line.Tab(7).Put("Receiving").Tab(28).Put(" No  Yds Lg  Ave Td   Rate  Doubled   No/G").EndLine();
    for (const auto& [p, key] : listed) {
      const PlayerIdentity& id = L.SlotPlayerIds[slot][p];
      const PlayerSeasonStats& s = L.SlotPlayerStats[RealStatSet][slot][p];
      line.Put(PadField(AnalysisPosition(id), 3) + " " + L.PlayerLastNames[slot][p] + "," + L.PlayerFirstNames[slot][p]);
      line.Tab(27);
      if (rushing) {
        const PlayerTraits& traits = L.SlotPlayerTraits[slot][p];
        line.Put(CutWidth(s.RushAttempts, 4) + CutWidth(s.RushYards, 5) + CutWidth(s.RushLong, 3) +
                 CutAverage(s.RushYards, s.RushAttempts, "#0.0") + CutWidth(s.RushTouchdowns, 3) + "   ");
        line.Put(RunningStyle(id.RushingStyle));
        line.Put("   " + std::to_string(traits.ShortYardage) + "     " + std::to_string(traits.Breakaway));
        line.Put("   " + Average(L.KeyedCorrectlyRating[slot][p]));
        line.Put("  " + CutAverage(s.RushAttempts, s.Games, "#0.0")).EndLine();
      } else {
        const int rating = L.SlotPlayerRatings[slot][p].ReceivingRating;
        // Ratings from 0 up give three characters, which keeps the columns after them in place: 7
        // gives two blanks and the digit, 10 gives one blank and the number, and 12 is shown as
        // "10+".
        const std::string picture = rating > 10 ? "10+" : rating == 10 ? " 10" : "  " + std::to_string(rating);
        line.Put(CutWidth(s.Receptions, 4) + CutWidth(s.ReceivingYards, 5) + CutWidth(s.ReceivingLong, 3) +
                 CutAverage(s.ReceivingYards, s.Receptions, "#0.0") + CutWidth(s.ReceivingTouchdowns, 3) + "   ");
        line.Put(picture + "    " + Average(L.DoubleCoveredPercent[slot][p]) + "   ");
        line.Put(CutAverage(s.Receptions, s.Games, "#0.0")).EndLine();
      }
    }
    if (rushing) line.EndLine();
  }
}

void OffenseDepthReport(ReportText& out) { DepthReport(out, true); }
void DefenseDepthReport(ReportText& out) { DepthReport(out, false); }

void PenaltyReport(ReportText& out) {
  LeagueState& L = League;
  const int slot = L.CurrentTeamSlot;
  LineComposer line(out);
  line.Put(ReportTeamTitle(L.SlotTeam[slot]) + " Penalties").EndLine();
  line.Put("Penalties").Tab(17).Put(" No Yards").EndLine();
  // For the real-life set the report ends after its headings; the player lines are written only
  // for the other statistics sets.
  if (L.CurrentStatSet == RealStatSet) return;
  // The list of players and its length are read from TeamStats, so they must be filled for this
  // team beforehand. The clamp keeps the loop within the roster size if the count is negative or
  // too large, and the order of the list is kept as it stands.
  const int count = std::clamp<int>(TeamStats.PenaltySectionCount, 0, RosterSize);
  for (int k = 1; k <= count; ++k) {
    const int p = TeamStats.PenaltySectionSlots[k];
    if (p < 1 || p > RosterSize) continue;
    const PlayerExtraStats& x = L.SlotPlayerExtraStats[L.CurrentStatSet][slot][p];
    line.Put(L.SlotPlayerIds[slot][p].ShortName).Tab(16);
    line.Put(Wide(Format(x.Penalties, "###"), 4) + Wide(Format(x.PenaltyYards, "###0"), 5)).EndLine();
  }
}

void BlockingReport(ReportText& out) {
  LeagueState& L = League;
  const int slot = L.CurrentTeamSlot;
  LineComposer line(out);
  line.Put(ReportTeamTitle(L.SlotTeam[slot]) + " Blocking ").EndLine();
  line.Tab(15).Put("Big Holes   Bad Runs   Sacks Allowed").EndLine();
  if (L.CurrentStatSet == RealStatSet) return;
  const int count = std::clamp<int>(TeamStats.BlockingListCount, 0, RosterSize);
  for (int k = 1; k <= count; ++k) {
    const int p = TeamStats.BlockingSectionSlots[k];
    // An entry that names no roster slot is passed over without leaving an empty line, because p
    // indexes the player tables directly below.
    if (p < 1 || p > RosterSize) continue;
    const PlayerExtraStats& x = L.SlotPlayerExtraStats[L.CurrentStatSet][slot][p];
    line.Put(L.SlotPlayerIds[slot][p].ShortName).Tab(16);
    line.Put(Wide(Format(x.BigHoles, "##0"), 4) + "       " + Wide(Format(x.BadRuns, "###0"), 5) + "       " +
             Wide(Format(x.SacksAllowed, "###0"), 5))
        .EndLine();
  }
}

}  // namespace teamreports
}  // namespace gv
