// The player window's "History" and "Game Logs" pages on the screen: their tab strips, lists and
// grids, the seasons choice stored in the settings, and grids that stand clear of each other.
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <string>

#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "league/SettingsHooks.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "players/PlayerWindowState.h"
#include "players/windows/PLAYERFORM.h"
#include "roster/RosterWindow.h"
#include "roster/windows/ROSTERFORM.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

// Both tests reach the player window through WithPlayerWindow, which goes by way of the roster as
// a user does. That path needs the fixture league's folder and both window registrations made in
// SetUp. TearDown clears the registrations, so none is left for the next test.
class PlayerHistoryPagesTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    UseHeadlessServices();
    test::SetScreen(1920, 1080);
    InitializeProgramSettings();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    RegisterRosterWindow();
    RegisterPlayerWindow();
  }
  void TearDown() override { ClearRegisteredWindows(); }

  // Opens team 1's roster, double-clicks its second player and runs `act` on the player window.
  static bool WithPlayerWindow(const std::function<void(PLAYERFORM&)>& act) {
    // The player window opens while the roster is still shown, so there are two results: `shown`
    // for the outer window and `opened` for the inner one. A roster that appears but leads to no
    // player window gives false.
    bool opened = false;
    const bool shown = test::ActWhenShown<ROSTERFORM>(
        [&](ROSTERFORM& roster) {
          auto* grid = roster.findChild<QTableWidget*>(QStringLiteral("Grid"));
          // Row 2 is double-clicked below, so the grid needs at least three rows. Returning here
          // leaves `opened` false, and the test fails on its final check instead of using a
          // missing item.
          if (grid == nullptr || grid->rowCount() <= 2) return;
          opened = test::ActWhenShown<PLAYERFORM>(act, [grid] {
            // Scrolling comes first, because the rectangle of a cell scrolled out of sight lies
            // outside the viewport and a click there would miss it. The rectangle is in viewport
            // coordinates, which is why the clicks go to the viewport and not to the grid.
            grid->scrollToItem(grid->item(2, 4));
            const QPoint at = grid->visualItemRect(grid->item(2, 4)).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
          });
        },
        [] { OpenRosterForTeam(1); });
    return shown && opened;
  }
};

template <class W>
W* Child(QWidget& window, const QString& name) {
  // The check is a non-fatal one, because the ASSERT macros can't be used in a function that
  // returns a value. A missing child is reported by name and null still goes back to the caller.
  W* child = window.findChild<W*>(name);
  EXPECT_NE(child, nullptr) << name.toStdString();
  return child;
}

// The settings byte at `offset` of the saved settings record.
int SavedSettingsByte(std::size_t offset) {
  std::string folder = Folders.ProgramFolder;
  // The separator is added only where it is lacking, so the folder may be set with or without a
  // trailing backslash.
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  const auto bytes = ReadFileBytes(folder + SettingsFileName());
  // A missing file, or one too short for the offset, gives -1. No byte has that value, so it can't
  // pass for a stored setting; offset 979 needs a file of at least 980 bytes.
  if (!bytes || bytes->size() <= offset) return -1;
  // Without the cast through unsigned char, a byte of 255 could come back as -1 and look like a
  // missing file.
  return static_cast<unsigned char>((*bytes)[offset]);
}

TEST_F(PlayerHistoryPagesTest, HistoryShowsItsSubTabsListsAndGridsAndStoresTheSeasonsChoice) {
  const bool ok = WithPlayerWindow([&](PLAYERFORM& form) {
    Child<QTabWidget>(form, "STATtab")->tabBar()->setCurrentIndex(3);
    // The page change is worked off here, before visibility and geometry are read.
    QApplication::processEvents();
    auto* sub = Child<QTabBar>(form, "HistoryTab");
    // A failed ASSERT inside the lambda leaves only the lambda. The test itself goes on to the
    // final check of `ok`.
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isVisible());
    ASSERT_EQ(sub->count(), 8);
    EXPECT_EQ(sub->tabText(0), "Rush\\Rec");
    EXPECT_EQ(sub->tabText(7), "Ratings");
    for (const char* name : {"EncyclopediaList", "HistorySeasons", "EncyclopediaZlist"})
      EXPECT_TRUE(Child<QComboBox>(form, name)->isVisible()) << name;
    auto* seasons = Child<QComboBox>(form, "HistorySeasons");
    ASSERT_EQ(seasons->count(), 2);
    EXPECT_EQ(seasons->itemText(1), "Previous Seasons");
    EXPECT_EQ(Child<QComboBox>(form, "EncyclopediaZlist")->itemText(0), "Real History");

    auto* rushing = Child<QTableWidget>(form, "HistoryGrid(0)");
    auto* receiving = Child<QTableWidget>(form, "HistoryGrid(1)");
    ASSERT_TRUE(rushing != nullptr && receiving != nullptr);
    EXPECT_TRUE(rushing->isVisible());
    EXPECT_TRUE(receiving->isVisible());
    EXPECT_FALSE(Child<QTableWidget>(form, "HistoryGrid(2)")->isVisible());
    // geometry() is given in the parent's coordinates, so these overlap checks rest on the
    // compared widgets having the same parent.
    EXPECT_FALSE(rushing->geometry().intersects(receiving->geometry()));
    EXPECT_FALSE(sub->geometry().intersects(rushing->geometry())) << "the tab strip stays above the grids";
    ASSERT_GE(rushing->rowCount(), 3);
    EXPECT_EQ(rushing->item(0, 0)->text(), "Rushing");
    // With at least three rows, the last one has index 2 or more and can't be the heading row
    // checked above.
    EXPECT_EQ(rushing->item(rushing->rowCount() - 1, 1)->text(), "Tot");
    EXPECT_EQ(Child<QLabel>(form, "HistoryLabel")->text(), "Records Found: 0");

    // "Previous Seasons" is saved at once and the page is filled again.
    PlayerWindow.HistoryGrids[0].SetRows(1);
    // The grid has just been cut to one row, so the three rows counted below can only come from a
    // new fill.
    seasons->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it itself.
    emit seasons->activated(1);
    QApplication::processEvents();
    EXPECT_EQ(ProgramSettings.PlayerWindowHistorySeasons, 1);
    // This reads the file back from the program folder, so it proves the write and not just the
    // value in memory.
    EXPECT_EQ(SavedSettingsByte(979), 1);
    EXPECT_EQ(PlayerWindow.HistoryGrids[0].Rows(), 3) << "refilled";

    // Another sub-tab shows its grids.
    sub->setCurrentIndex(6);
    QApplication::processEvents();
    // A grid's number can't be worked out by doubling the tab index: tab 0 shows grids 0 and 1,
    // but tab 6 shows 8 and 10.
    EXPECT_TRUE(Child<QTableWidget>(form, "HistoryGrid(8)")->isVisible());
    EXPECT_TRUE(Child<QTableWidget>(form, "HistoryGrid(10)")->isVisible());
    EXPECT_FALSE(rushing->isVisible());
  });
  EXPECT_TRUE(ok);
}

TEST_F(PlayerHistoryPagesTest, GameLogsShowTheNineCategoriesAndTheInjuryHistory) {
  const bool ok = WithPlayerWindow([&](PLAYERFORM& form) {
    Child<QTabWidget>(form, "STATtab")->tabBar()->setCurrentIndex(2);
    QApplication::processEvents();
    auto* inner = Child<QTabBar>(form, "SSTab1");
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->isVisible());
    ASSERT_EQ(inner->count(), 9);
    EXPECT_EQ(inner->tabText(0), "Run");
    EXPECT_EQ(inner->tabText(8), "Plays");
    auto* log = Child<QTableWidget>(form, "LogGrid");
    auto* injuries = Child<QTableWidget>(form, "InjuryHistoryGrid");
    ASSERT_TRUE(log != nullptr && injuries != nullptr);
    EXPECT_TRUE(log->isVisible());
    EXPECT_TRUE(injuries->isVisible());
    ASSERT_GE(injuries->rowCount(), 1);
    EXPECT_EQ(injuries->item(0, 0)->text(), "Injury History");
    EXPECT_FALSE(log->geometry().intersects(injuries->geometry()));
    EXPECT_FALSE(inner->geometry().intersects(log->geometry())) << "the tab strip stays above the log";
    // Either answer will do: the font may ask for a fixed pitch, or the font the system really
    // picked may have one. The headings are lined up with spaces inside a single cell, so a
    // proportional font would put them out of line.
    EXPECT_TRUE(log->font().fixedPitch() || QFontInfo(log->font()).fixedPitch());
    // Choosing a category shows its heading.
    inner->setCurrentIndex(6);
    QApplication::processEvents();
    // QTableWidget gives null for a cell that was never filled, so the item is checked before its
    // text is read.
    ASSERT_NE(log->item(0, 2), nullptr);
    EXPECT_EQ(log->item(0, 2)->text(), "   XP     FG    40+    50+   Lg  Pts");
    EXPECT_EQ(PlayerWindow.GameLogTab, 6);
  });
  EXPECT_TRUE(ok);
}

}  // namespace
}  // namespace gv
