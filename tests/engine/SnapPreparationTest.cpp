// The snap preparation: starter lines, the coverage cushion and captions, the canceled snap
// and the quarterback's scramble decision.
#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/SnapPreparation.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;

constexpr int Off = 1, Def = 2;

class SnapPreparation : public ::testing::Test {
 protected:
  void SetUp() override {
    Game.OffenseSide = Off;
    Game.DefenseSide = Def;
    League.SlotTeamNumber[Off] = 1;
    League.SlotTeamNumber[Def] = 2;
    Game.OffenseFormation = Game.OffenseFormationTableIndex = 1;
    Game.DefenseFormation = Game.FormationTableIndex = 1;
    // Index 0 is a filler because slots count from 1. Defence players are numbered 20 plus their
    // slot, so slot 8, the first cornerback, is player 28 with the name Def8. The position tables
    // are indexed by slot and then formation, the lineups by side, formation and slot.
    const char* offense[] = {"", "RB", "RB", "WR", "TE", "WR", "QB", "T", "G", "C", "G", "T"};
    const char* defense[] = {"", "DE", "DT", "DT", "DE", "OLB", "ILB", "OLB", "CB", "CB", "S", "S"};
    for (int k = 1; k <= LineupSlotCount; ++k) {
      Formations.OffenseSlotPositions[k][1] = offense[k];
      Formations.DefenseSlotPositions[k][1] = defense[k];
      League.OffenseLineups[Off][1][k] = static_cast<uint8_t>(k);
      League.SlotPlayerIds[Off][k].TeamNumber = 1;
      League.PlayerLastNames[Off][k] = "Off" + std::to_string(k);
      League.DefenseLineups[Def][1][k] = static_cast<uint8_t>(20 + k);
      League.SlotPlayerIds[Def][20 + k].TeamNumber = 2;
      League.PlayerLastNames[Def][20 + k] = "Def" + std::to_string(k);
    }
    Game.YardsToGoal = 60;
    Game.CurrentDown = 2;
    Game.QuarterSecondsLeft = 600;
    Game.InstantGame = "Y";
    // With the clock running, PrepareScrimmageSnap makes no cancel roll, so most scripts need to
    // list only its first draw.
    Game.ClockStopped = "N";
    Game.CoverageType = "ZONE";
    Game.CoverageDepth = "NORMAL";
  }
};

TEST_F(SnapPreparation, StarterRatingTexts) {
  // A back shows yards per carry: 1000 / 250 = 4.0. With no carries the text is 0.0, so the
  // division has to be skipped. The reference stays bound to the stored record, and changes
  // through it are seen by the next call.
  PlayerSeasonStats& back = League.SlotPlayerStats[RealStatSet][Off][1];
  back.RushYards = 1000;
  back.RushAttempts = 250;
  EXPECT_EQ(OffenseStarterRating(Off, 1, 1, "RB"), "4.0");
  back.RushAttempts = 0;
  EXPECT_EQ(OffenseStarterRating(Off, 1, 1, "RB"), "0.0");
  League.SlotPlayerRatings[Off][3].ReceivingRating = 10;
  EXPECT_EQ(OffenseStarterRating(Off, 3, 3, "WR"), "10");
  League.SlotPlayerRatings[Off][3].ReceivingRating = 11;
  EXPECT_EQ(OffenseStarterRating(Off, 3, 3, "WR"), "10+");
  struct Line { int run, pass; const char* text; };
  // A lineman shows the mean of run and pass blocking: 7 and 8 give 7.5, while an even 7 has no
  // decimals. Above 10 the text is capped, so 11 and 10 with a mean of 10.5 show 10+.
  for (const Line& l : {Line{7, 8, "7.5"}, Line{7, 7, "7"}, Line{11, 10, "10+"}, Line{10, 10, "10"}}) {
    League.SlotPlayerRatings[Off][8].RunBlocking = static_cast<uint8_t>(l.run);
    League.SlotPlayerRatings[Off][8].PassBlocking = static_cast<uint8_t>(l.pass);
    EXPECT_EQ(OffenseStarterRating(Off, 8, 8, "G"), l.text) << l.run << "/" << l.pass;
  }
  struct Defender { int run, pass, rush; const char* text; };
  // The texts follow run plus pass defence: 2 + 1 = 3, 1 + 9 = 10, and 8 + 8 = 16 is capped to
  // 10+. The pass rush is not added: 6, 4 and a rush of 10 still show 10.
  for (const Defender& d : {Defender{6, 4, 10, "10"}, Defender{2, 1, 1, "3"}, Defender{1, 9, 0, "10"},
                            Defender{8, 8, 8, "10+"}, Defender{0, 7, 0, "7"}}) {
    PlayerRatings& r = League.SlotPlayerRatings[Def][21];
    r.RunDefense = static_cast<uint8_t>(d.run);
    r.PassDefense = static_cast<uint8_t>(d.pass);
    r.PassRush = static_cast<uint8_t>(d.rush);
    EXPECT_EQ(DefenseStarterRating(Def, 21), d.text) << d.run << "/" << d.pass << "/" << d.rush;
  }
}

TEST_F(SnapPreparation, StarterLineLayout) {
  const std::string line = StarterLine("RB", "Smith", "4.0");
  // Three blanks, RB, Smith and 4.0 with single blanks between them make 15 characters, padded
  // with 15 more to 30. The long name below would need 33, so that line has to be cut to the same
  // width.
  EXPECT_EQ(line, "   RB Smith 4.0" + std::string(15, ' '));
  EXPECT_EQ(line.size(), 30u);
  EXPECT_EQ(StarterLine("QB", "Averyveryverylongname", "101.5").size(), 30u);
}

TEST_F(SnapPreparation, StarterLinesOnlyOnTheOffencesFirstRunOrPass) {
  Game.OffensePlayCall = "DIVE";
  League.SlotPlayerStats[RealStatSet][Off][1].RushYards = 1000;
  League.SlotPlayerStats[RealStatSet][Off][1].RushAttempts = 250;
  {
    ScriptedDiceScope dice;
    dice->ExpectRoll(100, 2);
    PrepareScrimmageSnap();
  }
  EXPECT_EQ(Game.StartingOffenseLines[1][Off], StarterLine("RB", "Off1", "4.0"));
  EXPECT_EQ(League.SlotPlayerTraits[Off][1].StartsOnOffense[1], 1);
  EXPECT_EQ(League.SlotPlayerTraits[Def][21].StartsOnDefense[1], 1);
  EXPECT_FALSE(Game.StartingDefenseLines[1][Def].empty());

  // A second offensive snap of the same side never rebuilds the lines.
  League.PlayerLastNames[Off][1] = "Changed";
  League.SlotPlayerStats[GameStatSet][Off][1].RushAttempts = 1;
  {
    ScriptedDiceScope dice;
    dice->ExpectRoll(100, 2);
    PrepareScrimmageSnap();
  }
  EXPECT_EQ(Game.StartingOffenseLines[1][Off], StarterLine("RB", "Off1", "4.0"));
  // Clears the mark that the lines were recorded, which leaves the rush already made as the only
  // thing that stops a rebuild.
  Game.OffenseStartersRecorded[Off] = 0;
  {
    ScriptedDiceScope dice;
    dice->ExpectRoll(100, 2);
    PrepareScrimmageSnap();  // the offence already has a rush: still no line
  }
  EXPECT_EQ(Game.StartingOffenseLines[1][Off], StarterLine("RB", "Off1", "4.0"));
}

// A flag or play-end marker left by the last play never carries into the next snap: the flag
// line decides whether the next flagged play draws its own place.
TEST_F(SnapPreparation, TheLastPlaysFlagAndEndLinesAreCleared) {
  Game.OffensePlayCall = "DIVE";
  League.SlotPlayerStats[RealStatSet][Off][1].RushYards = 1000;
  League.SlotPlayerStats[RealStatSet][Off][1].RushAttempts = 250;
  Narration.FlagNarrationLine = 5;
  Narration.PlayEndLine = 7;
  {
    ScriptedDiceScope dice;
    dice->ExpectRoll(100, 2);
    PrepareScrimmageSnap();
  }
  EXPECT_EQ(Narration.FlagNarrationLine, 0);
  EXPECT_EQ(Narration.PlayEndLine, 0);
}

TEST_F(SnapPreparation, FirstDefenceOnTheFieldGetsPlainLines) {
  // A punt still brings the defence onto the field for the first time. Its line has the position
  // and the name but no rating, unlike the lines built on a run or pass.
  Game.OffensePlayCall = "PUNT";
  League.SlotPlayerStats[GameStatSet][Off][1].RushAttempts = 1;  // not the offence's first snap
  ScriptedDiceScope dice;
  dice->ExpectRoll(100, 2);
  PrepareScrimmageSnap();
  EXPECT_EQ(Game.StartingDefenseLines[1][Def], "   DE Def1                    ");
  EXPECT_TRUE(Game.StartingOffenseLines[1][Off].empty());
}

TEST_F(SnapPreparation, CanceledSnapOnlyWithTheClockStopped) {
  Game.OffensePlayCall = "DIVE";
  League.SlotPlayerStats[GameStatSet][Off][1].RushAttempts = 1;
  {
    ScriptedDiceScope dice;  // clock running: no cancel roll
    dice->ExpectRoll(100, 2);
    PrepareScrimmageSnap();
  }
  EXPECT_EQ(Game.PlayCanceled, 0);
  Game.ClockStopped = "Y";
  {
    ScriptedDiceScope dice;
    // A stopped clock adds a second draw, and a 1 in 2500 cancels the play.
    dice->ExpectRoll(100, 2).ExpectRoll(2500, 1);
    PrepareScrimmageSnap();
  }
  EXPECT_EQ(Game.PlayCanceled, 1);
  // A kneel is exempt even with the clock still stopped, so the cancel roll is not made. The 1
  // left by the snap before must also be cleared.
  Game.OffensePlayCall = "QBKNEEL";
  {
    ScriptedDiceScope dice;
    dice->ExpectRoll(100, 2);
    PrepareScrimmageSnap();
  }
  EXPECT_EQ(Game.PlayCanceled, 0);
}

TEST_F(SnapPreparation, PlayCategoryByCall) {
  League.SlotPlayerStats[GameStatSet][Off][1].RushAttempts = 1;
  Game.YardsToGoal = 10;  // no scramble draws inside the 20
  struct Case { const char* call; int category; };
  // A spike counts as a pass and a punt as category 1 at this stage; a delay gets 0, neither run
  // nor pass.
  for (const Case& c : {Case{"SHORT", 2}, Case{"HAILMARY", 2}, Case{"SPIKE", 2}, Case{"DIVE", 1}, Case{"PUNT", 1},
                        Case{"DELAY", 0}}) {
    Game.OffensePlayCall = c.call;
    ScriptedDiceScope dice;
    dice->ExpectRoll(100, 2);
    PrepareScrimmageSnap();
    EXPECT_EQ(Game.PlayCategory, c.category) << c.call;
  }
}

TEST_F(SnapPreparation, CushionByDepthAndCustomSettings) {
  Game.CoverageType = "ZONE";
  Game.CoverageDepth = "DEEP";
  Game.BallCarrierSlot = 3;
  Game.BallCarrier = 3;
  Game.CoveringDefender[3] = 28;
  ComputeCoverageCushion();
  EXPECT_EQ(Game.CoverageCushion, 5);
  EXPECT_EQ(Game.ReceiverCoverageDepth[3], "DEEP");

  Game.CoverageType = "MAN";
  Game.CoverageDepth = "CUSTOM";
  // Custom depth is worked out from the single receivers' settings. The results fit a 1 taking a
  // yard off and a 2 adding one: three ones give -3, and two ones with a 2 give -2 + 1 = -1.
  for (int p : {1, 3, 5}) Game.PlayerCoverageSetting[Off][p] = 1;
  ComputeCoverageCushion();
  EXPECT_EQ(Game.CoverageCushion, -3);
  EXPECT_EQ(Game.ReceiverCoverageDepth[3], "TIGHT");

  Game.PlayerCoverageSetting[Off][5] = 2;
  ComputeCoverageCushion();
  EXPECT_EQ(Game.CoverageCushion, -1);

  // With no receiver set, the custom depth is replaced by NORMAL in the game state itself. The
  // next step therefore has to choose its depth again.
  Game.PlayerCoverageSetting[Off].Fill(0);
  ComputeCoverageCushion();
  EXPECT_EQ(Game.CoverageCushion, 0);
  EXPECT_EQ(Game.CoverageDepth, "NORMAL");
  EXPECT_EQ(Game.ReceiverCoverageDepth[3], "NORMAL");

  Game.CoverageDepth = "TIGHT";
  ComputeCoverageCushion();
  EXPECT_EQ(Game.CoverageCushion, -5);
}

TEST_F(SnapPreparation, CaptionsNameTheCoverManOrShowUncovered) {
  Game.CoverageType = "MAN";
  Game.CoverageDepth = "NORMAL";
  Game.BallCarrierSlot = 3;
  Game.BallCarrier = 3;
  Game.CoveringDefender[3] = 28;  // the first cornerback
  Game.CoveringDefender[4] = 99;  // not on the field
  ComputeCoverageCushion();
  EXPECT_EQ(Game.OffenseMatchupTexts[3], "WR Off3 vs CB Def8 - NORMAL");
  EXPECT_EQ(Game.OffenseMatchupTexts[4], "TE Off4 UNCOVERED!  - 0");
  EXPECT_EQ(Game.ReceiverCoverageDepth[4], "0");
  EXPECT_EQ(Game.PlayCoverageType, "MAN");
}

// A cover man listed in two slots is named by the later one; each call reads the lineup
// the defence has at that moment.
TEST_F(SnapPreparation, CaptionNamesTheCoverMansLastSlotOfTheLineupNow) {
  struct Case { int otherSlot; const char* caption; };
  for (const Case& c : {Case{5, "WR Off3 vs CB Def8 - NORMAL"}, Case{10, "WR Off3 vs S Def8 - NORMAL"},
                        Case{11, "WR Off3 vs S Def8 - NORMAL"}}) {
    // Run again by hand to put the plain lineup back, because each case leaves player 28 in a
    // second slot.
    SetUp();
    Game.CoverageType = "MAN";
    Game.BallCarrierSlot = 3;
    Game.BallCarrier = 3;
    Game.CoveringDefender[3] = 28;  // the first cornerback, slot 8
    ComputeCoverageCushion();
    EXPECT_EQ(Game.OffenseMatchupTexts[3], "WR Off3 vs CB Def8 - NORMAL") << c.otherSlot;
    League.DefenseLineups[Def][1][c.otherSlot] = 28;
    ComputeCoverageCushion();
    EXPECT_EQ(Game.OffenseMatchupTexts[3], c.caption) << c.otherSlot;
  }
  // Taken off the field, he leaves his man uncovered; a zone caption has no depth.
  League.DefenseLineups[Def][1][8] = 0;
  League.DefenseLineups[Def][1][11] = 0;
  ComputeCoverageCushion();
  EXPECT_EQ(Game.OffenseMatchupTexts[3], "WR Off3 UNCOVERED!  - 0");
  Game.CoverageType = "ZONE";
  League.DefenseLineups[Def][1][9] = 28;
  ComputeCoverageCushion();
  EXPECT_EQ(Game.OffenseMatchupTexts[3], "WR Off3 vs CB Def8");
}

// Every caption is the plain join of its pieces, whatever the names' lengths, with padded
// names trimmed; a shorter caption replaces a longer one whole, and an emptied slot's is empty.
TEST_F(SnapPreparation, CaptionsOfEveryLengthMatchThePlainJoin) {
  Game.CoverageType = "MAN";
  Game.CoverageDepth = "NORMAL";
  Game.CoveringDefender[3] = 28;  // slot 8, "CB"
  Game.CoveringDefender[4] = 0;   // uncovered
  // Builds the expected caption by simple appending. The uncovered text ends in a blank and the
  // dash begins with one, hence the two blanks before the dash.
  const auto plain = [](std::string_view label, std::string_view name, std::string_view coverLabel,
                        std::string_view coverName, std::string_view depth) {
    std::string text;
    text.append(label).append(" ").append(name);
    if (coverLabel.empty()) text.append(" UNCOVERED! ");
    else text.append(" vs ").append(coverLabel).append(" ").append(coverName);
    return text.append(" - ").append(depth);
  };
  // Names grow from 1 to 90 characters and the cover man's from 1 to 46. The letter changes with
  // the length, so text left over from an earlier round would be noticed.
  for (std::size_t n = 1; n <= 90; ++n) {
    const std::string name(n, static_cast<char>('a' + n % 26));
    const std::string cover(n / 2 + 1, static_cast<char>('A' + n % 26));
    League.PlayerLastNames[Off][3] = "  " + name + "   ";
    League.PlayerLastNames[Off][4] = name;
    League.PlayerLastNames[Def][28] = cover + "      ";
    // The uncovered slot 4 wrote a depth of 0 in the round before, so the depths are refilled to
    // start each round alike.
    Game.ReceiverCoverageDepth.Fill("NORMAL");
    ComputeCoverageCushion();
    ASSERT_EQ(Game.OffenseMatchupTexts[3], plain("WR", name, "CB", cover, "NORMAL")) << n;
    ASSERT_EQ(Game.OffenseMatchupTexts[4], plain("TE", name, "", "", "0")) << n;
  }
  League.PlayerLastNames[Off][3] = "Off3";
  League.PlayerLastNames[Def][28] = "Def8";
  ComputeCoverageCushion();
  EXPECT_EQ(Game.OffenseMatchupTexts[3], "WR Off3 vs CB Def8 - NORMAL");
  // A receiver slot emptied leaves its caption empty.
  League.OffenseLineups[Off][1][3] = 0;
  ComputeCoverageCushion();
  EXPECT_EQ(Game.OffenseMatchupTexts[3], "");
}

TEST_F(SnapPreparation, NoScrambleInsideTheTwentyOnTrickPassesOrWithoutRuns) {
  Game.PlayCategory = 2;
  PlayerSeasonStats& qb = League.SlotPlayerStats[RealStatSet][Off][6];
  qb.PassAttempts = 400;
  qb.RushAttempts = 80;
  qb.RushYards = 500;
  struct Case { const char* call; int yardsToGoal; };
  // The short pass at exactly 20 yards shows that the limit itself is already inside. The other
  // three are barred by their call from 60 yards out.
  for (const Case& c : {Case{"SHORT", 20}, Case{"HAILMARY", 60}, Case{"RBPASS", 60}, Case{"FAKEPASS", 60}}) {
    Game.OffensePlayCall = c.call;
    Game.YardsToGoal = static_cast<int16_t>(c.yardsToGoal);
    // A marker that means no scramble was decided: the function writes the yards only when the
    // quarterback runs.
    Game.QbScrambleYards = 77;
    ScriptedDiceScope dice;  // nothing drawn
    DecideQuarterbackScramble();
    EXPECT_EQ(Game.QbScrambleYards, 77) << c.call;
  }
  // A passer without real rushes never scrambles.
  qb.RushAttempts = 0;
  qb.RushYards = 0;
  Game.OffensePlayCall = "SHORT";
  Game.YardsToGoal = 60;
  SeedRandom(14);
  for (int i = 0; i < 2000; ++i) {
    Game.QbScrambleYards = 77;
    DecideQuarterbackScramble();
    ASSERT_EQ(Game.QbScrambleYards, 77);
  }
}

TEST_F(SnapPreparation, ScrambleShareOfAPocketPasserAndOfARunner) {
  Game.PlayCategory = 2;
  Game.OffensePlayCall = "MEDIUM";
  Game.YardsToGoal = 60;
  PlayerSeasonStats& qb = League.SlotPlayerStats[RealStatSet][Off][6];
  qb.PassAttempts = 500;
  qb.RushAttempts = 10;
  qb.RushYards = 20;
  SeedRandom(99);
  int scrambles = 0, longOnes = 0;
  const int plays = 20000;
  for (int i = 0; i < plays; ++i) {
    Game.QbScrambleYards = 77;
    DecideQuarterbackScramble();
    if (Game.QbScrambleYards != 77) ++scrambles;
  }
  // The bound is 2000 + 200 = 2200 of 20000 plays: the cap of 10 percent plus a margin of 1
  // percent for chance.
  EXPECT_LE(scrambles, plays / 10 + plays / 100);  // odds at most 100 in 1000

  qb.RushAttempts = 100;
  qb.RushYards = 600;
  scrambles = longOnes = 0;
  for (int i = 0; i < plays; ++i) {
    Game.QbScrambleYards = 77;
    DecideQuarterbackScramble();
    if (Game.QbScrambleYards == 77) continue;
    ++scrambles;
    // An ordinary scramble is worth -3 to 0 yards here, so anything outside that range counts as a
    // long one. With 1500 scrambles, the checks below would want between 75 and 300 of them.
    if (Game.QbScrambleYards > 0 || Game.QbScrambleYards < -3) ++longOnes;
  }
  EXPECT_GT(scrambles, plays / 20);
  EXPECT_GT(longOnes, scrambles / 20);
  EXPECT_LT(longOnes, scrambles / 5);  // about one scramble in ten is long
}

}  // namespace
}  // namespace gv
