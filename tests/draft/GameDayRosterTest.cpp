#include <gtest/gtest.h>

#include "engine/lineups/GameDayRoster.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr int S = 1;
constexpr int T = 5;

// A team of healthy, active players of full real seasons: no dice can bench them, so the
// choice rests on the scores alone.
class GameDayRoster : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    SeedRandom(42);
    League.SlotTeamNumber[S] = T;
    League.CurrentTeamSlot = S;
    League.SlotTeam[S].SeasonYear = 1995;
    LeagueRules.RosterLimit = 14;
    const char* codes[] = {"RB", "WR", "TE", "G", "C", "T", "DE", "DT", "OLB", "ILB", "CB", "S"};
    for (int p = 1; p <= 60; ++p) {
      PlayerIdentity& id = League.SlotPlayerIds[S][p];
      id.TeamNumber = T;
      id.Active = 0;
      id.OffensePosition = p <= 3 ? "QB" : "";
      if (p > 3) {
        const std::string code = codes[(p - 4) % 12];
        (p - 4) % 12 < 6 ? id.OffensePosition = code : id.DefensePosition = code;
      }
      id.Salary = 1000 + 10 * p;
      League.SlotPlayerStats[RealStatSet][S][p].Games = 16;
      League.SlotPlayerUsage[S][p].LastGameAvailable = 99;
      League.SlotPlayerUsage[S][p].FirstGameAvailable = 1;
    }
  }
  void TearDown() override { ResetProgramState(); }

  static int ActiveCount() {
    int n = 0;
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[S][p].TeamNumber == T && League.SlotPlayerIds[S][p].Active == 0) ++n;
    return n;
  }
};

TEST_F(GameDayRoster, WithNoLimitTheSeasonSetsTheActiveCount) {
  struct Case {
    int year, active;
  } cases[] = {{1985, 45}, {1989, 45}, {1990, 50}, {1995, 50}, {2002, 50}, {2003, 53}, {2010, 53}};
  for (const Case& c : cases) {
    for (int p = 1; p <= 60; ++p) League.SlotPlayerIds[S][p].Active = 0;
    League.SlotTeam[S].SeasonYear = static_cast<int16_t>(c.year);
    SetGameDayActiveRoster();
    EXPECT_EQ(ActiveCount(), c.active) << c.year;
    EXPECT_EQ(RosterTally.GameActivePlayerCount[S], c.active) << c.year;
  }
}

TEST_F(GameDayRoster, ALeagueLimitIsReachedFromBelowToo) {
  for (int p = 1; p <= 60; ++p) League.SlotPlayerIds[S][p].Active = 99;
  LeagueRules.RosterLimit = 40;
  SetGameDayActiveRoster();
  EXPECT_EQ(ActiveCount(), 40);
  // Two quarterbacks are taken first (the better paid), while fewer than two are counted;
  // then all are needed alike and the salary decides.
  for (int p = 1; p <= 60; ++p)
    EXPECT_EQ(League.SlotPlayerIds[S][p].Active, p == 2 || p == 3 || p >= 23 ? 0 : 99) << p;
}

TEST_F(GameDayRoster, AnInjuredPlayerSitsAndLosesEveryPlaceAndRole) {
  PlayerIdentity& hurt = League.SlotPlayerIds[S][7];
  hurt.CurrentInjury = 3;
  League.FieldGoalKicker[S] = 7;
  League.Punter[S] = 7;
  League.KickReturners[S][2] = 7;
  League.SpecialTeamsGunners[S][3] = 7;
  League.OffenseLineups[S][2][5] = 7;
  League.DefenseLineups[S][16][11] = 7;
  League.OffenseLineups[S][2][6] = 8;  // a healthy starter keeps his place
  League.SlotPlayerIds[S][8].Salary = 90000;
  SetGameDayActiveRoster();
  EXPECT_EQ(hurt.Active, 99);
  EXPECT_EQ(League.FieldGoalKicker[S], 0);
  EXPECT_EQ(League.Punter[S], 0);
  EXPECT_EQ(League.KickReturners[S][2], 0);
  EXPECT_EQ(League.SpecialTeamsGunners[S][3], 0);
  EXPECT_EQ(League.OffenseLineups[S][2][5], 0);
  EXPECT_EQ(League.DefenseLineups[S][16][11], 0);
  EXPECT_EQ(League.SlotPlayerIds[S][8].Active, 0);
  EXPECT_EQ(League.OffenseLineups[S][2][6], 8);
  EXPECT_EQ(ActiveCount(), 50);
}

TEST_F(GameDayRoster, OfTwoEqualWeakestPlayersTheLowerSlotSits) {
  for (int p = 1; p <= 60; ++p) League.SlotPlayerIds[S][p].Salary = 5000;
  League.SlotPlayerIds[S][30].Salary = 100;
  League.SlotPlayerIds[S][18].Salary = 100;  // same code as 30 ("G"), same figures
  LeagueRules.RosterLimit = 59;
  SetGameDayActiveRoster();
  EXPECT_EQ(League.SlotPlayerIds[S][18].Active, 99);
  EXPECT_EQ(League.SlotPlayerIds[S][30].Active, 0);
  EXPECT_EQ(ActiveCount(), 59);
}

TEST_F(GameDayRoster, AReductionKeepsInjuredActivePlayersAndClearsTheBenched) {
  for (int p = 51; p <= 60; ++p) League.SlotPlayerIds[S][p].TeamNumber = 0;
  League.SlotPlayerIds[S][4].CurrentInjury = 2;
  League.SlotPlayerIds[S][5].CurrentInjury = 5;
  for (int i = 1; i <= LineupSlotCount; ++i) {
    League.OffenseLineups[S][1][i] = static_cast<uint8_t>(i);
    League.DefenseLineups[S][1][i] = static_cast<uint8_t>(39 + i);
  }
  RosterTally.RosterReductionTarget = 45;
  SetGameDayActiveRoster();
  EXPECT_EQ(ActiveCount(), 45);
  EXPECT_EQ(League.SlotPlayerIds[S][4].Active, 0);
  EXPECT_EQ(League.SlotPlayerIds[S][5].Active, 0);
  for (int i = 1; i <= LineupSlotCount; ++i) {
    for (int p : {int(League.OffenseLineups[S][1][i]), int(League.DefenseLineups[S][1][i])})
      if (p != 0) { EXPECT_EQ(League.SlotPlayerIds[S][p].Active, 0) << p; }
  }
}

TEST_F(GameDayRoster, TheTallyCountsGroupsPayrollAndExperiencedSpecialists) {
  League.SlotPlayerIds[S][4].OffensePosition = "OL";
  League.SlotPlayerIds[S][5].OffensePosition = "QB-RB";  // rushes more than he passes
  League.SlotPlayerStats[RealStatSet][S][5].RushYards = 300;
  League.SlotPlayerIds[S][6].SpecialTeamsPosition = "K";
  League.SlotPlayerStats[RealStatSet][S][6].FieldGoalsAttempted = 20;
  League.SlotPlayerIds[S][7].Active = 99;  // not counted
  TallyTeamRoster();
  const RosterTallyState& t = RosterTally;
  EXPECT_EQ(t.PlayerListCount, 60);
  long long payroll = 0;
  for (int p = 1; p <= 60; ++p) payroll += 1000 + 10 * p;
  EXPECT_EQ(t.TeamPayrollTotal, payroll);
  EXPECT_EQ(t.ActivePlayerCount[S], 59);
  EXPECT_EQ(t.GmOffenseCode[5], "RB");
  EXPECT_EQ(t.GmOffenseCounts[4], 3);  // the three quarterbacks
  EXPECT_NEAR(t.GmOffenseCounts[5], 4 + 0.33, 1e-9);  // five guards, one of them inactive
  EXPECT_EQ(t.ExperiencedKickerCount, 1);
  EXPECT_EQ(t.GmSpecialCounts[1], 1);
  EXPECT_EQ(t.GmSpecialSums[1], 20);
  EXPECT_EQ(t.GmNeeded[1], 0);  // three quarterbacks are enough
  EXPECT_EQ(t.GmNeeded[6], 1);  // a lone kicker is needed
}

// Every tally starts afresh: a second one counts the same, and a player who left the team
// keeps no code, salary or mark from the tally before; another slot's figures stay.
TEST_F(GameDayRoster, EachTallyStartsAfreshAndKeepsTheOtherSlots) {
  RosterTally.SlotPlayerSalaries[2][1] = 777;
  RosterTally.ActivePlayerCount[2] = 40;
  RosterTally.GameActivePlayerCount[S] = 45;
  League.SlotPlayerIds[S][6].SpecialTeamsPosition = "K";
  TallyTeamRoster();
  const RosterTallyState first = RosterTally;
  TallyTeamRoster();
  const RosterTallyState& t = RosterTally;
  EXPECT_EQ(t.PlayerListCount, first.PlayerListCount);
  EXPECT_EQ(t.TeamPayrollTotal, first.TeamPayrollTotal);
  EXPECT_EQ(t.ActivePlayerCount[S], first.ActivePlayerCount[S]);
  for (int g = 1; g <= 7; ++g) EXPECT_EQ(t.GmOffenseCounts[g], first.GmOffenseCounts[g]) << g;
  for (int g = 1; g <= 6; ++g) EXPECT_EQ(t.GmDefenseCounts[g], first.GmDefenseCounts[g]) << g;
  for (int g = 1; g <= 6; ++g) EXPECT_EQ(t.GmSpecialCounts[g], first.GmSpecialCounts[g]) << g;
  EXPECT_EQ(t.GmQuarterbackPassYards, first.GmQuarterbackPassYards);
  League.SlotPlayerIds[S][6].TeamNumber = 0;  // the kicker leaves
  TallyTeamRoster();
  EXPECT_EQ(t.PlayerListCount, first.PlayerListCount - 1);
  EXPECT_EQ(t.SlotPlayerSalaries[S][6], 0);
  EXPECT_EQ(t.GmSpecialCode[6], "");
  EXPECT_EQ(t.GmOffenseCode[6], "");
  EXPECT_EQ(t.GmNeeded[6], 0);
  EXPECT_EQ(t.GmSpecialCounts[1], 0);
  EXPECT_EQ(t.SlotPlayerSalaries[2][1], 777);
  EXPECT_EQ(t.ActivePlayerCount[2], 40);
  EXPECT_EQ(t.GameActivePlayerCount[S], 45);
}

TEST_F(GameDayRoster, ALoneQuarterbackIsProtectedFromTheWeakestChoice) {
  for (int p = 2; p <= 3; ++p) League.SlotPlayerIds[S][p].OffensePosition = "RB";
  League.SlotPlayerIds[S][1].Salary = 0;
  TallyTeamRoster();
  DeactivateWeakestPlayer();
  EXPECT_EQ(League.SlotPlayerIds[S][1].Active, 0);
  EXPECT_EQ(ActiveCount(), 59);
}

TEST_F(GameDayRoster, ThePrePassDrawsPlayerByPlayerOnlyWhereATestIsReached) {
  for (int p = 3; p <= 60; ++p) League.SlotPlayerIds[S][p].TeamNumber = 0;
  LeagueRules.RosterLimit = 2;
  auto& real1 = League.SlotPlayerStats[RealStatSet][S][1];
  auto& real2 = League.SlotPlayerStats[RealStatSet][S][2];
  real1.Games = 4;  // a quarterback: no first roll
  real2.Games = 4;
  League.SlotPlayerIds[S][2].OffensePosition = "WR";
  {
    test::ScriptedDiceScope dice;
    dice->ExpectRoll(10, 5).ExpectRoll(2, 1);  // QB: no replay games, benched by the further roll
    dice->ExpectRoll(5, 2).ExpectRoll(10, 3);                   // WR: plays
    // One inactive player to bring back: the quarterback, the only candidate.
    dice->ExpectRoll(4, 1);
    SetGameDayActiveRoster();
  }
  EXPECT_EQ(ActiveCount(), 2);
}

// The choice reads each player's codes once and tallies after every move: a combined code is
// counted in his season's role only while he is active, move by move.
TEST_F(GameDayRoster, ACombinedCodeIsCountedInItsRoleOnlyWhileThePlayerIsActive) {
  for (int p = 1; p <= 60; ++p) League.SlotPlayerIds[S][p].Active = 99;
  for (int p : {10, 50}) {
    League.SlotPlayerIds[S][p].OffensePosition = "QB-RB";
    League.SlotPlayerStats[RealStatSet][S][p].RushYards = 300;  // rushes more than he passes
  }
  LeagueRules.RosterLimit = 40;
  SetGameDayActiveRoster();
  EXPECT_EQ(ActiveCount(), 40);
  EXPECT_EQ(League.SlotPlayerIds[S][10].Active, 99);  // the cheaper one sits
  EXPECT_EQ(League.SlotPlayerIds[S][50].Active, 0);
  EXPECT_EQ(RosterTally.GmOffenseCode[10], "QB-RB");
  EXPECT_EQ(RosterTally.GmOffenseCode[50], "RB");
}

// The whole choice reads the codes its tallies wrote from the facts it read once; one move
// at a time from the tally texts must choose the same players with the same dice.
TEST_F(GameDayRoster, TheWholeChoiceMovesAsSingleMovesFromTheTallyDo) {
  auto setRoster = [] {
    for (int p = 1; p <= 60; ++p) {
      League.SlotPlayerIds[S][p].Active = 0;
      League.SlotPlayerStats[RealStatSet][S][p].Games = static_cast<int16_t>(p % 7);
    }
    // A combined code counted in his season's role, a code a tally reads as another, codes
    // with blanks, and specialists with no other code.
    League.SlotPlayerIds[S][10].OffensePosition = "QB-RB";
    League.SlotPlayerStats[RealStatSet][S][10].RushYards = 300;
    // The one quarterback is counted as one for his passing, which keeps him.
    for (int p = 1; p <= 3; ++p) League.SlotPlayerIds[S][p].OffensePosition = "WR";
    League.SlotPlayerIds[S][13].OffensePosition = "QB-WR";
    League.SlotPlayerStats[RealStatSet][S][13].PassAttempts = 500;
    League.SlotPlayerStats[RealStatSet][S][13].Games = 0;
    League.SlotPlayerIds[S][11].OffensePosition = "HB";
    League.SlotPlayerIds[S][12].OffensePosition = " TE ";
    for (int p : {20, 21, 22}) {
      League.SlotPlayerIds[S][p].OffensePosition = "";
      League.SlotPlayerIds[S][p].DefensePosition = "";
    }
    League.SlotPlayerIds[S][20].SpecialTeamsPosition = "K";
    League.SlotPlayerIds[S][21].SpecialTeamsPosition = "P ";
    League.SlotPlayerIds[S][22].SpecialTeamsPosition = "K-P";
    League.SlotPlayerStats[RealStatSet][S][20].FieldGoalsAttempted = 20;
    League.SlotPlayerStats[RealStatSet][S][21].Punts = 50;
    RosterTally.RosterReductionTarget = 40;
  };
  setRoster();
  SetGameDayActiveRoster();
  ASSERT_EQ(ActiveCount(), 40);
  EXPECT_EQ(League.SlotPlayerIds[S][13].Active, 0);
  int whole[61] = {};
  for (int p = 1; p <= 60; ++p) whole[p] = League.SlotPlayerIds[S][p].Active;
  const int afterWhole = RandomRoll(1000);

  SetUp();
  setRoster();
  TallyTeamRoster();
  while (RosterTally.ActivePlayerCount[S] > 40) {
    DeactivateWeakestPlayer();
    TallyTeamRoster();
  }
  for (int p = 1; p <= 60; ++p) EXPECT_EQ(League.SlotPlayerIds[S][p].Active, whole[p]) << p;
  EXPECT_EQ(RandomRoll(1000), afterWhole);
}

// The choice keeps its tally up to date move by move; what it leaves must be what a fresh
// tally of the same roster writes, to the last bit of every count (thirds of a line group
// included, whose sums depend on the order they are added in).
TEST_F(GameDayRoster, TheTallyAfterTheChoiceIsTheFreshTallyOfItsRoster) {
  struct Case {
    const char* name;
    int startActive;  // Active of every player before the choice
    int limit;        // the league's limit, or the reduction target
    bool reduction;
    bool thirds;      // some linemen counted as a third of each line group
  } cases[] = {
      {"down to the limit", 0, 41, false, false},
      {"down to the limit with thirds", 0, 41, false, true},
      {"up to the limit with thirds", 99, 44, false, true},
      {"a reduction with thirds", 0, 38, true, true},
  };
  for (const Case& c : cases) {
    SetUp();
    for (int p = 1; p <= 60; ++p) {
      League.SlotPlayerIds[S][p].Active = static_cast<uint8_t>(c.startActive);
      League.SlotPlayerStats[RealStatSet][S][p].Games = static_cast<uint8_t>(8 + p % 9);
    }
    if (c.thirds)
      for (int p : {7, 19, 31, 43}) League.SlotPlayerIds[S][p].OffensePosition = "OL";
    League.SlotPlayerIds[S][10].OffensePosition = "QB-RB";
    League.SlotPlayerStats[RealStatSet][S][10].RushYards = 300;
    League.SlotPlayerIds[S][5].OffensePosition = "G-T";
    League.SlotPlayerIds[S][14].DefensePosition = "DL";
    League.SlotPlayerIds[S][20].SpecialTeamsPosition = "K";
    League.SlotPlayerStats[RealStatSet][S][20].FieldGoalsAttempted = 20;
    League.SlotPlayerIds[S][21].SpecialTeamsPosition = "P";
    League.SlotPlayerStats[RealStatSet][S][21].Punts = 50;
    League.SlotPlayerIds[S][22].SpecialTeamsPosition = "RET";
    League.SlotPlayerStats[RealStatSet][S][22].KickReturns = 30;
    League.SlotPlayerIds[S][23].LongSnapper = 1;
    League.SlotPlayerIds[S][24].Holder = 1;
    League.SlotPlayerStats[RealStatSet][S][1].PassYards = 3000;
    League.SlotPlayerIds[S][30].CurrentInjury = 2;
    if (c.reduction) RosterTally.RosterReductionTarget = c.limit;
    else LeagueRules.RosterLimit = c.limit;
    SetGameDayActiveRoster();
    ASSERT_EQ(ActiveCount(), c.limit) << c.name;
    const RosterTallyState kept = RosterTally;
    const int keptIndex = League.CurrentPlayerIndex;

    TallyTeamRoster();
    const RosterTallyState& t = RosterTally;
    EXPECT_EQ(keptIndex, League.CurrentPlayerIndex) << c.name;
    EXPECT_EQ(kept.PlayerListCount, t.PlayerListCount) << c.name;
    EXPECT_EQ(kept.TeamPayrollTotal, t.TeamPayrollTotal) << c.name;
    EXPECT_EQ(kept.ActivePlayerCount[S], t.ActivePlayerCount[S]) << c.name;
    EXPECT_EQ(kept.ExperiencedKickerCount, t.ExperiencedKickerCount) << c.name;
    EXPECT_EQ(kept.ExperiencedPunterCount, t.ExperiencedPunterCount) << c.name;
    EXPECT_EQ(kept.GmQuarterbackPassYards, t.GmQuarterbackPassYards) << c.name;
    for (int g = 1; g <= 7; ++g) EXPECT_EQ(kept.GmOffenseCounts[g], t.GmOffenseCounts[g]) << c.name << " " << g;
    for (int g = 1; g <= 6; ++g) EXPECT_EQ(kept.GmDefenseCounts[g], t.GmDefenseCounts[g]) << c.name << " " << g;
    for (int g = 1; g <= 6; ++g) EXPECT_EQ(kept.GmSpecialCounts[g], t.GmSpecialCounts[g]) << c.name << " " << g;
    for (int g = 1; g <= 4; ++g) EXPECT_EQ(kept.GmSpecialSums[g], t.GmSpecialSums[g]) << c.name << " " << g;
    for (int p = 1; p <= RosterSize; ++p) {
      EXPECT_EQ(kept.SlotPlayerSalaries[S][p], t.SlotPlayerSalaries[S][p]) << c.name << " " << p;
      EXPECT_EQ(kept.GameDayOff[p], t.GameDayOff[p]) << c.name << " " << p;
      EXPECT_EQ(kept.GmOffenseCode[p], t.GmOffenseCode[p]) << c.name << " " << p;
      EXPECT_EQ(kept.GmDefenseCode[p], t.GmDefenseCode[p]) << c.name << " " << p;
      EXPECT_EQ(kept.GmSpecialCode[p], t.GmSpecialCode[p]) << c.name << " " << p;
      EXPECT_EQ(kept.GmDepthTop[p], t.GmDepthTop[p]) << c.name << " " << p;
      EXPECT_EQ(kept.GmNeeded[p], t.GmNeeded[p]) << c.name << " " << p;
    }
  }
}

// Each choice reads the roster afresh: what changed since the last one is counted.
TEST_F(GameDayRoster, EachChoiceReadsTheRosterAfresh) {
  SetGameDayActiveRoster();
  ASSERT_EQ(League.SlotPlayerIds[S][60].Active, 0);
  League.SlotPlayerIds[S][60].CurrentInjury = 4;
  League.SlotPlayerIds[S][3].OffensePosition = "WR";
  League.SlotPlayerIds[S][59].SpecialTeamsPosition = "P";
  SetGameDayActiveRoster();
  const RosterTallyState& t = RosterTally;
  EXPECT_EQ(League.SlotPlayerIds[S][60].Active, 99);
  EXPECT_EQ(ActiveCount(), 50);
  EXPECT_EQ(t.GmOffenseCode[3], "WR");
  EXPECT_EQ(t.GmSpecialCode[59], "P");
  EXPECT_EQ(t.GmSpecialCounts[2], League.SlotPlayerIds[S][59].Active == 0 ? 1 : 0);
}

}  // namespace
}  // namespace gv
