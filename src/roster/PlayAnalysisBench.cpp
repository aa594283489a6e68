// The bench's situation controls and the test count.
#include "roster/PlayAnalysisBench.h"

#include <cmath>

#include "engine/GameState.h"
#include "engine/HashMark.h"
#include "engine/formulas/FormulaState.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

// Turns the bench's list choices into the game values the play formulas read. Each click handler
// stores the chosen row in the shared PlayAnalysisBoard and writes the matching value to Game or,
// for the wind's direction, to Bench. Tempo and weather are worked out again from the stored board
// values when their apply functions run, so the board has to be current before those calls. The
// test count is parsed from the board's text box on request.
PlayAnalysisBoardState PlayAnalysisBoard;

namespace {

// Temperature row 0 stands for this value, so the board's starting row of 90 gives 90 - 20 = 70
// degrees.
constexpr int LowestTemperature = -20;
constexpr int MaxTestPlays = 10000;

PlayAnalysisBoardState& B() { return PlayAnalysisBoard; }

}  // namespace

const std::vector<std::string>& PlayAnalysisWindEntries() {
  static const std::vector<std::string> entries = {
      "Calm",   "+ 0-5",   "+ 0-10",  "+ 5-15",  "+ 10-20", "+ 15-25", "+ 20-30", "+ 30-40", "+ 40+",
      "- 0-5",  "- 0-10",  "- 5-15",  "- 10-20", "- 15-25", "- 20-30", "- 30-40", "- 40+"};
  return entries;
}

const std::vector<std::string>& PlayAnalysisPrecipEntries() {
  static const std::vector<std::string> entries = {"Clear",      "Light Rain", "Rain",      "Heavy Rain",
                                                   "Light Snow", "Snow",       "Heavy Snow"};
  return entries;
}

const std::vector<std::string>& PlayAnalysisTestEntries() {
  static const std::vector<std::string> entries = {"10 Plays",   "100 Plays",  "500 Plays",
                                                   "1000 Plays", "5000 Plays", "10000 Plays"};
  return entries;
}

std::vector<std::string> PlayAnalysisClockEntries() {
  std::vector<std::string> entries;
  for (int minutes = 15; minutes >= 1; --minutes) entries.push_back(RightJustify(std::to_string(minutes), 2) + ":00");
  return entries;
}

// InStr counts from 1, so for " 9:00" the colon is at 3, Left keeps " 9" and the result is 540. An
// entry without a colon is read whole as minutes.
int PlayAnalysisClockSeconds(const std::string& entry) {
  const long colon = InStr(entry, ":");
  const std::string minutes = colon > 0 ? Left(entry, colon - 1) : entry;
  return static_cast<int>(60 * Int(Val(minutes)));
}

void PlayAnalysisDownClick(int index) {
  B().DownIndex = index;
  Game.CurrentDown = static_cast<int16_t>(index + 1);
}

void PlayAnalysisToGoClick(int index) {
  B().ToGoIndex = index;
  Game.YardsToGo = static_cast<int16_t>(index);
}

// Row 4 means 5 yards to the goal; with 10 to go, the to-go row and YardsToGo both drop to 5. An
// equal or shorter to-go is left alone.
void PlayAnalysisYardsToGoalClick(int index) {
  B().YardsToGoalIndex = index;
  Game.YardsToGoal = static_cast<int16_t>(index + 1);
  // The to-go list's own click sets YardsToGo, as a user's choice there would.
  if (Game.YardsToGoal < Game.YardsToGo) PlayAnalysisToGoClick(Game.YardsToGoal);
}

void PlayAnalysisQuarterClick(int index) {
  B().QuarterIndex = index;
  Game.GameQuarter = index + 1;
}

void PlayAnalysisClockClick(int index) {
  const std::vector<std::string> entries = PlayAnalysisClockEntries();
  if (index < 0 || index >= static_cast<int>(entries.size())) return;
  B().ClockIndex = index;
  Game.QuarterSecondsLeft = PlayAnalysisClockSeconds(entries[static_cast<size_t>(index)]);
}

void PlayAnalysisTemperatureClick(int index) {
  B().TemperatureIndex = index;
  Game.GameTemperature = index + LowestTemperature;
}

void PlayAnalysisWindClick(int index) {
  if (index < 0 || index >= static_cast<int>(PlayAnalysisWindEntries().size())) return;
  B().WindIndex = index;
  if (index == 0) {
    Game.WindSpeed = 0;
    Bench.BenchWindDirection = "+";
    return;
  }
  // Both halves of the list run up the same scale: 3 for "0-5" to 10 for "40+".
  const int step = (index - 1) % 8;
  // Row 8 ("+ 40+") gives step 7 and speed 10; row 9 ("- 0-5") wraps to step 0 and speed 3, now
  // with "-".
  Game.WindSpeed = 3 + step;
  Bench.BenchWindDirection = index <= 8 ? "+" : "-";
}

namespace {

// The levels of a precipitation entry, with the footing value the list itself gives.
void SetPrecipLevels(int index, bool setFooting) {
  // Starting both levels at zero makes rain and snow exclusive: choosing one clears the other. Row
  // 0 matches no case, so it writes back the footing already in force.
  int rain = 0, snow = 0;
  double footing = Game.FootingModifier;
  switch (index) {
    case 1: rain = 1; footing = -0.2; break;
    case 2: rain = 3; footing = -0.3; break;
    case 3: rain = 4 + RandomRoll(3); footing = -0.4; break;
    case 4: snow = 1; footing = -0.5; break;
    case 5: snow = 3; footing = -0.7; break;
    case 6: snow = 4 + RandomRoll(3); footing = -0.8; break;
    default: break;
  }
  Game.RainLevel = rain;
  Game.SnowLevel = snow;
  if (setFooting) Game.FootingModifier = footing;
}

}  // namespace

void PlayAnalysisPrecipClick(int index) {
  if (index < 0 || index >= static_cast<int>(PlayAnalysisPrecipEntries().size())) return;
  B().PrecipIndex = index;
  SetPrecipLevels(index, true);
}

void PlayAnalysisApplyTempo() {
  // Clearing first returns the tempo to normal when neither box is checked. Hurry is tested last
  // so that it overwrites slow.
  Game.OffenseTempo = 0;
  if (B().SlowChecked) Game.OffenseTempo = 3;
  if (B().HurryChecked) Game.OffenseTempo = 1;
}

bool PlayAnalysisApplyWeather() {
  // The levels are drawn again; the footing the list gave at its last click stands until the
  // engine's rule replaces it.
  SetPrecipLevels(B().PrecipIndex, false);
  Game.GameTemperature = B().TemperatureIndex + LowestTemperature;
  // Both limits are strict, so snow at exactly 35 and rain at exactly 30 pass. A false result
  // undoes nothing: the new levels and temperature are already stored in Game.
  const bool snowTooWarm = Game.SnowLevel > 0 && Game.GameTemperature > 35;
  const bool rainTooCold = Game.RainLevel > 0 && Game.GameTemperature < 30;
  if (snowTooWarm || rainTooCold) return false;
  SetWeatherFootingModifier();
  return true;
}

int PlayAnalysisTestCount() {
  const double typed = Val(B().TestText);
  // The negated comparison also rejects a NaN. Zero, negatives and fractions such as 2.5 are
  // refused too.
  if (!(typed >= 1) || typed != std::floor(typed)) {
    ShowMessage(PlayAnalysisNoCountText, PlayAnalysisNoCountText, MsgButtons::Ok);
    return 0;
  }
  // Capping comes before the cast, so a huge typed number never reaches the conversion to int.
  if (typed > MaxTestPlays) {
    B().TestText = "10000 Plays";
    return MaxTestPlays;
  }
  return static_cast<int>(typed);
}

}  // namespace gv
