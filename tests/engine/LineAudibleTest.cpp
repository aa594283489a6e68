// The computer offence's audible at the line during the call set-up of a snap: when it is
// considered, the marks that make it want one (each with its draws, in order), what each
// kind of audible changes, and that it is never considered in manual entry.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameState.h"
#include "session/GameWindowState.h"
#include "engine/ScrimmagePlay.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using Rolls = std::vector<std::pair<int, int>>;

constexpr int Formation = 1;
constexpr int FirstPlayer = 20;  // lineup position k holds roster slot 20 + k

int PlayerAt(int position) { return FirstPlayer + position; }

// A computer offence (side 1) with three audibles left, 1st and 10 at midfield in the 1st
// quarter. Its formation has 2 backs and 3 receivers: positions 1 "RB", 2 "TE", 3 and 4 "WR",
// 5 "RB", 6 "QB"; every receiver is rated 8. The defence has 5 linemen (so that the pass-to-run
// audible needs a test of its own to come in) and 4 backs.
class LineAudible : public ::testing::Test {
 protected:
  void SetUp() override {
    Session.CoachType[1] = "C";
    Session.CoachType[2] = "H";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    League.SlotTeamNumber[1] = 1;
    League.SlotTeamNumber[2] = 2;
    Game.OffenseFormation = Formation;
    Game.OffenseFormationTableIndex = Formation;
    Game.DefenseFormation = 1;
    Game.FormationTableIndex = 1;
    const char* labels[] = {"", "RB", "TE", "WR", "WR", "RB", "QB", "T", "G", "C", "G", "T"};
    for (int k = 1; k <= LineupSlotCount; ++k) {
      Formations.OffenseSlotPositions[k][Formation] = labels[k];
      League.OffenseLineups[1][Formation][k] = static_cast<uint8_t>(PlayerAt(k));
      League.SlotPlayerRatings[1][PlayerAt(k)].ReceivingRating = k <= 5 ? 8 : 0;
    }
    Formations.OffenseFormationBacks[Formation] = 2;
    Formations.OffenseFormationReceivers[Formation] = 3;
    Formations.DefenseFormationLinemen[1] = 5;
    Formations.DefenseFormationBacks[1] = 4;
    Game.AudiblesLeft[1] = 3;
    Game.GameQuarter = 1;
    Game.QuarterSecondsLeft = 600;
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
    Game.YardsToGoal = 50;
    Game.DrivePlays = 1;
    Game.InstantGame = "Y";
    Game.DefensiveCall = "BASIC";
    Game.CoverageType = "MAN";
    Game.CoverageDepth = "NORMAL";
    Game.StrongSide = "R";
    Run();
  }

  static void Run() {
    Game.PlayCategory = 1;
    Game.OffensePlayCall = "OFFTACKLE";
    Game.PassRoute = "";
    Game.RunDirection = "L";
    Game.BallCarrier = static_cast<int16_t>(PlayerAt(1));
    Game.BallCarrierSlot = 1;
  }
  static void Pass(const char* call = "MEDIUM", const char* route = "OUT") {
    Game.PlayCategory = 2;
    Game.OffensePlayCall = call;
    Game.PassRoute = route;
    Game.BallCarrier = static_cast<int16_t>(PlayerAt(3));
    Game.BallCarrierSlot = 3;
  }

  // Sets the snap up with the audible's draws, then the draws of the rest of the set-up:
  // the match-ups' pass depth, the hook-and-ladder's and, when the snap ends as a pass, the
  // two rare plays' (none of them comes up).
  static void SetUpSnap(const Rolls& rolls, bool endsAsPass) {
    test::ScriptedDiceScope dice;
    for (const auto& [n, v] : rolls) dice->ExpectRoll(n, v);
    dice->ExpectRoll(3, 2).ExpectRoll(300, 2);
    if (endsAsPass) dice->ExpectRoll(1200, 2).ExpectRoll(3000, 2);
    ASSERT_TRUE(SetUpPlayCall());
  }

  static Rolls Join(std::initializer_list<Rolls> parts) {
    Rolls all;
    for (const Rolls& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  }
};

// The draws of the want marks when only the shown tight depth (mark 4) comes up.
const Rolls ShownTightMark = {{10, 1}, {2, 2}, {2, 1}, {2, 2}, {2, 2}};

struct Outcome {
  std::string call, route;
  int carrierPosition;  // 0: the carrier is unchanged
  int category;
  int audibleCalled;
};

void ExpectOutcome(const Outcome& o, int carrierBefore, const std::string& what) {
  EXPECT_EQ(Game.OffensePlayCall, o.call) << what;
  EXPECT_EQ(Game.PassRoute, o.route) << what;
  EXPECT_EQ(Game.BallCarrier, o.carrierPosition ? PlayerAt(o.carrierPosition) : carrierBefore) << what;
  if (o.carrierPosition) {
    EXPECT_EQ(Game.BallCarrierSlot, o.carrierPosition) << what;
  }
  EXPECT_EQ(Game.PlayCategory, o.category) << what;
  EXPECT_EQ(Game.AudibleCalled, o.audibleCalled) << what;
  EXPECT_EQ(Game.AudibleApplied, o.audibleCalled) << what;
  EXPECT_EQ(Game.AudiblesLeft[1], o.audibleCalled ? 2 : 3) << what;
}

TEST_F(LineAudible, ConsideredOnlyForAComputerOffenceWithAudiblesAndAPlainBackfield) {
  // A flag left over says an audible is in force; a considered audible clears it first.
  const Rolls noMark = {{2, 2}, {2, 2}, {2, 2}};
  struct Case {
    std::string what;
    std::function<void()> arrange;
    Rolls rolls;
    bool considered;
  };
  const Case cases[] = {
      {"computer, roll 7", [] {}, Join({{{10, 7}}, noMark}), true},
      {"computer, roll 1", [] {}, Join({{{10, 1}}, noMark}), true},
      {"computer, roll 8", [] {}, {{10, 8}}, false},
      {"computer, roll 10", [] {}, {{10, 10}}, false},
      {"human offence", [] { Session.CoachType[1] = "H"; }, {}, false},
      {"one audible left", [] { Game.AudiblesLeft[1] = 1; }, Join({{{10, 7}}, noMark}), true},
      {"no audible left", [] { Game.AudiblesLeft[1] = 0; }, {{10, 7}}, false},
      {"backfield set", [] { Game.BackfieldSet = 1; }, {{10, 7}}, false},
      {"third back split wide", [] { Game.RbWideFlags[3] = 1; }, {{10, 7}}, false},
      {"first tight end split wide", [] { Game.TeWideFlags[1] = 1; }, {{10, 7}}, false},
      {"manual entry", [] { ManualEntry.ManualEntryOn = 1; }, {}, false},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    SetUp();
    c.arrange();
    Game.AudibleCalled = 1;
    SetUpSnap(c.rolls, false);
    EXPECT_EQ(Game.AudibleCalled, c.considered ? 0 : 1) << c.what;
    EXPECT_EQ(Game.OffensePlayCall, "OFFTACKLE") << c.what;
  }
}

TEST_F(LineAudible, EachMarkThatWantsAnAudibleWithItsDraws) {
  // The audible wanted here turns the run into a short slant to the tight end (position 2):
  // RandomRoll(5) = 1 starts it, position 2, rating 8 against 1 + 3.
  const Rolls toTightEnd = {{5, 1}, {5, 2}, {5, 1}};
  const Rolls toTightEndWithRunSupport = {{2, 1}, {5, 2}, {5, 1}};
  struct Case {
    std::string what;
    std::function<void()> arrange;
    Rolls marks;
    bool wanted;
  };
  const auto goalLine = [](int toGoal) {
    return [toGoal] {
      Game.DefensiveCall = "GOALLINE";
      Game.YardsToGoal = static_cast<int16_t>(toGoal);
    };
  };
  const auto depth = [](const char* d, int toGoal) {
    return [d, toGoal] {
      Game.CoverageDepth = d;
      Game.YardsToGoal = static_cast<int16_t>(toGoal);
    };
  };
  const Rolls plain = {{10, 1}, {2, 2}, {2, 2}, {2, 2}};
  const Case cases[] = {
      {"nothing", [] {}, plain, false},
      {"goal-line defence 11 out", goalLine(11), plain, true},
      {"goal-line defence 10 out", goalLine(10), plain, false},
      {"deep coverage far out", depth("DEEP", 50), {{10, 1}, {2, 1}, {20, 20}, {2, 2}, {2, 2}}, true},
      {"short coverage", depth("SHORT", 50), {{10, 1}, {2, 1}, {20, 20}, {2, 2}, {2, 2}}, true},
      {"tight coverage", depth("TIGHT", 50), {{10, 1}, {2, 1}, {20, 20}, {2, 2}, {2, 2}}, true},
      {"loose coverage", depth("LOOSE", 50), {{10, 1}, {2, 1}, {20, 20}, {2, 2}, {2, 2}}, true},
      {"deep coverage 31 out", depth("DEEP", 31), {{10, 1}, {2, 1}, {20, 20}, {2, 2}, {2, 2}}, true},
      {"deep coverage 30 out", depth("DEEP", 30), {{10, 1}, {2, 1}, {20, 20}, {2, 2}, {2, 2}}, false},
      {"deep coverage, first roll 2", depth("DEEP", 50), {{10, 1}, {2, 2}, {2, 2}, {2, 2}}, false},
      {"normal coverage", depth("NORMAL", 50), {{10, 1}, {2, 1}, {2, 2}, {2, 2}}, false},
      {"deep coverage shown normal",
       [] { Game.CoverageDepth = "DEEP"; Game.ShownCoverageDepth = 2; }, {{10, 1}, {2, 1}, {2, 2}, {2, 2}}, false},
      {"blitz shown", [] { Game.BlitzDisguiseOption = 2; }, {{10, 1}, {2, 2}, {2, 1}, {2, 2}, {2, 2}}, true},
      {"blitz shown, roll 2", [] { Game.BlitzDisguiseOption = 2; }, {{10, 1}, {2, 2}, {2, 2}, {2, 2}, {2, 2}}, false},
      {"tight depth shown", [] { Game.ShownCoverageDepth = 1; }, ShownTightMark, true},
      {"tight depth shown, roll 2", [] { Game.ShownCoverageDepth = 1; }, {{10, 1}, {2, 2}, {2, 2}, {2, 2}, {2, 2}}, false},
      {"loose depth shown", [] { Game.ShownCoverageDepth = 3; }, ShownTightMark, true},
      {"delayed blitz of one, roll 1",
       [] { Game.BlitzDisguiseOption = 1; Game.BlitzerCount = 1; }, {{10, 1}, {2, 2}, {2, 1}, {2, 1}, {2, 2}}, true},
      {"delayed blitz of one, roll 2",
       [] { Game.BlitzDisguiseOption = 1; Game.BlitzerCount = 1; }, {{10, 1}, {2, 2}, {2, 1}, {2, 2}, {2, 2}}, false},
      {"delayed blitz of two, roll 2",
       [] { Game.BlitzDisguiseOption = 1; Game.BlitzerCount = 2; }, {{10, 1}, {2, 2}, {2, 1}, {2, 2}, {2, 2}}, true},
      {"delayed blitz of none",
       [] { Game.BlitzDisguiseOption = 1; }, {{10, 1}, {2, 2}, {2, 1}, {2, 1}, {2, 2}}, false},
      {"blitzers without the delay", [] { Game.BlitzerCount = 2; }, {{10, 1}, {2, 2}, {2, 1}, {2, 2}}, false},
      {"run support without its roll", [] { Game.RunSupportOn = 1; }, plain, false},
      {"no run support, last roll 1", [] {}, {{10, 1}, {2, 2}, {2, 2}, {2, 1}}, false},
      // Cleared whatever the marks: 4th down, the last 4 minutes of the 4th quarter, a kneel.
      {"4th down", [goalLine] { goalLine(11)(); Game.CurrentDown = 4; }, plain, false},
      {"4th quarter, 239 s", [goalLine] { goalLine(11)(); Game.GameQuarter = 4; Game.QuarterSecondsLeft = 239; }, plain, false},
      {"4th quarter, 240 s", [goalLine] { goalLine(11)(); Game.GameQuarter = 4; Game.QuarterSecondsLeft = 240; }, plain, true},
      {"3rd quarter, 100 s", [goalLine] { goalLine(11)(); Game.GameQuarter = 3; Game.QuarterSecondsLeft = 100; }, plain, true},
      {"kneel", [goalLine] { goalLine(11)(); Game.OffensePlayCall = "QBKNEEL"; }, plain, false},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    SetUp();
    c.arrange();
    const std::string call = Game.OffensePlayCall;
    SetUpSnap(Join({c.marks, c.wanted ? toTightEnd : Rolls{}}), c.wanted);
    ExpectOutcome(c.wanted ? Outcome{"SHORT", "SLANT", 2, 2, 1} : Outcome{call, "", 0, 1, 0}, PlayerAt(1), c.what);
  }
  // The run-support mark: its roll comes last, and the run support offers the first way in.
  ResetProgramState();
  SetUp();
  Game.RunSupportOn = 1;
  SetUpSnap(Join({{{10, 1}, {2, 2}, {2, 2}, {2, 1}}, toTightEndWithRunSupport}), true);
  ExpectOutcome({"SHORT", "SLANT", 2, 2, 1}, PlayerAt(1), "run support");
}

TEST_F(LineAudible, ARunBecomesAPassToTheReceiverFound) {
  struct Case {
    std::string what;
    std::function<void()> arrange;
    Rolls rolls;  // after the mark
    Outcome outcome;
  };
  const Outcome runStands{"OFFTACKLE", "", 0, 1, 0};
  const Case cases[] = {
      {"not tried", [] {}, {{5, 2}}, runStands},
      {"tight end at the rating's limit", [] {}, {{5, 1}, {5, 2}, {5, 5}}, {"SHORT", "SLANT", 2, 2, 1}},
      {"tight end below it",
       [] { League.SlotPlayerRatings[1][PlayerAt(2)].ReceivingRating = 7; }, {{5, 1}, {5, 2}, {5, 5}}, runStands},
      {"running back", [] {}, {{5, 1}, {5, 1}, {5, 1}}, {"SCREEN", "", 1, 2, 1}},
      {"second running back", [] {}, {{5, 1}, {5, 5}, {5, 1}}, {"SCREEN", "", 5, 2, 1}},
      {"receiver, medium slant", [] {}, {{5, 1}, {5, 3}, {5, 1}, {2, 1}, {3, 2}}, {"MEDIUM", "SLANT", 3, 2, 1}},
      {"receiver, medium hitch", [] {}, {{5, 1}, {5, 3}, {5, 1}, {2, 1}, {3, 1}}, {"MEDIUM", "HITCH", 3, 2, 1}},
      {"receiver, long fly", [] {}, {{5, 1}, {5, 4}, {5, 1}, {2, 2}, {3, 1}, {3, 2}}, {"LONG", "FLY", 4, 2, 1}},
      {"receiver, long slant", [] {}, {{5, 1}, {5, 4}, {5, 1}, {2, 2}, {3, 1}, {3, 1}}, {"LONG", "SLANT", 4, 2, 1}},
      {"receiver, short slant", [] {}, {{5, 1}, {5, 4}, {5, 1}, {2, 2}, {3, 2}}, {"SHORT", "SLANT", 4, 2, 1}},
      {"receiver below the rating",
       [] { League.SlotPlayerRatings[1][PlayerAt(4)].ReceivingRating = 3; }, {{5, 1}, {5, 4}, {5, 1}}, runStands},
      {"run support, its roll 1", [] { Game.RunSupportOn = 1; }, {{2, 1}, {5, 2}, {5, 1}}, {"SHORT", "SLANT", 2, 2, 1}},
      {"run support, its roll 2",
       [] { Game.RunSupportOn = 1; }, {{2, 2}, {5, 1}, {5, 2}, {5, 1}}, {"SHORT", "SLANT", 2, 2, 1}},
      {"run support, neither", [] { Game.RunSupportOn = 1; }, {{2, 2}, {5, 3}}, runStands},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    SetUp();
    c.arrange();
    Game.ShownCoverageDepth = 1;
    SetUpSnap(Join({ShownTightMark, c.rolls}), c.outcome.category == 2);
    ExpectOutcome(c.outcome, PlayerAt(1), c.what);
  }
}

TEST_F(LineAudible, PassAudiblesByCoverageAndBlitz) {
  struct Case {
    std::string what;
    std::function<void()> arrange;
    Rolls rolls;  // after the mark
    Outcome outcome;
  };
  const Outcome passStands{"MEDIUM", "OUT", 0, 2, 0};
  const auto depth = [](const char* d) { return [d] { Game.CoverageDepth = d; }; };
  const Case cases[] = {
      {"nothing to beat", [] {}, {}, passStands},
      // Deep shot: a target among backs and receivers (5 positions), a long fly.
      {"tight coverage, fly", depth("TIGHT"), {{5, 4}, {3, 2}, {10, 2}}, {"LONG", "FLY", 4, 2, 1}},
      {"short coverage, slant", depth("SHORT"), {{5, 1}, {3, 1}, {10, 2}}, {"LONG", "SLANT", 1, 2, 1}},
      {"tight coverage, hitch last", depth("TIGHT"), {{5, 5}, {3, 1}, {10, 1}}, {"LONG", "HITCH", 5, 2, 1}},
      {"tight coverage, no receivers",
       [] { Game.CoverageDepth = "TIGHT"; Formations.OffenseFormationReceivers[Formation] = 0; }, {}, passStands},
      // Short throw: 10 or fewer to go against a deep or loose coverage.
      {"loose coverage, 10 to go", depth("LOOSE"), {{5, 3}, {3, 2}}, {"SHORT", "SLANT", 3, 2, 1}},
      {"deep coverage, hitch", depth("DEEP"), {{5, 2}, {3, 1}}, {"SHORT", "HITCH", 2, 2, 1}},
      {"deep coverage, 11 to go", [] { Game.CoverageDepth = "DEEP"; Game.YardsToGo = 11; }, {}, passStands},
      {"loose coverage, no receivers",
       [] { Game.CoverageDepth = "LOOSE"; Formations.OffenseFormationReceivers[Formation] = 0; }, {}, passStands},
      // Blitz beater: undisguised blitzers or a delayed blitz.
      {"blitzer coming, tight end", [] { Game.BlitzerCount = 1; }, {{5, 2}, {5, 1}}, {"SHORT", "SLANT", 2, 2, 1}},
      {"blitzer coming, back", [] { Game.BlitzerCount = 1; }, {{5, 5}, {5, 5}}, {"SCREEN", "", 5, 2, 1}},
      {"blitzer coming, target below the rating",
       [] { Game.BlitzerCount = 1; League.SlotPlayerRatings[1][PlayerAt(2)].ReceivingRating = 4; },
       {{5, 2}, {5, 2}}, {"MEDIUM", "OUT", 2, 2, 1}},
      {"delayed blitz", [] { Game.BlitzDisguiseOption = 1; }, {{5, 3}, {5, 1}}, {"SHORT", "SLANT", 3, 2, 1}},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    SetUp();
    Pass();
    c.arrange();
    Game.ShownCoverageDepth = 1;
    SetUpSnap(Join({ShownTightMark, c.rolls}), true);
    ExpectOutcome(c.outcome, PlayerAt(3), c.what);
  }
  // A blitz only shown is not beaten: its mark's roll is drawn, nothing else.
  ResetProgramState();
  SetUp();
  Pass();
  Game.BlitzerCount = 1;
  Game.BlitzDisguiseOption = 2;
  Game.ShownCoverageDepth = 1;
  SetUpSnap({{10, 1}, {2, 2}, {2, 2}, {2, 1}, {2, 2}, {2, 2}}, true);
  ExpectOutcome(passStands, PlayerAt(3), "blitz shown");
}

TEST_F(LineAudible, APassBecomesARunAgainstALightFront) {
  // A front of 4 linemen and 4 backs draws RandomRoll(2) before the down and distance.
  struct Case {
    std::string what;
    std::function<void()> arrange;
    Rolls rolls;  // after the mark
    bool toRun;
  };
  const auto downAndDistance = [](int down, int toGo) {
    return [down, toGo] {
      Game.CurrentDown = static_cast<int16_t>(down);
      Game.YardsToGo = static_cast<int16_t>(toGo);
    };
  };
  const Rolls dive = {{2, 1}, {3, 2}};
  const Case cases[] = {
      {"1st and 10", downAndDistance(1, 10), dive, true},
      {"1st and 11", downAndDistance(1, 11), {{2, 1}}, false},
      {"2nd and 7", downAndDistance(2, 7), dive, true},
      {"2nd and 8", downAndDistance(2, 8), {{2, 1}}, false},
      {"3rd and 1", downAndDistance(3, 1), dive, true},
      {"3rd and 2", downAndDistance(3, 2), {{2, 1}}, false},
      {"front roll 2", [] {}, {{2, 2}}, false},
      {"five backs need no roll", [] { Formations.DefenseFormationBacks[1] = 5; }, {{3, 2}}, true},
      {"five linemen", [] { Formations.DefenseFormationLinemen[1] = 5; }, {}, false},
      {"no backs in the formation", [] { Formations.OffenseFormationBacks[Formation] = 0; }, {}, false},
      {"3rd quarter, 181 s", [] { Game.GameQuarter = 3; Game.QuarterSecondsLeft = 181; }, dive, true},
      {"3rd quarter, 180 s", [] { Game.GameQuarter = 3; Game.QuarterSecondsLeft = 180; }, {}, false},
      {"4th quarter", [] { Game.GameQuarter = 4; }, {}, false},
  };
  for (const Case& c : cases) {
    ResetProgramState();
    SetUp();
    Pass();
    Formations.DefenseFormationLinemen[1] = 4;
    c.arrange();
    Game.ShownCoverageDepth = 1;
    SetUpSnap(Join({ShownTightMark, c.rolls}), !c.toRun);
    EXPECT_EQ(Game.OffensePlayCall, c.toRun ? "DIVE" : "MEDIUM") << c.what;
    EXPECT_EQ(Game.PlayCategory, c.toRun ? 1 : 2) << c.what;
    EXPECT_EQ(Game.BallCarrier, c.toRun ? PlayerAt(1) : PlayerAt(3)) << c.what;
    if (c.toRun) {
      EXPECT_EQ(Game.RunDirection, "") << c.what;
    }
  }
  // The run it becomes: a dive, or on RandomRoll(3) = 1 an off-tackle (RandomRoll(2) = 1),
  // then a sweep (RandomRoll(10) = 1), to the left or, on RandomRoll(2) = 1, the right.
  struct Kind { Rolls rolls; const char* call; const char* direction; };
  const Kind kinds[] = {
      {{{2, 1}, {3, 1}, {2, 1}, {10, 2}, {2, 2}}, "OFFTACKLE", "L"},
      {{{2, 1}, {3, 1}, {2, 2}, {10, 1}, {2, 1}}, "SWEEP", "R"},
      {{{2, 1}, {3, 1}, {2, 1}, {10, 1}, {2, 2}}, "SWEEP", "L"},
  };
  for (const Kind& k : kinds) {
    ResetProgramState();
    SetUp();
    Pass();
    Formations.DefenseFormationLinemen[1] = 4;
    Game.ShownCoverageDepth = 1;
    SetUpSnap(Join({ShownTightMark, k.rolls}), false);
    EXPECT_EQ(Game.OffensePlayCall, k.call);
    EXPECT_EQ(Game.RunDirection, k.direction);
    EXPECT_EQ(Game.BallCarrier, PlayerAt(1));
  }
}

TEST_F(LineAudible, ManualEntryKeepsEveryCallAsTyped) {
  // Every mark and every kind of audible would come in; manual entry draws nothing for it.
  Pass();
  ManualEntry.ManualEntryOn = 1;
  Game.CoverageDepth = "TIGHT";
  Game.BlitzerCount = 1;
  Game.ShownCoverageDepth = 1;
  Game.DefensiveCall = "GOALLINE";
  Game.YardsToGoal = 50;
  test::ScriptedDiceScope dice;
  dice->ExpectRoll(3, 2).ExpectRoll(300, 2);  // the match-ups' pass depth, the hook-and-ladder
  ASSERT_TRUE(SetUpPlayCall());
  EXPECT_EQ(Game.OffensePlayCall, "MEDIUM");
  EXPECT_EQ(Game.PassRoute, "OUT");
  EXPECT_EQ(Game.AudibleCalled, 0);
  EXPECT_EQ(Game.AudiblesLeft[1], 3);
}

}  // namespace
}  // namespace gv
