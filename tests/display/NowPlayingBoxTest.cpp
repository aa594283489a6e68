// The now-playing frame and its key-play halts: each pause rule at its threshold and on both
// sides of it, touchdowns halting after their try, the team and button overrides, the
// countdown, and the frame's texts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "display/sideviews/NowPlayingBox.h"
#include "engine/GameState.h"
#include "session/GameWindowState.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Sets up a game in which a halt is possible but no pause rule has been given a limit.
// UpdateNowPlayingBox does not return until its halt is over, so the user's part is played from
// inside the wait: the hook counts the wait and runs the test's script, which by default presses
// "Continue".
class KeyPlays : public ::testing::Test {
 protected:
  void SetUp() override {
    NowPlaying.NowPlayingView = true;
    GameWindow.GameFormShown = false;
    ProgramSettings.AutoplayLeaderTab = AutoplayLiveTab;  // the user watches the Live tab
    League.SlotTeamNumber[1] = 3;
    League.SlotTeamNumber[2] = 4;
    // A value of 255 marks every team as chosen for key-play halts, and 0 takes a team out.
    LeagueRules.PauseTeams.Fill(255);
    Game.GameQuarter = 2;
    Game.QuarterSecondsLeft = 400;
    Game.OffenseSide = 1;
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Game.YardsToGoal = 60;
    Game.YardsToGoalBeforePlay = 60;
    NowPlayingHooks.WaitWhileHalted = [this] {
      ++waits;
      script();
    };
  }
  // Runs one update and tells whether it halted.
  bool Halts() {
    // The count is compared because the halt has already ended when the update returns, so
    // HighlightPauseOn could no longer tell.
    const int before = NowPlayingBox.HaltCount;
    UpdateNowPlayingBox();
    return NowPlayingBox.HaltCount > before;
  }
  void Run(int yards) {
    Game.PlayCategory = 1;
    Game.YardsGained = static_cast<int16_t>(yards);
  }
  int waits = 0;
  std::function<void()> script = [] { NowPlayingContinue(); };
};

TEST_F(KeyPlays, RunThresholdAtItsLimit) {
  // A run at the limit halts and one a yard short does not. A limit of 0 turns the rule off even
  // for 40 yards, and a loss of 13 does not count as a long run.
  LeagueRules.PauseRushingPlays = 12;
  Run(12);
  EXPECT_TRUE(Halts());
  Run(11);
  EXPECT_FALSE(Halts());
  Run(40);
  LeagueRules.PauseRushingPlays = 0;
  EXPECT_FALSE(Halts());
  LeagueRules.PauseRushingPlays = 12;
  Run(-13);
  EXPECT_FALSE(Halts());
  EXPECT_EQ(NowPlayingBox.HighlightPauseOn, 0);
  EXPECT_EQ(Session.AutoplayNextPending, "Y");
}

TEST_F(KeyPlays, TouchdownHaltsAfterItsTryNotBefore) {
  LeagueRules.PauseRushingPlays = 10;
  LeagueRules.PauseOffensiveTDs = 10;
  // The 15 yards meet both the rushing and the touchdown limit of 10, yet the halt has to wait for
  // the try.
  Run(15);
  Game.TouchdownScored = "Y";
  EXPECT_FALSE(Halts());
  // The try: the touchdown's values stand, the try itself is no run.
  Game.PlayCategory = 6;
  // The try itself has no yards to meet a limit. What decides is the touchdown's category and
  // yardage, kept in their own fields, together with ExtraPointDone.
  Game.YardsGained = 0;
  Game.TouchdownScored = "N";
  Game.ExtraPointDone = 1;
  Game.TouchdownPlayCategory = 1;
  Game.TouchdownYardsGained = 15;
  Game.TouchdownFumbleResult = "N";
  EXPECT_TRUE(Halts());
  // In overtime the touchdown may halt on its own play.
  Game.ExtraPointDone = 0;
  Game.GameQuarter = 5;
  Run(15);
  Game.TouchdownScored = "Y";
  EXPECT_TRUE(Halts());
}

TEST_F(KeyPlays, ScoringKicksInjuriesAndPeriodEnds) {
  Game.PlayCategory = 4;
  // A miss from 50 yards does not meet the 45-yard rule, because that rule asks for a good kick.
  // The rule for all scoring plays halts on the miss as well.
  Game.FieldGoalResult = "N";
  Game.FieldGoalDistance = 50;
  LeagueRules.PauseFieldGoal = 45;
  EXPECT_FALSE(Halts());
  LeagueRules.PauseAllScoringPlays = 1;
  EXPECT_TRUE(Halts());
  LeagueRules.PauseAllScoringPlays = 0;
  Game.FieldGoalResult = "G";
  EXPECT_TRUE(Halts());
  Game.FieldGoalDistance = 44;
  EXPECT_FALSE(Halts());

  // Category 0 keeps the kick rules out, so what follows depends on the quarter's end alone. The
  // rule halts with GameQuarter at 3 but not at 4.
  Game.PlayCategory = 0;
  LeagueRules.PauseEndOfQuarter = 1;
  Game.QuarterJustEnded = 1;
  Game.GameQuarter = 3;
  EXPECT_TRUE(Halts());
  Game.GameQuarter = 4;
  EXPECT_FALSE(Halts());
  Game.QuarterJustEnded = 0;

  LeagueRules.PauseInjury = 3;
  // The injury limit includes its own value: 3 games out halts, 2 does not.
  Game.InjuryGamesOut = 3;
  EXPECT_TRUE(Halts());
  Game.InjuryGamesOut = 2;
  EXPECT_FALSE(Halts());
}

TEST_F(KeyPlays, TeamsNotChosenHaltOnlyOnNext) {
  LeagueRules.PauseRushingPlays = 5;
  // The choice is looked up by team number, 3 and 4 here, not by side.
  LeagueRules.PauseTeams[3] = 0;
  LeagueRules.PauseTeams[4] = 0;
  Run(20);
  EXPECT_FALSE(Halts());
  script = [] { NowPlayingNext(); };
  NowPlayingBox.NextPlayRequested = 1;
  EXPECT_TRUE(Halts());
  // "Next" asked for the halt after the next play.
  Run(0);
  EXPECT_TRUE(Halts());
}

// Off the Live tab the frame and its "Continue" are out of sight: no rule and no "Next" halts
// the run there, and the frame is still kept up to date for when the user looks.
TEST_F(KeyPlays, OffTheLiveTabNothingHaltsAndTheFrameStillFollowsTheGame) {
  LeagueRules.PauseRushingPlays = 5;
  LeagueRules.PauseAllScoringPlays = 1;
  LeagueRules.PauseEndOfGame = 1;
  for (int tab : {0, 1, 2}) {
    ProgramSettings.AutoplayLeaderTab = static_cast<uint8_t>(tab);
    Run(20);
    EXPECT_FALSE(Halts()) << tab;
    // A request made off the Live tab is used up without a halt. It must not stay behind and stop
    // the run once the user returns.
    NowPlayingBox.NextPlayRequested = 1;
    EXPECT_FALSE(Halts()) << tab;
    EXPECT_EQ(NowPlayingBox.NextPlayRequested, 0);
    Game.GameQuarter = 4;
    Game.GameFinishedForAutoplay = 1;
    Game.GameOver = "Y";
    Game.TeamScore[1] = 17;
    EXPECT_FALSE(Halts()) << tab;
    EXPECT_EQ(NowPlayingFrame.At("ScoreLabel", 1).Caption, "17 ");
    // The finished game is undone so that the next tab starts from the same state.
    Game.GameQuarter = 2;
    Game.GameFinishedForAutoplay = 0;
    Game.GameOver = "N";
  }
  EXPECT_EQ(waits, 0);
  // Back on the Live tab the same play halts.
  ProgramSettings.AutoplayLeaderTab = AutoplayLiveTab;
  Run(20);
  EXPECT_TRUE(Halts());
  EXPECT_EQ(waits, 1);
}

TEST_F(KeyPlays, FinishEndsEveryHaltForTheGame) {
  LeagueRules.PauseRushingPlays = 5;
  LeagueRules.PauseEndOfGame = 1;
  // "Finish" ends the current halt and sets a flag that overrides the later rules, including the
  // one for the end of the game.
  script = [] { NowPlayingFinish(); };
  Run(20);
  EXPECT_TRUE(Halts());
  EXPECT_EQ(NowPlayingBox.FinishGameRequested, 1);
  Run(30);
  EXPECT_FALSE(Halts());
  Game.GameQuarter = 4;
  Game.GameFinishedForAutoplay = 1;
  Game.GameOver = "Y";
  EXPECT_FALSE(Halts());
  // The frame is still refreshed.
  EXPECT_EQ(NowPlayingFrame.At("QUARTERLABEL").Caption, " 4 ");
}

TEST_F(KeyPlays, CountdownShowsItsSecondsAndEndsTheHalt) {
  LeagueRules.PauseRushingPlays = 5;
  LeagueRules.KeyPlayPauseTime = 5;
  std::string shown;
  // This script presses no button. It plays the timer's part from inside the halt, and the
  // countdown alone must end it.
  script = [&shown] {
    shown = NowPlayingFrame.At("NowPlayingTimerLabel").Caption;
    EXPECT_TRUE(NowPlayingFrame.At("NowPlayingTimerLabel").Visible);
    EXPECT_TRUE(NowPlayingFrame.At("ContinueCommand").Enabled);
    EXPECT_FALSE(NowPlayingFrame.At("Grid").Enabled);
    // Four of the five seconds leave the halt on, and the fifth tick ends it.
    for (int i = 0; i < 4; ++i) NowPlayingTimerTick();
    EXPECT_EQ(NowPlayingBox.HighlightPauseOn, 1);
    NowPlayingTimerTick();
    EXPECT_EQ(NowPlayingBox.HighlightPauseOn, 0);
  };
  Run(20);
  EXPECT_TRUE(Halts());
  EXPECT_EQ(shown, ":05");
  EXPECT_FALSE(NowPlayingFrame.At("NowPlayingTimerLabel").Visible);
  EXPECT_FALSE(NowPlayingFrame.At("ContinueCommand").Enabled);
}

TEST_F(KeyPlays, GameWindowShownOrNoViewDoesNothing) {
  LeagueRules.PauseRushingPlays = 5;
  Run(20);
  GameWindow.GameFormShown = true;
  EXPECT_FALSE(Halts());
  // The label does not exist because the update returned before touching the frame.
  EXPECT_FALSE(NowPlayingFrame.Has("ClockLabel"));
  GameWindow.GameFormShown = false;
  NowPlaying.NowPlayingView = false;
  EXPECT_FALSE(Halts());
  EXPECT_EQ(waits, 0);
}

TEST_F(KeyPlays, WithoutAWindowTheHaltContinuesAtOnce) {
  // This removes the wait hook set by the fixture. The halt is still counted but ends by itself,
  // because nothing could continue it.
  ResetInPlace(NowPlayingHooks);
  LeagueRules.PauseRushingPlays = 5;
  Run(20);
  EXPECT_TRUE(Halts());
  EXPECT_EQ(NowPlayingBox.HighlightPauseOn, 0);
}

TEST_F(KeyPlays, LateCloseGameHaltsOnce) {
  Game.GameQuarter = 4;
  // With 110 seconds left the game is inside the two-minute limit, and 17-14 is exactly the
  // three-point margin allowed.
  Game.QuarterSecondsLeft = 110;
  LeagueRules.Pause4thQuarterTime = 2;
  LeagueRules.Pause4thQuarterScore = 3;
  Game.TeamScore[1] = 17;
  Game.TeamScore[2] = 14;
  Run(1);
  EXPECT_TRUE(Halts());
  // Nothing has changed since the last update, so without a record of the first halt the same
  // situation would halt again.
  EXPECT_FALSE(Halts());
  // At 17-10 the margin is 7, which is over the limit of 3.
  Game.TeamScore[2] = 10;
  Game.PlayCategory = 4;
  Game.FieldGoalResult = "G";
  EXPECT_FALSE(Halts());
}

TEST_F(KeyPlays, FrameTexts) {
  Game.CurrentDown = 3;
  // Zero yards to go is shown as "inches" rather than as a number.
  Game.YardsToGo = 0;
  // The frame counts from the offence's own goal, so 70 yards to go to the goal is shown as 100 -
  // 70 = 30.
  Game.YardsToGoal = 70;
  Game.QuarterSecondsLeft = 605;
  Game.TeamScore[1] = 7;
  UpdateNowPlayingBox();
  EXPECT_EQ(NowPlayingFrame.At("DownLabel").Caption, "3rd-inches ");
  EXPECT_EQ(NowPlayingFrame.At("OnLabel").Caption, " On:  30");
  EXPECT_EQ(NowPlayingFrame.At("ClockLabel").Caption, "10:05");
  EXPECT_EQ(NowPlayingFrame.At("ScoreLabel", 1).Caption, "7 ");
  EXPECT_EQ(NowPlayingFrame.At("QUARTERLABEL").Caption, " 2 ");
  // A down of 0 means there is no down to show, so the label is emptied and does not keep
  // "3rd-inches".
  Game.CurrentDown = 0;
  Game.GameQuarter = 5;
  UpdateNowPlayingBox();
  EXPECT_EQ(NowPlayingFrame.At("DownLabel").Caption, "");
  EXPECT_EQ(NowPlayingFrame.At("QUARTERLABEL").Caption, "F");
}

TEST_F(KeyPlays, FramePicturesFallBackOrHide) {
  Folders.TeamLogoFolder = "C:\\Logos\\";
  Folders.UniformFolder = "C:\\Uniforms\\";
  League.TeamMiscRecords[3].LogoImageFile = "Avalon.jpg";
  League.TeamMiscRecords[4].LogoImageFile = "Brook.WMF";
  // The name leads out of the uniform folder. A file with that name is written there below, and
  // the uniform picture must still stay hidden.
  League.GamePlans[3].UniformImageFiles[1] = "..\\Road.jpg";
  test::WriteHostFile("Logos/Avalon.jpg", "\xFF\xD8\xFF\xE0" + std::string(60, 'x'));
  test::WriteHostFile("Logos/Brook.WMF", "\xD7\xCD\xC6\x9A" + std::string(60, 'x'));
  test::WriteHostFile("Road.jpg", "\xFF\xD8\xFF\xE0" + std::string(60, 'x'));
  Game.OffenseFormation = 1;
  // Lineup slot 6 is the quarterback, and roster slot 9 gives the name and photo for the frame.
  League.OffenseLineups[1][1][6] = 9;
  League.PlayerFirstNames[1][9] = "Joe";
  League.PlayerLastNames[1][9] = "Arm";
  // No such photo is written, so the frame falls back to a stock picture instead of hiding the
  // quarterback as it does a logo it cannot draw.
  League.SlotPlayerRatings[1][9].PhotoFile = "missing.jpg";
  UpdateNowPlayingBox();
  EXPECT_TRUE(NowPlayingFrame.At("TeamImage", 1).Visible);
  EXPECT_FALSE(NowPlayingFrame.At("TeamImage", 2).Visible);  // a metafile cannot be drawn
  EXPECT_FALSE(NowPlayingFrame.At("UniformImage", 1).Visible);
  EXPECT_EQ(NowPlayingBox.NowPlayingQbName[1], "Joe Arm");
  EXPECT_TRUE(NowPlayingFrame.At("QbImage", 1).Visible);
  // A result of 0 from rfind with start 0 means the text begins with "stock:".
  EXPECT_EQ(NowPlayingFrame.At("QbImage", 1).Picture.rfind("stock:", 0), 0u);
}

}  // namespace
}  // namespace gv
