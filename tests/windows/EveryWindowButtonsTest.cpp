// Every button of every window the main window's menus open on the demo league does what its
// caption says or is disabled: each window is opened through its menu item (or the button that
// opens it) and every shown, enabled button of it is pressed, page by page; a press that opens
// no window, shows no message, changes nothing in the window, writes no file and closes
// nothing is named. The windows on the way from a Play item to a game are walked the same way,
// and each button that starts the game must open the game window.
#include <QAction>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "app/ProgramWindows.h"
#include "engine/GameState.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/WindowOpener.h"
#include "program/DemoLeague.h"
#include "roster/RosterWindow.h"
#include "roster/windows/ROSTERFORM.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/PlayerRecords.h"
#include "league/ProgramSettings.h"
#include "platform/Texts.h"
#include "season/windows/AUTOPLAYSKED.h"
#include "support/BuildFolders.h"
#include "support/AutoplayWeeks.h"
#include "support/LeagueFixture.h"
#include "support/ReadOnlyFolder.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"
#include "DrawnTextCheck.h"
#include "EveryButtonActs.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

const char* const WalkDemoFolder = "C:\\tolvenmark-data\\football\\Seasons\\Demo League\\";

// The drive's files but the program's journal key, which each drive makes anew (a finished
// write leaves no journal for it to matter to).
test::HostTree WalkDriveFiles() {
  test::HostTree files = test::ReadHostTree(test::DriveC());
  files.erase(".gridvane/gridvane-journal.key");
  return files;
}

// A league written once in a test program and copied for each later test that asks for it: the
// files the write made or changed on the drive are kept, and put back on a drive that is as the
// first was before its write (otherwise the league is written again).
class KeptLeague {
 public:
  explicit KeptLeague(std::function<bool()> write) : write_(std::move(write)) {}
  bool Put() {
    const test::HostTree before = WalkDriveFiles();
    if (ready_ && before == before_) {
      for (const std::string& rel : removed_) std::filesystem::remove_all(test::DriveC() / rel);
      for (const auto& [rel, bytes] : written_) {
        const std::filesystem::path to = test::DriveC() / rel;
        if (rel.back() == '/') {
          std::filesystem::create_directories(to);
          continue;
        }
        std::filesystem::create_directories(to.parent_path());
        if (!(std::ofstream(to, std::ios::binary | std::ios::trunc) << bytes)) return false;
      }
      return true;
    }
    if (!write_()) return false;
    before_ = before;
    written_.clear();
    removed_.clear();
    const test::HostTree after = WalkDriveFiles();
    for (const auto& [rel, bytes] : after) {
      const auto was = before.find(rel);
      if (was == before.end() || was->second != bytes) written_.emplace(rel, bytes);
    }
    for (const auto& entry : before)
      if (!after.count(entry.first)) removed_.push_back(entry.first);
    ready_ = true;
    return true;
  }

 private:
  std::function<bool()> write_;
  test::HostTree before_, written_;
  std::vector<std::string> removed_;
  bool ready_ = false;
};

void NameWalkLeagueRecent() {
  test::WriteHostFile("tolvenmark-data/football/football-Recent", std::string("\"") + WalkDemoFolder + "\"\r\n");
}

bool PutWalkDemoLeague() {
  static KeptLeague kept([] { return WriteDemoLeague(WalkDemoFolder, 8); });
  return kept.Put();
}

// The demo league with its first week played as the user plays it unattended ("Play Through",
// instant), the dice seeded: every game of the week posted.
bool PutWalkLeagueAfterAWeek() {
  static KeptLeague kept([] {
    if (!WriteDemoLeague(WalkDemoFolder, 8)) return false;
    NameWalkLeagueRecent();
    StartProgram(test::DriveC() / "none");
    bool opened = false;
    [&] {
      ASSERT_NO_FATAL_FAILURE(test::OpenLeagueAtTheScheduledGames());
      opened = true;
    }();
    if (!opened) return false;
    test::PlayThroughWeek(1, 20261231);
    return Session.GameSessionActive == "N" && Session.AutoplayNextPending != "Y";
  });
  return kept.Put();
}

// The program as a user starts it on the demo league, with every window of the program.
class EveryWindowButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    StartProgram(test::DriveC() / "none");
    ASSERT_TRUE(weekPlayed_ ? PutWalkLeagueAfterAWeek() : PutWalkDemoLeague());
    NameWalkLeagueRecent();
    if (readOnly_)
      readOnlyLeague_ = std::make_unique<test::ReadOnlyFolderScope>(test::DriveC() / "tolvenmark-data/football/Seasons/Demo League");
    test::Messages().log.clear();
    StartProgram(test::DriveC() / "none");
    test::SetScreenAsShown();
    RegisterProgramWindows();
    main_ = std::make_unique<MAINMENU>();
    main_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
    auto* year = main_->findChild<QLabel*>("YearLabel");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !year->text().isEmpty(); }, 5000));
    // The main window's first pages are written at its start: a press is judged once the
    // drive has settled, so that their files are not taken for its work.
    for (auto files = test::DriveFiles(); QTest::qWait(100), test::DriveFiles() != files;) files = test::DriveFiles();
    toldAtOpening_ = test::Messages().log;
    test::Messages().log.clear();
  }
  void TearDown() override {
    main_.reset();
    ClearRegisteredWindows();
    readOnlyLeague_.reset();
  }
  std::unique_ptr<MAINMENU> main_;
  // Set by a test's fixture before SetUp: the league with its first week played, and the
  // league's folder one the program may not write.
  bool weekPlayed_ = false;
  bool readOnly_ = false;
  std::unique_ptr<test::ReadOnlyFolderScope> readOnlyLeague_;
  // What the program told as it started on the league.
  std::vector<HeadlessMessages::Shown> toldAtOpening_;
};

// How a row's window is reached.
enum class WalkWay {
  Menu,        // the main window's menu item `command`
  RosterMenu,  // the menu item `command` of team 1's roster window
  RosterPage,  // the menu item `command` of team 1's roster window, which shows a page of it
  PlayerCard,  // a double-click on a player of team 1's roster window
  DataTools,   // the main window's Alt+D button, shown to a developer
};

// What a row's window is given before its buttons are pressed, so that each button has
// something to work on in the demo league.
enum class WalkGiven {
  Nothing,
  Playoffs,           // the league switched to its playoffs (the playoff windows open only then)
  LeagueSubFolder,    // a folder inside the league folder, so its folder list differs from the game folder's
  LeftGame,           // a league game started and left, so that there is a game to resume
  SearchedPool,       // the draft pool searched for a player, then Combo Search ticked
  ChangedUsageRule,   // a game usage penalty of the rules changed from its default and saved
  NoKickers,          // team 1 saved without its punter and kickers, for the autofill to fill
};

struct WalkedWindow {
  const char* menu;     // where it is found, for the reader
  WalkWay way;
  const char* command;  // the menu item
  const char* window;   // the window that opens
  WalkGiven given = WalkGiven::Nothing;
};

std::ostream& operator<<(std::ostream& out, const WalkedWindow& row) { return out << row.command << " > " << row.window; }

// Every window the main window's menus open on the demo league, by menu (the windows on the way
// to a game are walked below, with the game they start; the items that open no window are left
// out).
const WalkedWindow WalkedWindows[] = {
    {"Play", WalkWay::Menu, "ScheduledPlayoffGamesChartMenu", "FBPLAYOFFS", WalkGiven::Playoffs},
    {"Play", WalkWay::Menu, "PlayoffPictureMenu", "FbPlayoffPicture", WalkGiven::Playoffs},
    {"Play", WalkWay::Menu, "UnscheduledPlayoffGamesMenu", "FbGameTeams", WalkGiven::Playoffs},
    {"Play", WalkWay::Menu, "ScheduledPlayoffGamesMenu", "AUTOPLAYSKED", WalkGiven::Playoffs},
    {"Organize", WalkWay::Menu, "TeamInformationMenu", "FbModifyTeamInformation"},
    {"Organize", WalkWay::Menu, "TeamLogosMenu", "FbModifyTeamLogos"},
    {"Organize", WalkWay::Menu, "TEAMS", "FbRosters2021"},
    {"Organize", WalkWay::Menu, "LEAGUETOOLS", "FBLEAGUETOOLS"},
    {"Organize", WalkWay::Menu, "SCHEDULELEAGUE", "SCHEDULEMENU"},
    {"Organize", WalkWay::Menu, "RULESformdisplay", "RULESMENU", WalkGiven::ChangedUsageRule},
    {"Organize", WalkWay::Menu, "ENCYCLOPEDIA", "FBENCYCLOPEDIA"},
    {"Organize", WalkWay::Menu, "PLAYERSEARCH", "searchform"},
    {"Organize", WalkWay::Menu, "LeagueRecordsEdit", "FBEDITRECORDS"},
    {"Organize", WalkWay::Menu, "AllTimeRecordsEdit", "FBEDITRECORDS"},
    {"Organize", WalkWay::Menu, "LeagueAddressBookMenu", "FBADDRESSBOOK"},
    {"Organize", WalkWay::Menu, "LEAGUENOTEBOOK", "FBLEAGUENOTEBOOK"},
    {"Draft", WalkWay::Menu, "DraftSubMenu(1)", "FBdraft", WalkGiven::SearchedPool},
    {"Draft", WalkWay::Menu, "DraftSubMenu(2)", "FBDRAFTORDER"},
    {"Draft", WalkWay::Menu, "DraftSubMenu(3)", "FBDRAFTGENERALMANAGERS"},
    {"Draft", WalkWay::Menu, "DraftSubMenu(4)", "FbDraftEligibility"},
    {"Reports", WalkWay::Menu, "TEAMSTATS", "TEAMREPORTS"},
    {"Reports", WalkWay::Menu, "TEAMCOMPARE", "TEAMCOMPAREFORM"},
    {"Reports", WalkWay::Menu, "TEAMRATINGPOINTS", "FBTeamRatingsAnalysis"},
    {"Reports", WalkWay::Menu, "BoxSearchMenu", "FbBoxSearch"},
    {"Reports", WalkWay::Menu, "GAMEFILMS", "FbGameFilmList"},
    {"Reports", WalkWay::Menu, "BIGGAMES", "BIGGAMEFORM"},
    {"Reports", WalkWay::Menu, "GameRecapsMenu", "FbGameRecaps"},
    {"Reports", WalkWay::Menu, "AWARDS", "FbValidAwards"},
    {"Reports", WalkWay::Menu, "WEEKREPORTS", "FBWEEKREPORTS"},
    {"Reports", WalkWay::Menu, "LeagueScoutingReportMenu", "FBLeagueScoutingReport"},
    {"Reports", WalkWay::Menu, "PlayerResearch", "FbPlayerResearch"},
    {"Reports", WalkWay::Menu, "STANDINGS", "STATREPORT"},
    {"Reports", WalkWay::Menu, "LeagueTop5", "STATREPORT"},
    {"Reports", WalkWay::Menu, "PlayerReportsSubMenu(0)", "FBDATABASE"},
    {"Reports", WalkWay::Menu, "PlayerReportsSubMenu(12)", "FBGAMELOG"},
    {"Reports", WalkWay::Menu, "PlayerReportsSubMenu(13)", "FbLeaders2023"},
    {"Reports", WalkWay::Menu, "GAMEBOARDANAL", "FbGameBoard2013"},
    {"Reports", WalkWay::Menu, "QuickLeagueReport", "FbQuickLeagueReport"},
    {"Reports", WalkWay::Menu, "PlyoffPictureMenu", "FbPlayoffPicture"},
    {"Internet", WalkWay::Menu, "CreateWebsite", "FBCREATEWEBSITE"},
    {"Internet", WalkWay::Menu, "InternetSetup", "FBInternetSettings"},
    {"Internet", WalkWay::Menu, "HostGameSession", "FbInternetHost"},
    {"Internet", WalkWay::Menu, "JoinGameSession", "FbInternetClient"},
    {"Import", WalkWay::Menu, "ImportSubMenu(1)", "IMPORTGAMESFORM", WalkGiven::LeagueSubFolder},
    {"Import", WalkWay::Menu, "ImportSubMenu(2)", "IMPORTCOACHESFORM"},
    {"Import", WalkWay::Menu, "ImportSubMenu(3)", "FbImportTeamColorsNicknamesLogos"},
    {"Export", WalkWay::Menu, "ExportSubMenu(2)", "EXPORTCOACHESFORM"},
    {"Export", WalkWay::Menu, "ExportSubMenu(3)", "FbExportLeagueData"},
    {"Utilities", WalkWay::Menu, "ZIPLEAGUEFILES", "FBZIPLEAGUEFILES"},
    {"Utilities", WalkWay::Menu, "ModelLeagueMenu", "FBMODEL"},
    {"Utilities", WalkWay::Menu, "CREATEBLANKLEAGUE", "BLANKLEAGUE"},
    {"Utilities", WalkWay::Menu, "CreateDraftLeagueMenu", "FbCreateNewDraftLeague"},
    {"Utilities", WalkWay::Menu, "COPYDATABASEMENU", "FBCOPYDATABASE"},
    {"Utilities", WalkWay::Menu, "BACKUPLEAGUE", "BACKUPLEAGUEFORM"},
    {"Utilities", WalkWay::Menu, "DeleteLeagueFoldersMenu", "FbDeleteLeagueFolder"},
    {"Utilities", WalkWay::Menu, "DeletUnsedPhotos", "FbCleanFolders"},
    {"Utilities", WalkWay::Menu, "EditYeareForAllPlayersMenu", "FbEditPlayerYear"},
    {"Utilities", WalkWay::Menu, "EditNarratorTranslationsMenu", "FbTranslationEditor"},
    {"Setup", WalkWay::Menu, "SetupSubMenu(1)", "GAMESETUP"},
    {"Setup", WalkWay::Menu, "SetupSubMenu(2)", "FBInstallSeasonFromZip"},
    {"Setup", WalkWay::Menu, "SetupSubMenu(3)", "SETUPFORM"},
    {"Setup", WalkWay::Menu, "SetupSubMenu(4)", "DESCRIP"},
    {"Setup", WalkWay::Menu, "SetupSubMenu(5)", "PARKFORM"},
    {"Setup", WalkWay::Menu, "SetupSubMenu(6)", "FbCustomSound"},
    {"Install", WalkWay::Menu, "InstallSeasonMenu", "FBInstallSeasonFromZip"},
    {"User Mods", WalkWay::Menu, "FBMTeamReferenceModTools", "FBModTools"},
    {"User Mods", WalkWay::Menu, "CreateUserImageZipFilesMenu", "FBModToolCreateZips"},
    {"User Mods", WalkWay::Menu, "InstallUserImageZipFilesMenu", "FBModToolInstallZips"},
    {"Help", WalkWay::Menu, "GridvaneKeyMenu", "FbAboutKEY"},
    {"Help", WalkWay::Menu, "AboutMenu", "FBabout"},
    {"Roster", WalkWay::RosterMenu, "BuildLineupsMENU", "FBLineup"},
    {"Roster", WalkWay::RosterPage, "DepthChartsMENU", "ROSTERFORM", WalkGiven::NoKickers},
    {"Roster", WalkWay::RosterMenu, "UsageMENU", "USAGEFORM"},
    {"Roster", WalkWay::RosterMenu, "GamePlanMENU", "RARuvur2007"},
    {"Roster", WalkWay::RosterMenu, "SetStartingQbMENU", "FbStartingQuarterbacks"},
    {"Roster", WalkWay::RosterMenu, "QuickDefenseMENU", "FbCustomQuickDefense"},
    {"Roster", WalkWay::PlayerCard, "", "PLAYERFORM"},
    {"Data tools", WalkWay::DataTools, "TamselsToolsCommand", "FBTamselsToolForm"},
};

class EveryWindowButtonsOf : public EveryWindowButtons, public ::testing::WithParamInterface<WalkedWindow> {};

// Runs the main window's menu item `command` and, when the window `window` shows, `act` on it
// (which may close it; else it is closed).
void ActInWindow(const char* command, const char* window, const std::function<void(QWidget&)>& act) {
  bool acted = false;
  test::WindowShowWatch watch([&](QWidget& shown) {
    if (test::WindowName(shown) != window) return;
    QPointer<QWidget> w(&shown);
    QTimer::singleShot(0, [&acted, &act, w] {
      if (w.isNull() || !w->isVisible()) return;
      act(*w);
      acted = true;
      if (!w.isNull() && w->isVisible()) test::CloseShownWindow(w);
    });
  });
  RunMenuCommand(command);
  ASSERT_TRUE(acted) << window;
}

// The draft window: the pool searched for its first player's name, then Combo Search ticked: a
// filter changed from then on (as "Clear Filter" empties the boxes) waits for "Refresh" to show.
void SearchPoolThenTickComboSearch(QWidget& draft) {
  auto* grid = draft.findChild<QTableWidget*>(QStringLiteral("Grid"));
  ASSERT_TRUE(grid != nullptr && grid->rowCount() > 2 && grid->item(1, 0) != nullptr);
  // A row of the grid begins with the player's last name.
  const QString name = grid->item(1, 0)->text().section(QLatin1Char(','), 0, 0).trimmed();
  ASSERT_FALSE(name.isEmpty());
  auto* search = draft.findChild<QLineEdit*>(QStringLiteral("SearchText"));
  auto* combo = draft.findChild<QCheckBox*>(QStringLiteral("ComboSearchCheck"));
  ASSERT_TRUE(search != nullptr && combo != nullptr);
  const int rows = grid->rowCount();
  QTest::keyClicks(search, name);
  ASSERT_LT(grid->rowCount(), rows) << "the search narrows the pool";
  combo->click();
  ASSERT_TRUE(combo->isChecked());
}

// The rules window: the first game usage penalty moved by the keyboard, off the 6 percent the
// default usage penalties set, and the rules saved.
void ChangeGameUsagePenalty(QWidget& rules) {
  auto* holder = rules.findChild<QWidget*>(QStringLiteral("GameList(1)"));
  ASSERT_NE(holder, nullptr);
  auto* list = holder->findChild<QComboBox*>(QStringLiteral("list"));
  ASSERT_NE(list, nullptr);
  const int before = list->currentIndex();
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);
  ASSERT_NE(list->currentIndex(), before);
  ASSERT_NE(list->currentText(), QStringLiteral("6% Of Real Life Usage"));
  QPushButton* save = rules.findChild<QPushButton*>(QStringLiteral("Command2"));
  ASSERT_NE(save, nullptr);
  save->click();
}

// Opens the roster window of team 1 and runs `act` on it while it is shown.
void WithWalkRosterWindow(const std::function<void(QWidget&)>& act) {
  test::ActWhenShown<ROSTERFORM>([&](ROSTERFORM& roster) { act(roster); }, [] { OpenRosterForTeam(1); });
}

// How the user opens a row's window: `developers` holds the main window a developer sees, for
// the row reached through it.
std::function<void()> WalkOpener(const WalkedWindow& row, std::unique_ptr<MAINMENU>& developers) {
  std::function<void()> open;
  switch (row.way) {
    case WalkWay::Menu:
      open = [&row] { RunMenuCommand(row.command); };
      break;
    case WalkWay::RosterMenu:
      open = [&row] {
        WithWalkRosterWindow([&](QWidget& roster) {
          QAction* item = roster.findChild<QAction*>(QString::fromLatin1(row.command));
          ASSERT_NE(item, nullptr) << row.command;
          item->trigger();
        });
      };
      break;
    case WalkWay::RosterPage:
      // The page is walked in the roster window itself, which stays open for it.
      open = [&row] {
        QTimer::singleShot(0, [&row] {
          ROSTERFORM* roster = test::Shown<ROSTERFORM>();
          ASSERT_NE(roster, nullptr);
          QAction* item = roster->findChild<QAction*>(QString::fromLatin1(row.command));
          ASSERT_NE(item, nullptr) << row.command;
          item->trigger();
        });
        OpenRosterForTeam(1);
      };
      break;
    case WalkWay::PlayerCard:
      open = [] {
        WithWalkRosterWindow([&](QWidget& roster) {
          auto* grid = roster.findChild<QTableWidget*>(QStringLiteral("Grid"));
          ASSERT_TRUE(grid != nullptr && grid->rowCount() > 2);
          grid->scrollToItem(grid->item(2, 4));
          const QPoint at = grid->visualItemRect(grid->item(2, 4)).center();
          QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
          QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        });
      };
      break;
    case WalkWay::DataTools:
      // The button is made for a developer only, when the main window is made.
      qputenv("GRIDVANE_DEVELOPER", "1");
      developers = std::make_unique<MAINMENU>();
      developers->show();
      qunsetenv("GRIDVANE_DEVELOPER");
      open = [&row, &developers] {
        auto* tools = developers->findChild<QPushButton*>(QString::fromLatin1(row.command));
        ASSERT_NE(tools, nullptr);
        tools->click();
      };
      break;
  }
  return open;
}

TEST_P(EveryWindowButtonsOf, EveryButtonDoesWhatItSaysOrIsDisabled) {
  const WalkedWindow& row = GetParam();
  std::unique_ptr<MAINMENU> developers;
  const std::function<void()> open = WalkOpener(row, developers);
  switch (row.given) {
    case WalkGiven::Nothing:
      break;
    case WalkGiven::Playoffs:
      RunMenuCommand("PlayoffRegularSeasonToggleMenu");
      break;
    case WalkGiven::LeagueSubFolder:
      std::filesystem::create_directories(test::DriveC() / "tolvenmark-data/football/Seasons/Demo League/Games");
      break;
    case WalkGiven::SearchedPool:
      ASSERT_NO_FATAL_FAILURE(ActInWindow(row.command, row.window, SearchPoolThenTickComboSearch));
      break;
    case WalkGiven::ChangedUsageRule:
      ASSERT_NO_FATAL_FAILURE(ActInWindow(row.command, row.window, ChangeGameUsagePenalty));
      break;
    case WalkGiven::LeftGame:
      break;
    case WalkGiven::NoKickers:
      test::LoadTeamInto(1, 1);
      League.Punter[1] = 0;
      League.FieldGoalKicker[1] = 0;
      League.KickoffKicker[1] = 0;
      test::SaveTeamFrom(1, 1);
      break;
  }
  test::Messages().log.clear();
  const test::DrawnTextWatch drawn(test::DrawnTextLooks::CutsAndCovers);
  const test::ButtonWalk walk = test::WalkWindowButtons(open, row.window);
  EXPECT_EQ(walk.window, row.window);
  EXPECT_EQ(walk.idle, std::vector<std::string>{}) << walk.window << " \"" << walk.title << "\"";
  EXPECT_EQ(drawn.Misses(), std::vector<std::string>{}) << walk.window << " \"" << walk.title << "\"";
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindowButtonsOf, ::testing::ValuesIn(WalkedWindows));

// ---- Windows that only show ----

// A file of the drive as the user's file manager shows it: its size, when it was last written
// and its bytes.
struct ShownFile {
  test::FileStamp stamp;
  std::string bytes;
  bool operator==(const ShownFile&) const = default;
};

std::map<std::string, ShownFile> DriveAsShown() {
  std::map<std::string, ShownFile> files;
  // Bytes of the data tree (the leagues and their records); size and time of the rest (the
  // program folder's archives and manuals are large, and no window writes them in place).
  const test::HostTree bytes = test::ReadHostTree(test::DriveC() / "tolvenmark-data");
  for (const auto& [path, stamp] : test::DriveFiles()) {
    const std::string rel = std::filesystem::relative(path, test::DriveC()).generic_string();
    if (rel == ".gridvane/gridvane-journal.key") continue;
    ShownFile& file = files[rel];
    file.stamp = stamp;
    if (rel.rfind("tolvenmark-data/", 0) == 0)
      if (const auto b = bytes.find(rel.substr(16)); b != bytes.end()) file.bytes = b->second;
  }
  return files;
}

// The files two looks at the drive hold apart, by name.
std::string ShownDifferences(const std::map<std::string, ShownFile>& before, const std::map<std::string, ShownFile>& after) {
  std::string said;
  for (const auto& [rel, file] : after) {
    const auto was = before.find(rel);
    if (was == before.end()) said += " made " + rel + ";";
    else if (!(was->second == file)) said += " wrote " + rel + ";";
  }
  for (const auto& [rel, file] : before)
    if (!after.count(rel)) said += " deleted " + rel + ";";
  return said;
}

// What the walk of windows opened and closed without a press found: the windows that wrote as
// they opened, those that wrote as they closed (each with the files), and every message shown
// on the way ("window: title: text").
struct OpenedAndClosed {
  std::vector<std::string> writers, closers, told;
};

// Every window of the walk opened as the user opens it and closed again without a press, each
// judged on the files of the drive, their size, their time and their bytes, as it opens and as
// it closes.
OpenedAndClosed WalkOpenedAndClosed() {
  OpenedAndClosed found;
  std::vector<std::string>& writers = found.writers;
  std::vector<std::string>& closers = found.closers;
  for (const WalkedWindow& row : WalkedWindows) {
    // The playoff windows open only in a league switched to its playoffs, a switch that is
    // saved; the internet session windows wait on a session of their own.
    if (row.given == WalkGiven::Playoffs) continue;
    if (std::string(row.window) == "FbInternetHost" || std::string(row.window) == "FbInternetClient") continue;
    std::function<void()> open;
    switch (row.way) {
      case WalkWay::Menu:
        open = [&] { RunMenuCommand(row.command); };
        break;
      case WalkWay::RosterMenu:
      case WalkWay::RosterPage:
        open = [&] {
          WithWalkRosterWindow([&](QWidget& roster) {
            if (QAction* item = roster.findChild<QAction*>(QString::fromLatin1(row.command))) item->trigger();
          });
        };
        break;
      case WalkWay::PlayerCard:
        open = [&] {
          WithWalkRosterWindow([&](QWidget& roster) {
            auto* grid = roster.findChild<QTableWidget*>(QStringLiteral("Grid"));
            if (grid == nullptr || grid->rowCount() <= 2) return;
            grid->scrollToItem(grid->item(2, 4));
            const QPoint at = grid->visualItemRect(grid->item(2, 4)).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
          });
        };
        break;
      case WalkWay::DataTools:
        continue;
    }
    const auto before = DriveAsShown();
    test::Messages().log.clear();
    bool shown = false;
    std::map<std::string, ShownFile> opened;
    test::WindowShowWatch watch([&](QWidget& window) {
      if (test::WindowName(window) != row.window || shown) return;
      shown = true;
      QPointer<QWidget> w(&window);
      QTimer::singleShot(0, [w, &opened] {
        opened = DriveAsShown();
        test::CloseShownWindow(w);
      });
    });
    open();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && test::WindowName(*w) == row.window) test::CloseShownWindow(w);
    QTest::qWait(20);
    const std::string name = std::string(row.command) + " > " + row.window;
    for (const HeadlessMessages::Shown& message : test::Messages().log)
      found.told.push_back(name + ": " + message.title + ": " + message.text);
    if (!shown || opened.empty()) {
      writers.push_back(name + ": did not open");
      continue;
    }
    const std::string written = ShownDifferences(before, opened);
    if (!written.empty()) writers.push_back(name + ", opening:" + written);
    const std::string closing = ShownDifferences(opened, DriveAsShown());
    if (!closing.empty()) closers.push_back(name + ", closing:" + closing);
  }
  return found;
}

// Every window of the walk opened and closed without a press, on the demo league: a window that
// only shows leaves every file of the drive as it was, its size, its time and its bytes, as it
// opens and as it closes.
TEST_F(EveryWindowButtons, AWindowOpenedAndClosedWithoutAPressWritesNothingOnTheDrive) {
  const std::string League = "tolvenmark-data/football/Seasons/Demo League/";
  const OpenedAndClosed walk = WalkOpenedAndClosed();
  const std::vector<std::string>& writers = walk.writers;
  const std::vector<std::string>& closers = walk.closers;
  // The windows that write as they open, each for a reason of its own; every other window
  // only shows.
  const std::vector<std::string> writingOnOpening = {
      // A tip shown once per settings record: the settings remember that it was shown, so a
      // second opening writes nothing (AFirstUseTipIsSavedOnceAndASecondOpeningWritesNothing).
      "TEAMS > FbRosters2021, opening: wrote .gridvane/FbSetup2026.dat;",
      // The report the menu item asks for is written to the report file, which the report
      // window shows.
      "STANDINGS > STATREPORT, opening: made " + League + "TempGRV.TXT;",
      "LeagueTop5 > STATREPORT, opening: wrote " + League + "TempGRV.TXT;",
      // First-use tips, as the team board's.
      "ModelLeagueMenu > FBMODEL, opening: wrote .gridvane/FbSetup2026.dat;",
      "FBMTeamReferenceModTools > FBModTools, opening: wrote .gridvane/FbSetup2026.dat;",
  };
  EXPECT_EQ(writers, writingOnOpening) << ::testing::PrintToString(writers);
  // Closed without a change, no window of a team writes the team again, and no window whose
  // close saves what the user set there writes the settings (the database window and the game
  // set-up: ASettingsWindowLeftWithoutAChangeWritesNothingAndReopensAsItShowed). The report
  // windows' close goes with the report they were opened for.
  const std::vector<std::string> writingOnClosing = {
      // The report window empties the report file it was shown from as it closes: the report
      // written for the menu item goes with the window. The first report closed shows the
      // fast-loading advice once and the settings remember it was shown, as the team board's tip
      // does, so the second report's close writes the report file alone.
      "STANDINGS > STATREPORT, closing: wrote .gridvane/FbSetup2026.dat; wrote " + League + "TempGRV.TXT;",
      "LeagueTop5 > STATREPORT, closing: wrote " + League + "TempGRV.TXT;",
  };
  EXPECT_EQ(closers, writingOnClosing) << ::testing::PrintToString(closers);
}

// The messages of a walk that tell of a save that failed, or of the read-only league again.
std::vector<std::string> FailuresTold(const std::vector<std::string>& told) {
  std::vector<std::string> failures;
  for (const std::string& message : told)
    if (message.find(": File Not Saved: ") != std::string::npos || message.find(": League Read-Only: ") != std::string::npos ||
        message.find("could not be saved") != std::string::npos)
      failures.push_back(message);
  return failures;
}

// The walk on the demo league once its first week is played: the games' posting left in the
// files what a team's load takes from them, so a window that only shows writes nothing of a
// team, as on a league without games.
class EveryWindowButtonsAfterAWeek : public EveryWindowButtons {
 protected:
  void SetUp() override {
    weekPlayed_ = true;
    EveryWindowButtons::SetUp();
  }
};

TEST_F(EveryWindowButtonsAfterAWeek, AWindowOpenedAndClosedWithoutAPressWritesNothingOnTheDrive) {
  ASSERT_GT(test::GamesOfWeeks(1), 0);
  const std::string League = "tolvenmark-data/football/Seasons/Demo League/";
  const OpenedAndClosed walk = WalkOpenedAndClosed();
  // As on the league without games (above), for the same reasons; the week's reports made the
  // report file already.
  const std::vector<std::string> writingOnOpening = {
      "TEAMS > FbRosters2021, opening: wrote .gridvane/FbSetup2026.dat;",
      "STANDINGS > STATREPORT, opening: wrote " + League + "TEMPGRV.TXT;",
      "LeagueTop5 > STATREPORT, opening: wrote " + League + "TEMPGRV.TXT;",
      "ModelLeagueMenu > FBMODEL, opening: wrote .gridvane/FbSetup2026.dat;",
      "FBMTeamReferenceModTools > FBModTools, opening: wrote .gridvane/FbSetup2026.dat;",
  };
  EXPECT_EQ(walk.writers, writingOnOpening) << ::testing::PrintToString(walk.writers);
  const std::vector<std::string> writingOnClosing = {
      "STANDINGS > STATREPORT, closing: wrote .gridvane/FbSetup2026.dat; wrote " + League + "TEMPGRV.TXT;",
      "LeagueTop5 > STATREPORT, closing: wrote " + League + "TEMPGRV.TXT;",
  };
  EXPECT_EQ(walk.closers, writingOnClosing) << ::testing::PrintToString(walk.closers);
  EXPECT_EQ(FailuresTold(walk.told), std::vector<std::string>{});
}

// The same league on a disk the program may not write: the opening tells once that the league
// cannot be written, and no window opened and closed without a press says a file was not saved
// or tells the read-only league again: the user changed nothing.
class EveryWindowButtonsOnAReadOnlyLeague : public EveryWindowButtons {
 protected:
  void SetUp() override {
    weekPlayed_ = true;
    readOnly_ = true;
    EveryWindowButtons::SetUp();
  }
};

TEST_F(EveryWindowButtonsOnAReadOnlyLeague, AWindowOpenedAndClosedWithoutAPressSaysNoFileWasNotSaved) {
  std::vector<std::string> toldAtOpening;
  for (const HeadlessMessages::Shown& message : toldAtOpening_) toldAtOpening.push_back(message.title);
  EXPECT_EQ(toldAtOpening, std::vector<std::string>{"League Read-Only"});
  const OpenedAndClosed walk = WalkOpenedAndClosed();
  EXPECT_EQ(FailuresTold(walk.told), std::vector<std::string>{});
}

// The league already open, opened again as the user opens a league: from the main window's
// list of recent seasons, and by a double-click on it in the list of the season choice
// window. The league is read again and every file of its folder keeps its bytes and its time:
// nothing the league already holds is written again (the list of recent seasons is the one
// file the opening saves).
TEST_F(EveryWindowButtons, TheLeagueOpenedAgainWritesNoneOfItsFiles) {
  const auto settle = [] {
    for (auto files = test::DriveFiles(); QTest::qWait(50), test::DriveFiles() != files;) files = test::DriveFiles();
  };
  const auto leagueFiles = [] {
    auto files = DriveAsShown();
    std::erase_if(files, [](const auto& f) { return f.first.rfind("tolvenmark-data/football/Seasons/Demo League/", 0) != 0; });
    return files;
  };
  {
    SCOPED_TRACE("the main window's recent seasons");
    auto* recent = main_->findChild<QListWidget*>(QStringLiteral("RecentList"));
    ASSERT_NE(recent, nullptr);
    ASSERT_GE(recent->count(), 1);
    ASSERT_TRUE(recent->isVisible());
    const auto before = leagueFiles();
    recent->scrollToItem(recent->item(0));
    QTest::mouseClick(recent->viewport(), Qt::LeftButton, {}, recent->visualItemRect(recent->item(0)).center());
    settle();
    EXPECT_EQ(Folders.LeagueFolder, WalkDemoFolder);
    EXPECT_EQ(ShownDifferences(before, leagueFiles()), "");
    EXPECT_TRUE(test::Messages().log.empty()) << test::Messages().log.front().text;
  }
  {
    SCOPED_TRACE("the season choice window's recent seasons");
    const auto before = leagueFiles();
    ASSERT_NO_FATAL_FAILURE(ActInWindow("SetupSubMenu(3)", "SETUPFORM", [](QWidget& w) {
      auto* recent = w.findChild<QListWidget*>(QStringLiteral("RecentList"));
      ASSERT_NE(recent, nullptr);
      ASSERT_GE(recent->count(), 1);
      const QPoint at = recent->visualItemRect(recent->item(0)).center();
      QTest::mouseClick(recent->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(recent->viewport(), Qt::LeftButton, {}, at);
    }));
    settle();
    EXPECT_EQ(Folders.LeagueFolder, WalkDemoFolder);
    EXPECT_EQ(ShownDifferences(before, leagueFiles()), "");
    EXPECT_TRUE(test::Messages().log.empty()) << test::Messages().log.front().text;
  }
}

// The windows that write as they open only to remember a first-use tip: the first opening
// shows the tip once and saves the settings; the next opening shows no tip and writes nothing.
TEST_F(EveryWindowButtons, AFirstUseTipIsSavedOnceAndASecondOpeningWritesNothing) {
  const std::pair<const char*, const char*> tipWindows[] = {
      {"TEAMS", "FbRosters2021"}, {"ModelLeagueMenu", "FBMODEL"}, {"FBMTeamReferenceModTools", "FBModTools"}};
  for (const auto& [command, window] : tipWindows) {
    test::Messages().log.clear();
    const auto before = DriveAsShown();
    ASSERT_NO_FATAL_FAILURE(ActInWindow(command, window, [](QWidget&) {}));
    int tips = 0;
    for (const auto& shown : test::Messages().log)
      if (QString::fromStdString(shown.title).compare(QStringLiteral("Did You Know?"), Qt::CaseInsensitive) == 0) ++tips;
    EXPECT_EQ(tips, 1) << window;
    EXPECT_NE(ShownDifferences(before, DriveAsShown()).find(" wrote .gridvane/FbSetup2026.dat;"), std::string::npos)
        << window;
    test::Messages().log.clear();
    const auto again = DriveAsShown();
    ASSERT_NO_FATAL_FAILURE(ActInWindow(command, window, [](QWidget&) {}));
    EXPECT_EQ(ShownDifferences(again, DriveAsShown()), "") << window;
    EXPECT_TRUE(test::Messages().log.empty()) << window << ": \"" << test::Messages().log.front().text << "\"";
  }
}

// A first-use tip opened on a full disk: the window still opens and shows its tip, and the
// settings that cannot remember it are named once, with the system's reason, under a true
// title; the settings file is as it was.
TEST_F(EveryWindowButtons, AFirstUseTipOnAFullDiskNamesTheSettingsFileAndWhy) {
  test::SmallDisk disk;
  const std::filesystem::path program = test::DriveC() / ".gridvane";
  ASSERT_TRUE(test::MountOverFolder(disk, program, test::DriveC() / "program-before-the-tips"))
      << "the small disk cannot be made: " << disk.problem;
  const std::pair<const char*, const char*> tipWindows[] = {
      {"TEAMS", "FbRosters2021"}, {"ModelLeagueMenu", "FBMODEL"}, {"FBMTeamReferenceModTools", "FBModTools"}};
  for (const auto& [command, window] : tipWindows) {
    // Each window as the first of a run: a run tells of its settings once.
    SettingsSave.FailureReported = false;
    test::Messages().log.clear();
    const test::HostTree before = test::ReadHostTree(program);
    test::FillAtWrite(disk, 1);
    bool shown = false;
    ASSERT_NO_FATAL_FAILURE(ActInWindow(command, window, [&](QWidget&) { shown = true; }));
    test::FillAtWrite(disk, 0);
    EXPECT_TRUE(shown) << window;
    int told = 0, tips = 0;
    for (const auto& m : test::Messages().log) {
      if (QString::fromStdString(m.title).compare(QStringLiteral("Did You Know?"), Qt::CaseInsensitive) == 0) ++tips;
      if (m.text.find("FbSetup2026.dat") == std::string::npos) continue;
      ++told;
      EXPECT_EQ(m.title, "Settings Not Saved!") << window;
      EXPECT_NE(m.text.find("(no space is left on the disk)"), std::string::npos) << window << ": " << m.text;
    }
    EXPECT_EQ(told, 1) << window;
    EXPECT_EQ(tips, 1) << window;
    EXPECT_EQ(test::TreeDifferences(before, test::ReadHostTree(program)), "") << window;
  }
}

// Where a file besides `except` was written, the offsets of its first changed bytes, which
// say what changed.
std::string ChangedBytesBesides(const std::map<std::string, ShownFile>& was, const std::map<std::string, ShownFile>& now,
                                const std::string& except) {
  std::string changed;
  for (const auto& [name, file] : now)
    if (auto old = was.find(name); old != was.end() && name != except && old->second.bytes != file.bytes) {
      changed += " " + name + ":";
      int shown = 0;
      for (std::size_t i = 0; i < std::min(file.bytes.size(), old->second.bytes.size()) && shown < 12; ++i)
        if (file.bytes[i] != old->second.bytes[i]) {
          changed += " " + std::to_string(i) + ":" + std::to_string(static_cast<uint8_t>(old->second.bytes[i])) + "->" +
                     std::to_string(static_cast<uint8_t>(file.bytes[i]));
          ++shown;
        }
      if (file.bytes.size() != old->second.bytes.size()) changed += " (length changed)";
    }
  return changed;
}

// In team 1's roster window: a second quarterback double-clicked into the first formation's
// quarterback place, which goes to the roster file as the window closes. Sets `qb` to his place.
void SecondQuarterbackIntoTheFirstFormation(QWidget& w, int& qb) {
  auto* grid = w.findChild<QTableWidget*>(QStringLiteral("Grid"));
  ASSERT_NE(grid, nullptr);
  auto rowOf = [grid](int p) {
    for (int r = 1; r < grid->rowCount(); ++r)
      if (grid->item(r, 0) != nullptr && grid->item(r, 0)->text() == QString::number(p)) return r;
    return -1;
  };
  const int team = League.CurrentTeamNumber;
  for (int p = 1; p <= RosterSize && qb == 0; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber == team && Trim(League.SlotPlayerIds[1][p].OffensePosition) == "QB" &&
        League.OffenseLineups[1][1][6] != p && rowOf(p) > 0)
      qb = p;
  ASSERT_NE(qb, 0) << "the demo team lists a second quarterback";
  const int row = rowOf(qb);
  grid->scrollToItem(grid->item(row, 4));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 4)).center());
  auto* tabs = w.findChild<QTabBar*>(QStringLiteral("SSTab1"));
  ASSERT_NE(tabs, nullptr);
  tabs->setCurrentIndex(0);
  auto* formations = w.findChild<QListWidget*>(QStringLiteral("OffenseList"));
  auto* list9 = w.findChild<QListWidget*>(QStringLiteral("List9"));
  ASSERT_TRUE(formations != nullptr && list9 != nullptr);
  QTest::mouseClick(formations->viewport(), Qt::LeftButton, {}, formations->visualItemRect(formations->item(0)).center());
  const QPoint slot6 = list9->visualItemRect(list9->item(5)).center();
  QTest::mouseClick(list9->viewport(), Qt::LeftButton, {}, slot6);
  QTest::mouseDClick(list9->viewport(), Qt::LeftButton, {}, slot6);
}

// A team's window closed after a change saves the change as it closes, and only the records
// that changed: the team's record file is written, and the team's other files keep their
// bytes and their times.
TEST_F(EveryWindowButtons, ATeamsWindowClosedAfterAChangeSavesTheChangeAndWritesNothingElse) {
  const std::string Folder = "tolvenmark-data/football/Seasons/Demo League/";
  const auto before = DriveAsShown();
  ASSERT_NO_FATAL_FAILURE(ActInWindow("TeamInformationMenu", "FbModifyTeamInformation", [](QWidget& w) {
    auto* nickname = w.findChild<QLineEdit*>(QStringLiteral("NICKNAME"));
    ASSERT_NE(nickname, nullptr);
    nickname->setFocus();
    nickname->selectAll();
    QTest::keyClicks(nickname, QStringLiteral("Gulls"));
    ASSERT_EQ(nickname->text(), QStringLiteral("Gulls"));
  }));
  const auto informed = DriveAsShown();
  EXPECT_EQ(ShownDifferences(before, informed), " wrote " + Folder + "TEAMS;");
  EXPECT_NE(informed.at(Folder + "TEAMS").bytes.find("Gulls"), std::string::npos);
  EXPECT_TRUE(test::Messages().log.empty()) << test::Messages().log.front().text;

  // The roster window: a second quarterback double-clicked into the first formation's
  // quarterback place goes to the roster file as the window closes.
  int qb = 0;
  WithWalkRosterWindow([&](QWidget& w) { SecondQuarterbackIntoTheFirstFormation(w, qb); });
  ASSERT_NE(qb, 0);
  const auto closed = DriveAsShown();
  EXPECT_EQ(ShownDifferences(informed, closed), " wrote " + Folder + RosterFileName(1) + ";")
      << ChangedBytesBesides(informed, closed, Folder + RosterFileName(1));
}

// Two things bring the main window's activation while a team's window is open: the wait of
// the first start's offers running out (the user opened the window at once), and the main
// window brought to the front behind it (the user clicks it, or the window closed before this
// one hands it the focus as this one opens). The activation reads the league again, which
// loads every team in turn into the slot the team's window holds its team in: it waits until
// that window is closed, so the window keeps its team and its close saves that team's change
// and nothing over another team's records.
TEST_F(EveryWindowButtons, TheMainWindowActivatedBehindATeamsWindowLeavesThatWindowsTeamAsItWas) {
  const std::string Folder = "tolvenmark-data/football/Seasons/Demo League/";
  const auto before = DriveAsShown();
  int qb = 0;
  std::string afterTheOffersWait, afterTheFront;
  WithWalkRosterWindow([&](QWidget& w) {
    QTest::qWait(800);
    afterTheOffersWait = League.SlotTeam[1].LocationName;
    main_->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main_->isActiveWindow(); }, 5000));
    QTest::qWait(100);
    afterTheFront = League.SlotTeam[1].LocationName;
    w.activateWindow();
    SecondQuarterbackIntoTheFirstFormation(w, qb);
  });
  ASSERT_NE(qb, 0);
  EXPECT_EQ(Trim(afterTheOffersWait), Trim(League.TeamCityNames[1]));
  EXPECT_EQ(Trim(afterTheFront), Trim(League.TeamCityNames[1]));
  const auto closed = DriveAsShown();
  EXPECT_EQ(ShownDifferences(before, closed), " wrote " + Folder + RosterFileName(1) + ";")
      << ChangedBytesBesides(before, closed, Folder + RosterFileName(1));
  EXPECT_TRUE(test::Messages().log.empty()) << test::Messages().log.front().text;
}

// A window's title names it: not empty, and not only the program's name.
std::string TitleFault(const QWidget& window) {
  const QString title = window.windowTitle().trimmed();
  if (title.isEmpty()) return "has no title";
  if (title.compare(QStringLiteral("gridvane"), Qt::CaseInsensitive) == 0 || title == QApplication::applicationName() ||
      title == QApplication::applicationDisplayName())
    return "is titled only with the program's name \"" + title.toStdString() + "\"";
  return {};
}

// ---- The settings windows: a close keeps what the user changed and nothing else ----

const char* const SettingsFilePath = ".gridvane/FbSetup2026.dat";

// The settings file as the user's file manager shows it: its size, time and bytes.
ShownFile SettingsFileAsShown() {
  ShownFile shown;
  shown.bytes = test::ReadHostFile(SettingsFilePath);
  const auto files = test::DriveFiles();
  if (const auto f = files.find((test::DriveC() / SettingsFilePath).string()); f != files.end()) shown.stamp = f->second;
  return shown;
}

// The bytes two settings files hold apart, by offset ("162: 1 -> 0").
std::string ChangedSettingsBytes(const ShownFile& before, const ShownFile& after) {
  std::string said;
  if (before.stamp != after.stamp) said += "written;";
  for (std::size_t i = 0; i < std::min(before.bytes.size(), after.bytes.size()); ++i)
    if (before.bytes[i] != after.bytes[i])
      said += " " + std::to_string(i) + ": " + std::to_string(static_cast<uint8_t>(before.bytes[i])) + " -> " +
              std::to_string(static_cast<uint8_t>(after.bytes[i])) + ";";
  if (before.bytes.size() != after.bytes.size()) said += " size " + std::to_string(after.bytes.size()) + ";";
  return said;
}

// What a window shows chosen: each named list's entry, each check box and option, and the
// chosen entries of each list of several choices, by control name.
std::map<std::string, std::string> ShownChoices(QWidget& window) {
  std::map<std::string, std::string> shown;
  for (auto* list : window.findChildren<QComboBox*>())
    if (!list->objectName().isEmpty()) shown[list->objectName().toStdString()] = list->currentText().toStdString();
  for (auto* button : window.findChildren<QAbstractButton*>())
    if (button->isCheckable() && !button->objectName().isEmpty())
      shown[button->objectName().toStdString()] = button->isChecked() ? "ticked" : "-";
  for (auto* list : window.findChildren<QListWidget*>()) {
    if (list->selectionMode() != QAbstractItemView::MultiSelection) continue;
    std::string chosen;
    for (int k = 0; k < list->count(); ++k)
      if (list->item(k)->isSelected()) chosen += list->item(k)->text().toStdString() + ";";
    shown[list->objectName().toStdString()] = chosen;
  }
  return shown;
}

// Brings a control of the game set-up into sight: its tab chosen, its page scrolled to it.
void ShowSetupControl(QWidget& setup, QWidget& control) {
  auto* tabs = setup.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
  ASSERT_NE(tabs, nullptr);
  for (int t = 0; t < tabs->count(); ++t)
    if (tabs->widget(t)->isAncestorOf(&control)) tabs->setCurrentIndex(t);
  for (QWidget* up = control.parentWidget(); up != nullptr; up = up->parentWidget())
    if (auto* scroll = qobject_cast<QScrollArea*>(up)) scroll->ensureWidgetVisible(&control);
  QApplication::processEvents();
  ASSERT_TRUE(control.isVisible()) << control.objectName().toStdString();
}

// The two settings windows whose close stores their choices.
const std::pair<const char*, const char*> SettingsWindows[] = {{"PlayerReportsSubMenu(0)", "FBDATABASE"},
                                                               {"SetupSubMenu(1)", "GAMESETUP"}};

// Opened and closed without a change, each settings window leaves the settings file as it was,
// its bytes and its time, and shows the same choices at its next opening.
TEST_F(EveryWindowButtons, ASettingsWindowLeftWithoutAChangeWritesNothingAndReopensAsItShowed) {
  for (const auto& [command, window] : SettingsWindows) {
    SCOPED_TRACE(window);
    const ShownFile before = SettingsFileAsShown();
    ASSERT_FALSE(before.bytes.empty());
    std::map<std::string, std::string> first, again;
    ASSERT_NO_FATAL_FAILURE(ActInWindow(command, window, [&](QWidget& w) { first = ShownChoices(w); }));
    EXPECT_EQ(ChangedSettingsBytes(before, SettingsFileAsShown()), "");
    ASSERT_NO_FATAL_FAILURE(ActInWindow(command, window, [&](QWidget& w) { again = ShownChoices(w); }));
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(again, first);
    EXPECT_EQ(ChangedSettingsBytes(before, SettingsFileAsShown()), "");
    EXPECT_TRUE(test::Messages().log.empty()) << test::Messages().log.front().text;
  }
}

// One choice changed in a settings window is in the settings file once the window is closed,
// and the next opening shows it.
TEST_F(EveryWindowButtons, AChoiceChangedInASettingsWindowIsKeptAndShownAtTheNextOpening) {
  struct Change {
    const char* command;
    const char* window;
    const char* what;
    std::function<void(QWidget&)> change;
    int offset;  // the settings byte that keeps it
    int stored;
    const char* control;  // as ShownChoices names it
    const char* shown;
  };
  const auto tick = [](const char* name) {
    return [name](QWidget& w) {
      auto* check = w.findChild<QCheckBox*>(QString::fromLatin1(name));
      ASSERT_NE(check, nullptr) << name;
      if (w.objectName() == QStringLiteral("GAMESETUP")) {
        ASSERT_NO_FATAL_FAILURE(ShowSetupControl(w, *check));
      }
      const bool was = check->isChecked();
      // On its box, at the left: a check box laid out wider than its caption takes no click
      // beyond it.
      QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
      ASSERT_NE(check->isChecked(), was) << name;
    };
  };
  const Change changes[] = {
      {"PlayerReportsSubMenu(0)", "FBDATABASE", "Year ticked", tick("YearCheck"), 75, 1, "YearCheck", "ticked"},
      {"PlayerReportsSubMenu(0)", "FBDATABASE", "Games unticked", tick("GamesCheck"), 2410, 0, "GamesCheck", "-"},
      {"PlayerReportsSubMenu(0)", "FBDATABASE", "Stats \"Real\" chosen",
       [](QWidget& w) {
         auto* stats = w.findChild<QComboBox*>(QStringLiteral("Zlist"));
         ASSERT_NE(stats, nullptr);
         stats->setFocus();
         QTest::keyClick(stats, Qt::Key_Home);
         ASSERT_EQ(stats->currentText(), QStringLiteral("Real"));
       },
       15, 1, "Zlist", "Real"},
      {"SetupSubMenu(1)", "GAMESETUP", "Notables Pop-Up unticked", tick("NotablePopupCheck"), 2375, 0,
       "NotablePopupCheck", "-"},
      {"SetupSubMenu(1)", "GAMESETUP", "the passer's pop-up left out",
       [](QWidget& w) {
         auto* list = w.findChild<QListWidget*>(QStringLiteral("PopUpList"));
         ASSERT_NE(list, nullptr);
         ASSERT_NO_FATAL_FAILURE(ShowSetupControl(w, *list));
         ASSERT_EQ(list->item(1)->text(), QStringLiteral("Passer"));
         list->scrollToItem(list->item(1));
         QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
         ASSERT_FALSE(list->item(1)->isSelected());
       },
       1059, 0, "PopUpList", "Ballcarrier;Receiver;Defense;Special Teams;"},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    const ShownFile before = SettingsFileAsShown();
    ASSERT_NE(static_cast<uint8_t>(before.bytes.at(static_cast<std::size_t>(c.offset))), c.stored);
    ASSERT_NO_FATAL_FAILURE(ActInWindow(c.command, c.window, c.change));
    const ShownFile after = SettingsFileAsShown();
    EXPECT_EQ(static_cast<uint8_t>(after.bytes.at(static_cast<std::size_t>(c.offset))), c.stored)
        << ChangedSettingsBytes(before, after);
    std::map<std::string, std::string> shown;
    ASSERT_NO_FATAL_FAILURE(ActInWindow(c.command, c.window, [&](QWidget& w) { shown = ShownChoices(w); }));
    EXPECT_EQ(shown[c.control], c.shown);
    EXPECT_EQ(ChangedSettingsBytes(after, SettingsFileAsShown()), "");
    EXPECT_TRUE(test::Messages().log.empty()) << test::Messages().log.front().text;
  }
}

// The chalkboard pop-ups the game set-up shows chosen are the ones the game shows: on the
// settings record a first start made, and on one an earlier edition kept with each pop-up
// held as 1; leaving the window untouched writes neither again.
TEST_F(EveryWindowButtons, TheChalkboardPopUpsTheGameSetupShowsChosenAreTheOnesTheGameShows) {
  const struct {
    const char* record;
    int held;  // each pop-up's byte before the window opens; -1 as the first start left it
  } records[] = {{"a first start's", -1}, {"an earlier edition's", 1}};
  for (const auto& r : records) {
    SCOPED_TRACE(r.record);
    if (r.held >= 0) {
      std::string bytes = test::ReadHostFile(SettingsFilePath);
      for (int k = 0; k < ChalkboardPopUpEntries; ++k) bytes.at(static_cast<std::size_t>(1058 + k)) = static_cast<char>(r.held);
      test::WriteHostFile(SettingsFilePath, bytes);
    }
    const ShownFile before = SettingsFileAsShown();
    std::vector<bool> chosen, played;
    ASSERT_NO_FATAL_FAILURE(ActInWindow("SetupSubMenu(1)", "GAMESETUP", [&](QWidget& w) {
      auto* list = w.findChild<QListWidget*>(QStringLiteral("PopUpList"));
      ASSERT_NE(list, nullptr);
      for (int k = 0; k < list->count(); ++k) chosen.push_back(list->item(k)->isSelected());
      // What a game started now would show.
      for (int k = 1; k <= ChalkboardPopUpEntries; ++k) played.push_back(ChalkboardPopUpOn(k));
    }));
    ASSERT_EQ(chosen.size(), static_cast<std::size_t>(ChalkboardPopUpEntries));
    EXPECT_EQ(chosen, std::vector<bool>(ChalkboardPopUpEntries, true));
    EXPECT_EQ(played, chosen);
    // And after the window: the same pop-ups, with nothing written.
    for (int k = 1; k <= ChalkboardPopUpEntries; ++k) EXPECT_EQ(ChalkboardPopUpOn(k), chosen[k - 1]) << "pop-up " << k;
    EXPECT_EQ(ChangedSettingsBytes(before, SettingsFileAsShown()), "");
  }
}

// Escape pressed where the focus is in `window`, as the user presses it, and what it did: the
// window left (closed or hidden) without a message or question on the way.
std::string EscapeFault(QWidget& window) {
  test::Messages().log.clear();
  QPointer<QWidget> w(&window);
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus != nullptr && window.isAncestorOf(focus) ? focus : &window, Qt::Key_Escape);
  QTest::qWait(50);
  std::string fault;
  if (!test::Messages().log.empty())
    fault = "Escape showed \"" + test::Messages().log.front().text + "\"";
  else if (!w.isNull() && w->isVisible())
    fault = "Escape left the window open";
  return fault;
}

// Escape leaves every window as its close box does (it never runs a window's Ok), and every
// window's title names it.
TEST_P(EveryWindowButtonsOf, EscapeLeavesTheWindowAndItsTitleNamesIt) {
  const WalkedWindow& row = GetParam();
  std::unique_ptr<MAINMENU> developers;
  const std::function<void()> open = WalkOpener(row, developers);
  std::string title, escape;
  bool seen = false;
  test::WindowShowWatch watch([&](QWidget& shown) {
    // A window that shows after the one judged (a question of the program's) is left as the
    // user leaves it.
    if (seen) {
      QTimer::singleShot(0, [w = QPointer<QWidget>(&shown)] { test::CloseShownWindow(w); });
      return;
    }
    if (test::WindowName(shown) != row.window) return;
    seen = true;
    QPointer<QWidget> window(&shown);
    QTimer::singleShot(0, [&, window] {
      if (window.isNull() || !window->isVisible()) return;
      QTest::qWait(20);
      if (window.isNull() || !window->isVisible()) return;
      title = TitleFault(*window);
      escape = EscapeFault(*window);
      if (!window.isNull() && window->isVisible()) test::CloseShownWindow(window);
    });
  });
  if (row.given == WalkGiven::Playoffs) RunMenuCommand("PlayoffRegularSeasonToggleMenu");
  open();
  for (int wait = 0; wait < 100 && !seen; ++wait) QTest::qWait(20);
  ASSERT_TRUE(seen) << row.window << " did not show";
  QTest::qWait(50);
  EXPECT_EQ(title, "") << row.window;
  EXPECT_EQ(escape, "") << row.window;
}

// ---- The windows on the way to a game ----

// The first shown, enabled button of `window` whose name matches `name` (see NameMatches).
QPushButton* ShownButton(QWidget& window, const std::string& name) {
  for (QPushButton* b : window.findChildren<QPushButton*>())
    if (test::NameMatches(b->objectName().toStdString(), name) && b->isVisible() && b->isEnabled()) return b;
  return nullptr;
}

// Clicks row `row` of a list as the user does.
void ClickListRow(QListWidget& list, int row) {
  QListWidgetItem* item = list.item(row);
  ASSERT_NE(item, nullptr) << list.objectName().toStdString() << " row " << row;
  list.scrollToItem(item);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
}

// The team-choice window: the first two teams of the lists, visitor and home.
void ChooseTwoTeams(QWidget& window) {
  auto* visitors = window.findChild<QListWidget*>(QStringLiteral("TeamList(1)"));
  auto* homes = window.findChild<QListWidget*>(QStringLiteral("TeamList(2)"));
  ASSERT_TRUE(visitors != nullptr && homes != nullptr);
  ASSERT_NO_FATAL_FAILURE(ClickListRow(*visitors, 0));
  ASSERT_NO_FATAL_FAILURE(ClickListRow(*homes, 1));
}

// The scenario window: a late fourth-quarter drive (the boxes open empty, which "Ok" refuses).
void FillScenario(QWidget& window) {
  const std::pair<const char*, const char*> boxes[] = {{"QUARTERText", "4"}, {"MINUTESText", "2"}, {"SECONDSText", "30"},
                                                       {"DOWNText", "3"},    {"TOGOText", "5"},    {"YARDSTOGOALText", "40"}};
  for (const auto& [name, text] : boxes) {
    auto* box = window.findChild<QLineEdit*>(QLatin1String(name));
    ASSERT_NE(box, nullptr) << name;
    box->clear();
    QTest::keyClicks(box, QLatin1String(text));
  }
}

// A window on the way to a game, and how the user goes on from it to the next.
struct LaunchStep {
  const char* window;
  const char* goOn;  // the button that goes on (none: what the user chooses goes on)
  void (*choose)(QWidget&) = nullptr;  // what the user chooses first
  // The buttons that start the game from this window: left out of its walk, and each pressed
  // in a launch of its own when this is the last window before the game.
  std::vector<std::string> starting = {};
};

struct LaunchedGame {
  const char* menu;
  const char* command;
  std::vector<LaunchStep> steps;
  WalkGiven given = WalkGiven::Nothing;
};

std::ostream& operator<<(std::ostream& out, const LaunchedGame& row) { return out << row.command; }

// Goes on from each window of `steps` when it shows, as the user does; a window the button
// leaves open (a game not started) is left as the user leaves it.
class GoingOn {
 public:
  GoingOn(std::vector<LaunchStep> steps, std::string lastButton = {})
      : steps_(std::move(steps)), last_(std::move(lastButton)), watch_([this](QWidget& shown) { Shown(shown); }) {}

 private:
  void Shown(QWidget& shown) {
    for (std::size_t k = 0; k < steps_.size(); ++k) {
      if (test::WindowName(shown) != steps_[k].window) continue;
      const LaunchStep step = steps_[k];
      const std::string button =
          k + 1 == steps_.size() && !last_.empty() ? last_ : std::string(step.goOn != nullptr ? step.goOn : "");
      QPointer<QWidget> window(&shown);
      QTimer::singleShot(0, [window, step, button] {
        if (window.isNull() || !window->isVisible()) return;
        if (step.choose != nullptr) step.choose(*window);
        if (!button.empty() && !window.isNull() && window->isVisible()) {
          QPushButton* go = ShownButton(*window, button);
          EXPECT_NE(go, nullptr) << step.window << " " << button;
          if (go != nullptr) go->click();
        }
        if (!window.isNull() && window->isVisible()) test::CloseShownWindow(window);
      });
    }
  }
  std::vector<LaunchStep> steps_;
  std::string last_;
  test::WindowShowWatch watch_;
};

// Runs `open` and goes on through `steps` (the last one by `start`, else by its own way on):
// whether the game window opened. The user then leaves the game, answering Yes to "Exit
// Current Game?".
bool GameWindowOpens(const std::function<void()>& open, const std::vector<LaunchStep>& steps, const std::string& start = {}) {
  bool opened = false;
  test::WindowShowWatch games([&](QWidget& shown) {
    if (test::WindowName(shown) != "GAMEFORM") return;
    opened = true;
    QPointer<QWidget> game(&shown);
    QTimer::singleShot(0, [game] { test::CloseShownWindow(game); });
  });
  {
    GoingOn way(steps, start);
    open();
  }
  EXPECT_TRUE(QTest::qWaitFor(
      [] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (test::WindowName(*w) == "GAMEFORM" && w->isVisible()) return false;
        return true;
      },
      5000))
      << "the game window stays open";
  return opened;
}

// The saved-game list: a double-click on its first game, which resumes it.
void ResumeFirstGame(QWidget& window) {
  auto* games = window.findChild<QListWidget*>(QStringLiteral("File1"));
  ASSERT_TRUE(games != nullptr && games->count() > 0);
  const QPoint at = games->visualItemRect(games->item(0)).center();
  QTest::mouseClick(games->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(games->viewport(), Qt::LeftButton, {}, at);
}

class EveryLaunchWindowButtonsOf : public EveryWindowButtons, public ::testing::WithParamInterface<LaunchedGame> {};

// The scheduled games' buttons that start games: a game's "Play" opens the game window; "Auto",
// "Play Week", "Play Through" and "Play All" play games at once, which may stop at a highlight
// until the Live tab's "Continue" (no press of the walk), and are left unpressed.
const std::vector<std::string> ScheduledGameStarts = {"GamePlayCommand_*", "GameAutoCommand_*", "PlayWeekCommand",
                                                      "PlayThroughWeekCommand", "PlayAllCommand"};

// Two teams chosen, then the set-up window's "Ok".
const std::vector<LaunchStep> TeamGameSteps = {{"FbGameTeams", "PlayCommand", ChooseTwoTeams},
                                               {"GAMESETUP", "Command2", nullptr, {"Command2"}}};

const LaunchedGame LaunchedGames[] = {
    {"Play", "EXHIBITION", TeamGameSteps},
    {"Play", "SCENARIOGAME",
     {{"FbGameTeams", "PlayCommand", ChooseTwoTeams},
      {"GAMESETUP", "Command2", nullptr, {"Command2"}},
      {"SCENARIOFORM", "Command1", FillScenario, {"Command1", "RANDOMCommand"}}}},
    {"Play", "League", TeamGameSteps},
    {"Play", "AUTOPLAYGAME",
     {{"AUTOPLAYSKED", "GamePlayCommand_*", nullptr, ScheduledGameStarts}, {"GAMESETUP", "Command2", nullptr, {"Command2"}}}},
    {"Play", "RESUMEmenu", {{"RESUMECHOICES", nullptr, ResumeFirstGame}}, WalkGiven::LeftGame},
};

// Every window on the way from a Play item to a game is walked as every other window is, with
// the buttons that start the game left to the end: each of those is pressed in a launch of its
// own, and the game window must open (it is then closed).
TEST_P(EveryLaunchWindowButtonsOf, EveryButtonOnTheWayToAGameDoesWhatItSaysOrIsDisabled) {
  const LaunchedGame& row = GetParam();
  // Every text the launch windows and the game window draw on the way shows whole.
  const test::DrawnTextWatch drawn(test::DrawnTextLooks::CutsAndCovers);
  if (row.given == WalkGiven::LeftGame)
    ASSERT_TRUE(GameWindowOpens([] { RunMenuCommand("League"); }, TeamGameSteps)) << "the game left to resume";
  const auto open = [&] { RunMenuCommand(row.command); };
  for (std::size_t k = 0; k < row.steps.size(); ++k) {
    const LaunchStep& step = row.steps[k];
    GoingOn way(std::vector<LaunchStep>(row.steps.begin(), row.steps.begin() + static_cast<long>(k)));
    test::Messages().log.clear();
    const test::ButtonWalk walk = test::WalkWindowButtons(open, step.window, {}, step.starting);
    EXPECT_EQ(walk.window, step.window);
    EXPECT_EQ(walk.idle, std::vector<std::string>{}) << walk.window << " \"" << walk.title << "\"";
  }
  const LaunchStep& last = row.steps.back();
  if (last.starting.empty()) EXPECT_TRUE(GameWindowOpens(open, row.steps)) << row.command;
  for (const std::string& start : last.starting) EXPECT_TRUE(GameWindowOpens(open, row.steps, start)) << row.command << " " << start;
  EXPECT_EQ(drawn.Misses(), std::vector<std::string>{}) << row.command;
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryLaunchWindowButtonsOf, ::testing::ValuesIn(LaunchedGames));

// Each window on the way to a game answers Escape by leaving, never by going on, and is titled
// with its name.
TEST_P(EveryLaunchWindowButtonsOf, EscapeLeavesEachWindowOnTheWayAndItsTitleNamesIt) {
  const LaunchedGame& row = GetParam();
  if (row.given == WalkGiven::LeftGame)
    ASSERT_TRUE(GameWindowOpens([] { RunMenuCommand("League"); }, TeamGameSteps)) << "the game left to resume";
  for (std::size_t k = 0; k < row.steps.size(); ++k) {
    const LaunchStep& step = row.steps[k];
    std::string title, escape, shownTitle;
    bool seen = false;
    {
      GoingOn way(std::vector<LaunchStep>(row.steps.begin(), row.steps.begin() + static_cast<long>(k)));
      test::WindowShowWatch watch([&](QWidget& shown) {
        if (seen) {
          QTimer::singleShot(0, [w = QPointer<QWidget>(&shown)] { test::CloseShownWindow(w); });
          return;
        }
        if (test::WindowName(shown) != step.window) return;
        seen = true;
        QPointer<QWidget> window(&shown);
        QTimer::singleShot(0, [&, window] {
          if (window.isNull() || !window->isVisible()) return;
          QTest::qWait(20);
          if (window.isNull() || !window->isVisible()) return;
          title = TitleFault(*window);
          shownTitle = window->windowTitle().toStdString();
          escape = EscapeFault(*window);
          if (!window.isNull() && window->isVisible()) test::CloseShownWindow(window);
        });
      });
      RunMenuCommand(row.command);
      for (int wait = 0; wait < 100 && !seen; ++wait) QTest::qWait(20);
    }
    EXPECT_TRUE(seen) << step.window << " did not show";
    EXPECT_EQ(title, "") << row.command << " > " << step.window;
    // The team choice names the kind of game it chooses teams for.
    if (std::string(step.window) == "FbGameTeams") {
      const std::map<std::string, std::string> kinds = {{"EXHIBITION", "exhibition"}, {"SCENARIOGAME", "scenario"}, {"League", "league"}};
      if (const auto kind = kinds.find(row.command); kind != kinds.end())
        EXPECT_NE(shownTitle.find(kind->second), std::string::npos) << row.command << ": \"" << shownTitle << "\"";
    }
    EXPECT_EQ(escape, "") << row.command << " > " << step.window;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (test::WindowName(*w) == "GAMEFORM" && w->isVisible()) test::CloseShownWindow(w);
    QTest::qWait(50);
  }
}


// ---- Keys as a desktop user expects ----

// Return pressed wherever the focus is in `window`, as the user presses it.
void PressReturn(QWidget& window) {
  QWidget* focus = QApplication::focusWidget();
  QWidget* target = focus != nullptr && window.isAncestorOf(focus) ? focus : &window;
  QTest::keyClick(target, Qt::Key_Return);
}

// The game window's bold play-calling button ("Ready!" before the kickoff), once shown.
QPushButton* BoldCallingButton(QWidget& game) {
  for (QPushButton* b : game.findChildren<QPushButton*>())
    if (b->isVisible() && b->isEnabled() && b->font().bold() && b->text() == QLatin1String("Ready!")) return b;
  return nullptr;
}

// On the way to an exhibition game the user presses only Return: the team choice's "Play"
// (once two teams are chosen), the set-up window's "Ok", the preview's "Play", and in the game
// window the rosters' bold "Ready!", which hands the choice to the other side.
TEST_F(EveryWindowButtons, ReturnPressesTheObviousButtonOfEachWindowOnTheWayToAGame) {
  std::vector<std::string> returned;
  std::string stateBefore, stateAfter;
  test::WindowShowWatch watch([&](QWidget& shown) {
    const std::string name = test::WindowName(shown);
    QPointer<QWidget> window(&shown);
    if (name == "FbGameTeams" || name == "GAMESETUP" || name == "FbPreGame") {
      QTimer::singleShot(0, [&, window, name] {
        if (window.isNull() || !window->isVisible()) return;
        if (name == "FbGameTeams") ChooseTwoTeams(*window);
        returned.push_back(name);
        PressReturn(*window);
        // Return that did nothing leaves the window to the walk's way out.
        if (!window.isNull() && window->isVisible()) {
          returned.back() += " (stayed open)";
          test::CloseShownWindow(window);
        }
      });
    } else if (name == "GAMEFORM") {
      QTimer::singleShot(0, [&, window] {
        const bool ready = QTest::qWaitFor([&] { return window.isNull() || BoldCallingButton(*window) != nullptr; }, 10000);
        if (ready && !window.isNull()) {
          returned.push_back("GAMEFORM");
          stateBefore = Game.PlayboxState;
          PressReturn(*window);
          (void)QTest::qWaitFor([&] { return Game.PlayboxState != stateBefore; }, 5000);
          stateAfter = Game.PlayboxState;
        }
        test::CloseShownWindow(window);
      });
    }
  });
  RunMenuCommand("EXHIBITION");
  EXPECT_TRUE(QTest::qWaitFor([] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (test::WindowName(*w) == "GAMEFORM" && w->isVisible()) return false;
    return true;
  }, 5000));
  ASSERT_GE(returned.size(), 3u) << ::testing::PrintToString(returned);
  EXPECT_EQ(returned.front(), "FbGameTeams");
  EXPECT_EQ(returned[1], "GAMESETUP");
  EXPECT_EQ(returned.back(), "GAMEFORM") << ::testing::PrintToString(returned);
  for (const std::string& r : returned) EXPECT_EQ(r.find("stayed open"), std::string::npos) << r;
  EXPECT_EQ(stateBefore, "GAMESTART-1");
  EXPECT_EQ(stateAfter, "GAMESTART-2") << "Return did not press \"Ready!\"";
}

// The walk opens each drop-down's list and judges its entries where they are drawn: the draft
// order's team list opened as wide as it opens shows every entry whole; forced narrower than
// its widest entry, that entry is named with its window and its drop-down.
TEST_F(EveryWindowButtons, ADropDownsOpenListNarrowerThanItsWidestEntryIsNamedByTheWalk) {
  struct Case {
    int width;  // the list's widest, 0 for its own
    bool named;
  };
  for (const Case& c : {Case{0, false}, Case{60, true}}) {
    QString widest;
    test::WindowShowWatch narrowed([&](QWidget& shown) {
      if (test::WindowName(shown) != "FBDRAFTORDER") return;
      auto* teams = shown.findChild<QComboBox*>(QStringLiteral("TeamList"));
      ASSERT_NE(teams, nullptr);
      const QFontMetrics metrics(teams->view()->font());
      for (int row = 0; row < teams->count(); ++row)
        if (metrics.horizontalAdvance(teams->itemText(row)) > metrics.horizontalAdvance(widest))
          widest = teams->itemText(row);
      if (c.width > 0) teams->view()->window()->setMaximumWidth(c.width);
    });
    const test::DrawnTextWatch drawn;
    const test::ButtonWalk walk = test::WalkWindowButtons([] { RunMenuCommand("DraftSubMenu(2)"); }, "FBDRAFTORDER");
    ASSERT_EQ(walk.window, "FBDRAFTORDER");
    ASSERT_FALSE(widest.isEmpty());
    const std::string named = "FBDRAFTORDER > TeamList: \"" + widest.toStdString() + "\" (";
    std::vector<std::string> teams;
    for (const std::string& miss : drawn.Misses())
      if (miss.rfind("FBDRAFTORDER > TeamList: ", 0) == 0) teams.push_back(miss);
    EXPECT_EQ(std::any_of(teams.begin(), teams.end(), [&](const std::string& m) { return m.rfind(named, 0) == 0; }),
              c.named)
        << "list at most " << c.width << " across; named: " << testing::PrintToString(teams);
    if (!c.named) EXPECT_EQ(teams, std::vector<std::string>{});
  }
}

// A menu's items are judged where the style draws them: the main window's Play menu as wide as
// it opens shows each item whole; forced narrower than its items, they are named with the menu.
TEST_F(EveryWindowButtons, AMenuNarrowerThanItsItemsIsNamed) {
  auto* play = main_->menuBar()->findChild<QMenu*>(QStringLiteral("PlayMenu"));
  ASSERT_NE(play, nullptr);
  for (const int width : {0, 30}) {
    if (width > 0) play->setFixedWidth(width);
    const test::DrawnTextWatch drawn;
    play->popup(main_->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return play->isVisible(); }, 2000));
    (void)play->grab();
    play->hide();
    std::vector<std::string> items;
    for (const std::string& miss : drawn.Misses())
      if (miss.rfind("MAINMENU > menu \"" + QString(play->title()).remove(QLatin1Char('&')).toStdString() + "\": \"", 0) == 0)
        items.push_back(miss);
    if (width == 0) EXPECT_EQ(drawn.Misses(), std::vector<std::string>{});
    else EXPECT_FALSE(items.empty()) << testing::PrintToString(drawn.Misses());
  }
}

// Each menu of the main window's bar carries an access key of its own, and Alt with it opens
// that menu.
TEST_F(EveryWindowButtons, EveryMenuOfTheMainWindowOpensWithAltAndItsOwnAccessKey) {
  std::map<QString, QString> keys;
  for (QAction* item : main_->menuBar()->actions()) {
    if (item->menu() == nullptr) continue;
    const QString title = item->menu()->title();
    const QKeySequence key = QKeySequence::mnemonic(title);
    EXPECT_FALSE(key.isEmpty()) << title.toStdString() << " has no access key";
    if (key.isEmpty()) continue;
    EXPECT_TRUE(keys.emplace(key.toString(), title).second)
        << title.toStdString() << " and " << keys[key.toString()].toStdString() << " share " << key.toString().toStdString();
  }
  EXPECT_GE(keys.size(), 12u);
  main_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
  auto* play = main_->menuBar()->findChild<QMenu*>(QStringLiteral("PlayMenu"));
  ASSERT_NE(play, nullptr);
  QTest::keyClick(main_.get(), Qt::Key_P, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return play->isVisible(); }, 2000)) << "Alt+P did not open the Play menu";
  play->hide();
}

// The README tour's step 5 on the demo league once a week is played ("Play", Instant, "Play
// Week 1"): the main window's "Standings", "Leaders" and "Team Stats" show their reports, and a
// played game's "Box" in the scheduled-games window shows its box score.
TEST_F(EveryWindowButtons, TheTourSReportsOpenFromTheMainWindowOnceAWeekIsPlayed) {
  const auto mainButton = [&](const char* caption) -> QPushButton* {
    for (QPushButton* b : main_->findChildren<QPushButton*>())
      if (b->text() == QLatin1String(caption) && b->isVisible() && b->isEnabled()) return b;
    return nullptr;
  };
  ASSERT_NE(mainButton("Play"), nullptr);
  bool weekPlayed = false;
  test::ActWhenShown<AUTOPLAYSKED>(
      [&](AUTOPLAYSKED& w) {
        for (QAction* a : w.findChildren<QAction*>())
          if (a->text() == QLatin1String("Instant")) a->trigger();
        auto* playWeek = w.findChild<QPushButton*>(QStringLiteral("PlayWeekCommand"));
        ASSERT_NE(playWeek, nullptr);
        EXPECT_EQ(playWeek->text(), "Play Week 1");
        playWeek->click();
        weekPlayed = QTest::qWaitFor([] { return Session.AutoplayNextPending == "N" && Session.GameSessionActive == "N"; },
                                     300000);
      },
      [&] { mainButton("Play")->click(); });
  ASSERT_TRUE(weekPlayed);
  for (const char* caption : {"Standings", "Leaders", "Team Stats"}) {
    QPushButton* button = mainButton(caption);
    ASSERT_NE(button, nullptr) << caption;
    std::vector<std::string> shown;
    test::WindowShowWatch watch([&](QWidget& w) {
      shown.push_back(test::WindowName(w));
      QPointer<QWidget> window(&w);
      QTimer::singleShot(0, [window] { test::CloseShownWindow(window); });
    });
    const test::PressWatch press(*main_, watch);
    button->click();
    QTest::qWait(50);
    EXPECT_TRUE(press.Acted()) << "\"" << caption << "\" showed nothing";
  }
  bool boxShown = false;
  test::ActWhenShown<AUTOPLAYSKED>(
      [&](AUTOPLAYSKED& w) {
        // The window may open on the next week: the user steps back to the week played.
        auto* previous = w.findChild<QPushButton*>(QStringLiteral("Command5"));
        for (int back = 0; back < 20 && Game.CurrentScheduleWeek > 1 && previous != nullptr && previous->isEnabled(); ++back)
          QTest::mouseClick(previous, Qt::LeftButton);
        QPushButton* box = nullptr;
        for (QPushButton* b : w.findChildren<QPushButton*>())
          if (b->objectName().startsWith(QLatin1String("GameBoxCommand")) && b->isVisible() && b->isEnabled()) box = b;
        ASSERT_NE(box, nullptr) << "no played game of week " << Game.CurrentScheduleWeek << " offers its box score";
        test::WindowShowWatch watch([&](QWidget& shown) {
          if (test::WindowName(shown) == "STATREPORT") boxShown = true;
          QPointer<QWidget> window(&shown);
          QTimer::singleShot(0, [window] { test::CloseShownWindow(window); });
        });
        box->click();
        (void)QTest::qWaitFor([&] { return boxShown; }, 5000);
      },
      [&] { mainButton("Play")->click(); });
  EXPECT_TRUE(boxShown) << "a played game's \"Box\" showed no box score";
}

}  // namespace
}  // namespace gv
