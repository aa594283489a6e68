/*
 * Holds the one installed display and gives the default answers to questions the game asks during
 * play. The poor-call and timeout questions answer through shared fields: the default is written
 * first, the window is opened by name, and the field is read back, so writing the default after
 * the window opens would wipe out its answer.
 */
#include "engine/GameUi.h"

#include "engine/GameState.h"
#include "league/LeagueLoad.h"
#include "platform/WindowOpener.h"
#include "platform/Dice.h"

namespace gv {

namespace {
std::shared_ptr<GameUi>& Installed() {
  static std::shared_ptr<GameUi> ui = std::make_shared<HeadlessGameUi>();
  return ui;
}
}  // namespace

GameUi& CurrentGameUi() { return *Installed(); }

void SetGameUi(std::shared_ptr<GameUi> ui) {
  Installed() = ui ? std::move(ui) : std::make_shared<HeadlessGameUi>();
}

ReplayVerdict GameUi::ShowReplayChallenge() {
  // A roll equal to the chance still wins: with a chance of 40, a roll of 40 is won and 41 is
  // lost.
  return RandomRoll(100) > Game.ChallengeSuccessChance ? ReplayVerdict::Lost : ReplayVerdict::Won;
}

int GameUi::ShowPoorCallWarning() {
  LeagueTables.MessageBoxAnswer = 6;
  OpenWindowByName("FbStupidCallWarning");
  return LeagueTables.MessageBoxAnswer;
}

int GameUi::ShowTimeoutRunoff() {
  // Without a window the offence calls time now.
  Game.TimeoutRunoffSeconds = 0;
  OpenWindowByName("FbTimeoutMsgbox");
  return Game.TimeoutRunoffSeconds;
}

bool GameUi::ShowDefenseTimeoutQuestion() {
  // Only this question's answer may take the timeout.
  Game.DefenseTimeoutWanted = "N";
  OpenWindowByName("FBDefenseTimeoutQuestion");
  return Game.DefenseTimeoutWanted == "Y";
}

bool GameUi::ShowOffenseAudible() { return OpenWindowByName("FbAudible"); }

// ---- The headless default ----

ReplayVerdict HeadlessGameUi::ShowReplayChallenge() {
  log.push_back("ShowReplayChallenge");
  return GameUi::ShowReplayChallenge();
}

HeadlessGameUi* HeadlessUi() { return dynamic_cast<HeadlessGameUi*>(Installed().get()); }

}  // namespace gv
