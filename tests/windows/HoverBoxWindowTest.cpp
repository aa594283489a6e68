// The scheduled-games window's hover box on the screen: opened by the pointer over a played
// game's box, closed by the pointer over the command panel.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "mainwindow/MainCommands.h"
#include "platform/WindowOpener.h"
#include "platform/Texts.h"
#include "season/windows/AUTOPLAYSKED.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

// The event is handed straight to the widget, so its handler has run by the time this returns and
// the real cursor stays where it is. No button is held in the event, so it reads as hovering and
// not dragging.
void MovePointerOver(QWidget* w) {
  const QPointF at(2, 2);
  QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

class HoverBoxWindow : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    RegisterAutoplaySked();
    Schedule.ScheduleGameCount = 0;
    for (int k = 1; k <= 2; ++k) {
      // The counter is raised before it is used as the index, so the two games land in slots 1 and
      // 2 and slot 0 stays untouched.
      ScheduleGame& g = Schedule.ScheduleGames[++Schedule.ScheduleGameCount];
      g = ScheduleGame{};
      // Game 1 is the played one, teams 1 and 2 in week 1 with a 24-17 score; game 2 is unplayed,
      // teams 3 and 4 in week 2 with an empty score.
      g.Status = k == 1 ? "P" : "U";
      g.Week = static_cast<uint8_t>(k);
      g.VisitorTeam = static_cast<uint8_t>(k == 1 ? 1 : 3);
      g.HomeTeam = static_cast<uint8_t>(k == 1 ? 2 : 4);
      g.VisitorCoach = g.HomeCoach = "C";
      g.Weekday = 1;
      g.FinalScore = k == 1 ? "24-17" : "";
    }
    ASSERT_TRUE(SaveSchedule());
  }
  void TearDown() override { ClearRegisteredWindows(); }
};

TEST_F(HoverBoxWindow, PointingAtAPlayedGameShowsTheBoxAndTheCommandPanelHidesIt) {
  bool seen = false;
  // LaunchAutoplay holds control while the window is open, so the steps are queued first and run
  // from the window's own event loop.
  QTimer::singleShot(0, [&] {
    AUTOPLAYSKED* window = test::Shown<AUTOPLAYSKED>();
    ASSERT_NE(window, nullptr);
    seen = true;
    QWidget* box = window->findChild<QWidget*>(QStringLiteral("MouseBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    // Week 2's game is unplayed: no box.
    MovePointerOver(window->findChild<QLabel*>(QStringLiteral("VisitorLabel_0")));
    EXPECT_FALSE(box->isVisible());
    // This click moves the window from week 2 to week 1, so slot 0 now shows the played game.
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command5")), Qt::LeftButton);
    MovePointerOver(window->findChild<QLabel*>(QStringLiteral("GameLabel_0")));
    EXPECT_TRUE(box->isVisible());
    auto* visitor = window->findChild<QLabel*>(QStringLiteral("MouseVisitorLabel"));
    auto* home = window->findChild<QLabel*>(QStringLiteral("MouseHomeLabel"));
    ASSERT_TRUE(visitor && home);
    // The stored "24-17" is split at the dash: the visitor's line ends in 24 and the home line in
    // 17, each after two blanks.
    EXPECT_TRUE(visitor->text().endsWith(QStringLiteral("  24"))) << visitor->text().toStdString();
    EXPECT_TRUE(home->text().endsWith(QStringLiteral("  17"))) << home->text().toStdString();
    MovePointerOver(window->findChild<QWidget*>(QStringLiteral("Frame1")));
    EXPECT_FALSE(box->isVisible());
    // Escape closes the window, which lets LaunchAutoplay return.
    QTest::keyClick(window, Qt::Key_Escape);
  });
  LaunchAutoplay();
  // Without this flag the test would pass even if the queued steps never ran.
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace gv
