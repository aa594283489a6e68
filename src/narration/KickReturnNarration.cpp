// The kickoff return's narration, from the catch to the tackle or the touchdown.
#include <string>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/specialteams/KickoffState.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "narration/KickNarration.h"
#include "narration/NarrationHelpers.h"
#include "narration/NarrationLines.h"
#include "narration/PhraseTable.h"
#include "narration/PlayNarration.h"
#include "platform/Dice.h"
#include "platform/Texts.h"

namespace gv {

using namespace std::string_view_literals;

namespace {

bool OneIn(int n) { return RandomRoll(n) == 1; }
void Append(std::string_view text) { OpenNarrationLine(text); }
void Replace(std::string_view text) { RewriteNarrationLine(text); }
int Lines() { return Narration.NarrationLineCount; }
const std::string& P(int category) { return Phrase(category); }

// At this point the offence is the receiving side.
int ReturningSide() { return Game.OffenseSide; }
int KickingSide() { return Game.DefenseSide; }
bool HomeReturns() { return ReturningSide() == 2; }
bool HomeKicked() { return KickingSide() == 2; }
bool Scored() { return Game.TouchdownScored == "Y"; }
bool NoFumble() { return Game.FumbleResult == "N"; }
int Gain() { return Game.YardsGained; }

// Hands back the returner's real-season record, or a shared all-zero one when the side or roster
// slot is out of range, so callers can read fields without a check of their own.
const PlayerSeasonStats& ReturnerReal() {
  static const PlayerSeasonStats none{};
  const int side = ReturningSide(), p = Game.BallCarrier;
  if ((side != 1 && side != 2) || p < 1 || p > RosterSize) return none;
  return League.SlotPlayerStats[RealStatSet][side][p];
}

// The returner's average is low enough (or the coin says so) for the rare mishaps.
bool AverageTest() {
  const PlayerSeasonStats& real = ReturnerReal();
  // The 0.1 keeps a returner with no returns from dividing by zero. With 200 yards on 10 returns
  // the average is 200 / 10.1, about 19.8.
  const double average = real.KickReturnYards / (real.KickReturns + 0.1);
  return 40 * Rnd() > average || OneIn(2);
}

// Folds the spot at midfield: caught with 95 to go and 30 gained leaves 65, told as the 35. It
// must run again whenever YardsGained changes, which is why ShortenReturn calls it.
void SetEndYardLine() {
  const int spot = Game.YardsToGoal - Gain();
  Game.PlayEndYardLine = spot >= 50 ? 100 - spot : spot;
}
std::string EndYardText() { return " " + Num(Game.PlayEndYardLine); }

// The range check matters because callers may cue the line after the current one, which need not
// exist at a full narration.
void CueLine(int line, uint8_t cue, double volume) {
  if (line < 1 || line > NarrationLineCapacity) return;
  Narration.NarrationLineCrowdCue[line] = cue;
  Narration.NarrationLineVolume[line] = volume;
}

// Without a FindTackler hook the slot is 0. Call this before any line that uses TacklerName.
void DrawTackler() {
  const int slot = Engine.FindTackler ? Engine.FindTackler(Game.OffensePlayCall) : 0;
  Game.TacklerRosterSlot = slot;
  Game.TacklerName = PlayerLast(KickingSide(), slot);
}

// A short return forced by a mishap: 1 to 3 yards, and the spot told again from it.
void ShortenReturn() {
  Game.YardsGained = static_cast<int16_t>(RandomRoll(3));
  SetEndYardLine();
}
// Yards from the receiving side's own goal: caught with 95 to go and 2 gained gives the 7. Unlike
// SetEndYardLine it does not fold past midfield.
std::string ShortReturnSpot() { return " " + Num(Gain() - Game.YardsToGoal + 100); }

// Caught between the receiving side's own 1 and own 19; a catch at or behind the goal line does
// not count.
bool FieldedDeep() { return Game.YardsToGoal >= 81 && Game.YardsToGoal <= 99; }

// The early lines; true when the return ends with them.
bool TellEarlyLines() {
  // These tests roll game dice and stop at the first failure, so their order decides how many
  // rolls are used. Reordering them changes every later draw of the play.
  if (Kickoff.KickoffOutOfBoundsFlag == 1 && OneIn(10) && Kickoff.KickoffRunningCatch == 1 && Game.YardsToGoal < 100 &&
      !Scored() && NoFumble() && AverageTest()) {
    // The gain has to be shortened before the line is written, since the spot in the text is
    // worked out from YardsGained.
    ShortenReturn();
    Append("he stepped out at the" + ShortReturnSpot() + "!");
    return true;
  }
  if (NoFumble() && !Scored() && FieldedDeep() && AverageTest() && RandomRoll(300) == 1) {
    Append("he slips and falls!");
    ShortenReturn();
    DrawTackler();
    Append("and " + Game.TacklerName + " touches him down at the" + ShortReturnSpot() + "!");
    return true;
  }
  if (NoFumble() && !Scored() && FieldedDeep() && AverageTest() &&
      ((Kickoff.KickoffBounced == 1 && OneIn(100)) || OneIn(300))) {
    Append("he bobbles it");
    ShortenReturn();
    DrawTackler();
    Append("and " + Game.TacklerName + " nails him at the" + ShortReturnSpot() + "!");
    // One bobble in ten becomes a fumble. Only the flag is set here; the narration still ends with
    // the tackle line.
    if (OneIn(10)) Game.FumbleResult = "Y";
    return true;
  }
  // Here the bobble is colour only: the gain stays as it was and the telling goes on below.
  if (OneIn(500) || (Kickoff.KickoffBounced == 1 && OneIn(50)) || (Game.FumbleResult == "Y" && OneIn(50)) ||
      (Gain() < RandomRoll(10) + 10 && OneIn(200))) {
    Append("he bobbles it");
    Append("but hangs on");
  }
  // The limit is 7 to 12 yards, so a gain of 6 or less lands here every time. The next two
  // branches use limits of 18 to 24 and 26 to 35 yards, so gains of 24 to 26 get no line from this
  // chain.
  if (Gain() < RandomRoll(6) + 6) {
    // Set before the next Append, so the sound belongs to the line already standing and not to the
    // remark that follows.
    if (!Scored()) SetCurrentLineSound(1);
    const int r = RandomRoll(10);
    if (r <= 2) Append(P(105));
    else if (r <= 4) Append("not going anywhere");
    else {
      Append(P(9));
      if (OneIn(100)) {
        Replace("got room to run");
        Append("slipped and fell!");
      }
    }
  } else if (Gain() < RandomRoll(7) + 17) {
    Append(P(9));
  } else if (Gain() > RandomRoll(10) + 25) {
    if (OneIn(50)) {
      if (RandomRoll(10) <= 3) {
        Append(P(9));
      } else {
        Append(P(105));
        Append(P(17));
      }
    }
    const int r = RandomRoll(10);
    Append(r <= 2 ? "he has a wedge in front" : r == 3 ? P(22) : r <= 5 ? "with a lane" : P(10));
  }
  // Told only when the run starts inside the own 20 and passes it: 90 to go with 25 gained ends at
  // 65, below 80. The line limit leaves room for the lines still to come.
  if (Gain() > 20 && Game.YardsToGoal > 80 && Game.YardsToGoal - Gain() < 80 && Lines() < 11) Append("at the 20");
  return false;
}

// A home return cues the line that will be written next, while a long return against a home
// kickoff cues the line already there.
void CueLongReturn() {
  if (Gain() <= 30) return;
  if (HomeReturns()) CueLine(Lines() + 1, 60, 0.4 + 0.4 * Rnd());
  else if (HomeKicked()) CueLine(Lines(), 70, 0.3 + 0.3 * Rnd());
}

struct WalkMark {
  int distance;
  const char* text;
};
// Distances still to go, in the order the runner meets them. The same text occurs on both sides of
// midfield: 70 to go is the own 30, 30 to go the other side's 30.
constexpr WalkMark kWalkMarks[] = {{70, "30"}, {60, "40"}, {50, "50"}, {40, "40"}, {30, "30"}, {20, "20"}, {10, "10"}};

// Appends one line for the mark, then lets the later rolls rewrite it, so the last rule that fires
// decides the wording. The flags in Game carry over from mark to mark and keep a remark from being
// repeated.
void TellMark(const WalkMark& mark, int called, bool& nameCalled) {
  const std::string text = mark.text;
  {
    const int r = RandomRoll(10);
    const char* lead = r == 1 ? "across the " : r == 2 ? "he cuts back at the " : r == 3 ? "he's at the "
                     : r == 4 ? "breaks a tackle at the " : r == 5 ? "past the " : r == 6 ? "to the "
                     : r == 7 ? "the " : "at the ";
    Append(lead + text);
  }
  if (!nameCalled && HomeReturns() && Gain() >= RandomRoll(30) + 39 && OneIn(3)) {
    nameCalled = true;
    Replace(PlayerFirst(ReturningSide(), Game.BallCarrier) + " " + PlayerLast(ReturningSide(), Game.BallCarrier) + "!");
  }
  if (text == "40" && HomeReturns()) Narration.NarrationLineCrowdCue[Lines()] = 60;
  if (mark.distance > 49 && OneIn(4)) {
    Replace((RandomRoll(10) <= 3 ? "through a hole to the " : "he gets a block at the ") + text);
  }
  // This flag does more than stop a second cut: DescribeKickReturn reads it after the tackle and
  // then adds "out of bounds".
  if (Game.SidelineCutMentioned == 0 && OneIn(5)) {
    Game.SidelineCutMentioned = 1;
    Replace((RandomRoll(10) <= 3 ? "cuts towards the sidelines at the " : "cuts outside at the ") + text);
  }
  if ((Gain() > 60 && mark.distance < 31) || (called >= 2 && OneIn(10)) ||
      (mark.distance < 51 && Gain() > 39 && OneIn(2))) {
    Replace(RandomRoll(10) <= 3 ? "the " + text : text);
  }
  if (Game.BreakawayCalled == 1) Replace(text);
  if (Game.StillOnFeetMentioned == 0 && Game.LongGainMentioned == 0 && Game.BreakawayCalled == 0) {
    if (OneIn(100)) Replace((RandomRoll(10) <= 3 ? "hurdles a tackler at the " : "hurdles a defender at the ") + text);
    if (OneIn(5)) {
      Game.StillOnFeetMentioned = 1;
      Replace("still on his feet at the " + text);
    }
  }
  if (Game.BreakawayCalled == 0 && Game.LongGainMentioned == 0 && Gain() > 50 && OneIn(3)) {
    Game.LongGainMentioned = 1;
    const int r = RandomRoll(10);
    Append(r == 1 ? P(12) : r == 2 ? "one man to beat!" : "he could go all the way");
    // Only a return that really scores may drop the last defender. With a real long of 40 the gain
    // must be 76 or more, and then a coin decides.
    if (Scored()) {
      const int realLong = ReturnerReal().KickReturnLong;
      if (realLong < 35 || (Gain() > realLong + 35 && OneIn(2))) {
        Replace("one man to beat!");
        Append("and that man fell down!");
        Game.BreakawayCalled = 1;
      }
    }
  }
  // Likelier near the goal: the roll of 1 to 40 beats the 30 a quarter of the time, the 20 half
  // the time and the 10 three times in four. The 40 and beyond never pass.
  if (Scored() && Game.BreakawayCalled == 0 && mark.distance < RandomRoll(40)) {
    Game.BreakawayCalled = 1;
    const int r = RandomRoll(10);
    Replace(r <= 2   ? P(41)
            : r == 3 ? P(139) + " " + Narration.BallCarrierName
            : r <= 5 ? "he'll score!"
            : r <= 7 ? "he's gone!"
                     : "he'll go all the way!");
  }
}

void WalkYardLines() {
  if (Gain() <= 20 || Game.YardsToGoal <= 85) return;
  const int endDistance = Game.YardsToGoal - Gain();
  int called = 0;
  bool nameCalled = false;
  for (const WalkMark& mark : kWalkMarks) {
    // Skips marks the run did not reach; the roll takes 0 or 1 off the mark, so a run ending
    // exactly on it is told about half the time. From 95 to go with 37 gained the run ends at 58,
    // which tells the 70 and 60 but not the 50.
    if (endDistance > mark.distance + RandomRoll(2) - 2) continue;
    ++called;
    TellMark(mark, called, nameCalled);
  }
}

// Tells a long run that the officials then call back, without touching the gain or the score. A
// true result ends the whole narration, so no tackle or yardage line follows.
bool TellSteppedOutFake() {
  if (!OneIn(1000) || !NoFumble() || ReturnerReal().KickReturnLong <= 60 || Gain() >= RandomRoll(20) + 30) return false;
  Replace("he cuts outside");
  Append("he's at the 50");
  Append(P(12));
  Append("30");
  Append("20");
  Append("10");
  if (OneIn(4)) {
    Append("he's gone");
    Append("Touchdown!");
    Narration.TouchdownNarrationLine = static_cast<int16_t>(Lines());
    if (HomeReturns()) SetCurrentLineSound(60);
  }
  Append("wait a minute");
  Append("they're saying he stepped out");
  return true;
}

std::string ClosingYardsLine() {
  // Rolled before the 0 and 1 yard cases, so the closing line uses one draw whatever the gain.
  const int r = RandomRoll(3);
  const int yards = Gain();
  if (yards == 0) return "no return";
  if (yards == 1) return "return of 1";
  if (r == 1) return Num(yards) + " yard return";
  if (r == 2) return "return of " + Num(yards) + " yards";
  return "return of " + Num(yards);
}

}  // namespace

void DescribeKickReturn() {
  if (Game.OnsideKickReceived == "Y") return;
  SetEndYardLine();
  if (Game.OffensePlayCall != "KICKONSIDE"sv && ProgramSettings.ShortPbp == 0) {
    if (TellEarlyLines()) return;
  }
  CueLongReturn();
  WalkYardLines();
  if (TellSteppedOutFake()) return;
  // Anything but "N" ends the telling here; only "Y" gets the touchdown line, its marker and the
  // home crowd's sound.
  if (Game.TouchdownScored != "N") {
    if (Scored()) {
      Append("Touchdown!");
      Narration.TouchdownNarrationLine = static_cast<int16_t>(Lines());
      if (HomeReturns()) SetCurrentLineSound(60);
    }
    return;
  }
  DescribeBallCarrierDown();
  if (Game.SidelineCutMentioned == 1) Append("out of bounds");
  // Adds the spot to whichever line is last: the tackle, or "out of bounds" when the runner had
  // cut to the sideline.
  RewriteNarrationLine(CurrentLineText() + " at the" + EndYardText());
  if (!NoFumble()) return;
  SetCurrentLineSound(1);
  // At most two remarks follow, so 14 lines become 16 at most and the closing yards line below
  // still fits.
  if (Lines() < 15) {
    if (Gain() > RandomRoll(20) + 35) {
      const int r = RandomRoll(3);
      if (r == 1) {
        const int w = RandomRoll(5);
        Append(w == 1 ? "great runback" : w == 2 ? "great return" : "nice return!");
      } else if (r == 2) {
        Append(OneIn(5) ? "that sets up good field position!" : "great field position!");
      }
    }
    // The distance left must be at most 0 to 19 yards, by the roll, before the tackle counts as
    // having saved a touchdown.
    if (Gain() > 30 && Game.YardsToGoal - Gain() <= RandomRoll(20) - 1) {
      const int r = RandomRoll(5);
      const std::string& T = Game.TacklerName;
      Append(r == 1 ? "Touchdown saving tackle by " + T : r == 2 ? T + " just got him!"
             : r == 3 ? "what hustle by " + T : T + " saved a touchdown!");
    }
  }
  if (Lines() <= 16) Append(ClosingYardsLine());
}

}  // namespace gv
