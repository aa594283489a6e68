// A league on a disk the program may not write opens as it is: the team loads write nothing
// they did not change, and a change they cannot write is told once for the folder, not once a
// team; no file of the league changes.
#include <gtest/gtest.h>

#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamLoad.h"
#include "platform/Journal.h"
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

TEST_F(ReadOnlyLeague, ALeagueOpenedReadOnlyIsToldOnceAtItsOpeningNamingTheFolderAndWhyAndIsUnchanged) {
  OpenLeagueAndEveryTeam();
  const auto before = test::LeagueFolderFiles();
  test::Messages().log.clear();
  {
    test::ReadOnlyFolderScope readOnly(*MapPath(Folders.LeagueFolder));
    ASSERT_FALSE(FolderWritable(Folders.LeagueFolder));
    OpenLeagueAndEveryTeam();
    // The main window reads the league again each time it comes back to the front.
    OpenLeagueAndEveryTeam();
  }
  ASSERT_EQ(test::Messages().log.size(), 1u);
  const auto& told = test::Messages().log[0];
  EXPECT_EQ(told.title, "League Read-Only");
  EXPECT_NE(told.text.find("The league folder " + Folders.LeagueFolder + " cannot be written (the program may not "
                           "write there)."),
            std::string::npos)
      << told.text;
  EXPECT_NE(told.text.find("changes to it will not be saved"), std::string::npos) << told.text;
  EXPECT_EQ(test::LeagueFolderFiles(), before);
  EXPECT_TRUE(FolderWritable(Folders.LeagueFolder));
}

// A change tried on the read-only league afterwards fails for the reason the opening gave, and
// names the league's own file in its folder, not the save's journal.
TEST_F(ReadOnlyLeague, ALaterChangeThatCannotBeSavedGivesTheOpeningsReasonAndNamesTheLeagueFile) {
  OpenLeagueAndEveryTeam();
  const auto before = test::LeagueFolderFiles();
  test::Messages().log.clear();
  {
    test::ReadOnlyFolderScope readOnly(*MapPath(Folders.LeagueFolder));
    OpenLeagueAndEveryTeam();
    ASSERT_EQ(test::Messages().log.size(), 1u);
    test::LoadTeamInto(2, 1);
    League.SlotTeam[1].Nickname = "Renamed";
    EXPECT_FALSE(SaveTeamsTogether([] { return SaveTeam(); }, "The team was not changed: ", "File Not Saved"));
    // A player's change, which the roster file takes.
    test::LoadTeamInto(2, 1);
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == 2) {
        League.SlotPlayerIds[1][p].UniformNumber = static_cast<uint8_t>(League.SlotPlayerIds[1][p].UniformNumber ^ 1);
        break;
      }
    EXPECT_FALSE(SaveTeamsTogether([] { return SaveTeam(); }, "The team was not changed: ", "File Not Saved"));
  }
  ASSERT_EQ(test::Messages().log.size(), 3u);
  for (std::size_t m = 1; m <= 2; ++m) {
    const std::string& text = test::Messages().log[m].text;
    EXPECT_NE(text.find("(the program may not write there)"), std::string::npos) << text;
    EXPECT_NE(text.find(Folders.LeagueFolder), std::string::npos) << "the folder is not named: " << text;
    EXPECT_EQ(text.find(JournalFileName), std::string::npos) << "the journal is named: " << text;
    EXPECT_EQ(text.find(TemporaryFileSuffix), std::string::npos) << "a temporary is named: " << text;
  }
  EXPECT_NE(test::Messages().log[2].text.find(Folders.LeagueFolder + "FB3.2"), std::string::npos)
      << test::Messages().log[2].text;
  EXPECT_EQ(test::LeagueFolderFiles(), before);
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
