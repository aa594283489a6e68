// The game window after a screen refresh: the information tabs' bar, the zoom menu's nineteen
// items and the tired-player lists beside the usage grids, as the user sees them.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "narration/PlayAnalysisPanel.h"
#include "platform/HostPaths.h"
#include "session/DisplayState.h"
#include "session/OffensePanelState.h"
#include "session/SidePanels.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "support/TestSupport.h"
#include "windows/ShownWidgets.h"

namespace gv {
namespace {

class GameFormRefresh : public ::testing::Test {
 protected:
  void SetUp() override {
    Session.GameSessionActive = "Y";
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "C";
    Game.InstantGame = "N";
    Game.PlayboxState = "OFFENSE";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.GameQuarter = 3;
    Game.QuarterSecondsLeft = 400;
    GameWindow.GameScreenCleaned = 1;
    League.SlotTeamNumber[1] = 11;
    League.SlotTeamNumber[2] = 12;
    window = new GAMEFORM;
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }
  void TearDown() override { delete window; }

  void Refresh() {
    CurrentGameUi().RefreshGameScreen();
    QApplication::processEvents();
  }

  GAMEFORM* window = nullptr;
};

TEST_F(GameFormRefresh, TheInformationTabsShowTheirCaptionsAndTheChosenTab) {
  ProgramSettings.GameInfoTab = 4;
  Refresh();
  auto* bar = window->findChild<QTabBar*>(QStringLiteral("InfoTabBar"));
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->count(), 9);
  const char* captions[] = {"Play", "Line", "Box", "Stat", "Use", "Out", "Man", "YTD", "Sct"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(bar->tabText(i), QString::fromLatin1(captions[i])) << i;
  EXPECT_EQ(bar->currentIndex(), 4);
  EXPECT_TRUE(bar->isVisible());
  ProgramSettings.GameInfoTab = 1;
  Refresh();
  EXPECT_EQ(bar->currentIndex(), 1);
}

TEST_F(GameFormRefresh, TheZoomMenuListsAllNineteenItemsEnabledByTheClock) {
  Refresh();
  QMenu* zoom = window->Menu("ZoomMenuTop");
  ASSERT_NE(zoom, nullptr);
  const auto actions = zoom->actions();
  ASSERT_EQ(actions.size(), 19);
  EXPECT_EQ(actions.front()->text(), "Finish Current Drive");
  EXPECT_EQ(actions.back()->text(), "4th Down");
  // The third quarter at 6:40: the zooms to points already passed are greyed.
  for (int i = 0; i <= 18; ++i) {
    EXPECT_EQ(actions[i]->isEnabled(), i == 0 || i >= 8) << actions[i]->text().toStdString();
  }
}

TEST_F(GameFormRefresh, EachTiredListStandsBesideItsUsageGridWithoutCoveringIt) {
  ProgramSettings.MeterDisplay = 11;
  ProgramSettings.GameInfoTab = 4;
  for (int side = 1; side <= 2; ++side) {
    League.SlotPlayerIds[side][1].TeamNumber = static_cast<uint8_t>(League.SlotTeamNumber[side]);
    League.FatigueMeter[side][1] = 40;
    League.PlayerLastNames[side][1] = "Tired";
  }
  Refresh();
  for (int side = 1; side <= 2; ++side) {
    QWidget* usage = window->Control("UsageGrid", side);
    QWidget* list = window->Control("InsetLineupGrid", side + 2);
    ASSERT_NE(usage, nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(usage->parentWidget(), list->parentWidget());
    EXPECT_TRUE(list->isVisible()) << side;
    EXPECT_EQ(list->y(), usage->y()) << side;
    EXPECT_GT(list->x(), usage->geometry().right()) << side;
    EXPECT_NEAR(list->width(), 0.53 * usage->width(), 1.0) << side;
    EXPECT_FALSE(list->geometry().intersects(usage->geometry())) << side;
    EXPECT_FALSE(list->geometry().intersects(window->Control("UsageGrid", 3 - side)->geometry())) << side;
  }
}

// A label whose box shrank takes a smaller font to keep its text whole in the part of it the
// box shows, and its whole font again, at one repaint, when the box grows back: a box is
// painted before what it holds, so what it holds fits its new size, not the one it had.
TEST_F(GameFormRefresh, ALabelFittedToAShrunkBoxTakesItsWholeFontAgainWhenTheBoxGrowsBack) {
  Refresh();
  FormControl& clock = GameForm.At("ClockRunningLabel");
  clock.Caption = "Clock Running 0:45";
  clock.Visible = true;
  window->Repaint();
  auto* label = qobject_cast<QLabel*>(window->Control("ClockRunningLabel"));
  ASSERT_NE(label, nullptr);
  ASSERT_EQ(label->parentWidget(), window->Control("PbpPicture"));
  const double whole = label->font().pointSizeF();
  const double width = GameForm.At("PbpPicture").Width;
  // Twice over: what the window keeps of the first shrinking must not hold the small font.
  for (int round = 1; round <= 2; ++round) {
    GameForm.At("PbpPicture").Width = width / 3;
    window->Repaint();
    EXPECT_LT(label->font().pointSizeF(), whole) << "round " << round;
    GameForm.At("PbpPicture").Width = width;
    window->Repaint();
    EXPECT_EQ(label->font().pointSizeF(), whole) << "round " << round;
  }
}

// A repaint leaves alone the controls nothing changed since their last painting: after each
// change below it shows exactly what painting every control afresh shows, whether the change
// is to a control's entry, to what holds it, to a grid's cells or a photo the game shows, to
// the window's size or a user's click.
TEST_F(GameFormRefresh, ARepaintShowsWhatPaintingEveryControlAfreshShows) {
  // Two photos of sizes of their own, so that the one shown can be told from the other.
  const std::string firstPhoto = "C:\\photo-first.bmp", secondPhoto = "C:\\photo-second.bmp";
  for (const auto& [path, size] : {std::pair{firstPhoto, QSize(40, 50)}, std::pair{secondPhoto, QSize(64, 30)}}) {
    QImage photo(size, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    const auto host = MapPath(path);
    ASSERT_TRUE(host.has_value());
    ASSERT_TRUE(photo.save(QString::fromStdString(host->string()), "BMP"));
  }
  Refresh();
  // Only the repaint under test paints: the window's own timers, firing or not as the machine
  // is slow or quick, would repaint between a change and it and hide what it left stale.
  for (QTimer* timer : window->findChildren<QTimer*>()) timer->stop();
  window->Repaint();
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"a label's caption grows", [] { GameForm.At("ScoreboardLabel", 2).Caption = "A much longer caption than before"; }},
      {"a label's colours and font",
       [] {
         FormControl& c = GameForm.At("ScoreboardLabel", 2);
         c.ForeColor = 0x0000FF;
         c.BackColor = 0x00FF00;
         c.FontSize = 14;
         c.FontBold = true;
       }},
      {"a label is hidden", [] { GameForm.At("ScoreboardLabel", 3).Visible = false; }},
      {"a label is shown again", [] { GameForm.At("ScoreboardLabel", 3).Visible = true; }},
      {"a tip and a border", [] {
         FormControl& c = GameForm.At("ScoreboardLabel", 4);
         c.ToolTip = "The tip";
         c.Border = true;
         c.Alignment = 2;
       }},
      {"the box holding the play-by-play shrinks",
       [] {
         FormControl& line = GameForm.At("PbpLabel", 1);
         line.Caption = "A play-by-play line long enough to need the whole width of its box";
         line.Visible = true;
         // The clock's label stands in the box's middle: the box cut to a third leaves little
         // of it in sight, and its text a smaller font.
         FormControl& clock = GameForm.At("ClockRunningLabel");
         clock.Caption = "Clock Running 0:45";
         clock.Visible = true;
         GameForm.At("PbpPicture").Width /= 3;
       }},
      {"the box holding the play-by-play grows back", [] { GameForm.At("PbpPicture").Width *= 3; }},
      {"a control moves in front", [] { GameForm.BringToFront("ScoreboardLabel", 5); }},
      {"a lineup grid's cells change",
       [] {
         GridData& grid = Display.LineupGrids[1].Data;
         grid.SetRows(std::max(4, grid.Rows()));
         grid.SetCols(std::max(3, grid.Cols()));
         grid.SetText(2, 1, "Changed Name");
         grid.SetText(3, 2, "99");
       }},
      {"a lineup grid's colours change",
       [] {
         Display.LineupGrids[1].Look.ForeColor = 0x0000FF;
         Display.LineupGrids[1].Look.BackColor = 0xFFFF00;
       }},
      {"an inset lineup's row height changes", [] { Display.InsetLineups[2].Look.RowHeight = 400; }},
      {"a usage grid gains a row", [] { SidePanels.UsageGrids[2].Data.AddItem("Added\tRow\t7"); }},
      {"a tired list loses its cells", [] { Display.TiredPlayerLists[1].Clear(); }},
      {"the analysis grid's cells and rows change",
       [] {
         GridData& grid = PlayAnalysisPanel.Grid;
         grid.SetRows(std::max(3, grid.Rows()));
         grid.SetCols(std::max(2, grid.Cols()));
         grid.SetText(1, 1, "Changed");
         PlayAnalysisPanel.GridRowHeight = 350;
       }},
      {"the impact grid's cells change", [] {
         GridData& grid = PlayAnalysisPanel.ImpactGrid;
         grid.SetRows(std::max(2, grid.Rows()));
         grid.SetCols(std::max(2, grid.Cols()));
         grid.SetText(1, 1, "Impact");
       }},
      {"the play box shows a photo", [&] { OffensePanel.PhotoPath = firstPhoto; }},
      {"the play box shows another photo", [&] { OffensePanel.PhotoPath = secondPhoto; }},
      {"the play box shows no photo", [] { OffensePanel.PhotoPath.clear(); }},
      {"the analysis shows a player's photo",
       [&] {
         GameForm.At("TeamAnalysisPlayerImage", 1).Visible = true;
         PlayAnalysisPanel.PhotoPaths[1] = firstPhoto;
       }},
      {"the analysis shows another player's photo", [&] { PlayAnalysisPanel.PhotoPaths[1] = secondPhoto; }},
      {"a button is disabled", [] { GameForm.At("SpectatorPauseCommand").Enabled = false; }},
      {"the window is made smaller", [this] { window->resize(window->size() * 3 / 4); }},
      {"the window is made larger", [this] { window->resize(window->size() * 4 / 3); }},
      {"the user ticks a check the game does not", [this] {
         for (QAbstractButton* check : window->Canvas()->findChildren<QAbstractButton*>())
           if (check->isCheckable()) check->setChecked(!check->isChecked());
       }},
      {"the user picks rows the game does not", [this] {
         for (QListWidget* list : window->Canvas()->findChildren<QListWidget*>())
           if (list->count() > 0) list->setCurrentRow(list->count() - 1);
       }},
      {"the user types in the boxes", [this] {
         for (QLineEdit* edit : window->Canvas()->findChildren<QLineEdit*>()) edit->setText(QStringLiteral("99"));
       }},
      {"a widget is hidden behind the window's back", [this] {
         if (QWidget* w = window->Control("ScoreboardLabel", 1)) w->hide();
       }},
  };
  for (const Change& change : changes) {
    change.make();
    QApplication::processEvents();
    window->Repaint();
    const std::map<QString, QString> repainted = test::ShownWidgets(*window->Canvas());
    window->RepaintEverything();
    const std::map<QString, QString> afresh = test::ShownWidgets(*window->Canvas());
    for (const auto& [name, look] : afresh) {
      const auto found = repainted.find(name);
      ASSERT_NE(found, repainted.end()) << change.what << ": " << name.toStdString();
      EXPECT_EQ(found->second.toStdString(), look.toStdString()) << change.what << ": " << name.toStdString();
    }
  }
}

}  // namespace
}  // namespace gv
