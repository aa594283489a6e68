// The player window on the screen: opened by double-clicking a roster row, another player
// chosen in its list, hidden with "Ok" and opened again, and its header on a 1024 x 768 screen.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SettingsHooks.h"
#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "players/PlayerWindowState.h"
#include "players/windows/PLAYERFORM.h"
#include "roster/RosterWindow.h"
#include "roster/windows/ROSTERFORM.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"
#include "windows/VisibleText.h"

namespace gv {
namespace {

// Opens the roster window, double-clicks a row in it and checks the player window that appears.
// The calls nest: WhileRosterShown runs a lambda while the roster is up, and DoubleClickRow,
// called inside it, runs another on the player window. Results come out through flags declared in
// the test, since a lambda that never runs would otherwise pass unnoticed. A hidden player window
// is kept and used again until ClearRegisteredWindows is called, so a test that needs a new one
// must clear and register again.
class PlayerFormWindowTest : public test::LeagueFixture {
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
  // Drops the kept windows, so that a tab or player chosen in one test does not carry over into
  // the next.
  void TearDown() override { ClearRegisteredWindows(); }


  // Opens the roster window of team 1 and runs `act` while it is shown.
  static bool WhileRosterShown(const std::function<void(ROSTERFORM&)>& act) {
    return test::ActWhenShown<ROSTERFORM>(act, [] { OpenRosterForTeam(1); });
  }

  // Double-clicks row `row` of the roster grid and runs `act` on the player window it opens.
  static bool DoubleClickRow(ROSTERFORM& roster, int row, const std::function<void(PLAYERFORM&)>& act) {
    auto* grid = roster.findChild<QTableWidget*>(QStringLiteral("Grid"));
    // Reports a missing grid or row as false, so callers see that act did not run.
    if (grid == nullptr || grid->rowCount() <= row) return false;
    return test::ActWhenShown<PLAYERFORM>(act, [grid, row] {
      // visualItemRect gives viewport coordinates, so a row scrolled out of view would put the
      // click outside the visible area. The clicks go to the viewport because that is the widget
      // that receives a table's mouse events.
      grid->scrollToItem(grid->item(row, 4));
      const QPoint at = grid->visualItemRect(grid->item(row, 4)).center();
      // A plain click comes first, as with a real mouse, so the row is already chosen when the
      // double click arrives.
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    });
  }
};

// Records a failure for a missing child but still returns null, so a caller that goes on to use
// the pointer may need its own ASSERT.
template <class W>
W* Child(QWidget& window, const char* name) {
  W* child = window.findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

// The first column holds the roster slot as text, which the tests use as an index into League. The
// row must exist, as nothing is checked here.
int PlayerOfRow(ROSTERFORM& roster, int row) {
  auto* grid = roster.findChild<QTableWidget*>(QStringLiteral("Grid"));
  return grid->item(row, 0)->text().toInt();
}

TEST_F(PlayerFormWindowTest, TheStatisticsPageShowsTheGridsAndGameLogsHideTheRightColumn) {
  bool opened = false;
  const bool shown = WhileRosterShown([&](ROSTERFORM& roster) {
    opened = DoubleClickRow(roster, 2, [&](PLAYERFORM& form) {
      auto* page = form.findChild<QWidget*>(QStringLiteral("StatGridsPage"));
      ASSERT_NE(page, nullptr);
      // Collects the top left cell of each grid that is visible and has rows. It reads the grids
      // anew on each call, so the same lambda serves before and after the change of tab.
      auto visibleTitles = [page] {
        std::vector<std::string> titles;
        for (int g = 0; g < 14; ++g) {
          auto* t = page->findChild<QTableWidget*>(QStringLiteral("STATgrid%1").arg(g));
          // isVisibleTo(page) asks whether the grid would show if the page did, so the result
          // depends on the grid's own state and not on the windows around the page.
          if (t != nullptr && t->isVisibleTo(page) && t->rowCount() > 0 && t->item(0, 0) != nullptr)
            titles.push_back(Trim(t->item(0, 0)->text().toStdString()));
        }
        return titles;
      };
      auto has = [](const std::vector<std::string>& v, const char* s) {
        return std::find(v.begin(), v.end(), std::string(s)) != v.end();
      };
      const std::vector<std::string> titles = visibleTitles();
      for (const char* title : {"Rushing", "Receiving", "Passing", "Kick Ret", "Punt Ret", "Punting", "Kicking",
                                "Defense", "Games", "Fumbles"})
        EXPECT_TRUE(has(titles, title)) << title;
      EXPECT_FALSE(has(titles, "Usage")) << "the usage grid stands on the Ratings page";
      auto* rushing = page->findChild<QTableWidget*>(QStringLiteral("STATgrid0"));
      ASSERT_NE(rushing, nullptr);
      // Row 0 is the grid's heading, so the three kinds of statistics start at row 1.
      EXPECT_EQ(rushing->item(1, 0)->text(), "Real");
      EXPECT_EQ(rushing->item(2, 0)->text(), "Replay");
      EXPECT_EQ(rushing->item(3, 0)->text(), "Game");
      // No two visible grids overlap.
      std::vector<QRect> boxes;
      // geometry() is relative to a widget's parent, so these boxes can be compared as long as the
      // grids share one parent.
      for (int g = 0; g < 14; ++g) {
        auto* t = page->findChild<QTableWidget*>(QStringLiteral("STATgrid%1").arg(g));
        if (t != nullptr && t->isVisibleTo(page)) boxes.push_back(t->geometry());
      }
      for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " " << j;
      // "Game Logs" hides the games, fumbles, extras and game-high grids.
      auto* tabs = Child<QTabWidget>(form, "STATtab");
      tabs->tabBar()->setCurrentIndex(2);
      // Lets pending layout and show events run before the visible titles are read again.
      QApplication::processEvents();
      const std::vector<std::string> logs = visibleTitles();
      for (const char* title : {"Games", "Fumbles", "Game Highs"}) EXPECT_FALSE(has(logs, title)) << title;
    });
  });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(opened);
}

TEST_F(PlayerFormWindowTest, RosterDoubleClickOpensThePlayerAndTheListShowsAnother) {
  // Declared outside the lambdas because they are compared after both windows are done.
  int first = 0, second = 0;
  bool opened = false;
  const bool shown = WhileRosterShown([&](ROSTERFORM& roster) {
    first = PlayerOfRow(roster, 2);
    second = PlayerOfRow(roster, 3);
    opened = DoubleClickRow(roster, 2, [&](PLAYERFORM& form) {
      auto* tabs = Child<QTabWidget>(form, "STATtab");
      // Must hold before the loop below, which asks for six captions by index.
      ASSERT_EQ(tabs->count(), 6);
      const char* captions[] = {"Statistics", "Play Results", "Game Logs", "History", "Coach", "Ratings"};
      for (int i = 0; i < 6; ++i) EXPECT_EQ(tabs->tabText(i).toStdString(), captions[i]);
      EXPECT_NE(form.findChild<QWidget*>(QStringLiteral("StatGridsPage")), nullptr);
      auto* name = Child<QLabel>(form, "NAMELABEL");
      EXPECT_TRUE(name->text().contains(QString::fromStdString(Trim(League.PlayerLastNames[1][first]))));
      auto* list = Child<QListWidget>(form, "PlayerList");
      ASSERT_GT(list->count(), 2);
      // The list has no heading row, unlike the roster grid: grid row 2 is list item 1, and grid
      // row 3 is item 2. Clicking item 2 must therefore show the second player.
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
      EXPECT_EQ(League.CurrentPlayerIndex, second);
      EXPECT_TRUE(name->text().contains(QString::fromStdString(Trim(League.PlayerLastNames[1][second]))));
      QTest::mouseClick(Child<QPushButton>(form, "Command1"), Qt::LeftButton);
      EXPECT_FALSE(form.isVisible());
    });
  });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(opened);
  // If both rows held the same player, the change of name above would prove nothing.
  EXPECT_NE(first, second);
}

TEST_F(PlayerFormWindowTest, OkHidesAndTheNextOpeningOnlyActivates) {
  // Kept only to compare addresses: the second opening must show the same window object.
  PLAYERFORM* made = nullptr;
  bool again = false;
  const bool shown = WhileRosterShown([&](ROSTERFORM& roster) {
    DoubleClickRow(roster, 1, [&](PLAYERFORM& form) {
      made = &form;
      // Picks a tab other than the first, so that a window loaded anew could be told from one that
      // was kept.
      Child<QTabWidget>(form, "STATtab")->setCurrentIndex(4);
      EXPECT_EQ(PlayerWindow.TabIndex, 4);
      QTest::mouseClick(Child<QPushButton>(form, "Command1"), Qt::LeftButton);
    });
    again = DoubleClickRow(roster, 2, [&](PLAYERFORM& form) {
      EXPECT_EQ(&form, made) << "the hidden window was kept";
      EXPECT_EQ(Child<QTabWidget>(form, "STATtab")->currentIndex(), 4) << "Load would start on the first tab";
      // The tab stays as it was, but the player must still change to the one on the row just
      // clicked.
      EXPECT_EQ(PlayerWindow.ShownPlayerIndex, PlayerOfRow(roster, 2));
    });
  });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(again);
}

TEST_F(PlayerFormWindowTest, OnA1024By768ScreenTheHeaderPartsDoNotOverlap) {
  // Replaces the size from SetUp and must come before the roster opens, so that the windows are
  // laid out for the small screen.
  test::SetScreen(1024, 768);
  bool opened = false;
  WhileRosterShown([&](ROSTERFORM& roster) {
    opened = DoubleClickRow(roster, 1, [&](PLAYERFORM& form) {
      EXPECT_LE(form.width(), 1024);
      EXPECT_LE(form.height(), 768);
      std::vector<std::pair<std::string, QRect>> parts;
      for (const char* n : {"NAMELABEL", "PlayerNicknameLabel", "CITYLabel", "OriginalTeamLabel", "SpecialLabel",
                            "ContractLabel", "OriginalDraftLabel", "CollegeLabel", "InjuryLabel", "UsageRemovalLabel",
                            "LastGameMessageLabel", "YearLabel", "AGELabel", "HeightWeightLabel", "SALARYLabel",
                            "PlayerImage"}) {
        auto* w = Child<QWidget>(form, n);
        // Parts hidden for this player take no room, so they are left out; a part that is missing
        // altogether has already been recorded as a failure by Child.
        if (w != nullptr && w->isVisible()) parts.emplace_back(n, w->geometry());
      }
      auto* tabs = Child<QTabWidget>(form, "STATtab");
      // Only the strip of tabs is compared, not the whole tab widget. The bar's geometry is
      // relative to the tab widget, so its corner is mapped to the form first.
      const QRect strip(tabs->mapTo(&form, tabs->tabBar()->geometry().topLeft()), tabs->tabBar()->size());
      parts.emplace_back("tab strip", strip);
      // The strip is always added, so at least five header parts must be visible for the
      // comparison to count.
      EXPECT_GE(parts.size(), 6u);
      for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j)
          EXPECT_FALSE(parts[i].second.intersects(parts[j].second)) << parts[i].first << " / " << parts[j].first;
    });
  });
  // Covers the roster as well: if it never showed, opened would still be false.
  EXPECT_TRUE(opened);
}

// On a laptop's and a desktop's screen every tab strip of the player window, on each of its
// pages, shows each caption whole, clear of its tab's frame.
TEST_F(PlayerFormWindowTest, EveryTabCaptionShowsWholeOnEachPageAtBothScreenSizes) {
  for (const auto& [width, height] : {std::pair{1280, 800}, std::pair{1600, 1000}}) {
    // Windows made afresh for the screen, not kept from the other size.
    ClearRegisteredWindows();
    RegisterRosterWindow();
    RegisterPlayerWindow();
    test::SetScreen(width, height);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height);
    // Counts the pages visited. The result of DoubleClickRow is not used here, so the count of 6
    // at the end is what proves that the player window opened and each tab was shown.
    int pages = 0;
    const bool shown = WhileRosterShown([&](ROSTERFORM& roster) {
      DoubleClickRow(roster, 2, [&](PLAYERFORM& form) {
        auto* tabs = Child<QTabWidget>(form, "STATtab");
        ASSERT_NE(tabs, nullptr);
        for (int page = 0; page < tabs->count(); ++page) {
          tabs->tabBar()->setCurrentIndex(page);
          // The page just chosen needs its layout finished before its captions are measured.
          QApplication::processEvents();
          ++pages;
          // ADD_FAILURE does not stop the test, so one run reports every cut caption with its
          // screen size and page.
          for (const std::string& cut : test::CutTabCaptions(form))
            ADD_FAILURE() << screen << ", page \"" << tabs->tabText(page).toStdString() << "\": " << cut;
        }
        QTest::mouseClick(Child<QPushButton>(form, "Command1"), Qt::LeftButton);
      });
    });
    EXPECT_TRUE(shown) << screen;
    EXPECT_EQ(pages, 6) << screen;
  }
}

}  // namespace
}  // namespace gv
