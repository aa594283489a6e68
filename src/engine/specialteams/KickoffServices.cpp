/*
 * Defines the one shared table of replaceable entries through which the kick plays reach
 * narration, injuries, the screen and the internet host, filled with working defaults as soon as
 * it exists.
 */
#include "engine/specialteams/KickoffServices.h"

#include "session/GameScreen.h"
#include "engine/FlagAndChallenge.h"
#include "engine/GameState.h"
#include "engine/InjuredPlayers.h"
#include "engine/ScrimmagePlay.h"
#include "session/PeerMessages.h"
#include "narration/KickNarration.h"
#include "narration/NarrationLines.h"
#include "narration/PlayNarration.h"
#include "platform/Dice.h"

namespace gv {

// Built during static start-up, when globals of other files may not exist yet, so the constructor
// must store callables without calling them.
SpecialTeamsHooks SpecialTeams;

namespace {

// A shown kick play's penalty flag appears a few lines before the end of its narration.
void PickKickFlagLine() { PlaceFlagLineNearEnd(PresentationRoll); }

}  // namespace

// The screen and peer entries are lambdas that fetch the current object at each call, not when the
// table is built.
SpecialTeamsHooks::SpecialTeamsHooks()
    : BuildPlayNarration(gv::BuildPlayNarration),
      ApplyPlayerInjury(gv::ApplyPlayerInjury),
      DecideInstantReplay(PickKickFlagLine),
      UpdateNowPlayingBox([] { CurrentGameScreen().UpdateNowPlayingBox(); }),
      SendHostMessage([](const std::string& message) { CurrentPeerMessages().SendSpecialTeamsMessage(message); }),
      DescribePuntCatch(gv::DescribePuntCatch),
      AddWindComment(gv::AddWindComment),
      RunScrimmagePlay([] { gv::RunScrimmagePlay(); }) {}

}  // namespace gv
