// The demo league's real season (team seasons around the league averages of the demo season,
// shared out to the players), its schedule and the lineups its first load builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "league/EraTable.h"
#include "league/CoachFiles.h"
#include "program/DemoLeague.h"
#include "league/DemoSchedule.h"
#include "league/DemoSeason.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/Schedule.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "season/ReplayVsReal.h"
#include "RecordBytes.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// ---- Sharing a total out ----------------------------------------------------------------------

TEST(DemoShareOut, ThePartsAddUpToTheTotalInProportionToTheWeights) {
  struct Case {
    int total;
    std::vector<double> weights;
    std::vector<int> parts;
  };
  // A total is split by flooring the exact shares and giving the units left over to the largest
  // remainders. For {9, {3, 0, 1}} the shares are 6.75, 0 and 2.25, the floors leave one unit, and
  // it goes to the first part. For {1, {1, 2, 3}} the floors are all 0, so the single unit goes to
  // the third.
  const Case cases[] = {
      {10, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}},
      {10, {1, 1, 1}, {4, 3, 3}},          // the remainder to the earlier entry on a tie
      {7, {0.5, 0.25, 0.25}, {3, 2, 2}},   // 3.5, 1.75, 1.75: the larger remainders first
      {8, {0.5, 0.3, 0.2}, {4, 2, 2}},     // 4, 2.4, 1.6
      {5, {0, 0}, {3, 2}},                 // no weights: equal parts
      {9, {3, 0, 1}, {7, 0, 2}},           // a zero weight gets nothing
      {0, {2, 5}, {0, 0}},
      {1, {1, 2, 3}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShareOut(c.total, c.weights), c.parts) << c.total;
  }
}

TEST(DemoShareOut, ACappedPartHandsItsExcessToTheOthers) {
  // The weights alone would give 8, 1 and 1. The first part stops at its cap of 4, and the 6 left
  // are split by the equal weights of the other two, 3 each.
  EXPECT_EQ(ShareOutCapped(10, {8, 1, 1}, {4, 10, 10}), (std::vector<int>{4, 3, 3}));
  // With no cap reached, the result is the plain proportional split.
  EXPECT_EQ(ShareOutCapped(10, {8, 1, 1}, {10, 10, 10}), (std::vector<int>{8, 1, 1}));
  // At the caps' sum every part is at its cap.
  EXPECT_EQ(ShareOutCapped(6, {1, 1, 1}, {1, 2, 3}), (std::vector<int>{1, 2, 3}));
  // The first weight is 5 of 15, a share of about 33 against a cap of 10. The caps add up to 210,
  // so the other four have room for the remaining 90 and nothing of the total may be lost.
  const std::vector<int> parts = ShareOutCapped(100, {5, 4, 3, 2, 1}, {10, 50, 50, 50, 50});
  EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), 0), 100);
  EXPECT_EQ(parts[0], 10);
}

// ---- The team seasons ---------------------------------------------------------------------------

std::vector<int> BaseWins(int teams) {
  // The win counts run from 4 to 12: team 1 gets 11, team 2 gets 9, team 3 gets 7. They are not
  // balanced against losses, so the planner has to turn them into records that a league can really
  // have.
  std::vector<int> wins;
  for (int t = 1; t <= teams; ++t) wins.push_back(4 + (t * 7) % 9);
  return wins;
}

TEST(DemoSeasonPlan, TheDemoSeasonIsASeasonOfTheEraTable) {
  LoadLeagueEraTable();
  // The constant and the table are separate sources for the same season length, so a change to one
  // without the other fails here. The attempts below are per team, and the later tests multiply
  // them by the number of teams.
  EXPECT_EQ(EraValue(Era.EraGamesPerSeason, 1, DemoLeagueSeason), DemoLeagueSeasonGames);
  EXPECT_EQ(EraValue(Era.EraRushAttempts, 1, DemoLeagueSeason), 456);
  EXPECT_EQ(EraValue(Era.EraPassAttempts, 1, DemoLeagueSeason), 545);
}

TEST(DemoSeasonPlan, LeagueTotalsMatchTheEraRowAndTheIdentitiesHoldForEveryTeamCount) {
  LoadLeagueEraTable();
  const long y = DemoLeagueSeason;
  // Small and odd team counts matter most here, since rounding and an unpaired game show up there.
  // With one team, its own interceptions and sacks have to balance as well.
  for (int n = 1; n <= DemoLeagueMaxTeams; ++n) {
    const std::vector<DemoTeamSeason> plan = PlanDemoSeason(y, DemoLeagueSeasonGames, BaseWins(n));
    ASSERT_EQ(plan.size(), static_cast<std::size_t>(n));
    long rushes = 0, rushYards = 0, passes = 0, completions = 0, passYards = 0, thrown = 0, made = 0, sacked = 0,
         sacks = 0, wins = 0, losses = 0, ties = 0;
    for (const DemoTeamSeason& s : plan) {
      rushes += s.RushAttempts;
      rushYards += s.RushYards;
      passes += s.PassAttempts;
      completions += s.PassCompletions;
      passYards += s.PassYards;
      thrown += s.PassInterceptions;
      made += s.InterceptionsMade;
      sacked += s.TimesSacked;
      sacks += s.SacksMade;
      wins += s.Wins;
      losses += s.Losses;
      ties += s.Ties;
      // These checks hold for each team on its own, while the sums after the loop need to match
      // only across the league.
      EXPECT_EQ(s.Wins + s.Losses + s.Ties, DemoLeagueSeasonGames) << n;
      EXPECT_GE(s.Wins, 0);
      EXPECT_GE(s.Losses, 0);
      EXPECT_LE(s.PassCompletions, s.PassAttempts);
      EXPECT_LE(s.FieldGoalsMade, s.FieldGoalsAttempted);
    }
    // Attempts must match exactly: whatever variation the teams get has to cancel out over the
    // league.
    EXPECT_EQ(rushes, n * 456L) << n;
    EXPECT_EQ(passes, n * 545L) << n;
    // Yards are whole numbers, so the best possible total is up to half a yard off and the average
    // up to 0.5 / rushes. At 4.4 yards, for example, 456 rushes make 2006.4 yards; 2006 gives
    // 4.3991, within the allowed 0.0011.
    EXPECT_NEAR(static_cast<double>(rushYards) / rushes, EraValue(Era.EraAverageA, 1, y), 0.5 / rushes) << n;
    // The same half-unit rounding limit as for rushing, times 100 because the value is a
    // percentage.
    EXPECT_NEAR(100.0 * completions / passes, EraValue(Era.EraCompletionPercent, 1, y), 50.0 / passes) << n;
    EXPECT_NEAR(static_cast<double>(passYards) / completions, EraValue(Era.EraYardsPerCompletion, 1, y),
                0.5 / completions)
        << n;
    // An interception thrown by one team is made by another, so the two counts agree over the
    // league and not necessarily within a team.
    EXPECT_EQ(made, thrown) << n;
    EXPECT_EQ(sacks, sacked) << n;
    EXPECT_EQ(wins, losses) << n;
    // Each decided game uses up two team games, one win and one loss. Three teams with 17 games
    // have 51 team games: 25 wins, 25 losses and one tie. An even number of team games leaves no
    // tie.
    EXPECT_EQ(ties, (n * DemoLeagueSeasonGames) % 2) << n;
  }
}

TEST(DemoSeasonPlan, TeamsDifferButStayPlausible) {
  LoadLeagueEraTable();
  const std::vector<DemoTeamSeason> plan = PlanDemoSeason(DemoLeagueSeason, DemoLeagueSeasonGames, BaseWins(32));
  // A set keeps one entry per distinct value, so its size tells how many different attempt totals
  // the 32 teams have.
  std::set<int> attempts;
  for (const DemoTeamSeason& s : plan) {
    attempts.insert(s.PassAttempts);
    EXPECT_GT(s.PassAttempts, 480);
    EXPECT_LT(s.PassAttempts, 620);
    EXPECT_GT(s.RushAttempts, 380);
    EXPECT_LT(s.RushAttempts, 540);
  }
  EXPECT_GT(attempts.size(), 20u);
  // The same arguments, the same seasons.
  const std::vector<DemoTeamSeason> again = PlanDemoSeason(DemoLeagueSeason, DemoLeagueSeasonGames, BaseWins(32));
  for (std::size_t i = 0; i < plan.size(); ++i) EXPECT_EQ(plan[i].PassYards, again[i].PassYards);
}

// A real season's drives: every team has about as many, a drive reaches the end zone or the
// kicker's range the more often the more its plays gain, a team scores on the ground and
// through the air as it gains its yards, and the drives that do not score or end in an
// interception end in punts. (Touchdowns and tries drawn apart from the yards left the demo's
// best offences scoring no more than its worst.)
TEST(DemoSeasonPlan, ScoringFollowsTheYardsPerPlayAndEveryTeamHasAsManyDrives) {
  LoadLeagueEraTable();
  const std::vector<DemoTeamSeason> plan = PlanDemoSeason(DemoLeagueSeason, DemoLeagueSeasonGames, BaseWins(32));
  std::vector<double> perPlay, touchdowns, tries, punts, rushShare, rushTouchdownShare;
  // The minimum starts far above any real count and the maximum at zero, so the first team
  // replaces both.
  int fewestDrives = 1 << 30, mostDrives = 0;
  long passTouchdowns = 0, passes = 0;
  for (const DemoTeamSeason& s : plan) {
    // Held as a double so that the divisions by plays and by yards below are not integer
    // divisions.
    const double yards = s.RushYards + s.PassYards;
    // A sack uses up a play without being a pass attempt, so it is added to the divisor.
    perPlay.push_back(yards / (s.RushAttempts + s.PassAttempts + s.TimesSacked));
    touchdowns.push_back(s.RushTouchdowns + s.PassTouchdowns);
    tries.push_back(s.FieldGoalsAttempted);
    punts.push_back(s.Punts);
    rushShare.push_back(s.RushYards / yards);
    // The cast keeps this from being an integer division, which would give 0 for any team that
    // also has a passing touchdown. It relies on each team having at least one touchdown.
    rushTouchdownShare.push_back(static_cast<double>(s.RushTouchdowns) / (s.RushTouchdowns + s.PassTouchdowns));
    // Drives are counted by how they ended. Field goal attempts are used rather than field goals
    // made, because a miss ends the drive too.
    const int drives = s.RushTouchdowns + s.PassTouchdowns + s.FieldGoalsAttempted + s.PassInterceptions + s.Punts;
    fewestDrives = std::min(fewestDrives, drives);
    mostDrives = std::max(mostDrives, drives);
    passTouchdowns += s.PassTouchdowns;
    passes += s.PassAttempts;
  }
  EXPECT_GT(Correlation(perPlay, touchdowns), 0.95);
  EXPECT_GT(Correlation(perPlay, tries), 0.95);
  EXPECT_GT(Correlation(rushShare, rushTouchdownShare), 0.8);
  // With the number of drives nearly fixed, each extra touchdown takes the place of another
  // ending, so teams that score more have to punt less.
  EXPECT_LT(Correlation(touchdowns, punts), -0.8);
  EXPECT_LE(mostDrives - fewestDrives, 2) << "every team has about as many drives";
  // Against league-average defences every team returns about the league's mean of kicks.
  const auto [fewestKicks, mostKicks] = std::minmax_element(plan.begin(), plan.end(), [](const auto& a, const auto& b) {
    return a.KickReturns < b.KickReturns;
  });
  // The returns are whole numbers, so near-equal shares may still differ by one from rounding.
  EXPECT_LE(mostKicks->KickReturns - fewestKicks->KickReturns, 1);
  const auto [fewestPunts, mostPunts] = std::minmax_element(plan.begin(), plan.end(), [](const auto& a, const auto& b) {
    return a.PuntReturns < b.PuntReturns;
  });
  EXPECT_LE(mostPunts->PuntReturns - fewestPunts->PuntReturns, 1);
  // A pro season's touchdown passes.
  EXPECT_GT(100.0 * passTouchdowns / passes, 3.5);
  EXPECT_LT(100.0 * passTouchdowns / passes, 5.5);
}

// ---- The written league's season lines ------------------------------------------------------

struct LeagueSums {
  // Totals over the whole league. The fields for throws and picks, and for sacks suffered and
  // made, stay separate so that a test can compare both sides.
  long rushes = 0, rushYards = 0, passes = 0, completions = 0, passYards = 0, thrown = 0, picks = 0, sacked = 0,
       sacks = 0, punts = 0, puntYards = 0, fieldGoals = 0, fieldGoalsMade = 0, wins = 0, losses = 0, ties = 0;
};

// Loads every team of the written league and checks each team's identities on the way.
LeagueSums SumLeague(int teams) {
  LeagueSums sum;
  for (int t = 1; t <= teams; ++t) {
    // Each team is loaded into the same slot 1 and replaces the one before it, so its players have
    // to be checked and added up before the next turn of the loop.
    test::LoadTeamInto(t, 1);
    long completions = 0, passYards = 0, passTds = 0, receptions = 0, receivingYards = 0, receivingTds = 0;
    for (int p = 1; p <= RosterSize; ++p) {
      // A roster place that does not carry this team's number is no player of the team, and its
      // numbers must not enter the sums.
      if (League.SlotPlayerIds[1][p].TeamNumber != t) continue;
      const PlayerSeasonStats& r = League.SlotPlayerStats[RealStatSet][1][p];
      EXPECT_LE(r.Games, DemoLeagueSeasonGames) << t << "/" << p;
      EXPECT_LE(League.SlotPlayerIds[1][p].GamesStarted, r.Games) << t << "/" << p;
      EXPECT_LE(r.PassCompletions, r.PassAttempts);
      EXPECT_LE(r.ReceivingTouchdowns, r.Receptions);
      // The template argument is spelled out so that both values convert to int whatever the
      // field's type is. A negative attempt count is treated as zero, so it allows no touchdown.
      EXPECT_LE(r.RushTouchdowns, std::max<int>(r.RushAttempts, 0));
      EXPECT_LE(r.FieldGoalsMade, r.FieldGoalsAttempted);
      // The rating record keeps its own copy of the pass attempts, which has to agree with the
      // season line.
      EXPECT_EQ(League.SlotPlayerRatings[1][p].PassAttemptsBase, r.PassAttempts);
      sum.rushes += r.RushAttempts;
      sum.rushYards += r.RushYards;
      sum.passes += r.PassAttempts;
      sum.thrown += r.PassInterceptions;
      sum.picks += r.Interceptions;
      sum.sacked += r.TimesSacked;
      sum.sacks += r.Sacks;
      sum.punts += r.Punts;
      sum.puntYards += r.PuntYards;
      sum.fieldGoals += r.FieldGoalsAttempted;
      sum.fieldGoalsMade += r.FieldGoalsMade;
      completions += r.PassCompletions;
      passYards += r.PassYards;
      passTds += r.PassTouchdowns;
      receptions += r.Receptions;
      receivingYards += r.ReceivingYards;
      receivingTds += r.ReceivingTouchdowns;
    }
    // A completed pass is caught by a teammate, so receptions, yards and touchdowns must balance
    // within each team, unlike interceptions and sacks, which balance only across the league.
    EXPECT_EQ(receptions, completions) << t;
    EXPECT_EQ(receivingYards, passYards) << t;
    EXPECT_EQ(receivingTds, passTds) << t;
    sum.completions += completions;
    sum.passYards += passYards;
    // This table is indexed by team number, while the player tables above are indexed by the slot
    // the team was loaded into.
    const TeamMisc& m = League.TeamMiscRecords[t];
    EXPECT_EQ(m.RealWins + m.RealLosses + m.RealTies, DemoLeagueSeasonGames) << t;
    sum.wins += m.RealWins;
    sum.losses += m.RealLosses;
    sum.ties += m.RealTies;
  }
  return sum;
}

TEST(DemoSeasonLines, TheThirtyTwoTeamLeagueMatchesTheSeasonsAveragesPerTeam) {
  ASSERT_TRUE(WriteDemoLeague(test::FixtureLeagueFolder, 32));
  const LeagueSums s = SumLeague(32);
  const double teams = 32;
  // The tolerance is one percent of the expected average. Wider limits than in the plan tests are
  // enough here, because these sums come from the players' lines after the teams' totals were
  // shared out.
  EXPECT_NEAR(s.rushes / teams, 456, 4.56);
  EXPECT_NEAR(static_cast<double>(s.rushYards) / s.rushes, 4.4, 0.05);
  EXPECT_NEAR(s.passes / teams, 545, 5.45);
  EXPECT_NEAR(100.0 * s.completions / s.passes, 64.3, 0.3);
  EXPECT_NEAR(static_cast<double>(s.passYards) / s.completions, 10.9, 0.1);
  EXPECT_NEAR(100.0 * s.thrown / s.passes, 2.2, 0.1);
  EXPECT_NEAR(100.0 * s.sacked / s.passes, 7.4, 0.2);
  EXPECT_NEAR(100.0 * s.sacks / s.passes, 7.4, 0.2);
  EXPECT_NEAR(static_cast<double>(s.puntYards) / s.punts, 47.1, 0.3);
  EXPECT_NEAR(static_cast<double>(s.fieldGoalsMade) / s.fieldGoals, 0.856, 0.01);
  EXPECT_EQ(s.picks, s.thrown);
  EXPECT_EQ(s.sacks, s.sacked);
  EXPECT_EQ(s.wins, s.losses);
  // 32 teams with 17 games make 544 team games, an even number, so no game has to be a tie.
  EXPECT_EQ(s.ties, 0);
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST(DemoSeasonLines, TheLeagueWideIdentitiesHoldForAnyTeamCount) {
  // One and three teams give an odd number of team games and four an even one, so both tie cases
  // are covered, along with a league whose only team has no opponent.
  for (int teams : {1, 3, 4}) {
    ASSERT_TRUE(WriteDemoLeague(test::FixtureLeagueFolder, teams));
    const LeagueSums s = SumLeague(teams);
    EXPECT_EQ(s.picks, s.thrown) << teams;
    EXPECT_EQ(s.sacks, s.sacked) << teams;
    EXPECT_EQ(s.wins, s.losses) << teams;
    EXPECT_EQ(s.ties, teams % 2) << teams;
    EXPECT_EQ(s.passes, 545L * teams) << teams;
    EXPECT_EQ(s.rushes, 456L * teams) << teams;
  }
}

TEST(DemoSeasonLines, TheWriterDrawsNothingFromTheProgramsDice) {
  // Both scopes are named objects so that they last until the write has finished; an unnamed
  // temporary would end with its own statement. No rolls are set up for either of them.
  test::ScriptedDiceScope dice;
  test::ScriptedPresentationDiceScope presentation;
  ASSERT_TRUE(WriteDemoLeague(test::FixtureLeagueFolder, 3));
}

// ---- The schedule -------------------------------------------------------------------------------

std::vector<ScheduleGame> ScheduleOnDisk() {
  // A file that cannot be read gives an empty string and so an empty list, which the callers
  // notice by the number of games.
  const std::string bytes = ReadFileBytes(LeagueFilePath("SKED")).value_or("");
  std::vector<ScheduleGame> games;
  // Only whole records are decoded; a shorter piece at the end of the file is left out.
  for (std::size_t at = 0; at + ScheduleGame::RecordLength <= bytes.size(); at += ScheduleGame::RecordLength) {
    ScheduleGame g;
    DecodeRecord(reinterpret_cast<const uint8_t*>(bytes.data()) + at, g);
    games.push_back(g);
  }
  return games;
}

struct TeamWeeks {
  // Counting per week rather than in total shows both errors: a double booking is a count of 2,
  // and a free week is a missing key.
  std::map<int, int> gamesInWeek;
  std::set<int> opponents;
  int home = 0;
};

std::map<int, TeamWeeks> ByTeam(const std::vector<ScheduleGame>& games) {
  std::map<int, TeamWeeks> teams;
  for (const ScheduleGame& g : games) {
    EXPECT_NE(g.VisitorTeam, g.HomeTeam);
    // Each game is entered twice, once from each side, so home games have to be counted on one
    // side only. A team without a game gets no entry, which is why the caller checks the size of
    // the map.
    for (int side = 0; side < 2; ++side) {
      TeamWeeks& w = teams[side == 0 ? g.VisitorTeam : g.HomeTeam];
      ++w.gamesInWeek[g.Week];
      w.opponents.insert(side == 0 ? g.HomeTeam : g.VisitorTeam);
      if (side == 1) ++w.home;
    }
  }
  return teams;
}

TEST(DemoSchedule, ThirtyTwoTeamsPlaySeventeenWeeksAgainstSeventeenOpponents) {
  ASSERT_TRUE(WriteDemoLeague(test::FixtureLeagueFolder, 32));
  // 32 teams play 16 games a week for 17 weeks, 272 in total, and 95200 bytes are 272 records of
  // 350 bytes.
  EXPECT_EQ(FileLength(LeagueFilePath("SKED")), 95200);
  EXPECT_EQ(FileLength(LeagueFilePath("SKED2")), 272L * ScheduleGameDetail::RecordLength);
  const std::vector<ScheduleGame> games = ScheduleOnDisk();
  ASSERT_EQ(games.size(), 272u);
  int lastWeek = 0;
  for (const ScheduleGame& g : games) {
    EXPECT_EQ(g.Status, "U");
    EXPECT_EQ(g.VisitorCoach, "C");
    EXPECT_EQ(g.HomeCoach, "C");
    EXPECT_EQ(g.BoxFormatYear, ScheduleFormatWord);
    EXPECT_GE(g.Week, lastWeek);  // week order
    lastWeek = g.Week;
  }
  const auto teams = ByTeam(games);
  ASSERT_EQ(teams.size(), 32u);
  for (const auto& [t, w] : teams) {
    // Seventeen different weeks, of which the first is 1 and the last 17, leave no room for a gap.
    ASSERT_EQ(w.gamesInWeek.size(), 17u) << t;
    EXPECT_EQ(w.gamesInWeek.begin()->first, 1);
    EXPECT_EQ(w.gamesInWeek.rbegin()->first, 17);
    for (const auto& [week, count] : w.gamesInWeek) EXPECT_EQ(count, 1) << t << " week " << week;
    // As many opponents as games means that no pairing is repeated.
    EXPECT_EQ(w.opponents.size(), 17u) << t;
    // Seventeen games cannot be split evenly, so 8 or 9 at home is as fair as it gets.
    EXPECT_GE(w.home, 8) << t;
    EXPECT_LE(w.home, 9) << t;
  }
  // The schedule loads as written, and every game's summary is an initialised one.
  LoadSchedule();
  EXPECT_EQ(Schedule.ScheduleGameCount, 272);
  // The games are numbered from 1, so index 272 is the last one.
  EXPECT_EQ(Schedule.ScheduleGameDetails[272].Marker, ScheduleGameDetail::InitialisedMarker);
}

TEST(DemoSchedule, EveryTeamOfTheEightTeamDemoPlaysOnceAWeek) {
  ASSERT_TRUE(WriteDemoLeague(test::FixtureLeagueFolder, 8));
  const std::vector<ScheduleGame> games = ScheduleOnDisk();
  EXPECT_EQ(games.size(), 4u * DemoLeagueSeasonGames);
  for (const auto& [t, w] : ByTeam(games)) {
    EXPECT_EQ(w.gamesInWeek.size(), static_cast<std::size_t>(DemoLeagueSeasonGames)) << t;
    for (const auto& [week, count] : w.gamesInWeek) EXPECT_EQ(count, 1) << t << " week " << week;
    // There are only seven other teams for more weeks than that, so pairings repeat, but each team
    // must still meet all the others.
    EXPECT_EQ(w.opponents.size(), 7u) << t;
  }
}

TEST(DemoSchedule, WithAnOddCountOneTeamIsIdleEachWeekInTurn) {
  const std::vector<DemoScheduledGame> games = DemoScheduleGames(5, 10);
  ASSERT_EQ(games.size(), 20u);
  std::map<int, std::set<int>> playing;
  for (const DemoScheduledGame& g : games) {
    // The insert reports false when the team is already in that week's set, so this catches a team
    // playing twice in a week.
    EXPECT_TRUE(playing[g.Week].insert(g.Visitor).second);
    EXPECT_TRUE(playing[g.Week].insert(g.Home).second);
  }
  std::map<int, int> idle;
  for (int week = 1; week <= 10; ++week) {
    ASSERT_EQ(playing[week].size(), 4u);
    for (int t = 1; t <= 5; ++t)
      if (!playing[week].count(t)) ++idle[t];
  }
  // One of five teams sits out each of the ten weeks, so a fair rotation leaves each team idle
  // twice.
  for (int t = 1; t <= 5; ++t) EXPECT_EQ(idle[t], 2) << t;
  // The second turn of the rotation plays each meeting with home and away swapped.
  for (std::size_t i = 0; i < 10; ++i) {
    // Five teams need five weeks of two games to meet once, so the second turn starts at game 10
    // and game i + 10 repeats game i.
    EXPECT_EQ(games[i].Home, games[i + 10].Visitor);
    EXPECT_EQ(games[i].Visitor, games[i + 10].Home);
  }
  // A single team has no opponent, so the schedule is empty rather than an error. Two teams simply
  // meet once a week.
  EXPECT_TRUE(DemoScheduleGames(1, 17).empty());
  EXPECT_EQ(DemoScheduleGames(2, 3).size(), 3u);
}

TEST(DemoSchedule, ASecondWriteReplacesAnEarlierSchedule) {
  ASSERT_TRUE(WriteDemoLeague(test::FixtureLeagueFolder, 8));
  const std::string sked = *ReadFileBytes(LeagueFilePath("SKED"));
  // A longer schedule of another league, with its unnamed bytes filled.
  WriteFileBytes(LeagueFilePath("SKED"), std::string(sked.size() * 2, '\x55'));
  WriteFileBytes(LeagueFilePath("SKED2"), std::string(50000, '\x55'));
  ASSERT_TRUE(WriteDemoLeague(test::FixtureLeagueFolder, 8));
  // The file in place before this write was twice as long, so equality shows that the old tail is
  // gone as well as the old bytes. It also needs two writes of the same league to give the same
  // schedule.
  EXPECT_EQ(*ReadFileBytes(LeagueFilePath("SKED")), sked);
}

// ---- Lineups built by the first load --------------------------------------------------------

class DemoLineups : public test::LeagueFixture {};

TEST_F(DemoLineups, EveryTeamHasFullLineupsInEveryFormationAndItsSpecialTeamRoles) {
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    test::LoadTeamInto(t, 1);
    // Checked before the lineups are built below, so the mark must come with the loaded team and
    // not from that call.
    EXPECT_EQ(League.GamePlans[t].DefaultLineupsMarker, 85) << t;
    // The lineups a game plays from, built from the positions stored with the players.
    BuildTeamLineups();
    for (int f = 1; f <= OffenseFormationCount; ++f) {
      // The set is new for each formation: a player may appear in several formations but only once
      // within one.
      std::set<int> players;
      for (int k = 1; k <= LineupSlotCount; ++k) {
        const int p = League.OffenseLineups[1][f][k];
        EXPECT_NE(p, 0) << t << " offence " << f << " slot " << k;
        // Zero means an empty place. It is kept out of the duplicate check so that two empty
        // places are not reported as the same player twice.
        if (p != 0) {
          EXPECT_TRUE(players.insert(p).second) << t << " offence " << f << " slot " << k;
        }
      }
    }
    for (int f = 1; f <= DefenseFormationCount; ++f) {
      std::set<int> players;
      for (int k = 1; k <= LineupSlotCount; ++k) {
        const int p = League.DefenseLineups[1][f][k];
        EXPECT_NE(p, 0) << t << " defence " << f << " slot " << k;
        if (p != 0) {
          EXPECT_TRUE(players.insert(p).second) << t << " defence " << f << " slot " << k;
        }
      }
    }
    // The index 1 in these role tables is the slot the team was loaded into, not the team's
    // number.
    EXPECT_NE(League.KickoffKicker[1], 0) << t;
    EXPECT_NE(League.ExtraPointKicker[1], 0) << t;
    EXPECT_NE(League.FieldGoalKicker[1], 0) << t;
    EXPECT_NE(League.Punter[1], 0) << t;
    EXPECT_NE(League.PuntReturner1[1], 0) << t;
    EXPECT_NE(League.HolderPlayer[1], 0) << t;
    EXPECT_NE(League.LongSnapperPlayer[1], 0) << t;
    EXPECT_NE(League.KickReturners[1][1], 0) << t;
  }
}

TEST_F(DemoLineups, TheGamePlansOnDiskAlreadyHoldTheLineupsMark) {
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    TeamGamePlan plan;
    // The record is read straight from the file and decoded here, so a mark set only in memory
    // would not pass.
    const std::vector<uint8_t> bytes = test::FileRecord("FbGameplan", TeamGamePlan::RecordLength, t);
    DecodeRecord(bytes.data(), plan);
    EXPECT_EQ(plan.DefaultLineupsMarker, 85) << t;
  }
}

}  // namespace
}  // namespace gv
