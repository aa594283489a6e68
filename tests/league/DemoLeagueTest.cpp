#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "league/DataTree.h"
#include "program/DemoLeague.h"
#include "league/GamePlanCells.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "league/TeamLoadRules.h"
#include "platform/Paths.h"
#include "platform/QuotedItems.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "roster/GamePlanDefaults.h"
#include "engine/lineups/LineupWork.h"
#include "roster/RatingConversion.h"
#include "RecordBytes.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {


// The team's players (roster slots holding the team number) in slot s.
std::vector<int> PlayersOf(int t, int s) {
  std::vector<int> out;
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[s][p].TeamNumber == t) out.push_back(p);
  return out;
}

std::string Position(int s, int p) {
  const PlayerIdentity& id = League.SlotPlayerIds[s][p];
  const std::string off = Trim(id.OffensePosition);
  if (!off.empty()) return off;
  const std::string def = Trim(id.DefensePosition);
  return def.empty() ? Trim(id.SpecialTeamsPosition) : def;
}

TEST(DemoLeague, TheSameCallWritesTheSameBytesWhereverTheFolderIs) {
  ASSERT_TRUE(WriteDemoLeague("C:\\one\\Demo", 3));
  const auto first = test::LeagueFolderFiles();
  EXPECT_EQ(Folders.LeagueFolder, "C:\\one\\Demo\\");
  ASSERT_TRUE(WriteDemoLeague("C:\\two\\deeper\\Demo\\", 3));
  EXPECT_EQ(test::LeagueFolderFiles(), first);
  ASSERT_TRUE(WriteDemoLeague("C:\\one\\Demo\\", 3));
  Folders.LeagueFolder = "C:\\one\\Demo\\";
  EXPECT_EQ(test::LeagueFolderFiles(), first);
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST(DemoLeague, CityAndDivisionFilesNameTheTeamsAndTheDivisions) {
  struct Case {
    int asked, written;
  };
  const Case cases[] = {{0, 1}, {4, 4}, {40, 32}};
  for (const Case& c : cases) {
    const std::string folder = "C:\\lg" + std::to_string(c.asked) + "\\";
    ASSERT_TRUE(WriteDemoLeague(folder, c.asked));
    EXPECT_EQ(FileLength(folder + "CITY"), 2880) << c.asked;
    for (int t = 1; t <= MaxTeamNumber; ++t) {
      const std::string city = Trim(test::GetText(test::FileRecord("CITY", 15, t), 0, 15));
      EXPECT_EQ(city.empty(), t > c.written) << c.asked << " team " << t;
      EXPECT_EQ(FileExists(folder + RosterFileName(t)), t <= c.written) << c.asked << " team " << t;
    }
    const auto lines = ReadQuotedLines(folder + "DIVISION");
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0], std::vector<std::string>{"East"});
    EXPECT_EQ(lines[5], std::vector<std::string>{"West"});
    EXPECT_EQ(lines[17], std::vector<std::string>{""});
  }
}

TEST(DemoLeague, TheRulesAreThoseOfTheDemoSeasonAndLoadUnchanged) {
  ASSERT_TRUE(WriteDemoLeague(test::FixtureLeagueFolder, 2));
  const std::string before = *ReadFileBytes(LeagueRulesPath());
  LeagueRules = LeagueRulesRecord{};
  ASSERT_TRUE(LoadLeagueRules());
  EXPECT_EQ(LeagueRules.RulesYear, DemoLeagueSeason);
  EXPECT_EQ(Trim(LeagueRules.LeagueName), "Demo League");
  EXPECT_EQ(LeagueRules.LeagueType, "P");
  EXPECT_EQ(LeagueRules.SeasonLength, DemoLeagueSeasonGames);
  EXPECT_EQ(LeagueRules.AlternateReality, 0);
  EXPECT_EQ(*ReadFileBytes(LeagueRulesPath()), before);
}

class DemoTeams : public test::LeagueFixture {};

TEST_F(DemoTeams, EveryTeamHasAFullProRosterOfValidPlayers) {
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    test::LoadTeamInto(t, 1);
    const std::vector<int> players = PlayersOf(t, 1);
    EXPECT_GE(players.size(), 44u) << t;
    EXPECT_LE(players.size(), 53u) << t;
    std::map<std::string, int> count;
    std::set<std::string> names;
    std::set<int> numbers;
    for (int p : players) {
      League.CurrentPlayerIndex = p;
      EXPECT_TRUE(IsValidRosterPlayer()) << t << "/" << p;
      ++count[Position(1, p)];
      const PlayerIdentity& id = League.SlotPlayerIds[1][p];
      EXPECT_TRUE(names.insert(Trim(id.FullName)).second) << Trim(id.FullName);
      EXPECT_TRUE(numbers.insert(id.UniformNumber).second) << int{id.UniformNumber};
      EXPECT_NE(id.UniformNumber, 32);
      EXPECT_NE(Trim(id.FullName).find(','), std::string::npos);
      EXPECT_EQ(League.SlotPlayerStats[1][1][p].SeasonYearOffset, DemoLeagueSeason - 1850);
      EXPECT_GE(id.Salary, 500);
      EXPECT_LE(id.Salary, 32000);
      EXPECT_EQ(League.SlotPlayerRatings[1][p].RatingsConvertedMarker, 32033);
    }
    EXPECT_GE(count["QB"], 2) << t;
    EXPECT_GE(count["RB"], 3) << t;
    EXPECT_GE(count["WR"], 5) << t;
    EXPECT_GE(count["TE"], 2) << t;
    EXPECT_GE(count["T"] + count["G"] + count["C"], 7) << t;
    EXPECT_GE(count["DE"] + count["DT"], 6) << t;
    EXPECT_GE(count["LB"], 5) << t;
    EXPECT_GE(count["CB"] + count["S"], 7) << t;
    EXPECT_EQ(count["K"], 1) << t;
    EXPECT_EQ(count["P"], 1) << t;
    // One holder of each special-team role.
    EXPECT_NE(League.FieldGoalKicker[1], 0);
    EXPECT_EQ(League.KickoffKicker[1], League.FieldGoalKicker[1]);
    EXPECT_EQ(Position(1, League.Punter[1]), "P");
    EXPECT_EQ(League.HolderPlayer[1], League.Punter[1]);
    EXPECT_NE(League.LongSnapperPlayer[1], 0);
    EXPECT_NE(League.PuntReturner1[1], League.PuntReturner2[1]);
    EXPECT_NE(League.KickReturners[1][1], League.KickReturners[1][2]);
  }
}

// The roll tells a player listed twice by his name and age: no two players of the demo league,
// its draft class included, share a name, in a small league and in the largest.
TEST(DemoLeague, NoTwoPlayersOfTheLeagueOrItsDraftClassShareAName) {
  for (const int teams : {8, DemoLeagueMaxTeams}) {
    SCOPED_TRACE(teams);
    const std::string folder = "C:\\tolvenmark-data\\football\\Seasons\\Names" + std::to_string(teams) + "\\";
    ASSERT_TRUE(WriteDemoLeague(folder, teams));
    std::map<std::string, int> seen;
    int players = 0;
    for (int t = 1; t <= teams; ++t) {
      test::LoadTeamInto(t, 1);
      for (int p : PlayersOf(t, 1)) {
        ++players;
        ++seen[Trim(League.SlotPlayerIds[1][p].FullName)];
      }
    }
    RecordFile agents(folder + AgentsFileName, PlayerRecordLength);
    const int rookies = AgentCountOfLength(agents.LengthBytes());
    EXPECT_GT(rookies, 0);
    for (int k = 1; k <= rookies; ++k) {
      PlayerIdentity id;
      agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), id);
      ++seen[Trim(id.FullName)];
    }
    EXPECT_GE(players, 44 * teams);
    int shared = 0;
    std::string first;
    for (const auto& [name, count] : seen)
      if (count > 1) {
        ++shared;
        if (first.empty()) first = name;
      }
    EXPECT_EQ(shared, 0) << "first: " << first;
  }
}

TEST_F(DemoTeams, TheSeasonLinesLookLikeAModernProSeason) {
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    test::LoadTeamInto(t, 1);
    int attempts = 0, completions = 0, passYards = 0, passTds = 0;
    int receptions = 0, receivingYards = 0, receivingTds = 0;
    int rushes = 0, rushYards = 0, sacks = 0, interceptions = 0, tackles = 0;
    for (int p : PlayersOf(t, 1)) {
      const PlayerSeasonStats& r = League.SlotPlayerStats[1][1][p];
      EXPECT_LE(r.Games, DemoLeagueSeasonGames);
      EXPECT_GE(r.PassAttempts, r.PassCompletions);
      EXPECT_GE(r.Receptions, r.ReceivingTouchdowns);
      if (r.RushYards > 10) {
        EXPECT_GT(r.RushLong, 0);
      }
      if (r.ReceivingYards > 10) {
        EXPECT_GT(r.ReceivingLong, 0);
      }
      attempts += r.PassAttempts;
      completions += r.PassCompletions;
      passYards += r.PassYards;
      passTds += r.PassTouchdowns;
      receptions += r.Receptions;
      receivingYards += r.ReceivingYards;
      receivingTds += r.ReceivingTouchdowns;
      rushes += r.RushAttempts;
      rushYards += r.RushYards;
      sacks += r.Sacks;
      interceptions += r.Interceptions;
      tackles += r.Tackles;
      if (Position(1, p) == "K") {
        EXPECT_GE(r.FieldGoalsMade, 0.7 * r.FieldGoalsAttempted);
        EXPECT_GE(r.FieldGoalLong, 40);
      }
      if (Position(1, p) == "P") {
        ASSERT_GT(r.Punts, 0);
        const double average = static_cast<double>(r.PuntYards) / r.Punts;
        EXPECT_GT(average, 42.0);
        EXPECT_LT(average, 50.0);
      }
    }
    // What the passers completed is what the others caught.
    EXPECT_EQ(completions, receptions) << t;
    EXPECT_EQ(passYards, receivingYards) << t;
    EXPECT_EQ(passTds, receivingTds) << t;
    EXPECT_GT(attempts, 480) << t;
    EXPECT_LT(attempts, 760) << t;
    const double rate = static_cast<double>(completions) / attempts;
    EXPECT_GT(rate, 0.55) << t;
    EXPECT_LT(rate, 0.72) << t;
    EXPECT_GT(rushes, 330) << t;
    EXPECT_LT(rushes, 620) << t;
    const double perCarry = static_cast<double>(rushYards) / rushes;
    EXPECT_GT(perCarry, 3.4) << t;
    EXPECT_LT(perCarry, 5.5) << t;
    EXPECT_GT(sacks, 15) << t;
    EXPECT_LT(sacks, 75) << t;
    EXPECT_GT(interceptions, 4) << t;
    EXPECT_LT(interceptions, 30) << t;
    EXPECT_GT(tackles, 600) << t;
  }
}

TEST_F(DemoTeams, TheTeamRecordsArePlainProTeamsOfTheDemoSeason) {
  std::set<std::string> abbreviations;
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    test::LoadTeamInto(t, 2);
    const TeamRecord& team = League.SlotTeam[2];
    EXPECT_EQ(team.TeamType, "P");
    EXPECT_EQ(team.SeasonYear, DemoLeagueSeason);
    EXPECT_EQ(team.FormatWord, 2004);
    EXPECT_EQ(team.Wins + team.Losses + team.Ties, 0);
    EXPECT_FALSE(Trim(team.Nickname).empty());
    EXPECT_TRUE(abbreviations.insert(team.Abbreviation).second);
    const TeamMisc& misc = League.TeamMiscRecords[t];
    EXPECT_EQ(misc.RealWins + misc.RealLosses + misc.RealTies, DemoLeagueSeasonGames);
    EXPECT_EQ(League.GamePlans[t].TeamNumber, t);
    EXPECT_EQ(Trim(League.CoachRecords[t].AlternateNickname), Trim(team.Nickname));
  }
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// The ratings follow the real lines on the scale the game's match-ups reckon with: a
// league-average starting defence stops the run with the points the run formula takes for
// average, covers with about the era's coverage points, and the better cover man by his real
// line has the better pass defence; linemen block within the default ratings' range.
TEST_F(DemoTeams, RatingsComeFromTheRealLinesOnTheMatchUpsScale) {
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    SCOPED_TRACE(t);
    test::LoadTeamInto(t, 1);
    double run = 0, cover = 0;
    std::vector<int> corners;
    int starters = 0;
    for (int p : PlayersOf(t, 1)) {
      if (League.DefenseDepthCharts[1][p][1] == 0) continue;
      ++starters;
      const PlayerRatings& r = League.SlotPlayerRatings[1][p];
      const std::string d = Trim(League.SlotPlayerIds[1][p].DefensePosition);
      run += r.RunDefense;
      if (d == "LB") {
        EXPECT_LE(r.PassDefense, 5);
        cover += 1.5 * r.PassDefense;
      } else if (d == "CB" || d == "S") {
        cover += r.PassDefense;
      }
      if (d == "CB") corners.push_back(p);
    }
    ASSERT_EQ(starters, 11);
    EXPECT_GE(run, 33);
    EXPECT_LE(run, 41);
    EXPECT_GE(cover, 26);
    EXPECT_LE(cover, 42);
    ASSERT_EQ(corners.size(), 2u);
    auto coverFigure = [](int p) {
      const PlayerSeasonStats& s = League.SlotPlayerStats[RealStatSet][1][p];
      return 2.0 * s.Interceptions + s.PassesDeflected + s.Tackles / 15.0;
    };
    const int better = coverFigure(corners[0]) >= coverFigure(corners[1]) ? corners[0] : corners[1];
    const int other = better == corners[0] ? corners[1] : corners[0];
    EXPECT_GE(League.SlotPlayerRatings[1][better].PassDefense, League.SlotPlayerRatings[1][other].PassDefense);
    for (int p : PlayersOf(t, 1)) {
      const std::string o = Position(1, p);
      if (o != "T" && o != "G" && o != "C") continue;
      EXPECT_GE(League.SlotPlayerRatings[1][p].RunBlocking, 3);
      EXPECT_LE(League.SlotPlayerRatings[1][p].RunBlocking, 10);
      EXPECT_GE(League.SlotPlayerRatings[1][p].PassBlocking, 3);
      EXPECT_LE(League.SlotPlayerRatings[1][p].PassBlocking, 10);
    }
  }
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// A team's real points are those its roster's real lines scored, every touchdown has its
// extra-point try, and the league's points against add up to its points for.
TEST_F(DemoTeams, RealPointsAreWhatTheRealLinesScored) {
  long long pointsFor = 0, pointsAgainst = 0;
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    SCOPED_TRACE(t);
    test::LoadTeamInto(t, 1);
    int touchdowns = 0, kicks = 0, tries = 0, fieldGoals = 0;
    for (int p : PlayersOf(t, 1)) {
      const PlayerSeasonStats& r = League.SlotPlayerStats[RealStatSet][1][p];
      touchdowns += r.RushTouchdowns + r.ReceivingTouchdowns + r.KickReturnTouchdowns + r.PuntReturnTouchdowns +
                    r.InterceptionTouchdowns + r.FumbleTouchdowns;
      kicks += r.ExtraPointsMade;
      tries += r.ExtraPointsAttempted;
      fieldGoals += r.FieldGoalsMade;
    }
    EXPECT_EQ(tries, touchdowns);
    EXPECT_LE(kicks, tries);
    const TeamMisc& m = League.TeamMiscRecords[t];
    EXPECT_EQ(m.RealSeasonFigureA, 6 * touchdowns + kicks + 3 * fieldGoals);
    EXPECT_EQ(m.RealSeasonFigureA - m.RealSeasonFigureB, 14 * (m.RealWins - m.RealLosses));
    // A pro season's scoring: 15 to 32 points a game.
    EXPECT_GE(m.RealSeasonFigureA, 15 * DemoLeagueSeasonGames);
    EXPECT_LE(m.RealSeasonFigureA, 32 * DemoLeagueSeasonGames);
    pointsFor += m.RealSeasonFigureA;
    pointsAgainst += m.RealSeasonFigureB;
  }
  // Four teams of a 17-game season: wins and losses even out with one tie a side at most.
  EXPECT_NEAR(static_cast<double>(pointsAgainst), static_cast<double>(pointsFor), 28);
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// Every catch rating is the one the program computes from the player's real line.
TEST_F(DemoTeams, CatchRatingsAreTheProgramsOwnFromTheRealLines) {
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    SCOPED_TRACE(t);
    test::LoadTeamInto(t, 1);
    League.CurrentTeamSlot = 1;
    League.TeamPassAttemptSum = 0;
    for (int p : PlayersOf(t, 1)) League.TeamPassAttemptSum += League.SlotPlayerStats[RealStatSet][1][p].PassAttempts;
    int receivers = 0;
    for (int p : PlayersOf(t, 1)) {
      const int stored = League.SlotPlayerRatings[1][p].ReceivingRating;
      League.CurrentPlayerIndex = p;
      Lineup.PlayerOffensePosition = Position(1, p);
      CalculateCatchRating();
      EXPECT_EQ(stored, League.SlotPlayerRatings[1][p].ReceivingRating) << p << " " << Position(1, p);
      if (League.SlotPlayerStats[RealStatSet][1][p].Receptions > 20) ++receivers;
    }
    EXPECT_GE(receivers, 5);
  }
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// A receiver's long catch belongs to his line: with many catches it is several times his
// average and never more than his yards, and the more he caught at an average the longer it is.
TEST_F(DemoTeams, AReceiversLongFollowsHisCatchesAndAverage) {
  int lines = 0;
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    SCOPED_TRACE(t);
    test::LoadTeamInto(t, 1);
    for (int p : PlayersOf(t, 1)) {
      const PlayerSeasonStats& r = League.SlotPlayerStats[RealStatSet][1][p];
      if (r.Receptions == 0) {
        EXPECT_EQ(r.ReceivingLong, 0) << p;
        continue;
      }
      ++lines;
      const double average = static_cast<double>(r.ReceivingYards) / r.Receptions;
      EXPECT_LE(r.ReceivingLong, std::max<int>(r.ReceivingYards, 1)) << p;
      EXPECT_GE(r.ReceivingLong + 1, average) << p;
      if (r.Receptions == 1) EXPECT_EQ(r.ReceivingLong, r.ReceivingYards) << p;
      if (r.Receptions >= 30) {
        // The longest of 30 to 150 catches is about four to five and a half times their average.
        EXPECT_GE(r.ReceivingLong, 3.5 * average) << p;
        EXPECT_LE(r.ReceivingLong, 6.0 * average + 1) << p;
      }
    }
  }
  EXPECT_GT(lines, 20);
}

// The defence forces about the fumbles the league's offences make: fewer than its own
// offence's fumbles, and its starting eleven near one each, inside the range the fumble chance
// weighs and short of the cap it puts on a ball-hawking eleven (half as many again).
TEST_F(DemoTeams, ForcedFumblesAreThoseTheLeaguesOffencesMake) {
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    SCOPED_TRACE(t);
    test::LoadTeamInto(t, 1);
    int fumbles = 0, forced = 0, recovered = 0;
    for (int p : PlayersOf(t, 1)) {
      const PlayerSeasonStats& r = League.SlotPlayerStats[RealStatSet][1][p];
      const std::string off = Trim(League.SlotPlayerIds[1][p].OffensePosition);
      if (!off.empty()) fumbles += r.Fumbles;
      if (!Trim(League.SlotPlayerIds[1][p].DefensePosition).empty()) {
        forced += r.ForcedFumbles;
        recovered += r.FumblesRecovered;
      }
    }
    ASSERT_GT(fumbles, 5);
    EXPECT_LT(forced, fumbles);
    EXPECT_GT(forced, fumbles / 2);
    EXPECT_LT(recovered, forced);
    // The starting eleven: the defenders who started most of the season.
    int eleven = 0, starters = 0;
    for (int p : PlayersOf(t, 1)) {
      if (Trim(League.SlotPlayerIds[1][p].DefensePosition).empty() || League.SlotPlayerIds[1][p].GamesStarted < 10) continue;
      ++starters;
      eleven += League.SlotPlayerStats[RealStatSet][1][p].ForcedFumbles;
    }
    EXPECT_EQ(starters, 11);
    EXPECT_GE(eleven, 7);
    EXPECT_LE(eleven, 16);
  }
}

// Backs, receivers and ends play every game they dress for, so their real games are a
// starter's (hurt weeks aside); backup passers come in for a few games only.
// The game sends nearly every deep kick to a team's first kick returner and the few short
// and angled ones to the second and third; their real lines share the team's returns the
// same way, so none of them runs out of his real returns halfway through a replay.
TEST_F(DemoTeams, TheFirstKickReturnerFieldsMostOfHisTeamsKicks) {
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    test::LoadTeamInto(t, 1);
    int returners[4] = {0, League.KickReturners[1][1], League.KickReturners[1][2], League.KickReturners[1][3]};
    int returns[4] = {0, 0, 0, 0};
    int team = 0;
    for (int p : PlayersOf(t, 1)) {
      const int n = League.SlotPlayerStats[1][1][p].KickReturns;
      team += n;
      for (int i = 1; i <= 3; ++i)
        if (returners[i] == p) returns[i] += n;
    }
    ASSERT_NE(returners[1], 0) << t;
    ASSERT_NE(returners[2], 0) << t;
    ASSERT_NE(returners[3], 0) << t;
    EXPECT_NE(returners[1], returners[2]) << t;
    EXPECT_NE(returners[2], returners[3]) << t;
    EXPECT_EQ(returns[1] + returns[2] + returns[3], team) << t << ": only the three return kicks";
    EXPECT_GE(returns[1], 0.8 * team) << t;
    EXPECT_GE(returns[1], 20) << t << ": fewer than the game caps a returner at";
    EXPECT_GT(returns[2], 1) << t;
    EXPECT_GT(returns[3], 1) << t;
  }
}

TEST_F(DemoTeams, BallCarriersPlayedNearlyEveryGame) {
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    SCOPED_TRACE(t);
    test::LoadTeamInto(t, 1);
    int carriers = 0, backupPassers = 0;
    for (int p : PlayersOf(t, 1)) {
      const std::string pos = Position(1, p);
      const PlayerSeasonStats& r = League.SlotPlayerStats[RealStatSet][1][p];
      if (pos == "RB" || pos == "WR" || pos == "TE") {
        ++carriers;
        EXPECT_GE(r.Games, DemoLeagueSeasonGames - 3) << p << " " << pos;
        EXPECT_LE(r.Games, DemoLeagueSeasonGames) << p;
      }
      if (pos == "QB" && League.SlotPlayerIds[1][p].GamesStarted < 4) {
        ++backupPassers;
        EXPECT_LE(r.Games, 7) << p;
      }
    }
    EXPECT_EQ(carriers, 13);
    EXPECT_EQ(backupPassers, 1);
  }
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// Each team's plan carries the field-position run adjustment the program's own default
// offensive plan gives a team: more runs inside the defence's 19 and its 9, most at its 1, and
// backed up against the own goal; nothing between.
TEST_F(DemoTeams, ThePlanRunsMoreNearTheGoalAsTheDefaultPlanDoes) {
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    SCOPED_TRACE(t);
    test::LoadTeamInto(t, 1);
    const TeamGamePlan written = League.GamePlans[t];
    EXPECT_EQ(written.OffenseFieldPositionAdjust[FieldPositionBand(15)], 1);
    EXPECT_EQ(written.OffenseFieldPositionAdjust[FieldPositionBand(5)], 1);
    EXPECT_EQ(written.OffenseFieldPositionAdjust[FieldPositionBand(1)], 2);
    EXPECT_EQ(written.OffenseFieldPositionAdjust[FieldPositionBand(35)], 0);
    EXPECT_EQ(written.OffenseFieldPositionAdjust[FieldPositionBand(70)], 0);
    EXPECT_EQ(written.OffenseFieldPositionAdjust[FieldPositionBand(95)], 1);
    League.CurrentTeamSlot = 1;
    League.CurrentTeamNumber = t;
    ProgramComputerOffense();
    for (int band = 0; band <= 10; ++band)
      EXPECT_EQ(written.OffenseFieldPositionAdjust[band], League.GamePlans[t].OffenseFieldPositionAdjust[band]) << band;
  }
}

}  // namespace
}  // namespace gv
