#include "engine/lineups/LineupWork.h"

#include "engine/formulas/GameRatings.h"

#include "engine/lineups/LineupHelpers.h"
#include "engine/lineups/LineupServices.h"
#include "platform/Texts.h"

namespace gv {

LineupHookTable LineupHooks;

namespace {

bool GameMeterKept(int s, int p) { return GameMetersKept(s) && p >= 1 && p <= RosterSize; }

}  // namespace

// The fatigue model keeps meters for the two sides of the game in progress only: slots 3 and
// 4 never get any, and a finished game leaves its sides' meters as they ended.
bool GameMetersKept(int s) { return lineup::InGame() && s >= 1 && s <= GameSideCount; }

double FatigueMeterOf(int s, int p) { return GameMeterKept(s, p) ? League.FatigueMeter[s][p] : 100; }
double FatigueMeterStartOf(int s, int p) { return GameMeterKept(s, p) ? League.FatigueMeterStart[s][p] : 100; }

LineupHookTable::LineupHookTable()
    : CalculateBlockerGameRatings(gv::CalculateBlockerGameRatings),
      CalculateDefenderGameRatings(gv::CalculateDefenderGameRatings) {}

namespace lineup {

std::string_view CoachOf(int s) { return IsSide(s) ? RTrimView(Session.CoachType[s]) : std::string_view(); }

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
  ScoreSituationAndRest(score, m, energy, m.live ? FatigueMeterStartOf(s, p) : 0.0, usage.CrunchTime, usage.Blowout,
                        usage.RestWhenTired);
}

}  // namespace gv
