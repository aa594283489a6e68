// The big-game list "BIGGAME": its record layout and what a game appends to it.
#include "stats/BigGames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>

#include "EndOfGameFixture.h"
#include "platform/RecordCodec.h"
#include "platform/Texts.h"
#include "stats/TeamStatTables.h"
#include "stats/FinishGame.h"

namespace gv {
namespace {

// Joins two bytes with the low one first. The cast to uint8_t comes before the widening because a
// plain char may be signed: 143 is stored as 0x8F 0x00, and without the cast 0x8F could turn into
// -113 and spill into the high byte. 420 is stored as 0xA4 0x01, that is 164 + 256.
int16_t I16At(const std::string& b, std::size_t at) {
  return static_cast<int16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

// The offsets checked here are the file format: holder 0-9, value 10-11, team 12-14, opponent
// 15-17, summary 26-55, category 56-67 and date 70-79, with zero bytes at 18-25 and 68-69. Short
// texts are padded with blanks, not zeros.
TEST(BigGameLayout, EachFieldAtItsOffsetAndTheReservedBytesZero) {
  BigGameRecord r;
  r.Holder = "Okafor,T";
  r.Value = 143;
  r.Team = "ELM";
  r.Opponent = "BRX";
  r.Summary = " 21-143  1 Td";
  r.Category = "RUSH100";
  r.GameDate = "12-11-2026";
  const std::vector<uint8_t> v = EncodeRecord(r);
  ASSERT_EQ(v.size(), 80u);
  const std::string b(v.begin(), v.end());
  EXPECT_EQ(b.substr(0, 10), "Okafor,T  ");
  EXPECT_EQ(I16At(b, 10), 143);
  EXPECT_EQ(b.substr(12, 6), "ELMBRX");
  EXPECT_EQ(b.substr(18, 8), std::string(8, '\0'));
  EXPECT_EQ(b.substr(26, 30), " 21-143  1 Td" + std::string(17, ' '));
  EXPECT_EQ(b.substr(56, 12), "RUSH100     ");
  EXPECT_EQ(b.substr(68, 2), std::string(2, '\0'));
  EXPECT_EQ(b.substr(70, 10), "12-11-2026");
  BigGameRecord back;
  DecodeRecord(v.data(), back);
  // The round trip must give an equal record although the file holds the short texts padded to
  // their full width.
  EXPECT_EQ(back, r);
}

class BigGames : public test::EndOfGameSlots {
 protected:
  void SetUp() override {
    EndOfGameSlots::SetUp();
    EndOfGame.GameDateText = "12-11-2026";
    // Both offenses in the middle: no team category unless a test moves them.
    for (int s : {1, 2}) {
      // 120 + 180 is 300 yards, above the defense's limit and below the offense's. Left at zero,
      // both offenses would count as held under 200 and every file size below would be off by the
      // extra team records.
      TeamStats.TeamRushingYards[s] = 120;
      TeamStats.TeamPassingYards[s] = 180;
    }
  }
  static std::string File() { return test::ReadHostFile("League/BIGGAME"); }
  // Record numbers start at 1, so record 2 begins at byte 80. A start beyond the end of the text
  // makes substr throw, which is why the file size is checked first.
  static std::string Record(const std::string& file, int n) { return file.substr(80 * (n - 1), 80); }
  // Offsets are relative to one record, so a file holding a single record can be passed whole.
  // Only the trailing padding goes; leading blanks in a summary are part of its columns.
  static std::string Code(const std::string& record) { return RTrim(record.substr(56, 12)); }
  static std::string Summary(const std::string& record) { return RTrim(record.substr(26, 30)); }
};

TEST_F(BigGames, A100YardRusherIsWrittenWithHisLine) {
  PlayerSeasonStats& g = Player(1, 12, "Okafor", "RB");
  g.RushAttempts = 21;
  g.RushYards = 143;
  g.RushTouchdowns = 1;
  // Changed after Player() filled in "Okafor,K". The copy in PlayerShortNames still has the K, so
  // the name expected below proves that the holder comes from SlotPlayerIds.
  League.SlotPlayerIds[1][12].ShortName = "Okafor,T";
  ASSERT_TRUE(RecordBigGames());
  const std::string f = File();
  ASSERT_EQ(f.size(), 80u);
  EXPECT_EQ(f.substr(0, 10), "Okafor,T  ");
  EXPECT_EQ(I16At(f, 10), 143);
  EXPECT_EQ(f.substr(12, 6), "ELMBRX");
  EXPECT_EQ(Summary(f), " 21-143  1 Td");
  EXPECT_EQ(f.substr(56, 12), "RUSH100     ");
  EXPECT_EQ(f.substr(70, 10), "12-11-2026");
}

TEST_F(BigGames, EachCategoryAtItsLimit) {
  struct Case {
    const char* code;
    // The lambdas in the table capture nothing, which is what lets them convert to this plain
    // function pointer.
    void (*set)(PlayerSeasonStats&, int value);
    int limit;  // the least value that counts
    const char* summary;
  };
  const Case cases[] = {
      {"RUSH100", [](PlayerSeasonStats& g, int v) { g.RushAttempts = 20, g.RushYards = static_cast<int16_t>(v); }, 100,
       " 20-100  0 Td"},
      {"REC100",
       [](PlayerSeasonStats& g, int v) { g.Receptions = 9, g.ReceivingYards = static_cast<int16_t>(v); }, 100,
       "  9-100  0 Td"},
      {"PASS300",
       [](PlayerSeasonStats& g, int v) {
         g.PassAttempts = 40, g.PassCompletions = 25, g.PassYards = static_cast<int16_t>(v), g.PassTouchdowns = 2;
       },
       300, " 40-25-300  2 Td"},
      {"TACKLE10", [](PlayerSeasonStats& g, int v) { g.Tackles = static_cast<uint8_t>(v), g.Stuffs = 3; }, 10,
       " 0 Sacks  3 Stuffs"},
      {"INT2",
       [](PlayerSeasonStats& g, int v) { g.Interceptions = static_cast<uint8_t>(v), g.InterceptionYards = 45; }, 2,
       " 2-45  0 Td"},
      {"SACK2", [](PlayerSeasonStats& g, int v) { g.Sacks = static_cast<uint8_t>(v), g.SackYards = 17; }, 2,
       " 2-17"},
  };
  for (const Case& c : cases) {
    for (int value : {c.limit - 1, c.limit, c.limit + 1}) {
      // Records are appended, so the file of the previous value has to go or the size would grow
      // past 80. Removing a file that does not exist is no error.
      std::filesystem::remove(test::DriveC() / "League" / "BIGGAME");
      // Player() resets the slot's whole game line, so numbers of the previous category cannot
      // bring in a second record.
      c.set(Player(2, 33, "Doer"), value);
      ASSERT_TRUE(RecordBigGames());
      const std::string f = File();
      if (value < c.limit) {
        EXPECT_TRUE(f.empty()) << c.code << " " << value;
        continue;
      }
      ASSERT_EQ(f.size(), 80u) << c.code << " " << value;
      EXPECT_EQ(Code(f), c.code);
      EXPECT_EQ(I16At(f, 10), value);
      EXPECT_EQ(f.substr(12, 6), "BRXELM") << "his team, then the opponent";
      // The summaries in the table are written for the limit value, and several contain it. The
      // tackle summary does not: the count of 10 is found only in the value field.
      if (value == c.limit) { EXPECT_EQ(Summary(f), c.summary) << c.code; }
    }
  }
}

TEST_F(BigGames, OnlyPlayersOfTheSideWhoTookPartAndDidSomething) {
  PlayerSeasonStats& g = Player(1, 2, "Bench", "RB");
  g.RushYards = 150;  // no attempt, catch, tackle, pass, sack or interception: not looked at
  PlayerSeasonStats& h = Player(1, 3, "Absent", "RB");
  h.RushAttempts = 20;
  h.RushYards = 150;
  // He has the attempts and the yards, so the game count of zero alone keeps him out.
  h.Games = 0;
  PlayerSeasonStats& k = Player(1, 4, "Traded", "RB");
  k.RushAttempts = 20;
  k.RushYards = 150;
  // Slot 1 holds team 12, so a player of team 99 in it does not belong to the side.
  League.SlotPlayerIds[1][4].TeamNumber = 99;
  ASSERT_TRUE(RecordBigGames());
  EXPECT_TRUE(File().empty());
  Game.ImportingGames = "Y";  // an imported game looks at every slot
  ASSERT_TRUE(RecordBigGames());
  // One record, not three: the import setting lifts the team check, while the players without a
  // game or without any action stay out.
  ASSERT_EQ(File().size(), 80u);
  EXPECT_EQ(File().substr(0, 8), "Traded,K");
}

TEST_F(BigGames, OneRecordForEachCategoryInTheTablesOrder) {
  PlayerSeasonStats& g = Player(2, 5, "Busy", "LB");
  g.Tackles = 12;
  g.Sacks = 3;
  g.Interceptions = 2;
  // A single catch is enough, since the category goes by yards. The fields are set in another
  // order than the file is expected to have, so the order of the records comes from the category
  // table.
  g.Receptions = 1;
  g.ReceivingYards = 100;
  ASSERT_TRUE(RecordBigGames());
  const std::string f = File();
  ASSERT_EQ(f.size(), 320u);
  EXPECT_EQ(Code(Record(f, 1)), "REC100");
  EXPECT_EQ(Code(Record(f, 2)), "TACKLE10");
  EXPECT_EQ(Code(Record(f, 3)), "INT2");
  EXPECT_EQ(Code(Record(f, 4)), "SACK2");
}

TEST_F(BigGames, A400YardOffenseAndADefenseThatHeldUnder200) {
  TeamStats.TeamRushingYards[1] = 150;
  TeamStats.TeamPassingYards[1] = 290;
  // Sack yards come off the passing yards: 290 - 20 is 270, and 150 + 270 makes the 420 in the
  // record.
  Game.TeamSackYardsLost[1] = 20;  // 420 net
  TeamStats.TeamRushingYards[2] = 90;
  TeamStats.TeamPassingYards[2] = 100;
  Game.TeamSackYardsLost[2] = 10;  // 180 net
  // Longer than the ten characters of the holder field, so the record keeps just "Elm Ridge " with
  // its blank.
  League.SlotTeam[1].LocationName = "Elm Ridge Heights";
  ASSERT_TRUE(RecordBigGames());
  const std::string f = File();
  ASSERT_EQ(f.size(), 160u);
  const std::string offense = Record(f, 1), defense = Record(f, 2);
  EXPECT_EQ(Code(offense), "OFFENSE400");
  EXPECT_EQ(offense.substr(0, 10), "Elm Ridge ");
  EXPECT_EQ(I16At(offense, 10), 420);
  // A team record leaves the team field blank, because the holder already names the team; the
  // opponent is still filled in.
  EXPECT_EQ(offense.substr(12, 6), "   BRX");
  EXPECT_EQ(Summary(offense), " 150 Rushing   270 Passing");
  EXPECT_EQ(Code(defense), "DEFENSE200");
  EXPECT_EQ(defense.substr(0, 10), "Elm Ridge ") << "the defense's own team holds it";
  // For a defense the value is the yards it allowed: side 2 ran for 90 and passed for 100 - 10,
  // which is 180.
  EXPECT_EQ(I16At(defense, 10), 180);
  EXPECT_EQ(defense.substr(12, 6), "   BRX");
  EXPECT_EQ(Summary(defense), "  90 Rushing   90 Passing") << "the offense that was held";
}

TEST_F(BigGames, TheTeamSummaryKeepsItsColumns) {
  TeamStats.TeamRushingYards[2] = 100;
  TeamStats.TeamPassingYards[2] = 80;
  Game.TeamSackYardsLost[2] = 10;  // 170 net: side 1's defense
  ASSERT_TRUE(RecordBigGames());
  // 80 - 10 leaves 70, and the two-digit number is padded on the left so that the words stay in
  // the same columns as with 270.
  EXPECT_EQ(Summary(File()), " 100 Rushing    70 Passing");
  // At the limits: 400 and 199 count, 399 and 200 do not.
  for (auto [rush, pass, records] : {std::tuple{200, 199, 0}, {200, 200, 1}, {100, 100, 0}, {100, 99, 1}}) {
    std::filesystem::remove(test::DriveC() / "League" / "BIGGAME");
    TeamStats.TeamRushingYards[1] = rush;
    TeamStats.TeamPassingYards[1] = pass;
    // Sack yards are set to zero on both sides so that rush + pass is already the net total; side
    // 2 still has 10 from the first part.
    Game.TeamSackYardsLost[1] = 0;
    // Side 2 stays at 300, so a record can come only from side 1's offense: its own at 400, or
    // side 2's defense at 199.
    TeamStats.TeamRushingYards[2] = 150;
    TeamStats.TeamPassingYards[2] = 150;
    Game.TeamSackYardsLost[2] = 0;
    ASSERT_TRUE(RecordBigGames());
    EXPECT_EQ(File().size(), 80u * static_cast<std::size_t>(records)) << rush + pass;
  }
}

TEST_F(BigGames, RecordsGoBehindTheFilesRecords) {
  PlayerSeasonStats& g = Player(1, 1, "Okafor", "RB");
  g.RushAttempts = 20;
  g.RushYards = 120;
  // A trailing part of less than half a record is overwritten; of half or more, kept.
  test::WriteHostFile("League/BIGGAME", std::string(80, 'a') + std::string(39, 'b'));
  ASSERT_TRUE(RecordBigGames());
  // 119 bytes count as one record, so the new one starts at byte 80 and replaces the 39 odd bytes.
  EXPECT_EQ(File().size(), 160u);
  EXPECT_EQ(Code(Record(File(), 2)), "RUSH100");
  test::WriteHostFile("League/BIGGAME", std::string(80, 'a') + std::string(40, 'b'));
  ASSERT_TRUE(RecordBigGames());
  // 120 bytes count as two records, so the new one starts at byte 160 and the 40 odd bytes stay in
  // front of it.
  EXPECT_EQ(File().size(), 240u);
  EXPECT_EQ(File().substr(80, 40), std::string(40, 'b'));
  EXPECT_EQ(Code(Record(File(), 3)), "RUSH100");
}

TEST_F(BigGames, AFolderInPlaceOfTheFileIsAFailedWrite) {
  std::filesystem::create_directories(test::DriveC() / "League" / "BIGGAME");
  PlayerSeasonStats& g = Player(1, 1, "Okafor", "RB");
  g.RushAttempts = 20;
  g.RushYards = 120;
  // The player reaches the limit on purpose: without a record to write, the file would not be
  // needed and the failure would not show.
  EXPECT_FALSE(RecordBigGames());
  EXPECT_TRUE(std::filesystem::is_directory(test::DriveC() / "League" / "BIGGAME"));
}

}  // namespace
}  // namespace gv
