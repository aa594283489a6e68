// The "Box" tab's team comparison: value columns, the possession clock, the capped fourth
// downs shown without touching the game's counts, the challenges line of a game with a
// challenge, and the net offence it stores.
#include <gtest/gtest.h>

#include <string>

#include "session/SidePanels.h"
#include "display/SidePanelsGameStats.h"
#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "stats/TeamStatTables.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Returns the first line that starts with the label, or an empty string. A substr beyond the end
// of that empty result throws, so a missing line fails the test instead of passing unnoticed.
std::string LineOf(const std::string& label) {
  for (const PanelLine& line : SidePanels.GameStats.Lines) {
    if (line.Text.rfind(label, 0) == 0) return line.Text;
  }
  return "";
}

TEST(GameStatsPossessionText, NearestWholeSecond) {
  // Exactly half a second rounds up: 1798.5 becomes 1799, which is 29:59. Rounding half to even
  // would give 29:58.
  EXPECT_EQ(GameStatsPossessionText(1798.5), "29:59");
  EXPECT_EQ(GameStatsPossessionText(1867.6), "31:08");
  EXPECT_EQ(GameStatsPossessionText(605), "10:05");
}

TEST(GameStatsComparison, ValuesEndInTheirColumns) {
  League.SlotTeamNumber[1] = 3;
  League.SlotTeamNumber[2] = 4;
  TeamStats.TeamPassCompletions[1] = 14;
  TeamStats.TeamPassAttempts[1] = 22;
  TeamStats.TeamPassingYards[1] = 180;
  TeamStats.TeamPassCompletions[2] = 3;
  TeamStats.TeamPassAttempts[2] = 9;
  TeamStats.TeamPassingYards[2] = 41;
  TeamStats.TeamRushingYards[1] = 100;
  Game.TeamSackYardsLost[1] = 12;
  Game.FourthDownAttempts[1] = 1;
  Game.FourthDownConversions[1] = 3;
  // The record is found by league team number, 3 for side 1, and not by side. Index 1 holds this
  // game's value.
  League.TeamMiscRecords[3].TimeOfPossession[1] = 1798.5;
  DisplayGameStatsComparison();
  const std::string passes = LineOf("Passes");
  EXPECT_EQ(passes, "Passes       14-22-180     3-9-41");
  EXPECT_EQ(passes.find("180") + 3, 22u) << "side 1 ends in column 22";
  EXPECT_EQ(passes.size(), 33u) << "side 2 ends in column 33";
  ProgramSettings.PassingColumnOrder = 1;
  // The second draw must replace the old lines. LineOf takes the first match, so leftovers would
  // still show 14-22.
  DisplayGameStatsComparison();
  EXPECT_EQ(LineOf("Passes").substr(13, 9), "22-14-180");
  EXPECT_EQ(LineOf("Time").substr(17, 5), "29:59");
  // Three conversions on one attempt are capped at the attempts and shown as 1-1.
  EXPECT_EQ(LineOf("Fourth Down").substr(19, 3), "1-1");
  EXPECT_EQ(Game.FourthDownConversions[1], 3) << "the display caps what it shows only";
  EXPECT_DOUBLE_EQ(League.TeamMiscRecords[3].TimeOfPossession[1], 1798.5);
  // 180 passing + 100 rushing - 12 lost to sacks = 268, which the display stores in the game as
  // well as printing it.
  EXPECT_EQ(Game.TeamNetOffense[1], 268);
  EXPECT_EQ(LineOf("Net Offense").substr(19, 3), "268");
  EXPECT_DOUBLE_EQ(SidePanels.GameStats.Lines.front().Left, 250);
  EXPECT_DOUBLE_EQ(SidePanels.GameStats.Top, 10);
}

TEST(GameStatsComparison, ChallengesOnlyOnceACoachHasChallenged) {
  League.SlotTeamNumber[1] = 3;
  League.SlotTeamNumber[2] = 4;
  DisplayGameStatsComparison();
  EXPECT_EQ(LineOf("Challenges"), "");
  // One team's challenge is enough to bring up the line for both, with side 1 at 0-0. The text
  // puts won before made, so 2 made and 1 won read "1-2".
  League.TeamMiscRecords[4].GameByteA[1] = 2;  // made
  League.TeamMiscRecords[4].GameByteB[1] = 1;  // won
  League.TeamMiscRecords[4].GameByteA[0] = 9;  // the season's: not this game's
  DisplayGameStatsComparison();
  EXPECT_EQ(LineOf("Challenges"), "Challenges         0-0        1-2");
  // Between the blitzes and the time of possession.
  const auto& lines = SidePanels.GameStats.Lines;
  size_t at = 0;
  while (at < lines.size() && lines[at].Text.rfind("Challenges", 0) != 0) ++at;
  // Stops the test if the line is missing or last, before the neighbour after it is read.
  ASSERT_LT(at + 1, lines.size());
  EXPECT_EQ(lines[at - 1].Text.substr(0, 7), "Blitzes");
  EXPECT_EQ(lines[at + 1].Text.substr(0, 4), "Time");
}

}  // namespace
}  // namespace gv
