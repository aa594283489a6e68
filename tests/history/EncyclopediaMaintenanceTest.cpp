// Maintenance of the stored seasons: deleting a year, found records or everything, correcting
// names and abbreviations, renaming encyclopedias.
#include <gtest/gtest.h>

#include "history/EncyclopediaMaintenance.h"
#include "history/EncyclopediaState.h"
#include "history/EncyclopediaTestData.h"
#include "players/PlayerWindowState.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

using test::AppendSeasons;
using test::AppendTeams;
using test::Messages;
using test::PlayerSeason;
using test::TeamSeason;

// Starts each test with the index marked as loaded, so that a later 0 proves the operation itself
// dropped the index.
class Maintenance : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseEncyclopedia();
    PlayerWindow.EncyclopediaIndexLoaded = 1;
  }
  // Reads one season group by its number, counted from 1. The file is opened anew on each call, so
  // the checks see what is stored and not what an operation holds in memory.
  static EncyclopediaGroup Group(int64_t g) {
    RecordFile file(EncyclopediaFilePath(""), PlayerRecordLength);
    EncyclopediaGroup out;
    ReadEncyclopediaGroup(file, g, out);
    return out;
  }
  // The team file's counterpart of Group: one record of 420 bytes per team season, also counted
  // from 1.
  static TeamRecord Team(int64_t i) {
    RecordFile file(EncyclopediaFilePath("-Team"), 420);
    TeamRecord t;
    file.ReadRecord(i, t);
    return t;
  }
};

TEST_F(Maintenance, DeleteYearAcceptsOnly1876To2050) {
  struct Case {
    const char* text;
    bool accepted;
  };
  const Case cases[] = {{"1875", false}, {"1876", true}, {"2050", true}, {"2051", false}, {"", false}, {"abc", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Messages().log.clear();
    // Answering No separates the two outcomes without deleting anything: an accepted year gets as
    // far as the question and returns Declined, a bad one is refused before it.
    Messages().answers = {MsgAnswer::No};
    const MaintenanceResult r = DeleteYear(c.text);
    if (c.accepted) {
      EXPECT_EQ(r, MaintenanceResult::Declined);
      EXPECT_EQ(Messages().log.at(0).text, "Delete all found records for " + std::string(c.text) + "?");
    } else {
      EXPECT_EQ(r, MaintenanceResult::Refused);
      ASSERT_EQ(Messages().log.size(), 1u);
      EXPECT_EQ(Messages().log[0].text, "Enter A Valid Year!");
      EXPECT_EQ(Messages().log[0].title, "Invalid Choice!");
    }
  }
  // The caption takes the digits at the start of the text and ignores what follows them.
  EXPECT_EQ(DeleteYearCaption("1985abc"), "Delete 1985?");
}

TEST_F(Maintenance, DeletingAYearMarksItsSeasonsAndKeepsTheFileLength) {
  AppendSeasons({PlayerSeason("A,One", 1985), PlayerSeason("B,One", 1986), PlayerSeason("C,One", 1985)});
  AppendTeams({TeamSeason("Boston", "BOS", 1985), TeamSeason("Chicago", "CHI", 1986)});
  const int64_t length = test::PlayerFileBytes();
  // Gives the grid more rows than its heading, so that the fall to one row after the deletion can
  // be seen.
  Encyclopedia.Grid.SetRows(5);
  Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  EXPECT_EQ(DeleteYear("1985"), MaintenanceResult::Done);
  // Deleting blanks fields in place and does not close the gap. The groups behind keep their
  // numbers, which is why group 2 is still the 1986 season below.
  EXPECT_EQ(test::PlayerFileBytes(), length);
  // A deleted player group is recognised by team number 0 and year offset 0.
  EXPECT_EQ(Group(1).Id.TeamNumber, 0);
  EXPECT_EQ(Group(1).Real.SeasonYearOffset, 0);
  EXPECT_EQ(Group(2).Id.TeamNumber, 1);
  EXPECT_EQ(Group(3).Id.TeamNumber, 0);
  // For a team record the year alone marks the deletion; the location name stays readable in the
  // file.
  EXPECT_EQ(Team(1).SeasonYear, 0);
  EXPECT_EQ(Trim(Team(1).LocationName), "Boston");
  EXPECT_EQ(Team(2).SeasonYear, 1986);
  EXPECT_EQ(Encyclopedia.SeasonsIncludedList,
            (std::vector<std::string>{"1986 (1 Players, 1 Teams)", "Seasons: All 1"}));
  EXPECT_EQ(Encyclopedia.Grid.Rows(), 1);
  EXPECT_EQ(PlayerWindow.EncyclopediaIndexLoaded, 0);
  EXPECT_EQ(Messages().log.back().text, "Year Deleted!");
  // Adding the year again appends behind the deleted groups.
  AppendSeasons({PlayerSeason("A,One", 1985)});
  // One group takes 700 bytes. The freed groups 1 and 3 are not used again, so a file of three
  // groups grows to four.
  EXPECT_EQ(test::PlayerFileBytes(), length + 700);
}

TEST_F(Maintenance, DeleteFoundRecordsTakesOnlyTheLastPlayerSearch) {
  AppendSeasons({PlayerSeason("A,One", 1985), PlayerSeason("B,One", 1985), PlayerSeason("C,One", 1985)});
  EncyclopediaState& e = Encyclopedia;
  // Rows of a team search (or none) delete nothing.
  e.Grid.SetRows(3);
  e.EncyclopediaMatchRecords = {1, 2};
  e.EncyclopediaMatchCount = 2;
  // Rows and match numbers are both present here, yet the flag decides. Without it, numbers found
  // by a team search would be taken for player groups and the wrong seasons deleted.
  e.MatchesFromPlayerSearch = false;
  EXPECT_EQ(DeleteFoundRecords(), MaintenanceResult::Refused);
  EXPECT_EQ(Messages().log.back().text, "No Records Found!");
  EXPECT_EQ(Group(1).Id.TeamNumber, 1);
  // Rows of a player search: their groups (and no group number below 1).
  e.EncyclopediaMatchRecords = {3, 0};
  e.MatchesFromPlayerSearch = true;
  Messages().answers = {MsgAnswer::Yes};
  EXPECT_EQ(DeleteFoundRecords(), MaintenanceResult::Done);
  // The number in the question is the match count, so the entry 0 is counted although no group is
  // marked for it. The question is also the last message: unlike DeleteYear, success is not
  // announced.
  EXPECT_EQ(Messages().log.back().text, "Delete 2 Record(s)?");
  EXPECT_EQ(Group(1).Id.TeamNumber, 1);
  EXPECT_EQ(Group(2).Id.TeamNumber, 1);
  EXPECT_EQ(Group(3).Id.TeamNumber, 0);
  EXPECT_EQ(e.Grid.Rows(), 1);
  EXPECT_EQ(PlayerWindow.EncyclopediaIndexLoaded, 0);
}

TEST_F(Maintenance, EraseCutsPlayerAndTeamFilesButKeepsCareers) {
  AppendSeasons({PlayerSeason("A,One", 1985)});
  AppendTeams({TeamSeason("Boston", "BOS", 1985)});
  ASSERT_TRUE(WriteFileBytes(EncyclopediaFilePath("-Career-TOT"), std::string(500, 'c')));
  // Erasing asks twice, and a No to the second question must still leave the files whole.
  Messages().answers = {MsgAnswer::Yes, MsgAnswer::No};
  EXPECT_EQ(EraseEncyclopedia(), MaintenanceResult::Declined);
  EXPECT_EQ(test::PlayerFileBytes(), 700);
  Messages().answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  EXPECT_EQ(EraseEncyclopedia(), MaintenanceResult::Done);
  // The player and team files are cut to length 0, while the career file keeps its 500 bytes.
  EXPECT_EQ(test::PlayerFileBytes(), 0);
  EXPECT_EQ(FileLength(EncyclopediaFilePath("-Team")), 0);
  EXPECT_EQ(FileLength(EncyclopediaFilePath("-Career-TOT")), 500);
  EXPECT_EQ(Encyclopedia.SeasonsIncludedList, std::vector<std::string>{"None"});
}

TEST_F(Maintenance, PlayerNameChangeMatchesCaseIncluded) {
  // Names are stored as "Last,First". The second season differs from the others in case alone and
  // so must stay as it is.
  AppendSeasons({PlayerSeason("Doe,John", 1985), PlayerSeason("DOE,JOHN", 1986), PlayerSeason("Doe,John", 1987)});
  Messages().answers = {MsgAnswer::Yes};
  // The arguments run current first, current last, new first, new last name. Blanks around a box's
  // text are dropped before matching, so " John " finds "Doe,John".
  EXPECT_EQ(EditEncyclopediaPlayerNames(" John ", "Doe", "Johnny", "Doe-Smith"), MaintenanceResult::Done);
  EXPECT_EQ(Messages().log[0].text, "Confirm: Change All Players With 'John Doe' to 'Johnny Doe-Smith'");
  EXPECT_EQ(Trim(Group(1).Id.FullName), "Doe-Smith,Johnny");
  EXPECT_EQ(Trim(Group(2).Id.FullName), "DOE,JOHN");
  EXPECT_EQ(Trim(Group(3).Id.FullName), "Doe-Smith,Johnny");
  EXPECT_EQ(Messages().log.back().text, "Modification Complete!");
  EXPECT_EQ(PlayerWindow.EncyclopediaIndexLoaded, 0);
}

TEST_F(Maintenance, PlayerNameChangeChecksEveryBoxInOrder) {
  struct Case {
    const char *cf, *cl, *nf, *nl, *message;
  };
  // A box holding just blanks counts as empty. The third case leaves both new names empty and
  // expects the first-name message, which shows that checking stops at the first empty box.
  const Case cases[] = {{" ", "Doe", "A", "B", "You Must Specify A First Name!"},
                        {"John", "", "A", "B", "You Must Specify A Last Name!"},
                        {"John", "Doe", "", "", "You Must Specify A New First Name!"},
                        {"John", "Doe", "A", "  ", "You Must Specify A New Last Name!"}};
  for (const Case& c : cases) {
    Messages().log.clear();
    EXPECT_EQ(EditEncyclopediaPlayerNames(c.cf, c.cl, c.nf, c.nl), MaintenanceResult::Refused);
    ASSERT_EQ(Messages().log.size(), 1u);
    EXPECT_EQ(Messages().log[0].text, c.message);
    EXPECT_EQ(Messages().log[0].title, c.message);
  }
}

TEST_F(Maintenance, AbbreviationChangeKeepsToItsYears) {
  // The years 1959 and 1970 lie just outside the range 1960 to 1969, whose two ends are included.
  // NYG in 1965 has a fitting year but another team.
  AppendSeasons({PlayerSeason("A,One", 1959, 1, 27, "bal"), PlayerSeason("B,One", 1960, 1, 27, "BAL"),
                 PlayerSeason("C,One", 1969, 1, 27, "BAL"), PlayerSeason("D,One", 1970, 1, 27, "BAL"),
                 PlayerSeason("E,One", 1965, 1, 27, "NYG")});
  AppendTeams({TeamSeason("Baltimore", "BAL", 1959), TeamSeason("Baltimore", "Bal", 1965)});
  Messages().answers = {MsgAnswer::Yes};
  // Unlike player names, abbreviations match whatever their case, and the leading blank is
  // dropped: " bal" changes "BAL" and "Bal". Group 1 keeps "bal" because of its year, not its
  // spelling.
  EXPECT_EQ(EditEncyclopediaTeamAbbreviations(" bal", "IND", "1960", "1969"), MaintenanceResult::Done);
  const char* expected[] = {"bal", "IND", "IND", "BAL", "NYG"};
  for (int g = 1; g <= 5; ++g) EXPECT_EQ(Group(g).Ratings.TeamAbbreviation, expected[g - 1]) << g;
  EXPECT_EQ(Team(1).Abbreviation, "BAL");
  EXPECT_EQ(Team(2).Abbreviation, "IND");
  // Both year boxes at 0: every season.
  Messages().answers = {MsgAnswer::Yes};
  // A range of 0 to 0 lifts the year limit, so the 1959 and 1970 seasons passed over before now
  // change too.
  EXPECT_EQ(EditEncyclopediaTeamAbbreviations("BAL", "XY", "0", "0"), MaintenanceResult::Done);
  EXPECT_EQ(Group(1).Ratings.TeamAbbreviation, "XY");
  EXPECT_EQ(Group(4).Ratings.TeamAbbreviation, "XY");
  EXPECT_EQ(Team(1).Abbreviation, "XY");
}

TEST_F(Maintenance, AbbreviationChangeNeedsBothBoxes) {
  Messages().log.clear();
  EXPECT_EQ(EditEncyclopediaTeamAbbreviations("BAL", "  ", "0", "9999"), MaintenanceResult::Refused);
  EXPECT_EQ(Messages().log.back().text, "You Must Specify A New Abbreviation!");
  EXPECT_EQ(EditEncyclopediaTeamAbbreviations(" ", "IND", "0", "9999"), MaintenanceResult::Refused);
  EXPECT_EQ(Messages().log.back().text, "You Must Specify A Current Abbreviation!");
}

TEST_F(Maintenance, RenamingCopiesTheFilesAndRefusesBadNames) {
  AppendSeasons({PlayerSeason("A,One", 1985)});
  AppendTeams({TeamSeason("Boston", "BOS", 1985)});
  BeginEditEncyclopediaNames();
  OneBased<std::string, 50> boxes;
  // Boxes start with the current names, so just the ones altered below ask for a rename.
  for (int k = 1; k <= 50; ++k) boxes[k] = EncyclopediaName(k);
  boxes[1] = "  Renamed Book ";
  boxes[2] = "1 below three";
  boxes[3] = "..\\escape";
  boxes[4] = "Book 5";  // used by slot 5
  boxes[6] = "";
  // A refused name does not stop the others: slot 1 is renamed, slots 2, 3, 4 and 6 keep their
  // names, and the result is still Done.
  EXPECT_EQ(SaveEncyclopediaNames(boxes), MaintenanceResult::Done);
  EXPECT_EQ(EncyclopediaName(1), "Renamed Book");
  // The settings hold the name padded to 25 characters, whereas EncyclopediaName returns it
  // trimmed.
  EXPECT_EQ(ProgramSettings.EncyclopediaNames[1], PadField("Renamed Book", 25));
  EXPECT_EQ(EncyclopediaName(2), "Book 2");
  EXPECT_EQ(EncyclopediaName(3), "Book 3");
  EXPECT_EQ(EncyclopediaName(4), "Book 4");
  EXPECT_EQ(EncyclopediaName(6), "Book 6");
  // The path now follows the new name of the encyclopedia in use, so these lengths prove that one
  // player group and one team record were copied.
  EXPECT_EQ(FileLength(EncyclopediaFilePath("")), 700);
  EXPECT_EQ(FileLength(EncyclopediaFilePath("-Team")), 420);
  EXPECT_EQ(FileLength(EncyclopediaFilePathFor("Test Book", "")), 700);  // the old files stay
  EXPECT_FALSE(FileExists(EncyclopediaFilePath("-Career-TOT")));
}

TEST_F(Maintenance, RenamingOntoExistingFilesAsksFirst) {
  AppendSeasons({PlayerSeason("A,One", 1985)});
  // The existing file is twice the size of the one being renamed, so its length tells which of the
  // two is there afterwards. It is written as "OTHER" and found as "Other": case does not make it
  // a different file.
  ASSERT_TRUE(WriteFileBytes(EncyclopediaFilePathFor("OTHER", ""), std::string(1400, 'o')));
  BeginEditEncyclopediaNames();
  OneBased<std::string, 50> boxes;
  // The other boxes stay empty, which leaves their slots' names alone.
  boxes[1] = "Other";
  Messages().answers = {MsgAnswer::No};
  SaveEncyclopediaNames(boxes);
  // No gives up the rename as a whole: the slot keeps its name and the existing file its 1400
  // bytes.
  EXPECT_EQ(EncyclopediaName(1), "Test Book");
  EXPECT_EQ(FileLength(EncyclopediaFilePathFor("Other", "")), 1400);
  BeginEditEncyclopediaNames();
  Messages().answers = {MsgAnswer::Yes};
  SaveEncyclopediaNames(boxes);
  EXPECT_EQ(EncyclopediaName(1), "Other");
  // Yes replaces the existing file instead of adding to it, which would have given 2100 bytes.
  EXPECT_EQ(FileLength(EncyclopediaFilePathFor("Other", "")), 700);
}

TEST_F(Maintenance, RenamingAnEmptyEncyclopediaCopiesNothing) {
  // 100 bytes are less than one group of 700, so the file holds no whole season and counts as
  // empty. The name still changes, but no file appears under it.
  ASSERT_TRUE(WriteFileBytes(EncyclopediaFilePath(""), std::string(100, 'x')));
  BeginEditEncyclopediaNames();
  OneBased<std::string, 50> boxes;
  boxes[1] = "Fresh";
  SaveEncyclopediaNames(boxes);
  EXPECT_EQ(EncyclopediaName(1), "Fresh");
  EXPECT_FALSE(FileExists(EncyclopediaFilePath("")));
}

}  // namespace
}  // namespace gv
