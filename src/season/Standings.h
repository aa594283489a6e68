#pragma once
// The league's standings: every team's standings key and tie-break measures worked out from
// the league files, the order inside each division, and the two seed tables of each
// conference (division winners, then every other team) that the playoff creation copies.
//
// RankTeamsWithTiebreakers recomputes everything from "TEAMS", "TEAMMISC" and "SCORES" on
// each call and keeps nothing between calls; it writes no file. The values it fills
// (`Standings`) are in stats/StandingsState.h, where the game's narration reads them.
#include <cstdint>
#include <vector>

#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "platform/OneBased.h"
#include "stats/GameFilm.h"
#include "stats/StandingsState.h"

namespace gv {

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

// The conference of a team number: 1 or 2 for teams 1 to 72 by their division; for teams 73
// to 192, 3 + Int((team - 48) / 12).
int ConferenceOfTeamNumber(int team);
// Whether division d (1 to 18) has a name or holds a team in use: the lists that offer
// divisions offer only those.
bool DivisionNamed(int d);
// Division d's name as a list of divisions shows it: its name, and when another named division
// has the same name (the "East" of each conference), " (Conference c)" after it.
std::string DivisionChoiceName(int d);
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
