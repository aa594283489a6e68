// Injuries on a scrimmage play: the plays that never injure, the backup gate of the
// quarterback, exhibition lengths, the rest of a partial injury, the body part and the lines.
#include <gtest/gtest.h>

#include "engine/EngineHooks.h"
#include "league/EraTable.h"
#include "engine/GameState.h"
#include "session/GameWindowState.h"
#include "engine/PlayInjuries.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::ScriptedDiceScope;

constexpr int Off = 1, Def = 2;

class Injuries : public ::testing::Test {
 protected:
  int histories = 0;

  void SetUp() override {
    Session.GameType = "L";
    LeagueRules.InjuryRate = 3;
    LeagueRules.MultiGameInjuries = 1;
    LeagueRules.PartialGameInjuries = 1;
    LeagueRules.SeasonLength = 16;
    Game.OffenseSide = Off;
    Game.DefenseSide = Def;
    Game.OffenseFormation = 1;
    Game.DefenseFormation = 1;
    Game.GameQuarter = 3;
    Game.QuarterSecondsLeft = 600;
    Game.CurrentDown = 2;
    Game.PlayboxState = "OFFENSE";
    Game.PlayCategory = 1;
    Game.OffensePlayCall = "DIVE";
    Game.BallCarrier = 1;
    Game.PassResult = "";
    for (int s = 1; s <= 2; ++s) {
      League.SlotTeamNumber[s] = static_cast<int16_t>(s);
      League.SlotTeam[s].SeasonYear = 1990;
      League.RealSeasonGames[s] = 16;
      for (int p = 1; p <= 40; ++p) {
        League.SlotPlayerIds[s][p].TeamNumber = static_cast<uint8_t>(s);
        League.PlayerLastNames[s][p] = "Player" + std::to_string(p);
        League.SlotPlayerStats[RealStatSet][s][p].Games = 4;
        League.SlotPlayerStats[RealStatSet][s][p].SeasonYearOffset = 140;
        League.FatigueMeter[s][p] = League.FatigueMeterStart[s][p] = 100;
      }
      for (int k = 1; k <= LineupSlotCount; ++k) {
        League.OffenseLineups[s][1][k] = static_cast<uint8_t>(k);
        League.DefenseLineups[s][1][k] = static_cast<uint8_t>(20 + k);
      }
      League.SlotPlayerIds[s][6].OffensePosition = "QB";
    }
    Era.EraGamesPerSeason[1][1990] = 16;
    Engine.WriteInjuryHistory = [this] { ++histories; };
    Engine.RemoveInjuredPlayer = [] { Game.InjuriesThisPlay += 1; };
  }

  static void GiveBackupQuarterback(int s) {
    League.SlotPlayerIds[s][15].OffensePosition = "QB";
    League.SlotPlayerStats[RealStatSet][s][15].PassAttempts = 300;
  }

  // Clears what a play left so every play starts alike.
  static void FreshPlay() {
    Narration.NarrationLineCount = 0;
    Game.InjuryOnPlay = "N";
    Game.InjuredSide = Game.InjuredSlot = 0;
    Game.TeamInjuryReportCount.Fill(0);
    for (int s = 1; s <= 2; ++s)
      for (int p = 1; p <= RosterSize; ++p) {
        League.RestPlaysLeft[s][p] = 0;
        League.SlotPlayerIds[s][p].CurrentInjury = 0;
        League.SlotPlayerStats[GameStatSet][s][p].GamesOut = 0;
      }
  }

  // Plays that left any injury line (injury, breather or scare).
  static int PlaysWithInjuryLines(int plays, uint64_t seed) {
    SeedRandom(seed);
    int hurt = 0;
    for (int i = 0; i < plays; ++i) {
      FreshPlay();
      CheckPlayInjuries();
      if (Narration.NarrationLineCount > 0 || Game.InjuryOnPlay == "Y") ++hurt;
    }
    return hurt;
  }
};

TEST_F(Injuries, RateNoneInjuresNobody) {
  LeagueRules.InjuryRate = 0;
  EXPECT_EQ(PlaysWithInjuryLines(10000, 1), 0);
}

TEST_F(Injuries, PlaysThatNeverInjure) {
  ASSERT_GT(PlaysWithInjuryLines(1500, 2), 0);  // the ordinary play does
  struct Case {
    const char* what;
    void (*set)();
  };
  const Case cases[] = {
      {"flag", [] { Game.PenaltyOnPlay = "Y"; }},
      {"pre-snap foul", [] { Game.PreSnapFoul = "OFFPRE"; }},
      {"interception", [] { Game.PassResult = "I"; }},
      {"fumble", [] { Game.FumbleResult = "Y"; }},
      {"touchdown", [] { Game.TouchdownScored = "Y"; }},
      {"safety", [] { Game.SafetyScored = "Y"; }},
      {"fourth down", [] { Game.CurrentDown = 4; }},
      {"kneel", [] { Game.OffensePlayCall = "QBKNEEL"; }},
      {"try", [] { Game.PlayboxState = "EXTRAPOINT"; }},
      {"field goal", [] { Game.PlayboxState = "FIELDGOAL"; }},
      {"change of possession", [] { Game.PossessionChanged = "Y"; }},
      {"canceled", [] { Game.PlayCanceled = 1; }},
      {"late in the half", [] { Game.GameQuarter = 4; Game.QuarterSecondsLeft = 110; }},
      {"end of the period", [] { Game.QuarterSecondsLeft = 14; }},
      {"manual entry", [] { ManualEntry.ManualEntryOn = 1; }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.set();
    EXPECT_EQ(PlaysWithInjuryLines(1500, 2), 0) << c.what;
  }
}

TEST_F(Injuries, QuarterbackWithoutAHealthyBackupIsNotExamined) {
  Game.PlayCategory = 2;
  Game.OffensePlayCall = "SHORT";
  Game.PassResult = "C";
  Game.BallCarrier = 3;
  const auto quarterbackHurt = [](int plays) {
    SeedRandom(5);
    int count = 0;
    for (int i = 0; i < plays; ++i) {
      FreshPlay();
      CheckPlayInjuries();
      if (Game.InjuredSide == Off && Game.InjuredSlot == 6) ++count;
    }
    return count;
  };
  EXPECT_EQ(quarterbackHurt(8000), 0);
  GiveBackupQuarterback(Off);
  EXPECT_GT(quarterbackHurt(8000), 0);
}

// A player taken off keeps his lineup position of each formation as his home slot; while he
// is out, the substitute standing in that position is not examined, on either side.
TEST_F(Injuries, TheSubstituteInAnOutRegularsPlaceIsNotExamined) {
  struct Case {
    int side, slot, substitute;
  };
  for (const Case& c : {Case{Off, 3, 3}, Case{Def, 4, 24}}) {
    const auto substituteHurt = [&c](int plays) {
      SeedRandom(11);
      int count = 0;
      for (int i = 0; i < plays; ++i) {
        FreshPlay();
        CheckPlayInjuries();
        if (Game.InjuredSide == c.side && Game.InjuredSlot == c.substitute) ++count;
      }
      return count;
    };
    SetUp();
    ASSERT_GT(substituteHurt(8000), 0) << "the position is examined while its regular plays";
    // The regular of that position (roster slot 50) is out: his home slot of formation 1.
    if (c.side == Off) Game.OffenseHomeSlots[c.side][50][1] = static_cast<uint8_t>(c.slot);
    else Game.DefenseHomeSlots[c.side][50][1] = static_cast<uint8_t>(c.slot);
    EXPECT_EQ(substituteHurt(8000), 0) << "side " << c.side;
    // A home slot of another formation does not matter here.
    if (c.side == Off) {
      Game.OffenseHomeSlots[c.side][50][1] = 0;
      Game.OffenseHomeSlots[c.side][50][2] = static_cast<uint8_t>(c.slot);
    } else {
      Game.DefenseHomeSlots[c.side][50][1] = 0;
      Game.DefenseHomeSlots[c.side][50][2] = static_cast<uint8_t>(c.slot);
    }
    EXPECT_GT(substituteHurt(8000), 0) << "side " << c.side;
  }
}

// Linemen who cannot play hold the offence's positions back from the injury check (a position
// whose backups are short is skipped). Who is unavailable is read afresh at every play: with
// the linemen out on every other play, only the plays they are available see offensive hurts.
TEST_F(Injuries, LinemenOutOnOnePlayAreSeenOnThatPlayOnly) {
  for (int p = 41; p <= 45; ++p) {
    League.SlotPlayerIds[Off][p].TeamNumber = Off;
    League.SlotPlayerIds[Off][p].OffensePosition = p % 2 == 0 ? "G" : "T";
  }
  SeedRandom(17);
  int hurtWhileOut = 0, hurtWhileAvailable = 0;
  for (int i = 0; i < 4000; ++i) {
    const bool out = i % 2 == 1;
    for (int p = 41; p <= 45; ++p) League.SlotPlayerIds[Off][p].Active = out ? 99 : 0;
    FreshPlay();
    CheckPlayInjuries();
    if (Game.InjuredSide == Off) ++(out ? hurtWhileOut : hurtWhileAvailable);
  }
  // About 200 against a handful: a list kept from another play would blur the two.
  EXPECT_GT(hurtWhileAvailable, 50);
  EXPECT_LT(hurtWhileOut * 10, hurtWhileAvailable);
}

// Every way of being unavailable holds the linemen's positions back alike: injured, out for
// games, inactive or resting long. Resting a few plays is not unavailable, nor is a player of
// another team, and with such linemen the offence is examined as usual.
TEST_F(Injuries, EachWayOfBeingOutHoldsTheLinemenBack) {
  struct Case {
    const char* way;
    void (*apply)(int p);
    bool holdsBack;
  } cases[] = {
      {"injured", [](int p) { League.SlotPlayerIds[Off][p].CurrentInjury = 2; }, true},
      {"out for games", [](int p) { League.SlotPlayerStats[GameStatSet][Off][p].GamesOut = 1; }, true},
      {"inactive", [](int p) { League.SlotPlayerIds[Off][p].Active = 99; }, true},
      {"resting long", [](int p) { League.RestPlaysLeft[Off][p] = 20; }, true},
      {"of another team", [](int p) {
         League.SlotPlayerIds[Off][p].TeamNumber = Def;
         League.SlotPlayerIds[Off][p].Active = 99;
       }, false},
  };
  for (const Case& c : cases) {
    SetUp();
    for (int p = 41; p <= 45; ++p) {
      League.SlotPlayerIds[Off][p] = PlayerIdentity{};
      League.SlotPlayerIds[Off][p].TeamNumber = Off;
      League.SlotPlayerIds[Off][p].OffensePosition = p % 2 == 0 ? "G" : "T";
    }
    SeedRandom(31);
    int hurtWhileOut = 0, hurtWhileIn = 0;
    for (int i = 0; i < 3000; ++i) {
      const bool out = i % 2 == 1;
      FreshPlay();
      for (int p = 41; p <= 45; ++p) {
        League.SlotPlayerIds[Off][p].TeamNumber = Off;
        League.SlotPlayerIds[Off][p].Active = 0;
        if (out) c.apply(p);
      }
      CheckPlayInjuries();
      if (Game.InjuredSide == Off) ++(out ? hurtWhileOut : hurtWhileIn);
    }
    EXPECT_GT(hurtWhileIn, 40) << c.way;
    if (c.holdsBack) EXPECT_LT(hurtWhileOut * 10, hurtWhileIn) << c.way << ": " << hurtWhileOut << " of " << hurtWhileIn;
    else EXPECT_GT(hurtWhileOut * 2, hurtWhileIn) << c.way << ": " << hurtWhileOut << " of " << hurtWhileIn;
  }
  for (int p = 41; p <= 45; ++p) League.SlotPlayerIds[Off][p] = PlayerIdentity{};
  FreshPlay();
}

// A player due back within a few plays ends the check before any position is examined; the
// check still ends the rest of every injured player of both sides, those listed after him
// too.
TEST_F(Injuries, AReturningPlayerEndsTheCheckAfterTheInjuredOweNoRest) {
  SeedRandom(41);
  int reached = 0;
  for (int i = 0; i < 400; ++i) {
    FreshPlay();
    League.RestPlaysLeft[Off][3] = 2;
    for (const int s : {Off, Def}) {
      League.SlotPlayerIds[s][90].CurrentInjury = 1;
      League.RestPlaysLeft[s][90] = 5;
    }
    Game.InjuryGamesOut = 7;  // cleared once the check comes to the rest counts
    CheckPlayInjuries();
    if (Game.InjuryGamesOut != 0) continue;
    ++reached;
    EXPECT_EQ(League.RestPlaysLeft[Off][3], 2);
    EXPECT_EQ(League.RestPlaysLeft[Off][90], 0);
    EXPECT_EQ(League.RestPlaysLeft[Def][90], 0);
    EXPECT_EQ(Game.InjuryOnPlay, "N");
    EXPECT_EQ(Narration.NarrationLineCount, 0);
  }
  EXPECT_GT(reached, 20);
  for (const int s : {Off, Def}) League.SlotPlayerIds[s][90].CurrentInjury = 0;
  FreshPlay();
}

// The walk over the rest counts: an injured player's rest ends whatever it was (a negative
// one too), another's is kept, and a player who owes no rest, or whose rest the injury ends,
// draws nothing: the check goes on drawing as if he were not there.
TEST_F(Injuries, TheRestWalkClearsTheInjuredAndDrawsOnlyForOthersOwingRest) {
  struct Case {
    int rest;
    bool injured;
    int after;
  } cases[] = {{-1, true, 0}, {0, true, 0}, {20, true, 0}, {3, true, 0}, {-1, false, -1}, {0, false, 0}};
  // One check from the same start every time: what an injury of an earlier check leaves (a body
  // part, a status letter, a game line) is cleared as well. `rest < -1` leaves him out.
  struct Outcome {
    bool reached;
    int32_t next;
    int restAfter;
  };
  const auto check = [](uint64_t seed, int rest, bool injured) {
    FreshPlay();
    for (int s = 1; s <= 2; ++s)
      for (int p = 1; p <= RosterSize; ++p) {
        League.SlotPlayerIds[s][p].InjuryBodyPart = 0;
        League.SlotPlayerTraits[s][p].InjuryKindLetter.clear();
        League.SlotPlayerStats[GameStatSet][s][p] = PlayerSeasonStats{};
      }
    if (rest >= -1) {
      League.RestPlaysLeft[Def][60] = static_cast<int16_t>(rest);
      League.SlotPlayerIds[Def][60].CurrentInjury = injured ? 1 : 0;
    }
    Game.InjuryGamesOut = 7;  // cleared once the check comes to the rest counts
    SeedRandom(seed);
    CheckPlayInjuries();
    return Outcome{Game.InjuryGamesOut == 0, RandomRoll(1000000), League.RestPlaysLeft[Def][60]};
  };
  for (const Case& c : cases) {
    int compared = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      const Outcome without = check(seed, -2, false);
      ASSERT_EQ(check(seed, -2, false).next, without.next) << "the checks start alike";
      const Outcome with = check(seed, c.rest, c.injured);
      ASSERT_EQ(with.reached, without.reached) << c.rest << " " << c.injured;
      EXPECT_EQ(with.next, without.next) << c.rest << " " << c.injured << " seed " << seed;
      if (!with.reached) continue;
      ++compared;
      EXPECT_EQ(with.restAfter, c.after) << c.rest << " " << c.injured;
    }
    EXPECT_GT(compared, 5) << c.rest << " " << c.injured;
  }
  League.SlotPlayerIds[Def][60].CurrentInjury = 0;
  FreshPlay();
}

// Defenders wait while team-mates are out: every unavailable team-mate counts against a
// defender whose own code belongs to the unit of his slot (line, linebackers or backs), and
// enough of them nearly always hold his position back from the check. With the team-mates
// out on every other play, nearly only the plays they are available see defensive hurts,
// whatever the unit.
TEST_F(Injuries, DefendersOfTheirSlotsUnitWaitWhileTeamMatesAreOut) {
  struct Case {
    const char *line, *linebacker, *back;
  };
  for (const Case& c : {Case{"DT", "LB", "CB"}, Case{"DE", "OLB", "S"}, Case{"DL", "LB-S", "DB"}}) {
    SetUp();
    const int linemen = Formations.DefenseFormationLinemen[1];
    const int linebackers = Formations.DefenseFormationLinebackers[1];
    for (int k = 1; k <= LineupSlotCount; ++k)
      League.SlotPlayerIds[Def][20 + k].DefensePosition = k <= linemen ? c.line : k <= linemen + linebackers ? c.linebacker : c.back;
    for (int p = 41; p <= 45; ++p) League.SlotPlayerIds[Def][p].TeamNumber = Def;
    SeedRandom(23);
    int hurtWhileOut = 0, hurtWhileAvailable = 0;
    for (int i = 0; i < 4000; ++i) {
      const bool out = i % 2 == 1;
      for (int p = 41; p <= 45; ++p) League.SlotPlayerIds[Def][p].Active = out ? 99 : 0;
      FreshPlay();
      CheckPlayInjuries();
      if (Game.InjuredSide == Def) ++(out ? hurtWhileOut : hurtWhileAvailable);
    }
    // The gate lets about one position in a hundred through: a handful against hundreds.
    EXPECT_GT(hurtWhileAvailable, 100) << c.line;
    EXPECT_LT(hurtWhileOut * 10, hurtWhileAvailable) << c.line << ": " << hurtWhileOut << " of " << hurtWhileAvailable;
  }
}

// The side counts a check starts from: players out for the game or resting long (a probable
// return, marked "P" with any trailing blanks, is not out for the game), and besides them the
// players still carrying an injury. Players of another team do not count.
TEST_F(Injuries, SideCountsOfInjuredPlayers) {
  LeagueRules.MultiGameInjuries = 0;
  LeagueRules.PartialGameInjuries = 0;
  int checked = 0;
  SeedRandom(29);
  for (int i = 0; i < 400 && checked < 20; ++i) {
    FreshPlay();
    for (int s = 1; s <= 2; ++s) {
      League.SlotPlayerStats[GameStatSet][s][30].GamesOut = 1;
      League.RestPlaysLeft[s][31] = 20;
      League.SlotPlayerTraits[s][31].InjuryKindLetter = "";
      League.RestPlaysLeft[s][32] = 20;
      League.SlotPlayerTraits[s][32].InjuryKindLetter = "P  ";
      League.SlotPlayerIds[s][33].CurrentInjury = 2;
      League.SlotPlayerIds[s][60].TeamNumber = 9;
      League.SlotPlayerStats[GameStatSet][s][60].GamesOut = 1;
      Game.GameInjuredCount[s] = Game.CurrentInjuredCount[s] = -1;
    }
    CheckPlayInjuries();
    for (int s = 1; s <= 2; ++s) {
      if (Game.GameInjuredCount[s] == -1) continue;  // the play never reached this side
      ++checked;
      EXPECT_EQ(Game.GameInjuredCount[s], 2) << "side " << s;
      EXPECT_EQ(Game.CurrentInjuredCount[s], 3) << "side " << s;
    }
  }
  EXPECT_GE(checked, 20);
}

TEST_F(Injuries, ExhibitionInjuryLastsThisGameAndWritesNoHistory) {
  LeagueRules.PartialGameInjuries = 0;
  GiveBackupQuarterback(Off);
  GiveBackupQuarterback(Def);
  const auto longest = [](uint64_t seed) {
    SeedRandom(seed);
    int most = 0;
    for (int i = 0; i < 6000; ++i) {
      FreshPlay();
      CheckPlayInjuries();
      for (int s = 1; s <= 2; ++s)
        for (int p = 1; p <= RosterSize; ++p) most = std::max<int>(most, League.SlotPlayerIds[s][p].CurrentInjury);
    }
    return most;
  };
  EXPECT_GE(longest(7), 2);
  EXPECT_GT(histories, 0);
  histories = 0;
  Session.GameType = "E";
  EXPECT_EQ(longest(7), 1);
  EXPECT_EQ(histories, 0);
}

TEST(InjuryRest, ProbableReturnRestsByThePlaysLeft) {
  EXPECT_EQ(InjuryPlaysLeftEstimate(1, 600), 110);
  EXPECT_EQ(PartialInjuryRestPlays(1, 1, 600), 33);
  EXPECT_EQ(InjuryPlaysLeftEstimate(4, 240), 10);
  EXPECT_EQ(PartialInjuryRestPlays(1, 4, 240), 3);
  EXPECT_EQ(PartialInjuryRestPlays(2, 4, 240), 7);
  EXPECT_EQ(PartialInjuryRestPlays(3, 4, 240), 12);
}

TEST(InjuryTime, PlayTimeText) {
  EXPECT_EQ(InjuryPlayTimeText(600), "10:00");
  EXPECT_EQ(InjuryPlayTimeText(65), " 1:05");
  EXPECT_EQ(InjuryPlayTimeText(0), " 0:00");
}

TEST(InjuryType, SeriousConcussionBefore2005BecomesAnotherSeriousInjury) {
  struct Case { int season, part12, expected; };
  for (const Case& c : {Case{2000, 5, 84}, Case{2005, 0, 92}}) {
    League.SlotTeam[2].SeasonYear = static_cast<int16_t>(c.season);
    League.SlotPlayerIds[2][7].InjuryBodyPart = 0;
    Game.InjuredSide = 2;
    Game.InjuredSlot = 7;
    Game.InjuryGamesOut = 10;
    ScriptedDiceScope dice;
    dice->ExpectRoll(21, 4).ExpectRoll(20, 2).ExpectRoll(4, 1).ExpectRoll(22, 13).ExpectRoll(5, 2);
    if (c.part12) dice->ExpectRoll(12, c.part12);
    PickInjuryType();
    EXPECT_EQ(League.SlotPlayerIds[2][7].InjuryBodyPart, c.expected) << c.season;
  }
}

TEST(InjuryType, KeptWhenTheBodyPartIsSet) {
  League.SlotPlayerIds[1][3].InjuryBodyPart = 11;
  Game.InjuredSide = 1;
  Game.InjuredSlot = 3;
  ScriptedDiceScope dice;
  PickInjuryType();
  EXPECT_EQ(League.SlotPlayerIds[1][3].InjuryBodyPart, 11);
}

TEST(InjuryLines, AnnouncementNamesThePlayerAndBodyPart) {
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  League.PlayerLastNames[2][7] = "Smith";
  League.SlotPlayerIds[2][7].InjuryBodyPart = 1;
  League.CurrentTeamSlot = 2;
  League.CurrentPlayerIndex = 7;
  Game.InjuryGamesOut = 0;
  ScriptedDiceScope dice;
  dice->ExpectRoll(10, 5).ExpectRoll(3, 2);            // "was injured", no replacement
  dice->ExpectRoll(10, 2).ExpectRoll(3, 1).ExpectRoll(5, 2);  // body part shown
  dice->ExpectRoll(5, 2).ExpectRoll(2, 2).ExpectRoll(3, 2);   // no pause line
  AnnouncePlayInjury();
  ASSERT_EQ(Narration.NarrationLineCount, 1);
  EXPECT_EQ(Narration.NarrationLines[1], "Smith was injured on the play (ankle)");
  EXPECT_EQ(Narration.NarrationLineCodes[1], 1);  // a player of the defending side
  EXPECT_EQ(Game.InjuredSide, 2);
  EXPECT_EQ(Game.InjuredSlot, 7);

  dice->ExpectRoll(10, 2);
  AnnounceMinorKnock();
  EXPECT_EQ(Narration.NarrationLines[2], "he shook it off");
}

}  // namespace
}  // namespace gv
