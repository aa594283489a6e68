// The side views as the user sees them: the highlight settings' lists and switches, the film
// list and viewer with "View\Print", the ten-minute ticker, the second monitor's grids and
// clicks, and the scoreboard strip on the game window.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <string>

#include "display/sideviews/DualMonitor.h"
#include "display/windows/SideViewWindows.h"
#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/ScoresTicker.h"
#include "session/GameWindowState.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"

namespace gv {
namespace {

// Each test starts with the side view windows registered and the league folder set, and ends with
// the registrations dropped. Shared state such as League, Game and ProgramSettings isn't reset
// here, so each test writes the fields it relies on.
class SideViews : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterSideViewWindows();
    Folders.LeagueFolder = "C:\\League\\";
  }
  void TearDown() override {
    ClearRegisteredWindows();
    // A second monitor opened by name can still be showing when a test ends early, so it is hidden
    // here. It would otherwise stay on screen during the next test.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == "FbDualMonitor") w->hide();
    }
  }
};

// With no current row the result is an empty string, so a list without a selection fails the
// caption comparison and doesn't dereference null.
std::string Item(QListWidget* list) { return list->currentItem() ? list->currentItem()->text().toStdString() : ""; }

// The choice is made with the mouse and then looked for in the settings file on disk, which proves
// that "Ok" saved it and didn't merely change memory.
TEST_F(SideViews, HighlightSettingsOpenAtTheDefaultsAndOkSavesAList) {
  InitializeProgramSettings();
  const bool acted = test::OpenAndAct<FbHighlightSettings>("FbHighlightSettings", [](FbHighlightSettings& w) {
    EXPECT_EQ(w.windowTitle(), "Non-Scoring Play Highlight Settings");
    const char* names[] = {"RushingLongList", "RushingLossList", "PassPlayList", "PuntReturnList", "KickReturnList"};
    const char* shown[] = {"20+ yards", "-3 yards", "30+ yards", "30+ yards", "40+ yards"};
    // The two arrays are paired by position: names[1], the loss list, must stand at shown[1], "-3
    // yards".
    for (int i = 0; i < 5; ++i) {
      auto* list = w.findChild<QListWidget*>(names[i]);
      ASSERT_NE(list, nullptr) << names[i];
      EXPECT_EQ(Item(list), shown[i]) << names[i];
    }
    for (const char* check : {"InterceptionCheck", "FumblesCheck", "FourthDownAttemptsCheck"})
      EXPECT_TRUE(w.findChild<QCheckBox*>(check)->isChecked()) << check;
    auto* rushing = w.findChild<QListWidget*>("RushingLongList");
    const QList<QListWidgetItem*> fifty = rushing->findItems("50+ yards", Qt::MatchExactly);
    ASSERT_EQ(fifty.size(), 1);
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list widget, whose frame would shift the point.
    QTest::mouseClick(rushing->viewport(), Qt::LeftButton, {}, rushing->visualItemRect(fifty[0]).center());
    QTest::mouseClick(w.findChild<QPushButton*>("OkCommand"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
  });
  ASSERT_TRUE(acted);
  const auto bytes = ReadFileBytes(SettingsFileName());
  ASSERT_TRUE(bytes.has_value());
  // The index counts from zero, so this is the 604th byte of the file. The cast makes the
  // comparison one of unsigned values.
  EXPECT_EQ(static_cast<uint8_t>((*bytes)[603]), 5);
}

// click() flips the box from its ticked default. Closing without "Ok" must drop that change, so
// the stored option still reads 1.
TEST_F(SideViews, AnUntickedBoxClosedByTheCloseBoxIsNotStored) {
  InitializeProgramSettings();
  ASSERT_TRUE(test::OpenAndAct<FbHighlightSettings>("FbHighlightSettings", [](FbHighlightSettings& w) {
    w.findChild<QCheckBox*>("FumblesCheck")->click();
    w.close();
  }));
  EXPECT_EQ(ProgramSettings.HighlightOptions[2], 1);
}

// Builds a film as encoded records laid end to end, with nothing before, between or after them.
// Zero plays give an empty string. The names and lines are filled from index 1.
std::string FilmBytes(int plays) {
  std::string bytes;
  for (int n = 1; n <= plays; ++n) {
    FilmPlayRecord r;
    r.TeamLocationNames[1] = "Avalon";
    r.TeamLocationNames[2] = "Brookfield";
    r.Quarter = 1;
    // Each play takes 30 seconds off a 900-second quarter: play 1 stands at 870 and play 3 at 810.
    // Beyond 30 plays the clock would go below zero.
    r.QuarterSecondsLeft = static_cast<int16_t>(900 - 30 * n);
    r.LineCount = 1;
    r.Lines[1] = "Play " + std::to_string(n);
    const std::vector<uint8_t> record = EncodeRecord(r);
    bytes.append(record.begin(), record.end());
  }
  return bytes;
}

// Two windows are nested here: the list opens the viewer, and the viewer writes the print file.
// The text file beside the film shows that the list takes in only films, hence the count of 1.
TEST_F(SideViews, FilmListOpensTheViewerWhichPrintsTheFilm) {
  test::WriteHostFile("League/Week 1.FLM", FilmBytes(3));
  test::WriteHostFile("League/notes.txt", "not a film");
  std::string captionBefore, captionAfter;
  const bool acted = test::OpenAndAct<FbGameFilmList>("FbGameFilmList", [&](FbGameFilmList& list) {
    EXPECT_EQ(list.windowTitle(), "Available Game Films");
    auto* files = list.findChild<QListWidget*>("File1");
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->text(), "Week 1.FLM");
    // Queued before the click, because the callback has to run while the viewer is open. It fires
    // when events are next processed, and a viewer that isn't showing by then is reported as a
    // failure.
    QTimer::singleShot(0, [&] {
      FBFILM* film = test::Shown<FBFILM>();
      ASSERT_NE(film, nullptr);
      captionBefore = film->windowTitle().toStdString();
      // Moving the bar to the last of the three plays is what changes the caption from "GAME FILM"
      // to the one with the file's name, so the caption is read on both sides of this step.
      film->findChild<QScrollBar*>("HScroll")->setValue(3);
      captionAfter = film->windowTitle().toStdString();
      EXPECT_EQ(film->findChild<QLabel*>("PlayLabel")->text(), " 3 of  3");
      EXPECT_NE(film->findChild<QLabel*>("PrintedLines")->text().indexOf("   Game Over"), -1);
      QTest::mouseClick(film->findChild<QPushButton*>("ViewPrintCommand"), Qt::LeftButton);
      QTest::keyClick(film, Qt::Key_Escape);
    });
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(0)).center());
  });
  ASSERT_TRUE(acted);
  EXPECT_EQ(captionBefore, "GAME FILM");
  EXPECT_EQ(captionAfter, "Game Film: Week 1.FLM");
  const std::string text = test::ReadHostFile("League/TEMPGRV.TXT");
  const std::string rule = std::string(80, '_') + "\r\n";
  int blocks = 0;
  // Searching on from at + 1 can't find the same rule twice, since a match needs 80 underscores
  // directly followed by the line end. Three plays must give three rules.
  for (size_t at = text.find(rule); at != std::string::npos; at = text.find(rule, at + 1)) ++blocks;
  EXPECT_EQ(blocks, 3);
  // The rule is 82 characters long with its line end. The last one starting 82 characters before
  // the end means that nothing follows it.
  EXPECT_EQ(text.size() - text.rfind(rule), rule.size());
}

// The snapshot shares its week and quarter with the game being played, while its teams, 3 and 4,
// are neither of those in the two slots. It is therefore another game of the same moment and must
// be listed.
TEST_F(SideViews, TickerListsTheOtherGamesOfTheMoment) {
  League.TeamCityNames[3] = "Avalon";
  League.TeamCityNames[4] = "Brookfield";
  League.SlotTeamNumber[1] = 1;
  League.SlotTeamNumber[2] = 2;
  Game.SelectedScheduleGame = 1;
  Schedule.ScheduleGames[1].Week = 2;
  Game.GameQuarter = 2;
  Game.QuarterSecondsLeft = 400;
  TickerGameSnapshot r;
  r.Week = 2;
  r.Quarter = 2;
  r.Moment = 2;
  r.Clock = "7:30";
  r.VisitorTeam = 3;
  r.HomeTeam = 4;
  // Index 1 belongs to the visitors and 2 to the home team, as the expected line shows: Avalon
  // with 14 points and a 3-2 record, Brookfield with 7.
  r.Points[1] = 14;
  r.Points[2] = 7;
  r.Wins[1] = 3;
  r.Losses[1] = 2;
  Ticker.ScoresTicker = {r};
  Ticker.TickerRecordCount = 1;
  ASSERT_TRUE(test::OpenAndAct<FBTicker2011>("FBTicker2011", [](FBTicker2011& w) {
    EXPECT_EQ(w.windowTitle(), "Ten Minute Ticker");
    auto* list = w.findChild<QListWidget*>("TickerList");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), " Avalon(3-2)  14 Brookfield  7    2nd 7:30");
    QTest::mouseClick(w.findChild<QPushButton*>("HideCommand"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
  }));
}

// Geometry is relative to the parent, so the answer means something only for widgets in the same
// parent. Edges that touch without sharing a pixel count as apart.
bool Apart(const QWidget* a, const QWidget* b) { return !a->geometry().intersects(b->geometry()); }

TEST_F(SideViews, SecondMonitorShowsLineupsApartFromTheBoxAndOpensPlayers) {
  for (int side = 1; side <= 2; ++side) {
    League.SlotTeamNumber[side] = side;
    League.SlotTeam[side].Nickname = side == 1 ? "Comets" : "Rivers";
    // Slot n holds player n, so row 3 of the grid shows player 3, the one given a name below.
    for (int slot = 1; slot <= 11; ++slot) League.OffenseLineups[side][1][slot] = static_cast<uint8_t>(slot);
    League.PlayerFirstNames[side][3] = "Sam";
    League.PlayerLastNames[side][3] = "Hill";
  }
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.OffenseFormation = 1;
  Game.DefenseFormation = 1;
  // Empties the request log, so that the counts below start with this window's own opening.
  ClearOpenedWindowRequests();
  ASSERT_TRUE(OpenWindowByName("FbDualMonitor"));
  FbDualMonitor* w = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* d = qobject_cast<FbDualMonitor*>(top)) w = d;
  }
  ASSERT_NE(w, nullptr);
  // 16000 / 15 is 1066.67, so the width is rounded up and not cut to 1066.
  EXPECT_EQ(w->width(), 1067);  // 16000 twips
  EXPECT_EQ(ProgramSettings.Byte(539), 99);
  auto* box = w->findChild<QLabel*>("BoxPicture");
  for (int s = 1; s <= 2; ++s) {
    const QString n = QString::number(s);
    auto* offense = w->findChild<QTableWidget*>("OffenseLineupGrid(" + n + ")");
    auto* defense = w->findChild<QTableWidget*>("DefenseLineupGrid(" + n + ")");
    ASSERT_NE(offense, nullptr);
    EXPECT_TRUE(Apart(offense, box));
    EXPECT_TRUE(Apart(defense, box));
    EXPECT_TRUE(Apart(offense, defense));
    EXPECT_TRUE(Apart(w->findChild<QLabel*>("TeamImage(" + n + ")"), box));
    EXPECT_TRUE(Apart(w->findChild<QLabel*>("RecordLabel(" + n + ")"), box));
    EXPECT_EQ(defense->item(0, 1)->text(), "Defense");
  }
  auto* offense = w->findChild<QTableWidget*>("OffenseLineupGrid(1)");
  EXPECT_EQ(offense->item(0, 1)->text(), "Comets Offense");
  EXPECT_EQ(offense->item(3, 1)->text(), "Sam Hill 0");
  // Row 0 is the heading: a click there must open nothing and leave the log at one entry.
  QTest::mouseClick(offense->viewport(), Qt::LeftButton, {}, offense->visualItemRect(offense->item(0, 1)).center());
  EXPECT_TRUE(OpenedWindowRequests().size() == 1);  // only the window's own opening
  // The same click on a player's row adds the player window to the log and makes that player the
  // current one.
  QTest::mouseClick(offense->viewport(), Qt::LeftButton, {}, offense->visualItemRect(offense->item(3, 1)).center());
  ASSERT_EQ(OpenedWindowRequests().size(), 2u);
  EXPECT_EQ(OpenedWindowRequests()[1], "PLAYERFORM");
  EXPECT_EQ(League.CurrentPlayerIndex, 3);
  // Raised by hand so that closing has something to clear. The flag must still be 0 after the
  // settings are initialized again.
  ProgramSettings.SecondWindowOn = 1;
  w->close();
  EXPECT_EQ(ProgramSettings.SecondWindowOn, 0);
  InitializeProgramSettings();
  EXPECT_EQ(ProgramSettings.SecondWindowOn, 0);
}

TEST_F(SideViews, StandardStripKeepsTeamsQuarterAndClockApart) {
  Session.GameSessionActive = "Y";
  Session.CoachType[1] = "H";
  Session.CoachType[2] = "C";
  Game.InstantGame = "N";
  Game.PlayboxState = "OFFENSE";
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.GameQuarter = 4;
  Game.QuarterSecondsLeft = 100;
  GameWindow.GameScreenCleaned = 1;
  League.SlotTeamNumber[1] = 11;
  League.SlotTeamNumber[2] = 12;
  League.SlotTeam[1].LocationName = "Avalon";
  League.SlotTeam[2].LocationName = "Brookfield";
  auto* window = new GAMEFORM;
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  CurrentGameUi().RefreshGameScreen();
  // Lets pending layout and paint events run before the labels' texts and places are read.
  QApplication::processEvents();
  auto label = [window](int i) { return window->findChild<QLabel*>(QStringLiteral("ScoreboardLabel(%1)").arg(i)); };
  for (int i : {1, 2, 3, 4}) ASSERT_NE(label(i), nullptr) << i;
  EXPECT_EQ(label(1)->text(), "Avalon");
  // 100 seconds left are shown as 1 minute and 40 seconds.
  EXPECT_EQ(label(3)->text(), "1:40");
  // The strip is checked pair by pair in the order 1, 4, 3, 2, so the labels' numbers don't follow
  // their neighbourhood.
  EXPECT_TRUE(Apart(label(1), label(4)));
  EXPECT_TRUE(Apart(label(4), label(3)));
  EXPECT_TRUE(Apart(label(3), label(2)));
  EXPECT_TRUE(window->windowTitle().startsWith("0 Avalon vs  Brookfield"));
  delete window;
}

}  // namespace
}  // namespace gv
