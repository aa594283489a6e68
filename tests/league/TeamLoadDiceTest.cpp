// Loading a team leaves the game's dice alone: a game's result must not depend on which teams
// were loaded before it in the same run. A player who comes to the load injured without a
// named body part has it chosen with the display's dice.
#include <gtest/gtest.h>

#include "league/LeagueState.h"
#include "league/TeamLoad.h"
#include "platform/Dice.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class TeamLoadDice : public test::LeagueFixture {};

TEST_F(TeamLoadDice, AnInjuredPlayerWithoutABodyPartTakesNoGameDrawAndGetsOne) {
  test::LoadTeamInto(1, 1);
  int injured = 0;
  for (int p = 1; p <= RosterSize && injured == 0; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber == 1) injured = p;
  ASSERT_GT(injured, 0);
  League.SlotPlayerIds[1][injured].CurrentInjury = 3;
  League.SlotPlayerIds[1][injured].InjuryBodyPart = 0;
  test::SaveTeamFrom(1, 1);

  {
    test::ScriptedDiceScope game;  // no draw expected: any draw fails the test
    SeedPresentation(11);
    test::LoadTeamInto(1, 1);
  }
  EXPECT_EQ(League.SlotPlayerIds[1][injured].CurrentInjury, 3);
  EXPECT_NE(League.SlotPlayerIds[1][injured].InjuryBodyPart, 0) << "the body part was not chosen";
}

TEST_F(TeamLoadDice, LoadingEveryTeamOfTheLeagueTakesNoGameDraw) {
  test::ScriptedDiceScope game;
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) test::LoadTeamInto(t, 1 + (t - 1) % 2);
}

}  // namespace
}  // namespace gv
