/*
 * Checks how a player's records are numbered in a roster file and how the bytes of each record
 * kind map to named fields. The layout tests put values at fixed offsets and read them through
 * DecodeRecord, the field-list decoder, which then serves as the reference for DecodePlayerRecord,
 * the decoder used on a roster's load. The single-member readers are compared in turn with
 * DecodePlayerRecord. Each record also keeps its bytes in Raw, and encoding starts from them, so
 * bytes that no field covers survive a read and a write.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/PlayerRecordDecode.h"
#include "RecordBytes.h"

namespace gv {
namespace {

using test::Put16;
using test::Put32;
using test::Put8;
using test::PutText;

// Zero bytes everywhere, so a field read from the wrong offset mostly shows up as 0 or an empty
// text instead of the value placed for it.
std::vector<uint8_t> Blank100() { return std::vector<uint8_t>(PlayerRecordLength, 0); }

// Decodes into a fresh record through the field list, so nothing held earlier can hide a field
// that was not read.
template <class R>
R Decode(const std::vector<uint8_t>& bytes) {
  R r;
  DecodeRecord(bytes.data(), r);
  return r;
}

// ---- Roster numbering ----

struct NumberCase {
  int format;
  int player;
  PlayerRecordKind kind;
  int64_t record;
};

// A block has seven records for each of its players, then one usage record for each. The first
// block holds 75 players: 75 x 7 = 525, so their usage records are 526 to 600. Player 76 starts
// again at 601, and the 25 players left take 175 records up to 775, followed by usage records 776
// to 800.
TEST(RosterNumbering, Format2004PutsUsageRecordsAfterEachBlockOfPlayers) {
  using K = PlayerRecordKind;
  const NumberCase cases[] = {
      {2004, 1, K::Identity, 1},      {2004, 1, K::RealStats, 2},     {2004, 1, K::ReplayStats, 3},
      {2004, 1, K::ExtraStats, 4},    {2004, 1, K::StatArrays, 5},    {2004, 1, K::Ratings, 6},
      {2004, 1, K::Traits, 7},        {2004, 1, K::Usage, 526},       {2004, 75, K::Identity, 519},
      {2004, 75, K::Traits, 525},     {2004, 75, K::Usage, 600},      {2004, 76, K::Identity, 601},
      {2004, 76, K::RealStats, 602},  {2004, 76, K::Traits, 607},     {2004, 76, K::Usage, 776},
      {2004, 100, K::Identity, 769},  {2004, 100, K::Ratings, 774},   {2004, 100, K::Traits, 775},
      {2004, 100, K::Usage, 800},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RosterRecordNumber(c.format, c.player, c.kind), c.record)
        << "player " << c.player << " kind " << static_cast<int>(c.kind);
}

TEST(RosterNumbering, EveryFormat2004RecordIsUsedExactlyOnce) {
  // Record numbers start at 1, so the vector has one element more and element 0 stays unused.
  std::vector<int> uses(RosterFileRecords + 1, 0);
  for (int p = 1; p <= 100; ++p)
    for (int k = 1; k <= PlayerRecordKinds; ++k) {
      const int64_t n = RosterRecordNumber(2004, p, static_cast<PlayerRecordKind>(k));
      // These must be assertions that stop the test: the number indexes the vector just below, and
      // one out of range would write outside it.
      ASSERT_GE(n, 1);
      ASSERT_LE(n, RosterFileRecords);
      ++uses[static_cast<std::size_t>(n)];
    }
  // Two kinds sharing a number would show as 2, and a gap as 0. Together with the range check this
  // proves the numbering fills the file with no overlap.
  for (int n = 1; n <= RosterFileRecords; ++n) EXPECT_EQ(uses[static_cast<std::size_t>(n)], 1) << "record " << n;
}

TEST(RosterNumbering, AnyOtherFormatWordStoresThreeRecordsAPlayerUpToRecord300) {
  using K = PlayerRecordKind;
  for (int format : {0, 2003, 2005, -1}) {
    // The record is (player - 1) x 3 + kind, so player 100 has 99 x 3 + 1 = 298 to 300. The five
    // later kinds have no record in this format, which 0 reports; 0 cannot be mistaken for a
    // record, since numbering starts at 1.
    EXPECT_EQ(RosterRecordNumber(format, 1, K::Identity), 1);
    EXPECT_EQ(RosterRecordNumber(format, 1, K::ReplayStats), 3);
    EXPECT_EQ(RosterRecordNumber(format, 100, K::Identity), 298);
    EXPECT_EQ(RosterRecordNumber(format, 100, K::RealStats), 299);
    EXPECT_EQ(RosterRecordNumber(format, 100, K::ReplayStats), 300);
    for (K k : {K::ExtraStats, K::StatArrays, K::Ratings, K::Traits, K::Usage})
      EXPECT_EQ(RosterRecordNumber(format, 100, k), 0) << "format " << format;
  }
}

TEST(RosterNumbering, FileNameCarriesTheTeamNumberWithoutBlanks) {
  EXPECT_EQ(RosterFileName(7), "FB3.7");
  EXPECT_EQ(RosterFileName(192), "FB3.192");
}

// ---- Layouts: hand-built records read into the named fields ----

TEST(PlayerIdentityLayout, ReadsEachFieldAtItsOffset) {
  // The values are chosen to expose a wrong width or sign: 255 and 250 would turn negative in a
  // signed byte, -12 would turn positive in an unsigned word. Texts are placed at their full field
  // width, and the name of exactly 20 characters touches the short name that follows at byte 30.
  auto b = Blank100();
  Put8(b, 0, 99);
  Put8(b, 1, 2);
  Put8(b, 2, 255);
  Put8(b, 3, 0xAB);  // not interpreted
  Put8(b, 5, 52);
  Put8(b, 6, 99);
  PutText(b, 7, 1, "B");
  PutText(b, 10, 20, "Quillfeather,Ambrose");
  PutText(b, 30, 10, "Quillfthr");
  Put8(b, 40, 49);
  Put8(b, 47, 1);
  Put8(b, 48, 1);
  PutText(b, 49, 1, "-");
  PutText(b, 50, 5, "QB");
  PutText(b, 55, 5, "LB");
  PutText(b, 60, 5, "K-P");
  Put8(b, 66, 250);
  Put8(b, 79, 3);
  Put8(b, 87, 15);
  Put8(b, 88, 62);
  Put16(b, 89, -12);
  Put8(b, 94, 7);
  Put8(b, 95, 16);
  Put32(b, 96, 32000);
  const auto r = Decode<PlayerIdentity>(b);
  EXPECT_EQ(r.UniformNumber, 99);
  EXPECT_EQ(r.EraLeague, 2);
  EXPECT_EQ(r.TeamNumber, 255);
  EXPECT_EQ(r.CurrentInjury, 52);
  EXPECT_EQ(r.Active, 99);
  EXPECT_EQ(r.RushingStyle, "B");
  EXPECT_EQ(r.FullName, "Quillfeather,Ambrose");
  EXPECT_EQ(r.ShortName, "Quillfthr");
  EXPECT_EQ(r.Age, 49);
  EXPECT_EQ(r.LongSnapperRole, 1);
  EXPECT_EQ(r.HolderRole, 1);
  EXPECT_EQ(r.PenaltyLetter, "-");
  EXPECT_EQ(r.OffensePosition, "QB");
  EXPECT_EQ(r.DefensePosition, "LB");
  EXPECT_EQ(r.SpecialTeamsPosition, "K-P");
  EXPECT_EQ(r.MarketValue, 250);
  EXPECT_EQ(r.KickReturnerRole, 3);
  EXPECT_EQ(r.PassRushBase, 15);
  EXPECT_EQ(r.KickoffAverage, 62);
  EXPECT_EQ(r.KickoffAdjust, -12);
  EXPECT_EQ(r.InjuryBodyPart, 7);
  EXPECT_EQ(r.GamesStarted, 16);
  EXPECT_EQ(r.Salary, 32000);
}

// The patterned bytes also fill the gaps between fields. An encoder that began from zeros instead
// of the kept bytes would change those gaps and fail here.
TEST(PlayerIdentityLayout, ChangingAFieldRewritesOnlyItsBytes) {
  auto b = test::PatternBytes(PlayerRecordLength, 11);
  auto r = Decode<PlayerIdentity>(b);
  r.TeamNumber = 12;
  r.Salary = 0x01020304;
  const auto out = EncodeRecord(r);
  for (std::size_t i = 0; i < b.size(); ++i) {
    // The team number is the single byte 2, and the salary takes the four bytes 96 to 99.
    if (i == 2 || (i >= 96 && i <= 99)) continue;
    EXPECT_EQ(out[i], b[i]) << "byte " << i;
  }
  EXPECT_EQ(out[2], 12);
  // Numbers are stored lowest byte first, so 0x01020304 begins with 4 at byte 96 and ends with 1
  // at byte 99.
  EXPECT_EQ(out[96], 4);
  EXPECT_EQ(out[99], 1);
}

TEST(PlayerIdentityLayout, TextsArePaddedWithBlanksAndReadTrimmed) {
  PlayerIdentity r;
  r.FullName = "Vantreese,Ozzie";
  r.ShortName = "Vantreese";
  r.OffensePosition = "RB";
  auto out = EncodeRecord(r);
  EXPECT_EQ(test::GetText(out, 10, 20), "Vantreese,Ozzie     ");
  EXPECT_EQ(test::GetText(out, 50, 5), "RB   ");
  // The blanks that pad the field do not come back: the decoded name equals the one that was set,
  // so names can be compared without trimming.
  EXPECT_EQ(Decode<PlayerIdentity>(out).FullName, "Vantreese,Ozzie");

  // A name of exactly 20 characters fills the field with no padding; a longer one is cut.
  r.FullName = "Brightwater,Cornelis";
  ASSERT_EQ(r.FullName.size(), 20u);
  out = EncodeRecord(r);
  EXPECT_EQ(test::GetText(out, 10, 20), "Brightwater,Cornelis");
  EXPECT_EQ(test::GetText(out, 30, 10), "Vantreese ");
  r.FullName = "Brightwater,Cornelius";
  out = EncodeRecord(r);
  // The name has 21 characters, so its last letter is dropped.
  EXPECT_EQ(test::GetText(out, 10, 20), "Brightwater,Corneliu");
  // Byte 30 is the first of the short name. It must still be the V of Vantreese, which shows that
  // the cut name did not run into its neighbour.
  EXPECT_EQ(out[30], 'V');
}

TEST(PlayerSeasonStatsLayout, ReadsEachFieldAtItsOffset) {
  // Widths are mixed without alignment: the targets are a word at bytes 13 and 14, directly
  // followed by the receptions in the single byte 15. Yards that can be lost, such as the -25 and
  // -40 here, need signed words.
  auto b = Blank100();
  Put8(b, 0, 16);
  Put16(b, 4, 301);
  Put16(b, 6, -25);
  Put16(b, 9, 88);
  Put16(b, 13, 140);
  Put8(b, 15, 101);
  Put16(b, 26, 612);
  Put16(b, 30, 4802);
  Put16(b, 41, -40);
  Put16(b, 61, 33);
  Put16(b, 67, 91);
  Put8(b, 77, 4);
  Put16(b, 79, 3900);
  Put16(b, 86, 250);
  // 151 is above the limit of a signed byte, so the field has to be read unsigned. Counted from
  // 1850, it stands for the season 2001.
  Put8(b, 90, 2);
  Put8(b, 91, 151);
  Put8(b, 92, 'Z');  // not interpreted
  Put8(b, 93, 30);
  Put8(b, 98, 3);
  PutText(b, 99, 1, "q");
  const auto r = Decode<PlayerSeasonStats>(b);
  EXPECT_EQ(r.Games, 16);
  EXPECT_EQ(r.RushAttempts, 301);
  EXPECT_EQ(r.RushYards, -25);
  EXPECT_EQ(r.RushLong, 88);
  EXPECT_EQ(r.ReceivingTargets, 140);
  EXPECT_EQ(r.Receptions, 101);
  EXPECT_EQ(r.PassAttempts, 612);
  EXPECT_EQ(r.PassYards, 4802);
  EXPECT_EQ(r.StuffYards, -40);
  EXPECT_EQ(r.PuntReturns, 33);
  EXPECT_EQ(r.PuntReturnLong, 91);
  EXPECT_EQ(r.FieldGoalsAttempted50Plus, 4);
  EXPECT_EQ(r.PuntYards, 3900);
  EXPECT_EQ(r.PuntReturnYardsAllowed, 250);
  EXPECT_EQ(r.GamesOut, 2);
  EXPECT_EQ(r.SeasonYearOffset, 151);
  EXPECT_EQ(r.BadRuns, 30);
  EXPECT_EQ(r.ForcedFumbles, 3);
  EXPECT_EQ(r.InjuryLetter, "q");
}

TEST(PlayerExtraStatsLayout, ReadsEachFieldAtItsOffset) {
  // Three arrays of ten words fill bytes 0 to 59 and three arrays of ten bytes follow up to 89;
  // single counters take the rest. The arrays are indexed from 1, so element 10 of the first one
  // lies at byte 18. Setting first and last elements pins where the arrays begin and end.
  auto b = Blank100();
  Put16(b, 0, 222);
  Put16(b, 18, -1);
  Put16(b, 20, 5);
  Put16(b, 58, 3000);
  Put8(b, 60, 55);
  Put8(b, 79, 44);
  Put8(b, 89, 95);
  Put8(b, 90, 150);
  Put8(b, 91, 100);
  Put8(b, 92, 50);
  Put8(b, 93, 12);
  Put16(b, 94, 105);
  Put8(b, 96, 0xEE);
  Put8(b, 97, 10);
  const auto r = Decode<PlayerExtraStats>(b);
  EXPECT_EQ(r.ExtraArrayA[1], 222);
  EXPECT_EQ(r.ExtraArrayA[10], -1);
  EXPECT_EQ(r.ExtraArrayB[1], 5);
  EXPECT_EQ(r.ExtraArrayC[10], 3000);
  EXPECT_EQ(r.ExtraArrayD[1], 55);
  EXPECT_EQ(r.ExtraArrayE[10], 44);
  EXPECT_EQ(r.ExtraArrayF[10], 95);
  EXPECT_EQ(r.BadRuns, 150);
  EXPECT_EQ(r.BigHoles, 100);
  EXPECT_EQ(r.SacksAllowed, 50);
  EXPECT_EQ(r.Penalties, 12);
  EXPECT_EQ(r.PenaltyYards, 105);
  EXPECT_EQ(r.MvpAwards, 0xEE);
  EXPECT_EQ(r.ExtraCountC, 10);
}

TEST(PlayerStatArraysLayout, ReadsEachArrayAtItsOffset) {
  // The eight arrays fill the record completely: A and B are bytes, C words, D and E bytes, F
  // words, G and H bytes, with ten elements each. That makes 6 x 10 + 2 x 20 = 100 bytes, so a
  // wrong element width in one array would shift those after it.
  auto b = Blank100();
  Put8(b, 0, 1);
  Put8(b, 19, 2);
  Put16(b, 20, 2000);
  Put16(b, 38, -7);
  Put8(b, 40, 3);
  Put8(b, 59, 4);
  Put16(b, 60, 1999);
  Put8(b, 80, 5);
  Put8(b, 99, 255);
  const auto r = Decode<PlayerStatArrays>(b);
  EXPECT_EQ(r.StatArrayA[1], 1);
  EXPECT_EQ(r.StatArrayB[10], 2);
  EXPECT_EQ(r.StatArrayC[1], 2000);
  EXPECT_EQ(r.StatArrayC[10], -7);
  EXPECT_EQ(r.StatArrayD[1], 3);
  EXPECT_EQ(r.StatArrayE[10], 4);
  EXPECT_EQ(r.StatArrayF[1], 1999);
  EXPECT_EQ(r.StatArrayG[1], 5);
  EXPECT_EQ(r.StatArrayH[10], 255);
}

TEST(PlayerRatingsLayout, ReadsEachFieldAtItsOffset) {
  // Offense formations 1 to 12 lie at bytes 59 to 70 and defense formations 1 to 15 at 71 to 85.
  // Offense formation 13 and defense formation 16 are kept apart from their arrays, at bytes 38
  // and 39, and have members of their own.
  auto b = Blank100();
  PutText(b, 0, 30, "Quillfeather_Ambrose.JPG");
  PutText(b, 30, 3, "NYT");
  Put8(b, 33, 22);
  PutText(b, 34, 4, "abcd");  // not interpreted
  Put8(b, 38, 11);
  Put8(b, 39, 9);
  PutText(b, 40, 3, "BOS");
  PutText(b, 44, 6, "3Y/4M");
  Put8(b, 51, 15);
  Put8(b, 55, 3);
  Put8(b, 58, 13);
  Put8(b, 59, 1);
  Put8(b, 70, 12);
  Put8(b, 71, 2);
  Put8(b, 85, 7);
  Put16(b, 86, 32033);
  Put8(b, 88, 4);
  Put16(b, 90, 280);
  Put16(b, 98, 540);
  const auto r = Decode<PlayerRatings>(b);
  EXPECT_EQ(r.PhotoFile, "Quillfeather_Ambrose.JPG");
  EXPECT_EQ(r.OriginalTeam, "NYT");
  EXPECT_EQ(r.OriginalTeamMarker, 22);
  EXPECT_EQ(r.OffenseFormation13Position, 11);
  EXPECT_EQ(r.DefenseFormation16Position, 9);
  EXPECT_EQ(r.TeamAbbreviation, "BOS");
  EXPECT_EQ(r.Contract, "3Y/4M");
  EXPECT_EQ(r.RunDefense, 15);
  EXPECT_EQ(r.PassBlocking, 3);
  EXPECT_EQ(r.ReceivingRating, 13);
  EXPECT_EQ(r.OffenseFormationPositions[1], 1);
  EXPECT_EQ(r.OffenseFormationPositions[12], 12);
  EXPECT_EQ(r.DefenseFormationPositions[1], 2);
  EXPECT_EQ(r.DefenseFormationPositions[15], 7);
  EXPECT_EQ(r.RatingsConvertedMarker, 32033);
  EXPECT_EQ(r.CatchRatingMarker, 4);
  EXPECT_EQ(r.RushAttemptsBase, 280);
  EXPECT_EQ(r.PassAttemptsBase, 540);
}

TEST(PlayerTraitsLayout, ReadsEachFieldAtItsOffsetWithSeasonBeforeGame) {
  // Paired counters hold the season at index 0 and the game at index 1, in that order in the bytes
  // too. Unlike them, the depth ranks and the game day list count from 1, so mixing up the two
  // habits reads a neighbour.
  auto b = Blank100();
  Put8(b, 0, 10);
  Put8(b, 4, 3);
  Put8(b, 10, 8);
  PutText(b, 13, 1, "d");
  Put16(b, 14, 5000);  // FieldGoalAttemptYards season
  Put16(b, 16, 12);    // FieldGoalAttemptYards game
  Put8(b, 22, 200);
  Put8(b, 23, 1);
  Put16(b, 32, -3);
  Put8(b, 36, 13);
  Put8(b, 55, 13);
  Put8(b, 56, 9);
  Put8(b, 64, 10);
  // A word at an odd offset: the fields are packed, so the bytes cannot simply be laid under an
  // ordinary aligned struct.
  Put16(b, 65, 900);
  Put16(b, 67, 60);
  Put16(b, 79, 75);
  Put8(b, 83, 16);
  Put8(b, 85, 'e');
  Put16(b, 87, 1000);
  Put8(b, 96, 2);
  Put8(b, 97, 1);
  Put8(b, 99, 240);
  const auto r = Decode<PlayerTraits>(b);
  EXPECT_EQ(r.DepthRanks[1], 10);
  EXPECT_EQ(r.DepthRanks[5], 3);
  EXPECT_EQ(r.Durability, 8);
  EXPECT_EQ(r.InjuryKindLetter, "d");
  EXPECT_EQ(r.FieldGoalAttemptYards[0], 5000);
  EXPECT_EQ(r.FieldGoalAttemptYards[1], 12);
  EXPECT_EQ(r.KickCountC[0], 200);
  EXPECT_EQ(r.KickCountC[1], 1);
  EXPECT_EQ(r.KickCounterG[0], -3);
  EXPECT_EQ(r.GameDayList[1], 13);
  EXPECT_EQ(r.GameDayList[20], 13);
  EXPECT_EQ(r.DepthRanks2[1], 9);
  EXPECT_EQ(r.DepthRanks2[9], 10);
  EXPECT_EQ(r.PlaysOnOffense[0], 900);
  EXPECT_EQ(r.PlaysOnOffense[1], 60);
  EXPECT_EQ(r.TeamDefensePlays[1], 75);
  EXPECT_EQ(r.StartsOnDefense[0], 16);
  // This letter is held as a number and not as a text, unlike InjuryKindLetter above, so it is
  // compared with a character.
  EXPECT_EQ(r.DurabilityTrend, 'e');
  EXPECT_EQ(r.Blitzes[0], 1000);
  EXPECT_EQ(r.MissedTackles[1], 2);
  EXPECT_EQ(r.SecondPuntReturnerRole, 1);
  EXPECT_EQ(r.SpecialTeamsPlays, 240);
}

TEST(PlayerUsageLayout, ReadsEachFieldAtItsOffset) {
  // The slot flags are two arrays of five bytes, at 35 to 39 and 45 to 49, each checked at both
  // ends. Some numbers cross from one odd offset to the next: the weight is a word at byte 33 and
  // the salary copy takes four bytes from 73.
  auto b = Blank100();
  Put8(b, 0, 123);
  PutText(b, 1, 30, "Tolvenmark State");
  Put8(b, 31, 6);
  Put8(b, 32, 3);
  Put16(b, 33, 245);
  Put8(b, 35, 1);
  Put8(b, 39, 1);
  Put8(b, 45, 1);
  Put8(b, 49, 1);
  Put8(b, 52, 3);
  Put8(b, 69, 7);
  Put8(b, 70, 199);
  Put8(b, 71, 177);
  Put8(b, 72, 5);
  // 1250000 does not fit in 16 bits, so reading only the low word would fail.
  Put32(b, 73, 1250000);
  Put16(b, 77, 850);
  Put16(b, 79, 12);
  Put16(b, 82, 1998);
  Put8(b, 84, 2);
  Put8(b, 87, 1);
  Put8(b, 88, 99);
  Put8(b, 92, 4);
  Put8(b, 93, 99);
  Put8(b, 94, 8);
  Put8(b, 95, 2);
  Put8(b, 98, 1);
  Put8(b, 99, 77);
  const auto r = Decode<PlayerUsage>(b);
  EXPECT_EQ(r.BiographyMarker, 123);
  EXPECT_EQ(r.College, "Tolvenmark State");
  EXPECT_EQ(r.HeightFeet, 6);
  EXPECT_EQ(r.HeightInches, 3);
  EXPECT_EQ(r.Weight, 245);
  EXPECT_EQ(r.OffenseSlotFlags[1], 1);
  EXPECT_EQ(r.OffenseSlotFlags[5], 1);
  EXPECT_EQ(r.DefenseSlotFlags[1], 1);
  EXPECT_EQ(r.DefenseSlotFlags[5], 1);
  EXPECT_EQ(r.QbSpy, 3);
  EXPECT_EQ(r.CoverageRating, 7);
  EXPECT_EQ(r.DurabilityMarker, 199);
  EXPECT_EQ(r.NameCorrectionMark, 177);
  EXPECT_EQ(r.PlaysMarker, 5);
  EXPECT_EQ(r.SalaryCopy, 1250000);
  EXPECT_EQ(r.OffensivePlays, 850);
  EXPECT_EQ(r.DefensivePlays, 12);
  EXPECT_EQ(r.DraftYear, 1998);
  EXPECT_EQ(r.DraftRound, 2);
  EXPECT_EQ(r.FirstGameAvailable, 1);
  EXPECT_EQ(r.LastGameAvailable, 99);
  EXPECT_EQ(r.SuspensionGames, 4);
  EXPECT_EQ(r.PlayRateMarker, 99);
  EXPECT_EQ(r.StatsExtraMarker, 8);
  EXPECT_EQ(r.GunnerNumber, 2);
  EXPECT_EQ(r.ExtraPointKickerRole, 1);
  EXPECT_EQ(r.UsageDefaultsMarker, 77);
}


// ---- The whole-record decode of a roster's load ----

// Images that tell a field from its neighbours: every byte distinct (both ways round), the
// limits of a byte, blank and zero-padded texts, and random bytes.
std::vector<std::vector<uint8_t>> DecodeCases() {
  std::vector<std::vector<uint8_t>> cases;
  std::vector<uint8_t> rising(PlayerRecordLength), falling(PlayerRecordLength);
  for (int i = 0; i < PlayerRecordLength; ++i) {
    // With i + 1 in byte i, a field read one byte off gives a different value. The falling image
    // does the same with large values, starting at 255, so the sign bits are set in the first half
    // of the record.
    rising[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i + 1);
    falling[static_cast<std::size_t>(i)] = static_cast<uint8_t>(255 - i);
  }
  cases.push_back(rising);
  cases.push_back(falling);
  cases.emplace_back(PlayerRecordLength, 0);
  cases.emplace_back(PlayerRecordLength, 0xFF);
  cases.emplace_back(PlayerRecordLength, 0x80);
  cases.emplace_back(PlayerRecordLength, ' ');
  std::vector<uint8_t> texts(PlayerRecordLength, ' ');
  for (int i = 0; i < PlayerRecordLength; i += 3) texts[static_cast<std::size_t>(i)] = 'A' + static_cast<uint8_t>(i % 26);
  // Comes after the letters and overwrites some of them, so zero bytes also land inside texts,
  // with letters and blanks after them.
  for (int i = 1; i < PlayerRecordLength; i += 7) texts[static_cast<std::size_t>(i)] = 0;
  cases.push_back(texts);
  for (unsigned seed : {1u, 2u, 77u}) cases.push_back(test::PatternBytes(PlayerRecordLength, seed));
  return cases;
}

// Empty on purpose: it only gives the typed tests a suite, so the same checks run once for each of
// the seven record kinds.
template <class R>
class WholePlayerRecordDecode : public ::testing::Test {};
using PlayerRecordTypes = ::testing::Types<PlayerIdentity, PlayerSeasonStats, PlayerExtraStats, PlayerStatArrays,
                                           PlayerRatings, PlayerTraits, PlayerUsage>;
TYPED_TEST_SUITE(WholePlayerRecordDecode, PlayerRecordTypes);

// The load decodes over what the slot held before without clearing it: every member must come
// out as the field list decodes the bytes into a fresh record. The encoding starts from Raw
// and writes every member over it, so with Raw equal it differs wherever a member does.
TYPED_TEST(WholePlayerRecordDecode, EveryMemberIsWhatTheFieldListDecodesWhateverTheRecordHeld) {
  const auto cases = DecodeCases();
  for (std::size_t c = 0; c < cases.size(); ++c) {
    TypeParam expected;
    DecodeRecord(cases[c].data(), expected);
    // 0 means a fresh record; 5 and 6 are seeds for a record that already holds other data. With
    // two different fillings, a member left untouched is unlikely to match the expected value by
    // chance.
    for (unsigned held : {0u, 5u, 6u}) {
      TypeParam got;
      // The temporary bytes live until the end of this statement, long enough for the decoder to
      // read them through the pointer.
      if (held != 0) DecodeRecord(test::PatternBytes(PlayerRecordLength, held).data(), got);
      DecodePlayerRecord(cases[c].data(), got);
      EXPECT_EQ(got.Raw, expected.Raw) << "case " << c << ", held " << held;
      EXPECT_EQ(EncodeRecord(got), EncodeRecord(expected)) << "case " << c << ", held " << held;
      // Compared with the input as well, since the two decoders agreeing with each other would not
      // show a mistake that both share.
      EXPECT_EQ(EncodeRecord(got), cases[c]) << "case " << c << ", held " << held;
    }
  }
}

TEST(WholePlayerRecordDecodeFields, NamedFieldsAtTheEdgesOfTheRecord) {
  std::vector<uint8_t> b(PlayerRecordLength);
  for (int i = 0; i < PlayerRecordLength; ++i) b[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i + 1);
  PutText(b, 10, 20, "Ridgeway,Tamsin");
  PlayerIdentity id;
  // Longer than the name that replaces it, so any characters left over from the old text would
  // show in the comparison.
  id.FullName = "Someone,Else Entirely";
  id.PenaltyLetter = "Q";
  DecodePlayerRecord(b.data(), id);
  EXPECT_EQ(id.UniformNumber, 1);
  EXPECT_EQ(id.FullName, "Ridgeway,Tamsin");
  // Byte 49 holds 49 + 1 = 50, and that character must replace the Q held before.
  EXPECT_EQ(id.PenaltyLetter, std::string(1, static_cast<char>(50)));
  // Bytes 89 and 90 hold 90 and 91; lowest byte first, that is 91 x 256 + 90 = 23386.
  EXPECT_EQ(id.KickoffAdjust, static_cast<int16_t>(90 | (91 << 8)));
  EXPECT_EQ(id.Salary, static_cast<int32_t>(97 | (98 << 8) | (99 << 16) | (100 << 24)));
  PlayerSeasonStats stats;
  stats.InjuryLetter = "X";
  // A blank letter field must decode to an empty text and clear the X set above, not leave it
  // standing.
  b[99] = ' ';
  DecodePlayerRecord(b.data(), stats);
  EXPECT_EQ(stats.Games, 1);
  EXPECT_EQ(stats.RushAttempts, static_cast<int16_t>(5 | (6 << 8)));
  EXPECT_EQ(stats.ForcedFumbles, 99);
  EXPECT_EQ(stats.InjuryLetter, "");
}

// ---- Single members read from a record's bytes ----------------------------------------------

// Each member read from the bytes equals the whole decode's, over patterned records and records
// whose bytes sit at the edges of their types (zero, blank, the sign bit, all bits set).
TEST(PlayerRecordMemberBytes, EachMemberEqualsTheWholeDecode) {
  std::vector<std::vector<uint8_t>> cases;
  for (unsigned seed = 1; seed <= 64; ++seed) cases.push_back(test::PatternBytes(PlayerRecordLength, seed));
  // As a signed word, two bytes of 0x7F read 32639, two of 0x80 read -32640 and two of 0xFF read
  // -1. As a single unsigned byte they read 127, 128 and 255, so a reader with the wrong sign or
  // width fails on one of these.
  for (int fill : {0x00, 0x20, 0x7F, 0x80, 0xFF, int{'I'}, int{'O'}}) cases.emplace_back(PlayerRecordLength, static_cast<uint8_t>(fill));
  for (std::size_t c = 0; c < cases.size(); ++c) {
    const uint8_t* b = cases[c].data();
    PlayerIdentity id;
    DecodePlayerRecord(b, id);
    const PlayerIdentityBytes idBytes{b};
    EXPECT_EQ(idBytes.TeamNumber(), id.TeamNumber) << c;
    // The reader returns one char and uses '\\0' for no letter, while the decoded member is a
    // text, empty in that case. The conversion is needed because a string built from '\\0' would
    // have length 1 and never equal the empty one.
    const std::string style = idBytes.RushingStyle() == '\0' ? "" : std::string(1, idBytes.RushingStyle());
    EXPECT_EQ(style, id.RushingStyle) << c;

    PlayerSeasonStats s;
    DecodePlayerRecord(b, s);
    // Built from the pointer alone, without a decode, so each reader has to find its own offset,
    // width and sign. The checks below go member by member because there is no whole record to
    // compare.
    const PlayerSeasonStatsBytes sb{b};
    EXPECT_EQ(sb.RushAttempts(), s.RushAttempts) << c;
    EXPECT_EQ(sb.RushYards(), s.RushYards) << c;
    EXPECT_EQ(sb.PassAttempts(), s.PassAttempts) << c;
    EXPECT_EQ(sb.PassCompletions(), s.PassCompletions) << c;
    EXPECT_EQ(sb.PassYards(), s.PassYards) << c;
    EXPECT_EQ(sb.PassInterceptions(), s.PassInterceptions) << c;
    EXPECT_EQ(sb.TimesSacked(), s.TimesSacked) << c;
    EXPECT_EQ(sb.Interceptions(), s.Interceptions) << c;
    EXPECT_EQ(sb.InterceptionYards(), s.InterceptionYards) << c;
    EXPECT_EQ(sb.KickReturns(), s.KickReturns) << c;
    EXPECT_EQ(sb.KickReturnYards(), s.KickReturnYards) << c;
    EXPECT_EQ(sb.PuntReturns(), s.PuntReturns) << c;
    EXPECT_EQ(sb.PuntReturnYards(), s.PuntReturnYards) << c;
    EXPECT_EQ(sb.FieldGoalsAttempted(), s.FieldGoalsAttempted) << c;
    EXPECT_EQ(sb.FieldGoalsMade(), s.FieldGoalsMade) << c;
    EXPECT_EQ(sb.Punts(), s.Punts) << c;
    EXPECT_EQ(sb.PuntYards(), s.PuntYards) << c;
    EXPECT_EQ(sb.SeasonYearOffset(), s.SeasonYearOffset) << c;
  }
}

// The one-letter style: a blank or zero byte is no letter, any other byte is its letter.
TEST(PlayerRecordMemberBytes, RushingStyleLetterOfEachByte) {
  std::vector<uint8_t> b(PlayerRecordLength, 0);
  // An int counter, because one of uint8_t could never exceed 255 and the loop would not end.
  for (int v = 0; v <= 255; ++v) {
    b[7] = static_cast<uint8_t>(v);
    PlayerIdentity id;
    // Set again in every round, so an empty result proves that the decode cleared the text and did
    // not merely find it empty.
    id.RushingStyle = "held";
    DecodePlayerRecord(b.data(), id);
    const char letter = PlayerIdentityBytes{b.data()}.RushingStyle();
    // Checks both directions: zero and blank must count as no letter for the reader and the
    // decoder alike, and a byte that only one of them treats as empty fails here.
    EXPECT_EQ(letter == '\0', id.RushingStyle.empty()) << v;
    if (letter != '\0') EXPECT_EQ(id.RushingStyle, std::string(1, letter)) << v;
  }
}

}  // namespace
}  // namespace gv
