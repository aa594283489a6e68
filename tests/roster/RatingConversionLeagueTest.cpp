// Opening a league converts its old-scale free agents and rosters once, with the program's
// own rating conversion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/EraTable.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueLoadServices.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "roster/RatingConversion.h"
#include "support/LeagueFixture.h"

namespace gv {
namespace {

// The team number that marks a player's identity record as a free agent's.
constexpr int FreeAgent = 255;

// The seven records of one player, declared in the order in which the agents file stores them.
struct Agent {
  PlayerIdentity id;
  PlayerSeasonStats real, replay;
  PlayerExtraStats extra;
  PlayerStatArrays arrays;
  PlayerRatings ratings;
  PlayerTraits traits;
};

// Builds an agent whose ratings are left at their defaults. The games, the statistic and the
// durability are non-zero so that a conversion overwriting those records would be seen. The season
// is stored as an offset from 1850, so 1975 becomes 125.
Agent MakeAgent(const std::string& offense, const std::string& defense, int year) {
  Agent a;
  a.id.TeamNumber = FreeAgent;
  a.id.EraLeague = 1;
  a.id.FullName = "Agent," + offense + defense;
  a.id.OffensePosition = offense;
  a.id.DefensePosition = defense;
  a.real.SeasonYearOffset = static_cast<uint8_t>(year - 1850);
  a.real.Games = 14;
  a.replay.Games = 3;
  a.arrays.StatArrayA[1] = 9;
  a.traits.Durability = 4;
  return a;
}

// The writing order fixes the record numbers: record kind r of agent k is number (k - 1) * 7 + r.
// It returns nothing because a fatal assertion can only be used in a void function.
void WriteAgents(const std::vector<Agent>& agents) {
  RecordFile file(LeagueFilePath(AgentsFileName), PlayerRecordLength);
  int64_t n = 0;
  for (const Agent& a : agents) {
    file.WriteRecord(++n, a.id);
    file.WriteRecord(++n, a.real);
    file.WriteRecord(++n, a.replay);
    file.WriteRecord(++n, a.extra);
    file.WriteRecord(++n, a.arrays);
    file.WriteRecord(++n, a.ratings);
    file.WriteRecord(++n, a.traits);
  }
  // The tests read the file again by its path, so the records have to be on disk before this
  // returns.
  ASSERT_TRUE(file.Flush());
}

std::string AgentsFile() { return ReadFileBytes(LeagueFilePath(AgentsFileName)).value_or(""); }

// Record `kind` (1..7) of agent k as stored.
std::string AgentRecordBytes(const std::string& file, int k, int kind) {
  // Records count from 1 and offsets from 0: the ratings of agent 2 begin after (2 - 1) * 7 + 6 -
  // 1 = 12 records.
  return file.substr(static_cast<std::size_t>((k - 1) * 7 + kind - 1) * PlayerRecordLength, PlayerRecordLength);
}

class LeagueRatingConversionTest : public test::LeagueFixture {
 protected:
  // The rating conversion looks up era figures, so the table is loaded before a test opens the
  // league.
  void SetUp() override {
    LeagueFixture::SetUp();
    LoadLeagueEraTable();
  }
};

TEST_F(LeagueRatingConversionTest, OldScaleFreeAgentsAreConvertedOnceAndMarked) {
  Agent oldDefender = MakeAgent("", "DE", 1975);
  oldDefender.id.RunDefenseBase = 4;
  oldDefender.id.PassRushBase = 3;
  oldDefender.id.PassDefenseBase = 1;
  // A blocking counter that the conversion must clear; it is read back from record 4 below.
  oldDefender.extra.SacksAllowed = 4;
  Agent converted = MakeAgent("WR", "", 1987);
  converted.real.Receptions = 40;
  converted.ratings.ReceivingRating = 6;
  // The marker alone has to keep this agent from being converted again.
  converted.ratings.RatingsConvertedMarker = RatingsConvertedValue;
  Agent recent = MakeAgent("", "LB", 2010);  // a season after 2005 has no older ratings
  recent.id.RunDefenseBase = 4;
  recent.id.PassDefenseBase = 2;
  Agent weakLineman = MakeAgent("G", "", 1980);  // older blocking below 3: nothing to convert from
  weakLineman.id.RunBlockingBase = 2;
  weakLineman.id.PassBlockingBase = 6;
  WriteAgents({oldDefender, converted, recent, weakLineman});
  const std::string before = AgentsFile();

  LoadLeague();
  const std::string after = AgentsFile();
  ASSERT_EQ(after.size(), before.size());
  RecordFile agents(LeagueFilePath(AgentsFileName), PlayerRecordLength);
  PlayerRatings r;
  // Record 6 holds the first agent's ratings.
  agents.ReadRecord(6, r);
  EXPECT_EQ(r.RatingsConvertedMarker, RatingsConvertedValue);
  EXPECT_EQ(r.RunDefense, 6);
  EXPECT_EQ(r.PassRush, 7);
  EXPECT_EQ(r.PassDefense, 0);
  EXPECT_EQ(r.OverallDefense, 8);
  PlayerExtraStats extra;
  agents.ReadRecord(4, extra);
  EXPECT_EQ(extra.SacksAllowed, 0);
  // The identity is left out because the conversion also clears older ratings there, here the pass
  // defence of an end. Records 4 and 6 are checked above.
  for (const int kind : {2, 3, 5, 7}) EXPECT_EQ(AgentRecordBytes(after, 1, kind), AgentRecordBytes(before, 1, kind));
  for (const int k : {2, 3, 4}) {
    for (int kind = 1; kind <= 7; ++kind)
      EXPECT_EQ(AgentRecordBytes(after, k, kind), AgentRecordBytes(before, k, kind)) << "agent " << k << " record " << kind;
  }

  // The second load finds the marker written by the first, so the whole file must stay the same,
  // byte for byte.
  LoadLeague();
  EXPECT_EQ(AgentsFile(), after);
}

TEST_F(LeagueRatingConversionTest, ARosterWithAnUnconvertedFirstPlayerIsConvertedByOneLoadAndSave) {
  constexpr int Team = 2;
  ASSERT_NO_FATAL_FAILURE(test::PutPlayerOneOnTheOldRatingScale(Team));

  int loads = 0;
  // The hook counts the call and still loads the team, as the conversion needs the roster in
  // memory before it can be saved.
  LeagueLoadHooks.LoadTeam = [&loads] {
    ++loads;
    LoadTeam();
  };
  LoadLeague();
  // The other teams' rosters are already on the current scale, so team 2 is the one load expected.
  EXPECT_EQ(loads, 1);
  RecordFile roster(LeagueFilePath(RosterFileName(Team)), PlayerRecordLength);
  PlayerRatings r;
  roster.ReadRecord(6, r);
  EXPECT_EQ(r.RatingsConvertedMarker, RatingsConvertedValue);
  EXPECT_EQ(r.RunDefense, 6);
  EXPECT_EQ(r.PassRush, 7);
  EXPECT_EQ(r.PassDefense, 0);
  EXPECT_EQ(r.OverallDefense, 8);

  const std::string rosterBytes = ReadFileBytes(LeagueFilePath(RosterFileName(Team))).value_or("");
  LoadLeague();
  // The count is kept across both openings: still 1 means the converted roster was not loaded
  // again.
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(ReadFileBytes(LeagueFilePath(RosterFileName(Team))).value_or(""), rosterBytes);
}

TEST_F(LeagueRatingConversionTest, TheLeagueLoadConvertsWithTheProgramsConversionByDefault) {
  EXPECT_TRUE(static_cast<bool>(LeagueLoadHooks.ConvertPlayerRatings));
  // The demo league's players are all on the current scale: nothing is loaded or rewritten.
  const auto before = test::LeagueFolderFiles();
  int loads = 0;
  // Unlike the hook in the test above, this one loads nothing; a single call is enough to fail the
  // test.
  LeagueLoadHooks.LoadTeam = [&loads] { ++loads; };
  LoadLeague();
  EXPECT_EQ(loads, 0);
  auto after = test::LeagueFolderFiles();
  for (const auto& [name, bytes] : before) {
    // The comparison is limited to files whose names begin with "FB3.".
    if (name.rfind("FB3.", 0) == 0) {
      // The subscript yields an empty string for a file that has disappeared, so a lost file fails
      // the comparison too.
      EXPECT_EQ(after[name], bytes) << name;
    }
  }
}

}  // namespace
}  // namespace gv
