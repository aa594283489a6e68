// The host's updates of the client after a play: SCOREBOARD and UPDATESPECIAL at their
// offsets, as the client applies them and as the real kick plays and clock send them; and the
// LINEUP that a lineup change in the game window or an injury on a kick sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/formulas/FormulaState.h"
#include "engine/specialteams/KickoffMessages.h"
#include "engine/specialteams/KickoffPlay.h"
#include "engine/specialteams/KickoffState.h"
#include "session/InternetLink.h"
#include "gamewindow/PlayerClicks.h"
#include "internet/InternetSession.h"
#include "internet/LineupMessage.h"
#include "internet/PlayUpdates.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/RecordCodec.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "stats/TeamStatTables.h"
#include "stats/PlayStatsState.h"
#include "support/SnapFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The cast to uint8_t keeps bytes above 127 positive. A score of 255 reads as 255 here, where a
// plain signed char would give -1.
int UpdU8At(const std::string& m, std::size_t at) { return static_cast<uint8_t>(m[at]); }
// Joins two bytes with the low one first, then takes the 16 bits as signed. The bytes F4 FF give
// 0xFFF4, which reads as -12.
int UpdI16At(const std::string& m, std::size_t at) {
  return static_cast<int16_t>(static_cast<uint16_t>(UpdU8At(m, at) | (UpdU8At(m, at + 1) << 8)));
}

// Gives the kinds in the order they were sent, so a test can check both which messages went out
// and their sequence. The name sits in the first 20 characters padded with blanks, which RTrim
// takes off before comparing.
std::vector<std::string> UpdSentKinds() {
  std::vector<std::string> kinds;
  for (const auto& [route, text] : InternetLink.Sent) kinds.push_back(RTrim(text.substr(0, 20)));
  return kinds;
}

// Counts entries equal to the whole text, not those that merely contain it. It reads the headless
// UI's log, so the fixture's UseHeadlessServices must have run first.
int UpdLogCount(const std::string& entry) {
  const auto& log = HeadlessUi()->log;
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

// One process plays both computers on the same global state. A test sets the host's state and
// builds a message, calls SetUpMidfieldSnap to wipe that state, turns into the client and applies
// the message. Without the reset in between, the client's checks could pass on values the host
// left behind.
class PlayUpdatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetUpMidfieldSnap();
    UseHeadlessServices();
    SetGameUi(nullptr);
    Game.InternetSetupDone = "Y";
    // Sent messages and notes are globals that outlive a test, and many checks below count them
    // exactly, so both start empty.
    InternetLink.Sent.clear();
    InternetSession.Notes.clear();
  }
  void TearDown() override { SetGameUi(nullptr); }
  // Host takes the host's side first, while Client takes the client's side first: each names its
  // own computer's side before the other's. Host(2, 1) and Client(1, 2) therefore describe the
  // same pairing, with side 2 hosting.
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
  // The values are chosen to show up wrong widths and signs: 754 does not fit in one byte, 255 is
  // the most one byte holds, and -12 needs a signed two-byte field.
  static void SetScoreboardState() {
    Game.GameQuarter = 3;
    Game.CurrentDown = 2;
    Game.YardsToGo = 7;
    Game.YardsToGoal = 64;
    Game.QuarterSecondsLeft = 754;
    Game.OffenseSide = 2;
    Game.DefenseSide = 1;
    Game.OffenseFormation = 13;
    Game.DefenseFormation = 16;
    Game.TeamScore[1] = 17;
    Game.TeamScore[2] = 255;
    Game.TimeoutsLeft[1] = 2;
    Game.TimeoutsLeft[2] = 1;
    Game.DrivePlays = 6;
    Game.DriveYards = -12;
    Game.DriveSecondsElapsed = 2246;
  }
};

// ---- SCOREBOARD ----

TEST_F(PlayUpdatesTest, TheScoreboardSitsAtItsOffsets) {
  SetScoreboardState();
  const std::string m = BuildScoreboardMessage();
  ASSERT_EQ(m.size(), 87u);
  EXPECT_EQ(m.substr(0, 20), PadField("SCOREBOARD", 20));
  struct Case {
    std::size_t at;
    int value;
    bool wide;
  };
  // Wide rows are read as two signed bytes, low byte first. 754 is 0x02F2, so offset 24 holds F2
  // and offset 25 holds 02; reading it as one byte would give 242. The next field therefore starts
  // at 26.
  const std::vector<Case> cases = {{20, 3, false},   {21, 2, false},  {22, 7, false},    {23, 64, false},
                                   {24, 754, true},  {26, 2, false},  {27, 1, false},    {28, 13, false},
                                   {29, 16, false},  {30, 17, false}, {31, 255, false},  {32, 2, false},
                                   {33, 1, false},   {34, 0, false},  {36, 0, false},    {37, 6, false},
                                   {38, -12, true},  {40, 2246, true}, {42, 0, false},   {81, 0, false}};
  for (const Case& c : cases) EXPECT_EQ(c.wide ? UpdI16At(m, c.at) : UpdU8At(m, c.at), c.value) << "offset " << c.at;
  // The message ends in five blanks, offsets 82 to 86 of its 87 bytes, while the byte before them
  // at 81 is zero. Blank and zero filling are not interchangeable here.
  EXPECT_EQ(m.substr(82), "     ");
}

// Each distance travels as one byte, where -1 would arrive as 255 yards. Building the message sets
// a negative distance to 0 in the host's own state as well, so both computers go on with the same
// number.
TEST_F(PlayUpdatesTest, ANegativeDistanceIsZeroOnBothComputers) {
  SetScoreboardState();
  struct Case {
    int toGo, toGoal;
    int sentToGo, sentToGoal;
  };
  const std::vector<Case> cases = {{-1, 30, 0, 30}, {-9, -2, 0, 0}, {0, 0, 0, 0}, {1, 99, 1, 99}};
  for (const Case& c : cases) {
    Host(2, 1);
    Game.YardsToGo = static_cast<int16_t>(c.toGo);
    Game.YardsToGoal = static_cast<int16_t>(c.toGoal);
    const std::string m = BuildScoreboardMessage();
    EXPECT_EQ(UpdU8At(m, 22), c.sentToGo) << c.toGo;
    EXPECT_EQ(UpdU8At(m, 23), c.sentToGoal) << c.toGoal;
    // This reads the host's state after the build, not the message: for the row {-9, -2} both
    // distances must now be 0 in Game itself.
    EXPECT_EQ(Game.YardsToGo, c.sentToGo) << c.toGo;
    EXPECT_EQ(Game.YardsToGoal, c.sentToGoal) << c.toGoal;
    Client(1, 2);
    // A value that no row expects, so a client that left the field alone would fail the check
    // below.
    Game.YardsToGo = -5;
    ASSERT_TRUE(INTScoreboardUpdate(m));
    EXPECT_EQ(Game.YardsToGo, c.sentToGo) << c.toGo;
    EXPECT_EQ(Game.YardsToGoal, c.sentToGoal) << c.toGoal;
  }
}

TEST_F(PlayUpdatesTest, TheClientTakesTheScoreboardAndRefreshesItsScreen) {
  SetScoreboardState();
  // Keeping just the low byte of 300 would send 44, so the score is held at the top of the range
  // instead.
  Game.TeamScore[2] = 300;  // above a byte: sent as 255
  Host(1, 2);
  const std::string m = BuildScoreboardMessage();
  // Wipes the host's values, so what the checks below find has to come out of the message.
  test::SetUpMidfieldSnap();
  Client(2, 1);
  // The refresh is counted exactly below, so entries logged by the setup must go first.
  HeadlessUi()->log.clear();
  ASSERT_TRUE(INTScoreboardUpdate(m));
  EXPECT_EQ(Game.GameQuarter, 3);
  EXPECT_EQ(Game.CurrentDown, 2);
  EXPECT_EQ(Game.YardsToGo, 7);
  EXPECT_EQ(Game.YardsToGoal, 64);
  EXPECT_EQ(Game.QuarterSecondsLeft, 754);
  EXPECT_EQ(Game.OffenseSide, 2);
  EXPECT_EQ(Game.DefenseSide, 1);
  EXPECT_EQ(Game.OffenseFormation, 13);
  EXPECT_EQ(Game.DefenseFormation, 16);
  EXPECT_EQ(Game.TeamScore[1], 17);
  EXPECT_EQ(Game.TeamScore[2], 255);
  EXPECT_EQ(Game.TimeoutsLeft[1], 2);
  EXPECT_EQ(Game.TimeoutsLeft[2], 1);
  EXPECT_EQ(Game.DrivePlays, 6);
  EXPECT_EQ(Game.DriveYards, -12);
  // The host's state set only DriveSecondsElapsed to 2246, and the message holds it at offset 40.
  // The client is expected to hold that number in both of its elapsed counters.
  EXPECT_EQ(Game.GameSecondsElapsed, 2246);
  EXPECT_EQ(Game.DriveSecondsElapsed, 2246);
  EXPECT_EQ(UpdLogCount("RefreshGameScreen"), 1);
}

TEST_F(PlayUpdatesTest, AScoreboardOutOfRangeIsDroppedWhole) {
  SetScoreboardState();
  const std::string good = BuildScoreboardMessage();
  struct Case {
    const char* what;
    std::size_t at;
    int value;
    bool taken;
  };
  // Sides run from 1 to 2, offensive formations end at 13 and defensive ones at 16. Each byte is
  // judged alone: the row with offence side 1 leaves defence side 1 in place at offset 27, and the
  // message is still taken.
  const std::vector<Case> cases = {
      {"offence side 0", 26, 0, false},      {"offence side 3", 26, 3, false},  {"defence side 3", 27, 3, false},
      {"offensive formation 14", 28, 14, false}, {"defensive formation 17", 29, 17, false},
      {"offence side 1", 26, 1, true},       {"defensive formation 1", 29, 1, true},
  };
  for (const Case& c : cases) {
    test::SetUpMidfieldSnap();
    Client(1, 2);
    InternetSession.Notes.clear();
    Game.GameQuarter = 1;
    std::string m = good;
    m[c.at] = static_cast<char>(c.value);
    EXPECT_EQ(INTScoreboardUpdate(m), c.taken) << c.what;
    // The quarter sits at offset 20, ahead of the bad byte in each refused row. That it stays 1
    // shows the ranges are checked before anything is written.
    EXPECT_EQ(Game.GameQuarter, c.taken ? 3 : 1) << c.what;
    EXPECT_EQ(InternetSession.Notes.size(), c.taken ? 0u : 1u) << c.what;
    if (!c.taken) EXPECT_EQ(InternetSession.Notes.back(), "A message from your opponent was ignored: SCOREBOARD");
  }
}

TEST_F(PlayUpdatesTest, OnlyAHostOfAGameInProgressSendsTheScoreboard) {
  struct Case {
    const char* what;
    const char* host;
    const char* over;
    bool sent;
  };
  // Hosting alone is not enough: the second row is still the host, but GameOver is "Y" and nothing
  // goes out.
  const std::vector<Case> cases = {{"hosting", "Y", "N", true}, {"game over", "Y", "Y", false}, {"not hosting", "N", "N", false}};
  for (const Case& c : cases) {
    InternetLink.Sent.clear();
    Game.InternetHostActive = c.host;
    Game.InternetClientActive = "N";
    Game.GameOver = c.over;
    SendScoreboard();
    EXPECT_EQ(UpdSentKinds(), c.sent ? std::vector<std::string>{"SCOREBOARD"} : std::vector<std::string>{}) << c.what;
  }
}

// ---- UPDATESPECIAL ----

std::string SpecialUpdate(const std::vector<std::pair<int, int>>& pairs, const std::vector<int16_t>& rushYards) {
  // Builds the message by hand: five pairs of roster slot and side from offset 20, then five
  // 100-byte game lines from offset 30, zeros up to 784 and 40 "A" from 785. Entry 3 has its pair
  // at 26 and 27 and its line at 330. The two arguments must be equally long and hold at most five
  // entries, or the pairs would run into the lines.
  std::string m(825, '\0');
  m.replace(0, 20, PadField("UPDATESPECIAL", 20));
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    m[20 + 2 * i] = static_cast<char>(pairs[i].first);
    m[21 + 2 * i] = static_cast<char>(pairs[i].second);
    PlayerSeasonStats line;
    line.RushYards = rushYards[i];
    line.Games = 1;
    const std::vector<uint8_t> image = EncodeRecord(line);
    // Lines start 100 bytes apart, so the encoded record must not be longer than that or it would
    // overwrite the start of the next one.
    for (std::size_t b = 0; b < image.size(); ++b) m[30 + 100 * i + b] = static_cast<char>(image[b]);
  }
  m.replace(785, 40, std::string(40, 'A'));
  return m;
}

TEST_F(PlayUpdatesTest, TheClientPutsTheKickingGameLinesUnderTheirPlayers) {
  Client(1, 2);
  auto& game = League.SlotPlayerStats[GameStatSet];
  // The message carries whole lines, not amounts to add. This 5 is replaced by 11 from A and then
  // by 44 from D, and it never becomes 60.
  game[1][30].RushYards = 5;
  // A: tackler 30 of side 1; B: kicker 5 of side 1; C: nobody; D: returner 30 of side 1 too;
  // E: the recoverer, named with the recovering side 2.
  const std::string m = SpecialUpdate({{30, 1}, {5, 1}, {0, 0}, {30, 1}, {12, 2}}, {11, 22, 33, 44, 55});
  ASSERT_TRUE(IntUpdateSpecial(m));
  EXPECT_EQ(game[1][30].RushYards, 44);  // D is put after A: the returner's line stands
  EXPECT_EQ(game[1][5].RushYards, 22);
  EXPECT_EQ(game[2][12].RushYards, 55);
  // The empty pair writes nothing anywhere (there is no element 0 to write).
  EXPECT_EQ(game[1][1].RushYards, 0);
  EXPECT_EQ(game[2][1].RushYards, 0);
}

TEST_F(PlayUpdatesTest, AKickingGameUpdateOutOfRangeChangesNothing) {
  Client(1, 2);
  struct Case {
    const char* what;
    std::pair<int, int> pair;
    bool taken;
  };
  // Roster slots end at 100 and sides at 2. A zero in either half of the pair means nobody and is
  // no error: {0, 1} and {9, 0} are taken without a note, and the rest of the message still
  // applies.
  const std::vector<Case> cases = {{"roster slot 101", {101, 1}, false}, {"side 3", {4, 3}, false},
                                   {"roster slot 100", {100, 2}, true},  {"slot 0 of side 1", {0, 1}, true},
                                   {"slot 9 of side 0", {9, 0}, true}};
  for (const Case& c : cases) {
    test::SetUpMidfieldSnap();
    InternetSession.Notes.clear();
    // The tested pair is the fourth, at offsets 26 and 27, behind a valid first pair for slot 7 of
    // side 1.
    const std::string m = SpecialUpdate({{7, 1}, {0, 0}, {0, 0}, c.pair, {0, 0}}, {70, 0, 0, 90, 0});
    EXPECT_EQ(IntUpdateSpecial(m), c.taken) << c.what;
    // The first pair is good in each row, so 0 yards here proves that the later bad pair stopped
    // the update before its first write.
    EXPECT_EQ(League.SlotPlayerStats[GameStatSet][1][7].RushYards, c.taken ? 70 : 0) << c.what;
    EXPECT_EQ(InternetSession.Notes.size(), c.taken ? 0u : 1u) << c.what;
  }
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][2][100].RushYards, 0);  // cleared by the last fixture
  // The fifth line ends at 30 + 5 * 100 = 530, so this text is one byte short of holding the five
  // lines.
  EXPECT_FALSE(IntUpdateSpecial(std::string(529, 'x')));
}

// ---- UPDATE ----

double UpdDoubleAt(const std::string& m, std::size_t at) {
  // The bytes are copied out with memcpy because a field such as the one at 796 is not on an
  // 8-byte boundary, and reading a double in place there would be undefined. The copy takes the
  // byte order of the machine that runs the test.
  double v = 0;
  std::vector<uint8_t> b(m.begin() + static_cast<long>(at), m.begin() + static_cast<long>(at + 8));
  std::memcpy(&v, b.data(), 8);
  return v;
}

// A play of side 1's runner 4 tackled by side 2's 23, with totals and state on both sides.
void SetUpdateState() {
  // These 26 bytes do not stay together in the message. The first four, the sides and formations
  // at the snap, go to offsets 20 to 23; the live sides and formations follow at 24 to 27; the 22
  // sevens land at 28 to 49.
  PlayStats.UpdateMessage = std::string({1, 2, 3, 5}) + std::string(22, '\x07');
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.OffenseFormation = 3;
  Game.DefenseFormation = 5;
  Game.BallCarrier = 4;
  // A role slot of 0 means that nobody filled the role in this play. Of the roles set here only
  // the ball carrier and the tackler are named.
  Game.PasserSlot = 0;
  Game.TacklerRosterSlot = 23;
  Game.DeflectorSlot = 0;
  Game.InterceptorSlot = 0;
  Game.HurrierSlot = 0;
  League.SlotPlayerStats[GameStatSet][1][4].RushAttempts = 12;
  League.SlotPlayerStats[GameStatSet][1][4].RushYards = -3;
  League.SlotPlayerStats[GameStatSet][2][23].Games = 1;
  Game.TeamFirstDowns[1] = 9;
  Game.TeamFirstDowns[2] = 14;
  Game.QuarterScores[2][7] = 6;
  League.UsagePaceFactor[1] = 0.75;
  League.UsagePaceFactor[2] = 1.25;
  TeamStats.TeamRushingYards[1] = 141;
  TeamStats.TeamFumbles[2] = 2;
  Game.TimeoutsLeft[1] = 1;
  Game.TimeoutsLeft[2] = 3;
  // Only entry 4 is filled because the UPDATE has room for one play-log entry: 100 bytes lie
  // between the count at 876 and the scoring-line count at 978. The entry sent is the one the
  // count points at, and the scoring line goes the same way with count 2.
  Game.PlayLogCount = 4;
  Game.PlayLog[4].Summary = "Runner4 up the middle";
  Game.PlayLog[4].Clock = "12:01";
  Game.ScoringLineCount = 2;
  Game.ScoringLines[2] = "1st RIV  Runner4 3 run";
  League.RestPlaysLeft[2][1] = 3;
  League.SlotPlayerIds[1][5].CurrentInjury = 2;
  Game.AudiblesLeft[1] = 2;
  Game.ChallengesLeft[2] = 1;
  Game.GameTemperature = -4;
  Game.WindText = "NW 12";
  Formulas.Trackers[1].TrackerRunKinds[2] = 5;
  Formulas.Trackers[2].TrackerPassDepthRoutes[1][2] = 4;
  Formulas.TrackerFactor = 1.0625;
}

TEST_F(PlayUpdatesTest, TheStatisticsUpdateSitsAtItsOffsets) {
  SetUpdateState();
  const std::string m = BuildStatsUpdateMessage();
  ASSERT_EQ(m.size(), 2785u);
  EXPECT_EQ(m.substr(0, 20), PadField("UPDATE", 20));
  struct Case {
    std::size_t at;
    int value;
    const char* what;
  };
  // Tables by side and roster slot take one byte per slot, with side 1's 100 bytes first. Side 2
  // slot 1 rests at 1660 + 100 and side 1 slot 5 is injured at 1860 + 4.
  const std::vector<Case> cases = {
      {20, 1, "offence at the snap"},   {21, 2, "defence at the snap"},    {22, 3, "offence formation at the snap"},
      {23, 5, "defence formation"},     {28, 7, "snap lineup"},            {49, 7, "snap lineup, last"},
      {50, 0, "seventh line side"},     {52, 4, "ball carrier"},           {54, 23, "tackler"},
      {758, 9, "first downs side 1"},   {759, 14, "first downs side 2"},   {783, 6, "side 2 period 7"},
      {791, 2, "fumbles side 2"},       {804, 5, "pace type code"},        {805, 0, "pace type code, high"},
      {816, 141, "rushing yards low"},  {874, 1, "timeouts side 1"},       {875, 3, "timeouts side 2"},
      {876, 4, "play-log count"},       {978, 2, "scoring-line count"},    {1660 + 100, 3, "rest of side 2 slot 1"},
      {1860 + 4, 2, "injury of side 1 slot 5"}, {2060, 2, "audibles side 1"}, {2068, 1, "challenges side 2"},
      {2070, 252, "temperature low byte"}, {2191, 5, "run kind 2 of side 1"}, {2228, 4, "depth 1, route 2, side 2"},
  };
  for (const Case& c : cases) EXPECT_EQ(UpdU8At(m, c.at), c.value) << c.what << " at " << c.at;
  // -4 is 0xFFFC in two bytes, so the low byte alone reads 252, as the table above expects, and
  // the pair reads -4.
  EXPECT_EQ(UpdI16At(m, 2070), -4);
  EXPECT_DOUBLE_EQ(UpdDoubleAt(m, 796), 0.75);
  EXPECT_DOUBLE_EQ(UpdDoubleAt(m, 806), 1.25);
  EXPECT_DOUBLE_EQ(UpdDoubleAt(m, 2340), 1.0625);
  // The entry starts at 878, with its clock 11 bytes in at 889 and its summary 17 bytes in at 895.
  // The final box uses the same places within an entry.
  EXPECT_EQ(m.substr(895, 25), PadField("Runner4 up the middle", 25));
  EXPECT_EQ(m.substr(889, 6), PadField("12:01", 6));
  EXPECT_EQ(RTrim(m.substr(979, 80)), "1st RIV  Runner4 3 run");
  EXPECT_EQ(RTrim(m.substr(2072, 10)), "NW 12");
  // The ball carrier's game line at 158, the tackler's at 358.
  const std::vector<uint8_t> carrier(m.begin() + 158, m.begin() + 258), tackler(m.begin() + 358, m.begin() + 458);
  // Game lines follow the order of the role bytes, 100 bytes for each. The carrier's byte at 52
  // belongs to the line at 158, and the tackler's at 54, two further on, to the line at 358.
  // Comparing encoded records covers every encoded field at once.
  EXPECT_EQ(carrier, EncodeRecord(League.SlotPlayerStats[GameStatSet][1][4]));
  EXPECT_EQ(tackler, EncodeRecord(League.SlotPlayerStats[GameStatSet][2][23]));
  // The last field, the double at 2340, ends at 2347. The 437 bytes after it are blanks, not
  // zeros.
  EXPECT_EQ(m.substr(2348), std::string(2785 - 2348, ' '));
}

TEST_F(PlayUpdatesTest, TheClientTakesTheUpdateOfTheHost) {
  SetUpdateState();
  Host(2, 1);
  const std::string m = BuildStatsUpdateMessage();
  test::SetUpMidfieldSnap();
  Client(1, 2);
  ASSERT_TRUE(IntUpdateStats(m));
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][1][4].RushAttempts, 12);
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][1][4].RushYards, -3);
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][2][23].Games, 1);
  // Nothing in this test sets the flag to "Y" by name, but the client must have it once the update
  // is applied.
  EXPECT_EQ(Session.GameSessionActive, "Y");
  EXPECT_EQ(Game.TeamFirstDowns[2], 14);
  EXPECT_EQ(Game.QuarterScores[2][7], 6);
  EXPECT_DOUBLE_EQ(League.UsagePaceFactor[2], 1.25);
  EXPECT_EQ(TeamStats.TeamRushingYards[1], 141);
  EXPECT_EQ(TeamStats.TeamFumbles[2], 2);
  EXPECT_EQ(Game.TimeoutsLeft[1], 1);
  EXPECT_EQ(Game.PlayLogCount, 4);
  EXPECT_EQ(RTrim(Game.PlayLog[4].Summary), "Runner4 up the middle");
  EXPECT_EQ(Game.ScoringLineCount, 2);
  EXPECT_EQ(RTrim(Game.ScoringLines[2]), "1st RIV  Runner4 3 run");
  EXPECT_EQ(Game.AudiblesLeft[1], 2);
  EXPECT_EQ(Game.ChallengesLeft[2], 1);
  EXPECT_EQ(Game.GameTemperature, -4);
  // Compared without RTrim, so the blanks that pad the 10-character field must be gone by the time
  // it is stored.
  EXPECT_EQ(Game.WindText, "NW 12");
  EXPECT_EQ(Formulas.Trackers[1].TrackerRunKinds[2], 5);
  EXPECT_EQ(Formulas.Trackers[2].TrackerPassDepthRoutes[1][2], 4);
  EXPECT_DOUBLE_EQ(Formulas.TrackerFactor, 1.0625);
}

// The deflector's line goes to the defender the update names, whoever the client last heard
// of: the line in the message is his.
TEST_F(PlayUpdatesTest, TheDeflectorsLineGoesToTheDeflectorTheUpdateNames) {
  SetUpdateState();
  Host(2, 1);
  Game.DeflectorSlot = 8;
  League.SlotPlayerStats[GameStatSet][2][8].PassesDeflected = 1;
  const std::string m = BuildStatsUpdateMessage();
  EXPECT_EQ(UpdU8At(m, 55), 8);
  test::SetUpMidfieldSnap();
  Client(1, 2);
  // Slot 9 and his 2 are the trap: a client that filed the line under its old deflector would
  // write 1 over them. The slot byte at 55 has to take effect before the line is stored.
  Game.DeflectorSlot = 9;  // as an earlier play's PLAYBYPLAY left it
  League.SlotPlayerStats[GameStatSet][2][9].PassesDeflected = 2;
  ASSERT_TRUE(IntUpdateStats(m));
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][2][8].PassesDeflected, 1);
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][2][9].PassesDeflected, 2);
}

TEST_F(PlayUpdatesTest, AudiblesAndChallengesOutsideZeroToNineLeaveTheClientsValues) {
  SetUpdateState();
  const std::string base = BuildStatsUpdateMessage();
  struct Case {
    int16_t sent;
    int kept;
  };
  // Values outside 0 to 9 do not refuse the message, unlike a bad side or slot. The update is
  // applied and just these counters keep the client's 4.
  const std::vector<Case> cases = {{-1, 4}, {0, 0}, {9, 9}, {10, 4}, {300, 4}};
  for (const Case& c : cases) {
    std::string m = base;
    // The four counters are two bytes wide, in two pairs with a gap between them: audibles at 2060
    // and 2062, challenges at 2066 and 2068.
    for (const std::size_t at : {2060u, 2062u, 2066u, 2068u}) {
      // Going through uint16_t first makes the split well defined for negative values: -1 becomes
      // 0xFFFF and yields FF and FF, and 300 yields 2C and 01.
      m[at] = static_cast<char>(static_cast<uint16_t>(c.sent) & 0xFF);
      m[at + 1] = static_cast<char>(static_cast<uint16_t>(c.sent) >> 8);
    }
    Client(1, 2);
    Game.AudiblesLeft[1] = Game.AudiblesLeft[2] = Game.ChallengesLeft[1] = Game.ChallengesLeft[2] = 4;
    ASSERT_TRUE(IntUpdateStats(m)) << c.sent;
    EXPECT_EQ(Game.AudiblesLeft[1], c.kept) << c.sent;
    EXPECT_EQ(Game.AudiblesLeft[2], c.kept) << c.sent;
    EXPECT_EQ(Game.ChallengesLeft[1], c.kept) << c.sent;
    EXPECT_EQ(Game.ChallengesLeft[2], c.kept) << c.sent;
  }
}

TEST_F(PlayUpdatesTest, APlayerNewlyOutLeavesHisSidesLineupsAndOnlyThatSideIsRefilled) {
  SetUpdateState();
  Host(2, 1);
  // Side 1's player 3 is hurt on the host; side 2's player 30 is of another team.
  League.SlotPlayerIds[1][3].CurrentInjury = 1;
  League.SlotPlayerIds[2][30].TeamNumber = 9;
  League.SlotPlayerIds[2][30].CurrentInjury = 1;
  const std::string m = BuildStatsUpdateMessage();
  test::SetUpMidfieldSnap();
  Client(1, 2);
  // On the client player 3 still holds lineup places, a depth and roles.
  League.DepthCharts[1][3][1] = 3;
  League.DefenseDepthCharts[1][3][2] = 4;
  // Player 3 gets places in formations 12 and 13 alike, to mark where the clearing stops: the
  // first must go and the second must stay.
  League.OffenseLineups[1][12][6] = 3;
  League.OffenseLineups[1][13][6] = 3;
  League.DefenseLineups[1][16][2] = 3;
  League.Punter[1] = 3;
  League.KickReturners[1][2] = 3;
  League.PuntReturner1[1] = 3;
  League.SlotPlayerIds[2][30].TeamNumber = 9;
  ASSERT_TRUE(IntUpdateStats(m));
  EXPECT_EQ(League.SlotPlayerIds[1][3].CurrentInjury, 1);
  // A depth must be exactly 0, since the player no longer has one. The lineup places and roles are
  // checked only for not being 3, because the refill may have put a team-mate there.
  EXPECT_EQ(League.DepthCharts[1][3][1], 0);
  EXPECT_EQ(League.DefenseDepthCharts[1][3][2], 0);
  EXPECT_NE(League.OffenseLineups[1][1][3], 3);
  EXPECT_NE(League.OffenseLineups[1][12][6], 3);
  EXPECT_NE(League.DefenseLineups[1][16][2], 3);
  EXPECT_NE(League.Punter[1], 3);
  EXPECT_NE(League.KickReturners[1][2], 3);
  EXPECT_NE(League.PuntReturner1[1], 3);
  // Formation 13's lineup is not one the update clears.
  EXPECT_EQ(League.OffenseLineups[1][13][6], 3);
  // Side 2's player 1 rests on the host (3 plays): he leaves too; his team-mates stay.
  EXPECT_EQ(League.RestPlaysLeft[2][1], 3);
  // A rest sent by the host empties places just as an injury does. Place 2 still holding player 2
  // shows that the rest of the lineup was not reshuffled.
  EXPECT_NE(League.OffenseLineups[2][1][1], 1);
  EXPECT_EQ(League.OffenseLineups[2][1][2], 2);
  // A player of another team number in a slot is not touched.
  EXPECT_EQ(League.SlotPlayerIds[2][30].CurrentInjury, 0);
}

TEST_F(PlayUpdatesTest, APlayLogNotLongerThanTheClientsChangesNoLog) {
  SetUpdateState();
  const std::string m = BuildStatsUpdateMessage();  // play-log count 4
  // The host's count is 4. Only a client with 3 is behind and takes the new entry; at 4 it has
  // that play already and at 5 it is ahead.
  for (const int own : {4, 5, 3}) {
    test::SetUpMidfieldSnap();
    Client(1, 2);
    Game.PlayLogCount = own;
    Game.PlayLog[4].Summary = "kept";
    Game.ScoringLineCount = 1;
    // The update itself is accepted for all three counts, and only its log part is skipped. The
    // scoring lines hang on the same comparison, so with 4 or 5 the client keeps its own count of
    // 1.
    ASSERT_TRUE(IntUpdateStats(m));
    const bool taken = own < 4;
    EXPECT_EQ(Game.PlayLogCount, taken ? 4 : own) << own;
    EXPECT_EQ(RTrim(Game.PlayLog[4].Summary), taken ? "Runner4 up the middle" : "kept") << own;
    EXPECT_EQ(Game.ScoringLineCount, taken ? 2 : 1) << own;
  }
}

// The game-over box's message carries every roster slot's game line and the whole play log at
// their offsets; the client takes them whole, so its box prints the host's players' lines and
// plays, those the plays' updates never named included.
TEST_F(PlayUpdatesTest, TheFinalBoxCarriesEveryPlayersLineAndThePlayLog) {
  SetUpdateState();
  League.SlotPlayerStats[GameStatSet][2][100].Sacks = 3;  // a player no update named
  Game.PlayLogCount = 600;
  Game.PlayLog[1].Summary = "Kickoff 65 yds";
  Game.PlayLog[600].Score = "21-14";
  const std::string m = BuildFinalBoxMessage();
  // The size follows from the tables: 200 lines of 100 bytes from 20864 end at 40864, the count
  // takes two bytes, and 600 entries of 100 bytes from 40866 end at 100866.
  ASSERT_EQ(m.size(), 100866u);
  const auto line = [&m](int side, int slot) {
    PlayerSeasonStats s;
    DecodeRecord(reinterpret_cast<const uint8_t*>(m.data()) + 20864 + 100 * (100 * (side - 1) + slot - 1), s);
    return s;
  };
  EXPECT_EQ(line(1, 4).RushAttempts, 12);
  EXPECT_EQ(line(1, 4).RushYards, -3);
  EXPECT_EQ(line(2, 100).Sacks, 3);
  EXPECT_EQ(UpdI16At(m, 40864), 600);
  EXPECT_EQ(m.substr(40866 + 17, 14), "Kickoff 65 yds");
  // Entry n starts at 40866 + 100 * (n - 1), so entry 4 is 300 bytes in and entry 600 is 59900
  // bytes in.
  EXPECT_EQ(m.substr(40866 + 300 + 17, 21), "Runner4 up the middle");
  EXPECT_EQ(m.substr(40866 + 300 + 11, 5), "12:01");
  EXPECT_EQ(m.substr(40866 + 59900 + 94, 5), "21-14");

  test::SetUpMidfieldSnap();
  Client(1, 2);
  Game.PlayLogCount = 2;
  // The host never wrote entry 2, so the client's own text must give way to an empty one. The log
  // is replaced as a whole, not merged.
  Game.PlayLog[2].Summary = "the client's own";
  League.SlotPlayerStats[GameStatSet][1][4].RushAttempts = 5;
  League.SlotPlayerStats[GameStatSet][2][7].Tackles = 9;
  ASSERT_TRUE(IntFinalBox(m));
  EXPECT_EQ(Game.PlayLogCount, 600);
  EXPECT_EQ(Game.PlayLog[1].Summary, "Kickoff 65 yds");
  EXPECT_EQ(Game.PlayLog[2].Summary, "");
  EXPECT_EQ(Game.PlayLog[4].Clock, "12:01");
  EXPECT_EQ(Game.PlayLog[600].Score, "21-14");
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][1][4].RushAttempts, 12);
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][2][100].Sacks, 3);
  // The client's 9 tackles fall to 0 because the host's line for that player is empty: lines are
  // overwritten even when they have nothing in them.
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][2][7].Tackles, 0);

  // A play log longer than the game's is refused whole.
  std::string longer = m;
  // 601 is 0x0259, so the bytes are 59 and 02, one entry more than the message has room for.
  longer[40864] = static_cast<char>(601 & 0xFF);
  longer[40865] = static_cast<char>(601 >> 8);
  Game.PlayLogCount = 3;
  EXPECT_FALSE(IntFinalBox(longer));
  EXPECT_EQ(Game.PlayLogCount, 3);
}

// ---- UPDATE-LINES ----

// After the play's UPDATE the host sends every game line the play changed since the client was
// last sent it, the players the UPDATE names included: a side and roster slot, then the line,
// 102 bytes each from offset 21 after the count at 20; nothing more when nothing changed.
TEST_F(PlayUpdatesTest, AfterTheUpdateEveryLineThePlayChangedFollowsAndTheClientTakesIt) {
  SetUpdateState();
  Host(2, 1);
  // Takes the lines as they stand as already sent. The statistics from SetUpdateState are then not
  // due, and the next send carries the two changed after this call.
  NoteGameLinesSent();
  League.SlotPlayerStats[GameStatSet][2][100].Sacks = 3;        // no update names him
  League.SlotPlayerStats[GameStatSet][1][4].RushAttempts = 13;  // the ball carrier
  InternetLink.Sent.clear();
  SendStatsUpdate();
  ASSERT_EQ(UpdSentKinds(), (std::vector<std::string>{"UPDATE", "UPDATE-LINES"}));
  const std::string m = InternetLink.Sent[1].second;
  // 21 bytes of name and count, then room for 40 entries of 102 bytes: 21 + 4080 = 4101. The size
  // stays the same when fewer entries are used.
  ASSERT_EQ(m.size(), 4101u);
  EXPECT_EQ(UpdU8At(m, 20), 2);
  // Entries run by side and then by slot, not in the order the lines were changed: side 1 slot 4
  // comes before side 2 slot 100. The second entry starts at 21 + 102 = 123, its line at 125, and
  // the unused rest at 225 is zero.
  EXPECT_EQ(UpdU8At(m, 21), 1);
  EXPECT_EQ(UpdU8At(m, 22), 4);
  EXPECT_EQ(UpdU8At(m, 123), 2);
  EXPECT_EQ(UpdU8At(m, 124), 100);
  PlayerSeasonStats line;
  DecodeRecord(reinterpret_cast<const uint8_t*>(m.data()) + 125, line);
  EXPECT_EQ(line.Sacks, 3);
  EXPECT_EQ(m.substr(225), std::string(m.size() - 225, '\0'));
  // Sent once: the next update with nothing changed carries no lines.
  InternetLink.Sent.clear();
  SendStatsUpdate();
  EXPECT_EQ(UpdSentKinds(), std::vector<std::string>{"UPDATE"});
  // A play that changed more lines than one message holds sends them in several.
  for (int p = 1; p <= 45; ++p) League.SlotPlayerStats[GameStatSet][1][p].Games += 1;
  InternetLink.Sent.clear();
  // Called alone, it sends the lines without an UPDATE before them. The 45 changed lines split
  // into 40, a full message, and 5.
  SendChangedGameLines();
  ASSERT_EQ(UpdSentKinds(), (std::vector<std::string>{"UPDATE-LINES", "UPDATE-LINES"}));
  EXPECT_EQ(UpdU8At(InternetLink.Sent[0].second, 20), 40);
  EXPECT_EQ(UpdU8At(InternetLink.Sent[1].second, 20), 5);

  // The client puts each line under its player, and only there.
  test::SetUpMidfieldSnap();
  Client(1, 2);
  // A neighbour the message does not name; his 7 must survive, since this message touches just the
  // players it lists.
  League.SlotPlayerStats[GameStatSet][2][99].Sacks = 7;
  ASSERT_TRUE(IntUpdateLines(m));
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][2][100].Sacks, 3);
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][1][4].RushAttempts, 13);
  EXPECT_EQ(League.SlotPlayerStats[GameStatSet][2][99].Sacks, 7);
  EXPECT_TRUE(InternetSession.Notes.empty());
}

// A count above the message's room, or a side or roster slot out of range, drops the message
// whole with the user's note; at the limits it is taken.
TEST_F(PlayUpdatesTest, LinesOutOfRangeAreDroppedWhole) {
  SetUpdateState();
  Host(2, 1);
  NoteGameLinesSent();
  League.SlotPlayerStats[GameStatSet][2][100].Sacks = 3;
  InternetLink.Sent.clear();
  // One line is due, so the message has a single entry, with its side at offset 21 and its slot at
  // 22. Those are the bytes the rows below change.
  SendChangedGameLines();
  ASSERT_EQ(InternetLink.Sent.size(), 1u);
  const std::string good = InternetLink.Sent[0].second;
  struct Case {
    const char* what;
    std::size_t at;
    int value;
    bool taken;
  };
  const Case cases[] = {
      {"count 40", 20, 40, true},  {"count 41", 20, 41, false}, {"side 0", 21, 0, false}, {"side 3", 21, 3, false},
      {"slot 0", 22, 0, false},    {"slot 101", 22, 101, false}, {"slot 1", 22, 1, true},
  };
  for (const Case& c : cases) {
    test::SetUpMidfieldSnap();
    Client(1, 2);
    InternetSession.Notes.clear();
    std::string m = good;
    m[c.at] = static_cast<char>(c.value);
    // A count of 40 names 39 empty entries (side 0): give them a player each.
    if (c.value == 40 && c.at == 20)
      for (std::size_t i = 1; i < 40; ++i) {
        // Entry 0 keeps the line the host sent, so the filling starts at entry 1, at offsets 123
        // and 124. Its slots run from 1 to 39 of side 1, all within range.
        m[21 + 102 * i] = 1;
        m[22 + 102 * i] = static_cast<char>(i);
      }
    EXPECT_EQ(IntUpdateLines(m), c.taken) << c.what;
    EXPECT_EQ(InternetSession.Notes.empty(), c.taken) << c.what;
    // With a count of 41 the first entry is still valid, yet its 3 sacks must not reach the
    // player.
    if (!c.taken) EXPECT_EQ(League.SlotPlayerStats[GameStatSet][2][100].Sacks, 0) << c.what;
  }
}

TEST_F(PlayUpdatesTest, AnUpdateOutOfRangeIsDroppedWhole) {
  SetUpdateState();
  const std::string good = BuildStatsUpdateMessage();
  struct Case {
    const char* what;
    std::size_t at;
    int value;
    bool taken;
  };
  // The sides at the snap and the live sides have different ranges: 0 is allowed at offset 20 but
  // not at 25. The rows at 100 and 50 show that the limits themselves are still taken.
  const std::vector<Case> cases = {
      // Side 0: no snap yet (the update after the opening kickoff); its lines name nobody.
      {"snap offence side 0", 20, 0, true},   {"snap offence side 3", 20, 3, false},
      {"snap defence side 3", 21, 3, false},  {"offence side 3", 24, 3, false},
      {"defence side 0", 25, 0, false},       {"ball carrier 101", 52, 101, false},  {"hurrier 101", 57, 101, false},
      {"formation 14", 26, 14, false},        {"defensive formation 17", 27, 17, false},
      {"scoring line 51", 978, 51, false},    {"ball carrier 100", 52, 100, true},   {"scoring line 50", 978, 50, true},
  };
  for (const Case& c : cases) {
    test::SetUpMidfieldSnap();
    Client(1, 2);
    InternetSession.Notes.clear();
    std::string m = good;
    m[c.at] = static_cast<char>(c.value);
    EXPECT_EQ(IntUpdateStats(m), c.taken) << c.what;
    // The first downs come from far behind the tested header bytes. 14 shows that the body was
    // applied, 0 that nothing was.
    EXPECT_EQ(Game.TeamFirstDowns[2], c.taken ? 14 : 0) << c.what;
    EXPECT_EQ(InternetSession.Notes.size(), c.taken ? 0u : 1u) << c.what;
  }
  // A play-log count beyond the client's log.
  for (const int16_t count : {int16_t{601}, int16_t{-1}}) {
    test::SetUpMidfieldSnap();
    Client(1, 2);
    std::string m = good;
    // The count is a signed two-byte number. 601 is one above the log's 600 entries, and FF FF
    // reads as -1, so the lower end needs a check as well.
    m[876] = static_cast<char>(static_cast<uint16_t>(count) & 0xFF);
    m[877] = static_cast<char>(static_cast<uint16_t>(count) >> 8);
    EXPECT_FALSE(IntUpdateStats(m)) << count;
    EXPECT_EQ(Game.PlayLogCount, 0) << count;
  }
}

// ---- The real senders ----

// A kicking team in slot 2 and a receiving team in slot 1 for the real kickoff.
void SetUpKickoff() {
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.OffensePlayCall = "KICKDEEP";
  Game.PlayboxState = "KICKOFF";
  Game.GameQuarter = 1;
  Game.QuarterSecondsLeft = 600;
  Game.GameTemperature = 70;
  Game.InstantGame = "Y";
  Game.PlayLogCount = 0;
  LeagueRules.KickoffLine = 35;
  LeagueRules.QuarterMinutes = 15;
  LeagueRules.PenaltyLevel = 10;
  LeagueRules.RulesYear = 2020;
  for (int side = 1; side <= 2; ++side) {
    League.SlotTeam[side].SeasonYear = 2000;
    for (int p = 1; p <= 40; ++p) {
      League.SlotPlayerIds[side][p].OffensePosition = p % 2 ? "WR" : "RB";
      League.SlotPlayerIds[side][p].DefensePosition = p % 2 ? "CB" : "LB";
      League.SlotPlayerStats[RealStatSet][side][p].SeasonYearOffset = 150;
    }
    League.KickoffKicker[side] = 5;
    for (int i = 1; i <= 3; ++i) {
      // Returners are slots 20 to 22 and gunners 31 to 33. With the kicker in slot 5 they lie
      // within the 40 players given positions above, and none has two of these roles.
      League.KickReturners[side][i] = static_cast<uint8_t>(19 + i);
      League.SpecialTeamsGunners[side][i] = 30 + i;
    }
  }
  League.SlotPlayerIds[2][5].KickoffAverage = 60;
}

TEST_F(PlayUpdatesTest, AHostedKickoffSendsItsUpdateAndAnInjuryOnItSendsOneLineup) {
  Host(2, 1);
  LeagueRules.InjuryRate = 3;
  LeagueRules.MultiGameInjuries = 1;
  LeagueRules.PartialGameInjuries = 1;
  int injured = 0, kicks = 0, updates = 0;
  // An injury depends on the dice, so the test tries seeds until the first one comes up. Without
  // one in 400 kicks, the check on the count at the end fails and reports how many were run.
  for (int seed = 1; seed <= 400 && injured == 0; ++seed) {
    test::SetUpMidfieldSnap();
    Host(2, 1);
    SetUpKickoff();
    // The rules are set after the reset and the kickoff setup of each seed, so every kick starts
    // from the same state and differs only in its dice.
    LeagueRules.InjuryRate = 3;
    LeagueRules.MultiGameInjuries = 1;
    LeagueRules.PartialGameInjuries = 1;
    for (int side = 1; side <= 2; ++side)
      for (int p = 1; p <= 40; ++p) {
        League.SlotPlayerTraits[side][p].DurabilityTrend = 'c';
        League.SlotPlayerTraits[side][p].Durability = 1;
      }
    InternetLink.Sent.clear();
    // Seeded directly before the kick, so dice used during the setup cannot shift the play and the
    // seed named in a failure repeats the same kick.
    SeedRandom(static_cast<uint64_t>(seed));
    RunKickoffPlay();
    ++kicks;
    const std::vector<std::string> kinds = UpdSentKinds();
    // The name is turned into a std::string so that texts are compared, not pointers. A kind that
    // was not sent counts as 0.
    const auto count = [&kinds](const char* k) { return std::count(kinds.begin(), kinds.end(), std::string(k)); };
    // A kick that reaches its end sends one kicking-game update of 825 characters that ends
    // in 40 "A" (a kick out of bounds ends before, with the foul).
    ASSERT_LE(count("UPDATESPECIAL"), 1) << seed;
    updates += static_cast<int>(count("UPDATESPECIAL"));
    for (const auto& [route, text] : InternetLink.Sent) {
      EXPECT_EQ(route, HostSocketRoute);
      if (RTrim(text.substr(0, 20)) == "UPDATESPECIAL") {
        EXPECT_EQ(text.size(), 825u);
        EXPECT_EQ(text.substr(785), std::string(40, 'A'));
      }
    }
    // A slot of 0 means that the host noted no injury on this kick. Neither the lineup nor the
    // injury message may then go out.
    if (Kickoff.HostInjuredSlot == 0) {
      EXPECT_EQ(count("LINEUP"), 0) << seed;
      EXPECT_EQ(count("SPECIAL-INJURY"), 0) << seed;
      continue;
    }
    ++injured;
    EXPECT_EQ(count("LINEUP"), 1) << seed;
    ASSERT_EQ(count("SPECIAL-INJURY"), 1) << seed;
    // The injury message closes the kick, so the new lineup is on its way before the client is
    // told who was hurt.
    EXPECT_EQ(InternetLink.Sent.back().second,
              BuildSpecialInjuryMessage(Kickoff.HostInjuredSlot, Kickoff.HostInjuredSide));
  }
  EXPECT_EQ(injured, 1) << "no injury in " << kicks << " kicks";
  // Not each kick has to send the update, because one out of bounds ends earlier; half is the
  // least accepted. The division rounds down, so 5 kicks need 2 updates.
  EXPECT_GE(updates, kicks / 2);
}

TEST_F(PlayUpdatesTest, ALineupChangeInTheGameWindowSendsOneLineup) {
  Host(1, 2);
  Session.CoachType[1] = Session.CoachType[2] = "H";
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.PlayboxState = "OFFENSE";
  Game.LocalTurnToAct = "Y";
  // Fresh players who play in every situation: the snap's own substitution pulls nobody (it
  // would send a LINEUP of its own).
  for (int s = 1; s <= 2; ++s)
    for (int p = 1; p <= RosterSize; ++p) {
      League.FatigueMeter[s][p] = League.FatigueMeterStart[s][p] = 100;
      League.SlotPlayerUsage[s][p].OffenseSlotFlags.Fill(1);
      League.SlotPlayerUsage[s][p].DefenseSlotFlags.Fill(1);
    }
  OLabMouseDown(3, true);
  const std::vector<std::string> kinds = UpdSentKinds();
  // Counts a single kind instead of comparing the whole list, because the click may send other
  // messages too. The ASSERT also makes sure that the search below finds an entry before it is
  // used.
  ASSERT_EQ(std::count(kinds.begin(), kinds.end(), std::string("LINEUP")), 1);
  const auto lineup = std::find_if(InternetLink.Sent.begin(), InternetLink.Sent.end(),
                                   [](const auto& sent) { return RTrim(sent.second.substr(0, 20)) == "LINEUP"; });
  EXPECT_EQ(lineup->first, HostSocketRoute);
  // The expected text is built now, from the state after the click. It matches only if the message
  // was sent after side 1's lineup had changed and nothing altered that lineup afterwards.
  EXPECT_EQ(lineup->second, BuildLineupMessage(1));
}

}  // namespace
}  // namespace gv
