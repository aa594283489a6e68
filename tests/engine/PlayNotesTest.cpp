// Milestone lines, the narrator's synopsis and the players' notes of a play.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameState.h"
#include "engine/PlayNotes.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "platform/Texts.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;
using test::ScriptedPresentationDiceScope;

// Carrier and Passer are slots on side 1 and Sacker and Tackler slots on side 2, so a slot names a
// player only together with its side.
constexpr int Carrier = 22, Passer = 7, Sacker = 55, Tackler = 52;

// Returns a reference, so a test writes straight into the shared season state. The values are
// totals before the play, and the expected texts add the play on top.
PlayerSeasonStats& Today(int side, int p) { return League.SlotPlayerStats[GameStatSet][side][p]; }

// An exhibition game (no season milestones): Dallas has the ball against Boston.
void Play(int category, int gain) {
  // The reset must come first because everything below writes to global state. It also lets a test
  // call Play again for a new case without the earlier lines and totals showing through.
  ResetProgramState();
  Session.GameType = "E";
  League.SlotTeam[1].LocationName = "Dallas";
  League.SlotTeam[2].LocationName = "Boston";
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.PlayCategory = category;
  Game.YardsGained = static_cast<int16_t>(gain);
  Game.YardsToGo = 10;
  Game.YardsToGoal = 60;
  Game.BallCarrier = Carrier;
  Game.PasserSlot = Passer;
  League.PlayerLastNames[1][Carrier] = "Doe";
  League.PlayerLastNames[1][Passer] = "Elway";
  League.PlayerLastNames[2][Sacker] = "Smith";
  League.PlayerLastNames[2][Tackler] = "Jones";
  Narration.BallCarrierName = "Doe";
  Narration.PasserName = "Elway";
}

// Narration lines count from 1. Each is closed with a bar, so an empty result means no line at all
// and two lines can't run together unnoticed.
std::string Lines() {
  std::string all;
  for (int i = 1; i <= Narration.NarrationLineCount; ++i) all += Narration.NarrationLines[i] + "|";
  return all;
}

TEST(Milestones, ARunnerCrossing100YardsIsToldOnce) {
  Play(1, 7);
  // 95 yards before the play plus the gain of 7 makes 102, so this run is the one that crosses
  // 100.
  Today(1, Carrier).RushYards = 95;
  Today(1, Carrier).RushAttempts = 5;
  {
    ScriptedDiceScope dice;
    AddMilestoneLines();
  }
  EXPECT_EQ(Lines(), "102 yards for him today|");

  // Play isn't called again here, so the count is cleared by hand; otherwise the first line would
  // still be read back.
  Narration.NarrationLineCount = 0;
  // The total is already past 100 before this run, so nothing is crossed and no line is due.
  Today(1, Carrier).RushYards = 102;
  Today(1, Carrier).RushAttempts = 6;
  {
    ScriptedDiceScope dice;
    AddMilestoneLines();
  }
  EXPECT_EQ(Lines(), "");
}

TEST(Milestones, The30thCarryThatGainsIsAlwaysTold) {
  Play(1, 3);
  // 109 + 3 gives the 112 yards and 29 + 1 the 30 rushes of the expected line. Starting above 100
  // keeps the 100-yard line out of it.
  Today(1, Carrier).RushYards = 109;
  Today(1, Carrier).RushAttempts = 29;
  {
    ScriptedDiceScope dice;
    dice->ExpectRoll(4, 4);  // above 25 carries: not by chance, but the 30th
    AddMilestoneLines();
  }
  EXPECT_EQ(Lines(), "30 rushes, 112 yards for Doe|");

  Play(1, 0);
  Today(1, Carrier).RushYards = 109;
  Today(1, Carrier).RushAttempts = 29;
  ScriptedDiceScope dice;  // no gain: never said, nothing drawn
  AddMilestoneLines();
  EXPECT_EQ(Lines(), "");
}

TEST(Milestones, APasserOnlyHasATerribleDayOnItsAttemptCounts) {
  // With 3 completions throughout, 25 stored attempts bring the line while both 19 and 26 stay
  // silent, so it hangs on particular counts and not on a minimum.
  struct Case {
    int completions, attempts;
    const char* expected;
  } cases[] = {{3, 25, "Elway is having a terrible day!|"}, {3, 26, ""}, {3, 19, ""}};
  for (const Case& c : cases) {
    Play(2, 0);
    Game.PassResult = "X";
    Today(1, Passer).PassCompletions = static_cast<int16_t>(c.completions);
    Today(1, Passer).PassAttempts = static_cast<int16_t>(c.attempts);
    ScriptedDiceScope dice;
    AddMilestoneLines();
    EXPECT_EQ(Lines(), c.expected) << c.attempts;
  }
}

TEST(Milestones, SacksTodayAreCountedUpToTheSeventh) {
  // The stored count excludes the current sack: 1 before the play is told as the 2nd. A first and
  // an eighth sack bring no line.
  struct Case {
    int before;
    const char* expected;
  } cases[] = {{0, ""}, {1, "2nd sack today for Smith|"}, {3, "4th sack today for Smith!|"},
               {6, "7th sack today for Smith!|"}, {7, ""}};
  for (const Case& c : cases) {
    Play(2, -6);
    Game.PassResult = "K";
    Game.SackerSlot = Sacker;
    Today(2, Sacker).Sacks = static_cast<uint8_t>(c.before);
    ScriptedDiceScope dice;
    AddMilestoneLines();
    EXPECT_EQ(Lines(), c.expected) << c.before;
  }
}

TEST(Milestones, APlayWithMoreThan20LinesGetsNone) {
  Play(1, 7);
  // This run would cross 100 yards, so only the 21 lines already open can explain a count that
  // doesn't move.
  Today(1, Carrier).RushYards = 95;
  for (int i = 0; i < 21; ++i) OpenNarrationLine("x");
  ScriptedDiceScope dice;
  AddMilestoneLines();
  EXPECT_EQ(Narration.NarrationLineCount, 21);
}

TEST(PlayerNotes, ASackNamesThePasserAndTheSacker) {
  Play(2, -6);
  Game.PassResult = "K";
  Game.SackerSlot = Sacker;
  // Two earlier sacks plus this one give 3 for the passer. The sacker starts from zero, which also
  // covers the singular wording.
  Today(1, Passer).TimesSacked = 2;
  {
    ScriptedDiceScope dice;
    ScriptedPresentationDiceScope shown;
    BuildPlayPlayerNotes();
  }
  EXPECT_EQ(Game.PlayOffenseNotePlayer[1], Passer);
  EXPECT_EQ(Game.PlayOffenseNote[1], " 3 sacks");
  EXPECT_EQ(Game.PlayDefenseNotePlayer[1], Sacker);
  EXPECT_EQ(Game.PlayDefenseNote[1], " 1 sack");
}

TEST(PlayerNotes, ARunNotesCarriesAndTheTackleAndATimeoutClearsThem) {
  Play(1, 4);
  Game.TacklerRosterSlot = Tackler;
  // The note adds the play to the stored totals: 9 + 1 carries and 40 + 4 yards. The touchdown
  // stays at 1 because this run doesn't score.
  Today(1, Carrier).RushAttempts = 9;
  Today(1, Carrier).RushYards = 40;
  Today(1, Carrier).RushTouchdowns = 1;
  Today(2, Tackler).Tackles = 3;
  {
    ScriptedPresentationDiceScope shown;
    BuildPlayPlayerNotes();
  }
  EXPECT_EQ(Game.PlayOffenseNote[1], " 10/ 44   1 Td");
  EXPECT_EQ(Game.PlayDefenseNote[1], " 4 tackles");

  // The notes of the first call are still in place, so the second call has to empty them itself.
  Game.PlayerNotReady = 1;
  BuildPlayPlayerNotes();
  EXPECT_EQ(Game.PlayOffenseNotePlayer[1], 0);
  EXPECT_EQ(Game.PlayOffenseNote[1], "");
  EXPECT_EQ(Game.PlayDefenseNote[1], "");
}

TEST(Synopsis, AFumbleLostAndReturnedForATouchdownEndsWithTheDefence) {
  Play(1, 3);
  Game.FumbleResult = "D";
  Game.TouchdownScored = "Y";
  // The recovering side selects the roster in which the slot is looked up: slot 52 on side 2 is
  // Jones, and that side's team is Boston.
  Game.FumbleRecovererSide = 2;
  Game.FumbleRecovererSlot = Tackler;
  {
    ScriptedDiceScope dice;  // the synopsis never takes the game's dice
    ScriptedPresentationDiceScope shown;
    // The presentation dice are drawn in this order, a ten-sided roll and then a two-sided one.
    shown->ExpectRoll(10, 5).ExpectRoll(2, 2);
    BuildNarratorSynopsis();
  }
  EXPECT_TRUE(EndsWith(Narration.NarratorSynopsis, ", fumble recovered by Jones, returned for a Boston touchdown"))
      << Narration.NarratorSynopsis;
}

TEST(Synopsis, ATimeoutNamesTheTeamAndNothingElse) {
  Play(1, 3);
  // The run set up by Play is still there, but the timeout call takes precedence and the text has
  // no word of it.
  Game.DefensiveCall = "TIME-DEFENSE";
  ScriptedPresentationDiceScope shown;
  BuildNarratorSynopsis();
  EXPECT_EQ(Narration.NarratorSynopsis, "timeout , Boston");
}

TEST(Synopsis, AnInterceptionReturnedForATouchdownHasNoQuoteCharacter) {
  Play(2, 0);
  Game.PassResult = "I";
  Game.TouchdownScored = "Y";
  Game.InterceptorSlot = Tackler;
  {
    ScriptedPresentationDiceScope shown;
    shown->ExpectRoll(10, 1);
    BuildNarratorSynopsis();
  }
  // The whole text is compared, including the double space after the passer and the space before
  // the comma, so a change in spacing fails here.
  EXPECT_EQ(Narration.NarratorSynopsis, "Elway  is intercepted by Jones , returned for a touchdown, Touchdown Boston");
}

}  // namespace
}  // namespace gv
