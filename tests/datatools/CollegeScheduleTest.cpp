/*
 * Runs the college schedule import and the college player renaming against a fixture league on
 * disk, then checks the written files, the report and the logged messages. The schedule tests
 * write the provider's CSV, start the tool by its command name and compare raw schedule bytes. Two
 * of the renaming tests edit team 1 in slot 1 in memory and call the ranking code directly; the
 * other two go through the tool. Answers to the tool's questions are queued before it starts, and
 * the shared message log is read afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "datatools/RosterTools.h"
#include "league/DataTree.h"
#include "program/DemoLeague.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Creates the folders of a path from the top down. The search starts at index 3, past the
// backslash of the drive root, so "C:\a\b\" makes "C:\a\" and then "C:\a\b\". The path has to end
// in a backslash for its last folder to be made.
void CollegeScheduleMakeFolders(const std::string& folder) {
  std::size_t at = folder.find('\\', 3);
  while (at != std::string::npos) {
    MakeFolder(folder.substr(0, at + 1));
    at = folder.find('\\', at + 1);
  }
}

// The year in the name is one less than EditionYear, so the tests move along with that constant.
std::string CollegeScheduleFilePath() { return CollegeProviderFolder() + "FB" + std::to_string(EditionYear - 1) + " College Schedule.csv"; }

class CollegeSchedule : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    LoadDataToolsWindow();
    // Team 4 is the college whose name the provider writes with an ampersand.
    test::LoadTeamInto(4, 1);
    // The name stands both in the team record and in the table of city names, so both are changed
    // here and each is written to its own file below.
    League.SlotTeam[1].LocationName = "Texas A+M";
    League.TeamCityNames[4] = "Texas A+M";
    test::SaveTeamFrom(4, 1);
    ASSERT_TRUE(SaveCityFile());
    // Messages posted during set-up are dropped, so what a test finds in the log comes from the
    // tool it runs.
    test::Messages().log.clear();
  }
  // Gives empty text when nothing was posted, because back() on an empty log is undefined.
  std::string LastMessage() { return test::Messages().log.empty() ? "" : test::Messages().log.back().text; }
};

TEST_F(CollegeSchedule, GamesImportedWithWeekdaysAndUnmatchedRowsListed) {
  // Names in another letter case still match, and the ampersand in the file matches the plus sign
  // stored for team 4. Nowhere U is the one name that matches no team.
  std::vector<std::string> lines = {"Week,Date,Visitor,Home",
                                    "1,\"Xyz, Aug 30\",Harborview,Ironton",
                                    "1,\"sat, Aug 31\",Cedar Falls,Texas A&M",
                                    "2,Qqq,ironton,harborview",
                                    "2,Fri Sep 6,Harborview,Nowhere U"};
  // Nine more games, weeks 3 to 11, with Ironton visiting in odd weeks and Cedar Falls in even
  // ones. With the three matched rows above they make the 12 games expected below.
  for (int w = 3; w <= 11; ++w) lines.push_back(std::to_string(w) + ",Thu," + (w % 2 ? "Ironton" : "Cedar Falls") + ",Harborview");
  CollegeScheduleMakeFolders(CollegeProviderFolder());
  ASSERT_TRUE(WriteFileBytes(CollegeScheduleFilePath(), test::CrLf(lines)));
  // Filler that is easy to find again: a run of z after the import would show that old details
  // survived.
  ASSERT_TRUE(WriteFileBytes(LeagueFilePath("SKED2"), std::string(30000, 'z')));
  RunDataTool("ImportCollegeScheduleCommand");

  // The count first, then the dropped row under "DATA".
  bool counted = false;
  // The whole log is searched because the count need not be the last message. The text must match
  // exactly, leading blank included.
  for (const auto& m : test::Messages().log) counted = counted || m.text == " 12 Games!";
  EXPECT_TRUE(counted);
  EXPECT_EQ(Report.ReportKind, "DATA");
  const std::string report = ReadFileBytes(LeagueFilePath(ReportFileName)).value_or("");
  EXPECT_NE(report.find("Nowhere U"), std::string::npos);
  EXPECT_EQ(report.find("Ironton at Harborview"), std::string::npos);

  RecordFile sked(LeagueFilePath("SKED"), ScheduleGame::RecordLength);
  ASSERT_EQ(sked.CountRecords(), 12);
  // The last column is the stored weekday: "sat" gives 7 and "Thu" gives 5. Text that names no
  // weekday has no single result: the first row is expected as 1, the week 2 row as 7.
  const struct {
    int week, visitor, home, weekday;
  } games[] = {{1, 1, 2, 1}, {1, 3, 4, 7}, {2, 2, 1, 7}, {3, 2, 1, 5}};
  for (int i = 0; i < 4; ++i) {
    const std::vector<uint8_t> r = sked.Read(i + 1);
    SCOPED_TRACE(i);
    EXPECT_EQ(r[0], 'U');
    EXPECT_EQ(r[1], games[i].week);
    EXPECT_EQ(r[2], games[i].visitor);
    EXPECT_EQ(r[3], 'C');
    EXPECT_EQ(r[4], games[i].home);
    EXPECT_EQ(r[5], 'C');
    // The year is stored low byte first: 213 + 7 * 256 = 2005.
    EXPECT_EQ(r[11] | (r[12] << 8), 2005);
    EXPECT_EQ(r[215], i == 0 ? 99 : 0);
    EXPECT_EQ(r[216], games[i].weekday);
  }
  // The old game details went with the old schedule.
  EXPECT_EQ(ReadFileBytes(LeagueFilePath("SKED2")).value_or("").find("zzzz"), std::string::npos);
}

TEST_F(CollegeSchedule, AMissingFileLeavesTheScheduleAsItWas) {
  const std::string before = ReadFileBytes(LeagueFilePath("SKED")).value_or("none");
  RunDataTool("ImportCollegeScheduleCommand");
  EXPECT_EQ(ReadFileBytes(LeagueFilePath("SKED")).value_or("none"), before);
  EXPECT_NE(LastMessage().find(CollegeScheduleFilePath()), std::string::npos);
}

// ---- Renaming ----

class CollegeRenaming : public test::LeagueFixture {
 protected:
  // Team 1 in slot 1 with every player given a position the renaming leaves alone.
  void SetUp() override {
    test::LeagueFixture::SetUp();
    test::LoadTeamInto(1, 1);
    for (int p = 1; p <= RosterSize; ++p) {
      // Only slots holding a team 1 player are collected. The index i of the helpers below
      // therefore counts players from 0, while the roster slot it leads to counts from 1.
      if (League.SlotPlayerIds[1][p].TeamNumber != 1) continue;
      players.push_back(p);
      League.SlotPlayerIds[1][p].OffensePosition = "LS   ";
      League.SlotPlayerIds[1][p].DefensePosition = "     ";
      League.SlotPlayerIds[1][p].SpecialTeamsPosition = "     ";
      League.SlotPlayerStats[RealStatSet][1][p] = PlayerSeasonStats{};
    }
  }
  // Writes all three position fields, padded to five characters, so codes left by an earlier case
  // cannot take part. The index must be below players.size().
  void Set(int i, const char* off, const char* def, const char* special) {
    PlayerIdentity& id = League.SlotPlayerIds[1][players[static_cast<std::size_t>(i)]];
    id.OffensePosition = PadField(off, 5);
    id.DefensePosition = PadField(def, 5);
    id.SpecialTeamsPosition = PadField(special, 5);
  }
  // Returns a reference, so an assignment through it changes the league's own statistics line.
  PlayerSeasonStats& Real(int i) { return League.SlotPlayerStats[RealStatSet][1][players[static_cast<std::size_t>(i)]]; }
  std::string Name(int i) { return League.SlotPlayerIds[1][players[static_cast<std::size_t>(i)]].FullName; }
  std::vector<int> players;
};

TEST_F(CollegeRenaming, KeyPositionsOfCombinedCodes) {
  struct Case {
    const char* off;
    const char* def;
    const char* special;
    int rushes, receptions, passes, kicks, punts;
    const char* key;
  };
  // A bare majority does not turn a quarterback into a runner or receiver: 36 against 30 passes
  // stays QB, 40 against 30 does not. Between RB and WR one more catch is enough, and ties go to
  // RB, or to K for "K-P". An offense code goes before defense and special teams codes.
  const Case cases[] = {
      {"QB-RB", "", "", 40, 0, 30, 0, 0, "RB"},  {"QB-RB", "", "", 36, 0, 30, 0, 0, "QB"},
      {"QB-WR", "", "", 0, 40, 30, 0, 0, "WR"},  {"QB-WR", "", "", 0, 36, 30, 0, 0, "QB"},
      {"RB-WR", "", "", 10, 11, 0, 0, 0, "WR"},  {"RB-WR", "", "", 11, 11, 0, 0, 0, "RB"},
      {"C-G", "", "", 0, 0, 0, 0, 0, "G"},       {"C-T", "", "", 0, 0, 0, 0, 0, "T"},
      {"G-T", "", "", 0, 0, 0, 0, 0, "G"},       {"C-G-T", "", "", 0, 0, 0, 0, 0, "C"},
      {"", "DL", "", 0, 0, 0, 0, 0, "DT"},       {"", "LB", "", 0, 0, 0, 0, 0, "ILB"},
      {"", "DB", "", 0, 0, 0, 0, 0, "CB"},       {"", "", "K-P", 0, 0, 0, 15, 20, "P"},
      {"", "", "K-P", 0, 0, 0, 20, 20, "K"},     {"TE", "DE", "K", 0, 0, 0, 0, 0, "TE"},
  };
  for (const Case& c : cases) {
    // One player serves all the cases, so each pass sets every field a case can differ in;
    // otherwise the counts of one case would decide the next.
    Set(0, c.off, c.def, c.special);
    Real(0).RushAttempts = static_cast<int16_t>(c.rushes);
    Real(0).Receptions = static_cast<uint8_t>(c.receptions);
    Real(0).PassAttempts = static_cast<int16_t>(c.passes);
    Real(0).FieldGoalsAttempted = static_cast<uint8_t>(c.kicks);
    Real(0).Punts = static_cast<uint8_t>(c.punts);
    EXPECT_EQ(CollegeRenameKey(players[0]), c.key) << c.off << c.def << c.special << " " << c.rushes << "/" << c.receptions;
  }
  EXPECT_EQ(CollegeRenamePositions().size(), 21u);
}

TEST_F(CollegeRenaming, PlayersNumberedByMeasureThenRosterOrder) {
  League.SlotTeam[1].Abbreviation = "Wis";
  // Quarterbacks of 200 and 250 (the larger later in the roster), and of 350 and 300 (both
  // past the start value: roster order).
  Set(0, "QB", "", "");
  Real(0).PassAttempts = 200;
  Set(1, "QB", "", "");
  Real(1).PassAttempts = 250;
  Set(2, "WR", "", "");
  Real(2).Receptions = 30;
  // 40 catches against 30 passes make this player a receiver, and 40 against the 30 of player 2
  // rank him first.
  Set(3, "QB-WR", "", "");
  Real(3).Receptions = 40;
  Real(3).PassAttempts = 30;
  Set(4, "", "", "K-P");
  Real(4).Punts = 20;
  Real(4).FieldGoalsAttempted = 15;
  Set(5, "", "OLB", "");
  Set(6, "", "OLB", "");
  Real(6).Tackles = 2;
  RenameTeamPlayersByRank(1);
  EXPECT_EQ(Name(1), "Wis-QB-1");
  EXPECT_EQ(Name(0), "Wis-QB-2");
  EXPECT_EQ(Name(3), "Wis-WR-1");
  EXPECT_EQ(Name(2), "Wis-WR-2");
  EXPECT_EQ(Name(4), "Wis-P-1");
  EXPECT_EQ(Name(6), "Wis-OLB-1");
  EXPECT_EQ(Name(5), "Wis-OLB-2");
  EXPECT_EQ(League.SlotPlayerIds[1][players[1]].ShortName, "Wis-QB-1");
  EXPECT_EQ(Trim(Name(7)).rfind("Wis-", 0), std::string::npos);  // "LS" keeps the name

  Real(0).PassAttempts = 350;
  Real(1).PassAttempts = 300;
  Real(3).Receptions = 36;  // now a quarterback: 30 + 0 below both
  // The ranks come from the statistics again, so names given by the first run do not hold a player
  // in his old place.
  RenameTeamPlayersByRank(1);
  EXPECT_EQ(Name(0), "Wis-QB-1");
  EXPECT_EQ(Name(1), "Wis-QB-2");
  EXPECT_EQ(Name(3), "Wis-QB-3");
}

TEST_F(CollegeRenaming, AnotherCurrentFolderIsToldAndNothingChanges) {
  const auto before = test::LeagueFolderFiles();
  // Yes is queued so that a refusal cannot be the reason why the files stay unchanged.
  test::Messages().answers.push_back(MsgAnswer::Yes);
  RunDataTool("RenameCollegeSeasonsCommand");
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.back().text,
            "Needs Correcting: PlayerDir$ Should be: C:\\tolvenmark-data\\football\\Seasons\\FB2020CollegeProjection\\");
  EXPECT_EQ(test::Messages().log.back().icon, MsgIcon::Critical);
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

TEST_F(CollegeRenaming, TheFourSeasonsAreRenamedThroughTheButtonsTool) {
  std::vector<std::string> folders;
  for (int y = 2017; y <= 2020; ++y)
    folders.push_back(std::string(SeasonFoldersRoot) + "FB" + std::to_string(y) + (y == 2020 ? "CollegeProjection\\" : "College\\"));
  for (const std::string& folder : folders) {
    CollegeScheduleMakeFolders(folder);
    ASSERT_TRUE(WriteDemoLeague(folder, 2));
  }
  // The tool wants the last season's folder as the current one, as the test above shows, so that
  // league is opened first.
  Folders.LeagueFolder = folders.back();
  LoadLeague();
  test::LoadTeamInto(1, 1);
  test::Messages().answers.push_back(MsgAnswer::Yes);
  RunDataTool("RenameCollegeSeasonsCommand");
  EXPECT_EQ(test::Messages().log.back().text, "Done Renaming!");
  EXPECT_EQ(Folders.LeagueFolder, folders.back());
  for (const std::string& folder : folders) {
    Folders.LeagueFolder = folder;
    LoadLeague();
    // Each season is read back from disk, and for team 2, which was not the team in slot 1 when
    // the tool started.
    test::LoadTeamInto(2, 1);
    SCOPED_TRACE(folder);
    if (folder == folders.back()) {
      EXPECT_EQ(League.SlotTeam[1].SeasonYear, 2020);
    }
    int renamed = 0;
    // Exactly one match shows that the new name was saved and that the rank was not given twice.
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == 2 && Trim(League.SlotPlayerIds[1][p].FullName) == "IRT-QB-1") ++renamed;
    EXPECT_EQ(renamed, 1);
  }
}

}  // namespace
}  // namespace gv
