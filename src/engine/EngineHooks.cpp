/*
 * Fills the table through which the game flow reaches its play stages, and holds the shared
 * instance of it. Most entries point straight at a routine of the same name; small adapters stand
 * in where the routine's parameters or result differ from the entry's, or where a condition must
 * hold first. Many entries take no arguments, so results such as a changed call travel through the
 * shared Game state. A call through an entry runs whatever was last assigned to it.
 */
#include "engine/EngineHooks.h"

#include <algorithm>

#include "coaching/DefenseCoach.h"
#include "coaching/GameStart.h"
#include "coaching/SnapSequencer.h"
#include "session/GameScreen.h"
#include "engine/GameState.h"
#include "engine/InjuredPlayers.h"
#include "engine/InjuryEvents.h"
#include "engine/InjuryTexts.h"
#include "engine/Penalties.h"
#include "engine/PlayInjuries.h"
#include "engine/PrePlayMatchups.h"
#include "engine/SnapPreparation.h"
#include "engine/ScoresTicker.h"
#include "engine/PlayNotes.h"
#include "engine/ChallengeableCall.h"
#include "engine/FlagAndChallenge.h"
#include "engine/WeatherChange.h"
#include "engine/Timeouts.h"
#include "engine/ZoomEnd.h"
#include "engine/formulas/CreditedPlayers.h"
#include "engine/formulas/FatigueMeters.h"
#include "engine/formulas/FumbleChance.h"
#include "engine/formulas/FumbleRecovery.h"
#include "engine/formulas/PassResult.h"
#include "engine/formulas/PassYards.h"
#include "engine/formulas/SackAndReturn.h"
#include "engine/CoverageMatchups.h"
#include "narration/PlayPresentation.h"
#include "session/GameEndServices.h"
#include "session/GameWindowState.h"
#include "platform/Numbers.h"
#include "platform/Seams.h"

namespace gv {

// Receives its defaults during static initialisation, and none of the routines runs then. The
// language does not fix the order against globals of other source files, so their initialisers
// must not call through this table.
EngineHooks Engine;

namespace {

// The pass result takes its five chances as outputs only, and in manual entry makes the
// snap's call "PASS".
std::string PassResultOfSnap(double attempts, double completions, double interceptions, double scrambles,
                             double sacks, const std::string& call) {
  // A writable copy, because the routine may rewrite the call it is given while this entry
  // receives it as const. The five figures are by-value parameters, so whatever is written to them
  // ends with this function.
  std::string played = call;
  std::string result = gv::ComputePassResult(attempts, completions, interceptions, scrambles, sacks, played);
  // Only a rewritten call reaches the game state: "RUN" coming back as "PASS" is stored, "PASS"
  // coming back unchanged writes nothing.
  if (played != call) Game.OffensePlayCall = played;
  return result;
}

}  // namespace

// The gv:: prefix is needed in each initialiser: inside the constructor the bare name means the
// member itself, which would then be initialised from its own unbuilt value.
EngineHooks::EngineHooks()
    : SetPlaybox(gv::SetPlaybox),
      StartGamePlaybox(gv::StartGamePlaybox),
      ClassifyDefenderPosition(gv::ClassifyDefenderPosition),
      UpdateFatigueMeters(gv::UpdateFatigueMeters),
      CheckZoomComplete(gv::CheckZoomComplete),
      PrepareScrimmageSnap(gv::PrepareScrimmageSnap),
      TakeDefenseTimeoutBeforeSnap(gv::TakeDefenseTimeoutBeforeSnap),
      TakeOffenseTimeoutBeforeSnap(gv::TakeOffenseTimeoutBeforeSnap),
      RecordPlayFormationNames(gv::RecordPlayFormationNames),
      SetupPrePlayMatchups(gv::SetupPrePlayMatchups),
      RollFumble([](double fumbles, double rushes, double receptions, double puntReturns, double kickReturns,
                    double sacked) { return gv::RollFumble(fumbles, rushes, receptions, puntReturns, kickReturns, sacked); }),
      ComputePassResult(PassResultOfSnap),
      ComputePassYards([](double yardsPerCompletion, int32_t longest) {
        // The entry takes a whole number of yards and the formula a double; the widening is exact
        // for each int32_t value.
        return gv::ComputePassYards(yardsPerCompletion, static_cast<double>(longest));
      }),
      ComputeSackYards(gv::ComputeSackYards),
      ComputeInterceptionReturnYards([](double average) { return ToInt16(gv::ComputeInterceptionReturnYards(average)); }),
      FindTackler(gv::FindTackler),
      FindInterceptor(gv::FindInterceptor),
      FindSacker(gv::FindSacker),
      PickBigHoleBlocker(gv::PickBigHoleBlocker),
      PickBadRunBlocker(gv::PickBadRunBlocker),
      PickPassPlayBlocker(gv::PickPassPlayBlocker),
      PickTippedPassDefender(gv::PickTippedPassDefender),
      PickPassRushers(gv::PickPassRushers),
      FindPassDeflector(gv::FindPassDeflector),
      ResolveFumble(gv::ResolveFumble),
      ShowPlayByPlay(gv::ShowPlayByPlay),
      DisplayScoreboard([] {
        // Tested at each call, not when the table is built, so the entry does nothing while the
        // window is not shown and works once it is.
        if (GameWindow.GameFormShown) CurrentGameScreen().DisplayScoreboard();
      }),
      AssignCoverageMatchups(gv::AssignCoverageMatchups),
      WriteBoxScoreFile([] { return CurrentGameEndServices().WriteBoxScoreFile(); }),
      SetBaselineDefenseForAnalysis(gv::SetBaselineDefenseForAnalysis),
      RestoreDefenseCallAfterAnalysis(gv::RestoreDefenseCallAfterAnalysis),
      AddMilestoneLines(gv::AddMilestoneLines),
      CheckPlayInjuries(gv::CheckPlayInjuries),
      MarkBigPlayAndFlagLine(gv::MarkBigPlayAndFlagLine),
      BuildPlayPlayerNotes(gv::BuildPlayPlayerNotes),
      BuildNarratorSynopsis(gv::BuildNarratorSynopsis),
      CheckPlayPenalties(gv::CheckPlayPenalties),
      SetChallengeableCall(gv::SetChallengeableCall),
      RecordChallengeOutcome(gv::RecordChallengeOutcome),
      WriteTickerSnapshot(gv::WriteTickerSnapshot),
      EndZoomAtTimeMark(gv::EndZoomAtTimeMark),
      OfferDefenseTimeoutOption(gv::OfferDefenseTimeoutOption),
      ChangeGameWeather(gv::ChangeGameWeather),
      RemoveInjuredPlayer(gv::RemoveInjuredPlayer),
      WriteInjuryHistory(gv::WriteInjuryHistory),
      RollFightEjections(gv::RollFightEjections),
      AnnouncePlayerAvailable([](int side, int slot) {
        // The routine takes no arguments and gets the side and roster slot through these two
        // fields, so both must be set before the call. They are not restored here afterwards.
        Game.ReturnLoopSide = side;
        Game.ReturnLoopPlayer = slot;
        gv::AnnouncePlayerAvailable();
      }) {}

}  // namespace gv
