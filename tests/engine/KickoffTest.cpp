/*
 * Exercises the kickoff code from single formulas up to whole plays run through RunKickoffPlay.
 * The fixture loads the shared global state (Game, League, LeagueRules, Kickoff, Narration) with
 * two teams, and each test then changes the few fields it is about. Formula tests script the dice
 * roll by roll; play tests seed the generator and check bounds, counts or final state over many
 * kicks. A play can swap the sides and move the clock and log, so loops restore those fields
 * before each kick. Hooks in Engine and SpecialTeams let a test watch the moments when the play
 * tells, asks, penalises, injures or sends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/specialteams/KickoffFormulas.h"
#include "engine/specialteams/KickoffIntro.h"
#include "engine/specialteams/KickoffMessages.h"
#include "engine/specialteams/KickoffNarration.h"
#include "engine/specialteams/KickoffPlay.h"
#include "engine/specialteams/KickoffServices.h"
#include "engine/specialteams/KickoffState.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "engine/EngineHooks.h"
#include "engine/FilmRecord.h"
#include "engine/PlayLog.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/RecordCodec.h"
#include "platform/Texts.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Roster slot of the kickoff kicker on both sides. Slots count from 1, and a slot of 0 in a role
// means that nobody holds it.
constexpr int Kicker = 5;
// First of three consecutive return slots: the fixture fills the return roles with 20, 21 and 22.
constexpr int Returner1 = 20;

// Receiving team in slot 1 (offence), kicking team in slot 2; each has forty players on its
// roster, the kicker in roster slot 5 and kick returners 20, 21, 22.
class KickoffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These values make a plain modern professional kickoff from the 35. The clock stands at 600
    // rather than 900 so that a test does not get the opening introduction unless it asks for it.
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffensePlayCall = "KICKDEEP";
    Game.GameQuarter = 1;
    Game.QuarterSecondsLeft = 600;
    Game.GameTemperature = 70;
    // With instant play on, the tests skip the shown presentation; one test below switches it off
    // to compare the two.
    Game.InstantGame = "Y";
    LeagueRules.KickoffLine = 35;
    LeagueRules.QuarterMinutes = 15;
    LeagueRules.PenaltyLevel = 10;
    LeagueRules.RulesYear = 2020;
    for (int side = 1; side <= 2; ++side) {
      League.SlotTeamNumber[side] = static_cast<int16_t>(side);
      League.SlotTeam[side].SeasonYear = 2000;
      League.SlotTeam[side].TeamType = "P";
      League.SlotTeam[side].LocationName = side == 1 ? "Riverton" : "Lakeside";
      League.SlotTeam[side].Abbreviation = side == 1 ? "RIV" : "LAK";
      for (int p = 1; p <= 40; ++p) {
        League.SlotPlayerIds[side][p].TeamNumber = static_cast<uint8_t>(side);
        // Odd slots get WR and CB, even slots RB and LB. No slot is given a special-teams position
        // here, so a test that needs a listed kicker sets one itself.
        League.SlotPlayerIds[side][p].OffensePosition = p % 2 ? "WR" : "RB";
        League.SlotPlayerIds[side][p].DefensePosition = p % 2 ? "CB" : "LB";
        League.PlayerLastNames[side][p] = "Player" + std::to_string(p);
        // Season years are stored as an offset from 1850: 150 stands for 2000, and the 100 used in
        // the distance tests for 1950.
        League.SlotPlayerStats[RealStatSet][side][p].SeasonYearOffset = 150;  // 2000
      }
      League.KickoffKicker[side] = Kicker;
      for (int i = 1; i <= 3; ++i) League.KickReturners[side][i] = static_cast<uint8_t>(Returner1 + i - 1);
    }
    // Only side 2 kicks in most tests, so only its kicker gets a kickoff average and a name of his
    // own; "Swift" is the returner's name on side 1.
    League.SlotPlayerIds[2][Kicker].KickoffAverage = 60;
    League.PlayerLastNames[2][Kicker] = "Boot";
    League.PlayerLastNames[1][Returner1] = "Swift";
  }
};

// A kickoff of `call` from the receiving side 1 at 10:00 of the quarter, with an empty log.
void SetUpKickoff(const char* call) {
  // The sides are set again because the play before may have swapped them, as a recovered onside
  // kick does. Score, penalties, statistics, narration and film count are left as they are, so
  // they add up over repeated kickoffs; a test that counts them takes the value before the kick or
  // resets it.
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.OffensePlayCall = call;
  Game.PlayboxState = "KICKOFF";
  Game.QuarterSecondsLeft = 600;
  Game.PlayLogCount = 0;
}

// ---- Distance ----

TEST_F(KickoffTest, AKickThatCarriesPastTheEndLineMeasures111LessTheLine) {
  // ExpectRoll(sides, result) scripts one die, in the order in which the formula draws. Adding,
  // dropping or reordering a draw in ComputeKickoffDistance therefore breaks this script even when
  // the final distance is unchanged.
  test::ScriptedDiceScope dice;
  Game.KickoffYardLine = 35;
  dice->ExpectRoll(20, 1).ExpectRoll(20, 1);        // not cold
  dice->ExpectUniform(0.5);                         // a + u
  dice->ExpectRoll(7, 1);                           // not an early season's deep kick
  dice->ExpectRoll(100, 50).ExpectRoll(6, 3).ExpectRoll(6, 3);
  dice->ExpectRoll(10, 9);                          // not aimed
  dice->ExpectRoll(7, 7).ExpectRoll(10, 1);         // out of the back
  // Both the kicker and the returner are moved to 1950.
  League.SlotPlayerStats[RealStatSet][2][Kicker].SeasonYearOffset = 100;  // 1950
  League.SlotPlayerStats[RealStatSet][1][Returner1].SeasonYearOffset = 100;
  // The line counts from the kicking team's goal: 100 is the receiving goal line and 110 the end
  // line. A kick of 80 from the 35 would come down at 115, so it is cut to 111 - 35 = 76, one yard
  // past the end line.
  EXPECT_DOUBLE_EQ(ComputeKickoffDistance(80), 76);
  EXPECT_EQ(Game.PlayKindCode[1], 5);
  // The analysis keeps the full 80, not the shortened 76 that the play goes on with.
  EXPECT_DOUBLE_EQ(Game.PlayAnalysisKickoffDistance[1], 80);
  // Working out the distance also picks the returner and leaves his slot here for the steps that
  // follow.
  EXPECT_EQ(League.CurrentPlayerIndex, Returner1);
}

TEST_F(KickoffTest, AKickToTheFiveThatReachesItsTargetIsPlacedAndMovedOneTimeInFive) {
  test::ScriptedDiceScope dice;
  Game.OffensePlayCall = "KICK-5";
  Game.KickoffYardLine = 35;
  League.SlotPlayerStats[RealStatSet][2][Kicker].SeasonYearOffset = 100;
  dice->ExpectRoll(20, 1).ExpectRoll(20, 1);
  dice->ExpectUniform(0.5);
  dice->ExpectRoll(100, 50).ExpectRoll(6, 3).ExpectRoll(6, 3);
  dice->ExpectRoll(10, 9);
  dice->ExpectRoll(7, 1).ExpectRoll(5, 1).ExpectRoll(3, 1);  // not out of the back
  // The kick reaches its target when 65 + 0.5 is at least 95 + 5 - 35 = 65. The five-sided die
  // then decides on the placing.
  dice->ExpectRoll(5, 5);                                     // 65.5 >= 95 + 5 - 35
  dice->ExpectRoll(10, 4).ExpectRoll(15, 10);                 // 60 + 4 - 10
  dice->ExpectRoll(5, 1).ExpectRoll(7, 7).ExpectRoll(7, 2);   // moved by 5
  // From the 35 to the five is 60 yards. The placing dice make it 60 + 4 - 10 = 54, and the last
  // move of 5 gives 59, so the ball comes down at 94, the receiving team's 6.
  EXPECT_DOUBLE_EQ(ComputeKickoffDistance(65), 59);
}

TEST_F(KickoffTest, ASquibIsNeverAimedPlacedOrSentOutOfTheBack) {
  // A strength of 90 from the 35 points to 125, past the end line, where a deep kick could be cut
  // to 76. The squib must show neither that value nor a placed one in 500 tries.
  Game.OffensePlayCall = "KICKSQUIB";
  Game.KickoffYardLine = 35;
  Game.KickoffToGoalLine = 1;
  SeedRandom(7);
  for (int i = 0; i < 500; ++i) {
    const double d = ComputeKickoffDistance(90);
    // 76 is 111 - 35, the length given to a kick that goes out of the back.
    EXPECT_NE(d, 76);
    EXPECT_GT(d, 60);  // an aimed or placed kick would come down short of the goal line
  }
}

// ---- Returns ----

TEST_F(KickoffTest, ReturnsStayInsideTheFieldAndRunAtLeastTenFromTheEndZone) {
  SeedRandom(11);
  Game.BallCarrier = Returner1;
  Game.KickoffYardLine = 35;
  // Catch spots counted from the kicking goal line: 105 and 101 are five yards and one yard deep
  // in the end zone, 80 is the receiving 20 and 50 is midfield.
  for (int spot : {105, 101, 80, 50}) {
    Kickoff.KickoffLength = spot - 35;
    for (int i = 0; i < 400; ++i) {
      // C++ leaves the order of these three RandomRoll calls open, so one seed may pair the draws
      // differently under another compiler. The checks are bounds, not exact yards, and hold
      // either way.
      const int h = ComputeKickoffReturnYards(RandomRoll(40), RandomRoll(30) - 1, 0, RandomRoll(100) - 1);
      // A return as long as the catch spot ends on the kicking goal line, a touchdown; from 105
      // the longest return is 105 yards.
      EXPECT_LE(h, spot);
      EXPECT_LT(spot - h, 100);  // never behind the receiving team's 1
      if (spot > 99) {
        // Ten yards from five deep ends at 95, the receiving 5, so a return out of the end zone
        // cannot stop inside it.
        EXPECT_GE(h, 10);
      }
    }
  }
}

// ---- Texts ----

TEST(KickoffTexts, KickKindsHaveTheirLogAndAnalysisTexts) {
  // The aimed mark shows in the log for KICKDEEP and KICK-10, but in the analysis for KICKDEEP
  // alone, since "Kick-10" already names its target. KICK-5 and KICK-10 share the log text of the
  // deep kick.
  struct Row {
    const char* call;
    bool aimed;
    const char* log;
    const char* analysis;
  } rows[] = {{"KICKDEEP", false, "KO-Deep", "Kick-Deep"},  {"KICKDEEP", true, "KO-Deep(GL)", "Kick-Deep(GL)"},
              {"KICK-10", true, "KO-Deep(GL)", "Kick-10"}, {"KICK-5", false, "KO-Deep", "Kick-5"},
              {"KICKSQUIB", false, "KO-Squib", "Kick-Squib"}, {"KICKANGLE", false, "KO-Angle", "Kick-Angle"},
              {"KICKONSIDE", false, "KO-Onside", "Kick-Onside"}};
  for (const Row& r : rows) {
    EXPECT_EQ(KickoffLogText(r.call, r.aimed), r.log) << r.call;
    EXPECT_EQ(KickoffAnalysisText(r.call, r.aimed), r.analysis) << r.call;
  }
}

TEST_F(KickoffTest, OneYardDeepIsSingular) {
  test::ScriptedDiceScope dice;
  // The ten-sided die picks the wording: 1 gives "it's" and 9 gives "taken by". Both wordings must
  // say "yard" for a depth of 1.
  dice->ExpectRoll(10, 1).ExpectRoll(10, 9);
  TellEndZoneCatch("Swift", 1);
  TellEndZoneCatch("Swift", 1);
  EXPECT_EQ(Narration.NarrationLines[1], "it's Swift 1 yard deep");
  EXPECT_EQ(Narration.NarrationLines[2], "taken by Swift 1 yard deep");
}

TEST_F(KickoffTest, TheBounceIsNeverNearerTheGoalLineThanTheFive) {
  Game.KickoffYardLine = 35;
  // 35 + 74 = 109 is nine yards deep in the end zone. The bounce is told in front of the goal
  // line, and these draws must come out at the 5 and no nearer.
  Kickoff.KickoffLength = 74;
  test::ScriptedDiceScope dice;
  dice->ExpectRoll(15, 1).ExpectRoll(5, 5);
  EXPECT_EQ(DescribeKickoffBounce(), "it bounces at the 5");
}

// ---- The play ----

TEST_F(KickoffTest, AKickPastTheEndLineIsATouchbackWithNoTimeOff) {
  // An average of 95 from the 35 points to 130, far beyond the end line at 110, so the kick cannot
  // be fielded.
  League.SlotPlayerIds[2][Kicker].KickoffAverage = 95;
  LeagueRules.KickoffTouchback = 1;
  SeedRandom(3);
  Game.PlayboxState = "KICKOFF";
  RunKickoffPlay();
  // 75 yards to go is the receiving team's own 25, the spot that touchback setting 1 gives. The
  // kicker's KickCounterE below takes the same 25.
  EXPECT_EQ(Game.YardsToGoal, 75);
  EXPECT_EQ(Game.CurrentDown, 1);
  // A touchback runs no time, so the clock still shows the 600 it started with.
  EXPECT_EQ(Game.QuarterSecondsLeft, 600);
  EXPECT_EQ(Game.NextBallHash, "M");
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
  EXPECT_EQ(CurrentPlayLogEntry().DownAndDistance, "  KO");
  EXPECT_EQ(CurrentPlayLogEntry().Summary.substr(0, 15), "RIV Kick Downed");
  EXPECT_EQ(League.SlotPlayerTraits[2][Kicker].KickCountD[1], 1);
  EXPECT_EQ(League.SlotPlayerTraits[2][Kicker].KickCounterE[1], 25);
}

// ---- A kicking side with no kickoff kicker ----

// Plays a kickoff of every kind for seeds 1..seeds, each after three logged plays and four film
// records, and hands each to `check` with its call and seed.
void PlayKickoffsOfEveryKind(uint64_t seeds, const std::function<void(const std::string&, uint64_t)>& check) {
  for (const char* call : {"KICKDEEP", "KICKSQUIB", "KICKANGLE", "KICKONSIDE"}) {
    for (uint64_t seed = 1; seed <= seeds; ++seed) {
      SetUpKickoff(call);
      // Must follow SetUpKickoff, which empties the log. Starting from three plays and four
      // records shows that a kickoff appends entry 4 and record 5 instead of writing at a fixed
      // place.
      Game.PlayLogCount = 3;
      Game.FilmRecordCount = 4;
      // Records 5 and 6 are blanked before each kick; otherwise what an earlier kick left there
      // could pass for this one's output or for a write past the end.
      FilmRecords[5] = FilmPlayRecord{};
      FilmRecords[6] = FilmPlayRecord{};
      SeedRandom(seed);
      RunKickoffPlay();
      check(call, seed);
    }
  }
}

// An illegal block or a hold by the receiving team on a kickoff return is enforced from the spot
// of the foul, 10 yards back (half the distance near the goal line): the receiving team keeps the
// ball well out of its own end zone, never at its own 1.
TEST_F(KickoffTest, AReturnTeamFoulIsEnforcedFromItsSpot) {
  LeagueRules.PenaltyLevel = 100;  // a flag on every return long enough for one
  int fouls = 0;
  for (const char* call : {"KICKDEEP", "KICKANGLE"}) {
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      SetUpKickoff(call);
      // Penalty totals run on through all 120 kickoffs, so this kick's foul and its yards show
      // only as the difference from these two values.
      const int penalties = Game.TeamPenalties[1], yards = Game.TeamPenaltyYards[1];
      SeedRandom(seed);
      RunKickoffPlay();
      // The receiving team (side 1) was charged: its foul on the return.
      if (Game.TeamPenalties[1] == penalties || Game.OffenseSide != 1) continue;
      ++fouls;
      // Turns yards to goal into the receiving team's own yard line; 86 yards to go is its own 14.
      const int ownLine = 100 - Game.YardsToGoal;
      const int back = Game.TeamPenaltyYards[1] - yards;
      SCOPED_TRACE(std::string(call) + " seed " + std::to_string(seed) + ": ball on own " + std::to_string(ownLine) +
                   ", " + std::to_string(back) + " yards");
      EXPECT_GT(back, 0);
      EXPECT_LE(back, 15);
      // The spot: at least 15 yards out (20 less a draw of 5), short of midfield.
      EXPECT_GE(ownLine + back, 15);
      EXPECT_LE(ownLine + back, 49);
      // Half the distance from a spot near the goal line.
      EXPECT_GE(ownLine, back);
      EXPECT_EQ(Game.CurrentDown, 1);
    }
  }
  // Kicks without a foul are skipped, so without this count the test could pass having checked
  // nothing.
  EXPECT_GT(fouls, 10);
}

TEST_F(KickoffTest, ASideWithoutAKickoffKickerFillsTheRoleFromItsKickers) {
  constexpr int Kicker2 = 7, PlaceKicker = 9, Punter = 11;
  struct Case {
    // The cases give the order of choice: first the special-teams fill, then the place kicker,
    // then the punter, then slot 0. In the first case a place kicker and a punter are both
    // available, and the fill still wins.
    const char* what;
    bool autofill;  // the special-teams fill may run
    int placeKicker, punter;
    int expected;
  } cases[] = {
      {"the fill names the kicking specialist", true, PlaceKicker, Punter, Kicker2},
      {"no fill: the place kicker", false, PlaceKicker, Punter, PlaceKicker},
      {"no fill, no place kicker: the punter", false, 0, Punter, Punter},
      {"nobody at all", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first kickoff stores the kicker it finds in this role, so each case has to empty it
    // again.
    League.KickoffKicker[2] = 0;
    League.FieldGoalKicker[2] = c.placeKicker;
    League.Punter[2] = c.punter;
    League.SlotPlayerIds[2][Kicker2].SpecialTeamsPosition = "K";
    League.SlotPlayerIds[2][Kicker2].KickoffAverage = 64;
    League.PlayerLastNames[2][Kicker2] = "Leg";
    League.PlayerLastNames[2][PlaceKicker] = "Placer";
    League.PlayerLastNames[2][Punter] = "Punter";
    Session.BulkTeamEditRunning = c.autofill ? 0 : 1;  // while it runs the fill does nothing
    std::set<std::string> named;
    // Four calls with eight seeds make 32 kickoffs for each case. Collecting the names in a set
    // shows that the same kicker is named on all of them.
    PlayKickoffsOfEveryKind(8, [&](const std::string& call, uint64_t seed) {
      EXPECT_EQ(Game.FilmRecordCount, 5) << call << " seed " << seed;
      named.insert(Kickoff.KickerLastName);
    });
    EXPECT_EQ(League.KickoffKicker[2], c.expected);
    const std::string name = c.expected == 0 ? "" : Trim(League.PlayerLastNames[2][c.expected]);
    EXPECT_EQ(named, std::set<std::string>{name});
    if (c.expected != 0) {
      // One game is credited for 32 kickoffs, since the kicker is counted once per game. The cases
      // expect different slots, so a line left from an earlier case does not add to this one.
      EXPECT_EQ(League.SlotPlayerStats[GameStatSet][2][c.expected].Games, 1);
    }
  }
  // SetUp does not touch this flag, and while it is set the special-teams fill does nothing.
  Session.BulkTeamEditRunning = 0;
}

// One play, one film record: the kickoff's log entry points at the record it opened, and
// that record shows the kick's first and ten.
TEST_F(KickoffTest, AKickoffAddsExactlyOneFilmRecord) {
  Game.GameQuarter = 2;
  PlayKickoffsOfEveryKind(12, [](const std::string& call, uint64_t seed) {
    // ASSERT leaves only this lambda, so the remaining checks for this kick are skipped while the
    // outer loop goes on.
    ASSERT_EQ(Game.FilmRecordCount, 5) << call << " seed " << seed;
    EXPECT_EQ(Game.PlayLogCount, 4) << call << " seed " << seed;
    EXPECT_EQ(Game.PlayLogFilmRecord[4], 5) << call << " seed " << seed;
    EXPECT_EQ(FilmRecords[5].Down, 1) << call;
    EXPECT_EQ(FilmRecords[5].YardsToGo, 10) << call;
    EXPECT_EQ(FilmRecords[5].Quarter, 2) << call;
    EXPECT_EQ(FilmRecords[5].TeamLocationNames[1], "Riverton") << call;
    EXPECT_EQ(FilmRecords[6].Quarter, 0) << call << ": nothing is written past the play's record";
  });
}

TEST_F(KickoffTest, ADownedKickCountsATouchbackEvenWhenTheLandingZonePlacesTheBall) {
  LeagueRules.KickoffTouchback = 2;
  LeagueRules.UseKickoffSetupZones = 1;
  LeagueRules.LandingZoneTouchback = 4;
  // The play is entered at its second stage, as if the kick had already been made and the return
  // question answered. Line and length must be set by hand: 35 + 70 = 105 is five yards deep.
  Kickoff.KickoffRolledIntoEndZone = 1;
  Game.KickoffYardLine = 35;
  Kickoff.KickoffLength = 70;
  Game.PlayboxState = "KICKRETURN-2";
  Game.KickReturnDecision = "D";
  SeedRandom(5);
  RunKickoffPlay();
  // The landing-zone setting of 4 puts the ball at 80 - 20 = 60 yards to go, the receiving 40. The
  // kicker's counter below still takes 30, the line of touchback setting 2, so the two must not be
  // derived from each other.
  EXPECT_EQ(Game.YardsToGoal, 80 - 5 * 4);
  EXPECT_EQ(League.SlotPlayerTraits[2][Kicker].KickCountC[1], 1);
  EXPECT_EQ(League.SlotPlayerTraits[2][Kicker].KickCounterE[1], 30);
  EXPECT_EQ(Game.NextBallHash, "M");
}

TEST_F(KickoffTest, AfterTheHumanSaysReturnTheQuestionIsGoneAndTheReturnIsDrawnAgain) {
  Game.KickoffYardLine = 35;
  Kickoff.KickoffLength = 70;
  Game.BallCarrier = Returner1;
  Game.ReturnerName = "Swift";
  OpenNarrationLine("it's Swift 5 yards deep");
  OpenNarrationLine("return it?");
  Game.PlayboxState = "KICKRETURN-2";
  // "R" runs the ball out and "D" downs it. RunKickoffPlay picks up the waiting play from
  // PlayboxState, so the state and the answer are both set before the call.
  Game.KickReturnDecision = "R";
  SeedRandom(9);
  RunKickoffPlay();
  for (int i = 1; i <= Narration.NarrationLineCount; ++i) EXPECT_NE(Narration.NarrationLines[i], "return it?");
  // The play's values are cleared when it ends; the returner's game line keeps the return.
  const PlayerSeasonStats& line = League.SlotPlayerStats[GameStatSet][1][Returner1];
  EXPECT_EQ(line.KickReturns, 1);
  EXPECT_GE(line.KickReturnYards, 10);
  // From five yards deep a run the whole way is 105 yards, the longest this catch allows.
  EXPECT_LE(line.KickReturnYards, 105);
}

TEST_F(KickoffTest, UnderHighSchoolRulesAnEndZoneCatchIsDownedForATouchback) {
  LeagueRules.HighSchool = 1;
  Game.KickoffYardLine = 35;
  Kickoff.KickoffLength = 70;
  Game.PlayboxState = "KICKRETURN-2";
  Game.KickReturnDecision = "D";
  SeedRandom(1);
  RunKickoffPlay();
  EXPECT_EQ(CurrentLineText(), "for a touchback");
}

// The kicking team's share of onside recoveries against a 2023 receiving team.
double KickersRecoveryShare(bool watched) {
  int recovered = 0;
  const int runs = 2500;
  SeedRandom(watched ? 77 : 78);
  for (int i = 0; i < runs; ++i) {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffensePlayCall = "KICKONSIDE";
    Game.WatchOnsideKick = watched ? "Y" : "N";
    Game.PlayboxState = "KICKOFF";
    Game.QuarterSecondsLeft = 600;
    Game.PlayLogCount = 0;
    // The score is levelled each time, so points from one run cannot carry into the next.
    Game.TeamScore[1] = Game.TeamScore[2] = 0;
    RunKickoffPlay();
    if (Kickoff.OnsideKickRecovered == "Y") {
      ++recovered;
      EXPECT_EQ(Game.OffenseSide, 2);
      EXPECT_EQ(Game.CurrentDown, 1);
      // The recovering side keeps the ball where the kick ended: after a kick of 11 yards from the
      // 35 it has 100 - 35 - 11 = 54 to go.
      EXPECT_EQ(Game.YardsToGoal, 100 - 35 - Kickoff.KickoffLength);
    }
  }
  return static_cast<double>(recovered) / runs;
}

TEST_F(KickoffTest, OnsideKicksAgainstA2023TeamAreRecoveredFourTimesInAHundred) {
  League.SlotTeam[1].SeasonYear = 2023;
  const double share = KickersRecoveryShare(false);
  // With 2500 kicks the bounds allow 63 to 137 recoveries around an expected 100. The watched
  // kicks below allow 11 to 44, a clearly lower range, so WatchOnsideKick has to change the odds.
  EXPECT_GT(share, 0.025);
  EXPECT_LT(share, 0.055);
  const double watchedShare = KickersRecoveryShare(true);
  EXPECT_GT(watchedShare, 0.004);
  EXPECT_LT(watchedShare, 0.018);
}

// ---- Opening introduction ----

std::string ParkRecordBytes(const std::string& name) {
  // A stadium record is 65 bytes with the name on the left and blanks after it. Records are joined
  // without a separator, so the second starts at byte 65; a name longer than 65 would lengthen its
  // record and shift those after it.
  std::string r(65, ' ');
  r.replace(0, name.size(), name);
  return r;
}

TEST_F(KickoffTest, AStadiumFileOfOneRecordGivesTheFirstStadium) {
  test::WriteHostFile(".gridvane/FBPARKS", ParkRecordBytes("First Field"));
  Game.GameParkIndex = 7;
  TellOpeningIntroduction();
  // The index is corrected in Game itself, not just for the text: 7 is past the only record and
  // becomes 1.
  EXPECT_EQ(Game.GameParkIndex, 1);
  EXPECT_EQ(Narration.NarrationLines[1], "Welcome to First Field");
  EXPECT_EQ(Narration.NarrationLines[2], "  ");
  EXPECT_EQ(Narration.PlayStartLine, 2);
}

TEST_F(KickoffTest, AnIndexPastTheLastStadiumReadsTheFirstAndAMissingFileIsNotCreated) {
  // Runs before the file is written below. The welcome is told without a name, and looking for the
  // file must not create an empty one.
  TellOpeningIntroduction();
  EXPECT_EQ(Narration.NarrationLines[1], "Welcome to ");
  EXPECT_FALSE(std::filesystem::exists(test::DriveC() / ".gridvane" / "FBPARKS"));

  test::WriteHostFile(".gridvane/FBPARKS", ParkRecordBytes("First Field") + ParkRecordBytes("Second Park"));
  Narration.NarrationLineCount = 0;
  Game.GameParkIndex = 2;
  TellOpeningIntroduction();
  EXPECT_EQ(Narration.NarrationLines[1], "Welcome to Second Park");
  Narration.NarrationLineCount = 0;
  Game.GameParkIndex = 3;
  TellOpeningIntroduction();
  EXPECT_EQ(Narration.NarrationLines[1], "Welcome to First Field");
}

TEST_F(KickoffTest, PlayoffGamesSayWhatIsAtStake) {
  // The rows test the edges: games 1 and 8 bound the first round, 9 is the first game after it and
  // 15 is the championship.
  Session.PlayoffGame = "Y";
  struct Row {
    int game;
    const char* line;
  } rows[] = {{15, "for the Gridvane! PC Championship!"}, {1, "for a first round playoff game"},
              {8, "for a first round playoff game"},     {9, "for this Gridvane! PC playoff game"}};
  for (const Row& r : rows) {
    Narration.NarrationLineCount = 0;
    Game.PlayoffGameNumber = r.game;
    TellOpeningIntroduction();
    EXPECT_EQ(Narration.NarrationLines[2], r.line) << r.game;
  }
}

// ---- Host messages ----

TEST_F(KickoffTest, TheSpecialTeamsUpdateHasItsLayout) {
  League.SlotPlayerStats[GameStatSet][1][Returner1].KickReturns = 3;
  // Five pairs of roster slot and side, where an empty pair stands for no player. The returner is
  // the fourth, at index 3.
  const MessagePlayer players[5] = {{12, 2}, {Kicker, 2}, {}, {Returner1, 1}, {}};
  const std::string m = BuildSpecialTeamsUpdate(players);
  // The layout adds up to 20 bytes of heading, 5 pairs of 2, 5 statistics images of 100, 255 zero
  // bytes and 40 letters: 20 + 10 + 500 + 255 + 40 = 825.
  ASSERT_EQ(m.size(), 825u);
  EXPECT_EQ(m.substr(0, 20), "UPDATESPECIAL       ");
  EXPECT_EQ(m[20], 12);
  EXPECT_EQ(m[21], 2);
  // Pair 3 starts at 20 + 2 * 3 = 26, slot first and side second.
  EXPECT_EQ(m[26], Returner1);
  EXPECT_EQ(m[27], 1);
  EXPECT_EQ(m.substr(530, 255), std::string(255, '\0'));
  EXPECT_EQ(m.substr(785), std::string(40, 'A'));
  // The returner's statistics image is the fourth line.
  PlayerSeasonStats back;
  // The images start at byte 30, so the fourth covers 30 + 3 * 100 = 330 up to 430. Decoding it
  // shows that it belongs to the player in the fourth pair.
  const std::vector<uint8_t> image(m.begin() + 330, m.begin() + 430);
  DecodeRecord(image.data(), back);
  EXPECT_EQ(back.KickReturns, 3);
}

TEST(KickoffMessages, TheInjuryMessageRightAlignsTheSlot) {
  // The heading is padded to 20, the slot takes three places and the side one. Slot 7 of side 2
  // ends in "  72" and slot 100 of side 1 in "1001", both 24 long.
  EXPECT_EQ(BuildSpecialInjuryMessage(7, 2), "SPECIAL-INJURY        72");
  EXPECT_EQ(BuildSpecialInjuryMessage(100, 1), "SPECIAL-INJURY      1001");
  EXPECT_EQ(BuildSpecialInjuryMessage(7, 2).size(), 24u);
}

// ---- Injuries, speed ----

TEST_F(KickoffTest, WithPartialGameInjuriesOffNoGunnerOrReturnerIsHurt) {
  LeagueRules.InjuryRate = 1;
  LeagueRules.MultiGameInjuries = 1;
  LeagueRules.PartialGameInjuries = 0;
  for (int side = 1; side <= 2; ++side) {
    // Marks the players as injury-prone, so an empty injury list at the end comes from the rule
    // and not from sturdy players.
    for (int p = 1; p <= 40; ++p) League.SlotPlayerTraits[side][p].DurabilityTrend = 'c';
    for (int i = 1; i <= 3; ++i) League.SpecialTeamsGunners[side][i] = 30 + i;
  }
  League.SlotPlayerTraits[2][Kicker].Durability = 10;
  SeedRandom(21);
  for (int i = 0; i < 300; ++i) {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffensePlayCall = "KICKSQUIB";
    Game.PlayboxState = "KICKOFF";
    Game.QuarterSecondsLeft = 600;
    Game.PlayLogCount = 0;
    RunKickoffPlay();
  }
  EXPECT_EQ(Game.GameInjuryList, "");
  EXPECT_EQ(Game.TeamInjuryReportCount[1] + Game.TeamInjuryReportCount[2], 0);
}

TEST_F(KickoffTest, AShownKickoffMakesTheSameDrawsAsAnInstantOne) {
  auto play = [](const std::string& instant) {
    SeedRandom(99);
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffensePlayCall = "KICKANGLE";
    Game.PlayboxState = "KICKOFF";
    Game.QuarterSecondsLeft = 500;
    Game.PlayLogCount = 0;
    Game.InstantGame = instant;
    Narration.NarrationLineCount = 0;
    RunKickoffPlay();
    std::string lines;
    for (int i = 1; i <= Narration.NarrationLineCount; ++i) lines += Narration.NarrationLines[i] + "|";
    // The extra roll at the end samples the generator after the play. If the shown kickoff drew
    // one number more or fewer, this roll would almost surely differ even when the ball ended in
    // the same place.
    return lines + std::to_string(Game.YardsToGoal) + "/" + std::to_string(Game.QuarterSecondsLeft) + "/" +
           Game.NextBallHash + "/" + std::to_string(RandomRoll(1000000));
  };
  const std::string instant = play("Y");
  EXPECT_EQ(play("N"), instant);
}

TEST_F(KickoffTest, TheHostSendsTheUpdateAfterAKick) {
  std::vector<std::string> sent;
  SpecialTeams.SendHostMessage = [&](const std::string& m) { sent.push_back(m); };
  Game.InternetHostActive = "Y";
  League.SlotPlayerIds[2][Kicker].KickoffAverage = 95;
  SeedRandom(3);
  Game.PlayboxState = "KICKOFF";
  RunKickoffPlay();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 825u);
  // Byte 22 is the slot of the second pair, 20 + 2 * 1.
  EXPECT_EQ(sent[0][22], 0);  // a touchback names no kicker: the pairs are filled on returns only
}

TEST_F(KickoffTest, AHumanReceivingCoachIsAskedAndThePlayWaitsForTheAnswer) {
  Session.CoachType[1] = "H";
  Session.CoachType[2] = "C";
  int asked = 0;
  Engine.SetPlaybox = [&] { ++asked; };
  SeedRandom(4);
  // Kicks to the end zone until one lands 1 to 9 yards deep.
  for (int i = 0; i < 200 && asked == 0; ++i) {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffensePlayCall = "KICKDEEP";
    Game.PlayboxState = "KICKOFF";
    Game.QuarterSecondsLeft = 600;
    Game.PlayLogCount = 0;
    RunKickoffPlay();
  }
  ASSERT_EQ(asked, 1);
  EXPECT_EQ(Game.PlayboxState, "KICKRETURN-2");
  EXPECT_EQ(CurrentLineText(), "return it?");
  // The kick's own values have to survive the wait, because the answer resumes from them. A spot
  // of 101 to 109 is in the end zone but short of the end line at 110.
  const int spot = Game.KickoffYardLine + Kickoff.KickoffLength;
  EXPECT_GT(spot, 100);
  EXPECT_LT(spot, 110);
}

// The player markers keep their look while a kick runs: the pause is on while the play is
// told and off again at every end of the play, out of bounds, onside and touchback included.
TEST_F(KickoffTest, TheMarkersPauseWhileAKickRunsAndResumeAtEveryEnd) {
  int toldWhilePaused = 0, told = 0;
  bool touchback = false;
  // The hook runs while the play is being told, which is the moment when the pause has to be on.
  // The touchback flag is read here too, during the play and not after it has returned.
  Engine.ShowPlayByPlay = [&] {
    ++told;
    if (Game.PlayerLabelsSuspended == 1) ++toldWhilePaused;
    touchback = Game.KickoffNoReturn == "Y";
  };
  SeedRandom(9);
  std::set<std::string> ends;
  for (const char* call : {"KICKDEEP", "KICKANGLE", "KICKSQUIB", "KICKONSIDE"}) {
    for (int i = 0; i < 150; ++i) {
      // Every other kick by a strong leg, so that some carry through the end zone.
      League.SlotPlayerIds[2][Kicker].KickoffAverage = i % 2 ? 95 : 60;
      SetUpKickoff(call);
      RunKickoffPlay();
      ASSERT_EQ(Game.PlayerLabelsSuspended, 0) << call << " kick " << i;
      if (Kickoff.KickoffOutOfBounds == "Y") ends.insert("out of bounds");
      if (Game.OnsideKickReceived == "Y" || Kickoff.OnsideKickRecovered == "Y") ends.insert("onside");
      if (touchback) ends.insert("touchback");
    }
  }
  // Unless all three ends came up among the 600 kicks, the check after each kick would not have
  // covered them.
  EXPECT_EQ(ends.size(), 3u) << "every kind of end was reached: " << ::testing::PrintToString(ends);
  EXPECT_GT(told, 0);
  EXPECT_EQ(toldWhilePaused, told);
}

TEST_F(KickoffTest, TheMarkersStayPausedWhileTheHumanIsAskedAndResumeAfterTheAnswer) {
  Session.CoachType[1] = "H";
  Session.CoachType[2] = "C";
  SeedRandom(4);
  for (int i = 0; i < 200 && Game.PlayboxState != "KICKRETURN-2"; ++i) {
    SetUpKickoff("KICKDEEP");
    RunKickoffPlay();
  }
  ASSERT_EQ(Game.PlayboxState, "KICKRETURN-2");
  EXPECT_EQ(Game.PlayerLabelsSuspended, 1) << "the kick is not over until the answer";
  Game.KickReturnDecision = "R";
  // Called without SetUpKickoff, which would put the state back to "KICKOFF" and start a new kick
  // instead of finishing this one.
  RunKickoffPlay();
  EXPECT_EQ(Game.PlayerLabelsSuspended, 0);
}

TEST_F(KickoffTest, AKickOutOfBoundsIsLoggedAsTheKickingTeamsFoul) {
  Game.OffensePlayCall = "KICKANGLE";
  std::string foul;
  // PreSnapFoul is copied at the moment the penalty check is called; foul is cleared before each
  // kick, so the text belongs to the kick that ended the loop.
  Engine.CheckPlayPenalties = [&] { foul = Game.PreSnapFoul; };
  SeedRandom(2);
  bool seen = false;
  for (int i = 0; i < 400 && !seen; ++i) {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffensePlayCall = "KICKANGLE";
    Game.PlayboxState = "KICKOFF";
    Game.QuarterSecondsLeft = 600;
    Game.PlayLogCount = 0;
    foul.clear();
    RunKickoffPlay();
    seen = Kickoff.KickoffOutOfBounds == "Y";
  }
  ASSERT_TRUE(seen);
  EXPECT_EQ(foul, "KICKOB");
  // The foul is charged to side 2, the kicking team, though side 1 is listed as the offence during
  // a kickoff.
  EXPECT_EQ(CurrentPlayLogEntry().Summary, "LAK Pen-kick ob          ");
  EXPECT_EQ(CurrentPlayLogEntry().OffenseCall, "KO-Angle");
}

TEST_F(KickoffTest, NoKickOutOfBoundsUnderOldRulesOrWithoutPenalties) {
  for (int rule = 0; rule < 2; ++rule) {
    // Each pass turns off one condition and keeps the other: 1994 rules with penalties on, then
    // 2020 rules with a penalty level of 0. Either alone must rule out the kick out of bounds.
    LeagueRules.RulesYear = rule == 0 ? 1994 : 2020;
    LeagueRules.PenaltyLevel = rule == 0 ? 10 : 0;
    SeedRandom(30 + rule);
    for (int i = 0; i < 300; ++i) {
      Game.OffenseSide = 1;
      Game.DefenseSide = 2;
      Game.OffensePlayCall = "KICKANGLE";
      Game.PlayboxState = "KICKOFF";
      Game.QuarterSecondsLeft = 600;
      Game.PlayLogCount = 0;
      RunKickoffPlay();
      ASSERT_EQ(Kickoff.KickoffOutOfBounds, "N");
    }
  }
}

TEST_F(KickoffTest, AMondayScheduleGameOpensWithTheMondayWelcome) {
  test::WriteHostFile(".gridvane/FBPARKS", ParkRecordBytes("First Field") + ParkRecordBytes("Second Park"));
  Schedule.ScheduleGameCount = 1;
  Schedule.ScheduleGames[1].Weekday = 2;
  Game.SelectedScheduleGame = 1;
  Game.ScheduledGame = "Y";
  Game.GameParkIndex = 2;
  TellOpeningIntroduction();
  EXPECT_EQ(Narration.NarrationLines[1], "Good evening, and welcome to the Monday night game");
  EXPECT_EQ(Narration.NarrationLines[2], "at Second Park");
}

TEST_F(KickoffTest, TheOpeningKickoffAloneTellsTheIntroduction) {
  test::WriteHostFile(".gridvane/FBPARKS", ParkRecordBytes("First Field") + ParkRecordBytes("Second Park"));
  League.SlotPlayerIds[2][Kicker].KickoffAverage = 95;
  SeedRandom(8);
  // 900 seconds is a full 15-minute quarter, which together with quarter 1 marks the opening
  // kickoff. One second less, at 899 below, is enough to leave the introduction out.
  Game.QuarterSecondsLeft = 900;
  Game.PlayboxState = "KICKOFF";
  RunKickoffPlay();
  EXPECT_EQ(Narration.NarrationLines[1], "Welcome to First Field");
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.QuarterSecondsLeft = 899;
  Game.PlayboxState = "KICKOFF";
  Game.OffensePlayCall = "KICKDEEP";
  RunKickoffPlay();
  EXPECT_NE(Narration.NarrationLines[1], "Welcome to First Field");
}

TEST_F(KickoffTest, AReturnThatReachesTheCatchSpotScoresAndIsNeverFumbled) {
  PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][1][Returner1];
  // Thirty returns for 1500 yards, an average of 50, with six touchdowns and a long of 105 make
  // full-length returns frequent enough to appear in 400 kicks.
  real.KickReturns = 30;
  real.KickReturnYards = 1500;
  real.KickReturnTouchdowns = 6;
  real.KickReturnLong = 105;
  int fumbleRolls = 0, rollsOnTouchdowns = 0, touchdowns = 0;
  // Stands in for the fumble roll and always answers "N", so no return is lost. It counts the
  // rolls and notes those made after a touchdown is already flagged, which must be none.
  Engine.RollFumble = [&](double, double, double, double, double, double) {
    ++fumbleRolls;
    if (Game.TouchdownScored == "Y") ++rollsOnTouchdowns;
    return std::string("N");
  };
  SeedRandom(12);
  for (int i = 0; i < 400; ++i) {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffensePlayCall = "KICK-10";
    Game.PlayboxState = "KICKOFF";
    Game.QuarterSecondsLeft = 600;
    Game.PlayLogCount = 0;
    const int before = Game.TeamScore[1];
    RunKickoffPlay();
    if (Game.PlayboxState == "EXTRAPOINT") {
      ++touchdowns;
      // The return adds six points at once; the extra point is a separate play, for which the
      // state is now set.
      EXPECT_EQ(Game.TeamScore[1], before + 6);
    }
  }
  EXPECT_GT(touchdowns, 0);
  EXPECT_GT(fumbleRolls, 0);
  EXPECT_EQ(rollsOnTouchdowns, 0);
  // Each touchdown writes one scoring line until the list holds MaxScoringLines; later ones still
  // score without a line.
  EXPECT_EQ(Game.ScoringLineCount, std::min(touchdowns, MaxScoringLines));
}

// Plays `kicks` deep kickoffs from the 35 with a returner who runs long.
void PlayLongReturns(int kicks) {
  PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][1][Returner1];
  // Averages 1200 / 30 = 40 yards, so returns that reach the highlight distance come up often.
  real.KickReturns = 30;
  real.KickReturnYards = 1200;
  real.KickReturnLong = 99;
  for (int i = 0; i < kicks; ++i) {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffensePlayCall = "KICK-10";
    Game.PlayboxState = "KICKOFF";
    Game.QuarterSecondsLeft = 600;
    Game.PlayLogCount = 0;
    RunKickoffPlay();
  }
}

TEST_F(KickoffTest, LongReturnsAreHighlightedUpToFiftyLines) {
  ProgramSettings.HighlightThresholds[5] = 1;  // 40 yards and more
  SeedRandom(14);
  PlayLongReturns(200);
  ASSERT_GT(Game.BoxHighlightCount, 0);
  EXPECT_NE(Game.BoxHighlightLines[1].find(" yard kick return"), std::string::npos);
  EXPECT_EQ(Game.BoxHighlightLines[1].substr(9, 4), "RIV ");
  // Fills the count to its limit by hand; the 100 kickoffs after it must neither raise it nor
  // write past the list.
  Game.BoxHighlightCount = MaxBoxHighlights;
  PlayLongReturns(100);
  EXPECT_EQ(Game.BoxHighlightCount, MaxBoxHighlights);
}

TEST_F(KickoffTest, AThresholdOfZeroNeverHighlightsAReturn) {
  ProgramSettings.HighlightThresholds[5] = 0;
  // The seed and the number of kicks match the test above, which does produce highlights, so the
  // threshold is what makes the difference.
  SeedRandom(14);
  PlayLongReturns(200);
  EXPECT_EQ(Game.BoxHighlightCount, 0);
}

TEST_F(KickoffTest, ManualEntryTakesTheChosenOutcome) {
  ManualEntry.ManualEntryOn = 1;
  ManualEntry.MEList[0] = 4;  // "Kick OB"
  // Entry 8 carries the kick's length as text, read back below as 60.
  ManualEntry.METext[8] = "60";
  SeedRandom(6);
  Game.PlayboxState = "KICKOFF";
  RunKickoffPlay();
  EXPECT_EQ(Kickoff.KickoffOutOfBounds, "Y");
  EXPECT_EQ(Kickoff.KickoffLength, 60);

  // No onside call is set for this kick: the chosen outcome alone makes it an onside recovery and
  // passes the ball to side 2.
  ManualEntry.MEList[0] = 6;  // the kicking team recovers an onside kick
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.PlayboxState = "KICKOFF";
  Game.QuarterSecondsLeft = 600;
  RunKickoffPlay();
  EXPECT_EQ(Kickoff.OnsideKickRecovered, "Y");
  EXPECT_EQ(Game.OffenseSide, 2);
}

TEST_F(KickoffTest, AVeryConservativeComputerReturnerDownsKicksTwoYardsDeep) {
  // The default game plan's end-zone setting is 0, "Very Conservative"; the returner's real
  // long return (0) never reaches the catch spot.
  SeedRandom(16);
  int deepCatches = 0;
  for (int i = 0; i < 400; ++i) {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffensePlayCall = "KICKDEEP";
    Game.PlayboxState = "KICKOFF";
    Game.QuarterSecondsLeft = 600;
    Game.PlayLogCount = 0;
    RunKickoffPlay();
    const int spot = 35 + Kickoff.KickoffLength;
    // A kick out of bounds is nobody's catch, whatever its length.
    if (Kickoff.KickoffOutOfBounds != "Y" && spot >= 102 && spot <= 109) {
      ++deepCatches;
      EXPECT_EQ(CurrentPlayLogEntry().Summary.substr(0, 15), "RIV Kick Downed") << spot;
    }
  }
  EXPECT_GT(deepCatches, 0);
}

// The narration of a returned kick goes on from the kick's own lines to the run-back and its
// closing yards line.
TEST_F(KickoffTest, AReturnedKickIsToldToItsClosingYardsLine) {
  SeedRandom(21);
  int returned = 0, closed = 0;
  for (int i = 0; i < 100; ++i) {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffensePlayCall = "KICKDEEP";
    Game.PlayboxState = "KICKOFF";
    Game.QuarterSecondsLeft = 600;
    Game.PlayLogCount = 0;
    RunKickoffPlay();
    // Touchbacks, touchdowns and fumbles end in other words, so only plain returns are counted.
    if (Game.KickoffNoReturn == "Y" || Game.TouchdownScored == "Y" || Game.FumbleResult != "N") continue;
    ++returned;
    for (int line = 1; line <= Narration.NarrationLineCount; ++line) {
      const std::string& text = Narration.NarrationLines[line];
      // Three closing forms count: the exact "no return", a line that begins with "return of " and
      // a line with " yard return" anywhere in it. The break counts a kick once even if two lines
      // match.
      if (text == "no return" || text.rfind("return of ", 0) == 0 || text.find(" yard return") != std::string::npos) {
        ++closed;
        break;
      }
    }
  }
  EXPECT_GT(returned, 10);
  // Only more than half of the returns have to show a closing line, so a return told without one
  // of these forms does not fail the test by itself.
  EXPECT_GT(closed, returned / 2);
}

TEST_F(KickoffTest, AnOnsideKickFieldedByTheReceivingSideIsToldByTheOnsideLinesAlone) {
  // The kickoff's own lines, before the manual presentation replaces them.
  Engine.ShowPlayByPlay = [] {};
  ManualEntry.ManualEntryOn = 1;
  ManualEntry.MEList[0] = 5;  // the receiving side recovers
  ManualEntry.METext[8] = "11";
  ManualEntry.METext[9] = "0";
  Game.OffensePlayCall = "KICKONSIDE";
  Game.PlayboxState = "KICKOFF";
  SeedRandom(3);
  RunKickoffPlay();
  ASSERT_EQ(Kickoff.OnsideKickRecovered, "N");
  ASSERT_GE(Narration.NarrationLineCount, 1);
  // No run-back, tackle spot or closing yards line follows the recovery.
  const std::string last = Narration.NarrationLines[Narration.NarrationLineCount];
  EXPECT_NE(last.find(" recovers it"), std::string::npos) << last;
  for (int line = 1; line <= Narration.NarrationLineCount; ++line)
    EXPECT_NE(Narration.NarrationLines[line], "no return");
}

// Injury rules on, every player fragile; the kicker has real field goals and so does a
// second kicker (roster slot 6).
void MakeEveryoneFragile() {
  LeagueRules.InjuryRate = 1;
  LeagueRules.MultiGameInjuries = 1;
  LeagueRules.PartialGameInjuries = 1;
  for (int side = 1; side <= 2; ++side) {
    for (int p = 1; p <= 40; ++p) League.SlotPlayerTraits[side][p].DurabilityTrend = 'c';
    // Names slots 31, 32 and 33 as gunners on both sides, so that kick coverage has players who
    // can be hurt.
    for (int i = 1; i <= 3; ++i) League.SpecialTeamsGunners[side][i] = 30 + i;
  }
  League.SlotPlayerStats[RealStatSet][2][Kicker].FieldGoalsAttempted = 20;
  League.SlotPlayerStats[RealStatSet][2][Kicker].Games = 1;
  // The second kicker matters to the kicker's own injury: a test below puts slot 6 to rest and
  // expects slot 5 to stay unhurt.
  League.SlotPlayerStats[RealStatSet][2][6].FieldGoalsAttempted = 5;
  League.RealSeasonGames[2] = 16;
  League.SlotTeamGamesPlayed[2] = 10;
}

void KickOff(int times, const char* call) {
  for (int i = 0; i < times; ++i) {
    SetUpKickoff(call);
    RunKickoffPlay();
  }
}

TEST_F(KickoffTest, AKickThatIsNotReturnedRollsNoInjury) {
  MakeEveryoneFragile();
  League.SlotPlayerIds[2][Kicker].KickoffAverage = 95;  // every kick goes through the end zone
  SeedRandom(40);
  KickOff(200, "KICKDEEP");
  EXPECT_EQ(Game.GameInjuryList, "");
}

TEST_F(KickoffTest, ReturnedKicksHurtPlayersAndTheInjuryIsApplied) {
  MakeEveryoneFragile();
  int applied = 0;
  // Replaces the real application of an injury with a counter, which is then compared with the
  // injuries reported for the two teams.
  SpecialTeams.ApplyPlayerInjury = [&] { ++applied; };
  SeedRandom(41);
  KickOff(300, "KICKSQUIB");
  EXPECT_GT(applied, 0);
  EXPECT_NE(Game.GameInjuryList, "");
  // Each injury is applied once, on the play it happened.
  EXPECT_EQ(Game.TeamInjuryReportCount[1] + Game.TeamInjuryReportCount[2], applied);
}

TEST_F(KickoffTest, AKickerIsNeverHurtWhileTheOtherKickerIsResting) {
  MakeEveryoneFragile();
  LeagueRules.PartialGameInjuries = 0;  // only the kicker can be hurt
  // Slot 6 is the second kicker set up by MakeEveryoneFragile. While he rests, losing the kicker
  // as well would leave the side without either of them.
  League.RestPlaysLeft[2][6] = 3;
  SeedRandom(42);
  KickOff(300, "KICKSQUIB");
  EXPECT_EQ(Game.GameInjuryList, "");
  EXPECT_EQ(Game.KickerInjuredOnKick, 0);
}

}  // namespace
}  // namespace gv
