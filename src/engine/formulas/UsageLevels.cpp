#include "engine/formulas/UsageLevels.h"

#include <algorithm>
#include <string>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/SnapCalls.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

FormulaState Formulas;
PlayAnalysisBenchState Bench;

namespace {

// ---- Season frame -------------------------------------------------------------------------

void ComputeSeasonFrame(int side) {
  LeagueState& L = League;
  TeamRecord& team = L.SlotTeam[side];
  if (team.SeasonYear < 1919 || team.SeasonYear > 2100) team.SeasonYear = 2006;
  const int year = team.SeasonYear;

  double games = EraValue(Era.EraGamesPerSeason, 1, year);
  if (team.TeamType == "C") {
    games -= 3;
    if (year > 1977) games -= 2;
  }
  L.RealSeasonGames[side] = std::max(games, 9.0);

  const double played = team.Wins + team.Losses + team.Ties;
  double pace = 1;
  if (LeagueRules.PlayoffModule != 1) {
    if (played + 1 > L.RealSeasonGames[side]) pace = (played + 1) / L.RealSeasonGames[side];
  } else {
    // The league's season is at least 4 games long; a damaged rules record cannot divide by 0.
    const double seasonLength = std::max<int>(LeagueRules.SeasonLength, 4);
    pace = (L.RealSeasonGames[side] + played + 1) / seasonLength;
  }
  L.UsagePaceFactor[side] = std::max(pace, 1.0);
}

// ---- One statistic of the player ----------------------------------------------------------

// The three counts a usage rule measures for one statistic.
struct UsageCounts {
  double Real = 0;  // real season
  double Game = 0;  // this game
  double Used = 0;  // this game + replay season + regular season carried into a playoff module
};

UsageCounts Counts(double real, double replay, double game, double carried) {
  return UsageCounts{real, game, game + replay + carried};
}

double LevelFraction(uint8_t listIndex) { return (listIndex + 1) / 100.0; }

bool IsBackPosition(std::string_view pos) { return CodeIsOneOf(pos, {"RB", "RB-WR", "HB"}); }
bool IsQuarterbackPosition(std::string_view pos) { return pos.starts_with("QB"); }

// True when the statistic's game usage rule measures the player: no exemption is set, or his
// real per-game average is below it.
bool GameUsageApplies(uint8_t exemption, double realTotal, double realGames) {
  if (exemption == 0) return true;
  return realTotal / std::max(realGames, 1.0) < exemption;
}

// The level whose game fraction the ratio of game to real use is above (0 none).
int GameUsageLevelFound(const UsageCounts& c) {
  const double ratio = c.Game / std::max(c.Real, 1.0);
  for (int k = UsageLevelCount; k >= 1; --k) {
    if (ratio > LevelFraction(LeagueRules.GameUsageLevels[k])) return k;
  }
  return 0;
}

bool SeasonRuleInForce() {
  return LeagueRules.SeasonUsage == 1 && !(Session.GameType == "E" && Session.GameSessionActive == "Y");
}

void SetSeasonTriggers(UsageTriggerList& triggers, const UsageCounts& c, double pace) {
  for (int k = 1; k <= UsageLevelCount; ++k) {
    triggers[k] = static_cast<int32_t>(
        Int(c.Real * pace * LevelFraction(LeagueRules.SeasonUsageLevels[k]) - c.Used + 0.5));
  }
}

// Lowers each trigger to what is left of the game allowance (the game level's share of the
// real total, but never below the free allowance).
void ApplyGameTriggers(UsageTriggerList& triggers, const UsageCounts& c, double minimumAllowance) {
  for (int k = 1; k <= UsageLevelCount; ++k) {
    double a = static_cast<double>(Int(c.Real * LevelFraction(LeagueRules.GameUsageLevels[k]) + 0.5));
    a = std::max(a, minimumAllowance);
    const double b = a - c.Game;
    if (b <= triggers[k]) triggers[k] = static_cast<int32_t>(Int(b));
  }
}

void ClearTriggers(UsageTriggerList& triggers) { triggers.Fill(NoUsageLimit); }

// The season step: the highest level whose trigger the player's pace of use is above.
void ApplySeasonLevels(uint8_t& level, int32_t prior, const UsageTriggerList& triggers, const UsageCounts& c,
                       double pace) {
  const long long q = Int(c.Used / (pace * std::max(c.Real, 1.0)) + 0.5);
  for (int k = 1; k <= UsageLevelCount; ++k) {
    if (q > triggers[k]) level = static_cast<uint8_t>(k);
  }
  if (level < prior) level = static_cast<uint8_t>(prior);
}

void ComputeSpecialTeamsTriggers(UsageTriggerList& triggers, uint8_t groupRule, const UsageCounts& c,
                                 double pace, uint8_t exemption, int exemptionStep) {
  ClearTriggers(triggers);
  if (groupRule == 1 && SeasonRuleInForce()) SetSeasonTriggers(triggers, c, pace);
  if (exemption != 0 && c.Real >= exemption * exemptionStep) ClearTriggers(triggers);
}

}  // namespace

// ---- Usage trigger levels -----------------------------------------------------------------

void ComputeUsageTriggerLevels() {
  LeagueState& L = League;
  FormulaState& F = Formulas;
  const LeagueRulesRecord& R = LeagueRules;
  const int s = L.CurrentTeamSlot;
  const int p = L.CurrentPlayerIndex;
  if (p < 1 || p > RosterSize || s < 1 || s > SideCount) return;
  // An empty slot (team number 0) holds no team, so no roster slot belongs to it.
  if (L.SlotTeamNumber[s] == 0 || L.SlotPlayerIds[s][p].TeamNumber != L.SlotTeamNumber[s]) return;

  L.CurrentStatSet = RealStatSet;
  F.UsagePenaltyStage = 0;
  for (int side = 1; side <= 2; ++side) ComputeSeasonFrame(side);
  const double pace = L.UsagePaceFactor[s];

  const PlayerSeasonStats& real = L.SlotPlayerStats[RealStatSet][s][p];
  const PlayerSeasonStats& replay = L.SlotPlayerStats[ReplayStatSet][s][p];
  const PlayerSeasonStats& game = L.SlotPlayerStats[GameStatSet][s][p];
  const std::string_view pos = TrimView(L.SlotPlayerIds[s][p].OffensePosition);
  const bool back = IsBackPosition(pos);
  const bool quarterback = IsQuarterbackPosition(pos);

  // Regular-season use counts before the playoffs when the league carries it over.
  const bool carryOver = R.PlayoffModule == 1 && R.CarryOverUsageToPlayoffs == 1;
  const TeamGamePlan* plan = nullptr;
  if (carryOver && L.SlotTeamNumber[s] >= 1 && L.SlotTeamNumber[s] <= MaxTeamNumber) {
    plan = &L.GamePlans[L.SlotTeamNumber[s]];
  }
  auto carried = [&](auto member) -> double { return plan ? static_cast<double>((plan->*member)[p]) : 0.0; };

  const UsageCounts carries =
      Counts(real.RushAttempts, replay.RushAttempts, game.RushAttempts, carried(&TeamGamePlan::RegularSeasonRushAttempts));
  const UsageCounts catches =
      Counts(real.Receptions, replay.Receptions, game.Receptions, carried(&TeamGamePlan::RegularSeasonReceptions));
  const UsageCounts attempts =
      Counts(real.PassAttempts, replay.PassAttempts, game.PassAttempts, carried(&TeamGamePlan::RegularSeasonPassAttempts));
  const double realGames = real.Games;

  uint8_t& runner = L.RunnerUsageLevel[s][p];
  uint8_t& receiver = L.ReceiverUsageLevel[s][p];
  uint8_t& passer = L.PasserUsageLevel[s][p];

  const bool carriesMeasured = GameUsageApplies(R.RushingGameUsage, carries.Real, realGames);
  const bool catchesMeasured = GameUsageApplies(R.ReceivingGameUsage, catches.Real, realGames);
  const bool attemptsMeasured = GameUsageApplies(R.PassingGameUsage, attempts.Real, realGames);

  // Game usage levels.
  if (R.GameFatigue == 1) {
    const bool carriesAllowed = R.MinimumRbGame == 1 && back && carries.Real >= 1 && carries.Game <= 4;
    if (!carriesAllowed) {
      if (carriesMeasured) runner = static_cast<uint8_t>(std::max<int>(runner, GameUsageLevelFound(carries)));
      if (carries.Real < 2 && carries.Game >= 1) runner = 3;
    }
    const bool catchesAllowed = R.MinimumWrGame == 1 && catches.Real >= 1 && catches.Game <= 2;
    if (!catchesAllowed) {
      if (catchesMeasured) receiver = static_cast<uint8_t>(GameUsageLevelFound(catches));
      if (catches.Real < 2 && catches.Game >= 1) receiver = 3;
    }
    const bool attemptsAllowed = R.MinimumQbGame == 1 && quarterback && attempts.Game <= 29;
    if (!attemptsAllowed) {
      if (attemptsMeasured) passer = static_cast<uint8_t>(GameUsageLevelFound(attempts));
      if (attempts.Real < 10 && !quarterback) passer = 3;
    }
  }
  // The levels so far are the floor of the season step. They are taken whether or not the
  // game rule is on, so they never hold another player's levels.
  F.PriorRushUsageLevel = runner;
  F.PriorCatchUsageLevel = receiver;
  F.PriorUsageLevel = passer;

  // Triggers.
  ClearTriggers(F.RushUsageTriggers);
  ClearTriggers(F.CatchUsageTriggers);
  ClearTriggers(F.PassUsageTriggers);
  if (SeasonRuleInForce()) {
    SetSeasonTriggers(F.RushUsageTriggers, carries, pace);
    SetSeasonTriggers(F.CatchUsageTriggers, catches, pace);
    SetSeasonTriggers(F.PassUsageTriggers, attempts, pace);
  }
  if (R.GameFatigue == 1) {
    if (carriesMeasured) {
      ApplyGameTriggers(F.RushUsageTriggers, carries, R.MinimumRbGame == 1 && back ? 5 : 0);
      if (carries.Real < 2 && carries.Game >= (R.MinimumRbGame == 1 ? 5 : 1)) F.RushUsageTriggers[1] = -1;
    }
    if (catchesMeasured) {
      ApplyGameTriggers(F.CatchUsageTriggers, catches, R.MinimumWrGame == 1 ? 3 : 0);
      if (catches.Real < 2 && catches.Game >= (R.MinimumWrGame == 1 ? 4 : 1)) F.CatchUsageTriggers[1] = -1;
    }
    if (attemptsMeasured) ApplyGameTriggers(F.PassUsageTriggers, attempts, R.MinimumQbGame == 1 && quarterback ? 30 : 0);
  }

  // Season usage levels: only under the season rule, so that a game trigger (carries left
  // in this game) is never read as a season one.
  if (SeasonRuleInForce()) {
    ApplySeasonLevels(runner, F.PriorRushUsageLevel, F.RushUsageTriggers, carries, pace);
    ApplySeasonLevels(receiver, F.PriorCatchUsageLevel, F.CatchUsageTriggers, catches, pace);
    ApplySeasonLevels(passer, F.PriorUsageLevel, F.PassUsageTriggers, attempts, pace);
  }

  // Special-teams triggers (shown only; no level).
  ComputeSpecialTeamsTriggers(
      F.KickReturnUsageTriggers, R.KickPuntReturners,
      Counts(real.KickReturns, replay.KickReturns, game.KickReturns, carried(&TeamGamePlan::RegularSeasonKickReturns)),
      pace, R.KickReturnSeasonUsage, 5);
  ComputeSpecialTeamsTriggers(
      F.PuntReturnUsageTriggers, R.KickPuntReturners,
      Counts(real.PuntReturns, replay.PuntReturns, game.PuntReturns, carried(&TeamGamePlan::RegularSeasonPuntReturns)),
      pace, R.PuntReturnSeasonUsage, 5);
  ComputeSpecialTeamsTriggers(F.PuntingUsageTriggers, R.KickersPuntersUsage,
                              Counts(real.Punts, replay.Punts, game.Punts, carried(&TeamGamePlan::RegularSeasonPunts)),
                              pace, R.PuntingSeasonUsage, 10);
  ComputeSpecialTeamsTriggers(F.KickingUsageTriggers, R.KickersPuntersUsage,
                              Counts(real.FieldGoalsAttempted, replay.FieldGoalsAttempted, game.FieldGoalsAttempted,
                                     carried(&TeamGamePlan::RegularSeasonFieldGoalAttempts)),
                              pace, R.FieldGoalSeasonUsage, 5);

  // Season exemptions: players whose real season reaches the league's mark.
  if (R.PassingSeasonUsage != 0 && attempts.Real >= R.PassingSeasonUsage * 50.0) {
    passer = 0;
    F.PriorUsageLevel = 0;
    ClearTriggers(F.PassUsageTriggers);
  }
  if (R.RushingSeasonUsage != 0 && carries.Real >= R.RushingSeasonUsage * 50.0) {
    runner = 0;
    F.PriorRushUsageLevel = 0;
    ClearTriggers(F.RushUsageTriggers);
  }
  if (R.ReceivingSeasonUsage != 0 && catches.Real >= R.ReceivingSeasonUsage * 10.0) {
    receiver = 0;
    F.PriorCatchUsageLevel = 0;
    ClearTriggers(F.CatchUsageTriggers);
  }

  // Weak players are exempt from every usage penalty.
  const PlayerRatings& ratings = L.SlotPlayerRatings[s][p];
  const PlayerTraits& traits = L.SlotPlayerTraits[s][p];
  const double rushAverage = real.RushAttempts > 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0;
  if ((rushAverage < R.UsageExemptions || rushAverage == 0) && ratings.RunBlocking < R.ExemptBlockRun &&
      real.RushLong < R.ExemptLongRun && traits.ShortYardage < R.ExemptShortRate) {
    runner = 0;
    F.PriorRushUsageLevel = 0;
    ClearTriggers(F.RushUsageTriggers);
  }
  ComputePasserRating();
  if (PlayerSummary.ComputedStatValue < R.ExemptPasserRating) {
    passer = 0;
    F.PriorUsageLevel = 0;
    ClearTriggers(F.PassUsageTriggers);
  }
  const double catchAverage = real.Receptions > 0 ? static_cast<double>(real.ReceivingYards) / real.Receptions : 0;
  if (catchAverage < R.ExemptReceivingAverage && ratings.RunBlocking < R.ExemptBlockReceiving &&
      real.ReceivingLong < R.ExemptLongReceiving && ratings.ReceivingRating < R.ExemptReceivingRating) {
    receiver = 0;
    F.PriorCatchUsageLevel = 0;
    ClearTriggers(F.CatchUsageTriggers);
  }
}

// ---- Play tendency ------------------------------------------------------------------------

namespace {

int PassDepthOf(const std::string& call) {
  if (call == "SHORT") return 2;
  if (call == "MEDIUM") return 3;
  if (call == "LONG") return 4;
  return 0;
}

// The expected share of runs: the era's run share of the team's season, averaged with the
// team's own unless it is a draft team; 40..60.
double ExpectedRunPercent(int side) {
  const TeamRecord& team = League.SlotTeam[side];
  int year = team.SeasonYear;
  if (year < 1920 || year > 2050) year = 2006;
  const double rushes = EraValue(Era.EraRushAttempts, 1, year);
  const double passes = EraValue(Era.EraPassAttempts, 1, year);
  const double sackPercent = EraValue(Era.EraSackPercent, 1, year);
  const double plays = rushes + passes + passes * sackPercent / 100;
  double percent = plays > 0 ? rushes / plays * 100 : 50;
  if (team.TeamType != "D") percent = (percent + Game.TeamRunPercent[side]) / 2;
  return std::clamp(percent, 40.0, 60.0);
}

// Allowance that keeps the first plays of a game from looking like a tendency.
double EarlyGameAllowance(double plays, double f) {
  double e0 = f * (20 - plays);
  if (plays <= 10) e0 += 0.05;
  return std::clamp(e0, 0.0, 0.4);
}

// The level of a call made c times before against threshold t.
int TendencyLevel(double c, double t, double factor) {
  t = std::max(t, 5.0);
  if (c < 3.5 * factor) return 0;
  if (c + 1 >= RoundEven(t + static_cast<double>(Int(3.6 * factor)))) return 3;
  if (c + 1 >= RoundEven(t + static_cast<double>(Int(1.8 * factor)))) return 2;
  if (c + 1 >= RoundEven(t)) return 1;
  return 0;
}

// A count well above its share of the plays and of its own kind lowers the threshold.
bool HeavilyUsed(double c, double plays, double ofKind, double factor) {
  return c / std::max(plays, 1.0) * factor > 0.2 && c / std::max(ofKind, 1.0) > 0.5 * factor;
}

}  // namespace

void ComputePlayTendencyPenalty() {
  FormulaState& F = Formulas;
  F.TrackerLevel = 0;
  if (Game.TrackerExempt == 1) return;
  const int runKind = TrackerRunKind(F.TrackerPlayType);
  const int depth = PassDepthOf(F.TrackerPlayType);
  if (runKind == 0 && depth == 0) return;

  // Before the game's sides are set the offence is read as side 1.
  const int side = Game.OffenseSide == 2 ? 2 : 1;
  Game.RunPlayPercent = ExpectedRunPercent(side);

  const PlayTracker& t = F.Trackers[side];
  // The factor is drawn when the game is prepared; before that it counts as 1.
  const double factor = F.TrackerFactor > 0 ? F.TrackerFactor : 1.0;
  const double plays = t.TrackerPlays;
  int level = 0;

  if (runKind != 0) {
    if (t.TrackerRuns == 0) return;
    const double c = t.TrackerRunKinds[runKind];
    double threshold =
        static_cast<double>(Int(factor * (3 + plays * factor * (0.35 + EarlyGameAllowance(plays, 0.01)))));
    if (HeavilyUsed(c, plays, t.TrackerRuns, factor)) threshold -= 1.5 * factor;
    level = TendencyLevel(c, threshold, factor);
  } else {
    if (t.TrackerPasses == 0) return;
    const int route = TrackerRouteGroup(F.TrackerPassRoute);
    double e = 0;
    if (route != 0) {
      const double c = t.TrackerPassDepthRoutes[route][depth];
      if (c >= 3.5 * factor) {
        e = (60 - Game.RunPlayPercent) / 100;
        double threshold = static_cast<double>(
            Int(factor * (3 + plays * factor * (0.25 + e + EarlyGameAllowance(plays, 0.01)))));
        if (HeavilyUsed(c, plays, t.TrackerPasses, factor)) threshold -= 1.5 * factor;
        level = TendencyLevel(c, threshold, factor);
      }
    }
    if (level == 0 && route != 0) {
      const double c = t.TrackerPassRoutes[route];
      if (c >= 3.5 * factor) {
        const double threshold = static_cast<double>(
            Int(factor * (3 + plays * factor * (0.45 + e + EarlyGameAllowance(plays, 0.015)))));
        level = TendencyLevel(c, threshold, factor);
      }
    }
  }
  F.TrackerLevel = std::clamp(level, 0, 3);
}

int TrackerRunKind(const std::string& call) {
  if (call == "TRAP") return 1;
  if (call == "OFF TACKLE" || call == "OFFTACKLE") return 2;
  if (call == "SWEEP") return 3;
  if (call == "PITCH" || call == "QUICK") return 4;
  return 0;
}

int TrackerRouteGroup(const std::string& route) {
  if (route == "HITCH") return 1;
  if (route == "SLANT") return 2;
  if (route == "CROSS") return 3;
  if (route == "FLY") return 4;
  if (route == "OUT" || route == "FLAT" || route == "QUICK") return 5;
  return 0;
}

}  // namespace gv
