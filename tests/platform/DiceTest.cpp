#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

TEST(RandomRoll, OneAlwaysGivesOne) {
  SeedRandom(7);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(RandomRoll(1), 1);
}

TEST(RandomRoll, SixFacesAreEquallyLikely) {
  SeedRandom(2026);
  std::array<int, 7> counts{};
  for (int i = 0; i < 60000; ++i) {
    const int r = RandomRoll(6);
    ASSERT_GE(r, 1);
    ASSERT_LE(r, 6);
    ++counts[static_cast<std::size_t>(r)];
  }
  for (int face = 1; face <= 6; ++face) {
    EXPECT_GE(counts[static_cast<std::size_t>(face)], 9400) << face;
    EXPECT_LE(counts[static_cast<std::size_t>(face)], 10600) << face;
  }
}

TEST(RandomRoll, SeededGeneratorRepeats) {
  SeedRandom(99);
  std::array<int, 20> first{};
  for (auto& v : first) v = RandomRoll(1000);
  SeedRandom(99);
  for (int v : first) EXPECT_EQ(RandomRoll(1000), v);
}

// The program's own generator is drawn from directly; any other source through its Roll.
// Both give the same draws from the same seed, negative and empty rolls included.
TEST(RandomRoll, TheProgramGeneratorDrawsAsAnyGeneratorSource) {
  // The n at either side of the largest roll the direct draw converts without the floor.
  const int faces[] = {6, 100, 1, 0, -5, 2147483647, 11, 3, 1 << 30, (1 << 30) + 1, -1, -2147483647 - 1};
  constexpr std::size_t kFaces = std::size(faces);
  std::array<int, 600> fromProgram{};
  std::array<double, 50> uniforms{};
  SeedRandom(42);
  for (std::size_t i = 0; i < fromProgram.size(); ++i) fromProgram[i] = RandomRoll(faces[i % kFaces]);
  for (double& u : uniforms) u = Rnd();
  SetDiceSource(std::make_shared<GeneratorDice>(42));
  for (std::size_t i = 0; i < fromProgram.size(); ++i)
    ASSERT_EQ(RandomRoll(faces[i % kFaces]), fromProgram[i]) << i;
  for (double u : uniforms) ASSERT_EQ(Rnd(), u);
  SetDiceSource(nullptr);
  // The program's generator goes on where it stood.
  SeedRandom(42);
  for (std::size_t i = 0; i < fromProgram.size(); ++i) RandomRoll(faces[i % kFaces]);
  for (int i = 0; i < 50; ++i) Rnd();
  const int next = RandomRoll(1000);
  SeedRandom(42);
  SetDiceSource(std::make_shared<GeneratorDice>(7));
  RandomRoll(6);
  SetDiceSource(nullptr);
  for (std::size_t i = 0; i < fromProgram.size(); ++i) RandomRoll(faces[i % kFaces]);
  for (int i = 0; i < 50; ++i) Rnd();
  EXPECT_EQ(RandomRoll(1000), next);
}

// A roll whose n is a constant where it is drawn takes the same arithmetic as a roll whose n
// is known only at run time: the same draws as any generator source, on either side of the
// largest n the direct draw converts without the floor.
TEST(RandomRoll, ConstantFacesDrawAsAnyGeneratorSource) {
  auto draws = [] {
    std::array<double, 10> v{};
    v[0] = RandomRoll(6);
    v[1] = RandomRoll(1);
    v[2] = RandomRoll(0);
    v[3] = RandomRoll(-7);
    v[4] = RandomRoll(1 << 30);
    v[5] = RandomRoll((1 << 30) + 1);
    v[6] = RandomRoll(2147483647);
    v[7] = Rnd();
    v[8] = RandomRoll(100);
    v[9] = RandomRoll(-2147483647 - 1);
    return v;
  };
  for (uint64_t seed : {1u, 42u, 2026u}) {
    SeedRandom(seed);
    std::vector<std::array<double, 10>> direct;
    for (int round = 0; round < 20; ++round) direct.push_back(draws());
    SetDiceSource(std::make_shared<GeneratorDice>(seed));
    std::vector<std::array<double, 10>> viaSource;
    for (int round = 0; round < 20; ++round) viaSource.push_back(draws());
    SetDiceSource(nullptr);
    EXPECT_EQ(direct, viaSource) << seed;
  }
}

// A game routine run for display figures only takes the display's dice for its game draws;
// the program's generator is neither drawn from nor moved, and answers again directly when
// the scope ends (nested scopes included).
TEST(RandomRoll, APresentationScopeLeavesTheProgramsDrawsInOrder) {
  SeedRandom(123);
  std::array<int, 12> expected{};
  std::array<double, 4> expectedU{};
  for (int& v : expected) v = RandomRoll(100);
  for (double& u : expectedU) u = Rnd();
  SeedRandom(123);
  SeedPresentation(5);
  std::size_t next = 0;
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(RandomRoll(100), expected[next++]);
    {
      DrawFromPresentationScope shown;
      const int r = RandomRoll(6);
      EXPECT_GE(r, 1);
      EXPECT_LE(r, 6);
      {
        DrawFromPresentationScope inner;
        const double u = Rnd();
        EXPECT_GE(u, 0.0);
        EXPECT_LT(u, 1.0);
      }
      RandomRoll(6);
    }
    EXPECT_EQ(RandomRoll(100), expected[next++]);
  }
  for (; next < expected.size(); ++next) EXPECT_EQ(RandomRoll(100), expected[next]);
  for (double u : expectedU) EXPECT_EQ(Rnd(), u);
}

// A game draw in the scope is the display's draw of that moment: the display's own generator in
// the order it would give the draws, or a source installed for the display after the scope
// opened, or between two scopes; the game's generator is untouched by any of it.
TEST(DrawFromPresentationScope, EachDrawIsTheDisplaysDrawOfThatMoment) {
  SeedPresentation(31);
  const int shown1 = PresentationRoll(6);
  const double shown2 = PresentationRnd();
  const int shown3 = PresentationRoll(1000);
  SeedRandom(12);
  const int game1 = RandomRoll(100), game2 = RandomRoll(100);
  SeedRandom(12);
  SeedPresentation(31);
  {
    DrawFromPresentationScope scope;
    EXPECT_EQ(RandomRoll(6), shown1);
    EXPECT_EQ(Rnd(), shown2);
  }
  EXPECT_EQ(RandomRoll(100), game1);
  for (int round = 0; round < 2; ++round) {
    auto script = std::make_shared<ScriptedDice>([](const std::string& fault) { ADD_FAILURE() << fault; });
    script->ExpectRoll(9, 4 + round).ExpectUniform(0.125);
    DrawFromPresentationScope scope;
    SetPresentationDiceSource(script);
    EXPECT_EQ(RandomRoll(9), 4 + round);
    {
      DrawFromPresentationScope inner;
      EXPECT_EQ(Rnd(), 0.125);
    }
    EXPECT_TRUE(script->Finish());
    SetPresentationDiceSource(nullptr);
  }
  {
    DrawFromPresentationScope scope;
    EXPECT_EQ(RandomRoll(1000), shown3);
  }
  EXPECT_EQ(RandomRoll(100), game2);
}

// A scripted source installed between two draws of the generator takes the draws in between;
// reseeding while it is installed changes the generator, not the active source.
TEST(RandomRoll, AScriptInstalledMidSequenceTakesItsDrawsAndHandsBack) {
  SeedRandom(8);
  const int first = RandomRoll(50);
  const int second = RandomRoll(50);
  SeedRandom(8);
  EXPECT_EQ(RandomRoll(50), first);
  auto script = std::make_shared<ScriptedDice>([](const std::string& fault) { ADD_FAILURE() << fault; });
  script->ExpectRoll(50, 17).ExpectUniform(0.25).ExpectUniform(0.5);
  SetDiceSource(script);
  EXPECT_EQ(RandomRoll(50), 17);
  EXPECT_EQ(Rnd(), 0.25);
  EXPECT_EQ(RandomRoll(4), 3);  // a scripted uniform answers a roll through the roll formula
  EXPECT_TRUE(script->Finish());
  SetDiceSource(nullptr);
  EXPECT_EQ(RandomRoll(50), second);
}

TEST(RandomRoll, UniformStaysBelowOne) {
  SeedRandom(5);
  for (int i = 0; i < 100000; ++i) {
    const double u = Rnd();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
}

TEST(ScriptedDice, AnswersTheScriptInOrder) {
  test::ScriptedDiceScope dice;
  dice->ExpectRoll(100, 37).ExpectUniform(0.5).ExpectUniform(0.99);
  EXPECT_EQ(RandomRoll(100), 37);
  EXPECT_DOUBLE_EQ(Rnd(), 0.5);
  EXPECT_EQ(RandomRoll(10), 10);  // a scripted uniform answers a roll by the roll formula
}

TEST(ScriptedDice, AnUnexpectedNFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        test::ScriptedDiceScope dice;
        dice->ExpectRoll(6, 3);
        RandomRoll(8);
      },
      "expected RandomRoll(6) but RandomRoll(8) was drawn");
}

TEST(ScriptedDice, ADrawLeftOverFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        test::ScriptedDiceScope dice;
        dice->ExpectRoll(6, 3).ExpectRoll(20, 1);
        RandomRoll(6);
      },
      "1 scripted draw(s) left over: RandomRoll(20)");
}

TEST(ScriptedDice, ADrawPastTheScriptFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        test::ScriptedDiceScope dice;
        RandomRoll(6);
      },
      "unexpected RandomRoll(6)");
}

TEST(PresentationRoll, DrawsNothingFromTheGameDice) {
  // The display's draws leave the game's sequence exactly where it was.
  SeedRandom(31);
  std::array<int, 10> expected{};
  for (auto& v : expected) v = RandomRoll(1000);
  SeedRandom(31);
  SeedPresentation(8);
  for (int v : expected) {
    for (int k = 0; k < 3; ++k) {
      const int p = PresentationRoll(6);
      ASSERT_GE(p, 1);
      ASSERT_LE(p, 6);
    }
    EXPECT_EQ(RandomRoll(1000), v);
  }
}

TEST(PresentationRoll, ScriptedApartFromTheGameDice) {
  test::ScriptedDiceScope game;
  test::ScriptedPresentationDiceScope shown;
  game->ExpectRoll(4, 2);
  shown->ExpectRoll(6, 5);
  EXPECT_EQ(PresentationRoll(6), 5);
  EXPECT_EQ(RandomRoll(4), 2);
}

TEST(PresentationRoll, ADisplayDrawFromTheGameScriptFails) {
  EXPECT_NONFATAL_FAILURE(
      {
        test::ScriptedDiceScope game;
        game->ExpectRoll(6, 3);
        PresentationRoll(6);  // the display's dice answer; the game's draw is left over
      },
      "left over");
}

TEST(PresentationRoll, SeededGeneratorRepeats) {
  SeedPresentation(77);
  std::array<int, 20> first{};
  for (auto& v : first) v = PresentationRoll(500);
  SeedPresentation(77);
  for (int v : first) EXPECT_EQ(PresentationRoll(500), v);
}

// A private source takes every game draw while its scope lives, and the program's dice are
// neither drawn from nor moved meanwhile.
TEST(DrawFromSourceScope, APrivateSourceTakesTheDrawsAndLeavesTheProgramsDiceWhereTheyWere) {
  SeedRandom(77);
  std::array<int, 5> expected{};
  for (int& v : expected) v = RandomRoll(1000);
  SeedRandom(77);
  {
    auto script = std::make_shared<ScriptedDice>([](const std::string& fault) { ADD_FAILURE() << fault; });
    script->ExpectRoll(10, 4).ExpectRoll(6, 6);
    DrawFromSourceScope scope(script);
    EXPECT_EQ(RandomRoll(10), 4);
    EXPECT_EQ(RandomRoll(6), 6);
    EXPECT_TRUE(script->Finish());
  }
  for (int v : expected) EXPECT_EQ(RandomRoll(1000), v);
}

}  // namespace
}  // namespace gv
