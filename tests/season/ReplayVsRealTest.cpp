// The replay-against-real report: its figures and correlation, what it reads from a league's
// files before and after a season is played through the unattended path, its text and CSV
// forms, the menu command, and a damaged league.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "program/DemoLeague.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "mainwindow/MainCommands.h"
#include "platform/WindowOpener.h"
#include "platform/Dice.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "platform/ReportText.h"
#include "season/AutoplayRun.h"
#include "season/ScheduledGames.h"
#include "season/SeasonState.h"
#include "stats/FinishGame.h"
#include "support/BuildFolders.h"
#include "stats/GameFilm.h"
#include "season/ReplayVsReal.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// ---- Figures and correlation ----

TEST(ReplayVsRealFigures, CorrelationOfKnownSeries) {
  struct Case {
    std::vector<double> x, y;
    double expected;  // NaN: none
  };
  const double none = std::nan("");
  const Case cases[] = {
      {{1, 2, 3, 4}, {2, 4, 6, 8}, 1.0},
      {{1, 2, 3, 4}, {8, 6, 4, 2}, -1.0},
      {{1, 2, 3}, {1, 3, 2}, 0.5},
      {{1, 2}, {1, 2}, none},            // fewer than three players
      {{1, 2, 3}, {5, 5, 5}, none},      // a replay that does not vary
      {{0, 0, 0, 0}, {1, 2, 3, 4}, none},
  };
  for (const Case& c : cases) {
    const double r = Correlation(c.x, c.y);
    if (std::isnan(c.expected)) EXPECT_TRUE(std::isnan(r)) << r;
    else EXPECT_NEAR(r, c.expected, 1e-12);
  }
}

TEST(ReplayVsRealFigures, TeamFiguresFromHandBuiltTotals) {
  SeasonTotals t;
  t.Games = 10;
  t.PassAttempts = 400;
  t.Completions = 260;
  t.PassYards = 2800;
  t.PassTouchdowns = 18;
  t.Interceptions = 8;
  t.Sacked = 25;
  t.RushAttempts = 250;
  t.RushYards = 1100;
  t.RushTouchdowns = 10;
  t.Fumbles = 12;
  t.FumblesLost = 5;
  t.Punts = 40;
  t.PuntYards = 1800;
  t.PuntReturns = 20;
  t.PuntReturnYards = 200;
  t.KickReturns = 30;
  t.KickReturnYards = 660;
  t.FieldGoalsAttempted = 20;
  t.FieldGoalsMade = 17;
  t.Points = 230;
  const std::pair<SeasonFigure, double> cases[] = {
      {SeasonFigure::CompletionPercent, 65.0},  {SeasonFigure::YardsPerAttempt, 7.0},
      {SeasonFigure::YardsPerCompletion, 2800.0 / 260}, {SeasonFigure::InterceptionsPer100, 2.0},
      {SeasonFigure::SacksPer100Dropbacks, 100.0 * 25 / 425}, {SeasonFigure::YardsPerCarry, 4.4},
      {SeasonFigure::FumblesPerGame, 1.2},      {SeasonFigure::FumblesLostPerGame, 0.5},
      {SeasonFigure::PuntAverage, 45.0},        {SeasonFigure::PuntReturnAverage, 10.0},
      {SeasonFigure::KickReturnAverage, 22.0},  {SeasonFigure::FieldGoalPercent, 85.0},
      {SeasonFigure::PointsPerGame, 23.0},      {SeasonFigure::PlaysPerGame, 67.5},
      {SeasonFigure::TouchdownPassesPer100, 4.5}, {SeasonFigure::RushingTouchdownsPer100, 4.0},
  };
  static_assert(std::size(cases) == SeasonFigureCount, "a case for every figure");
  for (const auto& [figure, expected] : cases)
    EXPECT_NEAR(SeasonFigureValue(t, figure), expected, 1e-9) << SeasonFigureName(figure);

  // Nothing to divide by, and a figure the lines do not hold, give no figure.
  const SeasonTotals empty;
  EXPECT_TRUE(std::isnan(SeasonFigureValue(empty, SeasonFigure::CompletionPercent)));
  EXPECT_TRUE(std::isnan(SeasonFigureValue(empty, SeasonFigure::PointsPerGame)));
  EXPECT_TRUE(std::isnan(SeasonFigureValue(empty, SeasonFigure::FumblesLostPerGame)));

  // Adding a team that does not tell its fumbles lost leaves the sum without them.
  SeasonTotals sum = t;
  sum += empty;
  EXPECT_EQ(sum.FumblesLost, -1);
  EXPECT_EQ(sum.PassAttempts, 400);
}

// ---- The report of a league ----

class ReplayVsRealLeague : public ::testing::Test {
 protected:
  static constexpr int Teams = 4;
  void SetUp() override {
    test::WriteFixtureLeague(Teams);
    LoadLeague();
    LoadLeagueEraTable();
    ASSERT_TRUE(LoadLeagueRules());
    LoadSchedule();
    ASSERT_GT(Schedule.ScheduleGameCount, 0);
  }

  // "Play Through" week `weeks` as the scheduled-games window plays it, only the dice seeded;
  // the games posted.
  static int PlayThrough(int weeks, uint64_t seed) {
    ProgramSettings.ComputerGameSpeed = "INSTANT";
    LaunchAutoplay();
    LoadAutoplaySked();
    SeedRandom(seed);
    SeedPresentation(seed ^ 0x9E3779B97F4A7C15ULL);
    Game.CurrentScheduleWeek = weeks;
    Season.WindowHidden = true;
    PlayThroughAutoplayWeek();
    for (int ticks = 0; Session.AutoplayNextPending == "Y" && ticks < 10000; ++ticks) AutoplayStepTimerTick();
    int posted = 0;
    for (long k = 1; k <= Schedule.ScheduleGameCount; ++k)
      if (Schedule.ScheduleGames[k].Week <= weeks && Schedule.ScheduleGames[k].Status == "P") ++posted;
    return posted;
  }

  // Sums of every roster's lines of statistics set `kind`, straight from the files.
  static SeasonTotals RosterSums(PlayerRecordKind kind) {
    SeasonTotals s;
    RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
    for (int t = 1; t <= Teams; ++t) {
      TeamRecord team;
      teams.ReadRecord(t, team);
      RecordFile roster(LeagueFilePath(RosterFileName(t)), PlayerRecordLength);
      for (int p = 1; p <= RosterSize; ++p) {
        PlayerIdentity id;
        roster.ReadRecord(RosterRecordNumber(team.FormatWord, p, PlayerRecordKind::Identity), id);
        if (id.TeamNumber != t) continue;
        PlayerSeasonStats l;
        roster.ReadRecord(RosterRecordNumber(team.FormatWord, p, kind), l);
        s.PassAttempts += l.PassAttempts;
        s.Completions += l.PassCompletions;
        s.RushAttempts += l.RushAttempts;
        s.RushYards += l.RushYards;
      }
    }
    return s;
  }
};

TEST_F(ReplayVsRealLeague, BeforeAnyGameTheRealSeasonIsThereAndTheReplayHasNone) {
  const ReplayVsRealReport report = BuildReplayVsReal();
  ASSERT_EQ(report.Error, "");
  ASSERT_EQ(report.Teams.size(), static_cast<std::size_t>(Teams));
  EXPECT_EQ(report.Teams[0].Team, 1);
  EXPECT_EQ(report.Teams[0].Name.rfind(Trim(League.TeamCityNames[1]) + " ", 0), 0u) << report.Teams[0].Name;

  const SeasonTotals real = RosterSums(PlayerRecordKind::RealStats);
  EXPECT_EQ(report.League.Real.PassAttempts, real.PassAttempts);
  EXPECT_EQ(report.League.Real.Completions, real.Completions);
  EXPECT_EQ(report.League.Real.RushYards, real.RushYards);
  EXPECT_EQ(report.League.Real.Games, Teams * DemoLeagueSeasonGames);
  EXPECT_EQ(report.League.Replay.Games, 0);
  EXPECT_TRUE(std::isnan(SeasonFigureValue(report.League.Replay, SeasonFigure::CompletionPercent)));
  const double completion = SeasonFigureValue(report.League.Real, SeasonFigure::CompletionPercent);
  EXPECT_GT(completion, 55);
  EXPECT_LT(completion, 72);

  // Every team's starting passer is a regular of the pass attempts, and no lineman is one.
  int passers = 0;
  for (const PlayerComparison& p : report.Players) {
    EXPECT_NE(p.Position, "T");
    EXPECT_NE(p.Position, "G");
    if (p.Regular[static_cast<std::size_t>(PlayerRate::PassAttempts)]) ++passers;
  }
  EXPECT_GE(passers, Teams);
  EXPECT_EQ(report.Rates[static_cast<std::size_t>(PlayerRate::PassAttempts)].Players, passers);
}

TEST_F(ReplayVsRealLeague, AfterTwoWeeksPlayedThroughTheReplayAddsUpToWhatTheGamesWrote) {
  const int games = PlayThrough(2, 20261215);
  ASSERT_EQ(games, Teams);  // two games a week

  const ReplayVsRealReport report = BuildReplayVsReal();
  ASSERT_EQ(report.Error, "");
  const SeasonTotals replay = RosterSums(PlayerRecordKind::ReplayStats);
  EXPECT_EQ(report.League.Replay.PassAttempts, replay.PassAttempts);
  EXPECT_EQ(report.League.Replay.Completions, replay.Completions);
  EXPECT_EQ(report.League.Replay.RushAttempts, replay.RushAttempts);
  EXPECT_EQ(report.League.Replay.Games, 2 * games);
  EXPECT_GT(report.League.Replay.PassAttempts, 40.0 * games);

  // The replay's points are the points of "SCORES".
  RecordFile scores(Folders.LeagueFolder + "SCORES", ScoreRecord::RecordLength);
  long long points = 0;
  for (int n = 1; n <= 2 * games; ++n) {
    ScoreRecord r;
    scores.ReadRecord(n, r);
    points += r.Points;
  }
  EXPECT_EQ(report.League.Replay.Points, points);
  EXPECT_GE(report.League.Replay.FumblesLost, 0);

  // The team tables add up to the league's.
  double attempts = 0, teamPoints = 0;
  for (const TeamComparison& c : report.Teams) {
    attempts += c.Replay.PassAttempts;
    teamPoints += c.Replay.Points;
    EXPECT_EQ(c.Replay.Games, 2);
  }
  EXPECT_EQ(attempts, report.League.Replay.PassAttempts);
  EXPECT_EQ(teamPoints, points);

  // Regulars played, so the rates have players and a correlation.
  const RateSummary& carries = report.Rates[static_cast<std::size_t>(PlayerRate::Carries)];
  EXPECT_GE(carries.Players, 2 * Teams);
  EXPECT_FALSE(std::isnan(carries.Correlation));
  EXPECT_GT(carries.ReplayOverReal, 0.3);
  EXPECT_LT(carries.ReplayOverReal, 2.0);
}

// Six weeks played through the autoplay path, only the dice seeded: the ball carriers fumble
// about as often as their real lines say (a defence whose forced fumbles stood at the fumble
// chance's cap made every one of them fumble some two fifths more), and the receivers' yards
// per game follow their real ones (a long that capped a starter's catches or gave a backup
// breakaways spread them apart).
TEST_F(ReplayVsRealLeague, SixWeeksPlayedThroughLookLikeTheRealLines) {
  ASSERT_EQ(PlayThrough(6, 20251216), 6 * Teams / 2);
  const ReplayVsRealReport report = BuildReplayVsReal();
  ASSERT_EQ(report.Error, "");
  const double real = SeasonFigureValue(report.League.Real, SeasonFigure::FumblesPerGame);
  const double replay = SeasonFigureValue(report.League.Replay, SeasonFigure::FumblesPerGame);
  ASSERT_GT(real, 0.8);
  EXPECT_GT(replay, 0.6 * real) << replay << " against " << real;
  EXPECT_LT(replay, 1.3 * real) << replay << " against " << real;
  const RateSummary& yards = report.Rates[static_cast<std::size_t>(PlayerRate::ReceivingYards)];
  EXPECT_GE(yards.Players, 5 * Teams);
  EXPECT_GT(yards.Correlation, 0.7);
  EXPECT_GT(yards.ReplayOverReal, 0.8);
  EXPECT_LT(yards.ReplayOverReal, 1.2);
}

TEST_F(ReplayVsRealLeague, TextAndCsvFormsCarryTheFigures) {
  ASSERT_EQ(PlayThrough(1, 99), Teams / 2);
  const ReplayVsRealReport report = BuildReplayVsReal();
  ASSERT_EQ(report.Error, "");
  const std::vector<std::string> lines = ReplayVsRealLines(report);
  ASSERT_GT(lines.size(), 30u);
  EXPECT_EQ(lines[0], "Replay vs Real");
  EXPECT_EQ(lines[2].rfind("League (4 teams)", 0), 0u);
  // "Completion %" with the real and replay figures to one decimal.
  char expected[64];
  std::snprintf(expected, sizeof expected, "%9.1f%9.1f",
                SeasonFigureValue(report.League.Real, SeasonFigure::CompletionPercent),
                SeasonFigureValue(report.League.Replay, SeasonFigure::CompletionPercent));
  EXPECT_EQ(lines[3].substr(0, 12), "Completion %");
  EXPECT_EQ(lines[3].substr(28, 18), expected);
  EXPECT_EQ(lines[10], "Fumbles lost per game" + std::string(7, ' ') + "        -" + lines[10].substr(37));

  const std::vector<std::string> csv = ReplayVsRealCsv(report);
  EXPECT_EQ(csv[0], "section,team,subject,figure,real,replay");
  EXPECT_EQ(csv[1].rfind("league,0,League,Completion %,", 0), 0u);
  // The real fumbles lost are unknown: an empty cell, not a zero.
  bool sawFumblesLost = false;
  for (const std::string& row : csv)
    if (row.rfind("league,0,League,Fumbles lost per game,", 0) == 0) {
      sawFumblesLost = true;
      EXPECT_EQ(row.substr(std::string("league,0,League,Fumbles lost per game,").size(), 1), ",");
    }
  EXPECT_TRUE(sawFumblesLost);
  // Names hold a comma ("Last,First"), so they are quoted.
  bool sawPlayer = false;
  for (const std::string& row : csv)
    if (row.rfind("player,", 0) == 0) {
      sawPlayer = true;
      EXPECT_NE(row.find(",\""), std::string::npos) << row;
    }
  EXPECT_TRUE(sawPlayer);
}

// Team by team: each correlation is the one of the teams' real and replay figures, and the
// text and CSV forms carry it.
TEST_F(ReplayVsRealLeague, TheTeamCorrelationsAreThoseOfTheTeamsFigures) {
  ASSERT_EQ(PlayThrough(3, 7), 3 * Teams / 2);
  const ReplayVsRealReport report = BuildReplayVsReal();
  ASSERT_EQ(report.Error, "");
  ASSERT_EQ(report.Seasons, 1);
  for (int f = 0; f < TeamCorrelationCount; ++f) {
    std::vector<double> real, replay;
    for (const TeamComparison& c : report.Teams) {
      real.push_back(SeasonFigureValue(c.Real, TeamCorrelationFigures[f]));
      replay.push_back(SeasonFigureValue(c.Replay, TeamCorrelationFigures[f]));
    }
    const double expected = Correlation(real, replay);
    const double got = report.TeamCorrelations[static_cast<std::size_t>(f)];
    EXPECT_EQ(std::isnan(expected), std::isnan(got)) << SeasonFigureName(TeamCorrelationFigures[f]);
    if (!std::isnan(expected)) EXPECT_NEAR(got, expected, 1e-12) << SeasonFigureName(TeamCorrelationFigures[f]);
  }
  EXPECT_FALSE(std::isnan(report.TeamCorrelations[1])) << "completion % does not vary from team to team";

  const std::vector<std::string> lines = ReplayVsRealLines(report);
  bool heading = false, points = false;
  for (const std::string& line : lines) {
    heading = heading || line.rfind("Teams, replay against real", 0) == 0;
    if (line.rfind("Points per game ", 0) == 0 && line.size() == 46) {
      points = true;
      EXPECT_EQ(line.substr(28, 9), "        4");
    }
  }
  EXPECT_TRUE(heading);
  EXPECT_TRUE(points);
  int rows = 0;
  for (const std::string& row : ReplayVsRealCsv(report))
    if (row.rfind("team correlation,0,League,", 0) == 0) ++rows;
  EXPECT_EQ(rows, TeamCorrelationCount);
}

// Two replays of a season as one report: the replay sides add up (so per-game figures are the
// mean over every game), the regulars' rates are their means over their games, the real side
// stays, and replays of other leagues are refused.
TEST_F(ReplayVsRealLeague, SeveralReplaysAreReportedAsTheirMean) {
  ASSERT_EQ(PlayThrough(1, 11), Teams / 2);
  const ReplayVsRealReport first = BuildReplayVsReal();
  ASSERT_EQ(PlayThrough(2, 12), Teams);
  const ReplayVsRealReport both = BuildReplayVsReal();  // two weeks: the first and another
  ASSERT_EQ(first.Error, "");
  ASSERT_EQ(both.Error, "");

  const ReplayVsRealReport mean = AverageReplayVsReal({first, both});
  ASSERT_EQ(mean.Error, "");
  EXPECT_EQ(mean.Seasons, 2);
  EXPECT_EQ(mean.League.Replay.Games, first.League.Replay.Games + both.League.Replay.Games);
  EXPECT_EQ(mean.League.Replay.Points, first.League.Replay.Points + both.League.Replay.Points);
  EXPECT_EQ(mean.League.Replay.PassTouchdowns, first.League.Replay.PassTouchdowns + both.League.Replay.PassTouchdowns);
  EXPECT_EQ(mean.League.Real.PassAttempts, first.League.Real.PassAttempts);
  ASSERT_EQ(mean.Teams.size(), first.Teams.size());
  for (std::size_t i = 0; i < mean.Teams.size(); ++i) {
    const double points = first.Teams[i].Replay.Points + both.Teams[i].Replay.Points;
    const double games = first.Teams[i].Replay.Games + both.Teams[i].Replay.Games;
    EXPECT_NEAR(SeasonFigureValue(mean.Teams[i].Replay, SeasonFigure::PointsPerGame), points / games, 1e-12);
  }
  ASSERT_EQ(mean.Players.size(), first.Players.size());
  const std::size_t carries = static_cast<std::size_t>(PlayerRate::Carries);
  for (std::size_t i = 0; i < mean.Players.size(); ++i) {
    const PlayerComparison& a = first.Players[i];
    const PlayerComparison& b = both.Players[i];
    const int games = a.ReplayGames + b.ReplayGames;
    if (games == 0) continue;
    const double expected = (a.Replay[carries] * a.ReplayGames + b.Replay[carries] * b.ReplayGames) / games;
    EXPECT_NEAR(mean.Players[i].Replay[carries], expected, 1e-9) << mean.Players[i].Name;
    EXPECT_EQ(mean.Players[i].Real[carries], a.Real[carries]);
  }
  EXPECT_EQ(ReplayVsRealLines(mean)[0], "Replay vs Real (replay: the mean of 2 seasons)");

  // One season alone is that season.
  const ReplayVsRealReport one = AverageReplayVsReal({both});
  EXPECT_EQ(one.League.Replay.Points, both.League.Replay.Points);
  EXPECT_EQ(ReplayVsRealLines(one), ReplayVsRealLines(both));

  // Nothing to average, an unreadable season, another league.
  EXPECT_FALSE(AverageReplayVsReal({}).Error.empty());
  ReplayVsRealReport broken;
  broken.Error = "TEAMS is missing";
  EXPECT_EQ(AverageReplayVsReal({first, broken}).Error, "TEAMS is missing");
  ReplayVsRealReport other = both;
  other.Teams.pop_back();
  EXPECT_FALSE(AverageReplayVsReal({first, other}).Error.empty());
}

TEST_F(ReplayVsRealLeague, TheMenuCommandShowsTheReportAndWritesItsCsv) {
  ASSERT_EQ(PlayThrough(1, 5), Teams / 2);
  ClearOpenedWindowRequests();
  RunMenuCommand("ReplayVsReal");
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"STATREPORT"});
  EXPECT_EQ(Report.ReportKind, ReplayVsRealReportKind);
  const ReplayVsRealReport report = BuildReplayVsReal();
  EXPECT_EQ(ReadFileBytes(Report.ReportFilePath).value_or(""), test::CrLf(ReplayVsRealLines(report)));
  EXPECT_EQ(ReadFileBytes(Folders.LeagueFolder + ReplayVsRealCsvFileName).value_or(""),
            test::CrLf(ReplayVsRealCsv(report)));

  // A league that hides the real lines does not show them here either.
  LeagueRules.HideRealStats = 1;
  ClearOpenedWindowRequests();
  RunMenuCommand("ReplayVsReal");
  EXPECT_TRUE(OpenedWindowRequests().empty());
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.back().text, "Not Available When Hiding Stats!");
}

TEST_F(ReplayVsRealLeague, ADamagedLeagueIsNamedAndNothingIsWritten) {
  const auto before = test::LeagueFolderFiles();
  struct Case {
    std::string damage;  // file removed or replaced
    bool folder;         // a folder where the file should be
    std::string named;
  };
  const Case cases[] = {
      {RosterFileName(3), false, RosterFileName(3)},
      {TeamsFileName, false, TeamsFileName},
      {TeamMiscFileName, false, TeamMiscFileName},
      {RosterFileName(2), true, RosterFileName(2)},
  };
  for (const Case& c : cases) {
    const std::string path = Folders.LeagueFolder + c.damage;
    const std::string saved = ReadFileBytes(path).value_or("");
    std::error_code ec;
    const std::filesystem::path host = MapPath(path).value_or(std::filesystem::path());
    ASSERT_TRUE(std::filesystem::remove(host, ec)) << host;
    if (c.folder) {
      ASSERT_TRUE(MakeFolder(path));
    }
    const ReplayVsRealReport report = BuildReplayVsReal();
    EXPECT_NE(report.Error.find(c.named), std::string::npos) << report.Error;
    EXPECT_TRUE(report.Teams.empty() || !report.Error.empty());

    ClearOpenedWindowRequests();
    RunMenuCommand("ReplayVsReal");
    EXPECT_TRUE(OpenedWindowRequests().empty()) << c.damage;
    ASSERT_FALSE(test::Messages().log.empty());
    EXPECT_NE(test::Messages().log.back().text.find(c.named), std::string::npos);
    EXPECT_FALSE(FileExists(Folders.LeagueFolder + ReplayVsRealCsvFileName));

    if (c.folder) {
      ASSERT_TRUE(std::filesystem::remove(host, ec)) << host;
    }
    ASSERT_TRUE(WriteFileBytes(path, saved));
  }
  EXPECT_EQ(test::LeagueFolderFiles(), before) << "the league is as it was";

  // A roster cut short of its first player is named as well.
  const std::string roster = Folders.LeagueFolder + RosterFileName(1);
  ASSERT_TRUE(WriteFileBytes(roster, std::string(10, 'x')));
  EXPECT_NE(BuildReplayVsReal().Error.find(RosterFileName(1)), std::string::npos);
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// The report program as a user runs it: it writes its demo league outside the data tree, on a
// drive nothing has set up, plays the games and reports the replay beside the real lines. Each
// game must be posted there, the all-time record book's folder included.
TEST(ReplayReportProgram, PlaysAndPostsTheGamesOfADemoLeagueOnAFreshDrive) {
  const std::filesystem::path program = test::BuildFolder() / "gridvane_replay_report";
  ASSERT_TRUE(std::filesystem::exists(program)) << program;
  const std::string command = "'" + program.string() + "' --teams=4 --weeks=1 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  ASSERT_EQ(::pclose(pipe), 0) << output;
  // "Completion %   <real>   <replay>   <diff>": the replay column holds a number, not "-".
  const std::size_t at = output.find("Completion %");
  ASSERT_NE(at, std::string::npos) << output;
  const std::string line = output.substr(at, output.find('\n', at) - at);
  std::vector<std::string> words;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t start = line.find_first_not_of(' ', i);
    if (start == std::string::npos) break;
    const std::size_t end = std::min(line.find(' ', start), line.size());
    words.push_back(line.substr(start, end - start));
    i = end;
  }
  ASSERT_EQ(words.size(), 5u) << line;
  EXPECT_NE(words[3], "-") << line;
  EXPECT_GT(std::atof(words[3].c_str()), 30.0) << line;
}

}  // namespace
}  // namespace gv
