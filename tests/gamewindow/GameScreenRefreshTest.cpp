// The game screen's refresh without a display: the game values it settles whether shown or
// not, the menus and zoom items, the information tabs, the tired-player lists with their
// " M! " warnings, and the field redraw's refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/DisplayState.h"
#include "display/GameScreenRefresh.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class GameScreenRefresh : public ::testing::Test {
 protected:
  void SetUp() override {
    Session.GameSessionActive = "Y";
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "C";
    Game.InstantGame = "N";
    Game.GameQuarter = 1;
    Game.QuarterSecondsLeft = 900;
    Game.PlayboxState = "OFFENSE";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 3;
    Game.DefenseFormation = 4;
    // These numbers, not the sides, index the game plans: the tests set side 1's plan in
    // GamePlans[11] and side 2's in GamePlans[12].
    League.SlotTeamNumber[1] = 11;
    League.SlotTeamNumber[2] = 12;
    League.SlotTeam[1].Abbreviation = "BOS";
    // The trailing blank is deliberate: the tired list's heading is expected as "NY".
    League.SlotTeam[2].Abbreviation = "NY ";
    GameWindow.GameScreenCleaned = 1;
    GameWindow.GameFormShown = true;
    for (int side = 1; side <= 2; ++side) {
      FormControl& usage = GameForm.At("UsageGrid", side);
      // The two grids get different places, so a list put beside the wrong side's grid is noticed.
      usage.Left = side == 1 ? 100 : 6000;
      usage.Top = 400;
      usage.Width = 3000;
      usage.Height = 1500;
    }
  }

  // Roster slot p of `side`: on the team, healthy, at `meter`.
  static void Player(int side, int p, double meter, const std::string& name) {
    // The slot must carry its side's team number, or the tired lists pass over the player. Tests
    // that want such a player change the number after this call.
    League.SlotPlayerIds[side][p].TeamNumber = static_cast<uint8_t>(League.SlotTeamNumber[side]);
    League.FatigueMeter[side][p] = meter;
    League.PlayerLastNames[side][p] = name;
  }

  static bool Visible(const char* name, int index = 0) { return GameForm.At(name, index).Visible; }
};

// ---- Game values, settled whether the window is shown or not ----

class SettledValues : public GameScreenRefresh, public ::testing::WithParamInterface<bool> {};

TEST_P(SettledValues, DownIsCappedAndTheFirstSidesAndFormationsComeFromThePlans) {
  GameWindow.GameFormShown = GetParam();
  // A fifth down must come back as 4, the highest value the refresh lets stand.
  Game.CurrentDown = 5;
  // Side 0 means that no side has been settled yet. The refresh then gives the offense to side 1
  // and the defence to side 2, and takes their base formations from the plans, replacing the 3 and
  // 4 from SetUp.
  Game.OffenseSide = 0;
  Game.DefenseSide = 0;
  League.GamePlans[11].BaseOffenseFormation = 6;
  League.GamePlans[11].DefaultRbSet = 4;
  League.GamePlans[12].BaseDefenseFormation = 9;
  Formations.OffenseFormationBacks[6] = 2;
  RefreshGameScreen();
  EXPECT_EQ(Game.CurrentDown, 4);
  EXPECT_EQ(Game.OffenseSide, 1);
  EXPECT_EQ(Game.DefenseSide, 2);
  EXPECT_EQ(Game.OffenseFormation, 6);
  EXPECT_EQ(Game.DefenseFormation, 9);
  EXPECT_EQ(Game.BackfieldSet, 4);  // a two-back formation takes the plan's running-back set
}

TEST_P(SettledValues, AFormationOtherThanTwoBacksGetsBackfieldZero) {
  GameWindow.GameFormShown = GetParam();
  Game.OffenseSide = 0;
  // A leftover value is set first, so the 0 can't simply be the starting value. The plan's 4 must
  // not be used, as this formation has one back.
  Game.BackfieldSet = 7;
  League.GamePlans[11].BaseOffenseFormation = 6;
  League.GamePlans[11].DefaultRbSet = 4;
  Formations.OffenseFormationBacks[6] = 1;
  RefreshGameScreen();
  EXPECT_EQ(Game.BackfieldSet, 0);
}

TEST_P(SettledValues, ABaseFormationStandsForThePlansChoice) {
  GameWindow.GameFormShown = GetParam();
  // Formations up to 2 are looked up in the plan of the side's team: defence 2 gives entry 2 of
  // plan 12, which is 5, and offense 1 gives entry 1 of plan 11, which is 8.
  Game.DefenseFormation = 2;
  Game.OffenseFormation = 1;
  League.GamePlans[12].DefenseFormationChoices[2] = 5;
  League.GamePlans[11].OffenseFormationChoices[1] = 8;
  RefreshGameScreen();
  EXPECT_EQ(Game.FormationTableIndex, 5);
  EXPECT_EQ(Game.OffenseFormationTableIndex, 8);
  Game.DefenseFormation = 3;  // above 2: its own number
  // The entry for 3 is filled with another number on purpose: reading it by mistake would give 7
  // instead of 3.
  League.GamePlans[12].DefenseFormationChoices[3] = 7;
  RefreshGameScreen();
  EXPECT_EQ(Game.FormationTableIndex, 3);
}

TEST_P(SettledValues, AKickoffKeepsTheYardsToGoalTheGameSet) {
  GameWindow.GameFormShown = GetParam();
  Game.PlayboxState = "KICKOFF";
  Game.YardsToGoal = 65;
  // The penalty is set as a lure: applying it in the refresh would move the 65 by 15 yards, and
  // once more at each later refresh.
  Game.KickoffPenaltyYards = -15;
  RefreshGameScreen();
  EXPECT_EQ(Game.YardsToGoal, 65);
}

// Each of these tests runs with the window hidden and with it shown, as the game's values must not
// depend on the display.
INSTANTIATE_TEST_SUITE_P(ShownOrHidden, SettledValues, ::testing::Bool());

TEST_F(GameScreenRefresh, AHiddenWindowGetsNoControlWritten) {
  GameWindow.GameFormShown = false;
  // This also removes the usage grids that SetUp placed, so a control touched by one of the three
  // calls would be the only thing in the list.
  GameForm.Clear();
  RefreshGameScreen();
  RedrawField();
  RefreshInfoTabs();
  EXPECT_TRUE(GameForm.Controls().empty());
}

TEST_F(GameScreenRefresh, AThreeBackFormationHidesTheSpecialFormationsAndSetsNoBackfield) {
  Game.OffenseFormation = 5;
  // The backfield, shotgun and pistol values are set to recognisable values that the refresh must
  // leave alone for three backs, even with the plan's full house switched on.
  Game.BackfieldSet = 17;
  Game.ShotgunFormation = "N";
  Game.PistolFormation = 1;
  League.GamePlans[11].FullHouseBackfield = 1;
  Formations.OffenseFormationBacks[5] = 3;
  RefreshGameScreen();
  EXPECT_FALSE(Visible("SpecialFormationsList"));
  EXPECT_EQ(Game.BackfieldSet, 17);
  EXPECT_EQ(Game.ShotgunFormation, "N");
  EXPECT_EQ(Game.PistolFormation, 1);
  // The formation number stays the same and its count of backs alone changes, which brings the
  // list back.
  Formations.OffenseFormationBacks[5] = 2;
  RefreshGameScreen();
  EXPECT_TRUE(Visible("SpecialFormationsList"));
}

// ---- Zoom items ----

struct ZoomCase {
  // The seconds are those left in the quarter, so a smaller number is a later moment in the game.
  int quarter, seconds;
  bool internet;
  int lastDisabled;  // items 1..lastDisabled disabled, the rest of 1..13 enabled
};

class ZoomItems : public GameScreenRefresh, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomItems, ItemsAlreadyPassedAreDisabled) {
  const ZoomCase c = GetParam();
  Game.GameQuarter = c.quarter;
  Game.QuarterSecondsLeft = c.seconds;
  if (c.internet) Game.InternetHostActive = "Y";
  RefreshGameScreen();
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(GameForm.At("ZoomMenu", i).Enabled, i > c.lastDisabled) << i;
  // These items don't depend on the clock: they are enabled in every row except the internet game,
  // where the whole menu is off.
  for (int i : {0, 14, 15, 16, 17, 18}) EXPECT_EQ(GameForm.At("ZoomMenu", i).Enabled, !c.internet) << i;
  EXPECT_EQ(GameForm.At("ZoomMenu", 0).Caption, "Finish Current Drive");
  EXPECT_EQ(GameForm.At("ZoomMenu", 18).Caption, "4th Down");
}

// The two quarter 1 rows fix an edge: with 360 seconds left item 1 is still enabled, with 359 it
// is disabled. Quarter 5 disables none of the items, and the internet row disables all 13 although
// its clock is full.
INSTANTIATE_TEST_SUITE_P(Clock, ZoomItems,
                         ::testing::Values(ZoomCase{3, 400, false, 7}, ZoomCase{3, 359, false, 8},
                                           ZoomCase{4, 150, false, 11}, ZoomCase{2, 170, false, 4},
                                           ZoomCase{1, 360, false, 0}, ZoomCase{1, 359, false, 1},
                                           ZoomCase{5, 100, false, 0}, ZoomCase{1, 900, true, 13}));

// ---- Information tabs ----

TEST_F(GameScreenRefresh, TheChosenTabBecomesCurrentWithOnlyItsPanelsShown) {
  ProgramSettings.GameInfoTab = 4;
  RefreshGameScreen();
  EXPECT_EQ(CurrentInfoTabCaption(), "Use");
  EXPECT_TRUE(Visible("UsageGrid", 1));
  EXPECT_TRUE(Visible("UsageGrid", 2));
  // The index goes with the name because several panels exist once per side; the ones named here
  // belong to other tabs and must be hidden.
  for (const auto& [name, index] : std::vector<std::pair<const char*, int>>{
           {"AnalysisPicture", 0}, {"LineupGrid", 1}, {"GameStatsPicture", 0}, {"ScreenTabStatsPicture", 1},
           {"OutGrid", 1}, {"OffenseMatchUpPicture", 0}, {"ScoutGrid", 0}, {"YtdGrid", 1}}) {
    EXPECT_FALSE(Visible(name, index)) << name;
  }
}

TEST_F(GameScreenRefresh, ATabOutsideTheNineSelectsTheFirst) {
  // The nine tabs are counted from 0, so 8 is the last valid number and 9 the first one outside.
  ProgramSettings.GameInfoTab = 9;
  RefreshGameScreen();
  EXPECT_EQ(GameForm.At("InfoTab").ListIndex, 0);
}

TEST_F(GameScreenRefresh, TheTabHandlingRunsOnlyWhenTheRefreshChangesTheTab) {
  int changes = 0;
  DisplayHooks.InfoTabChanged = [&] { ++changes; };
  ProgramSettings.GameInfoTab = 2;
  RefreshGameScreen();
  // The second refresh finds tab 2 already chosen, so the handler must not run again; otherwise
  // every refresh would repeat the tab's work.
  RefreshGameScreen();
  EXPECT_EQ(changes, 1);
}

// ---- Tired players ----

TEST_F(GameScreenRefresh, TiredPlayersAreListedBelowTheThresholdRoundedHalfUp) {
  ProgramSettings.MeterDisplay = 11;  // tired below 89.5
  ProgramSettings.GameInfoTab = 4;
  Player(2, 1, 89.4, "Adams");
  // 88.5 is shown as 89%, the same as 89.4 above it; rounding halves to the even number would give
  // 88%.
  Player(2, 2, 88.5, "Baker");
  Player(2, 3, 89.5, "Clark");         // not below the threshold
  Player(2, 4, 50, "Other");           // of another team
  // This must follow the Player call, which writes the side's own team number into the slot.
  League.SlotPlayerIds[2][4].TeamNumber = 40;
  Player(2, 5, 50, "Hurt");            // injured now
  League.SlotPlayerIds[2][5].CurrentInjury = 3;
  Player(2, 6, 50, "Earlier");         // injured earlier in this game
  League.SlotPlayerStats[GameStatSet][2][6].InjuryLetter = "o";
  RefreshGameScreen();
  const GridData& list = Display.TiredPlayerLists[2];
  // Row 0 is the heading with the team, followed by Adams and Baker. A side without tired players
  // keeps the heading alone, and its grid stays hidden.
  ASSERT_EQ(list.Rows(), 3);
  EXPECT_EQ(list.Text(0, 0), "NY");
  EXPECT_EQ(list.Text(1, 0), "Adams");
  EXPECT_EQ(list.Text(1, 1), "89%");
  EXPECT_EQ(list.Text(2, 0), "Baker");
  EXPECT_EQ(list.Text(2, 1), "89%");
  EXPECT_TRUE(Visible("InsetLineupGrid", 4));
  EXPECT_EQ(Display.TiredPlayerLists[1].Rows(), 1);  // a side without tired players
  EXPECT_FALSE(Visible("InsetLineupGrid", 3));
}

TEST_F(GameScreenRefresh, EachTiredListLiesBesideItsUsageGrid) {
  ProgramSettings.MeterDisplay = 11;
  ProgramSettings.GameInfoTab = 4;
  for (int side = 1; side <= 2; ++side) Player(side, 1, 10, "Tired");
  RefreshGameScreen();
  for (int side = 1; side <= 2; ++side) {
    const FormControl usage = GameForm.At("UsageGrid", side);
    const FormControl list = GameForm.At("InsetLineupGrid", side + 2);
    // Grid 3 belongs to side 1 and grid 4 to side 2. Side 1's list starts at 100 + 3000 + 60 =
    // 3160, side 2's at 9060, and both are 0.53 * 3000 = 1590 wide.
    EXPECT_DOUBLE_EQ(list.Left, usage.Left + usage.Width + 60) << side;
    EXPECT_DOUBLE_EQ(list.Top, usage.Top);
    EXPECT_DOUBLE_EQ(list.Width, 0.53 * usage.Width);
    EXPECT_TRUE(list.Visible);
  }
}

TEST_F(GameScreenRefresh, TheListsStayHiddenOffTheUseTabOrWithWarningsOff) {
  Player(1, 1, 10, "Tired");
  // The first refresh has warnings on but the wrong tab, the second the right tab but warnings
  // off, so each condition is tested alone.
  ProgramSettings.MeterDisplay = 11;
  ProgramSettings.GameInfoTab = 1;
  RefreshGameScreen();
  EXPECT_FALSE(Visible("InsetLineupGrid", 3));
  ProgramSettings.MeterDisplay = 0;
  ProgramSettings.GameInfoTab = 4;
  RefreshGameScreen();
  EXPECT_FALSE(Visible("InsetLineupGrid", 3));
}

TEST_F(GameScreenRefresh, TheMeterWarningFollowsTheSideOnDefence) {
  ProgramSettings.MeterDisplay = 11;
  Player(2, 1, 10, "Tired");
  RefreshGameScreen();  // side 2 on defence
  EXPECT_TRUE(Visible("MeterWarningLabel", 0));
  EXPECT_TRUE(Visible("MeterWarningLabel", 1));
  // The tired player stays on side 2, which now has the ball. Side 1 defends with nobody tired, so
  // both labels must go out.
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  RefreshGameScreen();
  EXPECT_FALSE(Visible("MeterWarningLabel", 0));
  EXPECT_FALSE(Visible("MeterWarningLabel", 1));
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  // The sides are back as at the start, where the warning showed, so the setting is the one reason
  // left for hiding it.
  ProgramSettings.MeterDisplay = 0;
  RefreshGameScreen();
  EXPECT_FALSE(Visible("MeterWarningLabel", 0));
}

// ---- The pre-game field and the redraw ----

TEST_F(GameScreenRefresh, TheCoinTossLeavesNoMarkerBallOrLineVisible) {
  Game.PlayboxState = "COINTOSS";
  // Each control is made visible first, since a control that was hidden from the start would prove
  // nothing. The first letter picks index 1 for the defence marker and 0 for the others.
  for (const char* n : {"Fball", "FirstDownLine", "OLab", "DLab"}) GameForm.At(n, n[0] == 'D' ? 1 : 0).Visible = true;
  RefreshGameScreen();
  EXPECT_FALSE(Visible("Fball"));
  EXPECT_FALSE(Visible("FirstDownLine"));
  EXPECT_FALSE(Visible("OLab", 0));
  EXPECT_FALSE(Visible("DLab", 1));
}

TEST_F(GameScreenRefresh, TheFieldIsNotRedrawnWhileTheNarrationReportsAnInjury) {
  int draws = 0;
  DisplayHooks.DrawHorizontalField = [&] { ++draws; };
  // A vertical draw counts 100 and a horizontal one 1, so a single number tells which was called:
  // 101 is one of each.
  DisplayHooks.DrawVerticalField = [&] { draws += 100; };
  Narration.NarrationLineCount = 2;
  Game.LineInjuredSlot[2] = 7;
  RedrawField();
  EXPECT_EQ(draws, 0);
  Game.LineInjuredSlot[2] = 0;
  RedrawField();
  EXPECT_EQ(draws, 1);
  ProgramSettings.FieldOrientation = 1;
  RedrawField();
  EXPECT_EQ(draws, 101);
  for (const char* state : {"KICKRETURN-2", "PUNTRETURN-2", "GAMESTART-1", "COINTOSS"}) {
    Game.PlayboxState = state;
    RedrawField();
  }
  Game.PlayboxState = "OFFENSE";
  // The state is put back to one in which the field was drawn before, so the instant game is the
  // reason for this refusal.
  Game.InstantGame = "Y";
  RedrawField();
  EXPECT_EQ(draws, 101);
}

// The field is drawn as often as messages, windows and the machine's speed make it: however
// many times, the game's own dice stand where they were (the same seed plays the same game).
TEST_F(GameScreenRefresh, DrawingTheFieldLeavesTheGamesDiceWhereTheyWere) {
  int draws = 0;
  DisplayHooks.DrawHorizontalField = [&] { ++draws; };
  SeedRandom(20261218);
  // This is the first roll after the seed with nothing drawn. A redraw that took even one roll
  // would hand a later number of the sequence to the roll compared below.
  const int undrawn = RandomRoll(1000000);
  for (const int redraws : {1, 7}) {
    SeedRandom(20261218);
    for (int k = 0; k < redraws; ++k) RedrawField();
    EXPECT_EQ(RandomRoll(1000000), undrawn) << redraws << " redraws";
  }
  // One and seven redraws make eight. Without this count the test would also pass if the redraw
  // gave up early and never reached the drawing.
  EXPECT_EQ(draws, 8);
}

// The field may be drawn between the snap's match-ups and the play that reads them (a play lets
// events run, and a timer repaints the window): the match-ups it shows are its own, and the
// game's (the pass depth, the sums, the coverage, the current team) are as the snap left them
// however many times it was drawn.
TEST_F(GameScreenRefresh, DrawingTheFieldLeavesTheGamesMatchupsAsTheSnapLeftThem) {
  int draws = 0;
  DisplayHooks.DrawHorizontalField = [&] { ++draws; };
  for (const int redraws : {1, 7}) {
    // The values are set anew in each pass, so the seven redraws don't start from what the single
    // one left. The fractions are exact in binary, which allows comparing them without a
    // tolerance.
    Game.PassDepth = 17;
    Game.DefensePassPoints = 123.5;
    Game.OffenseRunBlockPoints = 45.25;
    Game.CoverageShare = 0.375;
    Game.DefensiveCall = "PREVENT";
    Game.CoverageType = "MAN";
    Game.CoverageDepth = "TIGHT";
    // Formation 0 must still be 0 after the draw: a formation worked out for the picture may not
    // end up in the game's state.
    Game.DefenseFormation = 0;
    League.CurrentTeamSlot = 2;
    for (int k = 0; k < redraws; ++k) RedrawField();
    EXPECT_EQ(Game.PassDepth, 17) << redraws << " redraws";
    EXPECT_EQ(Game.DefensePassPoints, 123.5) << redraws << " redraws";
    EXPECT_EQ(Game.OffenseRunBlockPoints, 45.25) << redraws << " redraws";
    EXPECT_EQ(Game.CoverageShare, 0.375) << redraws << " redraws";
    EXPECT_EQ(Game.CoverageType, "MAN") << redraws << " redraws";
    EXPECT_EQ(Game.CoverageDepth, "TIGHT") << redraws << " redraws";
    EXPECT_EQ(Game.DefenseFormation, 0) << redraws << " redraws";
    EXPECT_EQ(League.CurrentTeamSlot, 2) << redraws << " redraws";
  }
  EXPECT_EQ(draws, 8);
}

TEST_F(GameScreenRefresh, TheVideoReplayNeedsTheHorizontalFieldAndRecordedFrames) {
  Display.RecordedFrameCount = 3;
  RefreshGameScreen();
  EXPECT_TRUE(GameForm.At("VideoReplayMenu").Enabled);
  // The recorded frames stay in place, so the change of orientation alone disables the item.
  ProgramSettings.FieldOrientation = 1;
  RefreshGameScreen();
  EXPECT_FALSE(GameForm.At("VideoReplayMenu").Enabled);
}

TEST_F(GameScreenRefresh, TheGameIsInstantOnlyForTwoComputerCoachesAtInstantSpeed) {
  // The trailing blank must not matter: the setting still counts as instant once both coaches are
  // computers. With the human coach on side 1 the game stays at normal speed.
  ProgramSettings.ComputerGameSpeed = "INSTANT ";
  RefreshGameScreen();
  EXPECT_EQ(Game.InstantGame, "N");
  Session.CoachType[1] = "C";
  RefreshGameScreen();
  EXPECT_EQ(Game.InstantGame, "Y");
}

}  // namespace
}  // namespace gv
