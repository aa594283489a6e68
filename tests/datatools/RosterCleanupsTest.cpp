/*
 * Runs the roster cleanup tools, nearly all by control name, and checks the bytes they leave in
 * the league files. Typically a test loads a team into slot 1, gives fields values that the tool
 * must change, and saves the team. Click queues the answers and runs the tool; CleanupDiskBytes
 * and PlayerDiskBytes then read the stored records directly, past any limits a team load applies.
 * To read slot 1 after a run, a test first loads its team again, so the values come from the
 * files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "datatools/RosterTools.h"
#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Bytes of a record of a league file as stored.
std::string CleanupDiskBytes(const std::string& file, int recordLength, int64_t record, int offset, int width) {
  // The record number counts from 1 but the offset within the record counts from 0, and offset +
  // width must stay inside the record.
  RecordFile f(LeagueFilePath(file), recordLength);
  const std::vector<uint8_t> r = f.Read(record);
  return std::string(r.begin() + offset, r.begin() + offset + width);
}

std::string PlayerDiskBytes(int t, int p, PlayerRecordKind kind, int offset, int width) {
  return CleanupDiskBytes(RosterFileName(t), PlayerRecordLength, RosterRecordNumber(RosterFormat2004, p, kind), offset,
                          width);
}

// The cast keeps bytes above 127 positive where char is signed: a stored 199 would otherwise read
// as -57.
int CleanupByte(const std::string& bytes) { return static_cast<uint8_t>(bytes[0]); }
// Low byte first and signed, so 70 0 is 70 and 255 255 is -1. Only the first two bytes are used,
// which lets callers pass the rest of a record from the field on.
int CleanupWord(const std::string& bytes) {
  return static_cast<int16_t>(static_cast<uint8_t>(bytes[0]) | (static_cast<uint8_t>(bytes[1]) << 8));
}

class RosterCleanups : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    LoadDataToolsWindow();
    // Messages from the loading must not count, as some tests require that a tool shows none at
    // all.
    test::Messages().log.clear();
  }
  void Click(const std::string& control, std::vector<MsgAnswer> answers = {}) {
    for (MsgAnswer a : answers) test::Messages().answers.push_back(a);
    RunDataTool(control);
  }
  std::string LastMessage() { return test::Messages().log.empty() ? "" : test::Messages().log.back().text; }
  // The team's players in slot order.
  static std::vector<int> Players(int t) {
    // Reads slot 1 only, so team t must be loaded there first; with another team in the slot the
    // list comes back empty.
    std::vector<int> slots;
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == t) slots.push_back(p);
    return slots;
  }
};

TEST_F(RosterCleanups, AddOneYearAgesEveryPlayer) {
  test::LoadTeamInto(2, 1);
  const std::vector<int> players = Players(2);
  ASSERT_GE(players.size(), 3u);
  // The team load keeps ages up to 49.
  const struct {
    int slot, before, after;
  } cases[] = {{players[0], 25, 26}, {players[1], 49, 50}, {players[2], 0, 1}};
  for (const auto& c : cases) League.SlotPlayerIds[1][c.slot].Age = static_cast<uint8_t>(c.before);
  test::SaveTeamFrom(2, 1);
  Click("AddOneYearToAgeCommand");
  EXPECT_TRUE(test::Messages().log.empty());
  // Read from disk, because a load would not bring back the 50 that the second player must now
  // have.
  for (const auto& c : cases)
    EXPECT_EQ(CleanupByte(PlayerDiskBytes(2, c.slot, PlayerRecordKind::Identity, 40, 1)), c.after) << c.before;
}

TEST_F(RosterCleanups, DraftAndRangeClearedForEveryPlayer) {
  test::LoadTeamInto(1, 1);
  const std::vector<int> players = Players(1);
  for (int p : players) {
    PlayerUsage& u = League.SlotPlayerUsage[1][p];
    u.DraftYear = 2011;
    u.DraftRound = 3;
    u.DraftSlot = 70;
    u.FirstGameAvailable = 5;
    u.LastGameAvailable = 9;
  }
  test::SaveTeamFrom(1, 1);
  Click("RemovePlayerDraftInfoAndGameRangeCommand");
  for (int p : players) {
    const std::string usage = CleanupDiskBytes(RosterFileName(1), PlayerRecordLength,
                                               RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::Usage), 0, 100);
    EXPECT_EQ(CleanupWord(usage.substr(82)), 0);
    EXPECT_EQ(CleanupByte(usage.substr(84)), 0);
    EXPECT_EQ(CleanupByte(usage.substr(85)), 0);
    EXPECT_EQ(CleanupByte(usage.substr(86)), 199);
    // The cleared range is not stored as 0: games 1 to 99 stand for the whole season.
    EXPECT_EQ(CleanupByte(usage.substr(87)), 1);
    EXPECT_EQ(CleanupByte(usage.substr(88)), 99);
  }
}

TEST_F(RosterCleanups, ClearedRecordsAndRangesReadAsTheWholeSeasonOnTheNextLoad) {
  test::LoadTeamInto(3, 1);
  League.SlotTeam[1].Wins = 9;
  League.SlotTeam[1].Losses = 4;
  League.SlotTeam[1].Ties = 1;
  // The real record is a second set of counts in the team misc file, separate from the one in the
  // team record, and the tool must clear both.
  League.TeamMiscRecords[3].RealWins = 11;
  League.TeamMiscRecords[3].RealLosses = 5;
  League.TeamMiscRecords[3].RealTies = 1;
  const int player = Players(3).front();
  League.SlotPlayerUsage[1][player].FirstGameAvailable = 4;
  League.SlotPlayerUsage[1][player].LastGameAvailable = 8;
  test::SaveTeamFrom(3, 1);
  Click("ClearWonLossTimeCommand");
  EXPECT_EQ(CleanupDiskBytes(TeamsFileName, TeamRecord::RecordLength, 3, 60, 3), std::string(3, '\0'));
  EXPECT_EQ(CleanupDiskBytes(TeamMiscFileName, TeamMisc::RecordLength, 3, 169, 3), std::string(3, '\0'));
  // Loading again makes the values below come from the file, not from the 4 and 8 set above.
  test::LoadTeamInto(3, 1);
  for (int p : Players(3)) {
    EXPECT_EQ(League.SlotPlayerUsage[1][p].FirstGameAvailable, 1);
    EXPECT_EQ(League.SlotPlayerUsage[1][p].LastGameAvailable, 99);
  }
}

TEST_F(RosterCleanups, OriginalTeamRemovedFromRostersAndEveryAgentTheFileHolds) {
  // 1,400 bytes: two agents, whatever the count in memory says.
  std::string agents(1400, 'x');
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath("AGENTS"), agents));
  // A count that does not fit the file: 7 agents would need 4,900 bytes. The size must stay at
  // 1,400, so the tool has to go by the file.
  LeagueTables.AgentCount = 7;
  Click("Command4");
  EXPECT_EQ(LastMessage(), "DONE!");
  const std::string after = ReadFileBytes(LeagueFilePath("AGENTS")).value_or("");
  ASSERT_EQ(after.size(), 1400u);
  for (int record = 1; record <= 14; ++record) {
    const std::string r = after.substr(static_cast<std::size_t>(record - 1) * 100, 100);
    // An agent takes 7 records of 100 bytes and the field sits in the sixth, so the changed ones
    // are 6 and 7 + 6 = 13.
    if (record == 6 || record == 13) {
      EXPECT_EQ(r.substr(30, 3), "   ");
      EXPECT_EQ(CleanupByte(r.substr(33)), 22);
      EXPECT_EQ(r.substr(0, 30), std::string(30, 'x'));
      EXPECT_EQ(r.substr(34), std::string(66, 'x'));
    } else {
      EXPECT_EQ(r, std::string(100, 'x')) << record;
    }
  }
  test::LoadTeamInto(4, 1);
  for (int p : Players(4)) {
    // A player's ratings record has the field at the same offsets, 30 to 33, as an agent's sixth
    // record.
    EXPECT_EQ(PlayerDiskBytes(4, p, PlayerRecordKind::Ratings, 30, 3), "   ");
    EXPECT_EQ(CleanupByte(PlayerDiskBytes(4, p, PlayerRecordKind::Ratings, 33, 1)), 22);
  }
}

TEST_F(RosterCleanups, NoHashmarkFieldsGoToEveryTeamsMiscAndGamePlan) {
  Click("NoHashmarkFieldsCommand");
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    // Three names of 30 bytes each at 890, 920 and 950, with blanks filling the rest of each
    // field.
    const std::string misc = CleanupDiskBytes(TeamMiscFileName, TeamMisc::RecordLength, t, 890, 90);
    EXPECT_EQ(misc, PadField("h-NoHashmarks-Dry.jpg", 30) + PadField("h-NoHashmarks-Rain.jpg", 30) +
                        PadField("h-NoHashmarks-Snow.jpg", 30));
    EXPECT_EQ(misc.substr(60, 22), "h-NoHashmarks-Snow.jpg");  // offset 950
    RecordFile plans(GamePlanFilePath(), TeamGamePlan::RecordLength);
    const std::vector<uint8_t> plan = plans.Read(t);
    // The vertical names start at 1973, 2003 and 2033; the end, 2063, is exclusive.
    const std::string vertical(plan.begin() + 1973, plan.begin() + 2063);
    EXPECT_EQ(vertical, PadField("v-NoHashmarks-Dry.jpg", 30) + PadField("v-NoHashmarks-Rain.jpg", 30) +
                            PadField("v-NoHashmarks-Snow.jpg", 30));
    EXPECT_EQ(vertical.substr(30, 22), "v-NoHashmarks-Rain.jpg");  // offset 2003
  }
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST_F(RosterCleanups, CollegeHeightWeightRemovedOnlyAfterYes) {
  const auto before = test::LeagueFolderFiles();
  Click("RemoveCollegeHeightWeightCommand", {MsgAnswer::No});
  EXPECT_EQ(test::Messages().log.back().text, "Remove COLLEGE, HEIGHT,WEIGHT?");
  EXPECT_EQ(test::Messages().log.back().icon, MsgIcon::Critical);
  EXPECT_EQ(test::LeagueFolderFiles(), before);

  Click("RemoveCollegeHeightWeightCommand", {MsgAnswer::Yes});
  EXPECT_EQ(LastMessage(), "DONE!");
  test::LoadTeamInto(1, 1);
  const int p = Players(1).front();
  const std::string usage = CleanupDiskBytes(RosterFileName(1), PlayerRecordLength,
                                             RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::Usage), 0, 100);
  // The college is blanked with spaces while the numbers go to zero bytes; the weight takes the
  // last two of the four at 31.
  EXPECT_EQ(usage.substr(1, 30), std::string(30, ' '));
  EXPECT_EQ(usage.substr(31, 4), std::string(4, '\0'));   // feet, inches, weight
  EXPECT_EQ(usage.substr(73, 4), std::string(4, '\0'));   // salary as entered
  EXPECT_EQ(usage.substr(82, 4), std::string(4, '\0'));   // draft year, round, pick
}

TEST_F(RosterCleanups, ResetUsageSetsPerGameTargetsAndRebuildsTheTeam) {
  test::LoadTeamInto(2, 1);
  const std::vector<int> players = Players(2);
  ASSERT_GE(players.size(), 4u);
  // games, rushes, receptions, passes -> rushes a game, receptions a game
  const struct {
    // The three reception cases sit on halves, 9 / 2 = 4.5, 7 / 2 = 3.5 and 5 / 2 = 2.5, and must
    // go up to 5, 4 and 3; rounding halves to even would give 4, 4 and 2. With 0 games the
    // per-game figure is the whole total, 15 rushes giving 15.
    int games, rushes, receptions, passes, rushesPerGame, receptionsPerGame;
  } cases[] = {{2, 0, 9, 0, 0, 5}, {2, 0, 7, 0, 0, 4}, {2, 0, 5, 0, 0, 3}, {0, 15, 0, 40, 15, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][1][players[i]];
    real.Games = static_cast<uint8_t>(cases[i].games);
    real.RushAttempts = static_cast<int16_t>(cases[i].rushes);
    real.Receptions = static_cast<uint8_t>(cases[i].receptions);
    real.PassAttempts = static_cast<int16_t>(cases[i].passes);
  }
  League.SlotPlayerIds[1][players[0]].Active = 99;
  League.SlotPlayerUsage[1][players[0]].CrunchTime = 0;
  test::SaveTeamFrom(2, 1);
  // Taken after the save, so the test's own edits are part of it and only the tool's changes would
  // show.
  const auto before = test::LeagueFolderFiles();

  test::LoadTeamInto(1, 1);
  const std::string question = "Reset Usage, Depth, Lineups, Coaches " + std::to_string(League.SlotTeam[1].SeasonYear) + "?";
  Click("ResetUsageDepthLineupsCoachCommand", {MsgAnswer::No});
  EXPECT_EQ(test::Messages().log.back().text, question);
  EXPECT_EQ(test::Messages().log.back().title, question);
  EXPECT_EQ(test::LeagueFolderFiles(), before);

  test::LoadTeamInto(1, 1);
  Click("ResetUsageDepthLineupsCoachCommand", {MsgAnswer::Yes});
  EXPECT_EQ(LastMessage(), "DONE!");
  for (std::size_t i = 0; i < 4; ++i) {
    // One byte, then five words at 1, 3, 5, 7 and 9: rushes, rushes a game, receptions, receptions
    // a game and passes.
    const std::string r = PlayerDiskBytes(2, players[i], PlayerRecordKind::Ratings, 89, 11);
    SCOPED_TRACE(i);
    EXPECT_EQ(CleanupByte(r), 22);
    EXPECT_EQ(CleanupWord(r.substr(1)), cases[i].rushes);
    EXPECT_EQ(CleanupWord(r.substr(3)), cases[i].rushesPerGame);
    EXPECT_EQ(CleanupWord(r.substr(5)), cases[i].receptions);
    EXPECT_EQ(CleanupWord(r.substr(7)), cases[i].receptionsPerGame);
    EXPECT_EQ(CleanupWord(r.substr(9)), cases[i].passes);
  }
  EXPECT_EQ(CleanupByte(PlayerDiskBytes(2, players[0], PlayerRecordKind::Identity, 6, 1)), 0);
  const std::string usage = PlayerDiskBytes(2, players[0], PlayerRecordKind::Usage, 58, 7);
  EXPECT_EQ(CleanupByte(usage), 1);
  EXPECT_EQ(CleanupByte(usage.substr(1)), 1);
  EXPECT_EQ(CleanupByte(usage.substr(6)), 1);
  // The depth charts and lineups were built again: someone is first on the quarterback chart.
  test::LoadTeamInto(2, 1);
  bool quarterback = false;
  for (int p : Players(2)) quarterback = quarterback || League.SlotPlayerTraits[1][p].QbDepth() == 10;
  EXPECT_TRUE(quarterback);
}

TEST_F(RosterCleanups, BestOfNamesLoseTheirYearOnlyWhereTheLocationBeginsWithOne) {
  test::LoadTeamInto(1, 1);
  // This name fills the 15-byte CITY field exactly. Four leading digits make it a year and the
  // first two go, leaving 85 Harborview; the three digits of 999 Ironton do not count as one.
  League.SlotTeam[1].LocationName = "1985 Harborview";
  League.TeamCityNames[1] = "1985 Harborview";
  test::SaveTeamFrom(1, 1);
  test::LoadTeamInto(2, 1);
  League.SlotTeam[1].LocationName = "999 Ironton";
  League.TeamCityNames[2] = "999 Ironton";
  test::SaveTeamFrom(2, 1);
  // The city names live in a file of their own, so they are saved apart from the teams.
  ASSERT_TRUE(SaveCityFile());
  CleanBestOfNames();
  EXPECT_EQ(LastMessage(), "DONE!");
  EXPECT_EQ(League.TeamCityNames[1], "85 Harborview");
  EXPECT_EQ(League.TeamCityNames[2], "999 Ironton");
  EXPECT_EQ(CleanupDiskBytes("CITY", 15, 1, 0, 15), PadField("85 Harborview", 15));
  EXPECT_EQ(CleanupDiskBytes("CITY", 15, 2, 0, 15), PadField("999 Ironton", 15));
  test::LoadTeamInto(1, 1);
  // The shortened city name must also become the nickname in the team record.
  EXPECT_EQ(Trim(League.SlotTeam[1].Nickname), "85 Harborview");
}

}  // namespace
}  // namespace gv
