// The editor's smaller windows: the offence spreadsheet, the quick defences and the two
// password windows, and the registration of all five.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "mainwindow/MainLayout.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/qt/ListItems.h"
#include "roster/CoachPassword.h"
#include "roster/OffenseSpreadsheet.h"
#include "roster/QuickDefenseEditor.h"
#include "roster/windows/RARuvur2007.h"

namespace gv {

namespace {

// Q and S convert between the model's Windows-1252 strings and Qt's Unicode, one for each
// direction.
QString Q(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }
std::string S(const QString& s) { return Utf8ToCp1252(s.toStdString()); }

template <class W>
W* Named(W* w, const QString& name) {
  w->setObjectName(name);
  return w;
}
// Gives names such as RunText_9. Paint and Gather build the same names to find the controls again,
// so a change here reaches both ends.
QString IndexedName(const char* name, int i) { return QString::fromLatin1(name) + QStringLiteral("_") + QString::number(i); }

// The sheet's design size in pixels.
constexpr double SheetDesignWidth = 1200;
constexpr double SheetDesignHeight = 640;
const char* const DownCaptions[4] = {"1st Down", "2nd Down", "3rd Down", "4th Down"};

}  // namespace

// ---- The offence spreadsheet ----

FbCoachComputerOffenseSpreadsheet::FbCoachComputerOffenseSpreadsheet(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbCoachComputerOffenseSpreadsheet"));
  setWindowTitle(QStringLiteral("Computer Offense"));
  setModal(true);
  DressWithProgramTexture(*this);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  auto* frames = new QGridLayout;
  outer->addLayout(frames, 1);
  for (int d = 0; d < 4; ++d) {
    auto* frame = Named(new QGroupBox(QString::fromLatin1(DownCaptions[d]), this), IndexedName("DownFrame", d));
    auto* g = new QGridLayout(frame);
    g->setContentsMargins(3, 3, 3, 3);
    g->setVerticalSpacing(1);
    g->addWidget(Named(new QLabel(QString::number(d + 1), frame), IndexedName("BigDownLabel", d)), 0, 0);
    g->addWidget(Named(new QLabel(QStringLiteral("Run%"), frame), IndexedName("RunLabel", d)), 0, 1);
    g->addWidget(Named(new QLabel(QStringLiteral("Formations - 20% Each"), frame), IndexedName("FormationsLabel", d)), 0, 2, 1,
                 5);
    for (int r = 0; r < 7; ++r) {
      // Rows are numbered through all four frames: the fifth row of 3rd Down is 2 * 7 + 4 = 18,
      // and the last row is 27. The model's arrays use the same number.
      const int i = d * 7 + r;
      g->addWidget(Named(new QLabel(frame), IndexedName("ToGoLabel", i)), r + 1, 0);
      auto* run = Named(new QLineEdit(frame), IndexedName("RunText", i));
      run->setMaximumWidth(50);
      g->addWidget(run, r + 1, 1);
      for (int k = 1; k <= 5; ++k) {
        auto* box = Named(new QComboBox(frame), IndexedName(("Oplat" + std::to_string(k)).c_str(), i));
        // The ten lists of a row share what the screen leaves them: a list narrower than its
        // longest formation takes a smaller font (SetListItems), never the window wider than
        // the screen.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(4);
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Lists 1 to 5 go into columns 2 to 6, under the heading that spans those five columns.
        g->addWidget(box, r + 1, 1 + k);
      }
    }
    // Two frames side by side in two rows: 3rd Down (d = 2) lands in row 1, column 0.
    frames->addWidget(frame, d / 2, d % 2);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* save = Named(new QPushButton(QStringLiteral("Save"), this), QStringLiteral("SaveCommand"));
  auto* cancel = Named(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("CancelCommand"));
  // Otherwise Enter in one of the number fields would press a button.
  save->setAutoDefault(false);
  cancel->setAutoDefault(false);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  outer->addLayout(buttons);
  // Edits stay in the controls until now, so Gather has to run before the save. When the save
  // returns false, the window stays open with what was typed.
  connect(save, &QPushButton::clicked, this, [this] {
    Gather();
    if (OffenseSpreadsheetSave()) accept();
  });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void FbCoachComputerOffenseSpreadsheet::Activate() {
  // Done at the first showing and not again, so a size the user gives the window later is kept.
  if (!laidOut_) {
    // Fitted to the screen: the width by the two shapes, the height by the design's.
    const double aspect = SheetDesignWidth / SheetDesignHeight;
    const double screenWidth = WindowLook.ScreenPixelWidth > 0 ? WindowLook.ScreenPixelWidth : 1280;
    const double screenAspect = WindowLook.ScreenAspectRatio > 0 ? WindowLook.ScreenAspectRatio : aspect;
    // Limits the window to 95% of the screen's width or 90% of its height, whichever is reached
    // first. On a 1920 by 1080 screen: 0.9 * 1.875 / 1.778 = 0.949, so about 1822 wide and 972
    // high, 90% of 1080.
    const double width = screenWidth * std::min(0.95, 0.9 * aspect / screenAspect);
    QFont f = font();
    // Eight points at the design height, growing with the window: a height of 972 gives 8 * 972 /
    // 640, about 12 points.
    f.setPointSizeF(8 * (width / aspect) / SheetDesignHeight);
    setFont(f);
    resize(static_cast<int>(width), static_cast<int>(width / aspect));
    laidOut_ = true;
  }
  // The model is prepared first, because both the title and Paint read from it.
  OffenseSpreadsheetActivate();
  setWindowTitle(Q(OffenseSpreadsheet.Caption));
  Paint();
}

// Fills all 28 rows from the model, overwriting whatever the controls held. The k-th list of a row
// shows slot k - 1.
void FbCoachComputerOffenseSpreadsheet::Paint() {
  const OffenseSpreadsheetState& s = OffenseSpreadsheet;
  for (int i = 0; i < 28; ++i) {
    if (auto* l = findChild<QLabel*>(IndexedName("ToGoLabel", i))) l->setText(Q(s.ToGoText[i]));
    if (auto* t = findChild<QLineEdit*>(IndexedName("RunText", i))) t->setText(Q(s.RunText[i]));
    for (int k = 1; k <= 5; ++k)
      if (auto* box = findChild<QComboBox*>(IndexedName(("Oplat" + std::to_string(k)).c_str(), i)))
        SetListItems(*box, s.FormationItems, s.SlotRows[i][k - 1]);
  }
}

// The reverse of Paint for what the user can change; the to-go labels are left out. A list with no
// selection stores -1.
void FbCoachComputerOffenseSpreadsheet::Gather() {
  OffenseSpreadsheetState& s = OffenseSpreadsheet;
  for (int i = 0; i < 28; ++i) {
    if (auto* t = findChild<QLineEdit*>(IndexedName("RunText", i))) s.RunText[i] = S(t->text());
    for (int k = 1; k <= 5; ++k)
      if (auto* box = findChild<QComboBox*>(IndexedName(("Oplat" + std::to_string(k)).c_str(), i)))
        s.SlotRows[i][k - 1] = box->currentIndex();
  }
}

// Cancel, Escape and the close button all come here. A false answer from the model keeps the
// window open.
void FbCoachComputerOffenseSpreadsheet::reject() {
  if (OffenseSpreadsheetCancel()) QDialog::reject();
}

// ---- The quick defences ----

FbCustomQuickDefense::FbCustomQuickDefense(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbCustomQuickDefense"));
  setWindowTitle(QStringLiteral("Quick Defense Setup"));
  setModal(true);
  DressWithProgramTexture(*this);
  auto* outer = new QHBoxLayout(this);
  auto* names = Named(new QListWidget(this), QStringLiteral("CustomList"));
  names->setMinimumWidth(200);
  outer->addWidget(names);
  connect(names, &QListWidget::itemClicked, this, [this, names](QListWidgetItem* item) {
    const int row = names->row(item);
    Act([row] { QuickDefenseEditorListClick("CustomList", row); });
  });
  auto* frame = Named(new QGroupBox(this), QStringLiteral("QuickDefenseFrame"));
  outer->addWidget(frame, 1);
  auto* g = new QGridLayout(frame);
  g->addWidget(new QLabel(QStringLiteral("Defense Name"), frame), 0, 0);
  auto* name = Named(new QLineEdit(frame), QStringLiteral("DefenseNameText"));
  name->setMaxLength(25);
  // textEdited reports typing alone, so the name Repaint puts in does not come back as a change.
  connect(name, &QLineEdit::textEdited, this,
          [this](const QString& t) { Act([text = S(t)] { QuickDefenseEditorNameChange(text); }); });
  g->addWidget(name, 0, 1);
  const std::pair<const char*, const char*> combos[] = {
      {"Formation", "DefensePlatoonList"}, {"Coverage", "CoverageList"}, {"Defensive Line", "DefensiveLineList"}};
  // The next free grid row: the name takes 0, the lists 1 to 3, the blitzers 4, the checks 5 to 8
  // and the buttons 9.
  int row = 1;
  for (const auto& [caption, control] : combos) {
    g->addWidget(new QLabel(QString::fromLatin1(caption), frame), row, 0);
    auto* box = Named(new QComboBox(frame), QString::fromLatin1(control));
    const std::string n = control;
    // The connection keeps its own copy of the control name, by which the model tells the lists
    // apart. The inner function may hold references, since Act runs it before returning.
    connect(box, &QComboBox::activated, this, [this, n](int r) { Act([&] { QuickDefenseEditorListClick(n, r); }); });
    g->addWidget(box, row++, 1);
  }
  g->addWidget(new QLabel(QStringLiteral("Blitzers"), frame), row, 0);
  auto* blitz = Named(new QListWidget(frame), QStringLiteral("BlitzList"));
  // Each click switches one row without clearing the others. The model gets the row, and Repaint
  // then marks the rows it holds as chosen.
  blitz->setSelectionMode(QAbstractItemView::MultiSelection);
  connect(blitz, &QListWidget::itemClicked, this, [this, blitz](QListWidgetItem* item) {
    const int r = blitz->row(item);
    Act([r] { QuickDefenseEditorBlitzClick(r); });
  });
  g->addWidget(blitz, row++, 1);
  const std::pair<const char*, const char*> checks[] = {{"KeyRunnerCheck", "Key Runner"},
                                                        {"Double1ReceiverCheck", "Double 1 Receiver"},
                                                        {"Double2ReceiversCheck", "Double 2 Receivers"},
                                                        {"RunSupportCheck", "Run Support (If available)"}};
  for (const auto& [control, caption] : checks) {
    auto* c = Named(new QCheckBox(QString::fromLatin1(caption), frame), QString::fromLatin1(control));
    const std::string n = control;
    connect(c, &QCheckBox::clicked, this, [this, n](bool on) { Act([&] { QuickDefenseEditorCheckClick(n, on); }); });
    g->addWidget(c, row++, 1);
  }
  auto* buttons = new QHBoxLayout;
  auto* defaults = Named(new QPushButton(QStringLiteral("Default All"), frame), QStringLiteral("DefaultCommand"));
  auto* ok = Named(new QPushButton(QStringLiteral("Ok"), frame), QStringLiteral("OkCommand"));
  defaults->setAutoDefault(false);
  ok->setAutoDefault(false);
  buttons->addWidget(defaults);
  buttons->addWidget(ok);
  g->addLayout(buttons, row, 0, 1, 2);
  connect(defaults, &QPushButton::clicked, this, [this] { Act([] { QuickDefenseEditorDefaultAll(); }); });
  // Nothing to store here: each edit went to the model as it was made.
  connect(ok, &QPushButton::clicked, this, [this] { accept(); });
}

void FbCustomQuickDefense::Activate() {
  QuickDefenseEditorActivate();
  Repaint();
}

// Every edit takes this path: the model changes, then the whole window is painted, because one
// choice may alter other controls. Signals raised by the painting itself are dropped, or they
// would start another round.
void FbCustomQuickDefense::Act(const std::function<void()>& action) {
  if (painting_) return;
  action();
  Repaint();
}

void FbCustomQuickDefense::Repaint() {
  painting_ = true;
  const ControlModel& m = QuickDefenseEditor.Controls;
  for (const char* n : {"CustomList", "BlitzList"}) {
    const FormControl* c = m.Find(n);
    auto* l = findChild<QListWidget*>(QString::fromLatin1(n));
    // The blitz list gets -1 because its selection is a set of rows, marked one by one below.
    if (c != nullptr && l != nullptr) SetListItems(*l, c->Items, std::string(n) == "CustomList" ? c->ListIndex : -1);
  }
  // Has to follow the refill above, so that the marks land on the current items. BlitzChosen is
  // read for rows 0 to 8; a later row is shown unselected.
  if (auto* blitz = findChild<QListWidget*>(QStringLiteral("BlitzList"))) {
    for (int i = 0; i < blitz->count(); ++i)
      blitz->item(i)->setSelected(i < 9 && QuickDefenseEditor.BlitzChosen[static_cast<size_t>(i)]);
  }
  for (const char* n : {"DefensePlatoonList", "CoverageList", "DefensiveLineList"}) {
    const FormControl* c = m.Find(n);
    auto* box = findChild<QComboBox*>(QString::fromLatin1(n));
    if (c != nullptr && box != nullptr) SetListItems(*box, c->Items, c->ListIndex);
  }
  for (const char* n : {"KeyRunnerCheck", "Double1ReceiverCheck", "Double2ReceiversCheck", "RunSupportCheck"}) {
    const FormControl* c = m.Find(n);
    auto* box = findChild<QCheckBox*>(QString::fromLatin1(n));
    if (c == nullptr || box == nullptr) continue;
    box->setChecked(c->Checked);
    box->setEnabled(c->Enabled);
  }
  if (const FormControl* c = m.Find("DefenseNameText")) {
    auto* t = findChild<QLineEdit*>(QStringLiteral("DefenseNameText"));
    // Act repaints after each keystroke. Setting an equal text would throw the cursor to the end
    // while the user types in the middle.
    if (t != nullptr && S(t->text()) != c->Caption) t->setText(Q(c->Caption));
  }
  if (const FormControl* c = m.Find("QuickDefenseFrame"))
    if (auto* g = findChild<QGroupBox*>(QStringLiteral("QuickDefenseFrame"))) g->setTitle(Q(c->Caption));
  painting_ = false;
}

// ---- The password windows ----

PASSWORDCHECK::PASSWORDCHECK(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PASSWORDCHECK"));
  setWindowTitle(QStringLiteral("Enter Password"));
  setModal(true);
  auto* g = new QVBoxLayout(this);
  g->addWidget(new QLabel(QStringLiteral("Enter password:"), this));
  text_ = Named(new QLineEdit(this), QStringLiteral("PasswordText"));
  text_->setEchoMode(QLineEdit::Password);
  g->addWidget(text_);
  // Left an auto-default button, unlike those of the other windows here, so Enter after the
  // password presses it.
  auto* ok = Named(new QPushButton(QStringLiteral("Ok"), this), QStringLiteral("OkCommand"));
  g->addWidget(ok);
  // The window closes whatever the check finds, so the dialog's result says nothing about the
  // password. The field is emptied before the check, so the text does not stay in the window.
  connect(ok, &QPushButton::clicked, this, [this] {
    const std::string typed = S(text_->text());
    text_->clear();
    CoachPasswordCheckOk(typed);
    accept();
  });
}

void PASSWORDCHECK::Activate() {
  // Reset at each showing: leaving with Escape runs no check, so the answer stays "N" and an
  // earlier success does not carry over.
  CoachPassword.CoachPasswordOk = "N";
  text_->clear();
  text_->setFocus();
}

PASSWORDCHANGE::PASSWORDCHANGE(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PASSWORDCHANGE"));
  setWindowTitle(QStringLiteral("Computer Coach Password"));
  setModal(true);
  auto* g = new QVBoxLayout(this);
  g->addWidget(new QLabel(QStringLiteral("Enter New Password"), this));
  text_ = Named(new QLineEdit(this), QStringLiteral("PasswordText"));
  text_->setEchoMode(QLineEdit::Password);
  text_->setMaxLength(12);
  g->addWidget(text_);
  auto* row = new QHBoxLayout;
  auto* save = Named(new QPushButton(QStringLiteral("&Save"), this), QStringLiteral("SaveCommand"));
  auto* cancel = Named(new QPushButton(QStringLiteral("&Cancel"), this), QStringLiteral("CancelCommand"));
  auto* remove = Named(new QPushButton(QStringLiteral("Delete Password"), this), QStringLiteral("DeleteCommand"));
  // None of the three answers to Enter in the field.
  for (QPushButton* b : {save, cancel, remove}) {
    b->setAutoDefault(false);
    row->addWidget(b);
  }
  g->addLayout(row);
  // When the password is not taken, the window stays open with an empty field for another try.
  connect(save, &QPushButton::clicked, this, [this] {
    const std::string typed = S(text_->text());
    text_->clear();
    if (CoachPasswordSave(typed)) accept();
  });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(remove, &QPushButton::clicked, this, [this] {
    // False leaves the window open.
    if (CoachPasswordDelete()) accept();
  });
}

void PASSWORDCHANGE::Activate() { text_->clear(); }

// ---- Registration ----

namespace {

// The window of one registration, made at its first opening and gone with the registration.
template <class W>
struct HeldWindow {
  // Turns null by itself when the window is deleted elsewhere, as at quit, so neither Get nor the
  // destructor uses a dead window.
  QPointer<W> form;
  HeldWindow() = default;
  // A copy would delete the window while the other holder still used it.
  HeldWindow(const HeldWindow&) = delete;
  HeldWindow& operator=(const HeldWindow&) = delete;
  ~HeldWindow() {
    // A widget must not be destroyed without an application object, and a registration can outlive
    // it.
    if (QCoreApplication::instance() != nullptr) delete form.data();
  }
  // Also makes a new window if the old one has been deleted. It has no parent, so this holder and
  // the quit signal are what remove it.
  W* Get() {
    if (form.isNull()) {
      form = new W;
      // Schedules the deletion while the application still exists.
      QObject::connect(qApp, &QCoreApplication::aboutToQuit, form.data(), &QObject::deleteLater);
    }
    return form.data();
  }
};

template <class W>
void RegisterLocked(const std::string& name) {
  // Shared by both functions below, so the window lives until the registration lets go of the last
  // of them.
  auto held = std::make_shared<HeldWindow<W>>();
  RegisterCoachLockedWindow(
      name,
      [held] {
        // Activate comes first because exec does not return until the window closes.
        W* w = held->Get();
        w->Activate();
        w->exec();
      },
      [held] { return !held->form.isNull() && held->form->isVisible(); });
}

}  // namespace

// The first two open through RegisterCoachLockedWindow, the others as ordinary modal dialogs. The
// names are the keys by which the windows are opened.
void RegisterGamePlanEditorWindows() {
  RegisterLocked<RARuvur2007>("RARuvur2007");
  RegisterLocked<FbCustomQuickDefense>("FbCustomQuickDefense");
  RegisterModalDialog<FbCoachComputerOffenseSpreadsheet>("FbCoachComputerOffenseSpreadsheet");
  RegisterModalDialog<PASSWORDCHECK>("PASSWORDCHECK");
  RegisterModalDialog<PASSWORDCHANGE>("PASSWORDCHANGE");
}

}  // namespace gv
