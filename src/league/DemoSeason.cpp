#include "league/DemoSeason.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "league/EraTable.h"
#include "league/DemoDice.h"

namespace gv {

std::vector<int> ShareOut(int total, const std::vector<double>& weights) {
  const std::size_t n = weights.size();
  std::vector<int> parts(n, 0);
  if (n == 0) return parts;
  double sum = 0;
  for (double w : weights) sum += std::max(w, 0.0);
  std::vector<double> exact(n);
  for (std::size_t i = 0; i < n; ++i)
    exact[i] = sum > 0 ? total * std::max(weights[i], 0.0) / sum : static_cast<double>(total) / static_cast<double>(n);
  int given = 0;
  for (std::size_t i = 0; i < n; ++i) {
    parts[i] = static_cast<int>(std::floor(exact[i]));
    given += parts[i];
  }
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return exact[a] - parts[a] > exact[b] - parts[b]; });
  for (std::size_t k = 0; given < total; k = (k + 1) % n, ++given) ++parts[order[k]];
  return parts;
}

std::vector<int> ShareOutCapped(int total, const std::vector<double>& weights, const std::vector<int>& caps) {
  const std::size_t n = weights.size();
  std::vector<int> parts(n, 0);
  std::vector<bool> fixed(n, false);
  int left = total;
  for (;;) {
    std::vector<std::size_t> open;
    std::vector<double> openWeights;
    for (std::size_t i = 0; i < n; ++i)
      if (!fixed[i]) {
        open.push_back(i);
        openWeights.push_back(weights[i]);
      }
    if (open.empty()) break;
    const std::vector<int> shares = ShareOut(left, openWeights);
    bool capped = false;
    for (std::size_t k = 0; k < open.size(); ++k) {
      const std::size_t i = open[k];
      if (shares[k] > caps[i]) {
        parts[i] = caps[i];
        fixed[i] = true;
        left -= caps[i];
        capped = true;
      }
    }
    if (!capped) {
      for (std::size_t k = 0; k < open.size(); ++k) parts[open[k]] = shares[k];
      break;
    }
  }
  return parts;
}

namespace {

// Each team's own draws: a seed family apart from the rosters' so the two never share a stream.
constexpr unsigned long long SeasonSeedBase = 0x5EA50000ULL;

struct TeamDraws {
  double rushes, rushAverage, passes, completion, perCompletion, interceptions, sacked;
  double sacksMade, interceptionsMade, puntAverage, fieldGoalRate, puntReturnAverage, kickReturnAverage;
  int punts, fieldGoals, puntReturns, kickReturns, rushTouchdowns, passTouchdowns;
};

TeamDraws DrawTeam(int t) {
  DemoDice dice(SeasonSeedBase + static_cast<unsigned long long>(t));
  TeamDraws d{};
  d.rushes = dice.Real(0.88, 1.12);
  d.rushAverage = dice.Real(0.85, 1.15);
  d.passes = dice.Real(0.92, 1.08);
  d.completion = dice.Real(0.93, 1.07);
  d.perCompletion = dice.Real(0.88, 1.12);
  d.interceptions = dice.Real(0.6, 1.4);
  d.sacked = dice.Real(0.7, 1.3);
  d.sacksMade = dice.Real(0.7, 1.3);
  d.interceptionsMade = dice.Real(0.6, 1.4);
  d.puntAverage = dice.Real(0.96, 1.04);
  d.fieldGoalRate = dice.Real(0.94, 1.06);
  d.puntReturnAverage = dice.Real(0.8, 1.2);
  d.kickReturnAverage = dice.Real(0.9, 1.1);
  d.punts = dice.Between(52, 78);
  d.fieldGoals = dice.Between(26, 38);
  d.puntReturns = dice.Between(20, 36);
  d.kickReturns = dice.Between(18, 34);
  d.rushTouchdowns = dice.Between(10, 22);
  d.passTouchdowns = dice.Between(16, 34);
  return d;
}

int Rounded(double v) { return static_cast<int>(std::lround(v)); }

// Wins from the base figures, evened out so the league's wins equal its losses: the team
// furthest above (below) .500 gives up (takes) a win first, the earlier team on a tie.
void EvenOutRecords(std::vector<DemoTeamSeason>& seasons, int games, const std::vector<int>& baseWins) {
  const int n = static_cast<int>(seasons.size());
  if (n == 0) return;
  const int ties = (games * n) % 2;  // an odd count of team games leaves one tie
  seasons[static_cast<std::size_t>(n - 1)].Ties = ties;
  int wins = 0;
  for (int i = 0; i < n; ++i) {
    DemoTeamSeason& s = seasons[static_cast<std::size_t>(i)];
    s.Wins = std::clamp(baseWins[static_cast<std::size_t>(i)], 0, games - s.Ties);
    s.Losses = games - s.Ties - s.Wins;
    wins += s.Wins;
  }
  const int target = (games * n - ties) / 2;
  auto margin = [](const DemoTeamSeason& s) { return s.Wins - s.Losses; };
  while (wins != target) {
    const bool tooMany = wins > target;
    std::size_t pick = 0;
    bool found = false;
    for (std::size_t i = 0; i < seasons.size(); ++i) {
      const DemoTeamSeason& s = seasons[i];
      if (tooMany ? s.Wins == 0 : s.Losses == 0) continue;
      if (!found || (tooMany ? margin(s) > margin(seasons[pick]) : margin(s) < margin(seasons[pick]))) {
        pick = i;
        found = true;
      }
    }
    DemoTeamSeason& s = seasons[pick];
    s.Wins += tooMany ? -1 : 1;
    s.Losses += tooMany ? 1 : -1;
    wins += tooMany ? -1 : 1;
  }
}

}  // namespace

std::vector<DemoTeamSeason> PlanDemoSeason(int year, int games, const std::vector<int>& baseWins) {
  const int n = static_cast<int>(baseWins.size());
  std::vector<DemoTeamSeason> seasons(static_cast<std::size_t>(n));
  if (n == 0) return seasons;
  std::vector<TeamDraws> draws;
  for (int t = 1; t <= n; ++t) draws.push_back(DrawTeam(t));

  // The league's averages of the season, as the engine reads them.
  const long league = 1;
  const int rushAttempts = EraValue(Era.EraRushAttempts, league, year);
  const double rushAverage = EraValue(Era.EraAverageA, league, year);
  const int passAttempts = EraValue(Era.EraPassAttempts, league, year);
  const double completionPercent = EraValue(Era.EraCompletionPercent, league, year);
  const double perCompletion = EraValue(Era.EraYardsPerCompletion, league, year);
  const double interceptionPercent = EraValue(Era.EraInterceptionPercent, league, year);
  const double sackPercent = EraValue(Era.EraSackPercent, league, year);
  const double puntAverage = EraValue(Era.EraPuntAverage, league, year);
  const double fieldGoalRate = EraValue(Era.EraFieldGoalPercent, league, year);
  const double puntReturnAverage = EraValue(Era.EraPuntReturnAverage, league, year);
  const double kickReturnAverage = EraValue(Era.EraKickoffReturnAverage, league, year);

  auto weights = [&](auto of) {
    std::vector<double> w;
    for (int i = 0; i < n; ++i) w.push_back(of(draws[static_cast<std::size_t>(i)], seasons[static_cast<std::size_t>(i)]));
    return w;
  };
  auto assign = [&](int DemoTeamSeason::*field, const std::vector<int>& parts) {
    for (int i = 0; i < n; ++i) seasons[static_cast<std::size_t>(i)].*field = parts[static_cast<std::size_t>(i)];
  };
  auto sum = [&](int DemoTeamSeason::*field) {
    int total = 0;
    for (const DemoTeamSeason& s : seasons) total += s.*field;
    return total;
  };
  using S = DemoTeamSeason;
  using D = TeamDraws;

  // Rushing.
  const int rushes = n * rushAttempts;
  assign(&S::RushAttempts, ShareOut(rushes, weights([](const D& d, const S&) { return d.rushes; })));
  assign(&S::RushYards, ShareOut(Rounded(rushAverage * rushes),
                                 weights([](const D& d, const S& s) { return s.RushAttempts * d.rushAverage; })));

  // Passing.
  const int passes = n * passAttempts;
  assign(&S::PassAttempts, ShareOut(passes, weights([](const D& d, const S&) { return d.passes; })));
  const int completions = Rounded(completionPercent / 100 * passes);
  assign(&S::PassCompletions,
         ShareOut(completions, weights([](const D& d, const S& s) { return s.PassAttempts * d.completion; })));
  assign(&S::PassYards, ShareOut(Rounded(perCompletion * completions),
                                 weights([](const D& d, const S& s) { return s.PassCompletions * d.perCompletion; })));
  const int interceptions = Rounded(interceptionPercent / 100 * passes);
  assign(&S::PassInterceptions,
         ShareOut(interceptions, weights([](const D& d, const S& s) { return s.PassAttempts * d.interceptions; })));
  const int sacks = Rounded(sackPercent / 100 * passes);
  assign(&S::TimesSacked, ShareOut(sacks, weights([](const D& d, const S& s) { return s.PassAttempts * d.sacked; })));

  // The defences made what the offences gave up.
  assign(&S::SacksMade, ShareOut(sum(&S::TimesSacked), weights([](const D& d, const S&) { return d.sacksMade; })));
  assign(&S::InterceptionsMade,
         ShareOut(sum(&S::PassInterceptions), weights([](const D& d, const S&) { return d.interceptionsMade; })));

  // How the drives end. Every team has about as many drives (possession alternates), and a
  // drive reaches the end zone, or the kicker's range, the more often the more its plays gain:
  // a team's touchdowns and field-goal tries follow its yards per play, split between the run
  // and the pass as its yards are, and the drives that neither score nor end in an
  // interception are its punts. (Shared by the yards themselves they followed how often a team
  // ran a play, which its drives do not decide.) The league's totals are the teams' draws
  // added up.
  auto total = [&](int D::*field) {
    int t = 0;
    for (const D& d : draws) t += d.*field;
    return t;
  };
  auto perPlay = [](const S& s) {
    const double plays = static_cast<double>(s.RushAttempts) + s.PassAttempts + s.TimesSacked;
    return plays > 0 ? (static_cast<double>(s.RushYards) + s.PassYards) / plays : 0.0;
  };
  auto yardsShare = [](const S& s, int yards) {
    const double all = static_cast<double>(s.RushYards) + s.PassYards;
    return all > 0 ? yards / all : 0.5;
  };
  assign(&S::RushTouchdowns, ShareOut(total(&D::rushTouchdowns), weights([&](const D&, const S& s) {
                                        return perPlay(s) * yardsShare(s, s.RushYards);
                                      })));
  assign(&S::PassTouchdowns, ShareOut(total(&D::passTouchdowns), weights([&](const D&, const S& s) {
                                        return perPlay(s) * yardsShare(s, s.PassYards);
                                      })));
  assign(&S::FieldGoalsAttempted,
         ShareOut(total(&D::fieldGoals), weights([&](const D&, const S& s) { return perPlay(s); })));
  auto endedShort = [](const S& s) {
    return static_cast<double>(s.RushTouchdowns) + s.PassTouchdowns + s.FieldGoalsAttempted + s.PassInterceptions;
  };
  double drives = 0;  // a team's drives: the league's mean of every way a drive ends
  for (int i = 0; i < n; ++i) drives += endedShort(seasons[static_cast<std::size_t>(i)]) + draws[static_cast<std::size_t>(i)].punts;
  drives /= n;
  assign(&S::Punts, ShareOut(total(&D::punts), weights([&](const D&, const S& s) { return std::max(drives - endedShort(s), 1.0); })));

  // Kicking and returns. A team returns the kicks its opponents make, and those follow what
  // the opponents score and how often they punt against its defence; the demo's defences are
  // league-average ones, so every team returns about the league's mean of kicks and punts.
  assign(&S::PuntReturns, ShareOut(total(&D::puntReturns), weights([](const D&, const S&) { return 1.0; })));
  assign(&S::KickReturns, ShareOut(total(&D::kickReturns), weights([](const D&, const S&) { return 1.0; })));
  assign(&S::PuntYards, ShareOut(Rounded(puntAverage * sum(&S::Punts)),
                                 weights([](const D& d, const S& s) { return s.Punts * d.puntAverage; })));
  std::vector<int> attempted;
  for (const S& s : seasons) attempted.push_back(s.FieldGoalsAttempted);
  assign(&S::FieldGoalsMade,
         ShareOutCapped(Rounded(fieldGoalRate * sum(&S::FieldGoalsAttempted)),
                        weights([](const D& d, const S& s) { return s.FieldGoalsAttempted * d.fieldGoalRate; }), attempted));
  assign(&S::PuntReturnYards, ShareOut(Rounded(puntReturnAverage * sum(&S::PuntReturns)),
                                       weights([](const D& d, const S& s) { return s.PuntReturns * d.puntReturnAverage; })));
  assign(&S::KickReturnYards, ShareOut(Rounded(kickReturnAverage * sum(&S::KickReturns)),
                                       weights([](const D& d, const S& s) { return s.KickReturns * d.kickReturnAverage; })));

  EvenOutRecords(seasons, games, baseWins);
  return seasons;
}

}  // namespace gv
