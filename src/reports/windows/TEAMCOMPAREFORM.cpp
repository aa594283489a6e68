/*
 * Draws the shared TeamCompare state as a modal window and hands the user's actions back to it.
 * The constructor makes the controls once and enters the ones to be placed in a map by name. At
 * each showing Activate loads the state, Place moves the controls to where the state's form has
 * them, and Paint copies the contents across. Clicks on grids, options and divisions change the
 * state first and then repaint from it, while typing goes to the state without a repaint.
 */
#include "reports/windows/TEAMCOMPAREFORM.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <cmath>

#include "league/SettingsHooks.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Texts.h"
#include "platform/qt/GridTable.h"
#include "reports/TeamCompare.h"
#include "season/Standings.h"

namespace gv {

namespace {

QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
int Px(double twips) { return static_cast<int>(std::lround(twips / GridTwipsPerPixel)); }

// Both edges are rounded and the size is their difference, so neighbours that share an edge in
// twips share it in pixels. At 15 twips a pixel, a control at 100 with width 100 runs from 7 to 13
// and is 6 wide; the next one, at 200, starts at 13. Rounding the width by itself would give 7 and
// an overlap.
QRect Rect(const FormControl& c) {
  const int left = Px(c.Left), top = Px(c.Top);
  return QRect(left, top, Px(c.Left + c.Width) - left, Px(c.Top + c.Height) - top);
}

// Signals are blocked so that a refill does not look like a change made by the user. Clearing also
// drops the selection, so a caller that needs one has to set it again afterwards.
void SetLines(QListWidget& list, const std::vector<std::string>& lines) {
  const QSignalBlocker quiet(&list);
  list.clear();
  for (const std::string& line : lines) list.addItem(Text(line));
}

QListWidget* FixedPitchList(QWidget* parent, const char* name) {
  auto* list = Named(new QListWidget(parent), name);
  list->setFont(QFont(QStringLiteral("Courier New")));
  list->setFlow(QListView::TopToBottom);
  list->setWrapping(true);  // the ranked lines flow into columns across the frame
  list->setSelectionMode(QAbstractItemView::NoSelection);
  return list;
}

}  // namespace

TEAMCOMPAREFORM::TEAMCOMPAREFORM(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TEAMCOMPAREFORM"));
  setWindowTitle(QString::fromLatin1(TeamCompareCaption));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());

  // The name is also the key in widgets_, by which Place matches the control to its entry in the
  // form. A control left out of the map is not placed.
  auto frame = [this](const char* name, const char* caption, QWidget* parent) {
    auto* box = Named(new QGroupBox(QString::fromLatin1(caption), parent), name);
    widgets_[name] = box;
    return box;
  };
  QGroupBox* frame3 = frame("Frame3", "Offense", this);
  QGroupBox* frame4 = frame("Frame4", "Defense", this);
  QGroupBox* frame5 = frame("Frame5", "Special", this);
  QGroupBox* divisionFrame = frame("DivisionFrame", "Divisions", this);
  QGroupBox* frame2 = frame("Frame2", "View\\Print Report", this);
  QGroupBox* frame1 = frame("Frame1", "", frame2);

  auto grid = [this](const char* name, QWidget* parent) {
    QTableWidget* g = Named(MakeGridTable(parent), name);
    widgets_[name] = g;
    return g;
  };
  offGrid_ = grid("OffGrid", frame3);
  defGrid_ = grid("DefGrid", frame4);
  speGrid_ = grid("SpeGrid", frame5);
  offLine_ = grid("OffHeaderGrid", frame3);
  defLine_ = grid("DefHeaderGrid", frame4);
  speLine_ = grid("SpeHeaderGrid", frame5);
  // These three grids are for display: they cannot be scrolled by a bar or selected in, and their
  // clicks are not connected below.
  for (QTableWidget* line : {offLine_, defLine_, speLine_}) {
    line->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    line->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    line->setSelectionMode(QAbstractItemView::NoSelection);
  }
  offList_ = FixedPitchList(frame3, "OFFList");
  defList_ = FixedPitchList(frame4, "DEFList");
  widgets_["OFFList"] = offList_;
  widgets_["DEFList"] = defList_;
  auto label = [this](const char* name, QWidget* parent) {
    auto* l = Named(new QLabel(parent), name);
    widgets_[name] = l;
    return l;
  };
  offLabel_ = label("OFFLabel", frame3);
  defLabel_ = label("DEFLabel", frame4);
  offLabel_->setFont(QFont(QStringLiteral("Courier New")));
  defLabel_->setFont(QFont(QStringLiteral("Courier New")));
  chartLabel_ = label("CHARTLABEL", this);
  playoffLabel_ = label("PlayoffModuleLabel", this);
  label("Label5", frame2)->setText(QStringLiteral("Main Leader"));
  label("Label6", frame2)->setText(QStringLiteral("Secondary"));

  divisions_ = Named(new QListWidget(divisionFrame), "DivisionList");
  divisions_->setSelectionMode(QAbstractItemView::MultiSelection);
  // Mouse events over a list go to its viewport, not to the list itself, so the filter has to sit
  // there.
  divisions_->viewport()->installEventFilter(this);
  widgets_["DivisionList"] = divisions_;
  auto button = [this](const char* name, const char* caption, QWidget* parent) {
    QPushButton* b = NamedButton(parent, name, caption);
    widgets_[name] = b;
    return b;
  };
  QPushButton* selectAll = button("SelectAllDivisionsCommand", "Select All", divisionFrame);
  QPushButton* clearAll = button("ClearAllDivisionsCommand", "Clear All", divisionFrame);
  QPushButton* view = button("VIEWCOMMAND", "View/Print Report", frame2);
  QPushButton* exit = button("Command3", "Exit", this);
  const char* optionNames[3] = {"Option1", "Option2", "Option3"};
  const char* optionCaptions[3] = {"Offense", "Defense", "Special"};
  for (int i = 0; i < 3; ++i) {
    // The three buttons share frame1 as parent, which is what makes them exclude one another.
    options_[i] = Named(new QRadioButton(QString::fromLatin1(optionCaptions[i]), frame1), optionNames[i]);
    widgets_[optionNames[i]] = options_[i];
  }
  mainText_ = Named(new QLineEdit(frame2), "MAINTEXT");
  optionText_ = Named(new QLineEdit(frame2), "OPTIONTEXT");
  widgets_["MAINTEXT"] = mainText_;
  widgets_["OPTIONTEXT"] = optionText_;

  connect(selectAll, &QPushButton::clicked, this, [this] {
    TeamCompareSelectAllDivisions();
    Paint();
  });
  connect(clearAll, &QPushButton::clicked, this, [this] {
    TeamCompareClearAllDivisions();
    Paint();
  });
  // The sides count from 1 and the buttons from 0: options_[0], Offense, chooses side 1. Paint
  // turns this round again when it checks a button.
  for (int i = 0; i < 3; ++i)
    connect(options_[i], &QRadioButton::clicked, this, [this, i] {
      TeamCompareChooseSide(static_cast<CompareSide>(i + 1));
      Paint();
    });
  // textEdited comes from typing and not from setText, so the text that Paint writes does not come
  // back here as an edit.
  connect(mainText_, &QLineEdit::textEdited, this,
          [](const QString& text) { TeamCompareMainTextChanged(Utf8ToCp1252(text.toStdString())); });
  connect(optionText_, &QLineEdit::textEdited, this,
          [](const QString& text) { TeamCompareOptionTextChanged(Utf8ToCp1252(text.toStdString())); });
  connect(offGrid_, &QTableWidget::cellClicked, this,
          [this](int r, int c) { GridClicked(TeamCompare.OffGrid, r, c); });
  connect(defGrid_, &QTableWidget::cellClicked, this,
          [this](int r, int c) { GridClicked(TeamCompare.DefGrid, r, c); });
  connect(speGrid_, &QTableWidget::cellClicked, this,
          [this](int r, int c) { GridClicked(TeamCompare.SpeGrid, r, c); });
  connect(view, &QPushButton::clicked, this, [this] {
    TeamCompareViewPrint();
    Activate();  // the report window has closed over this one
  });
  connect(exit, &QPushButton::clicked, this, [this] {
    TeamCompareExit();
    accept();
  });
}

// The load gets the screen's measures before Place reads the form and the window size from the
// state, and Paint comes last so that it shows what the activation left there. A screen height of
// 16200 twips is passed on as 1080 pixels, and a height of zero or less as 0.
void TEAMCOMPAREFORM::Activate() {
  const int pixelHeight = ScreenMetrics.HeightTwips > 0 ? static_cast<int>(ScreenMetrics.HeightTwips / 15) : 0;
  TeamCompareLoad(ScreenMetrics.WidthTwips, ScreenMetrics.HeightTwips, WindowLook.ScreenAspectRatio, pixelHeight);
  Place();
  TeamCompareActivate();
  Paint();
}

void TEAMCOMPAREFORM::Place() {
  const TeamCompareState& s = TeamCompare;
  for (const auto& [key, control] : s.Form.Controls()) {
    // Entries are matched by name alone, without the second part of the key. An entry that has no
    // widget here is passed over.
    auto it = widgets_.find(key.first);
    if (it == widgets_.end()) continue;
    QWidget* w = it->second;
    w->setGeometry(Rect(control));
    if (control.FontSize > 0) {
      QFont font = w->font();
      // A fixed-pitch control keeps the Courier New it got in the constructor, since its lines
      // depend on equal character widths to stay in columns.
      if (!control.FixedPitch) font.setFamily(QString::fromStdString(control.FontName));
      font.setPointSizeF(std::max(control.FontSize, 6.0));
      w->setFont(font);
    }
  }
  // Raised last, so these grids stay visible where they overlap the larger ones in the same frame.
  for (QTableWidget* line : {offLine_, defLine_, speLine_}) line->raise();
  setFixedSize(Px(s.WindowWidth), Px(s.WindowHeight));
}

// painting_ is set for the whole run, and the event filter does not act on the division list while
// it is.
void TEAMCOMPAREFORM::Paint() {
  painting_ = true;
  const TeamCompareState& s = TeamCompare;
  ShowGridData(*offGrid_, s.OffGrid);
  ShowGridData(*defGrid_, s.DefGrid);
  ShowGridData(*speGrid_, s.SpeGrid);
  ShowGridData(*offLine_, s.OffHeaderGrid);
  ShowGridData(*defLine_, s.DefHeaderGrid);
  ShowGridData(*speLine_, s.SpeHeaderGrid);
  SetLines(*offList_, s.OffList);
  SetLines(*defList_, s.DefList);
  offLabel_->setText(Text(s.OffLabel));
  defLabel_->setText(Text(s.DefLabel));
  chartLabel_->setText(Text(s.ChartLabel));
  playoffLabel_->setText(QStringLiteral(" Playoffs "));
  playoffLabel_->setVisible(s.PlayoffModuleShown);
  {
    const QSignalBlocker quiet(divisions_);
    // The list is refilled when its number of lines differs from the state's; otherwise the items
    // stay and the list keeps its scroll position. The loops below set hiding and selection anew
    // in both cases.
    if (divisions_->count() != static_cast<int>(s.DivisionItems.size())) SetLines(*divisions_, s.DivisionItems);
    // A division without a name is not offered.
    for (int d = 1; d < divisions_->count(); ++d) divisions_->item(d)->setHidden(!DivisionNamed(d));
    // Hidden rows do not count. With five rows, row 3 hidden and the other four selected, the
    // result is true and the button goes grey; letting go of row 2 enables it again.
    bool allChosen = true;
    for (int i = 0; i < divisions_->count() && i < CompareDivisionItems; ++i) {
      divisions_->item(i)->setSelected(s.DivisionSelected[static_cast<std::size_t>(i)]);
      if (!divisions_->item(i)->isHidden()) allChosen = allChosen && divisions_->item(i)->isSelected();
    }
    // With every division offered chosen, "Select All" has nothing left to choose.
    if (auto* selectAll = findChild<QPushButton*>(QStringLiteral("SelectAllDivisionsCommand")))
      selectAll->setEnabled(!allChosen);
  }
  // An exclusive button refuses to be unchecked while it is the checked one. Going from side 1 to
  // side 2, options_[0] therefore stays checked on its own turn and is released when options_[1]
  // is checked.
  for (int i = 0; i < 3; ++i) {
    const QSignalBlocker quiet(options_[i]);
    options_[i]->setChecked(static_cast<int>(s.Side) == i + 1);
  }
  // setText moves the cursor to the end, so a field that already holds the right text is left
  // alone.
  if (mainText_->text() != Text(s.MainText)) mainText_->setText(Text(s.MainText));
  if (optionText_->text() != Text(s.OptionText)) optionText_->setText(Text(s.OptionText));
  painting_ = false;
}

// The clicked cell is written into the state's own grid first, because CompareGridClick is given
// nothing but the grid. The grid must be one of those in TeamCompare, as Paint draws from there.
void TEAMCOMPAREFORM::GridClicked(GridData& grid, int row, int col) {
  grid.Row = row;
  grid.Col = col;
  CompareGridClick(grid);
  Paint();
}

bool TEAMCOMPAREFORM::eventFilter(QObject* watched, QEvent* event) {
  // The list reloads when the mouse is let go, once the list itself has taken the click.
  if (watched == divisions_->viewport() && event->type() == QEvent::MouseButtonRelease && !painting_) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          // Entries beyond the end of the list stay false. The whole choice is handed over at
          // once, so the state does not have to follow single clicks.
          std::array<bool, CompareDivisionItems> chosen{};
          for (int i = 0; i < divisions_->count() && i < CompareDivisionItems; ++i)
            chosen[static_cast<std::size_t>(i)] = divisions_->item(i)->isSelected();
          TeamCompareDivisionsChosen(chosen);
          Paint();
        },
        Qt::QueuedConnection);
  }
  // The release is passed on in every case; were it swallowed here, the list could not finish its
  // own handling of the click.
  return QDialog::eventFilter(watched, event);
}

void RegisterTeamCompareWindow() { RegisterModalDialog<TEAMCOMPAREFORM>("TEAMCOMPAREFORM"); }

}  // namespace gv
