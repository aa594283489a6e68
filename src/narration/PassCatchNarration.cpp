// How a pass that reached its target ends: contested and tipped balls, hits on the receiver,
// drops, diving and leaping tries, catches and jumped routes. Interceptions and
// incompletions are told in PassPickNarration.cpp.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "narration/GameSounds.h"
#include "narration/NarrationHelpers.h"
#include "narration/NarrationLines.h"
#include "narration/PassCatchHelpers.h"
#include "narration/PassNarration.h"
#include "narration/PhraseTable.h"
#include "platform/CodeChoices.h"
#include "platform/Dice.h"
#include "platform/Texts.h"

namespace gv {

using namespace std::string_view_literals;

namespace pass_narration {

bool ShortNarration() { return ProgramSettings.ShortPbp == 1; }
bool OneIn(int n) { return RandomRoll(n) == 1; }
void Add(std::string_view text) { OpenNarrationLine(text); }
void Replace(std::string_view text) { RewriteNarrationLine(text); }
void Extend(std::string_view text) { ExtendNarrationLine(text); }
void ExtendTrimmed(const std::string& text) { RewriteNarrationLine(Trim(CurrentLineView()) + text); }
const std::string& P(int category) { return Phrase(category); }

std::string Receiver() { return Trim(Narration.BallCarrierName); }
std::string Cover() { return Trim(Game.CoverDefenderName); }
std::string Deflector() { return Trim(Game.DeflectorName); }
std::string Tipper() { return Trim(Game.TippedPassDefenderName); }
std::string Interceptor() { return Trim(Game.InterceptorName); }
std::string Passer() { return Trim(Narration.PasserName); }

bool Complete() { return Game.PassResult == "C"; }
bool Incomplete() { return Game.PassResult == "X"; }
bool Intercepted() { return Game.PassResult == "I"; }


bool ShortRangeCall() {
  if (CallIsAnyOf("SHORT", "MEDIUM")) return true;
  return CallIsAnyOf("LONG") && OneIn(2);
}

bool JumpableRoute() {
  for (const char* r : {"OUT", "CROSS", "SLANT", "IN", "HITCH"}) {
    if (Game.PassRoute == r) return true;
  }
  return false;
}

bool CatchReady() {
  const GameState& g = Game;
  return g.ReceiverNamed == 1 && g.AcrobaticCatchAttempt == 0 && g.ReceiverHitNarrated == 0 &&
         g.PassDropped != "Y" && g.PassThrownAway == 0 && g.BadThrow != "Y" && g.ContestedCatch == 0;
}

bool ValidSide(int side) { return side >= 1 && side <= SideCount; }
bool ValidPlayer(int p) { return p >= 1 && p <= RosterSize; }

int TargetSlot() {
  const int t = Game.BallCarrier;
  return ValidSide(Game.OffenseSide) && ValidPlayer(t) ? t : 0;
}

// The slot from TargetSlot indexes the covering table, so the zero test has to come before the
// lookup. The table's entry is range-checked too, and anything outside 1 to RosterSize counts as
// no cover man.
int CoverSlot() {
  const int t = TargetSlot();
  if (t == 0 || !ValidSide(Game.DefenseSide)) return 0;
  const int p = Game.CoveringDefender[t];
  return ValidPlayer(p) ? p : 0;
}

bool CoverBlitzes() {
  const int p = CoverSlot();
  return p != 0 && Game.BlitzFlags[p] == 1;
}

void CopyToEvent(int kind) { Narration.EventNarrationLines[kind].assign(CurrentLineView()); }

void CodeFromCurrentLine(int16_t code) {
  // Lines count from 1, so with no line opened yet the sweep starts at 1 and not at 0. With 12
  // lines open it starts at 12, and the last slot, NarrationLineCapacity, is included.
  const int from = std::max<int>(Narration.NarrationLineCount, 1);
  for (int line = from; line <= NarrationLineCapacity; ++line) Narration.NarrationLineCodes[line] = code;
}

void CueCrowd() {
  if (Game.InstantGame != "Y") CueCrowdReaction();
}

void CueCatchCrowd() {
  if (Game.InstantGame != "Y") CueCatchCrowdReaction();
}

void TellSimultaneousCatch(const std::string& ruling) {
  const std::string receiver = Receiver(), deflector = Deflector();
  Game.CatchLineWritten = 1;
  switch (RandomRoll(3)) {
    case 1:
      Add("caught by " + receiver);
      Add("and " + deflector + "!");
      break;
    case 2:
      Add("intercepted by " + deflector + "!");
      Add("and caught by " + receiver + "!");
      break;
    default: Add("caught by " + receiver + " and " + deflector + "!"); break;
  }
  Add("..");
  if (OneIn(2)) Add("..");
  Add(receiver + " wins the battle!");
  Add(ruling);
}

std::string OffBodyPartLine() {
  const int r = RandomRoll(10);
  if (r == 1) return "off his back";
  if (r == 2) return "off his knee";
  if (r == 3) return "off his foot";
  if (r == 4) return "off his hip";
  if (r <= 7) return "off his helmet";
  return "off his shoulder pads";
}

}  // namespace pass_narration

using namespace pass_narration;

namespace {

std::string LeapWord(int roll) {
  if (roll == 1) return " stretches";
  if (roll == 2) return " goes up";
  if (roll == 3) return " jumps";
  return " leaps";
}

std::string HitLine(int roll, const std::string& cover) {
  switch (roll) {
    case 1: return "hit by " + cover;
    case 2: return cover + " drills him";
    case 3: return cover + " nails him";
    case 4: return "hammered by " + cover;
    case 5: return "nailed by " + cover;
    case 6: return "hit hard by " + cover;
    default: return "drilled by " + cover;
  }
}

// The drop line of a target not yet named; sets BobbleNarrated on a bobble.
std::string DropLineNamingTarget(int roll, const std::string& receiver) {
  if (receiver.empty()) return "it's dropped!";
  switch (roll) {
    case 1: return receiver + " " + P(90);
    case 2: return "off the hands of " + receiver;
    case 3: return "dropped by " + receiver;
    case 4: return "right through the hands of " + receiver;
    case 5: return "it's dropped by " + receiver;
    case 6:
    case 7: Game.BobbleNarrated = 1; return receiver + " bobbles it";
    case 8: return "in and out of the hands of " + receiver;
    default: return receiver + " dropped it";
  }
}

// Speaks of "he", so it fits only after the target has been named. Rolls 4 to 6 set
// BobbleNarrated, which makes DescribeDroppedPass add a LostHandleLine; without that flag a bobble
// would be left with no outcome.
std::string DropLineForNamedTarget(int roll) {
  switch (roll) {
    case 1:
    case 2: return "he dropped it";
    case 3: return "he couldn't hang on";
    case 4:
    case 5:
    case 6: Game.BobbleNarrated = 1; return P(88);
    case 7:
    case 8: return "right through his hands";
    default: return P(18);
  }
}

std::string LostHandleLine(int roll) {
  if (roll <= 2) return "but can't hold on";
  if (roll == 3) return "and he lost the handle";
  if (roll == 4) return "and he can't hold on";
  if (roll == 5) return "and he lost it";
  return "but he can't hold on";
}

void TellGreatCatchWithoutStyle() {
  const std::string receiver = Receiver();
  if (Game.ReceiverNamed == 1) {
    Add(OneIn(10) ? "amazing catch" : "great catch");
    return;
  }
  Add(RandomRoll(10) <= 3 ? receiver + " with a great catch" : "great catch by " + receiver);
  Game.ReceiverNamed = 1;
  CopyToEvent(4);
}

void TellDivingCatch() {
  const std::string receiver = Receiver();
  Game.DivingCatch = 1;
  const int r = RandomRoll(10);
  if (r <= 2) Add("diving grab by " + receiver + "!");
  else if (r <= 4) Add(receiver + " with a diving catch!");
  else Add("diving catch by " + receiver + "!");
  CopyToEvent(4);
}

void TellLeapingCatch() {
  const std::string receiver = Receiver();
  Game.LeapingCatch = 1;
  const int r = RandomRoll(10);
  if (r <= 2) Add("leaping grab by " + receiver + "!");
  else if (r == 3) Add(receiver + " with a leaping catch!");
  else if (r == 4) Add(receiver + " with a leaping grab!");
  else Add("leaping catch by " + receiver + "!");
  if (OneIn(10)) {
    const int t = TargetSlot();
    // No valid slot means rating 0, which cannot pass since RandomRoll(7) + 3 runs from 4 to 10. A
    // rating of 7 passes on rolls 1 to 4, four times in seven. The roll is made even for rating 0,
    // so the number of draws does not depend on the slot.
    const int rating = t == 0 ? 0 : League.SlotPlayerRatings[Game.OffenseSide][t].ReceivingRating;
    if (rating >= RandomRoll(7) + 3) Replace(receiver + " with an amazing leaping catch!!");
  }
  if (OneIn(100)) Replace("over the shoulder grab by " + receiver + "!");
  if (OneIn(100)) Replace("leaping one-handed grab by " + receiver + "!");
  CopyToEvent(4);
}

// A catch off a body part: told as incomplete, then ruled a catch.
void TellCatchOffBodyPart() {
  Add(OffBodyPartLine());
  // Each pause is its own draw, so none, one or two ".." lines stand on either side of
  // "incomplete".
  if (OneIn(2)) Add("..");
  if (OneIn(2)) Add("..");
  Add("incomplete");
  if (OneIn(2)) Add("..");
  if (OneIn(2)) Add("..");
  const int r = RandomRoll(10);
  Add(r <= 3 ? "they're saying he caught it?" : r <= 6 ? "hold on, he caught it?" : "wait, he caught it?");
  Add("complete!");
}

bool RouteJumpedOnCatch() {
  const GameState& g = Game;
  // The 1 in 500 roll comes first and is made for every ordinary catch; ShortRangeCall, which may
  // roll again for a LONG call, is reached only when the tests before it hold. Moving either
  // changes the sequence of game rolls. Level 1 is the one the coverage lines tell as open, which
  // would contradict a jumped route.
  return OneIn(500) && !Cover().empty() && g.ContestedCatch == 0 && g.WobblyPassCalled == 0 &&
         g.ReceiverCoverageLevel != 1 && g.AcrobaticCatchAttempt == 0 && g.ReceiverHitNarrated == 0 &&
         g.BadThrow != "Y" && ShortRangeCall() && JumpableRoute();
}

void TellCatchNamingTarget() {
  GameState& g = Game;
  const std::string receiver = Receiver();
  Add(RandomRoll(10) <= 2 ? receiver + " with the catch" : "caught by " + receiver);
  if (g.CatchSpotTold == 0) {
    Extend(g.BallSpotText);
    g.CatchSpotTold = 1;
  }
  if (g.BallSpotYardLine < 0) Extend("!");
  CopyToEvent(4);
  // With 10 to go, a gain of 12 at depth 8 from 60 yards out qualifies, then one time in three.
  // Names of ten characters or more are left out, which keeps the longer sentence short.
  // FirstDownMentioned stops TellOrdinaryCatch from saying it again, and the event line is copied
  // anew because the rewrite replaced its text.
  if (g.YardsToGo < g.YardsGained && g.PassDepth < 20 && g.YardsToGoal > 30 && OneIn(3) && receiver.size() < 10) {
    g.FirstDownMentioned = 1;
    Replace(RandomRoll(10) <= 3 ? "caught for a first down by " + receiver : "caught by " + receiver + " for a first down");
    CopyToEvent(4);
  }
}

void TellCatchOfNamedTarget() {
  GameState& g = Game;
  Add(RandomRoll(10) <= 3 ? P(6) : "complete");
  CueCatchCrowd();
  if (g.CatchSpotTold == 0) {
    g.CatchSpotTold = 1;
    const std::string_view line = TrimView(CurrentLineView());
    // Lines over 39 characters get the spot on a line of its own; a plain "complete" has 8 and
    // takes it on the end. `line` views the current line, so Replace is handed a fresh string
    // built before the line is rewritten.
    if (line.size() > 39) Add(TrimView(g.BallSpotText));
    else Replace(std::string(line) + g.BallSpotText);
  }
}

void TellOrdinaryCatch() {
  GameState& g = Game;
  // A jumped route tells the whole catch by itself and returns, so no ball spot, first down or hit
  // is added. ReceiverNamed is set only after DescribeRouteJumped, which reads it to choose
  // between the name and "him".
  if (RouteJumpedOnCatch()) {
    DescribeRouteJumped();
    const std::string receiver = Receiver();
    const int r = RandomRoll(10);
    if (r <= 2) Add("but " + receiver + " makes the catch!");
    else if (r <= 4) Add("but " + receiver + " has it!");
    else Add("but it's caught by " + receiver + "!");
    g.ReceiverNamed = 1;
    g.ResultNarrated = 1;
    return;
  }
  if (g.ReceiverNamed == 0) TellCatchNamingTarget();
  else TellCatchOfNamedTarget();
  // Asks for more than two yards beyond the marker: with 10 to go a gain of 12 fails and 13
  // passes. The one in five roll is made only if everything before it holds.
  if (g.FirstDownMentioned == 0 && g.YardsGained > g.YardsToGo + 2 && g.PassDepth < 20 && g.YardsToGoal > 30 &&
      OneIn(5)) {
    g.FirstDownMentioned = 1;
    Add(RandomRoll(10) <= 3 ? "first down" : "he's got the first down");
  }
  if (g.WobblyPassCalled == 1) ExtendTrimmed("!");
  if (CallIsAnyOf("BOMB", "HAILMARY")) {
    const std::string_view line = TrimView(CurrentLineView());
    // The empty test guards back(), which must not be called on an empty view. A line that ends in
    // "!" is left alone so the mark is not doubled.
    if (line.empty() || line.back() != '!') Replace(std::string(line) + "!");
  }
  // DescribeReceiverHit sets CompletionNarrated, so a 0 here means it has not written its line
  // yet. As DescribeCompletion has already set ResultNarrated, it goes straight to the hit without
  // calling the catch again.
  if (g.ReceiverHitNarrated == 1 && g.CompletionNarrated == 0) DescribeReceiverHit();
}

// The cover man breaks up an incompletion; true when that told the result.
bool TellBreakUpByCover() {
  GameState& g = Game;
  // The roll is made first, whatever the result, and passes on 1 to 35. The flags rule out plays
  // with another story: a wobbly pass, an acrobatic try, a hit or a bad throw.
  if (!(RandomRoll(100) < 36 && Incomplete() && !Cover().empty() && g.WobblyPassCalled == 0 &&
        g.AcrobaticCatchAttempt == 0 && g.ReceiverHitNarrated == 0 && g.BadThrow != "Y")) {
    return false;
  }
  if (OneIn(10)) {
    Add("deflected and nearly intercepted by " + Cover());
    return true;
  }
  if (!(ShortRangeCall() && JumpableRoute())) return false;
  DescribeRouteJumped();
  const int r = RandomRoll(10);
  Add(r <= 2 ? "and bats it away" : r <= 4 ? "and swats it away" : r <= 6 ? "and tips it away" : "and knocks it down");
  bool pickedOff = false;
  if (OneIn(30)) {
    pickedOff = true;
    Replace("and picked it off!");
    // Display code 1 marks the line of the apparent pick alone; the next line goes back to 0
    // because the ball is lost again.
    SetCurrentLineCode(1);
    Add("but he can't hang on!");
    SetCurrentLineCode(0);
  }
  if (pickedOff && CallIsAnyOf("SHORT") && OneIn(2)) Add("that would have been 6 the other way!");
  else Add("incomplete");
  g.ResultNarrated = 1;
  return true;
}

// The deflection line by RandomRoll(20); false when a "complete ... no!" incompletion was told whole.
bool TellDeflection() {
  GameState& g = Game;
  const std::string d = Deflector();
  const int r = RandomRoll(20);
  // Only this branch returns false. It has told call and break-up whole, so DescribeContestedPass
  // stops before its knock-down and event steps. PassArrivalLine is taken before the reversal
  // lines are opened, so it points to "complete".
  if (r == 1 && Incomplete()) {
    Add("complete");
    g.PassArrivalLine = Narration.NarrationLineCount;
    CueCatchCrowd();
    const int second = RandomRoll(10);
    Add(second == 1 ? "wait a minute!" : second == 2 ? "maybe not!" : "no!");
    const int third = RandomRoll(10);
    Add(third == 1 ? d + " broke it up!" : third == 2 ? d + " ripped it out!" : "broken up by " + d + "!");
    return false;
  }
  std::string line;
  if (r == 1) {
    line = "deflected by " + d;
    // Clearing ReceiverNamed sends an ordinary catch that follows through TellCatchNamingTarget,
    // so the target is named again after the defender's name.
    if (Complete()) g.ReceiverNamed = 0;
  } else if (r <= 5) {
    line = Trim(d + " " + P(85));
  } else if (r <= 9) {
    line = P(19) + " " + d;
  } else if (r <= 11) {
    line = "broken up by " + d;
  } else if (r <= 18) {
    line = "tipped by " + d;
  } else {
    line = "deflected by " + d;
    const int t = TargetSlot();
    // The lucky bounce needs the deflector to be the cover man himself. The 1 in 100 roll comes
    // before the slot test, and the slot test must stay before the table lookup that uses it. A
    // knocked-down ball is ruled out since TellKnockedDown would overwrite the line.
    if (g.PassKnockedDown != 1 && OneIn(100) && t != 0 && g.DeflectorSlot == g.CoveringDefender[t]) {
      line = RandomRoll(10) <= 3 ? "off the helmet of " + d + "!" : "off the back of " + d + "'s head!";
    }
  }
  Add(line);
  g.PassArrivalLine = Narration.NarrationLineCount;
  return true;
}

void TellKnockedDown() {
  const std::string d = Deflector();
  const int r = RandomRoll(10);
  Replace(r == 1 ? "knocked away by " + d : r <= 4 ? d + " just knocks it down" : "knocked down by " + d);
}

void TellBallUpInTheAir() {
  const int chance = Intercepted() ? 10 : Incomplete() ? 30 : 100;
  if (!OneIn(chance)) return;
  if (RandomRoll(2) == 1) {
    const int r = RandomRoll(10);
    Add(r <= 2 ? "in the air" : r == 3 ? "up in the air" : "high in the air!");
    return;
  }
  const std::string d = Deflector();
  const int r = RandomRoll(10);
  Replace(r == 1   ? "tipped up by " + d
          : r == 2 ? d + " batted it up"
          : r == 3 ? d + " knocked it in the air"
                   : "batted up by " + d);
  CopyToEvent(5);
}

// The ball is stripped from the passer as he throws: an incompletion counted as a hurry.
void TellStripAtTheLine() {
  GameState& g = Game;
  const std::string tipper = Tipper(), passer = Passer();
  const int r = RandomRoll(10);
  if (r == 1) Add(tipper + " ripped the ball out!");
  else if (r == 2) Add(tipper + " knocked the ball out!");
  else if (r == 4) Add(tipper + " ripped the ball loose!");
  else if (r == 5) Add(tipper + " knocked the ball loose!");
  else if (r == 6 || r == 7) Add("he's stripped by " + tipper + "!");
  else Add(tipper + " stripped the ball out!");
  if (OneIn(2)) {
    const int after = RandomRoll(10);
    if (after <= 2) Add(passer + " got it back");
    else if (after <= 4) Add("there's a scramble for the ball!");
    else if (after <= 6) Add("there's a big fight for the ball!");
    else {
      Add(tipper + " with the recovery!");
      SetCurrentLineCode(1);
    }
  }
  Add("but " + passer + "'s arm was coming forward");
  Add("incomplete");
  g.QbHurried = "Y";
  // The slot must be copied to HurrierSlot before DeflectorSlot is zeroed. With TippedPass at "N"
  // and no deflector, DescribeIntendedReceiver no longer skips the play for a tip and does not put
  // this defender in the cover man's place.
  g.HurrierSlot = g.DeflectorSlot;
  g.DeflectorSlot = 0;
  g.TippedPass = "N";
}

std::string TipLine(int roll, const std::string& tipper) {
  switch (roll) {
    case 1: return Trim(tipper + " " + P(76));
    case 2: return P(77) + " " + tipper;
    case 3: return "deflected at the line by " + tipper;
    case 4: return tipper + " hits it at the line";
    case 5: return tipper + " knocks it down!";
    case 6: return "knocked down by " + tipper;
    default: return Trim(tipper + " " + P(76));
  }
}

std::string TippedUpLine(int roll, const std::string& tipper) {
  switch (roll) {
    case 2: return "batted up by " + tipper;
    case 3: return tipper + " tipped it up";
    case 4: return tipper + " tipped it at the line";
    case 5: return "hit in the air by " + tipper;
    default: return tipper + " tipped it";
  }
}

void TellTippedIncompletion() {
  const std::string receiver = Receiver();
  Add("incomplete");
  if (CallIsAnyOf("DEFLECTL")) {
    Replace(receiver + " has it!");
    Add("but he dropped it!");
    Add("no surprise");
  } else if (CallIsAnyOf("DEFLECTQB")) {
    Replace("it came right back to " + receiver + "!");
    Add("but he can't hang on");
    Add("incomplete");
  }
}

void TellTippedCompletion() {
  const std::string receiver = Receiver();
  const int r = RandomRoll(10);
  if (r == 1) Add(P(8) + " " + receiver);
  else if (r == 2) Add("great catch by " + receiver + "!");
  else if (r <= 4) Add("caught by " + receiver);
  else if (r <= 6) Add("it's caught by " + receiver);
  else Add(receiver + " caught it");
  // The two DEFLECT calls overwrite the line just rolled, so the roll is spent either way. Their
  // catch is told here, and DescribeCompletion and DescribeCatchAttempt return at once for them.
  if (CallIsAnyOf("DEFLECTL")) {
    Replace(receiver + " caught it!");
    Add("a lineman's dream!");
  } else if (CallIsAnyOf("DEFLECTQB")) {
    Replace("it came right back to " + receiver + "!");
    if (Game.YardsGained >= 6) DescribeRunAfterCatch();
  }
}

void TellTippedInterception() {
  GameState& g = Game;
  const std::string interceptor = Interceptor();
  const int r = RandomRoll(10);
  if (r == 1) {
    Add(interceptor + " " + P(89));
    CopyToEvent(5);
  } else if (r == 2) {
    Add(P(15) + " " + interceptor + "!");
    CopyToEvent(5);
  } else if (r == 3 || r == 4) {
    // He can dive only when the return gained nothing, which fits a man who goes to the ground:
    // roll 4 with 0 return yards dives, roll 4 with 12 leaps.
    const bool dives = r == 4 && g.InterceptionReturnYards == 0;
    Add(interceptor + (dives ? " dives" : " leaps"));
    Add("and picks it off!");
    g.LeapingCatch = 1;
  } else {
    Add("intercepted by " + interceptor + "!");
    CopyToEvent(5);
  }
  SetCurrentLineCode(1);
  if (g.DefenseSide == 2) SetCurrentLineSound(60);
  if (OneIn(50)) {
    g.ReceiverNamed = 1;
    Replace(Receiver() + " and " + Cover() + " both have it!");
    Add("wrestled away by " + interceptor + "!");
    CopyToEvent(5);
  }
  // The coding runs again here because the wrestling line may have been opened since, and it
  // covers the lines to come before DescribeInterceptionReturn is called.
  CodeFromCurrentLine(1);
  DescribeInterceptionReturn();
}

}  // namespace

void DescribeRouteJumped() {
  const std::string subject = Game.ReceiverNamed == 1 ? "him" : Receiver();
  const std::string defender = Intercepted() ? Interceptor() : Cover();
  const int r = RandomRoll(10);
  std::string line = r <= 2   ? defender + " jumps in front of " + subject
                     : r <= 6 ? defender + " steps in front of " + subject
                              : defender + " jumps the route";
  // Beyond 45 characters the target is dropped from the sentence, leaving only the defender's name
  // to vary the length.
  if (line.size() > 45) line = defender + " jumps the route";
  Add(line);
}

void DescribeCatchAttempt() {
  GameState& g = Game;
  if (ShortNarration() || g.CatchStyle == "GREAT"sv || CallIsAnyOf("DEFLECTQB", "DEFLECTL")) return;
  if (g.CatchStyle != "DIVE"sv && g.CatchStyle != "LEAP"sv) return;
  // After a bad throw the target counts as unnamed, so the line below uses his name again and not
  // "he".
  if (g.BadThrow == "Y") g.ReceiverNamed = 0;
  const bool dive = g.CatchStyle == "DIVE"sv;
  if (g.ReceiverNamed == 0) {
    g.ReceiverNamed = 1;
    if (dive) {
      g.DivingCatch = 1;
      Add(Receiver() + " dives");
    } else {
      g.LeapingCatch = 1;
      Add(Receiver() + LeapWord(RandomRoll(10)));
    }
    return;
  }
  Add(dive ? "he dives" : "he" + LeapWord(RandomRoll(10)));
}

void DescribeReceiverHit() {
  GameState& g = Game;
  if (ShortNarration()) return;
  const std::string receiver = Receiver();
  if (g.ResultNarrated == 0) {
    // All three rolls are made before the result is looked at, so each result uses the same number
    // of draws. A completion is told on 1 to 59; if it gained less than the depth plus 2, half of
    // the other 41 are told too, nearly 80 in 100. An incompletion is called a catch on 1 to 20.
    const int completeRoll = RandomRoll(100);
    const int shortOfDepthRoll = RandomRoll(2);
    const int incompleteRoll = RandomRoll(100);
    const bool told = (Complete() && completeRoll < 60) ||
                      (Complete() && g.YardsGained < g.PassDepth + 2 && shortOfDepthRoll == 1) ||
                      (Incomplete() && incompleteRoll <= 20);
    if (told) {
      // A catch called on a ball that ends incomplete must be taken back: this flag marks the play
      // as dropped below and makes DescribeDroppedPass say how the ball came loose.
      if (!Complete()) g.CatchCalledThenLost = 1;
      g.ResultNarrated = 1;
      Add(RandomRoll(10) <= 3 ? "caught by " + receiver : "complete to " + receiver);
      CopyToEvent(4);
      CueCatchCrowd();
    }
  }
  // Records that the hit has been told, even if no catch was called; TellOrdinaryCatch and
  // DescribeDroppedPass test it before calling here.
  g.CompletionNarrated = 1;
  Add(HitLine(RandomRoll(10), Cover()));
  g.ReceiverHitNarrated = 1;
  if (Complete() && g.FumbleResult == "N") Add("but " + receiver + (RandomRoll(10) <= 2 ? " held on" : " hung on"));
  if (Incomplete() && g.CatchCalledThenLost == 1) g.PassDropped = "Y";
}

void DescribeDroppedPass() {
  GameState& g = Game;
  if (ShortNarration()) return;
  // The hit has to be told first, since it may set CatchCalledThenLost, which decides the last
  // line of the drop.
  if (g.ReceiverHitNarrated == 1 && g.CompletionNarrated == 0) DescribeReceiverHit();
  const int r = RandomRoll(10);
  Add(g.ReceiverNamed == 0 ? DropLineNamingTarget(r, Receiver()) : DropLineForNamedTarget(r));
  if (g.BobbleNarrated == 1) Add(LostHandleLine(RandomRoll(10)));
  // Overwrites the latest line, be it the drop or the lost handle, because after "caught by" and a
  // hit the ball must come loose from a catch.
  if (g.CatchCalledThenLost == 1) Replace(RandomRoll(10) <= 2 ? "and the hit jarred it loose" : "and he can't hang on");
}

void DescribeGreatCatch() {
  GameState& g = Game;
  if (ShortNarration()) return;
  const bool dive = g.CatchStyle == "DIVE"sv, leap = g.CatchStyle == "LEAP"sv;
  if (!dive && !leap) {
    TellGreatCatchWithoutStyle();
  } else if (g.ReceiverNamed == 1) {
    const int r = RandomRoll(10);
    // Finishes a sentence such as "he dives" from DescribeCatchAttempt, so it starts with "and"
    // and needs no name.
    Add(r == 1 ? "and makes the grab" : r == 2 ? "and hauls it in" : "and makes the catch");
  } else if (dive) {
    TellDivingCatch();
  } else {
    TellLeapingCatch();
  }
  if (g.CatchSpotTold == 0) {
    ExtendTrimmed(g.BallSpotText);
    g.CatchSpotTold = 1;
  }
  ExtendTrimmed("!");
}

void DescribeCompletion() {
  GameState& g = Game;
  if (ShortNarration() || CallIsAnyOf("DEFLECTQB", "DEFLECTL")) return;
  g.ResultNarrated = 1;
  // CatchReady comes first, so the rare-play rolls are made only on a plain catch by a named
  // target. The deflector's name is tested after the roll; if it is empty the play goes on to the
  // next rare roll.
  if (CatchReady() && OneIn(5000) && !Deflector().empty()) {
    TellSimultaneousCatch("ruled a catch!");
    return;
  }
  if (CatchReady() && OneIn(30000)) {
    TellCatchOffBodyPart();
    return;
  }
  TellOrdinaryCatch();
}

void DescribeContestedPass() {
  if (ShortNarration() || CallIsAnyOf("FAKEPASS-HOLDER", "FAKERUN-KICKER", "FAKERUN-HOLDER")) return;
  if (TellBreakUpByCover()) return;
  if (!TellDeflection()) return;
  if (Game.PassKnockedDown == 1) TellKnockedDown();
  CopyToEvent(5);
  TellBallUpInTheAir();
}

void DescribeTippedPass() {
  GameState& g = Game;
  if (ShortNarration()) return;
  if (OneIn(15) && g.QbHurried != "Y" && Incomplete()) {
    TellStripAtTheLine();
    return;
  }
  const std::string tipper = Tipper();
  Add(Passer() + " throws");
  Add(TipLine(RandomRoll(10), tipper));
  // Catches, interceptions and the two DEFLECT calls need a ball that stays in the air; other
  // incompletions get that wording one time in three, and only they roll for it. TipLine has
  // already used its roll by then, and its phrase is overwritten.
  if (Complete() || Intercepted() || CallIsAnyOf("DEFLECTL", "DEFLECTQB") || OneIn(3)) {
    Replace(TippedUpLine(RandomRoll(10), tipper));
  }
  if (Incomplete()) TellTippedIncompletion();
  else if (Complete()) TellTippedCompletion();
  else if (Intercepted()) TellTippedInterception();
}

}  // namespace gv
