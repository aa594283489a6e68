// The game window's field dressing on screen: a prepared game at the design size shows its
// 22 markers on their shapes, the "Line" tab's two grids side by side inside the tab with
// each team's rating label below its grid, the "Out" tab's lists, and on the vertical field
// the stadium picture chosen afresh once the layout was cleared.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <string>

#include "session/DisplayState.h"
#include "display/GameScreenRefresh.h"
#include "engine/EngineHooks.h"
#include "league/EraTable.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/Parks.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The tests write positions and state into the control model behind GameForm, run a refresh or a
// redraw, and then measure the real widgets, so both the model and its transfer to the screen are
// covered. The window itself is opened later, by ShownAtDesignSize, once a test has set its field
// view.
class FieldDressingWindow : public ::testing::Test {
 protected:
  // The order matters: the window is registered before ShowGameWindow can be asked for it, the
  // league is written before its teams are loaded, and the names and session values stand before
  // the teams are prepared. A fatal failure inside a helper only leaves that helper, so the macro
  // is needed to end SetUp here as well.
  void SetUp() override {
    RegisterGameForm();
    test::WriteFixtureLeague(2);
    ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
    // Both names are padded with blanks to 15 characters. The tests expect "Boston" and "Denver"
    // without the padding, so they also cover the trimming.
    League.SlotTeam[1].LocationName = "Boston         ";
    League.SlotTeam[2].LocationName = "Denver         ";
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "H";
    Session.GameType = "E";
    Session.GameSessionActive = "Y";
    PrepareGameTeams();
    // An empty hook keeps a call to it from changing the play box state the tests set themselves.
    Engine.SetPlaybox = [] {};
  }
  // The form is looked up here rather than kept in a member. Deleting a null pointer does nothing,
  // so a test that stopped before opening the window still ends cleanly.
  void TearDown() override {
    delete LoadedGameForm();
    ClearRegisteredWindows();
  }

  // The checks in here are EXPECTs because ASSERT needs a function returning void, and this one
  // returns a reference.
  GAMEFORM& ShownAtDesignSize() {
    ShowGameWindow();
    GAMEFORM* window = LoadedGameForm();
    EXPECT_NE(window, nullptr);
    // The design measures are in twips, 15 to the pixel, and the cast drops any fraction.
    const QSize design(static_cast<int>(GameFormDesignWidth / 15), static_cast<int>(GameFormDesignHeight / 15));
    // The canvas can be smaller than the window, so the window grows by what the canvas lacks.
    // With a window of 1000 x 700 around a canvas of 1000 x 680 and a design of 1120 x 740, the
    // new window size is 1120 x 760.
    window->resize(window->size() + (design - window->Canvas()->size()));
    QApplication::processEvents();
    EXPECT_EQ(window->Canvas()->size(), design);
    return *window;
  }

  // The refresh a play ends with, on information tab `tab`, then the window painted.
  static void RefreshOnTab(GAMEFORM& window, int tab) {
    // The state is written again on each call, so a test that refreshes several times starts each
    // refresh from the same side and play box state.
    Game.ResumedGame = "Y";
    Game.PlayboxState = "OFFENSE";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    // The tab has to be stored before the refresh, which takes the tab to show from this setting.
    ProgramSettings.GameInfoTab = static_cast<uint8_t>(tab);
    RefreshGameScreen();
    // Repaint carries the model over to the widgets, and processing the events lets pending layout
    // and paint work finish before a test measures anything.
    window.Repaint();
    QApplication::processEvents();
  }

  // The geometry is relative to the widget's parent, so two centres can be compared only when both
  // widgets share a parent or their parents share an origin.
  static QPoint Centre(const QWidget* w) { return w->geometry().center(); }
};

TEST_F(FieldDressingWindow, HorizontalOffenceShowsTwentyTwoMarkersOnCircles) {
  ProgramSettings.FieldOrientation = 0;
  GAMEFORM& window = ShownAtDesignSize();
  for (int i = 1; i <= 11; ++i) {
    // Positions are in twips. Marker 1 stands at 1000 and marker 11 at 7000, each 600 twips or 40
    // design pixels from the next, with the defence in a row of its own 1000 twips lower. Distinct
    // places make a shape that follows the wrong label show up.
    GameForm.At("OLab", i).Left = 400 + i * 600;
    GameForm.At("DLab", i).Left = 400 + i * 600;
    GameForm.At("OLab", i).Top = 2000;
    GameForm.At("DLab", i).Top = 3000;
  }
  GameForm.At("FieldPicture").Visible = true;  // as the field drawing leaves it
  RefreshOnTab(window, 1);
  for (const char* unit : {"O", "D"}) {
    for (int i = 1; i <= 11; ++i) {
      QWidget* label = window.Control(std::string(unit) + "Lab", i);
      QWidget* shape = window.Control(std::string(unit) + "Shape", i);
      ASSERT_NE(label, nullptr) << unit << i;
      ASSERT_NE(shape, nullptr) << unit << i;
      EXPECT_TRUE(label->isVisible()) << unit << i;
      EXPECT_TRUE(shape->isVisible()) << unit << i;
      EXPECT_EQ(GameForm.At(std::string(unit) + "Shape", i).Shape, 3) << "a circle";
      // The model's shape number alone does not make a round marker on screen; the widget must be
      // square too.
      EXPECT_EQ(shape->width(), shape->height()) << unit << i;
      // The length adds the horizontal and vertical distances. One pixel off in both directions
      // still passes, which leaves room for rounding twips to pixels, while two across and one
      // down fails.
      EXPECT_LE((Centre(label) - Centre(shape)).manhattanLength(), 2) << unit << i;
    }
  }
}

// A drawn snap on the horizontal field: the 22 markers and the ball stand inside the field
// picture where the model puts them, the quarterback behind his centre.
TEST_F(FieldDressingWindow, ADrawnSnapPutsTheMarkersAndTheBallOnTheField) {
  ProgramSettings.FieldOrientation = 0;
  GAMEFORM& window = ShownAtDesignSize();
  Game.InstantGame = "N";
  Game.PlayboxState = "OFFENSE";
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  // The ball is placed well away from either goal line, so the formation has room on both sides of
  // it.
  Game.YardsToGoal = 60;
  // The field area as the window's layout sizes it: the field image filling its picture box.
  FormControl& picture = GameForm.At("FieldPicture");
  const FormControl& image = GameForm.At("FieldImage");
  picture.Visible = true;
  picture.Width = image.Width;
  picture.Height = image.Height;
  // The field is drawn directly instead of through a full refresh. The new positions reach the
  // widgets only with the Repaint that follows.
  RedrawField();
  window.Repaint();
  QApplication::processEvents();
  QWidget* ball = window.Control("Fball");
  ASSERT_NE(ball, nullptr);
  ASSERT_NE(ball->parentWidget(), nullptr);
  EXPECT_TRUE(ball->isVisible());
  // The parent's rect starts at 0,0 and the child's geometry uses the same coordinates, so this
  // tests that the whole ball lies inside, not just its corner. The long message gives both widget
  // and model measures to tell a placing error from a scaling error.
  EXPECT_TRUE(ball->parentWidget()->rect().contains(ball->geometry()))
      << ball->parentWidget()->objectName().toStdString() << " " << ball->parentWidget()->width() << "x"
      << ball->parentWidget()->height() << " ball " << ball->x() << "," << ball->y() << " " << ball->width() << "x"
      << ball->height() << " model " << GameForm.At("Fball").Left << "," << GameForm.At("Fball").Top << " field "
      << GameForm.At("FieldImage").Width << "x" << GameForm.At("FieldImage").Height << " picture "
      << GameForm.At("FieldPicture").Width << "x" << GameForm.At("FieldPicture").Height;
  for (const char* unit : {"OLab", "DLab"}) {
    for (int i = 1; i <= 11; ++i) {
      QWidget* label = window.Control(unit, i);
      ASSERT_NE(label, nullptr) << unit << i;
      EXPECT_TRUE(label->isVisible()) << unit << i;
      EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()))
          << unit << i << " at " << label->x() << "," << label->y() << " " << label->width() << "x" << label->height()
          << " model " << GameForm.At(unit, i).Left << "," << GameForm.At(unit, i).Top;
      auto* text = qobject_cast<QLabel*>(label);
      // Captions are compared only where the control is a QLabel; for another widget class the
      // cast gives null and the text check is passed over.
      if (text != nullptr) { EXPECT_EQ(text->text().toStdString(), GameForm.At(unit, i).Caption) << unit << i; }
    }
  }
  // Marker 6 is the quarterback and marker 9 the centre. The order from left to right is checked
  // on the widgets and again in the model, so a mirrored transfer between the two would fail.
  const QWidget* quarterback = window.Control("OLab", 6);
  const QWidget* centre = window.Control("OLab", 9);
  EXPECT_LT(quarterback->geometry().center().x(), centre->geometry().center().x());
  EXPECT_LT(GameForm.At("OLab", 6).Left, GameForm.At("OLab", 9).Left);
}

TEST_F(FieldDressingWindow, LineGridsStandSideBySideInsideTheTabWithRatingsBelow) {
  ProgramSettings.FieldOrientation = 0;
  GAMEFORM& window = ShownAtDesignSize();
  RefreshOnTab(window, 1);
  QWidget* tab = window.Control("InfoTab");
  ASSERT_NE(tab, nullptr);
  // The tabs' panels lie in the page under the tab strip.
  QWidget* page = tab->findChild<QWidget*>(QStringLiteral("InfoTabPage"), Qt::FindDirectChildrenOnly);
  ASSERT_NE(page, nullptr);
  // The grids are checked against the page and the page against the tab; together the two checks
  // place the grids inside the tab.
  EXPECT_TRUE(tab->rect().contains(page->geometry()));
  auto* left = qobject_cast<QTableWidget*>(window.Control("LineupGrid", 1));
  auto* right = qobject_cast<QTableWidget*>(window.Control("LineupGrid", 2));
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  const char* headings[2] = {"Boston", "Denver"};
  for (QTableWidget* grid : {left, right}) {
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->parentWidget(), page);
    EXPECT_TRUE(page->rect().contains(grid->geometry())) << grid->objectName().toStdString();
    // Row 0 carries the team heading, which leaves eleven rows below it. Row 6 matches the
    // quarterback's marker number.
    EXPECT_EQ(grid->rowCount(), 12);
    EXPECT_EQ(grid->columnCount(), 3);
    ASSERT_NE(grid->item(0, 1), nullptr);
    // The comparison serves as the index: false picks entry 0, "Boston", for the left grid, and
    // true picks entry 1, "Denver", for the right one.
    EXPECT_EQ(grid->item(0, 1)->text(), headings[grid == right]);
    ASSERT_NE(grid->item(6, 1), nullptr);
    EXPECT_FALSE(grid->item(6, 1)->text().isEmpty()) << "the quarterback's row";
  }
  EXPECT_FALSE(left->geometry().intersects(right->geometry()));
  for (int k = 1; k <= 2; ++k) {
    QWidget* label = window.Control("TeamRatingLabel", k);
    ASSERT_NE(label, nullptr);
    const QRect grid = (k == 1 ? left : right)->geometry();
    // QRect::bottom() is the last row inside the grid, y + height - 1. A grid at y 10 with height
    // 100 ends at 109, so a label starting at 109 or lower is accepted.
    EXPECT_GE(label->y(), grid.bottom()) << k;
    EXPECT_NEAR(Centre(label).x(), grid.center().x(), 2) << k;
  }
}

TEST_F(FieldDressingWindow, OutTabListsEachTeam) {
  GAMEFORM& window = ShownAtDesignSize();
  // The injury must be in place before the refresh that fills the lists. Its value 3 comes back in
  // the text "X Inj-3 " expected below.
  League.SlotPlayerIds[1][2].CurrentInjury = 3;
  RefreshOnTab(window, 5);
  for (int k = 1; k <= 2; ++k) {
    auto* grid = qobject_cast<QTableWidget*>(window.Control("OutGrid", k));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible()) << k;
    ASSERT_NE(grid->item(0, 0), nullptr);
    // The heading is the trimmed name after four blanks, "    Boston" for the first grid.
    EXPECT_EQ(grid->item(0, 0)->text().toStdString(), "    " + Trim(League.SlotTeam[k].LocationName));
  }
  auto* visitors = qobject_cast<QTableWidget*>(window.Control("OutGrid", 1));
  // Row 1 is read next, so the test stops here if the list holds only its heading.
  ASSERT_GE(visitors->rowCount(), 2);
  EXPECT_TRUE(visitors->item(1, 0)->text().startsWith("X Inj-3 "));
}

TEST_F(FieldDressingWindow, VerticalFieldLoadsTheGrassPictureAfterTheLayoutIsCleared) {
  Folders.StadiumFolder = "C:\\Stadiums\\";
  // The program's C: path is backed by a test directory, so the picture goes there while the model
  // keeps the Windows path.
  std::filesystem::create_directories(test::DriveC() / "Stadiums");
  QImage grass(40, 60, QImage::Format_RGB32);
  grass.fill(Qt::darkGreen);
  // A small plain image is enough, because the test only asks whether a picture was loaded. Saving
  // is asserted, since without the file the later checks would say nothing about the choice of
  // picture.
  ASSERT_TRUE(grass.save(QString::fromStdString((test::DriveC() / "Stadiums" / "VerticalGrass.jpg").string()), "JPG"));
  Game.GameParkIndex = 3;
  // Surface 3 together with no rain and no snow is the case that leads to the grass picture.
  Stadiums.Parks[3].Surface = 3;
  Game.RainLevel = 0;
  Game.SnowLevel = 0;
  ProgramSettings.FieldOrientation = 0;
  GAMEFORM& window = ShownAtDesignSize();
  RefreshOnTab(window, 1);
  // The first refresh leaves the flag at 1. While it stays so, a later refresh keeps the picture
  // already chosen, even though the field view has changed.
  EXPECT_EQ(Display.FieldImageLoaded, 1);
  ProgramSettings.FieldOrientation = 1;
  RefreshOnTab(window, 1);
  EXPECT_FALSE(EndsWith(GameForm.At("FieldImage").Picture, "VerticalGrass.jpg")) << "loaded once per layout";
  // Setting the flag back to 0 stands in for a cleared layout, and the next refresh then chooses
  // the picture for the vertical view.
  Display.FieldImageLoaded = 0;
  RefreshOnTab(window, 1);
  EXPECT_EQ(GameForm.At("FieldImage").Picture, "C:\\Stadiums\\VerticalGrass.jpg");
  auto* image = qobject_cast<QLabel*>(window.Control("FieldImage"));
  ASSERT_NE(image, nullptr);
  // The model may name a picture that failed to load, so the widget is asked for real image data
  // as well.
  EXPECT_FALSE(image->pixmap().isNull());
  EXPECT_EQ(Display.FieldSurface, "GRASS");
}

// Choosing another view from the game window's menu shows that view's field picture at once:
// the field is never left grey.
TEST_F(FieldDressingWindow, TheViewMenuShowsTheNewViewsFieldPicture) {
  Folders.StadiumFolder = "C:\\Stadiums\\";
  std::filesystem::create_directories(test::DriveC() / "Stadiums");
  QImage grass(40, 60, QImage::Format_RGB32);
  grass.fill(Qt::darkGreen);
  // Both views get a file, so the horizontal view has its own picture before the switch and the
  // vertical one has something to change to.
  for (const char* name : {"VerticalGrass.jpg", "Grass.jpg"})
    ASSERT_TRUE(grass.save(QString::fromStdString((test::DriveC() / "Stadiums" / name).string()), "JPG"));
  Game.GameParkIndex = 3;
  Stadiums.Parks[3].Surface = 3;
  Game.RainLevel = 0;
  Game.SnowLevel = 0;
  ProgramSettings.FieldOrientation = 0;
  GAMEFORM& window = ShownAtDesignSize();
  RefreshOnTab(window, 1);
  // The flag is already 1 here, so an ordinary refresh would keep the old picture. The menu action
  // has to bring about the new choice by itself; the test does not reset the flag for it.
  ASSERT_EQ(Display.FieldImageLoaded, 1);
  QAction* vertical = window.findChild<QAction*>("GameScreenMenuSUB_1");
  ASSERT_NE(vertical, nullptr);
  // The action is found by its object name, and the text confirms that it is the entry meant
  // before it is triggered.
  EXPECT_EQ(vertical->text(), "Vertical Display");
  vertical->trigger();
  window.Repaint();
  QApplication::processEvents();
  EXPECT_EQ(ProgramSettings.FieldOrientation, 1);
  EXPECT_EQ(GameForm.At("FieldImage").Picture, "C:\\Stadiums\\VerticalGrass.jpg");
  auto* image = qobject_cast<QLabel*>(window.Control("FieldImage"));
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->isVisible());
  EXPECT_FALSE(image->pixmap().isNull());
}

}  // namespace
}  // namespace gv
