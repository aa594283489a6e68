#pragma once
// Shows a GridData in a QTableWidget: texts, column widths and row heights (twips, 0 hides),
// header and cell colours, bold cells and the current cell. Every window that draws a grid of
// the core goes through here, so a grid looks, hides and is picked from alike everywhere.
#include <QColor>
#include <QTableWidget>
#include <cstdint>
#include <functional>

#include "league/SettingsHooks.h"

class QPainter;
class QStyleOptionViewItem;
class QWidget;

namespace gv {

class GridData;

// The grids' name for the one twips-to-pixel conversion.
constexpr double GridTwipsPerPixel = TwipsPerPixel;

// A stored colour (red in the low byte) as Qt's; -1 gives an invalid colour.
QColor GridStoredColor(int32_t color);

// The rule of platform/ReadableColours.h for Qt's colours: `text` when it reads on `back`,
// otherwise black or white, whichever stands farther from `back`; an invalid colour is kept.
QColor ReadableOn(const QColor& text, const QColor& back);

// The colour a text drawn without a background of its own stands on inside `holder`: the
// background of the nearest widget, from `holder` up, that fills its own (a picture's mean
// colour), else the window's.
QColor ShownBackground(const QWidget& holder);

// The faint colour in which a control that cannot act draws its text over `back`: the text's
// colour brought halfway to the background, so that it reads as resting and not as ready.
QColor RestingTextOn(const QColor& text, const QColor& back);

// Sets `role` of `palette` to `text` for a control that can act, and to its resting colour
// over `back` (else the palette's window colour) for one that cannot: a control in any colours
// still looks as it acts.
void SetTextColour(QPalette& palette, QPalette::ColorRole role, const QColor& text, const QColor& back = QColor());

// A style sheet rule for `selector` in `text` on `back` (either invalid: left to the style),
// with `more` declarations, the text made readable on the background, and a second rule that
// draws the control resting while it cannot act: its text faint, its back colour greyed.
QString ControlColourRules(const QString& selector, const QColor& text, const QColor& back, const QString& more = {});

// The table every grid window shows. Its fixed rows (the headings) stay in view while the
// other rows scroll beneath them, and its fixed columns (the row headings) while the other
// columns scroll sideways beneath them; the current cell rests only on a row below them, whether the
// mouse or the keys put it there; and a key that moves the current cell calls OnKeyedCell with
// the new cell, so a window hands the row the keys reach to the routine its mouse press calls
// (see OnGridKeys). A press on a fixed row is reported as a press and a click on it
// (cellPressed, cellClicked) and leaves the current cell where it was. Moving the pointer with a
// button held chooses nothing: the row pressed stays the chosen one.
class GridTable : public QTableWidget {
 public:
  explicit GridTable(QWidget* parent = nullptr);

  void SetFixedRows(int rows);
  int FixedRows() const { return fixedRows_; }
  // The first `cols` columns stay in view when the list scrolls sideways, unless together they
  // take more than half the view (the other columns could then hardly be seen).
  void SetFixedCols(int cols);
  int FixedCols() const { return fixedCols_; }
  // The first row the current cell may rest on that is shown, or -1.
  int FirstChoosableRow() const;
  // Puts the scroll bars back to the values a refill took from them.
  void RestoreScroll(int vertical, int horizontal);
  // Height of the fixed rows drawn over the scrolled rows (0 while the list is at its top).
  int CoveredHeight() const;
  // Width of the fixed columns drawn over the columns scrolled sideways (0 while the list is at
  // its left edge).
  int CoveredWidth() const;
  // Draws the fixed rows as the table draws its cells, for the pane that holds them in view.
  void PaintFixedRows(QPainter& painter) const;
  // Draws the fixed columns, for the pane that holds them in view at the left.
  void PaintFixedCols(QPainter& painter) const;
  // The fixed row at `y` pixels from the top of the pane, or -1.
  int FixedRowAt(int y) const;
  // The column shown at `x` pixels from the left of the view (a fixed column held in view, or
  // the one scrolled there), or -1.
  int ShownColumnAt(int x) const;
  // The row shown at `y` pixels from the top of the view (a fixed row held in view, or the one
  // scrolled there), or -1.
  int ShownRowAt(int y) const;

  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  std::function<void(int row, int col)> OnKeyedCell;

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void updateGeometries() override;

 private:
  void PlaceFixedPane();
  int FixedHeight() const;
  int FixedWidth() const;
  // Where a cell is drawn in the view: a fixed column held at the left (or row at the top) while
  // the list is scrolled, any other where the table puts it.
  QRect ShownCellRect(int row, int col) const;
  void PaintCell(QPainter& painter, const QStyleOptionViewItem& base, int row, int col, const QRect& rect) const;

  int fixedRows_ = 0;
  int fixedCols_ = 0;
  QWidget* fixedPane_ = nullptr;
  QWidget* fixedColsPane_ = nullptr;
  QPersistentModelIndex pressedFixed_;
};

// Fills `table` from `data`; widths and heights are multiplied by the scales before they become
// pixels. Signals of the table are blocked while it fills, so no handler runs. The table keeps
// its scroll position; the current cell is data.Row and data.Col when that is a cell below the
// fixed rows, else the table has none (nothing highlighted). The texts are the league's
// (Windows-1252) and are shown as such; a cell whose text colour stands too close to its
// background is drawn in black or white (ReadableOn).
void ShowGridData(QTableWidget& table, const GridData& data, double scaleX = 1.0, double scaleY = 1.0);

// Widens each shown column of `table` that is narrower than its longest text, leading blanks
// included, in the font each cell is drawn in (with the margins the cell keeps), so that no
// heading or cell is drawn shortened whatever font the desktop gives the grid. Called after
// ShowGridData.
void WidenColumnsToTheirTexts(QTableWidget& table);

// The keys that move `table`'s current cell (a GridTable's) call `chosen` with the new cell, as
// the window's mouse press on it does; a table without selection calls nothing.
void OnGridKeys(QTableWidget& table, std::function<void(int row, int col)> chosen);

// Gives the area of `table` outside its cells the stored colour `backdrop` (-1: the table's
// own), while every cell keeps its own background or the ordinary cells' white; each cell's
// text stays readable on what it is drawn on. Called after ShowGridData.
void ShowGridBackdrop(QTableWidget& table, int32_t backdrop);

// A read-only grid table (a GridTable) without Qt's own headers (the grid's fixed rows are its
// headers).
QTableWidget* MakeGridTable(QWidget* parent);

}  // namespace gv
