// The encyclopedia's files: counts from lengths, the group layout, appends and deletions in
// place, and the seasons list.
#include <gtest/gtest.h>

#include "history/EncyclopediaFiles.h"
#include "history/EncyclopediaState.h"
#include "history/EncyclopediaTestData.h"
#include "platform/RecordCodec.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::AppendSeasons;
using test::AppendTeams;
using test::PlayerSeason;
using test::TeamSeason;

// Each count rounds up once the leftover bytes reach a limit of its own: 70 of a 700-byte group,
// 42 of a 420-byte team record and 150 of a 500-byte career. For example, 1301 bytes hold 3 teams,
// since (1301 + 378) / 420 is just under 4, and 1302 bytes hold 4. The pairs of cases one byte
// apart pin these limits, so a change to an added constant shows up here.
TEST(EncyclopediaCounts, RoundingOfEachFileKind) {
  struct Case {
    int64_t bytes;
    int64_t groups, teams, careers;
  };
  const int64_t k = 5;
  const Case cases[] = {
      {0, 0, 0, 0},
      {700 * k, k, (700 * k + 378) / 420, (700 * k + 350) / 500},
      {700 * k + 69, k, (700 * k + 69 + 378) / 420, (700 * k + 69 + 350) / 500},
      {700 * k + 70, k + 1, (700 * k + 70 + 378) / 420, (700 * k + 70 + 350) / 500},
      {420 * 3 + 41, 2, 3, 3},
      {420 * 3 + 42, 2, 4, 3},
      {500 * 2 + 149, 2, 3, 2},
      {500 * 2 + 150, 2, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(EncyclopediaGroupCount(c.bytes), c.groups);
    EXPECT_EQ(EncyclopediaTeamCount(c.bytes), c.teams);
    EXPECT_EQ(EncyclopediaCareerCount(c.bytes), c.careers);
  }
}

TEST(EncyclopediaCounts, PlayerFileLongerThanWholeGroups) {
  test::UseEncyclopedia();
  for (int extra : {0, 69, 70}) {
    SCOPED_TRACE(extra);
    // Three groups of seven 100-byte records make 2100 bytes. The list is built from a file with
    // 0, 69 or 70 bytes too many, and its length is then counted: 2169 bytes are still 3 groups,
    // 2170 are 4.
    std::string bytes(7 * 3 * 100 + extra, '\0');
    ASSERT_TRUE(WriteFileBytes(EncyclopediaFilePath(""), bytes));
    BuildSeasonsIncludedList();
    RecordFile file(EncyclopediaFilePath(""), PlayerRecordLength);
    EXPECT_EQ(EncyclopediaGroupCount(file.LengthBytes()), extra >= 70 ? 4 : 3);
  }
}

TEST(EncyclopediaNames, UnsafeOrBlankNamesNameNoFile) {
  test::UseEncyclopedia();
  // A name becomes part of a path, so a blank one and any with a slash, a backslash, a drive colon
  // or two dots must give the empty path, which stands for no file.
  for (const char* name : {"", "..\\x", "a/b", "C:x", "up..", "a\\b"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(EncyclopediaFilePathFor(name, ""), "");
  }
  EXPECT_EQ(EncyclopediaFilePathFor("Classic", "-Team"), "C:\\tolvenmark-data\\football\\Classic-Team");
  // The stored name is padded to 25 characters and may start with blanks. Both ends are trimmed
  // for the path, while the blank inside the name stays.
  ProgramSettings.EncyclopediaNames[1] = PadField("  Spaced Out", 25);
  EXPECT_EQ(EncyclopediaFilePath(""), "C:\\tolvenmark-data\\football\\Spaced Out");
  // The numbers are those of the career passes: 1 for all teams and 2 for one record per team.
  EXPECT_EQ(CareerFileSuffix(1), "-Career-TOT");
  EXPECT_EQ(CareerFileSuffix(2), "-Career-ABBREV");
}

TEST(EncyclopediaGroups, AppendWritesSevenRecordsInOrderAtKnownOffsets) {
  test::UseEncyclopedia();
  EncyclopediaGroup g = PlayerSeason("Doe,John", 1985, 7, 29, "NYG");
  g.Replay.Games = 16;
  g.Traits.Durability = 9;
  // Another season goes first so that the tested group starts at byte 700. An append that wrote
  // over the start of the file would then be noticed.
  AppendSeasons({PlayerSeason("First,Man", 1980), g});
  const std::vector<uint8_t> bytes = test::FileBytes(EncyclopediaFilePath(""));
  ASSERT_EQ(bytes.size(), 1400u);
  const std::size_t base = 700;
  EXPECT_EQ(bytes[base + 2], 7);                                         // identity: team number
  EXPECT_EQ(std::string(bytes.begin() + base + 10, bytes.begin() + base + 18), "Doe,John");
  EXPECT_EQ(bytes[base + 40], 29);                                       // identity: age
  EXPECT_EQ(bytes[base + 100 + 0], 14);                                  // real line: games
  // The season is stored as its distance from 1850, so 1985 is written as 135. Season() adds the
  // 1850 back when the group is read.
  EXPECT_EQ(bytes[base + 100 + 91], 1985 - 1850);                        // real line: year offset
  EXPECT_EQ(bytes[base + 200 + 0], 16);                                  // replay line: games
  EXPECT_EQ(std::string(bytes.begin() + base + 500 + 40, bytes.begin() + base + 543), "NYG");  // ratings
  // The seven records lie 100 bytes apart: identity at 0, the real line at 100, the replay line at
  // 200, the ratings at 500 and the traits at 600. Changing their order would make existing files
  // unreadable.
  EXPECT_EQ(bytes[base + 600 + 10], 9);                                  // traits: durability

  RecordFile file(EncyclopediaFilePath(""), PlayerRecordLength);
  EncyclopediaGroup back;
  ReadEncyclopediaGroup(file, 2, back);
  EXPECT_EQ(Trim(back.Id.FullName), "Doe,John");
  EXPECT_EQ(back.Season(), 1985);
  EXPECT_EQ(back.Replay.Games, 16);
  EXPECT_EQ(back.Ratings.TeamAbbreviation, "NYG");
  EXPECT_EQ(back.Traits.Durability, 9);
}

TEST(EncyclopediaGroups, DeletionKeepsTheGroupInPlaceWithItsMarksCleared) {
  test::UseEncyclopedia();
  AppendSeasons({PlayerSeason("Keep,Me", 1980), PlayerSeason("Gone,Him", 1981, 3)});
  const int64_t before = test::PlayerFileBytes();
  {
    RecordFile file(EncyclopediaFilePath(""), PlayerRecordLength);
    // Group numbers start at 1. Calls with 0 or a negative number must leave the file alone, which
    // the check of the first group below confirms.
    MarkEncyclopediaGroupDeleted(file, 0);   // never written
    MarkEncyclopediaGroupDeleted(file, -4);  // never written
    MarkEncyclopediaGroupDeleted(file, 2);
    ASSERT_TRUE(file.Flush());
  }
  // Deleting does not shorten the file, so the groups after a deleted one keep their numbers.
  EXPECT_EQ(test::PlayerFileBytes(), before);
  RecordFile file(EncyclopediaFilePath(""), PlayerRecordLength);
  EncyclopediaGroup kept, gone;
  ReadEncyclopediaGroup(file, 1, kept);
  ReadEncyclopediaGroup(file, 2, gone);
  EXPECT_EQ(Trim(kept.Id.FullName), "Keep,Me");
  EXPECT_EQ(kept.Id.TeamNumber, 1);
  // These cleared fields are what marks a group as deleted: team number 0, a blank name and
  // position, and a year offset of 0. Code that walks the file has to skip such groups, since they
  // still take up a place.
  EXPECT_EQ(gone.Id.TeamNumber, 0);
  EXPECT_EQ(Trim(gone.Id.FullName), "");
  EXPECT_EQ(Trim(gone.Id.OffensePosition), "");
  EXPECT_EQ(gone.Real.SeasonYearOffset, 0);
  EXPECT_EQ(gone.Real.Games, 14);  // everything else stays
}

TEST(EncyclopediaTeams, TeamRecordsAppendAtTheirOwnRounding) {
  test::UseEncyclopedia();
  AppendTeams({TeamSeason("Boston", "BOS", 1985)});
  // A partial record below half a record is written over by the next append.
  ASSERT_TRUE(AppendFileBytes(EncyclopediaFilePath("-Team"), std::string(209, 'x')));
  // The file is now 420 + 209 = 629 bytes. An append rounds at half a record, so 209 leftover
  // bytes are dropped and Chicago becomes record 2. EncyclopediaTeamCount rounds up from 42 and
  // would already see two records here, so the two roundings must not be swapped.
  AppendTeams({TeamSeason("Chicago", "CHI", 1986)});
  // The suffix is written in another case than in the append above. Both must reach the same file,
  // since Windows file names ignore case.
  const std::vector<uint8_t> bytes = test::FileBytes(EncyclopediaFilePath("-TEAM"));
  ASSERT_EQ(bytes.size(), 840u);
  EXPECT_EQ(std::string(bytes.begin() + 420, bytes.begin() + 427), "Chicago");
  EXPECT_EQ(bytes[420 + 56] | bytes[420 + 57] << 8, 1986);
}

// ---- The seasons list ----

class SeasonsList : public ::testing::Test {
 protected:
  void SetUp() override { test::UseEncyclopedia(); }
};

TEST_F(SeasonsList, OnlyYearsFrom1920To2100WithLivePlayersGetALine) {
  EncyclopediaGroup noGames = PlayerSeason("No,Games", 1985);
  // Only the real line's games are set to 0, and that alone keeps the season out of the player
  // count.
  noGames.Real.Games = 0;
  // Of the five 1985 seasons only C,One and D,One count: the others have team number 0, team
  // number 255 or no real games. 1920 and 2100 lie inside the range, 1919 outside.
  AppendSeasons({PlayerSeason("Old,One", 1919), PlayerSeason("A,One", 1920), PlayerSeason("B,One", 2100),
                 PlayerSeason("C,One", 1985), PlayerSeason("D,One", 1985), PlayerSeason("Empty,Slot", 1985, 0),
                 PlayerSeason("Kept,Off", 1985, 255), noGames});
  AppendTeams({TeamSeason("Boston", "BOS", 1985), TeamSeason("Chicago", "CHI", 1985), TeamSeason("Old", "OLD", 1919),
               TeamSeason("Only", "ONL", 1990)});
  BuildSeasonsIncludedList();
  const EncyclopediaState& e = Encyclopedia;
  const std::vector<std::string> expected = {"1920 (1 Players, 0 Teams)", "1985 (2 Players, 2 Teams)",
                                             "2100 (1 Players, 0 Teams)", "Seasons: All 3"};
  EXPECT_EQ(e.SeasonsIncludedList, expected);
  EXPECT_EQ(e.SeasonsIncludedText, "Seasons: 3");
  // IncludedList holds the same year lines without the closing summary, so an index into it always
  // means a year.
  EXPECT_EQ(e.IncludedList, std::vector<std::string>(expected.begin(), expected.end() - 1));
  EXPECT_EQ(e.EncyclopediaPlayersPerYear[1920], 1);
  // 1990 has a team but no players. The team is counted for its year, yet the year gets no line.
  EXPECT_EQ(e.EncyclopediaTeamsPerYear[1990], 1);
  EXPECT_EQ(e.EncyclopediaRecordTotal, 4);  // the team file's records
}

TEST_F(SeasonsList, TwoYearsEndWithTheSummary) {
  std::vector<EncyclopediaGroup> groups;
  for (int i = 0; i < 1412; ++i) groups.push_back(PlayerSeason("P" + std::to_string(i) + ",X", 1985));
  groups.push_back(PlayerSeason("Q,X", 1986));
  AppendSeasons(groups);
  std::vector<TeamRecord> teams;
  for (int i = 0; i < 28; ++i) teams.push_back(TeamSeason("T" + std::to_string(i), "T", 1985));
  AppendTeams(teams);
  BuildSeasonsIncludedList();
  // Two years and the summary make three lines. The number in the summary is that of the years,
  // not of the players or teams.
  ASSERT_EQ(Encyclopedia.SeasonsIncludedList.size(), 3u);
  EXPECT_EQ(Encyclopedia.SeasonsIncludedList[0], "1985 (1412 Players, 28 Teams)");
  EXPECT_EQ(Encyclopedia.SeasonsIncludedList[2], "Seasons: All 2");
  EXPECT_EQ(Encyclopedia.SeasonsIncludedText, "Seasons: 2");
}

TEST_F(SeasonsList, TeamsWithoutPlayersOrNoFilesShowNone) {
  BuildSeasonsIncludedList();
  EXPECT_EQ(Encyclopedia.SeasonsIncludedList, std::vector<std::string>{"None"});
  EXPECT_EQ(Encyclopedia.SeasonsIncludedText, "");
  // Teams alone do not make a season, so the list still says "None". That word is only for display
  // and is not copied into IncludedList.
  AppendTeams({TeamSeason("Boston", "BOS", 1985)});
  BuildSeasonsIncludedList();
  EXPECT_EQ(Encyclopedia.SeasonsIncludedList, std::vector<std::string>{"None"});
  EXPECT_TRUE(Encyclopedia.IncludedList.empty());
}

TEST_F(SeasonsList, ADeletedGroupLeavesTheCount) {
  AppendSeasons({PlayerSeason("A,One", 1985), PlayerSeason("B,One", 1985)});
  {
    RecordFile file(EncyclopediaFilePath(""), PlayerRecordLength);
    // The deleted group stays in the file, so the player count for 1985 must come from the groups'
    // marks. Taken from the file length it would still be 2.
    MarkEncyclopediaGroupDeleted(file, 1);
  }
  BuildSeasonsIncludedList();
  EXPECT_EQ(Encyclopedia.SeasonsIncludedList.front(), "1985 (1 Players, 0 Teams)");
}

}  // namespace
}  // namespace gv
