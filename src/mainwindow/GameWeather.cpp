/*
 * Rolls a game's weather from its stadium record and month, and runs the handling behind the
 * set-up controls. SetWeather puts each rolled value into its control, and the control's handling
 * writes the final speed, levels and texts back into Game and redraws the picture.
 * Game.WeatherChosen is the shared guard: at 1 it stops another roll, so a change of month or
 * stadium clears it before calling SetWeather. The order of the random draws and of the handlings
 * matters, since later steps read what earlier ones settled.
 */
#include "mainwindow/GameWeather.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "internet/GameSetupTransfer.h"
#include "engine/GameSetupState.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"

namespace gv {

GameSetupState GameSetup;

namespace {

// A stadium file of fewer than two records (130 bytes) is not used beyond stadium 1.
constexpr int64_t SmallestParksFile = 2 * ParkRecord::RecordLength;
constexpr int NameWidth = 25;
constexpr int Dome = 1;

bool GameUnderWay() { return Game.ResumedGame == "Y"; }
bool DomeStadium() { return Game.GamePark.Surface == Dome; }

// Reads record GameParkIndex of "FBPARKS" into GamePark. An index below 1 or past the last
// record, or a file of fewer than two records, takes stadium 1 (reading past the end would
// give a stadium of zeros: 0 degrees in every month).
void ReadGamePark() {
  GameState& g = Game;
  g.GamePark = ParkRecord{};
  if (g.GameParkIndex < 1) g.GameParkIndex = 1;
  if (!FileExists(ParksFileName)) {  // never created here: the stadium reads blank
    g.GameParkIndex = 1;
    return;
  }
  RecordFile file(ParksFileName, ParkRecord::RecordLength);
  const int64_t bytes = file.LengthBytes();
  // With 65-byte records, a file of 650 bytes holds 10 stadiums: index 10 is kept, index 11
  // becomes 1.
  if (bytes < SmallestParksFile || g.GameParkIndex > bytes / ParkRecord::RecordLength) g.GameParkIndex = 1;
  file.ReadRecord(g.GameParkIndex, g.GamePark);
}

// The stadium of a named training ground keeps its own climate, dome or not.
int HuntingBaseTemperature(int monthIndex) {
  // Groups the months as StadiumMonthTemperature does, but with fixed degrees in place of the
  // stadium's record.
  switch (monthIndex) {
    case 4: case 5: case 6: case 7: return 80;
    case 8: return 68;
    case 9: return 57;
    case 10: return 48;
    case 11: return 32;
    default: return 28;
  }
}

int WindEntryOf(const std::string& text) {
  for (int i = 0; i < 9; ++i)
    if (text == WindEntries[i]) return i;
  return 0;  // "Calm" and "Dome"
}

int PrecipEntryOf(const std::string& text) {
  for (int i = 0; i < 7; ++i)
    if (text == PrecipEntries[i]) return i;
  return 0;  // "None" and "Dome"
}

// The wind text of a rolled speed (3 and more).
const char* WindTextOfSpeed(int speed) {
  // The index is speed minus 3, so the caller must not pass less than 3. A speed of 7 takes entry
  // 4, "15+".
  static constexpr const char* Texts[] = {"0-5", "0-10", "5+", "10+", "15+", "20+", "30+"};
  return speed >= 10 ? "40+" : Texts[speed - 3];
}

// The icons come first because they may choose the calm wind entry, which changes the wind text
// the label is built from. They also draw dice, so an added or dropped refresh shifts the rolls
// that follow.
void RefreshWeatherPicture() {
  SetWeatherIcons();
  DisplayWeatherImage();
}

void RunWindHandling() {
  // One speed for each list entry. This replaces the rolled speed: a roll of 15 is shown as "40+"
  // and comes back as 10. The entry must be 0 to 8, which ChooseWindEntry checks.
  static constexpr int Speeds[9] = {0, 3, 4, 5, 6, 7, 8, 9, 10};
  GameState& g = Game;
  g.WeatherChosen = 1;
  g.WindSpeed = Speeds[GameSetup.WindListIndex];
  g.WindText = WindEntries[GameSetup.WindListIndex];
  RefreshWeatherPicture();
}

void RunPrecipHandling() {
  struct Entry {
    int rain, snow;
  };
  // Rain and snow of the seven entries; at most one of the two is above 0. A rolled level is
  // replaced by its entry's level here, so the game plays with 2, 3 or 5.
  static constexpr Entry Levels[7] = {{0, 0}, {2, 0}, {3, 0}, {5, 0}, {0, 2}, {0, 3}, {0, 5}};
  GameState& g = Game;
  const int entry = GameSetup.PrecipListIndex;
  g.WeatherChosen = 1;
  g.RainLevel = Levels[entry].rain;
  g.SnowLevel = Levels[entry].snow;
  g.PrecipitationText = PrecipEntries[entry];
  // Snow above 35 degrees or rain below 28 would not fall: the temperature follows.
  if (g.SnowLevel > 0 && g.GameTemperature > 35) SetTemperatureText("35");
  if (g.RainLevel > 0 && g.GameTemperature < 28) SetTemperatureText("28");
  RefreshWeatherPicture();
}

void RunTemperatureHandling() {
  GameState& g = Game;
  const double value = Val(GameSetup.TempText);
  if (value >= -30 && value <= 100) {
    // Halves go to the even neighbour: "70.5" becomes 70 and "71.5" becomes 72. With 72 in force,
    // "150" is refused and the box shows "72" again.
    g.GameTemperature = static_cast<int32_t>(RoundEven(value));
  } else {
    // Put back without running the handling again: the temperature has not changed.
    GameSetup.TempText = std::to_string(g.GameTemperature);
  }
  g.WeatherChosen = 1;
  RefreshWeatherPicture();
}

void RollPrecipitation() {
  GameState& g = Game;
  // The second roll is drawn only when the first is above 8, so the number of draws varies with
  // the result.
  if (!(RandomRoll(10) > 8 && g.GamePark.Precipitation >= RandomRoll(5))) return;
  // Uses the temperature already rolled, so that must be settled first. A roll of 2 puts the limit
  // at 34: 33 degrees gives snow, 34 gives rain.
  const bool snow = g.GameTemperature < RandomRoll(3) + 32;
  // A roll below 3 leaves the level at 0, so the day stays dry even after the test above was
  // passed.
  const int r = RandomRoll(10);
  int level = 0;
  std::string kind;
  if (r >= 3 && r <= 5) {
    level = 1;
    kind = "Light ";
  } else if (r >= 6 && r <= 9) {
    level = 3;
  } else if (r == 10) {
    level = RandomRoll(3) + 4;
    kind = "Heavy ";
  }
  if (level > 0) {
    g.PrecipitationText = kind + (snow ? "Snow" : "Rain");
    (snow ? g.SnowLevel : g.RainLevel) = level;
  }
  RefreshWeatherPicture();
}

// A dome has no weather, whatever the lists' handlings made of the roll.
void SettleDomeWeather() {
  GameState& g = Game;
  g.WindText = "Dome";
  g.WindSpeed = 0;
  g.CrossWind = 0;
  g.RainLevel = 0;
  g.SnowLevel = 0;
  g.PrecipitationText = "Dome";
}

// Turns games played, or the schedule week, into a month index counted from January as 0. Five
// games give 9, October; 17 give 0, January; a negative count falls to September.
int ActivationMonthOfGames(int games) {
  if (games >= 0 && games <= 3) return 8;
  if (games >= 4 && games <= 7) return 9;
  if (games >= 8 && games <= 11) return 10;
  if (games >= 12 && games <= 16) return 11;
  if (games >= 17 && games <= 20) return 0;
  if (games >= 21) return 1;
  return 8;
}

}  // namespace

int StadiumMonthTemperature(const ParkRecord& park, int monthIndex) {
  // Month indexes start at 0 for January. May to August share the August figure, and February to
  // April fall to the default with January's.
  switch (monthIndex) {
    case 4: case 5: case 6: case 7: return park.TempAugust;
    case 8: return park.TempSeptember;
    case 9: return park.TempOctober;
    case 10: return park.TempNovember;
    case 11: return park.TempDecember;
    default: return park.TempJanuary;
  }
}

void SetWeather() {
  GameState& g = Game;
  // A roll already made, a resumed game and an accepted set-up each keep their weather.
  if (g.WeatherChosen == 1 || GameUnderWay() || g.GameSetupAccepted == 1) return;
  g.WeatherChosen = 1;
  // Cleared before the temperature is set, because that may redraw the picture, which reads both
  // levels.
  g.RainLevel = 0;
  g.SnowLevel = 0;
  // A new game's weather fills both lists afresh: the entries the last game left chosen must
  // not decide whether this game's wind and precipitation are handled (and drawn for).
  GameSetup.WindListIndex = -1;
  GameSetup.PrecipListIndex = -1;
  // Must precede the caption and the rolls, which read the stadium's home advantage, temperatures,
  // wind and precipitation from GamePark.
  ReadGamePark();
  RebuildHomeFieldCaption();

  int month = g.SetupMonthIndex;
  if (month < 0 || month > 11) month = 0;
  if (Session.PlayoffGame == "Y") month = 0;

  // Temperature.
  if (DomeStadium()) {
    g.GameTemperature = g.GamePark.TempAugust;
  } else {
    const int base = StadiumMonthTemperature(g.GamePark, month);
    // The first draw is stored on its own because C++ does not fix which of two calls in one sum
    // runs first. With a base of 50, draws of 12 and then 4 give 58.
    const int up = RandomRoll(15);
    g.GameTemperature = base + up - RandomRoll(15);
  }
  if (Left(g.GamePark.ParkName, 7) == "Hunting") {
    const int up = RandomRoll(15);
    g.GameTemperature = HuntingBaseTemperature(month) + up - RandomRoll(15);
  }
  // If the box already shows this number its handling is skipped; the temperature itself was set
  // above, so nothing but a redraw is missed.
  SetTemperatureText(std::to_string(g.GameTemperature));

  // Wind.
  const int w = g.GamePark.Wind;
  g.WindSpeed = 0;
  g.WindText = "Calm";
  if (w > 0) {
    // Two draws are added: 3 and 4 make speed 7, "15+". A sum of 2 or less stays calm.
    const int first = RandomRoll(w);
    const int speed = first + RandomRoll(w);
    if (speed > 2) {
      g.WindText = WindTextOfSpeed(speed);
      g.WindSpeed = speed;
    }
  }
  if (DomeStadium()) g.WindText = "Dome";
  // The entry was reset to -1, so the handling runs and replaces the rolled speed by the entry's.
  // The cross wind below tests that settled speed.
  ChooseWindEntry(WindEntryOf(g.WindText));

  // Cross wind: the draw is made whatever the wind.
  g.CrossWind = 0;
  if (RandomRoll(15) == 1 && g.WindSpeed > 2) g.CrossWind = 1;

  g.FootingModifier = 0;
  g.PrecipitationText = "None";
  RollPrecipitation();
  if (DomeStadium()) g.PrecipitationText = "Dome";
  // With the entry at -1 this handling is sure to run, so the picture and wind label are redrawn
  // after the cross wind is known.
  ChoosePrecipEntry(PrecipEntryOf(g.PrecipitationText));
  // Must follow both lists' handlings: a dome matches entry 0 in each, and they write that entry's
  // text over "Dome".
  if (DomeStadium()) SettleDomeWeather();

  // Comes last so that the report is made from settled values.
  if (g.InternetHostActive == "Y") SendWeather();
}

void SetWeatherIcons() {
  GameState& g = Game;
  int index = 0;
  if (g.RainLevel <= 0 && g.SnowLevel <= 0) {
    // Clouds: a second layer only over a first.
    for (int layer = 0; layer < 2; ++layer) {
      // Both rolls are drawn before the test, so a layer costs two draws whether or not it brings
      // a cloud.
      const int cloud = RandomRoll(3);
      const int level = RandomRoll(5);
      if (!(cloud == 1 && g.GamePark.Precipitation >= level)) break;
      ++index;
    }
  } else {
    const bool rain = g.RainLevel > 0;
    // Picture numbers are 0 to 2 when dry, 4 to 6 for rain and 7 to 9 for snow. Rain level 3 gives
    // 6 and snow level 3 gives 7; rain level 5 gives 8, which the clamp below brings back to 6.
    index = rain ? g.RainLevel + 3 : g.SnowLevel + 4;
    if (RandomRoll(4) == 1) {
      // One roll in four may move the picture a step: draws of 2 and 1 turn 5 into 6, equal draws
      // leave it.
      const int up = RandomRoll(2);
      index += up - RandomRoll(2);
    }
    index = rain ? std::clamp(index, 4, 6) : std::clamp(index, 7, 9);
  }
  g.WeatherImageIndex = index;
  if (g.WindText == "Calm" || g.WindText == "Dome") ChooseWindEntry(0);
}

void DisplayWeatherImage() {
  const GameState& g = Game;
  GameSetupState& s = GameSetup;
  if (Session.GameSessionActive != "Y") {
    s.WeatherImageVisible = true;
    s.WindLabelCaption = "Wind";
    s.WindLabelToolTip.clear();
  } else {
    s.WeatherImageVisible = !DomeStadium();
    const std::string wind = Trim(g.WindText);
    // Cross wind adds an "x": "15+" becomes "15+x".
    s.WindLabelCaption = wind + (g.CrossWind == 1 && wind != "Calm" ? "x" : "");
    s.WindLabelToolTip = g.CrossWind == 1 ? " Cross Wind " : "";
  }
  s.WindLabelVisible = s.WeatherImageVisible;
}

void ChooseWindEntry(int entry) {
  if (entry < 0 || entry > 8 || entry == GameSetup.WindListIndex) return;
  // Stored before the handling runs. The handling redraws the picture, which may choose entry 0
  // again; that nested call then finds the entry unchanged and returns, which ends the recursion.
  GameSetup.WindListIndex = entry;
  RunWindHandling();
}

void ChoosePrecipEntry(int entry) {
  if (entry < 0 || entry > 6 || entry == GameSetup.PrecipListIndex) return;
  GameSetup.PrecipListIndex = entry;
  RunPrecipHandling();
}

void SetTemperatureText(const std::string& text) {
  if (text == GameSetup.TempText) return;
  GameSetup.TempText = text;
  RunTemperatureHandling();
}

void ChooseMonth(int monthIndex) {
  if (monthIndex < 0 || monthIndex > 11 || monthIndex == Game.SetupMonthIndex) return;
  Game.SetupMonthIndex = monthIndex;
  // Without this SetWeather would return at once and the old month's weather would stand.
  Game.WeatherChosen = 0;
  SetWeather();
}

void ChooseParkEntry(int entry) {
  GameSetupState& s = GameSetup;
  if (entry < 0 || entry >= static_cast<int>(s.ParkOrder.size()) || entry == s.ParkListIndex) return;
  s.ParkListIndex = entry;
  const int park = s.ParkOrder[static_cast<std::size_t>(entry)];
  Game.WeatherChosen = 0;
  // Set before SetWeather, which reads the stadium's record by this index.
  Game.GameParkIndex = park;
  s.ParkLabelCaption = " " + RTrim(Stadiums.Parks[park].ParkName) + " ";
  SetWeather();
  s.WeatherFrameEnabled = Stadiums.Parks[park].Surface != Dome;
}

void ClickHomeFieldCheck(int checked) {
  GameSetup.HomeFieldChecked = checked != 0 ? 1 : 0;
  LeagueRules.HomeFieldAdvantage = static_cast<uint8_t>(GameSetup.HomeFieldChecked);
  RebuildHomeFieldCaption();
}

void RebuildHomeFieldCaption() {
  if (LeagueRules.HomeFieldAdvantage == 0) {
    GameSetup.HomeFieldCaption = "Home Field Advantage: OFF";
    return;
  }
  std::string level;
  // A league-wide level other than 0 goes before the stadium's own. With neither a level nor a
  // stadium the brackets stay empty.
  if (LeagueRules.HomeField != 0) level = std::to_string(LeagueRules.HomeField);
  else if (Game.GameParkIndex >= 1) level = std::to_string(Game.GamePark.HomeAdvantage);
  GameSetup.HomeFieldCaption = "Home Field Advantage: ON(" + level + ")";
}

void PrepareWeatherForActivation() {
  GameState& g = Game;
  GameSetupState& s = GameSetup;
  int month = 8;
  if (Session.GameType == "L") {
    int games = 0;
    if (g.ScheduledGame == "Y" && g.SelectedScheduleGame >= 1 && g.SelectedScheduleGame <= Schedule.ScheduleGameCount &&
        g.SelectedScheduleGame <= MaxScheduleGames) {
      // The week stands in for the games played, so a scheduled game in week 13 is set in
      // December. Otherwise the home team's record, slot 2, is counted.
      games = Schedule.ScheduleGames[g.SelectedScheduleGame].Week;
    } else {
      const TeamRecord& home = League.SlotTeam[2];
      games = home.Wins + home.Losses + home.Ties;
    }
    month = Session.PlayoffGame == "Y" ? 0 : ActivationMonthOfGames(games);
  }
  s.MonthListEnabled = true;
  // Rolls weather only if the month differs from the present one; opening the set-up again in the
  // same month keeps the roll.
  ChooseMonth(month);
  s.WeatherControlsEnabled = !(GameUnderWay() || g.InternetClientActive == "Y");
  s.ParkListEnabled = Session.GameSessionActive == "Y" && !GameUnderWay();
  s.HomeFieldChecked = LeagueRules.HomeFieldAdvantage != 0 ? 1 : 0;
  s.HomeFieldEnabled = !GameUnderWay();
  RebuildHomeFieldCaption();
}

void FillParkList() {
  GameSetupState& s = GameSetup;
  const int count = std::clamp(Stadiums.ParkCount, 0, static_cast<int>(MaxParks));
  std::vector<std::string> keys;
  s.ParkOrder.clear();
  for (int n = 1; n <= count; ++n) {
    s.ParkOrder.push_back(n);
    keys.push_back(PadField(Stadiums.Parks[n].ParkName, NameWidth));
  }
  // Exchange sort: each position takes, in turn, every later name that sorts before it.
  for (std::size_t i = 0; i < keys.size(); ++i)
    for (std::size_t j = i + 1; j < keys.size(); ++j)
      if (keys[j] < keys[i]) {
        std::swap(keys[i], keys[j]);
        std::swap(s.ParkOrder[i], s.ParkOrder[j]);
      }
  // With no entry chosen, picking the current stadium below counts as a change and runs its
  // handling.
  s.ParkListIndex = -1;
  const auto chosen = std::find(s.ParkOrder.begin(), s.ParkOrder.end(), Game.GameParkIndex);
  if (chosen != s.ParkOrder.end()) ChooseParkEntry(static_cast<int>(chosen - s.ParkOrder.begin()));
  // Needed when the stadium is not in the list, and in a resumed game, where ChooseParkEntry
  // clears the flag and SetWeather returns without setting it.
  Game.WeatherChosen = 1;
}

}  // namespace gv
