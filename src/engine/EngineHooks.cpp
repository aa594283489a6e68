#include "engine/EngineHooks.h"

#include <algorithm>

#include "coaching/DefenseCoach.h"
#include "coaching/GameStart.h"
#include "coaching/SnapSequencer.h"
#include "engine/GameState.h"
#include "engine/formulas/FatigueMeters.h"
#include "engine/formulas/FumbleRecovery.h"
#include "engine/formulas/SackAndReturn.h"
#include "gamewindow/GameWindowState.h"
#include "platform/Numbers.h"

namespace gv {

EngineHooks Engine;

namespace {

void Nothing() {}

void SetWeatherDefault() {
  if (Game.WeatherChosen == 1 || Game.ResumedGame == "Y" || Game.GameSetupAccepted == 1) return;
  Game.WeatherChosen = 1;
}

bool ManualEntryOn() { return Game.ManualEntryOn == 1; }

std::string RollFumbleDefault(double, double, double, double, double, double) {
  const std::string& call = Game.OffensePlayCall;
  if (call == "WRONGWAY" || call == "QBKNEEL" || call == "TAKESAFETY" || Game.TouchdownScored == "Y")
    return "N";
  if (call == "BADSNAP" || call == "FUMBLEPUNT") return "Y";
  if (ManualEntryOn()) return ManualEntry.FumbleListIndex == 1 || ManualEntry.FumbleListIndex == 2 ? "Y" : "N";
  return "N";
}

std::string ComputePassResultDefault(double, double, double, double, double, const std::string&) {
  if (ManualEntryOn() && !ManualEntry.ManualPassResult.empty()) return ManualEntry.ManualPassResult;
  return "X";
}

int16_t ComputePassYardsDefault(double yardsPerCompletion, int32_t longest) {
  if (ManualEntryOn()) return ToInt16(static_cast<long long>(ManualEntry.ManualYardsGained));
  long long yards = RoundEven(yardsPerCompletion);
  if (longest > 0 && yards > longest) yards = longest;
  return ToInt16(yards);
}

void FindPassDefenderDefault() {
  const int carrier = Game.BallCarrier;
  Game.InterceptorSlot = carrier >= 1 && carrier <= RosterSize ? Game.CoveringDefender[carrier] : 0;
}

}  // namespace

EngineHooks::EngineHooks()
    : SetPlaybox(gv::SetPlaybox),
      StartGamePlaybox(gv::StartGamePlaybox),
      ClassifyDefenderPosition(gv::ClassifyDefenderPosition),
      UpdateFatigueMeters(gv::UpdateFatigueMeters),
      ExpandFieldForVideo(Nothing),
      RedrawField(Nothing),
      SetWeather(SetWeatherDefault),
      CheckZoomComplete(Nothing),
      PrepareScrimmageSnap(Nothing),
      TakeDefenseTimeoutBeforeSnap(Nothing),
      TakeOffenseTimeoutBeforeSnap(Nothing),
      RecordPlayFormationNames(Nothing),
      SetupPrePlayMatchups(Nothing),
      RollFumble(RollFumbleDefault),
      ComputePassResult(ComputePassResultDefault),
      ComputePassYards(ComputePassYardsDefault),
      ComputeSackYards(gv::ComputeSackYards),
      ComputeInterceptionReturnYards([](double average) { return ToInt16(gv::ComputeInterceptionReturnYards(average)); }),
      FindTackler([](const std::string&) { return 0; }),
      FindPassDefender(FindPassDefenderDefault),
      FindAssistingTackler(Nothing),
      PickBigHoleBlocker(Nothing),
      PickBadRunBlocker(Nothing),
      PickPassPlayBlocker(Nothing),
      PickWeightedDefender(Nothing),
      PickPassRushers(Nothing),
      WeighPassCoverageDefenders(Nothing),
      ResolveFumble(gv::ResolveFumble),
      ShowPlayByPlay(Nothing),
      UpdatePlayStats(Nothing),
      SendStatsUpdate(Nothing),
      SendScoreboard(Nothing),
      RefreshGameScreen(Nothing),
      DisplayScoreboard(Nothing),
      AssignCoverageMatchups(gv::AssignCoverageMatchups),
      SelectPlayFormations(Nothing),
      SaveGameSnapshot([](const std::string&) {}),
      SetBaselineDefenseForAnalysis(Nothing),
      RestoreDefenseCallAfterAnalysis(Nothing),
      AddMilestoneLines(Nothing),
      CheckPlayInjuries(Nothing),
      ReturnTemporarilyInjuredPlayers(Nothing),
      MarkBigPlayAndFlagLine(Nothing),
      RollFightEjections(Nothing),
      BuildPlayPlayerNotes(Nothing),
      BuildNarratorSynopsis(Nothing),
      RuleInjuredPlayerOut(Nothing),
      CheckPlayPenalties(Nothing),
      SetChallengeableCall(Nothing),
      RecordChallengeOutcome(Nothing),
      WriteTickerSnapshot(Nothing),
      EndZoomAtTimeMark(Nothing),
      OfferDefenseTimeoutOption(Nothing),
      AnnouncePlayerAvailable([](int, int) {}) {}

}  // namespace gv
