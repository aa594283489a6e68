// The referee window's texts, announcements and answers; the replay challenge's roll and
// outcomes; the coin toss, the second half and the defence's audible.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "coaching/SequencerServices.h"
#include "engine/CoinToss.h"
#include "engine/ClosingPhase.h"
#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "gamewindow/GameOfficials.h"
#include "session/GameWindowState.h"
#include "session/InternetLink.h"
#include "gamewindow/KickoffChoiceWindows.h"
#include "coaching/PlayCallingServices.h"
#include "gamewindow/ReplayChallenge.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/GameSounds.h"
#include "platform/Services.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;
using test::ScriptedPresentationDiceScope;

// Sets up the two sides for nearly all tests below: side 1, Ashford, has the ball and side 2,
// Brennick, defends, both with human coaches. Tests for computer coaches must change CoachType
// after this call, and also after Foul or Challenge, which both call it.
void Teams() {
  League.SlotTeamNumber[1] = 1;
  League.SlotTeamNumber[2] = 2;
  League.SlotTeam[1].LocationName = "Ashford";
  League.SlotTeam[2].LocationName = "Brennick";
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Session.CoachType[1] = "H";
  Session.CoachType[2] = "H";
  Session.GameSessionActive = "Y";
}

// A defensive foul flagged on a pass play, decided by the offence.
void Foul() {
  // Foul may be called twice in one test to start over, since it writes each of its fields again.
  // PuntPenaltyOption and FoulSpotYards are not among them, so a test that depends on those sets
  // them itself.
  Teams();
  Game.PenaltyKindText = "Holding-Defense";
  Game.PenaltyFoulText = "Smith Holding";
  Game.PreSnapFoul = "DEF";
  Game.PenaltyYards = 5;
  Game.PenaltyDecisionSide = 1;
  Game.PenalizedSide = 2;
  Game.PenalizedPlayer = 0;
  Game.PlayCategory = 2;
  Game.PenaltyLossOfDown = "N";
  Game.PenaltyAddedToPlay = "N";
  Game.PenaltyAutoFirstDown = "N";
  Game.PenaltyAutoAccepted = "N";
  Game.PenaltyAutoDeclined = "N";
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  Game.YardsToGoal = 60;
}

// Reduces the recorded sound calls to the names of the files played, in playing order, leaving out
// calls of other kinds. A path without a separator is kept whole, because npos + 1 wraps to 0.
std::vector<std::string> PlayedFiles() {
  std::vector<std::string> files;
  for (const RecordingSound::Call& c : HeadlessSound()->calls)
    if (c.what == "play") files.push_back(c.path.substr(c.path.find_last_of("\\/") + 1));
  return files;
}

// Turns on the referee's voice only. Crowd sounds need their own volume and the game action
// switch, which the crowd tests set themselves.
void SoundsOn() {
  ProgramSettings.RefereeAnnouncementsOn = 1;
  ProgramSettings.RefereeAnnouncementsVolume = 60;
}

TEST(RefereeTexts, YardageLine) {
  Foul();
  // The sign is dropped in the text: -5 is shown as 5 yards. The spot is mentioned only when it is
  // not 0, which is why it is cleared before the second text.
  Game.PenaltyYards = -5;
  Game.FoulSpotYards = 12;
  Game.PenaltyLossOfDown = "Y";
  EXPECT_EQ(RefereeYardageText(), " 5 yards  (Spot foul at 12) plus loss of down");
  Game.FoulSpotYards = 0;
  Game.PenaltyLossOfDown = "N";
  Game.PenaltyYards = 15;
  Game.PenaltyAddedToPlay = "Y";
  Game.PenaltyAutoFirstDown = "Y";
  EXPECT_EQ(RefereeYardageText(), " 15 yards /added to play/automatic first down");
}

TEST(RefereeTexts, SignalPictures) {
  // The four cases show the order of the rules: a known foul gives its picture, upper and lower
  // case do not matter, offsetting fouls override the foul's own picture, and a foul without a
  // picture gives an empty name.
  EXPECT_EQ(RefereeSignalPicture("Holding-Offense", "x"), "ImageHolding");
  EXPECT_EQ(RefereeSignalPicture("intentional grounding-offense", "x"), "ImageIntentionalGrounding");
  EXPECT_EQ(RefereeSignalPicture("Holding-Offense", "Offsetting Penalties"), "ImageDecline");
  EXPECT_EQ(RefereeSignalPicture("Spearing-Defense", "x"), "");
}

TEST(RefereeAnnouncements, GroundingCallsTheFoulWithTheDisplaysDice) {
  Foul();
  SoundsOn();
  Game.PenaltyKindText = "Intentional Grounding-Offense";
  Game.PreSnapFoul = "OFF";
  Game.PenaltyYards = 10;
  Game.PenaltyLossOfDown = "Y";
  Game.PenaltyDecisionSide = 2;
  Game.PenalizedSide = 1;
  ScriptedDiceScope game;  // nothing may be drawn from the game's dice
  ScriptedPresentationDiceScope shown;
  // Each clip exists in numbered variants and a two-sided roll picks the number, so the rolls 2,
  // 1, 2, 1 appear as the digits ending the four expected names. The order of the rolls is the
  // order of the clips: foul, side, yards, loss of down.
  shown->ExpectRoll(2, 2).ExpectRoll(2, 1).ExpectRoll(2, 2).ExpectRoll(2, 1);
  RefereeActivate();
  const std::vector<std::string> expected = {"FBRef-IntentionalGrounding2.mp3", "FBRef-Offense1.mp3",
                                             "FBRef-10yards2.mp3", "FBRef-LossOfDown1.mp3"};
  EXPECT_EQ(PlayedFiles(), expected);
  EXPECT_EQ(RefereeWindow.SignalPicture, "ImageIntentionalGrounding");
  EXPECT_TRUE(RefereeWindow.Label4Visible);
}

TEST(RefereeAnnouncements, CrowdCheersALongFoulForTheHomeSide) {
  Foul();
  SoundsOn();
  ProgramSettings.CrowdReactionVolume = 70;
  ProgramSettings.GameActionSoundOn = 1;
  Game.PenaltyYards = 30;
  Game.PenaltyAutoFirstDown = "Y";
  // Side 2 is the home side, as the toss window's "Ashford @ Brennick" shows. Giving it the
  // decision makes the long foul one that the crowd welcomes.
  Game.PenaltyDecisionSide = 2;
  ScriptedDiceScope game;
  RefereeActivate();
  // The crowd plays at half its setting here: 70 becomes 35 on its channel.
  EXPECT_EQ(HeadlessSound()->ChannelVolume(CrowdPlayer), 35);
  bool cheered = false;
  // The variant is not scripted in this test, so any of the five cheers is accepted, at any place
  // among the clips played.
  for (const std::string& f : PlayedFiles()) cheered = cheered || std::regex_match(f, std::regex("Grv cheer [1-5]\\.mp3"));
  EXPECT_TRUE(cheered);
}

TEST(RefereeAnnouncements, OffsettingFoulsOnlyRepeatTheDown) {
  Foul();
  SoundsOn();
  ProgramSettings.CrowdReactionVolume = 50;
  ProgramSettings.GameActionSoundOn = 1;
  Game.PenaltyKindText = "Holding-Offense";
  Game.PenaltyFoulText = "Offsetting Penalties";
  Game.PreSnapFoul = "OFF";
  // With no yards to walk off there is no yardage clip: the announcement is the offsetting call,
  // the crowd's groan and the down to repeat, with the current down 3 in the file name. The
  // variants are matched by pattern because their rolls are not scripted.
  Game.PenaltyYards = 0;
  Game.CurrentDown = 3;
  Game.YardsToGo = 7;
  ScriptedDiceScope game;
  RefereeActivate();
  const std::vector<std::string> files = PlayedFiles();
  ASSERT_EQ(files.size(), 3u);
  EXPECT_TRUE(std::regex_match(files[0], std::regex("FBRef-OffsettingPenalties[12]\\.mp3")));
  EXPECT_TRUE(std::regex_match(files[1], std::regex("Grv Ohh [12]\\.mp3")));
  EXPECT_TRUE(std::regex_match(files[2], std::regex("FBRef-Repeat3rdDown[12]\\.mp3")));
  EXPECT_EQ(RefereeWindow.SpecialLabel, "The down will be repeated.");
  EXPECT_EQ(RefereeWindow.SignalPicture, "ImageDecline");
}

TEST(RefereeAnnouncements, AClipThatNeverEndsIsGivenUp) {
  Foul();
  SoundsOn();
  // Makes the referee's channel report that it is still playing for the whole test. Waiting
  // without a limit for a clip to end would hang here.
  HeadlessSound()->busy.push_back("referee");
  RefereeActivate();  // returns: each wait ends after its 15 seconds
  EXPECT_FALSE(PlayedFiles().empty());
}

TEST(RefereeAnswers, AutomaticAcceptShowsOneOkAndDeclineKeyStillAccepts) {
  Foul();
  Game.PenaltyAutoAccepted = "Y";
  RefereeActivate();
  EXPECT_EQ(RefereeWindow.AcceptCaption, "Ok");
  EXPECT_TRUE(RefereeWindow.AcceptVisible);
  EXPECT_FALSE(RefereeWindow.DeclineVisible);
  // With only the Ok button shown, the decline key must not open a way round it. It is treated as
  // the acceptance, so the code becomes "A" and the window closes.
  RefereeKeyPress('d');
  EXPECT_EQ(Game.PlayDecisionCode, "A");
  EXPECT_FALSE(RefereeWindow.Visible);
}

TEST(RefereeAnswers, PuntReKickOptionDefaultsToTheNextPlay) {
  Foul();
  Game.PlayCategory = 3;
  // The field has two uses: 1 on entry makes the window offer the choice, and accepting overwrites
  // it with the option selected. That is why it is set to 1 again before the second showing.
  Game.PuntPenaltyOption = 1;
  RefereeActivate();
  EXPECT_TRUE(RefereeWindow.OptionFrameVisible);
  EXPECT_EQ(RefereeWindow.Option1Caption, "Punt Again");
  EXPECT_EQ(RefereeWindow.Option2Caption, "Assess On Next Play");
  EXPECT_EQ(RefereeWindow.OptionSelected, 2);
  RefereeAccept();
  EXPECT_EQ(Game.PuntPenaltyOption, 2);
  EXPECT_EQ(Game.PlayDecisionCode, "A");
  // Declining asks first; No keeps the window.
  Foul();
  Game.PlayCategory = 3;
  Game.PuntPenaltyOption = 1;
  RefereeActivate();
  test::Messages().answers.push_back(MsgAnswer::No);
  RefereeDecline();
  EXPECT_EQ(test::Messages().log.back().text, "Decline This Penalty?");
  EXPECT_TRUE(RefereeWindow.Visible);
}

TEST(RefereeAnswers, ASavedPlaceOutsideTheGameWindowIsForgotten) {
  Foul();
  // One coordinate outside the window is enough to drop the saved place: the left edge of 300 is
  // reset together with the top of -1.
  ProgramSettings.RefereeWindowTop = -1;
  ProgramSettings.RefereeWindowLeft = 300;
  RefereeActivate();
  EXPECT_EQ(ProgramSettings.RefereeWindowTop, 0);
  EXPECT_EQ(ProgramSettings.RefereeWindowLeft, 0);
}

TEST(RefereeAnswers, ThePeersAnswerCountsOnlyFromTheDecidingSideOnce) {
  Foul();
  Game.InternetHostActive = "Y";
  Game.InternetHostTeamSide = 1;
  Game.PenaltyDecisionSide = 1;  // the host's own user decides
  // An empty code means undecided. It is cleared before the showing so that the checks below can
  // tell an ignored answer from one that counted.
  Game.PlayDecisionCode = "";
  RefereeActivate();
  RefereeIntDecline();
  EXPECT_EQ(Game.PlayDecisionCode, "");
  EXPECT_TRUE(RefereeWindow.Visible);
  Game.PenaltyDecisionSide = 2;  // the client's user decides
  // Showing the window again takes up the new deciding side. Now the rights are reversed: the
  // light is red for the host, its own press is ignored and the peer's answer is taken.
  RefereeActivate();
  EXPECT_TRUE(RefereeWindow.TurnLightRed);
  RefereeAccept();  // the host's own press does nothing
  EXPECT_EQ(Game.PlayDecisionCode, "");
  RefereeIntDecline();
  EXPECT_EQ(Game.PlayDecisionCode, "D");
  RefereeIntAccept();  // one decision per showing
  EXPECT_EQ(Game.PlayDecisionCode, "D");
}

// The user presses again while the first answer is being sent: the answer goes once and the
// window closes after the first wait.
TEST(RefereeAnswers, APressWhileTheAnswerIsSentIsIgnored) {
  Foul();
  Game.InternetHostActive = "Y";
  Game.InternetHostTeamSide = 1;
  Game.PenaltyDecisionSide = 1;
  RefereeActivate();
  struct PressingEvents : EventService {
    int pauses = 0;
    void Pause(int) override {
      // The press comes from inside the wait of the first accept, so RefereeAccept is entered
      // again before it has returned. The limit of 5 stops the nesting should those presses be
      // acted on, and the test then fails on its counts instead of overflowing the stack.
      if (++pauses < 5) RefereeAccept();  // the impatient user
    }
    void RunPendingEvents() override {}
  };
  auto events = std::make_shared<PressingEvents>();
  const auto saved = Services().events;
  Services().events = events;
  InternetLink.Sent.clear();
  const auto transport = InternetLink.Transport;
  InternetLink.Transport = nullptr;
  RefereeAccept();
  // The shared services are put back before the checks, because a failed ASSERT leaves the test at
  // once and later tests would inherit the pressing events.
  Services().events = saved;
  InternetLink.Transport = transport;
  EXPECT_EQ(events->pauses, 1);
  ASSERT_EQ(InternetLink.Sent.size(), 1u);
  EXPECT_EQ(InternetLink.Sent[0].second.substr(0, 7), "PENALTY");
  EXPECT_FALSE(RefereeWindow.Visible);
  EXPECT_EQ(Game.PlayDecisionCode, "A");
}

TEST(RefereeAnswers, ComputerOnlyGameAcceptsByItself) {
  Foul();
  // These are set after Foul, which makes both coaches human. With nobody to press a button,
  // activation itself decides and closes the window.
  Session.CoachType[1] = "C";
  Session.CoachType[2] = "C";
  RefereeActivate();
  EXPECT_EQ(Game.PlayDecisionCode, "A");
  EXPECT_FALSE(RefereeWindow.Visible);
}

// ---- Replay challenge ----

void Challenge(const char* type) {
  // Starts a coach's challenge by side 1 with two challenges and three timeouts. Calling it again
  // within a test restores those counts, so each part begins afresh; a booth review must be set
  // after the call, since BoothReview is written "N" here.
  Teams();
  Game.ChallengeableCall = type;
  Game.ChallengingSide = 1;
  Game.BoothReview = "N";
  Game.ChallengesLeft[1] = 2;
  Game.TimeoutsLeft[1] = 3;
  Game.TimeoutJustCalled[1] = 0;
  Game.ZoomTarget = "N";
}

TEST(ReplayChallenge, TheRollAgainstTheChance) {
  Teams();
  // The challenge is won when the roll is not above the chance. At 0 even a roll of 1 loses; at 99
  // a roll of 99 wins and only 100 loses.
  Game.ChallengeSuccessChance = 0;
  for (int roll : {1, 50, 100}) EXPECT_FALSE(ChallengeRollWins(roll)) << roll;
  Game.ChallengeSuccessChance = 99;
  EXPECT_TRUE(ChallengeRollWins(1));
  EXPECT_TRUE(ChallengeRollWins(99));
  EXPECT_FALSE(ChallengeRollWins(100));
}

TEST(ReplayChallenge, TwoWonWithNoneLeftEarnAThird) {
  Challenge("CATCH-TRAPPED");
  // The last challenge is spent on this win, 1 to 0, but both team counters go from 1 to 2, and
  // that second success gives one back, so 1 is left again. A won challenge costs no timeout.
  Game.ChallengesLeft[1] = 1;
  League.TeamMiscRecords[1].GameByteA[1] = 1;
  League.TeamMiscRecords[1].GameByteB[1] = 1;
  ChallengeWin();
  EXPECT_EQ(Game.ChallengeOutcome, "WON");
  EXPECT_EQ(League.TeamMiscRecords[1].GameByteA[1], 2);
  EXPECT_EQ(League.TeamMiscRecords[1].GameByteB[1], 2);
  EXPECT_EQ(Game.ChallengesLeft[1], 1);
  EXPECT_EQ(Game.TimeoutsLeft[1], 3);
}

TEST(ReplayChallenge, ALostCoachsChallengeCostsATimeoutABoothReviewNothing) {
  Challenge("CATCH-NOT-DROPPED");
  // A lost coach's challenge takes one timeout, 3 to 2, and one challenge, 2 to 1, and marks the
  // timeout as just called. A booth review leaves all three as they were.
  ChallengeLose();
  EXPECT_EQ(Game.ChallengeOutcome, "LOST");
  EXPECT_EQ(Game.TimeoutsLeft[1], 2);
  EXPECT_EQ(Game.ChallengesLeft[1], 1);
  EXPECT_EQ(Game.TimeoutJustCalled[1], 1);
  EXPECT_EQ(ChallengeWindow.Label, "The ruling on the field stands. Incomplete pass. Ashford will be charged a timeout.");
  Challenge("CATCH-NOT-DROPPED");
  Game.BoothReview = "Y";
  ChallengeLose();
  EXPECT_EQ(Game.TimeoutsLeft[1], 3);
  EXPECT_EQ(Game.ChallengesLeft[1], 2);
  EXPECT_EQ(Game.TimeoutJustCalled[1], 0);
  // Nothing goes below 0.
  Challenge("CATCH-NOT-DROPPED");
  Game.TimeoutsLeft[1] = 0;
  Game.ChallengesLeft[1] = 0;
  ChallengeLose();
  EXPECT_EQ(Game.TimeoutsLeft[1], 0);
  EXPECT_EQ(Game.ChallengesLeft[1], 0);
}

TEST(ReplayChallenge, AWonCatchCompletesThePassToTheGoal) {
  Challenge("CATCH-NOT-TRAPPED");
  Game.BoothReview = "Y";
  // The pass would carry 12 yards but the goal is only 10 away, so the gain is cut to 10 and
  // counts as a touchdown. It also covers the 8 yards to go, hence the first down.
  Game.PassDepth = 12;
  Game.YardsToGoal = 10;
  Game.YardsToGo = 8;
  Game.PassResult = "X";
  ChallengeWin();
  EXPECT_EQ(Game.PassResult, "C");
  EXPECT_EQ(Game.YardsGained, 10);
  EXPECT_EQ(Game.TouchdownScored, "Y");
  EXPECT_EQ(Game.FirstDownGained, "Y");
  EXPECT_EQ(ChallengeWindow.Label, "The receiver caught the ball. The pass is complete. Touchdown. ");
  // A coach's challenge adds that no timeout is charged.
  Challenge("CATCH-NOT-TRAPPED");
  Game.PassDepth = 12;
  Game.YardsToGoal = 10;
  ChallengeWin();
  // The two blanks after "Touchdown." belong to the text: the touchdown sentence ends with one and
  // the timeout sentence begins with another.
  EXPECT_EQ(ChallengeWindow.Label,
            "The receiver caught the ball. The pass is complete. Touchdown.  Ashford will not be charged a timeout. ");
}

TEST(ReplayChallenge, AReversedTouchdownStopsTheRunnerAtTheOne) {
  Challenge("RUN-BARELY-TOUCHDOWN");
  Game.ChallengingSide = 2;
  // The run started 3 yards from the goal and ends at the one, so the gain is 3 - 1 = 2. That is
  // short of the 3 yards to go, and no first down is given.
  Game.YardsToGoal = 3;
  Game.YardsToGo = 3;
  Game.CurrentDown = 2;
  Game.TouchdownScored = "Y";
  ChallengeWin();
  EXPECT_EQ(Game.YardsGained, 2);
  EXPECT_EQ(Game.TouchdownScored, "N");
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
  EXPECT_EQ(Game.FirstDownGained, "N");
}

TEST(ReplayChallenge, AComputerOnlyGameLeavesTheClockAlone) {
  Challenge("INTERCEPTION-TRAPPED");
  Session.CoachType[1] = "C";
  Session.CoachType[2] = "C";
  // The clock is set running so that a stop would show. Between two computer coaches it stays "N",
  // while the human challenge settled through the window below ends with "Y".
  Game.ClockStopped = "N";
  ChallengeWin();
  EXPECT_EQ(Game.PassResult, "X");
  EXPECT_EQ(Game.ClockStopped, "N");
}

TEST(ReplayChallenge, TheWindowSettlesAHumanChallengeWithOneRoll) {
  Challenge("CATCH-TRAPPED");
  Game.ChallengeSuccessChance = 40;
  ChallengeActivate();
  EXPECT_EQ(ChallengeWindow.Caption, "Ashford has 2 challenges remaining.");
  EXPECT_EQ(ChallengeWindow.PercentLabel, "40%");
  EXPECT_TRUE(ChallengeWindow.ChallengeEnabled);
  {
    ScriptedDiceScope game;
    // A roll of 41 against a chance of 40 is the closest possible loss. One roll is scripted for
    // the whole decision, and the dice scope ends with the block, before the second press.
    game->ExpectRoll(100, 41);
    ChallengeCommandClick();
  }
  EXPECT_EQ(Game.ChallengeOutcome, "LOST");
  EXPECT_FALSE(ChallengeWindow.Visible);
  EXPECT_EQ(Game.ClockStopped, "Y");
  ChallengeCommandClick();  // settled: a second press does nothing
  EXPECT_EQ(Game.TimeoutsLeft[1], 2);
}

// ---- Coin toss, second half ----

TEST(CoinToss, WeatherLineOfADome) {
  Teams();
  Game.GameTemperature = 72;
  Game.WindText = "Dome";
  Game.PrecipitationText = "Dome";
  // The degree sign is written as the single byte B0, not as UTF-8. The blank after it also ends
  // the hex escape, which would otherwise swallow a following hex digit.
  EXPECT_EQ(CoinTossWeatherLine(), "72\xB0          No Wind");
  EXPECT_EQ(Game.WindText, "Dome");
  EXPECT_EQ(Game.PrecipitationText, "Dome");
  Game.WindText = "10";
  // Precipitation "None" is shown as "Clear", and a numeric wind gets its unit. The stored texts
  // themselves stay unchanged, as the two checks for the dome show.
  Game.PrecipitationText = "None";
  EXPECT_EQ(CoinTossWeatherLine(), "72\xB0     Clear     Wind: 10 mph");
}

// A game window that answers the toss through the window's own rules.
class TossUi : public HeadlessGameUi {
 public:
  std::function<void()> press;
  // Follows the order of a real showing: the window is activated first, then the button is
  // pressed, and its result is handed back to the toss code. The press must be set beforehand,
  // because calling an empty std::function throws.
  CoinTossButton ShowCoinToss() override {
    CoinTossActivate();
    press();
    return CoinTossWindow.Pressed;
  }
};

TEST(CoinToss, AHumanWinnerWithoutDeferIsAskedTwiceAndTheLoserReceives) {
  Teams();
  Game.CoinTossWinner = 1;
  Game.CoinTossLoser = 2;
  Game.GameQuarter = 1;
  // Without the defer option, kicking off gives the opponent the second half's choice as well, so
  // a warning comes before the usual question. Both need a Yes, and two answers are queued for
  // them.
  LeagueRules.DeferOption = 0;
  auto ui = std::make_shared<TossUi>();
  ui->press = [] { CoinTossKickClick(); };
  SetGameUi(ui);
  test::Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  ResolveCoinTossChoice();
  // The test's own window is taken out before the first ASSERT, so that a failure cannot leave it
  // in place for the next test.
  SetGameUi(nullptr);
  ASSERT_EQ(test::Messages().log.size(), 2u);
  EXPECT_EQ(test::Messages().log[0].text, "Your opponent will have the choice in the 2nd half!");
  EXPECT_EQ(test::Messages().log[1].title, "Are you sure?");
  EXPECT_EQ(Game.OffenseSide, 2);
  EXPECT_EQ(Game.DefenseSide, 1);
  EXPECT_EQ(Game.SecondHalfReceiver, 1);
}

TEST(CoinToss, NoToTheQuestionKeepsTheWindow) {
  Teams();
  Game.CoinTossWinner = 1;
  Game.CoinTossChooser = 1;
  Game.GameQuarter = 1;
  CoinTossActivate();
  // A single No is queued: it ends the click without an answer, and the window stays open for
  // another choice.
  test::Messages().answers = {MsgAnswer::No};
  CoinTossKickClick();
  EXPECT_TRUE(CoinTossWindow.Visible);
  EXPECT_FALSE(CoinTossWindow.Answered);
}

TEST(CoinToss, ADeferToAComputerLoserMakesItReceive) {
  Teams();
  // The loser is a computer and nobody needs to be asked, so the message log stays empty. Side 2
  // receives now, and side 1 keeps both the choice and the ball for the second half.
  Session.CoachType[2] = "C";
  Game.CoinTossWinner = 1;
  Game.CoinTossLoser = 2;
  LeagueRules.DeferOption = 1;
  auto ui = std::make_shared<TossUi>();
  ui->press = [] { CoinTossDeferClick(); };
  SetGameUi(ui);
  ResolveCoinTossChoice();
  SetGameUi(nullptr);
  EXPECT_TRUE(test::Messages().log.empty());
  EXPECT_FALSE(CoinTossWindow.Visible);
  EXPECT_EQ(Game.OffenseSide, 2);
  EXPECT_EQ(Game.SecondHalfChooser, 1);
  EXPECT_EQ(Game.SecondHalfReceiver, 1);
}

TEST(CoinToss, AComputerWinnerAnnouncesItsChoice) {
  Teams();
  Session.CoachType[1] = "C";
  Game.CoinTossWinner = 1;
  Game.CoinTossChooser = 1;
  // With no deferral recorded, the computer's choice is announced as receiving. The user can only
  // continue; the choice buttons are disabled.
  Game.TossWinnerDeferred = 0;
  CoinTossActivate();
  EXPECT_EQ(CoinTossWindow.CoinLabel, "Ashford won the toss and will receive.");
  EXPECT_TRUE(CoinTossWindow.ContinueEnabled);
  EXPECT_FALSE(CoinTossWindow.ReceiveEnabled);
  EXPECT_FALSE(CoinTossWindow.DeferEnabled);
  EXPECT_EQ(CoinTossWindow.Caption, "Ashford @ Brennick");
}

TEST(SecondHalf, KickoffAsksFirst) {
  Teams();
  Game.SecondHalfChooser = 2;
  SecondHalfActivate();
  EXPECT_EQ(SecondHalfWindow.Label1, "Brennick make second half choice.");
  test::Messages().answers = {MsgAnswer::No};
  SecondHalfKickClick();
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "Kickoff? Are you sure?");
  EXPECT_TRUE(SecondHalfWindow.Visible);
  // The first No leaves the window usable, so the same click can be repeated. The answer list is
  // assigned anew for the second question.
  test::Messages().answers = {MsgAnswer::Yes};
  SecondHalfKickClick();
  EXPECT_EQ(SecondHalfWindow.Pressed, SecondHalfButton::Kickoff);
  EXPECT_FALSE(SecondHalfWindow.Visible);
}

// ---- The defence's audible ----

TEST(DefenseAudible, CallsOfferedByTheCurrentCall) {
  // The current call comes first, then BASIC if it is not the current one. The number decides the
  // last entry: 4 adds RUN, while 5 and 6 add PASS, except from GOALLINE, where 5 adds nothing.
  EXPECT_EQ(DefenseAudibleCalls("BASIC", 5), (std::vector<std::string>{"BASIC", "PASS"}));
  EXPECT_EQ(DefenseAudibleCalls("BASIC", 4), (std::vector<std::string>{"BASIC", "RUN"}));
  EXPECT_EQ(DefenseAudibleCalls("GOALLINE", 4), (std::vector<std::string>{"GOALLINE", "BASIC", "RUN"}));
  EXPECT_EQ(DefenseAudibleCalls("GOALLINE", 5), (std::vector<std::string>{"GOALLINE", "BASIC"}));
  EXPECT_EQ(DefenseAudibleCalls("PREVENT", 6), (std::vector<std::string>{"PREVENT", "BASIC", "PASS"}));
}

TEST(DefenseAudible, CountdownTurnsRedAndContinuesAtZero) {
  Teams();
  LeagueRules.AudibleTimer = 1;
  Game.DefensiveCall = "PASS";
  Game.CoverageType = "MAN";
  Game.CoverageDepth = "NORMAL";
  Game.BlitzerCount = 1;
  Game.BlitzFlags[5] = 1;
  int snaps = 0;
  // Counts the snaps in place of running the play. The countdown must start it exactly once.
  Sequencer.RunScrimmagePlay = [&] { ++snaps; };
  Engine.SetPlaybox = [] {};
  DefenseAudibleActivate();
  // The current depth leads the list. Removing the blitz is offered because one blitzer is set; no
  // key was set, so that option stays disabled.
  EXPECT_EQ(DefenseAudibleWindow.DepthList, (std::vector<std::string>{"NORMAL", "TIGHT", "LOOSE"}));
  EXPECT_TRUE(DefenseAudibleWindow.RemoveBlitzEnabled);
  EXPECT_FALSE(DefenseAudibleWindow.RemoveKeyEnabled);
  // Nine ticks leave 6 seconds, so the countdown started at 15. The tenth reaches 5 and changes
  // the colour; red is 0x0000FF because Windows colours keep red in the lowest byte.
  for (int k = 0; k < 9; ++k) DefenseAudibleTimerTick();
  EXPECT_EQ(DefenseAudibleWindow.TimeCaption, ":06");
  EXPECT_EQ(DefenseAudibleWindow.TimeBackColor, 0x00FF00);
  DefenseAudibleTimerTick();
  EXPECT_EQ(DefenseAudibleWindow.TimeCaption, ":05");
  EXPECT_EQ(DefenseAudibleWindow.TimeBackColor, 0x0000FF);
  // These choices are made without pressing a button. When the last five ticks reach zero they are
  // applied before the snap: the call changes to PREVENT, and the blitz count and the player's
  // flag are cleared.
  DefenseAudibleWindow.CallSelected = 2;
  DefenseAudibleWindow.RemoveBlitz = true;
  for (int k = 0; k < 5; ++k) DefenseAudibleTimerTick();
  EXPECT_EQ(snaps, 1);
  EXPECT_FALSE(DefenseAudibleWindow.Visible);
  EXPECT_EQ(Game.DefensiveCall, "PREVENT");
  EXPECT_EQ(Game.BlitzerCount, 0);
  EXPECT_EQ(Game.BlitzFlags[5], 0);
}

TEST(DefenseAudible, YesToTheTimeoutTakesItWithoutTheChoices) {
  Teams();
  Game.DefensiveCall = "BASIC";
  Game.TimeoutsLeft[2] = 2;
  int calls = 0;
  PlayCalling.ProcessPlayCall = [&] { ++calls; };
  Engine.SetPlaybox = [] {};
  DefenseAudibleActivate();
  // A different call is selected on purpose. Taking the timeout must ignore it and send
  // "TIME-DEFENSE" instead, going through the play call once and not through a snap.
  DefenseAudibleWindow.CallSelected = 1;
  test::Messages().answers = {MsgAnswer::Yes};
  DefenseAudibleTimeoutClick();
  // The question shows the 2 timeouts held before this one is taken.
  EXPECT_EQ(test::Messages().log[0].text, "Brennick call timeout(2 left)?");
  EXPECT_EQ(Game.DefensiveCall, "TIME-DEFENSE");
  EXPECT_EQ(Game.TimeoutJustCalled[2], 1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(DefenseAudibleWindow.Visible);
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// The host plays side 2 and the client side 1, so a message from the peer may decide only where
// side 1 has the choice. Each window is tried with the wrong side first, and the replay and the
// toss then with the right one.
TEST(PeerAnswers, CountOnlyFromTheEntitledSideWhileTheWindowWaits) {
  Teams();
  Game.InternetHostActive = "Y";
  Game.InternetHostTeamSide = 2;
  Game.InternetClientTeamSide = 1;
  // The replay: the client's "CHALLENGE-YES" counts when the client's side challenges.
  Challenge("CATCH-TRAPPED");
  Game.InternetHostActive = "Y";
  Game.ChallengingSide = 2;  // the host's own side
  ChallengeActivate();
  ChallengePeerChallenge();
  EXPECT_EQ(Game.ChallengeOutcome, "");
  Game.ChallengingSide = 1;
  Game.ChallengeSuccessChance = 50;
  ChallengeActivate();
  {
    ScriptedDiceScope game;
    // A roll equal to the chance of 50 still wins, so the peer's message has gone through the same
    // roll as a local press.
    game->ExpectRoll(100, 50);
    ChallengePeerChallenge();
  }
  EXPECT_EQ(Game.ChallengeOutcome, "WON");
  // A late cancel finds the challenge settled and must not mark the window as cancelled.
  ChallengePeerCancel();  // already settled
  EXPECT_FALSE(ChallengeWindow.Cancelled);
  // The toss: only while the client's side chooses.
  Game.CoinTossWinner = 2;
  Game.CoinTossChooser = 2;
  CoinTossActivate();
  CoinTossPeerChoice(CoinTossButton::Kick);
  EXPECT_FALSE(CoinTossWindow.Answered);
  // The chooser changes without a new activation, so the right to choose is checked when the
  // answer arrives and not when the window opens.
  Game.CoinTossChooser = 1;
  CoinTossPeerChoice(CoinTossButton::Kick);
  EXPECT_TRUE(CoinTossWindow.Answered);
  EXPECT_EQ(CoinTossWindow.Pressed, CoinTossButton::Kick);
  // The second half.
  Game.SecondHalfChooser = 2;
  SecondHalfActivate();
  SecondHalfPeerChoice(SecondHalfButton::Receive);
  EXPECT_FALSE(SecondHalfWindow.Answered);
}

}  // namespace
}  // namespace gv
