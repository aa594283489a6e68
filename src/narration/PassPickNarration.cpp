// How an intercepted or incomplete pass is told: jumped routes, quick picks, bad throws read
// into the pick, near interceptions, balls caught or picked out of bounds, big hits, the old
// end-zone rule and the predictable-route remark.
#include <algorithm>
#include <string>

#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "narration/NarrationHelpers.h"
#include "narration/NarrationLines.h"
#include "narration/PassCatchHelpers.h"
#include "narration/PassNarration.h"
#include "platform/CodeChoices.h"
#include "platform/Dice.h"
#include "platform/Texts.h"

namespace gv {

using namespace std::string_view_literals;

using namespace pass_narration;

namespace {

bool RouteJumpedForPick() {
  const GameState& g = Game;
  // About one pick in three (rolls 1 to 35) may be told this way, provided a cover man can be
  // named and nothing already told, such as a hit or a bad throw, contradicts a clean jump on the
  // route.
  return RandomRoll(100) < 36 && !Cover().empty() && g.ContestedCatch == 0 && g.WobblyPassCalled == 0 &&
         g.AcrobaticCatchAttempt == 0 && g.ReceiverHitNarrated == 0 && g.BadThrow != "Y" && ShortRangeCall() &&
         JumpableRoute();
}

bool TargetIsRunningBack() {
  const int t = TargetSlot();
  return t != 0 && Trim(League.SlotPlayerIds[Game.OffenseSide][t].OffensePosition) == "RB";
}

// Where the ball was picked off: its yard line and the spot phrase.
void SetInterceptionSpot() {
  GameState& g = Game;
  // The spot is first counted from the goal the offense attacks, then folded at midfield: 70 yards
  // to go and 10 in the air give 60, told as the 40. With 15 to go and 20 in the air it is -5, and
  // the stored yard line stays negative.
  int spot = g.YardsToGoal - g.PassAirYards;
  if (spot > 50) spot = 100 - spot;
  g.BallSpotYardLine = static_cast<int16_t>(spot);
  g.BallSpotText = " at the " + Num(spot);
  // The phrases go from general to special and the last match wins, so the goal line and the end
  // zone override both the yard number and the backfield.
  if (CallIsAnyOf("SCREEN") && OneIn(2) && TargetIsRunningBack()) g.BallSpotText = " in the backfield";
  if (spot == 0) g.BallSpotText = " at the goal line";
  if (spot < 0) g.BallSpotText = " in the end zone";
}

bool TellQuickPick() {
  const GameState& g = Game;
  // BadThrow must be exactly "N" here, which is stricter than the != "Y" test used elsewhere: a
  // throw not yet judged does not qualify.
  if (!(OneIn(5) && g.ContestedCatch == 0 && g.WobblyPassCalled == 0 && g.BadThrow == "N")) return false;
  const int r = RandomRoll(10);
  Add(r <= 2 ? "picked off!" : r <= 5 ? "interception!" : r == 6 ? "broken up and intercepted!" : "intercepted!");
  // Cued here because DescribeInterception returns as soon as a quick pick has been told and never
  // reaches its own cue.
  CueCrowd();
  CodeFromCurrentLine(1);
  Add("it's " + Interceptor() + g.BallSpotText);
  return true;
}

// The bobble and both-have-it tests share these conditions.
bool LooseInTraffic() {
  const GameState& g = Game;
  return g.ReceiverCoverageLevel > 1 && g.ReceiverHitNarrated != 1 && g.LeapingCatch != 1 && g.DivingCatch != 1;
}

std::string LeapOrDive(bool leaps) {
  // A pick with return yards is always a leap, since a defender who dived for the ball would
  // hardly be up and running. Only a pick without a return can be a dive.
  return Interceptor() + (leaps || Game.InterceptionReturnYards != 0 ? " leaps" : " dives");
}

// A pick read as a poor throw: a good passer's interceptions are told as his mistakes.
void TellPickOffBadThrow() {
  GameState& g = Game;
  // Half the time the throw itself is blamed, and the flag is set along with the line so that the
  // game state agrees with what was said.
  if (OneIn(2)) {
    g.BadThrow = "Y";
    const int r = RandomRoll(10);
    Add(r == 1 ? P(83) + " " + Passer() : r == 2 ? P(7) : "bad pass");
  }
  Add(LeapOrDive(OneIn(2)));
  const int r = RandomRoll(10);
  Add(r <= 3 ? "and intercepts it!" : r <= 5 ? "and picks it!" : "and picks it off!");
  if (OneIn(100)) Replace(OneIn(10) ? "and picks it one-handed!" : "one-handed pick!");
  CodeFromCurrentLine(1);
}

// The leap or dive line (display code 0) and the pick line after it.
void TellPickAfterLeap(bool leaps) {
  Add(LeapOrDive(leaps));
  CodeFromCurrentLine(1);
  SetCurrentLineCode(0);
  const int r = RandomRoll(10);
  if (r <= 3) Add(leaps ? " and intercepts it" : "and intercepts it");
  else if (r <= 5) Add("and picks it");
  else Add("and picks it off");
}

bool InterceptorHasPickThisGame() {
  const int p = Game.InterceptorSlot;
  // Both indexes are checked before the table is read; an unknown interceptor simply has no
  // earlier pick.
  return ValidSide(Game.DefenseSide) && ValidPlayer(p) &&
         League.SlotPlayerStats[GameStatSet][Game.DefenseSide][p].Interceptions > 0;
}

void TellOrdinaryPick() {
  GameState& g = Game;
  const std::string interceptor = Interceptor();
  const int r = RandomRoll(10);
  if (r == 1) {
    Add("picked off by " + interceptor);
    CopyToEvent(5);
  } else if (r == 2) {
    std::string line = Trim(interceptor + " " + P(89));
    // The phrase may bring its own exclamation mark. It is removed because the spot phrase is
    // joined on later and the mark has to come after it.
    if (!line.empty() && line.back() == '!') line.pop_back();
    Add(line);
    CopyToEvent(5);
  } else if (r == 3) {
    Add(P(15) + " " + interceptor);
    CopyToEvent(5);
  } else if (r == 4) {
    // A roll of 1 is a leap, 2 a dive and 3 the plain line, so two times in three this case takes
    // two lines instead of one.
    const int how = RandomRoll(3);
    if (how == 3) Add("intercepted by " + interceptor);
    else TellPickAfterLeap(how == 1);
  } else {
    Add("intercepted by " + interceptor);
  }
  CodeFromCurrentLine(1);
  bool repeat = false;
  if (InterceptorHasPickThisGame() && OneIn(3)) {
    // The repeat line replaces the one just told, and it goes without a spot phrase because the
    // block below is skipped.
    repeat = true;
    Replace(RandomRoll(10) <= 3 ? "picked off by " + interceptor + " again!" : interceptor + " with another interception!");
    CopyToEvent(5);
  }
  bool spotTold = false;
  if (!repeat) {
    const bool skip = g.BallSpotText.size() < 8 && OneIn(2) && g.InterceptionReturnYards > RandomRoll(20) + 5;
    if (!skip) {
      ExtendTrimmed(g.BallSpotText);
      spotTold = true;
    }
  }
  // The event copy was taken before the spot was joined to the narration line, so it has to
  // receive the spot separately.
  if (spotTold && Narration.EventNarrationLines[5].size() > 5) Narration.EventNarrationLines[5] += g.BallSpotText;
  ExtendTrimmed("!");
}

void TellBothHaveItOnPick() {
  GameState& g = Game;
  const std::string interceptor = Interceptor();
  g.ReceiverNamed = 1;
  Replace(Receiver() + " and " + interceptor + " both have it!");
  Add(OneIn(2) ? interceptor + " pulled it away!" : "wrestled away by " + interceptor);
  CueCrowd();
  const int current = Narration.NarrationLineCount;
  for (int line = current - 2; line < current; ++line) {
    if (line >= 1) Narration.NarrationLineCodes[line] = 0;
  }
  CodeFromCurrentLine(1);
  Add("interception!");
}

// ---- Incompletions ----

bool OutRouteClear() {
  // Shared by both out-of-bounds stories, which would clash with a drop, a throwaway, a contested
  // ball or a catch attempt told earlier.
  const GameState& g = Game;
  return g.AcrobaticCatchAttempt == 0 && g.PassDropped != "Y" && !CoverBlitzes() && g.ContestedCatch == 0 &&
         g.PassThrownAway == 0;
}

// The target lines up in a receiver slot of the formation: after its backs, within backs
// plus receivers.
bool TargetInReceiverSlot() {
  // The table index is clamped to a real row first. With 2 backs and 3 receivers, slots 3 to 5
  // pass.
  const int f = std::clamp(Game.OffenseFormationTableIndex, 1, FormationTableCount);
  const int slot = Game.BallCarrierSlot;
  const int backs = Formations.OffenseFormationBacks[f];
  return slot > backs && slot <= backs + Formations.OffenseFormationReceivers[f];
}

void TellIncompleteOffBodyPart() {
  Add(OffBodyPartLine());
  if (OneIn(4)) Add("..");
  if (OneIn(4)) Add("..");
  Add("incomplete");
}

void TellAcrobaticMiss() {
  const GameState& g = Game;
  const int r = RandomRoll(10);
  if (r == 1) Add("but he can't make the catch");
  else if (r == 3) Add("but he can't pull it in");
  else if (r == 4) Add("just out of reach");
  else if (r == 5) Add("but he can't reach it");
  else Add("but he can't come up with it");
  // One diving miss in fifteen is first told as a catch. That line must replace the "can't" line,
  // which would give the ending away, and the next line then takes the catch back.
  if (g.DivingCatch == 1 && g.BadThrow != "Y" && OneIn(15)) {
    const int caught = RandomRoll(10);
    if (caught == 1) Replace("and he makes the catch!");
    else if (caught == 2) Replace("he's got it!");
    else if (caught == 3) Replace("he caught it!");
    else if (caught == 4) Replace("great catch!");
    else if (caught == 5) Replace(Receiver() + " " + P(87));
    else Replace("and makes the catch!");
    Add(RandomRoll(10) <= 3 ? "but he lost it when he hit the ground" : "but hit the ground and lost it");
  }
  Add("incomplete");
}

// The cover man nearly picks it off; true when he got a hand on it. Without a cover man there
// is nobody to name, so nothing is told.
bool TellNearInterception() {
  GameState& g = Game;
  const int cover = CoverSlot();
  if (!(OneIn(10) && g.AcrobaticCatchAttempt == 0 && g.ReceiverHitNarrated == 0 && g.PassDropped != "Y" &&
        !CoverBlitzes() && cover != 0)) {
    return false;
  }
  // The flag outlives this function: it rules out the caught-out-of-bounds story and fixes the
  // plain "incomplete" wording further on.
  if (OneIn(2)) g.BadThrow = "Y";
  // The cover man is stored as the interceptor before Interceptor() is read, so the lines below
  // name him although no pick was made.
  g.InterceptorName = PlayerLast(g.DefenseSide, cover);
  const std::string interceptor = Interceptor();
  Add(interceptor + (RandomRoll(2) == 1 ? " leaps" : " dives"));
  const int r = RandomRoll(10);
  Add(r <= 2   ? "but he can't come up with it"
      : r == 3 ? "but he can't pull it in"
      : r <= 5 ? "just out of reach"
      : r == 6 ? "but he can't reach it"
      : r <= 8 ? "but he can't make the interception"
               : "but he can't make the pick");
  const int realPicks = cover == 0 ? 0 : League.SlotPlayerStats[RealStatSet][g.DefenseSide][cover].Interceptions;
  // One in ten, plus a one-in-five chance that depends on his real interceptions: with 0 or 1 it
  // is always open, with 2 on two rolls of three, with 3 on one, and with 4 or more never. A
  // defender with poor hands therefore drops about 28 in 100.
  const bool dropped = OneIn(10) || (RandomRoll(3) >= realPicks && OneIn(5));
  if (dropped && !interceptor.empty()) {
    // The pick was in his hands: the leap line is retold and the line after it goes.
    Narration.NarrationLines[Narration.NarrationLineCount].clear();
    // The text is cleared first, while the count still points at it. Lowering the count then makes
    // the leap line current, and that is the line Replace rewrites.
    --Narration.NarrationLineCount;
    const int how = RandomRoll(10);
    Replace(how == 1   ? "bobbled and dropped by " + interceptor + "!"
            : how <= 3 ? "dropped by " + interceptor + "!"
                       : "right through the hands of " + interceptor + "!");
  }
  return true;
}

bool TellPickedOutOfBounds() {
  GameState& g = Game;
  const std::string cover = Cover();
  if (!(OneIn(100) && g.PassRoute == "OUT"sv && TargetInReceiverSlot() && OutRouteClear() && cover.size() > 4)) {
    return false;
  }
  g.ResultNarrated = 1;
  g.ReceiverNamed = 1;
  Add("intercepted by " + cover + "!");
  // The pick is coded 1 and the line that cancels it 0, so the play does not end marked as an
  // interception.
  SetCurrentLineCode(1);
  Add("but he was out of bounds");
  SetCurrentLineCode(0);
  return true;
}

bool TellCaughtOutOfBounds() {
  GameState& g = Game;
  // Unlike the picked-off version, this one needs a receiver who has already been named and a
  // throw not called bad, since he is said to have caught it.
  if (!(OneIn(10) && g.ReceiverNamed == 1 && g.BadThrow != "Y" && g.PassRoute == "OUT"sv && TargetInReceiverSlot() &&
        OutRouteClear() && Cover().size() > 4)) {
    return false;
  }
  g.ResultNarrated = 1;
  g.ReceiverNamed = 1;
  Add("complete");
  CueCatchCrowd();
  // A target at or beyond the goal line turns "complete" into a score, which the next line takes
  // back.
  if (g.PassDepth >= g.YardsToGoal) Replace("Touchdown!");
  Add("but he was out of bounds");
  return true;
}

void TellBigHit() {
  const GameState& g = Game;
  if (!(g.ReceiverHitNarrated == 1 && OneIn(3))) return;
  const int cover = CoverSlot();
  const int passDefense = cover == 0 ? 0 : League.SlotPlayerRatings[g.DefenseSide][cover].PassDefense;
  // The bar lies between 4 and 11, so a rating of 11 or more always passes and a 7 passes on half
  // the rolls. Weak defenders get the praise only through the one-in-a-hundred draw.
  if (!(passDefense >= RandomRoll(8) + 3 || OneIn(100))) return;
  const std::string c = Cover();
  const int r = RandomRoll(10);
  Add(r <= 2   ? "what a shot by " + c + "!"
      : r == 3 ? c + " delivered a big hit!"
      : r == 4 ? "big time hit by " + c + "!"
               : "what a hit by " + c + "!");
}

void TellBothHaveItOnIncompletion(bool nearPick) {
  GameState& g = Game;
  // Skipped after a near interception, because the same defender would be fighting for a ball he
  // has just been said to miss.
  if (!(OneIn(100) && !nearPick && LooseInTraffic() && g.PassDropped != "Y" && !CoverBlitzes())) return;
  const std::string cover = Cover();
  g.ReceiverNamed = 1;
  // Overwrites the "incomplete" line told just before, which is why the ruling has to be given
  // again at the end.
  Replace(Receiver() + " and " + cover + " both have it!");
  Add(OneIn(2) ? cover + " pulled it away" : "wrestled away by " + cover);
  CodeFromCurrentLine(1);
  Add("it's ruled incomplete");
  CodeFromCurrentLine(0);
}

// A receiver who runs nearly all deep or nearly all short routes is called predictable, once a
// game.
void TellPredictableRoutes() {
  GameState& g = Game;
  const int side = g.OffenseSide, t = TargetSlot();
  if (t == 0 || g.PredictableRoutesNoted[side][t] != 0) return;
  const int range = League.ReceiverRouteRange[side][t];
  const double targets = League.SlotPlayerStats[ReplayStatSet][side][t].ReceivingTargets +
                         League.SlotPlayerStats[GameStatSet][side][t].ReceivingTargets;
  // The check waits for at least 40 targets over the replay and current game sets together, which
  // also keeps the division below from meeting zero.
  if (range < 3 || targets <= 39) return;
  double shortTargets = 0;
  for (int set : {ReplayStatSet, GameStatSet}) {
    const PlayerStatArrays& a = League.SlotPlayerStatArrays[set][side][t];
    shortTargets += a.StatArrayA[1] + a.StatArrayA[2];
  }
  const double share = shortTargets / targets;
  // The limit tightens as the range grows: 0.15 at range 3, 0.08 at 4, about 0.01 at 5, and below
  // zero from 6 on, where it can never be met. At range 3, 5 short targets out of 40 give 0.125
  // and earn the remark.
  if (share < 0.15 - 0.07 * (range - 3)) {
    Add(Receiver() + " is running predictable routes(downfield)");
    g.PredictableRoutesNoted[side][t] = 1;
  } else if (share > 0.85 && CallIsAnyOf("SHORT")) {
    Add(Receiver() + " is running predictable routes(short/med)");
    g.PredictableRoutesNoted[side][t] = 1;
  }
}

void TellOrdinaryIncompletion(bool nearPick) {
  const GameState& g = Game;
  // Tells how the hit caused the incompletion. A dropped pass is left out, since there the
  // receiver lost the ball himself.
  if (g.ReceiverHitNarrated == 1 && g.PassDropped != "Y") {
    const int r = RandomRoll(10);
    Add(r == 1 ? "and he knocked the ball out" : r == 2 ? "he knocked the ball out" : "the ball is knocked loose");
  }
  const int r = RandomRoll(10);
  if (r == 1) Add("that's incomplete");
  else if (r <= 3) Add(g.DivingCatch == 1 || g.LeapingCatch == 1 || g.BadThrow == "Y" ? "incomplete" : P(176));
  else if (r == 4) Add("incomplete pass");
  else Add("incomplete");
  TellBigHit();
  TellBothHaveItOnIncompletion(nearPick);
  // Applies through rules year 1974, and only on fourth down with a pass aimed at or past the goal
  // line.
  if (LeagueRules.RulesYear < 1975 && g.CurrentDown == 4 && g.PassDepth >= g.YardsToGoal) {
    Add("they'll spot the ball on the 20");
  }
  TellPredictableRoutes();
}

}  // namespace

void DescribeInterception() {
  GameState& g = Game;
  if (ShortNarration()) {
    Add("intercepted by " + Interceptor());
    SetCurrentLineCode(1);
    return;
  }
  // Another part of the narration may have given the result already; telling the pick again would
  // repeat it.
  if (g.ResultNarrated == 1) return;
  if (RouteJumpedForPick()) {
    DescribeRouteJumped();
    Add("and picks it off!");
    CodeFromCurrentLine(1);
    CueCrowd();
    return;
  }
  if (OneIn(100) && !Deflector().empty() && CatchReady()) {
    TellSimultaneousCatch("ruled an interception!");
    return;
  }
  // Must run before the quick and the ordinary pick, which both add BallSpotText to their lines.
  // The two endings above do without a spot.
  SetInterceptionSpot();
  if (TellQuickPick()) return;
  if (OneIn(100) && LooseInTraffic()) {
    Add(Receiver() + " bobbles it");
    // Remembered so that the struggle for the ball at the end is not told on top of a bobble.
    g.BobbleNarrated = 1;
  }
  // A passer who throws few interceptions has his picks told as poor throws.
  if (Formulas.PassInterceptionPercent / 100 <= Rnd() * 0.02) TellPickOffBadThrow();
  else TellOrdinaryPick();
  CueCrowd();
  if (OneIn(20) && LooseInTraffic() && g.BobbleNarrated != 1) TellBothHaveItOnPick();
}

void DescribeIncompletion() {
  GameState& g = Game;
  if (ShortNarration()) return;
  // A throwaway ends here with one word, before the tests below can name a defender or a receiver.
  // One that went through the end zone carries on.
  if (g.PassThrownAway == 1 && g.PassThroughEndZone != 1) {
    Add("incomplete");
    return;
  }
  if (OneIn(300) && g.ReceiverNamed == 1 && g.AcrobaticCatchAttempt == 0 && g.ReceiverHitNarrated == 0 &&
      g.PassDropped != "Y" && g.PassThrownAway == 0 && g.BadThrow != "Y" && g.ContestedCatch == 0) {
    TellIncompleteOffBodyPart();
    return;
  }
  if (g.AcrobaticCatchAttempt == 1) {
    TellAcrobaticMiss();
    return;
  }
  // Runs before the out-of-bounds stories because it may mark the throw as bad, and its result is
  // passed on so that the defender's near pick is not followed by a tussle for the ball.
  const bool nearPick = TellNearInterception();
  if (TellPickedOutOfBounds()) return;
  if (TellCaughtOutOfBounds()) return;
  TellOrdinaryIncompletion(nearPick);
}

}  // namespace gv
