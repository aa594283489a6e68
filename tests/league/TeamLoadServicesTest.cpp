#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "league/CoachFiles.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/TeamLoad.h"
#include "league/TeamLoadServices.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

uint64_t Fnv(uint64_t h, const std::string& bytes) {
  for (const unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Loads every fixture team into both game slots, one of them with its plan asking for new
// default lineups and the league making salaries, saves each, and sums up what the loads left:
// the league folder's files and the two game slots' fatigue meters.
uint64_t LoadedLeagueSum() {
  LeagueRules.AutoCreateSalary = 1;
  test::LoadTeamInto(1, 1);
  League.GamePlans[1].RebuildLineupsPending = 123;
  League.GamePlans[1].DefaultLineupsMarker = 0;
  test::SaveTeamFrom(1, 1);
  // Team 2's plan from before the computer coach's programming, the defence weights' boost and
  // the quick defences.
  test::LoadTeamInto(2, 1);
  League.GamePlans[2].DefaultsMarker = 0;
  League.GamePlans[2].DefenseWeightsMarker = 0;
  League.GamePlans[2].QuickDefenseMarker = 0;
  test::SaveTeamFrom(2, 1);
  uint64_t h = 14695981039346656037ull;
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    for (int s = 1; s <= 2; ++s) {
      test::LoadTeamInto(t, s);
      for (int p = 1; p <= RosterSize; ++p) {
        char meter[64];
        std::snprintf(meter, sizeof meter, "%d %d %.9f %.9f;", t, p, League.FatigueMeter[s][p],
                      League.FatigueMeterStart[s][p]);
        h = Fnv(h, meter);
      }
      test::SaveTeamFrom(t, s);
    }
  }
  for (const auto& [name, bytes] : test::LeagueFolderFiles()) h = Fnv(Fnv(h, name), bytes);
  return h;
}

// The routines the program installed, and how often the loads ran each through the table.
TeamLoadServiceTable Installed;
std::map<std::string, int> Runs;

template <TeamLoadRoutine TeamLoadServiceTable::*Slot>
void Counted() {
  ++Runs[(Installed.*Slot).Name];
  (Installed.*Slot)();
}

template <TeamLoadRoutine TeamLoadServiceTable::*Slot>
void Count() {
  (TeamLoadServices.*Slot).Routine = Counted<Slot>;
}

class TeamLoadServicesTest : public test::LeagueFixture {};

// The sum was taken when the store still called these routines directly, before they were
// reached through the table (commit 7c884d1): the same files, the same meters.
TEST_F(TeamLoadServicesTest, LoadsThroughTheInstalledServicesGiveThePlayersTheDirectCallsGave) {
  Installed = TeamLoadServices;
  using T = TeamLoadServiceTable;
  Count<&T::ClearDepthCharts>();
  Count<&T::ClearLineups>();
  Count<&T::GenerateDefaultDepthCharts>();
  Count<&T::AutofillOffenseLineups>();
  Count<&T::AutofillDefenseLineups>();
  Count<&T::AutofillSpecialTeams>();
  Count<&T::AutofillTeamLineups>();
  Count<&T::ComputeUsageTriggerLevels>();
  Count<&T::InitFatigueMeters>();
  Count<&T::PickInjuryTypeForShow>();
  Count<&T::ConvertPlayerRatings>();
  Count<&T::CalculateCatchRating>();
  Count<&T::FillMissingPlayerRatings>();
  Count<&T::ProgramComputerOffense>();
  Count<&T::ProgramComputerDefense>();
  Count<&T::ResetFourthDownTable>();
  Count<&T::AdjustDefenseCallWeights>();
  Count<&T::SetDefaultQuickDefenses>();
  Count<&T::ApplyPlayerDataCorrections>();
  Count<&T::NormalizeCollegeName>();
  Count<&T::ApplySeason1955Corrections>();
  Count<&T::SetPlayerSalary>();
  Count<&T::ForgetFreeAgentPool>();
  Runs.clear();

  EXPECT_EQ(LoadedLeagueSum(), 0x0aadf736a0d55048ull);
  LoadLeague();

  // What the sum stands for: the loads ran the fills, the formulas, the computer coach's plan,
  // the history corrections and the salaries, and the league load the pool's reset.
  for (const char* routine :
       {"ClearDepthCharts", "ClearLineups", "GenerateDefaultDepthCharts", "AutofillOffenseLineups",
        "AutofillDefenseLineups", "AutofillSpecialTeams", "AutofillTeamLineups", "ComputeUsageTriggerLevels",
        "InitFatigueMeters", "ProgramComputerOffense", "ProgramComputerDefense", "ResetFourthDownTable",
        "SetDefaultQuickDefenses", "ApplyPlayerDataCorrections", "NormalizeCollegeName", "SetPlayerSalary",
        "ForgetFreeAgentPool"}) {
    EXPECT_GT(Runs[routine], 0) << routine;
  }
}

// Every program installs the table before it loads anything: as the program loads, and again
// at every reset, as before each test here.
TEST_F(TeamLoadServicesTest, EveryRoutineIsInstalled) {
  const TeamLoadServiceTable& t = TeamLoadServices;
  for (const TeamLoadRoutine* r :
       {&t.ClearDepthCharts, &t.ClearLineups, &t.GenerateDefaultDepthCharts, &t.AutofillOffenseLineups,
        &t.AutofillDefenseLineups, &t.AutofillSpecialTeams, &t.AutofillTeamLineups, &t.ComputeUsageTriggerLevels,
        &t.InitFatigueMeters, &t.PickInjuryTypeForShow, &t.ConvertPlayerRatings, &t.CalculateCatchRating,
        &t.FillMissingPlayerRatings, &t.ProgramComputerOffense, &t.ProgramComputerDefense, &t.ResetFourthDownTable,
        &t.AdjustDefenseCallWeights, &t.SetDefaultQuickDefenses, &t.ApplyPlayerDataCorrections,
        &t.NormalizeCollegeName, &t.ApplySeason1955Corrections, &t.SetPlayerSalary, &t.ForgetFreeAgentPool}) {
    EXPECT_NE(r->Routine, nullptr) << r->Name;
  }
}

// A load that would run a routine nothing installed stops there, naming it, instead of loading
// the team with the step left out.
TEST_F(TeamLoadServicesTest, ARoutineNothingInstalledStopsTheLoadNamingIt) {
  struct Case {
    TeamLoadRoutine TeamLoadServiceTable::*slot;
    void (*load)();
  };
  const auto teamLoad = [] { test::LoadTeamInto(2, 1); };
  const auto leagueLoad = [] { LoadLeague(); };
  const Case cases[] = {
      {&TeamLoadServiceTable::InitFatigueMeters, teamLoad},
      {&TeamLoadServiceTable::ComputeUsageTriggerLevels, teamLoad},
      {&TeamLoadServiceTable::SetPlayerSalary, teamLoad},
      {&TeamLoadServiceTable::NormalizeCollegeName, teamLoad},
      {&TeamLoadServiceTable::ForgetFreeAgentPool, leagueLoad},
  };
  LeagueRules.AutoCreateSalary = 1;
  const auto before = test::LeagueFolderFiles();
  for (const Case& c : cases) {
    TeamLoadRoutine& routine = TeamLoadServices.*c.slot;
    const std::string name = routine.Name;
    const auto kept = routine.Routine;
    routine.Routine = nullptr;
    EXPECT_DEATH(c.load(), "routine " + name + " is not installed");
    routine.Routine = kept;
    // The load stopped before it wrote anything.
    EXPECT_EQ(test::LeagueFolderFiles(), before) << name;
  }
}

}  // namespace
}  // namespace gv
