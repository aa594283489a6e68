// The lineup editing windows on the screen: opened through their openers, clicked as a user
// clicks them, and sized to the screen.
#include <QApplication>
#include <QImage>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "league/SessionFlags.h"
#include "engine/lineups/Lineups.h"
#include "league/SettingsHooks.h"
#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"
#include "roster/LineupWindows.h"
#include "roster/windows/LineupEditingWindows.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"
#include "windows/VisibleText.h"

namespace gv {
namespace {

// Slot indexes the arrays kept per side and Team those kept per team. Their values differ, so a
// lookup with the wrong one misses the data set up here.
constexpr int Slot = 1, Team = 9;

// Puts a three-quarterback team into the shared global state and registers the windows anew for
// each test. Tests read results back from League after the window closes, so they check what was
// stored as well as what was shown.
class LineupEditingWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessServices();
    // Screen sizes are held in twips, here 15 to a pixel: 1920 pixels become 28800 and 1080 become
    // 16200. The width tests rely on this screen.
    ScreenMetrics.WidthTwips = 1920 * 15;
    ScreenMetrics.HeightTwips = 1080 * 15;
    WindowLook.ScreenAspectRatio = 1920.0 / 1080.0;
    League.SlotTeamNumber[Slot] = Team;
    League.CurrentTeamSlot = Slot;
    League.CurrentTeamNumber = Team;
    League.SlotTeam[Slot].LocationName = "Harbor City";
    // Three quarterbacks: 1 starts in formation 1, 2 and 3 are candidates.
    for (int p = 1; p <= 3; ++p) {
      PlayerIdentity& id = League.SlotPlayerIds[Slot][p];
      id.TeamNumber = Team;
      id.OffensePosition = "QB";
      id.FullName = "Passer" + std::to_string(p) + ",Al";
      League.PlayerLastNames[Slot][p] = "Passer" + std::to_string(p);
      League.PlayerFirstNames[Slot][p] = "Al";
      // All three players are available for games 1 to 99 and flagged for offense slots 1 to 5, so
      // none of them is kept off the candidate lists.
      League.SlotPlayerUsage[Slot][p].FirstGameAvailable = 1;
      League.SlotPlayerUsage[Slot][p].LastGameAvailable = 99;
      for (int i = 1; i <= 5; ++i) League.SlotPlayerUsage[Slot][p].OffenseSlotFlags[i] = 1;
    }
    // Only player 2 gets a depth value here, and the Lineups test expects him as the best
    // candidate.
    League.SlotPlayerTraits[Slot][2].QbDepth() = 9;
    // Indexed by side, player and formation, and holding a lineup slot: player 1 has slot 6 in
    // formation 1. OffenseLineups is the reverse view, giving the player for a formation and slot.
    League.DepthCharts[Slot][1][1] = 6;
    // Called after the players, traits and depth chart are filled in, so that the lineups are
    // built from them.
    BuildTeamLineups();
    RegisterLineupEditingWindows();
  }
  void TearDown() override { ClearRegisteredWindows(); }

  // Runs `act` on the shown window of that class while `open` shows it modally.
  template <class Window>
  static bool WhileShown(const std::function<void()>& open, const std::function<void(Window&)>& act) {
    bool acted = false;
    // Queued before open() because that call blocks while the window is modal. The timer fires
    // once an event loop runs, by which time the window is up. The captured references remain
    // valid as open() has not yet returned.
    QTimer::singleShot(0, [&] {
      Window* window = test::Shown<Window>();
      if (window == nullptr) return;
      acted = true;
      act(*window);
      // Without this the modal loop would never end and open() would not return. A failed ASSERT
      // inside `act` leaves only that function, so Escape is still sent. A window that `act` has
      // closed is left alone.
      if (window->isVisible()) QTest::keyClick(window, Qt::Key_Escape);
    });
    open();
    // False means the window was not found and no check in `act` ran. Callers must test this
    // value, or a window that never opened would pass unnoticed.
    return acted;
  }
};

void DoubleClickCell(QTableWidget* grid, int row, int col) {
  QTableWidgetItem* item = grid->item(row, col);
  ASSERT_NE(item, nullptr);
  // Scrolling comes first because visualItemRect gives viewport coordinates, and a cell out of
  // sight would put the click outside the viewport.
  grid->scrollToItem(item);
  // The point is taken once, before the first click, so the item is not needed again if the grid
  // rebuilds its cells.
  const QPoint at = grid->visualItemRect(item).center();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

TEST_F(LineupEditingWindowsTest, LineupsWindowShowsItsTabsAndGridAndMovesACandidateIn) {
  const bool shown = WhileShown<FBLineup>([] { OpenLineupsForSide(Slot); }, [](FBLineup& w) {
    EXPECT_EQ(w.windowTitle(), "Lineups");
    auto* tabs = w.findChild<QTabBar*>("SSTab1");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 3);
    auto* grid = w.findChild<QTableWidget*>("Grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columnCount(), 14);
    auto* done = w.findChild<QPushButton*>("OkCommand");
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->text(), "Done");
    // Row 5 is the quarterback's slot: the starter in column 1, the best candidate in 4.
    EXPECT_TRUE(grid->item(5, 1)->text().contains("Passer1"));
    ASSERT_TRUE(grid->item(5, 4)->text().contains("Passer2"));
    // Double-clicking a candidate swaps him into the slot. The starter's cell is fetched again
    // afterwards to read the new name.
    DoubleClickCell(grid, 5, 4);
    EXPECT_TRUE(grid->item(5, 1)->text().contains("Passer2"));
  });
  ASSERT_TRUE(shown);
  // Both views of the swap must agree: player 2 now has slot 6 in formation 1, player 1 has 0 for
  // no slot, and the lineup names player 2 at slot 6.
  EXPECT_EQ(League.DepthCharts[Slot][2][1], 6);
  EXPECT_EQ(League.DepthCharts[Slot][1][1], 0);
  EXPECT_EQ(League.OffenseLineups[Slot][1][6], 2);
}

// A team with its logo: the logo in the window's top-right corner is drawn over none of the
// lineup grid (no pixel of the grid changes when the logo is hidden).
TEST_F(LineupEditingWindowsTest, TheLineupsWindowsLogoStandsClearOfItsGrid) {
  // The setting uses a drive-letter path, while the file is written under the test's own C drive
  // folder.
  Folders.TeamLogoFolder = "C:\\Logos\\";
  std::filesystem::create_directories(test::DriveC() / "Logos");
  QImage logo(80, 80, QImage::Format_RGB32);
  logo.fill(QColor(200, 30, 30));
  ASSERT_TRUE(logo.save(QString::fromStdString((test::DriveC() / "Logos" / "Harbor.jpg").string()), "JPG"));
  League.TeamMiscRecords[Team].LogoImageFile = "Harbor.jpg";
  const bool shown = WhileShown<FBLineup>([] { OpenLineupsForSide(Slot); }, [](FBLineup& w) {
    auto* picture = w.findChild<QLabel*>("TeamLogoImage");
    auto* grid = w.findChild<QTableWidget*>("Grid");
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(grid, nullptr);
    // A hidden logo would make the two pictures equal and let the test pass without comparing
    // anything.
    ASSERT_TRUE(picture->isVisible()) << "the logo is not shown";
    // The two grabs differ only in the logo's visibility, and both are converted to one pixel
    // format so that equal colors compare equal.
    const QImage with = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    picture->hide();
    const QImage without = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    picture->show();
    // Clipped to the window because reading a pixel outside the image is invalid. QRect's bottom
    // and right are the last pixels inside, hence the <= in the loops.
    const QRect cells = grid->geometry().intersected(with.rect());
    int changed = 0;
    for (int y = cells.top(); y <= cells.bottom(); ++y)
      for (int x = cells.left(); x <= cells.right(); ++x) changed += with.pixel(x, y) != without.pixel(x, y);
    EXPECT_EQ(changed, 0) << "the logo " << picture->geometry().x() << "," << picture->geometry().y() << " "
                          << picture->width() << "x" << picture->height() << " is drawn over the grid at "
                          << grid->geometry().x() << "," << grid->geometry().y();
  });
  ASSERT_TRUE(shown);
}

// The formation list shows its two flexible entries whole, each naming the longest formation
// a game plan can choose for it (" 1> Dbl TE - 2 RB   *FLEX 1"), as the list shows its items.
TEST_F(LineupEditingWindowsTest, TheFormationListShowsItsFlexibleEntriesWhole) {
  // The formation names are global and SetUp does not reset them, so the old name is kept and put
  // back below.
  const std::string kept = Formations.OffenseFormationNames[10];
  Formations.OffenseFormationNames[10] = "Dbl TE - 2 RB";
  // Both flexible entries choose formation 10, so each has to fit the long name.
  League.GamePlans[Team].OffenseFormationChoices[1] = 10;
  League.GamePlans[Team].OffenseFormationChoices[2] = 10;
  const bool shown = WhileShown<FBLineup>([] { OpenLineupsForSide(Slot); }, [](FBLineup& w) {
    auto* list = w.findChild<QListWidget*>("PlatoonList");
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->count(), 2);
    EXPECT_NE(list->item(0)->text().indexOf("Dbl TE - 2 RB"), -1) << list->item(0)->text().toStdString();
    // CutTexts covers the whole window, but only reports that name the formation list count here.
    for (const std::string& cut : test::CutTexts(w))
      EXPECT_EQ(cut.find("PlatoonList"), std::string::npos) << cut;
  });
  // Restored before the ASSERT, which would otherwise return early and leave the changed name for
  // later tests.
  Formations.OffenseFormationNames[10] = kept;
  ASSERT_TRUE(shown);
}

TEST_F(LineupEditingWindowsTest, FittedWindowsTakeTheirShareOfTheScreenWidth) {
  const double s = 1920.0 / 1080.0;
  // The window takes `factor` of the screen's height and keeps its design ratio, with the width
  // capped at 95 percent of the screen. A 4:3 design at 0.8 gives 864 pixels of height and 1152 of
  // width, or 0.6 of 1920. The cap is 1824.
  auto expected = [&](double w, double h, double factor) { return 1920.0 * std::min(0.95, factor * (w / h) / s); };
  auto check = [&](QWidget& window, double w, double h, double factor) {
    // One pixel of slack allows for rounding to whole pixels.
    EXPECT_NEAR(window.width(), expected(w, h, factor), 1.0) << window.objectName().toStdString();
  };
  // Each window is opened through its own opener and has its own share: 0.8, 0.9, 0.8 and 0.65.
  EXPECT_TRUE(WhileShown<FBLineup>([] { OpenWindowByName("FBLineup"); },
                                   [&](FBLineup& w) { check(w, FBLineup::DesignWidth, FBLineup::DesignHeight, 0.8); }));
  EXPECT_TRUE(WhileShown<FBScheduledGamesOff>([] { OpenGameDayWindow(); }, [&](FBScheduledGamesOff& w) {
    check(w, FBScheduledGamesOff::DesignWidth, FBScheduledGamesOff::DesignHeight, 0.9);
  }));
  EXPECT_TRUE(WhileShown<FbStartingQuarterbacks>([] { OpenStartingQuarterbacksWindow(); }, [&](FbStartingQuarterbacks& w) {
    check(w, FbStartingQuarterbacks::DesignWidth, FbStartingQuarterbacks::DesignHeight, 0.8);
  }));
  EXPECT_TRUE(WhileShown<FbFlexLineups>([] { OpenFlexLineupsWindow(); }, [&](FbFlexLineups& w) {
    check(w, FbFlexLineups::DesignWidth, FbFlexLineups::DesignHeight, 0.65);
  }));
}

TEST_F(LineupEditingWindowsTest, QuarterbackListsStandInTwoColumnsWithoutOverlapping) {
  const bool shown = WhileShown<FbStartingQuarterbacks>([] { OpenStartingQuarterbacksWindow(); },
                                                        [](FbStartingQuarterbacks& w) {
    EXPECT_EQ(w.windowTitle(), "Starting Quarterbacks");
    std::vector<QRect> rects;
    for (int n = 1; n <= 20; ++n) {
      auto* label = w.findChild<QLabel*>(QStringLiteral("GameLabel%1").arg(n));
      auto* list = w.findChild<QComboBox*>(QStringLiteral("QuarterBackList%1").arg(n));
      ASSERT_NE(label, nullptr);
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(label->text(), n == 1 ? QStringLiteral("Game 1 ") : QStringLiteral("Game %1 ").arg(n));
      // Games 11 to 20 from half the window's width, level with games 1 to 10.
      if (n > 10) {
        // The one pixel of slack covers rounding at the middle of the window.
        EXPECT_GE(label->x(), w.width() / 2 - 1);
        // Pairs each game with the one ten before it, such as game 11 with game 1, so the rows of
        // both columns line up.
        EXPECT_EQ(label->y(), w.findChild<QLabel*>(QStringLiteral("GameLabel%1").arg(n - 10))->y());
      } else {
        EXPECT_LT(list->geometry().right(), w.width() / 2);
      }
      EXPECT_EQ(list->y(), label->y());
      EXPECT_LE(list->geometry().right(), w.width());
      EXPECT_EQ(list->count(), 4);  // the dashes and three quarterbacks
      rects.push_back(label->geometry());
      rects.push_back(list->geometry());
    }
    // Compares each pair of the 40 rectangles once, 780 in all. Rectangles that only touch at
    // their edges do not intersect.
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(rects[i].intersects(rects[j])) << i << " " << j;
  });
  EXPECT_TRUE(shown);
}

TEST_F(LineupEditingWindowsTest, UsageWindowOpensOnTheFirstPlayer) {
  const bool shown = WhileShown<USAGEFORM>([] { OpenUsageWindow(); }, [](USAGEFORM& w) {
    // The title starts with the team's location and gives the first name first, although FullName
    // is stored as "Passer1,Al".
    EXPECT_EQ(w.windowTitle(), "Harbor City Player Usage: Al Passer1");
  });
  EXPECT_TRUE(shown);
}


TEST_F(LineupEditingWindowsTest, QuickSubListsTheCandidatesAndSubstitutesOnADoubleClick) {
  Session.GameSessionActive = "Y";
  Session.GameType = "E";
  // The side with the ball is the one holding the three quarterbacks, so slot 6 of formation 1 is
  // filled by player 1 when the label is clicked.
  Game.OffenseSide = Slot;
  Game.DefenseSide = 2;
  Game.PlayboxState = "OFFENSE";
  Game.OffenseFormation = 1;
  // Player 1 is given no attempts, so sorting by attempts puts player 2 first, player 3 next and
  // the current starter last.
  League.SlotPlayerStats[RealStatSet][Slot][2].PassAttempts = 300;
  League.SlotPlayerStats[RealStatSet][Slot][3].PassAttempts = 100;
  const bool shown = WhileShown<FbQuickSub2020>([] { ClickGamePlayerLabel(Slot, 6); }, [](FbQuickSub2020& w) {
    EXPECT_EQ(w.windowTitle(), "Quick sub for Passer1");
    auto* grid = w.findChild<QTableWidget*>("Grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columnCount(), 30);
    // The hidden columns still carry data: column 0 holds the player number that the check on row
    // 1 reads.
    EXPECT_TRUE(grid->isColumnHidden(0));
    EXPECT_TRUE(grid->isColumnHidden(1));
    // Three players take rows 1 to 3, and row 0 is not a player.
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->item(1, 0)->text(), "2");  // most attempts first
    EXPECT_EQ(grid->item(3, 2)->text(), "Lineup");
    auto* header = w.findChild<QTableWidget*>("HeaderGrid");
    EXPECT_EQ(header->item(0, 6)->text(), "   Att");
    DoubleClickCell(grid, 1, 4);
    // He now holds the slot: the list and caption are rebuilt on him.
    EXPECT_EQ(w.windowTitle(), "Quick sub for Passer2");
    // The order by attempts is unchanged, so player 2 stays in row 1 and only the "Lineup" mark
    // moves to him.
    EXPECT_EQ(grid->item(1, 2)->text(), "Lineup");
    auto* ok = w.findChild<QPushButton*>("Command1");
    QTest::mouseClick(ok, Qt::LeftButton);
    // The button has closed the window itself, so WhileShown sends no Escape.
    EXPECT_FALSE(w.isVisible());
  });
  ASSERT_TRUE(shown);
  EXPECT_EQ(League.OffenseLineups[Slot][1][6], 2);
  EXPECT_EQ(LineupWindows.SelectedPlayerSlot, 2);
}

TEST_F(LineupEditingWindowsTest, GameDayClicksToggleAStatusAndCountTheTotals) {
  const bool shown = WhileShown<FBScheduledGamesOff>([] { OpenGameDayWindow(); }, [](FBScheduledGamesOff& w) {
    EXPECT_EQ(w.windowTitle(), "Game Day Active Players");
    auto* grid = w.findChild<QTableWidget*>("Grid");
    auto* totals = w.findChild<QTableWidget*>("TotalActiveGrid");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(totals->item(1, 2)->text(), "3(3)");
    grid->scrollToItem(grid->item(2, 2));
    // A single click is enough to toggle here. Row 2 is player 2 and column 2 is entry 2 of his
    // game day list, which is checked after the window closes.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(2, 2)).center());
    EXPECT_EQ(grid->item(2, 2)->text(), "----------");
    // One player fewer is active, so both numbers drop from 3 to 2 in the same column.
    EXPECT_EQ(totals->item(1, 2)->text(), "2(2)");
  });
  ASSERT_TRUE(shown);
  EXPECT_EQ(League.SlotPlayerTraits[Slot][2].GameDayList[2], GameDayInactive);
}

TEST_F(LineupEditingWindowsTest, FlexListsStoreTheChosenTables) {
  const bool shown = WhileShown<FbFlexLineups>([] { OpenFlexLineupsWindow(); }, [](FbFlexLineups& w) {
    EXPECT_EQ(w.windowTitle(), "Define Flex Lineup Formations For Harbor City");
    auto* offense = w.findChild<QComboBox*>("OffenseList1");
    auto* defense = w.findChild<QComboBox*>("DefenseList1");
    ASSERT_NE(offense, nullptr);
    EXPECT_EQ(offense->count(), 10);
    EXPECT_EQ(defense->count(), 15);
    EXPECT_EQ(offense->currentText(), "2 WR - 2 RB ");
    // An index of -1 is QComboBox's state for no selection.
    EXPECT_EQ(defense->currentIndex(), -1);
  });
  ASSERT_TRUE(shown);
  // No list is touched in the window, yet after it closes the offense's first choice is 3.
  EXPECT_EQ(League.GamePlans[Team].OffenseFormationChoices[1], 3);
}

}  // namespace
}  // namespace gv
