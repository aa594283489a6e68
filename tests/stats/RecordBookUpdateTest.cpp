#include "stats/RecordBookUpdate.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <vector>
#include <string>

#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/PlayerRecords.h"
#include "league/RecordBook.h"
#include "platform/RecordCodec.h"
#include "league/SessionFlags.h"
#include "stats/TeamStatTables.h"
#include "stats/FinishGame.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Elmwood (team 12, "ELM") visits Bay City (team 30, "BAY"); roster slot 1 of each side
// played. The book lives in C:\lg.
class RecordBookUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(test::DriveC() / "lg");
    RecordBooks.RecordBookFolder = "C:\\lg\\";
    EndOfGame.GameDateText = "12-11-2026";
    const char* names[] = {"Elmwood", "Bay City"};
    const char* codes[] = {"ELM", "BAY"};
    const char* players[] = {"Okafor,J", "Lind,K"};
    for (int s : {1, 2}) {
      League.SlotTeamNumber[s] = static_cast<int16_t>(s == 1 ? 12 : 30);
      League.SlotTeam[s].LocationName = names[s - 1];
      League.SlotTeam[s].Abbreviation = codes[s - 1];
      League.SlotTeam[s].SeasonYear = 2025;
      League.SlotPlayerIds[s][1].TeamNumber = static_cast<uint8_t>(League.SlotTeamNumber[s]);
      League.SlotPlayerIds[s][1].ShortName = players[s - 1];
      GameLine(s).Games = 1;
      SeasonLine(s).Games = 1;
    }
  }
  static PlayerSeasonStats& GameLine(int s = 1, int p = 1) { return League.SlotPlayerStats[3][s][p]; }
  static PlayerSeasonStats& SeasonLine(int s = 1, int p = 1) { return League.SlotPlayerStats[2][s][p]; }
  static RecordBookEntry& Entry(int c, int r) { return RecordBooks.RecordBook[c][r]; }
  // Puts the five values of a category (highest first) with other holders into the file.
  static void SeedCategory(int c, std::initializer_list<int> values, const std::string& when = "01-01-2025") {
    LoadRecordBook();
    int r = 1;
    for (int v : values) {
      Entry(c, r) = RecordBookEntry{static_cast<int16_t>(v), "Other" + std::to_string(r), "ZZZ", when};
      ++r;
    }
    ASSERT_TRUE(SaveRecordBook());
  }
  // Runs the update and reads back what the file holds.
  static void UpdateAndReload() {
    UpdateRecordBook();
    ResetInPlace(RecordBooks);
    RecordBooks.RecordBookFolder = "C:\\lg\\";
    ASSERT_TRUE(LoadRecordBook());
  }
  static int RankOf(int c, const std::string& holder) {
    for (int r = 1; r <= RecordRanks; ++r)
      if (Entry(c, r).Holder == holder) return r;
    return 0;
  }
};

TEST_F(RecordBookUpdateTest, APlayoffGameChangesNothing) {
  Session.PlayoffGame = "Y";
  GameLine().RushYards = 250;
  Game.TeamScore[1] = 60;
  RecordBooks.RecordBook[2][1].Holder = "InMemory";
  UpdateRecordBook();
  EXPECT_FALSE(std::filesystem::exists(test::DriveC() / "lg" / "RECORDS"));
  EXPECT_EQ(Entry(2, 1).Holder, "InMemory");
}

// A whole line's figures, taken at once, are each category's figure taken alone, for the game
// category and its season twin: over lines whose every field holds a figure of its own
// (decoded from varied bytes, so negative and large figures too), an empty line and a full one.
TEST(PlayerRecordFiguresTest, EveryFigureOfALineIsTheCategorysOwnFigure) {
  std::vector<std::array<uint8_t, PlayerSeasonStats::RecordLength>> images(5);
  for (std::size_t i = 0; i < images[0].size(); ++i) {
    images[1][i] = static_cast<uint8_t>(i * 37 + 11);
    images[2][i] = static_cast<uint8_t>(0xFF - i * 13);
    images[3][i] = 0xFF;
    images[4][i] = static_cast<uint8_t>(i % 2 == 0 ? 0x80 : 0x7F);
  }
  for (std::size_t k = 0; k < images.size(); ++k) {
    PlayerSeasonStats line;
    DecodeRecord(images[k].data(), line);
    const PlayerRecordFigureList figures = PlayerRecordFigures(line);
    for (int c = 1; c <= PlayerRecordCategories; ++c) {
      EXPECT_EQ(figures[c], PlayerRecordFigure(c, line)) << "image " << k << " category " << c;
      EXPECT_EQ(figures[c], PlayerRecordFigure(c + 100, line)) << "image " << k << " category " << c + 100;
    }
    EXPECT_EQ(PlayerRecordFigure(0, line), 0);
    EXPECT_EQ(PlayerRecordFigure(64, line), 0);
    EXPECT_EQ(PlayerRecordFigure(164, line), 0);
  }
  PlayerSeasonStats line;
  line.RushYards = 120;
  line.ReceivingYards = 35;
  line.PuntLong = 61;
  const PlayerRecordFigureList figures = PlayerRecordFigures(line);
  EXPECT_EQ(figures[2], 120);
  EXPECT_EQ(figures[10], 155);
  EXPECT_EQ(figures[15], 35);
  EXPECT_EQ(figures[63], 61);
  EXPECT_EQ(figures[1], 0);
}

TEST_F(RecordBookUpdateTest, StrictCategoriesNeedMoreThanTheFifthEntryAndOthersAsMuch) {
  // Punts (strict) and rushing yards (at least), at the fifth entry's value and one above.
  const struct {
    int category, fifth, figure;
    bool enters;
  } cases[] = {{60, 8, 8, false}, {60, 8, 9, true}, {2, 150, 150, true}, {2, 150, 149, false},
               {160, 40, 40, false}, {102, 900, 900, true},
               // An empty fifth entry (or one below nothing) takes any figure above nothing.
               {2, 0, 1, true}, {160, 0, 1, true}, {60, -3, 1, true}, {102, -3, 1, true}};
  for (const auto& c : cases) {
    ResetInPlace(RecordBooks);
    RecordBooks.RecordBookFolder = "C:\\lg\\";
    std::filesystem::remove(test::DriveC() / "lg" / "RECORDS");
    SeedCategory(c.category, {c.fifth + 40, c.fifth + 30, c.fifth + 20, c.fifth + 10, c.fifth});
    GameLine() = PlayerSeasonStats{};
    SeasonLine() = PlayerSeasonStats{};
    GameLine().Games = SeasonLine().Games = 1;
    PlayerSeasonStats& line = c.category > 100 ? SeasonLine() : GameLine();
    if (c.category % 100 == 60) line.Punts = static_cast<uint8_t>(c.figure);
    else line.RushYards = static_cast<int16_t>(c.figure);
    UpdateAndReload();
    EXPECT_EQ(Entry(c.category, 5).Holder == "Okafor,J", c.enters) << c.category << " " << c.figure;
    EXPECT_EQ(Entry(c.category, 4).Holder, "Other4") << "the entries above stay";
    if (c.enters) {
      EXPECT_EQ(Entry(c.category, 5).Value, c.figure);
      EXPECT_EQ(Entry(c.category, 5).Team, "ELM");
      EXPECT_EQ(Entry(c.category, 5).Date, c.category > 100 ? " 2025" : "12-11-2026");
    }
  }
}

TEST_F(RecordBookUpdateTest, AnImplausibleGameLineEntersNoGameRecordButItsSeasonLineIsCompared) {
  GameLine().RushAttempts = 100;
  GameLine().RushYards = 310;
  GameLine().Tackles = 4;
  SeasonLine().RushAttempts = 180;
  SeasonLine().RushYards = 1200;
  UpdateAndReload();
  for (int c = 1; c <= 63; ++c) EXPECT_EQ(RankOf(c, "Okafor,J"), 0) << c;
  EXPECT_EQ(RankOf(102, "Okafor,J"), 1);
  EXPECT_EQ(Entry(102, 1).Value, 1200);
  EXPECT_EQ(RankOf(101, "Okafor,J"), 1);
}

// The hold is the book's: the player's own lines keep every yard (a season line held at 2500
// no longer added up to the team's kick return yards, which keep them).
TEST_F(RecordBookUpdateTest, KickoffReturnYardsAreHeldAt500ForTheGameAnd2500ForTheSeason) {
  GameLine().KickReturns = 6;
  GameLine().KickReturnYards = 520;
  SeasonLine().KickReturns = 60;
  SeasonLine().KickReturnYards = 2600;
  UpdateAndReload();
  EXPECT_EQ(GameLine().KickReturnYards, 520);
  EXPECT_EQ(SeasonLine().KickReturnYards, 2600);
  EXPECT_EQ(Entry(38, 1).Value, 500);
  EXPECT_EQ(Entry(138, 1).Value, 2500);
  EXPECT_EQ(Entry(11, 1).Value, 500) << "total returns are taken after the hold";
}

TEST_F(RecordBookUpdateTest, ASeasonHolderKeepsOneEntryASeasonThatGrowsWithHisFigure) {
  LoadRecordBook();
  const RecordBookEntry start[] = {{1500, "Other1", "ZZZ", " 2024"},
                                   {960, "Other2", "ZZZ", " 2025"},
                                   {900, "Okafor,J", "ELM", " 2025"},
                                   {800, "Okafor,J", "ELM", " 2024"},
                                   {700, "Other5", "ZZZ", " 2025"}};
  for (int r = 1; r <= 5; ++r) Entry(102, r) = start[r - 1];
  ASSERT_TRUE(SaveRecordBook());
  SeasonLine().RushYards = 1000;
  UpdateAndReload();
  EXPECT_EQ(Entry(102, 2).Holder, "Okafor,J");
  EXPECT_EQ(Entry(102, 2).Value, 1000);
  EXPECT_EQ(Entry(102, 2).Date, " 2025");
  EXPECT_EQ(Entry(102, 3).Holder, "Other2");
  EXPECT_EQ(Entry(102, 4).Value, 800) << "last season's entry stays";
  EXPECT_EQ(Entry(102, 5).Holder, "Other5") << "entry 5 was not displaced";
  // A game candidate always takes entry 5, even from himself.
  EXPECT_EQ(RankOf(2, "Okafor,J"), 0);
}

TEST_F(RecordBookUpdateTest, TeamGameRecordsTakeOwnAndOpponentFiguresAndTheFewestRecords) {
  Game.TeamScore[1] = 35;
  Game.TeamScore[2] = 10;
  TeamStats.TeamPassAttempts[1] = 31;
  TeamStats.TeamPassAttempts[2] = 20;
  TeamStats.TeamRushingTouchdowns[1] = 2;
  TeamStats.TeamPassingTouchdowns[1] = 2;
  GameLine(1).KickReturnTouchdowns = 1;
  Game.TeamPunts[2] = 7;
  UpdateAndReload();
  EXPECT_EQ(Entry(203, 1).Holder, "Elmwood");
  EXPECT_EQ(Entry(203, 1).Value, 35);
  EXPECT_EQ(Entry(203, 2).Holder, "Bay City");
  EXPECT_EQ(Entry(250, 1).Holder, "Bay City") << "Opp Points: the points Bay City allowed";
  EXPECT_EQ(Entry(250, 2).Value, 10);
  EXPECT_EQ(Entry(236, 1).Value, 5);
  EXPECT_EQ(Entry(224, 1).Holder, "Bay City");
  EXPECT_EQ(Entry(271, 1).Holder, "Elmwood");
  // Fewest opponent pass attempts: Elmwood allowed 20, Bay City 31.
  EXPECT_EQ(Entry(292, 1).Holder, "Elmwood");
  EXPECT_EQ(Entry(292, 1).Value, 9979);
  EXPECT_EQ(Entry(292, 2).Value, 9968);
  // Fewest opponent first downs: none in this game still stands.
  EXPECT_EQ(Entry(298, 1).Value, 9999);
  EXPECT_EQ(Entry(201, 1).Value, 0);
}

TEST_F(RecordBookUpdateTest, SeasonFewestRecordsWaitForTheTeamsLastScheduledGame) {
  LeagueRules.SeasonLength = 3;
  for (int s : {1, 2}) {
    League.SlotTeam[s].PointsAgainst = 40;
    League.SlotTeam[s].PointsFor = 50;
  }
  League.SlotTeam[1].Wins = 2;            // one game to go
  League.SlotTeam[2].Wins = 2;
  League.SlotTeam[2].Losses = 1;          // the schedule is done
  UpdateAndReload();
  EXPECT_EQ(RankOf(391, "Elmwood"), 0);
  EXPECT_EQ(RankOf(391, "Bay City"), 1);
  EXPECT_EQ(Entry(391, 1).Value, 9959);
  EXPECT_EQ(Entry(391, 1).Date, " 2025");
  // The season's other records are updated after every game.
  EXPECT_NE(RankOf(303, "Elmwood"), 0);
  EXPECT_NE(RankOf(301, "Elmwood"), 0);
}

TEST_F(RecordBookUpdateTest, AFigureOfNothingEntersNoCategoryEvenAnEmptyOne) {
  // Both players played but did nothing; the game was scoreless.
  UpdateAndReload();
  for (int c = 1; c <= 163; ++c) EXPECT_TRUE(Entry(c, 5).Holder.empty()) << c;
  EXPECT_TRUE(Entry(203, 5).Holder.empty());
}

TEST_F(RecordBookUpdateTest, APlayerOfAnotherTeamOrWhoDidNotPlayIsNotCompared) {
  GameLine(1, 2).RushYards = 90;  // played, but not on Elmwood's roster
  GameLine(1, 2).Games = 1;
  League.SlotPlayerIds[1][2].TeamNumber = 13;
  League.SlotPlayerIds[1][2].ShortName = "Stray,A";
  League.SlotPlayerIds[1][3].TeamNumber = 12;  // on the roster, did not play
  League.SlotPlayerIds[1][3].ShortName = "Bench,B";
  League.SlotPlayerStats[2][1][3].RushYards = 800;
  UpdateAndReload();
  EXPECT_EQ(RankOf(2, "Stray,A"), 0);
  EXPECT_EQ(RankOf(102, "Bench,B"), 0);
}

TEST_F(RecordBookUpdateTest, AGameCandidateTakesEntryFiveAndRisesPastLowerValuesOnly) {
  const int values[] = {50, 40, 40, 30, 20};
  for (int r = 1; r <= 5; ++r)
    Entry(14, r) = RecordBookEntry{static_cast<int16_t>(values[r - 1]), "Other" + std::to_string(r), "ZZZ", "x"};
  League.CurrentStatSet = 3;
  League.CurrentTeamSlot = 2;
  League.CurrentPlayerIndex = 1;
  RecordBookUpdate.RecordCategory = 14;
  RecordBookUpdate.CandidateValue = 40;
  EnterRecordBookEntry();
  EXPECT_EQ(Entry(14, 2).Holder, "Other2");
  EXPECT_EQ(Entry(14, 3).Holder, "Other3");
  EXPECT_EQ(Entry(14, 4).Holder, "Lind,K");
  EXPECT_EQ(Entry(14, 4).Team, "BAY");
  EXPECT_EQ(Entry(14, 5).Holder, "Other4");
  EXPECT_EQ(Entry(14, 5).Value, 30);
}

// The order a category is left in: every pair out of order exchanged, from the top down,
// whole entries at a time. Ties keep no fixed order, so the exact order is what is checked.
TEST_F(RecordBookUpdateTest, AnEnteredCategoryIsLeftInTheOrderOfPairwiseExchanges) {
  const struct {
    int set;  // 3: a game candidate, 2: a season candidate
    int values[5];
    int candidate;
  } cases[] = {
      {3, {50, 40, 40, 30, 20}, 45},   {3, {50, 40, 40, 30, 20}, 60},  {3, {10, 10, 10, 10, 10}, 10},
      {3, {20, 50, 10, 40, 30}, 35},   {3, {0, 0, 0, 0, 0}, 7},        {3, {30, 30, 20, 20, 10}, 30},
      {2, {90, 80, 70, 60, 50}, 95},   {2, {90, 80, 70, 60, 50}, 75},  {2, {90, 80, 80, 80, 50}, 85},
      {2, {40, 90, 70, 80, 60}, 100},
  };
  for (const auto& c : cases) {
    for (int r = 1; r <= 5; ++r)
      Entry(14, r) = RecordBookEntry{static_cast<int16_t>(c.values[r - 1]), "Other" + std::to_string(r), "ZZZ", "x"};
    // A season candidate grows his own entry of this season: the third.
    if (c.set == 2) Entry(14, 3) = RecordBookEntry{static_cast<int16_t>(c.values[2]), "Lind,K", "BAY", " 2025"};
    RecordBookEntry expected[6];
    for (int r = 1; r <= 5; ++r) expected[r] = Entry(14, r);
    const int target = c.set == 2 ? 3 : 5;
    expected[target] = RecordBookEntry{static_cast<int16_t>(c.candidate), "Lind,K", "BAY",
                                       c.set == 2 ? " 2025" : "12-11-2026"};
    for (int i = 1; i <= 5; ++i)
      for (int j = i; j <= 5; ++j)
        if (expected[i].Value < expected[j].Value) std::swap(expected[i], expected[j]);
    League.CurrentStatSet = c.set;
    League.CurrentTeamSlot = 2;
    League.CurrentPlayerIndex = 1;
    RecordBookUpdate.RecordCategory = 14;
    RecordBookUpdate.CandidateValue = c.candidate;
    EnterRecordBookEntry();
    for (int r = 1; r <= 5; ++r)
      EXPECT_EQ(Entry(14, r), expected[r]) << "set " << c.set << " candidate " << c.candidate << " rank " << r;
  }
}

TEST_F(RecordBookUpdateTest, AnUnreadableBookIsNotOverwritten) {
  std::filesystem::create_directories(test::DriveC() / "lg" / "RECORDS");
  GameLine().RushYards = 120;
  RecordBooks.RecordBook[2][1].Holder = "Kept";
  UpdateRecordBook();
  EXPECT_TRUE(std::filesystem::is_directory(test::DriveC() / "lg" / "RECORDS"));
  EXPECT_EQ(Entry(2, 1).Holder, "Kept");
  EXPECT_EQ(test::Messages().log.size(), 1u);
}

// The update writes only the entries it changed, and leaves the book byte for byte as a
// rewrite of every entry would: whatever the records held besides their fields, texts padded
// with zero bytes, a book shorter than its 2000 records (and a partial record at its end).
TEST_F(RecordBookUpdateTest, TheUpdatedBookIsByteForByteWhatRewritingEveryEntryWouldLeave) {
  std::string old;
  for (int i = 0; i < 1700 * RecordBookEntry::RecordLength + 7; ++i) {
    const int k = i % RecordBookEntry::RecordLength;
    // Values and texts of every kind: letters, blank and zero padding, bytes no field names.
    const char letter = static_cast<char>('A' + (i / RecordBookEntry::RecordLength) % 26);
    old += k < 2 ? static_cast<char>((i * 7) % 5) : k < 8 ? letter : k < 12 ? (i % 3 == 0 ? '\0' : ' ') : k < 27 ? letter : '\x7f';
  }
  test::WriteHostFile("lg/RECORDS", old);
  GameLine().RushYards = 250;
  GameLine(2).PassYards = 410;
  SeasonLine().RushYards = 900;
  Game.TeamScore[1] = 60;
  UpdateRecordBook();
  const std::string updated = test::ReadHostFile("lg/RECORDS");
  ASSERT_EQ(updated.size(), std::size_t{RecordBookRecords} * RecordBookEntry::RecordLength);
  ASSERT_NE(updated.substr(0, old.size()), old) << "the update entered no record";

  // The same book written whole over the same old file.
  std::filesystem::create_directories(test::DriveC() / "lg2");
  test::WriteHostFile("lg2/RECORDS", old);
  RecordBooks.RecordBookFolder = "C:\\lg2\\";
  ASSERT_TRUE(SaveRecordBook());
  EXPECT_TRUE(test::ReadHostFile("lg2/RECORDS") == updated);
}

// The update reads the book once and writes it back in one piece from the bytes it read:
// records of categories it left alone keep every byte, bytes past the 2000 records stay, and
// a book whose records are all whole keeps its length.
TEST_F(RecordBookUpdateTest, AWholeBookKeepsTheBytesOfUntouchedRecordsAndPastItsEnd) {
  struct Case {
    const char* name;
    std::size_t extra;  // bytes past the 2000 records
  };
  const Case cases[] = {{"exactly the book", 0}, {"a file longer than the book", 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string old;
    const std::size_t length = std::size_t{RecordBookRecords} * RecordBookEntry::RecordLength + c.extra;
    for (std::size_t i = 0; i < length; ++i) {
      const std::size_t k = i % RecordBookEntry::RecordLength;
      const char letter = static_cast<char>('a' + (i / RecordBookEntry::RecordLength) % 26);
      old += k < 2 ? '\x01' : k < 27 ? letter : '\x7f';
    }
    test::WriteHostFile("lg/RECORDS", old);
    GameLine().RushYards = 20000;
    UpdateRecordBook();
    const std::string updated = test::ReadHostFile("lg/RECORDS");
    ASSERT_EQ(updated.size(), old.size());
    EXPECT_EQ(updated.substr(std::size_t{RecordBookRecords} * RecordBookEntry::RecordLength),
              old.substr(std::size_t{RecordBookRecords} * RecordBookEntry::RecordLength));
    // Rushing yards (category 2) changed; receiving yards (category 15) did not.
    const std::size_t rushing = RecordBookEntryOffset(2, 1), receiving = RecordBookEntryOffset(15, 3);
    EXPECT_NE(updated.substr(rushing, RecordBookEntry::RecordLength), old.substr(rushing, RecordBookEntry::RecordLength));
    EXPECT_EQ(updated.substr(receiving, RecordBookEntry::RecordLength),
              old.substr(receiving, RecordBookEntry::RecordLength));

    std::filesystem::create_directories(test::DriveC() / "lg2");
    test::WriteHostFile("lg2/RECORDS", old);
    RecordBooks.RecordBookFolder = "C:\\lg2\\";
    ASSERT_TRUE(SaveRecordBook());
    EXPECT_TRUE(test::ReadHostFile("lg2/RECORDS") == updated);
    RecordBooks.RecordBookFolder = "C:\\lg\\";
  }
}

// The book after an update, byte for byte, is what writing every entry over the same old file
// leaves: the update writes only the entries it changed or moved.
static void ExpectTheUpdatedBookIsTheWholeBookWritten(const std::string& old) {
  const std::string updated = test::ReadHostFile("lg/RECORDS");
  std::filesystem::create_directories(test::DriveC() / "lg2");
  test::WriteHostFile("lg2/RECORDS", old);
  RecordBooks.RecordBookFolder = "C:\\lg2\\";
  ASSERT_TRUE(SaveRecordBook());
  EXPECT_TRUE(test::ReadHostFile("lg2/RECORDS") == updated);
  RecordBooks.RecordBookFolder = "C:\\lg\\";
}

// Two players of one side with rushing yards: the second meets the category as the first left
// it, not as it was loaded.
TEST_F(RecordBookUpdateTest, ALaterPlayerMeetsTheBookAsTheEarlierPlayersLeftIt) {
  const struct {
    int second;
    const char* fourth;
    const char* fifth;
  } cases[] = {{149, "Other4", "Okafor,J"},   // above the loaded fifth entry, below the new one
               {150, "Other4", "Ames,T"},     // ties the new fifth entry
               {250, "Ames,T", "Other4"},     // passes an entry above it
               {20000, "Other3", "Other4"}};  // tops the category
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    ResetInPlace(RecordBooks);
    RecordBooks.RecordBookFolder = "C:\\lg\\";
    std::filesystem::remove(test::DriveC() / "lg" / "RECORDS");
    SeedCategory(2, {500, 400, 300, 200, 100});
    const std::string old = test::ReadHostFile("lg/RECORDS");
    League.SlotPlayerIds[1][2].TeamNumber = 12;
    League.SlotPlayerIds[1][2].ShortName = "Ames,T";
    GameLine(1, 2) = PlayerSeasonStats{};
    GameLine(1, 2).Games = 1;
    GameLine().RushYards = 150;
    GameLine(1, 2).RushYards = static_cast<int16_t>(c.second);
    UpdateRecordBook();
    ExpectTheUpdatedBookIsTheWholeBookWritten(old);
    ResetInPlace(RecordBooks);
    RecordBooks.RecordBookFolder = "C:\\lg\\";
    ASSERT_TRUE(LoadRecordBook());
    EXPECT_EQ(Entry(2, 4).Holder, c.fourth);
    EXPECT_EQ(Entry(2, 5).Holder, c.fifth);
    if (c.second > 500) EXPECT_EQ(Entry(2, 1).Holder, "Ames,T");
  }
}

// Entries that move rank, grow in place, tie or stay: each update writes exactly what a whole
// save would, whatever entries of the category it touched.
TEST_F(RecordBookUpdateTest, AnUpdateWritesWhatAWholeSaveWouldForEveryKindOfChange) {
  const struct {
    const char* name;
    int seasonYards;
    int16_t okaforValue;  // his entry of this season at rank 3 (0: none)
  } cases[] = {{"an empty book", 700, -1},
               {"his entry grows in place", 850, 800},
               {"his entry grows past two others", 1200, 800},
               {"a new entry ties the fifth", 600, 0},
               {"a new entry below the fifth", 599, 0},
               {"a new entry at the top", 5000, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetInPlace(RecordBooks);
    RecordBooks.RecordBookFolder = "C:\\lg\\";
    std::filesystem::remove(test::DriveC() / "lg" / "RECORDS");
    if (c.okaforValue >= 0) {
      LoadRecordBook();
      const RecordBookEntry start[] = {{1500, "Other1", "ZZZ", " 2024"},
                                       {1000, "Other2", "ZZZ", " 2025"},
                                       c.okaforValue > 0 ? RecordBookEntry{c.okaforValue, "Okafor,J", "ELM", " 2025"}
                                                        : RecordBookEntry{800, "Other3", "ZZZ", " 2025"},
                                       {700, "Other4", "ZZZ", " 2024"},
                                       {600, "Other5", "ZZZ", " 2025"}};
      for (int r = 1; r <= 5; ++r) Entry(102, r) = start[r - 1];
      ASSERT_TRUE(SaveRecordBook());
    }
    const std::string old = test::ReadHostFile("lg/RECORDS");
    SeasonLine().RushYards = static_cast<int16_t>(c.seasonYards);
    UpdateRecordBook();
    ExpectTheUpdatedBookIsTheWholeBookWritten(old);
    ResetInPlace(RecordBooks);
    RecordBooks.RecordBookFolder = "C:\\lg\\";
    ASSERT_TRUE(LoadRecordBook());
    EXPECT_EQ(RankOf(102, "Okafor,J") != 0, c.seasonYards >= 600 || c.okaforValue > 0);
  }
}

}  // namespace
}  // namespace gv
