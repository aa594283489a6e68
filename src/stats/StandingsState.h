#pragma once
// The league's standings as plain values: every team's standings key and tie-break measures,
// the order inside each division, and the two seed tables of each conference. The season's
// standings routines fill them (season/Standings.h); the game's narration reads a team's place
// in its division, so the values sit in the game layer.
#include <cstdint>
#include <vector>

#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "platform/OneBased.h"
#include "stats/GameFilm.h"

namespace gv {

inline constexpr int StandingsDivisionCount = 18;
inline constexpr int MostDivisionTeams = 12;
// Places of each conference's two seed tables (the playoff creation reads 1 to 20).
inline constexpr int ConferenceSeedCount = 20;

// The table a tie-break fills at TiePlace.
enum class TieTable { Division, WildCard, DivisionWinner };

struct StandingsState {
  // ---- League structure ----
  ByTeam<int> TeamConference;
  OneBased<int, StandingsDivisionCount> DivisionTeamCount;  // teams in use of each division
  OneBased<int, 2> ConferenceDivisionCount;                 // divisions 1 to 8 of c with a team in use
  OneBased<int, 2> ConferenceWildCardCount;                 // teams in use of c that won no division

  // ---- Inputs, read on every call ----
  ByTeamTouched<TeamRecord> RankingTeams;
  std::vector<ScoreRecord> RankingScores;
  long ScoreRecordCount = 0;

  // ---- Per-team values ----
  int StandingsPhase = 1;  // 1 before the season's first game (real-life records), else 2
  ByTeam<double> StandingsKey;
  ByTeam<double> DivisionKey;
  ByTeam<double> ConferenceKey;
  ByTeam<ByTeam<int>> HeadToHeadWins;  // [opponent][team]: the team's wins over the opponent
  ByTeam<double> StrengthOfVictory;
  ByTeam<double> StrengthOfSchedule;
  ByTeam<double> ConferenceNetPoints;
  ByTeam<int> PointsRank;         // 1 = most points per game
  ByTeam<int> PointsAllowedRank;  // 1 = fewest allowed per game
  ByTeam<int> PlacedFlag;
  ByTeam<int> DivisionPlace;

  // ---- Outputs (team numbers; 0 empty) ----
  OneBased<OneBased<int, StandingsDivisionCount>, MostDivisionTeams> DivisionStandings;  // [place][division]
  OneBased<OneBased<int, 2>, ConferenceSeedCount> DivisionWinnerSeeds;                // [seed][conference]
  OneBased<OneBased<int, 2>, ConferenceSeedCount> WildCardSeeds;                      // [seed][conference]

  // ---- The tie being broken ----
  double TiedKey = 0;
  int TieBreakStep = 0;
  TieTable TieTarget = TieTable::Division;
  int TiePlace = 0;       // the place (or seed) being filled
  int TieConference = 0;  // c of a wild-card or seed tie; the division of a division tie
  int TieGroupFirst = 1;  // the team numbers the tied teams are taken from
  int TieGroupLast = MaxTeamNumber;
};

extern StandingsState Standings;

}  // namespace gv
