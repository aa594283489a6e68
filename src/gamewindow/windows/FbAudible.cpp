/*
 * Shows the shared AudibleWindow record as a dialog and hands clicks and one-second ticks to the
 * free functions in namespace gv, which decide what happens. The widgets and their design places
 * are made once, in the constructor; each activation has the record filled, paints it and starts
 * the timer. Most handlers change the record first and then call Sync, which repaints while the
 * record is visible and otherwise stops the timer and ends the dialog. A single click on a list
 * only repaints.
 */
#include "gamewindow/windows/FbAudible.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <optional>

#include "gamewindow/OffenseAudible.h"
#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace gv {

namespace {

constexpr double DesignWidth = 12000, DesignHeight = 5800;
// Pair i starts at 120 + (i - 1) * 1960, so pair 6 runs from 9920 to 11800 and fits the design
// width of 12000.
constexpr double PairLeft = 120, PairWidth = 1880, PairGap = 80;

QString Text(const std::string& s) {
  QString text = QString::fromStdString(Cp1252ToUtf8(s));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

// Red sits in the lowest byte and blue in the third, so 0x0000FF comes out as "#ff0000".
QString Rgb(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF).name(); }
QString Css(int32_t back, int32_t fore) {
  return QStringLiteral("background-color:%1; color:%2;").arg(Rgb(back), Rgb(fore));
}

// An index is appended to the object name, as in "AudiblePlayerLabel_3"; the default of -1 leaves
// the name plain.
QLabel* NamedLabel(QWidget* parent, const char* name, int index = -1) {
  auto* label = new QLabel(parent);
  label->setObjectName(index < 0 ? QString::fromLatin1(name) : QStringLiteral("%1_%2").arg(name).arg(index));
  return label;
}

void ShowPicture(QLabel* label, const std::string& path) {
  // Cleared first, so an empty or unmapped path does not leave the previous picture standing.
  label->clear();
  if (path.empty()) return;
  if (const std::optional<std::filesystem::path> host = MapPath(path))
    label->setPixmap(QPixmap(QString::fromStdString(host->string())));
}

}  // namespace

FbAudible::FbAudible(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbAudible"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  teamLabel_ = NamedLabel(this, "AudibleTeamLabel");
  originalLabel_ = NamedLabel(this, "OriginalPlayCallLabel");
  defenseLabel_ = NamedLabel(this, "DefenseLabel");
  defenseLabel_->setText(QStringLiteral("Defense:"));
  defenseLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  clickLabel_ = NamedLabel(this, "ClickToCallNewPlayLabel");
  qbLabel_ = NamedLabel(this, "QbLabel");
  qbImage_ = NamedLabel(this, "QbImage");
  qbImage_->setScaledContents(true);
  teamImage_ = NamedLabel(this, "TeamImage");
  teamImage_->setScaledContents(true);
  accentLine_ = NamedLabel(this, "AccentLine");
  timeLabel_ = NamedLabel(this, "AudibleTimeLabel");
  timeLabel_->setText(QStringLiteral(":15"));
  timeLabel_->setAlignment(Qt::AlignCenter);
  continue_ = NamedButton(this, "AudibleContinueCommand", "Continue With Original Play Call..");
  timeout_ = NamedButton(this, "AudibleTimeoutCommand", "Timeout");
  connect(continue_, &QPushButton::clicked, this, [this] {
    AudibleContinueButtonClick();
    Sync();
  });
  connect(timeout_, &QPushButton::clicked, this, [this] {
    AudibleTimeoutCommandClick();
    Sync();
  });
  places_ = {{teamLabel_, 120, 120, 6000, 400, 12},      {originalLabel_, 6240, 120, 5640, 400, 10},
             {defenseLabel_, 120, 600, 7800, 1200, 9},   {qbImage_, 8040, 600, 1200, 1200, 9},
             {qbLabel_, 9360, 600, 2520, 400, 9},        {teamImage_, 9360, 1100, 1200, 700, 9},
             {accentLine_, 120, 1860, 11760, 40, 9},     {clickLabel_, 120, 1960, 8000, 340, 9},
             {timeLabel_, 10800, 1960, 1080, 400, 12},   {continue_, 120, 5100, 7000, 500, 10},
             {timeout_, 7240, 5100, 2500, 500, 10}};
  // Pair 1 is the design's; pairs 2..6 follow it, each 80 twips to the right.
  for (int i = 1; i <= 6; ++i) {
    QLabel* label = NamedLabel(this, "AudiblePlayerLabel", i);
    label->setAlignment(Qt::AlignCenter);
    auto* list = new QListWidget(this);
    list->setObjectName(QStringLiteral("AudibleList_%1").arg(i));
    playerLabels_.push_back(label);
    lists_.push_back(list);
    const double left = PairLeft + (i - 1) * (PairWidth + PairGap);
    places_.push_back({label, left, 2400, PairWidth, 500, 9});
    places_.push_back({list, left, 2960, PairWidth, 2000, 9});
    connect(list, &QListWidget::itemClicked, this, [this, i, list](QListWidgetItem* item) {
      // The row must be in the record before the call, since AudibleListClick is given only the
      // slot number.
      AudibleWindow.ListIndex[i] = list->row(item);
      AudibleListClick(i);
      Paint();
    });
    connect(list, &QListWidget::itemDoubleClicked, this, [this, i, list](QListWidgetItem* item) {
      AudibleListDoubleClick(i, list->row(item));
      Sync();
    });
  }
  AudibleWindow.AudibleSecondsLeft = 999;
  timer_ = new QTimer(this);
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, [this] {
    AudibleTimerTick();
    Sync();
  });
  // Runs last, because the fitting needs places_ complete with the six pairs.
  ResizeAudibleForm();
}

FbAudible::~FbAudible() = default;

void FbAudible::ResizeAudibleForm() { FitDialogToScreen(this, DesignWidth, DesignHeight, 0.9, 0.6, places_); }

void FbAudible::Activate() { SetAudibleBox(); }

void FbAudible::SetAudibleBox() {
  // The gv:: prefix picks the free function; without it this method would call itself without end.
  // The record is filled here before Paint reads it.
  gv::SetAudibleBox();
  Paint();
  timer_->start();
}

void FbAudible::Paint() {
  const AudibleWindowState& w = AudibleWindow;
  setWindowTitle(Text(w.Caption));
  const QString offense = Css(w.OffenseBack, w.OffenseFore);
  teamLabel_->setText(Text(w.TeamLabel));
  teamLabel_->setStyleSheet(offense);
  originalLabel_->setText(Text(w.OriginalPlay));
  originalLabel_->setStyleSheet(offense);
  defenseLabel_->setText(Text(w.DefenseText));
  defenseLabel_->setStyleSheet(Css(w.DefenseBack, w.DefenseFore));
  clickLabel_->setText(Text(w.ClickToCallLabel));
  clickLabel_->setStyleSheet(offense);
  qbLabel_->setText(Text(w.QbLabel));
  qbLabel_->setStyleSheet(offense);
  accentLine_->setStyleSheet(QStringLiteral("background-color:%1;").arg(Rgb(w.OffenseBack)));
  for (int i = 1; i <= 6; ++i) {
    // The record counts slots from 1 and the vectors from 0, so slot 3 is element 2.
    QLabel* label = playerLabels_[static_cast<size_t>(i - 1)];
    label->setText(Text(w.PlayerLabels[i]));
    label->setStyleSheet(offense);
    QListWidget* list = lists_[static_cast<size_t>(i - 1)];
    QStringList items;
    for (const std::string& item : w.Lists[i]) items << Text(item);
    QStringList shown;
    for (int r = 0; r < list->count(); ++r) shown << list->item(r)->text();
    // Paint runs on each tick, so the rows are replaced only when their text differs; rebuilding
    // them every second would disturb the user's scrolling.
    if (shown != items) {
      list->clear();
      list->addItems(items);
    }
    const int chosen = w.ListIndex[i];
    // A negative index means no play is chosen in this list, so both the selection and the current
    // row are dropped.
    if (chosen < 0) list->clearSelection();
    list->setCurrentRow(chosen, chosen < 0 ? QItemSelectionModel::Clear : QItemSelectionModel::ClearAndSelect);
  }
  timeout_->setText(Text(w.TimeoutCaption));
  timeout_->setEnabled(w.TimeoutEnabled);
  timeLabel_->setText(Text(w.TimeCaption));
  timeLabel_->setStyleSheet(Css(w.TimeBackColor, 0));
  timeLabel_->setVisible(w.TimeVisible);
  ShowPicture(qbImage_, w.QbPhoto);
  if (w.QbPhoto.empty()) qbImage_->setText(QStringLiteral("QB"));
  ShowPicture(teamImage_, w.TeamImage);
}

void FbAudible::Sync() {
  if (AudibleWindow.Visible) {
    Paint();
    return;
  }
  // Stopped before the dialog ends, so no further tick reaches a closed window. The visibility
  // test keeps done() from running on a dialog that is already hidden.
  timer_->stop();
  if (isVisible()) {
    done(QDialog::Accepted);
    hide();
  }
}

void FbAudible::CloseFbAudible() {
  gv::CloseFbAudible();
  Sync();
}

void FbAudible::AudibleContinueCommandClicked() {
  gv::AudibleContinueCommandClicked();
  Sync();
}

// Escape arrives here, and the empty body keeps the window open.
void FbAudible::reject() {}

void FbAudible::closeEvent(QCloseEvent* event) {
  // The close box keeps the original call, as "Continue With Original Play Call.." does.
  if (isVisible()) continue_->click();
  // The click has run to its end by now and may have hidden the window through Sync. Only a window
  // still on show refuses the event.
  if (isVisible()) event->ignore();
  else event->accept();
}

void RegisterFbAudible() { RegisterModalDialog<FbAudible>("FbAudible"); }

}  // namespace gv
