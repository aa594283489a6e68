// The play-calling box: the defence's timeout option, the kicking-game panel, submissions,
// the computer's call for one snap, the panel buttons and the poor-play warning.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "coaching/SequencerServices.h"
#include "engine/lineups/GameDayRoster.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/PlayLog.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/InternetLink.h"
#include "session/GameWindowState.h"
#include "gamewindow/PlayCallingBox.h"
#include "coaching/PlayCallingServices.h"
#include "internet/LineupMessage.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "narration/NarrationDisplay.h"
#include "narration/NarrationLines.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The texts handed to the internet connection, oldest first.
std::vector<std::string> SentTexts() {
  // The route of each sent pair is dropped here. A test that must know which socket carried a text
  // reads InternetLink.Sent itself, as the host's timeout question does.
  std::vector<std::string> texts;
  for (const auto& [route, text] : InternetLink.Sent) texts.push_back(text);
  return texts;
}

using test::ScriptedDiceScope;

// Kansas City ("KC ") has the ball against Boston ("BOS"); both coached by the user, in a
// shown game with 15-minute quarters. The services the box calls are recorded in `calls`.
class PlayCallingBoxTest : public ::testing::Test {
 protected:
  // Many tests compare this whole vector, so they check the order of the calls and that no other
  // recorded service ran. Tests that look at a second step clear it first, or the earlier entries
  // would still be in front.
  std::vector<std::string> calls;
  // Borrowed from the headless services and fetched again on each SetUp. Tests read the shown
  // messages through log and queue replies through answers before the click that asks.
  HeadlessMessages* messages = nullptr;

  // Besides the framework, several tests call this between cases to get a fresh game. Anything a
  // case sets is therefore set after SetUp, and the reset stands first so that the values below
  // are laid over it.
  void SetUp() override {
    ResetProgramState();
    calls.clear();
    messages = &UseHeadlessServices();
    ClearRegisteredWindows();
    // Two kinds of index are in play. Slots and sides are 1 and 2 and serve SlotTeam, CoachType
    // and TimeoutsLeft; team numbers are 11 and 12 and serve TeamMiscRecords and GamePlans.
    // Keeping the numbers apart lets a test notice when one is used for the other.
    League.SlotTeamNumber[1] = 11;
    League.SlotTeamNumber[2] = 12;
    // The blanks are deliberate test data. The location is padded, yet titles are expected as
    // "Kansas City Special Teams", so the padding has to be trimmed. The abbreviation keeps its
    // third character, which shows up in the play log's summary.
    League.SlotTeam[1].LocationName = "Kansas City    ";
    League.SlotTeam[1].Abbreviation = "KC ";
    League.SlotTeam[2].LocationName = "Boston";
    League.SlotTeam[2].Abbreviation = "BOS";
    League.TeamMiscRecords[11].HomeTextColor = 0x00FFFF;
    League.TeamMiscRecords[11].HomeBackColor = 0x0000C0;
    League.TeamMiscRecords[12].HomeTextColor = 0xFFFFFF;
    League.TeamMiscRecords[12].HomeBackColor = 0x800000;
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "H";
    Session.GameSessionActive = "Y";
    Session.GameType = "L";
    // Fifteen minutes make 900 seconds, so a clock of 900 means that nothing of the quarter has
    // been played. The 400 seconds set below lie well inside the second quarter, away from the
    // opening kickoff and from the late field goal question.
    LeagueRules.QuarterMinutes = 15;
    Game.InstantGame = "N";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.GameQuarter = 2;
    Game.QuarterSecondsLeft = 400;
    Game.TimeoutsLeft.Fill(3);
    // The label is hidden because its visibility is an input as well as an output: the poor-play
    // warning is skipped while it shows.
    Game.PlayClockLabelVisible = false;
    Engine.SetPlaybox = [this] { calls.push_back("SetPlaybox " + Game.PlayboxState); };
    // Recording the mark's value is the way to see it at all: the timeout test expects 1 during
    // this call and 0 once the box has returned.
    Engine.UpdateFatigueMeters = [this] { calls.push_back("Fatigue " + std::to_string(Game.FatigueBreakUpdate)); };
    PlayCalling.ProcessPlayCall = [this] { calls.push_back("ProcessPlayCall " + Game.PlayboxState); };
    PlayCalling.DisplayOffensePlayCallingBox = [this] { calls.push_back("DisplayOffense"); };
    PlayCalling.DisplayDefensePlayCallingBox = [this] { calls.push_back("DisplayDefense"); };
    PlayCalling.DisplayPuntOptions = [this] { calls.push_back("DisplayPuntOptions"); };
    PlayCalling.DisplayFieldGoalOptions = [this] { calls.push_back("DisplayFieldGoalOptions"); };
    GameWindowHooks.HidePlayerCallBox = [this] { calls.push_back("HidePlayerCallBox"); };
    Sequencer.RunScrimmagePlay = [this] { calls.push_back("RunScrimmagePlay"); };
    Sequencer.RunExtraPointPlay = [this] { calls.push_back("RunExtraPointPlay"); };
    Sequencer.ChooseComputerDefensePlay = [this] { calls.push_back("ChooseComputerDefensePlay"); };
    Sequencer.SubstituteDefenseForSnap = [this] { calls.push_back("SubstituteDefenseForSnap"); };
    Sequencer.TossCoin = [this] { calls.push_back("TossCoin"); };
    Sequencer.ResolveCoinTossChoice = [this] { calls.push_back("ResolveCoinTossChoice"); };
  }

  // Registered windows hold callbacks, and one of them refers to a local variable of its test.
  // They are dropped here so that they cannot be run by a later test.
  void TearDown() override { ClearRegisteredWindows(); }

  // Read access for expectations, with index 0 for a control that is not part of an array. Tests
  // that place or preset a control go through GameForm.At, which gives a reference they can
  // change.
  const FormControl& Control(const std::string& name, int index = 0) { return GameForm.At(name, index); }
  // The whole text must match, including the recorded state: "SetPlaybox" alone would not be
  // found. Neither position nor repetition is checked, so tests that care about order compare
  // calls directly.
  bool Called(const std::string& what) const {
    for (const std::string& c : calls)
      if (c == what) return true;
    return false;
  }
};

// ---- The defence's timeout option ----

TEST_F(PlayCallingBoxTest, AWantedDefenseTimeoutIsTakenAndTheOffenseCallsNext) {
  Session.CoachType[2] = "C";  // a computer defence decided already
  Game.TimeoutsLeft[2] = 2;
  Game.DefenseTimeoutWanted = "Y";
  // The no-huddle mark and the tempo start away from their resting values; otherwise the
  // expectations that the timeout sets them back to "N" and 0 would hold without any work done.
  Game.NoHuddleOn = "Y";
  Game.OffenseTempo = 1;
  // These two numbers choose where the announcement lands. With three lines already there, the new
  // one takes index 3 in the narration, in the label array and in the history, where it is filed
  // under play 17.
  Game.PlayCount = 17;
  Narration.NarrationLineCount = 3;
  const int logBefore = Game.PlayLogCount;
  Game.PlayboxState = "DEFENSE-TIME-OPTION";

  SetFbPlayCallingBox();

  EXPECT_EQ(Game.TimeoutsLeft[2], 1);
  EXPECT_EQ(Game.TimeoutsLeft[1], 3);
  EXPECT_EQ(Game.TimeoutJustCalled[2], 1);
  EXPECT_EQ(Game.ClockStopped, "Y");
  EXPECT_EQ(Game.TimeoutClockPause, 1);
  EXPECT_EQ(Game.NoHuddleOn, "N");
  EXPECT_EQ(Game.OffenseTempo, 0);
  EXPECT_EQ(Game.PlayClockSeconds, 999);
  EXPECT_EQ(Game.FatigueBreakUpdate, 0);
  EXPECT_TRUE(Called("Fatigue 1"));  // the break is rested with the mark set
  EXPECT_EQ(Narration.NarrationLines[3], " Boston calls time,1 remaining");
  EXPECT_EQ((Game.NarrationHistory[{17, 3}]), " Boston calls time,1 remaining");
  // The label's text is the narration line with one more blank at its end, so the two expectations
  // are not interchangeable.
  EXPECT_EQ(Control("PbpLabel", 3).Caption, " Boston calls time,1 remaining ");
  EXPECT_EQ(Control("PbpLabel", 3).ForeColor, 0xFFFFFF);
  EXPECT_EQ(Control("PbpLabel", 3).BackColor, 0x000000);
  EXPECT_GT(Game.PlayLogCount, logBefore);
  // The two blanks come from different places: one is the third character of "KC ", the other
  // separates the two abbreviations.
  EXPECT_EQ(CurrentPlayLogEntry().Summary, "KC  BOS Timeout");
  EXPECT_EQ(CurrentPlayLogEntry().Personnel, "");
  EXPECT_EQ(CurrentPlayLogEntry().Front, "");
  // The offence's box follows at once.
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
  EXPECT_TRUE(Called("DisplayOffense"));
  EXPECT_TRUE(Control("OffenseFrame").Visible);
}

TEST_F(PlayCallingBoxTest, NoTimeoutIsChargedUnlessWantedAndLeft) {
  // The first two cases have timeouts but no "Y", with the empty text counting as a refusal like
  // "N". The third wants one but has none left, so the count must stay at 0 and not drop below it.
  struct Case {
    std::string wanted;
    int left;
  } cases[] = {{"N", 2}, {"", 2}, {"Y", 0}};
  for (const Case& c : cases) {
    // The expected zeros, such as an empty play log, hold only from a fresh game, so each case
    // starts over. The coach type has to be set again afterwards, because SetUp makes both sides
    // human.
    SetUp();
    Session.CoachType[2] = "C";
    Game.TimeoutsLeft[2] = c.left;
    Game.DefenseTimeoutWanted = c.wanted;
    Game.PlayboxState = "DEFENSE-TIME-OPTION";
    SetFbPlayCallingBox();
    EXPECT_EQ(Game.TimeoutsLeft[2], c.left) << c.wanted;
    EXPECT_EQ(Game.TimeoutJustCalled[2], 0) << c.wanted;
    EXPECT_EQ(Game.ClockStopped, "N") << c.wanted;
    EXPECT_EQ(Game.PlayLogCount, 0) << c.wanted;
    EXPECT_EQ(Game.PlayboxState, "OFFENSE") << c.wanted;
  }
}

TEST_F(PlayCallingBoxTest, AHumanDefenseIsAskedUnlessTheComputerCoachesBothDefenses) {
  Game.PlayboxState = "DEFENSE-TIME-OPTION";
  Game.DefenseTimeoutWanted = "Y";  // left from an earlier snap: not this question's answer
  SetFbPlayCallingBox();
  // No window is registered under this name, so the request is merely noted and nobody answers.
  // The timeout count staying at 3 then shows that the old "Y" was dropped before the question was
  // put.
  ASSERT_EQ(OpenedWindowRequests().size(), 1u);
  EXPECT_EQ(OpenedWindowRequests()[0], "FBDefenseTimeoutQuestion");
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
  EXPECT_EQ(Game.TimeoutsLeft[2], 3);

  // The question's Yes takes the timeout.
  SetUp();
  // The first callback plays the user and runs when the window is opened. As an answer present
  // beforehand does not count, the drop from 3 timeouts to 2 can come only from this "Y". The
  // registration follows SetUp, which clears registered windows.
  RegisterWindow("FBDefenseTimeoutQuestion", {[] { Game.DefenseTimeoutWanted = "Y"; }, [] { return false; }});
  Game.PlayboxState = "DEFENSE-TIME-OPTION";
  SetFbPlayCallingBox();
  EXPECT_EQ(Game.TimeoutsLeft[2], 2);
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");

  SetUp();
  // The defence's coach type is still "H" here, so it is this setting alone that keeps the
  // question from being opened.
  Session.ComputerCoachesBothDefenses = "Y";
  Game.PlayboxState = "DEFENSE-TIME-OPTION";
  Game.DefenseTimeoutWanted = "Y";
  SetFbPlayCallingBox();
  EXPECT_TRUE(OpenedWindowRequests().empty());
  // The comparison is with the field that holds the computer's decision, not with a fixed letter,
  // so the test does not depend on what the computer decides. It does show that the preset "Y" is
  // not what counts.
  EXPECT_EQ(Game.DefenseTimeoutWanted, Game.TimeoutWanted[2]);  // the computer's answer
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
}

TEST_F(PlayCallingBoxTest, TheInternetClientLeavesTheDefenseQuestionToTheHost) {
  Game.InternetClientActive = "Y";
  Game.InternetClientTeamSide = 2;
  Game.PlayboxState = "DEFENSE-TIME-OPTION";
  Game.DefenseTimeoutWanted = "Y";
  SetFbPlayCallingBox();
  // The state must not move on: the client neither asks its user nor charges a timeout, although
  // its own side defends and a "Y" is lying there.
  EXPECT_EQ(Game.PlayboxState, "DEFENSE-TIME-OPTION");
  EXPECT_EQ(Game.TimeoutsLeft[2], 3);
  EXPECT_TRUE(OpenedWindowRequests().empty());

  SetUp();
  // Now the program is the host with side 1 while side 2 defends, so the question has to travel to
  // the other machine. Only the first message and its route are pinned; whatever follows it is
  // left open.
  Game.InternetHostActive = "Y";
  Game.InternetHostTeamSide = 1;
  Game.PlayboxState = "DEFENSE-TIME-OPTION";
  SetFbPlayCallingBox();
  ASSERT_FALSE(InternetLink.Sent.empty());
  EXPECT_EQ(InternetLink.Sent[0], (std::pair<std::string, std::string>{HostSocketRoute, "DEFENSE-TIME-OPTION 2"}));
}

// ---- The offence's audible ----

TEST_F(PlayCallingBoxTest, AHumanOffenseIsOfferedTheAudibleWindow) {
  Game.PlayboxState = "OFFENSE-AUDIBLE";
  SetFbPlayCallingBox();
  // The offer is marked in the game state as well as opened as a window, and both frames are
  // hidden so that no play can be picked behind it.
  EXPECT_EQ(Game.OffenseAudibleOffered, 1);
  ASSERT_EQ(OpenedWindowRequests().size(), 1u);
  EXPECT_EQ(OpenedWindowRequests()[0], "FbAudible");
  EXPECT_FALSE(Control("OffenseFrame").Visible);
  EXPECT_FALSE(Control("DefenseFrame").Visible);

  // A computer offence is not offered it: the cover is shown over the panels.
  SetUp();
  Session.CoachType[1] = "C";
  Game.PlayboxState = "OFFENSE-AUDIBLE";
  SetFbPlayCallingBox();
  EXPECT_EQ(Game.OffenseAudibleOffered, 0);
  EXPECT_TRUE(OpenedWindowRequests().empty());
  EXPECT_TRUE(Control("HidePicture").Visible);
}

// In an internet game the user who waits for the other side's call sees the waiting cover
// alone: the box built for the other side's call is not shown with it. On his own turn the
// box is his.
TEST_F(PlayCallingBoxTest, TheUserWaitingForTheOtherSidesCallSeesTheCoverAlone) {
  struct Case {
    const char* state;
    int hostSide;
    const char* frame;  // the box of the call the game window shows itself (the defence's is the panel's own)
  };
  // hostSide is the side on which the host has to wait. Side 1 has the ball, so the offence's call
  // is waited for from side 2. In a kickoff the side with the ball is the receiver, which makes
  // the call side 2's and puts the waiting host on side 1.
  const Case cases[] = {{"OFFENSE", 2, "OffenseFrame"}, {"DEFENSE", 1, nullptr}, {"KICKOFF", 1, "SpecialTeamsFrame"}};
  for (const Case& c : cases) {
    for (const bool ownTurn : {false, true}) {
      SetUp();
      Game.InternetHostActive = "Y";
      Game.InternetSetupDone = "Y";
      // With sides numbered 1 and 2, 3 minus a side is the other one: 3 - 1 = 2 and 3 - 2 = 1. The
      // same step gives the client the side the host does not have.
      Game.InternetHostTeamSide = ownTurn ? 3 - c.hostSide : c.hostSide;
      Game.InternetClientTeamSide = 3 - Game.InternetHostTeamSide;
      Game.PlayboxState = c.state;
      SetFbPlayCallingBox();
      const std::string what = std::string(c.state) + (ownTurn ? " own turn" : " waiting");
      EXPECT_EQ(Game.LocalTurnToAct, ownTurn ? "Y" : "N") << what;
      // The cover and the turn are opposites: for a given state, one of the two passes shows the
      // cover and the other does not.
      EXPECT_EQ(Control("HidePicture").Visible, !ownTurn) << what;
      if (!ownTurn)
        for (const char* frame : {"OffenseFrame", "DefenseFrame", "SpecialTeamsFrame"})
          EXPECT_FALSE(Control(frame).Visible) << what << ": " << frame;
      else if (c.frame != nullptr)
        EXPECT_TRUE(Control(c.frame).Visible) << what;
    }
  }
}

TEST_F(PlayCallingBoxTest, TheHostWaitsForTheClientsDefensiveAudibleThenGoesOn) {
  LeagueRules.DefensiveAudibles = 1;
  Game.InternetHostActive = "Y";
  Game.InternetHostTeamSide = 1;
  // The three audible values start non-zero so that clearing them can be seen. They belong to the
  // snap being decided and must not reach the next one.
  Game.AudibleOptionOn = 1;
  Game.AudibleCalled = 1;
  Game.AudibleChance = 40;
  Game.PlayboxState = "OFFENSE-AUDIBLE";
  SetFbPlayCallingBox();  // headless, no answer comes: the wait ends on its own
  // A command fills twenty characters: DEFENSE-AUDIBLE has fifteen and gets five blanks.
  // DEFENSE-TIME-OPTION has nineteen and gets one, with its argument after that. The blanks are
  // thus part of the message and may not be trimmed from the expected text.
  EXPECT_EQ(SentTexts(), (std::vector<std::string>{"DEFENSE-AUDIBLE     "}));
  EXPECT_EQ(Game.WaitingForDefenseAudible, 0);
  EXPECT_EQ(Game.AudibleOptionOn, 0);
  EXPECT_EQ(Game.AudibleCalled, 0);
  EXPECT_EQ(Game.AudibleChance, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"SetPlaybox DEFENSE"}));

  // The host's user on defence: its defensive audible is to be shown.
  SetUp();
  LeagueRules.DefensiveAudibles = 1;
  Game.InternetHostActive = "Y";
  // With the host on side 2 the roles turn round. The audible to show is now on this machine, so
  // it is marked as pending, and the offence's offer stays at 0 because the offence is not the
  // local user.
  Game.InternetHostTeamSide = 2;
  Game.PlayboxState = "OFFENSE-AUDIBLE";
  SetFbPlayCallingBox();
  EXPECT_EQ(Game.DefenseAudiblePending, 1);
  EXPECT_EQ(Game.OffenseAudibleOffered, 0);
  EXPECT_TRUE(Control("HidePicture").Visible);
}

// ---- The kicking-game panel ----

TEST_F(PlayCallingBoxTest, KickReturnerLinesShowAverageAndLongestOrTouchdowns) {
  EXPECT_EQ(KickReturnerLine(2, "Lee", 12, 250, 64, 1), " Short - Lee           20.8   1 Td");
  // A player without returns gets an average of 0.0, so the division has to be guarded against
  // zero. Place 1 is called Deep, while places 2 and 3 are both Short.
  EXPECT_EQ(KickReturnerLine(1, "Okafor", 0, 0, 0, 0), "  Deep - Okafor         0.0  Lg 0");
  // The name is cut to twelve characters, and shorter ones are padded to twelve. The average, 101
  // / 4 = 25.25, must come out as 25.3: the half goes up, where common printf implementations
  // would give 25.2 for this exact tie.
  EXPECT_EQ(KickReturnerLine(3, "Vanderhoffstadt", 4, 101, 38, 0), " Short - Vanderhoffst  25.3  Lg 38");
  // The average takes six places, so 105.0 leaves one blank after the padded name where 20.8
  // leaves two. This keeps the columns in line for three-digit averages.
  EXPECT_EQ(KickReturnerLine(1, "Hill", 1, 105, 105, 0), "  Deep - Hill         105.0  Lg 105");
}

TEST_F(PlayCallingBoxTest, AKickReturnBoxShowsTheReturnTeamInTheReceivingColours) {
  League.KickReturners[1][1] = 30;
  League.KickReturners[1][2] = 31;
  // A place holding 0 names no returner, yet its label is still expected to be visible, placed and
  // coloured like the others. Its text is not pinned.
  League.KickReturners[1][3] = 0;
  League.PlayerLastNames[1][30] = "Okafor";
  League.PlayerLastNames[1][31] = "Lee";
  // Only Lee gets statistics, so Okafor's line shows the zero form. Lee's longest return of 71
  // must not appear, because his touchdown takes its place at the end of the line.
  PlayerSeasonStats& lee = League.SlotPlayerStats[RealStatSet][1][31];
  lee.KickReturns = 12;
  lee.KickReturnYards = 250;
  lee.KickReturnLong = 71;
  lee.KickReturnTouchdowns = 1;
  // The first button's place decides where the labels go: 300 + 2000 is its right edge, and a gap
  // of 200 gives the expected 2500.
  GameForm.At("SpecialCommand", 1).Left = 300;
  GameForm.At("SpecialCommand", 1).Width = 2000;
  Game.PlayboxState = "KICKRETURN";

  SetFbPlayCallingBox();

  EXPECT_EQ(Control("SpecialTeamPlayCallLabel").Caption, "Kansas City Special Teams");
  EXPECT_EQ(Control("SpecialTeamPlayCallLabel").ForeColor, 0x00FFFF);
  EXPECT_EQ(Control("SpecialTeamsLabel", 0).Caption, "  Kansas City Return Team");
  EXPECT_EQ(Control("SpecialTeamsLabel", 1).Caption, "  Deep - Okafor         0.0  Lg 0");
  EXPECT_EQ(Control("SpecialTeamsLabel", 2).Caption, " Short - Lee           20.8   1 Td");
  for (int i = 0; i <= 3; ++i) {
    EXPECT_TRUE(Control("SpecialTeamsLabel", i).Visible) << i;
    EXPECT_EQ(Control("SpecialTeamsLabel", i).Left, 2500) << i;
    EXPECT_EQ(Control("SpecialTeamsLabel", i).BackColor, 0x0000C0) << i;
  }
  EXPECT_TRUE(Control("SpecialTeamsFrame").Visible);
  EXPECT_FALSE(Control("OffenseFrame").Visible);
}

TEST_F(PlayCallingBoxTest, FourthAndFifteenShowsAfterAScoreButNeverAtAnOpeningKickoff) {
  // A full clock of 900 seconds in quarters 1, 3 and 5 means an opening kickoff, so the button
  // stays away. In quarters 2 and 4 play carries over, and a kick at 900 can only follow a score.
  // One second gone in quarter 3, 899, is enough to show it, unless the rule is off.
  struct Case {
    int rule, quarter, seconds;
    const char* state;
    bool shown;
  } cases[] = {
      {1, 3, 899, "KICKOFF", true},  {1, 3, 900, "KICKOFF", false},     {1, 1, 900, "KICKRETURN", false},
      {1, 5, 900, "KICKOFF", false}, {1, 2, 900, "KICKRETURN-2", true}, {1, 4, 900, "KICKOFF", true},
      {0, 3, 899, "KICKOFF", false},
  };
  for (const Case& c : cases) {
    SetUp();
    LeagueRules.Kickoff4thAnd15Option = c.rule;
    Game.GameQuarter = c.quarter;
    Game.QuarterSecondsLeft = c.seconds;
    Game.PlayboxState = c.state;
    // The button exists twice, as a form control and as game window state, and the two must agree.
    // Starting with a visible leftover makes the cases that hide it mean something.
    GameWindow.SpecialCommand[8].Visible = true;  // left up by an earlier panel
    FormControl& first = GameForm.At("SpecialCommand", 1);
    first.Left = 240;
    // The button is stacked under the seventh and lined up with the first: the top is 3000 + 400 +
    // 40 = 3440, and the left edge is the first button's 240.
    FormControl& seventh = GameForm.At("SpecialCommand", 7);
    seventh.Top = 3000;
    seventh.Height = 400;
    SetFbPlayCallingBox();
    const FormControl& button = Control("SpecialCommand", 8);
    EXPECT_EQ(button.Visible, c.shown) << c.quarter << " " << c.seconds << " " << c.state;
    EXPECT_EQ(GameWindow.SpecialCommand[8].Visible, c.shown) << c.quarter << " " << c.seconds;
    if (c.shown) {
      EXPECT_EQ(button.Caption, "4th and 15");
      EXPECT_EQ(GameWindow.SpecialCommand[8].Caption, "4th and 15");
      EXPECT_EQ(button.Left, 240);
      EXPECT_DOUBLE_EQ(button.Top, 3440);
    }
  }
}

TEST_F(PlayCallingBoxTest, TheReceivingSideMayCallTimeBeforeAPuntWhileItHasOneAndTheClockRuns) {
  // The first case meets the three conditions. Each of the others breaks one: no timeout left, the
  // clock already stopped, or a safety scored.
  struct Case {
    int left;
    const char *stopped, *safety;
    bool shown;
  } cases[] = {{3, "N", "N", true}, {0, "N", "N", false}, {1, "Y", "N", false}, {1, "N", "Y", false}};
  for (const Case& c : cases) {
    SetUp();
    Game.TimeoutsLeft[2] = c.left;
    Game.ClockStopped = c.stopped;
    Game.SafetyScored = c.safety;
    Game.PlayboxState = "PUNTRETURN";
    League.Punter[1] = 5;
    League.SlotPlayerStats[RealStatSet][1][5].Punts = 40;
    GameForm.At("SpecialCommand", 1).Top = 700;
    GameForm.At("SpecialCommand", 1).Left = 100;
    GameForm.At("SpecialCommand", 1).Width = 1500;
    SetFbPlayCallingBox();
    const FormControl& button = Control("SpecialCommand", 8);
    // The caption is expected in the hidden cases too, so it tells nothing about whether the
    // button is offered; visibility has to be read separately.
    EXPECT_EQ(button.Caption, "Timeout");
    EXPECT_EQ(button.Visible, c.shown) << c.left << c.stopped << c.safety;
    EXPECT_EQ(GameWindow.SpecialCommand[8].Visible, c.shown);
    // Here button 8 stands beside the first one: 100 + 1500 + 200 = 1800, at the same top of 700.
    // For the 4th and 15 the same button goes under the seventh, so its place has to be set anew
    // for each use.
    EXPECT_EQ(button.Left, 1800);
    EXPECT_EQ(button.Top, 700);
    // The kicking team's box is not the return team's: the title names the receiving side.
    EXPECT_EQ(Control("SpecialTeamPlayCallLabel").Caption, "Boston Special Teams");
    EXPECT_TRUE(messages->log.empty());  // the punter has punted: no fake-punter warning
  }
}

TEST_F(PlayCallingBoxTest, APunterWithoutPuntsIsAWarningOnlyWhenBothSidesAreHuman) {
  League.Punter[1] = 5;
  League.PlayerFirstNames[1][5] = "Joe";
  League.PlayerLastNames[1][5] = "Trickster";
  Game.PlayboxState = "PUNTRETURN";
  SetFbPlayCallingBox();
  ASSERT_EQ(messages->log.size(), 1u);
  EXPECT_EQ(messages->log[0].text, "Joe Trickster may be a fake punter!");
  EXPECT_EQ(messages->log[0].title, "Warning: Possible Fake Punter!");

  // The state is still PUNTRETURN and the punter still has no punts, so the coach type is the sole
  // difference between the two calls. The log is cleared so that the first warning is not counted
  // again.
  messages->log.clear();
  Session.CoachType[1] = "C";
  SetFbPlayCallingBox();
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(PlayCallingBoxTest, TheGameDayBoxCountsTheActingTeamsPlayers) {
  RulesDerived.ActiveRosterLimit = 53;
  Sequencer.TallyTeamRoster = [] { RosterTally.ActivePlayerCount[League.CurrentTeamSlot] = 46; };
  Game.PlayboxState = "GAMESTART-2";
  SetFbPlayCallingBox();
  EXPECT_EQ(Control("SpecialTeamPlayCallLabel").Caption, "Boston: 46 Players (Max 53)");
  EXPECT_EQ(GameWindow.SpecialTeamPlayCallLabel, "Boston: 46 Players (Max 53)");
  EXPECT_EQ(League.CurrentTeamSlot, 2);
  EXPECT_EQ(League.CurrentTeamNumber, 12);

  Game.PlayboxState = "COINTOSS";
  SetFbPlayCallingBox();
  EXPECT_EQ(Control("SpecialTeamPlayCallLabel").Caption, "Coin Toss");
  // The toss belongs to neither team, so the title drops the team colours for white on black.
  EXPECT_EQ(Control("SpecialTeamPlayCallLabel").ForeColor, 0xFFFFFF);
  EXPECT_EQ(Control("SpecialTeamPlayCallLabel").BackColor, 0x000000);
}

TEST_F(PlayCallingBoxTest, TheSecondPuntReturnDecisionNamesTheLastNarrationLine) {
  // Five lines occupy indexes 0 to 4, so the last one is at count minus 1. Its outer blanks are
  // trimmed before it goes between the brackets.
  Narration.NarrationLineCount = 5;
  Narration.NarrationLines[4] = "  Short punt, fielded at the 30  ";
  Game.PlayboxState = "PUNTRETURN-2";
  SetFbPlayCallingBox();
  EXPECT_EQ(Control("SpecialTeamPlayCallLabel").Caption, "BOS (Short punt, fielded at the 30)");
}

TEST_F(PlayCallingBoxTest, TheDefensePanelPresetsTheDrivesFormationFromTheGamePlans) {
  // The lookup runs through both teams' plans. Offence formation 1 gives entry 7 in team 11's
  // choices, and entry 7 of team 12's overrides gives formation 9, which beats the base formation
  // 2. The override is allowed for human coaches here because SetUp makes Boston's coach human.
  TeamGamePlan& defense = League.GamePlans[12];
  defense.BaseDefenseFormation = 2;
  defense.ApplyOverrideToHumanCoach = 1;
  defense.FormationOverrides[7] = 9;
  League.GamePlans[11].OffenseFormationChoices[1] = 7;
  Game.OffenseFormation = 1;
  Game.DrivePlays = 0;
  Game.PlayboxState = "DEFENSE";
  SetFbPlayCallingBox();
  EXPECT_EQ(Game.OffenseFormationTableIndex, 7);
  EXPECT_EQ(Game.DefenseFormation, 9);
  EXPECT_EQ(League.CurrentTeamSlot, 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"SubstituteDefenseForSnap", "DisplayDefense"}));

  calls.clear();
  // Once the drive has plays behind it, the box must leave the defence as it stands: formation 4
  // survives, and no substitution is recorded before the display.
  Game.DrivePlays = 3;
  Game.DefenseFormation = 4;
  SetFbPlayCallingBox();
  EXPECT_EQ(Game.DefenseFormation, 4);
  EXPECT_EQ(calls, (std::vector<std::string>{"DisplayDefense"}));
}

// ---- Submitting a choice ----

TEST_F(PlayCallingBoxTest, OffenseChoicesAreRenumberedBeforeTheyAreSubmitted) {
  // The submitted numbers have gaps, so the distance grows along the list: 6 becomes 7 but 7
  // becomes 9, 12 becomes 14 but 13 becomes 16, 25 becomes 29 but 26 becomes 31. At 35 the
  // distance is 18. Most pairs sit on either side of such a step.
  struct Case {
    int from, to;
  } cases[] = {{1, 2}, {6, 7}, {7, 9}, {12, 14}, {13, 16}, {20, 24}, {25, 29}, {26, 31}, {27, 32}, {35, 53}, {36, 54}};
  for (const Case& c : cases) EXPECT_EQ(RenumberedSpecialTeamsChoice(c.from), c.to) << c.from;

  Game.PlayboxState = "EXTRAPOINTOFFENSE";
  Game.SpecialTeamsChoice = 20;
  // Submitting ends the play clock, and its visibility is held both in the control and in the game
  // state. Both have to go off.
  Game.PlayClockLabelVisible = true;
  FbPlayCallingBoxCommand();
  EXPECT_EQ(Game.SpecialTeamsChoice, 24);
  EXPECT_FALSE(Control("PlayClockLabel").Visible);
  EXPECT_FALSE(Game.PlayClockLabelVisible);
  EXPECT_EQ(calls, (std::vector<std::string>{"ProcessPlayCall EXTRAPOINTOFFENSE"}));

  // A kicking state's choice goes as it is.
  calls.clear();
  Game.PlayboxState = "KICKOFF";
  Game.SpecialTeamsChoice = 6;
  FbPlayCallingBoxCommand();
  EXPECT_EQ(Game.SpecialTeamsChoice, 6);
  EXPECT_EQ(calls, (std::vector<std::string>{"ProcessPlayCall KICKOFF"}));
}

TEST_F(PlayCallingBoxTest, AChoiceIsIgnoredWhileTheWindowIsBusyOrTheOpponentActs) {
  Game.PlayboxState = "KICKOFF";
  Game.SpecialTeamsChoice = 1;
  // Three blocks are tried one after another: a busy window, the opponent's turn and an unfinished
  // internet setup. Each is lifted before the next is set, so no refusal can hide behind an
  // earlier one.
  NarrationBox().Hourglass = true;
  FbPlayCallingBoxCommand();
  NarrationBox().Hourglass = false;
  Game.InternetHostActive = "Y";
  Game.InternetHostTeamSide = 2;
  Game.LocalTurnToAct = "N";
  FbPlayCallingBoxCommand();
  Game.LocalTurnToAct = "Y";
  Game.InternetSetupDone = "N";
  FbPlayCallingBoxCommand();
  EXPECT_TRUE(calls.empty());
  // With the last block lifted the same choice goes through, which shows that it was refused for
  // those reasons and not for something else in the setup. One entry also means that the refused
  // clicks were not saved up.
  Game.InternetSetupDone = "Y";
  FbPlayCallingBoxCommand();
  EXPECT_EQ(calls, (std::vector<std::string>{"ProcessPlayCall KICKOFF"}));
  EXPECT_FALSE(Control("FlagLabel").Visible);
}

TEST_F(PlayCallingBoxTest, TheCoinTossIsTossedAndTheKickoffFollows) {
  Game.PlayboxState = "COINTOSS";
  GameForm.At("SpecialTeamsFrame").Visible = true;
  FbPlayCallingBoxCommand();
  // The toss must come before the choice that depends on it, and the kickoff state is set before
  // its box is asked for. ProcessPlayCall is absent, since a toss is not a play.
  EXPECT_EQ(calls, (std::vector<std::string>{"TossCoin", "ResolveCoinTossChoice", "SetPlaybox KICKOFF"}));
  EXPECT_FALSE(Control("SpecialTeamsFrame").Visible);
}

TEST_F(PlayCallingBoxTest, ReadyHandsTheGameDayBoxToTheHomeTeamThenToTheCoinToss) {
  Game.PlayboxState = "GAMESTART-1";
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  // Choice 3 is Ready. It is not set again for the second click, which uses the same value.
  Game.SpecialTeamsChoice = 3;
  FbPlayCallingBoxCommand();
  EXPECT_EQ(Game.PlayboxState, "GAMESTART-2");
  EXPECT_EQ(Game.OffenseSide, 2);
  EXPECT_EQ(Game.DefenseSide, 1);
  // Both services already see the new state, so the state and the two sides have to change before
  // either is called. The second Ready is shorter: it asks for the coin toss box and submits
  // nothing.
  EXPECT_EQ(calls, (std::vector<std::string>{"SetPlaybox GAMESTART-2", "ProcessPlayCall GAMESTART-2"}));

  calls.clear();
  FbPlayCallingBoxCommand();
  EXPECT_EQ(Game.PlayboxState, "COINTOSS");
  EXPECT_EQ(calls, (std::vector<std::string>{"SetPlaybox COINTOSS"}));
}

TEST_F(PlayCallingBoxTest, AdjustingTheRosterRebuildsTheLineupsAndTheTitle) {
  RulesDerived.ActiveRosterLimit = 53;
  int active = 46;
  // The count is read through a reference, so it follows what the roster window does. The window's
  // callback lowers it from 46 to 44, and a title of 44 proves that the tally ran again after the
  // window.
  Sequencer.TallyTeamRoster = [&active] { RosterTally.ActivePlayerCount[League.CurrentTeamSlot] = active; };
  Sequencer.BuildTeamLineups = [this] { calls.push_back("BuildTeamLineups " + std::to_string(League.CurrentTeamSlot)); };
  Sequencer.AutofillTeamLineups = [this] { calls.push_back("AutofillTeamLineups"); };
  RegisterWindow("ROSTERFORM", {[&active] { active = 44; }, [] { return false; }});
  Game.PlayboxState = "GAMESTART-1";
  Game.SpecialTeamsChoice = 1;
  FbPlayCallingBoxCommand();
  EXPECT_EQ(OpenedWindowRequests(), (std::vector<std::string>{"ROSTERFORM"}));
  // The lineups are built before the gaps are filled, and for slot 1 alone. Ready was not chosen,
  // so the game stays with this team.
  EXPECT_EQ(calls, (std::vector<std::string>{"BuildTeamLineups 1", "AutofillTeamLineups"}));
  EXPECT_EQ(Control("SpecialTeamPlayCallLabel").Caption, "Kansas City: 44 Players (Max 53)");
  EXPECT_EQ(Game.PlayboxState, "GAMESTART-1");

  // A choice the box does not know leaves the state and submits it as it is.
  calls.clear();
  Game.SpecialTeamsChoice = 7;
  FbPlayCallingBoxCommand();
  EXPECT_EQ(Game.PlayboxState, "GAMESTART-1");
  EXPECT_EQ(calls, (std::vector<std::string>{"SetPlaybox GAMESTART-1", "ProcessPlayCall GAMESTART-1"}));
}

TEST_F(PlayCallingBoxTest, TheInternetClientSendsItsRosterWhenReady) {
  Game.InternetClientActive = "Y";
  Game.InternetClientTeamSide = 1;
  // The client is allowed to act because the turn is its own; with "N" the click would be ignored.
  Game.LocalTurnToAct = "Y";
  GameForm.At("SpecialTeamsFrame").Visible = true;
  Game.PlayboxState = "GAMESTART-1";
  Game.SpecialTeamsChoice = 3;
  FbPlayCallingBoxCommand();
  EXPECT_EQ(Game.PlayboxState, "GAMESTART-2");
  EXPECT_FALSE(Control("SpecialTeamsFrame").Visible);
  // Its team's lineup goes over just before the roster step's end.
  const std::vector<std::string> sent = SentTexts();
  ASSERT_EQ(sent.size(), 2u);
  // The expected message is built from the same game state after the click, so the test pins which
  // side's lineup goes first and not the layout of the text.
  EXPECT_EQ(sent[0], BuildLineupMessage(1));
  EXPECT_EQ(sent[1], "CLIENT-ROSTER-READY ");

  // Its kicking-game call turns its light red while the host runs the play.
  calls.clear();
  Game.PlayboxState = "KICKOFF";
  FbPlayCallingBoxCommand();
  EXPECT_EQ(Control("MessageShape").BackColor, 0x0000FF);
  EXPECT_EQ(calls, (std::vector<std::string>{"ProcessPlayCall KICKOFF"}));
}

TEST_F(PlayCallingBoxTest, AnOversizedRosterIsQuestionedInALeagueGameOnly) {
  LeagueRules.EnforceRosterLimit = 1;
  RulesDerived.ActiveRosterLimit = 53;
  // The count of 54 is one over the limit and is given for whichever slot is current. The sides
  // that Ready exchanges between cases therefore make no difference.
  Sequencer.TallyTeamRoster = [] { RosterTally.ActivePlayerCount[League.CurrentTeamSlot] = 54; };
  struct Case {
    const char* gameType;
    MsgAnswer answer;
    bool asked;
    const char* after;
  } cases[] = {{"L", MsgAnswer::No, true, "GAMESTART-1"},
               {"L", MsgAnswer::Yes, true, "GAMESTART-2"},
               {"E", MsgAnswer::No, false, "GAMESTART-2"}};
  for (const Case& c : cases) {
    Session.GameType = c.gameType;
    Game.PlayboxState = "GAMESTART-1";
    Game.SpecialTeamsChoice = 3;
    messages->log.clear();
    messages->answers = {c.answer};
    FbPlayCallingBoxCommand();
    EXPECT_EQ(Game.PlayboxState, c.after) << c.gameType;
    ASSERT_EQ(messages->log.size(), c.asked ? 1u : 0u) << c.gameType;
    if (c.asked) {
      EXPECT_EQ(messages->log[0].text, "Over The Roster Limit! Allow?");
      EXPECT_EQ(messages->log[0].title, "Over The Roster Limit!");
      EXPECT_EQ(messages->log[0].buttons, MsgButtons::YesNo);
    }
    // An answer that was not used would otherwise stay queued after the case without a question.
    messages->answers.clear();
  }
}

TEST_F(PlayCallingBoxTest, TheComputerGeneralManagerSetsTheRosterAfterConfirmingAGameDayList) {
  RulesDerived.ActiveRosterLimit = 53;
  Sequencer.TallyTeamRoster = [] { RosterTally.ActivePlayerCount[League.CurrentTeamSlot] = 45; };
  Sequencer.SetGameDayActiveRoster = [this] { calls.push_back("SetGameDayActiveRoster " + std::to_string(League.CurrentTeamSlot)); };
  Sequencer.BuildTeamLineups = [this] { calls.push_back("BuildTeamLineups"); };
  Sequencer.AutofillTeamLineups = [this] { calls.push_back("AutofillTeamLineups"); };
  // The confirmation hangs on the team's own game plan, found under team number 12 and not under
  // slot 2.
  League.GamePlans[12].UseGameDayList = 1;
  Game.PlayboxState = "GAMESTART-2";
  Game.SpecialTeamsChoice = 2;
  messages->answers = {MsgAnswer::No};
  FbPlayCallingBoxCommand();
  // A No must leave the roster untouched, so not even the lineups may be rebuilt.
  EXPECT_TRUE(calls.empty());
  ASSERT_EQ(messages->log.size(), 1u);
  EXPECT_EQ(messages->log[0].title, "Please Confirm!");

  messages->log.clear();
  messages->answers = {MsgAnswer::Yes};
  FbPlayCallingBoxCommand();
  // The active roster is set first because the lineups are drawn from it, and the gaps are filled
  // last. The closing message then reports the new count, and the state stays so that the user can
  // still look and press Ready.
  EXPECT_EQ(calls, (std::vector<std::string>{"SetGameDayActiveRoster 2", "BuildTeamLineups", "AutofillTeamLineups"}));
  ASSERT_EQ(messages->log.size(), 2u);
  EXPECT_EQ(messages->log[1].text, "Boston: 45 Players (Max 53)");
  EXPECT_EQ(messages->log[1].title, "Roster Set!");
  EXPECT_EQ(Game.PlayboxState, "GAMESTART-2");
}

// ---- The computer's call ----

TEST_F(PlayCallingBoxTest, AComputerPuntIsDeepFromAfarAndToTheSidelineClose) {
  Sequencer.ChooseComputerOffensePlay = [] { Game.OffensePlayCall = "PT"; };
  // The cases fit one rule: the punt goes to the sideline when the distance is less than 40 plus
  // the roll of fifteen. With 45 yards a 5 gives 45 and fails, a 6 gives 46 and passes. At 55 even
  // a 15 is not enough.
  struct Case {
    int yardsToGoal, firstRoll, fiveRoll, secondRoll;
    const char* kind;
  } cases[] = {
      {55, 15, 1, 15, "PUNTDEEP"},     // the farthest both rolls reach
      {40, 1, 2, 0, "PUNTSIDELINE"},   // the nearest
      {45, 5, 1, 6, "PUNTSIDELINE"},   // the second chance
      {45, 5, 1, 5, "PUNTDEEP"},
      {45, 5, 2, 0, "PUNTDEEP"},
  };
  for (const Case& c : cases) {
    Game.PlayboxState = "OFFENSE";
    Game.YardsToGoal = c.yardsToGoal;
    calls.clear();
    {
      ScriptedDiceScope dice;
      dice->ExpectRoll(15, c.firstRoll).ExpectRoll(5, c.fiveRoll);
      // The second roll of fifteen is made only after a 1 on the roll of five, so it is scripted
      // for those cases alone.
      if (c.fiveRoll == 1) dice->ExpectRoll(15, c.secondRoll);
      ComputerCall();
    }
    EXPECT_EQ(Game.OffensePlayCall, c.kind) << c.yardsToGoal << " " << c.firstRoll;
    EXPECT_EQ(Game.PlayboxState, "PUNTRETURN");
    EXPECT_EQ(calls.back(), "SetPlaybox PUNTRETURN");
  }
}

TEST_F(PlayCallingBoxTest, AComputerTimeoutRunsAtOnceAndOtherCallsHandTheSnapToTheDefense) {
  Sequencer.ChooseComputerOffensePlay = [] { Game.OffensePlayCall = "TIME-OFFENSE"; };
  Game.PlayboxState = "OFFENSE";
  ComputerCall();
  // A timeout needs no answer from the defence, so the play runs straight away and no SetPlaybox
  // is recorded. The two tempo boxes go off with the clock, since there is nothing left to hurry
  // or slow.
  EXPECT_EQ(calls, (std::vector<std::string>{"RunScrimmagePlay"}));
  EXPECT_EQ(Control("ClockRunningFrame").Caption, "Clock Stopped");
  EXPECT_FALSE(Control("HurryCheck").Enabled);
  EXPECT_FALSE(Control("SlowCheck").Enabled);

  struct Case {
    // The state handed over depends on the call as well as on where it was made. Both spellings of
    // a field goal lead to the return box, and a two-point try from the extra point box goes to
    // its defence.
    const char *call, *from, *to;
  } cases[] = {{"DIVE", "OFFENSE", "DEFENSE"},
               {"TRYTWO-PASS", "EXTRAPOINTOFFENSE", "EXTRAPOINTDEFENSE"},
               {"FG", "OFFENSE", "FIELDGOALRETURN"},
               {"FIELDGOAL", "OFFENSE", "FIELDGOALRETURN"}};
  for (const Case& c : cases) {
    const std::string call = c.call;
    Sequencer.ChooseComputerOffensePlay = [call] { Game.OffensePlayCall = call; };
    Game.PlayboxState = c.from;
    Game.FieldRedrawPending = "Y";
    calls.clear();
    ComputerCall();
    EXPECT_EQ(Game.PlayboxState, c.to) << c.call;
    EXPECT_EQ(Game.FieldRedrawPending, "N");
    EXPECT_EQ(calls, (std::vector<std::string>{std::string("SetPlaybox ") + c.to})) << c.call;
  }
}

TEST_F(PlayCallingBoxTest, AnOvertimeTryOfACollegeOrHighSchoolLeagueStartsTheNextPossessionAtOnce) {
  // From quarter 5 on, a college league goes on at the 25 and a high school one at the 10, and the
  // high school mark wins when both apply. A professional league, or quarter 4, gets the usual
  // kickoff and keeps its 3 yards to goal.
  struct Case {
    int quarter;
    const char* leagueType;
    int highSchool;
    const char* state;
    int yardsToGoal;
  } cases[] = {{5, "C", 0, "OFFENSE", 25},
               {5, "P", 1, "OFFENSE", 10},
               {6, "C", 1, "OFFENSE", 10},
               {5, "P", 0, "KICKOFF", 3},
               {4, "C", 0, "KICKOFF", 3}};
  for (const Case& c : cases) {
    LeagueRules.LeagueType = c.leagueType;
    LeagueRules.HighSchool = c.highSchool;
    Game.GameQuarter = c.quarter;
    Game.PlayboxState = "EXTRAPOINTDEFENSE";
    Game.CurrentDown = 4;
    Game.YardsToGo = 3;
    Game.YardsToGoal = 3;
    calls.clear();
    ComputerCall();
    EXPECT_EQ(Game.PlayboxState, c.state) << c.quarter << c.leagueType << c.highSchool;
    EXPECT_EQ(Game.YardsToGoal, c.yardsToGoal) << c.quarter << c.leagueType << c.highSchool;
    if (std::string(c.state) == "OFFENSE") {
      EXPECT_EQ(Game.CurrentDown, 1);
      EXPECT_EQ(Game.YardsToGo, 10);
    }
    // The defence is chosen before the try is run, and the next state is set only after it.
    // Otherwise the try would be played from the new possession's down and distance.
    EXPECT_EQ(calls, (std::vector<std::string>{"ChooseComputerDefensePlay", "RunExtraPointPlay",
                                               std::string("SetPlaybox ") + c.state}));
  }
}

TEST_F(PlayCallingBoxTest, TheComputerDefenseMayDrawAnAudibleFromAHumanOffense) {
  LeagueRules.PenaltyLevel = 1;
  Game.AudiblesLeft[1] = 2;
  Game.CurrentDown = 2;
  Game.OffensePlayCall = "DIVE";
  Game.PlayboxState = "DEFENSE";
  {
    // Only one roll is scripted. The jump offside gives a free play and calls the audible by
    // itself, with no second draw.
    ScriptedDiceScope dice;
    dice->ExpectRoll(150, 1);  // the defence will jump offside: no audible roll is needed
    ComputerCall();
  }
  EXPECT_EQ(Game.FreePlayPending, 1);
  EXPECT_EQ(Game.AudibleCalled, 1);
  EXPECT_EQ(Game.PlayboxState, "OFFENSE-AUDIBLE");
  EXPECT_FALSE(Called("RunScrimmagePlay"));

  // Without audibles left, or with a computer offence, the play runs without a draw.
  for (const char* coach : {"H", "C"}) {
    SetUp();
    Session.CoachType[1] = coach;
    // The human is kept from the draw by having none left. The computer offence has two, so there
    // it is the coach type and not the count that decides.
    Game.AudiblesLeft[1] = std::string(coach) == "H" ? 0 : 2;
    Game.AudibleOptionOn = 1;
    Game.PlayboxState = "DEFENSE";
    Game.OffensePlayCall = "DIVE";
    LeagueRules.PenaltyLevel = 1;
    {
      ScriptedDiceScope dice;
      ComputerCall();
    }
    EXPECT_EQ(Game.AudibleCalled, std::string(coach) == "H" ? 1 : 0) << coach;  // the option alone calls one
    EXPECT_EQ(Game.PlayboxState, std::string(coach) == "H" ? "OFFENSE-AUDIBLE" : "DEFENSE") << coach;
  }
}

TEST_F(PlayCallingBoxTest, TheComputerCallDoesNothingInAnInternetGame) {
  Game.InternetHostActive = "Y";
  Game.PlayboxState = "OFFENSE";
  // The recorder stands in for the computer's choice, so an empty list shows that the call stops
  // before a play is even picked.
  Sequencer.ChooseComputerOffensePlay = [this] { calls.push_back("ChooseComputerOffensePlay"); };
  ComputerCall();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
}

// ---- Buttons ----

TEST_F(PlayCallingBoxTest, TheCpuButtonsLetTheComputerCallAndClearTheDefensiveChoices) {
  // The value -1 cannot come from the flag, so it would show that the choice was never made. The
  // flag must be 1 while the computer chooses and back at 0 afterwards, or a later call would
  // still count as requested.
  int requested = -1;
  Sequencer.ChooseComputerOffensePlay = [&requested] {
    requested = Game.CpuCallRequested;
    Game.OffensePlayCall = "DIVE";
  };
  Game.PlayboxState = "OFFENSE";
  OffenseComputerCommandClick();
  EXPECT_EQ(requested, 1);
  EXPECT_EQ(Game.CpuCallRequested, 0);
  EXPECT_EQ(Game.PlayboxState, "DEFENSE");
  EXPECT_TRUE(Called("HidePlayerCallBox"));
  EXPECT_FALSE(Control("ComboPassFrame").Visible);

  // These are choices a user had begun to make. They are taken back before the computer calls, so
  // that it does not play with another coach's keys, doubles and blitzers. The list's index goes
  // to -1, which means no selection.
  Game.KeyedRunner = 22;
  Game.DoubledReceivers[2] = 80;
  Game.BlitzFlags[55] = 1;
  Game.BlitzerCount = 1;
  GameForm.At("BlitzList").ListIndex = 2;
  // The state is DEFENSE from the first half of the test. With a computer offence no audible is
  // offered, so the click leads on to the play.
  Session.CoachType[1] = "C";
  DefenseComputerCommandClick();
  EXPECT_EQ(Game.KeyedRunner, 0);
  EXPECT_EQ(Game.DoubledReceivers[2], 0);
  EXPECT_EQ(Game.BlitzFlags[55], 0);
  EXPECT_EQ(Game.BlitzerCount, 0);
  EXPECT_EQ(Control("BlitzList").ListIndex, -1);
  EXPECT_FALSE(Control("DefenseFrame").Visible);
  EXPECT_FALSE(Control("MatchupPicture").Visible);
  EXPECT_TRUE(Called("ChooseComputerDefensePlay"));
  EXPECT_EQ(Game.CpuCallRequested, 0);
}

TEST_F(PlayCallingBoxTest, NoPlayIsQuestionedOnlyWhenTheOffenseTrails) {
  // At 7-10 the offence trails and the answer decides. A tie or a lead submits at once, and the No
  // queued there is never used.
  struct Case {
    int offense, defense;
    MsgAnswer answer;
    bool asked, called;
  } cases[] = {{7, 10, MsgAnswer::No, true, false},
               {7, 10, MsgAnswer::Yes, true, true},
               {10, 10, MsgAnswer::No, false, true},
               {14, 10, MsgAnswer::No, false, true}};
  for (const Case& c : cases) {
    SetUp();
    Game.PlayboxState = "OFFENSE";
    Game.TeamScore[1] = c.offense;
    Game.TeamScore[2] = c.defense;
    messages->answers = {c.answer};
    NoPlayCommandClick();
    ASSERT_EQ(messages->log.size(), c.asked ? 1u : 0u) << c.offense << "-" << c.defense;
    if (c.asked) {
      EXPECT_EQ(messages->log[0].text, "Do not call a play? Please confirm.");
      EXPECT_EQ(messages->log[0].title, "No Play Call?");
      EXPECT_EQ(messages->log[0].icon, MsgIcon::Critical);
    }
    EXPECT_EQ(Called("ProcessPlayCall OFFENSE"), c.called) << c.offense << "-" << c.defense;
    // A refusal leaves the call empty, so the play name must not be set before the question has
    // been answered.
    EXPECT_EQ(Game.OffensePlayCall, c.called ? "NO-PLAY" : "") << c.offense << "-" << c.defense;
  }
}

TEST_F(PlayCallingBoxTest, OvertimeRefusesAPuntWhenTrailingAndAFieldGoalWhenTrailingByMoreThanThree) {
  // Trailing by 3 in quarter 5 a field goal still ties, so it opens while the punt does not; by 4
  // neither helps. The same deficit in quarter 4 opens both, since the limits belong to overtime.
  struct Case {
    int quarter, trail;
    bool puntOpens, fieldGoalOpens;
  } cases[] = {{5, 4, false, false}, {5, 3, false, true}, {5, 0, true, true}, {4, 4, true, true}};
  for (const Case& c : cases) {
    SetUp();
    Game.GameQuarter = c.quarter;
    Game.TeamScore[1] = 20;
    Game.TeamScore[2] = 20 + c.trail;
    const int beeps = HeadlessSound()->beeps;
    PuntCommandClick();
    EXPECT_EQ(Called("DisplayPuntOptions"), c.puntOpens) << c.quarter << " " << c.trail;
    FgCommandClick();
    EXPECT_EQ(Called("DisplayFieldGoalOptions"), c.fieldGoalOpens) << c.quarter << " " << c.trail;
    // One beep stands for each refusal. The count is taken as a difference because the cases share
    // the sound counter or may find it already used.
    EXPECT_EQ(HeadlessSound()->beeps - beeps, (c.puntOpens ? 0 : 1) + (c.fieldGoalOpens ? 0 : 1));
    EXPECT_EQ(GameWindow.CallPickMode, c.puntOpens || c.fieldGoalOpens ? "PLAY" : "");
  }
}

TEST_F(PlayCallingBoxTest, ALateFieldGoalWithTheClockRunningIsQuestioned) {
  struct Case {
    // The limit is 20 seconds inclusive: 20 asks and 21 does not. Quarters 1 and 3 never ask here
    // even at 5 seconds, since play carries on into the next quarter.
    int quarter, seconds;
    bool running, asked;
  } cases[] = {{2, 20, true, true}, {2, 21, true, false}, {4, 5, true, true},
               {3, 5, true, false}, {1, 5, true, false}, {4, 5, false, false}};
  for (const Case& c : cases) {
    SetUp();
    Game.GameQuarter = c.quarter;
    Game.QuarterSecondsLeft = c.seconds;
    // The Hurry box stands for a running clock: it is enabled while time runs and switched off
    // when the clock stops, as after the computer's timeout.
    GameForm.At("HurryCheck").Enabled = c.running;
    messages->answers = {MsgAnswer::No};
    FgCommandClick();
    EXPECT_EQ(messages->log.size(), c.asked ? 1u : 0u) << c.quarter << " " << c.seconds;
    EXPECT_EQ(Called("DisplayFieldGoalOptions"), !c.asked) << c.quarter << " " << c.seconds;
    if (c.asked) {
      EXPECT_EQ(messages->log[0].text,
                "You may not have enough time to attempt a Field Goal unless you select Hurry!\r\rAttempt Field Goal?");
      EXPECT_EQ(messages->log[0].title, "Attempt Field Goal?");
    }
  }
}

TEST_F(PlayCallingBoxTest, ClosingThePlayListBoxTakesAPuntChoiceBack) {
  Game.PlayboxState = "PUNT";
  // Without the step back the state would stay at PUNT although its list is gone, and the offence
  // could not pick another play.
  XPlayBoxCommandClick();
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
  EXPECT_TRUE(Called("HidePlayerCallBox"));
}

// ---- The poor-play warning ----

class PoorCallUi : public HeadlessGameUi {
 public:
  // The reply handed back for the warning. The tests below show its meaning: 7 turns the call down
  // and 6 lets it stand.
  int answer = 7;
  int asked = 0;
  int ShowPoorCallWarning() override {
    ++asked;
    return answer;
  }
};

TEST_F(PlayCallingBoxTest, DoubtfulFourthDownCallsAreQuestioned) {
  // On fourth down with 31 seconds left a dive with 2 to go is asked about. At 30 seconds distance
  // matters: 9 to go passes and 10 is questioned. Third down, field goals and two of the fakes
  // pass, while FAKEREVERSE does not. A punt is doubtful from 20 yards out but not from 21.
  struct Case {
    int down, seconds, toGo, toGoal;
    const char* call;
    bool asked;
  } cases[] = {
      {4, 31, 2, 50, "DIVE", true},         {4, 30, 9, 50, "DIVE", false},      {4, 30, 10, 50, "PASS", true},
      {3, 300, 15, 50, "DIVE", false},      {4, 300, 15, 50, "FG", false},      {4, 300, 15, 50, "FAKERUN", false},
      {4, 300, 15, 50, "FAKEPASS-HOLDER", false}, {4, 300, 15, 20, "PUNTDEEP", true}, {4, 300, 15, 21, "PUNTDEEP", false},
      {4, 300, 15, 50, "FAKEREVERSE", true},
  };
  for (const Case& c : cases) {
    SetUp();
    auto ui = std::make_shared<PoorCallUi>();
    // This follows SetUp, which puts the headless services in place. The test keeps its own shared
    // pointer, so it can still read the count after handing the object over.
    SetGameUi(ui);
    Game.CurrentDown = c.down;
    Game.QuarterSecondsLeft = c.seconds;
    Game.YardsToGo = c.toGo;
    Game.YardsToGoal = c.toGoal;
    Game.OffensePlayCall = c.call;
    Game.PoorCallWarningOn.Fill(1);
    EXPECT_EQ(PoorPlayCallConfirmed(), !c.asked) << c.call << " " << c.seconds << " " << c.toGo;
    EXPECT_EQ(ui->asked, c.asked ? 1 : 0) << c.call;
  }
}

TEST_F(PlayCallingBoxTest, TheWarningIsNotShownWhenTurnedOffOrWhileThePlayClockRuns) {
  auto ui = std::make_shared<PoorCallUi>();
  SetGameUi(ui);
  Game.CurrentDown = 4;
  Game.YardsToGo = 12;
  Game.OffensePlayCall = "DIVE";
  Game.PoorCallWarningOn.Fill(1);
  // The call would be questioned on fourth and 12, so the true result comes from the visible clock
  // alone. The count of 1 checked further down shows that this first call opened nothing.
  Game.PlayClockLabelVisible = true;
  EXPECT_TRUE(PoorPlayCallConfirmed());
  Game.PlayClockLabelVisible = false;
  ui->answer = 6;
  EXPECT_TRUE(PoorPlayCallConfirmed());
  EXPECT_EQ(LeagueTables.MessageBoxAnswer, 6);
  EXPECT_EQ(ui->asked, 1);

  // The window's answers, and its "don't ask again" for the offence alone.
  EXPECT_EQ(ActivatePoorCallWarning(), "Are you sure about this play call? DIVE");
  AnswerPoorCallWarning(7);
  EXPECT_EQ(LeagueTables.MessageBoxAnswer, 7);
  // Only side 1, which has the ball, is switched off. The next confirmation then succeeds without
  // raising the count, so the stored 7 from before has no say in it.
  PoorCallWarningDontAskAgain(true);
  EXPECT_EQ(Game.PoorCallWarningOn[1], 0);
  EXPECT_EQ(Game.PoorCallWarningOn[2], 1);
  EXPECT_TRUE(PoorPlayCallConfirmed());
  EXPECT_EQ(ui->asked, 1);

  // Headless, the call stands.
  SetGameUi(nullptr);
  // The warning is turned on again for both sides. Otherwise the call would stand because of the
  // user's earlier choice, and the headless window would never be reached; the last log entry
  // proves that it was.
  Game.PoorCallWarningOn.Fill(1);
  EXPECT_TRUE(PoorPlayCallConfirmed());
  EXPECT_EQ(HeadlessUi()->log.back(), "ShowPoorCallWarning");
}

}  // namespace
}  // namespace gv
