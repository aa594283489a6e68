// A window that only shows leaves the games as they were: opened through its real entry point
// on the demo league and closed unused, as the user leaves it, the exhibition game played next
// with the same dice is the game played without it, play for play (its box score and every file
// it leaves in the league's folder).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ProgramWindows.h"
#include "engine/GameState.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/DataTree.h"
#include "league/SessionFlags.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/StandingsPanelState.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/windows/FbGameTeams.h"
#include "mainwindow/windows/GAMESETUP.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/Dice.h"
#include "platform/Services.h"
#include "program/DemoLeague.h"
#include "program/ProgramState.h"
#include "reports/windows/STATREPORT.h"
#include "roster/RosterWindow.h"
#include "roster/windows/ROSTERFORM.h"
#include "stats/windows/FBGameDoneQuickBox.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"
#include "windows/ExhibitionAnswers.h"
#include "windows/ModalWindowTesting.h"

namespace gv {
namespace {

const char* const ShowingDemoFolder = "C:\\tolvenmark-data\\football\\Seasons\\Demo League\\";
const char* const ShowingDemoHostFolder = "tolvenmark-data/football/Seasons/Demo League";
constexpr uint64_t ShowingGameSeed = 20261229;

// How the user opens a row's window.
enum class ShowingWay {
  Menu,            // the main window's menu item `command`
  MainButton,      // the main window's button of caption `command`
  RosterLineups,   // the first team's roster window, then its own "Lineups" button
  StandingsTeams,  // every team's name in the main window's standings, one after the other
  SnapshotTeams,   // every team picked in turn in the main window's snapshot list
  SnapshotNames,   // every team's snapshot in turn, each followed by a click on its name at its head
};

struct ShowingWindow {
  const char* name;  // the test's name for it
  ShowingWay way;
  const char* command;
};

void PrintTo(const ShowingWindow& row, std::ostream* out) { *out << row.name; }

// What the game left for the user to see: its box score as the box score window shows it
// after the final score, and the league folder's files the game wrote or changed.
struct PlayedGame {
  std::vector<std::string> box;
  test::HostTree leagueFiles;
  std::vector<std::string> unexpected;  // windows over the way to the game the user did not expect
};

// Every shown top-level window but the main window is closed as the user closes it: with its
// title bar's close, and a dialog that stays is dismissed as Esc dismisses it.
void CloseEveryWindowOver(const QWidget& main) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == &main || !w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
    QPointer<QWidget> shown = w;
    shown->close();
    if (auto* dialog = qobject_cast<QDialog*>(shown.data()); dialog != nullptr && dialog->isVisible()) dialog->reject();
  }
}

// Whether any window but the main window is shown.
bool AnyWindowOver(const QWidget& main) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != &main && w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip) return true;
  return false;
}

// The main button of that caption.
QAbstractButton* ShowingMainButton(const MAINMENU& window, const std::string& caption) {
  for (int i = 0; i < MainCommandCount; ++i)
    if (MainCommandCaptions[static_cast<size_t>(i)] == caption) return window.MainCommand(i);
  return nullptr;
}

// The messages a window shows on its way are answered as Esc answers them: a question with its
// No or Cancel, a text asked for with nothing.
class EscapeAnswers final : public MessageService {
 public:
  MsgAnswer Show(const std::string&, const std::string&, MsgButtons buttons, MsgIcon) override {
    switch (buttons) {
      case MsgButtons::Ok: return MsgAnswer::Ok;
      case MsgButtons::YesNo: return MsgAnswer::No;
      case MsgButtons::AbortRetryIgnore: return MsgAnswer::Abort;
      default: return MsgAnswer::Cancel;
    }
  }
  std::string Ask(const std::string&, const std::string&, const std::string&) override { return {}; }
};

class ShowingWindowsLeaveTheGames : public ::testing::TestWithParam<ShowingWindow> {
 protected:
  void SetUp() override {
    StartProgram(test::DriveC() / "none");
    ASSERT_TRUE(WriteDemoLeague(ShowingDemoFolder, 8));
    test::WriteHostFile("tolvenmark-data/football/football-Recent", std::string("\"") + ShowingDemoFolder + "\"\r\n");
    StartProgram(test::DriveC() / "none");
    test::SetScreenAsShown();
    RegisterProgramWindows();
    main_ = std::make_unique<MAINMENU>();
    MainWindowHooks.EndRun = [] {};
    main_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
    auto* year = main_->findChild<QLabel*>("YearLabel");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !year->text().isEmpty(); }, 5000));
    QTest::qWait(200);
    test::Messages().log.clear();
  }
  void TearDown() override {
    delete LoadedGameForm();
    main_.reset();
    ClearRegisteredWindows();
  }

  // Opens the row's window as the user does and closes it unused once it shows.
  void OpenAndClose(const ShowingWindow& row) {
    const std::shared_ptr<MessageService> kept = Services().messages;
    Services().messages = std::make_shared<EscapeAnswers>();
    struct PutBack {
      std::shared_ptr<MessageService> messages;
      ~PutBack() { Services().messages = messages; }
    } putBack{kept};
    bool shown = false;
    QTimer closer;
    closer.setInterval(100);
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (!AnyWindowOver(*main_)) return;
      QTest::qWait(200);
      shown = true;
      CloseEveryWindowOver(*main_);
    });
    closer.start();
    switch (row.way) {
      case ShowingWay::Menu: {
        QAction* item = main_->findChild<QAction*>(QString::fromLatin1(row.command));
        ASSERT_TRUE(item != nullptr && item->isEnabled()) << "no menu item " << row.command << " to pick";
        item->trigger();
        break;
      }
      case ShowingWay::MainButton: {
        QAbstractButton* button = ShowingMainButton(*main_, row.command);
        ASSERT_NE(button, nullptr) << "no main button " << row.command;
        QTest::mouseClick(button, Qt::LeftButton);
        break;
      }
      case ShowingWay::StandingsTeams: {
        // Each team's name in turn, its roster window closed before the next.
        std::vector<QString> names;
        const StandingsPanelState& area = MainScreen.StandingsArea;
        for (int i = 1; i <= area.StandingsLabelCount; ++i)
          if (area.StandingsLinkKind[i] == 1) names.push_back(QStringLiteral("Slab_%1").arg(i));
        ASSERT_FALSE(names.empty()) << "the standings show no team's name";
        for (const QString& label : names) {
          QLabel* name = main_->findChild<QLabel*>(label);
          ASSERT_TRUE(name != nullptr && name->isVisible()) << "the standings' team name " << label.toStdString() << " is not shown";
          QTest::mouseClick(name, Qt::LeftButton);
          for (int k = 0; k < 30 && AnyWindowOver(*main_); ++k) QTest::qWait(100);
        }
        break;
      }
      case ShowingWay::SnapshotTeams:
      case ShowingWay::SnapshotNames: {
        // The teams are the list's last entries: End picks the last, Up each one before it.
        auto* list = main_->findChild<QComboBox*>(QStringLiteral("LeaderPictureList"));
        ASSERT_TRUE(list != nullptr && list->isVisible()) << "the main window shows no snapshot list";
        const int firstTeam = list->count() - static_cast<int>(MainScreen.TeamsByCityName.size());
        ASSERT_LT(firstTeam, list->count()) << "the snapshot list names no team";
        list->setFocus();
        for (bool first = true; first || list->currentIndex() > firstTeam; first = false) {
          QTest::keyClick(list, first ? Qt::Key_End : Qt::Key_Up);
          QTest::qWait(100);
          // The snapshot is drawn in the main window itself.
          shown = true;
          if (row.way == ShowingWay::SnapshotTeams) continue;
          QLabel* name = nullptr;
          for (QLabel* label : main_->findChildren<QLabel*>(QStringLiteral("TeamLabel")))
            if (label->isVisible()) name = label;
          ASSERT_NE(name, nullptr) << "the team's snapshot shows no team name";
          QTest::mouseClick(name, Qt::LeftButton);
          for (int k = 0; k < 30 && AnyWindowOver(*main_); ++k) QTest::qWait(100);
          list->setFocus();
        }
        break;
      }
      case ShowingWay::RosterLineups: {
        closer.stop();
        bool pressed = false;
        const bool acted = test::ActWhenShown<ROSTERFORM>(
            [&](ROSTERFORM& roster) {
              QAbstractButton* lineups = roster.findChild<QAbstractButton*>(QStringLiteral("BuildLineupsCommand"));
              ASSERT_TRUE(lineups != nullptr && lineups->isVisible()) << "the roster window shows no Lineups button";
              QTimer::singleShot(300, [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                  if (w->objectName() == "FBLineup" && w->isVisible()) {
                    shown = true;
                    w->close();
                    if (auto* d = qobject_cast<QDialog*>(w); d != nullptr && d->isVisible()) d->reject();
                  }
              });
              QTest::mouseClick(lineups, Qt::LeftButton);
              pressed = true;
              roster.close();
            },
            [] { OpenRosterForTeam(1); });
        ASSERT_TRUE(acted && pressed) << "the first team's roster window did not open";
        break;
      }
    }
    // A window shown beside the main window is open once its entry returns.
    if (AnyWindowOver(*main_)) {
      QTest::qWait(200);
      shown = true;
    }
    for (int k = 0; k < 30 && AnyWindowOver(*main_); ++k) {
      CloseEveryWindowOver(*main_);
      QTest::qWait(100);
    }
    EXPECT_TRUE(shown) << row.name << " showed no window";
  }

  // The exhibition game of the demo league's first two teams, both coached by the computer at
  // the "Instant" speed, from Play > Exhibition Game: what its box score shows and the league's
  // files after it.
  PlayedGame PlayExhibitionGame() {
    PlayedGame played;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      QWidget* over = QApplication::activeModalWidget();
      if (over == nullptr) return;
      if (auto* teams = qobject_cast<FbGameTeams*>(over)) {
        test::ChooseTheFirstTwoTeamsAndPlay(*teams);
        return;
      }
      if (auto* setup = qobject_cast<GAMESETUP*>(over)) {
        test::LeaveBothSidesToTheComputerAtInstant(*setup);
        return;
      }
      if (auto* done = qobject_cast<FBGameDoneQuickBox*>(over)) {
        for (auto* b : done->findChildren<QPushButton*>())
          if (b->isVisible() && b->text() == "Ok") {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
          }
      }
      if (auto* report = qobject_cast<STATREPORT*>(over)) {
        for (int k = 1;; ++k) {
          auto* line = report->findChild<QLabel*>(QStringLiteral("STATLABEL%1").arg(k));
          if (line == nullptr) break;
          if (!line->text().trimmed().isEmpty()) played.box.push_back(line->text().toStdString());
        }
        QTest::keyClick(over, Qt::Key_Escape);
        return;
      }
      played.unexpected.push_back(over->objectName().toStdString());
      over->close();
    });
    answer.start();
    QAction* exhibition = main_->findChild<QAction*>(QStringLiteral("EXHIBITION"));
    if (exhibition == nullptr || !exhibition->isEnabled()) {
      ADD_FAILURE() << "Play > Exhibition Game cannot be picked";
      return played;
    }
    exhibition->trigger();
    QTest::qWait(200);
    answer.stop();
    played.leagueFiles = test::ReadHostTree(test::DriveC() / ShowingDemoHostFolder);
    return played;
  }

  // The program ended and started again on a fresh drive with the demo league, as SetUp left it.
  void StartAgain() {
    TearDown();
    std::filesystem::remove_all(test::DriveC());
    std::filesystem::create_directories(test::DriveC());
    ResetProgramState();
    SetDiceSource(nullptr);
    SeedPresentation(54321);
    SetUp();
  }

  std::unique_ptr<MAINMENU> main_;
};

TEST_P(ShowingWindowsLeaveTheGames, TheNextGameIsPlayedAsWithoutIt) {
  const ShowingWindow& row = GetParam();
  SeedRandom(ShowingGameSeed);
  ASSERT_NO_FATAL_FAILURE(OpenAndClose(row));
  const PlayedGame after = PlayExhibitionGame();
  // The same league and dice on a fresh start, without the window.
  ASSERT_NO_FATAL_FAILURE(StartAgain());
  SeedRandom(ShowingGameSeed);
  const PlayedGame before = PlayExhibitionGame();
  EXPECT_EQ(before.unexpected, std::vector<std::string>{});
  EXPECT_EQ(after.unexpected, std::vector<std::string>{});
  ASSERT_FALSE(before.box.empty()) << "the game without the window showed no box score";
  EXPECT_EQ(after.box, before.box) << "the box score after " << row.name << " differs";
  EXPECT_EQ(test::TreeDifferences(before.leagueFiles, after.leagueFiles), "")
      << "the league's files after the game differ with " << row.name << " opened before it";
}

const ShowingWindow ShowingWindows[] = {
    {"Lineups", ShowingWay::RosterLineups, ""},
    {"Leaders", ShowingWay::MainButton, "Leaders"},
    {"Legacy", ShowingWay::MainButton, "Legacy"},
    {"CopyDataBase", ShowingWay::Menu, "COPYDATABASEMENU"},
    // The other windows the menus open without changing the league.
    {"Scenario", ShowingWay::Menu, "SCENARIOGAME"},
    {"TeamInformation", ShowingWay::Menu, "TeamInformationMenu"},
    {"TeamLogos", ShowingWay::Menu, "TeamLogosMenu"},
    {"Teams", ShowingWay::Menu, "TEAMS"},
    {"LeagueTools", ShowingWay::Menu, "LEAGUETOOLS"},
    {"ScheduleLeague", ShowingWay::Menu, "SCHEDULELEAGUE"},
    {"Rules", ShowingWay::Menu, "RULESformdisplay"},
    {"PlayerSearch", ShowingWay::Menu, "PLAYERSEARCH"},
    {"LeagueRecords", ShowingWay::Menu, "LeagueRecordsEdit"},
    {"AddressBook", ShowingWay::Menu, "LeagueAddressBookMenu"},
    {"Notebook", ShowingWay::Menu, "LEAGUENOTEBOOK"},
    {"DraftSubMenu3", ShowingWay::Menu, "DraftSubMenu(3)"},
    {"DraftSubMenu4", ShowingWay::Menu, "DraftSubMenu(4)"},
    {"TeamCompare", ShowingWay::Menu, "TEAMCOMPARE"},
    {"TeamRatingPoints", ShowingWay::Menu, "TEAMRATINGPOINTS"},
    {"GameFilms", ShowingWay::Menu, "GAMEFILMS"},
    {"BigGames", ShowingWay::Menu, "BIGGAMES"},
    {"Awards", ShowingWay::Menu, "AWARDS"},
    {"WeekReports", ShowingWay::Menu, "WEEKREPORTS"},
    {"ScoutingReport", ShowingWay::Menu, "LeagueScoutingReportMenu"},
    {"PlayerResearch", ShowingWay::Menu, "PlayerResearch"},
    {"PowerRankings", ShowingWay::Menu, "POWERRANKINGS"},
    {"SalaryCapReport", ShowingWay::Menu, "SALARYCAPREPORT"},
    {"LeagueDirectory", ShowingWay::Menu, "LEAGUEDIRECTORY"},
    {"PlayerReports1", ShowingWay::Menu, "PlayerReportsSubMenu(1)"},
    {"GameBoardAnalysis", ShowingWay::Menu, "GAMEBOARDANAL"},
    {"QuickLeagueReport", ShowingWay::Menu, "QuickLeagueReport"},
    {"PlayoffPicture", ShowingWay::Menu, "PlyoffPictureMenu"},
    {"CreateWebsite", ShowingWay::Menu, "CreateWebsite"},
    {"ModelLeague", ShowingWay::Menu, "ModelLeagueMenu"},
    {"SetupSubMenu1", ShowingWay::Menu, "SetupSubMenu(1)"},
    {"SetupSubMenu4", ShowingWay::Menu, "SetupSubMenu(4)"},
    {"SetupSubMenu5", ShowingWay::Menu, "SetupSubMenu(5)"},
    {"NarratorTranslations", ShowingWay::Menu, "EditNarratorTranslationsMenu"},
    // The windows the main buttons and the main window's panels open only to show.
    {"RostersButton", ShowingWay::MainButton, "Rosters"},
    {"CoachGMButton", ShowingWay::MainButton, "Coach/GM"},
    {"CompareButton", ShowingWay::MainButton, "Compare"},
    {"DatabaseButton", ShowingWay::MainButton, "Database"},
    {"EncyclopediaButton", ShowingWay::MainButton, "Encyclopedia"},
    {"Encyclopedia", ShowingWay::Menu, "ENCYCLOPEDIA"},
    {"BoxSearch", ShowingWay::Menu, "BoxSearchMenu"},
    {"GameRecaps", ShowingWay::Menu, "GameRecapsMenu"},
    {"HeadToHead", ShowingWay::Menu, "HeadToHeadResults"},
    {"CommonGames", ShowingWay::Menu, "RecordInCommonGames"},
    {"OpponentRecords", ShowingWay::Menu, "OpponentRecordsMenu"},
    {"StrengthOfVictory", ShowingWay::Menu, "StrengthOfVictory"},
    {"CurrentInjuries", ShowingWay::Menu, "CurrentInjuriesMenu"},
    {"InjuryHistory", ShowingWay::Menu, "InjuryHistoryMenu"},
    {"AllInjuries", ShowingWay::Menu, "AllInjuriesMenu"},
    {"PlayerReports0", ShowingWay::Menu, "PlayerReportsSubMenu(0)"},
    {"PlayerReports12", ShowingWay::Menu, "PlayerReportsSubMenu(12)"},
    {"PlayerReports13", ShowingWay::Menu, "PlayerReportsSubMenu(13)"},
    {"LeagueTop1", ShowingWay::Menu, "LeagueTop1"},
    {"AllTimeTop1", ShowingWay::Menu, "AllTimeTop1"},
    {"AllTimeRecords", ShowingWay::Menu, "AllTimeRecordsEdit"},
    {"DraftSubMenu2", ShowingWay::Menu, "DraftSubMenu(2)"},
    {"StandingsTeamNames", ShowingWay::StandingsTeams, ""},
    {"SnapshotTeams", ShowingWay::SnapshotTeams, ""},
    {"SnapshotTeamNames", ShowingWay::SnapshotNames, ""},
};

INSTANTIATE_TEST_SUITE_P(Windows, ShowingWindowsLeaveTheGames, ::testing::ValuesIn(ShowingWindows),
                         [](const ::testing::TestParamInfo<ShowingWindow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gv
