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
// Plays of one game at most; the per-play tables hold one entry each.
inline constexpr int MaxGamePlays = 300;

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

  // ---- Values of the snap the run formula reads and writes ----
  // Modes: 1 while the formulas only evaluate a candidate call (no draw); 1 while the game
  // window fills its analysis lists (the formulas then compute nothing).
  int32_t PlayAnalysisActive = 0;
  int32_t AnalysisListsBusy = 0;
  int32_t PlayCount = 0;  // plays of the game so far; the current play's values go at + 1
  int32_t GameQuarter = 0;  // 1..4, 5 and up overtime periods
  BySide<int32_t> TeamScore;
  int32_t CurrentDown = 0;   // 1..4
  int32_t YardsToGo = 0;     // 0 = goal to go
  int32_t YardsToGoal = 0;   // 1..99, the ball spot
  // Play results ("Y"/"N" texts unless said otherwise).
  std::string TouchdownScored = "N";
  std::string SafetyScored = "N";
  std::string FumbleResult = "N";  // "N", "Y", then "O" or "D"
  std::string HoldShortOfGoal;     // "Y": a run reaching the goal line stops short of it
  int32_t BreakawayPlay = 0;       // 1 on a long scoring run (the video slows the pursuit)
  double RunPlayPercent = 0;       // expected share of runs, 40..60
  int32_t BustedPlayOdds = 0;
  std::string PlayedOffenseCall;
  int32_t CoverageCushion = 0;  // -5 (tight) .. 5 (loose)
  OneBased<std::string, 11> ReceiverCoverageDepth;  // [offensive lineup slot]
  // The call of the snap.
  std::string OffensePlayCall;
  std::string PassRoute;
  std::string PlayedPassRoute;
  std::string RunDirection;     // "L", "R" or ""
  int32_t BallCarrier = 0;      // roster slot of the runner or target
  int32_t BallCarrierSlot = 0;  // his offensive lineup slot 1..11 (6 the quarterback)
  int32_t PasserSlot = 0;
  int32_t DirectSnapSlot = 0;
  int32_t OffenseTempo = 0;  // 0 normal, 1 hurry-up, 3 run the clock
  int32_t NoHuddleOn = 0;
  int32_t AudibleCalled = 0;
  std::string MustPass;
  std::string QbRollout;
  std::string PlayAction;
  int32_t RoutePlusOption = 0;
  int32_t ComboPassOn = 0;
  OneBased<int32_t, 5> ComboPassRoutes;  // [receiver slot]
  int32_t PlayListCallActive = 0;
  int32_t TrackerExempt = 0;  // 1: the call was made generically and gets no tendency level
  // The defence of the snap.
  std::string DefensiveStyle;     // "NORMAL", "CONSERVATIVE" ...
  std::string DefensiveRunFocus;  // "INSIDE", "OUTSIDE", "LEFT", "RIGHT", "NORMAL"
  int32_t KeyedRunner = 0;        // roster slot of the runner the defence keys on, 0 none
  OneBased<int32_t, 5> DoubledReceivers;  // roster slots double-covered, 0 none
  int32_t RunSupportOn = 0;
  int32_t FreeSafetyFormationSlot = 0;
  int32_t BlitzerCount = 0;
  std::string SafetyBlitz = "N";
  std::string CornerBlitz = "N";
  // Team figures prepared for the game [side]: real yards per completion, share of running
  // plays in percent (25..75) and reception-weighted receiving rating; 0 until computed.
  BySide<double> TeamYardsPerCompletion;
  BySide<double> TeamRunPercent;
  BySide<double> TeamReceivingQuality;
  // Match-up sums of the snap, set before it from the lineups.
  double DefenseRunPoints = 0;
  double OffenseRunBlockPoints = 0;
  double BacksRunBlockPoints = 0;
  double BaseBacksRunBlockPoints = 0;
  double DefenseOverallPoints = 0;
  double DefenseEraYardsPerCarry = 0;
  double CoverageShare = 0;
  int32_t DoubleCoverCount = 0;
  int32_t DoubleCoverBacks = 0;
  int32_t FirstBackPlayer = 0;
  // Analysis values of the game's plays [play number]; a write past the last play is
  // dropped.
  OneBased<double, MaxGamePlays> PlayAnalysisRunAverage;
  OneBased<double, MaxGamePlays> PlayAnalysisRunMedian;
  OneBased<int32_t, MaxGamePlays> PlayAnalysisGainPct;
  OneBased<double, MaxGamePlays> PlayAnalysisRunTdPct;
  OneBased<int32_t, MaxGamePlays> PlayAnalysisFirstDownPct;
  // Counters of the statistics-check report, only ever added to.
  int64_t StatCheckRunPointsTotal = 0;
  double StatCheckRunBlockTotal = 0;
  int32_t StatCheckRunPlays = 0;
  OneBased<int32_t, 6> StatCheckRunsBySituation;  // 1st, 2nd, 3rd 0-2, 3rd 3-7, 3rd 8+, 4th down
  OneBased<int32_t, 6> StatCheckRushYardsBySituation;
  OneBased<int32_t, 2> StatCheckRedZoneRuns;  // inside the 10, inside the 20
  OneBased<int32_t, 2> StatCheckRedZoneRushYards;
  OneBased<int32_t, 3> StatCheckRushTdByDistance;  // under 10, under 20, 20 and more yards
  OneBased<int32_t, DefenseFormationCount> StatCheckRunCount;  // [defensive formation]
  OneBased<int32_t, DefenseFormationCount> StatCheckRunYards;
  int32_t StatCheckRunTotal = 0;
  int32_t StatCheckRunYardsTotal = 0;
};

extern GameState Game;

}  // namespace gv
