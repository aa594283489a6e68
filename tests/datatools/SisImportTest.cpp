/*
 * Runs the season player import against small leagues on disk, reads the rewritten record files
 * back byte by byte, and then checks the same players through the normal team load. The fixture
 * installs a previous season beside the current league, so a matched player can keep his position
 * code and draft data. Where a file is rejected or the user answers No, a snapshot of the league
 * folder from before the run must equal the one after it. The last test needs no files and calls
 * the coverage rating directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "datatools/DataTools.h"
#include "datatools/SisColumns.h"
#include "league/DataTree.h"
#include "program/DemoLeague.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "datatools/SisFiles.h"

namespace gv {
namespace {

using test::SisValues;

const std::string PlayerFileName = "NFL_PlayerStats_2025.csv";

std::vector<uint8_t> LeagueRecord(const std::string& file, int n) {
  RecordFile f(LeagueFilePath(file), PlayerRecordLength);
  return f.Read(n);
}

// The record number depends on the roster format, fixed here to the 2004 layout, so these checks
// read files written in that layout only.
std::vector<uint8_t> RosterRecord(int team, int slot, PlayerRecordKind kind) {
  return LeagueRecord(RosterFileName(team), static_cast<int>(RosterRecordNumber(RosterFormat2004, slot, kind)));
}

// Trailing blanks are kept, so an expected text has to be padded to the field width, as "OLB  " is
// for a width of 5. The record must reach at least offset + width.
std::string TextAt(const std::vector<uint8_t>& record, int offset, int width) {
  return std::string(record.begin() + offset, record.begin() + offset + width);
}

// The low byte comes first, and the cast restores the sign. The bytes 0x84 0x03 give 0x0384, which
// is 900, and 0xFF 0xFF gives -1.
int I16At(const std::vector<uint8_t>& record, int offset) {
  return static_cast<int16_t>(record[static_cast<std::size_t>(offset)] | (record[static_cast<std::size_t>(offset) + 1] << 8));
}

// The rows of team t's roster file that belong to the team.
int RosterPlayers(int t) {
  int count = 0;
  // Byte 2 of an identity record is the team number. A slot the import emptied carries another
  // value and drops out of the count.
  for (int p = 1; p <= RosterSize; ++p) count += RosterRecord(t, p, PlayerRecordKind::Identity)[2] == t ? 1 : 0;
  return count;
}

class SisImport : public ::testing::Test {
 protected:
  void SetUp() override {
    // The previous season, as installed in the data tree, with one player the new file names.
    ASSERT_TRUE(WriteDemoLeague(SeasonFolderOfYear(2025), 2));
    // Slot 1 works as an edit buffer: load the team, change it in League, save it. Without the
    // save the changes would exist in memory only and the import would not find them on disk.
    test::LoadTeamInto(1, 1);
    PlayerIdentity& id = League.SlotPlayerIds[1][1];
    // Rosters hold the name as last name, comma, first name. The import file has "Smith Jr" and
    // "John" in separate columns and no full stop after the suffix, so a match has to bridge both
    // differences.
    id.FullName = "Smith Jr.,John";
    id.DefensePosition = "OLB";
    League.SlotPlayerUsage[1][1].DraftYear = 2019;
    League.SlotPlayerUsage[1][1].DraftRound = 3;
    League.SlotPlayerUsage[1][1].DraftSlot = 12;
    test::SaveTeamFrom(1, 1);
    test::WriteFixtureLeague(4);
  }

  // Runs the import with the answer given to its question.
  void RunImport(MsgAnswer answer = MsgAnswer::Yes) {
    // The import asks its question inside the call below, so the answer has to be queued first.
    test::Messages().answers.push_back(answer);
    ImportSisPlayerData();
  }

  // An empty log gives an empty text, so a run that showed no message fails its comparison instead
  // of reading the end of an empty list.
  std::string LastMessage() { return test::Messages().log.empty() ? "" : test::Messages().log.back().text; }
};

// The order matters, because the rejection tests change rows by index: rows[4] is the long
// snapper, reported there as PlayerRow# 5. The team "Tot" marks a season total that belongs to no
// single team.
std::vector<SisValues> TwoTeamRows() {
  return {
      {{"Team", "Harborview Mariners"}, {"LastName", "Smith Jr"}, {"FirstName", "John"}, {"Position", "LB"},
       {"Height", "74"}, {"Weight", "240"}, {"Games", "16"}, {"GamesStarted", "12"}, {"Age", "27"},
       {"Jersey", "54"}, {"College", "Pine Ridge State"}, {"DraftYear", "NULL"}, {"SoloTackles", "60"},
       {"AssistedTackles", "25"}, {"DefPlays", "900"}, {"STPlays", "300"}},
      {{"Team", "Harborview Mariners"}, {"LastName", "Cole"}, {"FirstName", "Ray"}, {"Position", "FB"},
       {"Rush_Att", "20"}, {"PositiveRuns", "14"}, {"K_Ret", "3"}, {"P_Ret", "2"}},
      {{"Team", "Ironton Forgers"}, {"LastName", "Vance"}, {"FirstName", "Ted"}, {"Position", "WR"},
       {"Rush_Att", "20"}, {"Rec_Rec", "40"}},
      {{"Team", "Ironton Forgers"}, {"LastName", "Webb"}, {"FirstName", "Al"}, {"Position", "WR"},
       {"Rush_Att", "19"}},
      {{"Team", "Ironton Forgers"}, {"LastName", "Long"}, {"FirstName", "Sam"}, {"Position", "LS"}},
      {{"Team", "Ironton Forgers"}, {"LastName", "Boot"}, {"FirstName", "Kip"}, {"Position", "K"},
       {"FG_Att", "20"}, {"Punts", "4"}},
      {{"Team", "Tot"}, {"LastName", "Moved"}, {"FirstName", "Max"}, {"Position", "CB"}, {"Games", "17"}},
  };
}

TEST_F(SisImport, RebuildsEveryRosterFromTheFileAndPutsSeasonTotalsInThePool) {
  test::WriteSisFile(PlayerFileName, test::SisFileText(TwoTeamRows()));
  RunImport();
  EXPECT_EQ(LastMessage(), "DONE!");

  // Every row of a team is one of its players; the other teams are emptied.
  EXPECT_EQ(RosterPlayers(1), 2);
  EXPECT_EQ(RosterPlayers(2), 4);
  EXPECT_EQ(RosterPlayers(3), 0);
  EXPECT_EQ(RosterPlayers(4), 0);
  EXPECT_EQ(FileLength(LeagueFilePath("SKED")), 0);

  const std::vector<uint8_t> id = RosterRecord(1, 1, PlayerRecordKind::Identity);
  // The name has 14 characters and its field 20, so six blanks follow. The last name alone is
  // stored a second time in the next field.
  EXPECT_EQ(TextAt(id, 10, 20), "Smith Jr.,John      ");
  EXPECT_EQ(TextAt(id, 30, 10), "Smith Jr. ");
  EXPECT_EQ(id[40], 27);  // age
  EXPECT_EQ(id[0], 54);   // uniform
  EXPECT_EQ(id[95], 12);  // games started
  // "LB" takes the previous season's longer linebacker code; the draft data come with it.
  EXPECT_EQ(TextAt(id, 55, 5), "OLB  ");
  const std::vector<uint8_t> usage = RosterRecord(1, 1, PlayerRecordKind::Usage);
  // The height of 74 inches is split into 6 feet, which is 72 inches, and 2 inches.
  EXPECT_EQ(usage[31], 6);
  EXPECT_EQ(usage[32], 2);
  EXPECT_EQ(I16At(usage, 33), 240);
  EXPECT_EQ(TextAt(usage, 1, 16), "Pine Ridge State");
  // The file gives NULL as the draft year, so 2019, round 3 and slot 12 can come only from the
  // player of the same name in the previous season.
  EXPECT_EQ(I16At(usage, 82), 2019);
  EXPECT_EQ(usage[84], 3);
  EXPECT_EQ(usage[85], 12);
  // 900 plays do not fit in one byte, so this field takes two.
  EXPECT_EQ(I16At(usage, 79), 900);
  // The load markers.
  EXPECT_EQ(usage[0], 123);
  EXPECT_EQ(usage[62], 0);
  EXPECT_EQ(usage[68], 99);
  EXPECT_EQ(usage[70], 99);
  EXPECT_EQ(usage[72], 99);
  EXPECT_EQ(usage[94], 199);
  const std::vector<uint8_t> real = RosterRecord(1, 1, PlayerRecordKind::RealStats);
  EXPECT_EQ(real[0], 16);
  EXPECT_EQ(real[91], 175);  // 2025 - 1850
  EXPECT_EQ(I16At(RosterRecord(1, 1, PlayerRecordKind::Ratings), 86), 32033);
  // "STPlays" of 300 is stored as 255; solo and assisted tackles add up.
  EXPECT_EQ(RosterRecord(1, 1, PlayerRecordKind::Traits)[99], 255);

  // The loaded roster shows the same players.
  test::LoadTeamInto(2, 1);
  // This refers to loaded slot 1, not to a team. After the next LoadTeamInto(1, 1) it would show
  // Harborview's players.
  const auto& ids = League.SlotPlayerIds[1];
  EXPECT_EQ(ids[1].FullName, "Vance,Ted");
  EXPECT_EQ(ids[1].OffensePosition, "RB-WR");  // a receiver with 20 runs
  EXPECT_EQ(ids[2].OffensePosition, "WR");     // with 19
  EXPECT_EQ(ids[3].OffensePosition, "C");      // the long snapper
  EXPECT_EQ(ids[3].LongSnapper, 1);
  // The file says only "K"; the 4 punts beside the 20 field goal attempts add the punter code.
  EXPECT_EQ(ids[4].SpecialTeamsPosition, "K-P");
  test::LoadTeamInto(1, 1);
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][1][1].Tackles, 85);
  EXPECT_EQ(League.SlotPlayerIds[1][2].OffensePosition, "RB");  // "FB"
  // Three kick returns and two punt returns are enough to give a back the return code.
  EXPECT_EQ(League.SlotPlayerIds[1][2].SpecialTeamsPosition, "RET");
  // Runs that were not positive: 20 attempts less 14 positive ones.
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][1][2].BadRuns, 6);

  // The season total: one pool player of 700 bytes, his usage record beside him.
  EXPECT_EQ(FileLength(LeagueFilePath(AgentsFileName)), 700);
  // In the pool the team byte is 255 instead of a team number.
  EXPECT_EQ(LeagueRecord(AgentsFileName, 1)[2], 255);
  EXPECT_EQ(TextAt(LeagueRecord(AgentsFileName, 1), 10, 9), "Moved,Max");
  EXPECT_EQ(LeagueRecord(AgentsFileName, 2)[0], 17);
  EXPECT_EQ(FileLength(LeagueFilePath(AgentsUsageFileName)), 100);
  EXPECT_EQ(LeagueRecord(AgentsUsageFileName, 1)[0], 123);
}

TEST_F(SisImport, AFileThatFailsItsChecksOrANoChangesNothing) {
  struct Case {
    const char* name;
    std::string text;
    const char* told;  // part of the message
  };
  std::vector<SisValues> rows = TwoTeamRows();
  std::string shortRow = test::SisLine(rows[1]);
  // Cutting at the last comma removes the final field together with the line end. The line end has
  // to be put back, or the next row would run on into this one.
  shortRow = shortRow.substr(0, shortRow.rfind(',')) + "\r\n";  // 96 fields
  std::vector<SisValues> badPosition = rows;
  badPosition[3]["Position"] = "XX";
  std::vector<SisValues> badNumber = rows;
  badNumber[2]["Games"] = "sixteen";
  std::vector<SisValues> tooBig = rows;
  // One more than a byte can hold. Such a number is refused here, while "STPlays" of 300 in the
  // good file is cut to 255.
  tooBig[2]["Rec_Rec"] = "256";
  std::vector<SisValues> unknownTeam = rows;
  unknownTeam[4]["Team"] = "Nowhere Nomads";
  std::vector<SisValues> crowded = rows;
  // With the two Harborview rows already there this makes 101, one over the limit.
  for (int i = 0; i < 99; ++i) crowded.push_back(rows[0]);
  const std::vector<Case> cases = {
      {"a row of 96 fields", test::SisHeadingLine() + test::SisLine(rows[0]) + shortRow + test::SisLine(rows[2]),
       "row 2"},
      {"an unknown position", test::SisFileText(badPosition), "Missing Position:XX"},
      {"a word for a number", test::SisFileText(badNumber), "\"Games\""},
      {"a number its field cannot hold", test::SisFileText(tooBig), "\"Rec_Rec\""},
      {"a team of no location", test::SisFileText(unknownTeam), "Missing SIS TEAM:  PlayerRow# 5Long Nowhere Nomads"},
      {"a team of more than 100 rows", test::SisFileText(crowded), "Harborview Mariners"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteSisFile(PlayerFileName, c.text);
    // Taken after the input file is written, so that file cannot count as a change made by the
    // import.
    const auto before = test::LeagueFolderFiles();
    RunImport();
    EXPECT_NE(LastMessage().find(c.told), std::string::npos) << LastMessage();
    EXPECT_EQ(test::LeagueFolderFiles(), before);
  }

  SCOPED_TRACE("the answer No");
  // These rows import completely in the first test, so the answer alone stops the run here.
  test::WriteSisFile(PlayerFileName, test::SisFileText(rows));
  const auto before = test::LeagueFolderFiles();
  RunImport(MsgAnswer::No);
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

TEST_F(SisImport, AMissingFileOrPreviousSeasonIsToldByNameAndChangesNothing) {
  const auto before = test::LeagueFolderFiles();
  RunImport();
  EXPECT_NE(LastMessage().find(PlayerFileName), std::string::npos) << LastMessage();
  EXPECT_EQ(test::LeagueFolderFiles(), before);

  test::WriteSisFile(PlayerFileName, test::SisFileText(TwoTeamRows()));
  // The player file is valid by now, which leaves the missing CITY of the previous season as the
  // reason to stop. That folder is not part of the snapshot, so the first one still serves for the
  // comparison.
  ASSERT_TRUE(DeleteFile(SeasonFolderOfYear(2025) + "CITY"));
  RunImport();
  EXPECT_NE(LastMessage().find("CITY"), std::string::npos) << LastMessage();
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

TEST(SisCoverage, SpecialTeamsPlaysTacklesAndPositionGiveTheRating) {
  struct Case {
    const char* name;
    int special, other, tackles, starts;
    const char* defense;
    int rating;
  };
  // Neighbouring rows show where the result turns. At 180 special teams plays a linebacker with
  // three starts gets 0 and one with two starts gets 2, while 200 plays give 2 despite three
  // starts. The same 260 and 1000 plays rate a cornerback 1 and a defensive end 0. Nine tackles or
  // 149 plays give 0.
  const std::vector<Case> cases = {
      {"linebacker starter below 200 plays", 180, 100, 10, 3, "LB", 0},
      {"linebacker with two starts", 180, 100, 10, 2, "LB", 2},
      {"linebacker at 200 plays", 200, 100, 10, 3, "ILB", 2},
      {"cornerback of 260 and 1000 plays", 260, 1000, 10, 0, "CB", 1},
      {"defensive end alike", 260, 1000, 10, 0, "DE", 0},
      {"cornerback of 200 and 50 plays", 200, 50, 12, 0, "CB", 2},
      {"nine tackles", 260, 50, 9, 0, "CB", 0},
      {"149 plays", 149, 10, 20, 0, "S", 0},
      {"250 plays of many", 250, 2000, 20, 0, "S", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SisCoverageRating(c.special, c.other, c.tackles, c.starts, c.defense), c.rating);
  }
}

}  // namespace
}  // namespace gv
