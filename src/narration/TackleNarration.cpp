// How a ball carrier went down (the closing lines of every run, catch and return that ends
// in the field of play) and how he went out of bounds.
#include <cstdlib>
#include <string>

#include "engine/GameState.h"
#include "engine/StatCheckMarks.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "narration/NarrationHelpers.h"
#include "narration/NarrationLines.h"
#include "narration/PhraseTable.h"
#include "narration/PlayNarration.h"
#include "narration/RunNarration.h"
#include "platform/CodeChoices.h"
#include "platform/Dice.h"
#include "platform/Texts.h"

namespace gv {

using namespace std::string_view_literals;

namespace {

// TellSpotAndClose joins the spot to the tackle line up to this sum: "tackled by Smith" (16) and
// "at the 35" (9) make 25 and share a line. The blank between them is not counted, so a joined
// line can reach 40 characters, or 41 with its "!".
constexpr std::size_t LongestTackleAndSpot = 39;
// Unlike the limit above, this one counts the connector, blanks included.
constexpr std::size_t LongestOutOfBoundsAndSpot = 44;
constexpr int FacemaskOptionIndex = 7;     // the "Defense - Facemask" penalty option
constexpr int FacemaskFiveOrFifteen = 3;   // its "5 or 15 yards" setting

int Gain() { return Game.YardsGained; }
int ToGoal() { return Game.YardsToGoal; }
bool RunOrPass() { return Game.PlayCategory == 1 || Game.PlayCategory == 2; }
bool Scored() { return Game.TouchdownScored == "Y"; }
void Append(std::string_view text) { OpenNarrationLine(text); }
// Rewrites the current line, so of several calls in a row the last one stands. The functions below
// use this to let a rarer wording overrule a common one.
void Replace(std::string_view text) { RewriteNarrationLine(text); }

// Each band is first roll, last roll and wording; of ten rolls, five give the last wording here.
constexpr WordingBand kSafeReturn[] = {{1, 3, "he slides down"}, {4, 5, "he goes to the ground"}, {6, 10, "he steps out of bounds"}};
constexpr WordingBand kSlide[] = {{1, 3, "slides down "}, {4, 5, "slides down safely "}, {6, 10, "he's slides down "}};
// The wordings end in a blank because the spot is added directly behind them.
constexpr WordingBand kOldSlide[] = {{1, 2, "gently slides down "}, {3, 4, "slides his old body down "}, {5, 10, "wisely slides down "}};
constexpr WordingBand kDive[] = {
    {1, 1, "{C} dives"}, {2, 2, "he dives for the marker"}, {3, 3, "he lunges for the marker"}, {4, 4, "dives first down marker"},
    {5, 5, "trying for the first down"}, {6, 7, "{C} dives for the marker"}, {8, 10, "{C} reaches for the marker"},
};
constexpr WordingBand kFacemask[] = {
    {1, 1, "{T} yanks him down by the facemask!"}, {2, 2, "{T} rips him down by the facemask!"},
    {3, 10, "{T} pulls him down by the facemask!"},
};
constexpr WordingBand kGangTackle[] = {
    {1, 1, "tackled by half the defense"}, {2, 2, "tackled by multiple {DEF} defenders"},
    {3, 3, "multiple {DEF} players on the stop"}, {4, 10, "gang tackled"},
};
constexpr WordingBand kYardShort[] = {
    {1, 2, "tackled just short the first down"}, {3, 4, "tackled just short the marker"},
    {5, 6, "brought down just short the marker"}, {7, 10, "tackled a yard shy of the first down"},
};
constexpr WordingBand kFullSentence[] = {
    {1, 2, "{T} makes the tackle on {C}"}, {3, 4, "{T} brings down {C}"}, {5, 6, "{C} is brought down by {T}"},
    {7, 10, "{C} is tackled by {T}"},
};
// Rows 10 and 20-30 draw further wordings of their own.
constexpr WordingBand kTackle[] = {
    {1, 3, "tackled by {T}"},   {4, 4, "{T} brings him down"}, {5, 5, "{T} with the tackle"}, {6, 6, "{P1} {T}"},
    {7, 7, "spun down by {T}"}, {8, 8, "whipped down by {T}"}, {9, 9, "{T} spins him down"}, {10, 10, "{T} brings him down"},
    {11, 11, "tripped up by {T}"}, {12, 12, "{T} pulls him down"}, {13, 13, "{P1} {T}"},  {14, 14, "tackled by {T}"},
    {15, 15, "{T} with the tackle"}, {16, 16, "{T} tackles him"}, {17, 17, "brought down by {T}"},
    {18, 18, "{T} on the stop"}, {19, 19, "{T} with the stop"}, {20, 30, "{T} {P5}"},
};
constexpr WordingBand kBodyPart[] = {
    {1, 1, "shoulder pads"}, {2, 2, "neck"}, {3, 3, "arm"}, {4, 4, "leg"}, {5, 5, "belt"}, {6, 6, "foot"}, {7, 10, "ankle"},
};
constexpr WordingBand kGrabFinish[] = {
    {1, 1, "and yanks him down"}, {2, 2, "and wrestles him down"}, {3, 3, "and makes the tackle"},
    {4, 4, "and makes the stop"}, {5, 10, "and pulls him down"},
};
constexpr WordingBand kFinishing[] = {
    {1, 1, "{T} finally drags him down"}, {2, 2, "{T} finally pulls him down"}, {3, 3, "{T} finally brings him down"},
    {4, 4, "finally brought down by {T}"}, {5, 5, "finally pulled down by {T}"}, {6, 6, "finally dragged down by {T}"},
    {7, 7, "great open field tackle by {T}"}, {8, 8, "tackled from behind by {T}"}, {9, 10, "finally tackled by {T}"},
};
// {X} is filled in by TellBigHit and may be a nickname.
constexpr WordingBand kBigHit[] = {
    {1, 1, "nailed by {X}"}, {2, 2, "decked by {X}"}, {3, 3, "drilled by {X}"}, {4, 4, "{X} drills him"},
    {5, 5, "hammered by {X}"}, {6, 6, "nailed by {X}"}, {7, 7, "stoned by {X}"}, {8, 10, "{P2} {X}"},
};
// Rolled on 15, not on 10 like most tables here, so the bands have to reach 15.
constexpr WordingBand kPhantomFumble[] = {
    {1, 1, "and he fumbled!"}, {2, 2, "he fumbled!"}, {3, 4, "fumble!"}, {5, 5, "the ball is on the ground!"},
    {6, 6, "the ball is loose!"}, {7, 7, "loose ball!"}, {8, 8, "fumble!"}, {9, 9, "there's a fumble!"},
    {10, 10, "ball's out!"}, {11, 12, "fumble! "}, {13, 15, "{P16}"},
};
// There is no band for 1: DescribeTackleSpot deals with that roll itself before it reads this
// table.
constexpr WordingBand kPushedOut[] = {
    {2, 2, "knocked out by {T}"}, {3, 3, "{T} knocks him out"}, {4, 4, "shoved out by {T}"}, {5, 5, "angled out by {T}"},
    {6, 6, "{T} knocks him out"}, {7, 7, "{T} pushed him out"}, {8, 8, "{T} hits him out"}, {9, 10, "pushed out by {T}"},
};
constexpr WordingBand kSteppedOut[] = {
    {1, 1, "he stepped out of bounds"}, {2, 4, "steps out at the {M}"}, {5, 5, "dives out at the {M}"},
    {6, 10, "stepped out at the {M}"},
};
// Rolls without a band give an empty text, which DescribeTackleSpot turns into " at the ".
constexpr WordingBand kConnector[] = {{2, 2, " near the "}, {3, 3, " at about the "}, {4, 4, " around the "}};

// The yard-line number of the spot G - Y folded over the 50; empty beyond 100.
std::string FoldedSpot(int d) {
  // 35 yards to go gives "35", 70 gives "30" and 105 gives an empty text.
  if (d <= 50) return std::to_string(d);
  if (d <= 100) return std::to_string(100 - d);
  return "";
}

bool HomeDefenseNickname(const std::string& text) {
  return DefenseSideOf() == 2 && text.size() >= 4 && text.size() <= 19;
}

// True for plays that get no tackle line; DescribeBallCarrierDown then returns with
// PlayEndLineWritten still 0.
bool StopsBeforeTackle() {
  const std::string_view call = Game.OffensePlayCall;
  if (call == "BADSNAP" && RunOrPass()) return true;
  if (CodeIsAnyOf(call, "TAKESAFETY", "FUMBLEPUNT", "KICKONSIDE", "QBKNEEL")) return true;
  if (Game.TacklerRosterSlot == 0 || Scored() || Gain() >= ToGoal()) return true;
  // On a two-point try a gain of 2 already reaches the goal.
  return Game.TryChoice == "TRYTWO" && Gain() >= 2;
}

bool ReceiverAlreadyHit() {
  // The hit at the catch has already named this tackler, so he is not told twice. At a depth of 10
  // this covers gains up to 13, and only when the tackler is the carrier's covering defender.
  if (Game.PlayCategory != 2 || Game.ReceiverHitNarrated != 1 || Gain() > Game.PassDepth + 3) return false;
  const int carrier = Game.BallCarrier;
  return carrier >= 1 && carrier <= RosterSize && Game.TacklerRosterSlot == Game.CoveringDefender[carrier];
}

std::string SpotText() {
  const int d = ToGoal() - Gain();
  std::string spot = "at the " + FoldedSpot(d);
  if (d > 99) spot = RandomRoll(10) == 1 ? "at the goal line!" : "in the end zone!";
  // A catch without a yard after it gets no spot, and TellSpotAndClose tests for the empty text.
  // Being last, this clears the goal line wordings too.
  if (Game.PlayCategory == 2 && Gain() == Game.PassDepth) spot.clear();
  return spot;
}

bool IsKickPlay() { return Game.PlayCategory == 3 || Game.PlayCategory == 5; }

bool TellSafeReturn() {
  if (!IsKickPlay() || Game.SafeReturnCall != 1 || Scored()) return false;
  // Longer returns are told as ordinary tackles: from 30 yards on a kickoff, from 10 on a punt.
  const bool kickoff = Game.PlayCategory == 5 && Gain() < 30;
  const bool punt = Game.PlayCategory == 3 && Game.KickReturnYards < 10;
  if (!kickoff && !punt) return false;
  // No new line has been opened at this point, so this rewrites the line that was current before
  // the call.
  Replace(SayRolledView(kSafeReturn, 10));
  return true;
}

bool TellQuarterbackSlide(const std::string& spot) {
  const int side = OffenseSideOf();
  const int carrier = Game.BallCarrier;
  if (carrier < 1 || carrier > RosterSize) return false;
  const int age = League.SlotPlayerIds[side][carrier].Age;
  const int gain = Gain();
  if (League.SlotPlayerStats[RealStatSet][side][carrier].SeasonYearOffset <= 149) return false;
  // The gain needed is rolled between 4 and 10 yards: a scramble of 6 goes on with rolls 1 to 3.
  if (Game.OffensePlayCall != "SCRAMBLE"sv || gain < RandomRoll(7) + 3) return false;
  if (Scored() || Game.FumbleResult != "N") return false;
  // Three chances, each rolled only when the one before fails: 30 in 100 for anyone, 1 in 3 after
  // a gain beyond 11 to 20 yards, and 1 in 2 from an age rolled between 33 and 39.
  const bool slides = RandomRoll(100) < 31 || (gain > RandomRoll(10) + 10 && RandomRoll(3) == 1) ||
                      (age >= RandomRoll(7) + 32 && RandomRoll(2) == 1);
  if (!slides) return false;
  Append(SayRolled(kSlide, 10) + spot);
  if (age >= RandomRoll(5) + 34 && RandomRoll(3) == 1) Replace(SayRolled(kOldSlide, 10) + spot);
  if (RandomRoll(100) == 1 && age >= 38) Replace("slides his old bones down " + spot);
  return true;
}

void TellDiveForTheMarker() {
  if (Game.PlayCategory >= 3 || Gain() < 0) return;
  const int y = Gain();
  const int t = Game.YardsToGo;
  // The carrier has to end within a yard of the marker: 5 in 100 when he just reaches it, 3 in 100
  // when he is one short or one past.
  bool dive = (RandomRoll(100) < 6 && y == t) || (RandomRoll(100) < 4 && y + 1 == t) || (RandomRoll(100) < 4 && y == t + 1);
  // A receiver has to run at least 5 yards after the catch before he can dive for the marker.
  if (Game.PlayCategory == 2 && y < Game.PassDepth + 5) dive = false;
  // With goal to go there is no first down marker to reach.
  if (t == ToGoal()) dive = false;
  if (!dive) return;
  Replace(SayRolledView(kDive, 10));
  const bool wide = CodeIsAnyOf(Game.OffensePlayCall, "SWEEP", "PITCH");
  if ((RandomRoll(2) == 1 && wide) || Game.HeadOutOfBounds == "Y") Replace(SayView("{C} dives for the sticks"));
  // Opens an empty line for the tackle; without it the next Replace would wipe out the dive.
  Append("");
}

// What follows the tackle wording: Finishing lets TellFinishingTackle overrule it, Closing goes
// straight to the spot, and Stop ends the description without a spot or a phantom fumble.
enum class TackleNext { Finishing, Closing, Stop };

TackleNext TellTableTackle() {
  const int r = RandomRoll(30);
  if (r == 10) {
    Replace(SayView("{T} brings him down"));
    if (RandomRoll(5) == 1) Replace(SayView("{T} pancakes him"));
    return TackleNext::Finishing;
  }
  // Rolls 1 to 9 and 11 to 19 read the table; 10 has been handled above, and 20 to 30 go on below.
  if (r < 20) {
    Replace(SayView(BandText(kTackle, r)));
    return TackleNext::Finishing;
  }
  Replace(SayView("{T} {P5}"));
  // Two times in three the plain wording replaces the line just written.
  if (RandomRoll(3) < 3) Replace(SayView("tackled by {T}"));
  if (RandomRoll(50) != 1) return TackleNext::Finishing;
  const std::string part(BandText(kBodyPart, RandomRoll(10)));
  if (RandomRoll(10) != 1) {
    Replace(Say("{T} tackles him by the ") + part);
    return TackleNext::Finishing;
  }
  Replace(Say("{T} grabs him by the ") + part);
  Append(SayRolledView(kGrabFinish, 10));
  // Two lines now belong together. A finishing wording would replace the second and leave the grab
  // without its end, so that step is skipped.
  return TackleNext::Closing;
}

TackleNext TellOrdinaryTackle() {
  const int y = Gain();
  const int t = Game.YardsToGo;
  // The rare wordings are tried first, and each further roll is made only when those before it
  // have failed.
  if (RandomRoll(1000) == 1) {
    Replace(RandomRoll(10) == 1 ? "he ran into an official!" : Phrase(4));
    Append(RandomRoll(10) == 1 ? Say("{T} touches him down") : Say("{T} {P184}"));
    return TackleNext::Finishing;
  }
  if (RandomRoll(200) == 1 && RunOrPass() && LeagueRules.PenaltyOptions[FacemaskOptionIndex] == FacemaskFiveOrFifteen &&
      LeagueRules.RulesYear > 2009) {
    ++Game.FacemaskTackleTally;
    StatCheckMarks.FacemaskTackleAdvanced = true;
    // A line number other than 0 also keeps TellSpotAndClose from adding the spot.
    Game.FacemaskLineIndex = Narration.NarrationLineCount;
    Replace(SayRolledView(kFacemask, 10));
    if (RandomRoll(50) == 1) {
      Game.FacemaskNotCalled = 1;
      // An uncalled facemask takes back the line number and the tally, so the spot is added after
      // all.
      Game.FacemaskLineIndex = 0;
      --Game.FacemaskTackleTally;
    }
    return TackleNext::Closing;
  }
  // Gains of 0 to 2 yards qualify; a gain of 2 needs a 3 on the last roll.
  if (RandomRoll(75) == 1 && RunOrPass() && y >= 0 && y < RandomRoll(3)) {
    Replace(SayRolledView(kGangTackle, 10));
    return TackleNext::Closing;
  }
  // On third and 6, a gain of 5 fits: it is one yard short and passes the rolled minimum of 4 to 6
  // yards on rolls 1 and 2. More than 5 yards must be left to the goal. The wording already tells
  // where he fell, hence Stop.
  if (RandomRoll(2) == 1 && (Game.CurrentDown > 2 || t > 10) && y >= RandomRoll(3) + 3 && t - y == 1 && ToGoal() - y > 5) {
    Replace(SayRolledView(kYardShort, 10));
    return TackleNext::Stop;
  }
  // Kick plays go to the table every time, runs and passes 49 times in 50.
  if (!RunOrPass() || RandomRoll(50) != 1) return TellTableTackle();
  Replace(SayRolledView(kFullSentence, 10));
  return TackleNext::Closing;
}

void TellFinishingTackle() {
  const int y = Gain();
  const int g = ToGoal();
  if (Scored() || y >= g) return;
  bool finishing = false;
  switch (Game.PlayCategory) {
    // A run must gain more than 26 to 50 yards and end fewer than 11 to 30 yards from the goal, so
    // 51 yards with 10 left always qualifies.
    case 1: finishing = y > RandomRoll(25) + 25 && g - y < RandomRoll(20) + 10; break;
    // The same idea for a pass, but measured from the catch: 16 to 30 yards beyond the pass depth.
    case 2: finishing = y > Game.PassDepth + RandomRoll(15) + 15 && g - y < RandomRoll(20) + 10; break;
    // On kicks it depends on who made the tackle. The punter is looked up on the offense side, the
    // kickoff kicker on the defense side.
    case 3: finishing = Game.TacklerRosterSlot == League.Punter[OffenseSideOf()]; break;
    case 5: finishing = Game.TacklerRosterSlot == League.KickoffKicker[DefenseSideOf()]; break;
    default: break;
  }
  if (!finishing) return;
  Replace(SayRolledView(kFinishing, 10));
  if (RunOrPass() && DefenderOverallRating(Game.TacklerRosterSlot) >= RandomRoll(4) + 6 && g - y < RandomRoll(10) + 5) {
    Replace(SayView("saving tackle by {T}"));
    const int off = OffenseSideOf();
    const int def = DefenseSideOf();
    const int margin = Game.TeamScore[off] - Game.TeamScore[def];
    // The offense trails by 1 to 6 points with at most 30 seconds left, so the touchdown prevented
    // would have tied the game or taken the lead.
    if (Game.GameQuarter >= 4 && Game.QuarterSecondsLeft < 31 && margin < 0 && margin > -7) {
      Replace(SayView("game saving tackle by {T}"));
    }
  }
  if (IsKickPlay() && RandomRoll(2) == 1) {
    Replace(SayView(Game.PlayCategory == 3 ? "the punter {T} drags him down" : "the kicker {T} drags him down"));
  }
}

void TellBigHit() {
  std::string name = Trim(Game.TacklerName);
  // PlayerNicknameText was set for this play by DescribeBallCarrierDown, which therefore has to do
  // that first.
  if (HomeDefenseNickname(Game.PlayerNicknameText)) name = Game.PlayerNicknameText;
  Replace(SayRolledView(kBigHit, 10, {{"X", name}}));
}

// True when the closing steps end the routine (no phantom fumble).
bool TellSpotAndClose(bool bigHit, const std::string& spot) {
  // The event line is written in place (it keeps its storage from play to play); the current
  // line is read where it stands until it is rewritten.
  std::string& event = Narration.EventNarrationLines[1];
  // The event line takes the tackle wording before the spot is added, so kick plays and short
  // catches, which leave below, keep it without one.
  event.assign(CurrentLineView());
  if (!RunOrPass()) return false;
  // Within 3 yards of the catch point no spot is added, and true also rules out the phantom
  // fumble.
  if (Game.PlayCategory == 2 && Game.PassResult == "C" && Gain() <= Game.PassDepth + 3) return true;
  if (Game.FacemaskLineIndex == 0 && !spot.empty()) {
    const std::string_view trimmed = TrimView(CurrentLineView());
    event += ' ';
    event += spot;
    if (trimmed.size() + spot.size() > LongestTackleAndSpot) {
      Append(spot);
    } else {
      std::string joined;
      joined.reserve(trimmed.size() + 2 + spot.size());
      joined.append(trimmed).append(1, ' ').append(spot);
      if (bigHit && (RandomRoll(10) == 1 || (Game.FumbleResult != "N" && RandomRoll(2) == 1) || Gain() < 1)) joined += "!";
      Replace(joined);
    }
  }
  if (bigHit && Game.FumbleResult == "Y" && RandomRoll(3) == 1) ExtendNarrationLine("!");
  const int t = Game.YardsToGo;
  // With 18 to go, a gain of 8 leaves 10, the distance of a first and 10.
  if (t > 14 && t - Gain() == 10) Append("near the original line of scrimmage");
  return false;
}

int PhantomRecovererSlot(bool offenseRecovers) {
  int slot = RandomRoll(11);
  const int y = Gain();
  if (offenseRecovers) {
    // Beyond 3 yards, slots 6 to 11 are rolled again into 1 to 5.
    if (y > 3 && slot > 5) slot = RandomRoll(5);
    return slot;
  }
  const int linemen = DefenseLinemenCount();
  // The defense starts with its linemen: beyond 3 yards they give way to slots 7 to 11, and beyond
  // 20 yards the linebackers do too, to slots 9 to 11.
  if (y > 3 && slot <= linemen) slot = RandomRoll(5) + 6;
  if (y > 20 && slot <= linemen + DefenseLinebackerCount()) slot = RandomRoll(3) + 8;
  return slot;
}

void TellPhantomFumble() {
  if (Game.FumbleResult != "N" || !RunOrPass() || Narration.NarrationLineCount >= 15) return;
  if (Game.DivingCatch != 0 || Game.EndedOutOfBounds == "Y" || RandomRoll(2500) != 1) return;
  Append(SayRolledView(kPhantomFumble, 15));
  if (Game.InstantGame != "Y") CueCrowdReaction();
  const int side = RandomRoll(2);
  // The recovering side is an even roll between 1 and 2, then compared with the offense's side.
  const bool offenseRecovers = side == OffenseSideOf();
  const int slot = PhantomRecovererSlot(offenseRecovers);
  const int player = offenseRecovers ? OffenseLineupPlayer(slot) : DefenseLineupPlayer(slot);
  Append("recovered by " + PlayerLast(side, player));
  if (!offenseRecovers) {
    ExtendNarrationLine("!");
    SetCurrentLineCode(1);
    if (Narration.NarrationLineCount < 15) {
      Append(TeamLocation(DefenseSideOf()) + " ball!");
      SetCurrentLineCode(1);
    }
  }
  Append(RandomRoll(10) <= 3 ? "now they're saying the whistle had blown" : "the whistle had blown");
  SetCurrentLineCode(0);
  if (Narration.NarrationLineCount < 17) {
    Append("no fumble");
    SetCurrentLineCode(0);
  }
}

}  // namespace

void DescribeBallCarrierDown() {
  // Cleared before the first return, so that a play without a tackle line does not keep the last
  // play's values.
  Game.PlayEndLineWritten = 0;
  Game.FacemaskLineIndex = 0;
  Game.FacemaskNotCalled = 0;
  if (!NarrationSidesValid() || StopsBeforeTackle() || ReceiverAlreadyHit()) return;

  Game.PlayerNicknameText = Trim(Game.TacklerName);
  const int def = DefenseSideOf();
  if (Game.TacklerRosterSlot >= 1 && Game.TacklerRosterSlot <= RosterSize) {
    const std::string nickname = Trim(League.PlayerNicknames[def][Game.TacklerRosterSlot]);
    if (HomeDefenseNickname(nickname)) Game.PlayerNicknameText = nickname;
  }
  Game.PlayEndLineWritten = 1;

  if (Game.SidelineCutMentioned == 1 && RandomRoll(4) == 1) Game.EndedOutOfBounds = "Y";
  // Comes after the sideline roll because it overrules it: a fumble, a score or a run to the goal
  // never ends out of bounds.
  if (Game.FumbleResult != "N" || Scored() || Gain() >= ToGoal()) Game.EndedOutOfBounds = "N";
  // Leaves without a line although PlayEndLineWritten is already 1; the out of bounds wordings are
  // in DescribeTackleSpot.
  if (Game.EndedOutOfBounds == "Y") return;

  const std::string spot = SpotText();
  Game.SpotYardLineText = spot;
  if (TellSafeReturn()) return;
  if (TellQuarterbackSlide(spot)) return;

  bool bigHit = false;
  // A big hit comes 30 times in 50 with one of these fumble results, otherwise once in 50.
  if (CodeIsAnyOf(Game.FumbleResult, "Y", "O", "D")) bigHit = RandomRoll(50) <= 30;
  else bigHit = RandomRoll(50) == 1;
  if (Gain() < 0 && RandomRoll(10) == 1) bigHit = true;
  // Comes last so that it cancels both chances above: a run of more than 11 to 30 yards, so any
  // run of 31, has no big hit.
  if (Game.PlayCategory == 1 && Gain() > RandomRoll(20) + 10) bigHit = false;

  // Opens the line that the Replace calls of the tackle wordings then fill.
  Append("");
  SetCurrentLineSound(1);
  TellDiveForTheMarker();

  if (bigHit) {
    TellBigHit();
  } else {
    const TackleNext next = TellOrdinaryTackle();
    if (next == TackleNext::Stop) return;
    if (next == TackleNext::Finishing) TellFinishingTackle();
  }
  if (TellSpotAndClose(bigHit, spot)) return;
  TellPhantomFumble();
}

void DescribeTackleSpot() {
  if (!NarrationSidesValid()) return;
  const std::string spot = FoldedSpot(ToGoal() - Gain()).empty() ? "in the end zone" : FoldedSpot(ToGoal() - Gain());
  Game.SpotYardLineText = spot;
  // When a tackle has been narrated, or on a kick, the wordings below rewrite the current line
  // instead of a new one.
  if (Game.TackleNarrated == 0 && RunOrPass()) Append("");
  const int r = RandomRoll(10);
  if (r == 1) {
    Replace(Phrase(151));
    Append("at the " + spot);
    Append(SayView("{T} gets the tackle"));
    return;
  }
  Replace(SayView(BandText(kPushedOut, r)));
  if ((Game.HeadOutOfBounds == "Y" && RandomRoll(10) < 9) || RandomRoll(10) == 1) {
    Replace(SayRolledView(kSteppedOut, 10, {{"M", spot}}));
    return;
  }
  // A short catch keeps its wording without a spot, as in TellSpotAndClose.
  if (Game.PlayCategory == 2 && Game.PassResult == "C" && Gain() <= Game.PassDepth + 3) return;
  std::string connector(BandText(kConnector, RandomRoll(10)));
  if (connector.empty()) connector = " at the ";
  const std::string_view trimmed = TrimView(CurrentLineView());
  if (trimmed.size() + connector.size() + spot.size() > LongestOutOfBoundsAndSpot) {
    // On a line of its own the connector loses its leading blank: " near the " and "35" give "near
    // the 35".
    Append(connector.substr(1) + spot);
  } else {
    Replace(std::string(trimmed) + connector + spot);
  }
}

}  // namespace gv
