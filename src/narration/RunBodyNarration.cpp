// The second half of a run's narration: the lead blocker, ball security, a conceded
// touchdown, the block sound, a keyed runner, a broken first tackle, a stuffed run, the run
// through the line or around the end, the crowd's cues and the yard-line walk of a long run.
#include <algorithm>
#include <string>

#include "engine/GameState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "narration/NarrationHelpers.h"
#include "narration/NarrationLines.h"
#include "narration/PhraseTable.h"
#include "narration/PlayNarration.h"
#include "narration/RunNarration.h"
#include "platform/CodeChoices.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

bool DescribeRunBody();

namespace {

constexpr int MarkLineLimit = 14;  // no yard-mark line once this many lines exist

// The call is compared with codes only: as a view, a code of another length is told apart
// without reading a byte.
std::string_view Call() { return Game.OffensePlayCall; }
int Gain() { return Game.YardsGained; }
bool HomeOffense() { return OffenseSideOf() == 2; }
bool Scored() { return Game.TouchdownScored == "Y"; }
void Append(std::string_view text) { OpenNarrationLine(text); }
void Replace(std::string_view text) { RewriteNarrationLine(text); }
// Trailing blanks are trimmed before the test, and a line that already ends in "!" is left alone,
// so the mark is not doubled.
void AddBang() {
  const std::string line = RTrim(CurrentLineView());
  if (!EndsWith(line, "!")) Replace(line + "!");
}

int OffenseRunBlocking(int rosterSlot) {
  const int side = OffenseSideOf();
  // An empty or invalid slot rates 0, which is below each blocking threshold used here, so a
  // missing player cannot earn the lead-block line.
  if (rosterSlot < 1 || rosterSlot > RosterSize) return 0;
  return League.SlotPlayerRatings[side][rosterSlot].RunBlocking;
}

// A band holds the first roll, the last roll and the text, so its width is its weight. Rolls 2 and
// 5 to 10 both say "behind", which makes it 7 cases in 10. TellLeadBlocker fills in N.
constexpr WordingBand kLeadBlocker[] = {
    {1, 1, "{N} in front"}, {2, 2, "behind {N}"}, {3, 3, "following {N}"}, {4, 4, "{N} leading"}, {5, 10, "behind {N}"},
};
constexpr WordingBand kBallSecurity[] = {{1, 2, "covering the ball"}, {3, 4, "protecting the ball"}, {5, 10, "carrying it with two hands"}};
constexpr WordingBand kKeyed[] = {
    {1, 1, "they're keying on him"}, {2, 4, "they're waiting for him"}, {5, 6, "they're looking for him"}, {7, 10, "they were expecting him"},
};
constexpr WordingBand kBrokeTackle[] = {
    {1, 1, "{P17}"}, {2, 2, "{C} {P58}"}, {3, 3, "{C} broke the tackle"}, {4, 4, "{C} broke loose"}, {5, 5, "{C} got away"},
};
constexpr WordingBand kNowhere[] = {
    {1, 2, "nowhere to go"}, {3, 3, "he won't get anywhere"}, {4, 5, "no place to run"}, {6, 6, "no running room"},
    {7, 8, "no place to run"}, {9, 10, "nowhere to run"},
};
constexpr WordingBand kNotMuch[] = {{1, 3, "not much room to run"}, {4, 4, "not much"}, {5, 5, "not much space"}, {6, 10, "not much running room"}};
constexpr WordingBand kStuffTackle[] = {{1, 1, "{T} {P5}"}, {2, 4, "{P1} {T}"}, {5, 5, "brought down by {T}!"}, {6, 10, "{P2} {T}"}};
// Stops at 4 although it is rolled with 6. Rolls of 5 and 6 find no band, the text comes back
// empty, and TellStuffedRun keeps the tackle line it already has.
constexpr WordingBand kAtTheLine[] = {
    {1, 1, "{T} {P59}"}, {2, 2, "{P60} {T}"}, {3, 3, "stopped at the line by {T}"}, {4, 4, "{T} has him at the line"},
};
// These begin with "and" because they continue the "missed a block" line above them.
constexpr WordingBand kMissedBlockTackle[] = {
    {1, 3, "and {T} tackles {C}"}, {4, 7, "and {C} is tackled by {T}"}, {8, 10, "and {T} brings down {C}"},
};
constexpr WordingBand kStuffed[] = {
    {1, 1, "that play didn't have a chance"}, {2, 2, "great play by {T}"}, {3, 3, "nothing doing on that one!"},
    {4, 4, "{T} really stuffed that one!"},   {5, 5, "poor execution on that play!"}, {6, 10, "what a play by {T}"},
};
constexpr WordingBand kInside[] = {
    {1, 1, "straight ahead"}, {2, 2, "cuts through the line"}, {3, 3, "through the line"}, {4, 4, "into the line"},
    {5, 5, "fighting for yardage"}, {6, 6, "fights for yardage"}, {7, 10, "hits the line"},
};
constexpr WordingBand kDiveInside[] = {
    {1, 1, "up the gut"}, {2, 2, "straight ahead"}, {3, 3, "plows forward"}, {4, 4, "looking for a hole"}, {5, 10, "straight ahead"},
};
// Each text starts with a space because the runner's weight is put in front, as in "240 pounds up
// the gut".
constexpr WordingBand kPounds[] = {{1, 3, " pounds the middle"}, {4, 5, " pounds up the middle"}, {6, 10, " pounds up the gut"}};
constexpr WordingBand kOpenField[] = {
    {1, 1, "big hole"},          {2, 2, "{C} {P144}"},          {3, 3, "room to run!"},    {4, 4, "lots of daylight!"},
    {5, 5, "room for {C}!"},     {6, 6, "has an opening"},      {7, 7, "{P144}"},          {8, 8, "running room"},
    {9, 9, "with daylight"},     {10, 10, "with a lane"},       {11, 11, "{C} running room"}, {12, 12, "{C} with daylight"},
    {13, 13, "{C} with a lane"}, {14, 15, "{C} gets to the second level"}, {16, 20, "{P10}"},
};
constexpr WordingBand kFirstDown[] = {{1, 3, "first down"}, {4, 10, "he's got the first down"}};
constexpr WordingBand kCorner[] = {
    {1, 1, "trying to get the corner"}, {2, 2, "trying to get outside"}, {3, 3, "trying the corner"}, {4, 5, "{P53}"},
};
constexpr WordingBand kOutside[] = {
    {1, 1, "{P54}"},             {2, 2, "around the corner"},   {3, 3, "around the end"},      {4, 4, "blocking in front"},
    {5, 5, "he has an escort"},  {6, 6, "lots of blocking"},    {7, 7, "two blockers in front"}, {8, 8, "a blocker in front"},
    {9, 9, "bounces outside"},   {10, 13, "has {L} in front!"},
};
constexpr WordingBand kAroundEdge[] = {{1, 1, "around the corner"}, {2, 2, "gets around the edge"}, {3, 3, "around the end"}};
constexpr WordingBand kOneManToBeat[] = {
    {1, 1, "one man to beat"}, {2, 2, "could go all the way"}, {3, 3, "might score"}, {4, 4, "{C} could go"},
    {5, 5, "{C} could go all the way"}, {6, 6, "could go"}, {7, 10, "{P12}"},
};
constexpr WordingBand kBreakaway[] = {
    {1, 1, "he's gone!"}, {2, 2, "he'll score!"}, {3, 3, "they won't catch {C}!"}, {4, 4, "{P139} {C}"},
    {5, 5, "{C} is gone!"}, {6, 6, "they're not going to get him!"}, {7, 7, "they won't catch him!"}, {8, 10, "{P13}"},
};
constexpr WordingBand kMarkLine[] = {
    {1, 1, "across the {M}"}, {2, 2, "past the {M}"}, {3, 3, "the {M}"}, {4, 4, "cuts past the {M}"}, {5, 5, "{M}"},
    {6, 6, "to the {M}"},     {7, 7, "across the {M}"}, {8, 8, "got the {M}"}, {9, 10, "the {M}"},
};
constexpr WordingBand kEarlyMark[] = {
    {1, 1, "across the {M}"}, {2, 2, "past the {M}"}, {3, 3, "at the {M}"}, {4, 4, "cuts past the {M}"},
    {5, 5, "crosses the {M}"}, {6, 6, "across the {M}"}, {7, 7, "fights past the {M}"}, {8, 10, "to the {M}"},
};
constexpr WordingBand kShedTackler[] = {
    {1, 1, "sheds a tackler at the {M}"}, {2, 2, "stiff-arms a tackler at the {M}"}, {3, 3, "makes a spin move at the {M}"},
    {4, 4, "eludes a tackler at the {M}"}, {5, 5, "cuts left at the {M}"}, {6, 6, "cuts right at the {M}"},
    {7, 10, "slips a tackler at the {M}"},
};
constexpr WordingBand kSidelineCut[] = {{1, 3, "cuts towards the sidelines at the {M}"}, {4, 10, "cuts outside at the {M}"}};
constexpr WordingBand kSecondary[] = {
    {1, 1, "galloping into the secondary!"}, {2, 8, "into the secondary!"}, {9, 16, "{C} is into the secondary!"},
    {17, 20, "he's into the secondary!"},
};

// ---- Step 2: the lead blocker ----

// How many of backs 1..`upTo` are split wide.
int BacksSplitWide(int upTo) {
  int wide = 0;
  for (int i = 1; i <= upTo; ++i) wide += Game.RbWideFlags[i] == 1 ? 1 : 0;
  return wide;
}

bool InteriorLeadFlag(int rating) {
  // The rating must reach 6 to 10 and the gain 4 to 6, with a 1 in 3 roll between. A lineman rated
  // 5 or a gain of 3 therefore cannot pass.
  return rating >= RandomRoll(5) + 5 && RandomRoll(3) == 1 && Gain() >= RandomRoll(3) + 3;
}

// The lead back may take over the block: in 1 case of `odds`, counting backs 1..`wideCounted`
// split wide as not in the backfield.
void TryLeadBack(int odds, int wideCounted, std::string& leader, bool& flag) {
  const int back = Game.LastBackPlayer;
  // The ball carrier cannot lead for himself, so he is ruled out along with empty slots.
  if (back < 1 || back > RosterSize || back == Game.BallCarrier) return;
  const int f = Game.OffenseFormation;
  const int backs = f >= 1 && f <= FormationTableCount ? Formations.OffenseFormationBacks[f] : 0;
  // At least two backs must remain in the backfield. Three backs with one split wide leave 2 and
  // go on; two backs with one wide leave 1 and stop. An unknown formation counts 0 backs and stops
  // too.
  if (backs - BacksSplitWide(wideCounted) <= 1) return;
  if (RandomRoll(odds) == 1 && Gain() >= RandomRoll(3) + 1 && OffenseRunBlocking(back) >= RandomRoll(3) + 1) {
    // Replaces the lineman chosen earlier and sets the flag even if that lineman had failed his
    // own test.
    leader = PlayerLast(OffenseSideOf(), back);
    flag = true;
  }
}

void TellLeadBlocker() {
  std::string leader;
  bool flag = false;
  const int off = OffenseSideOf();
  if (Call() == "SWEEP" || Call() == "PITCH") {
    const int left = OffenseLineupPlayer(8);
    const int right = OffenseLineupPlayer(10);
    const int figure = OffenseRunBlocking(left) + OffenseRunBlocking(right);
    const std::string a = PlayerLast(off, left);
    const std::string b = PlayerLast(off, right);
    leader = RandomRoll(2) == 1 ? b + " and " + a : a + " and " + b;
    // The two ratings together must reach 10 to 18. Two linemen rated 9 always pass this part,
    // while a total of 9 fails it. A pitch then loses the line half the time.
    flag = figure >= RandomRoll(9) + 9 && RandomRoll(2) == 1 && Gain() >= RandomRoll(3) + 3;
    if (flag && Call() == "PITCH" && RandomRoll(2) == 1) flag = false;
  } else if (Call() == "DIVE") {
    // Gives lineup slot 8, 9 or 10.
    const int lineman = OffenseLineupPlayer(7 + RandomRoll(3));
    leader = PlayerLast(off, lineman);
    flag = InteriorLeadFlag(OffenseRunBlocking(lineman));
    TryLeadBack(2, 3, leader, flag);
  } else if (Call() == "OFFTACKLE") {
    int slot = 0;
    // A run to the left follows slot 7 three times in four and slot 8 otherwise; the right side
    // mirrors this with 11 and 10. With any other direction slot stays 0, and only the back below
    // can lead.
    if (Game.RunDirection == "L") slot = RandomRoll(4) == 1 ? 8 : 7;
    if (Game.RunDirection == "R") slot = RandomRoll(4) == 1 ? 10 : 11;
    if (slot > 0) {
      const int lineman = OffenseLineupPlayer(slot);
      leader = PlayerLast(off, lineman);
      flag = InteriorLeadFlag(OffenseRunBlocking(lineman));
    }
    TryLeadBack(3, 2, leader, flag);
  }
  if (flag) Append(SayRolledView(kLeadBlocker, 10, {{"N", leader}}));
}

// ---- Steps 5 to 9 ----

bool ConcedesTouchdown() {
  // The defence gives up the score only from 5 yards or closer, in a conservative style, with
  // under 180 seconds left in the fourth quarter, and when the offence is not holding short of the
  // goal.
  if (Game.YardsToGoal >= 6 || Game.DefensiveStyle != "CONSERVATIVE" || Game.HoldShortOfGoal == "Y") return false;
  if (Game.GameQuarter != 4 || Game.QuarterSecondsLeft >= 180) return false;
  return !CodeIsAnyOf(Call(), "OVERTOP", "WRONGWAY", "QBKNEEL");
}

bool PassesGate() {
  const bool wrongWay = Call() == "WRONGWAY";
  // Holds back only short scoring runs: a run that does not score passes at once, and so does a
  // gain of 5 or more.
  const bool first = RandomRoll(10) > 8 || !Scored() || Gain() > RandomRoll(4) || wrongWay;
  if (!first) return false;
  // The second test applies to all runs. A gain of 1 or less passes only on a 9 or 10, one time in
  // five, and 4 or more always passes. "WRONGWAY" passes both tests, so its story is not cut.
  return RandomRoll(10) > 8 || Gain() > RandomRoll(3) || wrongWay;
}

void SetBlockSound() {
  uint8_t sound = 2;
  if (RandomRoll(5) == 1) sound = 3;
  // Overrides the roll above: runs to the outside always get sound 3, while others get it one time
  // in five.
  if (CodeIsAnyOf(Call(), "SWEEP", "PITCH", "ENDAROUND", "REVERSE")) sound = 3;
  SetCurrentLineSound(sound);
}

void TellKeyedRunner() {
  if (Narration.FocusPlayerMentioned == 1) return;
  // The gain must be at most 1 to 3 yards, so a run of 4 or more is not told as expected by the
  // defence.
  if (Gain() <= RandomRoll(3) && RandomRoll(2) == 1 && Game.KeyedRunner == Game.BallCarrier && !Scored()) {
    Append(SayRolledView(kKeyed, 10));
  }
}

void TellBrokenFirstTackle() {
  // Reset on every call, before the early exits, so that a tackler named on an earlier run does
  // not carry over.
  Game.RunTacklerNamed = 0;
  // The gain must reach 0 to 6. A loss fails, no gain passes on a roll of 1, and 6 or more always
  // passes, after the 1 in 7 roll.
  if (RandomRoll(7) != 1 || Gain() < RandomRoll(7) - 1) return;
  const int attempts = CarrierRealRushAttempts();
  // A heavily used back breaks tackles more easily: 300 real attempts always succeed, and 50
  // succeed through the second test one time in three. The last test gives anyone a small chance
  // based on the gain.
  const bool broke = attempts >= RandomRoll(300) || (RandomRoll(3) == 1 && attempts >= RandomRoll(50)) ||
                     (RandomRoll(30) == 1 && Gain() >= RandomRoll(20));
  if (!broke) return;
  Game.RunTacklerNamed = 1;
  // The count is raised before it is used as an index, so entries run from 1 to 30. Once the list
  // is full the broken tackle is still told, just not recorded.
  if (Game.NarratedTacklerCount < 30) {
    ++Game.NarratedTacklerCount;
    Game.NarratedTacklerSlots[Game.NarratedTacklerCount] = Game.AssistTacklerSlot;
  }
  Game.NarratedTacklerSlot = DefenseSlotOfPlayer(Game.AssistTacklerSlot);
  Append(ContactLine(Trim(Game.AssistTacklerName)));
  Append(SayRolledView(kBrokeTackle, 5));
}

// ---- Step 10: no gain or a loss; always ends the run ----

void TellStuffedRun() {
  if (Call() == "WRONGWAY") {
    for (const char* line :
         {"he bounced out of the pack!", "he looks woozy", "he's going the WRONG way!", "15", "10", "5"}) {
      Append(line);
    }
  }
  const int gain = Gain();
  const bool badBlocker = Game.BadRunBlocker != 0;
  bool missedBlock = false;
  // One run in four has nowhere to go, but a loss with a known bad blocker always gets this line,
  // which may then be rewritten to blame him.
  if (RandomRoll(4) == 1 || (badBlocker && gain < 0)) {
    Append(SayRolledView(kNowhere, 10));
    if (badBlocker && gain < 0 && RandomRoll(10) < 10 && CodeIsAnyOf(Call(), "DIVE", "SWEEP", "TRAP", "OFFTACKLE", "PITCH")) {
      missedBlock = true;
      Replace(PlayerLast(OffenseSideOf(), Game.BadRunBlocker) + " missed a block");
    } else if (RandomRoll(2) == 1) {
      Replace(SayRolledView(kNotMuch, 10));
    }
  }
  Game.TackleNarrated = 1;
  // Opens one tackle line that the steps below may rewrite up to three times; the last one to
  // apply wins. The missed-block wording comes last because it has to follow on from the blocker's
  // line.
  Append(SayRolledView(kStuffTackle, 10));
  if (gain == 0 && RandomRoll(2) == 1) {
    const std::string_view atLine = BandText(kAtTheLine, RandomRoll(6));
    if (!atLine.empty()) Replace(SayView(atLine));
  }
  if (RandomRoll(3) == 1) Replace(ContactLine(Trim(Game.TacklerName)));
  if (missedBlock) Replace(SayRolledView(kMissedBlockTackle, 10));
  // Added after the rewrites so that the mark lands on the final wording; a loss of 3 or more
  // earns it.
  if (gain <= -3) ExtendNarrationLine("!");
  // The extra remark needs a loss of at least 2 and is dropped when a bad blocker is known or the
  // play was already a mishap, such as a bad snap.
  if (gain <= -2 && RandomRoll(3) == 1 && !badBlocker && !CodeIsAnyOf(Call(), "BADSNAP", "FUMBLEPUNT", "FUMBLEPUNT-RUN")) {
    Append(SayRolledView(kStuffed, 10));
  }
}

// ---- Step 11: the run past the line ----

bool FirstDownInReach() { return Game.YardsToGo != Game.YardsToGoal && Gain() > Game.YardsToGo + RandomRoll(2); }

void TryMissedTackle(int attemptsRoll) {
  // The gain must reach 1 to 10, then a 1 in 3 roll must succeed, and then either real attempts or
  // a coin flip. A smaller attemptsRoll is easier: 200 attempts pass that last part about 83% of
  // the time at 300 and 75% at 400.
  if (Gain() >= RandomRoll(10) && RandomRoll(3) == 1 &&
      (CarrierRealRushAttempts() >= RandomRoll(attemptsRoll) || RandomRoll(2) == 1)) {
    DescribeMissedTackle();
  }
}

void TellOpenField() {
  const int gain = Gain();
  const int toGo = Game.YardsToGo;
  Game.RunnerInOpenField = "Y";
  Append(SayRolledView(kOpenField, 20));
  Game.DroppedBallRecovered = 0;
  if (RandomRoll(1000) == 1) {
    Game.DroppedBallRecovered = 1;
    // Marks the first down as already mentioned so that the first-down wording further down does
    // not overwrite the dropped-ball story.
    Game.FirstDownMentioned = 1;
    Append("he dropped the ball!");
    Append("it bounced right back to him!");
  }
  if (HomeOffense() && RandomRoll(3) == 1) {
    const std::string& callName = Narration.BallCarrierCallName;
    // Names outside 4 to 19 characters keep the wording already rolled.
    if (callName.size() >= 4 && callName.size() <= 19) Replace(callName + " " + Phrase(144));
  }
  if (gain >= RandomRoll(5) + 9) AddBang();
  const int line = Narration.NarrationLineCount;
  // Each of the three tests can overwrite the one before. Longer gains point one or two lines past
  // the current one, because yard lines are opened only later by WalkTheYardLines. With 8 to go
  // and a gain of 18, the last test always applies and sets line + 2.
  if (FirstDownInReach() && toGo < RandomRoll(3) + 6) Narration.FirstDownNarrationLine = static_cast<int16_t>(line);
  // Every call to FirstDownInReach rolls again. With 10 to go, a gain of 11 fails, 12 passes half
  // the time and 13 always passes, unless it is goal to go.
  if (FirstDownInReach() && gain > 10 && toGo < RandomRoll(3) + 8) {
    Narration.FirstDownNarrationLine = static_cast<int16_t>(line + 1);
  }
  if (FirstDownInReach() && gain > 15 && toGo < RandomRoll(3) + 8) {
    Narration.FirstDownNarrationLine = static_cast<int16_t>(line + 2);
  }
  // Spoken only when the distance was long, above 6 to 8 yards, and was beaten by more than 2,
  // with the goal still over 30 yards away.
  if (Game.FirstDownMentioned == 0 && gain > toGo + 2 && toGo > RandomRoll(3) + 5 && Game.YardsToGoal > 30 &&
      RandomRoll(2) == 1) {
    Game.FirstDownMentioned = 1;
    const bool ownLine = RandomRoll(3) == 1;
    const std::string words = SayRolled(kFirstDown, 10);
    if (ownLine) Append(words);
    else Replace(words);
    if (RandomRoll(5) == 1 && gain > toGo + RandomRoll(3) + 3) Replace("first down and more");
  }
}

void TellInsideRun() {
  const int gain = Gain();
  if (gain >= RandomRoll(2) && RandomRoll(2) == 1) {
    Append(SayRolledView(kInside, 10));
    if (Call() == "DIVE" && RandomRoll(2) == 1) {
      Replace(SayRolledView(kDiveInside, 10));
      const int side = OffenseSideOf();
      // An out-of-range carrier weighs 0, which keeps him from the weight line below; that line
      // needs at least 230 to 249.
      const int weight = Game.BallCarrier >= 1 && Game.BallCarrier <= RosterSize
                             ? League.SlotPlayerUsage[side][Game.BallCarrier].Weight
                             : 0;
      if (weight >= RandomRoll(20) + 229 && gain >= RandomRoll(5) && RandomRoll(10) == 1) {
        Replace(std::to_string(weight) + std::string(BandText(kPounds, RandomRoll(10))));
      }
    }
  }
  // Marks short-yardage conversions on the current line: under 1 to 5 yards to go, and not goal to
  // go. It runs before TellOpenField, whose own tests may set a later line.
  if (Game.YardsToGo != Game.YardsToGoal && Game.YardsToGo < RandomRoll(5) && gain > Game.YardsToGo + RandomRoll(2)) {
    Narration.FirstDownNarrationLine = Narration.NarrationLineCount;
  }
  TryMissedTackle(400);
  if (gain >= RandomRoll(3) + 6) TellOpenField();
}

void TellOutsideRun() {
  if (RandomRoll(5) < 5) Append(SayRolledView(kCorner, 5));
  TryMissedTackle(300);
  if (Gain() >= RandomRoll(3) + 5 && RandomRoll(3) < 3) {
    // Taken before Append, which makes another line current. If that earlier line ended in
    // "block", the new one is reworded to go around the edge so that blocking is not told twice in
    // a row.
    const std::string previous = Narration.NarrationLineCount >= 1 ? RTrim(CurrentLineView()) : std::string();
    Append(SayRolledView(kOutside, 13));
    if (EndsWith(Trim(previous), "block")) Replace(SayRolledView(kAroundEdge, 3));
    if (Gain() >= RandomRoll(5) + 9) AddBang();
  }
}

void TellRunPastTheLine() {
  // The bigger the gain, the likelier this detail: a gain of 1 is always skipped, 4 gets through
  // three times in seven, and 8 or more always does. Calls in neither list add nothing.
  if (RandomRoll(7) >= Gain()) return;
  if (CodeIsAnyOf(Call(), "OFFTACKLE", "DIVE", "TRAP", "WRONGWAY")) {
    TellInsideRun();
  } else if (CodeIsAnyOf(Call(), "STRETCH", "SWEEP", "PITCH", "REVERSE", "BOOTLEG", "ENDAROUND", "QBRUN", "QBPITCH", "DOUBLEREV")) {
    TellOutsideRun();
  }
}

// ---- Step 12: the crowd ----

void CueTheCrowd() {
  const int gain = Gain();
  if (HomeOffense() && gain >= RandomRoll(3) + 3) {
    const int line = Narration.NarrationLineCount;
    if (line >= 1) {
      // Starts at 0.5 and can gain up to 0.2 twice, so a long home run peaks just under 0.9.
      double volume = 0.5;
      if (gain >= RandomRoll(4) + 4) volume += 0.2 * Rnd();
      if (gain >= RandomRoll(7) + 7) volume += 0.2 * Rnd();
      uint8_t cue = 60;
      if (gain >= RandomRoll(10) + 7) cue = 61;
      Narration.NarrationLineCrowdCue[line] = cue;
      Narration.NarrationLineVolume[line] = volume;
    }
  }
  if (gain >= RandomRoll(10) + 15) {
    int ahead = Narration.NarrationLineCount + RandomRoll(2) + 1;
    uint8_t cue = 0;
    double volume = 0;
    if (HomeOffense()) {
      cue = gain > RandomRoll(20) + 20 ? 61 : 60;
      volume = 0.8 + 0.2 * Rnd();
    } else if (DefenseSideOf() == 2) {
      ahead = Narration.NarrationLineCount + RandomRoll(2) + 1;
      cue = 70;
      volume = 0.3 + 0.3 * Rnd();
    }
    // A cue of 0 means neither side is side 2, and then nothing is written.
    if (cue != 0 && ahead >= 1 && ahead <= NarrationLineCapacity) {
      Narration.NarrationLineCrowdCue[ahead] = cue;
      Narration.NarrationLineVolume[ahead] = volume;
    }
  }
}

// ---- Step 13: the yard-line walk ----

bool SkippedOnLongRun(int mark) { return mark == 95 || mark == 85 || mark == 75 || mark == 65 || mark == 55 || mark == 45; }

void TellAtOneManToBeat(int attemptsRoll) {
  const int gain = Gain();
  if (Game.NarratedTacklerCount <= 2 && RandomRoll(3) == 1 &&
      (CarrierRealRushAttempts() >= RandomRoll(attemptsRoll) || RandomRoll(2) == 1)) {
    DescribeMissedTackle();
  }
  if (RandomRoll(20) == 1) Append("look out!");
  Append(SayRolledView(kOneManToBeat, 10));
  // With no tackler told so far, a score more than 30 yards beyond the carrier's real longest has
  // to pass one last man, who slips one time in ten.
  if (Game.NarratedTacklerCount == 0 && Scored() && gain > RandomRoll(30) + 30 && gain > CarrierRealRushLong() + 30) {
    Replace("one man to beat!");
    if (RandomRoll(10) == 1) Append("and that man slipped and fell!");
  }
  // Spreads the sentence over six lines, one word each, which is why it needs fewer than 7 lines
  // at this point.
  if (Game.NarratedTacklerCount == 0 && RandomRoll(250) == 1 && Narration.NarrationLineCount < 7 && gain > 30 &&
      CarrierRealRushLong() > 60) {
    Replace("he");
    for (const char* word : {"could", "go", "all", "the", "way"}) Append(word);
  }
}

void WalkTheYardLines() {
  const int gain = Gain();
  const int toGoal = Game.YardsToGoal;
  // Taking off 1 to 3 yards before rounding down keeps the first mark ahead of the starting spot.
  // With 73 yards to goal and a roll of 2, 71 rounds down to 70.
  const int start = 5 * static_cast<int>(Int((toGoal - RandomRoll(3)) / 5.0));
  // Rounds the finishing spot to the nearest five, but not below 5. With 73 to goal and a gain of
  // 18, 55 gives 11.5 and so 55; the reach test in the loop then drops that mark, leaving 70, 65
  // and 60.
  const int end = std::max(5, 5 * static_cast<int>(Int((toGoal - gain) / 5.0 + 0.5)));
  const bool scoringRun = gain >= toGoal;
  Game.OneManToBeatMark = 0;
  Game.BreakawayMark = 0;
  if (gain > RandomRoll(10) + 25 && toGoal - gain < RandomRoll(15) + 5) {
    // Places the call 20, 25 or 30 yards past the first mark, for runs that end near the goal.
    Game.OneManToBeatMark = start - (15 + 5 * RandomRoll(3));
  }
  if (scoringRun && gain > RandomRoll(15) + 15) {
    // Later tests overwrite earlier ones, so a longer score is called sooner: at 10 or 15 yards
    // out, then 15 to 25, then 20 to 35 for the longest.
    if (gain > RandomRoll(10) + 25) Game.BreakawayMark = 5 * RandomRoll(2) + 5;
    if (gain > RandomRoll(10) + 35) Game.BreakawayMark = 5 * RandomRoll(3) + 10;
    if (gain > RandomRoll(10) + 45) Game.BreakawayMark = 5 * RandomRoll(4) + 15;
    // The walk counts down towards the goal, so the one-man call makes sense only at a higher mark
    // than the breakaway; otherwise it is dropped.
    if (Game.OneManToBeatMark <= Game.BreakawayMark) Game.OneManToBeatMark = 0;
  }
  bool fullNameCalled = false;
  bool secondaryCalled = false;
  for (int mark = start; mark >= end; mark -= 5) {
    // Drops marks the runner did not get beyond, and adds no further marks once the line limit is
    // reached.
    if (toGoal - gain >= mark || Narration.NarrationLineCount >= MarkLineLimit) continue;
    // A long run names only the tens until the 40, then every five from there in.
    if (gain > 20 && SkippedOnLongRun(mark)) continue;
    const std::string m = std::to_string(mark > 50 ? 100 - mark : mark);

    if (RandomRoll(3) == 1 && gain > RandomRoll(30) &&
        (CarrierRealRushAttempts() >= RandomRoll(400) || RandomRoll(2) == 1)) {
      DescribeMissedTackle();
    }
    if (!fullNameCalled && HomeOffense() && gain >= RandomRoll(10) + 9 && RandomRoll(6) == 1) {
      fullNameCalled = true;
      const int side = OffenseSideOf();
      // Overwrites the line before this mark's own line, and the flag limits it to once per run.
      Replace(PlayerFirst(side, Game.BallCarrier) + " " + PlayerLast(side, Game.BallCarrier) + "!");
    }
    if (Game.OneManToBeatMark != 0 && mark == Game.OneManToBeatMark) TellAtOneManToBeat(400);
    if (Game.BreakawayMark != 0 && mark == Game.BreakawayMark) {
      Game.BreakawayCalled = 1;
      Game.RunnerInOpenField = "Y";
      Append(SayRolledView(kBreakaway, 10));
    }
    Append(SayRolledView(kMarkLine, 10, {{"M", m}}));
    // Once a tackler has been named the plain mark line stands, and the livelier wordings below
    // are skipped.
    if (Game.NarratedTacklerCount != 0) continue;

    // The mark's line already exists, so each step from here on rewrites it and the last to apply
    // wins.
    if (RandomRoll(3) < 3 && gain > 30 && mark > 10 && (mark < 50 || RandomRoll(20) == 1) && toGoal > 70) Replace(m);
    if (mark >= toGoal - 10) Replace(SayRolledView(kEarlyMark, 10, {{"M", m}}));
    const bool shedMark = mark == start - 10 || (mark == start - 15 && RandomRoll(3) == 1);
    if (shedMark && RandomRoll(10) == 1) {
      Replace(SayRolledView(kShedTackler, 10, {{"M", m}}));
      if (RandomRoll(50) == 1) Replace("hurdles a defender at the " + m + "!");
    }
    if (gain >= RandomRoll(10) + 7 && RandomRoll(10) == 1 &&
        (CodeIsAnyOf(Call(), "SWEEP", "PITCH", "SCRAMBLE") || RandomRoll(3) == 1)) {
      Game.SidelineCutMentioned = 1;
      Replace(SayRolledView(kSidelineCut, 10, {{"M", m}}));
    }
    if (scoringRun && Game.OneManToBeatMark != 0 && mark <= Game.OneManToBeatMark) Replace(m);
    // Comes after the move wordings so that the last 20 yards of a gain over 30 are called as bare
    // numbers.
    if (gain > 30 && mark < 21) Replace(m);
    if (!secondaryCalled && (mark == start - 5 || mark == start - 10) && toGoal > 29 && gain >= RandomRoll(20) + 10 &&
        RandomRoll(10) == 1) {
      secondaryCalled = true;
      Replace(SayRolledView(kSecondary, 20));
    }
  }
}

}  // namespace

bool DescribeRunBody() {
  // Noted before the lead blocker is told, so it points at the line that was current on entry.
  if (Game.PlayCategory == 1) Game.RunTypeSpeechLine = Narration.NarrationLineCount;
  TellLeadBlocker();
  // Returns false where the telling ends here: short mode, a conceded touchdown or a stuffed run.
  // It returns true when the gate skips the details or the yard lines have been walked.
  if (ProgramSettings.ShortPbp == 1) return false;
  if (Game.PlaySafe == 1) Append(SayRolledView(kBallSecurity, 10));
  if (ConcedesTouchdown()) {
    Append(TeamLocation(DefenseSideOf()) + " will let him score!");
    return false;
  }
  if (!PassesGate()) return true;
  // Set before the next lines open, because it applies to the current line.
  SetBlockSound();
  TellKeyedRunner();
  TellBrokenFirstTackle();
  if (Gain() < 1) {
    TellStuffedRun();
    return false;
  }
  TellRunPastTheLine();
  CueTheCrowd();
  WalkTheYardLines();
  return true;
}

}  // namespace gv
