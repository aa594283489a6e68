// The game window's timers and spectator button on screen: the four intervals, and the
// "Pause" button handing both sides to the user.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/SessionFlags.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The window is only constructed, not shown, so the timers must already be running when the
// constructor returns.
TEST(GameFormTimers, TheWindowRunsThePlayClockSpectatorBlinkAndCrowdTimers) {
  GAMEFORM window;
  // The first entry spells out std::pair so that the list's element type can be deduced; the bare
  // braces after it convert to that type.
  for (const auto& [name, ms] : {std::pair{"Timer1", 1000}, {"SpectatorTimer", 500}, {"ClockRunningTimer", 500},
                                        {"AmbienceTimer", 5000}}) {
    auto* timer = window.findChild<QTimer*>(QLatin1String(name));
    ASSERT_NE(timer, nullptr) << name;
    EXPECT_EQ(timer->interval(), ms) << name;
    EXPECT_TRUE(timer->isActive()) << name;
  }
}

// Both sides start as "C", so each must change for the test to pass.
TEST(GameFormTimers, ClickingPauseHandsBothSidesToTheUser) {
  GAMEFORM window;
  Session.CoachType[1] = "C";
  Session.CoachType[2] = "C";
  Game.PlayboxState = "OFFENSE";
  GameForm.At("SpectatorPicture").Visible = true;
  // The model entry gets its caption, size and visibility first, and Repaint then carries them to
  // the real button that is clicked.
  FormControl& button = GameForm.At("SpectatorPauseCommand");
  button.Caption = "Pause";
  button.Visible = true;
  button.Width = 1200;
  button.Height = 400;
  window.Repaint();
  auto* pause = qobject_cast<QPushButton*>(window.Control("SpectatorPauseCommand"));
  ASSERT_NE(pause, nullptr);
  pause->click();
  EXPECT_EQ(Session.CoachType[1], "H");
  EXPECT_EQ(Session.CoachType[2], "H");
  // Read with no repaint in between, so the click itself must have changed the button's text.
  EXPECT_EQ(pause->text(), "Continue");
}

}  // namespace
}  // namespace gv
