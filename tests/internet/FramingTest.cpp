// Cutting messages out of the byte stream: whole messages in one chunk, a message in pieces,
// an incomplete kind, unknown kinds, and the short bodies' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "internet/InternetCatalogue.h"
#include "internet/InternetSession.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "platform/Texts.h"
#include "mainwindow/AboutWindow.h"
#include "platform/Services.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Records the game's messages that reach the later handlers.
struct RecordingHandlers final : InternetMessageHandlers {
  // Only the size of the message is kept, not its bytes. A test that needs the text reads
  // Game.InternetMessage instead.
  struct Seen {
    std::string side, kind;
    // The whole message counts, its 20-character kind field included: a SCOUT with 120000
    // characters of body is noted as 120020.
    std::size_t length;
  };
  void HostMessage(const std::string& kind, const std::string& message) override {
    seen.push_back({"host", kind, message.size()});
  }
  void ClientMessage(const std::string& kind, const std::string& message) override {
    seen.push_back({"client", kind, message.size()});
  }
  std::vector<Seen> seen;
};

// A message service that notes, at each box, whether the client's session was on.
class FlagNotingMessages final : public MessageService {
 public:
  MsgAnswer Show(const std::string& text, const std::string&, MsgButtons, MsgIcon) override {
    // The flag is read while the box is being shown and stored with the text, so a test can tell
    // afterwards which came first, the session's start or the box.
    shown.push_back(text + " | client " + Game.InternetClientActive);
    return MsgAnswer::Ok;
  }
  std::string Ask(const std::string&, const std::string&, const std::string&) override { return ""; }
  std::vector<std::string> shown;
};

// Each test starts from reset program state with headless services. The connect helpers return the
// fake socket, through which a test plays the other program by feeding bytes to Receive and
// reading what was sent.
class FramingTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  // Also called inside a test that runs several cases, so that nothing noted or switched on by one
  // case reaches the next.
  void Fresh() {
    ResetProgramState();
    UseHeadlessServices();
    handlers = std::make_shared<RecordingHandlers>();
    // The test and the session share one recorder, so what the session hands on can be read
    // straight from `handlers`.
    InternetSession.Handlers = handlers;
  }
  // A client connected to a host through a fake socket.
  FakePeerSocket& ConnectedClient() {
    InternetSession.Client.IPText = "127.0.0.1";
    InternetSession.Client.MyScreenText = "Tester";
    ClientConnect();
    // Last() is asked right after the connect, so that it is this connection's socket that gets
    // answered.
    FakePeerSocket* sock = HeadlessPeers()->Last();
    sock->AnswerConnect(true);
    return *sock;
  }
  // A host with a caller connected.
  FakePeerSocket& ConnectedHost() {
    ShowHostWindow();
    FakePeerSocket* sock = HeadlessPeers()->Last();
    sock->Call();
    // Whatever the host sent on taking the call is dropped, so a test counts only the answers to
    // its own messages.
    sock->sent.clear();
    return *sock;
  }
  std::shared_ptr<RecordingHandlers> handlers;
};

// A length of 0 means that the side does not take the kind. SCOUT is 120020 for the client and 0
// for the host, while LINEUP is 6577 for both.
TEST(MessageCatalogueTest, EachReceiverKnowsItsDirectionAndBoth) {
  // Adding or removing a kind changes its receiver's count here, and both counts if the kind goes
  // both ways.
  EXPECT_EQ(KnownKindCount(PeerSide::Host), 36);
  EXPECT_EQ(KnownKindCount(PeerSide::Client), 35);
  struct Case {
    PeerSide side;
    const char* kind;
    int32_t length;
  };
  const Case cases[] = {
      {PeerSide::Host, "SCOUT", 0},
      {PeerSide::Client, "SCOUT", 120020},
      {PeerSide::Client, "CLIENT-VIEWED-PBP", 0},
      {PeerSide::Host, "CLIENT-VIEWED-PBP", 20},
      {PeerSide::Host, "HERE IS MY NAME     ", 45},
      {PeerSide::Client, "GAME-COMING", 251862},
      {PeerSide::Host, "LINEUP", 6577},
      {PeerSide::Client, "LINEUP", 6577},
      {PeerSide::Host, "DEFENSE-TIMEOUT", 21},
      {PeerSide::Client, "UPDATE-LINES", 4101},
      {PeerSide::Host, "UPDATE-LINES", 0},
      {PeerSide::Client, "here is my name", 0},  // kinds compare exactly
  };
  for (const Case& c : cases) EXPECT_EQ(KnownMessageLength(c.side, c.kind), c.length) << c.kind;
}

// Every message opens with its kind, blank-padded to 20 characters, and fixed-width text follows:
// 25 for a name (45 in all), 50 for a version (70), 60 for a chat line (80).
TEST(MessageBodiesTest, ShortBodiesSitAtTheirOffsets) {
  EXPECT_EQ(KindOnlyMessage("DECLINED"), "DECLINED" + std::string(12, ' '));
  EXPECT_EQ(KindOnlyMessage("ID-REQUEST"), "ID-REQUEST" + std::string(10, ' '));

  // Five characters longer than the name field, so the message must cut it after the Y.
  const std::string name30 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
  const std::string here = HereIsMyNameMessage(name30);
  ASSERT_EQ(here.size(), 45u);
  EXPECT_EQ(here.substr(0, 20), "HERE IS MY NAME     ");
  EXPECT_EQ(here.substr(20), name30.substr(0, 25));
  EXPECT_EQ(ReadMessage<NameMessage>(here).ScreenName, name30.substr(0, 25));
  EXPECT_EQ(HereIsMyNameMessage("Bob"), "HERE IS MY NAME     Bob" + std::string(22, ' '));

  const std::string version = VersionAnswerMessage("Version: 0-1-2026");
  ASSERT_EQ(version.size(), 70u);
  EXPECT_EQ(version.substr(0, 20), "OPPONENT-EXE-DATE   ");
  EXPECT_EQ(version.substr(20, 17), "Version: 0-1-2026");
  EXPECT_EQ(version.substr(37), std::string(33, ' '));

  const std::string chat = ChatLineMessage("hi");
  ASSERT_EQ(chat.size(), 80u);
  EXPECT_EQ(chat, "CHAT" + std::string(16, ' ') + "hi" + std::string(58, ' '));
}

// The blank at the cut stays with the first piece: 55 x's, a blank and 10 y's make 66 characters,
// split into 56 and 10. With no blank to cut at, 61 characters split into 60 and 1, and text of
// blanks alone gives no piece.
TEST(MessageBodiesTest, ChatIsCutAtTheLastBlankAmongTheFirstSixty) {
  const std::string sixty(60, 'a');
  EXPECT_EQ(ChatPieces(sixty), std::vector<std::string>{sixty});
  EXPECT_EQ(ChatPieces(sixty + "b"), (std::vector<std::string>{sixty, "b"}));
  const std::string words = std::string(55, 'x') + " yyyyyyyyyy";
  EXPECT_EQ(ChatPieces(words), (std::vector<std::string>{std::string(55, 'x') + " ", "yyyyyyyyyy"}));
  EXPECT_TRUE(ChatPieces("   ").empty());
}

TEST_F(FramingTest, TwoMessagesInOneChunkRunBothHandlersInOrderInOnePass) {
  auto messages = std::make_shared<FlagNotingMessages>();
  Services().messages = messages;
  FakePeerSocket& sock = ConnectedClient();
  // Counted after the connect, so that only the peeks caused by the chunk below are compared.
  const int peeksBefore = sock.peeks;
  sock.Receive(KindOnlyMessage("CALLACCEPTED") + VersionAnswerMessage("Version: 9-9-2026"));
  EXPECT_EQ(Game.InternetClientActive, "Y");
  ASSERT_EQ(messages->shown.size(), 1u);
  // The version box came second: the session was already on when it showed (the versions
  // differ, so the check made at the accepted call tells it).
  EXPECT_EQ(messages->shown[0],
            VersionMismatchMessage(AboutWindow.CurrentFileLabel, "Version: 9-9-2026") + " | client Y");
  // One arrival, one pass: two messages and the empty peek that ends the pass.
  EXPECT_EQ(sock.peeks - peeksBefore, 3);
  EXPECT_TRUE(sock.PeekData().empty());
}

TEST_F(FramingTest, AMessageInPiecesIsHandledOnceAfterItsLastPiece) {
  FakePeerSocket& sock = ConnectedClient();
  // Game messages are taken once the call is accepted.
  sock.Receive(KindOnlyMessage("CALLACCEPTED"));
  const std::string scout = PadField("SCOUT", 20) + std::string(120000, 'X');
  ASSERT_EQ(scout.size(), 120020u);
  sock.Receive(scout.substr(0, 50000));
  sock.Receive(scout.substr(50000, 50000));
  EXPECT_TRUE(handlers->seen.empty());
  // Two pieces of 50000 are held and counted, but no handler runs until all 120020 have come.
  EXPECT_EQ(Game.InternetPendingLength, 100000);
  sock.Receive(scout.substr(100000));
  ASSERT_EQ(handlers->seen.size(), 1u);
  EXPECT_EQ(handlers->seen[0].side, "client");
  EXPECT_EQ(handlers->seen[0].kind, "SCOUT");
  EXPECT_EQ(handlers->seen[0].length, 120020u);
  EXPECT_EQ(Game.InternetMessage, scout);
}

TEST_F(FramingTest, AnIncompleteKindIsLeftWaiting) {
  FakePeerSocket& sock = ConnectedClient();
  // Twelve characters of a 20-character kind: the text is peeked at and left in the socket until
  // the eight blanks complete it.
  sock.Receive("CALLACCEPTED");
  EXPECT_EQ(Game.InternetClientActive, "N");
  EXPECT_EQ(sock.PeekData(), "CALLACCEPTED");
  sock.Receive(std::string(8, ' '));
  EXPECT_EQ(Game.InternetClientActive, "Y");
  EXPECT_TRUE(sock.PeekData().empty());
}

TEST_F(FramingTest, AKindTheSideDoesNotKnowDropsTheStreamAndEndsThePlay) {
  struct Case {
    bool host;
    std::string kind;
    int32_t length;
  };
  // Each kind is one that only the opposite side takes, sent at the full length it has there.
  const Case cases[] = {{true, "SCOUT", 120020}, {false, "CLIENT-VIEWED-PBP", 20}};
  for (const Case& c : cases) {
    Fresh();
    FakePeerSocket& sock = c.host ? ConnectedHost() : ConnectedClient();
    if (c.host) Game.InternetHostActive = "Y";
    else Game.InternetClientActive = "Y";
    // The unknown kind and a known one behind it: both are discarded.
    sock.Receive(PadField(c.kind, 20) + std::string(static_cast<std::size_t>(c.length) - 20, 'A') +
                 KindOnlyMessage(c.host ? "GAMEREADY" : "GAMEDONE"));
    EXPECT_TRUE(sock.PeekData().empty()) << c.kind;
    EXPECT_TRUE(handlers->seen.empty()) << c.kind;
    // GAMEREADY would have turned this to Y, so N shows that the known message behind the unknown
    // one was not run.
    EXPECT_EQ(Game.InternetSetupDone, "N") << c.kind;
    ASSERT_FALSE(InternetSession.Notes.empty());
    EXPECT_EQ(InternetSession.Notes.back(), "A message from your opponent was ignored: " + c.kind);
    EXPECT_EQ(Game.InternetHostActive, "N");
    EXPECT_EQ(Game.InternetClientActive, "N");
    EXPECT_EQ(sock.State() == PeerSocketState::Connected, false) << c.kind;
  }
}

TEST_F(FramingTest, TheHostAnswersAVersionRequestAndTakesGameReady) {
  FakePeerSocket& sock = ConnectedHost();
  Game.InternetHostActive = "Y";
  // The session deals with the first two itself; only TIMEOUT goes on to the later handlers.
  sock.Receive(KindOnlyMessage("REQUEST-EXE-DATE") + KindOnlyMessage("GAMEREADY") + KindOnlyMessage("TIMEOUT"));
  ASSERT_EQ(sock.sent.size(), 1u);
  EXPECT_EQ(sock.sent[0], VersionAnswerMessage(AboutWindow.CurrentFileLabel));
  EXPECT_EQ(Game.InternetSetupDone, "Y");
  ASSERT_EQ(handlers->seen.size(), 1u);
  EXPECT_EQ(handlers->seen[0].kind, "TIMEOUT");
}

TEST_F(FramingTest, WaitForPeerEndsOnItsConditionACloseOrItsLimit) {
  int64_t now = 0;
  // Each reading moves the clock on by 1000, so a limit of 5000 runs out after a few readings and
  // no real time need pass.
  InternetSession.Clock = [&now] { return now += 1000; };
  FakePeerSocket& sock = ConnectedHost();
  Game.InternetHostActive = "Y";
  // The condition met by a message that is already waiting.
  sock.Receive("GAMER");
  EXPECT_FALSE(Game.InternetSetupDone == "Y");
  // The 15 characters that complete the 20 of GAMEREADY after "GAMER". They are held back so that
  // the first wait can only end on its limit.
  std::string rest = KindOnlyMessage("GAMEREADY").substr(5);
  EXPECT_FALSE(WaitForPeer([] { return Game.InternetSetupDone == "Y"; }, 5000));  // the limit
  EXPECT_LE(now, 8000);
  sock.Receive(rest);
  EXPECT_TRUE(WaitForPeer([] { return Game.InternetSetupDone == "Y"; }, 5000));
  // A close ends the wait at once.
  now = 0;
  sock.PeerCloses();
  EXPECT_FALSE(WaitForPeer([] { return false; }, 600000));
  // Fewer than five clock readings, where running to the limit would take about 600.
  EXPECT_LT(now, 5000);
}

}  // namespace
}  // namespace gv
