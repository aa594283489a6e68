#pragma once
// The scoreboard strip across the top of the game window: team names and logos, score,
// quarter and clock, down and distance, ball spot, possession marker, timeouts and
// challenges, the drive, the running team statistics, the weather picture with the wind,
// and the window's title. It writes the strip's controls in the game window's control model
// (session/GameFormModel.h) and its own display values below; it sets no game value.
#include <cstdint>
#include <string>

#include "engine/PlayClock.h"

namespace gv {

struct ScoreboardViewState {
  // The yard line the strip shows (the strip's own copy; the game keeps none).
  int32_t YardLineNumber = 0;
  // The wind and sky texts as the strip reads them ("Dome" cleared), and the weather text
  // (the weather picture's tip and the title's end).
  std::string WindText;
  std::string PrecipitationText;
  std::string WeatherText;
  // The game window's title.
  std::string WindowTitle;
};
extern ScoreboardViewState ScoreboardView;

// Fills the whole strip from the game situation. Nothing while PanelRefreshOnly is 1.
void DisplayScoreboard();

// ---- The strip's texts, for the strip and its tests ----
// "m:ss" (15:00, 2:05, 0:09).
std::string ScoreboardClock(int seconds);
// The period and seconds the strip shows: ShownScoreboardPeriod (engine/PlayClock.h).
// The clock turns red in the last two minutes of the 2nd and 4th quarters and of overtime.
bool ScoreboardClockRed(int quarter, int seconds);
// "1st-10", "3rd-inches", "1st-goal"; empty in play-box states beginning "EXTRA".
std::string DownAndDistanceText(int down, int yardsToGo, int yardsToGoal, const std::string& playboxState);
// "Ball: NYG 30", "Ball:  50", "Ball: Goal", "" at 101 and beyond. `offense` and `defense` are
// the sides' abbreviations.
std::string BallSpotText(int yardsToGoal, const std::string& offense, const std::string& defense,
                         const std::string& playboxState);
// The three statistics lines of side `side` (rushing, passing, net), without the blanks the
// "Expanded" captions add.
std::string RushingLine(int side);
std::string PassingLine(int side);
std::string NetLine(int side);

}  // namespace gv
