// What a new user reads in the report windows of the demo league, opened from the main window's
// menus as he opens them: the team reports' player grids name every player whole, the
// encyclopedia's headings are whole, and the league-folder window shows the folders of this
// computer, not a drive letter's.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ProgramWindows.h"
#include "history/windows/EncyclopediaWindows.h"
#include "league/LeagueState.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/Texts.h"
#include "platform/WindowOpener.h"
#include "program/DemoLeague.h"
#include "reports/windows/TEAMREPORTS.h"
#include "support/TestSupport.h"
#include "DrawnTextCheck.h"
#include "EveryButtonActs.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

const char* const ReportsDemoFolder = "C:\\tolvenmark-data\\football\\Seasons\\Demo League\\";

// The program as a user starts it on the demo league of eight teams.
class DemoLeagueReportTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    StartProgram(test::DriveC() / "none");
    ASSERT_TRUE(WriteDemoLeague(ReportsDemoFolder, 8));
    test::WriteHostFile("tolvenmark-data/football/football-Recent", std::string("\"") + ReportsDemoFolder + "\"\r\n");
    StartProgram(test::DriveC() / "none");
    test::SetScreenAsShown();
    RegisterProgramWindows();
    main_ = std::make_unique<MAINMENU>();
    main_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
    auto* year = main_->findChild<QLabel*>("YearLabel");
    ASSERT_TRUE(QTest::qWaitFor([&] { return year != nullptr && !year->text().isEmpty(); }, 5000));
  }
  void TearDown() override {
    main_.reset();
    ClearRegisteredWindows();
  }

  // Runs the main window's menu item `command` and `act` on the window `window` it shows,
  // which is closed afterwards.
  static bool ActInWindow(const char* command, const char* window, const std::function<void(QWidget&)>& act) {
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
    return acted;
  }

  std::unique_ptr<MAINMENU> main_;
};

void Click(QWidget* on, QPoint at) {
  QTest::mouseClick(on, Qt::LeftButton, {}, at);
  QApplication::processEvents();
}

std::string Cell(const QTableWidget& grid, int row, int col) {
  const QTableWidgetItem* item = grid.item(row, col);
  return item != nullptr ? item->text().toStdString() : std::string();
}

// Every team's "Players" tab, in its offence view: each line of the passing, rushing,
// receiving and fumble grids starts with a player's name as the roster writes it, whole, and
// every text the grids draw is whole at the size they draw it.
TEST_F(DemoLeagueReportTexts, TheTeamReportsPlayerGridsNameEveryPlayerWhole) {
  int linesRead = 0;
  const bool shown = ActInWindow("TEAMSTATS", "TEAMREPORTS", [&](QWidget& window) {
    auto* teams = window.findChild<QListWidget*>(QStringLiteral("TEAMLIST"));
    auto* tabs = window.findChild<QTabBar*>(QStringLiteral("STATtab"));
    auto* views = window.findChild<QListWidget*>(QStringLiteral("StatPictureList"));
    ASSERT_TRUE(teams != nullptr && tabs != nullptr && views != nullptr);
    ASSERT_GE(teams->count(), 8);
    for (int t = 0; t < teams->count(); ++t) {
      const test::DrawnTextWatch drawn;
      teams->scrollToItem(teams->item(t));
      Click(teams->viewport(), teams->visualItemRect(teams->item(t)).center());
      Click(tabs, tabs->tabRect(0).center());
      Click(views->viewport(), views->visualItemRect(views->item(0)).center());
      const int slot = League.CurrentTeamSlot;
      std::set<std::string> names;
      for (int p = 1; p <= RosterSize; ++p)
        if (const std::string name = Trim(League.PlayerShortNames[slot][p]); !name.empty()) names.insert(name);
      ASSERT_GT(names.size(), 20u) << teams->item(t)->text().toStdString();
      for (int g = 1; g <= 4; ++g) {
        auto* grid = window.findChild<QTableWidget*>(QStringLiteral("StatGrid(%1)").arg(g));
        ASSERT_NE(grid, nullptr);
        ASSERT_TRUE(grid->isVisible()) << g;
        const std::string title = Cell(*grid, 0, 0);
        for (int r = 1; r < grid->rowCount(); ++r) {
          const std::string line = Cell(*grid, r, 0);
          // The name runs to the first two blanks (a short name holds no blank).
          const std::string name = Trim(line.substr(0, line.find("  ")));
          EXPECT_TRUE(names.count(name)) << teams->item(t)->text().toStdString() << ", " << title << ": \"" << line
                                         << "\" names no player of the team whole";
          ++linesRead;
        }
      }
      (void)window.grab();
      EXPECT_EQ(drawn.Misses(), std::vector<std::string>{}) << teams->item(t)->text().toStdString();
    }
  });
  EXPECT_TRUE(shown);
  EXPECT_GT(linesRead, 8 * 10);
}

// The demo league's seasons added to the encyclopedia through its Tools menu, as a user adds
// them, with the players' and the teams' figures.
void AddTheLeagueToTheEncyclopedia(QWidget& encyclopedia) {
  QAction* add = nullptr;
  for (QAction* a : encyclopedia.findChildren<QAction*>())
    if (a->objectName() == QLatin1String("ADDTOENCY")) add = a;
  ASSERT_NE(add, nullptr);
  const bool added = test::ActWhenShown<ADDENCYCLOPEDIA>(
      [](ADDENCYCLOPEDIA& window) {
        auto* all = window.findChild<QPushButton*>(QStringLiteral("SelectAllSeasonsCommand"));
        auto* players = window.findChild<QCheckBox*>(QStringLiteral("PlayerDataCheck"));
        auto* teams = window.findChild<QCheckBox*>(QStringLiteral("TeamDataCheck"));
        auto* go = window.findChild<QPushButton*>(QStringLiteral("AddDataCommand"));
        ASSERT_TRUE(all != nullptr && players != nullptr && teams != nullptr && go != nullptr);
        QTest::mouseClick(all, Qt::LeftButton);
        if (!players->isChecked()) players->click();
        if (!teams->isChecked()) teams->click();
        QTest::mouseClick(go, Qt::LeftButton);
      },
      [add] { add->trigger(); });
  ASSERT_TRUE(added);
}

// The encyclopedia's report of each kind on its "Players" tab, of the demo league's season,
// with every column of the "Display" box shown: every heading and figure of the grid is drawn
// whole (a heading's leading blanks take room in its column as its letters do).
TEST_F(DemoLeagueReportTexts, TheEncyclopediasHeadingsAreWholeInEveryReport) {
  int headings = 0, rows = 0;
  const bool shown = ActInWindow("ENCYCLOPEDIA", "FBENCYCLOPEDIA", [&](QWidget& window) {
    ASSERT_NO_FATAL_FAILURE(AddTheLeagueToTheEncyclopedia(window));
    auto* reports = window.findChild<QComboBox*>(QStringLiteral("ReportList"));
    auto* grid = window.findChild<QTableWidget*>(QStringLiteral("Grid"));
    ASSERT_TRUE(reports != nullptr && grid != nullptr);
    for (const char* column : {"Position", "Age", "Fumbles", "Durability"})
      for (QCheckBox* box : window.findChildren<QCheckBox*>())
        if (box->text() == QLatin1String(column) && !box->isChecked()) QTest::mouseClick(box, Qt::LeftButton);
    // The demo league's players' real figures (its replay has no game yet).
    auto* kind = window.findChild<QComboBox*>(QStringLiteral("Zlist"));
    ASSERT_NE(kind, nullptr);
    const int real = kind->findText(QStringLiteral("Real"));
    ASSERT_GE(real, 0);
    kind->setCurrentIndex(real);
    emit kind->activated(real);
    ASSERT_GE(reports->count(), 13);
    for (int r = 0; r < reports->count(); ++r) {
      const test::DrawnTextWatch drawn;
      reports->setCurrentIndex(r);
      emit reports->activated(r);
      QApplication::processEvents();
      QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("SEARCHVIEWCommand")), Qt::LeftButton);
      QApplication::processEvents();
      (void)window.grab();
      for (int c = 0; c < grid->columnCount(); ++c)
        if (!Trim(Cell(*grid, 0, c)).empty() && !grid->isColumnHidden(c)) ++headings;
      rows += grid->rowCount() - 1;
      EXPECT_EQ(drawn.Misses(), std::vector<std::string>{}) << reports->itemText(r).toStdString();
    }
  });
  EXPECT_TRUE(shown);
  EXPECT_GT(headings, 13 * 4);
  EXPECT_GT(rows, 13 * 10) << "the reports list the season's players";
}

// The main window's "Leaders": every choice of the leader boards' drop-downs, the demo league's
// long division names among them, stands whole in its box and in its opened list, on the screen
// the test is given (1280x800 and 1920x1080 in the test command).
TEST_F(DemoLeagueReportTexts, TheLeaderBoardsShowEveryChoiceOfTheirDropDownsWhole) {
  QPushButton* leaders = nullptr;
  for (QPushButton* button : main_->findChildren<QPushButton*>())
    if (button->isVisible() && button->text().remove(QLatin1Char('&')) == QLatin1String("Leaders")) leaders = button;
  ASSERT_NE(leaders, nullptr);
  bool acted = false;
  std::vector<std::string> misses;
  test::WindowShowWatch watch([&](QWidget& shown) {
    if (test::WindowName(shown) != "FbLeaders2023") return;
    QPointer<QWidget> w(&shown);
    QTimer::singleShot(0, [&, w] {
      if (w.isNull() || !w->isVisible()) return;
      for (const char* name : {"ConferenceList", "PrimaryList", "SecondaryList", "LeaderZlist"}) {
        auto* list = w->findChild<QComboBox*>(QString::fromLatin1(name));
        if (list == nullptr) {
          ADD_FAILURE() << name;
          continue;
        }
        for (int i = 0; i < list->count(); ++i) {
          const test::DrawnTextWatch drawn;
          list->setCurrentIndex(i);
          QApplication::processEvents();
          (void)w->grab();
          for (const std::string& miss : drawn.Misses()) misses.push_back(miss);
        }
      }
      acted = true;
      test::CloseShownWindow(w);
    });
  });
  QTest::mouseClick(leaders, Qt::LeftButton);
  EXPECT_TRUE(acted);
  EXPECT_EQ(misses, std::vector<std::string>{});
}

// Every text a window shows the user: its title, labels, list entries and drop-down entries.
std::vector<QString> ShownTexts(QWidget& window) {
  std::vector<QString> texts{window.windowTitle()};
  for (QLabel* label : window.findChildren<QLabel*>())
    if (label->isVisible()) texts.push_back(label->text());
  for (QListWidget* list : window.findChildren<QListWidget*>())
    for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text());
  for (QComboBox* combo : window.findChildren<QComboBox*>())
    for (int i = 0; i < combo->count(); ++i) texts.push_back(combo->itemText(i));
  return texts;
}

// A folder's path as the host names it, without a separator at its end.
QString HostFolder(const std::filesystem::path& folder) {
  QString text = QString::fromStdString(folder.lexically_normal().string());
  while (text.endsWith(QLatin1Char('/'))) text.chop(1);
  return text;
}

// "Setup > Active Season Folder": the folder Save would make active, the active league and the
// recent leagues are the folders of this computer, written as it writes them; no text of the
// window is a drive letter's path. The folder to be made active stands under the folder list,
// whole, and follows a click into a league's folder.
TEST_F(DemoLeagueReportTexts, ActiveSeasonFolderShowsTheFoldersOfThisComputer) {
  const std::filesystem::path seasons = test::DriveC() / "tolvenmark-data" / "football" / "Seasons";
  const bool shown = ActInWindow("SetupSubMenu(3)", "SETUPFORM", [&](QWidget& window) {
    const test::DrawnTextWatch drawn(test::DrawnTextLooks::CutsAndCovers);
    auto* chosen = window.findChild<QLabel*>(QStringLiteral("PLAYERDIRLABEL"));
    auto* active = window.findChild<QLabel*>(QStringLiteral("PlayerDirLabel2"));
    auto* folders = window.findChild<QListWidget*>(QStringLiteral("Dir1"));
    ASSERT_TRUE(chosen != nullptr && active != nullptr && folders != nullptr);
    const auto lined = [](const QLabel& label) {
      QString text = label.text().trimmed();
      text.remove(QLatin1Char('\n'));
      while (text.endsWith(QLatin1Char('/'))) text.chop(1);
      return text;
    };
    EXPECT_EQ(lined(*chosen).toStdString(), HostFolder(seasons).toStdString());
    EXPECT_EQ(lined(*active).toStdString(), HostFolder(seasons / "Demo League").toStdString());
    static const QRegularExpression driveLetter(QStringLiteral("(^|[^A-Za-z])[A-Za-z]:\\\\"));
    for (const QString& text : ShownTexts(window))
      EXPECT_FALSE(driveLetter.match(text).hasMatch()) << "\"" << text.toStdString() << "\"";
    // Under the folder list and inside the window.
    EXPECT_FALSE(chosen->geometry().intersects(folders->geometry()));
    EXPECT_GE(chosen->geometry().top(), folders->geometry().bottom());
    EXPECT_TRUE(window.rect().contains(chosen->geometry()));
    (void)window.grab();
    const auto league = folders->findItems(QStringLiteral("Demo League"), Qt::MatchExactly);
    ASSERT_EQ(league.size(), 1);
    Click(folders->viewport(), folders->visualItemRect(league[0]).center());
    EXPECT_EQ(lined(*chosen).toStdString(), HostFolder(seasons / "Demo League").toStdString());
    (void)window.grab();
    EXPECT_EQ(drawn.Misses(), std::vector<std::string>{});
  });
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace gv
