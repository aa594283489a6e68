/*
 * Builds and drives two modal questions whose choices are made through calls into the game's
 * timeout logic, with the widgets holding only what is displayed. Construction creates the
 * controls, records their design places and fits them to the screen; Activate then refills the
 * reused window from a fresh view. A button press, a list click, Escape or the close box leads to
 * a handler that passes the answer on before the window hides. The defence question can also stay
 * open with its buttons disabled after an answer, until CloseQuestion is called.
 */
#include "gamewindow/windows/GameTimeoutWindows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "gamewindow/GameTimeouts.h"
#include "league/SettingsHooks.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/ReadableColours.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// QString::fromStdString reads UTF-8, so Windows-1252 text is converted first; the single byte
// 0xE9 (é) would otherwise be malformed input.
QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

// Colours carry red in the lowest byte, then green, then blue: 0x0000FF becomes "#ff0000". The
// text colour goes through ReadableOn with the background, so the one shown may differ from the
// one passed in.
QString Css(int32_t back, int32_t fore) {
  const auto rgb = [](int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF).name(); };
  return QStringLiteral("background-color:%1; color:%2;").arg(rgb(back), rgb(ReadableOn(fore, back)));
}

// The screen the windows fit to: the layout's measures, else the primary screen's.
void EnsureScreenMeasures() {
  // Measures already set are kept; only when one of these two is missing are all three filled from
  // the primary screen. With no screen they stay as they are.
  if (WindowLook.ScreenAspectRatio > 0 && ScreenMetrics.WidthTwips > 0) return;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect r = screen->availableGeometry();
  ScreenMetrics.WidthTwips = static_cast<int>(r.width() * TwipsPerPixel);
  ScreenMetrics.HeightTwips = static_cast<int>(r.height() * TwipsPerPixel);
  WindowLook.ScreenAspectRatio = static_cast<double>(r.width()) / std::max(1, r.height());
}

}  // namespace

// Each call scales from the design numbers, not from the current geometry, so fitting again does
// not accumulate rounding or scale.
QSize FitDialogToScreen(QWidget* window, double designWidth, double designHeight, double k, double cap,
                        const std::vector<DesignPlace>& places) {
  EnsureScreenMeasures();
  const WindowSizing sizing = SizeWindowAtLoad(designWidth, designHeight, k, cap);
  // Rounds to the nearest pixel and never gives less than 1: 10.6 pixels becomes 11, and 0 becomes
  // 1, which also applies to left and top.
  const auto px = [](double twips) { return std::max(1, static_cast<int>(twips / TwipsPerPixel + 0.5)); };
  for (const DesignPlace& p : places) {
    p.Widget->setGeometry(px(p.Left * sizing.ScaleX), px(p.Top * sizing.ScaleY), px(p.Width * sizing.ScaleX),
                          px(p.Height * sizing.ScaleY));
    QFont font = p.Widget->font();
    // Text follows the vertical scale alone, with a floor of 4 points: a 10-point label at a
    // vertical scale of 0.3 gets 4, not 3.
    font.setPointSizeF(std::max(4.0, p.FontPoints * sizing.ScaleY));
    p.Widget->setFont(font);
  }
  const QSize size(px(sizing.Width), px(sizing.Height));
  window->setFixedSize(size);
  return size;
}

// ---- "Timeout Options" ----

namespace {
constexpr double MsgboxWidth = 3600, MsgboxHeight = 4800;
}

FbTimeoutMsgbox::FbTimeoutMsgbox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbTimeoutMsgbox"));
  setWindowTitle(QStringLiteral("Timeout Options"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  teamLabel_ = new QLabel(this);
  teamLabel_->setObjectName(QStringLiteral("TimeoutLabel"));
  teamLabel_->setAlignment(Qt::AlignCenter);
  auto* callAt = new QLabel(QStringLiteral("Call Time At:"), this);
  callAt->setObjectName(QStringLiteral("Label1"));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("TimeOutRunOffList"));
  auto* now = NamedButton(this, "TimeNowCommand", "Call Time Now");
  now->setDefault(true);
  auto* cancel = NamedButton(this, "CancelCommand", "Cancel");
  // One click on a row is already the answer. The zero-based row number is passed on, so the list
  // must keep the order of the view's rows.
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    TimeoutRunoffListClick(list_->row(item));
    Answer();
  });
  connect(now, &QPushButton::clicked, this, [this] {
    TimeoutCallNowClick();
    Answer();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    TimeoutCancelClick();
    Answer();
  });
  // Each row is left, top, width, height in twips, then font points; 120 + 3360 leaves a margin of
  // 120 in the 3600 width. Fit reads this list, so it must be filled first.
  places_ = {{teamLabel_, 120, 120, 3360, 400, 10},   {callAt, 120, 600, 3360, 300, 9},
             {list_, 120, 940, 3360, 2760, 9},       {now, 120, 3820, 3360, 400, 9},
             {cancel, 120, 4300, 3360, 400, 9}};
  Fit();
}

FbTimeoutMsgbox::~FbTimeoutMsgbox() = default;

void FbTimeoutMsgbox::Fit() { FitDialogToScreen(this, MsgboxWidth, MsgboxHeight, 0.5, 0.3, places_); }

void FbTimeoutMsgbox::Activate() {
  const TimeoutMsgboxView view = ActivateTimeoutMsgbox();
  // The window is reused, so rows from the previous showing must go before the new ones are added.
  list_->clear();
  for (const std::string& row : view.Rows) list_->addItem(Text(row));
  teamLabel_->setText(Text(view.TeamLabel));
  teamLabel_->setStyleSheet(Css(view.BackColor, view.ForeColor));
}

// Cancel ends with Accepted too, so the dialog's result code cannot tell the choices apart; the
// handler must make its timeout call before coming here.
void FbTimeoutMsgbox::Answer() {
  done(QDialog::Accepted);
  hide();
}

// Escape is "Cancel": no timeout is called. The frame's close stays refused.
void FbTimeoutMsgbox::reject() {
  TimeoutCancelClick();
  Answer();
}

void FbTimeoutMsgbox::closeEvent(QCloseEvent* event) {
  // The close box answers as "Cancel" does.
  if (isVisible())
    if (auto* cancel = findChild<QPushButton*>(QStringLiteral("CancelCommand"))) cancel->click();
  // Checked again because the click above normally hides the window; the event is then accepted,
  // and it is ignored only if the window is still showing.
  if (isVisible()) event->ignore();
  else event->accept();
}

// ---- "Defense Call Timeout?" ----

namespace {
constexpr double QuestionWidth = 4200, QuestionHeight = 3000;
}

FBDefenseTimeoutQuestion::FBDefenseTimeoutQuestion(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBDefenseTimeoutQuestion"));
  setWindowTitle(QStringLiteral("Defense Call Timeout?"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  clock_ = new QLabel(this);
  clock_->setObjectName(QStringLiteral("ClockLabel"));
  clock_->setAlignment(Qt::AlignCenter);
  question_ = new QLabel(this);
  question_->setObjectName(QStringLiteral("DefenseTimeLabel"));
  question_->setAlignment(Qt::AlignCenter);
  question_->setWordWrap(true);
  image_ = new QLabel(this);
  image_->setObjectName(QStringLiteral("TeamImage"));
  image_->setScaledContents(true);
  yes_ = NamedButton(this, "YesCommand", "Timeout");
  yes_->setDefault(true);
  no_ = NamedButton(this, "NoCommand", "No");
  connect(yes_, &QPushButton::clicked, this, [this] { Answer(true); });
  connect(no_, &QPushButton::clicked, this, [this] { Answer(false); });
  places_ = {{clock_, 120, 120, 2600, 400, 12},   {question_, 120, 600, 2600, 1100, 10},
             {image_, 2860, 120, 1200, 1200, 9},  {yes_, 120, 2200, 1900, 500, 10},
             {no_, 2160, 2200, 1900, 500, 10}};
  Fit();
}

FBDefenseTimeoutQuestion::~FBDefenseTimeoutQuestion() = default;

void FBDefenseTimeoutQuestion::Fit() { FitDialogToScreen(this, QuestionWidth, QuestionHeight, 0.5, 0.3, places_); }

void FBDefenseTimeoutQuestion::Activate() {
  const DefenseTimeoutQuestionView view = ActivateDefenseTimeoutQuestion();
  clock_->setText(Text(view.Clock));
  QString question = Text(view.Question);
  // Carriage returns become line feeds so that the label breaks the line there.
  question.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  question_->setText(question);
  question_->setStyleSheet(Css(view.BackColor, view.ForeColor));
  // Sets the buttons afresh at each showing, which also undoes the disabling left by an earlier
  // answer.
  yes_->setEnabled(view.ButtonsEnabled);
  no_->setEnabled(view.ButtonsEnabled);
  // Cleared first, so that a team without a mapped picture does not show the previous team's.
  image_->clear();
  if (const std::optional<std::filesystem::path> host = MapPath(view.TeamImage); host && !view.TeamImage.empty())
    image_->setPixmap(QPixmap(QString::fromStdString(host->string())));
  image_->setVisible(view.TeamImageVisible);
}

// A true result closes the window at once. A false one leaves it open with both buttons disabled,
// so no second answer can be given while it waits for CloseQuestion.
void FBDefenseTimeoutQuestion::Answer(bool timeout) {
  if (AnswerDefenseTimeoutQuestion(timeout)) {
    CloseQuestion();
    return;
  }
  yes_->setEnabled(false);
  no_->setEnabled(false);
}

void FBDefenseTimeoutQuestion::CloseQuestion() {
  done(QDialog::Accepted);
  hide();
}

// Escape is "No" while the buttons may be pressed: the defence keeps its timeout. The
// frame's close stays refused.
void FBDefenseTimeoutQuestion::reject() {
  // Once an answer has disabled the buttons, Escape does nothing and the window keeps waiting.
  if (no_->isEnabled()) Answer(false);
}

void FBDefenseTimeoutQuestion::closeEvent(QCloseEvent* event) {
  // The close box answers as "No" does.
  if (isVisible()) no_->click();
  // Clicking a disabled button has no effect, so a window waiting after its answer is still
  // visible here and the close is ignored.
  if (isVisible()) event->ignore();
  else event->accept();
}

void RegisterGameTimeoutWindows() {
  RegisterModalDialog<FbTimeoutMsgbox>("FbTimeoutMsgbox");
  RegisterModalDialog<FBDefenseTimeoutQuestion>("FBDefenseTimeoutQuestion");
}

}  // namespace gv
