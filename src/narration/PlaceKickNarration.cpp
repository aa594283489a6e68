// The place kick's narration (snap, hold, kick, result and the run-back of a missed kick)
// and the wind comment before a kick.
#include <string>

#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "narration/KickNarration.h"
#include "narration/NarrationHelpers.h"
#include "narration/NarrationLines.h"
#include "narration/PhraseTable.h"
#include "narration/PlayNarration.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Slot of Narration.EventNarrationLines that receives the text of the result line, made or missed.
constexpr int ResultEventLine = 11;
constexpr int ReturnCutoffSeconds = 60;  // no run-back of a miss in a quarter's last minute

// True once in n on average. Each call uses up a roll, so the order of the tests in a condition
// decides how many rolls a kick draws.
bool OneIn(int n) { return RandomRoll(n) == 1; }
void Append(std::string_view text) { OpenNarrationLine(text); }
void Replace(std::string_view text) { RewriteNarrationLine(text); }
int Lines() { return Narration.NarrationLineCount; }
const std::string& P(int category) { return Phrase(category); }

int KickingSide() { return Game.OffenseSide; }
int ReceivingSide() { return Game.DefenseSide; }
bool ValidSide(int side) { return side == 1 || side == 2; }
bool ValidPlayer(int p) { return p >= 1 && p <= RosterSize; }
const GameCode& Result() { return Game.FieldGoalResult; }
int Distance() { return Game.FieldGoalDistance; }
const std::string& Snapper() { return Narration.SnapperName; }

// Gives an all-zero record for a bad side or player, so callers can read a field without checking
// first.
const PlayerSeasonStats& RealLine(int side, int p) {
  static const PlayerSeasonStats none{};
  if (!ValidSide(side) || !ValidPlayer(p)) return none;
  return League.SlotPlayerStats[RealStatSet][side][p];
}

// Seasons after 2001 know designated long snappers; a team of such a season whose snapper is
// not one is more prone to a poor snap.
bool UndesignatedSnapperEra() {
  // A snapper slot outside the roster counts as undesignated, while a bad side or a season up to
  // 2001 answers false.
  const int side = KickingSide();
  if (!ValidSide(side)) return false;
  if (League.SlotTeam[side].SeasonYear <= 2001) return false;
  const int p = League.LongSnapperPlayer[side];
  return !ValidPlayer(p) || League.SlotPlayerIds[side][p].LongSnapper != 1;
}

// Lines are numbered from 1, so with no line told yet there is nothing to attach the cue to.
void CueCurrentLine(uint8_t cue, double volume) {
  const int line = Lines();
  if (line < 1) return;
  Narration.NarrationLineCrowdCue[line] = cue;
  Narration.NarrationLineVolume[line] = volume;
}

void MarkResultLine() { Narration.EventNarrationLines[ResultEventLine].assign(CurrentLineView()); }

// ---- Snap and hold ----

bool TellGoodSnap() {
  // The outcome is already decided, so the praise is weighted to fit it: one in 2 for a made kick,
  // one in 10 for a miss, one in 100 for a K or BK result.
  bool good = false;
  if (Result() == "G") good = OneIn(2);
  else if (Result() == "M") good = OneIn(10);
  else if (Result() == "K" || Result() == "BK") good = OneIn(100);
  if (!good) return false;
  Append(P(110));
  // Half the time phrase 110 stays. Otherwise the same line becomes "clean snap" (one in 3
  // overall) or "good snap" (one in 6).
  if (OneIn(2)) {
    Replace("clean snap from " + Snapper());
    if (OneIn(3)) Replace("good snap from " + Snapper());
  }
  return true;
}

void TellSnapLine(bool goodSnap) {
  // A team without a designated snapper gets this line on every full-length kick, even after a
  // good snap. Other teams get it one time in 3, and not after a good snap.
  if (!UndesignatedSnapperEra() && (goodSnap || !OneIn(3))) return;
  Append(RandomRoll(10) <= 3 ? Snapper() + " with the snap" : "the snap from " + Snapper());
}

void TellBadSnap(bool goodSnap) {
  const bool era = UndesignatedSnapperEra();
  // These odds hold for any result; the result's own odds are tried when they fail.
  bool bad = OneIn(30) || (era && OneIn(20));
  if (!bad) {
    if (Result() == "G") bad = OneIn(200);
    else if (Result() == "M") bad = OneIn(100) || (-2 * Rnd() > Game.FootingModifier && RandomRoll(50) == 1);
    else if (Result() == "K" || Result() == "BK") {
      // With Rnd between 0 and 1 the footing test can pass only for a negative modifier: at -1 it
      // passes half the time, at 0 not at all. So at -1 a bad snap here has a chance of 0.2 + 0.8
      // * 0.5 * 0.5 = 0.4.
      bad = OneIn(5) || (-2 * Rnd() > Game.FootingModifier && RandomRoll(2) == 1);
    }
  }
  // The good snap is tested after the rolls, so it suppresses the bad one without changing how
  // many rolls are drawn.
  if (goodSnap || !bad) return;
  Append(P(111));
  if (era && OneIn(4)) Replace("bad snap from " + Snapper() + "!");
  Append("but " + Narration.HolderName + " got it down");
}

// ---- The result ----

void TellBlocked() {
  // Has to come first, as the line below reads Game.KickBlockerName.
  DrawKickBlocker(ReceivingSide());
  const int r = RandomRoll(10);
  const char* opening = (r <= 2 || r == 5 || r == 6) ? "it's blocked by " : r <= 4 ? "the kick is blocked by " : "blocked by ";
  Append(opening + Game.KickBlockerName + "!");
  // Cue 60 goes with a play that favours side 2 and cue 70 with one that hurts it, as in TellGood.
  // The line's volume is left as it is.
  if (ReceivingSide() == 2) Narration.NarrationLineCrowdCue[Lines()] = 60;
  else if (KickingSide() == 2) Narration.NarrationLineCrowdCue[Lines()] = 70;
}

void TellHook(bool good) {
  if (RandomRoll(2) == 1) {
    Append("hooking left");
    Append(good ? "but stays inside the upright" : "and keeps going");
  } else {
    Append("starts wide right");
    Append(good ? "but hooks inside the upright" : "and hooks further right");
  }
}

// Returns whether the short-and-long wording calls for the miss to be run back.
bool TellMiss() {
  bool returnIt = false;
  const int d = Distance();
  // The limit falls between 40 and 44: a miss from 40 yards or less takes the short wording, one
  // from 45 or more the long one, and 42 yards takes the long one on rolls 1 and 2.
  if (d > RandomRoll(5) + 39) {
    const int r = RandomRoll(100);
    // Shares of the roll: 40% phrase 113, 15% a hook, 14% phrase 180 (56 to 59 and 91 to 100), 21%
    // phrase 114 with a follow-up, and 10% phrases 115 and 116.
    if (r <= 40) {
      Append(P(113));
    } else if (r <= 55) {
      TellHook(false);
      Append(OneIn(3) ? "not even close" : "no good");
    } else if (r <= 59 || r >= 91) {
      Append(P(180));
    } else if (r <= 80) {
      Append(P(114));
      if (d > RandomRoll(10) + 47) {
        Append(P(117));
        if (OneIn(3) && d > RandomRoll(15) + 47 && Game.QuarterSecondsLeft > 59) returnIt = true;
      } else {
        Append(P(113));
      }
    } else {
      Append(P(115));
      Append(P(116));
    }
  } else {
    Append(RandomRoll(10) <= 3 ? P(113) : P(180));
  }
  // Stored before the remark on a short miss below, so the event line holds the result and not the
  // remark.
  MarkResultLine();
  // The remark is certain up to 20 yards, impossible from 30, and at 29 yards needs a roll of 10.
  if (d < RandomRoll(10) + 20) {
    if (RandomRoll(10) <= 9) Append(P(118));
    else Append(Narration.OffenseCoachName + " " + P(137));
  }
  return returnIt;
}

void TellUpright(bool shortTry) {
  Append(P(99));
  // A chance below 0.5 gets the exclamation mark every time; a chance of 0.8 gets it when Rnd is
  // above 0.6, about 40% of the time, before the extra roll.
  const bool exclaim = Game.FieldGoalChance < 0.5 + 0.5 * Rnd() || OneIn(shortTry ? 1000 : 10);
  Append(exclaim ? P(143) + "!" : P(143));
}

void TellGood() {
  const int d = Distance();
  // The limit lies between 44 and 50, so kicks up to 43 yards use the short wordings and kicks
  // from 50 the long ones.
  if (d < RandomRoll(7) + 43) {
    const int r = RandomRoll(100);
    if (r <= 40) {
      Append(P(114));
      Append(P(143));
    } else if (r == 91) {
      TellUpright(true);
    } else {
      Append(P(143));
    }
  } else {
    const int r = RandomRoll(100);
    if (r <= 40) {
      Append(P(114));
      Append(P(143));
    } else if (r <= 80) {
      Append(P(115));
      Append(P(143));
    } else if (r <= 82) {
      TellHook(true);
      Append("it's good");
    } else if (r <= 84) {
      TellUpright(false);
    } else {
      Append(P(143));
    }
  }
  // Taken before phrase 119 can replace the line, so the event line keeps the plain result
  // wording.
  MarkResultLine();
  // A 50-yard kick cannot qualify. One of 55 yards passes the first test and then has an even
  // chance, and from 65 yards the phrase is certain.
  if (d >= RandomRoll(5) + 50 && (d >= RandomRoll(10) + 55 || OneIn(2))) Replace(P(119));
  if (KickingSide() == 2) {
    double volume = 0.4 + 0.2 * Rnd();
    if (d > RandomRoll(10) + 40) volume += 0.4;
    CueCurrentLine(60, volume);
  } else if (ReceivingSide() == 2) {
    double volume = 0.1 + 0.2 * Rnd();
    if (d < RandomRoll(10) + 10) volume += 0.2;
    CueCurrentLine(70, volume);
  }
}

// ---- The run-back of a missed kick ----

bool ReturnChanceOfLongMiss() {
  const int d = Distance();
  const int side = KickingSide();
  // A bad side gives a long of 0, which makes the comparisons with the kicker's long easy to pass.
  const int kickerLong = ValidSide(side) ? RealLine(side, League.FieldGoalKicker[side]).FieldGoalLong : 0;
  bool flag = false;
  // The tests below are separate chances that can only raise the flag. The caller runs them for
  // every result but uses the answer only for a miss.
  if (LeagueRules.GoalpostLocation == "GOALLINE") {
    if (d > RandomRoll(10) + 45 && OneIn(3)) flag = true;
    if (LeagueRules.RulesYear <= RandomRoll(10) + 1965 && d > RandomRoll(10) + 45 && OneIn(3)) flag = true;
    // With a long of 50 the bar is 47.5, so a miss from 48 yards has a one in 5 chance here.
    if (d > 0.95 * kickerLong && d > 35 && OneIn(5)) flag = true;
  }
  if (d >= RandomRoll(10) + 55 && OneIn(3)) flag = true;
  if (d >= RandomRoll(10) + 60 && OneIn(3)) flag = true;
  if (d > kickerLong + RandomRoll(3) && d > RandomRoll(10) + 45 && OneIn(5)) flag = true;
  return flag;
}

void TellMissReturned() {
  const int side = ReceivingSide();
  const int returner = ValidSide(side) ? League.KickReturners[side][1] : 0;
  const int catchSpot = 100 + RandomRoll(9);
  // Gives 17 to 54 yards, and up to 84 with the bonus below. The catch is at 101 to 109, so these
  // rolls alone cannot reach the goal line.
  int ret = RandomRoll(15) + RandomRoll(15) - RandomRoll(10) + 25;
  if (OneIn(3)) ret += RandomRoll(30);
  // Brings a short return out past the 20: caught at 105 and returned 20 yards, the ball would be
  // at 85, so the return becomes 40.
  if (catchSpot - ret > 80) ret += 20;
  if (OneIn(10) && RealLine(side, returner).KickReturnLong > RandomRoll(20) + 30) {
    Game.TouchdownScored = "Y";
    // Return yards equal to the catch spot put the ball at 0, the goal line.
    ret = catchSpot;
  }
  Game.MissedFieldGoalReturned = 1;
  Game.MissedFieldGoalCatchSpot = catchSpot;
  Game.MissedFieldGoalReturnYards = ret;
  Append(PlayerLast(side, returner) + " will try and return it!");
  if (ret < RandomRoll(10) + 10) Append("not much running room");
  else if (ret > RandomRoll(20) + 20) Append("has room to run");
  else Append("has some running room");
  if (ret > 50) Append("big return!");
  if (Game.TouchdownScored != "Y") {
    Append("he's tackled at the " + Num(FoldedYardLine(catchSpot - ret)));
    return;
  }
  Game.BreakawayCalled = 1;
  Append("he'll score!");
  Append("Touchdown!");
  // Must follow the "Touchdown!" line directly, because it stores the current line count as that
  // line's number.
  Narration.TouchdownNarrationLine = static_cast<int16_t>(Lines());
}

}  // namespace

void DescribePlaceKick() {
  // Cleared on every kick, since TellMissReturned sets it only when a run-back is told.
  Game.MissedFieldGoalReturned = 0;
  bool lowKick = false;
  if (ProgramSettings.ShortPbp == 0) {
    const bool goodSnap = TellGoodSnap();
    TellSnapLine(goodSnap);
    TellBadSnap(goodSnap);
    Narration.PlayStartLine = static_cast<int16_t>(Lines());
    SetCurrentLineSound(5);
    if (Result() == "G" || Result() == "M" || Result() == "K") {
      Append(P(112));
      if (OneIn(30)) {
        Append(RandomRoll(10) <= 2 ? "it's low" : "low kick");
        lowKick = true;
      }
    }
    if (!lowKick && Result() != "BK") {
      // The dots draw out a long kick: from 51 yards one line is certain, from 61 both. At 55
      // yards the second appears on rolls 1 to 4.
      if (Distance() > RandomRoll(10) + 40) Append("..");
      if (Distance() > RandomRoll(10) + 50) Append("..");
    }
  }
  bool returnIt = false;
  if (Result() == "BK") TellBlocked();
  else if (Result() == "M") returnIt = TellMiss();
  else if (Result() == "G") TellGood();
  if (ReturnChanceOfLongMiss()) returnIt = true;
  // Placed after both sources of the flag, so the last-minute rule overrides either of them.
  if (Game.QuarterSecondsLeft < ReturnCutoffSeconds) returnIt = false;
  if (Result() == "M" && returnIt) TellMissReturned();
  if (Result() == "G" && KickingSide() == 2 && Lines() >= 1) Narration.NarrationLineCrowdCue[Lines()] = 60;
}

void AddWindComment() {
  // Two characters cover one- and two-digit speeds. A text starting "0 " is trimmed to "0" below,
  // so it still matches its band.
  const std::string head = Left(Game.WindText, 2);
  const int w = static_cast<int>(Val(head));
  // Certain at 40, nine times in 10 at 30, and impossible at 20. It can precede the direction
  // remark below.
  if (w > RandomRoll(10) + 20) Append(P(145));
  const std::string band = Trim(head);
  const bool atHisBack = Game.WindDirection == "+";
  const int r = RandomRoll(10);
  // Stronger wind is mentioned more often: 20%, 40%, then 80% of the time. A speed outside the
  // listed bands gets no direction remark.
  if (band == "0") {
    if (r <= 2) Append(P(atHisBack ? 130 : 133));
  } else if (band == "10" || band == "15") {
    if (r <= 4) Append(P(atHisBack ? 131 : 134));
  } else if (band == "20" || band == "30" || band == "40") {
    if (r <= 8) Append(P(atHisBack ? 132 : 135));
  }
}

}  // namespace gv
