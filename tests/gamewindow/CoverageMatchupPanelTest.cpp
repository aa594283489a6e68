// The match-up panel: what it says about each receiver and his defender, the zone backs and
// the free safety, and that it reads the last assignment without changing it.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameState.h"
#include "coaching/CoverageMatchupPanel.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Exercises DisplayCoverageMatchups through global state: the fixture fills the game, league and
// formation tables with one man-coverage snap, a test changes a few values, calls the display and
// reads the result back from GameForm. Row k of the panel is a pair of labels, MatchUpLabel k for
// the receiver and k + 10 for his defender, so receiver 3 and the man covering him are read at 3
// and 13. Arrays are indexed in three ways that are easy to mix up: by side (Off, Def), by lineup
// slot and by roster slot. Some tests call the display repeatedly, so a later call must overwrite
// what an earlier one showed.
constexpr int Off = 1, Def = 2;

// The offence in formation 1 (roster slots 1..11: two backs, two receivers, a tight end);
// the defence in formation 1 (roster slots 21..31) with four linemen, three linebackers and
// four backs, the free safety in slot 11. Receiver k is covered by the defender of slot 7 + k
// (the two corners and the strong safety), the others uncovered.
class MatchupPanel : public ::testing::Test {
 protected:
  // Blitz flags, run support and the coverage of receivers 1 and 2 are not assigned here; the
  // tests count on them starting at zero.
  void SetUp() override {
    Game.OffenseSide = Off;
    Game.DefenseSide = Def;
    League.SlotTeamNumber[Off] = 1;
    League.SlotTeamNumber[Def] = 2;
    Game.OffenseFormation = 1;
    Game.DefenseFormation = 1;
    Game.OffenseFormationTableIndex = 1;
    Game.FormationTableIndex = 1;
    Game.CoverageType = "MAN";
    Game.CoverageDepth = "NORMAL";
    Session.CoachType[Def] = "H";
    // The empty first entry lets the one-based lineup slot k index both tables directly.
    const char* offense[] = {"", "RB", "RB", "WR", "WR", "TE", "QB", "T", "G", "C", "G", "T"};
    const char* defense[] = {"", "DE", "DT", "DT", "DE", "OLB", "ILB", "OLB", "CB", "CB", "S", "S"};
    // Linemen and linebackers fill slots 1 to 7, which puts the backs in slots 8 to 11. The rows,
    // the zone list and the free safety list all depend on this split.
    Formations.DefenseFormationLinemen[1] = 4;
    Formations.DefenseFormationLinebackers[1] = 3;
    Formations.DefenseFormationBacks[1] = 4;
    for (int k = 1; k <= LineupSlotCount; ++k) {
      Formations.OffenseSlotPositions[k][1] = offense[k];
      Formations.DefenseSlotPositions[k][1] = defense[k];
      League.OffenseLineups[Off][1][k] = static_cast<uint8_t>(k);
      League.SlotPlayerIds[Off][k].OffensePosition = offense[k];
      League.PlayerFirstNames[Off][k] = "Off";
      League.PlayerLastNames[Off][k] = "Player" + std::to_string(k);
      Game.ReceiverCoverPreference[Off][k] = 2;
      const int d = 20 + k;
      League.DefenseLineups[Def][1][k] = static_cast<uint8_t>(d);
      // Slots 8 and 9 become "CB", 10 and 11 "S", and everyone in front of them "LB", linemen
      // included. This is the player's own position, kept apart from the formation's position for
      // the slot.
      League.SlotPlayerIds[Def][d].DefensePosition = k >= 8 ? (k >= 10 ? "S" : "CB") : "LB";
      League.PlayerFirstNames[Def][d] = "Def";
      League.PlayerLastNames[Def][d] = "Back" + std::to_string(k);
      League.SlotPlayerRatings[Def][d].PassDefense = 6;
    }
    Game.FreeSafetyFormationSlot = 11;
    // Gives receivers 3, 4 and 5 the roster slots 28, 29 and 30. Roster slot 31, the free safety,
    // is left without a man, so he is the one spare back.
    for (int k = 1; k <= 3; ++k) Game.CoveringDefender[k + 2] = static_cast<int16_t>(Defender(7 + k));
  }
  static int Receiver(int k) { return k; }
  // Turns a defensive lineup slot into a roster slot, so slot 8 is player 28. BlitzFlags and
  // CoveringDefender hold or are indexed by roster slots and need this conversion;
  // FreeSafetyFormationSlot takes the lineup slot as it is.
  static int Defender(int slot) { return 20 + slot; }
  static std::string Caption(int i) { return GameForm.At("MatchUpLabel", i).Caption; }
};

// ---- The receivers' rows ----

TEST_F(MatchupPanel, AReceiverRowGivesLabelNameRatingAverageAndDoubleCover) {
  // The average is yards per catch, 840 / 60 = 14.0, and the rating of 12 is above ten, so it
  // reads "10+".
  const int r = Receiver(3);
  League.PlayerFirstNames[Off][r] = "Joe";
  League.PlayerLastNames[Off][r] = "Smith";
  League.SlotPlayerRatings[Off][r].ReceivingRating = 12;
  PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][Off][r];
  real.ReceivingYards = 840;
  real.Receptions = 60;
  League.DoubleCoveredPercent[Off][r] = 25;
  DisplayCoverageMatchups();
  EXPECT_EQ(Caption(3), "WR   Joe Smith   10+\nAvg 14.0  Dbl 25%");
}

TEST_F(MatchupPanel, RatingsShowUpToTenAndTenPlusAbove) {
  struct Case {
    int rating;
    const char* shown;
  };
  // Both men get the same rating because the defender's whole caption is compared: with equal
  // ratings his plus 5 is never below the receiver's, so no mismatch line is added. Receiver 4 is
  // covered from slot 9, hence label 14.
  for (const Case c : {Case{9, "9"}, Case{10, "10"}, Case{11, "10+"}}) {
    League.SlotPlayerRatings[Off][Receiver(4)].ReceivingRating = static_cast<uint8_t>(c.rating);
    League.SlotPlayerRatings[Def][Defender(9)].PassDefense = static_cast<uint8_t>(c.rating);
    DisplayCoverageMatchups();
    const std::string receiver = Caption(4);
    EXPECT_EQ(receiver.substr(0, receiver.find('\n')), std::string("WR   Off Player4   ") + c.shown) << c.rating;
    EXPECT_EQ(Caption(14), std::string("CB  Def Back9  ") + c.shown) << c.rating;
  }
}

TEST_F(MatchupPanel, AReceiverWithoutCatchesAveragesZero) {
  // The fixture gives no receptions, so there is nothing to divide by and the average must still
  // print as 0.0.
  DisplayCoverageMatchups();
  EXPECT_NE(Caption(1).find("\nAvg 0.0  Dbl 0%"), std::string::npos) << Caption(1);
}

TEST_F(MatchupPanel, PreferenceAndCustomDepthAreShownTheDepthLightYellowUnlessNormal) {
  const int r = Receiver(2);
  Game.ReceiverCoverPreference[Off][r] = 7;
  struct Case {
    int setting;
    int32_t colour;
  };
  // The preference list counts from zero while preferences count from one, so 7 selects entry 6.
  // The depth setting is used as the entry unchanged.
  for (const Case c : {Case{0, 0xFFFFFF}, Case{1, 0xC0FFFF}, Case{2, 0xC0FFFF}}) {
    Game.PlayerCoverageSetting[Off][r] = c.setting;
    DisplayCoverageMatchups();
    EXPECT_EQ(GameForm.At("CoverPrefList", 2).ListIndex, 6);
    EXPECT_EQ(GameForm.At("CustomDepthList", 2).ListIndex, c.setting);
    EXPECT_EQ(GameForm.At("CustomDepthList", 2).BackColor, c.colour) << c.setting;
  }
}

TEST_F(MatchupPanel, TheLabelsTakeEachTeamsHomeColours) {
  // These records are indexed by team number, which SetUp makes 1 for the offence and 2 for the
  // defence. Four different colours make a swap of teams, or of text and background, show up.
  League.TeamMiscRecords[1].HomeTextColor = 0x112233;
  League.TeamMiscRecords[1].HomeBackColor = 0x445566;
  League.TeamMiscRecords[2].HomeTextColor = 0x778899;
  League.TeamMiscRecords[2].HomeBackColor = 0xAABBCC;
  DisplayCoverageMatchups();
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(GameForm.At("MatchUpLabel", k).ForeColor, 0x112233);
    EXPECT_EQ(GameForm.At("MatchUpLabel", k).BackColor, 0x445566);
    EXPECT_EQ(GameForm.At("MatchUpLabel", k + 10).ForeColor, 0x778899);
    EXPECT_EQ(GameForm.At("MatchUpLabel", k + 10).BackColor, 0xAABBCC);
  }
}

TEST_F(MatchupPanel, AnEmptyReceiverSlotLeavesItsRowBlank) {
  League.OffenseLineups[Off][1][2] = 0;
  // Old text is planted first so that the test fails if the display merely skips an empty slot
  // instead of clearing both labels of the row.
  GameForm.At("MatchUpLabel", 2).Caption = "old";
  GameForm.At("MatchUpLabel", 12).Caption = "old";
  DisplayCoverageMatchups();
  EXPECT_EQ(Caption(2), "");
  EXPECT_EQ(Caption(12), "");
  EXPECT_EQ(GameForm.At("CoverPrefList", 2).ListIndex, -1);
}

// ---- The defenders' rows ----

TEST_F(MatchupPanel, AnUncoveredReceiverIsSaidToBe) {
  // Receivers 1 and 2 have 0 as their covering defender, which is what marks them as uncovered.
  DisplayCoverageMatchups();
  EXPECT_EQ(Caption(11), "*** UNCOVERED ***");
  EXPECT_EQ(Caption(12), "*** UNCOVERED ***");
}

TEST_F(MatchupPanel, ABlitzingDefenderIsShownBlitzing) {
  // He still covers receiver 3, so he keeps his row, but the blitz line takes the place of his
  // rating.
  Game.BlitzFlags[Defender(8)] = 1;
  DisplayCoverageMatchups();
  EXPECT_EQ(Caption(13), "CB  Def Back8\n*** BLITZING ***");
}

struct MismatchCase {
  const char* receiverPosition;
  int receiving;
  const char* defenderPosition;
  int passDefense;
  bool mismatch;
};
class Mismatch : public MatchupPanel, public ::testing::WithParamInterface<MismatchCase> {};

// For a receiver the positions alone decide: "WR" 10 against "LB" 9 is flagged although 9 + 5 is
// well above 10, and against "CB" 1 it is not although 1 + 5 is below 10.
TEST_P(Mismatch, IsFlaggedByRatingForNonReceiversAndByPositionForReceivers) {
  const MismatchCase c = GetParam();
  const int r = Receiver(5);  // covered by the defender of slot 10
  League.SlotPlayerIds[Off][r].OffensePosition = c.receiverPosition;
  League.SlotPlayerRatings[Off][r].ReceivingRating = static_cast<uint8_t>(c.receiving);
  League.SlotPlayerIds[Def][Defender(10)].DefensePosition = c.defenderPosition;
  League.SlotPlayerRatings[Def][Defender(10)].PassDefense = static_cast<uint8_t>(c.passDefense);
  DisplayCoverageMatchups();
  // The caption begins with "S" in every case, even when the player's own position is changed to
  // "LB" or "CB", because the label comes from the formation's slot 10.
  const std::string first = "S  Def Back10  " + std::to_string(c.passDefense);
  EXPECT_EQ(Caption(15), c.mismatch ? first + "\n*** MISMATCH ***" : first);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Mismatch,
    ::testing::Values(MismatchCase{"TE", 9, "S", 3, true},    // 3 + 5 below 9
                      MismatchCase{"TE", 9, "S", 4, false},   // 4 + 5 is 9: not below
                      MismatchCase{"TE", 9, "LB", 5, false},  // a tight end on a linebacker: rating only
                      MismatchCase{"WR", 10, "LB", 9, true},  // a receiver on a linebacker
                      MismatchCase{"WR", 10, "DB", 1, false}, MismatchCase{"WR", 10, "CB", 1, false},
                      MismatchCase{"WR", 10, "S", 1, false}));

// ---- The zone backs and the free safety ----

TEST_F(MatchupPanel, ZoneBacksAreTheUnassignedNonBlitzingBacks) {
  DisplayCoverageMatchups();
  EXPECT_EQ(GameForm.At("MiscLabel", 11).Caption, "Zone DB(s): Back11");
  Game.RunSupportOn = 1;  // the free safety comes up for the run
  DisplayCoverageMatchups();
  EXPECT_EQ(GameForm.At("MiscLabel", 11).Caption, "Zone DB(s): NONE");
}

TEST_F(MatchupPanel, SeveralZoneBacksAreListedWithCommas) {
  // Players 28 and 29 lose their men, but 29 blitzes and drops out again. Player 30 still covers
  // receiver 5, which leaves 28 and 31.
  Game.CoveringDefender[3] = 0;
  Game.CoveringDefender[4] = 0;
  Game.BlitzFlags[Defender(9)] = 1;
  DisplayCoverageMatchups();
  EXPECT_EQ(GameForm.At("MiscLabel", 11).Caption, "Zone DB(s): Back8, Back11");
}

TEST_F(MatchupPanel, AFreeSafetyGivesTheToggleHisNameAndTheListHisEntry) {
  // Run support is switched on beforehand to prove that it survives the display when a free safety
  // is available, unlike in the cases without one.
  Game.RunSupportOn = 1;
  DisplayCoverageMatchups();
  const FormControl& toggle = GameForm.At("RunSupportCheck");
  EXPECT_EQ(toggle.Caption, " Back11 ");
  EXPECT_TRUE(toggle.Visible);
  EXPECT_EQ(Game.RunSupportOn, 1);
  const FormControl& list = GameForm.At("FreeSafetySlotList");
  // One item per back, starting at slot 8, so the free safety's slot 11 is entry 11 - 8 = 3.
  // Positions are padded on the left to two characters, hence " S".
  ASSERT_EQ(list.Items.size(), 4u);
  EXPECT_EQ(list.Items[0], "CB Def Back8");
  EXPECT_EQ(list.Items[2], " S Def Back10");
  EXPECT_EQ(list.ListIndex, 3);
  EXPECT_EQ(list.Caption, " S Def Back11");
  EXPECT_TRUE(list.Enabled);
}

struct NoSafetyCase {
  const char* why;
  void (*set)();
};
class NoFreeSafety : public MatchupPanel, public ::testing::WithParamInterface<NoSafetyCase> {};

// Run support is set after the case's own change, so a 0 afterwards can only come from the
// display.
TEST_P(NoFreeSafety, TheToggleReadsNotAvailableAndAHumanDefenceLosesRunSupport) {
  GetParam().set();
  Game.RunSupportOn = 1;
  DisplayCoverageMatchups();
  EXPECT_EQ(GameForm.At("RunSupportCheck").Caption, " N/A ") << GetParam().why;
  EXPECT_TRUE(GameForm.At("RunSupportCheck").Visible);
  EXPECT_EQ(Game.RunSupportOn, 0) << GetParam().why;
}

// The roster slots are written out as numbers because these lambdas stand outside the fixture and
// cannot reach its protected Defender. Both 21 + 10 and 31 are the player in lineup slot 11. Slot
// 7 is the last linebacker and 12 lies past the eleven slots.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoFreeSafety,
    ::testing::Values(NoSafetyCase{"none", [] { Game.FreeSafetyFormationSlot = 0; }},
                      NoSafetyCase{"he blitzes", [] { Game.BlitzFlags[21 + 10] = 1; }},
                      NoSafetyCase{"he covers", [] { Game.CoveringDefender[1] = 31; }},
                      NoSafetyCase{"a linebacker's slot", [] { Game.FreeSafetyFormationSlot = 7; }},
                      NoSafetyCase{"past the last slot", [] { Game.FreeSafetyFormationSlot = 12; }}));

TEST_F(MatchupPanel, AFreeSafetySlotOutsideTheBacksShowsNone) {
  Game.FreeSafetyFormationSlot = 5;
  DisplayCoverageMatchups();
  EXPECT_EQ(GameForm.At("FreeSafetySlotList").ListIndex, -1);
  EXPECT_EQ(GameForm.At("FreeSafetySlotList").Caption, "None");
}

TEST_F(MatchupPanel, AComputerDefenceKeepsItsRunSupport) {
  // Only the coach type differs from the human cases: the toggle reads the same, but the
  // computer's run support must not be cleared.
  Session.CoachType[Def] = "C";
  Game.FreeSafetyFormationSlot = 0;
  Game.RunSupportOn = 1;
  DisplayCoverageMatchups();
  EXPECT_EQ(GameForm.At("RunSupportCheck").Caption, " N/A ");
  EXPECT_EQ(Game.RunSupportOn, 1);
}

TEST_F(MatchupPanel, TheFreeSafetyListIsEnabledOnlyWithMoreThanThreeBacks) {
  // The linemen make up for the change in backs so that the formation keeps eleven men: 5 + 3 + 3,
  // then 4 + 3 + 4.
  for (const auto& [backs, enabled] : {std::pair{3, false}, std::pair{4, true}}) {
    Formations.DefenseFormationLinemen[1] = 8 - backs;  // the backs still start after slot 7
    Formations.DefenseFormationLinebackers[1] = 3;
    Formations.DefenseFormationBacks[1] = backs;
    DisplayCoverageMatchups();
    EXPECT_EQ(GameForm.At("FreeSafetySlotList").Enabled, enabled) << backs;
  }
}

TEST_F(MatchupPanel, ZoneCoverageHidesTheZoneBackAndFreeSafetyControls) {
  // Man coverage runs first, so the second pass has to hide controls that are already visible. The
  // run support toggle stays up in both.
  for (const auto& [coverage, shown] : {std::pair{"MAN", true}, std::pair{"ZONE", false}}) {
    Game.CoverageType = coverage;
    DisplayCoverageMatchups();
    EXPECT_EQ(GameForm.At("MiscLabel", 11).Visible, shown) << coverage;
    EXPECT_EQ(GameForm.At("MiscLabel", 12).Visible, shown) << coverage;
    EXPECT_EQ(GameForm.At("FreeSafetySlotList").Visible, shown) << coverage;
    EXPECT_TRUE(GameForm.At("RunSupportCheck").Visible) << coverage;
  }
}

// ---- Reading, not matching ----

TEST_F(MatchupPanel, TheCornerMatchingMethodIsShownWithTheGuardDownAfterwards) {
  for (const auto& [method, entry] : {std::pair{0, 0}, std::pair{1, 1}}) {
    // The plan is indexed by team number, here the defence's 2, not by side.
    League.GamePlans[2].CbMatch = static_cast<uint8_t>(method);
    DisplayCoverageMatchups();
    EXPECT_EQ(GameForm.At("CbMatchList").ListIndex, entry);
    EXPECT_EQ(GameWindow.CbMatchDisplayGuard, 0);
  }
}

TEST_F(MatchupPanel, TheAssignmentAndPreferencesAreLeftAsTheyWereAndTheCushionComesLast) {
  // An unset preference must give -1, no selection; the usual step of one less would give -2.
  Game.ReceiverCoverPreference[Off][Receiver(1)] = -1;  // unset: shown as no entry, not filled in
  Game.CoverageDepth = "TIGHT";
  Game.CoverageCushion = 0;
  test::ScriptedDiceScope dice;  // a matcher or preference reset would draw
  DisplayCoverageMatchups();
  EXPECT_EQ(Game.ReceiverCoverPreference[Off][Receiver(1)], -1);
  EXPECT_EQ(GameForm.At("CoverPrefList", 1).ListIndex, -1);
  EXPECT_EQ(Game.CoveringDefender[3], Defender(8));
  EXPECT_EQ(Game.CoveringDefender[1], 0);
  // The cushion starts at 0, so -5 shows that this call worked it out from the "TIGHT" depth.
  EXPECT_EQ(Game.CoverageCushion, -5);
}

}  // namespace
}  // namespace gv
