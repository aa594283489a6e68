// The scouting grid: distance buckets, which logged plays count (down, bucket, formation,
// blowouts, the game log's size, the season log's end), the shares and the defence's
// average backs.
#include <gtest/gtest.h>

#include <string>

#include "display/ScoutingGrid.h"
#include "session/SidePanels.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

TEST(ScoutGridToGoBucket, BoundsOfEachBucket) {
  // Buckets 1 to 4 end at 1, 4, 8 and 11 yards, and anything longer is bucket 5. A negative
  // distance also lands in 5, not in the shortest bucket.
  const struct {
    int yards, bucket;
  } cases[] = {{-1, 5}, {0, 1}, {1, 1}, {2, 2}, {4, 2}, {5, 3}, {8, 3}, {9, 4}, {11, 4}, {12, 5}, {40, 5}};
  for (const auto& c : cases) EXPECT_EQ(ScoutGridToGoBucket(c.yards), c.bucket) << c.yards;
  EXPECT_EQ(ScoutGridToGoLabel(3), "6-8");
  EXPECT_EQ(ScoutGridToGoLabel(5), "12+");
}

class Scouting : public ::testing::Test {
 protected:
  // Five to go falls in bucket 3, which is why the entries below use it. The game logs are indexed
  // by side, the season logs by league team number, so side 1's season log is that of team 5.
  void SetUp() override {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.CurrentDown = 3;
    Game.YardsToGo = 5;
    Game.OffenseFormation = 2;
    Game.DefenseFormation = 7;
    Game.PlayboxState = "DEFENSE";
    League.SlotTeamNumber[1] = 5;
    League.SlotTeamNumber[2] = 6;
    League.SlotTeam[1].Abbreviation = "NYG";
    League.SlotTeam[2].Abbreviation = "DAL";
    GameForm.At("ScoutGrid").Width = 5000;
  }
  static ScoutingEntry Entry(int down, int bucket, int formation, int code4) {
    ScoutingEntry e;
    e.Down = static_cast<uint8_t>(down);
    e.ToGoRange = static_cast<uint8_t>(bucket);
    e.Formation = static_cast<uint8_t>(formation);
    e.Codes[4] = static_cast<uint8_t>(code4);
    return e;
  }
  // The logs are 1-based: the count is raised first and then used as the index, so it is always
  // the index of the last entry added here.
  static void AddOffense(const ScoutingEntry& e) {
    Game.GameOffenseScouting[1][++Game.GameOffenseScoutingCount[1]] = e;
  }
  static void AddDefense(const ScoutingEntry& e) {
    Game.GameDefenseScouting[2][++Game.GameDefenseScoutingCount[2]] = e;
  }
  // Columns 0 and 1 hold the offence's labels and values, 2 and 3 the defence's.
  static std::string Cell(int row, int col) { return SidePanels.ScoutGrid.Data.Text(row, col); }
};

TEST_F(Scouting, OffenceSharesPoolTheFlexFormations) {
  // Formations 1, 2 and 3 count as one, so three of these six entries remain: two with code 22
  // (2/3 = 66.7) and one with code 5 (1/3 = 33.3).
  AddOffense(Entry(3, 3, 1, 22));
  AddOffense(Entry(3, 3, 2, 22));
  AddOffense(Entry(3, 3, 3, 5));
  AddOffense(Entry(3, 3, 4, 24));  // another formation
  ScoutingEntry blowout = Entry(3, 3, 2, 24);
  blowout.Codes[7] = 1;
  AddOffense(blowout);
  AddOffense(Entry(2, 3, 2, 24));  // another down
  DisplayScoutingGrid();
  EXPECT_EQ(GameForm.At("ScoutDownAndDistanceLabel").Caption, "Down: 3        To Go: 6-8");
  EXPECT_EQ(Cell(1, 0), " Pass");
  EXPECT_EQ(Cell(1, 1), " 66.7");
  EXPECT_EQ(Cell(4, 0), " Short");
  EXPECT_EQ(Cell(4, 1), " 66.7");
  EXPECT_EQ(Cell(11, 0), " Outside");
  EXPECT_EQ(Cell(11, 1), " 33.3");
  EXPECT_EQ(Cell(6, 0), " Long");
  // A share of zero is left blank and not written as 0.0.
  EXPECT_EQ(Cell(6, 1), "");
  // Row 14 holds the number of plays counted, the divisor of the shares above it.
  EXPECT_EQ(Cell(14, 1), "3");
  EXPECT_EQ(Game.DefenseSide, 2);
}

TEST_F(Scouting, GameLogReadsAtMostItsSizeAndTheSeasonLogStopsAtItsEnd) {
  for (int i = 1; i <= GameScoutingEntries; ++i) Game.GameOffenseScouting[1][i] = Entry(3, 3, 2, 2);
  // The count runs past the array on purpose; reading must stop at GameScoutingEntries.
  Game.GameOffenseScoutingCount[1] = 170;
  ScoutingRecord& season = League.TeamOffenseScouting[5];
  season.Entries[1] = Entry(3, 3, 2, 1);
  season.Entries[2] = Entry(3, 3, 2, 1);
  season.Entries[3] = Entry(0, 3, 2, 1);  // the end of the log
  season.Entries[4] = Entry(3, 3, 2, 1);
  DisplayScoutingGrid();
  // 150 game entries and the two season entries before the one with down 0. The fourth season
  // entry is never reached. Those two are 2/152 = 1.3 percent.
  EXPECT_EQ(Cell(14, 1), "152");
  EXPECT_EQ(Cell(9, 1), " 1.3");
}

TEST_F(Scouting, FullSeasonLogCountsEveryEntry) {
  ScoutingRecord& season = League.TeamOffenseScouting[5];
  // With no entry of down 0 to end it, the log must stop at EntryCount, and the last entry must
  // still count.
  for (int i = 1; i <= ScoutingRecord::EntryCount; ++i) season.Entries[i] = Entry(3, 3, 2, 2);
  DisplayScoutingGrid();
  EXPECT_EQ(Cell(14, 1), "3000");
  EXPECT_EQ(Cell(10, 1), " 100.0");
}

TEST_F(Scouting, DefenceCountsEveryFormationWhileTheOffenceCalls) {
  Game.PlayboxState = "OFFENSE";
  Formations.DefenseFormationBacks[4] = 4;
  Formations.DefenseFormationBacks[5] = 5;
  ScoutingEntry blitz = Entry(3, 3, 4, 3);
  blitz.Codes[6] = 2;
  blitz.Codes[5] = 5;
  AddDefense(blitz);
  AddDefense(Entry(3, 3, 4, 1));
  AddDefense(Entry(3, 3, 5, 3));
  AddDefense(Entry(3, 3, 40, 3));  // a formation byte out of range adds no backs
  DisplayScoutingGrid();
  EXPECT_EQ(Cell(0, 2), " DAL: Situation");
  EXPECT_EQ(Cell(3, 3), " 75.0");
  EXPECT_EQ(Cell(7, 3), " 25.0");
  EXPECT_EQ(Cell(10, 3), " 25.0");
  // 4 + 4 + 5 + 0 = 13, and 13/4 = 3.25 is shown as 3.3. The play with the bad formation still
  // counts in the divisor.
  EXPECT_EQ(Cell(12, 3), " 3.3");  // 13 backs over 4 plays
  EXPECT_EQ(Cell(14, 3), "4");
  // With this state only the defence's current formation counts. That is 7, and the log holds 4, 5
  // and 40.
  Game.PlayboxState = "DEFENSE";
  DisplayScoutingGrid();
  EXPECT_EQ(Cell(14, 3), "") << "no entry of formation 7";
}

TEST_F(Scouting, DefenceBacksAverage) {
  Game.PlayboxState = "OFFENSE";
  Formations.DefenseFormationBacks[4] = 4;
  Formations.DefenseFormationBacks[5] = 5;
  AddDefense(Entry(3, 3, 4, 1));
  AddDefense(Entry(3, 3, 4, 1));
  AddDefense(Entry(3, 3, 5, 1));
  DisplayScoutingGrid();
  // 4 + 4 + 5 = 13 backs over 3 plays is 4.33.
  EXPECT_EQ(Cell(12, 3), " 4.3");
}

TEST_F(Scouting, NothingWithoutAnOffence) {
  Game.OffenseSide = 0;
  // A marker text: it survives only if the draw returns before writing the caption.
  GameForm.At("ScoutDownAndDistanceLabel").Caption = "before";
  DisplayScoutingGrid();
  EXPECT_EQ(GameForm.At("ScoutDownAndDistanceLabel").Caption, "before");
}

}  // namespace
}  // namespace gv
