// Importing a game export file into the demo league as the import window does ("Begin Import"
// on one chosen file): the file is the export the program's own box writer made of a game of
// teams 1 and 2, edited by the input (see EditedFile), or the input's bytes as they are.
// Whatever it holds, nothing is written outside the league folder and the data tree, and a
// file that is not posted leaves every league file as it was and stays where it was.
#include <string>

#include "FuzzSupport.h"
#include "archive/GameImport.h"
#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Paths.h"
#include "reports/BoxScoreFile.h"
#include "stats/GameFilm.h"

namespace {

constexpr const char* ImportFolder = "C:\\import\\";
constexpr const char* ImportName = "game.XBX";

std::string& Exported() {
  static std::string bytes;
  return bytes;
}

// The export of a 17-27 game of teams 1 (visitors) and 2 in week 3, as the exporting
// league writes it.
void WriteExport() {
  using namespace gv;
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
  Game.TeamScore[1] = 17;
  Game.TeamScore[2] = 27;
  Game.GameQuarter = 4;
  Game.InternetGame = "N";
  GameRecords.CurrentScoreRecord.Week = 3;
  Game.GameFileName = std::string(ImportFolder) + ImportName;
  MakeFolder(ImportFolder);
  if (!WriteBoxScoreFile()) gv::fuzz::Fail("the export file could not be written");
  Exported() = ReadFileBytes(Game.GameFileName).value_or("");
}

const bool kSetUp = gv::fuzz::AtSetUp(WriteExport);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput();
  OpenActiveLeague();
  const std::string path = std::string(ImportFolder) + ImportName;
  fuzz::PutDriveFile(path, fuzz::EditedFile(Exported(), data, size));

  SetImportFolder(ImportFolder);
  const ImportOutcome outcome = ImportGameFile(ImportName);
  fuzz::Note("outcome " + std::to_string(static_cast<int>(outcome)) + " (0 posted, 1 invalid, 2 skipped, 3 failed)");

  const std::string importRelative = "import/";
  for (const std::string& changed : fuzz::ChangedOnDrive()) {
    GV_FUZZ_CHECK(fuzz::InLeagueFolder(changed) || fuzz::Under(changed, importRelative) ||
                      fuzz::Under(changed, "tolvenmark-data/"),
                  "the import changed " + changed);
    if (outcome != ImportOutcome::Posted)
      GV_FUZZ_CHECK(fuzz::Under(changed, importRelative), "a file not posted changed " + changed);
  }
  if (outcome != ImportOutcome::Posted) GV_FUZZ_CHECK(FileExists(path), "a file not posted was removed");
  return 0;
}
