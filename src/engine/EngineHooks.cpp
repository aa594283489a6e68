#include "engine/EngineHooks.h"

#include <algorithm>

#include "engine/GameState.h"
#include "engine/formulas/FatigueMeters.h"

namespace gv {

EngineHooks Engine;
PlayNarrationState PlayNarration;

namespace {

void Nothing() {}

void StartGamePlayboxDefault() {
  if (Game.ScenarioGameActive == "Y") return;
  Game.PlayboxState = "COINTOSS";
  Game.OffenseSide = 2;
  if (Game.InternetHostActive == "Y" && (Game.InternetHostTeamSide == 1 || Game.InternetHostTeamSide == 2))
    Game.OffenseSide = static_cast<uint16_t>(Game.InternetHostTeamSide);
  Game.DefenseSide = static_cast<uint16_t>(3 - Game.OffenseSide);
  Game.PlayboxState = "GAMESTART-1";
}

void SetWeatherDefault() {
  if (Game.WeatherChosen == 1 || Game.ResumedGame == "Y" || Game.GameSetupAccepted == 1) return;
  Game.WeatherChosen = 1;
}

}  // namespace

EngineHooks::EngineHooks()
    : SetPlaybox(Nothing),
      StartGamePlaybox(StartGamePlayboxDefault),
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
