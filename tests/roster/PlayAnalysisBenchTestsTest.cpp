// The bench's test runs through the real formulas, on two teams set up for a snap: the
// report's shape, its tallies adding up, the count's refusal and the distance cut to the goal.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/DataTree.h"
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

// Reads back the report that a test run wrote to the league folder. A missing file gives an empty
// list, which the refusal test uses as proof that nothing was written.
std::vector<std::string> BenchReportLines() {
  const std::optional<std::string> read = ReadFileBytes(Folders.LeagueFolder + ReportFileName);
  if (!read) return {};
  const std::string& bytes = *read;
  std::vector<std::string> lines;
  size_t start = 0;
  // Only text closed by a line break becomes a line, so the final break does not add an empty
  // entry that would upset the line counts.
  for (size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
    lines.push_back(bytes.substr(start, at - start));
  return lines;
}

// Gives -1 when the line does not open with the expected head, so a report line out of its place
// is told apart from a real count of 0.
int Count(const std::string& line, const std::string& head) {
  return line.rfind(head, 0) == 0 ? static_cast<int>(Val(line.substr(head.size()))) : -1;
}

class PlayAnalysisTestRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetUpMidfieldSnap();
    Folders.LeagueFolder = "C:\\bench\\";
    // A file in the bench folder makes the folder exist, without which the report could not be
    // written there.
    test::WriteHostFile("bench/keep.txt", "x");
    Game.BallCarrierSlot = 1;
    // A fixed seed repeats the same draws on each run; the checks still look at shape and totals,
    // not at particular yardages.
    SeedRandom(11);
  }
};

TEST_F(PlayAnalysisTestRuns, RunTestReportsEveryPlay) {
  PlayAnalysisBoard.TestText = "25 Plays";
  const PlayAnalysisRow dive = PlayAnalysisRunRows("RB", "R")[1];
  // Taken as a copy before the run, since a reference would follow any change and the comparison
  // below could not fail.
  const PlayerSeasonStats gameLine = League.SlotPlayerStats[3][1][1];
  const int plays = Game.PlayCount;
  ASSERT_TRUE(PlayAnalysisRunTest(dive, dive.Label + "row"));
  // A test adds to no statistics and plays no snap of the game.
  EXPECT_EQ(League.SlotPlayerStats[3][1][1].RushAttempts, gameLine.RushAttempts);
  EXPECT_EQ(League.SlotPlayerStats[3][1][1].RushYards, gameLine.RushYards);
  EXPECT_EQ(Game.PlayCount, plays);
  const std::vector<std::string> lines = BenchReportLines();
  // Four opening lines, eight of summary, one blank and three of results: 25 plays at ten a line
  // fill 10, 10 and 5.
  ASSERT_EQ(lines.size(), 4u + 8u + 1u + 3u);
  EXPECT_EQ(lines[0].rfind("Test Results: ", 0), 0u);
  EXPECT_EQ(lines[1], PlayAnalysisRunHead);
  EXPECT_EQ(lines[2], " Dive       row");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "Attempts: 25");
  EXPECT_EQ(lines[12], "");
  EXPECT_EQ(Report.ReportKind, "PLAY-TEST");
  EXPECT_EQ(Game.OffensePlayCall, "DIVE");
  EXPECT_EQ(Game.PlayCategory, 1);
}

TEST_F(PlayAnalysisTestRuns, PassTestTalliesAddUp) {
  PlayAnalysisBoard.TestText = "40";
  const PlayAnalysisRow slant = PlayAnalysisPassRows("WR", 50, 2000)[3];
  ASSERT_TRUE(PlayAnalysisPassTest(slant, slant.Label));
  const std::vector<std::string> lines = BenchReportLines();
  // As in the run report, but 40 results need four lines of ten.
  ASSERT_EQ(lines.size(), 4u + 8u + 1u + 4u);
  const int attempts = Count(lines[4], "  Att:");
  const int sacked = Count(lines[9], "Sacked:");
  const int runs = Count(lines[10], "QB Run:");
  const int dumped = Count(lines[11], "Dumped:");
  ASSERT_GE(attempts, 0);
  ASSERT_GE(sacked, 0);
  // Each dropback must land in exactly one of these four tallies, so a result counted twice or
  // lost shows up as a sum other than 40.
  EXPECT_EQ(attempts + sacked + runs + dumped, 40);
  EXPECT_EQ(Game.OffensePlayCall, "SHORT");
  EXPECT_EQ(Game.PassRoute, "SLANT");
}

TEST_F(PlayAnalysisTestRuns, NoCountNoTestAndTheDistanceIsCutToTheGoal) {
  Game.YardsToGoal = 5;
  Game.YardsToGo = 10;
  PlayAnalysisBoard.TestText = "abc";
  const PlayAnalysisRow dive = PlayAnalysisRunRows("RB", "R")[1];
  EXPECT_FALSE(PlayAnalysisRunTest(dive, dive.Label));
  // The distance is cut from 10 to 5 before the count is judged, so the change remains although
  // the test itself is refused.
  EXPECT_EQ(Game.YardsToGo, 5);
  EXPECT_TRUE(BenchReportLines().empty());
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "You must specify a quantity of test plays.");
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

TEST_F(PlayAnalysisTestRuns, PlayListsOfTheBallCarrier) {
  test::ScriptedDiceScope noGameDraws;  // the estimates draw from the display's dice only
  // With this rule at 0 the texts are the bare labels. At 1, further down, each run text begins
  // with its label and grows past twelve characters because the estimates follow it.
  LeagueRules.PrePlayAnalysis = 0;
  Game.InstantGame = "N";  // as the bench's set-up leaves it
  // Slot 6 holds the passer, so the list has the quarterback's seven runs and no passes.
  Game.BallCarrierSlot = 6;
  PlayAnalysisBuildPlayerPlayList();
  ASSERT_EQ(PlayAnalysisBoard.RunTexts.size(), 7u);
  EXPECT_TRUE(PlayAnalysisBoard.PassTexts.empty());
  for (size_t i = 0; i < PlayAnalysisBoard.RunTexts.size(); ++i)
    EXPECT_EQ(PlayAnalysisBoard.RunTexts[i], PlayAnalysisBoard.RunRows[i].Label);
  EXPECT_EQ(Game.PlayAnalysisActive, 1);
  EXPECT_DOUBLE_EQ(League.FatigueMeter[1][Game.BallCarrier], 100);

  LeagueRules.PrePlayAnalysis = 1;
  Game.BallCarrierSlot = 1;
  PlayAnalysisBuildPlayerPlayList();
  ASSERT_FALSE(PlayAnalysisBoard.RunTexts.empty());
  ASSERT_EQ(PlayAnalysisBoard.PassTexts.size(), PlayAnalysisBoard.PassRows.size());
  for (size_t i = 0; i < PlayAnalysisBoard.RunTexts.size(); ++i) {
    EXPECT_EQ(PlayAnalysisBoard.RunTexts[i].rfind(PlayAnalysisBoard.RunRows[i].Label, 0), 0u);
    EXPECT_GT(PlayAnalysisBoard.RunTexts[i].size(), 12u) << PlayAnalysisBoard.RunTexts[i];
  }
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

TEST_F(PlayAnalysisTestRuns, SetUpBeforeATest) {
  // Values left over from earlier play are planted first, so the zeros and the "N" checked below
  // can only come from the set-up.
  League.RestPlaysLeft[1][3] = 4;
  League.RunnerUsageLevel[2][5] = 2;
  Game.DefensiveCall = "GOALLINE";
  Game.InstantGame = "Y";
  Game.PlayCount = 40;
  Stadiums.ParkCount = 1;
  // The park is taken from the second team, so its 7 must turn up in Game.GameParkIndex.
  League.SlotTeam[2].HomePark = 7;
  PlayAnalysisBoard.TemperatureIndex = 90;
  PlayAnalysisBoard.PrecipIndex = 0;
  PlayAnalysisSetupGridStuff();
  EXPECT_EQ(League.RestPlaysLeft[1][3], 0);
  EXPECT_EQ(League.RunnerUsageLevel[2][5], 0);
  EXPECT_EQ(Game.CoverageDepth, "SHORT");
  EXPECT_EQ(Game.InstantGame, "N");
  EXPECT_EQ(Game.PlayCount, 0);
  EXPECT_EQ(Game.GameParkIndex, 7);
  EXPECT_EQ(Game.PasserSlot, League.OffenseLineups[1][1][6]);
  EXPECT_EQ(Game.GameTemperature, 70);
}

TEST_F(PlayAnalysisTestRuns, WarmSnowStopsBeforeTheKeyedRunner) {
  Game.DefensiveCall = "BASIC";
  Game.KeyedRunner = 0;
  PlayAnalysisBoard.KeyRow = 2;
  PlayAnalysisBoard.TemperatureIndex = 100;  // 80 degrees
  PlayAnalysisBoard.PrecipIndex = 4;         // "Light Snow"
  Game.PlayCount = 40;
  // Snow at 80 degrees makes the set-up return early. The play count staying at 40 shows that the
  // later resets were skipped along with the keyed runner.
  PlayAnalysisSetupGridStuff();
  EXPECT_EQ(Game.KeyedRunner, 0);
  EXPECT_EQ(Game.PlayCount, 40);
  PlayAnalysisBoard.PrecipIndex = 0;
  // Only the precipitation has changed since the refused call, so the set-up now runs through and
  // key row 2 picks the player in lineup slot 2.
  PlayAnalysisSetupGridStuff();
  EXPECT_EQ(Game.KeyedRunner, League.OffenseLineups[1][1][2]);
}

TEST_F(PlayAnalysisTestRuns, RefreshBuildsTheListsAndWaitsForBothSides) {
  PlayAnalysisBoard.SlowChecked = true;
  // "Q" is no hashmark, and the refresh falls back to the middle, "M". The down's index counts
  // from 0, so 2 becomes third down.
  PlayAnalysisBoard.Hashmark = "Q";
  PlayAnalysisBoard.DownIndex = 2;
  ASSERT_TRUE(PlayAnalysisBoard.RunTexts.empty());
  PlayAnalysisDisplayGrid();
  EXPECT_EQ(Game.BallHash, "M");
  EXPECT_EQ(Game.CurrentDown, 3);
  EXPECT_EQ(Game.OffenseTempo, 3);
  EXPECT_FALSE(PlayAnalysisBoard.RunTexts.empty());
  // With no offense chosen the refresh must leave the game alone: index 0 would have set first
  // down, yet the down stays 3.
  Game.OffenseSide = 0;
  PlayAnalysisBoard.DownIndex = 0;
  PlayAnalysisDisplayGrid();
  EXPECT_EQ(Game.CurrentDown, 3);
}

}  // namespace
}  // namespace gv
