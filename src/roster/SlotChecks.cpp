// Whether a player plays his own position in a lineup slot, and whether a fill may place
// him at all.
#include "engine/EraTable.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "roster/LineupHelpers.h"
#include "roster/LineupServices.h"
#include "roster/LineupWork.h"
#include "platform/Texts.h"

namespace gv {

using namespace lineup;

namespace {

// The raw flex choice of formation f (1 or 2) of the current team's plan, unless the player
// window is shown; 0 otherwise.
int FlexChoice(int f, bool offense) {
  if (Lineup.PlayerWindowVisible || f < 1 || f > 2) return 0;
  const TeamGamePlan& plan = PlanOfTeam(League.CurrentTeamNumber);
  return offense ? plan.OffenseFormationChoices[f] : plan.DefenseFormationChoices[f];
}

// The comparison is by whole string, so a combined code passes only where it is listed: "RB-WR"
// suits a "WR" slot but not a "T/W" slot. A label missing from the lists accepts everyone on
// offense and nobody on defense.
bool CodeAccepted(const std::string& label, const std::string& code, bool offense) {
  if (offense) {
    if (label == "QB") return IsOneOf(code, {"QB", "QB-WR", "QB-RB"});
    if (label == "RB") return IsOneOf(code, {"RB", "QB-RB", "RB-WR", "HB"});
    if (label == "WR") return IsOneOf(code, {"WR", "RB-WR", "TE-WR", "QB-WR"});
    if (label == "TE") return IsOneOf(code, {"TE", "TE-WR", "HB"});
    if (label == "T/W") return IsOneOf(code, {"TE", "TE-WR", "HB", "WR"});
    if (label == "T") return IsOneOf(code, {"T", "G-T", "C-T", "OL"});
    if (label == "G") return IsOneOf(code, {"G", "G-T", "C-G", "OL"});
    if (label == "C") return IsOneOf(code, {"C", "C-T", "C-G", "OL"});
    return true;  // an empty label of entry 0
  }
  if (label == "DE") return IsOneOf(code, {"DE", "DE-LB", "DL"});
  if (label == "DT") return IsOneOf(code, {"DT", "DL"});
  if (label == "DL") return IsOneOf(code, {"DL", "DT", "DE", "DE-LB"});
  if (label == "ILB") return IsOneOf(code, {"ILB", "LB", "LB-S"});
  if (label == "OLB") return IsOneOf(code, {"OLB", "LB", "DE-LB", "LB-S"});
  if (label == "LB") return IsOneOf(code, {"LB", "OLB", "ILB", "DE-LB", "LB-S"});
  if (label == "CB") return IsOneOf(code, {"CB", "DB"});
  if (label == "S") return IsOneOf(code, {"S", "DB", "LB-S"});
  if (label == "DB") return IsOneOf(code, {"DB", "CB", "S", "LB-S"});
  return false;
}

}  // namespace

// Takes its input from the shared Lineup fields, so formation, slot and the player's offense
// position must be set before the call. The answer is left in PlayingOwnPosition.
void CheckOffenseSlotPosition() {
  Lineup.PlayingOwnPosition = "Y";
  const int f = Lineup.LineupFormationShown, k = Lineup.CurrentLineupSlot;
  // Out-of-range input keeps the "Y" set above and leaves the shared table index as it was.
  // Formation 0 passes this test.
  if (f > OffenseFormationCount || f < 0 || k < 1 || k > LineupSlotCount) return;
  int t = f;
  const int choice = FlexChoice(f, true);
  // A choice beyond the offensive tables reads as the formation's own.
  if (choice != 0 && choice <= OffenseFormationCount) t = choice;
  // Comes after the flex choice so that it catches a high formation and a high choice alike.
  // Formation 2 with choice 11 is judged as 11, including the exception below.
  if (t > 14) t = 1;
  Game.OffenseFormationTableIndex = t;
  const std::string& code = Lineup.PlayerOffensePosition;
  bool own = CodeAccepted(Formations.OffenseSlotPositions[k][t], code, true);
  // The triple-tight-end set takes any receiver or tight end in its fourth and fifth slots.
  if (t == 11 && (k == 4 || k == 5)) own = IsOneOf(code, {"WR", "TE", "TE-WR", "RB-WR", "HB"});
  Lineup.PlayingOwnPosition = own ? "Y" : "N";
}

// Follows the offense check, except that the table used is not stored in Game and one slot has a
// period exception.
void CheckDefenseSlotPosition() {
  Lineup.PlayingOwnPosition = "Y";
  const int f = Lineup.LineupFormationShown, k = Lineup.CurrentLineupSlot;
  if (f > DefenseFormationCount || f < 0 || k < 1 || k > LineupSlotCount) return;
  int t = f;
  const int choice = FlexChoice(f, false);
  if (choice != 0 && choice <= DefenseFormationCount) t = choice;
  if (t > 15) t = 1;  // the blowout defence is judged by the labels of formation 1
  Lineup.PlayingOwnPosition = "N";
  const std::string& code = Lineup.PlayerDefensePosition;
  const int s = League.CurrentTeamSlot;
  // Team 0 stands for an invalid slot. The middle guard test checks it first, so SlotTeam is not
  // read with a bad index.
  const int team = s >= 1 && s <= TeamSlotCount ? League.SlotTeamNumber[s] : 0;
  // With the plan's option on, slot 3 of a five-man line also takes linebackers through 1959: an
  // "ILB" then gets "Y" whatever the slot's label. The linemen are counted for table t, so a flex
  // choice can switch this on or off.
  const bool middleGuard = team >= 1 && team <= MaxTeamNumber && League.SlotTeam[s].SeasonYear < 1960 &&
                           PlanOfTeam(League.CurrentTeamNumber).MiddleGuard == 1 &&
                           Formations.DefenseFormationLinemen[t] == 5 && k == 3;
  const bool own = middleGuard ? IsOneOf(code, {"DT", "DL", "LB", "ILB"})
                               : CodeAccepted(Formations.DefenseSlotPositions[k][t], code, false);
  Lineup.PlayingOwnPosition = own ? "Y" : "N";
}

// The first failed test refuses the player. The slot s is used as an index unchecked, so callers
// must pass a valid one.
bool AvailableForLineup(int s, int p) {
  const PlayerIdentity& id = Id(s, p);
  const int team = League.SlotTeamNumber[s];
  if (team == 0 || id.TeamNumber != team) return false;
  if (id.Active != 0) return false;
  // Injuries and ejections bar a player only during a game; the schedule and rest tests further
  // down hold at other times too.
  if (InGame()) {
    if (id.CurrentInjury != 0 || !Trim(Traits(s, p).InjuryKindLetter).empty()) return false;
    if (IsSide(s) && Game.PlayerEjected[s][p] == 1) return false;
  }
  if (League.ScheduledOffThisGame[s][p] == 1) return false;
  if (League.RestPlaysLeft[s][p] != 0) return false;
  if (InGame() && Session.GameType != "E" && Session.PlayoffGame != "Y") {
    const PlayerUsage& usage = Usage(s, p);
    if (LeagueRules.PlayoffModule == 0) {
      const TeamRecord& record = League.SlotTeam[s];
      // The game about to be played: a 3-2-1 record gives 7. Both limits are inclusive, so a
      // player whose last game is 6 is refused and one whose first is 7 passes.
      const int game = record.Wins + record.Losses + record.Ties + 1;
      if (game < usage.FirstGameAvailable || game > usage.LastGameAvailable) return false;
    } else if (LeagueRules.PlayoffModule == 1) {
      const int year = 1850 + Real(s, p).SeasonYearOffset;
      // Only the last game counts here: if the table gives 14 for the player's year, 13 is refused
      // and 14 passes.
      if (usage.LastGameAvailable < EraValueNearest(Era.EraGamesPerSeason, 1, year)) return false;
    }
  }
  return true;
}

}  // namespace gv
