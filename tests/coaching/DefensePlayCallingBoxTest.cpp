// The human defence's panel as a whole and its match-up grid: the main calls' tooltips by
// the formation's backs, the painted options, the hurry-up's formation lock, the estimate
// and spy list in place, the grid's entries, marks and enabled lists, and that its looks
// leave the call and the game's dice alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "coaching/HumanDefenseFixture.h"
#include "coaching/OffensePlayBox.h"
#include "display/scoreboard/Scoreboard.h"
#include "engine/PreSnapFouls.h"
#include "platform/Dice.h"
#include "session/GameFormModel.h"
#include "engine/specialteams/FieldGoalFormula.h"
#include "gamewindow/DefensePanelEvents.h"
#include "gamewindow/DefensePanelForm.h"
#include "session/GameWindowState.h"
#include "platform/Texts.h"

namespace gv {
namespace {

// Gives the lowest formation from 3 to 16 with exactly this many backs, or 0 when none has;
// formations 1 and 2 are never tried. A caller must rule out 0, because it would turn into list
// entry -1.
int FormationWithBacks(int backs) {
  for (int f = 3; f <= 16; ++f)
    if (Formations.DefenseFormationBacks[f] == backs) return f;
  return 0;
}

// Display() and Panel() work on the same globals as the tests themselves. Whatever a test sets in
// Game, LeagueRules or the lists stays in force for its later Display() calls, so the order of
// steps inside a test matters.
class DefensePanelBox : public test::HumanDefenseTest {
 protected:
  void Display() { DisplayDefensePlayCallingBox(); }
  // Returns the panel by reference, so a look after Display() sees the refilled state without
  // being fetched again.
  DefensePanelState& Panel() { return DefensePanel; }
};

TEST_F(DefensePanelBox, MainCallTipsAndListsFollowTheFormationsBacks) {
  // The four tooltips belong to DefLabel 1 to 4 in this order. The two flags say whether the key
  // list and the doubled list stay open in man coverage.
  struct Case {
    int backs;
    const char* run;
    const char* pass;
    const char* prevent;
    const char* goalLine;
    bool keys, doubles;
  };
  // The cases sit on both sides of the limits. With 5 backs a run call is only weaker, with 6 it
  // is not available and the key list closes too. With 3 backs prevent and the doubled list are
  // lost, while goal line is open again from 4 backs down.
  for (const Case& c : {
           Case{5, " Anticipate a Run. Less Effective With 5 Defensive Backs! ", " Anticipate a Pass. ",
                " Attempt to Prevent Long Plays. ", " Not Available With 5 Or More Defensive Backs. ", true, true},
           Case{3, " Anticipate a Run. ", " Anticipate a Pass. Less Effective With Only 3 Defensive Backs! ",
                " Not Available With Fewer Than 4 Defensive Backs. ",
                " Play Close To Line To Stop Short Yardage Plays. ", true, false},
           Case{6, " Not Available With 6 Or More Defensive Backs. ", " Anticipate a Pass. ",
                " Attempt to Prevent Long Plays. ", " Not Available With 5 Or More Defensive Backs. ", false, true},
           Case{4, " Anticipate a Run. ", " Anticipate a Pass. ", " Attempt to Prevent Long Plays. ",
                " Play Close To Line To Stop Short Yardage Plays. ", true, true},
       }) {
    const int f = FormationWithBacks(c.backs);
    ASSERT_GT(f, 0) << c.backs;
    Game.DefenseFormation = f;
    // The list counts from 0 and formations from 1, so formation f is entry f - 1. List and Game
    // are set to the same formation, and the check after Display() makes sure that neither has
    // moved the other.
    Panel().DefensePlatoonList.Selected = f - 1;
    Display();
    EXPECT_EQ(Game.DefenseFormation, f);
    EXPECT_EQ(Panel().DefLabel[1].Tooltip, c.run) << c.backs;
    EXPECT_EQ(Panel().DefLabel[2].Tooltip, c.pass) << c.backs;
    EXPECT_EQ(Panel().DefLabel[3].Tooltip, c.prevent) << c.backs;
    EXPECT_EQ(Panel().DefLabel[4].Tooltip, c.goalLine) << c.backs;
    EXPECT_EQ(Panel().KeyList.Enabled, c.keys) << c.backs;
    // Man coverage: the doubled list needs 4 backs; the key list no more than 5.
    EXPECT_EQ(Panel().DoubledList.Enabled, c.doubles) << c.backs;
  }
}

// A pre-snap foul at 5:17 and plays on to 2:21: each side's box for the next call tells the
// clock and the down the scoreboard shows, not the time of the foul.
TEST_F(DefensePanelBox, EachBoxTellsTheScoreboardsClockAfterAPreSnapFoul) {
  // 317 seconds is 5:17, the time of the foul. The 141 seconds set later are 2:21, which both
  // boxes have to show.
  Game.GameQuarter = 2;
  Game.QuarterSecondsLeft = 317;
  Game.TakeDelayPenalty = 1;
  SeedRandom(7);
  // The foul must really be drawn here, or the captions below would be right without any earlier
  // clock to confuse them.
  ASSERT_EQ(CheckPreSnapFoulsAndBadSnap(), PreSnapOutcome::FoulDrawn);
  Game.QuarterSecondsLeft = 141;
  Game.CurrentDown = 3;
  Game.YardsToGo = 4;
  Game.PlayboxState = "DEFENSE";
  DisplayScoreboard();
  ASSERT_EQ(GameForm.At("ScoreboardLabel", 3).Caption, "2:21");
  Display();
  EXPECT_EQ(Panel().DefenseDownAndDistanceLabel.Caption, "2:21 | 3rd-4");
  Game.PlayboxState = "OFFENSE";
  DisplayOffensePlayCallingBox();
  // The offence's caption has two spaces on each side of the bar, the defence's only one, so the
  // two texts can't be compared with each other directly.
  EXPECT_EQ(GameForm.At("OffenseDownAndDistanceLabel").Caption, "2:21  |  3rd-4");
}

TEST_F(DefensePanelBox, ZoneDisablesTheDoubledListAndNamesItInTheHeader) {
  // The defending side's own coverage is the input. Display() carries it into Game.CoverageType,
  // which is why the tests of the whole box set the side's value and not the shared one.
  Game.SideCoverageType[2] = "ZONE";
  Display();
  EXPECT_EQ(Game.CoverageType, "ZONE");
  EXPECT_FALSE(Panel().DoubledList.Enabled);
  EXPECT_EQ(Panel().DoubledHeader.Caption, "Doubled (ZONE)");
  EXPECT_EQ(Panel().DoubledHeader.Tooltip, " Double coverage is not allowed when playing a zone. ");
  // An unknown coverage reads as man.
  Game.SideCoverageType[2] = "";
  Display();
  EXPECT_EQ(Game.CoverageType, "MAN");
  // A match at position 0 means that the caption starts with this text. What follows in the
  // brackets depends on the free defenders and is left open here.
  EXPECT_EQ(Panel().DoubledHeader.Caption.rfind("Doubled (", 0), 0u);
  EXPECT_TRUE(Panel().DoubledList.Enabled);
}

TEST_F(DefensePanelBox, RunFocusLeftPaintsOnlyTheLLabelBoldInTeamColours) {
  GameForm.At("DefLinePlayLabel", 1);
  GameForm.At("DefLinePlayLabel", 3);
  // "LEFT" lights label 3 and "RIGHT" label 4: the label number does not follow from the word, so
  // a change to the order of the labels shows up here.
  Game.DefensiveRunFocus = "LEFT";
  Display();
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(Panel().DefLinePlayLabel[k].On, k == 3) << k;
  EXPECT_EQ(Panel().DefLinePlayLabel[3].BackColor, RgbColour(128, 0, 0));
  EXPECT_EQ(Panel().DefLinePlayLabel[3].ForeColor, RgbColour(255, 255, 0));
  EXPECT_EQ(Panel().DefLinePlayLabel[1].BackColor, OptionOffBackColor);
  // The panel holds only On and the colours. The letter and the bold type are looked up on the
  // form, so the panel has to be carried over to it first.
  DefensePanelToForm();
  EXPECT_EQ(GameForm.At("DefLinePlayLabel", 3).Caption, "L");
  EXPECT_TRUE(GameForm.At("DefLinePlayLabel", 3).FontBold);
  EXPECT_FALSE(GameForm.At("DefLinePlayLabel", 1).FontBold);
  // A drive's first play starts from "NORMAL".
  Game.DrivePlays = 0;
  Display();
  EXPECT_EQ(Game.DefensiveRunFocus, "NORMAL");
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(Panel().DefLinePlayLabel[k].On) << k;
}

TEST_F(DefensePanelBox, AClubInTheSwitchedOffGreyGetsCyanHighlights) {
  // Team 6 is the defending club. With its own colour equal to the switched-off grey, a lit option
  // would look like an unlit one, so cyan with black text takes the place of the team colours.
  League.TeamMiscRecords[6].HomeBackColor = OptionOffBackColor;
  Game.DefensiveRunFocus = "RIGHT";
  Display();
  EXPECT_EQ(Panel().DefLinePlayLabel[4].BackColor, OptionCyanBackColor);
  EXPECT_EQ(Panel().DefLinePlayLabel[4].ForeColor, BlackColour);
  EXPECT_EQ(Panel().DefPlayCallTeamLabel.Caption, "Lakeport");
}

TEST_F(DefensePanelBox, HurryUpKeepsThePreviousFormationAndLocksTheListUnlessInjured) {
  // The injury changes only what the user may touch. Both passes must end in formation 4, the one
  // of the last play, although Game and the list both start at formation 1.
  for (int injury : {0, 1}) {
    Game.OffenseTempo = 1;
    Game.LastPbpDefenseFormation = 4;
    // Set afresh in each pass; otherwise the 4 left by the first pass would make the second one
    // succeed without the formation being put back.
    Game.DefenseFormation = 1;
    Game.InjuryOnLastPlay = injury;
    Panel().DefensePlatoonList.Selected = 0;
    Display();
    EXPECT_EQ(Game.DefenseFormation, 4) << injury;
    EXPECT_EQ(Panel().DefensePlatoonList.Enabled, injury == 1) << injury;
    EXPECT_EQ(Panel().QuickDefenseList.Enabled, injury == 1) << injury;
    EXPECT_EQ(GameForm.At("DefenseLineupCommand").Enabled, injury == 1) << injury;
  }
}

TEST_F(DefensePanelBox, AComputerDefenceHasItsPanelFilledButHidden) {
  Display();
  EXPECT_TRUE(GameForm.At("DefenseFrame").Visible);
  EXPECT_EQ(Panel().DefensePanelReady, 1);
  Session.CoachType[2] = "C";
  Display();
  EXPECT_FALSE(GameForm.At("DefenseFrame").Visible);
  // Seven keys are "None" and the six lineup slots that can be keyed. They are filled in although
  // the frame is hidden, so code that reads the lists need not ask who coaches.
  EXPECT_EQ(Panel().KeyList.Items.size(), 7u);
  EXPECT_EQ(Panel().BlitzList.Items.size(), 7u);
  EXPECT_EQ(Panel().DefPlayCallTeamLabel.Caption, "Lakeport");
  Session.CoachType[2] = "H";
  // This setting hides the panel even though the side's own coach type is "H" again, so the coach
  // type alone does not decide whether the frame is seen.
  Session.ComputerCoachesBothDefenses = "Y";
  Display();
  EXPECT_FALSE(GameForm.At("DefenseFrame").Visible);
  // Outside a game session nothing is touched.
  Session.GameSessionActive = "N";
  GameForm.At("DefenseFrame").Visible = true;
  // The list is emptied by hand so that a refill would show: any entry after Display() means that
  // the box was worked on outside a session.
  Panel().KeyList.Items.clear();
  Display();
  EXPECT_TRUE(Panel().KeyList.Items.empty());
}

TEST_F(DefensePanelBox, HeaderClockAndTimeoutCaptions) {
  Game.CurrentDown = 4;
  Game.YardsToGo = 3;
  // 754 seconds is 12 minutes and 34 seconds, hence "12:34" in the header.
  Game.QuarterSecondsLeft = 754;
  Game.TimeoutsLeft[2] = 2;
  Game.ChallengesLeft[2] = 1;
  // Timeouts and challenges are the defence's own, side 2, but the audibles in the same tooltip
  // are those of the offence, side 1, and carry its team name.
  Game.AudiblesLeft[1] = 2;
  LeagueRules.ReplayChallenges = 1;
  LeagueRules.Audibles = 1;
  Display();
  EXPECT_EQ(Panel().DefenseDownAndDistanceLabel.Caption, "12:34 | 4th-3");
  EXPECT_EQ(Panel().DefenseDownAndDistanceLabel.BackColor, RgbColour(255, 0, 0));
  EXPECT_EQ(Panel().DefenseTimeoutCommand.Caption, "TO(2)");
  EXPECT_TRUE(Panel().DefenseTimeoutCommand.Enabled);
  EXPECT_EQ(Panel().DefenseTimeoutCommand.Tooltip,
            "Timeouts Left: 2    Challenges Left: 1    Rivertown Audibles Left: 2");
  Game.ClockStopped = "Y";
  Game.QuarterSecondsLeft = 45;
  Display();
  // A stopped clock alone closes the timeout button; the two timeouts left do not keep it open.
  EXPECT_FALSE(Panel().DefenseTimeoutCommand.Enabled);
  EXPECT_TRUE(Panel().DefenseClockRunningLabel.Visible);
  // Below a minute the caption keeps its zero minute, and the panel shows the bare time while the
  // form's own label puts "Clock Stopped" before it.
  EXPECT_EQ(Panel().DefenseClockRunningLabel.Caption, "0:45");
  EXPECT_EQ(GameForm.At("ClockRunningLabel").Caption, "Clock Stopped 0:45");
  EXPECT_EQ(Panel().DefenseClockRunningLabel.BackColor, ClockStoppedColour);
}

TEST_F(DefensePanelBox, NoPlayOffenceShowsTheContinueNoticeAndHidesQuickDefences) {
  Game.OffensePlayCall = "NO-PLAY";
  Display();
  EXPECT_TRUE(GameForm.At("OffenseNotRunningPlayLabel").Visible);
  EXPECT_EQ(GameForm.At("OffenseNotRunningPlayLabel").Caption,
            "The Offense Is Not Running A Play\r\r\rClick Here To Continue");
  EXPECT_FALSE(Panel().QuickDefenseList.Visible);
  Game.OffensePlayCall = "SHORT";
  // Names count from 1 and list items from 0, so name 3 appears as item 2. The list has 20 entries
  // although the test names only this one.
  League.GamePlans[6].QuickDefenseNames[3] = "Blitz Both";
  Display();
  EXPECT_FALSE(GameForm.At("OffenseNotRunningPlayLabel").Visible);
  EXPECT_TRUE(Panel().QuickDefenseList.Visible);
  ASSERT_EQ(Panel().QuickDefenseList.Items.size(), 20u);
  EXPECT_EQ(Panel().QuickDefenseList.Items[2], "Blitz Both");
  EXPECT_EQ(Panel().QuickDefenseList.Caption, "Quick Defense");
  // Filling the panel must not choose a call for the user: it is still empty after both displays.
  EXPECT_EQ(Game.DefensiveCall, "");
}

TEST_F(DefensePanelBox, OverrideForTheHumanCoachSetsTheFormationButNeverSixteen) {
  TeamGamePlan& plan = League.GamePlans[6];
  plan.ApplyOverrideToHumanCoach = 1;
  plan.BaseDefenseFormation = 1;
  plan.FormationOverrides[Game.OffenseFormation] = 8;
  Panel().DefensePlatoonList.Selected = 0;
  Display();
  EXPECT_EQ(Game.DefenseFormation, 8);
  EXPECT_EQ(Panel().DefensePlatoonList.Selected, 7);
  // The mark that the override has been used for this snap. While it is 1, a later refill leaves
  // the formation alone; a new snap starts with 0.
  EXPECT_EQ(Game.DefensePlatoonAutoSet, 1);
  // Once set for the snap the user's own choice stands.
  Panel().DefensePlatoonList.Selected = 4;
  // Entry 4 is formation 5. Without the mark the override would bring 8 back and the user could
  // never leave it.
  DefensePanelPlatoonClick();
  EXPECT_EQ(Game.DefenseFormation, 5);
  EXPECT_EQ(Panel().DefensePlatoonList.Selected, 4);
  // A new snap: an override of 16 is not applied, the base formation is.
  Game.DefensePlatoonAutoSet = 0;
  plan.FormationOverrides[Game.OffenseFormation] = 16;
  Display();
  // The base formation is 1 and the one before was 5, so a 1 shows that the base was really
  // applied and that the old formation did not simply stay.
  EXPECT_EQ(Game.DefenseFormation, 1);
}

TEST_F(DefensePanelBox, TheUsersFirstChoiceStandsWhenTheListAlreadyShowedTheOverride) {
  TeamGamePlan& plan = League.GamePlans[6];
  plan.ApplyOverrideToHumanCoach = 1;
  plan.FormationOverrides[Game.OffenseFormation] = 8;
  // Game and list already stand at the override, so Display() has no formation to change. It still
  // has to mark the override as used, or the user's first click would be answered with formation 8
  // again.
  Game.DefenseFormation = 8;
  Panel().DefensePlatoonList.Selected = 7;
  Game.DefensePlatoonAutoSet = 0;
  Display();
  EXPECT_EQ(Game.DefenseFormation, 8);
  Panel().DefensePlatoonList.Selected = 1;  // the user picks the 3-4
  DefensePanelPlatoonClick();
  EXPECT_EQ(Game.DefenseFormation, 2);
  EXPECT_EQ(Panel().DefensePlatoonList.Selected, 1);
  // The click also rebuilds the blitz list for the new front: the 3-4 has three linemen, which
  // leaves 11 - 3 = 8 defenders.
  EXPECT_EQ(Panel().BlitzList.Items.size(), 8u);
}

TEST_F(DefensePanelBox, EstimateAndSpyListInThePanel) {
  // A fixed answer in place of the real kick formula, so that the estimate is known: a chance of
  // 0.414 is shown as 41%.
  Sequencer.ComputeFieldGoalResult = [](double&, double&) {
    Game.FieldGoalChance = 0.414;
    return std::string("G");
  };
  Game.QbSpy[2] = test::Defender(9);  // a corner: never listed
  Display();
  EXPECT_EQ(Panel().DefenseAudibleFGlabel.Caption, "FG 41%  Aud " + std::to_string(Game.AudibleChance) + "%");
  // A reference to the list itself, so the checks after the later displays read the refilled
  // entries.
  const auto& spies = Panel().QBspyList.Items;
  ASSERT_GE(spies.size(), 2u);
  EXPECT_EQ(spies[0], "None");
  EXPECT_NE(std::find(spies.begin(), spies.end(), "Smith LB"), spies.end());
  for (const std::string& entry : spies) {
    EXPECT_EQ(entry.find(" CB"), std::string::npos) << entry;
    EXPECT_EQ(entry.find(" DE"), std::string::npos) << entry;
  }
  EXPECT_EQ(Panel().QBspyList.Selected, 0);
  // The spy who can't be listed shows as "None", yet the stored choice is untouched: the display
  // reads the spy and does not correct him.
  EXPECT_EQ(Game.QbSpy[2], test::Defender(9));
  // A listed spy is selected.
  Game.QbSpy[2] = test::Defender(6);
  Display();
  EXPECT_EQ(spies[Panel().QBspyList.Selected], "Smith LB");
  EXPECT_EQ(Game.QbSpy[2], test::Defender(6));
  // An instant game drops the audible part of the caption. Alternate reality drops the field goal
  // part instead, and the two spaces that separate the parts then stand at the front.
  Game.InstantGame = "Y";
  Display();
  EXPECT_EQ(Panel().DefenseAudibleFGlabel.Caption, "FG 41%");
  Game.InstantGame = "N";
  LeagueRules.AlternateReality = 1;
  Display();
  EXPECT_EQ(Panel().DefenseAudibleFGlabel.Caption, "  Aud " + std::to_string(Game.AudibleChance) + "%");
}

TEST_F(DefensePanelBox, EveryCallStartsWithAFreshBlitzListByTheFormation) {
  Game.BlitzFlags[test::Defender(5)] = 1;
  Game.BlitzerCount = 1;
  Game.DefenseFormation = 2;  // 3-4
  Panel().DefensePlatoonList.Selected = 1;
  Display();
  EXPECT_EQ(Panel().BlitzList.Items.size(), 8u);
  // With the first list slot at 4 the list covers slots 4 to 11, which are the 8 entries counted
  // above. Code that turns an entry into a defender depends on the two agreeing.
  EXPECT_EQ(Game.PlayCallPanels.FirstBlitzListSlot, 4);
  // Count and flags have to be cleared together. A flag left from the last call would send a
  // blitzer whom the fresh list does not show.
  EXPECT_EQ(Game.BlitzerCount, 0);
  EXPECT_EQ(Game.BlitzFlags[test::Defender(5)], 0);
}

TEST_F(DefensePanelBox, TheAlertComesLastWithTheNewQuarterback) {
  GameWindow.GameFormShown = true;
  ProgramSettings.QbAlert = 1;
  // The defence has last scouted the player of skill slot 1, who is not the quarterback in the
  // lineup, so Quinn counts as new and exactly one message comes up.
  Game.DefenseScoutedQuarterback[1] = test::SkillPlayer(1);
  Display();
  ASSERT_EQ(messages->log.size(), 1u);
  EXPECT_EQ(messages->log[0].title, "New Player Alert!");
  EXPECT_EQ(messages->log[0].text, "New Quarterback: Al Quinn\r\r");
  // The panel is ready when the box shows.
  EXPECT_EQ(Panel().DefensePanelReady, 1);
}

// ---- The match-up grid ----

class DefenseGrid : public test::HumanDefenseTest {};

TEST_F(DefenseGrid, AnalysisShownOrHiddenGivesTheNoneEntriesAndTheLabels) {
  DisplayDefenseMatchupGrid();
  // Bound once to the two lists; every later display refills these same lists, so the loop below
  // needs no new look-up.
  const auto& keys = DefensePanel.KeyList.Items;
  const auto& doubles = DefensePanel.DoubledList.Items;
  ASSERT_EQ(keys.size(), 7u);
  // One entry fewer than the keys: the quarterback in slot 6 can be keyed but not doubled.
  ASSERT_EQ(doubles.size(), 6u);
  EXPECT_EQ(keys[0], "None         Gain  Avg  Med");
  EXPECT_EQ(doubles[0], "None         Comp%  Rte  Avg");
  // Slot 3 of formation 3 is a "WR": the label, the name padded to 10, then the figures.
  EXPECT_EQ(keys[3].substr(0, 14), "WR Smith      ");
  EXPECT_GT(keys[3].size(), 14u);
  EXPECT_EQ(doubles[3].substr(0, 14), "WR Smith      ");
  EXPECT_EQ(keys[6].substr(0, 14), "QB Quinn      ");

  // The plus sign turns each lambda into a plain function pointer. Without it the three would have
  // different types and could not stand in one list.
  for (auto hide : {+[] { LeagueRules.PrePlayAnalysis = 0; }, +[] { LeagueRules.HideRealStats = 1; },
                    +[] { LeagueRules.AlternateReality = 1; }}) {
    // All three rules go back to showing the analysis before one is switched, so each is proved to
    // hide the figures by itself.
    LeagueRules.PrePlayAnalysis = 1;
    LeagueRules.HideRealStats = 0;
    LeagueRules.AlternateReality = 0;
    hide();
    DisplayDefenseMatchupGrid();
    EXPECT_EQ(keys[0], "None           ");
    EXPECT_EQ(doubles[0], "None          ");
    // Two characters of label, a space and ten of name make 13. With the figures shown, one more
    // space follows, which is why the checks above compare 14 characters.
    EXPECT_EQ(keys[3], "WR Smith     ");
    EXPECT_EQ(doubles[5], "TE Tate      ");
  }
  EXPECT_EQ(LeagueRules.AlternateReality, 1);
  EXPECT_EQ(LeagueRules.PrePlayAnalysis, 1);  // the rule itself is left as it was
}

TEST_F(DefenseGrid, TheCallIsAsBeforeAndOnlyTheDisplaysDiceAreDrawn) {
  // The analysis tries plays of its own through these same fields. Each gets a value that a trial
  // play could easily overwrite, so a field that is not put back shows up below.
  Game.OffensePlayCall = "SHORT";
  Game.BallCarrier = test::SkillPlayer(3);
  Game.BallCarrierSlot = 3;
  Game.RunDirection = "L";
  Game.PassRoute = "OUT";
  Game.PlayAction = "Y";
  Game.RunCounter = "Y";
  Game.MustPass = "Y";
  Game.QbRollout = "Y";
  Game.MotionCalled = "Y";
  Game.KeyedRunner = 0;
  // The real formula and not a fixed answer, so that any dice it rolls are caught by the scope
  // below as well.
  Sequencer.ComputeFieldGoalResult = gv::ComputeFieldGoalResult;
  {
    test::ScriptedDiceScope gameDice;  // nothing scripted: any draw of the game's fails
    DisplayDefenseMatchupGrid();
    DefensePanelFieldGoalEstimate();
  }
  EXPECT_EQ(Game.OffensePlayCall, "SHORT");
  EXPECT_EQ(Game.BallCarrier, test::SkillPlayer(3));
  EXPECT_EQ(Game.BallCarrierSlot, 3);
  EXPECT_EQ(Game.RunDirection, "L");
  EXPECT_EQ(Game.PassRoute, "OUT");
  EXPECT_EQ(Game.PlayAction, "Y");
  EXPECT_EQ(Game.RunCounter, "Y");
  EXPECT_EQ(Game.MustPass, "Y");
  EXPECT_EQ(Game.QbRollout, "Y");
  EXPECT_EQ(Game.MotionCalled, "Y");
  EXPECT_EQ(Game.PlayAnalysisActive, 0);
  EXPECT_EQ(Game.KeyedRunner, 0);
}

TEST_F(DefenseGrid, MarksTheKeyedRunnerAndDoublesOfTheLineupOnly) {
  Game.KeyedRunner = test::SkillPlayer(2);
  DisplayDefenseMatchupGrid();
  EXPECT_EQ(DefensePanel.KeyList.Selected, 2);
  EXPECT_EQ(Game.KeyedRunner, test::SkillPlayer(2));
  EXPECT_EQ(GameWindow.KeyedListsFilling, 0);
  // A keyed runner no longer in slots 1..6: no entry selected.
  Game.KeyedRunner = 55;
  // Player 55 is in no lineup slot, so the selection is -1 and not 0: "None" would wrongly say
  // that nobody is keyed.
  DisplayDefenseMatchupGrid();
  EXPECT_EQ(DefensePanel.KeyList.Selected, -1);
  // No key: "None"; a doubled receiver of the lineup is marked, a stale one is not.
  Game.KeyedRunner = 0;
  Game.DoubledReceivers[3] = test::SkillPlayer(3);
  Game.DoubledReceivers[4] = 99;
  DisplayDefenseMatchupGrid();
  EXPECT_EQ(DefensePanel.KeyList.Selected, 0);
  EXPECT_TRUE(DefensePanel.DoubledList.IsChosen(3));
  EXPECT_FALSE(DefensePanel.DoubledList.IsChosen(4));
  // "None" is marked only when no doubled receiver is in the lineup, so it must be clear beside
  // the real double in entry 3.
  EXPECT_FALSE(DefensePanel.DoubledList.IsChosen(0));
  EXPECT_EQ(Game.DoubledReceivers[3], test::SkillPlayer(3));
  // Nothing doubled: "None" alone.
  for (int k = 1; k <= 5; ++k) Game.DoubledReceivers[k] = 0;
  DisplayDefenseMatchupGrid();
  EXPECT_TRUE(DefensePanel.DoubledList.IsChosen(0));
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(DefensePanel.DoubledList.IsChosen(k)) << k;
}

TEST_F(DefenseGrid, TheMainCallAndCoverageDisableTheLists) {
  struct Case {
    const char* call;
    const char* coverage;
    bool keys, doubles;
  };
  // A prevent defence plays zone.
  for (const Case& c : {Case{"PREVENT", "MAN", false, false}, Case{"PASS", "MAN", false, true},
                        Case{"GOALLINE", "MAN", false, true}, Case{"RUN", "ZONE", true, false},
                        Case{"BASIC", "MAN", true, true}}) {
    // Both lists are opened before each case, since the first case closes both and a list left
    // closed could pass for one that the grid had closed itself.
    DefensePanel.KeyList.Enabled = true;
    DefensePanel.DoubledList.Enabled = true;
    Game.DefensiveCall = c.call;
    Game.CoverageType = c.coverage;
    DisplayDefenseMatchupGrid();
    EXPECT_EQ(DefensePanel.KeyList.Enabled, c.keys) << c.call;
    EXPECT_EQ(DefensePanel.DoubledList.Enabled, c.doubles) << c.call;
  }
  EXPECT_EQ(DefensePanel.DoubledHeader.Caption, "Double (" + std::to_string(Game.DoubleCoverBacks) + "/" +
                                                     std::to_string(Game.DoubleCoverLinebackers) + ")");
  Game.CoverageType = "ZONE";
  DisplayDefenseMatchupGrid();
  // The grid writes "Double (Zone)", while the whole box ends with "Doubled (ZONE)"; the two
  // captions differ in wording and case, so neither test can stand in for the other.
  EXPECT_EQ(DefensePanel.DoubledHeader.Caption, "Double (Zone)");
}

TEST_F(DefenseGrid, TheRunKindListAndTheEntryLabels) {
  DisplayDefenseMatchupGrid();
  FormControl& kinds = GameForm.At("KeyedOffenseList");
  ASSERT_EQ(kinds.Items.size(), 15u);
  EXPECT_EQ(kinds.Items[0], "vs Ave Run");
  EXPECT_EQ(kinds.Items[14], "Reverse");
  // The label is cut to two characters and the name to ten: "T/W" gives "T/" and the long name
  // ends at "Abercrombi". The short pair below is padded to the same 13 characters, which keeps
  // the columns straight.
  EXPECT_EQ(DefenseMatchupEntryLabel("T/W", "Abercrombie-Fitch"), "T/ Abercrombi");
  EXPECT_EQ(DefenseMatchupEntryLabel("C", "Li"), "C  Li        ");
}

}  // namespace
}  // namespace gv
