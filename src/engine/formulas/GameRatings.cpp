#include "engine/formulas/GameRatings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameState.h"
#include "engine/formulas/FormulaSides.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/FillRoster.h"
#include "engine/lineups/LineupWork.h"

namespace gv {

long long RoundHalfUp(double x) {
  // A rating is mostly a small figure of at least 0, where the whole part is the conversion's
  // own (toward zero is down there): the general floor handles the rest.
  const double y = x + 0.5;
  if (y >= 0 && y < 4503599627370496.0) return static_cast<long long>(y);
  return Int(y);
}

namespace {

bool ValidPlayer(int s, int p) { return s >= 1 && s <= TeamSlotCount && p >= 1 && p <= RosterSize; }

// Every player is judged tired while he owes rest, or while the player window shows tired
// figures.
bool PlaysTired(int s, int p) {
  return League.RestPlaysLeft[s][p] > 0 || (Lineup.PlayerWindowVisible && Lineup.PlayingTiredCheck);
}

bool MajorPenalty() { return LeagueRules.OutOfPositionPenalty == 1; }

const TeamGamePlan& PlanOfTeamNumber(int team) {
  static const TeamGamePlan none{};
  return team >= 1 && team <= ImportGamePlanEntry ? League.GamePlans[team] : none;
}

bool PassDefenseCall() { return Game.DefensiveCall == "PASS" || Game.DefensiveCall == "PREVENT"; }

// Labels and codes are packed into one word each, so every check below is one compare.
constexpr auto P = lineup::PackedPositionCode;
using lineup::PackedCodeIsOneOf;


}  // namespace

void CalculateDefenderGameRatings() {
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex, k = Lineup.CurrentLineupSlot;
  if (!ValidPlayer(s, p)) return;
  const PlayerRatings& stored = ReadLeague().SlotPlayerRatings[s][p];
  const int f = Game.FormationTableIndex;
  const bool tableOk = f >= 1 && f <= FormationTableCount;
  const int linemen = tableOk ? Formations.DefenseFormationLinemen[f] : 0;
  const int linebackers = tableOk ? Formations.DefenseFormationLinebackers[f] : 0;
  const bool linemanSlot = k <= linemen;
  const bool backSlot = k > linemen + linebackers;

  // 1-2.
  double run = stored.RunDefense, pass = stored.PassDefense, rush = stored.PassRush;
  if (Lineup.UseAlternateRealityRatings == 1) {
    const AlternateRecord& alt = ReadLeague().AlternateRealityRatings[s][p];
    run = alt.RunDefense;
    pass = alt.PassDefense;
    rush = alt.PassRush;
  }
  // A view into the player's record or a literal: the check below changes neither.
  std::string_view codeText = TrimView(ReadLeague().SlotPlayerIds[s][p].DefensePosition);
  // 3. A lineman does not cover passes, in position or not.
  if (linemanSlot) pass = 0;
  // 4. The middle guard of a five-man line drops into coverage against the pass.
  const int team = League.SlotTeamNumber[s];
  if (Session.GameSessionActive == "Y" && tableOk && linemen == 5 && k == 3 &&
      PlanOfTeamNumber(team).MiddleGuard == 1)
    codeText = PassDefenseCall() ? "ILB" : "DT";
  CopyInto(Lineup.PlayerDefensePosition, codeText);
  const uint64_t code = P(codeText);
  // 5.
  League.CurrentTeamNumber = team;
  lineup::CheckDefenseSlotCode(code);
  // 6.
  if (PlaysTired(s, p)) {
    run *= 0.8;
    pass *= 0.8;
    rush *= 0.8;
  }
  // 7. Out of position.
  if (Lineup.PlayingOwnPosition == "N") {
    // The slot's label matters only out of position: most ratings never read it.
    const uint64_t label = P(tableOk && k >= 1 && k <= LineupSlotCount
                                 ? std::string_view(Formations.DefenseSlotPositions[k][f])
                                 : std::string_view());
    const bool major = MajorPenalty();
    const double factor = major ? 0.375 : 0.75;
    run = RoundHalfUp(factor * run);
    pass = RoundHalfUp(factor * pass);
    if (PackedCodeIsOneOf(label, {P("DE"), P("DT"), P("DL")})) pass = 0;
    if (linemen == 5 && PassDefenseCall()) pass = RoundHalfUp(factor * pass);
    if (PackedCodeIsOneOf(code, {P("DL"), P("DE"), P("DT")})) {
      if (linemanSlot) {
        run = std::max(run, stored.RunDefense - (major ? 3.0 : 1.0));
      } else {
        run = Int(0.7 * run) - 1;
        if (code == P("DE") && label == P("OLB")) run += 1;
        rush -= 1;
      }
      if (backSlot) {
        run -= 3;
        rush -= 2;
        rush = std::min(rush, 2.0);
        run = std::min(run, 2.0);
      }
      if (code == P("DE") && label == P("DT")) rush -= 1;
    } else if (PackedCodeIsOneOf(code, {P("DE-LB"), P("ILB"), P("OLB"), P("LB")})) {
      if (code == P("OLB") && label == P("DE")) run += 1;
      if (code == P("OLB") && label == P("ILB") && rush + pass <= 3 && run >= 5) run += 1;
      if (backSlot) {
        run -= 2;
        rush -= 2;
        pass -= 2;
        rush = std::min(rush, 2.0);
        run = std::min(run, 2.0);
      }
      if (linemanSlot) run -= 1;
      if (code == P("OLB") && label == P("ILB")) rush -= 1;
    } else if (PackedCodeIsOneOf(code, {P("S"), P("CB"), P("DB")})) {
      if (!backSlot) pass = RoundHalfUp(0.75 * pass) - 1;
      if (linemanSlot) run -= 1;
    }
    run = std::max(run, 0.0);
    pass = std::max(pass, 0.0);
    rush = std::max(rush, 0.0);
    // A figure cut to nothing keeps a point when the stored rating is worth one.
    if (pass == 0 && !linemanSlot && stored.PassDefense > 1) pass = 1;
    if (run == 0 && stored.RunDefense > 1) run = 1;
    if (rush == 0 && stored.PassRush != 0) rush = 1;
  }
  // 8.
  const long long r = RoundHalfUp(run), ps = RoundHalfUp(pass), ru = RoundHalfUp(rush);
  Lineup.CurrentRunRating = static_cast<double>(r);
  Lineup.CurrentPassRating = static_cast<double>(ps);
  Lineup.CurrentPassRushRating = static_cast<double>(ru);
  // 9. The grade is at least his run and pass figures, never above his stored overall rating.
  long long grade = RoundHalfUp(0.85 * static_cast<double>(r) + std::max(static_cast<double>(ps), 0.45 * ru));
  grade = std::max(grade, r);
  grade = std::max(grade, ps);
  grade = std::min<long long>(grade, stored.OverallDefense);
  Lineup.CurrentOverallGrade = static_cast<double>(grade);
}

void CalculateBlockerGameRatings() {
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex, k = Lineup.CurrentLineupSlot;
  if (!ValidPlayer(s, p)) return;
  const PlayerRatings& stored = ReadLeague().SlotPlayerRatings[s][p];
  // 1.
  const std::string_view codeText = TrimView(ReadLeague().SlotPlayerIds[s][p].OffensePosition);
  CopyInto(Lineup.PlayerOffensePosition, codeText);
  const uint64_t code = P(codeText);
  League.CurrentTeamNumber = League.SlotTeamNumber[s];
  Game.OffenseFormationTableIndex = 0;
  const lineup::SlotRule rule = lineup::CheckOffenseSlotCode(code);
  // 2-3.
  double run = stored.RunBlocking, pass = stored.PassBlocking;
  if (PlaysTired(s, p)) {
    run = Int(0.8 * run);
    pass = Int(0.8 * pass);
  }
  // 4. Out of position.
  if (Lineup.PlayingOwnPosition == "N") {
    // The label under the formation-table entry the check used (none when it judged nothing);
    // a check by label already packed it. Only a player out of position reads it.
    const int t = Game.OffenseFormationTableIndex;
    const uint64_t label = rule.kind == lineup::SlotRule::ByOffenseLabel ? rule.label
                           : P(t >= 1 && t <= FormationTableCount && k >= 1 && k <= LineupSlotCount
                                   ? std::string_view(Formations.OffenseSlotPositions[k][t])
                                   : std::string_view());
    const double h = MajorPenalty() ? 0.5 : 1.0;
    run = RoundHalfUp(h * 0.75 * run);
    pass = RoundHalfUp(h * 0.75 * pass);
    if (label == P("C")) {
      run -= 1;
      pass -= 1;
    }
    if (!PackedCodeIsOneOf(code, {P("T"), P("G-T"), P("C-T"), P("OL"), P("G"), P("C"), P("C-G")})) {
      run -= 1;
      pass -= 1;
    }
    if (label == P("TE")) {
      if (PackedCodeIsOneOf(code, {P("T"), P("G-T"), P("C-T"), P("OL")})) {
        run -= 2;
        pass -= 2;
      } else if (PackedCodeIsOneOf(code, {P("G"), P("C"), P("C-G"), P("RB")})) {
        run = Int(0.7 * run) - 3;
        pass = Int(0.7 * pass) - 3;
      } else {
        run = 0;
        pass = 0;
      }
    }
  }
  // 5.
  Lineup.CurrentRunRating = std::max(run, 0.0);
  Lineup.CurrentPassRating = std::max(pass, 0.0);
}

}  // namespace gv
