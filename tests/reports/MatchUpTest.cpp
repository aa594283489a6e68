// The match-up analysis without a display: who covers whom for a formation pair, the three
// grids' words and the window's activation from the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "reports/MatchUp.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using namespace matchup;

// Runs the match-up analysis on hand-made line-ups and checks the state it leaves in MatchUp.
// TempCover ranks the offence's receivers, sorts the defenders into corner, safety and linebacker
// lists and gives each receiver a defender; DisplayData turns the pairs and the formation ratings
// into three grids of words. Activate takes sides and formations from the game, and the list
// clicks then change only the window's own choice. Roster slots and formation slots are different
// numbers here: a line-up entry at a formation slot holds a roster slot, and 0 stands for nobody.
constexpr int Off = 1, Def = 2;

// A player of slot `side` at roster slot p.
void Put(int side, int p, const char* name, const char* position, int receiving, int passDefense) {
  // Only the fields the analysis tests need are set, and a second call for the same roster slot
  // replaces them. The ratings are stored in single bytes, so they must lie between 0 and 255.
  PlayerIdentity& id = League.SlotPlayerIds[side][p];
  id.ShortName = name;
  id.OffensePosition = position;
  League.SlotPlayerRatings[side][p].ReceivingRating = static_cast<uint8_t>(receiving);
  League.SlotPlayerRatings[side][p].PassDefense = static_cast<uint8_t>(passDefense);
}

class MatchUpCover : public ::testing::Test {
 protected:
  // Offence in "2 WR - 2 RB" (slots RB RB WR WR TE); defence in "4-3 Basic" (DE DE DT DT OLB
  // ILB OLB CB CB S S), each defensive slot i played by roster slot 20 + i.
  void SetUp() override {
    Put(Off, 11, "Back,A", "RB", 5, 0);
    Put(Off, 12, "Back,B", "RB", 7, 0);
    Put(Off, 13, "Wide,A", "WR", 8, 0);
    Put(Off, 14, "Wide,B", "WR", 2, 0);
    Put(Off, 15, "Tight,A", "TE", 9, 0);
    for (int i = 1; i <= 5; ++i) League.OffenseLineups[Off][1][i] = static_cast<uint8_t>(10 + i);
    // Entry 0 is a filler, since formation slots count from 1. The values differ within the
    // linebackers (4, 6, 5), the corners (7, 9) and the safeties (5, 8), so every ranking has one
    // right answer.
    const int cover[] = {0, 1, 1, 1, 1, 4, 6, 5, 7, 9, 5, 8};
    for (int i = 1; i <= 11; ++i) {
      Put(Def, 20 + i, "D", "", 0, cover[i]);
      League.DefenseLineups[Def][1][i] = static_cast<uint8_t>(20 + i);
    }
    MatchUp.MatchOffenseSide = Off;
    MatchUp.MatchDefenseSide = Def;
    MatchUp.MatchOffenseFormation = 1;
    MatchUp.MatchDefenseFormation = 1;
  }
  // Both the argument and the result are roster slots. A result of 29 means defensive slot 9,
  // because the fixture puts roster slot 20 + i at slot i.
  static int DefenderOf(int receiver) { return MatchUp.MatchDefenderOf[receiver]; }
  static std::vector<int> Receivers() {
    std::vector<int> r;
    for (int i = 1; i <= MatchReceiverCount; ++i) r.push_back(MatchUp.MatchReceivers[i]);
    return r;
  }
};

TEST_F(MatchUpCover, ReceiversAreRankedByClassSlotAndRating) {
  TempCover();
  EXPECT_EQ(Receivers(), (std::vector<int>{13, 14, 15, 12, 11}));
  // A priority is the player's class in thousands, the slot's label in hundreds and his rating in
  // units. Wide,A gives 3000 + 300 + 8. Back,B with rating 7 rises to the tight ends' class but
  // keeps the back's slot: 2000 + 100 + 7.
  const int expected[] = {3308, 3302, 2209, 2107, 1105};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(MatchUp.MatchReceiverPriority[i], expected[i - 1]) << i;
}

TEST_F(MatchUpCover, ClassesComeFromThePlayersPositionAndRating) {
  // The slot and its 300 stay the same throughout, so only class and rating vary. An HB moves from
  // class 1 to 2 between ratings 6 and 7, and an FB from 2 to 3. For combined codes, "QB-RB" at 3
  // is in class 1 and "RB-WR" at 9 in class 2.
  struct Case {
    const char* position;
    int receiving;
    int priority;  // in the "WR" slot 3
  } cases[] = {
      {"WR", 2, 3302},     {"TE", 8, 2308},     {"HB", 6, 1306},   {"HB", 7, 2307},
      {"QB-RB", 3, 1303},  {"RB-WR", 9, 2309},  {"FB", 6, 2306},   {"FB", 7, 3307},
      {"  WR ", 4, 3304},  // blanks do not count
  };
  for (const Case& c : cases) {
    Put(Off, 13, "X", c.position, c.receiving, 0);
    TempCover();
    int found = 0;
    // The player's rank changes from case to case, so he is looked up by roster slot. If he were
    // missing from the list, found would stay 0 and the case would fail.
    for (int i = 1; i <= 5; ++i) {
      if (MatchUp.MatchReceivers[i] == 13) found = MatchUp.MatchReceiverPriority[i];
    }
    EXPECT_EQ(found, c.priority) << c.position << " " << c.receiving;
  }
}

TEST_F(MatchUpCover, ASlotWithoutAReceiverLabelCountsTheClassOnly) {
  // "Full House": RB RB RB and two ends labelled "T/W".
  for (int i = 1; i <= 5; ++i) League.OffenseLineups[Off][12][i] = static_cast<uint8_t>(10 + i);
  MatchUp.MatchOffenseFormation = 12;
  TempCover();
  // At a T/W slot the label and the rating add nothing. The tight end's 2000 therefore falls
  // behind the back's 2107 in spite of his rating of 9.
  EXPECT_EQ(Receivers(), (std::vector<int>{13, 14, 12, 15, 11}));
  EXPECT_EQ(MatchUp.MatchReceiverPriority[1], 3108) << "a wide receiver in a back's slot";
  EXPECT_EQ(MatchUp.MatchReceiverPriority[2], 3000) << "a wide receiver in a T/W slot";
  EXPECT_EQ(MatchUp.MatchReceiverPriority[4], 2000) << "the tight end in a T/W slot";
}

TEST_F(MatchUpCover, EachReceiverTakesTheBestFreeDefenderOfHisGroup) {
  TempCover();
  // Receivers choose in the order of their rank, and a defender once taken is gone for the rest.
  EXPECT_EQ(DefenderOf(13), 29) << "the best wide receiver: the best corner (slot 9, 9)";
  EXPECT_EQ(DefenderOf(14), 28) << "the other corner";
  EXPECT_EQ(DefenderOf(15), 30) << "the tight end: the strong safety before the free safety";
  EXPECT_EQ(DefenderOf(12), 31) << "a back good enough to count as a tight end: the free safety";
  EXPECT_EQ(DefenderOf(11), 26) << "a back: the best linebacker (slot 6, 6)";
}

TEST_F(MatchUpCover, TheFreeSafetyOfFourThreeIsSlotElevenAtPassDefensePlusNineteenHundred) {
  TempCover();
  EXPECT_EQ(MatchUp.SafetyList[1].Slot, 10);
  EXPECT_EQ(MatchUp.SafetyList[1].Priority, 2005);
  EXPECT_EQ(MatchUp.SafetyList[2].Slot, 11);
  // In this formation the free safety counts from 1900 and the other from 2000, so 1900 + 8 stays
  // behind 2000 + 5. The lower base keeps him the last safety to be given out.
  EXPECT_EQ(MatchUp.SafetyList[2].Priority, 1908) << "taken after the other safety though rated higher";
  EXPECT_EQ(MatchUp.LinebackerList[1].Slot, 6);
  EXPECT_EQ(MatchUp.CornerList[3].Slot, 0) << "the linemen are in no list";
}

TEST_F(MatchUpCover, TheFifthBackAfterTheLinebackersCountsAsASafety) {
  // "3-1 Quarter": DE DE DT, LB, CB CB S S DB DB DB.
  for (int i = 1; i <= 11; ++i) League.DefenseLineups[Def][10][i] = static_cast<uint8_t>(20 + i);
  MatchUp.MatchDefenseFormation = 10;
  TempCover();
  // The five backs counted from slot 5 end at slot 9, which joins the safeties of slots 7 and 8.
  // Slots 5, 6, 10 and 11 remain as the four corners.
  int safeties = 0, corners = 0;
  bool slotNine = false;
  for (int e = 1; e <= MatchListSize; ++e) {
    safeties += MatchUp.SafetyList[e].Slot > 0;
    corners += MatchUp.CornerList[e].Slot > 0;
    slotNine = slotNine || MatchUp.SafetyList[e].Slot == 9;
  }
  EXPECT_EQ(safeties, 3);
  EXPECT_EQ(corners, 4);
  EXPECT_TRUE(slotNine);
  for (int e = 1; e <= MatchListSize; ++e) {
    const int p = MatchUp.SafetyList[e].Priority;
    EXPECT_TRUE(p == 0 || p >= 2000) << "no free safety outside the listed formations";
  }
}

TEST_F(MatchUpCover, AnEmptyReceiverSlotIsPassedOverAndTheOthersAreCovered) {
  // Slot 3 held roster slot 13. The others move up one rank, so the second wide receiver now gets
  // the best corner, and the empty slot comes last as 0.
  League.OffenseLineups[Off][1][3] = 0;
  TempCover();
  EXPECT_EQ(Receivers(), (std::vector<int>{14, 15, 12, 11, 0}));
  EXPECT_EQ(DefenderOf(14), 29);
  EXPECT_EQ(DefenderOf(15), 30);
  EXPECT_EQ(DefenderOf(12), 31);
  EXPECT_EQ(DefenderOf(11), 26);
  EXPECT_EQ(DefenderOf(13), 0);
}

TEST_F(MatchUpCover, TheSwapOptionTradesTheTwoBestCornersExceptInTheStackAndBlowout) {
  // The option is kept for each side, and the defence's entry is the one that counts. It exchanges
  // the first two corners, so the best receiver draws the second-best corner.
  Game.CoverageSwap[Def] = 1;
  TempCover();
  EXPECT_EQ(DefenderOf(13), 28);
  EXPECT_EQ(DefenderOf(14), 29);
  Game.CoverageSwap[Def] = 0;
  Game.CoverageSwap[Off] = 1;
  TempCover();
  EXPECT_EQ(DefenderOf(13), 29) << "the offence's option is not the defence's";

  // "5-4 Stack" (13): five linemen, four linebackers, CB and S.
  Game.CoverageSwap[Def] = 1;
  for (int i = 1; i <= 11; ++i) League.DefenseLineups[Def][13][i] = static_cast<uint8_t>(20 + i);
  MatchUp.MatchDefenseFormation = 13;
  TempCover();
  // This formation has a single corner. Were the swap made here, he would move to second place and
  // leave the first one empty.
  EXPECT_EQ(MatchUp.CornerList[1].Slot, 10);
}

TEST_F(MatchUpCover, TheSwapAlsoMovesAnEmptyCornerSlot) {
  // "5-3 Stack" (12): five linemen, three linebackers, CB CB S; slot 9 is made a nobody.
  for (int i = 1; i <= 11; ++i) League.DefenseLineups[Def][12][i] = static_cast<uint8_t>(20 + i);
  League.DefenseLineups[Def][12][9] = 0;
  MatchUp.MatchDefenseFormation = 12;
  Game.CoverageSwap[Def] = 1;
  TempCover();
  // Before the swap the list holds slot 10, then the empty slot 9. The swap turns them round
  // without asking whether both are filled.
  EXPECT_EQ(MatchUp.CornerList[2].Slot, 10) << "the better corner (slot 10, 5) moved second";
  EXPECT_EQ(DefenderOf(13), 0) << "the empty corner slot, ranked first, covers with nobody";
  EXPECT_EQ(DefenderOf(14), 30);
}

TEST_F(MatchUpCover, ABlitzerDropsOutOfCoverageOnlyWhenTheDefenceRotates) {
  // Blitz flags are indexed by roster slot, so 30 is the player at defensive slot 10.
  Game.BlitzFlags[30] = 1;  // the strong safety
  Game.BlitzFlags[29] = 1;  // a corner
  TempCover();
  EXPECT_EQ(DefenderOf(15), 30) << "rotation off: the blitzer still covers";
  // With rotation on, the blitzing safety leaves the list before defenders are given out. That
  // moves each later choice: the tight end takes 31, and the back who would have had 31 falls
  // through to the linebackers.
  Game.RotateCoverageOnBlitz[Def] = 1;
  TempCover();
  EXPECT_EQ(DefenderOf(13), 29) << "a blitzing corner is always kept";
  EXPECT_EQ(DefenderOf(15), 31) << "the free safety takes the tight end";
  EXPECT_EQ(DefenderOf(12), 26) << "the next safety is gone: a linebacker";
  for (int e = 1; e <= MatchListSize; ++e) EXPECT_NE(MatchUp.SafetyList[e].Slot, 10);
}

TEST_F(MatchUpCover, FormationsOutsideTheTablesAreBroughtToTheirEnds) {
  MatchUp.MatchOffenseFormation = 0;
  MatchUp.MatchDefenseFormation = 40;
  TempCover();
  // The corrected number is written back to MatchUp, not just used for the lookup. Between them
  // the two calls try both ends of both tables, 1 to 13 for the offence and 1 to 16 for the
  // defence.
  EXPECT_EQ(MatchUp.MatchOffenseFormation, 1);
  EXPECT_EQ(MatchUp.MatchDefenseFormation, 16);
  MatchUp.MatchOffenseFormation = 14;
  MatchUp.MatchDefenseFormation = -3;
  TempCover();
  EXPECT_EQ(MatchUp.MatchOffenseFormation, 13);
  EXPECT_EQ(MatchUp.MatchDefenseFormation, 1);
}

TEST_F(MatchUpCover, TheGamesCoverageStateIsLeftAlone) {
  Game.BlitzFlags[30] = 1;
  Game.RotateCoverageOnBlitz[Def] = 1;
  Game.CoverageSwap[Def] = 1;
  // This is a copy, so the comparison below is with the flags as they were before the call.
  // TempCover may read the game's settings but must leave them for the play itself.
  const auto before = Game.BlitzFlags;
  TempCover();
  EXPECT_EQ(Game.BlitzFlags, before);
  EXPECT_EQ(Game.RotateCoverageOnBlitz[Def], 1);
  EXPECT_EQ(Game.CoverageSwap[Def], 1);
}

// ---- The display ----

class MatchUpDisplay : public MatchUpCover {
 protected:
  // The base fixture must run first for the line-ups and formations; the game's sides are then set
  // to agree with the window's.
  void SetUp() override {
    MatchUpCover::SetUp();
    Game.OffenseSide = Off;
    Game.DefenseSide = Def;
  }
  static const GridData& Cover() { return MatchUp.CoverGrid; }
};

TEST(MatchUpWords, SuccessIsForcedIntoTheWordTable) {
  // The word table covers 0 to 10, and a value outside takes the word at the nearer end.
  const std::pair<long long, const char*> cases[] = {
      {-3, "Very Poor-"}, {0, "Very Poor-"}, {1, "Very Poor"}, {4, "Below Average"}, {5, "Average"},
      {6, "Above Average"}, {9, "Excellent"}, {10, "Excellent+"}, {14, "Excellent+"}};
  for (const auto& [value, word] : cases) EXPECT_EQ(SuccessWord(value), word) << value;
}

TEST_F(MatchUpDisplay, AverageManDefenseRoundsHalvesToEven) {
  // The words agree with 12.5 less a quarter of the rating. A rating of 32 gives 4.5, which rounds
  // down to 4, and 28 gives 5.5, which rounds up to 6. Ordinary rounding would call the first one
  // Average.
  const std::pair<double, const char*> cases[] = {
      {32, "Below Average"}, {28, "Above Average"}, {30, "Average"}, {30.4, "Average"}, {50, "Very Poor-"}};
  for (const auto& [p, word] : cases) {
    League.DefFormationPassDefense[Def][1] = p;
    DisplayData();
    EXPECT_EQ(Cover().Text(1, 0), "Average Man Def");
    EXPECT_EQ(Cover().Text(1, 1), word) << p;
  }
  EXPECT_EQ(Cover().Text(0, 0), "Matchup");
  EXPECT_EQ(Cover().Text(0, 1), "Success");
  EXPECT_EQ(Cover().ColWidth(0), 2800);
  // The heading, the average and one row for each of the five receivers.
  EXPECT_EQ(Cover().Rows(), 7);
}

TEST_F(MatchUpDisplay, EachReceiverRowNamesHisDefenderAndRatesThePair) {
  // A pair is rated 5 plus receiving less pass defense. The names carry blanks at either end to
  // show that both are trimmed in the row.
  Put(Off, 13, "Wide,A    ", "WR", 12, 0);
  Put(Def, 29, " Corner,C ", "", 0, 3);
  Put(Def, 28, "Corner,D", "", 0, 2);
  DisplayData();
  EXPECT_EQ(Cover().Text(2, 0), "Wide,A (10+) vs Corner,C (3)");
  EXPECT_EQ(Cover().Text(2, 1), "Excellent+") << "5 + 12 - 3 forced to 10";
  EXPECT_EQ(Cover().Text(3, 0), "Wide,B (2) vs Corner,D (2)");
  EXPECT_EQ(Cover().Text(3, 1), "Average");
  Put(Def, 28, "Corner,D", "", 0, 11);
  DisplayData();
  EXPECT_EQ(Cover().Text(2, 0), "Wide,A (10+) vs Corner,D (10+)") << "now the best corner";
  // The full ratings are used although both print as 10+: 5 + 12 - 11 is 6. Ratings cut to 10
  // would give 5, Average.
  EXPECT_EQ(Cover().Text(2, 1), "Above Average");
  EXPECT_EQ(Cover().Text(3, 0), "Wide,B (2) vs Corner,C (3)");
  EXPECT_EQ(Cover().Text(3, 1), "Below Average");
  Put(Def, 28, "Corner,D", "", 0, 30);
  DisplayData();
  EXPECT_EQ(Cover().Text(2, 1), "Very Poor-") << "5 + 12 - 30 forced to 0";
}

TEST_F(MatchUpDisplay, AReceiverWithoutADefenderFacesTheEmptyPlayer) {
  League.OffenseLineups[Off][1][3] = 0;
  // The linemen in slots 1 to 4 stay in the line-up, but they are in no coverage list, so every
  // receiver is left without a defender.
  for (int i = 5; i <= 11; ++i) League.DefenseLineups[Def][1][i] = 0;  // no one to cover
  DisplayData();
  EXPECT_EQ(Cover().Text(2, 0), "Wide,B (2) vs  (0)");
  EXPECT_EQ(Cover().Text(2, 1), "Good") << "5 + 2";
  // Roster slot 0 supplies the blank name and the zero rating on both sides of the row.
  EXPECT_EQ(Cover().Text(6, 0), " (0) vs  (0)") << "the empty receiver slot";
}

TEST_F(MatchUpDisplay, TheZoneRowsAddEachDepthsCoverageToThePassDefense) {
  // The words agree with 13.75 less a quarter of u, where u is the pass defense plus the depth's
  // own coverage. The average row has u = 30 and gives 6.25, rounded to 6. A negative coverage
  // figure thus helps the offence.
  League.DefFormationPassDefense[Def][1] = 30;
  League.DefFormationShortCoverage[Def][1] = -3;   // u 27: 7
  League.DefFormationMediumCoverage[Def][1] = 7;   // u 37: 4.5 -> 4
  League.DefFormationDeepCoverage[Def][1] = 1.5;   // u 31.5 -> 32: 5.75 -> 6
  DisplayData();
  const GridData& z = MatchUp.ZoneGrid;
  const std::vector<std::vector<std::string>> expected = {{"Zone", "Success"},
                                                          {"Average Zone", "Above Average"},
                                                          {"Short Zone", "Good"},
                                                          {"Medium Zone", "Below Average"},
                                                          {"Long Zone", "Above Average"}};
  ASSERT_EQ(z.Rows(), 5);
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(z.Text(r, 0), expected[r][0]);
    EXPECT_EQ(z.Text(r, 1), expected[r][1]) << r;
  }
}

TEST_F(MatchUpDisplay, TheRunRowsWeighTheirSidesAndShowTheAdjustment) {
  // Blocking is 10 everywhere and only the defence against left runs differs from zero, so a left
  // play and its right partner differ through that 4 alone.
  League.OffFormationRunBlock[Off][1] = 10;
  League.OffFormationInsideRunBlock[Off][1] = 10;
  League.OffFormationLeftRunBlock[Off][1] = 10;
  League.OffFormationRightRunBlock[Off][1] = 10;
  League.DefFormationRunDefense[Def][1] = 3.5;  // B = 34.5
  League.DefFormationVsInsideRun[Def][1] = 0;
  League.DefFormationVsLeftRun[Def][1] = 4;
  League.DefFormationVsRightRun[Def][1] = 0;
  DisplayData();
  const GridData& g = MatchUp.RunGrid;
  // The left defence of 4 takes off 0.12 on the trap, 2 on the off tackle, 0.28 on the sweep and
  // 0.36 on the pitch. Those are weights of 0.03, 0.5, 0.07 and 0.09.
  struct Row {
    const char* play;
    const char* adj;
    const char* success;
  } rows[] = {
      {"Average Run", "-0.1", "Average"},  // 34.5 -> 34
      {"Draw/Dive", "0.1", "Average"},     // 35.3 -> 35
      {"Trap-Left", "0.1", "Average"},     // 35 + 0.3 - 0.12
      {"Trap-Right", "0.1", "Average"},    // 35.3
      {"Off Tackle-L", "-0.1", "Average"}, // 35 + 0.5 - 2 = 33.5 -> 34 (0.05 on the left would give 35)
      {"Off Tackle-R", "1.3", "Very Good"},// round(39.5) = 40, + 7 = 47
      {"Sweep-L", "-0.1", "Average"},      // 34 + 0.7 - 0.28
      {"Sweep-R", "0.1", "Average"},       // 34.7
      {"Pitch-L", "0.1", "Average"},       // 34.54
      {"Pitch-R", "0.1", "Average"},       // 34.9
  };
  EXPECT_EQ(g.Text(0, 0), "Play");
  EXPECT_EQ(g.Text(0, 1), "Adj");
  EXPECT_EQ(g.Text(0, 2), "Success");
  EXPECT_EQ(g.ColWidth(1), 400);
  // Row 0 holds the headings, so grid row r is compared with entry r - 1.
  for (int r = 1; r <= 10; ++r) {
    EXPECT_EQ(g.Text(r, 0), rows[r - 1].play);
    EXPECT_EQ(g.Text(r, 1), rows[r - 1].adj) << rows[r - 1].play;
    EXPECT_EQ(g.Text(r, 2), rows[r - 1].success) << rows[r - 1].play;
  }
}

TEST_F(MatchUpDisplay, TheDefenceIsAlwaysTheOtherSlot) {
  // The stored defence side is wrong on purpose in both halves. DisplayData replaces it with the
  // slot of 1 and 2 that the offence does not hold.
  MatchUp.MatchOffenseSide = 2;
  MatchUp.MatchDefenseSide = 2;
  DisplayData();
  EXPECT_EQ(MatchUp.MatchDefenseSide, 1);
  MatchUp.MatchOffenseSide = 1;
  DisplayData();
  EXPECT_EQ(MatchUp.MatchDefenseSide, 2);
}

TEST_F(MatchUpDisplay, TheOffencesTeamNumberIsSetForItsUnitFigures) {
  League.SlotTeamNumber[Off] = 7;
  // A number belonging to neither side is put in first, so the test passes only if DisplayData
  // sets it.
  League.CurrentTeamNumber = 99;
  DisplayData();
  EXPECT_EQ(League.CurrentTeamNumber, 7);
  EXPECT_EQ(League.CurrentTeamSlot, Off);
}

TEST_F(MatchUpDisplay, ActivationStartsFromTheGameAndTheListsChangeOnlyTheWindow) {
  League.SlotTeam[2].LocationName = "Harbor City    ";
  Game.OffenseSide = 2;
  Game.DefenseSide = 1;
  Game.OffenseFormation = 9;
  Game.DefenseFormation = 3;
  Game.PlayClockInUse = "N";
  GameForm.At("PlayClockLabel").Caption = " :25 ";
  Activate();
  // A reference, so the checks after each later click and activation see the current state.
  const MatchUpState& m = MatchUp;
  EXPECT_EQ(m.OffensiveTeamCaption, "Harbor City");
  // With the play clock off the caption is replaced. When it is on, the game form's label is taken
  // over with its blanks, as the end of the test shows.
  EXPECT_EQ(m.PlayClockCaption, "N/A");
  EXPECT_EQ(m.MatchOffenseSide, 2);
  EXPECT_EQ(m.MatchDefenseSide, 1);
  ASSERT_EQ(m.OffenseFormationItems.size(), 13u);
  ASSERT_EQ(m.DefenseFormationItems.size(), 16u);
  EXPECT_EQ(m.OffenseFormationItems[12], "Blowout");
  EXPECT_EQ(m.DefenseFormationItems[0], "4-3 Basic");
  // List entries count from 0 and formations from 1, so formation 9 is entry 8, and a click on
  // entry 12 below chooses formation 13.
  EXPECT_EQ(m.OffenseListIndex, 8);
  EXPECT_EQ(m.DefenseListIndex, 2);
  EXPECT_EQ(m.MatchOffenseFormation, 9);
  EXPECT_EQ(m.MatchDefenseFormation, 3);

  ClickOffenseList(12);
  ClickDefenseList(15);
  EXPECT_EQ(m.MatchOffenseFormation, 13);
  EXPECT_EQ(m.MatchDefenseFormation, 16);
  EXPECT_EQ(Game.OffenseFormation, 9);
  EXPECT_EQ(Game.DefenseFormation, 3);

  Game.PlayClockInUse = "Y";
  // The second activation has to throw away the formations chosen by the clicks and read the new
  // clock setting.
  Activate();
  EXPECT_EQ(m.PlayClockCaption, " :25 ");
  EXPECT_EQ(m.MatchOffenseFormation, 9) << "each opening starts again from the game";
}

}  // namespace
}  // namespace gv
