// The second-monitor window's data: the size defaults, the layout by the window's size, the
// lineup grids (headers, ratings, the kick states' formation 1, the row-to-player tables),
// the records, the clicks, the close, and the box score written without touching the game's
// values or the report file.
#include <gtest/gtest.h>

#include <string>

#include "display/sideviews/DualMonitor.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/ReportText.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Fills the global league and game state so that each grid cell can be traced to its source: side
// 1 has the ball in formation 4, side 2 defends in formation 2, and the player numbers tell
// formation and slot.
class SecondMonitor : public ::testing::Test {
 protected:
  void SetUp() override {
    Folders.LeagueFolder = "C:\\League\\";
    Folders.TeamLogoFolder = "C:\\Logos\\";
    for (int side = 1; side <= 2; ++side) {
      // The sides hold teams 3 and 4, the numbers under which the logo test files its image names.
      League.SlotTeamNumber[side] = side + 2;
      League.SlotTeam[side].Nickname = side == 1 ? "Comets" : "Rivers";
      League.SlotTeam[side].LocationName = side == 1 ? "Avalon" : "Brookfield";
      for (int slot = 1; slot <= 11; ++slot) {
        // Slot s holds player s in offense formation 1 and 20 + s in formation 4, and on defense
        // 40 + s in formation 1 and 60 + s in formation 2. Player 23 can thus only be slot 3 of
        // offense formation 4.
        League.OffenseLineups[side][1][slot] = static_cast<uint8_t>(slot);
        League.OffenseLineups[side][4][slot] = static_cast<uint8_t>(20 + slot);
        League.DefenseLineups[side][1][slot] = static_cast<uint8_t>(40 + slot);
        League.DefenseLineups[side][2][slot] = static_cast<uint8_t>(60 + slot);
      }
      for (int p = 1; p <= 80; ++p) {
        League.PlayerFirstNames[side][p] = "F" + std::to_string(p);
        League.PlayerLastNames[side][p] = "L" + std::to_string(p);
      }
    }
    // The slot comes first and the formation second here, while the lineups above take the side,
    // the formation and then the slot.
    Formations.OffenseSlotPositions[1][4] = "WR";
    Formations.OffenseSlotPositions[7][4] = "LT";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 4;
    Game.DefenseFormation = 2;
    Game.PlayboxState = "OFFENSE";
    League.SlotPlayerRatings[1][21].ReceivingRating = 12;
    // Different values for the two kinds of blocking, so that their mean of 7.5 cannot be mistaken
    // for either.
    League.SlotPlayerRatings[1][27].RunBlocking = 8;
    League.SlotPlayerRatings[1][27].PassBlocking = 7;
    League.SlotPlayerRatings[2][61].OverallDefense = 9;
  }
};

TEST_F(SecondMonitor, SizeDefaultsOnFirstUseAndTooSmallSizes) {
  LoadDualMonitor();
  EXPECT_EQ(ProgramSettings.SecondWindowWidth, 16000);
  EXPECT_EQ(ProgramSettings.SecondWindowHeight, 11000);
  EXPECT_EQ(ProgramSettings.Byte(539), 99);
  EXPECT_EQ(DualMonitor.WindowWidth, 16000);
  // One below the smallest width accepted. The height of 9000 must survive, since each measure is
  // checked by itself.
  ProgramSettings.SecondWindowWidth = 999;
  ProgramSettings.SecondWindowHeight = 9000;
  LoadDualMonitor();
  EXPECT_EQ(ProgramSettings.SecondWindowWidth, 16000);
  EXPECT_EQ(ProgramSettings.SecondWindowHeight, 9000);
  // Exactly 1000 is still accepted.
  ProgramSettings.SecondWindowWidth = 1000;
  LoadDualMonitor();
  EXPECT_EQ(ProgramSettings.SecondWindowWidth, 1000);
}

TEST_F(SecondMonitor, LineupGridsWithRatingsAndPlayers) {
  LoadDualMonitor();
  DualDisplay();
  // Text takes the row and then the column: row 0 is the heading, column 0 the position and column
  // 1 the player with his rating.
  const GridData& offense = DualMonitor.OffenseGrids[1].Data;
  EXPECT_EQ(offense.Text(0, 1), "Comets Offense");
  EXPECT_EQ(DualMonitor.DefenseGrids[1].Data.Text(0, 1), "Defense");
  EXPECT_EQ(offense.Text(1, 0), "WR");
  EXPECT_EQ(offense.Text(1, 1), "F21 L21 10+");
  // The lineman's number is the mean of his run and pass blocking, (8 + 7) / 2.
  EXPECT_EQ(offense.Text(7, 1), "F27 L27 7.5");
  // The set-up gives slot 6 no position, so the cell ends with the space after the name and shows
  // no rating, not even a 0.
  EXPECT_EQ(offense.Text(6, 1), "F26 L26 ");
  // The side not on offence shows formation 1; the side on defence its own formation.
  EXPECT_EQ(DualMonitor.OffenseRowPlayers[2][3], 3);
  // Side 2 defends in formation 2, so row 1 is player 61. Side 1 is not defending and falls back
  // to formation 1, which puts player 41 there.
  EXPECT_EQ(DualMonitor.DefenseGrids[2].Data.Text(1, 1), "F61 L61 9");
  EXPECT_EQ(DualMonitor.DefenseRowPlayers[1][1], 41);
  EXPECT_EQ(DualMonitor.Caption, "Avalon @ Brookfield");
  // The formations in Game stay 4 and 2, but in a kick state both sides show formation 1: row 1
  // changes from player 21 to 1 on offense and from 61 to 41 on defense.
  Game.PlayboxState = "KICKOFF";
  DualDisplay();
  EXPECT_EQ(DualMonitor.OffenseRowPlayers[1][1], 1);
  EXPECT_EQ(DualMonitor.DefenseRowPlayers[2][1], 41);
}

TEST_F(SecondMonitor, RatingTexts) {
  // Only values above 10 become "10+"; 10 itself is printed as it is, and whole numbers carry no
  // decimal point.
  EXPECT_EQ(LineupRatingText(12), "10+");
  EXPECT_EQ(LineupRatingText(10.5), "10+");
  EXPECT_EQ(LineupRatingText(10), "10");
  EXPECT_EQ(LineupRatingText(7.5), "7.5");
  EXPECT_EQ(LineupRatingText(0), "0");
}

TEST_F(SecondMonitor, LayoutAtTheDefaultSizeKeepsItsPartsApart) {
  LoadDualMonitor();
  DualDisplay();
  const FormControl& box = DualMonitorForm.At("BoxPicture");
  for (int s = 1; s <= 2; ++s) {
    for (const char* name : {"OffenseLineupGrid", "DefenseLineupGrid", "RecordLabel", "TeamImage"}) {
      const FormControl& c = DualMonitorForm.At(name, s);
      // Each part must lie wholly left or wholly right of the box score; edges that touch count as
      // apart.
      const bool apart = c.Left + c.Width <= box.Left || c.Left >= box.Left + box.Width;
      EXPECT_TRUE(apart) << name << s;
    }
    const FormControl& offense = DualMonitorForm.At("OffenseLineupGrid", s);
    const FormControl& defense = DualMonitorForm.At("DefenseLineupGrid", s);
    // Within one side the order from top to bottom is offense grid, defense grid, logo and record,
    // none reaching into the next.
    EXPECT_LE(offense.Top + offense.Height, defense.Top);
    EXPECT_LE(defense.Top + defense.Height, DualMonitorForm.At("TeamImage", s).Top);
    EXPECT_LE(DualMonitorForm.At("TeamImage", s).Top + DualMonitorForm.At("TeamImage", s).Height,
              DualMonitorForm.At("RecordLabel", s).Top);
  }
}

TEST_F(SecondMonitor, RecordsOnlyForTeamsWithGames) {
  League.SlotTeam[1].Wins = 3;
  League.SlotTeam[1].Losses = 1;
  League.SlotTeam[1].Ties = 1;
  // The set-up gives neither side a record, so side 2 still has no games and its label must stay
  // hidden.
  DualDisplay();
  EXPECT_TRUE(DualMonitorForm.At("RecordLabel", 1).Visible);
  EXPECT_EQ(DualMonitorForm.At("RecordLabel", 1).Caption, "3-1-1");
  EXPECT_EQ(DualMonitorForm.At("RecordLabel", 1).ToolTip, "Avalon record: 3-1-1");
  EXPECT_FALSE(DualMonitorForm.At("RecordLabel", 2).Visible);
}

TEST_F(SecondMonitor, LogosBySizeNameAndEnding) {
  // Logo names are filed by team number, 3 for side 1 and 4 for side 2, not by side.
  League.TeamMiscRecords[3].LogoImageFile = "Avalon.jpg";
  League.TeamMiscRecords[4].LogoImageFile = "Brook.png";
  test::WriteHostFile("Logos/Avalon.jpg", "\xFF\xD8\xFF\xE0" + std::string(247, 'x'));  // 251 bytes
  DualDisplay();
  EXPECT_TRUE(DualMonitorForm.At("TeamImage", 1).Visible);
  EXPECT_FALSE(DualMonitorForm.At("TeamImage", 2).Visible);
  // One byte less than before and the logo disappears: a file must be longer than 250 bytes to be
  // shown.
  test::WriteHostFile("Logos/Avalon.jpg", "\xFF\xD8\xFF\xE0" + std::string(246, 'x'));  // 250 bytes
  DualDisplay();
  EXPECT_FALSE(DualMonitorForm.At("TeamImage", 1).Visible);
  // The name now points out of the logo folder. FileLength gives -1 for a file that does not
  // exist.
  League.TeamMiscRecords[3].LogoImageFile = "..\\Avalon.jpg";
  DualDisplay();
  EXPECT_EQ(FileLength("C:\\Avalon.jpg"), -1);  // no file is made
}

TEST_F(SecondMonitor, ClicksOpenThePlayerOfTheRow) {
  // Has to run before any click, as it fills the tables that turn a grid row into a player.
  DualDisplay();
  ClearOpenedWindowRequests();
  // Arguments are offense or defense grid, side and row. Row 0 is the heading and has no player.
  DualMonitorGridClick(true, 2, 0);
  EXPECT_TRUE(OpenedWindowRequests().empty());
  DualMonitorGridClick(true, 1, 3);
  ASSERT_EQ(OpenedWindowRequests().size(), 1u);
  EXPECT_EQ(OpenedWindowRequests()[0], "PLAYERFORM");
  EXPECT_EQ(League.CurrentTeamSlot, 1);
  EXPECT_EQ(League.CurrentPlayerIndex, 23);
  DualMonitorGridClick(false, 2, 2);
  EXPECT_EQ(League.CurrentPlayerIndex, 62);
  Game.PlayClockInUse = "Y";
  Game.PlayClockSeconds = 9;
  DualMonitorGridClick(false, 2, 2);
  // Two requests in all, from the two clicks before the clock was set; the one at nine seconds
  // added none.
  EXPECT_EQ(OpenedWindowRequests().size(), 2u);
}

TEST_F(SecondMonitor, AGridClickOpensAPlayerOnlyOnThisUsersTurn) {
  DualDisplay();
  ClearOpenedWindowRequests();
  // Ten seconds on the clock are enough (nine are not, as above).
  Game.PlayClockInUse = "Y";
  Game.PlayClockSeconds = 10;
  DualMonitorGridClick(true, 1, 3);
  ASSERT_EQ(OpenedWindowRequests().size(), 1u);

  // Side 1's offence calls: on the host coaching side 2 and on the client coaching side 2 a click
  // opens nothing; on the computer coaching side 1 it opens the player.
  struct Case {
    bool hosting;
    int mySide;
    bool opens;
  };
  const Case cases[] = {{true, 2, false}, {false, 2, false}, {true, 1, true}, {false, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hosting ? "host " : "client ") + std::to_string(c.mySide));
    Game.InternetHostActive = c.hosting ? "Y" : "N";
    Game.InternetClientActive = c.hosting ? "N" : "Y";
    // 3 - mySide is the other side, so host and client always coach opposite sides.
    Game.InternetHostTeamSide = c.hosting ? c.mySide : 3 - c.mySide;
    Game.InternetClientTeamSide = c.hosting ? 3 - c.mySide : c.mySide;
    ClearOpenedWindowRequests();
    // Reset so that a refused click is seen by the 0 it leaves, and an accepted one by player 62.
    League.CurrentPlayerIndex = 0;
    // The click is on side 2's defense in every case. What decides is whether this user coaches
    // side 1, whose turn it is, not whose player was clicked.
    DualMonitorGridClick(false, 2, 2);
    EXPECT_EQ(Game.LocalTurnToAct, c.opens ? "Y" : "N");
    EXPECT_EQ(OpenedWindowRequests().size(), c.opens ? 1u : 0u);
    EXPECT_EQ(League.CurrentPlayerIndex, c.opens ? 62 : 0);
  }
}

TEST_F(SecondMonitor, ClosingSwitchesTheSettingOffAndSavesIt) {
  ProgramSettings.SecondWindowOn = 1;
  CloseDualMonitor();
  EXPECT_EQ(ProgramSettings.SecondWindowOn, 0);
  // Sets the settings up anew, so the next check does not rest on the value the close left in
  // memory.
  InitializeProgramSettings();
  EXPECT_EQ(ProgramSettings.SecondWindowOn, 0);
}

TEST_F(SecondMonitor, BoxScoreLeavesGameValuesAndTheReportFileAlone) {
  // Values picked to expose a change: 77 would move if the 5 sack yards were applied to it in
  // place, and 3 conversions from 1 attempt would not survive being brought into line.
  Game.TeamSackYardsLost[1] = 5;
  Game.TeamNetOffense[1] = 77;
  Game.FourthDownAttempts[1] = 1;
  Game.FourthDownConversions[1] = 3;
  // The report state is shared with the printed reports. It is given contents unlike a box
  // score's, so that anything not put back afterwards is noticed.
  Report.ReportKind = "TEAMREPORT";
  Report.ReportFilePath = "C:\\elsewhere.txt";
  Report.ReportLines = {"kept"};
  League.CurrentStatSet = 2;
  League.CurrentTeamSlot = 4;
  // Every layout is drawn and checked in turn, so a value disturbed by just one of them is
  // reported with that layout's name.
  for (const char* layout : {"SIDEBYSIDE", "TRADITIONA", "EXPANDED2"}) {
    ProgramSettings.BoxScoreLayout = layout;
    DualDisplay();
    EXPECT_FALSE(DualMonitor.BoxLines.empty()) << layout;
    EXPECT_EQ(DualMonitor.BoxLines.front().substr(0, 1), " ");
    EXPECT_EQ(Game.TeamNetOffense[1], 77) << layout;
    EXPECT_EQ(Game.FourthDownConversions[1], 3) << layout;
    EXPECT_EQ(Report.ReportKind, "TEAMREPORT");
    EXPECT_EQ(Report.ReportFilePath, "C:\\elsewhere.txt");
    EXPECT_EQ(Report.ReportLines, std::vector<std::string>{"kept"});
    EXPECT_EQ(Report.OnScreenBoxPrint, 0);
    EXPECT_EQ(League.CurrentStatSet, 2);
    EXPECT_EQ(League.CurrentTeamSlot, 4);
  }
  // The box score goes to BoxLines only; no report file may appear in the league folder.
  EXPECT_EQ(FileLength("C:\\League\\TEMPGRV.TXT"), -1);
}

}  // namespace
}  // namespace gv
