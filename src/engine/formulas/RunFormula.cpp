#include "engine/formulas/RunFormula.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/GameState.h"
#include "engine/formulas/FormulaServices.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/UsageLevels.h"
#include "gamewindow/GameWindowState.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"

namespace gv {

namespace {

// A side number outside 1..2 (0 before the game's sides are set) reads as the fallback.
int SideOr(int side, int fallback) { return side == 1 || side == 2 ? side : fallback; }
int OffSide() { return SideOr(Game.OffenseSide, 1); }
int DefSide() { return SideOr(Game.DefenseSide, 2); }

bool SessionActive() { return Session.GameSessionActive == "Y"; }

// The runner's statistics line of a set; a ball carrier outside the roster reads as an empty
// line.
const PlayerSeasonStats& RunnerLine(int set) {
  static const PlayerSeasonStats none{};
  const int p = Game.BallCarrier;
  if (p < 1 || p > RosterSize) return none;
  return League.SlotPlayerStats[set][OffSide()][p];
}

bool CallIsOneOf(std::initializer_list<const char*> calls) {
  for (const char* c : calls) {
    if (Game.OffensePlayCall == c) return true;
  }
  return false;
}

// ---- Entry --------------------------------------------------------------------------------

void SetTrickPlayOveruse() {
  FormulaState& F = Formulas;
  F.TrickPlayOveruseLevel = 0;
  const PlayerSeasonStats& real = RunnerLine(RealStatSet);
  const double realRate = real.RushAttempts / (real.Games + 0.01);
  if (!(realRate < 3 && CallIsOneOf({"REVERSE", "ENDAROUND", "DOUBLEREV", "STATUE", "JETSWEEP"}))) return;
  const PlayerSeasonStats& replay = RunnerLine(ReplayStatSet);
  const PlayerSeasonStats& game = RunnerLine(GameStatSet);
  double replayRate = (replay.RushAttempts + game.RushAttempts) / (replay.Games + 1.0);
  if (SessionActive() && Session.GameType == "E") replayRate = game.RushAttempts / 1.0;
  F.RealReplayPerGame[1] = realRate;
  F.RealReplayPerGame[2] = replayRate;
  if (!(realRate < replayRate && real.RushAttempts > 0)) return;
  double allowance = 0;
  if (replayRate > 1) {
    allowance = 0.2;
  } else if (replayRate > 0.75) {
    allowance = 0.15;
  } else if (replayRate > 0.5) {
    allowance = 0.1;
  } else if (replayRate > 0.25) {
    allowance = 0.05;
  }
  const double x = replayRate / realRate - allowance;
  if (x >= 2) {
    F.TrickPlayOveruseLevel = 3;
  } else if (x >= 1.5) {
    F.TrickPlayOveruseLevel = 2;
  } else if (x >= 1) {
    F.TrickPlayOveruseLevel = 1;
  }
}

// The formation whose personnel tables the snap uses: a flex formation (1 or 2) takes the
// one the side's game plan names for it.
int32_t MappedFormation(int32_t formation, int side, bool offense) {
  const int team = League.SlotTeamNumber[side];
  if ((formation != 1 && formation != 2) || team < 1 || team > MaxTeamNumber) return formation;
  const TeamGamePlan& plan = League.GamePlans[team];
  const uint8_t choice = offense ? plan.OffenseFormationChoices[formation] : plan.DefenseFormationChoices[formation];
  return choice != 0 ? choice : formation;
}

// ---- Real snap: yardage classes ------------------------------------------------------------

double DrawLossYards() {
  const FormulaState& F = Formulas;
  const double spread = std::fabs(F.RunLossYards) - 1;
  const int k = RandomRoll(10);
  double y;
  if (k == 1) {
    y = F.RunLossYards + spread * Rnd();
  } else if (k == 2) {
    y = F.RunLossYards - spread * Rnd();
  } else {
    y = F.RunLossYards + spread * Rnd();
    y -= spread * Rnd();
  }
  if (F.RunLossYards <= -2 - 2 * Rnd()) {
    if (RandomRoll(10) == 1) {
      y += 0.33;
    } else {
      y -= 3 * Rnd();
    }
  }
  return std::min(y, -1.0);  // a loss is never shorter than one yard
}

double DrawNormalGain(const RunWorkingValues& w) {
  const GameState& G = Game;
  const double m = w.NormalGainMean;
  const double s = w.NormalGainSpread;
  double gain;
  const int k = RandomRoll(10);
  if (k == 1) {
    gain = m + 3 * s * Rnd();
  } else if (k <= 4 || k == 6) {
    gain = m - s * Rnd();
  } else if (k == 5) {
    gain = m + s * Rnd();
  } else {
    gain = m + s * Rnd();
    gain -= s * Rnd();
  }
  if (RandomRoll(15) == 1) {
    if (RandomRoll(10) == 1) {
      gain += 18 * Rnd();
    } else {
      gain -= Rnd();
    }
  }
  // Just past the sticks on third and fourth down.
  if (G.CurrentDown > 2 && gain >= G.YardsToGo && RunnerLine(RealStatSet).RushLong > 9 &&
      G.YardsToGo >= RandomRoll(3) + 2 && gain <= G.YardsToGo + 5) {
    const double e = gain - G.YardsToGo + RandomRoll(3);
    if (RandomRoll(4) == 1) {
      gain += 3 * e;
    } else {
      gain -= e;
    }
  }
  // A defence keyed on the runner stops him short.
  if (G.KeyedRunner != 0 && G.KeyedRunner == G.BallCarrier && gain >= G.YardsToGo && RandomRoll(10) < 9 &&
      gain < 10 + 10 * Rnd() && gain < G.YardsToGo + 6 + 4 * Rnd()) {
    const double d = G.YardsToGo > 2 && RandomRoll(3) + 3 < G.YardsToGo ? 3 : 2;
    gain = std::max(G.YardsToGo - d * Rnd(), 0.0);
    if (G.YardsToGo > 9 && gain <= 6) gain = 6 + 2 * Rnd();
  }
  if (G.CurrentDown > 2 && G.YardsToGo >= RandomRoll(4) + 3 && G.YardsToGo <= gain && gain < G.YardsToGo + 4) {
    if (RandomRoll(5) == 1) {
      gain += 12 * Rnd();
    } else {
      gain -= 3;
    }
  }
  if (G.OffensePlayCall == "SCRAMBLE" && w.WorkingAverage > 3 + 4 * Rnd() && gain >= 3 && RandomRoll(2) == 1) {
    if (gain < G.YardsToGo && G.YardsToGo - gain <= 4) gain = G.YardsToGo + RandomRoll(2) - 1;
    if (gain < G.YardsToGo) gain = std::max(gain - 3, 1.0);
  }
  // A runner with a big game already is held down.
  const PlayerSeasonStats& today = RunnerLine(GameStatSet);
  const bool bigGain = (RandomRoll(2) == 1 && gain > 10) || (gain > 20 + 20 * Rnd() && RandomRoll(2) == 1) ||
                       (RandomRoll(2) == 1 && gain > 30 && today.RushLong > 30);
  if (bigGain) {
    if (today.RushYards > 100 + RandomRoll(100) || (G.GameQuarter < 3 && today.RushYards > 100 + RandomRoll(50)) ||
        today.RushLong > 20 + 30 * Rnd()) {
      gain = 10 * Rnd();
    }
  }
  if (w.WorkingAverage < 1) gain = std::min(gain, 5.0);
  return std::max(gain, 1.0);
}

double DrawBreakawayGain(const RunWorkingValues& w) {
  const GameState& G = Game;
  const double L = w.LongRunLimit;
  const double c = Formulas.LongGainCenter;
  double gain;
  const int k = RandomRoll(100);
  if (k <= 5) {
    gain = L;
    if (L >= 21 && RandomRoll(3) == 1) {
      gain += 20 * Rnd();
      gain -= 20 * Rnd();
    }
    if (gain > 30 && RandomRoll(2) == 1 && G.YardsToGoal >= RandomRoll(30) + 50) {
      gain = L - 25 * Rnd();
      gain += 25 * Rnd();
    }
  } else if (k <= 10) {
    gain = L * Rnd();
    if (gain >= 15 && RandomRoll(3) == 1) {
      if (RandomRoll(3) == 1) {
        gain += 15 * Rnd();
      } else {
        gain -= 7.5 * Rnd();
      }
    }
  } else if (k <= 39) {
    gain = L * Rnd();
    gain *= Rnd();
  } else {
    const int j = RandomRoll(20);
    if (j == 1) {
      gain = c + 20 * Rnd();
    } else if (j <= 6) {
      gain = c - 4 * Rnd();
    } else {
      gain = c - 5 * Rnd();
      gain += 5 * Rnd();
    }
    if (gain >= 15 && RandomRoll(5) == 1) {
      if (RandomRoll(3) == 1) {
        gain += 20 * Rnd();
      } else {
        gain -= 10 * Rnd();
      }
    }
    gain = std::max(gain, 3.0);
    if (w.WorkingAverage < 1) gain = std::min(gain, 5.0);
  }

  const PlayerSeasonStats& real = RunnerLine(RealStatSet);
  const PlayerSeasonStats& replay = RunnerLine(ReplayStatSet);
  if (RandomRoll(2) == 1 && gain > real.RushLong + 10 * Rnd() && replay.RushLong >= real.RushLong) {
    gain *= 0.5 + 0.5 * Rnd();
  }
  if (RandomRoll(2) == 1 && gain > 45 + 10 * Rnd() && replay.RushLong > RandomRoll(10) + 45) {
    gain *= 0.5 + 0.5 * Rnd();
  }
  if ((w.RunnerSlotPosition == "WR" || w.RunnerSlotPosition == "TE") && w.CarriesPerGame <= 3 * Rnd() &&
      RandomRoll(2) == 1) {
    if (gain > G.YardsToGo) gain += 10 * Rnd();
  }
  // A rarely used runner seldom breaks one in the open field.
  if (RandomRoll(10) < 9 && w.CappedCarriesPerGame < 5 * Rnd() && G.YardsToGoal > 14 && gain >= 3 && gain <= 12 &&
      G.YardsToGoal - 2 > gain + 10) {
    if (RandomRoll(10) > 2) {
      gain = RandomRoll(2);
    } else {
      gain = 2 * gain - 1.5;
    }
    const int q = RandomRoll(3);
    if (gain >= G.YardsToGo && G.YardsToGo < 11 && G.YardsToGoal - 2 > gain + 10 && gain < q + 8) {
      if (RandomRoll(10) > 2) {
        gain = G.YardsToGo - RandomRoll(2);
      } else {
        gain = gain + G.YardsToGo + 1.5;
      }
    }
  }
  return gain;
}

// Steps after any class: long-yardage stops, long runs into the end zone, the shape of the
// 10-to-25-yard range, and the floor of a loss.
void AdjustAfterAnyClass(RunWorkingValues& w) {
  const GameState& G = Game;
  double& y = w.RunYards;
  const bool longYardage = (G.CurrentDown == 1 && G.YardsToGo >= RandomRoll(5) + 10) ||
                           (G.CurrentDown == 2 && G.YardsToGo >= RandomRoll(3) + 10) ||
                           (G.CurrentDown == 3 && G.YardsToGo >= RandomRoll(3) + 4) ||
                           (G.CurrentDown == 4 && G.YardsToGo >= RandomRoll(2) + 3);
  if (longYardage && G.OffensePlayCall != "SCRAMBLE" && y >= 4 && y >= G.YardsToGo - RandomRoll(3)) {
    const bool stopped = (G.CurrentDown > 2 && RandomRoll(10) < 6) ||
                         (RunnerLine(RealStatSet).RushAttempts < RandomRoll(50) && RandomRoll(10) < 10);
    if (stopped) y = std::max<double>(G.YardsToGo - RandomRoll(2) - 1, 1);
  }
  if (y > 10 + 10 * Rnd() && y < G.YardsToGoal && G.YardsToGoal <= y + 7 * Rnd() && RandomRoll(3) == 1) {
    y = G.YardsToGoal;
  }
  if (y >= 10 && y < 15 + 5 * Rnd()) {
    if (RandomRoll(12) == 1) {
      y = 10 - 2 * Rnd();
    } else {
      y += Rnd();
    }
  }
  if (15 + 9 * Rnd() < y && y < 25 && RunnerLine(RealStatSet).RushLong >= RandomRoll(10) + 19) {
    if (RandomRoll(4) == 1) {
      y = 24 + 4 * Rnd();
    } else {
      y -= Rnd();
    }
  }
  y = std::max(y, -12.0);
}

// ---- Final stage ----------------------------------------------------------------------------

// A run that reaches the goal line scores unless one of three rare stops holds it out.
bool GoalLineStop(long long yards) {
  return (RandomRoll(10) == 1 && RandomRoll(3) >= yards) || (RandomRoll(100) == 1 && yards < RandomRoll(10)) ||
         (RandomRoll(500) == 1 && yards < RandomRoll(100));
}

void CountForStatisticsCheck(long long yards) {
  GameState& G = Game;
  G.StatCheckRunPointsTotal += RoundEven(G.DefenseRunPoints);
  G.StatCheckRunBlockTotal += G.OffenseRunBlockPoints;
  G.StatCheckRunPlays += 1;
  int situation = 0;
  if (G.CurrentDown == 1) {
    situation = 1;
  } else if (G.CurrentDown == 2) {
    situation = 2;
  } else if (G.CurrentDown == 3) {
    situation = G.YardsToGo <= 2 ? 3 : (G.YardsToGo <= 7 ? 4 : 5);
  } else if (G.CurrentDown == 4) {
    situation = 6;
  }
  if (situation != 0) {
    G.StatCheckRunsBySituation[situation] += 1;
    G.StatCheckRushYardsBySituation[situation] += static_cast<int32_t>(yards);
  }
  for (int zone = 1; zone <= 2; ++zone) {
    if (G.YardsToGoal < 10 * zone) {
      G.StatCheckRedZoneRuns[zone] += 1;
      G.StatCheckRedZoneRushYards[zone] += static_cast<int32_t>(yards);
    }
  }
  if (G.TouchdownScored == "Y") {
    if (yards > 19) G.StatCheckRushTdByDistance[3] += 1;
    if (yards < 20) G.StatCheckRushTdByDistance[2] += 1;
    if (yards < 10) G.StatCheckRushTdByDistance[1] += 1;
  }
  bool doubled = false;
  for (int32_t r : G.DoubledReceivers) doubled = doubled || r != 0;
  const int f = G.FormationTableIndex;
  if (G.YardsToGoal > 20 && f >= 1 && f < 13 && G.DefensiveCall == "BASIC" && G.KeyedRunner == 0 && !doubled &&
      G.BlitzerCount == 0) {
    G.StatCheckRunCount[f] += 1;
    G.StatCheckRunYards[f] += static_cast<int32_t>(yards);
    G.StatCheckRunTotal += 1;
    G.StatCheckRunYardsTotal += static_cast<int32_t>(yards);
  }
}

}  // namespace

// ---- The pipeline ---------------------------------------------------------------------------

int16_t ComputeRunYards(double seasonAverage, int32_t seasonLongRun) {
  RunWorkingValues w;
  w.WorkingAverage = seasonAverage;
  w.LongRunLimit = seasonLongRun;
  if (Game.AnalysisListsBusy != 1) {
    RunEntryStage(w);
    RunBaseAverageStage(w);
    RunFormationStage(w);
    RunModifierStage(w);
    RunOutcomeModelStage(w);
    if (Game.PlayAnalysisActive != 1) {
      RunRealSnapStage(w);
      RunLateAdjustmentStage(w);
    }
  }
  return RunFinalStage(w);
}

void RunEntryStage(RunWorkingValues& w) {
  GameState& G = Game;
  (void)w;
  // The analysis panel shows the run against a defence that keys on nobody, unless "Dble"
  // asks for one keyed on this runner.
  if (SessionActive() && G.PlayAnalysisActive == 1 && GameWindow.PlayListBoxVisible) {
    G.KeyedRunner = 0;
    G.DoubledReceivers.Fill(0);
    if (GameWindow.AnalysisKeyDoubleCheck) G.KeyedRunner = G.BallCarrier;
  }
  ComputeCoverageCushion();
  SetTrickPlayOveruse();
  G.FormationTableIndex = MappedFormation(G.DefenseFormation, DefSide(), false);
  G.OffenseFormationTableIndex = MappedFormation(G.OffenseFormation, OffSide(), true);
  if (Session.CoachType[OffSide()] == "H" && (G.PlayAnalysisActive != 1 || G.PlayListCallActive == 1)) {
    Formulas.TrackerLevel = 0;
    if (G.TrackerExempt != 1) {
      Formulas.TrackerPlayType = G.OffensePlayCall;
      Formulas.TrackerPassRoute = G.PassRoute;
      ComputePlayTendencyPenalty();
    }
  }
  if (G.OffenseSide == 0) G.OffenseSide = 1;
  if (G.DefenseSide == 0) G.DefenseSide = 2;
  if (G.OffensePlayCall == "INSIDE RUN" || G.OffensePlayCall == "OUTSIDE RUN") {
    G.RunDirection = "";
  } else if (G.OffensePlayCall == "RUN LEFT") {
    G.RunDirection = "L";
  } else if (G.OffensePlayCall == "RUN RIGHT") {
    G.RunDirection = "R";
  }
  // The play-analysis bench writes its per-play values at index 1.
  if (!SessionActive()) G.PlayCount = 0;
}

// The base average, the formation, call and situation adjustments, the play-type and
// defence modifiers and the outcome model: built with the rest of the run formula.
void RunBaseAverageStage(RunWorkingValues&) {}
void RunFormationStage(RunWorkingValues&) {}
void RunModifierStage(RunWorkingValues&) {}
void RunOutcomeModelStage(RunWorkingValues&) {}
// Special calls and late adjustments: built with the rest of the run formula.
void RunLateAdjustmentStage(RunWorkingValues&) {}

RunClass DrawRunClass() {
  const FormulaState& F = Formulas;
  const int r = RandomRoll(100);
  if (r <= F.BreakawayChance) return RunClass::Breakaway;
  if (r <= F.RunGainPercent) return RunClass::NormalGain;
  if (r <= F.RunGainPercent + F.NoGainPercent) return RunClass::NoGain;
  return RunClass::Loss;
}

void RunRealSnapStage(RunWorkingValues& w) {
  GameState& G = Game;
  FormulaState& F = Formulas;
  const bool kneel = G.OffensePlayCall == "QBKNEEL";

  // The play's analysis record.
  const int play = G.PlayCount + 1;
  if (play >= 1 && play <= MaxGamePlays) {
    G.PlayAnalysisRunAverage[play] = kneel ? -1 : w.WorkingAverage;
    G.PlayAnalysisRunMedian[play] = kneel ? -1 : F.RunMedianGain;
    G.PlayAnalysisGainPct[play] = kneel ? 0 : std::clamp(F.RunGainPercent, 0, 99);
    G.PlayAnalysisRunTdPct[play] = F.TouchdownChance;
    G.PlayAnalysisFirstDownPct[play] = F.RunFirstDownPercent;
  }

  // Game adjustments: the computer coaches' edge and a leader's blowout runs.
  if (SessionActive()) {
    if (1 < w.WorkingAverage && w.WorkingAverage < 8) {
      if (Session.CoachType[DefSide()] == "C") w.WorkingAverage -= 0.25;
      if (Session.CoachType[OffSide()] == "C") w.WorkingAverage += 0.25;
    }
    if (G.GameQuarter < 1) G.GameQuarter = 1;
    const int lead = G.TeamScore[OffSide()] - G.TeamScore[DefSide()];
    if (((G.GameQuarter > 3 && lead > 20) || (G.GameQuarter > 1 && lead > 25)) && w.WorkingAverage > 2 &&
        F.RunGainPercent < 90) {
      w.WorkingAverage = std::min(w.WorkingAverage - 1, 4.0);
      w.LongRunLimit = std::min(w.LongRunLimit * Rnd(), 20.0);
    }
  }

  w.LongRunLimit = std::min<double>(w.LongRunLimit, G.YardsToGoal);
  F.LongGainCenter = std::min(F.LongGainCenter, w.LongRunLimit);

  F.RunGainPercent = std::clamp(F.RunGainPercent, 0, 99);
  F.RunLossPercent = static_cast<int32_t>(RoundEven(0.4 * (100 - F.RunGainPercent)));
  F.NoGainPercent = 100 - F.RunGainPercent - F.RunLossPercent;

  if (CallIsOneOf({"OVERTOP", "QBKNEEL", "TAKESAFETY", "QBSNEAK", "PUSH"}) || w.LongRunLimit <= 9) {
    F.BreakawayChance = 0;
  } else {
    F.BreakawayChance = std::max(F.BreakawayChance, 1);
  }

  // Yardage model: the four classes together average the working average.
  const double normalShare = std::max(100 - F.BreakawayChance - F.RunLossPercent - F.NoGainPercent, 1);
  const double L = w.LongRunLimit;
  w.LongGainMean = (5 * 0.9 * L + 5 * 0.5 * L + 30 * 0.25 * L + 60 * F.LongGainCenter) / 100;
  w.NormalGainMean =
      (100 * w.WorkingAverage - F.BreakawayChance * w.LongGainMean - F.RunLossYards * F.RunLossPercent) / normalShare;
  w.NormalGainSpread = w.NormalGainMean - 1.25;

  if (G.OffensePlayCall == "SCRAMBLE") w.RunnerSlotPosition = "QB";

  // A runner without real carries has no long run of his own.
  if (RunnerLine(RealStatSet).RushAttempts == 0) {
    if (w.LongRunLimit > 9) w.LongRunLimit = 5 + 10 * Rnd();
    if (F.LongGainCenter > 7) F.LongGainCenter = 7 + 5 * Rnd();
  }

  switch (DrawRunClass()) {
    case RunClass::Breakaway: w.RunYards = DrawBreakawayGain(w); break;
    case RunClass::NormalGain: w.RunYards = DrawNormalGain(w); break;
    case RunClass::NoGain: w.RunYards = 0; break;
    case RunClass::Loss: w.RunYards = DrawLossYards(); break;
  }
  AdjustAfterAnyClass(w);
}

int16_t RunFinalStage(RunWorkingValues& w) {
  GameState& G = Game;
  long long yards = 0;
  if (G.AnalysisListsBusy != 1 && G.PlayAnalysisActive != 1) {
    yards = Int(w.RunYards + Rnd());  // random rounding

    G.TouchdownScored = "N";
    if (yards >= G.YardsToGoal) {
      yards = G.YardsToGoal;
      if (G.HoldShortOfGoal != "Y" && !GoalLineStop(yards)) G.TouchdownScored = "Y";
    }
    // A conservative goal-line defence gives up the score rather than the clock.
    if (ManualEntry.ManualEntryOn != 1 && G.YardsToGoal <= 10 && G.DefensiveStyle == "CONSERVATIVE" &&
        G.HoldShortOfGoal != "Y" && !CallIsOneOf({"OVERTOP", "WRONGWAY", "QBKNEEL"})) {
      G.TouchdownScored = "Y";
      yards = G.YardsToGoal;
    }
    if (yards < G.YardsToGoal) G.TouchdownScored = "N";
    if (G.YardsToGoal - yards > 99) {
      yards = G.YardsToGoal - 100;  // down in his own end zone
      G.SafetyScored = "Y";
    }
    League.ScratchYardage = static_cast<int32_t>(yards);

    G.BreakawayPlay = 0;
    if (G.TouchdownScored == "Y" && w.RunYards > 10 + 20 * Rnd()) {
      if ((w.RunYards > 99 * Rnd() && RandomRoll(10) < 8) || (w.RunYards > 20 + 79 * Rnd() && RandomRoll(10) < 8)) {
        G.BreakawayPlay = 1;
      }
    }
    CountForStatisticsCheck(yards);
  }

  if (ManualEntry.ManualEntryOn == 1) {
    G.TouchdownScored = "N";
    G.SafetyScored = "N";
    yards = ManualEntry.ManualYardsGained;
    if (yards >= G.YardsToGoal) G.TouchdownScored = "Y";
    if (G.YardsToGoal - yards >= 100 && G.FumbleResult != "Y") G.SafetyScored = "Y";
  }
  return ToInt16(yards);
}

}  // namespace gv
