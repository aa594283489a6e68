// A league on a disk the program may not write opens as it is: the team loads write nothing
// they did not change, and a change they cannot write is told once for the folder, not once a
// team; no file of the league changes.
#include <gtest/gtest.h>

#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamLoad.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "support/LeagueFixture.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class ReadOnlyLeague : public test::LeagueFixture {
 protected:
  void OpenLeagueAndEveryTeam() {
    LoadLeague();
    for (int t = 1; t <= test::FixtureLeagueTeams; ++t) test::LoadTeamInto(t, 1);
  }
  // Takes one of the load's one-time plan upgrades back, so the next load must write the plan.
  static void UndoPlanUpgrade(int t) {
    TeamGamePlan plan;
    ASSERT_TRUE(ReadGamePlan(t, plan));
    plan.MiddleGuardMarker = 0;
    ASSERT_TRUE(WriteGamePlan(t, plan));
  }
};

TEST_F(ReadOnlyLeague, ALeagueOpenedBeforeOpensReadOnlyWithoutAWordAndUnchanged) {
  OpenLeagueAndEveryTeam();
  const auto before = test::LeagueFolderFiles();
  test::Messages().log.clear();
  {
    test::ReadOnlyFolderScope readOnly(*MapPath(Folders.LeagueFolder));
    ASSERT_FALSE(FolderWritable(Folders.LeagueFolder));
    OpenLeagueAndEveryTeam();
  }
  EXPECT_TRUE(test::Messages().log.empty()) << test::Messages().log[0].text;
  EXPECT_EQ(test::LeagueFolderFiles(), before);
  EXPECT_TRUE(FolderWritable(Folders.LeagueFolder));
}

TEST_F(ReadOnlyLeague, APlanUpgradeThatCannotBeWrittenIsToldOnceNamingTheFolder) {
  OpenLeagueAndEveryTeam();
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) UndoPlanUpgrade(t);
  const auto before = test::LeagueFolderFiles();
  test::Messages().log.clear();
  {
    test::ReadOnlyFolderScope readOnly(*MapPath(Folders.LeagueFolder));
    OpenLeagueAndEveryTeam();
    // The upgrade stands in memory for the session.
    EXPECT_EQ(League.GamePlans[test::FixtureLeagueTeams].MiddleGuardMarker, 99);
    OpenLeagueAndEveryTeam();
  }
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].title, "League Read-Only");
  EXPECT_NE(test::Messages().log[0].text.find(Folders.LeagueFolder), std::string::npos);
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

TEST_F(ReadOnlyLeague, AWritableLeagueKeepsThePlanTheLoadUpgraded) {
  OpenLeagueAndEveryTeam();
  UndoPlanUpgrade(2);
  test::Messages().log.clear();
  OpenLeagueAndEveryTeam();
  EXPECT_TRUE(test::Messages().log.empty());
  TeamGamePlan plan;
  ASSERT_TRUE(ReadGamePlan(2, plan));
  EXPECT_EQ(plan.MiddleGuardMarker, 99);
  EXPECT_TRUE(GamePlanStoredAs(2, League.GamePlans[2]));
}

}  // namespace
}  // namespace gv
