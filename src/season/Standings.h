#pragma once
// The league's standings: every team's standings key and tie-break measures worked out from
// the league files, the order inside each division, and the two seed tables of each
// conference (division winners, then every other team) that the playoff creation copies.
//
// RankTeamsWithTiebreakers recomputes everything from "TEAMS", "TEAMMISC" and "SCORES" on
// each call and keeps nothing between calls; it writes no file.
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
// A record of more games than this is no real season: its key is that of a team without games.
inline constexpr int MostSeasonGames = 50;

// The tie-break procedures. Each tries one criterion of its list (TieBreakStep) per call.
enum class TieProcedure {
  Division,            // places inside a division
  WildCardDivisionPair,  // two tied wild cards of one division
  WildCardPair,        // two tied wild cards of different divisions
  WildCardGroup,       // three or more tied wild cards
  DivisionWinnerPair,  // two tied division winners
  DivisionWinnerGroup  // three or more tied division winners
};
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

// The conference of a team number: 1 or 2 for teams 1 to 72 by their division; for teams 73
// to 192, 3 + Int((team - 48) / 12).
int ConferenceOfTeamNumber(int team);
// The team-number range of division d (1 to 18).
int DivisionFirstTeam(int d);
int DivisionLastTeam(int d);

// A standings key from a record: (percentage x 100000) + wins - losses, the percentage counting
// a tie as half a win (from `rulesYear` 1971 back, ties do not count). 0.5 without games or
// with more than a season's games.
double StandingsKeyOf(int wins, int losses, int ties, int rulesYear);
// A division or conference key: 10000 x percentage + (wins + half the ties) - losses; 5000
// without such games.
double SubRecordKey(int wins, int losses, int ties);

// Rebuilds every team's home, division and conference wins, losses and ties in memory
// (TeamMiscRecords) from the score records: each game is taken once, from the home side's record.
void TallyHomeDivisionConferenceRecords(const std::vector<ScoreRecord>& scores);

// Ranks the league (loaded, with the main screen's team grid built): fills DivisionStandings,
// WildCardSeeds, DivisionWinnerSeeds and DivisionPlace and leaves every per-team value set.
// With a team grid of fewer than 10 columns the three tables are left empty.
void RankTeamsWithTiebreakers();

// Applies criterion TieBreakStep of `procedure` to the teams tied at TiedKey (those with
// PlacedFlag 0 in the tie's group). When it singles out one team, that team takes TiePlace
// of TieTarget, its PlacedFlag becomes 1 and the result is true; otherwise nothing changes.
// The last criterion of every list always places a team.
bool BreakTie(TieProcedure procedure);
// The number of criteria of a procedure's list.
int TieBreakStepCount(TieProcedure procedure);
// The procedures by name, each BreakTie of its kind.
bool BreakDivisionTie();
bool BreakWildCardDivisionPairTie();
bool BreakWildCardPairTie();
bool BreakWildCardGroupTie();
bool BreakDivisionWinnerPairTie();
bool BreakDivisionWinnerGroupTie();

// The playoff seeds of conferences 1 and 2: every team that won no division takes a wild-card
// seed, then the division winners take theirs, by standings key with ties broken step by step
// by the procedures above; two division winners level on key whose lower seed won more of
// their meetings change places.
void SeedWildCards();
void SeedDivisionWinners();

}  // namespace gv
