// A pass play told from the snap to the last hit: the values the rest of the game reads from
// the narration (the pass depth, the catch spot, the catch style, the hits on the passer and
// the receiver, the coverage), the throw line itself and the order in which the drop-back,
// sack, catch and run-after-catch pieces are told.
#include "narration/PassPlayNarration.h"

#include <initializer_list>
#include <string>

#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/SnapCalls.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "narration/NarrationHelpers.h"
#include "narration/NarrationLines.h"
#include "narration/PassCoverageNarration.h"
#include "narration/PassNarration.h"
#include "narration/PlayNarration.h"
#include "platform/CodeChoices.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

using namespace std::string_view_literals;

namespace {

// Bounds the redraws in PickLateralReceiver. When the lineup offers no second man the loop ends
// with LateralReceiver still 0, and TellPassResult then tells no pitch.
constexpr int LateralReceiverDrawLimit = 100;
// Limits in characters for AddCatchSpotToThrowLine: a line of 35 or more takes no spot, and line
// and spot together may reach 45. A line of 30 with " at the goal line" (17) would make 47, so it
// stays as it is.
constexpr std::size_t LongestSpotThrowLine = 35;
constexpr std::size_t LongestThrowLineWithSpot = 45;

// Makes a fresh roll at each call, so two OneIn(3) tests in one condition are independent, and a
// test skipped by && or || makes no roll at all.
bool OneIn(int n) { return RandomRoll(n) == 1; }
void Append(const std::string& text = "") { OpenNarrationLine(text); }
// The throw wordings call this several times in a row on the same line. The last call wins, so the
// order of the tests ranks the wordings and moving one changes what is told.
void Replace(std::string_view text) { RewriteNarrationLine(text); }
void Extend(std::string_view text) { ExtendNarrationLine(text); }
// Count() - 1 is the index of the line before the current one, which is what PassSubject expects.
int Count() { return Narration.NarrationLineCount; }

// The call and the route are compared with codes only: as views, a code of another length
// is told apart without reading a byte.
std::string_view Call() { return Game.OffensePlayCall; }
std::string_view Route() { return Game.PassRoute; }
// The call followed by the route, as the two are sometimes told together ("SHORTFLAT"), is one of `texts`.
template <std::size_t... N>
bool CallThenRouteIs(const char (&... texts)[N]) { return JoinedCodeIsAnyOf(Call(), Route(), texts...); }
// The four result tests compare one field with different codes, so at most one holds. With another
// code the if chains below simply do nothing.
bool Complete() { return Game.PassResult == "C"; }
bool Incomplete() { return Game.PassResult == "X"; }
bool Intercepted() { return Game.PassResult == "I"; }
bool Sacked() { return Game.PassResult == "K"; }

// Reads the live name. Once TellPassResult has put a lateral receiver into BallCarrierName, this
// names the lateral receiver and no longer the man who caught the pass.
const std::string& Target() { return Narration.BallCarrierName; }
const std::string& Passer() { return Narration.PasserName; }

// Roster slots count from 1 and 0 stands for nobody, so this check has to come before a slot is
// used as an index.
bool ValidPlayer(int p) { return p >= 1 && p <= RosterSize; }
bool SidesValid() { return NarrationSidesValid(); }

// Player data of the offence's and the defence's roster slots (a default record for nobody).
const PlayerSeasonStats& OffenseStats(int set, int p) {
  // Static because a reference is returned: the default record has to outlive the call.
  static const PlayerSeasonStats none;
  return SidesValid() && ValidPlayer(p) ? League.SlotPlayerStats[set][OffenseSideOf()][p] : none;
}
const PlayerRatings& DefenseRatings(int p) {
  static const PlayerRatings none;
  return SidesValid() && ValidPlayer(p) ? League.SlotPlayerRatings[DefenseSideOf()][p] : none;
}
const PlayerRatings& OffenseRatings(int p) {
  static const PlayerRatings none;
  return SidesValid() && ValidPlayer(p) ? League.SlotPlayerRatings[OffenseSideOf()][p] : none;
}

// The defence's roster slot of the man covering the target; 0 for none.
int CoverMan() {
  // The target is itself an index into CoveringDefender, so it is checked before the lookup. The
  // defender found there is checked as well, so a nonzero result can index the roster directly.
  if (!SidesValid() || !ValidPlayer(Game.BallCarrier)) return 0;
  const int p = Game.CoveringDefender[Game.BallCarrier];
  return ValidPlayer(p) ? p : 0;
}
// Empty when nobody covers the target, so neither the "+" nor the "-" test in DecideReceiverHit
// matches. Trimming keeps padding from spoiling those comparisons.
std::string CoverManPenaltyLetter() {
  const int p = CoverMan();
  return p == 0 ? std::string() : Trim(League.SlotPlayerIds[DefenseSideOf()][p].PenaltyLetter);
}

bool TargetDoubleCovered() {
  // A missing target would otherwise match an entry of DoubledReceivers that holds 0.
  if (Game.BallCarrier == 0) return false;
  for (int i = 1; i <= 5; ++i) {
    if (Game.DoubledReceivers[i] == Game.BallCarrier) return true;
  }
  return false;
}
bool TargetIsWideBack() {
  for (int i = 1; i <= 3; ++i) {
    if (Game.RbWideFlags[i] == 1 && Game.RbWidePlayers[i] == Game.BallCarrier) return true;
  }
  return false;
}
bool PasserIsQuarterback() {
  // The test for 0 matters when both the passer and the lineup place are empty: two zeros would
  // otherwise compare equal.
  return Game.PasserSlot != 0 && Game.PasserSlot == OffenseLineupPlayer(QuarterbackLineupSlot);
}
// True when the throw comes within 3 yards of the goal line or beyond it, or when fewer than 15
// yards remain. With 23 yards to go a depth of 20 is enough.
bool NearTheGoal() { return Game.PassDepth + 3 >= Game.YardsToGoal || Game.YardsToGoal < 15; }
// These routes are told by their word after "medium" or "long". Another route falls back on
// "throws downfield" or "throws long".
bool RouteHasMediumWord() { return RouteIsAnyOf("IN", "CROSS", "OUT", "HITCH", "FLY", "SLANT"); }

// A line of its own: effect of DescribeTightCoverage, which rewrites the current line.
void AppendTightCoverage() {
  Append();
  DescribeTightCoverage();
}

// ---- Wordings of the throw ----

std::string DeepThrowWords(int r) {
  // The pieces start with a blank because they are joined straight to a subject. A roll of 1 to 10
  // gives the first three 20 percent each and the last one 40.
  return r <= 2 ? " airs it out" : r <= 4 ? " throws a high arcing pass" : r <= 6 ? " throws deep" : " throws deep downfield";
}
std::string PasserHitWords(int r) {
  return r <= 2 ? " is drilled as he throws!"
         : r == 3 ? " is nailed as he throws!"
         : r <= 5 ? " throws and takes a hit!"
         : r == 6 ? " throws and gets leveled!"
         : r == 7 ? " throws and gets drilled!"
                  : " is hit as he throws!";
}
std::string HurrierHitLine(int r) {
  const std::string& hurrier = Game.HurrierName;
  const std::string& passer = Passer();
  if (r <= 2) return hurrier + " nails " + passer + " as he throws!";
  if (r <= 4) return hurrier + " drills " + passer + " as he throws!";
  if (r <= 6) return passer + " is hit by " + hurrier + " as he throws!";
  if (r <= 8) return passer + " throws and takes a hit from " + hurrier + "!";
  return hurrier + " hits " + passer + " as he throws!";
}

// Names the target at the end of the current line.
void NameTarget() {
  // Later steps depend on this flag: AddCatchSpotToThrowLine needs the target named, TellCaughtBy
  // needs him unnamed, and TellPassResult adds the intended receiver to an incompletion only while
  // it is 0.
  Game.ReceiverNamed = 1;
  Extend(" to ");
  Extend(Target());
}

// When the passer finds nobody open the piece tells it on the current line and the throw
// gets a fresh one; the target is named by the throw in every case.
void CheckNoOpenReceiver() {
  // Skipped for a bad throw, for a passer whose hit is already told and for a scramble that gained
  // yards. Otherwise it is told 8 times in 10.
  if (Game.BadThrow != "Y" && RandomRoll(10) < 9 && Game.PasserHitNarrated != 1 && Game.QbScrambleYards <= 0) {
    DescribeNoOpenReceiver();
    Append();
  }
  Game.ReceiverNamed = 1;
}

void ThrowSeamOrIsolation() {
  // Has to come before PassSubject. It may open a new line, and Count() - 1 read too early would
  // point at the wrong one.
  CheckNoOpenReceiver();
  const std::string subject = PassSubject(Count() - 1);
  const int r = RandomRoll(10);
  Replace(subject + (r <= 2 ? " throws to " : " passes to ") + Target());
  // The line before has already told of the passer being hit, so this wording leaves him out.
  if (Game.PasserHitNarrated == 1) Replace("it's dumped to " + Target());
  if (Call() == "SEAM" && Game.CoverageType == "ZONE" && OneIn(2)) {
    const int w = RandomRoll(10);
    Replace(subject + (w <= 2 ? " splits the zone to " : " in the seam to ") + Target());
  }
  // The two rolls together let the defender's name in 40 percent of the time: 1/2 x 8/10.
  if (Call() == "ISOLATE" && Game.CoverageType == "MAN" && OneIn(2) && RandomRoll(10) >= 3) {
    Replace(subject + " to " + Target() + " against " + Game.CoverDefenderName);
  }
  // Tested last, so near the goal it overrides the zone, man coverage and "dumped" wordings above.
  if (NearTheGoal()) {
    const int w = RandomRoll(10);
    Replace(subject + (w <= 2 ? " passes to " : w <= 4 ? " fires to " : " throws to ") + Target());
  }
}

// The quarterback of lineup slot 6 runs often enough to have flipped the ball on the way down.
bool QuarterbackRunsMuch() {
  const PlayerSeasonStats& real = OffenseStats(RealStatSet, OffenseLineupPlayer(QuarterbackLineupSlot));
  // Adding 1.0 avoids a division by zero for a man without attempts and keeps the division from
  // being done in integers. 60 runs and 399 passes give 60 / 400 = 0.15, which beats the limit of
  // 0.125 that Rnd() = 0.5 sets.
  const double runShare = real.RushAttempts / (real.PassAttempts + 1.0);
  if (runShare > 0.05 + 0.15 * Rnd()) return true;
  if (real.RushYards / (real.RushAttempts + 1.0) > 4 + 8 * Rnd()) return true;
  const int p = OffenseLineupPlayer(QuarterbackLineupSlot);
  // An unknown quarterback gets age 0, which fails the age test below.
  const int age = SidesValid() && ValidPlayer(p) ? League.SlotPlayerIds[OffenseSideOf()][p].Age : 0;
  // The age limit is rolled between 31 and 40: a man of 35 meets it with rolls of 1 to 5. He then
  // gets a second try at the running share test with a new random limit.
  return age >= RandomRoll(10) + 30 && runShare > 0.05 + 0.15 * Rnd();
}

void ThrowToSecondaryReceiver() {
  CheckNoOpenReceiver();
  const std::string subject = PassSubject(Count() - 1);
  // The limits of the depth bands are rolled, so a depth near an edge can fall on either side. 33
  // yards is told as deep with a roll of 1 to 3; otherwise the next band takes it, since its limit
  // is 25 at most.
  if (Game.PassDepth >= RandomRoll(10) + 30) {
    Replace(subject + DeepThrowWords(RandomRoll(10)));
    Replace(Trim(CurrentLineView()) + " to " + Target() + "!");
    // One completed pass in 3, but only one other pass in 15, is told as "wide open". That line
    // takes the place of the throw, which then gets a new line of its own.
    if ((Complete() || OneIn(5)) && OneIn(3)) {
      Replace("he has " + Target() + " wide open deep!");
      Game.ReceiverNamed = 1;
      Append();
      // The subject is worked out again because the line before is now the "wide open deep" one
      // and not the line the old subject was based on.
      Replace(PassSubject(Count() - 1) + DeepThrowWords(RandomRoll(10)));
    }
  } else if (Game.PassDepth > RandomRoll(7) + 18) {
    const int r = RandomRoll(10);
    Replace(subject + (r <= 3 ? " throws downfield" : " throws long") + " to " + Target());
    if ((Complete() || OneIn(5)) && OneIn(3)) {
      Replace("he has " + Target() + " wide open!");
      Game.ReceiverNamed = 1;
      Append("he throws downfield");
    }
  } else if (Game.PassDepth > RandomRoll(8) + 9) {
    const int r = RandomRoll(10);
    Replace(subject + (r <= 3 ? " fires downfield to " : " throws downfield to ") + Target());
    if (Game.PasserHitNarrated == 1) Replace("downfield to " + Target());
  } else {
    const int r = RandomRoll(10);
    Replace(subject +
            (r <= 2   ? " throws to "
             : r == 3 ? " passes to "
             : r <= 5 ? " checks down to "
             : r <= 7 ? " throws underneath to "
                      : " dumps it to ") +
            Target());
    if (Game.PasserHitNarrated == 1) Replace("it's dumped to " + Target());
    // Overrides both the underneath wordings and the "dumped" line, which do not suit a short
    // field.
    if (NearTheGoal()) {
      const int w = RandomRoll(10);
      Replace(subject + (w <= 2 ? " passes to " : " throws to ") + Target());
    }
    // The sack replaces the throw line and the appended line takes it back, naming the target
    // there. The depth must be below a limit rolled between 4 and 9, so this stays with short
    // throws.
    if (OneIn(150) && Game.PassDepth < RandomRoll(6) + 3 && QuarterbackRunsMuch()) {
      Replace(Passer() + " is sacked!");
      if (OneIn(2)) Replace("he's sacked by " + PlayerLast(DefenseSideOf(), DefenseLineupPlayer(1)) + "!");
      Append("but he had flipped it to " + Target() + "!");
    }
  }
}

void ThrowMedium() {
  const std::string subject = PassSubject(Count() - 1);
  if (RouteHasMediumWord()) {
    Replace("medium " + Game.RouteWord);
    // For these three routes an interception gets the tight window 17.5 percent of the time: 1/3 x
    // (1/2 + 1/2 x 1/20). Other results get it 1 time in 60.
    if (OneIn(3) && ((Intercepted() && OneIn(2)) || OneIn(20)) && RouteIsAnyOf("IN", "HITCH", "SLANT")) {
      Replace(subject + " throws into a tight window");
      if (OneIn(2)) Replace(subject + " fires into a tight window");
    }
  } else {
    Replace(Game.PasserHitNarrated == 1 ? "downfield" : subject + " throws downfield");
  }
  // A throw with BadThrow "N" names the target at least 70 percent of the time here: 0.4 + 0.6 x
  // 0.5. A receiver hit on a failed pass and double coverage force the name, because
  // DescribePassPlay tells those pieces only for a named target. After a told hit on the passer,
  // half of the names are dropped again.
  const bool named = RandomRoll(10) < 5 || (Game.BadThrow == "N" && RandomRoll(10) < 6) || Game.PasserHit == 1 ||
                     (Game.ReceiverHitNarrated == 1 && !Complete()) || TargetDoubleCovered();
  if (named && (Game.PasserHitNarrated == 0 || OneIn(2))) NameTarget();
}

void ThrowLong() {
  const std::string subject = PassSubject(Count() - 1);
  if (RouteHasMediumWord()) {
    Replace("long " + Game.RouteWord);
  } else {
    Replace(subject + " throws long");
    if (OneIn(4)) Replace(subject + " throws downfield");
    if (Game.PasserHitNarrated == 1) Replace("it's a deep pass");
    // The wind is told only for direction "-" and a speed that reaches a limit rolled between 4
    // and 8. It comes last, so it replaces the other wordings, even the one for a passer who was
    // hit.
    if (Game.WindDirection == "-" && Game.WindSpeed >= RandomRoll(5) + 3 && OneIn(3)) {
      Replace(subject + " throws deep into the wind");
    }
  }
  const bool named = RandomRoll(10) < 3 || (Game.BadThrow == "N" && RandomRoll(10) < 4) ||
                     (Game.ReceiverHitNarrated == 1 && !Complete()) || TargetDoubleCovered();
  if (named && Game.PasserHitNarrated != 1) NameTarget();
}

void ThrowBomb() {
  const std::string subject = PassSubject(Count() - 1);
  Replace(subject + DeepThrowWords(RandomRoll(10)));
  // Without a route word the deep route is not named (the line would end in a blank).
  if (OneIn(3) && !Game.RouteWord.empty()) Replace(subject + " throws a deep " + Game.RouteWord);
  if (Route() == "FLY" && OneIn(3)) Replace(subject + " throws deep down the sidelines");
  if (Game.PasserHitNarrated == 1) Replace("it's deep downfield");
  if (Game.WindDirection == "-" && Game.WindSpeed >= RandomRoll(5) + 3 && OneIn(2)) {
    Replace(subject + " throws deep into the wind");
  }
  // The deeper the throw, the less often the name is given at once. With BadThrow "N" the rolls
  // alone give 70 percent for medium, 44 for long and 28 here: 0.1 + 0.9 x 0.2.
  const bool named = RandomRoll(10) < 2 || (Game.BadThrow == "N" && RandomRoll(10) < 3) ||
                     (Game.ReceiverHitNarrated == 1 && !Complete()) || TargetDoubleCovered();
  if (named && Game.PasserHitNarrated != 1) NameTarget();
  // Added after the name so that it closes the line either way. AddCatchSpotToThrowLine sees the
  // "!" and puts no spot behind it.
  Extend("!");
}

// Flat passes and screens name the target most of the time.
void NameFlatOrScreenTarget() {
  if (RandomRoll(10) < 9 || (Game.ReceiverHitNarrated == 1 && !Complete())) NameTarget();
}

// The effect sound of the line the play starts from: the block sounds.
void SoundTheSnap() { SetCurrentLineSound(OneIn(5) ? 3 : 2); }

void TellFrozenLinebackers() {
  if (Call() == "SECONDARY" || Game.PlayAction != "Y" || Game.DefensiveCall != "RUN") return;
  // The text overwrites the line that is current after DescribePlayAction, so this has to run
  // before the drop-back is told. The odds favour completions: 1 in 5, against 1 in 20 for
  // incompletions and 1 in 100 for interceptions.
  if ((Complete() && OneIn(5)) || (Incomplete() && OneIn(20)) || (Intercepted() && OneIn(100))) {
    Replace("froze the linebackers");
  }
}

}  // namespace

// ---- Decisions before any line is written ----

void ChooseSecondaryPassDepth() {
  GameState& g = Game;
  // When the target stands in none of these five places BallCarrierSlot keeps its earlier value,
  // and the label below is read for that slot.
  for (int slot = 1; slot <= 5; ++slot) {
    if (g.BallCarrier != 0 && OffenseLineupPlayer(slot) == g.BallCarrier) g.BallCarrierSlot = slot;
  }
  // The base is 4 or 5 yards. That makes 2 or 3 for a tight end, 7 to 10 for a wide receiver and
  // -2 to 2 for a back. A back who is not split wide is put 1 or 2 yards behind the line one time
  // in three.
  int depth = RandomRoll(2) + 3;
  const std::string& label = OffenseSlotLabel(g.BallCarrierSlot);
  if (label == "TE") {
    depth -= 2;
  } else if (label == "WR") {
    depth += RandomRoll(3) + 2;
  } else if (label == "RB") {
    depth = RandomRoll(3) - RandomRoll(3);
    if (!TargetIsWideBack() && OneIn(3)) depth = -RandomRoll(2);
  }
  depth += static_cast<int>(RoundEven(g.QbScrambleYards));
  // A completed pass cannot have been caught beyond the point where the play ended. A depth of 9
  // plus 4 scramble yards makes 13, which a gain of 6 cuts to 6.
  if (Complete() && g.YardsGained < depth) depth = g.YardsGained;
  g.PassDepth = depth;
  // Stored here too because SettleCaughtPassDepth runs next and reloads the depth of a completion
  // from this field.
  Formulas.PassTargetDepth = depth;
  // Gives 2 to 14 yards, and up to 21 with the extra roll. SettleCaughtPassDepth uses it as the
  // pass depth when the pass is intercepted.
  int air = RandomRoll(8) - RandomRoll(6) + 7;
  if (OneIn(4)) air += RandomRoll(7);
  g.PassAirYards = air;
}

void SettleCaughtPassDepth() {
  // Runs before the other decisions, since nearly all of them compare against PassDepth. An
  // incomplete pass keeps the depth it came with.
  if (Complete()) Game.PassDepth = static_cast<int32_t>(RoundEven(Formulas.PassTargetDepth));
  if (Intercepted()) Game.PassDepth = Game.PassAirYards;
}

void DecideCatchStyle() {
  GameState& g = Game;
  const int r = RandomRoll(10);
  g.CatchStyle = r <= 4 ? "LEAP" : r <= 9 ? "DIVE" : "GREAT";
  int height = 0;
  if (SidesValid() && ValidPlayer(g.BallCarrier)) {
    const PlayerUsage& usage = League.SlotPlayerUsage[OffenseSideOf()][g.BallCarrier];
    height = usage.HeightFeet * 12 + usage.HeightInches;
  }
  // The limit is rolled between 75 and 77 inches. A man of 6 feet 4 is 76 inches tall and meets it
  // with two rolls out of three, after the first coin flip.
  if (OneIn(2) && height >= 74 + RandomRoll(3)) g.CatchStyle = "LEAP";
  // A diving catch does not fit a receiver who runs on more than 3 yards past the catch.
  if (g.CatchStyle == "DIVE"sv && g.PassDepth + 3 < g.YardsGained) g.CatchStyle = "LEAP";
  if (g.BadThrow == "Y" && OneIn(3)) g.CatchStyle = "LEAP";
  if (g.CatchStyle == "GREAT"sv && !Complete()) g.CatchStyle = "DIVE";
}

void ResetPassNarrationFlags() {
  GameState& g = Game;
  // A flag missing from this list carries its value over from the play before.
  // NoOpenReceiverNarrated and PassRushChaseNarrated are cleared in DescribePassPlay and
  // WobblyPassCalled in TellWobblyPass. The reset has to come before the decisions that set these
  // flags.
  for (int32_t* flag :
       {&g.ReceiverCoverageLevel, &g.CatchCalledThenLost, &g.PasserHit, &g.PasserHitUnnarrated, &g.PasserHitNarrated,
        &g.HitAfterThrowNarrated, &g.AcrobaticCatchAttempt, &g.CoverageNarrated, &g.BobbleNarrated,
        &g.ReceiverHitNarrated, &g.CompletionNarrated, &g.PassThrownAway, &g.DivingCatch, &g.LeapingCatch,
        &g.CatchSpotTold, &g.ReceiverNamed, &g.ResultNarrated}) {
    *flag = 0;
  }
}

void DecideAcrobaticCatchAttempt() {
  GameState& g = Game;
  g.AcrobaticCatchAttempt = 0;
  // The pass must reach a depth rolled between 4 and 13, and the play must end close to the catch.
  // With a depth of 12 and a gain of 20 even 12 + 3 falls short, so only the one in ten is left.
  if (g.PassDepth >= RandomRoll(10) + 3 && (g.PassDepth + RandomRoll(3) >= g.YardsGained || OneIn(10))) {
    const PlayerSeasonStats& real = OffenseStats(RealStatSet, g.BallCarrier);
    // Receptions scaled to a season of 16 games; the 0.01 avoids a division by zero. 40 catches in
    // 8 games give about 80.
    const double catchRate = real.Receptions / (real.Games + 0.01) * 16;
    if (Complete()) {
      if (OneIn(20) && real.Receptions >= RandomRoll(10)) g.AcrobaticCatchAttempt = 1;
      if (OneIn(10) && catchRate >= RandomRoll(100)) g.AcrobaticCatchAttempt = 1;
    } else if (Incomplete() || Intercepted()) {
      if (OneIn(7)) g.AcrobaticCatchAttempt = 1;
      // The comparison is turned round for passes that were not caught, so here a low catch rate
      // makes the attempt more likely.
      if (OneIn(7) && RandomRoll(100) >= catchRate) g.AcrobaticCatchAttempt = 1;
      // An interception keeps its attempt only one time in ten.
      if (Intercepted() && g.AcrobaticCatchAttempt == 1 && RandomRoll(10) != 10) g.AcrobaticCatchAttempt = 0;
    }
  }
  if (g.PassDropped == "Y") g.AcrobaticCatchAttempt = 0;
  if (g.ContestedCatch == 1 && RandomRoll(100) < 96) g.AcrobaticCatchAttempt = 0;
}

void ClearTrickPlayRoute() {
  // The flea flicker keeps its "Flicker" mark: it is no route to tell, and the play video
  // reads it to show the flicker.
  if (Game.PassRoute == "Flicker"sv && CallIsAnyOf("FLEAFLKR", "REVERSEFLEAFLKR")) return;
  // With the route cleared, the later Route() tests cannot match, so a screen or a Hail Mary does
  // not pick up wording meant for a route.
  if (CallIsAnyOf("SCREEN", "HAILMARY", "FLEAFLKR", "REVERSEFLEAFLKR", "ODDPASS", "DEFLECTQB", "DEFLECTL", "RBPASS")) {
    Game.PassRoute.clear();
  }
}

void PickLateralReceiver() {
  GameState& g = Game;
  // A lateral receiver who is already set is kept. The draws below pass over empty places and the
  // man who caught the ball.
  if (g.PassRoute != "LADDER"sv || g.LateralReceiver != 0) return;
  for (int draw = 0; draw < LateralReceiverDrawLimit; ++draw) {
    const int player = OffenseLineupPlayer(RandomRoll(5));
    if (player != 0 && player != g.BallCarrier) {
      g.LateralReceiver = player;
      return;
    }
  }
}

void DecideReceiverHit() {
  GameState& g = Game;
  g.ReceiverHitNarrated = 0;
  if (!CallIsAnyOf("SHORT", "MEDIUM", "LONG", "BOMB", "SECONDARY")) return;
  const PlayerRatings& cover = DefenseRatings(CoverMan());
  const std::string letter = CoverManPenaltyLetter();
  // The first half collects reasons for telling a hit and the tests after it take the hit back, so
  // the order of the two halves must stay. A fumble soon after the catch counts 9 times in 10.
  if (Complete()) {
    if (g.FumbleResult != "N" && RandomRoll(10) < 10 && g.YardsGained < g.PassDepth + 3) g.ReceiverHitNarrated = 1;
    if (OffenseRatings(g.BallCarrier).ReceivingRating >= RandomRoll(10) && RandomRoll(100) < 6) g.ReceiverHitNarrated = 1;
  } else if (Incomplete()) {
    if (g.PassDropped == "Y" && OneIn(3)) g.ReceiverHitNarrated = 1;
    if (cover.PassDefense >= RandomRoll(10) && RandomRoll(100) < 11 && letter != "+") g.ReceiverHitNarrated = 1;
    if (letter == "-" && RandomRoll(100) < 26) g.ReceiverHitNarrated = 1;
  } else if (Intercepted()) {
    if (cover.PassDefense >= RandomRoll(10) && RandomRoll(100) < 3) g.ReceiverHitNarrated = 1;
  }
  // Out routes lose the hit 60 percent of the time and bad throws 80. Contested and acrobatic
  // catches lose it every time, as they have their own pieces, so the acrobatic decision must
  // already be made. A catch at 10 yards with a gain of 25 (13 < 25) also loses it 8 times in 10.
  if (g.PassRoute == "OUT"sv && RandomRoll(10) < 7) g.ReceiverHitNarrated = 0;
  if (g.ContestedCatch == 1) g.ReceiverHitNarrated = 0;
  if (g.AcrobaticCatchAttempt == 1) g.ReceiverHitNarrated = 0;
  if (g.BadThrow == "Y" && RandomRoll(10) < 9) g.ReceiverHitNarrated = 0;
  if (Complete() && g.PassDepth + 3 < g.YardsGained && RandomRoll(10) < 9) g.ReceiverHitNarrated = 0;
}

void NameCoverDefender() {
  GameState& g = Game;
  const int cover = CoverMan();
  // An empty name means nobody covers the target. The tight coverage steps test for that before
  // they use the name.
  g.CoverDefenderName = cover == 0 ? std::string() : PlayerLast(DefenseSideOf(), cover);
  for (int slot = 1; slot <= LineupSlotCount; ++slot) {
    const int player = DefenseLineupPlayer(slot);
    // Without this, an empty place would match a cover man of 0 and be stored as his slot.
    if (player == 0) continue;
    if (player == cover) g.NarratedCoverDefenderSlot = slot;
    if (player == g.HurrierSlot) g.NarratedPassRushSlot = slot;
  }
}

void SettleFadeAndIncompletion() {
  if (Incomplete()) Game.FumbleResult = "N";
  // Puts the catch 5 yards past the goal line: with 8 yards to go the depth becomes 13 and
  // SetPassCatchSpot gets a spot of -5, which it words as the end zone. It therefore has to run
  // before that method.
  if (Game.PassRoute == "FADE"sv) Game.PassDepth = Game.YardsToGoal + 5;
}

void SetPassCatchSpot() {
  GameState& g = Game;
  int end = g.YardsToGoal - g.YardsGained;
  // Yard lines count up to 50 and down again. From 70 yards out a gain of 12 leaves 58, which is
  // told as the 42.
  if (end > 50) end = 100 - end;
  g.PlayEndYardLine = end;
  int spot = g.YardsToGoal - g.PassDepth;
  if (spot > 50) spot = 100 - spot;
  g.BallSpotYardLine = static_cast<int16_t>(spot);
  g.BallSpotText = " at the " + Num(spot);
  // The last test makes sure that the play ended inside the opponent's 20, because the folded spot
  // alone could lie at either end of the field. Spots of exactly 5, 10 and 15 match no branch and
  // keep " at the 5" and the like.
  if (spot >= 1 && spot <= 19 && g.PassDepth >= RandomRoll(7) + 7 && g.YardsToGoal - g.YardsGained < 20) {
    if (spot <= 4) g.BallSpotText = " inside the 5";
    else if (spot >= 6 && spot <= 9) g.BallSpotText = " inside the 10";
    else if (spot >= 11 && spot <= 14) g.BallSpotText = " inside the 15";
    else if (spot >= 16) g.BallSpotText = " inside the 20";
  }
  // The limit is at least 1, so a play without gain loses its spot here. The screen and goal line
  // tests below may fill it in again, which is why they follow.
  if (g.YardsGained < RandomRoll(5)) g.BallSpotText.clear();
  if (Call() == "SCREEN" && OneIn(2)) {
    const std::string position =
        SidesValid() && ValidPlayer(g.BallCarrier) ? Trim(League.SlotPlayerIds[OffenseSideOf()][g.BallCarrier].OffensePosition) : "";
    Narration.PlayerOffensePosition = position;
    if (position == "RB") g.BallSpotText = " in the backfield";
  }
  if (spot == 0) g.BallSpotText = g.TouchdownScored == "Y" ? " in the end zone" : " at the goal line";
  // A completion past the goal line without a touchdown is told at the goal line, so that the text
  // does not claim a score.
  if (spot < 0) g.BallSpotText = Complete() && g.TouchdownScored != "Y" ? " at the goal line" : " in the end zone";
}

// ---- Before the throw ----

bool DecidePocketTime() {
  bool pocket = false;
  if (Complete()) {
    if (OneIn(50)) pocket = true;
    // Takes back a yes from the first roll: these passes leave the hand too soon for a long wait
    // in the pocket.
    if (CallIsAnyOf("SCREEN", "SHORT")) pocket = false;
    else if (CallIsAnyOf("LONG", "BOMB")) {
      // Together with the first roll, a long completion gets pocket time 21.6 percent of the time:
      // 1 - 49/50 x 4/5.
      if (OneIn(5)) pocket = true;
    } else if (OneIn(10)) {
      pocket = true;
    }
  } else if (Incomplete()) {
    if (OneIn(30)) pocket = true;
  } else if (Intercepted()) {
    if (OneIn(70)) pocket = true;
  }
  // A passer who is pressured or runs did not have time, so this overrides every roll above. The
  // answer also goes to DecidePasserHit, where it rules out a hit.
  if (Game.QbPressured == "Y" || Game.QbScrambleYards > 0 || Game.RunPassOptionCall == 1) pocket = false;
  return pocket;
}

void DecidePasserScrambled() {
  GameState& g = Game;
  std::string scrambled = "N";
  if (OneIn(200)) scrambled = "Y";
  if (Call() == "SECONDARY" && g.QbScrambleYards > RandomRoll(10)) scrambled = "Y";
  double tendency = 0;
  // For these calls the tendency stays 0, which is never above a roll, so the passer's own
  // statistics play no part.
  if (!CallIsAnyOf("RBPASS", "WRPASS", "TEPASS", "DOUBLEPASS", "PASSTOQB")) {
    const PlayerSeasonStats& real = OffenseStats(RealStatSet, g.PasserSlot);
    // 30 sacks and 30 runs on 399 passes give 60 / 400 x 500 = 75, which beats rolls of 1 to 74,
    // about 37 percent of them.
    tendency = (real.TimesSacked + real.RushAttempts) / (real.PassAttempts + 1.0) * 500;
  }
  if (tendency > RandomRoll(200)) {
    if (Call() == "SECONDARY") {
      if (OneIn(2)) scrambled = "Y";
    } else {
      const int odds = Sacked() ? 3 : Intercepted() ? 5 : Incomplete() ? 10 : 15;
      if (OneIn(odds)) scrambled = "Y";
    }
  }
  if (g.BadThrow == "Y" && OneIn(2)) scrambled = "Y";
  // These vetoes come last so that they also cancel a scramble set by the bad throw just above.
  // Quick passes leave no time for one.
  if (Call() == "SHORT" && RandomRoll(10) < 8) scrambled = "N";
  if (Route() == "SLANT" && CallIsAnyOf("SHORT", "MEDIUM")) scrambled = "N";
  if (CallThenRouteIs("SHORTQUICK", "SHORTFLAT", "SHORTOUT")) scrambled = "N";
  g.PasserScrambled = scrambled;
}

// ---- The throw ----

std::string PassSubject(int lineBefore) {
  const std::string& passer = Passer();
  // The lower bound covers a throw on the first line, where the line before would be 0. Both
  // bounds protect the array, and outside them the full name is used.
  if (lineBefore >= 1 && lineBefore <= NarrationLineCapacity) {
    const std::string& line = Narration.NarrationLines[lineBefore];
    // "he" is used only when the line before begins or ends with the passer's name, where it is
    // clear who is meant.
    if (std::string_view(line).substr(0, passer.size()) == passer || EndsWith(TrimView(line), passer)) return "he";
  }
  return passer;
}

void DecidePasserHit(bool pocketTime) {
  GameState& g = Game;
  if (g.QbHurried != "Y") return;
  if (Complete() && OneIn(10)) g.PasserHit = 1;
  if (Incomplete() && RandomRoll(10) <= 4) g.PasserHit = 1;
  if (Intercepted() && RandomRoll(10) <= 6) g.PasserHit = 1;
  if (g.BadThrow == "Y" && (g.ContestedCatch == 0 || OneIn(2)) && RandomRoll(10) < 8 && (Incomplete() || Intercepted())) {
    g.PasserHit = 1;
  }
  // From here on the hit is taken back: a told chase, most screens and a quiet pocket do not go
  // with a hit at the throw.
  if (g.PassRushChaseNarrated == 1) g.PasserHit = 0;
  if (Call() == "SCREEN" && RandomRoll(10) < 10) g.PasserHit = 0;
  if (pocketTime) g.PasserHit = 0;
  if (g.PasserHit != 1) return;
  // Counted whether or not the hit is told, since TellHitsAddingUp weighs the total over the game.
  if (SidesValid() && ValidPlayer(g.PasserSlot)) ++g.PasserHitsThisGame[OffenseSideOf()][g.PasserSlot];
  // One hit in three is held back for TellHitAfterThrow. PasserHitNarrated stays 0, so the throw
  // is worded as if nothing had happened yet.
  if (OneIn(3)) {
    g.PasserHitUnnarrated = 1;
    return;
  }
  g.PasserHitNarrated = 1;
  g.PasserHitLineIndex = OpenNarrationLine(Passer() + PasserHitWords(RandomRoll(10)));
  if (RandomRoll(10) <= 7) {
    const std::string line = HurrierHitLine(RandomRoll(10));
    // Two names can make the line too long. Above 45 characters it falls back to a text with the
    // passer alone.
    Replace(line.size() > 45 ? Passer() + " is hit as he throws!" : line);
  }
  Narration.EventNarrationLines[3].assign(CurrentLineView());
}

void WriteThrowLine() {
  // The chain below is ordered from special to general: SHORT with a shovel, quick or flat route
  // has to be tested before plain SHORT, and the MEDIUM ladder before plain MEDIUM. A call that
  // matches nothing leaves this line empty.
  Append();
  if (Call() == "SHORT" && Route() == "SHOVEL") {
    Replace("shovel pass to " + Target());
    Game.ReceiverNamed = 1;
  } else if (Call() == "SHORT" && Route() == "QUICK") {
    Replace("quick out to " + Target());
    Game.ReceiverNamed = 1;
  } else if (Call() == "SHORT" && Route() == "FLAT") {
    Replace(RandomRoll(10) <= 3 ? "short pass in the flat" : "pass in the flat");
    NameFlatOrScreenTarget();
  } else if (Call() == "SCREEN") {
    Replace("screen");
    NameFlatOrScreenTarget();
  } else if (CallIsAnyOf("FLEAFLKR", "REVERSEFLEAFLKR")) {
    Replace("he throws downfield to " + Target());
    Game.ReceiverNamed = 1;
  } else if (Call() == "HAILMARY") {
    const int r = RandomRoll(10);
    Replace(r <= 2 ? Passer() + " heaves it downfield" : r <= 5 ? Passer() + " throws it up for grabs!" : "Hail Mary pass");
  } else if (Call() == "RBPASS") {
    Replace("he throws to " + Target());
    Game.ReceiverNamed = 1;
  } else if (Call() == "ODDPASS") {
    // the line stays empty
  } else if (CallIsAnyOf("FAKEPASS", "FAKEPASS-HOLDER")) {
    Replace("he throws");
  } else if (Call() == "PASSTOQB" && Route().empty()) {
    const int r = RandomRoll(10);
    Replace(r <= 2 ? "he throws downfield" : r <= 6 ? "throws downfield" : "passes downfield");
  } else if (Call() == "MEDIUM" && Route() == "LADDER") {
    const int r = RandomRoll(10);
    Replace((r <= 2 ? "sideline pass to " : r <= 4 ? "outside pass to " : "out pass to ") + Target());
    Game.ReceiverNamed = 1;
  } else if (CallIsAnyOf("SEAM", "ISOLATE")) {
    ThrowSeamOrIsolation();
  } else if (Call() == "SECONDARY") {
    ThrowToSecondaryReceiver();
  } else if (Call() == "SHORT") {
    Replace(RouteIsAnyOf("IN", "CROSS", "OUT", "HITCH", "SLANT") ? "short " + Game.RouteWord : "short pass");
    if (RandomRoll(10) < 6 || (Game.BadThrow == "N" && RandomRoll(10) < 6) ||
        (Game.ReceiverHitNarrated == 1 && !Complete())) {
      NameTarget();
    }
  } else if (Call() == "MEDIUM") {
    ThrowMedium();
  } else if (Call() == "LONG") {
    ThrowLong();
  } else if (Call() == "BOMB") {
    ThrowBomb();
  }
}

void TellBackShoulderThrow() {
  GameState& g = Game;
  const bool route = CallThenRouteIs("MEDIUMFLY", "LONGFLY") || Route() == "OUT";
  if (!route || !OneIn(10)) return;
  // This rewrites a finished throw line, so it gives way whenever the lines before or the outcome
  // tell another story, such as a hit, a scramble or a bad throw.
  if (g.NoOpenReceiverNarrated != 0 || g.PasserHitNarrated != 0 || g.BadThrow == "Y" || g.ContestedCatch != 0 ||
      g.PasserScrambled == "Y" || g.QbPressured == "Y") {
    return;
  }
  // A catch with little run after it qualifies at once. Other plays without a drop get through 28
  // percent of the time: 1 - 4/5 x 9/10.
  if ((Complete() && g.YardsGained < g.PassDepth + 3) || OneIn(5) || (g.PassDropped == "Y" && OneIn(4)) || OneIn(10)) {
    g.ReceiverNamed = 1;
    const int r = RandomRoll(10);
    Replace(r <= 3 ? "back shoulder throw to " + Target() : "throws to " + Target() + "'s back shoulder");
  }
}

void AddCatchSpotToThrowLine() {
  GameState& g = Game;
  const std::string_view line = TrimView(CurrentLineView());
  // The spot is read as the place of the named man, so without a name it is left to later pieces.
  if (line.size() >= LongestSpotThrowLine || g.ReceiverNamed != 1 || g.CatchSpotTold != 0 || g.ContestedCatch != 0) return;
  if (g.AcrobaticCatchAttempt == 1 || line.size() + g.BallSpotText.size() > LongestThrowLineWithSpot) return;
  if (Call() == "SECONDARY" && g.QbScrambleYards > 15) return;
  // The text is copied into a string first because `line` is a view of the very line that is being
  // rewritten.
  if (!EndsWith(line, "!")) Replace(std::string(line) + g.BallSpotText);
  g.CatchSpotTold = 1;
}

void TellBulletPass() {
  GameState& g = Game;
  if (!OneIn(5) || g.QbPressured == "Y") return;
  if (g.PasserHitNarrated != 0 || g.NoOpenReceiverNarrated != 0 || g.PasserScrambled == "Y") return;
  if (!CallIsAnyOf("MEDIUM", "LONG") || !PasserIsQuarterback()) return;
  if (!(g.BadThrow != "Y" || OneIn(3)) || !(Complete() || OneIn(3))) return;
  const std::string subject = PassSubject(Count() - 1);
  // The new wording throws away the old line with its name and spot. The flags have to go back to
  // 0, or later steps would take the target and the spot as already told.
  g.CatchSpotTold = g.ReceiverNamed = g.ResultNarrated = 0;
  const int r = RandomRoll(10);
  Replace(subject + (r == 1   ? " fires a bullet"
                     : r == 2 ? " rifles a pass"
                     : r == 3 ? " drills a pass"
                     : r == 4 ? " steps up and fires"
                     : r == 5 ? " steps up and throws"
                     : r == 6 ? " drills one"
                     : r == 7 ? " fires"
                              : " steps up and fires a bullet"));
  if (Call() == "LONG" || OneIn(4)) Replace(subject + (OneIn(10) ? " steps up and fires" : " steps up and throws"));
  // Lofted passes are kept for throws of 20 yards or more and never replace a slant, which is
  // thrown flat and fast.
  if (Route() != "SLANT" && g.PassDepth > 19 && OneIn(10)) {
    const int w = RandomRoll(10);
    Replace(subject + (w <= 3   ? " lofts it downfield"
                       : w <= 5 ? " lobs one downfield"
                       : w <= 7 ? " throws a touch pass"
                                : " lofts a pass downfield"));
  }
  if (Route() == "FADE") {
    const int w = RandomRoll(10);
    Replace(subject + (w <= 3 ? " lofts it to the end zone" : w <= 5 ? " lobs one to the end zone" : " lofts a pass to the end zone"));
  }
  // The lengths keep the line readable: the name is added to a line below 32 characters and the
  // spot only if the result is still below 40.
  if (CurrentLineView().size() < 32) {
    NameTarget();
    if (CurrentLineView().size() < 40 && g.AcrobaticCatchAttempt == 0 && g.PassDepth < 30) {
      Replace(Trim(CurrentLineView()) + g.BallSpotText);
      g.CatchSpotTold = 1;
    }
  }
}

void TellShortPass() {
  GameState& g = Game;
  if (Call() != "SHORT" || RouteIsAnyOf("FLAT", "SHOVEL")) return;
  if (!OneIn(5) || g.AcrobaticCatchAttempt != 0 || g.PasserHitNarrated != 0 || g.ContestedCatch != 0) return;
  const std::string subject = PassSubject(Count() - 1);
  // A dropped pass leaves the flag as it was, although the name does stand in the line.
  if (g.PassDropped != "Y") g.ReceiverNamed = 1;
  g.CatchSpotTold = 1;
  const int r = RandomRoll(10);
  // When the line before already shows the passer, the subject is left out and the line starts
  // with the throw itself.
  if (subject != "he") {
    Replace(subject + (r <= 3 ? " throws short to " : " to ") + Target());
  } else {
    Replace(std::string(r <= 2 ? "to " : r <= 4 ? "short to " : r <= 6 ? "throws to " : r == 7 ? "passes to " : "throws short to ") +
            Target());
  }
  Extend(g.BallSpotText);
  // Half of the plain incompletions are finished here. ResultNarrated makes TellPassResult return
  // at once, so the miss is not told twice. Hits, bad throws and drops are excluded because they
  // have their own account of the miss.
  if (Incomplete() && OneIn(2) && g.ReceiverHitNarrated == 0 && g.BadThrow != "Y" && g.PassDropped != "Y") {
    g.ResultNarrated = 1;
    g.ReceiverNamed = 0;
    Replace(subject + " throws incomplete to " + Target());
  }
}

void TellCaughtBy() {
  GameState& g = Game;
  // Works only while the throw has not named the target, as the catch line names him here.
  if (!OneIn(4) || g.ReceiverNamed != 0 || g.ContestedCatch != 0) return;
  if (g.PasserHitNarrated != 0 || g.AcrobaticCatchAttempt != 0 || g.NoOpenReceiverNarrated != 0) return;
  if (Call() == "SCREEN" || Route() == "FLAT" || g.BadThrow == "Y") return;
  // One incomplete drop in ten may also be told as a catch first; DescribeDroppedPass follows
  // later and takes it back.
  if (!(Complete() || (g.PassDropped == "Y" && Incomplete() && RandomRoll(100) < 11))) return;
  g.ReceiverNamed = 1;
  // The catch is now told, so TellPassResult skips its completion line, except for a ladder play.
  g.ResultNarrated = 1;
  const int r = RandomRoll(10);
  Append((r <= 2 ? "he's got " : r <= 4 ? "it's " : "caught by ") + Target());
  // The run after the catch must be longer than a limit rolled between 6 and 10. A depth of 22 and
  // a gain of 30 pass with rolls of 1 and 2 (28 and 29) and fail from 3 on.
  if (g.PassDepth > 19 && g.PassDepth + RandomRoll(5) + 5 < g.YardsGained && RouteIsAnyOf("POST", "SLANT", "FLY")) {
    const int w = RandomRoll(10);
    Replace(w <= 3 ? "hits " + Target() + " in stride" : "to " + Target() + " in stride");
  }
  if (CurrentLineView().size() <= 40) Extend(g.BallSpotText);
  else if (!Trim(g.BallSpotText).empty()) Append(Trim(g.BallSpotText));  // no empty line for no spot
}

void TellBackFootThrow() {
  GameState& g = Game;
  if (!OneIn(10) || !(g.QbPressured == "Y" || OneIn(3))) return;
  if (g.PasserHitNarrated != 0 || g.NoOpenReceiverNarrated != 0 || g.PasserScrambled == "Y") return;
  if (CallIsAnyOf("SCREEN", "HAILMARY") || !PasserIsQuarterback()) return;
  if (!(g.BadThrow == "Y" || OneIn(3)) || Route() == "SLANT") return;
  const std::string subject = PassSubject(Count() - 1);
  // The line is written anew, so name, spot and result count as untold again, as in
  // TellBulletPass.
  g.CatchSpotTold = g.ReceiverNamed = g.ResultNarrated = 0;
  const int r = RandomRoll(10);
  Replace(r <= 3 ? "backpedaling as he throws" : subject + (r == 4 ? " throws across his body" : " throws off his back foot"));
  if (CurrentLineView().size() < 30) {
    NameTarget();
    if (CurrentLineView().size() < 38 && g.AcrobaticCatchAttempt == 0 && g.PassDepth < 30 && g.BallSpotText.size() < 6) {
      Replace(Trim(CurrentLineView()) + g.BallSpotText);
      g.CatchSpotTold = 1;
    }
  }
}

void TellWobblyPass() {
  GameState& g = Game;
  g.WobblyPassCalled = 0;
  if (g.PassDepth >= RandomRoll(7) + 7 && g.ReceiverNamed == 0 && g.PasserHitNarrated == 1 && g.ResultNarrated == 0 &&
      g.ContestedCatch == 0) {
    const int r = RandomRoll(100);
    // Percent chances by result. Another result gets 0, which a roll starting at 1 cannot meet.
    const int limit = Complete() ? 5 : Incomplete() ? 15 : Intercepted() ? 75 : 0;
    if (r <= limit) g.WobblyPassCalled = 1;
  }
  if (g.WobblyPassCalled != 1) return;
  const int r = RandomRoll(10);
  Append(r == 1   ? "floater"
         : r == 2 ? "end over end pass"
         : r == 3 ? "flutter ball"
         : r == 4 ? "it's a dying quail"
                  : "wobbler");
  if (OneIn(2) && Call() != "HAILMARY" && (OneIn(3) || Intercepted() || Complete())) {
    Append(RandomRoll(10) <= 3 ? "high in the air!" : "up for grabs!");
  }
}

void DecideReceiverCoverageLevel() {
  GameState& g = Game;
  // A caught pass mostly gets level 1 and a failed one mostly level 2. DescribePassPlay hands over
  // to DescribeReceiverCoverage after this.
  if (Complete()) g.ReceiverCoverageLevel = OneIn(5) ? 2 : 1;
  else g.ReceiverCoverageLevel = OneIn(20) ? 1 : 2;
  const int r = RandomRoll(10);
  bool quiet;
  // The chance of level 0 falls as the throw gets longer: 90 percent for short passes and screens,
  // 50 for medium ones and 20 for long ones.
  if (CallIsAnyOf("SCREEN", "SHORT")) quiet = r <= 9;
  else if (CallIsAnyOf("MEDIUM", "SECONDARY")) quiet = r <= 5;
  else if (CallIsAnyOf("LONG", "BOMB")) quiet = r < 3;
  else quiet = !CallIsAnyOf("DEFLECTQB", "DEFLECTL") && r <= 3;
  if (quiet) g.ReceiverCoverageLevel = 0;
  if (g.PassDropped == "Y" && OneIn(5)) g.ReceiverCoverageLevel = 1;
  // Comes after the quiet roll so that double coverage is still told. The test below it wins over
  // everything else.
  if (TargetDoubleCovered()) g.ReceiverCoverageLevel = 3;
  if (g.PassNarrationSpareSlot != 0 && g.PassNarrationSpareSlot == g.BallCarrier) g.ReceiverCoverageLevel = 4;
}

// ---- After the throw ----

void TellTightCoverageAfterDrop() {
  // An incomplete drop sets ResultNarrated before this call, so TellPassResult returns early and
  // its own tight coverage step is not reached. This step covers that case.
  GameState& g = Game;
  if (g.CoverDefenderName.empty() || g.PassDepth < RandomRoll(7)) return;
  if (g.ReceiverCoverageLevel <= 0 || g.AcrobaticCatchAttempt != 0 || g.ContestedCatch != 0 ||
      g.ReceiverHitNarrated != 0 || Call() == "SCREEN") {
    return;
  }
  DecideTightCoverage();
  if (g.TightCoverage != 1) return;
  AppendTightCoverage();
  g.TightCoverageNarrated = 1;
  if (OneIn(3)) DescribeFlagPlea();
}

void TellPassResult() {
  GameState& g = Game;
  // A completed ladder goes on even when the catch is told, because the pitch to the lateral
  // receiver is told further down.
  if (g.ResultNarrated != 0 && !(Complete() && Route() == "LADDER")) return;
  if (Intercepted()) {
    DescribeInterception();
    DescribeInterceptionReturn();
  } else if (Incomplete()) {
    DescribeIncompletion();
    // An unnamed target is named now. For a target who is already named, tight coverage may be
    // told instead.
    if (g.ReceiverNamed == 0) {
      DescribeIntendedReceiver();
    } else if (!g.CoverDefenderName.empty() && g.PassDepth >= RandomRoll(7) &&
               (g.ReceiverCoverageLevel == 1 || g.ReceiverCoverageLevel == 2) && g.AcrobaticCatchAttempt == 0 &&
               g.ContestedCatch == 0 && g.ReceiverHitNarrated == 0 && Call() != "SCREEN") {
      DecideTightCoverage();
      if (g.TightCoverage == 1) {
        AppendTightCoverage();
        if (OneIn(3)) DescribeFlagPlea();
      }
    }
  } else if (Complete()) {
    if (g.AcrobaticCatchAttempt == 1) DescribeGreatCatch();
    else DescribeCompletion();
    // Keeps the index of the line that is current when the catch has been told, before a pitch or
    // hit adds lines. With 8 yards to go and 40 to the goal a depth of 12 counts; a catch at or
    // past the goal line does not.
    if (g.YardsToGo < g.PassDepth && g.PassDepth < g.YardsToGoal) Narration.FirstDownNarrationLine = Narration.NarrationLineCount;
    // Without a lateral receiver (none could be drawn) nobody is named as taking the pitch.
    if (Route() == "LADDER" && g.LateralReceiver != 0) {
      const std::string lateral = PlayerLast(OffenseSideOf(), g.LateralReceiver);
      Append("he pitched it to " + lateral + "!");
      // The ball has changed hands. DescribeRunAfterCatch comes next, so the name has to be
      // replaced before it.
      Narration.BallCarrierName = lateral;
    }
    if (g.ReceiverHitNarrated == 1 && g.CompletionNarrated == 0) DescribeReceiverHit();
  }
}

void TellEarlyHit() {
  GameState& g = Game;
  // ResetPassNarrationFlags clears CompletionNarrated for each play, so it is 1 here only if an
  // earlier piece of this same play set it.
  if (g.CompletionNarrated != 1 || !Incomplete() || g.AcrobaticCatchAttempt != 0 || g.ContestedCatch != 0) return;
  DecideTightCoverage();
  if (g.TightCoverage != 1 || !OneIn(3)) return;
  Append(g.CoverDefenderName + (RandomRoll(10) <= 3 ? "'s hit may have been early" : " may have arrived early"));
  if (OneIn(3)) DescribeFlagPlea();
}

void TellHitAfterThrow() {
  GameState& g = Game;
  // Only for hits that DecidePasserHit held back, and once per play. After an interception the
  // return has been told, so a look back at the throw is left out.
  if (Intercepted() || g.PasserHitUnnarrated != 1 || g.HitAfterThrowNarrated != 0) return;
  g.HitAfterThrowNarrated = 1;
  const int r = RandomRoll(10);
  Append(Passer() + (r <= 2   ? " was hit after the throw"
                     : r <= 4 ? " was nailed on the throw"
                     : r <= 6 ? " was drilled on the throw"
                              : " was leveled after the throw"));
}

void TellHitsAddingUp() {
  GameState& g = Game;
  const int passer = g.PasserSlot;
  if (Complete() || !SidesValid() || !ValidPlayer(passer)) return;
  const int off = OffenseSideOf();
  // Marked per side and passer, so the remark is made once for each man until the mark is cleared.
  if (g.PasserHitsImpactNoted[off][passer] != 0) return;
  const PlayerSeasonStats& game = OffenseStats(GameStatSet, passer);
  const PlayerSeasonStats& real = OffenseStats(RealStatSet, passer);
  // Needs at least 4 sacks, and sacks and hits together must reach 8; 4 sacks and 4 hits are
  // enough.
  if (game.TimesSacked <= 3 || game.TimesSacked + g.PasserHitsThisGame[off][passer] < 8) return;
  const double usual = (real.TimesSacked + real.RushAttempts) / (real.Games + 0.1);
  // Compares with what the man is used to. 30 sacks and 30 runs in 16 games give 60 / 16.1 = 3.73
  // a game and a limit of 1.75 x 3.73 + 1 = 7.52, so 8 sacks and runs today are enough.
  if (game.TimesSacked + game.RushAttempts <= 1.75 * usual + 1) return;
  g.PasserHitsImpactNoted[off][passer] = 1;
  Append("the hits are starting to impact " + Passer());
}

// ---- The whole play ----

void DescribePassPlay() {
  GameState& g = Game;
  // Decisions before any line is written.
  if (Call() != "SECONDARY") g.QbScrambleYards = 0;
  SetRouteWord();
  g.NoOpenReceiverNarrated = 0;
  g.PassRushChaseNarrated = 0;
  if (Call() == "SECONDARY") ChooseSecondaryPassDepth();
  SettleCaughtPassDepth();
  // A spike leaves before the flags are reset and before a line is written.
  if (Call() == "SPIKE") return;
  DecideCatchStyle();
  ResetPassNarrationFlags();
  DecideAcrobaticCatchAttempt();
  ClearTrickPlayRoute();
  PickLateralReceiver();
  // Reads the acrobatic decision, so it has to come after it, and the reset must come before both.
  DecideReceiverHit();
  NameCoverDefender();
  SettleFadeAndIncompletion();
  SetPassCatchSpot();

  // From the snap to the throw.
  SoundTheSnap();
  if (g.PlayAction == "Y") DescribePlayAction();
  TellFrozenLinebackers();
  const bool shortPbp = ProgramSettings.ShortPbp == 1;
  if (!shortPbp) DescribeDropBack();
  if (g.QbPressured == "Y" && !shortPbp) DescribePassRush();
  // In short mode the decisions are still made and only their lines are left out. The pocket time
  // and PasserScrambled go on to steer the wording of the throw.
  const bool pocketTime = DecidePocketTime();
  if (pocketTime && !shortPbp) DescribePocketTime();
  DecidePasserScrambled();
  if (g.PasserScrambled == "Y" && !shortPbp) DescribeScramble();

  if (Sacked()) {
    DescribeSack();
    return;
  }
  // A sack or a tipped pass is told completely by its own piece, so nothing from the throw onward
  // may follow.
  if (g.TippedPass == "Y") {
    DescribeTippedPass();
    return;
  }
  // Deflected calls have no throw line of their own and go straight to the result.
  if (!CallIsAnyOf("DEFLECTQB", "DEFLECTL")) {
    // The throw.
    DecidePasserHit(pocketTime);
    WriteThrowLine();
    TellBackShoulderThrow();
    // Replaces a hit line that DecidePasserHit may have stored in this place. The copy is taken
    // before the steps below reword or extend the throw.
    Narration.EventNarrationLines[3].assign(CurrentLineView());
    if (shortPbp && Incomplete()) {
      Append("incomplete");
      return;
    }
    AddCatchSpotToThrowLine();
    TellBulletPass();
    TellShortPass();
    TellCaughtBy();
    TellBackFootThrow();
    if (g.BadThrow == "Y") {
      DescribeBadThrow();
      // A ball thrown away has no receiver, coverage or result left to tell.
      if (Incomplete() && g.PassThrownAway == 1) return;
    }
    TellWobblyPass();
    if (g.ContestedCatch == 1) DescribeContestedPass();
    DecideReceiverCoverageLevel();
    if (g.BadThrow != "Y" && g.ResultNarrated == 0 && g.ReceiverNamed == 1 && g.ReceiverHitNarrated != 1 &&
        g.ContestedCatch != 1 && g.AcrobaticCatchAttempt != 1) {
      DescribeReceiverCoverage();
    }
  }

  // After the throw.
  if (g.ReceiverNamed == 1 && g.ReceiverHitNarrated == 1 && g.CompletionNarrated == 0 && (!Complete() || OneIn(4))) {
    DescribeReceiverHit();
  }
  if (g.PassDropped == "Y") {
    DescribeDroppedPass();
    // Keeps TellPassResult from telling the same incompletion again after the drop.
    if (Incomplete()) g.ResultNarrated = 1;
    TellTightCoverageAfterDrop();
  }
  if (g.AcrobaticCatchAttempt == 1) DescribeCatchAttempt();
  TellPassResult();
  // Has to follow TellPassResult, which may have passed the ball on to a lateral receiver.
  if (Complete()) DescribeRunAfterCatch();
  TellEarlyHit();
  TellHitAfterThrow();
  TellHitsAddingUp();
}

}  // namespace gv
