// The punt's narration: DescribePunt tells the kick, DescribePuntCatch the receiving end.
#include <algorithm>
#include <string>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/specialteams/KickoffNarration.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "narration/GameSounds.h"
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

// Draws of the struck-receiver search before the punt is told as simply downed.
constexpr int StruckReceiverDrawLimit = 2000;
// From this draw on DrawStruckReceiver drops the rating test, so the last thousand draws settle
// for an available linebacker, or a back one time in five, rather than finding nobody.
constexpr int StruckReceiverEasyFrom = 1000;
constexpr int KickBlockerDrawLimit = 1000;

bool OneIn(int n) { return RandomRoll(n) == 1; }
void Append(std::string_view text) { OpenNarrationLine(text); }
void Replace(std::string_view text) { RewriteNarrationLine(text); }
int Lines() { return Narration.NarrationLineCount; }
const std::string& P(int category) { return Phrase(category); }
std::string PTrim(int category) { return Trim(Phrase(category)); }

int KickingSide() { return Game.OffenseSide; }
int ReceivingSide() { return Game.DefenseSide; }
// Returns a reference to the live code, not a copy. When TellLetRoll rewrites the code to "RD",
// later calls in the same narration see the new value.
const GameCode& Result() { return Game.KickResultCode; }
const std::string& Punter() { return Narration.PunterName; }
const std::string& Snapper() { return Narration.SnapperName; }
std::string Returner() { return Trim(Game.ReturnerName); }

bool ValidSide(int side) { return side == 1 || side == 2; }
bool ValidPlayer(int p) { return p >= 1 && p <= RosterSize; }

// An invalid side or player gets a shared all-zero line, so callers can read statistics without
// checking first. A missing returner therefore counts as having no returns, no fumbles and no
// touchdowns.
const PlayerSeasonStats& RealLine(int side, int p) {
  static const PlayerSeasonStats none{};
  if (!ValidSide(side) || !ValidPlayer(p)) return none;
  return League.SlotPlayerStats[RealStatSet][side][p];
}
const PlayerSeasonStats& ReturnerReal() { return RealLine(ReceivingSide(), Game.PuntReturner); }

int OverallDefense(int side, int p) {
  if (!ValidSide(side) || !ValidPlayer(p)) return 0;
  return League.SlotPlayerRatings[side][p].OverallDefense;
}

// " 12": the yard line of a spot given as a distance to the goal.
std::string YardText(int distance) { return " " + Num(FoldedYardLine(distance)); }
// The receiving side's distance to its own goal where the punt comes down.
int CatchDistance() { return Game.YardsToGoal - Game.KickDistance; }

// Every line from `line` on is told in the receiving team's colours.
void MarkReceivingFrom(int line) {
  // Marks through to the capacity, not just the lines open now, so lines still to be opened
  // already hold the code. The lower bound of 1 keeps index 0 untouched when no line exists.
  for (int i = std::max(line, 1); i <= NarrationLineCapacity; ++i) Narration.NarrationLineCodes[i] = 1;
}

void CueCurrentLine(uint8_t cue, double volume) {
  const int line = Lines();
  if (line < 1) return;
  Narration.NarrationLineCrowdCue[line] = cue;
  Narration.NarrationLineVolume[line] = volume;
}

std::string BackpedalWord() {
  const int r = RandomRoll(10);
  return r <= 3 ? " goes back" : r <= 6 ? " drifts back" : " backpedals";
}

// ---- DescribePunt ----

struct PuntTold {
  // TellRush decides this and TellKickLine reads it: after a rush the kick is told as barely got
  // away.
  bool rush = false;
  // TellTip decides this and TellFlight reads it, so that a tipped ball is not also called a
  // terrible kick.
  bool tipped = false;
};

void TellSnap() {
  const int r = RandomRoll(10);
  if (r <= 3) Append(Snapper() + " with the snap");
  else if (r == 4) Append(Snapper() + " snaps it");
  else Append("the snap from " + Snapper());
}

void TellBadSnap() {
  const bool fumbledOrBlocked = Result() == "F" || Result() == "BK";
  // Yards lost as a positive number: YardsGained of -12 gives 12. A gain makes it negative, which
  // fails every "greater than" test below.
  const int loss = -Game.YardsGained;
  bool bad = false;
  if (!fumbledOrBlocked) {
    // With Rnd between 0 and 1 the left side is zero or negative, so only a negative
    // FootingModifier can pass. At -1 it passes about half the time, and the 1 in 50 roll then
    // brings it to about 1 in 100.
    bad = OneIn(200) || (-2 * Rnd() > Game.FootingModifier && RandomRoll(50) == 1);
  } else {
    // A fumble that lost more than 5 yards is always blamed on the snap; other fumbles and blocks
    // one time in five.
    bad = OneIn(5) || (Result() == "F" && loss > 5);
  }
  if (!bad) return;
  const int r = RandomRoll(10);
  if (r <= 3) Append(loss > 10 ? "high snap" : "low snap!");
  else if (r <= 6) Append("bad snap!");
  else Append("high snap!");
  if (loss > 15) Append("it's over the head of " + Punter() + "!");
  // The punter recovers only under a loss of 15, while the ball sails over his head only above 15,
  // so the two lines cannot contradict each other. A loss of exactly 15 gets neither.
  if (OneIn(3) && Result() != "F" && loss < 15) {
    const int h = RandomRoll(10);
    Append(Punter() + (h <= 2 ? " has got it" : h == 3 ? " came up with it" : " has it"));
  }
}

bool TellRush() {
  // Each matching test overwrites the chance, so the last match wins and the order matters. A
  // 25-yard punt from 70 yards out rises to 90, but drops to 30 if the return call is "BLOCK".
  int chance = 2;
  if (Result() == "F") chance = 70;
  if (Result() != "OB" && Game.YardsToGoal > 50 && Game.KickDistance < 30) chance = 90;
  if (Game.PuntReturnCall == "BLOCK"sv) chance = 30;
  // Tested last so that nothing lowers it: no roll of 100 exceeds 100, and a blocked punt is
  // always preceded by a rush.
  if (Result() == "BK") chance = 100;
  if (RandomRoll(100) > chance) return false;
  const int r = RandomRoll(10);
  if (r == 1) Append("here comes the rush");
  else if (r <= 3) Append("big rush");
  else if (r <= 6) Append("they're coming after it");
  else Append("heavy rush");
  return true;
}

void TellHurry() {
  Append(P(181));
  // Rewrites the line just opened instead of adding one, so the hurry takes up one line whichever
  // wording is used.
  if (OneIn(3)) Replace(Punter() + " better hurry");
}

void TellKickLine(bool rush) {
  // A blocked punt gets no line saying the ball was kicked; at most the punter is told to hurry,
  // seven times in ten. TellBlock gives the outcome later.
  if (Result() == "BK") {
    if (RandomRoll(10) >= 4) TellHurry();
    return;
  }
  if (!rush) {
    const int r = RandomRoll(10);
    if (r == 1) Append("the kick");
    else if (r <= 3) Append("the kick from " + Punter());
    else if (r == 4) Append(Punter() + " boots it");
    else if (r == 5) Append(Punter() + " punts it");
    else if (r == 6) Append(Punter() + " kicks it");
    else if (r == 7) Append(Punter() + " kicks");
    else Append("here's the kick");
    return;
  }
  TellHurry();
  const int r = RandomRoll(10);
  if (r <= 2) Append("he got it off");
  else if (r <= 4) Append("he gets it away");
  else if (r == 5) Append("just gets it off!");
  else if (r <= 7) Append("he just got it off!");
  else Append("he got the kick off");
}

bool TellTip() {
  if (RandomRoll(4) != 1) return false;
  if (Result() == "BK" || Result() == "F" || Result() == "OB") return false;
  // The limit is 16 to 30 yards, rolled afresh. From beyond 50 yards out, a kick of 15 yards or
  // less is always short enough to be called tipped, and one of 30 or more is not.
  if (Game.YardsToGoal <= 50 || Game.KickDistance >= RandomRoll(15) + 15) return false;
  const int r = RandomRoll(10);
  Append(r <= 2 ? "someone tipped it!" : r <= 4 ? "it's tipped!" : "someone got a hand on it!");
  return true;
}

bool Pooch() { return Game.OffensePlayCall == "PUNTPOOCH"sv; }
bool SidelinePunt() { return Game.OffensePlayCall == "PUNTSIDELINE"sv; }
bool Outkicked() { return Game.PuntOutkicksReturner == 1; }

void TellFlight(bool tipped) {
  const int d = Game.KickDistance;
  // The pause line is skipped once 8 lines exist, which leaves room for the rest of the punt.
  if (d > RandomRoll(12) + 40 && Lines() < 8) Append("..");
  if (d >= RandomRoll(15) + 49) {
    const int r = RandomRoll(10);
    Append(r == 1 ? "booming kick" : r == 2 ? "he got all of that one" : P(25));
    Append("..");
    // The exclamation needs more than 61 to 70 yards. It is left out when the ball went over the
    // returner, since TellOutkickedReturner has its own exclamation for that.
    if (!Outkicked() && d > RandomRoll(10) + 60) {
      const int w = RandomRoll(4);
      Append(w == 1 ? "holy cow!" : w == 2 ? "oh my goodness!" : "wow!");
      Append("..");
    }
  } else if (d < RandomRoll(10) + 20 && !tipped && Game.YardsToGoal > RandomRoll(10) + 30 && !Pooch() &&
             !SidelinePunt()) {
    // A kick is called poor only when nothing else explains its shortness: it was not tipped, the
    // goal was not close, and the play was neither a pooch nor a sideline punt.
    const int r = RandomRoll(10);
    Append(r <= 2 ? "terrible kick" : r == 3 ? "lousy kick" : r == 4 ? "awful kick" : P(24));
  }
}

void TellHangTime() {
  bool hang = false;
  if (Result() != "FC") {
    // This test and the next roll independently, and smaller returns pass more easily. With 0
    // return yards both comparisons always hold, so the chance is 1 - 3/4 * 1/2, or 5 in 8. A
    // return of 9 passes only here, on a roll of 10.
    if (OneIn(4) && Game.KickReturnYards < RandomRoll(10)) hang = true;
    if (OneIn(2) && Game.KickReturnYards < RandomRoll(5)) hang = true;
  } else {
    hang = RandomRoll(10) <= 9;
  }
  if (!hang) return;
  // Hang time is not praised on a pooch, on a kick shorter than 26 to 35 yards, once 10 lines
  // exist, or when the ball went over the returner's head.
  if (Pooch() || Game.KickDistance < RandomRoll(10) + 25 || Lines() > 9 || Outkicked()) return;
  const int r = RandomRoll(10);
  Append(r <= 2 ? "good hang time" : r == 3 ? "high kick" : r == 4 ? "way up there" : P(103));
  if (Lines() <= 8) Append("..");
}

void TellOutkickedReturner() {
  if (!Outkicked()) return;
  Append("over the head of " + Returner() + "!");
  if (OneIn(2)) {
    // Overwrites the "over the head" line, so half the time the listener hears the returner go
    // back and then leave the ball. Otherwise the first line stands, and half of those cases add
    // that he lets it go.
    Replace(Returner() + BackpedalWord());
    const int r = RandomRoll(10);
    Append(r <= 3 ? "he lets it go" : r <= 5 ? "but he won't play it" : "he lets it bounce");
  } else if (OneIn(2)) {
    Append(RandomRoll(10) <= 3 ? "he lets it go" : "he lets it bounce");
  }
}

void TellKickingAway() {
  // Kicking away is mentioned only for a returner with at least one real punt return touchdown,
  // which gives the listener a reason for the sideline punt.
  if (!SidelinePunt() || ReturnerReal().PuntReturnTouchdowns == 0 || Lines() >= 13) return;
  Append((RandomRoll(10) <= 3 ? "kicking away from " : "trying to kick away from ") + Returner());
}

void TellDirection() {
  bool sideline = false, corner = false;
  if (SidelinePunt()) sideline = RandomRoll(10) <= 9;
  const int d = Game.KickDistance;
  if (Result() == "TB") {
    // Each half passes eight times in ten. A touchback of 31 to 40 yards therefore names the
    // corner 80% of the time; above 40 yards both halves can succeed, giving 96%.
    if ((d > 30 && RandomRoll(10) < 9) || (d > 40 && RandomRoll(10) < 9)) corner = true;
  } else if (Result() == "OB") {
    // The nearer the goal line, the likelier the corner. A ball out at the 5 passes on rolls of 6
    // to 15, two times in three; from the 15 outwards this test fails and only the sideline can be
    // named.
    if (FoldedYardLine(CatchDistance()) < RandomRoll(15)) {
      corner = RandomRoll(3) <= 2;
      if (!corner && OneIn(2)) sideline = true;
    } else if (RandomRoll(3) <= 2) {
      sideline = true;
    }
  }
  // Both flags can be set, for instance by a sideline punt that ends as a touchback, and then both
  // lines are told, sideline first.
  if (sideline) {
    Append(PickSidelineKickPhrase());
    if (Outkicked() && d > RandomRoll(7) + 60) Replace("rolling towards the sidelines");
  }
  if (corner) {
    const int r = RandomRoll(10);
    Append(r <= 2 ? "heading for the corner" : r <= 4 ? "towards the corner" : P(26));
    if (Outkicked() && d > RandomRoll(7) + 60) Replace("rolling towards the end zone");
  }
  // Each length test rolls anew, so a 66-yard kick over the returner may be "still rolling"
  // without having been told as rolling towards the sidelines.
  if (Outkicked() && d >= RandomRoll(7) + 65) Append("still rolling!");
}

// ---- DescribePuntCatch ----

bool LinebackerPosition(const std::string& pos) { return pos == "LB" || pos == "OLB" || pos == "ILB"; }
bool DefensiveBackPosition(const std::string& pos) { return pos == "CB" || pos == "S" || pos == "DB"; }

bool AvailableReceiver(int side, int p) {
  // Indexes the tables directly, so side and slot must already be in range. The zero test stops an
  // empty identity from matching a side whose team number is also 0.
  const PlayerIdentity& id = League.SlotPlayerIds[side][p];
  return id.TeamNumber != 0 && id.TeamNumber == League.SlotTeamNumber[side] &&
         League.ScheduledOffThisGame[side][p] != 1 && id.CurrentInjury == 0 && League.RestPlaysLeft[side][p] == 0 &&
         id.Active != 99;
}

// The linebacker or back the rolling ball strikes; 0 when the bounded search finds none.
int DrawStruckReceiver(int side) {
  for (int draw = 1; draw <= StruckReceiverDrawLimit; ++draw) {
    const int p = RandomRoll(RosterSize);
    if (!AvailableReceiver(side, p)) continue;
    const std::string pos = Trim(League.SlotPlayerIds[side][p].DefensePosition);
    const bool linebacker = LinebackerPosition(pos), back = DefensiveBackPosition(pos);
    if (!linebacker && !back) continue;
    // In this later stage only availability and position matter, and linebackers still come before
    // backs.
    if (draw >= StruckReceiverEasyFrom) {
      if (linebacker || OneIn(5)) return p;
      continue;
    }
    // The limit is 4 or 5: a rating of 4 or less always passes, 5 passes half the time, and 6 or
    // more does not. Backs face a further 1 in 3 roll, so a weaker linebacker is the likeliest man
    // to be struck.
    const bool rated = OverallDefense(side, p) <= RandomRoll(2) + 3;
    if (linebacker && rated) return p;
    if (back && rated && RandomRoll(3) == 1) return p;
  }
  return 0;
}

bool TellStruckReceiver() {
  // Opens no line itself. It only records the hit and returns true, and DescribePuntCatch words it
  // afterwards. Manual entry and quarters past the fourth are left out.
  if (ManualEntry.ManualEntryOn == 1 || !OneIn(30) || Game.GameQuarter > 4) return false;
  // Only a ball left to roll can strike someone. That is why TellFairCatchSignal, which may switch
  // the call to "LETROLL", has to run before this.
  if (Result() != "RD" && Game.PuntReturnCall != "LETROLL"sv) return false;
  if (CatchDistance() <= RandomRoll(5) + 5) return false;
  const int p = DrawStruckReceiver(ReceivingSide());
  if (p == 0) return false;
  Game.PuntHitReceiver = 1;
  Game.PuntHitPlayer = p;
  Game.FumbleResult = "Y";
  return true;
}

void TellFairCatchSignal() {
  const int r = RandomRoll(5);
  const std::string& R = Returner();
  if (r == 1) Append(R + " calls for a fair catch");
  else if (r == 2) Append(R + " waves his hand");
  else if (r == 3) Append("fair catch signaled for by " + R);
  else Append(R + " signals for a fair catch");
  Game.KickSpeechLine = Lines();
  MarkReceivingFrom(Lines());
  // One signal in ten ends with the ball left alone: DescribePuntCatch then goes through
  // TellLetRoll, which turns the "FC" result into "RD", and the punt is told as downed.
  if (OneIn(10)) Game.PuntReturnCall = "LETROLL";
}

void TellLetRoll(bool struck) {
  const int r = RandomRoll(10);
  if (r <= 2) Append(Trim(TeamLocation(ReceivingSide())) + " will let it roll");
  else if (r <= 4) Append(Returner() + " will let it roll");
  else Append("they'll let it roll");
  if (Result() != "TB" && Result() != "OB") Game.KickResultCode = "RD";
  // A ball that struck a receiver stays loose: the let-roll call does not undo that fumble.
  if (!struck) Game.FumbleResult = "N";
  MarkReceivingFrom(Lines());
}

void TellOutOfBoundsSpot() {
  const int r = RandomRoll(3);
  Append((r == 1 ? "it rolls out of bounds at the" : r == 2 ? "it's out at the" : "out of bounds at the") +
         YardText(CatchDistance()));
  Game.KickSpeechLine = Lines();
}

void TellDowned() {
  // A ball that reached the goal line is pulled back to 1 to 4 yards short of it before the spot
  // is worded. With 40 yards to goal, a 45-yard kick and a roll of 3, the distance becomes 37 and
  // the ball is dead at the 3.
  if (Game.KickDistance >= Game.YardsToGoal) Game.KickDistance = static_cast<int16_t>(Game.YardsToGoal - RandomRoll(4));
  const int r = RandomRoll(3);
  std::string line = (r == 1 ? "it rolls dead at the" : r == 2 ? "it's dead at the" : "rolls dead at the") +
                     YardText(CatchDistance());
  if (FoldedYardLine(CatchDistance()) <= 4) line += "!";
  Append(line);
  Game.KickSpeechLine = Lines();
}

void TellFairCatch() {
  Append((RandomRoll(5) == 1 ? "and he catches it at the" : "he makes the catch at the") + YardText(CatchDistance()));
  MarkReceivingFrom(Lines());
  const PlayerSeasonStats& real = ReturnerReal();
  // A drop can come up one time in 20 on a ball that did not bounce back, or whenever a fumble is
  // already recorded. The returner must then have real fumbles or few real returns: none always
  // qualifies, while 10 or more needs a fumble on record.
  const bool muffChance = (OneIn(20) && Game.PuntBouncedBack != "Y") || Game.FumbleResult == "Y";
  bool fumbled = false;
  if (muffChance && (real.Fumbles > 0 || real.PuntReturns < RandomRoll(10))) {
    const int r = RandomRoll(10);
    Replace(r <= 2 ? "he dropped it!" : r <= 7 ? Returner() + " dropped it!" : "he bobbles it!");
    // One drop in three becomes a real fumble, and the telling stops there. Otherwise he covers
    // the ball at the spot of the catch.
    if (OneIn(3)) {
      Game.FumbleResult = "Y";
      fumbled = true;
    }
    if (!fumbled) {
      Append("but he covered it up at the" + YardText(CatchDistance()));
      MarkReceivingFrom(Lines());
      if (real.Fumbles > RandomRoll(2) + 2 || real.PuntReturns < RandomRoll(10)) Append("a little unsure back there");
    }
  }
}

void TellTackler() {
  // The hook may be unset; slot 0 is then recorded and passed on to the name lookup.
  const int slot = Engine.FindTackler ? Engine.FindTackler(Game.OffensePlayCall) : 0;
  Game.TacklerRosterSlot = slot;
  Game.TacklerName = PlayerLast(KickingSide(), slot);
}

std::string ReturnYardsLine(int yards) {
  if (yards < 0) {
    const int lost = -yards;
    return OneIn(10) ? Num(lost) + " yard loss on the return" : "loss of " + Num(lost) + " on the return";
  }
  if (yards == 0) return "nothing on the return";
  const int r = RandomRoll(10);
  // Handled apart from the larger gains so that the wording does not say "1 yards".
  if (yards == 1) return "return of 1";
  if (r <= 3) return Num(yards) + " yard return";
  if (r <= 5) return "return of " + Num(yards) + " yards";
  return "return of " + Num(yards);
}

void TellReturn() {
  const int ret = Game.KickReturnYards;
  const bool touchdown = Game.TouchdownScored == "Y";
  // Runs before the catch line is opened, so the sound belongs to the line already there.
  SetCurrentLineSound(OneIn(5) ? 3 : 2);
  const std::string R = Returner();
  const std::string Y = YardText(CatchDistance());
  {
    const int r = RandomRoll(10);
    if (r == 1 || r == 6) Append(R + " at the" + Y);
    else if (r == 2 || r == 7) Append(R + " from the" + Y);
    else if (r <= 4) Append("it's " + R + " from the" + Y);
    else if (r == 5) Append(R + " has it at the" + Y);
    else Append(R + " catches it at the" + Y);
  }
  // Kept because the bounce wording below rewrites this line directly after others may have been
  // opened; Replace reaches only the current one.
  const int catchLine = Lines();
  MarkReceivingFrom(catchLine);
  Game.KickSpeechLine = catchLine;
  if (Game.KickDistance >= RandomRoll(10) + 50) {
    Replace(R + BackpedalWord());
    Append((RandomRoll(10) <= 3 ? "and has it at the" : "and catches it at the") + Y);
  }
  const PlayerSeasonStats& real = ReturnerReal();
  // Three separate ways to bobble: 1 in 100 for anyone, 1 in 50 weighted by real fumbles, and 1 in
  // 50 when a fumble is already recorded. The branch zeroes the return, records the fumble and
  // leaves, so none of the later return or touchdown lines follow.
  if (OneIn(100) || (real.Fumbles >= RandomRoll(5) && OneIn(50)) || (Game.FumbleResult == "Y" && OneIn(50))) {
    Append("he bobbles it");
    Game.BobbleNarrated = 1;
    Game.KickReturnYards = 0;
    TellTackler();
    // A tackler name of four characters or fewer, an empty one included, gets wording without a
    // name.
    Append(Game.TacklerName.size() <= 4 ? "he's swarmed under" : "and " + Game.TacklerName + " drills him!");
    Game.FumbleResult = "Y";
    return;
  }
  if (ProgramSettings.ShortPbp == 0) {
    const bool bounce = (OneIn(30) && ret > RandomRoll(10) + 5) ||
                        (Game.FumbleResult != "N" && OneIn(5) && ret <= RandomRoll(9));
    if (bounce && Game.BobbleNarrated == 0) {
      Narration.NarrationLines[catchLine] = "it bounces in front of " + R;
      Append("he'll pick it up and run");
    }
    {
      // A crowded-field line is opened first and overwritten as the return passes each threshold:
      // 2 to 4 yards, 6 to 10, then 13 to 15. A 5-yard return stops at the first, while a 20-yard
      // return passes all three and keeps only the daylight wording.
      const int r = RandomRoll(10);
      if (r == 1) Append("swarmed under");
      else if (r == 2 || r >= 9) Append(PTrim(105));
      else if (r <= 4) Append("nowhere to go");
      else if (r <= 6) Append("no room to run");
      else if (r == 7) Append("he's hemmed in by " + Trim(TeamLocation(KickingSide())));
      else Append("he's hemmed in");
    }
    if (ret >= RandomRoll(3) + 1) {
      const int r = RandomRoll(10);
      Replace(r <= 3 || ret < 7 ? PTrim(11) : PTrim(9));
    }
    if (ret >= RandomRoll(5) + 5) {
      const int r = RandomRoll(10);
      Replace(r <= 2 ? "he has running room" : r <= 4 ? "he has an opening" : "he has some running room");
    }
    if (ret >= RandomRoll(3) + 12) {
      const int r = RandomRoll(10);
      Replace(r <= 2 ? "lots of daylight" : r <= 4 ? "big opening" : P(10));
    }
    if (ret >= RandomRoll(7) + 17 && OneIn(5)) Append("in the clear");
    if (ret >= RandomRoll(5) + 15) {
      if (ReceivingSide() == 2) CueCurrentLine(60, 0.4 + 0.4 * Rnd());
      else if (KickingSide() == 2) CueCurrentLine(70, 0.3 + 0.3 * Rnd());
    }
    if ((touchdown || Game.YardsGained > RandomRoll(15) + 30) && OneIn(2)) {
      Append(RandomRoll(2) == 1 ? P(12) : R + " " + P(120));
    }
    // Restricted to returns with no touchdown and no fumble, because the sequence may announce a
    // score and then takes it back.
    if (OneIn(300) && Game.FumbleResult == "N" && !touchdown) DescribeSteppedOutReturn();
    // A return more than 30 yards beyond the returner's real longest always gets the last-man
    // line, and a touchdown then also gets the slip that explains it. With a real long of 20, a
    // 55-yard return qualifies.
    const bool beyondLong = ret > ReturnerReal().PuntReturnLong + 30;
    if ((OneIn(10) && (ret > RandomRoll(30) + 30 || touchdown)) || beyondLong) {
      const bool punter = RandomRoll(10) >= 4;
      Append(punter ? "only the punter to beat!" : "one man to beat!");
      if (touchdown && (OneIn(4) || beyondLong)) {
        Append(punter ? "and the punter slipped and fell!" : "and that man slipped and fell!");
      }
    }
    if (touchdown) {
      Game.BreakawayCalled = 1;
      Append(RandomRoll(2) == 1 ? P(41) : P(13));
    }
    // The second half asks whether catch spot plus return exceeds 90 yards. A ball caught at the
    // 15 and returned 78 yards reaches 93, so the run has passed the far 30, 20 and 10.
    if ((touchdown && ret > 40) || (ret > 30 && Game.KickDistance - Game.YardsToGoal - ret < -90)) {
      Append("30");
      Append("20");
      Append("10");
    }
  }
  if (!touchdown) {
    SetCurrentLineSound(1);
    DescribeBallCarrierDown();
    // Yardage is told only when the fumble result is exactly "N"; any other value ends the return
    // with the tackle.
    if (Game.FumbleResult != "N") return;
    const int yards = Game.KickReturnYards;
    std::string line = ReturnYardsLine(yards);
    if (yards < -1 || yards > RandomRoll(10) + 15) line += "!";
    Append(line);
    return;
  }
  Append("Touchdown!");
  Narration.TouchdownNarrationLine = static_cast<int16_t>(Lines());
  if (ReceivingSide() == 2) CueCurrentLine(60, 1.0);
}

void TellBlock() {
  // Must come before the line is built, because it fills KickBlockerName. It also leaves the
  // player for CreditKickBlock.
  DrawKickBlocker(ReceivingSide());
  Append((RandomRoll(10) <= 6 ? "it's blocked by " : "blocked by ") + Game.KickBlockerName + "!");
  SetCurrentLineSound(5);
}

}  // namespace

// Counts from the nearer goal: 62 becomes 38, while 50 and below stay as they are.
int FoldedYardLine(int distance) { return distance > 50 ? 100 - distance : distance; }

void DrawKickBlocker(int side) {
  // Cleared first so that an invalid side leaves no blocker from an earlier kick behind.
  Game.KickBlockerPlayer = 0;
  Game.KickBlockerName.clear();
  if (!ValidSide(side)) return;
  int taken = 0;
  for (int draw = 1; draw <= KickBlockerDrawLimit && taken == 0; ++draw) {
    const int slot = RandomRoll(LineupSlotCount);
    const int formation = RandomRoll(7);
    const int p = League.DefenseLineups[side][formation][slot];
    if (!ValidPlayer(p)) continue;
    // A flagged player is taken the moment he is drawn, with no rating or slot test.
    if (League.KickBlockerFlags[side][p] == 1) {
      taken = p;
      break;
    }
    // Without a flag, three tests must pass: the side has no flagged count or a 1 in 100 roll
    // succeeds; the slot is below 8 or a 1 in 3 roll succeeds; and the rating reaches 4 to 10 or a
    // 1 in 50 roll succeeds.
    if ((League.KickBlockerCount[side] == 0 || OneIn(100)) && (slot < 8 || OneIn(3)) &&
        (OverallDefense(side, p) >= RandomRoll(7) + 3 || OneIn(50))) {
      taken = p;
    }
  }
  // If the draws find nobody, the first valid player in formation 1 takes the block, so a blocker
  // is missing only when that lineup is empty.
  if (taken == 0) {
    for (int slot = 1; slot <= LineupSlotCount && taken == 0; ++slot) {
      const int p = League.DefenseLineups[side][1][slot];
      if (ValidPlayer(p)) taken = p;
    }
  }
  Game.KickBlockerPlayer = taken;
  Game.KickBlockerName = PlayerLast(side, taken);
}

void CreditKickBlock(int side) {
  // Relies on DrawKickBlocker having run for the same side, since only the player number is
  // stored. Player 0 earns no credit.
  const int p = Game.KickBlockerPlayer;
  if (!ValidSide(side) || !ValidPlayer(p)) return;
  for (int set : {2, 3}) {
    uint8_t& count = League.SlotPlayerExtraStats[set][side][p].ExtraCountC;
    // Stops at 255, the most a uint8_t holds; one more would wrap the count to 0.
    if (count < 255) ++count;
  }
}

void DescribePunt() {
  Narration.PlayStartLine = static_cast<int16_t>(Lines());
  PuntTold told;
  // After a safety the snap, rush and kick lines are skipped, but flight and direction below can
  // still be told. The short mode rewrites the current line and ends there.
  if (Game.SafetyScored != "Y") {
    if (ProgramSettings.ShortPbp != 0) {
      Replace(Punter() + " kicks");
      return;
    }
    TellSnap();
    TellBadSnap();
    told.rush = TellRush();
    TellKickLine(told.rush);
    SetCurrentLineSound(5);
    told.tipped = TellTip();
    if (Pooch()) Append(RandomRoll(10) <= 2 ? "it's a pooch punt" : "pooch punt");
  }
  if (Result() != "BK") {
    TellFlight(told.tipped);
    TellHangTime();
  }
  TellOutkickedReturner();
  TellKickingAway();
  TellDirection();
}

void DescribePuntCatch() {
  // The order matters: the signal may change the call to "LETROLL", the struck test needs that
  // call, and TellLetRoll needs the struck result so that it keeps the fumble.
  if (Result() == "FC") TellFairCatchSignal();
  const bool struck = TellStruckReceiver();
  if (Game.PuntReturnCall == "LETROLL"sv && Result() != "BK") TellLetRoll(struck);
  if (Game.PuntBouncedBack == "Y") Append("it bounces backwards!");
  if (struck) {
    Append("it hit " + PlayerLast(ReceivingSide(), Game.PuntHitPlayer) + " in the leg!");
    return;
  }
  // Bound only after TellLetRoll may have changed the code, so a fair catch left to roll goes to
  // TellDowned.
  const std::string& code = Result();
  if (code == "OB") TellOutOfBoundsSpot();
  else if (code == "RD") TellDowned();
  else if (code == "FC") TellFairCatch();
  else if (code == "RET") TellReturn();
  else if (code == "TB") Append("touchback");
  else if (code == "BK") TellBlock();
  else if (code == "F") {
    Append("fumble!");
    Narration.FumbleNarrationLine = static_cast<int16_t>(Lines());
    if (Game.InstantGame != "Y") CueCrowdReaction();
  }
}

void DescribeSteppedOutReturn() {
  // Rewrites the current line and then adds a pretended breakaway, with a touchdown call one time
  // in four, before taking it back. Score and yardage are left alone.
  Replace("down the sideline");
  Append(P(12));
  if (OneIn(4)) {
    Append("he's gone");
    Append("Touchdown!");
    Narration.TouchdownNarrationLine = static_cast<int16_t>(Lines());
  }
  Append("..");
  Append("wait a minute");
  Append("they're saying he stepped out");
}

}  // namespace gv
