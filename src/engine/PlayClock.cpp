/*
 * Works out how many seconds a play uses, then runs the game clock and prepares the time that may
 * run off before the next snap. ComputePlayElapsedTime leaves its result in Game.PlaySeconds, and
 * DecideClockStoppage subtracts it, so they must run in that order for each play. The second step
 * also decides whether the clock stops, fills the runoff tables by tempo, and updates the drive
 * text, play log, film record and scoreboard. Nearly all state is shared through Game, including
 * ClockBeforePlay and PlayClockLength, which the next play reads.
 */
#include "engine/PlayClock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/EraTable.h"
#include "engine/FilmRecord.h"
#include "engine/PlayLog.h"
#include "engine/Quarters.h"
#include "engine/SnapHelpers.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/SnapCalls.h"
#include "session/GameWindowState.h"
#include "session/PeerMessages.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"

namespace gv {

using namespace snap;

namespace {

int RR(int n) { return RandomRoll(n); }

bool LateInHalf() { return Game.GameQuarter == 2 || Game.GameQuarter >= 4; }
// Ends at quarter 7, unlike LateInHalf, which accepts every quarter from 4 on.
bool WarningPeriod() {
  const int q = Game.GameQuarter;
  return q == 2 || q == 4 || q == 5 || q == 6 || q == 7;
}

// The era's plays per team game for a season year (the nearest year the table holds).
double EraPlays(int year) { return EraValueNearest(Era.EraPlaysPerGame, 1, year); }

// The tempo factor c: above 1 the play takes longer.
double TempoFactor() {
  double c = 1;
  const TeamRecord& off = OffenseTeam();
  const int y = off.SeasonYear;
  // College teams and seasons outside 1920 to 2050 skip the era tables and keep c at 1.
  if (TrimView(off.TeamType) != "C" && y >= 1920 && y <= 2050) {
    const double p = EraPlays(y);
    if (p > 0) {
      const double r1 = Rnd(), r2 = Rnd();
      const double denominator = p + 2 * r1 - 2 * r2;
      // At 62.4 plays a game c is 1; at 78 it is 0.8. The two rolls shift the plays by up to 2
      // either way, and the test on the denominator prevents a division by zero.
      if (denominator > 0) c = 62.4 / denominator;
      const double completion = EraValueNearest(Era.EraCompletionPercent, 1, y);
      if (completion >= 30 && completion <= 30 + RR(25)) c *= 1.03;
      // Feedback that pulls the league toward its era's pace: 5 percent too many plays multiplies
      // c by about 1.31, so plays take longer and fewer fit into a game. The clamp below limits
      // the swing.
      if (Game.LeaguePlaysPerGame > 0) c *= std::pow(Game.LeaguePlaysPerGame / p, 5.5);
    }
    c = std::clamp(c, 0.8, 1.2);
  }
  const int qb = OffensePlayerAt(Game.OffenseSide, 1, 6);
  const int attempts = Line(GameStatSet, Game.OffenseSide, qb).PassAttempts;
  // Once the passer has thrown this often, a factor that would shorten plays is raised to 1.
  if ((attempts > 49 || (attempts > 39 && Game.GameQuarter < 4)) && c < 1) c = 1;
  return c;
}

double BaseSeconds() {
  const bool pass = IsPass(), run = IsRun();
  const std::string& route = Game.PassRoute;
  const int gained = Game.YardsGained;
  double s = RR(3) + 1;
  if (Game.HeadOutOfBounds == "Y") s += 2;
  if (!(SameCode(Game.OffensePlayCall, "SHORT") && SameCode(route, "OUT"))) s += RR(2);
  if (run) {
    s += 2;
    if (RR(10) < gained) s += RR(2);
  }
  if (CallIs({"SWEEP", "PITCH"})) s += 1;
  if (CallIs({"DRAW", "DELAYDRAW"})) s += 2;
  if (CallIs({"REVERSE", "DOUBLEREV", "ENDAROUND"})) s += 3;
  // A quick throw replaces everything added so far, so this must stay ahead of the additions that
  // follow.
  if (pass && Game.QbPressured != "Y" && Game.PassDepth < RR(5)) s = RR(2) + 1;
  if (SameCode(Game.OffensePlayCall, "SCREEN")) s += 1 + RR(3);
  if (pass && !SameCode(route, "OUT") && Game.PassDepth + RR(4) < gained) s += 1;
  if (gained >= RR(3) + 3 || (pass && !SameCode(route, "OUT") && RR(3) + 3 < Game.PassDepth)) s += 1;
  for (int k = 10; k <= 70; k += 10) {
    // One second for about each ten yards, with up to 2 yards of jitter: a run of 34 passes the
    // marks at 10, 20 and 30 and adds 3.
    if (std::abs(gained) >= k + RR(3) - RR(3) || (pass && k < Game.PassDepth)) s += 1;
  }
  return s;
}

// Kicks replace the base seconds; other plays keep them.
double KickSeconds(double s) {
  switch (Game.PlayCategory) {
    case 3: {
      const int r = Game.KickReturnYards;
      // The limit for the shortest band varies from 11 to 20 yards, so a 15-yard return takes 5 to
      // 7 seconds on one play and 6 to 9 on another.
      const int t = RR(10) + 10;
      if (r >= 0 && r <= t) s = RR(3) + 4;
      else if (r <= 20) s = RR(4) + 5;
      else if (r <= 40) s = RR(5) + 6;
      else if (r <= 60) s = RR(5) + 7;
      else s = RR(5) + 8;
      if (Game.KickResultCode == "RD") s += RR(7);
      return s;
    }
    case 4: {
      const int d = Game.FieldGoalDistance;
      if (d <= 29) return RR(2) + 2;
      if (d <= 39) return RR(3) + 2;
      if (d <= 49) return RR(3) + 3;
      return RR(3) + 4;
    }
    case 5: {
      // Whole yards, so no fraction can fall between one band and the next.
      const long long v = Fix(Game.KickoffReturnYards);
      if (v >= 0 && v <= 20) return RR(4) + 4;
      if (v >= 21 && v <= 49) return RR(5) + 7;
      if (v >= 50 && v <= 79) return RR(6) + 9;
      return RR(6) + 11;
    }
    default:
      return s;
  }
}

double CommonAdditions(double s, double c) {
  const bool pass = IsPass();
  if (pass && Game.PasserScrambled == "Y") s += RR(2);
  if (pass && Game.QbRollout == "Y") s += RR(2);
  if (Game.QbPressured == "Y") s += 1;
  if (Game.PassResult == "I" && Game.InterceptionReturnYards > 0) {
    s += 1;
    // A 40-yard return passes two marks and adds 1 + 2 + 2 = 5 seconds.
    for (int mark : {15, 35, 55})
      if (Game.InterceptionReturnYards > mark) s += 2;
  }
  if (CallIs({"BOMB", "LONG", "HAILMARY"}) && s < 7) s = RR(5) + 5;
  // Short plays are left alone. The further c lies from 1, the likelier the change: 1.05 lengthens
  // the play about half the time, 1.1 or more practically always, and exactly 1 never.
  if (s > RR(3) + 3) {
    if (c > 1 + 0.1 * Rnd()) {
      s += 1;
      if (s > RR(4) + 6) s += 1;
    }
    if (c < 1 - 0.1 * Rnd()) {
      s -= 1;
      if (s > RR(5) + 7) s -= 1;
    }
  }
  if (60 + 4 * Rnd() > EraPlays(OffenseTeam().SeasonYear) && s > 3) s += Rnd();
  // Both teams must be from before 1936: 5 seconds become (5 + 4) * 1.4 = 12.6.
  if (Team(1).SeasonYear < 1936 && Team(2).SeasonYear < 1936) s = (s + 4) * 1.4;
  if (RR(15) + 1975 >= Team(1).SeasonYear) s += 2 * Rnd();
  return s;
}

// Samples one offensive player and compares his real and replayed workload per game. Too much work
// in the replay slows the play by a tenth, too little speeds it up, which steers the replay toward
// the real figures.
double CollegePace(double s) {
  if (!CollegeRules()) return s;
  if (RR(3) == 1 && RR(10) + 1995 >= OffenseTeam().SeasonYear) s *= 1.2;
  const int p = OffenseSlotPlayer(RR(6));
  auto rate = [&](int set) {
    const PlayerSeasonStats& l = Line(set, Game.OffenseSide, p);
    // The added 0.1 keeps a player with no games from dividing by zero.
    return (l.RushAttempts + l.Receptions + l.PassAttempts) / (l.Games + 0.1);
  };
  Formulas.RealReplayPerGame[1] = rate(RealStatSet);
  Formulas.RealReplayPerGame[2] = rate(ReplayStatSet);
  const double real = Formulas.RealReplayPerGame[1], replay = Formulas.RealReplayPerGame[2];
  // Both rates must exceed 10. A single replay game never passes, two pass half the time, and
  // three or more always do.
  if (real > 10 && replay > 10 && RR(2) < Line(ReplayStatSet, Game.OffenseSide, p).Games) {
    if (replay > real * (1 + 0.05 * Rnd())) s *= 1.1;
    else if (replay < real * (1 - 0.05 * Rnd())) s *= 0.9;
  }
  return s;
}

double Floors(double s) {
  s = std::max(s, 3.0);
  // A long play can't be too quick: 50 yards passes the marks at 14, 24, 34 and 44 and needs at
  // least 7 seconds. For a pass the depth counts as well as the gain.
  auto floorBy = [&](int yards) {
    yards = std::abs(yards);
    for (int k = 0; k < 7; ++k)
      if (yards > 14 + 10 * k) s = std::max(s, 4.0 + k);
  };
  floorBy(Game.YardsGained);
  if (IsPass()) floorBy(Game.PassDepth);
  return s;
}

bool TypedPlayTime() {
  // A typed 0 is accepted as a real time; a blank field falls through to the computed one.
  return ManualEntryOn() && !Trim(Game.ManualPlayTimeText).empty() && Val(Game.ManualPlayTimeText) >= 0;
}

}  // namespace

// Written from the end into a small buffer: every play stamps its clock a few times, and
// the pieces joined as strings cost several texts for a five-character one.
std::string ClockText(int seconds) {
  // Negative time shows as 0:00. Minutes are not padded, so 125 gives 2:05.
  seconds = std::max(0, seconds);
  char buffer[16];
  char* const end = buffer + sizeof buffer;
  char* p = end;
  const int s = seconds % 60;
  *--p = static_cast<char>('0' + s % 10);
  *--p = static_cast<char>('0' + s / 10);
  *--p = ':';
  int minutes = seconds / 60;
  // Runs at least once, so times under a minute still get their leading 0.
  do {
    *--p = static_cast<char>('0' + minutes % 10);
    minutes /= 10;
  } while (minutes != 0);
  return std::string(p, end);
}

ScoreboardPeriod ShownScoreboardPeriod() {
  const GameState& g = Game;
  ScoreboardPeriod shown{g.GameQuarter, g.QuarterSecondsLeft};
  if (g.GameOver != "Y" || g.GameQuarter <= 4 || g.CollegeStyleOvertime != 0) return shown;
  const int fullPeriod = LeagueRules.QuarterMinutes * 60;
  const int fullOvertime = LeagueRules.OvertimeLength * 60;
  // A finished overtime game whose clock still shows a full period never played that period. With
  // 15-minute quarters, quarter 5 at 900 seconds is shown as quarter 4 at 0:00.
  if (g.QuarterSecondsLeft == fullPeriod || g.QuarterSecondsLeft == fullOvertime) shown = {g.GameQuarter - 1, 0};
  return shown;
}

std::string ShownGameClock() { return ClockText(ShownScoreboardPeriod().SecondsLeft); }

// Builds the time in layers, each working on the result of the one before, so their order matters.
// A canceled play, or one with the two-minute warning during it, keeps the PlaySeconds it had.
void ComputePlayElapsedTime() {
  if (TypedPlayTime()) {
    Game.PlaySeconds = Val(Game.ManualPlayTimeText);
    Game.PreSnapRunoff.Fill(0);
    return;
  }
  if (Game.CurrentDown > 4) Game.CurrentDown = 4;
  if (Game.PlayCanceled == 1 || Game.TwoMinuteWarningInPlay == 1) return;
  if (Game.PreSnapFoul == "OFFPRE" || Game.PreSnapFoul == "DEFPRE") {
    Game.PlaySeconds = 0;
    return;
  }
  const double c = TempoFactor();
  double s = BaseSeconds();
  s = KickSeconds(s);
  s = CommonAdditions(s, c);
  s = CollegePace(s);
  // A play that starts before the two-minute mark and would run past it is shortened, so less time
  // is lost beyond the warning: 11 seconds become 5 + 3 = 8.
  if (LeagueRules.TwoMinuteWarning != 0 && WarningPeriod() && s > 0 && Game.ClockBeforePlay >= 121 &&
      Game.QuarterSecondsLeft - s <= 120) {
    if (s > 5) s = 5 + (s - 5) * 0.5;
    if (s > 9) s = 9 + (s - 9) * 0.5;
  }
  // Compresses long plays in two steps: 30 seconds become 20.5 and then 18.25.
  if (s >= 10) s = 10 + (s - 9) * 0.5;
  if (s >= 14) s = 14 + (s - 12) * 0.5;
  // Late in the half plays are cut by a quarter, long ones possibly twice: 12 becomes 9 and then
  // perhaps 6.75.
  if (LateInHalf() && Game.QuarterSecondsLeft <= RR(90) + 90) {
    if (s >= RR(3) + 3) s *= 0.75;
    if (s >= RR(3) + 7) s *= 0.75;
  }
  if (Game.FumbleResult != "N" && Game.FumbleReturnYards > 1) s += 1 + Int(Game.FumbleReturnYards / 10.0);
  const double r1 = Rnd(), r2 = Rnd();
  // Tempo scales the total, and the rolls add up to a second either way before rounding. Floors
  // comes afterwards, so neither can push a long gain below its minimum.
  s = static_cast<double>(Int(0.5 + c * (s + r1 - r2)));
  s = Floors(s);
  if (LateInHalf() && Game.QuarterSecondsLeft < 120 && DefenseScore() >= OffenseScore() && s > 40) s = RR(10) + 40;
  if (SameCode(Game.OffensePlayCall, "QBKNEEL")) {
    s = RR(2);
    const int def = Game.DefenseSide;
    // A leading offense can kneel out the game when the defense has no timeouts and less time is
    // left than one play clock. PlayClockLength comes from the last call to PrepareRunoffTables.
    if (Game.GameQuarter >= 4 && OffenseScore() > DefenseScore() && ValidSide(def) && Game.TimeoutsLeft[def] == 0 &&
        Game.QuarterSecondsLeft < Game.PlayClockLength)
      s = Game.QuarterSecondsLeft;
  }
  if (SameCode(Game.OffensePlayCall, "SPIKE")) s = 0;
  // Never uses more time than the quarter has left, which keeps the later subtraction from going
  // below zero.
  s = std::min(s, static_cast<double>(std::max(0, Game.QuarterSecondsLeft)));
  if (SameCode(Game.OffensePlayCall, "TIME-OFFENSE") || Game.DefensiveCall == "TIME-DEFENSE") s = 0;
  Game.PlaySeconds = s;
}

// ---- The clock step ----

namespace {

bool OutOfBoundsStopsClock() {
  if (Game.EndedOutOfBounds != "Y") return false;
  // Under rules before 1990, and in college, going out always stops the clock. Otherwise it does
  // so only in the last 120 seconds of quarter 2 or the last 300 from quarter 4 on.
  if (LeagueRules.RulesYear < 1990 || CollegeRules()) return true;
  if (Game.GameQuarter == 2 && Game.QuarterSecondsLeft < 121) return true;
  return Game.GameQuarter >= 4 && Game.QuarterSecondsLeft < 301;
}

bool InjuryStopsClock() {
  if (Game.InjuryOnPlay != "Y" || Game.InjuryStoppageWaived == 1) return false;
  // These three injury codes let the clock run on.
  const GameCode& code = Game.InjuryStatusCode;
  return !(code == "ONE-PLAY" || code == "BREATHER" || code == "BELL-RUNG");
}

// Called after the play's seconds are subtracted, so the out-of-bounds test sees the time left
// after the play. Categories above 2 include the kicks, and a PreSnapFoul code longer than three
// characters, such as OFFPRE, counts as a foul.
bool ClockStops() {
  return Game.DefenseTimeoutWanted == "Y" || Game.PreSnapFoul.size() > 3 || Game.OffensePlayCall == "NO-PLAY" ||
         !Game.ChallengeableCall.empty() ||
         (IsPass() && (Game.PassResult == "X" || Game.PassResult == "I")) || Game.PassResult == "X" ||
         Game.PlayCategory > 2 || Game.PenaltyOnPlay == "Y" || Game.TwoMinuteWarningBeforeSnap == 1 ||
         Game.TwoMinuteWarningInPlay == 1 || InjuryStopsClock() || OutOfBoundsStopsClock() ||
         Game.FumbleResult == "D" || Game.SafetyScored == "Y" || Game.TouchdownScored == "Y";
}

// The depths are views, so a call of another length is passed over without reading it.
int DepthIndex(std::string_view call) {
  static constexpr std::string_view depths[] = {"SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB"};
  for (int i = 0; i < 5; ++i)
    if (call == depths[i]) return i + 1;
  // Zero means the call has no depth of its own; 1 to 5 index the one-based tallies.
  return 0;
}

void TallyPassDepths() {
  const auto tally = [](int d, OneBased<int32_t, 5>& plays, OneBased<int32_t, 5>& yards, OneBased<int32_t, 5>& attempts,
                        OneBased<int32_t, 5>& completions, OneBased<int32_t, 5>& interceptions) {
    plays[d] += 1;
    yards[d] += Game.YardsGained;
    // Plays and yards count for every result, but an attempt needs a completion, an incompletion
    // or an interception, so a sack adds none.
    if (Game.PassResult == "X" || Game.PassResult == "I") attempts[d] += 1;
    if (Game.PassResult == "I") interceptions[d] += 1;
    if (Game.PassResult == "C") {
      completions[d] += 1;
      attempts[d] += 1;
    }
  };
  // The call as first made is tallied only with more than 49 yards to the goal; the call in
  // OffensePlayCall is tallied from anywhere.
  if (int d = DepthIndex(Game.PlayedOffenseCall); d != 0 && Game.YardsToGoal > 49)
    tally(d, Game.StatCheckOriginalCallPlays, Game.StatCheckOriginalCallYards, Game.StatCheckOriginalCallAttempts,
          Game.StatCheckOriginalCallCompletions, Game.StatCheckOriginalCallInterceptions);
  if (int d = DepthIndex(Game.OffensePlayCall); d != 0)
    tally(d, Game.StatCheckDepthPlays, Game.StatCheckDepthYards, Game.StatCheckDepthAttempts,
          Game.StatCheckDepthCompletions, Game.StatCheckDepthInterceptions);
}

std::string ScoreWithAbbreviations() {
  return Abbreviation(1) + " " + Str(static_cast<long long>(Score(1))) + " " + Abbreviation(2) + " " +
         Str(static_cast<long long>(Score(2)));
}

void CompleteDriveLine() {
  const int n = Game.DriveLineCount;
  if (n < 1 || n > MaxDriveLines) return;
  std::string& line = Game.DriveLines[n];
  // Cutting to 44 characters first lets a finished line be written again: the clock and result are
  // replaced, not appended a second time.
  line = PadField(Left(line, 44), 44) + " " + PadField(Game.DriveClockText, 7) + " " + PadField(Game.DriveResultText, 35);
}

void DeriveOffenseSide() {
  if (ValidSide(Game.DefenseSide)) Game.OffenseSide = static_cast<uint16_t>(OtherSide(Game.DefenseSide));
}

}  // namespace

// The table index is the offense's tempo, 0 to 3. Tempos 0 and 1 are clamped to their minimum and
// maximum.
void PrepareRunoffTables(bool clockStopped) {
  if (clockStopped || Game.OffensePlayCall == "NO-PLAY") {
    Game.PreSnapRunoff.Fill(0);
    Game.PreSnapRunoffMin.Fill(0);
    Game.PreSnapRunoffMax.Fill(0);
    // The play clock length is needed even when nothing runs off, because the kneel-down test
    // reads it.
    Game.PlayClockLength = LeagueRules.LeagueType == "C" && LeagueRules.RulesYear < 2008 ? 25 : 40;
    return;
  }
  double g = 0;
  // Time to get to the new spot, at 7 yards a second: a gain of 21 adds 3 seconds.
  if (IsRun()) g = Game.YardsGained / 7.0;
  else if (IsPass()) {
    g = (Game.PassResult == "C" ? Game.YardsGained : Game.PassDepth) / 7.0;
    if (Game.PasserScrambled == "Y" || Game.PassResult == "K") g += 2;
  }
  const bool college = CollegeRules();
  const bool shortClock = college && LeagueRules.RulesYear < 2008;
  Game.PlayClockLength = shortClock ? 25 : 40;
  const int clock = Game.PlayClockLength;
  double f = 0;
  if (college && (Game.YardsGained > Game.YardsToGo ||
                  (Game.YardsGained == Game.YardsToGo && Game.MeasurementResult == "GOOD") || Game.FirstDownGained == "Y"))
    f = 8;
  const bool collegeTeam = TrimView(OffenseTeam().TeamType) == "C";
  const int tempoLevel = ValidSide(Game.OffenseSide) ? Game.ComputerTempoLevel[Game.OffenseSide] : 0;
  const int q = Game.GameQuarter, left = Game.QuarterSecondsLeft;
  const auto draw = [](double v) { return static_cast<double>(Int(v + Rnd() - Rnd()) + RandomRoll(4) - RandomRoll(4)); };

  // Tempo 0.
  double v = clock - 6 + g - f + (DefenseScore() - OffenseScore()) / 10.0;
  if (59 + 4 * Rnd() > EraPlays(OffenseTeam().SeasonYear)) v += 2;
  if (q == 1 || q == 3 || left > 179) v += 0.5 * Rnd();
  else v -= 10 + RR(3);
  v += 5 * Rnd() - 5 * Rnd();
  // At least 15 seconds before the college tempo adjustment, and at least 3 short of the play
  // clock, so the maximum of v + 3 can't exceed it.
  v = std::max(v, 15.0);
  if (collegeTeam) v -= tempoLevel / 6.0;
  v = std::min(v, clock - 3.0);
  Game.PreSnapRunoffMin[0] = v - 3;
  Game.PreSnapRunoffMax[0] = v + 3;
  Game.PreSnapRunoff[0] = std::clamp(draw(v), v - 3, v + 3);

  // Tempo 1 and 2.
  const bool late = (q == 2 && left < 180) || q == 4;
  double h = RR(5) + 15 + g - f / 2;
  if (late) {
    h -= 4 + RR(2);
    // In the last minute the value is drawn afresh at 7 to 11 seconds plus the travel time,
    // dropping the reduction just made.
    if (left <= 60) h = RR(5) + 6 + g - f / 2;
  }
  if (Game.EndedOutOfBounds == "Y") h -= late ? 2 + RR(3) : 1 + RR(2);
  h += 3 * Rnd() - 3 * Rnd();
  if (Game.InjuryOnLastPlay == 1 || Game.LastPlayOutOfBounds == "Y") h += 4 + 3 * Rnd();
  h = std::max(h, 7.0);
  if (collegeTeam) h -= tempoLevel / 5.0;
  // With the 25-second clock the whole allowed range sits 3 seconds lower, and the clamp pulls the
  // draw down into it.
  const double lowShift = shortClock ? 3 : 0;
  Game.PreSnapRunoffMin[1] = h - 2 - lowShift;
  Game.PreSnapRunoffMax[1] = h + 2 - lowShift;
  Game.PreSnapRunoff[1] = std::clamp(draw(h), Game.PreSnapRunoffMin[1], Game.PreSnapRunoffMax[1]);
  Game.PreSnapRunoffMin[2] = Game.PreSnapRunoffMin[1] + 10;
  Game.PreSnapRunoffMax[2] = Game.PreSnapRunoffMax[1] + 10;
  Game.PreSnapRunoff[2] = draw(h + 10);
  // Tempo 3.
  Game.PreSnapRunoff[3] = clock - 1;
}

// Runs after the elapsed time is known. Time is subtracted first, then the stoppage is decided,
// then the tables and displays follow from both.
void DecideClockStoppage() {
  if (Game.PlayCanceled == 1) return;
  if (Game.PreSnapFoul == "OFFPRE" || Game.PreSnapFoul == "DEFPRE") return;
  if (SameCode(Game.OffensePlayCall, "TIME-OFFENSE") || Game.DefensiveCall == "TIME-DEFENSE") {
    // A timeout uses no time and returns at once, leaving the runoff tables as they were.
    Game.ClockStopped = "Y";
    Game.PlaySeconds = 0;
    return;
  }
  if (Game.ClockStopped == "Y") Game.OffenseTempo = 0;
  if (Game.TwoMinuteWarningBeforeSnap == 1 || SameCode(Game.OffensePlayCall, "NO-PLAY") || Game.QuarterSecondsLeft < 1)
    Game.PlaySeconds = 0;
  Game.QuarterSecondsLeft = ToInt32(Game.QuarterSecondsLeft - Game.PlaySeconds);

  const bool stopped = ClockStops();
  Game.ClockStopped = stopped ? "Y" : "N";
  if (Game.EndedOutOfBounds == "Y") Game.OffenseTempo = 0;
  // Save the tempo before the stoppage resets it to 0 below.
  if (stopped) Game.SavedOffenseTempo = Game.OffenseTempo;

  PrepareRunoffTables(stopped);

  if (Game.PlayCategory == 5 && (Game.FieldGoalResult == "G" || Game.FieldGoalResult == "M" || Game.FieldGoalResult == "BK"))
    Game.DriveResultText = (Game.FieldGoalResult == "G" ? "Field Goal, " : "Missed Field Goal, ") + ScoreWithAbbreviations();

  Game.TimeoutJustCalled.Fill(0);
  if (stopped) {
    Game.NoHuddleOn = "N";
    Game.OffenseTempo = 0;
    Game.TimeoutWanted.Fill("N");
  }
  TallyPassDepths();

  const int left = Game.QuarterSecondsLeft;
  // A snapshot is due shortly before the 10 and 5 minute marks and in the last 45 seconds; the
  // roll varies how early each of the first two windows opens.
  if (Game.ScheduledGame == "Y" && SameCode(LeagueRules.TenMinuteTicker, "Y") &&
      ((left >= 600 && left <= 630 + RR(45)) || (left >= 300 && left <= 330 + RR(45)) || (left >= 0 && left <= 45)))
    Engine.WriteTickerSnapshot();

  Game.ScoreMargin = static_cast<int16_t>(OffenseScore() - DefenseScore());
  if (Game.QuarterSecondsLeft >= QuarterLength()) Game.OffenseTempo = 0;

  if (CollegeOrHighSchool() && Game.GameQuarter >= 5) {
    const int a = Game.OvertimePossessionCount[1], b = Game.OvertimePossessionCount[2];
    if ((std::abs(a + b) > 1 && a > 5) || std::abs(a + b) > 14) Game.OvertimePossessionCount.Fill(1);
  }
  CheckOvertimeGameOver();
  // College-style overtime stops here, so the drive clock, play log and scoreboard steps below
  // don't run for it.
  if (Game.CollegeStyleOvertime == 1 && Game.GameQuarter >= 5) return;

  DeriveOffenseSide();
  // Kept for the next play, whose two-minute test needs the time at its start.
  Game.ClockBeforePlay = Game.QuarterSecondsLeft;
  if (stopped) {
    Game.OffenseTempo = 0;
    Game.TimeoutWanted.Fill("N");
  }
  if (Game.QuarterSecondsLeft < 1) {
    Game.OffenseTempo = 0;
    const int q = Game.GameQuarter;
    // In quarters 2, 4 and 5 a penalty with positive yards leaves one second, so the period does
    // not end on it.
    if ((q == 2 || q == 4 || q == 5) && Game.PenaltyYards > 0) Game.QuarterSecondsLeft = 1;
    else Game.QuarterSecondsLeft = 0;
  }
  // Always this drive's own time: a drive with no clock run yet reads 0:00, not the last one's.
  Game.DriveClockText = ClockText(Game.DriveSecondsElapsed);
  // Must follow the new DriveClockText, which is copied into the line.
  if ((IsRun() || IsPass()) && !Game.DriveResultText.empty()) CompleteDriveLine();
  if (Game.InjuryOnPlay == "Y" || !Game.MeasurementResult.empty()) Game.OffenseTempo = 0;
  // With 900-second quarters, 300 left in quarter 2 gives 900 * 2 + 300 = 2100. From quarter 4 on
  // only the current period counts.
  Game.GameSecondsLeft = Game.GameQuarter >= 4 ? Game.QuarterSecondsLeft
                                               : QuarterLength() * (4 - Game.GameQuarter) + Game.QuarterSecondsLeft;
  Engine.EndZoomAtTimeMark();

  std::string clock = LTrim(ClockText(Game.QuarterSecondsLeft));
  // Pads 9:05 to five characters, the width of 12:34, so log entries line up.
  if (clock.size() == 4) clock += " ";
  CurrentPlayLogEntry().Clock = clock;
  if (FilmPlayRecord* film = CurrentFilmRecord())
    film->QuarterSecondsLeft = ToInt16(static_cast<long long>(Game.QuarterSecondsLeft));

  DeriveOffenseSide();
  if (!Instant()) Engine.DisplayScoreboard();
  if (Game.InternetHostActive == "Y") CurrentPeerMessages().SendScoreboard();
}

}  // namespace gv
