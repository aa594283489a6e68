// Taking injured, scratched and ejected players off the field and putting rested players back
// into their home slots and roles.
#include <gtest/gtest.h>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/InjuredPlayers.h"
#include "league/LeagueState.h"
#include "narration/NarrationLines.h"
#include "engine/lineups/LineupWork.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;

// Checks both halves of a player's absence through the shared League, Game and Narration state.
// Removal takes the side and player from shared fields, empties his lineup slots and roles, and
// keeps his old places in Game as home slots and held flags. The return pass counts resting
// players down, mostly by dice, then announces a player whose count has ended and puts him back
// from those records. Where dice are scripted, the order of the rolls is part of what is checked.
constexpr int Bos = 1;

// Slots above 40 get no team number here, so a test that uses one sets it itself.
class LeavingAndReturning : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int s = 1; s <= 2; ++s) {
      League.SlotTeamNumber[s] = static_cast<int16_t>(s);
      League.SlotTeam[s].Abbreviation = s == 1 ? "Bos" : "NYG";
      for (int p = 1; p <= 40; ++p) {
        League.SlotPlayerIds[s][p].TeamNumber = static_cast<uint8_t>(s);
        League.PlayerLastNames[s][p] = "P" + std::to_string(p);
      }
    }
    League.PlayerLastNames[Bos][7] = "Doe";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 1;
    Game.DefenseFormation = 1;
  }
  // A place is stored twice, player by slot and slot by player, and the two must agree. Writing
  // over an occupied slot does not clear the former player's depth chart entry.
  static void Place(int p, int formation, int slot) {
    League.OffenseLineups[Bos][formation][slot] = static_cast<uint8_t>(p);
    League.DepthCharts[Bos][p][formation] = static_cast<uint8_t>(slot);
  }
  // RemoveInjuredPlayer has no parameters and works on these three fields, so they must be set
  // before the call. With 0 games out he can still come back in this game.
  static void TakeOff(int p, int gamesOut) {
    League.CurrentTeamSlot = Bos;
    League.CurrentPlayerIndex = p;
    Game.InjuryGamesOut = gamesOut;
    RemoveInjuredPlayer();
  }
  // A player resting off the field who has played this game.
  static void Resting(int p, const char* letter, int plays) {
    League.RestPlaysLeft[Bos][p] = static_cast<int16_t>(plays);
    League.SlotPlayerTraits[Bos][p].InjuryKindLetter = letter;
    // A snap this game is what lets the return pass look at him; without one his count stays as it
    // is.
    League.SlotPlayerTraits[Bos][p].PlaysOnOffense[1] = 12;
  }
};

// The list closes up over the gap: 7, 8, 9 becomes 8, 9, 0.
TEST_F(LeavingAndReturning, RemovingTheFirstKickReturnerMovesTheOthersUp) {
  League.KickReturners[Bos][1] = 7;
  League.KickReturners[Bos][2] = 8;
  League.KickReturners[Bos][3] = 9;
  TakeOff(7, 0);
  EXPECT_EQ(League.KickReturners[Bos][1], 8);
  EXPECT_EQ(League.KickReturners[Bos][2], 9);
  EXPECT_EQ(League.KickReturners[Bos][3], 0);
  EXPECT_EQ(Game.HeldSpecialUnit[Bos][7], 1);
}

TEST_F(LeavingAndReturning, RemovingAPlayerClearsLineupsDepthRolesAndRecordsHisPlaces) {
  Place(7, 1, 4);
  Place(7, 13, 6);
  League.DefenseLineups[Bos][16][10] = 7;
  League.DefenseDepthCharts[Bos][7][16] = 10;
  League.Punter[Bos] = 7;
  League.HolderPlayer[Bos] = 7;
  League.SpecialTeamsGunners[Bos][2] = 7;
  League.SlotPlayerIds[Bos][7].OffensePosition = "QB";
  Game.PreviousQuarterback = 7;
  TakeOff(7, 3);
  EXPECT_EQ(League.OffenseLineups[Bos][1][4], 0);
  EXPECT_EQ(League.OffenseLineups[Bos][13][6], 0);
  EXPECT_EQ(League.DefenseLineups[Bos][16][10], 0);
  EXPECT_EQ(League.DepthCharts[Bos][7][1], 0);
  EXPECT_EQ(League.Punter[Bos], 0);
  EXPECT_EQ(League.HolderPlayer[Bos], 0);
  EXPECT_EQ(League.SpecialTeamsGunners[Bos][2], 0);
  // Slots are recorded per formation before they are emptied; read afterwards they would all be 0.
  EXPECT_EQ(Game.OffenseHomeSlots[Bos][7][1], 4);
  EXPECT_EQ(Game.OffenseHomeSlots[Bos][7][13], 6);
  EXPECT_EQ(Game.DefenseHomeSlots[Bos][7][16], 10);
  EXPECT_EQ(Game.HeldPunterRole[Bos][7], 1);
  EXPECT_EQ(Game.HeldHolderRole[Bos][7], 1);
  EXPECT_EQ(Game.PreviousQuarterback, 0);
  EXPECT_EQ(League.SlotPlayerIds[Bos][7].CurrentInjury, 3);
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][Bos][7].GamesOut, 3);
  // The replay set takes one game less than the game set: 3 - 1 = 2.
  EXPECT_EQ(League.SlotPlayerStats[ReplayStatSet][Bos][7].GamesOut, 2);
  EXPECT_EQ(Game.RefillLineupsAfterInjury[Bos], 1);
  EXPECT_EQ(Game.InjuriesThisPlay, 1);
  EXPECT_EQ(Game.InjuryOnLastPlay, 1);
}

TEST_F(LeavingAndReturning, DuringTheSnapSubstitutionTheDepthChartsStay) {
  Place(7, 2, 5);
  // With this flag up only the lineup slot is emptied, and the depth chart still says slot 5 in
  // formation 2.
  Lineup.SnapSubstitutionActive = 1;
  TakeOff(7, 0);
  EXPECT_EQ(League.OffenseLineups[Bos][2][5], 0);
  EXPECT_EQ(League.DepthCharts[Bos][7][2], 5);
}

TEST_F(LeavingAndReturning, ASideOrSlotOutOfRangeIsOnlyCounted) {
  // Each pair breaks one bound: sides are 1 and 2, slots start at 1 and end before 101. The play's
  // counter goes up before that check, so four refused calls leave it at 4.
  for (auto [side, slot] : {std::pair{0, 7}, {3, 7}, {1, 0}, {1, 101}}) {
    League.CurrentTeamSlot = side;
    League.CurrentPlayerIndex = slot;
    RemoveInjuredPlayer();
  }
  EXPECT_EQ(Game.InjuriesThisPlay, 4);
  EXPECT_EQ(Game.InjuryOnLastPlay, 0);
  Game.InjuredSide = 3;
  Game.InjuredSlot = 7;
  ApplyPlayerInjury();
  Game.InjuredSide = 1;
  Game.InjuredSlot = 101;
  ApplyPlayerInjury();
  EXPECT_EQ(Game.InjuryOnLastPlay, 0);
}

TEST_F(LeavingAndReturning, AnEjectedPlayerKeepsNoHomeSlotAndNeverReturns) {
  Place(7, 1, 4);
  League.Punter[Bos] = 7;
  League.LongSnapperPlayer[Bos] = 7;
  // Must be set before the removal, which looks at it when deciding what to record.
  Game.PlayerEjected[Bos][7] = 1;
  TakeOff(7, 1);
  EXPECT_EQ(Game.OffenseHomeSlots[Bos][7][1], 0);
  EXPECT_EQ(Game.HeldPunterRole[Bos][7], 0);
  EXPECT_EQ(Game.HeldLongSnapperRole[Bos][7], 1);  // the snapper and holder flags stay
  Resting(7, "R", 1);
  ReturnTemporarilyInjuredPlayers();  // out for the game: not examined
  Game.ReturnLoopSide = Bos;
  Game.ReturnLoopPlayer = 7;
  AnnouncePlayerAvailable();
  EXPECT_EQ(League.OffenseLineups[Bos][1][4], 0);
  EXPECT_EQ(Narration.NarrationLineCount, 0);
}

TEST_F(LeavingAndReturning, AProbableAbsenceOfOnePlayEndsOnTheNextPlayAndRestoresHisPlaces) {
  Place(7, 1, 4);
  Place(7, 3, 2);
  League.KickReturners[Bos][2] = 7;
  League.FieldGoalKicker[Bos] = 7;
  // The removal has to come before player 20 takes the slot, or slot 4 would no longer be his to
  // record.
  TakeOff(7, 0);
  Resting(7, "P", 1);
  // His substitute stands in his home slot of formation 1.
  Place(20, 1, 4);
  ScriptedDiceScope dice;
  // The die has as many sides as plays left and a 1 ends the rest, so a count of 1 cannot survive
  // the draw.
  dice->ExpectRoll(1, 1);
  ReturnTemporarilyInjuredPlayers();
  ASSERT_EQ(Narration.NarrationLineCount, 1);
  EXPECT_EQ(Narration.NarrationLines[1], " < Doe(Bos) is available >");
  EXPECT_EQ(Narration.NarrationLineCodes[1], 99);
  EXPECT_EQ(Game.PlayerReturnAnnounced, 1);
  EXPECT_EQ(League.RestPlaysLeft[Bos][7], 0);
  EXPECT_EQ(League.SlotPlayerTraits[Bos][7].InjuryKindLetter, "");
  EXPECT_EQ(League.OffenseLineups[Bos][1][4], 7);
  EXPECT_EQ(League.DepthCharts[Bos][7][1], 4);
  EXPECT_EQ(League.DepthCharts[Bos][20][1], 0);  // the substitute loses that entry
  EXPECT_EQ(League.OffenseLineups[Bos][3][2], 7);
  EXPECT_EQ(Game.OffenseHomeSlots[Bos][7][1], 0);
  EXPECT_EQ(League.KickReturners[Bos][2], 7);
  EXPECT_EQ(League.FieldGoalKicker[Bos], 7);
}

TEST_F(LeavingAndReturning, APlayerPutBackWhileRestingIsFullStrength) {
  Resting(7, "Q", 1);
  Game.RestingPlayerForcedIn[Bos][7] = 1;
  Game.ReturnLoopSide = Bos;
  Game.ReturnLoopPlayer = 7;
  AnnouncePlayerAvailable();
  EXPECT_EQ(Narration.NarrationLines[1], " < Doe(Bos) is full strength >");
  EXPECT_EQ(Game.RestingPlayerForcedIn[Bos][7], 0);
}

TEST_F(LeavingAndReturning, NobodyCountsDownInANoHuddleSeriesOrAfterAPlayWithSomeoneHurt) {
  // A count of 1 would end on the only value its die has, so finding it still at 1 shows that both
  // calls left before drawing.
  Resting(7, "P", 1);
  Game.NoHuddleOn = "Y";
  ReturnTemporarilyInjuredPlayers();
  Game.NoHuddleOn = "N";
  Game.InjuredSide = 2;
  Game.InjuredSlot = 3;
  ReturnTemporarilyInjuredPlayers();
  EXPECT_EQ(League.RestPlaysLeft[Bos][7], 1);
  EXPECT_EQ(Narration.NarrationLineCount, 0);
}

// Every player owing rest is counted down, both sides in roster order from the first slot to
// the last; a count at or below zero owes nothing and draws nothing.
TEST_F(LeavingAndReturning, EveryRestingPlayerIsCountedDownInRosterOrder) {
  League.SlotPlayerIds[Bos][RosterSize].TeamNumber = Bos;
  Resting(1, "Q", 3);
  Resting(20, "Q", 0);
  League.RestPlaysLeft[Bos][20] = -1;
  Resting(40, "Q", 2);
  Resting(RosterSize, "Q", 2);
  League.RestPlaysLeft[2][5] = 4;
  League.SlotPlayerTraits[2][5].InjuryKindLetter = "Q";
  League.SlotPlayerTraits[2][5].PlaysOnDefense[1] = 9;
  ScriptedDiceScope dice;
  // Slot 1 with count 3 rolls 2 and stays; slot 40 with count 2 rolls 1 and is back; the last slot
  // with count 2 rolls 2 and stays; side 2's player 5 with count 4 rolls 4 and stays. Slot 20 has
  // no roll.
  dice->ExpectRoll(3, 2).ExpectRoll(2, 1).ExpectRoll(2, 2).ExpectRoll(4, 4);
  ReturnTemporarilyInjuredPlayers();
  EXPECT_EQ(League.RestPlaysLeft[Bos][1], 3);
  EXPECT_EQ(League.RestPlaysLeft[Bos][20], -1);
  EXPECT_EQ(League.RestPlaysLeft[Bos][40], 0);
  EXPECT_EQ(League.RestPlaysLeft[Bos][RosterSize], 2);
  EXPECT_EQ(League.RestPlaysLeft[2][5], 4);
  ASSERT_EQ(Narration.NarrationLineCount, 1);
  EXPECT_EQ(Narration.NarrationLines[1], " < P40(Bos) is available >");

  // The last slot owing nothing now: passed over, not announced as back.
  League.RestPlaysLeft[Bos][RosterSize] = 0;
  dice->ExpectRoll(3, 2).ExpectRoll(4, 4);
  ReturnTemporarilyInjuredPlayers();
  EXPECT_EQ(Narration.NarrationLineCount, 1);
  EXPECT_EQ(League.RestPlaysLeft[Bos][1], 3);
}

// The scan for players owing rest passes over whole groups of slots that owe nothing: an owing
// player is found wherever he stands (first slot, last slot, either edge of a group, next to a
// negative count), alone or with another a few slots on, each drawn for once in roster order.
TEST_F(LeavingAndReturning, TheRestScanFindsAnOwingPlayerInEverySlot) {
  for (int p = 1; p <= RosterSize; ++p) League.SlotPlayerIds[Bos][p].TeamNumber = Bos;
  auto clear = [] {
    for (int p = 1; p <= RosterSize; ++p) {
      League.RestPlaysLeft[Bos][p] = 0;
      League.SlotPlayerTraits[Bos][p].InjuryKindLetter = "";
      League.SlotPlayerTraits[Bos][p].PlaysOnOffense[1] = 0;
    }
  };
  for (int p = 1; p <= RosterSize; ++p)
    for (const int gap : {0, 1, 5, 8}) {
      // Counts left at 3 or 4 by the round before would otherwise take rolls from this one.
      clear();
      const int q = gap == 0 ? 0 : p + gap;
      if (p > 1) League.RestPlaysLeft[Bos][p - 1] = -1;  // owes nothing
      Resting(p, "Q", 3);
      if (q != 0 && q <= RosterSize) Resting(q, "Q", 4);
      ScriptedDiceScope dice;
      dice->ExpectRoll(3, 2);  // a count of 3 that stays
      if (q != 0 && q <= RosterSize) dice->ExpectRoll(4, 3);
      ReturnTemporarilyInjuredPlayers();
      EXPECT_EQ(League.RestPlaysLeft[Bos][p], 3) << p << " " << q;
      if (p > 1) EXPECT_EQ(League.RestPlaysLeft[Bos][p - 1], -1) << p;
    }
  clear();
  for (int p = 41; p <= RosterSize; ++p) League.SlotPlayerIds[Bos][p].TeamNumber = 0;
}

TEST_F(LeavingAndReturning, APlayerWithoutASnapThisGameIsNeitherCountedNorAnnounced) {
  Resting(7, "P", 1);
  League.SlotPlayerTraits[Bos][7].PlaysOnOffense[1] = 0;
  ReturnTemporarilyInjuredPlayers();
  EXPECT_EQ(League.RestPlaysLeft[Bos][7], 1);
  League.SlotPlayerTraits[Bos][7].PlaysOnDefense[1] = 3;  // a defender counts too
  ScriptedDiceScope dice;
  dice->ExpectRoll(1, 1);
  ReturnTemporarilyInjuredPlayers();
  EXPECT_EQ(Narration.NarrationLines[1], " < Doe(Bos) is available >");
}

TEST_F(LeavingAndReturning, ABreatherRunsDownByTheLetterRules) {
  struct Case { int count; const char* injury; int category; std::vector<std::pair<int, int>> rolls; int after; };
  // With InjuryOnPlay at Y nothing is rolled: 5 drops to 3 and 2 to 1. Otherwise five ten-sided
  // dice are rolled, and all 2s cost one play, 5 to 4. Category 3 rolls a three-sided die first,
  // and with a 1 there 5 ends at 2. In the third row a 1 on the first and fourth ten-sided die
  // calls for a further roll, of 7 and of 15 sides, whose 4 and 3 leave the result at 4.
  const Case cases[] = {
      {5, "N", 1, {{10, 2}, {10, 2}, {10, 2}, {10, 2}, {10, 2}}, 4},
      {5, "N", 3, {{3, 1}, {10, 2}, {10, 2}, {10, 2}, {10, 2}, {10, 2}}, 2},
      {5, "N", 1, {{10, 1}, {7, 4}, {10, 2}, {10, 2}, {10, 1}, {15, 3}, {10, 2}}, 4},
      {2, "Y", 1, {}, 1},
      {5, "Y", 1, {}, 3},
  };
  for (const Case& c : cases) {
    Resting(7, "R", c.count);
    Game.InjuryOnPlay = c.injury;
    Game.PlayCategory = c.category;
    ScriptedDiceScope dice;
    for (auto [n, v] : c.rolls) dice->ExpectRoll(n, v);
    ReturnTemporarilyInjuredPlayers();
    EXPECT_EQ(League.RestPlaysLeft[Bos][7], c.after) << c.count << c.injury << c.category;
  }
}

TEST_F(LeavingAndReturning, AProbableReturnWithALongCountComesBackAboutOnceInTwenty) {
  // The fixed seed makes the run repeatable. A 1 on twenty sides is expected 4000 / 20 = 200 times
  // with a standard deviation near 14, so both bounds lie at least five deviations away.
  SeedRandom(1234);
  int back = 0;
  for (int i = 0; i < 4000; ++i) {
    Resting(7, "P", 20);
    ReturnTemporarilyInjuredPlayers();
    if (League.RestPlaysLeft[Bos][7] == 0) ++back;
    Narration.NarrationLineCount = 0;
  }
  EXPECT_GT(back, 130);
  EXPECT_LT(back, 280);
}

TEST_F(LeavingAndReturning, AKickPlayInjuryClearsItsNamedPositionsAndRefillsAtOnce) {
  Place(7, 1, 4);
  League.KickReturners[Bos][1] = 7;
  League.KickReturners[Bos][2] = 9;
  League.PuntReturner2[Bos] = 7;
  Game.InjuredSide = Bos;
  Game.InjuredSlot = 7;
  Game.InjuryGamesOut = 1;
  ApplyPlayerInjury();
  // The refill runs inside the same call, so another player may already stand in slot 4; the check
  // can only say that it is not 7.
  EXPECT_NE(League.OffenseLineups[Bos][1][4], 7);
  EXPECT_EQ(League.DepthCharts[Bos][7][1], 0);
  EXPECT_EQ(League.KickReturners[Bos][1] == 7 || League.KickReturners[Bos][2] == 7, false);
  EXPECT_EQ(League.PuntReturner2[Bos], 7);  // the kick plays keep the second punt returner
  EXPECT_EQ(Game.OffenseHomeSlots[Bos][7][1], 0);  // no places are remembered
  EXPECT_EQ(League.SlotPlayerIds[Bos][7].CurrentInjury, 1);
  EXPECT_EQ(League.CurrentTeamSlot, Bos);
  EXPECT_EQ(Game.InjuriesThisPlay, 0);
}

// The removal hook reads the shared fields, while the announcement hook takes side and player as
// arguments. Slot 4 coming back shows that both work on the same home slot record.
TEST_F(LeavingAndReturning, TheHooksRunTheRealRoutines) {
  Place(7, 1, 4);
  League.CurrentTeamSlot = Bos;
  League.CurrentPlayerIndex = 7;
  Engine.RemoveInjuredPlayer();
  EXPECT_EQ(League.OffenseLineups[Bos][1][4], 0);
  Resting(7, "Q", 1);
  Engine.AnnouncePlayerAvailable(Bos, 7);
  EXPECT_EQ(League.OffenseLineups[Bos][1][4], 7);
}

}  // namespace
}  // namespace gv
