#include "coaching/SequencerServices.h"

#include "coaching/ComputerOffense.h"

#include <algorithm>

#include "coaching/DefenseCoach.h"
#include "coaching/KickingCalls.h"
#include "draft/GameDayRoster.h"
#include "engine/CoinToss.h"
#include "engine/GameState.h"
#include "engine/ScrimmagePlay.h"
#include "engine/specialteams/ExtraPointPlay.h"
#include "engine/specialteams/FieldGoalFormula.h"
#include "engine/specialteams/KickoffPlay.h"
#include "league/Lineups.h"
#include "narration/GameSounds.h"
#include "platform/Dice.h"
#include "roster/LineupServices.h"

namespace gv {

SequencerServices Sequencer;

namespace {

void Nothing() {}

void FirstAndTen() {
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
}

void SwapSides() {
  const uint16_t off = Game.OffenseSide;
  Game.OffenseSide = Game.DefenseSide;
  Game.DefenseSide = off;
}

void PlainPunt() {
  const int landing = Game.YardsToGoal - 40;
  SwapSides();
  FirstAndTen();
  Game.YardsToGoal = static_cast<int16_t>(landing <= 0 ? 80 : std::min(99, 100 - landing));
  Game.PlayboxState = "OFFENSE";
}

void PlainFieldGoal() {
  const int spot = Game.YardsToGoal;
  SwapSides();
  FirstAndTen();
  Game.YardsToGoal = static_cast<int16_t>(std::clamp(100 - spot, 1, 99));
  Game.PlayboxState = "OFFENSE";
}

void PlainFinishGame() {
  if (Game.AutoplayExitRequested == 1) return;
  Game.GameFinished = "Y";
}

}  // namespace

SequencerServices::SequencerServices()
    : ChooseComputerOffensePlay(gv::ChooseComputerOffensePlay),
      ChooseComputerDefensePlay(gv::ChooseComputerDefensePlay),
      ChooseComputerKickReturnSetup(gv::ChooseComputerKickReturnSetup),
      ChooseComputerPuntReturnSetup(gv::ChooseComputerPuntReturnSetup),
      ChooseComputerKickoffCall(gv::ChooseComputerKickoffCall),
      ChooseComputerOnsideWatch(gv::ChooseComputerOnsideWatch),
      ChooseComputerPuntCall(gv::ChooseComputerPuntCall),
      ChooseComputerFakePuntCall(gv::ChooseComputerFakePuntCall),
      ChooseComputerPuntReturnCall(gv::ChooseComputerPuntReturnCall),
      ChooseComputerTryChoice(gv::ChooseComputerTryChoice),
      DecideAudible(DecideAudibleAfterComputerDefense),
      SubstituteDefenseForSnap(gv::SubstituteDefenseForSnap),
      BuildTeamLineups(gv::BuildTeamLineups),
      AutofillTeamLineups(gv::AutofillTeamLineups),
      TallyTeamRoster(gv::TallyTeamRoster),
      SetGameDayActiveRoster(gv::SetGameDayActiveRoster),
      RunScrimmagePlay(gv::RunScrimmagePlay),
      RunKickoffPlay([] { gv::RunKickoffPlay(); }),
      RunPuntPlay(PlainPunt),
      RunFieldGoalPlay(PlainFieldGoal),
      RunExtraPointPlay([] { gv::RunExtraPointPlay(); }),
      ComputeFieldGoalResult(gv::ComputeFieldGoalResult),
      TossCoin(gv::TossCoin),
      ResolveCoinTossChoice(gv::ResolveCoinTossChoice),
      FinishGame(PlainFinishGame),
      PlayGameSound(PlayGameSoundCode),
      PlayCrowdRally(gv::PlayCrowdRally),
      PreparePlayCallPanels(Nothing),
      SendPlaybox(Nothing),
      SendOffensePlayCall(Nothing),
      ShowInternetTurnStatus(Nothing) {}

}  // namespace gv
