// A league whose opening refused a damaged file, met through the windows: the scheduled-games
// window's runs, the main page's paint and every league command of the main window write
// nothing into it, and each tells the user once which file is damaged.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/NewsLoad.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/WindowOpener.h"
#include "season/SeasonState.h"
#include "season/windows/AUTOPLAYSKED.h"
#include "season/windows/ScheduleWindows.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// Random bytes of the file's own length: a file no writer of the program wrote.
void FillWithRandomBytes(const std::string& file) {
  const std::string path = Folders.LeagueFolder + file;
  const auto size = static_cast<std::size_t>(fs::file_size(*MapPath(path)));
  std::mt19937 random(179);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  ASSERT_TRUE(WriteFileBytes(path, bytes));
}

// The words that name the damaged file, as the opening named it.
std::string Naming(const std::string& file) {
  return "The league file " + Folders.LeagueFolder + file + " is missing or damaged";
}

// Exactly one message since the log was last cleared, and it names `file`.
testing::AssertionResult OneMessageNaming(const std::string& file) {
  const auto& log = test::Messages().log;
  if (log.size() != 1) {
    testing::AssertionResult r = testing::AssertionFailure() << log.size() << " messages:";
    for (const auto& m : log) r << "\n  [" << m.title << "] " << m.text;
    return r;
  }
  if (log[0].text.rfind(Naming(file), 0) != 0) return testing::AssertionFailure() << "told: " << log[0].text;
  return testing::AssertionSuccess();
}

// The files that differ between two looks at the league folder.
std::string Changed(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after) {
  std::string changed;
  for (const auto& [name, bytes] : before)
    if (!after.count(name) || after.at(name) != bytes) changed += " " + name;
  for (const auto& [name, bytes] : after)
    if (!before.count(name)) changed += " +" + name;
  return changed;
}

class RefusedLeagueWindow : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    RegisterScheduleWindows();
    RegisterAutoplaySked();
    LoadLeague();
    ASSERT_TRUE(LoadLeagueRules());
    // Two weeks of unplayed games between the computer's coaches, at instant speed.
    Schedule.ScheduleGameCount = 0;
    for (const auto& [week, visitor, home] : {std::tuple{1, 1, 2}, {1, 3, 4}, {2, 2, 3}, {2, 4, 1}}) {
      ScheduleGame& g = Schedule.ScheduleGames[++Schedule.ScheduleGameCount];
      g = ScheduleGame{};
      g.Status = "U";
      g.Week = static_cast<uint8_t>(week);
      g.VisitorTeam = static_cast<uint8_t>(visitor);
      g.HomeTeam = static_cast<uint8_t>(home);
      g.VisitorCoach = g.HomeCoach = "C";
      g.Weekday = 1;
    }
    ASSERT_TRUE(SaveSchedule());
    ProgramSettings.ComputerGameSpeed = "INSTANT";
    LeagueRules.PauseTeams.Fill(0);
  }
  void TearDown() override { ClearRegisteredWindows(); }
};

// Each of the scheduled-games window's ways to play, in a league the main page's next opening
// refused while the window was open: no game is marked in the schedule file, none is posted,
// and the one message names the file the opening named. Closing the window writes nothing.
TEST_F(RefusedLeagueWindow, TheScheduledGamesWindowsRunsWriteNothingAndNameTheDamagedFileOnce) {
  const std::string damaged = "TEAMMISC";
  std::map<std::string, std::string> before;
  bool seen = false;
  // The steps run inside the window's modal loop; a failed one still lets the window close.
  const auto steps = [&](AUTOPLAYSKED* window) {
    ASSERT_NO_FATAL_FAILURE(FillWithRandomBytes(damaged));
    test::Messages().log.clear();
    LoadNewsTables();  // the main page's next paint opens the league again
    ASSERT_TRUE(OneMessageNaming(damaged));
    before = test::LeagueFolderFiles();
    const auto settle = [] {
      QTRY_VERIFY_WITH_TIMEOUT(Session.AutoplayNextPending == "N" && Session.GameSessionActive == "N", 60000);
    };
    for (const char* name : {"VisitorGameCoachCommand_0", "PlayAllCommand", "PlayWeekCommand", "PlayThroughWeekCommand", "GamePlayCommand_0",
                             "GameAutoCommand_0"}) {
      SCOPED_TRACE(name);
      auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
      ASSERT_NE(button, nullptr);
      ASSERT_TRUE(button->isVisible() && button->isEnabled());
      test::Messages().log.clear();
      QTest::mouseClick(button, Qt::LeftButton);
      settle();
      EXPECT_TRUE(OneMessageNaming(damaged));
      EXPECT_EQ(Changed(before, test::LeagueFolderFiles()), "");
      for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) EXPECT_NE(Schedule.ScheduleGames[i].Status, "P") << i;
    }
    {
      // A team's games, from the team list (the question, were it asked, answered Yes).
      SCOPED_TRACE("SelectTeamList");
      auto* list = window->findChild<QListWidget*>(QStringLiteral("SelectTeamList"));
      ASSERT_NE(list, nullptr);
      ASSERT_GT(list->count(), 0);
      list->scrollToItem(list->item(0));
      test::Messages().log.clear();
      test::Messages().answers.assign(1, MsgAnswer::Yes);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
      settle();
      test::Messages().answers.clear();
      EXPECT_TRUE(OneMessageNaming(damaged));
      EXPECT_EQ(Changed(before, test::LeagueFolderFiles()), "");
    }
    {
      // The chain: a marked game the step timer takes up.
      SCOPED_TRACE("the step timer");
      test::Messages().log.clear();
      Schedule.ScheduleGames[1].Status = "N";
      Session.AutoplayChainStopped = "N";
      Session.AutoplayNextPending = "Y";
      settle();
      EXPECT_TRUE(OneMessageNaming(damaged));
      EXPECT_EQ(Changed(before, test::LeagueFolderFiles()), "");
      EXPECT_NE(Schedule.ScheduleGames[1].Status, "P");
    }
  };
  QTimer::singleShot(0, [&] {
    AUTOPLAYSKED* window = test::Shown<AUTOPLAYSKED>();
    ASSERT_NE(window, nullptr);
    seen = true;
    steps(window);
    // A run the steps left going is stopped before the window closes.
    if (auto* pause = window->findChild<QPushButton*>("PauseCommand"); pause != nullptr && Session.AutoplayNextPending == "Y")
      QTest::mouseClick(pause, Qt::LeftButton);
    test::Messages().log.clear();
    QTest::keyClick(window, Qt::Key_Escape);
  });
  LaunchAutoplay();
  ASSERT_TRUE(seen);
  EXPECT_TRUE(test::Messages().log.empty()) << test::Messages().log.front().text;
  EXPECT_EQ(Changed(before, test::LeagueFolderFiles()), "") << "closing the window";
}

// A program started on the refused league, its main window shown: every command of the menu
// bar and every main button that works on the league says once which file is damaged, opens
// no window and writes nothing; the page's paint does not write either.
class RefusedLeagueMainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(4);
    fs::create_directories(test::DriveC() / ".gridvane");
    InitializeProgramSettings();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    ProgramSettings.SavedLeagueFolder = Folders.LeagueFolder;
    SaveProgramSettings();
    Folders.RecentLeagueFolders[1] = Folders.LeagueFolder;
    SaveRecentFolderList();
    test::SetScreen(1280, 720);
  }
  void TearDown() override {
    window_.reset();
    ClearRegisteredWindows();
  }
  // The program started on the league with `damaged` holding random bytes; the opening named it.
  void StartOnTheDamagedLeague(const std::string& damaged) {
    ASSERT_NO_FATAL_FAILURE(FillWithRandomBytes(damaged));
    test::Messages().log.clear();
    StartProgram(test::DriveC() / "none");
    ASSERT_TRUE(OneMessageNaming(damaged));
    ASSERT_EQ(LeagueOpenRefusedFile(), Folders.LeagueFolder + damaged);
  }
  std::unique_ptr<MAINMENU> window_;
};

// Without a rules file or a schedule (the league writes them when it has none): the paints of
// a refused league write neither, nor anything else, and tell nothing past the start's message.
TEST_F(RefusedLeagueMainWindow, ThePagesPaintWritesNothingIntoTheLeague) {
  for (const char* damaged : {"TEAMMISC", "FbGameplan"}) {
    SCOPED_TRACE(damaged);
    test::RestoreFixtureLeague();
    fs::remove(*MapPath(Folders.LeagueFolder + "FbRules"));
    fs::remove(*MapPath(Folders.LeagueFolder + "SKED"));
    ASSERT_NO_FATAL_FAILURE(StartOnTheDamagedLeague(damaged));
    const auto before = test::LeagueFolderFiles();
    LoadNewsTables();
    window_ = std::make_unique<MAINMENU>();
    window_->resize(1280, 720);
    window_->ResizeMainMenu();
    window_->PaintNews();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    QTest::qWait(100);
    window_->PaintNews();
    // The start's message is all the user is told, however often the page paints.
    EXPECT_TRUE(OneMessageNaming(damaged));
    EXPECT_EQ(Changed(before, test::LeagueFolderFiles()), "");
    window_.reset();
  }
}

TEST_F(RefusedLeagueMainWindow, EveryLeagueCommandNamesTheDamagedFileOnceAndWritesNothing) {
  const std::string damaged = "TEAMMISC";
  ASSERT_NO_FATAL_FAILURE(StartOnTheDamagedLeague(damaged));
  window_ = std::make_unique<MAINMENU>();
  const auto before = test::LeagueFolderFiles();
  // What works beside a refused league: what leads to another league or a backup, the
  // program's own setup, help and web pages.
  const std::set<std::string> besides = {
      "CheckForGameUpdates", "ShopForFootballSeasons", "visitTOLVENMARK", "InternetSetup", "InternetHelpmenu",
      "InternetHelp", "OpenPort32019", "ForwardPort32019", "CREATEBLANKLEAGUE", "CreateDraftLeagueMenu",
      "BACKUPLEAGUE", "DeleteLeagueFoldersMenu", "Deletelistofrecentseasons", "EditNarratorTranslationsMenu",
      "SetupSubMenu(1)", "SetupSubMenu(2)", "SetupSubMenu(3)", "SetupSubMenu(4)", "SetupSubMenu(5)",
      "SetupSubMenu(6)", "InstallSeasonMenu", "ReinstallStadiumsPhotosMenu", "ReinstallSoundFilesMenu",
      "ManualMenu", "StrategyGuideMenu", "GridvaneKeyMenu", "FreeNewsletterMenu", "AboutMenu"};
  int tried = 0;
  for (const MainMenuEntry& entry : MainMenuEntries()) {
    if (entry.isMenu || besides.count(entry.control)) continue;
    SCOPED_TRACE(entry.control);
    QAction* item = window_->menuBar()->findChild<QAction*>(entry.control);
    ASSERT_NE(item, nullptr);
    test::Messages().log.clear();
    ClearOpenedWindowRequests();
    Session.GameSessionActive = "N";
    item->trigger();
    ++tried;
    EXPECT_TRUE(OneMessageNaming(damaged));
    EXPECT_TRUE(OpenedWindowRequests().empty()) << OpenedWindowRequests().front();
    EXPECT_EQ(Changed(before, test::LeagueFolderFiles()), "");
  }
  EXPECT_GT(tried, 60);
  // The main buttons, by the captions they show.
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  for (int index = 0; index < MainCommandCount; ++index) {
    QAbstractButton* button = window_->MainCommand(index);
    if (button == nullptr || !button->isVisible() || !button->isEnabled()) continue;
    const std::string caption = button->text().toStdString();
    if (caption.empty() || caption == "Setup" || caption == "Preferences" || caption == "Exit" || caption == "Season" ||
        caption == "Active" || caption == "Active Season")
      continue;
    SCOPED_TRACE(caption);
    test::Messages().log.clear();
    ClearOpenedWindowRequests();
    Session.GameSessionActive = "N";
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(OneMessageNaming(damaged));
    EXPECT_TRUE(OpenedWindowRequests().empty()) << OpenedWindowRequests().front();
    EXPECT_EQ(Changed(before, test::LeagueFolderFiles()), "");
  }
  {
    // The page's season label, which switches to the playoffs or makes their folder.
    SCOPED_TRACE("SeasonModeLabel");
    auto* label = window_->findChild<QLabel*>("SeasonModeLabel");
    ASSERT_NE(label, nullptr);
    test::Messages().log.clear();
    ClearOpenedWindowRequests();
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_TRUE(OneMessageNaming(damaged));
    EXPECT_TRUE(OpenedWindowRequests().empty()) << OpenedWindowRequests().front();
    EXPECT_EQ(Changed(before, test::LeagueFolderFiles()), "");
    EXPECT_TRUE(fs::is_directory(*MapPath(Folders.LeagueFolder)));
  }
}

// Every file of a league folder other than the open one, by name, with its bytes.
std::map<std::string, std::string> FilesOf(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = test::ReadHostFile(fs::relative(entry.path(), test::DriveC()).string());
  return files;
}

// A damaged league chosen in the main window's recent list, from a league that is open: the
// names of the open league are not written into it, nor anything else, and the user is told
// once which file is damaged.
TEST_F(RefusedLeagueMainWindow, ADamagedLeagueChosenInTheRecentListIsLeftAsItIs) {
  const std::string damagedLeague = "C:\\tolvenmark-data\\football\\Seasons\\Damaged League\\";
  const fs::path host = *MapPath(damagedLeague);
  test::CopyTree(*MapPath(Folders.LeagueFolder), host);
  {
    const std::string open = Folders.LeagueFolder;
    Folders.LeagueFolder = damagedLeague;
    // Its first team is of another city than the open league's.
    std::string city = ReadFileBytes(damagedLeague + "CITY").value_or("");
    ASSERT_GE(city.size(), 15u);
    city.replace(0, 15, "Elsewhere      ");
    ASSERT_TRUE(WriteFileBytes(damagedLeague + "CITY", city));
    ASSERT_NO_FATAL_FAILURE(FillWithRandomBytes("TEAMMISC"));
    Folders.LeagueFolder = open;
  }
  Folders.RecentLeagueFolders[2] = damagedLeague;
  SaveRecentFolderList();
  test::Messages().log.clear();
  StartProgram(test::DriveC() / "none");
  ASSERT_TRUE(test::Messages().log.empty()) << test::Messages().log.front().text;
  window_ = std::make_unique<MAINMENU>();
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  auto* recent = window_->findChild<QListWidget*>("RecentList");
  ASSERT_NE(recent, nullptr);
  ASSERT_EQ(recent->count(), 2);
  const auto before = FilesOf(host);
  test::Messages().log.clear();
  QTest::mouseClick(recent->viewport(), Qt::LeftButton, {}, recent->visualItemRect(recent->item(1)).center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Folders.LeagueFolder == damagedLeague; }, 5000));
  QTest::qWait(200);  // the page's paint that follows
  EXPECT_TRUE(OneMessageNaming("TEAMMISC"));
  EXPECT_EQ(Changed(before, FilesOf(host)), "");
}

}  // namespace
}  // namespace gv
