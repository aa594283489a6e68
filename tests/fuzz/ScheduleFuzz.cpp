// Loading the schedule with "SKED" and "SKED2" taken from the input (a part left out of the
// input is a missing file), then saving it and loading it again.
#include "FuzzSupport.h"

#include <algorithm>

#include "league/DataTree.h"
#include "platform/Paths.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "platform/RecordFile.h"

namespace {

// The location names of the demo league's teams, as the league open leaves them.
const std::vector<std::string>& DemoCityNames() {
  static std::vector<std::string> names;
  if (names.empty()) {
    gv::RecordFile city(std::string(gv::fuzz::LeagueFolder) + gv::CityFileName, gv::CityRecord::RecordLength);
    for (int t = 1; t <= 192; ++t) {
      gv::CityRecord r;
      city.ReadRecord(t, r);
      names.push_back(r.LocationName);
    }
  }
  return names;
}

// Games a save keeps: played, unplayed or unattended, in one of the season's 50 weeks (a save
// drops games outside them on purpose).
int PlayableGames() {
  int n = 0;
  for (long i = 1; i <= gv::Schedule.ScheduleLoadedCount; ++i) {
    const gv::ScheduleGame& g = gv::Schedule.ScheduleGames[i];
    if ((g.Status == "P" || g.Status == "U" || g.Status == "N") && g.Week >= 1 && g.Week <= 50) ++n;
  }
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput();
  const std::vector<std::string>& cities = DemoCityNames();
  Folders.LeagueFolder = fuzz::LeagueFolder;
  Folders.ProgramFolder = DefaultProgramFolder();
  for (int t = 1; t <= 192; ++t) League.TeamCityNames[t] = cities[static_cast<std::size_t>(t - 1)];
  // The names are the league folder's own: the save may drop games of teams not in use.
  League.TeamNamesLeagueFolder = fuzz::LeagueFolder;

  const auto parts = fuzz::SplitInput(data, size, 2);
  const char* names[] = {"SKED", "SKED2"};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i]) {
      fuzz::PutLeagueFile(names[i], *parts[i]);
    } else {
      fuzz::RemoveLeagueFile(names[i]);
    }
  }

  LoadSchedule();
  GV_FUZZ_CHECK(Schedule.ScheduleGameCount >= 0 && Schedule.ScheduleGameCount <= MaxScheduleGames,
                std::to_string(Schedule.ScheduleGameCount) + " games");
  GV_FUZZ_CHECK(Schedule.ScheduleLoadedCount >= 0 && Schedule.ScheduleLoadedCount <= Schedule.ScheduleGameCount,
                std::to_string(Schedule.ScheduleLoadedCount) + " games loaded");
  const int playable = PlayableGames();
  if (SaveSchedule()) {
    LoadSchedule();
    GV_FUZZ_CHECK(PlayableGames() == playable, "a save and a load changed the number of games from " +
                                                   std::to_string(playable) + " to " + std::to_string(PlayableGames()));
  }
  return 0;
}
