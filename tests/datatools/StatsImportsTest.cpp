/*
 * Runs the data tools' STATS commands against a league written to disk and checks the messages
 * they log and the files they leave. StatsLine and ConversionRow build the comma rows, the
 * fixtures save them where a command looks for its input, and the command is then started by its
 * control name or called directly. The checks load a team back into slot 1, so most of them read
 * what was saved and not what a command left in memory. League, FrequentSurnames and the message
 * log are shared by all fixture tests, which is why set-up resets them before each one.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "datatools/ProjectionFiles.h"
#include "datatools/SeasonTools.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "platform/RecordFile.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// A comma row of `count` fields: the named ones (from 1) as given, every other "0".
std::string StatsLine(int count, const std::map<int, std::string>& fields) {
  // Nothing is quoted or escaped, so a value holding a comma would shift every field after it.
  // Entries of the map numbered above `count` are left out without notice.
  std::string line;
  for (int f = 1; f <= count; ++f) {
    if (f > 1) line += ",";
    const auto it = fields.find(f);
    line += it != fields.end() ? it->second : "0";
  }
  return line;
}

// Base for the STATS tests: a fresh league on disk, the data tools window loaded and an empty
// message log.
class StatsTools : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    LoadLeague();
    LoadDataToolsWindow();
    FrequentSurnames.clear();
    // Cleared last, so that nothing logged while the league or the window loads can pass for a
    // command's message.
    test::Messages().log.clear();
  }
  // The surname list is global and would otherwise carry one test's names into the next.
  void TearDown() override { FrequentSurnames.clear(); }
  std::string LastMessage() { return test::Messages().log.empty() ? "" : test::Messages().log.back().text; }
  // Returns the roster position of a player on team t, or 0 when he is not there. It also has a
  // lasting effect: team t stays loaded in slot 1, and the tests rely on that when they read
  // League.SlotTeam[1] and the slot 1 ratings afterwards.
  int SlotOf(int t, const std::string& name) {
    test::LoadTeamInto(t, 1);
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == t && Trim(League.SlotPlayerIds[1][p].FullName) == name) return p;
    return 0;
  }
  static std::string StatsFile(const std::string& name) { return ProviderFolder(StatsFolderName) + name; }
  // Creates the provider's folder first and ends the lines with CR LF. A second call under the
  // same name replaces the file.
  static void WriteStatsFile(const std::string& name, const std::vector<std::string>& lines) {
    test::MakeFolders(ProviderFolder(StatsFolderName));
    WriteFileBytes(StatsFile(name), test::CrLf(lines));
  }
};

// A conversion record: team, names, position, games, starts and further fields.
std::string ConversionRow(const std::string& team, const std::string& last, const std::string& first,
                          const std::string& position, int games, int starts, std::map<int, std::string> more = {}) {
  // Fields 2 to 7 are set from the arguments and win over the same keys in `more`, whereas fields
  // 58 and 59, read as age and uniform number, get their defaults only when the caller gave none.
  more[2] = team;
  more[3] = last;
  more[4] = first;
  more[5] = position;
  more[6] = std::to_string(games);
  more[7] = std::to_string(starts);
  if (!more.count(58)) more[58] = "25";
  if (!more.count(59)) more[59] = "10";
  return StatsLine(60, more);
}

// The first team code in the file becomes team 2 and the next one team 3, while team 1 has to come
// through untouched.
TEST_F(StatsTools, TheConversionBuildsTeamsFromTwoWithDefaultRatings) {
  // The list decides the short names checked below: Smith is on it, in another letter case, and
  // gets his initial as "Smith,J", while Backer is not and stays "Backer".
  FrequentSurnames = {"SMITH"};
  WriteFileBytes(Folders.LeagueFolder + "TAMSELBREVICKFB.TXT",
                 test::CrLf({ConversionRow("AAA", "End", "Ed", "DE", 10, 5, {{31, "8"}, {8, "7.9"}, {58, "27 yrs"}}),
                             ConversionRow("AAA", "Corner", "Cy", "CB", 16, 16),
                             ConversionRow("AAA", "Smith", "Joe", "G", 16, 7),
                             ConversionRow("BBB", "Backer", "Bo", "LB", 16, 16, {{29, "100"}}),
                             ConversionRow("BBB", "Nose", "Ned", "NT", 0, 0),
                             ConversionRow("BBB", "Kicker", "Kip", "K", 16, 0, {{37, "3"}, {41, "2"}})}));
  test::LoadTeamInto(1, 1);
  // Team 1's roster file and its record in TEAMS are kept as raw bytes, so that any change by the
  // command shows, even in fields no test names.
  const std::string team1 = ReadFileBytes(Folders.LeagueFolder + RosterFileName(1)).value_or("");
  RecordFile teams(Folders.LeagueFolder + "TEAMS", TeamRecord::RecordLength);
  const std::vector<uint8_t> team1Record = teams.Read(1);
  DataToolClicked("CONVERSIONCommand");
  EXPECT_EQ(LastMessage(),
            "Complete! Be sure to check receiver ratings,Short, breakaway, pressure, audible after Halvek's work!");
  // The fallback here is "x" but was "" above, so a roster file missing both before and after
  // fails the check instead of comparing equal.
  EXPECT_EQ(ReadFileBytes(Folders.LeagueFolder + RosterFileName(1)).value_or("x"), team1);
  EXPECT_EQ(RecordFile(Folders.LeagueFolder + "TEAMS", TeamRecord::RecordLength).Read(1), team1Record);

  // Loads the league again from its files, so the city names come from what the conversion saved.
  LoadLeague();
  EXPECT_EQ(Trim(League.TeamCityNames[2]), "AAA");
  EXPECT_EQ(Trim(League.TeamCityNames[3]), "BBB");
  int p = SlotOf(2, "End,Ed");
  // Stops the test here if the player is missing, because p indexes all the arrays below.
  ASSERT_EQ(p, 1);
  EXPECT_EQ(League.SlotTeam[1].SeasonYear, 2020);
  EXPECT_EQ(League.SlotTeam[1].Abbreviation, "AAA");
  // v = 3 from the starts, raised to 5 by the sacks.
  EXPECT_EQ(League.SlotPlayerRatings[1][p].RunDefense, 4);
  EXPECT_EQ(League.SlotPlayerRatings[1][p].PassRush, 1);
  // Field 8 held "7.9": the fraction is dropped, not rounded up to 8.
  EXPECT_EQ(League.SlotPlayerStats[1][1][p].Fumbles, 7);
  EXPECT_EQ(League.SlotPlayerStats[1][1][p].Sacks, 8);
  EXPECT_EQ(League.SlotPlayerStats[1][1][p].Games, 10);
  // The season is stored as its distance from 1850, here 170.
  EXPECT_EQ(League.SlotPlayerStats[1][1][p].SeasonYearOffset, 2020 - 1850);
  // Only the leading number of "27 yrs" counts.
  EXPECT_EQ(League.SlotPlayerIds[1][p].Age, 27);
  EXPECT_EQ(League.SlotPlayerIds[1][p].GamesStarted, 5);
  EXPECT_EQ(League.SlotPlayerIds[1][p].UniformNumber, 10);
  p = SlotOf(2, "Corner,Cy");
  // A starter in all 16 games has v = 6, which a cornerback gets whole as pass defense.
  EXPECT_EQ(League.SlotPlayerRatings[1][p].PassDefense, 6);
  p = SlotOf(2, "Smith,Joe");
  EXPECT_EQ(League.SlotPlayerIds[1][p].RunBlockingBase, 3);
  EXPECT_EQ(League.SlotPlayerIds[1][p].PassBlockingBase, 3);
  EXPECT_EQ(League.SlotPlayerIds[1][p].ShortName, "Smith,J");
  EXPECT_EQ(League.SlotTeam[1].Abbreviation, "AAA");
  // AAA has three rows, so exactly three slots may carry team number 2. A player left over from
  // the team's former roster would raise the count.
  int own = 0;
  for (int s = 1; s <= RosterSize; ++s) own += League.SlotPlayerIds[1][s].TeamNumber == 2 ? 1 : 0;
  EXPECT_EQ(own, 3);

  p = SlotOf(3, "Backer,Bo");
  // The file's position codes are translated: LB is stored as OLB, and NT further down as DT.
  EXPECT_EQ(League.SlotPlayerIds[1][p].DefensePosition, "OLB");
  EXPECT_EQ(League.SlotPlayerRatings[1][p].RunDefense, 4);
  EXPECT_EQ(League.SlotPlayerRatings[1][p].PassDefense, 2);
  EXPECT_EQ(League.SlotPlayerIds[1][p].ShortName, "Backer");
  // No games: the starts terms count 0 and v is raised to 3.
  p = SlotOf(3, "Nose,Ned");
  EXPECT_EQ(League.SlotPlayerIds[1][p].DefensePosition, "DT");
  EXPECT_EQ(League.SlotPlayerRatings[1][p].RunDefense, 3);
  // Both kinds of returns replace the kicker's code, after which he gets no kickoff rating.
  p = SlotOf(3, "Kicker,Kip");
  EXPECT_EQ(League.SlotPlayerIds[1][p].SpecialTeamsPosition, "RET");
  // A converted team gets plain colors, white at home and black on the road.
  EXPECT_EQ(League.TeamMiscRecords[3].HomeBackColor, 0xFFFFFF);
  EXPECT_EQ(League.TeamMiscRecords[3].RoadBackColor, 0);
}

TEST_F(StatsTools, TheBaseValueTable) {
  // One player row and the ratings expected from it; the tackles go into field 29.
  struct Case {
    int games, starts, tackles;
    const char* defense;
    int runDefense, passDefense, passRush;
  };
  // v: 6 for every start; 2 raised to 6 by 100 tackles; 4 for one start in sixteen games; 1
  // raised to 3; 6 held to 5 under eight starts; 3 raised to 4 by 60 tackles.
  const Case cases[] = {{16, 16, 0, "LB", 4, 2, 2}, {16, 4, 100, "LB", 4, 2, 2}, {16, 1, 0, "LB", 3, 1, 1},
                        {6, 1, 0, "LB", 2, 1, 1},   {7, 7, 0, "S", 0, 5, 1},     {16, 9, 60, "S", 0, 4, 1}};
  std::vector<std::string> lines;
  // All rows share one team code, so they land on team 2 in file order and row i is found at
  // roster position i + 1.
  for (std::size_t i = 0; i < std::size(cases); ++i)
    lines.push_back(ConversionRow("AAA", "P" + std::to_string(i), "X", cases[i].defense, cases[i].games,
                                  cases[i].starts, {{29, std::to_string(cases[i].tackles)}}));
  WriteFileBytes(Folders.LeagueFolder + "TAMSELBREVICKFB.TXT", test::CrLf(lines));
  StatsConversionCommand();
  test::LoadTeamInto(2, 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const PlayerRatings& r = League.SlotPlayerRatings[1][static_cast<int>(i) + 1];
    // For the linebackers v = 6, 4 and 3 come out as 4/2/2, 3/1/1 and 2/1/1 for run, pass and
    // rush. The safeties get v itself as pass defense, 5 and 4, and no run defense.
    EXPECT_EQ(r.RunDefense, cases[i].runDefense);
    EXPECT_EQ(r.PassDefense, cases[i].passDefense);
    EXPECT_EQ(r.PassRush, cases[i].passRush);
  }
}

TEST_F(StatsTools, ADamagedConversionFileChangesNothing) {
  // A snapshot of the whole league folder, compared once after all three failures, so a partial
  // write by any of them is caught.
  const auto before = test::LeagueFolderFiles();
  StatsConversionCommand();
  EXPECT_EQ(LastMessage(), "The STATS file " + Folders.LeagueFolder + "TAMSELBREVICKFB.TXT could not be read (it is not there).");
  const std::string path = Folders.LeagueFolder + "TAMSELBREVICKFB.TXT";
  WriteFileBytes(path, test::CrLf({ConversionRow("AAA", "End", "Ed", "DE", 10, 5, {{13, "lots"}})}));
  StatsConversionCommand();
  EXPECT_EQ(LastMessage(), "The STATS file " + path + ": line 1 holds lots as field 13.");
  // Six fields and then the end of the file, where a record needs 60.
  WriteFileBytes(path, "1,AAA,End,Ed,DE,10\r\n");
  StatsConversionCommand();
  EXPECT_EQ(LastMessage(), "The STATS file " + path + " ends within a player record of 60 fields.");
  // The input lies in the league folder itself and would count as a difference from the snapshot.
  DeleteFile(path);
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

// Adds a name shared by two teams, which shows whether an import matches by name and team or by
// name alone.
class StatsPlayerImports : public StatsTools {
 protected:
  void SetUp() override {
    StatsTools::SetUp();
    // Two players of one name on teams 1 and 2; team 1 is the league's "NYA".
    test::LoadTeamInto(1, 1);
    // StatsTeamCode turns the provider's NYJ into NYA, so rows marked NYJ belong to this team.
    League.SlotTeam[1].Abbreviation = "NYA";
    League.SlotPlayerIds[1][1].FullName = "Twin,Tom";
    League.SlotPlayerIds[1][2].FullName = "Alone,Al";
    // Plays that no row will confirm: the play data import has to reset them to 0.
    League.SlotPlayerUsage[1][2].OffensivePlays = 400;
    League.SlotPlayerUsage[1][2].PlaysMarker = 99;
    // Must come before the next load, which puts team 2 into the same slot and would discard these
    // edits.
    test::SaveTeamFrom(1, 1);
    test::LoadTeamInto(2, 1);
    League.SlotPlayerIds[1][1].FullName = "Twin,Tom";
    test::SaveTeamFrom(2, 1);
    team2 = Trim(League.SlotTeam[1].Abbreviation);
  }
  // Team 2's own abbreviation as the fixture league has it, for rows that need no code replaced.
  std::string team2;
};

TEST_F(StatsPlayerImports, PlayDataMatchesNameAndTeamWithTheTeamCodesReplaced) {
  // The first line holds column titles and matches no player. "nyj" in small letters must still
  // find team 1, and both rows name Tom Twin, so only the team code in field 45 tells them apart.
  WriteStatsFile("NFL-PLAYER-STATS-2020.csv",
                 {StatsLine(244, {{17, "First"}, {18, "Last"}, {45, "Team"}}),
                  StatsLine(244, {{17, "Tom"}, {18, "Twin"}, {45, "nyj"}, {63, "512"}, {64, "3"}, {131, "4"}}),
                  StatsLine(244, {{17, "Tom"}, {18, "Twin"}, {45, team2}, {63, "20"}, {64, "300.5"}, {131, "1"}})});
  DataToolClicked("ImportSTATSPlayDataCommand");
  EXPECT_EQ(LastMessage(), "Done!");
  test::LoadTeamInto(1, 1);
  EXPECT_EQ(League.SlotPlayerUsage[1][1].OffensivePlays, 512);
  EXPECT_EQ(League.SlotPlayerUsage[1][1].DefensivePlays, 3);
  EXPECT_EQ(League.SlotPlayerUsage[1][1].Penalties, 4);
  // No row: no plays or penalties, the whole season.
  EXPECT_EQ(League.SlotPlayerUsage[1][2].OffensivePlays, 0);
  EXPECT_EQ(League.SlotPlayerUsage[1][2].Penalties, 0);
  EXPECT_EQ(League.SlotPlayerUsage[1][2].FirstGameAvailable, 1);
  EXPECT_EQ(League.SlotPlayerUsage[1][2].LastGameAvailable, 99);
  test::LoadTeamInto(2, 1);
  EXPECT_EQ(League.SlotPlayerUsage[1][1].OffensivePlays, 20);
  EXPECT_EQ(League.SlotPlayerUsage[1][1].DefensivePlays, 300);  // a half to the even neighbour
}

TEST_F(StatsPlayerImports, RosterDataFallsBackToTheNameAlone) {
  // This file has no title line, so its first line has to be read as a player. Height in inches is
  // field 42, weight 43, college 62, and the draft's round, slot and year are 76, 77 and 79.
  WriteStatsFile("NFL-ALL-ROSTER-2020.csv",
                 {StatsLine(85, {{18, "NYJ"}, {29, "Tom"}, {30, "Twin"}, {42, "74"}, {43, "215"}, {62, "Coastal"},
                                 {76, "2"}, {77, "17"}, {79, "2016"}})});
  DataToolClicked("ImportSTATSCollegeHeightWeightCommand");
  EXPECT_EQ(LastMessage(), "Done!");
  test::LoadTeamInto(1, 1);
  const PlayerUsage& u = League.SlotPlayerUsage[1][1];
  // 74 inches are 6 feet and 2 inches.
  EXPECT_EQ(u.HeightFeet, 6);
  EXPECT_EQ(u.HeightInches, 2);
  EXPECT_EQ(u.Weight, 215);
  EXPECT_EQ(u.College, "Coastal");
  EXPECT_EQ(u.DraftRound, 2);
  EXPECT_EQ(u.DraftSlot, 17);
  EXPECT_EQ(u.DraftYear, 2016);
}

TEST_F(StatsPlayerImports, OneSalaryRowServesBothPlayersOfTheName) {
  // The row names no team, so the salary goes to every Twin,Tom in the league.
  WriteStatsFile("NFL-SALARY-2020.csv", {StatsLine(31, {{19, "Tom"}, {20, "Twin"}, {31, "1250000"}})});
  DataToolClicked("STATSSalaryCommand");
  EXPECT_EQ(LastMessage(), "Done!");
  test::LoadTeamInto(1, 1);
  EXPECT_EQ(League.SlotPlayerUsage[1][1].SalaryCopy, 1250000);
  test::LoadTeamInto(2, 1);
  EXPECT_EQ(League.SlotPlayerUsage[1][1].SalaryCopy, 1250000);
}

TEST_F(StatsPlayerImports, AMissingOrCutShortSalaryFileWritesNothing) {
  const auto before = test::LeagueFolderFiles();
  StatsSalaryCommand();
  EXPECT_EQ(LastMessage(), "The STATS file " + StatsFile("NFL-SALARY-2020.csv") + " could not be read (it is not there).");
  // The first row is complete and matches two players, yet nothing may be saved, because the
  // second row breaks off after three fields.
  WriteStatsFile("NFL-SALARY-2020.csv", {StatsLine(31, {{19, "Tom"}, {20, "Twin"}, {31, "5"}}), "1,2,3"});
  StatsSalaryCommand();
  EXPECT_EQ(LastMessage(), "The STATS file " + StatsFile("NFL-SALARY-2020.csv") + " ends within a row of 31 fields.");
  // Searches the whole log, since a "Done!" before the error would not be the last message.
  for (const auto& m : test::Messages().log) EXPECT_NE(m.text, "Done!");
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

TEST_F(StatsPlayerImports, AMissingPlayOrRosterFileIsReportedAndChangesNothing) {
  const auto before = test::LeagueFolderFiles();
  const struct {
    const char* control;
    const char* file;
  } tools[] = {{"ImportSTATSPlayDataCommand", "NFL-PLAYER-STATS-2020.csv"},
               {"ImportSTATSCollegeHeightWeightCommand", "NFL-ALL-ROSTER-2020.csv"}};
  // Neither file is written by this test, and the snapshot spans both commands.
  for (const auto& tool : tools) {
    SCOPED_TRACE(tool.control);
    DataToolClicked(tool.control);
    EXPECT_EQ(LastMessage(), "The STATS file " + StatsFile(tool.file) + " could not be read (it is not there).");
  }
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

// Needs no league, as the code goes in and comes out as plain text. Letter case does not matter on
// the way in, and a code without a replacement comes back in capitals.
TEST(StatsTeamCodes, TheFourCodesAndTheOthers) {
  EXPECT_EQ(StatsTeamCode("NYJ"), "NYA");
  EXPECT_EQ(StatsTeamCode("nyg"), "NYN");
  EXPECT_EQ(StatsTeamCode("LAC"), "LAA");
  EXPECT_EQ(StatsTeamCode("LAR"), "LAN");
  EXPECT_EQ(StatsTeamCode("den"), "DEN");
}

}  // namespace
}  // namespace gv
