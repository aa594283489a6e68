// The chat window, the league address book and the internet settings on the offscreen
// platform: opened through the game window's internet menu and the main window's items, typed
// into and clicked, and read as the user sees them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "display/MediaNames.h"
#include "engine/EngineHooks.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "internet/AddressBookEditing.h"
#include "internet/Chat.h"
#include "internet/InternetCatalogue.h"
#include "internet/InternetSession.h"
#include "internet/windows/InternetChatWindows.h"
#include "internet/windows/InternetWindows.h"
#include "league/AddressBook.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "mainwindow/MainCommands.h"
#include "platform/WindowOpener.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/qt/StockPictures.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"

namespace gv {
namespace {

// Finds a control by its object name at any depth below the window. The result is null when no
// child has both that name and the type T, so a wrong type fails like a wrong name.
template <class T>
T* ChatChild(QWidget& w, const char* name) {
  return w.findChild<T*>(QString::fromLatin1(name));
}

// Reads the rows from top to bottom, so a comparison with the result checks the order as well as
// the texts.
std::vector<std::string> ListRows(QListWidget* list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list->count(); ++i) rows.push_back(list->item(i)->text().toStdString());
  return rows;
}

// Every named control lies inside the window and apart from the others.
void ExpectControlsApart(QWidget& window, const std::vector<const char*>& names) {
  // A failed assertion in here leaves this helper but not the test that called it.
  std::vector<std::pair<std::string, QRect>> parts;
  for (const char* n : names) {
    auto* w = ChatChild<QWidget>(window, n);
    ASSERT_NE(w, nullptr) << n;
    ASSERT_TRUE(w->isVisible()) << n;
    // A control's own position is relative to its parent, which may be a frame. Mapping to the
    // window puts all the rectangles in one coordinate system, so controls in different frames can
    // be compared.
    parts.emplace_back(n, QRect(w->mapTo(&window, QPoint(0, 0)), w->size()));
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_TRUE(window.rect().contains(parts[i].second)) << parts[i].first;
    // Starting at i + 1 compares each pair once and no control with itself. Rectangles that merely
    // touch pass: one covering x 0 to 9 and one starting at x 10 do not intersect.
    for (std::size_t j = i + 1; j < parts.size(); ++j)
      EXPECT_FALSE(parts[i].second.intersects(parts[j].second)) << parts[i].first << " / " << parts[j].first;
  }
}

// A click on the check box's mark, where the user clicks.
void ClickCheck(QCheckBox* box) {
  ASSERT_NE(box, nullptr);
  // A check box may be wider than its mark and caption, and a click on the empty part toggles
  // nothing. Eight pixels from the left edge, at half the height, falls on the mark.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// Builds the message the peer should see: "CHAT", 16 blanks, then the text, padded to 80
// characters. That leaves 60 for the text: "gg" is followed by 58 blanks, and a longer text would
// be cut by the resize.
std::string ChatMessageOf(const std::string& text) {
  std::string m = "CHAT" + std::string(16, ' ') + text;
  m.resize(80, ' ');
  return m;
}

class InternetChatWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetScreen(1920, 1080);
    // Clearing before registering keeps openers left by an earlier test out of this one.
    ClearRegisteredWindows();
    RegisterInternetWindows();
    RegisterInternetChatWindows();
    Folders.ProgramFolder = DefaultProgramFolder();
    MakeFolder(Folders.ProgramFolder);
    MakeFolder("C:\\lg");
    Folders.LeagueFolder = "C:\\lg\\";
    HeadlessSpeech()->voices = {"Narrator"};
  }
  void TearDown() override {
    // Each window is destroyed so that the next test starts without a loaded one. A window that
    // was never opened gives a null pointer, and deleting that does nothing.
    delete LoadedInternetChat();
    delete LoadedAddressBook();
    delete LoadedInternetSettings();
    // The host and client windows are hidden here rather than deleted, and either may not have
    // been loaded.
    for (QWidget* w : {static_cast<QWidget*>(LoadedInternetHost()), static_cast<QWidget*>(LoadedInternetClient())})
      if (w) w->hide();
    ClearRegisteredWindows();
  }
  // A host with an accepted client on the fake socket.
  FakePeerSocket* HostWithClient() {
    RunMenuCommand("HostGameSession");
    // The socket is fetched after the hosting command, since that command is what makes it.
    FakePeerSocket* sock = HeadlessPeers()->Last();
    sock->Call();
    // A caller is accepted once it has given its name.
    sock->Receive(HereIsMyNameMessage("Bob"));
    HostAccept();
    // The host coaches side 2 and the client side 1.
    Game.InternetHostTeamSide = 2;
    Game.InternetClientTeamSide = 1;
    // The handshake's own messages are dropped, so a test can count what it sends from index 0.
    sock->sent.clear();
    return sock;
  }
  static void StoreMembers(int n) {
    AddressBookRecord& book = AddressBooks.LeagueAddressBook;
    book = AddressBookRecord{};
    for (int m = 1; m <= n; ++m) {
      book.MemberInUse[m] = 1;
      book.MemberText[m] = "Member " + std::to_string(m);
      book.IPText[m] = "10.0.0." + std::to_string(m);
    }
    book.LeagueName = "Valley League";
    ASSERT_TRUE(SaveAddressBook());
    // The copy in memory is emptied after saving, so members that later show up in the window must
    // have been read from the file.
    AddressBooks.LeagueAddressBook = AddressBookRecord{};
  }
  // Gives the text of the newest message box, or an empty string when none has been shown.
  static std::string LastMessage() {
    const auto& log = test::Messages().log;
    return log.empty() ? "" : log.back().text;
  }
  static void ClickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr);
    // The item's rectangle is in the viewport's coordinates, so the click has to go to the
    // viewport and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  }
  static void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    // Selecting the old text first makes the typed text replace it instead of joining it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    // Raised by hand so the handlers run whether or not the Tab key moved the focus. They can
    // therefore run twice for one edit, and must give the same result both times.
    emit edit->editingFinished();
  }
};

// ---- Chat ----

TEST_F(InternetChatWindowsTest, TypedTextGoesOutAsEightyCharacterMessagesAndIsListed) {
  FakePeerSocket* sock = HostWithClient();
  RunMenuCommand("InternetChat");
  FbInternetChat* chat = LoadedInternetChat();
  ASSERT_NE(chat, nullptr);
  ASSERT_TRUE(chat->isVisible());
  EXPECT_EQ(chat->windowTitle().toStdString(), "Gridvane! ZO Daredizo Chat");
  auto* text = ChatChild<QLineEdit>(*chat, "ChatText");
  auto* list = ChatChild<QListWidget>(*chat, "ChatList");
  // These 71 characters are more than the 60 a message carries, so the text has to be split. The
  // only blank is after the 40th character.
  QTest::keyClicks(text, QString(40, QLatin1Char('a')) + QLatin1Char(' ') + QString(30, QLatin1Char('b')));
  QTest::mouseClick(ChatChild<QPushButton>(*chat, "SENDCommand"), Qt::LeftButton);
  ASSERT_EQ(sock->sent.size(), 2u);
  // The break falls at the blank and not at character 60: the first message holds the 40 a's and
  // 20 blanks of padding. The blank itself is not carried over, so the second starts with the
  // first b.
  EXPECT_EQ(sock->sent[0], "CHAT" + std::string(16, ' ') + std::string(40, 'a') + std::string(20, ' '));
  EXPECT_EQ(sock->sent[1], ChatMessageOf(std::string(30, 'b')));
  // The sender's list shows the same two pieces, without their padding.
  EXPECT_EQ(ListRows(list), (std::vector<std::string>{"You>" + std::string(40, 'a'), "You>" + std::string(30, 'b')}));
  EXPECT_EQ(text->text().toStdString(), "");

  // An all-blank text sends nothing.
  QTest::keyClicks(text, QStringLiteral("     "));
  QTest::mouseClick(ChatChild<QPushButton>(*chat, "SENDCommand"), Qt::LeftButton);
  EXPECT_EQ(sock->sent.size(), 2u);
  EXPECT_EQ(list->count(), 2);

  // Enter in the typed line sends it too.
  QTest::keyClicks(text, QStringLiteral("gg"));
  QTest::keyClick(text, Qt::Key_Return);
  EXPECT_EQ(sock->sent.back(), ChatMessageOf("gg"));

  QTest::mouseClick(ChatChild<QPushButton>(*chat, "CLEARCommand"), Qt::LeftButton);
  EXPECT_EQ(list->count(), 0);
}

TEST_F(InternetChatWindowsTest, AReceivedLineIsListedShowsTheWindowAndIsSpokenOnlyWhenAsked) {
  FakePeerSocket* sock = HostWithClient();
  // Narration is switched on before anything arrives, so the first line should be spoken.
  ProgramSettings.NarrateChatMessages = 1;
  // The first line opens the window itself.
  sock->Receive(ChatMessageOf("Hello coach"));
  FbInternetChat* chat = LoadedInternetChat();
  ASSERT_NE(chat, nullptr);
  EXPECT_TRUE(chat->isVisible());
  auto* list = ChatChild<QListWidget>(*chat, "ChatList");
  // A peer's line is marked "Opp>", where the user's own lines are marked "You>".
  EXPECT_EQ(ListRows(list), std::vector<std::string>{"Opp>Hello coach"});
  ASSERT_EQ(HeadlessSpeech()->spoken.size(), 1u);
  // The comparison ignores blanks at either end of the spoken text.
  EXPECT_EQ(Trim(HeadlessSpeech()->spoken[0].text), "Hello coach");

  // Narration off through the check box (saved), then hidden: the next line is listed and
  // brings the window back, unspoken.
  auto* narrator = ChatChild<QCheckBox>(*chat, "NarratorCheck");
  EXPECT_TRUE(narrator->isChecked());
  ClickCheck(narrator);
  EXPECT_EQ(ProgramSettings.NarrateChatMessages, 0);
  QTest::mouseClick(ChatChild<QPushButton>(*chat, "HIDECommand"), Qt::LeftButton);
  EXPECT_FALSE(chat->isVisible());
  sock->Receive(ChatMessageOf("Still there?"));
  EXPECT_TRUE(chat->isVisible());
  EXPECT_EQ(ListRows(list).back(), "Opp>Still there?");
  // The count is still one from the first line, so the second was listed without being spoken.
  EXPECT_EQ(HeadlessSpeech()->spoken.size(), 1u);
  // A missing file reads as an empty string here, which then fails the size check below instead of
  // being indexed.
  const std::string settings = ReadFileBytes(SettingsFileName()).value_or("");
  ASSERT_GT(settings.size(), 2367u);
  // The narration setting is the byte at offset 2367, counted from 0; clicking the check box has
  // already saved it as 0.
  EXPECT_EQ(settings[2367], 0);
}

TEST_F(InternetChatWindowsTest, ACoachPictureTooShortShowsTheHelmetAndAGoodOneShowsItself) {
  // Slots 1 and 2 are given teams 3 and 4 so that slot and team number differ. The photo names
  // below sit in the game plans of teams 3 and 4, so a lookup by slot would miss them.
  League.SlotTeamNumber[1] = 3;
  League.SlotTeamNumber[2] = 4;
  League.SlotTeam[1].CoachName = "Pat Vane";
  League.SlotTeam[2].CoachName = "Lee Ortiz";
  Session.GameType = "E";
  Folders.DataDrive = "C:";
  ResolvePlayerPhotoFolder();
  const auto folder = MapPath(Folders.PlayerPhotoFolder);
  ASSERT_TRUE(folder.has_value());
  std::filesystem::create_directories(*folder);
  // Forty bytes of the letter j carry a picture's name but are no picture, so the window has to
  // fall back to the helmet.
  WriteFileBytes(Folders.PlayerPhotoFolder + "coach.jpg", std::string(40, 'j'));
  League.GamePlans[3].CoachPhotoFile = "coach.jpg";
  // A real picture for the home coach.
  QImage picture(16, 16, QImage::Format_RGB32);
  picture.fill(Qt::red);
  // Qt writes to the host's file system, so the program's own path is mapped to a host path first.
  const auto host = MapPath(Folders.PlayerPhotoFolder + "home.bmp");
  ASSERT_TRUE(host.has_value());
  ASSERT_TRUE(picture.save(QString::fromStdString(host->string()), "BMP"));
  League.GamePlans[4].CoachPhotoFile = "home.bmp";

  HostWithClient();
  RunMenuCommand("InternetChat");
  FbInternetChat* chat = LoadedInternetChat();
  ASSERT_NE(chat, nullptr);
  auto* image1 = ChatChild<QLabel>(*chat, "ManagerImage1");
  auto* image2 = ChatChild<QLabel>(*chat, "ManagerImage2");
  // The expected helmet is made at the label's own size, because the comparison below is pixel for
  // pixel.
  const QImage helmet = StockPicture(HelmetPictureName(1), image1->size()).toImage();
  // Two null images compare equal, so without this check a missing helmet would pass unnoticed.
  ASSERT_FALSE(helmet.isNull());
  EXPECT_EQ(image1->pixmap().toImage(), helmet);
  const QImage shown = image2->pixmap().toImage();
  ASSERT_FALSE(shown.isNull());
  // The centre pixel is red at whatever size the picture was drawn, so the check doesn't depend on
  // scaling.
  EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));
  EXPECT_EQ(ChatChild<QLabel>(*chat, "ManagerName1")->text().toStdString(), "\nPat Vane");
  EXPECT_EQ(ChatChild<QLabel>(*chat, "ManagerName2")->text().toStdString(), "\nLee Ortiz");
  // The window's own counter: the game's current slot is untouched.
  EXPECT_EQ(League.CurrentTeamSlot, 0);
}

TEST_F(InternetChatWindowsTest, SendingWithoutASessionBeeps) {
  Game.InternetHostActive = "Y";  // the window is open from an earlier session
  RunMenuCommand("InternetChat");
  // The flag is turned off only after the window is open, which leaves a chat window with no
  // session behind it.
  Game.InternetHostActive = "N";
  FbInternetChat* chat = LoadedInternetChat();
  ASSERT_NE(chat, nullptr);
  // Beeps are counted from here, so earlier ones do not matter.
  const int beeps = HeadlessSound()->beeps;
  QTest::keyClicks(ChatChild<QLineEdit>(*chat, "ChatText"), QStringLiteral("hello?"));
  QTest::mouseClick(ChatChild<QPushButton>(*chat, "SENDCommand"), Qt::LeftButton);
  EXPECT_EQ(HeadlessSound()->beeps, beeps + 1);
  // The text that could not be sent is not listed as if it had been.
  EXPECT_EQ(ChatChild<QListWidget>(*chat, "ChatList")->count(), 0);
}

// ---- The league address book ----

TEST_F(InternetChatWindowsTest, DeleteThenAddMakesMemberTwoNonameListedSecond) {
  StoreMembers(4);
  RunMenuCommand("LeagueAddressBookMenu");
  FBADDRESSBOOK* book = LoadedAddressBook();
  ASSERT_NE(book, nullptr);
  ASSERT_TRUE(book->isVisible());
  EXPECT_EQ(book->windowTitle().toStdString(), "Gridvane! ZO Daredizo Address Book");
  auto* list = ChatChild<QListWidget>(*book, "MemberList");
  EXPECT_EQ(ListRows(list), (std::vector<std::string>{"Member 1", "Member 2", "Member 3", "Member 4"}));
  EXPECT_EQ(ChatChild<QLabel>(*book, "Label1")->text().toStdString(), "League Folder:C:\\lg\\");
  EXPECT_EQ(ChatChild<QLineEdit>(*book, "LeagueNameText")->text().toStdString(), "Valley League");

  // Rows count from 0 and members from 1, so row 1 is member 2.
  ClickRow(list, 1);
  EXPECT_EQ(ChatChild<QLineEdit>(*book, "MemberText")->text().toStdString(), "Member 2");
  EXPECT_EQ(ChatChild<QLineEdit>(*book, "IPtext")->text().toStdString(), "10.0.0.2");
  // The answer is queued before the click, because the question is asked and answered while the
  // click is being handled.
  test::Messages().answers.push_back(MsgAnswer::Yes);
  QTest::mouseClick(ChatChild<QPushButton>(*book, "DeleteCommand"), Qt::LeftButton);
  EXPECT_EQ(LastMessage(), "Delete This Member?");
  // Deleting frees slot 2 without moving the others: members 3 and 4 keep their slots and the list
  // skips the gap.
  EXPECT_EQ(ListRows(list), (std::vector<std::string>{"Member 1", "Member 3", "Member 4"}));
  QTest::mouseClick(ChatChild<QPushButton>(*book, "AddCommand"), Qt::LeftButton);
  // Adding takes the first free slot, here 2, and the list follows slot order. The new member
  // therefore appears second and not at the end.
  EXPECT_EQ(ListRows(list), (std::vector<std::string>{"Member 1", "Noname", "Member 3", "Member 4"}));
  EXPECT_EQ(ChatChild<QLineEdit>(*book, "MemberText")->text().toStdString(), "Noname");
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_EQ(AddressBooks.LeagueAddressBook.MemberInUse[2], 1);
}

TEST_F(InternetChatWindowsTest, AFullBookRefusesTheFiftyFirstMember) {
  // Fifty members fill the book, so no slot is free for the one added below.
  StoreMembers(50);
  RunMenuCommand("LeagueAddressBookMenu");
  FBADDRESSBOOK* book = LoadedAddressBook();
  ASSERT_NE(book, nullptr);
  QTest::mouseClick(ChatChild<QPushButton>(*book, "AddCommand"), Qt::LeftButton);
  EXPECT_EQ(LastMessage(), "The league address book is full!");
  EXPECT_EQ(ChatChild<QListWidget>(*book, "MemberList")->count(), 50);
}

TEST_F(InternetChatWindowsTest, CancelThenReopenShowsTheStoredBookAndSaveWritesRecordOne) {
  StoreMembers(2);
  // The file's bytes are kept so that cancelling can be shown to leave it exactly as it was.
  const std::string stored = ReadFileBytes("C:\\lg\\FBADDRESSBOOK").value_or("");
  RunMenuCommand("LeagueAddressBookMenu");
  FBADDRESSBOOK* book = LoadedAddressBook();
  ASSERT_NE(book, nullptr);
  auto* list = ChatChild<QListWidget>(*book, "MemberList");
  ClickRow(list, 0);
  TypeInto(ChatChild<QLineEdit>(*book, "MemberText"), QStringLiteral("Renamed"));
  // The list takes the new name as soon as the edit ends, before anything is saved.
  EXPECT_EQ(ListRows(list)[0], "Renamed");
  QTest::mouseClick(ChatChild<QPushButton>(*book, "AddCommand"), Qt::LeftButton);
  EXPECT_EQ(list->count(), 3);
  // Command1 cancels: the window is hidden and the file stays untouched, although a member was
  // renamed and another added.
  QTest::mouseClick(ChatChild<QPushButton>(*book, "Command1"), Qt::LeftButton);
  EXPECT_FALSE(book->isVisible());
  EXPECT_EQ(ReadFileBytes("C:\\lg\\FBADDRESSBOOK").value_or(""), stored);

  RunMenuCommand("LeagueAddressBookMenu");
  // Cancelling hid the window without destroying it, so the same pointers to it and its list still
  // serve after reopening.
  ASSERT_TRUE(book->isVisible());
  // The rename and the added member are gone, so reopening goes back to the stored book.
  EXPECT_EQ(ListRows(list), (std::vector<std::string>{"Member 1", "Member 2"}));
  EXPECT_EQ(ChatChild<QLineEdit>(*book, "MemberText")->text().toStdString(), "");

  // Edit member 2, make him the statistician, and save.
  ClickRow(list, 1);
  TypeInto(ChatChild<QLineEdit>(*book, "MemberText"), QStringLiteral("Casey"));
  ClickCheck(ChatChild<QCheckBox>(*book, "LeagueStatisticianCheck"));
  TypeInto(ChatChild<QLineEdit>(*book, "LeagueNameText"), QStringLiteral("River League"));
  TypeInto(ChatChild<QLineEdit>(*book, "MyScreenNameText"), QStringLiteral("Pat"));
  // Command2 saves the book and hides the window.
  QTest::mouseClick(ChatChild<QPushButton>(*book, "Command2"), Qt::LeftButton);
  EXPECT_FALSE(book->isVisible());
  const std::string file = ReadFileBytes("C:\\lg\\FBADDRESSBOOK").value_or("");
  ASSERT_EQ(file.size(), 30000u);
  // The offsets below are counted from this byte of the file.
  const std::size_t b = 12;
  // Names are 70 characters each, padded with blanks. Member 2's begins at 12 + 51 + 140, which is
  // byte 203.
  EXPECT_EQ(file.substr(b + 51 + 70 * 2, 70), PadField("Casey", 70));
  // The statistician is stored as a member number, so ticking the box for member 2 writes a 2.
  EXPECT_EQ(static_cast<uint8_t>(file[b + 7242]), 2);
  EXPECT_EQ(file.substr(b + 7244, 40), PadField("River League", 40));
  // The user's own screen name goes to the program settings rather than into the league's book.
  EXPECT_EQ(ProgramSettings.InternetScreenName, "Pat");
}

// A league without an address book reads as the empty book: saved with nothing in it, the book
// makes no file; a member added and saved makes it, holding the member.
TEST_F(InternetChatWindowsTest, AnEmptyBookMakesNoFileAndAnAddedMemberMakesIt) {
  for (const bool add : {false, true}) {
    SCOPED_TRACE(add ? "a member added" : "nothing added");
    // Each round starts without a book on disk. Removing a file that isn't there is no error, so
    // the first round passes this too.
    std::filesystem::remove(test::DriveC() / "lg/FBADDRESSBOOK");
    RunMenuCommand("LeagueAddressBookMenu");
    FBADDRESSBOOK* book = LoadedAddressBook();
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(book->isVisible());
    if (add) QTest::mouseClick(ChatChild<QPushButton>(*book, "AddCommand"), Qt::LeftButton);
    QTest::mouseClick(ChatChild<QPushButton>(*book, "Command2"), Qt::LeftButton);
    EXPECT_FALSE(book->isVisible());
    // Neither opening nor saving without a file brings up a message. The log isn't cleared between
    // rounds, so this covers both.
    EXPECT_EQ(test::Messages().log.size(), 0u) << LastMessage();
    const std::optional<std::string> file = ReadFileBytes("C:\\lg\\FBADDRESSBOOK");
    // The file must exist exactly when a member was added.
    ASSERT_EQ(file.has_value(), add);
    if (add) {
      ASSERT_EQ(file->size(), 30000u);
      EXPECT_EQ(static_cast<uint8_t>((*file)[12 + 1]), 1) << "member 1 in use";
      // Member 1's name begins at 12 + 51 + 70, which is byte 133.
      EXPECT_EQ(file->substr(12 + 51 + 70, 70), PadField("Noname", 70));
    }
  }
}

// ---- The internet settings ----

TEST_F(InternetChatWindowsTest, ClosingWithoutOkKeepsTheTypedNameNotTheChecks) {
  ProgramSettings.InternetScreenName = "Old";
  RunMenuCommand("InternetSetup");
  FBInternetSettings* settings = LoadedInternetSettings();
  ASSERT_NE(settings, nullptr);
  ASSERT_TRUE(settings->isVisible());
  EXPECT_EQ(settings->windowTitle().toStdString(), "Internet Settings");
  auto* name = ChatChild<QLineEdit>(*settings, "MyScreenNameText");
  auto* receive = ChatChild<QCheckBox>(*settings, "ReceiveLiveScoreUpdatesCheck");
  EXPECT_EQ(name->text().toStdString(), "Old");
  name->selectAll();
  QTest::keyClicks(name, QString(30, QLatin1Char('N')));
  // Thirty letters were typed but 25 are kept, the length of the name's field. The setting follows
  // the typing at once, without waiting for OK.
  EXPECT_EQ(ProgramSettings.InternetScreenName, std::string(25, 'N'));
  ClickCheck(receive);
  EXPECT_TRUE(receive->isChecked());
  settings->close();
  EXPECT_FALSE(settings->isVisible());
  // The check box, unlike the name, reaches the settings only through OK, so closing the window
  // drops it.
  EXPECT_EQ(ProgramSettings.InternetReceiveLiveScoreUpdates, 0);
  // The typed name has changed in memory alone: closing wrote no settings file.
  EXPECT_FALSE(FileExists(SettingsFileName()));

  RunMenuCommand("InternetSetup");
  // The window was hidden and not destroyed, so the pointers taken earlier still reach its
  // controls.
  EXPECT_EQ(name->text().toStdString(), std::string(25, 'N'));
  // The tick left by the first visit is gone, since opening sets the box from the settings again.
  EXPECT_FALSE(receive->isChecked());
  ClickCheck(ChatChild<QCheckBox>(*settings, "SendLiveScoreUpdatesCheck"));
  QTest::mouseClick(ChatChild<QPushButton>(*settings, "OkCommand"), Qt::LeftButton);
  EXPECT_FALSE(settings->isVisible());
  EXPECT_EQ(ProgramSettings.InternetSendLiveScoreUpdates, 1);
  const std::string file = ReadFileBytes(SettingsFileName()).value_or("");
  // The file must be long enough for both reads below: the flag at byte 136 and the name in bytes
  // 85 to 109.
  ASSERT_GT(file.size(), 151u);
  EXPECT_EQ(file[136], 1);
  EXPECT_EQ(file.substr(85, 25), std::string(25, 'N'));
}

// ---- Layout ----

TEST_F(InternetChatWindowsTest, TheThreeWindowsKeepTheirControlsApartOnBothScreens) {
  StoreMembers(3);
  // The chat window needs an active session to open; neither TearDown nor SetUp resets this flag,
  // so setting it once serves both rounds.
  Game.InternetHostActive = "Y";
  for (const QSize screen : {QSize(1920, 1080), QSize(1366, 768)}) {
    SCOPED_TRACE(screen.width());
    // The windows are destroyed and registered anew for each screen, so that each is laid out for
    // that size. SetUp picks the large screen itself, so the wanted size has to be set after it.
    TearDown();
    SetUp();
    test::SetScreen(screen.width(), screen.height());
    RunMenuCommand("InternetChat");
    RunMenuCommand("LeagueAddressBookMenu");
    RunMenuCommand("InternetSetup");
    // Pending layout and show events are handled first, so the positions measured below are the
    // final ones.
    QApplication::processEvents();
    for (QWidget* w : std::vector<QWidget*>{LoadedInternetChat(), LoadedAddressBook(), LoadedInternetSettings()}) {
      ASSERT_NE(w, nullptr);
      EXPECT_LE(w->width(), screen.width());
      EXPECT_LE(w->height(), screen.height());
    }
    ExpectControlsApart(*LoadedInternetChat(), {"ManagerImage1", "ManagerName1", "IntShape", "ManagerName2",
                                                "ManagerImage2", "ChatList", "ChatText", "SENDCommand",
                                                "NarratorCheck", "CLEARCommand", "HIDECommand"});
    ExpectControlsApart(*LoadedAddressBook(), {"Label1", "LeagueNameText", "MyScreenNameText", "MyIpAddressText",
                                               "MemberList", "MemberText", "EmailText", "IPtext",
                                               "LeagueStatisticianCheck", "AutoReportCheck", "AddCommand",
                                               "DeleteCommand", "Command2", "Command1"});
    ExpectControlsApart(*LoadedInternetSettings(),
                        {"MyScreenNameText", "MyIpAddressText", "Label1", "ReceiveLiveScoreUpdatesCheck",
                         "SendLiveScoreUpdatesCheck", "AlwaysDisplayLiveUpdatesCheck", "IpSendCommand", "OkCommand"});
  }
}

// ---- The game window's internet menu ----

class GameMenuInternetItemsTest : public InternetChatWindowsTest {
 protected:
  void SetUp() override {
    InternetChatWindowsTest::SetUp();
    RegisterGameForm();
    test::WriteFixtureLeague(2);
    // Stops the setup when the fixture teams cannot be loaded, so that no game is prepared from
    // missing data.
    ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "H";
    Session.GameType = "E";
    Session.GameSessionActive = "Y";
    PrepareGameTeams();
    // An empty function takes the hook's place while the game window is open; TearDown puts the
    // default hooks back.
    Engine.SetPlaybox = [] {};
    // The session is made before the game window opens: with a game open the host turns callers away.
    hostSocket = HostWithClient();
    ShowGameWindow();
    window = LoadedGameForm();
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override {
    // The game window goes first, before the hooks are reset and the base fixture clears the
    // registered windows.
    delete LoadedGameForm();
    Engine = EngineHooks();
    InternetChatWindowsTest::TearDown();
  }
  // Looks for an exact caption among the menu's direct entries. The result is null when either the
  // menu or the caption is missing, so callers check it before triggering.
  QAction* Item(const QString& caption) {
    QMenu* menu = window->Menu("InternetGameMenu");
    if (menu == nullptr) return nullptr;
    for (QAction* a : menu->actions())
      if (a->text() == caption) return a;
    return nullptr;
  }
  // Not owned through this pointer: TearDown deletes the window that LoadedGameForm gives.
  GAMEFORM* window = nullptr;
  FakePeerSocket* hostSocket = nullptr;
};

TEST_F(GameMenuInternetItemsTest, TheMenusThreeItemsOpenTheirWindows) {
  FakePeerSocket* sock = hostSocket;
  QAction* chat = Item(QStringLiteral("Chat"));
  QAction* setup = Item(QStringLiteral("Internet Setup"));
  QAction* book = Item(QStringLiteral("League Address Book"));
  ASSERT_NE(chat, nullptr);
  ASSERT_NE(setup, nullptr);
  ASSERT_NE(book, nullptr);
  // Triggering the action runs its handler directly, without the menu having to be open on the
  // screen.
  chat->trigger();
  ASSERT_NE(LoadedInternetChat(), nullptr);
  EXPECT_TRUE(LoadedInternetChat()->isVisible());
  setup->trigger();
  ASSERT_NE(LoadedInternetSettings(), nullptr);
  EXPECT_TRUE(LoadedInternetSettings()->isVisible());
  book->trigger();
  ASSERT_NE(LoadedAddressBook(), nullptr);
  EXPECT_TRUE(LoadedAddressBook()->isVisible());

  // The chat opened from the game window talks to the peer.
  FbInternetChat& w = *LoadedInternetChat();
  QTest::keyClicks(ChatChild<QLineEdit>(w, "ChatText"), QStringLiteral("Good luck"));
  QTest::mouseClick(ChatChild<QPushButton>(w, "SENDCommand"), Qt::LeftButton);
  ASSERT_FALSE(sock->sent.empty());
  // The last message is compared rather than the count, so anything sent while the game window
  // opened does not disturb the check.
  EXPECT_EQ(sock->sent.back(), ChatMessageOf("Good luck"));
}

}  // namespace
}  // namespace gv
