// The league website over the fixture league: which pages are written, the recent games and
// their box pages, the upcoming weeks, the team links, the page frame and its substitutions,
// escaping, and the closing message.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramState.h"
#include "league/Schedule.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/LeagueReportWriters.h"
#include "reports/LeagueWebsite.h"
#include "reports/WeekReports.h"
#include "stats/GameFilm.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// Builds the league website from a two-team fixture league on disk and reads the finished pages
// back from the host folder. SetUp writes and loads the league, a test then changes scores,
// schedule, team records or the Website options, and BuildLeagueWebsite writes the pages. Options
// and files must be in place before that call, because the tests see only its results: the pages,
// the closing message and what the desktop was asked to open. Page and Has compare whole lines, so
// the expected strings depend on where the pages break their lines.
class WebsiteFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(2);
    ResetProgramState();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    LoadLeague();
    // Set after LoadLeague so that nothing loaded can replace the name the page tests expect.
    LeagueRules.LeagueName = "Fixture League";
  }

  static fs::path Site() { return *MapPath(std::string(test::FixtureLeagueFolder) + "WEBSITE"); }

  // Cuts a page at each CR LF pair and drops the pair. Text after the last pair is not returned:
  // "a", CR LF, "b" would give only "a", so the closing tag is found as the last line only when a
  // line end follows it.
  static std::vector<std::string> Page(const std::string& name) {
    const std::string text = test::ReadHostFile(
        fs::relative(Site() / name, test::DriveC()).generic_string());
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t end = text.find("\r\n", at);
      if (end == std::string::npos) break;
      lines.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }

  // The match is exact over the whole line, leading and trailing blanks included; part of a line
  // is not found.
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // `games` games of weeks 1, 2 ... between teams 1 and 2, two records each.
  static void WriteScores(int games) {
    RecordFile file(std::string(test::FixtureLeagueFolder) + "SCORES", ScoreRecord::RecordLength);
    // Game g fills records 2g - 1 and 2g, and its odd record gives team 1 g points against 3. Game
    // 12 is thus record 23, the number its box page carries. Points and week are single bytes,
    // which limits g to 255.
    for (int g = 1; g <= games; ++g) {
      ScoreRecord r;
      r.TeamNumber = 1;
      r.OpponentNumber = 2;
      r.Points = static_cast<uint8_t>(g);
      r.OpponentPoints = 3;
      r.Week = static_cast<uint8_t>(g);
      r.BoxNumber = static_cast<int16_t>(g);
      file.WriteFreshRecord(2 * g - 1, r);
      std::swap(r.TeamNumber, r.OpponentNumber);
      file.WriteFreshRecord(2 * g, r);
    }
    // The records are flushed so that the website build reads them from disk.
    file.Flush();
  }
};

TEST_F(WebsiteFixture, HomePageAndRecordsAlwaysAndOptionalPagesOnlyWhenAsked) {
  auto desktop = std::make_shared<test::OpeningDesktop>();
  Services().desktop = desktop;
  // The answer must be queued before the build, because the closing question is asked inside it.
  test::Messages().answers.push_back(MsgAnswer::Yes);
  BuildLeagueWebsite();
  EXPECT_TRUE(fs::exists(Site() / "Index.htm"));
  EXPECT_TRUE(fs::exists(Site() / "records.htm"));
  EXPECT_FALSE(fs::exists(Site() / "leaders.htm"));
  EXPECT_FALSE(fs::exists(Site() / "offense.htm"));
  // The closing message says where the pages are (the host folder) and offers the home page,
  // which "Yes" opens.
  const HeadlessMessages::Shown& done = test::Messages().log.back();
  EXPECT_EQ(done.title, "Website finished!");
  EXPECT_EQ(done.buttons, MsgButtons::YesNo);
  EXPECT_EQ(done.text.rfind("Website finished!", 0), 0u);
  EXPECT_NE(done.text.find(Site().parent_path().string()), std::string::npos) << done.text;
  EXPECT_NE(done.text.find("WEBSITE"), std::string::npos) << done.text;
  EXPECT_NE(done.text.find("Index.htm"), std::string::npos) << done.text;
  ASSERT_EQ(desktop->opened.size(), 1u);
  EXPECT_NE(desktop->opened[0].find("Index.htm"), std::string::npos) << desktop->opened[0];

  const std::vector<std::string> home = Page("Index.htm");
  // Guards the fourteen-line range and the index 14 used below.
  ASSERT_GE(home.size(), 15u);
  EXPECT_EQ(std::vector<std::string>(home.begin(), home.begin() + 14),
            (std::vector<std::string>{"<htmL>", "<HEAD>",
                                      "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">",
                                      "<TITLE>Fixture League</TITLE>", "</HEAD>", "<HR>",
                                      "<FONT  COLOR=BLUE>", "<H1>Fixture League</H1>", "</FONT>", "<HR>",
                                      "<FONT   FACE=COURIER NEW>", "<BODY>", "<PRE>", "<BASEFONT FACE=COURIER NEW>"}));
  EXPECT_EQ(home[14], "  Fixture League Standings") << "the standings follow the page's head";
  // The link to defense.htm is there even though that page was not asked for. The expected text
  // starts at the file name because the page ends a line after "<A HREF=", as the next check
  // shows.
  EXPECT_TRUE(Has(home, "defense.htm>Team Defense</A></P>")) << "the home page links all four report pages";
  EXPECT_TRUE(Has(home, "records.htm>League Record Book</A>       <A HREF="));
  EXPECT_EQ(home.back(), "</htmL>");
}

TEST_F(WebsiteFixture, RecentGamesLinkTheNewestAndWriteTheirBoxPages) {
  WriteScores(12);  // 24 records
  // Only twelve games exist, so a limit of twenty takes them all.
  Website.GameListIndex = 2;  // "Last 20"
  BuildLeagueWebsite();
  const std::vector<std::string> home = Page("Index.htm");
  std::vector<std::string> targets;
  // A game's link target starts its own line, so the text from "box" up to '>' is the file name.
  // Collecting the names in page order also proves that the newest game comes first.
  for (const std::string& line : home)
    if (line.rfind("box", 0) == 0) targets.push_back(line.substr(0, line.find('>')));
  std::vector<std::string> expected;
  for (int r = 23; r >= 1; r -= 2) expected.push_back("box" + std::to_string(r) + ".htm");
  EXPECT_EQ(targets, expected);
  for (int r = 23; r >= 1; r -= 2) EXPECT_TRUE(fs::exists(Site() / ("box" + std::to_string(r) + ".htm"))) << r;
  EXPECT_FALSE(fs::exists(Site() / "box25.htm"));
  const std::vector<std::string> box = Page("box23.htm");
  ASSERT_GE(box.size(), 6u);
  // Record 23 is game 12, which team 1 played 12 to 3.
  EXPECT_EQ(box[3], "<H1>" + TeamCityName(1) + " 12 " + TeamCityName(2) + " 3</H1>");
  EXPECT_EQ(box[4], "</HEAD>");
  EXPECT_EQ(box[5], "<HR>");
  EXPECT_TRUE(Has(box, "<BASEFONT FACE=COURIER NEW COLOR=NAVY>"));
}

TEST_F(WebsiteFixture, LastTenOfTwentyGamesListsRecordsThirtyNineToTwentyOne) {
  WriteScores(20);
  Website.GameListIndex = 1;
  BuildLeagueWebsite();
  // Game 20 is record 39, and the tenth newest, game 11, is record 21. Game 10 at record 19 is the
  // first one left out.
  for (int r = 39; r >= 21; r -= 2) EXPECT_TRUE(fs::exists(Site() / ("box" + std::to_string(r) + ".htm"))) << r;
  EXPECT_FALSE(fs::exists(Site() / "box19.htm"));
}

TEST_F(WebsiteFixture, UpcomingGamesListThreeWeeksFromTheChosenOne) {
  Schedule.ScheduleGameCount = 4;
  for (int g = 1; g <= 4; ++g) {
    ScheduleGame& s = Schedule.ScheduleGames[g];
    s.Status = "U";
    s.Week = static_cast<uint8_t>(g + 1);  // weeks 2 to 5
    s.VisitorTeam = 1;
    s.HomeTeam = 2;
  }
  // The schedule is saved before the build, and a failed save ends the test here rather than as a
  // puzzling page difference.
  ASSERT_TRUE(SaveSchedule());
  // The list index equals the starting week, so 3 covers weeks 3 to 5 and leaves out the game of
  // week 2.
  Website.SkedListIndex = 3;
  BuildLeagueWebsite();
  const std::vector<std::string> home = Page("Index.htm");
  const std::string game = TeamCityName(1) + " @ " + TeamCityName(2);
  std::vector<std::string> listed;
  bool in = false;
  // Collects what stands between the section's heading and the next rule, passing over the closing
  // font tag. If the heading were missing the list would stay empty and the comparison would fail.
  for (const std::string& line : home) {
    if (line == "<H1>Upcoming Games</H1>") in = true;
    else if (in && line == "<HR>") break;
    else if (in && line != "</FONT>") listed.push_back(line);
  }
  EXPECT_EQ(listed, (std::vector<std::string>{" ", "Week 3", game, " ", "Week 4", game, " ", "Week 5", game}));
}

TEST_F(WebsiteFixture, TeamLinksAndPagesEscapeTheLeaguesTexts) {
  {
    // The inner block closes the file before the build opens the league. Each record is read
    // first, so that writing it back changes only the nickname and the coach.
    RecordFile teams(std::string(test::FixtureLeagueFolder) + "TEAMS", TeamRecord::RecordLength);
    TeamRecord r;
    teams.ReadRecord(1, r);
    r.Nickname = "R&D <Bots>";
    r.CoachName = "Tom Ruddick";
    teams.WriteRecord(1, r);
    teams.ReadRecord(2, r);
    // A nickname equal to the location is left out of the link, so the city is not named twice.
    r.Nickname = TeamCityName(2);
    r.CoachName = "Ann Lee";
    teams.WriteRecord(2, r);
    teams.Flush();
  }
  // A fixed three-line report takes the place of the real one. Its second line has blanks before
  // the dot, which shows that they do not stop it from becoming a rule.
  LeagueReportWriters.BuildTeamReport = [](int team) {
    return std::vector<std::string>{"Team " + std::to_string(team), "  .", "A < B"};
  };
  Website.TeamPagesOn = true;
  BuildLeagueWebsite();
  const std::vector<std::string> home = Page("Index.htm");
  EXPECT_TRUE(Has(home, "teamPage1.htm>" + TeamCityName(1) + "  R&amp;D &lt;Bots&gt;  Tom Ruddick</A>"));
  EXPECT_TRUE(Has(home, "teamPage2.htm>" + TeamCityName(2) + "   Ann Lee</A>")) << "a nickname equal to the location";
  const std::vector<std::string> team = Page("teamPage1.htm");
  EXPECT_TRUE(Has(team, "<TITLE>" + TeamCityName(1) + " - Team Statistics</TITLE>"));
  // The heading keeps the coach's name padded to 20 characters, while the home page's link shows
  // it trimmed.
  EXPECT_TRUE(Has(team, "<H1>Tom Ruddick         </H1>"));
  EXPECT_TRUE(Has(team, "Team 1"));
  EXPECT_TRUE(Has(team, "A &lt; B"));
  const auto rule = std::find(team.begin(), team.end(), "Team 1");
  ASSERT_NE(rule, team.end());
  EXPECT_EQ(*(rule + 1), "<HR>") << "a report line beginning with '.' is a rule";
}

TEST_F(WebsiteFixture, LeadersPageHasNoHeadClosingAndHeadsItsSections) {
  // The printed leaders' section titles begin with the league's name.
  LeagueRules.LeagueName = "League Legends";
  Website.LeadersOn = true;
  BuildLeagueWebsite();
  const std::vector<std::string> page = Page("leaders.htm");
  EXPECT_FALSE(Has(page, "</HEAD>"));
  // The three blanks before the league's name belong to the printed title and stay inside the
  // heading tags.
  EXPECT_TRUE(Has(page, "<H2>   League Legends Rushing Leaders</H2>"));
  EXPECT_TRUE(Has(page, "<H2>   League Legends Scoring Leaders</H2>"));
  EXPECT_TRUE(Has(page, "<FONT COLOR=RED FACE=ARIAL>"));
}

TEST_F(WebsiteFixture, APageThatCannotBeWrittenIsNamedInTheClosingMessage) {
  // A file cannot be opened for writing under the name of an existing folder, so exactly this page
  // fails. The call also creates the WEBSITE folder above it.
  fs::create_directories(Site() / "records.htm");  // a folder where the page should go
  BuildLeagueWebsite();
  EXPECT_TRUE(fs::exists(Site() / "Index.htm")) << "the build goes on";
  EXPECT_EQ(test::Messages().log.back().title, "Website finished with errors: records.htm");
  EXPECT_EQ(test::Messages().log.back().text.rfind("Website finished with errors: records.htm", 0), 0u);
}

TEST(WebsiteLists, ItemsOfBothLists) {
  EXPECT_EQ(WebsiteGameListItems().front(), "None");
  EXPECT_EQ(WebsiteGameListItems().back(), "All Games");
  // One entry comes before weeks 1 to 20, which makes 21 and lets the index serve as the starting
  // week.
  EXPECT_EQ(WebsiteSkedListItems().size(), 21u);
  EXPECT_EQ(WebsiteSkedListItems()[1], "Start with week 1");
  EXPECT_EQ(WebsiteSkedListItems().back(), "Start with week 20");
}

}  // namespace
}  // namespace gv
