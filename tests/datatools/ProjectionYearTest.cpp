// Projection year advancement: teams 1 to 48 become teams of the projected season, their
// players a year older with their real season scaled by age and jittered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datatools/StatsCheck.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/TeamFiles.h"
#include "platform/Dice.h"
#include "platform/Paths.h"
#include "datatools/FailingTeamSave.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Team 49 is team 2's files saved under that number, so the league has a team beyond 48.
class ProjectionYear : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(test::WriteFixtureLeague(2));
    test::LoadTeamInto(2, 1);
    League.TeamCityNames[49] = "Outpost";
    ASSERT_TRUE(SaveCityFile());
    test::SaveTeamFrom(49, 1);
    SeedRandom(139);
  }
  // Sets every roster slot of team t's real line with `set`, then saves the team.
  template <class Set>
  static void SetEveryPlayer(int t, Set set) {
    test::LoadTeamInto(t, 1);
    for (int p = 1; p <= RosterSize; ++p) set(League.SlotPlayerIds[1][p], League.SlotPlayerStats[RealStatSet][1][p]);
    test::SaveTeamFrom(t, 1);
  }
  template <class Check>
  static void CheckEveryPlayer(int t, Check check) {
    test::LoadTeamInto(t, 1);
    for (int p = 1; p <= RosterSize; ++p) {
      // An empty roster slot is saved empty, whatever was done to it.
      if (League.SlotPlayerIds[1][p].TeamNumber == 0) continue;
      SCOPED_TRACE("team " + std::to_string(t) + " slot " + std::to_string(p));
      check(League.SlotPlayerIds[1][p], League.SlotPlayerStats[RealStatSet][1][p]);
    }
  }
};

TEST_F(ProjectionYear, TeamsOneToFortyEightBecomeProjectionTeamsAndTeamFortyNineIsLeftAlone) {
  test::LoadTeamInto(49, 1);
  const int16_t year49 = League.SlotTeam[1].SeasonYear;
  ASSERT_NE(year49, ProjectionSeasonYear);
  const auto before49 = ReadFileBytes(LeagueFilePath(RosterFileName(49)));
  ASSERT_TRUE(AdvanceProjectionYear());
  for (int t = 1; t <= 2; ++t) {
    test::LoadTeamInto(t, 1);
    EXPECT_EQ(League.SlotTeam[1].SeasonYear, ProjectionSeasonYear) << t;
    for (int p = 1; p <= RosterSize; ++p) {
      if (League.SlotPlayerIds[1][p].TeamNumber == 0) continue;
      EXPECT_EQ(League.SlotPlayerStats[RealStatSet][1][p].SeasonYearOffset, 155) << t << " " << p;
    }
  }
  test::LoadTeamInto(49, 1);
  EXPECT_EQ(League.SlotTeam[1].SeasonYear, year49);
  EXPECT_EQ(ReadFileBytes(LeagueFilePath(RosterFileName(49))), before49);
  EXPECT_TRUE(test::Messages().log.empty());
}

// Team 2 cannot be saved after team 1 was: no team is a projection team, the user is told,
// and the button stays for another try.
TEST_F(ProjectionYear, ASaveThatFailsAtTheLastTeamKeepsNothing) {
  test::MakeTeamSaveFail(2);
  const auto before = test::LeagueFolderFiles();
  EXPECT_TRUE(AdvanceProjectionYear());
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_NE(test::Messages().log.back().text.find("Nothing of it was kept"), std::string::npos)
      << test::Messages().log.back().text;
  EXPECT_EQ(test::ChangedFiles(before, test::LeagueFolderFiles()), std::vector<std::string>{});
}

TEST_F(ProjectionYear, ASecondRunIsRefusedWithItsMessage) {
  ASSERT_TRUE(AdvanceProjectionYear());
  const auto files = test::LeagueFolderFiles();
  EXPECT_FALSE(AdvanceProjectionYear());
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "These teams are already listed as 2005!");
  EXPECT_EQ(test::Messages().log[0].title, "These teams are already listed as 2005!");
  EXPECT_EQ(test::LeagueFolderFiles(), files);
}

TEST_F(ProjectionYear, EveryPlayerIsAYearOlder) {
  std::vector<int> ages;
  test::LoadTeamInto(2, 1);
  for (int p = 1; p <= RosterSize; ++p) ages.push_back(League.SlotPlayerIds[1][p].Age);
  ASSERT_TRUE(AdvanceProjectionYear());
  test::LoadTeamInto(2, 1);
  for (int p = 1; p <= RosterSize; ++p) {
    if (League.SlotPlayerIds[1][p].TeamNumber == 0) continue;
    EXPECT_EQ(League.SlotPlayerIds[1][p].Age, ages[static_cast<std::size_t>(p - 1)] + 1) << p;
  }
}

TEST(ProjectionPlayer, AnAgeOf255CannotBeRaised) {
  PlayerIdentity id;
  id.Age = 255;
  PlayerSeasonStats s;
  SeedRandom(1);
  AdvanceProjectionPlayer(id, s);
  EXPECT_EQ(id.Age, 255);
  EXPECT_EQ(s.SeasonYearOffset, 155);
  EXPECT_EQ(s.RushAttempts, 0) << "a value of 0 stays 0";
}

TEST_F(ProjectionYear, ShortLongestPlaysStayAndLongerOnesMoveALittle) {
  // Team 1: kick-return long 8; team 2: 11. Nobody has a return touchdown.
  for (int t = 1; t <= 2; ++t)
    SetEveryPlayer(t, [t](PlayerIdentity&, PlayerSeasonStats& s) {
      s.KickReturnTouchdowns = s.PuntReturnTouchdowns = s.InterceptionTouchdowns = 0;
      s.KickReturnLong = static_cast<int16_t>(t == 1 ? 8 : 11);
    });
  ASSERT_TRUE(AdvanceProjectionYear());
  CheckEveryPlayer(1, [](PlayerIdentity&, PlayerSeasonStats& s) { EXPECT_EQ(s.KickReturnLong, 8); });
  int moved = 0, players = 0;
  CheckEveryPlayer(2, [&moved, &players](PlayerIdentity&, PlayerSeasonStats& s) {
    ++players;
    EXPECT_GE(s.KickReturnLong, 7);
    EXPECT_LE(s.KickReturnLong, 15);
    if (s.KickReturnLong != 11) ++moved;
  });
  ASSERT_GT(players, 20);
  EXPECT_GT(moved, players / 2) << "four in five draws move the value";
}

TEST_F(ProjectionYear, MadeKicksAndInterceptionTouchdownsStayWithinTheirCounts) {
  SetEveryPlayer(1, [](PlayerIdentity& id, PlayerSeasonStats& s) {
    id.Age = 22;
    s.FieldGoalsAttempted = s.FieldGoalsMade = 30;
    s.ExtraPointsAttempted = s.ExtraPointsMade = 40;
    s.Interceptions = 1;
    s.InterceptionTouchdowns = 1;
    s.InterceptionYards = 40;
  });
  SetEveryPlayer(2, [](PlayerIdentity& id, PlayerSeasonStats& s) {
    id.Age = 40;
    s.Interceptions = 3;
    s.InterceptionTouchdowns = 3;
  });
  ASSERT_TRUE(AdvanceProjectionYear());
  for (int t = 1; t <= 2; ++t)
    CheckEveryPlayer(t, [](PlayerIdentity&, PlayerSeasonStats& s) {
      EXPECT_LE(s.FieldGoalsMade, s.FieldGoalsAttempted);
      EXPECT_LE(s.ExtraPointsMade, s.ExtraPointsAttempted);
      EXPECT_LE(s.InterceptionTouchdowns, s.Interceptions);
    });
}

TEST_F(ProjectionYear, YoungPlayersGainVolumeAndVeteransLoseIt) {
  // Team 1 aged 20 (21 after the advance): always young; team 2 aged 40: always veterans.
  for (int t = 1; t <= 2; ++t)
    SetEveryPlayer(t, [t](PlayerIdentity& id, PlayerSeasonStats& s) {
      id.Age = static_cast<uint8_t>(t == 1 ? 20 : 40);
      s.RushAttempts = 500;
      s.RushYards = 2000;
    });
  ASSERT_TRUE(AdvanceProjectionYear());
  double youngSum = 0, veteranSum = 0;
  int young = 0, veterans = 0;
  CheckEveryPlayer(1, [&youngSum, &young](PlayerIdentity&, PlayerSeasonStats& s) {
    ++young;
    // v from 0 to 0.2, then plus or minus 0.05.
    EXPECT_GE(s.RushAttempts, 475);
    EXPECT_LE(s.RushAttempts, 626);
    youngSum += s.RushAttempts;
  });
  CheckEveryPlayer(2, [&veteranSum, &veterans](PlayerIdentity&, PlayerSeasonStats& s) {
    ++veterans;
    EXPECT_GE(s.RushAttempts, 375);
    EXPECT_LE(s.RushAttempts, 526);
    veteranSum += s.RushAttempts;
  });
  // Means near 550 and 450; a sign mixed up would put them the other way round.
  ASSERT_GT(young, 20);
  ASSERT_GT(veterans, 20);
  EXPECT_GT(youngSum / young, 530);
  EXPECT_LT(veteranSum / veterans, 470);
}

TEST(ProjectionPlayer, TheDrawsFollowTheStepsForAYoungPlayer) {
  PlayerIdentity id;
  id.Age = 20;
  PlayerSeasonStats s;
  s.RushAttempts = 123;
  s.RushYards = 401;
  s.RushTouchdowns = 2;
  s.RushLong = 9;
  {
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(4, 4);  // 21 is not above 4 + 23: young, and no second age draw
    for (int i = 0; i < 6; ++i) dice->ExpectUniform(0.3);
    AdvanceProjectionPlayer(id, s);
  }
  EXPECT_EQ(id.Age, 21);
  EXPECT_EQ(s.SeasonYearOffset, 155);
  // v = 0.03 + 0.03 + 0.015 - 0.015 = 0.06; e = v + 0.03 - 0.015 = 0.075.
  EXPECT_EQ(s.RushAttempts, 131);   // 123 x 1.06 + 0.5 = 130.88
  EXPECT_EQ(s.RushYards, 432);      // 401 x 1.075 + 0.5 = 431.575
  EXPECT_EQ(s.RushTouchdowns, 3);   // 2 x 1.075 + 0.5 = 2.65
  EXPECT_EQ(s.RushLong, 9);         // below 11: no jitter draw
}

TEST(ProjectionPlayer, AVeteransSingleReturnTouchdownCanBeTakenAway) {
  PlayerIdentity id;
  id.Age = 36;
  PlayerSeasonStats s;
  s.KickReturns = 21;
  s.KickReturnYards = 500;
  s.KickReturnTouchdowns = 1;
  s.KickReturnLong = 9;
  {
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(4, 1);  // 37 above 24
    dice->ExpectRoll(6, 1);  // and not below 31: veteran
    for (int i = 0; i < 6; ++i) dice->ExpectUniform(0.5);
    dice->ExpectRoll(3, 1);   // the single touchdown is taken away
    dice->ExpectRoll(30, 12);  // its longest return becomes 42
    AdvanceProjectionPlayer(id, s);
  }
  EXPECT_EQ(s.KickReturnTouchdowns, 0);
  EXPECT_EQ(s.KickReturnLong, 42);
  // v = -0.05 - 0.05 + 0.025 - 0.025 = -0.1: 21 x 0.9 + 0.5 = 19.4.
  EXPECT_EQ(s.KickReturns, 19);
}

TEST(ProjectionPlayer, ManyTouchdownsTakeTheRepeatedSteps) {
  PlayerIdentity id;
  id.Age = 20;
  PlayerSeasonStats s;
  s.PassAttempts = 10;
  s.PassTouchdowns = 6;
  {
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(4, 4);
    for (int i = 0; i < 4; ++i) dice->ExpectUniform(0);
    dice->ExpectUniform(0);  // v = 0: e = v - U x 0.1 + U x 0.05
    dice->ExpectUniform(0);
    // 6 x 1 + 0.5 = 6.5: 6; then 6 + 3 - 1, once more + 2 - 1, a third time + 1 - 3.
    dice->ExpectRoll(3, 3).ExpectRoll(3, 1).ExpectRoll(4, 1);
    dice->ExpectRoll(3, 2).ExpectRoll(3, 1).ExpectRoll(4, 1);
    dice->ExpectRoll(3, 1).ExpectRoll(3, 3);
    AdvanceProjectionPlayer(id, s);
  }
  EXPECT_EQ(s.PassTouchdowns, 7);
  EXPECT_EQ(s.PassAttempts, 10);  // 10 x 1 + 0.5 = 10.5: to the even 10
}

}  // namespace
}  // namespace gv
