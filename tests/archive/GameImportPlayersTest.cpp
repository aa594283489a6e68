// The player steps of an imported game: the limits that leave a player untouched, injuries
// carried on or cleared, the season line with its tackle cap, usage counters and the
// situation tables with their limits.
#include <gtest/gtest.h>

#include "archive/GameImport.h"
#include "archive/GameImportBytes.h"
#include "league/LeagueState.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class ImportedPlayers : public ::testing::Test {
 protected:
  void SetUp() override {
    League.SlotTeamNumber[1] = 5;
    League.SlotTeamNumber[2] = 6;
    for (int side : {1, 2})
      for (int p : {1, 2}) League.SlotPlayerIds[side][p].TeamNumber = static_cast<uint8_t>(side == 1 ? 5 : 6);
  }
  static PlayerSeasonStats& GameLine(int p = 1) { return League.SlotPlayerStats[3][1][p]; }
  static PlayerSeasonStats& Season(int p = 1) { return League.SlotPlayerStats[2][1][p]; }
  static PlayerIdentity& Id(int p = 1) { return League.SlotPlayerIds[1][p]; }
};

TEST_F(ImportedPlayers, ALineOutsideTheLimitsLeavesThePlayerUntouched) {
  struct Case {
    const char* what;
    void (*set)(PlayerSeasonStats&, int);
    int limit;
  };
  const Case cases[] = {
      {"tackles", [](PlayerSeasonStats& g, int v) { g.Tackles = static_cast<uint8_t>(v); }, 101},
      {"rushes", [](PlayerSeasonStats& g, int v) { g.RushAttempts = static_cast<int16_t>(v); }, 101},
      {"targets", [](PlayerSeasonStats& g, int v) { g.ReceivingTargets = static_cast<int16_t>(v); }, 101},
      {"kick returns", [](PlayerSeasonStats& g, int v) { g.KickReturns = static_cast<uint8_t>(v); }, 101},
      {"punts", [](PlayerSeasonStats& g, int v) { g.Punts = static_cast<uint8_t>(v); }, 101},
      {"interceptions", [](PlayerSeasonStats& g, int v) { g.Interceptions = static_cast<uint8_t>(v); }, 101},
      {"passes", [](PlayerSeasonStats& g, int v) { g.PassAttempts = static_cast<int16_t>(v); }, 201},
  };
  for (const Case& c : cases) {
    for (int v : {c.limit - 1, c.limit}) {
      SetUp();
      GameLine() = PlayerSeasonStats{};
      Season() = PlayerSeasonStats{};
      c.set(GameLine(), v);
      Id().CurrentInjury = 3;
      PostImportedPlayers();
      const bool takesPart = v < c.limit;
      EXPECT_EQ(Id().CurrentInjury, takesPart ? 0 : 3) << c.what << " " << v;  // blank letter: healed
    }
  }
  // Another team's player in the slot is not this side's.
  GameLine() = PlayerSeasonStats{};
  Season() = PlayerSeasonStats{};
  GameLine().Tackles = 4;
  Id().TeamNumber = 9;
  PostImportedPlayers();
  EXPECT_EQ(Season().Tackles, 0);
}

TEST_F(ImportedPlayers, SeasonTacklesAreCappedAt230BeforeTheGameIsAdded) {
  struct Case {
    int season, game, after;
  };
  for (const Case c : {Case{240, 5, 235}, Case{230, 5, 235}, Case{229, 5, 234}, Case{250, 10, 240}, Case{0, 100, 100}}) {
    Season() = PlayerSeasonStats{};
    Season().Tackles = static_cast<uint8_t>(c.season);
    GameLine() = PlayerSeasonStats{};
    GameLine().Tackles = static_cast<uint8_t>(c.game);
    PostImportedPlayer(1, 1);
    EXPECT_EQ(Season().Tackles, c.after) << c.season;
    EXPECT_EQ(Season().Games, 1);
  }
}

TEST_F(ImportedPlayers, TheSeasonLineAddsCountsAndKeepsTheLongest) {
  Season().RushAttempts = 100;
  Season().RushYards = 32760;
  Season().RushLong = 40;
  Season().Receptions = 250;
  Season().Rushes25Plus = 3;
  GameLine().RushAttempts = 12;
  GameLine().RushYards = 20;
  GameLine().RushLong = 35;
  GameLine().Receptions = 10;
  GameLine().Rushes25Plus = 2;  // not among the figures the import adds
  GameLine().PassLong = 60;
  PostImportedPlayer(1, 1);
  EXPECT_EQ(Season().RushAttempts, 112);
  EXPECT_EQ(Season().RushYards, 32767);  // saturates
  EXPECT_EQ(Season().RushLong, 40);
  EXPECT_EQ(Season().PassLong, 60);
  EXPECT_EQ(Season().Receptions, 255);
  EXPECT_EQ(Season().Rushes25Plus, 3);
}

TEST_F(ImportedPlayers, InjuriesAreCarriedOnOrClearedByTheGameLetter) {
  struct Case {
    int current;
    uint8_t gameOut;
    const char* letter;
    int after;
    uint8_t active;
  };
  const Case cases[] = {
      {3, 0, "H", 2, 99},  // an earlier injury, not hurt again: one game closer
      {1, 0, "H", 0, 0},   // ... healed and active again
      {0, 4, "H", 4, 99},  // hurt in the game
      {0, 4, "Q", 0, 99},  // a short absence ends with the game
      {3, 0, "", 0, 99},   // no letter: nothing carried on
      {2, 0, " T ", 0, 99},
  };
  for (const Case& c : cases) {
    Id().CurrentInjury = static_cast<uint8_t>(c.current);
    Id().Active = 99;
    GameLine() = PlayerSeasonStats{};
    GameLine().GamesOut = c.gameOut;
    GameLine().InjuryLetter = c.letter;
    PostImportedPlayer(1, 1);
    EXPECT_EQ(Id().CurrentInjury, c.after) << c.current << c.letter;
    EXPECT_EQ(Id().Active, c.active) << c.current << c.letter;
    if (c.after == 0) EXPECT_EQ(League.SlotPlayerTraits[1][1].InjuryKindLetter, "") << c.letter;
    else EXPECT_EQ(League.SlotPlayerTraits[1][1].InjuryKindLetter, "H");
  }
}

TEST_F(ImportedPlayers, UsageCountersTakeTheBoxLineAndGrowTheSeason) {
  {
    RecordBytes<Stat2000Record> box(League.SlotTeamStatBlocks[3][1][1]);
    box.SetI16(201, 30);  // plays on offense
    box.SetU8(209, 1);    // started on offense
    box.SetU8(211, 4);    // blitzes, one byte in the box
    box.Store();
  }
  {
    RecordBytes<PlayerTraits> t(League.SlotPlayerTraits[1][1]);
    t.SetI16(65, 100);
    t.SetI16(67, 7);
    t.SetU8(81, 2);
    t.SetI16(87, 32766);
    t.Store();
  }
  PostImportedPlayer(1, 1);
  const ByteImage t = BytesOf(League.SlotPlayerTraits[1][1]);
  EXPECT_EQ(t.I16(67), 30);
  EXPECT_EQ(t.I16(65), 130);
  EXPECT_EQ(t.U8(82), 1);
  EXPECT_EQ(t.U8(81), 3);
  EXPECT_EQ(t.I16(89), 4);
  EXPECT_EQ(t.I16(87), 32767);
  // Only blocking: he played, and no situation table grows.
  EXPECT_EQ(GameLine().Games, 1);
  EXPECT_EQ(Season().Games, 1);
}

TEST_F(ImportedPlayers, SituationTablesGrowOnlyWithTouchesAndKeepTheirLimits) {
  {
    RecordBytes<Stat2000Record> box(League.SlotTeamStatBlocks[3][1][1]);
    box.SetI16(2, 5);       // first element of the extra stats' first table
    box.SetU8(172 + 9, 10);  // tenth element of the arrays' table at 90
    box.SetU8(132, 3);       // first element of the arrays' table at 50
    box.SetU8(185, 2);       // penalties
    box.Store();
  }
  {
    RecordBytes<PlayerExtraStats> e(League.SlotPlayerExtraStats[2][1][1]);
    e.SetI16(0, 250);
    e.Store();
    RecordBytes<PlayerStatArrays> a(League.SlotPlayerStatArrays[2][1][1]);
    a.SetU8(99, 250);
    a.SetU8(50, 220);
    a.Store();
  }
  PostImportedPlayer(1, 1);  // no touches: only the extra counters
  EXPECT_EQ(BytesOf(League.SlotPlayerExtraStats[2][1][1]).I16(0), 250);
  EXPECT_EQ(BytesOf(League.SlotPlayerExtraStats[2][1][1]).U8(93), 2);
  GameLine().RushAttempts = 1;
  PostImportedPlayer(1, 1);
  EXPECT_EQ(BytesOf(League.SlotPlayerExtraStats[2][1][1]).I16(0), 205);  // 250 first becomes 200
  EXPECT_EQ(BytesOf(League.SlotPlayerStatArrays[2][1][1]).U8(99), 255);   // 250 + 10, limited
  EXPECT_EQ(BytesOf(League.SlotPlayerStatArrays[2][1][1]).U8(50), 203);   // 220 first becomes 200
  EXPECT_EQ(BytesOf(League.SlotPlayerExtraStats[2][1][1]).U8(93), 4);
}

}  // namespace
}  // namespace gv
