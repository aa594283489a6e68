// The game window's mouse-over player box drawn from the league and game state: its guards,
// its name line and size, the spotlight, its place beside the ball and the engine's working
// values it borrows and gives back.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "players/CareerRecords.h"
#include "players/PlayerCardBox.h"
#include "engine/lineups/LineupWork.h"
#include "stats/StarPlayerNotes.h"

namespace gv {
namespace {

constexpr int Off = 1, Def = 2;

class CardBoxTest : public ::testing::Test {
 protected:
  // Leaves a state in which the guards pass and then draws one card, so each test starts with
  // roster slot 3 of side 1 already on show.
  void SetUp() override {
    GameWindow.GameFormWidthTwips = 16800;
    // The window height sets the box size: 0.431 * 11400 = 4913.4 high, and 0.75 of that, 3685.05,
    // wide.
    GameWindow.GameFormHeightTwips = 11400;
    Game.PlayboxState = "OFFENSE";
    Game.YardsToGoal = 40;
    LoadGameForm();
    Game.OffenseSide = Off;
    Game.DefenseSide = Def;
    League.SlotTeamNumber[Off] = 1;
    League.SlotTeamNumber[Def] = 2;
    League.SlotTeam[Off].Nickname = "Comets";
    Game.OffenseFormation = 3;
    Game.DefenseFormation = 1;
    // One side needs a coach other than "C": with "C" on both, the box is not drawn.
    Session.CoachType[Off] = "H";
    Session.CoachType[Def] = "C";
    // The empty first entry lines the arrays up with the lineup slots, which run from 1.
    const char* offense[] = {"", "RB", "RB", "WR", "WR", "TE", "QB", "T", "G", "C", "G", "T"};
    const char* defense[] = {"", "DE", "DT", "DT", "DE", "OLB", "ILB", "OLB", "CB", "CB", "S", "S"};
    for (int k = 1; k <= LineupSlotCount; ++k) {
      Formations.OffenseSlotPositions[k][3] = offense[k];
      Formations.DefenseSlotPositions[k][1] = defense[k];
      League.OffenseLineups[Off][3][k] = static_cast<uint8_t>(k);
      League.SlotPlayerIds[Off][k].OffensePosition = offense[k];
      League.PlayerFirstNames[Off][k] = "Al";
      League.PlayerLastNames[Off][k] = "Back" + std::to_string(k);
      League.SlotPlayerIds[Off][k].UniformNumber = static_cast<uint8_t>(80 + k);
      // Defenders sit 20 above their lineup slot, so mixing up the two numbers would show: lineup
      // slot 8 is roster slot 28, "Di Guard8". They are given no uniform number here.
      League.SlotPlayerIds[Def][20 + k].DefensePosition = defense[k];
      League.PlayerFirstNames[Def][20 + k] = "Di";
      League.PlayerLastNames[Def][20 + k] = "Guard" + std::to_string(k);
    }
    Show(Off, 3, 3);
  }
  // The drawing takes its subject from these globals, not from arguments, so they must be set
  // before the call. A waiting spotlight in PlayerBox overrides them.
  static void Show(int side, int player, int slot) {
    League.CurrentTeamSlot = side;
    League.CurrentPlayerIndex = player;
    CardBox.CardSlot = slot;
    ShowPlayerMouseOverBox();
  }
  static const PlayerCardModel& Card() { return CardBox.Card; }
};

TEST_F(CardBoxTest, OffensiveCardNameSizeToolTipAndNickname) {
  ASSERT_TRUE(Card().Visible);
  EXPECT_EQ(Card().Name.Text, "WR   Al Back3   83");
  EXPECT_NEAR(Card().Box.Height, 4913.4, 1e-6);
  EXPECT_NEAR(Card().Box.Width, 3685.05, 1e-6);
  EXPECT_EQ(Card().PhotoToolTip, " Click to view Al Back3 Player Form ");
  EXPECT_EQ(Card().Nickname.Text, "Comets");
  EXPECT_EQ(CardBox.CardPlatoon, "O");
  // A hover asks for a new drawing when the side or the player differs from the card on show, here
  // side 1 and player 3.
  EXPECT_FALSE(CardHoverRedraws(Off, 3));
  EXPECT_TRUE(CardHoverRedraws(Off, 4));
  EXPECT_TRUE(CardHoverRedraws(Def, 3));
}

TEST_F(CardBoxTest, DefensiveCardUsesTheDefensiveLabelAndOneBlank) {
  Game.PlayboxState = "DEFENSE";
  Show(Def, 28, 8);
  ASSERT_TRUE(Card().Visible);
  EXPECT_EQ(Card().Name.Text, "CB Di Guard8");  // uniform number 0 is left out
  EXPECT_EQ(CardBox.CardPlatoon, "D");
  EXPECT_EQ(Card().Stats[0].Text, "    Tk  Sk Hur Stf Def  FF Int ");
}

TEST_F(CardBoxTest, GuardsLeaveTheBoxUndrawn) {
  struct Case {
    const char* what;
    void (*set)();
  } cases[] = {
      {"both computer coaches", [] { Session.CoachType[Off] = "C"; }},
      {"real statistics hidden", [] { LeagueRules.HideRealStats = 1; }},
      {"kickoff", [] { Game.PlayboxState = "KICKOFF"; }},
      {"roster slot 0", [] { League.CurrentPlayerIndex = 0; }},
      {"roster slot 101", [] { League.CurrentPlayerIndex = 101; }},
      {"team slot 3", [] { League.CurrentTeamSlot = 3; }},
      {"video expansion", [] { Game.FieldExpandedForVideo = 1; }},
      {"zoom running", [] { Game.ZoomTarget = "Y"; }},
  };
  for (const Case& c : cases) {
    // SetUp left a card on show, so it is hidden first; otherwise that old card could be taken for
    // a new one. The values are put back before set() so that each case breaks a single guard.
    HidePlayerMouseOverBox();
    Session.CoachType[Off] = "H";
    LeagueRules.HideRealStats = 0;
    Game.PlayboxState = "OFFENSE";
    Game.FieldExpandedForVideo = 0;
    Game.ZoomTarget = "N";
    League.CurrentTeamSlot = Off;
    League.CurrentPlayerIndex = 3;
    CardBox.CardSlot = 3;
    c.set();
    ShowPlayerMouseOverBox();
    EXPECT_FALSE(Card().Visible) << c.what;
  }
}

TEST_F(CardBoxTest, DrawingGivesBackEveryWorkingValueTheEngineReads) {
  League.CurrentTeamSlot = Off;
  League.CurrentPlayerIndex = 1;
  // The values differ from what the card's own subject would give, such as team number 7 where
  // slot 1 holds team 1, so one left overwritten shows up.
  League.CurrentTeamNumber = 7;
  League.CurrentStatSet = 2;
  Lineup.CurrentLineupSlot = 9;
  Lineup.CurrentRunRating = 3.25;
  Lineup.PlayingOwnPosition = "N";
  Lineup.LineupFormationShown = 12;
  Formulas.RushUsageTriggers[1] = 42;
  Formulas.PriorRushUsageLevel = 2;
  League.RunnerUsageLevel[Off][1] = 3;
  CardBox.CardSlot = 1;
  ShowPlayerMouseOverBox();
  ASSERT_TRUE(Card().Visible);
  EXPECT_EQ(League.CurrentTeamNumber, 7);
  EXPECT_EQ(League.CurrentStatSet, 2);
  EXPECT_EQ(Lineup.CurrentLineupSlot, 9);
  EXPECT_EQ(Lineup.CurrentRunRating, 3.25);
  EXPECT_EQ(Lineup.PlayingOwnPosition, "N");
  EXPECT_EQ(Lineup.LineupFormationShown, 12);
  EXPECT_EQ(Formulas.RushUsageTriggers[1], 42);
  EXPECT_EQ(Formulas.PriorRushUsageLevel, 2);
  EXPECT_EQ(League.RunnerUsageLevel[Off][1], 3);
}

TEST_F(CardBoxTest, SpotlightShowsOwnCodeCloseBadgeAndIsClearedAfter) {
  League.SlotPlayerIds[Off][5].OffensePosition = "TE-WR";
  PlayerBox.StarCardPlayer = 5;
  PlayerBox.StarCardTeamSlot = Off;
  PlayerBox.StarCardPlatoon = "O";
  PlayerBox.StarCardOffenseFormation = 3;
  PlayerBox.StarCardDefenseFormation = 1;
  // The call asks for defender 30, yet the waiting spotlight wins and the card shows offensive
  // player 5. The name line takes his own code "TE-WR" where the formation's slot 5 says "TE".
  Show(Def, 30, 1);
  ASSERT_TRUE(Card().Visible);
  EXPECT_EQ(Card().Name.Text, "TE-WR   Al Back5   85");
  EXPECT_TRUE(Card().CloseBadge.Visible);
  EXPECT_EQ(Card().CloseBadge.Text, " X ");
  EXPECT_FALSE(Card().UsageWarning.Visible);
  EXPECT_FALSE(Card().Matchup.Visible);
  // One drawing uses the request up; left in place, it would take over the next hover as well.
  EXPECT_EQ(PlayerBox.StarCardPlayer, 0);
  EXPECT_EQ(PlayerBox.StarCardTeamSlot, 0);
  EXPECT_EQ(PlayerBox.StarCardPlatoon, "");
}

TEST_F(CardBoxTest, HorizontalViewVisitingOffenceGoesRightOfTheBallWhenLeftDoesNotFit) {
  ProgramSettings.FieldOrientation = 0;
  GameForm.At("Fball").Left = 1000;
  GameForm.At("OLab", 1).Width = 300;
  Show(Off, 4, 4);
  ASSERT_TRUE(Card().Visible);
  // Left of the ball the box would start at 1000 - 6 * 300 - 3685.05, below zero, so it goes ten
  // marker widths to the right: 1000 + 10 * 300 = 4000.
  EXPECT_DOUBLE_EQ(Card().Box.Left, 4000);
  const FormControl& strip = GameForm.At("Picture1");
  EXPECT_GE(Card().Box.Top, strip.Top + 1.1 * strip.Height - 1e-9);
}

TEST_F(CardBoxTest, CareerLineOfAReceiverAddsTheReplaySeason) {
  LeagueRules.DisplayCareerStats = 1;
  League.SlotPlayerIds[Off][3].FullName = "Back,Al";
  League.SlotPlayerIds[Off][3].Age = 25;
  // The offset counts from 1850, and 1995 less the age of 25 gives the 1970 that the record's
  // birth year is compared with.
  League.SlotPlayerStats[1][Off][3].SeasonYearOffset = 145;  // 1995
  League.SlotPlayerStats[2][Off][3].Receptions = 20;
  League.SlotPlayerStats[2][Off][3].Games = 4;
  CareerRecord r;
  r.FullName = "Back,Al";
  r.BirthYear = 1975;  // 5 years from 1970: within the match's 11
  r.Sums[2].Games = 60;
  r.Sums[2].Receptions = 280;
  r.Sums[2].ReceivingYards = 4000;
  r.Sums[2].ReceivingTouchdowns = 30;
  Careers.CareerRecords[CareerLeaguePass].push_back(r);
  // The count is held apart from the vector, so adding a record means raising it too.
  Careers.CareerRecordCount[CareerLeaguePass] = 1;
  Show(Off, 3, 3);
  ASSERT_TRUE(Card().Visible);
  // The index counts from 1: element 0 of the vector is record 1, and 0 stands for no match.
  EXPECT_EQ(Careers.CareerRecordIndex, 1);
  EXPECT_TRUE(Card().Stats[4].Visible);
  // 280 receptions on record plus 20 from the replay make 300; the replay line adds no yards or
  // touchdowns.
  EXPECT_EQ(Card().Stats[4].Text, "Career Rec: 300 / 4000 Yds, 30 Td");

  Careers.CareerRecords[CareerLeaguePass][0].BirthYear = 1958;  // 12 years off: no match
  Show(Off, 3, 3);
  // The second drawing has to reset the index and hide the line that the first one left visible.
  EXPECT_EQ(Careers.CareerRecordIndex, 0);
  EXPECT_FALSE(Card().Stats[4].Visible);
}

}  // namespace
}  // namespace gv
