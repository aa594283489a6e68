#pragma once
// What the game flow needs of the parts of the program that are built elsewhere: the snap
// sequencer, the computer coaches, the fatigue model, the narration, the field display, the
// game set-up window and the routines of the play stages that later work fills. Each entry
// has a plain default that leaves the game as the real routine would where the play routines
// rely on it, and never marks a step as done; the owners install their routine (or the call
// becomes a direct call when they land), and tests script the entries to see what the play
// asks for.
#include <cstdint>
#include <functional>
#include <string>


namespace gv {

struct EngineHooks {
  // ---- Snap sequencer and computer coaching ----
  // Runs the next step of the game by PlayboxState. Default: nothing (the caller's state
  // stands, so a test sees what was asked for).
  std::function<void()> SetPlaybox;
  // Sets up the first play box of a prepared game. Default: nothing in a scenario game;
  // otherwise PlayboxState "COINTOSS", the ball to side 2 (to the host's side while this
  // program hosts an internet game), the defence to the other side, then "GAMESTART-1".
  // The pre-game roster pass of each side is left to the owner.
  std::function<void()> StartGamePlaybox;
  // Counts the defence's backs and linebackers free for double coverage
  // (DoubleCoverBacks, DoubleCoverLinebackers). Default: nothing.
  std::function<void()> ClassifyDefenderPosition;

  // ---- Fatigue ----
  // One fatigue step (a break while FatigueBreakUpdate is 1). Default: nothing.
  std::function<void()> UpdateFatigueMeters;

  // ---- Game window and field ----
  // Defaults: nothing (the field stays as drawn, FieldExpandedForVideo stays 0).
  std::function<void()> ExpandFieldForVideo;
  std::function<void()> RedrawField;
  // Rolls the weather from the stadium and the set-up month. Default: does nothing when
  // WeatherChosen is 1, ResumedGame "Y" or GameSetupAccepted 1; otherwise only sets
  // WeatherChosen to 1 (no weather is rolled).
  std::function<void()> SetWeather;
  // The footing of the next play by the weather. Default: nothing.
  std::function<void()> SetWeatherFootingModifier;

  // ---- Play stages that later work fills ----
  // Ends a drive zoom when its target is reached (sets ZoomReached 1). Default: nothing.
  std::function<void()> CheckZoomComplete;
  // Per-play set-up of the snap and the canceled-play roll. Default: nothing.
  std::function<void()> PrepareScrimmageSnap;
  // Called timeouts before the snap. Defaults: nothing.
  std::function<void()> TakeDefenseTimeoutBeforeSnap;
  std::function<void()> TakeOffenseTimeoutBeforeSnap;
  // Keeps the formation names of the play for the analysis lists. Default: nothing.
  std::function<void()> RecordPlayFormationNames;
  // The period-end note and the scoring summary line. Defaults: nothing.
  std::function<void()> AddPeriodEndNote;
  std::function<void()> AppendScoreLine;
  // Matchups and play-call panels before the snap. Default: nothing.
  std::function<void()> SetupPrePlayMatchups;

  EngineHooks();
};

extern EngineHooks Engine;

}  // namespace gv
