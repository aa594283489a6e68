#pragma once
// The game set-up window's own values, kept in core so that a game can be prepared, its
// weather rolled and its settings accepted without a window. The window draws from these
// and writes them when the user acts; the game's own values (weather, clock, coaches) stay
// in Game and Session. The month list's entry is Game.SetupMonthIndex.
#include <functional>
#include <string>
#include <vector>

namespace gv {

struct GameSetupState {
  // ---- Weather and stadium controls of the "Game Setup" tab ----
  // List entries from 0; -1 while no entry is chosen.
  int WindListIndex = -1;       // "Calm" .. "40+"
  int PrecipListIndex = -1;     // "None" .. "Heavy Snow"
  std::string TempText;         // the temperature box
  std::vector<int> ParkOrder;   // stadium number of each stadium-list entry, sorted by name
  int ParkListIndex = -1;       // chosen entry of ParkOrder
  std::string ParkLabelCaption;  // the "At:" label: the stadium's name with a blank each side
  bool WeatherFrameEnabled = true;  // "Weather Conditions": off for a dome
  bool MonthListEnabled = true;
  bool WeatherControlsEnabled = true;  // month, precipitation, wind, temperature
  bool ParkListEnabled = true;
  // The home-field check: its state mirrors LeagueRules.HomeFieldAdvantage.
  int HomeFieldChecked = 0;
  bool HomeFieldEnabled = true;
  std::string HomeFieldCaption;
  // The weather picture (stock picture Game.WeatherImageIndex) and its wind label.
  bool WeatherImageVisible = true;
  bool WindLabelVisible = true;
  std::string WindLabelCaption;
  std::string WindLabelToolTip;
  // The internet host's report of the weather to its client. Default: nothing is sent (the
  // internet play builds the message).
  std::function<void()> SendWeather = [] {};
};

extern GameSetupState GameSetup;

}  // namespace gv
