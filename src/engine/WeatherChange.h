#pragma once
// The weather's drift during a game: outside a dome the rain or snow may grow, ease or stop,
// and cold rain may turn to snow. Counts each change in WeatherChangeCount and sets the
// field's footing again.

namespace gv {

// Drifts WeatherImageIndex by RandomRoll(2) - RandomRoll(2) and sets PrecipitationText,
// RainLevel and SnowLevel to match; then, in the cold, rain may turn into snow (1 in 50).
// Nothing in a dome (nothing counted either).
void ChangeGameWeather();

}  // namespace gv
