#include "engine/EngineHooks.h"

#include <algorithm>

#include "coaching/GameStart.h"
#include "coaching/SnapSequencer.h"
#include "engine/GameState.h"
#include "engine/formulas/FatigueMeters.h"

namespace gv {

EngineHooks Engine;
PlayNarrationState PlayNarration;

namespace {

void Nothing() {}

void SetWeatherDefault() {
  if (Game.WeatherChosen == 1 || Game.ResumedGame == "Y" || Game.GameSetupAccepted == 1) return;
  Game.WeatherChosen = 1;
}

}  // namespace

EngineHooks::EngineHooks()
    : SetPlaybox(gv::SetPlaybox),
      StartGamePlaybox(gv::StartGamePlaybox),
      ClassifyDefenderPosition(Nothing),
      UpdateFatigueMeters(gv::UpdateFatigueMeters),
      DescribePreSnap(Nothing),
      DescribeHurryUp(Nothing),
      ExpandFieldForVideo(Nothing),
      RedrawField(Nothing),
      SetWeather(SetWeatherDefault),
      SetWeatherFootingModifier(Nothing),
      CheckZoomComplete(Nothing),
      PrepareScrimmageSnap(Nothing),
      TakeDefenseTimeoutBeforeSnap(Nothing),
      TakeOffenseTimeoutBeforeSnap(Nothing),
      RecordPlayFormationNames(Nothing),
      AddPeriodEndNote(Nothing),
      AppendScoreLine(Nothing),
      SetupPrePlayMatchups(Nothing) {}

void RestartNarration() {
  PlayNarration.NarrationLines.Fill(std::string());
  PlayNarration.NarrationLineCodes.Fill(0);
  PlayNarration.NarrationLineCount = 0;
}

void SetNarrationLine(int i, const std::string& text, int32_t code) {
  i = std::clamp(i, 1, MaxNarrationLines);
  PlayNarration.NarrationLines[i] = text;
  PlayNarration.NarrationLineCodes[i] = code;
  PlayNarration.NarrationLineCount = std::max(PlayNarration.NarrationLineCount, i);
}

void AddNarrationLine(const std::string& text, int32_t code) {
  SetNarrationLine(PlayNarration.NarrationLineCount + 1, text, code);
}

}  // namespace gv
