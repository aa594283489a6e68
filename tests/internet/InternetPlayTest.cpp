// The messages around each snap of an internet game: whose turn it is on each computer, the
// host's play box and referee flag at their offsets and as the client applies them, the
// client's calls as they leave and as the host copies them, and the end of the game.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameOfficials.h"
#include "gamewindow/GameTimeouts.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "session/InternetLink.h"
#include "gamewindow/PlayCallingBox.h"
#include "gamewindow/PlayerClicks.h"
#include "session/DefensePanelState.h"
#include "internet/GameCallMessages.h"
#include "internet/GameMessages.h"
#include "internet/InternetPlay.h"
#include "internet/InternetSession.h"
#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportPage.h"
#include "roster/LineupWindows.h"
#include "roster/RosterWindow.h"
#include "coaching/SequencerServices.h"
#include "stats/FinishGame.h"
#include "support/SnapFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The cast to uint8_t comes first because char may be signed; a byte of 0xFF would otherwise read
// as -1 instead of 255.
int CallU8At(const std::string& m, std::size_t at) { return static_cast<uint8_t>(m[at]); }
// Joins two bytes, low byte first, and narrows to 16 bits for the sign: FC FF gives 0xFFFC, which
// is -4.
int CallI16At(const std::string& m, std::size_t at) {
  return static_cast<int16_t>(static_cast<uint16_t>(CallU8At(m, at) | (CallU8At(m, at + 1) << 8)));
}
std::string CallTextAt(const std::string& m, std::size_t at, std::size_t width) { return RTrim(m.substr(at, width)); }

// Searches every sound recorded since the list was last cleared, so a caller has to empty
// HeadlessSound()->calls before the step it wants to judge.
bool PlayCalledChimed() {
  for (const RecordingSound::Call& c : HeadlessSound()->calls)
    if (c.what == "wave" && EndsWith(c.path, "GRV Play Called.wav")) return true;
  return false;
}

// Lists the kinds in sending order, so one comparison checks both which messages left and that no
// others did.
std::vector<std::string> CallSentKinds() {
  std::vector<std::string> kinds;
  for (const auto& [route, text] : InternetLink.Sent) kinds.push_back(RTrim(text.substr(0, 20)));
  return kinds;
}

// Host and client run in one process on the same globals. Host() and Client() switch only the role
// flags and the coached sides, so the rest of the game state carries over from one role to the
// other unless a test changes it.
class InternetPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetUpMidfieldSnap();
    UseHeadlessServices();
    SetGameUi(nullptr);
    // Human coaches on both sides, set before each test together with a finished set-up and an
    // empty sent list.
    Session.CoachType[1] = Session.CoachType[2] = "H";
    Game.InstantGame = "N";
    Game.InternetSetupDone = "Y";
    InternetLink.Sent.clear();
  }
  // The user interface is a global too; dropping it here keeps a test's recording object from
  // serving the next test.
  void TearDown() override { SetGameUi(nullptr); }
  // This computer hosts with the host coaching `hostSide`, or is the client coaching
  // `clientSide` (0: before the sides are chosen).
  void Host(int hostSide, int clientSide) {
    Game.InternetHostActive = "Y";
    Game.InternetClientActive = "N";
    Game.InternetHostTeamSide = hostSide;
    Game.InternetClientTeamSide = clientSide;
  }
  void Client(int clientSide, int hostSide) {
    Game.InternetHostActive = "N";
    Game.InternetClientActive = "Y";
    Game.InternetHostTeamSide = hostSide;
    Game.InternetClientTeamSide = clientSide;
  }
  // The host's play box as it leaves, then this computer turned into the client.
  std::string HostPlaybox() {
    // The box is built while this computer is host of side 1. State, sides and clocks must
    // therefore be set before the call, and values that should differ on the client after it.
    Host(1, 2);
    std::string m = BuildPlayboxMessage();
    Client(2, 1);
    return m;
  }
};

// ---- Whose turn it is ----

TEST_F(InternetPlayTest, TheTurnFollowsThePlayBoxAndTheSideEachComputerCoaches) {
  struct Case {
    const char* state;
    int offense, defense;
    bool hosting;
    int mySide;
    bool green;
  };
  // On a kickoff or punt return the side in DefenseSide acts, on a kick return the one in
  // OffenseSide. The coin toss is the host's turn whichever side it coaches, and with an empty
  // state both computers are green.
  const std::vector<Case> cases = {
      {"KICKOFF", 1, 2, true, 2, true},       {"KICKOFF", 1, 2, true, 1, false},
      {"KICKOFF", 1, 2, false, 2, true},      {"KICKOFF", 1, 2, false, 1, false},
      {"PUNTRETURN-2", 2, 1, true, 1, true},  {"PUNTRETURN-2", 2, 1, false, 2, false},
      {"KICKRETURN-2", 2, 1, true, 2, true},  {"KICKRETURN-2", 2, 1, false, 1, false},
      {"GAMESTART-2", 1, 2, true, 2, true},   {"GAMESTART-2", 1, 2, false, 1, false},
      {"GAMESTART-1", 1, 2, false, 1, true},  {"COINTOSS", 1, 2, true, 1, true},
      {"COINTOSS", 1, 2, true, 2, true},      {"COINTOSS", 1, 2, false, 1, false},
      {"", 1, 2, true, 1, true},              {"", 1, 2, false, 2, true},
      {"DEFENSE-AUDIBLE", 1, 2, false, 1, true},
  };
  for (const Case& c : cases) {
    // Names the case in a failure message, since all of them fail on the same lines below.
    SCOPED_TRACE(std::string(c.state) + (c.hosting ? " host " : " client ") + std::to_string(c.mySide));
    if (c.hosting)
      Host(c.mySide, 3 - c.mySide);
    else
      Client(c.mySide, 3 - c.mySide);
    Game.PlayboxState = c.state;
    Game.OffenseSide = static_cast<uint16_t>(c.offense);
    Game.DefenseSide = static_cast<uint16_t>(c.defense);
    ShowInternetTurnStatus();
    // The flag, the shape on the game form and the chat window's colour must agree, because each
    // is stored separately.
    EXPECT_EQ(Game.LocalTurnToAct, c.green ? "Y" : "N");
    EXPECT_EQ(GameForm.At("MessageShape").BackColor, c.green ? TurnGreen : TurnRed);
    EXPECT_TRUE(GameForm.At("MessageShape").Visible);
    EXPECT_EQ(InternetTurn.ChatShapeColor, c.green ? TurnGreen : TurnRed);
  }
}

// The client coaches side 2 while side 1 has the ball, so it waits: the clock goes from 20 to 999
// and the play area is covered. Swapping the sides makes it the client's call and lifts the cover.
TEST_F(InternetPlayTest, RedCoversThePlayAreaAndStopsTheClockGreenUncoversIt) {
  Client(2, 1);
  Game.PlayboxState = "OFFENSE";
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.PlayClockSeconds = 20;
  Game.PlayClockLabelVisible = true;
  GameForm.At("PlayClockLabel").Visible = true;
  ShowInternetTurnStatus();
  EXPECT_EQ(Game.PlayClockSeconds, 999);
  EXPECT_FALSE(Game.PlayClockLabelVisible);
  EXPECT_FALSE(GameForm.At("PlayClockLabel").Visible);
  EXPECT_TRUE(GameForm.At("HidePicture").Visible);
  // The cover is recorded twice, on the form control and in GameWindow; both have to change
  // together in each direction.
  EXPECT_TRUE(GameWindow.HidePictureVisible);
  EXPECT_EQ(GameForm.At("HideLabel").Caption, " Your opponent is calling a play.. ");
  EXPECT_EQ(GameForm.At("HideLabel").Left, 45);
  EXPECT_EQ(GameForm.At("HideLabel").Top, 45);

  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  ShowInternetTurnStatus();
  EXPECT_EQ(Game.LocalTurnToAct, "Y");
  EXPECT_FALSE(GameForm.At("HidePicture").Visible);
  EXPECT_FALSE(GameWindow.HidePictureVisible);

  // Before the sides are chosen the chat window keeps its colour.
  Client(0, 0);
  // An arbitrary colour that is neither red nor green, so any write to it would be noticed. With
  // side 0 the form still turns red, but this one must stay.
  InternetTurn.ChatShapeColor = 0x123456;
  Game.PlayboxState = "COINTOSS";
  ShowInternetTurnStatus();
  EXPECT_EQ(GameForm.At("MessageShape").BackColor, TurnRed);
  EXPECT_EQ(InternetTurn.ChatShapeColor, 0x123456);
}

// Only the sides change between the two clicks, and the test never calls ShowInternetTurnStatus.
// The click itself must work out whose turn it is from the play box and the sides.
TEST_F(InternetPlayTest, ALineupGridClickWhileTheOpponentCallsOpensNothing) {
  Client(2, 1);
  Game.PlayboxState = "OFFENSE";
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  // The clicked team must not become the current one when the click is refused, so the slot is
  // checked again afterwards.
  League.CurrentTeamSlot = 2;
  ClearOpenedWindowRequests();
  LineupGridDblClick(1, 3);
  EXPECT_EQ(Game.LocalTurnToAct, "N");
  EXPECT_TRUE(OpenedWindowRequests().empty());
  EXPECT_EQ(League.CurrentTeamSlot, 2);
  // On the client's own turn the same click opens the player.
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  LineupGridDblClick(1, 3);
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"PLAYERFORM"});
}

// ---- REFEREE ----

TEST_F(InternetPlayTest, TheRefereeMessageCarriesTheFoulAtItsOffsets) {
  Host(2, 1);
  // Negative yardage tests the sign: -4 must leave as FC FF at bytes 117 and 118.
  Game.YardsGained = -4;
  Game.PenaltyYards = -10;
  Game.PenaltyKindText = "Holding-Offense";
  Game.PenaltyFoulText = "  Holding, #72";
  // A single blank is a value of its own here. It has to replace the "Y" set on the client later,
  // not be trimmed to nothing or skipped.
  Game.PenaltyEnforced = " ";
  Game.PenaltyDecisionSide = 1;
  Game.PenalizedSide = 2;
  Game.PenalizedPlayer = 72;
  Game.FoulSpotYards = 23;
  Game.PlayCategory = 1;
  RefereeWindow.KickoffNoteVisible = true;
  const std::string m = BuildRefereeMessage();
  ASSERT_EQ(m.size(), 264u);
  EXPECT_EQ(CallTextAt(m, 0, 20), "REFEREE");
  EXPECT_EQ(CallU8At(m, 117), 0xFC);
  EXPECT_EQ(CallU8At(m, 118), 0xFF);
  EXPECT_EQ(CallTextAt(m, 121, 30), "Holding-Offense");
  EXPECT_EQ(CallI16At(m, 178), 23);
  EXPECT_EQ(CallU8At(m, 36), 1);
  EXPECT_EQ(CallU8At(m, 163), 1);
  EXPECT_EQ(CallU8At(m, 170), 0);
  EXPECT_EQ(CallU8At(m, 171), 255);

  // The client takes it as it comes.
  Client(1, 2);
  Game.PenaltyEnforced = "Y";
  // Changed from what was sent, so the -4 expected below must come out of the message.
  Game.YardsGained = 0;
  std::string arriving = m;
  // Byte 171 left the host as 255; a different non-zero value there must not make the client
  // refuse the message.
  arriving[171] = 7;
  EXPECT_TRUE(IntReferee(arriving));
  EXPECT_EQ(Game.PenaltyEnforced, " ");
  EXPECT_EQ(Game.PenaltyFoulText, "  Holding, #72");
  EXPECT_EQ(Game.YardsGained, -4);
  EXPECT_EQ(Game.PenaltyYards, -10);
  EXPECT_EQ(Game.PenalizedPlayer, 72);
  EXPECT_TRUE(RefereeWindow.KickoffNoteVisible);
  EXPECT_FALSE(RefereeWindow.OptionFrameVisible);
}

// Records which windows were closed, and the four open flags as the referee window opens.
class RefereeRecordingUi final : public HeadlessGameUi {
 public:
  RefereeButton ShowRefereeWindow() override {
    // Adds the four open flags at the moment the window opens. Checking them after the call would
    // not show whether the closing came first.
    flagsAtReferee = ReportWindow.ReportWindowOpen + LineupWindows.QuickSubWindowOpen + Game.SetupWindowOpen +
                     RosterWindow.RosterWindowOpen;
    ++referees;
    return RefereeButton::Accept;
  }
  void CloseWindowOverGame(const std::string& name) override { closed.push_back(name); }
  std::vector<std::string> closed;
  // -1 means the referee window never opened, which 0 could not tell apart from opening with all
  // four windows closed.
  int flagsAtReferee = -1, referees = 0;
};

// The message is built as host and handled as client. The referee must find all four windows
// closed, in the order listed, and opens once.
TEST_F(InternetPlayTest, TheFlagClosesTheWindowsOverTheGameBeforeTheRefereeOpens) {
  Host(2, 1);
  Game.PenaltyDecisionSide = 2;
  const std::string m = BuildRefereeMessage();
  Client(1, 2);
  // The test keeps its own shared pointer so it can still read the records after handing the
  // object over as the user interface.
  auto ui = std::make_shared<RefereeRecordingUi>();
  SetGameUi(ui);
  ReportWindow.ReportWindowOpen = 1;
  LineupWindows.QuickSubWindowOpen = 1;
  Game.SetupWindowOpen = 1;
  RosterWindow.RosterWindowOpen = 1;
  HandleClientDataArrival("REFEREE", m);
  EXPECT_EQ(ui->closed, (std::vector<std::string>{"STATREPORT", "FbQuickSub2020", "GAMESETUP", "ROSTERFORM"}));
  EXPECT_EQ(ui->flagsAtReferee, 0);
  EXPECT_EQ(ui->referees, 1);
  // A decision side out of range is dropped whole.
  std::string bad = m;
  // Byte 36 is the decision side, and 3 is neither team. The count of referees staying at 1 shows
  // that the window did not open a second time.
  bad[36] = 3;
  HandleClientDataArrival("REFEREE", bad);
  EXPECT_EQ(ui->referees, 1);
  EXPECT_EQ(InternetSession.Notes.back(), "A message from your opponent was ignored: REFEREE");
}

// ---- PLAYBOX ----

TEST_F(InternetPlayTest, ThePlayBoxHoldsLineupsRulesAndHashAtTheirOffsets) {
  Host(1, 2);
  // These are the last entries of both lineup tables. The offence's 2 * 13 * 11 = 286 bytes start
  // at 49 and end at 334; the defence's 2 * 16 * 11 = 352 start at 335 and end at 335 + 351.
  League.OffenseLineups[2][13][11] = 37;
  League.DefenseLineups[2][16][11] = 38;
  LeagueRules.DeferOption = 1;
  Game.BallHash = "R+";
  Game.NextBallHash = "L";
  // A negative spread is set to 0 both in the message and in the host's own state, so the two
  // computers do not differ.
  Game.PointSpread = -3;
  Game.PlayboxState = "DEFENSE";
  const std::string m = BuildPlayboxMessage();
  ASSERT_EQ(m.size(), 1577u);
  EXPECT_EQ(CallTextAt(m, 0, 20), "PLAYBOX");
  EXPECT_EQ(CallTextAt(m, 20, 25), "DEFENSE");
  EXPECT_EQ(CallU8At(m, 334), 37);
  EXPECT_EQ(CallU8At(m, 335 + 351), 38);
  EXPECT_EQ(CallU8At(m, 1561), 1);
  EXPECT_EQ(CallTextAt(m, 1571, 2), "R+");
  EXPECT_EQ(CallU8At(m, 796), 0);
  EXPECT_EQ(Game.PointSpread, 0);

  // Round trip: the client holds what the host held.
  League.OffenseLineups[2][13][11] = 0;
  League.DefenseLineups[2][16][11] = 0;
  // The tables are zeroed and the hash changed first; otherwise the round trip would pass on
  // values left over from the host.
  Game.BallHash = "M";
  Client(2, 1);
  ASSERT_TRUE(IntSetPlaybox(m));
  EXPECT_EQ(League.OffenseLineups[2][13][11], 37);
  EXPECT_EQ(League.DefenseLineups[2][16][11], 38);
  EXPECT_EQ(Game.BallHash, "R+");
  EXPECT_EQ(Game.PlayboxState, "DEFENSE");
}

// Unlike a bad lineup entry, these values do not cost the client the whole box: each is replaced
// by a usable one and the box is still accepted.
TEST_F(InternetPlayTest, TheClientRepairsWhatThePlayBoxCarriesOutOfItsRange) {
  const std::string clean = HostPlaybox();
  struct Case {
    const char* what;
    std::size_t at;
    std::string bytes;
    std::function<void()> check;
  };
  // The replacement is not the same everywhere: a bad coverage swap or defer option becomes 1,
  // while a bad backfield set or audible option becomes 0. The host's timeout question becomes an
  // ordinary "OFFENSE" state.
  const std::vector<Case> cases = {
      {"hash X", 1571, "X ", [] {
         EXPECT_EQ(Game.BallHash, "M");
         EXPECT_EQ(Game.NextBallHash, "M");
       }},
      {"the host's timeout question", 20, PadField("DEFENSE-TIME-OPTION", 25),
       [] { EXPECT_EQ(Game.PlayboxState, "OFFENSE"); }},
      {"backfield set 8", 719, std::string(1, '\x08'), [] { EXPECT_EQ(Game.BackfieldSet, 0); }},
      {"coverage swap 5", 707, std::string(1, '\x05'), [] { EXPECT_EQ(Game.CoverageSwap[1], 1); }},
      {"defensive audibles 3", 1570, std::string(1, '\x03'), [] { EXPECT_EQ(LeagueRules.DefensiveAudibles, 0); }},
      {"side coverage ZON", 1085, "ZON  ", [] { EXPECT_EQ(Game.SideCoverageType[1], "MAN"); }},
      {"defer 2", 1561, std::string(1, '\x02'), [] { EXPECT_EQ(LeagueRules.DeferOption, 1); }},
      {"internet sound 2", 1563, std::string(1, '\x02'), [] { EXPECT_EQ(LeagueRules.InternetAllowSound, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from the clean box, so one damaged field cannot hide another.
    std::string m = clean;
    // Replaces as many bytes as it inserts, which keeps all later fields at their offsets; text
    // fields are padded for that reason.
    m.replace(c.at, c.bytes.size(), c.bytes);
    ASSERT_TRUE(IntSetPlaybox(m));
    c.check();
  }
}

// The same look is sent twice, once in each state. The box for "OFFENSE" must leave the client's
// shotgun and wide backs alone; the one for "DEFENSE" brings them.
TEST_F(InternetPlayTest, TheOffencesLookIsTakenOnlyWhenTheClientsDefenceCalls) {
  Host(1, 2);
  Game.ShotgunFormation = "Y";
  Game.RbWideFlags[1] = 1;
  Game.RbWidePlayers[1] = 21;
  Game.PlayboxState = "OFFENSE";
  const std::string offense = BuildPlayboxMessage();
  Game.PlayboxState = "DEFENSE";
  const std::string defense = BuildPlayboxMessage();
  Client(2, 1);
  // The client's copies are cleared after both boxes are built, so each arrival is judged by what
  // it changes.
  Game.ShotgunFormation = "N";
  Game.RbWideFlags[1] = 0;
  Game.RbWidePlayers[1] = 0;
  Game.DrivePlays = 3;
  ASSERT_TRUE(IntSetPlaybox(offense));
  EXPECT_EQ(Game.ShotgunFormation, "N");
  EXPECT_EQ(Game.RbWidePlayers[1], 0);
  ASSERT_TRUE(IntSetPlaybox(defense));
  EXPECT_EQ(Game.ShotgunFormation, "Y");
  EXPECT_EQ(Game.RbWideFlags[1], 1);
  EXPECT_EQ(Game.RbWidePlayers[1], 21);
}

TEST_F(InternetPlayTest, ThePlayBoxRestsNoLineupPlayerAndStartsAQuarterAtNormalTempo) {
  const int inLineup = League.OffenseLineups[1][1][1];
  // An entry of 0 names no player, and the resting check below would then prove nothing.
  ASSERT_GE(inLineup, 1);
  LeagueRules.QuarterMinutes = 15;
  // 15 minutes * 60 = 900 seconds, so the quarter has not started and the tempo is forced to 0. At
  // 899 the host's 1 is taken.
  Game.QuarterSecondsLeft = 900;
  Game.OffenseTempo = 1;
  std::string m = HostPlaybox();
  m[720] = 1;  // the host's tempo
  League.RestPlaysLeft[1][inLineup] = 4;
  ASSERT_TRUE(IntSetPlaybox(m));
  EXPECT_EQ(League.RestPlaysLeft[1][inLineup], 0);
  EXPECT_EQ(Game.OffenseTempo, 0);
  // The message is unchanged between the two calls, so it is the client's own clock that decides.
  Game.QuarterSecondsLeft = 899;
  ASSERT_TRUE(IntSetPlaybox(m));
  EXPECT_EQ(Game.OffenseTempo, 1);
  // A lineup entry outside the roster drops the whole box.
  m[49] = 101;
  // A marker that shows the refused box did not even change the state.
  Game.PlayboxState = "KICKOFF";
  EXPECT_FALSE(IntSetPlaybox(m));
  EXPECT_EQ(Game.PlayboxState, "KICKOFF");
}

TEST_F(InternetPlayTest, ThePlayBoxChimesOnlyWhenItHandsTheClientTheCall) {
  Folders.SoundFolder = "C:\\sounds\\";
  // The folder named above is created on the test's own drive C before any chime is asked for.
  std::filesystem::create_directories(test::DriveC() / "sounds");
  struct Case {
    const char* state;
    int offense;  // the client coaches side 2
    int sound;
    bool chime;
  };
  // The client coaches side 2. It hears the chime in "OFFENSE" when side 2 has the ball and in
  // "DEFENSE" when side 1 has it, and only with the sound setting on.
  const std::vector<Case> cases = {
      {"OFFENSE", 2, 1, true},  {"OFFENSE", 1, 1, false}, {"OFFENSE", 2, 0, false},
      {"DEFENSE", 1, 1, true},  {"DEFENSE", 2, 1, false}, {"COINTOSS", 2, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " offence " + std::to_string(c.offense) + " sound " + std::to_string(c.sound));
    Game.OffenseSide = static_cast<uint16_t>(c.offense);
    Game.DefenseSide = static_cast<uint16_t>(3 - c.offense);
    // State and sides are set before HostPlaybox because they travel inside the message it builds.
    Game.PlayboxState = c.state;
    const std::string m = HostPlaybox();
    ProgramSettings.InternetPlayCalledSound = c.sound;
    // Cleared just before the box is applied, or a chime from an earlier case would count for this
    // one.
    HeadlessSound()->calls.clear();
    ASSERT_TRUE(IntSetPlaybox(m));
    EXPECT_EQ(PlayCalledChimed(), c.chime);
  }
}

TEST_F(InternetPlayTest, NoPlayBoxLeavesAfterTheGameAndNoCallOutOfTurn) {
  Host(1, 2);
  Game.PlayboxState = "OFFENSE";
  // A finished game blocks the send although a play box is waiting; the same call goes through
  // once the flag is "N" again.
  Game.GameOver = "Y";
  SendPlaybox();
  EXPECT_TRUE(InternetLink.Sent.empty());
  Game.GameOver = "N";
  SendPlaybox();
  EXPECT_EQ(CallSentKinds(), std::vector<std::string>{"PLAYBOX"});
  InternetLink.Sent.clear();

  // While the host's side calls, the client's calls stay home and its play box waits.
  Client(2, 1);
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.LocalTurnToAct = "N";
  Game.DefensiveCall = "PASS";
  // Each sender is tried in each state. Besides sending nothing, it must leave the state in place,
  // since that is the play box the client still has to answer when its turn comes.
  for (const char* state : {"OFFENSE", "DEFENSE", "KICKOFF"}) {
    SCOPED_TRACE(state);
    Game.PlayboxState = state;
    SendOffensePlayCall();
    SendDefensePlayCall();
    SendSpecialTeamsPlayCall();
    SendTimeoutCall();
    EXPECT_TRUE(InternetLink.Sent.empty());
    EXPECT_EQ(Game.PlayboxState, state);
  }
  // The defensive audible's new call goes out while the offence's audible state stands.
  Game.PlayboxState = "OFFENSE-AUDIBLE";
  // LocalTurnToAct is still "N" from above, so the audible is an exception to the turn rule. Once
  // sent, the call clears the state as any other call does.
  SendDefensePlayCall();
  ASSERT_EQ(CallSentKinds(), std::vector<std::string>{"DEFENSE"});
  EXPECT_EQ(CallTextAt(InternetLink.Sent[0].second, 20, 15), "PASS");
  EXPECT_TRUE(Game.PlayboxState.empty());
}

// ---- The client's calls ----

TEST_F(InternetPlayTest, TheClientsOffensiveCallCarriesItsFieldsAndClearsThePlayBox) {
  Client(1, 2);
  Game.PlayboxState = "OFFENSE";
  Game.OffensePlayCall = "DIVE";
  Game.BallCarrier = 23;
  Game.OffenseFormation = 7;
  SendOffensePlayCall();
  ASSERT_EQ(InternetLink.Sent.size(), 1u);
  const std::string& m = InternetLink.Sent[0].second;
  // The client has its own route; a call sent on another would not be the client's.
  EXPECT_EQ(InternetLink.Sent[0].first, ClientSocketRoute);
  ASSERT_EQ(m.size(), 451u);
  EXPECT_EQ(CallTextAt(m, 0, 20), "OFFENSE");
  EXPECT_EQ(CallTextAt(m, 22, 15), "DIVE");
  EXPECT_EQ(CallU8At(m, 48), 23);
  EXPECT_EQ(CallU8At(m, 51), 7);
  EXPECT_EQ(Game.PlayboxState, "");
  // With no play box waiting nothing more leaves.
  SendOffensePlayCall();
  EXPECT_EQ(InternetLink.Sent.size(), 1u);
  // A two-point try names itself.
  Game.PlayboxState = "EXTRAPOINTOFFENSE";
  // The choice travels at byte 68 and is emptied after sending, so it cannot slip into a later
  // try.
  Game.TryChoice = "TRYTWO";
  SendOffensePlayCall();
  ASSERT_EQ(InternetLink.Sent.size(), 2u);
  EXPECT_EQ(CallTextAt(InternetLink.Sent[1].second, 0, 20), "EXTRAPOINTOFFENSE");
  EXPECT_EQ(CallTextAt(InternetLink.Sent[1].second, 68, 7), "TRYTWO");
  EXPECT_EQ(Game.TryChoice, "");
}

// An empty call is refused before anything is sent and the play box stays, so the coach can still
// choose.
TEST_F(InternetPlayTest, TheClientsDefensiveCallIsRepairedAndAnEmptyOneStaysHome) {
  Client(2, 1);
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.PlayboxState = "DEFENSE";
  Game.DefensiveCall.clear();
  SendDefensePlayCall();
  EXPECT_TRUE(InternetLink.Sent.empty());
  EXPECT_EQ(Game.PlayboxState, "DEFENSE");
  Game.DefensiveCall = "BASIC";
  // Out-of-range values are repaired on the way out: runner 120 leaves as 0, swap 3 as 0, and 9
  // blitzers are held at 8.
  Game.KeyedRunner = 120;
  Game.CoverageSwap[2] = 3;
  Game.BlitzerCount = 9;
  SendDefensePlayCall();
  ASSERT_EQ(InternetLink.Sent.size(), 1u);
  const std::string& m = InternetLink.Sent[0].second;
  ASSERT_EQ(m.size(), 1649u);
  EXPECT_EQ(CallTextAt(m, 0, 20), "DEFENSE");
  EXPECT_EQ(CallU8At(m, 55), 0);
  EXPECT_EQ(CallU8At(m, 183), 0);
  EXPECT_EQ(CallU8At(m, 61), 8);
  // The tail is filled with 1100 letters X, which brings the length to 549 + 1100 = 1649.
  EXPECT_EQ(m.substr(549), std::string(1100, 'X'));
  EXPECT_EQ(Game.PlayboxState, "");
}

TEST_F(InternetPlayTest, TheKickCallAndThePenaltyAnswerGoOutAsLaidDown) {
  Client(1, 2);
  Game.OffenseSide = 2;
  // On a kickoff the side in DefenseSide calls, so the client of side 1 has the turn here.
  Game.DefenseSide = 1;
  Game.PlayboxState = "KICKOFF";
  Game.OffensePlayCall = "ONSIDE";
  SendSpecialTeamsPlayCall();
  ASSERT_EQ(InternetLink.Sent.size(), 1u);
  const std::string& kick = InternetLink.Sent[0].second;
  ASSERT_EQ(kick.size(), 99u);
  EXPECT_EQ(CallTextAt(kick, 0, 20), "KICKOFF");
  // The kind is repeated at byte 75, besides the header at byte 0.
  EXPECT_EQ(CallTextAt(kick, 75, 20), "KICKOFF");
  EXPECT_EQ(CallTextAt(kick, 20, 20), "ONSIDE");
  EXPECT_EQ(Game.PlayboxState, "");

  Game.PlayDecisionCode = "D";
  Game.KickoffAssessChoice = 0;
  Game.PuntPenaltyOption = 0;
  SendPenaltyDecision();
  ASSERT_EQ(InternetLink.Sent.size(), 2u);
  const std::string& penalty = InternetLink.Sent[1].second;
  ASSERT_EQ(penalty.size(), 35u);
  // The kind is 7 letters and 13 blanks, so the decision code lands at byte 20, the first after
  // the header.
  EXPECT_EQ(penalty.substr(0, 21), "PENALTY" + std::string(13, ' ') + "D");
}

// The button goes through the same sending path as a chosen play, and afterwards the field is
// covered because the client now waits.
TEST_F(InternetPlayTest, TheNoPlayButtonOfTheClientSendsTheNoPlayCall) {
  Client(1, 2);
  Game.PlayboxState = "OFFENSE";
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.TeamScore[1] = 14;
  Game.TeamScore[2] = 0;
  NoPlayCommandClick();
  ASSERT_EQ(CallSentKinds(), std::vector<std::string>{"OFFENSE"});
  EXPECT_EQ(CallTextAt(InternetLink.Sent[0].second, 22, 15), "NO-PLAY");
  EXPECT_TRUE(GameWindow.HidePictureVisible);
}

// ---- The host's copies ----

TEST_F(InternetPlayTest, AFourthAndFifteenKickoffGivesTheKickersTheBall) {
  Client(1, 2);
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  Game.PlayboxState = "KICKOFF";
  Game.OffensePlayCall = "4THAND15";
  const std::string m = BuildKickCallMessage();
  Host(2, 1);
  // Emptied so the host can learn of the call only from the message.
  Game.OffensePlayCall.clear();
  // The distance to the goal comes from the league's kickoff line: 100 - 40 = 60 yards.
  LeagueRules.KickoffLine = 40;
  ASSERT_TRUE(CopyPeerCall("KICKOFF", m));
  EXPECT_EQ(Game.CurrentDown, 4);
  EXPECT_EQ(Game.YardsToGo, 15);
  EXPECT_EQ(Game.YardsToGoal, 60);
  EXPECT_EQ(Game.OffenseSide, 1);
  EXPECT_EQ(Game.DefenseSide, 2);
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
}

// Settings are stored by player number but depth by receiver position, so the host has to go
// through the lineup to match them. Settings 1, 2 and 0 for the first three receivers give
// "TIGHT", "LOOSE" and "NORMAL".
TEST_F(InternetPlayTest, TheDefencesCoverageSettingsGiveTheReceiversTheirDepth) {
  Client(2, 1);
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.PlayboxState = "DEFENSE";
  Game.OffenseFormation = 1;
  const int settings[] = {1, 2, 0};
  for (int k = 1; k <= 3; ++k) Game.PlayerCoverageSetting[1][League.OffenseLineups[1][1][k]] = settings[k - 1];
  const std::string m = BuildDefenseCallMessage();
  Host(1, 2);
  for (int k = 1; k <= 3; ++k) {
    // Both the settings and the depths are wiped, so the host's result must be rebuilt from the
    // message.
    Game.PlayerCoverageSetting[1][League.OffenseLineups[1][1][k]] = 0;
    Game.ReceiverCoverageDepth[k] = "";
  }
  ASSERT_TRUE(CopyPeerCall("DEFENSE", m));
  EXPECT_EQ(Game.ReceiverCoverageDepth[1], "TIGHT");
  EXPECT_EQ(Game.ReceiverCoverageDepth[2], "LOOSE");
  EXPECT_EQ(Game.ReceiverCoverageDepth[3], "NORMAL");
  // A coverage setting of 3 is out of range: nothing is copied.
  std::string bad = m;
  bad[437] = 3;
  // The call would be overwritten by a partial copy; keeping "PREVENT" shows that the check comes
  // before the first write.
  Game.DefensiveCall = "PREVENT";
  EXPECT_FALSE(CopyPeerCall("DEFENSE", bad));
  EXPECT_EQ(Game.DefensiveCall, "PREVENT");
}

TEST_F(InternetPlayTest, AnOffensiveFormationOutOfTheListBecomesTheFirst) {
  // Formations 14 and 0 lie outside the list on either end and both become 1. The sent backfield
  // set of 5 is dropped with them: with two backs the team's default of 3 is used, with one back
  // 0.
  for (const int backs : {1, 2}) {
    for (const int sent : {14, 0}) {
      SCOPED_TRACE(std::to_string(backs) + " backs, formation " + std::to_string(sent));
      Client(1, 2);
      Game.OffenseSide = 1;
      Game.DefenseSide = 2;
      Game.PlayboxState = "OFFENSE";
      Game.OffenseFormation = sent;
      Game.BackfieldSet = 5;
      const std::string m = BuildOffenseCallMessage();
      Host(2, 1);
      // Set after the message is built, because it is the host's own formation table that decides
      // the repair.
      Formations.OffenseFormationBacks[1] = backs;
      League.GamePlans[League.SlotTeamNumber[1]].DefaultRbSet = 3;
      ASSERT_TRUE(CopyPeerCall("OFFENSE", m));
      EXPECT_EQ(Game.OffenseFormation, 1);
      EXPECT_EQ(Game.BackfieldSet, backs == 2 ? 3 : 0);
    }
  }
}

// Runs the host's real message handling over a fake socket, so these tests feed in bytes and read
// back what the host sends instead of calling the handlers directly.
class HostDispatchTest : public InternetPlayTest {
 protected:
  void SetUp() override {
    InternetPlayTest::SetUp();
    // The order matters: the window has to be shown before its socket can be fetched, the call
    // must come before it is accepted, and what the acceptance sends is cleared last.
    ShowHostWindow();
    sock = HeadlessPeers()->Last();
    sock->Call();
    HostAccept();
    sock->sent.clear();
    Game.InternetSetupDone = "Y";
    // The sides are set after the connection is made, so they hold whatever the acceptance left in
    // them.
    Game.InternetClientTeamSide = 1;
    Game.InternetHostTeamSide = 2;
  }
  // Borrowed from HeadlessPeers; the fixture does not delete it.
  FakePeerSocket* sock = nullptr;
};

// With no timeouts left the count must stay at 0 rather than go below it, and none is recorded as
// called. The tempo reset and a fresh play box still follow, or the client would wait with no call
// to make.
TEST_F(HostDispatchTest, ATimeoutWithNoneLeftStillResetsTheTempoAndReturnsToTheOffence) {
  Game.PlayboxState = "OFFENSE";
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.TimeoutsLeft[1] = 0;
  Game.NoHuddleOn = "Y";
  Game.OffenseTempo = 1;
  sock->Receive(KindOnlyMessage("TIMEOUT"));
  EXPECT_EQ(Game.NoHuddleOn, "N");
  EXPECT_EQ(Game.OffenseTempo, 0);
  EXPECT_EQ(Game.TimeoutsLeft[1], 0);
  EXPECT_EQ(Game.TimeoutJustCalled[1], 0);
  // The next play box tells the client the offence calls again.
  ASSERT_FALSE(sock->sent.empty());
  EXPECT_EQ(CallTextAt(sock->sent.back(), 0, 20), "PLAYBOX");
  EXPECT_EQ(CallTextAt(sock->sent.back(), 20, 25), "OFFENSE");
}

TEST_F(HostDispatchTest, ThePenaltyAnswerOfTheClientDecidesTheFlag) {
  // "X" is no acceptance: the flag is declined.
  Game.PenaltyDecisionSide = 1;
  Game.PlayCategory = 1;
  RefereeWindow.Visible = true;
  // The body is one answer character and 14 more bytes, 35 in all with the kind. Any answer that
  // is not an acceptance has to settle the flag as well, so the window closes.
  sock->Receive(PadField("PENALTY", 20) + "X" + std::string(14, '\0'));
  EXPECT_EQ(RefereeWindow.Answer, 2);
  EXPECT_EQ(Game.PlayDecisionCode, "D");
  EXPECT_FALSE(RefereeWindow.Visible);
  // On a punt the client's second option is the host's.
  RefereeWindow = RefereeWindowState{};
  RefereeWindow.Visible = true;
  Game.PlayCategory = 3;
  Game.PuntPenaltyOption = 1;
  // Byte 20 holds the answer and byte 22 the punt option. The client's 2 must replace the 1 set on
  // the host above.
  sock->Receive(PadField("PENALTY", 20) + "A" + std::string(1, '\0') + std::string(1, '\x02') + std::string(12, ' '));
  EXPECT_EQ(RefereeWindow.OptionSelected, 2);
  EXPECT_EQ(RefereeWindow.Answer, 1);
  EXPECT_EQ(Game.PuntPenaltyOption, 2);
  // A punt option of 3 is out of range: the window still waits.
  RefereeWindow = RefereeWindowState{};
  RefereeWindow.Visible = true;
  // The refused message gives no answer: Answer stays 0 and the window stays open, so a proper
  // reply can still decide the flag.
  sock->Receive(PadField("PENALTY", 20) + "A" + std::string(1, '\0') + std::string(1, '\x03') + std::string(12, ' '));
  EXPECT_TRUE(RefereeWindow.Visible);
  EXPECT_EQ(RefereeWindow.Answer, 0);
}

// FinishGame can run more than once for one game, but the client must be told a single time. The
// last check shows that nothing was sent after the news.
TEST_F(HostDispatchTest, TheGameOverSendsGameDoneOnce) {
  Game.InternetHostActive = "Y";
  Sequencer.FinishGame();
  Sequencer.FinishGame();
  int done = 0;
  for (const std::string& m : sock->sent) done += CallTextAt(m, 0, 20) == "GAMEDONE" ? 1 : 0;
  EXPECT_EQ(done, 1);
  EXPECT_EQ(sock->sent.back(), KindOnlyMessage("GAMEDONE"));
}

TEST_F(HostDispatchTest, TheHostsTurnFollowsEveryPlayBoxItHasSent) {
  // A completed send updates the turn only during a game session; the end of this test switches it
  // off to show the difference.
  Session.GameSessionActive = "Y";
  LeagueRules.PlayClock = 1;
  LeagueRules.DefensePlayClock = 20;
  Game.OffenseSide = 1;  // the client's offence calls next
  Game.DefenseSide = 2;
  Game.PlayboxState = "OFFENSE";
  // Starts green, uncovered and with a running clock, so every change to red below is an effect of
  // the send.
  Game.LocalTurnToAct = "Y";
  GameForm.At("MessageShape").BackColor = TurnGreen;
  GameForm.At("HidePicture").Visible = false;
  Game.PlayClockSeconds = 25;
  // The game menu's screen reset sends the play box again; its completed send turns the host red.
  ScreenResetCommand();
  // The socket's list is not cleared in this test, so the expected size grows by one with each
  // play box: 1, 2, 3, then 4.
  ASSERT_EQ(sock->sent.size(), 1u);
  EXPECT_EQ(CallTextAt(sock->sent.back(), 0, 20), "PLAYBOX");
  EXPECT_EQ(Game.LocalTurnToAct, "N");
  EXPECT_EQ(GameForm.At("MessageShape").BackColor, TurnRed);
  EXPECT_EQ(InternetTurn.ChatShapeColor, TurnRed);
  EXPECT_TRUE(GameForm.At("HidePicture").Visible);
  EXPECT_EQ(GameForm.At("HideLabel").Caption, " Your opponent is calling a play.. ");
  EXPECT_EQ(Game.PlayClockSeconds, 999);

  // The client's timeout hands the call back to its offence: still red after that play box.
  sock->Receive(KindOnlyMessage("TIMEOUT"));
  ASSERT_EQ(sock->sent.size(), 2u);
  // The offence is still side 1, the client's, so the second play box must not hand the turn to
  // the host.
  EXPECT_EQ(Game.LocalTurnToAct, "N");

  // The host's defence calls next: the play box that says so turns it green and uncovers the field.
  Game.PlayboxState = "DEFENSE";
  ScreenResetCommand();
  ASSERT_EQ(sock->sent.size(), 3u);
  EXPECT_EQ(CallTextAt(sock->sent.back(), 20, 25), "DEFENSE");
  EXPECT_EQ(Game.LocalTurnToAct, "Y");
  EXPECT_EQ(GameForm.At("MessageShape").BackColor, TurnGreen);
  EXPECT_FALSE(GameForm.At("HidePicture").Visible);
  EXPECT_EQ(Game.PlayClockSeconds, 25);  // the defence's clock of the league, set up for its call

  // Outside a game session a completed send leaves the turn as it stands.
  Session.GameSessionActive = "N";
  // With the client's offence to call, an update would turn the host red; staying green shows that
  // none took place.
  Game.PlayboxState = "OFFENSE";
  ScreenResetCommand();
  ASSERT_EQ(sock->sent.size(), 4u);
  EXPECT_EQ(Game.LocalTurnToAct, "Y");
  EXPECT_EQ(GameForm.At("MessageShape").BackColor, TurnGreen);
}

// ---- The defence's timeout question ----

class QuestionRecordingUi final : public HeadlessGameUi {
 public:
  // Only counts. One object stands in for both computers, so the total rises to 1 on the host and
  // to 2 when the client's window closes.
  void CloseDefenseTimeoutQuestion() override { ++closes; }
  int closes = 0;
};

// The answer follows a round trip: the host stores it, closes its own question and sends the
// closing word, and the client closes its question only when that word arrives.
TEST_F(HostDispatchTest, TheClientsTimeoutAnswerClosesTheQuestionOnBothComputers) {
  auto ui = std::make_shared<QuestionRecordingUi>();
  SetGameUi(ui);
  RegisterWindow("FBDefenseTimeoutQuestion", {[] {}, [] { return true; }});
  Game.PlayboxState = "DEFENSE-TIME-OPTION";
  Game.OffenseSide = 2;
  // The client coaches side 1, so the defence that is being asked belongs to it.
  Game.DefenseSide = 1;
  sock->Receive(PadField("DEFENSE-TIMEOUT", 20) + "Y");
  EXPECT_EQ(Game.DefenseTimeoutWanted, "Y");
  EXPECT_EQ(ui->closes, 1);
  ASSERT_FALSE(sock->sent.empty());
  EXPECT_EQ(sock->sent.back(), KindOnlyMessage("CLOSE-DEFENSE-TIME"));

  // The client's question closes when the host's word arrives.
  Client(1, 2);
  HandleClientDataArrival("CLOSE-DEFENSE-TIME", KindOnlyMessage("CLOSE-DEFENSE-TIME"));
  EXPECT_EQ(ui->closes, 2);
  // The window table outlives the test, so the entry is removed before another test can find it.
  ClearRegisteredWindows();
}

}  // namespace
}  // namespace gv
