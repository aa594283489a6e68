// The human call path: kicking-game buttons turned into calls, the try, the offence's and
// the defence's completion, the internet client's sends and the early refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "coaching/HumanPlayCall.h"
#include "coaching/SequencerServices.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "coaching/PlayCallingServices.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "session/InternetLink.h"
#include "league/SessionFlags.h"
#include "session/InternetLink.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "stats/PlayStatsState.h"
#include "support/PeerCalls.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;

// Side 1 has the ball against side 2, both coached by the user, in the second quarter. The
// play routines, the sequencer and the internet sends are recorded in `calls`.
class HumanPlayCallTest : public ::testing::Test {
 protected:
  std::vector<std::string> calls;
  HeadlessMessages* messages = nullptr;

  void SetUp() override {
    ResetProgramState();
    messages = &UseHeadlessServices();
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "H";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.GameQuarter = 2;
    Game.CurrentDown = 2;
    Game.YardsToGo = 7;
    Game.YardsToGoal = 40;
    LeagueRules.KickoffLine = 35;
    const auto record = [this](const char* what) {
      return [this, what] { calls.push_back(std::string(what) + " " + Game.PlayboxState); };
    };
    Engine.SetPlaybox = record("SetPlaybox");
    Sequencer.RunScrimmagePlay = record("RunScrimmagePlay");
    Sequencer.RunKickoffPlay = record("RunKickoffPlay");
    Sequencer.RunPuntPlay = record("RunPuntPlay");
    Sequencer.RunFieldGoalPlay = record("RunFieldGoalPlay");
    Sequencer.RunExtraPointPlay = record("RunExtraPointPlay");
    Sequencer.TossCoin = record("TossCoin");
    Sequencer.ResolveCoinTossChoice = record("ResolveCoinTossChoice");
    InternetLink.Transport = [this](const std::string&, const std::string& message) {
      calls.push_back(test::PeerCallSender(message) + " " + Game.PlayboxState);
    };
    PlayCalling.DisplayRecentPlaysPanel = record("DisplayRecentPlaysPanel");
  }

  // The internet cover goes when the opponent's answer arrives; tests lift it by hand.
  void LiftCover() {
    GameForm.At("HidePicture").Visible = false;
    GameWindow.HidePictureVisible = false;
  }
  void Press(const std::string& state, int choice) {
    Game.PlayboxState = state;
    Game.SpecialTeamsChoice = choice;
    ProcessPlayCall();
  }
  void InternetClientGame() {
    Game.InternetClientActive = "Y";
    Game.InternetClientTeamSide = 2;
  }
};

// ---- The entry ----

TEST_F(HumanPlayCallTest, TheBoxUsesTheRealCallPathUnlessATestScriptsIt) {
  ResetProgramState();
  Engine.SetPlaybox = [this] { calls.push_back("SetPlaybox " + Game.PlayboxState); };
  Game.PlayboxState = "OFFENSE";
  Game.OffensePlayCall = "DIVE";
  PlayCalling.ProcessPlayCall();
  EXPECT_EQ(calls, (std::vector<std::string>{"SetPlaybox DEFENSE"}));
}

TEST_F(HumanPlayCallTest, NothingHappensWhileTheVideoRunsOrTheInternetCoverIsUp) {
  Game.VideoRunning = 1;
  Game.PlayAnalysisActive = 1;
  GameForm.At("OffenseFrame").Visible = true;
  Press("KICKOFF", 7);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Game.PlayboxState, "KICKOFF");
  EXPECT_EQ(Game.PlayAnalysisActive, 1);
  EXPECT_TRUE(GameForm.At("OffenseFrame").Visible);

  Game.VideoRunning = 0;
  GameForm.At("HidePicture").Visible = true;
  Press("KICKOFF", 7);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Game.PlayboxState, "KICKOFF");
}

TEST_F(HumanPlayCallTest, TakingACallHidesThePanelsAndEndsTheAnalysis) {
  Game.PlayAnalysisActive = 1;
  for (const char* n : {"OffenseFrame", "DefenseFrame", "SpecialTeamsFrame", "ClockRunningTimeoutCommand"})
    GameForm.At(n).Visible = true;
  Game.OffensePlayCall = "DIVE";
  Press("OFFENSE", 0);
  EXPECT_EQ(Game.PlayAnalysisActive, 0);
  for (const char* n : {"OffenseFrame", "DefenseFrame", "SpecialTeamsFrame", "ClockRunningTimeoutCommand"})
    EXPECT_FALSE(GameForm.At(n).Visible) << n;
  EXPECT_FALSE(GameWindow.HidePictureVisible);
}

TEST_F(HumanPlayCallTest, TheBuiltWindowsCoverDecidesOverTheCoresCopy) {
  GameWindow.HidePictureVisible = true;  // the window hid the cover itself
  GameForm.At("HidePicture").Visible = false;
  Game.OffensePlayCall = "DIVE";
  Press("OFFENSE", 0);
  EXPECT_EQ(Game.PlayboxState, "DEFENSE");

  ResetProgramState();
  GameWindow.HidePictureVisible = true;  // no window built: the copy holds
  Press("OFFENSE", 0);
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
}

TEST_F(HumanPlayCallTest, TheInternetCoverTellsWhatTheOpponentDoes) {
  struct Case {
    bool client;
    const char* state;
    const char* caption;
  };
  const Case cases[] = {
      {false, "OFFENSE", " Your opponent is calling a play.. "},
      {false, "KICKRETURN", " Your opponent is calling a play.. "},
      {true, "OFFENSE", " Your opponent is calling a play.. "},
      {true, "PUNT", " Your opponent is calling a play.. "},
      {true, "DEFENSE", " Your opponent is viewing the play result.. "},
      {true, "KICKRETURN-2", " Your opponent is viewing the play result.. "},
      {true, "EXTRAPOINTDEFENSE", " Your opponent is viewing the play result.. "},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    calls.clear();
    SetUp();
    if (c.client)
      InternetClientGame();
    else
      Game.InternetHostActive = "Y";
    Game.OffensePlayCall = "DIVE";
    Press(c.state, 1);
    const FormControl& label = GameForm.At("HideLabel");
    EXPECT_EQ(label.Caption, c.caption) << c.state;
    EXPECT_EQ(label.Left, 45);
    EXPECT_EQ(label.Top, 45);
    EXPECT_TRUE(GameForm.At("HidePicture").Visible);
    EXPECT_TRUE(GameWindow.HidePictureVisible);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "DisplayRecentPlaysPanel " + std::string(c.state));
  }
}

// ---- Pre-game states ----

TEST_F(HumanPlayCallTest, TheCoinTossLeadsToTheKickoffWithoutTheSequencer) {
  Press("COINTOSS", 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"TossCoin COINTOSS", "ResolveCoinTossChoice COINTOSS"}));
  EXPECT_EQ(Game.PlayboxState, "KICKOFF");
}

TEST_F(HumanPlayCallTest, TheGameStartStatesShowTheKickingPanelAgain) {
  for (const char* state : {"GAMESTART-1", "GAMESTART-2"}) {
    GameForm.At("SpecialTeamsFrame").Visible = false;
    Press(state, 3);
    EXPECT_TRUE(GameForm.At("SpecialTeamsFrame").Visible) << state;
    EXPECT_EQ(Game.PlayboxState, state);
  }
  EXPECT_TRUE(calls.empty());
}

// ---- Kickoff ----

TEST_F(HumanPlayCallTest, KickoffButtonsGiveTheirKicks) {
  struct Case {
    int button;
    bool shortKicksAllowed;
    const char* call;
    int toGoalLine;
  };
  const Case cases[] = {
      {1, false, "KICKDEEP", 0},  {2, false, "KICKDEEP", 1},   {3, false, "KICKDEEP", 0},
      {4, false, "KICKDEEP", 0},  {3, true, "KICK-5", 0},      {4, true, "KICK-10", 0},
      {5, false, "KICKANGLE", 0}, {6, false, "KICKSQUIB", 0},  {7, false, "KICKONSIDE", 0},
      {0, false, "KICKDEEP", 0},  {9, true, "KICKDEEP", 0},    {-1, false, "KICKDEEP", 0},
  };
  for (const Case& c : cases) {
    calls.clear();
    LeagueRules.KickoffOptionTo5or10 = c.shortKicksAllowed ? 1 : 0;
    Game.WatchOnsideKick = "Y";
    Game.KickoffToGoalLine = 1;
    Game.OffensePlayCall = "PASS";
    Press("KICKOFF", c.button);
    EXPECT_EQ(Game.OffensePlayCall, c.call) << c.button;
    EXPECT_EQ(Game.KickoffToGoalLine, c.toGoalLine) << c.button;
    EXPECT_EQ(Game.WatchOnsideKick, "N");
    EXPECT_EQ(Game.PlayboxState, "KICKRETURN");
    EXPECT_EQ(calls, (std::vector<std::string>{"SetPlaybox KICKRETURN"})) << c.button;
  }
}

TEST_F(HumanPlayCallTest, FourthAndFifteenHandsTheBallToTheKickingSideAtItsKickoffLine) {
  struct Case {
    int line;
    int yardsToGoal;
  };
  for (const Case& c : {Case{25, 75}, Case{30, 70}, Case{35, 65}, Case{40, 60}}) {
    calls.clear();
    LeagueRules.KickoffLine = static_cast<uint8_t>(c.line);
    Game.OffenseSide = 1;  // the receiving side
    Game.DefenseSide = 2;  // the kicking side
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Press("KICKOFF", 8);
    EXPECT_EQ(Game.PlayboxState, "OFFENSE");
    EXPECT_EQ(Game.CurrentDown, 4);
    EXPECT_EQ(Game.YardsToGo, 15);
    EXPECT_EQ(Game.YardsToGoal, c.yardsToGoal) << c.line;
    EXPECT_EQ(Game.OffenseSide, 2);
    EXPECT_EQ(Game.DefenseSide, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"SetPlaybox OFFENSE"}));  // no kick played
  }
}

TEST_F(HumanPlayCallTest, KickReturnButtonsSetTheWatchAndTheSafeReturnThenKick) {
  Game.WatchOnsideKick = "Y";
  Press("KICKRETURN", 1);
  EXPECT_EQ(Game.WatchOnsideKick, "N");
  EXPECT_EQ(Game.SafeReturnCall, 0);
  Press("KICKRETURN", 2);
  EXPECT_EQ(Game.SafeReturnCall, 1);
  Press("KICKRETURN", 3);
  EXPECT_EQ(Game.WatchOnsideKick, "Y");
  EXPECT_EQ(calls, (std::vector<std::string>{"RunKickoffPlay KICKRETURN", "SetPlaybox KICKRETURN",
                                             "RunKickoffPlay KICKRETURN", "SetPlaybox KICKRETURN",
                                             "RunKickoffPlay KICKRETURN", "SetPlaybox KICKRETURN"}));
}

TEST_F(HumanPlayCallTest, TheReturnDecisionAfterACatchInTheEndZone) {
  struct Case {
    int choice;
    const char* decision;
    int safe;
  };
  for (const Case& c : {Case{1, "R", 0}, Case{2, "R", 1}, Case{3, "D", 0}, Case{7, "", 0}}) {
    Game.KickReturnDecision = "X";
    Game.SafeReturnCall = 0;
    Press("KICKRETURN-2", c.choice);
    EXPECT_EQ(Game.KickReturnDecision, c.decision) << c.choice;
    EXPECT_EQ(Game.SafeReturnCall, c.safe) << c.choice;
  }
}

TEST_F(HumanPlayCallTest, TheInternetClientSendsItsReturnCallAndForgetsTheTry) {
  InternetClientGame();
  for (const char* state : {"KICKRETURN", "KICKRETURN-2"}) {
    calls.clear();
    LiftCover();
    Game.TryChoice = "TRYONE";
    Press(state, 1);
    EXPECT_EQ(Game.TryChoice, "") << state;
    EXPECT_EQ(calls, (std::vector<std::string>{"DisplayRecentPlaysPanel " + std::string(state),
                                               "SendSpecialTeamsPlayCall " + std::string(state)}));
  }
}

TEST_F(HumanPlayCallTest, TheInternetClientSendsItsKickoffInsteadOfKicking) {
  InternetClientGame();
  Press("KICKOFF", 8);
  EXPECT_EQ(Game.OffensePlayCall, "4THAND15");
  // The call went in the kickoff's box; the host's next box names the next step.
  EXPECT_EQ(Game.PlayboxState, "");
  EXPECT_EQ(Game.OffenseSide, 1);
  EXPECT_EQ(calls.back(), "SendSpecialTeamsPlayCall KICKOFF");
}

// ---- The try ----

TEST_F(HumanPlayCallTest, AKickedTryPlaysAndLeadsToTheKickoff) {
  Press("EXTRAPOINT", 1);
  EXPECT_EQ(Game.TryChoice, "TRYONE");
  EXPECT_EQ(Game.PlayboxState, "KICKOFF");
  EXPECT_EQ(Game.CurrentDown, 1);
  EXPECT_EQ(Game.YardsToGo, 10);
  EXPECT_EQ(Game.YardsToGoal, 100);
  EXPECT_EQ(calls, (std::vector<std::string>{"RunExtraPointPlay EXTRAPOINT", "SetPlaybox KICKOFF"}));
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(HumanPlayCallTest, AnsweringNoToTryForTwoBringsBackTheTryButtonsUnchanged) {
  Game.TeamScore[1] = 13;
  Game.TeamScore[2] = 7;
  Game.CurrentDown = 1;
  Game.YardsToGo = 3;
  Game.YardsToGoal = 3;
  messages->answers.push_back(MsgAnswer::No);
  Press("EXTRAPOINT", 2);
  ASSERT_EQ(messages->log.size(), 1u);
  EXPECT_EQ(messages->log[0].text, "Try for two?");
  EXPECT_EQ(messages->log[0].title, "Try for two?");
  EXPECT_EQ(messages->log[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(Game.PlayboxState, "EXTRAPOINT");
  EXPECT_EQ(Game.TeamScore[1], 13);
  EXPECT_EQ(Game.TeamScore[2], 7);
  EXPECT_EQ(Game.CurrentDown, 1);
  EXPECT_EQ(Game.YardsToGo, 3);
  EXPECT_EQ(Game.YardsToGoal, 3);
  EXPECT_EQ(Game.TryChoice, "");
  EXPECT_EQ(calls, (std::vector<std::string>{"SetPlaybox EXTRAPOINT"}));
}

TEST_F(HumanPlayCallTest, AnsweringYesToTryForTwoLinesUpAtTheTwo) {
  messages->answers.push_back(MsgAnswer::Yes);
  Press("EXTRAPOINT", 2);
  EXPECT_EQ(Game.TryChoice, "TRYTWO");
  EXPECT_EQ(Game.PlayboxState, "EXTRAPOINTOFFENSE");
  EXPECT_EQ(Game.CurrentDown, 1);
  EXPECT_EQ(Game.YardsToGo, 2);
  EXPECT_EQ(Game.YardsToGoal, 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"SetPlaybox EXTRAPOINTOFFENSE"}));
}

TEST_F(HumanPlayCallTest, ATryChoiceOutsideTheButtonsDoesNothing) {
  Press("EXTRAPOINT", 5);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(messages->log.empty());
  EXPECT_EQ(Game.PlayboxState, "EXTRAPOINT");
}

TEST_F(HumanPlayCallTest, ThirdOvertimePossessionsMustGoForTwoInCollegeAndHighSchool) {
  struct Case {
    const char* leagueType;
    int highSchool;
    int quarter;
    int possessions;
    bool forced;
  };
  const Case cases[] = {
      {"C", 0, 5, 3, true},  {"C", 0, 5, 2, false}, {"P", 1, 5, 3, true},
      {"P", 0, 5, 3, false}, {"C", 0, 4, 3, false},
  };
  for (const Case& c : cases) {
    calls.clear();
    messages->log.clear();
    LeagueRules.LeagueType = c.leagueType;
    LeagueRules.HighSchool = static_cast<uint8_t>(c.highSchool);
    Game.GameQuarter = static_cast<int16_t>(c.quarter);
    Game.OvertimePossessionCount[1] = c.possessions;
    messages->answers.push_back(MsgAnswer::No);
    Press("EXTRAPOINT", 1);
    EXPECT_EQ(messages->log.size(), c.forced ? 1u : 0u) << c.leagueType << c.possessions;
    if (!c.forced) messages->answers.clear();
  }
}

TEST_F(HumanPlayCallTest, OvertimeTriesLeadToTheNextPossessionAtAFixedSpot) {
  struct Case {
    const char* leagueType;
    int highSchool;
    const char* state;
    int yardsToGoal;
  };
  const Case cases[] = {{"C", 0, "OFFENSE", 25}, {"P", 1, "OFFENSE", 10}, {"C", 1, "OFFENSE", 10},
                        {"P", 0, "KICKOFF", 100}};
  for (const Case& c : cases) {
    LeagueRules.LeagueType = c.leagueType;
    LeagueRules.HighSchool = static_cast<uint8_t>(c.highSchool);
    Game.GameQuarter = 5;
    Game.OvertimePossessionCount[1] = 1;
    Press("EXTRAPOINT", 1);
    EXPECT_EQ(Game.PlayboxState, c.state) << c.leagueType << c.highSchool;
    EXPECT_EQ(Game.CurrentDown, 1);
    EXPECT_EQ(Game.YardsToGo, 10);
    EXPECT_EQ(Game.YardsToGoal, c.yardsToGoal) << c.leagueType << c.highSchool;
  }
}

TEST_F(HumanPlayCallTest, TheInternetClientSendsAKickedTryAsAnExtraPointKickCall) {
  InternetClientGame();
  std::vector<std::string> sent;
  InternetLink.Transport = [&sent](const std::string&, const std::string& message) { sent.push_back(message); };
  Press("EXTRAPOINT", 1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 99u);  // the host knows an EXTRAPOINT of 99 characters
  EXPECT_EQ(sent[0].substr(0, 20), PadField("EXTRAPOINT", 20));
  EXPECT_EQ(Game.PlayboxState, "EXTRAPOINT");
  // The client runs no try itself.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "RunExtraPointPlay"), 0);

  LiftCover();
  Press("EXTRAPOINT", 1);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].substr(0, 20), PadField("EXTRAPOINT", 20));
}

// ---- Field goal ----

TEST_F(HumanPlayCallTest, FieldGoalButtonsGiveTheKickOrAFake) {
  struct Case {
    int choice;
    const char* call;
    const char* state;
  };
  const Case cases[] = {{1, "FIELDGOAL", "FIELDGOALRETURN"},       {2, "FAKERUN-HOLDER", "FIELDGOALRETURN"},
                        {3, "FAKERUN-KICKER", "FIELDGOALRETURN"},  {4, "FAKEPASS-HOLDER", "FIELDGOALRETURN"},
                        {5, "DIVE", "OFFENSE"},                    {9, "DIVE", "FIELDGOALRETURN"}};
  for (const Case& c : cases) {
    calls.clear();
    Game.OffensePlayCall = "DIVE";
    Press("FIELDGOAL", c.choice);
    EXPECT_EQ(Game.OffensePlayCall, c.call) << c.choice;
    EXPECT_EQ(calls, (std::vector<std::string>{"SetPlaybox " + std::string(c.state)})) << c.choice;
  }
}

TEST_F(HumanPlayCallTest, TheInternetClientSendsOnlyARealFieldGoalChoice) {
  InternetClientGame();
  Press("FIELDGOAL", 3);
  EXPECT_EQ(Game.PlayboxState, "");
  EXPECT_EQ(calls.back(), "SendSpecialTeamsPlayCall FIELDGOAL");
  for (int choice : {5, 0}) {
    calls.clear();
    LiftCover();
    Press("FIELDGOAL", choice);
    EXPECT_EQ(calls.back(), std::string("SetPlaybox ") + (choice == 5 ? "OFFENSE" : "FIELDGOALRETURN"));
    for (const std::string& c : calls) EXPECT_EQ(c.find("Send"), std::string::npos) << c;
  }
}

TEST_F(HumanPlayCallTest, TheFieldGoalDefenseRunsTheKickOrTheFake) {
  struct Case {
    const char* offenseCall;
    int choice;
    const char* defenseCall;
    const char* play;
  };
  const Case cases[] = {{"FIELDGOAL", 1, "BLOCK", "RunFieldGoalPlay"},
                        {"FIELDGOAL", 2, "WATCHFAKES", "RunFieldGoalPlay"},
                        {"FAKEPASS-HOLDER", 1, "BLOCK", "RunScrimmagePlay"},
                        {"FAKERUN-KICKER", 2, "WATCHFAKES", "RunScrimmagePlay"},
                        {"FAKERUN-HOLDER", 3, "", "RunScrimmagePlay"}};
  for (const Case& c : cases) {
    calls.clear();
    Game.KickDefenseCall = "";
    Game.OffensePlayCall = c.offenseCall;
    Press("FIELDGOALRETURN", c.choice);
    EXPECT_EQ(Game.KickDefenseCall, c.defenseCall);
    EXPECT_EQ(calls, (std::vector<std::string>{std::string(c.play) + " FIELDGOALRETURN", "SetPlaybox FIELDGOALRETURN"}))
        << c.offenseCall;
  }
}

TEST_F(HumanPlayCallTest, ADefensiveTimeoutBeforeAKickIsTakenInsteadOfTheKick) {
  for (const char* state : {"FIELDGOALRETURN", "PUNTRETURN"}) {
    calls.clear();
    Game.DefensiveCall = "TIME-DEFENSE";
    Game.OffensePlayCall = "FIELDGOAL";
    Game.BlitzerCount = 2;
    Game.KeyedRunner = 31;
    Game.DoubledReceivers[2] = 80;
    Game.BlitzFlags[55] = 1;
    Press(state, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"RunScrimmagePlay " + std::string(state), "SetPlaybox OFFENSE"}));
    EXPECT_EQ(Game.PlayboxState, "OFFENSE");
    EXPECT_EQ(Game.DefensiveCall, "");
    EXPECT_EQ(Game.BlitzerCount, 0);
    EXPECT_EQ(Game.KeyedRunner, 0);
    EXPECT_EQ(Game.DoubledReceivers[2], 0);
    EXPECT_EQ(Game.BlitzFlags[55], 0);
  }
  EXPECT_EQ(Game.PuntReturnCall, "TIME-DEFENSE");
}

// ---- Punt ----

TEST_F(HumanPlayCallTest, PuntButtonsGiveTheKindOfPunt) {
  struct Case {
    int choice;
    const char* call;
    const char* state;
  };
  const Case cases[] = {{1, "PUNTDEEP", "PUNTRETURN"}, {2, "PUNTSIDELINE", "PUNTRETURN"},
                        {3, "PUNTPOOCH", "PUNTRETURN"}, {4, "FAKERUN", "PUNTRETURN"},
                        {5, "FAKEPASS", "PUNTRETURN"},  {6, "PT", "OFFENSE"},
                        {0, "PT", "PUNTRETURN"}};
  for (const Case& c : cases) {
    calls.clear();
    Game.OffensePlayCall = "PT";
    Press("PUNT", c.choice);
    EXPECT_EQ(Game.OffensePlayCall, c.call) << c.choice;
    EXPECT_EQ(calls, (std::vector<std::string>{"SetPlaybox " + std::string(c.state)})) << c.choice;
  }
}

TEST_F(HumanPlayCallTest, TheInternetClientSendsItsPuntAndWaitsForTheHostsNextBox) {
  InternetClientGame();
  Press("PUNT", 2);
  EXPECT_EQ(Game.PlayboxState, "");
  EXPECT_EQ(calls.back(), "SendSpecialTeamsPlayCall PUNT");
}

TEST_F(HumanPlayCallTest, PuntReturnButtonsSetTheReturnCall) {
  struct Case {
    const char* state;
    int choice;
    const char* call;
    int safe;
    const char* watchFake;
  };
  const Case cases[] = {
      {"PUNTRETURN", 1, "RETURN", 0, "N"},   {"PUNTRETURN", 2, "BLOCK", 0, "N"},
      {"PUNTRETURN", 3, "LETROLL", 0, "N"},  {"PUNTRETURN", 4, "FAIRCATCH", 0, "N"},
      {"PUNTRETURN", 5, "RETURN", 1, "N"},   {"PUNTRETURN", 6, "RETURN", 0, "Y"},
      {"PUNTRETURN-2", 1, "RETURN", 0, "N"}, {"PUNTRETURN-2", 2, "FAIRCATCH", 0, "N"},
      {"PUNTRETURN-2", 3, "LETROLL", 0, "N"}, {"PUNTRETURN-2", 4, "RETURN", 1, "N"},
  };
  for (const Case& c : cases) {
    calls.clear();
    Game.PuntReturnCall = "";
    Game.SafeReturnCall = 0;
    Game.WatchFakePunt = "N";
    Press(c.state, c.choice);
    EXPECT_EQ(Game.PuntReturnCall, c.call) << c.state << c.choice;
    EXPECT_EQ(Game.SafeReturnCall, c.safe) << c.state << c.choice;
    EXPECT_EQ(Game.WatchFakePunt, c.watchFake) << c.state << c.choice;
    EXPECT_EQ(calls, (std::vector<std::string>{"RunPuntPlay " + std::string(c.state), "SetPlaybox " + std::string(c.state)}));
  }
}

// ---- Offence and defence ----

TEST_F(HumanPlayCallTest, AnOffensiveCallHandsTheSnapToTheDefense) {
  Game.OffensePlayCall = "PASS";
  Press("OFFENSE", 0);
  EXPECT_EQ(Game.PlayboxState, "DEFENSE");
  Press("EXTRAPOINTOFFENSE", 0);
  EXPECT_EQ(Game.PlayboxState, "EXTRAPOINTDEFENSE");
  EXPECT_EQ(calls, (std::vector<std::string>{"SetPlaybox DEFENSE", "SetPlaybox EXTRAPOINTDEFENSE"}));
}

TEST_F(HumanPlayCallTest, AnOffensiveTimeoutIsPlayedAtOnceWithoutTheDefensesCall) {
  Game.OffensePlayCall = "TIME-OFFENSE";
  Game.DefensiveCall = "BLITZ";
  Game.BlitzerCount = 1;
  Game.BlitzFlags[60] = 1;
  Press("OFFENSE", 0);
  EXPECT_EQ(Game.DefensiveCall, "");
  EXPECT_EQ(Game.BlitzerCount, 0);
  EXPECT_EQ(Game.BlitzFlags[60], 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"RunScrimmagePlay OFFENSE", "SetPlaybox OFFENSE"}));
}

TEST_F(HumanPlayCallTest, AHumanDefensesCallRunsTheSnapThenResetsThePlay) {
  Session.CoachType[1] = "C";  // no audible from a computer offence
  Game.OffensePlayCall = "DIVE";
  Game.FieldExpandedForVideo = 1;
  Game.PassResult = "I";
  Game.LastPassResult = "";
  Sequencer.RunScrimmagePlay = [this] {
    calls.push_back("RunScrimmagePlay " + Game.PlayboxState);
    Game.PassResult = "C";
  };
  ScriptedDiceScope dice;
  Press("DEFENSE", 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"RunScrimmagePlay DEFENSE", "SetPlaybox DEFENSE"}));
  EXPECT_EQ(Game.FieldExpandedForVideo, 0);
  EXPECT_EQ(Game.LastPassResult, "C");  // the reset ran after the snap
}

TEST_F(HumanPlayCallTest, AnAudibleStopsTheSnapAndOffersTheOffenseItsChange) {
  Game.OffensePlayCall = "DIVE";
  Game.AudiblesLeft[1] = 2;
  Game.AudibleOptionOn = 1;
  ScriptedDiceScope dice;
  dice->ExpectRoll(150, 2).ExpectRoll(100, 100);
  Press("DEFENSE", 0);
  EXPECT_EQ(Game.OffenseAudibleOffered, 1);
  EXPECT_EQ(Game.PlayboxState, "OFFENSE-AUDIBLE");
  EXPECT_EQ(calls, (std::vector<std::string>{"SetPlaybox OFFENSE-AUDIBLE"}));
}

TEST_F(HumanPlayCallTest, AQuickPuntIsPuntedWhenTheDefenseHasCalled) {
  Game.OffensePlayCall = "PUNTQUICK";
  Press("DEFENSE", 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"RunPuntPlay DEFENSE", "SetPlaybox DEFENSE"}));
}

TEST_F(HumanPlayCallTest, TheDefensesCallOnATwoPointTryPlaysItAndLeadsToTheKickoff) {
  Game.OffensePlayCall = "PASS";
  Sequencer.RunExtraPointPlay = [this] { calls.push_back("RunExtraPointPlay " + Game.TryChoice); };
  Press("EXTRAPOINTDEFENSE", 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"RunExtraPointPlay TRYTWO", "SetPlaybox KICKOFF"}));
  EXPECT_EQ(Game.PlayboxState, "KICKOFF");
}

TEST_F(HumanPlayCallTest, TheInternetClientSendsItsDefensiveCall) {
  InternetClientGame();
  Game.OffensePlayCall = "PASS";
  // An empty defensive call would stay home.
  Game.DefensiveCall = "BASIC";
  Press("DEFENSE", 0);
  EXPECT_EQ(calls.back(), "SendDefensePlayCall DEFENSE");
  EXPECT_EQ(Game.PlayboxState, "");

  calls.clear();
  LiftCover();
  Press("EXTRAPOINTDEFENSE", 0);
  EXPECT_EQ(calls.back(), "SendDefensePlayCall EXTRAPOINTDEFENSE");
  EXPECT_EQ(Game.TryChoice, "");
}

TEST_F(HumanPlayCallTest, AnUnknownStateDoesNothing) {
  Press("OFFENSE-AUDIBLE", 1);
  Press("", 1);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace gv
