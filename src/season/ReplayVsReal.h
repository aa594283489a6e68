#pragma once
// The replay-against-real report of a league: how the season the league has played (the
// replay lines) compares with the real seasons its rosters were built from. League-wide and
// team by team, real and replay side by side for the passing, rushing, turnover, kicking,
// scoring and pace figures; player by player, the per-game rates of the regulars (players
// who carry a real share of their team's work) in both seasons, with the correlation of
// each rate across the league. It only reads the league's files ("TEAMS", "TEAMMISC" and the
// rosters), so a report of a league that is being played changes nothing in it.
#include <array>
#include <string>
#include <vector>

namespace gv {

// One team's season totals, as the real lines or the replay lines hold them.
struct SeasonTotals {
  double Games = 0;
  double PassAttempts = 0, Completions = 0, PassYards = 0, PassTouchdowns = 0, Interceptions = 0, Sacked = 0;
  double RushAttempts = 0, RushYards = 0, RushTouchdowns = 0;
  double Fumbles = 0;
  double FumblesLost = -1;  // -1: the lines do not tell it
  double Punts = 0, PuntYards = 0, PuntReturns = 0, PuntReturnYards = 0, KickReturns = 0, KickReturnYards = 0;
  double FieldGoalsAttempted = 0, FieldGoalsMade = 0;
  double Points = 0;

  SeasonTotals& operator+=(const SeasonTotals& other);
};

// The figures the team tables compare, in their order.
enum class SeasonFigure {
  CompletionPercent,
  YardsPerAttempt,
  YardsPerCompletion,
  InterceptionsPer100,
  SacksPer100Dropbacks,
  YardsPerCarry,
  FumblesPerGame,
  FumblesLostPerGame,
  PuntAverage,
  PuntReturnAverage,
  KickReturnAverage,
  FieldGoalPercent,
  PointsPerGame,
  PlaysPerGame,
  TouchdownPassesPer100,
  RushingTouchdownsPer100,
};
inline constexpr int SeasonFigureCount = 16;

// The caption of a figure ("Completion %", ...).
const char* SeasonFigureName(SeasonFigure figure);
// The figure of a season's totals; NaN when the totals cannot give it (nothing to divide by,
// or a figure the lines do not hold).
double SeasonFigureValue(const SeasonTotals& totals, SeasonFigure figure);

// The per-game rates the player table compares, in their order.
enum class PlayerRate { Carries, RushingYards, Targets, Receptions, ReceivingYards, PassAttempts };
inline constexpr int PlayerRateCount = 6;
const char* PlayerRateName(PlayerRate rate);

// A player is a regular for a group of rates (rushing: carries and rushing yards; receiving:
// targets, receptions and receiving yards; passing: pass attempts) when his real line holds
// at least this share of his team's real carries, targets or pass attempts.
inline constexpr double RegularShare = 0.05;

struct PlayerComparison {
  int Team = 0;
  std::string Name;      // the full name as the roster holds it ("Last,First")
  std::string Position;  // offence position
  int RealGames = 0, ReplayGames = 0;
  std::array<double, PlayerRateCount> Real{}, Replay{};      // per game
  std::array<bool, PlayerRateCount> Regular{};              // counted in the rate's correlation
};

struct RateSummary {
  int Players = 0;          // regulars counted
  double Correlation = 0;   // Pearson, replay against real per-game rate; NaN under 3 players
  double ReplayOverReal = 0;  // sum of the replay rates over the sum of the real ones; NaN when 0
};

struct TeamComparison {
  int Team = 0;
  std::string Name;  // location and nickname
  SeasonTotals Real, Replay;
};

// The figures whose team-by-team agreement the report measures: does the team that passes,
// runs or scores best in its real season do so in the replay too?
inline constexpr SeasonFigure TeamCorrelationFigures[] = {
    SeasonFigure::PointsPerGame, SeasonFigure::CompletionPercent, SeasonFigure::YardsPerAttempt,
    SeasonFigure::YardsPerCarry, SeasonFigure::InterceptionsPer100};
inline constexpr int TeamCorrelationCount = 5;

struct ReplayVsRealReport {
  // Empty when the league's files were read; else the reason, naming the file.
  std::string Error;
  int Seasons = 1;                    // replay seasons the replay figures are the mean of
  std::vector<TeamComparison> Teams;  // teams in use, by team number
  TeamComparison League;              // every team added up (Team 0)
  std::vector<PlayerComparison> Players;
  std::array<RateSummary, PlayerRateCount> Rates{};
  // Pearson's correlation across the teams of each TeamCorrelationFigures figure, replay
  // against real; NaN under 3 teams.
  std::array<double, TeamCorrelationCount> TeamCorrelations{};
};

// Pearson's correlation of two series of the same length; NaN when fewer than 3 pairs or when
// either series does not vary.
double Correlation(const std::vector<double>& x, const std::vector<double>& y);

// Reads the league of Folders.LeagueFolder and compares its replay season with the real one.
ReplayVsRealReport BuildReplayVsReal();

// Several replays of the same league's season (the same teams and rosters, each season played
// with other dice) as one report: the replay totals of each team added up over the seasons
// (so per-game figures are their mean), each regular's replay rates the mean over his games
// in all seasons, and the correlations taken from those means, which tells a team's or a
// player's lasting difference from one season's noise. The real side is the first report's.
// An empty list or a report with an error gives that error; reports of other leagues (teams
// or players that do not match) give an error naming the first that differs.
ReplayVsRealReport AverageReplayVsReal(const std::vector<ReplayVsRealReport>& seasons);

// The report as text lines: the league table, the per-rate correlations, the team tables
// and the regulars. An unreadable league gives one line, its reason.
std::vector<std::string> ReplayVsRealLines(const ReplayVsRealReport& report);
// The report as comma-separated rows (header first): section, team, subject, figure, real,
// replay. Unknown figures are left empty.
std::vector<std::string> ReplayVsRealCsv(const ReplayVsRealReport& report);

// The report kind the report window shows it under, and the CSV file the program writes
// beside the report file in the league folder.
inline constexpr const char* ReplayVsRealReportKind = "REPLAYVSREAL";
inline constexpr const char* ReplayVsRealCsvFileName = "ReplayVsReal.csv";

// The menu command: builds the report of the open league, writes its CSV form into the
// league folder and shows the text in the report window (which saves it as text or HTML).
// An unreadable league is told to the user and nothing is written; so is a league that hides
// the real statistics ("Not Available When Hiding Stats!").
void ReplayVsRealClick();

}  // namespace gv
