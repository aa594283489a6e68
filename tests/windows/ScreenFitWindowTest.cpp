// The windows on screens of two sizes, a 1280 x 800 laptop and a 1920 x 1080 desktop: every
// top-level window opens inside the free part of the screen with room for its title bar, and
// the program's placing moves and shrinks a window that would not fit.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/EngineHooks.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "session/GameFormModel.h"
#include "draft/windows/DraftWindows.h"
#include "draft/windows/FBdraft.h"
#include "league/DataTree.h"
#include "program/DemoLeague.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/SettingsHooks.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/ProgramStart.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/qt/ScreenFit.h"
#include "season/AutoplayLayout.h"
#include "season/windows/AUTOPLAYSKED.h"
#include "session/GameFormModel.h"
#include "stats/GameDone.h"
#include "stats/windows/FBGameDoneQuickBox.h"
#include "stats/windows/GAMEDONEFORM.h"
#include "season/SeasonTestLeague.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"
#include "VisibleText.h"

namespace gv {
namespace {

struct ScreenSize {
  int width;
  int height;
};

std::string Name(const ::testing::TestParamInfo<ScreenSize>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// A title bar the desktop may add above a window's frame as Qt reports it.
constexpr int TitleBarRoom = 32;

class ScreenFitWindows : public ::testing::TestWithParam<ScreenSize> {
 protected:
  void SetUp() override {
    test::SetScreen(GetParam().width, GetParam().height);
    InstallScreenFit();
  }
  void TearDown() override {
    RemoveScreenFit();
    ClearRegisteredWindows();
  }
  QRect Screen() const { return QRect(0, 0, GetParam().width, GetParam().height); }

  // The window lies inside the screen, frame included, with room left for a title bar, and
  // none of its labels is cut.
  void ExpectFits(QWidget& window) {
    const std::string name = window.objectName().toStdString();
    EXPECT_TRUE(Screen().contains(window.frameGeometry())) << name << " frame at " << window.frameGeometry().x()
                                                           << "," << window.frameGeometry().y() << " size "
                                                           << window.frameGeometry().width() << "x"
                                                           << window.frameGeometry().height();
    // A desktop's title bar may be thicker than the frame Qt reports here; the window keeps its
    // frame's corner, so the thicker frame grows down and must still end on the screen.
    const int topFrame = window.geometry().top() - window.frameGeometry().top();
    EXPECT_LE(window.frameGeometry().bottom() + std::max(0, TitleBarRoom - topFrame), Screen().bottom()) << name;
    for (const std::string& cut : test::CutLabels(window)) ADD_FAILURE() << name << ": " << cut;
  }
};

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFitWindows, ::testing::Values(ScreenSize{1280, 800}, ScreenSize{1920, 1080}),
                         Name);

TEST_P(ScreenFitWindows, TheMainWindowOpensInsideTheScreenAndFillsMostOfIt) {
  StartProgram(test::DriveC() / "none");
  MAINMENU window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ExpectFits(window);
  // It scales to the screen instead of keeping one size for all.
  EXPECT_GE(window.width(), Screen().width() * 8 / 10);
  EXPECT_GE(window.height(), Screen().height() * 8 / 10);
}

TEST_P(ScreenFitWindows, TheGameWindowOpensInsideTheScreenInItsDesignsProportions) {
  RegisterGameForm();
  test::WriteFixtureLeague(2);
  ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
  Session.CoachType[1] = "H";
  Session.CoachType[2] = "H";
  Session.GameType = "E";
  Session.GameSessionActive = "Y";
  PrepareGameTeams();
  Engine.SetPlaybox = [] {};
  ShowGameWindow();
  GAMEFORM* window = LoadedGameForm();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  const QRect frame = window->frameGeometry();
  EXPECT_TRUE(Screen().contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                        << frame.height();
  const int topFrame = window->geometry().top() - frame.top();
  EXPECT_LE(frame.bottom() + std::max(0, TitleBarRoom - topFrame), Screen().bottom());
  // As large as the screen allows: one of the two sides nearly fills it.
  EXPECT_TRUE(frame.width() >= Screen().width() - 20 || frame.height() + TitleBarRoom >= Screen().height() - 20)
      << frame.width() << "x" << frame.height();
  // The scoreboard strip's small labels (wind, clock, ball spot) keep their whole texts.
  window->Repaint();
  QApplication::processEvents();
  for (const std::string& cut : test::CutLabels(*window)) ADD_FAILURE() << "GAMEFORM: " << cut;
  window->close();
  delete LoadedGameForm();
}

TEST_P(ScreenFitWindows, ThePlayByPlayPanelsDefenceLineKeepsWholeWithinThePanel) {
  RegisterGameForm();
  test::WriteFixtureLeague(2);
  ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
  Session.CoachType[1] = "H";
  Session.CoachType[2] = "H";
  Session.GameType = "E";
  Session.GameSessionActive = "Y";
  PrepareGameTeams();
  Engine.SetPlaybox = [] {};
  ShowGameWindow();
  GAMEFORM* window = LoadedGameForm();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  // A long defensive set-up over the play-by-play lines, as a shown play leaves it.
  GameForm.At("PbpPicture").Visible = true;
  GameForm.At("PbpDefenseLabel").Caption = "4-2 Nickel 'BASIC' Normal-M Dbl:Lockhart1 Bz";
  GameForm.At("PbpDefenseLabel").Visible = true;
  window->Repaint();
  QApplication::processEvents();
  auto* line = qobject_cast<QLabel*>(window->Control("PbpDefenseLabel"));
  ASSERT_NE(line, nullptr);
  ASSERT_TRUE(line->isVisibleTo(window));
  const QRect room = test::VisibleRoom(*line, line->contentsRect());
  const QSize needs = test::TextNeeds(*line);
  EXPECT_LE(needs.width(), room.width() + 1) << line->font().pointSizeF() << "pt in " << room.width() << " px";
  // Still a readable size, not a speck.
  EXPECT_GE(line->font().pointSizeF(), 5.0);
  for (const std::string& cut : test::CutLabels(*window)) ADD_FAILURE() << "GAMEFORM: " << cut;
  window->close();
  delete LoadedGameForm();
}

TEST_P(ScreenFitWindows, TheScheduledGamesWindowShowsItsButtonRowsOnTheScreen) {
  test::WriteFixtureLeague();
  RegisterAutoplaySked();
  Schedule.ScheduleGameCount = 0;
  test::AddGame(1, 1, 2);
  ASSERT_TRUE(SaveSchedule());
  bool seen = false;
  QTimer::singleShot(0, [&] {
    AUTOPLAYSKED* window = test::Shown<AUTOPLAYSKED>();
    ASSERT_NE(window, nullptr);
    seen = true;
    ExpectFits(*window);
    // The "Now Playing" buttons at the bottom of the window are on the screen.
    for (const char* name : {"ExitCommand", "JoinGameCommand", "BoxCommand"}) {
      auto* button = window->findChild<QPushButton*>(name);
      ASSERT_NE(button, nullptr) << name;
      const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
      EXPECT_TRUE(Screen().contains(onScreen)) << name;
    }
    // The game played at once: its box shows the star of the game on its bottom line, in a
    // size that can be read, and the leaders' grids show their names, teams and figures whole.
    auto* autoPlay = window->findChild<QPushButton*>(QStringLiteral("GameAutoCommand_0"));
    ASSERT_NE(autoPlay, nullptr);
    autoPlay->click();
    QApplication::processEvents();
    auto* line = window->findChild<QLabel*>(QStringLiteral("GameLabel_0"));
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->isVisible());
    EXPECT_FALSE(line->text().trimmed().isEmpty());
    EXPECT_GE(line->font().pointSizeF(), 0.8 * AutoplaySked.Controls.At("GameLabel", 0).FontSize)
        << line->text().toStdString();
    ExpectFits(*window);
    for (QTableWidget* grid : window->findChildren<QTableWidget*>(QRegularExpression("^LeaderGrid_")))
      if (grid->isVisible())
        for (const std::string& cut : test::CutGridTexts(*grid)) ADD_FAILURE() << cut;
    QTest::keyClick(window, Qt::Key_Escape);
  });
  LaunchAutoplay();
  EXPECT_TRUE(seen);
}

// The draft window as the main window's "Draft" opens it on the demo league: inside the screen,
// frame and title bar included, and no label cut.
TEST_P(ScreenFitWindows, TheDraftWindowOpensInsideTheScreen) {
  const std::string folder = "C:\\tolvenmark-data\\football\\Seasons\\Demo League\\";
  ASSERT_TRUE(WriteDemoLeague(folder, 8));
  Folders.LeagueFolder = folder;
  LoadLeague();
  ASSERT_TRUE(LoadLeagueRules());
  RegisterDraftWindows();
  bool seen = false;
  QTimer::singleShot(0, [&] {
    FBdraft* window = test::Shown<FBdraft>();
    ASSERT_NE(window, nullptr);
    seen = true;
    QApplication::processEvents();
    ExpectFits(*window);
    if (auto* exit = window->findChild<QPushButton*>(QStringLiteral("Command1"))) exit->click();
  });
  RunMainCaption("Draft");
  EXPECT_TRUE(seen);
}

TEST_P(ScreenFitWindows, TheGameOverWindowsAreLargeEnoughToReadAndOnTheScreen) {
  std::filesystem::create_directories(test::DriveC() / "League");
  Folders.LeagueFolder = "C:\\League\\";
  Session.GameType = "L";
  League.SlotTeamNumber[1] = 1;
  League.SlotTeamNumber[2] = 2;
  League.SlotTeam[1].LocationName = "Bay City       ";
  League.SlotTeam[2].LocationName = "Elm Ridge      ";
  League.TeamCityNames[1] = "Bay City";
  League.TeamCityNames[2] = "Elm Ridge";
  Game.TeamScore[1] = 27;
  Game.TeamScore[2] = 20;

  GAMEDONEFORM form;
  form.Activate();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ExpectFits(form);
  form.hide();

  FBGameDoneQuickBox box;
  box.Activate();
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  ExpectFits(box);
  // Wide enough for its title and the teams' names in a readable size.
  EXPECT_GE(box.width(), 260);
  EXPECT_GE(box.height(), 120);
  box.hide();
}

// The placing itself, on a window of no particular kind.
TEST_P(ScreenFitWindows, APlacedWindowIsMovedInAndAnOversizedOneShrunkInItsProportions) {
  struct Case {
    const char* what;
    QRect asked;  // client area asked for; an empty top-left means "never placed"
    bool fixed;
  };
  const int w = GetParam().width, h = GetParam().height;
  const std::vector<Case> cases = {
      {"fits, never placed", QRect(0, 0, 640, 400), false},
      {"placed low, bottom off the screen", QRect(40, h - 300, 640, 400), false},
      {"placed right and above the screen", QRect(w - 100, -50, 640, 400), false},
      {"taller than the screen", QRect(0, 0, 900, h + 24), false},
      {"wider and taller, fixed size", QRect(0, 0, w + 200, h + 100), true},
      {"exactly the screen's size", QRect(0, 0, w, h), false},
  };
  for (const Case& c : cases) {
    QWidget window;
    window.setObjectName(c.what);
    if (c.fixed)
      window.setFixedSize(c.asked.size());
    else
      window.resize(c.asked.size());
    if (c.asked.topLeft() != QPoint(0, 0)) window.move(c.asked.topLeft());
    const double ratio = static_cast<double>(c.asked.width()) / c.asked.height();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(Screen().contains(window.frameGeometry())) << c.what;
    EXPECT_LE(window.height() + 36, h) << c.what;
    EXPECT_NEAR(static_cast<double>(window.width()) / window.height(), ratio, 0.02) << c.what;
    if (c.asked.width() + 8 <= w && c.asked.height() + 36 <= h) {
      EXPECT_EQ(window.size(), c.asked.size()) << c.what;
    }
  }
}


// The placing with a desktop's frame, which the offscreen platform does not draw. The desktop is
// played here: before it has framed a created window, move() places the client area and the
// frame is drawn around it (its title bar above the point asked for); otherwise move() places
// the frame. Either way the frame, title bar included, ends inside the free area.
TEST(WindowPlacement, TheFrameAndTitleBarLieInsideTheFreeAreaWhateverMovePlaces) {
  // The frame the program allows for until the desktop reports one.
  const QMargins allowance(4, 32, 4, 8);
  const QMargins thin(1, 20, 1, 5);  // a title bar of 20 and a bottom handle of 5
  const QRect screen(0, 0, 1600, 1000);
  const QRect belowPanel(0, 30, 1600, 970);  // a desktop panel along the top
  struct Case {
    const char* what;
    QRect area;
    QSize size;
    bool placed;
    QPoint at;
    bool framed;  // the desktop has reported the frame: Qt knows it and moves the frame
    QSize expectedSize;
  };
  const std::vector<Case> cases = {
      // The game window: a client of 1416 x 960 on a 1000-pixel screen, centred as it opens.
      {"game window, not yet framed", screen, QSize(1416, 960), false, {}, false, QSize(1416, 960)},
      {"game window, framed", screen, QSize(1416, 960), false, {}, true, QSize(1416, 960)},
      {"below a panel, not yet framed", belowPanel, QSize(1416, 930), false, {}, false, QSize(1416, 930)},
      {"placed at the top, not yet framed", screen, QSize(800, 600), true, QPoint(200, 0), false, QSize(800, 600)},
      {"placed above the panel, framed", belowPanel, QSize(800, 600), true, QPoint(200, 5), true, QSize(800, 600)},
      {"placed low, not yet framed", screen, QSize(800, 600), true, QPoint(200, 900), false, QSize(800, 600)},
      // The height limit: a framed height of exactly the area's fits as it is; one more
      // pixel shrinks the window in its proportions.
      {"framed height at the limit", screen, QSize(1000, 960), false, {}, false, QSize(1000, 960)},
      {"one pixel under the limit", screen, QSize(1000, 959), false, {}, false, QSize(1000, 959)},
      {"one pixel over the limit", screen, QSize(1000, 961), false, {}, false, QSize(998, 960)},
  };
  for (const Case& c : cases) {
    for (const QMargins& real : {thin, allowance}) {
      // What the program knows of the frame: the real one once reported, else the allowance.
      const QMargins known = c.framed ? QMargins(std::max(real.left(), allowance.left()),
                                                 std::max(real.top(), allowance.top()),
                                                 std::max(real.right(), allowance.right()),
                                                 std::max(real.bottom(), allowance.bottom()))
                                      : allowance;
      // `at` is the corner Qt reports: the frame's once framed, the client's before.
      const WindowPlacement p = PlaceWindowInArea(c.area, c.size, known, c.placed, c.at, !c.framed);
      EXPECT_EQ(p.size, c.expectedSize) << c.what;
      const QRect frame = c.framed ? QRect(p.moveTo, p.size.grownBy(real))
                                   : QRect(p.moveTo, p.size).marginsAdded(real);
      EXPECT_TRUE(c.area.contains(frame)) << c.what << " (title bar " << real.top() << "): frame at " << frame.x()
                                          << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    }
  }
}

// A desktop that frames a window after it is shown may leave its title bar above the screen (a
// window placed at the top had its frame's height added upwards): a shown window whose frame
// is moved out of the screen is placed inside again.
TEST_P(ScreenFitWindows, AShownWindowWhoseFrameEndsUpAboveTheScreenIsPlacedInsideAgain) {
  QWidget window;
  window.setObjectName("framed late");
  window.resize(640, 400);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (const QPoint at : {QPoint(40, -20), QPoint(-30, 10), QPoint(GetParam().width - 100, GetParam().height - 50)}) {
    window.move(at);
    for (int i = 0; i < 50 && !Screen().contains(window.frameGeometry()); ++i) QTest::qWait(20);
    EXPECT_TRUE(Screen().contains(window.frameGeometry()))
        << "moved to " << at.x() << "," << at.y() << ", frame at " << window.frameGeometry().x() << ","
        << window.frameGeometry().y();
    EXPECT_EQ(window.size(), QSize(640, 400));
  }
}

}  // namespace
}  // namespace gv
