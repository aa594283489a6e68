// The end of a period and the start of the next: the halftime break, the second half's
// kickoff, the overtime question and placement, and the overtime rules that end a game.
#include <gtest/gtest.h>

#include "engine/EngineHooks.h"
#include "league/EraTable.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/PlayLog.h"
#include "engine/Quarters.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Texts.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;

// Two computer teams of a 16-game season, 15-minute quarters, an instant game.
void Game4(int quarter, int visitorScore, int homeScore) {
  // The reset has to come first, since it would wipe everything set below. Tests make their own
  // changes after calling this function, for the same reason.
  ResetProgramState();
  SetGameUi(nullptr);
  test::Messages().answers.clear();
  for (int s = 1; s <= 2; ++s) {
    League.SlotTeamNumber[s] = static_cast<int16_t>(s);
    League.SlotTeam[s].LocationName = s == 1 ? "Avalon" : "Brixton";
    League.SlotTeam[s].SeasonYear = 2000;
    Session.CoachType[s] = "C";
  }
  Era.EraGamesPerSeason[1][2000] = 16;
  LeagueRules.QuarterMinutes = 15;
  LeagueRules.OvertimeLength = 10;
  LeagueRules.Timeouts = 3;
  LeagueRules.OvertimeTimeouts = 2;
  LeagueRules.KickoffLine = 30;
  LeagueRules.LeagueType = "P";
  // The overtime tests below use 1 for sudden death, 2 for the rule where a first touchdown wins
  // but a field goal can be answered, and 3 for the rule where a touchdown can be answered too.
  LeagueRules.ProOvertime = 2;
  LeagueRules.ProPlayoffOvertime = 2;
  Game.InstantGame = "Y";
  Session.GameType = "L";
  Game.GameQuarter = quarter;
  // The clock stands at zero, so the period is ready to be closed by AdvanceQuarter.
  Game.QuarterSecondsLeft = 0;
  Game.TeamScore[1] = visitorScore;
  Game.TeamScore[2] = homeScore;
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
}

// Counts the calls to the fatigue hook. The break mark must be 1 during each call and 0 again
// afterwards. The 7-0 score keeps the fourth quarter from leading into overtime.
TEST(Periods, FatigueRecoversFifteenTimesAtHalftimeSevenAfterTheFourthFiveOtherwise) {
  for (auto [quarter, expected] : {std::pair{1, 5}, {2, 15}, {3, 5}, {4, 7}}) {
    Game4(quarter, 7, 0);
    int n = 0;
    Engine.UpdateFatigueMeters = [&n] {
      EXPECT_EQ(Game.FatigueBreakUpdate, 1);
      ++n;
    };
    AdvanceQuarter();
    EXPECT_EQ(n, expected) << quarter;
    EXPECT_EQ(Game.FatigueBreakUpdate, 0);
  }
}

TEST(Periods, TheHalfSplitsTimeOfPossessionAndOpensTheSecondHalfWithTheReceiversKickoff) {
  Game4(2, 7, 3);
  // Two quarters of 900 seconds make 1800, so team 2's 1000 leaves 800 for team 1. The 123 stored
  // for team 1 is there to be overwritten.
  League.TeamMiscRecords[2].TimeOfPossession[1] = 1000;
  League.TeamMiscRecords[1].TimeOfPossession[1] = 123;
  Game.SecondHalfReceiver = 2;
  Game.SecondHalfKicker = 1;
  Game.SecondHalfChooser = 2;
  // Emptied so that the 3 checked below can only come from a refill at the half.
  Game.TimeoutsLeft.Fill(0);
  // Side 1 kicks off and so becomes the defence, which is why its coverage must turn up as the
  // current one.
  Game.SideCoverageType[1] = "ZONE";
  AdvanceQuarter();
  EXPECT_DOUBLE_EQ(League.TeamMiscRecords[1].TimeOfPossession[1], 800);
  EXPECT_EQ(Game.GameQuarter, 3);
  EXPECT_EQ(Game.QuarterSecondsLeft, 900);
  EXPECT_EQ(Game.OffenseSide, 2);
  EXPECT_EQ(Game.DefenseSide, 1);
  EXPECT_EQ(Game.OffensePlayCall, "STARTHALF");
  EXPECT_EQ(Game.PlayboxState, "KICKOFF");
  EXPECT_EQ(Game.TimeoutsLeft[1], 3);
  EXPECT_EQ(Game.TimeoutsLeft[2], 3);
  EXPECT_EQ(Game.CoverageType, "ZONE");
  EXPECT_EQ(Game.CurrentDown, 1);
  EXPECT_EQ(Game.YardsToGo, 10);
  EXPECT_EQ(Game.YardsToGoal, 70);
}

// The half's heading line in the play log is the second half's first line: after a touchdown
// on the half's last play it shows the kickoff's spot, not the try's.
TEST(Periods, TheThirdQuartersHeadingCarriesTheKickoffsSituationNotTheTrys) {
  Game4(2, 7, 0);
  Game.PlayLogCount = 1;
  // The situation of a try, 1st and 2 at the 2, which the new heading must not pick up.
  Game.CurrentDown = 1;
  Game.YardsToGo = 2;
  Game.YardsToGoal = 2;
  AdvanceQuarter();
  // The heading is the newest entry in the log. Its "own 30" is the same spot as 70 yards to the
  // goal.
  const BoxTextLine& heading = CurrentPlayLogEntry();
  EXPECT_EQ(Trim(heading.OffenseCall), "3rd Quarter");
  EXPECT_EQ(heading.DownAndDistance, "1 10");
  EXPECT_EQ(heading.Spot, "own 30");
  // The first half's closing line comes just before it.
  EXPECT_EQ(Game.PlayLog[Game.PlayLogCount - 1].DownAndDistance, "Qtr");
}

// The spot is counted from the far goal line, so it is 100 minus the kickoff line: a line of 35
// gives 65.
TEST(Periods, TheSecondHalfKickoffSpotFollowsTheKickoffLine) {
  for (auto [line, spot] : {std::pair{30, 70}, {35, 65}, {40, 60}, {25, 75}}) {
    Game4(2, 0, 0);
    LeagueRules.KickoffLine = static_cast<uint8_t>(line);
    AdvanceQuarter();
    EXPECT_EQ(Game.YardsToGoal, spot) << line;
  }
}

// The loss stops at zero: 30 plays become 5, while 20 become 0 and not -5. Only the player who
// reaches zero is announced. One player has offensive plays and the other defensive plays, so both
// kinds are covered.
TEST(Periods, AResterMarkedRLosesTwentyFiveRestPlaysAtTheHalf) {
  Game4(2, 0, 0);
  League.SlotPlayerStats[GameStatSet][1][5].Games = 1;
  League.SlotPlayerTraits[1][5].PlaysOnOffense[1] = 10;
  League.SlotPlayerTraits[1][5].InjuryKindLetter = "R";
  League.RestPlaysLeft[1][5] = 30;
  League.SlotPlayerStats[GameStatSet][1][6].Games = 1;
  League.SlotPlayerTraits[1][6].PlaysOnDefense[1] = 10;
  League.SlotPlayerTraits[1][6].InjuryKindLetter = "R";
  League.RestPlaysLeft[1][6] = 20;
  int announced = 0;
  Engine.AnnouncePlayerAvailable = [&](int side, int slot) {
    EXPECT_EQ(side, 1);
    EXPECT_EQ(slot, 6);
    ++announced;
  };
  // An empty script: the halftime work is expected to draw no dice here.
  ScriptedDiceScope dice;
  AdvanceQuarter();
  EXPECT_EQ(League.RestPlaysLeft[1][5], 5);
  EXPECT_EQ(League.RestPlaysLeft[1][6], 0);
  EXPECT_EQ(announced, 1);
}

// The second quarter stays open so the try can be played. The clock goes from 0 back to 1 second,
// and the log entry already written shows that time.
TEST(Periods, AComputerTouchdownAtTheEndOfTheHalfLeavesOneSecondForTheTry) {
  Game4(2, 7, 0);
  Game.TouchdownScored = "Y";
  Game.PlayLogCount = 1;
  AdvanceQuarter();
  EXPECT_EQ(Game.GameQuarter, 2);
  EXPECT_EQ(Game.QuarterSecondsLeft, 1);
  EXPECT_EQ(Game.PlayLog[1].Clock, "0:01");
}

TEST(Periods, TheEndOfRegulationWithScoresApartEndsTheGame) {
  Game4(4, 10, 7);
  AdvanceQuarter();
  EXPECT_EQ(Game.GameOver, "Y");
  EXPECT_EQ(Game.DriveResultText, "Game Over");
}

TEST(Overtime, ATiedRegularSeasonGamePlaysOnePeriodThenEndsTiedUnasked) {
  Game4(4, 10, 10);
  LeagueRules.PlayOvertime = 1;
  {
    ScriptedDiceScope dice;
    // The coin toss is a single two-way roll. An answer of 2 puts side 2 on offence for the
    // kickoff and makes side 1 the second-half receiver.
    dice->ExpectRoll(2, 2);
    AdvanceQuarter();
  }
  EXPECT_EQ(Game.GameOver, "N");
  EXPECT_EQ(Game.GameQuarter, 5);
  EXPECT_EQ(Game.QuarterSecondsLeft, 600);
  EXPECT_EQ(Game.OvertimeGame, "Y");
  EXPECT_EQ(Game.OffenseSide, 2);
  EXPECT_EQ(Game.SecondHalfReceiver, 1);
  EXPECT_EQ(Game.YardsToGoal, 65);
  EXPECT_EQ(Game.PlayboxState, "KICKOFF");
  EXPECT_EQ(Game.TimeoutsLeft[1], 2);

  // Closes the overtime period with the score still 10-10. Outside the playoffs this ends the game
  // instead of opening a sixth period.
  Game.QuarterSecondsLeft = 0;
  Game.InstantGame = "N";  // even a shown game asks nothing
  AdvanceQuarter();
  EXPECT_EQ(Game.GameOver, "Y");
  EXPECT_TRUE(test::Messages().log.empty());
}

// Going from one overtime period to the next is a change of quarter, not a new start: the side
// with the ball and the spot, 44 yards out, carry over, while the timeouts go from 0 back to 2.
TEST(Overtime, APlayoffGameGoesOnToTheSixthPeriodWithNewTimeoutsAndNoNewToss) {
  Game4(5, 10, 10);
  Session.PlayoffGame = "Y";
  Game.OvertimeGame = "Y";
  Game.OffenseSide = 1;
  Game.YardsToGoal = 44;
  Game.TimeoutsLeft.Fill(0);
  {
    ScriptedDiceScope dice;  // no toss
    AdvanceQuarter();
  }
  EXPECT_EQ(Game.GameOver, "N");
  EXPECT_EQ(Game.GameQuarter, 6);
  EXPECT_EQ(Game.TimeoutsLeft[1], 2);
  EXPECT_EQ(Game.TimeoutsLeft[2], 2);
  EXPECT_EQ(Game.OffenseSide, 1);
  EXPECT_EQ(Game.YardsToGoal, 44);
}

TEST(Overtime, PlacementByLeagueKind) {
  const struct {
    const char* type;
    int highSchool;
    int spot;
    const char* state;
  } cases[] = {{"P", 0, 65, "KICKOFF"}, {"C", 0, 25, "OFFENSE"}, {"P", 1, 10, "OFFENSE"}};
  for (const auto& c : cases) {
    Game4(4, 3, 3);
    LeagueRules.PlayOvertime = 1;
    // The pro overtime kickoff is still expected at 65, so its spot does not follow this line. The
    // high school mark overrides the pro type and puts the ball at the 10.
    LeagueRules.KickoffLine = 30;
    LeagueRules.LeagueType = c.type;
    LeagueRules.HighSchool = static_cast<uint8_t>(c.highSchool);
    // Seeded and not scripted, because who wins the toss does not matter to the spot or the state.
    SeedRandom(3);
    AdvanceQuarter();
    EXPECT_EQ(Game.YardsToGoal, c.spot) << c.type << c.highSchool;
    EXPECT_EQ(Game.PlayboxState, c.state);
    // The conditional operator binds last, so this reads as 1 when the league is college or high
    // school, and 0 otherwise.
    EXPECT_EQ(Game.CollegeStyleOvertime, c.type[0] == 'C' || c.highSchool ? 1 : 0);
  }
}

TEST(Overtime, WithTheRuleOffAShownGameAsksTwiceAndANoEndsItTied) {
  Game4(4, 3, 3);
  Game.InstantGame = "N";
  // Answers are used up in order: Yes to the question, then No to its confirmation. PlayOvertime
  // is not set to 1 here, which is what brings up the questions.
  test::Messages().answers = {MsgAnswer::Yes, MsgAnswer::No};
  AdvanceQuarter();
  // Stops the test when a message is missing, since the next lines index both entries.
  ASSERT_EQ(test::Messages().log.size(), 2u);
  EXPECT_EQ(test::Messages().log[0].title, "Overtime?");
  EXPECT_EQ(test::Messages().log[1].text, "Please confirm! Overtime?\n\nLeague rules are set to NO overtime.");
  EXPECT_EQ(Game.GameOver, "Y");
}

// The check is given scores and possession marks: a lead of 6 is the touchdown and a lead of 3 the
// field goal. With 3 the game goes on until side 2 has had the ball as well.
TEST(Overtime, TheTwentyTenRuleEndsOnAFirstTouchdownButAFieldGoalWaitsForBothPossessions) {
  Game4(5, 16, 10);
  Game.SidePossessedInOvertime[1] = 1;
  CheckOvertimeGameOver();
  EXPECT_EQ(Game.GameOver, "Y");

  Game4(5, 13, 10);
  Game.SidePossessedInOvertime[1] = 1;
  CheckOvertimeGameOver();
  EXPECT_EQ(Game.GameOver, "N");
  Game.SidePossessedInOvertime[2] = 1;
  CheckOvertimeGameOver();
  EXPECT_EQ(Game.GameOver, "Y");
}

// The same 16-10 lead that ends the game under rule 2 now waits for side 2's possession.
TEST(Overtime, TheTwentyTwentyTwoRuleLetsTheOtherSideAnswerATouchdown) {
  Game4(5, 16, 10);
  LeagueRules.ProOvertime = 3;
  Game.SidePossessedInOvertime[1] = 1;
  CheckOvertimeGameOver();
  EXPECT_EQ(Game.GameOver, "N");
  Game.SidePossessedInOvertime[2] = 1;
  CheckOvertimeGameOver();
  EXPECT_EQ(Game.GameOver, "Y");
}

// No possession mark is set for either side, so the 3-point lead alone must end it.
TEST(Overtime, SuddenDeathEndsOnAnyScore) {
  Game4(5, 13, 10);
  LeagueRules.ProOvertime = 1;
  CheckOvertimeGameOver();
  EXPECT_EQ(Game.GameOver, "Y");
}

// Side 1 leads by 7 but has had one possession to none, so play goes on; at one each the lead
// decides. The clock is put back from 250 to 300 seconds, so it cannot run the period out.
TEST(Overtime, CollegeOvertimeHoldsTheClockAtFiveMinutesAndWaitsForEqualPossessions) {
  Game4(5, 17, 10);
  LeagueRules.LeagueType = "C";
  Game.CollegeStyleOvertime = 1;
  Game.QuarterSecondsLeft = 250;
  Game.OvertimePossessionCount[1] = 1;
  Game.PlayboxState = "KICKOFF";
  CheckOvertimeGameOver();
  EXPECT_EQ(Game.GameOver, "N");
  EXPECT_EQ(Game.QuarterSecondsLeft, 300);
  Game.OvertimePossessionCount[2] = 1;
  CheckOvertimeGameOver();
  EXPECT_EQ(Game.GameOver, "Y");
}


// A touchdown that decides an overtime game has no try: its scoring line carries the time once
// and the final score, whether the game ends in the overtime check after a scrimmage play or, for
// a return touchdown, in the period's end work the kickoff calls after its clock step.
TEST(Overtime, AGameEndingTouchdownsScoringLineGetsItsTimeOnceAndTheFinalScore) {
  struct Path {
    const char* name;
    void (*run)();
  };
  const Path paths[] = {
      {"overtime check", [] { CheckOvertimeGameOver(); }},
      {"period end work", [] { AdvanceQuarter(); }},
      {"both", [] {
         AdvanceQuarter();
         CheckOvertimeGameOver();
       }},
  };
  for (const Path& path : paths) {
    // Each of the three paths runs under both rules, and Game4 rebuilds the state every time, so
    // no run sees a line already marked by another.
    for (const int rule : {1, 2}) {
      Game4(5, 16, 10);
      LeagueRules.ProOvertime = rule;
      // 586 seconds are 9 minutes 46, the 9:46 looked for in the line.
      Game.QuarterSecondsLeft = 586;
      Game.ScoringLineCount = 3;
      Game.ScoringLines[3] = "Avalon          TD Gaskins 98 kick return";
      // The clock step's check comes first, before the touchdown's try is set up.
      Game.PlayboxState = "OFFENSE";
      CheckOvertimeGameOver();
      ASSERT_EQ(Game.GameOver, "Y") << path.name << " rule " << rule;
      // The game is already over at this point, and the second pass must not add the time again
      // now that the try is set up.
      Game.PlayboxState = "EXTRAPOINT";
      path.run();
      const std::string& line = Game.ScoringLines[3];
      // Searching backwards from position 0 can match only at the start, so the line must begin
      // with the quarter and the clock.
      EXPECT_EQ(line.rfind("5  9:46  Avalon          TD Gaskins 98 kick return", 0), 0u)
          << path.name << " rule " << rule << ": [" << line << "]";
      // Looks for a second 9:46, starting one character past the first.
      EXPECT_EQ(line.find("9:46", line.find("9:46") + 1), std::string::npos) << path.name << ": [" << line << "]";
      // The text is padded to 82 columns and the score takes 6 more, 88 in all. The length is
      // asserted first because substr throws when its start lies past the end.
      ASSERT_EQ(line.size(), 82u + 6u) << path.name << ": [" << line << "]";
      EXPECT_EQ(line.substr(82), " 16-10") << path.name << " rule " << rule;
    }
  }
}

}  // namespace
}  // namespace gv
