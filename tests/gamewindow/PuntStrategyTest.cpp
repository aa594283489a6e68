// The punt-strategy list and choice: the entries' texts and figures, the return average's
// adjustments, that building the list changes no game value and draws no game dice, and what
// a choice hands on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "engine/specialteams/PuntState.h"
#include "coaching/PlayCallingServices.h"
#include "gamewindow/PuntStrategy.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "session/InternetLink.h"
#include "platform/Texts.h"
#include "support/SnapFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Builds the punt-strategy list from known punter and returner figures, checks the return average
// behind it, and follows a chosen entry to the call it makes. Side 1 punts and side 2 receives
// throughout. The choice tests put a function in Engine.SetPlaybox to see whether, and in what
// state, the play goes on; on the host that hook runs, while on the client a message is sent
// instead.
constexpr int PunterSlot = 12, ReturnerSlot = 25;

// The starting figures give a return average of 3.0, with no returns recorded for the returner and
// none allowed by the punter. Tests change individual figures from this base, so altering a value
// in SetUp moves the expected texts and averages below.
class PuntStrategy : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetUpMidfieldSnap();
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.PlayboxState = "OFFENSE";
    League.Punter[1] = PunterSlot;
    League.PuntReturner1[2] = ReturnerSlot;
    League.PlayerLastNames[2][ReturnerSlot] = "Smith";
    PlayerSeasonStats& r = League.SlotPlayerStats[1][2][ReturnerSlot];
    r.PuntReturns = 0;
    r.PuntReturnYards = 0;
    PlayerSeasonStats& p = League.SlotPlayerStats[1][1][PunterSlot];
    p.Punts = 60;
    p.PuntYards = 2500;
    p.PuntReturnsAllowed = 0;
    p.PuntReturnYardsAllowed = 0;
    LeagueRules.RulesYear = 2000;
    League.SlotTeam[1].SeasonYear = 1995;
    League.SlotTeam[2].SeasonYear = 1995;
  }
  void TearDown() override {
    // The tests' hooks capture local variables by reference. Resetting them here keeps a later
    // call from reaching variables that no longer exist.
    Engine = EngineHooks();
    PlayCalling = PlayCallingServices();
  }
};

TEST_F(PuntStrategy, TheEntriesNameThePuntsTheFakesAndTheReturner) {
  const std::vector<std::string> entries = BuildPuntStrategyList();
  // The checks below index up to entries[4], so a wrong count has to stop the test here.
  ASSERT_EQ(entries.size(), 5u);
  const char* starts[] = {"Punt Deep      ", "Punt Sideline  ", "Punt Pooch     ", "Fake Run         Rush Ave ",
                          "Fake Pass        Comp "};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(entries[i].substr(0, std::string(starts[i]).size()), starts[i]) << i;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Right(entries[i], 12), "  Smith  3.0") << entries[i];
    // A punt row is 31 characters: the 15-character label, 4 more for the figure, and the
    // 12-character returner part checked above.
    EXPECT_EQ(entries[i].size(), 15u + 4 + 12) << entries[i];
  }
  EXPECT_EQ(Right(entries[4], 1), "%");
}

TEST_F(PuntStrategy, ThePuntersReturnsAllowedMoveTheAverage) {
  PlayerSeasonStats& p = League.SlotPlayerStats[1][1][PunterSlot];
  p.PuntReturnsAllowed = 20;
  // 200 yards on 20 returns is 10 a return, which lifts the average from 3.0 to 5.0.
  p.PuntReturnYardsAllowed = 200;
  const std::vector<std::string> entries = BuildPuntStrategyList();
  EXPECT_EQ(Right(entries[0], 12), "  Smith  5.0");
  // Old rules take 6, an old punting team adds 7, an old receiving team takes 7, never below 0.
  const struct {
    int rulesYear, kickingYear, receivingYear;
    // Starting from 5.0, a 1944 punting team gives 5 + 7 = 12, and a 1944 receiving team would
    // give 5 - 7 = -2, which is held at 0. Rules year 1960 leaves 5.0 unchanged while 1959 does
    // not, so the limit falls between them.
    double average;
  } cases[] = {{2000, 1995, 1995, 5.0}, {1959, 1995, 1995, 7.0}, {2000, 1944, 1995, 12.0},
               {2000, 1995, 1944, 0.0}, {1960, 1995, 1995, 5.0}};
  for (const auto& c : cases) {
    // All three years are set for every case, because the values from the previous case would
    // otherwise carry over.
    LeagueRules.RulesYear = static_cast<int16_t>(c.rulesYear);
    League.SlotTeam[1].SeasonYear = static_cast<int16_t>(c.kickingYear);
    League.SlotTeam[2].SeasonYear = static_cast<int16_t>(c.receivingYear);
    EXPECT_DOUBLE_EQ(PuntStrategyReturnAverage(PunterSlot, ReturnerSlot), c.average) << c.rulesYear;
  }
}

TEST_F(PuntStrategy, BuildingTheListDrawsNoGameDiceAndChangesNoGameValue) {
  // These fields get recognisable values before the list is built, so any that is overwritten and
  // not put back shows up in the checks below.
  Game.OffensePlayCall = "PUNT";
  Game.BallCarrier = 7;
  Game.PasserSlot = 3;
  Game.KickDistance = 41;
  Game.KickReturnYards = 6;
  Formulas.RunAverageGain = 2.5;
  Formulas.EraYear = 1977;
  Punt.ExpectedPuntDistance = 39;
  League.ScratchYardage = 4;
  League.CurrentTeamSlot = 1;
  test::ScriptedDiceScope noGameDraws;  // a game draw would fail the test
  BuildPuntStrategyList();
  BuildPuntStrategyList();
  EXPECT_EQ(Game.OffensePlayCall, "PUNT");
  EXPECT_EQ(Game.BallCarrier, 7);
  EXPECT_EQ(Game.PasserSlot, 3);
  EXPECT_EQ(Game.KickDistance, 41);
  EXPECT_EQ(Game.KickReturnYards, 6);
  // The analysis flag must be off again once the list is finished.
  EXPECT_EQ(Game.PlayAnalysisActive, 0);
  EXPECT_DOUBLE_EQ(Formulas.RunAverageGain, 2.5);
  EXPECT_EQ(Formulas.EraYear, 1977);
  EXPECT_DOUBLE_EQ(Punt.ExpectedPuntDistance, 39);
  EXPECT_EQ(League.ScratchYardage, 4);
  EXPECT_EQ(League.CurrentTeamSlot, 1);
}

TEST_F(PuntStrategy, OneClickOnTheHostMakesTheCallAndContinuesTheSnap) {
  std::string stateSeen;
  // The hook copies the state at the moment it is called, which proves that PUNTRETURN was set
  // before the playbox was asked to continue, not afterwards.
  Engine.SetPlaybox = [&] { stateSeen = Game.PlayboxState; };
  // The flag starts on, so the 0 expected below can only come from the choice clearing it.
  Game.PlayAnalysisActive = 1;
  // The argument is the list row counted from 0, while the stored choice counts from 1: row 2,
  // Punt Pooch, becomes choice 3.
  ChoosePuntStrategy(2);
  EXPECT_EQ(Game.SpecialTeamsChoice, 3);
  EXPECT_EQ(Game.OffensePlayCall, "PUNTPOOCH");
  EXPECT_EQ(Game.PlayAnalysisActive, 0);
  EXPECT_EQ(stateSeen, "PUNTRETURN");
}

TEST_F(PuntStrategy, TheClientSendsItsCallToTheHost) {
  Game.InternetClientActive = "Y";
  int playbox = 0;
  Engine.SetPlaybox = [&] { ++playbox; };
  ChoosePuntStrategy(4);
  EXPECT_EQ(Game.OffensePlayCall, "FAKEPASS");
  // The punt call went to the host, which runs the play; the client waits for its next box.
  ASSERT_EQ(InternetLink.Sent.size(), 1u);
  EXPECT_EQ(InternetLink.Sent[0].first, ClientSocketRoute);
  EXPECT_EQ(InternetLink.Sent[0].second.size(), 99u);
  // The message is made of padded fields. The first 20 characters hold the general call and the
  // next 20 the chosen variant, so RTrim removes the padding before comparing.
  EXPECT_EQ(RTrim(InternetLink.Sent[0].second.substr(0, 20)), "PUNT");
  EXPECT_EQ(RTrim(InternetLink.Sent[0].second.substr(20, 20)), "FAKEPASS");
  // SetUp left this at OFFENSE, so the empty state shows that the choice cleared it.
  EXPECT_EQ(Game.PlayboxState, "");
  EXPECT_EQ(playbox, 0);
}

}  // namespace
}  // namespace gv
