#include <QApplication>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Grid.h"
#include "platform/qt/GridTable.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

TEST(GridTableShown, HidesZeroWidthColumnsAndZeroHeightRowsAndColoursTheHeaders) {
  GridData data(1, 3);
  data.SetText(0, 0, "Name");
  data.AddItem("Able\t1\t2");
  data.AddItem("Baker\t3\t4");
  data.SetColWidth(0, 1500);
  data.SetColWidth(2, 0);
  data.SetRowHeight(2, 0);
  data.BackColorFixed = 0x0000FF;  // red as stored
  data.SetCellForeColor(1, 1, 0xFF0000);  // blue as stored
  std::unique_ptr<QTableWidget> table(MakeGridTable(nullptr));
  ShowGridData(*table, data);
  EXPECT_EQ(table->rowCount(), 3);
  EXPECT_EQ(table->columnCount(), 3);
  EXPECT_EQ(table->columnWidth(0), 100);
  EXPECT_TRUE(table->isColumnHidden(2));
  EXPECT_FALSE(table->isColumnHidden(1));
  EXPECT_TRUE(table->isRowHidden(2));
  EXPECT_EQ(table->item(1, 0)->text(), "Able");
  EXPECT_EQ(table->item(0, 1)->background().color(), QColor(255, 0, 0));
  EXPECT_EQ(table->item(1, 0)->background().color(), QColor(255, 0, 0));  // the fixed column
  EXPECT_EQ(table->item(1, 1)->foreground().color(), QColor(0, 0, 255));

  // Showing again after a change updates in place, and a shrunk grid loses its rows.
  data.SetColWidth(2, 600);
  data.RemoveRow(2);
  ShowGridData(*table, data);
  EXPECT_FALSE(table->isColumnHidden(2));
  EXPECT_EQ(table->rowCount(), 2);
}


// The league's texts are Windows-1252: a degree sign or an accented name reads as written.
// A cell whose text colour stands too close to what it is drawn on reads in black or white; a
// backdrop colours only what lies outside the cells.
TEST(GridTableShown, ShowsTheLeaguesTextsAndKeepsEveryCellReadable) {
  GridData data(1, 2);
  data.SetText(0, 0, "Passing");
  data.AddItem("31\xB0 Calm\tRen\xE9");
  data.AddItem("plain\tblack");
  data.BackColorFixed = 0xFFFFFF;
  data.ForeColorFixed = 0xFFFFFF;  // white on white
  data.SetCellBackColor(1, 1, 0);
  data.SetCellForeColor(1, 1, 0x202020);  // dark grey on black
  std::unique_ptr<QTableWidget> table(MakeGridTable(nullptr));
  ShowGridData(*table, data);
  EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("31\u00B0 Calm"));
  EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("Ren\u00E9"));
  EXPECT_EQ(table->item(0, 0)->foreground().color(), QColor(0, 0, 0));
  EXPECT_EQ(table->item(1, 1)->foreground().color(), QColor(255, 255, 255));

  // A black backdrop (a created team's text colour): the ordinary cells stay white with black
  // text, the cells with colours of their own keep them.
  ShowGridBackdrop(*table, 0);
  EXPECT_EQ(table->palette().color(QPalette::Base), QColor(0, 0, 0));
  const QColor white = QApplication::palette(table.get()).color(QPalette::Base);
  EXPECT_EQ(table->item(2, 0)->background().color(), white);
  EXPECT_EQ(table->item(2, 0)->foreground().color(), QApplication::palette(table.get()).color(QPalette::Text));
  EXPECT_EQ(table->item(1, 1)->background().color(), QColor(0, 0, 0));
  EXPECT_EQ(table->item(1, 1)->foreground().color(), QColor(255, 255, 255));
}

// A refill keeps the list where it was scrolled; the current cell is the data's chosen one when
// that is below the headings (moved off a hidden column), and none for a heading or nothing.
TEST(GridTableShown, ARefillKeepsTheScrollAndShowsOnlyAChosenRowBelowTheHeadings) {
  GridData data(1, 3);
  data.FixedRows = 1;
  data.FixedCols = 0;
  for (int r = 1; r <= 80; ++r) data.AddItem("Row" + std::to_string(r) + "\tb\tc");
  data.SetColWidth(0, 0);
  std::unique_ptr<QTableWidget> table(MakeGridTable(nullptr));
  table->resize(300, 200);
  table->show();
  ShowGridData(*table, data);
  ASSERT_GT(table->verticalScrollBar()->maximum(), 30);
  table->verticalScrollBar()->setValue(30);
  struct Case {
    int row, col;
    int currentRow, currentCol;
  };
  const Case cases[] = {{0, 0, -1, -1}, {33, 1, 33, 1}, {33, 0, 33, 1}, {-1, 0, -1, -1}, {81, 1, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
    data.Row = c.row;
    data.Col = c.col;
    ShowGridData(*table, data);
    EXPECT_EQ(table->verticalScrollBar()->value(), 30);
    EXPECT_EQ(table->currentRow(), c.currentRow);
    EXPECT_EQ(table->currentColumn(), c.currentCol);
    EXPECT_EQ(table->selectedItems().size(), c.currentRow < 0 ? 0u : 1u);
  }
  // The keys stop at the first row below the headings and report each cell they reach.
  std::vector<std::pair<int, int>> keyed;
  OnGridKeys(*table, [&](int row, int col) { keyed.push_back({row, col}); });
  data.Row = 2;
  data.Col = 1;
  ShowGridData(*table, data);
  QTest::keyClick(table->viewport(), Qt::Key_Up);
  QTest::keyClick(table->viewport(), Qt::Key_Up);
  QTest::keyClick(table->viewport(), Qt::Key_Down);
  EXPECT_EQ(keyed, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}}));
  EXPECT_EQ(table->currentRow(), 2);
}

// A click on a heading is a press and a release on the same heading cell, in a list at its top
// and in one scrolled down beneath its headings: a release on another heading clicks nothing,
// not the one let go on.
TEST(GridTableShown, AHeadingIsClickedOnlyWhenPressedAndReleasedOnTheSameCell) {
  GridData data(1, 3);
  data.FixedRows = 1;
  data.FixedCols = 0;
  data.SetText(0, 0, "Name");
  data.SetText(0, 1, "Yards");
  data.SetText(0, 2, "Points");
  for (int r = 1; r <= 80; ++r) data.AddItem("Row" + std::to_string(r) + "\t1\t2");
  std::unique_ptr<QTableWidget> table(MakeGridTable(nullptr));
  table->resize(300, 200);
  table->show();
  ShowGridData(*table, data);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
  std::vector<std::pair<int, int>> clicked;
  QObject::connect(table.get(), &QTableWidget::cellClicked, [&](int row, int col) { clicked.push_back({row, col}); });
  struct Case {
    bool scrolled;
    int pressCol, releaseCol;
    bool clicks;
  };
  const Case cases[] = {{false, 0, 1, false}, {false, 2, 2, true}, {true, 0, 1, false}, {true, 1, 2, false},
                        {true, 2, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scrolled ? "scrolled" : "at the top") + ", pressed on " + std::to_string(c.pressCol) +
                 ", released on " + std::to_string(c.releaseCol));
    table->verticalScrollBar()->setValue(c.scrolled ? 30 : 0);
    QApplication::processEvents();
    // Scrolled, the headings are the pane drawn over the rows; at the top, the table's own row.
    QWidget* headings = table->viewport();
    if (c.scrolled) {
      headings = table->findChild<QWidget*>(QStringLiteral("FixedRows"));
      ASSERT_NE(headings, nullptr);
      ASSERT_TRUE(headings->isVisible());
    }
    const int y = table->rowHeight(0) / 2;
    const auto at = [&](int col) { return QPoint(table->columnViewportPosition(col) + table->columnWidth(col) / 2, y); };
    clicked.clear();
    QTest::mousePress(headings, Qt::LeftButton, Qt::NoModifier, at(c.pressCol));
    QTest::mouseRelease(headings, Qt::LeftButton, Qt::NoModifier, at(c.releaseCol));
    const std::vector<std::pair<int, int>> expected =
        c.clicks ? std::vector<std::pair<int, int>>{{0, c.releaseCol}} : std::vector<std::pair<int, int>>{};
    EXPECT_EQ(clicked, expected);
  }
}

}  // namespace
}  // namespace gv
