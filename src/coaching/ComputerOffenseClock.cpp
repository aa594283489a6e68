// Clock management of the computer offensive coach: the timeout before the snap, the tempo,
// letting the clock run out, the spike and the kneel.
#include <cstdlib>

#include "coaching/OffenseCoachHelpers.h"
#include "coaching/OffenseStages.h"
#include "league/LeagueRules.h"

namespace gv {

using namespace offense;

namespace {

bool ClockRunning() { return Game.ClockStopped != "Y"; }
int OwnTimeouts() { return Game.TimeoutsLeft[Side()]; }
int TwoPt() { return LeagueRules.TwoPointConversion != 0 ? 1 : 0; }
int Difference() { return std::abs(Own() - Opp()); }

}  // namespace

// Each rule may replace the verdict of the ones before it, so moving a rule changes the answer; an
// empty verdict counts as no. The request flags are cleared for every side before the early
// return, so a request from an earlier snap cannot linger.
bool CallOffensiveTimeout() {
  for (int s = 1; s <= GameSideCount; ++s) Game.TimeoutWanted[s].clear();
  if (Game.CpuCallRequested != 0 || !ClockRunning() || OwnTimeouts() < 1) return false;
  const int h = Game.SecondsLeftInHalf;
  const int q = Quarter(), down = Down(), toGo = ToGo(), toGoal = ToGoal();
  std::string_view w;
  if (h < 120 || h > 150) {
    if (h >= 60 && h <= 119) {
      if (OwnTimeouts() > 0 && down < 4 && toGo < 11) w = "Y";
      if (down == 4) w = "N";
      if (q == 2 && toGoal < 35) w = "N";
    }
    if (h >= 0 && h <= 59) {
      w = "Y";
      if (down == 4 && h > 35) w = "N";
      if (down == 4 && Game.KickerEraDistance > Game.FieldGoalDistance) w = "N";
      // Down times distance measures how bad the situation is: third and 9 gives 27 and refuses,
      // third and 8 gives 24 and does not.
      if (q == 2 && toGoal > 50 && down * toGo > 25) w = "N";
    }
  } else {
    if (OwnTimeouts() > 2 && down * toGo < 26) w = "Y";
    if (down == 4) w = "N";
    if (q == 2 && toGoal < 35) w = "N";
  }
  if (q == 2 && toGoal > 85) w = "N";
  if (q == 2 && down == 4 && toGoal > 50) w = "N";
  if (q > 3 && Leading()) w = "N";
  if (q == 4 && Margin() < 2 * TwoPt() - 15) w = "N";
  if (q == 4 && Difference() > 21) w = "N";
  if (q == 2 && h < 120) {
    if (down == 4 && toGo > 1 && toGoal > 40) w = "N";
    if (down == 4 && toGoal > 50) w = "N";
    if (h < 60 && toGoal > 70) w = "N";
    if (h < 90 && down > 2 && toGo > 7 && toGoal > 65) w = "N";
  }
  // When tied or behind this late, the yes overrides the refusals above, fourth down included.
  // Only the two tests below can still turn it back.
  if (Margin() < 1 && Gsl() < 120 && OwnTimeouts() > 0) w = "Y";
  if (OwnTimeouts() == 0) w = "N";
  if (q == 2 && down == 4 && toGoal > 55 && Game.FieldGoalChance < 0.3) w = "N";
  if (w != "Y") return false;
  Game.TimeoutWanted[Side()] = "Y";
  Game.TimeoutRunoffSeconds = 0;
  Game.OffensePlayCall = "TIME-OFFENSE";
  return true;
}

// Tempo starts at 0 and later rules override earlier ones. 1 is the hurry-up value that the league
// limit at the end can cancel; 3 is the value chosen to protect a lead.
void ChooseOffenseTempo() {
  Game.ScoreMargin = static_cast<int16_t>(Own() - Opp());
  const int q = Quarter(), qs = Game.QuarterSecondsLeft, m = Margin();
  int t = 0;
  if (College() && Game.ComputerTempoLevel[Side()] >= RandomRoll(7) + 3) t = 1;
  if (q == 2 && m > RandomRoll(7) + 21) t = 3;
  if (q == 3 && qs < 360) {
    if (m >= 17 || m > RandomRoll(3) + 14) t = 3;
    else if (m < -21) t = 1;
  }
  if (q == 4) {
    if (qs < 300) {
      if (Leading()) t = 3;
      if (Trailing()) t = 1;
    } else if (qs < 600) {
      if (m >= 8) t = 3;
      if (m < -7) t = 1;
    }
  }
  if (q > 3 && m >= 2 * TwoPt() + 14) t = 3;
  if (q > 2 && Opp() - Own() > 21) t = 0;
  // This runs after the reset for a deficit above 21, so a side far behind still gets 1 in the
  // last 180 seconds of a half.
  if (Leading()) {
    if (Gsl() < 500 && RandomRoll(2) == 1) t = 3;
    if (Gsl() < 180) t = 3;
  } else if (Game.SecondsLeftInHalf < 180) {
    t = 1;
  }
  if (Game.DrivePlays == 0 || !ClockRunning()) t = 0;
  // Late in the second quarter, poor field position with long yardage cancels the tempo: from 70
  // yards out, third and 10 resets it to 0 while third and 9 keeps it.
  if (q == 2 && qs < 151) {
    const int y = ToGoal(), d = Down(), g = ToGo();
    if ((y > 69 && d > 2 && g > 9) || (y > 69 && d > 1 && g > 14) || (y > 79 && d > 2 && g > 6) ||
        (y > 79 && d > 1 && g > 8) || (y > 89 && d > 2) || (y > 89 && d > 1 && g > 4))
      t = 0;
  }
  // A zero setting puts no limit on hurry-up. Otherwise the quarter's whole minutes may not exceed
  // the setting plus one: with 2, 239 seconds give 3 and pass, 240 give 4 and fail.
  const int k = LeagueRules.AllowHurryUp;
  if (t == 1 && k != 0) {
    if (q == 1) t = 0;
    if (qs / 60 > k + 1) t = 0;
  }
  Game.OffenseTempo = static_cast<decltype(Game.OffenseTempo)>(t);
}

bool LetClockRunOut() {
  if (!ClockRunning()) return false;
  const int q = Quarter();
  const double c = Game.ClockAtSnap;
  bool runOut = false;
  // ClockAtSnap at or below zero means the quarter would end before the ball is snapped. The
  // fourth quarter has no rule here, and the second needs poor field position.
  if (c <= 0 && (q == 1 || q == 3)) runOut = true;
  if (q == 2 && c <= 0 && ToGoal() > 69) runOut = true;
  if (q == 2 && c <= 0 && ToGoal() > 59 && ToGo() > 9) runOut = true;
  // The snap would fall past the two-minute mark: with 125 seconds now and 118 at the snap, no
  // play is run before the warning.
  if (LeagueRules.TwoMinuteWarning != 0 && q == 2 && c <= 120 && Game.QuarterSecondsLeft > 120) runOut = true;
  if (!runOut) return false;
  Game.OffensePlayCall = "NO-PLAY";
  return true;
}

bool CallSpike() {
  if (Game.CpuCallRequested != 0 || !ClockRunning()) return false;
  if (!(Game.ClockAtSnap > 15 && Game.ClockAtSnap < 60) || Down() >= 4) return false;
  const int q = Quarter();
  // The roll must equal the timeouts left plus one: 1 with none left, 2 with one left. The tests
  // below can only withdraw the spike.
  bool spike = RandomRoll(2) == OwnTimeouts() + 1;
  if (q == 1 || q == 3) spike = false;
  if (q == 2 && ToGoal() > 70) spike = false;
  if (q > 3 && !Trailing()) spike = false;
  if (Down() > 2) spike = false;
  if (LeagueRules.AllowQbSpikes == 0) spike = false;
  if (q == 4 && Difference() > 14) spike = false;
  if (!spike) return false;
  Game.OffensePlayCall = "SPIKE";
  Game.OffenseTempo = 1;
  Game.PlayCategory = 2;
  return true;
}

namespace {

bool KneelUnderGate(int p, int d) {
  const int q = Quarter(), down = Down(), qs = Game.QuarterSecondsLeft;
  const int lead = Own() - Opp();
  if (down == 4 && Own() > Opp() + 8 && Gsl() <= 2) return true;
  if (q != 4) return false;
  // Estimates the time left to burn, taking off the pre-snap runoff only while the clock runs. The
  // three seconds added make the estimate cautious.
  const double c = qs - (ClockRunning() ? Game.PreSnapRunoffMin[2] : 0) + 3;
  if ((lead > 8 && qs < 120) || lead > 16) {
    // With a comfortable lead, each earlier down is worth one more play clock and the defence's
    // timeouts are ignored. With p 40, a stopped clock and 90 seconds left, c is 93, under 120, so
    // second down kneels.
    if (c < p || (c < 2 * p && down <= 3) || (c < 3 * p && down <= 2)) return true;
  }
  // For smaller leads each defensive timeout uses up a down. With p 40, c 70 and one timeout,
  // first down passes (70 < 80 and 2 < 3), third down does not.
  if ((c < p && d < 4 - down) || (c < 2 * p && d + 1 < 4 - down) || (c < 3 * p && d + 2 < 4 - down)) return true;
  if (c <= p + 10 && down == 2 && lead > 8 && d < 2) return true;
  if (down == 2 && lead > 8 && qs < 45 && d < 3) return true;
  if (down == 2 && lead > 16 && qs < 45 && d < 4) return true;
  if (c <= -5 && d == 0) return true;
  if (Gsl() < p && down < 4 && d == 0) return true;
  return false;
}

}  // namespace

bool CallKneel() {
  // The default is stored back, so later readers of PlayClockLength see 40 as well.
  if (Game.PlayClockLength == 0) Game.PlayClockLength = 40;
  const int p = Game.PlayClockLength;
  const int d = Game.TimeoutsLeft[OtherSide()];
  const int q = Quarter();
  const bool allowed = LeagueRules.AllowQbKneels != 0;
  bool kneel = false;
  // Each timeout the defence holds shortens the window by ten seconds: 90 with none, 60 with
  // three.
  const bool gate = allowed && Game.TryChoice != "TRYTWO" && Leading() && (q == 2 || q == 4) && ToGoal() < 99 &&
                    Game.QuarterSecondsLeft <= 90 - 10 * d;
  if (gate) kneel = KneelUnderGate(p, d);
  // This second path needs no lead: it ends a half deep in the side's own territory, but stops
  // short of the goal line, where losing yards risks a safety.
  if (!kneel && allowed && q == 2 && Game.ClockAtSnap < 20 && ToGoal() > 70 && ToGoal() < 95 && Down() < 4 &&
      d == 0)
    kneel = true;
  if (!kneel) return false;
  Game.BallCarrier = SlotPlayer(6);
  Game.OffenseTempo = 3;
  Game.HeadOutOfBounds = "N";
  Game.StayIn = 0;
  Game.ShotgunFormation = "N";
  Game.PistolFormation = 0;
  Game.MotionCalled = "N";
  Game.OffensePlayCall = "QBKNEEL";
  return true;
}

}  // namespace gv
