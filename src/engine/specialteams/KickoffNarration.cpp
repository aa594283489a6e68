/*
 * Writes the spoken lines of a kickoff into the narration. Most functions roll once and choose a
 * wording by range. Add opens a new line while Replace overwrites the newest one, so a step that
 * replaces depends on the step told just before it. Names and yard numbers come from the caller,
 * apart from the bounce text, which reads the kick from Game and Kickoff. The true or false
 * results let the caller keep its own flags in step with what was told.
 */
#include "engine/specialteams/KickoffNarration.h"

#include <algorithm>

#include "engine/GameState.h"
#include "engine/specialteams/KickoffState.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

void Add(const std::string& text) { OpenNarrationLine(text); }
void Replace(const std::string& text) { RewriteNarrationLine(text); }
std::string Number(int n) { return Trim(Str(static_cast<long long>(n))); }
// One yard needs its own wording because the general text uses the plural.
std::string Deep(const std::string& returner, int depth, const std::string& lead) {
  return depth == 1 ? lead + returner + " 1 yard deep" : lead + returner + " " + Number(depth) + " yards deep";
}

}  // namespace

std::string PickLineDriveKickPhrase() {
  const int r = RandomRoll(10);
  return r <= 3 ? "low line drive kick" : r == 4 ? "low liner" : "line drive kick";
}

std::string PickSidelineKickPhrase() {
  const int r = RandomRoll(10);
  return r <= 2 ? "towards the sideline" : r <= 4 ? "near the sideline" : "heading towards the sideline";
}

std::string PickVeryDeepKickPhrase() {
  const int r = RandomRoll(10);
  if (r == 1) return "very high and deep";
  if (r <= 3) return "very deep!";
  if (r <= 5) return "deep kick";
  if (r == 6) return "deep";
  return "very deep";
}

std::string PickHighKickPhrase() { return "high kick"; }
std::string PickLowKickPhrase() { return "low kick"; }
std::string PickDeepKickPhrase() { return "deep kick"; }

std::string DescribeKickoffBounce() {
  // A kick from the 35 that travels 60 yards with a roll of 10 lands at 85 and is told as the 15.
  // If the sum reaches 95 or more it is replaced by 91 to 95, so the text names a yard line from 9
  // to 5.
  int b = Game.KickoffYardLine + Kickoff.KickoffLength - RandomRoll(15);
  if (b >= 95) b = 90 + RandomRoll(5);
  return "it bounces at the " + Number(100 - b);
}

// Lines not opened yet are marked too, so the codes stand ready before the kick is told; the play
// later sets those after the catch back to plain.
void MarkAllLinesKickingTeam() {
  for (int i = 1; i <= NarrationLineCapacity; ++i) Narration.NarrationLineCodes[i] = 1;
}

void MarkLinesPlainAfterCurrent(bool fromCurrent) {
  const int first = Narration.NarrationLineCount + (fromCurrent ? 0 : 1);
  // With no line opened yet and fromCurrent set, first would be 0; the lower limit of 1 keeps the
  // loop on the numbered lines.
  for (int i = std::max(first, 1); i <= NarrationLineCapacity; ++i) Narration.NarrationLineCodes[i] = 0;
}

void TellWatchForOnside() {
  Add(RandomRoll(10) <= 3 ? "they're looking for an onside kick" : "hands team on the field");
}

void TellKick(const std::string& k) {
  const int r = RandomRoll(10);
  if (r <= 2) Add(k + " to kick off");
  else if (r == 3) Add("the kick from " + k);
  else if (r == 4) Add(k + " with the kick");
  else if (r == 5) Add(k + " boots it");
  else Add("here's the kick from " + k);
}

void TellSquib() { Add(RandomRoll(10) <= 2 ? "short squib kick" : "squib kick"); }

void TellPause() { Add(".."); }

void TellOutOfBounds() {
  Add(PickSidelineKickPhrase());
  const int r = RandomRoll(10);
  if (r <= 2) {
    Add("the kick goes out of bounds");
  } else if (r == 3) {
    Add("it's out of bounds");
    // Two separate 1-in-20 rolls; when both succeed the second wording overwrites the first.
    if (RandomRoll(20) == 1) Replace("it trickles out of bounds");
    if (RandomRoll(20) == 1) Replace("it rolls out of bounds");
  } else {
    Add("out of bounds");
  }
}

void TellKickingAway(const std::string& r1) {
  Add(RandomRoll(10) <= 2 ? "not kicking to " + r1 : "kicking away from " + r1);
}

void TellEndZoneCatch(const std::string& r, int depth) {
  if (RandomRoll(10) <= 4) {
    Add(depth == 1 ? "it's " + r + " 1 yard deep" : "it's " + r + " " + Number(depth) + " yards deep");
  } else {
    Add(Deep(r, depth, "taken by "));
  }
}

bool TellRollIntoEndZone(const std::string& r, int depth) {
  // Overwrites the line TellEndZoneCatch has just added, so it has to follow that call directly.
  Replace(DescribeKickoffBounce());
  bool rolled = false;
  if (RandomRoll(3) == 1) {
    Add("it rolls into the end zone");
    rolled = true;
  }
  Add(Deep(r, depth, "picked up by "));
  // A depth of 1 is left out because this wording says "yards".
  if (RandomRoll(2) == 1 && depth != 1) Replace(r + " picks it up " + Number(depth) + " yards deep");
  // True only when the "rolls into" line was told, about one time in three. The play uses it to
  // choose the touchback spot, so it is more than a matter of wording.
  return rolled;
}

void TellAskReturn() { Add("return it?"); }

void TellDownIt(bool highSchool) {
  const int r = RandomRoll(10);
  if (r <= 2) {
    Add("he won't bring it out");
  } else if (r <= 4) {
    Add("he'll down it there");
  } else {
    Add("he'll down it");
    // Once in a hundred the line is taken back and he still downs it; the outcome of the play
    // stays the same.
    if (RandomRoll(100) == 1) {
      Replace("he'll bring it out");
      Add("now he changes his mind");
      Add("and downs it");
    }
  }
  // Takes the place of whichever line came last, including the "and downs it" variant.
  if (highSchool) Replace("for a touchback");
}

void TellBringOut(int catchSpot) {
  std::string line = RandomRoll(10) <= 3 ? "he'll return it" : "he'll bring it out";
  // The limit is 104, 105 or 106, so a ball caught four yards deep gets the exclamation mark one
  // time in three and one six yards deep always does.
  if (catchSpot >= 103 + RandomRoll(3)) line += "!";
  Add(line);
}

void TellGoalLineCatch(const std::string& r) {
  const int roll = RandomRoll(10);
  if (roll <= 2) Add(r + " from the goal line");
  else if (roll <= 4) Add(r + " at the goal line");
  else Add("it's " + r + " at the goal line");
}

void TellShortKick(bool bounced, int returnYards) {
  const int r = RandomRoll(10);
  if (r <= 2) Add("short kick");
  else if (r == 3) Add("shallow kick");
  else if (r == 4) Add("not a very deep kick");
  else Add("not deep");
  if (!bounced) {
    // The return is already drawn when this is told, so the words can hint at it: a return above
    // 40 yards always passes the first comparison and then gets the line drive one time in three.
    if ((returnYards > 15 + RandomRoll(25) && RandomRoll(3) == 1) || RandomRoll(50) == 1)
      Add(PickLineDriveKickPhrase());
  } else {
    Add(DescribeKickoffBounce());
  }
}

void TellFieldCatch(const std::string& r, int yardLine, bool bounced) {
  // Str leaves a blank in front of the number, so the texts below end in "at the" without a space.
  const std::string y = Str(static_cast<long long>(yardLine));
  const int roll = RandomRoll(10);
  if (bounced) {
    if (roll == 1) Add("it's " + r + " at the" + y);
    else if (roll == 2) Add(r + " has it at the" + y);
    else if (roll == 3) Add(r + " takes it on a bounce at the" + y);
    else Add(r + " picks it up at the" + y);
  } else {
    if (roll == 1 || roll == 7) Add("it's " + r + " at the" + y);
    else if (roll == 2) Add(r + " has it at the" + y);
    else if (roll == 3) Add(r + " catches it at the" + y);
    else if (roll <= 5) Add(r + " at the" + y);
    else Add(r + " from the" + y);
  }
}

// Rewrites the catch line added just before, so it must directly follow TellFieldCatch.
void TellRunningCatch(const std::string& r, int yardLine) {
  const std::string y = Str(static_cast<long long>(yardLine));
  Replace(RandomRoll(10) <= 3 ? "running catch by " + r + " at the" + y : r + " with a running catch at the" + y);
}

bool TellMuff(int realFumbles) {
  // A returner with 5 or more real fumbles is told to bobble the ball about 3 times in 100, one
  // with none once in 100. Only lines are added; the drawn return and the fumble result stay as
  // they are.
  if (RandomRoll(100) == 1 || (RandomRoll(50) == 1 && realFumbles >= RandomRoll(5))) {
    Add("fumble!");
    Add("but he got it back");
    return true;
  }
  return false;
}

bool TellSquibRoll(const std::string& r, int yardLine, int catchSpot) {
  // The limit is 81 to 85: a squib caught at 80 or shorter never gets this line, one caught at 85
  // or beyond always does.
  if (catchSpot < 80 + RandomRoll(5)) return false;
  const std::string lead = RandomRoll(10) <= 3 ? "rolls all the way to " : "bounces all the way to ";
  Replace(lead + r + " at the " + Number(yardLine));
  return true;
}

void TellPitch(const std::string& r) { Add("he pitched it to " + r + "!"); }

void TellThroughEndZone() {
  const int r = RandomRoll(10);
  if (r <= 2) Add("the kick travels out of the end zone");
  else if (r == 3) Add("out of bounds through the end zone");
  else if (r <= 5) Add("through the end zone");
  else Add("it's out of the end zone");
  if (RandomRoll(100) == 1) {
    // The first rare variant overwrites the line just told, while the second adds to it. The
    // second is rolled only when the first fails, and "touchback" closes both.
    Replace(DescribeKickoffBounce());
    Add("and through the end zone");
  } else if (RandomRoll(100) == 1) {
    Add(PickLineDriveKickPhrase());
    Add("through the end zone");
  }
  Add("touchback");
}

// Both texts are drawn in any case, so the number of rolls does not depend on who recovers the
// ball or on which lines are told.
OnsideTexts DrawOnsideTexts(bool watched) {
  OnsideTexts t;
  const int r1 = RandomRoll(10);
  t.Opening = r1 <= 3 ? "it's an onside kick" : r1 == 4 ? "onside" : "onside kick";
  if (!watched) t.Opening += "!";
  const int r2 = RandomRoll(10);
  if (r2 <= 2) t.Scramble = "there's big pile up";
  else if (r2 <= 4) t.Scramble = "who has it?";
  else if (r2 == 5) t.Scramble = "high hopper..";
  else t.Scramble = "there's a scramble for it";
  return t;
}

void TellOnsideReceivingRecovery(const OnsideTexts& texts, int kickLength, const std::string& kicker,
                                 const std::string& recoverer) {
  Add(texts.Opening);
  // The wordings depend on the length: the pile-up needs a kick under 15 yards, the long struggle
  // one under 12 and "too far" one over 15. A kick of exactly 15 gets none of them.
  if (RandomRoll(5) == 1 && kickLength < 15) Add(texts.Scramble);
  if (RandomRoll(20) == 1 && kickLength < 12) {
    Add("they're still fighting for it!");
    Add(".");
    Add(".");
  }
  if (kickLength > 15 && RandomRoll(2) == 1) Add(kicker + " kicked it too far");
  Add(recoverer + " recovers it");
}

void TellOnsideKickingRecovery(const OnsideTexts& texts, const std::string& recoverer,
                               const std::string& kickingLocation) {
  Add(texts.Opening);
  // A recovery by the kicking team is told with more suspense: the scramble comes half the time
  // and the struggle one time in seven, whatever the length.
  if (RandomRoll(2) == 1) Add(texts.Scramble);
  if (RandomRoll(7) == 1) {
    Add("they're still fighting for it!");
    Add(".");
    Add(".");
  }
  Add(recoverer + " recovers it!");
  Add(Trim(kickingLocation) + " has the ball!");
}

void TellTwoMinuteWarning() {
  Add("Two Minute Warning");
  SetCurrentLineCode(99);
}

void TellSafety(const std::string& tackler) { Add("SAFETY by " + tackler); }

}  // namespace gv
