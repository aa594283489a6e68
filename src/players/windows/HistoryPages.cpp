/*
 * Makes the history, game-log and injury tables once and copies the player window's state into
 * them at each Show. The tables start hidden; the model's control records then decide where each
 * stands and whether it appears. For each table the font is set before the data goes in, and
 * headings are fitted after that, because the fit depends on both.
 */
#include "players/windows/HistoryPages.h"

#include <QFont>
#include <QTabBar>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "platform/qt/GridTable.h"
#include "platform/qt/TextFit.h"

namespace gv {

namespace {

QTableWidget* MakeTable(QWidget* page, const QString& name) {
  QTableWidget* table = MakeGridTable(page);
  table->setObjectName(name);
  table->setWordWrap(false);
  table->hide();
  return table;
}

// A page's tab strip keeps the strip's height, so the grids below it stay free to click.
void FitTabStrip(QWidget* page, const char* name, double k) {
  auto* bar = page->findChild<QTabBar*>(QString::fromLatin1(name));
  if (bar == nullptr) return;
  // The strip takes the scaled design height or the style's own wish, whichever is larger, so
  // small scales do not cut its captions. Its width is left as it is.
  const int height = std::max(1, static_cast<int>(std::lround(PlayerTabStripHeight * k)));
  bar->resize(bar->width(), std::max(height, bar->sizeHint().height()));
}

// Offsets are added in twips before rounding, so a place is rounded once. With k at 1/15, an
// offset of 150 and a Left of 300 give pixel 30. A control without width or height still gets a
// valid one-pixel box, but is hidden.
void Place(QTableWidget& table, const FormControl& c, double offsetLeft, double offsetTop, double k) {
  const auto px = [k](double twips) { return static_cast<int>(std::lround(twips * k)); };
  table.setGeometry(px(offsetLeft + c.Left), px(offsetTop + c.Top), std::max(1, px(c.Width)),
                    std::max(1, px(c.Height)));
  table.setVisible(c.Visible && c.Width > 0 && c.Height > 0);
}

}  // namespace

PlayerHistoryPages::PlayerHistoryPages(QObject* owner, QWidget* logsPage, QWidget* historyPage)
    : QObject(owner), logsPage_(logsPage), historyPage_(historyPage) {
  for (int i = 0; i < HistoryGridCount; ++i) {
    // Slot 9 stays null and Show passes over it; the other tables keep the index that the model
    // uses for them.
    if (i == 9) continue;
    grids_[static_cast<std::size_t>(i)] = MakeTable(historyPage, QStringLiteral("HistoryGrid(%1)").arg(i));
  }
  log_ = MakeTable(logsPage, QStringLiteral("LogGrid"));
  QFont fixed(QStringLiteral("Courier New"));
  // The hint makes Qt choose another fixed-pitch face where Courier New is absent, so the log's
  // columns still line up.
  fixed.setStyleHint(QFont::Monospace);
  fixed.setFixedPitch(true);
  log_->setFont(fixed);
  injuries_ = MakeTable(logsPage, QStringLiteral("InjuryHistoryGrid"));
}

void PlayerHistoryPages::Show(const PlayerWindowState& w, double k, double fontSize) {
  // k is pixels per twip; multiplying by the twips in a pixel turns it into a plain enlargement,
  // where 1 is design size.
  const double scale = k * GridTwipsPerPixel;
  FitTabStrip(historyPage_, "HistoryTab", k);
  FitTabStrip(logsPage_, "SSTab1", k);
  const FormControl* tab = w.Controls.Find("HistoryTab");
  // History grids are placed relative to the HistoryTab control, so its corner is added to theirs;
  // without that control they count from the page's corner.
  const double tabLeft = tab != nullptr ? tab->Left : 0, tabTop = tab != nullptr ? tab->Top : 0;
  for (int i = 0; i < HistoryGridCount; ++i) {
    QTableWidget* table = grids_[static_cast<std::size_t>(i)];
    if (table == nullptr) continue;
    QFont f = table->font();
    f.setPointSizeF(std::max(4.0, fontSize * scale));
    f.setBold(false);
    table->setFont(f);
    ShowGridData(*table, w.HistoryGrids[static_cast<std::size_t>(i)], scale, scale);
    // A heading wider than its column takes a smaller font, never an ellipsis.
    FitGridHeadings(*table, w.HistoryGrids[static_cast<std::size_t>(i)]);
    if (const FormControl* c = w.Controls.Find("HistoryGrid", i)) Place(*table, *c, tabLeft, tabTop, k);
    else table->hide();
  }
  QFont fixed = log_->font();
  fixed.setPointSizeF(std::max(4.0, fontSize * scale));
  log_->setFont(fixed);
  ShowGridData(*log_, w.LogGrid, scale, scale);
  FitGridHeadings(*log_, w.LogGrid);
  ShowGridData(*injuries_, w.InjuryHistoryGrid, scale, scale);
  FitGridHeadings(*injuries_, w.InjuryHistoryGrid);
  // These two count from the page's own corner. Without a control record they keep the place and
  // visibility they had.
  if (const FormControl* c = w.Controls.Find("LogGrid")) Place(*log_, *c, 0, 0, k);
  if (const FormControl* c = w.Controls.Find("InjuryHistoryGrid")) Place(*injuries_, *c, 0, 0, k);
}

}  // namespace gv
