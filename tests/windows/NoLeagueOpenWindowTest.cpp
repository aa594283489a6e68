// The main window when the recent-league list names no usable league: an empty list, a damaged
// one, one naming a folder that is gone, a first start, a league deleted while it is open. No
// league is opened (never one made of the program folder), the main screen says so, and the
// whole drive is as it was before. Clearing the list keeps the open league and writes only the
// list.
#include <QColor>
#include <QImage>
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QRect>
#include <QSize>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "platform/HostPaths.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/windows/MAINMENU.h"
#include "windows/PixelCheck.h"
#include "program/DemoLeague.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"
#include "windows/VisibleText.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

const char* const DemoFolder = "C:\\tolvenmark-data\\football\\Seasons\\Demo League\\";
const char* const RecentList = "tolvenmark-data/football/football-Recent";
// What the main screen shows where the league's name would be.
const char* const NoLeagueCaption = "No league is open";

// The main window shown, activated and its main page painted, as a user first sees it.
std::unique_ptr<MAINMENU> ShownMainWindow() {
  auto window = std::make_unique<MAINMENU>();
  window->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  auto* year = window->findChild<QLabel*>("YearLabel");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !year->text().isEmpty(); }, 5000));
  window->Activate();
  window->PaintNews();
  QTest::qWait(50);
  return window;
}

std::string LeagueCaption(MAINMENU& window) {
  return window.findChild<QLabel*>("LeagueFolderLabel")->text().toStdString();
}

// What a user reads where the league's name stands on the main screen: the caption label's
// text while it is shown, inside the window and whole; what keeps it from being read otherwise.
std::string ShownLeagueCaption(MAINMENU& window) {
  const auto* label = window.findChild<QLabel*>("CurrentLabel");
  if (label == nullptr) return "(no caption label)";
  if (!label->isVisible()) return "(hidden: " + label->text().toStdString() + ")";
  const QRect room = test::VisibleRoom(*label, label->contentsRect());
  const QSize needs = test::TextNeeds(*label);
  if (room.width() < needs.width() || room.height() < needs.height())
    return "(cut: " + label->text().toStdString() + ")";
  return label->text().trimmed().toStdString();
}

test::HostTree Drive() { return test::ReadHostTree(test::DriveC()); }

// A start on the demo league, its window shown once and closed without an exit: what every
// later start finds on the drive.
void StartOnceWithTheDemoLeague() {
  StartProgram(test::DriveC() / "none");
  ASSERT_TRUE(WriteDemoLeague(DemoFolder, 4));
  test::WriteHostFile(RecentList, std::string("\"") + DemoFolder + "\"\r\n");
  StartProgram(test::DriveC() / "none");
  std::unique_ptr<MAINMENU> window = ShownMainWindow();
  ASSERT_EQ(LeagueCaption(*window), "Demo League");
}

// The league's caption stands on the main window's picture, in a colour that reads there, as
// the screen shows it.
TEST(LeagueCaptionOnThePicture, TheLeaguesNameReadsOnTheMainWindowsPicture) {
  ASSERT_NO_FATAL_FAILURE(StartOnceWithTheDemoLeague());
  StartProgram(test::DriveC() / "none");
  // The program folder's picture: a dark brown, as the program's own is.
  const auto texture = MapPath(Folders.ProgramFolder + "\\" + BackgroundTextureFile);
  ASSERT_TRUE(texture.has_value());
  QImage brown(64, 64, QImage::Format_RGB32);
  brown.fill(QColor(90, 48, 26));
  ASSERT_TRUE(brown.save(QString::fromStdString(texture->string()), "JPG"));
  std::unique_ptr<MAINMENU> window = ShownMainWindow();
  ASSERT_EQ(ShownLeagueCaption(*window), "Demo League");
  std::string unread;
  for (const std::string& fault : test::InkFaults(*window))
    if (fault.find("> CurrentLabel:") != std::string::npos) unread += "\n  " + fault;
  EXPECT_EQ(unread, "");
}

// With no league open the main window says so where the league's name would stand, on the same
// dark picture, in a colour that reads there.
TEST(LeagueCaptionOnThePicture, NoLeagueIsOpenReadsOnTheMainWindowsPicture) {
  ASSERT_NO_FATAL_FAILURE(StartOnceWithTheDemoLeague());
  test::WriteHostFile(RecentList, "");
  StartProgram(test::DriveC() / "none");
  const auto texture = MapPath(Folders.ProgramFolder + "\\" + BackgroundTextureFile);
  ASSERT_TRUE(texture.has_value());
  QImage brown(64, 64, QImage::Format_RGB32);
  brown.fill(QColor(90, 48, 26));
  ASSERT_TRUE(brown.save(QString::fromStdString(texture->string()), "JPG"));
  std::unique_ptr<MAINMENU> window = ShownMainWindow();
  ASSERT_EQ(ShownLeagueCaption(*window), NoLeagueCaption);
  std::string unread;
  for (const std::string& fault : test::InkFaults(*window))
    if (fault.find("> CurrentLabel:") != std::string::npos || fault.find("> LeagueFolderLabel:") != std::string::npos)
      unread += "\n  " + fault;
  EXPECT_EQ(unread, "");
}

struct StartCase {
  const char* name;
  std::function<void()> prepare;  // changes the drive after the first start
  int questions;                  // messages the start is expected to show
};

class NoLeagueAtStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(NoLeagueAtStart, OpensNoLeagueSaysSoAndLeavesTheDriveAsItWas) {
  ASSERT_NO_FATAL_FAILURE(StartOnceWithTheDemoLeague());
  GetParam().prepare();
  const test::HostTree before = Drive();
  test::Messages().log.clear();
  test::Messages().answers = {MsgAnswer::No, MsgAnswer::No};
  StartProgram(test::DriveC() / "none");
  std::unique_ptr<MAINMENU> window = ShownMainWindow();
  // Activated again (the user back from another window): nothing more is asked or written.
  window->Activate();
  window->PaintNews();
  QTest::qWait(20);
  EXPECT_EQ(Folders.LeagueFolder, "");
  EXPECT_EQ(LeagueCaption(*window), NoLeagueCaption);
  EXPECT_EQ(ShownLeagueCaption(*window), NoLeagueCaption);
  EXPECT_EQ(static_cast<int>(test::Messages().log.size()), GetParam().questions);
  const test::HostTree after = Drive();
  EXPECT_EQ(test::TreeDifferences(before, after), "");
}

INSTANTIATE_TEST_SUITE_P(
    Lists, NoLeagueAtStart,
    ::testing::Values(StartCase{"Empty", [] { test::WriteHostFile(RecentList, ""); }, 0},
                      StartCase{"Damaged",
                                [] { test::WriteHostFile(RecentList, std::string("\x01\x02\"\x7f\xff\"\0\0\"C:\\\"", 14)); },
                                0},
                      StartCase{"TooShortToBeAFolder", [] { test::WriteHostFile(RecentList, "\"C:\\\"\r\n\"C:\\a\\\"\r\n"); },
                                0},
                      // The user is asked once whether to make the folder again, and says No.
                      StartCase{"NamingAMissingFolder",
                                [] {
                                  test::WriteHostFile(RecentList,
                                                      "\"C:\\tolvenmark-data\\football\\Seasons\\Gone League\\\"\r\n");
                                },
                                1}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST(NoLeagueAtFirstStart, NoLeagueFileIsMadeAnywhere) {
  StartProgram(test::DriveC() / "none");
  std::unique_ptr<MAINMENU> window = ShownMainWindow();
  EXPECT_EQ(Folders.LeagueFolder, "");
  EXPECT_EQ(LeagueCaption(*window), NoLeagueCaption);
  EXPECT_EQ(ShownLeagueCaption(*window), NoLeagueCaption);
  // A league file is only ever written inside a league folder; a first start makes none.
  for (const auto& [path, bytes] : Drive()) {
    const std::string name = fs::path(path).filename().string();
    for (const char* leagueFile : {"CITY", "TEAMS", "DIVISION", "FbRules", "FbGameplan", "FbCoaches", "SKED", "SKED2"})
      EXPECT_NE(name, leagueFile) << path;
  }
  // Started again, nothing changes.
  const test::HostTree before = Drive();
  window.reset();
  StartProgram(test::DriveC() / "none");
  window = ShownMainWindow();
  EXPECT_EQ(test::TreeDifferences(before, Drive()), "");
}

// The program folder named as a league, even holding a blank city file, is never opened as
// one: no league is open, and nothing is written there.
TEST(NoLeagueAtStart, TheProgramFolderIsNeverALeague) {
  ASSERT_NO_FATAL_FAILURE(StartOnceWithTheDemoLeague());
  test::WriteHostFile(".gridvane/CITY", std::string(2880, ' '));
  test::WriteHostFile(RecentList, "\"C:\\.gridvane\\\"\r\n");
  const test::HostTree before = Drive();
  test::Messages().log.clear();
  StartProgram(test::DriveC() / "none");
  std::unique_ptr<MAINMENU> window = ShownMainWindow();
  EXPECT_EQ(Folders.LeagueFolder, "");
  EXPECT_EQ(LeagueCaption(*window), NoLeagueCaption);
  EXPECT_EQ(ShownLeagueCaption(*window), NoLeagueCaption);
  EXPECT_TRUE(test::Messages().log.empty());
  EXPECT_EQ(test::TreeDifferences(before, Drive()), "");
}

TEST(NoLeagueWhenDeletedWhileOpen, TheNextActivationAsksOnceOpensNoLeagueAndWritesNothing) {
  ASSERT_NO_FATAL_FAILURE(StartOnceWithTheDemoLeague());
  StartProgram(test::DriveC() / "none");
  std::unique_ptr<MAINMENU> window = ShownMainWindow();
  ASSERT_EQ(LeagueCaption(*window), "Demo League");
  fs::remove_all(test::DriveC() / "tolvenmark-data/football/Seasons/Demo League");
  const test::HostTree before = Drive();
  test::Messages().log.clear();
  test::Messages().answers = {MsgAnswer::No};
  window->Activate();
  window->PaintNews();
  QTest::qWait(20);
  window->Activate();
  window->PaintNews();
  QTest::qWait(20);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_NE(test::Messages().log[0].text.find("Demo League"), std::string::npos);
  EXPECT_EQ(Folders.LeagueFolder, "");
  EXPECT_EQ(LeagueCaption(*window), NoLeagueCaption);
  EXPECT_EQ(ShownLeagueCaption(*window), NoLeagueCaption);
  EXPECT_EQ(test::TreeDifferences(before, Drive()), "");
}

TEST(ClearRecentSeasonsKeepsTheLeague, OnlyTheListIsWrittenAndTheNextStartOpensNoLeague) {
  ASSERT_NO_FATAL_FAILURE(StartOnceWithTheDemoLeague());
  StartProgram(test::DriveC() / "none");
  std::unique_ptr<MAINMENU> window = ShownMainWindow();
  ASSERT_EQ(LeagueCaption(*window), "Demo League");
  test::HostTree expected = Drive();
  expected[RecentList] = "";
  test::Messages().log.clear();
  window->menuBar()->findChild<QAction*>("Deletelistofrecentseasons")->trigger();
  QTest::qWait(20);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "List Cleared!");
  window->Activate();
  window->PaintNews();
  QTest::qWait(20);
  EXPECT_EQ(Folders.LeagueFolder, DemoFolder);
  EXPECT_EQ(LeagueCaption(*window), "Demo League");
  EXPECT_EQ(window->findChild<QListWidget*>("RecentList")->count(), 0);
  EXPECT_EQ(test::TreeDifferences(expected, Drive()), "");

  // The next start finds no league to open, and says so; the drive stays as it is.
  window.reset();
  StartProgram(test::DriveC() / "none");
  window = ShownMainWindow();
  EXPECT_EQ(Folders.LeagueFolder, "");
  EXPECT_EQ(LeagueCaption(*window), NoLeagueCaption);
  EXPECT_EQ(ShownLeagueCaption(*window), NoLeagueCaption);
  EXPECT_EQ(test::TreeDifferences(expected, Drive()), "");
}

}  // namespace
}  // namespace gv
