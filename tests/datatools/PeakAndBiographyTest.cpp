/*
 * Runs two league tools through their menu commands, one that builds a peak-season league and one
 * that imports player biographies, and checks the files and messages they leave. A test edits
 * teams, writes the source files a tool reads, queues an answer for the confirmation and then
 * clicks the command. Team access goes through slot 1 of the global League: RosterOf and SlotNamed
 * reload it, so edits must be saved before the next call, and a slot number is good only until
 * another team is loaded. Tests of refused or failed runs compare the league folder before and
 * after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "datatools/HistoryTools.h"
#include "draft/AgentPool.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "datatools/FailingTeamSave.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Makes every folder of a path ending in a backslash.
void MakeFoldersOf(const std::string& folder) {
  // The search starts at index 3 to pass over a drive root such as "C:\". For "C:\A\B\" it makes
  // "C:\A\" and then "C:\A\B\", parents first. A last part without a closing backslash would not
  // be made.
  for (std::size_t at = folder.find('\\', 3); at != std::string::npos; at = folder.find('\\', at + 1))
    MakeFolder(folder.substr(0, at + 1));
}

// The roster slots of team t's players (loaded into slot 1).
std::vector<int> RosterOf(int t) {
  // Replaces whatever slot 1 held, so unsaved edits to another team are lost here. Callers rely on
  // team t still being loaded afterwards when they index slot 1 with the returned numbers.
  test::LoadTeamInto(t, 1);
  std::vector<int> slots;
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber == t) slots.push_back(p);
  return slots;
}

// The roster slot of the player of team t (loaded into slot 1) with that name; 0 for none.
int SlotNamed(int t, const std::string& name) {
  // The comparison is case-sensitive after trimming, which lets a test tell "STAR,SAM" from
  // "Star,Sam". Team t stays in slot 1, so the result can be used at once to read the player's
  // other records.
  for (int p : RosterOf(t))
    if (Trim(League.SlotPlayerIds[1][p].FullName) == name) return p;
  return 0;
}

void SetLine(PlayerSeasonStats& s, int games, int rushes) {
  // The season offset is set aside because the reset on the next line clears the whole record. All
  // other statistics become zero, so the peak score comes from games and rushes alone.
  const uint8_t offset = s.SeasonYearOffset;
  s = PlayerSeasonStats{};
  s.SeasonYearOffset = offset;
  s.Games = static_cast<uint8_t>(games);
  s.RushAttempts = static_cast<int16_t>(rushes);
}

// ---- The peak-season league ----

class PeakSeasonRun : public test::LeagueFixture {
 protected:
  // The exception name is global and would carry over from an earlier test, so it is cleared here.
  // The tools window is loaded before any command is clicked.
  void SetUp() override {
    test::LeagueFixture::SetUp();
    LoadLeague();
    LoadDataToolsWindow();
    PeakSeasonException().clear();
  }

  // Renames the player at roster position `index` of team t and gives him a season line.
  void Place(int t, std::size_t index, const std::string& name, int age, int games, int rushes) {
    const std::vector<int> roster = RosterOf(t);
    // A failed assertion leaves only this helper, not the calling test. The index counts from 0
    // within the roster list, while the value found there is a slot number from 1 to RosterSize.
    ASSERT_GT(roster.size(), index);
    const int p = roster[index];
    League.SlotPlayerIds[1][p].FullName = name;
    League.SlotPlayerIds[1][p].Age = static_cast<uint8_t>(age);
    SetLine(League.SlotPlayerStats[RealStatSet][1][p], games, rushes);
    // With a fixed offset of 150, the age alone sets the birth offset: age 28 gives 150 - 28 =
    // 122. Composites are matched on this value, so ages in the tests are chosen for it.
    League.SlotPlayerStats[RealStatSet][1][p].SeasonYearOffset = 150;
    test::SaveTeamFrom(t, 1);
  }

  // The collection: composites of the given names, ages and season offsets, whose usage record
  // names the college "Composite U" and whose uniform is 77.
  void WriteCollection(const std::vector<std::tuple<std::string, int, int, std::string>>& composites) {
    // The folder is made here and not in SetUp, because one test needs the collection to be
    // missing altogether.
    const std::string folder = HistoryCollectionFolder();
    MakeFoldersOf(folder);
    RecordFile agents(folder + "AGENTS", PlayerRecordLength);
    RecordFile usage(folder + "AGENTS-II", PlayerRecordLength);
    // Counts composites from 1, since record numbers start at 1. It drives the positions in both
    // files: seven records per composite in AGENTS, one in AGENTS-II.
    int64_t a = 0;
    for (const auto& [name, age, offset, defense] : composites) {
      ++a;
      PlayerIdentity id;
      id.FullName = name;
      id.ShortName = Left(name, 4);
      id.Age = static_cast<uint8_t>(age);
      // 255 is the team number of a player without a team. The tool has to replace it with the
      // number of the team that takes the composite.
      id.TeamNumber = 255;
      id.UniformNumber = 77;
      id.OffensePosition = "RB";
      id.DefensePosition = defense;
      PlayerSeasonStats line;
      line.SeasonYearOffset = static_cast<uint8_t>(offset);
      line.Games = 16;
      line.RushAttempts = 250;
      PlayerRatings ratings;
      ratings.RatingsConvertedMarker = 32033;
      PlayerTraits traits;
      traits.SalaryMarker = 1;
      traits.RatingScaleMarker = 22;
      PlayerUsage use;
      use.College = "Composite U";
      use.RunnerStyleMarker = 11;
      use.BiographyMarker = 123;
      // Composite a fills records 7a - 6 to 7a: identity, season line, three zeroed records,
      // ratings, traits. The first takes records 1 to 7 and the second 8 to 14. The usage record
      // with the same number a belongs to the same composite, so both files must be written in
      // step.
      ASSERT_TRUE(agents.WriteFreshRecord(7 * a - 6, id));
      ASSERT_TRUE(agents.WriteFreshRecord(7 * a - 5, line));
      for (int64_t z = 7 * a - 4; z <= 7 * a - 2; ++z) ASSERT_TRUE(agents.Write(z, std::vector<uint8_t>(100, 0)));
      ASSERT_TRUE(agents.WriteFreshRecord(7 * a - 1, ratings));
      ASSERT_TRUE(agents.WriteFreshRecord(7 * a, traits));
      ASSERT_TRUE(usage.WriteFreshRecord(a, use));
    }
    ASSERT_TRUE(agents.Flush());
    ASSERT_TRUE(usage.Flush());
  }

  // The answer is queued before the click because the command asks its question while the click is
  // being handled.
  void Run() {
    test::Messages().answers.push_back(MsgAnswer::Yes);
    DataToolClicked("CareerPeakSeasonCommand");
  }
};

// Covers a whole successful run: weaker duplicates go, ties stay, composites replace players born
// close enough, and the league's depth charts, free agents and rules are updated.
TEST_F(PeakSeasonRun, StrongestAppearanceStaysAndCompositesReplaceTheirPlayers) {
  Place(1, 0, "Dupe,Dan", 27, 12, 300);  // 12,300
  Place(2, 0, "Dupe,Dan", 27, 12, 250);  // 12,250: removed
  Place(3, 0, "Twice,Tim", 30, 10, 100);
  Place(4, 0, "Twice,Tim", 30, 10, 100);  // equal scores: both stay
  // Both Stars score 10 * 1000 + 100 = 10,100, so neither is removed as a duplicate and both reach
  // the composite matching. There only the birth offset separates them.
  Place(3, 1, "Star,Sam", 28, 10, 100);   // born at offset 122
  Place(4, 1, "Star,Sam", 30, 10, 100);   // born at 120: two off the composite's 122
  // A name that occurs once, to show that the removal leaves players without a duplicate alone.
  Place(2, 1, "Last,Larry", 25, 10, 100);
  // The composite of offset 150 and age 27 (born 123) is within 1 of Star at 122; the second
  // one of the same name is never reached for him.
  WriteCollection({{"STAR,SAM", 27, 150, ""}, {"Star,Sam", 28, 150, ""}});
  // Two composites of seven 100-byte records each make 1400 bytes, which confirms the layout
  // before the tool reads it.
  ASSERT_EQ(FileLength(HistoryCollectionFolder() + "AGENTS"), 1400);
  // The league's own pool, its rules and a team's depth charts before the run.
  ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + "AGENTS", std::string(700, 'x')));
  // The pool gets one player's worth of bytes, 700 and 100, so that the zero lengths checked after
  // the run show a change.
  ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + "AGENTS-II", std::string(100, 'x')));
  ASSERT_TRUE(LoadLeagueRules());
  // Set to 1 and saved so that the 0 expected after the run must come from the tool.
  LeagueRules.DisplayCareerStats = 1;
  ASSERT_TRUE(SaveLeagueRules());
  // The first depth rank of every player on team 1 is cleared, so a nonzero rank after the run can
  // only have been built by it. RosterOf is evaluated once, before the loop, so the edits are not
  // reloaded away.
  for (int p : RosterOf(1)) League.SlotPlayerTraits[1][p].DepthRanks[1] = 0;
  test::SaveTeamFrom(1, 1);

  Run();
  EXPECT_EQ(test::Messages().log.back().text, "DONE!");
  EXPECT_EQ(PeakSeasonLabelCaption(), "Done Peak-Season:" + Folders.LeagueFolder);

  EXPECT_NE(SlotNamed(1, "Dupe,Dan"), 0);
  EXPECT_EQ(SlotNamed(2, "Dupe,Dan"), 0);
  EXPECT_NE(SlotNamed(2, "Last,Larry"), 0);
  EXPECT_NE(SlotNamed(3, "Twice,Tim"), 0);
  EXPECT_NE(SlotNamed(4, "Twice,Tim"), 0);

  // Team 3's Star is the first composite now: identity, season, usage, on team 3.
  const int star = SlotNamed(3, "STAR,SAM");
  // The upper-case spelling exists only in the first composite, so finding it proves both that
  // names match regardless of case and that the composite's identity was taken over. The checks on
  // this slot must come before SlotNamed loads team 4.
  ASSERT_NE(star, 0);
  EXPECT_EQ(League.SlotPlayerIds[1][star].UniformNumber, 77);
  EXPECT_EQ(League.SlotPlayerIds[1][star].Age, 27);
  EXPECT_EQ(League.SlotPlayerIds[1][star].TeamNumber, 3);
  EXPECT_EQ(Trim(League.SlotPlayerUsage[1][star].College), "Composite U");
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][1][star].RushAttempts, 250);
  EXPECT_EQ(League.SlotPlayerRatings[1][star].RatingsConvertedMarker, 32033);
  // Team 4's Star was born too far from both composites.
  const int other = SlotNamed(4, "Star,Sam");
  ASSERT_NE(other, 0);
  EXPECT_NE(Trim(League.SlotPlayerUsage[1][other].College), "Composite U");
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][1][other].RushAttempts, 100);

  // Depth charts built again, no free agents, career statistics not displayed.
  bool ranked = false;
  for (int p : RosterOf(1)) ranked = ranked || League.SlotPlayerTraits[1][p].DepthRanks[1] != 0;
  EXPECT_TRUE(ranked);
  EXPECT_EQ(FileLength(Folders.LeagueFolder + "AGENTS"), 0);
  EXPECT_EQ(FileLength(Folders.LeagueFolder + "AGENTS-II"), 0);
  // Read again from disk, so the check sees what the tool saved and not what is left in memory.
  ASSERT_TRUE(LoadLeagueRules());
  EXPECT_EQ(LeagueRules.DisplayCareerStats, 0);
}

// The last team cannot be saved: after the teams before it were saved in every pass, the
// tool says so instead of "DONE!", and the league's files, its rules and its pool included,
// are as they were.
TEST_F(PeakSeasonRun, ASaveThatFailsAtTheLastTeamKeepsNothing) {
  Place(1, 0, "Dupe,Dan", 27, 12, 300);
  Place(2, 0, "Dupe,Dan", 27, 12, 250);
  Place(3, 1, "Star,Sam", 28, 10, 100);
  WriteCollection({{"STAR,SAM", 27, 150, ""}});
  // A successful run would empty these two files, so finding them unchanged shows that the pool
  // was kept as well.
  ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + "AGENTS", std::string(700, 'x')));
  ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + "AGENTS-II", std::string(100, 'x')));
  test::MakeTeamSaveFail(test::FixtureLeagueTeams);
  // Taken after all the setup writes, so that any difference found later comes from the run.
  const auto before = test::LeagueFolderFiles();
  Run();
  EXPECT_NE(test::Messages().log.back().text, "DONE!");
  EXPECT_NE(test::Messages().log.back().text.find("Nothing of it was kept"), std::string::npos)
      << test::Messages().log.back().text;
  EXPECT_EQ(test::ChangedFiles(before, test::LeagueFolderFiles()), std::vector<std::string>{});
}

// Both composites fit the player by name and birth offset, so normally the first would be used.
// Naming him as the exception makes the tool pass over the one with a defensive position.
TEST_F(PeakSeasonRun, ExceptionWithADefensivePositionIsNotUsed) {
  Place(3, 1, "Star,Sam", 28, 10, 100);
  WriteCollection({{"Star,Sam", 28, 150, "S"}, {"Star,Sam", 28, 150, ""}});
  RecordFile usage(HistoryCollectionFolder() + "AGENTS-II", PlayerRecordLength);
  PlayerUsage second;
  second.College = "Second U";
  second.BiographyMarker = 123;
  // WriteCollection gives every composite the same college. Overwriting usage record 2, that of
  // the second composite, makes it possible to see which one was chosen.
  ASSERT_TRUE(usage.WriteFreshRecord(2, second));
  ASSERT_TRUE(usage.Flush());
  // Written in upper case although the player is "Star,Sam", so the exception has to match
  // regardless of case.
  PeakSeasonException() = "STAR,SAM";
  Run();
  PeakSeasonException().clear();
  const int star = SlotNamed(3, "Star,Sam");
  ASSERT_NE(star, 0);
  EXPECT_EQ(Trim(League.SlotPlayerUsage[1][star].College), "Second U");
}

TEST_F(PeakSeasonRun, MissingOrEmptyCollectionChangesNoLeagueFile) {
  // The first round runs with no collection at all, the second with both files present but of
  // length zero. The order matters, as the second round creates the folder.
  for (const bool empty : {false, true}) {
    SCOPED_TRACE(empty);
    if (empty) {
      MakeFoldersOf(HistoryCollectionFolder());
      ASSERT_TRUE(WriteFileBytes(HistoryCollectionFolder() + "AGENTS", ""));
      ASSERT_TRUE(WriteFileBytes(HistoryCollectionFolder() + "AGENTS-II", ""));
    }
    const auto before = test::LeagueFolderFiles();
    const std::size_t shown = test::Messages().log.size();
    Run();
    // The log keeps growing over both rounds, so the count is relative: one entry for the question
    // and one for the message naming the AGENTS file.
    ASSERT_EQ(test::Messages().log.size(), shown + 2);
    EXPECT_NE(test::Messages().log.back().text.find(HistoryCollectionFolder() + "AGENTS"), std::string::npos);
    EXPECT_EQ(test::LeagueFolderFiles(), before);
  }
}

TEST_F(PeakSeasonRun, QuestionNamesTheLeagueAndNoChangesNothing) {
  WriteCollection({{"Star,Sam", 28, 150, ""}});
  const auto before = test::LeagueFolderFiles();
  test::Messages().answers.push_back(MsgAnswer::No);
  DataToolClicked("CareerPeakSeasonCommand");
  // Exactly one entry: after the answer No the tool shows nothing further.
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "Create" + Folders.LeagueFolder + " Peak-Season?");
  EXPECT_EQ(test::Messages().log[0].title, "Create Peak-Season?");
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

TEST(PeakSeasonScore, GamesCountAThousandAndEveryPlayOne) {
  PlayerSeasonStats s;
  s.Games = 12;
  s.RushAttempts = 300;
  EXPECT_EQ(PeakAppearanceScore(s), 12300);
  // Eight kinds of play with one each add 8 to 12 * 1000 + 300, giving 12,308. A kind left out of
  // the score or weighted differently would change the sum.
  s.PassAttempts = 1, s.Receptions = 1, s.Tackles = 1, s.Interceptions = 1, s.KickReturns = 1, s.PuntReturns = 1,
  s.Punts = 1, s.FieldGoalsAttempted = 1;
  EXPECT_EQ(PeakAppearanceScore(s), 12308);
}

// ---- The biography import ----

TEST(HistoryBiographyCodes, TeamCodesAndHeights) {
  // The year decides some codes: "CHI" gives CHIB in 1955 but CHI in 1960, and "LA" gives LA in
  // 2015 but SL in 2016. The entry " gb" checks that blanks are trimmed and letters raised to
  // upper case.
  const struct {
    const char* code;
    int year;
    const char* source;
  } codes[] = {{"CHI", 1955, "CHIB"}, {"CHI", 1960, "CHI"}, {"LA", 2016, "SL"},  {"LA", 2015, "LA"},
               {"LOS", 1990, "LA"},   {"NYN", 1975, "NYG"}, {"NYA", 1975, "NYJ"}, {"AZ", 2000, "ARZ"},
               {"ARI", 2000, "ARZ"},  {"STL", 1990, "SL"},  {"DAT", 1970, "DAL"}, {"CHC", 1925, "CHIC"},
               {"CHH", 1925, "CHIH"}, {" gb", 1970, "GB"}};
  for (const auto& c : codes) EXPECT_EQ(HistoryRosterTeamCode(c.code, c.year), c.source) << c.code << c.year;
  const struct {
    const char* field;
    int feet, inches;
  } heights[] = {{"5-9", 5, 9}, {"6-2", 6, 2}, {"6-11", 6, 11}, {"", 0, 0}};
  for (const auto& h : heights) {
    // Starting at -1 shows that an empty field really sets both values to 0 and does not leave
    // them untouched.
    int feet = -1, inches = -1;
    HistoryRosterHeight(h.field, feet, inches);
    EXPECT_EQ(feet, h.feet) << h.field;
    EXPECT_EQ(inches, h.inches) << h.field;
  }
}

class BiographyRun : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    LoadLeague();
    LoadDataToolsWindow();
    // These tables live outside the fixture, so they are emptied before and after each test.
    // Otherwise rows read from one test's files could serve the next.
    HistoryBiographyTables() = {};
    // League codes that the import turns into the source's codes for 1975: NYA to NYJ and LOS to
    // LA, while CHI and DAL stay. The source lines in the tests use the second form.
    const char* codes[] = {"NYA", "CHI", "LOS", "DAL"};
    for (int t = 1; t <= 4; ++t) {
      test::LoadTeamInto(t, 1);
      League.SlotTeam[1].SeasonYear = 1975;
      League.SlotTeam[1].Abbreviation = codes[t - 1];
      League.SlotTeam[1].Nickname = "Nick";
      test::SaveTeamFrom(t, 1);
    }
    MakeFoldersOf(HistoryRosterFolder());
  }
  void TearDown() override { HistoryBiographyTables() = {}; }

  void Name(int t, std::size_t index, const std::string& name) {
    const std::vector<int> roster = RosterOf(t);
    ASSERT_GT(roster.size(), index);
    League.SlotPlayerIds[1][roster[index]].FullName = name;
    test::SaveTeamFrom(t, 1);
  }

  // Writes one season's source file, named by the year, such as 1975RSR.csv. Each line must follow
  // the twelve columns of the header, where "Goes" is the name the player went by.
  static void WriteYear(int year, const std::vector<std::string>& lines) {
    std::vector<std::string> all = {"Id,Team,X,Y,Last,First,Goes,Born,Height,Weight,College,Number"};
    all.insert(all.end(), lines.begin(), lines.end());
    ASSERT_TRUE(WriteFileBytes(HistoryRosterFolder() + std::to_string(year) + "RSR.csv", test::CrLf(all)));
  }

  void Run() {
    test::Messages().answers.push_back(MsgAnswer::Yes);
    DataToolClicked("KestavarFootballHistoryCommand");
  }
};

TEST_F(BiographyRun, PlayersTakeTheirLinesFromTheirSeasonAndTheNeighbours) {
  Name(1, 0, "Smith,John");
  Name(1, 1, "Jones,Bob");
  Name(2, 0, "Brown,Charles");
  WriteYear(1975, {"1,NYJ,x,x,Smith,John,John,01/15/1950,6-2,225,Yale,12",
                   "2,CHIB,x,x,Brown,Chuck,Chuck,5/5/1948,5-9,180,Navy,3",
                   "3,chi,x,x,Brown,Chuck,Charlie,03/05/1948,5-9,190,Army,4",
                   "4,LA,x,x,Nobody,Ned,Ned,1/1/1940,6-0,200,None,5",
                   "5,DAL,x,x,Free,Frank,Frank,02/01/1948,6-4,250,Rice,88"});
  // Jones is missing from the 1975 lines, so he can only be found here. His first name, Robert,
  // does not fit "Bob"; the name he went by does.
  WriteYear(1974, {"1,NYJ,x,x,Jones,Robert,Bob,03/02/1950,6-11,300,Ohio State,71"});
  // A free agent of 1975, looked up among every team's lines.
  test::LoadTeamInto(4, 1);
  FreeAgentRecords agent = SlotPlayerAsFreeAgent(1, RosterOf(4).front());
  agent.Id.FullName = "Free,Frank";
  agent.Id.TeamNumber = 255;
  // Offsets count from 1850, so 125 stands for 1975, the season whose file holds his line.
  agent.Real.SeasonYearOffset = 125;
  // The result 1 is the number of the first pool entry, and it is the record read back from both
  // files at the end.
  ASSERT_EQ(AppendFreeAgent(agent), 1);

  Run();
  EXPECT_EQ(test::Messages().log.back().text, "Import Complete!");

  test::LoadTeamInto(1, 1);
  const int smith = SlotNamed(1, "Smith,John");
  ASSERT_NE(smith, 0);
  EXPECT_EQ(Trim(League.SlotPlayerUsage[1][smith].College), "Yale");
  EXPECT_EQ(League.SlotPlayerUsage[1][smith].Weight, 225);
  EXPECT_EQ(League.SlotPlayerUsage[1][smith].HeightFeet, 6);
  EXPECT_EQ(League.SlotPlayerUsage[1][smith].HeightInches, 2);
  EXPECT_EQ(League.SlotPlayerIds[1][smith].UniformNumber, 12);
  // 1975 - 1950 is 25, and the January birthday adds one. The February and March births below get
  // the plain difference, as with 1975 - 1948 = 27.
  EXPECT_EQ(League.SlotPlayerIds[1][smith].Age, 26);  // born in January
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][1][smith].SeasonYearOffset, 125);
  // Found a season earlier (the second attempt); his age is of the team's season.
  const int jones = SlotNamed(1, "Jones,Bob");
  ASSERT_NE(jones, 0);
  EXPECT_EQ(Trim(League.SlotPlayerUsage[1][jones].College), "Ohio State");
  EXPECT_EQ(League.SlotPlayerUsage[1][jones].HeightInches, 11);
  EXPECT_EQ(League.SlotPlayerIds[1][jones].Age, 25);  // born in March
  EXPECT_EQ(League.SlotPlayerIds[1][jones].UniformNumber, 71);
  EXPECT_EQ(Trim(League.SlotTeam[1].Nickname), Trim(League.SlotTeam[1].LocationName));
  // "CHI" of 1975 is looked up as itself (any case of the file's code), found by the first
  // letter of the name he went by.
  const int brown = SlotNamed(2, "Brown,Charles");
  ASSERT_NE(brown, 0);
  EXPECT_EQ(Trim(League.SlotPlayerUsage[1][brown].College), "Army");
  EXPECT_EQ(League.SlotPlayerIds[1][brown].Age, 27);

  RecordFile agents(Folders.LeagueFolder + "AGENTS", PlayerRecordLength);
  RecordFile usage(Folders.LeagueFolder + "AGENTS-II", PlayerRecordLength);
  PlayerIdentity id;
  PlayerUsage use;
  // Identity is the first of a pool player's seven records, so the first player's is record 1 in
  // AGENTS and his usage is record 1 in AGENTS-II.
  agents.ReadRecord(1, id);
  usage.ReadRecord(1, use);
  EXPECT_EQ(Trim(use.College), "Rice");
  EXPECT_EQ(id.UniformNumber, 88);
  EXPECT_EQ(id.Age, 27);
  // The line that matched names DAL, yet he must stay a free agent.
  EXPECT_EQ(id.TeamNumber, 255);
}

// The last team cannot be saved: the teams before it and the free agents are not kept
// either, and the tool says so instead of "Import Complete!".
TEST_F(BiographyRun, ASaveThatFailsAtTheLastTeamKeepsNothing) {
  Name(1, 0, "Smith,John");
  // Each of the four teams has at least one line of its own. Without one the import would stop
  // with "Team Not Found" before it reached the save that is meant to fail.
  WriteYear(1975, {"1,NYJ,x,x,Smith,John,John,01/15/1950,6-2,225,Yale,12",
                   "3,chi,x,x,Brown,Chuck,Charlie,03/05/1948,5-9,190,Army,4",
                   "4,LA,x,x,Nobody,Ned,Ned,1/1/1940,6-0,200,None,5",
                   "5,DAL,x,x,Free,Frank,Frank,02/01/1948,6-4,250,Rice,88"});
  test::MakeTeamSaveFail(test::FixtureLeagueTeams);
  const auto before = test::LeagueFolderFiles();
  Run();
  EXPECT_NE(test::Messages().log.back().text, "Import Complete!");
  EXPECT_NE(test::Messages().log.back().text.find("Nothing of it was kept"), std::string::npos)
      << test::Messages().log.back().text;
  EXPECT_EQ(test::ChangedFiles(before, test::LeagueFolderFiles()), std::vector<std::string>{});
}

TEST_F(BiographyRun, LeagueOutsideTheSourceYearsStopsAtItsFirstTeam) {
  for (int t = 1; t <= 4; ++t) {
    test::LoadTeamInto(t, 1);
    League.SlotTeam[1].SeasonYear = 2017;
    test::SaveTeamFrom(t, 1);
  }
  // A file of the season before, with a line for NYJ, is present on purpose: a neighbouring year
  // may supply a player but not stand in for the team's own season.
  WriteYear(2016, {"1,NYJ,x,x,Smith,John,John,01/15/1990,6-2,225,Yale,12"});
  const auto before = test::LeagueFolderFiles();
  Run();
  const std::string told = test::Messages().log.back().text;
  // The message gives the source's code NYJ, not the league's NYA, and the file of the season that
  // was looked for.
  EXPECT_EQ(told, "Team Not Found: NYJ  2017  ---  File:" + HistoryRosterFolder() + "2017RSR.csv");
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

TEST_F(BiographyRun, MissingSourceFolderEndsSilently) {
  // The folder is named by a backslash path, so it is mapped to the host's path before the
  // standard library can remove it.
  const auto host = MapPath(HistoryRosterFolder());
  ASSERT_TRUE(host.has_value());
  std::filesystem::remove_all(*host);
  ASSERT_FALSE(FolderExists(HistoryRosterFolder()));
  const auto before = test::LeagueFolderFiles();
  // Clicked directly, with no answer queued, because the tool is expected to end before it asks
  // anything.
  DataToolClicked("KestavarFootballHistoryCommand");
  EXPECT_TRUE(test::Messages().log.empty());
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

}  // namespace
}  // namespace gv
