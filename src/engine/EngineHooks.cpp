#include "engine/EngineHooks.h"

#include "engine/GameState.h"

namespace gv {

EngineHooks Engine;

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
      UpdateFatigueMeters(Nothing),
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

}  // namespace gv
