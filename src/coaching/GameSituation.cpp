/*
 * Turns the score, clock, field position and timeouts held in Game into the margin, buckets, flags
 * and urgency code that describe the situation, and writes them back to Game. SetGameSituation
 * does this in one pass, using the small helpers above it for each scale. Margins are seen from
 * the offence, so a negative one means it trails. Many limits include a dice roll, so the same
 * situation can give a different urgency on another call. The order matters: the blowout flag must
 * be settled before crunch time, and the urgency softened before its code and level are stored.
 */
#include "coaching/GameSituation.h"

#include <cstdlib>
#include <string_view>

#include "coaching/MadeCode.h"
#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"

namespace gv {

// 30 yards or more from the goal is zone 1, 10 to 29 is zone 2, and anything nearer is zone 3.
int FieldZoneOf(int yardsToGoal) {
  if (yardsToGoal > 29) return 1;
  if (yardsToGoal >= 10) return 2;
  return 3;
}

namespace {

bool ValidSide(int side) { return side >= 1 && side <= SideCount; }

// The fourth quarter is cut finest: 400 seconds left gives 3, 200 gives 4, 100 gives 5 and 60
// gives 6. Overtime is 7 whatever the clock says.
int TimeBucketOf(int quarter, int s) {
  switch (quarter) {
    case 1: return 0;
    case 2: return s <= 180 ? 1 : 0;
    case 3: return 2;
    case 4:
      if (s <= 60) return 6;
      if (s <= 180) return 5;
      if (s <= 360) return 4;
      return 3;
    default: return quarter >= 5 ? 7 : 0;
  }
}

// -1 when the difference is beyond 99 either way (the previous bucket stays).
int ScoreBucketOf(int d) {
  // Trailing margins use 1 to 5 and leading ones 6 to 10, with the same steps on both sides: -7
  // gives 2 and 7 gives 7, while -10 gives 3 and 10 gives 8.
  if (d == 0) return 0;
  if (d < -99 || d > 99) return -1;
  if (d < 0) {
    if (d >= -3) return 1;
    if (d >= -7) return 2;
    if (d >= -14) return 3;
    if (d >= -21) return 4;
    return 5;
  }
  if (d <= 3) return 6;
  if (d <= 7) return 7;
  if (d <= 14) return 8;
  if (d <= 21) return 9;
  return 10;
}

// The play urgencies, each with its code and its situation level; the rules below pick one
// and the code is stored once, a made code copied in place of a text measured and padded.
enum class Urgency { None, MustPass, PassPlusPlus, PassPlus, RunPlus, MustRun };
// Must equal the number of enumerators: the code and level tables are indexed by the enum's value,
// so a new urgency needs an entry in both at the same position.
constexpr int UrgencyCount = 6;
const GameCode& UrgencyCode(Urgency u) {
  static const GameCode* const codes[UrgencyCount] = {&MadeCode<"">,     &MadeCode<"MUST-PASS">,
                                                      &MadeCode<"PASS++">, &MadeCode<"PASS+">,
                                                      &MadeCode<"RUN+">,  &MadeCode<"MUST-RUN">};
  return *codes[static_cast<int>(u)];
}
// 1 is the strongest lean to the pass, 3 is neutral and 5 the strongest lean to the run; both of
// the top pass urgencies share level 1.
int SituationLevelOf(Urgency u) {
  static constexpr int levels[UrgencyCount] = {3, 1, 1, 2, 4, 5};
  return levels[static_cast<int>(u)];
}

// The urgency rules in order; a later rule that holds overwrites an earlier result.
Urgency PlayUrgencyOf(int G, int H, int M, int Y, int T) {
  // G and H are the seconds left in the game and the half, M the offence's margin, Y the yards to
  // the goal and T its timeouts. G is 901 before the fourth quarter and H is 901 outside the
  // second, which keeps the rules with an upper time limit from holding there.
  const int quarter = Game.GameQuarter, toGo = Game.YardsToGo, down = Game.CurrentDown;
  Urgency u = Urgency::None;
  // The roll stands in the first test, so it is drawn even when the margin fails. Moving the tests
  // around would change how many dice are used and so every later draw.
  if (G < RandomRoll(120) + 240 && M < -20) u = Urgency::MustPass;
  if (G < RandomRoll(60) + 120 && M < -13) u = Urgency::MustPass;
  if (G < 60 && M < -8) u = Urgency::MustPass;
  if (G < RandomRoll(180) + 300 && M > 25 && toGo < 22) u = Urgency::MustRun;
  if (G < RandomRoll(180) + 180 && M > 21 && toGo < 22) u = Urgency::MustRun;
  if (G < RandomRoll(60) + 90 && down < 3 && toGo < 12 && M > 0) u = Urgency::MustRun;
  if (LeagueRules.PlayOvertime == 0 && quarter == 4 && Y > 40 && Y < 80 && M == 0 && Game.QuarterSecondsLeft < 180)
    u = Urgency::MustPass;
  if (G < 60 && Y > 70 && M < 0) u = Urgency::MustPass;
  if (G < RandomRoll(90) + 90 && M == 0 && Y > 10 && Y < 70) u = Urgency::MustPass;
  if (G < 60 && M < 0 && Y > 50) u = Urgency::MustPass;
  if (G < 60 && M < -3) u = Urgency::MustPass;
  if (G < 30 && M < -3 && Y > 3 && T == 0) u = Urgency::MustPass;
  // Far behind with under 3 minutes left, the passing urgency is given up: a margin of -28 ends
  // here with none, and -35 goes on to the run in the next rule.
  if (M < -24 && G < 180) u = Urgency::None;
  if (M < -32 && G < 180) u = Urgency::RunPlus;
  if (H < 60 && Y < 70 && Y > RandomRoll(10) + 10) u = Urgency::PassPlus;
  if (H < 30 && T == 0 && Y > 3 && Y < 40) u = Urgency::MustPass;
  if (H < 40 && T == 1 && Y > 3 && Y < 40) u = Urgency::MustPass;
  if (H < 20 && Y > 80) u = Urgency::MustRun;
  if (H < 30 && Y > 70 && T == 0) u = Urgency::MustRun;
  // Close to the goal, with time to spare, the last two rules clear whatever was chosen before, so
  // they must stay at the end.
  if (Y <= RandomRoll(5) + 5 && G > RandomRoll(30) + 60 && T > 0) u = Urgency::None;
  if (Y <= RandomRoll(5) && G > RandomRoll(30) + 30) u = Urgency::None;
  return u;
}

// t is 1 when two-point conversions are in the rules and raises the limit: in the second quarter a
// blowout needs more than 35 points without them and more than 40 with them. In the fourth the
// limit shrinks with the clock, and with 480 seconds or more left there is no blowout.
bool IsBlowout(int absM, int t) {
  const int s = Game.QuarterSecondsLeft;
  switch (Game.GameQuarter) {
    case 1: return false;
    case 2: return absM > 5 * t + 35;
    case 3: return s < RandomRoll(300) + 300 && absM > 5 * t + 28;
    default:
      if (Game.GameQuarter < 4) return false;
      if (s <= 59) return absM > 2 * t + 14;
      if (s <= 119) return absM > 3 * t + 17;
      if (s <= 299) return absM > 4 * t + 21;
      if (s <= 479) return absM > 5 * t + 28;
      return false;
  }
}


}  // namespace

void SetGameSituation() {
  GameState& g = Game;
  const int off = g.OffenseSide, def = g.DefenseSide;
  const int offPoints = ValidSide(off) ? g.TeamScore[off] : 0;
  const int defPoints = ValidSide(def) ? g.TeamScore[def] : 0;
  const int quarter = g.GameQuarter, s = g.QuarterSecondsLeft;
  const int t = LeagueRules.TwoPointConversion != 0 ? 1 : 0;

  // 1. Margin, plan keys and the seconds left.
  const int margin = offPoints - defPoints;
  g.ScoreMargin = static_cast<int16_t>(margin);
  g.PlanDown = g.CurrentDown;
  // Negative yards to go leave the bucket of the previous call in place.
  if (g.YardsToGo >= 0) g.ToGoBucket = ToGoBucketOf(g.YardsToGo);
  // 901 stands for a clock that does not matter yet; it is above the upper limits in the urgency
  // rules.
  g.GameSecondsLeft = quarter >= 4 ? s : 901;
  g.SecondsLeftInHalf = quarter == 2 ? s : 901;
  g.FieldZone = FieldZoneOf(g.YardsToGoal);

  // 2, 3. Time and score buckets.
  g.TimeBucket = TimeBucketOf(quarter, s);
  if (const int bucket = ScoreBucketOf(margin); bucket >= 0) g.ScoreBucket = bucket;

  // 4. Play urgency.
  const int timeouts = ValidSide(off) ? g.TimeoutsLeft[off] : 0;
  Urgency urgency = PlayUrgencyOf(g.GameSecondsLeft, g.SecondsLeftInHalf, margin, g.YardsToGoal, timeouts);

  // 5, 6, 7. Blowout and close game.
  const int absM = std::abs(margin);
  g.BlowoutFlag = IsBlowout(absM, t) ? MadeCode<"Y"> : MadeCode<"N">;
  g.CloseGameLate = MadeCode<"N">;
  // Late and close means within 8 points after the half, or a fourth-quarter deficit of 21 or more
  // with over 180 seconds left.
  if ((quarter > 2 && absM < 9) || (quarter == 4 && margin <= -21 && s > 180)) g.CloseGameLate = MadeCode<"Y">;
  // Outside an active session both flags are off, which also means the blowout test below cannot
  // hold back crunch time.
  if (Session.GameSessionActive != "Y") {
    g.BlowoutFlag = MadeCode<"N">;
    g.CloseGameLate = MadeCode<"N">;
  }

  // 8. Coaches of early eras press less.
  const int seasonYear = ValidSide(off) ? League.SlotTeam[off].SeasonYear : 0;
  // Seasons beyond 1940 never pass the first test, and those in the 1930s depend on the roll. The
  // second roll is drawn only if the first test holds.
  if (RandomRoll(10) + 1930 >= seasonYear && RandomRoll(2) == 1) {
    // One step down per call: the chain of else branches keeps MUST-PASS from sliding further than
    // PASS++. Run urgencies are not touched.
    if (urgency == Urgency::MustPass) urgency = Urgency::PassPlusPlus;
    else if (urgency == Urgency::PassPlusPlus) urgency = Urgency::PassPlus;
    else if (urgency == Urgency::PassPlus) urgency = Urgency::None;
  }
  g.PlayUrgency = UrgencyCode(urgency);

  // 9. Situation level.
  g.SituationLevel = SituationLevelOf(urgency);

  // 10. Crunch time.
  g.CrunchTime = 0;
  if (((quarter == 4 && s <= 450) || quarter > 4) && absM <= 3 * t + 21 && g.BlowoutFlag != "Y") g.CrunchTime = 1;
  // With two-point conversions, a 20-point margin at 100 seconds sets the flag above, as 20 is
  // within 24, and clears it here, as 20 is over 16.
  if (s < 121 && absM > 2 * t + 14) g.CrunchTime = 0;
}

}  // namespace gv
