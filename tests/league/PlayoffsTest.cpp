/*
 * Checks playoff brackets at three levels: the byte layout of one encoded record, the league file
 * that holds one record per bracket, and the re-pairing of games between rounds. Layout tests work
 * on local brackets and byte buffers, while the file and re-seeding tests go through the global
 * Playoffs, which keeps its contents from one test to the next. Each of those therefore stores the
 * brackets or index it depends on before calling the code under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RecordBytes.h"
#include "league/Playoffs.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::FileRecord;
using test::PutFileRecord;

class PlayoffsTest : public ::testing::Test {
 protected:
  void SetUp() override { test::UseTestLeagueFolder(); }
};

TEST(PlayoffBracketLayout, ArbitraryBytesComeBackUnchanged) {
  for (unsigned seed : {1u, 2u}) {
    // The pattern covers the whole record, so a byte that decoding drops or encoding fails to
    // write shows up as a difference. The second seed makes a match by coincidence unlikely.
    const std::vector<uint8_t> bytes = test::PatternBytes(PlayoffBracket::RecordLength, seed);
    auto b = std::make_unique<PlayoffBracket>();
    DecodeRecord(bytes.data(), *b);
    EXPECT_EQ(EncodeRecord(*b), bytes);
  }
}

TEST(PlayoffBracketLayout, FieldsSitAtTheirOffsets) {
  // All other bytes stay zero, so a field read from a wrong offset yields 0 or a neighbour's
  // value. Several probes hit the last element of an array, which also pins its length: 517 + 383
  // is byte 900, and SeasonWins starts at 901.
  std::vector<uint8_t> bytes(PlayoffBracket::RecordLength, 0);
  test::Put8(bytes, 16, 116);    // seed 16
  test::Put8(bytes, 17 + 15, 7); // home team of game 15
  test::Put8(bytes, 33 + 9, 8);  // visitor of game 9
  test::Put8(bytes, 49 + 1, 9);
  test::Put8(bytes, 65 + 2, 21);
  test::Put8(bytes, 81 + 2, 24);
  test::Put8(bytes, 97, 1);
  // Result numbers take two bytes each, so entry 15 fills bytes 128 and 129, directly before the
  // marker at 130.
  test::Put16(bytes, 98 + 2 * 15, 1234);
  test::Put8(bytes, 130, 99);
  test::Put8(bytes, 131, 1);
  test::Put8(bytes, 132, 99);
  test::Put8(bytes, 133 + 39, 5);
  test::Put8(bytes, 517 + 383, 6);
  test::Put8(bytes, 901 + 192, 12);
  test::Put8(bytes, 1094 + 1, 3);
  test::Put8(bytes, 1287 + 192, 2);
  PlayoffBracket b;
  DecodeRecord(bytes.data(), b);
  EXPECT_EQ(b.SeededTeams[16], 116);
  EXPECT_EQ(b.HomeTeams[15], 7);
  EXPECT_EQ(b.VisitingTeams[9], 8);
  EXPECT_EQ(b.Winners[1], 9);
  EXPECT_EQ(b.VisitorScores[2], 21);
  EXPECT_EQ(b.HomeScores[2], 24);
  EXPECT_EQ(b.UpdateStats, 1);
  EXPECT_EQ(b.ResultNumbers[15], 1234);
  EXPECT_EQ(b.ReseedDefaultMarker, 99);
  EXPECT_EQ(b.ReseedBetweenRounds, 1);
  EXPECT_EQ(b.SeedListsMarker, 99);
  EXPECT_EQ(b.DivisionWinnerSeeds[39], 5);
  EXPECT_EQ(b.WildCardSeeds[383], 6);
  EXPECT_EQ(b.SeasonWins[192], 12);
  EXPECT_EQ(b.SeasonLosses[1], 3);
  EXPECT_EQ(b.SeasonTies[192], 2);
}

TEST_F(PlayoffsTest, BracketKIsItsImageAtTheStartOfRecordK) {
  for (int k = 1; k <= PlayoffBracketCount; ++k) {
    Playoffs.PlayoffBrackets[k].SeededTeams[1] = static_cast<uint8_t>(10 + k);
    Playoffs.PlayoffBrackets[k].SeasonTies[192] = static_cast<uint8_t>(20 + k);
  }
  // Bytes past the image belong to nobody here and stay as they were.
  std::vector<uint8_t> tail(PlayoffBracket::FileRecordLength, 0xAB);
  // Record 2 must hold the filler before the save, because the test is about what saving leaves
  // alone in an existing record.
  PutFileRecord(PlayoffsFileName, PlayoffBracket::FileRecordLength, 2, tail);
  ASSERT_TRUE(SavePlayoffs());
  const auto all = ReadFileBytes(Folders.LeagueFolder + PlayoffsFileName).value();
  for (int k = 1; k <= PlayoffBracketCount; ++k) {
    // Brackets count from 1 but records start at byte 0, so bracket 2 begins at 5000. Its last
    // image byte is 5000 + 1479 (SeasonTies[192], at 1287 + 192), and 5000 + 1480 is the first
    // byte that must keep the filler.
    const std::size_t start = static_cast<std::size_t>(k - 1) * 5000;
    EXPECT_EQ(static_cast<uint8_t>(all.at(start + 1)), 10 + k);
    EXPECT_EQ(static_cast<uint8_t>(all.at(start + 1479)), 20 + k);
  }
  EXPECT_EQ(static_cast<uint8_t>(all.at(5000 + 1480)), 0xAB);
  EXPECT_EQ(static_cast<uint8_t>(all.at(5000 + 4999)), 0xAB);
}

TEST_F(PlayoffsTest, AnOldFilesFirstLoadSwitchesReseedingOnAndClearsTheSeedLists) {
  // With bytes 130 and 132 both zero, neither marker reads 99, which is how the load recognises an
  // old record.
  std::vector<uint8_t> old(PlayoffBracket::FileRecordLength, 0);
  test::Put8(old, 131, 0);
  test::Put8(old, 133, 4);
  test::Put8(old, 133 + 39, 4);
  test::Put8(old, 133 + 40, 4);  // past the 40 entries in use: kept
  test::Put8(old, 517, 6);
  PutFileRecord(PlayoffsFileName, PlayoffBracket::FileRecordLength, 3, old);
  // An index of 9 comes back as 1, whereas the next test shows 4 surviving a load.
  Playoffs.CurrentPlayoffIndex = 9;
  LoadPlayoffs();
  EXPECT_EQ(Playoffs.CurrentPlayoffIndex, 1);
  for (int k = 1; k <= PlayoffBracketCount; ++k) {
    const PlayoffBracket& b = Playoffs.PlayoffBrackets[k];
    EXPECT_EQ(b.ReseedDefaultMarker, 99);
    EXPECT_EQ(b.SeedListsMarker, 99);
    EXPECT_EQ(b.ReseedBetweenRounds, 1);
  }
  const PlayoffBracket& b3 = Playoffs.PlayoffBrackets[3];
  EXPECT_EQ(b3.DivisionWinnerSeeds[0], 0);
  EXPECT_EQ(b3.DivisionWinnerSeeds[39], 0);
  EXPECT_EQ(b3.DivisionWinnerSeeds[40], 4);
  EXPECT_EQ(b3.WildCardSeeds[0], 0);
  // Nothing is written back by the load.
  EXPECT_EQ(FileRecord(PlayoffsFileName, PlayoffBracket::FileRecordLength, 3), old);
}

TEST_F(PlayoffsTest, MarkedBracketsKeepTheirOptionAndSeedLists) {
  std::vector<uint8_t> rec(PlayoffBracket::FileRecordLength, 0);
  test::Put8(rec, 130, 99);
  // A zero option next to a marker of 99 is a stored choice, so the load must not turn it back on.
  test::Put8(rec, 131, 0);
  test::Put8(rec, 132, 99);
  test::Put8(rec, 133, 4);
  PutFileRecord(PlayoffsFileName, PlayoffBracket::FileRecordLength, 1, rec);
  Playoffs.CurrentPlayoffIndex = 4;
  LoadPlayoffs();
  EXPECT_EQ(Playoffs.CurrentPlayoffIndex, 4);
  EXPECT_EQ(Playoffs.PlayoffBrackets[1].ReseedBetweenRounds, 0);
  EXPECT_EQ(Playoffs.PlayoffBrackets[1].DivisionWinnerSeeds[0], 4);
}

TEST_F(PlayoffsTest, AFolderInPlaceOfTheFileIsReportedAndTheBracketsStay) {
  // A folder under the file's name makes both reading and writing fail. Each failure adds one
  // message, hence one after the load and two after the save.
  MakeFolder(Folders.LeagueFolder + PlayoffsFileName);
  Playoffs.PlayoffBrackets[2].HomeTeams[1] = 17;
  LoadPlayoffs();
  EXPECT_EQ(Playoffs.PlayoffBrackets[2].HomeTeams[1], 17);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_NE(test::Messages().log[0].text.find("PLAYOFFS"), std::string::npos);
  EXPECT_FALSE(SavePlayoffs());
  EXPECT_EQ(test::Messages().log.size(), 2u);
}

// ---- Re-seeding between rounds ------------------------------------------------------------------

// Seeds 1..16 are teams 101..116.
PlayoffBracket SeededBracket() {
  PlayoffBracket b;
  for (int s = 1; s <= 16; ++s) b.SeededTeams[s] = static_cast<uint8_t>(100 + s);
  return b;
}

// Seed 0 writes team 0, which leaves that side of the game empty.
void Pair(PlayoffBracket& b, int g, int homeSeed, int visitorSeed) {
  b.HomeTeams[g] = static_cast<uint8_t>(homeSeed ? 100 + homeSeed : 0);
  b.VisitingTeams[g] = static_cast<uint8_t>(visitorSeed ? 100 + visitorSeed : 0);
}

// AdvancePlayoffBracketA takes no argument, so the bracket has to be copied into the global and
// selected by index first. The caller's copy stays unchanged and can serve as the expected value.
void Reseed(const PlayoffBracket& b) {
  Playoffs.PlayoffBrackets[2] = b;
  Playoffs.CurrentPlayoffIndex = 2;
  AdvancePlayoffBracketA();
}

const PlayoffBracket& After() { return Playoffs.PlayoffBrackets[2]; }

TEST(PlayoffReseeding, TheBestSeedHostsTheWorstInTheSecondRound) {
  PlayoffBracket b = SeededBracket();
  // Games 9 and 10 pool seeds 1, 5, 7 and 3: 1 hosts 7 and 3 hosts 5. Games 11 and 12 form a
  // separate pool of 14, 10, 9 and 16, giving 9 against 16 and 10 against 14.
  Pair(b, 9, 1, 5);
  Pair(b, 10, 7, 3);
  Pair(b, 11, 14, 10);
  Pair(b, 12, 9, 16);
  Reseed(b);
  EXPECT_EQ(After().HomeTeams[9], 101);
  EXPECT_EQ(After().VisitingTeams[9], 107);
  EXPECT_EQ(After().HomeTeams[10], 103);
  EXPECT_EQ(After().VisitingTeams[10], 105);
  EXPECT_EQ(After().HomeTeams[11], 109);
  EXPECT_EQ(After().VisitingTeams[11], 116);
  EXPECT_EQ(After().HomeTeams[12], 110);
  EXPECT_EQ(After().VisitingTeams[12], 114);
}

TEST(PlayoffReseeding, APlayedOrIncompleteGameIsNeverRepaired) {
  struct Case {
    int visitorScore9, homeScore9, visitorScore10, homeScore10;
    int missingSeedOfGame10;  // 0: both teams set
  };
  // One nonzero score on either side, or one empty slot, must hold back both games, since
  // re-pairing would move teams between them. Without that block, seed 7 would move into game 9.
  for (const Case c : {Case{0, 1, 0, 0, 0}, Case{1, 0, 0, 0, 0}, Case{0, 0, 0, 3, 0}, Case{0, 0, 0, 0, 3}}) {
    PlayoffBracket b = SeededBracket();
    Pair(b, 9, 1, 5);
    Pair(b, 10, 7, c.missingSeedOfGame10 == 3 ? 0 : 3);
    b.VisitorScores[9] = static_cast<uint8_t>(c.visitorScore9);
    b.HomeScores[9] = static_cast<uint8_t>(c.homeScore9);
    b.VisitorScores[10] = static_cast<uint8_t>(c.visitorScore10);
    b.HomeScores[10] = static_cast<uint8_t>(c.homeScore10);
    Reseed(b);
    EXPECT_EQ(After(), b);
  }
}

TEST(PlayoffReseeding, TheBetterSeedHostsAnUnplayedConferenceFinal) {
  PlayoffBracket b = SeededBracket();
  Pair(b, 13, 6, 2);
  Pair(b, 14, 10, 12);
  Pair(b, 15, 9, 1);  // the championship keeps its pairing
  Pair(b, 1, 8, 1);   // and so does the first round
  Reseed(b);
  EXPECT_EQ(After().HomeTeams[13], 102);
  EXPECT_EQ(After().VisitingTeams[13], 106);
  EXPECT_EQ(After().HomeTeams[14], 110);
  EXPECT_EQ(After().HomeTeams[15], 109);
  EXPECT_EQ(After().HomeTeams[1], 108);

  PlayoffBracket played = SeededBracket();
  Pair(played, 13, 6, 2);
  played.HomeScores[13] = 10;
  Reseed(played);
  EXPECT_EQ(After().HomeTeams[13], 106);
}

TEST(PlayoffReseeding, ATeamOutsideTheSeedListKeepsEveryonesPlace) {
  PlayoffBracket b = SeededBracket();
  Pair(b, 9, 1, 5);
  // Team 50 is not among 101 to 116, so it has no rank to sort by, and the whole pool of games 9
  // and 10 stays put.
  b.HomeTeams[10] = 50;  // not seeded
  b.VisitingTeams[10] = 103;
  Pair(b, 13, 6, 0);
  b.VisitingTeams[13] = 50;
  Reseed(b);
  EXPECT_EQ(After(), b);
}

TEST(PlayoffReseeding, LoadReseedsBracketsWhoseOptionIsOnOnly) {
  test::UseTestLeagueFolder();
  for (int option : {0, 1}) {
    PlayoffBracket b = SeededBracket();
    // Without both markers the load would treat the record as old and switch the option on, so the
    // pass with option 0 would be re-paired too.
    b.ReseedDefaultMarker = b.SeedListsMarker = 99;
    b.ReseedBetweenRounds = static_cast<uint8_t>(option);
    Pair(b, 9, 1, 5);
    Pair(b, 10, 7, 3);
    Playoffs.PlayoffBrackets[5] = b;
    ASSERT_TRUE(SavePlayoffs());
    LoadPlayoffs();
    // Re-pairing sends seed 7 to seed 1 (107); with the option off the stored visitor, 105,
    // remains.
    EXPECT_EQ(Playoffs.PlayoffBrackets[5].VisitingTeams[9], option ? 107 : 105);
  }
}

}  // namespace
}  // namespace gv
