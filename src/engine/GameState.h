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
// Periods the line score keeps per side: four quarters and one overtime period.
inline constexpr int ScorePeriods = 5;
// Entries the play log, the drive lines and the highlights hold at most.
inline constexpr int MaxPlayLogEntries = 500;
inline constexpr int MaxScoringLines = 50;
inline constexpr int MaxDriveLines = 50;
inline constexpr int MaxBoxHighlights = 50;
inline constexpr int MaxInjuryReportLines = 30;

template <class T>
using BySide = OneBased<T, SideCount>;

// One entry of the play log: the situation before the snap and what the play routines
// wrote about it, each field blank-padded to its width when the entry is stored (100
// characters in all).
struct BoxTextLine {
  std::string DownAndDistance;  // 5
  std::string Spot;             // 6
  std::string Clock;            // 6, minutes, ":" and two-digit seconds
  std::string Summary;          // 25
  std::string Personnel;        // 3
  std::string OffenseCall;      // 21
  std::string Front;            // 7
  std::string DefenseCall;      // 21
  std::string Score;            // 6, the play's result
};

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

  // ---- The game's record for the box score: launch marks, weather, score, texts, side
  // totals and the play log (kept by the game flow, the play statistics and the end of
  // game; the printed box score reads them) ----
  std::string ScenarioGameActive = "N";
  int32_t PlayoffGameNumber = 0;     // 15 the championship game
  int32_t InternetHostTeamSide = 0;  // 0 no internet game
  int32_t GameParkIndex = 0;         // stadium record, 0 none
  int32_t GameTemperature = 0;
  std::string WindText;
  std::string PrecipitationText;
  int32_t PointSpread = 0;          // 0 even
  int32_t PointSpreadFavorite = 0;  // 0 none, 1, 2
  std::string GameMvpName;
  int32_t GameQuarter = 1;  // 5 and up overtime periods
  std::string GameOver = "N";
  BySide<int32_t> TeamScore;
  BySide<OneBased<int32_t, ScorePeriods>> QuarterScores;  // [side][period]
  OneBased<std::string, MaxScoringLines> ScoringLines;
  int32_t ScoringLineCount = 0;
  OneBased<int32_t, MaxScoringLines> ScoringLineFilmRecord;
  OneBased<std::string, MaxDriveLines> DriveLines;
  int32_t DriveLineCount = 0;
  OneBased<int32_t, MaxDriveLines> DriveLineFilmRecord;
  OneBased<std::string, MaxBoxHighlights> BoxHighlightLines;
  int32_t BoxHighlightCount = 0;
  OneBased<int32_t, MaxBoxHighlights> BoxHighlightFilmRecord;
  BySide<OneBased<std::string, MaxInjuryReportLines>> TeamInjuryReport;
  BySide<int32_t> TeamInjuryReportCount;
  std::string InjuryStatusUpdate;  // ", "-separated notes "<name> OK"
  // Side totals of the game that the team tables of a slot do not hold.
  BySide<int32_t> TeamFirstDowns;
  BySide<int32_t> TeamSackYardsLost;
  BySide<int32_t> TeamNetOffense;
  BySide<int32_t> TeamTurnovers;
  BySide<int32_t> TeamPenalties;
  BySide<int32_t> TeamPenaltyYards;
  BySide<int32_t> ThirdDownAttempts;
  BySide<int32_t> ThirdDownConversions;
  BySide<int32_t> FourthDownAttempts;
  BySide<int32_t> FourthDownConversions;
  OneBased<BoxTextLine, MaxPlayLogEntries> PlayLog;
  int32_t PlayLogCount = 0;
  OneBased<int32_t, MaxPlayLogEntries> PlayLogFilmRecord;
};

extern GameState Game;

}  // namespace gv
