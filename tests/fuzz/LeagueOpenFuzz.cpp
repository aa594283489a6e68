// Opening the active league as the program does at start, with "CITY", "TEAMS" and
// "DIVISION" taken from the input (a part left out of the input is a missing file).
#include "FuzzSupport.h"

#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "mainwindow/ProgramStart.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput();
  const auto parts = fuzz::SplitInput(data, size, 3);
  const char* names[] = {CityFileName, TeamsFileName, DivisionFileName};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i]) {
      fuzz::PutLeagueFile(names[i], *parts[i]);
    } else {
      fuzz::RemoveLeagueFile(names[i]);
    }
  }

  OpenActiveLeague();

  for (int t = 1; t <= 192; ++t) {
    const int games = LeagueTables.LeagueTeamGames[t];
    GV_FUZZ_CHECK(games >= 0 && games <= 50, "team " + std::to_string(t) + " has " + std::to_string(games) + " games");
    const int division = LeagueTables.TeamDivision[t];
    GV_FUZZ_CHECK(division >= 0 && division <= DivisionCount, "team " + std::to_string(t) + " in division " +
                                                                   std::to_string(division));
  }
  return 0;
}
