#include "platform/qt/QtMessages.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QWindow>

#include <algorithm>

#include "league/Edition.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Program text (Windows-1252, lines ended by CR LF) to what a Qt label shows.
QString ToQt(const std::string& cp1252) {
  QString s = QString::fromStdString(Cp1252ToUtf8(cp1252));
  s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

std::string FromQt(const QString& s) { return Utf8ToCp1252(s.toStdString()); }

// A box asked for without a title carries the program's name, as the program's boxes always
// did, rather than whatever name the process was started under.
QString TitleOrProgramName(const std::string& title) {
  return title.empty() ? QString::fromStdString(Cp1252ToUtf8(ProductName)) : ToQt(title);
}

bool HaveWidgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

struct ButtonSet {
  QMessageBox::StandardButton first;  // the default button, as the program's boxes always had
  QMessageBox::StandardButtons all;
};

ButtonSet ButtonsFor(MsgButtons b) {
  switch (b) {
    case MsgButtons::OkCancel: return {QMessageBox::Ok, QMessageBox::Ok | QMessageBox::Cancel};
    case MsgButtons::YesNo: return {QMessageBox::Yes, QMessageBox::Yes | QMessageBox::No};
    case MsgButtons::YesNoCancel:
      return {QMessageBox::Yes, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel};
    case MsgButtons::RetryCancel: return {QMessageBox::Retry, QMessageBox::Retry | QMessageBox::Cancel};
    case MsgButtons::AbortRetryIgnore:
      return {QMessageBox::Abort, QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore};
    case MsgButtons::Ok: break;
  }
  return {QMessageBox::Ok, QMessageBox::Ok};
}

bool IsQuestion(MsgButtons b) {
  return b == MsgButtons::YesNo || b == MsgButtons::YesNoCancel || b == MsgButtons::OkCancel;
}

// The icon says what the box is. A question asks for a choice: nothing has gone wrong yet, so
// one asked with the error icon shows the warning sign instead (it may still warn about what
// the answer does).
QMessageBox::Icon IconFor(MsgIcon i, MsgButtons b) {
  if (i == MsgIcon::Critical && IsQuestion(b)) return QMessageBox::Warning;
  switch (i) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// The answer when the box closes without a button: what escape means for these buttons.
MsgAnswer ClosedAnswer(MsgButtons b) {
  switch (b) {
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel:
    case MsgButtons::RetryCancel: return MsgAnswer::Cancel;
    case MsgButtons::YesNo: return MsgAnswer::No;
    case MsgButtons::AbortRetryIgnore: return MsgAnswer::Abort;
    case MsgButtons::Ok: break;
  }
  return MsgAnswer::Ok;
}

// Without a widget application there is no box to show: answer as the headless service would.
MsgAnswer DefaultAnswer(MsgButtons b) {
  switch (b) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgAnswer::Yes;
    case MsgButtons::RetryCancel: return MsgAnswer::Retry;
    case MsgButtons::AbortRetryIgnore: return MsgAnswer::Abort;
    default: return MsgAnswer::Ok;
  }
}

}  // namespace

int WindowTitleNeeds(const QString& title) {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(title) + TitleBarButtonsRoom;
}

void FitWindowToTitle(QWidget& window) {
  int needs = WindowTitleNeeds(window.windowTitle());
  if (const QScreen* screen = window.screen()) needs = std::min(needs, screen->availableGeometry().width());
  if (window.width() >= needs) return;
  if (window.minimumWidth() == window.maximumWidth()) {
    window.setFixedWidth(needs);
  } else {
    window.setMinimumWidth(needs);
    window.resize(needs, window.height());
  }
}

void FitMessageBoxCaption(QMessageBox& box) {
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  const int needs = WindowTitleNeeds(box.windowTitle());
  // The box sizes itself from its layout: a spacer as wide as the caption needs widens it.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(needs, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

MsgAnswer QtMessages::Show(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) {
  if (!HaveWidgets()) return DefaultAnswer(buttons);
  const ButtonSet set = ButtonsFor(buttons);
  QMessageBox box(IconFor(icon, buttons), TitleOrProgramName(title), ToQt(text), set.all, QApplication::activeWindow());
  // Texts are shown as written; a "<" in a player's note must not turn the box into markup.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(set.first);
  FitMessageBoxCaption(box);
  box.exec();
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Abort: return MsgAnswer::Abort;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    case QMessageBox::Ignore: return MsgAnswer::Ignore;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    default: return ClosedAnswer(buttons);
  }
}

void QtMessages::Note(const std::string& text, const std::string& title) {
  if (!HaveWidgets()) return;
  // No parent: the note outlives a window that closes under it.
  auto* box = new QMessageBox(QMessageBox::Information, ToQt(title), ToQt(text), QMessageBox::Ok);
  box->setObjectName(QStringLiteral("SessionNote"));
  box->setTextFormat(Qt::PlainText);
  FitMessageBoxCaption(*box);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  // In front of the window the user has before him: a note put behind a window that holds the
  // program (the coin toss, a question) could be neither seen nor answered until that window
  // went. Stood on that window, the note is also one the user can answer while it waits.
  QWidget* over = QApplication::activeModalWidget();
  if (over == nullptr) over = QApplication::activeWindow();
  if (over != nullptr && over != box) {
    box->winId();
    over->winId();
    if (box->windowHandle() != nullptr) box->windowHandle()->setTransientParent(over->windowHandle());
  }
  box->show();
  box->raise();
}

std::string QtMessages::Ask(const std::string& prompt, const std::string& title, const std::string& initial) {
  if (!HaveWidgets()) return initial;
  bool ok = false;
  const QString answer = QInputDialog::getText(QApplication::activeWindow(), TitleOrProgramName(title), ToQt(prompt),
                                               QLineEdit::Normal, ToQt(initial), &ok);
  return ok ? FromQt(answer) : std::string();
}

}  // namespace gv
