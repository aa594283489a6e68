#pragma once
// What the game shows or waits on while it is played: hand-over to the user's call, the
// decision windows (referee, replay challenge, coin toss, second-half choice, punt strategy,
// audibles), refreshes and waits. The game window implements it. Headless (an instant game,
// autoplay, tests), the default answers at once as the computer side would and shows
// nothing; it keeps a log of what it was asked, so tests can check it, and a test installs
// its own implementation to script other answers.
//
// The display never changes the game: an implementation shows, refreshes or waits, and
// answers only the questions asked here; it sets no game value and draws no game dice.
#include <memory>
#include <string>
#include <vector>

namespace gv {

// Settled: the window applied the outcome itself, or the challenge was cancelled.
enum class ReplayVerdict { Won, Lost, Settled };
enum class CoinTossButton { Receive, Kick, Defer };
enum class SecondHalfButton { Kickoff, Receive, Keep };
enum class RefereeButton { Accept, Decline };

class GameUi {
 public:
  virtual ~GameUi() = default;

  // ---- The snap sequencer ----
  // Shows what the human side needs for the current play-box state (a play-calling panel,
  // the kicking buttons, the timeout question, the audible window); the sequencer returns
  // right after it. It may call SetPlaybox again itself.
  virtual void SetFbPlayCallingBox() = 0;
  // The coin-toss display: the kicking-game frame with its "Coin Toss" button.
  virtual void ShowCoinTossDisplay() = 0;
  // The pre-game lineups window, modal; and whether it is up already.
  virtual void ShowPreGameWindow() = 0;
  virtual bool PreGameWindowVisible() = 0;
  // Plays the notice sound of a second return decision (errors ignored).
  virtual void PlayNoticeSound(const std::string& fileName) = 0;
  // Lets window events run until the "Continue With Extra Point" button is pressed, the game
  // window closes, or an exit or autoplay exit is asked.
  virtual void WaitForExtraPointContinue() = 0;
  virtual void RefreshGameScreen() = 0;
  virtual void RedrawField() = 0;
  // The screen's refresh or the field's redraw (display/GameScreenRefresh.h) has written the
  // window's controls while it is shown: paint them. Default: nothing.
  virtual void ScreenDrawn() {}
  virtual void RestoreFieldAfterVideo() = 0;
  // Shows or hides the offence, defence and kicking-game frames of the play-calling area.
  virtual void ShowPlayCallFrames(bool offense, bool defense, bool specialTeams) = 0;
  // Brings the kicking-game frame to the front (a second return decision).
  virtual void RaiseSpecialTeamsFrame() = 0;
  // The end of a shown game: silences the background media players and hides the window.
  virtual void CloseFinishedGame() = 0;

  // ---- Replay review ----
  // Shows the replay-challenge window for the pending ChallengeableCall (ChallengingSide,
  // ChallengeSuccessChance, BoothReview) and waits for the verdict. Default: settled as for
  // two computer coaches, RandomRoll(100) above ChallengeSuccessChance loses.
  virtual ReplayVerdict ShowReplayChallenge();

  // ---- The lineups ----
  // Refill the game window's lineup tab grids, and the inset lineups beside the field.
  virtual void DisplayLineupGrids() = 0;
  virtual void DisplayInsetLineups() = 0;

  // ---- The computer defence's call ----
  // Redraws the field picture with the defence the computer called. Default: nothing.
  virtual void RefreshFieldPicture() {}

  // ---- Coin toss, periods and the referee ----
  // The coin-toss window for the human side (CoinTossChooser chooses), modal. Default: the
  // computer's answer, "Receive 1st Half".
  virtual CoinTossButton ShowCoinToss() { return CoinTossButton::Receive; }
  // The second-half choice window for a human SecondHalfChooser, modal: Kickoff, Receive, or
  // Keep (the window closed without a press: the sides the toss set stand). Default: Keep.
  virtual SecondHalfButton ShowSecondHalfChoice() { return SecondHalfButton::Keep; }
  // The referee window ("Flag On The Play!") for the foul in the penalty fields, modal.
  // Default: its timer presses Accept.
  virtual RefereeButton ShowRefereeWindow() { return RefereeButton::Accept; }
  // A notice shown on screen only ("End Of The Quarter.", "Overtime Coin Toss Winner").
  virtual void ShowNotice(const std::string& /*text*/, const std::string& /*title*/) {}

  // ---- Coverage match-ups ----
  // Repaints the zone-back row of a human defence's panel after the match-ups gave a spare
  // back a receiver. Default: nothing.
  virtual void SetManZoneDbCount() {}

  // ---- Timeouts and the zoom ----
  // Shows `caption` on the play-by-play label of narration line `line`, white on black,
  // and repaints it. Default: nothing.
  virtual void ShowTimeoutLabel(int /*line*/, const std::string& /*caption*/) {}
  // The end of a zoom: the normal mouse pointer, the covering picture hidden; with
  // `showWindow` the game window is shown (not modally) when it is hidden. Default: nothing.
  virtual void EndZoomDisplay(bool /*showWindow*/) {}

  // ---- The poor-play warning ----
  // Asks "Poor Play Choice?" about OffensePlayCall, modal, with MessageBoxAnswer preset to 6;
  // returns the answer: 6 call the play, 7 drop it. Default: the window registered as
  // "FbStupidCallWarning" with the window opener, 6 when none is registered.
  virtual int ShowPoorCallWarning();

  // ---- The play clock's last seconds ----
  // Closes the windows opened over the game (reports, set-up, game plan, usage, player,
  // roster, scouting, narrator translations). Default: nothing.
  virtual void CloseWindowsOverGame() {}
  // Closes one window opened over the game by its name (the report, quick-substitution,
  // set-up or roster window) when it is shown. Default: nothing.
  virtual void CloseWindowOverGame(const std::string& /*name*/) {}

  // ---- Timeouts and the offence's audible ----
  // "Timeout Options": at what clock time the offence's timeout is called, modal; returns
  // the seconds to run off first, -99 when cancelled. Default: the window registered as
  // "FbTimeoutMsgbox"; without one, "Call Time Now" (0).
  virtual int ShowTimeoutRunoff();
  // "Defense Call Timeout?", modal; returns whether the defence takes its timeout. Default:
  // the window registered as "FBDefenseTimeoutQuestion"; without one, "No".
  virtual bool ShowDefenseTimeoutQuestion();
  // Closes "Defense Call Timeout?" once the internet opponent's answer has been taken (the
  // question of the client's defence on the host, the host's answer on the client).
  // Default: nothing.
  virtual void CloseDefenseTimeoutQuestion() {}
  // The offence's audible window, modal; returns whether a window was shown (it then
  // answered itself). Default: the window registered as "FbAudible"; without one, false:
  // the caller keeps the original call.
  virtual bool ShowOffenseAudible();

  // ---- Internet play ----
  // A message of the internet opponent has been handled: each decision window shown follows
  // its state and closes once the state says it is hidden (the opponent answered, or the host
  // said the choice is made). Default: nothing (no window is shown).
  virtual void FollowPeerDecisions() {}
  // The internet session ended under the game: every decision window and the game-over window
  // close unanswered. Default: nothing.
  virtual void CloseDecisionWindows() {}
};

// The headless default: logs each call by name and answers as the computer side would.
class HeadlessGameUi : public GameUi {
 public:
  std::vector<std::string> log;

  void SetFbPlayCallingBox() override { log.push_back("SetFbPlayCallingBox"); }
  void ShowCoinTossDisplay() override { log.push_back("ShowCoinTossDisplay"); }
  void ShowPreGameWindow() override { log.push_back("ShowPreGameWindow"); }
  bool PreGameWindowVisible() override { return false; }
  void PlayNoticeSound(const std::string& fileName) override { log.push_back("PlayNoticeSound " + fileName); }
  // The computer side continues at once.
  void WaitForExtraPointContinue() override { log.push_back("WaitForExtraPointContinue"); }
  void RefreshGameScreen() override { log.push_back("RefreshGameScreen"); }
  void RedrawField() override { log.push_back("RedrawField"); }
  void RestoreFieldAfterVideo() override { log.push_back("RestoreFieldAfterVideo"); }
  void ShowPlayCallFrames(bool offense, bool defense, bool specialTeams) override {
    log.push_back(std::string("ShowPlayCallFrames ") + (offense ? "O" : "-") + (defense ? "D" : "-") +
                  (specialTeams ? "S" : "-"));
  }
  void RaiseSpecialTeamsFrame() override { log.push_back("RaiseSpecialTeamsFrame"); }
  void CloseFinishedGame() override { log.push_back("CloseFinishedGame"); }

  ReplayVerdict ShowReplayChallenge() override;

  void DisplayLineupGrids() override { log.push_back("DisplayLineupGrids"); }
  void DisplayInsetLineups() override { log.push_back("DisplayInsetLineups"); }
  void RefreshFieldPicture() override { log.push_back("RefreshFieldPicture"); }
  CoinTossButton ShowCoinToss() override {
    log.push_back("ShowCoinToss");
    return CoinTossButton::Receive;
  }
  SecondHalfButton ShowSecondHalfChoice() override {
    log.push_back("ShowSecondHalfChoice");
    return SecondHalfButton::Keep;
  }
  RefereeButton ShowRefereeWindow() override {
    log.push_back("ShowRefereeWindow");
    return RefereeButton::Accept;
  }
  void ShowNotice(const std::string& text, const std::string& title) override {
    log.push_back("ShowNotice " + title + ": " + text);
  }
  void SetManZoneDbCount() override { log.push_back("SetManZoneDbCount"); }
  void ShowTimeoutLabel(int line, const std::string& caption) override {
    log.push_back("ShowTimeoutLabel " + std::to_string(line) + ": " + caption);
  }
  void EndZoomDisplay(bool showWindow) override {
    log.push_back(std::string("EndZoomDisplay ") + (showWindow ? "show" : "keep"));
  }
  // The computer side does not ask: the call stands.
  int ShowPoorCallWarning() override {
    log.push_back("ShowPoorCallWarning");
    return 6;
  }
  void CloseWindowsOverGame() override { log.push_back("CloseWindowsOverGame"); }
  int ShowTimeoutRunoff() override {
    log.push_back("ShowTimeoutRunoff");
    return GameUi::ShowTimeoutRunoff();
  }
  bool ShowDefenseTimeoutQuestion() override {
    log.push_back("ShowDefenseTimeoutQuestion");
    return GameUi::ShowDefenseTimeoutQuestion();
  }
  bool ShowOffenseAudible() override {
    log.push_back("ShowOffenseAudible");
    return GameUi::ShowOffenseAudible();
  }
};

// The implementation in use (the headless one unless the game window installed another).
GameUi& CurrentGameUi();
// Installs `ui` (nullptr puts a fresh headless default back).
void SetGameUi(std::shared_ptr<GameUi> ui);
// The headless default in use, or nullptr while another implementation is installed.
HeadlessGameUi* HeadlessUi();

}  // namespace gv
