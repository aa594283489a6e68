#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "league/LeagueState.h"
#include "league/TeamFileBytes.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "RecordBytes.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using K = PlayerRecordKind;

// Gives every record of roster slot p of slot s a value that tells the player and the record.
void MakePlayer(int s, int p, int teamNumber) {
  LeagueState& L = League;
  PlayerIdentity& id = L.SlotPlayerIds[s][p];
  id.TeamNumber = static_cast<uint8_t>(teamNumber);
  id.UniformNumber = static_cast<uint8_t>(p);
  id.FullName = "Player,Number" + std::to_string(p);
  id.ShortName = "Player" + std::to_string(p);
  id.OffensePosition = "RB";
  L.SlotPlayerStats[1][s][p].RushAttempts = static_cast<int16_t>(1000 + p);
  L.SlotPlayerStats[2][s][p].RushAttempts = static_cast<int16_t>(2000 + p);
  L.SlotPlayerExtraStats[2][s][p].PenaltyYards = static_cast<int16_t>(3000 + p);
  L.SlotPlayerStatArrays[2][s][p].StatArrayC[1] = static_cast<int16_t>(4000 + p);
  L.SlotPlayerRatings[s][p].RushAttemptsBase = static_cast<int16_t>(5000 + p);
  L.SlotPlayerTraits[s][p].FieldGoalAttemptYards[0] = static_cast<int16_t>(6000 + p);
  L.SlotPlayerUsage[s][p].DraftYear = static_cast<int16_t>(7000 + p);
}

// The value MakePlayer left in the record of the kind, read from its bytes.
int MarkOf(K kind, const std::vector<uint8_t>& bytes) {
  switch (kind) {
    case K::Identity: return bytes[0];
    case K::RealStats: return test::Get16(bytes, 4) - 1000;
    case K::ReplayStats: return test::Get16(bytes, 4) - 2000;
    case K::ExtraStats: return test::Get16(bytes, 94) - 3000;
    case K::StatArrays: return test::Get16(bytes, 20) - 4000;
    case K::Ratings: return test::Get16(bytes, 90) - 5000;
    case K::Traits: return test::Get16(bytes, 14) - 6000;
    case K::Usage: return test::Get16(bytes, 82) - 7000;
  }
  return -1;
}

std::vector<uint8_t> RosterRecord(int t, int64_t n) { return test::FileRecord(RosterFileName(t), 100, n); }

class RosterFile : public ::testing::Test {
 protected:
  void SetUp() override { test::UseTestLeagueFolder(); }
};

TEST_F(RosterFile, Format2004RosterIs800RecordsWithEachPlayersRecordsAtTheirNumbers) {
  for (int p = 1; p <= 100; ++p) MakePlayer(1, p, 7);
  ASSERT_TRUE(WriteTeamRoster(7, 1));
  EXPECT_EQ(FileLength(LeagueFilePath("FB3.7")), 80000);

  struct Case {
    int player;
    K kind;
    int64_t record;
  };
  const Case cases[] = {{75, K::Identity, 519}, {75, K::Traits, 525}, {75, K::Usage, 600},
                        {76, K::Identity, 601}, {76, K::Traits, 607}, {76, K::Usage, 776},
                        {100, K::Identity, 769}, {100, K::Traits, 775}, {100, K::Usage, 800}};
  for (const Case& c : cases) EXPECT_EQ(MarkOf(c.kind, RosterRecord(7, c.record)), c.player) << c.record;

  // Every record of every player, at the number the layout gives.
  for (int p = 1; p <= 100; ++p)
    for (int k = 1; k <= PlayerRecordKinds; ++k) {
      const K kind = static_cast<K>(k);
      ASSERT_EQ(MarkOf(kind, RosterRecord(7, RosterRecordNumber(2004, p, kind))), p) << p << "/" << k;
    }
}

TEST_F(RosterFile, Format2004RosterReadsBackIntoAnotherSlotUnchanged) {
  for (int p = 1; p <= 100; ++p) MakePlayer(1, p, 7);
  ASSERT_TRUE(WriteTeamRoster(7, 1));
  League.SlotTeam[3].FormatWord = 2004;
  ReadTeamRoster(7, 3);
  for (int p = 1; p <= 100; ++p) {
    EXPECT_EQ(League.SlotPlayerIds[3][p].FullName, "Player,Number" + std::to_string(p));
    EXPECT_EQ(EncodeRecord(League.SlotPlayerIds[3][p]), EncodeRecord(League.SlotPlayerIds[1][p]));
    EXPECT_EQ(League.SlotPlayerStats[1][3][p].RushAttempts, 1000 + p);
    EXPECT_EQ(League.SlotPlayerStats[2][3][p].RushAttempts, 2000 + p);
    EXPECT_EQ(League.SlotPlayerExtraStats[2][3][p].PenaltyYards, 3000 + p);
    EXPECT_EQ(League.SlotPlayerStatArrays[2][3][p].StatArrayC[1], 4000 + p);
    EXPECT_EQ(League.SlotPlayerRatings[3][p].RushAttemptsBase, 5000 + p);
    EXPECT_EQ(League.SlotPlayerTraits[3][p].FieldGoalAttemptYards[0], 6000 + p);
    EXPECT_EQ(League.SlotPlayerUsage[3][p].DraftYear, 7000 + p);
  }
}

// Writes an old roster for team t: three records a player, and records past 300 that
// hold nothing of the players (a left-over tail that must not be read).
void WriteOldRoster(int t) {
  RecordFile f(LeagueFilePath(RosterFileName(t)), PlayerRecordLength);
  for (int p = 1; p <= 100; ++p) {
    PlayerIdentity id;
    id.TeamNumber = static_cast<uint8_t>(t);
    id.UniformNumber = static_cast<uint8_t>(p);
    id.FullName = "Old,Timer" + std::to_string(p);
    PlayerSeasonStats real, replay;
    real.RushAttempts = static_cast<int16_t>(1000 + p);
    replay.RushAttempts = static_cast<int16_t>(2000 + p);
    f.Write(3 * p - 2, EncodeRecord(id));
    f.Write(3 * p - 1, EncodeRecord(real));
    f.Write(3 * p, EncodeRecord(replay));
  }
  for (int n = 301; n <= 800; ++n) f.Write(n, test::PatternBytes(100, static_cast<unsigned>(n)));
}

TEST_F(RosterFile, OldRosterReadsThreeRecordsAPlayerAndNothingPastRecord300) {
  WriteOldRoster(4);
  // What the slot held before: another team's ratings, traits and usage.
  for (int p = 1; p <= 100; ++p) MakePlayer(2, p, 8);
  League.SlotTeam[2].FormatWord = 0;
  ReadTeamRoster(4, 2);
  for (int p = 1; p <= 100; ++p) {
    EXPECT_EQ(League.SlotPlayerIds[2][p].UniformNumber, p);
    EXPECT_EQ(League.SlotPlayerIds[2][p].FullName, "Old,Timer" + std::to_string(p));
    EXPECT_EQ(League.SlotPlayerStats[1][2][p].RushAttempts, 1000 + p);
    EXPECT_EQ(League.SlotPlayerStats[2][2][p].RushAttempts, 2000 + p);
    // Not stored in an old roster: left clear, neither read from the tail nor kept from the
    // previous team.
    EXPECT_EQ(EncodeRecord(League.SlotPlayerExtraStats[2][2][p]), std::vector<uint8_t>(100, 0)) << p;
    EXPECT_EQ(EncodeRecord(League.SlotPlayerStatArrays[2][2][p]), std::vector<uint8_t>(100, 0)) << p;
    EXPECT_EQ(EncodeRecord(League.SlotPlayerRatings[2][p]), std::vector<uint8_t>(100, 0)) << p;
    EXPECT_EQ(EncodeRecord(League.SlotPlayerTraits[2][p]), std::vector<uint8_t>(100, 0)) << p;
    EXPECT_EQ(EncodeRecord(League.SlotPlayerUsage[2][p]), std::vector<uint8_t>(100, 0)) << p;
  }
  EXPECT_EQ(MarkOf(K::ReplayStats, RosterRecord(4, 300)), 100);
}

// Every record of the roster slots of slot s, as bytes, and the slots' kept-records counts.
std::vector<std::vector<uint8_t>> SlotRecords(int s) {
  std::vector<std::vector<uint8_t>> records;
  const LeagueState& L = League;
  for (int p = 1; p <= 100; ++p) {
    records.push_back(EncodeRecord(L.SlotPlayerIds[s][p]));
    records.push_back(EncodeRecord(L.SlotPlayerStats[1][s][p]));
    records.push_back(EncodeRecord(L.SlotPlayerStats[2][s][p]));
    records.push_back(EncodeRecord(L.SlotPlayerExtraStats[2][s][p]));
    records.push_back(EncodeRecord(L.SlotPlayerStatArrays[2][s][p]));
    records.push_back(EncodeRecord(L.SlotPlayerRatings[s][p]));
    records.push_back(EncodeRecord(L.SlotPlayerTraits[s][p]));
    records.push_back(EncodeRecord(L.SlotPlayerUsage[s][p]));
    records.push_back({L.RosterSlotKeptRecords[s][p]});
  }
  return records;
}

// The roster is read from one image of its file: the slot must hold what record-by-record
// reads of the file give, whatever the file's length, including the zero bytes past its end
// and after a partial last record.
TEST_F(RosterFile, ARosterReadFromItsWholeImageIsTheRosterReadRecordByRecord) {
  const std::string path = LeagueFilePath(RosterFileName(5));
  auto writeRecords = [&path](int64_t records, int64_t extraBytes) {
    DeleteFile(path);
    std::string bytes;
    for (int64_t n = 1; n <= records; ++n) {
      auto record = test::PatternBytes(100, static_cast<unsigned>(n));
      // Every third identity record is one of team 5's players, the others kept slots.
      record[2] = n % 3 == 0 ? 5 : record[2];
      bytes.append(record.begin(), record.end());
    }
    const auto tail = test::PatternBytes(static_cast<std::size_t>(extraBytes), 999);
    bytes.append(tail.begin(), tail.end());
    ASSERT_TRUE(WriteFileBytes(path, bytes));
  };
  struct Case {
    const char* what;
    int formatWord;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"format 2004, whole", 2004, [&] { writeRecords(800, 0); }},
      {"format 2004, cut inside record 700", 2004, [&] { writeRecords(699, 37); }},
      {"format 2004, longer than its 800 records", 2004, [&] { writeRecords(850, 10); }},
      {"old, 300 records", 0, [&] { writeRecords(300, 0); }},
      {"old, cut inside record 151", 0, [&] { writeRecords(150, 61); }},
      {"old, with a tail past record 300", 0, [] { WriteOldRoster(5); }},
      {"missing", 2004, [&] { DeleteFile(path); }},
  };
  for (const Case& c : cases) {
    c.make();
    for (int s : {1, 2}) {
      ClearSlotPlayerRecords(s);
      for (int p = 1; p <= 100; ++p) MakePlayer(s, p, 8);
    }
    {
      RecordFile f(path, PlayerRecordLength);
      for (int p = 1; p <= 100; ++p) ReadRosterPlayer(f, c.formatWord, 5, 1, p);
    }
    const RosterFileImage image(path);
    for (int p = 1; p <= 100; ++p) ReadRosterPlayer(image, c.formatWord, 5, 2, p);
    EXPECT_EQ(SlotRecords(2), SlotRecords(1)) << c.what;
  }
}

// Fills every table of the slot a roster's load sets with bytes of its own, as another
// team's roster and files would leave them.
void FillSlotAsAnotherTeamLeftIt(int s) {
  LeagueState& L = League;
  for (int p = 1; p <= 100; ++p) {
    const auto bytes = [p](unsigned k, std::size_t n) { return test::PatternBytes(n, static_cast<unsigned>(p) * 16 + k); };
    DecodeRecord(bytes(1, 100).data(), L.SlotPlayerIds[s][p]);
    DecodeRecord(bytes(2, 100).data(), L.SlotPlayerStats[1][s][p]);
    DecodeRecord(bytes(3, 100).data(), L.SlotPlayerStats[2][s][p]);
    DecodeRecord(bytes(4, 100).data(), L.SlotPlayerExtraStats[2][s][p]);
    DecodeRecord(bytes(5, 100).data(), L.SlotPlayerStatArrays[2][s][p]);
    DecodeRecord(bytes(6, 100).data(), L.SlotPlayerRatings[s][p]);
    DecodeRecord(bytes(7, 100).data(), L.SlotPlayerTraits[s][p]);
    DecodeRecord(bytes(8, 100).data(), L.SlotPlayerUsage[s][p]);
    DecodeRecord(bytes(9, AlternateRecord::RecordLength).data(), L.AlternateRealityRatings[s][p]);
    for (int set = 1; set <= StatSetCount; ++set)
      DecodeRecord(bytes(9 + static_cast<unsigned>(set), Stat2000Record::RecordLength).data(),
                   L.SlotTeamStatBlocks[set][s][p]);
    L.PlayerNicknames[s][p] = "Nick" + std::to_string(p);
    L.RosterSlotKeptRecords[s][p] = 8;
  }
}

// SlotRecords and the tables of the slot the roster's load clears without reading.
std::vector<std::vector<uint8_t>> SlotTables(int s) {
  auto records = SlotRecords(s);
  const LeagueState& L = League;
  for (int p = 1; p <= 100; ++p) {
    records.push_back(EncodeRecord(L.AlternateRealityRatings[s][p]));
    for (int set = 1; set <= StatSetCount; ++set) records.push_back(EncodeRecord(L.SlotTeamStatBlocks[set][s][p]));
    records.emplace_back(L.PlayerNicknames[s][p].begin(), L.PlayerNicknames[s][p].end());
  }
  return records;
}

// A roster's load clears only what it does not read: whatever the slot held, it must end as a
// slot cleared in full and then read record by record, for each numbering, for a file that
// ends early (records past its end read as zeros) and for no file at all.
TEST_F(RosterFile, ARosterLoadLeavesTheSlotAsAFullClearingAndARecordByRecordReadWould) {
  const std::string path = LeagueFilePath(RosterFileName(5));
  auto writeRecords = [&path](int64_t records) {
    std::string bytes;
    for (int64_t n = 1; n <= records; ++n) {
      auto record = test::PatternBytes(100, static_cast<unsigned>(n) + 5000);
      record[2] = n % 2 == 0 ? 5 : record[2];
      bytes.append(record.begin(), record.end());
    }
    ASSERT_TRUE(WriteFileBytes(path, bytes));
  };
  struct Case {
    const char* what;
    int formatWord;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"format 2004, whole", 2004, [&] { writeRecords(800); }},
      {"format 2004, ending inside player 60's records", 2004, [&] { writeRecords(415); }},
      {"format 2004, ending before the first usage record", 2004, [&] { writeRecords(525); }},
      {"old, 300 records", 0, [&] { writeRecords(300); }},
      {"old, a 2004 file read under another format word", 1999, [&] { writeRecords(800); }},
      {"old, ending inside player 40's records", 0, [&] { writeRecords(119); }},
      {"missing", 2004, [&] { DeleteFile(path); }},
      {"missing, old", 0, [&] { DeleteFile(path); }},
  };
  for (const Case& c : cases) {
    c.make();
    FillSlotAsAnotherTeamLeftIt(1);
    ClearSlotPlayerRecords(1);
    {
      RecordFile f(path, PlayerRecordLength);
      for (int p = 1; p <= 100; ++p) ReadRosterPlayer(f, c.formatWord, 5, 1, p);
    }
    FillSlotAsAnotherTeamLeftIt(2);
    League.SlotTeam[2].FormatWord = static_cast<int16_t>(c.formatWord);
    ReadTeamRoster(5, 2);
    const auto want = SlotTables(1), got = SlotTables(2);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) ASSERT_EQ(got[i], want[i]) << c.what << ", entry " << i;
    for (int p = 1; p <= 100; ++p) {
      ASSERT_EQ(League.SlotPlayerIds[2][p].FullName, League.SlotPlayerIds[1][p].FullName) << c.what << ", " << p;
      ASSERT_EQ(League.PlayerNicknames[2][p], "") << c.what << ", " << p;
    }
  }
}

TEST_F(RosterFile, OldRosterIsWrittenBackInThe2004NumberingAndReadsSoAfterwards) {
  WriteOldRoster(4);
  League.SlotTeam[1].FormatWord = 1999;
  ReadTeamRoster(4, 1);
  for (int p = 1; p <= 100; ++p) League.SlotPlayerUsage[1][p].DraftYear = static_cast<int16_t>(7000 + p);
  ASSERT_TRUE(WriteTeamRoster(4, 1));
  EXPECT_EQ(FileLength(LeagueFilePath("FB3.4")), 80000);
  EXPECT_EQ(MarkOf(K::Identity, RosterRecord(4, 769)), 100);
  EXPECT_EQ(MarkOf(K::ReplayStats, RosterRecord(4, 771)), 100);
  EXPECT_EQ(MarkOf(K::Usage, RosterRecord(4, 800)), 100);

  League.SlotTeam[2].FormatWord = 2004;
  ReadTeamRoster(4, 2);
  for (int p = 1; p <= 100; ++p) {
    EXPECT_EQ(League.SlotPlayerIds[2][p].FullName, "Old,Timer" + std::to_string(p));
    EXPECT_EQ(League.SlotPlayerStats[2][2][p].RushAttempts, 2000 + p);
    EXPECT_EQ(League.SlotPlayerUsage[2][p].DraftYear, 7000 + p);
  }
}

// ---- Roster slots that do not hold a player of the team ----

class KeptRosterSlots : public RosterFile {
 protected:
  static constexpr int Team = 5;
  static constexpr int Slot = 1;

  // Team 5's format-2004 roster: roster slot 1 a player of the team; 2 a record kept but not
  // on the roster (255); 3 an empty slot with an old statistics line; 4 another team's player.
  // The kept slots' records are arbitrary bytes, as another league's file may hold them.
  void SetUp() override {
    RosterFile::SetUp();
    RecordFile f(LeagueFilePath(RosterFileName(Team)), PlayerRecordLength);
    for (int p = 1; p <= 100; ++p)
      for (int k = 1; k <= PlayerRecordKinds; ++k) {
        auto bytes = test::PatternBytes(100, static_cast<unsigned>(100 * p + k));
        if (k == 1) bytes[2] = static_cast<uint8_t>(TeamNumberOf(p));
        f.Write(RosterRecordNumber(2004, p, static_cast<K>(k)), bytes);
      }
    // The slot held team 8 before; its records must not leak into team 5's kept slots.
    for (int p = 1; p <= 100; ++p) MakePlayer(Slot, p, 8);
    League.SlotTeam[Slot].FormatWord = 2004;
  }
  static int TeamNumberOf(int p) {
    switch (p) {
      case 2: return 255;
      case 3: return 0;
      case 4: return 9;
      default: return Team;
    }
  }
  static std::vector<uint8_t> OnDisk(int p, K kind) { return RosterRecord(Team, RosterRecordNumber(2004, p, kind)); }
  static std::vector<uint8_t> AsCreated(int p, K kind) {
    auto bytes = test::PatternBytes(100, static_cast<unsigned>(100 * p + static_cast<int>(kind)));
    if (kind == K::Identity) bytes[2] = static_cast<uint8_t>(TeamNumberOf(p));
    return bytes;
  }
  // What the load rules do to every roster slot they touch, valid or not.
  static void ChangeInMemory(int p) {
    LeagueState& L = League;
    L.SlotPlayerIds[Slot][p].Active = 0;
    L.SlotPlayerIds[Slot][p].KickReturnerRole = 0;
    L.SlotPlayerIds[Slot][p].OffensePosition = "";
    L.SlotPlayerStats[1][Slot][p].Games = 0;
    L.SlotPlayerStats[2][Slot][p].Games = 0;
    L.SlotPlayerExtraStats[2][Slot][p].BadRuns = 0;
    L.SlotPlayerStatArrays[2][Slot][p].StatArrayA[1] = 77;
    L.SlotPlayerRatings[Slot][p].OffenseFormationPositions.Fill(0);
    L.SlotPlayerTraits[Slot][p].DepthRanks.Fill(0);
    L.SlotPlayerTraits[Slot][p].PlaysOnOffense[1] = 0;
    L.SlotPlayerUsage[Slot][p].SuspensionMarker = 123;
  }
};

TEST_F(KeptRosterSlots, EveryRecordOfAKeptSlotIsReadFromTheFileNotLeftFromTheSlotsLastTeam) {
  ReadTeamRoster(Team, Slot);
  for (int p : {2, 3, 4}) {
    EXPECT_EQ(League.RosterSlotKeptRecords[Slot][p], 8) << p;
    EXPECT_EQ(EncodeRecord(League.SlotPlayerIds[Slot][p]), AsCreated(p, K::Identity)) << p;
    EXPECT_EQ(EncodeRecord(League.SlotPlayerStats[2][Slot][p]), AsCreated(p, K::ReplayStats)) << p;
    EXPECT_EQ(EncodeRecord(League.SlotPlayerRatings[Slot][p]), AsCreated(p, K::Ratings)) << p;
    EXPECT_EQ(EncodeRecord(League.SlotPlayerUsage[Slot][p]), AsCreated(p, K::Usage)) << p;
  }
  EXPECT_EQ(League.RosterSlotKeptRecords[Slot][1], 0);
}

TEST_F(KeptRosterSlots, KeptSlotsGoBackToTheFileExactlyAsReadWhateverChangedInMemory) {
  ReadTeamRoster(Team, Slot);
  for (int p = 1; p <= 4; ++p) ChangeInMemory(p);
  ASSERT_TRUE(WriteTeamRoster(Team, Slot));
  for (int p : {2, 3, 4})
    for (int k = 1; k <= PlayerRecordKinds; ++k)
      EXPECT_EQ(OnDisk(p, static_cast<K>(k)), AsCreated(p, static_cast<K>(k))) << p << "/" << k;
  // The team's own player is written from his fields.
  EXPECT_EQ(OnDisk(1, K::Identity), EncodeRecord(League.SlotPlayerIds[Slot][1]));
  EXPECT_EQ(OnDisk(1, K::StatArrays), EncodeRecord(League.SlotPlayerStatArrays[2][Slot][1]));
  EXPECT_EQ(OnDisk(1, K::Traits), EncodeRecord(League.SlotPlayerTraits[Slot][1]));
  EXPECT_NE(OnDisk(1, K::Traits), AsCreated(1, K::Traits));
}

TEST_F(KeptRosterSlots, AKeptSlotThatReceivesAPlayerOfTheTeamIsWrittenFromItsFields) {
  ReadTeamRoster(Team, Slot);
  MakePlayer(Slot, 3, Team);
  ASSERT_TRUE(WriteTeamRoster(Team, Slot));
  for (int k = 1; k <= PlayerRecordKinds; ++k) EXPECT_EQ(MarkOf(static_cast<K>(k), OnDisk(3, static_cast<K>(k))), 3);
  EXPECT_EQ(OnDisk(3, K::Identity)[2], Team);
}

TEST_F(KeptRosterSlots, AKeptSlotOfAnOldRosterKeepsItsThreeRecordsAndTakesTheRestFromItsFields) {
  // Team 6's old roster: roster slot 1 kept (255), the rest empty.
  const auto identity = [] {
    auto b = test::PatternBytes(100, 61);
    b[2] = 255;
    return b;
  }();
  const auto real = test::PatternBytes(100, 62);
  const auto replay = test::PatternBytes(100, 63);
  {
    RecordFile f(LeagueFilePath(RosterFileName(6)), PlayerRecordLength);
    f.Write(1, identity);
    f.Write(2, real);
    f.Write(3, replay);
    f.Write(300, std::vector<uint8_t>(100, 0));
  }
  League.SlotTeam[2].FormatWord = 0;
  ReadTeamRoster(6, 2);
  EXPECT_EQ(League.RosterSlotKeptRecords[2][1], 3);
  // The statistics blocks of an old roster reach the extra statistics after the roster read.
  League.SlotPlayerExtraStats[2][2][1].ExtraArrayA[1] = 42;
  ChangeInMemory(1);
  ASSERT_TRUE(WriteTeamRoster(6, 2));
  EXPECT_EQ(RosterRecord(6, 1), identity);
  EXPECT_EQ(RosterRecord(6, 2), real);
  EXPECT_EQ(RosterRecord(6, 3), replay);
  EXPECT_EQ(test::Get16(RosterRecord(6, 4), 0), 42);
  EXPECT_EQ(RosterRecord(6, 6), EncodeRecord(League.SlotPlayerRatings[2][1]));
}

}  // namespace
}  // namespace gv
