// Hosting and joining a session, the team choice of a hosted game, the main window's internet
// items and every way a session ends, each through its command with a fake socket.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameMenus.h"
#include "session/InternetLink.h"
#include "internet/InternetSession.h"
#include "league/AddressBook.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/RulesHooks.h"
#include "league/SessionFlags.h"
#include "mainwindow/GameLaunch.h"
#include "engine/GameSetupState.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainScreenState.h"
#include "platform/WindowOpener.h"
#include "narration/PlayPresentation.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// Gives an empty string when no message has been shown, so a test that expects a text fails on the
// comparison instead of calling back() on an empty log.
std::string LastText() {
  const auto& log = test::Messages().log;
  return log.empty() ? "" : log.back().text;
}

// Compares just the end of the path, so the folder in front of the file name does not matter. The
// recorded calls pile up through a test, which is why a check that no sound came has to clear them
// first.
bool WavePlayed(const std::string& name) {
  for (const RecordingSound::Call& c : HeadlessSound()->calls)
    if (c.what == "wave" && EndsWith(c.path, name)) return true;
  return false;
}

// Starts each host test from an open host window with a listening socket. The tests then play the
// remote side through sock: Call, Receive and PeerCloses act as the caller, while sent, refused
// and State() show how the program reacted. The fixture does not own the socket, and the same one
// stays in use when the window is shown again.
class HostSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Folders.SoundFolder = "C:\\sounds\\";
    fs::create_directories(test::DriveC() / "sounds");
    ShowHostWindow();
    // Last() is the socket made most recently, so it has to be read after ShowHostWindow has made
    // the server socket.
    sock = HeadlessPeers()->Last();
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs with a
    // null sock.
    ASSERT_NE(sock, nullptr);
  }
  FakePeerSocket* sock = nullptr;
};

TEST_F(HostSessionTest, HostingListensOnceOnTheGamePort) {
  EXPECT_TRUE(sock->Listening());
  EXPECT_EQ(sock->LocalPort(), 32019);
  EXPECT_EQ(InternetSession.Host.Caption, "Waiting For Incoming Call...");
  EXPECT_FALSE(InternetSession.Host.AcceptEnabled);
  // Showing the window a second time must reuse the socket that already listens. A second socket
  // on the same port would make the count of living sockets 2.
  ShowHostWindow();
  EXPECT_EQ(HeadlessPeers()->Alive().size(), 1u);
}

TEST_F(HostSessionTest, ACallIsAnsweredNamedAndAccepted) {
  sock->Call();
  EXPECT_TRUE(WavePlayed("grv knock.wav"));
  // The call alone brings out one message, the question for the name. No button is enabled until
  // the answer comes.
  ASSERT_EQ(sock->sent.size(), 1u);
  // A message kind fills a field of 20 characters: 10 letters and 10 blanks here, 12 and 8 for
  // CALLACCEPTED, 8 and 12 for DECLINED. The blanks are written out so that the padding itself is
  // tested, not just compared with the helper that makes it.
  EXPECT_EQ(sock->sent[0], "ID-REQUEST" + std::string(10, ' '));

  sock->Receive(HereIsMyNameMessage("Bob"));
  EXPECT_TRUE(InternetSession.Host.AcceptEnabled);
  EXPECT_TRUE(InternetSession.Host.DeclineEnabled);
  EXPECT_EQ(InternetSession.Host.MessageLabel, " 'Bob' would like to join a game session. ");
  EXPECT_EQ(InternetSession.InternetOpponentName, "Bob");
  EXPECT_TRUE(InternetSession.Host.Visible);

  HostAccept();
  // Index 0 still holds the ID-REQUEST, so accepting added exactly two messages, and their order
  // is checked below.
  ASSERT_EQ(sock->sent.size(), 3u);
  EXPECT_EQ(sock->sent[1], "CALLACCEPTED" + std::string(8, ' '));
  // The caller's version is asked before any game goes.
  EXPECT_EQ(sock->sent[2], KindOnlyMessage("REQUEST-EXE-DATE"));
  EXPECT_EQ(Game.InternetHostActive, "Y");
  EXPECT_EQ(SharedScreen.MessageLabelCaption, " Internet Host ");
  // Hosting and joining are locked as long as a session runs, while chat becomes available because
  // it needs one.
  EXPECT_FALSE(MenuItemEnabled("HostGameSession"));
  EXPECT_FALSE(MenuItemEnabled("JoinGameSession"));
  EXPECT_TRUE(MenuItemEnabled("InternetChat"));
  EXPECT_FALSE(InternetSession.Host.Visible);
  // The rules and the presentation read the session from the game state and the socket.
  EXPECT_TRUE(RulesHooks.InternetHostActive());
  EXPECT_FALSE(RulesHooks.InternetClientActive());
  EXPECT_TRUE(PeerConnectionOpen());
}

// Contrasts two ways of losing a caller. A decline keeps the hosting alive, so the next call is
// answered at once; a connection closed after Accept ends the session and the listening with it,
// and the host window must be shown again.
TEST_F(HostSessionTest, AfterADeclineOrACloseANewCallIsAnswered) {
  sock->Call();
  sock->Receive(HereIsMyNameMessage("Bob"));
  HostDecline();
  EXPECT_EQ(sock->sent.back(), "DECLINED" + std::string(12, ' '));
  EXPECT_EQ(InternetSession.InternetOpponentName, "");
  EXPECT_EQ(Game.InternetHostActive, "N");

  // ShowHostWindow is not called in between: the decline alone has to put the socket back to
  // listening.
  sock->Call();
  EXPECT_EQ(sock->sent.back(), KindOnlyMessage("ID-REQUEST"));
  sock->Receive(HereIsMyNameMessage("Cy"));
  HostAccept();
  sock->PeerCloses();
  EXPECT_EQ(Game.InternetHostActive, "N");
  // The turn comes back to this computer when the session ends, since no opponent is left to act.
  EXPECT_EQ(Game.LocalTurnToAct, "Y");
  EXPECT_FALSE(MenuItemEnabled("InternetChat"));
  // The ended session took the hosting with it: the user hosts again for the next call.
  EXPECT_FALSE(sock->Listening());
  ShowHostWindow();
  EXPECT_TRUE(sock->Listening());

  // The socket is the same one all through the test and keeps its list of sent messages, so the
  // new call is measured as one more than before.
  const std::size_t before = sock->sent.size();
  sock->Call();
  ASSERT_EQ(sock->sent.size(), before + 1);
  EXPECT_EQ(sock->sent.back(), KindOnlyMessage("ID-REQUEST"));
  EXPECT_EQ(sock->refused, 0);
}

TEST_F(HostSessionTest, ASecondCallDuringASessionIsRefused) {
  sock->Call();
  sock->Receive(HereIsMyNameMessage("Bob"));
  HostAccept();
  const std::size_t before = sock->sent.size();
  // The first caller's knock is already recorded. Without clearing it, the check below for silence
  // would find that one.
  HeadlessSound()->calls.clear();
  sock->Call();
  EXPECT_EQ(sock->refused, 1);
  // The refusal must not put a byte on the running connection, or the opponent in session would
  // receive a message meant for the second caller.
  EXPECT_EQ(sock->sent.size(), before);
  EXPECT_FALSE(WavePlayed("grv knock.wav"));
  EXPECT_EQ(sock->State(), PeerSocketState::Connected);
  EXPECT_EQ(Game.InternetHostActive, "Y");
}

// While a caller holds the line, whether it has given its name or not, a new call is turned
// away with DECLINED and the caller holding it keeps it; so does a game window open here.
TEST_F(HostSessionTest, ACallWhileTheLineIsHeldIsTurnedAwayBusyAndTheHolderKeepsIt) {
  sock->Call();
  // The wait for a name starts with the call, so a caller that stays silent cannot occupy the line
  // without limit.
  EXPECT_EQ(sock->deadlineMs, CallerNameWaitMs);
  sock->Call();  // the first caller has not given its name yet
  sock->Receive(HereIsMyNameMessage("Bob"));
  EXPECT_EQ(sock->deadlineMs, 0) << "a named caller waits for the user as long as he takes";
  sock->Call();  // named, waiting for Accept
  // One refusal came before the name and one after it. Both answers are recorded in refusedWith,
  // apart from sent, which holds what went to the caller on the line.
  EXPECT_EQ(sock->refusedWith, (std::vector<std::string>{KindOnlyMessage("DECLINED"), KindOnlyMessage("DECLINED")}));
  EXPECT_EQ(sock->State(), PeerSocketState::Connected);
  EXPECT_TRUE(InternetSession.Host.AcceptEnabled);
  EXPECT_EQ(InternetSession.InternetOpponentName, "Bob");
  HostAccept();
  EXPECT_EQ(Game.InternetHostActive, "Y");

  // A game played here: no call is taken over it.
  EndInternetPlay(InternetEnd::LocalDisconnect);
  // Ending the session also stopped the listening, so the host window is shown again before
  // another call can arrive.
  ShowHostWindow();
  bool gameShown = true;
  // The second function tells whether the window is shown. It reads gameShown by reference, so
  // changing the variable opens or closes the game window as far as the program can see.
  RegisterWindow("GAMEFORM", {nullptr, [&] { return gameShown; }});
  sock->Call();
  // The count runs on from the two refusals above: 2 + 1 = 3. It stays at 3 after the next call,
  // which is taken because the game window is gone.
  EXPECT_EQ(sock->refused, 3);
  EXPECT_FALSE(InternetSession.Host.AcceptEnabled);
  gameShown = false;
  sock->Call();
  EXPECT_EQ(sock->refused, 3);
  EXPECT_EQ(sock->sent.back(), KindOnlyMessage("ID-REQUEST"));
  // The registered function refers to a local variable of this test, so it has to be removed
  // before the test returns.
  ClearRegisteredWindows();
}

TEST_F(HostSessionTest, ACallerThatGivesNoNameInTimeIsLetGo) {
  sock->Call();
  ASSERT_EQ(sock->deadlineMs, CallerNameWaitMs);
  // Plays the timeout by hand, so the test does not have to wait CallerNameWaitMs. The caller is
  // dropped and the socket listens again without any action by the user.
  sock->DeadlinePasses();
  EXPECT_EQ(sock->State(), PeerSocketState::Listening);
  EXPECT_FALSE(InternetSession.Host.AcceptEnabled);
  sock->Call();
  EXPECT_EQ(sock->refused, 0);
  EXPECT_EQ(sock->State(), PeerSocketState::Connected);
}

TEST_F(HostSessionTest, ADeclinedCallerIsLetGoSoItCannotHoldTheLine) {
  sock->Call();
  sock->Receive(HereIsMyNameMessage("Bob"));
  HostDecline();
  EXPECT_EQ(sock->sent.back(), KindOnlyMessage("DECLINED"));
  // Back to listening, not closed: the user goes on hosting after a decline and the next call is
  // not refused.
  EXPECT_EQ(sock->State(), PeerSocketState::Listening);
  sock->Call();
  EXPECT_EQ(sock->refused, 0);
}

TEST(HostListenTest, AHostThatCannotListenSaysSo) {
  HeadlessPeers();  // the headless sockets
  auto* peers = HeadlessPeers();
  ASSERT_NE(peers, nullptr);
  // The socket is made by the load; make the next one fail before it listens.
  InternetSession.ServerSock = Services().peer->NewSocket();
  // The failure has to be set on the socket before ShowHostWindow, which uses the socket already
  // in ServerSock. The cast holds because the headless peer service makes FakePeerSocket objects.
  static_cast<FakePeerSocket*>(InternetSession.ServerSock.get())->listenFails = true;
  ShowHostWindow();
  EXPECT_EQ(LastText(), "You are either not connected to the internet or your firewall is blocking game access!");
}

// Prepares folders and a screen name for the joining side. Unlike the host fixture it opens no
// window and makes no socket, so a test can set its own name or address first and can check that
// no socket exists yet.
class ClientSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(test::DriveC() / ".gridvane");
    Folders.LeagueFolder = "C:\\league\\";
    fs::create_directories(test::DriveC() / "league");
    // Any name but "myname" will do here: that one brings up the reminder, which has a test of its
    // own.
    ProgramSettings.InternetScreenName = "Tester";
  }
  // Enters the address, runs the connect command and hands back the socket it used. The attempt is
  // still pending on return; a test decides its outcome with AnswerConnect.
  FakePeerSocket& Connect(const std::string& address) {
    InternetSession.Client.IPText = address;
    ClientConnect();
    FakePeerSocket* s = HeadlessPeers()->Last();
    // ASSERT_NE would not compile here, because the fatal checks return without a value and this
    // function returns a reference.
    EXPECT_NE(s, nullptr);
    return *s;
  }
};

// Tests both sides of the limit: "1." has two characters and is refused, "1.2" has three and goes
// through. Length is what counts, as "1.2" is not a complete address.
TEST_F(ClientSessionTest, AnAddressOfUnderThreeCharactersIsRefused) {
  ShowClientWindow();
  InternetSession.Client.IPText = "1.";
  ClientConnect();
  EXPECT_EQ(LastText(), "Please enter a valid IP address!");
  // The check comes before any socket is made, so a refused address leaves nothing to clean up and
  // the button stays enabled for another try.
  EXPECT_EQ(HeadlessPeers()->Last(), nullptr);
  EXPECT_TRUE(InternetSession.Client.ConnectEnabled);
  InternetSession.Client.IPText = "1.2";
  ClientConnect();
  ASSERT_NE(HeadlessPeers()->Last(), nullptr);
  // The user types the address alone. The port is added by the program and is the one the host
  // listens on.
  EXPECT_EQ(HeadlessPeers()->Last()->connectedTo, "1.2:32019");
  // The button is off while an attempt is pending, which keeps a second connect from starting over
  // the first.
  EXPECT_FALSE(InternetSession.Client.ConnectEnabled);
  EXPECT_EQ(InternetSession.Client.MessageLabel, " Locating host computer... ");
}

TEST_F(ClientSessionTest, TheAddressListComesFromTheLeagueAddressBook) {
  AddressBookRecord& book = AddressBooks.LeagueAddressBook;
  book.MemberInUse[1] = 1;
  book.MemberText[1] = "Ann";
  book.IPText[1] = "10.0.0.7";
  // This member is in use but has no address, so it gets no row: three members give a list of two,
  // and row 1 belongs to member 3.
  book.MemberInUse[2] = 1;
  book.MemberText[2] = "No Address";
  book.MemberInUse[3] = 1;
  book.MemberText[3] = "Long";
  book.IPText[3] = "123456789012345678901234";
  ASSERT_TRUE(SaveAddressBook());
  ShowClientWindow();
  ASSERT_EQ(InternetSession.Client.IPlist.size(), 2u);
  EXPECT_EQ(InternetSession.Client.IPlist[0], "10.0.0.7" + std::string(12, ' ') + " Ann");
  ClientAddressChosen(0);
  EXPECT_EQ(InternetSession.Client.IPText, "10.0.0.7");
  ClientAddressChosen(1);
  // The stored address has 24 characters. The field holds 20, so the last four are lost and the
  // chosen address is the shortened one.
  EXPECT_EQ(InternetSession.Client.IPText, "12345678901234567890");
  EXPECT_EQ(InternetSession.Client.MyScreenText, "Tester");
}

TEST_F(ClientSessionTest, TheMyNameReminderIsAskedOnceAndRemembered) {
  ProgramSettings.InternetScreenName = "myname";
  // One answer is queued although the window is shown twice, because the second showing must not
  // ask. The count over the whole log would be 2 if it did.
  test::Messages().answers.push_back(MsgAnswer::No);
  ShowClientWindow();
  ShowClientWindow();
  const auto& log = test::Messages().log;
  const auto asked = std::count_if(log.begin(), log.end(), [](const HeadlessMessages::Shown& m) {
    return m.text == "To change your screen name (MyName) go to the setup sceen.";
  });
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(log.back().title, "Change Your Screen Name?");
  // The marker is stored in the settings file at its place.
  RecordFile file(SettingsFileName(), ProgramSettingsRecord::RecordLength);
  const std::vector<uint8_t> bytes = file.Read(1);
  // Offsets count from 0, so reading offset 1087 needs at least 1088 bytes. The fatal check stops
  // the test before a shorter record is read past its end.
  ASSERT_GT(bytes.size(), 1087u);
  EXPECT_EQ(bytes[1087], 44);
}

TEST_F(ClientSessionTest, TheNameGoesOnRequestAndAnAcceptedCallLocksTheMainWindow) {
  // The name has 30 characters, the 26 letters and four digits. The message carries 25 of them, so
  // it ends at Y: 20 characters of kind and 25 of name, 45 in all.
  ProgramSettings.InternetScreenName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
  ShowClientWindow();
  FakePeerSocket& s = Connect("127.0.0.1");
  s.AnswerConnect(true);
  s.Receive(KindOnlyMessage("ID-REQUEST"));
  // Connecting by itself sends nothing. The name goes out when the host asks for it.
  ASSERT_EQ(s.sent.size(), 1u);
  EXPECT_EQ(s.sent[0], "HERE IS MY NAME     ABCDEFGHIJKLMNOPQRSTUVWXY");
  s.Receive(KindOnlyMessage("CALLACCEPTED"));
  EXPECT_EQ(Game.InternetClientActive, "Y");
  // The accepted call counts as a running game session for the main window, which is what locks
  // the play menu and the command button checked below.
  EXPECT_EQ(Session.GameSessionActive, "Y");
  EXPECT_EQ(SharedScreen.MessageLabelCaption, " Internet Remote ");
  EXPECT_FALSE(MenuItemEnabled("PlayMenu"));
  EXPECT_FALSE(SharedScreen.MainCommandEnabled[0]);
  EXPECT_FALSE(InternetSession.Client.Visible);
  // The host goes away: the flags and the label go with it.
  s.PeerCloses();
  EXPECT_EQ(Game.InternetClientActive, "N");
  EXPECT_EQ(SharedScreen.MessageLabelCaption, "");
  EXPECT_FALSE(MenuItemEnabled("InternetChat"));
}

TEST_F(ClientSessionTest, ADeclinedCallIsToldAndClosed) {
  ShowClientWindow();
  FakePeerSocket& s = Connect("127.0.0.1");
  s.AnswerConnect(true);
  s.Receive(KindOnlyMessage("ID-REQUEST"));
  // Whatever follows DECLINED in the same pass is not handled.
  s.Receive(KindOnlyMessage("DECLINED") + KindOnlyMessage("CALLACCEPTED"));
  // Two messages of 20 characters arrived as one block of 40. If reading went on after the first,
  // CALLACCEPTED would turn the client flag to "Y" on a call that was just declined.
  EXPECT_EQ(LastText(), "Call declined!");
  EXPECT_EQ(s.closes, 1);
  EXPECT_EQ(Game.InternetClientActive, "N");
  EXPECT_TRUE(InternetSession.Client.ConnectEnabled);
  // The address is emptied and the button enabled again, so the window is ready for a fresh
  // attempt when it is next shown.
  EXPECT_EQ(InternetSession.Client.IPText, "");
  EXPECT_FALSE(InternetSession.Client.Visible);
}

TEST_F(ClientSessionTest, AConnectThatCannotStartSaysSo) {
  InternetSession.ClientSock = Services().peer->NewSocket();
  // A socket placed in ClientSock beforehand is the one ClientConnect uses, which lets the test
  // choose the failure before the attempt starts.
  static_cast<FakePeerSocket*>(InternetSession.ClientSock.get())->connectFails = true;
  // The client window is not shown in this test, so the name it would have filled in from the
  // settings is set by hand.
  InternetSession.Client.MyScreenText = "Tester";
  InternetSession.Client.IPText = "host.example";
  ClientConnect();
  EXPECT_EQ(LastText(), "You are either not connected to the internet or your firewall is blocking game access!");
  // An attempt that never started has no answer to wait for, so the button must come back at once.
  EXPECT_TRUE(InternetSession.Client.ConnectEnabled);
}

// Gives the two sides of the game known names. Slot 1 holds the visitors and slot 2 the home team,
// in the same numbering as the team sides used by the call window.
class CallWindowTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    // The trailing blanks are deliberate: the caption of the first button must show the name
    // without them.
    League.SlotTeam[1].LocationName = "Riverton       ";
    League.SlotTeam[2].LocationName = "Lakeside";
  }
};

// The kinds the game window handed to the peer, in order.
std::vector<std::string> SentKinds() {
  std::vector<std::string> kinds;
  // The kind sits in the first 20 characters, padded with blanks. substr takes what there is when
  // a message is shorter, and RTrim removes the padding so that kinds compare as plain words.
  for (const auto& [route, text] : InternetLink.Sent) kinds.push_back(RTrim(text.substr(0, 20)));
  return kinds;
}

TEST_F(CallWindowTest, ChoosingTheVisitorsSendsTheGameInOrder) {
  InternetLink.Sent.clear();
  // The flag is set directly, without a socket. The messages are read from the link's own log, so
  // no connection is needed to check what was handed over.
  Game.InternetHostActive = "Y";
  ActivateCallWindow();
  EXPECT_EQ(InternetSession.Call.Command1, "Internet Opponent will coach Riverton");
  EXPECT_EQ(InternetSession.Call.Command2, "Internet Opponent will coach Lakeside");
  EXPECT_EQ(Game.PlayClockSeconds, 9999);
  EXPECT_EQ(Game.PlayClockInUse, "N");
  CallWindowChooseSide(1);
  // The caller gets the chosen side and the host the other one: 1 leaves 2. Both teams then have a
  // human coach, "H".
  EXPECT_EQ(Game.InternetClientTeamSide, 1);
  EXPECT_EQ(Game.InternetHostTeamSide, 2);
  EXPECT_EQ(Session.CoachType[1], "H");
  EXPECT_EQ(Session.CoachType[2], "H");
  EXPECT_EQ(SentKinds(), (std::vector<std::string>{"GAME-COMING", "METER", "SCOUT"}));
  EXPECT_FALSE(InternetSession.Call.Visible);
}

// The caller leaves while the team choice is up: the window closes with the session and the
// launch is called off; a side chosen after the end makes no host of this computer again.
TEST_F(CallWindowTest, ASessionThatEndsDuringTheChoiceClosesItAndCallsTheLaunchOff) {
  // The second pass begins in the state the first one left. Hosting again must therefore work
  // after an ended session.
  for (const bool pressedAfter : {false, true}) {
    SCOPED_TRACE(pressedAfter ? "a side pressed after the end" : "the end alone");
    ShowHostWindow();
    FakePeerSocket* s = HeadlessPeers()->Last();
    s->Call();
    s->Receive(HereIsMyNameMessage("Bob"));
    HostAccept();
    // The pass before left this at 1, so it is reset. Otherwise the check below would pass without
    // the launch being called off again.
    Game.GameSetupCancelled = 0;
    ActivateCallWindow();
    // Cleared just before the connection closes, so that any message found afterwards was sent
    // after the session had ended.
    InternetLink.Sent.clear();
    s->PeerCloses();
    // The button press arrives late, after the session is gone. It must assign no side and send
    // nothing, or the program would act as host to nobody.
    if (pressedAfter) CallWindowChooseSide(1);
    EXPECT_FALSE(InternetSession.Call.Visible);
    EXPECT_EQ(Game.GameSetupCancelled, 1);
    EXPECT_EQ(Game.InternetHostActive, "N");
    EXPECT_EQ(Game.InternetClientTeamSide, 0);
    EXPECT_TRUE(SentKinds().empty());
    EXPECT_FALSE(s->Listening());
  }
}

TEST_F(CallWindowTest, DecliningPlaysTheGameHereAndKeepsTheConnection) {
  ShowHostWindow();
  FakePeerSocket* s = HeadlessPeers()->Last();
  s->Call();
  // The caller has given no name here: HostAccept takes the call that is on the line, named or
  // not.
  HostAccept();
  ActivateCallWindow();
  CallWindowDecline();
  EXPECT_EQ(Game.InternetSetupDone, "Y");
  // The host flag goes to "N" while the socket stays connected. The flag says whether this game is
  // shared, and the connection outlives a game that is not.
  EXPECT_EQ(Game.InternetHostActive, "N");
  EXPECT_EQ(Game.InternetClientTeamSide, 0);
  EXPECT_EQ(s->State(), PeerSocketState::Connected);
}

TEST_F(CallWindowTest, AHostedLaunchAsksForTheRemoteTeamBeforeTheSetUp) {
  fs::create_directories(test::DriveC() / ".gridvane");
  Folders.RecentLeagueFolders[1] = test::FixtureLeagueFolder;
  SaveRecentFolderList();
  // Both sides start as "C", so the "H" found after the launch can only come from the choice made
  // in the call window.
  Session.CoachType[1] = Session.CoachType[2] = "C";
  Game.InternetHostActive = "Y";
  InternetLink.Sent.clear();
  ClearRegisteredWindows();
  // The first function runs when the program opens the window. It plays the user at once, picking
  // a team for each side and starting the game, so the whole launch runs through in one call.
  RegisterWindow("FbGameTeams", {[] {
                                   ActivateGameTeams();
                                   ClickGameTeam(1, 0);
                                   ClickGameTeam(2, 1);
                                   PlayGameTeams();
                                 },
                                 nullptr});
  RegisterWindow("FBINTERNETCALL", {[] {
                                      ActivateCallWindow();
                                      CallWindowChooseSide(2);
                                    },
                                    nullptr});
  LaunchExhibitionGame();
  const auto& asked = OpenedWindowRequests();
  const auto call = std::find(asked.begin(), asked.end(), "FBINTERNETCALL");
  const auto setup = std::find(asked.begin(), asked.end(), "GAMESETUP");
  // Both windows must have been found before their places are compared. With a missing one, find
  // returns end() and the order below would mean nothing.
  ASSERT_NE(call, asked.end());
  ASSERT_NE(setup, asked.end());
  EXPECT_LT(call, setup);
  EXPECT_EQ(Game.InternetClientTeamSide, 2);
  EXPECT_EQ(Session.CoachType[1], "H");
  const std::vector<std::string> kinds = SentKinds();
  // The launch may send more after the choice, so a minimum is asked for and just the first three
  // kinds are compared.
  ASSERT_GE(kinds.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(kinds.begin(), kinds.begin() + 3),
            (std::vector<std::string>{"GAME-COMING", "METER", "SCOUT"}));
  ClearRegisteredWindows();
}

TEST(MainInternetMenuTest, TheMenuCarriesTheSessionItems) {
  const char* const items[][2] = {
      {"InternetSetup", "Internet Screen Name"},
      {"HostGameSession", "Host Game Session"},
      {"JoinGameSession", "Join Game Session"},
      {"InternetDisconnect", "Disconnect From Internet Opponent"},
      {"InternetChat", "Chat"},
      {"InternetGameReports", "Live Game Reports"},
      {"InternetHelpmenu", "Find My IP Address"},
      {"InternetHelp", "Internet Help"},
      {"OpenPort32019", "Open Windows Firewall Port 32019"},
      {"ForwardPort32019", "Forward Port 32019 - Router"},
      {"LeagueAddressBookMenu", "League Address Book"},
  };
  for (const auto& item : items) {
    const auto& entries = MainMenuEntries();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const MainMenuEntry& e) { return std::string(e.control) == item[0]; });
    // Fatal because found is read on the next line. The control name is added to the output, since
    // the loop would not otherwise tell which item is missing.
    ASSERT_NE(found, entries.end()) << item[0];
    EXPECT_STREQ(found->caption, item[1]);
  }
}

TEST(MainInternetMenuTest, HostGameSessionOpensTheHostWindowListening) {
  RunMenuCommand("HostGameSession");
  const auto& asked = OpenedWindowRequests();
  EXPECT_NE(std::find(asked.begin(), asked.end(), "FbInternetHost"), asked.end());
  ASSERT_NE(HeadlessPeers()->Last(), nullptr);
  EXPECT_TRUE(HeadlessPeers()->Last()->Listening());
}

TEST(MainInternetMenuTest, DisconnectWithoutASessionOnlyWarns) {
  RunMenuCommand("InternetDisconnect");
  // A single message means that the user is warned without being asked to confirm a disconnect.
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(LastText(), "You are not connected to an internet opponent!");
}

TEST(MainInternetMenuTest, DisconnectClosesTheSessionOnYes) {
  ShowHostWindow();
  FakePeerSocket* s = HeadlessPeers()->Last();
  s->Call();
  HostAccept();
  // The first run is answered with No and must leave the session as it was. The second runs the
  // same command with Yes, so the answer alone makes the difference.
  test::Messages().answers.push_back(MsgAnswer::No);
  RunMenuCommand("InternetDisconnect");
  EXPECT_EQ(Game.InternetHostActive, "Y");
  test::Messages().answers.push_back(MsgAnswer::Yes);
  RunMenuCommand("InternetDisconnect");
  // The question, then the one message that says the session ended.
  const auto& log = test::Messages().log;
  ASSERT_GE(log.size(), 2u);
  // The log also holds the question from the run answered with No, so the entries are counted from
  // the end: the question is second to last and the notice is last.
  EXPECT_EQ(log[log.size() - 2].text, "Disconnect from the internet?");
  EXPECT_EQ(log.back().text, "You Are No Longer Connected To Your Opponent!");
  EXPECT_EQ(log.back().title, "Disconnected!");
  EXPECT_EQ(Game.InternetHostActive, "N");
  EXPECT_EQ(Game.LocalTurnToAct, "Y");
  // The host's port is closed with the session.
  EXPECT_EQ(s->State(), PeerSocketState::Closed);
  EXPECT_FALSE(s->Listening());
  EXPECT_FALSE(PeerConnectionOpen());
}

// The session's items follow the session on both sides: the disconnect whenever no game
// window is open, Host and Join only without a session, and all of them back once it ends.
TEST(MainInternetMenuTest, EitherSideCanEndTheSessionFromTheMainWindowAndGetsEveryItemBack) {
  // The client: its accepted call is a game session for the rest of the main window.
  ProgramSettings.InternetScreenName = "Cy";
  ShowClientWindow();
  InternetSession.Client.IPText = "127.0.0.1";
  ClientConnect();
  FakePeerSocket* c = HeadlessPeers()->Last();
  c->AnswerConnect(true);
  // The host's acceptance is enough to start the client's session, even when it did not ask for
  // the name first.
  c->Receive(KindOnlyMessage("CALLACCEPTED"));
  EnableMainMenu();  // the main window's activation
  EXPECT_TRUE(MenuItemEnabled("InternetDisconnect"));
  EXPECT_FALSE(MenuItemEnabled("JoinGameSession"));
  EXPECT_FALSE(MenuItemEnabled("HostGameSession"));
  EXPECT_FALSE(MenuItemEnabled("EXHIBITION"));
  test::Messages().answers.push_back(MsgAnswer::Yes);
  RunMenuCommand("InternetDisconnect");
  EXPECT_EQ(Game.InternetClientActive, "N");
  EXPECT_EQ(c->closes, 1);
  // The main window works out its items again when it is activated, so the activation is repeated
  // after each change of state.
  EnableMainMenu();
  // Chat is left out because it stays disabled without a session, while the other locked items
  // come back.
  for (const std::string& item : SessionLockedMenuItems())
    if (item != "InternetChat") EXPECT_TRUE(MenuItemEnabled(item)) << item;

  // A game window open: its own disconnect is the way out.
  bool gameShown = true;
  RegisterWindow("GAMEFORM", {nullptr, [&] { return gameShown; }});
  Session.GameSessionActive = "Y";
  EnableMainMenu();
  EXPECT_FALSE(MenuItemEnabled("InternetDisconnect"));
  gameShown = false;
  Session.GameSessionActive = "N";
  EnableMainMenu();
  EXPECT_TRUE(MenuItemEnabled("InternetDisconnect"));
  ClearRegisteredWindows();
}

TEST(MainInternetMenuTest, FindMyIpAddressWithoutABrowserTellsThisComputersAddressesOrThatItHasNone) {
  Services().desktop = std::make_shared<test::OpeningDesktop>();
  // The desktop reports that nothing could be opened, which leads the command to its message with
  // the addresses. The cast reaches the answer field, which belongs to the test's own class.
  std::static_pointer_cast<test::OpeningDesktop>(Services().desktop)->answer = false;
  struct Case {
    std::vector<std::string> addresses;
    std::string first;
  };
  const Case cases[] = {
      {{}, "This computer has no network address a caller could reach: it is not connected to a network."},
      {{"192.0.2.7"}, "Your current IP address is 192.0.2.7"},
      {{"192.0.2.7", "fd00::7"}, "Your current IP addresses are:\r192.0.2.7\rfd00::7"},
  };
  // The three cases cover no address, one address and several. Several change the wording to the
  // plural and put each address on a line of its own.
  for (const Case& c : cases) {
    HeadlessPeers()->addresses = c.addresses;
    RunMenuCommand("InternetHelpmenu");
    const auto& shown = test::Messages().log.back();
    EXPECT_EQ(shown.title, "Current IP Address");
    EXPECT_EQ(shown.text.substr(0, c.first.size() + 2), c.first + "\r\r") << shown.text;
    // The loopback address leads back to the same computer, so it would be of no use to a caller.
    EXPECT_EQ(shown.text.find("127.0.0.1"), std::string::npos);
  }
}

TEST(MainInternetMenuTest, TheFirewallItemTellsWhatHappened) {
  RunMenuCommand("OpenPort32019");
  EXPECT_EQ(HeadlessFirewall()->lastRule, "Gridvane Football");
  EXPECT_EQ(HeadlessFirewall()->lastPort, 32019);
  // No answer has been set yet, so this is the headless firewall's starting result. The message
  // must not claim an open port when no rule was added.
  EXPECT_NE(LastText().find("nothing was changed"), std::string::npos);
  EXPECT_EQ(LastText().find("Has Been Opened"), std::string::npos);

  // A result other than the known ones is shown as its number, so the user can look it up.
  HeadlessFirewall()->answer = 5;
  RunMenuCommand("OpenPort32019");
  EXPECT_EQ(LastText(), "Adding the port failed. Error Number: 5");
  // Two runs and two messages: each attempt reports one result.
  EXPECT_EQ(test::Messages().log.size(), 2u);

  HeadlessFirewall()->answer = FirewallDone;
  RunMenuCommand("OpenPort32019");
  EXPECT_EQ(LastText(), "Port 32019 Has Been Opened!");
}

TEST(MainInternetMenuTest, LiveGameReportsSetsTheReceiveSetting) {
  RunMenuCommand("InternetGameReports");
  EXPECT_EQ(ProgramSettings.InternetReceiveLiveScoreUpdates, 1);
}

TEST(MainInternetMenuTest, ChatNeedsASession) {
  RunMenuCommand("InternetChat");
  // Without a session the command answers with a beep and does not stop the user with a message.
  EXPECT_EQ(HeadlessSound()->beeps, 1);
  // The client flag alone is enough to open the chat window; no socket is connected in this test.
  Game.InternetClientActive = "Y";
  RunMenuCommand("InternetChat");
  const auto& asked = OpenedWindowRequests();
  EXPECT_NE(std::find(asked.begin(), asked.end(), "FbInternetChat"), asked.end());
}

// The game window's messages go out through the session's socket byte for byte, and nothing
// leaves once the game menu's "Disconnect" ended the session.
TEST(InternetLinkTest, EverySentMessageReachesTheSocketUntilDisconnect) {
  ShowHostWindow();
  FakePeerSocket* s = HeadlessPeers()->Last();
  s->Call();
  HostAccept();
  Game.InternetHostTeamSide = 2;
  Game.InternetClientTeamSide = 1;
  // The handshake has already put messages in both logs. They are emptied so that the two can be
  // compared entry by entry.
  s->sent.clear();
  InternetLink.Sent.clear();

  // Three ways of sending are used: a plain kind, a raw text of 87 characters with a route, and a
  // chat line. All of them must come out on the one session socket, in the order they were sent.
  SendToPeer(KindOnlyMessage("DEFENSE-AUDIBLE"));
  SendRawMessage(HostSocketRoute, PadField("SCOREBOARD", 87));
  SendChatLine("Good game so far");
  const std::vector<std::string> expected = {KindOnlyMessage("DEFENSE-AUDIBLE"), PadField("SCOREBOARD", 87),
                                             ChatLineMessage("Good game so far")};
  EXPECT_EQ(s->sent, expected);
  ASSERT_EQ(InternetLink.Sent.size(), 3u);
  EXPECT_EQ(InternetLink.Sent[0].second, s->sent[0]);
  EXPECT_EQ(InternetLink.Sent[1].second, s->sent[1]);

  // The game menu's Disconnect: the chat line goes, then nothing more.
  GameForm.Clear();
  GameForm.At("GameMenuInternetSUB", 0).Caption = "Disconnect";
  GameForm.At("HidePicture").Visible = true;
  test::Messages().answers.push_back(MsgAnswer::Yes);
  InternetMenuClick(0);
  // The farewell has to go out before the connection is closed, or the opponent would not learn
  // why the game stopped.
  EXPECT_EQ(s->sent.back(), ChatLineMessage("Your opponent has disconnected!"));
  EXPECT_EQ(Game.InternetHostActive, "N");
  const std::size_t after = s->sent.size();
  SendToPeer(KindOnlyMessage("GAMEDONE"));
  SendRawMessage(HostSocketRoute, KindOnlyMessage("GAMEDONE"));
  SendChatLine("anyone?");
  EXPECT_EQ(s->sent.size(), after);
  // The link logs what it was given even when no session is left to carry it: three messages, the
  // farewell and three late ones make 7. The socket's own count, unchanged above, shows that the
  // late ones did not leave.
  EXPECT_EQ(InternetLink.Sent.size(), 7u);
}

}  // namespace
}  // namespace gv
