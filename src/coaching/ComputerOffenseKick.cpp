// The kick decision of the computer offensive coach: overtime and end-of-half field goals,
// quick kicks on early downs, the fourth-down rules, the punt cancellations and late-game
// rules, the final field-goal checks and the hand-over of a punt or a field goal.
//
// The decision is a working code kept in OffensePlayCall: "PT" punt, "FG" field goal, ""
// go for it. Rules run in order and a later rule overrides an earlier one.
#include <cstdlib>

#include "coaching/KickingCalls.h"
#include "coaching/OffenseCoachHelpers.h"
#include "coaching/OffenseStages.h"
#include "engine/GameUi.h"
#include "league/LeagueRules.h"
#include "league/SessionFlags.h"

namespace gv {

using namespace offense;

namespace {

// Returns a reference to the shared play call, so Punt(), Kick() and Go() change game state at
// once, and a rule that tests Is() sees what the previous rule wrote.
std::string& Code() { return Game.OffensePlayCall; }
void Punt() { Code() = "PT"; }
void Kick() { Code() = "FG"; }
void Go() { Code().clear(); }
bool Is(const char* code) { return Code() == code; }

int L() { return Plan().AttemptLongFieldGoals; }
double Chance() { return Game.FieldGoalChance; }
int Ked() { return Game.KickerEraDistance; }
int Range() { return Game.KickerRange; }
int H() { return Game.SecondsLeftInHalf; }
double Clock() { return Game.ClockAtSnap; }
int Qs() { return Game.QuarterSecondsLeft; }
int TwoPt() { return LeagueRules.TwoPointConversion != 0 ? 1 : 0; }
int Difference() { return std::abs(Own() - Opp()); }
bool Tied() { return Own() == Opp(); }
bool HasTimeout() { return Game.TimeoutsLeft[Side()] > 0; }
bool CollegeLeague() { return LeagueRules.LeagueType == "C"; }
// Rolls anew on every call, so for seasons near the threshold two calls within one decision can
// disagree.
bool Modern() { return SeasonYear() >= RandomRoll(10) + 2010; }
bool TwoPointSnap() { return Game.TryChoice == "TRYTWO"; }
bool Shown() { return Game.InstantGame != "Y"; }

// Without a valid kicker slot the result is 0, which in effect rules out the end-of-half kick in
// DecideKick(); the floor of 35 in ApplyFourthDownRules() covers the other use.
int KickerLongest() {
  const int k = League.FieldGoalKicker[Side()];
  if (k < 1 || k > RosterSize) return 0;
  return RealOf(k).FieldGoalLong;
}

// Yields 1 to 7, one class per ten yards in the middle: 10 to 19 is 3, 38 is 5, 49 is 6, and
// everything from 50 on is 7.
int FieldClassOf(int y) {
  if (y <= 1) return 1;
  if (y <= 9) return 2;
  if (y >= 50) return 7;
  return y / 10 + 2;
}
// Also yields 1 to 7, finest where a yard matters most: 0 to 3 yards each have their own class, 4
// and 5 share one, 6 to 9 share the next.
int ToGoClassOf(int g) {
  if (g <= 0) return 1;
  if (g <= 3) return g + 1;
  if (g <= 5) return 5;
  if (g <= 9) return 6;
  return 7;
}

// ---- Quick kicks on early downs ----
void QuickKickRules() {
  if (ToGoal() > RandomRoll(10) + 30 && Gsl() > 120 && ToGo() > RandomRoll(2)) Punt();
  if (ToGoal() > 35 && Gsl() > 200 && ToGo() > RandomRoll(2) + 1) Punt();
  if (ToGoal() > 35 && ToGo() > RandomRoll(5) + 5 && Gsl() > 120) Punt();
}

// ---- Overtime field goal: true when a kick was decided ----
bool OvertimeFieldGoal() {
  // A confident kick within 39 yards. The roll trims the accepted distance, so the same spot may
  // be taken once and declined the next time.
  if (!(Quarter() >= 5 && !CollegeLeague() && LeagueRules.HighSchool == 0 && Chance() >= 0.75 && Ked() <= 39 &&
        Ked() <= 2 * L() + Range() - 11 - RandomRoll(7)))
    return false;
  const bool defenseHadBall = Game.SidePossessedInOvertime[OtherSide()] != 0;
  bool kick;
  // In the regular season a kick always needs a tied score. In a playoff game the rule value 1 is
  // enough by itself; otherwise the defence must have had the ball and the score must be tied.
  if (Session.PlayoffGame != "Y")
    kick = (LeagueRules.ProOvertime == 1 && Tied()) || (defenseHadBall && Tied());
  else
    kick = LeagueRules.ProPlayoffOvertime == 1 || (defenseHadBall && Tied());
  if (kick) Kick();
  return kick;
}

void PuntCancellations() {
  if (!Is("PT")) return;
  const int y = ToGoal(), g = ToGo(), q = Quarter(), deficit = Opp() - Own();
  if (g <= RandomRoll(2) && y <= RandomRoll(5) + 30) Go();
  if (y <= RandomRoll(5) + 29 && g <= RandomRoll(2)) Go();
  if (y <= 25) Go();
  if (q == 4 && Trailing() && y < 40) Go();
  if (q > 3 && deficit > 13 && y < 50) Go();
  if (q == 4 && Qs() < 210 && deficit > 11 && y < 80) Go();
  if (q == 4 && Qs() < 60 && deficit > 11) Go();
  // Restores a punt that the lines above have just cancelled, so it must come after them. With 50
  // seconds left, 17 behind and 70 yards out, the two rules before it say go and this one punts.
  if (q == 4 && Qs() < 90 && deficit >= 16 && y > 64) Punt();
  if (q == 2 && Qs() < 3 && y < 60) Go();
}

void LateGameRules() {
  const int y = ToGoal(), g = ToGo(), q = Quarter(), down = Down(), m = Margin();
  // Fills in a punt only where no rule has chosen anything, so a field goal already picked stays.
  if (down == 4 && Code().empty() && q < 4 && g >= RandomRoll(3) && y >= RandomRoll(5) + 40 && Qs() > 10) Punt();
  if (Gsl() < 180 && m < -3 && y < 80 && SeasonYear() > RandomRoll(20) + 1925) {
    // Eleven points can be made up by a field goal and a touchdown with a two-point conversion,
    // ten without the conversion. A larger deficit goes for it outright; a smaller one depends on
    // the distance roll.
    if (m < -TwoPt() - 10) Go();
    else if (RandomRoll(3) >= g) Go();
  }
  if (Gsl() < 240 && m < -3 && y < 50 && SeasonYear() > RandomRoll(20) + 1925) {
    if (m < -TwoPt() - 10) Go();
    else if (RandomRoll(3) >= g) Go();
  }
  if (Is("PT") && y < RandomRoll(5) + 30) Go();
  if (TwoPointSnap()) Go();
  if (Gsl() < 60 && Leading() && down < 4) Go();
  if (Gsl() < 120 && Trailing() && Is("PT")) Go();
  if (Gsl() < 120 && Tied() && Is("PT") && y < RandomRoll(10) + 40) Go();
  // These two refill an empty code on fourth down, so they have to follow the cancellations above
  // or their punt would be cleared again.
  if (down == 4 && Code().empty() && q == 4 && Qs() < 300 && Leading() && y > 45) Punt();
  if (down == 4 && Code().empty() && Gsl() < 120 && Opp() - Own() > 21 && y > 60) Punt();
}

// The punt is handed to the sequencer (a quick kick on third down lets the defence call a
// play first).
void HandOverPunt() {
  Game.OffenseTempo = 0;
  Game.PlayboxState = "PUNTRETURN";
  // The return setup is prepared for a quick kick too, before the third-down branch switches the
  // box to DEFENSE and leaves without redrawing.
  ChooseComputerPuntReturnSetup();
  Game.PlayCategory = 3;
  if (Down() == 3) {
    Code() = "PUNTQUICK";
    Game.PlayboxState = "DEFENSE";
    return;
  }
  if (Shown()) CurrentGameUi().RedrawField();
}

// Returns true when the coach's call ends here.
bool FinalChecks() {
  const int y = ToGoal(), g = ToGo(), q = Quarter(), down = Down(), m = Margin();
  // The longest distance the last-seconds kicks accept, tested mostly with a strict less-than: a
  // range of 45 and an L() of 1 give 47, so 46 passes.
  const int reach = 1 + L() + Range();
  // Applies only if earlier rules left the code empty, so it turns a plan to go for it into a
  // kick, never a punt.
  if (Ked() <= Range() && Code().empty()) {
    if (down == 4 && g > 1 && y > 1 && H() > 90 && Gsl() > 240) {
      if (m >= -10) Kick();
      if (q <= 3) Kick();
    }
  }
  if (Code().empty() && down == 4 && Gsl() > 300 && y > 60) Punt();
  if (Code().empty() && down == 4 && g >= RandomRoll(3) + 1 && Gsl() > 300 && y > 50) Punt();
  // As the half runs out, a kick replaces whatever was chosen, on any down. Without a timeout this
  // starts under 30 seconds, otherwise under 10 and with a lower chance accepted.
  if (!HasTimeout() && Chance() > 0.25 && Ked() < reach && H() < 30) Kick();
  if (Chance() > 0.1 && Ked() < reach && H() < 10) Kick();
  if (Is("PT")) {
    if (q < 4 && Chance() >= 0.6 + 0.1 * U()) Kick();
    if (Chance() >= 0.6 && y <= RandomRoll(10) + 30) Kick();
  }
  // From three behind to level, a field goal ties or wins the game, so these late rules demand
  // much less than the ones above.
  if (Gsl() < 30 && down == 4 && Ked() <= reach && m >= -3 && m <= 0 && Chance() > 0.25) Kick();
  if (Gsl() < RandomRoll(7) + 28 && m >= -3 && m <= 0 && Ked() < reach) {
    if (!HasTimeout() && Chance() > 0.25) Kick();
    if (Gsl() < 25 && !HasTimeout()) Kick();
    if (Gsl() < 15) Kick();
  }
  if (LeagueRules.LeagueType == "P" && q > 4 && Is("PT") && !Tied()) {
    Go();
    if (Chance() > 0.1 + 0.2 * U()) Kick();
  }
  if (College() && q > 4 && Is("PT")) Go();
  // After this line an overtime punt survives only with the score tied and College() false.
  if (q > 4 && !Tied() && Is("PT")) Go();
  if (Is("PT")) {
    HandOverPunt();
    return true;
  }
  // In college overtime a field goal is kept only on fourth down and when no more than three
  // points behind.
  if (College() && q > 4 && (m < -3 || down < 4)) Go();
  if (TwoPointSnap()) Go();
  if (Is("FG")) {
    if (q == 4 && Clock() < 480 && m < -14) Go();
    if (q == 4 && m < -21) Go();
  }
  // The clock must be stopped before the kicking unit can be used, so the call becomes a timeout
  // and the field goal is dropped. Nothing here remembers it; the next decision has to choose it
  // again.
  if (Is("FG") && Game.ClockStopped == "N" && HasTimeout() && (q == 2 || q >= 4) &&
      Qs() < Game.PlayClockLength) {
    Game.TimeoutWanted[Side()] = "Y";
    // Lets the clock run down to about three seconds first: 20 left gives a runoff of 17, while 6
    // or fewer gives 0.
    Game.TimeoutRunoffSeconds = Qs() - 3 > 3 ? Qs() - 3 : 0;
    Code() = "TIME-OFFENSE";
    return true;
  }
  if (Own() > Opp() + 3 && Gsl() < 2 && (y < 60 || Own() > Opp() + 8)) Go();
  // Three points cannot level a deficit of more than three in overtime, so the kick is abandoned.
  if ((Is("FG") || Is("FIELDGOAL")) && q > 4 && Own() + 3 < Opp()) Go();
  if (Is("FG") || Is("FIELDGOAL")) {
    Code() = "FIELDGOAL";
    Game.PlayboxState = "FIELDGOALRETURN";
    Game.PlayCategory = 4;
    if (Shown()) CurrentGameUi().RedrawField();
    return true;
  }
  // Leaves the play call empty, so the caller, told false, can choose an ordinary play without a
  // leftover kicking code.
  Go();
  return false;
}

}  // namespace

// The plan's table is read row by row, seven distance classes for each of seven field classes, so
// it must hold 49 entries. From 38 yards out with 2 to go the classes are 5 and 3, giving cell 4 *
// 7 + 2 = 30.
int FourthDownLevelOf(int yardsToGoal, int yardsToGo) {
  const int cell = (FieldClassOf(yardsToGoal) - 1) * 7 + (ToGoClassOf(yardsToGo) - 1);
  return Plan().FourthDownTable[cell];
}

// Clears the play call, lets one group of rules write a code, then adjusts it with the
// cancellations and late-game rules. FinalChecks() runs on every path and supplies the result;
// straightToChecks skips only the steps in between.
bool DecideKick() {
  Go();
  const int q = Quarter();
  // A closed gate skips the strategic rules, for instance in overtime when more than three behind.
  // FinalChecks() still runs and can pick a kick by itself.
  const bool gate = (q < 5 || Own() + 3 >= Opp()) &&
                    (!CollegeLeague() || LeagueRules.RulesYear < 2024 ||
                     (Game.OvertimePossessionCount[Side()] < 2 && !(Down() == 4 && ToGoal() == 3 && Game.DrivePlays == 0)));
  bool straightToChecks = !gate;
  if (gate) straightToChecks = OvertimeFieldGoal();
  if (!straightToChecks) {
    // Ends the half with a long try measured against the kicker's recorded longest rather than
    // Game.KickerRange: a longest of 52 and an L() of 1 allow up to 52 yards.
    if (q == 2 && ToGoal() > 1 && Chance() > 0.1 && Ked() <= L() + KickerLongest() - 1 && Clock() <= 10) {
      Kick();
      straightToChecks = true;
    } else if (Down() <= 2) {
      // Quick kicks need the season to match the opponent's team season and a roll against the
      // plan's setting. Third down uses the same test with a smaller die, so it comes up more
      // often.
      if (RandomRoll(10) == 1 && SeasonYear() == League.SlotTeam[OtherSide()].SeasonYear &&
          Plan().PuntOnEarlyDowns >= RandomRoll(2))
        QuickKickRules();
    } else if (Down() == 3) {
      if (RandomRoll(3) == 1 && SeasonYear() == League.SlotTeam[OtherSide()].SeasonYear &&
          Plan().PuntOnEarlyDowns >= RandomRoll(2))
        QuickKickRules();
    } else {
      // True means the in-range rules have settled the matter, and the cancellations and late-game
      // rules must not touch it.
      straightToChecks = ApplyFourthDownRules();
    }
  }
  if (!straightToChecks) {
    PuntCancellations();
    LateGameRules();
  }
  return FinalChecks();
}

// ---------------------------------------------------------------------------------------
// Fourth-down rules
// ---------------------------------------------------------------------------------------

namespace {

bool CloseBehind() {
  const int behind = Opp() - Own();
  return behind >= 1 && behind <= 3;
}

// Works on the punt already set by ApplyFourthDownRules(): a higher level clears it from farther
// out and with more yards to go. The level is a copy, so the increase made here for modern seasons
// does not reach the caller.
void LevelRules(int g) {
  const int y = ToGoal(), t = ToGo(), q = Quarter();
  if (Modern()) {
    g += RandomRoll(g);
    if (3 * g + 41 >= y && RandomRoll(g + 1) >= t && Own() + 10 < Opp() && q > 2) Go();
    if (t < RandomRoll(2) && RandomRoll(15) + 20 >= y && (Qs() > 360 || q < 4)) {
      if (g >= RandomRoll(5)) Go();
      if (t == 0 && RandomRoll(10) >= y && g >= RandomRoll(5)) Go();
    }
  }
  // Each level adds three yards to the zone where a side more than ten behind goes for it after
  // halftime: level 2 reaches 44 yards out, level 4 reaches 50.
  if (3 * g + 38 >= y && RandomRoll(g + 1) >= t && Own() + 10 < Opp() && q > 2) Go();
  if (y < RandomRoll(3 * g + 1) + 37 && g / 2.0 >= t && RandomRoll(2) == 1) Go();
  if (y < RandomRoll(g + 1) + 36 && g / 2.0 >= t && RandomRoll(2) == 1) Go();
  if (y < RandomRoll(g + 1) + 35 && t == 0 && RandomRoll(2) == 1) Go();
  if (y < RandomRoll(2 * g + 1) + 34 && t == 0 && Own() + 10 < Opp() && RandomRoll(2) == 1) Go();
  if (3 * g + 33 >= y && RandomRoll(3) >= t) Go();
  if (SeasonYear() < 1970 && 3 * g + 35 >= y && RandomRoll(3) >= t) Go();
  // Low levels with long yardage take the punt back after the go rules above, while the rules that
  // follow may still clear it again.
  if (RandomRoll(2) >= g && y >= RandomRoll(3 * g + 2) + 40 && t >= g + RandomRoll(g + 1)) Punt();
  if (g >= RandomRoll(3) + 1 && RandomRoll(2) >= t && RandomRoll(2) == 1) Go();
  if (RandomRoll(2) - 1 >= g && t > RandomRoll(4) + 3) Punt();
  if (g == 4 && RandomRoll(4) + 1 >= t) Go();
  if (g == 3 && RandomRoll(3) >= t && RandomRoll(2) == 1) Go();
  if (t == 0 && g >= RandomRoll(4) && RandomRoll(5) >= y) Go();
}

// Returns a correction that is added to the kicker's range, normally negative: the more willing
// the side is to go for it, the shorter the range treated as kickable. Level 3 with the
// short-yardage cut gives -8, so a range of 45 counts as 37.
double RangeAllowance(int g) {
  const int y = ToGoal(), t = ToGo(), q = Quarter();
  double a = -g;
  if (t < RandomRoll(3)) a -= 5;
  if (t < RandomRoll(2) && y < RandomRoll(10) + 30) a -= 2;
  if (SeasonYear() < RandomRoll(50) + 1950 && RandomRoll(2) == 1) a /= 2;
  if (Modern() && t == 0 && q < 4) a -= 3;
  if (q <= 3 || Qs() > 360) {
    // An allowance of -99 pushes practically every distance out of range, so the choice falls to
    // OutOfRangeRules() even right at the goal line.
    if (RandomRoll(2) == 1 && t == 0 && RandomRoll(15) >= y && q < 4) a = -99;
    if (Modern() && RandomRoll(2) == 1 && t == 0 && RandomRoll(15) + 10 >= y && q < 4) a = -99;
  }
  // Has to come last: with the half nearly over, or one to three points behind late, points matter
  // more than a new set of downs, and the kicker's full range is restored, even over -99.
  if (Qs() < 30 && (q == 2 || q > 3)) a = 0;
  if (q > 3 && CloseBehind()) a = 0;
  return a;
}

// In range; true when the rules go straight to the final checks.
bool InRangeRules(int g) {
  const int y = ToGoal(), t = ToGo(), q = Quarter(), m = Margin(), year = SeasonYear();
  const bool closeBehind = CloseBehind();
  if (q > 4 && !College() && LeagueRules.HighSchool == 0) {
    if (y <= RandomRoll(4 * L() + 2) + 2 * L() + 21) {
      Kick();
      return true;
    }
    // Usually stops here in overtime when too far out for the kick above, leaving whatever
    // LevelRules() wrote for FinalChecks() to judge.
    if (RandomRoll(10) <= 8) return true;
  }
  if (closeBehind && Chance() > 0.6 + 0.2 * U() && Qs() < 60) {
    Kick();
    return true;
  }
  // Sets the field goal as the normal choice; most of what follows makes exceptions to it. With a
  // lower chance the code from LevelRules() stands until a rule changes it.
  if (Chance() > 0.35 + 0.1 * U()) Kick();
  if (Qs() > 300 && Chance() < 0.3 + 0.1 * U() && t <= RandomRoll(3) + 2) Go();
  if (Chance() < 0.5 + 0.1 * U() && q < 4 && RandomRoll(5) == 1 && Ked() > L() + Range() - RandomRoll(3) - 2) {
    if (t > 3) Punt();
    if (y <= RandomRoll(6) + 35 && t <= RandomRoll(2) - 1 && RandomRoll(7) == 1) Go();
    if (y < 2 && RandomRoll(3) == 1) Go();
    if (g >= RandomRoll(2) + 2 && RandomRoll(2) == 1 && t <= RandomRoll(2) && Chance() < 0.5 + 0.3 * U()) Go();
  }
  if (year <= RandomRoll(7) + 1975) {
    if (Chance() < 0.3 + 0.3 * U() && t <= RandomRoll(3)) Go();
    if (Chance() < 0.3 + 0.3 * U() && y < 40 && t <= RandomRoll(2) + 2) Go();
    if (Chance() < 0.5 && t <= RandomRoll(2) && RandomRoll(2) == 1) Go();
    if (Chance() < 0.5 + 0.2 * U() && g >= RandomRoll(2) + 2 && t <= RandomRoll(2) - 1) Go();
  }
  if (!closeBehind) {
    if (t <= RandomRoll(2) - 1 && y <= RandomRoll(10) + 15 && g >= RandomRoll(4) && RandomRoll(2) == 1) Go();
    if (t == 0 && y <= RandomRoll(15) + 20 && g >= RandomRoll(4) && RandomRoll(2) == 1) Go();
  }
  // Reconsiders only a kick that is still standing. The test is made once on entry, so the inner
  // rules keep running after one of them has switched to a punt.
  if (Is("FG") && (q < 4 || !closeBehind)) {
    if (Leading() && RandomRoll(3) == 1 && Chance() < 0.55 + 0.15 * U()) {
      if (Ked() >= RandomRoll(5) + 47 && Ked() > Range() - 1 - RandomRoll(2)) Punt();
    }
    if (Gsl() > 300 && Ked() >= RandomRoll(5) + 41 && Chance() < 0.1 + 0.1 * U() && RandomRoll(2) == 1) Punt();
    if (Gsl() > 300 && Ked() >= RandomRoll(5) + 38 && Chance() < 0.1 * U() && RandomRoll(2) == 1) {
      // The punt comes first so that the short-yardage rule after it can still turn it into going
      // for it.
      Punt();
      if (t <= RandomRoll(2) + 1 && y <= RandomRoll(5) + 37) Go();
    }
    if (year <= RandomRoll(8) + 1975 && Chance() < 0.25 + 0.3 * U()) {
      Punt();
      if (t <= RandomRoll(2) + 1 && y < 36) Go();
      if (y <= 15) Go();
      if (Chance() < 0.1 * U() + 0.15 * U() && t <= RandomRoll(9)) Go();
    }
  }
  if (m < -3 && t <= RandomRoll(3) + 4 && Gsl() < 210) Go();
  if (year <= RandomRoll(10) + 1925 && y > 30 && t > RandomRoll(2) + 2) Punt();
  if (year < 1929 && y > 30 && t > RandomRoll(2) + 4) Punt();
  if (y <= 1) {
    if (q < 4 && RandomRoll(2) == 1) Go();
    if (q == 4 && m < -3 && RandomRoll(2) == 1 && Clock() < RandomRoll(300) + 300) Go();
  }
  if (RandomRoll(3) >= t && m < -3 && Gsl() < RandomRoll(60) + 150) Go();
  if (t <= RandomRoll(4) + 6 && m < -3 && Gsl() < 120) Go();
  if (t <= RandomRoll(4) + 10 && m < -3 && Gsl() < 75) Go();
  // A deficit of 4 to 11 points, or 4 to 10 without the two-point rule, goes for it whatever the
  // distance, since a field goal alone would not catch up.
  if (Gsl() < RandomRoll(30) + 90 && m < -3 && m >= -TwoPt() - 10) Go();
  if (Gsl() < 240 && m < -14) Go();
  // Placed after the go rules on purpose of order: in the last seconds of a half the kick
  // overrides them, under ten seconds without looking at the chance.
  if (H() < 25 && Chance() > 0.1 + 0.1 * U() && !HasTimeout()) Kick();
  if (H() < 10) Kick();
  if (Leading() && Clock() < 120 && q == 4 && Chance() < 0.1 + 0.1 * U() && Ked() >= RandomRoll(5) + 47) Punt();
  if (TwoPointSnap()) Go();
  if (Is("FG") && Leading() && Chance() < 0.55 + 0.15 * U() && Ked() >= L() + RandomRoll(3) + 47 &&
      Ked() >= L() + Range() - RandomRoll(2) - 2) {
    Punt();
    if (y <= RandomRoll(5) + 35 && t <= RandomRoll(2) && RandomRoll(5) == 1) Go();
  }
  if (Is("FG") && q < 4 && Ked() >= RandomRoll(2 * L() + 3) + L() + 31 && Chance() < 0.1 + 0.1 * U()) {
    if (t < RandomRoll(2) && y <= RandomRoll(5) + 30 && t < RandomRoll(3) + 3) Go();
    if (y > RandomRoll(7) + 40 && t >= RandomRoll(3) + 1) Punt();
  }
  return false;
}

// Splits the field into four zones, farthest first. The two far zones keep the code from
// LevelRules() unless a rule matches; the two near ones start again from going for it and add
// reasons to punt.
void OutOfRangeRules() {
  const int y = ToGoal(), t = ToGo(), q = Quarter(), m = Margin(), year = SeasonYear();
  // Rolled once and reused, so both far zones share the same border within one decision.
  const int far = RandomRoll(5) + 39;
  if (y > far && y > 49) {
    if (Gsl() < 180 && Trailing()) Go();
    if (Gsl() < 360 && m < -10 && t < 7 && y < RandomRoll(10) + 45) Go();
    if (y > 65 && Gsl() > 300) Punt();
    if (year <= RandomRoll(7) + 1925 && t > 0 && y > RandomRoll(10) + 25) Punt();
    if (Leading() && q > 3 && y > 45) Punt();
    if (q == 4 && y >= 45 && y <= 55) {
      if (m < -20 && t <= RandomRoll(2) + 2) Go();
      if (m < -14 && Qs() < 360 && t <= RandomRoll(2) + 2) Go();
    }
    return;
  }
  if (y > far) {
    if (Trailing() && t < 2 && RandomRoll(2) == 1 && Gsl() < 180) Go();
    if (y < 41 && Trailing() && q < 4 && RandomRoll(4) == 1 && t <= RandomRoll(2)) Go();
    if (year < 1930 && t >= RandomRoll(2) + 2 && y > 25) Punt();
    return;
  }
  if (y > RandomRoll(5) + 32) {
    Go();
    if (t >= RandomRoll(3) + 3) Punt();
    if (y >= RandomRoll(5) + 37 && t >= RandomRoll(2) + 1) Punt();
    if (t >= RandomRoll(3) + 3 && y > RandomRoll(3) + 34) Punt();
    if (t < 2 && y < 37) Go();
    if (year < 1930 && t > RandomRoll(2) + 1 && y > 25) Punt();
    if (Gsl() < 240) {
      const int behind = Opp() - Own();
      // The bigger the deficit, the longer the distance accepted: more than ten behind tries up to
      // 10 yards, four to ten behind up to 6. A tied score changes nothing here.
      if (behind > 10) {
        if (t < 11) Go();
      } else if (behind >= 4) {
        if (t < 7) Go();
      } else if (behind >= 1) {
        if (Clock() < 180) Go();
      } else if (Leading()) {
        if (t > 0) Punt();
        if (RandomRoll(3) == 1) Punt();
      }
    }
    if (Leading() && q == 4 && Clock() < 360 && t > 0 && y > 35) Punt();
    if (y > 35 && Difference() > 14 && Clock() > 240) Punt();
    return;
  }
  Go();
  if (t >= RandomRoll(3) + 3) Punt();
  if (y >= RandomRoll(4) + 34 && t >= RandomRoll(3)) Punt();
  if (y > 29 && t >= RandomRoll(5) + 3) Punt();
  if (year <= RandomRoll(8) + 1925 && t > RandomRoll(2) + 1 && y > 30) Punt();
  if (year <= RandomRoll(8) + 1925 && t > RandomRoll(3) + 1 && y > 35) Punt();
}

}  // namespace

// Starts from a punt and lets the level rules argue against it, then the adjusted kicker range
// decides which set of rules finishes the choice.
bool ApplyFourthDownRules() {
  Punt();
  int g = FourthDownLevelOf(ToGoal(), ToGo());
  LevelRules(g);
  // Overwrites the shared range late in the game, so Range() gives the new value to the test
  // below, to the in-range rules and to FinalChecks(). The floor of 35 applies at any time.
  if (Quarter() > 3 && Clock() < 180) Game.KickerRange = KickerLongest() + RandomRoll(3);
  if (Game.KickerRange < 35) Game.KickerRange = 35;
  // Reads the level afresh because LevelRules() changed only its own copy; the modern increase is
  // then rolled again.
  g = FourthDownLevelOf(ToGoal(), ToGo());
  if (Modern()) g += RandomRoll(g);
  const double allowance = RangeAllowance(g);
  // With a range of 45 and an allowance of -8, a KickerEraDistance of 37 is in range and 38 is
  // not.
  if (Ked() <= Range() + allowance) return InRangeRules(g);
  OutOfRangeRules();
  return false;
}

}  // namespace gv
