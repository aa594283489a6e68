// Expanding a basic play word into a concrete call, route and side with the game's dice.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "coaching/PlaySelection.h"
#include "engine/GameState.h"
#include "league/ProgramState.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;

// One row of the table: the word and the spot that go in, the scripted rolls, and the call, route
// and side expected to come out.
struct BasicCase {
  const char* word;
  int yardsToGoal;
  // Empty where the word must expand without a roll, as for DIVE. The MEDIUM rows script three
  // rolls each: at 12 yards a 13 of 15 with a 1 of 5 turns HITCH into FADE, while a 12 of 15 or a
  // 2 of 5 leaves HITCH.
  std::vector<std::pair<int, int>> rolls;  // (n asked, value given), in order
  const char* call;
  const char* route;
  const char* side;
};

class ExpandBasicPlayCallTest : public ::testing::TestWithParam<BasicCase> {};

TEST_P(ExpandBasicPlayCallTest, GivesTheCallRouteAndSide) {
  const BasicCase& c = GetParam();
  // Game is shared by all rows, so the reset comes before the row's own values are written.
  ResetProgramState();
  Game.OffensePlayCall = c.word;
  // KEEP and the dash below are markers: a row that expects them back checks that the field was
  // left alone. SCREEN expects an empty route instead, so there the marker must be cleared.
  Game.PassRoute = "KEEP";
  Game.RunDirection = "-";
  // Fixed at L so the last roll of a run can be told apart: after 1, 2, 1 a final 2 gives TRAP to
  // R, but a final 1 gives TRAP to L.
  Game.StrongSide = "L";
  // The spot can change the route for the same roll: a 5 of 10 on SHORT gives FLAT at 10 yards and
  // OUT at 9.
  Game.YardsToGoal = static_cast<int16_t>(c.yardsToGoal);
  // Starts at 0 so that the 1 expected below must come from the call, even for words that draw
  // nothing.
  Game.TrackerExempt = 0;
  {
    // The rolls must be queued before the expansion asks for them, and the block ends the script
    // before the results are compared.
    ScriptedDiceScope dice;
    for (const auto& [n, value] : c.rolls) dice->ExpectRoll(n, value);
    ExpandBasicPlayCall();
  }
  EXPECT_EQ(Game.OffensePlayCall, c.call);
  EXPECT_EQ(Game.PassRoute, c.route);
  EXPECT_EQ(Game.RunDirection, c.side);
  EXPECT_EQ(Game.TrackerExempt, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Words, ExpandBasicPlayCallTest,
    ::testing::Values(
        BasicCase{"DRAW PLAY", 50, {}, "DRAW", "KEEP", "-"},
        BasicCase{"INSIDE RUN", 50, {{2, 2}}, "DIVE", "KEEP", "-"},
        BasicCase{"INSIDE RUN", 50, {{2, 1}, {3, 2}, {2, 1}, {2, 2}}, "TRAP", "KEEP", "R"},
        BasicCase{"INSIDE RUN", 50, {{2, 1}, {3, 1}, {2, 2}, {2, 2}}, "OFFTACKLE", "KEEP", "L"},
        BasicCase{"INSIDE RUN", 50, {{2, 1}, {3, 2}, {2, 1}, {2, 1}}, "TRAP", "KEEP", "L"},  // strong side
        BasicCase{"RUN LEFT", 50, {{3, 2}}, "SWEEP", "KEEP", "L"},
        BasicCase{"RUN RIGHT", 50, {{3, 1}}, "PITCH", "KEEP", "R"},
        BasicCase{"OUTSIDE RUN", 50, {{3, 2}, {3, 2}}, "SWEEP", "KEEP", "L"},
        BasicCase{"OUTSIDE RUN", 50, {{3, 1}, {2, 1}, {3, 1}}, "PITCH", "KEEP", "R"},
        BasicCase{"SCREEN", 50, {}, "SCREEN", "", "-"},
        BasicCase{"SHORT", 50, {{10, 2}}, "SHORT", "OUT", "-"},
        BasicCase{"SHORT", 50, {{10, 3}}, "SHORT", "SLANT", "-"},
        BasicCase{"SHORT", 10, {{10, 5}}, "SHORT", "FLAT", "-"},
        BasicCase{"SHORT", 9, {{10, 5}}, "SHORT", "OUT", "-"},
        BasicCase{"SHORT", 50, {{10, 7}}, "SHORT", "HITCH", "-"},
        BasicCase{"SHORT", 50, {{10, 8}}, "SHORT", "CROSS", "-"},
        BasicCase{"MEDIUM", 50, {{10, 1}, {15, 15}, {5, 1}}, "MEDIUM", "OUT", "-"},
        BasicCase{"MEDIUM", 50, {{10, 2}, {15, 1}, {5, 1}}, "MEDIUM", "FLY", "-"},
        BasicCase{"MEDIUM", 50, {{10, 4}, {15, 1}, {5, 1}}, "MEDIUM", "SLANT", "-"},
        BasicCase{"MEDIUM", 50, {{10, 5}, {15, 1}, {5, 1}}, "MEDIUM", "CROSS", "-"},
        BasicCase{"MEDIUM", 50, {{10, 6}, {15, 1}, {5, 1}}, "MEDIUM", "HITCH", "-"},
        BasicCase{"MEDIUM", 12, {{10, 6}, {15, 13}, {5, 1}}, "MEDIUM", "FADE", "-"},
        BasicCase{"MEDIUM", 12, {{10, 6}, {15, 12}, {5, 1}}, "MEDIUM", "HITCH", "-"},  // not short of the reach
        BasicCase{"MEDIUM", 12, {{10, 6}, {15, 13}, {5, 2}}, "MEDIUM", "HITCH", "-"},
        BasicCase{"LONG", 50, {{10, 1}}, "LONG", "OUT", "-"},
        BasicCase{"LONG", 50, {{10, 2}}, "LONG", "CROSS", "-"},
        BasicCase{"LONG", 50, {{10, 4}}, "LONG", "SLANT", "-"},
        BasicCase{"LONG", 50, {{10, 5}}, "LONG", "HITCH", "-"},
        BasicCase{"LONG", 50, {{10, 8}}, "LONG", "FLY", "-"},
        BasicCase{"LONG", 50, {{10, 10}}, "LONG", "CROSS", "-"},
        BasicCase{"BOMB", 50, {{2, 1}}, "BOMB", "POST", "-"},
        BasicCase{"BOMB", 50, {{2, 2}}, "BOMB", "FLY", "-"},
        BasicCase{"DIVE", 50, {}, "DIVE", "KEEP", "-"}));

}  // namespace
}  // namespace gv
