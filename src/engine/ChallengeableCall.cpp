/*
 * Picks at most one ruling of the finished play that can be challenged, and the side that may do
 * so, and leaves both in Game. SetChallengeableCall starts from no ruling, stops if the situation
 * bars one, draws the success chance and only then tests the candidates, since one of them reads
 * that chance. Flags, a safety and the side's remaining challenges and timeouts can still remove
 * the result. An empty ChallengeableCall means there is no ruling.
 */
#include "engine/ChallengeableCall.h"

#include <algorithm>
#include <string>

#include "engine/GameState.h"
#include "engine/SnapHelpers.h"
#include "league/LeagueRules.h"
#include "platform/Dice.h"

namespace gv {

using namespace snap;

namespace {

bool OneIn(int n) { return RandomRoll(n) == 1; }

void NoRuling() {
  Game.ChallengeableCall.clear();
  Game.ChallengingSide = Game.OffenseSide;
}

bool NoMeasurement() { return Game.MeasurementResult.empty(); }
bool NoFumble() { return Game.FumbleResult == "N"; }
bool InternetGame() { return Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y"; }
bool ShortOfGoal() { return Game.YardsGained < Game.YardsToGoal; }
bool DefenceRecoveredShortOfGoal() { return Game.FumbleResult == "D" && ShortOfGoal(); }

void Rule(const char* kind, int side) {
  Game.ChallengeableCall = kind;
  Game.ChallengingSide = side;
}

bool RulingBarred() {
  const int q = Game.GameQuarter;
  if (Game.CurrentDown == 4) return true;
  // Covers the last three minutes of the second quarter, of the fourth and of any later period.
  if (Game.QuarterSecondsLeft <= 180 && (q == 2 || q >= 4)) return true;
  if (Game.OffenseTempo == 1) return true;
  if (Game.PassResult == "I" && !NoFumble()) return true;
  if (Game.PassResult == "I" && Game.LeapingCatch == 1) return true;
  return false;
}

int DrawSuccessChance() {
  // Two rolls give 2 to 100 with the middle most likely. Half the time a value from 51 to 100
  // replaces the sum, and one time in twenty an even draw replaces either. The cap keeps it below
  // certainty.
  int chance = RandomRoll(50);
  chance += RandomRoll(50);
  if (OneIn(2)) chance = RandomRoll(50) + 50;
  if (OneIn(20)) chance = RandomRoll(100);
  return std::min(chance, 99);
}

// The tests are not exclusive: each match overwrites the one before, so the last match stands and
// their order sets the priority.
void TestCandidateRulings() {
  const int off = Game.OffenseSide, def = Game.DefenseSide;
  const int q = Game.GameQuarter;
  const bool complete = Game.PassResult == "C", incomplete = Game.PassResult == "X";

  // This is the only candidate that needs a measurement; the others require that there was none.
  if ((OneIn(4) || (q == 4 && OneIn(2))) && Game.YardsToGoal > 2 && !NoMeasurement() && NoFumble() &&
      Game.YardsGained < Game.YardsToGoal - 1) {
    // Far from the goal a weak case is dropped: in the first quarter, 65 yards out with a chance
    // of 40 gives no ruling.
    const bool farInFirst = q == 1 && Game.YardsToGoal > 60 && Game.ChallengeSuccessChance < 50;
    const bool farEarly = q < 4 && Game.YardsToGoal > 80 && Game.ChallengeSuccessChance < 50;
    if (!farInFirst && !farEarly) Rule("FIRSTDOWN-BALL-SPOT", Game.MeasurementResult == "SHORT" ? off : def);
  }
  if (OneIn(3) && IsRun() && DefenceRecoveredShortOfGoal() && NoMeasurement()) Rule("FUMBLE-OFFENSE-LOST", off);
  if (OneIn(3) && IsPass() && complete && DefenceRecoveredShortOfGoal() && NoMeasurement())
    Rule("FUMBLE-OFFENSE-LOST", off);
  if (OneIn(3) && Game.PassResult == "K" && DefenceRecoveredShortOfGoal() && NoMeasurement())
    Rule("FUMBLE-SACK-INCOMPLETE", off);
  if (OneIn(4) && IsRun() && Game.TouchdownScored == "Y" && Game.RunnerInOpenField != "Y" && NoFumble() &&
      Game.YardsGained <= RandomRoll(5) && NoMeasurement())
    Rule("RUN-BARELY-TOUCHDOWN", def);
  if (OneIn(3) && IsRun() && Game.YardsGained == Game.YardsToGoal - 1 && NoFumble() &&
      Game.YardsGained < RandomRoll(7) && NoMeasurement())
    Rule("RUN-SHORT-OF-TOUCHDOWN", off);
  if (OneIn(3) && complete && Game.YardsGained >= Game.YardsToGo && ShortOfGoal() && Game.DivingCatch == 1 &&
      NoFumble() && NoMeasurement())
    Rule("CATCH-TRAPPED", def);
  if (((Game.DivingCatch == 1 && OneIn(5)) || (Game.ReceiverHitNarrated == 1 && OneIn(10))) &&
      Game.PassDepth > Game.YardsToGo && Game.PassDepth <= Game.YardsToGoal - 8 && incomplete &&
      Game.BadThrow != "Y" && Game.TippedPass != "Y" && !InternetGame() && NoMeasurement())
    Rule("CATCH-NOT-TRAPPED", off);
  if (Game.ReceiverHitNarrated == 1 && OneIn(3) && Game.CatchCalledThenLost == 1 && incomplete &&
      Game.TippedPass != "Y" && !InternetGame() && NoMeasurement())
    Rule("CATCH-NOT-DROPPED", off);
  if (OneIn(10) && Game.PassResult == "I" && Game.PassDepth > 10 && !InternetGame() && NoMeasurement())
    Rule("INTERCEPTION-TRAPPED", off);
  if (OneIn(100) && incomplete && Game.PassThrownAway == 0 && NoMeasurement()) Rule("POSSIBLE-INTERCEPTION", def);
}

}  // namespace

void SetChallengeableCall() {
  NoRuling();
  if (RulingBarred()) return;
  Game.ChallengeSuccessChance = DrawSuccessChance();
  TestCandidateRulings();
  if (Game.SafetyScored == "Y" || Game.PenaltyOnPlay == "Y" || Game.PreSnapFoul != "N") NoRuling();
  Game.BoothReview = "N";
  if (Game.ChallengeableCall.empty()) return;
  const int side = Game.ChallengingSide;
  // ValidSide stands before the two lookups because they use the side as an index.
  if (LeagueRules.ReplayChallenges == 0 || Game.PlayStands != "Y" || !ValidSide(side) ||
      Game.ChallengesLeft[side] <= 0 || Game.TimeoutsLeft[side] <= 0)
    NoRuling();
}

}  // namespace gv
