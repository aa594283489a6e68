/*
 * Runs the rating tools on a fixture league and judges them by the bytes they leave in the league
 * files. MakePlayers writes known season lines for team 1 to disk, Run queues an answer, calls a
 * tool and returns the last message shown, and StoredRatings reads single bytes back from the
 * roster file, so nothing left in memory can pass for a saved result. The last two tests compare
 * snapshots of the league folder, for tools answered No and for a season year they refuse.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "datatools/DataTools.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "platform/RecordFile.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// A player of Harborview made for a test: every season line and play count cleared first.
struct MadePlayer {
  // The tests fill these fields by position, so their order must stay; fields left off the end are
  // 0. {"", "DE", 17, 0, 55, 8, 0, 300} is 17 games, no starts, 55 tackles, 8 sacks, no passes and
  // 300 defensive plays.
  std::string offense, defense;
  int games = 0, starts = 0, tackles = 0, sacks = 0, passAttempts = 0, defensivePlays = 0;
  int passRush = 0, runDefense = 0;
};

int PlayerSlot(int n) {
  // Counts only slots held by team 1, so gaps in the roster are skipped; 0 means the team has
  // fewer than n players.
  int seen = 0;
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber == 1 && ++seen == n) return p;
  return 0;
}

// Puts the players in Harborview's first roster slots; returns their slots.
std::vector<int> MakePlayers(const std::vector<MadePlayer>& players) {
  test::LoadTeamInto(1, 1);
  std::vector<int> slots;
  for (std::size_t i = 0; i < players.size(); ++i) {
    const MadePlayer& m = players[i];
    const int p = PlayerSlot(static_cast<int>(i) + 1);
    PlayerIdentity& id = League.SlotPlayerIds[1][p];
    id.OffensePosition = m.offense;
    id.DefensePosition = m.defense;
    id.SpecialTeamsPosition.clear();
    id.GamesStarted = static_cast<uint8_t>(m.starts);
    PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][1][p];
    // Kept aside because the reset below would set the season offset to 0 along with the
    // statistics.
    const uint8_t season = real.SeasonYearOffset;
    real = PlayerSeasonStats{};
    real.SeasonYearOffset = season;
    real.Games = static_cast<uint8_t>(m.games);
    real.Tackles = static_cast<uint8_t>(m.tackles);
    real.Sacks = static_cast<uint8_t>(m.sacks);
    real.PassAttempts = static_cast<int16_t>(m.passAttempts);
    PlayerUsage& usage = League.SlotPlayerUsage[1][p];
    usage.OffensivePlays = 0;
    usage.DefensivePlays = static_cast<int16_t>(m.defensivePlays);
    League.SlotPlayerTraits[1][p].SpecialTeamsPlays = 0;
    League.SlotPlayerRatings[1][p].PassRush = static_cast<uint8_t>(m.passRush);
    League.SlotPlayerRatings[1][p].RunDefense = static_cast<uint8_t>(m.runDefense);
    slots.push_back(p);
  }
  test::SaveTeamFrom(1, 1);
  return slots;
}

std::vector<uint8_t> StoredRecord(int slot, PlayerRecordKind kind) {
  RecordFile roster(LeagueFilePath(RosterFileName(1)), PlayerRecordLength);
  return roster.Read(RosterRecordNumber(RosterFormat2004, slot, kind));
}

// The ratings record's pass rush, run defence and overall defence as stored.
struct Stored {
  int passRush, runDefense, overall, durability, fivePoint;
};
Stored StoredRatings(int slot) {
  const std::vector<uint8_t> ratings = StoredRecord(slot, PlayerRecordKind::Ratings);
  // Listed in the order of Stored, not of the record: pass rush is byte 52 and run defence byte
  // 51.
  return {ratings[52], ratings[51], ratings[56], StoredRecord(slot, PlayerRecordKind::Traits)[10],
          StoredRecord(slot, PlayerRecordKind::Identity)[4]};
}

class RatingTools : public test::LeagueFixture {
 protected:
  std::string Run(const std::function<void()>& tool, MsgAnswer answer = MsgAnswer::Yes) {
    // The answer has to be queued first, since the tool asks its question inside the call.
    test::Messages().answers.push_back(answer);
    tool();
    return test::Messages().log.empty() ? "" : test::Messages().log.back().text;
  }
};

TEST_F(RatingTools, TheDefaultToolRatesDefendersFromTheirPlayData) {
  const std::vector<int> slots = MakePlayers({
      {"", "DE", 17, 0, 55, 8, 0, 300},
      {"", "LB", 17, 17, 120, 0, 0, 900},
      {"", "CB", 17, 17, 40, 10, 0, 900},
  });
  EXPECT_EQ(Run(GenerateDefaultRatings), "Done!");
  const Stored end = StoredRatings(slots[0]);
  EXPECT_EQ(end.passRush, 4);
  EXPECT_EQ(end.runDefense, 5);
  EXPECT_EQ(end.overall, 6);
  EXPECT_EQ(end.durability, 10);
  // The linebacker: level 7 from his tackles, pass defence 1, run defence 6.
  EXPECT_EQ(StoredRatings(slots[1]).runDefense, 6);
  // A cornerback's run defence is 0 and his sacks give pass rush 5.
  EXPECT_EQ(StoredRatings(slots[2]).runDefense, 0);
  EXPECT_EQ(StoredRatings(slots[2]).passRush, 5);
  EXPECT_EQ(StoredRecord(slots[0], PlayerRecordKind::Usage)[70], 199);
}

TEST_F(RatingTools, TheUpdateToolRescalesPassRushAndGivesBackupQuarterbacksDurability) {
  // The end and the cornerback share one season line and both start with pass rush 5, yet the end
  // must come out at 4 and the cornerback at 2.
  const std::vector<int> slots = MakePlayers({
      {"", "DE", 17, 17, 40, 10, 0, 900, 5, 5},
      {"QB", "", 2, 0, 0, 0, 0, 0},
      {"", "CB", 17, 17, 40, 10, 0, 900, 5, 1},
  });
  EXPECT_EQ(Run(UpdateRatings), "DONE WITH RATINGS UPDATE!");
  EXPECT_EQ(test::Messages().log.front().text, "Update Ratings for 2025?");
  EXPECT_EQ(StoredRatings(slots[0]).passRush, 4);
  EXPECT_EQ(StoredRatings(slots[0]).runDefense, 6);
  EXPECT_EQ(StoredRatings(slots[1]).durability, 6);
  EXPECT_EQ(StoredRatings(slots[1]).fivePoint, 3);
  EXPECT_EQ(StoredRatings(slots[2]).passRush, 2);
}

TEST_F(RatingTools, AnsweringNoToAnyToolLeavesEveryLeagueFileAsItWas) {
  const std::vector<std::pair<const char*, std::function<void()>>> tools = {
      {"import", ImportSisPlayerData}, {"corrections", CorrectSisGamesAndPlays}, {"weekly", ImportSisWeekly},
      {"default ratings", GenerateDefaultRatings}, {"update", UpdateRatings}, {"receivers", ResetReceiverRatings},
  };
  // One snapshot serves for all the tools, so a change by an early one would also show under the
  // later names.
  const auto before = test::LeagueFolderFiles();
  for (const auto& [name, tool] : tools) {
    SCOPED_TRACE(name);
    Run(tool, MsgAnswer::No);
    EXPECT_EQ(test::LeagueFolderFiles(), before);
  }
}

TEST_F(RatingTools, ASeasonWithoutALengthStopsTheToolUnchanged) {
  test::LoadTeamInto(1, 1);
  League.SlotTeam[1].SeasonYear = 2600;
  test::SaveTeamFrom(1, 1);
  // Taken after the odd year is saved, so a difference can come only from the tools. Both run with
  // the default answer Yes, so a No cannot be what stops them.
  const auto before = test::LeagueFolderFiles();
  Run(GenerateDefaultRatings);
  EXPECT_NE(test::Messages().log.back().text.find("2600"), std::string::npos);
  Run(UpdateRatings);
  EXPECT_NE(test::Messages().log.back().text.find("2600"), std::string::npos);
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

}  // namespace
}  // namespace gv
