// The bench's test runs: one call played many times through the play formulas.
#include <string>

#include "engine/GameState.h"
#include "engine/PrePlayMatchups.h"
#include "engine/formulas/FumbleChance.h"
#include "engine/formulas/PassResult.h"
#include "engine/formulas/PassYards.h"
#include "engine/formulas/RunFormula.h"
#include "engine/formulas/SackAndReturn.h"
#include "league/LeagueState.h"
#include "platform/Texts.h"
#include "roster/PlayAnalysisBench.h"

namespace gv {

namespace {

constexpr int QuarterbackSlot = 6;

int Slot() { return Game.OffenseSide; }
bool OffenseReady() { return Slot() >= 1 && Slot() <= TeamSlotCount && Game.OffenseFormation >= 1 && Game.OffenseFormation <= OffenseFormationCount; }
int LineupPlayer(int k) { return League.OffenseLineups[Slot()][Game.OffenseFormation][k]; }
const PlayerSeasonStats& Real(int p) { return League.SlotPlayerStats[RealStatSet][Slot()][p]; }
std::string FullName(int p) { return Trim(League.PlayerFirstNames[Slot()][p]) + " " + Trim(League.PlayerLastNames[Slot()][p]); }

// The usage levels of the two tested players from the bench's lists.
void SetTestedUsage(int carrier) {
  League.RunnerUsageLevel[Slot()][carrier] = static_cast<uint8_t>(PlayAnalysisBoard.UsageIndex);
  League.ReceiverUsageLevel[Slot()][carrier] = static_cast<uint8_t>(PlayAnalysisBoard.UsageIndex);
  Game.PasserSlot = LineupPlayer(QuarterbackSlot);
  if (Game.PasserSlot >= 1) League.PasserUsageLevel[Slot()][Game.PasserSlot] = static_cast<uint8_t>(PlayAnalysisBoard.QbUsageIndex);
}

// Steps shared by both tests: the distance, the count and the carrier. 0 when refused.
int StartTest(int& count) {
  if (Game.YardsToGo > Game.YardsToGoal) Game.YardsToGo = Game.YardsToGoal;
  count = PlayAnalysisTestCount();
  if (count < 1 || !OffenseReady() || Game.BallCarrierSlot < 1 || Game.BallCarrierSlot > 6) return 0;
  Game.BallCarrier = LineupPlayer(Game.BallCarrierSlot);
  if (Game.BallCarrier < 1 || Game.BallCarrier > RosterSize) return 0;
  League.CurrentPlayerIndex = Game.BallCarrier;
  League.CurrentTeamSlot = Slot();
  return Game.BallCarrier;
}

}  // namespace

bool PlayAnalysisRunTest(const PlayAnalysisRow& row, const std::string& rowText) {
  int count = 0;
  const int carrier = StartTest(count);
  if (carrier == 0) return false;
  Game.PlayCategory = 1;
  Game.OffensePlayCall = row.Call;
  if (!row.KeepSide) Game.RunDirection = row.Side;
  SetTestedUsage(carrier);
  SetupPrePlayMatchups();
  const int slot = Slot();
  const bool quarterback = carrier == LineupPlayer(QuarterbackSlot);
  PlayAnalysisRunTally tally;
  for (int play = 1; play <= count; ++play) {
    League.CurrentPlayerIndex = carrier;
    League.CurrentTeamSlot = slot;
    Game.PlayAnalysisActive = 0;
    const PlayerSeasonStats& real = Real(carrier);
    const double average = real.RushAttempts > 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0;
    Game.YardsGained = ComputeRunYards(average, real.RushLong);
    const bool touchdown = Game.TouchdownScored == "Y";
    Game.FumbleResult = "N";
    if (!touchdown && Game.SafetyScored != "Y") {
      double fumbles = quarterback ? real.Fumbles / 2.0 : real.Fumbles;
      double rushes = real.RushAttempts, receptions = real.Receptions, puntReturns = real.PuntReturns;
      double kickReturns = real.KickReturns, sacked = real.TimesSacked;
      Game.FumbleResult = RollFumble(fumbles, rushes, receptions, puntReturns, kickReturns, sacked);
    }
    tally.Add(Game.YardsGained, Game.YardsToGo, touchdown, Game.FumbleResult != "N");
  }
  return PlayAnalysisShowReport(PlayAnalysisRunReport(FullName(carrier), rowText, tally));
}

bool PlayAnalysisPassTest(const PlayAnalysisRow& row, const std::string& rowText) {
  int count = 0;
  const int target = StartTest(count);
  if (target == 0) return false;
  const int slot = Slot();
  Game.PasserSlot = LineupPlayer(QuarterbackSlot);
  Game.PlayCategory = 2;
  Game.SavedOffensePlayCall = row.Call;
  const std::string route = row.Side;
  PlayAnalysisPassTally tally;
  for (int play = 1; play <= count; ++play) {
    Game.TouchdownScored = "N";
    Game.OffensePlayCall = Game.SavedOffensePlayCall;
    Game.PassRoute = route;
    League.CurrentPlayerIndex = target;
    Game.BallCarrier = target;
    League.CurrentTeamSlot = slot;
    Game.PasserSlot = LineupPlayer(QuarterbackSlot);
    Game.PlayAnalysisActive = 0;
    const int passer = Game.PasserSlot;
    const PlayerSeasonStats& line = passer >= 1 ? Real(passer) : PlayerSeasonStats{};
    double attempts = line.PassAttempts, completions = line.PassCompletions, interceptions = line.PassInterceptions;
    double rushes = line.RushAttempts, sacked = line.TimesSacked;
    std::string call = Game.OffensePlayCall;
    Game.PassResult = ComputePassResult(attempts, completions, interceptions, rushes, sacked, call);
    int yards = 0;
    if (Game.PassResult == "K") {
      Game.YardsGained = ComputeSackYards(Game.OffensePlayCall);
      yards = Game.YardsGained;
    } else if (Game.PassResult == "C") {
      Game.ComputedStatValue = line.PassCompletions > 0 ? static_cast<double>(line.PassYards) / line.PassCompletions : 7.0;
      Game.PlayerSeasonLong = Real(target).ReceivingLong;
      Game.YardsGained = ComputePassYards(Game.ComputedStatValue, Game.PlayerSeasonLong);
      yards = Game.YardsGained;
    }
    tally.Add(Game.PassResult, yards, Game.TouchdownScored == "Y");
  }
  return PlayAnalysisShowReport(PlayAnalysisPassReport(FullName(target), rowText, tally));
}

}  // namespace gv
