/*
 * Shows a prepared set of stat grids and a note above them. The tables and the note are made once,
 * in the constructor, and ShowStatGrids refills, places and shows or hides them from each result,
 * so a grid's index must mean the same in the tables, the places and the data.
 */
#include "players/windows/StatGridsPage.h"

#include <QFont>
#include <QLabel>
#include <QTableWidget>

#include <cmath>

#include "platform/ReadableColours.h"
#include "platform/Texts.h"
#include "platform/qt/GridTable.h"

namespace gv {

namespace {
// Rounds to the nearest pixel, so 7.6 becomes 8.
int Px(double twips) { return static_cast<int>(std::lround(twips / GridTwipsPerPixel)); }

void SetBackground(QWidget& w, QPalette::ColorRole role, const QColor& color) {
  // An invalid colour leaves the palette as it was.
  if (!color.isValid()) return;
  QPalette pal = w.palette();
  pal.setColor(role, color);
  w.setPalette(pal);
}
}  // namespace

StatGridsPage::StatGridsPage(QWidget* parent) : QWidget(parent) {
  setObjectName("StatGridsPage");
  for (int g = 0; g < PlayerStatGridCount; ++g) {
    QTableWidget* table = MakeGridTable(this);
    table->setObjectName(QString("STATgrid%1").arg(g));
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setWordWrap(false);
    grids_[static_cast<std::size_t>(g)] = table;
  }
  note_ = new QLabel(this);
  note_->setObjectName("LastGameMessageLabel");
  // Without this the label would not paint the Window colour that ShowStatGrids gives it.
  note_->setAutoFillBackground(true);
  note_->move(8, 4);  // its designed place, above the rushing grid
  note_->hide();
  SetGridFontSize(fontSize_);
}

void StatGridsPage::SetGridFontSize(double points) {
  fontSize_ = points;
  for (QTableWidget* table : grids_) {
    QFont f = table->font();
    f.setPointSizeF(points);
    table->setFont(f);
  }
}

void StatGridsPage::ShowStatGrids(const StatGridsResult& result) {
  const QColor around = GridStoredColor(result.GridBackColor);
  for (int g = 0; g < PlayerStatGridCount; ++g) {
    QTableWidget& table = *grids_[static_cast<std::size_t>(g)];
    const StatGridPlace& place = result.Places[static_cast<std::size_t>(g)];
    // The cells' texts are made readable on the colour they are drawn on: set it first.
    SetBackground(table, QPalette::Base, around);
    ShowGridData(table, result.Grids[static_cast<std::size_t>(g)]);
    // A grid not marked as moved stays where it last stood, though its size is still applied, at
    // no less than one pixel each way.
    if (place.Moved) table.move(Px(place.Left), Px(place.Top));
    table.resize(std::max(Px(place.Width), 1), std::max(Px(place.Height), 1));
    table.setVisible(place.Visible);
  }
  const LastGameNote& note = result.Note;
  note_->setText(QString::fromStdString(Cp1252ToUtf8(note.Caption)));
  SetBackground(*note_, QPalette::Window, GridStoredColor(note.BackColor));
  SetBackground(*note_, QPalette::WindowText, GridStoredColor(ReadableOn(note.ForeColor, note.BackColor)));
  // Sizes the note to its new caption, so it must follow setText.
  note_->adjustSize();
  note_->setVisible(note.Visible);
}

}  // namespace gv
