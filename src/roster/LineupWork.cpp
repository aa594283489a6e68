/*
 * Keeps the shared lineup state and the rating hooks, reads the game situation into a set of
 * terms, and adjusts a candidate's score by situation and tiredness. Both meter tables start
 * filled with 100. The score is changed in place, so points a caller gave earlier survive unless a
 * rule here sets it to 0.
 */
#include "roster/LineupWork.h"

#include "engine/formulas/GameRatings.h"

#include "roster/LineupHelpers.h"
#include "roster/LineupServices.h"
#include "platform/Texts.h"

namespace gv {

LineupWorkState Lineup;
LineupHookTable LineupHooks;

LineupWorkState::LineupWorkState() {
  for (auto& slot : FatigueMeterStandIn) slot.Fill(100);
  for (auto& slot : FatigueMeterStartStandIn) slot.Fill(100);
}

double& FatigueMeterOf(int s, int p) { return Lineup.FatigueMeterStandIn[s][p]; }
double& FatigueMeterStartOf(int s, int p) { return Lineup.FatigueMeterStartStandIn[s][p]; }

LineupHookTable::LineupHookTable()
    : CalculateBlockerGameRatings(gv::CalculateBlockerGameRatings),
      CalculateDefenderGameRatings(gv::CalculateDefenderGameRatings) {}

namespace lineup {

// Any number outside the range gets one shared default plan, so the returned reference can be read
// for team 0 or a negative team too.
const TeamGamePlan& PlanOfTeam(int team) {
  static const TeamGamePlan NoPlan{};
  return team >= 1 && team <= ImportGamePlanEntry ? League.GamePlans[team] : NoPlan;
}

std::string CoachOf(int s) { return IsSide(s) ? RTrim(Session.CoachType[s]) : std::string(); }

}  // namespace lineup

FillGameTerms::FillGameTerms()
    : inGame(lineup::InGame()),
      underWay(lineup::UnderWay()),
      live(inGame && underWay),
      blowout(Game.BlowoutFlag == "Y"),
      calm(Game.BlowoutFlag == "N" && Game.CrunchTime == 0),
      crunch(Game.CrunchTime),
      level(Game.SituationLevel) {}

void ScoreSituationAndRest(long long& score, const CandidateMarks& m, double energy, const PlayerUsage& usage,
                           int s, int p) {
  if (m.own) {
    if (m.sideFits) score += 120000;
    if (m.inGame) {
      if (m.marked) score += 11000;
      if (m.blowout) {
        if (energy >= 70 && usage.Blowout == 1) score += 12000;
        if (usage.Blowout == 0) score = 0;
      }
      if (m.crunch == 1) {
        if (energy >= 70 && usage.CrunchTime == 1) score += 12000;
        if (usage.CrunchTime == 0) score = 0;
      }
    }
  }
  if (m.live) {
    // With a starting meter of 90, crunch 1 and CrunchTime usage 1, the limit is 90 - 10 = 80:
    // energy 79 zeroes the score and 80 does not. With crunch 0 the limit stays at 90.
    if (energy < FatigueMeterStartOf(s, p) - 10.0 * m.crunch * usage.CrunchTime) score = 0;
    if (energy < 80 && usage.RestWhenTired == 1) score = 0;
  }
}

}  // namespace gv
