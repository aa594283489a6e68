/*
 * Checks how the seasons of one player are blended into a single composite player. The first tests
 * call single steps directly: the worth of a career, the weights by salary and the codes made from
 * position votes. The others write a small catalog, click the tool's button and read the resulting
 * AGENTS and AGENTS-II files back. Catalog, queued answer and scripted rolls must all be in place
 * before the click, because the whole run happens inside it. League folder, settings and message
 * log are global, so several tests compare them before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "datatools/HistoryTools.h"
#include "league/EraTable.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/ProgramSettings.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// ---- Pieces of the blend ----

TEST(HistoryCollectionWorth, FirstWeightAndWorthByCareerLength) {
  // The worth is the total weight a career may spend on its seasons. Up to three seasons it equals
  // their number, so each can count in full. At four the first weight drops to 0.83 and gains 0.05
  // a season until it is back at 1 with eight. The worth stops at 5.1, so 20 seasons count no more
  // than 12.
  const struct {
    int n;
    double s, w;
  } cases[] = {{1, 1, 1},      {2, 1, 2},       {3, 1, 3},      {4, 0.83, 3.33}, {5, 0.88, 3.78},
               {6, 0.93, 4.15}, {7, 0.98, 4.456}, {8, 1, 4.6808}, {9, 1, 4.8446},  {10, 1, 4.9757},
               {11, 1, 5.0806}, {12, 1, 5.1},     {20, 1, 5.1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    const CareerWorth w = HistoryCareerWorth(c.n);
    // The first weights are exact to two decimals and get the tight tolerance. The larger worths
    // in the table are rounded to four decimals, so they can only be compared to 1e-4.
    EXPECT_NEAR(w.FirstWeight, c.s, 1e-9);
    EXPECT_NEAR(w.Worth, c.w, 1e-4);
  }
}

TEST(HistoryCollectionWorth, SeasonsArePickedByTheirSalaryUntilTheWorthIsSpent) {
  // Six seasons: the best-paid weighs s, the next three 1, the fifth what is left, the last none.
  const std::vector<double> six = HistoryPickWeights({1000, 5000, 4000, 3000, 2000, 1500}, HistoryCareerWorth(6));
  // By salary the order is seasons 2, 3, 4, 5, 6, 1. After 0.93 + 1 + 1 + 1 = 3.93 of the worth
  // 4.15 are spent, 0.22 is left for the 1500 season and nothing for the 1000 one. The weights
  // come back in career order, not in the order of picking.
  const std::vector<double> expected = {0, 0.93, 1, 1, 1, 0.22};
  // The loop below indexes both vectors together, so a wrong size has to end the test here.
  ASSERT_EQ(six.size(), expected.size());
  double sum = 0;
  for (std::size_t k = 0; k < six.size(); ++k) {
    EXPECT_NEAR(six[k], expected[k], 1e-9) << k;
    sum += six[k];
  }
  // The weights add up to the worth, which is why the blended values further down are divided by
  // 4.15.
  EXPECT_NEAR(sum, 4.15, 1e-9);
  // Four seasons: 0.83, 1, 1 and the remaining 0.5; equal salaries go in career order.
  const std::vector<double> four = HistoryPickWeights({700, 700, 9000, 700}, HistoryCareerWorth(4));
  // The 9000 season takes the first weight although it is third in the career. The equal ones
  // follow at indexes 0, 1 and 3, and the last gets 3.33 - 2.83 = 0.5.
  EXPECT_NEAR(four[2], 0.83, 1e-9);
  EXPECT_NEAR(four[0], 1, 1e-9);
  EXPECT_NEAR(four[1], 1, 1e-9);
  EXPECT_NEAR(four[3], 0.5, 1e-9);
  // A salary below the lowest threshold is never picked.
  const std::vector<double> low = HistoryPickWeights({49, 100}, HistoryCareerWorth(2));
  // The zero is due to the salary alone: after the 100 season took its 1, a worth of 1 was still
  // left to spend.
  EXPECT_EQ(low[0], 0);
  EXPECT_EQ(low[1], 1);
}

TEST(HistoryCollectionPositions, VotesGiveTheCodes) {
  // Defensive slots: DT DE ILB OLB CB S.
  const struct {
    // A second lineman slot changes the code only when its share is large enough: 0.6 votes beside
    // 2 merge DT and DE into DL, while 0.5 beside 2, a fifth of the votes, still leaves DT.
    std::vector<double> votes;
    const char* code;
  } defense[] = {
      {{2, 0.6, 0, 0, 0, 0}, "DL"},  {{2, 0.5, 0, 0, 0, 0}, "DT"},  {{0.4, 2, 0, 0, 0, 0}, "DE"},
      {{0, 0, 1, 1, 0, 0}, "LB"},    {{0, 0, 0, 0, 0, 3}, "S"},     {{0, 0, 0, 0, 0, 0}, ""},
      {{0, 0, 0, 0, 1, 1}, "DB"},    {{1, 1, 0, 0, 0, 0}, "DL"},
  };
  for (const auto& c : defense) EXPECT_EQ(HistoryDefenseFromVotes(c.votes), c.code) << c.code;
  // Offensive slots: RB WR TE QB T G C HB.
  const struct {
    // The limit for a second position lies between 0.6 and 0.7 votes beside 3. The pairs are not
    // symmetric: one TE vote beside three for WR leaves WR, but one WR vote beside three for TE
    // gives TE-WR. With one RB vote and one TE vote beside WR, the TE is the one named.
    std::vector<double> votes;
    const char* code;
  } offense[] = {
      {{3, 0.7, 0, 0, 0, 0, 0, 0}, "RB-WR"}, {{3, 0.6, 0, 0, 0, 0, 0, 0}, "RB"},
      {{1, 3, 1, 0, 0, 0, 0, 0}, "TE-WR"},   {{1, 3, 0, 0, 0, 0, 0, 0}, "RB-WR"},
      {{0, 3, 1, 0, 0, 0, 0, 0}, "WR"},      {{0, 1, 3, 0, 0, 0, 0, 0}, "TE-WR"},
      {{0, 0, 0, 0, 1, 1, 0, 0}, "T"},       {{0, 0, 0, 0, 0, 0, 0, 0}, ""},
  };
  for (const auto& c : offense) EXPECT_EQ(HistoryOffenseFromVotes(c.votes), c.code) << c.code;
}

TEST(HistoryCollectionPositions, SpecialTeamsAdjustment) {
  // Each record sets only the counters its cases need. One return of each kind is enough for RET,
  // while KR without returns stays KR.
  PlayerSeasonStats punts, kicks, returns, none;
  punts.Punts = 40;
  kicks.FieldGoalsAttempted = 20;
  returns.PuntReturns = 1;
  returns.KickReturns = 1;
  EXPECT_EQ(HistorySpecialTeamsAdjusted("K", punts), "K-P");
  EXPECT_EQ(HistorySpecialTeamsAdjusted("K", kicks), "K");
  // K-P is judged again by the numbers: kicks without punts reduce it to K. A P with field goal
  // attempts goes the other way and becomes K-P.
  EXPECT_EQ(HistorySpecialTeamsAdjusted("K-P", kicks), "K");
  EXPECT_EQ(HistorySpecialTeamsAdjusted("K-P", punts), "K-P");
  EXPECT_EQ(HistorySpecialTeamsAdjusted("P", kicks), "K-P");
  EXPECT_EQ(HistorySpecialTeamsAdjusted("P", punts), "P");
  EXPECT_EQ(HistorySpecialTeamsAdjusted("PR", returns), "RET");
  EXPECT_EQ(HistorySpecialTeamsAdjusted("KR", returns), "RET");
  EXPECT_EQ(HistorySpecialTeamsAdjusted("KR", none), "KR");
}

// ---- The whole tool on a hand-made catalog ----

CatalogPlayerRecords CatalogSeasonOf(const std::string& name, int year, int age, int games, int salary,
                                     const char* offense = "RB", const char* defense = "", const char* team = "CHI") {
  CatalogPlayerRecords r;
  r.Id.TeamNumber = 255;
  r.Id.FullName = name;
  // Year minus age is the birth year by which careers are told apart, so successive seasons of one
  // man must raise both together: 1996 at 24 and 1997 at 25 both give 1972.
  r.Id.Age = static_cast<uint8_t>(age);
  r.Id.OffensePosition = offense;
  r.Id.DefensePosition = defense;
  r.Id.Salary = salary;
  // The number shows which season it was taken from: 1996 gives 96 and 2001 gives 1.
  r.Id.UniformNumber = static_cast<uint8_t>(year % 100);
  r.Real.Games = static_cast<uint8_t>(games);
  r.Real.RushAttempts = 150;
  // The year is kept in one byte as an offset from 1850. 1996 is stored as 146, and 2105 is the
  // last year that fits.
  r.Real.SeasonYearOffset = static_cast<uint8_t>(year - 1850);
  r.Ratings.OriginalTeam = team;
  r.Usage.College = "State";
  r.Usage.HeightFeet = 6;
  r.Usage.HeightInches = 1;
  r.Usage.Weight = 210;
  return r;
}

void WriteHistoryCatalog(const std::vector<CatalogPlayerRecords>& seasons) {
  std::string folder = "C:\\";
  // The path is made level by level, so that each folder's parent exists before the folder itself
  // is created.
  for (const char* part : {"tolvenmark-data\\", "football\\", "seasons\\", "FBCatalog-All-Players\\"}) {
    folder += part;
    MakeFolder(folder);
  }
  // Starting without a file keeps a shorter catalog from ending in seasons of a longer one written
  // earlier.
  DeleteFile(CatalogFilePath());
  RecordFile f(CatalogFilePath(), PlayerRecordLength);
  // Seasons are numbered from 1 in the catalog. A failed ASSERT leaves only this helper, and the
  // calling test goes on.
  for (std::size_t k = 0; k < seasons.size(); ++k)
    ASSERT_TRUE(WriteCatalogSeason(f, static_cast<int64_t>(k) + 1, seasons[k]));
  ASSERT_TRUE(f.Flush());
}

// One composite gathered from both files: seven consecutive records of AGENTS, of which the third
// to fifth are kept as raw bytes to be checked for zeros, and Usage from AGENTS-II.
struct CollectionPlayer {
  PlayerIdentity Id;
  PlayerSeasonStats Real;
  PlayerRatings Ratings;
  PlayerTraits Traits;
  PlayerUsage Usage;
  std::vector<uint8_t> Zero3, Zero4, Zero5;
};

// Reads every composite of the collection in file order. The length checks are EXPECTs because an
// ASSERT cannot be used in a function that returns a value. With a wrong length, the division
// below drops the incomplete player at the end.
std::vector<CollectionPlayer> ReadCollection() {
  const std::string folder = HistoryCollectionFolder();
  const int64_t bytes = FileLength(folder + "AGENTS");
  EXPECT_EQ(bytes % 700, 0);
  EXPECT_EQ(FileLength(folder + "AGENTS-II"), bytes / 7);
  RecordFile agents(folder + "AGENTS", PlayerRecordLength);
  RecordFile usage(folder + "AGENTS-II", PlayerRecordLength);
  std::vector<CollectionPlayer> players(static_cast<std::size_t>(bytes / 700));
  for (std::size_t a = 1; a <= players.size(); ++a) {
    CollectionPlayer& p = players[a - 1];
    // Player a owns records 7a - 6 to 7a, counted from 1: player 1 has 1 to 7, player 2 has 8 to
    // 14. In AGENTS-II his own number is the record number.
    const int64_t first = 7 * static_cast<int64_t>(a) - 6;
    agents.ReadRecord(first, p.Id);
    agents.ReadRecord(first + 1, p.Real);
    p.Zero3 = agents.Read(first + 2);
    p.Zero4 = agents.Read(first + 3);
    p.Zero5 = agents.Read(first + 4);
    agents.ReadRecord(first + 5, p.Ratings);
    agents.ReadRecord(first + 6, p.Traits);
    usage.ReadRecord(static_cast<int64_t>(a), p.Usage);
  }
  return players;
}

// Returns the first composite of that name in file order, so of two namesakes only the earlier one
// is found. The pointer leads into the given vector and is valid only as long as that vector is.
const CollectionPlayer* Named(const std::vector<CollectionPlayer>& players, const std::string& name) {
  for (const CollectionPlayer& p : players)
    if (Trim(p.Id.FullName) == name) return &p;
  return nullptr;
}

class HistoryCollectionRun : public ::testing::Test {
 protected:
  void SetUp() override {
    Folders.ProgramFolder = DefaultProgramFolder();
    MakeFolder(Folders.ProgramFolder);
    // The buttons have to exist before a test can click one or read its caption.
    LoadDataToolsWindow();
    // The era table the program loads at its start.
    LoadLeagueEraTable();
    // The exception list outlives a test. It is emptied here and again in TearDown, so that no
    // entries pass between these tests and others.
    HistoryExceptions() = {};
  }
  void TearDown() override { HistoryExceptions() = {}; }

  // Clicks the button with a Yes, each accepted career drawing its 1-in-100 progress roll.
  void Run(int careers) {
    // The script lasts until Run returns and so covers the click. The careers argument therefore
    // also states how many careers the tool is expected to accept.
    test::ScriptedPresentationDiceScope dice;
    for (int k = 0; k < careers; ++k) dice->ExpectRoll(100, k == 0 ? 1 : 50);
    // The answer is queued first because the click asks its question and does the work before it
    // returns.
    test::Messages().answers.push_back(MsgAnswer::Yes);
    DataToolClicked("FBCreateFootballHistoryCommand");
  }
};

TEST_F(HistoryCollectionRun, SixSeasonCareerIsBlendedFromItsBestPaidSeasons) {
  // Makes sure the era table is loaded before any blended number is judged.
  ASSERT_EQ(SeasonGames(1990), 16);
  std::vector<CatalogPlayerRecords> seasons;
  // Games 10..15 and salaries making the order of picks 2, 3, 4, 5, 6 (the first season least paid).
  const int salaries[] = {1000, 5000, 4000, 3000, 2000, 1500};
  for (int k = 0; k < 6; ++k) {
    CatalogPlayerRecords s = CatalogSeasonOf("Runner,Rex", 1996 + k, 24 + k, 10 + k, salaries[k]);
    // The value is the same in all six seasons, so the average is 10 under any weights. Only the
    // rule about seasons before 1995 could change it.
    s.Real.Tackles = 10;
    s.Real.RushLong = 0;
    // The ratings run 0, 2, 4, 6, 8, 10, so the average depends on which season got which weight.
    s.Ratings.RunBlocking = static_cast<uint8_t>(2 * k);
    seasons.push_back(s);
  }
  seasons[1].Real.RushLong = 80;  // maximum 80; weighted average (80 x 0.93 + 0.22 x 90) / 4.15
  seasons[5].Real.RushLong = 90;  // ... so the maximum is 90 here
  WriteHistoryCatalog(seasons);
  Run(1);

  EXPECT_EQ(test::Messages().log.back().text, "FbHistoryCollectionCt: 1 Players!");
  EXPECT_EQ(FindDataToolButton("FBCreateFootballHistoryCommand")->Caption, " 1 Players");
  const auto players = ReadCollection();
  ASSERT_EQ(players.size(), 1u);
  const CollectionPlayer& p = players[0];
  // Games: (0.93 x 11 + 12 + 13 + 14 + 0.22 x 15) / 4.15 = 12.66 -> 13.
  EXPECT_EQ(p.Real.Games, 13);
  // Years: (0.93 x 147 + 148 + 149 + 150 + 0.22 x 151) / 4.15 = 148.6 -> 149 (1999); born 1972.
  EXPECT_EQ(p.Real.SeasonYearOffset, 149);
  EXPECT_EQ(p.Id.Age, 27);
  // Tackles count: every picked season is from 1995 on.
  EXPECT_EQ(p.Real.Tackles, 10);
  // Run blocking (0.93 x 2 + 4 + 6 + 8 + 0.22 x 10) / 4.15 = 5.3 -> 5.
  EXPECT_EQ(p.Ratings.RunBlocking, 5);
  // Rushing long: maximum 90, weighted average (74.4 + 19.8) / 4.15 = 22.7 -> (90 + 22.7) / 2 -> 56.
  EXPECT_EQ(p.Real.RushLong, 56);
  // The uniform of the last picked season; the markers; off the roster.
  EXPECT_EQ(p.Id.UniformNumber, 1);
  EXPECT_EQ(p.Id.TeamNumber, 255);
  EXPECT_EQ(p.Id.Active, 0);
  EXPECT_EQ(Trim(p.Id.OffensePosition), "RB");
  EXPECT_EQ(p.Ratings.RatingsConvertedMarker, 32033);
  EXPECT_EQ(p.Ratings.OriginalTeamMarker, 22);
  EXPECT_EQ(p.Traits.SalaryMarker, 1);
  EXPECT_EQ(p.Traits.RatingScaleMarker, 22);
  EXPECT_EQ(p.Usage.RunnerStyleMarker, 11);
  EXPECT_EQ(p.Usage.BiographyMarker, 123);  // a team load keeps his college, height and weight
  EXPECT_EQ(p.Usage.HeightFeet, 6);
  EXPECT_EQ(p.Usage.Weight, 210);
  EXPECT_EQ(Trim(p.Usage.College), "State");
  EXPECT_GE(p.Id.Salary, 500);
  for (const auto* zero : {&p.Zero3, &p.Zero4, &p.Zero5})
    EXPECT_TRUE(std::all_of(zero->begin(), zero->end(), [](uint8_t b) { return b == 0; }));

  // The collection is the league now and at the next start; the preview lists the composite.
  EXPECT_EQ(Folders.LeagueFolder, HistoryCollectionFolder());
  EXPECT_EQ(ProgramSettings.SavedLeagueFolder, HistoryCollectionFolder());
  EXPECT_EQ(LeagueTables.AgentCount, 1);
  const std::string preview =
      ReadFileBytes(HistoryCollectionFolder() + std::to_string(EditionYear) + " History-Collection PREVIEW.csv")
          .value_or("");
  EXPECT_EQ(preview, "Last,First,Team,College,Offense,Defense,Special\r\nRunner,Rex,CHI,State,RB,,\r\n");
}

// A collection made before stays whole when the next one cannot be written (its preview list's
// new file cannot be made, after the pool was emptied): the tool says so and the files of the
// collection keep their bytes.
TEST_F(HistoryCollectionRun, ACollectionThatCannotBeWrittenLeavesTheOneBefore) {
  std::vector<CatalogPlayerRecords> seasons;
  for (int k = 0; k < 3; ++k) seasons.push_back(CatalogSeasonOf("Runner,Rex", 1996 + k, 24 + k, 10 + k, 1000 + k));
  WriteHistoryCatalog(seasons);
  Run(1);
  ASSERT_EQ(test::Messages().log.back().text, "FbHistoryCollectionCt: 1 Players!");
  const std::string folder = HistoryCollectionFolder();
  const std::string preview = folder + std::to_string(EditionYear) + " History-Collection PREVIEW.csv";
  // The contents are held as optionals, so a file that was absent before would differ from one
  // that exists afterwards, even an empty one.
  std::map<std::string, std::optional<std::string>> before;
  for (const std::string& f : {folder + "AGENTS", folder + "AGENTS-II", preview}) before[f] = ReadFileBytes(f);
  // Without this check the comparison at the end would also pass for an empty collection.
  ASSERT_GT(before[folder + "AGENTS"]->size(), 0u);
  // A folder that bears the temporary file's name keeps that file from being created. The preview
  // can then not be written, although the old preview itself is not touched.
  std::filesystem::create_directories(*MapPath(preview + TemporaryFileSuffix));
  // The log is emptied so that the success message of the first run cannot be taken for one of the
  // second.
  test::Messages().log.clear();
  test::Messages().answers.push_back(MsgAnswer::Yes);
  DataToolClicked("FBCreateFootballHistoryCommand");
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_NE(test::Messages().log.back().text.find("Nothing of it was kept"), std::string::npos)
      << test::Messages().log.back().text;
  for (const auto& [f, bytes] : before) EXPECT_EQ(ReadFileBytes(f), bytes) << f;
}

TEST_F(HistoryCollectionRun, CareersAreOneManByNameCollegeAndBirthYear) {
  // The seasons of the two Twin careers alternate by year, so a career has to be collected across
  // the seasons of another man and not just from neighbouring records.
  std::vector<CatalogPlayerRecords> seasons = {
      // Born 1960 and 1964 (four years apart): one career of three seasons.
      CatalogSeasonOf("Same,Sam", 1990, 30, 10, 900),
      CatalogSeasonOf("Same,Sam", 1991, 27, 10, 900),
      CatalogSeasonOf("Same,Sam", 1992, 32, 10, 900),
      // Born 1960 and 1965 (five years apart): two careers of two seasons.
      CatalogSeasonOf("Twin,Tom", 1990, 30, 10, 900),
      CatalogSeasonOf("Twin,Tom", 1991, 26, 10, 900),
      CatalogSeasonOf("Twin,Tom", 1992, 32, 10, 900),
      CatalogSeasonOf("Twin,Tom", 1993, 28, 10, 900),
      // Another college: no career of its own with one season.
      CatalogSeasonOf("Other,Otto", 1990, 25, 16, 900),
      CatalogSeasonOf("Other,Otto", 1991, 26, 3, 900),
  };
  // At this point back() is still the second Other season. The line has to stay ahead of the
  // further push_back calls.
  seasons.back().Usage.College = "Elsewhere";
  // Below the thresholds: two seasons of 9 and 10 games.
  seasons.push_back(CatalogSeasonOf("Short,Stan", 1990, 25, 9, 900));
  // Nineteen games in two seasons are too few, while the three seasons below pass with nine games
  // in all. The number of seasons matters as well as the games.
  seasons.push_back(CatalogSeasonOf("Short,Stan", 1991, 26, 10, 900));
  // Three seasons of 3 games each are enough.
  for (int year : {1990, 1991, 1992}) seasons.push_back(CatalogSeasonOf("Strike,Sid", year, year - 1965, 3, 900));
  // A head season of 1982 with 6 games heads nothing; his 1983 season alone is no career either.
  seasons.push_back(CatalogSeasonOf("Strike,Stu", 1982, 25, 6, 900));
  seasons.push_back(CatalogSeasonOf("Strike,Stu", 1983, 26, 16, 900));
  WriteHistoryCatalog(seasons);
  // The four accepted careers are the one of Same, the two of Twin and the one with three short
  // seasons.
  Run(4);

  const auto players = ReadCollection();
  ASSERT_EQ(players.size(), 4u);
  EXPECT_EQ(Trim(players[0].Id.FullName), "Same,Sam");
  EXPECT_EQ(players[0].Real.Games, 10);
  EXPECT_EQ(Trim(players[1].Id.FullName), "Twin,Tom");
  // The two Twin composites differ here only by year. They come in the order of their careers'
  // first seasons, so the one starting in 1990 stands before the one starting in 1991.
  EXPECT_EQ(players[1].Real.SeasonYearOffset, 141);  // 1990 and 1992: 1991
  EXPECT_EQ(Trim(players[2].Id.FullName), "Twin,Tom");
  EXPECT_EQ(players[2].Real.SeasonYearOffset, 142);  // 1991 and 1993: 1992
  EXPECT_EQ(Named(players, "Short,Stan"), nullptr);
  EXPECT_EQ(Named(players, "Other,Otto"), nullptr);
  EXPECT_EQ(Trim(players[3].Id.FullName), "Strike,Sid");
  EXPECT_EQ(Named(players, "Strike,Stu"), nullptr);
  EXPECT_EQ(test::Messages().log.back().text, "FbHistoryCollectionCt: 4 Players!");
}

TEST_F(HistoryCollectionRun, MarginalSeasonIsTakenButNotBlended) {
  // The limit for a marginal season depends on the season's length: 0.15 x 16 = 2.4 games, which 2
  // games do not reach.
  ASSERT_EQ(SeasonGames(1990), 16);
  std::vector<CatalogPlayerRecords> seasons = {
      CatalogSeasonOf("Back,Bo", 1989, 25, 16, 900),
      CatalogSeasonOf("Back,Bo", 1990, 26, 2, 5000),  // 2 <= 0.15 x 16 with 10 rushes: marginal
      CatalogSeasonOf("Back,Bo", 1991, 27, 14, 900),
  };
  // With its salary of 5000 this season would be picked first. Blended in with weight 1, it would
  // pull the rushes to (200 + 10 + 100) / 3 = 103 and the games to 32 / 3, about 11.
  seasons[1].Real.RushAttempts = 10;
  seasons[0].Real.RushAttempts = 200;
  seasons[2].Real.RushAttempts = 100;
  WriteHistoryCatalog(seasons);
  Run(1);
  const auto players = ReadCollection();
  ASSERT_EQ(players.size(), 1u);
  // Two seasons of weight 1 each: (200 + 100) / 2 and (16 + 14) / 2.
  EXPECT_EQ(players[0].Real.RushAttempts, 150);
  EXPECT_EQ(players[0].Real.Games, 15);
}

TEST_F(HistoryCollectionRun, LongsVotesTeamAndSpecialTeams) {
  // Three seasons (W 3) of a defensive back who also returned punts and kicked.
  std::vector<CatalogPlayerRecords> seasons;
  // The season without a long still counts in the average: (80 + 40 + 0) / 3 = 40 for rushing and
  // (60 + 0 + 0) / 3 = 20 for interceptions. The two kinds of long then mix average and maximum
  // differently.
  const int rushLongs[] = {80, 40, 0};
  const int interceptionLongs[] = {60, 0, 0};
  const char* teams[] = {"NYG", "NYG", "SF"};
  // Equal salaries in a three-season career give every season the weight 1, so the votes are plain
  // counts.
  const char* defense[] = {"DT", "DT", "DE"};
  for (int k = 0; k < 3; ++k) {
    CatalogPlayerRecords s = CatalogSeasonOf("Giant,Gus", 1996 + k, 25 + k, 16, 1000, "", defense[k], teams[k]);
    s.Real.RushLong = static_cast<int16_t>(rushLongs[k]);
    s.Real.Interceptions = 3;
    s.Real.InterceptionYards = 40;
    s.Real.InterceptionLong = static_cast<int16_t>(interceptionLongs[k]);
    s.Real.Punts = 30;
    // Without field goal attempts the special teams step leaves P alone instead of making it K-P.
    s.Real.FieldGoalsAttempted = 0;
    s.Ratings.RunDefense = 9;
    seasons.push_back(s);
  }
  // The third season lowers the average to (30 + 30 + 0) / 3 = 20 punts, which still yields a
  // punter.
  seasons[2].Real.Punts = 0;
  // The last season gives its team in lower case. NYG wins with two votes against one, and the
  // composite carries it as NYN.
  seasons[2].Ratings.OriginalTeam = "sf";
  WriteHistoryCatalog(seasons);
  Run(1);
  const auto players = ReadCollection();
  ASSERT_EQ(players.size(), 1u);
  const CollectionPlayer& p = players[0];
  EXPECT_EQ(p.Real.RushLong, 60);           // (80 + 40) / 2
  EXPECT_EQ(p.Real.InterceptionLong, 60);   // (180 + 20) / 4 = 50, above 49: the maximum
  EXPECT_EQ(Trim(p.Id.DefensePosition), "DL");  // DT 2 against DE 1
  EXPECT_EQ(Trim(p.Ratings.OriginalTeam), "NYN");
  EXPECT_EQ(Trim(p.Id.SpecialTeamsPosition), "P");  // 20 punts a season
  EXPECT_EQ(p.Real.Punts, 20);
}

TEST_F(HistoryCollectionRun, PunterWhoKickedBecomesKickerPunterAfterThePreview) {
  std::vector<CatalogPlayerRecords> seasons;
  // Both seasons are alike and weigh 1 each, so the composite has exactly 70 punts and 3 field
  // goal attempts.
  for (int k = 0; k < 2; ++k) {
    CatalogPlayerRecords s = CatalogSeasonOf("Boot,Ben", 2000 + k, 25 + k, 16, 1000, "", "");
    s.Real.RushAttempts = 0;
    s.Real.Punts = 70;
    s.Real.FieldGoalsAttempted = 3;
    seasons.push_back(s);
  }
  WriteHistoryCatalog(seasons);
  Run(1);
  const auto players = ReadCollection();
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(Trim(players[0].Id.SpecialTeamsPosition), "K-P");
  const std::string preview =
      ReadFileBytes(HistoryCollectionFolder() + std::to_string(EditionYear) + " History-Collection PREVIEW.csv")
          .value_or("");
  // The list shows the plain P while the collection file already says K-P. The preview is written
  // before the special teams adjustment, and swapping these two steps would change this line.
  EXPECT_NE(preview.find("Boot,Ben,CHI,State,,,P\r\n"), std::string::npos) << preview;
}

TEST_F(HistoryCollectionRun, EarlySeasonsPassersStrikeYearsAndTheWinningTeam) {
  std::vector<CatalogPlayerRecords> seasons;
  // Five seasons (W 3.78): weights 1, 0.88, 1, 0.9 and 0 by salary; teams A, A, B, B, C.
  const int salaries[] = {4000, 5000, 3000, 2000, 1000};
  const char* teams[] = {"AAA", "AAA", "BBB", "BBB", "CCC"};
  for (int k = 0; k < 5; ++k) {
    CatalogPlayerRecords s = CatalogSeasonOf("Arm,Al", 1990 + k, 25 + k, 16, salaries[k], "WR", "", teams[k]);
    s.Real.Tackles = 12;
    s.Real.Drops = 5;
    s.Real.YardsAfterCatch = 100;
    s.Real.Receptions = 40;
    // The blended attempts are (50 + 0.88 x 57 + 50 + 0.9 x 50) / 3.78 = 51.6. That is above 49,
    // so QB replaces the WR of the votes.
    s.Real.PassAttempts = k == 1 ? 57 : 50;
    seasons.push_back(s);
  }
  // A strike-year average: 1981, 1982 and 1984 average 1982.33, which rounds to 1982: 1983.
  for (int year : {1981, 1982, 1984}) seasons.push_back(CatalogSeasonOf("Strike,Sal", year, year - 1958, 8, 900));
  // 1981 and 1983 average exactly 1982: 1981.
  for (int year : {1981, 1983}) seasons.push_back(CatalogSeasonOf("Even,Ed", year, year - 1958, 12, 900));
  WriteHistoryCatalog(seasons);
  Run(3);
  const auto players = ReadCollection();
  ASSERT_EQ(players.size(), 3u);
  const CollectionPlayer* arm = Named(players, "Arm,Al");
  // A composite that was not found ends the test here, before the null pointer would be used.
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(Trim(arm->Ratings.OriginalTeam), "BBB");  // 1.9 against 1.88
  EXPECT_EQ(Trim(arm->Id.OffensePosition), "QB");    // more than 49 pass attempts, whatever the votes
  // Seasons before 1995 among the picks: no tackles, drops or yards after catch.
  EXPECT_EQ(arm->Real.Tackles, 0);
  EXPECT_EQ(arm->Real.Drops, 0);
  EXPECT_EQ(arm->Real.YardsAfterCatch, 0);
  EXPECT_EQ(arm->Real.Receptions, 40);
  const CollectionPlayer* strike = Named(players, "Strike,Sal");
  ASSERT_NE(strike, nullptr);
  EXPECT_EQ(strike->Real.SeasonYearOffset + 1850, 1983);
  // The age follows the moved year: 1983 - 1958 = 25, where 1982 would have given 24.
  EXPECT_EQ(strike->Id.Age, 25);
  const CollectionPlayer* even = Named(players, "Even,Ed");
  ASSERT_NE(even, nullptr);
  EXPECT_EQ(even->Real.SeasonYearOffset + 1850, 1981);
}

// No catalog is written in this test. The message has to name the path that was looked for, and
// neither the collection folder nor the league setting may change.
TEST_F(HistoryCollectionRun, MissingCatalogIsToldAndNothingIsMade) {
  test::Messages().answers.push_back(MsgAnswer::Yes);
  const std::string before = Folders.LeagueFolder;
  DataToolClicked("FBCreateFootballHistoryCommand");
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_NE(test::Messages().log.back().text.find(CatalogFilePath()), std::string::npos);
  EXPECT_FALSE(FolderExists(HistoryCollectionFolder()));
  EXPECT_EQ(Folders.LeagueFolder, before);
}

TEST_F(HistoryCollectionRun, FileWhereTheCollectionFolderGoesIsToldAndTheLeagueStays) {
  // Two full seasons make an acceptable career, so the refusal can only come from the folder.
  WriteHistoryCatalog({CatalogSeasonOf("A,B", 1990, 25, 16, 900), CatalogSeasonOf("A,B", 1991, 26, 16, 900)});
  std::string folder = HistoryCollectionFolder();
  // Without its trailing backslash the folder path is a file path, and a plain file now occupies
  // the name the folder needs.
  folder.pop_back();
  ASSERT_TRUE(WriteFileBytes(folder, "not a folder"));
  // A known league folder is set so that the check below can tell whether the failed run moved it.
  Folders.LeagueFolder = "C:\\League\\";
  test::Messages().answers.push_back(MsgAnswer::Yes);
  DataToolClicked("FBCreateFootballHistoryCommand");
  EXPECT_NE(test::Messages().log.back().text.find(HistoryCollectionFolder()), std::string::npos);
  EXPECT_EQ(Folders.LeagueFolder, "C:\\League\\");
  EXPECT_EQ(ReadFileBytes(folder).value_or(""), "not a folder");
}

TEST_F(HistoryCollectionRun, NoAnswerChangesNothing) {
  WriteHistoryCatalog({CatalogSeasonOf("A,B", 1990, 25, 16, 900), CatalogSeasonOf("A,B", 1991, 26, 16, 900)});
  test::Messages().answers.push_back(MsgAnswer::No);
  DataToolClicked("FBCreateFootballHistoryCommand");
  // The single message is the question itself: after a No, nothing more is said.
  EXPECT_EQ(test::Messages().log.size(), 1u);
  EXPECT_FALSE(FolderExists(HistoryCollectionFolder()));
}

}  // namespace
}  // namespace gv
