/*
 * Checks two tools that apply provider files to a league already on disk: one corrects games and
 * plays, the other reads weekly rows for active players and starting quarterbacks. Each test first
 * renames one Harborview player, so the name in the file has a known counterpart, then writes the
 * file, queues the answers and runs the tool. Results are read after loading the team again, since
 * the tools work on the league's files. Runs that must keep nothing are judged by snapshots of the
 * league folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datatools/DataTools.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "datatools/FailingTeamSave.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "datatools/SisFiles.h"

namespace gv {
namespace {

using test::SisValues;

const std::string CorrectionFileName = "TamselBrevick_NFL_PlayerData_2025.csv";
const std::string WeeklyFileName = "NFL_WeeklyPlayerSummary_2025.csv";

// Harborview's first player of the roster renamed, and the slot he stands in.
int RenameFirstPlayer(const std::string& fullName) {
  test::LoadTeamInto(1, 1);
  int slot = 0;
  // A roster can hold rows that are not the team's own, so the first slot with team number 1 is
  // taken. The slot stays 0 if there is none, and the tests rely on the fixture having one.
  for (int p = 1; p <= RosterSize && slot == 0; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber == 1) slot = p;
  League.SlotPlayerIds[1][slot].FullName = fullName;
  test::SaveTeamFrom(1, 1);
  return slot;
}

class SisCorrections : public test::LeagueFixture {
 protected:
  void Run(const std::vector<SisValues>& rows, std::vector<MsgAnswer> answers) {
    test::WriteSisFile(CorrectionFileName, test::SisFileText(rows));
    // Answers are used in the order the questions come, so the list must follow the tool's own
    // sequence.
    for (MsgAnswer a : answers) test::Messages().answers.push_back(a);
    CorrectSisGamesAndPlays();
  }
  std::string LastMessage() { return test::Messages().log.empty() ? "" : test::Messages().log.back().text; }
};

// The stored "Smith" begins the file's "Smithson", and "Jon" is the first three letters of
// "Jonathan", so both names count as one player.
TEST_F(SisCorrections, TheProviderNameMatchesByTheStoredLastNameAndThreeLettersOfTheFirst) {
  const int slot = RenameFirstPlayer("Smith,Jon");
  Run({{{"Team", "Harborview Mariners"}, {"LastName", "Smithson"}, {"FirstName", "Jonathan"}, {"Games", "8"},
        {"GamesStarted", "6"}, {"OffPlays", "990"}, {"STPlays", "10"}, {"Position", "QB"}, {"Age", "99"}}},
      {MsgAnswer::Yes});
  EXPECT_EQ(LastMessage(), "Done!");
  test::LoadTeamInto(1, 1);
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][1][slot].Games, 8);
  EXPECT_EQ(League.SlotPlayerIds[1][slot].GamesStarted, 6);
  EXPECT_NE(League.SlotPlayerIds[1][slot].Age, 99);  // the biography's age is not corrected
  EXPECT_EQ(League.SlotPlayerTraits[1][slot].Durability, 5);  // 8 of 17 games
  EXPECT_EQ(League.SlotPlayerTraits[1][slot].DurabilityTrend, 'e');  // 1,001 plays in 8 games
}

TEST_F(SisCorrections, AnUnmatchedNameAsksAndNoEndsTheToolWithNothingChanged) {
  RenameFirstPlayer("Smith,Jon");
  const auto before = test::LeagueFolderFiles();
  // Here the file's last name is the shorter one. "Smi" does not contain the whole stored "Smith",
  // so there is no match. Yes starts the tool, and No answers the question about the missing name.
  Run({{{"Team", "Harborview Mariners"}, {"LastName", "Smi"}, {"FirstName", "Jon"}, {"Games", "8"}}},
      {MsgAnswer::Yes, MsgAnswer::No});
  EXPECT_EQ(LastMessage(), "Missing Smi,Jon Harborview");
  EXPECT_EQ(test::LeagueFolderFiles(), before);
}

// The last team's roster cannot be written (a folder has the name its new file is made under),
// after the corrected player's team and the teams before it were saved: the tool says so
// instead of "Done!", and every file of the league is as it was.
TEST_F(SisCorrections, ASaveThatFailsAtTheLastTeamKeepsNothing) {
  RenameFirstPlayer("Smith,Jon");
  const auto before = test::LeagueFolderFiles();
  test::MakeTeamSaveFail(test::FixtureLeagueTeams);
  // A second snapshot, taken once the obstacle is in place, so the tool is measured against the
  // folder as it found it. The last check shows that placing the obstacle changed no file either.
  const auto withLink = test::LeagueFolderFiles();
  Run({{{"Team", "Harborview Mariners"}, {"LastName", "Smithson"}, {"FirstName", "Jonathan"}, {"Games", "8"}}},
      {MsgAnswer::Yes});
  EXPECT_NE(LastMessage(), "Done!");
  EXPECT_NE(LastMessage().find("Nothing of it was kept"), std::string::npos) << LastMessage();
  EXPECT_EQ(test::ChangedFiles(withLink, test::LeagueFolderFiles()), std::vector<std::string>{});
  EXPECT_EQ(test::ChangedFiles(before, withLink), std::vector<std::string>{});
}

TEST_F(SisCorrections, AFirstNameExceptionFindsThePlayerUnderTheRostersForm) {
  const int slot = RenameFirstPlayer("Quill,J.T.");
  // The pair holds a last name and the first name the roster uses for it. "John" and "J.T." share
  // no first three letters, so the usual match would fail.
  DataTools.SisFirstNameExceptions = {{"Quill", "J.T."}};
  Run({{{"Team", "Harborview Mariners"}, {"LastName", "Quill"}, {"FirstName", "John"}, {"Games", "17"}}},
      {MsgAnswer::Yes});
  EXPECT_EQ(LastMessage(), "Done!");
  test::LoadTeamInto(1, 1);
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][1][slot].Games, 17);
  EXPECT_EQ(League.SlotPlayerTraits[1][slot].Durability, 10);
}

class SisWeekly : public test::LeagueFixture {};

// Builds the ten fields of the heading used below, with week, player, team and quarterback start
// filled in. The name runs first name first, "Jon Smith", while the roster has "Smith,Jon".
std::string WeeklyLine(int week, const std::string& name, const std::string& team, int start) {
  return "1," + std::to_string(week) + ",x,\"" + name + "\",x,\"" + team + "\",x,x,x," + std::to_string(start) +
         "\r\n";
}

TEST_F(SisWeekly, EachWeeksRowsMakeThePlayerActiveAndNameTheStartingQuarterback) {
  const int slot = RenameFirstPlayer("Smith,Jon");
  std::string text = "Id,Week,Date,Player,Pos,Team,Opp,Snaps,Result,QBStart\r\n";
  for (int week = 1; week <= 10; ++week)
    text += WeeklyLine(week, "Jon Smith", "Harborview Mariners", week == 3 ? 1 : 0);
  // Another team's row of the same name changes nothing for Harborview.
  text += WeeklyLine(12, "Jon Smith", "Ironton Forgers", 1);
  test::WriteSisFile(WeeklyFileName, text);
  test::Messages().answers.push_back(MsgAnswer::Yes);
  ImportSisWeekly();
  EXPECT_EQ(test::Messages().log.back().text, "DONE");
  // The heading line is counted too: 1 + 10 Harborview rows + 1 Ironton row.
  EXPECT_EQ(DataTools.ImportRowCount, 12);

  test::LoadTeamInto(1, 1);
  const auto& days = League.SlotPlayerTraits[1][slot].GameDayList;
  for (int week = 1; week <= 20; ++week) {
    SCOPED_TRACE(week);
    // Weeks 1 to 10 have a row and stay 0, weeks 11 to 17 have none and get 13, and later weeks
    // are not marked. Week 12 would be 0 if the Ironton row had been taken for Harborview's
    // player.
    EXPECT_EQ(days[week], week >= 11 && week <= 17 ? 13 : 0);
  }
  const auto& starters = League.GamePlans[1].StartingQuarterbacks;
  // The entry is the player's roster slot, with 0 for a week without a named starter. Ironton's
  // start in week 12 must not appear here.
  for (int week = 1; week <= 20; ++week) EXPECT_EQ(starters[week], week == 3 ? slot : 0) << week;
}

TEST_F(SisWeekly, AnInitialsFirstNameMatchesWithoutItsFinalFullStop) {
  const int slot = RenameFirstPlayer("Quill,J.T.");
  test::WriteSisFile(WeeklyFileName, "Id,Week,Date,Player,Pos,Team,Opp,Snaps,Result,QBStart\r\n" +
                                         WeeklyLine(2, "J.T Quill", "Harborview Mariners", 0));
  test::Messages().answers.push_back(MsgAnswer::Yes);
  ImportSisWeekly();
  test::LoadTeamInto(1, 1);
  // Only week 2 has a row, so 13 in week 1 beside 0 in week 2 shows that "J.T" was matched to the
  // stored "J.T.".
  EXPECT_EQ(League.SlotPlayerTraits[1][slot].GameDayList[1], 13);
  EXPECT_EQ(League.SlotPlayerTraits[1][slot].GameDayList[2], 0);
}

}  // namespace
}  // namespace gv
