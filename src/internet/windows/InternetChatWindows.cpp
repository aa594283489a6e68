/*
 * Builds the three internet dialogs (chat, address book and settings) and ties them to the
 * program's own state. Widgets pass edits to plain functions such as ChatSendCommand or
 * AddressBookAddMember, which work on shared objects (InternetChat, AddressBookWindow,
 * InternetSettingsWindow), and the dialogs then redraw themselves from those objects. One pointer
 * per dialog holds its single instance, set in the constructor and cleared in the destructor.
 * RegisterInternetChatWindows must run before other code can open a dialog by name or reach the
 * chat window through its hooks.
 */
#include "internet/windows/InternetChatWindows.h"
#include "platform/qt/GridTable.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

#include "internet/AddressBookEditing.h"
#include "internet/Chat.h"
#include "internet/InternetPlay.h"
#include "internet/InternetSession.h"
#include "internet/InternetSettingsEditing.h"
#include "league/ProgramSettings.h"
#include "platform/WindowOpener.h"
#include "platform/Texts.h"
#include "platform/qt/ScreenFit.h"
#include "platform/qt/StockPictures.h"

namespace gv {

namespace {

// Null until the window is first opened. Hiding a window keeps its pointer set, so a non-null
// pointer means the window exists, not that it is on screen.
FbInternetChat* g_chatWindow = nullptr;
FBADDRESSBOOK* g_addressBookWindow = nullptr;
FBInternetSettings* g_settingsWindow = nullptr;

// The shared state holds Windows-1252 bytes and Qt holds Unicode, so text crosses through this
// pair in both directions. Passing the bytes to Qt unconverted would garble accented letters.
QString ChatwinText(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
std::string ChatwinStd(const QString& text) { return Utf8ToCp1252(text.toStdString()); }
// Red sits in the low byte, then green, then blue; higher bits are ignored. For example 0x004000
// gives red 0, green 64, blue 0.
QColor ChatwinColour(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QPushButton* ChatwinButton(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setMinimumHeight(30);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in an edit box
  // would then press one of them. With this off, only a button explicitly made the default answers
  // Enter.
  b->setAutoDefault(false);
  return b;
}

QLabel* ChatwinLabel(QWidget* parent, const char* name, const QString& caption = QString()) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(QString::fromLatin1(name));
  // Names and lines come from the peer: as written, never as markup.
  l->setTextFormat(Qt::PlainText);
  return l;
}

QLineEdit* ChatwinEdit(QWidget* parent, const char* name, int maxLength = 0) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  // Zero leaves QLineEdit's own limit in place. A limit given here also cuts text set by code, not
  // only what is typed.
  if (maxLength > 0) e->setMaxLength(maxLength);
  return e;
}

QCheckBox* ChatwinCheck(QWidget* parent, const char* name, const QString& caption) {
  auto* c = new QCheckBox(caption, parent);
  c->setObjectName(QString::fromLatin1(name));
  return c;
}

// One row of a field grid: the caption's label (its own name) beside the edit box.
struct ChatwinFieldRow {
  const char* labelName;
  const char* caption;
  QLineEdit* edit;
};

// Captions down the left, edit boxes taking the rest of the width.
QGridLayout* ChatwinFieldGrid(QWidget* parent, std::initializer_list<ChatwinFieldRow> rows) {
  // The grid starts without a parent. The caller has to add it to a layout of the same parent
  // widget, which then takes ownership of it.
  auto* grid = new QGridLayout;
  int row = 0;
  for (const ChatwinFieldRow& r : rows) {
    grid->addWidget(ChatwinLabel(parent, r.labelName, QString::fromLatin1(r.caption)), row, 0);
    grid->addWidget(r.edit, row, 1);
    ++row;
  }
  // Column 0 keeps stretch 0, so the captions stay at their natural width and extra width goes to
  // the edit boxes.
  grid->setColumnStretch(1, 1);
  return grid;
}

// A list whose rows are `lines`, rewritten only when they differ.
void ChatwinFillList(QListWidget* list, const std::vector<std::string>& lines) {
  // Both sides are compared as Qt strings, after conversion, because that is the form the list
  // items hold.
  QStringList wanted;
  for (const std::string& line : lines) wanted << ChatwinText(line);
  QStringList current;
  for (int i = 0; i < list->count(); ++i) current << list->item(i)->text();
  // Leaving an unchanged list alone keeps its selection and scroll position and sends no selection
  // signals.
  if (current == wanted) return;
  // Clearing drops the current row and signals the change, so a caller that wants a row selected
  // must set it again after this call.
  list->clear();
  list->addItems(wanted);
}

// setText moves the cursor to the end and clears the undo history. Skipping it when the text
// already matches lets a refresh run while the user is typing in the middle of a line.
void ChatwinSetText(QLineEdit* edit, const std::string& text) {
  if (edit->text() != ChatwinText(text)) edit->setText(ChatwinText(text));
}

}  // namespace

// ---- FbInternetChat ----

FbInternetChat::FbInternetChat(QWidget* parent) : QDialog(parent) {
  // The openers discard the result of new and read this pointer instead, so the constructor has to
  // set it.
  g_chatWindow = this;
  setObjectName(QStringLiteral("FbInternetChat"));
  setWindowTitle(QStringLiteral("Gridvane! ZO Daredizo Chat"));
  setWindowIcon(QApplication::windowIcon());
  setModal(false);

  auto* coaches = new QHBoxLayout;
  // Both arrays are indexed by the side number itself, 1 or 2, the same number DisplayManager and
  // ChatManagerOf take.
  for (int side = 1; side <= 2; ++side) {
    image_[side] = ChatwinLabel(this, side == 1 ? "ManagerImage1" : "ManagerImage2");
    image_[side]->setFixedSize(72, 72);
    image_[side]->setAlignment(Qt::AlignCenter);
    name_[side] = ChatwinLabel(this, side == 1 ? "ManagerName1" : "ManagerName2", QStringLiteral("Coach"));
    name_[side]->setAlignment(Qt::AlignCenter);
    name_[side]->setMinimumHeight(40);
    // Without this the label would not paint the palette's Window colour, and the side's colour
    // set in DisplayManager would not show.
    name_[side]->setAutoFillBackground(true);
  }
  shape_ = new QFrame(this);
  shape_->setObjectName(QStringLiteral("IntShape"));
  shape_->setFixedSize(24, 24);
  shape_->setAutoFillBackground(true);
  coaches->addWidget(image_[1]);
  coaches->addWidget(name_[1], 1);
  coaches->addWidget(shape_, 0, Qt::AlignCenter);
  coaches->addWidget(name_[2], 1);
  coaches->addWidget(image_[2]);

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("ChatList"));
  text_ = ChatwinEdit(this, "ChatText");
  auto* send = ChatwinButton(this, "SENDCommand", QStringLiteral("Send"));
  // Enter in the typed line sends it.
  send->setDefault(true);
  auto* typing = new QHBoxLayout;
  typing->addWidget(text_, 1);
  typing->addWidget(send);

  narrator_ = ChatwinCheck(this, "NarratorCheck", QStringLiteral("Narrate Incoming Messages"));
  // The box takes the setting only here; Refresh does not touch it. A value other than 1 leaves it
  // unticked.
  narrator_->setChecked(ProgramSettings.NarrateChatMessages == 1);
  auto* clear = ChatwinButton(this, "CLEARCommand", QStringLiteral("Clear"));
  auto* hideButton = ChatwinButton(this, "HIDECommand", QStringLiteral("Hide"));
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(narrator_, 1);
  bottom->addWidget(clear);
  bottom->addWidget(hideButton);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(coaches);
  layout->addWidget(list_, 1);
  layout->addLayout(typing);
  layout->addLayout(bottom);

  // textEdited fires for the user's typing but not for setText, so a refresh that rewrites the box
  // does not come back through here. Storing each keystroke also means a refresh caused by an
  // incoming line finds the same text and leaves it alone.
  connect(text_, &QLineEdit::textEdited, this, [](const QString& t) { InternetChat.ChatText = ChatwinStd(t); });
  connect(send, &QPushButton::clicked, this, [this] {
    // The box is read again so that the command gets exactly what is showing. The refresh
    // afterwards puts back whatever the command left in ChatText.
    InternetChat.ChatText = ChatwinStd(text_->text());
    ChatSendCommand(InternetChat.ChatText);
    Refresh();
  });
  connect(clear, &QPushButton::clicked, this, [this] {
    ChatClearCommand();
    Refresh();
  });
  connect(narrator_, &QCheckBox::clicked, this, [](bool on) { ChatNarratorChanged(on); });
  connect(hideButton, &QPushButton::clicked, this, [this] {
    // The narrator tick is handed over before the window goes. The window is only hidden, so its
    // widgets keep their contents for the next opening.
    ChatHideCommand(narrator_->isChecked());
    hide();
  });
  SizeFromDesign(*this, QSize(520, 360), 0.6, 0.6);
}

FbInternetChat::~FbInternetChat() {
  // Openers and hooks test this pointer before using it, so it must not outlive the window. The
  // comparison keeps a dying window from clearing the pointer to another one.
  if (g_chatWindow == this) g_chatWindow = nullptr;
}

// The full redraw, coaches' panels included. Refresh alone covers the list, the typed line and the
// coloured shape, so a changed name or picture shows only after this.
void FbInternetChat::Activate() {
  // Each side in turn, with the window's own counter: the game's current slot is left alone.
  for (int side = 1; side <= 2; ++side) DisplayManager(side);
  Refresh();
}

void FbInternetChat::DisplayManager(int side) {
  const ChatManagerView view = ChatManagerOf(side);
  QString caption = ChatwinText(view.Caption);
  // The caption's lines may be separated by carriage returns, while the label breaks plain text at
  // line feeds: "A\rB" becomes two lines.
  caption.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  name_[side]->setText(caption);
  QPalette palette = name_[side]->palette();
  SetTextColour(palette, QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::Window, ChatwinColour(view.BackColor));
  name_[side]->setPalette(palette);
  // Records on the label which picture file is on display. It is emptied below when the stock
  // picture takes over.
  name_[side]->setProperty("pictureFile", ChatwinText(view.PicturePath));
  image_[side]->setVisible(true);
  // An empty path goes straight to the stock picture; a path for which ShowPictureFile returns
  // false gets there too, so the side still has its helmet picture requested.
  if (view.PicturePath.empty() || !ShowPictureFile(image_[side], view.PicturePath)) {
    name_[side]->setProperty("pictureFile", QString());
    ShowStockPicture(image_[side], view.HelmetName);
  }
}

void FbInternetChat::Refresh() {
  ChatwinFillList(list_, InternetChat.ChatList);
  // The range is checked against the list just filled. With three lines, 0 to 2 select and scroll
  // to a line, while -1 or 3 leaves the selection as it is.
  if (InternetChat.SelectedLine >= 0 && InternetChat.SelectedLine < list_->count()) {
    list_->setCurrentRow(InternetChat.SelectedLine);
    list_->scrollToItem(list_->item(InternetChat.SelectedLine));
  }
  ChatwinSetText(text_, InternetChat.ChatText);
  QPalette palette = shape_->palette();
  palette.setColor(QPalette::Window, ChatwinColour(InternetTurn.ChatShapeColor));
  shape_->setPalette(palette);
}

// ---- FBADDRESSBOOK ----

FBADDRESSBOOK::FBADDRESSBOOK(QWidget* parent) : QDialog(parent) {
  g_addressBookWindow = this;
  setObjectName(QStringLiteral("FBADDRESSBOOK"));
  setWindowTitle(QStringLiteral("Gridvane! ZO Daredizo Address Book"));
  setWindowIcon(QApplication::windowIcon());
  setModal(false);
  // The rules select by object name, so they apply only while the name set above stays the same.
  // They turn labels, check boxes and group titles white on dark green; edit boxes and the member
  // list are not named.
  setStyleSheet(QStringLiteral("QDialog#FBADDRESSBOOK { background-color: rgb(0, 64, 0); }"
                               "QDialog#FBADDRESSBOOK QLabel, QDialog#FBADDRESSBOOK QCheckBox,"
                               "QDialog#FBADDRESSBOOK QGroupBox { color: white; }"));

  folder_ = ChatwinLabel(this, "Label1");
  folder_->setWordWrap(true);
  leagueName_ = ChatwinEdit(this, "LeagueNameText", 40);
  myScreen_ = ChatwinEdit(this, "MyScreenNameText", 25);
  myIp_ = ChatwinEdit(this, "MyIpAddressText", 23);
  auto* own = ChatwinFieldGrid(this, {{"LeagueNameLabel", "League Name", leagueName_},
                                       {"MyScreenNameLabel", "My Screen Name", myScreen_},
                                       {"MyIpAddressLabel", "My IP Address", myIp_}});

  auto* membersFrame = new QGroupBox(QStringLiteral("League Members"), this);
  membersFrame->setObjectName(QStringLiteral("MembersFrame"));
  members_ = new QListWidget(membersFrame);
  members_->setObjectName(QStringLiteral("MemberList"));
  member_ = ChatwinEdit(membersFrame, "MemberText", 70);
  email_ = ChatwinEdit(membersFrame, "EmailText", 70);
  ip_ = ChatwinEdit(membersFrame, "IPtext", 25);
  auto* fields = ChatwinFieldGrid(membersFrame, {{"MemberLabel", "Member Name", member_},
                                                 {"EmailLabel", "Email Address", email_},
                                                 {"IPLabel", "IP Address", ip_}});
  auto* statusFrame = new QGroupBox(QStringLiteral("Status"), membersFrame);
  statusFrame->setObjectName(QStringLiteral("StatusFrame"));
  statistician_ = ChatwinCheck(statusFrame, "LeagueStatisticianCheck", QStringLiteral("League Statistician"));
  autoReport_ = ChatwinCheck(statusFrame, "AutoReportCheck", QStringLiteral("Send Automatic Game Reports"));
  auto* status = new QVBoxLayout(statusFrame);
  status->addWidget(statistician_);
  status->addWidget(autoReport_);
  auto* add = ChatwinButton(membersFrame, "AddCommand", QStringLiteral("Add Member"));
  auto* remove = ChatwinButton(membersFrame, "DeleteCommand", QStringLiteral("Delete Member"));
  auto* memberButtons = new QHBoxLayout;
  memberButtons->addWidget(add);
  memberButtons->addWidget(remove);
  auto* right = new QVBoxLayout;
  right->addLayout(fields);
  right->addWidget(statusFrame);
  right->addStretch(1);
  right->addLayout(memberButtons);
  auto* frameLayout = new QHBoxLayout(membersFrame);
  frameLayout->addWidget(members_, 1);
  frameLayout->addLayout(right, 2);

  auto* save = ChatwinButton(this, "Command2", QStringLiteral("Save Changes"));
  auto* cancel = ChatwinButton(this, "Command1", QStringLiteral("Cancel"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(folder_);
  layout->addLayout(own);
  layout->addWidget(membersFrame, 1);
  layout->addLayout(buttons);

  const auto rowChosen = [this](int row) {
    // Refresh fills the list and sets its row, which fires the same signal. Without the flag that
    // would count as a choice and call Refresh again from within itself. Row -1 means nothing is
    // selected.
    if (refreshing_ || row < 0) return;
    AddressBookMemberClicked(row);
    Refresh();
  };
  connect(members_, &QListWidget::currentRowChanged, this, rowChosen);
  // Clicking the row that is already current changes no row, so this signal is needed to load that
  // member again. Clicking a different row runs the handler for both signals.
  connect(members_, &QListWidget::itemClicked, this, [this, rowChosen](QListWidgetItem* item) {
    rowChosen(members_->row(item));
  });
  // Connects a box to its edit function, called when the box loses focus or Enter is pressed
  // rather than at each keystroke. The inner lambda copies edit and edited because it outlives
  // this constructor.
  const auto left = [this](QLineEdit* edit, void (*edited)(const std::string&)) {
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, edited] {
      if (refreshing_) return;
      edited(ChatwinStd(edit->text()));
      Refresh();
    });
  };
  left(member_, AddressBookMemberNameEdited);
  left(email_, AddressBookEmailEdited);
  left(ip_, AddressBookIpEdited);
  left(myScreen_, AddressBookScreenNameEdited);
  left(leagueName_, AddressBookLeagueNameEdited);
  // Handed over at every keystroke and without a refresh, so this box has nothing pending when a
  // button is pressed and CommitFocusedBox leaves it out.
  connect(myIp_, &QLineEdit::textEdited, this, [](const QString& t) { AddressBookMyIpEdited(ChatwinStd(t)); });
  // clicked fires for the user only, so the setChecked calls in Refresh do not report back as
  // changes.
  connect(statistician_, &QCheckBox::clicked, this, [](bool on) { AddressBookStatisticianChanged(on); });
  connect(autoReport_, &QCheckBox::clicked, this, [](bool on) { AddressBookAutoReportChanged(on); });
  connect(add, &QPushButton::clicked, this, [this] {
    // Pressing a button does not move the focus on every platform, so a box may still hold text it
    // has not handed over. It is committed first so that the command works on the edited member.
    CommitFocusedBox();
    AddressBookAddMember();
    Refresh();
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    CommitFocusedBox();
    AddressBookDeleteMember();
    Refresh();
  });
  connect(save, &QPushButton::clicked, this, [this] {
    CommitFocusedBox();
    // Read after the commit, whose refresh may have rewritten the boxes with the values the edit
    // functions settled on.
    AddressBookWindow.MyScreenNameText = ChatwinStd(myScreen_->text());
    AddressBookWindow.MyIpAddressText = ChatwinStd(myIp_->text());
    AddressBookWindow.LeagueNameText = ChatwinStd(leagueName_->text());
    // A book that could not be written keeps the window open with its edits.
    if (AddressBookSaveChanges()) hide();
    Refresh();
  });
  // Only hides: edits already passed to the edit functions stay in AddressBookWindow, and the next
  // opening runs ActivateAddressBook before showing anything.
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
  SizeFromDesign(*this, QSize(720, 480), 0.9, 0.95);
}

FBADDRESSBOOK::~FBADDRESSBOOK() {
  if (g_addressBookWindow == this) g_addressBookWindow = nullptr;
}

// Emits editingFinished by hand for the box that has the focus, so its usual handler runs, refresh
// included. The focus is read once, so at most one box matches; with the focus elsewhere nothing
// happens.
void FBADDRESSBOOK::CommitFocusedBox() {
  QWidget* focus = focusWidget();
  for (QLineEdit* edit : {member_, email_, ip_, myScreen_, leagueName_}) {
    if (focus == edit) emit edit->editingFinished();
  }
}

void FBADDRESSBOOK::Activate() {
  ActivateAddressBook();
  Refresh();
}

void FBADDRESSBOOK::Refresh() {
  const AddressBookWindowValues& w = AddressBookWindow;
  // Holds off the row and edit handlers while the widgets are being filled. It has to be cleared
  // at the end, or later edits would be ignored.
  refreshing_ = true;
  folder_->setText(ChatwinText(w.Label1));
  ChatwinSetText(leagueName_, w.LeagueNameText);
  ChatwinSetText(myScreen_, w.MyScreenNameText);
  ChatwinSetText(myIp_, w.MyIpAddressText);
  ChatwinFillList(members_, w.MemberList);
  // Finds the list row of the current member, as rows and member numbers differ: with numbers 4,
  // 7, 9 and current member 7 the row is 1. If none matches it stays -1, which clears the
  // selection; if several match, the last wins.
  int row = -1;
  for (std::size_t i = 0; i < w.MemberListNumbers.size(); ++i)
    if (w.MemberListNumbers[i] == w.CurrentMemberNumber) row = static_cast<int>(i);
  // Must follow the filling of the list, since a rewritten list has lost its current row.
  members_->setCurrentRow(row);
  ChatwinSetText(member_, w.MemberText);
  ChatwinSetText(email_, w.EmailText);
  ChatwinSetText(ip_, w.IPtext);
  statistician_->setChecked(w.LeagueStatisticianCheck);
  autoReport_->setChecked(w.AutoReportCheck);
  refreshing_ = false;
}

// ---- FBInternetSettings ----

FBInternetSettings::FBInternetSettings(QWidget* parent) : QDialog(parent) {
  g_settingsWindow = this;
  setObjectName(QStringLiteral("FBInternetSettings"));
  setWindowTitle(QStringLiteral("Internet Settings"));
  setWindowIcon(QApplication::windowIcon());
  setModal(false);
  myScreen_ = ChatwinEdit(this, "MyScreenNameText", 25);
  myIp_ = ChatwinEdit(this, "MyIpAddressText", 23);
  auto* own = ChatwinFieldGrid(this, {{"MyScreenNameLabel", "My Screen Name", myScreen_},
                                       {"MyIpAddressLabel", "My IP Address", myIp_}});
  auto* note = ChatwinLabel(this, "Label1",
                            QStringLiteral("To receive scores with a dynamic IP address your screen name must match "
                                           "your member name in the league address book."));
  note->setWordWrap(true);
  auto* ipSend = ChatwinButton(this, "IpSendCommand", QStringLiteral("Send Dynamic IP Address to  League Members"));
  auto* live = new QGroupBox(QStringLiteral("Live Score Updates"), this);
  live->setObjectName(QStringLiteral("LiveScoreFrame"));
  receive_ = ChatwinCheck(live, "ReceiveLiveScoreUpdatesCheck", QStringLiteral("Receive Live Score Updates"));
  send_ = ChatwinCheck(live, "SendLiveScoreUpdatesCheck", QStringLiteral("Send Live Score Updates"));
  always_ = ChatwinCheck(live, "AlwaysDisplayLiveUpdatesCheck",
                         QStringLiteral("Always Display Live Score Updates Box When Opening Gridvane Software"));
  auto* liveLayout = new QVBoxLayout(live);
  liveLayout->addWidget(receive_);
  liveLayout->addWidget(send_);
  liveLayout->addWidget(always_);
  auto* ok = ChatwinButton(this, "OkCommand", QStringLiteral("Ok"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ipSend);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(own);
  layout->addWidget(note);
  layout->addWidget(live);
  layout->addLayout(buttons);

  // textChanged also fires when code sets the text, unlike textEdited, so the flag is what tells
  // the user's typing from the filling in Activate.
  connect(myScreen_, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (!refreshing_) InternetSettingsScreenNameChanged(ChatwinStd(t));
  });
  connect(myIp_, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (!refreshing_) InternetSettingsMyIpChanged(ChatwinStd(t));
  });
  // Sending the address has no effect: the button stays in its place, disabled, so no press
  // goes unanswered.
  ipSend->setEnabled(false);
  connect(ok, &QPushButton::clicked, this, [this] {
    // The ticks are read only here, while the two text boxes report each change as it is made. If
    // the window is closed another way, changed ticks are not passed on, and the next Activate
    // sets them again from InternetSettingsWindow.
    InternetSettingsOk(receive_->isChecked(), send_->isChecked(), always_->isChecked());
    hide();
  });
  LoadInternetSettings();
  SizeFromDesign(*this, QSize(560, 300), 0.4, 0.45);
}

FBInternetSettings::~FBInternetSettings() {
  if (g_settingsWindow == this) g_settingsWindow = nullptr;
}

// Updates the shared values first, then copies them into the widgets under the flag. The
// constructor leaves the boxes unfilled, so a new window needs this call before it shows the
// settings.
void FBInternetSettings::Activate() {
  ActivateInternetSettings();
  const InternetSettingsWindowValues& w = InternetSettingsWindow;
  refreshing_ = true;
  ChatwinSetText(myScreen_, w.MyScreenNameText);
  ChatwinSetText(myIp_, w.MyIpAddressText);
  receive_->setChecked(w.ReceiveLiveScoreUpdatesCheck);
  send_->setChecked(w.SendLiveScoreUpdatesCheck);
  always_->setChecked(w.AlwaysDisplayLiveUpdatesCheck);
  refreshing_ = false;
}

// These return null before the first opening and may return a hidden window afterwards, so callers
// must check for both.
FbInternetChat* LoadedInternetChat() { return g_chatWindow; }
FBADDRESSBOOK* LoadedAddressBook() { return g_addressBookWindow; }
FBInternetSettings* LoadedInternetSettings() { return g_settingsWindow; }

namespace {

template <class Window>
void ChatwinShow(Window* window) {
  // showNormal also restores a minimised window; raise and activateWindow then bring it to the
  // front and ask for keyboard focus, which a plain show does not do for a window already open.
  window->showNormal();
  window->raise();
  window->activateWindow();
}

}  // namespace

void RegisterInternetChatWindows() {
  RegisterWindow("FbInternetChat", RegisteredWindow{
                                       [] {
                                         // Created without a parent, as a window of its own, and
                                         // kept for later openings; the constructor stores the
                                         // pointer used on the next lines.
                                         if (!g_chatWindow) new FbInternetChat;
                                         ChatwinShow(g_chatWindow);
                                         g_chatWindow->Activate();
                                       },
                                       [] { return g_chatWindow && g_chatWindow->isVisible(); },
                                   });
  RegisterWindow("FBADDRESSBOOK", RegisteredWindow{
                                      [] {
                                        if (!g_addressBookWindow) new FBADDRESSBOOK;
                                        // Filled before it is shown, so the previous contents do
                                        // not appear first.
                                        g_addressBookWindow->Activate();
                                        ChatwinShow(g_addressBookWindow);
                                      },
                                      [] { return g_addressBookWindow && g_addressBookWindow->isVisible(); },
                                  });
  RegisterWindow("FBInternetSettings", RegisteredWindow{
                                           [] {
                                             if (!g_settingsWindow) new FBInternetSettings;
                                             g_settingsWindow->Activate();
                                             ChatwinShow(g_settingsWindow);
                                           },
                                           [] { return g_settingsWindow && g_settingsWindow->isVisible(); },
                                       });
  InternetChat.ShowWindow = [] {
    const bool first = g_chatWindow == nullptr;
    if (first) new FbInternetChat;
    // Has to be read before ChatwinShow, after which the window counts as visible. A window
    // already on screen is only brought forward, without redrawing the coaches' panels.
    const bool wasHidden = !g_chatWindow->isVisible();
    ChatwinShow(g_chatWindow);
    if (first || wasHidden) g_chatWindow->Activate();
  };
  InternetChat.Refresh = [] {
    // Does nothing until the chat window has been created; lines that arrive earlier appear when
    // its first Activate fills the list from InternetChat.
    if (g_chatWindow) g_chatWindow->Refresh();
  };
  InternetSession.HideChatWindow = [] {
    // Hides the window without ChatHideCommand, so unlike the Hide button it does not pass on the
    // narrator tick.
    if (g_chatWindow) g_chatWindow->hide();
  };
}

}  // namespace gv
