/*
 * Compares the real season's statistics kept in a league with those of its replay, for the league,
 * its teams and its regular players. BuildReplayVsReal reads the active league's files into a
 * report, and AverageReplayVsReal merges several such reports; both end with Summarise, which
 * needs the teams and players complete. A failure travels inside the report as a non-empty Error,
 * which has to be tested before the other fields are used. ReplayVsRealLines and ReplayVsRealCsv
 * only format a finished report, and ReplayVsRealClick runs the whole chain for the user. A figure
 * that cannot be worked out is carried as NaN until it is written.
 */
#include "season/ReplayVsReal.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "season/SeasonReportFile.h"

namespace gv {

namespace {

// NaN passes through later arithmetic, so 100 * NotKnown is still not known. It compares unequal
// even to itself, so test for it with std::isnan, not with ==.
constexpr double NotKnown = std::numeric_limits<double>::quiet_NaN();

// A whole of zero or less gives NotKnown instead of a division by zero: a team without punts has
// no punt average, which is different from an average of 0.
double Ratio(double part, double whole) { return whole > 0 ? part / whole : NotKnown; }

// The team-season figures one player's line adds to.
void AddLine(SeasonTotals& t, const PlayerSeasonStats& l) {
  // Games, points and fumbles lost are left out on purpose: BuildReplayVsReal takes them from the
  // team's records. Adding up players' games would count one team game once for each man who
  // played in it.
  t.PassAttempts += l.PassAttempts;
  t.Completions += l.PassCompletions;
  t.PassYards += l.PassYards;
  t.PassTouchdowns += l.PassTouchdowns;
  t.Interceptions += l.PassInterceptions;
  t.Sacked += l.TimesSacked;
  t.RushAttempts += l.RushAttempts;
  t.RushYards += l.RushYards;
  t.RushTouchdowns += l.RushTouchdowns;
  t.Fumbles += l.Fumbles;
  t.Punts += l.Punts;
  t.PuntYards += l.PuntYards;
  t.PuntReturns += l.PuntReturns;
  t.PuntReturnYards += l.PuntReturnYards;
  t.KickReturns += l.KickReturns;
  t.KickReturnYards += l.KickReturnYards;
  t.FieldGoalsAttempted += l.FieldGoalsAttempted;
  t.FieldGoalsMade += l.FieldGoalsMade;
}

// Gives the season count, not yet a rate; BuildReplayVsReal divides it by the player's games.
double RateOf(const PlayerSeasonStats& l, PlayerRate rate) {
  switch (rate) {
    case PlayerRate::Carries: return l.RushAttempts;
    case PlayerRate::RushingYards: return l.RushYards;
    case PlayerRate::Targets: return l.ReceivingTargets;
    case PlayerRate::Receptions: return l.Receptions;
    case PlayerRate::ReceivingYards: return l.ReceivingYards;
    case PlayerRate::PassAttempts: return l.PassAttempts;
  }
  return 0;
}

// The team total a rate's regulars are measured against: carries, targets or pass attempts.
enum class Work { Carries, Targets, Attempts };
// Yards and receptions are judged by the chances behind them, so a player is a regular for rushing
// yards exactly when he is one for carries, however many yards he gained.
Work WorkOf(PlayerRate rate) {
  switch (rate) {
    case PlayerRate::Carries:
    case PlayerRate::RushingYards: return Work::Carries;
    case PlayerRate::Targets:
    case PlayerRate::Receptions:
    case PlayerRate::ReceivingYards: return Work::Targets;
    case PlayerRate::PassAttempts: return Work::Attempts;
  }
  return Work::Carries;
}

// The same measure for one player's line. Summed over a roster it gives the team total his share
// is taken from.
double WorkOf(const PlayerSeasonStats& l, Work w) {
  switch (w) {
    case Work::Carries: return l.RushAttempts;
    case Work::Targets: return l.ReceivingTargets;
    case Work::Attempts: return l.PassAttempts;
  }
  return 0;
}

struct RosterLine {
  PlayerIdentity Id;
  PlayerSeasonStats Real, Replay;
};

// Reads one team's roster lines; the reason naming the file when it cannot be read whole.
std::string ReadRoster(int t, const TeamRecord& team, std::vector<RosterLine>& out) {
  const std::string name = RosterFileName(t);
  const std::string path = LeagueFilePath(name);
  if (!FileExists(path)) return name + " (the roster of " + Trim(team.LocationName) + ") is missing";
  RecordFile roster(path, PlayerRecordLength);
  const int64_t records = roster.CountRecords();
  for (int p = 1; p <= RosterSize; ++p) {
    const int64_t idAt = RosterRecordNumber(team.FormatWord, p, PlayerRecordKind::Identity);
    const int64_t realAt = RosterRecordNumber(team.FormatWord, p, PlayerRecordKind::RealStats);
    const int64_t replayAt = RosterRecordNumber(team.FormatWord, p, PlayerRecordKind::ReplayStats);
    // A slot is used only when its identity, real and replay records all have a number; a 0 for
    // one of them skips the slot.
    if (idAt == 0 || realAt == 0 || replayAt == 0) continue;
    if (idAt > records || realAt > records || replayAt > records) {
      // A file that ends before slot 1 is complete is an error. One that ends at a later slot is
      // taken as a shorter roster, and the lines read so far are kept.
      if (p == 1) return name + " (the roster of " + Trim(team.LocationName) + ") is too short to hold a roster";
      break;
    }
    RosterLine line;
    roster.ReadRecord(idAt, line.Id);
    // A slot whose identity names another team is passed over before its statistics are read, so
    // those figures cannot enter this team's totals.
    if (line.Id.TeamNumber != t) continue;
    roster.ReadRecord(realAt, line.Real);
    roster.ReadRecord(replayAt, line.Replay);
    out.push_back(std::move(line));
  }
  // An empty reason means success; the caller tests for just that.
  return {};
}

// Writes a fixed number of decimals, so 4.256 with 2 gives "4.26", and a dash for a value not
// known. snprintf cuts a text longer than 31 characters instead of running past the buffer.
std::string Number(double v, int decimals) {
  if (std::isnan(v)) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

// Percentages and the larger averages get one decimal; a figure not listed here, a newly added one
// included, gets two.
int FigureDecimals(SeasonFigure f) {
  switch (f) {
    case SeasonFigure::CompletionPercent:
    case SeasonFigure::FieldGoalPercent:
    case SeasonFigure::PointsPerGame:
    case SeasonFigure::PlaysPerGame:
    case SeasonFigure::PuntAverage:
    case SeasonFigure::PuntReturnAverage:
    case SeasonFigure::KickReturnAverage:
    case SeasonFigure::YardsPerCompletion: return 1;
    default: return 2;
  }
}

// With `right` the blanks go in front, which lines numbers up at their last digit. A text already
// as wide as the column is returned whole, never cut, so a long team name pushes the rest of its
// line to the right.
std::string Pad(std::string text, std::size_t width, bool right) {
  if (text.size() >= width) return text;
  return right ? std::string(width - text.size(), ' ') + text : text + std::string(width - text.size(), ' ');
}

// A CSV cell: quoted when it holds a comma or a quote.
std::string Cell(const std::string& text) {
  // Quotes inside a quoted cell are doubled, as CSV readers expect: the text 6" kick becomes "6""
  // kick".
  if (text.find_first_of(",\"") == std::string::npos) return text;
  std::string out = "\"";
  for (const char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

// A value not known becomes an empty cell, so that a column of numbers holds no dash.
std::string CsvNumber(double v, int decimals) { return std::isnan(v) ? std::string() : Number(v, decimals); }

// The correlations of a report whose teams and players are filled in.
void Summarise(ReplayVsRealReport& report);

}  // namespace

SeasonTotals& SeasonTotals::operator+=(const SeasonTotals& o) {
  Games += o.Games;
  PassAttempts += o.PassAttempts;
  Completions += o.Completions;
  PassYards += o.PassYards;
  PassTouchdowns += o.PassTouchdowns;
  Interceptions += o.Interceptions;
  Sacked += o.Sacked;
  RushAttempts += o.RushAttempts;
  RushYards += o.RushYards;
  RushTouchdowns += o.RushTouchdowns;
  Fumbles += o.Fumbles;
  // A negative count means not known, and one unknown side makes the sum unknown: 3 and 4 give 7,
  // but -1 and 12 give -1. A running total must therefore start at 0, or it stays unknown whatever
  // is added.
  FumblesLost = FumblesLost < 0 || o.FumblesLost < 0 ? -1 : FumblesLost + o.FumblesLost;
  Punts += o.Punts;
  PuntYards += o.PuntYards;
  PuntReturns += o.PuntReturns;
  PuntReturnYards += o.PuntReturnYards;
  KickReturns += o.KickReturns;
  KickReturnYards += o.KickReturnYards;
  FieldGoalsAttempted += o.FieldGoalsAttempted;
  FieldGoalsMade += o.FieldGoalsMade;
  Points += o.Points;
  return *this;
}

const char* SeasonFigureName(SeasonFigure figure) {
  switch (figure) {
    case SeasonFigure::CompletionPercent: return "Completion %";
    case SeasonFigure::YardsPerAttempt: return "Yards per attempt";
    case SeasonFigure::YardsPerCompletion: return "Yards per completion";
    case SeasonFigure::InterceptionsPer100: return "Interceptions per 100 att";
    case SeasonFigure::SacksPer100Dropbacks: return "Sacks per 100 dropbacks";
    case SeasonFigure::YardsPerCarry: return "Yards per carry";
    case SeasonFigure::FumblesPerGame: return "Fumbles per game";
    case SeasonFigure::FumblesLostPerGame: return "Fumbles lost per game";
    case SeasonFigure::PuntAverage: return "Punt average";
    case SeasonFigure::PuntReturnAverage: return "Punt return average";
    case SeasonFigure::KickReturnAverage: return "Kick return average";
    case SeasonFigure::FieldGoalPercent: return "Field goal %";
    case SeasonFigure::PointsPerGame: return "Points per game";
    case SeasonFigure::PlaysPerGame: return "Plays per game";
    case SeasonFigure::TouchdownPassesPer100: return "TD passes per 100 att";
    case SeasonFigure::RushingTouchdownsPer100: return "Rushing TDs per 100 car";
  }
  return "";
}

// Each figure is worked out from summed counts, not from other averages, so the same code serves a
// team, the league and several seasons added together. For example, 450 attempts and 50 sacks make
// 500 dropbacks, and 100 * 50 / 500 gives 10 sacks per 100.
double SeasonFigureValue(const SeasonTotals& t, SeasonFigure figure) {
  switch (figure) {
    case SeasonFigure::CompletionPercent: return 100 * Ratio(t.Completions, t.PassAttempts);
    case SeasonFigure::YardsPerAttempt: return Ratio(t.PassYards, t.PassAttempts);
    case SeasonFigure::YardsPerCompletion: return Ratio(t.PassYards, t.Completions);
    case SeasonFigure::InterceptionsPer100: return 100 * Ratio(t.Interceptions, t.PassAttempts);
    case SeasonFigure::SacksPer100Dropbacks: return 100 * Ratio(t.Sacked, t.PassAttempts + t.Sacked);
    case SeasonFigure::YardsPerCarry: return Ratio(t.RushYards, t.RushAttempts);
    case SeasonFigure::FumblesPerGame: return Ratio(t.Fumbles, t.Games);
    // The marker for an unknown count is tested before dividing; otherwise -1 over 16 games would
    // be shown as a real figure of -0.06.
    case SeasonFigure::FumblesLostPerGame: return t.FumblesLost < 0 ? NotKnown : Ratio(t.FumblesLost, t.Games);
    case SeasonFigure::PuntAverage: return Ratio(t.PuntYards, t.Punts);
    case SeasonFigure::PuntReturnAverage: return Ratio(t.PuntReturnYards, t.PuntReturns);
    case SeasonFigure::KickReturnAverage: return Ratio(t.KickReturnYards, t.KickReturns);
    case SeasonFigure::FieldGoalPercent: return 100 * Ratio(t.FieldGoalsMade, t.FieldGoalsAttempted);
    case SeasonFigure::PointsPerGame: return Ratio(t.Points, t.Games);
    case SeasonFigure::PlaysPerGame: return Ratio(t.PassAttempts + t.Sacked + t.RushAttempts, t.Games);
    case SeasonFigure::TouchdownPassesPer100: return 100 * Ratio(t.PassTouchdowns, t.PassAttempts);
    case SeasonFigure::RushingTouchdownsPer100: return 100 * Ratio(t.RushTouchdowns, t.RushAttempts);
  }
  return NotKnown;
}

const char* PlayerRateName(PlayerRate rate) {
  switch (rate) {
    case PlayerRate::Carries: return "Carries";
    case PlayerRate::RushingYards: return "Rushing yards";
    case PlayerRate::Targets: return "Targets";
    case PlayerRate::Receptions: return "Receptions";
    case PlayerRate::ReceivingYards: return "Receiving yards";
    case PlayerRate::PassAttempts: return "Pass attempts";
  }
  return "";
}

// Pearson's correlation of the pairs x[i], y[i]; entries beyond the shorter list are ignored. For
// 1, 2, 3 against 2, 4, 6 the sums are sxy = 4, sxx = 2 and syy = 8, and 4 / sqrt(16) gives 1.
double Correlation(const std::vector<double>& x, const std::vector<double>& y) {
  const std::size_t n = std::min(x.size(), y.size());
  // Two points always lie on a straight line and would give a meaningless 1 or -1, so at least
  // three pairs are asked for.
  if (n < 3) return NotKnown;
  double mx = 0, my = 0;
  for (std::size_t i = 0; i < n; ++i) {
    mx += x[i];
    my += y[i];
  }
  mx /= static_cast<double>(n);
  my /= static_cast<double>(n);
  double sxy = 0, sxx = 0, syy = 0;
  for (std::size_t i = 0; i < n; ++i) {
    sxy += (x[i] - mx) * (y[i] - my);
    sxx += (x[i] - mx) * (x[i] - mx);
    syy += (y[i] - my) * (y[i] - my);
  }
  // A list whose values are all equal has no spread, and the division below would be by zero.
  if (sxx <= 0 || syy <= 0) return NotKnown;
  return sxy / std::sqrt(sxx * syy);
}

// Walks the team numbers once, building each team's totals and regulars and adding the totals to
// the league's. A failure returns at once with Error set; teams and players gathered before it
// stay in the report, so their presence does not mean success.
ReplayVsRealReport BuildReplayVsReal() {
  ReplayVsRealReport report;
  const std::string teamsPath = LeagueFilePath(TeamsFileName);
  const std::string miscPath = LeagueFilePath(TeamMiscFileName);
  if (!FileExists(teamsPath)) {
    report.Error = std::string(TeamsFileName) + " is missing from " + Folders.LeagueFolder;
    return report;
  }
  if (!FileExists(miscPath)) {
    report.Error = std::string(TeamMiscFileName) + " is missing from " + Folders.LeagueFolder;
    return report;
  }
  RecordFile teams(teamsPath, TeamRecord::RecordLength);
  RecordFile misc(miscPath, TeamMisc::RecordLength);
  const int64_t teamRecords = teams.CountRecords();
  const int64_t miscRecords = misc.CountRecords();
  // The league's real fumbles lost are marked as not known, and adding the teams keeps them so.
  // The replay side has to start at 0 for its sum to count.
  report.League.Real.FumblesLost = -1;
  report.League.Replay.FumblesLost = 0;
  for (int t = 1; t <= MaxTeamNumber && t <= teamRecords; ++t) {
    TeamRecord team;
    teams.ReadRecord(t, team);
    // A blank location marks a number without a team. It is passed over before the second file is
    // checked, so only a real team can raise the error about a missing record.
    if (Trim(team.LocationName).empty()) continue;
    if (t > miscRecords) {
      report.Error = std::string(TeamMiscFileName) + " holds no record for team " + std::to_string(t) + " (" +
                     Trim(team.LocationName) + ")";
      return report;
    }
    TeamMisc m;
    misc.ReadRecord(t, m);
    std::vector<RosterLine> roster;
    if (std::string why = ReadRoster(t, team, roster); !why.empty()) {
      report.Error = why;
      return report;
    }

    TeamComparison c;
    c.Team = t;
    c.Name = Trim(team.LocationName) + " " + Trim(team.Nickname);
    // Games come from the record: 11 wins, 4 losses and 1 tie make 16.
    c.Real.Games = m.RealWins + m.RealLosses + m.RealTies;
    c.Real.Points = m.RealSeasonFigureA;
    c.Replay.Games = team.Wins + team.Losses + team.Ties;
    c.Replay.Points = team.PointsFor;
    // Every turnover that is not an interception is a fumble lost.
    c.Replay.FumblesLost = std::max(0, team.Turnovers - team.InterceptionsThrown);
    std::array<double, 3> realWork{};
    for (const RosterLine& line : roster) {
      AddLine(c.Real, line.Real);
      AddLine(c.Replay, line.Replay);
      // The values of Work serve as indexes 0 to 2 into realWork, so the enum's order, the array's
      // size and this bound have to change together.
      for (int w = 0; w < 3; ++w) realWork[static_cast<std::size_t>(w)] += WorkOf(line.Real, static_cast<Work>(w));
    }
    // A second pass is needed because a player's share can be judged only when realWork holds the
    // whole roster's total.
    for (const RosterLine& line : roster) {
      PlayerComparison p;
      p.Team = t;
      p.Name = Trim(line.Id.FullName);
      p.Position = Trim(line.Id.OffensePosition);
      p.RealGames = line.Real.Games;
      p.ReplayGames = line.Replay.Games;
      bool any = false;
      for (int r = 0; r < PlayerRateCount; ++r) {
        const PlayerRate rate = static_cast<PlayerRate>(r);
        const std::size_t i = static_cast<std::size_t>(r);
        // A player without games is divided by 1, which keeps his raw count and avoids a division
        // by zero. AverageReplayVsReal multiplies by the same floor to get the count back.
        p.Real[i] = RateOf(line.Real, rate) / std::max(1, p.RealGames);
        p.Replay[i] = RateOf(line.Replay, rate) / std::max(1, p.ReplayGames);
        const Work w = WorkOf(rate);
        const double teamWork = realWork[static_cast<std::size_t>(w)];
        // Only the real season decides who is a regular, so the choice does not depend on how the
        // replay went. On a team with 400 real carries, a back needs at least RegularShare * 400
        // of them.
        p.Regular[i] = p.RealGames > 0 && teamWork > 0 && WorkOf(line.Real, w) >= RegularShare * teamWork;
        any = any || p.Regular[i];
      }
      // One rate is enough to list a player; for his other rates Regular stays false and the
      // writers leave the figures out.
      if (any) report.Players.push_back(std::move(p));
    }
    // The totals are added to the league while c is still whole; it is moved into the list
    // afterwards.
    report.League.Real += c.Real;
    report.League.Replay += c.Replay;
    report.Teams.push_back(std::move(c));
  }
  if (report.Teams.empty()) {
    report.Error = std::string(TeamsFileName) + " in " + Folders.LeagueFolder + " holds no team";
    return report;
  }
  report.League.Name = "League";
  Summarise(report);
  return report;
}

ReplayVsRealReport AverageReplayVsReal(const std::vector<ReplayVsRealReport>& seasons) {
  ReplayVsRealReport out;
  if (seasons.empty()) {
    out.Error = "no replay season to report on";
    return out;
  }
  for (const ReplayVsRealReport& r : seasons)
    if (!r.Error.empty()) {
      out.Error = r.Error;
      return out;
    }
  // The first season serves as the pattern: its real figures, names and choice of regulars are
  // kept, and only the replay side and the count of seasons are cleared and built up again.
  out = seasons.front();
  out.Seasons = 0;
  out.League.Replay = SeasonTotals{};
  out.League.Replay.FumblesLost = 0;
  for (TeamComparison& c : out.Teams) {
    c.Replay = SeasonTotals{};
    c.Replay.FumblesLost = 0;
  }
  // Per regular: the replay counts of every season (rate x games) and the games.
  std::vector<std::array<double, PlayerRateCount>> counts(out.Players.size());
  std::vector<int> games(out.Players.size(), 0);
  for (const ReplayVsRealReport& r : seasons) {
    // Seasons are matched by position, so the lists must have equal lengths and the same order.
    // The checks below compare each team number and player name, and a mismatch ends with Error
    // set and the sums half done.
    if (r.Teams.size() != out.Teams.size() || r.Players.size() != out.Players.size()) {
      out.Error = "the replay seasons are not of the same league";
      return out;
    }
    for (std::size_t i = 0; i < r.Teams.size(); ++i) {
      if (r.Teams[i].Team != out.Teams[i].Team) {
        out.Error = "team " + std::to_string(r.Teams[i].Team) + " is not in every replay season";
        return out;
      }
      // These stay sums over the seasons, not means. As the games are summed too, the figures come
      // out right: 960 points in 48 games over three seasons give 20.0 per game.
      out.Teams[i].Replay += r.Teams[i].Replay;
    }
    out.League.Replay += r.League.Replay;
    for (std::size_t i = 0; i < r.Players.size(); ++i) {
      const PlayerComparison& p = r.Players[i];
      if (p.Team != out.Players[i].Team || p.Name != out.Players[i].Name) {
        out.Error = p.Name + " is not in every replay season";
        return out;
      }
      // Turns the rate back into a count, so that seasons weigh by games played. A player with 20
      // carries a game over 10 games and 10 a game over 5 has 250 in 15, or 16.7, where a plain
      // mean of the rates would give 15.
      for (std::size_t k = 0; k < p.Replay.size(); ++k) counts[i][k] += p.Replay[k] * std::max(1, p.ReplayGames);
      games[i] += p.ReplayGames;
    }
    out.Seasons += r.Seasons;
  }
  for (std::size_t i = 0; i < out.Players.size(); ++i) {
    PlayerComparison& p = out.Players[i];
    for (std::size_t k = 0; k < p.Replay.size(); ++k) p.Replay[k] = counts[i][k] / std::max(1, games[i]);
    // The mean number of games, rounded to a whole one with halves going up: 14 and 15 games over
    // two seasons give 14.5, shown as 15. The rates above use the unrounded sum.
    p.ReplayGames = static_cast<int>(std::lround(static_cast<double>(games[i]) / out.Seasons));
  }
  Summarise(out);
  return out;
}

namespace {

// Overwrites each entry of Rates and TeamCorrelations, so it can run again on a report copied from
// one already summarised, as AverageReplayVsReal does.
void Summarise(ReplayVsRealReport& report) {
  for (int r = 0; r < PlayerRateCount; ++r) {
    const std::size_t i = static_cast<std::size_t>(r);
    std::vector<double> real, replay;
    for (const PlayerComparison& p : report.Players) {
      if (!p.Regular[i]) continue;
      real.push_back(p.Real[i]);
      replay.push_back(p.Replay[i]);
    }
    double realSum = 0, replaySum = 0;
    for (std::size_t k = 0; k < real.size(); ++k) {
      realSum += real[k];
      replaySum += replay[k];
    }
    report.Rates[i].Players = static_cast<int>(real.size());
    report.Rates[i].Correlation = Correlation(real, replay);
    // The sums are compared, not the mean of each player's own ratio, so a player with a tiny real
    // rate cannot swing the result. Real rates adding up to 100 and replay rates adding up to 110
    // give 1.10.
    report.Rates[i].ReplayOverReal = Ratio(replaySum, realSum);
  }
  for (int f = 0; f < TeamCorrelationCount; ++f) {
    std::vector<double> real, replay;
    for (const TeamComparison& c : report.Teams) {
      const double x = SeasonFigureValue(c.Real, TeamCorrelationFigures[f]);
      const double y = SeasonFigureValue(c.Replay, TeamCorrelationFigures[f]);
      // A team lacking the figure on either side is dropped from both lists, which keeps the pairs
      // lined up for Correlation.
      if (std::isnan(x) || std::isnan(y)) continue;
      real.push_back(x);
      replay.push_back(y);
    }
    report.TeamCorrelations[static_cast<std::size_t>(f)] = Correlation(real, replay);
  }
}

}  // namespace

std::vector<std::string> ReplayVsRealLines(const ReplayVsRealReport& report) {
  std::vector<std::string> lines;
  // A failed report becomes a single line with the reason, so the tables below can count on
  // complete data.
  if (!report.Error.empty()) {
    lines.push_back("Replay vs Real: " + report.Error);
    return lines;
  }
  lines.push_back(report.Seasons > 1 ? "Replay vs Real (replay: the mean of " + std::to_string(report.Seasons) + " seasons)"
                                     : std::string("Replay vs Real"));
  lines.push_back("");
  lines.push_back(Pad("League (" + std::to_string(report.Teams.size()) + " teams)", 28, false) + Pad("Real", 9, true) +
                  Pad("Replay", 9, true) + Pad("Diff %", 9, true));
  for (int f = 0; f < SeasonFigureCount; ++f) {
    const SeasonFigure figure = static_cast<SeasonFigure>(f);
    const double real = SeasonFigureValue(report.League.Real, figure);
    const double replay = SeasonFigureValue(report.League.Replay, figure);
    // The difference is relative to the real figure: 4.00 real and 4.20 replay give 5.0. A real
    // figure of 0 has no percentage and shows a dash.
    const double diff = std::isnan(real) || std::isnan(replay) || real == 0 ? NotKnown : 100 * (replay - real) / real;
    lines.push_back(Pad(SeasonFigureName(figure), 28, false) + Pad(Number(real, FigureDecimals(figure)), 9, true) +
                    Pad(Number(replay, FigureDecimals(figure)), 9, true) + Pad(Number(diff, 1), 9, true));
  }
  lines.push_back("");
  lines.push_back(Pad("Regulars, per game", 28, false) + Pad("Players", 9, true) + Pad("Corr", 9, true) +
                  Pad("Rep/Real", 9, true));
  for (int r = 0; r < PlayerRateCount; ++r) {
    const RateSummary& s = report.Rates[static_cast<std::size_t>(r)];
    lines.push_back(Pad(PlayerRateName(static_cast<PlayerRate>(r)), 28, false) + Pad(std::to_string(s.Players), 9, true) +
                    Pad(Number(s.Correlation, 2), 9, true) + Pad(Number(s.ReplayOverReal, 2), 9, true));
  }
  lines.push_back("");
  lines.push_back(Pad("Teams, replay against real", 28, false) + Pad("Teams", 9, true) + Pad("Corr", 9, true));
  for (int f = 0; f < TeamCorrelationCount; ++f)
    lines.push_back(Pad(SeasonFigureName(TeamCorrelationFigures[f]), 28, false) +
                    Pad(std::to_string(report.Teams.size()), 9, true) +
                    Pad(Number(report.TeamCorrelations[static_cast<std::size_t>(f)], 2), 9, true));
  lines.push_back("");
  // The team table: the headline figures, real over replay.
  const SeasonFigure teamFigures[] = {SeasonFigure::CompletionPercent, SeasonFigure::YardsPerAttempt,
                                      SeasonFigure::InterceptionsPer100, SeasonFigure::YardsPerCarry,
                                      SeasonFigure::PointsPerGame, SeasonFigure::PlaysPerGame};
  std::string head = Pad("Team", 26, false) + Pad("", 7, false);
  for (const char* f : {"Cmp%", "Y/A", "Int%", "Y/C", "Pts/G", "Plays/G"}) head += Pad(f, 8, true);
  lines.push_back(head);
  for (const TeamComparison& c : report.Teams) {
    // Each team takes two lines, real first; the name stands only on the first, and the blank
    // below it is padded to the same width to hold the columns.
    for (int side = 0; side < 2; ++side) {
      std::string line = Pad(side == 0 ? c.Name : std::string(), 26, false) + Pad(side == 0 ? "real" : "replay", 7, false);
      for (const SeasonFigure f : teamFigures)
        line += Pad(Number(SeasonFigureValue(side == 0 ? c.Real : c.Replay, f), FigureDecimals(f)), 8, true);
      lines.push_back(line);
    }
  }
  lines.push_back("");
  lines.push_back(Pad("Regular", 26, false) + Pad("Pos", 4, false) + Pad("G", 4, true) + Pad("", 7, false) +
                  Pad("Car", 7, true) + Pad("RuYd", 7, true) + Pad("Tgt", 7, true) + Pad("Rec", 7, true) +
                  Pad("ReYd", 7, true) + Pad("PaAtt", 7, true));
  for (const PlayerComparison& p : report.Players) {
    for (int side = 0; side < 2; ++side) {
      // The name is cut to 25 characters for a column of 26, so a blank always parts it from the
      // position.
      std::string line = Pad(side == 0 ? Left(p.Name, 25) : std::string(), 26, false) +
                         Pad(side == 0 ? p.Position : std::string(), 4, false) +
                         Pad(std::to_string(side == 0 ? p.RealGames : p.ReplayGames), 4, true) +
                         Pad(side == 0 ? " real" : " replay", 7, false);
      for (int r = 0; r < PlayerRateCount; ++r) {
        const std::size_t i = static_cast<std::size_t>(r);
        // A dot means the player is no regular for this rate, whereas a dash would mean a value
        // not known.
        line += Pad(p.Regular[i] ? Number(side == 0 ? p.Real[i] : p.Replay[i], 1) : std::string("."), 7, true);
      }
      lines.push_back(line);
    }
  }
  return lines;
}

std::vector<std::string> ReplayVsRealCsv(const ReplayVsRealReport& report) {
  std::vector<std::string> rows;
  rows.push_back("section,team,subject,figure,real,replay");
  // A failed report still gives the heading row, without the reason, so a caller that needs to
  // know must look at Error.
  if (!report.Error.empty()) return rows;
  auto teamRows = [&](const char* section, const TeamComparison& c) {
    for (int f = 0; f < SeasonFigureCount; ++f) {
      const SeasonFigure figure = static_cast<SeasonFigure>(f);
      rows.push_back(std::string(section) + "," + std::to_string(c.Team) + "," + Cell(c.Name) + "," +
                     Cell(SeasonFigureName(figure)) + "," + CsvNumber(SeasonFigureValue(c.Real, figure), 3) + "," +
                     CsvNumber(SeasonFigureValue(c.Replay, figure), 3));
    }
  };
  teamRows("league", report.League);
  for (int r = 0; r < PlayerRateCount; ++r) {
    const RateSummary& s = report.Rates[static_cast<std::size_t>(r)];
    const std::string name = PlayerRateName(static_cast<PlayerRate>(r));
    // A correlation has no real and replay side, so the real column holds 1, the value of perfect
    // agreement, and the replay column the correlation found.
    rows.push_back("correlation,0,League," + Cell(name) + ",1," + CsvNumber(s.Correlation, 3));
    rows.push_back("players,0,League," + Cell(name) + "," + std::to_string(s.Players) + "," + std::to_string(s.Players));
  }
  for (int f = 0; f < TeamCorrelationCount; ++f)
    rows.push_back("team correlation,0,League," + Cell(SeasonFigureName(TeamCorrelationFigures[f])) + ",1," +
                   CsvNumber(report.TeamCorrelations[static_cast<std::size_t>(f)], 3));
  for (const TeamComparison& c : report.Teams) teamRows("team", c);
  for (const PlayerComparison& p : report.Players) {
    rows.push_back("player," + std::to_string(p.Team) + "," + Cell(p.Name) + ",Games," + std::to_string(p.RealGames) +
                   "," + std::to_string(p.ReplayGames));
    for (int r = 0; r < PlayerRateCount; ++r) {
      const std::size_t i = static_cast<std::size_t>(r);
      // A rate he is no regular for gets no row at all, so an empty cell in this section is not
      // used to mark it.
      if (!p.Regular[i]) continue;
      rows.push_back("player," + std::to_string(p.Team) + "," + Cell(p.Name) + "," +
                     Cell(std::string(PlayerRateName(static_cast<PlayerRate>(r))) + " per game") + "," +
                     CsvNumber(p.Real[i], 3) + "," + CsvNumber(p.Replay[i], 3));
    }
  }
  return rows;
}

void ReplayVsRealClick() {
  // The report shows the real lines, which a league may keep hidden.
  if (LeagueRules.HideRealStats == 1) {
    ShowMessage("Not Available When Hiding Stats!");
    return;
  }
  const ReplayVsRealReport report = BuildReplayVsReal();
  if (!report.Error.empty()) {
    ShowMessage("The replay against real report cannot be made: " + report.Error);
    return;
  }
  std::string csv;
  for (const std::string& row : ReplayVsRealCsv(report)) csv += row + "\r\n";
  const std::string csvPath = Folders.LeagueFolder + ReplayVsRealCsvFileName;
  // The CSV file is written first, and a failure stops here with no report shown. If the report
  // text fails after it, the new CSV file stays in the league folder.
  if (!WriteFileBytes(csvPath, csv)) {
    ShowMessage("The file " + csvPath + " could not be written.");
    return;
  }
  if (!SeasonReportWrite(ReplayVsRealLines(report))) return;
  // The kind is set only once the report's text has been written, and before the call below, which
  // takes no argument to tell it which report is meant.
  Report.ReportKind = ReplayVsRealReportKind;
  StatReportXXX();
}

}  // namespace gv
