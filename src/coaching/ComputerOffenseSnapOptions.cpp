// The special plays and snap options of the computer offensive coach: seam and isolation
// passes, the play category, shotgun and pistol, the push play, must-pass and out-of-bounds
// routes, passes by backs and direct snaps, option runs and the Hail Mary, and the final
// fixes (hard count, longer routes, backfield).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "coaching/ComputerOffense.h"
#include "coaching/OffenseCoachHelpers.h"
#include "coaching/OffenseStages.h"
#include "league/EraTable.h"
#include "engine/formulas/SnapCalls.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "platform/Texts.h"

namespace gv {

using namespace offense;

namespace {

// Returns a reference, so assigning to Call() rewrites Game.OffensePlayCall itself; the stages
// below hand their choice on that way.
std::string& Call() { return Game.OffensePlayCall; }
// The call read for tests against literals, each a length check and a compare in place.
CodeText CallText() { return {Game.OffensePlayCall}; }
int Qs() { return Game.QuarterSecondsLeft; }
// Given as a number so it can be multiplied into point margins: 3 * t + 21 is 24 with the
// conversion in force and 21 without.
int TwoPt() { return LeagueRules.TwoPointConversion != 0 ? 1 : 0; }
int Difference() { return std::abs(Own() - Opp()); }
// The plan's level for the current plan cell. Level 0 rules the shotgun out, 2 leaves the computed
// share alone and 5 skips the percentage test.
int ShotgunLevel() { return Plan().ShotgunOption[PlanCell()]; }
int PistolLevel() { return Plan().PistolOption[PlanCell()]; }
int Qb() { return SlotPlayer(6); }
// The stored season is an offset from 1850, so 85 stands for 1935.
int RealYearOf(int p) { return RealOf(p).SeasonYearOffset + 1850; }
void RandomDirection() { Game.RunDirection = RandomRoll(2) == 1 ? "R" : "L"; }

// The shotgun year of the offence: a year outside 1920..2050 counts as 2006.
int ShotgunYear() {
  const int y = SeasonYear();
  return (y < 1920 || y > 2050) ? 2006 : y;
}
// Indexes the table directly by year, so callers pass the result of ShotgunYear, which stays
// within 1920..2050.
double ShotgunShare(int year) { return StartupTables.ShotgunPercentByYear[year]; }

// The era's share of running plays, blended with the offence's own for a team that is not
// a draft team, held to 25..70.
void SetEraRunShare(int year) {
  // Sacks are added to the plays as a percentage of pass attempts. With 30 runs, 30 passes and 10
  // percent sacks there are 63 plays, a run share of about 47.6; a team's own 55 then blends it to
  // about 51.3.
  const double r = EraValue(Era.EraRushAttempts, 1, year);
  const double a = EraValue(Era.EraPassAttempts, 1, year);
  const double k = EraValue(Era.EraSackPercent, 1, year);
  const double plays = r + a + a / 100 * k;
  // A year without era figures counts as an even split rather than dividing by zero.
  double share = plays > 0 ? r / plays * 100 : 50;
  if (!DraftTeam()) share = (share + Game.TeamRunPercent[Side()]) / 2;
  Game.RunPlayPercent = std::clamp(share, 25.0, 70.0);
}

// A pass by the slot player t of the snap's direct-snap taker: the target, the depth and
// the route.
void DirectSnapPass(int target) {
  // The target replaces the taker as BallCarrier, so the caller has to store the taker in
  // PasserSlot before this call.
  Game.BallCarrier = SlotPlayer(target);
  Call() = RandomRoll(3) == 1 ? "SHORT" : "MEDIUM";
  Game.PassRoute = RandomRoll(3) == 1 ? "OUT" : "HITCH";
}

// The roll against the down lets first down through, second down two times in three, third down
// once in three, and fourth down never. From the fourth quarter on, ClockAtSnap must also be above
// 360.
bool DirectSnapSuits() {
  return (Game.ClockAtSnap > 360 || Quarter() < 4) && RandomRoll(3) >= Down() && ToGo() >= 3 && ToGo() <= 10;
}

// Slot 6 can be empty, so it is tested before its season line is read.
bool QbHasCatches() { return Qb() != 0 && RealOf(Qb()).Receptions > 0; }

}  // namespace

void ChooseSeamAndIsolationPasses() {
  bool chosen = false;
  // One MEDIUM call in fifteen and one SHORT call in four become candidates; other calls keep
  // chosen false.
  if (CallText() == "MEDIUM") chosen = RandomRoll(15) == 1;
  else if (CallText() == "SHORT") chosen = RandomRoll(4) == 1;
  // The distance must be at least 3 or 4 yards and at most 10 to 12, both ends redrawn at each
  // call. After the third quarter, 121 to 320 seconds must also remain.
  if (chosen && ToGo() >= RandomRoll(2) + 2 && ToGo() <= RandomRoll(3) + 9 &&
      (Quarter() <= 3 || Qs() >= RandomRoll(200) + 120)) {
    // The route belonged to the SHORT or MEDIUM call that is being replaced, so it is dropped with
    // it.
    Game.PassRoute.clear();
    Call() = RandomRoll(100) <= 25 ? "SEAM" : "ISOLATE";
  }
  // Calls that were already SEAM or ISOLATE on entry reach this point too. Half of them stop here
  // and ignore the scouting.
  if (!CallIs({"SEAM", "ISOLATE"}) || RandomRoll(2) != 1) return;
  const int def = OtherSide();
  // The count is held to the table's size because it bounds the loop over the scouting entries.
  const int logged = std::clamp(Game.GameDefenseScoutingCount[def], 0, GameScoutingEntries);
  int man = 0;
  for (int i = 1; i <= logged; ++i) {
    const int code = Game.GameDefenseScouting[def][i].Codes[5];
    if (code >= 4 && code <= 6) ++man;
  }
  // Leaves before the division; ManCoverageShare then keeps its earlier value.
  if (logged == 0) return;
  Game.ManCoverageShare = static_cast<double>(man) / logged;
  // With four entries or fewer the share is recorded but does not change the call.
  if (logged <= 4) return;
  // The two tests are branches of one choice, so a call switches at most once and a fresh SEAM is
  // not tested again.
  if (CallText() == "ISOLATE") {
    if (Game.ManCoverageShare < 0.6 + 0.15 * U()) Call() = "SEAM";
  } else if (Game.ManCoverageShare < 0.8 + 0.15 * U()) {
    Call() = "ISOLATE";
  }
}

// The calls of play category 1 (the runs), kept as one table: a list written at the test
// would be copied onto the stack at every call before it is read.
constexpr std::string_view CategoryOneCalls[] = {
    "STATUE", "DELAYDRAW", "DRAW",   "DIVE",      "TRAP",     "OFFTACKLE", "ENDAROUND", "REVERSE",
    "SWEEP",  "PITCH",     "QUICK",  "RBRUN",     "QBRUN",    "QBPITCH",   "OVERTOP",   "BOOTLEG",
    "QBFLOP", "DOUBLEREV", "JETSWEEP", "STRETCH", "QBSNEAK",  "PUSH",      "FAKEREVERSE", "QBKNEEL"};

// Everything outside the table falls into category 2, SPIKE included. The view points into
// Game.OffensePlayCall, which is not changed while it is in use.
void SetCategoryOfCall() {
  const std::string_view call = Game.OffensePlayCall;
  const auto same = [call](std::string_view c) { return SameCode(call, c); };
  if (std::any_of(std::begin(CategoryOneCalls), std::end(CategoryOneCalls), same)) {
    Game.PlayCategory = 1;
    // A run in the last 15 seconds of the second quarter, more than 50 yards from the goal, takes
    // tempo 3.
    if (Quarter() == 2 && Qs() < 15 && ToGoal() > 50) Game.OffenseTempo = 3;
    return;
  }
  Game.PlayCategory = 2;
}

// Scores the shotgun against GamePlanPercent, tries the pistol mostly where the shotgun failed,
// then applies the vetoes. The percentage tests write only "Y", so when they all fail the value
// ShotgunFormation had on entry stands.
void ChooseShotgunAndPistol() {
  const int year = ShotgunYear();
  // Must come first: the score below reads the RunPlayPercent set here.
  SetEraRunShare(year);
  const double p = Game.GamePlanPercent;
  const int level = ShotgunLevel();
  // Worked through without the random part: a run share of 50 and a shotgun share of 62 give 47,
  // then 44.18 after the second 0.94. Level 2 keeps that, level 4 multiplies it by 1.4 to about
  // 61.9.
  double s = 0.94 * Game.RunPlayPercent - 0.7 * (62 - ShotgunShare(year));
  s = (s + RandomRoll(5) - RandomRoll(5)) * 0.94;
  s *= 1 + 0.2 * (level - 2);
  if (ToGo() == 0 && (Qs() > 360 || Quarter() == 1 || Quarter() == 3)) s *= 0.5;
  if (level == 5) Game.ShotgunFormation = "Y";
  else if (p <= s + U()) Game.ShotgunFormation = "Y";
  else if (p <= s + 0.1 * U() && RandomRoll(10) <= 5) Game.ShotgunFormation = "Y";
  // In the first half an era with almost no shotgun can still lose the formation here, even at
  // level 5.
  if (3 * U() > ShotgunShare(year) && Quarter() < 3) Game.ShotgunFormation = "N";

  Game.PistolFormation = 0;
  // A chosen shotgun still gives the pistol a try once in fifteen.
  if (Game.ShotgunFormation == "N" || RandomRoll(15) == 1) {
    const int l = PistolLevel();
    int& pistol = Game.PistolFormation;
    // The four tests from here can only switch the pistol on, and those after them only off, so a
    // later veto beats any earlier success. Level 5 passes this first roll half the time.
    if (l >= RandomRoll(10)) pistol = 1;
    if (RandomRoll(4) == 1 && l >= RandomRoll(2) + 2) pistol = 1;
    if (Game.PlanDown > 2 && Game.ToGoBucket >= RandomRoll(3) + 2 && l >= RandomRoll(10)) pistol = 1;
    if (Game.PlanDown > 2 && Game.ToGoBucket >= RandomRoll(3) + 4 && l >= RandomRoll(10)) pistol = 1;
    const int backs = Backs(), receivers = Receivers();
    if (backs > 1 && RandomRoll(10) < 10) pistol = 0;
    if (receivers < 3 && RandomRoll(10) < 10) pistol = 0;
    if (receivers < 3 && ToGo() < 11 && Down() == 1 && RandomRoll(2) == 1) pistol = 0;
    if (receivers < 3 && RandomRoll(10) >= ToGo() && RandomRoll(2) == 1) pistol = 0;
    if (receivers <= 1) pistol = 0;
    // Third and 7 makes 21 and rules the pistol out; second and 10 makes 20 and does not.
    if (Down() * ToGo() > 20) pistol = 0;
    if (RandomRoll(2) == 1 && p > RandomRoll(40) + 30) pistol = 0;
  }
  // The year limit is drawn from 2006 to 2010, so seasons up to 2006 lose the pistol seven times
  // in ten and seasons from 2011 never lose it here.
  if (Game.PistolFormation == 1 && SeasonYear() <= RandomRoll(5) + 2005 && RandomRoll(10) < 8) Game.PistolFormation = 0;
  // The pistol wins over the shotgun, which keeps the two from being set together.
  if (Game.PistolFormation == 1) Game.ShotgunFormation = "N";

  const int m = Margin(), t = TwoPt(), dd = Down() * ToGo();
  bool neither = false;
  if (Quarter() == 4) {
    if (m > 13 || (m > 8 && Game.ClockAtSnap < 500) || (m > 3 * t + 21 && dd < 16) ||
        (Qs() < 180 && m > 2 * t + 14 && dd < 16) || m > 4 * t + 28)
      neither = true;
  }
  // These calls are run from neither formation, whatever the percentages chose.
  if (CallIs({"QBKNEEL", "QBSNEAK", "PUSH", "SPIKE", "ENDAROUND", "JETSWEEP", "REVERSE", "DOUBLEREV", "STATUE"}))
    neither = true;
  if (neither) {
    Game.ShotgunFormation = "N";
    Game.PistolFormation = 0;
  }
  // Needed although level 0 already lowers the score: it multiplies it by 0.6, not by zero, so the
  // percentage test can still succeed.
  if (level == 0) Game.ShotgunFormation = "N";
  if (PistolLevel() == 0) Game.PistolFormation = 0;
  if (Leading() && Gsl() < 120) {
    Game.ShotgunFormation = "N";
    Game.PistolFormation = 0;
  }
  if (Game.ShotgunFormation == "Y") Game.FieldRedrawPending = "Y";
  // The league's rules come last in this method so that no choice above can bring back a forbidden
  // formation.
  if (LeagueRules.AllowShotgun == 0) Game.ShotgunFormation = "N";
  if (LeagueRules.AllowPistol == 0) Game.PistolFormation = 0;
}

void ChoosePushPlay() {
  if (LeagueRules.AllowPushPlay == 0 || CallText() != "QBSNEAK" || Game.DirectSnapSlot != 0 || SeasonYear() <= 2021)
    return;
  const int carrier = Game.BallCarrier;
  // The carrier indexes both the season lines and the name table, so the two ways to a push play
  // below are closed to a number outside the roster.
  const bool validCarrier = carrier >= 1 && carrier <= RosterSize;
  bool push = false;
  if (validCarrier && RandomRoll(5) == 1) {
    const PlayerSeasonStats& real = RealOf(carrier);
    // Attempts are tested for being above zero before they divide the yards.
    if (real.RushAttempts > real.Games * (1.5 + 2 * U()) && real.RushAttempts > 0 &&
        static_cast<double>(real.RushYards) / real.RushAttempts >= 3 + 3 * U())
      push = true;
  }
  // An empty configured name switches this way off. Otherwise a carrier whose trimmed last name
  // matches, upper or lower case alike, gets the push seven times in ten.
  const std::string favoured = Trim(OffenseCoachConfig.PushPlayQuarterbackLastName);
  if (!push && validCarrier && !favoured.empty() && RandomRoll(10) <= 7 &&
      UCase(Trim(League.PlayerLastNames[Side()][carrier])) == UCase(favoured))
    push = true;
  // Comes after both ways of choosing the push, so more than two receivers or a backfield set
  // above 1 cancels either.
  if (Receivers() > 2 || Game.BackfieldSet > 1) push = false;
  // PUSH is in the category 1 table as QBSNEAK is, so the play category need not be set again.
  if (push) Call() = "PUSH";
}

void ChooseMustPassAndRouteOptions() {
  const int gsl = Gsl();
  if (gsl < RandomRoll(60) + 60 && Trailing()) {
    if ((CallIs({"LONG", "BOMB", "HAILMARY"}) && gsl < 60) ||
        (CallText() == "MEDIUM" && ToGoal() > 20 && RandomRoll(2) == 1 && gsl < 60 && RandomRoll(2) == 1))
      Game.MustPass = "Y";
  }
  auto outRoute = [] {
    Game.PassRoute = "OUT";
    Game.HeadOutOfBounds = "Y";
  };
  // Reads PlayCategory, so the category must be set before this method runs. Two passes in three
  // get the out route here, and a BOMB keeps its own.
  if (Game.SecondsLeftInHalf < 150 && ToGoal() < 80 && Game.PlayCategory == 2 && RandomRoll(3) < 3 && CallText() != "BOMB")
    outRoute();
  if (gsl < 240 && Game.PlayCategory == 2 && Margin() < 1 && RandomRoll(3) < 3 && CallText() != "BOMB") outRoute();
  if (gsl < RandomRoll(120) + 120 && Leading()) Game.StayIn = 1;
}

namespace {

// The slot (1..6) whose player throws a pass of the backs' pass stage.
int DrawBackPasser() {
  // Repeats a weighted draw until some slot is picked. Slots 1 to Backs() can win through their
  // passing record; slot 6, the quarterback, wins through a separate one-in-six roll.
  const int backs = Backs();
  for (int draws = 0; draws < 10000; ++draws) {
    const int s = RandomRoll(6);
    // A slot beyond the backs is drawn again, and the wasted draw still counts toward the 10000.
    if (s != 6 && s > backs) continue;
    int picked = 0;
    const int p = s <= 5 ? SlotPlayer(s) : 0;
    if (p != 0) {
      const PlayerSeasonStats& real = RealOf(p);
      const PlayerSeasonStats& replay = ReplayOf(p);
      const double p1 = PerGame(real.PassAttempts, real.Games);
      const double p2 = PerGame(replay.PassAttempts, replay.Games);
      // The roll's range sets the odds: 30 attempts in 10 games are tested against 1..600, a 5
      // percent chance.
      double l = real.Games * 60.0;
      // A back who throws more per game in the replay than he really did gets a wider range and so
      // worse odds; one who throws less gets a narrower range. This pulls the replay toward his
      // real rate.
      if (replay.Games >= RandomRoll(3) && p2 > p1 * (1 + 0.3 * U())) l *= 1.5;
      if (replay.Games >= RandomRoll(3) && p1 * (1 - 0.3 * U()) > p2) l *= 0.5;
      // Seasons up to a limit drawn from 1936 to 1945 shrink the range: 600 becomes 180, and 30
      // attempts then succeed about one time in six.
      if (RealYearOf(p) <= RandomRoll(10) + 1935) {
        l *= 0.3;
        if (replay.Games >= RandomRoll(5)) l *= 0.3;
        if (replay.Games >= RandomRoll(5) && p1 > p2) l *= 0.3;
      }
      if (real.PassAttempts >= RandomRoll(static_cast<int32_t>(RoundEven(l)))) picked = s;
    }
    // Replaces even a back picked in this same draw.
    if (RandomRoll(6) == 1) picked = 6;
    if (picked != 0) return picked;
  }
  // Every counted draw failed for this long: the quarterback throws.
  return 6;
}

void PassesByBacks() {
  if (Game.PlayCategory != 2) return;
  const int picked = DrawBackPasser();
  // Slot 6 means the call, the passer and the ball carrier stay as they were.
  if (picked == 6) return;
  if (CallIs({"LONG", "BOMB"}) && Game.BackfieldSet > 7) return;
  Call() = "RBPASS";
  // PasserSlot receives the roster player, not the lineup slot picked.
  Game.PasserSlot = SlotPlayer(picked);
  Game.BallCarrier = SlotPlayer(picked);
}

void SingleWingPass() {
  if (Game.BackfieldSet != 17 || RandomRoll(2) != 1) return;
  // The first roll gives slots 2 to 6 evenly and the second moves half of all cases to 6, so slot
  // 6 comes up 60 percent of the time and each other slot 10 percent.
  int c = RandomRoll(5) + 1;
  if (RandomRoll(2) == 1) c = 6;
  const int p = SlotPlayer(c);
  if (p == 0) return;
  const PlayerSeasonStats& real = RealOf(p);
  const double q = PerGame(real.PassAttempts, real.Games);
  // Four attempts per game pass the first roll four times in ten; the second gives occasional
  // passers a further chance.
  if ((q >= RandomRoll(10) || (q >= RandomRoll(3) && RandomRoll(5) == 1)) && real.PassAttempts > 0) {
    Call() = "RBPASS";
    Game.BallCarrier = p;
  }
}

void DirectSnaps() {
  if (SeasonYear() <= 2007) return;
  const int backs = Backs();
  if (backs > 0) {
    const int b = SlotPlayer(1);
    // The empty slot is ruled out first because the later tests read that player's season line.
    if (b != 0 && RandomRoll(15) == 1 && RealOf(b).PassAttempts >= RandomRoll(5) &&
        RealOf(b).RushAttempts >= RandomRoll(5) && DirectSnapSuits()) {
      Game.ShotgunFormation = "Y";
      Game.DirectSnapSlot = 1;
      Game.BallCarrier = b;
      Call() = "DRAW";
      if (RandomRoll(2) == 1) {
        Call() = "SWEEP";
        RandomDirection();
      }
      // A draw is turned into a sweep when Gsl() is under 120 and the margin is above 14.
      if (CallText() == "DRAW" && Gsl() < 120 && Margin() > 14) {
        Call() = "SWEEP";
        RandomDirection();
      }
      if (RandomRoll(3) == 1) {
        // Set before DirectSnapPass, which overwrites BallCarrier with the target.
        Game.PasserSlot = b;
        // Gives slots 2 to 5, so the taker in slot 1 is not his own target.
        int t = RandomRoll(4) + 1;
        if (RandomRoll(3) == 1 && QbHasCatches()) t = 6;
        DirectSnapPass(t);
      }
    }
  }
  if (Receivers() > 0) {
    // Receivers are numbered straight after the backs: with two backs the first receiver is slot
    // 3. When both blocks succeed, this one's taker and call replace the back's.
    const int r = backs + 1;
    const int w = SlotPlayer(r);
    if (w != 0 && RandomRoll(50) == 1 && RealOf(w).PassAttempts >= RandomRoll(3) &&
        RealOf(w).RushAttempts >= RandomRoll(5) && DirectSnapSuits()) {
      Game.ShotgunFormation = "Y";
      Game.DirectSnapSlot = r;
      Game.BallCarrier = w;
      Call() = "DRAW";
      if (RandomRoll(2) == 1) {
        Call() = "SWEEP";
        RandomDirection();
      }
      if (RandomRoll(3) == 1) {
        Game.PasserSlot = w;
        int t = RandomRoll(5);
        // With the taker in slot 3, a roll of 3 moves the target to slot 5.
        if (t == r) t = 5;
        if (RandomRoll(3) == 1 && QbHasCatches()) t = 6;
        DirectSnapPass(t);
      }
    }
  }
}

}  // namespace

// The order matters: each stage can overwrite the call and the ball carrier left by the one before
// it.
void ChooseTrickPassersAndDirectSnaps() {
  PassesByBacks();
  SingleWingPass();
  DirectSnaps();
}

void ChooseOptionRunsAndHailMary() {
  Game.TripleOptionCall = 0;
  Game.OptionPlay = 0;
  if (Game.PlayCategory == 1 && Qb() != 0) {
    const int l = Plan().QbOptionPlays[PlanCell()];
    const PlayerSeasonStats& qb = RealOf(Qb());
    // The added 1 prevents a division by zero for a quarterback without passes; 50 runs and 99
    // passes give 0.5.
    const double k = static_cast<double>(qb.RushAttempts) / (qb.PassAttempts + 1);
    // Level 3 passes the first roll three times in ten. The pistol adds a second roll that it
    // passes half the time, 65 percent in all.
    if ((l >= RandomRoll(10) || (Game.PistolFormation == 1 && l >= RandomRoll(6))) && Backs() > 0 &&
        k > 0.1 + 0.2 * U()) {
      if ((CallText() == "DIVE" && Game.BallCarrier == SlotPlayer(2)) ||
          (CallText() == "PITCH" && Game.BallCarrier == SlotPlayer(1))) {
        if (Backs() > 1) Game.TripleOptionCall = 1;
        if (!College() && 0.1 + 0.2 * U() > k) Game.TripleOptionCall = 0;
      }
      if (!College() && SeasonYear() > 2009) {
        const bool qbCarries = Game.BallCarrier == Qb();
        // The quarterback's own run becomes a SWEEP and the first back's becomes a PITCH, so a
        // SWEEP by that back changes its call here.
        if ((CallIs({"PITCH", "SWEEP"}) && Game.BallCarrier == SlotPlayer(1)) || qbCarries) {
          Call() = qbCarries ? "SWEEP" : "PITCH";
          Game.OptionPlay = 1;
        }
      }
    }
  }
  if (ToGoal() >= 41 && ToGoal() <= 60) {
    // The fourth-quarter case needs a trailing offence; the end of the second quarter does not
    // look at the score.
    const bool hailMary = (Quarter() == 4 && Trailing() && Game.ClockAtSnap < 10) ||
                          (Quarter() == 2 && Game.ClockAtSnap < 5);
    if (hailMary) {
      Call() = "HAILMARY";
      // The play routines run a Hail Mary as a pass, whatever the call it replaced.
      Game.PlayCategory = 2;
    }
  }
}

void FinishSnapOptions() {
  // Repeated here because a direct snap sets the shotgun without asking the plan's level.
  if (ShotgunLevel() == 0) Game.ShotgunFormation = "N";
  if (Game.BackfieldSet != 0) Game.FieldRedrawPending = "Y";
  // Follows the level test on purpose: backfield set 17 uses the shotgun even at level 0.
  if (Game.BackfieldSet == 17) Game.ShotgunFormation = "Y";
  Game.HardCountOn = 0;
  // The first three quarters go straight to the plan's roll. Later, the down, distance, score,
  // tempo and clock must all fit first.
  if (((Down() > 2 || RandomRoll(10) == 1) && ToGo() < 6 && Difference() < 36 && Game.OffenseTempo == 0 &&
       Qs() > 120) ||
      Quarter() < 4) {
    // Level 5 makes 50 and succeeds half the time; level 0 never does.
    if (10 * Plan().HardCountOption[PlanCell()] >= RandomRoll(100)) Game.HardCountOn = 1;
  }
  if (Difference() > 15) Game.HardCountOn = 0;
  Game.RoutePlusOption = 0;
  if (Game.PlayCategory == 2 && RandomRoll(3) == 1) {
    int b = 0;
    bool need = false;
    if (CallText() == "SHORT") {
      b = 9;
      need = Down() > 2;
    } else if (CallIs({"MEDIUM", "LONG"})) {
      b = CallText() == "MEDIUM" ? 12 : 15;
      need = Down() >= RandomRoll(2) + 1;
    }
    // A SHORT pass on third and 12 meets a limit of 10 to 13, passes it three times in four, and
    // then needs a one-in-five roll.
    if (need && ToGo() >= RandomRoll(4) + b && RandomRoll(5) == 1) Game.RoutePlusOption = 1;
    if (CallIs({"SHORT", "MEDIUM", "LONG", "BOMB"}) && RandomRoll(30) == 1) Game.RoutePlusOption = 1;
  }
  // Waits until the formations are settled, since set 17 can still switch the shotgun on above.
  if (Game.BackfieldSet == 1 && (Game.PistolFormation == 1 || Game.ShotgunFormation == "Y")) Game.BackfieldSet = 0;
}

}  // namespace gv
