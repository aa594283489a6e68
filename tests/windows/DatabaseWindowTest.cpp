// The database window on the screen: opened from the player-reports menu on its report, the
// first showing without players until Refresh, heading clicks, the team list, a recent folder
// that is gone, and a layout that stays clear at two screen sizes.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <string>
#include <vector>

#include "history/DatabaseWindow.h"
#include "history/windows/DatabaseWindows.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "history/DatabaseGathering.h"
#include "mainwindow/MainCommands.h"
#include "platform/WindowOpener.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"
#include "windows/VisibleText.h"

namespace gv {
namespace {

// Finds a descendant by both type and object name. A miss is reported with the name but does not
// stop the test, and the caller receives the null pointer.
template <class W>
W* Child(QWidget& window, const char* name) {
  W* child = window.findChild<W*>(QString::fromLatin1(name));
  EXPECT_TRUE(child != nullptr) << name;
  return child;
}

// Gives each test the fixture league loaded from disk, saved program settings and an empty player
// store. The player store and the window registrations are global, so they are reset here rather
// than left to the next test.
class DatabaseWindowQtTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    messages_ = &UseHeadlessServices();
    // The screen size is set before any window opens; tests about layout set their own size and
    // register the window again.
    test::SetScreen(1920, 1080);
    Folders.ProgramFolder = "C:\\.gridvane";
    MakeFolder(Folders.ProgramFolder);
    ChDir(Folders.ProgramFolder);
    InitializeProgramSettings();
    SaveProgramSettings();
    // LoadLeague and LoadLeagueRules work on the current league folder, so it is set first.
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    LoadLeague();
    LoadLeagueRules();
    DatabasePlayers = DatabasePlayersState{};
    // Cleared together with the player store, so that the flag does not claim data the emptied
    // store no longer holds.
    Session.DatabaseDataLoaded = 0;
    RegisterDatabaseWindow();
  }
  void TearDown() override {
    ClearRegisteredWindows();
    DatabasePlayers = DatabasePlayersState{};
  }
  // Row 0 is not a player. A grid with only that row gives 0 and one with no rows gives -1, which
  // is why the tests for an empty list accept anything up to 0.
  static int DataRows(QTableWidget* grid) { return grid->rowCount() - 1; }
  // Headings live in a separate one-row table. They may carry leading spaces, as "  RATE" does, so
  // they are trimmed, and a cell without an item reads as empty.
  static std::string HeadingOf(QTableWidget* header, int c) {
    return header->item(0, c) ? Trim(header->item(0, c)->text().toStdString()) : std::string();
  }
  // Checks that the visible named controls lie inside the window and do not cover one another.
  static void ExpectNoOverlaps(QWidget& w) {
    std::vector<QWidget*> controls;
    for (QWidget* c : w.findChildren<QWidget*>()) {
      const QString name = c->objectName();
      // Qt names its internal helper widgets with the prefix "qt_"; they lie within their owners
      // and are not controls of the form.
      if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")) || !c->isVisible()) continue;
      if (!qobject_cast<QLineEdit*>(c) && !qobject_cast<QAbstractButton*>(c) && !qobject_cast<QLabel*>(c) &&
          !qobject_cast<QComboBox*>(c) && !qobject_cast<QAbstractItemView*>(c))
        continue;
      controls.push_back(c);
    }
    // Guards against a window that shows almost nothing, for which the comparisons below would
    // pass trivially.
    ASSERT_GE(controls.size(), 10u);
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const QRect a(controls[i]->mapTo(&w, QPoint(0, 0)), controls[i]->size());
      EXPECT_TRUE(w.rect().contains(a)) << controls[i]->objectName().toStdString();
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        // A control nested in another always lies over it, so such pairs are no overlap.
        if (controls[i]->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(controls[i])) continue;
        const QRect b(controls[j]->mapTo(&w, QPoint(0, 0)), controls[j]->size());
        EXPECT_FALSE(a.intersects(b)) << controls[i]->objectName().toStdString() << " / "
                                      << controls[j]->objectName().toStdString();
      }
    }
  }
  // Points at the message service set up in SetUp; the fixture does not own it.
  HeadlessMessages* messages_ = nullptr;
};

TEST_F(DatabaseWindowQtTest, PassingFromTheMenuListsNoPlayersUntilRefreshAndHeadingsSort) {
  const bool shown = test::ActWhenShown<FBDATABASE>(
      [](FBDATABASE& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Gridvane! ZO Daredizo Database");
        auto* report = Child<QComboBox>(w, "ReportList");
        // The menu's "Passing" asks for the expanded passing report.
        EXPECT_EQ(report->currentText().toStdString(), "Expanded Passing");
        auto* grid = Child<QTableWidget>(w, "Grid");
        auto* header = Child<QTableWidget>(w, "HeaderGrid");
        EXPECT_LE(DataRows(grid), 0);
        // The players are already gathered at this point, so the empty grid means only that they
        // have not been listed.
        EXPECT_GT(DatabasePlayers.LeaguePlayerCount(), 0);
        // A choice before Refresh changes nothing.
        report->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
        // the test sends the signal itself.
        emit report->activated(0);
        EXPECT_NE(HeadingOf(header, 1), "Rushing");
        // Puts the menu's report back, so that Refresh lists passing and the remembered choice
        // checked at the end is 2.
        report->setCurrentIndex(2);
        emit report->activated(2);
        QTest::mouseClick(Child<QPushButton>(w, "RefreshCommand"), Qt::LeftButton);
        EXPECT_EQ(HeadingOf(header, 1), "Passing");
        EXPECT_GT(DataRows(grid), 0);

        // Rows as the report's display leaves them: the default order puts the best rate first.
        GridData& g = DatabaseWindow.Grid;
        // The reference is to the window's own grid, so this replaces the gathered rows with a
        // heading row of five columns; the three players are appended below it.
        g = GridData(1, 5);
        for (auto [c, h] : std::vector<std::pair<int, std::string>>{{1, "Passing"}, {2, "Team"}, {3, "  RATE"}})
          g.SetText(0, c, h);
        for (auto [name, rate] : std::vector<std::pair<std::string, std::string>>{
                 {"Able,Al", "85.4"}, {"Baker,Bo", "102.1"}, {"Cole,Cy", "9.5"}}) {
          g.SetRows(g.Rows() + 1);
          g.SetText(g.Rows() - 1, 1, name);
          g.SetText(g.Rows() - 1, 3, rate);
        }
        DisplayGridContinued();
        // DisplayGridContinued works on the grid data; the table on the screen is compared only
        // after this redraw.
        w.Redraw();
        ASSERT_EQ(DataRows(grid), 3);
        // The order must be numeric: 102.1, 85.4, 9.5. Sorted as text from the top down, "9.5"
        // would come first.
        EXPECT_EQ(grid->item(1, 3)->text().toStdString(), "102.1");
        EXPECT_EQ(Child<QLabel>(w, "RecordsFoundLabel")->text().toStdString(), "3 Records Found");
        // The first click on the display's own column sorts ascending.
        const QRect cell = header->visualItemRect(header->item(0, 3));
        // visualItemRect gives viewport coordinates, and an item view takes its mouse clicks on
        // the viewport, so the click is sent there and not to the table.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(grid->item(1, 3)->text().toStdString(), "9.5");
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, cell.center());
        // A second click on the same heading turns the order round, back to the highest rate
        // first.
        EXPECT_EQ(grid->item(1, 3)->text().toStdString(), "102.1");
      },
      [] { RunMenuCommand("PlayerReportsSubMenu(3)"); });
  EXPECT_TRUE(shown);
  EXPECT_EQ(ProgramSettings.DatabaseReportChoice, 2);
}

TEST_F(DatabaseWindowQtTest, DatabaseFromTheMenuListsThePassersWithTheirValueAfterRefresh) {
  // Menu entry 0 opens on the remembered report, unlike entry 3 in the test above, which brings
  // its own.
  ProgramSettings.DatabaseReportChoice = 5;  // the remembered report: "Kick Returns"
  SaveProgramSettings();
  const bool shown = test::ActWhenShown<FBDATABASE>(
      [](FBDATABASE& w) {
        auto* grid = Child<QTableWidget>(w, "Grid");
        auto* header = Child<QTableWidget>(w, "HeaderGrid");
        EXPECT_EQ(HeadingOf(header, 1), "Kick Returns");
        bool returnsColumn = false;
        for (int c = 3; c < header->columnCount(); ++c) returnsColumn = returnsColumn || HeadingOf(header, c) == "No";
        EXPECT_TRUE(returnsColumn);
        EXPECT_LE(DataRows(grid), 0);

        // Choices before the first Refresh draw nothing; Refresh lists the players.
        auto* zlist = Child<QComboBox>(w, "Zlist");
        zlist->setCurrentIndex(0);
        emit zlist->activated(0);
        auto* report = Child<QComboBox>(w, "ReportList");
        report->setCurrentIndex(2);
        emit report->activated(2);
        for (const char* box : {"ValueCheck", "ContractInfoCheck"}) {
          auto* check = Child<QCheckBox>(w, box);
          // Clicked only when unticked, so the box ends up ticked whatever state it opened in.
          // click also emits clicked, which setChecked would not.
          if (!check->isChecked()) check->click();
          EXPECT_TRUE(check->isChecked()) << box;
        }
        EXPECT_LE(DataRows(grid), 0);
        QTest::mouseClick(Child<QPushButton>(w, "RefreshCommand"), Qt::LeftButton);

        // Every gathered passer with a position, free agents only when their box is ticked.
        int passers = 0;
        // The expected count and sum come straight from the gathered players, independent of the
        // grid they are compared with.
        long attempts = 0;
        for (long p = 0; p < DatabasePlayers.LeaguePlayerCount(); ++p) {
          const std::size_t e = static_cast<std::size_t>(p);
          const PlayerIdentity& id = DatabasePlayers.LeaguePlayerIds[e];
          // The identity and statistics arrays share one index, so entry e is the same player in
          // both.
          if (DatabasePlayers.RealStats[e].PassAttempts == 0) continue;
          if (Trim(id.OffensePosition).empty() && Trim(id.DefensePosition).empty() &&
              Trim(id.SpecialTeamsPosition).empty())
            continue;
          if (id.TeamNumber == 255 && !DatabaseWindow.FreeAgentCheck) continue;
          ++passers;
          attempts += DatabasePlayers.RealStats[e].PassAttempts;
        }
        // Ensures at least one data row, which the reads of row 1 further down rely on.
        ASSERT_GT(passers, 0);
        ASSERT_EQ(DataRows(grid), passers);
        // -1 stands for a heading not found. For "Att" the first match is kept; for the others a
        // later match would replace an earlier one.
        int attemptsColumn = -1, rate = -1, contract = -1, value = -1, key = -1;
        for (int c = 0; c < header->columnCount(); ++c) {
          const std::string h = HeadingOf(header, c);
          if (h == "Att" && attemptsColumn < 0) attemptsColumn = c;
          if (h == "Rate") rate = c;
          if (h == "Contract") contract = c;
          if (h == "Value") value = c;
          if (h == "***") key = c;
        }
        ASSERT_GE(attemptsColumn, 0);
        ASSERT_GE(contract, 0);
        ASSERT_GE(value, 0);
        // The "***" column sits directly to the right of "Value" and is hidden from the user, as
        // checked below.
        ASSERT_EQ(key, value + 1);
        long shownAttempts = 0;
        for (int r = 1; r < grid->rowCount(); ++r) shownAttempts += grid->item(r, attemptsColumn)->text().toLong();
        // Equal row counts could still hide a wrong player; comparing the total attempts ties the
        // rows to the gathered passers.
        EXPECT_EQ(shownAttempts, attempts);
        // The best passer first.
        ASSERT_GE(rate, 0);
        EXPECT_GE(grid->item(1, rate)->text().toDouble(), grid->item(grid->rowCount() - 1, rate)->text().toDouble());
        // " Contract" is 900 twips on a grid of 13380, scaled to the grid shown.
        const double expected = 900.0 * grid->width() / 13380.0;
        EXPECT_NEAR(grid->columnWidth(contract), expected, 1.0);
        // Heading and data are separate tables, so their widths must agree for a heading to stand
        // above its column.
        EXPECT_NEAR(header->columnWidth(contract), expected, 1.0);
        EXPECT_TRUE(grid->isColumnHidden(key));
        EXPECT_TRUE(grid->isColumnHidden(grid->columnCount() - 1));
        EXPECT_FALSE(grid->isColumnHidden(value));
        EXPECT_EQ(Child<QLabel>(w, "RecordsFoundLabel")->text().toStdString(),
                  std::to_string(passers) + (passers == 1 ? " Record Found" : " Records Found"));
      },
      [] { RunMenuCommand("PlayerReportsSubMenu(0)"); });
  EXPECT_TRUE(shown);
}

TEST_F(DatabaseWindowQtTest, TeamListAndAGoneRecentFolder) {
  const std::string gone = "C:\\tolvenmark-data\\football\\Seasons\\Gone\\";
  Folders.RecentLeagueFolders[1] = test::FixtureLeagueFolder;
  // This folder is never created, so choosing it has to fail.
  Folders.RecentLeagueFolders[2] = gone;
  int teams = 0;
  // A name made only of spaces counts as no team.
  for (int t = 1; t <= MaxTeamNumber; ++t) teams += RTrim(League.TeamCityNames[t]).empty() ? 0 : 1;
  const bool shown = test::ActWhenShown<FBDATABASE>(
      [&](FBDATABASE& w) {
        auto* teamList = Child<QComboBox>(w, "TeamList");
        // The list holds 20 entries besides the teams, so a league of 32 teams would show 52.
        EXPECT_EQ(teamList->count(), teams + 20);
        EXPECT_EQ(teamList->itemText(teamList->count() - 1).toStdString(), "Free Agents Only");
        auto* recent = Child<QComboBox>(w, "RecentList");
        ASSERT_EQ(recent->count(), 2);
        // The list counts from zero and the recent folders from 1, so entry 1 is
        // RecentLeagueFolders[2], the missing one.
        recent->setCurrentIndex(1);
        emit recent->activated(1);
        ASSERT_FALSE(messages_->log.empty());
        EXPECT_EQ(messages_->log.back().text, gone + " is not available!");
        // A refused choice must leave the current league in place.
        EXPECT_EQ(Folders.LeagueFolder, test::FixtureLeagueFolder);
      },
      [] { RunMenuCommand("PlayerReportsSubMenu(0)"); });
  EXPECT_TRUE(shown);
}

TEST_F(DatabaseWindowQtTest, AnUnreadableLogoLeavesItsPlaceEmpty) {
  Folders.TeamLogoFolder = "C:\\tolvenmark-data\\football\\TeamLogos\\";
  MakeFolder(Folders.TeamLogoFolder);  // made at start already, as a rule
  // The file exists but its 64 equal bytes are no picture, so finding the file is not enough to
  // show the logo.
  ASSERT_TRUE(WriteFileBytes(Folders.TeamLogoFolder + "LEAGUE.WMF", std::string(64, '\x01')));
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::red);
  // Qt needs the host's path, so the program's drive C path is mapped first; the format follows
  // from the file's extension.
  ASSERT_TRUE(picture.save(QString::fromStdString(MapPath(Folders.TeamLogoFolder + "LEAGUE.BMP")->string())));
  struct Case {
    const char* file;
    bool shown;
  };
  // Covers an unreadable file, a missing file and no name at all. The valid bitmap comes last and
  // shows that the label does appear when it can.
  for (const Case& c : {Case{"LEAGUE.WMF", false}, Case{"MISSING.BMP", false}, Case{"", false}, Case{"LEAGUE.BMP", true}}) {
    SCOPED_TRACE(c.file);
    // Set before the window opens, since each case checks the logo of a freshly opened window.
    LeagueRules.LeagueLogoFile = c.file;
    const bool shown = test::ActWhenShown<FBDATABASE>(
        [&](FBDATABASE& w) { EXPECT_EQ(Child<QLabel>(w, "LeagueLogoImage")->isVisible(), c.shown); },
        [] { DatabaseCommand(); });
    EXPECT_TRUE(shown);
  }
}

// At the screen sizes a new user meets most, the lists show their items whole.
TEST_F(DatabaseWindowQtTest, TheListsShowTheirItemsWholeAt1280By800And1600By1000) {
  for (QSize size : {QSize(1280, 800), QSize(1600, 1000)}) {
    SCOPED_TRACE(size.width());
    test::SetScreen(size.width(), size.height());
    // Registered afresh after the screen size changes, so that no window from the previous size is
    // carried over.
    ClearRegisteredWindows();
    RegisterDatabaseWindow();
    const bool shown = test::ActWhenShown<FBDATABASE>(
        [](FBDATABASE& w) {
          w.ResizeForm();
          // Lets pending layout and resize events finish before the texts are measured.
          QApplication::processEvents();
          // Each cut text is reported as its own failure, so one run names them all.
          for (const std::string& c : test::CutComboTexts(w)) ADD_FAILURE() << c;
        },
        [] { DatabaseCommand(); });
    EXPECT_TRUE(shown);
  }
}

TEST_F(DatabaseWindowQtTest, NoTwoControlsOverlapAtEitherScreenSize) {
  // The small screen tests crowding and the large one the scaled-up layout; the trace gives the
  // width that failed.
  for (QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
    SCOPED_TRACE(size.width());
    test::SetScreen(size.width(), size.height());
    ClearRegisteredWindows();
    RegisterDatabaseWindow();
    const bool shown = test::ActWhenShown<FBDATABASE>(
        [](FBDATABASE& w) {
          // The form is laid out for the current screen before its rectangles are compared.
          w.ResizeForm();
          QApplication::processEvents();
          ExpectNoOverlaps(w);
        },
        [] { DatabaseCommand(); });
    EXPECT_TRUE(shown);
  }
}

}  // namespace
}  // namespace gv
