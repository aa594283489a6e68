// The running that follows a pass: the receiver's run after the catch (room, markers, cut-backs,
// breakaway calls, then the closing tackle) and the return of an intercepted pass (its spot,
// a lateral, the markers and the touchdown or the return yards).
#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/SnapCalls.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "narration/NarrationHelpers.h"
#include "narration/NarrationLines.h"
#include "narration/PassNarration.h"
#include "narration/PhraseTable.h"
#include "narration/PlayNarration.h"
#include "platform/CodeChoices.h"
#include "platform/Dice.h"
#include "platform/Texts.h"

namespace gv {

using namespace std::string_view_literals;

namespace {

// Crowd cue codes: a cheer, a loud cheer, the visitors' big play falling flat.
constexpr uint8_t CheerCue = 60;
constexpr uint8_t LoudCheerCue = 61;
constexpr uint8_t HushCue = 70;
// Same number as CheerCue, but a separate set of codes: this one goes into the line's sound, the
// cues into its crowd reaction.
constexpr uint8_t TouchdownSound = 60;

// Each call draws a roll, so its place in a condition matters: moving it before or after another
// test changes which rolls are drawn and what the later ones give.
bool OneIn(int n) { return RandomRoll(n) == 1; }
void Append(std::string_view text) { OpenNarrationLine(text); }
void Replace(std::string_view text) { RewriteNarrationLine(text); }
const std::string& P(int category) { return Phrase(category); }
int Lines() { return Narration.NarrationLineCount; }
bool ShortPlayByPlay() { return ProgramSettings.ShortPbp == 1; }

// The call is compared with codes only: as a view, a code of another length is told apart
// without reading a byte.
std::string_view Call() { return Game.OffensePlayCall; }
bool Touchdown() { return Game.TouchdownScored == "Y"; }
bool NoFumble() { return Game.FumbleResult == "N"; }
// Tested before many of the Replace calls below, so that once a tackler has been counted those
// rewrites leave the current line alone.
bool NoTacklerNarrated() { return Game.NarratedTacklerCount == 0; }
bool ValidSide(int side) { return side >= 1 && side <= SideCount; }
bool ValidPlayer(int p) { return p >= 1 && p <= RosterSize; }
std::string Defense() { return TeamLocation(DefenseSideOf()); }

void SetCue(int line, uint8_t cue, double volume) {
  // The line may lie past the current count, because a cue can be set for a line still to be
  // opened. Numbers outside the buffer, such as 0 before any line is open, are dropped.
  if (line < 1 || line > NarrationLineCapacity) return;
  Narration.NarrationLineCrowdCue[line] = cue;
  Narration.NarrationLineVolume[line] = volume;
}

// ---- The run after the catch ----

const PlayerSeasonStats* ReceiverRealSeason() {
  const int off = OffenseSideOf();
  const int p = Game.BallCarrier;
  // Null stands for a side or player out of range; the callers then count his yards and his
  // longest catch as 0.
  if (!ValidSide(off) || !ValidPlayer(p)) return nullptr;
  return &League.SlotPlayerStats[RealStatSet][off][p];
}

// The receiver's real yards a catch fall short of what makes him dangerous for his position.
bool ReceiverAverageTooLow() {
  const PlayerSeasonStats* s = ReceiverRealSeason();
  // The added 1.0 keeps a receiver without catches from dividing by zero and pulls small samples
  // down: 150 yards on 10 catches counts as 13.6 a catch, not 15.
  const double average = s == nullptr ? 0 : s->ReceivingYards / (s->Receptions + 1.0);
  const int off = OffenseSideOf();
  const std::string position =
      ValidSide(off) && ValidPlayer(Game.BallCarrier) ? Trim(League.SlotPlayerIds[off][Game.BallCarrier].OffensePosition) : "";
  // The bar is rolled anew each time: 15 to 18 for a WR, 11 to 13 for an RB, 13 to 16 for any
  // other position. An average of 13.6 thus clears each RB bar and no WR bar.
  int threshold = 0;
  if (position == "WR") threshold = RandomRoll(4) + 14;
  else if (position == "RB") threshold = RandomRoll(3) + 10;
  else threshold = RandomRoll(4) + 12;
  return average < threshold;
}

// Every test must pass before the remark is made, and the last coin toss still drops half of
// those. With 12 yards gained on a 6-yard pass the 6 extra yards beat any roll of 5, while 3 extra
// yards beat only a 1 or a 2.
void TellDangerousAfterCatch(int y, int d, int g) {
  if (!OneIn(2) || !(RandomRoll(5) < y - d)) return;
  if (RouteIsAnyOf("CROSS", "OUT", "HITCH", "FLAT") && RandomRoll(3) < 3) return;
  if (ReceiverAverageTooLow()) return;
  // On a gain that reaches the goal the remark is left out when the catch came within 5 yards of
  // it or the play began 12 yards out or less, since hardly any run is left to praise.
  if (y >= g && (d + 5 >= g || g <= 12)) return;
  if (Game.ReceiverHitNarrated == 1) return;
  if (OneIn(2)) Append(RandomRoll(10) <= 3 ? "tough after the catch" : "dangerous after the catch");
}

// False when the run after the catch is too short for the call to be told further.
bool RunLongEnoughForCall(int y) {
  if (Call() == "SCREEN") {
    // A gain of 4 or more always passes and 0 or less never does. A screen that fails may still
    // get one short line before the caller goes on to the tackle.
    if (y >= RandomRoll(4)) return true;
    if (OneIn(3)) {
      if (Touchdown()) {
        Append("he'll score");
      } else {
        const int r = RandomRoll(10);
        Append(r == 1 ? "not much running room" : r <= 3 ? "not much room to run" : "not much blocking");
      }
    }
    return false;
  }
  // From here on the total gain, not the yards after the catch, is held against a rolled minimum:
  // 6 to 10 yards for most short routes, 19 to 26 for LONG, 31 to 45 for the deepest calls. A call
  // not listed passes without a minimum.
  if (CallIsAnyOf("SHORT", "SECONDARY")) {
    if (RouteIsAnyOf("FLAT", "SHOVEL")) return !(y < RandomRoll(3));
    return !(y < RandomRoll(5) + 5);
  }
  if (Call() == "MEDIUM") {
    if (Game.PassRoute == "FADE"sv) return false;
    if (Game.PassRoute == "OUT"sv) return !(y < RandomRoll(3) + 7);
    return !(y < RandomRoll(5) + 8);
  }
  if (Call() == "LONG") return !(y < RandomRoll(8) + 18);
  if (CallIsAnyOf("BOMB", "FLEAFLKR", "HAILMARY", "REVERSEFLEAFLKR")) return !(y < RandomRoll(15) + 30);
  return true;
}

void TellBallSecurity(int y, int d) {
  if (Game.PlaySafe == 1) {
    const int r = RandomRoll(10);
    Append(r <= 2 ? "covering the ball" : r <= 4 ? "protecting the ball" : "carrying it with two hands");
  }
  // The broken tackle is told only if a hit was narrated earlier and the gain went more than 5
  // yards past the catch; otherwise the line would contradict the hit.
  if (Game.ReceiverHitNarrated == 1 && y > d + 5) Append("and he broke the tackle!");
}

void TellTurnBack() { Append(RandomRoll(10) <= 3 ? "turns back up field" : "spins and heads up field"); }
bool HitchNotSecondary() { return Game.PassRoute == "HITCH"sv && Call() != "SECONDARY"; }

// Room to run; false when the run is told as ending here (go straight to the tackle).
bool TellRoom(int y, int d) {
  // Two separate rolls decide here. With a 4-yard catch and 8 gained, there is room only on a roll
  // of 1 (8 >= 8), and the run is told at all on a roll of 1 or 2 (8 > 6 or 7) but not on 3.
  bool room = y >= d + RandomRoll(3) + 3;
  if (y < 5) room = false;
  if (!(y > d + RandomRoll(3) + 1)) return false;
  const std::string& receiver = Narration.BallCarrierName;
  if (!room) {
    if (!Touchdown()) {
      if (HitchNotSecondary() && y > d + 2 && OneIn(10)) TellTurnBack();
      // Having passed the test above, the gain is at least 3 past the catch, so this needs exactly
      // 3 and a roll of 2: 7 yards on a 4-yard pass gives 7 <= 4 + 2 + 1. Returning false keeps
      // yard markers from following a line that says he won't get farther.
      if (OneIn(2) && y <= d + RandomRoll(2) + 1) {
        const int r = RandomRoll(10);
        if (r == 1) Append(P(9));
        else if (r == 2) Append("not much room to run");
        else if (r <= 4) Append("not much more");
        else if (r == 5) Append("not much room");
        else if (r <= 7) Append("he won't go much farther");
        else Append("he won't get much more");
        return false;
      }
      const int r = RandomRoll(10);
      if (r <= 2) Append("struggles for yardage");
      else if (r <= 4) Append("tacks on a few more yards");
      else if (r == 5) Append("lunges for extra yardage");
      else if (r <= 7) Append("struggles for more");
      else Append("picks up a few more yards");
    }
  } else {
    if (OneIn(5) && (Call() != "SCREEN" || OneIn(3))) DescribeMissedTackle();
    if (HitchNotSecondary() && y > d + 5 && OneIn(3)) TellTurnBack();
    const int r = RandomRoll(10);
    switch (r) {
      case 1: Append(receiver + " has running room"); break;
      case 2: Append(receiver + " with daylight"); break;
      case 3: Append(P(144)); break;
      case 4: Append("running room"); break;
      case 5: Append("with daylight"); break;
      case 6: Append("with an opening"); break;
      case 7: Append(receiver + " with room"); break;
      case 8: Append(receiver + " has an opening"); break;
      default: Append("room to run"); break;
    }
  }
  // The blocking remark takes the place of the line just written instead of adding one; rolls 7 to
  // 10 leave that line standing.
  if (Call() == "SCREEN" && y >= RandomRoll(8) + 7 && NoTacklerNarrated()) {
    const int r = RandomRoll(10);
    if (r <= 2) Replace("blocking in front");
    else if (r == 3) Replace("he has an escort!");
    else if (r == 4) Replace("lots of blocking");
    else if (r == 5) Replace("two blockers in front");
    else if (r == 6) Replace("a blocker in front");
  }
  return true;
}

void CueCrowdAfterCatch(int y) {
  const double after = y - Formulas.PassTargetDepth;
  const bool homeOffense = OffenseSideOf() == 2;
  if (homeOffense && after >= RandomRoll(5) + 5) SetCue(Lines(), CheerCue, 0.2 + 0.2 * Rnd());
  if (after >= RandomRoll(10) + 15) {
    // Points 2 or 3 lines ahead, so the noise comes while the markers are being told. Opening a
    // line writes only its text, so a cue stored early is still there when the line is used.
    const int ahead = Lines() + RandomRoll(2) + 1;
    if (homeOffense) {
      const uint8_t cue = y > RandomRoll(20) + 20 ? LoudCheerCue : CheerCue;
      SetCue(ahead, cue, 0.8 + 0.2 * Rnd());
    } else if (DefenseSideOf() == 2) {
      SetCue(ahead, HushCue, 0.3 + 0.3 * Rnd());
    }
  }
}

// A yard marker as the runner heading for the goal says it: 60 is his own 40.
std::string CatchMarkerText(int marker) { return std::to_string(marker > 50 ? 100 - marker : marker); }

void TellCatchMarkers(int y, int d, int g) {
  GameState& G = Game;
  G.LongGainMentioned = 0;
  G.BreakawayCalled = 0;
  G.StillOnFeetMentioned = 0;
  int passed = 0;
  bool nameCalled = false;
  const std::string& receiver = Narration.BallCarrierName;
  // Markers are yards to the goal, taken in running order. With 70 to go, a 5-yard catch and a
  // 45-yard gain he ends at the 25: 60 is too close to the catch (not below 58), 50, 40 and 30 are
  // told, and 20 is not reached. The extra 0 to 2 lets a marker just short of the end through.
  for (int marker : {60, 50, 40, 30, 20, 10}) {
    if (!(g - y < marker + RandomRoll(3) - 1) || !(marker < g - d - 7)) continue;
    ++passed;
    const std::string n = CatchMarkerText(marker);
    const int open = RandomRoll(10);
    if (open == 4 || open == 5) {
      DescribeMissedTackle();
    } else {
      const char* lead = open == 1 ? "across the " : open == 2 ? "he cuts back at the " : open == 3 ? "he's at the "
                       : open == 6 ? "past the " : open == 7 ? "to the " : open == 8 ? "the " : "at the ";
      // The chances further down mostly rewrite this line instead of adding to it, so their order
      // sets priority: the last one that hits decides what is shown.
      Append(lead + n);
    }
    if (!RouteIsAnyOf("OUT", "QUICK") && Call() != "BOMB" && y > d + RandomRoll(7) + 5 && NoTacklerNarrated() && OneIn(10)) {
      G.SidelineCutMentioned = 1;
      Replace((RandomRoll(10) <= 3 ? "cuts towards the sidelines at the " : "cuts outside at the ") + n);
    }
    if (!nameCalled && OffenseSideOf() == 2 && y >= d + 10 && y > 19 && OneIn(3)) {
      nameCalled = true;
      Replace(PlayerFirst(OffenseSideOf(), G.BallCarrier) + " " + receiver + "!");
    }
    // Cuts the call to the bare number as the run speeds up: from the second marker on with a
    // chance of 1 in 20, or inside the 20 on a gain of 50 or more half the time. Once a breakaway
    // is called the word "the" is dropped too.
    if (NoTacklerNarrated() && ((passed >= 2 && OneIn(20)) || (marker <= 20 && y > 49 && OneIn(2)))) {
      if (G.BreakawayCalled == 1) Replace(n);
      else Replace(RandomRoll(10) <= 3 ? "the " + n : n);
    }
    if (G.StillOnFeetMentioned == 0 && G.LongGainMentioned == 0 && G.BreakawayCalled == 0 && NoTacklerNarrated()) {
      if (OneIn(100)) Replace((RandomRoll(10) <= 3 ? "hurdles a tackler at the " : "hurdles a defender at the ") + n);
      if (OneIn(5)) {
        Replace("still on his feet at the " + n);
        G.StillOnFeetMentioned = 1;
      }
    }
    // Told once a run, and only when it ends close to the goal, at most 14 yards out, after more
    // than 10 yards past the catch and more than 25 in all.
    if (G.LongGainMentioned == 0 && G.BreakawayCalled == 0 && g - y < RandomRoll(15) && y - d > 10 && y > 25 && OneIn(3)) {
      G.LongGainMentioned = 1;
      const int r = RandomRoll(10);
      Append(r == 1 ? P(12) : r == 2 ? "one man to beat!" : "he could go all the way");
      const PlayerSeasonStats* s = ReceiverRealSeason();
      if (y - (s == nullptr ? 0 : s->ReceivingLong) > 35 && OneIn(2)) Replace("one man to beat!");
      if (Touchdown()) {
        Append("and that man fell down!");
        // Stops the scoring call below from being made as well, for this marker and those after
        // it.
        G.BreakawayCalled = 1;
      }
    }
    // The roll ties the scoring call to nearness: it can't come at the 60, 50 or 40, comes through
    // at the 30 on 10 of 40 rolls, at the 20 on 20 and at the 10 on 30.
    if (Touchdown() && G.BreakawayCalled == 0 && NoTacklerNarrated() && marker < RandomRoll(40)) {
      G.BreakawayCalled = 1;
      const int r = RandomRoll(10);
      if (r <= 2) Replace(P(41));
      else if (r == 3) Replace(P(139) + " " + receiver);
      else if (r <= 5) Replace("he'll score!");
      else if (r <= 7) Replace("he's gone!");
      else Replace("he'll go all the way!");
    }
    if (marker == 50 && g - y < 50 && OneIn(300)) {
      Replace("he goes down at the " + std::to_string(51 - RandomRoll(6)));
      Append("but he wasn't touched!!");
    } else if (marker == 40 && g - y < 40 && OneIn(300)) {
      Replace("he goes down at the " + std::to_string(40 + RandomRoll(6)));
      Append("but he wasn't touched!!");
    }
  }
}

// ---- The interception return ----

void ClampInterceptionSpot() {
  // A reference, so the corrected depth is stored back in Game and the return's starting spot is
  // worked out from it. A BOMB picked off at 22 yards moves to 30, and a HAILMARY is held between
  // 35 and 65.
  int& spot = Game.PassAirYards;
  if (Call() == "SCREEN") spot = std::max(spot, -5);
  else if (Call() == "SHORT") {
    if (spot < 3) spot = RandomRoll(3);
  } else if (CallIsAnyOf("LONG", "FLEAFLKR", "REVERSEFLEAFLKR")) spot = std::max(spot, 15);
  else if (Call() == "BOMB") spot = std::max(spot, 30);
  else if (Call() == "HAILMARY") spot = std::clamp(spot, 35, 65);
  else spot = std::max(spot, 5);
}

std::string NowhereToGo() {
  const int r = RandomRoll(10);
  return r <= 3 ? "nowhere to go" : r == 4 ? "he won't get anywhere" : r == 5 ? "no place to run" : "nowhere to run";
}

// The interceptor's touchdown line, where the presentation marks the score.
void AppendReturnTouchdown(const std::string& text) {
  // The sound goes to whatever line is current, so the line has to be opened first. It is set only
  // when side 2, the home side, is defending.
  Narration.TouchdownNarrationLine = static_cast<int16_t>(OpenNarrationLine(text));
  if (DefenseSideOf() == 2) SetCurrentLineSound(TouchdownSound);
}

// The tackle spot of a return that ends in the field of play.
void AppendReturnSpot(int r, int e) {
  // DescribeInterceptionReturn fills the spot text under this same 1 to 99 range; outside it the
  // text would be left over from earlier.
  if (e < 1 || e > 99 || !NoFumble()) return;
  std::string line = Game.SpotYardLineText;
  if (r > 50 || (r > 30 && e < 10)) line += "!";
  Append(line);
}

void AppendReturnYards(int r) {
  if (r <= 0) Append("no return");
  else Append(P(189) + " " + std::to_string(r) + (r == 1 ? " yard" : " yards"));
}

std::string ReturnMarkerText(int marker) { return std::to_string(marker > 50 ? 100 - marker : marker); }

bool PickSixOnShortRoute(int e) {
  if (!Touchdown() || e > 0 || Game.ContestedCatch != 0) return false;
  if (Call() == "SHORT" && RouteIsAnyOf("OUT", "QUICK", "FLAT")) return true;
  return Call() == "MEDIUM" && Game.PassRoute == "OUT"sv && OneIn(2);
}

void TellPickSix(int r) {
  const int w = RandomRoll(10);
  Append(w <= 3 ? P(41) : w <= 6 ? "he'll score!" : "he'll go all the way!");
  if (r > RandomRoll(20) + 20) Append("down the sidelines");
  // This path is for touchdowns, so the length of the return gives the markers crossed: 55 yards
  // calls 40, 30, 20, 10, and 85 calls 30, 40, 50, 40, 30, 20, 10.
  const struct {
    int over;
    const char* text;
  } countdown[] = {{80, "30"}, {70, "40"}, {60, "50"}, {50, "40"}, {40, "30"}, {30, "20"}, {20, "10"}};
  for (const auto& c : countdown) {
    if (r > c.over) Append(c.text);
  }
  AppendReturnTouchdown("Touchdown " + Defense() + "!");
}

void TellReturnMarkers(int r, int s, int e) {
  int first = 90;
  // A play that already has many lines starts its markers nearer the goal: 12 lines give 90 - 30 =
  // 60, and from 16 lines on it stays at 20.
  if (Lines() > 9) first = std::max(20, 90 - 10 * (Lines() - 9));
  bool couldGoSaid = false, scoreSaid = false, stillSaid = false, nameCalled = false;
  int said = 0;
  for (int marker = first; marker >= 10; marker -= 10) {
    // Keeps markers between the end of the return and a point 5 yards after its start: from 80 to
    // 35 yards out, that is 70, 60, 50 and 40.
    if (!(e < marker && marker < s - 5)) continue;
    if (Lines() < 12 && e <= 15 && r > 20 && marker < RandomRoll(30) + 20 && !couldGoSaid && !scoreSaid && OneIn(2)) {
      Append(P(12));
      couldGoSaid = true;
    }
    if (!nameCalled && DefenseSideOf() == 2 && r >= RandomRoll(30) + 29 && OneIn(4)) {
      nameCalled = true;
      // Overwrites the line before this marker, whose own line is still added below.
      Replace(PlayerFirst(DefenseSideOf(), Game.InterceptorSlot) + " " + PlayerLast(DefenseSideOf(), Game.InterceptorSlot) + "!");
    }
    if (Lines() < 12 && e <= 0 && r > 20 && marker < RandomRoll(30) + 20 && !scoreSaid && OneIn(2)) {
      const int w = RandomRoll(10);
      Append(w <= 3 ? P(41) : w <= 6 ? "he'll score!" : w == 7 ? P(139) + " " + Game.InterceptorName : "he'll go all the way!");
      scoreSaid = true;
    }
    const std::string n = ReturnMarkerText(marker);
    std::string line;
    if (said == 0) {
      const int w = RandomRoll(10);
      line = (w <= 3 ? "he's across the " : w <= 6 ? "he's past the " : "he's at the ") + n;
    } else {
      int w = RandomRoll(10);
      // Rolls 8 to 10 give a bare number, which suits the final sprint; farther out than the 40,
      // eight in ten of them are rolled once more.
      if (w >= 8 && marker > 40 && !scoreSaid && RandomRoll(10) < 9) w = RandomRoll(10);
      switch (w) {
        case 1: line = "he's at the " + n; break;
        case 2: line = "at the " + n; break;
        case 3:
        case 4: line = "the " + n; break;
        case 5: line = "across the " + n; break;
        case 6: line = "to the " + n; break;
        case 7: line = "past the " + n; break;
        default: line = n; break;
      }
    }
    // Never shortens the first marker, as the roll is at least 1. From the fifth marker on the
    // chance rises from a half to three quarters.
    if (said >= RandomRoll(3) && (OneIn(2) || (OneIn(2) && said > 3))) line = RandomRoll(10) <= 3 ? "the " + n : n;
    if (scoreSaid) line = n;
    Append(line);
    ++said;
    if (Lines() < 12 && OneIn(5) && !stillSaid && !scoreSaid) {
      Append(P(30));
      stillSaid = true;
    }
  }
}

void TellLongReturn(int r, int s, int e) {
  if (PickSixOnShortRoute(e)) {
    TellPickSix(r);
    return;
  }
  if (OneIn(5) && Lines() < 11) Append(P(11));
  // The two coin tosses add up: three in four for returns over 20 yards, one in two for the rest.
  if (Lines() < 12 && ((r > 20 && OneIn(2)) || OneIn(2))) Append(RandomRoll(10) <= 3 ? "room to run" : P(10));
  TellReturnMarkers(r, s, e);
  if (!Touchdown()) {
    AppendReturnSpot(r, e);
    Append(P(189) + " " + std::to_string(r) + " yards");
  } else {
    const int w = RandomRoll(10);
    AppendReturnTouchdown(w <= 3   ? "Touchdown " + Defense() + "!"
                          : w <= 6 ? "Touchdown " + Game.InterceptorName
                                   : std::string("Touchdown!"));
  }
  if (OneIn(10) && Game.YardsToGoal < RandomRoll(30) && NoFumble()) {
    Append(Narration.OffenseCoachName + " " + P(137));
  }
}

// The two lines of a short return that ends near the goal (room to run, he could go all the way).
void TellShortReturnNearGoal(int r) {
  if (r >= RandomRoll(5) + 10) Append(P(10));
  if (r > 9 && OneIn(2) && Game.PassRoute != "OUT"sv) Append(P(12));
}

void TellShortReturn(int r, int e) {
  if (Touchdown()) {
    TellShortReturnNearGoal(r);
    AppendReturnTouchdown("Touchdown " + Defense() + "!");
    return;
  }
  // Left for the code below are returns of 11 yards or more that end inside the 10, which get the
  // near-goal lines instead.
  if (r < 11 || e > 10) {
    if (r >= RandomRoll(5) + 10) Append(P(10));
    if (r >= RandomRoll(3) + 1) Append(P(11));
    if (r <= RandomRoll(2)) {
      // The phrase is drawn before the fumble test, so a fumble uses the same number of rolls.
      const std::string line = NowhereToGo();
      Append(NoFumble() ? line : "hit there");
    }
    AppendReturnSpot(r, e);
    AppendReturnYards(r);
    return;
  }
  TellShortReturnNearGoal(r);
  AppendReturnSpot(r, e);
  Append("return of " + std::to_string(r));
}

}  // namespace

void DescribeRunAfterCatch() {
  const int y = Game.YardsGained;
  const int d = Game.PassDepth;
  const int g = Game.YardsToGoal;
  if (!ShortPlayByPlay() && g - RandomRoll(3) >= d && y >= d + 3) {
    TellDangerousAfterCatch(y, d, g);
    if (RunLongEnoughForCall(y)) {
      TellBallSecurity(y, d);
      if (TellRoom(y, d)) {
        CueCrowdAfterCatch(y);
        TellCatchMarkers(y, d, g);
      }
    }
  }
  // Reached however early the telling above stopped, and in short play-by-play too, so a run that
  // ends short of the goal still gets its closing tackle.
  if (!Touchdown() && y < g) DescribeBallCarrierDown();
}

void DescribeInterceptionReturn() {
  ClampInterceptionSpot();
  const int r = Game.InterceptionReturnYards;
  if (ShortPlayByPlay()) {
    Append(Touchdown() && NoFumble() ? std::string("Touchdown") : "return of " + std::to_string(r));
    SetCurrentLineCode(1);
    return;
  }
  // Yards from the interception to the goal the interceptor runs at. With 60 to go and a pass of
  // 20, s is 60; a return of 25 leaves e at 35, told as "at the 35". An e of 70 is told as the 30,
  // and 0 or less is past the goal line.
  const int s = Game.PassAirYards - Game.YardsToGoal + 100;
  const int e = s - r;
  if (e >= 1 && e <= 99) {
    const std::string spot = " at the " + std::to_string(e <= 50 ? e : 100 - e);
    const int w = RandomRoll(10);
    std::string text = (w <= 3 ? "brought down" : w == 4 ? "knocked out" : "tackled") + spot;
    if (r >= RandomRoll(10) + 15) text = "finally " + text;
    Game.SpotYardLineText = text;
  }
  // The ball was caught at or beyond the goal line and not brought out, so neither a spot nor
  // return yards are told.
  if (r <= 0 && Game.PassAirYards >= Game.YardsToGoal) {
    const int w = RandomRoll(10);
    Append(w <= 2 ? "he'll just slide to the ground" : w <= 4 ? "he won't return it" : "he won't bring it out");
    return;
  }
  if (Game.InterceptionLateralPlayer != 0) {
    if (OneIn(5)) Append(NowhereToGo());
    Append("he pitched it to " + PlayerLast(DefenseSideOf(), Game.InterceptionLateralPlayer) + "!");
  }
  // Returns up to 16 yards are always told the short way and those of 26 or more the long way;
  // between them the roll decides.
  if (r > RandomRoll(10) + 15) TellLongReturn(r, s, e);
  else TellShortReturn(r, e);
}

}  // namespace gv
