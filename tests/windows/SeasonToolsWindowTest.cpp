/*
 * Drives the data tools window from the main window's button and checks the projection league it
 * leaves on disk. The fixture's set-up starts the program and registers the tools window. The test
 * then lays out league folders and a roster text, queues the answer to the question, and clicks
 * through. Afterwards it reads team 1 back into the shared League state and counts players by
 * position.
 */
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cstdlib>
#include <string>
#include <vector>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "datatools/ProjectionFiles.h"
#include "datatools/SeasonTools.h"
#include "datatools/windows/FBTamselsToolForm.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "mainwindow/ProgramStart.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/Dice.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"

namespace gv {
namespace {

class SeasonToolsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the program starts and the main window is built, so both run with it; the last
    // argument replaces a value already in the environment.
    setenv("GRIDVANE_DEVELOPER", "1", 1);
    StartProgram(test::DriveC() / "none");
    RegisterDataToolsWindow();
    // Emptied after the start, so the first logged message is one the test itself caused.
    test::Messages().log.clear();
  }
  void TearDown() override {
    unsetenv("GRIDVANE_DEVELOPER");
    UnregisterWindow(DataToolsWindowName);
    SetDiceSource(nullptr);
  }
};

// Alt+D, then the projection button: the projection league's first team is rebuilt from its
// roster text file, with the three source seasons gathered from their folders.
TEST_F(SeasonToolsWindowTest, TheProjectionButtonBuildsTheProjectionLeague) {
  const int year = EditionYear;
  const std::string target = ProProjectionFolder(year);
  // With a year of 2000 the sources are 1997, 1998 and 1999, and the target is a fourth copy.
  test::CopyFixtureLeague({SeasonFolderOfYear(year - 3), SeasonFolderOfYear(year - 2), SeasonFolderOfYear(year - 1),
                           target});
  std::vector<test::RosterTextPlayer> blocks;
  const char* codes[] = {"QB", "RBF", "WR/CB", "HB", "OLT", "OLG", "OC", "NT", "MLB", "DBC", "PK", "PT"};
  for (int i = 0; i < 12; ++i)
    blocks.push_back({std::to_string(i + 1), "Player" + std::to_string(i) + ",Pat", codes[i], "24", "6 01", "200",
                      "State"});
  test::WriteRosterText("Harborview", blocks);
  SeedRandom(11);

  MAINMENU main;
  auto* tools = main.findChild<QPushButton*>("TamselsToolsCommand");
  ASSERT_NE(tools, nullptr);
  // Queued before the click, because the question comes up while the click is still running.
  test::Messages().answers.push_back(MsgAnswer::Yes);
  EXPECT_TRUE(test::ActWhenShown<FBTamselsToolForm>(
      [](FBTamselsToolForm& w) {
        w.findChild<QTabWidget*>("SSTab2")->setCurrentIndex(6);
        QTest::mouseClick(w.ButtonNamed("ImportRosterCommand"), Qt::LeftButton);
        EXPECT_EQ(w.ButtonNamed("ImportRosterCommand")->text(), "Red Mesa");
        EXPECT_EQ(w.windowTitle(), "Red Mesa");
      },
      [tools] { tools->click(); }));
  // Stops here on an empty log, since front() and back() need an entry.
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.front().text, "Create Projection?");
  EXPECT_EQ(test::Messages().log.back().text, "Complete!!!!!");
  EXPECT_EQ(ProgramSettings.SavedLeagueFolder, target);

  // Twelve players from the file, each with the code the table gives.
  Folders.LeagueFolder = target;
  test::LoadTeamInto(1, 1);
  int own = 0, punters = 0, kickers = 0, offense = 0, defense = 0;
  for (int p = 1; p <= RosterSize; ++p) {
    const PlayerIdentity& id = League.SlotPlayerIds[1][p];
    // Roster places under another team number are passed over, so the totals cover team 1 alone.
    if (id.TeamNumber != 1) continue;
    ++own;
    EXPECT_EQ(id.FullName.rfind("Player", 0), 0u) << id.FullName;
    offense += Trim(id.OffensePosition).empty() ? 0 : 1;
    defense += Trim(id.DefensePosition).empty() ? 0 : 1;
    punters += Trim(id.SpecialTeamsPosition) == "P" ? 1 : 0;
    kickers += Trim(id.SpecialTeamsPosition) == "K" ? 1 : 0;
    EXPECT_EQ(League.SlotPlayerStats[1][1][p].Games, 14);  // newcomers all
    // The season is kept as an offset from 1850: 2000 would be 150.
    EXPECT_EQ(League.SlotPlayerStats[1][1][p].SeasonYearOffset, year - 1850);
  }
  EXPECT_EQ(own, 12);
  // The first seven codes count as offense, WR/CB among them and not under defense as well; 7 + 3
  // + 1 + 1 makes the twelve.
  EXPECT_EQ(offense, 7);
  EXPECT_EQ(defense, 3);
  EXPECT_EQ(punters, 1);
  EXPECT_EQ(kickers, 1);
  // The newcomer punter's punts come from 71 to 90.
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber == 1 && Trim(League.SlotPlayerIds[1][p].SpecialTeamsPosition) == "P") {
      // Without a punter this loop would check nothing; the count above covers that case.
      EXPECT_GE(League.SlotPlayerStats[1][1][p].Punts, 71);
      EXPECT_LE(League.SlotPlayerStats[1][1][p].Punts, 90);
    }
}

}  // namespace
}  // namespace gv
