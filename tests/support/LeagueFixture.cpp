#include "support/LeagueFixture.h"

#include "engine/EraTable.h"
#include "league/DataTree.h"
#include "league/DemoLeague.h"
#include "league/LeagueRules.h"
#include "league/Lineups.h"
#include "league/LeagueState.h"
#include "league/TeamLoad.h"
#include "platform/Paths.h"
#include "roster/LineupServices.h"
#include "support/TestSupport.h"

namespace gv::test {

namespace {
void SelectTeam(int t, int s) {
  League.CurrentTeamNumber = t;
  League.CurrentTeamSlot = s;
  League.SlotTeamNumber[s] = static_cast<int16_t>(t);
}
}  // namespace

void LoadTeamInto(int t, int s) {
  SelectTeam(t, s);
  LoadTeam();
}

void SaveTeamFrom(int t, int s) {
  SelectTeam(t, s);
  SaveTeam();
}

void WriteFixtureLeague(int teams) {
  ASSERT_TRUE(WriteDemoLeague(FixtureLeagueFolder, teams)) << "the fixture league could not be written";
  Folders.LeagueFolder = FixtureLeagueFolder;
  // The league-era table, as the program has it from its start: the team load measures the
  // players against the era of their seasons.
  LoadLeagueEraTable();
}

std::map<std::string, std::string> LeagueFolderFiles() {
  std::map<std::string, std::string> files;
  for (const std::string& name : ListFiles(Folders.LeagueFolder)) {
    files[name] = ReadFileBytes(Folders.LeagueFolder + name).value_or(std::string());
  }
  return files;
}

void LoadFixtureGameTeams() {
  Folders.LeagueFolder = FixtureLeagueFolder;
  LoadLeagueEraTable();
  ASSERT_TRUE(LoadLeagueRules());
  for (int side = 1; side <= 2; ++side) {
    LoadTeamInto(side, side);
    BuildTeamLineups();
    AutofillTeamLineups();
  }
}

}  // namespace gv::test
