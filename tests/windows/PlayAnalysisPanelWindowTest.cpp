// The play presentation on the game window: a shown run lists its lines in the box and fills
// the analysis panel's two grids, which keep their proportions at any window size, with the
// featured player's photo standing above his note.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/GameState.h"
#include "engine/PlayLog.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/NarrationDisplay.h"
#include "narration/NarrationLines.h"
#include "narration/PlayAnalysisPanel.h"
#include "narration/PlayPresentation.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

QString Cell(QWidget* w, int row, int col) {
  auto* table = qobject_cast<QTableWidget*>(w);
  if (table == nullptr || table->item(row, col) == nullptr) return QString();
  return table->item(row, col)->text();
}

class PlayAnalysisPanelWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    Session.CoachType[1] = "C";
    Session.CoachType[2] = "C";
    ProgramSettings.PbpLineDelay = 0;
    ProgramSettings.PbpPauseBetweenPlays = 0;
    ProgramSettings.ComputerGameSpeed = "REGULAR";  // a computer game shown line by line
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  // A run of `lines` lines, presented on the window.
  void ShowRun(int lines) {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.NarrationOffenseSide = 1;
    Game.PlayCategory = 1;
    Game.OffensePlayCall = "DIVE";
    Game.DefensiveCall = "BASIC";
    Game.PreSnapFoul = "N";
    ResetNarrationLines();
    for (int i = 1; i <= lines; ++i) OpenNarrationLine("Line " + std::to_string(i));
    const int play = Game.PlayCount + 1;
    Game.PlayKindCode[play] = 1;
    Game.PlayOffenseSide[play] = 1;
    Game.PlayAnalysisRunAverage[play] = 3.5;
    Game.PlayAnalysisGainPct[play] = 64;
    AddPlayLogEntry();
    Game.InstantGame = "N";
    ShowPlayByPlay();  // the presentation has the window draw what it changed
    QApplication::processEvents();
  }
  GAMEFORM window;
};

TEST_F(PlayAnalysisPanelWindow, AShownRunListsItsLinesAndFillsBothGrids) {
  ASSERT_TRUE(GameWindow.GameFormShown);
  ShowRun(4);
  for (int i = 0; i < 4; ++i) {
    auto* label = qobject_cast<QLabel*>(window.Control("PbpLabel", i));
    ASSERT_NE(label, nullptr) << i;
    EXPECT_TRUE(label->text().contains(QStringLiteral("Line %1").arg(i + 1))) << label->text().toStdString();
    EXPECT_FALSE(label->isHidden()) << i;
  }
  QWidget* grid = window.Control("Grid");
  ASSERT_NE(qobject_cast<QTableWidget*>(grid), nullptr);
  // The labels line up on their right, drawn without the blanks that pad them.
  const char* labels[] = {"Average", "Median", "Gain", "FD", "TD", "Fumble"};
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(Cell(grid, row, 0), QString::fromLatin1(labels[row])) << row;
    EXPECT_EQ(qobject_cast<QTableWidget*>(grid)->item(row, 0)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
  }
  EXPECT_EQ(Cell(grid, 0, 1), QStringLiteral("   3.5"));
  EXPECT_EQ(Cell(grid, 2, 1), QStringLiteral("   64%"));
  EXPECT_EQ(Cell(grid, 10, 0), QStringLiteral("Result"));
  EXPECT_EQ(qobject_cast<QTableWidget*>(grid)->rowCount(), 11);

  QWidget* impact = window.Control("ImpactGrid");
  ASSERT_NE(qobject_cast<QTableWidget*>(impact), nullptr);
  const char* impactLabels[] = {"Avg", "Gain", "FD", "Td"};
  for (int row = 0; row < 4; ++row) EXPECT_EQ(Cell(impact, row, 0), QString::fromLatin1(impactLabels[row])) << row;
  EXPECT_FALSE(impact->isHidden());
  auto* caption = qobject_cast<QLabel*>(window.Control("ImpactLabel"));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), QStringLiteral("Def Impact"));
  EXPECT_FALSE(caption->isHidden());

  // The box header shows the defence's set-up, white on black.
  auto* header = qobject_cast<QLabel*>(window.Control("PbpDefenseLabel"));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->text().toStdString(), NarrationBox().Header.Caption);
  EXPECT_FALSE(header->text().isEmpty());
  EXPECT_EQ(header->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_TRUE(window.isEnabled());  // enabled again once the play has been shown
}

TEST_F(PlayAnalysisPanelWindow, AKickHidesTheImpactGrid) {
  ShowRun(2);
  Game.PlayKindCode[Game.PlayCount] = 4;
  FillPlayAnalysisPanel();
  window.Repaint();
  EXPECT_TRUE(window.Control("ImpactGrid")->isHidden());
  EXPECT_TRUE(window.Control("ImpactLabel")->isHidden());
}

TEST_F(PlayAnalysisPanelWindow, TheGridAndThePhotoKeepTheirPlaceAtTwoWindowSizes) {
  for (const QSize size : {QSize(1120, 800), QSize(800, 600)}) {
    window.resize(size);
    QApplication::processEvents();
    ShowRun(2);
    auto* table = qobject_cast<QTableWidget*>(window.Control("Grid"));
    ASSERT_NE(table, nullptr);
    const FormControl& grid = GameForm.At("Grid");
    // In the model: exact shares of the grid's size (twips).
    EXPECT_EQ(PlayAnalysisPanel.Grid.ColWidth(0), std::lround(0.55 * grid.Width));
    EXPECT_EQ(PlayAnalysisPanel.Grid.ColWidth(1), std::lround(0.44 * grid.Width));
    EXPECT_NEAR(PlayAnalysisPanel.GridRowHeight, grid.Height / 11.4, 0.5);
    // On screen: the same shares of the drawn grid, within a pixel's rounding.
    EXPECT_NEAR(table->columnWidth(0), 0.55 * table->width(), 1.5) << size.width();
    EXPECT_NEAR(table->columnWidth(1), 0.44 * table->width(), 1.5) << size.width();
    EXPECT_NEAR(table->rowHeight(0), table->height() / 11.4, 1.5) << size.width();

    const double y = GameWindow.GameFormHeightTwips / 11400 * 0.95;
    const FormControl& image = GameForm.At("TeamAnalysisPlayerImage", 1);
    const FormControl& note = GameForm.At("TeamAnalysisLabel", 3);
    EXPECT_NEAR(image.Top + image.Height, note.Top - 30 * y, 1e-9) << size.width();
  }
}

TEST_F(PlayAnalysisPanelWindow, AReadablePhotoIsShownAndADamagedOneStaysHidden) {
  std::filesystem::create_directories(test::DriveC() / "photos");
  QImage picture(40, 60, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  ASSERT_TRUE(picture.save(QString::fromStdString((test::DriveC() / "photos" / "runner.bmp").string()), "BMP"));
  test::WriteHostFile("photos/tackler.jpg", std::string(500, 'x'));  // not a picture at all
  Folders.PlayerPhotoFolder = "C:\\photos\\";
  League.SlotPlayerRatings[1][12].PhotoFile = "runner.bmp";
  League.SlotPlayerRatings[2][40].PhotoFile = "tackler.jpg";
  Game.PlayOffenseNotePlayer[1] = 12;
  Game.PlayDefenseNotePlayer[1] = 40;
  ShowRun(2);
  auto* offense = qobject_cast<QLabel*>(window.Control("TeamAnalysisPlayerImage", 1));
  auto* defense = qobject_cast<QLabel*>(window.Control("TeamAnalysisPlayerImage", 2));
  ASSERT_NE(offense, nullptr);
  ASSERT_NE(defense, nullptr);
  EXPECT_FALSE(offense->isHidden());
  EXPECT_FALSE(offense->pixmap().isNull());
  EXPECT_TRUE(defense->isHidden());
}

}  // namespace
}  // namespace gv
