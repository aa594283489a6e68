/*
 * Turns a kicker's real record into the result of a field goal or extra point: G, M, BK or F. Both
 * formulas adjust a chance step by step, draw against it in thousandths, turn some misses into
 * blocks and then let a bad snap or hold override the draw. The order of the steps matters, since
 * many of them multiply, cap or replace what came before. The chance arguments are references and
 * come back changed, and shared state such as the kick distance, the current player index and the
 * play's analysis row is written along the way.
 */
#include "engine/specialteams/FieldGoalFormula.h"

#include <algorithm>
#include <string>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaSides.h"
#include "engine/formulas/FormulaState.h"
#include "session/GameWindowState.h"
#include "league/Edition.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// The year is stored as an offset from 1850: 150 means 2000.
int RealYear(const PlayerSeasonStats& real) { return real.SeasonYearOffset + 1850; }
bool PlayIndexKept(int i) { return i >= 1 && i <= MaxPlaysPerGame + 1; }
bool GoalLinePosts() { return TrimView(LeagueRules.GoalpostLocation) == "GOALLINE"; }

// The wind as the kicker feels it: "+" with him, "-" against him, "X" across a shown game.
std::string KickWind() {
  if (Game.CrossWind == 1 && SessionActive()) return "X";
  return Game.WindDirection;
}

// Returns null for a slot outside 1 to RosterSize, so each caller has to test the pointer.
const PlayerIdentity* RolePlayer(int side, int slot) {
  if (slot < 1 || slot > RosterSize) return nullptr;
  return &League.SlotPlayerIds[side][slot];
}

// Step 1: the hash mark the ball sits on; the wide marks of the oldest rules are the worst.
void ApplyHashMark(double& p) {
  if (LeagueRules.Hashmarks == 0) return;
  const int y = LeagueRules.RulesYear;
  // The factor scales both directions. In 1940 it is 1.6, so an ordinary hash mark costs 0.0048
  // and the middle adds 0.016. The "+" marks ignore it: 0.80 drops to 0.57.
  const double g = y <= 1931 ? 2.5 : y <= 1934 ? 2 : y <= 1944 ? 1.6 : y <= 1971 ? 1.3 : 1;
  const GameCode& hash = Game.BallHash;
  if (hash == "L+" || hash == "R+") p = p * 0.9 - 0.15;
  else if (hash == "L" || hash == "R") p -= 0.003 * g;
  else p += 0.01 * g;
}

// Step 2: the kicker keeps his distance from his own era's rate against the game's era.
void ApplyEra(double& p, int side, int kicker, const PlayerSeasonStats& real) {
  Game.BallCarrier = kicker;
  League.CurrentPlayerIndex = kicker;
  int year = RealYear(real);
  // A record without a usable year is treated as coming from the season before the edition year.
  if (year < 1900) year = EditionYear - 1;
  const PlayerIdentity* id = RolePlayer(side, kicker);
  const int league = id && id->EraLeague != 0 ? id->EraLeague : 1;
  Formulas.EraYear = year;
  Formulas.EraLeague = league;
  const double e = EraValue(Era.EraFieldGoalPercent, league, year);
  const double f = Game.DefenseEraFieldGoalPercent;
  const int era = LeagueRules.GameEra;
  // By default the target lies halfway between the kicker's era and the defense's. Era settings 2
  // to 11 replace it with the rate of 1935, 1945 and so on up to 2025.
  double target = (e + f) / 2;
  if (era == 1) target = 0.65;
  else if (era >= 2 && era <= 11) target = EraValue(Era.EraFieldGoalPercent, 1, 1915 + 10 * era);
  // A kicker at 0.85 in an era of 0.80 is 0.05 better than his time, so against a target of 0.70
  // he becomes 0.75. Only the top is limited here.
  p = target + (p - e);
  if (p > 1) p = 1;
}

// Step 11: a kicker used more than his real season's pace loses accuracy and range.
void ApplySeasonUsage(double& p, double& q, int side, int kicker, const PlayerSeasonStats& real) {
  LeagueRulesRecord& R = LeagueRules;
  // These minimums are written back to the shared records, not just used locally, so later readers
  // see them too.
  if (R.SeasonLength < 4) R.SeasonLength = 4;
  if (League.RealSeasonGames[side] < 8) League.RealSeasonGames[side] = 8;
  const double realGames = League.RealSeasonGames[side];
  const int played = League.SlotTeamGamesPlayed[side];
  // Stretches the real season to the league's length: 17 games against 14 real ones gives about
  // 1.21. A shorter league does not shrink it below 1.
  double pace = std::max(R.SeasonLength / realGames, 1.0);
  if (played >= R.SeasonLength) pace = std::max(pace * (played + 2) / realGames, 1.0);
  // Stored before the usage switch is tested, so the factor is up to date even when kicker usage
  // is turned off.
  League.UsagePaceFactor[side] = pace;

  if (R.KickersPuntersUsage == 0) return;
  if (R.FieldGoalSeasonUsage != 0 && real.FieldGoalsAttempted >= 5 * R.FieldGoalSeasonUsage) return;
  const PlayerSeasonStats& replay = LineOf(ReplayStatSet, side, kicker);
  const PlayerSeasonStats& game = LineOf(GameStatSet, side, kicker);
  double carried = 0;
  const int team = League.SlotTeamNumber[side];
  // The team number and slot are checked because both index the game plan table. Regular season
  // attempts count only when they are carried into the playoffs.
  if (R.PlayoffModule == 1 && R.CarryOverUsageToPlayoffs == 1 && team >= 1 && team <= MaxTeamNumber && kicker >= 1)
    carried = League.GamePlans[team].RegularSeasonFieldGoalAttempts[kicker];
  // The 1 keeps the divisor above zero for a kicker without real attempts. With 20 real attempts
  // and a pace of 1, 24 used kicks give 24 / 21, about 1.14.
  const double ratio =
      (carried + replay.FieldGoalsAttempted + game.FieldGoalsAttempted) / (1 + real.FieldGoalsAttempted * pace);
  auto level = [&](int k) { return 1 + 0.07 * R.SeasonUsageLevels[k]; };
  // Tested from the highest level down, so only the heaviest penalty applies. A level setting of 3
  // stands for a ratio of 1.21.
  if (ratio > level(3)) p *= 0.5;
  else if (ratio > level(2)) p *= 0.7;
  else if (ratio > 0.9 * level(1)) p *= 0.9;
  // Range suffers separately from accuracy, as soon as the replay attempts pass the real ones,
  // whatever the ratio says.
  if (real.FieldGoalsAttempted < replay.FieldGoalsAttempted) q -= 3;
}

}  // namespace

// A starting range in yards, not a limit: the field goal formula shifts it by the kicker's longest
// kick, and both formulas add or take chance by its distance from the kick.
int KickerRangeForYear(int y) {
  if (y <= 1929) return 25;
  if (y <= 1939) return 26;
  if (y <= 1949) return 27;
  if (y <= 1959) return 28;
  if (y <= 1972) return 31;
  if (y <= 1979) return 35;
  if (y <= 1989) return 36;
  if (y <= 1999) return 37;
  if (y <= 2009) return 38;
  return 39;
}

// Adds up points for an unsuited holder and snapper; more points mean more risk, and callers clamp
// the sum to their own scale. With countEmptySlots an unfilled role is judged as a blank player,
// otherwise it adds nothing.
int SnapAndHoldRisk(int side, bool countEmptySlots) {
  const int teamYear = League.SlotTeam[side].SeasonYear;
  const bool modern = teamYear > 2001;
  static const PlayerIdentity nobody{};
  int t = 0;

  const PlayerIdentity* holder = RolePlayer(side, League.HolderPlayer[side]);
  if (!holder && countEmptySlots) holder = &nobody;
  // For teams after 2001 a flagged holder skips all these points. Before that the flag is ignored
  // and position decides: a receiver costs 2, while a lineman costs 5.
  if (holder && !(modern && holder->Holder != 0)) {
    if (modern) t += 1;
    const std::string_view off = TrimView(holder->OffensePosition);
    const std::string_view special = TrimView(holder->SpecialTeamsPosition);
    const std::string_view def = TrimView(holder->DefensePosition);
    if (off != "QB" && special != "P" && special != "K-P") {
      t += 2;
      if (off != "WR" && def != "CB" && def != "S" && def != "DB") t += 3;
    }
  }

  const PlayerIdentity* snapper = RolePlayer(side, League.LongSnapperPlayer[side]);
  if (!snapper && countEmptySlots) snapper = &nobody;
  if (snapper && !(modern && snapper->LongSnapper != 0)) {
    if (modern) t += 1;
    const std::string_view off = TrimView(snapper->OffensePosition);
    if (off != "C" && off != "C-G" && off != "C-T" && off != "OL") t += 3;
    // Weak blocking counts on top of the wrong position, so a guard rated 1 and 1 on a 1990 team
    // adds 6.
    if (snapper->RunBlockingBase + snapper->PassBlockingBase < 3) t += 3;
  }
  return t;
}

// On entry p is the kicker's accuracy and q the length he can reach. The caller must also have set
// FieldGoalDistance, because the wind and cold steps read it before it is replaced.
std::string ComputeFieldGoalResult(double& p, double& q) {
  GameState& G = Game;
  const int side = OffSide(), defense = DefSide();
  const int kicker = InRoster(League.FieldGoalKicker[side]);
  const PlayerSeasonStats& real = LineOf(RealStatSet, side, kicker);
  const int year = RealYear(real);
  const int attempts = real.FieldGoalsAttempted;
  const int made = real.FieldGoalsMade;
  const int realLong = real.FieldGoalLong;

  ApplyHashMark(p);
  ApplyEra(p, side, kicker, real);

  // 3. A defence that watches for a fake does not rush the kick.
  if (q < 35) q = 35;
  if (G.KickDefenseCall != "BLOCK") p *= 1.2;
  // 4. A perfect record from few kicks is not taken at its word.
  if (p >= 0.99) {
    if (attempts <= 5) p -= 0.15;
    else if (attempts <= 9) p -= 0.07;
    else if (attempts <= 15) p -= 0.01;
  }
  // 5. A proven accurate kicker.
  if (attempts > 15) {
    // Each test sees the value already raised, so passing the first means passing all: 0.91
    // becomes 0.965, then 1.022, then 1.084. The final clamp brings it back below 1.
    if (p >= 0.91) p *= 1.06;
    if (p >= 0.93) p *= 1.06;
    if (p >= 0.95) p *= 1.06;
  }
  // 6. Chip shots go as his extra points do.
  if (G.YardsToGoal <= 5) {
    // Replaces everything worked out so far, hash mark and era included; the later steps still
    // apply.
    if (real.ExtraPointsAttempted > 5) p = static_cast<double>(real.ExtraPointsMade) / real.ExtraPointsAttempted;
    p = std::clamp(p, 0.7, 0.999);
  }
  // 7, 8. The snap and the hold; a hurried kick.
  const int t = std::clamp(SnapAndHoldRisk(side, false), 1, 10);
  p -= 0.02 * (t - 1);
  if (G.OffenseTempo != 0) p *= 0.97;
  // 9. Wind, by the length the caller set.
  const double before = G.FieldGoalDistance;
  // A smaller divisor makes wind count more on long kicks: a wind of 10 moves the chance by 0.05
  // at 40 yards and by 0.11 at 50.
  const double v = before <= 40 ? 200 : before <= 55 ? 90 : 60;
  const std::string wind = KickWind();
  const double w = G.WindSpeed;
  if (wind == "X") p -= w / v / 2;
  else if (wind == "+") p += w / v;
  else if (wind == "-") p -= w / v;
  // 10. Cold air: the chance rises the colder the game.
  if (G.GameTemperature <= 32) {
    const double e = before <= 29 ? 0.0005 : before <= 39 ? 0.001 : before <= 49 ? 0.002 : 0.003;
    p *= 1 + e * (32 - G.GameTemperature);
  }
  ApplySeasonUsage(p, q, side, kicker, real);
  // 12. The length of the attempt.
  const int d = G.YardsToGoal + (GoalLinePosts() ? 7 : 17) + (LeagueRules.RulesYear > 2007 ? 1 : 0);
  G.FieldGoalDistance = d;
  // The snap and hold are charged a second time on long kicks.
  if (d > 44) p -= 0.02 * (t - 1);
  // 13. His range.
  double r = KickerRangeForYear(year);
  if (attempts > 15 && q > 20) {
    if (realLong > 54) r += 0.5 * (realLong - 54);
    // Pulls the era's range toward the kicker's own reach: 38 against 55 is 0.69 and adds 3 yards.
    // Ratios between 0.74 and 0.80 change nothing.
    const double ratio = r / q;
    if (ratio <= 0.70) r += 3;
    else if (ratio <= 0.72) r += 2;
    else if (ratio <= 0.74) r += 1;
    else if (ratio >= 0.84) r -= 3;
    else if (ratio >= 0.82) r -= 2;
    else if (ratio >= 0.80) r -= 1;
  }
  // 14. A long, accurate kicker.
  if (attempts > 29 && attempts > 0 && static_cast<double>(made) / attempts >= 0.95 && q >= 55) p *= 1.05;
  // 15, 16. Range against length; very long kicks.
  const long long rr = RoundEven(r), rr5 = RoundEven(r + 5);
  // With a range of 38, a 30-yard kick gains 0.08, one of 41 loses 0.015, and one of 50, more than
  // 5 beyond, loses 0.12.
  if (d <= rr5) {
    if (d < rr) p += 0.01 * (r - d);
    else if (rr < d) p -= 0.005 * (d - r);
  } else {
    p -= 0.01 * (d - r);
  }
  if (d > 54) p -= 0.03 * (d - 54);
  // 17. Beyond his longest.
  if (q <= d) {
    // With a longest of 50, a 52-yard kick keeps nine tenths of its chance less 0.10 and cannot
    // exceed 0.4. At exactly 50 only the factor 0.9 bites.
    p = 0.9 * p - 0.05 * (d - q);
    const double excess = d - q;
    const double cap = excess < 1 ? 1 : excess < 2 ? 0.5 : excess < 3 ? 0.4 : excess < 4 ? 0.3 : excess < 5 ? 0.2
                       : excess < 6 ? 0.1 : 0.05;
    p = std::min(p, cap);
  }
  // 18. Floors for good kickers of later eras.
  if (year >= 1960 && realLong > 34 && attempts > 9 && made / (attempts + 0.1) > 0.5) {
    if (d <= 35) p = std::max(p, 0.35);
    else if (d <= 50) p = std::max(p, std::max(0.3 - 0.01 * (d - 35), 0.01));
  }
  if (year >= 1990 && realLong > 39 && attempts > 9 && made / (attempts + 0.1) > 0.6) {
    if (d <= 40) p = std::max(p, 0.25);
    else if (d <= 55) p = std::max(p, std::max(0.25 - 0.02 * (d - 40), 0.01));
  }
  // 19. Floors for a true kicker.
  const PlayerIdentity* id = RolePlayer(side, kicker);
  if (attempts > 0 || (id && TrimView(id->SpecialTeamsPosition).substr(0, 1) == "K")) {
    // From 1990 on the floors are smaller, 0.175 at 30 yards instead of 0.25, and kicks beyond 40
    // yards get none here.
    const double a = year < 1990 ? 1 : 0.7;
    if (d <= 30) p = std::max(p, 0.25 * a);
    else if (d <= 40) p = std::max(p, 0.2 * a);
    else if (d <= 55 && a == 1) p = std::max(p, std::max(0.2 - 0.02 * (d - 40), 0.01));
  }
  // 20. Near his longest.
  if (attempts > 9 && realLong > 39 && (d < 56 || d < realLong + 10)) {
    if (d <= realLong + 2) p = std::max(p, 0.03);
    else if (d <= realLong + 5) p = std::max(p, 0.02);
    else if (d <= realLong + 10) p = std::max(p, 0.01);
  }
  // 21. By length alone.
  if (d <= 19) p = std::max(p, 0.2);
  else if (d <= 24) p = std::max(p, 0.15);
  else if (d <= 29) p = std::max(p, 0.1);
  // A ceiling for long kicks, whoever takes them: 0.99 at 45 yards, 0.89 at 55.
  if (d > 44) p = std::min(p, 0.99 - 0.01 * (d - 45));
  if (p < 0.005) p = 0;
  // 22. Kick blockers.
  const int n = League.KickBlockerCount[defense];
  if (n >= 1) {
    // The charge repeats at 35 and at 45 yards, so two blockers take 0.18 from a 48-yard kick.
    p -= 0.03 * n;
    if (d > 34) p -= 0.03 * n;
    if (d > 44) p -= 0.03 * n;
  }
  // 23. The published chance.
  if (d > 59) p = std::min(p, 0.3 - 0.02 * (d - 60));
  p = std::clamp(p, 0.0, 0.995);
  // Saved before the last adjustments and the draw, so the analysis figure leaves those out.
  G.FieldGoalChance = p;
  // 24. The attempt itself.
  if (G.PlayAnalysisActive != 1 && RandomRoll(20) + 35 < d && p < 0.99) p *= 0.96;
  if (p > 0.3 && p < 0.9) p += G.ReplayFieldGoalAdjust;
  // 25. The draw, and the blocks among the misses.
  std::string result;
  // A chance of 0.8 wins on rolls up to 800. A chance of 0 gives 0 and cannot win.
  const long long k = Int(1000 * p + 0.5);
  if (RandomRoll(1000) <= k) {
    result = "G";
  } else {
    result = "M";
    if (RandomRoll(20) == 1 && G.KickDefenseCall != "WATCHFAKES") {
      result = "BK";
    } else if ((G.KickDefenseCall != "WATCHFAKES" || RandomRoll(5) == 1) &&
               (RandomRoll(3) == 1 || d >= r - RandomRoll(7)) && n >= RandomRoll(2) && RandomRoll(3) == 1) {
      result = "BK";
    }
  }
  // 26. A fumbled snap or hold, whatever was drawn.
  if (RandomRoll(100) <= t) result = "F";
  // 27. The analysis figures.
  const int play = G.PlayCount + 1;
  if (PlayIndexKept(play)) {
    G.PlayKindCode[play] = 4;
    G.PlayAnalysisFieldGoalPct[play] = 100 * G.FieldGoalChance;
  }
  // Comes last, so a manual entry overrides the draw, the block and the fumble alike.
  if (ManualEntry.ManualEntryOn == 1) result = ManualEntry.ManualKickResult;
  return result;
}

// Takes the kicker's real rate in v and leaves the computed chance there. The field goal and real
// records of the same kicker are used when the try is kicked from the longer line.
std::string ComputeExtraPointResult(double& v) {
  GameState& G = Game;
  const int side = OffSide(), defense = DefSide();
  const int kicker = InRoster(League.ExtraPointKicker[side]);
  const PlayerSeasonStats& real = LineOf(RealStatSet, side, kicker);
  const int year = RealYear(real);
  const int n = League.KickBlockerCount[defense];

  // 1 .. 3. The snap and the hold, the try's floor, the blockers.
  const int t = std::clamp(SnapAndHoldRisk(side, true), 1, 5);
  // At most 0.04 is lost to the snap and hold. The floor that follows gives a kicker without a
  // record 0.75, and blockers are charged after it, so they can still push him below.
  double p = v - 0.01 * (t - 1);
  p = std::clamp(p, 0.75, 0.999);
  p -= 0.005 * n;
  // 4. A try from the 15 is a field goal of 32 yards for a kicker of an earlier era.
  if (LeagueRules.ExtraPointKickLine == 1 && (year < 2015 || Trim(LeagueRules.LeagueType) == "C")) {
    // Starts afresh from field goal accuracy and drops the extra point rate. With fewer than two
    // attempts there is no rate worth using, so 0.2 stands in.
    p = real.FieldGoalsAttempted > 1 ? static_cast<double>(real.FieldGoalsMade) / real.FieldGoalsAttempted : 0.2;
    const std::string wind = KickWind();
    const double w = G.WindSpeed;
    if (wind == "X") p -= w / 35.0 / 2;
    else if (wind == "+") p += w / 35.0;
    else if (wind == "-") p -= w / 35.0;
    const double r = KickerRangeForYear(year) + (year < 2010 ? 1 : 0);
    const int d = GoalLinePosts() ? 22 : 32;
    G.FieldGoalDistance = d;
    const long long rr = RoundEven(r), rr5 = RoundEven(r + 5);
    // A kicker of 2012 has a range of 39, so the 32-yard try gains 0.016 for each of 7 yards, or
    // 0.112.
    if (d < rr) p += 0.016 * (r - d);
    else if (rr < d && d <= rr5) p -= 0.01 * (d - r);
    else if (d > rr5) p -= 0.02 * (d - r);
    // One yard of grace decides whether the charge applies, but not its size: a longest of 31
    // costs nothing at 32 yards, while 30 costs 0.04.
    if (real.FieldGoalLong + 1 < d) p -= 0.02 * (d - real.FieldGoalLong);
    p -= 0.01 * (t - 1);
    p *= 1.03;
    p = std::min(p, 0.995);
    p -= 0.005 * n;
  }
  // 5, 6. The draw; the blocks among the misses.
  std::string result = "M";
  if (RandomRoll(1000) <= Int(1000 * p + 0.5)) result = "G";
  else if (p >= 0.999 && RandomRoll(10) < 9) result = "G";
  // Without flagged blockers one miss in three is a block, with one blocker two in three, and with
  // two or more every miss.
  if (result == "M") {
    if (RandomRoll(3) == 1) result = "BK";
    else if (n >= RandomRoll(2)) result = "BK";
  }
  // 7. The analysis figure.
  const int play = G.PlayCount + 1;
  if (PlayIndexKept(play)) G.PlayAnalysisExtraPointChance[play] = p;
  // 8. A fumbled snap or hold.
  if (RandomRoll(100) < t) result = "F";
  // 9. A near-perfect kicker misses at most once a season.
  const PlayerSeasonStats& replay = LineOf(ReplayStatSet, side, kicker);
  const PlayerSeasonStats& game = LineOf(GameStatSet, side, kicker);
  // This reads v as the rate passed in, so it must come before v is overwritten. If 30 of 31 tries
  // are already good, another miss, block or fumble is turned into a good kick.
  if (v >= 0.99 && result != "G" &&
      replay.ExtraPointsAttempted + game.ExtraPointsAttempted > replay.ExtraPointsMade + game.ExtraPointsMade)
    result = "G";
  const int snapper = InRoster(League.LongSnapperPlayer[side]);
  // Leaves the long snapper, not the kicker, as the current player for whatever reads the index
  // next.
  League.CurrentPlayerIndex = snapper;
  G.PlayDecisionCode = result;
  v = p;
  return result;
}

}  // namespace gv
