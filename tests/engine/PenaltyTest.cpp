// The penalty model: half the distance at both goal lines, the special fouls that move the
// ball themselves, the forced decisions a button press cannot undo, ejections and the film
// line of an enforced foul.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/Penalties.h"
#include "engine/PenaltyWork.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "platform/Texts.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// A referee window whose button the test chooses.
class PressingUi : public HeadlessGameUi {
 public:
  explicit PressingUi(RefereeButton b) : button(b) {}
  // Counting the calls lets a test prove that the window was really put up, and so that the button
  // had a chance to matter.
  RefereeButton ShowRefereeWindow() override {
    ++shown;
    return button;
  }
  RefereeButton button;
  int shown = 0;
};

// Starts each test from a reset program with two computer coaches, first and ten at the 50, side 1
// on offence. Tests call SetUp again inside loops, so whatever it resets has to be put back after
// that call.
class PenaltyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset must come first: it would wipe the fields set below it. It also removes a window
    // installed by Press.
    ResetProgramState();
    SeedRandom(13);
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.GameQuarter = 2;
    Game.QuarterSecondsLeft = 600;
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Game.YardsToGoal = 50;
    Game.FumbleResult = "N";
    Session.CoachType[1] = "C";
    Session.CoachType[2] = "C";
  }
  void TearDown() override {
    // The window and the dice source are shared by the whole program, so they are released here
    // before another test can meet them.
    SetGameUi(nullptr);
    SetDiceSource(nullptr);
  }
  // Installs a window that answers with the given button and, by default, makes side 1 human. Call
  // it after SetUp, which undoes both. Passing "C" keeps side 1 with the computer; the returned
  // window gives access to its count.
  std::shared_ptr<PressingUi> Press(RefereeButton b, const char* humanSide1 = "H") {
    Session.CoachType[1] = humanSide1;
    auto ui = std::make_shared<PressingUi>(b);
    SetGameUi(ui);
    return ui;
  }
};

// A foul costs its full yards unless that is more than half the distance, with a half rounded up:
// 15 yards at the 29 gives 14.5, so 15, and at the 20 gives 10. The 1 is the exception: half a
// yard becomes 0, not 1, so the ball never reaches the goal line.
TEST(HalfTheDistance, DefensiveFoulsStopShortOfTheGoal) {
  struct Case {
    int yards, toGoal, expected;
  } cases[] = {
      {15, 20, 10}, {15, 30, 15}, {15, 29, 15}, {15, 1, 0}, {10, 19, 10}, {10, 20, 10},
      {10, 6, 3},   {5, 9, 5},    {5, 6, 3},    {5, 2, 1},  {5, 10, 5},  {15, 40, 15},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DefensiveFoulYards(c.yards, c.toGoal), c.expected) << c.yards << " at " << c.toGoal;
}

// The gain is taken off the distance first and the halving rule is applied to what is left. A loss
// is not added on: from the 20 with a loss of 5 the result is half of 20, not half of 25, which
// would round to 13.
TEST(HalfTheDistance, AddedFoulsMeasureFromTheEndOfThePlay) {
  EXPECT_EQ(AddedDefensiveFoulYards(15, 50, 10), 15);  // 40 from the goal after the gain
  EXPECT_EQ(AddedDefensiveFoulYards(15, 50, 30), 10);  // 20 left: half of it
  EXPECT_EQ(AddedDefensiveFoulYards(15, 20, -5), 10);  // a loss measures from the scrimmage line
  EXPECT_EQ(AddedDefensiveFoulYards(15, 20, 19), 0);   // ended at the 1
}

// Offensive fouls come back negative, and the distance that counts is the one to the own goal, 100
// - toGoal. At 85 that is 15, half is 7.5, and the result is -8; at 99 a single yard is left and
// the foul costs nothing.
TEST(HalfTheDistance, OffensiveFoulsStopShortOfTheirOwnGoal) {
  struct Case {
    int yards, toGoal, expected;
  } cases[] = {
      {10, 85, -8}, {10, 80, -10}, {10, 81, -10}, {15, 70, -15}, {15, 71, -15}, {15, 75, -13},
      {5, 90, -5},  {5, 91, -5},   {5, 95, -3},   {10, 99, 0},   {15, 50, -15},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OffensiveFoulYards(c.yards, c.toGoal), c.expected) << c.yards << " at " << c.toGoal;
}

TEST_F(PenaltyTest, OffensivePreSnapFoulNearItsOwnGoalCostsHalfTheDistance) {
  for (int toGoal : {95, 99, 50}) {
    SetUp();
    Game.YardsToGoal = static_cast<int16_t>(toGoal);
    Game.PenaltyOnPlay = "Y";
    Game.PreSnapFoul = "OFFPRE";
    Game.PlayCategory = 1;
    CheckPlayPenalties();
    // The own goal is 5 yards away at 95, so 2.5 rounds up to 3; at 99 the cost is 0, and from
    // midfield the full 5 applies.
    const int cost = toGoal == 95 ? 3 : toGoal == 99 ? 0 : 5;
    EXPECT_EQ(Game.YardsToGoal, toGoal + cost) << toGoal;
    EXPECT_EQ(Game.YardsToGo, 10 + cost);
    // The foul is counted even at 99, where it moves the ball by nothing.
    EXPECT_EQ(Game.TeamPenalties[1], 1);
    // Enforcing the foul also takes the flag down.
    EXPECT_EQ(Game.PenaltyOnPlay, "N");
  }
}

TEST_F(PenaltyTest, DefensivePreSnapFoulNearTheGoalAndForAFirstDown) {
  Game.YardsToGoal = 6;
  Game.YardsToGo = 6;
  Game.PenaltyOnPlay = "Y";
  Game.PreSnapFoul = "DEFPRE";
  Game.PlayCategory = 1;
  CheckPlayPenalties();
  EXPECT_EQ(Game.YardsToGoal, 3);
  // Close to the goal the yards to go may not exceed the distance left, here 3.
  EXPECT_LE(Game.YardsToGo, Game.YardsToGoal);

  // The second half needs a fresh start because the counters and the ball position were changed
  // above. Only the foul code is set this time, without the penalty flag, and that is enough for
  // the foul to be enforced.
  SetUp();
  Game.CurrentDown = 3;
  Game.YardsToGo = 4;
  Game.PreSnapFoul = "DEFPRE";
  Game.PlayCategory = 2;
  CheckPlayPenalties();
  EXPECT_EQ(Game.YardsToGoal, 45);
  // Five yards cover the 4 needed on third down, so the foul itself earns the first down and is
  // credited to the offence.
  EXPECT_EQ(Game.CurrentDown, 1);
  EXPECT_EQ(Game.YardsToGo, 10);
  EXPECT_EQ(Game.TeamFirstDowns[1], 1);
  EXPECT_EQ(Game.TeamPenalties[2], 1);
}

TEST_F(PenaltyTest, KickoffOutOfBoundsSpotsByTheLeagueOption) {
  Game.PlayCategory = 5;
  Game.PreSnapFoul = "KICKOB";
  LeagueRules.PenaltyOptions[11] = 2;
  CheckPlayPenalties();
  EXPECT_EQ(Game.YardsToGoal, 60);
  EXPECT_EQ(Game.TeamPenalties[2], 1);
  // The spot is fixed by the option, so the foul counts as a penalty but adds no penalty yards.
  EXPECT_EQ(Game.TeamPenaltyYards[2], 0);
  LeagueRules.PenaltyOptions[11] = 1;
  // The foul code survives the call, so changing the option is enough to run the same kick again.
  CheckPlayPenalties();
  EXPECT_EQ(Game.YardsToGoal, 65);
  LeagueRules.PenaltyOptions[11] = 0;
  int far = 0;
  std::set<int> seen;
  // By the shares given below, 2000 kicks should leave about 2000 * 0.1 * 0.4 = 80 short of 66.
  // The limits of 40 and 160 are half and twice that.
  for (int i = 0; i < 2000; ++i) {
    CheckPlayPenalties();
    ASSERT_GE(Game.YardsToGoal, 46);
    ASSERT_LE(Game.YardsToGoal, 80);
    if (Game.YardsToGoal < 66) ++far;
    seen.insert(Game.YardsToGoal);
  }
  // One kick in ten may go deep, and about 40% of those land short of 66.
  EXPECT_GT(far, 40);
  EXPECT_LT(far, 160);
  EXPECT_EQ(Game.CurrentDown, 1);
  EXPECT_EQ(Game.YardsToGo, 10);
}

TEST_F(PenaltyTest, EndZoneHoldingIsASafetyTheDefenceCannotDecline) {
  // The offence stays with the computer, and the human defence, set on the next line, presses
  // Decline whenever it is asked.
  auto ui = Press(RefereeButton::Decline, "C");
  Session.CoachType[2] = "H";
  int safeties = 0;
  // Which foul is called depends on the dice, so seeds are tried until five safeties have turned
  // up or 2000 snaps are used.
  for (int i = 0; i < 2000 && safeties < 5; ++i) {
    SetUp();
    SeedRandom(1000 + i);  // a fresh draw each time round, not SetUp's fixed seed
    SetGameUi(ui);         // the program state's reset puts the headless window back
    Session.CoachType[2] = "H";
    Game.PlayCategory = 2;
    Game.PassResult = "C";
    Game.YardsGained = 3;
    Game.YardsToGoal = 93;  // deeper, a pass holding is called as an offside
    Game.PenaltyOnPlay = "Y";
    Game.PreSnapFoul = "OFF";
    CheckPlayPenalties();
    if (Game.EndZoneHoldingSafety != 1) continue;
    ++safeties;
    // The decision is accept although the button says decline.
    EXPECT_EQ(Game.PlayDecisionCode, "A");
    EXPECT_EQ(Game.SafetyScored, "Y");
    EXPECT_EQ(Game.PenaltyEnforced, "Y");
  }
  // Without this the test would pass when no safety had come up at all. The check after it shows
  // that the window was put up during these snaps.
  EXPECT_GT(safeties, 0);
  EXPECT_GT(ui->shown, 0);
}

TEST_F(PenaltyTest, DefensiveHoldingShortOfTheLineIsAcceptedWhateverTheHumanPresses) {
  for (RefereeButton b : {RefereeButton::Accept, RefereeButton::Decline}) {
    int holdings = 0;
    // The foul is drawn, so this loop looks for three defensive holdings among up to 3000 seeds
    // and passes over the others.
    for (int i = 0; i < 3000 && holdings < 3; ++i) {
      SetUp();
      SeedRandom(2000 + i);
      Press(b);
      Game.PlayCategory = 2;
      Game.PassResult = "X";
      // No gain with 10 to go leaves the play short of the line, which is the case where the
      // button is overruled.
      Game.YardsGained = 0;
      Game.PenaltyOnPlay = "Y";
      Game.PreSnapFoul = "DEF";
      CheckPlayPenalties();
      if (Game.PenaltyKindText != "Holding-Defense") continue;
      ++holdings;
      EXPECT_EQ(Game.PlayDecisionCode, "A");
    }
    EXPECT_GT(holdings, 0);
  }
}

TEST_F(PenaltyTest, ReturnTeamFoulIsAcceptedUnlessTheKickersRecovered) {
  for (RefereeButton b : {RefereeButton::Accept, RefereeButton::Decline}) {
    for (const char* fumble : {"N", "D"}) {
      SetUp();
      Press(b);
      Game.PlayCategory = 5;
      Game.OffensePlayCall = "KICKOFF";
      Game.YardsGained = 30;
      Game.FumbleResult = fumble;
      Game.PreSnapFoul = "CLIP";
      CheckPlayPenalties();
      EXPECT_EQ(Game.ReturnTeamFoul, "Y");
      // The button never enters the expected value: the fumble code alone decides, "D" for a kick
      // the kicking side got back and accept otherwise.
      EXPECT_EQ(Game.PlayDecisionCode, std::string(fumble) == "D" ? "D" : "A") << fumble;
      if (Game.PlayDecisionCode == "A") {
        // An accepted foul shortens the return of 30 by at least 8 yards. A declined one leaves it
        // alone, hence the condition.
        EXPECT_LE(Game.YardsGained, 22);
        EXPECT_LT(Game.PenaltyYards, 0);
      }
    }
  }
}

TEST_F(PenaltyTest, EjectionsOffEjectNobody) {
  LeagueRules.Ejections = 0;
  // Suspensions stay on, so the ejection option alone has to hold everything back.
  LeagueRules.Suspensions = 1;
  // The state is not reset between the 500 fouls, so a single ejection anywhere would still show
  // in the report counts at the end.
  for (int i = 0; i < 500; ++i) {
    Game.PlayCategory = 1;
    Game.YardsGained = 4;
    Game.PenaltyOnPlay = "Y";
    Game.PreSnapFoul = i % 2 ? "DEF" : "OFF";
    Game.PenalizedPlayer = 0;
    CheckPlayPenalties();
  }
  EXPECT_EQ(Game.TeamInjuryReportCount[1] + Game.TeamInjuryReportCount[2], 0);
}

TEST_F(PenaltyTest, SuspensionMarksTheGameLineAbsentAndTheNextGamesOut) {
  LeagueRules.Ejections = 1;
  LeagueRules.Suspensions = 1;
  Game.PlayCategory = 1;
  // The ejection step is called directly, without a foul being drawn, so the foul's kind, side and
  // player have to be supplied here.
  Game.PenaltyKindText = "Personal Foul-Defense";
  Game.PenalizedSide = 2;
  Game.PenalizedPlayer = 25;
  League.SlotPlayerTraits[2][25].Durability = 5;
  {
    // The block ends the script before the results are read. The order matters: ejection,
    // suspension, length, extra game. A roll of 2 on the third die gives 1 + 2 = 3 games.
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(20, 1);    // ejected
    dice->ExpectRoll(100, 30);  // suspended (under 31, durability under 10)
    dice->ExpectRoll(2, 2);     // 3 games
    dice->ExpectRoll(10, 4);    // no extra game
    penalty::ConsiderEjection();
  }
  EXPECT_EQ(Game.PlayerEjected[2][25], 1);
  EXPECT_EQ(Game.TeamInjuryReportCount[2], 1);
  EXPECT_EQ(League.SlotPlayerUsage[2][25].SuspensionGames, 3);
  EXPECT_EQ(League.SlotPlayerIds[2][25].CurrentInjury, 3);
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][2][25].GamesOut, 3);
  // The replay statistics carry one game less than the game's own line, 3 - 1 = 2.
  EXPECT_EQ(League.SlotPlayerStats[ReplayStatSet][2][25].GamesOut, 2);
  EXPECT_EQ(League.SlotPlayerTraits[2][25].InjuryKindLetter, "o");
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][2][25].InjuryLetter, "o");
}

// A touchdown by the defence (an interception return) keeps the offence's wish for the yards;
// a touchdown by the offence is worth more than any defensive foul not added to the play.
TEST_F(PenaltyTest, FoulOnAnInterceptionReturnTouchdownIsAcceptedOnAnOffensiveOneDeclined) {
  for (bool interception : {true, false}) {
    int declined = 0, accepted = 0;
    for (int i = 0; i < 300; ++i) {
      SetUp();
      SeedRandom(3000 + i);
      LeagueRules.PenaltySpecialSituations[1] = 0;  // no rough foul carried to the kickoff
      Game.PlayCategory = 2;
      Game.PassResult = interception ? "I" : "C";
      // The 50 yards from midfield are what makes the completed pass a touchdown; the interception
      // return needs no offensive gain.
      Game.YardsGained = interception ? 0 : 50;
      Game.TouchdownScored = "Y";
      Game.PenaltyOnPlay = "Y";
      Game.PreSnapFoul = "DEF";
      CheckPlayPenalties();
      if (Game.PlayDecisionCode == "A") ++accepted;
      if (Game.PlayDecisionCode == "D") ++declined;
      if (interception) {
        EXPECT_EQ(Game.PlayDecisionCode, "A") << Game.PenaltyFoulText;
        EXPECT_EQ(Game.PenaltyEnforced, "Y");
        EXPECT_EQ(Game.PassResult, "");  // the interception does not stand
      } else if (Game.PenaltyAddedToPlay != "Y" && Game.PenaltyAutoFirstDown != "Y") {
        // Fouls added to the play or bringing an automatic first down are left out here, as the
        // offence can gain from them without giving up the score.
        EXPECT_EQ(Game.PlayDecisionCode, "D") << Game.PenaltyFoulText;
        EXPECT_EQ(Game.TouchdownScored, "Y");
      }
    }
    // Both outcomes must be frequent, not merely possible: over 200 of the 300 seeds. The margin
    // allows for the exempted fouls on the offensive touchdowns.
    EXPECT_GT(interception ? accepted : declined, 200) << interception;
  }
}

// ---- Manual entry: the foul comes from the entry panel ----

class ManualPenaltyTest : public PenaltyTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first, since its reset would otherwise clear the entry mode and
    // the lineups.
    PenaltyTest::SetUp();
    ManualEntry.ManualEntryOn = 1;
    Game.OffenseFormation = Game.DefenseFormation = 1;
    for (int k = 1; k <= 11; ++k) {
      // Slot and player number differ for the defence: slot k holds player 20 + k, so slot 3 must
      // come out as player 23, "Def23". For the offence both numbers are the same.
      League.OffenseLineups[1][1][k] = static_cast<int16_t>(k);
      League.DefenseLineups[2][1][k] = static_cast<int16_t>(20 + k);
      League.PlayerLastNames[1][k] = "Off" + std::to_string(k);
      League.PlayerLastNames[2][20 + k] = "Def" + std::to_string(20 + k);
    }
  }
  void Enter(const char* entry, const char* yards, int slot) {
    ManualEntry.FoulListText = entry;
    ManualEntry.PenaltyYardsText = yards;
    ManualEntry.PenaltyPlayerIndex = slot;
    Game.PenaltyOnPlay = "Y";
    // The foul code is the first three letters in capitals, "OFF" or "DEF". A pre-snap entry gives
    // the same three letters, so those tests must set the longer code after calling this.
    Game.PreSnapFoul = UCase(std::string(entry).substr(0, 3));
  }
};

TEST_F(ManualPenaltyTest, PreSnapFoulsNameTheChosenPlayer) {
  Enter("Off Pre-Snap 5", "", 9);
  Game.PreSnapFoul = "OFFPRE";
  Game.PlayCategory = 1;
  CheckPlayPenalties();
  // The text is built from the last name found through the chosen slot, with the side added.
  EXPECT_EQ(Game.PenaltyFoulText, "Off9-Offense");
  EXPECT_EQ(Game.PlayDecisionCode, "A");
  EXPECT_EQ(Game.YardsToGoal, 55);

  SetUp();
  Enter("Def Pre-Snap 5", "", 2);
  Game.PreSnapFoul = "DEFPRE";
  Game.PlayCategory = 1;
  CheckPlayPenalties();
  EXPECT_EQ(Game.PenaltyFoulText, "Def22-Defense");
  EXPECT_EQ(Game.YardsToGoal, 45);
}

TEST_F(ManualPenaltyTest, DefensiveEntryGivesTheTypedYardsFirstDownAndAddedPlay) {
  struct Case {
    const char* entry;
    const char* yards;
    // The gain and the kind of play decide whether the foul is added. Of these rows, the run of 42
    // and the pass of 3 have it added; plays without a gain, and the punt, do not.
    int gained, category;
    const char* firstDown;
    const char* added;
    int penaltyYards;
  } cases[] = {
      {"Def 5", "5", 0, 1, "N", "N", 5},
      {"Def 5 +FD", "5", 3, 2, "Y", "Y", 5},
      {"Def 5 +FD", "5", 0, 2, "Y", "N", 5},
      {"Def 15", "15", 42, 1, "N", "Y", 4},            // added: half the distance from the 8
      {"Def Interference", "23", 0, 2, "Y", "N", 23},  // "nce": a first down, never added
      {"Def 15", "15", 12, 3, "N", "N", 15},           // a punt: accepted, not added
  };
  for (const Case& c : cases) {
    SetUp();
    Enter(c.entry, c.yards, 3);
    Game.PlayCategory = c.category;
    Game.YardsGained = static_cast<int16_t>(c.gained);
    // A pass also needs a result that agrees with its gain: complete if it gained yards,
    // incomplete if not. Other plays carry none.
    Game.PassResult = c.category == 2 ? (c.gained > 0 ? "C" : "X") : "";
    CheckPlayPenalties();
    EXPECT_EQ(Game.PlayDecisionCode, "A") << c.entry;
    EXPECT_EQ(Game.PenaltyEnforced, "Y") << c.entry;
    EXPECT_EQ(Game.PenaltyAutoFirstDown, c.firstDown) << c.entry << " " << c.gained;
    EXPECT_EQ(Game.PenaltyAddedToPlay, c.added) << c.entry << " " << c.gained;
    EXPECT_EQ(Game.PenaltyYards, c.penaltyYards) << c.entry << " " << c.gained;
    EXPECT_EQ(Game.PenaltyFoulText, "Def23-Defense") << c.entry;
    EXPECT_EQ(Game.PenalizedPlayer, 23);
  }
}

TEST_F(ManualPenaltyTest, OffensiveEntryHalvesTheDistanceAndGroundingCostsTheDown) {
  Enter("Off 10", "10", 8);
  Game.PlayCategory = 1;
  Game.YardsGained = 4;
  Game.YardsToGoal = 85;
  CheckPlayPenalties();
  EXPECT_EQ(Game.PlayDecisionCode, "A");
  // From 85 the own goal is 15 yards away, so the typed 10 is cut to half of that, 7.5 rounded to
  // 8.
  EXPECT_EQ(Game.PenaltyYards, -8);
  EXPECT_EQ(Game.PenaltyFoulText, "Off8-Offense");
  EXPECT_EQ(Game.PenaltyLossOfDown, "N");
  // The accepted foul cancels the run, and its 4 yards go with it.
  EXPECT_EQ(Game.YardsGained, 0);

  SetUp();
  Enter("Off Grounding", "10", 0);  // no player chosen: the one drawn stays flagged
  Game.PlayCategory = 2;
  Game.PassResult = "X";
  CheckPlayPenalties();
  EXPECT_EQ(Game.PenaltyYards, -10);
  EXPECT_EQ(Game.PenaltyLossOfDown, "Y");
  EXPECT_EQ(Game.PlayDecisionCode, "A");
}

TEST(EjectionMarks, TheTableShipsEmptyAndMatchesByStoredName) {
  EXPECT_FALSE(DefenderMarkedForEjection("Smith,John"));
  SetEjectionMarkTable("Smith,John");
  // Trailing blanks on the name asked for are ignored, but the rest must match exactly, as the
  // next check shows.
  EXPECT_TRUE(DefenderMarkedForEjection("Smith,John          "));
  EXPECT_FALSE(DefenderMarkedForEjection("Smith,Jon"));
  // The table is shared and this test has no fixture to restore it, so it is emptied by hand.
  SetEjectionMarkTable("");
  EXPECT_FALSE(DefenderMarkedForEjection("Smith,John"));
}

TEST_F(PenaltyTest, EnforcedFoulAddsOneFilmLine) {
  Game.FilmRecordCount = 1;
  Narration.NarrationLineCount = 3;
  League.PlayerLastNames[1][7] = "Smith";
  Game.PlayCategory = 1;
  Game.YardsGained = 2;
  Game.PenaltyOnPlay = "Y";
  Game.PreSnapFoul = "OFFPRE";
  CheckPlayPenalties();
  const FilmPlayRecord* film = CurrentFilmRecord();
  ASSERT_NE(film, nullptr);
  EXPECT_EQ(film->LineCount, 4);
  EXPECT_EQ(film->Lines[4].substr(0, Game.PenaltyFoulText.size()), Game.PenaltyFoulText);
  EXPECT_NE(film->Lines[4].find(" 5"), std::string::npos);
  // At 20 lines the record is full: the second foul must not push the count to 21.
  Narration.NarrationLineCount = 20;
  CheckPlayPenalties();
  EXPECT_EQ(film->LineCount, 20);
}

}  // namespace
}  // namespace gv
