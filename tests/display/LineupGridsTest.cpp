// Who is on the field: the lineup grids' rows (ratings, blocking at tight end, rest and
// position marks, fatigue, hidden ratings, the kicking roles), the inset lineups' shorter
// forms, and the out-of-game lists' passes, statuses and row players.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "session/DisplayState.h"
#include "display/LineupGrids.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "engine/lineups/LineupWork.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Side 1 is on offence in formation 3 and side 2 on defence in formation 4. The numbering differs
// between the two displays: side 1 is in LineupGrids[1] but in InsetLineups[2], and side 2 the
// other way round.
class Lineups : public ::testing::Test {
 protected:
  void SetUp() override {
    Session.GameSessionActive = "Y";
    Game.InstantGame = "N";
    Game.PlayboxState = "OFFENSE";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 3;
    Game.DefenseFormation = 4;
    League.SlotTeamNumber[1] = 5;
    League.SlotTeamNumber[2] = 6;
    // The names carry a season year, a league mark and padding on purpose. The grid heading cuts
    // "1999 Boston    " to "Boston", and the inset cuts "New York (A)   " to "New York".
    League.SlotTeam[1].LocationName = "1999 Boston    ";
    League.SlotTeam[2].LocationName = "New York (A)   ";
    FormControl& tab = GameForm.At("InfoTab");
    // The order matters because ListIndex selects by position: 1 is the "Line" tab and 5 is "Out".
    tab.Items = {"Play", "Line", "Box", "Stat", "Use", "Out", "Man", "YTD", "Sct"};
    tab.ListIndex = 1;
    tab.Width = 3560;
    for (int k = 1; k <= 2; ++k) {
      GameForm.At("LineupGrid", k).Width = 1600;
      GameForm.At("LineupGrid", k).Height = 3900;
      GameForm.At("InsetLineupGrid", k).Width = 2400;
    }
    for (int s = 1; s <= 2; ++s) {
      // Full meters keep fatigue out of the rows, so a percentage appears only where a test lowers
      // a meter.
      for (int p = 1; p <= RosterSize; ++p) League.FatigueMeter[s][p] = 100;
    }
  }
  // Offensive lineup slot `slot` of side 1 holds roster slot `p`, a player at `position`.
  static void Offense(int slot, int p, const std::string& name, const std::string& position) {
    // The formation index 3 must match OffenseFormation in SetUp, and team number 5 must match
    // SlotTeamNumber[1]. A test that changes either one has to fill the lineup itself.
    League.OffenseLineups[1][3][slot] = static_cast<uint8_t>(p);
    League.PlayerLastNames[1][p] = name;
    League.SlotPlayerIds[1][p].TeamNumber = 5;
    League.SlotPlayerIds[1][p].OffensePosition = position;
  }
  // Row 0 is the heading and row n is lineup slot n. Column 0 holds the position, column 1 the
  // name with its rating, and column 2 the fatigue.
  static std::string Cell(int grid, int row, int col) { return Display.LineupGrids[grid].Data.Text(row, col); }
  static std::string Inset(int grid, int row, int col) { return Display.InsetLineups[grid].Data.Text(row, col); }
};

TEST_F(Lineups, LinemanRatingIsTheMeanOfTheBlockingValuesHalvesKept) {
  Formations.OffenseSlotPositions[8][3] = "G";
  Offense(8, 20, "Miller", "G");
  // The mean of 7 and 6 is 6.5. The grid shows the half, while the inset drops it and shows 6 in a
  // column of its own.
  League.SlotPlayerRatings[1][20].RunBlocking = 7;
  League.SlotPlayerRatings[1][20].PassBlocking = 6;
  DisplayLineupGrids();
  EXPECT_EQ(Cell(1, 8, 0), "G");
  EXPECT_EQ(Cell(1, 8, 1), "Miller 6.5");
  EXPECT_EQ(Cell(1, 0, 1), "Boston");
  DisplayInsetLineups();
  EXPECT_EQ(Inset(2, 8, 2), "6");
  EXPECT_EQ(Inset(2, 8, 1), "Miller");
  EXPECT_EQ(Inset(1, 0, 1), "New York") << "the inset drops the league mark";
}

TEST_F(Lineups, GuardAtTightEndBlocksOutOfPosition) {
  Formations.OffenseSlotPositions[4][3] = "TE";
  Offense(4, 21, "Jones", "G");
  // The plain mean of 8 and 9 would be 8.5. A guard lined up at tight end is shown as 6 instead,
  // with "-Bk" for a blocking value and an asterisk for playing out of position.
  League.SlotPlayerRatings[1][21].RunBlocking = 8;
  League.SlotPlayerRatings[1][21].PassBlocking = 9;
  DisplayLineupGrids();
  EXPECT_EQ(Cell(1, 4, 1), "Jones 6-Bk*");
  League.RestPlaysLeft[1][21] = 3;
  DisplayLineupGrids();
  EXPECT_EQ(Cell(1, 4, 1), "Jones 5-Bk*") << "resting and out of position: one mark";
  // Hiding the ratings removes the number and "-Bk" from the grid, but the asterisk stays because
  // it tells about position and rest, not about a rating.
  LeagueRules.HideRealStats = 1;
  DisplayLineupGrids();
  EXPECT_EQ(Cell(1, 4, 1), "Jones*");
  DisplayInsetLineups();
  EXPECT_NE(Inset(2, 4, 2).find("-Bk"), std::string::npos) << "the inset keeps the blocking value";
}

TEST_F(Lineups, ReceiverRatingsFatigueAndHiddenRatings) {
  Formations.OffenseSlotPositions[1][3] = "WR";
  Offense(1, 22, "Jones", "WR");
  // Ten is the highest number shown: exactly 10 stands plain, 11 and 12 both become "10+". A
  // rating of 0 is printed, not left blank.
  struct Case {
    int rating;
    const char* shown;
  } cases[] = {{10, "Jones 10"}, {11, "Jones 10+"}, {12, "Jones 10+"}, {0, "Jones 0"}};
  for (const Case& c : cases) {
    League.SlotPlayerRatings[1][22].ReceivingRating = static_cast<uint8_t>(c.rating);
    DisplayLineupGrids();
    EXPECT_EQ(Cell(1, 1, 1), c.shown) << c.rating;
  }
  // The meter is shown as a whole percentage, so 87.4 becomes 87. The grid also needs the
  // GameFatigueMeter rule, which the inset does not ask for.
  League.FatigueMeter[1][22] = 87.4;
  LeagueRules.GameFatigueMeter = 1;
  DisplayLineupGrids();
  EXPECT_EQ(Cell(1, 1, 2), "87%");
  LeagueRules.GameFatigueMeter = 0;
  DisplayLineupGrids();
  EXPECT_EQ(Cell(1, 1, 2), "") << "the rule is off";
  DisplayInsetLineups();
  EXPECT_EQ(Inset(2, 1, 1), "Jones(87)") << "the inset shows fatigue whatever the rule";
  League.FatigueMeter[1][22] = 99.5;
  LeagueRules.GameFatigueMeter = 1;
  DisplayLineupGrids();
  EXPECT_EQ(Cell(1, 1, 2), "") << "99.5 is fresh";
  LeagueRules.HideRealStats = 1;
  DisplayInsetLineups();
  EXPECT_EQ(Inset(2, 1, 2), "") << "receiver ratings are hidden in the inset too";
  // Setting 2 puts uniform numbers in the inset's rating column. They appear even though
  // HideRealStats is still on, since a uniform number is no rating.
  ProgramSettings.HorizontalLineupSidebar = 2;
  League.SlotPlayerIds[1][22].UniformNumber = 81;
  DisplayInsetLineups();
  EXPECT_EQ(Inset(2, 1, 2), "81");
}

TEST_F(Lineups, KickStatesListTheRoles) {
  Game.PlayboxState = "FIELDGOAL";
  // Each role has a fixed row in the grid: the second kick returner is in row 7 and the field goal
  // kicker in row 1. The padding after "Smith,J" is cut before the role is added.
  League.KickReturners[2][2] = 30;
  League.SlotPlayerIds[2][30].ShortName = "Smith,J   ";
  League.FieldGoalKicker[2] = 31;
  League.SlotPlayerIds[2][31].ShortName = "Kick,A";
  DisplayLineupGrids();
  EXPECT_EQ(Display.LineupGrids[2].Data.Text(7, 0), "Smith,J KR 2");
  EXPECT_EQ(Display.LineupGrids[2].Data.Text(1, 0), "Kick,A FG");
  EXPECT_EQ(Display.LineupGrids[2].Data.Text(10, 0), "");
  EXPECT_EQ(Display.LineupGrids[2].Data.Cols(), 5);
  // The first column takes the grid's full width of 1600, so the roles need no other column.
  EXPECT_EQ(Display.LineupGrids[2].Data.ColWidth(0), 1600);
  // The kicking roles fill the one column, and the team's heading stands over it.
  EXPECT_FALSE(Display.LineupGrids[2].Data.Text(0, 0).empty());
  for (int c = 1; c < 5; ++c) EXPECT_EQ(Display.LineupGrids[2].Data.Text(0, c), "") << c;
  // The same grid was just in its five-column kick layout, so this also checks that going back to
  // scrimmage restores three columns.
  Game.PlayboxState = "PUNT";
  DisplayLineupGrids();
  EXPECT_EQ(Display.LineupGrids[2].Data.Cols(), 3) << "a punt shows the scrimmage layout";
}

// A short name of ten letters cuts a long last name: the role shows the whole last name from
// the full name, with the first initial; a short name that holds the last name stays as it is.
TEST_F(Lineups, AKickingRoleShowsTheWholeLastName) {
  Game.PlayboxState = "PUNTRETURN";
  struct Case {
    const char* shortName;
    const char* fullName;
    const char* shown;
  };
  // Without a full name the cut "Satterfiel" has to stay. "Vanderbilt" fills all ten letters yet
  // is complete, so it gets no initial. "Oconnor,M" already has its comma and is kept, although
  // the full name is spelled differently.
  for (const Case& c : {Case{"Satterfiel", "Satterfield,Jon", "Satterfield,J PR"}, Case{"Smith,J   ", "Smith,John", "Smith,J PR"},
                        Case{"Satterfiel", "", "Satterfiel PR"}, Case{"Vanderbilt", "Vanderbilt,Ed", "Vanderbilt PR"},
                        Case{"Oconnor,M ", "O'Connor,Mike", "Oconnor,M PR"}}) {
    League.PuntReturner1[2] = 32;
    League.SlotPlayerIds[2][32].ShortName = c.shortName;
    League.SlotPlayerIds[2][32].FullName = c.fullName;
    DisplayLineupGrids();
    EXPECT_EQ(Display.LineupGrids[2].Data.Text(5, 0), c.shown) << c.fullName;
  }
}

TEST_F(Lineups, NothingUnlessTheLineTabIsOnTop) {
  GameForm.At("InfoTab").ListIndex = 5;
  // The colour is stored by team number, 5 here, not by the side's slot number 1.
  League.TeamMiscRecords[5].HomeBackColor = 0x123456;
  DisplayLineupGrids();
  EXPECT_EQ(Display.LineupGrids[1].Look.BackColor, -1);
  // Has shows that the label was not even created while another tab was on top.
  EXPECT_FALSE(GameForm.Has("TeamRatingLabel", 1));
  GameForm.At("InfoTab").ListIndex = 1;
  DisplayLineupGrids();
  EXPECT_EQ(Display.LineupGrids[1].Look.BackColor, 0x123456);
  // The second grid is set against the tab's right edge with 160 twips to spare, which puts it at
  // 1800. The grade label below starts at 60 + 4095 = 4155.
  EXPECT_DOUBLE_EQ(GameForm.At("LineupGrid", 2).Left, 3560 - 160 - 1600);
  const FormControl& label = GameForm.At("TeamRatingLabel", 1);
  EXPECT_DOUBLE_EQ(label.Top, 60 + 1.05 * 3900);
}

// The grades under the lineups are sized to their text: the defense's five lines (run, sack,
// pass, an empty line, overall) stand four times as tall as the offense's two lines take half
// of, and each is as wide as its longest line, not as all its lines put end to end.
TEST_F(Lineups, TheGradesUnderTheGridsAreSizedToTheirLines) {
  DisplayLineupGrids();
  const FormControl& offense = GameForm.At("TeamRatingLabel", 1);
  const FormControl& defense = GameForm.At("TeamRatingLabel", 2);
  ASSERT_NE(offense.Caption.find('\r'), std::string::npos) << offense.Caption;
  ASSERT_EQ(std::count(defense.Caption.begin(), defense.Caption.end(), '\r'), 4) << defense.Caption;
  // Five lines against two gives the ratio 2.5, because height follows the number of lines.
  EXPECT_DOUBLE_EQ(defense.Height / offense.Height, 5.0 / 2.0);
  // A line of a 9-point font is taller than the design's one-line room of 195 twips.
  EXPECT_GE(offense.Height, 2 * 9 * 20);
  for (const FormControl* label : {&offense, &defense}) {
    size_t longest = 0, start = 0;
    // The loop runs one step past the last character so that the final line, which has no carriage
    // return after it, is measured too. For "ab\rcde" it finds lengths 2 and 3 and keeps 3.
    for (size_t i = 0; i <= label->Caption.size(); ++i) {
      if (i < label->Caption.size() && label->Caption[i] != '\r') continue;
      longest = std::max(longest, i - start);
      start = i + 1;
    }
    EXPECT_GE(label->Width, longest * 100.0) << label->Caption;
    // Subtracting 4 leaves out the defense's four line breaks, so the limit is the width its
    // letters would need in a single row.
    EXPECT_LT(label->Width, (label->Caption.size() - 4) * 100.0) << label->Caption;
    // Still centred under its grid.
    const FormControl& grid = GameForm.At("LineupGrid", label == &offense ? 1 : 2);
    EXPECT_NEAR(label->Left + label->Width / 2, grid.Left + grid.Width / 2, 1);
  }
}

TEST_F(Lineups, PreGameBlanksThePlayerColumns) {
  Formations.OffenseSlotPositions[1][3] = "WR";
  Offense(1, 22, "Jones", "WR");
  // Before the game there is no lineup to show, so position and name are blank while the team
  // heading remains.
  Game.PlayboxState = "COINTOSS";
  DisplayLineupGrids();
  EXPECT_EQ(Cell(1, 1, 0), "");
  EXPECT_EQ(Cell(1, 1, 1), "");
  EXPECT_EQ(Cell(1, 0, 1), "Boston");
}

TEST_F(Lineups, DrawingLeavesTheWorkingValuesAsTheyWere) {
  Formations.OffenseSlotPositions[8][3] = "G";
  // A tackle in a guard's slot makes the drawing weigh whether he plays his own position, which is
  // where PlayingOwnPosition could be changed.
  Offense(8, 20, "Miller", "T");
  League.CurrentPlayerIndex = 77;
  League.CurrentTeamSlot = 2;
  Game.FormationTableIndex = 9;
  Game.OffenseFormationTableIndex = 7;
  Lineup.PlayingOwnPosition = "Y";
  DisplayLineupGrids();
  DisplayInsetLineups();
  EXPECT_EQ(League.CurrentPlayerIndex, 77);
  EXPECT_EQ(League.CurrentTeamSlot, 2);
  EXPECT_EQ(Game.FormationTableIndex, 9);
  EXPECT_EQ(Game.OffenseFormationTableIndex, 7);
  EXPECT_EQ(Lineup.PlayingOwnPosition, "Y");
}

TEST_F(Lineups, InsetLineupsHideInKickStatesAndSkipThePreGame) {
  GameForm.At("InsetLineupGrid", 1).Visible = true;
  Game.PlayboxState = "EXTRAPOINT";
  DisplayInsetLineups();
  EXPECT_FALSE(GameForm.At("InsetLineupGrid", 1).Visible);
  // The text is a marker: a pre-game state must return without rewriting the inset, unlike a kick
  // state, which hides it.
  Display.InsetLineups[1].Data.SetText(0, 0, "kept");
  Game.PlayboxState = "GAMESTART-2";
  DisplayInsetLineups();
  EXPECT_EQ(Inset(1, 0, 0), "kept");
}

// Adds roster players directly, without a lineup slot, because the out-of-game lists go through
// the roster.
class OutLists : public Lineups {
 protected:
  static void Player(int p, const std::string& position, const std::string& shortName, double meter) {
    PlayerIdentity& id = League.SlotPlayerIds[1][p];
    id.TeamNumber = 5;
    id.OffensePosition = position;
    League.PlayerShortNames[1][p] = shortName;
    League.FatigueMeter[1][p] = meter;
  }
  static std::string Row(int r) { return Display.OutGrids[1].Data.Text(r, 0); }
};

TEST_F(OutLists, RowsInPassOrderWithStatuses) {
  LeagueRules.GameFatigueMeter = 1;
  Player(1, "WR", "Smith,J", 100);
  League.SlotPlayerIds[1][1].CurrentInjury = 3;
  Player(2, "RB", "Jones,A", 73.4);
  Player(3, "TE", "Brown,C", 90);
  League.RestPlaysLeft[1][3] = 2;
  League.SlotPlayerTraits[1][3].InjuryKindLetter = "R";
  Player(4, "QB", "Green,D", 79.5);  // at the limit: not tired
  // The list is built in passes, tired players first, then resting ones, then injured ones, so
  // roster order 1, 2, 3 comes out as 2, 3, 1. Green at 79.5 is not tired enough to be listed,
  // which leaves three players and the heading.
  DisplayOutOfGameLists();
  EXPECT_EQ(Row(0), "    1999 Boston");
  EXPECT_EQ(Row(1), "  73%   RB Jones,A");
  EXPECT_EQ(Row(2), "  Temp  TE Brown,C");
  EXPECT_EQ(Row(3), "X Inj-3 WR Smith,J");
  EXPECT_EQ(Display.OutGrids[1].Data.Rows(), 4);
  // OutGridPlayers maps a grid row back to its roster slot: row 1 is player 2 and row 3 is player
  // 1.
  EXPECT_EQ(Display.OutGridPlayers[1][1], 2);
  EXPECT_EQ(Display.OutGridPlayers[1][3], 1);
}

TEST_F(OutLists, StatusLetters) {
  Player(5, "WR", "A,B", 95);
  // The player must be resting for his injury letter to count. Letters work in either case, and
  // one that is not recognised gives an empty status.
  League.RestPlaysLeft[1][5] = 1;
  struct Case {
    const char* letter;
    const char* status;
  } cases[] = {{"P", "Inj-P"}, {"p", "Inj-P"}, {"D", "Inj-D"}, {"Q", "Inj-Q"}, {"o", "Out"}, {"R", "Temp"}, {"X", ""}};
  for (const Case& c : cases) {
    League.SlotPlayerTraits[1][5].InjuryKindLetter = c.letter;
    EXPECT_EQ(OutOfGameStatus(1, 5), c.status) << c.letter;
  }
  // The letter is still "X" from the last case, so the ejection alone supplies the status.
  Game.PlayerEjected[1][5] = 1;
  EXPECT_EQ(OutOfGameStatus(1, 5), "Eject");
  // An injury from this game's own statistics comes before the ejection, and its "q" reads "Out"
  // rather than "Inj-Q".
  League.SlotPlayerStats[GameStatSet][1][5].Games = 1;
  League.SlotPlayerStats[GameStatSet][1][5].InjuryLetter = "q";
  EXPECT_EQ(OutOfGameStatus(1, 5), "Out") << "hurt in this game wins";
}

TEST_F(OutLists, RestingAndInjuredIsListedOnceAndInactivePlayersNever) {
  // This player qualifies for both the resting and the injured pass. He must appear once, with his
  // injury.
  Player(6, "G", "Hurt,R", 100);
  League.RestPlaysLeft[1][6] = 4;
  League.SlotPlayerIds[1][6].CurrentInjury = 2;
  Player(7, "T", "Gone,I", 100);
  // An Active value of 99 keeps him off the list in spite of his injury, until the count of plays
  // below shows that he took part.
  League.SlotPlayerIds[1][7].Active = 99;
  League.SlotPlayerIds[1][7].CurrentInjury = 5;
  DisplayOutOfGameLists();
  EXPECT_EQ(Display.OutGrids[1].Data.Rows(), 2);
  EXPECT_EQ(Row(1), "X Inj-2 G Hurt,R");
  League.SlotPlayerTraits[1][7].PlaysOnDefense[1] = 3;
  DisplayOutOfGameLists();
  EXPECT_EQ(Display.OutGrids[1].Data.Rows(), 3) << "an inactive player who played is listed";
}

TEST_F(OutLists, ARefreshForAPlayPanelChangeLeavesTheListsAlone) {
  LeagueRules.GameFatigueMeter = 1;
  Player(2, "RB", "Jones,A", 73.4);
  DisplayOutOfGameLists();
  ASSERT_EQ(Display.OutGrids[1].Data.Rows(), 2);
  Player(3, "TE", "Brown,C", 60);
  // Brown at 60 is tired and would add a row, so the unchanged count shows that the lists were not
  // rebuilt. Clearing the flag lets the next call add him.
  GameWindow.PanelRefreshOnly = 1;
  DisplayOutOfGameLists();
  EXPECT_EQ(Display.OutGrids[1].Data.Rows(), 2);
  GameWindow.PanelRefreshOnly = 0;
  DisplayOutOfGameLists();
  EXPECT_EQ(Display.OutGrids[1].Data.Rows(), 3);
}

TEST_F(OutLists, AFullRosterRecordsEveryRow) {
  for (int p = 1; p <= RosterSize; ++p) {
    Player(p, "LB", "P,X", 100);
    League.RestPlaysLeft[1][p] = 1;
  }
  DisplayOutOfGameLists();
  // One heading and 100 players make 101 rows, so the row-to-player table has to reach index 100.
  EXPECT_EQ(Display.OutGrids[1].Data.Rows(), 101);
  EXPECT_EQ(Display.OutGridPlayers[1][100], 100);
}

}  // namespace
}  // namespace gv
