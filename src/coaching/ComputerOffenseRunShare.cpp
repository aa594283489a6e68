// The run percentage of the computer offence: the plan's share of runs for the down and
// distance, adjusted for personnel, weather, the opposing front, field position, era, the
// players' replay usage, score and clock and urgency, with the snap's default run kinds.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "coaching/ComputerOffense.h"
#include "coaching/OffenseCoachHelpers.h"
#include "league/LeagueRules.h"

namespace gv {

using namespace offense;

namespace {

// Builds the run share of the coming snap in Game.GamePlanPercent, which the steps read and
// rewrite in place through P(). ComputeRunPercent starts from the plan, adjusts in a fixed order,
// clamps once, then draws the snap's default inside and outside runs and gives urgency, lead and
// era the last word. Many steps are gated on a middle range, so a forced 0 or 100 passes them by.
// Replay balancing compares real with replayed usage and moves the share by 15 points at the most.
double& P() { return Game.GamePlanPercent; }
// Both ends are excluded, so a share of exactly 0 fails even Between(0, P(), 90).
bool Between(double lo, double x, double hi) { return lo < x && x < hi; }

int Qb() { return SlotPlayer(QuarterbackLineupSlot); }
// An empty slot gives player 0, who gets a blank line here. It is static, so callers may keep the
// reference and need no check of their own.
const PlayerSeasonStats& RealLine(int p) {
  static const PlayerSeasonStats none{};
  return p == 0 ? none : RealOf(p);
}
const PlayerSeasonStats& ReplayLine(int p) {
  static const PlayerSeasonStats none{};
  return p == 0 ? none : ReplayOf(p);
}

// Without a lead back the run share falls with the carries of the first man in the slots.
void CutWithoutLeadBack() {
  if (Backs() >= 2 || !(P() >= RandomRoll(3))) return;
  const PlayerSeasonStats& s = RealLine(SlotPlayer(1));
  const double a = PerGame(s.RushAttempts, s.Games);
  if (4 + 3 * U() > a) P() *= 0.5;
  // The cuts stack. When all three tests pass, a share of 40 falls to 40 * 0.5 * 0.1 * 0.05 = 0.1.
  if (1 + 3 * U() > a) P() *= 0.1;
  if (U() > a) P() *= 0.05;
}

void AdjustForWind() {
  if (Game.WindDirection == "-") {
    // The limit is rolled from 4 to 10, so a wind of 10 or more counts on every roll and one below
    // 4 never does.
    if (Game.WindSpeed >= RandomRoll(7) + 3) P() *= 1.1;
  } else if (Game.WindDirection == "+") {
    if (Game.WindSpeed >= RandomRoll(7) + 3) P() *= 0.9;
  }
}

void AdjustForLeadBackWorkload() {
  if (Backs() <= 0) return;
  const PlayerSeasonStats& s = RealLine(SlotPlayer(1));
  const double a = PerGame(s.RushAttempts, s.Games);
  Game.ComputedStatValue = a;
  if (6 * U() > a) P() *= 0.5;
}

// The defence's base front: strong against the run means fewer runs, strong against the
// pass more.
void AdjustForOpposingFront() {
  if (!(Game.ClockAtSnap > 120 && Quarter() < 4 && Between(20, P(), 60))) return;
  int runDefense = 0, passDefense = 0;
  for (int s = 1; s <= LineupSlotCount; ++s) {
    const int p = League.DefenseLineups[OtherSide()][1][s];
    // Slots without a valid roster number add nothing, so a front with gaps rates as weaker.
    if (p < 1 || p > RosterSize) continue;
    runDefense += lineup::Ratings(OtherSide(), p).RunDefense;
    passDefense += lineup::Ratings(OtherSide(), p).PassDefense;
  }
  // Run totals of 49 and up cost 3 points on every roll and 31 or less add 3. The pass totals
  // below work the other way, so a front strong in both cancels out.
  if (runDefense >= RandomRoll(7) + 42) P() -= 3;
  else if (runDefense <= 38 - RandomRoll(7)) P() += 3;
  if (passDefense >= RandomRoll(7) + 37) P() += 3;
  else if (passDefense <= 33 - RandomRoll(7)) P() -= 3;
}

void AdjustForSingleWing() {
  const PlayerSeasonStats& qb = RealLine(Qb());
  const double q = PerGame(qb.PassAttempts, qb.Games);
  // Stored for every backfield, replacing the lead back's figure in the same field.
  Game.ComputedStatValue = q;
  if (Game.BackfieldSet != 17) return;
  if (2 + 4 * U() > q && qb.PassAttempts < qb.RushAttempts) P() *= 1.5;
  // This 0 is not final: AdjustForFieldPosition comes next and can add up to 30 points.
  if (qb.PassAttempts == 0) P() = 0;
}

void AdjustForFieldPosition() {
  static constexpr int Points[7] = {0, 10, 20, 30, -10, -20, -30};
  const int z = FieldPositionBand(ToGoal());
  // Entries 1 to 3 add 10 to 30 points and 4 to 6 take them away: entry 5 turns 45 into 25. Other
  // values change nothing.
  const int entry = Plan().OffenseFieldPositionAdjust[z];
  if (entry >= 1 && entry <= 6) P() += Points[entry];
}

void AdjustForEraAndShortField() {
  if (Between(10, P(), 90)) {
    P() *= 0.95;
    // Applied on top of the 0.95, so near the goal 50 becomes 47.5 and then about 54.6.
    if (ToGoal() <= RandomRoll(5) + 5) P() *= 1.15;
  }
  if (SeasonYear() < 1971 && Between(0, P(), 90)) P() *= 0.95;
  if (SeasonYear() > 2021 && Pro()) P() *= 1.27;
  // Full effect through 1930, none from 1935 on, and decided by the roll in between.
  if (SeasonYear() <= RandomRoll(5) + 1929 && Pro()) P() *= 1.3;
}

void AdjustForRunningQuarterback() {
  const PlayerSeasonStats& real = RealLine(Qb());
  const PlayerSeasonStats& replay = ReplayLine(Qb());
  if (DraftTeam() || !Between(10, P(), 90) || !(real.PassAttempts > 30 && replay.PassAttempts > 10)) return;
  const double r = PerGame(real.PassAttempts, real.Games);
  const double s = PerGame(replay.PassAttempts, replay.Games);
  const std::string_view pos = PositionView(Qb());
  if (SeasonYear() > 2009 && 3 * U() > r && (pos == "QB-RB" || pos == "QB-WR")) {
    if (r > s && P() > 10 + 20 * U()) P() *= 1.1;
  }
}

// A quarterback throwing touchdowns at a higher rate than in his real season is handed
// more runs near the goal, and the other way round.
void BalanceTouchdownPasses() {
  if (!Between(20, P(), 80) || !(ToGoal() <= RandomRoll(10) + 10)) return;
  const PlayerSeasonStats& real = RealLine(Qb());
  const PlayerSeasonStats& replay = ReplayLine(Qb());
  // Both samples must pass 50 attempts, which also keeps the two divisions below defined.
  if (!(real.PassAttempts > 50 && replay.PassAttempts > 50)) return;
  const double t1 = static_cast<double>(real.PassTouchdowns) / real.PassAttempts;
  const double t2 = static_cast<double>(replay.PassTouchdowns) / replay.PassAttempts;
  if (!(t1 > 0 && t2 > 0)) return;
  const double k = t2 / t1;
  // Only the strongest matching tier applies. 20 touchdowns in 400 real attempts against 6 in 100
  // replayed give k = 0.06 / 0.05 = 1.2; if that clears the first bound, 40 becomes 54.
  if (k > 1 + 0.1 * U()) P() = 1.2 * P() + 6;
  else if (k > 1 + 0.03 * U()) P() = 1.1 * P() + 3;
  else if (k < 1 - 0.1 * U()) P() = 0.8 * P() - 6;
  else if (k < 1 - 0.03 * U()) P() = 0.9 * P() - 3;
}

void AdjustForHistoricalLeague() {
  if (SeasonYear() > 1967) return;
  const std::string city = Trim(League.TeamCityNames[1]);
  if (city.empty()) return;
  const std::string a = Trim(OffenseCoachConfig.HistoricalLeagueCityA);
  const std::string b = Trim(OffenseCoachConfig.HistoricalLeagueCityB);
  if ((!a.empty() && city == a) || (!b.empty() && city == b)) P() *= 0.95;
}

void ApplySpecialAdjustment() {
  // Entries 1 to 3 add 10 to 30 points, 4 to 6 subtract as much, 7 and 8 force the share. The
  // score and clock steps that follow can still change a forced value.
  const int entry = Plan().OffenseSpecialAdjust[SpecialCell()];
  if (entry >= 1 && entry <= 3) P() += 10 * entry;
  else if (entry >= 4 && entry <= 6) P() -= 10 * (entry - 3);
  else if (entry == 7) P() = 100;
  else if (entry == 8) P() = 0;
}

void AdjustForDistanceAndClock() {
  if (!(SeasonYear() > RandomRoll(10) + 1940)) return;
  const int downDistance = Down() * ToGo();
  // Third and 13 gives 39 and takes both cuts, so 40 falls to 1.6; second and 14 gives 28 and
  // takes one, leaving 8.
  if (downDistance > 26) P() *= 0.2;
  if (downDistance > 36) P() *= 0.2;
  if (Quarter() == 2 && Game.ClockAtSnap < 120 && ToGoal() >= 11 && ToGoal() <= 59) P() -= 20;
  if (Gsl() < 60 && Own() == Opp() && ToGoal() >= 26 && ToGoal() <= 49) P() -= 40;
}

void AdjustForPassingWorkload() {
  if (!Between(5, P(), 95)) return;
  const int qb = Qb();
  const PlayerSeasonStats& real = RealLine(qb);
  // The roll is at least 1, so two real games are needed and the division below cannot be by zero.
  if (!(real.Games > RandomRoll(5))) return;
  if (!(ReplayLine(qb).Games >= RandomRoll(3))) return;
  if (!(real.PassAttempts > 49)) return;
  const int target = qb == 0 ? 0 : lineup::Ratings(Side(), qb).PassAttemptsBase;
  const double a = (target > 0 ? target : real.PassAttempts) / static_cast<double>(real.Games);
  if (a > 35 + 5 * U()) P() *= 0.8;
}

void AdjustForBacksWorkload() {
  if (!(Backs() > 1 && SeasonYear() > 1934)) return;
  double s = 0;
  for (int i = 1; i <= std::min(Backs(), 5); ++i) {
    const PlayerSeasonStats& r = RealLine(SlotPlayer(i));
    // Rounded after each back, not once at the end: two backs at 2.4 carries give 2, then 4.4
    // rounded to 4, where the plain sum would round to 5.
    s = RoundEven(s + r.RushAttempts / (r.Games + 0.01));
  }
  if (s < RandomRoll(4) + 3) P() *= 0.8;
  if (s < RandomRoll(2)) P() *= 0.8;
}

void StopRunsWithLoneBackWide() {
  // A quarterback with 30 or more real carries escapes this on every roll, since he can run the
  // ball himself.
  if (Backs() == 1 && Game.RbWideFlags[1] == 1 && RealLine(Qb()).RushAttempts < RandomRoll(20) + 10) P() = 0;
}

void ApplyScoreAndClock() {
  // The rules run top to bottom and a later one overwrites an earlier one, so their order matters.
  if (Gsl() < RandomRoll(60) + 120 && Margin() < -7) P() = 0;
  if (Gsl() < RandomRoll(60) + 240 && Margin() < -14) P() = 0;
  if (Gsl() < 60 && Leading() && Game.TimeoutsLeft[OtherSide()] == 0) P() = 100;
  if (Gsl() < 60 && ToGoal() > 35 && Trailing()) P() = 0;
  // Lifts even a 0 set just above: 31 points behind in the fourth quarter with Gsl() at 200, the
  // share goes to 0 and then to 35.
  if (Quarter() > 3 && Margin() < -30 && P() < 35) P() = 35;
  if (Quarter() == 2 && ToGoal() > 70 && Game.ClockAtSnap < 30) P() = 99;
  if (Quarter() == 2 && ToGoal() > 65 && Down() > 2 && ToGo() > 4 && Game.ClockAtSnap < 50) P() = 99;
  if (Gsl() < 20 && !Leading() && ToGoal() >= 21 && ToGoal() <= 64) P() = 0;
  if (Down() == 4 && ToGo() >= RandomRoll(5) + 5 && !Leading()) P() = 0;
  if (Gsl() < 120 && Down() < 3 && Own() > Opp() + 9) P() = 100;
  if (Leading() && Gsl() < 150 && Down() == 1) P() *= 0.05;
  if (Leading() && Gsl() < 150 && Down() == 2 && ToGo() < 11) P() *= 0.1;
}

void BalancePointsForAndAgainst() {
  if (!Between(20, P(), 80)) return;
  const int games = TeamGames();
  if (!(games >= RandomRoll(3)) || games == 0) return;
  // Limited to 15 points a game, so the shift is 7.5 at the most. 240 scored and 160 allowed in 8
  // games give d = 10 and take 5 points off the share.
  const double d = std::clamp(static_cast<double>(Team().PointsFor - Team().PointsAgainst) / games, -15.0, 15.0);
  P() -= d / 2;
}

void ApplyTeamFactor() {
  if (Between(10, P(), 90) && SeasonYear() > 1933) P() *= Game.RunPercentFactor[Side()];
}

void DrawDefaultRunKinds() {
  const int inside = RandomRoll(100);
  // Out of 100 rolls DIVE gets 25, TRAP 31 and OFFTACKLE 44.
  Game.InsideRunCall = inside <= 25 ? "DIVE" : inside <= 56 ? "TRAP" : "OFFTACKLE";
  // 56 of 100 rolls go to the sweep branch, where 1 in 100 becomes a fake reverse. The other 44
  // give PITCH, or QUICK 1 time in 10.
  if (RandomRoll(100) >= 45) {
    Game.OutsideRunCall = "SWEEP";
    if (RandomRoll(100) == 1) {
      Game.OutsideRunCall = "FAKEREVERSE";
      if (SeasonYear() > 2000 && RandomRoll(5) == 1) Game.OutsideRunCall = "STRETCH";
    }
  } else {
    Game.OutsideRunCall = RandomRoll(10) == 1 ? "QUICK" : "PITCH";
  }
}

void ApplyUrgency() {
  if (Game.PlayUrgency == "MUST-PASS") {
    // Seasons up to 1940 keep a twentieth of the share, so 40 leaves 2; from 1960 on it is 0 on
    // every roll.
    if (SeasonYear() < RandomRoll(20) + 1940) P() *= 0.05;
    else P() = 0;
    if (Gsl() < RandomRoll(180) + 180) P() = 0;
  } else if (Game.PlayUrgency == "MUST-RUN") {
    P() = 100;
  }
}

void ProtectLead() {
  const bool twoPoint = LeagueRules.TwoPointConversion == 1;
  // The steps are one, two and three touchdowns with their tries, worth 8 points each where
  // two-point conversions exist and 7 otherwise.
  const int big = twoPoint ? 24 : 21, mid = twoPoint ? 16 : 14, small = twoPoint ? 8 : 7;
  // Runs after ApplyUrgency, so a big enough late lead overrides even MUST-PASS.
  if (Gsl() <= RandomRoll(60) + 240 && Margin() > big) P() = 100;
  if (Gsl() <= RandomRoll(60) + 120 && Margin() > mid) P() = 100;
  if (Gsl() <= RandomRoll(60) + 90 && Margin() > small) P() = 100;
}

void AdjustForCollegeAndEra() {
  if (College() && 10 < P() && P() < RandomRoll(20) + 80) P() *= 1.2;
  if (SeasonYear() <= 2017) {
    // The clamp is already past, so a share of 100 becomes 125 here. Near the goal the next line
    // takes part of the rise back: 40 goes to 50 and then 42.5.
    P() *= 1.25;
    if (10 < P() && P() < RandomRoll(20) + 80 && ToGoal() <= RandomRoll(15) + 7) P() *= 0.85;
  }
  if (SeasonYear() == 2019 && !DraftTeam() && Between(5, P(), 90)) P() *= 0.9;
}

void RunOutTheClock() {
  const int twoPoint = LeagueRules.TwoPointConversion == 1 ? 1 : 0;
  if (!(Quarter() > 3 && Game.QuarterSecondsLeft < RandomRoll(180) + 270 && P() > RandomRoll(20) + 10 &&
        Own() > Opp() + twoPoint + 7))
    return;
  // Each further score of lead repeats the step: without two-point conversions, a share of 40
  // becomes 80 with a lead of 8 to 14, 140 from 15 and 230 from 22.
  P() = 1.5 * P() + 20;
  if (Own() > Opp() + 2 * twoPoint + 14) P() = 1.5 * P() + 20;
  if (Own() > Opp() + 3 * twoPoint + 21) P() = 1.5 * P() + 20;
  if (Game.QuarterSecondsLeft < RandomRoll(120) + 150 && Down() < 3) P() = 1.3 * P() + 20;
}

}  // namespace

void StartRunPercentFromPlan() {
  double p = Plan().RunPercent[PlanCell()];
  const int v = Plan().NextGameOffenseRun;
  // 5 is neutral and each step away from it is worth a tenth: 7 turns 45 into 54, 3 turns it into
  // 36.
  if (v != 5) p *= 1 + 0.1 * (v - 5);
  Game.GamePlanPercent = p;
}

void ComputeRunPercent() {
  StartRunPercentFromPlan();
  CutWithoutLeadBack();
  AdjustForWind();
  AdjustForLeadBackWorkload();
  AdjustForOpposingFront();
  AdjustForSingleWing();
  AdjustForFieldPosition();
  AdjustForEraAndShortField();
  AdjustForRunningQuarterback();
  BalanceRunPercentForReplay();
  BalanceTouchdownPasses();
  AdjustForHistoricalLeague();
  ApplySpecialAdjustment();
  AdjustForDistanceAndClock();
  AdjustForPassingWorkload();
  AdjustForBacksWorkload();
  StopRunsWithLoneBackWide();
  ApplyScoreAndClock();
  BalancePointsForAndAgainst();
  ApplyTeamFactor();
  // The additive steps above can leave the range, so it is restored before the final overrides.
  P() = std::clamp(P(), 0.0, 100.0);
  DrawDefaultRunKinds();
  ApplyUrgency();
  ProtectLead();
  AdjustForCollegeAndEra();
  RunOutTheClock();
}

// ---------------------------------------------------------------------------------------
// Replay-usage balancing
// ---------------------------------------------------------------------------------------

namespace {

void BalanceQuarterbackPassing() {
  const int qb = Qb();
  const PlayerSeasonStats& real = RealLine(qb);
  const PlayerSeasonStats& replay = ReplayLine(qb);
  // The roll asks for 51 to 150 real attempts, so a part-time passer is often left out.
  if (!(real.PassAttempts >= RandomRoll(100) + 50)) return;
  const double p1 = PerGame(real.PassAttempts, real.Games);
  const double p2 = PerGame(replay.PassAttempts, replay.Games);
  if (!(p1 > 10 && p2 > 10)) return;
  const double k = p2 / p1;
  // Throwing more than in the real season means more runs. Only one tier applies: from 40 the four
  // results are 49, 45, 33 and 37.
  if (k >= 1 + 0.05 * U()) P() = 1.15 * P() + 3;
  else if (k >= 1 + 0.01 * U()) P() = 1.1 * P() + 1;
  else if (k <= 1 - 0.05 * U()) P() = 0.9 * P() - 3;
  else if (k <= 1 - 0.01 * U()) P() = 0.95 * P() - 1;
}

void BalanceEarlyEraQuarterback() {
  const int qb = Qb();
  if (qb == 0) return;
  const PlayerSeasonStats& real = RealLine(qb);
  const PlayerSeasonStats& replay = ReplayLine(qb);
  const double p1 = PerGame(real.PassAttempts, real.Games);
  if (!(real.SeasonYearOffset < 100 && p1 > 3)) return;
  const double k = PerGame(replay.PassAttempts, replay.Games) / p1;
  // Comes on top of BalanceQuarterbackPassing. 40 alone becomes 66, and 79.2 with the second rule,
  // before the limit of 15 points brings it back.
  if (k >= 1 + 0.2 * U()) P() = 1.5 * P() + 6;
  if (k >= 1 + 0.2 * U() && real.PassAttempts + RandomRoll(20) < replay.PassAttempts) P() *= 1.2;
}

void BalanceRunningQuarterback() {
  if (!Between(15, P(), 90)) return;
  const PlayerSeasonStats& real = RealLine(Qb());
  const double r1 = PerGame(real.RushAttempts, real.Games);
  if (!(r1 >= 3)) return;
  // 8 real carries a game give a factor of 1.15, so 40 becomes 46; the college rule can add a
  // further 1.25.
  P() *= 1 + 0.03 * (r1 - 3);
  if (College() && r1 >= 3 + 3 * U()) P() *= 1 + 0.05 * (r1 - 3);
}

struct SlotFinds {
  bool runner = false, receiver = false;
};

void BalanceSkillSlot(int i, SlotFinds& found) {
  const int p = SlotPlayer(i);
  if (p == 0) return;
  const PlayerSeasonStats& real = RealOf(p);
  const PlayerSeasonStats& replay = ReplayOf(p);
  double r1 = PerGame(real.RushAttempts, real.Games);
  const double r2 = PerGame(replay.RushAttempts, replay.Games);
  const double c1 = PerGame(real.Receptions, real.Games);
  const double c2 = PerGame(replay.Receptions, replay.Games);
  const int absMargin = std::abs(Margin());
  // A heavy runner is measured against 95% of his real rate, so 20 carries count as 19 in the
  // tests below and he is held back sooner.
  if (r1 > 5 + 10 * U()) r1 *= 0.95;
  // A man without real carries gets 0, so the ratio tests below never treat him as overused.
  const double q = r1 == 0 ? 0 : r2 / r1;
  if (r1 >= 2 + 3 * U()) found.runner = true;
  if (i == 1 && Backs() == 1 && r1 < r2) P() -= 10;
  if (r1 > 7 + 10 * U() && replay.Games >= RandomRoll(8) + 4 && r1 < r2) P() -= 10;
  if (Position(p) == "QB-RB" && r1 > 2 + 2 * U() && r2 > 0.9 * r1) P() -= 5;
  if (i == 6 && !College() && r1 > 4 + 6 * U()) P() *= 1.1;
  if (i <= 5) {
    if (r1 > 3 + 3 * U() && Energy(p) < 100 - 5 * U()) P() -= 3;
    // Compares his carries today with his real rate so far: in the second quarter a man at 16 a
    // game is due 8, and 12 carries pass on every roll.
    if (r1 > 3 + 3 * U() && GameOf(p).RushAttempts > (Quarter() / 4.0) * r1 + RandomRoll(3)) P() -= 3;
  }
  // The quarter roll fades the balancing out: certain in the first quarter, 2 in 3 in the second,
  // 1 in 3 in the third, none later. The three tests stack to as much as 9 points.
  if (RandomRoll(3) >= Quarter() && r1 > 3 + 4 * U() && q > 0.9 + 0.1 * U()) P() -= 3;
  if (RandomRoll(3) >= Quarter() && r1 > 7 + 5 * U() && q > 0.9 + 0.2 * U()) P() -= 3;
  if (RandomRoll(3) >= Quarter() && r1 > 9 + 6 * U() && q > 0.9 + 0.3 * U()) P() -= 3;
  if (absMargin >= RandomRoll(10) + 15) P() -= 5;
  if (r1 > 5 + 7 * U() && q > 1 + 0.1 * U() && RandomRoll(3) >= Quarter() && RandomRoll(2) >= Down() &&
      RandomRoll(10) + 7 >= absMargin)
    P() -= 3;
  if (c1 >= 1 + 2 * U()) found.receiver = true;
  const double qc = c1 == 0 ? 0 : c2 / c1;
  // The mirror image for catches: receivers ahead of their real rate push the share toward the
  // run.
  if (RandomRoll(3) >= Quarter() && c1 > 1.5 + 1.5 * U() && qc > 0.9 + 0.1 * U()) P() += 3;
  if (RandomRoll(3) >= Quarter() && c1 > 2.5 + 2.5 * U() && qc > 0.9 + 0.2 * U()) P() += 3;
  if (RandomRoll(3) >= Quarter() && c1 > 3.5 + 3.5 * U() && qc > 0.9 + 0.3 * U()) P() += 3;
  if (absMargin >= RandomRoll(10) + 15) P() -= 5;
  if (c1 > 3 + 3 * U() && qc > 1 + 0.1 * U() && RandomRoll(3) >= Quarter() && RandomRoll(2) >= Down() &&
      RandomRoll(10) + 7 >= absMargin)
    P() += 5;
}

}  // namespace

void BalanceRunPercentForReplay() {
  if (DraftTeam()) return;
  if (!(TeamGames() >= RandomRoll(3))) return;
  if (P() < 10 || P() > 90) return;
  // The share on entry is kept because the limit at the end is measured from it, however many
  // slots pull the same way.
  const double entry = P();
  BalanceQuarterbackPassing();
  BalanceEarlyEraQuarterback();
  BalanceRunningQuarterback();
  SlotFinds found;
  for (int i = 1; i <= LineupSlotCount && i <= 6; ++i) BalanceSkillSlot(i, found);
  // Without a real runner or receiver in the slots the share moves 20 points; if both are missing,
  // the two moves cancel.
  if (!found.runner) P() -= 20;
  if (!found.receiver) P() += 20;
  // The window around the entry value is applied first, then 1 to 99: an entry of 12 allows -3 to
  // 27, which ends as 1 to 27.
  P() = std::clamp(std::clamp(P(), entry - 15, entry + 15), 1.0, 99.0);
}

}  // namespace gv
