/*
 * Builds a scouting window with an offense and a defense page, and keeps it in step with a
 * ScoutWindowState that it only refers to. Activate refreshes the state, Place applies the
 * positions, captions, fonts and colours of the state's form, and Paint copies the choices and
 * grids. User actions travel the other way: a handler passes the choice to a Scout function, which
 * works on the state, and Paint then shows the outcome. The two derived windows differ in the
 * state they are given and in their buttons. Because painting also moves the controls, painting_
 * marks the changes that must not be taken for the user's.
 */
#include "reports/windows/FBScout.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Texts.h"
#include "platform/qt/GridTable.h"
#include "reports/ScoutingWindows.h"

namespace gv {

namespace {

QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
// Twips are rounded to the nearest pixel, not cut off.
int Px(double twips) { return static_cast<int>(std::lround(twips / GridTwipsPerPixel)); }

// Both edges are rounded and the size is their difference, so neighbours meet exactly. Supposing
// 15 twips to a pixel, Left 100 and Width 100 give the edges 7 and 13 and a width of 6; rounding
// the width alone would give 7 and overlap a neighbour starting at 200. dy moves the rectangle up.
QRect Rect(const FormControl& c, int dy = 0) {
  const int left = Px(c.Left), top = Px(c.Top);
  return QRect(left, top - dy, Px(c.Left + c.Width) - left, Px(c.Top + c.Height) - top);
}

// Gives the name and index as one object name, for example "Frame1(0)".
QString ArrayName(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

// The position in this array is also the first index of lists_ and picks the caption in
// ListLabels, so the two arrays must keep the same order.
constexpr const char* ListNames[4] = {ScoutDownList, ScoutToGoList, ScoutYardsToGoalList, ScoutFormationList};
// The caption above each list: Label1 "Down", Label3 "To Go", Label2 "Yards To Goal", Label4 "Formation".
constexpr const char* ListLabels[4] = {"Label1", "Label3", "Label2", "Label4"};

}  // namespace

// The state is held by reference and must outlive the dialog. The widgets get no places here;
// Place finds them later in widgets_, by the same name and index as in the form.
ScoutDialog::ScoutDialog(ScoutWindowState& state, const char* name, QWidget* parent)
    : QDialog(parent), state_(state) {
  setObjectName(QString::fromLatin1(name));
  setModal(true);

  tabs_ = Named(new QTabWidget(this), "SSTab1");
  widgets_[{"SSTab1", 0}] = tabs_;
  const char* tabCaptions[2] = {"Offense", "Defense"};
  for (int side = 0; side <= 1; ++side) {
    auto* page = new QWidget(tabs_);
    tabs_->addTab(page, QString::fromLatin1(tabCaptions[side]));
    auto* frame = new QGroupBox(page);
    frame->setObjectName(ArrayName("Frame1", side));
    widgets_[{"Frame1", side}] = frame;
    for (int k = 0; k < 4; ++k) {
      auto* label = new QLabel(frame);
      label->setObjectName(ArrayName(ListLabels[k], side));
      widgets_[{ListLabels[k], side}] = label;
      auto* list = new QListWidget(frame);
      list->setObjectName(ArrayName(ListNames[k], side));
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      widgets_[{ListNames[k], side}] = list;
      lists_[k][side] = list;
      connect(list, &QListWidget::currentRowChanged, this, [this, k, side](int row) {
        // Paint sets the current row itself; without this test that could be stored as a new
        // choice and start another Paint inside the first.
        if (painting_) return;
        ScoutSelectListEntry(state_, ListNames[k], side, row);
        Paint();
      });
    }
    QTableWidget* grid = MakeGridTable(page);
    grid->setObjectName(QLatin1String(side == 0 ? "OffGrid" : "DefGrid"));
    widgets_[{side == 0 ? "OffGrid" : "DefGrid", 0}] = grid;
    (side == 0 ? offGrid_ : defGrid_) = grid;
  }
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    if (painting_) return;
    ScoutChooseTab(state_, tab);
    Paint();
  });

  blowout_ = Named(new QCheckBox(QStringLiteral("Include Blowout Plays"), this), "BlowoutCheck");
  widgets_[{"BlowoutCheck", 0}] = blowout_;
  blowout_->installEventFilter(this);
  // Only the tick is stored here. The recomputing after a mouse click is started by eventFilter.
  connect(blowout_, &QCheckBox::toggled, this, [this](bool checked) {
    if (!painting_) ScoutSetBlowoutCheck(state_, checked);
  });
}

// Entering the button in widgets_ is what lets Place give it its position, font and caption from
// the form. The widget returned is always a QPushButton, which the casts in the derived
// constructors rely on.
QWidget* ScoutDialog::AddButton(const char* name, const char* caption) {
  QPushButton* button = NamedButton(this, name, caption);
  widgets_[{name, 0}] = button;
  return button;
}

void ScoutDialog::Activate() {
  setWindowIcon(QApplication::windowIcon());
  // The state comes first, since both Place and Paint read from it.
  ScoutWindowActivate(state_);
  Place();
  Paint();
}

void ScoutDialog::Place() {
  // Frames and grids stand on the tab control, whose pages begin under the tab bar.
  const int tabBar = tabs_->tabBar()->sizeHint().height();
  // The form leads: a control without a widget here is skipped, and a widget the form does not
  // list keeps its place.
  for (const auto& [key, control] : state_.Form.Controls()) {
    auto it = widgets_.find(key);
    if (it == widgets_.end()) continue;
    QWidget* w = it->second;
    const bool onTab = key.first == "Frame1" || key.first == "OffGrid" || key.first == "DefGrid";
    // The frames and grids are children of a tab page, which starts below the tab bar, so the
    // bar's height is taken off their top. With a bar of 25 pixels, a top of 40 becomes 15. A top
    // that would turn negative is set to 0, which shortens the control because its bottom edge
    // stays.
    QRect r = Rect(control, onTab ? tabBar : 0);
    if (onTab) r.setTop(std::max(0, r.top()));
    w->setGeometry(r);
    if (auto* label = qobject_cast<QLabel*>(w)) label->setText(Text(control.Caption));
    if (auto* frame = qobject_cast<QGroupBox*>(w)) frame->setTitle(Text(control.Caption));
    if (auto* button = qobject_cast<QPushButton*>(w)) button->setText(Text(control.Caption));
    // A size of zero or less means the widget keeps the font it has; any other size is drawn at 6
    // points or more.
    if (control.FontSize > 0 && key.first != "SSTab1") {
      QFont font = w->font();
      font.setFamily(QString::fromStdString(control.FontName));
      font.setPointSizeF(std::max(control.FontSize, 6.0));
      font.setBold(control.FontBold);
      w->setFont(font);
    }
  }
  // A negative BackColor leaves the window's palette alone.
  if (const FormControl* form = state_.Form.Find("Form"); form != nullptr && form->BackColor >= 0) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, GridStoredColor(form->BackColor));
    setPalette(palette);
    setAutoFillBackground(true);
    // The controls keep the usual colours, so their texts stay readable on the green.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      child->setPalette(QApplication::palette());
      child->setAutoFillBackground(true);
    }
  }
  setFixedSize(Px(state_.WindowWidth), Px(state_.WindowHeight));
}

void ScoutDialog::Paint() {
  // painting_ silences this class's handlers, while the blockers below also keep the signals from
  // being sent at all.
  painting_ = true;
  setWindowTitle(Text(state_.Caption));
  for (int k = 0; k < 4; ++k) {
    for (int side = 0; side <= 1; ++side) {
      QListWidget* list = lists_[k][side];
      const FormControl* c = state_.Form.Find(ListNames[k], side);
      if (c == nullptr) continue;
      const QSignalBlocker quiet(list);
      // A list is refilled only when its number of entries has changed, so this relies on equal
      // counts meaning equal entries. The current row is set every time.
      if (list->count() != static_cast<int>(c->Items.size())) {
        list->clear();
        for (const std::string& item : c->Items) list->addItem(Text(item));
      }
      list->setCurrentRow(c->ListIndex);
    }
  }
  if (const FormControl* check = state_.Form.Find("BlowoutCheck")) {
    const QSignalBlocker quiet(blowout_);
    blowout_->setChecked(check->Checked);
  }
  {
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(state_.Tab);
  }
  ShowGridData(*offGrid_, state_.OffGrid);
  ShowGridData(*defGrid_, state_.DefGrid);
  painting_ = false;
}

bool ScoutDialog::eventFilter(QObject* watched, QEvent* event) {
  // Letting the mouse go on the box recomputes the tab shown, once the box has taken the click.
  if (watched == blowout_ && event->type() == QEvent::MouseButtonRelease && !painting_) {
    // The filter sees the release before the box does, so a direct call would still find the old
    // tick in the state. The queued call runs after toggled has stored the new one. The event
    // itself is passed on below, or the box would never change.
    QMetaObject::invokeMethod(
        this,
        [this] {
          ScoutFilterClicked(state_);
          Paint();
        },
        Qt::QueuedConnection);
  }
  return QDialog::eventFilter(watched, event);
}

FBScout::FBScout(QWidget* parent) : ScoutDialog(ScoutWindows.Team, ScoutTeamWindowName, parent) {
  QWidget* view = AddButton("Command2", "View/Print");
  QWidget* exit = AddButton("Command1", "Exit");
  connect(static_cast<QPushButton*>(view), &QPushButton::clicked, this, [this] {
    ScoutViewPrint(state_);
    Activate();  // the report window has closed over this one
  });
  connect(static_cast<QPushButton*>(exit), &QPushButton::clicked, this, [this] { accept(); });
}

// Shares all its behaviour with the base and differs in its state, its name and its single button.
FBLeagueScoutingReport::FBLeagueScoutingReport(QWidget* parent)
    : ScoutDialog(ScoutWindows.LeagueWide, ScoutLeagueWindowName, parent) {
  QWidget* ok = AddButton("OkCommand", "Ok");
  connect(static_cast<QPushButton*>(ok), &QPushButton::clicked, this, [this] { accept(); });
}

void RegisterScoutingWindows() {
  RegisterModalDialog<FBScout>(ScoutTeamWindowName);
  RegisterModalDialog<FBLeagueScoutingReport>(ScoutLeagueWindowName);
}

}  // namespace gv
