/*
 * Calls the planners of pass plays, receiver routes, interceptions, kicks and fumble recoveries
 * directly and checks the frames they leave behind. The fixture writes an alignment into row 0 of
 * the global Display tables, indexed [frame][slot], and starts a plan from it. A test then adjusts
 * the global Game, League and Video state, fixes the presentation dice and calls a planner.
 * Results are read back from the position tables and from counters such as Video.VideoFrameCount.
 * Where the dice are scripted, the order of draws is part of what is tested; where they are
 * seeded, the tests accept a range or repeat over several seeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "session/DisplayState.h"
#include "display/video/PlayVideo.h"
#include "display/video/VideoInternal.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "engine/specialteams/KickoffState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;
using test::ScriptedPresentationDiceScope;

// Every roll at its highest value: no "1 in n" happens.
class Highest final : public DiceSource {
 public:
  double Uniform() override { return 0.999999; }
  int32_t Roll(int32_t n) override { return n; }
};

// Scripts the first presentation draws and answers the rest with the highest rolls.
struct FirstDraws {
  // The callback turns whatever the script reports into a test failure without ending the test, so
  // the remaining frames are still compared.
  FirstDraws() : dice(std::make_shared<ScriptedDice>([](const std::string& f) { ADD_FAILURE() << f; })) {
    dice->AnswerPastTheEndFrom(std::make_shared<Highest>());
    SetPresentationDiceSource(dice);
  }
  // The dice source is global, so it is taken away on scope exit, even when an ASSERT leaves the
  // test early. It is set to null, not to an earlier source, so this scope should not be nested
  // inside another one.
  ~FirstDraws() { SetPresentationDiceSource(nullptr); }
  // Returns itself so that draws can be chained in the order the planner asks for them.
  FirstDraws& Roll(int n, int v) {
    dice->ExpectRoll(n, v);
    return *this;
  }
  std::shared_ptr<ScriptedDice> dice;
};

// Gives the planners a pass play by side 1 with slot 6 as passer and slot 4 as target. Laterals in
// row 0 have the opposite sign to those of the planned frames: slot 3 lines up at -16 here and
// stands at 16 in frame 2.
class PassVideoPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 1;
    Game.DefenseFormation = 1;
    Game.YardsToGoal = 60;
    Game.PlayCategory = 2;
    Game.FumbleResult = "N";
    // Roster numbers equal field slots for both teams, so a value such as BallCarrier = 4 means
    // the same man in the lineup tables and in the position tables.
    for (int s = 1; s <= 11; ++s) {
      League.OffenseLineups[1][1][s] = static_cast<uint8_t>(s);
      League.DefenseLineups[2][1][s] = static_cast<uint8_t>(s);
      // Positions are stored here padded with blanks, while the depth-class test writes a bare
      // "WR". Both forms have to be recognised as the same position.
      League.SlotPlayerIds[1][s].OffensePosition = s <= 5 ? "WR  " : "OL";
    }
    League.SlotPlayerIds[1][6].OffensePosition = "QB";
    const double ox[12] = {0, 20, 0, -16, 10, -10, 0, 6.4, 3.2, 0, -3.2, -6.4};
    const double oy[12] = {0, -1, -6, -1, -1, -1, -2.7, 0, 0, 0, 0, 0};
    const double dx[12] = {0, 6, 2, -2, -6, 8, 0, -8, 14, -14, 5, -5};
    const double dy[12] = {0, 0, 0, 0, 0, -4, -4, -4, -7, -7, -12, -12};
    for (int s = 1; s <= 11; ++s) {
      Display.VideoOffenseX[0][s] = ox[s];
      Display.VideoOffenseY[0][s] = oy[s];
      Display.VideoDefenseX[0][s] = dx[s];
      Display.VideoDefenseY[0][s] = dy[s];
    }
    // Row 0 must be filled before this point, because the start frame is taken from it. Clearing
    // comes first so that no cell of an earlier plan survives.
    video::ClearVideoPlan();
    video::StartVideoPlanFromAlignment();
    Game.OffensePlayCall = "MEDIUM";
    Game.PassRoute = Game.PlayedPassRoute = "OUT";
    Game.PlayedOffenseCall = "MEDIUM";
    // The planners are called without the driver, so the video's working copy in Work is set by
    // hand beside the Game values.
    Video.Work.PassRoute = "OUT";
    Video.Work.BallCarrierSlot = 4;
    Game.BallCarrier = Game.PlayBallCarrier = 4;
    Game.PasserSlot = 6;
    Video.VideoFrameCount = 2;
  }
  static double X(int f, int s) { return Display.VideoOffenseX[f][s]; }
  static double Y(int f, int s) { return Display.VideoOffenseY[f][s]; }
};

// ---- Receiver routes ----

TEST_F(PassVideoPathsTest, AWideReceiversLongSlantSkipsFrameSixAndEndsAtAThirdOfHisLateral) {
  Display.VideoOffenseX[0][3] = 9;
  ScriptedPresentationDiceScope dice;
  // The first draw picks the depth class (20 is LONG for a wide receiver) and the second the route
  // (1 is SLANT). With the two draws after that the route ends 20 yards deep.
  dice->ExpectRoll(100, 20).ExpectRoll(5, 1).ExpectRoll(3, 2).ExpectRoll(6, 3);
  PlanReceiverDecoyRoutes(3);
  // From a lateral of 9 the slant closes in to 9 / 3 = 3, on the mirrored side. Frame 6 is left
  // without a position, so RouteFrames is 5 for the planned frames 2, 3, 4, 5 and 7.
  const double want[6][2] = {{-9, 3}, {-8, 6}, {-6, 11}, {-5, 15}, {VideoNoPosition, VideoNoPosition}, {-3, 20}};
  for (int f = 2; f <= 7; ++f) {
    SCOPED_TRACE(f);
    EXPECT_DOUBLE_EQ(X(f, 3), want[f - 2][0]);
    EXPECT_DOUBLE_EQ(Y(f, 3), want[f - 2][1]);
  }
  EXPECT_EQ(Video.RouteFrames, 5);
  EXPECT_DOUBLE_EQ(Video.ReceiverLastLateral[3], -3);
  EXPECT_TRUE(dice->Finish());
}

// The rolls stand in pairs on both sides of a boundary. A wide receiver is SHORT up to 10, LONG
// from 11 to 31, BOMB from 32 to 75 and MEDIUM from 76. Moving a boundary in the planner by one
// breaks the matching pair.
TEST_F(PassVideoPathsTest, ADecoysDepthClassIsDrawnByHisPosition) {
  // The class shows in the frames a hitch takes: SHORT 2, MEDIUM 3, LONG 5, BOMB 6.
  struct Case {
    const char* position;
    int roll, frames;
  } cases[] = {{"WR", 10, 2}, {"WR", 11, 5}, {"WR", 31, 5}, {"WR", 32, 6}, {"WR", 75, 6}, {"WR", 76, 3},
               {"TE", 62, 5}, {"TE", 63, 3}, {"HB", 62, 5}, {"HB", 63, 3}, {"RB", 95, 2}, {"RB", 96, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.position) + " " + std::to_string(c.roll));
    League.SlotPlayerIds[1][2].OffensePosition = c.position;
    // Reset so that a count left by the previous case cannot pass for this one.
    Video.RouteFrames = 0;
    FirstDraws dice;
    dice.Roll(100, c.roll).Roll(5, 2);
    PlanReceiverDecoyRoutes(2);
    EXPECT_EQ(Video.RouteFrames, c.frames);
  }
}

TEST_F(PassVideoPathsTest, ADecoyThatDrawsTheCalledRouteRunsAHitch) {
  // Slot 3 is the decoy, since the target is slot 4. His drawn SLANT equals the called route, so
  // he keeps his lateral of 16, reaches depth 3 in frame 3 and has no frame 4.
  Video.Work.PassRoute = "SLANT";
  ScriptedPresentationDiceScope dice;
  dice->ExpectRoll(100, 5).ExpectRoll(5, 1).ExpectRoll(3, 1);  // SHORT, SLANT, depth 3
  PlanReceiverDecoyRoutes(3);
  EXPECT_EQ(Video.RouteFrames, 2);
  EXPECT_DOUBLE_EQ(X(2, 3), 16);
  EXPECT_DOUBLE_EQ(Y(3, 3), 3);
  EXPECT_FALSE(video::IsSet(X(4, 3)));
  EXPECT_TRUE(dice->Finish());
}

TEST_F(PassVideoPathsTest, AShortOutOnTheNarrowSideIsHeldOffTheSidelineInWholeYards) {
  Game.BallHash = "L";
  // The sideline on his side lies at -15.3. The receiver starts at -12 after mirroring and moves
  // out by a single yard to -13, so the cut stays inside the limit and on a whole yard.
  Video.LateralLimitLow = -15.3;
  Video.LateralLimitHigh = 22.3;
  Display.VideoOffenseX[0][4] = 12;
  Game.OffensePlayCall = Game.PlayedOffenseCall = "SHORT";
  Video.Work.PassDepth = Game.PassDepth = 5;
  // No draw is scripted, so the highest roll answers them all.
  FirstDraws dice;
  PlanReceiverDecoyRoutes(4);
  EXPECT_DOUBLE_EQ(X(2, 4), -12);
  EXPECT_DOUBLE_EQ(X(3, 4), -12);
  EXPECT_DOUBLE_EQ(X(4, 4), -13);
  EXPECT_DOUBLE_EQ(Y(4, 4), 5);
  EXPECT_EQ(Video.TargetRouteFrames, 3);
  EXPECT_EQ(Game.PassDepth, 5);
}

TEST_F(PassVideoPathsTest, OnAScrambleTheRouteKeepsOffTheSidelineByTheFinish) {
  struct Case {
    const char* outOfBounds;
    // Unheld he would run at -14. With the play ending out of bounds he is kept 2.5 yards inside
    // the limit (-15.3 + 2.5 = -12.8), otherwise 4 yards (-11.3).
    double lateral;
  } cases[] = {{"Y", -12.8}, {"N", -11.3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outOfBounds);
    Game.EndedOutOfBounds = c.outOfBounds;
    Video.LateralLimitLow = -15.3;
    Video.VideoFrameCount = 10;
    Display.VideoOffenseX[0][3] = 14;
    FirstDraws dice;
    dice.Roll(100, 20).Roll(5, 2).Roll(3, 1).Roll(6, 3);  // LONG, FLY
    PlanReceiverDecoyRoutes(3);
    for (int f = 2; f <= 6; ++f) EXPECT_DOUBLE_EQ(X(f, 3), c.lateral) << f;
  }
}

// ---- The pass play ----

TEST_F(PassVideoPathsTest, ACompletionRunsOnAfterTheCatchInFourYardSteps) {
  SeedPresentation(7);
  ScriptedDiceScope gameDice;  // the video draws none of the game's dice
  Game.PassResult = "C";
  // A catch at 12 leaves 8 yards to run. At 4 yards a frame that takes two frames, 16 and 20, so
  // the gain is reached in frame arrival + 3, which is also the frame count.
  Game.YardsGained = 20;
  Video.Work.PassDepth = Game.PassDepth = 12;
  Video.Work.PassRoute = Game.PassRoute = "HITCH";
  PlanPassPlayVideoPaths();
  const int arrival = Video.CatchFrame - 1;
  EXPECT_DOUBLE_EQ(Video.CatchRunStep, 4);
  EXPECT_EQ(Video.VideoFrameCount, arrival + 3);
  for (int f = arrival; f <= arrival + 4; ++f) EXPECT_EQ(Video.VideoBallHolder[f], 4) << f;
  // The third run frame lies past the count and is not played; the defence's planner puts
  // the tackle at the gain.
  EXPECT_DOUBLE_EQ(Y(arrival + 4, 4), 24);
  EXPECT_DOUBLE_EQ(Y(arrival + 3, 4), 20);
  EXPECT_EQ(Game.PassDepth, 12);
  EXPECT_EQ(Game.PassRoute, "HITCH");
  // The fixture sets the carrier slot in Work and not in Game, so a zero here shows that the
  // planner did not write its own slot back.
  EXPECT_EQ(Game.BallCarrierSlot, 0);
}

TEST_F(PassVideoPathsTest, ASackDropsThePasserByItsLengthAndAScreenAtNine) {
  struct Case {
    const char* call;
    int gained;
    // The presentation dice choose among these values, so membership is tested instead of
    // equality. The drop and the pocket are checked separately; which drop goes with which pocket
    // is not.
    std::vector<double> drops, pockets;
  } cases[] = {{"LONG", -3, {-5, -6}, {0, -1}},
               {"LONG", -10, {-8, -9}, {-2, -3}},
               {"SCREEN", -10, {-9}, {0}}};
  for (const Case& c : cases)
    for (int seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(std::string(c.call) + " " + std::to_string(c.gained) + " seed " + std::to_string(seed));
      SeedPresentation(seed);
      // The plan is rebuilt for each seed, or the passer's frame 2 from the previous seed could
      // satisfy the check.
      video::ClearVideoPlan();
      video::StartVideoPlanFromAlignment();
      Game.OffensePlayCall = c.call;
      Game.PassResult = "K";
      Game.YardsGained = static_cast<int16_t>(c.gained);
      Video.Work.PassDepth = 20;
      PlanPassPlayVideoPaths();
      EXPECT_NE(std::find(c.drops.begin(), c.drops.end(), Y(2, 6)), c.drops.end()) << Y(2, 6);
      EXPECT_NE(std::find(c.pockets.begin(), c.pockets.end(), Video.PocketDepth), c.pockets.end());
    }
}

TEST_F(PassVideoPathsTest, ASpikePlansNothing) {
  Game.OffensePlayCall = "SPIKE";
  ScriptedPresentationDiceScope dice;
  PlanPassPlayVideoPaths();
  // This is the fixture's own count, so the planner returned without touching it.
  EXPECT_EQ(Video.VideoFrameCount, 2);
  for (int f = 2; f <= VideoMaxFrames; ++f)
    for (int s = 1; s <= 11; ++s) ASSERT_FALSE(video::IsSet(X(f, s)) || video::IsSet(Y(f, s)));
}

TEST_F(PassVideoPathsTest, ThePasserStaysInThePocketOnEveryThrownBall) {
  for (const char* result : {"C", "I", "X"}) {
    for (int seed = 1; seed <= 10; ++seed) {
      SCOPED_TRACE(std::string(result) + " seed " + std::to_string(seed));
      SeedPresentation(seed);
      video::ClearVideoPlan();
      video::StartVideoPlanFromAlignment();
      // Needed for the "X" result, where the interceptor's slot is read; it does no harm to the
      // other two.
      Video.InterceptorFieldSlot = 3;
      Game.PassResult = result;
      Game.YardsGained = 14;
      Game.PassAirYards = 12;
      Game.PasserScrambled = seed % 2 ? "Y" : "N";
      Video.Work.PassDepth = 12;
      PlanPassPlayVideoPaths();
      // The check runs ten frames past the count, since planners may fill cells beyond the last
      // played frame. Cells without a position are skipped because the marker value is no real
      // depth.
      for (int f = 3; f <= Video.VideoFrameCount + 10; ++f)
        if (video::IsSet(Y(f, 6))) {
          EXPECT_LE(Y(f, 6), -2) << f;
        }
    }
  }
}

// ---- The interception ----

TEST_F(PassVideoPathsTest, AnInterceptionReturnAddsAFrameForEachSevenYards) {
  struct Case {
    int ret, added;
    // A 20-yard return holds two whole sevens, so frame 7 is at 15 - 7 = 8 and frame 8 at 15 - 11
    // = 4, which is 14 yards less the 3 of the last frame. A 4-yard return still gets one frame.
    // Without a return nothing is added and frame 6 itself lies 3 yards deeper, at 18.
    std::vector<double> depths;  // the interceptor's depth in the added frames, then the last
  } cases[] = {{20, 2, {-7, -11}}, {0, 0, {3}}, {12, 1, {-4}}, {4, 1, {-1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ret);
    video::ClearVideoPlan();
    video::StartVideoPlanFromAlignment();
    SeedPresentation(3);
    Video.InterceptorFieldSlot = 2;
    Video.VideoFrameCount = 6;
    Game.PassAirYards = 15;
    Game.InterceptionReturnYards = c.ret;
    Game.TouchdownScored = "N";
    PlanInterceptionVideoEnding();
    EXPECT_EQ(Video.VideoFrameCount, 6 + c.added);
    EXPECT_EQ(Video.VideoBallHolder[6], 2);
    // With no added frame the single expected depth belongs to frame 6.
    const int first = c.added == 0 ? 6 : 7;
    for (std::size_t k = 0; k < c.depths.size(); ++k)
      EXPECT_DOUBLE_EQ(Display.VideoDefenseY[first + k][2], 15 + c.depths[k]) << k;
  }
}

TEST_F(PassVideoPathsTest, AnOutToTheRightSideIsPickedOffOnTheLeft) {
  for (int seed = 1; seed <= 15; ++seed) {
    SCOPED_TRACE(seed);
    video::ClearVideoPlan();
    video::StartVideoPlanFromAlignment();
    SeedPresentation(seed);
    Video.InterceptorFieldSlot = 2;
    Video.VideoFrameCount = 6;
    Video.Work.PassRoute = "OUT";
    Display.VideoOffenseX[0][4] = 10;
    Game.PassAirYards = 15;
    Game.InterceptionReturnYards = 0;
    PlanInterceptionVideoEnding();
    const double x5 = Display.VideoDefenseX[5][2], x6 = Display.VideoDefenseX[6][2];
    // The target lined up at 10, which is -10 in planned frames. Frame 5 may lie within 2 yards of
    // -9 and the last frame within 2 yards of -11, so the negative sign is what proves the side.
    EXPECT_GE(x5, -11);
    EXPECT_LE(x5, -7);
    EXPECT_GE(x6, -13);
    EXPECT_LE(x6, -9);
  }
}

// ---- Kicks ----

TEST_F(PassVideoPathsTest, APuntPlansItsFramesByTheKicksResult) {
  struct Case {
    const char* code;
    int returned, frames;
  } cases[] = {{"TB", 0, 3}, {"FC", 0, 5}, {"OB", 0, 5}, {"RET", 0, 6}, {"RET", 12, 10}, {"BK", 0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    video::ClearVideoPlan();
    // The holders are emptied here as well, so a holder of the previous kick cannot be taken for
    // one of this kick.
    Video.VideoBallHolder = {};
    SeedPresentation(5);
    Game.PlayCategory = 3;
    Game.KickResultCode = c.code;
    Game.KickDistance = 40;
    Game.KickReturnYards = static_cast<int16_t>(c.returned);
    Video.VideoYardWidth = 100;
    PlanPuntVideoPaths();
    EXPECT_EQ(Video.VideoFrameCount, c.frames);
    if (std::string(c.code) == "TB") { EXPECT_DOUBLE_EQ(Display.VideoDefenseY[3][1], 95 - 60); }
    // The returner ends at the kick's length less the return: 40 - 12 = 28 in frame 10, or 40 in
    // frame 6 without a return.
    if (std::string(c.code) == "RET") { EXPECT_DOUBLE_EQ(Display.VideoDefenseY[c.frames][1], 40 - c.returned); }
  }
}

TEST_F(PassVideoPathsTest, ABlockedPuntPlansOnlyTheBlockerWhoHoldsTheBallFromFrameFour) {
  Game.PlayCategory = 3;
  Game.KickResultCode = "BK";
  for (int seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    video::ClearVideoPlan();
    Video.VideoBallHolder = {};
    SeedPresentation(seed);
    PlanPuntVideoPaths();
    // Which defender blocks depends on the seed, so he is found through the ball holder. The range
    // is asserted before b is used as an index.
    const int b = Video.VideoBallHolder[4];
    ASSERT_GE(b, 3);
    ASSERT_LE(b, 7);
    EXPECT_DOUBLE_EQ(Display.VideoDefenseX[4][b], 0);
    EXPECT_DOUBLE_EQ(Display.VideoDefenseY[4][b], -15);
    EXPECT_DOUBLE_EQ(Video.PuntLateral, 0);
    int planned = 0;
    // IsSet adds 0 or 1 for both teams, and just the lateral tables are counted. The total of 2
    // covers the blocker's cell in frame 4 and one other.
    for (int f = 2; f <= VideoMaxFrames; ++f)
      for (int s = 1; s <= 11; ++s)
        planned += video::IsSet(X(f, s)) + video::IsSet(Display.VideoDefenseX[f][s]);
    EXPECT_EQ(planned, 2);
  }
}

TEST_F(PassVideoPathsTest, APlaceKickPutsTheKickerByTheTeamsEraAndATryFurtherBack) {
  struct Case {
    int category, year, line;
    double lateral, kickerDepth, lineShift;
  } cases[] = {{4, 1975, 1, -1, -5, 0}, {4, 1976, 1, 0, -5, 0}, {6, 1990, 1, 0, -18, -14}, {6, 1990, 2, 0, -31, -28}};
  for (const Case& c : cases) {
    // Gives a number such as 19754 for 1975 and category 4. The last two cases both show 19906 and
    // differ in the kick line alone.
    SCOPED_TRACE(c.year * 10 + c.category);
    video::ClearVideoPlan();
    SeedPresentation(2);
    Game.PlayCategory = c.category;
    League.SlotTeam[1].SeasonYear = static_cast<int16_t>(c.year);
    LeagueRules.ExtraPointKickLine = static_cast<uint8_t>(c.line);
    Narration.PlayStartLine = 2;
    Video.Work.PlayEndLine = 6;
    PlanKickAttemptVideoPaths();
    EXPECT_EQ(Video.VideoFrameCount, 6);
    for (int f : {5, 6}) {
      EXPECT_DOUBLE_EQ(X(f, 6), c.lateral);
      EXPECT_DOUBLE_EQ(Y(f, 6), c.kickerDepth);
    }
    // Centre and tolerance together allow from 0.4 above the shifted line of scrimmage to 0.6
    // below it, the room left to the random offset.
    EXPECT_NEAR(Y(2, 9), 0.4 + c.lineShift - 0.5, 0.5);
    EXPECT_NEAR(Display.VideoDefenseY[2][3], 1.1 + c.lineShift, 0.5);
  }
}

TEST_F(PassVideoPathsTest, APlaceKickWritesNothingOutsideTheVideosFrames) {
  // An end line of 60 lies beyond the last frame and 0 before the first, so the count has to be
  // held in at both ends.
  for (int endLine : {0, 60}) {
    SCOPED_TRACE(endLine);
    video::ClearVideoPlan();
    video::StartVideoPlanFromAlignment();
    Game.PlayCategory = 4;
    Narration.PlayStartLine = 0;
    Video.Work.PlayEndLine = endLine;
    PlanKickAttemptVideoPaths();
    EXPECT_GE(Video.VideoFrameCount, 2);
    EXPECT_LE(Video.VideoFrameCount, VideoMaxFrames);
    // The alignment and the start frame keep the kicker where he lined up.
    EXPECT_DOUBLE_EQ(Y(0, 6), -2.7);
    EXPECT_DOUBLE_EQ(Y(1, 6), -2.7);
  }
}

TEST_F(PassVideoPathsTest, AKickoffWithoutRunbackLeavesTheReturnerDeepAndAnOnsideKickHasNoPursuer) {
  Game.PlayCategory = 5;
  LeagueRules.KickoffLine = 35;
  Game.KickoffYardLine = 35;
  Kickoff.KickoffReturnerIndex = 0;  // raised to the first returner
  Game.KickoffNoReturn = "Y";
  SeedPresentation(4);
  PlanKickoffVideoPaths();
  EXPECT_EQ(Video.VideoFrameCount, 5);
  // The depth is checked well past the five played frames, so the planner fills the returner's
  // later cells too.
  for (int f = 3; f <= 15; ++f) EXPECT_DOUBLE_EQ(Y(f, 1), -25) << f;
  EXPECT_EQ(Video.Work.BallCarrierSlot, 1);

  Game.OffensePlayCall = "KICKONSIDE";
  Game.KickoffNoReturn = "N";
  Game.YardsGained = 0;
  Narration.PlayStartLine = 1;
  Video.Work.PlayEndLine = 5;
  for (int seed = 1; seed <= 10; ++seed) {
    SeedPresentation(seed);
    video::ClearVideoPlan();
    PlanKickoffVideoPaths();
    // Zero in a pursuit slot means that nobody is assigned.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Video.PursuitSlot[k], 0);
    EXPECT_EQ(Video.VideoFrameCount, 6);
  }
}

// ---- Fumble recoveries ----

TEST_F(PassVideoPathsTest, ADefensiveRecoveryReturnedFourteenYardsAddsThreeFrames) {
  Game.PlayCategory = 1;
  Game.FumbleResult = "D";
  Game.FumbleReturnYards = 14;
  Game.TouchdownScored = "N";
  Video.FumbleRecovererFieldSlot = 3;
  Video.VideoFrameCount = 6;
  // The recovery starts from the carrier's cell in the last frame. Returning 14 yards takes two
  // frames of 7 and one closing frame, so 6 becomes 9.
  Display.VideoOffenseY[6][4] = 10;
  Display.VideoOffenseX[6][4] = 2;
  SeedPresentation(9);
  PlanDefenseFumbleRecoveryPaths();
  EXPECT_EQ(Video.VideoFrameCount, 9);
  const double depths[] = {10, 3, -4, -1};  // at the ball, 7, 7, then 0 moved 3 back
  for (int f = 6; f <= 9; ++f) {
    EXPECT_DOUBLE_EQ(Display.VideoDefenseY[f][3], depths[f - 6]) << f;
    EXPECT_EQ(Video.VideoBallHolder[f], 3) << f;
  }
  EXPECT_TRUE(Video.Work.PassRoute.empty());  // a run has no route
  EXPECT_EQ(Game.PassRoute, "OUT");
}

TEST_F(PassVideoPathsTest, AfterAKickADefensiveRecoveryHasNoFirstChaser) {
  Game.PlayCategory = 3;
  Game.FumbleResult = "D";
  // Even without a return a recovery adds one frame, so the count goes from 6 to 7.
  Game.FumbleReturnYards = 0;
  Video.FumbleRecovererFieldSlot = 3;
  Video.VideoFrameCount = 6;
  ScriptedPresentationDiceScope dice;
  // First chaser drawn and dropped without the gain test; the second is the punter.
  dice->ExpectRoll(11, 2).ExpectRoll(11, 5).ExpectRoll(3, 3).ExpectRoll(5, 1);
  PlanDefenseFumbleRecoveryPaths();
  EXPECT_EQ(Video.VideoFrameCount, 7);
  EXPECT_FALSE(video::IsSet(Y(7, 2)));
  EXPECT_DOUBLE_EQ(Y(7, 6), Display.VideoDefenseY[7][3]);
  EXPECT_TRUE(dice->Finish());
}

}  // namespace
}  // namespace gv
