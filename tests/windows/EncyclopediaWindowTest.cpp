// The encyclopedia window on the screen: its tabs and lists, the Teams tab's choices, sorting
// by a heading, a layout that stays clear at two screen sizes, and a season added through the
// window opened from the main menu, built into careers and found in the player window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>

#include "history/EncyclopediaFiles.h"
#include "history/EncyclopediaState.h"
#include "history/windows/EncyclopediaWindows.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/ProgramStart.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "players/CareerTotals.h"
#include "players/PlayerWindowState.h"
#include "players/windows/PLAYERFORM.h"
#include "roster/RosterWindow.h"
#include "roster/windows/ROSTERFORM.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

// Drives the encyclopedia window the way a user does, with clicks, typed choices and menu entries,
// and then checks the grids, the settings and the stored files. Some tests write team or player
// records straight to the files before the window opens; others save a changed league team and add
// it through the nested add window. Windows opened from other windows are tested in nested
// callbacks, and results needed later are carried out in captured variables. The fixture registers
// just the encyclopedia windows, so a test that goes on to the roster or player window must
// register those itself.
class EncyclopediaWindowTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    messages_ = &UseHeadlessServices();
    test::SetScreen(1920, 1080);
    Folders.ProgramFolder = "C:\\.gridvane";
    MakeFolder(Folders.ProgramFolder);
    ChDir(Folders.ProgramFolder);
    // Initialized settings are written out at once, after the program folder has been made and
    // entered.
    InitializeProgramSettings();
    SaveProgramSettings();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    SharedScreen.EncyclopediaFolder = "C:\\tolvenmark-data\\football";
    RegisterEncyclopediaWindows();
  }
  void TearDown() override { ClearRegisteredWindows(); }
  HeadlessMessages* messages_ = nullptr;

  static void WriteTeams(const std::vector<TeamRecord>& teams) {
    // Team records are 420 bytes long, and a later test relies on this when it counts stored teams
    // by file length.
    RecordFile file(EncyclopediaFilePath("-Team"), 420);
    for (const TeamRecord& t : teams) AppendEncyclopediaTeam(file, t);
    ASSERT_TRUE(file.Flush());
  }
  // Builds a team with a 16-game season: 9 wins give 7 losses. Wins must stay within 0 to 16, or
  // the unsigned losses would wrap round.
  static TeamRecord Team(const std::string& location, int year, int wins, const std::string& coach) {
    TeamRecord t;
    t.LocationName = location;
    // The abbreviation is the first three letters, so Alpha becomes Alp, and the numbered teams of
    // the scrolling tests all share Tea.
    t.Abbreviation = Left(location, 3);
    t.SeasonYear = static_cast<int16_t>(year);
    t.Wins = static_cast<uint8_t>(wins);
    t.Losses = static_cast<uint8_t>(16 - wins);
    t.CoachName = coach;
    return t;
  }
};

template <class W>
W* Child(QWidget& window, const QString& name) {
  W* child = window.findChild<W*>(name);
  EXPECT_NE(child, nullptr) << name.toStdString();
  return child;
}

QAction* MenuAction(QWidget& window, const char* name) {
  // Searches by object name and not by caption. A missing action is recorded as a failure and null
  // is returned.
  for (QAction* a : window.findChildren<QAction*>())
    if (a->objectName() == QString::fromLatin1(name)) return a;
  ADD_FAILURE() << name;
  return nullptr;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Leaves out the heading row, so element 0 is grid row 1. Cells without an item become empty text,
// which keeps the later elements in step with their rows.
std::vector<std::string> Column(QTableWidget* grid, int col) {
  std::vector<std::string> out;
  for (int r = 1; r < grid->rowCount(); ++r) out.push_back(grid->item(r, col) ? grid->item(r, col)->text().toStdString() : "");
  return out;
}

void ClickCell(QTableWidget* grid, int row, int col) {
  // The cell is scrolled into view first, because a rectangle outside the viewport gives a point
  // that can't be clicked.
  grid->scrollToItem(grid->item(row, col));
  const QRect cell = grid->visualItemRect(grid->item(row, col));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

TEST_F(EncyclopediaWindowTest, ShowsItsTabsReportsAndTheTeamsTabsChoices) {
  const bool ok = test::OpenAndAct<FBENCYCLOPEDIA>("FBENCYCLOPEDIA", [](FBENCYCLOPEDIA& w) {
    EXPECT_EQ(w.windowTitle(), "Gridvane! ZO Daredizo Encyclopedia");
    auto* tabs = Child<QTabBar>(w, "EncTab");
    // Checked fatally, since the loop below reads five tab captions by index.
    ASSERT_EQ(tabs->count(), 5);
    const char* names[] = {"Players", "Teams", "Player-Records", "Team-Records", "Career-Leaders"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tabs->tabText(i).toStdString(), names[i]);
    auto* reports = Child<QComboBox>(w, "ReportList");
    ASSERT_EQ(reports->count(), 13);
    EXPECT_EQ(reports->itemText(0), "Rushing");
    EXPECT_EQ(reports->itemText(12), "Blocking Rating");
    EXPECT_TRUE(reports->isVisible());
    auto* zlist = Child<QComboBox>(w, "Zlist");
    zlist->setCurrentIndex(0);
    // The change of index alone doesn't send activated, so the signal is emitted to make the
    // window take the choice into CurrentStatSet.
    emit zlist->activated(0);
    EXPECT_EQ(League.CurrentStatSet, 1);
    EXPECT_EQ(Child<QComboBox>(w, "EncyclopediaList")->count(), 50);
    // This test stores no seasons, so the list has just its placeholder.
    EXPECT_EQ(Child<QComboBox>(w, "SeasonsIncludedList")->itemText(0), "None");

    tabs->setCurrentIndex(1);
    QApplication::processEvents();
    // The Teams tab sets this list to Replay and locks it. Going back to the Players tab unlocks
    // it but leaves Replay chosen.
    EXPECT_EQ(zlist->currentText(), "Replay");
    EXPECT_FALSE(zlist->isEnabled());
    EXPECT_TRUE(Child<QComboBox>(w, "TeamReportList")->isVisible());
    EXPECT_FALSE(reports->isVisible());
    EXPECT_EQ(Child<QComboBox>(w, "TeamReportList")->currentText(), "General");
    tabs->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_TRUE(zlist->isEnabled());
    EXPECT_EQ(zlist->currentText(), "Replay");
  });
  EXPECT_TRUE(ok);
}

TEST_F(EncyclopediaWindowTest, HeadingClicksSortDescendingThenAscendingAndRenumber) {
  // The teams are stored by rising year, while their coaches and wins follow other orders, so a
  // sort by coach can't be mistaken for the stored order.
  WriteTeams({Team("Alpha", 1980, 5, "Zed,Coach"), Team("Beta", 1981, 9, "Abel,Coach"), Team("Gamma", 1982, 7, "Moe,Coach")});
  const bool ok = test::OpenAndAct<FBENCYCLOPEDIA>("FBENCYCLOPEDIA", [](FBENCYCLOPEDIA& w) {
    Child<QTabBar>(w, "EncTab")->setCurrentIndex(1);
    QTest::mouseClick(Child<QPushButton>(w, "SEARCHVIEWCommand"), Qt::LeftButton);
    auto* grid = Child<QTableWidget>(w, "Grid");
    // One heading row and three teams.
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(Child<QLabel>(w, "MatchesLabel")->text(), "  3 Records Found.  ");
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"1980", "1981", "1982"}));
    // Row 0 is the heading and column 4 the coach. The first click sorts from Z to A, the second
    // turns it round.
    ClickCell(grid, 0, 4);
    EXPECT_EQ(Column(grid, 4), (std::vector<std::string>{"Zed,Coach", "Moe,Coach", "Abel,Coach"}));
    // Column 0 is a position and not part of the record, so it must read 1, 2, 3 after each sort.
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"1", "2", "3"}));
    ClickCell(grid, 0, 4);
    EXPECT_EQ(Column(grid, 4), (std::vector<std::string>{"Abel,Coach", "Moe,Coach", "Zed,Coach"}));
    // Whole rows move with the sorted column: Abel brings Beta, Moe brings Gamma and Zed brings
    // Alpha.
    EXPECT_EQ(Column(grid, 2), (std::vector<std::string>{"Beta", "Gamma", "Alpha"}));
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"1", "2", "3"}));
  });
  EXPECT_TRUE(ok);
}

// In a list scrolled down, the row clicked is the one highlighted and the list stays where it
// is, so a double-click takes the season under the pointer into the name filter.
TEST_F(EncyclopediaWindowTest, AClickOrDoubleClickInAScrolledListTakesTheRowUnderThePointer) {
  // Sixty rows are meant to overfill the grid, because the test needs a list that can scroll.
  std::vector<TeamRecord> teams;
  for (int i = 0; i < 60; ++i)
    teams.push_back(Team("Team" + std::to_string(100 + i), 1960 + i, i % 16, "Coach" + std::to_string(i % 7) + ",A"));
  WriteTeams(teams);
  const bool ok = test::OpenAndAct<FBENCYCLOPEDIA>("FBENCYCLOPEDIA", [](FBENCYCLOPEDIA& w) {
    Child<QTabBar>(w, "EncTab")->setCurrentIndex(1);
    QTest::mouseClick(Child<QPushButton>(w, "SEARCHVIEWCommand"), Qt::LeftButton);
    auto* grid = Child<QTableWidget>(w, "Grid");
    ASSERT_EQ(grid->rowCount(), 61);
    // The scroll bar may have fewer than 20 steps, so the target is held to its maximum. A maximum
    // of 0 would mean nothing scrolls, and the test stops.
    const int scroll = std::min(20, grid->verticalScrollBar()->maximum());
    ASSERT_GT(scroll, 0);
    grid->verticalScrollBar()->setValue(scroll);
    // The middle of the viewport is clear of the heading, and rowAt takes the scroll position into
    // account.
    const int row = grid->rowAt(grid->viewport()->height() / 2);
    ASSERT_GT(row, 1);
    const QPoint at = grid->visualItemRect(grid->item(row, 2)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    // Selecting a row must not bring it to another place, or the next click at the same point
    // would hit a different team.
    EXPECT_EQ(grid->verticalScrollBar()->value(), scroll);
    EXPECT_EQ(grid->currentRow(), row);
    EXPECT_TRUE(grid->item(row, 2)->isSelected());
    // Read before the double-click, so the filter is compared with the row that lay under the
    // pointer. Both texts are trimmed, which leaves padding out of the comparison.
    const std::string name = grid->item(row, 2)->text().trimmed().toStdString();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(Child<QLineEdit>(w, "NAMEText")->text().trimmed().toStdString(), name);
  });
  EXPECT_TRUE(ok);
}

// The heading row stays at the top of a list scrolled down, and a press on it there sorts.
TEST_F(EncyclopediaWindowTest, TheHeadingStaysAtTheTopOfAScrolledListAndAPressOnItSorts) {
  std::vector<TeamRecord> teams;
  for (int i = 0; i < 60; ++i)
    teams.push_back(Team("Team" + std::to_string(100 + i), 1960 + i, i % 16, "Coach" + std::to_string(i % 7) + ",A"));
  WriteTeams(teams);
  const bool ok = test::OpenAndAct<FBENCYCLOPEDIA>("FBENCYCLOPEDIA", [](FBENCYCLOPEDIA& w) {
    Child<QTabBar>(w, "EncTab")->setCurrentIndex(1);
    QTest::mouseClick(Child<QPushButton>(w, "SEARCHVIEWCommand"), Qt::LeftButton);
    auto* grid = Child<QTableWidget>(w, "Grid");
    ASSERT_EQ(grid->rowCount(), 61);
    const int scroll = std::min(20, grid->verticalScrollBar()->maximum());
    ASSERT_GT(scroll, 0);
    // With the list scrolled down, heading row 0 would have left the view if it moved along with
    // the other rows.
    grid->verticalScrollBar()->setValue(scroll);
    // What is drawn at the top of the coach column, where the user presses.
    const QPoint top = grid->viewport()->geometry().topLeft() +
                       QPoint(grid->columnViewportPosition(4) + grid->columnWidth(4) / 2, 3);
    // Asks the grid which child lies at that point, so the press reaches whatever widget shows the
    // heading there. The point is in grid coordinates and is mapped into that widget for the
    // click.
    QWidget* drawn = grid->childAt(top);
    ASSERT_NE(drawn, nullptr);
    QTest::mouseClick(drawn, Qt::LeftButton, {}, drawn->mapFrom(grid, top));
    std::vector<std::string> coaches = Column(grid, 4);
    std::vector<std::string> sorted = coaches;
    // Sixty teams share seven coaches, so there are many ties. Comparing just the coach names
    // leaves the order within a tie open.
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    EXPECT_EQ(coaches, sorted) << "the press sorted by the coach column";
    // Sorting must leave the scroll position alone.
    EXPECT_EQ(grid->verticalScrollBar()->value(), scroll);
  });
  EXPECT_TRUE(ok);
}

// Every visible control of the window, in window coordinates.
std::vector<std::pair<QWidget*, QRect>> Controls(QWidget& w) {
  std::vector<std::pair<QWidget*, QRect>> out;
  for (QWidget* c : w.findChildren<QWidget*>()) {
    // Visibility is judged relative to the window, so controls hidden by the current tab are left
    // out.
    if (!c->isVisibleTo(&w)) continue;
    // Only kinds that a user sees or works with are kept. Plain containers would overlap their own
    // contents.
    if (!(qobject_cast<QLabel*>(c) || qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) ||
          qobject_cast<QPushButton*>(c) || qobject_cast<QCheckBox*>(c) || qobject_cast<QTableWidget*>(c) ||
          qobject_cast<QTabBar*>(c) || qobject_cast<QMenuBar*>(c)))
      continue;
    // Leaves out the inner parts of larger controls, such as a combo box's edit line or widgets
    // inside a scroll area's viewport, which lie within their owner by design.
    if (c->parentWidget() && (qobject_cast<QComboBox*>(c->parentWidget()) || qobject_cast<QTableWidget*>(c->parentWidget()) ||
                              qobject_cast<QAbstractScrollArea*>(c->parentWidget()->parentWidget())))
      continue;
    // Positions are relative to each parent, so they are mapped to the window to be comparable.
    out.push_back({c, QRect(c->mapTo(&w, QPoint(0, 0)), c->size())});
  }
  return out;
}

TEST_F(EncyclopediaWindowTest, NoTwoControlsOverlapAtEitherScreenSize) {
  for (const QSize screen : {QSize(1024, 768), QSize(1920, 1080)}) {
    SCOPED_TRACE(screen.width());
    test::SetScreen(screen.width(), screen.height());
    const bool ok = test::OpenAndAct<FBENCYCLOPEDIA>("FBENCYCLOPEDIA", [screen](FBENCYCLOPEDIA& w) {
      // Lays the window out for the screen size just set before anything is measured.
      w.ResizeFbEncyclopedia();
      QApplication::processEvents();
      EXPECT_LE(w.width(), screen.width());
      EXPECT_LE(w.height(), screen.height());
      // Tab 0 is Players and tab 3 Team-Records, so one result list and one record layout are
      // measured at each size.
      for (int tab : {0, 3}) {
        Child<QTabBar>(w, "EncTab")->setCurrentIndex(tab);
        QApplication::processEvents();
        const auto controls = Controls(w);
        // Guards against a filter that finds too little, since an almost empty list would pass the
        // checks below without testing anything.
        EXPECT_GT(controls.size(), 40u);
        const QRect inside(QPoint(0, 0), w.size());
        for (std::size_t i = 0; i < controls.size(); ++i) {
          EXPECT_TRUE(inside.contains(controls[i].second)) << controls[i].first->objectName().toStdString();
          // Starting after i compares each pair once and no control with itself.
          for (std::size_t j = i + 1; j < controls.size(); ++j) {
            // A child lies inside its ancestor, so such a pair isn't an overlap.
            if (controls[i].first->isAncestorOf(controls[j].first) || controls[j].first->isAncestorOf(controls[i].first))
              continue;
            // Two rectangles intersect only when they share a pixel, so controls that merely touch
            // still pass.
            EXPECT_FALSE(controls[i].second.intersects(controls[j].second))
                << controls[i].first->objectName().toStdString() << " / " << controls[j].first->objectName().toStdString();
          }
        }
      }
    });
    EXPECT_TRUE(ok);
    // The windows are registered afresh, so the second screen size doesn't depend on the
    // registrations used for the first.
    ClearRegisteredWindows();
    RegisterEncyclopediaWindows();
  }
}

TEST_F(EncyclopediaWindowTest, LaidOutAtNineTenthsOfTheScreenWithTheGridOnTheTabControl) {
  test::SetScreen(1920, 1080);
  const bool ok = test::OpenAndAct<FBENCYCLOPEDIA>("FBENCYCLOPEDIA", [](FBENCYCLOPEDIA& w) {
    // Nine tenths of 1080 is 972. The width doesn't follow the same share of the screen, which
    // would be 1728.
    EXPECT_EQ(w.height(), 972);
    EXPECT_EQ(w.width(), 1464);
    auto* tab = Child<QTabWidget>(w, "EncTabControl");
    auto* grid = Child<QTableWidget>(w, "Grid");
    const QPoint tabCorner = tab->mapTo(&w, QPoint(0, 0));
    // Both corners are in window coordinates, so the comparison holds whatever the parents are.
    EXPECT_EQ(grid->mapTo(&w, QPoint(0, 0)), tabCorner);
    EXPECT_EQ(grid->width(), tab->width());
    // The tabs stay clear below the grid.
    auto* bar = Child<QTabBar>(w, "EncTab");
    // The tab bar must begin at or below the grid's lower edge, or the grid would cover the tabs.
    EXPECT_GE(bar->mapTo(&w, QPoint(0, 0)).y(), grid->mapTo(&w, QPoint(0, 0)).y() + grid->height());
    // The two report lists lie exactly over each other.
    EXPECT_EQ(Child<QComboBox>(w, "TeamReportList")->geometry(), Child<QComboBox>(w, "ReportList")->geometry());
  });
  EXPECT_TRUE(ok);
}

TEST_F(EncyclopediaWindowTest, PassingSeasonsFromTheMenuListBestRatingFirst) {
  ProgramSettings.OpeningScreen = 0;
  {
    // The surrounding block ends the RecordFile's life before the window opens and reads the same
    // file.
    RecordFile file(EncyclopediaFilePath(""), PlayerRecordLength);
    // All three have 300 attempts, and the better passer is better in each other figure: 70, 60
    // and about 47 percent completed. They are stored as middle, best, worst, so neither the
    // stored order nor its reverse gives the expected list.
    const struct { const char* name; int att, cmp, yds, td, ints; } passers[] = {
        {"Middle,Quarterback", 300, 180, 2100, 14, 10},
        {"Best,Quarterback", 300, 210, 2700, 25, 5},
        {"Worst,Quarterback", 300, 140, 1500, 6, 20}};
    for (const auto& p : passers) {
      EncyclopediaGroup g;
      g.Id.FullName = PadField(p.name, 20);
      g.Id.ShortName = PadField(p.name, 10);
      g.Id.OffensePosition = "QB   ";
      g.Ratings.TeamAbbreviation = "BOS";
      g.Real.SeasonYearOffset = 130;
      // The passing line goes into both sets, so the list is the same for real and replay
      // statistics.
      for (PlayerSeasonStats* s : {&g.Real, &g.Replay}) {
        s->PassAttempts = static_cast<int16_t>(p.att);
        s->PassCompletions = static_cast<int16_t>(p.cmp);
        s->PassYards = static_cast<int16_t>(p.yds);
        s->PassTouchdowns = static_cast<uint8_t>(p.td);
        s->PassInterceptions = static_cast<uint8_t>(p.ints);
      }
      AppendEncyclopediaGroup(file, g);
    }
    ASSERT_TRUE(file.Flush());
  }
  const bool shown = test::ActWhenShown<FBENCYCLOPEDIA>(
      [](FBENCYCLOPEDIA& w) {
        auto* reports = Child<QComboBox>(w, "ReportList");
        // The report is chosen by position, and the signal is sent by hand because a change made
        // in code doesn't count as a user's choice.
        reports->setCurrentIndex(2);
        emit reports->activated(2);
        QTest::mouseClick(Child<QPushButton>(w, "SEARCHVIEWCommand"), Qt::LeftButton);
        QApplication::processEvents();
        auto* grid = Child<QTableWidget>(w, "Grid");
        ASSERT_EQ(grid->rowCount(), 4);
        // Makes sure that column 15 is the rating before its values are compared.
        ASSERT_EQ(grid->item(0, 15)->text(), "  Rate");
        EXPECT_EQ(Child<QLabel>(w, "MatchesLabel")->text(), "  3 Records Found.  ");
        const std::vector<std::string> names = Column(grid, 2);
        EXPECT_EQ(Trim(names[0]), "Best,Quarterback");
        EXPECT_EQ(Trim(names[1]), "Middle,Quarterback");
        EXPECT_EQ(Trim(names[2]), "Worst,Quarterback");
        const std::vector<std::string> rates = Column(grid, 15);
        // Compared as numbers, because as text 99.1 would come after 101.2.
        EXPECT_GT(Val(rates[0]), Val(rates[1]));
        EXPECT_GT(Val(rates[1]), Val(rates[2]));
        EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"1980", "1980", "1980"}));
        EXPECT_TRUE(Child<QPushButton>(w, "ViewPrintCommand")->isEnabled());
      },
      [] { RunMenuCommand("ENCYCLOPEDIA"); });
  EXPECT_TRUE(shown);
}

TEST_F(EncyclopediaWindowTest, ASeasonAddedFromTheMenuReachesThePlayerWindow) {
  // The last part of this test goes on to the roster and player windows, which the fixture doesn't
  // register.
  RegisterRosterWindow();
  RegisterPlayerWindow();
  // The league's season, as the seasons list will show it.
  LoadLeague();
  test::LoadTeamInto(1, 1);
  const int year = League.SlotTeam[1].SeasonYear;
  League.SlotTeam[1].Wins = 9;
  League.SlotTeam[1].Losses = 7;
  // The record is changed only in slot 1, so the team must be saved before the add window can file
  // it.
  test::SaveTeamFrom(1, 1);
  ProgramSettings.OpeningScreen = 0;
  // Kept to show that adding a season leaves the current league folder as it was.
  const std::string leagueFolder = Folders.LeagueFolder;

  bool added = false;
  const bool shown = test::ActWhenShown<FBENCYCLOPEDIA>(
      [&](FBENCYCLOPEDIA& w) {
        added = test::ActWhenShown<ADDENCYCLOPEDIA>(
            [](ADDENCYCLOPEDIA& add) {
              auto* folders = Child<QListWidget>(add, "FolderList");
              // The fixture league is the only folder on offer, so selecting all seasons selects
              // just this one.
              ASSERT_EQ(folders->count(), 1);
              EXPECT_EQ(folders->item(0)->text(), "Fixture League");
              QTest::mouseClick(Child<QPushButton>(add, "SelectAllSeasonsCommand"), Qt::LeftButton);
              Child<QCheckBox>(add, "PlayerDataCheck")->setChecked(true);
              Child<QCheckBox>(add, "TeamDataCheck")->setChecked(true);
              QTest::mouseClick(Child<QPushButton>(add, "AddDataCommand"), Qt::LeftButton);
              // The add window closes by itself once the data is in.
              EXPECT_FALSE(add.isVisible());
            },
            [&w] { MenuAction(w, "ADDTOENCY")->trigger(); });
        // The rebuild offered afterwards was answered Yes by the headless messages.
        auto* seasons = Child<QComboBox>(w, "SeasonsIncludedList");
        // One stored season gives two entries, the season itself and a summary line.
        ASSERT_GE(seasons->count(), 2);
        // The first six characters are a four-digit year, a space and the opening bracket.
        EXPECT_EQ(seasons->itemText(0).left(6).toStdString(), std::to_string(year) + " (");
        EXPECT_NE(seasons->itemText(0).indexOf(QStringLiteral(" Teams)")), -1);
      },
      [] { RunMenuCommand("ENCYCLOPEDIA"); });
  ASSERT_TRUE(shown);
  // A fatal assertion in a nested callback doesn't stop this test, so it is stopped here before
  // the files are judged.
  ASSERT_TRUE(added);
  EXPECT_GT(Careers.CareerRecordCount[1], 0);
  EXPECT_GT(FileLength(EncyclopediaFilePath("-Career-TOT")), 0);
  // The length of exactly one team record, so the season was filed once.
  EXPECT_EQ(FileLength(EncyclopediaFilePath("-Team")), 420);
  const auto& log = messages_->log;
  // The last message is read next, which needs a log that isn't empty.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log.back().text, "Rebuild Complete!");
  EXPECT_EQ(Folders.LeagueFolder, leagueFolder);
  // The rebuild offered after the adding is a question, not an error.
  const auto offer = std::find_if(log.begin(), log.end(),
                                  [](const auto& m) { return m.title == "Rebuild Zadizo Darodozadiva?"; });
  ASSERT_NE(offer, log.end());
  EXPECT_EQ(offer->buttons, MsgButtons::YesNo);
  EXPECT_EQ(offer->icon, MsgIcon::Question);

  // The league moves on a season: the stored season becomes his history.
  test::LoadTeamInto(1, 1);
  League.SlotTeam[1].SeasonYear = static_cast<int16_t>(year + 1);
  // The real lines must move on with the team's year. Otherwise the player's current season would
  // have the same year as the stored one.
  for (int p = 1; p <= RosterSize; ++p) League.SlotPlayerStats[RealStatSet][1][p].SeasonYearOffset += 1;
  test::SaveTeamFrom(1, 1);
  LoadLeague();
  // Career display is switched on before the totals are loaded and the player window is opened.
  LeagueRules.DisplayCareerStats = 1;
  ASSERT_TRUE(LoadCareerTotals());
  ASSERT_GT(Careers.CareerRecordCount[2], 0);

  bool playerShown = false;
  const bool rosterShown = test::ActWhenShown<ROSTERFORM>(
      [&](ROSTERFORM& roster) {
        auto* grid = roster.findChild<QTableWidget*>(QStringLiteral("Grid"));
        ASSERT_TRUE(grid != nullptr);
        ASSERT_GT(grid->rowCount(), 2);
        playerShown = test::ActWhenShown<PLAYERFORM>(
            [&](PLAYERFORM& form) {
              EXPECT_EQ(PlayerWindow.StatGrids.Grids[0].Text(4, 0), "Career");
              // The history is on the fourth tab, and pending events are handled before its grid
              // is read.
              Child<QTabWidget>(form, "STATtab")->tabBar()->setCurrentIndex(3);
              QApplication::processEvents();
              auto* history = Child<QTableWidget>(form, "HistoryGrid(0)");
              ASSERT_NE(history, nullptr);
              // A season row read from the encyclopedia, with the team it was stored with.
              const QString abbreviation = Q(Trim(League.LeagueTeams[1].Abbreviation));
              bool found = false;
              // Starts below the heading row and skips rows where either cell has no item.
              for (int r = 1; r < history->rowCount(); ++r) {
                const QTableWidgetItem* season = history->item(r, 0);
                const QTableWidgetItem* team = history->item(r, 1);
                // The match needs a year beginning with 20 and this team's abbreviation, so it
                // relies on the fixture season being later than 1999.
                if (season && team && season->text().startsWith(QStringLiteral("20")) && team->text().trimmed() == abbreviation)
                  found = true;
              }
              EXPECT_TRUE(found) << "a stored season is listed";
            },
            [grid] {
              // A double-click on row 2 of the roster opens the player window. The cell is
              // scrolled into view first so that the point can be clicked.
              grid->scrollToItem(grid->item(2, 4));
              const QPoint at = grid->visualItemRect(grid->item(2, 4)).center();
              QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
              QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
            });
      },
      [] { OpenRosterForTeam(1); });
  EXPECT_TRUE(rosterShown);
  EXPECT_TRUE(playerShown);
}

// A league whose players' lines came from an older season (a draft league of the season after
// the league it took its players from): Tools > Add Data files its season under the league's
// season year, and the seasons list names that year only.
TEST_F(EncyclopediaWindowTest, AddDataFilesALeaguesSeasonUnderItsSeasonYear) {
  LoadLeague();
  int teams = 0, lineYear = 0;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    // Team numbers without a city name aren't in use and are neither changed nor counted.
    if (Trim(League.TeamCityNames[t]).empty()) continue;
    ++teams;
    test::LoadTeamInto(t, 1);
    // Takes the year from a player who belongs to this team; the last match on the roster wins. An
    // offset of 150 would give 2000, and the team is then set to 2001.
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == t) lineYear = League.SlotPlayerStats[RealStatSet][1][p].SeasonYearOffset + 1850;
    League.SlotTeam[1].SeasonYear = static_cast<int16_t>(lineYear + 1);
    League.SlotTeam[1].Wins = 1;
    test::SaveTeamFrom(t, 1);
  }
  ASSERT_GT(teams, 0);
  // The year starts at 0 and a found line adds 1850, so this shows that some player had a line
  // with a real offset.
  ASSERT_GT(lineYear, 1850);
  const int leagueYear = lineYear + 1;
  ProgramSettings.OpeningScreen = 0;
  // Filled while the window is shown and examined after it has closed.
  std::vector<std::string> listed;
  const bool shown = test::ActWhenShown<FBENCYCLOPEDIA>(
      [&](FBENCYCLOPEDIA& w) {
        const bool added = test::ActWhenShown<ADDENCYCLOPEDIA>(
            [](ADDENCYCLOPEDIA& add) {
              QTest::mouseClick(Child<QPushButton>(add, "SelectAllSeasonsCommand"), Qt::LeftButton);
              Child<QCheckBox>(add, "PlayerDataCheck")->setChecked(true);
              Child<QCheckBox>(add, "TeamDataCheck")->setChecked(true);
              QTest::mouseClick(Child<QPushButton>(add, "AddDataCommand"), Qt::LeftButton);
            },
            [&w] { MenuAction(w, "ADDTOENCY")->trigger(); });
        EXPECT_TRUE(added);
        auto* seasons = Child<QComboBox>(w, "SeasonsIncludedList");
        for (int i = 0; i < seasons->count(); ++i) listed.push_back(seasons->itemText(i).toStdString());
      },
      [] { RunMenuCommand("ENCYCLOPEDIA"); });
  ASSERT_TRUE(shown);
  // Every stored player-season of every team, empty slots too, carries the league's year.
  RecordFile file(EncyclopediaFilePath(""), PlayerRecordLength);
  const int64_t groups = EncyclopediaGroupCount(file.LengthBytes());
  // Each team files 100 player records whether its slots are filled or not, so two teams would
  // give 200.
  ASSERT_EQ(groups, 100 * teams);
  int wrong = 0;
  // Groups are numbered from 1, so the last one is included.
  for (int64_t g = 1; g <= groups; ++g) {
    EncyclopediaGroup group;
    ReadEncyclopediaGroup(file, g, group);
    // The comparison counts as 1 when the years differ. Adding these up gives one message with the
    // total in place of one for each record.
    wrong += group.Season() != leagueYear;
  }
  EXPECT_EQ(wrong, 0) << "of " << groups << " player-seasons not filed under " << leagueYear;
  ASSERT_FALSE(listed.empty());
  // With start position 0, rfind only looks at the beginning of the text, so a result of 0 means
  // that the line starts with this year.
  EXPECT_EQ(listed.front().rfind(std::to_string(leagueYear) + " (", 0), 0u) << listed.front();
  for (const std::string& line : listed) EXPECT_NE(line.rfind(std::to_string(lineYear) + " (", 0), 0u) << line;
}

// The Tools menu's rebuild asks with the question's icon; declined, it builds nothing.
TEST_F(EncyclopediaWindowTest, TheToolsMenusRebuildAsksAQuestion) {
  // The refusal is queued before the entry is triggered, as the headless messages would otherwise
  // accept the rebuild.
  messages_->answers.push_back(MsgAnswer::No);
  const bool shown = test::ActWhenShown<FBENCYCLOPEDIA>(
      [](FBENCYCLOPEDIA& w) { MenuAction(w, "RebuildCareerEncyclopediaMENU")->trigger(); },
      [] { RunMenuCommand("ENCYCLOPEDIA"); });
  ASSERT_TRUE(shown);
  const auto& log = messages_->log;
  ASSERT_FALSE(log.empty());
  // The question is still the last message, so no completion message followed the refusal.
  EXPECT_EQ(log.back().title, "Rebuild Zadizo Darodozadiva?");
  EXPECT_EQ(log.back().buttons, MsgButtons::YesNo);
  EXPECT_EQ(log.back().icon, MsgIcon::Question);
}

TEST_F(EncyclopediaWindowTest, OpeningScreenSixOpensTheWindowAndItsBoxKeepsOtherChoices) {
  // Value 6 is this window's own choice, the same value that ticking its box stores further down.
  ProgramSettings.OpeningScreen = 6;
  // Cleared before OpenStartupWindow is called, so the program counts as not having opened its
  // startup window yet.
  MainScreen.StartupWindowOpened = false;
  bool ticked = false;
  const bool shown = test::ActWhenShown<FBENCYCLOPEDIA>(
      [&](FBENCYCLOPEDIA& w) {
        auto* box = Child<QCheckBox>(w, "OpeningCheck");
        // Recorded before the first click, since the box must come up ticked when the setting is
        // 6.
        ticked = box->isChecked();
        // The setting is this window's own 6, so unticking the box resets it to 0.
        box->click();
        EXPECT_EQ(ProgramSettings.OpeningScreen, 0);
        // Another window's choice is not undone by unticking here.
        ProgramSettings.OpeningScreen = 3;
        // Activate reads the setting again, and with 3 stored the box comes up empty. Ticking it
        // then replaces the 3 with 6.
        w.Activate();
        EXPECT_FALSE(box->isChecked());
        box->click();
        EXPECT_EQ(ProgramSettings.OpeningScreen, 6);
        ProgramSettings.OpeningScreen = 3;
        w.Activate();
        // Ticks the box without a click, so it is ticked while the setting still says 3. The click
        // then unticks it, and the 3 must survive because it isn't this window's value.
        box->setChecked(true);
        box->click();
        EXPECT_EQ(ProgramSettings.OpeningScreen, 3);
      },
      [] { OpenStartupWindow(); });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(ticked);
}

TEST_F(EncyclopediaWindowTest, DeleteYearWindowRefusesYearsOutOfRangeAndDeletesAGoodOne) {
  {
    RecordFile file(EncyclopediaFilePath(""), PlayerRecordLength);
    for (int year : {1985, 1986}) {
      EncyclopediaGroup g;
      g.Id.FullName = "Doe,John";
      g.Id.TeamNumber = 1;
      g.Id.OffensePosition = "QB";
      g.Real.Games = 12;
      // 1985 is stored as 135. The offset is a single byte, so it reaches from 1850 to 2105.
      g.Real.SeasonYearOffset = static_cast<uint8_t>(year - 1850);
      AppendEncyclopediaGroup(file, g);
    }
    ASSERT_TRUE(file.Flush());
  }
  // Measured before the deletion to be compared at the end.
  const int64_t length = FileLength(EncyclopediaFilePath(""));
  const bool ok = test::OpenAndAct<FBENCYCLOPEDIA>("FBENCYCLOPEDIA", [this](FBENCYCLOPEDIA& w) {
    auto* seasons = Child<QComboBox>(w, "SeasonsIncludedList");
    // Two years and the summary line.
    ASSERT_EQ(seasons->count(), 3);
    const bool deleted = test::ActWhenShown<FBEncyclopediaDeleteYear>(
        [this](FBEncyclopediaDeleteYear& d) {
          auto* year = Child<QLineEdit>(d, "YearText");
          auto* button = Child<QPushButton>(d, "DeleteCommand");
          // The year would fit the stored offset but is refused all the same. The button's caption
          // follows the text, and the window stays open for another try.
          year->setText(QStringLiteral("1875"));
          EXPECT_EQ(button->text(), "Delete 1875?");
          button->click();
          EXPECT_EQ(messages_->log.back().text, "Enter A Valid Year!");
          EXPECT_EQ(messages_->log.back().title, "Invalid Choice!");
          EXPECT_TRUE(d.isVisible());
          year->setText(QStringLiteral("1985"));
          button->click();
          EXPECT_EQ(messages_->log.back().text, "Year Deleted!");
          EXPECT_FALSE(d.isVisible());
        },
        [&w] { MenuAction(w, "DeleteYearMenu")->trigger(); });
    EXPECT_TRUE(deleted);
    // The list in the window behind is renewed by the deletion, without being opened again.
    ASSERT_EQ(seasons->count(), 2);
    EXPECT_EQ(seasons->itemText(0), "1986 (1 Players, 0 Teams)");
    EXPECT_EQ(seasons->itemText(1), "Seasons: All 1");
  });
  EXPECT_TRUE(ok);
  // Deleting a year leaves the file's length unchanged, so the length can't be used to count the
  // seasons that remain.
  EXPECT_EQ(FileLength(EncyclopediaFilePath("")), length);
}

}  // namespace
}  // namespace gv
