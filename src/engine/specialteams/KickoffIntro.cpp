/*
 * Opens a game's broadcast by loading the stadium record and writing the first narration lines.
 * TellOpeningIntroduction reads the park before anything else because the welcome takes its name
 * from Game.GamePark. The blank line that ends the introduction is stored as the play's start
 * before pre-game scratches are rolled.
 */
#include "engine/specialteams/KickoffIntro.h"

#include <string>

#include "engine/GameState.h"
#include "engine/InjuryEvents.h"
#include "engine/specialteams/KickoffServices.h"
#include "league/LeagueRules.h"
#include "league/Parks.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "narration/SituationalComments.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Two records (130 bytes) are the least a stadium file holds besides the neutral park.
constexpr int64_t SmallestParksFile = 2 * ParkRecord::RecordLength;

void ReadGamePark() {
  GameState& G = Game;
  // Cleared first, so a missing file leaves an empty record and not the stadium of an earlier
  // game.
  G.GamePark = ParkRecord{};
  if (G.GameParkIndex < 1) G.GameParkIndex = 1;
  if (!FileExists(ParksFileName)) return;  // never created here: the name stays blank
  RecordFile file(ParksFileName, ParkRecord::RecordLength);
  const int64_t bytes = file.LengthBytes();
  const int64_t records = bytes / ParkRecord::RecordLength;
  // Records are 65 bytes, so a file of 200 bytes holds 3 whole ones and index 4 falls back to 1.
  if (bytes < SmallestParksFile || G.GameParkIndex > records) G.GameParkIndex = 1;
  file.ReadRecord(G.GameParkIndex, G.GamePark);
}

bool MondayScheduleGame() {
  const GameState& G = Game;
  if (G.SelectedScheduleGame < 1 || G.ScheduledGame != "Y") return false;
  // Both limits are tested before the schedule is indexed: the loaded count and the size of the
  // table.
  if (G.SelectedScheduleGame > Schedule.ScheduleGameCount || G.SelectedScheduleGame > MaxScheduleGames) return false;
  return Schedule.ScheduleGames[G.SelectedScheduleGame].Weekday == 2;
}

}  // namespace

void TellOpeningIntroduction() {
  GameState& G = Game;
  ReadGamePark();
  const std::string park = Trim(G.GamePark.ParkName);
  OpenNarrationLine("Welcome to " + park);
  if (MondayScheduleGame()) {
    RewriteNarrationLine(MondayNightWelcome);
    OpenNarrationLine("at " + park);
  }
  if (Session.GameType == "L") BuildMatchupIntro();
  if (Session.PlayoffGame == "Y") {
    if (G.PlayoffGameNumber == 15) OpenNarrationLine("for the Gridvane! PC Championship!");
    else if (G.PlayoffGameNumber >= 1 && G.PlayoffGameNumber <= 8) OpenNarrationLine("for a first round playoff game");
    else OpenNarrationLine("for this Gridvane! PC playoff game");
  }
  Narration.PlayStartLine = static_cast<int16_t>(OpenNarrationLine("  "));
  if (LeagueRules.PreGameInjuries != 0) RollPreGameScratches();
}

}  // namespace gv
