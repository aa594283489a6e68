// The session windows on the offscreen platform: opened through the main window's menu
// commands, clicked, and read as the user sees them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "internet/InternetSession.h"
#include "internet/windows/InternetWindows.h"
#include "league/AddressBook.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainScreenState.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// The search goes down through nested widgets. It gives null when no widget has both the name and
// the type T, so a misspelt name or a wrong type shows up as a null pointer.
template <class T>
T* Child(QWidget& w, const char* name) {
  return w.findChild<T*>(QString::fromLatin1(name));
}

// Every named control of the window lies inside it and apart from the others.
void ExpectNoOverlap(QWidget& window, const std::vector<const char*>& names) {
  // Each entry pairs a control's name with its rectangle in the window's own coordinates. Controls
  // may sit inside different frames, so mapTo is needed before their rectangles can be compared.
  std::vector<std::pair<std::string, QRect>> parts;
  for (const char* n : names) {
    auto* w = Child<QWidget>(window, n);
    // A missing control ends this helper only; the calling test goes on, with the failure
    // recorded.
    ASSERT_NE(w, nullptr) << n;
    parts.emplace_back(n, QRect(w->mapTo(&window, QPoint(0, 0)), w->size()));
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_TRUE(window.rect().contains(parts[i].second)) << parts[i].first;
    // Starting at i + 1 compares each pair once: the nine controls of the client window make 36
    // comparisons. Controls that merely touch pass, because intersects needs a shared pixel.
    for (std::size_t j = i + 1; j < parts.size(); ++j)
      EXPECT_FALSE(parts[i].second.intersects(parts[j].second)) << parts[i].first << " / " << parts[j].first;
  }
}

// Gives each test freshly registered internet windows and hides the two long-lived ones
// afterwards. The tests themselves set the screen size and whatever settings they read.
class InternetWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clearing comes first, so registrations from an earlier test cannot mix with the ones made
    // here.
    ClearRegisteredWindows();
    RegisterInternetWindows();
    Folders.SoundFolder = "C:\\sounds\\";
    fs::create_directories(test::DriveC() / ".gridvane");
  }
  void TearDown() override {
    // The casts give both pointers one type, which the braced list needs. A test may have opened
    // just one of the two windows, hence the null check in the loop.
    for (QWidget* w : {static_cast<QWidget*>(LoadedInternetHost()), static_cast<QWidget*>(LoadedInternetClient())})
      if (w) w->hide();
    ClearRegisteredWindows();
  }
};

// Plays the caller's side through the fake socket, in the order a call takes: it rings, gives its
// name, and is then accepted by a click.
TEST_F(InternetWindowsTest, TheHostWindowAnswersACallAndAcceptsIt) {
  test::SetScreen(1920, 1080);
  RunMenuCommand("HostGameSession");
  FbInternetHost* host = LoadedInternetHost();
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(host->isVisible());
  EXPECT_EQ(host->windowTitle().toStdString(), "Waiting For Incoming Call...");
  auto* accept = Child<QPushButton>(*host, "ACCEPTCommand");
  auto* decline = Child<QPushButton>(*host, "DECLINECommand");
  EXPECT_EQ(accept->text().toStdString(), "Accept Call");
  EXPECT_EQ(decline->text().toStdString(), "Decline Call");
  EXPECT_FALSE(accept->isEnabled());

  // The socket is fetched after the menu command, so that it is the one in use by the window just
  // opened.
  FakePeerSocket* sock = HeadlessPeers()->Last();
  ASSERT_NE(sock, nullptr);
  sock->Call();
  ASSERT_NE(HeadlessSound(), nullptr);
  ASSERT_FALSE(HeadlessSound()->calls.empty());
  EXPECT_EQ(HeadlessSound()->calls.back().what, "wave");
  EXPECT_TRUE(EndsWith(HeadlessSound()->calls.back().path, "grv knock.wav"));
  // Message kinds are padded with spaces to 20 characters: 10 letters and 10 spaces here, 12 and 8
  // for CALLACCEPTED, 16 and 4 for REQUEST-EXE-DATE.
  EXPECT_EQ(sock->sent.at(0), "ID-REQUEST" + std::string(10, ' '));
  sock->Receive(HereIsMyNameMessage("Bob"));
  // Accept was disabled when the window opened; the caller's name is what enables it, not the ring
  // alone.
  EXPECT_TRUE(accept->isEnabled());
  EXPECT_TRUE(decline->isEnabled());
  EXPECT_EQ(Child<QLabel>(*host, "MESSAGELABEL")->text().toStdString(), " 'Bob' would like to join a game session. ");

  QTest::mouseClick(accept, Qt::LeftButton);
  // The call is accepted, and the caller's program is then asked its version before any game.
  ASSERT_GE(sock->sent.size(), 2u);
  // Counting from the end keeps the check independent of how many messages went out before the
  // click. The size check above keeps the subtraction from wrapping below zero.
  EXPECT_EQ(sock->sent[sock->sent.size() - 2], "CALLACCEPTED" + std::string(8, ' '));
  EXPECT_EQ(sock->sent.back(), "REQUEST-EXE-DATE" + std::string(4, ' '));
  EXPECT_EQ(SharedScreen.MessageLabelCaption, " Internet Host ");
  EXPECT_FALSE(host->isVisible());
}

// Opens the three windows in turn on each screen size and measures their controls while they are
// visible.
TEST_F(InternetWindowsTest, TheWindowsKeepTheirControlsApartOnBothScreens) {
  ProgramSettings.InternetScreenName = "Tester";
  League.SlotTeam[1].LocationName = "Riverton";
  League.SlotTeam[2].LocationName = "Lakeside";
  for (const QSize screen : {QSize(1920, 1080), QSize(1366, 768)}) {
    // Adds the screen width to any failure message, which would otherwise not tell which pass
    // failed.
    SCOPED_TRACE(screen.width());
    test::SetScreen(screen.width(), screen.height());
    RunMenuCommand("HostGameSession");
    FbInternetHost* host = LoadedInternetHost();
    ASSERT_NE(host, nullptr);
    // Pending layout and resize events must run first, or the sizes measured below could be out of
    // date.
    QApplication::processEvents();
    EXPECT_LE(host->width(), screen.width());
    ExpectNoOverlap(*host, {"MESSAGELABEL", "ACCEPTCommand", "DECLINECommand"});
    host->hide();
    // The window was hidden directly and not through one of its buttons, so the session's own flag
    // is reset by hand before the next window opens.
    InternetSession.Host.Visible = false;

    RunMenuCommand("JoinGameSession");
    FbInternetClient* client = LoadedInternetClient();
    ASSERT_NE(client, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(Child<QLineEdit>(*client, "MyScreenText")->text().toStdString(), "Tester");
    ExpectNoOverlap(*client, {"ScreenNameLabel", "MyScreenText", "LoadAddressLabel", "IPlist", "AddressLabel",
                              "IPText", "MESSAGELabel", "CONNECTCommand", "CancelCommand"});
    QTest::mouseClick(Child<QPushButton>(*client, "CancelCommand"), Qt::LeftButton);
    EXPECT_FALSE(client->isVisible());

    Game.InternetHostActive = "Y";
    // The checks run inside the callback while the window is open. Without the later test of the
    // returned flag, a window that never appeared would let them pass unseen.
    const bool acted = test::OpenAndAct<FBINTERNETCALL>("FBINTERNETCALL", [&](FBINTERNETCALL& call) {
      EXPECT_EQ(Child<QPushButton>(call, "Command1")->text().toStdString(), "Internet Opponent will coach Riverton");
      ExpectNoOverlap(call, {"MessageLabel", "Command1", "Command2", "DECLINECommand"});
      QTest::mouseClick(Child<QPushButton>(call, "Command1"), Qt::LeftButton);
    });
    EXPECT_TRUE(acted);
    // The button names the side the opponent coaches, so choosing slot 1, Riverton, gives the
    // client side 1 and leaves the host side 2.
    EXPECT_EQ(Game.InternetClientTeamSide, 1);
    EXPECT_EQ(Game.InternetHostTeamSide, 2);
  }
}

// Follows one client window from a refused address, through a choice from the address book, to a
// call that the host declines.
TEST_F(InternetWindowsTest, TheClientWindowRefusesAShortAddressAndOffersTheBook) {
  test::SetScreen(1366, 768);
  AddressBookRecord& book = AddressBooks.LeagueAddressBook;
  book.MemberInUse[1] = 1;
  book.MemberText[1] = "Ann";
  book.IPText[1] = "10.0.0.7";
  Folders.LeagueFolder = "C:\\league\\";
  fs::create_directories(test::DriveC() / "league");
  // The book is written to disk before the window opens, and the league folder has to exist before
  // that.
  ASSERT_TRUE(SaveAddressBook());
  ProgramSettings.InternetScreenName = "Tester";
  RunMenuCommand("JoinGameSession");
  FbInternetClient* client = LoadedInternetClient();
  ASSERT_NE(client, nullptr);
  auto* list = Child<QComboBox>(*client, "IPlist");
  ASSERT_EQ(list->count(), 1);
  // The address is padded to 20 characters, here 8 plus 12 spaces, and then come a space and the
  // member's name.
  EXPECT_EQ(list->itemText(0).toStdString(), "10.0.0.7" + std::string(12, ' ') + " Ann");
  auto* address = Child<QLineEdit>(*client, "IPText");
  // Two characters are too short for an address, so the click must bring up the message and the
  // window stays usable for a second try.
  QTest::keyClicks(address, "1.");
  QTest::mouseClick(Child<QPushButton>(*client, "CONNECTCommand"), Qt::LeftButton);
  EXPECT_EQ(test::Messages().log.back().text, "Please enter a valid IP address!");
  // Raises the signal a user's choice would send. The address box must then hold the address
  // alone, without the padding or the name, in place of the typed text.
  list->activated(0);
  EXPECT_EQ(address->text().toStdString(), "10.0.0.7");
  QTest::mouseClick(Child<QPushButton>(*client, "CONNECTCommand"), Qt::LeftButton);
  // The button stays disabled while the attempt is running, so a second click cannot start another
  // one.
  EXPECT_FALSE(Child<QPushButton>(*client, "CONNECTCommand")->isEnabled());
  EXPECT_EQ(Child<QLabel>(*client, "MESSAGELabel")->text().toStdString(), " Locating host computer... ");
  ASSERT_NE(HeadlessPeers()->Last(), nullptr);
  // The port is added to the address by the program; the book holds the bare address.
  EXPECT_EQ(HeadlessPeers()->Last()->connectedTo, "10.0.0.7:32019");
  HeadlessPeers()->Last()->AnswerConnect(true);
  // The host asks the caller's name before its user can decline the call.
  HeadlessPeers()->Last()->Receive(KindOnlyMessage("ID-REQUEST"));
  // Being declined both tells the user and closes the window, with no click needed.
  HeadlessPeers()->Last()->Receive(KindOnlyMessage("DECLINED"));
  EXPECT_EQ(test::Messages().log.back().text, "Call declined!");
  EXPECT_FALSE(client->isVisible());
}

}  // namespace
}  // namespace gv
