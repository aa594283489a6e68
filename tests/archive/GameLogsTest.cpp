// The game logs: the rows of a season, where a roster slot's lines stand in the box file, the
// line layouts of the tabs, the ownership test, the default tab and the text report.
#include <gtest/gtest.h>

#include "archive/ArchiveBoxFiles.h"
#include "archive/GameLogs.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Runs the game logs on the fixture league with headless services. Each test starts from a loaded
// league and an activated log, then drives the click and display calls or hands made-up records
// straight to the line builders. A test that needs a played game appends its score, writes its box
// file and then chooses the team, before it sets the slot data and displays the player. Results
// are read back from the shared GameLogs, League and Report globals.
class GameLogsTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    UseHeadlessServices();
    // The folder has to be set before LoadLeague, and the league loaded before the logs are
    // activated.
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    LoadLeague();
    ActivateGameLogs();
  }
  // Picks team `team` in the team list.
  static void ChooseTeam(int team) {
    // The click takes a position in the list, not a team number, so the number is looked up first.
    // A team that is not listed leaves the choice as it was.
    for (std::size_t k = 0; k < GameLogs.ListedTeamNumbers.size(); ++k)
      if (GameLogs.ListedTeamNumbers[k] == team) GameLogsTeamClick(static_cast<int>(k));
  }
  static int EntryOfSlot(int slot) {
    for (std::size_t k = 0; k < GameLogs.ListedPlayerSlots.size(); ++k)
      if (GameLogs.ListedPlayerSlots[k] == slot) return static_cast<int>(k);
    return -1;
  }
};

TEST_F(GameLogsTest, LinesOfASlotStandAtTheirRecords) {
  struct Case {
    int slot;
    bool home;
    int64_t line, box;
  };
  for (const Case& c : {Case{1, false, 441, 401}, Case{75, true, 590, 550}, Case{76, false, 2301, 951},
                        Case{80, true, 2330, 980}, Case{100, true, 2350, 1000}}) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(GameLogLineRecord(c.slot, c.home), c.line);
    EXPECT_EQ(GameLogBoxRecord(c.slot, c.home), c.box);
  }
}

TEST_F(GameLogsTest, TeamWith25GamesGets27RowsAndLinesAreReadFromTheBoxFiles) {
  ChooseTeam(2);
  // Visitor 1 plays at home team 2 with 10 points against g, in week g with box number g.
  for (int g = 1; g <= 25; ++g) test::AppendGameScores(1, 2, 10, g, g, g);
  // Game 1: slot 80 of the home side played.
  test::BoxImage box(1, 2, 1);
  PlayerSeasonStats line;
  line.Games = 1;
  line.Tackles = 7;
  box.Line(2, 80, line);
  Stat2000Record block;
  block.PlaysOnDefense = 40;
  block.MissedTackles = 2;
  block.Blitzes = 3;
  block.DefenseCountB = 6;  // targets
  block.DefenseCountC = 4;  // completions
  box.Box(2, 80, block);
  ASSERT_TRUE(box.Write("BOX1.BOX"));
  // Chosen again now that the 25 scores and the box file exist.
  ChooseTeam(2);
  // Index 1 although team 2 is chosen: these arrays do not go by the team number.
  League.SlotTeamGamesPlayed[1] = 25;
  League.SlotPlayerIds[1][80].FullName = "Slot,Eighty";
  League.SlotPlayerIds[1][80].OffensePosition = "";
  League.SlotPlayerIds[1][80].DefensePosition = "LB";
  League.SlotPlayerStats[ReplayStatSet][1][80] = PlayerSeasonStats{};
  // The season has to be able to hold the box line: 7 tackles in one game fit into 50 in 10 games.
  League.SlotPlayerStats[ReplayStatSet][1][80].Games = 10;
  League.SlotPlayerStats[ReplayStatSet][1][80].Tackles = 50;
  League.SlotPlayerTraits[1][80].PlaysOnDefense[0] = 400;
  // An empty real line leaves the default tab to the positions alone.
  League.SlotPlayerStats[RealStatSet][1][80] = PlayerSeasonStats{};
  GameLogs.SelectedPlayerSlot = 80;
  GameLogs.DefaultTabChosen = 0;
  DisplayGameLogPlayer();
  const GridData& g = GameLogs.LogGrid;
  // One heading row, 25 games and the totals row, which is therefore row 26.
  ASSERT_EQ(g.Rows(), 27);
  EXPECT_EQ(GameLogs.Tab, 3);  // a defensive position only: "Def"
  EXPECT_EQ(g.Text(0, 2), GameLogTitle(3));
  EXPECT_EQ(g.Text(1, 0), "1");
  EXPECT_EQ(g.Text(1, 1), LeagueTables.TeamAbbreviations[1]);
  // 40 plays, 7 tackles, 2 missed tackles, 3 blitzes, then completions before targets. The text is
  // 48 characters wide, like the 47 dashes and a space of a game not played; the totals are three
  // wider.
  EXPECT_EQ(g.Text(1, 2), "   40   7   0   0   0   0   0   2   0   3    4-6");
  // Games without a box file read as games he did not play.
  EXPECT_EQ(g.Text(2, 2), std::string(47, '-') + " ");
  EXPECT_EQ(g.Text(26, 0), " T");
  EXPECT_EQ(g.Text(26, 2).size(), 51u);
}

TEST_F(GameLogsTest, DefensiveLineDropsImpossibleBoxCounts) {
  PlayerSeasonStats s;
  s.Games = 1;
  s.Tackles = 5;
  Stat2000Record b;
  b.PlaysOnDefense = 30;
  b.MissedTackles = 60;
  b.Blitzes = 2;
  b.DefenseCountB = 9;
  b.DefenseCountC = 5;
  // 60 missed tackles are more than a game can have. That one count also blanks the blitzes and
  // the targets pair, while the plays and tackles stay. With 50 the same record shows them all.
  EXPECT_EQ(LogGameLine(3, s, b), "   30   5   0   0   0   0   0   0   0   0    0-0");
  b.MissedTackles = 50;
  EXPECT_EQ(LogGameLine(3, s, b), "   30   5   0   0   0   0   0  50   0   2    5-9");
}

TEST_F(GameLogsTest, LayoutsOfTheOtherTabs) {
  PlayerSeasonStats s;
  s.Games = 1;
  s.RushAttempts = 3;
  s.RushYards = 10;
  s.PassAttempts = 10;
  s.PassCompletions = 10;
  s.ExtraPointsMade = 0;
  s.ExtraPointsAttempted = 0;
  s.FieldGoalsMade = 2;
  s.FieldGoalsAttempted = 3;
  s.FieldGoalLong = 48;
  Stat2000Record b;
  b.Penalties = 2;
  b.PenaltyYards = 15;
  b.PlaysOnOffense = 55;
  b.StartsOnOffense = 1;
  EXPECT_EQ(LogGameLine(0, s, b), "   3   10   3.3   0   0   0   0   0");
  // 10 of 10 for no yards, touchdowns or interceptions: the completion and interception parts are
  // each capped at 2.375, the other two are 0, and 4.75 / 6 * 100 gives 79.2 after rounding.
  EXPECT_EQ(LogPasserRating(s), 79.2);
  EXPECT_EQ(LogGameLine(2, s, b).substr(LogGameLine(2, s, b).size() - 6), "  79.2");
  // The last column is points: two field goals make 6.
  EXPECT_EQ(LogGameLine(6, s, b), "  0-0    2-3    0-0    0-0   48    6");
  EXPECT_EQ(LogGameLine(7, s, b), "  2   15");
  EXPECT_EQ(LogGameLine(8, s, b), "  55   X       0   0");
  PlayerTraits t;
  PlayerExtraStats x;
  EXPECT_EQ(LogTotalsLine(6, s, t, x, 0), "  0-0    2-3    0-0    0-0   48    6");
  // Tab 8 gives no totals text here, whereas tab 6 totals use the layout of a game line.
  EXPECT_EQ(LogTotalsLine(8, s, t, x, 0), "");
}

TEST_F(GameLogsTest, DefaultTabFollowsTheRealLineAndPositions) {
  PlayerIdentity id;
  id.OffensePosition = "RB";
  PlayerSeasonStats r;
  r.RushAttempts = 4;
  r.KickReturns = 20;
  EXPECT_EQ(LogDefaultTab(r, id), 0);  // a returner with carries opens on "Run"
  // Cleared so that the carries and returns above do not decide the next cases.
  r = PlayerSeasonStats{};
  r.Punts = 60;
  id.OffensePosition = "";
  id.DefensePosition = "S";
  EXPECT_EQ(LogDefaultTab(r, id), 3);  // a punter with a defensive position only
  id.DefensePosition = "";
  EXPECT_EQ(LogDefaultTab(r, id), 5);
  // The 60 punts are still in the line, so passes outrank them.
  r.PassAttempts = 5;
  EXPECT_EQ(LogDefaultTab(r, id), 2);
}

TEST_F(GameLogsTest, ALineThePlayersSeasonCannotHoldShowsAnEmptyCell) {
  test::AppendGameScores(1, 2, 10, 7, 1, 1);
  test::BoxImage box(1, 2, 1);
  PlayerSeasonStats line;
  line.Games = 1;
  line.RushAttempts = 30;
  box.Line(1, 5, line);
  ASSERT_TRUE(box.Write("BOX1.BOX"));
  ChooseTeam(1);
  League.SlotTeamGamesPlayed[1] = 1;
  League.SlotPlayerStats[ReplayStatSet][1][5].Games = 4;
  League.SlotPlayerStats[ReplayStatSet][1][5].RushAttempts = 12;
  GameLogs.SelectedPlayerSlot = 5;
  // Marks the tab as already chosen, so the display keeps tab 0.
  GameLogs.DefaultTabChosen = 1;
  GameLogs.Tab = 0;
  DisplayGameLogPlayer();
  // 30 carries in one game cannot belong to a season of 12. The cell is empty, not dashed as for a
  // game without a box file.
  EXPECT_EQ(GameLogs.LogGrid.Text(1, 2), "");
}

TEST_F(GameLogsTest, ViewPrintWritesTheLogUnderGameLogs) {
  ChooseTeam(1);
  ASSERT_FALSE(GameLogs.PlayerList.empty());
  GameLogsPlayerClick(0);
  GameLogViewPrint();
  EXPECT_EQ(Report.ReportKind, "GAMELOGS");
  EXPECT_EQ(GameLogs.LogShownInReport, 1);
  const auto text = ReadFileBytes(Folders.LeagueFolder + ReportFileName);
  ASSERT_TRUE(text.has_value());
  const auto lines = SplitFileLines(*text);
  const int p = GameLogs.SelectedPlayerSlot;
  EXPECT_EQ(lines[0], League.PlayerFirstNames[1][p] + " " + League.PlayerLastNames[1][p] + " Game Logs");
  EXPECT_EQ(lines[1], "");
  // The first seven characters belong to the columns before the line text.
  EXPECT_EQ(lines[2].substr(7), GameLogs.LogGrid.Text(0, 2));
  // While the log is shown in the report an activation keeps it.
  const int rows = GameLogs.LogGrid.Rows();
  ActivateGameLogs();
  EXPECT_EQ(GameLogs.LogGrid.Rows(), rows);
}

}  // namespace
}  // namespace gv
