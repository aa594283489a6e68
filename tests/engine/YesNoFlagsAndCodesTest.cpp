// The game's short codes: they read, compare and combine like the text they hold, a code that
// would not fit is refused rather than cut, and the game's flags keep their texts.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/GameCode.h"
#include "engine/GameState.h"

namespace gv {
namespace {

TEST(GameCode, ComparesLikeItsText) {
  struct Case {
    const char* held;
    const char* other;
    bool equal;
  };
  const Case cases[] = {
      {"Y", "Y", true},          {"Y", "N", false},          {"", "", true},
      {"", "N", false},          {"PUNT", "PUNTRETURN", false}, {"PUNTRETURN", "PUNT", false},
      {"OFFENSE", "OFFENSE", true}, {"OFFENSE", "offense", false},
  };
  for (const Case& c : cases) {
    const GameCode code = c.held;
    EXPECT_EQ(code == c.other, c.equal) << c.held << " / " << c.other;
    EXPECT_EQ(code != c.other, !c.equal) << c.held << " / " << c.other;
    EXPECT_EQ(code == std::string(c.other), c.equal) << c.held << " / " << c.other;
    EXPECT_EQ(code == std::string_view(c.other), c.equal) << c.held << " / " << c.other;
    EXPECT_EQ(code == GameCode(c.other), c.equal) << c.held << " / " << c.other;
    EXPECT_EQ(c.other == code, c.equal) << c.held << " / " << c.other;
  }
}

TEST(GameCode, ReassignedShorterLeavesNoTrace) {
  // A longer code overwritten by a shorter one must equal a fresh code of the shorter text.
  GameCode code = "EXTRAPOINTOFFENSE";
  code = "PUNT";
  EXPECT_EQ(code, GameCode("PUNT"));
  EXPECT_STREQ(code.c_str(), "PUNT");
  code.clear();
  EXPECT_TRUE(code.empty());
  EXPECT_EQ(code, GameCode());
}

TEST(GameCode, HoldsItsRoomAndRefusesMore) {
  const std::string fits(GameCode::Capacity, 'X');
  GameCode code;
  code = fits;
  EXPECT_EQ(code.str(), fits);
  EXPECT_EQ(code.size(), GameCode::Capacity);
  EXPECT_THROW(code = fits + "X", std::length_error);
  EXPECT_EQ(code.str(), fits);  // a refused text leaves the code as it was
  code = fits.substr(1);
  EXPECT_EQ(code.size(), GameCode::Capacity - 1);
}

TEST(GameCode, ReadsLikeText) {
  const GameCode code = "PUNTRETURN-2";
  EXPECT_TRUE(code.starts_with("PUNT"));
  EXPECT_EQ(code.rfind("PUNT", 0), 0u);
  EXPECT_EQ(code.find('-'), 10u);
  EXPECT_EQ(code.substr(0, 10), "PUNTRETURN");
  EXPECT_EQ("state " + code + "!", "state PUNTRETURN-2!");
  const std::string copied = code;
  EXPECT_EQ(copied, "PUNTRETURN-2");
  std::string text = "x";
  text += code;
  EXPECT_EQ(text, "xPUNTRETURN-2");
}

TEST(GameCode, GameFlagsStartWithTheirTexts) {
  // The game state is large: it lives on the heap, as the program's one game does in static storage.
  const auto held = std::make_unique<GameState>();
  const GameState& state = *held;
  EXPECT_EQ(state.GameOver, "N");
  EXPECT_EQ(state.PlayStands, "Y");
  EXPECT_EQ(state.FieldGoalResult, " ");
  EXPECT_EQ(state.DefensiveRunFocus, "NORMAL");
  EXPECT_EQ(state.WindDirection, "+");
  EXPECT_TRUE(state.PlayboxState.empty());
}

}  // namespace
}  // namespace gv
