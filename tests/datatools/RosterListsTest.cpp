/*
 * Checks the lists made from the rosters: the suspicious player line and its rules, two lists
 * written to the report file, and the starter list sent to the printer. The text lists are read
 * back as lines of the report file, while the printed one goes to a recording printer whose items
 * keep their text, place and page. Tests that change a team before running a tool save it first;
 * the line and rule functions are called directly on slot 1 and need no save.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "datatools/RosterTools.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class RosterLists : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    LoadDataToolsWindow();
    test::Messages().log.clear();
  }
  static std::vector<int> Players(int t) {
    // Empty slots and players of other teams fall out, and the team has to be in slot 1 already;
    // the order is that of the slots.
    std::vector<int> slots;
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == t) slots.push_back(p);
    return slots;
  }
  static std::vector<std::string> ReportLines() {
    // A missing report gives an empty text, so callers check the number of lines before they
    // index.
    return SplitFileLines(ReadFileBytes(LeagueFilePath(ReportFileName)).value_or(""));
  }
  // A player no rule catches: a receiver of 6 feet, 200 pounds, number 85, no returns.
  static void PlainReceiver(int p) {
    // Sets the fields that the rule cases vary, in memory only; a test that runs a tool must save
    // the team afterwards. The surname is in a separate table from FullName, which is left as it
    // was.
    PlayerIdentity& id = League.SlotPlayerIds[1][p];
    id.OffensePosition = "WR   ";
    id.DefensePosition = "     ";
    id.UniformNumber = 85;
    League.SlotPlayerUsage[1][p].HeightFeet = 6;
    League.SlotPlayerUsage[1][p].HeightInches = 0;
    League.SlotPlayerUsage[1][p].Weight = 200;
    League.SlotPlayerStats[RealStatSet][1][p].KickReturns = 0;
    League.SlotPlayerStats[RealStatSet][1][p].PuntReturns = 0;
    League.PlayerLastNames[1][p] = "Quillfeather";
  }
};

TEST_F(RosterLists, PlayerLineHoldsItsItemsAtTheirPlaces) {
  test::LoadTeamInto(1, 1);
  const int p = Players(1).front();
  PlayerIdentity& id = League.SlotPlayerIds[1][p];
  id.FullName = "Smith,John";
  id.OffensePosition = "QB";
  id.DefensePosition = "";
  id.Age = 25;
  League.SlotPlayerUsage[1][p].HeightFeet = 6;
  League.SlotPlayerUsage[1][p].HeightInches = 2;
  League.SlotPlayerUsage[1][p].Weight = 225;
  League.SlotPlayerUsage[1][p].College = "State";
  // SuspiciousGuyLine takes no arguments: these three tell it which team and player to describe.
  League.CurrentTeamSlot = 1;
  League.CurrentTeamNumber = 1;
  League.CurrentPlayerIndex = p;
  const std::string line = SuspiciousGuyLine();
  // The parts are 19, 20, 10, 7, 4, 12 and 30 characters wide, so the name starts at offset 19,
  // the age at 49, height and weight at 60 and the college at 72.
  EXPECT_EQ(line, PadField("Harborview", 19) + PadField("Smith,John", 20) + "QB        " + "Age: 25" + "    " +
                      " 6-2   225  " + PadField("State", 30));
  EXPECT_EQ(line.substr(19, 10), "Smith,John");  // column 20

  // One-digit ages and two-digit inches.
  id.Age = 5;
  League.SlotPlayerUsage[1][p].HeightInches = 11;
  const std::string other = SuspiciousGuyLine();
  // The widths hold for shorter and longer values: a blank goes before Age for one digit, and 6-11
  // uses up one of the blanks before the weight, which stays at offset 67.
  EXPECT_EQ(other.substr(49, 7), " Age: 5");
  EXPECT_EQ(other.substr(60, 12), " 6-11  225  ");

  std::string report;
  PrintSuspiciousGuy(report);
  EXPECT_EQ(report, other + "\r\n");
}

TEST_F(RosterLists, SuspiciousRulesAtTheirLimits) {
  test::LoadTeamInto(1, 1);
  const int p = Players(1).front();
  // A list of one name, so the surname rule can only answer to Jones.
  DataRosterTables.SuspiciousSurnames = {"Jones"};
  struct Case {
    const char* what;
    const char* off;
    const char* def;
    int uniform, feet, inches, weight, returns;
    const char* surname;
    bool suspicious;
  };
  // Many cases come in pairs around a limit. A cornerback is caught at 6-4, 6 * 12 + 4 = 76
  // inches, but not at 75; a defensive tackle is caught at 235 pounds but not at 236. Some rules
  // need two things at once: 215 pounds is caught for a tight end of 6-4 but not of 6-2, and a
  // returner needs 5 returns as well as 235 pounds.
  const Case cases[] = {
      {"plain receiver", "WR", "", 85, 6, 0, 200, 0, "Quillfeather", false},
      {"common surname", "WR", "", 85, 6, 0, 200, 0, "Jones", true},
      {"cornerback 76 in", "", "CB", 24, 6, 4, 225, 0, "Quillfeather", true},
      {"cornerback 75 in", "", "CB", 24, 6, 3, 225, 0, "Quillfeather", false},
      {"cornerback 230 lb", "", "CB", 24, 6, 0, 230, 0, "Quillfeather", true},
      {"safety number 50", "", "S", 50, 6, 0, 200, 0, "Quillfeather", true},
      {"tackle 235 lb", "", "DT", 90, 6, 3, 235, 0, "Quillfeather", true},
      {"tackle 236 lb", "", "DT", 90, 6, 3, 236, 0, "Quillfeather", false},
      {"end number 49", "", "DE", 49, 6, 3, 270, 0, "Quillfeather", true},
      {"quarterback 80", "QB", "", 80, 6, 0, 220, 0, "Quillfeather", false},
      {"quarterback 79", "QB", "", 79, 6, 0, 220, 0, "Quillfeather", true},
      {"quarterback 250 lb", "QB", "", 12, 6, 0, 250, 0, "Quillfeather", true},
      {"QB-RB not tested", "QB-RB", "", 60, 6, 0, 220, 0, "Quillfeather", false},
      {"OL number 95", "OL", "", 95, 6, 4, 300, 0, "Quillfeather", true},
      {"guard 245 lb", "G", "", 65, 6, 4, 245, 0, "Quillfeather", true},
      {"guard 246 lb", "G", "", 65, 6, 4, 246, 0, "Quillfeather", false},
      {"tight end 6-4 215", "TE", "", 85, 6, 4, 215, 0, "Quillfeather", true},
      {"tight end 6-2 215", "TE", "", 85, 6, 2, 215, 0, "Quillfeather", false},
      {"returner 235 lb", "WR", "", 85, 6, 0, 235, 5, "Quillfeather", true},
      {"returner 234 lb", "WR", "", 85, 6, 0, 234, 5, "Quillfeather", false},
      {"four returns", "WR", "", 85, 6, 0, 240, 4, "Quillfeather", false},
  };
  for (const Case& c : cases) {
    PlainReceiver(p);
    League.SlotPlayerIds[1][p].OffensePosition = PadField(c.off, 5);
    League.SlotPlayerIds[1][p].DefensePosition = PadField(c.def, 5);
    League.SlotPlayerIds[1][p].UniformNumber = static_cast<uint8_t>(c.uniform);
    League.SlotPlayerUsage[1][p].HeightFeet = static_cast<uint8_t>(c.feet);
    League.SlotPlayerUsage[1][p].HeightInches = static_cast<uint8_t>(c.inches);
    League.SlotPlayerUsage[1][p].Weight = static_cast<int16_t>(c.weight);
    // PuntReturns stays at the 0 PlainReceiver gave it, so the returns of a case are kick returns
    // alone.
    League.SlotPlayerStats[RealStatSet][1][p].KickReturns = static_cast<uint8_t>(c.returns);
    League.PlayerLastNames[1][p] = c.surname;
    EXPECT_EQ(SuspiciousPlayer(p), c.suspicious) << c.what;
  }
}

TEST_F(RosterLists, CheckListNamesTheSuspiciousPlayersUnderData) {
  // Every player of team 1 plain, one an offensive lineman wearing 95.
  test::LoadTeamInto(1, 1);
  const std::vector<int> players = Players(1);
  for (int p : players) PlainReceiver(p);
  League.SlotPlayerIds[1][players[1]].OffensePosition = "OL   ";
  League.SlotPlayerIds[1][players[1]].UniformNumber = 95;
  // Heavy enough for a lineman, so that number 95 alone puts him on the list.
  League.SlotPlayerUsage[1][players[1]].Weight = 300;
  test::SaveTeamFrom(1, 1);
  RunDataTool("ValidStuffCheckCommand");
  EXPECT_EQ(Report.ReportKind, "DATA");
  const std::vector<std::string> lines = ReportLines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Suspicious List:");
  EXPECT_EQ(lines[1], "");
  test::LoadTeamInto(1, 1);
  const std::string lineman = PadField("Harborview", 19) + PadField(League.SlotPlayerIds[1][players[1]].FullName, 20);
  EXPECT_EQ(lines[2].substr(0, 39), lineman);
  EXPECT_EQ(lines[3], "");  // the end of team 1
}

TEST_F(RosterLists, RosterListHoldsEveryPlayerAndATeamSeparator) {
  RunDataTool("PrintRostersWithCollegeCommand");
  EXPECT_EQ(Report.ReportKind, "DATA");
  const std::vector<std::string> lines = ReportLines();
  std::size_t expected = 0;
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    test::LoadTeamInto(t, 1);
    expected += Players(t).size() + 3;
  }
  ASSERT_EQ(lines.size(), expected);
  test::LoadTeamInto(1, 1);
  const std::size_t first = Players(1).size();
  EXPECT_EQ(lines[0].substr(0, 10), "Harborview");
  EXPECT_EQ(lines[first], "");
  EXPECT_EQ(lines[first + 1], std::string(79, '-'));
  EXPECT_EQ(lines[first + 2], "");
  EXPECT_EQ(lines[first + 3].substr(0, 7), "Ironton");
}

TEST_F(RosterLists, StarterListPrintsOneEightPointJobPerTeamInStartOrder) {
  RecordingPagePrinter& pages = HeadlessPrinter()->pages;
  ResetInPlace(pages);
  // Team 1's backs: 21 starts (left out), 12 starts in 14 games, 12 in 16, 3 in 20.
  test::LoadTeamInto(1, 1);
  // The team's own running backs become fullbacks, so the four made below are the only RB players.
  for (int p : Players(1))
    if (RTrim(League.SlotPlayerIds[1][p].OffensePosition) == "RB") League.SlotPlayerIds[1][p].OffensePosition = "FB   ";
  const std::vector<int> players = Players(1);
  const struct {
    const char* name;
    int starts, games;
  } backsData[] = {{"Alpha,Al", 21, 16}, {"Bravo,Bo", 12, 14}, {"Charlie,Cy", 3, 20}, {"Delta,Di", 12, 16}};
  for (std::size_t i = 0; i < 4; ++i) {
    const int p = players[i];
    League.SlotPlayerIds[1][p].OffensePosition = "RB   ";
    League.SlotPlayerIds[1][p].FullName = backsData[i].name;
    League.SlotPlayerIds[1][p].GamesStarted = static_cast<uint8_t>(backsData[i].starts);
    League.SlotPlayerStats[RealStatSet][1][p].Games = static_cast<uint8_t>(backsData[i].games);
  }
  test::SaveTeamFrom(1, 1);
  RunDataTool("Command2");
  ASSERT_EQ(pages.documents.size(), static_cast<std::size_t>(test::FixtureLeagueTeams));
  const auto& items = pages.documents[0].items;
  // Positions are zero-based multiples of the 96 units a character takes, so column 30 is at 29 *
  // 96 = 2784.
  const double column = 8 * 12;  // the recording printer's character at 8 points
  std::vector<std::string> printedBacks;
  bool header = false;
  for (const auto& item : items) {
    EXPECT_EQ(item.font.size, 8);
    if (item.text == "GS" && item.x == 29 * column) header = true;
    if (item.x == 0 && (item.text.rfind("Alpha", 0) == 0 || item.text.rfind("Bravo", 0) == 0 ||
                        item.text.rfind("Charlie", 0) == 0 || item.text.rfind("Delta", 0) == 0))
      printedBacks.push_back(Trim(item.text));
  }
  EXPECT_TRUE(header);
  // Starts decide first and games break the tie: Delta and Bravo both have 12 starts, and 16 games
  // go before 14. Charlie's 20 games do not lift his 3 starts.
  EXPECT_EQ(printedBacks, (std::vector<std::string>{"Delta,Di", "Bravo,Bo", "Charlie,Cy"}));
  EXPECT_EQ(items.front().text, PadField("Harborview", 15));
  // The starts of Delta at column 30, his games at column 36.
  for (std::size_t i = 0; i + 3 < items.size(); ++i) {
    if (items[i].text != PadField("Delta,Di", 20)) continue;
    EXPECT_EQ(items[i + 1].x, 21 * column);
    EXPECT_EQ(items[i + 1].text, "RB   ");
    EXPECT_EQ(items[i + 2].x, 29 * column);
    EXPECT_EQ(items[i + 2].text, "12");
    EXPECT_EQ(items[i + 3].x, 35 * column);
    EXPECT_EQ(items[i + 3].text, "16");
  }
}

// A team whose list is longer than a page (here every player a back, on a page of half a
// letter's height): the list goes on over the next pages, every line whole on its page, no
// player lost.
TEST_F(RosterLists, StarterListOfAFullRosterRunsOnToFurtherPages) {
  RecordingPagePrinter& pages = HeadlessPrinter()->pages;
  ResetInPlace(pages);
  pages.letterHeight = 15840 / 2;
  test::LoadTeamInto(1, 1);
  // Fills slots that were empty too, and gives each player a name of his own so that a lost one
  // can be told.
  for (int p = 1; p <= RosterSize; ++p) {
    PlayerIdentity& id = League.SlotPlayerIds[1][p];
    id.TeamNumber = 1;
    id.OffensePosition = "RB   ";
    id.DefensePosition = "     ";
    id.FullName = "Back,Number" + std::to_string(p);
    id.GamesStarted = 4;
    League.SlotPlayerStats[RealStatSet][1][p].Games = 10;
  }
  test::SaveTeamFrom(1, 1);
  test::LoadTeamInto(1, 1);
  // Counted after loading again, so the figure is what the file gives back, not what was set in
  // memory.
  std::size_t rostered = 0;
  for (int p = 1; p <= RosterSize; ++p) rostered += RTrim(League.SlotPlayerIds[1][p].OffensePosition) == "RB";
  ASSERT_GT(rostered, 40u);
  RunDataTool("Command2");
  ASSERT_FALSE(pages.documents.empty());
  const auto& document = pages.documents[0];
  EXPECT_GE(document.pages, 2);
  // A set, so a name printed twice cannot make up for one that is missing.
  std::set<std::string> backs;
  int lastPage = 1;
  double lastY = -1;
  for (const auto& item : document.items) {
    EXPECT_LE(item.y + item.height, document.pageHeight) << item.text << " on page " << item.page;
    EXPECT_GE(item.page, lastPage);
    // Items are expected in print order: the page never goes back, and y never goes back within a
    // page but may start over on a new one. lastY begins at -1 so that y = 0 passes.
    if (item.page == lastPage) EXPECT_GE(item.y, lastY) << item.text;
    lastPage = item.page;
    lastY = item.y;
    if (item.text.rfind("Back,Number", 0) == 0) backs.insert(Trim(item.text));
  }
  EXPECT_EQ(backs.size(), rostered);
  // No empty page may follow the last item.
  EXPECT_EQ(lastPage, document.pages);
  // The next team starts its own document on its first page.
  ASSERT_GE(pages.documents.size(), 2u);
  ASSERT_FALSE(pages.documents[1].items.empty());
  EXPECT_EQ(pages.documents[1].items.front().page, 1);
  EXPECT_EQ(pages.documents[1].items.front().y, 0);
}

}  // namespace
}  // namespace gv
