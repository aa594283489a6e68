// The roster window's player operations, team tools and reports, on team 2 of the fixture
// league in slot 1: the free-agent appends and their all-or-nothing save, the questions and
// refusals, a week of rest, the active roster, the replay reset, and the report lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draft/AgentPool.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/Formations.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/GamePlanCopy.h"
#include "roster/PlayerEditor.h"
#include "roster/PlayerOperations.h"
#include "roster/RosterReports.h"
#include "roster/RosterToolCommands.h"
#include "roster/RosterWindow.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv::test {
namespace {

// The tests run roster commands against the global League state, with queued answers standing in
// for the user. They then check four places: the slot's arrays in memory, the league's files, the
// message log and the list of windows asked for. The slot arrays are copies of the team's file
// records, so a value planted through Id, Traits or Usage is not on disk until something saves it.
// Commands on one player take him from the window's selection, which has to be set before the
// call.
constexpr int Slot = 1;
// Slot and team number differ, so an array indexed by the wrong one of the two shows up as a wrong
// result.
constexpr int Team = 2;

class RosterOperationsTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteFixtureLeague();
    LoadLeague();
    LoadTeamInto(Team, Slot);
    League.CurrentTeamSlot = Slot;
    League.CurrentTeamNumber = Team;
    LeagueRules.RosterWarningEdition = EditionYear;  // the league-change warning was answered
    // Several tests count the messages exactly, so anything logged while loading has to go first.
    Messages().log.clear();
    // The grid starts with its header row alone. The tabs in each added row put the player's slot
    // number in column 0 and his offense position in column 3.
    RosterWindow.Grid = GridData(1, 6);
    for (int p = 1; p <= RosterSize; ++p)
      if (Id(p).TeamNumber == Team) {
        RosterWindow.Grid.AddItem(std::to_string(p) + "\t\t\t" + std::string(Id(p).OffensePosition) + "\t\t");
        players.push_back(p);
      }
    // Tests use up to players[2] without checking, so a smaller team has to stop here.
    ASSERT_GE(players.size(), 3u);
  }
  static PlayerIdentity& Id(int p) { return League.SlotPlayerIds[Slot][p]; }
  static PlayerTraits& Traits(int p) { return League.SlotPlayerTraits[Slot][p]; }
  static PlayerUsage& Usage(int p) { return League.SlotPlayerUsage[Slot][p]; }
  // The new answers replace what is left in the queue, so an unused answer does not reach a later
  // question.
  static void Answer(std::initializer_list<MsgAnswer> a) { Messages().answers.assign(a.begin(), a.end()); }
  // The log must hold at least one message: back() on an empty one is undefined.
  static const std::string& LastText() { return Messages().log.back().text; }
  void Select(int p) { RosterWindow.SelectedPlayerSlot = p; }
  std::vector<int> players;
};

int64_t LengthOf(const char* name) { return FileLength(LeagueFilePath(name)); }

// ---- Release, Delete, Active\Inactive, Clear Injury ----

TEST_F(RosterOperationsTest, ReleaseAppendsAfterAPartialGroupAndLeavesTheLineups) {
  const int p = players[0];
  // 750 bytes: Int(750 / 700 + 0.9) + 1 = 2, so the player is group 2 (records 8 to 14).
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath(AgentsFileName), std::string(750, '\0')));
  // One usage record is already there, so the released player's usage has to become record 2.
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath(AgentsUsageFileName), std::string(100, '\0')));
  // The player is planted in an offense lineup, a defense lineup and a depth chart, so that the
  // clean-up has something to clear in each.
  League.OffenseLineups[Slot][2][4] = static_cast<uint8_t>(p);
  League.DefenseLineups[Slot][16][1] = static_cast<uint8_t>(p);
  League.DepthCharts[Slot][p][2] = 4;
  Id(p).PunterRole = 1;
  Id(p).KickReturnerRole = 2;
  Usage(p).FirstGameAvailable = 3;
  Usage(p).LastGameAvailable = 9;
  Usage(p).AvailabilityMarker = 7;
  // The five depths start above zero, and the release treats them differently: quarterback and
  // cornerback go to 0, while guard, center and tackle keep their figures.
  Traits(p).QbDepth() = 10;
  Traits(p).CbDepth() = 8;
  Traits(p).GuardDepth() = 9;
  Traits(p).CenterDepth() = 5;
  Traits(p).TackleDepth() = 3;
  // The full name is kept before the command runs, so the pooled record is compared with what he
  // was called before his release.
  const std::string name = Id(p).FullName;
  Select(p);
  RosterWindow.Shown = true;
  Answer({MsgAnswer::Yes});
  RosterReleasePlayerCommand();
  RosterWindow.Shown = false;

  EXPECT_EQ(Messages().log.at(0).text, "Are you sure you want to release " + RTrim(Id(p).ShortName) + "?");
  EXPECT_EQ(Messages().log.at(0).title, "Release " + RTrim(Id(p).ShortName));
  // A player takes seven records of 100 bytes, so group 2 ends at record 14. The 50 bytes of the
  // half-filled record 8 are written over rather than kept as a gap.
  EXPECT_EQ(LengthOf(AgentsFileName), 14 * 100);
  EXPECT_EQ(LengthOf(AgentsUsageFileName), 2 * 100);
  RecordFile agents(LeagueFilePath(AgentsFileName), PlayerRecordLength);
  PlayerIdentity pooled;
  // Record 8 is the first of group 2 and holds the identity; record 14, read below, is its last
  // and holds the traits.
  agents.ReadRecord(8, pooled);
  EXPECT_EQ(pooled.FullName, name);
  // Team number 255 marks a released player, in the pool as in the slot; a deleted one gets 0.
  EXPECT_EQ(pooled.TeamNumber, 255);
  EXPECT_EQ(pooled.PunterRole, 0);
  PlayerTraits pooledTraits;
  agents.ReadRecord(14, pooledTraits);
  EXPECT_EQ(pooledTraits.QbDepth(), 0);
  EXPECT_EQ(pooledTraits.GuardDepth(), 9);
  RecordFile usage(LeagueFilePath(AgentsUsageFileName), PlayerRecordLength);
  PlayerUsage pooledUsage;
  usage.ReadRecord(2, pooledUsage);
  // The limits of 3 and 9 planted above belonged to his old team, so the pool gets the full range
  // of 1 to 99.
  EXPECT_EQ(pooledUsage.FirstGameAvailable, 1);
  EXPECT_EQ(pooledUsage.LastGameAvailable, 99);

  EXPECT_EQ(Id(p).TeamNumber, 255);
  // His lineup places are his former teammates' now.
  const auto teammate = [p](int holder) {
    return holder != 0 && holder != p && League.SlotPlayerIds[Slot][holder].TeamNumber == Team;
  };
  // The braces turn the uint8_t into an int, which otherwise would be printed as a character when
  // the check fails.
  EXPECT_TRUE(teammate(League.OffenseLineups[Slot][2][4])) << int{League.OffenseLineups[Slot][2][4]};
  EXPECT_TRUE(teammate(League.DefenseLineups[Slot][16][1])) << int{League.DefenseLineups[Slot][16][1]};
  EXPECT_EQ(League.DepthCharts[Slot][p][2], 0);
  EXPECT_EQ(Id(p).KickReturnerRole, 0);
  EXPECT_EQ(Usage(p).AvailabilityMarker, 0);
  EXPECT_EQ(Traits(p).QbDepth(), 0);
  EXPECT_EQ(Traits(p).CbDepth(), 0);
  EXPECT_EQ(Traits(p).GuardDepth(), 9);
  EXPECT_EQ(Traits(p).CenterDepth(), 5);
  EXPECT_EQ(Traits(p).TackleDepth(), 3);
  // The append changed the pool's file, so the pool in memory must no longer count as loaded.
  EXPECT_EQ(AgentPool.AgentsLoaded, "N");
  // The roster file holds the release too.
  RecordFile roster(LeagueFilePath(RosterFileName(Team)), PlayerRecordLength);
  PlayerIdentity saved;
  roster.ReadRecord(RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::Identity), saved);
  EXPECT_EQ(saved.TeamNumber, 255);
}

TEST_F(RosterOperationsTest, ReleaseIntoAnEmptyPoolIsGroupOne) {
  DeleteFile(LeagueFilePath(AgentsFileName));
  DeleteFile(LeagueFilePath(AgentsUsageFileName));
  Select(players[1]);
  Answer({MsgAnswer::Yes});
  RosterReleasePlayerCommand();
  // With no file to start from, the release creates both: seven records of 100 bytes for the
  // player and one for his usage.
  EXPECT_EQ(LengthOf(AgentsFileName), 700);
  EXPECT_EQ(LengthOf(AgentsUsageFileName), 100);
}

TEST_F(RosterOperationsTest, AReleaseThatCannotBeWrittenChangesNothing) {
  const int p = players[0];
  League.OffenseLineups[Slot][3][2] = static_cast<uint8_t>(p);
  Traits(p).QbDepth() = 10;
  DeleteFile(LeagueFilePath(AgentsFileName));
  // A folder that bears the file's name makes the write fail, since no file can be opened there.
  ASSERT_TRUE(MakeFolder(LeagueFilePath(AgentsFileName)));
  // The usage file could still be written, so its length shows whether the release stopped before
  // leaving half a player in the pool.
  const int64_t usageBefore = LengthOf(AgentsUsageFileName);
  // An earlier write of the run that failed for its own reason is no reason of this release.
  ASSERT_FALSE(WriteFileBytes("C:\\gone\\report.txt", "text"));
  Select(p);
  Answer({MsgAnswer::Yes});
  RosterReleasePlayerCommand();
  EXPECT_EQ(Id(p).TeamNumber, Team);
  // Lineups and depths must be untouched too: the clean-up in memory may not remain when the pool
  // could not take the player.
  EXPECT_EQ(League.OffenseLineups[Slot][3][2], p);
  EXPECT_EQ(Traits(p).QbDepth(), 10);
  EXPECT_EQ(LengthOf(AgentsUsageFileName), usageBefore);
  // Told once, after the question: the pool's own word on its file, and that nothing changed.
  const std::string name = RTrim(Id(p).ShortName);
  // The two messages are the question and the refusal. This is an ASSERT because the next line
  // reads log[1].
  ASSERT_EQ(Messages().log.size(), 2u) << LastText();
  EXPECT_EQ(Messages().log[1].title, "File Not Saved");
  EXPECT_EQ(LastText(), "The player was not released: The free-agent file " + LeagueFilePath(AgentsFileName) +
                            " could not be written. The free agents are as they were.\r\n\r\n" + name +
                            " is still on the team: the team and the free agents are as they were.");
}

TEST_F(RosterOperationsTest, ReleaseAndDeleteRefusedInAGameAndWithoutASelection) {
  const int64_t before = LengthOf(AgentsFileName);
  // No answers are queued here, as both commands have to turn back before they ask anything.
  Session.GameSessionActive = "Y";
  Select(players[0]);
  RosterReleasePlayerCommand();
  EXPECT_EQ(LastText(), "This option is not available during a game");
  RosterDeletePlayerCommand();
  EXPECT_EQ(LastText(), "This option is not available during a game");
  Session.GameSessionActive = "N";
  EXPECT_EQ(Id(players[0]).TeamNumber, Team);
  EXPECT_EQ(LengthOf(AgentsFileName), before);
  // Slot 0 stands for no selection, since the players count from 1. The game flag has to be off
  // again by now, or its refusal would come first.
  Select(0);
  RosterReleasePlayerCommand();
  EXPECT_EQ(LastText(), "You must highlight a player to release.");
  EXPECT_EQ(Messages().log.back().title, "Erase Player");
}

TEST_F(RosterOperationsTest, DeleteAsksOnlyTheLastQuestionForAPlayerWithoutGames) {
  const int p = players[0];
  // The number of games in the replay statistics decides whether the extra question about a player
  // who has played comes first.
  League.SlotPlayerStats[ReplayStatSet][Slot][p].Games = 0;
  Select(p);
  Answer({MsgAnswer::Yes});
  RosterDeletePlayerCommand();
  ASSERT_EQ(Messages().log.size(), 1u);
  // rfind with position 0 looks only at the start, so this checks the beginning of the text and
  // leaves the name after it open.
  EXPECT_EQ(Messages().log[0].text.rfind("PLEASE CONFIRM! Are you sure you want to delete ", 0), 0u);
  EXPECT_EQ(Id(p).TeamNumber, 0);
  EXPECT_EQ(Trim(Id(p).FullName), "");
  // The ratings stay; the statistics and usage are blank.
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][Slot][p].Games, 0);
}

TEST_F(RosterOperationsTest, DeleteOfAPlayerWhoPlayedEndsAtAnyNo) {
  const int p = players[1];
  League.SlotPlayerStats[ReplayStatSet][Slot][p].Games = 3;
  Select(p);
  // The first round ends at the first question, the second at the one after it. The player is
  // selected only once, so a No must leave the selection in place for the next round.
  for (auto answers : {std::vector<MsgAnswer>{MsgAnswer::No}, std::vector<MsgAnswer>{MsgAnswer::Yes, MsgAnswer::No}}) {
    Messages().log.clear();
    Messages().answers.assign(answers.begin(), answers.end());
    RosterDeletePlayerCommand();
    // One message for each answer shows that nothing more was asked or told after the No.
    EXPECT_EQ(Messages().log.size(), answers.size());
    EXPECT_EQ(Id(p).TeamNumber, Team);
  }
  EXPECT_EQ(Messages().log[0].text, RTrim(Id(p).ShortName) + " has already played! Please confirm!");
}

TEST_F(RosterOperationsTest, ActiveInactiveToggles) {
  const int p = players[0];
  // The status is not a plain flag: 99 turns to 0, and any other value tried here, 3 as well as 0,
  // turns to 99.
  for (auto [before, after] : {std::pair{99, 0}, std::pair{3, 99}, std::pair{0, 99}}) {
    Select(p);  // every redraw clears the selection
    Id(p).Active = static_cast<uint8_t>(before);
    RosterActiveInactiveCommand();
    EXPECT_EQ(Id(p).Active, after) << before;
  }
}

TEST_F(RosterOperationsTest, ClearInjuryOnAHealthyPlayerSaysSo) {
  const int p = players[0];
  // Injury weeks, plays left to rest and games out are kept in three places; all are set to 0 so
  // that nothing marks him as hurt.
  Id(p).CurrentInjury = 0;
  League.RestPlaysLeft[Slot][p] = 0;
  League.SlotPlayerStats[ReplayStatSet][Slot][p].GamesOut = 0;
  // The messages take the name from the table of last names and not from the identity record.
  League.PlayerLastNames[Slot][p] = "Tarrow";
  Select(p);
  RosterClearInjuryCommand();
  EXPECT_EQ(LastText(), "Tarrow is not injured!");
  // The refusal before this leaves the selection alone, so the same player is still the one asked
  // about.
  Id(p).CurrentInjury = 2;
  Answer({MsgAnswer::Yes});
  RosterClearInjuryCommand();
  EXPECT_EQ(LastText(), "Clear injury for Tarrow?");
  EXPECT_EQ(Id(p).CurrentInjury, 0);
}

TEST_F(RosterOperationsTest, CreateOpensTheBlankEditorUnlessTheTeamIsFull) {
  int count = static_cast<int>(players.size());
  // Players of other slots are moved to the team until it has 99, the highest count at which one
  // more still fits.
  for (int p = 1; p <= RosterSize && count < 99; ++p)
    if (Id(p).TeamNumber != Team) {
      Id(p).TeamNumber = Team;
      ++count;
    }
  ASSERT_EQ(count, 99);
  ClearOpenedWindowRequests();
  RunRosterMenuItem("CreatePlayerMENU");
  ASSERT_EQ(OpenedWindowRequests().size(), 1u);
  EXPECT_EQ(PlayerEditor.Caption, "Create A New Player");
  EXPECT_EQ(PlayerEditor.Form.At("SalaryText").Caption, "100");
  EXPECT_EQ(PlayerEditor.Form.At("DURABILITYTEXT").Caption, "5");
  // Now every slot belongs to the team, so the same menu item has to refuse and open no window.
  for (int p = 1; p <= RosterSize; ++p) Id(p).TeamNumber = Team;
  ClearOpenedWindowRequests();
  RunRosterMenuItem("CreatePlayerMENU");
  EXPECT_TRUE(OpenedWindowRequests().empty());
  EXPECT_EQ(LastText(), "This team is full!");
  EXPECT_EQ(Messages().log.back().title, "100 players!");
}

TEST_F(RosterOperationsTest, ReleaseAllSendsOnlyTheTeamsPlayers) {
  DeleteFile(LeagueFilePath(AgentsFileName));
  DeleteFile(LeagueFilePath(AgentsUsageFileName));
  const int first = players[0];
  Usage(first).LastGameAvailable = 5;
  Traits(first).QbDepth() = 10;
  // Both questions need a Yes. The first run stops at the second question and must leave the team
  // as it was.
  Answer({MsgAnswer::Yes, MsgAnswer::No});
  RosterReleaseAllPlayersCommand();
  EXPECT_EQ(Id(players[0]).TeamNumber, Team);
  Answer({MsgAnswer::Yes, MsgAnswer::Yes});
  RosterReleaseAllPlayersCommand();
  EXPECT_EQ(Messages().log.back().text, "Please confirm releasing all players!");
  // Seven records and one usage record for each player of the team; a player of another team in
  // the slot would make the files longer.
  EXPECT_EQ(LengthOf(AgentsFileName), static_cast<int64_t>(players.size()) * 700);
  EXPECT_EQ(LengthOf(AgentsUsageFileName), static_cast<int64_t>(players.size()) * 100);
  // Reloaded: a released player who never played for the team leaves the slot empty.
  for (int p : players) EXPECT_NE(Id(p).TeamNumber, Team);
  // Each player goes with the whole clean-up of a single release.
  RecordFile agents(LeagueFilePath(AgentsFileName), PlayerRecordLength);
  RecordFile usage(LeagueFilePath(AgentsUsageFileName), PlayerRecordLength);
  PlayerTraits pooledTraits;
  PlayerUsage pooledUsage;
  // The pool files were deleted at the start, so the first player released is group 1: his traits
  // are record 7 and his usage is record 1.
  agents.ReadRecord(7, pooledTraits);
  usage.ReadRecord(1, pooledUsage);
  EXPECT_EQ(pooledTraits.QbDepth(), 0);
  EXPECT_EQ(pooledUsage.LastGameAvailable, 99);
}

// ---- Tools ----

TEST_F(RosterOperationsTest, ResetSalariesNeedsACap) {
  // A cap of 0 means that the league plays without one, so the salary must stay as it is.
  LeagueRules.SalaryCap = 0;
  const int32_t salary = Id(players[0]).Salary;
  RosterResetSalariesCommand();
  EXPECT_EQ(LastText(), "Salary cap not in use!");
  EXPECT_EQ(Messages().log.back().title, "Salary cap not in use");
  EXPECT_EQ(Id(players[0]).Salary, salary);
}

TEST_F(RosterOperationsTest, RestWithWeeksOffPassesOneWeek) {
  // Three cases in one week: a has weeks left afterwards, b is healed by this week, and c is
  // healthy but inactive.
  const int a = players[0], b = players[1], c = players[2];
  Id(a).CurrentInjury = 3;
  Id(a).Active = 99;
  Id(b).CurrentInjury = 1;
  Id(b).Active = 99;
  Traits(b).InjuryKindLetter = "q";
  League.SlotPlayerStats[GameStatSet][Slot][b].GamesOut = 1;
  Id(c).CurrentInjury = 0;
  Id(c).Active = 99;
  Answer({MsgAnswer::Yes});
  RosterRestWeekCommand();
  EXPECT_EQ(Messages().log.back().text, "Rest all players for one week?");
  // From 3 weeks to 2: he is still hurt, so he stays inactive at 99.
  EXPECT_EQ(Id(a).CurrentInjury, 2);
  EXPECT_EQ(Id(a).Active, 99);
  // From 1 week to 0: with the injury go its letter and the games out, and he becomes active
  // again.
  EXPECT_EQ(Id(b).CurrentInjury, 0);
  EXPECT_EQ(Id(b).Active, 0);
  EXPECT_EQ(Trim(Traits(b).InjuryKindLetter), "");
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][Slot][b].GamesOut, 0);
  // A healthy player is made active by the rest as well, though he had no injury to heal.
  EXPECT_EQ(Id(c).Active, 0);
}

TEST_F(RosterOperationsTest, SetActiveRosterAsksWithTheLimit) {
  RulesDerived.ActiveRosterLimit = 45;
  // The No ends the command at its question, so this checks the wording with the limit filled in
  // and leaves the roster alone.
  Answer({MsgAnswer::No});
  RosterSetActiveRosterCommand();
  EXPECT_EQ(LastText(), "Set Active Roster To 45 Players?");
  EXPECT_EQ(Messages().log.back().title, "Set Active Roster?");
}

TEST_F(RosterOperationsTest, ResetStatsKeepsTheRealSeasonAndZeroesTheReplay) {
  const int p = players[0];
  PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][Slot][p];
  real.RushYards = 812;
  League.SlotPlayerStats[ReplayStatSet][Slot][p].RushYards = 120;
  League.SlotPlayerRatings[Slot][p].RunBlocking = 7;
  Traits(p).FieldGoalAttemptYards[0] = 400;
  Traits(p).PlaysOnOffense[0] = 333;
  League.SlotTeam[Slot].Wins = 4;
  // The planted figures go to the files as well, so a reset that reads the team again meets them
  // there and not older zeros.
  SaveTeamFrom(Team, Slot);
  Answer({MsgAnswer::Yes});
  RosterResetStatsCommand();
  // Real season and replay are separate sets of the same player's statistics: 812 must survive
  // while 120 becomes 0.
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][Slot][p].RushYards, 812);
  EXPECT_EQ(League.SlotPlayerRatings[Slot][p].RunBlocking, 7);
  EXPECT_EQ(League.SlotPlayerStats[ReplayStatSet][Slot][p].RushYards, 0);
  EXPECT_EQ(Traits(p).FieldGoalAttemptYards[0], 0);
  EXPECT_EQ(Traits(p).PlaysOnOffense[0], 0);
  EXPECT_EQ(League.SlotTeam[Slot].Wins, 0);
  // Each team has one record of 1000 bytes in this file, found by its team number. The offsets
  // below count from 0 within that record, and a failed check prints its offset.
  RecordFile misc(LeagueFilePath(TeamMiscFileName), 1000);
  const std::vector<uint8_t> r = misc.Read(Team);
  for (int o : {67, 68, 75, 194, 247, 631, 638, 664, 829}) EXPECT_EQ(r[static_cast<std::size_t>(o)], 0) << o;
}

TEST_F(RosterOperationsTest, ResetStatsRefusedFromTheGame) {
  // Here the game is recognized by the window that called, with the session flag left alone.
  Game.WindowCallerContext = "GAMELINEUP";
  RosterResetStatsCommand();
  EXPECT_EQ(LastText(), "This option is not available during a game");
  // The context is a global, so it is cleared again before another test reads it.
  Game.WindowCallerContext.clear();
}

TEST_F(RosterOperationsTest, PlayerUsageNeedsPlayers) {
  ClearOpenedWindowRequests();
  RosterPlayerUsageCommand();
  ASSERT_EQ(OpenedWindowRequests().size(), 1u);
  EXPECT_EQ(OpenedWindowRequests()[0], "USAGEFORM");
  // Taking every player off the team in memory is enough: the command counts the slot and not the
  // file.
  for (int p = 1; p <= RosterSize; ++p) Id(p).TeamNumber = 0;
  ClearOpenedWindowRequests();
  RosterPlayerUsageCommand();
  EXPECT_TRUE(OpenedWindowRequests().empty());
  EXPECT_EQ(LastText(), "There are no players on this team!");
  EXPECT_EQ(Messages().log.back().title, "No Players!");
}

TEST_F(RosterOperationsTest, ClearingAutoPullsFollowsThePositions) {
  const int p = players[0];
  Id(p).DefensePosition = "     ";
  Id(p).OffensePosition = "QB";
  // Both sets start at the opposite of what is expected, so a flag that was skipped shows. With an
  // offense position and a blank defense position, offense becomes 1 and defense 0.
  Usage(p).OffenseSlotFlags.Fill(0);
  Usage(p).DefenseSlotFlags.Fill(1);
  Answer({MsgAnswer::Yes});
  RosterClearAutoPullsCommand();
  // The flags count from 1 to 5.
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(Usage(p).OffenseSlotFlags[i], 1);
    EXPECT_EQ(Usage(p).DefenseSlotFlags[i], 0);
  }
  EXPECT_EQ(LastText(), "Settings cleared!");
}

TEST_F(RosterOperationsTest, ComputerGmAsksOnlyWhenSwitchedOnBesideGameDayLists) {
  // Game plans are kept by team number, unlike the slot arrays used elsewhere in these tests.
  TeamGamePlan& plan = League.GamePlans[Team];
  plan.ComputerGeneralManager = 0;
  plan.UseGameDayList = 1;
  Answer({MsgAnswer::No});
  RosterComputerGmCommand();
  // A No leaves the switch off, though the question has been logged; the Yes below brings the log
  // to two messages.
  EXPECT_EQ(plan.ComputerGeneralManager, 0);
  EXPECT_EQ(Messages().log.size(), 1u);
  Answer({MsgAnswer::Yes});
  RosterComputerGmCommand();
  EXPECT_EQ(plan.ComputerGeneralManager, 1);
  RosterComputerGmCommand();  // switching off asks nothing
  EXPECT_EQ(plan.ComputerGeneralManager, 0);
  // Still two messages: the last call switched off without a question.
  EXPECT_EQ(Messages().log.size(), 2u);
}

// ---- Reports ----

TEST_F(RosterOperationsTest, InjuryReportWithoutInjuries) {
  for (int p = 1; p <= RosterSize; ++p) Id(p).CurrentInjury = 0;
  // The blanks after the name must not reach the heading.
  League.SlotTeam[Slot].LocationName = "Boston  ";
  EXPECT_EQ(RosterInjuryReportLines(), (std::vector<std::string>{"Boston Injury Report", "", "No injured players"}));
}

// The letter matters for a single week only, and its case counts: "q" is questionable, while "Q"
// falls to the same text as "o". From two weeks on, as with 3 and 12, the number of weeks stands
// alone.
TEST_F(RosterOperationsTest, InjuryReportLengths) {
  struct Case {
    int weeks;
    const char* letter;
    const char* text;
  };
  const Case cases[] = {{1, "q", " 1 week (questionable)"}, {1, "d", " 1 week (doubtful)"},
                        {1, "p", " 1 week (probable)"},     {1, "o", " 1 week (out)"},
                        {1, "Q", " 1 week (out)"},          {3, "q", " 3 weeks"},
                        {12, "", "12 weeks"}};
  for (int p = 1; p <= RosterSize; ++p) Id(p).CurrentInjury = 0;
  const int p = players[0];
  Formations.InjuryBodyParts[1] = "ankle";
  for (const Case& c : cases) {
    Id(p).CurrentInjury = static_cast<uint8_t>(c.weeks);
    Traits(p).InjuryKindLetter = c.letter;
    Id(p).InjuryBodyPart = 1;
    const std::vector<std::string> lines = RosterInjuryReportLines();
    // Heading, blank line and one player, as everyone else was made healthy above.
    ASSERT_EQ(lines.size(), 3u);
    const std::string& line = lines[2];
    // The length starts at column 34 with the number set to two places, " 1" or "12". The body
    // part starts at column 58 and gets a capital letter.
    EXPECT_EQ(line.substr(34, std::string(c.text).size()), c.text) << line;
    EXPECT_EQ(line.substr(58), "Ankle") << line;
  }
}

TEST_F(RosterOperationsTest, SalaryReportColumnsAndTotal) {
  // The team is emptied first, so the report holds the seven players set below and nobody else.
  for (int p = 1; p <= RosterSize; ++p) Id(p).TeamNumber = 0;
  const int salaries[] = {700, 600, 500, 400, 300, 200, 100};
  for (int i = 0; i < 7; ++i) {
    Id(i + 1).TeamNumber = Team;
    Id(i + 1).Salary = salaries[i];
    Id(i + 1).ShortName = "P" + std::to_string(i + 1) + std::string(8, ' ');
  }
  const std::vector<std::string> lines = RosterSalaryReportLines();
  // Seven players in three columns need three rows, filled downwards: P1 to P3, P4 to P6, then P7.
  // The first row, lines[2], therefore holds P1, P4 and P7.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_NE(lines[2].find("P1"), std::string::npos);
  EXPECT_NE(lines[2].find("P4"), std::string::npos);
  EXPECT_NE(lines[2].find("P7"), std::string::npos);
  EXPECT_NE(lines[3].find("P5"), std::string::npos);
  EXPECT_EQ(lines[3].find("P8"), std::string::npos);
  EXPECT_NE(lines[4].find("P6"), std::string::npos);
  // Salaries are kept in thousands, so 700 is printed as 700,000 and the sum of 2800 as 2,800,000.
  EXPECT_EQ(lines[2].substr(17, 10), "   700,000");
  EXPECT_EQ(lines[6], " Total Payroll:   2,800,000");
  // The other six salaries add up to 2100, so this one brings the total to exactly 123456
  // thousand.
  Id(1).Salary = 123456 - 2100;
  EXPECT_EQ(RosterSalaryReportLines().back(), " Total Payroll:  123,456,000");
}

TEST_F(RosterOperationsTest, PrintedRosterAlignsAndCutsColumns) {
  GridData& g = RosterWindow.Grid;
  g = GridData(3, 8);
  const char* header[] = {"", "", "Status", "Pos", "Player", "Age", "Hidden", "College"};
  for (int c = 0; c < 8; ++c) g.SetText(0, c, header[c]);
  // Grid widths are divided by 100 to get characters, then held between 2 and 45; a width of 0
  // leaves the column out.
  g.SetColWidth(3, 500);   // 5
  g.SetColWidth(4, 100);   // at least 2
  g.SetColWidth(5, 400);   // 4, numbers at the right
  g.SetColWidth(6, 0);     // left out
  g.SetColWidth(7, 9000);  // at most 45
  const char* row1[] = {"1", "", "", "QB", "Wexley", "123456", "x", "State"};
  const char* row2[] = {"2", "", "", "RB", "B", "7", "y", ""};
  for (int c = 0; c < 8; ++c) {
    g.SetText(1, c, row1[c]);
    g.SetText(2, c, row2[c]);
  }
  League.SlotTeam[Slot].LocationName = "Boston";
  const std::vector<std::string> lines = RosterPrintedLines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Boston Roster");
  EXPECT_EQ(lines[1], "");
  // Each heading starts with a blank and is then cut or filled to its width, so "Player" in two
  // characters is " P". " College" takes 8 of its 45.
  EXPECT_EQ(lines[2], " Pos " + std::string(" P") + " Age" + " College" + std::string(45 - 8, ' '));
  // Text loses its end, but a number loses its front: "Wexley" becomes " W" and "123456" becomes
  // "3456". The 7 in the next row is moved to the right edge instead.
  EXPECT_EQ(lines[3].substr(0, 11), " QB   W3456");
  EXPECT_EQ(lines[4].substr(0, 11), " RB   B   7");
  EXPECT_EQ(lines[3].size(), 5u + 2 + 4 + 45);
}

TEST_F(RosterOperationsTest, InjuryHistoryKeepsTheTeamsLines) {
  // The lines are picked by the team's city name, so it has to match the name written in the
  // history lines.
  League.TeamCityNames[Team] = "Boston";
  const std::string ours = "Game  3 Q1 10:00 Boston          Wexley,Tom           out";
  const std::string theirs = "Game  3 Q1 10:00 Denver          Other,Al             out";
  // Each line stands in quotes in the file; the report gives it without them.
  ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + "FBInjuryHistory.txt",
                             "\"" + ours + "\"\r\n\"" + theirs + "\"\r\n"));
  EXPECT_EQ(RosterInjuryHistoryLines(), (std::vector<std::string>{"Boston Injury History", ours}));
  // Without a history file: the heading alone, and the file is there afterwards.
  DeleteFile(Folders.LeagueFolder + "FBInjuryHistory.txt");
  EXPECT_EQ(RosterInjuryHistoryLines(), (std::vector<std::string>{"Boston Injury History"}));
  EXPECT_TRUE(FileExists(Folders.LeagueFolder + "FBInjuryHistory.txt"));
}

}  // namespace
}  // namespace gv::test

namespace gv::test {
namespace {

// ---- Entries to other windows ----

TEST_F(RosterOperationsTest, EntriesWithoutASelectionSaySoAndOpenNothing) {
  struct Case {
    const char* Item;
    const char* Text;
    const char* Title;
  };
  // Every item is tried with no player selected, and must answer with its own text and title.
  const Case cases[] = {
      {"VIEWPLAYERMENU", "You must select a player to view!", "You must select a player to view!"},
      {"TradePlayerMENU", "You must select a player to trade", "Trade a player"},
      {"ClearInjuryMENU", "You must select a player to clear!", "You must select a player to clear!"},
      {"ActiveInactiveMENU", "You must select a player!", "You must select a player!"},
      {"DeletePlayerMENU", "You must highlight a player to erase.", "Erase Player"},
  };
  for (const Case& c : cases) {
    Select(0);
    ClearOpenedWindowRequests();
    Messages().log.clear();
    // True means that the menu item was known and handled; a refusal counts as handled.
    EXPECT_TRUE(RunRosterMenuItem(c.Item)) << c.Item;
    // This is an ASSERT because front() must not be called on an empty log.
    ASSERT_FALSE(Messages().log.empty()) << c.Item;
    EXPECT_EQ(Messages().log.front().text, c.Text);
    EXPECT_EQ(Messages().log.front().title, c.Title);
    EXPECT_TRUE(OpenedWindowRequests().empty()) << c.Item;
  }
}

TEST_F(RosterOperationsTest, DraftInAGameIsRefusedBeforeTheTeamTypeChanges) {
  League.SlotTeam[Slot].TeamType = "P";
  Game.WindowCallerContext = "GAMELINEUP";
  ClearOpenedWindowRequests();
  RosterDraftPlayersCommand();
  EXPECT_EQ(LastText(), "You can't draft during a game!");
  EXPECT_EQ(Messages().log.size(), 1u);
  // The type would change after a Yes to the draft-team question, so the refusal has to come
  // before that question.
  EXPECT_EQ(League.SlotTeam[Slot].TeamType, "P");
  Game.WindowCallerContext = "ROSTER";
  // Outside a game either answer opens the draft window.
  Answer({MsgAnswer::No});
  RosterDraftPlayersCommand();
  EXPECT_EQ(Messages().log.back().text, "WARNING! This is not a 'Draft' team! Would you like to make it a draft team?");
  ASSERT_EQ(OpenedWindowRequests().size(), 1u);
  EXPECT_EQ(OpenedWindowRequests()[0], "FBdraft");
  Game.WindowCallerContext.clear();
}

TEST_F(RosterOperationsTest, ImportPlayersNeedsAnOpenPlace) {
  // No open place means that the import is refused before its window is asked for.
  RosterWindow.OpenRosterSlots = 0;
  ClearOpenedWindowRequests();
  RosterImportPlayersCommand();
  EXPECT_EQ(LastText(), "Roster Is Full!");
  EXPECT_TRUE(OpenedWindowRequests().empty());
}

TEST_F(RosterOperationsTest, CoachFileEntriesAreRefusedInAGame) {
  Session.GameSessionActive = "Y";
  for (const char* item : {"ExportCoachMENU", "ImportCoachMenu"}) {
    ClearOpenedWindowRequests();
    EXPECT_TRUE(RunRosterMenuItem(item));
    EXPECT_EQ(LastText(), "Not available during a game!");
    EXPECT_TRUE(OpenedWindowRequests().empty());
  }
  Session.GameSessionActive = "N";
  // The start value of -1 stays if the window never opens, which sets that apart from a team
  // number of 0.
  int importTeam = -1;
  // The callback runs while the window is opened and notes the team set at that moment. The number
  // is back at 0 once the command returns, so a check afterwards could not see it.
  RegisterWindow("IMPORTCOACHESFORM", RegisteredWindow{[&] { importTeam = CoachExchange.CoachImportTeam; }, {}});
  RunRosterMenuItem("ImportCoachMenu");
  // The callback refers to a local variable of this test, so it must not stay registered after the
  // test ends.
  UnregisterWindow("IMPORTCOACHESFORM");
  EXPECT_EQ(importTeam, Team);
  EXPECT_EQ(CoachExchange.CoachImportTeam, 0);
}

}  // namespace
}  // namespace gv::test

namespace gv::test {
namespace {

TEST_F(RosterOperationsTest, TheGameDayLabelOpensItsWindowOnAPlayerTabOnly) {
  RosterWindow.Controls.At("ROSTERTAB").Items = RosterTabCaptions();
  // Entry 19 is not one of the player tabs, so the click does nothing at all, not even a message.
  RosterWindow.Controls.At("ROSTERTAB").ListIndex = 19;
  ClearOpenedWindowRequests();
  RosterGameDayLabelClick();
  EXPECT_TRUE(OpenedWindowRequests().empty());
  EXPECT_TRUE(Messages().log.empty());
  // The first tab shows players, so the same click now opens the window.
  RosterWindow.Controls.At("ROSTERTAB").ListIndex = 0;
  RosterGameDayLabelClick();
  ASSERT_EQ(OpenedWindowRequests().size(), 1u);
  EXPECT_EQ(OpenedWindowRequests()[0], "FBScheduledGamesOff");
}

}  // namespace
}  // namespace gv::test
