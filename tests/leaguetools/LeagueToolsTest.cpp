/*
 * Runs the league tools against a fixture league kept in files and checks what they leave behind.
 * A typical test loads a team into slot 1, changes it in the shared League state, saves it, sets
 * switches in LeagueTools and calls a tool. It then reads the result back from the files, as raw
 * bytes, as typed records or by loading the team again, so a change made in memory alone would not
 * pass. Some tests press the tools window's buttons instead and also check the logged messages and
 * whether the window was hidden.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "draft/AgentPool.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Playoffs.h"
#include "league/Schedule.h"
#include "league/TeamFiles.h"
#include "leaguetools/LeagueTools.h"
#include "leaguetools/LeagueToolsWindow.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

std::string FileText(const std::string& name) { return ReadFileBytes(LeagueFilePath(name)).value_or(""); }

// Returns record n as it is stored, so tests can check byte offsets without going through the
// record types. Records count from 1, bytes within a record from 0.
std::vector<uint8_t> RecordBytes(const std::string& name, int length, int n) {
  RecordFile f(LeagueFilePath(name), length);
  return f.Read(n);
}

// Reads the record, overwrites bytes first to last inclusive and writes it back, so the bytes
// outside the range keep their values. It returns void because ASSERT_TRUE needs that, and a
// failed assert leaves this helper but not its caller.
void FillBytes(const std::string& name, int length, int n, int first, int last, uint8_t value) {
  RecordFile f(LeagueFilePath(name), length);
  std::vector<uint8_t> bytes = f.Read(n);
  for (int i = first; i <= last; ++i) bytes[static_cast<std::size_t>(i)] = value;
  f.Write(n, bytes);
  ASSERT_TRUE(f.Flush());
}

// Both ends are included: 60 to 62 checks three bytes. A range with last below first counts as all
// zero.
bool AllZero(const std::vector<uint8_t>& bytes, int first, int last) {
  for (int i = first; i <= last; ++i)
    if (bytes[static_cast<std::size_t>(i)] != 0) return false;
  return true;
}

// Record `kind` of roster slot p as the roster file of team t holds it.
template <class R>
R RosterRecord(int t, int p, PlayerRecordKind kind) {
  // Reads from the roster file and leaves the loaded slots alone, so a test can compare what was
  // saved with what is in memory.
  R r;
  RecordFile f(LeagueFilePath(RosterFileName(t)), PlayerRecordLength);
  f.ReadRecord(RosterRecordNumber(RosterFormat2004, p, kind), r);
  return r;
}

// The first roster slot of team t in slot 1 (loaded).
int FirstRosterSlot(int t) {
  // Slots count from 1, and the team must already be in slot 1. A slot belongs to the team only if
  // its TeamNumber matches, so empty and released slots are passed over.
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber == t) return p;
  // ADD_FAILURE marks the test failed but does not stop it, so a valid slot number is still
  // returned for the caller to index with.
  ADD_FAILURE() << "team " << t << " has no players";
  return 1;
}

// Builds a schedule record with all five summary texts filled, so a reset shows which ones it
// clears. Only status "P" gets a final score.
ScheduleGame Game(const std::string& status, int week, int visitor, int home) {
  ScheduleGame g;
  g.Status = status;
  g.Week = static_cast<uint8_t>(week);
  g.VisitorTeam = static_cast<uint8_t>(visitor);
  g.HomeTeam = static_cast<uint8_t>(home);
  g.VisitorCoach = g.HomeCoach = "C";
  g.FinalScore = status == "P" ? "21-14" : "";
  g.BoxFormatYear = ScheduleFormatWord;
  g.SummaryText1 = "rushing leader";
  g.SummaryText2 = "receiving leader";
  g.SummaryText3 = "passing leader";
  g.SummaryText4 = "kept note";
  g.SummaryText5 = "star line";
  return g;
}

class LeagueToolsTest : public test::LeagueFixture {
 protected:
  // The base set-up has to come first, then the league and its rules are loaded, so each test body
  // starts with both in memory.
  void SetUp() override {
    test::LeagueFixture::SetUp();
    LoadLeague();
    LoadLeagueRules();
  }
};

// A league after a few games: results in every file the reset clears.
void PlayFixtureSeason() {
  // Fills the team 1 ranges that the reset test later expects to be zero. With nonzero values in
  // them beforehand, that check can fail if nothing was cleared.
  FillBytes(TeamsFileName, TeamRecord::RecordLength, 1, 60, 222, 3);
  FillBytes(TeamsFileName, TeamRecord::RecordLength, 1, 314, 315, 7);
  for (auto [first, last] : {std::pair{67, 150}, {190, 191}, {664, 669}, {824, 829}})
    FillBytes(TeamMiscFileName, TeamMisc::RecordLength, 2, first, last, 5);
  // Bytes 169 to 171 lie between two of the cleared ranges, 67 to 150 and 190 to 191. A reset that
  // wiped the whole stretch from 67 to 191 would destroy the 9 stored here.
  FillBytes(TeamMiscFileName, TeamMisc::RecordLength, 2, 169, 171, 9);  // the real-life record stays
  {
    RecordFile sked(LeagueFilePath("SKED"), ScheduleGame::RecordLength);
    // Drops the fixture's own games, so the four records below are the whole schedule and the
    // count after the reset is known.
    sked.Truncate(0);
    sked.WriteFreshRecord(1, Game("P", 1, 1, 2));
    sked.WriteFreshRecord(2, Game("N", 1, 3, 4));
    sked.WriteFreshRecord(3, Game("D", 2, 1, 3));
    sked.WriteFreshRecord(4, Game("E", 2, 2, 4));
    ASSERT_TRUE(sked.Flush());
  }
  for (const char* name : {"BIGGAME", "TICKER", "STAT2000", "PLAYOFFS", "FBInjuryHistory.txt"})
    ASSERT_TRUE(WriteFileBytes(LeagueFilePath(name), std::string(120, 'x')));
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath("SCORES"), std::string(160, '\1')));  // two games
  // The two box files differ in size on purpose: the reset is expected to delete the one of 40
  // bytes and keep the one of 10.
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath("BOX1.BOX"), std::string(40, 'b')));
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath("BOX2.BOX"), std::string(10, 'b')));
  // 700 bytes make one free agent: seven records of 100 bytes.
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath("AGENTS"), std::string(700, '\7')));
  // A player with a replay line and an injury.
  test::LoadTeamInto(3, 1);
  const int p = FirstRosterSlot(3);
  // The counts go into the replay set alone. The real-life set of the same player stays as loaded,
  // which lets the reset test tell the two apart.
  League.SlotPlayerStats[ReplayStatSet][1][p].Games = 6;
  League.SlotPlayerStats[ReplayStatSet][1][p].RushYards = 312;
  League.SlotPlayerIds[1][p].CurrentInjury = 4;
  League.SlotPlayerIds[1][p].InjuryBodyPart = 2;
  League.SlotPlayerTraits[1][p].PlaysOnOffense[0] = 400;
  test::SaveTeamFrom(3, 1);
}

TEST_F(LeagueToolsTest, ResetZeroesTheSeasonAndKeepsRostersAgentsAndInjuries) {
  PlayFixtureSeason();
  // A folder name and a set flag in a league that is not a playoff module: the reset must blank
  // both, as the rules record checked further down shows.
  LeagueRules.RegularSeasonFolder = "C:\\somewhere";
  LeagueRules.PlayoffFolderExists = 1;
  ASSERT_TRUE(SaveLeagueRules());
  // The pool and the city name are taken before the reset, since they are compared with what the
  // files hold afterwards.
  const std::string agents = FileText("AGENTS");
  const std::string location = Trim(League.TeamCityNames[1]);

  ASSERT_TRUE(ResetStats());

  const auto team = RecordBytes(TeamsFileName, TeamRecord::RecordLength, 1);
  EXPECT_TRUE(AllZero(team, 60, 62));
  EXPECT_TRUE(AllZero(team, 63, 222));
  EXPECT_TRUE(AllZero(team, 314, 315));
  // The city name fills the first 15 bytes of the team record, ahead of the cleared range that
  // starts at byte 60.
  EXPECT_EQ(Trim(std::string(team.begin(), team.begin() + 15)), location);
  const auto misc = RecordBytes(TeamMiscFileName, TeamMisc::RecordLength, 2);
  for (auto [first, last] : {std::pair{67, 150}, {190, 191}, {664, 669}, {824, 829}})
    EXPECT_TRUE(AllZero(misc, first, last)) << first;
  EXPECT_EQ(misc[169], 9);

  LoadSchedule();
  // Of the four games written, P, N and D remain and all three become "U". The game with status
  // "E" is dropped, not reset, so 4 - 1 = 3.
  ASSERT_EQ(Schedule.ScheduleGameCount, 3);  // the "E" game is gone
  for (long g = 1; g <= 3; ++g) {
    const ScheduleGame& game = Schedule.ScheduleGames[g];
    EXPECT_EQ(game.Status, "U") << g;
    EXPECT_EQ(Trim(game.FinalScore), "") << g;
    EXPECT_EQ(Trim(game.SummaryText1) + Trim(game.SummaryText2), "");
    EXPECT_EQ(Trim(game.SummaryText3) + Trim(game.SummaryText5), "");
    EXPECT_EQ(Trim(game.SummaryText4), "kept note");
  }
  for (const char* name : {"SCORES", "BIGGAME", "TICKER", "STAT2000", "FBInjuryHistory.txt"})
    EXPECT_EQ(FileLength(LeagueFilePath(name)), 0) << name;
  // The bracket file is removed, while the files in the loop above are left with length 0. A reset
  // for the playoffs keeps the brackets instead.
  EXPECT_FALSE(FileExists(LeagueFilePath("PLAYOFFS")));
  EXPECT_FALSE(FileExists(LeagueFilePath("BOX1.BOX")));
  EXPECT_TRUE(FileExists(LeagueFilePath("BOX2.BOX")));  // 10 bytes: kept
  EXPECT_EQ(FileText("AGENTS"), agents);

  const auto rules = RecordBytes("FbRules", 32000, 1);
  // Bytes 380 to 479 hold the regular season folder as 100 characters padded with blanks, so a
  // cleared name is 100 spaces, not zeros. Byte 376 is the flag for the playoff folder.
  EXPECT_EQ(std::string(rules.begin() + 380, rules.begin() + 480), std::string(100, ' '));
  EXPECT_EQ(rules[376], 0);

  test::LoadTeamInto(3, 1);
  const int p = FirstRosterSlot(3);
  EXPECT_EQ(League.SlotPlayerStats[ReplayStatSet][1][p].Games, 0);
  EXPECT_EQ(League.SlotPlayerStats[ReplayStatSet][1][p].RushYards, 0);
  // The real-life games must survive. Clearing both stat sets would pass the two checks above but
  // fail here.
  EXPECT_NE(League.SlotPlayerStats[RealStatSet][1][p].Games, 0);
  EXPECT_EQ(League.SlotPlayerTraits[1][p].PlaysOnOffense[0], 0);
  EXPECT_EQ(League.SlotPlayerIds[1][p].CurrentInjury, 4);  // injuries stay
}

// The counterpart of the blanked folder in the test before: with PlayoffModule set, the same reset
// must leave both the flag and the folder name in the rules record.
TEST_F(LeagueToolsTest, APlayoffModuleKeepsItsLinkToTheRegularSeason) {
  LeagueRules.PlayoffModule = 1;
  LeagueRules.PlayoffFolderExists = 1;
  LeagueRules.RegularSeasonFolder = "C:\\tolvenmark-data\\football\\Seasons\\Fixture League\\";
  ASSERT_TRUE(SaveLeagueRules());
  ASSERT_TRUE(ResetStats());
  const auto rules = RecordBytes("FbRules", 32000, 1);
  EXPECT_EQ(rules[376], 1);
  EXPECT_EQ(Trim(std::string(rules.begin() + 380, rules.begin() + 480)), LeagueRules.RegularSeasonFolder);
}

TEST_F(LeagueToolsTest, APlayoffResetKeepsTheBracketsAndStoresTheRegularSeason) {
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath("PLAYOFFS"), std::string(1480, '\2')));
  test::LoadTeamInto(1, 1);
  const int p = FirstRosterSlot(1);
  // The record gives the team 10 + 6 + 0 = 16 games. The player has 14 of them, so the plan should
  // store 2 missed games for him.
  League.SlotTeam[1].Wins = 10;
  League.SlotTeam[1].Losses = 6;
  League.SlotTeam[1].Ties = 0;
  League.SlotPlayerStats[ReplayStatSet][1][p].Games = 14;
  League.SlotPlayerStats[ReplayStatSet][1][p].Receptions = 33;
  test::SaveTeamFrom(1, 1);

  LeagueTools.ResettingForPlayoffs = 1;
  ASSERT_TRUE(ResetStats());
  // The switch lives in shared state and is not an argument of ResetStats, so it is put back once
  // the call is done.
  LeagueTools.ResettingForPlayoffs = 0;

  EXPECT_EQ(FileLength(LeagueFilePath("PLAYOFFS")), 1480);
  const auto plan = RecordBytes("FbGameplan", 10000, 1);
  // Each value takes one byte per roster slot. As p counts from 1, slot 1 is at byte 3994 for
  // missed games and at byte 4297 for receptions.
  EXPECT_EQ(plan[static_cast<std::size_t>(3993 + p)], 2);  // 16 games less 14
  EXPECT_EQ(plan[static_cast<std::size_t>(4296 + p)], 33);
}

TEST_F(LeagueToolsTest, AResetThatCannotWriteAFileStopsAndIsNotReportedComplete) {
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath("TICKER"), "ticker"));
  // A folder under the file's name makes the write fail. TICKER serves as the witness: it is
  // cleared after this step, so its 6 bytes remain if the reset really stops.
  ASSERT_TRUE(MakeFolder(LeagueFilePath("FBInjuryHistory.txt")));  // a folder where the file belongs
  LoadLeagueToolsWindow();
  LeagueToolsWindow.Form.At("RESETCheck").Checked = true;
  test::Messages().log.clear();
  LeagueToolsClicked("Command2");
  // The window is hidden after a completed run, so a visible window together with no third message
  // shows that the failure was not reported as success.
  EXPECT_FALSE(LeagueToolsWindow.Hidden);
  ASSERT_EQ(test::Messages().log.size(), 2u);  // the question, then the file
  EXPECT_NE(test::Messages().log[1].text.find("FBInjuryHistory.txt"), std::string::npos);
  EXPECT_EQ(FileLength(LeagueFilePath("TICKER")), 6);  // the later steps did not run
}

// ---- Weeks off ----

struct RestCase {
  // One row of the table. The weeks value is used as the list index, where index 3 means three
  // weeks off, and the last two fields are the counts expected afterwards. Counts stop at 0: a
  // suspension of 2 less 3 weeks gives 0, one of 4 gives 1.
  const char* what;
  int injury, suspension, weeks;
  bool deleteAll;
  int injuryAfter, suspensionAfter;
};

TEST_F(LeagueToolsTest, WeeksOffShortensOrHealsInjuriesAndSuspensions) {
  const RestCase cases[] = {
      {"5 games, 3 weeks", 5, 2, 3, false, 2, 0},
      {"5 games and a suspension of 4, 3 weeks", 5, 4, 3, false, 2, 1},
      {"3 games, 3 weeks: healed", 3, 0, 3, false, 0, 0},
      {"30 games, delete all", 30, 6, 0, true, 0, 0},
      {"30 games, the list's last item", 30, 6, DeleteAllInjuriesWeeksIndex, false, 0, 0},
  };
  for (const RestCase& c : cases) {
    // Every case loads the team again and sets all the fields it depends on, so what an earlier
    // case saved cannot affect it.
    test::LoadTeamInto(2, 1);
    const int p = FirstRosterSlot(2);
    League.SlotPlayerIds[1][p].CurrentInjury = static_cast<uint8_t>(c.injury);
    // Body part, activity and kind letter get values that healing has to clear. Without them the
    // checks for a healed player would prove nothing.
    League.SlotPlayerIds[1][p].InjuryBodyPart = 4;
    League.SlotPlayerIds[1][p].Active = 99;
    League.SlotPlayerTraits[1][p].InjuryKindLetter = "p";
    League.SlotPlayerUsage[1][p].SuspensionGames = static_cast<uint8_t>(c.suspension);
    test::SaveTeamFrom(2, 1);

    // There are two ways to ask for a full clearing: the DeleteAllInjuries switch, or the list's
    // last index. The last two cases use one each and expect the same result.
    LeagueTools.WeeksListIndex = c.weeks;
    LeagueTools.DeleteAllInjuries = c.deleteAll;
    ASSERT_TRUE(WEEKSOFF()) << c.what;

    test::LoadTeamInto(2, 1);
    EXPECT_EQ(League.SlotPlayerIds[1][p].CurrentInjury, c.injuryAfter) << c.what;
    EXPECT_EQ(League.SlotPlayerUsage[1][p].SuspensionGames, c.suspensionAfter) << c.what;
    if (c.injuryAfter == 0) {
      EXPECT_EQ(League.SlotPlayerIds[1][p].InjuryBodyPart, 0) << c.what;
      EXPECT_EQ(Trim(League.SlotPlayerTraits[1][p].InjuryKindLetter), "") << c.what;
      EXPECT_EQ(League.SlotPlayerIds[1][p].Active, 0) << c.what;  // he has real-life games
    } else {
      // A shortened injury is still an injury: with 5 - 3 = 2 games left, the body part must stay.
      EXPECT_EQ(League.SlotPlayerIds[1][p].InjuryBodyPart, 4) << c.what;
    }
  }
}

TEST_F(LeagueToolsTest, WeeksOffRaisesA1955CornerbacksPassDefenseOnly) {
  // Both years start from a base of 2, since it is set again in each pass. The result is 3 for
  // 1955 and still 2 for 1956, so the second pass does not build on the first.
  for (int year : {1955, 1956}) {
    test::LoadTeamInto(3, 1);
    const int p = FirstRosterSlot(3);
    League.SlotTeam[1].SeasonYear = static_cast<int16_t>(year);
    League.SlotPlayerIds[1][p].DefensePosition = "CB";
    League.SlotPlayerIds[1][p].PassDefenseBase = 2;
    test::SaveTeamFrom(3, 1);
    LeagueTools.WeeksListIndex = 1;
    ASSERT_TRUE(WEEKSOFF());
    test::LoadTeamInto(3, 1);
    EXPECT_EQ(League.SlotPlayerIds[1][p].PassDefenseBase, year == 1955 ? 3 : 2) << year;
  }
}

TEST_F(LeagueToolsTest, AWeekCountWithDeleteAllInjuriesHealsEverybody) {
  test::LoadTeamInto(1, 1);
  const int p = FirstRosterSlot(1);
  League.SlotPlayerIds[1][p].CurrentInjury = 12;
  League.SlotPlayerIds[1][p].InjuryBodyPart = 2;
  test::SaveTeamFrom(1, 1);
  // The two settings disagree on purpose. Three weeks alone would leave 12 - 3 = 9 games, so the 0
  // expected below shows that the delete switch wins.
  LeagueTools.WeeksListIndex = 3;
  LeagueTools.DeleteAllInjuries = true;
  ASSERT_TRUE(RunLeagueStatisticsTools());
  test::LoadTeamInto(1, 1);
  EXPECT_EQ(League.SlotPlayerIds[1][p].CurrentInjury, 0);
}

// ---- Release and delete ----

TEST_F(LeagueToolsTest, ReleasedPlayersJoinThePoolAndKeepTheirSlotsMarkedGone) {
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath("AGENTS"), std::string(4 * 700, '\0')));
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath("AGENTS-II"), std::string(4 * 100, '\0')));
  test::LoadTeamInto(1, 1);
  // The release takes the first occupied slot first, so this player is expected at the front of
  // the newly added agents.
  const int p = FirstRosterSlot(1);
  const std::string name = League.SlotPlayerIds[1][p].FullName;
  League.SlotPlayerUsage[1][p].Weight = 251;
  test::SaveTeamFrom(1, 1);

  ASSERT_TRUE(ReleasePlayers());

  PlayerIdentity agent;
  PlayerUsage usage;
  {
    RecordFile agents(LeagueFilePath("AGENTS"), 100);
    RecordFile usages(LeagueFilePath("AGENTS-II"), 100);
    // Four agents of seven records fill records 1 to 28, so the next identity is record 29.
    // AGENTS-II has one record per agent, which makes his usage record 5.
    agents.ReadRecord(29, agent);
    usages.ReadRecord(5, usage);
  }
  EXPECT_EQ(agent.FullName, name);
  EXPECT_EQ(agent.TeamNumber, 255);
  EXPECT_EQ(usage.Weight, 251);
  const auto kept = RosterRecord<PlayerIdentity>(1, p, PlayerRecordKind::Identity);
  EXPECT_EQ(kept.FullName, name);
  // The number 255 marks a player without a team. The roster record keeps his name, so only the
  // number tells a released player from a current one.
  EXPECT_EQ(kept.TeamNumber, 255);
  for (int q = 1; q <= RosterSize; ++q) EXPECT_NE(League.SlotPlayerIds[1][q].TeamNumber, 1) << q;
}

TEST_F(LeagueToolsTest, ANewFreeAgentFollowsThePoolAtKnownOffsets) {
  // Four agents, the last one a partial group of 80 bytes, which counts as a whole one.
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath("AGENTS"), std::string(3 * 700 + 80, '\1')));
  FreeAgentRecords agent;
  agent.Id.TeamNumber = 255;
  agent.Id.FullName = "Quill,Ansel";
  // The two bytes differ so that their order shows: 0x0102 is stored low byte first, as 02 01.
  agent.Usage.Weight = 0x0102;
  // 3 x 700 + 80 = 2180 bytes count as four agents, so the new one is number 5. The file must then
  // be 5 x 7 = 35 whole records long, which means the partial group was filled up.
  ASSERT_EQ(AppendFreeAgent(agent), 5);
  const std::string pool = FileText("AGENTS");
  ASSERT_EQ(pool.size(), 35u * 100);
  EXPECT_EQ(static_cast<uint8_t>(pool[28 * 100 + 2]), 255);  // record 29, team number at 2
  EXPECT_EQ(pool.substr(28 * 100 + 10, 20), PadField("Quill,Ansel", 20));
  EXPECT_EQ(pool.substr(29 * 100, 100), std::string(100, '\0'));  // the real line, all zero
  const std::string usage = FileText("AGENTS-II");
  ASSERT_EQ(usage.size(), 5u * 100);
  EXPECT_EQ(usage.substr(4 * 100 + 33, 2), std::string("\x02\x01", 2));  // weight at 33
  EXPECT_EQ(AgentPool.AgentsLoaded, "N");
}

TEST_F(LeagueToolsTest, ReleaseAndDeleteTeamsLeaveOnlyFreeAgentsRulesAndDivisions) {
  LeagueTools.ReleasePlayers = true;
  LeagueTools.DeleteTeams = true;
  // The division file is compared by content, because a file that merely exists could still have
  // been rewritten.
  const std::string division = FileText("DIVISION");
  ASSERT_TRUE(RunDraftTools());
  EXPECT_GT(FileLength(LeagueFilePath("AGENTS")), 0);
  EXPECT_GT(FileLength(LeagueFilePath("AGENTS-II")), 0);
  EXPECT_TRUE(FileExists(LeagueFilePath("FbRules")));
  EXPECT_EQ(FileText("DIVISION"), division);
  EXPECT_FALSE(FileExists(LeagueFilePath("TEAMS")));
  EXPECT_FALSE(FileExists(LeagueFilePath(RosterFileName(1))));
  // Loading again makes the names come from the files now on disk and not from what was in memory
  // before the deletion.
  LoadLeague();
  for (int t = 1; t <= MaxTeamNumber; ++t) EXPECT_EQ(League.TeamCityNames[t], "") << t;
  EXPECT_EQ(AgentPool.AgentsLoaded, "N");
}

TEST_F(LeagueToolsTest, AFailedPoolWriteLeavesThePlayerOnHisTeam) {
  // A folder where the pool file belongs: nothing can be written there.
  ASSERT_TRUE(MakeFolder(LeagueFilePath("AGENTS")));
  test::LoadTeamInto(1, 1);
  const int p = FirstRosterSlot(1);
  EXPECT_FALSE(ReleasePlayers());
  // The team is read back from its file, since the slot in memory could differ from what was
  // saved. A player must not leave his roster unless the pool has taken him, or he would be lost
  // from both.
  test::LoadTeamInto(1, 1);
  EXPECT_EQ(League.SlotPlayerIds[1][p].TeamNumber, 1);
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_NE(test::Messages().log.back().text.find("AGENTS"), std::string::npos);
}

// ---- Team tools ----

TEST_F(LeagueToolsTest, AllActiveAndGamesAvailableReachEverySlot) {
  test::LoadTeamInto(1, 1);
  // Slot 100 has no player, so a tool that skipped empty slots would leave the 99 here.
  League.SlotPlayerIds[1][100].Active = 99;  // an empty slot too
  const int p = FirstRosterSlot(1);
  League.SlotPlayerUsage[1][p].FirstGameAvailable = 3;
  League.SlotPlayerUsage[1][p].LastGameAvailable = 9;
  test::SaveTeamFrom(1, 1);
  LeagueTools.AllActive = true;
  LeagueTools.ClearGamesAvailable = true;
  ASSERT_TRUE(RunRosterTools());
  EXPECT_EQ(RosterRecord<PlayerIdentity>(1, 100, PlayerRecordKind::Identity).Active, 0);
  const auto usage = RosterRecord<PlayerUsage>(1, p, PlayerRecordKind::Usage);
  EXPECT_EQ(usage.FirstGameAvailable, 0);
  EXPECT_EQ(usage.LastGameAvailable, 0);
}

TEST_F(LeagueToolsTest, TeamSetupSetsTypeBeforeCaliberAndSkipsTheHyphenYear) {
  LeagueTools.SetTeamType = true;
  LeagueTools.TeamTypeIndex = 0;  // "Pro"
  LeagueTools.SetTeamCaliber = true;
  // List index and stored value are not the same: index 2 is stored as caliber 1. That value must
  // still stand after the type has been set in the same run.
  LeagueTools.TeamCaliberIndex = 2;  // lower level
  LeagueTools.SetTeamYear = true;
  LeagueTools.TeamYear = 0;  // the hyphen line
  LeagueTools.SetGeneralManager = true;
  LeagueTools.GeneralManagerIndex = 1;
  test::LoadTeamInto(1, 1);
  // Year 0 stands for the hyphen line and means no change, so the loaded year is kept for
  // comparison.
  const int yearBefore = League.SlotTeam[1].SeasonYear;
  ASSERT_TRUE(RunTeamSetupTools());
  test::LoadTeamInto(1, 1);
  EXPECT_EQ(League.SlotTeam[1].TeamType, "P");
  EXPECT_EQ(League.TeamMiscRecords[1].TeamCaliber, 1);
  EXPECT_EQ(League.SlotTeam[1].SeasonYear, yearBefore);
  EXPECT_EQ(League.GamePlans[1].ComputerGeneralManager, 1);
}

TEST_F(LeagueToolsTest, TheYearListsFirstYearIsWrittenByTheTeamSetupButton) {
  LoadLeagueToolsWindow();
  LeagueToolsWindow.Form.At("SetTeamYearCheck").Checked = true;
  LeagueToolsWindow.Form.At("YearList").ListIndex = 1;
  // Item 0 is the hyphen line, so the years start at index 1. This is the lowest index that must
  // write a year.
  ASSERT_EQ(LeagueToolsWindow.Form.At("YearList").Items[1], "1900");
  LeagueToolsClicked("Command5");
  EXPECT_TRUE(LeagueToolsWindow.Hidden);
  EXPECT_EQ(test::Messages().log.back().text, "Reset Complete!");
  TeamRecord team;
  RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
  // Reads team 2 and not team 1, which shows that the button reaches further than the first team
  // record.
  teams.ReadRecord(2, team);
  EXPECT_EQ(team.SeasonYear, 1900);
}

TEST_F(LeagueToolsTest, PhotoNamesJoinTheNamesAndTheExtension) {
  LeagueTools.PhotoCommaFirstLast = true;
  LeagueTools.PhotoExtension = ".bmp";
  ASSERT_TRUE(RunPhotoTools());
  test::LoadTeamInto(1, 1);
  const int p = FirstRosterSlot(1);
  // The expected name is first name, comma, last name and extension, cut to 30 characters. With
  // long names the cut can take part of the extension.
  EXPECT_EQ(Trim(League.SlotPlayerRatings[1][p].PhotoFile),
            Left(League.PlayerFirstNames[1][p] + "," + League.PlayerLastNames[1][p] + ".bmp", 30));
  // An empty slot gets the separator and the extension.
  EXPECT_EQ(Trim(RosterRecord<PlayerRatings>(1, 100, PlayerRecordKind::Ratings).PhotoFile), ",.bmp");
}

TEST_F(LeagueToolsTest, DefaultCoachesLeaveAPasswordGuardedPlanAndSayHowMany) {
  test::LoadTeamInto(2, 1);
  // CoachRecords is indexed by team number, unlike the Slot arrays, which use slot 1. As a
  // reference, the change goes straight into League and is written by SaveTeamFrom.
  CoachRecord& coach = League.CoachRecords[2];
  coach.PasswordProtected = 1;
  for (auto& c : coach.CoachPassword) c = 'k';
  test::SaveTeamFrom(2, 1);
  // Plans are 10000 bytes each, so team 2's plan starts at byte 10000. Comparing all of it catches
  // a change to any field, not just the coach's.
  const std::string plansBefore = FileText("FbGameplan").substr(10000, 10000);
  LeagueTools.DefaultCoaches = true;
  ASSERT_TRUE(RunRosterTools());
  EXPECT_EQ(LeagueTools.ProtectedPlansSkipped, 1);
  EXPECT_EQ(FileText("FbGameplan").substr(10000, 10000), plansBefore);
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_NE(test::Messages().log.back().text.find("1 game plan"), std::string::npos);
}

// Through the window's button the tools run as one save: the word on the guarded plan comes
// once the save is made, before "Reset Complete!".
TEST_F(LeagueToolsTest, TheDefaultCoachesButtonTellsOfAGuardedPlanOnceTheSaveIsMade) {
  test::LoadTeamInto(2, 1);
  CoachRecord& coach = League.CoachRecords[2];
  coach.PasswordProtected = 1;
  for (auto& c : coach.CoachPassword) c = 'k';
  test::SaveTeamFrom(2, 1);
  LoadLeagueToolsWindow();
  LeagueToolsWindow.Form.At("DEFAULTCOACHCheck").Checked = true;
  // Leaves only the messages from the button press in the log, because the whole list, order
  // included, is compared below.
  test::Messages().log.clear();
  LeagueToolsClicked("Command3");
  EXPECT_TRUE(LeagueToolsWindow.Hidden);
  std::vector<std::string> told;
  for (const auto& m : test::Messages().log) told.push_back(m.text);
  EXPECT_EQ(told, (std::vector<std::string>{ResetRostersQuestion(),
                                            "1 game plan is protected by a coach password and kept as it was.",
                                            "Reset Complete!"}));
}

TEST_F(LeagueToolsTest, SalariesAreRenewedForEverySlotAndEveryFreeAgent) {
  // One free agent without a salary, taken from a team's roster.
  test::LoadTeamInto(4, 1);
  const int p = FirstRosterSlot(4);
  // The members are filled in order. The three empty braces leave the ones between the real-life
  // stats and the ratings at their defaults.
  FreeAgentRecords agent{League.SlotPlayerIds[1][p], League.SlotPlayerStats[RealStatSet][1][p], {}, {}, {},
                         League.SlotPlayerRatings[1][p], League.SlotPlayerTraits[1][p], League.SlotPlayerUsage[1][p]};
  agent.Id.TeamNumber = 255;
  agent.Id.Salary = 0;
  // A result of 1 shows that the pool was empty, so the agent's identity is record 1 when it is
  // read back below.
  ASSERT_EQ(AppendFreeAgent(agent), 1);
  test::LoadTeamInto(1, 1);
  const int first = FirstRosterSlot(1);
  // Both an empty slot and an occupied one start at 0, so a salary of 500 or more can only come
  // from the tool.
  League.SlotPlayerIds[1][100].Salary = 0;  // an empty slot
  League.SlotPlayerIds[1][first].Salary = 0;
  test::SaveTeamFrom(1, 1);

  LeagueTools.ResetSalaries = true;
  ASSERT_TRUE(RunTeamSetupTools());

  EXPECT_GE(RosterRecord<PlayerIdentity>(1, 100, PlayerRecordKind::Identity).Salary, 500);
  EXPECT_GE(RosterRecord<PlayerIdentity>(1, first, PlayerRecordKind::Identity).Salary, 500);
  PlayerIdentity pooled;
  RecordFile agents(LeagueFilePath("AGENTS"), PlayerRecordLength);
  agents.ReadRecord(1, pooled);
  EXPECT_GE(pooled.Salary, 500);
  EXPECT_EQ(pooled.FullName, agent.Id.FullName);
}

TEST_F(LeagueToolsTest, TheActiveRosterCaptionNamesTheLimit) {
  LeagueRules.RosterLimit = 45;
  ApplyLeagueRulesDefaults();
  // Set after the defaults are applied, so nothing they derive can replace the limit the caption
  // is checked against.
  RulesDerived.ActiveRosterLimit = 45;
  EXPECT_EQ(SetRostersToActiveCaption(), "Set Rosters To League Limit - 45 Players");
}

TEST_F(LeagueToolsTest, ThePlayoffFolderIsTheLeagueFolderWithASuffix) {
  // The closing backslash is dropped before the suffix is added. Otherwise the name would point to
  // a folder inside the league folder and not beside it.
  EXPECT_EQ(PlayoffFolderOf("C:\\x\\Pro2024\\"), "C:\\x\\Pro2024-Playoffs");
  LeagueRules.PlayoffModule = 0;
  LeagueRules.PlayoffFolderExists = 1;
  // Deletion needs the folder flag set and a league that is not itself a playoff module. Below,
  // only the module flag changes, and that alone is enough to refuse it.
  EXPECT_TRUE(PlayoffFolderDeletable());
  LeagueRules.PlayoffModule = 1;
  EXPECT_FALSE(PlayoffFolderDeletable());
}

TEST_F(LeagueToolsTest, DeletingThePlayoffFolderEmptiesBracketsAndRemovesTheFolder) {
  const std::string playoffs = PlayoffFolderOf(Folders.LeagueFolder);
  ASSERT_TRUE(MakeFolder(playoffs));
  // Puts a file in the folder, so the removal has to cope with a folder that is not empty.
  ASSERT_TRUE(WriteFileBytes(playoffs + "\\TEAMS", "abc"));
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath("PLAYOFFS"), std::string(1480, '\2')));
  LeagueRules.PlayoffFolderExists = 1;
  DeletePlayoffFolder();
  EXPECT_FALSE(FolderExists(playoffs));
  EXPECT_EQ(FileLength(LeagueFilePath("PLAYOFFS")), 0);
  // Checks the stored flag at byte 376, so the rules must have been saved after the folder was
  // deleted and not just changed in memory.
  EXPECT_EQ(RecordBytes("FbRules", 32000, 1)[376], 0);
  EXPECT_EQ(test::Messages().log.back().text, "Playoff Folder Deleted!");
}

}  // namespace
}  // namespace gv
