// The human offence's calling controls: timeouts and the run-off window, the option labels,
// tempo and personnel, the combination pass and the analysis against a chosen defence, the
// audible window, and the player clicks on the game window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "coaching/SequencerServices.h"
#include "session/DisplayState.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/PlayLog.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameTimeouts.h"
#include "gamewindow/OffenseCallingEvents.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "session/InternetLink.h"
#include "gamewindow/OffenseAudible.h"
#include "gamewindow/OffenseOptions.h"
#include "session/OffensePanelState.h"
#include "gamewindow/OffensePlayLists.h"
#include "coaching/PlayCallingServices.h"
#include "gamewindow/PlayerClicks.h"
#include "league/Edition.h"
#include "league/Formations.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "players/PlayerWindowState.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "league/DataTree.h"
#include "platform/ReportText.h"
#include "narration/PlayPresentation.h"
#include "platform/Services.h"
#include "roster/LineupWindows.h"
#include "engine/lineups/LineupWork.h"
#include "roster/RosterWindow.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Dallas (side 1, "DAL") has the ball against Boston ("BOS"), both coached by the user, in a
// shown game. Every lineup holds roster slots 1..11 in order; slot 6 is the quarterback Troy
// Aikman. The services the handlers call are recorded in `calls`.
class OffenseCallingTest : public ::testing::Test {
 protected:
  // The service stubs append to this in call order, so a test can compare the whole vector to
  // prove the sequence or count the entries by prefix.
  std::vector<std::string> calls;
  // Not owned here. SetUp points it at the current headless message service. Answers must be
  // queued before the click that asks, and the log is read afterwards.
  HeadlessMessages* messages = nullptr;

  // Several tests call this again halfway to begin a second scenario, so it has to clear the
  // recorded calls, messages, registered windows and program state itself. Anything a scenario
  // needs beyond these defaults must be set again after such a call.
  void SetUp() override {
    ResetProgramState();
    calls.clear();
    messages = &UseHeadlessServices();
    ClearRegisteredWindows();
    ClearOpenedWindowRequests();
    SetGameUi(nullptr);
    League.SlotTeamNumber[1] = 11;
    League.SlotTeamNumber[2] = 12;
    League.SlotTeam[1].LocationName = "Dallas         ";
    League.SlotTeam[1].Abbreviation = "DAL";
    League.SlotTeam[2].LocationName = "Boston";
    League.SlotTeam[2].Abbreviation = "BOS";
    LeagueTables.TeamNameList[11] = "Dallas Cowboys    ";
    LeagueTables.TeamNameList[12] = "Boston Bears      ";
    League.TeamMiscRecords[11].HomeBackColor = 0x0000C0;
    League.TeamMiscRecords[11].HomeTextColor = 0xFFFFFF;
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "H";
    Session.GameSessionActive = "Y";
    LeagueRules.QuarterMinutes = 15;
    Game.InstantGame = "N";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.GameQuarter = 2;
    Game.QuarterSecondsLeft = 400;
    Game.TimeoutsLeft.Fill(3);
    // The run-off list falls back on these 40 seconds where the two-minute mark does not apply,
    // which gives the 41-row cases below.
    Game.PreSnapRunoff[3] = 40;
    Game.PlayboxState = "OFFENSE";
    Game.OffenseFormation = 3;  // 2 RB, 2 WR, 1 TE
    Game.DefenseFormation = 1;  // 4-3
    Game.YardsToGoal = 60;
    Game.StrongSide = "R";
    for (int side = 1; side <= 2; ++side) {
      for (int f = 1; f <= OffenseFormationCount; ++f)
        for (int s = 1; s <= LineupSlotCount; ++s) League.OffenseLineups[side][f][s] = static_cast<uint8_t>(s);
      // Position s of a defensive lineup holds roster slot 20 + s, so position 5 is player 25 and
      // position 7 is player 27. The linebacker swap and lineup row tests depend on these numbers.
      for (int f = 1; f <= DefenseFormationCount; ++f)
        for (int s = 1; s <= LineupSlotCount; ++s) League.DefenseLineups[side][f][s] = static_cast<uint8_t>(20 + s);
      for (int p = 1; p <= 40; ++p) {
        League.PlayerFirstNames[side][p] = "First" + std::to_string(p);
        League.PlayerLastNames[side][p] = "Last" + std::to_string(p);
        League.PlayerShortNames[side][p] = "Last" + std::to_string(p) + ",F";
      }
    }
    League.PlayerFirstNames[1][6] = "Troy";
    League.PlayerLastNames[1][6] = "Aikman";
    // The entry includes the playbox state at the moment of the call, so it also shows whether a
    // handler changed the state before or after setting the playbox.
    Engine.SetPlaybox = [this] { calls.push_back("SetPlaybox " + Game.PlayboxState); };
    Engine.UpdateFatigueMeters = [this] { calls.push_back("Fatigue"); };
    Engine.ShowPlayByPlay = [this] { calls.push_back("ShowPlayByPlay"); };
    Engine.AssignCoverageMatchups = [this] { calls.push_back("Matchups"); };
    Sequencer.RunScrimmagePlay = [this] { calls.push_back("RunScrimmagePlay " + Game.OffensePlayCall); };
    // Both calls go into one entry with a slash between them. An offence timeout therefore reads
    // "TIME-OFFENSE/" and a defence timeout "/TIME-DEFENSE" when the other side has called
    // nothing.
    PlayCalling.ProcessPlayCall = [this] {
      calls.push_back("ProcessPlayCall " + Game.OffensePlayCall + "/" + Game.DefensiveCall);
    };
    PlayCalling.DisplayOffensePlayCallingBox = [this] { calls.push_back("DisplayOffense"); };
    // A click on an option decides between on and off from the label's colours, so every label has
    // to start out painted as off.
    for (int k = 1; k <= 16; ++k) {
      FormControl& c = GameForm.At("OffOption", k);
      c.BackColor = OptionOffBackColor;
      c.ForeColor = BlackColour;
    }
    for (auto [k, caption] : std::vector<std::pair<int, const char*>>{{1, "SG"},
                                                                      {2, "Play Act"},
                                                                      {3, "PL"},
                                                                      {4, "Run Ctr"},
                                                                      {6, "OB"},
                                                                      {7, "IN"},
                                                                      {9, "Safe"},
                                                                      {11, "Hard Ct"},
                                                                      {14, "No Huddle"},
                                                                      {15, "Rollout"}})
      GameForm.At("OffOption", k).Caption = caption;
  }

  // rfind with position 0 matches at the start of the entry alone. "ProcessPlayCall" counts every
  // processed call, while "ProcessPlayCall TIME-OFFENSE" narrows it to one kind.
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const std::string& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
  // With nothing logged this gives an empty string, because back() on an empty log would be
  // undefined.
  std::string LastMessage() const { return messages->log.empty() ? "" : messages->log.back().text; }
  int Beeps() const { return HeadlessSound() ? HeadlessSound()->beeps : 0; }
};

// ---- Timeouts ----

struct RunoffCase {
  // One clock situation and the list it must produce. `rows` includes the first row, which runs
  // nothing off, so it is one more than the largest run-off.
  int quarter, secondsLeft;
  const char* leagueType;
  int highSchool;
  size_t rows;
  const char* first;
  const char* last;
};

TEST_F(OffenseCallingTest, TheRunOffListStopsAtTheTwoMinuteMarkOnlyLateInAProHalf) {
  // The rows count down second by second from the current time. With 150 seconds in a pro fourth
  // quarter, 150 - 120 = 30 can run off, giving 31 rows from 2:30 to 2:00. With 200 seconds the
  // distance is 80, but the cap of 35 gives 36 rows ending at 165 seconds, or 2:45. With 20
  // seconds left 19 can go, so the last row is 0:01.
  const RunoffCase cases[] = {
      {4, 150, "P", 0, 31, " 2:30", " 2:00"},   // at most 30 seconds to the two-minute mark
      {2, 150, "C", 0, 41, " 2:30", " 1:50"},   // college: the slowest tempo's 40 seconds
      {2, 130, "P", 0, 11, " 2:10", " 2:00"},
      {2, 200, "P", 0, 36, " 3:20", " 2:45"},   // never more than 35
      {4, 120, "P", 0, 1, " 2:00", " 2:00"},    // at the mark: only "now"
      {4, 119, "P", 0, 41, " 1:59", " 1:19"},   // below it the tempo decides
      {1, 150, "P", 0, 41, " 2:30", " 1:50"},   // the first quarter has no mark
      {4, 150, "P", 1, 41, " 2:30", " 1:50"},   // nor the high-school rule
      {4, 20, "P", 0, 20, " 0:20", " 0:01"},    // the quarter keeps a second
  };
  for (const RunoffCase& c : cases) {
    Game.GameQuarter = c.quarter;
    Game.QuarterSecondsLeft = c.secondsLeft;
    LeagueRules.LeagueType = c.leagueType;
    LeagueRules.HighSchool = static_cast<uint8_t>(c.highSchool);
    const std::vector<std::string> rows = TimeoutRunoffRows();
    SCOPED_TRACE(std::to_string(c.quarter) + " " + std::to_string(c.secondsLeft) + c.leagueType);
    // A wrong size ends the test here, before front() and back() could be called on an empty list.
    ASSERT_EQ(rows.size(), c.rows);
    EXPECT_EQ(rows.front(), c.first);
    EXPECT_EQ(rows.back(), c.last);
  }
}

TEST_F(OffenseCallingTest, TheOffencesTimeoutRunsThroughTheCallPathAndCancelChangesNothing) {
  // Without a window the offence calls time now.
  Game.OffensePlayCall = "DIVE";
  OffenseTimeoutCommandClick();
  EXPECT_EQ(Game.TimeoutRunoffSeconds, 0);
  EXPECT_EQ(Game.TimeoutJustCalled[1], 1);
  EXPECT_EQ(Game.TimeoutCalledThisSnap, "Y");
  EXPECT_EQ(calls, (std::vector<std::string>{"ProcessPlayCall TIME-OFFENSE/", "SetPlaybox OFFENSE"}));

  // "Cancel" (-99): nothing changes, nothing runs.
  SetUp();
  // The open callback clicks Cancel itself, so the answer is already stored when the timeout
  // handler goes on after opening the window. The -99 it leaves makes the handler stop before it
  // replaces the play call or processes anything.
  RegisterWindow("FbTimeoutMsgbox", {[] { TimeoutCancelClick(); }, [] { return false; }});
  Game.OffensePlayCall = "DIVE";
  OffenseTimeoutCommandClick();
  EXPECT_EQ(Game.TimeoutRunoffSeconds, -99);
  EXPECT_EQ(Game.OffensePlayCall, "DIVE");
  EXPECT_EQ(Game.TimeoutJustCalled[1], 0);
  EXPECT_EQ(Game.TimeoutClockPause, 0);
  EXPECT_EQ(Game.TimeoutCalledThisSnap, "N");
  EXPECT_TRUE(calls.empty());

  // A row picked runs that many seconds off first.
  SetUp();
  // The row index is the number of seconds, since row 0 means "now". Row 7 therefore stores a
  // run-off of 7.
  RegisterWindow("FbTimeoutMsgbox", {[] { TimeoutRunoffListClick(7); }, [] { return false; }});
  OffenseTimeoutCommandClick();
  EXPECT_EQ(Game.TimeoutRunoffSeconds, 7);
  EXPECT_EQ(Count("ProcessPlayCall TIME-OFFENSE"), 1);
}

TEST_F(OffenseCallingTest, TimeoutsAreRefusedBackToBackWithNoneLeftAndOutsideTheCallingStates) {
  // Three timeouts are still left here, so the flag from the previous timeout is enough on its own
  // to refuse another.
  Game.TimeoutJustCalled[1] = 1;
  OffenseTimeoutCommandClick();
  EXPECT_EQ(LastMessage(), "You may not call back-to-back timeouts!");
  SetUp();
  Game.TimeoutsLeft[1] = 0;
  OffenseTimeoutCommandClick();
  // The team name is stored padded with blanks, and the message shows it trimmed.
  EXPECT_EQ(LastMessage(), "No timeouts remaining for Dallas Cowboys");
  EXPECT_EQ(messages->log.back().title, "No timeouts remaining!");
  EXPECT_TRUE(calls.empty());
  SetUp();
  // Outside the calling states the three buttons do nothing at all. Unlike the refusals above,
  // they do not even show a message.
  Game.PlayboxState = "KICKOFF";
  OffenseTimeoutCommandClick();
  DefenseTimeoutCommandClick();
  ClockRunningTimeoutCommandClick();
  EXPECT_TRUE(messages->log.empty());
  EXPECT_TRUE(calls.empty());
  // An internet user calls time only for his own side.
  SetUp();
  // The host coaches side 2 while side 1 has the ball, so the offence's button is ignored.
  Game.InternetHostActive = "Y";
  Game.InternetHostTeamSide = 2;
  OffenseTimeoutCommandClick();
  EXPECT_TRUE(calls.empty());
}

TEST_F(OffenseCallingTest, TheReturnTeamsTimeoutAsksWithItsCountAndEndsInTheOffencesCall) {
  // Dallas becomes the side without the ball and is about to receive a punt, so its timeout goes
  // through the defence's handler.
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  Game.PlayboxState = "PUNTRETURN";
  Game.TimeoutsLeft[1] = 2;
  // The question takes the queued answer. After No, neither the timeout flag nor the recorded
  // calls have changed.
  messages->answers.push_back(MsgAnswer::No);
  DefenseTimeoutCommandClick();
  EXPECT_EQ(LastMessage(), "Dallas Cowboys call timeout(2 left)?");
  EXPECT_EQ(messages->log.back().title, "Timeout?");
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Game.TimeoutJustCalled[1], 0);

  messages->answers.push_back(MsgAnswer::Yes);
  // In this state the clock-running button leads to the same question as the defence's button, and
  // so uses the second queued answer.
  ClockRunningTimeoutCommandClick();
  // The recorded state is already OFFENSE, so the handler has left PUNTRETURN before it sets the
  // playbox. A changed order would show up in the second entry.
  EXPECT_EQ(calls, (std::vector<std::string>{"ProcessPlayCall /TIME-DEFENSE", "SetPlaybox OFFENSE"}));
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
  EXPECT_EQ(Game.TimeoutJustCalled[1], 1);
  EXPECT_EQ(Game.PlayClockSeconds, 999);
}

TEST_F(OffenseCallingTest, TheDefencesQuestionShowsItsCountAndTheAnswer) {
  Game.TimeoutsLeft[2] = 1;
  // 112 seconds must appear as 1:52, one minute and 52 seconds.
  Game.QuarterSecondsLeft = 112;
  const DefenseTimeoutQuestionView view = ActivateDefenseTimeoutQuestion();
  EXPECT_EQ(view.Question, "Boston Call Timeout?\r(1 left)");
  EXPECT_EQ(view.Clock, "1:52");
  EXPECT_TRUE(view.ButtonsEnabled);
  // True means the answer was settled on this machine. The internet client below gets false,
  // because its answer is sent to the host instead of being applied here.
  EXPECT_TRUE(AnswerDefenseTimeoutQuestion(true));
  EXPECT_EQ(Game.DefenseTimeoutWanted, "Y");
  // The internet client answers the host and waits for its reply.
  Game.InternetClientActive = "Y";
  Game.InternetClientTeamSide = 1;
  EXPECT_FALSE(ActivateDefenseTimeoutQuestion().ButtonsEnabled);
  EXPECT_FALSE(AnswerDefenseTimeoutQuestion(false));
  // The message is the keyword padded to 20 characters with the answer in the 21st. The peer test
  // further down feeds the receiving side the same layout.
  EXPECT_EQ(InternetLink.Sent.back().second, "DEFENSE-TIMEOUT     N");
}

// ---- Options, tempo and personnel ----

TEST_F(OffenseCallingTest, HardCountNeedsHurryUpNoHuddleOrAnInjury) {
  // None of the three conditions holds yet, so the click is refused with a beep alone: no question
  // appears and the label stays off.
  OffOptionClick(11);
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(Game.HardCountOn, 0);
  EXPECT_FALSE(OptionLabelOn(11));
  EXPECT_TRUE(messages->log.empty());

  Game.NoHuddleOn = "Y";
  // The No answers the question about the penalty, not the hard count itself. The hard count goes
  // on and TakeDelayPenalty stays 0.
  messages->answers.push_back(MsgAnswer::No);
  OffOptionClick(11);
  EXPECT_EQ(messages->log.back().title, "Take Delay Of Game Penalty?");
  EXPECT_EQ(Game.HardCountOn, 1);
  EXPECT_EQ(Game.TakeDelayPenalty, 0);
  EXPECT_TRUE(OptionLabelOn(11));
  // A second click reads the painting and switches it off.
  OffOptionClick(11);
  EXPECT_EQ(Game.HardCountOn, 0);
  EXPECT_FALSE(OptionLabelOn(11));
}

TEST_F(OffenseCallingTest, HurryUpAfterAnInjuryOrWithAPlayerResting) {
  PlayPresentation.SnapOffenseFormation = 3;
  // Player 4 is in the lineup and still has two plays to rest, which blocks hurry-up with the
  // injury message.
  League.RestPlaysLeft[1][4] = 2;
  // A real click ticks the box before its handler runs, so the test does the same. On a refusal
  // the handler has to untick it again, or the box would disagree with the tempo.
  GameForm.At("HurryCheck").Checked = true;
  HurryCheckClick();
  EXPECT_EQ(LastMessage(), "You may not make this selection after an injury!");
  EXPECT_EQ(Game.OffenseTempo, 0);
  EXPECT_FALSE(GameForm.At("HurryCheck").Checked);
  EXPECT_EQ(Count("DisplayOffense"), 0);

  League.RestPlaysLeft[1][4] = 0;
  // The last snap gets players 31 to 41, unlike the current lineup of 1 to 11. Hurry-up must put
  // the snap's players back on the field, so position 5 changes from 5 to 35, and the platoon list
  // is locked.
  for (int s = 1; s <= 11; ++s) PlayPresentation.SnapOffensePlayers[s] = 30 + s;
  GameForm.At("HurryCheck").Checked = true;
  HurryCheckClick();
  EXPECT_EQ(Game.OffenseTempo, 1);
  EXPECT_EQ(Game.SavedOffenseTempo, 1);
  EXPECT_EQ(League.OffenseLineups[1][3][5], 35);
  EXPECT_FALSE(GameForm.At("OffensePlatoonList").Enabled);
}

TEST_F(OffenseCallingTest, TripsNeedThreeReceiversAndTheStrongSideFollowsIt) {
  GameForm.At("SpecialFormationsList").Items = {"Split Backs", "I-Formation", "Trips Left", "Trips Right", "Unbalanced"};
  // List rows count from zero, so 2 is "Trips Left". Formation 3 has just two wide receivers, and
  // after the refusal the list returns to row 0 to match the unchanged backfield.
  GameForm.At("SpecialFormationsList").ListIndex = 2;
  SpecialFormationsListClick();
  EXPECT_EQ(LastMessage(), "You must have three WR's for this formation!");
  EXPECT_EQ(Game.BackfieldSet, 0);
  EXPECT_EQ(GameForm.At("SpecialFormationsList").ListIndex, 0);

  Game.OffenseFormation = 4;  // 1 RB, 3 WR, 1 TE
  Game.StrongSide = "R";
  // With three receivers on the field "Trips Right" is accepted, and the strong side moves from
  // right to left.
  GameForm.At("SpecialFormationsList").ListIndex = 3;
  SpecialFormationsListClick();
  EXPECT_EQ(Game.BackfieldSet, 3);
  EXPECT_EQ(Game.StrongSide, "L");
}

TEST_F(OffenseCallingTest, ANewThreeBackPlatoonGivesTheTipOnceAndTakesThePlansBackfield) {
  LeagueRules.OffenseFormationsAllowed.Fill(1);
  std::filesystem::create_directories(test::DriveC() / ".gridvane");  // the settings are saved there
  // The stored edition decides whether the tip appears. Showing it stores EditionYear, which is
  // why choosing platoon 12 again later adds no second message.
  ProgramSettings.PlatoonAdviceEdition = 2023;
  // Game plans are indexed by team number, so this is entry 11 and not side 1. The plan's value 3
  // ends up as backfield set 19, which also turns the shotgun on.
  League.GamePlans[11].FullHouseBackfield = 3;
  GameForm.At("OffensePlatoonList").ListIndex = 11;  // platoon 12, "Full House"
  OffensePlatoonListClick();
  ASSERT_EQ(messages->log.size(), 1u);
  EXPECT_EQ(messages->log[0].title, "Did You Know?");
  EXPECT_EQ(ProgramSettings.PlatoonAdviceEdition, EditionYear);
  EXPECT_EQ(Game.OffenseFormation, 12);
  EXPECT_EQ(Game.BackfieldSet, 19);
  EXPECT_EQ(Game.ShotgunFormation, "Y");

  // Moving to platoon 3 and back makes the second pick of platoon 12 a real change, so the silence
  // comes from the stored edition and not from an unchanged list.
  GameForm.At("OffensePlatoonList").ListIndex = 2;
  OffensePlatoonListClick();
  GameForm.At("OffensePlatoonList").ListIndex = 11;
  OffensePlatoonListClick();
  EXPECT_EQ(messages->log.size(), 1u);
  // A platoon the league does not allow is not taken.
  LeagueRules.OffenseFormationsAllowed[5] = 0;
  // Row 4 is platoon 5, which has just been disallowed. The formation stays 12, so the list must
  // go back to row 11.
  GameForm.At("OffensePlatoonList").ListIndex = 4;
  OffensePlatoonListClick();
  EXPECT_EQ(Game.OffenseFormation, 12);
  EXPECT_EQ(GameForm.At("OffensePlatoonList").ListIndex, 11);
}

TEST_F(OffenseCallingTest, RolloutOffTakesTheCounterWithItAndPlayActionExcludesIt) {
  // Options go by their label index: 15 is the rollout, 4 the run counter and 2 play action.
  OffOptionClick(15);
  OffOptionClick(4);
  EXPECT_EQ(Game.RunCounter, "Y");
  // Play action clears the counter and its label but leaves the rollout on. That is why the last
  // click on 15 below switches the rollout off.
  OffOptionClick(2);
  EXPECT_EQ(Game.PlayAction, "Y");
  EXPECT_EQ(Game.RunCounter, "N");
  EXPECT_FALSE(OptionLabelOn(4));
  OffOptionClick(4);
  EXPECT_EQ(Game.RunCounter, "Y");
  OffOptionClick(15);
  EXPECT_EQ(Game.QbRollout, "N");
  EXPECT_EQ(Game.RunCounter, "N");
  EXPECT_FALSE(OptionLabelOn(4));
}

// ---- Combination pass and the analysis ----

TEST_F(OffenseCallingTest, ComboRoutesDropWhatTheFieldCannotHold) {
  // Row 3 is a wide receiver, row 1 a back in the backfield.
  Game.ComboPassRoutes[3] = 4;
  // Route 4 needs at least 25 yards to the goal. At 24, merely displaying the row drops the stored
  // route and disables its button, while the "ComboL" button stays enabled.
  Game.YardsToGoal = 24;
  DisplayComboRoutes(3);
  EXPECT_EQ(Game.ComboPassRoutes[3], 0);
  EXPECT_FALSE(GameForm.At("ComboB", 3).Enabled);
  EXPECT_TRUE(GameForm.At("ComboL", 3).Enabled);
  Game.YardsToGoal = 25;
  ComboRouteClick(3, 4);
  EXPECT_EQ(Game.ComboPassRoutes[3], 4);
  EXPECT_TRUE(GameForm.At("ComboB", 3).Enabled);
  EXPECT_TRUE(GameForm.At("ComboB", 3).FontBold);
  // There is room enough at 25 yards, as the receiver has just shown. The back's row refuses route
  // 4 all the same.
  ComboRouteClick(1, 4);
  EXPECT_EQ(Game.ComboPassRoutes[1], 0);
  EXPECT_FALSE(GameForm.At("ComboB", 1).Enabled);
  // Route 3 has its own limit of 15 yards: it is refused at 14 and taken at 15.
  Game.YardsToGoal = 14;
  ComboRouteClick(4, 3);
  EXPECT_EQ(Game.ComboPassRoutes[4], 0);
  Game.YardsToGoal = 15;
  ComboRouteClick(4, 3);
  EXPECT_EQ(Game.ComboPassRoutes[4], 3);
  // The same button again leaves the receiver out.
  ComboRouteClick(4, 3);
  EXPECT_EQ(Game.ComboPassRoutes[4], 0);
}

TEST_F(OffenseCallingTest, ComboOkNeedsTwoToFourReceivers) {
  GameForm.At("ComboPassFrame").Visible = true;
  // One receiver is too few and the five set further down are too many. Clearing rows 1 and 2 then
  // leaves three, which is accepted.
  Game.ComboPassRoutes[3] = 1;
  ComboPassCommandClick(2);
  EXPECT_EQ(LastMessage(), "You must select 2-4 receivers to use the Combo Pass!");
  EXPECT_TRUE(GameForm.At("ComboPassFrame").Visible);
  for (int i = 1; i <= 5; ++i) Game.ComboPassRoutes[i] = 2;
  ComboPassCommandClick(2);
  // Neither refused press got as far as processing a call.
  EXPECT_EQ(Count("ProcessPlayCall"), 0);
  Game.ComboPassRoutes[1] = 0;
  Game.ComboPassRoutes[2] = 0;
  ComboPassCommandClick(2);
  EXPECT_EQ(Game.ComboPassOn, 1);
  EXPECT_FALSE(GameForm.At("ComboPassFrame").Visible);
  EXPECT_EQ(Count("ProcessPlayCall"), 1);
}

TEST_F(OffenseCallingTest, TheAnalysisBorrowsTheChosenDefenceAndPutsEverythingBack) {
  GameWindow.GameFormShown = true;
  GameWindow.CallPickMode = "PLAYER";
  Game.DefenseFormation = 2;
  Game.DefensiveCall = "RUN";
  Game.CoverageType = "MAN";
  Game.CoverageDepth = "LOOSE";
  Game.KeyedRunner = 9;
  Game.DoubledReceivers[3] = 3;
  // This local is captured by reference, so the stub is valid for this test alone. The next SetUp
  // replaces it.
  std::vector<std::string> seen;
  // Each entry copies the defence's settings as they are when the matchups are assigned. Two calls
  // are expected: one with the borrowed defence, and one after the real settings are back, so that
  // the matchups are worked out again for the real defence.
  Engine.AssignCoverageMatchups = [&seen] {
    seen.push_back(std::to_string(Game.DefenseFormation) + " " + Game.DefensiveCall + " " + Game.CoverageType + " " +
                   Game.CoverageDepth + " " + std::to_string(Game.KeyedRunner) + " " +
                   std::to_string(Game.DoubledReceivers[3]));
  };
  // Row 10 becomes formation 11, since the formations count from one. The other two lists give the
  // call and the coverage, where "S-Zone" splits into type ZONE and depth SHORT.
  GameForm.At("AnalysisVsList", 0).ListIndex = 10;  // "4-4 Stack"
  GameForm.At("AnalysisVsList", 1).ListIndex = 2;   // "Pass"
  GameForm.At("AnalysisVsList", 2).ListIndex = 4;   // "S-Zone"
  AnalysisVsListClick(2);
  ASSERT_EQ(seen.size(), 2u);
  // The keyed runner and the doubled receiver belong to the real defence, so both are 0 during the
  // borrowed analysis.
  EXPECT_EQ(seen[0], "11 PASS ZONE SHORT 0 0");
  // The second entry already holds the original values, which proves the restore comes before the
  // second assignment and not after it.
  EXPECT_EQ(seen[1], "2 RUN MAN LOOSE 9 3");
  EXPECT_EQ(Game.DefenseFormation, 2);
  EXPECT_EQ(Game.DefensiveCall, "RUN");
  EXPECT_EQ(Game.CoverageType, "MAN");
  EXPECT_EQ(Game.CoverageDepth, "LOOSE");
  EXPECT_EQ(Game.KeyedRunner, 9);
  EXPECT_EQ(Game.DoubledReceivers[3], 3);
  // Busy lists, or a hidden window, analyse nothing.
  Game.AnalysisListsBusy = 1;
  AnalysisVsListClick(0);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(OffenseCallingTest, StyleLabelsSwitchTheStyleAndBackToNormal) {
  StyleLabelClick(1);
  EXPECT_EQ(Game.DefensiveStyle, "AGGRESSIVE");
  EXPECT_TRUE(GameForm.At("StyleLabel", 1).FontBold);
  // Clicking the active style again returns to NORMAL rather than to the other style, so both
  // labels end up painted as off.
  StyleLabelClick(1);
  EXPECT_EQ(Game.DefensiveStyle, "NORMAL");
  EXPECT_EQ(GameForm.At("StyleLabel", 1).BackColor, OptionOffBackColor);
  EXPECT_EQ(GameForm.At("StyleLabel", 2).BackColor, OptionOffBackColor);
}

// ---- The audible window ----

TEST_F(OffenseCallingTest, AudibleListsFollowThePositionAndTheFieldPosition) {
  EXPECT_EQ(AudibleItems("QB"), (std::vector<std::string>{"Draw", "Sneak", "Bootleg"}));
  // The deep audibles have the same limits as the combination routes: "Bomb-Fly" needs 25 yards to
  // the goal and is gone at 24. "Long-Fly" is still offered at 24 but not at 14.
  Game.YardsToGoal = 25;
  std::vector<std::string> wr = AudibleItems("WR");
  EXPECT_NE(std::find(wr.begin(), wr.end(), "Long-Fly"), wr.end());
  EXPECT_NE(std::find(wr.begin(), wr.end(), "Bomb-Fly"), wr.end());
  Game.YardsToGoal = 24;
  wr = AudibleItems("WR");
  EXPECT_NE(std::find(wr.begin(), wr.end(), "Long-Fly"), wr.end());
  EXPECT_EQ(std::find(wr.begin(), wr.end(), "Bomb-Fly"), wr.end());
  Game.YardsToGoal = 14;
  wr = AudibleItems("RB-Wide");
  EXPECT_EQ(std::find(wr.begin(), wr.end(), "Long-Fly"), wr.end());
  Game.ShotgunFormation = "Y";
  EXPECT_EQ(AudibleItems("RB"), (std::vector<std::string>{"Draw", "Quick Pitch", "Screen", "Short-Flat"}));
  // A position without audibles gives an empty list rather than an error.
  EXPECT_TRUE(AudibleItems("G").empty());

  // In this backfield set row 1 takes the "QB" label and the quarterback in row 6 becomes
  // "QB-Wide" with an empty list. The window's caption still names Aikman, the player in slot 6.
  Game.BackfieldSet = 17;
  EXPECT_EQ(AudiblePositionLabel(6), "QB-Wide");
  EXPECT_EQ(AudiblePositionLabel(1), "QB");
  Game.PlayboxState = "OFFENSE-AUDIBLE";
  SetAudibleBox();
  EXPECT_TRUE(AudibleWindow.Lists[6].empty());
  EXPECT_EQ(AudibleWindow.Caption, "Troy Aikman Audible?");
}

TEST_F(OffenseCallingTest, AQuickPitchAudibleGoesToTheStrongSideAndRunsOnePlay) {
  Game.PlayboxState = "OFFENSE-AUDIBLE";
  Game.StrongSide = "L";
  Game.OffensePlayCall = "LONG";
  SetAudibleBox();
  const std::vector<std::string>& items = AudibleWindow.Lists[1];
  // The row is found by its text because the list depends on position, formation and field
  // position. If the text is missing, find returns end() and the row equals the size, which the
  // ASSERT_LT catches before the click.
  const int row = static_cast<int>(std::find(items.begin(), items.end(), "Quick Pitch") - items.begin());
  ASSERT_LT(row, static_cast<int>(items.size()));
  AudibleListDoubleClick(1, row);
  // The audible replaces the LONG call that was waiting, and the run takes its direction from the
  // strong side.
  EXPECT_EQ(Game.OffensePlayCall, "QUICK");
  EXPECT_EQ(Game.RunDirection, "L");
  EXPECT_EQ(Game.PlayCategory, 2);
  EXPECT_EQ(Game.BallCarrierSlot, 1);
  EXPECT_EQ(Count("RunScrimmagePlay"), 1);
  EXPECT_FALSE(AudibleWindow.Visible);
  // The showing has continued: later clicks and ticks do nothing.
  AudibleListDoubleClick(1, 0);
  AudibleContinueButtonClick();
  AudibleTimerTick();
  EXPECT_EQ(Count("RunScrimmagePlay"), 1);
  EXPECT_EQ(Game.OffensePlayCall, "QUICK");
}

TEST_F(OffenseCallingTest, TheCountdownTurnsRedAtFiveAndRunsTheCallAtZero) {
  Game.PlayboxState = "OFFENSE-AUDIBLE";
  // The countdown starts at 15. Nine ticks leave 6, still green; the tenth leaves 5 and turns it
  // red; four more leave 1; and the fifteenth reaches 0 and runs the play.
  LeagueRules.AudibleTimer = 1;
  SetAudibleBox();
  for (int t = 0; t < 9; ++t) AudibleTimerTick();
  EXPECT_EQ(AudibleWindow.TimeCaption, ":06");
  EXPECT_EQ(AudibleWindow.TimeBackColor, AudibleTimeGreen);
  AudibleTimerTick();
  EXPECT_EQ(AudibleWindow.TimeCaption, ":05");
  EXPECT_EQ(AudibleWindow.TimeBackColor, AudibleTimeRed);
  for (int t = 0; t < 4; ++t) AudibleTimerTick();
  EXPECT_EQ(Count("RunScrimmagePlay"), 0);
  AudibleTimerTick();
  EXPECT_EQ(Count("RunScrimmagePlay"), 1);

  // With the rule off the label hides and the window waits.
  SetUp();
  Game.PlayboxState = "OFFENSE-AUDIBLE";
  SetAudibleBox();
  // Twenty ticks would be enough to run out a live countdown, but with the rule off the count
  // stays at 15.
  for (int t = 0; t < 20; ++t) AudibleTimerTick();
  EXPECT_FALSE(AudibleWindow.TimeVisible);
  EXPECT_EQ(AudibleWindow.AudibleSecondsLeft, 15);
  EXPECT_EQ(Count("RunScrimmagePlay"), 0);
}

TEST_F(OffenseCallingTest, AnAudibleTimeoutWithTheLastTimeoutAsksAndChargesIt) {
  Game.PlayboxState = "OFFENSE-AUDIBLE";
  Game.TimeoutsLeft[1] = 1;
  SetAudibleBox();
  EXPECT_EQ(AudibleWindow.TimeoutCaption, "Timeout (1 left)");
  messages->answers.push_back(MsgAnswer::Yes);
  AudibleTimeoutCommandClick();
  EXPECT_EQ(LastMessage(), "Dallas call timeout(1 left)?");
  // The timeout is charged and logged right here, and the state returns to OFFENSE for a new call.
  // The waiting play must not run.
  EXPECT_EQ(Game.TimeoutsLeft[1], 0);
  EXPECT_EQ(CurrentPlayLogEntry().Summary, "DAL DAL Timeout");
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
  EXPECT_EQ(Count("SetPlaybox OFFENSE"), 1);
  EXPECT_EQ(Count("RunScrimmagePlay"), 0);
  EXPECT_FALSE(AudibleWindow.Visible);
}

TEST_F(OffenseCallingTest, ShowingTheAudibleWindowDrawsOnlyTheDisplaysDice) {
  test::ScriptedDiceScope game;  // nothing expected: any game draw fails the test
  test::ScriptedPresentationDiceScope shown;
  // Each pair is the number of sides and the scripted result. The 80 out of 100 gives man
  // coverage.
  shown->ExpectRoll(5, 1).ExpectRoll(5, 3).ExpectRoll(100, 80);  // "Possible MAN"
  shown->ExpectRoll(3, 2);                                        // no doubles read
  Game.PlayboxState = "OFFENSE-AUDIBLE";
  Game.CoverageDepth = "NORMAL";
  SetAudibleBox();
  EXPECT_NE(AudibleWindow.DefenseText.find("Coverage: Possible MAN NORMAL"), std::string::npos);
}

TEST_F(OffenseCallingTest, TheCoverageReadShowsZoneAboutAQuarterOfTheTime) {
  // A fixed seed makes the sample repeat exactly, so the limits below cannot fail by chance from
  // one run to the next.
  SeedPresentation(7);
  int zone = 0, man = 0;
  for (int i = 0; i < 4000; ++i) {
    const std::string text = AudibleDefenseRead();
    zone += text.find("Possible ZONE") != std::string::npos ? 1 : 0;
    man += text.find("Possible MAN") != std::string::npos ? 1 : 0;
  }
  // A read happens on one draw in five: 800 reads, a quarter of them zone.
  EXPECT_GT(zone + man, 680);
  EXPECT_LT(zone + man, 920);
  EXPECT_GT(zone, 140);
  EXPECT_LT(zone, 260);
}

// ---- Player clicks ----

TEST_F(OffenseCallingTest, AKickReturnMarkerOpensTheQuickSubForItsReturner) {
  Game.PlayboxState = "KICKRETURN";
  ProgramSettings.FieldOrientation = 0;
  League.KickReturners[1][2] = 33;
  int returner = 0, player = 0;
  // The callback copies the selection at the moment the window opens, so the click must store the
  // returner and the player before it opens the window. Marker 10 stands for returner 2, who is
  // player 33.
  RegisterWindow("FbQuickSub2020", {[&] {
                                      returner = Lineup.CurrentLineupSlot;
                                      player = LineupWindows.SelectedPlayerSlot;
                                    },
                                    [] { return false; }});
  OLabMouseDown(10, true);
  ASSERT_EQ(OpenedWindowRequests().size(), 1u);
  EXPECT_EQ(OpenedWindowRequests()[0], "FbQuickSub2020");
  EXPECT_EQ(returner, 2);
  EXPECT_EQ(player, 33);
  // Markers 1..8 of the horizontal field are no returners.
  ClearOpenedWindowRequests();
  OLabMouseDown(4, true);
  EXPECT_TRUE(OpenedWindowRequests().empty());
  // A defensive marker other than 9..11 is refused.
  DLabMouseDown(5, true);
  EXPECT_EQ(LastMessage(), "You may only change your return men.");
  EXPECT_TRUE(OpenedWindowRequests().empty());
}

TEST_F(OffenseCallingTest, TheClockGateCountsOnlyTheLastFiveSeconds) {
  FormControl& clock = GameForm.At("PlayClockLabel");
  clock.Visible = true;
  // The gate works from the label's text. Five seconds or fewer close it, while six or more, or
  // words such as "Timeout", leave it open.
  const std::pair<const char*, bool> cases[] = {
      {" :05 ", false}, {" :00 ", false}, {" :06 ", true}, {" Timeout ", true}, {" Injury ", true}, {" :25 ", true}};
  for (auto [caption, open] : cases) {
    clock.Caption = caption;
    EXPECT_EQ(PlayClockGateOpen(), open) << caption;
  }
  clock.Caption = " :05 ";
  // With the gate closed the click is dropped and no window is requested. One second more on the
  // label lets the same click through.
  OLabMouseDown(2, true);
  EXPECT_TRUE(OpenedWindowRequests().empty());
  clock.Caption = " :06 ";
  OLabMouseDown(2, true);
  EXPECT_EQ(OpenedWindowRequests().size(), 1u);
  // Hurry-up without an injury beeps.
  Game.OffenseTempo = 1;
  OLabMouseDown(2, true);
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(OpenedWindowRequests().size(), 1u);
}

TEST_F(OffenseCallingTest, SwappingTheOutsideLinebackersOfA43) {
  Game.PlayboxState = "DEFENSE";
  // Positions 5 and 7 trade players 25 and 27, and each player's depth chart entry changes with
  // them. A second click restores the order and clears the flag, so the swap is a toggle.
  SwapLabelClick(1);
  EXPECT_EQ(League.DefenseLineups[2][1][5], 27);
  EXPECT_EQ(League.DefenseLineups[2][1][7], 25);
  EXPECT_EQ(League.DefenseDepthCharts[2][27][1], 5);
  EXPECT_EQ(League.DefenseDepthCharts[2][25][1], 7);
  EXPECT_EQ(Game.LinebackerSwapFlags[2][1], 1);
  SwapLabelClick(1);
  EXPECT_EQ(League.DefenseLineups[2][1][5], 25);
  EXPECT_EQ(Game.LinebackerSwapFlags[2][1], 0);
}

TEST_F(OffenseCallingTest, LineupRowsOpenThePlayerWindowOnTheirRosterTab) {
  Game.PlayboxState = "DEFENSE";
  // Each pair is a clicked grid row and the roster tab it must choose. The player comes from the
  // defensive lineup, so row 4 opens roster slot 24.
  const std::pair<int, int> rows[] = {{4, 5}, {6, 6}, {8, 7}};
  for (auto [row, tab] : rows) {
    ClearOpenedWindowRequests();
    LineupGridDblClick(2, row);
    EXPECT_EQ(RosterWindow.Controls.At("ROSTERTAB").ListIndex, tab) << row;
    ASSERT_EQ(OpenedWindowRequests().size(), 1u);
    EXPECT_EQ(OpenedWindowRequests()[0], "PLAYERFORM");
    EXPECT_EQ(League.CurrentPlayerIndex, 20 + row);
    EXPECT_EQ(League.CurrentTeamSlot, 2);
  }
  // An "Out" row opens any roster index.
  ClearOpenedWindowRequests();
  // Index 90 lies beyond the 40 players named in SetUp, so the row has to pass on the stored index
  // itself and not a lineup position.
  Display.OutGridPlayers[1][3] = 90;
  int single = 0;
  // The single-player flag is set just for the opening: the callback sees 1, and it is back to 0
  // once the click returns.
  RegisterWindow("PLAYERFORM", {[&single] { single = PlayerWindow.PlayerFormSinglePlayer; }, [] { return false; }});
  OutGridDblClick(1, 3);
  EXPECT_EQ(single, 1);
  EXPECT_EQ(PlayerWindow.PlayerFormSinglePlayer, 0);
  EXPECT_EQ(League.CurrentPlayerIndex, 90);
  // Row 0 opens nothing, so the count stays at the one request from the row before.
  OutGridDblClick(1, 0);
  EXPECT_EQ(OpenedWindowRequests().size(), 1u);
}

TEST_F(OffenseCallingTest, TheUsageReportIsWrittenToTheLeagueFolderAndShown) {
  Folders.LeagueFolder = "C:\\League\\";
  // The test drive stands in for C:, so the league folder must exist there before the report can
  // be written.
  std::filesystem::create_directories(test::DriveC() / "League");
  League.CurrentTeamSlot = 1;
  ShowUsageReport();
  const std::string report = test::ReadHostFile("League/TEMPGRV.TXT");
  // rfind at position 0 checks that the report begins with this heading, with the padded team name
  // trimmed and a CR LF line end.
  EXPECT_EQ(report.rfind("Dallas Cowboys Usage Report\r\n", 0), 0u) << report;
  EXPECT_EQ(Report.ReportKind, "USAGE");
  EXPECT_EQ(RosterWindow.Controls.At("ROSTERTAB").ListIndex, 12);
  // No team in the slot: nothing is written.
  test::WriteHostFile("League/TEMPGRV.TXT", "old");
  Report.ReportKind.clear();
  League.CurrentTeamSlot = 3;
  ShowUsageReport();
  EXPECT_EQ(test::ReadHostFile("League/TEMPGRV.TXT"), "old");
}

TEST_F(OffenseCallingTest, APeersDefenceTimeoutCountsOnlyWhileTheHostAsksItsDefence) {
  Game.InternetHostActive = "Y";
  Game.InternetHostTeamSide = 1;
  // The peer coaches side 2, which is the defence here, so its answer is the one being waited for.
  // It counts once the question window reports itself visible.
  Game.InternetClientTeamSide = 2;
  Game.PlayboxState = "DEFENSE-TIME-OPTION";
  Game.DefenseTimeoutWanted = "N";
  // The question is not up: the message is ignored.
  EXPECT_FALSE(ReceivePeerDefenseTimeout("DEFENSE-TIMEOUT     Y"));
  EXPECT_EQ(Game.DefenseTimeoutWanted, "N");
  RegisterWindow("FBDefenseTimeoutQuestion", {[] {}, [] { return true; }});
  EXPECT_TRUE(ReceivePeerDefenseTimeout("DEFENSE-TIMEOUT     Y"));
  EXPECT_EQ(Game.DefenseTimeoutWanted, "Y");
  // Another state, or the host's own defence, takes no answer from the peer.
  Game.DefenseTimeoutWanted = "N";
  Game.PlayboxState = "OFFENSE";
  EXPECT_FALSE(ReceivePeerDefenseTimeout("DEFENSE-TIMEOUT     Y"));
  Game.PlayboxState = "DEFENSE-TIME-OPTION";
  // Now the host's own side is the defence, so the message is refused although the state is right
  // and the question is up.
  Game.DefenseSide = 1;
  EXPECT_FALSE(ReceivePeerDefenseTimeout("DEFENSE-TIMEOUT     Y"));
  EXPECT_EQ(Game.DefenseTimeoutWanted, "N");
}

TEST_F(OffenseCallingTest, SafeTakesTheRolloutAwayOnlyBeyondTheTwenty) {
  for (auto [yards, rollout] : {std::pair{21, "N"}, std::pair{20, "Y"}}) {
    // Option clicks toggle, so without a fresh start the second pass would switch the rollout and
    // Safe off instead of on.
    SetUp();
    Game.YardsToGoal = static_cast<int16_t>(yards);
    OffOptionClick(15);
    // The rollout is already on when Safe is chosen. At 21 yards Safe removes it, at 20 it stays.
    OffOptionClick(9);
    EXPECT_EQ(Game.PlaySafe, 1);
    EXPECT_EQ(Game.QbRollout, rollout) << yards;
  }
}

TEST_F(OffenseCallingTest, PistolFromTheIFormationReturnsToSplitBacksFirst) {
  GameForm.At("SpecialFormationsList").Items = {"Split Backs", "I-Formation", "Trips Left", "Trips Right", "Unbalanced"};
  Game.BackfieldSet = 1;
  Game.ShotgunFormation = "N";
  // The pistol cannot be combined with the I-Formation, so the backfield goes back to set 0 and
  // the list follows to row 0.
  OffOptionClick(3);
  EXPECT_EQ(Game.BackfieldSet, 0);
  EXPECT_EQ(GameForm.At("SpecialFormationsList").ListIndex, 0);
  EXPECT_EQ(Game.PistolFormation, 1);
  EXPECT_TRUE(OptionLabelOn(3));
  // A set that forces the shotgun keeps it, with a beep.
  Game.BackfieldSet = 19;
  OffOptionClick(1);
  EXPECT_EQ(Game.ShotgunFormation, "Y");
  // The click on the shotgun label still removes the pistol chosen above.
  EXPECT_EQ(Game.PistolFormation, 0);
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(OffenseCallingTest, DirectSnapsAndTheUnbalancedLineFollowTheLeagueRules) {
  FormControl& list = GameForm.At("SpecialFormationsList");
  list.Items = {"Split Backs", "I-Formation", "Trips Left", "Trips Right", "Unbalanced", "S-A", "S-B"};
  // Rows 5 and 6 are the direct snaps. Row 5 is refused while the league rule is off; once it is
  // on, row 6 gives snap slot 2 and turns the shotgun on.
  list.ListIndex = 5;
  SpecialFormationsListClick();
  EXPECT_EQ(LastMessage(), "Not Allowed In This League!");
  EXPECT_EQ(list.ListIndex, 0);
  EXPECT_EQ(Game.DirectSnapSlot, 0);
  LeagueRules.AllowDirectSnaps = 1;
  list.ListIndex = 6;
  SpecialFormationsListClick();
  EXPECT_EQ(Game.DirectSnapSlot, 2);
  EXPECT_EQ(Game.ShotgunFormation, "Y");
  // The unbalanced line has two separate conditions, the league rule and exactly one tight end.
  // Formation 9 passes the first and fails the second, while formation 3 meets both and gives set
  // 4.
  list.ListIndex = 4;
  SpecialFormationsListClick();
  EXPECT_EQ(LastMessage(), "Not Allowed In This League!");
  LeagueRules.AllowUnbalancedLine = 1;
  Game.OffenseFormation = 9;  // two tight ends
  list.ListIndex = 4;
  SpecialFormationsListClick();
  EXPECT_EQ(LastMessage(), "You must have 1 TE for this formation!");
  Game.OffenseFormation = 3;
  list.ListIndex = 4;
  SpecialFormationsListClick();
  EXPECT_EQ(Game.BackfieldSet, 4);
}

TEST_F(OffenseCallingTest, WithDefensiveAudiblesTheDefencesWindowTakesOver) {
  LeagueRules.DefensiveAudibles = 1;
  Game.PlayboxState = "OFFENSE-AUDIBLE";
  RegisterWindow("FbAudibleDefense", {[this] { calls.push_back("FbAudibleDefense"); }, [] { return false; }});
  SetAudibleBox();
  AudibleContinueButtonClick();
  // The whole list is compared, so this also proves that the play did not run when the defence's
  // window took over.
  EXPECT_EQ(calls, (std::vector<std::string>{"FbAudibleDefense"}));
  // Without that window the defence keeps its call and the play runs.
  SetUp();
  // SetUp has reset the league rules and removed the registered window, so the rule alone is
  // switched back on.
  LeagueRules.DefensiveAudibles = 1;
  Game.PlayboxState = "OFFENSE-AUDIBLE";
  Game.OffensePlayCall = "DIVE";
  SetAudibleBox();
  AudibleContinueButtonClick();
  EXPECT_EQ(Count("RunScrimmagePlay DIVE"), 1);
}

TEST_F(OffenseCallingTest, TheWindowsControlsReachTheirHandlersByName) {
  // The return value tells the caller whether the name belonged to these handlers. False, as in
  // the last checks, means the click should be offered elsewhere.
  EXPECT_TRUE(OffenseCallingButtonClick("OffenseTimeoutCommand", 0));
  EXPECT_EQ(Count("ProcessPlayCall TIME-OFFENSE"), 1);
  // The index picks the label within its group. Option 11 is the hard count, refused here with a
  // beep, yet the click still counts as handled.
  EXPECT_TRUE(OffenseCallingLabelClick("OffOption", 11, true));
  EXPECT_EQ(Beeps(), 1);
  GameForm.At("SlowCheck").Checked = true;
  EXPECT_TRUE(OffenseCallingCheckClick("SlowCheck", 0));
  EXPECT_EQ(Game.OffenseTempo, 3);
  EXPECT_TRUE(OffenseCallingLabelClick("StyleLabel", 2, true));
  EXPECT_EQ(Game.DefensiveStyle, "CONSERVATIVE");
  // Controls that are not the offence's calling controls are left to others.
  EXPECT_FALSE(OffenseCallingButtonClick("FgCommand", 0));
  EXPECT_FALSE(OffenseCallingLabelClick("PbpLabel", 1, true));
  EXPECT_FALSE(OffenseCallingListClick("PlayCallList", 1));
}

}  // namespace
}  // namespace gv
