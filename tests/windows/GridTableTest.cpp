#include <QTableWidget>

#include <memory>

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

}  // namespace
}  // namespace gv
