// The manual-entry panel on the game window and its situation edit window on screen: a game in
// a league that starts games in manual entry opens with the panel, "X" closes it for the game,
// and "E" opens "Manual Entry Edit" modally, fitted to a 1920 x 1080 screen.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "engine/EngineHooks.h"
#include "league/EraTable.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "gamewindow/manualentry/ManualEntryEdit.h"
#include "gamewindow/manualentry/ManualEntryPanel.h"
#include "gamewindow/windows/FbManualEntryEdit.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/DataTree.h"
#include "engine/lineups/Lineups.h"
#include "league/SettingsHooks.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Each test calls PrepareManualGame first, then makes its own settings, and calls ShowGameWindow
// last, so the window opens on the finished state.
class ManualEntryWindows : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameForm(); }
  void TearDown() override {
    // The form goes before the registrations are cleared. When no game window was opened the
    // pointer is null and the delete does nothing.
    delete LoadedGameForm();
    ClearRegisteredWindows();
  }

  // A game of two human coaches in a league that starts its games in manual entry.
  void PrepareManualGame() {
    test::WriteFixtureLeague(2);
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    LoadLeagueEraTable();
    ASSERT_TRUE(LoadLeagueRules());
    // These two settings come after LoadLeagueRules, so the values read from the fixture league
    // cannot replace them.
    LeagueRules.AllowManualEntry = 1;
    LeagueRules.ManualEntryDefaultStartGames = 1;
    for (int side = 1; side <= 2; ++side) {
      // The side doubles as the team number: team 1 goes to side 1, team 2 to side 2. The two
      // lineup calls take no side, so they follow each load inside the loop.
      test::LoadTeamInto(side, side);
      BuildTeamLineups();
      AutofillTeamLineups();
    }
    // Side 1 starts as "C", not "H", so the first test can see that opening the window in manual
    // entry makes both coaches "H".
    Session.CoachType[1] = "C";
    Session.CoachType[2] = "H";
    Session.GameType = "E";
    Session.GameSessionActive = "Y";
    PrepareGameTeams();
    Engine.SetPlaybox = [] {};
  }

  // Gives null both when the control is missing and when it is not a push button, so callers check
  // it before the first use.
  static QPushButton* Button(GAMEFORM& window, int index) {
    return qobject_cast<QPushButton*>(window.Control("MECommand", index));
  }
};

TEST_F(ManualEntryWindows, AGameOpensWithThePanelAndXClosesItForTheGame) {
  PrepareManualGame();
  ShowGameWindow();
  GAMEFORM* window = LoadedGameForm();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ManualEntry.ManualEntryOn, 1);
  EXPECT_EQ(GameForm.At("GameMenuOptionsSUB", 6).Caption, "Manual Entry: ON");
  EXPECT_EQ(Session.CoachType[1], "H");
  EXPECT_EQ(Session.CoachType[2], "H");
  ASSERT_NE(window->Control("MEPicture"), nullptr);
  EXPECT_TRUE(window->Control("MEPicture")->isVisible());
  // The position is the MECommand index: 2 is "X" and 3 is "E", the two the tests click. The
  // abbreviations are read from the league, so they follow the fixture's teams.
  const std::vector<std::string> captions = {"GO", "R", "X", "E", Trim(League.SlotTeam[1].Abbreviation),
                                             Trim(League.SlotTeam[2].Abbreviation), "TO", "TO"};
  for (int i = 0; i <= 7; ++i) {
    QPushButton* button = Button(*window, i);
    ASSERT_NE(button, nullptr) << i;
    EXPECT_TRUE(button->isVisible()) << i;
    EXPECT_EQ(button->text().toStdString(), captions[static_cast<size_t>(i)]) << i;
  }
  EXPECT_EQ(MECommand(0).BackColor, MERed);
  // The stored BackColor and the widget's palette are checked apart, since the state could be
  // right while the button on screen is not.
  EXPECT_EQ(Button(*window, 0)->palette().color(QPalette::Button), QColor(255, 0, 0));

  QTest::mouseClick(Button(*window, 2), Qt::LeftButton);
  EXPECT_EQ(ManualEntry.ManualEntryOn, 0);
  EXPECT_EQ(Game.ManualEntryDismissed, 1);
  EXPECT_FALSE(window->Control("MEPicture")->isVisible());
  EXPECT_EQ(GameForm.At("GameMenuOptionsSUB", 6).Caption, "Manual Entry: OFF");
  // A second activation must not bring the panel back, although ManualEntryDefaultStartGames is
  // still 1.
  window->Activate();
  EXPECT_EQ(ManualEntry.ManualEntryOn, 0);
  EXPECT_FALSE(window->Control("MEPicture")->isVisible());
}

TEST_F(ManualEntryWindows, EOpensTheEditWindowFittedAndItChecksTheClock) {
  PrepareManualGame();
  WindowLook.ScreenAspectRatio = 1920.0 / 1080.0;
  // Twips at 15 to the pixel: 1920 x 1080 becomes 28800 x 16200.
  ScreenMetrics.WidthTwips = 1920 * 15;
  ScreenMetrics.HeightTwips = 1080 * 15;
  LeagueRules.QuarterMinutes = 15;
  ShowGameWindow();
  GAMEFORM* window = LoadedGameForm();
  ASSERT_NE(window, nullptr);
  HeadlessMessages& messages = test::Messages();
  bool acted = false;
  // The click on "E" does not return while the modal window is open, so the checks are queued
  // beforehand and run in that window's event loop. An ASSERT in here leaves just the lambda;
  // "acted" tells the test that the window was reached.
  QTimer::singleShot(0, [&] {
    auto* edit = qobject_cast<FbManualEntryEdit*>(QApplication::activeModalWidget());
    ASSERT_NE(edit, nullptr);
    acted = true;
    EXPECT_EQ(edit->windowTitle(), "Manual Entry Edit");
    EXPECT_TRUE(edit->isModal());
    auto* quarter = qobject_cast<QComboBox*>(edit->Control("Combo1", 0));
    auto* minutes = qobject_cast<QComboBox*>(edit->Control("Combo1", 1));
    auto* seconds = qobject_cast<QComboBox*>(edit->Control("Combo1", 2));
    ASSERT_TRUE(quarter && minutes && seconds);
    EXPECT_EQ(quarter->count(), 10);
    EXPECT_EQ(quarter->itemText(9), "10");
    // Minutes run from 0 to 15, hence 16 entries with the index equal to the value; quarters start
    // at 1, so index 9 reads "10".
    EXPECT_EQ(minutes->count(), 16);
    EXPECT_EQ(minutes->itemText(15), "15");
    // Fitted: the width is 0.6 of the screen's at most, and nothing overlaps.
    EXPECT_LE(edit->width(), 1920 * 6 / 10 + 1);
    std::vector<QWidget*> shown;
    for (QWidget* w : edit->findChildren<QWidget*>()) {
      // Nested widgets are left out: they lie inside their parents and would count as overlaps.
      // Direct children also share one coordinate system with edit->rect().
      if (w->isVisible() && w->parentWidget() == edit) shown.push_back(w);
    }
    for (size_t a = 0; a < shown.size(); ++a) {
      EXPECT_TRUE(edit->rect().contains(shown[a]->geometry())) << shown[a]->objectName().toStdString();
      for (size_t b = a + 1; b < shown.size(); ++b)
        EXPECT_FALSE(shown[a]->geometry().intersects(shown[b]->geometry()))
            << shown[a]->objectName().toStdString() << " / " << shown[b]->objectName().toStdString();
    }
    QWidget* note = edit->Control("Label1", 7);
    auto* save = qobject_cast<QPushButton*>(edit->Control("SaveCommand"));
    auto* cancel = qobject_cast<QPushButton*>(edit->Control("CancelCommand"));
    ASSERT_TRUE(note && save && cancel);
    EXPECT_LT(cancel->geometry().right(), save->geometry().left());
    EXPECT_GT(cancel->geometry().top(), note->geometry().bottom());
    EXPECT_EQ(cancel->geometry().top(), save->geometry().top());
    // The close box is refused.
    const int beeps = HeadlessSound()->beeps;
    edit->close();
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(HeadlessSound()->beeps, beeps + 1);
    // 15:01 is refused, 15:00 saved.
    minutes->setCurrentIndex(15);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the test
    // emits it by hand.
    emit minutes->activated(15);
    seconds->setCurrentIndex(1);
    emit seconds->activated(1);
    // Emptied so that the count of one below belongs to this save alone.
    messages.log.clear();
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_EQ(messages.log.size(), 1u);
    EXPECT_EQ(messages.log[0].text, "Invalid Time!");
    EXPECT_TRUE(edit->isVisible());
    seconds->setCurrentIndex(0);
    emit seconds->activated(0);
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_FALSE(edit->isVisible());
    // If the save was refused, this ends the modal loop, so the test fails instead of hanging.
    if (edit->isVisible()) edit->reject();
  });
  QTest::mouseClick(Button(*window, 3), Qt::LeftButton);
  EXPECT_TRUE(acted);
  // 15:00 is 15 * 60 + 0 = 900 seconds, the full quarter; the refused 15:01 would have been 901.
  EXPECT_EQ(Game.QuarterSecondsLeft, 900);
  EXPECT_EQ(OpenedWindowRequests().back(), "FbManualEntryEdit");
  EXPECT_EQ(MECommand(0).Caption, "GO");
}

}  // namespace
}  // namespace gv
