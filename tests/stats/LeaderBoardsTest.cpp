/*
 * Checks the league's leader boards from their byte layout up to the update that enters a finished
 * game's players. The update tests fill the game and season lines of two roster slots, often seed
 * the league's FbLeaders file, run UpdateLeaderBoards and then read the file back. The update
 * starts from the boards in the file, so a seed has to be on disk before the call. The boards it
 * works on also stay in the global Leaders, which some tests inspect to tell memory from disk.
 */
#include "stats/LeaderBoards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "platform/RecordFile.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr int Rec = LeaderBoardsRecord::RecordLength;

// Reads the low byte first and goes through uint16_t to restore the sign: the bytes FE FF give
// 0xFFFE, which becomes -2.
int16_t Get16(const std::vector<uint8_t>& b, std::size_t at) {
  return static_cast<int16_t>(static_cast<uint16_t>(b[at] | (b[at + 1] << 8)));
}
// Takes exactly n bytes, padding included, so a comparison also shows what fills the rest of a
// field.
std::string GetText(const std::vector<uint8_t>& b, std::size_t at, std::size_t n) {
  return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
}

TEST(LeaderBoardsLayout, FieldsSitAtTheirOffsetsAndSurviveARoundTrip) {
  LeaderBoardsRecord r;
  r.InitMarker = 'c';
  // Entries run through all 31 categories of one place before the next place begins: 3 * 31 + 7 =
  // 100. Place 10 of category 30 is therefore entry 340, the last of 341.
  const int e = LeaderEntry(3, 7);  // place 3 of "Passing TDs": entry 100
  ASSERT_EQ(e, 100);
  r.PlayerNames[e] = "Sam Brown";
  r.TeamCodes[e] = "ELM";
  r.Values[e] = -2;
  r.RosterSlots[e] = 17;
  r.TeamNumbers[e] = 191;
  r.PlayerNames[340] = "Last Entry";
  // A team number of 300 does not fit in one byte, so this entry proves the field is two bytes
  // wide, unlike the roster slot.
  r.TeamNumbers[340] = 300;
  const std::vector<uint8_t> bytes = EncodeRecord(r);
  ASSERT_EQ(bytes.size(), 30000u);
  EXPECT_EQ(bytes[0], 'c');
  EXPECT_EQ(GetText(bytes, 1 + 100 * 25, 25), "Sam Brown                ");
  // Each offset is the end of the field before it. 341 names of 25 bytes after the marker end at
  // 8526, 341 codes of 3 at 9549, 341 two-byte values at 10231 and 341 one-byte slots at 10572.
  EXPECT_EQ(GetText(bytes, 8526 + 100 * 3, 3), "ELM");
  EXPECT_EQ(Get16(bytes, 9549 + 100 * 2), -2);
  EXPECT_EQ(bytes[10231 + 100], 17);
  EXPECT_EQ(Get16(bytes, 10572 + 100 * 2), 191);
  EXPECT_EQ(GetText(bytes, 1 + 340 * 25, 10), "Last Entry");
  EXPECT_EQ(Get16(bytes, 10572 + 340 * 2), 300);
  EXPECT_EQ(10572 + 341 * 2, LeaderBoardsRecord::BytesUsed);
  for (std::size_t i = LeaderBoardsRecord::BytesUsed; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], 0) << i;
  LeaderBoardsRecord back;
  DecodeRecord(bytes.data(), back);
  EXPECT_EQ(back, r);
}

TEST(LeaderBoardsSort, PlacesAreOrderedHighestFirstAndEqualValuesKeepTheirPlaces) {
  LeaderBoardsRecord& b = Leaders.LeaderBoards;
  const int values[] = {5, 9, 9, 1, 7, 0, 9, 3, 2, 8};
  for (int place = 1; place <= 10; ++place) {
    b.Values[LeaderEntry(place, 4)] = static_cast<int16_t>(values[place - 1]);
    // The name records the starting place, so after sorting it tells where a value came from and
    // that the name moved along with it.
    b.PlayerNames[LeaderEntry(place, 4)] = "P" + std::to_string(place);
  }
  SortLeaderBoardCategory(4);
  std::vector<int> got;
  for (int place = 1; place <= 10; ++place) got.push_back(b.Values[LeaderEntry(place, 4)]);
  EXPECT_EQ(got, (std::vector<int>{9, 9, 9, 8, 7, 5, 3, 2, 1, 0}));
  // The same exchanges as the selection by places: the first 9 found stays first.
  EXPECT_EQ(b.PlayerNames[LeaderEntry(1, 4)], "P2");
  EXPECT_EQ(b.PlayerNames[LeaderEntry(10, 4)], "P6");
  EXPECT_EQ(b.Values[LeaderEntry(1, 5)], 0) << "other categories untouched";
}

// The minimum is 14 attempts for each team game, so over 3 games 41 attempts rate 0 and 42 are
// rated. In the 42-attempt case the terms add up to 3.875, and 3.875 / 6 * 100 = 64.58 rounds to
// 64.6. With no games and no attempts the minimum is 0 and rejects nothing, so zero attempts must
// give 0 without a division.
TEST(LeaderBoardsRating, PasserRatingFollowsThePublishedFormulaInTenths) {
  const struct {
    int attempts, completions, yards, touchdowns, interceptions, teamGames;
    double rating;
  } cases[] = {
      {30, 20, 250, 2, 1, 1, 100.7},  // terms 1.833, 1.333, 1.333, 1.542
      {20, 20, 500, 10, 0, 1, 158.3},  // every term at its cap
      {20, 0, 0, 0, 10, 1, 0.0},       // every term at its floor
      {41, 20, 250, 2, 1, 3, 0.0},     // fewer than 14 attempts a team game
      {42, 21, 210, 0, 0, 3, 64.6},    // exactly 14 a game: a=1, b=0.5, c=0, d=2.375
      {0, 0, 0, 0, 0, 0, 0.0},
  };
  for (const auto& c : cases) {
    PlayerSeasonStats l;
    l.PassAttempts = static_cast<int16_t>(c.attempts);
    l.PassCompletions = static_cast<int16_t>(c.completions);
    l.PassYards = static_cast<int16_t>(c.yards);
    l.PassTouchdowns = static_cast<uint8_t>(c.touchdowns);
    l.PassInterceptions = static_cast<uint8_t>(c.interceptions);
    EXPECT_DOUBLE_EQ(LeaderBoardPasserRating(l, c.teamGames), c.rating) << c.attempts << "/" << c.teamGames;
  }
}

// A league folder C:\lg with Elmwood (team 12, "ELM") visiting Bay City (team 30, "BAY");
// roster slot 1 of each side played.
class LeaderBoardsUpdate : public ::testing::Test {
 protected:
  // Two wins and a loss make three team games, the number that the minimums for rates are measured
  // against. A 1 in the game line's Games marks the player as having played; without it the update
  // passes him over.
  void SetUp() override {
    std::filesystem::create_directories(test::DriveC() / "lg");
    Folders.LeagueFolder = "C:\\lg\\";
    const char* codes[] = {"ELM", "BAY"};
    const char* first[] = {"Joe", "Kai"};
    const char* last[] = {"Okafor", "Lind"};
    for (int s : {1, 2}) {
      League.SlotTeamNumber[s] = static_cast<int16_t>(s == 1 ? 12 : 30);
      League.SlotTeam[s].Abbreviation = codes[s - 1];
      League.SlotTeam[s].Wins = 2;
      League.SlotTeam[s].Losses = 1;
      League.PlayerFirstNames[s][1] = first[s - 1];
      League.PlayerLastNames[s][1] = last[s - 1];
      GameLine(s).Games = 1;
      SeasonLine(s).Games = 3;
    }
  }
  // The first index of SlotPlayerStats picks the kind of line: 3 is the game just played and 2 the
  // season so far. Counts and rates come from the season line, longest plays from the game line.
  static PlayerSeasonStats& GameLine(int s = 1, int p = 1) { return League.SlotPlayerStats[3][s][p]; }
  static PlayerSeasonStats& SeasonLine(int s = 1, int p = 1) { return League.SlotPlayerStats[2][s][p]; }
  static std::filesystem::path FilePath() { return test::DriveC() / "lg" / "FbLeaders"; }
  // Writes the file's boards: marker "c" and category k's places 1 to 10 from `values`.
  static void SeedFile(int k, std::initializer_list<int> values, uint8_t marker = 'c') {
    LeaderBoardsRecord r;
    r.InitMarker = marker;
    int place = 1;
    for (int v : values) {
      const int e = LeaderEntry(place, k);
      r.PlayerNames[e] = "Other " + std::to_string(place);
      r.TeamCodes[e] = "ZZZ";
      r.Values[e] = static_cast<int16_t>(v);
      ++place;
    }
    RecordFile file("C:\\lg\\FbLeaders", Rec);
    ASSERT_TRUE(file.WriteRecord(1, r));
    ASSERT_TRUE(file.Flush());
  }
  // Opens the file anew, so that a check sees what reached the disk and not what Leaders still
  // holds in memory.
  static LeaderBoardsRecord FileBoards() {
    LeaderBoardsRecord r;
    RecordFile file("C:\\lg\\FbLeaders", Rec);
    file.ReadRecord(1, r);
    return r;
  }
  // Returns the best place under that name, or 0 when he is on none of the places 1 to 10. The
  // team code is not compared, so a player listed for two teams is found at the higher one.
  static int PlaceOf(const LeaderBoardsRecord& r, int k, const std::string& name) {
    for (int place = 1; place <= 10; ++place)
      if (r.PlayerNames[LeaderEntry(place, k)] == name) return place;
    return 0;
  }
};

TEST_F(LeaderBoardsUpdate, AMarkerOtherThanCClearsEveryCategoryAndPlace) {
  LeaderBoardsRecord r;
  r.InitMarker = 'x';
  for (int e = 0; e < LeaderEntryCount; ++e) {
    r.PlayerNames[e] = "Junk";
    r.TeamCodes[e] = "JJJ";
    r.Values[e] = 77;
    r.RosterSlots[e] = 5;
    r.TeamNumbers[e] = 9;
  }
  {
    // The inner block ends the RecordFile's life, and with it the write, before the update opens
    // the same file.
    RecordFile file("C:\\lg\\FbLeaders", Rec);
    ASSERT_TRUE(file.WriteRecord(1, r));
  }
  // With neither player in the game, nothing is entered after the clearing and the empty places
  // can be checked as they are.
  GameLine(1).Games = 0;
  GameLine(2).Games = 0;
  UpdateLeaderBoards();
  const LeaderBoardsRecord b = FileBoards();
  EXPECT_EQ(b.InitMarker, 'c');
  for (int k = 0; k <= 30; ++k)
    for (int place = 1; place <= 10; ++place) {
      const int e = LeaderEntry(place, k);
      ASSERT_EQ(b.PlayerNames[e], "") << k << "/" << place;
      ASSERT_EQ(b.TeamCodes[e], "0");
      ASSERT_EQ(b.Values[e], 0);
      ASSERT_EQ(b.RosterSlots[e], 0);
      ASSERT_EQ(b.TeamNumbers[e], 0);
    }
  EXPECT_EQ(b.PlayerNames[LeaderEntry(0, 4)], "Junk") << "place 0 is never written";
  EXPECT_EQ(std::filesystem::file_size(FilePath()), 30000u);
}

TEST_F(LeaderBoardsUpdate, ACountMustBeatPlaceTenToEnter) {
  for (int figure : {100, 101}) {
    // Seeding again for each figure undoes the round before. A 100 only equals place 10 and stays
    // out, while 101 pushes its holder off the board.
    SeedFile(0, {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100});
    SeasonLine().RushYards = static_cast<int16_t>(figure);
    UpdateLeaderBoards();
    const LeaderBoardsRecord b = FileBoards();
    EXPECT_EQ(PlaceOf(b, 0, "Joe Okafor"), figure == 101 ? 10 : 0) << figure;
    if (figure == 101) {
      const int e = LeaderEntry(10, 0);
      EXPECT_EQ(b.Values[e], 101);
      EXPECT_EQ(b.TeamCodes[e], "ELM");
      EXPECT_EQ(b.RosterSlots[e], 1);
      EXPECT_EQ(b.TeamNumbers[e], 12);
    }
  }
}

TEST_F(LeaderBoardsUpdate, APlayerOnTheBoardMovesUpFromHisOwnPlace) {
  SeedFile(3, {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100});
  LeaderBoardsRecord r = FileBoards();
  // Name and team code together identify an entry, so both are set to make place 6 his. His 850
  // then belongs between 900 and 800: places 3 to 5 each move down one, filling the gap at 6, and
  // place 7 onwards is untouched.
  r.PlayerNames[LeaderEntry(6, 3)] = "Joe Okafor";
  r.TeamCodes[LeaderEntry(6, 3)] = "ELM";
  {
    RecordFile file("C:\\lg\\FbLeaders", Rec);
    ASSERT_TRUE(file.WriteRecord(1, r));
  }
  SeasonLine().ReceivingYards = 850;
  UpdateLeaderBoards();
  const LeaderBoardsRecord b = FileBoards();
  EXPECT_EQ(PlaceOf(b, 3, "Joe Okafor"), 3);
  EXPECT_EQ(b.Values[LeaderEntry(3, 3)], 850);
  EXPECT_EQ(b.Values[LeaderEntry(10, 3)], 100) << "place 10 kept its player";
  EXPECT_EQ(b.PlayerNames[LeaderEntry(7, 3)], "Other 7");
}

TEST_F(LeaderBoardsUpdate, ATradedPlayerStandsOnceForEachTeam) {
  SeedFile(10, {90, 80, 70, 60, 50, 40, 30, 20, 10, 5});
  LeaderBoardsRecord r = FileBoards();
  r.PlayerNames[LeaderEntry(4, 10)] = "Joe Okafor";
  // The same name under another code counts as another entry. His 65 tackles for ELM enter above
  // the 60 under OLD, which slips from place 4 to place 5.
  r.TeamCodes[LeaderEntry(4, 10)] = "OLD";
  {
    RecordFile file("C:\\lg\\FbLeaders", Rec);
    ASSERT_TRUE(file.WriteRecord(1, r));
  }
  SeasonLine().Tackles = 65;
  UpdateLeaderBoards();
  const LeaderBoardsRecord b = FileBoards();
  EXPECT_EQ(b.PlayerNames[LeaderEntry(4, 10)], "Joe Okafor");
  EXPECT_EQ(b.TeamCodes[LeaderEntry(4, 10)], "ELM");
  EXPECT_EQ(b.TeamCodes[LeaderEntry(5, 10)], "OLD");
}

TEST_F(LeaderBoardsUpdate, ALongNameIsComparedAsStoredSoItStandsOnce) {
  League.PlayerFirstNames[1][1] = "Bartholomew-Alexander";
  League.PlayerLastNames[1][1] = "Okafor-Smythe";
  for (int tackles : {30, 40}) {
    SeasonLine().Tackles = static_cast<uint8_t>(tackles);
    UpdateLeaderBoards();
  }
  const LeaderBoardsRecord b = FileBoards();
  // The stored name ends at 25 characters: 21 for the first name, a blank and "Oka". If the update
  // looked for the full name, the second round would miss the first one's entry and he would hold
  // two places, with 40 and 30.
  EXPECT_EQ(b.PlayerNames[LeaderEntry(1, 10)], "Bartholomew-Alexander Oka");
  EXPECT_EQ(b.Values[LeaderEntry(1, 10)], 40);
  EXPECT_EQ(b.Values[LeaderEntry(2, 10)], 0);
}

TEST_F(LeaderBoardsUpdate, PuntingAverageNeedsThreePuntsATeamGame) {
  for (int games : {3, 4}) {
    // Removing the file makes each round start from empty boards. Ten punts satisfy 3 games (9
    // needed) but not 4 (12 needed). The average is stored in tenths, so 45.2 becomes 452; below
    // the minimum he still enters, at place 10 with a value of 0.
    std::filesystem::remove(FilePath());
    League.SlotTeam[1].Wins = static_cast<uint8_t>(games - 1);
    SeasonLine().Punts = 10;
    SeasonLine().PuntYards = 452;
    UpdateLeaderBoards();
    const LeaderBoardsRecord b = FileBoards();
    EXPECT_EQ(PlaceOf(b, 18, "Joe Okafor"), games == 3 ? 1 : 10) << games;
    EXPECT_EQ(b.Values[LeaderEntry(games == 3 ? 1 : 10, 18)], games == 3 ? 452 : 0) << games;
  }
}

TEST_F(LeaderBoardsUpdate, ARateEntersPlaceTenWhateverItsValueWhenThePlayerHasAnAttempt) {
  SeedFile(5, {1200, 1100, 1000, 990, 980, 970, 960, 950, 940, 930});
  // One attempt is far below the 42 needed over three games, so his rating is 0, yet it replaces
  // the 930 at place 10.
  SeasonLine().PassAttempts = 1;
  SeasonLine().PassCompletions = 1;
  SeasonLine().PassYards = 40;
  SeasonLine(2).KickReturns = 3;
  SeasonLine(2).KickReturnYards = 70;  // 23.3 a return
  SeasonLine(2).FieldGoalsAttempted = 7;
  SeasonLine(2).FieldGoalsMade = 5;  // 71.4%
  UpdateLeaderBoards();
  const LeaderBoardsRecord b = FileBoards();
  EXPECT_EQ(PlaceOf(b, 5, "Joe Okafor"), 10);
  EXPECT_EQ(b.Values[LeaderEntry(10, 5)], 0);
  // Return averages are kept in tenths, 70 / 3 giving 233, but the field goal rate in whole
  // percent, 5 of 7 giving 71.
  EXPECT_EQ(b.Values[LeaderEntry(1, 16)], 233);
  EXPECT_EQ(b.Values[LeaderEntry(1, 19)], 71);
  EXPECT_EQ(PlaceOf(b, 17, "Kai Lind"), 0) << "no punt return, no punt-return rate";
  EXPECT_EQ(PlaceOf(b, 16, "Joe Okafor"), 0);
}

TEST_F(LeaderBoardsUpdate, LongestOfTheGameMayHoldSeveralPlaces) {
  GameLine().PuntLong = 61;
  UpdateLeaderBoards();
  // For the longest plays the update does not look for an earlier entry of the same player, so the
  // 58 of this second game is added below his 61 instead of being dropped.
  GameLine().PuntLong = 58;
  UpdateLeaderBoards();
  SeasonLine().PuntLong = 70;  // the season's long is not what counts
  GameLine().PuntLong = 0;
  UpdateLeaderBoards();
  const LeaderBoardsRecord b = FileBoards();
  EXPECT_EQ(b.PlayerNames[LeaderEntry(1, 22)], "Joe Okafor");
  EXPECT_EQ(b.Values[LeaderEntry(1, 22)], 61);
  EXPECT_EQ(b.PlayerNames[LeaderEntry(2, 22)], "Joe Okafor");
  EXPECT_EQ(b.Values[LeaderEntry(2, 22)], 58);
  EXPECT_EQ(b.Values[LeaderEntry(3, 22)], 0);
}

TEST_F(LeaderBoardsUpdate, NamesAreLastNamesOnlyInACollegeLeague) {
  const struct {
    const char* leagueType;
    const char* city1;
    const char* city2;
    int realSeason;
    const char* name;
  } cases[] = {{"P", "", "", 1990, "Joe Okafor"},
               {"C", "", "", 1990, "Okafor"},
               {"P", "Florida", "New York", 1974, "Okafor"},
               {"P", "Florida", "New York", 1975, "Joe Okafor"}};
  for (const auto& c : cases) {
    // A board left from the case before would still list him under that case's form of the name,
    // so each case begins without a file.
    std::filesystem::remove(FilePath());
    LeagueRules.LeagueType = c.leagueType;
    League.TeamCityNames[1] = c.city1;
    League.TeamCityNames[2] = c.city2;
    // The year is stored as an offset from 1850 to fit in a byte: 1974 is 124 and 1975 is 125. In
    // a "P" league with these two cities, that single year decides between the last name and the
    // full name.
    League.SlotPlayerStats[1][1][1].SeasonYearOffset = static_cast<uint8_t>(c.realSeason - 1850);
    SeasonLine().RushYards = 500;
    UpdateLeaderBoards();
    EXPECT_EQ(FileBoards().PlayerNames[LeaderEntry(1, 0)], c.name) << c.leagueType << c.realSeason;
  }
}

TEST_F(LeaderBoardsUpdate, APlayerWhoDidNotPlayIsNotLookedAt) {
  // The game line decides, not the season line: his 3 season games and 1500 yards count for
  // nothing when he sat this one out.
  GameLine().Games = 0;
  SeasonLine().RushYards = 1500;
  UpdateLeaderBoards();
  EXPECT_EQ(PlaceOf(FileBoards(), 0, "Joe Okafor"), 0);
}

TEST_F(LeaderBoardsUpdate, AScheduledRunWithTheWindowHiddenWritesTheBoardsAtEachGame) {
  SeedFile(0, {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100});
  Session.GameSessionActive = "Y";
  Game.ScheduledGame = "Y";
  Game.InstantGame = "Y";
  Game.QuickAutoGame = "Y";
  SeasonLine().RushYards = 950;
  UpdateLeaderBoards();
  // Written at the game's end: a run cut short by a crash keeps the games it played.
  EXPECT_EQ(PlaceOf(FileBoards(), 0, "Joe Okafor"), 2);
  EXPECT_EQ(Leaders.LeaderBoards.PlayerNames[LeaderEntry(1, 0)], "Other 1") << "the file's boards were read first";
  // The next game of the run reads the boards the last one wrote and writes them again.
  SeasonLine().RushYards = 0;
  SeasonLine(2).RushYards = 850;
  UpdateLeaderBoards();
  EXPECT_EQ(Leaders.LeaderBoards.PlayerNames[LeaderEntry(2, 0)], "Joe Okafor");
  EXPECT_EQ(Leaders.LeaderBoards.PlayerNames[LeaderEntry(4, 0)], "Kai Lind");
  EXPECT_EQ(PlaceOf(FileBoards(), 0, "Joe Okafor"), 2);
  EXPECT_EQ(PlaceOf(FileBoards(), 0, "Kai Lind"), 4);
}

TEST_F(LeaderBoardsUpdate, AShownScheduledGameWritesTheFile) {
  Session.GameSessionActive = "Y";
  Game.ScheduledGame = "Y";
  SeasonLine().RushYards = 950;
  UpdateLeaderBoards();
  EXPECT_EQ(PlaceOf(FileBoards(), 0, "Joe Okafor"), 1);
}

TEST_F(LeaderBoardsUpdate, ALeagueChangeReadsTheNewLeaguesBoards) {
  // Leaders still holds the first league's boards when the folder changes. The new folder has no
  // file yet, so the boards must start out empty and not carry the old entries over.
  Session.GameSessionActive = "Y";
  SeasonLine().RushYards = 950;
  UpdateLeaderBoards();
  std::filesystem::create_directories(test::DriveC() / "lg2");
  Folders.LeagueFolder = "C:\\lg2\\";
  SeasonLine().RushYards = 0;
  SeasonLine(2).RushYards = 300;
  UpdateLeaderBoards();
  EXPECT_EQ(PlaceOf(Leaders.LeaderBoards, 0, "Joe Okafor"), 0) << "the first league's boards stay with it";
  EXPECT_EQ(PlaceOf(Leaders.LeaderBoards, 0, "Kai Lind"), 1);
}

TEST_F(LeaderBoardsUpdate, AnUnreadableFileIsReportedAndNotReplaced) {
  // A directory under the file's name cannot be opened as a file, which brings about the failure.
  // One message naming the path is expected, and the boards in memory must not take in the game
  // either.
  std::filesystem::create_directories(FilePath());
  SeasonLine().RushYards = 950;
  UpdateLeaderBoards();
  EXPECT_TRUE(std::filesystem::is_directory(FilePath()));
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_NE(test::Messages().log[0].text.find("C:\\lg\\FbLeaders"), std::string::npos);
  EXPECT_EQ(PlaceOf(Leaders.LeaderBoards, 0, "Joe Okafor"), 0);
}

TEST_F(LeaderBoardsUpdate, BytesPastTheBoardsAreKept) {
  std::vector<uint8_t> bytes(Rec, 0);
  bytes[0] = 'c';
  // Byte 20000 lies between the end of the boards at 11254 and the end of the record at 30000.
  // Encoding a fresh record would put a zero there, so the update has to keep the old bytes of
  // that stretch.
  bytes[20000] = 0xAB;
  test::WriteHostFile("lg/FbLeaders", std::string(bytes.begin(), bytes.end()));
  SeasonLine().RushYards = 950;
  UpdateLeaderBoards();
  const std::string back = test::ReadHostFile("lg/FbLeaders");
  ASSERT_EQ(back.size(), 30000u);
  EXPECT_EQ(static_cast<uint8_t>(back[20000]), 0xAB);
  EXPECT_EQ(PlaceOf(FileBoards(), 0, "Joe Okafor"), 1);
}

// The update leaves the file byte for byte as saving its boards over the old file would: names
// padded with zero bytes stay so where they are unchanged, bytes past the boards stay (past the
// record too), and a file shorter than the record grows to it.
TEST_F(LeaderBoardsUpdate, TheUpdatedFileIsByteForByteWhatSavingTheBoardsOverTheOldFileLeaves) {
  struct Case {
    const char* name;
    std::size_t length;
  };
  const Case cases[] = {{"a whole record", Rec},
                        {"a file longer than the record", Rec + 700},
                        {"a file ending past the boards inside the record", 20000},
                        {"a file ending inside the boards", 9000},
                        {"an empty file", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string old(c.length, '\0');
    // Bytes 9549 to 11253, the values, slots and team numbers, stay zero, so any figure above zero
    // gets onto a board. A name is six equal letters and 19 zero bytes: entry 0 gets a's, entry 1
    // b's. Re-encoding it with blanks as padding would show up as a difference.
    for (std::size_t i = 0; i < c.length; ++i) {
      // Names of letters and zero bytes, team codes of letters and blanks, and bytes past the boards.
      if (i == 0) old[i] = 'c';
      else if (i < 8526) old[i] = (i - 1) % 25 < 6 ? static_cast<char>('a' + (i - 1) / 25 % 26) : '\0';
      else if (i < 9549) old[i] = (i - 8526) % 3 == 0 ? 'Q' : ' ';
      else if (i >= 11254) old[i] = static_cast<char>(i % 251);
    }
    test::WriteHostFile("lg/FbLeaders", old);
    SeasonLine().RushYards = 950;
    SeasonLine(2).Tackles = 120;
    GameLine().PuntLong = 71;
    UpdateLeaderBoards();
    const std::string updated = test::ReadHostFile("lg/FbLeaders");
    // The file never shrinks: 30700 bytes stay 30700, while 20000, 9000 and 0 grow to 30000.
    ASSERT_EQ(updated.size(), std::max(c.length, std::size_t{Rec}));
    EXPECT_EQ(PlaceOf(FileBoards(), 0, "Joe Okafor"), 1);

    // The updated boards are set aside and the old file is put back, so that SaveLeaderBoards
    // starts from the same bytes as the update did. Without the second write it would save over
    // the updated file and the comparison would prove nothing.
    const LeaderBoardsRecord boards = Leaders.LeaderBoards;
    test::WriteHostFile("lg/FbLeaders", old);
    Leaders.LeaderBoards = boards;
    ASSERT_TRUE(SaveLeaderBoards());
    EXPECT_TRUE(test::ReadHostFile("lg/FbLeaders") == updated);
  }
}

}  // namespace
}  // namespace gv
