// The Lineups window's grid scrolled sideways as the user scrolls it: the window opened with the
// roster window's own "Lineups" button, each tab clicked in turn and the grid's scroll bar clicked
// a page on until it stands at its end. There the grid's last column is seen whole: its right
// border is drawn at the right edge of the grid's view, as the border at its left is drawn.
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "platform/Paths.h"
#include "roster/RosterWindow.h"
#include "roster/windows/LineupEditingWindows.h"
#include "roster/windows/ROSTERFORM.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"
#include "ScrollBarPage.h"

namespace gv {
namespace {

class LineupsGridSight : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    UseHeadlessServices();
    InitializeProgramSettings();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
  }
  void TearDown() override { ClearRegisteredWindows(); }
};

// The grid's view as drawn: its column of pixels at x over the rows in sight.
std::vector<QRgb> PixelColumn(const QImage& view, int x, int rowsBottom) {
  std::vector<QRgb> column;
  for (int y = 0; y < rowsBottom; ++y) column.push_back(view.pixel(x, y));
  return column;
}

// Clicks the scroll bar a page on until its handle stands at its end.
void ScrollToTheEnd(QScrollBar& bar) {
  for (int click = 0; click < 100; ++click) {
    QApplication::processEvents();
    const QRect on = test::ScrollBarPageOn(bar);
    if (!bar.isVisible() || on.isEmpty()) return;
    QTest::mouseClick(&bar, Qt::LeftButton, {}, on.center());
  }
  ADD_FAILURE() << "the scroll bar never reached its end";
}

// What the user sees of the last column with the grid scrolled to its end on that tab, or "" when
// it shows whole.
std::string LastColumnSeen(FBLineup& window, int tab) {
  auto* tabs = window.findChild<QTabBar*>(QStringLiteral("SSTab1"));
  auto* grid = window.findChild<QTableWidget*>(QStringLiteral("Grid"));
  if (tabs == nullptr || grid == nullptr) return "no tabs or grid";
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
  QApplication::processEvents();
  if (tabs->currentIndex() != tab) return "the tab did not open";
  ScrollToTheEnd(*grid->horizontalScrollBar());
  QApplication::processEvents();
  const QImage view = grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int last = grid->columnCount() - 1;
  while (last > 0 && grid->isColumnHidden(last)) --last;
  const int left = grid->columnViewportPosition(last) - 1;  // the border before the last column
  // Only the rows drawn whole: below them the view shows no grid.
  int rowsBottom = 0;
  for (int r = 0; r < grid->rowCount(); ++r) {
    const int bottom = grid->rowViewportPosition(r) + grid->rowHeight(r);
    if (grid->rowViewportPosition(r) >= 0 && bottom <= view.height()) rowsBottom = bottom;
  }
  if (left < 0 || left >= view.width() || rowsBottom == 0)
    return "the last column's left border is not in sight (at " + std::to_string(left) + " of " +
           std::to_string(view.width()) + ")";
  const int right = view.width() - 1;
  if (PixelColumn(view, right, rowsBottom) != PixelColumn(view, left, rowsBottom))
    return "the view's right edge at " + std::to_string(right) + " cuts through the last column (its left border at " +
           std::to_string(left) + ", " + std::to_string(grid->columnWidth(last)) + " wide)";
  return "";
}

TEST_F(LineupsGridSight, ScrolledToItsEndTheLastColumnShowsWholeOnEveryTabAtEveryScreen) {
  struct Screen {
    int width, height;
  };
  const Screen screens[] = {{1280, 800}, {1600, 1000}, {1920, 1080}};
  // Each tab after each other: a tab's columns are wider or narrower than the last one's.
  const int tabs[] = {0, 2, 1, 0, 2, 0};
  for (const Screen& s : screens) {
    const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
    SCOPED_TRACE(size);
    test::SetScreen(s.width, s.height);
    // The windows size themselves for the screen when they are first made.
    ClearRegisteredWindows();
    RegisterRosterWindow();
    RegisterLineupEditingWindows();
    std::vector<std::string> seen;
    bool opened = false;
    const bool roster = test::ActWhenShown<ROSTERFORM>(
        [&](ROSTERFORM& r) {
          auto* lineups = r.findChild<QPushButton*>(QStringLiteral("BuildLineupsCommand"));
          ASSERT_NE(lineups, nullptr);
          test::ActWhenShown<FBLineup>(
              [&](FBLineup& window) {
                opened = true;
                for (int tab : tabs) {
                  const std::string fault = LastColumnSeen(window, tab);
                  if (!fault.empty()) seen.push_back("tab " + std::to_string(tab) + ": " + fault);
                }
              },
              [lineups] { QTest::mouseClick(lineups, Qt::LeftButton); });
        },
        [] { OpenRosterForTeam(1); });
    ASSERT_TRUE(roster);
    ASSERT_TRUE(opened) << "the Lineups button opened no Lineups window";
    std::string listed;
    for (const std::string& f : seen) listed += "\n  " + f;
    EXPECT_TRUE(seen.empty()) << listed;
  }
}

}  // namespace
}  // namespace gv
