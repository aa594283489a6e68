#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

const char* kFolder = "tolvenmark-data/football/Seasons/League/";

void PutI16(Bytes& b, std::size_t off, int v) {
  b[off] = static_cast<uint8_t>(v & 0xFF);
  b[off + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}
void PutText(Bytes& b, std::size_t off, std::size_t width, const std::string& s) {
  for (std::size_t i = 0; i < width; ++i) b[off + i] = i < s.size() ? static_cast<uint8_t>(s[i]) : ' ';
}
// A record full of distinct non-zero bytes.
Bytes Pattern(std::size_t length, int seed) {
  Bytes b(length);
  for (std::size_t i = 0; i < length; ++i) b[i] = static_cast<uint8_t>(((i * 31 + static_cast<std::size_t>(seed)) % 251) + 1);
  return b;
}

class CoachFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(test::DriveC() / kFolder);
    Folders.LeagueFolder = "C:\\tolvenmark-data\\football\\Seasons\\League\\";
  }
  static Bytes FileBytes(const std::string& name) {
    const std::string s = test::ReadHostFile(std::string(kFolder) + name);
    return Bytes(s.begin(), s.end());
  }
  static void WriteFile(const std::string& name, const Bytes& b) {
    test::WriteHostFile(std::string(kFolder) + name, std::string(b.begin(), b.end()));
  }
  static Bytes Record(const Bytes& file, int n, int length) {
    return Bytes(file.begin() + (n - 1) * length, file.begin() + n * length);
  }
};

TEST_F(CoachFilesTest, GamePlanRoundTripKeepsTheUsedBytesAndZerosTheRest) {
  // Record 1 on disk: every byte set, also after the used part.
  WriteFile("FbGameplan", Pattern(TeamGamePlan::RecordLength, 7));
  auto plan = std::make_unique<TeamGamePlan>();
  ASSERT_TRUE(ReadGamePlan(1, *plan));
  ASSERT_TRUE(WriteGamePlan(2, *plan));
  ASSERT_TRUE(WriteGamePlan(1, *plan));  // over the old record
  const Bytes file = FileBytes("FbGameplan");
  ASSERT_EQ(file.size(), 2u * TeamGamePlan::RecordLength);
  const Bytes original = Pattern(TeamGamePlan::RecordLength, 7);
  for (int n : {1, 2}) {
    const Bytes rec = Record(file, n, TeamGamePlan::RecordLength);
    EXPECT_TRUE(std::equal(rec.begin(), rec.begin() + TeamGamePlan::UsedLength, original.begin())) << n;
    EXPECT_TRUE(std::all_of(rec.begin() + TeamGamePlan::UsedLength, rec.end(), [](uint8_t c) { return c == 0; })) << n;
  }
}

// Whether a team's stored plan is the given one, told the plain way: the record copied out of
// the file and compared with the plan's whole encoding.
bool PlainPlanStoredAs(int team, const TeamGamePlan& r) {
  if (team < 1 || team > CoachFileLastRecord) return false;
  RecordFile file(GamePlanFilePath(), TeamGamePlan::RecordLength);
  if (!file.IsOpen() || file.CountRecords() < team) return false;
  return file.Read(team) == EncodeRecord(r);
}

// The stored-plan test answers as the plain comparison does for the first, a middle and the
// last record, a byte changed in the used part or set after it, a cut last record, teams
// outside the file, and a missing file.
TEST_F(CoachFilesTest, AStoredPlanIsToldAsTheWholeRecordComparedTellsIt) {
  auto plan = std::make_unique<TeamGamePlan>();
  WriteFile("FbGameplan", Pattern(TeamGamePlan::RecordLength, 3));
  ASSERT_TRUE(ReadGamePlan(1, *plan));
  plan->MiddleGuardMarker = 99;
  const Bytes encoded = EncodeRecord(*plan);
  const std::size_t length = TeamGamePlan::RecordLength;
  Bytes usedChanged = encoded;
  usedChanged[TeamGamePlan::UsedLength - 1] ^= 1;
  Bytes tailSet = encoded;
  tailSet[length - 1] = 1;
  Bytes firstChanged = encoded;
  firstChanged[0] ^= 0x80;
  struct Case {
    const char* what;
    std::vector<Bytes> records;
    std::size_t cut;  // bytes taken off the end of the file
    std::vector<int> trueFor;
  };
  const std::vector<Case> cases = {
      {"one record", {encoded}, 0, {1}},
      {"first, middle and last", {encoded, usedChanged, encoded, tailSet, firstChanged, encoded}, 0, {1, 3, 6}},
      {"last record cut by one byte", {encoded, encoded}, 1, {1}},
      {"last record cut to its used part", {encoded, encoded}, length - TeamGamePlan::UsedLength, {1}},
      {"no records", {}, 0, {}},
  };
  for (const Case& c : cases) {
    Bytes file;
    for (const Bytes& r : c.records) file.insert(file.end(), r.begin(), r.end());
    file.resize(file.size() - c.cut);
    WriteFile("FbGameplan", file);
    for (int team : {-1, 0, 1, 2, 3, 4, 5, 6, 7, CoachFileLastRecord, CoachFileLastRecord + 1}) {
      const bool plain = PlainPlanStoredAs(team, *plan);
      EXPECT_EQ(GamePlanStoredAs(team, *plan), plain) << c.what << " team " << team;
      EXPECT_EQ(plain, std::find(c.trueFor.begin(), c.trueFor.end(), team) != c.trueFor.end()) << c.what << " team " << team;
    }
  }
  fs::remove(test::DriveC() / kFolder / "FbGameplan");
  EXPECT_FALSE(GamePlanStoredAs(1, *plan));
  EXPECT_FALSE(PlainPlanStoredAs(1, *plan));
}

// The load's check answers from the bytes kept at its read as the plain comparison answers
// from the file: for every file layout above, each team in and around the file, with the plan
// as read or changed, after a write of the team's plan that succeeded, after a write of
// another team's plan, in another league folder and for another team than the one read.
TEST_F(CoachFilesTest, TheKeptPlanIsToldStoredAsTheFileTellsIt) {
  auto plan = std::make_unique<TeamGamePlan>();
  auto read = std::make_unique<TeamGamePlan>();
  WriteFile("FbGameplan", Pattern(TeamGamePlan::RecordLength, 3));
  ASSERT_TRUE(ReadGamePlan(1, *plan));
  plan->MiddleGuardMarker = 99;
  const Bytes encoded = EncodeRecord(*plan);
  Bytes tailSet = encoded;
  tailSet[TeamGamePlan::RecordLength - 1] = 1;
  const std::vector<std::vector<Bytes>> layouts = {
      {}, {encoded}, {encoded, tailSet, Pattern(TeamGamePlan::RecordLength, 9), encoded}};
  enum class Then { Nothing, ChangePlan, WriteTeam, WriteOther, OtherFolder, AskOther };
  int stored = 0, notStored = 0;
  for (std::size_t l = 0; l < layouts.size(); ++l) {
    for (Then then : {Then::Nothing, Then::ChangePlan, Then::WriteTeam, Then::WriteOther, Then::OtherFolder,
                      Then::AskOther}) {
      for (int team : {1, 2, 4, 5}) {
        Bytes file;
        for (const Bytes& r : layouts[l]) file.insert(file.end(), r.begin(), r.end());
        WriteFile("FbGameplan", file);
        ASSERT_TRUE(ReadGamePlanKeepingStored(team, *read));
        const bool inFile = file.size() >= static_cast<std::size_t>(team) * TeamGamePlan::RecordLength;
        auto fromFile = std::make_unique<TeamGamePlan>();
        DecodeRecord((inFile ? Record(file, team, TeamGamePlan::RecordLength) : Bytes(TeamGamePlan::RecordLength, 0)).data(),
                     *fromFile);
        EXPECT_EQ(EncodeRecord(*read), EncodeRecord(*fromFile));
        int asked = team;
        TeamGamePlan& checked = (then == Then::Nothing) ? *read : *plan;
        if (then == Then::WriteTeam) ASSERT_TRUE(WriteGamePlan(team, *plan));
        if (then == Then::WriteOther) ASSERT_TRUE(WriteGamePlan(team + 1, *plan));
        if (then == Then::OtherFolder) {
          fs::create_directories(test::DriveC() / kFolder / "Other");
          test::WriteHostFile(std::string(kFolder) + "Other/FbGameplan", std::string(encoded.begin(), encoded.end()));
          Folders.LeagueFolder = "C:\\tolvenmark-data\\football\\Seasons\\League\\Other\\";
        }
        if (then == Then::AskOther) asked = team == 1 ? 2 : 1;
        const bool plain = PlainPlanStoredAs(asked, checked);
        EXPECT_EQ(KeptGamePlanStoredAs(asked, checked), plain) << l << " " << static_cast<int>(then) << " " << team;
        // The kept bytes are given up with the answer: the next check reads the file.
        EXPECT_EQ(KeptGamePlanStoredAs(asked, checked), plain) << l << " " << static_cast<int>(then) << " " << team;
        ++(plain ? stored : notStored);
        if (then == Then::WriteTeam) EXPECT_TRUE(plain);
        SetUp();
      }
    }
  }
  EXPECT_GT(stored, 10);
  EXPECT_GT(notStored, 10);
  // A missing file: the plan reads as zeros and is not stored.
  fs::remove(test::DriveC() / kFolder / "FbGameplan");
  ASSERT_TRUE(ReadGamePlanKeepingStored(1, *read));
  EXPECT_FALSE(KeptGamePlanStoredAs(1, *read));
  EXPECT_FALSE(PlainPlanStoredAs(1, *read));
}

TEST_F(CoachFilesTest, GamePlanFieldsSitAtTheirOffsets) {
  Bytes b(TeamGamePlan::RecordLength, 0);
  PutI16(b, 0, 85);
  b[3] = 4;
  b[4] = 2;
  b[54 + 48] = 3;
  b[110 + 139] = 13;
  b[250 + 27] = 100;
  b[278 + 4 * 28 + 5] = 7;  // run kind 5 of situation 5 is kept
  b[713 + 87] = 6;
  b[1054] = 2;
  b[1083 + 4 * 28] = 50;
  b[1914 + 27] = 1;
  PutText(b, 1950, 20, "Arial");
  b[1970] = 192;
  PutText(b, 1973 + 60, 30, "Snow.jpg");
  b[2067 + 15] = 11;  // free safety of defensive formation 16
  PutText(b, 2146 + 19 * 25, 25, "Prevent Deep");
  b[2646 + 19] = 16;
  b[2726 + 8 * 20 + 19] = 1;  // blitzer 9 of quick defense 20
  b[2946] = 2;
  PutI16(b, 2967, 5);
  b[2972 + 74] = 3;        // older games missed of player 75
  PutI16(b, 3049 + 2 * 75, 321);
  b[3657 + 75] = 9;
  b[3735 + 12] = 10;       // override of offensive formation 13
  PutText(b, 3809 + 30, 30, "Uni-Home-Chicago.jpg");
  b[3901 + 1] = 3;
  b[3922 + 20] = 16;
  PutI16(b, 3990, 1985);
  b[3994 + 99] = 4;        // games missed of roster slot 100
  PutI16(b, 4094 + 2 * 100, 250);
  PutI16(b, 4397 + 2 * 1, -2);
  b[4902 + 100] = 12;
  PutI16(b, 5003, 2021);
  b[5009 + 19] = 17;       // starting quarterback of game 20
  b[5049] = 0xFF;
  b[5050] = 0xFF;
  b[5051] = 0xFF;          // 16777215, white
  PutI16(b, 5057 + 8, 300);
  PutText(b, 5069, 1, "M");
  b[5072] = 123;

  auto plan = std::make_unique<TeamGamePlan>();
  DecodeRecord(b.data(), *plan);
  const TeamGamePlan& p = *plan;
  EXPECT_EQ(p.DefaultLineupsMarker, 85);
  EXPECT_EQ(p.BaseOffenseFormation, 4);
  EXPECT_EQ(p.BaseDefenseFormation, 2);
  EXPECT_EQ(p.FourthDownTable[48], 3);
  EXPECT_EQ(p.OffenseFormationSlots[139], 13);
  EXPECT_EQ(p.RunPercent[27], 100);
  EXPECT_EQ(p.RunTypeWeights[4 * 28 + 5], 7);
  EXPECT_EQ(p.OffenseSpecialFormation[87], 6);
  EXPECT_EQ(p.QbOptionPlays[0], 2);
  EXPECT_EQ(p.DefenseCallWeights[4 * 28], 50);
  EXPECT_EQ(p.CornerbackSwapOption[27], 1);
  EXPECT_EQ(p.TeamFontName, "Arial");
  EXPECT_EQ(p.TeamNumber, 192);
  EXPECT_EQ(p.VerticalFieldImageFiles[3], "Snow.jpg");
  EXPECT_EQ(p.FreeSafetySlots[16], 11);
  EXPECT_EQ(p.QuickDefenseNames[20], "Prevent Deep");
  EXPECT_EQ(p.QuickDefenseFormation[20], 16);
  EXPECT_EQ(p.QuickDefenseBlitzers[8 * 20 + 19], 1);
  EXPECT_EQ(p.QuickDefenseLine[1], 2);
  EXPECT_EQ(p.NextGameOffenseRun, 5);
  EXPECT_EQ(p.OlderGamesMissed[75], 3);
  EXPECT_EQ(p.OlderRushAttempts[75], 321);
  EXPECT_EQ(p.OlderFieldGoalsAttempted[75], 9);
  EXPECT_EQ(p.FormationOverrides[13], 10);
  EXPECT_EQ(p.UniformImageFiles[2], "Uni-Home-Chicago.jpg");
  EXPECT_EQ(p.OffenseFormationChoices[1], 3);
  EXPECT_EQ(p.DefenseFormationChoices[20], 16);
  EXPECT_EQ(p.StadiumImagesYear, 1985);
  EXPECT_EQ(p.RegularSeasonGamesMissed[100], 4);
  EXPECT_EQ(p.RegularSeasonRushAttempts[100], 250);
  EXPECT_EQ(p.RegularSeasonPassAttempts[1], -2);
  EXPECT_EQ(p.RegularSeasonFieldGoalAttempts[100], 12);
  EXPECT_EQ(p.CoachFileEdition, 2021);
  EXPECT_EQ(p.StartingQuarterbacks[20], 17);
  EXPECT_EQ(p.AltBackColor, 16777215);
  EXPECT_EQ(p.TeamColorsCopy[3], 300);
  EXPECT_EQ(p.CoachFlagMarker, "M");
  EXPECT_EQ(p.RebuildLineupsPending, 123);

  // A changed field is written at its offset and nowhere else.
  plan->RegularSeasonRushAttempts[7] = 0x1234;
  plan->QuickDefenseNames[1] = "Nickel";
  plan->AltTextColor = -1;
  Bytes expected = b;
  PutI16(expected, 4094 + 14, 0x1234);
  PutText(expected, 2146, 25, "Nickel");
  for (int k = 0; k < 4; ++k) expected[static_cast<std::size_t>(5053 + k)] = 0xFF;
  EXPECT_EQ(EncodeRecord(*plan), expected);
}

TEST_F(CoachFilesTest, ZeroCoachRecordHasNoPasswordAliasesOrNickname) {
  CoachRecord coach;
  ASSERT_TRUE(ReadCoachRecord(5, coach));  // past the end of a missing file: all zero
  EXPECT_FALSE(HasCoachPassword(coach));
  EXPECT_EQ(coach.PasswordProtected, 0);
  for (long k = 1; k <= 6; ++k) EXPECT_EQ(coach.AliasCodes[k], "") << k;
  EXPECT_EQ(coach.AlternateNickname, "");
  EXPECT_EQ(coach.AliasCodesMarker, 0);
  EXPECT_EQ(coach.NicknameMarker, 0);
}

TEST_F(CoachFilesTest, CoachRecordFieldsAndRoundTrip) {
  Bytes b = Pattern(CoachRecord::RecordLength, 3);
  PutText(b, 973, 12, "");
  b[985] = 0;
  PutText(b, 1374, 18, "CHIBEAMON");
  PutText(b, 1392, 25, "Monsters Of The Midway");
  b[1373] = 199;
  b[1417] = 99;
  WriteFile("FbCoaches", b);

  CoachRecord coach;
  ASSERT_TRUE(ReadCoachRecord(1, coach));
  EXPECT_FALSE(HasCoachPassword(coach));  // a blank password is none
  EXPECT_EQ(coach.AliasCodes[1], "CHI");
  EXPECT_EQ(coach.AliasCodes[3], "MON");
  EXPECT_EQ(coach.AliasCodes[4], "");
  EXPECT_EQ(coach.AlternateNickname, "Monsters Of The Midway");
  EXPECT_EQ(coach.AliasCodesMarker, 199);
  EXPECT_EQ(coach.NicknameMarker, 99);

  // A password set in the record reaches the file byte for byte and is read back.
  const std::string secret = "Tr1cky pass!";
  std::copy(secret.begin(), secret.end(), coach.CoachPassword.begin());
  coach.PasswordProtected = 1;
  ASSERT_TRUE(WriteCoachRecord(193, coach));  // the import scratch entry
  const Bytes rec = Record(FileBytes("FbCoaches"), 193, CoachRecord::RecordLength);
  EXPECT_EQ(std::string(rec.begin() + 973, rec.begin() + 985), secret);
  EXPECT_EQ(rec[985], 1);
  CoachRecord again;
  ASSERT_TRUE(ReadCoachRecord(193, again));
  EXPECT_TRUE(HasCoachPassword(again));
  EXPECT_EQ(again.CoachPassword, coach.CoachPassword);

  // Every other used byte is kept; the bytes after them are zero.
  Bytes expected(b.begin(), b.begin() + CoachRecord::UsedLength);
  std::copy(secret.begin(), secret.end(), expected.begin() + 973);
  expected[985] = 1;
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), rec.begin()));
  EXPECT_TRUE(std::all_of(rec.begin() + CoachRecord::UsedLength, rec.end(), [](uint8_t c) { return c == 0; }));
}

TEST_F(CoachFilesTest, OnlyTeamsAndTheScratchEntryAreRecords) {
  CoachRecord coach;
  auto plan = std::make_unique<TeamGamePlan>();
  for (int team : {0, -1, 194}) {
    EXPECT_FALSE(ReadCoachRecord(team, coach)) << team;
    EXPECT_FALSE(WriteCoachRecord(team, coach)) << team;
    EXPECT_FALSE(ReadGamePlan(team, *plan)) << team;
    EXPECT_FALSE(WriteGamePlan(team, *plan)) << team;
  }
  EXPECT_FALSE(fs::exists(test::DriveC() / kFolder / "FbCoaches"));
  EXPECT_TRUE(WriteGamePlan(193, *plan));
  EXPECT_EQ(FileBytes("FbGameplan").size(), 193u * TeamGamePlan::RecordLength);
}

TEST_F(CoachFilesTest, FileNamesMatchWithoutRegardToCase) {
  Bytes b(TeamGamePlan::RecordLength, 0);
  b[3] = 9;
  WriteFile("FBGAMEPLAN", b);
  auto plan = std::make_unique<TeamGamePlan>();
  ASSERT_TRUE(ReadGamePlan(1, *plan));
  EXPECT_EQ(plan->BaseOffenseFormation, 9);
}

TEST_F(CoachFilesTest, MissingLeagueFolderReadsAndWritesNothing) {
  Folders.LeagueFolder = "C:\\no\\such\\league\\";
  CoachRecord coach;
  EXPECT_FALSE(ReadCoachRecord(1, coach));
  EXPECT_FALSE(WriteCoachRecord(1, coach));
}

}  // namespace
}  // namespace gv
