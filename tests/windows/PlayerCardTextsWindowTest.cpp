// What a user reads on the player card's pages: the whole card on the smallest screen, its
// buttons and ratings inside its window; labels drawn once, each whole, beside each
// other; grid header cells that carry their text in a readable colour.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QImage>
#include <QStyle>
#include <QTest>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "league/SettingsHooks.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/WindowOpener.h"
#include "platform/qt/TextFit.h"
#include "players/PlayerWindowState.h"
#include "players/windows/PLAYERFORM.h"
#include "roster/RosterWindow.h"
#include "roster/windows/ROSTERFORM.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"
#include "platform/qt/ScreenFit.h"
#include "windows/DrawnTextCheck.h"

namespace gv {
namespace {

class PlayerCardTexts : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    UseHeadlessServices();
    test::SetScreen(1280, 800);
    InitializeProgramSettings();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    RegisterRosterWindow();
    RegisterPlayerWindow();
  }
  void TearDown() override { ClearRegisteredWindows(); }

  // Opens team 1's roster, double-clicks the player in grid row `row` and runs `act` on the card.
  static bool WithPlayerWindow(int row, const std::function<void(PLAYERFORM&)>& act) {
    bool opened = false;
    const bool shown = test::ActWhenShown<ROSTERFORM>(
        [&](ROSTERFORM& roster) {
          auto* grid = roster.findChild<QTableWidget*>(QStringLiteral("Grid"));
          if (grid == nullptr || grid->rowCount() <= row) return;
          opened = test::ActWhenShown<PLAYERFORM>(act, [grid, row] {
            grid->scrollToItem(grid->item(row, 4));
            const QPoint at = grid->visualItemRect(grid->item(row, 4)).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
          });
        },
        [] { OpenRosterForTeam(1); });
    return shown && opened;
  }
};

// The rectangle of `w` in `page`'s terms.
QRect InPage(QWidget* w, QWidget* page) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); }

// The caption of a label or check box, or none for another widget.
QString Caption(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* c = qobject_cast<QCheckBox*>(w)) return c->text();
  return {};
}

// Why the caption of `w` is not shown whole in its box, or nothing when it is.
std::string CutCaption(QWidget* w) {
  const QString text = Caption(w);
  if (text.isEmpty()) return {};
  if (auto* l = qobject_cast<QLabel*>(w)) {
    const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QFontMetrics m(l->font());
    if (l->wordWrap()) {
      if (l->heightForWidth(l->width()) > l->height()) return "wraps below its box";
    } else if (m.horizontalAdvance(text) > room.width()) {
      return "needs " + std::to_string(m.horizontalAdvance(text)) + " of " + std::to_string(room.width()) + " pixels";
    }
    return {};
  }
  auto* c = qobject_cast<QCheckBox*>(w);
  const int needs = ButtonCaptionWidth(*c, c->font());
  return needs > c->width() ? "needs " + std::to_string(needs) + " of " + std::to_string(c->width()) + " pixels" : "";
}

// The relative luminance of a colour and the contrast of two (1 to 21).
double Luminance(const QColor& c) {
  const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
  const double x = Luminance(a), y = Luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The contrast of what is drawn in `area` of `image`: its most common colour (the background)
// against the pixel that stands out most from it (the text).
double DrawnContrast(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  if (counts.empty()) return 1;
  QRgb back = counts.begin()->first;
  for (const auto& [rgb, n] : counts)
    if (n > counts[back]) back = rgb;
  double most = 1;
  for (const auto& [rgb, n] : counts) most = std::max(most, Contrast(QColor(back), QColor(rgb)));
  return most;
}

// Each heading cell (the first row) of a shown grid holds its text whole, in a colour that
// stands out from the cell's own.
void ExpectReadableHeadings(QTableWidget& grid, const std::string& page = "") {
  if (!grid.isVisible() || grid.rowCount() == 0) return;
  const QImage cells = grid.viewport()->grab().toImage();
  for (int c = 0; c < grid.columnCount(); ++c) {
    QTableWidgetItem* item = grid.item(0, c);
    if (grid.isColumnHidden(c) || item == nullptr || item->text().trimmed().isEmpty()) continue;
    const std::string where = page + grid.objectName().toStdString() + " heading \"" + item->text().toStdString() + "\"";
    const QRect cell = grid.visualItemRect(item).adjusted(1, 1, -1, -1).intersected(cells.rect());
    if (cell.isEmpty()) continue;
    EXPECT_GE(DrawnContrast(cells, cell), 3.0) << where;
    const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : grid.font();
    // The item view keeps its focus frame's margin and a pixel on either side of a cell's text.
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    QString drawn = item->text();
    while (drawn.endsWith(QLatin1Char(' '))) drawn.chop(1);  // blanks after a text are not drawn
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(drawn) + margins, grid.columnWidth(c))
        << where << " is cut";
  }
}

// Whether `w` is a caption or a box the user reads on `page`: a label, a check box, a list or a
// text box standing on the page or in one of its frames (not a part of a grid or a list).
bool ReadOnPage(QWidget* w, QWidget* page) {
  if (!(qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QComboBox*>(w) ||
        qobject_cast<QLineEdit*>(w)))
    return false;
  for (QWidget* p = w->parentWidget(); p != nullptr && p != page; p = p->parentWidget())
    if (!qobject_cast<QGroupBox*>(p)) return false;
  return w->isVisible();
}

// On every page of a back's and of a defender's card every label and check box is drawn once,
// beside the others (the Coach page's lineup and depth lists among them), with its whole
// caption.
TEST_F(PlayerCardTexts, EveryPageDrawsEachCaptionOnceAndWhole) {
  int lineups = 0, depths = 0;
  for (int row : {2, 20}) {
    const bool ok = WithPlayerWindow(row, [&](PLAYERFORM& form) {
      auto* tabs = form.findChild<QTabWidget*>(QStringLiteral("STATtab"));
      ASSERT_NE(tabs, nullptr);
      for (int index = 0; index < tabs->count(); ++index) {
        tabs->tabBar()->setCurrentIndex(index);
        QApplication::processEvents();
        QWidget* page = tabs->widget(index);
        ASSERT_TRUE(page->isVisible());
        const std::string where = "row " + std::to_string(row) + ", " + tabs->tabText(index).toStdString() + ": ";
        std::vector<QWidget*> shown;
        for (QWidget* w : page->findChildren<QWidget*>()) {
          if (!ReadOnPage(w, page)) continue;
          shown.push_back(w);
          const std::string name = w->objectName().toStdString();
          if (name.rfind("OPlatLabel", 0) == 0 || name.rfind("DPlatLabel", 0) == 0) ++lineups;
          if (name.rfind("DepthOffLabel", 0) == 0 || name.rfind("DepthDefLabel", 0) == 0) ++depths;
        }
        for (std::size_t a = 0; a < shown.size(); ++a) {
          const std::string cut = CutCaption(shown[a]);
          EXPECT_TRUE(cut.empty()) << where << shown[a]->objectName().toStdString() << " \""
                                   << Caption(shown[a]).toStdString() << "\" " << cut;
          for (std::size_t b = a + 1; b < shown.size(); ++b)
            EXPECT_FALSE(InPage(shown[a], page).intersects(InPage(shown[b], page)))
                << where << shown[a]->objectName().toStdString() << " \"" << Caption(shown[a]).toStdString()
                << "\" over " << shown[b]->objectName().toStdString() << " \"" << Caption(shown[b]).toStdString()
                << "\"";
        }
      }
    });
    EXPECT_TRUE(ok) << row;
  }
  EXPECT_GT(lineups, 1) << "no lineups were listed";
  EXPECT_GT(depths, 0) << "no depth places were listed";
}

// The Game Logs and History pages: each tab of their strips and each heading cell of their
// grids shows its caption whole, in a colour that stands out from the cell's own.
TEST_F(PlayerCardTexts, TheGameLogsAndHistoryStripsAndHeadingsShowTheirTextsReadably) {
  const bool ok = WithPlayerWindow(2, [&](PLAYERFORM& form) {
    auto* tabs = form.findChild<QTabWidget*>(QStringLiteral("STATtab"));
    ASSERT_NE(tabs, nullptr);
    for (const auto& [page, strip] : {std::pair{2, "SSTab1"}, std::pair{3, "HistoryTab"}}) {
      tabs->tabBar()->setCurrentIndex(page);
      QApplication::processEvents();
      auto* bar = form.findChild<QTabBar*>(QString::fromLatin1(strip));
      ASSERT_NE(bar, nullptr);
      ASSERT_TRUE(bar->isVisible()) << strip;
      const QImage image = bar->grab().toImage();
      for (int i = 0; i < bar->count(); ++i) {
        EXPECT_FALSE(bar->tabText(i).trimmed().isEmpty()) << strip << " " << i;
        const QRect r = bar->tabRect(i).adjusted(2, 2, -2, -2).intersected(image.rect());
        EXPECT_GE(DrawnContrast(image, r), 3.0) << strip << " tab \"" << bar->tabText(i).toStdString() << "\"";
      }
      for (QTableWidget* grid : bar->parentWidget()->findChildren<QTableWidget*>()) ExpectReadableHeadings(*grid);
    }
  });
  EXPECT_TRUE(ok);
}

// Why a cell of a shown grid is not shown whole, or nothing when every cell is: each column is
// at least as wide as the grid's own measure of its widest text (the item view's margins, the
// font of each cell and the grid line included), and every column and row lies within the
// grid's view or within reach of its scroll bars.
std::string CutGridCell(QTableWidget& grid) {
  if (!grid.isVisible() || grid.rowCount() == 0) return {};
  for (int c = 0; c < grid.columnCount(); ++c) {
    if (grid.isColumnHidden(c)) continue;
    // The table's measure is the item view's, reached through its public face.
    const int needs = static_cast<QAbstractItemView&>(grid).sizeHintForColumn(c);
    if (needs <= grid.columnWidth(c)) continue;
    for (int r = 0; r < grid.rowCount(); ++r) {
      const QTableWidgetItem* item = grid.item(r, c);
      if (grid.isRowHidden(r) || item == nullptr || item->text().trimmed().isEmpty()) continue;
      const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : grid.font();
      const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 1;
      if (QFontMetrics(font).horizontalAdvance(item->text()) + margins > grid.columnWidth(c))
        return "\"" + item->text().toStdString() + "\" (row " + std::to_string(r) + ") needs " +
               std::to_string(needs) + " of " + std::to_string(grid.columnWidth(c)) + " pixels";
    }
    return "column " + std::to_string(c) + " needs " + std::to_string(needs) + " of " +
           std::to_string(grid.columnWidth(c)) + " pixels";
  }
  // The columns and rows up to the last that shows any text.
  int lastRow = -1, lastCol = -1;
  for (int r = 0; r < grid.rowCount(); ++r)
    for (int c = 0; c < grid.columnCount(); ++c)
      if (const QTableWidgetItem* item = grid.item(r, c);
          item != nullptr && !grid.isRowHidden(r) && !grid.isColumnHidden(c) && !item->text().trimmed().isEmpty()) {
        lastRow = std::max(lastRow, r);
        lastCol = std::max(lastCol, c);
      }
  int wide = 0, tall = 0;
  for (int c = 0; c <= lastCol; ++c)
    if (!grid.isColumnHidden(c)) wide += grid.columnWidth(c);
  for (int r = 0; r <= lastRow; ++r)
    if (!grid.isRowHidden(r)) tall += grid.rowHeight(r);
  const QScrollBar* across = grid.horizontalScrollBar();
  const QScrollBar* down = grid.verticalScrollBar();
  // A shown scroll bar with room to move brings every column (or row) into the view.
  const auto scrolls = [](const QScrollBar* bar) { return bar->isVisible() && bar->maximum() > 0; };
  if (wide > grid.viewport()->width() && !scrolls(across))
    return "columns " + std::to_string(wide) + " pixels wide in a view of " + std::to_string(grid.viewport()->width());
  if (tall > grid.viewport()->height() && !scrolls(down))
    return "rows " + std::to_string(tall) + " pixels tall in a view of " + std::to_string(grid.viewport()->height());
  return {};
}

// On every page of a back's and of a defender's card, at both screen sizes, every heading and
// every cell of each shown grid shows its whole text: none ends in "...", none lies past the
// grid's edge out of reach.
TEST_F(PlayerCardTexts, EveryGridOnEveryPageShowsEachCellWhole) {
  for (const auto& screen : {std::pair{1280, 800}, std::pair{1600, 1000}}) {
    const auto [width, height] = screen;
    test::SetScreen(width, height);
    for (int row : {2, 20}) {
      int grids = 0;
      const bool ok = WithPlayerWindow(row, [&](PLAYERFORM& form) {
        auto* tabs = form.findChild<QTabWidget*>(QStringLiteral("STATtab"));
        ASSERT_NE(tabs, nullptr);
        for (int index = 0; index < tabs->count(); ++index) {
          tabs->tabBar()->setCurrentIndex(index);
          QApplication::processEvents();
          const std::string where = std::to_string(screen.first) + "x" + std::to_string(screen.second) + ", row " +
                                    std::to_string(row) + ", " + tabs->tabText(index).toStdString() + ": ";
          // The page's grids and the card's own ratings beside the pages.
          QList<QTableWidget*> shown = tabs->widget(index)->findChildren<QTableWidget*>();
          if (auto* ratings = form.findChild<QTableWidget*>(QStringLiteral("RatingsGrid"))) shown.append(ratings);
          for (QTableWidget* grid : shown) {
            if (!grid->isVisible()) continue;
            ++grids;
            const std::string cut = CutGridCell(*grid);
            EXPECT_TRUE(cut.empty()) << where << grid->objectName().toStdString() << " " << cut;
          }
        }
      });
      EXPECT_TRUE(ok) << row;
      EXPECT_GT(grids, 3) << "too few grids were shown on row " << row << "'s card";
    }
  }
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// On the smallest screen the card opens as the program opens it, fitted with its frame into what
// the desktop leaves free: "Ok", the "... on the Web" button and the ratings beside the pages lie
// inside the window, and every text drawn on each page of a back's and a defender's card shows
// whole where it is drawn.
TEST_F(PlayerCardTexts, OnTheSmallestScreenTheButtonsAndRatingsLieInsideTheWindowAndEveryTextShowsWhole) {
  // The program fits each window it shows into the screen's free area, frame included.
  struct ScreenFitted {
    ScreenFitted() { InstallScreenFit(); }
    ~ScreenFitted() { RemoveScreenFit(); }
  } fitted;
  const test::DrawnTextWatch drawn;
  int pages = 0;
  for (int row : {2, 20}) {
    const bool ok = WithPlayerWindow(row, [&](PLAYERFORM& form) {
      const QRect inside = form.rect();
      for (const char* name : {"Command1", "InternetCommand", "RatingsGrid"}) {
        auto* w = form.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(inside.contains(QRect(w->mapTo(&form, QPoint(0, 0)), w->size())))
            << "row " << row << ": " << name << " at " << w->x() << "," << w->y() << " " << w->width() << "x"
            << w->height() << " in a window of " << form.width() << "x" << form.height();
      }
      auto* tabs = form.findChild<QTabWidget*>(QStringLiteral("STATtab"));
      ASSERT_NE(tabs, nullptr);
      for (int index = 0; index < tabs->count(); ++index, ++pages) {
        tabs->tabBar()->setCurrentIndex(index);
        QApplication::processEvents();
        form.repaint();
      }
    });
    EXPECT_TRUE(ok) << row;
  }
  EXPECT_EQ(pages, 12);
  std::string listed;
  for (const std::string& miss : drawn.Misses()) listed += "\n  " + miss;
  EXPECT_EQ(drawn.Misses(), std::vector<std::string>{}) << listed;
}

}  // namespace
}  // namespace gv
