/*
 * Drives the college import tools with small CSV files and checks what they leave in the team
 * files, the message log and their text logs. Each test writes its input to the provider folder,
 * queues the answers to the questions the tool will ask, runs it by a click or by its command
 * name, and loads the teams again to see the result. Roster slot 1 of the shared league state is
 * the working place for every team, so each load replaces what was there. Tests of refused or
 * incomplete input compare a snapshot of the whole league folder taken before the run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "league/DataTree.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Makes the folders one level at a time, parents first, and then writes the lines as the named
// file. An earlier file of that name is replaced, which the tests use to change the input between
// runs.
void WriteCollegeFile(const std::string& name, const std::vector<std::string>& lines) {
  MakeFolder("C:\\tolvenmark-data");
  MakeFolder("C:\\tolvenmark-data\\football");
  MakeFolder("C:\\tolvenmark-data\\football\\sources");
  MakeFolder(CollegeProviderFolder());
  WriteFileBytes(CollegeProviderFolder() + name, test::CrLf(lines));
}

// The fixture's four teams made college teams of the 2025 season.
class CollegeTools : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    MakeCollegeTeams();
    LoadDataToolsWindow();
    MakeFolder(CurDir());  // the category tool's log goes to the current folder
  }
  // The fixture's four teams as college teams of 2025.
  void MakeCollegeTeams() {
    // Each team goes through slot 1 and back to its files, because the tools and the later loads
    // work from what is on disk.
    for (int t = 1; t <= 4; ++t) {
      test::LoadTeamInto(t, 1);
      League.SlotTeam[1].TeamType = "C";
      // The input files written by the tests carry this year in their names, so the two have to
      // agree.
      League.SlotTeam[1].SeasonYear = 2025;
      test::SaveTeamFrom(t, 1);
    }
  }
  // The answers are queued before the click because the tool asks its questions while the click is
  // being handled. They are used up in order, the first one for the question that starts the tool.
  void Click(const std::string& control, std::vector<MsgAnswer> answers) {
    for (MsgAnswer a : answers) test::Messages().answers.push_back(a);
    DataToolClicked(control);
  }
  std::string LastMessage() { return test::Messages().log.empty() ? "" : test::Messages().log.back().text; }
  // Counts messages whose whole text is equal, so a longer message containing the text does not
  // count.
  int Count(const std::string& text) {
    int n = 0;
    for (const auto& m : test::Messages().log) n += m.text == text ? 1 : 0;
    return n;
  }
  // The players of team t in slot order (loaded into slot 1).
  std::vector<int> Players(int t) {
    // This load is a side effect callers rely on: afterwards slot 1 holds team t, and edits not
    // saved before are lost. The checks that follow a call read that team through index 1.
    test::LoadTeamInto(t, 1);
    std::vector<int> slots;
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == t) slots.push_back(p);
    return slots;
  }
};

// Text of roster slot p's identity record of team t as stored on disk.
std::string DiskText(int t, int p, int offset, int width) {
  // Reads the file itself and not the loaded league, so the padding and blanks of a field can be
  // checked as they were stored.
  RecordFile f(LeagueFilePath(RosterFileName(t)), PlayerRecordLength);
  const std::vector<uint8_t> r = f.Read(RosterRecordNumber(RosterFormat2004, p, PlayerRecordKind::Identity));
  // The offset counts from 0 and the field must lie inside the record. The tests use offset 10
  // with width 20 for the name and offset 60 with width 5 for the special teams position.
  return std::string(r.begin() + offset, r.begin() + offset + width);
}

const std::string NamesHeading = "First,Last,School,Weight,Height,Number,Position";
// The rosters file has three columns more than the names file; the tests fill them with text that
// has no effect on the result.
const std::string RostersHeading = "First,Last,School,Weight,Height,Number,Position,a,b,c";

TEST_F(CollegeTools, ImportPlayerNamesRebuildsEveryRosterFromTheSeasonFile) {
  // School and position match in any letter case here, so IRONTON and "qb" are accepted. The row
  // without a school is passed over without a question, as the single queued answer shows.
  std::vector<std::string> lines = {NamesHeading,
                                    "\" John \",Smith,Harborview,210,72,7,qb",
                                    "Al,Bee,Harborview,300,74,55,N",
                                    "Cy,Dee,IRONTON,190,70,2,ath",
                                    "Ed,Eff,,200,70,3,pk"};
  // Two rows more than a roster holds. Rows 101 and 102 each post the "Over 100" message, which is
  // why it is counted twice, and each goes into slot 100, so P101 is left there.
  for (int i = 0; i < 102; ++i) lines.push_back("P" + std::to_string(i) + ",Many,Cedar Falls,200,70,9,LB");
  WriteCollegeFile("2025 College FB Rosters FCS.csv", lines);
  Click("CollegeImportPlayerNamesCommand", {MsgAnswer::Yes});
  EXPECT_EQ(LastMessage(), "Complete!");
  EXPECT_EQ(Count("Cedar Falls Over 100 Players!"), 2);

  const std::vector<int> harborview = Players(1);
  ASSERT_EQ(harborview.size(), 2u);
  // A reference into slot 1, valid for this player only until the next Players call loads another
  // team over it.
  const PlayerIdentity& john = League.SlotPlayerIds[1][1];
  EXPECT_EQ(DiskText(1, 1, 10, 20), "Smith, John         ");  // as read, blanks kept
  EXPECT_EQ(john.OffensePosition, "QB");
  EXPECT_EQ(john.UniformNumber, 7);
  // Height comes in inches and is split: 72 is 6 feet 0, 74 is 6 feet 2.
  EXPECT_EQ(League.SlotPlayerUsage[1][1].HeightFeet, 6);
  EXPECT_EQ(League.SlotPlayerUsage[1][1].HeightInches, 0);
  EXPECT_EQ(League.SlotPlayerUsage[1][1].Weight, 210);
  EXPECT_EQ(League.SlotPlayerUsage[1][2].HeightInches, 2);
  // This call also puts Ironton into slot 1, so the next line reads Ironton's player and not
  // Harborview's.
  EXPECT_EQ(Players(2).size(), 1u);
  EXPECT_EQ(League.SlotPlayerIds[1][1].OffensePosition, "RB-WR");
  // 102 rows: the last one stands in slot 100.
  EXPECT_EQ(Players(3).size(), 100u);
  EXPECT_EQ(League.SlotPlayerIds[1][100].FullName, "Many,P101");
  // No row names team 4, so the rebuild leaves its roster empty.
  EXPECT_TRUE(Players(4).empty());
}

TEST_F(CollegeTools, CollegeRostersTrimsAndTakesTheWiderPositionTable) {
  // Unlike the names import, this tool drops the blanks around names and schools and accepts
  // combined codes such as QB/RB. The row of the unknown school is skipped without a question.
  std::vector<std::string> lines = {RostersHeading,
                                    "\" John \",\" Smith \",\" Harborview \",210,72,150,QB/RB,x,y,z",
                                    "Kay,Pee,Harborview,180,70,3,p/k,x,y,z",
                                    "Ned,None,Harborview,180,70,4,N,x,y,z",
                                    "Out,Side,Nowhere,180,70,4,QB,x,y,z"};
  // One row more than a roster holds. Here the extra player P100 is left out and listed in a text
  // file; he does not replace the one in slot 100.
  for (int i = 0; i < 101; ++i) lines.push_back("P" + std::to_string(i) + ",Many,Ironton,200,70,9,FS,x,y,z");
  WriteCollegeFile("FB2025FCSCollegeRosters.csv", lines);
  test::LoadTeamInto(1, 1);
  // Kept from before the run, because the values below are compared with what the tool left alone
  // and slot 1 is loaded again in between.
  const uint8_t oldUniform = League.SlotPlayerIds[1][1].UniformNumber;
  const std::string oldDefense = League.SlotPlayerIds[1][3].DefensePosition;
  Click("CollegeRostersCommand", {MsgAnswer::Yes});
  EXPECT_EQ(LastMessage(), "DONE!");
  ASSERT_EQ(Players(1).size(), 3u);
  EXPECT_EQ(DiskText(1, 1, 10, 20), "Smith,John          ");
  EXPECT_EQ(League.SlotPlayerIds[1][1].OffensePosition, "RB");
  EXPECT_EQ(League.SlotPlayerIds[1][1].UniformNumber, oldUniform);  // 150 leaves the old number
  EXPECT_EQ(DiskText(1, 2, 60, 5), "K-P  ");
  EXPECT_EQ(League.SlotPlayerIds[1][3].DefensePosition, oldDefense);  // "N" writes no position
  EXPECT_EQ(Players(2).size(), 100u);
  EXPECT_EQ(League.SlotPlayerIds[1][1].DefensePosition, "S");
  // The whole file is compared, so the row of the unknown school must not be listed in it; FS
  // appears already translated to S.
  EXPECT_EQ(ReadFileBytes(CollegeProviderFolder() + "FCSMissing Players.txt").value_or("?"),
            "Ironton Many,P100 S\r\n");
}

TEST_F(CollegeTools, AnUnknownPositionOrSchoolAsksAndNoLeavesEveryFileAsItWas) {
  // Three good rows come before the bad one, so the test also shows that nothing is saved before
  // the whole file has been read. The message gives the row without counting the heading: the
  // fourth player is 4.
  WriteCollegeFile("2025 College FB Rosters FCS.csv", {NamesHeading, "A,B,Harborview,1,70,1,QB",
                                                       "A,C,Harborview,1,70,1,QB", "A,D,Harborview,1,70,1,QB",
                                                       "A,E,Harborview,1,70,1,QB/RB"});
  // One snapshot serves all three refusals below, since none of them may change the league folder.
  const auto before = test::LeagueFolderFiles();
  Click("CollegeImportPlayerNamesCommand", {MsgAnswer::Yes, MsgAnswer::No});
  EXPECT_EQ(LastMessage(), "Invalid Import Position: QB/RB  PPP= 4");
  EXPECT_EQ(test::LeagueFolderFiles(), before);

  WriteCollegeFile("2025 College FB Rosters FCS.csv", {NamesHeading, "A,B,Atlantis,1,70,1,QB"});
  Click("CollegeImportPlayerNamesCommand", {MsgAnswer::Yes, MsgAnswer::No});
  EXPECT_EQ(LastMessage(), "Invalid Import Team: Atlantis  PPP= 1");
  EXPECT_EQ(test::LeagueFolderFiles(), before);

  // The rosters tool counts the heading too, so its first player row is reported as 2.
  WriteCollegeFile("FB2025FCSCollegeRosters.csv", {RostersHeading, "A,B,Harborview,1,70,1,XX,,,"});
  Click("CollegeRostersCommand", {MsgAnswer::Yes, MsgAnswer::No});
  EXPECT_EQ(LastMessage(), "Invalid Import Position: XX  PPP= 2");
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

TEST_F(CollegeTools, SixtyFiveTeamsInUseReadTheFbsFile) {
  // The border lies between the two passes: 64 teams in use read the FCS file and 65 the FBS file.
  for (int teams : {64, 65}) {
    // Each team in use has its files (the opening refuses a city file naming teams the team
    // file holds no records of): team 4's, copied.
    for (int t = 5; t <= teams; ++t) {
      test::LoadTeamInto(4, 1);
      test::SaveTeamFrom(t, 1);
    }
    // Names above the wanted count are blanked, since a team counts as in use by its city name.
    // The first four keep their fixture names.
    for (int t = 5; t <= 192; ++t) League.TeamCityNames[t] = t <= teams ? "School " + std::to_string(t) : "";
    ASSERT_TRUE(SaveCityFile());
    // Neither input file exists in this test, so the tool stops with a message that names the file
    // it looked for, and that name tells which one it chose.
    Click("CollegeImportPlayerNamesCommand", {MsgAnswer::Yes});
    EXPECT_NE(LastMessage().find(teams == 65 ? "College FB Rosters FBS.csv" : "College FB Rosters FCS.csv"),
              std::string::npos)
        << LastMessage();
  }
}

TEST(CollegePositions, TheTableTranslatesForEachTool) {
  struct Case {
    const char* code;
    bool rosterFile;
    bool ok;
    int field;
    const char* stored;
  };
  // Field 1 is offense, 2 defense, 3 special teams and 0 no position. Field 0 alone does not mean
  // failure: ";N" and empty text are accepted without a position, while "QB/RB" in the names file
  // is refused, so ok has to be checked as well.
  const std::vector<Case> cases = {
      {"ath", false, true, 1, "RB-WR"}, {" pk ", false, true, 3, "K"}, {"QB/RB", false, false, 0, ""},
      {"QB/RB", true, true, 1, "RB"},   {"NT", false, true, 2, "DT"},  {"FS", false, false, 0, ""},
      {"FS", true, true, 2, "S"},       {";N", false, true, 0, ""},    {"", true, true, 0, ""},
      {"SO.", true, true, 1, "WR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + (c.rosterFile ? " rosters" : " names"));
    const CollegePosition p = RosterPositionTable(c.code, c.rosterFile);
    EXPECT_EQ(p.ok, c.ok);
    EXPECT_EQ(p.field, c.field);
    EXPECT_EQ(p.code, c.stored);
  }
}

// ---- College statistics ----

TEST_F(CollegeTools, CollegeStatsFindsPlayersBySchoolAndNameInEitherOrder) {
  test::LoadTeamInto(1, 1);
  const std::vector<int> slots = Players(1);
  // Stored names are "Last,First", while the files give first and last name in separate columns.
  League.SlotPlayerIds[1][slots[0]].FullName = "Doe,John";
  League.SlotPlayerIds[1][slots[1]].FullName = "Roe,Jim";
  // Taken before the run because the row for this player is expected not to reach him.
  const int jimGames = League.SlotPlayerStats[RealStatSet][1][slots[1]].Games;
  test::SaveTeamFrom(1, 1);
  const std::string f = "FB2025FCS College ";
  WriteCollegeFile(f + "Games Played.csv", {"a,b,c,d,e", "John,Doe,Harborview,x,11", "Jim,Roe,harborview,x,9"});
  // Here the school comes before the name, in the games file after it; the tool has to find the
  // player either way. The second row for the same player replaces the first, and its 3.4 sacks
  // are stored as 3.
  WriteCollegeFile(f + "Defense.csv", {"h,h,h,h,h,h,h,h", "Harborview,John,Doe,40,4.5,3,2,1",
                                       "Harborview,John,Doe,41,3.4,3,2,1"});
  WriteCollegeFile(f + "Rushing.csv", {"h,h,h,h,h,h,h", "John,Doe,Harborview,100,500,60,4"});
  WriteCollegeFile(f + "Receiving.csv", {"h,h,h,h,h,h,h"});
  WriteCollegeFile(f + "Passing.csv", {"h,h,h,h,h,h,h,h,h", "Harborview,Jim,Roe,10,20,150,40,1,2"});
  WriteCollegeFile(f + "Punting.csv", {"h,h,h,h,h,h,h,h,h", "Jim,Roe,Harborview,5,200,55,1,2,0"});
  WriteCollegeFile(f + "KR.csv", {"h,h,h,h,h,h,h,h,h,h,h"});
  WriteCollegeFile(f + "FGs.csv", {"h,h,h,h,h,h,h,h,h,h"});
  // This file has not even a heading line, and the tool still has to finish.
  WriteCollegeFile(f + "PR.csv", {});
  Click("CollegeStatsCommand", {MsgAnswer::Yes});
  EXPECT_EQ(LastMessage(), "DONE - STATS!");
  test::LoadTeamInto(1, 1);
  const PlayerSeasonStats& john = League.SlotPlayerStats[RealStatSet][1][slots[0]];
  EXPECT_EQ(john.Games, 11);
  EXPECT_EQ(john.Tackles, 41);  // the later row
  EXPECT_EQ(john.Sacks, 3);
  EXPECT_EQ(john.RushYards, 500);
  EXPECT_EQ(john.RushTouchdowns, 4);
  const PlayerSeasonStats& jim = League.SlotPlayerStats[RealStatSet][1][slots[1]];
  EXPECT_EQ(jim.Games, jimGames);  // "harborview" is not the team "Harborview"
  EXPECT_EQ(jim.PassYards, 150);
  EXPECT_EQ(jim.TimesSacked, 0);
  EXPECT_EQ(jim.PuntLong, 55);
  EXPECT_EQ(jim.PuntReturnsAllowed, 0);
  EXPECT_EQ(jim.PuntReturnYardsAllowed, 0);

  // 4.5 sacks store 5; a missing file stops the tool with nothing changed.
  WriteCollegeFile(f + "Defense.csv", {"h,h,h,h,h,h,h,h", "Harborview,John,Doe,40,4.5,3,2,1"});
  DeleteFile(CollegeProviderFolder() + f + "PR.csv");
  // The defense file already holds new numbers at this point. An unchanged folder therefore shows
  // that they are not saved when a later file cannot be found.
  const auto before = test::LeagueFolderFiles();
  Click("CollegeStatsCommand", {MsgAnswer::Yes});
  EXPECT_NE(LastMessage().find("FB2025FCS College PR.csv"), std::string::npos) << LastMessage();
  EXPECT_EQ(test::LeagueFolderFiles(), before);
  WriteCollegeFile(f + "PR.csv", {});
  Click("CollegeStatsCommand", {MsgAnswer::Yes});
  test::LoadTeamInto(1, 1);
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][1][slots[0]].Sacks, 5);
}

// A heading line of the category file's number of fields.
std::string Heading(const std::string& category) {
  // The number beside each category is its count of columns, player and school included.
  const std::vector<std::pair<std::string, int>> fields = {
      {"Rushing Stats", 6},  {"Receiving Stats", 6},  {"Passing Stats", 8},     {"FR and FF stats", 7},
      {"Interceptions stats", 7}, {"Kick Return stats", 6}, {"Kicking Stats", 7}, {"Kicking Long", 5},
      {"Punt Return stats", 6}, {"Punting stats", 5}, {"Punt TB and LONG", 5}, {"Receiving Long", 4},
      {"Rushing Long", 5}, {"Tackles Sacks stats", 5}};
  for (const auto& [name, n] : fields)
    if (name == category) {
      std::string line = "Player,School";
      // Fills columns 3 to n and calls the last one Long. With n = 4 the line is
      // "Player,School,H3,Long".
      for (int c = 3; c <= n; ++c) line += c == n ? ",Long" : ",H" + std::to_string(c);
      return line;
    }
  return "";
}

TEST_F(CollegeTools, CategoryFilesMatchTheWholeNameAndLogTheRowsNoPlayerTakes) {
  test::LoadTeamInto(1, 1);
  const std::vector<int> slots = Players(1);
  League.SlotPlayerIds[1][slots[0]].FullName = "Doe,John";
  test::SaveTeamFrom(1, 1);
  // The rows write Doe,John in several ways: in capitals with a backslash and number behind, with
  // an initial, by first name alone and in full. The checks below expect each of them to reach
  // him. The games column falls from 10 to 6, so the value kept shows which file came last.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"Rushing Stats", "JOHN DOE\\4411,Harborview,10,100,600,5"},
      {"Receiving Stats", "J. Doe,Harborview,9,3,30,0"},
      {"Passing Stats", "John,Harborview,8,1,2,3,0,0"},
      {"FR and FF stats", "John Doe,Harborview,7,1,0,0,1"},
      {"Interceptions stats", ""},
      {"Kick Return stats", ""},
      {"Kicking Stats", ""},
      {"Kicking Long", "JOHN DOE,Harborview,x,y,52"},
      {"Punt Return stats", ""},
      {"Punting stats", ""},
      {"Punt TB and LONG", ""},
      {"Receiving Long", ""},
      {"Rushing Long", ""},
      {"Tackles Sacks stats", "John Doe,Harborview,6,20,2.5"},
  };
  for (const auto& [category, row] : files) {
    std::vector<std::string> lines = {Heading(category)};
    if (!row.empty()) lines.push_back(row);
    // The one row for which no player exists, and so the one expected in the log.
    if (category == "Kicking Long") lines.push_back("JOHN ZED,Harborview,x,y,52");
    WriteCollegeFile("2025 College FB " + category + ".csv", lines);
  }
  const std::string log = "College Players In Data Files But Not In Season Folder.txt";
  Click("ImportCollegePlayerCommand", {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes,
                                       MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes,
                                       MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes});
  // The button is greyed: a click runs nothing.
  EXPECT_TRUE(test::Messages().log.empty());
  // The click used none of the queued answers, so they are removed before the real run gets its
  // own.
  test::Messages().answers.clear();
  // Each of the four first files asks for the three other teams (no player found).
  for (int i = 0; i < 14; ++i) test::Messages().answers.push_back(MsgAnswer::Yes);
  // Starting the tool by its command name does not depend on the state of the button.
  RunDataTool("ImportCollegePlayerCommand");
  EXPECT_EQ(LastMessage(), "DONE! Check: College Players In Data Files But Not In Season Folder.txt");
  test::LoadTeamInto(1, 1);
  const PlayerSeasonStats& john = League.SlotPlayerStats[RealStatSet][1][slots[0]];
  EXPECT_EQ(john.RushYards, 600);
  EXPECT_EQ(john.Receptions, 3);
  EXPECT_EQ(john.PassYards, 3);
  EXPECT_EQ(john.FieldGoalLong, 52);
  EXPECT_EQ(john.Sacks, 2);  // 2.5 to the even neighbour
  EXPECT_EQ(john.Games, 6);  // the last file with a games column
  // The log is written to the current folder, which SetUp creates, and not to the league folder.
  const std::string text = ReadFileBytes(CurDir() + "\\" + log).value_or("?");
  EXPECT_NE(text.find("Kicking Long---------------\r\nKicking Long Harborview JOHN ZED  Field Goal Long=52  \r\n"),
            std::string::npos)
      << text;
  // No row of the known player may be logged, in whichever file it stood.
  EXPECT_EQ(text.find("JOHN DOE"), std::string::npos) << text;
}

TEST_F(CollegeTools, NoPlayerOfASchoolInAnEarlyFileAsksAndNoChangesNothing) {
  test::LoadTeamInto(1, 1);
  // Every category file exists but holds a heading only, so the tool is stopped by the lack of
  // players and not by a missing file.
  for (const char* category : {"Rushing Stats", "Receiving Stats", "Passing Stats", "FR and FF stats",
                               "Interceptions stats", "Kick Return stats", "Kicking Stats", "Kicking Long",
                               "Punt Return stats", "Punting stats", "Punt TB and LONG", "Receiving Long",
                               "Rushing Long", "Tackles Sacks stats"})
    WriteCollegeFile(std::string("2025 College FB ") + category + ".csv", {Heading(category)});
  const auto before = test::LeagueFolderFiles();
  test::Messages().answers.push_back(MsgAnswer::Yes);
  // Yes starts the tool. No answers its first question, which comes for the first team in the
  // first category.
  test::Messages().answers.push_back(MsgAnswer::No);
  RunDataTool("ImportCollegePlayerCommand");
  EXPECT_EQ(LastMessage(), "No players found: Harborview Rushing Stats");
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

}  // namespace
}  // namespace gv
