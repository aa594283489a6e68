/*
 * Checks the injury list of the team reports window: who is listed, in what order and with which
 * status. A test fills roster slots of team 1 with Player, adds injuries, fatigue, rest or
 * ejections to the global League and Game state, and then calls Grid or Rows, which click the list
 * entry and so fill the grid anew. The data must therefore be in place before that call. Whether a
 * game session is active decides if rest counts survive and if fatigue gets a status text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoxFixture.h"
#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/SettingsHooks.h"
#include "mainwindow/MainLayout.h"
#include "platform/Texts.h"
#include "reports/TeamReports.h"

namespace gv {
namespace {

using namespace teamreports;

class InjuryListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Session.GameSessionActive = "N";
    // The screen is 1920 by 1080 pixels at 15 twips each, and it is set before Load.
    ScreenMetrics.WidthTwips = 1920 * 15;
    ScreenMetrics.HeightTwips = 1080 * 15;
    WindowLook.ScreenAspectRatio = 1920.0 / 1080;
    Load();
    test::SetTwoTeams();
    League.CurrentTeamNumber = 1;
    League.CurrentTeamSlot = 1;
    // A full meter keeps healthy players off the list once the fatigue rule is on; a meter left at
    // 0 would count as tired.
    for (int p = 1; p <= RosterSize; ++p) League.FatigueMeter[1][p] = 100;
  }
  static PlayerIdentity& Player(int p, const char* name, const char* off = "RB") {
    PlayerIdentity& id = League.SlotPlayerIds[1][p];
    id.TeamNumber = 1;
    id.FullName = name;
    id.OffensePosition = off;
    return id;
  }
  // The reference is to the window's own grid, so the next call changes what an earlier one
  // returned.
  static const GridData& Grid() {
    ClickStatPictureList(3);
    return TeamReportsWindow.StatGrid[1].Grid;
  }
  // Each listed row as "position|name|status", the name trimmed.
  static std::vector<std::string> Rows() {
    const GridData& g = Grid();
    std::vector<std::string> rows;
    for (int r = 1; r < g.Rows(); ++r) rows.push_back(g.Text(r, 0) + "|" + Trim(g.Text(r, 1)) + "|" + g.Text(r, 2));
    return rows;
  }
};

TEST_F(InjuryListTest, OneGridOfThreeColumnsWithItsTitleAndPlace) {
  Player(1, "Able,Adam").CurrentInjury = 3;
  const GridData& g = Grid();
  const TeamReportsState& w = TeamReportsWindow;
  const StatGridView& view = w.StatGrid[1];
  const FormControl& picture = *w.Form.Find("StatPicture");
  EXPECT_EQ(g.Cols(), 3);
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.Text(0, 1), "Injuries");
  EXPECT_EQ(g.Text(0, 0), "");
  EXPECT_EQ(g.Text(1, 1), PadField("Able,Adam", 20)) << "the full name as stored, 20 characters";
  EXPECT_TRUE(view.Visible);
  EXPECT_FALSE(w.StatHeaderGrid[1].Visible);
  EXPECT_FALSE(w.StatGrid[2].Visible);
  EXPECT_DOUBLE_EQ(view.Width, 0.5 * picture.Width);
  EXPECT_DOUBLE_EQ(view.Left, 0.005 * picture.Width);
  EXPECT_DOUBLE_EQ(view.Top, 0.01 * picture.Height);
  const double rh = StatRowHeight();
  // One heading row and one player make two row heights, plus a margin of a fifth of a row.
  EXPECT_DOUBLE_EQ(view.Height, 0.2 * rh + 2 * rh);
  EXPECT_EQ(w.StatGridIndex, 1);
}

TEST_F(InjuryListTest, OutsideAGameRestIsErasedAndShortInjuriesShowTheirLetter) {
  Player(1, "Quest,Q").CurrentInjury = 1;
  League.SlotPlayerTraits[1][1].InjuryKindLetter = "Q";
  Player(2, "Three,T").CurrentInjury = 3;
  Player(3, "Rested,R");
  League.RestPlaysLeft[1][3] = 4;
  League.RestPlaysLeft[2][7] = 9;
  Player(4, "Odd,O").CurrentInjury = 1;
  League.SlotPlayerTraits[1][4].InjuryKindLetter = "X";  // a letter without a text
  // Shorter injuries come first whatever the slot: Odd in slot 4 has 1 game and stands before
  // Three in slot 2 with 3. Rested has only a rest count, which is erased, so he is not listed.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"RB|Quest,Q|Injured-Questionable", "RB|Odd,O|",
                                              "RB|Three,T|Injured-3 games"}));
  EXPECT_EQ(League.RestPlaysLeft[1][3], 0);
  EXPECT_EQ(League.RestPlaysLeft[2][7], 0) << "every slot's rest is erased";
}

TEST_F(InjuryListTest, InAGameTheMeterInjuriesAndEjectionsShow) {
  Session.GameSessionActive = "Y";
  LeagueRules.GameFatigueMeter = 1;
  Player(1, "Tired,T");
  League.FatigueMeter[1][1] = 70.5;
  Player(2, "Hurt,H").CurrentInjury = 1;
  League.SlotPlayerTraits[1][2].InjuryKindLetter = "Q";
  League.SlotPlayerStats[GameStatSet][1][2].GamesOut = 1;
  Player(3, "Thrown,T");
  Game.PlayerEjected[1][3] = 1;
  // An ejected player shows "Ejected" although his meter of 60 would also list him as tired.
  League.FatigueMeter[1][3] = 60;
  Player(4, "Resting,R");
  League.RestPlaysLeft[1][4] = 1;
  League.SlotPlayerTraits[1][4].InjuryKindLetter = "R";
  Player(5, "Sitting,S");
  League.RestPlaysLeft[1][5] = 3;
  League.SlotPlayerTraits[1][5].InjuryKindLetter = "R";
  // The meter 70.5 is rounded up to 71%. Hurt, in slot 2, follows the players of slots 3 to 5
  // because injuries are listed after the tired, ejected and resting. With GamesOut set he shows a
  // game count and not the text for his letter Q.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"RB|Tired,T|71%", "RB|Thrown,T|Ejected", "RB|Resting,R|1 Play",
                                              "RB|Sitting,S|3 Plays", "RB|Hurt,H|Injured-1 game"}));
  EXPECT_EQ(League.RestPlaysLeft[1][4], 1) << "a game keeps its rest counts";
}

TEST_F(InjuryListTest, PassesOrderTheListAndAPlayerMayShowTwice) {
  Player(1, "Out,Long").CurrentInjury = 51;
  Player(2, "Gone,Far").CurrentInjury = 52;  // beyond the passes: not listed
  // With no offense position the list falls back to the defense position, and for the kicker below
  // to the special teams one.
  PlayerIdentity& both = Player(3, "Both,B", "");
  both.DefensePosition = "CB";
  both.CurrentInjury = 2;
  both.Active = 99;
  PlayerIdentity& kicker = Player(4, "Kick,K", "");
  kicker.SpecialTeamsPosition = "K";
  kicker.Active = 99;
  PlayerIdentity& other = Player(5, "Other,O");
  other.CurrentInjury = 2;
  other.TeamNumber = 2;  // another team's player in the slot
  // Both is listed once for his injury of 2 games, before the 51 game injury, and again after the
  // injuries as inactive.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"CB|Both,B|Injured-2 games", "RB|Out,Long|Injured-51 games",
                                              "CB|Both,B|Inactive", "K|Kick,K|Inactive"}));
}

TEST_F(InjuryListTest, TiredPlayersNeedTheFatigueRuleAndShowNoStatusOutsideAGame) {
  Player(1, "Tired,T");
  // The limit lies between these two values: 79.4 rounds to 79 and is tired, 79.5 rounds to 80 and
  // is not.
  League.FatigueMeter[1][1] = 79.4;
  Player(2, "Fresh,F");
  League.FatigueMeter[1][2] = 79.5;
  EXPECT_TRUE(Rows().empty()) << "the rule is off";
  LeagueRules.GameFatigueMeter = 1;
  EXPECT_EQ(Rows(), (std::vector<std::string>{"RB|Tired,T|"}));
}

TEST_F(InjuryListTest, ASlotWithoutATeamListsNobody) {
  LeagueRules.GameFatigueMeter = 1;
  // With team number 0 in the slot, unused roster entries could pass as its players, and an empty
  // meter would make every one of them tired.
  for (int p = 1; p <= RosterSize; ++p) League.FatigueMeter[1][p] = 0;
  League.SlotTeamNumber[1] = 0;
  EXPECT_TRUE(Rows().empty()) << "empty roster slots are nobody's players";
}

TEST_F(InjuryListTest, MoreThanTwentyFourPlayersMakeTheGridScroll) {
  for (int p = 1; p <= 30; ++p) Player(p, "Many,M").CurrentInjury = 2;
  const GridData& g = Grid();
  EXPECT_EQ(g.Rows(), 31);
  const double rh = StatRowHeight();
  // The heading and 24 players set the greatest height; the other 6 rows are reached by scrolling.
  EXPECT_DOUBLE_EQ(TeamReportsWindow.StatGrid[1].Height, 0.2 * rh + 25 * rh);
}

}  // namespace
}  // namespace gv
