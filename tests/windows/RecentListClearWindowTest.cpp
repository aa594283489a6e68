// Utilities > "Clear List Of Recent Seasons" through the main window: the list is emptied, the
// open league stays open, and after a new start no league is open: no league files are made up
// in the program folder, now or after the program starts again.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>

#include <filesystem>
#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "mainwindow/LeagueFolderChoice.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/windows/MAINMENU.h"
#include "program/DemoLeague.h"
#include "support/TestSupport.h"
#include "windows/VisibleText.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

const char* const DemoFolder = "C:\\tolvenmark-data\\football\\Seasons\\Demo League\\";

std::unique_ptr<MAINMENU> ShownMainWindow() {
  auto window = std::make_unique<MAINMENU>();
  window->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  auto* year = window->findChild<QLabel*>("YearLabel");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !year->text().isEmpty(); }, 5000));
  return window;
}

// The files of the program folder named as a league's files are (every name the demo
// league's folder holds, compared without regard to case).
std::vector<std::string> LeagueFilesInProgramFolder() {
  const auto upper = [](std::string name) {
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
  };
  std::set<std::string> leagueNames;
  for (const auto& entry : fs::directory_iterator(test::DriveC() / "tolvenmark-data/football/Seasons/Demo League"))
    if (entry.is_regular_file()) leagueNames.insert(upper(entry.path().filename().string()));
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(test::DriveC() / ".gridvane"))
    if (leagueNames.count(upper(entry.path().filename().string())) != 0) found.push_back(entry.path().filename().string());
  std::sort(found.begin(), found.end());
  return found;
}

TEST(ClearRecentSeasons, TheMenuItemEmptiesTheListAndMakesUpNoLeagueInTheProgramFolder) {
  StartProgram(test::DriveC() / "none");
  ASSERT_TRUE(WriteDemoLeague(DemoFolder, 4));
  test::WriteHostFile("tolvenmark-data/football/football-Recent", std::string("\"") + DemoFolder + "\"\r\n");
  StartProgram(test::DriveC() / "none");
  // The first start, with no recent league, made up no teams or schedule in the program folder
  // either (its blank city file and division names are the first start's own).
  const std::vector<std::string> before = LeagueFilesInProgramFolder();
  for (const char* made : {"TEAMS", "SKED", "SKED2"})
    EXPECT_EQ(std::find(before.begin(), before.end(), made), before.end()) << made;
  {
    std::unique_ptr<MAINMENU> window = ShownMainWindow();
    ASSERT_EQ(window->findChild<QLabel*>("LeagueFolderLabel")->text(), "Demo League");
    test::Messages().log.clear();
    QAction* clear = window->menuBar()->findChild<QAction*>("Deletelistofrecentseasons");
    ASSERT_NE(clear, nullptr);
    clear->trigger();
    QTest::qWait(50);
    ASSERT_FALSE(test::Messages().log.empty());
    EXPECT_EQ(test::Messages().log.front().text, "List Cleared!");
    EXPECT_EQ(test::ReadHostFile("tolvenmark-data/football/football-Recent"), "");
    window->Activate();
    window->PaintNews();
    QTest::qWait(50);
    EXPECT_EQ(window->findChild<QListWidget*>("RecentList")->count(), 0);
    EXPECT_EQ(window->findChild<QLabel*>("LeagueFolderLabel")->text(), "Demo League");
    EXPECT_EQ(LeagueFilesInProgramFolder(), before);
  }
  // The program started again finds the list empty: no league is open, and nothing is written.
  StartProgram(test::DriveC() / "none");
  {
    std::unique_ptr<MAINMENU> window = ShownMainWindow();
    QTest::qWait(50);
    EXPECT_EQ(window->findChild<QLabel*>("LeagueFolderLabel")->text(), "No league is open");
    // And the main screen shows it, where the league's name stood.
    const auto* caption = window->findChild<QLabel*>("CurrentLabel");
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->text().trimmed(), "No league is open");
    EXPECT_GE(test::VisibleRoom(*caption, caption->contentsRect()).width(), test::TextNeeds(*caption).width());
    EXPECT_EQ(LeagueFilesInProgramFolder(), before);
  }
  // The demo league itself is untouched.
  EXPECT_TRUE(fs::exists(test::DriveC() / "tolvenmark-data/football/Seasons/Demo League/TEAMS"));
}

// The same command when the list's file cannot be written (a folder stands where the write's
// temporary file goes): the user is told which file and why, never "List Cleared!", and the list
// stays as its file holds it. A list that cannot be saved as leagues are opened from it is told
// once in the run, not at every save.
TEST(ClearRecentSeasons, AListWhoseFileCannotBeWrittenIsToldAndKept) {
  StartProgram(test::DriveC() / "none");
  ASSERT_TRUE(WriteDemoLeague(DemoFolder, 4));
  const std::string list = std::string("\"") + DemoFolder + "\"\r\n";
  test::WriteHostFile("tolvenmark-data/football/football-Recent", list);
  StartProgram(test::DriveC() / "none");
  fs::create_directories(test::DriveC() / "tolvenmark-data/football/football-Recent.gvtmp/in-the-way");
  std::unique_ptr<MAINMENU> window = ShownMainWindow();
  test::Messages().log.clear();
  window->menuBar()->findChild<QAction*>("Deletelistofrecentseasons")->trigger();
  QTest::qWait(50);
  std::string told;
  for (const auto& m : test::Messages().log) told += m.text + "\n";
  EXPECT_EQ(told.find("List Cleared!"), std::string::npos) << told;
  EXPECT_NE(told.find("The list of recent seasons was not cleared: the file C:\\tolvenmark-data\\football\\football-Recent "
                      "could not be written ("),
            std::string::npos)
      << told;
  EXPECT_NE(told.find("). The list is as it was."), std::string::npos) << told;
  EXPECT_EQ(test::Messages().log.size(), 1u) << told;
  window->Activate();
  window->PaintNews();
  QTest::qWait(50);
  EXPECT_EQ(window->findChild<QListWidget*>("RecentList")->count(), 1) << "the list stays as its file holds it";
  // Opening the league from the list saves the list each time: told once.
  test::Messages().log.clear();
  ClickMainRecentList(1);
  ClickMainRecentList(1);
  told.clear();
  for (const auto& m : test::Messages().log) told += m.text + "\n";
  std::size_t saves = 0;
  for (std::size_t at = told.find("The list of recent seasons could not be saved"); at != std::string::npos;
       at = told.find("The list of recent seasons could not be saved", at + 1))
    ++saves;
  EXPECT_EQ(saves, 1u) << told;
  EXPECT_EQ(test::ReadHostFile("tolvenmark-data/football/football-Recent"), list);
}

}  // namespace
}  // namespace gv
