// The human offence's panel: the to-go bucket, the kick buttons, the clock controls, the
// audible and try states, the skill rows, the six play lists, and that the panel never draws
// the game's dice.
#include "coaching/HumanOffenseFixture.h"

#include <algorithm>

#include "session/SidePanels.h"
#include "league/GamePlanCells.h"
#include "platform/Dice.h"

namespace gv {
namespace {

using test::HumanOffenseTest;
using test::ScriptedDiceScope;
using test::SkillPlayer;

TEST(PanelToGoBucket, FollowsTheDistanceBandsAndPutsNegativeDistancesInTheMiddle) {
  struct Case {
    int toGo, bucket;
  };
  // The cases stand at the edges of the bands, such as 8 in bucket 4 and 9 in bucket 5. Negative
  // distances share bucket 5 with 9 to 11, so they must be caught before the test that puts 0 and
  // 1 in bucket 1.
  for (const Case c : {Case{-2, 5}, Case{-1, 5}, Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{4, 3}, Case{5, 3},
                       Case{6, 4}, Case{8, 4}, Case{9, 5}, Case{11, 5}, Case{12, 6}, Case{15, 6}, Case{16, 7},
                       Case{99, 7}})
    EXPECT_EQ(PanelToGoBucket(c.toGo), c.bucket) << c.toGo;
}

// Adds nothing to the fixture and only gives these tests their own suite name. The set-up and
// helpers such as Control and Real come from HumanOffenseTest.
class OffensePanelTest : public HumanOffenseTest {};

TEST_F(OffensePanelTest, KickButtonsTurnGreenGreyOnFourthDownOnly) {
  for (int down : {1, 3, 4}) {
    Game.CurrentDown = down;
    DisplayOffensePlayCallingBox();
    // Both buttons share one expected colour. Third down is among the cases so that the change is
    // pinned to fourth down and not merely to late downs.
    const int32_t expected = down == 4 ? RgbColour(144, 188, 139) : RgbColour(224, 224, 224);
    EXPECT_EQ(Control("FgCommand").BackColor, expected) << down;
    EXPECT_EQ(Control("PuntCommand").BackColor, expected) << down;
  }
}

TEST_F(OffensePanelTest, FieldGoalButtonShowsTheKickersChance) {
  Game.YardsToGoal = 20;
  DisplayOffensePlayCallingBox();
  // The distance is the yards to goal plus 17: 20 + 17 = 37.
  EXPECT_EQ(Game.FieldGoalDistance, 37);
  const FormControl& fg = Control("FgCommand");
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test. The figure between prefix and percent sign is left open.
  EXPECT_EQ(fg.Caption.rfind("FG ", 0), 0u) << fg.Caption;
  EXPECT_EQ(fg.Caption.back(), '%');
  EXPECT_GT(Game.FieldGoalChance, 0);
  EXPECT_TRUE(fg.Enabled);
  // Drawing the offence's panel also sets the defence's kick call, a side effect that this line
  // pins down.
  EXPECT_EQ(Game.KickDefenseCall, "BLOCK");
}

TEST_F(OffensePanelTest, NoPlayIsOfferedWhenASlowSnapWouldReachTheTwoMinuteWarning) {
  LeagueRules.TwoMinuteWarning = 1;
  Game.GameQuarter = 4;
  Game.ClockStopped = "N";
  // With a slow run-off of 30, a snap from 150 would come at exactly 120 and is offered, while one
  // from 151 would come at 121 and is not.
  Game.PreSnapRunoff[3] = 30;
  struct Case {
    int secondsLeft;
    bool enabled;
  };
  // Enabled while more than 120 seconds are left and the slow run-off would reach 120.
  for (const Case c : {Case{151, false}, Case{150, true}, Case{125, true}, Case{121, true}, Case{120, false},
                       Case{119, false}, Case{30, true}}) {
    // The case with 30 seconds left is a second window: there the slow run-off reaches 0 and uses
    // up the quarter, so the button is offered again although the warning has passed.
    Game.QuarterSecondsLeft = c.secondsLeft;
    DisplayOffensePlayCallingBox();
    EXPECT_EQ(Control("NoPlayCommand").Enabled, c.enabled) << c.secondsLeft;
  }
  Game.ClockStopped = "Y";
  // The loop showed that 125 seconds enables the button with the clock running, so the stopped
  // clock alone disables it here.
  Game.QuarterSecondsLeft = 125;
  DisplayOffensePlayCallingBox();
  EXPECT_FALSE(Control("NoPlayCommand").Enabled);
  EXPECT_EQ(Control("ClockRunningFrame").Caption, "Clock Stopped");
}

TEST_F(OffensePanelTest, TheTimeoutBesideTheClockShowsOnlyLateInTheSecondAndFourthQuarters) {
  Game.ClockStopped = "N";
  struct Case {
    int quarter, secondsLeft;
    bool shown;
  };
  // Quarters 1 and 3 are tried at 50 seconds, later than the 100 that is enough in quarters 2 and
  // 4. What hides the button there is the quarter, not the time.
  for (const Case c : {Case{2, 100, true}, Case{4, 100, true}, Case{3, 50, false}, Case{1, 50, false},
                       Case{2, 200, false}}) {
    Game.GameQuarter = c.quarter;
    Game.QuarterSecondsLeft = c.secondsLeft;
    DisplayOffensePlayCallingBox();
    EXPECT_EQ(Control("ClockRunningTimeoutCommand").Visible, c.shown) << c.quarter << " " << c.secondsLeft;
    if (c.shown) {
      EXPECT_TRUE(Control("ClockRunningTimeoutCommand").Enabled);
      EXPECT_EQ(Control("ClockRunningLabel").Caption.rfind("Clock Running ", 0), 0u);
    }
  }
}

TEST_F(OffensePanelTest, AudibleShowsTheAudiblesLeftAndATryDisablesTheKicks) {
  LeagueRules.Audibles = 3;
  DisplayOffensePlayCallingBox();
  // The caption gives the number left and not the league's allowance of three.
  EXPECT_EQ(Control("OffOption", 13).Caption, "Aud(2)");
  EXPECT_TRUE(Control("OffOption", 13).Enabled);
  EXPECT_EQ(Control("OffPlayCallTeamLabel").Caption, "Rivertown");

  // The audible was enabled by the first drawing, so the second one has to switch it off actively
  // and not just leave it alone.
  Game.PlayboxState = "EXTRAPOINTOFFENSE";
  DisplayOffensePlayCallingBox();
  EXPECT_EQ(Control("OffPlayCallTeamLabel").Caption, "Rivertown * XP *");
  EXPECT_FALSE(Control("OffOption", 13).Enabled);
  EXPECT_FALSE(Control("FgCommand").Enabled);
  EXPECT_FALSE(Control("PuntCommand").Enabled);
}

TEST_F(OffensePanelTest, OptionColoursAreTheOffencesUnlessTheyMatchTheOffColour) {
  Game.ShotgunFormation = "Y";
  DisplayOffensePlayCallingBox();
  // Option 1 is lit because the shotgun is on, while option 3 shows the colour of an option that
  // is off.
  EXPECT_EQ(Control("OffOption", 1).BackColor, RgbColour(0, 0, 128));
  EXPECT_EQ(Control("OffOption", 3).BackColor, OptionOffBackColor);
  // With the team's colour equal to the off colour, a chosen option would look the same as an
  // unchosen one. The panel must then fall back to a substitute.
  League.TeamMiscRecords[5].HomeBackColor = OptionOffBackColor;
  DisplayOffensePlayCallingBox();
  EXPECT_EQ(OffensePanel.OptionOnBackColor, RgbColour(0, 255, 255));
  EXPECT_EQ(Control("OffOption", 1).BackColor, RgbColour(0, 255, 255));
}

TEST_F(OffensePanelTest, ATiredReceiverShowsHisMeterButTheQuarterbackNever) {
  ProgramSettings.SkillPlayerDisplay = 0;
  League.FatigueMeter[1][SkillPlayer(3)] = 72.4;
  // The quarterback is made more tired than the receiver, so a missing meter on his row cannot be
  // explained by a higher reading.
  League.FatigueMeter[1][SkillPlayer(6)] = 50;
  DisplayOffensePlayCallingBox();
  // SkillPlayer turns a row into a player number: the meter is stored by player but read back on
  // the row's label. The 72.4 is shown as a whole percentage.
  EXPECT_EQ(Control("PlayerLabel", 3).Caption, "72%  WR Smith");
  EXPECT_EQ(Control("PlayerLabel", 6).Caption, " QB Quinn");
  // At 89.5 the meter is no longer shown.
  League.FatigueMeter[1][SkillPlayer(3)] = 89.5;
  DisplayOffensePlayCallingBox();
  EXPECT_EQ(Control("PlayerLabel", 3).Caption, " WR Smith");
}

TEST_F(OffensePanelTest, SkillRowsShowRealOrGameFigures) {
  ProgramSettings.SkillPlayerDisplay = 1;
  DisplayOffensePlayCallingBox();
  EXPECT_EQ(Control("PlayerLabel", 1).Caption, " RB Ames 4.5");
  // Setting 2 switches from real-season figures to those of the current game, shown for a receiver
  // as catches/yards. Jones is given no game figures, so his row keeps just the name.
  ProgramSettings.SkillPlayerDisplay = 2;
  League.SlotPlayerStats[GameStatSet][1][SkillPlayer(3)].Receptions = 4;
  League.SlotPlayerStats[GameStatSet][1][SkillPlayer(3)].ReceivingYards = 57;
  DisplayOffensePlayCallingBox();
  EXPECT_EQ(Control("PlayerLabel", 3).Caption, " WR Smith 4/57");
  EXPECT_EQ(Control("PlayerLabel", 4).Caption, " WR Jones");
}

TEST_F(OffensePanelTest, TheRowsTooltipGivesTheUsageOfEachKindOfPlayHisRealSeasonHas) {
  // This is a reference to the side panel's own grid, so the assignment below replaces the data
  // that the tooltip reads.
  GridData& meters = SidePanels.UsageGrids[1].Data;
  // Rows 1 to 6 match the skill rows. Columns 1 to 3 hold the rushing, receiving and passing
  // status.
  meters = GridData(7, 4);
  meters.SetText(1, 1, "Ok-12");
  meters.SetText(1, 2, "*");
  meters.SetText(1, 3, "Ok-1");
  meters.SetText(6, 1, "Ok-3");
  meters.SetText(6, 3, "**");
  Real(SkillPlayer(1)).Receptions = 20;
  // Ames has a passing status in the grid, but with no real pass attempts it must stay out of his
  // tooltip.
  Real(SkillPlayer(1)).PassAttempts = 0;
  // Emptying the season first removes any rushing figures, so the quarterback's Ok-3 for rushing
  // is left out and only his passing is listed. Jones is emptied too and ends up with no kind of
  // play at all.
  Real(SkillPlayer(6)) = PlayerSeasonStats{};
  Real(SkillPlayer(6)).PassAttempts = 400;
  Real(SkillPlayer(4)) = PlayerSeasonStats{};
  DisplayOffensePlayCallingBox();
  EXPECT_EQ(Control("PlayerLabel", 1).ToolTip, " Al Ames Usage Status:  Rushing:Ok-12   Receiving:* ");
  EXPECT_EQ(Control("PlayerLabel", 6).ToolTip, " Al Quinn Usage Status:  Passing:** ");
  EXPECT_EQ(Control("PlayerLabel", 4).ToolTip, " Al Jones Usage Status:   ");
}

TEST_F(OffensePanelTest, ListFourInsideTheFifteenHasNoBombsAndNoHailMary) {
  Game.YardsToGoal = 15;
  DisplayOffensePlayCallingBox();
  EXPECT_EQ(Control("PlayCallList", 4).Items,
            (std::vector<std::string>{"Medium", "Long", "M-Hitch", "M-Slant", "M-Cross", "M-Fly", "M-Out", "Corner Fade",
                                      "L-Hitch", "L-Slant", "L-Cross", "L-Fly", "L-Out", "L-Slugo"}));
  EXPECT_TRUE(Control("PlayCallList", 4).Visible);
  EXPECT_FALSE(Control("PlayCallList", 7).Visible);
}

TEST_F(OffensePanelTest, DeepPassesFollowTheFieldPosition) {
  struct Case {
    int toGoal;
    bool longPass, bomb, fade;
  };
  // Long passes start at 10 yards to goal and bombs at 20, while the corner fade ends at 20. That
  // makes 20 the one distance tried where all three are offered.
  for (const Case c : {Case{9, false, false, true}, Case{10, true, false, true}, Case{19, true, false, true},
                       Case{20, true, true, true}, Case{21, true, true, false}}) {
    Game.YardsToGoal = c.toGoal;
    const auto list = OffensePlayListEntries(4);
    const auto has = [&](const char* e) { return std::find(list.begin(), list.end(), e) != list.end(); };
    EXPECT_EQ(has("Long"), c.longPass) << c.toGoal;
    EXPECT_EQ(has("L-Slugo"), c.longPass) << c.toGoal;
    EXPECT_EQ(has("Bomb"), c.bomb) << c.toGoal;
    EXPECT_EQ(has("B-Post"), c.bomb) << c.toGoal;
    EXPECT_EQ(has("Corner Fade"), c.fade) << c.toGoal;
  }
}

TEST_F(OffensePanelTest, HailMaryOnlyFromDeepAndLateInAHalf) {
  struct Case {
    int toGoal, secondsLeft, quarter;
    bool offered;
  };
  // It takes at least 35 yards to goal, fewer than 30 seconds and a quarter that can end a half or
  // the game. The third quarter fails on the last point, while overtime, quarter 5, passes.
  for (const Case c : {Case{35, 29, 4, true}, Case{34, 29, 4, false}, Case{35, 30, 4, false}, Case{35, 29, 2, true},
                       Case{35, 29, 3, false}, Case{35, 29, 5, true}}) {
    Game.YardsToGoal = c.toGoal;
    Game.QuarterSecondsLeft = c.secondsLeft;
    Game.GameQuarter = c.quarter;
    const auto list = OffensePlayListEntries(4);
    // The play is looked for only at the end of the list, so it must also stay the last entry.
    EXPECT_EQ(list.back() == "Hail Mary", c.offered) << c.toGoal << " " << c.secondsLeft << " " << c.quarter;
  }
}

TEST_F(OffensePanelTest, RulesDecideTheRunsShortPassesAndTrickPlays) {
  LeagueRules.AllowPushPlay = 1;
  // Push is added at the end, so without it Delay Draw becomes the last run.
  EXPECT_EQ(OffensePlayListEntries(1).back(), "Push");
  LeagueRules.AllowPushPlay = 0;
  EXPECT_EQ(OffensePlayListEntries(1).back(), "Delay Draw");
  LeagueRules.RulesYear = 1932;
  EXPECT_EQ(OffensePlayListEntries(3),
            (std::vector<std::string>{"Short", "S-Hitch", "S-Slant", "S-Out", "S-Cross", "Zone Seam", "Isolate Man",
                                      "Combo Pass"}));
  // One season changes the short passes from 8 entries to 12. The year stays at 1933 for the trick
  // plays checked below.
  LeagueRules.RulesYear = 1933;
  EXPECT_EQ(OffensePlayListEntries(3).size(), 12u);
  LeagueRules.AllowQbKneels = 0;
  Game.YardsToGoal = 19;
  EXPECT_EQ(OffensePlayListEntries(6),
            (std::vector<std::string>{"Double Rev", "Statue", "Fake Reverse", "Hook + Ladder", "Trick Pass"}));
}

TEST_F(OffensePanelTest, ListsAndHeadingsStandInsideThePlayLabelPicture) {
  // The controls are placed as shares of this picture, so its size fixes the expected numbers:
  // 0.485 * 8000 = 3880 and 0.693 * 4000 = 2772.
  GameForm.At("OffLabelPicture").Width = 8000;
  GameForm.At("OffLabelPicture").Height = 4000;
  DisplayOffensePlayCallingBox();
  EXPECT_EQ(Control("OffLabel", 1).Caption, "Runs");
  EXPECT_EQ(Control("OffLabel", 2).Caption, "Passes");
  EXPECT_EQ(Control("OffLabel", 3).Caption, "Specials");
  EXPECT_DOUBLE_EQ(Control("OffLabel", 1).Width, 0.485 * 8000);
  EXPECT_DOUBLE_EQ(Control("OffLabel", 3).Top, 0.693 * 4000);
  EXPECT_DOUBLE_EQ(Control("PlayCallList", 1).Height, 0.65 * 4000);
  // The second list ends 3 units short of the right edge of the Runs heading, which ties the two
  // together whatever their widths are.
  EXPECT_DOUBLE_EQ(Control("PlayCallList", 2).Left + Control("PlayCallList", 2).Width + 3,
                   Control("OffLabel", 1).Left + Control("OffLabel", 1).Width);
  for (int k = 1; k <= 6; ++k) {
    const FormControl& l = Control("PlayCallList", k);
    EXPECT_GE(l.Left, 0) << k;
    EXPECT_GE(l.Top, 0) << k;
    EXPECT_LE(l.Left + l.Width, 8000) << k;
    // The small allowance absorbs rounding when fractional tops and heights are added up.
    EXPECT_LE(l.Top + l.Height, 4000 + 1e-6) << k;
  }
}

TEST_F(OffensePanelTest, AutomaticShotgunUnlessLeadingInTheFourthQuarter) {
  // The option is set for one cell only, third down in to-go bucket 7. The 17 yards set below fall
  // in that bucket, which starts at 16.
  League.GamePlans[5].ShotgunHumanCoach[SituationCell(3, 7)] = 1;
  Game.CurrentDown = 3;
  Game.YardsToGo = 17;
  struct Case {
    int quarter, own, theirs;
    const char* shotgun;
  };
  for (const Case c : {Case{4, 14, 10, "N"}, Case{4, 10, 10, "Y"}, Case{3, 14, 10, "Y"}}) {
    Game.ShotgunFormation = "N";
    // The automatic choice is made once for a snap, so both the mark and the formation must be
    // cleared for each case to count as a new snap.
    Game.AutoShotgunApplied = 0;
    Game.GameQuarter = c.quarter;
    Game.TeamScore[1] = c.own;
    Game.TeamScore[2] = c.theirs;
    DisplayOffensePlayCallingBox();
    EXPECT_EQ(Game.ShotgunFormation, c.shotgun) << c.quarter << " " << c.own;
    // The mark is set even where the formation stayed N: deciding against the shotgun also uses up
    // the choice.
    EXPECT_EQ(Game.AutoShotgunApplied, 1);
  }
  // A user who switches it off keeps it off for that snap.
  Game.ShotgunFormation = "N";
  // Quarter 3 with the 14 to 10 score still standing is the case that gave Y above. The mark from
  // the last drawing is therefore what keeps the shotgun off.
  Game.GameQuarter = 3;
  DisplayOffensePlayCallingBox();
  EXPECT_EQ(Game.ShotgunFormation, "N");
}

TEST_F(OffensePanelTest, ThePanelDrawsOnlyTheDisplaysDice) {
  ScriptedDiceScope gameDice;  // nothing expected: any game draw fails the test
  Game.ClockStopped = "N";
  Game.CurrentDown = 4;
  DisplayOffensePlayCallingBox();
  // Shows that the panel really did its work, so the absence of game draws is not due to an early
  // exit.
  EXPECT_EQ(Game.PlayAnalysisActive, 1);
}

TEST_F(OffensePanelTest, TheEnlargedVideoFieldIsPutBackOnlyInAShownGame) {
  struct Case {
    const char* instant;
    int expanded;
    bool restored;
  };
  for (const Case c : {Case{"N", 1, true}, Case{"N", 0, false}, Case{"Y", 1, false}}) {
    // The log keeps growing from one drawing to the next. Without clearing it, the restore logged
    // by the first case would also be found in the later ones.
    ui->log.clear();
    Game.InstantGame = c.instant;
    Game.FieldExpandedForVideo = c.expanded;
    DisplayOffensePlayCallingBox();
    const bool restored = std::find(ui->log.begin(), ui->log.end(), "RestoreFieldAfterVideo") != ui->log.end();
    EXPECT_EQ(restored, c.restored) << c.instant << c.expanded;
  }
}

TEST_F(OffensePanelTest, ClosingTheBoxWhenItIsNotUpChangesNothingElse) {
  // An unusual colour serves as a marker: if closing repainted the label, it would be lost. The
  // picked index is still reset to 0 although the box was not up.
  GameForm.At("PlayerLabel", 2).BackColor = RgbColour(1, 2, 3);
  OffensePanel.LastPickedLabelIndex = 4;
  HidePlayerCallBox();
  EXPECT_EQ(OffensePanel.LastPickedLabelIndex, 0);
  EXPECT_EQ(Control("PlayerLabel", 2).BackColor, RgbColour(1, 2, 3));
}

}  // namespace
}  // namespace gv
