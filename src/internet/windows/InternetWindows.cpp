/*
 * Shows three Qt dialogs as plain views of the values in InternetSession: Host, Client and Call.
 * Clicks and edits go to session functions or straight into those values, and the Refresh hooks
 * set at the end bring later changes back to the widgets. The Visible flag in the values decides
 * whether a window should be open, so code that closes one has to keep the flag in step.
 */
#include "internet/windows/InternetWindows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "internet/InternetSession.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Texts.h"
#include "platform/qt/ScreenFit.h"

namespace gv {

namespace {

// Set by the constructors and cleared nowhere here, so a window must not be deleted while the
// openers or hooks can still run.
FbInternetHost* g_host = nullptr;
FbInternetClient* g_client = nullptr;
FBINTERNETCALL* g_call = nullptr;

// Session strings are CP1252 and Qt needs Unicode, so text for a widget passes through here; typed
// text goes back through Utf8ToCp1252.
QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setMinimumHeight(30);
  return b;
}

QLabel* Label(QWidget* parent, const char* name, const QString& caption = QString()) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setWordWrap(true);
  // The peer's screen name is shown in them: as written, never as markup.
  l->setTextFormat(Qt::PlainText);
  return l;
}

}  // namespace

// ---- FbInternetHost ----

FbInternetHost::FbInternetHost(QWidget* parent) : QDialog(parent) {
  g_host = this;
  setObjectName(QStringLiteral("FbInternetHost"));
  setWindowTitle(QStringLiteral("Host Internet Game Session"));
  setWindowIcon(QApplication::windowIcon());
  setModal(false);
  message_ = Label(this, "MESSAGELABEL");
  message_->setAlignment(Qt::AlignCenter);
  message_->setMinimumHeight(48);
  accept_ = Button(this, "ACCEPTCommand", QStringLiteral("Accept Call"));
  decline_ = Button(this, "DECLINECommand", QStringLiteral("Decline Call"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(accept_);
  buttons->addWidget(decline_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(message_, 1);
  layout->addLayout(buttons);
  connect(accept_, &QPushButton::clicked, this, [] { HostAccept(); });
  connect(decline_, &QPushButton::clicked, this, [] { HostDecline(); });
}

void FbInternetHost::Refresh() {
  const HostWindowValues& v = InternetSession.Host;
  setWindowTitle(v.Caption.empty() ? QStringLiteral("Host Internet Game Session") : Text(v.Caption));
  accept_->setEnabled(v.AcceptEnabled);
  decline_->setEnabled(v.DeclineEnabled);
  message_->setText(Text(v.MessageLabel));
  // Acts only when flag and window disagree, so refreshing an open window neither resizes it nor
  // brings it to the front. The texts are set first so that it opens with current ones.
  if (v.Visible && !isVisible()) {
    SizeFromDesign(*this, QSize(420, 180), 0.45, 0.35);
    show();
    raise();
  } else if (!v.Visible && isVisible()) {
    // hide() sends no close event, so a window hidden by the session does not run
    // HostWindowClosed.
    hide();
  }
}

void FbInternetHost::closeEvent(QCloseEvent* event) {
  // Closing the window stops hosting: the port closes and no call reopens it.
  HostWindowClosed();
  event->accept();
}

// ---- FbInternetClient ----

FbInternetClient::FbInternetClient(QWidget* parent) : QDialog(parent) {
  g_client = this;
  setObjectName(QStringLiteral("FbInternetClient"));
  setWindowTitle(QStringLiteral("Join Internet Game Session"));
  setWindowIcon(QApplication::windowIcon());
  setModal(false);
  auto* grid = new QGridLayout;
  myScreen_ = new QLineEdit(this);
  myScreen_->setObjectName(QStringLiteral("MyScreenText"));
  myScreen_->setMaxLength(25);
  ipList_ = new QComboBox(this);
  ipList_->setObjectName(QStringLiteral("IPlist"));
  ipText_ = new QLineEdit(this);
  ipText_->setObjectName(QStringLiteral("IPText"));
  grid->addWidget(Label(this, "ScreenNameLabel", QStringLiteral("My Screen Name:")), 0, 0);
  grid->addWidget(myScreen_, 0, 1);
  grid->addWidget(Label(this, "LoadAddressLabel", QStringLiteral("Load IP Address")), 1, 0);
  grid->addWidget(ipList_, 1, 1);
  grid->addWidget(Label(this, "AddressLabel", QStringLiteral("IP Address")), 2, 0);
  grid->addWidget(ipText_, 2, 1);
  grid->setColumnStretch(1, 1);
  message_ = Label(this, "MESSAGELabel");
  message_->setAlignment(Qt::AlignCenter);
  connect_ = Button(this, "CONNECTCommand", QStringLiteral("Connect"));
  cancel_ = Button(this, "CancelCommand", QStringLiteral("Cancel"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(connect_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(message_, 1);
  layout->addLayout(buttons);

  // textEdited is sent for typing and not for setText, so Refresh does not report its own text as
  // an edit; refreshing_ guards the same thing a second time.
  connect(myScreen_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!refreshing_) ClientScreenNameChanged(Utf8ToCp1252(text.toStdString()));
  });
  connect(ipText_, &QLineEdit::textEdited, this, [](const QString& text) {
    InternetSession.Client.IPText = Utf8ToCp1252(text.toStdString());
  });
  // activated comes only from a choice by the user, even of the row already chosen. The row is the
  // index in Client.IPlist, since Refresh adds the lines in that order.
  connect(ipList_, qOverload<int>(&QComboBox::activated), this, [](int row) { ClientAddressChosen(row); });
  connect(connect_, &QPushButton::clicked, this, [] { ClientConnect(); });
  connect(cancel_, &QPushButton::clicked, this, [] { ClientCancel(); });
}

void FbInternetClient::Refresh() {
  const ClientWindowValues& v = InternetSession.Client;
  refreshing_ = true;
  // setText moves the cursor to the end, so a box that already holds the text is not touched while
  // the user types in it.
  if (myScreen_->text() != Text(v.MyScreenText)) myScreen_->setText(Text(v.MyScreenText));
  QStringList lines;
  for (const std::string& line : v.IPlist) lines << Text(line);
  QStringList current;
  for (int i = 0; i < ipList_->count(); ++i) current << ipList_->itemText(i);
  // The list is rebuilt only when a line differs, which keeps the user's choice through other
  // refreshes. Filling an empty combo box selects its first row, so the index is put back to -1
  // and no address looks chosen.
  if (current != lines) {
    ipList_->clear();
    ipList_->addItems(lines);
    ipList_->setCurrentIndex(-1);
  }
  if (ipText_->text() != Text(v.IPText)) ipText_->setText(Text(v.IPText));
  connect_->setEnabled(v.ConnectEnabled);
  message_->setText(Text(v.MessageLabel));
  refreshing_ = false;
  if (v.Visible && !isVisible()) {
    SizeFromDesign(*this, QSize(460, 240), 0.5, 0.35);
    show();
    raise();
  } else if (!v.Visible && isVisible()) {
    hide();
  }
}

void FbInternetClient::closeEvent(QCloseEvent* event) {
  // Without this the next Refresh would find Visible still true and show the closed window again.
  InternetSession.Client.Visible = false;
  event->accept();
}

// ---- FBINTERNETCALL ----

FBINTERNETCALL::FBINTERNETCALL(QWidget* parent) : QDialog(parent) {
  g_call = this;
  setObjectName(QStringLiteral("FBINTERNETCALL"));
  setWindowTitle(QStringLiteral("Select a team for your internet opponent."));
  setWindowIcon(QApplication::windowIcon());
  setModal(true);
  message_ = Label(this, "MessageLabel");
  command1_ = Button(this, "Command1", QString());
  command2_ = Button(this, "Command2", QString());
  decline_ = Button(this, "DECLINECommand", QStringLiteral("Play this game locally"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(message_);
  layout->addWidget(command1_);
  layout->addWidget(command2_);
  layout->addWidget(decline_);
  connect(command1_, &QPushButton::clicked, this, [] { CallWindowChooseSide(1); });
  connect(command2_, &QPushButton::clicked, this, [] { CallWindowChooseSide(2); });
  connect(decline_, &QPushButton::clicked, this, [] { CallWindowDecline(); });
  // However the window closes, the session no longer counts it as open.
  connect(this, &QDialog::finished, this, [] { InternetSession.Call.Visible = false; });
}

void FBINTERNETCALL::Activate() {
  SizeFromDesign(*this, QSize(480, 220), 0.4, 0.4);
  // Must come before Refresh, which draws the values the session holds after this call.
  ActivateCallWindow();
  Refresh();
}

void FBINTERNETCALL::Refresh() {
  const CallWindowValues& v = InternetSession.Call;
  command1_->setText(Text(v.Command1));
  command2_->setText(Text(v.Command2));
  if (!v.Visible && isVisible()) {
    // done() ends the modal loop and sends finished without passing through reject(), so the user
    // is not asked about a closing the session itself ordered.
    done(QDialog::Accepted);
    hide();
  }
}

void FBINTERNETCALL::reject() {
  // The session's ending has already closed the window when the user leaves it; on No it stays.
  if (!CallWindowClosed()) return;
  // CallWindowClosed may already have led to Refresh and its done(); the test keeps finished from
  // being sent a second time.
  if (isVisible()) QDialog::reject();
}

FbInternetHost* LoadedInternetHost() { return g_host; }
FbInternetClient* LoadedInternetClient() { return g_client; }
FBINTERNETCALL* LoadedInternetCall() { return g_call; }

void RegisterInternetWindows() {
  RegisterWindow("FbInternetHost", RegisteredWindow{
                                       [] {
                                         // The window is made at its first opening and kept.
                                         // Refresh shows it only if Host.Visible is already true;
                                         // the client's opener below sets its flag itself.
                                         if (!g_host) new FbInternetHost;
                                         g_host->Refresh();
                                       },
                                       [] { return g_host && g_host->isVisible(); },
                                   });
  RegisterWindow("FbInternetClient", RegisteredWindow{
                                         [] {
                                           if (!g_client) new FbInternetClient;
                                           InternetSession.Client.Visible = true;
                                           g_client->Refresh();
                                         },
                                         [] { return g_client && g_client->isVisible(); },
                                     });
  RegisterModalDialog<FBINTERNETCALL>("FBINTERNETCALL");
  // These hooks may be called before a window exists. Nothing is lost then, as a window made later
  // draws the current values.
  InternetSession.RefreshHostWindow = [] {
    if (g_host) g_host->Refresh();
  };
  InternetSession.RefreshClientWindow = [] {
    if (g_client) g_client->Refresh();
  };
  InternetSession.RefreshCallWindow = [] {
    if (g_call) g_call->Refresh();
  };
  InternetSession.CancelGameSetupWindow = [] {
    // The rejection waits for the event loop, so the dialog does not close inside the call that
    // asked for it. With setup as the timer's context the call is dropped if the dialog is deleted
    // first, and visibility is tested again because it may have closed meanwhile.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* setup = qobject_cast<QDialog*>(w); setup && setup->isVisible() && w->objectName() == QLatin1String("GAMESETUP"))
        QTimer::singleShot(0, setup, [setup] {
          if (setup->isVisible()) setup->reject();
        });
  };
  InternetSession.RaiseClientWindow = [] {
    if (g_client && g_client->isVisible()) {
      g_client->raise();
      g_client->activateWindow();
    }
  };
}

}  // namespace gv
