/*
 * Writes small free-agent pools to the test drive, runs LoadAgents on them and compares the tables
 * in AgentPool with what a reader of the pool files would get. Many tests start from PlainAgent,
 * whose values need no repair, and spoil just the fields under test, so a difference points at one
 * rule of the load. WritePool has to run before LoadAgents, and the tables count players from 1
 * while the test vectors count from 0. Results are seen in two ways: FromFile and BytesFromFile
 * prefer a repaired record held in memory, while PoolFiles shows the raw file contents.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "draft/AgentPool.h"
#include "league/EraTable.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr const char* PoolFolder = "C:\\Pool\\";

// Holds the eight records of one player: WritePool puts seven of them in the main pool file and
// the usage record in a file of its own.
struct TestAgent {
  PlayerIdentity id;
  PlayerSeasonStats real;
  PlayerSeasonStats replay;
  PlayerExtraStats extra;
  PlayerStatArrays arrays;
  PlayerRatings ratings;
  PlayerTraits traits;
  PlayerUsage usage;
};

// An available player of the 2006 season whose records need nothing: a salary above the floor
// already renewed, a durability, a receiving rating.
TestAgent PlainAgent() {
  TestAgent a;
  a.id.TeamNumber = AvailableAgentTeam;
  a.id.FullName = "Doe, John";
  a.id.Age = 25;
  a.id.Salary = 1000;
  a.id.KickoffAverage = 40;
  a.id.KickoffAdjust = 5;
  // Seasons are stored as an offset from 1850, which fits in one byte: 2006 becomes 156.
  a.real.SeasonYearOffset = 2006 - 1850;
  a.real.Games = 16;
  a.traits.Durability = 5;
  a.usage.SalaryMarker = AgentSalaryRenewedMarker;
  return a;
}

class AgentPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadLeagueEraTable();
    Folders.LeagueFolder = PoolFolder;
    std::filesystem::create_directories(test::DriveC() / "Pool");
  }

  static void WritePool(const std::vector<TestAgent>& agents) {
    RecordFile f(LeagueFilePath(AgentsFileName), PlayerRecordLength);
    RecordFile u(LeagueFilePath(AgentsUsageFileName), PlayerRecordLength);
    // Players and records are numbered from 1, so the vector index is k - 1. Usage goes to the
    // second file at record k, apart from the seven-record groups of the first.
    for (int k = 1; k <= static_cast<int>(agents.size()); ++k) {
      const TestAgent& a = agents[k - 1];
      f.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), a.id);
      f.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::RealStats), a.real);
      f.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::ReplayStats), a.replay);
      f.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::ExtraStats), a.extra);
      f.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::StatArrays), a.arrays);
      f.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::Ratings), a.ratings);
      f.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::Traits), a.traits);
      u.WriteFreshRecord(AgentRecordNumber(k, PlayerRecordKind::Usage), a.usage);
    }
    ASSERT_TRUE(f.Flush());
    ASSERT_TRUE(u.Flush());
  }

  // A pool record as the readers of the pool files take it (a placement, the player view):
  // the load's repair of it, else the file's own bytes. The load itself writes nothing.
  template <class R>
  static R FromFile(int k, PlayerRecordKind kind) {
    const bool usage = kind == PlayerRecordKind::Usage;
    RecordFile f(LeagueFilePath(usage ? AgentsUsageFileName : AgentsFileName), PlayerRecordLength);
    R r;
    ReadPoolRecord(f, AgentRecordNumber(k, kind), r, usage);
    return r;
  }
  static std::vector<uint8_t> BytesFromFile(const char* file, int64_t record) {
    const bool usage = std::string(file) == AgentsUsageFileName;
    // One repaired record found for this number and file wins over the bytes on disk; a test that
    // needs the disk itself must use PoolFiles or ReadHostFile.
    if (const uint8_t* repaired = RepairedPoolRecord(record, usage))
      return std::vector<uint8_t>(repaired, repaired + PlayerRecordLength);
    RecordFile f(LeagueFilePath(file), PlayerRecordLength);
    return f.Read(record);
  }
  // Joins the untouched contents of both files, so comparing two results shows whether anything
  // was written in between; repairs held in memory do not appear here.
  static std::string PoolFiles() {
    return test::ReadHostFile("Pool/AGENTS") + "|" + test::ReadHostFile("Pool/AGENTS-II");
  }
};

// ---- Reading the pool ----

TEST_F(AgentPoolTest, ThePoolSizeCountsATrailingGroupOfSeventyBytesOrMore) {
  // A player takes 700 bytes, seven records of 100. A rest of 70 bytes or more counts as one more
  // player: 1469 is two players and 69 bytes, so 2, while 1470 leaves 70 and gives 3. The same
  // limit holds from the start, with 69 bytes giving none and 70 giving one.
  struct Case {
    int bytes, players;
  } cases[] = {{1400, 2}, {1450, 2}, {1469, 2}, {1470, 3}, {1500, 3}, {2169, 3}, {2170, 4}, {69, 0}, {70, 1}};
  for (const Case& c : cases) {
    test::WriteHostFile("Pool/AGENTS", std::string(static_cast<std::size_t>(c.bytes), '\0'));
    test::Messages().log.clear();
    LoadAgents();
    EXPECT_EQ(LeagueTables.AgentCount, c.players) << c.bytes;
    EXPECT_EQ(AgentPool.AgentIdentities.Size(), c.players) << c.bytes;
    EXPECT_EQ(AgentPool.AgentOffenseValue.Size(), c.players) << c.bytes;
    EXPECT_EQ(AgentPool.AgentsLoaded, "Y");
    EXPECT_EQ(test::Messages().log.size(), c.players == 0 ? 1u : 0u) << c.bytes;
  }
}

TEST_F(AgentPoolTest, AnEmptyOrMissingPoolSaysThereAreNoFreeAgents) {
  for (bool present : {false, true}) {
    if (present) test::WriteHostFile("Pool/AGENTS", "");
    test::Messages().log.clear();
    LoadAgents();
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, "There are no free agents!");
    EXPECT_EQ(test::Messages().log[0].title, "No Free Agents!");
    EXPECT_EQ(LeagueTables.AgentCount, 0);
    EXPECT_EQ(AgentPool.AgentsLoaded, "Y");
    EXPECT_EQ(AgentPool.AgentIdentities.Size(), 0);
  }
  EXPECT_FALSE(std::filesystem::exists(test::DriveC() / "Pool" / "AGENTS-II"));
}

TEST_F(AgentPoolTest, AFolderInPlaceOfThePoolFileIsNamedAndNothingChanges) {
  std::filesystem::create_directories(test::DriveC() / "Pool" / "AGENTS");
  test::WriteHostFile("Pool/AGENTS-II", std::string(100, 'x'));
  LoadAgents();
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_NE(test::Messages().log[0].text.find("AGENTS"), std::string::npos);
  EXPECT_EQ(LeagueTables.AgentCount, 0);
  EXPECT_EQ(test::ReadHostFile("Pool/AGENTS-II"), std::string(100, 'x'));
}

TEST_F(AgentPoolTest, AShortUsageFileLeavesTheLastPlayersUsageBlank) {
  TestAgent a = PlainAgent();
  a.usage.Weight = 230;
  WritePool({a, a});
  // 100 bytes is exactly one usage record: player 1 keeps his, and player 2's lies past the end
  // and reads as zeros, without a message.
  std::filesystem::resize_file(test::DriveC() / "Pool" / "AGENTS-II", 100);
  LoadAgents();
  EXPECT_EQ(AgentPool.AgentUsage[1].Weight, 230);
  EXPECT_EQ(AgentPool.AgentUsage[2].Weight, 0);
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST_F(AgentPoolTest, EveryRecordReadIsMarkedInMemoryAndTheRatingsAndTraitsAreKeptForItsReaders) {
  WritePool({PlainAgent()});
  const std::string files = PoolFiles();
  LoadAgents();
  EXPECT_TRUE(PoolFiles() == files) << "the pool's load wrote its files";
  EXPECT_EQ(AgentPool.AgentTraits[1].RatingScaleMarker, AgentRecordReadMarker);
  EXPECT_EQ(AgentPool.AgentRatings[1].RatingsConvertedMarker, RatingsConvertedValue);
  // Record 7 is the traits record of player 1, and its byte 7, counted from 0, is the read marker.
  // BytesFromFile finds it in the repaired copy, since the files themselves were just shown to be
  // unchanged.
  EXPECT_EQ(BytesFromFile(AgentsFileName, 7)[7], AgentRecordReadMarker);
  EXPECT_EQ(FromFile<PlayerRatings>(1, PlayerRecordKind::Ratings).RatingsConvertedMarker, RatingsConvertedValue);
}

// ---- Repairs ----

TEST_F(AgentPoolTest, AnOffensiveLinemanShowsBlockingOfAtLeastThreeWhileTheFileKeepsHisOwn) {
  TestAgent a = PlainAgent();
  a.id.OffensePosition = "C-T";
  a.ratings.RunBlocking = 2;
  a.ratings.PassBlocking = 0;
  TestAgent b = PlainAgent();
  b.id.OffensePosition = "QB";
  b.ratings.RunBlocking = 1;
  WritePool({a, b});
  LoadAgents();
  EXPECT_EQ(AgentPool.AgentRatings[1].RunBlocking, 3);
  EXPECT_EQ(AgentPool.AgentRatings[1].PassBlocking, 3);
  EXPECT_EQ(AgentPool.AgentRatings[2].RunBlocking, 1);
  // The minimum of 3 belongs to the table alone: the record a file reader gets still has 2 and 0,
  // so code that takes ratings from the file must not expect the raised values.
  const PlayerRatings onDisk = FromFile<PlayerRatings>(1, PlayerRecordKind::Ratings);
  EXPECT_EQ(onDisk.RunBlocking, 2);
  EXPECT_EQ(onDisk.PassBlocking, 0);
}

TEST_F(AgentPoolTest, KickingCodesFollowTheKicksOfTheSeason) {
  // The code is made to fit what the player did. Punts turn K into K-P, a single field goal or
  // extra point try turns P into K-P, and a K-P without punts falls back to K. A K-P who only
  // punted stays K-P, and the return code KR is left alone.
  struct Case {
    const char* code;
    int punts, fieldGoals, extraPoints;
    const char* expected;
  } cases[] = {
      {"K", 3, 20, 30, "K-P"}, {"K", 0, 20, 30, "K"},  {"P", 60, 1, 0, "K-P"}, {"P", 60, 0, 1, "K-P"},
      {"P", 60, 0, 0, "P"},    {"K-P", 0, 5, 5, "K"}, {"K-P", 1, 0, 0, "K-P"}, {"KR", 5, 0, 0, "KR"},
  };
  std::vector<TestAgent> pool;
  for (const Case& c : cases) {
    TestAgent a = PlainAgent();
    a.id.SpecialTeamsPosition = c.code;
    a.real.Punts = static_cast<uint8_t>(c.punts);
    a.real.FieldGoalsAttempted = static_cast<uint8_t>(c.fieldGoals);
    a.real.ExtraPointsAttempted = static_cast<uint8_t>(c.extraPoints);
    pool.push_back(a);
  }
  WritePool(pool);
  LoadAgents();
  for (int k = 1; k <= static_cast<int>(pool.size()); ++k) {
    EXPECT_EQ(AgentPool.AgentIdentities[k].SpecialTeamsPosition, cases[k - 1].expected) << k;
  }
  // No salary was renewed: the identity records on disk keep their codes.
  EXPECT_EQ(FromFile<PlayerIdentity>(1, PlayerRecordKind::Identity).SpecialTeamsPosition, "K");
}

TEST_F(AgentPoolTest, AKickerWhoPuntedIsKickerAndPunterInTheFileWhenHisSalaryIsRenewed) {
  TestAgent a = PlainAgent();
  a.id.SpecialTeamsPosition = "K";
  // A salary of 100 is too low and gets renewed even though the usage marker is set. The renewal
  // covers the whole identity record and so carries the repaired kicking code along with it;
  // without a renewal the file view keeps K, as the test before shows.
  a.id.Salary = 100;
  a.real.Punts = 2;
  WritePool({a});
  LoadAgents();
  EXPECT_EQ(FromFile<PlayerIdentity>(1, PlayerRecordKind::Identity).SpecialTeamsPosition, "K-P");
}

TEST_F(AgentPoolTest, RecentEveryDownPlayersAreRatedByTheShareOfGamesTheyPlayed) {
  // The rating is ten times the share of the team's games, rounded: 12 of 17 is 7.06 and gives 7,
  // 12 of 16 is 7.5 and gives 8. The team comes from OriginalTeam in the ratings record, and the
  // result shows both in the table and in the file view.
  struct Case {
    int year;
    const char* offense;
    const char* defense;
    const char* team;
    int durability;
    int expected;
  } cases[] = {
      {2022, "WR", "", "Dal", 4, 7},   // 12 of 17 games
      {2022, "WR", "", "Buf", 4, 8},   // 12 of the 16 Buffalo played
      {2022, "WR", "", "Cin", 4, 8},
      {2023, "WR", "", "Buf", 4, 7},   // only 2022 was short
      {2021, "WR", "", "Dal", 4, 4},   // before the rule
      {2022, "QB", "", "Dal", 4, 4},   // not an every-down position
      {2022, "", "CB", "Dal", 4, 7},   // any defender
      {2022, "WR", "", "Dal", 5, 5},   // only a plain 4 is rated
  };
  std::vector<TestAgent> pool;
  for (const Case& c : cases) {
    TestAgent a = PlainAgent();
    a.real.SeasonYearOffset = static_cast<uint8_t>(c.year - 1850);
    a.real.Games = 12;
    a.id.OffensePosition = c.offense;
    a.id.DefensePosition = c.defense;
    a.ratings.OriginalTeam = c.team;
    a.traits.Durability = static_cast<uint8_t>(c.durability);
    a.usage.OffensivePlays = 0;
    pool.push_back(a);
  }
  WritePool(pool);
  LoadAgents();
  for (int k = 1; k <= static_cast<int>(pool.size()); ++k) {
    EXPECT_EQ(AgentPool.AgentTraits[k].Durability, cases[k - 1].expected) << k;
    EXPECT_EQ(FromFile<PlayerTraits>(k, PlayerRecordKind::Traits).Durability, cases[k - 1].expected) << k;
  }
}

TEST_F(AgentPoolTest, AMissingDurabilityIsTheShareOfGamesFromOneToTen) {
  // The share of a 16-game season times ten, rounded and held between 1 and 10: 8 games give 5, 15
  // give 9.375 and so 9, 20 would give 12.5 and stop at 10, and no games still give 1.
  struct Case {
    int year, games, expected;
  } cases[] = {{2006, 8, 5}, {2006, 0, 1}, {2006, 20, 10}, {2006, 1, 1}, {2006, 15, 9}};
  std::vector<TestAgent> pool;
  for (const Case& c : cases) {
    TestAgent a = PlainAgent();
    a.real.SeasonYearOffset = static_cast<uint8_t>(c.year - 1850);
    a.real.Games = static_cast<uint8_t>(c.games);
    a.traits.Durability = 0;
    pool.push_back(a);
  }
  WritePool(pool);
  LoadAgents();
  for (int k = 1; k <= static_cast<int>(pool.size()); ++k) {
    EXPECT_EQ(AgentPool.AgentTraits[k].Durability, cases[k - 1].expected) << k;
    EXPECT_EQ(FromFile<PlayerTraits>(k, PlayerRecordKind::Traits).Durability, cases[k - 1].expected) << k;
  }
}

TEST_F(AgentPoolTest, ALineWithoutSeasonYearTakesTheYearOfTheTeamInSlotOne) {
  TestAgent a = PlainAgent();
  // An offset of 0 means the season is unknown. The slot team's 2010 fills it with 160; 1919 is
  // refused although 69 would fit in the byte, and the offset stays 0.
  a.real.SeasonYearOffset = 0;
  WritePool({a, a});
  League.SlotTeam[1].SeasonYear = 2010;
  LoadAgents();
  EXPECT_EQ(AgentPool.AgentSeasonStats[1][1].SeasonYearOffset, 160);
  League.SlotTeam[1].SeasonYear = 1919;
  LoadAgents();
  EXPECT_EQ(AgentPool.AgentSeasonStats[1][2].SeasonYearOffset, 0);
}

TEST_F(AgentPoolTest, PlayersWhoDoNotKickGetTheDefaultKickoffValues) {
  std::vector<TestAgent> pool;
  // The order matters: the loop below takes the entries from the third on as kickers, so K, P, K-P
  // and ALL keep 61 and 2 while the blank code and KR are reset to 40 and 5.
  for (const char* code : {"", "KR", "K", "P", "K-P", "ALL"}) {
    TestAgent a = PlainAgent();
    a.id.SpecialTeamsPosition = code;
    a.id.KickoffAverage = 61;
    a.id.KickoffAdjust = 2;
    pool.push_back(a);
  }
  WritePool(pool);
  LoadAgents();
  for (int k = 1; k <= 6; ++k) {
    const bool kicker = k >= 3;
    EXPECT_EQ(AgentPool.AgentIdentities[k].KickoffAverage, kicker ? 61 : 40) << k;
    EXPECT_EQ(AgentPool.AgentIdentities[k].KickoffAdjust, kicker ? 2 : 5) << k;
  }
}

TEST_F(AgentPoolTest, TheDurabilityTrendFollowsThePlaysPerGameOfRecentSeasons) {
  // Many plays per game do not earn 'e' by themselves: 700 plays in 2 games, and 90 a game without
  // a position, both stop at 'd'. Where the season cannot be judged, the trend and the marker stay
  // as they were written.
  struct Case {
    int year, offensePlays, defensePlays, games;
    const char* offense;
    const char* defense;
    char expected;
    int marker;
  } cases[] = {
      {2019, 600, 0, 10, "WR", "", 'e', 199},  // 60.1 a game
      {2019, 590, 0, 10, "WR", "", 'd', 199},  // 59.1
      {2019, 390, 0, 10, "WR", "", 'c', 199},  // 39.1
      {2019, 0, 700, 2, "", "LB", 'd', 199},   // many plays, too few games
      {2019, 900, 0, 10, "", "", 'd', 199},    // no position
      {2017, 900, 0, 10, "WR", "", 'b', 0},    // before plays were kept
      {2019, 9, 9, 1, "WR", "", 'b', 0},       // too few plays to judge
      {2019, 900, 0, 0, "WR", "", 'b', 0},     // no games
  };
  std::vector<TestAgent> pool;
  for (const Case& c : cases) {
    TestAgent a = PlainAgent();
    a.real.SeasonYearOffset = static_cast<uint8_t>(c.year - 1850);
    a.real.Games = static_cast<uint8_t>(c.games);
    a.traits.Durability = 5;
    // Starting from 'b', a letter none of the judged cases expects, tells an untouched trend from
    // a computed one.
    a.traits.DurabilityTrend = 'b';
    a.usage.OffensivePlays = static_cast<int16_t>(c.offensePlays);
    a.usage.DefensivePlays = static_cast<int16_t>(c.defensePlays);
    a.id.OffensePosition = c.offense;
    a.id.DefensePosition = c.defense;
    pool.push_back(a);
  }
  WritePool(pool);
  LoadAgents();
  for (int k = 1; k <= static_cast<int>(pool.size()); ++k) {
    EXPECT_EQ(AgentPool.AgentTraits[k].DurabilityTrend, cases[k - 1].expected) << k;
    EXPECT_EQ(AgentPool.AgentUsage[k].DurabilityMarker, cases[k - 1].marker) << k;
  }
}

TEST_F(AgentPoolTest, TheCorrectionTableShipsEmptyAndItsEntriesRunAtTheirStages) {
  EXPECT_TRUE(BuiltInAgentCorrections().empty());
  TestAgent a = PlainAgent();
  a.id.FullName = "Poe, Al";
  a.real.FieldGoalsAttempted = 3;
  TestAgent b = PlainAgent();
  b.id.FullName = "Poe, Al";
  b.real.SeasonYearOffset = 2007 - 1850;
  WritePool({a, b});
  // Stage 1 runs before the kicking codes are repaired; stage 2 before the salary renewal,
  // and a keyed entry only where its key holds.
  AgentPool.Corrections.push_back({"Poe, Al", 1, nullptr, [](AgentGroup& g) { g.Id.SpecialTeamsPosition = "P"; }, false});
  AgentPool.Corrections.push_back({"Poe, Al", 2,
                                   [](const AgentGroup& g) { return g.Real.SeasonYearOffset == 2006 - 1850; },
                                   [](AgentGroup& g) {
                                     // A salary of 0 is out of range, so the renewal that follows
                                     // must replace it; a result of neither 0 nor 1000 shows that
                                     // stage 2 came before it. The 2007 player has the same name
                                     // but fails the key and keeps 1000.
                                     g.Id.Salary = 0;
                                     g.Real.RushYards = 77;
                                   },
                                   true});
  LoadAgents();
  EXPECT_EQ(AgentPool.AgentIdentities[1].SpecialTeamsPosition, "K-P");
  EXPECT_GE(AgentPool.AgentIdentities[1].Salary, 500);
  EXPECT_NE(AgentPool.AgentIdentities[1].Salary, 1000);
  EXPECT_EQ(FromFile<PlayerSeasonStats>(1, PlayerRecordKind::RealStats).RushYards, 77);
  EXPECT_EQ(AgentPool.AgentIdentities[2].Salary, 1000);
  EXPECT_EQ(FromFile<PlayerSeasonStats>(2, PlayerRecordKind::RealStats).RushYards, 0);
}

// ---- Salary renewal ----

TEST_F(AgentPoolTest, ANegativeSalaryIsRenewedAndWrittenWithBothMarkers) {
  TestAgent other = PlainAgent();
  TestAgent a = PlainAgent();
  a.id.Salary = -5;
  a.real.SeasonYearOffset = 2023 - 1850;
  a.usage.SalaryMarker = 0;
  WritePool({other, a});
  // The chained assignment sets the selector and keeps its value, so the test can show that both
  // selectors hold the same numbers after the load.
  const int slot = League.CurrentTeamSlot = 3;
  const int player = League.CurrentPlayerIndex = 17;
  LoadAgents();
  EXPECT_GE(AgentPool.AgentIdentities[2].Salary, 500);
  EXPECT_GE(FromFile<PlayerIdentity>(2, PlayerRecordKind::Identity).Salary, 500);
  EXPECT_EQ(FromFile<PlayerIdentity>(2, PlayerRecordKind::Identity).Salary, AgentPool.AgentIdentities[2].Salary);
  // Usage record 2 carries the renewal marker at byte 44. Record 14, the traits record of player 2
  // since 2 * 7 = 14, carries the salary stamp at byte 5. Offsets count from 0.
  EXPECT_EQ(BytesFromFile(AgentsUsageFileName, 2)[44], 123);
  EXPECT_EQ(BytesFromFile(AgentsFileName, 14)[5], EditionYear - 2021);
  EXPECT_EQ(AgentPool.AgentTraits[2].SalaryMarker, EditionYear - 2021);
  // The player beside him was left alone, and so were the selectors.
  EXPECT_EQ(FromFile<PlayerIdentity>(1, PlayerRecordKind::Identity).Salary, 1000);
  EXPECT_EQ(League.CurrentTeamSlot, slot);
  EXPECT_EQ(League.CurrentPlayerIndex, player);
}

TEST_F(AgentPoolTest, TheSalaryStampTellsTheRuleTheSalaryWasMadeBy) {
  // Among these cases the stamp follows the season and, for 2021 alone, the special teams code: K,
  // P and KR of 2021 get 178 while the player without a code gets 166. The kicker of 2020 gets 166
  // as well, and the one of 2022 gets a stamp that moves with the edition year.
  struct Case {
    int year;
    const char* special;
    int stamp;
  } cases[] = {{2006, "", 166}, {2021, "", 166}, {2021, "K", 178}, {2021, "P", 178}, {2021, "KR", 178},
               {2020, "K", 166}, {2022, "K", EditionYear - 2021}};
  std::vector<TestAgent> pool;
  for (const Case& c : cases) {
    TestAgent a = PlainAgent();
    a.id.Salary = 0;
    a.id.SpecialTeamsPosition = c.special;
    a.real.SeasonYearOffset = static_cast<uint8_t>(c.year - 1850);
    pool.push_back(a);
  }
  WritePool(pool);
  LoadAgents();
  for (int k = 1; k <= static_cast<int>(pool.size()); ++k) {
    EXPECT_EQ(FromFile<PlayerTraits>(k, PlayerRecordKind::Traits).SalaryMarker, cases[k - 1].stamp) << k;
  }
}

TEST_F(AgentPoolTest, TheLeagueRuleRenewsEverySalaryOnceOnly) {
  TestAgent a = PlainAgent();
  a.usage.SalaryMarker = 0;
  a.id.Salary = 9999;
  WritePool({a});
  LoadAgents();
  EXPECT_EQ(AgentPool.AgentIdentities[1].Salary, 9999);  // rule off, salary in range
  EXPECT_EQ(FromFile<PlayerUsage>(1, PlayerRecordKind::Usage).SalaryMarker, 0);

  // From here the rule applies to a player whose marker is still 0, even with a salary in range.
  // The load then sets the marker, and that is what stops the next load from renewing again.
  LeagueRules.AutoCreateSalary = 1;
  LoadAgents();
  const int32_t renewed = AgentPool.AgentIdentities[1].Salary;
  EXPECT_NE(renewed, 9999);
  EXPECT_GE(renewed, 500);
  EXPECT_EQ(FromFile<PlayerUsage>(1, PlayerRecordKind::Usage).SalaryMarker, 123);

  // Renewed once: a second load leaves the files as they are.
  const std::string before = PoolFiles();
  LoadAgents();
  EXPECT_EQ(PoolFiles(), before);
  EXPECT_EQ(AgentPool.AgentIdentities[1].Salary, renewed);
}

TEST_F(AgentPoolTest, ASalaryAboveTheLargestBecomesZeroAndIsRenewed) {
  TestAgent a = PlainAgent();
  a.id.Salary = 32001;
  TestAgent b = PlainAgent();
  b.id.Salary = 32000;
  WritePool({a, b});
  LoadAgents();
  EXPECT_GE(AgentPool.AgentIdentities[1].Salary, 500);
  EXPECT_LT(AgentPool.AgentIdentities[1].Salary, 32001);
  EXPECT_EQ(AgentPool.AgentIdentities[2].Salary, 32000);
}

// ---- Receiving rating ----

TEST_F(AgentPoolTest, TheReceivingRatingOfAPoolPlayerComesFromHisReceptionsPerGame) {
  TestAgent wr = PlainAgent();
  wr.id.OffensePosition = "WR";
  // 102 receptions in 17 games are 6 a game and rate 10; the back's 34 are 2 a game and rate 6.
  // The third player already has a rating, and the load leaves it alone.
  wr.real.SeasonYearOffset = 2025 - 1850;
  wr.real.Games = 17;
  wr.real.Receptions = 102;
  TestAgent rb = wr;
  rb.id.OffensePosition = "RB";
  rb.real.Receptions = 34;
  rb.real.RushAttempts = 40;
  TestAgent rated = wr;
  rated.ratings.ReceivingRating = 4;
  WritePool({wr, rb, rated});
  // The load adds to this running sum as a side effect, so it gets a known start. It ends 2
  // higher, with two of the three players newly rated.
  League.TeamPassAttemptSum = 600;
  LoadAgents();
  EXPECT_EQ(AgentPool.AgentRatings[1].ReceivingRating, 10);
  EXPECT_EQ(AgentPool.AgentRatings[2].ReceivingRating, 6);
  EXPECT_EQ(AgentPool.AgentRatings[3].ReceivingRating, 4);  // kept: already rated
  EXPECT_DOUBLE_EQ(League.TeamPassAttemptSum, 602);
  // In memory only: no later write covers the ratings record.
  EXPECT_EQ(FromFile<PlayerRatings>(1, PlayerRecordKind::Ratings).ReceivingRating, 0);
}

TEST_F(AgentPoolTest, TheReceivingRatingIsCappedForAPartSeasonAndAtThirteen) {
  TestAgent part = PlainAgent();
  part.real.SeasonYearOffset = 2025 - 1850;
  part.real.Games = 3;  // under a quarter of the season
  // This is over 13 receptions a game, yet the short season holds the rating at 7. The back below,
  // with a full season and nearly 12 a game, stops at the upper limit of 13.
  part.real.Receptions = 40;
  TestAgent back = part;
  back.id.OffensePosition = "RB";
  back.real.Games = 17;
  back.real.Receptions = 200;
  back.real.RushAttempts = 10;
  WritePool({part, back});
  LoadAgents();
  EXPECT_EQ(AgentPool.AgentRatings[1].ReceivingRating, 7);
  EXPECT_EQ(AgentPool.AgentRatings[2].ReceivingRating, 13);
}

// ---- Draft values ----

TEST_F(AgentPoolTest, DraftValuesAreSalaryAndMarketValueForTheRolesThatCount) {
  TestAgent wr = PlainAgent();
  wr.id.OffensePosition = "WR";
  // Salary and market value add up to 1020 before the factor of the role: 0.9 for the receiver
  // gives 918, 1.1 for the quarterback gives 1122. The kickers and the punter start from a fresh
  // PlainAgent without this value, and those who count stand at 1000.
  wr.id.MarketValue = 20;
  TestAgent gone = wr;
  gone.id.TeamNumber = 0;
  TestAgent qb = wr;
  qb.id.OffensePosition = "QB";
  TestAgent kicker = PlainAgent();
  kicker.id.SpecialTeamsPosition = "K";
  kicker.real.FieldGoalsAttempted = 25;
  kicker.real.FieldGoalsMade = 20;
  TestAgent idleKicker = kicker;
  idleKicker.real.FieldGoalsAttempted = 0;
  idleKicker.real.FieldGoalsMade = 0;
  TestAgent punter = PlainAgent();
  punter.id.SpecialTeamsPosition = "P";
  punter.real.Punts = 70;
  punter.real.PuntYards = 3000;
  WritePool({wr, gone, qb, kicker, idleKicker, punter});
  LoadAgents();
  const AgentPoolState& P = AgentPool;
  EXPECT_DOUBLE_EQ(P.AgentOffenseValue[1], 918);
  EXPECT_DOUBLE_EQ(P.AgentDefenseValue[1], 0);
  EXPECT_DOUBLE_EQ(P.AgentSpecialValue[1], 0);
  for (const auto* table : {&P.AgentOffenseValue, &P.AgentDefenseValue, &P.AgentSpecialValue}) {
    EXPECT_DOUBLE_EQ((*table)[2], 0);
  }
  EXPECT_DOUBLE_EQ(P.AgentOffenseValue[3], 1020 * 1.1);
  EXPECT_DOUBLE_EQ(P.AgentSpecialValue[4], 1000);
  EXPECT_DOUBLE_EQ(P.AgentOffenseValue[4], 0);
  EXPECT_DOUBLE_EQ(P.AgentSpecialValue[5], 0);
  EXPECT_DOUBLE_EQ(P.AgentSpecialValue[6], 1000);
}

TEST_F(AgentPoolTest, DraftValueDrawsAreMadeOnlyForTheRolesThatAskForThem) {
  TestAgent lineman = PlainAgent();
  lineman.id.OffensePosition = "G";
  lineman.ratings.RunBlocking = 0;  // raised to 3 by the load
  lineman.ratings.PassBlocking = 0;
  lineman.id.DefensePosition = "DE";
  lineman.id.SpecialTeamsPosition = "PR";
  TestAgent weak = PlainAgent();
  weak.id.OffensePosition = "XX";  // no blocking at all: the draws decide
  weak.traits.Durability = 0;
  weak.real.Games = 0;            // durability becomes 1
  TestAgent receiver = PlainAgent();
  receiver.id.OffensePosition = "RB-WR";
  receiver.real.Receptions = 51;
  receiver.real.RushAttempts = 29;
  receiver.ratings.ReceivingRating = 5;
  WritePool({lineman, weak, receiver});
  {
    test::ScriptedDiceScope dice;
    // The draws are scripted in the order the load asks for them: players in pool order, and
    // within a player offence, defence, then special teams. The receiver asks for none, so nothing
    // is listed for him. A change in the order or number of draws in the load has to be matched
    // here.
    dice->ExpectUniform(0.5).ExpectUniform(0.5);  // lineman: offence u1, u2
    dice->ExpectUniform(0.0);                     // defence u
    dice->ExpectUniform(0.0);                     // punt returner u (score 0 + u = 0: not counted)
    dice->ExpectUniform(0.0).ExpectUniform(0.99);  // weak: 0 + 0.5 + 0 - 4.95 < 0
    LoadAgents();
  }
  const AgentPoolState& P = AgentPool;
  EXPECT_DOUBLE_EQ(P.AgentOffenseValue[1], 1000);
  EXPECT_DOUBLE_EQ(P.AgentDefenseValue[1], 1000);
  EXPECT_DOUBLE_EQ(P.AgentSpecialValue[1], 0);
  EXPECT_DOUBLE_EQ(P.AgentOffenseValue[2], 0);
  EXPECT_DOUBLE_EQ(P.AgentOffenseValue[3], 1000 * 0.85);
}

// ---- Removing players ----

TEST_F(AgentPoolTest, DeletePartialBlanksTheShorterDuplicatesOfOnePlayer) {
  // The four records share one name in varied case, and age tells the players apart. Among the
  // three aged 27 the one with 16 games stays and those with 10 and 12 go, while the one aged 30
  // stays with just 4 games because no other record matches him.
  auto lane = [](const char* name, int age, int games) {
    TestAgent a = PlainAgent();
    a.id.FullName = name;
    a.id.ShortName = "Lane";
    a.id.OffensePosition = "WR";
    a.id.DefensePosition = "CB";
    a.id.SpecialTeamsPosition = "KR";
    a.id.Age = static_cast<uint8_t>(age);
    a.real.Games = static_cast<uint8_t>(games);
    return a;
  };
  WritePool({lane("Lane, Cory", 27, 10), lane("LANE, CORY", 27, 12), lane("lane, cory", 27, 16),
             lane("Lane, Cory", 30, 4)});
  LoadAgents();
  test::Messages().log.clear();
  DeletePartialRoutine();

  for (int k : {1, 2}) {
    const PlayerIdentity onDisk = FromFile<PlayerIdentity>(k, PlayerRecordKind::Identity);
    EXPECT_EQ(onDisk.TeamNumber, 0) << k;
    for (const std::string* text : {&onDisk.FullName, &onDisk.ShortName, &onDisk.OffensePosition,
                                    &onDisk.DefensePosition, &onDisk.SpecialTeamsPosition}) {
      EXPECT_EQ(*text, "") << k;
    }
    EXPECT_EQ(BytesFromFile(AgentsFileName, 7 * k - 6)[10], ' ') << k;  // blanks, not zeros
    EXPECT_EQ(AgentPool.AgentIdentities[k].TeamNumber, 0) << k;
  }
  for (int k : {3, 4}) {
    const PlayerIdentity onDisk = FromFile<PlayerIdentity>(k, PlayerRecordKind::Identity);
    EXPECT_EQ(onDisk.TeamNumber, AvailableAgentTeam) << k;
    EXPECT_EQ(Trim(onDisk.FullName).size(), 10u) << k;
  }
  ASSERT_EQ(test::Messages().log.size(), 2u);
  EXPECT_EQ(test::Messages().log[0].text, "Delete partial player records?");
  EXPECT_EQ(test::Messages().log[0].title, "Delete partial player records?");
  EXPECT_EQ(test::Messages().log[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(test::Messages().log[1].text, "Deletion complete!");
  EXPECT_EQ(test::Messages().log[1].title, "Delete partial player records?");
  EXPECT_EQ(AgentPool.AgentsLoaded, "N");
}

TEST_F(AgentPoolTest, DeletePartialKeepsDuplicatesOfEqualGamesAndChangesNothingOnNo) {
  TestAgent a = PlainAgent();
  WritePool({a, a});
  LoadAgents();
  const std::string loaded = PoolFiles();

  test::Messages().answers.push_back(MsgAnswer::No);
  DeletePartialRoutine();
  EXPECT_EQ(PoolFiles(), loaded);
  EXPECT_EQ(AgentPool.AgentsLoaded, "Y");

  // The queued No was used up by the first call, so this one goes ahead. A record is partial only
  // when another of the same player has more games; treating equal games as partial would put both
  // at risk.
  DeletePartialRoutine();  // equal games: neither is partial
  EXPECT_EQ(PoolFiles(), loaded);
  EXPECT_EQ(AgentPool.AgentIdentities[1].TeamNumber, AvailableAgentTeam);
  EXPECT_EQ(AgentPool.AgentIdentities[2].TeamNumber, AvailableAgentTeam);
}

TEST_F(AgentPoolTest, RemovingAPlayerWritesOnlyHisTeamNumber) {
  TestAgent a = PlainAgent();
  a.id.FullName = "Roe, Jim";
  WritePool({PlainAgent(), a});
  LoadAgents();
  // Not const, because the one byte expected to change is patched into it: player 2 starts at byte
  // 700, and his team number is 2 bytes further. Any other byte changed by RemoveAgent would make
  // the comparison fail.
  std::string before = test::ReadHostFile("Pool/AGENTS");
  EXPECT_TRUE(RemoveAgent(2));
  std::string after = test::ReadHostFile("Pool/AGENTS");
  EXPECT_EQ(AgentPool.AgentIdentities[2].TeamNumber, 0);
  ASSERT_EQ(after.size(), before.size());
  before[700 + 2] = 0;  // team number byte of player 2's identity record
  EXPECT_EQ(after, before);
  EXPECT_FALSE(RemoveAgent(0));
  EXPECT_FALSE(RemoveAgent(3));
}

TEST_F(AgentPoolTest, EmptyingThePoolCutsBothFilesAndLoadsNothing) {
  WritePool({PlainAgent(), PlainAgent()});
  LoadAgents();
  test::Messages().log.clear();
  EmptyAgentPool();
  // Both files stay in place at length 0; file_size would throw for a missing one.
  EXPECT_EQ(std::filesystem::file_size(test::DriveC() / "Pool" / "AGENTS"), 0u);
  EXPECT_EQ(std::filesystem::file_size(test::DriveC() / "Pool" / "AGENTS-II"), 0u);
  EXPECT_EQ(LeagueTables.AgentCount, 0);
  EXPECT_EQ(AgentPool.AgentIdentities.Size(), 0);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "There are no free agents!");
}

// ---- The busy pointer ----

class CountingBusyPointer final : public BusyPointerService {
 public:
  void Show(bool busy) override {
    // Depth returns to 0 only when shows and hides balance; shown counts the shows alone and so
    // tells that the pointer did appear.
    depth += busy ? 1 : -1;
    if (busy) ++shown;
  }
  int depth = 0;
  int shown = 0;
};

TEST_F(AgentPoolTest, TheBusyPointerShowsWhileThePoolLoadsAndIsRestoredOnEveryPath) {
  auto pointer = std::make_shared<CountingBusyPointer>();
  const auto saved = Services().busy;
  Services().busy = pointer;
  LoadAgents();  // no pool: the early way out
  EXPECT_EQ(pointer->shown, 1);
  EXPECT_EQ(pointer->depth, 0);
  WritePool({PlainAgent()});
  LoadAgents();
  EXPECT_EQ(pointer->shown, 2);
  EXPECT_EQ(pointer->depth, 0);
  // The service is shared beyond this test. The checks above are EXPECTs, which do not leave the
  // test when they fail, so the pointer is put back in that case too.
  Services().busy = saved;
}

// ---- Record numbering ----

TEST(AgentRecordNumbering, SevenRecordsAPlayerAndTheUsageApart) {
  // The record number is 7 * (k - 1) plus the place of the kind within the group: ratings, the
  // sixth, of player 3 are 14 + 6 = 20. Usage has one record a player, so its number is k itself.
  // The 91000 of the last case is beyond a 16-bit number, so the result type has to be wider.
  EXPECT_EQ(AgentRecordNumber(1, PlayerRecordKind::Identity), 1);
  EXPECT_EQ(AgentRecordNumber(1, PlayerRecordKind::Traits), 7);
  EXPECT_EQ(AgentRecordNumber(3, PlayerRecordKind::Identity), 15);
  EXPECT_EQ(AgentRecordNumber(3, PlayerRecordKind::Ratings), 20);
  EXPECT_EQ(AgentRecordNumber(3, PlayerRecordKind::Usage), 3);
  EXPECT_EQ(AgentRecordNumber(13000, PlayerRecordKind::Traits), 91000);
}

}  // namespace
}  // namespace gv
