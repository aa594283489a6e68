// The lines before the snap (situation, score, down and distance, time), the hurry-up line
// and the lines that close a run or pass play.
#include <cstdlib>
#include <string>

#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "narration/NarrationHelpers.h"
#include "narration/NarrationLines.h"
#include "narration/PhraseTable.h"
#include "narration/PlayNarration.h"
#include "platform/Dice.h"
#include "platform/Texts.h"

namespace gv {

using namespace std::string_view_literals;

namespace {

// Draws every test of the time-line flag for the quarter; the flag holds when any test does.
bool DrawTimeLineFlag() {
  const long s = Game.QuarterSecondsLeft;
  // Both rolls are taken before they are combined, so the clock never changes how many dice this
  // test uses. Writing the rolls straight into the && would skip the second one outside the window
  // and shift every later roll of the game.
  auto test = [s](int window, int odds) {
    const bool inWindow = s < RandomRoll(window);
    const bool hit = RandomRoll(odds) == 1;
    return inWindow && hit;
  };
  switch (Game.GameQuarter) {
    case 1: return test(500, 10);
    // The two results are named first so that the second test is rolled even when the first holds.
    // The windows overlap: under 240 seconds both tests can succeed, which makes the time line
    // likelier late in the half.
    case 2: { const bool a = test(600, 8); const bool b = test(240, 7); return a || b; }
    case 3: return test(700, 7);
    case 4: { const bool a = test(800, 7); const bool b = test(300, 3); return a || b; }
    default: return false;
  }
}

// The team the score line names (a view of the league's own name).
std::string_view ScoreTeamName() {
  // Only side 2 can be called by anything but its location. A nickname of three characters or
  // fewer is passed over, and a non-empty alternate nickname replaces whichever name was picked
  // before it.
  const int off = Game.OffenseSide;
  std::string_view team = TeamLocationView(off);
  if (off == 2 && RandomRoll(3) == 1) {
    const std::string_view nickname = TeamNicknameView(off);
    if (nickname.size() > 3) team = nickname;
    if (RandomRoll(3) == 1) {
      const std::string_view alternate = AlternateNicknameView(off);
      if (!alternate.empty()) team = alternate;
    }
  }
  return team;
}

// The score line's wording is drawn before every snap, but the line is told on few of them:
// the draws are made here and the text only when it is told.
struct ScoreLineDraws {
  // Points into the league's own text, so the draws must be used before those names change.
  // ScoreText makes its own copy.
  std::string_view team;
  int wording = 0;
  bool stillScoreless = false;  // drawn only while neither team has scored
};

// Needs ScoreMargin to be up to date. The extra roll is taken only at 0-0, and its odds grow with
// the quarter: in the 4th, rolls of 1 to 3 out of 5 give "still scoreless".
ScoreLineDraws DrawScoreLine() {
  ScoreLineDraws d;
  d.team = ScoreTeamName();
  d.wording = RandomRoll(10);
  if (Game.ScoreMargin == 0 && Game.TeamScore[1] == 0 && Game.TeamScore[2] == 0) {
    d.stillScoreless = RandomRoll(5) < Game.GameQuarter;
  }
  return d;
}

// Takes no rolls, so telling or dropping the line leaves the dice alone. The margin is seen from
// the offense, and the wording carries its sign: a margin of -7 with wording 3 gives the team name
// and " down 7".
std::string ScoreText(const ScoreLineDraws& d) {
  const int margin = Game.ScoreMargin;
  const std::string m = Num(std::abs(margin));
  const int r = d.wording;
  const std::string team(d.team);
  if (margin > 0) {
    if (r <= 2) return team + " ahead by " + m;
    if (r <= 4) return team + " leads by " + m;
    if (r == 5) return team + " up " + m;
    return team + " by " + m;
  }
  if (margin < 0) {
    if (r <= 2) return team + " down by " + m;
    if (r <= 4) return team + " down " + m;
    return team + " trailing by " + m;
  }
  if (Game.TeamScore[1] != 0 || Game.TeamScore[2] != 0) return "tie score";
  return d.stillScoreless ? "still scoreless" : "no score";
}

// Told only when the offense leads by 18 or more with 150 to 200 seconds left in the 4th quarter.
// The roll stands last in the chain, so it is spent only when all of that holds; moving it forward
// would change the dice for every other snap.
void TellCoachInControl() {
  const long s = Game.QuarterSecondsLeft;
  if (Game.ScoreMargin <= 17 || Game.GameQuarter != 4 || s < 150 || s > 200 || RandomRoll(5) != 1) return;
  const std::string coach = Trim(League.SlotTeam[Game.OffenseSide].CoachName);
  const int r = RandomRoll(10);
  OpenNarrationLine(coach + (r <= 3 ? " call this one a 'W'" : r == 4 ? " is feeling good" : " is in control"));
}

// A set time flag brings the score line along three times in four; otherwise the quarter's own
// odds decide. The veto for a crowded buffer or a tempo of 1 comes after the rolls, so neither
// affects the dice.
bool DrawScoreLineFlag(bool timeFlag) {
  const int q = Game.GameQuarter;
  bool flag = (timeFlag && RandomRoll(4) < 4) || (q == 2 && RandomRoll(15) == 1) || (q == 3 && RandomRoll(10) == 1) ||
              (q >= 4 && q <= 6 && RandomRoll(7) == 1);
  if (Narration.NarrationLineCount > 2 || Game.OffenseTempo == 1) flag = false;
  return flag;
}

std::string DownAndDistance() {
  std::string text = OrdinalText(Game.CurrentDown);
  // Tested before the zero-yard case, so a ball with no yards left to either mark still reads "and
  // goal".
  if (Game.YardsToGo == Game.YardsToGoal) return text + " and goal";
  if (Game.YardsToGo == 0) {
    const int r = RandomRoll(10);
    return text + (r == 1 ? " and less than a foot" : r == 2 ? " and a foot" : " and inches");
  }
  return text + " and " + Num(Game.YardsToGo);
}

void TellDownAndDistanceAndTime(bool timeFlag) {
  const bool earlyDown = Game.CurrentDown == 1 || Game.CurrentDown == 2;
  // The roll comes first and is therefore taken on every down, though it can only silence 1st and
  // 2nd. Leaving here, or at either of the next two returns, also skips the time line and its
  // rolls.
  if (RandomRoll(2) == 1 && earlyDown) return;
  if (Game.CurrentDown == 1 && Game.YardsToGo == 10 && RandomRoll(2) == 1) return;
  if (Narration.NarrationLineCount >= 4) return;

  const std::string dd = DownAndDistance();
  // Turns the distance to the goal into a yard-line number that never passes 50: 65 yards away is
  // the 35, 20 yards away is the 20.
  const int spot = Game.YardsToGoal <= 50 ? Game.YardsToGoal : 100 - Game.YardsToGoal;
  if (Game.YardsToGoal != 0) {
    const int r = RandomRoll(10);
    OpenNarrationLine(r <= 3 ? dd : r <= 5 ? dd + " at the " + Num(spot) : dd + " from the " + Num(spot));
  }

  // The time line's wording is drawn on every play; its text is only written when it is told.
  const int r = RandomRoll(10);
  const bool leftInTheGame = Game.GameQuarter == 4 && RandomRoll(2) == 1;
  // The line count is read here, after the down and distance line may have been added, so that
  // line can crowd out the time.
  if (Game.OffenseTempo == 1 || Narration.NarrationLineCount > 4) timeFlag = false;
  if (!timeFlag) return;
  const long s = Game.QuarterSecondsLeft;
  // The seconds are padded to two digits: 125 seconds left reads "2:05".
  std::string time = Num(s / 60) + ":" + (s % 60 < 10 ? "0" : "") + Num(s % 60);
  if (leftInTheGame) time += " left in the game";
  else time += (r == 1 ? " to go in the " : r <= 4 ? " left in the " : " in the ") + OrdinalText(Game.GameQuarter);
  OpenNarrationLine(time);
}

// The yardage and pass tests go by what Game holds when the pre-snap lines are told. All five
// chance rolls are taken before the decision, so their number is the same on every snap; the
// wording roll follows only when the line is told.
void TellConfusedDefense() {
  const bool timeout = Game.DefensiveCall == "TIME-DEFENSE";
  const bool rare = RandomRoll(2500) == 1;
  const bool bigGainWindow = Game.YardsGained > RandomRoll(50) + 10;
  const bool bigGainHit = RandomRoll(100) == 1;
  const bool deepWindow = Game.PlayCategory == 2 && Game.PassDepth > 30;
  const bool deepHit = RandomRoll(150) == 1;
  if (!(timeout || rare || (bigGainWindow && bigGainHit) || (deepWindow && deepHit))) return;
  Game.PlayerNotReady = Game.TouchdownScored == "Y" ? 0 : 1;
  const std::string defense = TeamLocation(Game.DefenseSide);
  const int r = RandomRoll(10);
  OpenNarrationLine(r <= 2 ? defense + " doesn't look ready"
                    : r <= 4 ? defense + " looks confused"
                    : r <= 6 ? "the " + defense + " defense looks confused"
                             : "some confusion on the defense");
}

// ---- The result line ----

std::string TouchdownCall() {
  const int off = Game.OffenseSide;
  const int carrier = Game.BallCarrier;
  const int r = RandomRoll(10);
  if (r == 1) return Phrase(152);
  if (r <= 3) return "Touchdown " + TeamLocation(off);
  if (r <= 5) return "Touchdown " + TeamNickname(off);
  if (r == 6) return "Touchdown " + PlayerFirst(off, carrier) + " " + PlayerLast(off, carrier);
  if (r <= 8) return "Touchdown " + Narration.BallCarrierName;
  if (r == 9) return "Touchdown " + PlayerLast(off, carrier);
  return "Touchdown";
}

// Reads slot 2, so it is asked only after side 2 has scored. A home team that fails the city test
// still gets the general one. That one compares the season with 2004 to 2007 by roll: a 2003
// season never passes, a 2007 season always does.
bool LeapsIntoTheStands() {
  const TeamRecord& home = League.SlotTeam[2];
  const int y = Game.YardsGained;
  const bool leapingCity = Trim(home.LocationName) == LeapingCity && home.SeasonYear > 1993 &&
                           ((RandomRoll(4) == 1 && RandomRoll(20) < y) || RandomRoll(5) == 1);
  if (leapingCity) return true;
  return home.SeasonYear >= RandomRoll(4) + 2003 && ((y > RandomRoll(49) + 50 && RandomRoll(10) == 1) || RandomRoll(100) == 1);
}

void TellTouchdown() {
  if (Trim(LeagueRules.GoalpostLocation) == "GOALLINE" && RandomRoll(100) == 1) {
    // Uses up the line the caller opened, so a fresh one is opened for the touchdown call to
    // overwrite.
    RewriteNarrationLine("he ran into the goalpost!");
    OpenNarrationLine();
  }
  std::string call = TouchdownCall();
  const bool homeScored = Game.OffenseSide == 2;
  // The replacements run in order and the last one wins: the alternate nickname below overrides
  // this call name, which overrides the drawn call.
  if (homeScored && RandomRoll(4) == 1) {
    const std::string& callName = Narration.BallCarrierCallName;
    if (Game.FumbleResult == "N" && Game.PassResult != "I" && Game.PlayCategory < 3 && callName.size() >= 4 &&
        callName.size() <= 19) {
      call = "Touchdown " + callName;
    }
  }
  if (homeScored && RandomRoll(10) == 1) call = "Touchdown " + AlternateNickname(2);
  RewriteNarrationLine(Trim(call) + "!");
  // Must be noted before the leap line is opened, or it would point at the leap instead of the
  // call.
  Narration.TouchdownNarrationLine = Narration.NarrationLineCount;
  if (homeScored) {
    Game.TouchdownCelebration = 0;
    if (LeapsIntoTheStands()) {
      Game.TouchdownCelebration = 1;
      OpenNarrationLine("and he leaps into the stands!");
    }
  }
}

// Adds lines for a play that ended exactly at the goal line, before the result line is opened. The
// dive starts as an even chance that several tests can cancel; the tackle is certain when no
// touchdown was scored. A pass with the ball spot at or below 0 gets neither.
void TellGoalLineFinish() {
  const int g = Game.YardsToGoal;
  const bool touchdown = Game.TouchdownScored == "Y";
  bool dive = RandomRoll(2) == 1;
  if (dive && ((g <= RandomRoll(2) && RandomRoll(2) == 1) || (touchdown && RandomRoll(5) < g) ||
               (touchdown && RandomRoll(2) == 1) || g > RandomRoll(20) + 20)) {
    dive = false;
  }
  bool tackle = Game.TouchdownScored == "N" || (g < RandomRoll(3) && RandomRoll(5) == 1) ||
                (RandomRoll(100) == 1 && g < RandomRoll(30));
  if (Game.PlayCategory == 2 && Game.BallSpotYardLine <= 0) dive = tackle = false;

  const std::string& carrier = Narration.BallCarrierName;
  if (dive) {
    const int r = RandomRoll(10);
    std::string line = carrier + (r == 1 ? " dives" : r == 2 ? " leans forward" : r == 3 ? " pushes forward" : " dives for the end zone");
    // Overrides the wording just drawn when the run was long enough: from 6 yards out it always
    // applies, from 1 yard out never.
    if (g >= RandomRoll(5) + 1) line = carrier + " dives for the end zone";
    OpenNarrationLine(line);
  }
  if (tackle) {
    const std::string& tackler = Game.TacklerName;
    const int r = RandomRoll(10);
    OpenNarrationLine(r == 1 ? "dropped by " + tackler
                      : r == 2 ? "brought down by " + tackler
                      : r == 3 ? "pulled down by " + tackler
                      : r == 4 ? tackler + " brings him down"
                      : r == 5 ? tackler + " pulls him down"
                               : "tackled by " + tackler);
    // Suspense lines for short distances: 1 yard always qualifies, 2 yards on a roll of 2 or 3, 3
    // yards only on a 3, and 4 or more never.
    if (g < RandomRoll(3) + 1) {
      const int c = RandomRoll(10);
      OpenNarrationLine(c == 1 ? "the refs are sorting this one out" : c == 2 ? "this one is close" : "..");
      if (RandomRoll(2) == 1 && Narration.NarrationLineCount < 10) OpenNarrationLine("..");
    }
  }
}

std::string Exclaimed(const std::string& line, bool exclaim) { return exclaim ? line + "!" : line; }

void TellLoss() {
  const int y = Game.YardsGained;
  const std::string lost = Num(std::abs(y));
  std::string line = RandomRoll(10) == 1 ? lost + " yard loss" : "loss of " + lost;
  // An exclamation mark goes to a run losing 2 yards or more and a pass losing 10 or more.
  const bool big = (Game.PlayCategory == 1 && y < -1) || (Game.PlayCategory == 2 && y < -9);
  line = Exclaimed(line, big);
  const bool wrongWay = Game.OffensePlayCall == "WRONGWAY"sv;
  // Replaces the finished line, so the wording roll above is spent even when its text is dropped.
  if (Game.SafetyScored == "Y" || wrongWay) line = Phrase(185);
  RewriteNarrationLine(line);
  if (wrongWay) {
    const int defender = DefenseLineupPlayer(RandomRoll(11));
    OpenNarrationLine("he's being congratulated by " + PlayerLast(Game.DefenseSide, defender) + "!");
  }
}

void TellGain() {
  const int y = Game.YardsGained;
  const int t = Game.YardsToGo;
  // Holds for gains just past the marker. With 10 to go, 11 to 14 yards always qualify, 15 needs a
  // roll of 2 or 3, 16 needs a 3, and 17 or more never do. Longer gains take the plain branch and
  // get no "first down" line here.
  const bool inWindow = y > t && y <= t + RandomRoll(3) + 3;
  const std::string yards = Num(y);
  if (!inWindow) {
    const int r = RandomRoll(20);
    std::string line = r == 1   ? yards + " yard gain"
                       : r == 2 ? (y == 1 ? "one yard gain" : Phrase(163) + " " + yards)
                       : r <= 4 ? (y == 1 ? "one yard gain" : yards + " yards")
                       : r == 5 ? "gain of " + yards + " on the play"
                                : "gain of " + yards;
    RewriteNarrationLine(Exclaimed(line, y > RandomRoll(50) + 20 && RandomRoll(2) == 1));
    return;
  }
  if (Game.FirstDownMentioned == 0 && ProgramSettings.ShortPbp != 1 && Game.FumbleResult != "Y" &&
      Narration.NarrationLineCount < 12) {
    RewriteNarrationLine(RandomRoll(10) == 1 ? Phrase(153) : "first down");
    OpenNarrationLine();
  }
  const int r = RandomRoll(20);
  const std::string line = r == 1 ? yards + " yard gain" : r == 2 ? Phrase(163) + " " + yards : r <= 4 ? yards + " yards" : "gain of " + yards;
  // Runs have a second way to the exclamation mark: from 26 yards it is certain, from 17 it is
  // possible.
  const bool exclaim = (y > RandomRoll(50) + 20 && RandomRoll(2) == 1) || (Game.PlayCategory == 1 && y > RandomRoll(10) + 15);
  RewriteNarrationLine(Exclaimed(line, exclaim));
}

void TellNoGain() {
  RewriteNarrationLine(RandomRoll(10) <= 3 ? Phrase(162) : "no gain");
  if (Game.YardsToGo == 0 && RandomRoll(2) == 1) {
    RewriteNarrationLine(RandomRoll(10) <= 2 ? "didn't get much on that one" : "doesn't look like he got much");
  }
}

// Tells of the next down only when the gain fell short and there was no fumble or penalty. On 3rd
// down the gap must also be under 6 yards and the score within 20 points.
void TellComingDown() {
  const int y = Game.YardsGained;
  const int t = Game.YardsToGo;
  const bool clean = Game.FumbleResult == "N" && Game.PenaltyOnPlay == "N";
  const int difference = std::abs(Game.TeamScore[1] - Game.TeamScore[2]);
  if (Game.QuarterSecondsLeft > 45 && RandomRoll(5) == 1 && Game.SafetyScored != "Y" && Narration.NarrationLineCount < 13 &&
      Game.CurrentDown == 3 && y < t && t - y < 6 && clean && difference < 21) {
    const int r = RandomRoll(10);
    OpenNarrationLine(r <= 3 ? "that brings up a 4th down" : r <= 5 ? "brings up 4th down" : "and that will bring up 4th down");
  }
  if (Game.QuarterSecondsLeft > 45 && RandomRoll(6) == 1 && Game.CurrentDown == 2 && Narration.NarrationLineCount <= 12 &&
      y < t && clean) {
    // A loss adds to the distance: 2nd and 10 with a gain of -3 gives "3rd and 13".
    const std::string n = Num(t - y);
    const std::string team = TeamLocation(Game.OffenseSide);
    OpenNarrationLine(RandomRoll(10) <= 3 ? "brings up 3rd and " + n + " for " + team : "3rd and " + n + " upcoming for " + team);
  }
}

}  // namespace

void DescribePreSnap() {
  if (ProgramSettings.ShortPbp == 1) return;
  if (Game.OffenseTempo == 0 && RandomRoll(50) == 1) {
    OpenNarrationLine(RandomRoll(10) <= 2 ? Narration.QuarterbackName + " brings them to the line"
                                          : TeamLocation(Game.OffenseSide) + " breaks the huddle");
  }
  const bool timeFlag = DrawTimeLineFlag();
  // Set before the score draws and the coach line, which both read it; otherwise they would judge
  // this snap by an older margin.
  Game.ScoreMargin = static_cast<int16_t>(Game.TeamScore[Game.OffenseSide] - Game.TeamScore[Game.DefenseSide]);
  const ScoreLineDraws score = DrawScoreLine();
  TellCoachInControl();
  if (DrawScoreLineFlag(timeFlag)) OpenNarrationLine(ScoreText(score));
  TellDownAndDistanceAndTime(timeFlag);
  TellConfusedDefense();
}

void DescribeHurryUp() {
  const std::string team = TeamLocation(Game.OffenseSide);
  std::string line;
  if (Game.PlayCategory == 1 || Game.PlayCategory == 2) {
    const int r = RandomRoll(10);
    line = r <= 3 ? team + " in a hurry up" : r <= 7 ? Phrase(34) : team + " hustling to the line";
  } else if (Game.PlayCategory == 3) {
    // Keeps the roll count equal to that of a run or pass, so removing it would shift the dice
    // that follow.
    RandomRoll(10);  // drawn, not used
    line = team + " hurrying the punt team out";
  } else if (Game.PlayCategory == 4) {
    RandomRoll(10);  // drawn, not used
    line = team + " hurrying the field goal team out";
  }
  // A play category outside 1 to 4 leaves the text empty, and the current line is then overwritten
  // with nothing.
  RewriteNarrationLine(line);
  SetCurrentLineCode(0);
}

void DescribePlayResult() {
  const int y = Game.YardsGained;
  const int g = Game.YardsToGoal;
  if ((Game.TouchdownScored != "Y" || y == g) && ProgramSettings.FieldOrientation != 0 && Game.FumbleResult == "N") {
    SetCurrentLineSound(8);
  }
  if (Game.OffensePlayCall == "QBKNEEL"sv) return;
  // Must precede the return below: a play that reached the goal line or scored goes on to its
  // result line even if a fumble was marked.
  if (y >= g || Game.TouchdownScored == "Y") Game.FumbleResult = "N";
  if (Game.FumbleResult != "N") return;

  Game.UnsetFumbleMark = "N";
  if (Game.PlayCategory < 3 && Game.TouchdownScored == "N") {
    const int lost = std::abs(y);
    // The fewer yards gained or lost, the likelier the mark. At 0 or 1 yard the second test passes
    // nine times in ten, at 3 yards it needs a 3 on the last roll, and beyond 30 yards neither
    // test can pass.
    if ((RandomRoll(10) < 3 && RandomRoll(30) >= lost) || (RandomRoll(10) < 10 && RandomRoll(3) >= lost)) {
      Game.UnsetFumbleMark = "Y";
    }
  }
  if (y == g) TellGoalLineFinish();

  // Noted before the new line is opened, so it marks the last line of the action itself. The blank
  // line opened next is the one the result functions rewrite.
  Narration.PlayEndLine = Narration.NarrationLineCount;
  OpenNarrationLine();
  // Goal-line outcomes are tested before the sign of the yardage; otherwise a touchdown run would
  // be told as an ordinary gain.
  if (y >= g && Game.TouchdownScored != "Y") {
    const int r = RandomRoll(10);
    const std::string line = r == 1 ? "he's just short"
                             : r == 2 ? "just short"
                             : r == 3 ? "inches short"
                             : r == 4 ? "short by a few inches"
                             : r == 5 ? "short of the goal line"
                                      : "he was tackled short of the line";
    RewriteNarrationLine(Exclaimed(line, y > 5));
  } else if (y >= g) {
    TellTouchdown();
    Game.OffenseTempo = 0;
  } else if (y < 0) {
    TellLoss();
  } else if (y > 0) {
    TellGain();
  } else {
    TellNoGain();
  }
  TellComingDown();
}

}  // namespace gv
