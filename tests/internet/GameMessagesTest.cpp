// The game's messages through the real sockets' receive passes: the host takes a client's
// call only on the client's open turn and then runs the step itself; the client applies what
// the host sends and opens its decision windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/CoinToss.h"
#include "display/sideviews/DualMonitor.h"
#include "engine/GamePreparation.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/PlayLog.h"
#include "gamewindow/GameOfficials.h"
#include "session/InternetLink.h"
#include "gamewindow/KickoffChoiceWindows.h"
#include "gamewindow/ReplayChallenge.h"
#include "internet/GameMessages.h"
#include "internet/GameSetupTransfer.h"
#include "internet/InternetPlay.h"
#include "internet/InternetSession.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "mainwindow/GameLaunch.h"
#include "engine/GameWeather.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainScreenState.h"
#include "platform/WindowOpener.h"
#include "narration/PlayPresentation.h"
#include "platform/Dice.h"
#include "platform/RecordCodec.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "gamewindow/GameReports.h"
#include "internet/PlayUpdates.h"
#include "session/GameFormModel.h"
#include "platform/Paths.h"
#include "platform/ReportText.h"
#include "stats/FinishGame.h"
#include "stats/GameDone.h"
#include "support/LeagueFixture.h"
#include "support/SnapFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

std::string Message(const std::string& kind, int length, const std::string& body = "") {
  std::string m = PadField(kind, 20) + body;
  m.resize(static_cast<std::size_t>(length), ' ');
  return m;
}

std::vector<std::string> Kinds(const FakePeerSocket& sock) {
  std::vector<std::string> kinds;
  for (const std::string& m : sock.sent) kinds.push_back(RTrim(m.substr(0, 20)));
  return kinds;
}

int LogCount(const std::string& entry) {
  const auto& log = HeadlessUi()->log;
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

// ---- Host ----

class HostMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetUpMidfieldSnap();
    UseHeadlessServices();
    SetGameUi(nullptr);
    ShowHostWindow();
    sock = HeadlessPeers()->Last();
    sock->Call();
    HostAccept();
    sock->sent.clear();
    Session.CoachType[1] = Session.CoachType[2] = "H";
    Session.GameSessionActive = "Y";
    Game.InternetSetupDone = "Y";
    Game.InternetClientTeamSide = 1;
    Game.InternetHostTeamSide = 2;
    Game.InstantGame = "N";
    // No wait lasts in real time; the client answers every play it is sent, its answers
    // reaching the socket for the host's wait to take.
    InternetSession.Clock = [this] { return now += 1000; };
    InternetLink.Transport = [this](const std::string& route, const std::string& text) {
      SendOverSessionSocket(route, text);
      if (RTrim(text.substr(0, 20)) != "PLAYBYPLAY") return;
      auto arrival = std::move(sock->DataArrival);
      sock->DataArrival = nullptr;
      sock->Receive("CLIENT-RECEIVED-PBP CLIENT-VIEWED-PBP   ");
      sock->DataArrival = std::move(arrival);
    };
  }
  // The state a refused message must leave untouched.
  struct Snapshot {
    std::string state;
    int16_t down, toGo, toGoal;
    int plays;
    std::size_t sent;
    int nextRoll;
  };
  Snapshot Take() {
    return {Game.PlayboxState, Game.CurrentDown, Game.YardsToGo, Game.YardsToGoal, Game.PlayCount, sock->sent.size(), 0};
  }
  void ExpectRefused(const std::string& kind, const Snapshot& before) {
    EXPECT_EQ(Game.PlayboxState, before.state) << kind;
    EXPECT_EQ(Game.CurrentDown, before.down) << kind;
    EXPECT_EQ(Game.YardsToGo, before.toGo) << kind;
    EXPECT_EQ(Game.YardsToGoal, before.toGoal) << kind;
    EXPECT_EQ(Game.PlayCount, before.plays) << kind;
    EXPECT_EQ(sock->sent.size(), before.sent) << kind;
    EXPECT_EQ(LogCount("SetFbPlayCallingBox"), 0) << kind;
    ASSERT_FALSE(InternetSession.Notes.empty()) << kind;
    EXPECT_EQ(InternetSession.Notes.back(), "A message from your opponent was ignored: " + kind);
  }
  // Counts the plays shown, with the category of each, and shows them as before.
  void WatchPlays() {
    shown.clear();
    Engine.ShowPlayByPlay = [this, real = Engine.ShowPlayByPlay] {
      shown.push_back(Game.PlayCategory);
      if (real) real();
    };
  }
  FakePeerSocket* sock = nullptr;
  std::vector<int> shown;
  int64_t now = 0;
};

TEST_F(HostMessagesTest, RosterReadyInTheClientsStartStateMovesTheStartOn) {
  Game.PlayboxState = "GAMESTART-1";
  sock->Receive(Message("CLIENT-ROSTER-READY", 20));
  EXPECT_EQ(Game.PlayboxState, "GAMESTART-2");
  EXPECT_EQ(LogCount("SetFbPlayCallingBox"), 1);
}

TEST_F(HostMessagesTest, ADefensiveCallAgainstAnOffenceWithoutAudiblesRunsThePlayWhateverTheDraw) {
  for (const uint32_t seed : {1u, 7u, 4242u}) {
    SetUp();
    SeedRandom(seed);
    Game.OffenseSide = 2;
    Game.DefenseSide = 1;
    Game.AudiblesLeft[2] = 0;
    Game.AudibleOptionOn = 1;
    Game.FreePlayPending = 1;
    Game.OffensePlayCall = "DIVE";
    Game.PlayCategory = 1;
    Game.BallCarrier = 2;
    Game.PasserSlot = 6;
    AddPlayLogEntry();
    Game.DefensiveCall = "BASIC";
    Game.PlayboxState = "DEFENSE";
    WatchPlays();
    sock->Receive(BuildDefenseCallMessage());
    EXPECT_EQ(shown, std::vector<int>{1}) << seed;
    EXPECT_NE(Game.PlayboxState, "OFFENSE-AUDIBLE") << seed;
  }
  // A quick punt is punted.
  SetUp();
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  Game.OffensePlayCall = "PUNTQUICK";
  Game.DefensiveCall = "BASIC";
  Game.PlayboxState = "DEFENSE";
  WatchPlays();
  sock->Receive(BuildDefenseCallMessage());
  EXPECT_EQ(shown, std::vector<int>{3});
}

TEST_F(HostMessagesTest, AHostedPlaySendsItsStatisticsUpdateAndScoreboardToTheClient) {
  SeedRandom(31);
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  Game.AudiblesLeft[2] = 0;
  Game.OffensePlayCall = "DIVE";
  Game.PlayCategory = 1;
  Game.BallCarrier = 2;
  Game.PasserSlot = 6;
  AddPlayLogEntry();
  Game.DefensiveCall = "BASIC";
  Game.PlayboxState = "DEFENSE";
  const int carries = League.SlotPlayerStats[GameStatSet][2][2].RushAttempts;
  WatchPlays();
  sock->Receive(BuildDefenseCallMessage());
  ASSERT_EQ(shown, std::vector<int>{1});
  const std::vector<std::string> kinds = Kinds(*sock);
  // The presentation sends the play itself and the client's answers let the host go on.
  ASSERT_EQ(std::count(kinds.begin(), kinds.end(), "PLAYBYPLAY"), 1);
  const std::string& pbp = *std::find_if(sock->sent.begin(), sock->sent.end(),
                                         [](const std::string& m) { return RTrim(m.substr(0, 20)) == "PLAYBYPLAY"; });
  ASSERT_EQ(pbp.size(), 9177u);
  EXPECT_EQ(static_cast<uint8_t>(pbp[4246]), 2);  // the ball carrier
  EXPECT_EQ(static_cast<uint8_t>(pbp[3829]), 2);  // the play's offence
  EXPECT_GE(static_cast<uint8_t>(pbp[20]), 1);  // the play's lines
  EXPECT_EQ(Game.InternetHostActive, "Y");
  EXPECT_TRUE(InternetSession.Notes.empty());
  // The play statistics and the end of the scrimmage play each send one.
  ASSERT_EQ(std::count(kinds.begin(), kinds.end(), "UPDATE"), 2);
  EXPECT_GE(std::count(kinds.begin(), kinds.end(), "SCOREBOARD"), 1);
  // The update carries the runner's game line as the play left it: one more carry.
  const std::string& update = *std::find_if(sock->sent.rbegin(), sock->sent.rend(),
                                            [](const std::string& m) { return RTrim(m.substr(0, 20)) == "UPDATE"; });
  ASSERT_EQ(update.size(), 2785u);
  EXPECT_EQ(static_cast<uint8_t>(update[20]), 2);  // the offence at the snap
  EXPECT_EQ(static_cast<uint8_t>(update[52]), 2);  // the ball carrier
  PlayerSeasonStats line;
  const std::vector<uint8_t> image(update.begin() + 158, update.begin() + 258);
  DecodeRecord(image.data(), line);
  EXPECT_EQ(line.RushAttempts, carries + 1);
  EXPECT_EQ(image, EncodeRecord(League.SlotPlayerStats[GameStatSet][2][2]));
  // The scoreboard of the clock's decision shows the play's sides and quarter.
  const auto board = std::find_if(sock->sent.rbegin(), sock->sent.rend(),
                                  [](const std::string& m) { return RTrim(m.substr(0, 20)) == "SCOREBOARD"; });
  EXPECT_EQ(board->size(), 87u);
  EXPECT_EQ(static_cast<uint8_t>((*board)[20]), Game.GameQuarter);
  EXPECT_EQ(static_cast<uint8_t>((*board)[26]), Game.OffenseSide);
}

// Records the play-box state each time the game window is asked for the human side's call.
class StateRecordingUi final : public HeadlessGameUi {
 public:
  void SetFbPlayCallingBox() override {
    states.push_back(Game.PlayboxState);
    HeadlessGameUi::SetFbPlayCallingBox();
  }
  std::vector<std::string> states;
};

TEST_F(HostMessagesTest, AFreePlayOffersTheOffenceItsAudibleUnlessTheSnapIsDirect) {
  for (const int directSnap : {0, 3}) {
    SetUp();
    auto ui = std::make_shared<StateRecordingUi>();
    SetGameUi(ui);
    Game.OffenseSide = 2;
    Game.DefenseSide = 1;
    Game.AudiblesLeft[2] = 2;
    Game.FreePlayPending = 1;
    Game.DirectSnapSlot = directSnap;
    Game.OffensePlayCall = "DIVE";
    Game.PlayCategory = 1;
    Game.BallCarrier = 2;
    Game.PasserSlot = 6;
    AddPlayLogEntry();
    Game.DefensiveCall = "BASIC";
    Game.PlayboxState = "DEFENSE";
    WatchPlays();
    sock->Receive(BuildDefenseCallMessage());
    if (directSnap == 0) {
      ASSERT_FALSE(ui->states.empty());
      EXPECT_EQ(ui->states.front(), "OFFENSE-AUDIBLE");
    } else {
      EXPECT_EQ(shown, std::vector<int>{1});
      EXPECT_TRUE(std::find(ui->states.begin(), ui->states.end(), "OFFENSE-AUDIBLE") == ui->states.end());
    }
  }
}

TEST_F(HostMessagesTest, TheClientsExtraPointIsKickedThenTheScoreboardFollowsTheNextStep) {
  auto ui = std::make_shared<StateRecordingUi>();
  SetGameUi(ui);
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.PlayboxState = "EXTRAPOINT";
  Game.YardsToGoal = 2;
  const int attempts = Game.TeamExtraPointAttempts[1];
  struct AtScoreboard {
    int down = 0, toGo = 0;
    std::size_t boxesBefore = 0;
  };
  std::vector<AtScoreboard> boards;
  // Each scoreboard that reaches the socket, with the state it was built from.
  InternetLink.Transport = [&, real = InternetLink.Transport](const std::string& route, const std::string& text) {
    if (RTrim(text.substr(0, 20)) == "SCOREBOARD") boards.push_back({Game.CurrentDown, Game.YardsToGo, ui->states.size()});
    real(route, text);
  };
  sock->Receive(Message("EXTRAPOINT", 99));
  ASSERT_EQ(boards.size(), 1u);
  // The one-point kick was tried (a two-point try counts no kick).
  EXPECT_EQ(Game.TeamExtraPointAttempts[1], attempts + 1);
  EXPECT_EQ(boards[0].down, 1);
  EXPECT_EQ(boards[0].toGo, 10);
  ASSERT_FALSE(ui->states.empty());
  EXPECT_EQ(ui->states.front(), "KICKOFF");
  EXPECT_EQ(boards[0].boxesBefore, ui->states.size());
}

// The client's offence picks a punt or a field goal in its own window while the host waits
// for the offence's call: the kick is taken and the host's defence answers it.
TEST_F(HostMessagesTest, TheClientsOffenceMayPuntOrKickAFieldGoalInsteadOfItsCall) {
  struct Case {
    const char* kind;
    const char* call;
    const char* next;
  };
  for (const Case& c : {Case{"PUNT", "PUNTDEEP", "PUNTRETURN"}, Case{"FIELDGOAL", "FIELDGOAL", "FIELDGOALRETURN"}}) {
    SetUp();
    Game.OffenseSide = 1;  // the client's
    Game.DefenseSide = 2;
    Game.PlayboxState = "OFFENSE";
    InternetSession.Notes.clear();
    std::string m = Message(c.kind, 99);
    m.replace(20, 20, PadField(c.call, 20));
    m.replace(75, 20, PadField(c.kind, 20));
    sock->Receive(m);
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(Game.PlayboxState, c.next);
    EXPECT_EQ(Game.OffensePlayCall, c.call);
    EXPECT_TRUE(InternetSession.Notes.empty());
  }
}

TEST_F(HostMessagesTest, ACallOutsideTheClientsOpenTurnChangesNothing) {
  struct Case {
    const char* what;
    std::string message;
    std::function<void()> arrange;
  };
  const std::vector<Case> cases = {
      {"offence of the host", Message("OFFENSE", 451),
       [] {
         Game.PlayboxState = "OFFENSE";
         Game.OffenseSide = 2;
         Game.DefenseSide = 1;
       }},
      {"penalty the host decides", Message("PENALTY", 35, "A"),
       [] {
         RefereeWindow.Visible = true;
         Game.PenaltyDecisionSide = 2;
         Game.PlayboxState = "OFFENSE";
       }},
      {"roster ready in the host's start state", Message("CLIENT-ROSTER-READY", 20),
       [] { Game.PlayboxState = "GAMESTART-2"; }},
      {"a call during the play's presentation", Message("OFFENSE", 451),
       [] {
         Game.PlayboxState = "OFFENSE";
         PlayPresentation.Presenting = true;
       }},
      {"a call before the set-up is done", Message("OFFENSE", 451),
       [] {
         Game.PlayboxState = "OFFENSE";
         Game.InternetSetupDone = "N";
       }},
      {"a kick call of another state", Message("PUNTRETURN", 99), [] { Game.PlayboxState = "OFFENSE"; }},
      {"a punt while the host's offence calls", Message("PUNT", 99),
       [] {
         Game.PlayboxState = "OFFENSE";
         Game.OffenseSide = 2;
         Game.DefenseSide = 1;
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.arrange();
    SeedRandom(99);
    const int expectedRoll = RandomRoll(1000);
    SeedRandom(99);
    const Snapshot before = Take();
    sock->Receive(c.message);
    SCOPED_TRACE(c.what);
    ExpectRefused(RTrim(c.message.substr(0, 20)), before);
    EXPECT_EQ(RandomRoll(1000), expectedRoll);
    PlayPresentation.Presenting = false;
  }
}

// ---- The real entry point of a hosted game ----

class HostedLaunchTest : public test::LeagueFixture {};

TEST_F(HostedLaunchTest, TheLaunchSendsTheGameThenTheWeatherAndTheTossGoToTheClient) {
  namespace fs = std::filesystem;
  fs::create_directories(test::DriveC() / ".gridvane");
  Folders.RecentLeagueFolders[1] = test::FixtureLeagueFolder;
  SaveRecentFolderList();
  ShowHostWindow();
  FakePeerSocket* sock = HeadlessPeers()->Last();
  sock->Call();
  HostAccept();
  sock->sent.clear();
  Session.CoachType[1] = Session.CoachType[2] = "C";
  ClearRegisteredWindows();
  RegisterWindow("FbGameTeams", {[] {
                                   ActivateGameTeams();
                                   ClickGameTeam(1, 0);
                                   ClickGameTeam(2, 1);
                                   PlayGameTeams();
                                 },
                                 nullptr});
  // The user clicks "Internet Opponent will coach" the visitors.
  RegisterWindow("FBINTERNETCALL", {[] {
                                      ActivateCallWindow();
                                      CallWindowChooseSide(1);
                                    },
                                    nullptr});
  LaunchExhibitionGame();
  ASSERT_GE(sock->sent.size(), 3u);
  const std::vector<std::string> kinds = Kinds(*sock);
  EXPECT_EQ(std::vector<std::string>(kinds.begin(), kinds.begin() + 3),
            (std::vector<std::string>{"GAME-COMING", "METER", "SCOUT"}));
  EXPECT_EQ(sock->sent[0].size(), 251862u);
  EXPECT_EQ(sock->sent[1].size(), 5420u);
  EXPECT_EQ(sock->sent[2].size(), 120020u);
  // What the host sent is the game it holds: the visitors' team number and the client's side.
  EXPECT_EQ(static_cast<uint8_t>(sock->sent[0][29]), League.SlotTeamNumber[1]);
  EXPECT_EQ(static_cast<uint8_t>(sock->sent[0][20]), 1);

  // The set-up window's weather is sent as it is set.
  sock->sent.clear();
  SetWeather();
  ASSERT_EQ(Kinds(*sock), std::vector<std::string>{"WEATHER"});
  EXPECT_EQ(sock->sent[0], BuildWeatherMessage());

  // The toss won by a human side sends the coin-toss form the client opens.
  sock->sent.clear();
  Session.CoachType[1] = Session.CoachType[2] = "H";
  Game.CoinTossWinner = 1;
  ResolveCoinTossChoice();
  ASSERT_FALSE(sock->sent.empty());
  EXPECT_EQ(sock->sent[0], Game.CoinTossFormText);
  EXPECT_EQ(RTrim(sock->sent[0].substr(0, 20)), "COINTOSSFORM");
  ClearRegisteredWindows();
}

// ---- Client ----

class ClientMessagesTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
    InternetSession.Client.IPText = "127.0.0.1";
    InternetSession.Client.MyScreenText = "Tester";
    ClientConnect();
    sock = HeadlessPeers()->Last();
    sock->AnswerConnect(true);
    sock->Receive(KindOnlyMessage("CALLACCEPTED"));
    sock->sent.clear();
    InternetLink.Sent.clear();
  }
  // The game as the host would have set it up.
  void InGame() {
    Game.InternetSetupDone = "Y";
    Game.InternetClientTeamSide = 2;
    Game.InternetHostTeamSide = 1;
  }
  FakePeerSocket* sock = nullptr;
};

TEST_F(ClientMessagesTest, TheGameArrivesInPiecesAndIsAnsweredOnce) {
  Game.InternetHostActive = "Y";
  Game.InternetClientTeamSide = 2;
  Game.InternetHostTeamSide = 1;
  Game.PlayboxState = "GAMESTART-1";
  const std::string game = BuildGameComingMessage();
  Game.InternetHostActive = "N";
  Game.InternetClientActive = "Y";
  Game.PlayboxState.clear();
  const auto before = test::LeagueFolderFiles();
  sock->Receive(game.substr(0, 100000));
  EXPECT_EQ(SharedScreen.MessageLabelCaption, " Loading Game Information.. ");
  EXPECT_EQ(Game.InternetSetupDone, "N");
  sock->Receive(game.substr(100000));
  EXPECT_EQ(Game.InternetSetupDone, "Y");
  EXPECT_EQ(Game.PlayboxState, "GAMESTART-1");
  EXPECT_EQ(Game.ResumedGame, "Y");
  EXPECT_EQ(SharedScreen.MessageLabelCaption, " Internet Remote ");
  EXPECT_EQ(Kinds(*sock), std::vector<std::string>{"GAMEREADY"});
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

TEST_F(ClientMessagesTest, TheCoinTossFormWithoutSidesIsTheClientsChoice) {
  InGame();
  sock->Receive(Message("COINTOSSFORM", 72, "00Visitors @ Home"));
  EXPECT_EQ(Game.CoinTossWinner, 2);
  EXPECT_EQ(Game.CoinTossChooser, 2);
  EXPECT_EQ(League.CurrentTeamSlot, 2);
  EXPECT_EQ(LogCount("ShowCoinToss"), 1);
}

TEST_F(ClientMessagesTest, ShortMessagesOutOfRangeAreDroppedAndAnInjuryIsMarked) {
  InGame();
  Game.SecondHalfChooser = 1;
  sock->Receive(Message("SECONDHALF", 72, "33Second Half Choice"));
  EXPECT_EQ(Game.SecondHalfChooser, 1);
  EXPECT_EQ(LogCount("ShowSecondHalfChoice"), 0);
  EXPECT_EQ(InternetSession.Notes.back(), "A message from your opponent was ignored: SECONDHALF");

  sock->Receive(Message("SPECIAL-INJURY", 24, "1011"));
  EXPECT_EQ(InternetSession.Notes.back(), "A message from your opponent was ignored: SPECIAL-INJURY");
  EXPECT_EQ(Game.InjuredSlot, 0);

  sock->Receive(Message("SPECIAL-INJURY", 24, " 122"));
  EXPECT_EQ(Game.InjuredSlot, 12);
  EXPECT_EQ(Game.InjuredSide, 2);
  EXPECT_EQ(League.SlotPlayerStats[ReplayStatSet][2][12].GamesOut, 1);
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][2][12].GamesOut, 1);
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][2][12].GamesOut, 0);
  EXPECT_EQ(League.SlotPlayerIds[2][12].CurrentInjury, 1);
  EXPECT_EQ(League.SlotPlayerIds[1][12].CurrentInjury, 0);
  EXPECT_EQ(League.CurrentTeamSlot, 2);
  EXPECT_EQ(League.CurrentPlayerIndex, 12);
}

TEST_F(ClientMessagesTest, AChallengeHeldByTheVideoShowsWhenItEnds) {
  InGame();
  ClearOpenedWindowRequests();
  Game.VideoRunning = 1;
  const std::string challenge =
      Message("DISPLAY-CHALLENGE", 225, PadField("Challenge the spot?", 200) + " 401N");
  sock->Receive(challenge + KindOnlyMessage("COINFORMHIDE"));
  const auto& asked = OpenedWindowRequests();
  EXPECT_TRUE(std::find(asked.begin(), asked.end(), "FBReplayChallenge") == asked.end());
  EXPECT_EQ(Game.ChallengeSuccessChance, 0);
  CoinTossWindow.Visible = true;
  // The video ends.
  Game.VideoRunning = 0;
  ReleaseHeldPeerMessages();
  EXPECT_TRUE(std::find(asked.begin(), asked.end(), "FBReplayChallenge") != asked.end());
  EXPECT_EQ(Game.ChallengeSuccessChance, 40);
  EXPECT_EQ(Game.ChallengingSide, 1);
  EXPECT_EQ(ChallengeWindow.Label, "Challenge the spot?");
  // What arrived behind it was handled after it, in order.
  EXPECT_FALSE(CoinTossWindow.Visible);
}

// The game-over window as the client's user meets it: he presses "Box Score" and reads the
// box the report shows, then leaves.
class BoxScoreReader final : public GameDoneWindows {
 public:
  void ShowGameDoneForm() override {
    ActivateGameDoneForm();
    ViewGameDoneBoxScore();
    box = ReadFileBytes(Report.ReportFilePath).value_or("");
    ExitGameDoneForm();
  }
  void ShowQuickBox() override {}
  std::string box;
};

// The host's league game ends and the host sends its final box, then Game Over. What the
// client's user reads of each team's record, in the game window's box (the pointer over it)
// and in the box the game-over window shows, is the host's league's: this game counted once
// when the host posted it, and in no record when it did not (the user is told so first), for
// a win of either side and a tie.
TEST_F(ClientMessagesTest, TheCallersBoxesCountTheGameInTheRecordsOnlyWhenTheHostPostedIt) {
  struct Case {
    const char* what;
    int visitors, home;
    bool posted;
    const char* visitorsRecord;
    const char* homeRecord;
  };
  const Case cases[] = {
      {"the visitors win, posted", 21, 14, true, "(4-2)", "(1-5)"},
      {"the visitors win, not posted", 21, 14, false, "(3-2)", "(1-4)"},
      {"the home team wins, not posted", 10, 17, false, "(3-2)", "(1-4)"},
      {"a tie, posted", 14, 14, true, "(3-2-1)", "(1-4-1)"},
      {"a tie, not posted", 14, 14, false, "(3-2)", "(1-4)"},
  };
  const std::string visitors = RTrim(League.SlotTeam[1].LocationName), home = RTrim(League.SlotTeam[2].LocationName);
  ProgramSettings.ShowMouseOverBoxScore = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The host's side: a league game of teams 3-2 and 1-4 before it, ended at the case's score;
    // a posting puts the game in the records, one that fails leaves them as they were.
    Session.GameType = "L";
    Game.GameQuarter = 4;
    Game.TeamScore[1] = c.visitors;
    Game.TeamScore[2] = c.home;
    const int before[3][2] = {{0, 0}, {3, 2}, {1, 4}};
    for (int s = 1; s <= 2; ++s) {
      EndOfGame.RecordsBeforeGame[s][1] = before[s][0];
      EndOfGame.RecordsBeforeGame[s][2] = before[s][1];
      EndOfGame.RecordsBeforeGame[s][3] = 0;
      const int own = Game.TeamScore[s], opp = Game.TeamScore[3 - s];
      const int counted = c.posted ? 1 : 0;
      League.SlotTeam[s].Wins = static_cast<uint8_t>(before[s][0] + (own > opp ? counted : 0));
      League.SlotTeam[s].Losses = static_cast<uint8_t>(before[s][1] + (own < opp ? counted : 0));
      League.SlotTeam[s].Ties = static_cast<uint8_t>(own == opp ? counted : 0);
    }
    EndOfGame.RecordsBeforeKept = true;
    EndOfGame.PeerPostingNote = c.posted ? "" : "The game could not be posted: the disk is full.";
    const std::string finalBox = BuildFinalBoxMessage();
    EndOfGame.PeerPostingNote.clear();
    EndOfGame.RecordsBeforeKept = false;
    // The client's side, an exhibition of its own: the records it shows are the host's.
    Session.GameType = "E";
    for (int s = 1; s <= 2; ++s) League.SlotTeam[s].Wins = League.SlotTeam[s].Losses = League.SlotTeam[s].Ties = 9;
    InGame();
    Game.LocalTurnToAct = "Y";
    sock->Receive(finalBox);
    // The pointer over the game window's box.
    GameForm.At("MouseOverBoxPicture").Visible = false;
    MouseOverBoxScore();
    const std::string onScreen = GameForm.At("MouseOverBoxPicture").Caption;
    ASSERT_FALSE(onScreen.empty()) << "the game window shows no box";
    EXPECT_NE(onScreen.find(visitors + " " + c.visitorsRecord), std::string::npos) << onScreen.substr(0, 400);
    EXPECT_NE(onScreen.find(home + " " + c.homeRecord), std::string::npos) << onScreen.substr(0, 400);
    HideMouseOverBoxPicture();
    // Game Over, and the game-over window's "Box Score".
    auto reader = std::make_shared<BoxScoreReader>();
    SetGameDoneWindows(reader);
    test::Messages().log.clear();
    sock->Receive(KindOnlyMessage("GAMEDONE"));
    SetGameDoneWindows(nullptr);
    bool told = false;
    for (const auto& m : test::Messages().log)
      told = told || m.text.find("Your opponent's league did not post this game: it counts in no record.") == 0;
    EXPECT_EQ(told, !c.posted);
    ASSERT_FALSE(reader->box.empty()) << "no box was shown";
    EXPECT_NE(reader->box.find(visitors + " " + c.visitorsRecord), std::string::npos) << reader->box.substr(0, 600);
    EXPECT_NE(reader->box.find(home + " " + c.homeRecord), std::string::npos) << reader->box.substr(0, 600);
    // The client's own league is back for the next case.
    ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
  }
}

// The line score's period headings of the box the game's second window shows: "1 2".
std::string BoxPeriods() {
  DualDisplay();
  std::string periods;
  for (const std::string& line : DualMonitor.BoxLines) {
    if (line.find("Tot") == std::string::npos) continue;
    std::stringstream words(line);
    for (std::string w; words >> w && w != "Tot";) periods += (periods.empty() ? "" : " ") + w;
    break;
  }
  return periods;
}

// Two games in one run: the host's game ends, an overtime, and its final box reaches the
// client; then Game Over comes and the host sends its next game in the same session, or the
// host leaves before Game Over and the user sets up a game of his own. The second game, at
// its start, is a game of its own: its box shows its first period, none of the first game's.
TEST_F(ClientMessagesTest, TheSecondGameOfARunsBoxShowsOnlyItsOwnPeriods) {
  struct Case {
    const char* what;
    std::function<void(FakePeerSocket&)> next;
  };
  const Case cases[] = {
      {"Game Over, and the host's next game comes in the same session",
       [](FakePeerSocket& host) {
         host.Receive(KindOnlyMessage("GAMEDONE"));
         // The host's next game, at its kickoff.
         ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
         Game.InternetClientActive = "N";
         Game.InternetHostActive = "Y";
         Game.InternetClientTeamSide = 2;
         Game.InternetHostTeamSide = 1;
         Game.PlayboxState = "GAMESTART-1";
         Game.GameQuarter = 1;
         for (int s = 1; s <= 2; ++s) {
           Game.TeamScore[s] = 0;
           for (int q = 1; q <= 7; ++q) Game.QuarterScores[s][q] = 0;
         }
         const std::string next = BuildGameComingMessage();
         Game.InternetHostActive = "N";
         Game.InternetClientActive = "Y";
         Game.PlayboxState.clear();
         Game.GameQuarter = 4;  // what the client's own tables last held
         host.Receive(next);
         ASSERT_EQ(Game.InternetSetupDone, "Y");
       }},
      {"the host leaves before Game Over, and the user sets up a game of his own",
       [](FakePeerSocket& host) {
         host.PeerCloses();
         EXPECT_NE(Game.InternetClientActive, "Y");
         ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
         test::PrepareScheduledComputerGame(1);
         PrepareGameTeams();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InGame();
    Game.InternetClientActive = "Y";
    Game.GameQuarter = 5;
    Game.TeamScore[1] = 24;
    Game.TeamScore[2] = 21;
    Game.QuarterScores[1][5] = 3;
    sock->Receive(BuildFinalBoxMessage());
    ASSERT_EQ(BoxPeriods(), "1 2 3 4 5") << "the first game's box shows its overtime";
    test::Messages().log.clear();
    ASSERT_NO_FATAL_FAILURE(c.next(*sock));
    ASSERT_EQ(Game.GameQuarter, 1);
    EXPECT_EQ(BoxPeriods(), "1");
  }
}

TEST_F(ClientMessagesTest, ASecondGameDoneOpensNoSecondGameOverWindow) {
  InGame();
  sock->Receive(KindOnlyMessage("GAMEDONE") + KindOnlyMessage("GAMEDONE"));
  ASSERT_NE(HeadlessGameDone(), nullptr);
  const auto& shown = HeadlessGameDone()->shown;
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "GAMEDONEFORM"), 1);
  EXPECT_EQ(Game.InternetSetupDone, "N");
}

}  // namespace
}  // namespace gv
