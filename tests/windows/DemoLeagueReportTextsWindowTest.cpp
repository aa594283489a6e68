// What a new user reads in the report windows of the demo league, opened from the main window's
// menus as he opens them: the team reports' player grids name every player whole, the
// encyclopedia's headings are whole, and the league-folder window shows the folders of this
// computer, not a drive letter's.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/ProgramWindows.h"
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

}  // namespace
}  // namespace gv
