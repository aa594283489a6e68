/*
 * Moves the weather of a game in the open by at most one small step per call. WeatherImageIndex is
 * the shared scale, with 0 to 3 dry, 4 to 6 rain and 7 to 9 snow, and its band picks the drift
 * routine. That routine updates the index, rain or snow level and precipitation text together;
 * afterwards cold rain may jump to snow.
 */
#include "engine/WeatherChange.h"

#include <algorithm>

#include "engine/GameState.h"
#include "engine/HashMark.h"
#include "league/Parks.h"
#include "platform/Dice.h"

namespace gv {

namespace {

constexpr int DomeSurface = 1;

bool PlayedInDome() {
  const int park = Game.GameParkIndex;
  return park >= 1 && park <= MaxParks && Stadiums.Parks[park].Surface == DomeSurface;
}

// Gives -1, 0 or 1. The first roll is stored because C++ does not fix the order in which two
// operands of a minus are evaluated.
int Drift() {
  const int up = RandomRoll(2);
  return up - RandomRoll(2);
}

void SetPrecipitation(const char* text) { Game.PrecipitationText = text; }

void DriftDry() {
  Game.WeatherImageIndex = std::max(0, Game.WeatherImageIndex + Drift());
  if (Game.WeatherImageIndex >= 4) {
    Game.RainLevel = 2;
    SetPrecipitation("None");
  }
}

void DriftRain() {
  // The cap at 6 stops heavy rain from drifting into the snow band.
  Game.WeatherImageIndex = std::min(6, Game.WeatherImageIndex + Drift());
  switch (Game.WeatherImageIndex) {
    case 3: Game.RainLevel = 0; SetPrecipitation("None"); break;
    case 4: Game.RainLevel = 1; SetPrecipitation("Light Rain"); break;
    case 5: Game.RainLevel = 3; SetPrecipitation("Rain"); break;
    case 6: Game.RainLevel = RandomRoll(3) + 4; SetPrecipitation("Heavy Rain"); break;
    default: break;
  }
  if (Game.SnowLevel > 0) Game.RainLevel = 0;
}

void DriftSnow() {
  Game.WeatherImageIndex += Drift();
  const int index = Game.WeatherImageIndex;
  // Snow that eases off goes to 3, since 6 would mean heavy rain.
  if (index <= 6) {
    Game.SnowLevel = 0;
    Game.WeatherImageIndex = 3;
    SetPrecipitation("None");
  } else if (index == 7) {
    Game.SnowLevel = 1;
    SetPrecipitation("Light Snow");
  } else if (index == 8) {
    Game.SnowLevel = 3;
    SetPrecipitation("Snow");
  } else {
    Game.SnowLevel = RandomRoll(3) + 4;
    SetPrecipitation("Heavy Snow");
  }
  if (Game.RainLevel > 0) Game.SnowLevel = 0;
  if (Game.SnowLevel > 0) Game.RainLevel = 0;
}

// Cold rain turns to the matching snow.
void RainToSnow() {
  if (!(Game.GameTemperature < RandomRoll(3) + 30)) return;
  if (!(Game.RainLevel > 0)) return;
  if (RandomRoll(50) != 1) return;
  Game.RainLevel = 0;
  // Adding 3 maps each rain index to its snow partner: 4 to 7, 5 to 8, 6 to 9.
  Game.WeatherImageIndex += 3;
  if (Game.WeatherImageIndex <= 7) {
    SetPrecipitation("Light Snow");
    Game.SnowLevel = 1;
  } else if (Game.WeatherImageIndex == 8) {
    SetPrecipitation("Snow");
    Game.SnowLevel = 3;
  } else {
    SetPrecipitation("Heavy Snow");
    Game.SnowLevel = RandomRoll(3) + 4;
  }
}

}  // namespace

void ChangeGameWeather() {
  if (PlayedInDome()) return;
  Game.WeatherChangeCount += 1;
  const int index = Game.WeatherImageIndex;
  if (index >= 0 && index <= 3) DriftDry();
  else if (index >= 4 && index <= 6) DriftRain();
  else if (index >= 7 && index <= 9) DriftSnow();
  SetWeatherFootingModifier();
  RainToSnow();
}

}  // namespace gv
