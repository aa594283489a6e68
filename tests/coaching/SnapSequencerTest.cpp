// The snap sequencer: a whole instant game in one call, the spectator game one snap per
// call, the human hand-over, the snap preparation and the kicking buttons.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "coaching/SequencerServices.h"
#include "coaching/SnapSequencer.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Texts.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;
using test::ScriptedPresentationDiceScope;

constexpr int GameLength = 40;  // scrimmage plays until the scripted game ends

// Coaches and play routines that log what they are asked and end the game on the 40th
// scrimmage play.
struct ScriptedGame {
  std::vector<std::string> calls;
  int plays = 0;
  int finished = 0;

  ScriptedGame() {
    LeagueRules.EnforceRosterLimit = 1;
    Sequencer.TallyTeamRoster = [this] { calls.push_back("tally:" + Game.PlayboxState); };
    Sequencer.TossCoin = [this] { calls.push_back("toss"); };
    Sequencer.ResolveCoinTossChoice = [this] { calls.push_back("choice"); };
    // The real return set-up and onside watch draw; this script draws nothing.
    Sequencer.ChooseComputerKickReturnSetup = [] {};
    Sequencer.ChooseComputerOnsideWatch = [] {};
    Sequencer.ChooseComputerKickoffCall = [this] {
      calls.push_back("kickoff-call");
      Game.OffensePlayCall = "KICKDEEP";
    };
    Sequencer.RunKickoffPlay = [this] {
      calls.push_back("kickoff-play");
      Game.PlayboxState = "OFFENSE";
    };
    Sequencer.ChooseComputerOffensePlay = [this] {
      calls.push_back("offense:" + Game.PlayboxState);
      Game.OffensePlayCall = "DIVE";
    };
    Sequencer.ChooseComputerDefensePlay = [this] {
      calls.push_back("defense:" + Game.PlayboxState);
      Game.DefensiveCall = "BASIC";
    };
    Sequencer.RunScrimmagePlay = [this] {
      calls.push_back("scrimmage");
      Game.PlayboxState = "OFFENSE";
      if (++plays == GameLength) Game.GameOver = "Y";
    };
    Sequencer.FinishGame = [this] {
      ++finished;
      Game.GameFinished = "Y";
    };
  }

  static std::vector<std::string> ExpectedFromKickoff() {
    std::vector<std::string> v{"kickoff-call", "kickoff-play"};
    for (int i = 0; i < GameLength; ++i) {
      v.push_back("offense:OFFENSE");
      v.push_back("defense:DEFENSE");
      v.push_back("scrimmage");
    }
    return v;
  }
};

void ComputerGame(const char* speed, const char* state) {
  Session.CoachType[1] = "C";
  Session.CoachType[2] = "C";
  Session.GameSessionActive = "Y";
  ProgramSettings.ComputerGameSpeed = speed;
  LeagueRules.QuarterMinutes = 15;
  Game.GameQuarter = 1;
  Game.QuarterSecondsLeft = 900;
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  Game.YardsToGoal = 65;
  Game.PlayboxState = state;
}

int HandOvers() {
  int n = 0;
  for (const std::string& call : HeadlessUi()->log) n += call == "SetFbPlayCallingBox";
  return n;
}

TEST(InstantGame, WholeGameInOneCallFinishedOnce) {
  ScriptedGame script;
  ComputerGame("INSTANT", "GAMESTART-1");
  ScriptedDiceScope gameDice;  // the plain stand-ins and the sequencer draw nothing
  SetPlaybox();

  std::vector<std::string> expected{"tally:GAMESTART-1", "tally:GAMESTART-2", "toss", "choice"};
  for (const std::string& c : ScriptedGame::ExpectedFromKickoff()) expected.push_back(c);
  EXPECT_EQ(script.calls, expected);
  EXPECT_EQ(Game.PlayboxState, "GAMEDONE");
  EXPECT_EQ(script.finished, 1);
  EXPECT_EQ(Session.GameSessionActive, "N");
  EXPECT_EQ(Game.InstantGame, "N");
  EXPECT_TRUE(HeadlessUi()->log.empty());

  script.calls.clear();
  SetPlaybox();
  EXPECT_EQ(script.finished, 1);
  EXPECT_TRUE(script.calls.empty());
  EXPECT_EQ(Game.PlayboxState, "GAMEDONE");
}

TEST(SpectatorGame, PreGameStatesWaitForTheUser) {
  ScriptedGame script;
  ComputerGame("REGULAR", "GAMESTART-1");
  // Every call waits for "Ready!"; the computer sets its roster at the first call only, so a
  // shown game starts from the rosters of the instant one.
  for (const char* state : {"GAMESTART-1", "GAMESTART-1", "COINTOSS"}) {
    Game.PlayboxState = state;
    HeadlessUi()->log.clear();
    SetPlaybox();
    EXPECT_EQ(Game.PlayboxState, state);
    EXPECT_EQ(HandOvers(), 1) << state;
  }
  EXPECT_EQ(script.calls, std::vector<std::string>{"tally:GAMESTART-1"});
  // The coin toss waits with its button shown.
  EXPECT_EQ(GameWindow.SpecialCommand[1].Caption, "Coin Toss");
  EXPECT_TRUE(GameWindow.SpecialCommand[1].Bold);
  EXPECT_FALSE(GameWindow.SpecialCommand[2].Visible);
}

TEST(SpectatorGame, OneStepPerTimerTick) {
  ScriptedGame script;
  ComputerGame("REGULAR", "OFFENSE");
  Game.SpectatorPaused = "N";
  SetPlaybox();
  EXPECT_EQ(script.calls, std::vector<std::string>{"offense:OFFENSE"});
  EXPECT_EQ(Game.PlayboxState, "DEFENSE");
  EXPECT_EQ(Game.SpectatorPaused, "Y");

  // Paused: no coach is called.
  SetPlaybox();
  EXPECT_EQ(script.calls.size(), 1u);

  Game.SpectatorPaused = "N";
  SetPlaybox();
  EXPECT_EQ(script.calls, (std::vector<std::string>{"offense:OFFENSE", "defense:DEFENSE", "scrimmage"}));
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
}

TEST(SpectatorGame, PlaysTheInstantGameSnapBySnap) {
  ScriptedGame spectator;
  ComputerGame("REGULAR", "KICKOFF");
  for (int tick = 0; tick < 1000 && Game.PlayboxState != "GAMEDONE"; ++tick) {
    Game.SpectatorPaused = "N";
    SetPlaybox();
  }
  EXPECT_EQ(spectator.calls, ScriptedGame::ExpectedFromKickoff());
  EXPECT_EQ(spectator.finished, 1);
}

// The home crowd's rally is offered before a shown snap below fourth down, never before a
// fourth down and never in an instant game.
TEST(SpectatorGame, CrowdRallyBeforeDownsOneToThreeOnly) {
  struct Case { const char* speed; int down; bool rally; };
  for (const Case& c : {Case{"REGULAR", 1, true}, Case{"REGULAR", 3, true}, Case{"REGULAR", 4, false},
                        Case{"INSTANT", 3, false}}) {
    ScriptedGame game;
    int rallies = 0;
    Sequencer.PlayCrowdRally = [&] { ++rallies; };
    ComputerGame(c.speed, "OFFENSE");
    Game.CurrentDown = static_cast<int16_t>(c.down);
    Game.SpectatorPaused = "N";
    SetPlaybox();
    // A shown call runs the step once per pass of the sequencer (offence, then defence).
    EXPECT_EQ(rallies > 0, c.rally) << c.speed << " down " << c.down;
  }
}

TEST(HumanOffense, CallIsClearedAndHandedOver) {
  int plays = 0;
  Sequencer.RunScrimmagePlay = [&] { ++plays; };
  Session.CoachType[1] = "C";
  Session.CoachType[2] = "H";
  ProgramSettings.ComputerGameSpeed = "INSTANT";
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  Game.PlayboxState = "OFFENSE";
  Game.OffensePlayCall = "DIVE";
  Game.RunCounter = Game.QbRollout = Game.PlayAction = "Y";
  Game.YardsToGoal = 40;
  ScriptedDiceScope gameDice;
  SetPlaybox();
  EXPECT_EQ(Game.OffensePlayCall, "");
  EXPECT_EQ(Game.RunCounter, "N");
  EXPECT_EQ(Game.QbRollout, "N");
  EXPECT_EQ(Game.PlayAction, "N");
  EXPECT_EQ(HandOvers(), 1);
  EXPECT_EQ(plays, 0);
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
}

// Two human coaches: each call prepares the snap and hands over.
void HumanGame(const char* state) {
  Session.CoachType[1] = "H";
  Session.CoachType[2] = "H";
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  Game.YardsToGoal = 50;
  Game.DefenseFormation = 1;
  Game.PlayboxState = state;
}

// The human defence's panel starts every shown call from the normal depth, run support and
// line play; the style only at the start of a drive.
TEST(HumanDefense, EachShownCallStartsFromNormalDepthRunSupportAndLinePlay) {
  struct Case {
    int drivePlays;
    const char* style;
  };
  for (const Case& c : {Case{3, "AGGRESSIVE"}, Case{0, "NORMAL"}}) {
    HumanGame("DEFENSE");
    Game.InstantGame = "N";
    Game.DrivePlays = c.drivePlays;
    Game.CoverageDepth = "TIGHT";
    Game.RunSupport = "STRONG";
    Game.DefensiveRunFocus = "INSIDE";
    Game.DefensiveStyle = "AGGRESSIVE";
    SetPlaybox();
    EXPECT_EQ(Game.PlayboxState, "DEFENSE") << "the human's call is awaited";
    EXPECT_EQ(Game.CoverageDepth, "NORMAL") << c.drivePlays;
    EXPECT_EQ(Game.RunSupport, "NORMAL") << c.drivePlays;
    EXPECT_EQ(Game.DefensiveRunFocus, "NORMAL") << c.drivePlays;
    EXPECT_EQ(Game.DefensiveStyle, c.style) << c.drivePlays;
  }
}

TEST(SnapPreparation, ToGoBucketsAndFieldZones) {
  struct Case { int toGo, bucket, toGoAfter; };
  for (const Case& c : {Case{-4, 5, 0}, Case{16, 7, 16}, Case{15, 6, 15}, Case{0, 1, 0}, Case{1, 1, 1}}) {
    HumanGame("DEFENSE");
    Game.YardsToGo = static_cast<int16_t>(c.toGo);
    SetPlaybox();
    EXPECT_EQ(Game.ToGoBucket, c.bucket) << c.toGo;
    EXPECT_EQ(Game.YardsToGo, c.toGoAfter) << c.toGo;
  }
  struct Zone { int spot, zone; };
  for (const Zone& z : {Zone{30, 1}, Zone{29, 2}, Zone{10, 2}, Zone{9, 3}}) {
    HumanGame("DEFENSE");
    Game.YardsToGoal = static_cast<int16_t>(z.spot);
    SetPlaybox();
    EXPECT_EQ(Game.FieldZone, z.zone) << z.spot;
  }
}

TEST(SnapPreparation, SpotRepairsConversionsAndBaseFormation) {
  HumanGame("DEFENSE");
  Game.YardsToGoal = 104;
  SetPlaybox();
  EXPECT_EQ(Game.YardsToGoal, 99);
  HumanGame("KICKRETURN");
  Game.YardsToGoal = 104;
  SetPlaybox();
  EXPECT_EQ(Game.YardsToGoal, 104);

  HumanGame("DEFENSE");
  Game.ThirdDownAttempts[1] = 5;
  Game.ThirdDownConversions[1] = 6;
  Game.ThirdDownAttempts[2] = 5;
  Game.ThirdDownConversions[2] = 5;
  SetPlaybox();
  EXPECT_EQ(Game.ThirdDownConversions[1], 5);
  EXPECT_EQ(Game.ThirdDownConversions[2], 5);

  struct Case { int formation, base, expected, substitutions; };
  for (const Case& c : {Case{17, 3, 3, 1}, Case{0, 3, 3, 1}, Case{17, 20, 1, 1}, Case{16, 3, 16, 0}, Case{1, 3, 1, 0}}) {
    int substitutions = 0;
    Sequencer.SubstituteDefenseForSnap = [&] {
      ++substitutions;
      EXPECT_EQ(League.CurrentTeamSlot, 1);
    };
    HumanGame("DEFENSE");
    League.SlotTeamNumber[1] = 7;
    League.GamePlans[7].BaseDefenseFormation = static_cast<uint8_t>(c.base);
    Game.DefenseFormation = c.formation;
    SetPlaybox();
    EXPECT_EQ(Game.DefenseFormation, c.expected) << c.formation << " " << c.base;
    EXPECT_EQ(substitutions, c.substitutions) << c.formation;
  }
}

TEST(SnapPreparation, FieldGoalDistanceByRulesYearFromTheDisplayDice) {
  struct Case { int year, distance; };
  for (const Case& c : {Case{1973, 32}, Case{1974, 42}, Case{2007, 42}, Case{2008, 43}}) {
    HumanGame("OFFENSE");
    Game.YardsToGoal = 25;
    LeagueRules.RulesYear = static_cast<int16_t>(c.year);
    League.FieldGoalKicker[2] = 4;
    auto& kicker = League.SlotPlayerStats[RealStatSet][2][4];
    kicker.FieldGoalsAttempted = 10;
    kicker.FieldGoalsMade = 8;
    // The formula sees the sequencer's distance and rate; its draws are the display's.
    int seenDistance = 0;
    Sequencer.ComputeFieldGoalResult = [&](double& rate, double&) -> std::string {
      seenDistance = Game.FieldGoalDistance;
      Game.FieldGoalChance = rate;
      return RandomRoll(1000) <= 800 ? "G" : "M";
    };
    ScriptedDiceScope gameDice;            // nothing from the game's dice
    ScriptedPresentationDiceScope display;  // the chance's one draw
    display->ExpectRoll(1000, 500);
    SetPlaybox();
    EXPECT_EQ(seenDistance, c.distance) << c.year;
    EXPECT_DOUBLE_EQ(Game.FieldGoalChance, 0.8);
    EXPECT_EQ(Game.BallCarrier, 4);
    EXPECT_EQ(Game.KickDefenseCall, "BLOCK");
  }
}

TEST(KickingButtons, DownItCaptionByDepth) {
  struct Case { int spot; const char* caption; };
  for (const Case& c : {Case{106, "Down It (6 yards deep)"}, Case{101, "Down It (1 yard deep)"}}) {
    HumanGame("KICKRETURN-2");
    Game.YardsToGoal = static_cast<int16_t>(c.spot);
    SetPlaybox();
    EXPECT_EQ(GameWindow.SpecialCommand[3].Caption, c.caption);
    EXPECT_TRUE(GameWindow.SpecialCommand[3].Visible);
    EXPECT_FALSE(GameWindow.SpecialCommand[4].Visible);
    EXPECT_EQ(Game.PlayboxState, "KICKRETURN-2");
  }
}

TEST(KickingButtons, KickoffOptionsFollowTheRules) {
  HumanGame("KICKOFF");
  LeagueRules.QuarterMinutes = 15;
  Game.GameQuarter = 2;
  Game.QuarterSecondsLeft = 300;
  LeagueRules.UseKickoffSetupZones = 1;
  LeagueRules.Kickoff4thAnd15Option = 1;
  Game.TeamScore[1] = 7;  // the kicking side (1) leads: no onside kick with set-up zones
  SetPlaybox();
  EXPECT_EQ(GameWindow.SpecialCommand[1].Caption, "Kick Deep");
  EXPECT_FALSE(GameWindow.SpecialCommand[3].Enabled);
  EXPECT_FALSE(GameWindow.SpecialCommand[6].Enabled);
  EXPECT_FALSE(GameWindow.SpecialCommand[7].Enabled);
  EXPECT_EQ(GameWindow.SpecialCommand[8].Caption, "4th and 15");
  EXPECT_EQ(Game.CurrentDown, 1);
  EXPECT_EQ(Game.YardsToGo, 10);

  Game.TeamScore[2] = 14;  // now it trails
  SetPlaybox();
  EXPECT_TRUE(GameWindow.SpecialCommand[7].Enabled);
}

TEST(EntryChecks, RefusedCallsChangeNothing) {
  HumanGame("OFFENSE");
  Game.YardsToGoal = 104;
  GameWindow.AudibleWindowVisible = true;
  SetPlaybox();
  EXPECT_EQ(Game.YardsToGoal, 104);
  GameWindow.AudibleWindowVisible = false;
  Game.AutoplayExitRequested = 1;
  SetPlaybox();
  EXPECT_EQ(Game.YardsToGoal, 104);
  Game.AutoplayExitRequested = 0;
  Game.PlayboxState = "DEFENSE-AUDIBLE";
  SetPlaybox();
  EXPECT_EQ(Game.YardsToGoal, 104);
  EXPECT_TRUE(HeadlessUi()->log.empty());
}

TEST(Sequencer, PlayRoutineThatNeverMovesTheGameStops) {
  int plays = 0;
  Sequencer.RunScrimmagePlay = [&] { ++plays; };  // leaves the state as it is
  ComputerGame("INSTANT", "DEFENSE");
  SetPlaybox();
  EXPECT_GT(plays, 0);
  EXPECT_LE(plays, MaxSequencerPasses);
}

// The play-box groups of the step after a play against the plain lists they stand for: every
// listed state, states of the same lengths that differ in one byte, prefixes and extensions
// of listed states, other cases and the states of the scrimmage.
TEST(PostPlayBoxGroups, SameAnswersAsTheListedStates) {
  const std::initializer_list<std::string_view> kicking = {
      "KICK", "KICKOFF", "KICKRETURN", "KICKRETURN-2", "PUNT", "PUNTRETURN", "PUNTRETURN-2", "FIELDGOAL",
      "FIELDGOALRETURN", "EXTRAPOINT", "GAMESTART-1", "GAMESTART-2", "COINTOSS"};
  const std::initializer_list<std::string_view> kickoffOrStart = {"KICK",        "KICKOFF",     "KICKRETURN",
                                                                  "GAMESTART-1", "GAMESTART-2", "COINTOSS"};
  const std::initializer_list<std::string_view> beforeFirstSnap = {"GAMESTART-1", "GAMESTART-2", "COINTOSS"};
  const std::vector<std::string_view> states = {
      "KICK", "KICKOFF", "KICKRETURN", "KICKRETURN-2", "PUNT", "PUNTRETURN", "PUNTRETURN-2", "FIELDGOAL",
      "FIELDGOALRETURN", "EXTRAPOINT", "GAMESTART-1", "GAMESTART-2", "COINTOSS",
      // Same length, one byte off.
      "KICX", "PUNX", "KICKOFX", "COINTOSX", "FIELDGOAX", "KICKRETURX", "PUNTRETURX", "EXTRAPOINX", "GAMESTART-3",
      "GAMESTART-0", "KICKRETURN-3", "PUNTRETURN-1", "FIELDGOALRETURX", "XICKOFF",
      // Prefixes, extensions, case and padding.
      "", "K", "KIC", "KICKOF", "KICKOFFS", "KICKRETURN-22", "FIELDGOALRETURNS", "kick", "Kickoff", "PUNT ",
      " PUNT",
      // The scrimmage and the other states.
      "OFFENSE", "DEFENSE", "EXTRAPOINTOFFENSE", "EXTRAPOINTDEFENSE", "DEFENSE-AUDIBLE", "HANDOVER"};
  for (std::string_view state : states) {
    const int group = PostPlayBoxGroup(state);
    EXPECT_EQ(group >= 1, IsOneOf(state, kicking)) << state;
    EXPECT_EQ(group >= 2, IsOneOf(state, kickoffOrStart)) << state;
    EXPECT_EQ(group == 3, IsOneOf(state, beforeFirstSnap)) << state;
    EXPECT_GE(group, 0) << state;
    EXPECT_LE(group, 3) << state;
  }
}

// The coach kind test against the trimmed comparison it stands for: the kinds alone, with
// trailing blanks, leading blanks, other letters and cases, a longer word and the empty text.
TEST(CoachTypeIs, SameAnswersAsTheTrimmedType) {
  const std::vector<std::string> types = {"", " ", "  ", "C", "H", "C ", "C   ", "H  ", " C", " H ", "CC", "CH",
                                          "C H", "C X", "c", "h", "X", "\tC", "C\t", "COMPUTER", "HUMAN"};
  for (const std::string& type : types)
    for (char kind : {'C', 'H'})
      EXPECT_EQ(CoachTypeIs(type, kind), RTrimView(type) == std::string_view(&kind, 1)) << "[" << type << "] " << kind;
  EXPECT_TRUE(CoachTypeIs("C  ", 'C'));
  EXPECT_FALSE(CoachTypeIs("C  ", 'H'));
}

}  // namespace
}  // namespace gv
