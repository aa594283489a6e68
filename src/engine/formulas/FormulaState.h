#pragma once
// What the scrimmage-play formulas leave for the rest of the program: the usage triggers of
// the player last computed, the offence's play-tendency counts of the game, and the outcome
// model of the last run evaluated. The usage levels themselves live with the team slots
// (RunnerUsageLevel ... in league/LeagueState.h).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/OneBased.h"

namespace gv {

inline constexpr int UsageLevelCount = 3;  // mild, moderate, major
inline constexpr int TrackerRunKindCount = 4;
inline constexpr int TrackerRouteGroupCount = 5;
inline constexpr int TrackerDepthCount = 5;

// Carries (or catches, attempts, returns, punts, kicks) left before the mild, moderate and
// major level: 999 when no limit applies, negative once a level is reached.
using UsageTriggerList = OneBased<int32_t, UsageLevelCount>;
inline constexpr int32_t NoUsageLimit = 999;

// The play-tendency counts of one side in the current game, counted after each play.
struct PlayTracker {
  int32_t TrackerPlays = 0;   // scrimmage plays so far
  int32_t TrackerRuns = 0;    // runs so far (scrambles not counted)
  int32_t TrackerPasses = 0;  // passes so far (scrambles counted)
  // 1 "TRAP", 2 "OFF TACKLE"/"OFFTACKLE", 3 "SWEEP", 4 "PITCH"/"QUICK".
  OneBased<int32_t, TrackerRunKindCount> TrackerRunKinds;
  // [route group 1..5][depth 1..5]; depth 1 "SCREEN" .. 5 "BOMB"; route groups 1 "HITCH",
  // 2 "SLANT", 3 "CROSS", 4 "FLY", 5 "OUT"/"FLAT"/"QUICK".
  OneBased<OneBased<int32_t, TrackerDepthCount>, TrackerRouteGroupCount> TrackerPassDepthRoutes;
  OneBased<int32_t, TrackerRouteGroupCount> TrackerPassRoutes;
};

struct FormulaState {
  // ---- Usage triggers of the player last computed (for the displays) ----
  UsageTriggerList RushUsageTriggers;
  UsageTriggerList CatchUsageTriggers;
  UsageTriggerList PassUsageTriggers;
  UsageTriggerList KickReturnUsageTriggers;
  UsageTriggerList PuntReturnUsageTriggers;
  UsageTriggerList PuntingUsageTriggers;
  UsageTriggerList KickingUsageTriggers;
  // The player's levels after the game-usage step; the season step never goes below them.
  int32_t PriorRushUsageLevel = 0;
  int32_t PriorCatchUsageLevel = 0;
  int32_t PriorUsageLevel = 0;
  int32_t UsagePenaltyStage = 0;  // 0 after every computation (read by the displays)

  // ---- Play tendency of the game ----
  OneBased<PlayTracker, 4> Trackers;  // [side], the bench's sides 3 and 4 included
  double TrackerFactor = 0;           // near 1, drawn once per game; scales the thresholds
  std::string TrackerPlayType;        // the call judged: run call or pass depth
  std::string TrackerPassRoute;       // and its pass route
  int32_t TrackerLevel = 0;           // tendency level 0..3 of the call judged

  // ---- Outcome model of the last run evaluated ----
  int32_t RunGainPercent = 0;       // chance the run gains, whole percent
  int32_t RunFirstDownPercent = 0;  // chance of a first down
  double TouchdownChance = 0;       // percent; the pass yardage formula sets it for passes
  double RunAverageGain = 0;        // expected gain
  double LastRunAverageGain = 0;
  double RunMedianGain = 0;
  double ShownRunYardsEstimate = 0;
  int32_t BreakawayChance = 0;  // whole percent, 0..35
  double RunLossYards = 0;      // typical loss of a stopped run (negative)
  double LongGainCenter = 0;    // centre of most breakaway gains
  int32_t RunLossPercent = 0;
  int32_t NoGainPercent = 0;
  double RunTouchdownRate = 0;  // touchdowns per 100 carries, adjusted
  std::string AnalysisLineText;
  int32_t TrickPlayOveruseLevel = 0;  // 0..3
  OneBased<double, 2> RealReplayPerGame;  // a trick-play runner's real and replay carry rates

  // ---- Pass evaluation figures (the pass result and pass yardage formulas) ----
  double PassMaximumGain = 0;       // the gain ceiling of the completion
  double PassTargetDepth = 0;       // air distance of the target in yards
  double PassCompletionChance = 0;  // final completion fraction before the team-kind changes
  double PassCompletionPercent = 0;
  double PassInterceptionPercent = 0;
  double PassTouchdownPercent = 0;
  std::string PassShareNote;        // "  Sack 6%  Run %  Dump 12%"
  double DumpOffShare = 0;          // chance of a dump-off to another receiver
  double CompletionSnapshot = 0;    // the chances after the passer's own rates
  double InterceptionSnapshot = 0;
  double CompletionCeiling = 0;
  // The coverage figures the pass yardage compares the covering defender with; the
  // coverage stage of the pass result sets the first, the second is the neutral rating.
  double EraTeamPassPoints = 0;
  double BaselineCoverageRating = 5;
  int32_t EraYear = 0;              // season year the era tables are read for
  int32_t EraLeague = 0;            // and its league
  double FumbleChancePercent = 0;   // chance of the last fumble roll, percent
  // Defences that lose the ball more: trimmed location name and four-digit season
  // ("Sample City1950"), read from the program folder.
  std::vector<std::string> FumbleProneDefenses;

  // ---- The pass result's interception expectation ----
  double ExpectedTeamInterceptions = 0;  // interceptions a defence of the era makes in a season
};

// What the play-analysis bench keeps that the formulas read or write outside a game session.
inline constexpr int BenchListRows = 200;
struct PlayAnalysisBenchState {
  OneBased<std::string, BenchListRows> BenchPlayListCalls;  // the call of each play-list row
  int32_t BenchRunListRows = 0;     // rows of the bench's run list
  int32_t BenchOffenseAtHome = 0;   // 1 when "Offense @ Home" is checked
  // ---- The bench's pass list ----
  int32_t BenchPassListRows = 0;                                  // rows of the bench's pass list
  OneBased<std::string, BenchListRows> BenchPassListDirections;  // the run direction of each row
  std::string BenchWindDirection = "+";                          // the bench's wind: "+", "-" or "X"
};

extern PlayAnalysisBenchState Bench;

extern FormulaState Formulas;

}  // namespace gv
