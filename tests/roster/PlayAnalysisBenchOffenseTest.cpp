// The bench's frame and offensive set-up: the window's size, the team order, the player
// captions, the option labels with their interlocks and the backfield sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameState.h"
#include "roster/PlayAnalysisBench.h"
#include <utility>

#include "league/ProgramState.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// These tests cover the bench's layout helpers, which are judged by their return values, and its
// offensive option and backfield clicks, which are judged by what they leave in Game and
// PlayAnalysisBoard. An option lives in both places, as a play field and as a lit label, so the
// tests check that the two agree after an interlock switches something off. The loops over option
// pairs and refusals call ResetProgramState for each case, so nothing carries over from the case
// before. Elsewhere a test clicks several options in a row, and the order of those clicks is part
// of what it checks.
TEST(PlayAnalysisFrame, WindowFitsTheScreen) {
  const PlayAnalysisWindowSize full = PlayAnalysisFitWindow(1920, 1080);
  // The height bound decides here: 0.85 * 1080 is 918 high and 1863.54 wide, which is still below
  // 0.98 * 1920 = 1881.6.
  EXPECT_NEAR(full.Width, 0.85 * 1080 * 2.03, 1e-9);
  EXPECT_NEAR(full.Height, full.Width / 2.03, 1e-9);
  // The scales come to about 0.095, so they get a tighter tolerance than the sizes in pixels.
  EXPECT_NEAR(full.ScaleX, full.Width / 19665, 1e-12);
  EXPECT_NEAR(full.ScaleY, full.Height / 9660, 1e-12);
  // A screen too narrow for the height bound gives a window as wide as the screen allows, of
  // the same shape (at 1280 by 800 and 1024 by 768 the height bound would run past the edge).
  for (const auto& [w, h] : {std::pair{1024.0, 768.0}, std::pair{1280.0, 800.0}}) {
    // At 1024 by 768 the height bound would give a width of 1325.18, so the width becomes 0.98 *
    // 1024 = 1003.52 and the height about 494.3, under the limit of 652.8.
    const PlayAnalysisWindowSize small = PlayAnalysisFitWindow(w, h);
    EXPECT_NEAR(small.Width, 0.98 * w, 1e-9) << w;
    EXPECT_NEAR(small.Height, small.Width / 2.03, 1e-9) << w;
    EXPECT_LE(small.Height, 0.85 * h) << w;
  }
  EXPECT_EQ(PlayAnalysisFitWindow(0, 0).Width, 0);
}

TEST(PlayAnalysisFrame, TeamsInCityOrderSkippingBlanks) {
  // Index i is team i + 1, so "Alpha" at 4 and 191 gives teams 5 and 192. Equal names keep the
  // lower number first, and a name made of spaces is skipped like an empty one.
  std::vector<std::string> cities(192, "   ");
  cities[0] = "Zeta City";
  cities[4] = "Alpha";
  cities[9] = "Midtown";
  cities[191] = "Alpha";
  EXPECT_EQ(PlayAnalysisSortedTeams(cities), (std::vector<int>{5, 192, 10, 1}));
  EXPECT_TRUE(PlayAnalysisSortedTeams(std::vector<std::string>(192, "")).empty());
}

// A short name gets its position in front. At ten letters the position is left out, twelve letters
// still show in full, and thirteen are cut to the first ten plus "..". The star goes directly
// before the name in both forms.
TEST(PlayAnalysisOffense, PlayerCaptionsByNameLength) {
  EXPECT_EQ(PlayAnalysisPlayerCaption("Smith", "RB", false), " RB Smith");
  EXPECT_EQ(PlayAnalysisPlayerCaption("Smith", "RB", true), " RB *Smith");
  EXPECT_EQ(PlayAnalysisPlayerCaption("Abcdefghij", "WR", false), "Abcdefghij");
  EXPECT_EQ(PlayAnalysisPlayerCaption("Abcdefghijkl", "WR", false), "Abcdefghijkl");
  EXPECT_EQ(PlayAnalysisPlayerCaption("Abcdefghijklm", "WR", true), "*Abcdefghij..");
}

class PlayAnalysisOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    Game.StrongSide = "R";
    Game.YardsToGoal = 70;
  }
};

// The pairs are tried in both directions, because the option clicked last must win whichever it
// is. The second half checks that the play fields follow the labels.
TEST_F(PlayAnalysisOptions, PairsThatExcludeEachOther) {
  struct Case {
    int first, second;
  };
  for (const Case c : {Case{1, 3}, Case{3, 1}, Case{2, 4}, Case{4, 2}, Case{6, 7}, Case{7, 6}}) {
    ResetProgramState();
    ASSERT_TRUE(PlayAnalysisOptionClick(c.first));
    ASSERT_TRUE(PlayAnalysisOptionClick(c.second));
    EXPECT_FALSE(PlayAnalysisBoard.OptionOn[c.first]) << c.first << "/" << c.second;
    EXPECT_TRUE(PlayAnalysisBoard.OptionOn[c.second]);
  }
  ResetProgramState();
  PlayAnalysisOptionClick(1);
  PlayAnalysisOptionClick(3);
  EXPECT_EQ(Game.ShotgunFormation, "N");
  // The pistol is stored as a number, while the shotgun, play action and run counter are "Y" or
  // "N" texts.
  EXPECT_EQ(Game.PistolFormation, 1);
  PlayAnalysisOptionClick(2);
  PlayAnalysisOptionClick(4);
  EXPECT_EQ(Game.PlayAction, "N");
  EXPECT_EQ(Game.RunCounter, "Y");
  PlayAnalysisOptionClick(4);
  EXPECT_EQ(Game.RunCounter, "N");
}

// Backfield set 4 blocks the shotgun outright, while set 1 gives way to it and is replaced by set
// 0.
TEST_F(PlayAnalysisOptions, ShotgunWithTheBackfieldSets) {
  Game.BackfieldSet = 4;  // unbalanced line
  EXPECT_FALSE(PlayAnalysisOptionClick(1));
  EXPECT_EQ(Game.ShotgunFormation, "N");
  EXPECT_FALSE(PlayAnalysisBoard.OptionOn[1]);
  Game.BackfieldSet = 1;  // I-formation: back to split backs, then shotgun
  PlayAnalysisBoard.BackfieldRow = 1;
  EXPECT_TRUE(PlayAnalysisOptionClick(1));
  EXPECT_EQ(Game.BackfieldSet, 0);
  EXPECT_EQ(PlayAnalysisBoard.BackfieldRow, 0);
  EXPECT_EQ(Game.ShotgunFormation, "Y");
}

// Option 15 is the rollout and option 9 the safe play. With 15 yards to go the rollout survives;
// with 30 it is switched off.
TEST_F(PlayAnalysisOptions, SafeSwitchesRolloutOffOnlyFarFromGoal) {
  PlayAnalysisOptionClick(15);
  Game.YardsToGoal = 15;
  PlayAnalysisOptionClick(9);
  EXPECT_EQ(Game.QbRollout, "Y");
  // This click turns option 9 off, so that the next one switches it on again at the new distance.
  PlayAnalysisOptionClick(9);
  Game.YardsToGoal = 30;
  PlayAnalysisOptionClick(9);
  EXPECT_EQ(Game.QbRollout, "N");
  EXPECT_FALSE(PlayAnalysisBoard.OptionOn[15]);
}

// The counter was lit while the rollout was on; taking the rollout away has to clear both its
// label and its field.
TEST_F(PlayAnalysisOptions, RolloutOffDarkensTheRunCounter) {
  PlayAnalysisOptionClick(15);
  PlayAnalysisOptionClick(4);
  PlayAnalysisOptionClick(15);
  EXPECT_EQ(Game.RunCounter, "N");
  EXPECT_FALSE(PlayAnalysisBoard.OptionOn[4]);
}

// Tempo 1 and no-huddle (option 14) are tried one at a time. No-huddle is still on at the last
// click, so the injury flag alone lifts the refusal.
TEST_F(PlayAnalysisOptions, HardCountRefusedInHurryUpOrNoHuddleUnlessAfterAnInjury) {
  Game.OffenseTempo = 1;
  EXPECT_FALSE(PlayAnalysisOptionClick(11));
  Game.OffenseTempo = 0;
  PlayAnalysisOptionClick(14);
  EXPECT_FALSE(PlayAnalysisOptionClick(11));
  EXPECT_EQ(Game.HardCountOn, 0);
  Game.InjuryOnLastPlay = 1;
  EXPECT_TRUE(PlayAnalysisOptionClick(11));
  EXPECT_EQ(Game.HardCountOn, 1);
}

// The caption names the side a click would switch to, while the tip names the side now in use, so
// the two always show opposite sides here.
TEST_F(PlayAnalysisOptions, NoHuddleEndsTheSlowTempoAndStrongSideSwitches) {
  PlayAnalysisBoard.SlowChecked = true;
  Game.OffenseTempo = 3;
  PlayAnalysisOptionClick(14);
  EXPECT_EQ(Game.OffenseTempo, 0);
  EXPECT_FALSE(PlayAnalysisBoard.SlowChecked);
  EXPECT_EQ(PlayAnalysisStrongCaption(), "Strong-L");
  EXPECT_EQ(PlayAnalysisStrongTip(), "Currently playing strong right");
  PlayAnalysisOptionClick(12);
  EXPECT_EQ(Game.StrongSide, "L");
  EXPECT_EQ(PlayAnalysisStrongCaption(), "Strong-R");
  EXPECT_EQ(PlayAnalysisStrongTip(), "Currently playing strong left");
}

// The second row starts with 2 and is still refused for too few backs, so the first figure alone
// does not decide. The three-receiver refusal lands on set 1, the others on set 0.
TEST(PlayAnalysisBackfield, RefusalsFallBack) {
  struct Case {
    int row;
    PlayAnalysisBackfieldFacts facts;
    const char* message;
    int after;
  };
  const Case cases[] = {
      {1, {1, 1, 3, 1, 0, 0}, "You must have two RB's for this formation!", 0},
      {1, {2, 1, 2, 1, 1, 0}, "You must have two RB's for this formation!", 0},
      {2, {2, 2, 2, 1, 1, 0}, "You must have three WR's for this formation!", 1},
      {4, {1, 1, 3, 0, 0, 0}, "You must have 1 TE for this formation!", 0},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    test::Messages().log.clear();
    EXPECT_FALSE(PlayAnalysisBackfieldClick(c.row, c.facts)) << c.row;
    // Falling back must not raise a second message, and the text also serves as the title.
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, c.message);
    EXPECT_EQ(test::Messages().log[0].title, c.message);
    EXPECT_EQ(Game.BackfieldSet, c.after) << c.row;
    EXPECT_EQ(PlayAnalysisBoard.BackfieldRow, c.after);
  }
}

// Sets 2 and 3 turn the strong side to "R" and "L", and set 6 brings a direct snap to slot 2 along
// with the shotgun.
TEST(PlayAnalysisBackfield, AcceptedSets) {
  Game.StrongSide = "L";
  EXPECT_TRUE(PlayAnalysisBackfieldClick(2, {1, 1, 3, 1, 0, 0}));
  EXPECT_EQ(Game.StrongSide, "R");
  EXPECT_TRUE(PlayAnalysisBackfieldClick(3, {1, 1, 3, 1, 0, 0}));
  EXPECT_EQ(Game.StrongSide, "L");
  EXPECT_TRUE(PlayAnalysisBackfieldClick(6, {1, 1, 3, 1, 0, 0}));
  EXPECT_EQ(Game.BackfieldSet, 6);
  EXPECT_EQ(Game.DirectSnapSlot, 2);
  EXPECT_EQ(Game.ShotgunFormation, "Y");
  EXPECT_TRUE(PlayAnalysisBackfieldClick(0, {3, 3, 0, 2, 0, 2}));
  // The clicked row is not always the stored set: row 0 with these facts gives set 7, and the
  // direct snap is cleared.
  EXPECT_EQ(Game.BackfieldSet, 7);
  EXPECT_EQ(Game.DirectSnapSlot, 0);
  EXPECT_TRUE(test::Messages().log.empty());
}

}  // namespace
}  // namespace gv
