// The record book report (league and all-time, top 1 and top 5, the website's page) and the
// league-wide roster reports: injuries, injury history, salary cap and directory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/PlayerRecords.h"
#include "league/RecordBook.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "mainwindow/MainCommands.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "reports/LeagueReportWriters.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "season/LeagueRecordReports.h"
#include "season/LeagueRosterReports.h"
#include "season/SeasonState.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

std::string ReportFile() { return ReadFileBytes(Folders.LeagueFolder + "TEMPGRV.TXT").value_or("<none>"); }

// ---- Record book report ----

RecordBookEntry Entry(int value, const std::string& holder, const std::string& team, const std::string& when) {
  RecordBookEntry e;
  // Values are stored in 16 bits, so a test value must not exceed 32767.
  e.Value = static_cast<int16_t>(value);
  e.Holder = holder;
  e.Team = team;
  e.Date = when;
  return e;
}

TEST(RecordBookReport, GameAndSeasonColumnsWithValuesEndingInFixedColumns) {
  SetRecordCategoryNames();
  RecordBooks.RecordBook[1][1] = Entry(5, "Smith", "BOS", "10/12/2005");
  // A category's season record lies 100 above its game record: 1 and 101 share a report line, as
  // do 291 and 391.
  RecordBooks.RecordBook[101][1] = Entry(5000, "Jones", "DEN", "1999");
  // Ten characters of holder and twelve of date fill their fields completely, which shows that
  // neither pushes the columns after it.
  RecordBooks.RecordBook[2][1] = Entry(99, "Abcdefghij", "MIA", "Dec 25, 2005");  // a full when-text
  const std::vector<std::string> lines = ComposeRecordBookReport(1);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Individual Records");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], std::string(24, ' ') + "GAME" + std::string(30, ' ') + "SEASON" + std::string(25, ' '));
  const std::string name = Left(RecordBooks.RecordCategoryNames[1], 24);
  const std::string one = lines[3];
  // Offsets count from 0: name at 0, holder at 24, team at 35, value ending at 42, date at 46. The
  // season half starts at 58 with the same holder layout, and its value ends at 82.
  EXPECT_EQ(one, PadField(name, 24) + "Smith      BOS" + "    5 " + "  " + "10/12/2005 " + " " + "Jones      DEN" +
                     std::string(6, ' ') + " 5000 " + " " + "1999");
  EXPECT_EQ(one[42], '5') << "5 ends in column 43";
  EXPECT_EQ(one.substr(79, 4), "5000") << "the season value ends in column 83";
  const std::string two = lines[4];
  EXPECT_EQ(two.substr(24, 14), "Abcdefghij MIA");
  EXPECT_EQ(two.substr(41, 2), "99");
  EXPECT_EQ(two.substr(46, 12), "Dec 25, 2005");
  EXPECT_EQ(two.substr(58, 14), std::string(14, ' ')) << "the season holder still starts in column 59";
}

TEST(RecordBookReport, FewestTypeTeamRecordsShowTheRealValueAndUnsetOnesStayBlank) {
  SetRecordCategoryNames();
  ASSERT_EQ(RecordBooks.RecordCategoryNames[291], "Fewest Opp Points");
  // Fewest-type records are stored as 9999 minus the real value, so a smaller count gives a larger
  // stored number. Here 210 is stored as 9789 and must be shown as 210 again.
  RecordBooks.RecordBook[291][1] = Entry(9999 - 210, "Bears", "", "1985");
  // For this type a stored 0 would work out as 9999, so the report has to treat it as unset and
  // not convert it.
  RecordBooks.RecordBook[391][1] = Entry(0, "", "", "");
  RecordBooks.RecordBook[201][1] = Entry(70, "Giants", "", "1966");
  const std::vector<std::string> lines = ComposeRecordBookReport(1);
  std::string fewest, first;
  bool teamPart = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "Team Records") {
      teamPart = true;
      // An empty line separates the part's title from its column heading, and the first category,
      // the one stored at 201, follows the heading.
      EXPECT_EQ(lines[i + 2], "GAME" + std::string(54, ' ') + "SEASON" + std::string(15, ' '));
      first = lines[i + 3];
    }
    // Lines before the team part are passed over, so an individual category that began with the
    // same words could not be taken for this one.
    if (teamPart && lines[i].rfind("Fewest Opp Points", 0) == 0) fewest = lines[i];
  }
  ASSERT_FALSE(fewest.empty());
  EXPECT_EQ(fewest.substr(24, 14), "Bears         ") << "no team after a team's holder";
  EXPECT_EQ(fewest.substr(38, 6), "  210 ") << "9999 - 210 shows 210, ending in column 43";
  EXPECT_EQ(fewest.substr(46, 4), "1985");
  EXPECT_EQ(RTrim(fewest.substr(58)), "") << "a fewest-type record stored 0 is never set: no value";
  ASSERT_EQ(first.rfind("Wins", 0), 0u);
  EXPECT_EQ(first.substr(24, 20), "Giants           70 ");
  // Offset 72 is where the season value begins, after the 14 characters of holder and team that
  // start at 58.
  EXPECT_EQ(Trim(first.substr(72)), "") << "an empty season entry of an ordinary record stays blank at 0";
}

TEST(RecordBookReport, TopOneAndTopFiveLineLayout) {
  SetRecordCategoryNames();
  const auto& names = RecordBooks.RecordCategoryNames;
  const std::vector<std::string> top1 = ComposeRecordBookReport(1);
  // Three heading lines come first, so with one holder shown category n stands at index 2 + n.
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(top1[static_cast<std::size_t>(2 + n)].rfind(Left(names[n], 24), 0), 0u) << n;
  EXPECT_EQ(top1[9], "") << "the rushing group ends after category 6";
  EXPECT_EQ(top1[10].rfind(Left(names[7], 24), 0), 0u);

  const std::vector<std::string> top5 = ComposeRecordBookReport(5);
  for (int e = 0; e < 5; ++e) {
    // The category name is printed beside the first holder; the other four lines have 24 blanks in
    // its place.
    const std::string& l = top5[static_cast<std::size_t>(3 + e)];
    EXPECT_EQ(l.rfind(e == 0 ? PadField(Left(names[1], 24), 24) : std::string(24, ' '), 0), 0u) << e;
  }
  EXPECT_EQ(top5[8], "") << "an empty line after every category";
  EXPECT_EQ(top5[9].rfind(Left(names[2], 24), 0), 0u);
  EXPECT_EQ(top5[38], "");
  EXPECT_EQ(top5[39], "") << "two empty lines at a group end";
  EXPECT_EQ(top5[40].rfind(Left(names[7], 24), 0), 0u);
}

class RecordReportLeague : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague();
    // The program folder is deliberately unlike the data folder, so the all-time book's path
    // checked below cannot have been built from it.
    Folders.ProgramFolder = "C:\\Program Files\\Gridvane";
    ProgramSettings.ReportStyle = 0;
  }
  // Writes a book whose first record is held by `holder` into `folder`.
  static void WriteBook(const std::string& folder, const std::string& holder) {
    RecordBooks.RecordBook[1][1] = Entry(7, holder, "ABC", "2001");
    RecordBooks.RecordBookFolder = folder;
    ASSERT_TRUE(SaveRecordBook());
    // Emptied in memory after saving, so a report can show this holder only by reading the book
    // from its folder.
    RecordBooks.RecordBook[1][1] = RecordBookEntry{};
  }
};

TEST_F(RecordReportLeague, LeagueAndAllTimeItemsReadTheirOwnBooks) {
  ASSERT_EQ(AllTimeRecordBookFolder(), "C:\\tolvenmark-data\\football\\");
  WriteBook(AllTimeRecordBookFolder(), "AllTime");
  WriteBook(Folders.LeagueFolder, "LeagueMan");
  struct Item {
    const char* control;
    const char* holder;
    int shown;
  };
  // League and all-time items alternate, so a report that went on using the book already in memory
  // would show the wrong holder.
  for (const Item& item : {Item{"AllTimeTop1", "AllTime", 1}, Item{"LeagueTop5", "LeagueMan", 5},
                           Item{"AllTimeTop5", "AllTime", 5}, Item{"LeagueTop1", "LeagueMan", 1}}) {
    SCOPED_TRACE(item.control);
    // Requests pile up in a list. Emptying it before each command makes the comparison below mean
    // exactly one window.
    ClearOpenedWindowRequests();
    RunMenuCommand(item.control);
    EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"STATREPORT"});
    EXPECT_EQ(Report.ReportKind, "RECORDS");
    EXPECT_EQ(Season.RecordHoldersShown, item.shown);
    const std::vector<std::string> lines = SplitFileLines(ReportFile());
    ASSERT_GE(lines.size(), 4u);
    // The line at index 3 is category 1, the record WriteBook set, with the holder padded to ten
    // characters.
    EXPECT_EQ(lines[3].substr(24, 10), PadField(item.holder, 10));
  }
}

TEST_F(RecordReportLeague, TheWebsitePageListsThreeHoldersOfTheLeagueBook) {
  WriteBook(Folders.LeagueFolder, "LeagueMan");
  const std::vector<std::string> lines = LeagueReportWriters.BuildRecords(3, Folders.LeagueFolder);
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[3].substr(24, 10), "LeagueMan ");
  EXPECT_EQ(lines[4].substr(0, 24), std::string(24, ' '));
  // The lines at 3, 4 and 5 belong to category 1 and the next category follows directly at 6,
  // without the empty line that the top-five layout puts between them.
  EXPECT_EQ(lines[6].rfind(Left(RecordBooks.RecordCategoryNames[2], 24), 0), 0u) << "three lines a category";
  EXPECT_EQ(Season.RecordHoldersShown, 3);
}

// ---- Roster reports ----

TEST(LeagueRosterReports, InjuryLengthByGamesAndOutlook) {
  // The outlook is worded for a one-game injury only; at three games a "d" changes nothing. An
  // empty outlook reads as out, like "o". The number is padded to two places, and 105 simply takes
  // three.
  const struct {
    int games;
    const char* outlook;
    const char* text;
  } cases[] = {{1, "d", " 1 week (doubtful)"},      {1, "p", " 1 week (probable)"}, {1, "q", " 1 week (questionable)"},
               {1, "", " 1 week (out)"},             {1, "o", " 1 week (out)"},      {3, "d", " 3 weeks"},
               {12, "", "12 weeks"},                 {105, "", "105 weeks"}};
  for (const auto& c : cases) EXPECT_EQ(InjuryLengthText(c.games, c.outlook), c.text) << c.games << c.outlook;
}

class RosterReportLeague : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague();
    ProgramSettings.ReportStyle = 0;
    // No salary made up for an unpaid player, no one-game injury healed by the load.
    LeagueRules.AutoCreateSalary = 0;
    LeagueRules.LimitInjuryGames = 0;
    // Saved as well as set, so that a load which reads the rules from the file finds the same
    // values.
    ASSERT_TRUE(SaveLeagueRules());
    // Everyone healthy and unpaid, so each test sets only what it checks.
    for (int t = 1; t <= test::FixtureLeagueTeams; ++t)
      Edit(t, [](int) {
        for (int p = 1; p <= RosterSize; ++p) {
          League.SlotPlayerIds[1][p].CurrentInjury = 0;
          League.SlotPlayerIds[1][p].InjuryBodyPart = 0;
          League.SlotPlayerIds[1][p].Salary = 0;
          // Payroll is held twice, in thousands in Salary and in whole units in SalaryCopy, and
          // the report can use either, so both are cleared.
          League.SlotPlayerUsage[1][p].SalaryCopy = 0;
        }
      });
  }
  template <class F>
  static void Edit(int t, F change) {
    // Slot 1 is the workbench: the team is loaded into it, changed and written back. A change
    // therefore has to index slot 1 whatever the team number, and whatever the slot held before is
    // lost.
    test::LoadTeamInto(t, 1);
    change(t);
    test::SaveTeamFrom(t, 1);
  }
  static std::string Name(int t, int p) {
    // Loading replaces the contents of slot 1, so a reference into that slot shows this team's
    // data after the call.
    test::LoadTeamInto(t, 1);
    return RTrim(League.SlotPlayerIds[1][p].FullName) + "-" + Trim(League.SlotTeam[1].Abbreviation);
  }
};

TEST_F(RosterReportLeague, InjuredPlayerLinesWithAnEmptyLineAfterEveryTenth) {
  Formations.InjuryBodyParts[3] = "knee";
  Edit(1, [](int) {
    for (int p = 1; p <= 6; ++p) League.SlotPlayerIds[1][p].CurrentInjury = 2;
    // Overrides the 2 set by the loop, as the outlook letter shows only on a one-game injury.
    League.SlotPlayerIds[1][1].CurrentInjury = 1;
    League.SlotPlayerTraits[1][1].InjuryKindLetter = "d";
    League.SlotPlayerIds[1][1].InjuryBodyPart = 3;
  });
  Edit(3, [](int) {
    for (int p = 1; p <= 5; ++p) League.SlotPlayerIds[1][p].CurrentInjury = 3;
  });
  const std::vector<std::string> lines = ComposeCurrentInjuries();
  // Two heading lines, eleven players (six of team 1 and five of team 3) and one empty line after
  // the tenth. The count runs across teams, so the tenth player, at index 11, is the fourth one of
  // team 3.
  ASSERT_EQ(lines.size(), 2u + 11u + 1u);
  EXPECT_EQ(lines[0], "Injury Report");
  EXPECT_EQ(lines[1], "");
  const std::string first = lines[2];
  EXPECT_EQ(first.substr(0, 24), PadField(Name(1, 1), 24));
  test::LoadTeamInto(1, 1);
  const PlayerIdentity& id = League.SlotPlayerIds[1][1];
  // Copied into a string now, because the calls to Name below load team 3 over the record that id
  // refers to.
  const std::string codes = Trim(Trim(id.OffensePosition) + " " + Trim(id.DefensePosition) + " " +
                                 Trim(id.SpecialTeamsPosition));
  // The position codes are cut to 9 characters and followed by a blank, so the length text starts
  // at 34. It fills 24 places, 18 for this text and 6 blanks, which puts the body part at 58, its
  // first letter made a capital.
  EXPECT_EQ(first.substr(24), PadField(Left(codes, 9), 9) + "  1 week (doubtful)" + std::string(6, ' ') + "Knee");
  EXPECT_EQ(lines[3].substr(34, 8), " 2 weeks");
  EXPECT_EQ(lines[11].rfind(Name(3, 4), 0), 0u) << "the tenth player, of another team";
  EXPECT_EQ(lines[12], "");
  EXPECT_EQ(lines[13].rfind(Name(3, 5), 0), 0u);
}

TEST_F(RosterReportLeague, InjuryHistoryReadsEveryEntryWholeAndAMissingFileStaysMissing) {
  const std::string path = Folders.LeagueFolder + InjuryHistoryFileName;
  ASSERT_FALSE(FileExists(path));
  EXPECT_EQ(ComposeInjuryHistory(), std::vector<std::string>{"League Injury History"});
  EXPECT_FALSE(FileExists(path)) << "reading the history creates no file";

  // The first entry has a comma inside its quotes; a reader that split at commas would break it in
  // two.
  ASSERT_TRUE(WriteFileBytes(path, "\"Game  1 Q1  5:00 Boston, out 2\"\r\n\"Game  2 Pre      Denver\"\r\n"));
  ClearOpenedWindowRequests();
  Session.GameType = "E";  // the history is listed whatever game was played last
  RunMenuCommand("InjuryHistoryMenu");
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"STATREPORT"});
  EXPECT_EQ(Report.ReportKind, "LEAGUE");
  EXPECT_EQ(ReportFile(), test::CrLf({"League Injury History", "Game  1 Q1  5:00 Boston, out 2", "Game  2 Pre      Denver"}));

  Edit(2, [](int) { League.SlotPlayerIds[1][7].CurrentInjury = 4; });
  RunMenuCommand("AllInjuriesMenu");
  EXPECT_EQ(Report.ReportKind, "INJURIES");
  const std::vector<std::string> all = SplitFileLines(ReportFile());
  // Index 4 is left empty as a place for the injured player, whose line is checked by its name
  // alone and skipped in the loop.
  const std::vector<std::string> expected = {"Injury Report", "", "Current Injuries", "", "",
                                             "", "League Injury History", "", "Game  1 Q1  5:00 Boston, out 2",
                                             "Game  2 Pre      Denver"};
  ASSERT_EQ(all.size(), expected.size());
  EXPECT_EQ(all[4].rfind(Name(2, 7), 0), 0u);
  for (std::size_t i = 0; i < all.size(); ++i)
    if (i != 4) { EXPECT_EQ(all[i], expected[i]) << i; }
}

TEST_F(RosterReportLeague, SalaryCapInThousandsAndInWholeUnits) {
  Edit(1, [](int) {
    for (int p = 1; p <= 10; ++p) League.SlotPlayerIds[1][p].Salary = 17000;  // thousands
    // Unlike the sum of the salaries above, so the two halves of the test cannot pass on the same
    // figure.
    League.SlotPlayerUsage[1][1].SalaryCopy = 150000000;
  });
  // The cap is held in thousands under both settings: 160000 stands for 160,000,000 in each half
  // of the test.
  LeagueRules.SalaryCapAmount = 160000;
  LeagueRules.SalaryValue = 0;
  ASSERT_TRUE(SaveLeagueRules());
  const std::string city = RTrim(League.TeamCityNames[1]);
  auto lineOf = [&](const std::vector<std::string>& lines) {
    // A team line opens with two characters, "* " or two blanks, and the city follows up to column
    // 19. Skipping the two finds the team whether or not it is over the cap; an empty string means
    // it was not listed.
    for (const std::string& l : lines)
      if (l.size() > 2 && RTrim(Left(l, 19).substr(2)) == city) return l;
    return std::string();
  };
  std::vector<std::string> lines = ComposeSalaryCapReport();
  EXPECT_EQ(lines[0], "League Salary Cap Report");
  EXPECT_EQ(lines[2], lineOf(lines)) << "the highest payroll comes first";
  // Ten salaries of 17,000 thousand make 170,000,000, which is 10,000,000 above the cap and earns
  // the star.
  EXPECT_EQ(lineOf(lines), PadField("* " + city, 19) + "  170,000,000" + "   " + "  -10,000,000");
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
            (std::vector<std::string>{"", "Salary Cap:160,000,000", "", "* Over salary cap"}));
  // An unpaid team reads "0,000" because the thousands are printed with ",000" added. The other
  // teams are all unpaid as well, and team 2 still comes directly after team 1.
  EXPECT_EQ(lines[3], PadField("  " + RTrim(League.TeamCityNames[2]), 19) + "        0,000" + "   " + " +160,000,000");

  LeagueRules.SalaryValue = 1;
  ASSERT_TRUE(SaveLeagueRules());
  lines = ComposeSalaryCapReport();
  // The payroll is now the single SalaryCopy of 150,000,000, printed as it is in a narrower
  // column. It leaves 10,000,000 of room, so the star goes and the sign turns to plus.
  EXPECT_EQ(lineOf(lines), PadField("  " + city, 19) + "150,000,000" + "   " + " +10,000,000");
}

TEST_F(RosterReportLeague, SalaryCapRefusesWhileRealStatisticsAreHidden) {
  LeagueRules.HideRealStats = 1;
  ClearOpenedWindowRequests();
  RunMenuCommand("SALARYCAPREPORT");
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.back().text, "Not Available When Hiding Stats!");
  // The refusal comes before any output: one message, no window requested and no report file
  // written.
  EXPECT_TRUE(OpenedWindowRequests().empty());
  EXPECT_FALSE(FileExists(Folders.LeagueFolder + "TEMPGRV.TXT"));
}

TEST_F(RosterReportLeague, DirectoryBlocksWithAndWithoutZipAndPhone) {
  Edit(1, [](int) {
    TeamRecord& r = League.SlotTeam[1];
    r.ContactDataMarker = 1;
    r.CoachName = "Pat Coach";
    r.Address = "1 Stadium Way";
    r.CityAddress = "Foxboro";
    r.State = "MA";
    r.Zip = "02035";
    r.Phone = "508-555-0100";
    r.Email = "coach@example.com";
  });
  Edit(2, [](int) {
    TeamRecord& r = League.SlotTeam[1];
    r.ContactDataMarker = 1;
    r.CoachName = "Lee Coach";
    // The empty address still takes a line in the block, as 30 blanks.
    r.Address = "";
    r.CityAddress = "Denver";
    r.State = "CO";
    r.Zip = "";
    r.Phone = "";
    r.Email = "";
  });
  ClearOpenedWindowRequests();
  RunMenuCommand("LEAGUEDIRECTORY");
  EXPECT_EQ(Report.ReportKind, "DIRECTORY");
  const std::vector<std::string> lines = SplitFileLines(ReportFile());
  // The complete block has an empty line between the city line and the email; the block without
  // zip and phone has none, keeps the blank after the state and prints a bare "Phone:".
  const std::vector<std::string> expected = {"League Directory",
                                             "",
                                             "",
                                             PadField("Pat Coach", 20),
                                             PadField("1 Stadium Way", 30),
                                             "Foxboro MA 02035",
                                             "",
                                             "Email:" + PadField("coach@example.com", 30),
                                             "Phone:508-555-0100",
                                             "",
                                             "",
                                             PadField("Lee Coach", 20),
                                             std::string(30, ' '),
                                             "Denver CO ",
                                             "Email:" + std::string(30, ' '),
                                             "Phone:",
                                             ""};
  // The remaining teams' blocks follow, so the report may be longer and only its beginning is
  // compared.
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
}

}  // namespace
}  // namespace gv
