// The human defence panel's blitz list and its new-player alert.
#include <gtest/gtest.h>

#include "coaching/DefenseCallingBox.h"
#include "coaching/SequencerServices.h"
#include "engine/GameState.h"
#include "session/DefensePanelState.h"
#include "session/GameWindowState.h"
#include "coaching/PlayCallingServices.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {
namespace {

// Side 2 defends with defender 20 + s in lineup slot s of every formation; side 1's
// offence has player s in slot s.
void Lineups() {
  League.SlotTeamNumber[1] = 1;
  League.SlotTeamNumber[2] = 2;
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  // The computer has the ball and a human defends. The quarterback alert depends on that human, so
  // tests that switch side 2 to "C" expect silence.
  Session.CoachType[1] = "C";
  Session.CoachType[2] = "H";
  for (int f = 1; f <= DefenseFormationCount; ++f)
    for (int s = 1; s <= LineupSlotCount; ++s) League.DefenseLineups[2][f][s] = static_cast<uint8_t>(20 + s);
  for (int f = 1; f <= OffenseFormationCount; ++f)
    for (int s = 1; s <= LineupSlotCount; ++s) League.OffenseLineups[1][f][s] = static_cast<uint8_t>(s);
  // Each name carries its player number, so an expected text shows which player was picked. The
  // blitz list prints last names only, which is why the defenders get no first name.
  for (int p = 1; p <= 40; ++p) {
    League.PlayerLastNames[2][p] = "Def" + std::to_string(p);
    League.PlayerFirstNames[1][p] = "First" + std::to_string(p);
    League.PlayerLastNames[1][p] = "Last" + std::to_string(p);
    // A player with a blank offensive position is reported at each look by the alert, so everybody
    // gets one here.
    League.SlotPlayerIds[1][p].OffensePosition = "WR";
  }
  League.GamePlans[2].BaseDefenseFormation = 1;
  Game.OffenseFormation = 1;
  Game.DefenseFormation = 1;
}

TEST(DefenseBlitzEntry, OveruseByRatingShareAndCount) {
  struct Case {
    int rating, blitzes, plays;
    bool fourBase;
    const char* text;
  };
  // The "!" needs two things at once: a share of plays above the limit for the rating, and enough
  // blitzes. For rating 7, 4 of 8 is 50% and 4 reaches the minimum of 3.5, so it is marked; 3 of 6
  // is also 50% but falls short. A count equal to the minimum is enough, as 3 of 14 at rating 0
  // shows.
  for (const Case& c : {
           Case{7, 9, 20, false, "LB Jones       7 45%!"},  // 45 > 40 and 9 >= 3.5
           Case{7, 3, 6, false, "LB Jones       7 50%"},    // 3 < 3.5
           Case{7, 4, 8, false, "LB Jones       7 50%!"},
           Case{7, 0, 20, false, "LB Jones       7"},       // never blitzed: no share, no mark
           Case{9, 0, 0, false, "LB Jones       9"},
           Case{8, 10, 20, true, "LB Jones       8 50%!"},  // limit 48
           Case{8, 9, 20, true, "LB Jones       8 45%"},   // 45 is under 48
           Case{8, 3, 5, true, "LB Jones       8 60%"},    // fewer than 4
           Case{0, 3, 14, false, "LB Jones       0 21%!"},  // M 3, T 20
           Case{0, 2, 9, false, "LB Jones       0 22%"},   // 2 < 3
           Case{2, 3, 11, false, "LB Jones       2 27%!"},  // T 26
           Case{2, 3, 12, false, "LB Jones       2 25%"},   // 25 is under 26
           Case{10, 5, 11, false, "LB Jones      10 45%!"},
       }) {
    EXPECT_EQ(DefenseBlitzEntryText("LB", "Jones", c.rating, c.blitzes, c.plays, c.fourBase), c.text)
        << c.rating << " " << c.blitzes << "/" << c.plays;
  }
  // The name is cut or padded to 10 characters and the rating is right-aligned in 3, while the
  // position keeps its own length. A three-letter position therefore shifts the whole entry by one
  // column.
  EXPECT_EQ(DefenseBlitzEntryText("FS", "Abercrombie-Fitch", 5, 0, 0, false), "FS Abercrombi  5");
  EXPECT_EQ(DefenseBlitzEntryText("OLB", "Li", 5, 0, 0, false), "OLB Li          5");
}

TEST(DefenseBlitzerList, ListsTheDefendersBehindTheLine) {
  struct Case {
    int formation, entries, firstSlot;
  };
  // The list runs from the first slot behind the line to slot 11, so entries and first slot add up
  // to 12: formation 1 has slots 5 to 11, seven entries.
  for (const Case& c : {Case{1, 7, 5}, Case{2, 8, 4}, Case{15, 4, 8}, Case{7, 9, 3}}) {
    Lineups();
    Game.DefenseFormation = c.formation;
    DisplayBlitzerList();
    EXPECT_EQ(static_cast<int>(DefensePanel.BlitzList.Items.size()), c.entries) << c.formation;
    EXPECT_EQ(Game.PlayCallPanels.FirstBlitzListSlot, c.firstSlot) << c.formation;
    for (int e = 1; e <= c.entries; ++e) EXPECT_EQ(Game.BlitzListPlayers[e], 20 + c.firstSlot + e - 1);
    // Unused entries must be zeroed. Formation 15 lists four players right after formation 2
    // listed eight, so without clearing, entries 5 to 8 would still name the earlier defenders.
    for (int e = c.entries + 1; e <= 9; ++e) EXPECT_EQ(Game.BlitzListPlayers[e], 0);
    EXPECT_EQ(DefensePanel.BlitzList.Caption, "Blitzers");
  }
}

TEST(DefenseBlitzerList, FreeSafetyOverusedMarkAndFreshSelection) {
  Lineups();
  // Slot 10 is the sixth entry of a list that starts at slot 5, so player 30 shows as "FS" in
  // items[5].
  Game.FreeSafetyFormationSlot = 10;
  League.SlotPlayerRatings[2][25].PassRush = 7;
  // 9 blitzes in 20 plays are 45%, enough for the mark at pass rush 7.
  League.SlotPlayerTraits[2][25].Blitzes[1] = 9;
  League.SlotPlayerTraits[2][25].TeamDefensePlays[1] = 20;
  // Leftovers of an earlier selection, set in the flags, the count, the selected entries and the
  // list itself. Refilling the list has to clear all of them, or a blitzer could stay set without
  // being chosen on screen.
  Game.BlitzFlags[25] = 1;
  Game.BlitzFlags[27] = 1;
  Game.BlitzerCount = 2;
  Game.BlitzListSelected[1] = 1;
  DefensePanel.BlitzList.Choose(0, true);
  DisplayBlitzerList();
  const auto& items = DefensePanel.BlitzList.Items;
  // This stops the test on a wrong size, since the checks below index up to items[5].
  ASSERT_EQ(items.size(), 7u);
  EXPECT_EQ(items[0], "OLB Def25       7 45%!");
  EXPECT_EQ(items[5], "FS Def30       0");
  EXPECT_EQ(items[4], "CB Def29       0");
  EXPECT_EQ(DefensePanel.BlitzList.Tooltip, " (!)Indicates overused blitzer. ");
  EXPECT_EQ(Game.BlitzerCount, 0);
  EXPECT_EQ(Game.BlitzFlags[25], 0);
  EXPECT_EQ(Game.BlitzFlags[27], 0);
  EXPECT_EQ(Game.BlitzListSelected[1], 0);
  EXPECT_FALSE(DefensePanel.BlitzList.IsChosen(0));
  // Without an overused defender the tooltip is empty again.
  League.SlotPlayerTraits[2][25].Blitzes[1] = 2;
  DisplayBlitzerList();
  EXPECT_EQ(DefensePanel.BlitzList.Tooltip, "");
}

TEST(DefenseBlitzerList, FourLinebackerBaseRaisesTheLimit) {
  Lineups();
  League.SlotPlayerRatings[2][25].PassRush = 8;
  League.SlotPlayerTraits[2][25].Blitzes[1] = 9;
  League.SlotPlayerTraits[2][25].TeamDefensePlays[1] = 20;
  DisplayBlitzerList();
  EXPECT_EQ(DefensePanel.BlitzList.Items[0], "OLB Def25       8 45%!");
  // Only the team's base formation changes. The formation on the field is still 1, so the same
  // player heads the list, but the limit for rating 8 rises to 48 and 45% loses its mark.
  League.GamePlans[2].BaseDefenseFormation = 2;  // 3-4
  DisplayBlitzerList();
  EXPECT_EQ(DefensePanel.BlitzList.Items[0], "OLB Def25       8 45%");
}

TEST(DefenseBlitzerList, AFormationOutsideTheTablesBecomesTheBase) {
  struct Case {
    int formation, base, becomes;
  };
  // Formations 1 to 16 are valid. An invalid one is replaced by the team's base, and if the base
  // is itself out of range, as 0 and 40 are, by formation 1. The result is written back to the
  // game state.
  for (const Case& c : {Case{0, 2, 2}, Case{17, 2, 2}, Case{0, 0, 1}, Case{-3, 40, 1}, Case{16, 2, 16}}) {
    Lineups();
    League.GamePlans[2].BaseDefenseFormation = static_cast<uint8_t>(c.base);
    Game.DefenseFormation = c.formation;
    DisplayBlitzerList();
    EXPECT_EQ(Game.DefenseFormation, c.becomes) << c.formation << " " << c.base;
  }
}

TEST(DefenseBlitzerList, IsThePanelsBlitzListRoutine) {
  Lineups();
  Game.DefenseFormation = 2;
  // Called through the shared play-calling services instead of directly. Eight entries is the size
  // for formation 2, so the service must lead to the same routine.
  PlayCalling.DisplayBlitzerList();
  EXPECT_EQ(DefensePanel.BlitzList.Items.size(), 8u);
}

// ---- Estimate caption and spy list ----

TEST(DefenseAudibleFgCaption, ShownInstantAndAlternateReality) {
  // The last two arguments are instant game, which drops the audible part, and alternate reality,
  // which drops the field goal part. The two blanks belong to the audible part and stay when it
  // stands alone. The chance is rounded, so 0.785 shows as 79.
  EXPECT_EQ(DefenseAudibleFgCaption(0.414, 20, false, false), "FG 41%  Aud 20%");
  EXPECT_EQ(DefenseAudibleFgCaption(0.414, 20, true, false), "FG 41%");
  EXPECT_EQ(DefenseAudibleFgCaption(0.414, 20, false, true), "  Aud 20%");
  EXPECT_EQ(DefenseAudibleFgCaption(0.414, 20, true, true), "");
  EXPECT_EQ(DefenseAudibleFgCaption(0.785, 0, true, false), "FG 79%");
  EXPECT_EQ(DefenseAudibleFgCaption(0.0, 0, true, false), "FG 0%");
  EXPECT_EQ(DefenseAudibleFgCaption(1.0, 0, true, false), "FG 100%");
}

TEST(DefensePanelEstimates, KickLookUsesTheDisplayDiceAndLeavesTheCall) {
  Lineups();
  League.FieldGoalKicker[1] = 17;
  League.SlotPlayerStats[1][1][17].FieldGoalsAttempted = 20;
  League.SlotPlayerStats[1][1][17].FieldGoalsMade = 15;
  League.SlotPlayerStats[1][1][17].FieldGoalLong = 52;
  // The look borrows the ball carrier, the kick defence call and the analysis flag, so they start
  // with known values that can be checked for restoration afterwards.
  Game.BallCarrier = 4;
  Game.KickDefenseCall = "";
  Game.FieldGoalResult = " ";
  Game.InstantGame = "N";
  double seenRate = 0, seenLongest = 0;
  int seenCarrier = 0, seenActive = 0;
  std::string seenCall;
  Sequencer.ComputeFieldGoalResult = [&](double& rate, double& longest) {
    seenRate = rate;
    seenLongest = longest;
    seenCarrier = Game.BallCarrier;
    seenActive = Game.PlayAnalysisActive;
    seenCall = Game.KickDefenseCall;
    // Draws a number on purpose: if the estimate ran on the game's own dice, this roll would shift
    // the sequence and the check after the call would fail.
    RandomRoll(100);
    Game.FieldGoalChance = 0.414;
    return std::string("G");
  };
  SeedRandom(11);
  // The first roll after seed 11 is taken as the reference. Seeding again below rewinds the dice,
  // so the same roll must come up after the estimate.
  const int expected = (SeedRandom(11), RandomRoll(1000));
  SeedRandom(11);
  DefensePanelShowEstimates();
  EXPECT_EQ(RandomRoll(1000), expected);  // the game's dice did not move
  // 15 made of 20 attempts give the rate passed in.
  EXPECT_DOUBLE_EQ(seenRate, 0.75);
  EXPECT_DOUBLE_EQ(seenLongest, 52);
  EXPECT_EQ(seenCarrier, 17);
  EXPECT_EQ(seenActive, 1);
  EXPECT_EQ(seenCall, "BLOCK");
  EXPECT_EQ(Game.BallCarrier, 4);
  EXPECT_EQ(Game.PlayAnalysisActive, 0);
  EXPECT_EQ(Game.KickDefenseCall, "");
  EXPECT_EQ(Game.FieldGoalResult, " ");
  EXPECT_EQ(DefensePanel.DefenseAudibleFGlabel.Caption,
            "FG 41%  Aud " + std::to_string(Game.AudibleChance) + "%");
  // A kicker without attempts is taken at 0.2.
  League.SlotPlayerStats[1][1][17].FieldGoalsAttempted = 0;
  // With no attempts there is nothing to divide by, hence the fixed rate. The instant game also
  // removes the audible part from the caption.
  Game.InstantGame = "Y";
  DefensePanelShowEstimates();
  EXPECT_DOUBLE_EQ(seenRate, 0.2);
  EXPECT_EQ(DefensePanel.DefenseAudibleFGlabel.Caption, "FG 41%");
}

TEST(DefenseQbSpyList, LinebackersOnlyAndTheSpyLeftAlone) {
  Lineups();
  // The spy list starts at the slot that the blitz list left here, so this value has to be set
  // before the list is filled.
  Game.PlayCallPanels.FirstBlitzListSlot = 5;  // 4-3: slots 5..11
  const char* positions[] = {"LB", "CB", "S", "DB", "DE", "LB ", "OLB"};
  for (int k = 0; k < 7; ++k) {
    League.SlotPlayerIds[2][25 + k].DefensePosition = positions[k];
    League.SlotPlayerIds[2][25 + k].ShortName = k == 0 ? "Smith" : "P" + std::to_string(25 + k);
  }
  League.SlotPlayerIds[2][21].DefensePosition = "LB";  // a lineman slot is never looked at
  Game.QbSpy[2] = 26;                                     // a corner: not listed
  DefenseFillQbSpyList();
  const auto& list = DefensePanel.QBspyList;
  EXPECT_EQ(list.Items, (std::vector<std::string>{"None", "Smith LB", "P30 LB", "P31 OLB"}));
  // "None" has no entry in the player list, so a row in the box is one ahead of its player: row 2
  // is element 1, player 30.
  EXPECT_EQ(Game.PlayCallPanels.QbSpyListPlayers, (std::vector<int32_t>{25, 30, 31}));
  EXPECT_EQ(list.Selected, 0);
  // A spy who is not listed shows as "None", but filling the list must not change the choice
  // stored in the game.
  EXPECT_EQ(Game.QbSpy[2], 26);
  Game.QbSpy[2] = 30;
  DefenseFillQbSpyList();
  EXPECT_EQ(list.Selected, 2);
}

// ---- Mismatch hints ----

int OffenseFormationWithTightEnds(int n) {
  // Returns the lowest matching formation. Formations count from 1, so 0 means that none has this
  // number of tight ends.
  for (int f = 1; f <= OffenseFormationCount; ++f)
    if (Formations.OffenseFormationTightEnds[f] == n) return f;
  return 0;
}

class MatchupHints : public ::testing::Test {
 protected:
  void SetUp() override {
    Lineups();
    // A quiet starting point: the rule is on and each receiver has a cornerback on him, so a hint
    // that appears comes from what the test itself changes.
    LeagueRules.DefensiveMismatchWarning = 1;
    League.SlotTeam[1].SeasonYear = 1985;
    // Everybody covered by a cornerback.
    for (int p = 1; p <= 40; ++p) {
      Game.CoveringDefender[p] = 30;
      League.SlotPlayerIds[2][p].DefensePosition = "CB";
    }
  }
};

TEST_F(MatchupHints, TightEndsAgainstManyBacks) {
  const int two = OffenseFormationWithTightEnds(2);
  ASSERT_NE(two, 0);
  Game.OffenseFormation = two;
  Game.DefenseFormation = 8;  // 3-2 Dime: 6 backs
  // Six backs against two tight ends bring the hint; five, checked next, do not.
  EXPECT_NE(DefenseMatchupHintText().find(" The offense has two TE's. "), std::string::npos);
  Game.DefenseFormation = 5;  // 4-2 Nickel: 5 backs
  EXPECT_EQ(DefenseMatchupHintText().find("two TE's"), std::string::npos);
}

TEST_F(MatchupHints, FormationNotesAndTheQuarterbackWhoDoesNotPass) {
  Game.OffenseFormation = OffenseFormationWithTightEnds(1);
  Game.BackfieldSet = 17;
  EXPECT_NE(DefenseMatchupHintText().find("\r Single Wing Formation. "), std::string::npos);
  Game.BackfieldSet = 4;
  EXPECT_NE(DefenseMatchupHintText().find(" Unbalanced Line Formation. "), std::string::npos);
  Game.BackfieldSet = 0;
  // Player 6 stands in the quarterback slot. Six carries without a pass make him one who does not
  // pass, but only in the later of the two seasons tried here.
  League.SlotPlayerStats[1][1][6].PassAttempts = 0;
  League.SlotPlayerStats[1][1][6].RushAttempts = 6;
  EXPECT_NE(DefenseMatchupHintText().find(" The opponent QB does not pass. "), std::string::npos);
  League.SlotTeam[1].SeasonYear = 1975;
  EXPECT_EQ(DefenseMatchupHintText().find("does not pass"), std::string::npos);
  League.SlotTeam[1].SeasonYear = 1985;
  // The season is back at 1985, so the direct snap alone explains why the quarterback hint
  // disappears.
  Game.DirectSnapSlot = 1;
  const std::string text = DefenseMatchupHintText();
  EXPECT_NE(text.find(" Direct Snap Formation. "), std::string::npos);
  EXPECT_EQ(text.find("does not pass"), std::string::npos);
}

TEST_F(MatchupHints, ReceiversUncoveredOnALinebackerShortBacksAndRunners) {
  Game.OffenseFormation = 1;
  Game.DefenseFormation = 1;  // 4 backs
  // Collects the slots that formation 1 gives to wide receivers. Lineups puts player s in slot s,
  // so the slot numbers also serve as player numbers below.
  int wr[5] = {};
  int n = 0;
  for (int s = 1; s <= 5; ++s)
    if (Trim(Formations.OffenseSlotPositions[s][1]) == "WR") wr[n++] = s;
  ASSERT_GE(n, 2);
  for (int k = 0; k < n; ++k) League.SlotPlayerStats[1][1][wr[k]].Receptions = 3;
  // Covering defender 0 means nobody has him.
  Game.CoveringDefender[wr[0]] = 0;
  Game.CoveringDefender[wr[1]] = 25;
  // The blanks around the position are ignored, and an outside linebacker is reported as a plain
  // "LB".
  League.SlotPlayerIds[2][25].DefensePosition = " OLB ";
  const int runner = wr[1];
  League.SlotPlayerStats[1][1][runner].RushAttempts = 5;
  // 20 yards on 5 carries are exactly 4.0 a carry, which still counts as a runner; 19 yards give
  // 3.8 and the hint goes away.
  League.SlotPlayerStats[1][1][runner].RushYards = 20;
  const std::string text = DefenseMatchupHintText();
  const std::string a = Trim(League.PlayerLastNames[1][wr[0]]);
  const std::string b = Trim(League.PlayerLastNames[1][wr[1]]);
  EXPECT_NE(text.find("\r " + a + " is not covered. "), std::string::npos) << text;
  EXPECT_NE(text.find("\r " + b + " is covered by a LB. "), std::string::npos) << text;
  EXPECT_NE(text.find("\r " + b + " is mainly a runner. "), std::string::npos) << text;
  // Four backs are short only against more than two wide receivers. Their number comes from the
  // formation table, so the test compares two conditions instead of expecting a fixed answer.
  EXPECT_EQ(text.find("short defensive backs") != std::string::npos, n > 2) << text;
  League.SlotPlayerStats[1][1][runner].RushYards = 19;  // under 4 a carry
  EXPECT_EQ(DefenseMatchupHintText().find("mainly a runner"), std::string::npos);
}

TEST_F(MatchupHints, MarkerShownOnlyWithTheRuleAndSomethingToSay) {
  Game.BackfieldSet = 17;
  DescribeDefensiveMatchup();
  EXPECT_TRUE(DefensePanel.MisMatchLabel.Visible);
  // Each hint starts with a carriage return followed by a blank. The tooltip begins with the
  // blank, so the first carriage return has been removed.
  EXPECT_EQ(DefensePanel.MisMatchLabel.Tooltip.front(), ' ');
  EXPECT_NE(DefensePanel.MisMatchLabel.Tooltip.find("Single Wing"), std::string::npos);
  LeagueRules.DefensiveMismatchWarning = 0;
  DescribeDefensiveMatchup();
  EXPECT_FALSE(DefensePanel.MisMatchLabel.Visible);
  LeagueRules.DefensiveMismatchWarning = 1;
  // With the rule on again and no special backfield there is nothing to say, and the marker must
  // go back to hidden.
  Game.BackfieldSet = 0;
  DescribeDefensiveMatchup();
  EXPECT_FALSE(DefensePanel.MisMatchLabel.Visible);
}

// ---- New-player alert ----

class NewPlayerAlert : public ::testing::Test {
 protected:
  void SetUp() override {
    Lineups();
    // Messages go to a log instead of a dialog, so the tests can count them and read their text.
    messages = &UseHeadlessServices();
    ProgramSettings.QbAlert = 1;
    // The setting is the first quarter in which new skill players are reported, and 0 means never.
    // The game starts in quarter 1, so tests about skill players move the quarter on.
    ProgramSettings.AlertSkillPlayer = 2;
    GameWindow.GameFormShown = true;
    Game.GameQuarter = 1;
    Game.SidePlayCount[1] = 5;
    // Everybody has played offence before, so only changes are reported.
    for (int p = 1; p <= 40; ++p) League.SlotPlayerTraits[1][p].PlaysOnOffense[1] = 10;
  }
  HeadlessMessages* messages = nullptr;
};

TEST_F(NewPlayerAlert, QuarterbackChangeIsReportedButNotTheFirst) {
  DefenseNewPlayerAlert();
  EXPECT_TRUE(messages->log.empty());
  // The first quarterback is only remembered, as there is no earlier one to compare him with.
  EXPECT_EQ(Game.DefenseScoutedQuarterback[1], 6);
  EXPECT_EQ(Game.DefenseScoutedPlayer[1][6], 1);
  League.OffenseLineups[1][1][6] = 16;
  DefenseNewPlayerAlert();
  ASSERT_EQ(messages->log.size(), 1u);
  EXPECT_EQ(messages->log[0].title, "New Player Alert!");
  EXPECT_EQ(messages->log[0].text, "New Quarterback: First16 Last16\r\r");
  EXPECT_EQ(messages->log[0].buttons, MsgButtons::Ok);
  // Same quarterback again: nothing; back to the first: reported again.
  DefenseNewPlayerAlert();
  EXPECT_EQ(messages->log.size(), 1u);
  // Only the latest quarterback is remembered, so the return of player 6 counts as a change again.
  League.OffenseLineups[1][1][6] = 6;
  DefenseNewPlayerAlert();
  ASSERT_EQ(messages->log.size(), 2u);
  EXPECT_EQ(messages->log[1].text, "New Quarterback: First6 Last6\r\r");
}

TEST_F(NewPlayerAlert, QuarterbackLineNeedsTheSettingAndAHuman) {
  Game.DefenseScoutedQuarterback[1] = 16;
  ProgramSettings.QbAlert = 0;
  EXPECT_EQ(DefenseNewPlayerAlertText(), "");
  // The call above already stored the current quarterback, so the change has to be set up again
  // for the second condition.
  Game.DefenseScoutedQuarterback[1] = 16;
  ProgramSettings.QbAlert = 1;
  Session.CoachType[2] = "C";
  EXPECT_EQ(DefenseNewPlayerAlertText(), "");
  // The quarterback is stored even when nothing is reported, so an alert that was held back does
  // not turn up later.
  EXPECT_EQ(Game.DefenseScoutedQuarterback[1], 6);
}

TEST_F(NewPlayerAlert, NewSkillPlayerFromTheChosenQuarter) {
  ProgramSettings.AlertSkillPlayer = 3;
  League.SlotPlayerTraits[1][2].PlaysOnOffense[1] = 0;
  League.SlotPlayerTraits[1][4].PlaysOnOffense[1] = 0;
  Game.GameQuarter = 2;
  // An empty slot marks nobody as seen, which leaves player 4 new when he enters in quarter 3.
  League.OffenseLineups[1][1][4] = 0;  // slot 4 empty in quarter 2
  EXPECT_EQ(DefenseNewPlayerAlertText(), "");
  EXPECT_EQ(Game.DefenseScoutedPlayer[1][2], 1);  // seen in quarter 2: never reported
  Game.GameQuarter = 3;
  League.OffenseLineups[1][1][4] = 4;
  // 500 yards on 40 catches print as an average of 12.5. These season numbers do not make him a
  // known player; his plays on offence do.
  League.SlotPlayerStats[1][1][4].Receptions = 40;
  League.SlotPlayerStats[1][1][4].ReceivingYards = 500;
  League.SlotPlayerStats[1][1][4].ReceivingLong = 61;
  League.SlotPlayerStats[1][1][4].ReceivingTouchdowns = 3;
  const std::string text = DefenseNewPlayerAlertText();
  const std::string label = Formations.OffenseSlotPositions[4][1];
  EXPECT_EQ(text, Trim(label) + " First4 Last4\r\rReceiving: 40-500  12.5   Lg: 61  TD: 3\r\r");
  // Reported once: he is seen from now on.
  EXPECT_EQ(DefenseNewPlayerAlertText(), "");
}

TEST_F(NewPlayerAlert, RushingLineAndGameLineCountsAsSeen) {
  Game.GameQuarter = 2;
  League.SlotPlayerTraits[1][1].PlaysOnOffense[1] = 0;
  League.SlotPlayerStats[1][1][1].RushAttempts = 8;
  League.SlotPlayerStats[1][1][1].RushYards = 30;
  League.SlotPlayerStats[1][1][1].RushLong = 9;
  League.SlotPlayerStats[1][1][1].RushTouchdowns = 1;
  const std::string label = Trim(Formations.OffenseSlotPositions[1][1]);
  // 30 yards on 8 carries are 3.75, shown as 3.8.
  EXPECT_EQ(DefenseNewPlayerAlertText(), label + " First1 Last1\r\rRushing: 8-30  3.8   Lg: 9  TD: 1\r\r");
  // A carry this game counts as seen.
  Game.DefenseScoutedPlayer[1][1] = 0;
  League.SlotPlayerStats[3][1][1].RushAttempts = 1;
  EXPECT_EQ(DefenseNewPlayerAlertText(), "");
  // No offensive position: reported however much he has played.
  League.SlotPlayerIds[1][1].OffensePosition = "  ";
  League.SlotPlayerTraits[1][1].PlaysOnOffense[1] = 5;
  EXPECT_NE(DefenseNewPlayerAlertText().find("First1 Last1"), std::string::npos);
  // Asked twice because the first report normally silences the next one; without a position it
  // does not.
  EXPECT_NE(DefenseNewPlayerAlertText().find("First1 Last1"), std::string::npos);
}

TEST_F(NewPlayerAlert, BlowoutNeverAndNoPlaysReportNobodyButMarkAllSeen) {
  for (int p = 1; p <= 5; ++p) League.SlotPlayerTraits[1][p].PlaysOnOffense[1] = 0;
  struct Case {
    const char* what;
    void (*set)();
  };
  for (const Case& c : {Case{"blowout", [] { Game.BlowoutFlag = "Y"; }},
                        Case{"never", [] { ProgramSettings.AlertSkillPlayer = 0; }},
                        Case{"no plays yet", [] { Game.SidePlayCount[1] = 0; }},
                        Case{"computer only", [] { Session.CoachType[2] = "C"; }}}) {
    // The previous case marked these players as seen, so the marks and all switches are reset
    // before the next one is applied.
    for (int p = 1; p <= 5; ++p) Game.DefenseScoutedPlayer[1][p] = 0;
    Game.BlowoutFlag = "N";
    ProgramSettings.AlertSkillPlayer = 2;
    Game.SidePlayCount[1] = 5;
    Session.CoachType[2] = "H";
    c.set();
    EXPECT_EQ(DefenseNewPlayerAlertText(), "") << c.what;
    // Players are marked as seen although nothing was reported, so they do not all come up as new
    // once the condition ends.
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(Game.DefenseScoutedPlayer[1][p], 1) << c.what;
  }
}

TEST_F(NewPlayerAlert, NotShownWhenTheDefenceIsNotOursOrTheWindowIsHidden) {
  struct Case {
    const char* what;
    void (*set)();
    bool shown;
  };
  for (const Case& c : {Case{"plain", [] {}, true},
                        Case{"hidden", [] { GameWindow.GameFormShown = false; }, false},
                        Case{"host offence", [] {
                               Game.InternetHostActive = "Y";
                               Game.InternetHostTeamSide = 1;
                             }, false},
                        Case{"host defence", [] {
                               Game.InternetHostActive = "Y";
                               Game.InternetHostTeamSide = 2;
                             }, true},
                        Case{"client offence", [] {
                               Game.InternetClientActive = "Y";
                               Game.InternetClientTeamSide = 1;
                             }, false}}) {
    GameWindow.GameFormShown = true;
    Game.InternetHostActive = "N";
    Game.InternetClientActive = "N";
    messages->log.clear();
    // Player 16 as the remembered quarterback gives each case a change to report; a missing
    // message is then due to the case alone.
    Game.DefenseScoutedQuarterback[1] = 16;
    c.set();
    DefenseNewPlayerAlert();
    EXPECT_EQ(messages->log.size(), c.shown ? 1u : 0u) << c.what;
    // The new quarterback is stored whether or not the message appears. In a network game it
    // appears only where the local side is the one defending, side 2 here.
    EXPECT_EQ(Game.DefenseScoutedQuarterback[1], 6) << c.what;
  }
}

}  // namespace
}  // namespace gv
