#pragma once
// The values of the game in progress, read and written directly by the play routines, the
// lineups and the game windows. There is one game at a time. Side numbers are 1 (visiting
// team, team slot 1) and 2 (home team, team slot 2); flags written "Y"/"N" are one-letter
// texts.
//
// So far this holds the formation and defensive-call values that
// the team lineups and the formation choice of each snap work on; the rest of the game's
// values join it as the game flow is built.
#include <cstdint>
#include <string>

#include "league/LeagueState.h"
#include "platform/OneBased.h"

namespace gv {

inline constexpr int SideCount = 2;

template <class T>
using BySide = OneBased<T, SideCount>;

struct GameState {
  // The session flags (game type, coach kinds) live in Session (league/SessionFlags.h).
  // 1 when the user put a resting player back in before his rest ended: [side][roster slot].
  BySide<OneBased<uint8_t, RosterSize>> RestingPlayerForcedIn;

  // ---- Possession and the play box ----
  std::string PlayboxState;  // the call the next snap waits for ("KICKOFF", "OFFENSE" ...)
  uint16_t OffenseSide = 0;
  uint16_t DefenseSide = 0;

  // ---- Formations of the snap ----
  int32_t OffenseFormation = 0;  // 1..13
  int32_t DefenseFormation = 0;  // 1..16
  // The offensive and defensive formation whose personnel tables the snap uses (a flex
  // formation takes the personnel of the formation the game plan names for it).
  int32_t OffenseFormationTableIndex = 0;
  int32_t FormationTableIndex = 0;
  int32_t PreviousOffenseFormation = 0;
  int32_t PreviousDefenseFormation = 0;
  // The flex formation each side played at the start of its last drive (rotation).
  BySide<int32_t> LastOffenseFormation;
  BySide<int32_t> LastDefenseFormation;
  std::string StrongSide;     // "R" or "L"
  int32_t BackfieldSet = 0;   // backfield set of the offence, 0 the formation's own

  // ---- Defensive call ----
  int32_t SelectedQuickDefense = 0;
  int32_t ChosenDoubleCoverageDbs = 0;  // -1 none chosen
  BySide<int32_t> QbSpy;
  int32_t IdlePlayFlagA = 0;
  int32_t IdlePlayFlagB = 0;
  int32_t BlitzDisguiseOption = 0;
  int32_t ShownCoverageDepth = 0;
  std::string DefensiveCall;  // "BASIC" ...
  std::string PreviousDefensiveCall;
  std::string CoverageType;  // "MAN" or "ZONE"
  std::string PreviousCoverageType;
  BySide<std::string> SideCoverageType;  // each side's chosen coverage
  std::string CoverageDepth;             // "NORMAL" ...
  std::string PreviousCoverageDepth;
  std::string PreviousRunFocus;

  // ---- Values of the snap that the play narration reads and writes ----
  // Situation and score (side 1 visitor, side 2 home).
  int16_t GameQuarter = 0;          // 1..4, 5 and up overtime
  int32_t QuarterSecondsLeft = 0;
  int16_t CurrentDown = 0;
  int16_t YardsToGo = 0;            // 0 = inches
  int16_t YardsToGoal = 0;          // 1..99
  BySide<int32_t> TeamScore;
  int16_t ScoreMargin = 0;          // offence's points minus the defence's, before the snap
  int16_t DrivePlays = 0;
  int16_t DriveYards = 0;
  int16_t DriveSecondsElapsed = 0;
  // The play and its calls.
  int16_t PlayCategory = 0;         // 0 none, 1 run, 2 pass, 3 punt, 4 field goal, 5 kickoff, 6 try kick
  std::string TryChoice;            // "TRYONE", "TRYTWO", empty; "2YES"/"2NO" after a two-point play
  std::string OffensePlayCall;      // upper-case call of the snap ("SPIKE", "QBKNEEL" ...)
  std::string PlayedOffenseCall;    // the call as resolved ("FAKE..." for fakes)
  std::string PuntPlayCall;         // the punt call kept for the play ("PUNTQUICK" ...)
  int16_t OffenseTempo = 0;         // 0 normal, 1 hurry-up, 3 let the clock run
  int16_t PasserSlot = 0;           // roster slot of the passer
  int16_t DirectSnapSlot = 0;       // lineup slot of a direct-snap player, 0 normal
  int16_t HardCountOn = 0;
  std::string NoHuddleOn = "N";
  std::string ShotgunFormation = "N";
  int16_t PistolFormation = 0;
  std::string MotionCalled = "N";
  OneBased<int16_t, 3> RbWideFlags;     // backs 1..3 split wide
  OneBased<int16_t, 3> RbWidePlayers;   // their roster slots
  OneBased<int16_t, 3> TeWideFlags;     // tight ends 1..3 split wide
  OneBased<int16_t, 3> TeWidePlayers;
  int16_t RunSupportOn = 0;             // 1 free safety in run support
  int16_t FreeSafetyFormationSlot = 0;  // his defensive lineup slot
  int16_t KeyedRunner = 0;              // roster slot keyed on, 0 none
  OneBased<int16_t, 5> DoubledReceivers;  // roster slots double-covered, 0 empty
  int16_t AudibleCalled = 0;
  int16_t AudibleApplied = 0;
  std::string RunDirection;             // "L" or "R"
  // Players the formulas drew for the play.
  int16_t BallCarrier = 0;              // roster slot of the runner or pass target
  int16_t BallCarrierSlot = 0;          // his offensive lineup slot 1..6
  std::string TacklerName;
  std::string DeflectorName;
  OneBased<int16_t, RosterSize> BlitzFlags;        // by the defence's roster slot: 1 blitzes
  int16_t BlitzerCount = 0;
  OneBased<int16_t, RosterSize> CoveringDefender;  // by the offence's roster slot: his man-coverage defender
  // Result of the play.
  int16_t YardsGained = 0;
  std::string PassResult;               // "C", "X", "I", "K", "R", " ", empty
  std::string FumbleResult = "N";       // "Y", "D", "O", "N"
  std::string TouchdownScored = "N";
  std::string SafetyScored = "N";
  std::string EndedOutOfBounds = "N";
  int16_t PassDepth = 0;
  int16_t BallSpotYardLine = 0;         // where a pass was caught; 0 or less: in the end zone
  double BadSnapOdds = 0;               // 1-in-n chance of a bad snap, 0 none
  std::string FumbledPitch = "N";
  std::string KickResultCode;
  std::string FieldGoalResult;
  std::string KickoffNoReturn = "N";
  // Fouls.
  std::string PreSnapFoul = "N";        // "OFFPRE", "DEFPRE", "DELAY", "N"
  std::string PenaltyKindCode;
  std::string PenaltyOnPlay = "N";
  int16_t FreePlayPending = 0;
  int16_t TakeDelayPenalty = 0;
  // Set by the narration for the driver.
  int16_t PreSnapMovementCalled = 0;
  int16_t PlayerNotReady = 0;
  std::string UnsetFumbleMark = "N";
  std::string MeasurementCallPhrase;
  std::string MeasurementResultPhrase;
  int16_t FirstDownMentioned = 0;
  int16_t TouchdownCelebration = 0;
  // Weather.
  double FootingModifier = 0;           // below 0 on a wet field
};

extern GameState Game;

}  // namespace gv
