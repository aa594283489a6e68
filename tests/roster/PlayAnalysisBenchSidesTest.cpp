// The bench plays its offence as side 3 and its defence as side 4: the play formulas read
// the players of team slots 3 and 4, and the game's slots 1 and 2 are neither read nor changed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/formulas/FormulaSides.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "roster/PlayAnalysisBench.h"
#include "support/SnapFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The bench's teams are built as copies of the game's two teams under other names and rushing
// figures, so a run test that read slot 1 instead of slot 3 would give itself away. BenchTeams
// first lays out the snap, then copies slots 1 and 2 into 3 and 4 and points the sides there. The
// run test writes its report to the league folder, and ReportLines reads it back as lines. The
// player data of slot 1 is compared before and after.
std::vector<std::string> ReportLines() {
  const std::optional<std::string> read = ReadFileBytes(Folders.LeagueFolder + ReportFileName);
  std::vector<std::string> lines;
  if (!read) return lines;
  size_t start = 0;
  // Text after the last line break is dropped, and a missing file gives no lines, which the
  // caller's size check catches.
  for (size_t at; (at = read->find("\r\n", start)) != std::string::npos; start = at + 2)
    lines.push_back(read->substr(start, at - start));
  return lines;
}

// Slots 3 and 4 get copies of the game's two teams under other names; the offence's backs in
// slot 3 run for `yardsPerCarry`, those of slot 1 for one yard a carry.
void BenchTeams(int yardsPerCarry) {
  test::SetUpMidfieldSnap();
  for (int s = 3; s <= 4; ++s) {
    // Slot 3 copies slot 1 and slot 4 copies slot 2.
    const int from = s - 2;
    League.SlotTeamNumber[s] = League.SlotTeamNumber[from];
    League.SlotTeam[s] = League.SlotTeam[from];
    Game.SideCoverageType[s] = Game.SideCoverageType[from];
    for (int f = 1; f <= OffenseFormationCount; ++f) League.OffenseLineups[s][f] = League.OffenseLineups[from][f];
    for (int f = 1; f <= DefenseFormationCount; ++f) League.DefenseLineups[s][f] = League.DefenseLineups[from][f];
    for (int p = 1; p <= 40; ++p) {
      League.PlayerLastNames[s][p] = "Bench" + std::to_string(p);
      League.PlayerFirstNames[s][p] = "B";
      League.SlotPlayerIds[s][p] = League.SlotPlayerIds[from][p];
      League.SlotPlayerRatings[s][p] = League.SlotPlayerRatings[from][p];
      League.SlotPlayerStats[RealStatSet][s][p] = League.SlotPlayerStats[RealStatSet][from][p];
    }
  }
  // This must follow the copying, which would otherwise overwrite it. With 4 yards a carry, slot 3
  // gets 800 yards against 200 in slot 1.
  for (int p = 1; p <= 40; ++p) {
    League.SlotPlayerStats[RealStatSet][1][p].RushYards = 200;
    League.SlotPlayerStats[RealStatSet][3][p].RushYards = 200 * yardsPerCarry;
  }
  Game.OffenseSide = 3;
  Game.DefenseSide = 4;
  Game.BallCarrierSlot = 1;
  Game.YardsToGoal = 99;
  Folders.LeagueFolder = "C:\\bench\\";
  test::WriteHostFile("bench/keep.txt", "x");
}

TEST(PlayAnalysisBenchSides, TheSidesThreeAndFourAreRealSides) {
  test::SetUpMidfieldSnap();
  Game.OffenseSide = 3;
  Game.DefenseSide = 4;
  EXPECT_EQ(OffSide(), 3);
  EXPECT_EQ(DefSide(), 4);
  Game.SideCoverageType[4] = "MAN";
  Game.QbSpy[4] = 7;
  // Entries for side 4 must not spill into those of side 2, the game's own second side.
  EXPECT_EQ(Game.SideCoverageType[2], "ZONE");
  EXPECT_EQ(Game.QbSpy[2], 0);
  EXPECT_EQ(GameSideCount, 2);
  EXPECT_EQ(SideCount, TeamSlotCount);
}

TEST(PlayAnalysisBenchSides, ARunTestPlaysTheTeamsOfSlotsThreeAndFour) {
  // A fixed seed makes the fifty plays repeatable.
  SeedRandom(5);
  BenchTeams(4);
  const PlayerSeasonStats gameLine = League.SlotPlayerStats[RealStatSet][1][1];
  const std::string gameName = League.PlayerLastNames[1][1];
  PlayAnalysisBoard.TestText = "50 Plays";
  const PlayAnalysisRow dive = PlayAnalysisRunRows("RB", "R")[1];
  ASSERT_TRUE(PlayAnalysisRunTest(dive, dive.Label));
  const std::vector<std::string> lines = ReportLines();
  ASSERT_GE(lines.size(), 5u);
  // "B Bench1" exists only in slots 3 and 4, so this title shows that the carrier came from the
  // bench's offence.
  EXPECT_EQ(lines[0], "Test Results: B Bench1");
  EXPECT_EQ(lines[4], "Attempts: 50");
  EXPECT_EQ(League.CurrentTeamSlot, 3);
  EXPECT_EQ(Game.OffenseSide, 3);
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][1][1].RushAttempts, gameLine.RushAttempts);
  EXPECT_EQ(League.PlayerLastNames[1][1], gameName);
}

}  // namespace
}  // namespace gv
