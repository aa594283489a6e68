/*
 * Works out what share of the logged plays at the coming snap's down and distance were of each
 * kind, and writes the shares into the scouting grid. DisplayScoutingGrid takes the sides,
 * formations and down from Game, then walks the logs twice through EachEntry, first the offence's
 * and then the defence's. Both walks count into the same Tally, whose index is also the grid row,
 * so the first half must be written out before the tally is cleared for the second.
 */
#include "display/ScoutingGrid.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "display/DisplayHelpers.h"
#include "session/SidePanels.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "reports/Scouting.h"

namespace gv {

namespace {

// Counter k is printed in grid row k, so OffenseCounter, the visitors and both label tables must
// keep the same numbering. Row 14 holds the number of plays and has no counter.
constexpr int Counters = 12;
using Tally = Indexed<double, 0, Counters>;

// This game's entries of a side (a count above the log's size reads the whole log), then the
// team's season entries up to the first one that ends the log.
void EachEntry(const OneBased<ScoutingEntry, GameScoutingEntries>& game, int gameCount, int team,
               const ScoutingRecord* season, const std::function<void(const ScoutingEntry&)>& visit) {
  // A negative count becomes 0 and reads nothing from the game's log.
  const int n = std::clamp(gameCount, 0, GameScoutingEntries);
  for (int i = 1; i <= n; ++i) visit(game[i]);
  // Callers pass null for a team number out of range, so the season tables are never indexed with
  // it and the game's own entries still count.
  if (team < 1 || team > MaxTeamNumber || season == nullptr) return;
  const int length = ScoutingLogLength(*season);
  for (int i = 1; i <= length; ++i) visit(season->Entries[i]);
}

// A row without plays stays blank instead of showing zero, and the same test keeps a total of 0
// from being divided by. 3 plays of 8 give " 37.5".
std::string Share(double part, double total) {
  if (part <= 0 || total <= 0) return "";
  return " " + Format(part / total * 100, "###.0");
}

// Gives the grid row of an offensive play code. A code with no case, such as 8 or 27, gives 0,
// which the caller must skip. Row 1 is never returned, because the caller counts it directly for
// the whole range 21 to 29.
int OffenseCounter(int code) {
  switch (code) {
    case 1: return 9;
    case 2: case 3: case 4: return 10;
    case 5: case 6: return 11;
    case 7: case 9: return 12;
    case 21: return 3;
    case 22: return 4;
    case 23: return 5;
    case 24: return 6;
    case 25: return 7;
    case 26: case 29: return 8;
    default: return 0;
  }
}

}  // namespace

int ScoutGridToGoBucket(int yards) {
  // The negative test has to come first, or -3 would pass the next test and land in bucket 1.
  if (yards < 0 || yards >= 12) return 5;
  if (yards <= 1) return 1;
  if (yards <= 4) return 2;
  if (yards <= 8) return 3;
  return 4;
}

std::string ScoutGridToGoLabel(int bucket) {
  // The blank entry 0 lets the bucket number index the table directly; a bucket outside 1 to 5
  // gives an empty text.
  static const char* const Labels[6] = {"", "0-1", "2-4", "6-8", "9-11", "12+"};
  return bucket >= 1 && bucket <= 5 ? Labels[bucket] : "";
}

void DisplayScoutingGrid() {
  const int offense = Game.OffenseSide;
  // The side indexes the team and log tables below. Leaving here keeps the grid as it was last
  // drawn.
  if (offense < 1 || offense > 2) return;
  // The grid works out the defending side for itself; the game's own value is left alone.
  const int defense = Game.DefenseSide >= 1 && Game.DefenseSide <= 2 ? Game.DefenseSide : 3 - offense;
  const int down = Game.CurrentDown;
  const int bucket = ScoutGridToGoBucket(Game.YardsToGo);
  GameForm.At("ScoutDownAndDistanceLabel").Caption =
      Trim("Down: " + Digits(down) + "        To Go: " + ScoutGridToGoLabel(bucket));

  FormControl& control = GameForm.At("ScoutGrid");
  DisplayGrid& view = SidePanels.ScoutGrid;
  // A fresh table drops every text of the last draw. Row 0 is the heading, rows 1 to 14 the lines.
  view.Data = GridData(15, 4);
  const double width = control.Width;
  // The four shares add up to the full width: a control 1000 wide gets columns of 360, 140, 360
  // and 140.
  view.Data.SetColWidth(0, static_cast<int>(std::lround(0.36 * width)));
  view.Data.SetColWidth(1, static_cast<int>(std::lround(0.14 * width)));
  view.Data.SetColWidth(2, static_cast<int>(std::lround(0.36 * width)));
  view.Data.SetColWidth(3, static_cast<int>(std::lround(0.14 * width)));
  view.Look.BackColorFixed = GameForm.At("OffensePlatoonList").BackColor;
  view.Look.FirstColumnLeftAligned = true;
  // Until a row height is known the control keeps its height. With rows of 240 it becomes 15 * 240
  // + 30 = 3630.
  if (view.Look.RowHeight > 0) control.Height = 15 * view.Look.RowHeight + 30;

  // The table entry found here picks the formation's name and also decides which logged offensive
  // plays count.
  const int offenseTable = PlannedFormation(Game.OffenseFormation, offense, true);
  const int defenseTable = PlannedFormation(Game.DefenseFormation, defense, false);
  auto formationName = [](const ByFormationEntry<std::string>& names, int table) {
    return table >= 0 && table <= FormationTableCount ? Trim(names[table]) : std::string();
  };
  const std::string offenseAbbr = Trim(League.SlotTeam[offense].Abbreviation);
  const std::string defenseAbbr = Trim(League.SlotTeam[defense].Abbreviation);
  // While the offence is calling, the defence's formation is neither named in the heading nor used
  // to filter its entries.
  const bool offenseCalling = Game.PlayboxState == "OFFENSE";
  view.Data.SetText(0, 0, " " + offenseAbbr + ": " + formationName(Formations.OffenseFormationNames, offenseTable));
  view.Data.SetText(0, 2, offenseCalling
                              ? " " + defenseAbbr + ": Situation"
                              : " " + defenseAbbr + ": " + formationName(Formations.DefenseFormationNames, defenseTable));
  static const char* const OffenseLabels[15] = {"",         " Pass", "",         " Screen",  " Short",
                                                " Medium",  " Long", " Bomb",    " Misc-Pass", " Draw",
                                                " Inside",  " Outside", " Misc-Run", "",      " Plays"};
  static const char* const DefenseLabels[15] = {"",           " Basic",     " Run",        " Pass",
                                                " Prevent",   " Goal Line", "",            " Blitz",
                                                " Keyed",     " Doubled",   " Cover Short", " Cover Deep",
                                                " Avg DB Tot", "",          " Plays"};
  for (int r = 1; r <= 14; ++r) {
    view.Data.SetText(r, 0, OffenseLabels[r]);
    view.Data.SetText(r, 2, DefenseLabels[r]);
  }

  const int offenseTeam = League.SlotTeamNumber[offense];
  const int defenseTeam = League.SlotTeamNumber[defense];
  const bool offenseTeamValid = offenseTeam >= 1 && offenseTeam <= MaxTeamNumber;
  const bool defenseTeamValid = defenseTeam >= 1 && defenseTeam <= MaxTeamNumber;

  Tally counts{};
  double total = 0;
  // Entries 1 to 3 count as one group: at table entry 2, plays logged from 1, 2 or 3 all match,
  // while at 5 only those from 5 do.
  const bool pooled = offenseTable >= 1 && offenseTable <= 3;
  EachEntry(Game.GameOffenseScouting[offense], Game.GameOffenseScoutingCount[offense], offenseTeam,
            offenseTeamValid ? &League.TeamOffenseScouting[offenseTeam] : nullptr, [&](const ScoutingEntry& e) {
              if (e.Codes[7] != 0 || e.Down != down || e.ToGoRange != bucket) return;
              const bool formationMatches =
                  pooled ? e.Formation >= 1 && e.Formation <= 3 : e.Formation == offenseTable;
              if (!formationMatches) return;
              // Counted before the code is looked at, so a play whose code has no row still
              // enlarges the divisor.
              total += 1;
              const int code = e.Codes[4];
              // Row 1 is the sum of the passing codes: code 25 adds to row 1 here and to row 7
              // below.
              if (code >= 21 && code <= 29) counts[1] += 1;
              const int counter = OffenseCounter(code);
              if (counter > 0) counts[counter] += 1;
            });
  for (int r = 1; r <= Counters; ++r) view.Data.SetText(r, 1, Share(counts[r], total));
  view.Data.SetText(14, 1, total > 0 ? Digits(static_cast<long long>(total)) : "");

  counts = Tally{};
  total = 0;
  EachEntry(Game.GameDefenseScouting[defense], Game.GameDefenseScoutingCount[defense], defenseTeam,
            defenseTeamValid ? &League.TeamDefenseScouting[defenseTeam] : nullptr, [&](const ScoutingEntry& e) {
              if (e.Codes[9] != 0 || e.Down != down || e.ToGoRange != bucket) return;
              if (!offenseCalling && e.Formation != Game.DefenseFormation) return;
              total += 1;
              const int call = e.Codes[4];
              // One entry may add to several rows, so this half need not add up to 100: call 2
              // with Codes[6] set and Codes[5] at 5 adds to rows 2, 7 and 10.
              if (call >= 1 && call <= 5) counts[call] += 1;
              if (e.Codes[6] != 0) counts[7] += 1;
              if (e.Codes[7] == 1) counts[8] += 1;
              if (e.Codes[7] == 2) counts[9] += 1;
              if (e.Codes[5] == 2 || e.Codes[5] == 5) counts[10] += 1;
              if (e.Codes[5] == 3 || e.Codes[5] == 6) counts[11] += 1;
              if (e.Formation >= 1 && e.Formation <= FormationTableCount) {
                // This counter adds up defensive backs, not plays, so row 12 is left out of the
                // percentage loop and shown as an average: 45 backs over 10 plays read " 4.5".
                counts[12] += Formations.DefenseFormationBacks[e.Formation];
              }
            });
  for (int r = 1; r <= Counters - 1; ++r) view.Data.SetText(r, 3, Share(counts[r], total));
  view.Data.SetText(12, 3, counts[12] > 0 && total > 0 ? " " + Format(counts[12] / total, "###.0") : "");
  view.Data.SetText(14, 3, total > 0 ? Digits(static_cast<long long>(total)) : "");
}

}  // namespace gv
