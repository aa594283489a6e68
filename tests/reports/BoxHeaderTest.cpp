/*
 * Prints the box score header for a two-team game set up in global state and compares the
 * resulting report lines column by column. Tests fill Game, League, TeamStats and the settings,
 * call Print for a fresh report, then look up a line by its opening text. Several of them read the
 * globals again afterwards, because the printer writes rounded, lowered or trimmed values back
 * into them. State set in one step carries on to the next Print of the same test, so the order of
 * assignments matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "BoxFixture.h"
#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "stats/BoxScoreText.h"
#include "stats/TeamStatTables.h"
#include "platform/Today.h"

namespace gv {
namespace {

using test::At;
using test::FindLine;

class BoxHeader : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetTwoTeams();
    // Fixed weather and a finished fourth quarter are the common start; a test that needs other
    // values sets them before it calls Print.
    Game.WindText = "Calm";
    Game.PrecipitationText = "None";
    Game.GameQuarter = 4;
  }
  // Possession and the challenge counts are kept by team number, not by side, so the side is
  // mapped through SlotTeamNumber first. The reference lets a test both set the league's record
  // and read what printing left in it.
  TeamMisc& Misc(int side) { return League.TeamMiscRecords[League.SlotTeamNumber[side]]; }
  ReportText Print() {
    ReportText out;
    PrintBoxHeader(out);
    return out;
  }
};

TEST_F(BoxHeader, PossessionIsRoundedHalfUpPrintedAsMinutesAndKept) {
  // 2160.5 rounds up to 2161 seconds, 36 * 60 + 1, which prints as 36:01; 1805.4 rounds down to
  // 1805, or 30:05.
  Misc(1).TimeOfPossession[1] = 2160.5;
  Misc(2).TimeOfPossession[1] = 1805.4;
  const ReportText out = Print();
  const int time = FindLine(out, "Time");
  ASSERT_GE(time, 0);
  // Values are right-aligned: 4 + 13 + 5 characters end at column 22, and 6 + 5 more end at column
  // 33.
  EXPECT_EQ(out[time], "Time" + std::string(13, ' ') + "36:01" + std::string(6, ' ') + "30:05");
  EXPECT_DOUBLE_EQ(Misc(1).TimeOfPossession[1], 2161);
  EXPECT_DOUBLE_EQ(Misc(2).TimeOfPossession[1], 1805);
}

TEST_F(BoxHeader, ComparisonRowsAlignSide1AtColumn22AndSide2AtColumn33) {
  TeamStats.TeamRushingAttempts[1] = 31;
  TeamStats.TeamRushingYards[1] = 142;
  TeamStats.TeamRushingAttempts[2] = 18;
  TeamStats.TeamRushingYards[2] = 77;
  TeamStats.TeamPassAttempts[1] = 30;
  TeamStats.TeamPassCompletions[1] = 18;
  TeamStats.TeamPassingYards[1] = 240;
  Game.TeamSackYardsLost[1] = 12;
  const ReportText out = Print();
  // The blanks shrink as a value grows, so that it still ends in its column: 6 + 10 + 6 is 22, and
  // 6 + 5 more is 33.
  EXPECT_EQ(out[FindLine(out, "Rushes")], "Rushes" + std::string(10, ' ') + "31-142" + std::string(6, ' ') + "18-77");
  EXPECT_EQ(out[FindLine(out, std::string(19, ' ') + "VIS")], std::string(19, ' ') + "VIS" + std::string(8, ' ') + "HOM");
  // Nine characters from column 14 end at column 22. Completions stand before attempts here, 18 of
  // 30.
  EXPECT_EQ(At(out[FindLine(out, "Passes")], 14, 9), "18-30-240");
  // Setting 1 swaps only the first two numbers; the yards stay last.
  ProgramSettings.PassingColumnOrder = 1;
  const ReportText attemptsFirst = Print();
  EXPECT_EQ(At(attemptsFirst[FindLine(attemptsFirst, "Passes")], 14, 9), "30-18-240");
  // Net offense is recomputed: 142 + 240 - 12.
  EXPECT_EQ(Game.TeamNetOffense[1], 370);
  EXPECT_EQ(At(out[FindLine(out, "Net Offense")], 20, 3), "370");
}

TEST_F(BoxHeader, FourthDownConversionsAboveTheAttemptsAreLoweredAndKept) {
  // Side 1 has 2 conversions in 1 attempt, so the count drops to 1. Side 2's 1 of 3 is possible
  // and stays as it is.
  Game.FourthDownConversions[1] = 2;
  Game.FourthDownAttempts[1] = 1;
  Game.FourthDownConversions[2] = 1;
  Game.FourthDownAttempts[2] = 3;
  const ReportText out = Print();
  // Fourteen characters from column 20 cover both sides: three for side 1, eight blanks, three for
  // side 2.
  EXPECT_EQ(At(out[FindLine(out, "Fourth Down")], 20, 14), "1-1        1-3");
  EXPECT_EQ(Game.FourthDownConversions[1], 1);
  EXPECT_EQ(Game.FourthDownConversions[2], 1);
}

TEST_F(BoxHeader, HomeFieldNoteFollowsTheRuleTheLeagueValueAndTheStadium) {
  Stadiums.Parks[12].ParkName = "Harbor Field";
  Stadiums.Parks[12].HomeAdvantage = 4;
  struct Case {
    int rule, leagueValue, park;
    const char* ending;
  };
  // With the rule on, a league value other than 0 wins over the stadium's: value 1 prints 1
  // although park 12 has 4. Value 0 falls back to the park, and with park 0 no number follows.
  // With the rule off the other two are ignored. Only the league's form has a blank after the
  // colon.
  const Case cases[] = {
      {1, 0, 12, "  HFA:ON(4)"}, {1, 1, 12, "  HFA: ON(1)"}, {1, 2, 0, "  HFA: ON(2)"},
      {1, 0, 0, "  HFA:ON"},     {0, 3, 12, "  HFA:OFF"},
  };
  for (const auto& c : cases) {
    LeagueRules.HomeFieldAdvantage = static_cast<uint8_t>(c.rule);
    LeagueRules.HomeField = static_cast<uint8_t>(c.leagueValue);
    Game.GameParkIndex = c.park;
    const std::string heading = Print()[0];
    // Only the ending is compared, since the heading also carries a date that this test does not
    // pin.
    EXPECT_TRUE(heading.ends_with(c.ending)) << heading;
  }
}

TEST_F(BoxHeader, HeadingTellsDateStadiumWeatherLineAndMvp) {
  Stadiums.Parks[3].ParkName = "Lakeport Bowl";
  Game.GameParkIndex = 3;
  Game.GameTemperature = 41;
  Game.WindText = "NW 12";
  Game.PrecipitationText = "Rain";
  Game.PointSpread = 3;
  // The favorite is a side number; side 2 is what puts HOM in front of "by 3".
  Game.PointSpreadFavorite = 2;
  Game.GameMvpName = "Lane,C";
  Session.PlayoffGame = "Y";
  // Game number 15 turns the Playoff label into Championship; number 3 below keeps it as Playoff.
  Game.PlayoffGameNumber = 15;
  // The heading prints today's date, so it must be pinned before an exact comparison can hold.
  PinTodayDate("03-04-2027");
  const std::string heading = Print()[0];
  const std::string date = "03-04-2027";
  EXPECT_EQ(heading, "* Championship * " + date +
                         " Lakeport Bowl  Temp:41 Wind:NW 12 Rain  Line:HOM by 3  MVP:Lane,C  HFA:OFF");
  // A spread of 0 prints "No Line" even though the favorite is still set to side 2.
  Game.PointSpread = 0;
  Game.GameMvpName = "Al";  // three characters or fewer: not printed
  Game.PrecipitationText = "None";
  Game.PlayoffGameNumber = 3;
  EXPECT_EQ(Print()[0], "* Playoff * " + date + " Lakeport Bowl  Temp:41 Wind:NW 12  No Line  HFA:OFF");
}

TEST_F(BoxHeader, PeriodsShownFollowTheQuarterPossessionAndOvertimeScoring) {
  struct Case {
    int quarter;
    double possession1, possession2;
    int scoredInFifth;
    int periods;
  };
  // Past the fourth quarter a fifth column appears only if it holds points: quarter 6 with 3700
  // seconds of possession shows four periods at 0 points and five at 7. Even quarter 9 shows no
  // more than five.
  const Case cases[] = {
      {3, 900, 900, 0, 3},      {4, 1800, 1800, 0, 4},     {5, 1800, 1800, 0, 4},
      {6, 1850, 1850, 0, 4},    {6, 1850, 1850, 7, 5},     {6, 1800, 1800, 7, 5},
      {9, 1800, 1800, 0, 4},    {9, 1800, 1800, 3, 5},
      // Quarters of one minute: an overtime scored in is shown though possession stays far
      // under an hour.
      {5, 150, 160, 3, 5},      {5, 150, 160, 0, 4},
  };
  for (const auto& c : cases) {
    Game.GameQuarter = c.quarter;
    Misc(1).TimeOfPossession[1] = c.possession1;
    Misc(2).TimeOfPossession[1] = c.possession2;
    Game.QuarterScores[2][5] = c.scoredInFifth;
    std::string expected;
    // Period 1 stands in column 34 and each later number four columns on. "Tot" starts at column
    // 54 however many periods there are.
    for (int q = 1; q <= c.periods; ++q) expected += std::string(q == 1 ? 33 : 3, ' ') + std::to_string(q);
    expected += std::string(53 - static_cast<int>(expected.size()), ' ') + "Tot";
    const ReportText out = Print();
    EXPECT_EQ(out[FindLine(out, "   ")], expected) << "quarter " << c.quarter << ", scored " << c.scoredInFifth;
  }
}

TEST_F(BoxHeader, LineScoreRowsCarryRecordScoresAndTotals) {
  Session.GameType = "L";
  League.SlotTeam[1].Wins = 7;
  League.SlotTeam[1].Losses = 2;
  League.SlotTeam[1].Ties = 1;
  League.SlotTeam[2].Wins = 3;
  League.SlotTeam[2].Losses = 6;
  League.SlotTeam[2].LocationName = "1987 Lakeport";  // a number: no season year in front
  Game.QuarterScores[1][1] = 7;
  Game.QuarterScores[1][4] = 10;
  Game.TeamScore[1] = 17;
  Game.TeamScore[2] = 0;
  const ReportText out = Print();
  const int side1 = FindLine(out, "2021 Riverton");
  ASSERT_GE(side1, 0);
  // Name and record take 21 characters and 12 blanks follow, so the first score stands in column
  // 34 under period 1. The total ends at column 56, under the end of "Tot".
  EXPECT_EQ(out[side1], "2021 Riverton (7-2-1)" + std::string(12, ' ') + "7   0   0  10" + std::string(8, ' ') + "17");
  // Side 2 has no ties, so its record has two numbers instead of three.
  EXPECT_EQ(out[side1 + 1], "   1987 Lakeport (3-6)" + std::string(11, ' ') + "0   0   0   0" + std::string(9, ' ') + "0");
  EXPECT_EQ(out[side1 + 2], "");
}

TEST_F(BoxHeader, RepeatedScoringPrefixesAreDroppedAndFilmNumbersStandAtColumn110) {
  Game.ScoringLineCount = 3;
  Game.ScoringLines[1] = "VIS 7-0 VIS 7-0 Lane 5 yd run";  // repeat from character 9
  Game.ScoringLines[2] = "VIS Lane 5 yd run (kick)   ";
  Game.ScoringLines[3] = "HOM 3-7 HOM 3-7";  // repeat from character 9, then nothing left but it
  Game.ScoringLineFilmRecord[1] = 37;
  Game.ScoringLineFilmRecord[2] = 112;
  const ReportText out = Print();
  const int head = FindLine(out, "Scoring Summary");
  ASSERT_GE(head, 0);
  // The text is now 21 characters long, and 88 blanks bring the film number to column 110.
  EXPECT_EQ(out[head + 1], "VIS 7-0 Lane 5 yd run" + std::string(88, ' ') + "37");
  // The shortened line replaces the stored one, so a later print finds no repeat in it.
  EXPECT_EQ(Game.ScoringLines[1], "VIS 7-0 Lane 5 yd run");
  // Trailing blanks are dropped before padding: 24 characters and 85 blanks again make 109.
  EXPECT_EQ(out[head + 2], "VIS Lane 5 yd run (kick)" + std::string(85, ' ') + "112");
  EXPECT_EQ(Game.ScoringLines[3], "HOM 3-7");
  EXPECT_EQ(out[head + 4], "");
}

TEST_F(BoxHeader, InjuryLinesOfSide2MoveToColumn1WhenSide1HasNone) {
  Game.TeamInjuryReportCount[2] = 2;
  Game.TeamInjuryReport[2][1] = "Owl,A knee";
  Game.TeamInjuryReport[2][2] = "Owl,B ankle";
  ReportText out = Print();
  int head = FindLine(out, "Injury Report");
  ASSERT_GE(head, 0);
  EXPECT_EQ(out[head + 1], "Owl,A knee");
  EXPECT_EQ(out[head + 2], "Owl,B ankle");
  Game.TeamInjuryReportCount[1] = 1;
  Game.TeamInjuryReport[1][1] = "Hawk,C hand";
  out = Print();
  head = FindLine(out, "Injury Report");
  // Once side 1 has a line, side 2 starts at column 45: 11 characters and 33 blanks make 44.
  EXPECT_EQ(out[head + 1], "Hawk,C hand" + std::string(33, ' ') + "Owl,A knee");
  // Side 2 keeps its column on rows where side 1 has run out of lines.
  EXPECT_EQ(out[head + 2], std::string(44, ' ') + "Owl,B ankle");
}

TEST_F(BoxHeader, NotesOfStatusInactivePlayersAndHighlightsFollowTheSettings) {
  // The outer blanks and the last comma are removed, and the trimmed text is kept in Game.
  Game.InjuryStatusUpdate = "  Lane,C OK, Park,D OK,  ";
  League.InactivePlayersText[1] = "Smith, Jones";
  Game.BoxHighlightCount = 1;
  Game.BoxHighlightLines[1] = "Lane,C 45 yd catch";
  Game.BoxHighlightFilmRecord[1] = 9;
  ReportText out = Print();
  EXPECT_GE(FindLine(out, "Injury Status Update: Lane,C OK, Park,D OK"), 0);
  EXPECT_EQ(Game.InjuryStatusUpdate, "Lane,C OK, Park,D OK");
  // The names and the highlight are already set; with both settings off, their sections are left
  // out.
  EXPECT_EQ(FindLine(out, "Not Available Due To Injury:"), -1);
  EXPECT_EQ(FindLine(out, "Highlights"), -1);

  ProgramSettings.BoxPlayersNotAvailable = 1;
  ProgramSettings.BoxNonScoringHighlights = 1;
  out = Print();
  const int inactive = FindLine(out, "Not Available Due To Injury:");
  ASSERT_GE(inactive, 0);
  EXPECT_EQ(out[inactive + 1], "VIS: Smith, Jones");
  // A side without names still gets its label.
  EXPECT_EQ(out[inactive + 2], "HOM: ");
  const int highlights = FindLine(out, "Highlights");
  ASSERT_GE(highlights, 0);
  EXPECT_EQ(out[highlights + 1], "Lane,C 45 yd catch" + std::string(91, ' ') + "9");
}

TEST_F(BoxHeader, AnOnScreenBoxHasNoHeadingDriveSummaryOrNotes) {
  ProgramSettings.DriveSummaryInBox = 1;
  Game.DriveLineCount = 1;
  Game.DriveLines[1] = "VIS 8 plays 75 yds TD";
  Game.TeamInjuryReportCount[1] = 1;
  Game.TeamInjuryReport[1][1] = "Hawk,C hand";
  ReportText out = Print();
  EXPECT_GE(FindLine(out, "Drive Summary"), 0);
  EXPECT_GE(FindLine(out, "Injury Report"), 0);
  Report.OnScreenBoxPrint = 1;
  out = Print();
  EXPECT_EQ(FindLine(out, "Drive Summary"), -1);
  EXPECT_EQ(FindLine(out, "Injury Report"), -1);
  // Net Offense has to be the very last line, so not even a blank one may follow it.
  EXPECT_EQ(FindLine(out, "Net Offense"), static_cast<int>(out.size()) - 1);
  EXPECT_EQ(League.CurrentStatSet, GameStatSet);
}

TEST_F(BoxHeader, ChallengesAndExpandedTotalsAppearOnlyWhenAsked) {
  ReportText out = Print();
  EXPECT_EQ(FindLine(out, "Challenges"), -1);
  EXPECT_EQ(FindLine(out, "Missed Tackles"), -1);
  // GameByteB is printed before GameByteA, so 2 and 1 come out as "1-2".
  Misc(2).GameByteA[1] = 2;
  Misc(2).GameByteB[1] = 1;
  ProgramSettings.ExpandedTeamTotals = 1;
  test::AddPlayer(1, 4, "Hawk,D").Drops = 2;
  League.SlotTeam[1].Abbreviation = "VIS";
  League.SlotPlayerTraits[1][4].MissedTackles[1] = 3;
  League.SlotPlayerTraits[1][4].MissedTackles[0] = 40;  // the season's count is not the game's
  // A player of another team in the slot counts for nothing.
  League.SlotPlayerIds[1][5].TeamNumber = 9;
  League.SlotPlayerStats[GameStatSet][1][5].Drops = 5;
  out = Print();
  EXPECT_EQ(At(out[FindLine(out, "Challenges")], 20, 14), "0-0        1-2");
  EXPECT_EQ(At(out[FindLine(out, "Missed Tackles")], 22, 1), "3");
  // The 2 is slot 4's alone; counting slot 5 as well would give 7.
  EXPECT_EQ(At(out[FindLine(out, "Dropped Passes")], 22, 1), "2");
}

}  // namespace
}  // namespace gv
