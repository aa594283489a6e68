// The main window's two author buttons of the statistics check and the projection: pressed
// on the offscreen main window, they write the report and advance the league.
#include <QKeySequence>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/ProgramStart.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

class StatsCheckButtons : public ::testing::Test {
 protected:
  // The variable belongs to the whole process, so TearDown takes it away again and later tests run
  // without it. The league is written after the program has started, and the message log is
  // cleared last, so that the checks for an empty log see only what the buttons caused.
  void SetUp() override {
    setenv("GRIDVANE_DEVELOPER", "1", 1);
    StartProgram(test::DriveC() / "none");
    ASSERT_NO_FATAL_FAILURE(test::WriteFixtureLeague());
    ProgramSettings.ReportStyle = 0;
    test::Messages().log.clear();
  }
  void TearDown() override { unsetenv("GRIDVANE_DEVELOPER"); }
};

TEST_F(StatsCheckButtons, AltLWritesTheCheckReportOfTheLeague) {
  const std::string report = Folders.LeagueFolder + "TEMPGRV.TXT";
  // Both files are removed first, so finding them after the click proves that this press wrote
  // them and not an earlier test.
  DeleteFile(report);
  DeleteFile(Folders.LeagueFolder + "SCORES");
  // The first downs the report adds up, read from the teams as saved.
  long long firstDowns = 0;
  // Slot 1 serves as scratch space: each load overwrites the team before it, so the figure has to
  // be added inside the loop.
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    test::LoadTeamInto(t, 1);
    firstDowns += League.SlotTeam[1].FirstDowns;
  }
  MAINMENU window;
  auto* button = window.findChild<QPushButton*>("Command1");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->shortcut(), QKeySequence(Qt::ALT | Qt::Key_L));
  ClearOpenedWindowRequests();
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(OpenedWindowRequests(), std::vector<std::string>{"STATREPORT"});
  const std::string text = ReadFileBytes(report).value_or("");
  // A backward search from position 0 can match only at the start, which makes this a starts-with
  // test. A report that could not be read is an empty string here and fails it.
  EXPECT_EQ(text.rfind("Total+", 0), 0u) << text.substr(0, 80);
  EXPECT_NE(text.find("\r\nComputer FDs:" + Str(firstDowns) + "\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n              CB: "), std::string::npos) << "the report runs to its last line";
  EXPECT_TRUE(FileExists(Folders.LeagueFolder + "SCORES"));
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST_F(StatsCheckButtons, TheProjectionButtonAdvancesTheLeagueOnceThenHidesItself) {
  MAINMENU window;
  auto* button = window.findChild<QPushButton*>("ProjectionCommand");
  ASSERT_NE(button, nullptr);
  window.show();
  EXPECT_FALSE(button->isVisible()) << "nothing shows the button";
  test::LoadTeamInto(1, 1);
  // Copied out before the click, because the loads below put other teams into slot 1.
  const int age = League.SlotPlayerIds[1][1].Age;
  // QTest hands the event straight to the button, so the press arrives although the button is not
  // on the screen.
  QTest::mouseClick(button, Qt::LeftButton);
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    test::LoadTeamInto(t, 1);
    EXPECT_EQ(League.SlotTeam[1].SeasonYear, 2005) << t;
  }
  test::LoadTeamInto(1, 1);
  EXPECT_EQ(League.SlotPlayerIds[1][1].Age, age + 1);
  EXPECT_TRUE(button->isHidden()) << "created invisible, and a run leaves it so";
  EXPECT_TRUE(test::Messages().log.empty());
  // The first press left the teams at 2005, so this one is refused with a single message.
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "These teams are already listed as 2005!");
  EXPECT_TRUE(button->isHidden());
  EXPECT_FALSE(MainScreen.ProjectionCommandVisible);
}

TEST_F(StatsCheckButtons, WithoutTheDeveloperSettingNeitherButtonExists) {
  // SetUp has already started the program with the setting on; taking it away only now shows that
  // it counts when the window is built.
  unsetenv("GRIDVANE_DEVELOPER");
  MAINMENU window;
  EXPECT_EQ(window.findChild<QPushButton*>("Command1"), nullptr);
  EXPECT_EQ(window.findChild<QPushButton*>("ProjectionCommand"), nullptr);
}

}  // namespace
}  // namespace gv
