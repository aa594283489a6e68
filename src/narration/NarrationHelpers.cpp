/*
 * Turns the side, formation and lineup numbers of the snap in Game into roster slots, position
 * labels, names and small number texts read from League and Formations. Lineup slots, formations
 * and roster slots are range-checked, and a bad one gives 0 or empty text. The snap's sides index
 * the lineup and team tables as they stand, so they must be 1 or 2 first, which
 * NarrationSidesValid tells. Where a name has a view form, the string form is a copy of it.
 */
#include "narration/NarrationHelpers.h"

#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "platform/Texts.h"

namespace gv {

bool NarrationSidesValid() {
  const auto valid = [](int side) { return side == 1 || side == 2; };
  return valid(Game.OffenseSide) && valid(Game.DefenseSide);
}

int OffenseSideOf() { return Game.OffenseSide; }
int DefenseSideOf() { return Game.DefenseSide; }

int OffenseLineupPlayer(int lineupSlot) {
  const int f = Game.OffenseFormation;
  if (f < 1 || f > OffenseFormationCount || lineupSlot < 1 || lineupSlot > LineupSlotCount) return 0;
  return League.OffenseLineups[OffenseSideOf()][f][lineupSlot];
}

int DefenseLineupPlayer(int lineupSlot) {
  const int f = Game.DefenseFormation;
  if (f < 1 || f > DefenseFormationCount || lineupSlot < 1 || lineupSlot > LineupSlotCount) return 0;
  return League.DefenseLineups[DefenseSideOf()][f][lineupSlot];
}

// Formations 1 and 2 go through the defending team's game plan: with a choice of 4 stored for
// formation 1, the labels come from formation 4. A team number or choice out of range leaves the
// formation as it is, and that value is unchecked, so DefenseSlotLabel tests the result again.
int DefenseLabelFormation() {
  const int f = Game.DefenseFormation;
  if (f == 1 || f == 2) {
    const int team = League.SlotTeamNumber[DefenseSideOf()];
    if (team >= 1 && team <= MaxTeamNumber) {
      const int shown = League.GamePlans[team].DefenseFormationChoices[f];
      if (shown >= 1 && shown <= FormationTableCount) return shown;
    }
  }
  return f;
}

namespace {
// The label functions return references, so their empty answer needs an object that outlives the
// call.
const std::string NoLabel;
}  // namespace

const std::string& OffenseSlotLabel(int lineupSlot) {
  const int f = Game.OffenseFormation;
  if (f < 1 || f > FormationTableCount || lineupSlot < 1 || lineupSlot > LineupSlotCount) return NoLabel;
  // This table is indexed by slot first and formation second, the reverse of the lineup tables
  // above.
  return Formations.OffenseSlotPositions[lineupSlot][f];
}

const std::string& DefenseSlotLabel(int lineupSlot) {
  const int f = DefenseLabelFormation();
  if (f < 1 || f > FormationTableCount || lineupSlot < 1 || lineupSlot > LineupSlotCount) return NoLabel;
  return Formations.DefenseSlotPositions[lineupSlot][f];
}

std::string PlayerLast(int side, int rosterSlot) { return std::string(PlayerLastView(side, rosterSlot)); }

std::string_view PlayerLastView(int side, int rosterSlot) {
  if (side < 1 || side > SideCount || rosterSlot < 1 || rosterSlot > RosterSize) return {};
  return TrimView(League.PlayerLastNames[side][rosterSlot]);
}

std::string PlayerFirst(int side, int rosterSlot) {
  if (side < 1 || side > SideCount || rosterSlot < 1 || rosterSlot > RosterSize) return "";
  return Trim(League.PlayerFirstNames[side][rosterSlot]);
}

std::string TeamLocation(int side) { return std::string(TeamLocationView(side)); }
std::string TeamNickname(int side) { return std::string(TeamNicknameView(side)); }
std::string AlternateNickname(int side) { return std::string(AlternateNicknameView(side)); }

std::string_view TeamLocationView(int side) { return TrimView(League.SlotTeam[side].LocationName); }
std::string_view TeamNicknameView(int side) { return TrimView(League.SlotTeam[side].Nickname); }

std::string_view AlternateNicknameView(int side) {
  const int team = League.SlotTeamNumber[side];
  if (team < 1 || team > MaxTeamNumber) return {};
  return TrimView(League.CoachRecords[team].AlternateNickname);
}

std::string OrdinalText(int n) {
  switch (n) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return std::to_string(n) + "th";
  }
}

std::string Num(long n) { return std::to_string(n); }

bool Between(int roll, int low, int high) { return roll >= low && roll <= high; }

}  // namespace gv
