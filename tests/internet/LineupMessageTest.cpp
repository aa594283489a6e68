// LINEUP: one team's whole lineup state at its offsets, as the receiver applies it to the
// other user's team, and as the real lineup changes of a game send it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "session/InternetLink.h"
#include "internet/InternetSession.h"
#include "internet/LineupMessage.h"
#include "league/CoachFiles.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "support/SnapFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The cast comes before the widening to int because plain char may be signed: a byte of 200 would
// otherwise read as -56 and fail its comparison.
int LineupU8At(const std::string& m, std::size_t at) { return static_cast<uint8_t>(m[at]); }

// League, Game, InternetLink and InternetSession are globals shared by the tests, so the fixture
// sets the state up before each one. A test then picks a role with Host or Client, fills a side's
// lineup, and builds, receives or sends a message.
class LineupMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetUpMidfieldSnap();
    UseHeadlessServices();
    SetGameUi(nullptr);
    Game.InternetSetupDone = "Y";
    // Sent and Notes pile up across calls, and the tests count their entries, so both start empty.
    InternetLink.Sent.clear();
    InternetSession.Notes.clear();
  }
  void TearDown() override { SetGameUi(nullptr); }
  // Makes this computer the host. In Host and in Client the first argument is this computer's own
  // side, so Host(2, 1) and Client(2, 1) both play side 2 against side 1.
  void Host(int hostSide, int clientSide) {
    Game.InternetHostActive = "Y";
    Game.InternetClientActive = "N";
    Game.InternetHostTeamSide = hostSide;
    Game.InternetClientTeamSide = clientSide;
  }
  void Client(int clientSide, int hostSide) {
    Game.InternetHostActive = "N";
    Game.InternetClientActive = "Y";
    Game.InternetHostTeamSide = hostSide;
    Game.InternetClientTeamSide = clientSide;
  }
  // Distinct values in every part of side `s`'s lineup state.
  static void FillLineupState(int s) {
    // The values run from 1 to 100, which keeps them legal roster slots for the receiver.
    // Formation 1 position 1 gets 7 + 1 + 1 = 9, and formation 13 position 11 wraps from 102 to 3.
    // The defence steps by 5 instead of 7, so its table differs from the offence's.
    for (int f = 1; f <= OffenseFormationCount; ++f)
      for (int p = 1; p <= LineupSlotCount; ++p) League.OffenseLineups[s][f][p] = static_cast<uint8_t>((f * 7 + p) % 100 + 1);
    for (int f = 1; f <= DefenseFormationCount; ++f)
      for (int p = 1; p <= LineupSlotCount; ++p) League.DefenseLineups[s][f][p] = static_cast<uint8_t>((f * 5 + p) % 100 + 1);
    for (int k = 1; k <= 3; ++k) {
      League.KickReturners[s][k] = static_cast<uint8_t>(30 + k);
      League.SpecialTeamsGunners[s][k] = 40 + k;
    }
    League.PuntReturner1[s] = 51;
    League.PuntReturner2[s] = 52;
    League.KickoffKicker[s] = 53;
    League.FieldGoalKicker[s] = 54;
    League.Punter[s] = 55;
    League.ExtraPointKicker[s] = 56;
    League.HolderPlayer[s] = 57;
    League.LongSnapperPlayer[s] = 58;
    // This one setting is kept by team number, not by side, so it is reached through
    // SlotTeamNumber.
    League.GamePlans[League.SlotTeamNumber[s]].DeepPuntReturners = 2;
    for (int p = 1; p <= RosterSize; ++p) {
      // The remainder by 12 gives 0 to 11, the lineup positions a depth chart may hold; 12 would
      // be refused on receipt.
      for (int f = 1; f <= OffenseFormationCount; ++f) League.DepthCharts[s][p][f] = static_cast<uint8_t>((p + f) % 12);
      for (int f = 1; f <= DefenseFormationCount; ++f) League.DefenseDepthCharts[s][p][f] = static_cast<uint8_t>((p * 3 + f) % 12);
      PlayerUsage& u = League.SlotPlayerUsage[s][p];
      for (int k = 1; k <= 5; ++k) {
        // For a given slot and switch the defence flag is the opposite of the offence flag, so
        // exchanging the two blocks in the message would show.
        u.OffenseSlotFlags[k] = static_cast<uint8_t>((p + k) % 2);
        u.DefenseSlotFlags[k] = static_cast<uint8_t>((p + k + 1) % 2);
      }
      // The flags below divide the slot number by different primes, so each has its own pattern
      // over the roster and a flag read from a neighbour's block gives mismatches.
      u.RestWhenTired = static_cast<uint8_t>(p % 2);
      u.PullWhenOutOfPosition = static_cast<uint8_t>((p / 2) % 2);
      u.Blowout = static_cast<uint8_t>((p / 3) % 2);
      u.CrunchTime = static_cast<uint8_t>((p / 5) % 2);
      // Every seventh slot gets 99, so slot 7 is the first with a non-zero value.
      League.SlotPlayerIds[s][p].Active = p % 7 == 0 ? 99 : 0;
      u.FullSeasonFlag = static_cast<uint8_t>((p / 7) % 2);
      u.OnlyPlayInEmergencies = static_cast<uint8_t>((p / 11) % 2);
      u.LimitUseInCoverage = static_cast<uint8_t>((p / 13) % 2);
      u.LimitAutoBlitzing = static_cast<uint8_t>((p / 17) % 2);
    }
  }
};

TEST_F(LineupMessageTest, FieldsSitAtTheirOffsets) {
  FillLineupState(1);
  // These markers go in after the fill, which would overwrite them. They sit in the last cell of
  // each table, where a wrong stride or order of indexes moves the offset furthest.
  League.OffenseLineups[1][13][11] = 77;
  League.DefenseLineups[1][16][11] = 78;
  League.DepthCharts[1][100][13] = 9;
  League.DefenseDepthCharts[1][100][16] = 10;
  League.SlotPlayerUsage[1][100].OffenseSlotFlags[5] = 1;
  League.SlotPlayerUsage[1][100].DefenseSlotFlags[5] = 1;
  League.SlotPlayerUsage[1][100].LimitAutoBlitzing = 1;
  Game.OffenseFormation = 6;
  const std::string m = BuildLineupMessage(1);
  ASSERT_EQ(m.size(), 6577u);
  EXPECT_EQ(m.substr(0, 20), PadField("LINEUP", 20));
  struct Case {
    std::size_t at;
    int value;
    const char* what;
  };
  // Indexes count from 1 and offsets from 0. Within a formation the position or roster slot runs
  // fastest: offence position p of formation f is at 20 + (p - 1) + 11 * (f - 1), so formation 13
  // position 11 is at 162, right before the defence block at 163. Depth charts step by 100 per
  // formation: 354 + 99 + 1200 = 1653.
  const std::vector<Case> cases = {
      {20, League.OffenseLineups[1][1][1], "offence formation 1 position 1"},
      {20 + 10 + 11 * 12, 77, "offence formation 13 position 11"},
      {163 + 10 + 11 * 15, 78, "defence formation 16 position 11"},
      {339, 31, "kick returner 1"},
      {341, 33, "kick returner 3"},
      {342, 51, "punt returner 1"},
      {343, 52, "punt returner 2"},
      {344, 2, "deep punt returners"},
      {345, 53, "kickoff kicker"},
      {346, 54, "field-goal kicker"},
      {347, 55, "punter"},
      {348, 56, "extra-point kicker"},
      {349, 0, "zero"},
      {350, 0, "zero"},
      {351, 57, "holder"},
      {352, 58, "long snapper"},
      {353, 6, "offensive formation"},
      {354 + 99 + 100 * 12, 9, "depth of roster slot 100 in formation 13"},
      {1653, 9, "the same, by its offset"},
      {1654, 0, "zero after the depth charts"},
      {1953, 0, "zero before the defensive depth charts"},
      {1954 + 99 + 100 * 15, 10, "defensive depth of roster slot 100 in formation 16"},
      {3554 + 99 + 100 * 4, 1, "offence switch 5 of roster slot 100"},
      {4053, 1, "the same, by its offset"},
      {4054 + 99 + 100 * 4, 1, "defence switch 5 of roster slot 100"},
      {4954 + 6, 99, "active flag of roster slot 7"},
      {5353 + 100, 1, "limit auto-blitzing of roster slot 100"},
      {5454, 0, "zero"},
      {5455, 41, "gunner 1"},
      {5457, 43, "gunner 3"},
  };
  for (const Case& c : cases) EXPECT_EQ(LineupU8At(m, c.at), c.value) << c.what << " at " << c.at;
  // After the last gunner at 5457 the message is filled with 1119 spaces up to its fixed size.
  EXPECT_EQ(m.substr(5458), std::string(6577 - 5458, ' '));
}

TEST_F(LineupMessageTest, AHandBuiltMessageLandsOnTheOtherUsersTeam) {
  // The host (side 2) receives the client's team, side 1.
  Host(2, 1);
  // Zero is within range for each field, so bytes not set below pass the checks. The tail stays
  // zero here instead of spaces, and the message is still taken.
  std::string m(6577, '\0');
  m.replace(0, 20, PadField("LINEUP", 20));
  // Offset 20 + 3 + 44 = 67.
  m[20 + 3 + 11 * 4] = 12;               // offence formation 5, position 4
  m[163 + 10 + 11 * 15] = 88;            // defence formation 16, position 11
  m[340] = 35;                           // kick returner 2
  m[342] = 44;                           // punt returner 1
  m[343] = 45;                           // punt returner 2: not applied
  m[344] = 1;                            // deep punt returners
  m[347] = 46;                           // punter
  m[353] = 9;                            // offensive formation
  m[354 + 99 + 100 * 12] = 7;            // depth of slot 100, formation 13
  m[1954 + 4 + 100 * 2] = 3;             // defensive depth of slot 5, formation 3
  m[3554 + 99 + 100 * 4] = 1;            // offence switch 5, slot 100
  m[4554 + 1] = 1;                       // rest when tired, slot 2
  m[4954 + 2] = static_cast<char>(99);   // slot 3 inactive
  m[5054 + 3] = 1;                       // full-season flag, slot 4
  m[5456] = 61;                          // gunner 2
  // Both values differ from the 45 in the message, so a write to either side would be seen.
  League.PuntReturner2[1] = 70;
  League.PuntReturner2[2] = 71;
  // Taken before the message is applied, because side 2 is the receiving host's own team.
  const auto ownLineups = League.OffenseLineups[2];
  Game.OffenseFormation = 2;
  ASSERT_TRUE(ReceiveLineup(m));
  EXPECT_EQ(League.OffenseLineups[1][5][4], 12);
  EXPECT_EQ(League.OffenseLineups[1][1][1], 0);  // the message replaces the whole state
  EXPECT_EQ(League.DefenseLineups[1][16][11], 88);
  EXPECT_EQ(League.KickReturners[1][2], 35);
  EXPECT_EQ(League.PuntReturner1[1], 44);
  EXPECT_EQ(League.PuntReturner2[1], 70);
  EXPECT_EQ(League.GamePlans[League.SlotTeamNumber[1]].DeepPuntReturners, 1);
  EXPECT_EQ(League.Punter[1], 46);
  EXPECT_EQ(Game.OffenseFormation, 9);
  EXPECT_EQ(League.DepthCharts[1][100][13], 7);
  EXPECT_EQ(League.DefenseDepthCharts[1][5][3], 3);
  EXPECT_EQ(League.SlotPlayerUsage[1][100].OffenseSlotFlags[5], 1);
  EXPECT_EQ(League.SlotPlayerUsage[1][2].RestWhenTired, 1);
  EXPECT_EQ(League.SlotPlayerIds[1][3].Active, 99);
  EXPECT_EQ(League.SlotPlayerUsage[1][4].FullSeasonFlag, 1);
  EXPECT_EQ(League.SpecialTeamsGunners[1][2], 61);
  // The receiver's own team is not touched.
  EXPECT_EQ(League.OffenseLineups[2], ownLineups);
  EXPECT_EQ(League.PuntReturner2[2], 71);
  // An accepted message leaves no note; a value out of range leaves one.
  EXPECT_TRUE(InternetSession.Notes.empty());
}

TEST_F(LineupMessageTest, ARoundTripCarriesTheWholeStateToTheOtherComputer) {
  FillLineupState(2);
  Game.OffenseFormation = 11;
  Client(2, 1);
  // The same globals stand in for both computers in turn, so the message and the expected values
  // must be taken before the wipe below.
  const std::string m = BuildLineupMessage(2);
  const auto offense = League.OffenseLineups[2];
  const auto defense = League.DefenseLineups[2];
  const auto depth = League.DepthCharts[2];
  const auto defDepth = League.DefenseDepthCharts[2];
  const auto usage = League.SlotPlayerUsage[2];
  const auto ids = League.SlotPlayerIds[2];
  const int punter = League.Punter[2];
  // Wipe the receiving copy, then let the host take it.
  test::SetUpMidfieldSnap();
  Host(1, 2);
  // Differs from the 11 in the message, so the later check proves that the formation came from it.
  Game.OffenseFormation = 1;
  // The message carries 52 for this player, but the receiver keeps its own 3.
  League.PuntReturner2[2] = 3;
  ASSERT_TRUE(ReceiveLineup(m));
  EXPECT_EQ(League.OffenseLineups[2], offense);
  EXPECT_EQ(League.DefenseLineups[2], defense);
  EXPECT_EQ(League.DepthCharts[2], depth);
  EXPECT_EQ(League.DefenseDepthCharts[2], defDepth);
  EXPECT_EQ(League.Punter[2], punter);
  EXPECT_EQ(League.PuntReturner2[2], 3);
  EXPECT_EQ(Game.OffenseFormation, 11);
  for (int p = 1; p <= RosterSize; ++p) {
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(League.SlotPlayerUsage[2][p].OffenseSlotFlags[k], usage[p].OffenseSlotFlags[k]) << p;
      EXPECT_EQ(League.SlotPlayerUsage[2][p].DefenseSlotFlags[k], usage[p].DefenseSlotFlags[k]) << p;
    }
    EXPECT_EQ(League.SlotPlayerUsage[2][p].Blowout, usage[p].Blowout) << p;
    EXPECT_EQ(League.SlotPlayerUsage[2][p].CrunchTime, usage[p].CrunchTime) << p;
    EXPECT_EQ(League.SlotPlayerUsage[2][p].LimitUseInCoverage, usage[p].LimitUseInCoverage) << p;
    EXPECT_EQ(League.SlotPlayerIds[2][p].Active, ids[p].Active) << p;
  }
}

TEST_F(LineupMessageTest, NothingIsAppliedWithoutAReceivingSideOrWithAValueOutOfRange) {
  FillLineupState(1);
  Host(1, 2);
  const std::string good = BuildLineupMessage(1);
  // Each row changes one byte of a good message. Rows that test only the sides write 'L' over the
  // 'L' of the tag, which leaves the message as it was.
  struct Case {
    const char* what;
    int hostSide, clientSide;
    std::size_t at;
    int value;
    bool noted;
  };
  const std::vector<Case> cases = {
      {"receiving side 0", 0, 0, 0, 'L', false},
      {"receiving side 3", 3, 3, 0, 'L', false},
      {"roster slot 101 in a lineup", 2, 1, 20, 101, true},
      {"roster slot 101 as punter", 2, 1, 347, 101, true},
      {"roster slot 101 as gunner", 2, 1, 5457, 101, true},
      {"lineup position 12 in a depth chart", 2, 1, 354, 12, true},
      {"lineup position 12 in a defensive depth chart", 2, 1, 1954, 12, true},
      {"offensive formation 14", 2, 1, 353, 14, true},
  };
  for (const Case& c : cases) {
    test::SetUpMidfieldSnap();
    InternetSession.Notes.clear();
    // The receiver is the client here, so the side to be written is the host's: 2 in the range
    // rows, 0 or 3 in the rows without a valid side.
    Client(c.clientSide, c.hostSide);
    std::string m = good;
    m[c.at] = static_cast<char>(c.value);
    const auto before = League.OffenseLineups;
    const int punter = League.Punter[1];
    const auto depth = League.DepthCharts;
    EXPECT_FALSE(ReceiveLineup(m)) << c.what;
    // The bad gunner at 5457 lies far behind the lineups, yet they must be unchanged too: a
    // refused message may not be applied in part.
    EXPECT_EQ(League.OffenseLineups, before) << c.what;
    EXPECT_EQ(League.Punter[1], punter) << c.what;
    EXPECT_EQ(League.DepthCharts, depth) << c.what;
    // A value out of range is noted once, while a missing receiving side is refused silently.
    EXPECT_EQ(InternetSession.Notes.size(), c.noted ? 1u : 0u) << c.what;
  }
  // At the limits it is taken.
  Client(1, 2);
  // The message was built from side 1 but lands on side 2, as the receiver takes the side from its
  // own role. The limits are 100 for a roster slot, 11 for a lineup position and 13 for the
  // offensive formation.
  std::string edge = good;
  edge[20] = 100;
  edge[354] = 11;
  edge[353] = 13;
  EXPECT_TRUE(ReceiveLineup(edge));
  EXPECT_EQ(League.OffenseLineups[2][1][1], 100);
  EXPECT_EQ(League.DepthCharts[2][1][1], 11);
  EXPECT_EQ(Game.OffenseFormation, 13);
}

TEST_F(LineupMessageTest, SendLineupSendsTheLocalTeamOnlyInAnInternetGame) {
  FillLineupState(1);
  FillLineupState(2);
  struct Case {
    const char* what;
    const char* host;
    const char* client;
    int hostSide, clientSide;
    int sentSide;  // 0: nothing sent
    const char* route;
  };
  const std::vector<Case> cases = {
      {"no internet game", "N", "N", 1, 2, 0, ""},
      {"host of side 1", "Y", "N", 1, 2, 1, HostSocketRoute},
      {"host of side 2", "Y", "N", 2, 1, 2, HostSocketRoute},
      {"client of side 2", "N", "Y", 1, 2, 2, ClientSocketRoute},
      {"host before the sides are chosen", "Y", "N", 0, 0, 0, ""},
      {"client of side 3", "N", "Y", 1, 3, 0, ""},
  };
  for (const Case& c : cases) {
    InternetLink.Sent.clear();
    // The roles are set directly because the first row needs both off, which neither Host nor
    // Client can give.
    Game.InternetHostActive = c.host;
    Game.InternetClientActive = c.client;
    Game.InternetHostTeamSide = c.hostSide;
    Game.InternetClientTeamSide = c.clientSide;
    SendLineup();
    // Nothing goes out without a role or when the sender's own side is not 1 or 2; the last row
    // has a valid host side and still sends nothing.
    if (c.sentSide == 0) {
      EXPECT_TRUE(InternetLink.Sent.empty()) << c.what;
      continue;
    }
    // Must stop the test on failure, since the next lines read element 0.
    ASSERT_EQ(InternetLink.Sent.size(), 1u) << c.what;
    EXPECT_EQ(InternetLink.Sent[0].first, c.route) << c.what;
    EXPECT_EQ(InternetLink.Sent[0].second, BuildLineupMessage(c.sentSide)) << c.what;
  }
}

}  // namespace
}  // namespace gv
