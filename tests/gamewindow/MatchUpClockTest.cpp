// The play clock's step for the match-up window: while the clock runs, the window's clock
// label follows it, and the window goes away when fewer than 11 seconds remain.
#include <gtest/gtest.h>

#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameWindowTimers.h"
#include "coaching/PlayCallingServices.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "reports/MatchUp.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Each test starts in the offence's calling state with the clock running at 12. The hooks stand in
// for the real window: one counts repaints, the other counts hides and clears `shown`, which the
// registered window reports as its visibility.
class MatchUpClock : public ::testing::Test {
 protected:
  void SetUp() override {
    Session.GameSessionActive = "Y";
    Game.InstantGame = "N";
    Game.PlayboxState = "OFFENSE";
    Game.PlayClockInUse = "Y";
    Game.PlayClockSeconds = 12;
    GameForm.At("OffenseFrame").Visible = true;
    GameForm.At("PlayClockLabel").Visible = true;
    PlayCalling.ProcessPlayCall = [] {};
    RegisterWindow(matchup::WindowName, RegisteredWindow{[] {}, [this] { return shown; }});
    MatchUpWindowHooks.ClockChanged = [this] { ++repaints; };
    MatchUpWindowHooks.Hide = [this] {
      shown = false;
      ++hides;
    };
  }
  bool shown = true;
  int repaints = 0, hides = 0;
};

TEST_F(MatchUpClock, TheLabelFollowsTheClockAndTheWindowGoesAtTenSeconds) {
  PlayClockTick();  // 12 -> 11
  EXPECT_EQ(MatchUp.PlayClockCaption, " :11 ");
  EXPECT_EQ(repaints, 1);
  EXPECT_EQ(hides, 0) << "11 seconds still leave it open";
  EXPECT_TRUE(WindowVisible(matchup::WindowName));
  PlayClockTick();  // 11 -> 10
  EXPECT_EQ(MatchUp.PlayClockCaption, " :10 ");
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(WindowVisible(matchup::WindowName));
  // The first hide left the window reporting itself hidden, so this tick neither calls Hide again
  // nor writes ":09".
  PlayClockTick();  // 10 -> 9: nothing more to hide
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(MatchUp.PlayClockCaption, " :10 ") << "a hidden window's label is refreshed when it opens";
}

TEST_F(MatchUpClock, AStoppedClockLeavesTheWindowAlone) {
  // Eight seconds is already under the limit of 11, so a running clock would hide the window. Each
  // stop is then tried alone: first the clock out of use, then a timeout pause.
  Game.PlayClockSeconds = 8;
  Game.PlayClockInUse = "N";
  PlayClockTick();
  EXPECT_EQ(hides, 0);
  Game.PlayClockInUse = "Y";
  Game.TimeoutClockPause = 1;
  PlayClockTick();
  EXPECT_EQ(hides, 0);
  EXPECT_EQ(repaints, 0);
}

TEST_F(MatchUpClock, WithoutTheWindowRegisteredTheTickRunsAsBefore) {
  UnregisterWindow(matchup::WindowName);
  // Nine seconds would also hide a registered window. Here the count still drops to 8 and the hide
  // hook stays untouched.
  Game.PlayClockSeconds = 9;
  PlayClockTick();
  EXPECT_EQ(Game.PlayClockSeconds, 8);
  EXPECT_EQ(hides, 0);
}

}  // namespace
}  // namespace gv
