// The coach and general manager dashboard's model: the team grid, the general-manager and
// coach toggles with what they write (game plan, draft state, schedule), the roster limit
// tools with the released players' pool records, and the legacy logs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draft/AgentPool.h"
#include "draft/DraftSettings.h"
#include "draft/GeneralManagerDashboard.h"
#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "league/DraftLog.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Every test starts from a newly written four-team league held in the global League and
// LeagueRules. The tests put a known state into the league's files, run one of the dashboard's
// commands, and then look for the outcome in the grid, in the files, or in both. Slot 1 is the
// shared workbench: the helpers load a team into it, and a later load replaces what it held.
class GeneralManagerDashboardTest : public ::testing::Test {
 protected:
  void SetUp() override { Write(4); }
  // The ASSERT leaves only this function. Called from SetUp, a failure still keeps the test body
  // from running; called from a test body, the body goes on after it.
  static void Write(int teams) {
    test::WriteFixtureLeague(teams);
    LoadLeague();
    ASSERT_TRUE(LoadLeagueRules());
  }
  // Grid row 0 is the heading and row 1 the separator, so entry 0 of GridTeams is row 2. A team
  // that is not in the grid gives -1.
  static int RowOf(int t) {
    const auto& teams = GmDashboard.GridTeams;
    for (std::size_t i = 0; i < teams.size(); ++i)
      if (teams[i] == t) return static_cast<int>(i) + 2;
    return -1;
  }
  static TeamGamePlan& Plan(int t) { return League.GamePlans[t]; }
  // In both bytes 1 means computer and 0 means human. The team is loaded first so that the save
  // writes its own records back and not those of whichever team slot 1 held. The plan is indexed
  // by team number, not by slot.
  static void SetPlan(int t, int gm, int coach) {
    test::LoadTeamInto(t, 1);
    Plan(t).ComputerGeneralManager = static_cast<uint8_t>(gm);
    Plan(t).DashboardComputerCoach = static_cast<uint8_t>(coach);
    test::SaveTeamFrom(t, 1);
  }
  // Reads the plan's raw record from disk, so a test can check the byte's place in the file as
  // well as its value. Offsets into the result count from 0.
  static std::vector<uint8_t> PlanBytes(int t) {
    RecordFile f(LeagueFilePath("FbGameplan"), TeamGamePlan::RecordLength);
    return f.Read(t);
  }
  // A missing file and an empty one both come back as "", so a comparison with this can't tell
  // them apart.
  static std::string File(const std::string& name) { return ReadFileBytes(LeagueFilePath(name)).value_or(""); }
};

TEST_F(GeneralManagerDashboardTest, ATwelveTeamLeagueShowsFourteenRowsInOrderOfLocation) {
  // Replaces the four-team league that SetUp wrote.
  Write(12);
  test::LoadTeamInto(5, 1);
  // 4 + 3 + 1 = 8 games played, which is why the Next column is expected to read "Game 9".
  League.SlotTeam[1].Wins = 4;
  League.SlotTeam[1].Losses = 3;
  League.SlotTeam[1].Ties = 1;
  test::SaveTeamFrom(5, 1);
  DashboardLoad();
  const GridData& g = GmDashboard.Grid;
  // Heading, separator and twelve teams.
  ASSERT_EQ(g.Rows(), 14);
  ASSERT_EQ(g.Cols(), 7);
  const char* headings[] = {" Team", " Coach", " Next", "Roster", "Active", "GM", "Coach"};
  const int widths[] = {1700, 2350, 1000, 720, 720, 1060, 1060};
  for (int c = 0; c < 7; ++c) {
    EXPECT_EQ(g.Text(0, c), headings[c]);
    EXPECT_EQ(g.ColWidth(c), widths[c]);
  }
  EXPECT_EQ(g.RowHeight(1), 10);
  // Row 2 is the first team, so the first pair compared is rows 2 and 3.
  for (int r = 3; r < 14; ++r) EXPECT_LE(g.Text(r - 1, 0), g.Text(r, 0));
  const int row = RowOf(5);
  EXPECT_EQ(g.Text(row, 0), " " + PadField(League.TeamCityNames[5], 15));
  EXPECT_EQ(g.Text(row, 2), "Game 9");
  // Loads team 5 again before counting, so the count doesn't hang on what DashboardLoad left in
  // slot 1.
  test::LoadTeamInto(5, 1);
  int players = 0;
  for (int p = 1; p <= RosterSize; ++p) players += League.SlotPlayerIds[1][p].TeamNumber == 5;
  EXPECT_EQ(g.Text(row, 3), std::to_string(players));
}

TEST_F(GeneralManagerDashboardTest, TheCoachColumnTogglesThePlanByteAndTheScheduleLetters) {
  SetPlan(2, 0, 0);
  DashboardLoad();
  EXPECT_EQ(GmDashboard.Grid.Text(RowOf(2), 6), "Human");
  const std::string before = File("SKED");
  DashboardGridDoubleClick(RowOf(2), 6);
  // Byte 5070 is the coach's; the general manager's is byte 5006 of the same record.
  EXPECT_EQ(PlanBytes(2)[5070], 1);
  EXPECT_EQ(GmDashboard.Grid.Text(RowOf(2), 6), "Computer");
  LoadSchedule();
  // Without this count the letter checks would pass for a team that has no games at all.
  int games = 0;
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    const ScheduleGame& game = Schedule.ScheduleGames[i];
    if (game.VisitorTeam == 2) {
      EXPECT_EQ(game.VisitorCoach, "C");
      ++games;
    }
    if (game.HomeTeam == 2) {
      EXPECT_EQ(game.HomeCoach, "C");
      ++games;
    }
  }
  EXPECT_GT(games, 0);
  // The heading and the separator do nothing.
  const std::string sked = File("SKED");
  DashboardGridDoubleClick(0, 6);
  DashboardGridDoubleClick(1, 6);
  EXPECT_EQ(File("SKED"), sked);
  // Here 2 chooses human for every team: the letters become "H" and the plan byte set above goes
  // back to 0.
  SetAllCoaches(2);
  LoadSchedule();
  for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
    EXPECT_EQ(Schedule.ScheduleGames[i].VisitorCoach, "H");
    EXPECT_EQ(Schedule.ScheduleGames[i].HomeCoach, "H");
  }
  EXPECT_EQ(PlanBytes(2)[5070], 0);
}

TEST_F(GeneralManagerDashboardTest, TheGmColumnChangesTheGridThePlanAndTheDraftStateTogether) {
  SetPlan(3, 0, 0);
  DashboardLoad();
  DashboardGridDoubleClick(RowOf(3), 5);
  EXPECT_EQ(GmDashboard.Grid.Text(RowOf(3), 5), "Computer");
  EXPECT_EQ(PlanBytes(3)[5006], 1);
  // 7 is neither of the two real values, so finding 1 after LoadDraftLog proves that it came from
  // the file and not from memory.
  DraftFields::DraftGmTypes(3) = 7;
  LoadDraftLog();
  EXPECT_EQ(DraftFields::DraftGmTypes(3), 1);
  // Team 3 was computer-managed until now, so its two zeros show a real change.
  SetAllGeneralManagers(2);
  LoadDraftLog();
  for (int t = 1; t <= 4; ++t) {
    EXPECT_EQ(DraftFields::DraftGmTypes(t), 0);
    EXPECT_EQ(PlanBytes(t)[5006], 0);
  }
}

TEST_F(GeneralManagerDashboardTest, ActivationShowsTheStoredLimitsWithoutStoringThem) {
  LeagueRules.RosterLimit = 53;
  LeagueRules.RosterLimitFull = 100;
  ASSERT_TRUE(SaveLeagueRules());
  // Taken after the save, so any write by the activation that alters the rules shows up as a
  // difference.
  const std::string rules = File("FbRules");
  DashboardActivate();
  EXPECT_EQ(GmDashboard.RosterLimitIndex, 39);
  EXPECT_EQ(RosterLimitItems()[39], "53 players");
  // In this list the entry lies 19 below its limit: 100 is at 81, and 53 is at 34 in the click
  // below. Entry 0 breaks that pattern and stores 0.
  EXPECT_EQ(GmDashboard.RosterLimitFullIndex, 81);
  EXPECT_EQ(RosterLimitFullItems()[81], "100 Players");
  EXPECT_EQ(File("FbRules"), rules);
  DashboardRosterLimitFullClick(0);
  ASSERT_TRUE(LoadLeagueRules());
  EXPECT_EQ(LeagueRules.RosterLimitFull, 0);
  DashboardRosterLimitFullClick(34);
  ASSERT_TRUE(LoadLeagueRules());
  EXPECT_EQ(LeagueRules.RosterLimitFull, 53);
}

// The players a reduction keeps fill the lineup places and kicking roles of those it releases,
// in the team's files.
TEST_F(GeneralManagerDashboardTest, ReducingRostersLeavesTheTeamsFilesWithWholeLineups) {
  // Only team 1 has a human general manager, so the tool's choice of teams comes down to it alone.
  SetPlan(1, 0, 0);
  for (int t = 2; t <= 4; ++t) SetPlan(t, 1, 1);
  ASSERT_TRUE(test::FiledLineupsWhole(1));
  const int players = test::ReadFiledLineups(1).players;
  ASSERT_GE(players, 45);
  // Set from the real count so that exactly six players must go: a roster of 45 would get a limit
  // of 39. The limit has to be saved before the dashboard is loaded and the tool run.
  LeagueRules.RosterLimitFull = static_cast<uint8_t>(players - 6);
  ASSERT_TRUE(SaveLeagueRules());
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath(AgentsFileName), std::string(7000, '\0')));
  DashboardLoad();
  GmDashboard.ApplyRosterToolsIndex = 2;  // "Human GM Teams"
  GmDashboard.ReduceRostersToFULLimitCheck = true;
  // The tool asks before it acts, so the answer must be waiting when it is called.
  test::Messages().answers = {MsgAnswer::Yes};
  ExecuteRosterLimitTools();
  EXPECT_EQ(test::ReadFiledLineups(1).players, players - 6);
  EXPECT_TRUE(test::FiledLineupsWhole(1));
}

TEST_F(GeneralManagerDashboardTest, ReducingRostersReleasesTheSurplusOfHumanManagedTeamsToThePool) {
  // Team 1 human-managed with 60 players; the others computer-managed.
  SetPlan(1, 0, 0);
  for (int t = 2; t <= 4; ++t) SetPlan(t, 1, 1);
  test::LoadTeamInto(1, 1);
  int n = 0;
  for (int p = 1; p <= RosterSize; ++p) n += League.SlotPlayerIds[1][p].TeamNumber == 1;
  ASSERT_LT(n, 60);
  // Fills empty places with copies until the roster has 60 players. The source place runs through
  // 1 to n and starts over, so this relies on the team's own players filling the first n places.
  // With n = 45, fifteen are added, copied from places 1 to 15.
  for (int p = 1, added = 0; p <= RosterSize && n + added < 60; ++p) {
    if (League.SlotPlayerIds[1][p].TeamNumber == 1) continue;
    const int from = 1 + added % n;
    // The copied identity brings TeamNumber 1 with it, which is what makes the place count as
    // filled.
    League.SlotPlayerIds[1][p] = League.SlotPlayerIds[1][from];
    League.SlotPlayerIds[1][p].FullName = "Extra" + std::to_string(added) + ", Joe";
    // A player's records lie in parallel arrays under one slot and place, so each has to be copied
    // with the same pair of indexes.
    League.SlotPlayerStats[RealStatSet][1][p] = League.SlotPlayerStats[RealStatSet][1][from];
    League.SlotPlayerRatings[1][p] = League.SlotPlayerRatings[1][from];
    League.SlotPlayerTraits[1][p] = League.SlotPlayerTraits[1][from];
    League.SlotPlayerUsage[1][p] = League.SlotPlayerUsage[1][from];
    League.RosterSlotKeptRecords[1][p] = 0;
    ++added;
  }
  test::SaveTeamFrom(1, 1);
  // 60 players against a limit of 53 leaves seven to release.
  LeagueRules.RosterLimitFull = 53;
  ASSERT_TRUE(SaveLeagueRules());
  // The 7000 bytes stand for ten players already in the pool, seven records each, so those
  // released have to be added after them.
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath(AgentsFileName), std::string(7000, '\0')));
  // The computer-managed teams' roster files as they were, team t at index t - 2, to show that the
  // tool leaves them alone.
  std::vector<std::string> others;
  for (int t = 2; t <= 4; ++t) others.push_back(File(RosterFileName(t)));

  DashboardLoad();
  GmDashboard.ApplyRosterToolsIndex = 2;  // "Human GM Teams"
  GmDashboard.ReduceRostersToFULLimitCheck = true;
  test::Messages().log.clear();
  test::Messages().answers = {MsgAnswer::Yes};
  ExecuteRosterLimitTools();
  const auto& log = test::Messages().log;
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].title, "Please Confirm!");
  EXPECT_EQ(log[0].text, std::string(ReduceRostersQuestion) + "\r\n\r\nPlease confirm!");
  EXPECT_EQ(log[1].text, "Complete!");

  test::LoadTeamInto(1, 1);
  int players = 0, active = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    if (League.SlotPlayerIds[1][p].TeamNumber != 1) continue;
    ++players;
    // Active is 0 for an active player; other values mean he is not.
    active += League.SlotPlayerIds[1][p].Active == 0;
  }
  EXPECT_EQ(players, 53);
  EXPECT_EQ(active, 53);
  for (int t = 2; t <= 4; ++t) EXPECT_EQ(File(RosterFileName(t)), others[static_cast<std::size_t>(t - 2)]);
  // Seven players appended after the ten the pool held: records 71 to 119.
  EXPECT_EQ(File(AgentsFileName).size(), 119u * PlayerRecordLength);
  // The usage file has one record for each pool player where the agents file has seven: 10 + 7 =
  // 17. It was not written beforehand, so it must also cover the ten earlier players.
  EXPECT_EQ(File(AgentsUsageFileName).size(), 17u * PlayerRecordLength);
  RecordFile agents(LeagueFilePath(AgentsFileName), PlayerRecordLength);
  for (int k = 11; k <= 17; ++k) {
    PlayerIdentity id;
    PlayerRatings ratings;
    agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), id);
    agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Ratings), ratings);
    EXPECT_EQ(id.TeamNumber, AvailableAgentTeam) << k;
    EXPECT_FALSE(Trim(id.FullName).empty()) << k;
    // A released player must not take his old lineup places into the pool. Both position arrays
    // count from 1.
    for (long i = 1; i <= 12; ++i) EXPECT_EQ(ratings.OffenseFormationPositions[i], 0) << k;
    for (long i = 1; i <= 15; ++i) EXPECT_EQ(ratings.DefenseFormationPositions[i], 0) << k;
    EXPECT_EQ(id.PunterRole, 0);
    EXPECT_EQ(id.KickReturnerRole, 0);
  }
}

TEST_F(GeneralManagerDashboardTest, TheLimitToolsWithNoBoxTickedOnlySaySo) {
  // Compared again at the end, to show that nothing in the league folder changed. A single message
  // also means that no confirmation was asked.
  const auto before = test::LeagueFolderFiles();
  ExecuteRosterLimitTools();
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "No Roster Tools Selected!");
  EXPECT_EQ(test::Messages().log[0].title, "No Roster Tools Selected!");
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

TEST_F(GeneralManagerDashboardTest, TheActiveLimitToolSetsEverySelectedTeamToTheLeagueLimit) {
  // This is the limit on active players, shown in column 4, and not RosterLimitFull, which the
  // reduction tool uses.
  LeagueRules.RosterLimit = 40;
  ASSERT_TRUE(SaveLeagueRules());
  DashboardLoad();
  GmDashboard.SetAllRostersToLeagueLimitCheck = true;
  ExecuteRosterLimitTools();
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(GmDashboard.Grid.Text(RowOf(t), 4), "40") << t;
}

TEST_F(GeneralManagerDashboardTest, RosterManagerToolsApplyTheTickedBoxesToTheChosenTeams) {
  SetPlan(1, 0, 0);
  // Team 2 also has a human general manager but a computer coach, so it is left out only if the
  // tool chooses by coach.
  SetPlan(2, 0, 1);
  test::LoadTeamInto(1, 1);
  League.SlotPlayerIds[1][1].Active = 99;
  League.SlotPlayerUsage[1][1].FirstGameAvailable = 3;
  test::SaveTeamFrom(1, 1);
  test::LoadTeamInto(2, 1);
  // The same change as in team 1. It must survive, which shows that the tool kept to the chosen
  // teams.
  League.SlotPlayerIds[1][1].Active = 99;
  test::SaveTeamFrom(2, 1);
  DashboardLoad();
  GmDashboard.ApplyCoachingToolsIndex = 2;  // "Human Coached Teams"
  GmDashboard.ACTIVECheck = true;
  GmDashboard.ClearGamesAvailableCheck = true;
  ExecuteRosterManagerTools();
  EXPECT_EQ(test::Messages().log.back().text, "Complete!");
  test::LoadTeamInto(1, 1);
  EXPECT_EQ(League.SlotPlayerIds[1][1].Active, 0);
  test::LoadTeamInto(2, 1);
  EXPECT_EQ(League.SlotPlayerIds[1][1].Active, 99);
}

TEST_F(GeneralManagerDashboardTest, AnEmptyRookiesLogOnlyBeeps) {
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath("Rookies.txt"), ""));
  // The counter is compared with its earlier value, so beeps from before this point don't matter.
  const int beeps = HeadlessSound()->beeps;
  DashboardLegacyLog("Rookies.txt");
  EXPECT_EQ(HeadlessSound()->beeps, beeps + 1);
  EXPECT_FALSE(FileExists(LeagueFilePath(ReportFileName)));
  // A log that has text is copied to the report file byte for byte.
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath("Retirements.txt"), "Retirements: x\r\n\r\nSomeone\r\n"));
  DashboardLegacyLog("Retirements.txt");
  EXPECT_EQ(File(ReportFileName), "Retirements: x\r\n\r\nSomeone\r\n");
}

}  // namespace
}  // namespace gv
