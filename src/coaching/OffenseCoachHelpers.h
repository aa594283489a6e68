#pragma once
// Shared helpers of the computer offensive coach and its choosers: the offence's plan, team,
// lineup and players, the plan cells, and the saturating arithmetic of the draw weights.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/GamePlanCells.h"
#include "platform/CodeChoices.h"
#include "platform/Dice.h"
#include "engine/lineups/LineupHelpers.h"

namespace gv::offense {

using Weight = long long;
inline constexpr Weight MaxWeight = 2147483647;

inline Weight Sat(Weight w) { return std::min(w, MaxWeight); }
inline Weight Times(Weight w, double f) { return Sat(RoundEven(static_cast<double>(w) * f)); }

inline int Side() { return Game.OffenseSide; }
inline int OtherSide() { return Game.DefenseSide; }
inline bool SidesValid() { return lineup::IsSide(Side()) && lineup::IsSide(OtherSide()); }
inline const TeamGamePlan& Plan() { return SideGamePlan(Side()); }
inline const TeamRecord& Team() { return League.SlotTeam[Side()]; }
inline int Own() { return Game.TeamScore[Side()]; }
inline int Opp() { return Game.TeamScore[OtherSide()]; }
inline double U() { return Rnd(); }

// The plan cell of the snap, with down and bucket held to their ranges.
inline int PlanCell() {
  return SituationCell(std::clamp<int>(Game.PlanDown, 1, 4), std::clamp<int>(Game.ToGoBucket, 1, 7));
}
inline int SpecialCell() {
  return SpecialSituationCell(std::clamp<int>(Game.TimeBucket, 0, 7), std::clamp<int>(Game.ScoreBucket, 0, 10));
}

// The formation-table entry of offensive formation f: a flex formation without a choice
// takes the empty entry 0; a choice beyond the tables keeps the formation's own number.
inline int FormationEntryOf(int f) {
  if (f == 1 || f == 2) {
    const int choice = Plan().OffenseFormationChoices[f];
    if (choice == 0) return 0;
    return OffensePersonnelOf(Plan(), f);
  }
  return std::clamp(f, 0, FormationTableCount);
}
inline int Entry() { return std::clamp<int>(Game.FormationTableIndex, 0, FormationTableCount); }
inline int Backs() { return Formations.OffenseFormationBacks[Entry()]; }
inline int Receivers() { return Formations.OffenseFormationReceivers[Entry()]; }
inline int TightEnds() { return Formations.OffenseFormationTightEnds[Entry()]; }
inline std::string Label(int s) { return Trim(Formations.OffenseSlotPositions[s][Entry()]); }
// The same label as a view into the formation tables, for the choosers that only compare it
// (slot after slot, several times a snap).
inline std::string_view LabelView(int s) { return TrimView(Formations.OffenseSlotPositions[s][Entry()]); }

// Roster slot in lineup slot s of formation f of the offence (0 when empty or out of range).
inline int PlayerIn(int f, int s) {
  if (!lineup::IsSide(Side()) || f < 1 || f > OffenseFormationCount || s < 1 || s > LineupSlotCount) return 0;
  return League.OffenseLineups[Side()][f][s];
}
inline int SlotPlayer(int s) { return PlayerIn(Game.OffenseFormation, s); }

inline const PlayerSeasonStats& RealOf(int p) { return lineup::Real(Side(), p); }
inline const PlayerSeasonStats& ReplayOf(int p) { return lineup::Replay(Side(), p); }
inline const PlayerSeasonStats& GameOf(int p) { return League.SlotPlayerStats[GameStatSet][Side()][p]; }

// A player who can take the ball on this snap: in the slot, healthy and not ejected.
inline bool CanTakeBall(int p) {
  if (p < 1 || p > RosterSize || !lineup::IsSide(Side())) return false;
  if (lineup::Id(Side(), p).CurrentInjury != 0) return false;
  return Game.PlayerEjected[Side()][p] != 1;
}

// The snap's call and pass route tested against a literal code in place (CodeChoices.h): a
// length check first, then a compare of known size, where comparing the stored text with a
// literal measures the literal and calls out to compare the bytes.
[[gnu::always_inline]] inline bool CallReads(std::string_view code) { return SameCode(Game.OffensePlayCall, code); }
[[gnu::always_inline]] inline bool RouteReads(std::string_view code) { return SameCode(Game.PassRoute, code); }

// ---- Terms of the situation as the coach reads them ----
inline int Quarter() { return Game.GameQuarter; }
inline int Down() { return Game.CurrentDown; }
inline int ToGo() { return Game.YardsToGo; }
inline int ToGoal() { return Game.YardsToGoal; }
inline int Margin() { return Game.ScoreMargin; }
inline int Gsl() { return Game.GameSecondsLeft; }
inline bool Leading() { return Own() > Opp(); }
inline bool Trailing() { return Own() < Opp(); }
inline int SeasonYear() { return Team().SeasonYear; }
// The first letter of the team's type, looked at in place (read several times a snap).
inline std::string_view TeamKind() { return TrimView(Team().TeamType).substr(0, 1); }
inline bool College() { return TeamKind() == "C"; }
inline bool Pro() { return TeamKind() == "P"; }
inline bool DraftTeam() { return TeamKind() == "D"; }
inline int TeamGames() { return Team().Wins + Team().Losses + Team().Ties; }

// A season count per game: count / (games + 0.1).
inline double PerGame(double count, double games) { return count / (games + 0.1); }
// The trimmed identity position ("RB", "QB-WR" ...) of roster slot p of the offence.
inline std::string Position(int p) { return p == 0 ? std::string() : lineup::OffenseCode(Side(), p); }
// The same, as a view into the player's identity record.
inline std::string_view PositionView(int p) {
  return p == 0 ? std::string_view("") : TrimView(lineup::Id(Side(), p).OffensePosition);
}
// A player's energy in the current game (100 fresh).
inline double Energy(int p) { return p == 0 ? 100.0 : League.FatigueMeter[Side()][p]; }

// The plan-cell entry of plane k of a multi-plane table.
template <class Table> int PlaneAt(const Table& t, int k) { return t[ChoiceCell(k, PlanCell())]; }

}  // namespace gv::offense
