// Importing a schedule from a comma-separated file into the demo league as the schedule
// window's Import command does. The file is the input. A file refused leaves every league
// file as it was; an imported one leaves a schedule whose games are all unplayed, of teams of
// the league, and nothing is written outside the league folder.
#include <string>

#include "FuzzSupport.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Texts.h"
#include "season/ScheduleImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput();
  OpenActiveLeague();
  const std::string path = "C:\\schedules\\import.csv";
  fuzz::PutDriveFile(path, std::string(reinterpret_cast<const char*>(data), size));

  const bool imported = ImportScheduleFile(path);
  fuzz::Note(imported ? "imported" : "refused");

  for (const std::string& changed : fuzz::ChangedOnDrive()) {
    GV_FUZZ_CHECK(fuzz::InLeagueFolder(changed) || fuzz::Under(changed, "schedules/"), "the import changed " + changed);
    if (!imported) GV_FUZZ_CHECK(fuzz::Under(changed, "schedules/"), "a refused schedule changed " + changed);
  }
  if (imported) {
    LoadSchedule();
    for (long i = 1; i <= Schedule.ScheduleLoadedCount; ++i) {
      const ScheduleGame& g = Schedule.ScheduleGames[i];
      GV_FUZZ_CHECK(g.Status == "U", "an imported game has the status " + g.Status);
      for (int team : {int{g.VisitorTeam}, int{g.HomeTeam}})
        GV_FUZZ_CHECK(team >= 1 && team <= 192 && !Trim(League.TeamCityNames[team]).empty(),
                      "an imported game names team " + std::to_string(team));
    }
  }
  return 0;
}
