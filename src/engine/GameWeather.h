#pragma once
// The game's stadium and weather: rolled from the stadium's climate and the set-up month,
// or set by the user through the set-up window's lists. Every draw is the game's
// (RandomRoll) and is made whether or not a window shows the result.
//
// Setting a list or the temperature box from code runs the same handling as a user's
// choice, and only when the value changes; the roll relies on this (a rolled "Light Rain"
// that moves the precipitation list takes the list's rain level).
#include <string>

#include "league/Parks.h"

namespace gv {

// The fixed lists of the weather controls.
inline constexpr const char* MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                               "July",    "August",   "September", "October", "November", "December"};
inline constexpr const char* WindEntries[9] = {"Calm", "0-5", "0-10", "5+", "10+", "15+", "20+", "30+", "40+"};
inline constexpr const char* PrecipEntries[7] = {"None", "Light Rain", "Rain", "Heavy Rain",
                                                 "Light Snow", "Snow", "Heavy Snow"};

// The stadium's typical temperature for a month entry (0 January .. 11 December; any other
// entry counts as January): January to April take the January value, May to August the
// August value, September to December their own.
int StadiumMonthTemperature(const ParkRecord& park, int monthIndex);

// Rolls the weather of the game from its stadium (GameParkIndex of "FBPARKS") and the month.
// Does nothing while WeatherChosen is 1, the game is under way or the set-up was accepted.
// A stadium file of fewer than two records, or an index outside it, uses stadium 1; a missing
// file is not created (the stadium reads blank). A dome ends with "Dome" wind and
// precipitation, wind 0, no cross wind and no rain or snow.
void SetWeather();
// Chooses WeatherImageIndex from the rain or snow level (a dry game draws its clouds anew),
// puts the wind list back on "Calm" for a calm or dome wind and shows the picture.
void SetWeatherIcons();
// The weather picture and its wind label for the set-up tab or the game in progress.
void DisplayWeatherImage();

// The user's (or the code's) choices. Each runs its handling only when the choice changes.
void ChooseWindEntry(int entry);
void ChoosePrecipEntry(int entry);
void SetTemperatureText(const std::string& text);
void ChooseMonth(int monthIndex);
// Chooses stadium-list entry `entry` (from 0, into GameSetup.ParkOrder).
void ChooseParkEntry(int entry);
// Ticks (1) or unticks (0) the home-field check: writes the league rules in memory only.
void ClickHomeFieldCheck(int checked);
// "Home Field Advantage: ON(n)" or "Home Field Advantage: OFF".
void RebuildHomeFieldCaption();

// The month of the set-up on activation: September, or for a league game the month of the
// home team's games played (or of the chosen scheduled game's week), January for a playoff
// game; then enables the weather controls and sets the home-field check by the state of the
// game.
void PrepareWeatherForActivation();
// Fills the stadium list sorted by name and chooses GameParkIndex's entry; afterwards the
// weather counts as chosen.
void FillParkList();

}  // namespace gv
