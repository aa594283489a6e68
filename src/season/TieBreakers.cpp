// The criteria that separate teams level on standings key, and the order in which each
// tie-break procedure tries them.
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "league/LeagueLoad.h"
#include "platform/Texts.h"
#include "season/Standings.h"

namespace gv {

namespace {

auto& S() { return Standings; }

// Each value is one case in Apply. HeadToHeadPercentage stands in no list; BreakTie puts it in
// place of HeadToHeadWins for division ties of three or more teams.
enum class Criterion {
  HeadToHeadWins,
  HeadToHeadPercentage,
  HeadToHeadSweep,
  DivisionRecord,
  ConferenceRecord,
  CommonGames,
  StrengthOfVictory,
  StrengthOfSchedule,
  CombinedRanking,
  ConferenceNetPoints,
  NetPoints,
  SeasonTotalsMargin,
  LeagueRanking,
  TouchdownFigures,
  NeverDecides,
  LastResort
};

using C = Criterion;

// In each list, step n is entry n - 1. LastResort must stay the final entry: BreakTie holds larger
// steps at the end of the list, and a caller stepping on relies on that entry to place a team.
constexpr std::array<Criterion, 10> DivisionList = {C::HeadToHeadWins,    C::DivisionRecord,     C::CommonGames,
                                                    C::ConferenceRecord,  C::StrengthOfVictory,  C::StrengthOfSchedule,
                                                    C::CombinedRanking,   C::NetPoints,          C::SeasonTotalsMargin,
                                                    C::LastResort};
// Must keep the same length as DivisionList, because TieBreakStepCount answers with that list's
// size for the pair procedures too.
constexpr std::array<Criterion, 10> PairList = {C::HeadToHeadWins,     C::ConferenceRecord,    C::CommonGames,
                                                C::StrengthOfVictory,  C::StrengthOfSchedule,  C::CombinedRanking,
                                                C::ConferenceNetPoints, C::NetPoints,          C::SeasonTotalsMargin,
                                                C::LastResort};
constexpr std::array<Criterion, 9> GroupList = {C::HeadToHeadSweep,    C::ConferenceRecord,   C::CommonGames,
                                                C::StrengthOfVictory,  C::StrengthOfSchedule, C::CombinedRanking,
                                                C::NetPoints,          C::SeasonTotalsMargin, C::LastResort};

// Two wild cards of one division: twelve steps, searched and counted among the two tied teams.
constexpr std::array<Criterion, 12> DivisionPairList = {
    C::HeadToHeadWins,     C::DivisionRecord,  C::CommonGames,   C::ConferenceRecord,
    C::StrengthOfVictory,  C::StrengthOfSchedule, C::LeagueRanking, C::CombinedRanking,
    C::NeverDecides,       C::NetPoints,       C::TouchdownFigures, C::LastResort};

bool IsGroup(TieProcedure p) { return p == TieProcedure::WildCardGroup || p == TieProcedure::DivisionWinnerGroup; }

bool IsWinnerTie(TieProcedure p) {
  return p == TieProcedure::DivisionWinnerPair || p == TieProcedure::DivisionWinnerGroup;
}

// Reads place 1 of the team's division, so the division tables must be filled before any division
// winner tie is broken.
bool IsDivisionWinner(int t) { return S().DivisionStandings[1][LeagueTables.TeamDivision[t]] == t; }

// The teams of the tie: unplaced, at the tied key, inside the tie's group; for wild cards and
// seeds of the tie's conference, for seeds division winners only.
std::vector<int> TiedTeams(TieProcedure p) {
  std::vector<int> tied;
  for (int t = std::max(S().TieGroupFirst, 1); t <= std::min(S().TieGroupLast, MaxTeamNumber); ++t) {
    // Keys are compared exactly, so TiedKey must be a copy of a team's StandingsKey and not a
    // rounded or recomputed figure.
    if (S().PlacedFlag[t] != 0 || S().StandingsKey[t] != S().TiedKey) continue;
    if (p != TieProcedure::Division && S().TeamConference[t] != S().TieConference) continue;
    if (IsWinnerTie(p) && !IsDivisionWinner(t)) continue;
    tied.push_back(t);
  }
  return tied;
}

// In a division tie the second index is the division, so TieConference must then hold the division
// number. Setting PlacedFlag takes the team out of the next TiedTeams list; without it the team
// could be placed twice.
void Place(int t) {
  switch (S().TieTarget) {
    case TieTable::Division: S().DivisionStandings[S().TiePlace][S().TieConference] = t; break;
    case TieTable::WildCard: S().WildCardSeeds[S().TiePlace][S().TieConference] = t; break;
    case TieTable::DivisionWinner: S().DivisionWinnerSeeds[S().TiePlace][S().TieConference] = t; break;
  }
  S().PlacedFlag[t] = 1;
}

// The common pattern: the one team with the best value (highest, or lowest) takes the place.
// Teams for which `takesPart` is false are left out.
bool Decide(const std::vector<int>& tied, const std::function<double(int)>& value, bool lowest = false,
            const std::function<bool(int)>& takesPart = nullptr) {
  // Two passes: find the best value, then count who holds it. Teams left out keep the value 0, so
  // the second pass must repeat the takesPart test or that 0 could match the best.
  bool any = false;
  double best = 0;
  std::vector<double> values(tied.size());
  for (std::size_t i = 0; i < tied.size(); ++i) {
    if (takesPart && !takesPart(tied[i])) continue;
    values[i] = value(tied[i]);
    if (!any || (lowest ? values[i] < best : values[i] > best)) best = values[i];
    any = true;
  }
  if (!any) return false;
  int count = 0, chosen = 0;
  for (std::size_t i = 0; i < tied.size(); ++i) {
    if (takesPart && !takesPart(tied[i])) continue;
    if (values[i] == best) {
      ++count;
      chosen = tied[i];
    }
  }
  // A shared best decides nothing and drops nobody: values 0.75, 0.75 and 0.5 return false, and
  // all three teams go on to the next criterion.
  if (count != 1) return false;
  Place(chosen);
  return true;
}

bool Contains(const std::vector<int>& teams, int t) { return std::find(teams.begin(), teams.end(), t) != teams.end(); }

// Wins, losses and ties of team t in its own score records against the given opponents.
struct WonLost {
  int W = 0, L = 0, T = 0;
  int Games() const { return W + L + T; }
  // Without games the share is 0.5, level with an even record, which also avoids dividing by zero.
  double Share() const { return Games() == 0 ? 0.5 : (W + 0.5 * T) / Games(); }
};

WonLost RecordAgainst(int t, const std::function<bool(int)>& opponent) {
  WonLost r;
  for (const ScoreRecord& s : S().RankingScores) {
    if (s.TeamNumber != t || !opponent(s.OpponentNumber)) continue;
    if (s.Points > s.OpponentPoints) ++r.W;
    else if (s.Points < s.OpponentPoints) ++r.L;
    else ++r.T;
  }
  return r;
}

// A record from either side is enough to count as a meeting, while RecordAgainst reads only the
// team's own records.
bool Met(int a, int b) {
  for (const ScoreRecord& s : S().RankingScores)
    if ((s.TeamNumber == a && s.OpponentNumber == b) || (s.TeamNumber == b && s.OpponentNumber == a)) return true;
  return false;
}

bool InUse(int t) { return t >= 1 && t <= MaxTeamNumber && !Trim(League.TeamCityNames[t]).empty(); }

// The teams in use that have played every tied team (other than themselves).
std::vector<int> CommonOpponents(const std::vector<int>& tied, TieProcedure p) {
  std::vector<int> common;
  for (int o = 1; o <= MaxTeamNumber; ++o) {
    if (!InUse(o)) continue;
    if (p == TieProcedure::WildCardGroup &&
        (S().TeamConference[o] != S().TieConference || S().StandingsKey[o] != S().TiedKey))
      continue;
    bool all = true;
    // A tied team is not asked to have met itself, so tied teams can be common opponents too: when
    // A and B are tied and have met, both are in the list.
    for (int t : tied)
      if (t != o && !Met(o, t)) {
        all = false;
        break;
      }
    if (all) common.push_back(o);
  }
  return common;
}

// Eligibility of a group procedure's team: 0 when it lost its season series to another tied
// team or (wild cards) stands behind another tied team of its division, else 1.
double Eligibility(const std::vector<int>& tied, TieProcedure p, int t) {
  // Pairs and division ties get 1, so multiplying by this factor leaves their values unchanged. In
  // a group the result depends on who is still tied and can change after a placement.
  if (!IsGroup(p)) return 1;
  // An even series, or none, does not count against the team. With A over B, B over C and C over
  // A, all three get 0 and the products are level.
  for (int u : tied)
    if (u != t && S().HeadToHeadWins[t][u] > S().HeadToHeadWins[u][t]) return 0;
  if (p == TieProcedure::WildCardGroup)
    for (int u : tied)
      if (u != t && LeagueTables.TeamDivision[u] == LeagueTables.TeamDivision[t] &&
          S().DivisionPlace[u] < S().DivisionPlace[t])
        return 0;
  return 1;
}

double TeamGames(int t) {
  const TeamRecord& r = S().RankingTeams[t];
  return static_cast<double>(r.Wins) + r.Losses + r.Ties;
}

bool Apply(Criterion c, TieProcedure p, const std::vector<int>& tied) {
  auto f = [&](int t) { return Eligibility(tied, p, t); };
  switch (c) {
    // HeadToHeadWins[a][b] is read as the wins of b over a, so each team's value is its wins over
    // the other. Meetings split 1-1 leave both at 1 and decide nothing.
    case C::HeadToHeadWins:
      if (tied.size() != 2) return false;
      return Decide(tied, [&](int t) { return S().HeadToHeadWins[t == tied[0] ? tied[1] : tied[0]][t]; });
    case C::HeadToHeadPercentage:
      return Decide(tied, [&](int t) {
        return RecordAgainst(t, [&](int o) { return o != t && Contains(tied, o); }).Share();
      });
    // A team must lead its series with each other tied team; a rival it has not met stands at 0-0
    // and blocks the sweep. Two teams cannot both lead the same series, so at most one qualifies
    // and the loop order does not matter.
    case C::HeadToHeadSweep:
      for (int t : tied) {
        bool sweeps = true;
        for (int u : tied)
          if (u != t && S().HeadToHeadWins[u][t] <= S().HeadToHeadWins[t][u]) sweeps = false;
        if (sweeps) {
          Place(t);
          return true;
        }
      }
      return false;
    case C::DivisionRecord:
      return Decide(tied, [](int t) { return S().DivisionKey[t]; });
    case C::ConferenceRecord:
      return Decide(tied, [&](int t) { return S().ConferenceKey[t] * f(t); });
    case C::CommonGames: {
      const std::vector<int> common = CommonOpponents(tied, p);
      // For two tied division winners, only common opponents of their own conference count.
      auto counted = [&](int o) {
        if (!Contains(common, o)) return false;
        return p != TieProcedure::DivisionWinnerPair || S().TeamConference[o] == S().TieConference;
      };
      // Outside the two same-division procedures, every tied team needs at least four counted
      // games. One team with three skips the criterion for all of them.
      if (p != TieProcedure::Division && p != TieProcedure::WildCardDivisionPair)
        for (int t : tied)
          if (RecordAgainst(t, counted).Games() < 4) return false;
      return Decide(tied, [&](int t) { return RecordAgainst(t, counted).Share() * f(t); });
    }
    case C::StrengthOfVictory:
      return Decide(tied, [&](int t) { return S().StrengthOfVictory[t] * f(t); });
    case C::StrengthOfSchedule:
      return Decide(tied, [&](int t) { return S().StrengthOfSchedule[t] * f(t); });
    // The lowest sum wins: ranks 3 and 10 (13) beat 5 and 9 (14). Multiplying by an eligibility of
    // 0 would make an ineligible team the best here, so such teams are left out instead.
    case C::CombinedRanking:
      return Decide(
          tied, [](int t) { return static_cast<double>(S().PointsRank[t]) + S().PointsAllowedRank[t]; }, true,
          [&](int t) { return !IsGroup(p) || f(t) != 0; });
    case C::ConferenceNetPoints:
      return Decide(tied, [](int t) { return S().ConferenceNetPoints[t]; });
    case C::NetPoints:
      // The 10000 keeps the value positive for any deficit below that, so an ineligible team's 0
      // ranks last; the added game avoids dividing by zero. With 400 points for, 350 against and
      // 16 games, the value is 10050 / 17, about 591.2.
      return Decide(tied, [&](int t) {
        const TeamRecord& r = S().RankingTeams[t];
        return (static_cast<double>(r.PointsFor) - r.PointsAgainst + 10000) / (TeamGames(t) + 1) * f(t);
      });
    case C::SeasonTotalsMargin:
      // Touchdowns scored less touchdowns allowed, per game.
      return Decide(tied, [&](int t) {
        const TeamRecord& r = S().RankingTeams[t];
        const double margin = static_cast<double>(r.RushTouchdowns) + r.PassTouchdowns - r.RushTouchdownsOpp -
                              r.PassTouchdownsOpp;
        return (margin + 1000) / (TeamGames(t) + 1) * f(t);
      });
    case C::LeagueRanking:
      // The rank sum, less one for every other team in use ranked above the team in each list.
      return Decide(
          tied,
          [](int t) {
            double value = static_cast<double>(S().PointsRank[t]) + S().PointsAllowedRank[t];
            for (int o = 1; o <= MaxTeamNumber; ++o) {
              if (o == t || !InUse(o)) continue;
              if (S().PointsRank[o] < S().PointsRank[t]) --value;
              if (S().PointsAllowedRank[o] < S().PointsAllowedRank[t]) --value;
            }
            return value;
          },
          true);
    case C::TouchdownFigures:
      return Decide(tied, [](int t) {
        const TeamRecord& r = S().RankingTeams[t];
        return (static_cast<double>(r.RushTouchdowns) + r.PassYards + r.PassYardsOpp - r.RushTouchdownsOpp + 1000) /
               (TeamGames(t) + 1);
      });
    case C::NeverDecides:
      return false;
    // Takes the highest team number, which is unique, so the choice is the same on each run and
    // ignores eligibility.
    case C::LastResort:
      if (tied.empty()) return false;
      Place(*std::max_element(tied.begin(), tied.end()));
      return true;
  }
  return false;
}

}  // namespace

int TieBreakStepCount(TieProcedure procedure) {
  if (procedure == TieProcedure::WildCardDivisionPair) return static_cast<int>(DivisionPairList.size());
  return IsGroup(procedure) ? static_cast<int>(GroupList.size()) : static_cast<int>(DivisionList.size());
}

// Runs one step on the tie described in Standings, so the caller first sets the key, group, place,
// target and step there. On false it raises TieBreakStep and calls again; on true the tied list
// has one team fewer.
bool BreakTie(TieProcedure procedure) {
  const std::vector<int> tied = TiedTeams(procedure);
  // With nobody tied the result is false at every step, even the last, so a loop that waits for
  // true needs at least one tied team.
  if (tied.empty()) return false;
  // A step past the list's end is its last resort, so a caller counting on always ends.
  const int step = std::clamp(S().TieBreakStep, 1, TieBreakStepCount(procedure));
  Criterion c = C::LastResort;
  switch (procedure) {
    case TieProcedure::Division:
      c = DivisionList[static_cast<std::size_t>(step - 1)];
      // The wins count compares exactly two teams; with three or more, the share of games won
      // among the tied teams takes its place.
      if (c == C::HeadToHeadWins && tied.size() >= 3) c = C::HeadToHeadPercentage;
      break;
    case TieProcedure::WildCardDivisionPair: c = DivisionPairList[static_cast<std::size_t>(step - 1)]; break;
    case TieProcedure::WildCardPair:
    case TieProcedure::DivisionWinnerPair: c = PairList[static_cast<std::size_t>(step - 1)]; break;
    case TieProcedure::WildCardGroup:
    case TieProcedure::DivisionWinnerGroup: c = GroupList[static_cast<std::size_t>(step - 1)]; break;
  }
  // A lone team takes the place at any step, whatever the criterion would say.
  if (tied.size() == 1) {
    Place(tied[0]);
    return true;
  }
  return Apply(c, procedure, tied);
}

// The caller picks the procedure that fits the number of tied teams: a pair procedure run on three
// teams passes over its head-to-head step.
bool BreakDivisionTie() { return BreakTie(TieProcedure::Division); }
bool BreakWildCardDivisionPairTie() { return BreakTie(TieProcedure::WildCardDivisionPair); }
bool BreakWildCardPairTie() { return BreakTie(TieProcedure::WildCardPair); }
bool BreakWildCardGroupTie() { return BreakTie(TieProcedure::WildCardGroup); }
bool BreakDivisionWinnerPairTie() { return BreakTie(TieProcedure::DivisionWinnerPair); }
bool BreakDivisionWinnerGroupTie() { return BreakTie(TieProcedure::DivisionWinnerGroup); }

}  // namespace gv
