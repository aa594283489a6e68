/*
 * Each test fills the shared game and league records for two sides, runs one of three printers
 * into a fresh text, and checks the result by row and 1-based column. FindLine locates a section
 * heading and the rows are then counted from it, so an added or dropped row shifts the
 * expectations that follow. The printers also write back to the shared records, such as target
 * totals and cut play log texts, and several tests check that too. The player and team numbers
 * must be in place before the printing call.
 */
#include <gtest/gtest.h>

#include <string>

#include "BoxFixture.h"
#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "stats/BoxScoreText.h"
#include "stats/TeamStatTables.h"

namespace gv {
namespace {

using test::At;
using test::FindLine;

class BoxStats : public ::testing::Test {
 protected:
  // The two teams come first because the tests add their players to slots 1 and 2. The session
  // flag marks a game in progress.
  void SetUp() override {
    test::SetTwoTeams();
    Session.GameSessionActive = "Y";
  }
  // Each call prints into a new text, so a test that prints twice, on screen and then in full,
  // compares two separate results.
  ReportText SideBySide() {
    ReportText out;
    PrintBoxSideBySide(out);
    return out;
  }
  ReportText Compact() {
    ReportText out;
    PrintBoxCompactStats(out);
    return out;
  }
};

// ---- side by side ----

TEST_F(BoxStats, SideBySideKickerAndRusherColumnsAreCutToTheirWidths) {
  // One field goal at 3 points and four extra points make the 7 expected in the Pts column.
  auto& k = test::AddPlayer(1, 20, "Lane,C");
  k.FieldGoalsMade = 1;
  k.FieldGoalsAttempted = 2;
  k.FieldGoalLong = 47;
  k.ExtraPointsMade = 4;
  k.ExtraPointsAttempted = 4;
  auto& r = test::AddPlayer(2, 3, "Owl,R");
  r.RushAttempts = 5;
  r.RushYards = -12;
  const ReportText out = SideBySide();
  const int kicking = FindLine(out, "Kicking");
  ASSERT_GE(kicking, 0);
  // 13 characters of name column, 19 of figures and 12 blanks make 44, so the second half starts
  // at column 45. Its name column is one wider, 14 instead of 13.
  EXPECT_EQ(out[kicking], "Kicking" + std::string(6, ' ') + "   Fg  Lg   Xp  Pts" + std::string(12, ' ') + "Kicking" +
                              std::string(7, ' ') + "   Fg  Lg   Xp  Pts");
  // Side 2 has no kicker: its half is only the tab to column 45.
  EXPECT_EQ(out[kicking + 1], "Lane,C" + std::string(7, ' ') + "  1-2  47  4-4    7" + std::string(12, ' '));
  const int rushing = FindLine(out, "Rushing");
  const std::string row = out[rushing + 1];
  EXPECT_EQ(At(row, 45, 5), "Owl,R");
  // The average is -12 / 5 = -2.4. Three, four and five characters for attempts, yards and average
  // fill columns 57 to 68.
  EXPECT_EQ(At(row, 57, 12), "  5 -12 -2.4");
}

TEST_F(BoxStats, SideBySideRushingTotalsFollowEachSidesListAndTheSectionHasTwoExtraRows) {
  // Two rushers against five: the longer list plus two gives the section's seven rows. Each side's
  // totals come right after its own last name, so in row 2 + 1 = 3 and row 5 + 1 = 6.
  for (int p = 1; p <= 2; ++p) test::AddPlayer(1, p, "Hawk" + std::to_string(p) + ",A").RushAttempts = 3;
  for (int p = 1; p <= 5; ++p) test::AddPlayer(2, p, "Owl" + std::to_string(p) + ",B").RushAttempts = 4;
  // The team totals are set by hand to agree with the players above: 2 x 3 = 6 and 5 x 4 = 20.
  TeamStats.TeamRushingAttempts[1] = 6;
  TeamStats.TeamRushingAttempts[2] = 20;
  const ReportText out = SideBySide();
  const int rushing = FindLine(out, "Rushing");
  const int receiving = FindLine(out, "Receiving");
  ASSERT_GE(rushing, 0);
  EXPECT_EQ(receiving - rushing - 2, 7);  // seven rows and the empty line before receiving
  // The totals row carries no name, so its name columns stay blank.
  EXPECT_EQ(At(out[rushing + 3], 1, 11), std::string(11, ' '));
  EXPECT_EQ(At(out[rushing + 3], 12, 3), "  6");  // side 1's totals in row 3
  EXPECT_EQ(At(out[rushing + 6], 57, 3), " 20");  // side 2's in row 6
  EXPECT_EQ(out[rushing + 7], std::string(44, ' '));  // the last row: only the tab to column 45
  EXPECT_EQ(out[receiving - 1], "");
}

TEST_F(BoxStats, SideBySideKeepsEqualRushersInTheOrderOfItsExchangeSort) {
  // Comparing the first place with each later one swaps First (50) with Third (80), which puts
  // First last. Second and First are then equal and stay put, giving Third, Second, First. A
  // stable sort would put First ahead of Second and break this order.
  test::AddPlayer(1, 1, "First,A").RushYards = 50;
  test::AddPlayer(1, 2, "Second,B").RushYards = 50;
  test::AddPlayer(1, 3, "Third,C").RushYards = 80;
  const ReportText out = SideBySide();
  const int rushing = FindLine(out, "Rushing");
  EXPECT_EQ(At(out[rushing + 1], 1, 7), "Third,C");
  EXPECT_EQ(At(out[rushing + 2], 1, 8), "Second,B");
  EXPECT_EQ(At(out[rushing + 3], 1, 7), "First,A");
}

TEST_F(BoxStats, SideBySidePassingRatesAndCountsEveryTargetOfTheTeam) {
  auto& q = test::AddPlayer(2, 1, "Owl,Q");
  q.PassAttempts = 30;
  q.PassCompletions = 18;
  q.PassYards = 1234;
  test::AddPlayer(2, 2, "Owl,W").ReceivingTargets = 7;
  // Written straight into the slot without AddPlayer, so the total must stay 7 and not become 11.
  League.SlotPlayerStats[GameStatSet][2][3].ReceivingTargets = 4;  // not on the team
  const ReportText out = SideBySide();
  const int passing = FindLine(out, "Passing");
  const std::string row = out[passing + 1];
  EXPECT_EQ(At(row, 1, 44), std::string(44, ' '));  // side 1 has no passers
  EXPECT_EQ(At(row, 45, 5), "Owl,Q");
  // Completions take three characters, attempts and yards four each, so a four-digit yardage
  // touches the attempts: " 18", "  30", "1234".
  EXPECT_EQ(At(row, 57, 11), " 18  301234");
  // The total is a side effect of printing: the test never sets it, and the printer leaves it in
  // the team record.
  EXPECT_EQ(TeamStats.TeamPassTargets[2], 7);
  EXPECT_EQ(League.CurrentStatSet, GameStatSet);
}

TEST_F(BoxStats, OnScreenSideBySideStopsAfterReceiving) {
  Report.OnScreenBoxPrint = 1;
  const ReportText out = SideBySide();
  EXPECT_GE(FindLine(out, "Receiving"), 0);
  EXPECT_EQ(FindLine(out, "Fumbles"), -1);
  // The same data printed with the flag off must reach the later sections, which shows that the
  // flag alone ended the first text.
  Report.OnScreenBoxPrint = 0;
  const ReportText full = SideBySide();
  EXPECT_GE(FindLine(full, "Defense"), 0);
  // The first name has 14 characters, and 30 blanks bring the second to column 45, where side 2's
  // half begins.
  EXPECT_EQ(full[1], "Riverton Hawks" + std::string(30, ' ') + "Lakeport Owls");
}

// ---- compact ----

TEST_F(BoxStats, CompactListsBreakBeforeTheSixthTwelfthAndSeventeenthEntry) {
  // Twelve entries reach two of the breaks: five on the first line, six on the second (6 to 11),
  // and the twelfth opens the third.
  for (int p = 1; p <= 12; ++p) test::AddPlayer(1, p, "R" + std::to_string(p) + ",X").RushAttempts = 1;
  const ReportText out = Compact();
  const int rushing = FindLine(out, "Rushing");
  ASSERT_GE(rushing, 0);
  EXPECT_EQ(out[rushing - 1], "");
  EXPECT_EQ(out[rushing + 1], "VIS R1,X 1-0  R2,X 1-0  R3,X 1-0  R4,X 1-0  R5,X 1-0  ");
  // A continuation line starts with four blanks, the width of "VIS ", so the entries stay aligned.
  // The two blanks after each entry remain at the end of the line.
  EXPECT_EQ(out[rushing + 2], "    R6,X 1-0  R7,X 1-0  R8,X 1-0  R9,X 1-0  R10,X 1-0  R11,X 1-0  ");
  EXPECT_EQ(out[rushing + 3], "    R12,X 1-0  ");
  EXPECT_EQ(out[rushing + 4], "HOM ");  // a team without rushers
  EXPECT_EQ(out[rushing + 5], "");
}

TEST_F(BoxStats, CompactPassingShowsInterceptionsAndTouchdownsOnlyWhenThrown) {
  auto& a = test::AddPlayer(1, 1, "Lane,C");
  a.PassCompletions = 18;
  a.PassAttempts = 30;
  a.PassYards = 240;
  a.PassInterceptions = 1;
  a.PassTouchdowns = 2;
  // This passer has touchdowns but no interception, so the " 1 Int" part must vanish without
  // leaving a gap before "2 TD".
  auto& b = test::AddPlayer(2, 1, "Owl,Q");
  b.PassCompletions = 3;
  b.PassAttempts = 4;
  b.PassYards = 20;
  b.PassTouchdowns = 2;
  const ReportText out = Compact();
  const int passing = FindLine(out, "Passing");
  EXPECT_EQ(out[passing + 1], "VIS Lane,C 18-30-240 1 Int 2 TD  ");
  EXPECT_EQ(out[passing + 2], "HOM Owl,Q 3-4-20 2 TD  ");
}

TEST_F(BoxStats, CompactFumblesAndSacksRunSevenEntriesALine) {
  for (int p = 1; p <= 8; ++p) test::AddPlayer(2, p, "F" + std::to_string(p) + ",Y").Fumbles = 1;
  // Fifteen entries fill two lines of seven and leave one over: S11 to S17, S18 to S24, then S25
  // alone.
  for (int p = 11; p <= 25; ++p) test::AddPlayer(1, p, "S" + std::to_string(p) + ",Z").Sacks = 1;
  const ReportText out = Compact();
  const int fumbles = FindLine(out, "Fumbles");
  ASSERT_GE(fumbles, 0);
  EXPECT_EQ(out[fumbles + 1], "VIS ");
  EXPECT_EQ(out[fumbles + 2], "HOM F1,Y 1  F2,Y 1  F3,Y 1  F4,Y 1  F5,Y 1  F6,Y 1  F7,Y 1  ");
  EXPECT_EQ(out[fumbles + 3], "    F8,Y 1  ");
  const int sacks = FindLine(out, "Sacks   ");
  ASSERT_GE(sacks, 0);
  EXPECT_EQ(out[sacks + 2].rfind("    S18,Z 1", 0), 0u);
  EXPECT_EQ(out[sacks + 3], "    S25,Z 1  ");
  // The full compact text closes with an empty line after its last section.
  EXPECT_EQ(out.back(), "");
}

TEST_F(BoxStats, OnScreenCompactStopsAfterPassing) {
  Report.OnScreenBoxPrint = 1;
  const ReportText out = Compact();
  EXPECT_GE(FindLine(out, "Passing"), 0);
  EXPECT_EQ(FindLine(out, "Fumbles"), -1);
  // The slot is left on side 2, the last one printed, and code that runs after the printer sees
  // that value.
  EXPECT_EQ(League.CurrentTeamSlot, 2);
}

// ---- play log ----

BoxTextLine Entry(const char* down, const char* clock, const char* summary) {
  // Only the down, clock and summary vary between entries. Both calls are longer than the 20
  // characters their columns show, so each printed row also tests the cutting.
  BoxTextLine e;
  e.DownAndDistance = down;
  e.Spot = "own 25";
  e.Clock = clock;
  e.Summary = summary;
  e.Personnel = "21";
  e.OffenseCall = "OFF TACKLE RIGHT STRONG";  // 23 characters
  e.Front = "43NMZ";
  e.DefenseCall = "BASIC RUN FOCUS MIDDLE";  // 22 characters
  e.Score = " 7-3";
  return e;
}

TEST_F(BoxStats, PlayLogRowsHaveFixedColumnsAndTheFilmNumberAtColumn110) {
  Game.PlayLogCount = 4;
  // "Qtr" in place of a down marks the start of a quarter, so four log entries give three rows.
  Game.PlayLog[1] = Entry("Qtr", "15:00", "1st Quarter");
  Game.PlayLog[2] = Entry("1  10", "14:52", "Lane up the middle for a gain of 4 yards");
  Game.PlayLogFilmRecord[2] = 37;
  Game.PlayLog[3] = Entry("", "14:10", " Timeout");
  Game.PlayLogFilmRecord[3] = 38;
  Game.PlayLog[4] = Entry("2  6", "13:40", "Pass");
  Game.PlayLogFilmRecord[4] = 39;
  ReportText out;
  PrintPlayLogTable(out);
  ASSERT_EQ(out.size(), 3u);  // the quarter entry is not printed; the game is not over
  const std::string play = out[0];
  EXPECT_EQ(At(play, 1, 5), "1  10");
  EXPECT_EQ(At(play, 6, 6), "own 25");
  EXPECT_EQ(At(play, 12, 6), "14:52 ");
  // The summary is cut to 24 characters and followed by one blank, which fills columns 18 to 42.
  EXPECT_EQ(At(play, 18, 25), "Lane up the middle for a ");
  EXPECT_EQ(At(play, 43, 4), "21  ");
  EXPECT_EQ(At(play, 47, 21), "OFF TACKLE RIGHT STR ");
  EXPECT_EQ(At(play, 68, 7), "43NMZ  ");
  EXPECT_EQ(At(play, 75, 20), "BASIC RUN FOCUS MIDD");
  // The stored score " 7-3" loses its leading blank and is then padded to six characters.
  EXPECT_EQ(At(play, 95, 6), "7-3   ");
  EXPECT_EQ(At(play, 101, 9), std::string(9, ' '));
  // Index 109 is column 110. Nothing follows the film number of an ordinary play, while the
  // timeout row below adds 60 blanks to it.
  EXPECT_EQ(play.substr(109), "37");
  EXPECT_EQ(out[1].substr(109), "38" + std::string(60, ' '));
  EXPECT_EQ(out[2].substr(109), "39");
  // The printed entries keep their cut texts.
  EXPECT_EQ(Game.PlayLog[2].Summary, "Lane up the middle for a");
  EXPECT_EQ(Game.PlayLog[2].OffenseCall, "OFF TACKLE RIGHT STR");
  EXPECT_EQ(Game.PlayLog[2].DefenseCall, "BASIC RUN FOCUS MIDD");
  EXPECT_EQ(Game.PlayLog[1].Summary, "1st Quarter");
}

TEST_F(BoxStats, PlayLogClosesWithGameOnlyWhenTheGameIsOverAndStopsAtANegativeClock) {
  Game.PlayLogCount = 2;
  Game.PlayLog[1] = Entry("1  10", "0:05", "Kneel");
  Game.PlayLog[2] = Entry("2  10", "0:00", "Kneel");
  Game.GameOver = "Y";
  ReportText out;
  PrintPlayLogTable(out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[2], "Game");

  // The first entry still prints, but the negative clock ends the table at the second. That also
  // drops the closing line, although the game is still marked as over.
  Game.PlayLog[2].Clock = "-1:57";
  Game.PlayLog[2].Summary = "a summary longer than twenty-four";
  out.clear();
  PrintPlayLogTable(out);
  ASSERT_EQ(out.size(), 1u);  // no "Game" line after a negative clock
  EXPECT_EQ(Game.PlayLog[2].Summary, "a summary longer than twenty-four");  // not printed, not cut

  // A clock of 0:00 is not negative, so both entries print again, and only the missing game-over
  // mark keeps the closing line away.
  Game.GameOver = "N";
  Game.PlayLog[2].Clock = "0:00";
  out.clear();
  PrintPlayLogTable(out);
  EXPECT_EQ(out.size(), 2u);
}

TEST_F(BoxStats, PlayLogCountBeyondTheLogPrintsOnlyTheEntriesKept) {
  // The count claims 40 entries more than the array holds, so a loop that trusted it would read
  // past the end. Entries never filled in still print one row each.
  Game.PlayLogCount = MaxPlayLogEntries + 40;
  ReportText out;
  PrintPlayLogTable(out);
  EXPECT_EQ(out.size(), static_cast<std::size_t>(MaxPlayLogEntries));
}

}  // namespace
}  // namespace gv
