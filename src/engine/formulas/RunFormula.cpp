#include "engine/formulas/RunFormula.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/EraTable.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaServices.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/UsageLevels.h"
#include "gamewindow/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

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

// ---- Base average ---------------------------------------------------------------------------

int ValidIndex(int value, int count) { return value >= 1 && value <= count ? value : 0; }

// The roster slot in lineup slot i of the offence's called formation (0 when none).
int OffenseLineupPlayer(int i) {
  const int f = ValidIndex(Game.OffenseFormation, OffenseFormationCount);
  return f == 0 ? 0 : League.OffenseLineups[OffSide()][f][i];
}

// The formation whose counts and slot labels the snap reads.
int OffenseTableFormation() {
  const int f = ValidIndex(Game.OffenseFormationTableIndex, FormationTableCount);
  return f != 0 ? f : std::max(ValidIndex(Game.OffenseFormation, FormationTableCount), 1);
}

std::string OffenseSlotLabel(int slot) {
  if (slot < 1 || slot > LineupSlotCount) return "";
  return Formations.OffenseSlotPositions[slot][OffenseTableFormation()];
}

// The label of the last lineup slot 1..6 that holds the runner.
std::string RunnerSlotLabel() {
  std::string label;
  for (int i = 1; i <= QuarterbackLineupSlot; ++i) {
    if (Game.BallCarrier != 0 && OffenseLineupPlayer(i) == Game.BallCarrier) label = OffenseSlotLabel(i);
  }
  return label;
}

int RunnerLineupSlot() {
  int slot = 0;
  for (int i = 1; i <= LineupSlotCount; ++i) {
    if (Game.BallCarrier != 0 && OffenseLineupPlayer(i) == Game.BallCarrier) slot = i;
  }
  return slot;
}

// The runner's records; a ball carrier outside the roster reads as empty records.
const PlayerIdentity& RunnerId() {
  static const PlayerIdentity none{};
  const int p = Game.BallCarrier;
  return p < 1 || p > RosterSize ? none : League.SlotPlayerIds[OffSide()][p];
}
PlayerTraits* RunnerTraits() {
  const int p = Game.BallCarrier;
  return p < 1 || p > RosterSize ? nullptr : &League.SlotPlayerTraits[OffSide()][p];
}

bool RealSnap() { return Game.PlayAnalysisActive != 1; }

double RunnerEraAverage() {
  const long league = std::max<int>(RunnerId().EraLeague, 1);
  return EraValueNearest(Era.EraAverageA, league, RunnerLine(RealStatSet).SeasonYearOffset + 1850L);
}

void ReplayCalibration(double& W) {
  GameState& G = Game;
  const int off = OffSide(), def = DefSide();
  const int scoreGap = std::abs(G.TeamScore[off] - G.TeamScore[def]);
  if (!(W > 1.5 && (G.YardsToGo > 10 || RandomRoll(7) + 7 < scoreGap || LeagueRules.LegacySeason > 0))) return;
  const PlayerSeasonStats& real = RunnerLine(RealStatSet);
  const PlayerSeasonStats& replay = RunnerLine(ReplayStatSet);
  if (!(League.SlotTeam[off].SeasonYear == League.SlotTeam[def].SeasonYear && League.SlotTeam[off].TeamType != "D" &&
        real.RushAttempts >= RandomRoll(20) + 10 && replay.RushAttempts >= RandomRoll(20) + 10))
    return;
  const double realRate = real.RushYards / (real.RushAttempts + 0.01);
  const double replayRate = replay.RushYards / (replay.RushAttempts + 0.01);
  Formulas.RealReplayPerGame[1] = realRate;
  Formulas.RealReplayPerGame[2] = replayRate;
  if (!(realRate > 1 && replayRate > 1)) return;
  if (!(std::fabs(replayRate - realRate) < 2.5 + 0.5 * Rnd() ||
        (0.2 + 0.2 * Rnd()) * real.RushAttempts > replay.RushAttempts))
    return;
  const double q = replayRate / realRate;
  if (q >= 1 + 0.03 * Rnd()) {
    W *= 0.93;
  } else if (q <= 1 - 0.03 * Rnd()) {
    W *= 1.07;
  }
}

void ComputeTeamFigures(int side) {
  GameState& G = Game;
  if (G.TeamYardsPerCompletion[side] != 0) return;
  double C = 0, Y = 0, A = 0, P = 0, K = 0, Q = 0;
  const int team = League.SlotTeamNumber[side];
  for (int p = 1; p <= RosterSize; ++p) {
    if (League.SlotPlayerIds[side][p].TeamNumber != team) continue;
    const PlayerSeasonStats& line = League.SlotPlayerStats[RealStatSet][side][p];
    C += line.PassCompletions;
    Y += line.PassYards;
    A += line.RushAttempts;
    P += line.PassAttempts + line.TimesSacked;
    K += line.Receptions;
    Q += line.Receptions * League.SlotPlayerRatings[side][p].ReceivingRating;
  }
  G.TeamYardsPerCompletion[side] = Y / (C + 1) < 8 ? 11 : Y / (C + 1);
  G.TeamRunPercent[side] = static_cast<int32_t>(std::clamp<long long>(RoundEven(A / (A + P + 1) * 100), 25, 75));
  G.TeamReceivingQuality[side] = std::clamp(Q / (K + 1), 3.5, 7.5);
}

void SetFormationPersonnel(RunWorkingValues& w) {
  const GameState& G = Game;
  const int f = OffenseTableFormation();
  w.InlineTightEnds = Formations.OffenseFormationTightEnds[f];
  for (int i = 1; i <= 5; ++i) {
    if (OffenseSlotLabel(i) != "TE") continue;
    const int p = OffenseLineupPlayer(i);
    for (int j = 1; j <= 3; ++j) {
      if (p != 0 && G.TeWidePlayers[j] == p && G.TeWideFlags[j] == 1) {
        --w.InlineTightEnds;
        break;
      }
    }
  }
  w.BacksInBackfield = Formations.OffenseFormationBacks[f];
  for (int i = 1; i <= 3; ++i) {
    if (OffenseSlotLabel(i) == "RB" && OffenseLineupPlayer(i) != 0 && G.RbWidePlayers[i] == OffenseLineupPlayer(i) &&
        G.RbWideFlags[i] == 1)
      --w.BacksInBackfield;
  }
}

void ApplyUsageCaps(RunWorkingValues& w, const std::string& carrierLabel) {
  const int level = Game.BallCarrier >= 1 && Game.BallCarrier <= RosterSize
                        ? League.RunnerUsageLevel[OffSide()][Game.BallCarrier]
                        : 0;
  if (level < 1 || level > 3) return;
  const double W0 = w.WorkingAverage;
  const double B = w.EraBaseline;
  double f = 1;
  if (carrierLabel == "QB") {
    f = 0.7;
  } else if (carrierLabel == "WR" || carrierLabel == "TE") {
    f = 0.5;
  }
  double h = 1;
  if (w.CarriesPerGame < 15) h = std::max(0.8 + 0.2 * w.CarriesPerGame / 15, 0.8);
  double c1 = 0.95 * W0, c2 = W0 - 0.2, c3 = W0 - 0.4;
  if (w.CarriesPerGame < 12) {
    const double r = 0.2 * (1 - w.CarriesPerGame / 12);
    c1 = B - r;
    c2 = B - 1.5 * r;
    c3 = B - 2 * r;
  }
  c2 = std::min(c2, c1 - 0.2);
  c3 = std::min(c3, c2 - 0.2);
  if (level == 1) {
    w.WorkingAverage = std::min({0.95 * W0 * f * h, c1, 1.1 * B});
  } else if (level == 2) {
    w.WorkingAverage = std::min({0.8 * W0 * f * h, c2, 0.9 * B});
  } else {
    w.WorkingAverage = std::min({0.6 * W0 * f * h, c3, 0.8 * B});
  }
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

double EraRunShare(int teamSeasonYear) {
  const long y = teamSeasonYear < 1920 || teamSeasonYear > 2050 ? 2006 : teamSeasonYear;
  const double runs = EraValue(Era.EraRushAttempts, 1, y);
  const double passes = EraValue(Era.EraPassAttempts, 1, y);
  const double plays = runs + passes + passes / 100 * EraValue(Era.EraSackPercent, 1, y);
  return plays > 0 ? runs / plays * 100 : 41;
}

double HashMarkAdjustment(const std::string& call, const std::string& ballHash, const std::string& direction,
                          int rulesYear) {
  double v;
  if (rulesYear > 1971) {
    v = 0.5;
  } else if (rulesYear >= 1945) {
    v = 0.8;
  } else if (rulesYear >= 1935) {
    v = 1;
  } else if (rulesYear >= 1932) {
    v = 1.2;
  } else {
    v = 1.5;
  }
  if (Right(ballHash, 1) == "+") v += 0.5;
  const std::string key = ballHash + "-" + direction;
  const bool towardWideSide = key == "L-R" || key == "R-L" || key == "L+-R" || key == "R+-L";
  const bool towardSideline = key == "L-L" || key == "R-R" || key == "L+-L" || key == "R+-R";
  if (!towardWideSide && !towardSideline) return 0;
  auto is = [&call](std::initializer_list<const char*> calls) {
    for (const char* c : calls) {
      if (call == c) return true;
    }
    return false;
  };
  double wide, near;
  if (call == "PITCH") {
    wide = 0.17, near = -0.5;
  } else if (is({"SWEEP", "JETSWEEP", "STRETCH", "BOOTLEG"})) {
    wide = 0.1, near = -0.3;
  } else if (is({"REVERSE", "ENDAROUND", "DOUBLEREV"})) {
    wide = -0.5, near = 0.17;
  } else if (is({"TRAP", "OFFTACKLE"})) {
    wide = 0.07, near = -0.2;
  } else {
    wide = 0.03, near = -0.1;
  }
  return (towardWideSide ? wide : near) * v;
}

double RunnerSeasonAdjustment(int seasonYearOffset) {
  double change = 0.2;
  if (seasonYearOffset >= 150) change += 0.2;
  if (seasonYearOffset == 100) {
    change += 0.8;
  } else if (seasonYearOffset < 126) {
    change += 0.2;
  }
  return change;
}

void RunBaseAverageStage(RunWorkingValues& w) {
  GameState& G = Game;
  FormulaState& F = Formulas;
  const int off = OffSide(), def = DefSide();
  const TeamRecord& team = League.SlotTeam[off];
  const PlayerSeasonStats& real = RunnerLine(RealStatSet);
  const PlayerSeasonStats& replay = RunnerLine(ReplayStatSet);
  const PlayerSeasonStats& today = RunnerLine(GameStatSet);
  PlayerTraits* traits = RunnerTraits();
  double& W = w.WorkingAverage;
  double& L = w.LongRunLimit;
  const int p = G.BallCarrier >= 1 && G.BallCarrier <= RosterSize ? G.BallCarrier : 0;

  // 1. The offence's share of runs.
  G.RunPlayPercent = 41;
  G.RunPlayPercent = EraRunShare(team.SeasonYear);
  if (team.TeamType != "D") G.RunPlayPercent = (G.RunPlayPercent + G.TeamRunPercent[off]) / 2;
  G.RunPlayPercent = std::clamp(G.RunPlayPercent, 25.0, 65.0);
  // 2. Carries per game, capped.
  w.CappedCarriesPerGame = std::min(real.RushAttempts / (real.Games + 0.01), 20.0);
  // 3. Hash marks.
  if (LeagueRules.Hashmarks == 1) W += HashMarkAdjustment(G.OffensePlayCall, G.BallHash, G.RunDirection, LeagueRules.RulesYear);
  // 4. The defensive formation's run strength.
  const int df = ValidIndex(G.DefenseFormation, DefenseFormationCount);
  if (df != 0) {
    const double x = League.DefFormationRunDefense[def][df];
    if (x >= 45) W += 0.04 * (x - 45);
    if (x >= 49) W += 0.04 * (x - 49);
  }
  // 5. Run blocking.
  if (G.OffenseRunBlockPoints > 43) W += 0.05 * (G.OffenseRunBlockPoints - 44);
  // 6. Replay calibration of this runner.
  if (RealSnap()) ReplayCalibration(W);
  // 7. Workload.
  if (w.CappedCarriesPerGame >= 15) W += 0.05 * (w.CappedCarriesPerGame - 15);
  // 8. Traits.
  const int breakaway = traits ? traits->Breakaway : 0;
  const int shortYardage = traits ? traits->ShortYardage : 0;
  if (breakaway > 6) W -= 0.15 * (breakaway - 6);
  if (shortYardage > 7) W -= 0.15 * (shortYardage - 7);
  // 9. Season.
  W += RunnerSeasonAdjustment(real.SeasonYearOffset);
  // 10. Run share.
  W += std::min(0.04 * (G.RunPlayPercent - 41), 1.0);
  // 11. Team record.
  if (RealSnap()) {
    const double games = team.Wins + team.Losses + team.Ties;
    if (games >= RandomRoll(3) + 3) W += 0.4 * (0.5 - (team.Wins + 0.5 * team.Ties) / games);
  }
  // 12. Replay calibration of all runners.
  if (RealSnap()) {
    W += G.ReplayRunAdjust;
    if (RandomRoll(200) < real.RushAttempts) {
      const std::string style = Left(RunnerId().RushingStyle, 1);
      if (style == "I") W += G.ReplayInsideRunAdjust;
      if (style == "O") W += G.ReplayOutsideRunAdjust;
    }
  }
  // 13. Team figures.
  ComputeTeamFigures(off);
  // 14. Receivers whose coverage preference costs the offence.
  for (int i = 1; i <= 5; ++i) {
    const int r = OffenseLineupPlayer(i);
    if (r != 0 && G.ReceiverCoverPreference[off][r] == 6) W -= 0.1;
  }
  // 15. Motion.
  if (G.MotionCalled == "Y") W -= 0.2;
  W = std::max(W, -1.0);
  // 16. A zero breakaway rating is stored as 1.
  if (traits && traits->Breakaway == 0) traits->Breakaway = 1;
  // 17. Tight ends and backs in the formation.
  SetFormationPersonnel(w);
  // 18. The runner's slot position.
  w.RunnerSlotPosition = RunnerSlotLabel();
  // 19.-21. Era floors and caps by position.
  const double E = RunnerEraAverage();
  const int carries = real.RushAttempts;
  if (w.RunnerSlotPosition == "RB") {
    L = std::max(L, 15.0);
    if (carries >= 1 && carries <= 3) {
      W = std::min(W, E - 1);
    } else if (carries >= 4 && carries <= 9) {
      W = std::min(W, E - 0.5);
    } else if (carries == 0) {
      W = std::min(W, E - 2);
      L = 9;
    }
    if (carries > 30) W = std::max(W, E - 1.5);
    W = std::max(W, E - 2.5);
  } else if (w.RunnerSlotPosition == "QB" || w.RunnerSlotPosition == "TE") {
    W = std::max(W, 0.4 * E);
  } else if (w.RunnerSlotPosition == "WR") {
    W = std::max(W, 0.6 * E);
  }
  // 22. Carries per game.
  w.CarriesPerGame = real.Games > 0 ? static_cast<double>(real.RushAttempts) / real.Games : 0;
  if (LeagueRules.AlternateReality == 1 && p != 0)
    w.CarriesPerGame *= League.AlternateRealityRatings[off][p].RushAttemptsPercent / 100.0;
  // 23. An overused back.
  if (w.RunnerSlotPosition == "RB" && p != 0 && League.RunnerUsageLevel[off][p] == 3) {
    const double cpg = w.CarriesPerGame;
    if ((today.RushAttempts > cpg + 3 && today.RushAttempts > 2 * cpg) ||
        (replay.RushAttempts + today.RushAttempts > 1.5 * real.RushAttempts && today.RushAttempts > cpg)) {
      w.RunnerOverused = 1;
      W -= 0.5;
    }
  }
  // 24. The bench notes the call of its run-list row.
  if (!SessionActive() && !RealSnap()) {
    const int row = Bench.BenchRunListRows;
    if (row >= 1 && row <= BenchListRows) Bench.BenchPlayListCalls[row] = G.OffensePlayCall;
  }
  // 25. Field position.
  W *= G.YardsToGoal > 19 ? 1.015 : 1 - 0.04 * (20 - G.YardsToGoal);
  // 26. Long runs near the goal.
  const double longest = std::min<double>(real.RushLong, 80);
  if (longest > G.YardsToGoal) W -= (traits ? traits->Breakaway : 0) * 0.005 * (longest - G.YardsToGoal) / 10;
  // 27. Season usage rule.
  if (LeagueRules.SeasonUsage == 1) W += std::max(0.2 - real.RushAttempts / 150.0 * 0.1, 0.01);
  // 28. A runner who should be resting.
  if (p != 0 && League.RestPlaysLeft[off][p] > 0) W *= 0.8;
  // 29. Tight ends.
  if (w.InlineTightEnds == 0) {
    W -= 0.3;
  } else if (w.InlineTightEnds >= 2 && team.SeasonYear > 1949) {
    W += 0.3;
    if (w.InlineTightEnds == 3) W += 0.1;
  }
  // 30. Heavy formations.
  if (w.BacksInBackfield + w.InlineTightEnds >= 4) {
    W -= 0.3;
    if (team.SeasonYear > 1999) {
      W -= 0.2;
    } else if (team.SeasonYear > 1979) {
      W -= 0.1;
    }
  }
  // 31. Backfield and call.
  const int backs = Formations.OffenseFormationBacks[OffenseTableFormation()];
  if (backs <= 1) {
    const bool none = backs <= 0;
    if (G.OffensePlayCall == "DIVE") W -= none ? 0.5 : 0.3;
    if (G.OffensePlayCall == "TRAP") W -= none ? 0.2 : 0.1;
    if (G.OffensePlayCall == "INSIDE RUN") W -= none ? 0.3 : 0.2;
  }
  // 32.-34. Era normalisation against the defence's era.
  F.RunFirstDownPercent = 0;
  const double D = G.DefenseEraYardsPerCarry;
  const int era = LeagueRules.GameEra;
  if (era == 1) {
    w.EraBaseline = 4;
  } else if (era >= 2 && era <= 11) {
    w.EraBaseline = EraValue(Era.EraAverageA, 1, 1915 + 10L * era);
  } else {
    w.EraBaseline = (E + D) / 2;
  }
  W = w.EraBaseline + (W - E) + (D - E);
  // 35. Usage caps.
  const int carrierSlot = ValidIndex(G.BallCarrierSlot, LineupSlotCount);
  ApplyUsageCaps(w, carrierSlot != 0 ? OffenseSlotLabel(carrierSlot) : "");
  // 36. Fatigue.
  if (p != 0 && LeagueRules.GameFatigueMeter == 1) {
    const double meter = League.FatigueMeter[off][p];
    if (meter < 79.5) W -= 0.1 + (79.5 - meter) * 0.01;
  }
  // 37. Direct snaps and the runner taking the snap.
  if (G.BackfieldSet == 17 && RunnerLineupSlot() == QuarterbackLineupSlot) W *= 0.7;
  if (G.DirectSnapSlot > 0) W *= 0.7;
  // 38. Run support of the free safety.
  if (G.RunSupportOn == 1 && df != 0) {
    const int fs = ValidIndex(G.FreeSafetyFormationSlot, LineupSlotCount);
    const int safety = fs != 0 ? League.DefenseLineups[def][df][fs] : 0;
    W -= 0.4 + 0.3 * (safety != 0 ? League.SlotPlayerRatings[def][safety].RunDefense : 0);
  }
  // 39. Option calls.
  for (int32_t flag : {G.TripleOptionCall, G.OptionPlay, G.RunPassOptionCall}) {
    if (flag != 1) continue;
    W -= 0.5;
    if (team.TeamType != "C") W -= 0.5;
  }
}

// The formation, call and situation adjustments, the play-type and defence modifiers and
// the outcome model: built with the rest of the run formula.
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
