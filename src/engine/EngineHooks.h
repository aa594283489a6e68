#pragma once
// The play stages and services the game flow calls through one table: the snap sequencer,
// the computer coaches, the fatigue model, the play formulas and credited players, the
// narration, the field display and the internet messages. Each entry defaults to its real
// routine, so a game played through this table is the real game; tests replace entries to see
// what the play asks for. Only the internet messages default to Nothing (platform/Seams.h):
// they wait for internet play, which is not built yet.
#include <cstdint>
#include <functional>
#include <string>


namespace gv {

struct EngineHooks {
  // ---- Snap sequencer and computer coaching ----
  // Runs the next step of the game by PlayboxState. Default: the snap sequencer.
  std::function<void()> SetPlaybox;
  // Sets up the first play box of a prepared game. Default: the game start of the play
  // calling (a scenario game keeps its set-up).
  std::function<void()> StartGamePlaybox;
  // Counts the defence's backs and linebackers free for double coverage
  // (DoubleCoverBacks, DoubleCoverLinebackers). Default: the play calling's classification.
  std::function<void()> ClassifyDefenderPosition;

  // ---- Fatigue ----
  // One fatigue step (a break while FatigueBreakUpdate is 1). Default: the fatigue model's
  // UpdateFatigueMeters (engine/formulas/FatigueMeters.h); tests may script it.
  std::function<void()> UpdateFatigueMeters;

  // ---- Play stages of the snap ----
  // Ends a drive zoom when its target is reached (sets ZoomReached 1): CheckZoomComplete
  // (engine/ZoomEnd.h).
  std::function<void()> CheckZoomComplete;
  // Per-play set-up of the snap and the canceled-play roll: PrepareScrimmageSnap
  // (engine/SnapPreparation.h); tests may script it.
  std::function<void()> PrepareScrimmageSnap;
  // Called timeouts before the snap (engine/Timeouts.h); tests may script them.
  std::function<void()> TakeDefenseTimeoutBeforeSnap;
  std::function<void()> TakeOffenseTimeoutBeforeSnap;
  // Keeps the formation names of the play for the analysis lists: RecordPlayFormationNames.
  std::function<void()> RecordPlayFormationNames;
  // The match-up sums before the snap: SetupPrePlayMatchups (engine/PrePlayMatchups.h).
  std::function<void()> SetupPrePlayMatchups;

  // ---- Scrimmage-play formulas and the stages after the snap ----
  // The ball carrier's six real-season figures; "Y" when the ball is fumbled: RollFumble.
  std::function<std::string(double fumbles, double rushingAttempts, double receptions,
                            double puntReturns, double kickoffReturns, double timesSacked)>
      RollFumble;
  // The pass result code ("C", "X", "I", "K", "S", "R"): ComputePassResult (the five figures
  // are outputs only; manual entry makes the call "PASS").
  std::function<std::string(double attempts, double completions, double interceptions,
                            double rushingAttempts, double timesSacked, const std::string& call)>
      ComputePassResult;
  // Yards of a completion: ComputePassYards (the passer's yards per completion, the
  // receiver's longest catch).
  std::function<int16_t(double yardsPerCompletion, int32_t longestReception)> ComputePassYards;
  // Yards lost on a sack (at most -1; manual entry: the typed yards): ComputeSackYards.
  std::function<int16_t(const std::string& call)> ComputeSackYards;
  // Yards of an interception return: ComputeInterceptionReturnYards.
  std::function<int16_t(double yardsPerReturn)> ComputeInterceptionReturnYards;
  // The choosers of the credited players (engine/formulas/CreditedPlayers.h); tests may
  // script them.
  std::function<int32_t(const std::string& call)> FindTackler;
  std::function<void()> FindInterceptor;
  std::function<void()> FindSacker;
  std::function<void()> PickBigHoleBlocker;
  std::function<void()> PickBadRunBlocker;
  std::function<void()> PickPassPlayBlocker;
  std::function<void()> PickTippedPassDefender;
  std::function<void()> PickPassRushers;
  std::function<void()> FindPassDeflector;
  // Who recovers a loose ball, his return and its score: ResolveFumble (no narration lines yet).
  std::function<void()> ResolveFumble;
  // The presentation of a resolved play (narration/PlayPresentation.h); tests may script it.
  std::function<void()> ShowPlayByPlay;
  // The scoreboard while the game window shows it; the coverage match-ups.
  std::function<void()> DisplayScoreboard;
  std::function<void()> AssignCoverageMatchups;
  // Writes the game in progress to Game.GameFileName in the box-score file layout (a
  // snapshot's ".HAL" while SavingGameSnapshot is "Y"); true when the file is in place.
  // Default: the box-score file writer, through session/GameEndServices.h; tests may script it.
  std::function<bool()> WriteBoxScoreFile;
  // Stages of the snap (their routines in engine/ and narration/).
  std::function<void()> SetBaselineDefenseForAnalysis;
  std::function<void()> RestoreDefenseCallAfterAnalysis;
  std::function<void()> AddMilestoneLines;
  std::function<void()> CheckPlayInjuries;
  std::function<void()> MarkBigPlayAndFlagLine;
  std::function<void()> BuildPlayPlayerNotes;
  std::function<void()> BuildNarratorSynopsis;
  std::function<void()> CheckPlayPenalties;
  std::function<void()> SetChallengeableCall;
  std::function<void()> RecordChallengeOutcome;
  std::function<void()> WriteTickerSnapshot;
  std::function<void()> EndZoomAtTimeMark;
  std::function<void()> OfferDefenseTimeoutOption;

  // ---- Snap preparation services built elsewhere ----
  // Changes the game's weather during play: ChangeGameWeather (engine/WeatherChange.h).
  std::function<void()> ChangeGameWeather;
  // Takes the injured player League.CurrentPlayerIndex of side League.CurrentTeamSlot off
  // the field: RemoveInjuredPlayer (engine/InjuredPlayers.h); tests may script it.
  std::function<void()> RemoveInjuredPlayer;
  // Appends the injury history line of that player: WriteInjuryHistory
  // (engine/InjuryTexts.h); tests may script it.
  std::function<void()> WriteInjuryHistory;
  // The lines and the ejection after a scuffle: RollFightEjections (engine/InjuryEvents.h);
  // tests may script it.
  std::function<void()> RollFightEjections;

  // ---- Periods ----
  // Tells that a resting player may play again (side, roster slot) and puts him back:
  // AnnouncePlayerAvailable (engine/InjuredPlayers.h); tests may script it.
  std::function<void(int side, int slot)> AnnouncePlayerAvailable;

  EngineHooks();
};

extern EngineHooks Engine;

}  // namespace gv
