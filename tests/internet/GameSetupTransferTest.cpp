// The game set-up carried to the client: GAME-COMING, METER, SCOUT and WEATHER built on the
// host at their offsets, and applied on the client without touching its league files.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/formulas/FormulaServices.h"
#include "session/InternetLink.h"
#include "internet/GameSetupTransfer.h"
#include "internet/InternetSession.h"
#include "league/LeagueState.h"
#include "platform/RecordCodec.h"
#include "roster/CoachPassword.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Encodes the whole record into a zeroed buffer of full length, then keeps the first `used` bytes.
// The buffer can't be cut to `used` up front, because EncodeRecord is given only a pointer and
// lays out the full record. `used` must not exceed RecordLength.
template <class R>
std::string Image(const R& r, std::size_t used = R::RecordLength) {
  std::vector<uint8_t> bytes(R::RecordLength, 0);
  EncodeRecord(r, bytes.data());
  return std::string(bytes.begin(), bytes.begin() + static_cast<long>(used));
}

// Copies the bytes out rather than casting the pointer, since the offsets need not be aligned for
// a double: 1612, for one, is not a multiple of 8. The caller must leave 8 bytes after `at`.
double F64At(const std::string& m, std::size_t at) {
  double v = 0;
  std::memcpy(&v, m.data() + at, 8);
  return v;
}

// Counts sent messages by kind. The kind fills the first 20 bytes and is padded with blanks, so
// the field is trimmed before the comparison. Tests clear InternetLink.Sent first when only later
// messages should count.
int Sent(const std::string& kind) {
  int n = 0;
  for (const auto& [route, text] : InternetLink.Sent) n += RTrim(text.substr(0, 20)) == kind ? 1 : 0;
  return n;
}

// One process plays both computers: the league tables and Game are shared, and only the host flag
// tells which role is running. A test therefore changes values between building and applying when
// it needs to see that the message restored them.
class GameSetupTransferTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    // Without this wrapper a fatal failure inside the helper would end only the helper, and the
    // tests would run on teams that were never loaded.
    ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
    Game.InternetHostActive = "Y";
    Game.InternetHostTeamSide = 2;
    Game.InternetClientTeamSide = 1;
    Game.PlayboxState = "GAMESTART-1";
    Game.GameQuarter = 1;
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 1;
    Game.DefenseFormation = 1;
  }
  // The host's message, then the client's own state as it was before it arrived.
  std::string HostMessage() {
    // The message must be built while the host flag is still "Y". The flag then drops and the sent
    // list is emptied, so a later Sent("GAMEREADY") counts just the client's answer.
    std::string m = BuildGameComingMessage();
    Game.InternetHostActive = "N";
    InternetLink.Sent.clear();
    return m;
  }
};

// Plants an out-of-range lineup entry (101) and a negative distance (-3) to show that building the
// message also repairs the host's own state. The offsets here count from the start of the message,
// with the 20-byte kind field included.
TEST_F(GameSetupTransferTest, GameComingHoldsEveryPartAtItsOffset) {
  const int home = League.SlotTeamNumber[2];
  // Exactly 12 bytes, blanks included: the field has a fixed width and no terminating zero.
  std::memcpy(League.CoachRecords[home].CoachPassword.data(), "SECRETWORD  ", 12);
  League.CoachRecords[home].PasswordProtected = 1;
  League.DefenseLineups[2][16][11] = 101;
  Game.YardsToGoal = -3;
  const std::string m = BuildGameComingMessage();
  ASSERT_EQ(m.size(), 251862u);
  EXPECT_EQ(RTrim(m.substr(0, 20)), "GAME-COMING");
  // Only the used part of the game plan travels, so the expected image is cut to UsedLength;
  // comparing the full record would run into the data that follows.
  EXPECT_EQ(m.substr(21022, TeamGamePlan::UsedLength), Image(League.GamePlans[home], TeamGamePlan::UsedLength));
  EXPECT_EQ(m.substr(141562, 100), Image(League.SlotPlayerRatings[1][100]));
  EXPECT_EQ(m.substr(31862, 100), Image(League.SlotPlayerIds[1][1]));
  // The 420 bytes of this team record end at 31442 + 420 = 31862, which is where the first player
  // id record starts.
  EXPECT_EQ(m.substr(31442, 420), Image(League.SlotTeam[2]));
  // The last defensive lineup entry: repaired to 0 on the host and sent as 0.
  EXPECT_EQ(m[4066], '\0');
  EXPECT_EQ(League.DefenseLineups[2][16][11], 0);
  EXPECT_EQ(m[20 + 3346], '\0');
  EXPECT_EQ(Game.YardsToGoal, 0);
  // The passwords travel as blanks; the protection flag travels; the host keeps its own.
  EXPECT_EQ(m.substr(7993, 12), std::string(12, ' '));
  // The two coach records lie 2001 bytes apart (9994 - 7993). The second starts at 9021, so its
  // password sits at 973 in the record and its flag straight after the 12 characters, at 985.
  EXPECT_EQ(m.substr(9994, 12), std::string(12, ' '));
  EXPECT_EQ(static_cast<uint8_t>(m[9021 + 985]), 1);
  // Blanking is done on what is sent, not on the host's record, or the host would lose its own
  // password by starting an internet game.
  EXPECT_EQ(std::string(League.CoachRecords[home].CoachPassword.begin(), League.CoachRecords[home].CoachPassword.end()),
            "SECRETWORD  ");
  EXPECT_EQ(static_cast<uint8_t>(m[20]), 1);
  EXPECT_EQ(static_cast<uint8_t>(m[21]), 2);
  EXPECT_EQ(static_cast<uint8_t>(m[29]), League.SlotTeamNumber[1]);
  EXPECT_EQ(RTrim(m.substr(40, 30)), "GAMESTART-1");
}

// Team totals are summed from the player lines of each side. Side 1 has rushes of 5 and 2 for 40
// and -3 yards, so the block must hold 7 attempts and 37 yards.
TEST_F(GameSetupTransferTest, TheRunningTeamTotalsAreTheSidesGameLines) {
  League.SlotPlayerStats[GameStatSet][1][3].RushAttempts = 5;
  League.SlotPlayerStats[GameStatSet][1][3].RushYards = 40;
  League.SlotPlayerStats[GameStatSet][1][7].RushAttempts = 2;
  League.SlotPlayerStats[GameStatSet][1][7].RushYards = -3;
  League.SlotPlayerStats[GameStatSet][1][7].RushTouchdowns = 1;
  League.SlotPlayerStats[GameStatSet][2][1].PassAttempts = 10;
  League.SlotPlayerStats[GameStatSet][2][1].PassCompletions = 6;
  League.SlotPlayerStats[GameStatSet][2][1].PassYards = 75;
  League.SlotPlayerStats[GameStatSet][2][1].TimesSacked = 2;
  League.SlotPlayerStats[GameStatSet][2][1].PassInterceptions = 1;
  League.SlotPlayerStats[GameStatSet][2][1].PassTouchdowns = 1;
  // The real season's lines are not the game's.
  League.SlotPlayerStats[RealStatSet][1][3].RushAttempts = 200;
  Game.TeamPunts[2] = 4;
  Game.TeamPuntYards[2] = 170;
  Game.TeamSafeties[1] = 1;
  const std::string m = HostMessage();
  // Offsets in this test count from the end of the kind field, hence the added 20. The cast to
  // uint8_t keeps a count above 127 from turning negative.
  const auto u8 = [&m](std::size_t at) { return static_cast<int>(static_cast<uint8_t>(m[20 + at])); };
  // Low byte first, then narrowed to int16_t so that negative yardage keeps its sign.
  const auto i16 = [&m](std::size_t at) {
    return static_cast<int>(static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint8_t>(m[20 + at]) |
                                                                       (static_cast<uint8_t>(m[21 + at]) << 8))));
  };
  EXPECT_EQ(u8(4091), 7);
  EXPECT_EQ(i16(4093), 37);
  EXPECT_EQ(u8(4105), 1);
  // Side 2 follows side 1 for each total, and nobody on side 2 rushed, so the byte after the 7 is
  // 0. A sum that mixed the sides would show up here.
  EXPECT_EQ(u8(4092), 0);
  EXPECT_EQ(u8(4098), 10);
  EXPECT_EQ(u8(4100), 6);
  EXPECT_EQ(i16(4103), 75);
  EXPECT_EQ(u8(4108), 1);
  EXPECT_EQ(u8(4110), 2);
  EXPECT_EQ(u8(4112), 1);
  EXPECT_EQ(u8(4081), 1);
  EXPECT_EQ(u8(4122), 4);
  EXPECT_EQ(i16(4125), 170);

  // The client goes on from the host's kicking-game totals.
  Game.TeamPunts[2] = 0;
  // Cleared so that the values checked below can come only from the message, not from the host
  // half of the test.
  Game.TeamPuntYards[2] = 0;
  Game.TeamSafeties[1] = 0;
  // IntGameSetup takes the body without the 20-byte kind field, unlike ReceiveFatigueMeter and
  // ReceiveWeather, which take the whole message.
  ASSERT_TRUE(IntGameSetup(m.substr(20)));
  EXPECT_EQ(Game.TeamPunts[2], 4);
  EXPECT_EQ(Game.TeamPuntYards[2], 170);
  EXPECT_EQ(Game.TeamSafeties[1], 1);
}

// Meters are doubles, 100 players for each of two sides. Side 2, player 100 is entry 199 from
// zero, so it lies at 20 + 199 * 8 = 1612; the starting meters follow at 1620, with their last at
// 1620 + 1592.
TEST_F(GameSetupTransferTest, MeterScoutAndWeatherAtTheirOffsets) {
  League.FatigueMeter[2][100] = 55.5;
  League.FatigueMeterStart[1][1] = 97.25;
  League.FatigueMeterStart[2][100] = 88.0;
  const std::string meter = BuildFatigueMeterMessage();
  ASSERT_EQ(meter.size(), 5420u);
  EXPECT_EQ(RTrim(meter.substr(0, 20)), "METER");
  EXPECT_EQ(F64At(meter, 1612), 55.5);
  EXPECT_EQ(F64At(meter, 1620), 97.25);
  EXPECT_EQ(F64At(meter, 1620 + 1592), 88.0);

  const std::string scout = BuildScoutMessage();
  ASSERT_EQ(scout.size(), 120020u);
  // After the kind field come blocks of 30000 bytes; the home team's offence is the third, at 20 +
  // 2 * 30000.
  EXPECT_EQ(scout.substr(60020, 30000), Image(League.TeamOffenseScouting[League.SlotTeamNumber[2]]));

  Game.GamePark.ParkName = "Harbor Field";
  // A negative temperature proves that the field is signed: -4 leaves as FC FF and reads back as
  // -4, not 65532.
  Game.GameTemperature = -4;
  Game.WindText = "NW 12";
  const std::string weather = BuildWeatherMessage();
  ASSERT_EQ(weather.size(), 444u);
  EXPECT_EQ(RTrim(weather.substr(75, 30)), "Harbor Field");
  EXPECT_EQ(static_cast<int16_t>(static_cast<uint8_t>(weather[20]) | (static_cast<uint8_t>(weather[21]) << 8)), -4);
  EXPECT_EQ(RTrim(weather.substr(22, 10)), "NW 12");

  // The engine's meter sender sends METER; a client takes the meters back.
  InternetLink.Sent.clear();
  SendFatigueMeter();
  ASSERT_EQ(Sent("METER"), 1);
  // Overwritten so that the 55.5 below must come from the received message.
  League.FatigueMeter[2][100] = 10;
  EXPECT_TRUE(ReceiveFatigueMeter(InternetLink.Sent.back().second));
  EXPECT_EQ(League.FatigueMeter[2][100], 55.5);
}

TEST_F(GameSetupTransferTest, AMeterThatIsNotANumberIsDropped) {
  std::string meter = BuildFatigueMeterMessage();
  const double bad = std::numeric_limits<double>::quiet_NaN();
  // Entry 5 from zero is player 6 of side 1. The entries before it are good, yet player 1 must
  // keep 42: the whole message is checked before the first meter is stored.
  std::memcpy(&meter[20 + 8 * 5], &bad, 8);
  League.FatigueMeter[1][1] = 42;
  EXPECT_FALSE(ReceiveFatigueMeter(meter));
  EXPECT_EQ(League.FatigueMeter[1][1], 42);
  EXPECT_FALSE(ReceiveFatigueMeter(meter.substr(0, 3000)));
  ASSERT_FALSE(InternetSession.Notes.empty());
  EXPECT_EQ(InternetSession.Notes.back(), "A message from your opponent was ignored: METER");
}

// A client in the host's game, as GAME-COMING left it.
void ClientInSession() {
  // Called before every case, because a refused message ends the session by setting
  // InternetClientActive to "N" and leaves a note; either would spoil the checks of the next case.
  Game.InternetHostActive = "N";
  Game.InternetClientActive = "Y";
  Game.InternetSetupDone = "Y";
  InternetSession.Notes.clear();
}

// Each limit is tried on both sides where it matters: -60 and 150 degrees pass, -61 and 151 do
// not. A refused message must change nothing, end the session and leave exactly one note.
TEST_F(GameSetupTransferTest, WeatherIsTakenOnlyWithValuesAGameCanHaveElseTheSessionEnds) {
  Game.GameTemperature = 40;
  Game.WindText = "NW 12";
  Game.PrecipitationText = "Rain";
  Game.FootingModifier = -0.5;
  Game.WindSpeed = 12;
  Game.GameParkIndex = 3;
  const std::string good = BuildWeatherMessage();
  // The helpers take the message by value, so each case damages its own copy and `good` stays
  // intact for the next one.
  auto i16 = [](std::string m, std::size_t at, int v) {
    m[at] = static_cast<char>(v & 0xFF);
    m[at + 1] = static_cast<char>((v >> 8) & 0xFF);
    return m;
  };
  auto u8 = [](std::string m, std::size_t at, int v) {
    m[at] = static_cast<char>(v);
    return m;
  };
  auto f64 = [](std::string m, std::size_t at, double v) {
    std::memcpy(&m[at], &v, 8);
    return m;
  };
  struct Case {
    const char* what;
    std::string message;
    bool taken;
  };
  // Not-a-number has its own case because it compares false with both limits, so a plain test for
  // too low or too high would let it through. Byte 23 is the second character of the wind text,
  // which starts at 22.
  const Case cases[] = {
      {"as sent", good, true},
      {"temperature -60", i16(good, 20, -60), true},
      {"temperature -61", i16(good, 20, -61), false},
      {"temperature 150", i16(good, 20, 150), true},
      {"temperature 151", i16(good, 20, 151), false},
      {"rain 5", u8(good, 52, 5), true},
      {"rain 6", u8(good, 52, 6), false},
      {"snow 6", u8(good, 53, 6), false},
      {"footing -10", f64(good, 62, -10), true},
      {"footing -10.01", f64(good, 62, -10.01), false},
      {"footing not a number", f64(good, 62, std::numeric_limits<double>::quiet_NaN()), false},
      {"wind 99", u8(good, 70, 99), true},
      {"wind 100", u8(good, 70, 100), false},
      {"park -1", i16(good, 72, -1), false},
      {"a control byte in the wind", u8(good, 23, 7), false},
      {"a control byte in the park's city", u8(good, 106, 27), false},
      {"short", good.substr(0, 443), false},
  };
  for (const Case& c : cases) {
    ClientInSession();
    // 71 differs from the temperatures in the messages, so finding it afterwards proves that
    // nothing was stored.
    Game.GameTemperature = 71;
    EXPECT_EQ(ReceiveWeather(c.message), c.taken) << c.what;
    if (c.taken) {
      EXPECT_EQ(Game.InternetClientActive, "Y") << c.what;
      EXPECT_TRUE(InternetSession.Notes.empty()) << c.what;
      continue;
    }
    EXPECT_EQ(Game.GameTemperature, 71) << c.what;  // nothing taken
    EXPECT_EQ(Game.InternetClientActive, "N") << c.what;
    ASSERT_EQ(InternetSession.Notes.size(), 1u) << c.what;
    EXPECT_EQ(InternetSession.Notes.back(), "A message from your opponent was ignored: WEATHER") << c.what;
  }
}

TEST_F(GameSetupTransferTest, MetersAreTakenOnlyAsPercentagesElseTheSessionEnds) {
  const std::string good = BuildFatigueMeterMessage();
  auto at = [&good](std::size_t offset, double v) {
    std::string m = good;
    std::memcpy(&m[offset], &v, 8);
    return m;
  };
  struct Case {
    const char* what;
    std::string message;
    bool taken;
  };
  // Offsets 20 and 28 are players 1 and 2 of side 1. The starting meters obey the same limits of 0
  // to 100, down to the last entry at 1620 + 1592.
  const Case cases[] = {
      {"meter 0", at(20, 0), true},          {"meter -0.01", at(20, -0.01), false},
      {"meter 100", at(28, 100), true},      {"meter 100.01", at(28, 100.01), false},
      {"start 100.01", at(1620 + 1592, 100.01), false},
      {"start infinite", at(1620, std::numeric_limits<double>::infinity()), false},
  };
  for (const Case& c : cases) {
    ClientInSession();
    League.FatigueMeter[1][1] = 42;
    // In the case with 100.01 for player 2, player 1's value is good but must still not be stored,
    // which is why both markers are checked.
    League.FatigueMeter[1][2] = 43;
    EXPECT_EQ(ReceiveFatigueMeter(c.message), c.taken) << c.what;
    EXPECT_EQ(Game.InternetClientActive, c.taken ? "Y" : "N") << c.what;
    if (!c.taken) {
      EXPECT_EQ(League.FatigueMeter[1][1], 42) << c.what;
      EXPECT_EQ(League.FatigueMeter[1][2], 43) << c.what;
    }
  }
}

// File names from the host lose their folders before they are kept: "..\..\x.jpg" becomes "x.jpg",
// "C:/coach/face.jpg" becomes "face.jpg", and ".." becomes empty. Both kinds of slash count.
TEST_F(GameSetupTransferTest, TheClientAppliesTheGameWithoutWritingItsLeague) {
  const int visitor = League.SlotTeamNumber[1];
  League.TeamMiscRecords[visitor].LogoImageFile = "..\\..\\x.jpg";
  League.TeamMiscRecords[visitor].FieldImageFiles[2] = "..";
  League.GamePlans[visitor].CoachPhotoFile = "C:/coach/face.jpg";
  // Player 5 of the visitors carries the kicker's flag; the block names player 12.
  League.SlotPlayerIds[1][5].PlaceKickerRole = 1;
  // The two sources disagree on purpose; 12 must win over the flag on player 5.
  League.FieldGoalKicker[1] = 12;
  League.SlotTeam[1].SeasonYear = 1977;
  // Players with no games get a figure from durability and season length: 7 in a 14-game season
  // gives 10, and 2 in a 16-game season gives 6.
  League.SlotPlayerStats[RealStatSet][1][7].Games = 0;
  League.SlotPlayerTraits[1][7].Durability = 7;
  League.SlotTeam[2].SeasonYear = 2025;
  League.SlotPlayerStats[RealStatSet][2][8].Games = 0;
  League.SlotPlayerTraits[2][8].Durability = 2;
  const int home = League.SlotTeamNumber[2];
  std::memcpy(League.CoachRecords[home].CoachPassword.data(), "SECRETWORD  ", 12);
  League.CoachRecords[home].PasswordProtected = 1;
  const std::string m = HostMessage();
  // Taken after the message is built, so a difference found later can come only from the client's
  // side of the work.
  const std::map<std::string, std::string> before = test::LeagueFolderFiles();

  EXPECT_TRUE(IntGameSetup(m.substr(20)));
  EXPECT_EQ(League.TeamMiscRecords[visitor].LogoImageFile, "x.jpg");
  EXPECT_EQ(League.TeamMiscRecords[visitor].FieldImageFiles[2], "");
  EXPECT_EQ(League.GamePlans[visitor].CoachPhotoFile, "face.jpg");
  EXPECT_EQ(League.FieldGoalKicker[1], 12);
  EXPECT_EQ(League.RealSeasonGames[1], 14);
  EXPECT_EQ(League.RealSeasonGames[2], 16);
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][1][7].Games, 10);
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][2][8].Games, 6);
  EXPECT_EQ(Game.InternetClientActive, "Y");
  EXPECT_EQ(Game.InternetHostActive, "N");
  EXPECT_EQ(Game.InternetClientTeamSide, 1);
  EXPECT_EQ(Game.InternetSetupDone, "Y");
  EXPECT_EQ(Game.PlayboxState, "GAMESTART-1");
  EXPECT_EQ(Sent("GAMEREADY"), 1);
  EXPECT_EQ(test::LeagueFolderFiles(), before);
  // The protected plan stays closed on the client: no text opens it, blank or the host's.
  EXPECT_TRUE(CoachPasswordInUse(home));
  EXPECT_FALSE(CoachPasswordMatches(home, ""));
  EXPECT_FALSE(CoachPasswordMatches(home, "SECRETWORD"));
}

// The years sit on both sides of each change: 12 games from 1940 to 1961, 14 from 1962 to 1977,
// and 16 before and after.
TEST_F(GameSetupTransferTest, RealSeasonGamesFollowTheSeasonYear) {
  const struct {
    int year;
    double games;
  } cases[] = {{1939, 16}, {1940, 12}, {1961, 12}, {1962, 14}, {1977, 14}, {1978, 16}, {2025, 16}};
  for (const auto& c : cases) {
    // HostMessage drops the host flag, so each round has to raise it again before building.
    Game.InternetHostActive = "Y";
    League.SlotTeam[2].SeasonYear = static_cast<int16_t>(c.year);
    const std::string m = HostMessage();
    ASSERT_TRUE(IntGameSetup(m.substr(20))) << c.year;
    EXPECT_EQ(League.RealSeasonGames[2], c.games) << c.year;
  }
}

TEST_F(GameSetupTransferTest, AGameOfAnUnknownTeamOrSideIsDroppedWhole) {
  const std::string good = HostMessage();
  struct Damage {
    std::size_t at;
    uint8_t value;
  };
  // Damages one byte at a time. Setting byte 20 to 2 makes it equal to byte 21, so two values that
  // are legal alone are refused together.
  for (const Damage d : {Damage{29, 193}, Damage{30, 0}, Damage{20, 2}, Damage{21, 3}, Damage{20 + 3342, 3}}) {
    std::string m = good;
    m[d.at] = static_cast<char>(d.value);
    // 77 and "KICKOFF" are markers that the message does not carry; finding them afterwards shows
    // that a refused game left no part behind.
    League.SlotTeamNumber[1] = 77;
    Game.PlayboxState = "KICKOFF";
    InternetLink.Sent.clear();
    EXPECT_FALSE(IntGameSetup(m.substr(20))) << d.at;
    EXPECT_EQ(League.SlotTeamNumber[1], 77) << d.at;
    EXPECT_EQ(Game.PlayboxState, "KICKOFF") << d.at;
    EXPECT_EQ(Game.InternetClientActive, "N") << d.at;
    EXPECT_EQ(Sent("GAMEREADY"), 0) << d.at;
  }
  // A body cut short is refused as well, even though the bytes that did arrive are good.
  EXPECT_FALSE(IntGameSetup(good.substr(20, 5000)));
}

}  // namespace
}  // namespace gv
