/*
 * Shows five game decisions as modal dialogs: the penalty, the replay challenge, the coin toss,
 * the second-half choice and the defensive audible. The dialogs hold no answer themselves; each
 * draws a shared state struct, passes presses to the core's functions and then calls its Sync.
 * Sync repaints while the state's Visible flag is set and closes the dialog once it is cleared.
 * The question functions at the end open a dialog by name, wait for it and read the answer from
 * the same state. FollowGameDecisionWindows runs the same Syncs from outside, for changes that did
 * not come from a press.
 */
#include "gamewindow/windows/GameOfficialsWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <optional>

#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameOfficials.h"
#include "gamewindow/KickoffChoiceWindows.h"
#include "gamewindow/ReplayChallenge.h"
#include "league/ProgramSettings.h"
#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Dice.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Core strings are Windows-1252 with a carriage return as the line break, so "A\rB" becomes two
// lines in a label.
QString Text(const std::string& s) {
  QString text = QString::fromStdString(Cp1252ToUtf8(s));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}
// Colours are packed with red in the lowest byte and blue in the third: 0x0000FF gives "#ff0000"
// and 0xFF0000 gives "#0000ff".
QString Rgb(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF).name(); }
QString Css(int32_t back, int32_t fore) {
  return QStringLiteral("background-color:%1; color:%2;").arg(Rgb(back), Rgb(fore));
}
QString LightCss(bool red) {
  return QStringLiteral("background-color:%1; border:1px solid black;").arg(red ? "#ff0000" : "#00ff00");
}

// The parent owns the label, so the windows never delete one; position and size come later from
// each window's places_ table.
QLabel* NamedLabel(QWidget* parent, const char* name, const char* caption = "") {
  auto* label = new QLabel(QString::fromLatin1(caption), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  // Team names and the challenge text may come from the internet opponent: never markup.
  label->setTextFormat(Qt::PlainText);
  return label;
}

// Clearing first means that an empty path, or one MapPath cannot resolve, leaves the label blank
// instead of showing the picture of an earlier paint.
void ShowPicture(QLabel* label, const std::string& path) {
  label->clear();
  if (path.empty()) return;
  if (const std::optional<std::filesystem::path> host = MapPath(path))
    label->setPixmap(QPixmap(QString::fromStdString(host->string())));
}

// A window whose activation already answered (a computer's press, a booth review) closes as
// soon as its modal loop runs; one shown closes at once.
void CloseWhenAnswered(QDialog* window) {
  // The dialog result is Accepted whichever button was pressed; callers take the real answer from
  // the window's state.
  if (window->isVisible()) {
    window->done(QDialog::Accepted);
    window->hide();
  } else {
    // The window is the timer's context object, so the call is dropped if the window is destroyed
    // before the event loop gets to it.
    QTimer::singleShot(0, window, [window] {
      window->done(QDialog::Accepted);
      window->hide();
    });
  }
}

}  // namespace

// ---- REFEREE ----

namespace {
// The design size, in the units of the places_ table. The right-hand column starts at 2040 and is
// 5040 wide, ending at 7080 and leaving the same margin of 120 as on the left.
constexpr double RefereeWidth = 7200, RefereeHeight = 5400;
}

REFEREE::REFEREE(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("REFEREE"));
  setWindowTitle(QStringLiteral("Flag On The Play!"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  label1_ = NamedLabel(this, "Label1", "PENALTY");
  label2_ = NamedLabel(this, "Label2");
  label3_ = NamedLabel(this, "Label3");
  label4_ = NamedLabel(this, "Label4");
  special_ = NamedLabel(this, "SpecialLabel");
  ejected_ = NamedLabel(this, "EjectedSuspendedLabel");
  safety_ = NamedLabel(this, "EndZoneHoldingLabel", "Safety!");
  kickoffNote_ = NamedLabel(this, "PenaltyAssessedOnKickoffLabel", "This Penalty Will Be Assessed On The Kickoff.");
  intLabel_ = NamedLabel(this, "INTlabel", "Press any key to continue..");
  refereeImage_ = NamedLabel(this, "RefereeImage");
  penaltyImage_ = NamedLabel(this, "PenaltyImage");
  penaltyImage_->setScaledContents(true);
  light_ = NamedLabel(this, "Shape1");
  accept_ = NamedButton(this, "ACCEPT", "&Accept");
  decline_ = NamedButton(this, "DECLINE", "&Decline");
  frame_ = new QGroupBox(QStringLiteral("Accept Penalty And:"), this);
  frame_->setObjectName(QStringLiteral("PenaltyOptionFrame"));
  option1_ = new QRadioButton(QStringLiteral("Re-Kick"), frame_);
  option1_->setObjectName(QStringLiteral("AcceptOption_1"));
  option2_ = new QRadioButton(QStringLiteral("Assess On Next Play"), frame_);
  option2_->setObjectName(QStringLiteral("AcceptOption_2"));
  // Both radio buttons emit toggled when the choice moves, one with false and one with true.
  // Testing `on` lets only the newly chosen one write the state, whatever order the signals come
  // in.
  connect(option1_, &QRadioButton::toggled, this, [](bool on) {
    if (on) RefereeWindow.OptionSelected = 1;
  });
  connect(option2_, &QRadioButton::toggled, this, [](bool on) {
    if (on) RefereeWindow.OptionSelected = 2;
  });
  // The core decides what the press means, and it may leave the window open with new texts. That
  // is why Sync follows instead of an outright close.
  connect(accept_, &QPushButton::clicked, this, [this] {
    RefereeAccept();
    Sync();
  });
  connect(decline_, &QPushButton::clicked, this, [this] {
    RefereeDecline();
    Sync();
  });
  timer_ = new QTimer(this);
  timer_->setInterval(1500);
  connect(timer_, &QTimer::timeout, this, [this] {
    RefereeTimerTick();
    Sync();
  });
  // Each row starts with the widget, its left, top, width and height. Positions are relative to
  // the widget's parent, so the two options at top 300 lie inside the frame, which itself stands
  // at 4560.
  places_ = {{label1_, 120, 120, 1800, 360, 12},       {label2_, 2040, 120, 5040, 360, 9},
             {refereeImage_, 120, 600, 1800, 1980, 9}, {label3_, 2040, 600, 5040, 480, 11},
             {label4_, 2040, 1200, 5040, 400, 10},     {special_, 2040, 1700, 5040, 400, 9},
             {ejected_, 2040, 2200, 2400, 500, 10},    {safety_, 4560, 2200, 2520, 400, 12},
             {kickoffNote_, 2040, 2800, 5040, 360, 9}, {penaltyImage_, 120, 2700, 1500, 1600, 9},
             {intLabel_, 2040, 3300, 5040, 300, 9},    {light_, 1680, 3900, 240, 240, 9},
             {accept_, 2040, 3900, 2400, 500, 10},     {decline_, 4680, 3900, 2400, 500, 10},
             {frame_, 2040, 4560, 5040, 780, 9},       {option1_, 120, 300, 2280, 360, 9},
             {option2_, 2520, 300, 2400, 360, 9}};
  ResizeReferee();
}

REFEREE::~REFEREE() = default;

// The fitted height is kept because Paint shortens the window from it when the option frame is
// hidden.
void REFEREE::ResizeReferee() {
  const QSize size = FitDialogToScreen(this, RefereeWidth, RefereeHeight, 0.51, 0.95, places_);
  laidOutHeight_ = size.height();
  // The saved position counts 15 units to the pixel, so a stored 3000 puts the window at pixel
  // 200. Sync multiplies by 15 when it stores the position again.
  move(static_cast<int>(ProgramSettings.RefereeWindowLeft / 15), static_cast<int>(ProgramSettings.RefereeWindowTop / 15));
}

// The core's activation comes first because it fills the state that Paint reads. Sync comes last,
// after the timer has been started, so that a penalty already decided during activation stops the
// timer again and closes the window.
void REFEREE::Activate() {
  RefereeActivate();
  Paint();
  timer_->setInterval(1500);
  if (RefereeWindow.TimerEnabled) timer_->start();
  Sync();
}

// Brings every widget in line with the state. It runs after each press, key and timer tick that
// leaves the window open, so it must give the same result when repeated.
void REFEREE::Paint() {
  const RefereeWindowState& w = RefereeWindow;
  setWindowTitle(Text(w.Caption));
  label2_->setText(Text(w.Label2));
  label3_->setText(Text(w.Label3));
  label3_->setVisible(w.Label3Visible);
  label4_->setText(Text(w.Label4));
  label4_->setVisible(w.Label4Visible);
  special_->setText(Text(w.SpecialLabel));
  special_->setVisible(w.SpecialLabelVisible);
  ejected_->setText(Text(w.EjectedText));
  ejected_->setVisible(w.EjectedVisible);
  safety_->setVisible(w.SafetyVisible);
  kickoffNote_->setVisible(w.KickoffNoteVisible);
  intLabel_->setVisible(w.PressAnyKeyVisible);
  light_->setVisible(w.TurnLightVisible);
  light_->setStyleSheet(LightCss(w.TurnLightRed));
  refereeImage_->setVisible(w.SignalVisible);  // the signal pictures belong to the media set
  // Only a name with a dot in it is taken as a picture file; any other text is replaced by an
  // empty path, which blanks the label.
  ShowPicture(penaltyImage_, w.PenaltyPhoto.find('.') != std::string::npos ? w.PenaltyPhoto : std::string());
  penaltyImage_->setVisible(w.PenaltyPhotoVisible);
  frame_->setVisible(w.OptionFrameVisible);
  option1_->setText(Text(w.Option1Caption));
  option2_->setText(Text(w.Option2Caption));
  // Setting the button fires its toggled handler, which writes the same number back, so the state
  // does not change. With any value other than 1 or 2 the buttons stay as they are.
  if (w.OptionSelected == 1) option1_->setChecked(true);
  if (w.OptionSelected == 2) option2_->setChecked(true);
  // The state's caption only selects between two fixed texts: exactly "Ok" is shown as it is, and
  // anything else becomes the caption with the Alt shortcut.
  accept_->setText(w.AcceptCaption == "Ok" ? QStringLiteral("Ok") : QStringLiteral("&Accept"));
  decline_->setText(w.DeclineCaption == "Ok" ? QStringLiteral("Ok") : QStringLiteral("&Decline"));
  accept_->setVisible(w.AcceptVisible);
  decline_->setVisible(w.DeclineVisible);
  // A lone "Ok" stands centred under the note; otherwise the buttons keep their places.
  FitDialogToScreen(this, RefereeWidth, RefereeHeight, 0.51, 0.95, places_);
  // The fit just above has put both buttons back in their table places, so a centring from an
  // earlier paint does not linger. In design units the note's centre is 2040 + 5040 / 2 = 4560,
  // which puts a button 2400 wide at 3360.
  const int centre = special_->geometry().center().x();
  if (w.AcceptCentred) accept_->move(centre - accept_->width() / 2, accept_->y());
  if (w.DeclineCentred) decline_->move(centre - decline_->width() / 2, decline_->y());
  // Without the options, half the frame's height is cut off the bottom. A layout 360 pixels high
  // with a frame of 52 becomes 334. Starting from laidOutHeight_ and not from the current height
  // keeps repeated paints from shrinking the window further.
  const int height = w.OptionFrameVisible ? laidOutHeight_ : laidOutHeight_ - frame_->height() / 2;
  setFixedSize(width(), height);
}

// The common end of every input path: a state still visible is redrawn, one no longer visible
// means the question is over.
void REFEREE::Sync() {
  if (RefereeWindow.Visible) {
    Paint();
    return;
  }
  // Stopped before closing, so that no further tick reaches the core for a question already
  // answered.
  timer_->stop();
  // The position is saved while the window still stands where the user left it; ResizeReferee
  // reads it for the next window.
  ProgramSettings.RefereeWindowLeft = x() * 15;
  ProgramSettings.RefereeWindowTop = y() * 15;
  CloseWhenAnswered(this);
}

// Return presses the first button shown: Accept, or the lone "Ok" of an automatic decision.
void REFEREE::PressDefault() {
  // When Accept is hidden, the only button left to press is Decline, which may then be carrying
  // the "Ok" caption.
  if (RefereeWindow.AcceptVisible) RefereeAccept();
  else RefereeDecline();
  Sync();
}

// Escape and the frame's close let the play stand: Decline (which still asks before a kicking
// option is given up), or the lone "Ok" of an automatic decision, whose outcome is already
// settled. A waiting internet client only dismisses its copy of the window.
void REFEREE::PressLeaveAsIs() {
  // The query runs before the state is tested. If it clears Visible, or the penalty is already
  // Decided, no second answer is given and Sync alone finishes the job.
  RefereeQueryUnload();
  if (RefereeWindow.Visible && !RefereeWindow.Decided) {
    if (RefereeWindow.DeclineVisible) RefereeDecline();
    else RefereeAccept();
  }
  Sync();
}

// Return, Enter and Escape are answered here and not passed on to QDialog, whose own handling
// would click a default button or reject the dialog.
void REFEREE::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: PressDefault(); return;
    case Qt::Key_Escape: PressLeaveAsIs(); return;
    default: break;
  }
  const QString text = event->text();
  // Keys that produce no text, such as Shift or the arrows, are ignored and do not count as "any
  // key".
  if (text.isEmpty()) return;
  // The core gets just the first character, as Latin-1; a character outside that set arrives as 0.
  RefereeKeyPress(text.at(0).toLatin1());
  Sync();
}

// QDialog's own reject would close the window without giving the core an answer.
void REFEREE::reject() { PressLeaveAsIs(); }

void REFEREE::closeEvent(QCloseEvent* event) {
  // Qt must not close the window by itself; it goes away only when Sync finds the state no longer
  // visible.
  event->ignore();
  PressLeaveAsIs();
}

// ---- FBReplayChallenge ----

namespace {
constexpr double ChallengeWidth = 7200, ChallengeHeight = 3100;
}

FBReplayChallenge::FBReplayChallenge(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBReplayChallenge"));
  setWindowTitle(QStringLiteral("Challenge The Ruling On The Field?"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  teamImage_ = NamedLabel(this, "TeamImage");
  teamImage_->setScaledContents(true);
  label_ = NamedLabel(this, "ChallengeLabel", "NONE");
  // This text and the "NONE" above last only until the first Paint, which replaces both from the
  // state.
  percent_ = NamedLabel(this, "ChallengePctLabel", "33%");
  percent_->setAlignment(Qt::AlignCenter);
  light_ = NamedLabel(this, "ChallengeShape");
  challenge_ = NamedButton(this, "ChallengeCommand", "Challenge!");
  cancel_ = NamedButton(this, "CancelCommand", "Cancel");
  connect(challenge_, &QPushButton::clicked, this, [this] {
    ChallengeCommandClick();
    Sync();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    ChallengeCancelClick();
    Sync();
  });
  places_ = {{teamImage_, 120, 120, 1200, 1200, 9}, {label_, 1440, 120, 5640, 2000, 10},
             {percent_, 120, 1440, 1200, 400, 12},  {light_, 120, 2000, 240, 240, 9},
             {challenge_, 1440, 2400, 2400, 500, 10}, {cancel_, 4680, 2400, 2400, 500, 10}};
  FitDialogToScreen(this, ChallengeWidth, ChallengeHeight, 0.5, 0.45, places_);
}

FBReplayChallenge::~FBReplayChallenge() = default;

// If the core settles the challenge during activation, the closing Sync ends the window without a
// press.
void FBReplayChallenge::Activate() {
  ChallengeActivate();
  Paint();
  Sync();
}

void FBReplayChallenge::Paint() {
  const ChallengeWindowState& w = ChallengeWindow;
  // An empty caption keeps the title set in the constructor.
  if (!w.Caption.empty()) setWindowTitle(Text(w.Caption));
  label_->setText(Text(w.Label));
  // Black is set explicitly in the other case, so that the bold red of an earlier paint does not
  // stay behind.
  label_->setStyleSheet(w.LabelBoldRed ? QStringLiteral("color:#ff0000; font-weight:bold;") : QStringLiteral("color:#000000;"));
  percent_->setText(Text(w.PercentLabel));
  light_->setStyleSheet(LightCss(w.TurnLightRed));
  challenge_->setEnabled(w.ChallengeEnabled);
  cancel_->setEnabled(w.CancelEnabled);
  // The logo is borrowed from the game window's own team picture for the challenging side, and it
  // is hidden here whenever it is hidden or absent there.
  const FormControl* logo = GameForm.Find("TeamImage", Game.ChallengingSide);
  teamImage_->setVisible(logo != nullptr && logo->Visible);
  if (logo != nullptr) ShowPicture(teamImage_, logo->Picture);
}

void FBReplayChallenge::Sync() {
  if (ChallengeWindow.Visible) {
    Paint();
    return;
  }
  // The last state is painted before closing too, so the final texts are in the labels even if the
  // window stays up for a moment.
  Paint();
  CloseWhenAnswered(this);
}

// Escape and the frame's close are Cancel (no challenge), while Cancel may be pressed.
void FBReplayChallenge::reject() {
  // The query decides whether leaving is allowed now. When it returns false, nothing happens and
  // the window stays open.
  if (ChallengeQueryUnload()) {
    ChallengeCancelClick();
    Sync();
  }
}

void FBReplayChallenge::closeEvent(QCloseEvent* event) {
  // The frame's close takes the same path as Escape, and the window closes only through Sync.
  event->ignore();
  reject();
}

// ---- COINTOSS ----

namespace {
constexpr double TossWidth = 6000, TossHeight = 4200;
}

COINTOSS::COINTOSS(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("COINTOSS"));
  setWindowTitle(QStringLiteral("Gridvane! ZO Daredizo Coin Toss"));
  setModal(true);
  // The toss must be answered: the title bar offers no close box that could not close it.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowIcon(QApplication::windowIcon());
  coinImage_ = NamedLabel(this, "CoinImage");
  teamImage_ = NamedLabel(this, "TeamImage");
  teamImage_->setScaledContents(true);
  coinLabel_ = NamedLabel(this, "CoinLabel");
  coinLabel_->setAlignment(Qt::AlignCenter);
  weather_ = NamedLabel(this, "WeatherLabel");
  weather_->setAlignment(Qt::AlignCenter);
  label2_ = NamedLabel(this, "Label2");
  receive_ = NamedButton(this, "RECEIVECommand", "Receive 1st Half");
  kick_ = NamedButton(this, "KICKCommand", "Kick 1st Half");
  defer_ = NamedButton(this, "DEFERCommand", "Defer To 2nd Half");
  continue_ = NamedButton(this, "ContinueCommand", "Continue");
  light_ = NamedLabel(this, "CoinShape");
  // Builds the click handler for the four buttons: it runs the given core function and then Sync.
  // The function pointer is copied into the handler, which therefore stays valid after this
  // constructor returns.
  auto press = [this](void (*click)()) {
    return [this, click] {
      click();
      Sync();
    };
  };
  connect(receive_, &QPushButton::clicked, this, press(&CoinTossReceiveClick));
  connect(kick_, &QPushButton::clicked, this, press(&CoinTossKickClick));
  connect(defer_, &QPushButton::clicked, this, press(&CoinTossDeferClick));
  connect(continue_, &QPushButton::clicked, this, press(&CoinTossContinueClick));
  places_ = {{coinImage_, 120, 120, 1200, 1200, 9}, {coinLabel_, 1440, 120, 3120, 1200, 10},
             {teamImage_, 4680, 120, 1200, 1200, 9}, {weather_, 120, 1440, 5760, 360, 9},
             {label2_, 120, 1920, 5760, 360, 9},     {receive_, 120, 2400, 2760, 500, 10},
             {kick_, 3120, 2400, 2760, 500, 10},     {defer_, 120, 3000, 2760, 500, 10},
             {continue_, 3120, 3000, 2760, 500, 10}, {light_, 120, 3640, 240, 240, 9}};
  // At most 0.35 of the screen's width, and at most 0.4 of its height.
  QSize size = FitDialogToScreen(this, TossWidth, TossHeight, 0.5, 0.35, places_);
  // A share of the screen's height; a screen height of 0 gives 0 here and skips the second fit.
  const double tallest = 0.4 * WindowLook.ScreenPixelHeight;
  if (tallest > 0 && size.height() > tallest) {
    // Height shrinks in step with the width share, so the share is cut by the ratio of allowed to
    // actual height. On a screen 1080 high the limit is 432; a first fit 540 high gives 0.35 * 432
    // / 540 = 0.28.
    const double cap = 0.35 * tallest / size.height();
    FitDialogToScreen(this, TossWidth, TossHeight, 0.5, std::min(0.35, cap), places_);
  }
}

COINTOSS::~COINTOSS() = default;

// The core prepares the toss before anything is drawn, and Sync then closes the window at once if
// that already answered it.
void COINTOSS::Activate() {
  CoinTossActivate();
  Paint();
  Sync();
}

void COINTOSS::Paint() {
  const CoinTossWindowState& w = CoinTossWindow;
  setWindowTitle(Text(w.Caption));
  coinLabel_->setText(Text(w.CoinLabel));
  coinLabel_->setStyleSheet(Css(w.CoinLabelBack, w.CoinLabelFore));
  label2_->setText(Text(w.Label2));
  weather_->setText(Text(w.WeatherLabel));
  receive_->setEnabled(w.ReceiveEnabled);
  kick_->setEnabled(w.KickEnabled);
  defer_->setEnabled(w.DeferEnabled);
  defer_->setVisible(w.DeferVisible);
  continue_->setEnabled(w.ContinueEnabled);
  light_->setStyleSheet(LightCss(w.TurnLightRed));
  // An empty path both blanks the picture and hides its label, so no logo from an earlier paint
  // can remain.
  ShowPicture(teamImage_, w.LogoPath);
  teamImage_->setVisible(!w.LogoPath.empty());
}

// Every button ends here, so a press that leads to another question in the same window simply
// shows the new texts and enabled buttons.
void COINTOSS::Sync() {
  if (CoinTossWindow.Visible) {
    Paint();
    return;
  }
  CloseWhenAnswered(this);
}

// Escape reaches a dialog through reject; doing nothing keeps the toss open until a button answers
// it. Sync closes through done, which this does not block.
void COINTOSS::reject() {}

void COINTOSS::closeEvent(QCloseEvent* event) { event->ignore(); }

// ---- SECONDHALF ----

namespace {
constexpr double HalfWidth = 5000, HalfHeight = 2400;
}

// Built like the coin toss, with two choices: the core's click function records the press and Sync
// closes the window when the state says so.
SECONDHALF::SECONDHALF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SECONDHALF"));
  setWindowTitle(QStringLiteral("Second Half Choice"));
  setModal(true);
  // The choice must be made: the title bar offers no close box that could not close it.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowIcon(QApplication::windowIcon());
  logo_ = NamedLabel(this, "LogoImage");
  logo_->setScaledContents(true);
  label1_ = NamedLabel(this, "Label1");
  label1_->setAlignment(Qt::AlignCenter);
  receive_ = NamedButton(this, "RECEIVECommand", "&Receive");
  kick_ = NamedButton(this, "KICKCommand", "&Kickoff");
  light_ = NamedLabel(this, "SecondCoinShape");
  connect(receive_, &QPushButton::clicked, this, [this] {
    SecondHalfReceiveClick();
    Sync();
  });
  connect(kick_, &QPushButton::clicked, this, [this] {
    SecondHalfKickClick();
    Sync();
  });
  places_ = {{logo_, 120, 120, 1200, 1200, 9},       {label1_, 1440, 120, 3440, 1200, 10},
             {receive_, 120, 1500, 2300, 500, 10},   {kick_, 2580, 1500, 2300, 500, 10},
             {light_, 120, 2060, 240, 240, 9}};
  FitDialogToScreen(this, HalfWidth, HalfHeight, 0.5, 0.3, places_);
}

SECONDHALF::~SECONDHALF() = default;

void SECONDHALF::Activate() {
  SecondHalfActivate();
  Paint();
}

// The label's colours come from the state, while the logo comes from the game window's picture for
// the side that chooses.
void SECONDHALF::Paint() {
  const SecondHalfWindowState& w = SecondHalfWindow;
  label1_->setText(Text(w.Label1));
  label1_->setStyleSheet(Css(w.LabelBack, w.LabelFore));
  receive_->setEnabled(w.ReceiveEnabled);
  kick_->setEnabled(w.KickEnabled);
  light_->setStyleSheet(LightCss(w.TurnLightRed));
  // With no such control the logo is hidden, and its picture is not looked up.
  const FormControl* logo = GameForm.Find("TeamImage", Game.SecondHalfChooser);
  logo_->setVisible(logo != nullptr && logo->Visible);
  if (logo != nullptr) ShowPicture(logo_, logo->Picture);
}

void SECONDHALF::Sync() {
  if (SecondHalfWindow.Visible) {
    Paint();
    return;
  }
  CloseWhenAnswered(this);
}

// As with the coin toss, Escape cannot end the window without a choice.
void SECONDHALF::reject() {}

void SECONDHALF::closeEvent(QCloseEvent* event) { event->ignore(); }

// ---- FbAudibleDefense ----

namespace {
constexpr double AudibleWidth = 7600, AudibleHeight = 5200;
}

FbAudibleDefense::FbAudibleDefense(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbAudibleDefense"));
  setWindowTitle(QStringLiteral("Defensive Audible?"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  teamImage_ = NamedLabel(this, "TeamImage");
  teamImage_->setScaledContents(true);
  teamLabel_ = NamedLabel(this, "AudibleTeamLabel");
  timeLabel_ = NamedLabel(this, "AudibleTimeLabel", ":15");
  timeLabel_->setAlignment(Qt::AlignCenter);
  frame_ = new QGroupBox(this);
  frame_->setObjectName(QStringLiteral("Frame1"));
  // The two headings are needed only for the layout, so they are kept in places_ and have no
  // member of their own.
  auto* callLabel = NamedLabel(frame_, "DefenseLabel_0", "Defense");
  auto* depthLabel = NamedLabel(frame_, "DefenseLabel_1", "Cover Depth");
  calls_ = new QListWidget(frame_);
  calls_->setObjectName(QStringLiteral("DefenseList_0"));
  depths_ = new QListWidget(frame_);
  depths_->setObjectName(QStringLiteral("DefenseList_1"));
  removeBlitz_ = new QCheckBox(QStringLiteral("Remove Blitz"), frame_);
  removeBlitz_->setObjectName(QStringLiteral("DefenseRemoveCheck_0"));
  removeDoubles_ = new QCheckBox(QStringLiteral("Remove Doubles"), frame_);
  removeDoubles_->setObjectName(QStringLiteral("DefenseRemoveCheck_1"));
  removeKey_ = new QCheckBox(QStringLiteral("Remove Runner Key"), frame_);
  removeKey_->setObjectName(QStringLiteral("DefenseRemoveCheck_2"));
  label1_ = NamedLabel(this, "Label1");
  accent_ = NamedLabel(this, "AccentLine");
  continue_ = NamedButton(this, "AudibleContinueCommand", "Continue");
  timeout_ = NamedButton(this, "AudibleTimeoutCommand", "Timeout");
  // Selections go straight into the state with no Sync, so the core finds the current choice there
  // when "Continue" is pressed or the timer ticks. Qt reports row -1 when nothing is selected.
  connect(calls_, &QListWidget::currentRowChanged, this, [](int row) { DefenseAudibleWindow.CallSelected = row; });
  connect(depths_, &QListWidget::currentRowChanged, this, [](int row) { DefenseAudibleWindow.DepthSelected = row; });
  // The check boxes write through in the same way; Paint blocks their signals while it sets them.
  connect(removeBlitz_, &QCheckBox::toggled, this, [](bool on) { DefenseAudibleWindow.RemoveBlitz = on; });
  connect(removeDoubles_, &QCheckBox::toggled, this, [](bool on) { DefenseAudibleWindow.RemoveDoubles = on; });
  connect(removeKey_, &QCheckBox::toggled, this, [](bool on) { DefenseAudibleWindow.RemoveKey = on; });
  connect(continue_, &QPushButton::clicked, this, [this] {
    DefenseAudibleContinueClick();
    Sync();
  });
  connect(timeout_, &QPushButton::clicked, this, [this] {
    DefenseAudibleTimeoutClick();
    Sync();
  });
  timer_ = new QTimer(this);
  timer_->setInterval(1000);
  // The core does the counting; each tick only passes the time on and redraws the caption. If a
  // tick clears Visible, Sync closes the window without a press.
  connect(timer_, &QTimer::timeout, this, [this] {
    DefenseAudibleTimerTick();
    Sync();
  });
  // The lists, their headings and the check boxes are placed relative to the frame, the rest
  // relative to the window.
  places_ = {{teamImage_, 120, 120, 1000, 1000, 9},    {teamLabel_, 1240, 120, 5040, 1000, 10},
             {timeLabel_, 6400, 120, 1080, 500, 12},   {frame_, 120, 1240, 7360, 2600, 9},
             {callLabel, 120, 300, 2000, 300, 9},      {calls_, 120, 640, 2000, 1800, 9},
             {depthLabel, 2240, 300, 2000, 300, 9},    {depths_, 2240, 640, 2000, 1800, 9},
             {removeBlitz_, 4480, 640, 2760, 400, 9},  {removeDoubles_, 4480, 1160, 2760, 400, 9},
             {removeKey_, 4480, 1680, 2760, 400, 9},   {label1_, 120, 3960, 7360, 400, 10},
             {accent_, 120, 4440, 7360, 40, 9},        {continue_, 120, 4560, 3600, 500, 10},
             {timeout_, 3880, 4560, 3600, 500, 10}};
  ResizeAudibleForm();
}

FbAudibleDefense::~FbAudibleDefense() = default;

void FbAudibleDefense::ResizeAudibleForm() { FitDialogToScreen(this, AudibleWidth, AudibleHeight, 0.9, 0.5, places_); }

// The timer starts only after the state has been prepared and painted, so the first tick comes a
// full second after the user first sees the choices.
void FbAudibleDefense::Activate() {
  DefenseAudibleActivate();
  Paint();
  timer_->start();
}

void FbAudibleDefense::Paint() {
  const DefenseAudibleWindowState& w = DefenseAudibleWindow;
  const QString colours = Css(w.LabelBack, w.LabelFore);
  teamLabel_->setText(Text(w.TeamLabel));
  teamLabel_->setStyleSheet(colours);
  label1_->setText(Text(w.Label1));
  label1_->setStyleSheet(colours);
  accent_->setStyleSheet(QStringLiteral("background-color:%1;").arg(Rgb(w.LabelBack)));
  frame_->setTitle(Text(w.FrameCaption));
  // Compares the rows on show with the wanted texts and refills the list only when they differ.
  // Paint runs every second, and without the comparison an unchanged list would be rebuilt each
  // time.
  auto fill = [](QListWidget* list, const std::vector<std::string>& items, int selected) {
    QStringList texts;
    for (const std::string& s : items) texts << Text(s);
    QStringList shown;
    for (int r = 0; r < list->count(); ++r) shown << list->item(r)->text();
    if (shown != texts) {
      // Clearing a list reports row -1, which the handler would store as the user's selection; the
      // block keeps the state untouched during the refill.
      QSignalBlocker block(list);
      list->clear();
      list->addItems(texts);
    }
    // The selection is set on every paint, even without a refill, so a choice changed by the core
    // shows up. Blocking the signal keeps this from being taken for a click.
    QSignalBlocker block(list);
    list->setCurrentRow(selected);
  };
  fill(calls_, w.CallList, w.CallSelected);
  fill(depths_, w.DepthList, w.DepthSelected);
  // Box, value and enabled flag are handled in one loop, with signals blocked so that setting a
  // tick does not run the handler that writes the state.
  for (auto [box, on, enabled] : {std::tuple{removeBlitz_, w.RemoveBlitz, w.RemoveBlitzEnabled},
                                  std::tuple{removeDoubles_, w.RemoveDoubles, w.RemoveDoublesEnabled},
                                  std::tuple{removeKey_, w.RemoveKey, w.RemoveKeyEnabled}}) {
    QSignalBlocker block(box);
    box->setChecked(on);
    box->setEnabled(enabled);
  }
  timeLabel_->setText(Text(w.TimeCaption));
  // The 0 is black text; only the background follows the state.
  timeLabel_->setStyleSheet(Css(w.TimeBackColor, 0));
  timeLabel_->setVisible(w.TimeVisible);
  // If the game window has no such picture control, the label keeps what it showed before.
  const FormControl* logo = GameForm.Find("TeamImage", Game.DefenseSide);
  if (logo != nullptr) ShowPicture(teamImage_, logo->Picture);
}

void FbAudibleDefense::Sync() {
  if (DefenseAudibleWindow.Visible) {
    Paint();
    return;
  }
  // No tick may count down a question that is already over.
  timer_->stop();
  CloseWhenAnswered(this);
}

// Escape gives a beep and leaves the question open.
void FbAudibleDefense::reject() { Beep(); }

void FbAudibleDefense::closeEvent(QCloseEvent* event) {
  // The close box keeps the defense's call, as "Continue" does.
  if (isVisible()) continue_->click();
  // The click above runs its handler at once, Sync included, so this second test sees the result:
  // a window still showing refuses to close, one already hidden lets the event through.
  if (isVisible()) event->ignore();
  else event->accept();
}

// ---- The game's questions ----

RefereeButton GameOfficialsShowReferee() {
  // A window that cannot be opened counts as Accept. Otherwise 2 is Decline, and every other
  // value, including no answer at all, is Accept.
  if (!OpenWindowByName("REFEREE")) return RefereeButton::Accept;
  return RefereeWindow.Answer == 2 ? RefereeButton::Decline : RefereeButton::Accept;
}

ReplayVerdict GameOfficialsShowReplayChallenge() {
  // Without a window the result is rolled here: with a success chance of 33, a roll of 33 wins and
  // a roll of 34 loses. When the window was shown, the caller gets Settled and no verdict.
  if (!OpenWindowByName("FBReplayChallenge"))
    return RandomRoll(100) > Game.ChallengeSuccessChance ? ReplayVerdict::Lost : ReplayVerdict::Won;
  return ReplayVerdict::Settled;
}

CoinTossButton GameOfficialsShowCoinToss() {
  // Pressed is read only if the window opened and was answered; a toss closed from outside without
  // an answer becomes Receive.
  if (!OpenWindowByName("COINTOSS") || !CoinTossWindow.Answered) return CoinTossButton::Receive;
  return CoinTossWindow.Pressed;
}

SecondHalfButton GameOfficialsShowSecondHalf() {
  // The same rule as for the toss, with Keep as the fallback.
  if (!OpenWindowByName("SECONDHALF") || !SecondHalfWindow.Answered) return SecondHalfButton::Keep;
  return SecondHalfWindow.Pressed;
}

// Without closeAll this only brings the visible decision windows up to date with their states,
// closing those whose state is no longer visible. With closeAll it clears the states first, so
// that the same Syncs close them all.
void FollowGameDecisionWindows(bool closeAll) {
  if (closeAll) {
    // The states first: a window's own close path reads them.
    CoinTossWindow.Visible = false;
    SecondHalfWindow.Visible = false;
    RefereeWindow.Visible = false;
    ChallengeWindow.Visible = false;
    DefenseAudibleWindow.Visible = false;
  }
  // These dialogs have no Sync to call here, so closeAll ends them directly, recognising them by
  // object name.
  static const char* const others[] = {"FbAudible", "FbChangePuntStrategyForm", "FBDefenseTimeoutQuestion",
                                        "GAMEDONEFORM"};
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // Hidden windows are skipped, so a window not yet on screen is not touched.
    if (!widget->isVisible()) continue;
    if (auto* w = qobject_cast<COINTOSS*>(widget)) w->Sync();
    else if (auto* w = qobject_cast<SECONDHALF*>(widget)) w->Sync();
    else if (auto* w = qobject_cast<REFEREE*>(widget)) w->Sync();
    else if (auto* w = qobject_cast<FBReplayChallenge*>(widget)) w->Sync();
    else if (auto* w = qobject_cast<FbAudibleDefense*>(widget)) w->Sync();
    else if (auto* dialog = qobject_cast<QDialog*>(widget); dialog != nullptr && closeAll) {
      // Any other open dialog is left alone, even with closeAll.
      const std::string name = dialog->objectName().toStdString();
      if (std::find(std::begin(others), std::end(others), name) == std::end(others)) continue;
      // These end as Rejected, unlike the five windows above, which always end as Accepted.
      dialog->done(QDialog::Rejected);
      dialog->hide();
    }
  }
}

// The names must stay the same as those the question functions pass to OpenWindowByName; a window
// that does not open makes them return their fallback answers.
void RegisterGameOfficialsWindows() {
  RegisterModalDialog<REFEREE>("REFEREE");
  RegisterModalDialog<FBReplayChallenge>("FBReplayChallenge");
  RegisterModalDialog<COINTOSS>("COINTOSS");
  RegisterModalDialog<SECONDHALF>("SECONDHALF");
  RegisterModalDialog<FbAudibleDefense>("FbAudibleDefense");
}

}  // namespace gv
