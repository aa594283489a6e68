/*
 * Works the data-tools window and a developer button of MAINMENU by clicking them, then compares
 * the bytes in the league files with the expected text. SetUp starts the program, writes the
 * fixture league and registers the tools window. The developer variable must be set before a
 * MAINMENU is constructed, and TearDown removes it again. The tests read files back through
 * RecordFile, so they cover what was saved as well as what is in memory.
 */
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cstdlib>
#include <string>
#include <vector>

#include "datatools/DataToolsWindow.h"
#include "datatools/windows/FBTamselsToolForm.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "mainwindow/ProgramStart.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"

namespace gv {
namespace {

class RosterToolsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("GRIDVANE_DEVELOPER", "1", 1);
    StartProgram(test::DriveC() / "none");
    test::WriteFixtureLeague();
    RegisterDataToolsWindow();
    test::Messages().log.clear();
  }
  void TearDown() override {
    unsetenv("GRIDVANE_DEVELOPER");
    UnregisterWindow(DataToolsWindowName);
  }
  // Offsets count from 0 within team t's record, so offset 950 with width 30 gives bytes 950 to
  // 979. The caller must keep offset + width inside the record.
  static std::string TeamMiscBytes(int t, int offset, int width) {
    RecordFile f(LeagueFilePath(TeamMiscFileName), TeamMisc::RecordLength);
    const std::vector<uint8_t> r = f.Read(t);
    return std::string(r.begin() + offset, r.begin() + offset + width);
  }
};

TEST_F(RosterToolsWindow, AltDOpensTheToolsAndNoHashmarkFieldsChangesTheLeague) {
  MAINMENU main;
  auto* altD = main.findChild<QPushButton*>("TamselsToolsCommand");
  ASSERT_NE(altD, nullptr);
  // An ASSERT inside the lambda leaves only the lambda, so this flag shows whether the click was
  // reached.
  bool clicked = false;
  EXPECT_TRUE(test::ActWhenShown<FBTamselsToolForm>(
      [&](FBTamselsToolForm& w) {
        auto* tabs = w.findChild<QTabWidget*>("SSTab2");
        for (int i = 0; i < tabs->count(); ++i)
          if (tabs->tabText(i) == "Misc") tabs->setCurrentIndex(i);
        QPushButton* button = w.ButtonNamed("NoHashmarkFieldsCommand");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), "Assign No Hashmark Fields");
        QTest::mouseClick(button, Qt::LeftButton);
        clicked = true;
        w.close();
      },
      [altD] { altD->click(); }));
  EXPECT_TRUE(clicked);
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
    EXPECT_EQ(TeamMiscBytes(t, 950, 30), PadField("h-NoHashmarks-Snow.jpg", 30)) << t;
    EXPECT_EQ(TeamMiscBytes(t, 890, 30), PadField("h-NoHashmarks-Dry.jpg", 30)) << t;
  }
}

TEST_F(RosterToolsWindow, CleanBestOfNamesIsAHiddenDeveloperButtonThatRenamesYearLocations) {
  // SetUp has set the variable, so it is taken away for the first window. The inner block destroys
  // that window before the second is built.
  unsetenv("GRIDVANE_DEVELOPER");
  {
    MAINMENU main;
    EXPECT_EQ(main.findChild<QPushButton*>("CleanBestOfNamesCommand"), nullptr);
  }
  setenv("GRIDVANE_DEVELOPER", "1", 1);
  MAINMENU main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  // The fixture league open, one of its teams named with a year.
  Folders.LeagueFolder = test::FixtureLeagueFolder;
  LoadLeague();
  test::LoadTeamInto(2, 1);
  // The year goes into both the team record and the city list, and both are saved.
  League.SlotTeam[1].LocationName = "1972 Ironton";
  League.TeamCityNames[2] = "1972 Ironton";
  test::SaveTeamFrom(2, 1);
  ASSERT_TRUE(SaveCityFile());
  auto* clean = main.findChild<QPushButton*>("CleanBestOfNamesCommand");
  ASSERT_NE(clean, nullptr);
  EXPECT_FALSE(clean->isVisible());
  EXPECT_EQ(clean->text(), "Take Out Clean Best Of Names");
  test::Messages().log.clear();
  // click() also works on a hidden button, which a user's mouse could not reach.
  clean->click();
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.back().text, "DONE!");
  EXPECT_EQ(League.TeamCityNames[2], "72 Ironton");
  EXPECT_EQ(League.TeamCityNames[1], "Harborview");
  RecordFile city(LeagueFilePath("CITY"), 15);
  // City records are 15 bytes wide: the 10 characters of "72 Ironton" and 5 of padding.
  const std::vector<uint8_t> two = city.Read(2);
  EXPECT_EQ(std::string(two.begin(), two.end()), PadField("72 Ironton", 15));
}

}  // namespace
}  // namespace gv
