/*
 * Binds each entry of the sequencer's call table to its real routine when the table is
 * constructed. Construction only stores the callables and runs none of them. Callers go through
 * the one shared object, so assigning a new callable to an entry changes what every later call
 * through it does.
 */
#include "coaching/SequencerServices.h"

#include "coaching/ComputerOffense.h"

#include "coaching/DefenseCoach.h"
#include "coaching/KickingCalls.h"
#include "engine/lineups/GameDayRoster.h"
#include "engine/CoinToss.h"
#include "engine/GameState.h"
#include "engine/ScrimmagePlay.h"
#include "engine/specialteams/ExtraPointPlay.h"
#include "engine/specialteams/FieldGoalFormula.h"
#include "engine/specialteams/FieldGoalPlay.h"
#include "engine/specialteams/KickoffPlay.h"
#include "engine/specialteams/PuntPlay.h"
#include "engine/lineups/Lineups.h"
#include "narration/GameSounds.h"
#include "platform/Dice.h"
#include "engine/lineups/LineupServices.h"
#include "stats/FinishGame.h"

namespace gv {

// Constructed during static initialization, so the initializers of other source files must not
// count on its entries being filled yet.
SequencerServices Sequencer;

// The gv:: prefix is needed where entry and routine share a name: unqualified, the name would mean
// the member being initialized. The lambdas call their play routines with no arguments, so default
// arguments can apply, which a plain function pointer would not carry.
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
      RunPuntPlay([] { gv::RunPuntPlay(); }),
      RunFieldGoalPlay([] { gv::RunFieldGoalPlay(); }),
      RunExtraPointPlay([] { gv::RunExtraPointPlay(); }),
      ComputeFieldGoalResult(gv::ComputeFieldGoalResult),
      TossCoin(gv::TossCoin),
      ResolveCoinTossChoice(gv::ResolveCoinTossChoice),
      FinishGame(gv::FinishGame),
      PlayGameSound(PlayGameSoundCode),
      PlayCrowdRally(gv::PlayCrowdRally) {}

}  // namespace gv
