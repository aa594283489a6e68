/*
 * Exercises how a football league's per-team files map to memory, from record numbers through byte
 * layouts to the functions that load and save one team. The layout tests build a byte vector by
 * offset, decode it and compare fields; several encode the record again and expect the same bytes,
 * unused ones included. The disk tests run in a test league folder and pass data through the
 * global League tables, where a slot index says where a team is held and a team number says which
 * file records are its own. The STAT2000 tests add the state their loader needs: a current team,
 * its slot and at least one game played. The last test works in memory and compares a reset with a
 * list of byte offsets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <type_traits>

#include "league/LeagueState.h"
#include "league/TeamFileBytes.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "RecordBytes.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::Get16;
using test::Put16;
using test::Put32;
using test::Put8;
using test::PutText;

// The decoder receives a bare pointer, so the vector must hold at least R::RecordLength bytes. The
// record is made on the heap, which keeps a 30,000-byte ScoutingRecord off the test's stack.
template <class R>
std::unique_ptr<R> Decode(const std::vector<uint8_t>& bytes) {
  auto r = std::make_unique<R>();
  DecodeRecord(bytes.data(), *r);
  return r;
}

// ---- Record numbering ----

TEST(TeamFileNumbering, TeamTwoRosterSlotOne) {
  // Each per-player file gives a team a block of fixed stride, and a record is (team - 1) * stride
  // + slot. For team 2, slot 1 the strides 100, 192 and 30 give 101, 193 and 31, while the files
  // with one record per team use the team number itself.
  EXPECT_EQ(TeamFileRecordNumber(2), 2);
  EXPECT_EQ(GameDataRecordNumber(2, 1), 101);
  EXPECT_EQ(NicknameRecordNumber(2, 1), 193);
  EXPECT_EQ(AlternateRecordNumber(2, 1), 193);
  EXPECT_EQ(Stat2000RecordNumber(2, 1), 31);
  EXPECT_EQ(Stat2000RecordNumber(2, 30), 60);
}

// Checks the two ends of the numbering: the last record of team 1 equals the stride where blocks
// are packed, and the last record of team 192 gives the file's size in records, such as 191 * 30 +
// 30 = 5760.
TEST(TeamFileNumbering, BlocksOfNeighbouringTeamsNeitherOverlapNorLeaveGapsWhereUsed) {
  EXPECT_EQ(GameDataRecordNumber(1, 100), 100);
  EXPECT_EQ(GameDataRecordNumber(192, 100), 19200);
  // The stride of 192 leaves records 101 to 192 of each team's block unused.
  EXPECT_EQ(NicknameRecordNumber(1, 100), 100);
  // This is 36772, not 36864: the last team's block is numbered only up to roster slot 100 here,
  // although its stride is 192.
  EXPECT_EQ(NicknameRecordNumber(192, 100), 191 * 192 + 100);
  EXPECT_EQ(Stat2000RecordNumber(1, 30), 30);
  EXPECT_EQ(Stat2000RecordNumber(192, 30), 5760);
}

// ---- Layouts ----

TEST(TeamRecordLayout, ReadsEachFieldAtItsOffset) {
  // The vector starts as zeros and each field gets its own value where possible, so a field read
  // from a neighbour's offset shows up as a wrong value rather than a lucky match.
  std::vector<uint8_t> b(TeamRecord::RecordLength, 0);
  PutText(b, 0, 15, "Port Haleby");
  PutText(b, 15, 15, "Gulls");
  PutText(b, 30, 20, "Ridgeway,Tamsin");
  Put8(b, 50, 3);
  PutText(b, 51, 1, "P");
  PutText(b, 52, 3, "PHG");
  Put8(b, 55, 14);
  Put16(b, 56, 1987);
  Put8(b, 58, 15);
  Put8(b, 59, 1);
  Put8(b, 60, 9);
  Put8(b, 61, 6);
  Put8(b, 62, 1);
  Put16(b, 63, 777);  // unnamed team statistics
  // 10000 is 0x2710, so both bytes of the word matter; a field read as one byte, or with its bytes
  // swapped, would not give 10000.
  Put16(b, 67, 10000);
  Put16(b, 95, 3988);
  Put16(b, 105, 31);
  Put16(b, 125, 80);
  Put16(b, 143, 17);
  Put16(b, 165, 28);
  Put16(b, 183, 40);
  Put16(b, 221, 4100);
  Put8(b, 313, 10);
  Put16(b, 314, 1999);
  PutText(b, 316, 30, "12 Harbour Row");
  PutText(b, 346, 20, "Port Haleby");
  PutText(b, 366, 2, "ME");
  PutText(b, 368, 5, "04101");
  PutText(b, 373, 12, "207-555-0100");
  PutText(b, 385, 30, "coach@example.org");
  Put8(b, 415, 1);
  Put16(b, 416, 2004);
  // Offset 418 plus two bytes reaches 420, the record length, so this word is the last thing in
  // the record. A length that is one byte short would cut it.
  Put16(b, 418, 3000);
  const auto r = Decode<TeamRecord>(b);
  EXPECT_EQ(r->LocationName, "Port Haleby");
  EXPECT_EQ(r->Nickname, "Gulls");
  EXPECT_EQ(r->CoachName, "Ridgeway,Tamsin");
  EXPECT_EQ(r->PenaltyFrequency, 3);
  EXPECT_EQ(r->TeamType, "P");
  EXPECT_EQ(r->Abbreviation, "PHG");
  EXPECT_EQ(r->OldParkNumber, 14);
  EXPECT_EQ(r->SeasonYear, 1987);
  EXPECT_EQ(r->OldTextColorCode, 15);
  EXPECT_EQ(r->OldBackColorCode, 1);
  EXPECT_EQ(r->Wins, 9);
  EXPECT_EQ(r->Losses, 6);
  EXPECT_EQ(r->Ties, 1);
  EXPECT_EQ(r->SackYardsLost, 10000);
  EXPECT_EQ(r->PassYards, 3988);
  EXPECT_EQ(r->Turnovers, 31);
  EXPECT_EQ(r->ThirdDownConversions, 80);
  EXPECT_EQ(r->FumblesOpp, 17);
  EXPECT_EQ(r->TurnoversOpp, 28);
  EXPECT_EQ(r->PuntReturns, 40);
  EXPECT_EQ(r->PuntYardsOpp, 4100);
  EXPECT_EQ(r->ScheduleStrength, 10);
  EXPECT_EQ(r->PowerPoints, 1999);
  EXPECT_EQ(r->Address, "12 Harbour Row");
  EXPECT_EQ(r->CityAddress, "Port Haleby");
  EXPECT_EQ(r->State, "ME");
  EXPECT_EQ(r->Zip, "04101");
  EXPECT_EQ(r->Phone, "207-555-0100");
  EXPECT_EQ(r->Email, "coach@example.org");
  EXPECT_EQ(r->ContactDataMarker, 1);
  EXPECT_EQ(r->FormatWord, 2004);
  EXPECT_EQ(r->HomePark, 3000);
}

// Most arrays here are checked at a first and a last index, which pins both base and element
// width. RunKindCounts[1] at 75 and [14] at 101 agree because 75 + 13 * 2 = 101.
TEST(TeamMiscLayout, ReadsEachFieldAtItsOffset) {
  std::vector<uint8_t> b(TeamMisc::RecordLength, 0);
  Put32(b, 0, 16777215);
  Put32(b, 12, 255);
  PutText(b, 16, 40, "gulls.JPG");
  Put8(b, 56, 99);
  // The season and game figures form a pair indexed 0 and 1, two bytes apart. Other arrays in the
  // same record count from 1, so an index cannot be carried from one kind to the other.
  Put16(b, 67, 400);  // RunPlays season
  Put16(b, 69, 31);   // RunPlays game
  Put16(b, 75, 11);
  Put16(b, 101, 14);
  Put16(b, 125, 12);
  PutText(b, 151, 18, "Good luck");
  Put8(b, 171, 29);
  Put16(b, 174, 1999);
  // Three copies of three characters lie end to end from 179, so copy 3 starts at 185. The copies
  // are indexed from 1.
  PutText(b, 179, 9, "PHGPHGPHG");
  // A negative value shows that the word is decoded as signed: -5 is stored as FB FF and would
  // read as 65531 if taken as unsigned.
  Put16(b, 190, -5);
  Put8(b, 195, 7);
  Put16(b, 245, 33);
  Put16(b, 247, 1);
  // Element 40 of an array that begins at 247: 247 + 39 * 2 = 325.
  Put16(b, 325, 40);
  Put16(b, 349, 6);
  Put16(b, 351, 15);
  Put16(b, 469, 30);
  Put16(b, 477, 4);
  Put16(b, 497, 2);
  Put16(b, 521, 9);
  Put8(b, 531, 5);
  Put8(b, 541, 11);
  Put32(b, 543, 8421504);
  Put16(b, 548, 1987);
  PutText(b, 550, 24, "Grv Cheer 4");
  Put8(b, 574, 23);
  Put16(b, 613, 3);
  Put8(b, 630, 1);
  const double possession = 1834.5;
  // Offset 639 is not a multiple of 8, so the double is copied as bytes instead of being stored
  // through a double pointer. Element 0 of the pair occupies the eight bytes before it, from 631.
  std::memcpy(b.data() + 639, &possession, 8);
  Put16(b, 670, 2000);
  Put8(b, 829, 20);
  PutText(b, 830, 30, "spare1.jpg");
  // Image names are 30 bytes wide and counted from 1, so spare image 2 is at 830 + 30 = 860. The
  // field images follow at 890, which puts number 3 at 950.
  PutText(b, 860, 30, "spare2.jpg");
  PutText(b, 890, 30, "dry.jpg");
  PutText(b, 950, 30, "snow.jpg");
  const auto r = Decode<TeamMisc>(b);
  EXPECT_EQ(r->HomeTextColor, 16777215);
  EXPECT_EQ(r->RoadBackColor, 255);
  EXPECT_EQ(r->LogoImageFile, "gulls.JPG");
  EXPECT_EQ(r->LogoRepairMarker, 99);
  EXPECT_EQ(r->RunPlays[0], 400);
  EXPECT_EQ(r->RunPlays[1], 31);
  EXPECT_EQ(r->RunKindCounts[1], 11);
  EXPECT_EQ(r->RunKindCounts[14], 14);
  EXPECT_EQ(r->PassDepthCounts[12], 12);
  EXPECT_EQ(r->InstantMessage, "Good luck");
  EXPECT_EQ(r->RealTies, 29);
  EXPECT_EQ(r->RealSeasonFigureB, 1999);
  EXPECT_EQ(r->AbbreviationCopies[1], "PHG");
  EXPECT_EQ(r->AbbreviationCopies[3], "PHG");
  EXPECT_EQ(r->Streak, -5);
  EXPECT_EQ(r->GameByteA[1], 7);
  EXPECT_EQ(r->SplitTableB[12], 33);
  EXPECT_EQ(r->DefenseOptionCounts[1], 1);
  EXPECT_EQ(r->DefenseOptionCounts[40], 40);
  EXPECT_EQ(r->BlitzPassCalls[1], 6);
  EXPECT_EQ(r->RunSituationCounts[1], 15);
  EXPECT_EQ(r->PassSituationCounts[30], 30);
  EXPECT_EQ(r->DirectionalRuns[4], 4);
  EXPECT_EQ(r->DefenseCallGoalline[1], 2);
  EXPECT_EQ(r->LooseCoverageCalls[1], 9);
  EXPECT_EQ(r->DraftPriorities[1], 5);
  EXPECT_EQ(r->DraftPriorities[11], 11);
  EXPECT_EQ(r->BorderColor, 8421504);
  EXPECT_EQ(r->SeasonYearCopy, 1987);
  EXPECT_EQ(r->SongFile, "Grv Cheer 4");
  EXPECT_EQ(r->SongMarker, 23);
  EXPECT_EQ(r->GameStatJ[1], 3);
  EXPECT_EQ(r->GameFlagH[1], 1);
  EXPECT_EQ(r->TimeOfPossession[1], possession);
  EXPECT_EQ(r->MiscFormatWord, 2000);
  EXPECT_EQ(r->ConferenceTies, 20);
  EXPECT_EQ(r->SpareImageFiles[2], "spare2.jpg");
  EXPECT_EQ(r->FieldImageFiles[1], "dry.jpg");
  EXPECT_EQ(r->FieldImageFiles[3], "snow.jpg");
}

TEST(ScoutingRecordLayout, EntryKStartsAtTenTimesKMinusOne) {
  std::vector<uint8_t> b(ScoutingRecord::RecordLength, 0);
  for (int i = 0; i < 10; ++i) Put8(b, static_cast<std::size_t>(i), i + 1);
  // The last entry, 3000, begins at 10 * 2999 = 29990 and ends with the record's final byte,
  // 29999.
  for (int i = 0; i < 10; ++i) Put8(b, 29990 + static_cast<std::size_t>(i), 100 + i);
  const auto r = Decode<ScoutingRecord>(b);
  EXPECT_EQ(r->Entries[1].Down, 1);
  EXPECT_EQ(r->Entries[1].ToGoRange, 2);
  EXPECT_EQ(r->Entries[1].GoalZone, 3);
  EXPECT_EQ(r->Entries[1].Formation, 4);
  // Codes is indexed by the byte's position within the entry, so its indices run from 4 to 9,
  // after the four named bytes 0 to 3.
  EXPECT_EQ(r->Entries[1].Codes[4], 5);
  EXPECT_EQ(r->Entries[1].Codes[7], 8);
  EXPECT_EQ(r->Entries[1].Codes[9], 10);
  EXPECT_EQ(r->Entries[3000].Down, 100);
  EXPECT_EQ(r->Entries[3000].Codes[9], 109);
  // Entry 2 begins at byte 10, just after the ten bytes that were set, so a zero here shows that
  // entry 1 does not spill into it.
  EXPECT_EQ(r->Entries[2].Down, 0);
}

// A load and a save copy a scouting log's bytes straight in and out of the table: those
// bytes must be what the record's field list reads and writes.
TEST(ScoutingRecordLayout, TheRecordInMemoryIsItsFileBytes) {
  // Two seeds give two unrelated byte patterns, which makes it unlikely that a misplaced byte
  // matches by chance.
  for (unsigned seed : {41u, 42u}) {
    const auto bytes = test::PatternBytes(ScoutingRecord::RecordLength, seed);
    const auto decoded = Decode<ScoutingRecord>(bytes);
    // Tests the reading direction first: the field-by-field decoder fills the record, and its
    // memory must then equal the file's bytes. This holds only while the struct has no padding and
    // its members stay in file order.
    const uint8_t* view = ScoutingRecordBytes(*decoded);
    EXPECT_EQ(std::vector<uint8_t>(view, view + ScoutingRecord::RecordLength), bytes) << seed;
    auto copied = std::make_unique<ScoutingRecord>();
    // Now the other direction: raw bytes are copied into the record's memory and the
    // field-by-field encoder must give them back. Together the two checks let block copies and the
    // field list be used interchangeably.
    std::copy(bytes.begin(), bytes.end(), ScoutingRecordBytes(*copied));
    EXPECT_EQ(EncodeRecord(*copied), bytes) << seed;
    // Entry 2999 starts at 10 * 2998 = 29980, so its Codes[6] is byte 29986. A shift that cancels
    // out between encoding and decoding would still be caught here.
    EXPECT_EQ(copied->Entries[2999].Codes[6], bytes[10 * 2998 + 6]) << seed;
  }
}

// The three arrays of thirty follow each other: words at 1 to 60, bytes at 61 to 90 and words at
// 91 to 150, with the count at 151. The first and last element of each are set to hold those
// borders.
TEST(TeamGameDataLayout, ReadsEachFieldAtItsOffset) {
  std::vector<uint8_t> b(TeamGameData::RecordLength, 0);
  Put8(b, 0, 99);
  Put16(b, 1, 120);
  Put16(b, 59, -2);
  Put8(b, 61, 7);
  Put8(b, 90, 8);
  Put16(b, 91, 300);
  Put16(b, 149, 301);
  Put8(b, 151, 12);
  PutText(b, 152, 200, "notes");
  // Byte 499 belongs to none of the fields checked below. The final comparison expects it back, so
  // a decoded record has to carry the bytes it does not interpret.
  Put8(b, 499, 0x5A);
  const auto r = Decode<TeamGameData>(b);
  EXPECT_EQ(r->GameDataMarker, 99);
  EXPECT_EQ(r->GameFiguresA[1], 120);
  EXPECT_EQ(r->GameFiguresA[30], -2);
  EXPECT_EQ(r->GameFiguresB[1], 7);
  EXPECT_EQ(r->GameFiguresB[30], 8);
  EXPECT_EQ(r->GameFiguresC[1], 300);
  EXPECT_EQ(r->GameFiguresC[30], 301);
  EXPECT_EQ(r->GameFiguresCount, 12);
  EXPECT_EQ(EncodeRecord(*r), b);
}

// The team's block of last-game records is encoded over whatever its memory held: a record's
// bytes must not depend on it, for a record read from a file and for one made in memory.
TEST(TeamGameDataLayout, EncodingDoesNotDependOnWhatTheBufferHeld) {
  const auto read = Decode<TeamGameData>(test::PatternBytes(TeamGameData::RecordLength, 7));
  TeamGameData fresh;
  fresh.GameDataMarker = 99;
  fresh.GameFiguresA[3] = -4;
  fresh.GameFiguresCount = 2;
  // One record carries kept bytes from a file and the other was never decoded, so its encoding has
  // to supply the bytes past the fields by itself.
  for (const TeamGameData* record : {&*read, &fresh}) {
    const std::vector<uint8_t> overZeros = EncodeRecord(*record);
    // If the encoder skipped a byte, the fill would show through. Using zero, a space and all bits
    // set means that a skipped byte cannot equal the expected one under every fill.
    for (const uint8_t fill : {0x00, 0x20, 0xFF}) {
      std::vector<uint8_t> bytes(TeamGameData::RecordLength, fill);
      EncodeRecord(*record, bytes.data());
      EXPECT_EQ(bytes, overZeros) << "over bytes " << int{fill};
    }
  }
}

TEST(NicknameRecordLayout, MarkerThenTwentyFourCharacters) {
  std::vector<uint8_t> b(NicknameRecord::RecordLength, 0);
  // The marker byte pushes the text to offset 1, and the 24-byte field must compare equal to the
  // shorter name without its fill.
  Put8(b, 0, 22);
  PutText(b, 1, 24, "The Lighthouse");
  const auto r = Decode<NicknameRecord>(b);
  EXPECT_EQ(r->NicknameMarker, 22);
  EXPECT_EQ(r->Nickname, "The Lighthouse");
}

// The record mixes bytes and words, and words may start at odd offsets such as 25 and 31, so the
// layout follows the file's offsets and not the natural alignment of the types.
TEST(AlternateRecordLayout, ReadsEachFieldAtItsOffset) {
  std::vector<uint8_t> b(AlternateRecord::RecordLength, 0);
  Put8(b, 0, 14);
  Put8(b, 1, 115);
  Put8(b, 8, 90);
  Put8(b, 11, 3);
  Put16(b, 12, 10000);
  Put16(b, 16, 30);
  Put16(b, 22, 100);
  Put8(b, 24, 104);
  Put16(b, 25, 71);
  Put16(b, 31, 99);
  Put8(b, 33, 5);
  Put8(b, 38, 12);
  Put8(b, 45, 0x77);  // past the used bytes
  const auto r = Decode<AlternateRecord>(b);
  EXPECT_EQ(r->Games, 14);
  EXPECT_EQ(r->RushAveragePercent, 115);
  EXPECT_EQ(r->PuntReturnPercent, 90);
  EXPECT_EQ(r->Fumbles, 3);
  EXPECT_EQ(r->RushAttemptsPercent, 10000);
  EXPECT_EQ(r->PassAttemptsPercent, 30);
  EXPECT_EQ(r->SpareUsagePercent3, 100);
  EXPECT_EQ(r->FieldGoalPercent, 104);
  EXPECT_EQ(r->RushLong, 71);
  EXPECT_EQ(r->InterceptionLong, 99);
  EXPECT_EQ(r->RunDefense, 5);
  EXPECT_EQ(r->ReceivingRating, 12);
  EXPECT_EQ(EncodeRecord(*r), b);
}

// Each array has ten elements, so a byte array takes 10 bytes and a word array 20. ExtraArrayA
// therefore fills 2 to 21, ExtraArrayB 22 to 31 and ExtraArrayC 32 to 51, and the last array,
// StatArrayH, ends at 181.
TEST(Stat2000RecordLayout, ReadsTheFourteenArraysAtTheirOffsets) {
  std::vector<uint8_t> b(Stat2000Record::RecordLength, 0);
  Put8(b, 0, 2);
  Put8(b, 1, 100);
  Put16(b, 2, 222);
  Put16(b, 20, 7);
  Put8(b, 22, 200);
  Put16(b, 50, 3000);
  Put8(b, 52, 55);
  Put8(b, 71, 54);
  Put8(b, 81, 95);
  Put8(b, 82, 155);
  Put8(b, 101, 154);
  Put16(b, 102, 2000);
  Put16(b, 120, 1999);
  Put8(b, 122, 1);
  Put8(b, 141, 2);
  Put16(b, 142, 3);
  Put16(b, 160, 4);
  Put8(b, 162, 5);
  Put8(b, 181, 255);
  Put8(b, 200, 0x42);  // not read by the team loader
  const auto r = Decode<Stat2000Record>(b);
  EXPECT_EQ(r->Stat2000Set, 2);
  EXPECT_EQ(r->Stat2000Player, 100);
  EXPECT_EQ(r->ExtraArrayA[1], 222);
  EXPECT_EQ(r->ExtraArrayA[10], 7);
  EXPECT_EQ(r->ExtraArrayB[1], 200);
  EXPECT_EQ(r->ExtraArrayC[10], 3000);
  EXPECT_EQ(r->ExtraArrayD[1], 55);
  EXPECT_EQ(r->ExtraArrayE[10], 54);
  EXPECT_EQ(r->ExtraArrayF[10], 95);
  EXPECT_EQ(r->StatArrayA[1], 155);
  EXPECT_EQ(r->StatArrayB[10], 154);
  EXPECT_EQ(r->StatArrayC[1], 2000);
  EXPECT_EQ(r->StatArrayC[10], 1999);
  EXPECT_EQ(r->StatArrayD[1], 1);
  EXPECT_EQ(r->StatArrayE[10], 2);
  EXPECT_EQ(r->StatArrayF[1], 3);
  EXPECT_EQ(r->StatArrayF[10], 4);
  EXPECT_EQ(r->StatArrayG[1], 5);
  EXPECT_EQ(r->StatArrayH[10], 255);
  EXPECT_EQ(EncodeRecord(*r), b);
}

// ---- Reading and writing one team's files ----

class TeamFilesOnDisk : public ::testing::Test {
 protected:
  // Runs before each test, so that the league's file names resolve to the test folder; the helpers
  // reach the same files under the lg/ prefix.
  void SetUp() override { test::UseTestLeagueFolder(); }
};

TEST_F(TeamFilesOnDisk, TeamsRecordOfTeamTStartsAtTMinusOneTimes420) {
  for (int t : {1, 2, 192}) {
    // All three teams go through slot 2 in turn, so the place in the file has to come from the
    // team number argument, not from the slot. Starting from a fresh record keeps one team's
    // values out of the next.
    League.SlotTeam[2] = TeamRecord{};
    League.SlotTeam[2].LocationName = "Team " + std::to_string(t);
    League.SlotTeam[2].FormatWord = 2004;
    League.SlotTeam[2].HomePark = static_cast<int16_t>(1000 + t);
    ASSERT_TRUE(WriteSlotTeamRecord(t, 2));
  }
  const auto file = test::ReadHostFile("lg/TEAMS");
  // Writing team 192 extends the file to its end even though teams 3 to 191 were not written: 192
  // * 420 = 80640 bytes.
  ASSERT_EQ(file.size(), 192u * 420u);
  const std::vector<uint8_t> bytes(file.begin(), file.end());
  for (int t : {1, 2, 192}) {
    const std::size_t at = static_cast<std::size_t>(t - 1) * 420;
    std::string name = "Team " + std::to_string(t);
    // Text is stored at full width and filled with spaces, so the expected name is widened to 15
    // characters before the comparison.
    name.resize(15, ' ');
    EXPECT_EQ(test::GetText(bytes, at, 15), name);
    EXPECT_EQ(Get16(bytes, at + 416), 2004);
    EXPECT_EQ(Get16(bytes, at + 418), 1000 + t);
  }
}

TEST_F(TeamFilesOnDisk, TeamRecordGoesBackWithItsUninterpretedBytes) {
  const auto original = test::PatternBytes(TeamRecord::RecordLength, 21);
  test::PutFileRecord(TeamsFileName, TeamRecord::RecordLength, 5, original);
  ReadSlotTeamRecord(5, 3);
  League.SlotTeam[3].Wins = 4;
  ASSERT_TRUE(WriteSlotTeamRecord(5, 3));
  auto expected = original;
  // Wins is the single byte at offset 60. Every other byte must return as it was read, including
  // those that no named field covers and text fields holding arbitrary bytes.
  expected[60] = 4;
  EXPECT_EQ(test::FileRecord(TeamsFileName, TeamRecord::RecordLength, 5), expected);
}

TEST_F(TeamFilesOnDisk, TeamMiscAndScoutingLogsAreRecordTOfTheirFiles) {
  const auto misc = test::PatternBytes(TeamMisc::RecordLength, 31);
  const auto offense = test::PatternBytes(ScoutingRecord::RecordLength, 32);
  const auto defense = test::PatternBytes(ScoutingRecord::RecordLength, 33);
  test::PutFileRecord(TeamMiscFileName, TeamMisc::RecordLength, 9, misc);
  test::PutFileRecord(OffenseScoutingFileName, ScoutingRecord::RecordLength, 9, offense);
  test::PutFileRecord(DefenseScoutingFileName, ScoutingRecord::RecordLength, 9, defense);
  ReadTeamMiscRecord(9);
  ReadTeamScouting(9);
  // Rebuilds the 32-bit value from its bytes, lowest first. The top byte is made unsigned before
  // the shift by 24, because shifting it as an int could run into the sign bit.
  EXPECT_EQ(League.TeamMiscRecords[9].HomeTextColor, static_cast<int32_t>(misc[0] | misc[1] << 8 | misc[2] << 16 |
                                                                          static_cast<uint32_t>(misc[3]) << 24));
  EXPECT_EQ(League.TeamOffenseScouting[9].Entries[1].Down, offense[0]);
  // Byte 29999 is the last of the defense log. Checking it beside the first byte of the offense
  // log shows that the two files are not exchanged and that the whole record is read.
  EXPECT_EQ(League.TeamDefenseScouting[9].Entries[3000].Codes[9], defense[29999]);

  // Written back to another team number, byte for byte.
  League.TeamMiscRecords[10] = League.TeamMiscRecords[9];
  // The records are copied in memory from team 9 to team 10, so what reaches record 10 depends on
  // the team number passed to the write and not on anything kept from the read.
  League.TeamOffenseScouting[10] = League.TeamOffenseScouting[9];
  League.TeamDefenseScouting[10] = League.TeamDefenseScouting[9];
  ASSERT_TRUE(WriteTeamMiscRecord(10));
  ASSERT_TRUE(WriteTeamScouting(10));
  EXPECT_EQ(test::FileRecord(TeamMiscFileName, TeamMisc::RecordLength, 10), misc);
  EXPECT_EQ(test::FileRecord(OffenseScoutingFileName, ScoutingRecord::RecordLength, 10), offense);
  EXPECT_EQ(test::FileRecord(DefenseScoutingFileName, ScoutingRecord::RecordLength, 10), defense);
}

// A team's load decodes its game data in blocks: each record holds what the field list makes of
// its bytes, for every byte value, at the first and last record of the block, and past the
// file's end.
TEST_F(TeamFilesOnDisk, GameDataLoadsAsTheFieldListDecodesIt) {
  struct Case {
    const char* what;
    int team;
    int64_t recordsInFile;  // the file holds records 1 to this
  };
  // With 650 records in the file, team 7's block of 601 to 700 has 50 records present and 50
  // missing, while team 8's block of 701 to 800 lies wholly past the end. Team 7 was loaded in
  // full by the first case, so its players 51 to 100 must be overwritten with zeros and not left
  // as they were.
  const Case cases[] = {
      {"a team of the middle", 7, 19200},
      {"the first team", 1, 19200},
      {"the last team", 192, 19200},
      {"a block the file ends in", 7, 650},
      {"a block past the file's end", 8, 650},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> file(static_cast<std::size_t>(c.recordsInFile) * TeamGameData::RecordLength);
    // 131 is odd, so any 256 neighbouring bytes of a record take every byte value once. The i /
    // 500 term also shifts the pattern between records: record 1 starts with 3 and record 2 with
    // (65500 + 7 + 3) & 0xFF = 230, so a record taken from the wrong place is noticed.
    for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<uint8_t>((i * 131 + i / 500 * 7 + 3) & 0xFF);
    test::WriteHostFile(std::string("lg/") + GameDataFileName, std::string(file.begin(), file.end()));
    ReadTeamGameData(c.team);
    for (int p = 1; p <= 100; ++p) {
      std::vector<uint8_t> bytes(TeamGameData::RecordLength, 0);
      const auto start = static_cast<std::size_t>(GameDataRecordNumber(c.team, p) - 1) * TeamGameData::RecordLength;
      // Copies what the file holds of this record and leaves the rest zero. For a block past the
      // end, start already exceeds the file size and nothing is copied.
      for (std::size_t k = 0; k < bytes.size() && start + k < file.size(); ++k) bytes[k] = file[start + k];
      const auto expected = Decode<TeamGameData>(bytes);
      // This table is indexed by player first and team second, the reverse of the slot tables,
      // which take the slot before the player.
      const TeamGameData& got = League.LeaguePlayerGameData[p][c.team];
      // The assertions stop at the first difference; otherwise one misread block could report
      // thousands of failures, since each player is compared in more than ninety places.
      ASSERT_EQ(got.Raw, expected->Raw) << c.what << ", player " << p;
      ASSERT_EQ(got.GameDataMarker, expected->GameDataMarker) << c.what << ", player " << p;
      ASSERT_EQ(got.GameFiguresCount, expected->GameFiguresCount) << c.what << ", player " << p;
      for (long i = 1; i <= 30; ++i) {
        ASSERT_EQ(got.GameFiguresA[i], expected->GameFiguresA[i]) << c.what << ", player " << p << ", " << i;
        ASSERT_EQ(got.GameFiguresB[i], expected->GameFiguresB[i]) << c.what << ", player " << p << ", " << i;
        ASSERT_EQ(got.GameFiguresC[i], expected->GameFiguresC[i]) << c.what << ", player " << p << ", " << i;
      }
    }
  }
}

TEST_F(TeamFilesOnDisk, GameDataOfTeamTAreRecordsAfterTheFirstTMinusOneHundred) {
  std::vector<uint8_t> first(TeamGameData::RecordLength, 0), last(TeamGameData::RecordLength, 0);
  Put8(first, 0, 99);
  Put8(first, 151, 1);
  Put8(last, 0, 99);
  Put8(last, 151, 100);
  Put8(last, 400, 0x33);  // past the used bytes
  test::PutFileRecord(GameDataFileName, TeamGameData::RecordLength, 101, first);
  test::PutFileRecord(GameDataFileName, TeamGameData::RecordLength, 200, last);
  test::PutFileRecord(GameDataFileName, TeamGameData::RecordLength, 201, first);  // team 3's
  ReadTeamGameData(2);
  EXPECT_EQ(League.LeaguePlayerGameData[1][2].GameFiguresCount, 1);
  EXPECT_EQ(League.LeaguePlayerGameData[100][2].GameFiguresCount, 100);
  // Record 201 on disk has marker 99, so a zero here shows that loading team 2 stopped at record
  // 200 and left team 3's entry alone.
  EXPECT_EQ(League.LeaguePlayerGameData[1][3].GameDataMarker, 0);

  League.LeaguePlayerGameData[100][2].GameFiguresCount = 7;
  ASSERT_TRUE(WriteTeamGameData(2));
  auto expected = last;
  // Only the changed count may differ. Byte 400 holds 0x33 and must survive, although it lies past
  // the named fields.
  expected[151] = 7;
  EXPECT_EQ(test::FileRecord(GameDataFileName, TeamGameData::RecordLength, 200), expected);
  // Guards the far edge of the write: team 2's block ends at record 200, and a block written one
  // record too long would replace team 3's first player.
  EXPECT_EQ(test::FileRecord(GameDataFileName, TeamGameData::RecordLength, 201), first);
}

// The team's block is written record by record as each record's own encoding: records read
// from varied bytes (kept bytes past the fields included), made in memory, and with every
// figure at a limit of its width, at the first, a middle and the last roster slot.
TEST_F(TeamFilesOnDisk, GameDataBlockHoldsEachRecordsOwnEncoding) {
  const int t = 3;
  for (int p = 1; p <= RosterSize; ++p) {
    TeamGameData& r = League.LeaguePlayerGameData[p][t];
    r = TeamGameData{};
    // Two of every three records come from patterned bytes and so bring kept bytes with them;
    // those with p divisible by 3 stay as made in memory. The temporary vector lives until the end
    // of the statement, long enough for the decoder to use its data.
    if (p % 3 != 0) DecodeRecord(test::PatternBytes(TeamGameData::RecordLength, static_cast<unsigned>(p)).data(), r);
  }
  // Slots 1, 50 and 100 were decoded from patterns and slot 33 was made in memory, so the extreme
  // values are tried on both kinds of record.
  const struct {
    int p;
    int16_t wide;
    uint8_t narrow;
  } limits[] = {{1, std::numeric_limits<int16_t>::min(), 0},
                {50, std::numeric_limits<int16_t>::max(), 255},
                {100, -1, 128},
                {33, 256, 1}};
  for (const auto& l : limits) {
    TeamGameData& r = League.LeaguePlayerGameData[l.p][t];
    r.GameDataMarker = l.narrow;
    r.GameFiguresCount = l.narrow;
    r.GameFiguresA.Fill(l.wide);
    r.GameFiguresB.Fill(l.narrow);
    // The expression gives the bitwise complement and is computed as int, so it stays in range at
    // both extremes: -32768 becomes 32767 and 32767 becomes -32768.
    r.GameFiguresC.Fill(static_cast<int16_t>(-l.wide - 1));
    // These two overwrite elements just filled, so they must come after the Fill calls. They sit
    // at the edges next to GameFiguresB, where a wrong width or offset in a block encoder would
    // show first.
    r.GameFiguresA[30] = 0x1234;
    r.GameFiguresC[1] = -0x1234;
  }
  ASSERT_TRUE(WriteTeamGameData(t));
  for (int p = 1; p <= RosterSize; ++p)
    EXPECT_EQ(test::FileRecord(GameDataFileName, TeamGameData::RecordLength, GameDataRecordNumber(t, p)),
              EncodeRecord(League.LeaguePlayerGameData[p][t]))
        << p;
  const std::vector<uint8_t> fifty = test::FileRecord(GameDataFileName, TeamGameData::RecordLength, GameDataRecordNumber(t, 50));
  // Fixed offsets check the bytes without relying on EncodeRecord, which the loop above uses for
  // its expected values. GameFiguresA[1] is 32767, or 0x7FFF, stored low byte first as FF 7F.
  EXPECT_EQ(fifty[1], 0xFF);
  EXPECT_EQ(fifty[2], 0x7F);
  EXPECT_EQ(fifty[59], 0x34);
  EXPECT_EQ(fifty[60], 0x12);
  EXPECT_EQ(fifty[61], 255);
  // GameFiguresC[1] is -0x1234, which is 0xEDCC as 16 bits and is stored as CC ED. The next
  // element keeps its filled value of -32768, stored as 00 80.
  EXPECT_EQ(fifty[91], 0xCC);
  EXPECT_EQ(fifty[92], 0xED);
  EXPECT_EQ(fifty[93], 0x00);
  EXPECT_EQ(fifty[94], 0x80);
}

// A team's game data are read as one block of its hundred records: a file that ends inside
// the team's block gives the records it holds, a partial one zero-filled, and zeros after.
TEST_F(TeamFilesOnDisk, GameDataOfAFileEndingInsideTheTeamsBlockReadAsRecordByRecord) {
  std::string bytes;
  // Team 2 owns records 101 to 200, so this file holds its players 1 to 50 whole, player 51 in
  // part and nothing after that.
  for (int n = 1; n <= 150; ++n) {
    auto record = test::PatternBytes(TeamGameData::RecordLength, static_cast<unsigned>(n));
    bytes.append(record.begin(), record.end());
  }
  bytes.append(200, '\x63');  // the first 200 bytes of record 151
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath(GameDataFileName), bytes));
  ReadTeamGameData(2);
  for (int p = 1; p <= 100; ++p) {
    TeamGameData expected;
    DecodeRecord(test::FileRecord(GameDataFileName, TeamGameData::RecordLength, GameDataRecordNumber(2, p)).data(),
                 expected);
    // Comparing encodings covers all stored fields and the kept bytes in one step.
    EXPECT_EQ(EncodeRecord(League.LeaguePlayerGameData[p][2]), EncodeRecord(expected)) << p;
  }
  // The marker is the first byte of the cut record and was present in the file, while position 300
  // lies beyond the 200 bytes that were, so it must read as zero.
  EXPECT_EQ(League.LeaguePlayerGameData[51][2].GameDataMarker, 0x63);
  EXPECT_EQ(League.LeaguePlayerGameData[51][2].Raw[300], 0);
}

// The records a roster does not store start over for the loaded slot only: the game counters
// of every set and the alternate-reality record of every roster slot equal a fresh record,
// the first and last roster slots included, and the neighbouring slots keep theirs.
TEST_F(TeamFilesOnDisk, RecordsLeftUnreadStartOverForTheSlotAlone) {
  // decltype(r) is a reference type here, and the reference has to be removed before RecordLength
  // can be named through it. The seed alone decides the bytes, which lets the end of the test
  // rebuild the same patterns.
  auto patterned = [](auto& r, unsigned seed) {
    DecodeRecord(test::PatternBytes(std::remove_reference_t<decltype(r)>::RecordLength, seed).data(), r);
  };
  // Every slot is filled before anything is cleared, so a clear that misses a record and one that
  // reaches into another slot both leave a visible trace.
  for (int s = 1; s <= TeamSlotCount; ++s)
    for (int p = 1; p <= RosterSize; ++p) {
      patterned(League.AlternateRealityRatings[s][p], static_cast<unsigned>(7 * s + p));
      for (int set = 1; set <= StatSetCount; ++set)
        patterned(League.SlotTeamStatBlocks[set][s][p], static_cast<unsigned>(11 * set + 5 * s + p));
      League.PlayerNicknames[s][p] = "Nick";
      League.RosterSlotKeptRecords[s][p] = 3;
    }
  // Runs the clear once for each format word, on slot 2 for RosterFormat2004 and on slot 1 for 0,
  // and expects the same result from both. The int{} gives the two list entries one type, which
  // the braced list needs.
  for (int formatWord : {int{RosterFormat2004}, 0}) {
    const int s = formatWord == 0 ? 1 : 2;
    ClearSlotRecordsLeftUnread(s, formatWord);
    for (int p : {1, 2, 50, 99, 100}) {
      EXPECT_EQ(EncodeRecord(League.AlternateRealityRatings[s][p]), EncodeRecord(AlternateRecord{})) << p;
      EXPECT_EQ(League.AlternateRealityRatings[s][p].Games, 0) << p;
      for (int set = 1; set <= StatSetCount; ++set) {
        const Stat2000Record& b = League.SlotTeamStatBlocks[set][s][p];
        EXPECT_EQ(EncodeRecord(b), EncodeRecord(Stat2000Record{})) << set << " " << p;
        // Equal encodings prove only what EncodeRecord writes, so a few members are also read
        // directly.
        EXPECT_EQ(b.BadRuns, 0);
        EXPECT_EQ(b.Active, 0);
        EXPECT_EQ(b.StatArrayH[10], 0);
      }
      EXPECT_TRUE(League.PlayerNicknames[s][p].empty());
      EXPECT_EQ(League.RosterSlotKeptRecords[s][p], 0);
    }
  }
  // Slot 3 was not cleared: its records are the patterns, to the last roster slot.
  for (int p : {1, 100}) {
    // The expected record is decoded again from the seed used when filling; for slot 3, player 1
    // that is 7 * 3 + 1 = 22.
    AlternateRecord a;
    patterned(a, static_cast<unsigned>(7 * 3 + p));
    EXPECT_EQ(EncodeRecord(League.AlternateRealityRatings[3][p]), EncodeRecord(a)) << p;
    for (int set = 1; set <= StatSetCount; ++set) {
      Stat2000Record b;
      patterned(b, static_cast<unsigned>(11 * set + 5 * 3 + p));
      EXPECT_EQ(EncodeRecord(League.SlotTeamStatBlocks[set][3][p]), EncodeRecord(b)) << set << " " << p;
    }
    EXPECT_EQ(League.PlayerNicknames[3][p], "Nick");
    EXPECT_EQ(League.RosterSlotKeptRecords[3][p], 3);
  }
}

TEST_F(TeamFilesOnDisk, NicknameIsWrittenWithItsMarkerCutToTwentyAndPaddedToTwentyFour) {
  RecordFile f(LeagueFilePath(NicknamesFileName), NicknameRecord::RecordLength);
  // The name has 23 characters and would fit the 24-byte field, yet it is cut after 20. That
  // leaves "Earthquake of the No" followed by four spaces.
  League.PlayerNicknames[1][1] = "Earthquake of the North";
  League.PlayerNicknames[1][2] = "";
  ASSERT_TRUE(WriteSlotNickname(f, 2, 1, 1));
  ASSERT_TRUE(WriteSlotNickname(f, 2, 1, 2));
  // Team 2 with roster slot 1 is record 193. The arguments 2, 1, 1 are team, team slot and roster
  // slot, and the team slot has no part in the record number.
  const auto one = f.Read(193);
  EXPECT_EQ(one[0], 22);
  EXPECT_EQ(test::GetText(one, 1, 24), "Earthquake of the No    ");
  const auto two = f.Read(194);
  // An empty nickname still gives a complete record, with the marker set and 24 spaces as text, so
  // whatever name the record held before is replaced.
  EXPECT_EQ(two[0], 22);
  EXPECT_EQ(test::GetText(two, 1, 24), std::string(24, ' '));
  const NicknameRecord back = ReadNicknameRecord(f, 2, 1);
  EXPECT_EQ(back.NicknameMarker, 22);
  EXPECT_EQ(back.Nickname, "Earthquake of the No");
}

TEST_F(TeamFilesOnDisk, AlternateRecordOfTeamTRosterSlotPIsRecordTMinusOneTimes192PlusP) {
  const auto bytes = test::PatternBytes(AlternateRecord::RecordLength, 41);
  RecordFile f(LeagueFilePath(AlternateFileName), AlternateRecord::RecordLength);
  f.Write(193, bytes);
  // The arguments after the file are team, team slot and roster slot: record 193 of team 2 goes to
  // slot 4. Writing the same slot as team 3 lands on 2 * 192 + 1 = 385.
  ReadSlotAlternate(f, 2, 4, 1);
  EXPECT_EQ(League.AlternateRealityRatings[4][1].Games, bytes[0]);
  ASSERT_TRUE(WriteSlotAlternate(f, 3, 4, 1));
  EXPECT_EQ(f.Read(385), bytes);
}

// ---- STAT2000 ----

class LoadTeamStat2000Test : public TeamFilesOnDisk {
 protected:
  static constexpr int Team = 3;
  static constexpr int Slot = 2;

  void SetUp() override {
    // The base SetUp has to be called by hand because this override replaces it; without it the
    // STAT2000 records would not go to the test folder.
    TeamFilesOnDisk::SetUp();
    // The current team, the current slot and that slot's team number are set to agree, because the
    // loader takes no arguments and finds its team through League. One win is set since a team
    // without games takes no record.
    League.CurrentTeamNumber = Team;
    League.CurrentTeamSlot = Slot;
    League.SlotTeamNumber[Slot] = Team;
    League.SlotTeam[Slot].Wins = 1;
  }

  // A block that passes every limit, with a mark in each of its fourteen arrays.
  static std::vector<uint8_t> Block(int set, int player) {
    std::vector<uint8_t> b(Stat2000Record::RecordLength, 0);
    Put8(b, 0, set);
    Put8(b, 1, player);
    Put16(b, 2, 222);    // ExtraArrayA[1]
    Put8(b, 31, 222);    // ExtraArrayB[10]
    Put16(b, 32, 3000);  // ExtraArrayC[1]
    Put8(b, 52, 55);     // ExtraArrayD[1]
    Put8(b, 62, 55);     // ExtraArrayE[1]
    Put8(b, 72, 95);     // ExtraArrayF[1]
    Put8(b, 82, 155);    // StatArrayA[1]
    Put8(b, 92, 155);    // StatArrayB[1]
    Put16(b, 102, 2000);  // StatArrayC[1]
    Put8(b, 122, 55);    // StatArrayD[1]
    Put8(b, 132, 155);   // StatArrayE[1]
    Put16(b, 142, 2000);  // StatArrayF[1]
    Put8(b, 162, 155);   // StatArrayG[1]
    Put8(b, 172, 255);   // StatArrayH[1], no limit
    return b;
  }
  // r counts from 1 to 30 within the team's block and is not a roster slot; the roster slot is
  // byte 1 of the block.
  static void PutBlock(int r, const std::vector<uint8_t>& b, int team = Team) {
    test::PutFileRecord(Stat2000FileName, Stat2000Record::RecordLength, Stat2000RecordNumber(team, r), b);
  }
  // Reads ExtraArrayA[1] as the sign that a block arrived, which works because Block() puts 222
  // there and a refused block leaves zeros. It looks in the replay set whichever set number the
  // record carried.
  static bool Taken(int p) { return League.SlotPlayerExtraStats[ReplayStatSet][Slot][p].ExtraArrayA[1] != 0; }
};

TEST_F(LoadTeamStat2000Test, ATakenBlockIsCopiedIntoTheReplayExtraStatisticsAndArrays) {
  PutBlock(1, Block(2, 4));
  LoadTeamStat2000();
  const PlayerExtraStats& x = League.SlotPlayerExtraStats[ReplayStatSet][Slot][4];
  const PlayerStatArrays& a = League.SlotPlayerStatArrays[ReplayStatSet][Slot][4];
  EXPECT_EQ(x.ExtraArrayA[1], 222);
  EXPECT_EQ(x.ExtraArrayB[10], 222);  // a byte widened to a 16-bit element
  EXPECT_EQ(x.ExtraArrayC[1], 3000);
  EXPECT_EQ(x.ExtraArrayD[1], 55);
  EXPECT_EQ(x.ExtraArrayE[1], 55);
  EXPECT_EQ(x.ExtraArrayF[1], 95);
  EXPECT_EQ(a.StatArrayA[1], 155);
  EXPECT_EQ(a.StatArrayB[1], 155);
  EXPECT_EQ(a.StatArrayC[1], 2000);
  EXPECT_EQ(a.StatArrayD[1], 55);
  EXPECT_EQ(a.StatArrayE[1], 155);
  EXPECT_EQ(a.StatArrayF[1], 2000);
  EXPECT_EQ(a.StatArrayG[1], 155);
  EXPECT_EQ(a.StatArrayH[1], 255);
  EXPECT_EQ(League.SlotTeamStatBlocks[ReplayStatSet][Slot][4].Stat2000Player, 4);
}

TEST_F(LoadTeamStat2000Test, OneElementOverItsLimitZeroesAllFourteenArraysOfThatBlock) {
  struct Case {
    const char* array;
    std::size_t offset;
    bool word;
    int limit;
  };
  // Each offset picks one element, varied between the first, second and last of its array, so a
  // check that covers only part of an array fails. For example, 50 is ExtraArrayC[10], as 32 + 9 *
  // 2 = 50.
  const Case cases[] = {
      {"ExtraArrayA", 4, true, 222},   {"ExtraArrayB", 22, false, 222}, {"ExtraArrayC", 50, true, 3000},
      {"ExtraArrayD", 53, false, 55},  {"ExtraArrayE", 71, false, 55},  {"ExtraArrayF", 73, false, 95},
      {"StatArrayA", 91, false, 155},  {"StatArrayB", 93, false, 155},  {"StatArrayC", 120, true, 2000},
      {"StatArrayD", 123, false, 55},  {"StatArrayE", 141, false, 155}, {"StatArrayF", 144, true, 2000},
      {"StatArrayG", 171, false, 155},
  };
  for (const Case& c : cases) {
    // The order matters: the value on the limit is loaded first and fills player 9's arrays, so
    // the value one above must then clear them and not merely skip the copy.
    for (int over = 0; over <= 1; ++over) {
      auto b = Block(2, 9);
      if (c.word) {
        Put16(b, c.offset, c.limit + over);
      } else {
        Put8(b, c.offset, c.limit + over);
      }
      PutBlock(1, b);
      LoadTeamStat2000();
      EXPECT_EQ(Taken(9), over == 0) << c.array << " at " << c.limit + over;
      if (over == 1) {
        const PlayerStatArrays& a = League.SlotPlayerStatArrays[ReplayStatSet][Slot][9];
        // StatArrayH has no limit of its own and ExtraArrayC[1] is usually not the element at
        // fault, so zeros here show that one bad element rejects the block as a whole.
        EXPECT_EQ(a.StatArrayH[1], 0) << c.array;
        EXPECT_EQ(League.SlotPlayerExtraStats[ReplayStatSet][Slot][9].ExtraArrayC[1], 0) << c.array;
      }
    }
  }
}

TEST_F(LoadTeamStat2000Test, FirstArrayAt223OrNegativeIsZeroedAnd222Passes) {
  for (int v : {222, 223, -1, 0}) {
    auto b = Block(2, 5);
    // Element 7 starts at 2 + 2 * 6 = 14. The value -1 is stored as FF FF and must fail the check,
    // while 0 and 222, the two ends of the range, pass.
    Put16(b, 2 + 2 * 6, v);  // ExtraArrayA[7]
    PutBlock(1, b);
    LoadTeamStat2000();
    const bool passes = v == 222 || v == 0;
    EXPECT_EQ(Taken(5), passes) << v;
    EXPECT_EQ(League.SlotPlayerStatArrays[ReplayStatSet][Slot][5].StatArrayH[1], passes ? 255 : 0) << v;
  }
}

TEST_F(LoadTeamStat2000Test, StatArrayHHasNoLimit) {
  auto b = Block(2, 5);
  for (std::size_t i = 172; i < 182; ++i) Put8(b, i, 255);
  PutBlock(1, b);
  LoadTeamStat2000();
  EXPECT_TRUE(Taken(5));
  EXPECT_EQ(League.SlotPlayerStatArrays[ReplayStatSet][Slot][5].StatArrayH[10], 255);
}

TEST_F(LoadTeamStat2000Test, RecordsWithABadSetOrRosterSlotAreSkipped) {
  struct Case {
    int set, player;
    bool taken;
  };
  // Sets 1 and 2 and roster slots 1 to 100 are the accepted ranges. The cases take values just
  // outside them, 0 and 3 for the set and 0 and 101 for the player, plus 255 as the largest byte.
  const Case cases[] = {{0, 10, false}, {3, 11, false}, {1, 12, true}, {2, 13, true}, {2, 0, false}, {2, 101, false},
                        {1, 100, true}, {255, 14, false}};
  int r = 1;
  for (const Case& c : cases) PutBlock(r++, Block(c.set, c.player));
  LoadTeamStat2000();
  for (const Case& c : cases) {
    // Players 0 and 101 are not looked up, since they name no roster slot; the loop below covers
    // them by showing that their blocks did not land on another player.
    if (c.player >= 1 && c.player <= 100) {
      EXPECT_EQ(Taken(c.player), c.taken) << c.set << "/" << c.player;
    }
  }
  // Nothing of the skipped records reached a roster slot.
  for (int p = 1; p <= 100; ++p) {
    if (p != 12 && p != 13 && p != 100) {
      EXPECT_FALSE(Taken(p)) << p;
    }
  }
}

TEST_F(LoadTeamStat2000Test, ATeamWithoutGamesTakesNoRecord) {
  League.SlotTeam[Slot].Wins = 0;
  PutBlock(1, Block(2, 4));
  PutBlock(30, Block(1, 5));
  LoadTeamStat2000();
  EXPECT_FALSE(Taken(4));
  EXPECT_FALSE(Taken(5));

  // A single loss or a single tie is enough to count as having played, just like a win. The record
  // is reset each time so that one field alone decides, and the blocks already on disk are simply
  // loaded again.
  for (auto field : {&TeamRecord::Losses, &TeamRecord::Ties}) {
    League.SlotTeam[Slot] = TeamRecord{};
    League.SlotTeam[Slot].*field = 1;
    LoadTeamStat2000();
    EXPECT_TRUE(Taken(4));
    EXPECT_TRUE(Taken(5));
  }
}

TEST_F(LoadTeamStat2000Test, OnlyTheThirtyRecordsOfTheTeamAreRead) {
  // Team 3 owns records 61 to 90, and this block goes to record 60. With the one at record 91 it
  // encloses the range, so an error of one record at either end would bring in player 1 or player
  // 4.
  PutBlock(30, Block(2, 1), Team - 1);  // the previous team's last record
  PutBlock(1, Block(2, 2));
  PutBlock(30, Block(2, 3));
  PutBlock(1, Block(2, 4), Team + 1);  // the next team's first record
  LoadTeamStat2000();
  EXPECT_FALSE(Taken(1));
  EXPECT_TRUE(Taken(2));
  EXPECT_TRUE(Taken(3));
  EXPECT_FALSE(Taken(4));
}

TEST_F(LoadTeamStat2000Test, APlayerWithoutATakenBlockGetsZeroArraysNotThoseTheSlotHeld) {
  // The old value is placed both in the slot's block and in the statistics. Clearing the
  // statistics alone would not be enough if the old block were then copied over them again.
  League.SlotTeamStatBlocks[ReplayStatSet][Slot][6].ExtraArrayA[1] = 50;
  League.SlotPlayerExtraStats[ReplayStatSet][Slot][6].ExtraArrayA[1] = 50;
  League.SlotPlayerExtraStats[ReplayStatSet][Slot][6].Penalties = 4;
  LoadTeamStat2000();
  EXPECT_FALSE(Taken(6));
  // Counters outside the fourteen arrays are not the block's to set.
  EXPECT_EQ(League.SlotPlayerExtraStats[ReplayStatSet][Slot][6].Penalties, 4);
}

// ---- Game totals ----

// The byte ranges of TEAMMISC that hold the game elements the reset clears.
std::set<std::size_t> GameElementBytes() {
  std::set<std::size_t> bytes;
  // Both ends are inclusive, so a range of a 16-bit element runs from its offset to its offset
  // plus 1.
  auto range = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i <= to; ++i) bytes.insert(i);
  };
  // Each number is where a season and game pair of words begins; the game word is the second.
  // RunPlays begins at 67, so bytes 69 and 70 are cleared while the season's 67 and 68 stay.
  for (std::size_t pair : {67u, 71u, 339u, 343u, 347u, 479u, 483u, 487u, 491u, 495u, 503u, 507u, 511u, 515u, 519u,
                           575u, 579u, 583u, 587u, 591u, 595u, 599u, 603u, 607u, 611u})
    range(pair + 2, pair + 3);
  // These pairs are single bytes, so the game element is the next byte: GameByteA begins at 194
  // and its game value is byte 195.
  for (std::size_t pair : {194u, 196u, 615u, 617u, 619u, 621u, 623u, 625u, 627u, 629u}) range(pair + 1, pair + 1);
  range(639, 646);        // TimeOfPossession, game
  range(655, 662);        // GameRateB, game
  range(475, 478);        // DirectionalRuns 3 and 4
  // Where a whole array is split, the later elements belong to the game. RunKindCounts begins at
  // 75, so element 8 is at 75 + 7 * 2 = 89 and element 14 ends at 102.
  range(89, 102);         // RunKindCounts 8..14
  range(115, 126);        // PassDepthCounts 7..12
  range(139, 150);        // RouteCounts 7..12
  range(211, 222);        // SplitTableA 7..12
  range(235, 246);        // SplitTableB 7..12
  // This array has 40 elements but only 21 to 30 are cleared; 31 to 40, at bytes 307 to 326, must
  // keep their values.
  range(287, 306);        // DefenseOptionCounts 21..30
  range(381, 410);        // RunSituationCounts 16..30
  range(441, 470);        // PassSituationCounts 16..30
  return bytes;
}

TEST(ResetTeamGameTotals, ClearsExactlyTheGameElementsOfTheSlotsTeam) {
  // With every byte set to 1, a cleared byte and a kept one can be told apart anywhere in the
  // record, whatever the type of the field that covers it.
  const std::vector<uint8_t> ones(TeamMisc::RecordLength, 1);
  DecodeRecord(ones.data(), League.TeamMiscRecords[7]);
  DecodeRecord(ones.data(), League.TeamMiscRecords[8]);
  League.CurrentTeamSlot = 2;
  League.CurrentTeamNumber = 8;  // the reset goes by the slot's team number
  League.SlotTeamNumber[2] = 7;
  League.CurrentStatSet = 1;
  ResetTeamGameTotals();
  // The reset also moves the current statistics set, from 1 to 3, so code that runs after it must
  // not assume that the earlier set is still selected.
  EXPECT_EQ(League.CurrentStatSet, 3);
  const auto out = EncodeRecord(League.TeamMiscRecords[7]);
  const auto cleared = GameElementBytes();
  // Checks every byte of the record in both directions: a game element left standing and a season
  // figure wiped by mistake each fail with their own offset.
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i], cleared.count(i) ? 0 : 1) << "byte " << i;
  EXPECT_EQ(EncodeRecord(League.TeamMiscRecords[8]), ones);
}

}  // namespace
}  // namespace gv
