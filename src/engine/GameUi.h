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

enum class ReplayVerdict { Won, Lost };

class GameUi {
 public:
  virtual ~GameUi() = default;

  // ---- Replay review ----
  // Shows the replay-challenge window for the pending ChallengeableCall (ChallengingSide,
  // ChallengeSuccessChance, BoothReview) and waits for the verdict. Default: settled as for
  // two computer coaches, RandomRoll(100) above ChallengeSuccessChance loses.
  virtual ReplayVerdict ShowReplayChallenge();
};

// The headless default: logs each call by name and answers as the computer side would.
class HeadlessGameUi : public GameUi {
 public:
  std::vector<std::string> log;

  ReplayVerdict ShowReplayChallenge() override;
};

// The implementation in use (the headless one unless the game window installed another).
GameUi& CurrentGameUi();
// Installs `ui` (nullptr puts a fresh headless default back).
void SetGameUi(std::shared_ptr<GameUi> ui);
// The headless default in use, or nullptr while another implementation is installed.
HeadlessGameUi* HeadlessUi();

}  // namespace gv
