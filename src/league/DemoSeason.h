#pragma once
// The demo league's real season, team by team: each team's season drawn around the league
// averages of the demo season (as the league-era table holds them), with league totals that
// match those averages and the identities a real season keeps (interceptions made equal
// interceptions thrown, sacks made equal times sacked, wins equal losses league-wide).
#include <vector>

namespace gv {

// One team's real season.
struct DemoTeamSeason {
  int RushAttempts = 0, RushYards = 0, RushTouchdowns = 0;
  int PassAttempts = 0, PassCompletions = 0, PassYards = 0, PassTouchdowns = 0;
  int PassInterceptions = 0, TimesSacked = 0;
  // What its defence did.
  int SacksMade = 0, InterceptionsMade = 0;
  int Punts = 0, PuntYards = 0;
  int FieldGoalsAttempted = 0, FieldGoalsMade = 0;
  int PuntReturns = 0, PuntReturnYards = 0, KickReturns = 0, KickReturnYards = 0;
  int Wins = 0, Losses = 0, Ties = 0;
};

// The seasons of teams 1 to baseWins.size() (entry t - 1 is team t) in season `year` of
// `games` games, each team's won-lost record taken from its base wins and evened out so the
// league's wins equal its losses (one tie when the league's games are odd). The same
// arguments always give the same seasons; the league-era table must be loaded.
std::vector<DemoTeamSeason> PlanDemoSeason(int year, int games, const std::vector<int>& baseWins);

// `total` shared out in whole parts in proportion to `weights` (the largest remainders
// rounded up, the earlier entry first on a tie); equal parts when every weight is 0. The
// parts always add up to `total`.
std::vector<int> ShareOut(int total, const std::vector<double>& weights);
// The same with no part above its cap; a part's excess goes to the others by weight. The
// parts add up to `total` as long as the caps allow it.
std::vector<int> ShareOutCapped(int total, const std::vector<double>& weights, const std::vector<int>& caps);

}  // namespace gv
