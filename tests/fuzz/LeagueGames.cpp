/*
 * Plays no game: it loads teams 1 and 2 of the demo league, sets the scores, clock and session
 * fields by hand, and calls the program's own writers, so harnesses get files in the form the
 * program saves. Both public functions expect the drive to be set up and leave the program state
 * changed.
 */
#include "LeagueGames.h"

#include "FuzzSupport.h"
#include "engine/FilmRecord.h"
#include "engine/GameSnapshot.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Paths.h"
#include "reports/BoxScoreFile.h"
#include "stats/GameFilm.h"

namespace gv::fuzz {

namespace {

// Each team goes into the slot of its own number, so slot and team number agree for both sides.
void LoadTeamsOneAndTwo() {
  OpenActiveLeague();
  for (int side : {1, 2}) {
    League.CurrentTeamNumber = side;
    League.CurrentTeamSlot = side;
    League.SlotTeamNumber[side] = static_cast<int16_t>(side);
    LoadTeam();
  }
  Session.GameType = "L";
  Session.PlayoffGame = "N";
  Game.ScheduledGame = "N";
  Game.InternetGame = "N";
}

}  // namespace

void WriteTwoLeagueGames() {
  LoadTeamsOneAndTwo();
  const int scores[2][2] = {{17, 27}, {31, 3}};
  for (int n = 1; n <= 2; ++n) {
    Game.TeamScore[1] = scores[n - 1][0];
    Game.TeamScore[2] = scores[n - 1][1];
    Game.GameQuarter = 4;
    Game.QuarterSecondsLeft = 0;
    GameRecords.CurrentScoreRecord.Week = static_cast<uint8_t>(n);
    Game.GameFileName = "BOX" + std::to_string(n) + ".BOX";
    if (!WriteBoxScoreFile()) Fail("the box file of game " + std::to_string(n) + " could not be written");
    if (!AppendGameScoreRecords(n, n)) Fail("the score lines of game " + std::to_string(n) + " could not be written");
  }
}

std::string WriteHaltedGameSnapshot() {
  LoadTeamsOneAndTwo();
  Session.GameSessionActive = "Y";
  Session.CoachType[1] = "H";
  Session.CoachType[2] = "C";
  Game.InstantGame = "N";
  Game.GameOver = "N";
  Game.TeamScore[1] = 7;
  Game.TeamScore[2] = 3;
  Game.GameQuarter = 2;
  Game.QuarterSecondsLeft = 412;
  ClearFilmRecords();
  // Set after the clearing, so the snapshot is saved with six cleared film records.
  Game.FilmRecordCount = 6;
  Game.SavedGameLabel = "CURRENT";
  SaveGameSnapshot();
  const std::string path = Game.GameFileName;
  // Checks the file itself, since nothing returned by the save is looked at here.
  if (path.empty() || !FileExists(path) || FileLength(path) < 510000)
    Fail("the snapshot of the halted game could not be written");
  Session.GameSessionActive = "N";
  // Only the file name is returned; callers put the league folder before it.
  return path.substr(path.find_last_of('\\') + 1);
}

}  // namespace gv::fuzz
