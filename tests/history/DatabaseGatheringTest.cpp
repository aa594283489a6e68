// The database window's player gathering: which roster slots and free agents are gathered,
// the salaries given, the free agents' team marks, the once-per-load rule and the player
// reports submenu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draft/AgentPool.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/PlayerRecords.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "history/DatabaseGathering.h"
#include "platform/WindowOpener.h"
#include "platform/RecordFile.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Changes to rosters or the agent pool have to be made before the gathering: once
// DatabaseDataLoaded is 1, a further call does not gather again until the flag is set back to 0.
class DatabaseGatheringTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    LoadLeague();
  }
  // Changes roster slot p of team t in its file.
  template <class F>
  static void EditRosterIdentity(int t, int p, F change) {
    RecordFile roster(LeagueFilePath(RosterFileName(t)), PlayerRecordLength);
    PlayerIdentity id;
    // The record number assumes the 2004 roster format, so this helper suits only rosters kept in
    // that format.
    const int64_t n = RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::Identity);
    roster.ReadRecord(n, id);
    change(id);
    // A failed ASSERT leaves only this helper; the test that called it runs on.
    ASSERT_TRUE(roster.WriteRecord(n, id));
    ASSERT_TRUE(roster.Flush());
  }
  static int AddAgent(const std::string& name, const std::string& originalTeam, int salary) {
    FreeAgentRecords agent;
    agent.Id.TeamNumber = 255;
    agent.Id.FullName = name;
    agent.Id.Salary = salary;
    agent.Ratings.OriginalTeam = originalTeam;
    return AppendFreeAgent(agent);
  }
  // The entry of the gathered player of that name, or -1.
  static long Find(const std::string& name) {
    const auto& ids = DatabasePlayers.LeaguePlayerIds;
    // Matches from the start of the name, so blank padding after it does no harm. The first match
    // wins, so test names must not begin like another player's. Entries count from 0.
    for (std::size_t n = 0; n < ids.size(); ++n)
      if (ids[n].FullName.rfind(name, 0) == 0) return static_cast<long>(n);
    return -1;
  }
};

TEST_F(DatabaseGatheringTest, TeamPlayersAreGatheredWithTheirSalariesMadeWhole) {
  // 499 and 500 lie on either side of the minimum: the first must be raised, the second left
  // alone.
  EditRosterIdentity(1, 1, [](PlayerIdentity& id) { id.FullName = "Lowpaid,Al"; id.Salary = 499; });
  EditRosterIdentity(1, 2, [](PlayerIdentity& id) { id.FullName = "Evenpaid,Bo"; id.Salary = 500; });
  EditRosterIdentity(1, 3, [](PlayerIdentity& id) { id.FullName = "Moved,Cy"; id.TeamNumber = 2; });
  LoadDataForDatabaseReports();
  const long low = Find("Lowpaid,Al");
  const long even = Find("Evenpaid,Bo");
  ASSERT_GE(low, 0);
  ASSERT_GE(even, 0);
  EXPECT_GE(DatabasePlayers.LeaguePlayerIds[static_cast<std::size_t>(low)].Salary, 500);
  EXPECT_EQ(DatabasePlayers.LeaguePlayerIds[static_cast<std::size_t>(even)].Salary, 500);
  EXPECT_EQ(Find("Moved,Cy"), -1) << "a slot naming another team is not gathered";
  EXPECT_EQ(DatabasePlayers.LeaguePlayerTeam[static_cast<std::size_t>(low)], 1);
  EXPECT_EQ(Session.DatabaseDataLoaded, 1);
}

TEST_F(DatabaseGatheringTest, FreeAgentsShowTheTeamTheyCameFrom) {
  ASSERT_GT(AddAgent("Pool,Dee", "FA", 600), 0);
  ASSERT_GT(AddAgent("Pool,Eli", "BOS", 700), 0);
  ASSERT_GT(AddAgent("Pool,Fay", "", 800), 0);
  LoadDataForDatabaseReports();
  struct Case {
    const char* name;
    const char* mark;
  };
  // The mark depends on the original team: FA gives a star between blanks, a team abbreviation
  // gets a star appended, and an empty one gives the bare star.
  for (const Case& c : {Case{"Pool,Dee", " * "}, Case{"Pool,Eli", "BOS*"}, Case{"Pool,Fay", "*"}}) {
    const long n = Find(c.name);
    ASSERT_GE(n, 0) << c.name;
    EXPECT_EQ(DatabasePlayers.PlayerTeamAbbreviations[static_cast<std::size_t>(n)], c.mark) << c.name;
    EXPECT_EQ(DatabasePlayers.LeaguePlayerTeam[static_cast<std::size_t>(n)], DatabaseFreeAgentTeam);
  }
}

TEST_F(DatabaseGatheringTest, ASecondCallChangesOnlyTheRequestedReport) {
  LoadDataForDatabaseReports();
  const long gathered = DatabasePlayers.LeaguePlayerCount();
  ASSERT_GT(gathered, 0);
  // Added after the gathering, so he must stay out of the count until the flag is cleared.
  ASSERT_GT(AddAgent("Late,Gus", "FA", 600), 0);
  Session.RequestedDatabaseReport = 9;
  LoadDataForDatabaseReports();
  EXPECT_EQ(DatabasePlayers.LeaguePlayerCount(), gathered);
  EXPECT_EQ(ProgramSettings.DatabaseReportChoice, 9);
  // The requested 9 is moved to DatabaseReportChoice and then cleared, so it is used once.
  EXPECT_EQ(Session.RequestedDatabaseReport, 0);
  // Asked for anew, the gathering runs again.
  Session.DatabaseDataLoaded = 0;
  LoadDataForDatabaseReports();
  // One more than before, not twice as many: a new gathering replaces the old list.
  EXPECT_EQ(DatabasePlayers.LeaguePlayerCount(), gathered + 1);
}

TEST_F(DatabaseGatheringTest, TheSubmenuOpensTheDatabaseOnItsReport) {
  struct Case {
    const char* caption;
    int report;
    const char* window;
  };
  for (const Case& c : {Case{"Rushing", 17, "FBDATABASE"}, Case{"Defense", 12, "FBDATABASE"},
                        Case{"Kick Returns", 5, "FBDATABASE"}, Case{"Game Logs", -1, "FBGAMELOG"}}) {
    ClearOpenedWindowRequests();
    // Reset for each caption so that a number left by the one before cannot pass. A report of -1
    // means the choice is not checked.
    ProgramSettings.DatabaseReportChoice = 0;
    PlayerReportsSubMenuClick(c.caption);
    EXPECT_EQ(OpenedWindowRequests(), (std::vector<std::string>{c.window})) << c.caption;
    if (c.report > 0) { EXPECT_EQ(ProgramSettings.DatabaseReportChoice, c.report) << c.caption; }
  }
  // During a game session the same click must open nothing; the requests are cleared first so that
  // the last caption's window is not counted.
  Session.GameSessionActive = "Y";
  ClearOpenedWindowRequests();
  PlayerReportsSubMenuClick("Rushing");
  EXPECT_TRUE(OpenedWindowRequests().empty());
}

}  // namespace
}  // namespace gv
