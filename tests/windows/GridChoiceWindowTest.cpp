// Picking a row of a grid window as a person does: a press at the row's place on the screen or
// the arrow keys, in a list scrolled down. The row picked is the row highlighted and the row the
// window's command takes; a rebuilt list stays where it was scrolled and keeps the pick (or drops
// it and its caption together); the heading row stays in sight while the rows scroll.
#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "draft/AgentPool.h"
#include "draft/DraftSettings.h"
#include "draft/DraftWindow.h"
#include "draft/windows/DraftWindows.h"
#include "draft/windows/FBdraft.h"
#include "draft/windows/FBDRAFTORDER.h"
#include "league/DataTree.h"
#include "league/DraftLog.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "mainwindow/MainCommands.h"
#include "platform/Dice.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/WindowOpener.h"
#include "platform/qt/GridTable.h"
#include "players/windows/PLAYERFORM.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "engine/GameState.h"
#include "season/ScheduleEditor.h"
#include "roster/RosterWindow.h"
#include "roster/windows/ROSTERFORM.h"
#include "roster/windows/TeamEditingWindows.h"
#include "roster/windows/FBEDITGRID.h"
#include "season/windows/ScheduleWindows.h"
#include "support/AgentRecords.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

// ---- Acting on a grid as the user does ----

// The name the draft grid lists a pool player under (the line's first 17 characters).
std::string RowName(QTableWidget& grid, int row) {
  const QTableWidgetItem* item = grid.item(row, 0);
  return item == nullptr ? std::string() : item->text().left(17).trimmed().toStdString();
}

// A row halfway down the part of the list in sight.
int RowInSight(QTableWidget& grid) { return grid.rowAt(grid.viewport()->height() / 2); }

void PressRow(QTableWidget& grid, int row, int col = 0) {
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(row, col)).center());
}

// The widget drawn at `at` (grid coordinates) and the point on it.
std::pair<QWidget*, QPoint> DrawnAt(QTableWidget& grid, QPoint at) {
  QWidget* w = grid.childAt(at);
  if (w == nullptr) w = &grid;
  return {w, w->mapFrom(&grid, at)};
}

// A press and release at the top of the grid's visible rows, on whatever is drawn there.
void PressTopOfList(QTableWidget& grid, int x = 4) {
  const QPoint at = grid.viewport()->geometry().topLeft() + QPoint(x, 3);
  auto [w, p] = DrawnAt(grid, at);
  QTest::mouseClick(w, Qt::LeftButton, {}, p);
}

// The colour the grid shows at the top left of its rows.
QColor ColourAtTopOfList(QTableWidget& grid) {
  const QImage shot = grid.grab().toImage();
  return shot.pixelColor(grid.viewport()->geometry().topLeft() + QPoint(1, 2));
}

// The rows with a cell shown highlighted.
std::vector<int> Highlighted(QTableWidget& grid) {
  std::vector<int> rows;
  for (int r = 0; r < grid.rowCount(); ++r)
    for (int c = 0; c < grid.columnCount(); ++c)
      if (grid.selectionModel()->isSelected(grid.model()->index(r, c))) {
        rows.push_back(r);
        break;
      }
  return rows;
}

void Key(QTableWidget& grid, Qt::Key key) { QTest::keyClick(grid.viewport(), key); }

void Click(QWidget& w, const char* name) {
  auto* b = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
  ASSERT_NE(b, nullptr) << name;
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// ---- The draft window ----

constexpr int Teams = 4;
constexpr int PoolSize = 90;

class DraftGridChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(Teams);
    LoadLeague();
    ASSERT_TRUE(LoadLeagueRules());
    test::SetScreen(1024, 768);
    RegisterDraftWindows();
    RegisterPlayerWindow();
    SeedRandom(7);
    WritePool();
    LoadDraftLog();
    DraftFields::DraftMode() = ManualDraftMode;
    for (int t = 1; t <= Teams; ++t) DraftFields::DraftGmTypes(t) = 0;
    ASSERT_TRUE(SaveDraftLog());
    test::Messages().log.clear();
  }
  void TearDown() override { ClearRegisteredWindows(); }

  static void WritePool() {
    RecordFile f(LeagueFilePath(AgentsFileName), PlayerRecordLength);
    RecordFile u(LeagueFilePath(AgentsUsageFileName), PlayerRecordLength);
    for (int k = 1; k <= PoolSize; ++k) {
      FreeAgentRecords a;
      a.Id.TeamNumber = AvailableAgentTeam;
      a.Id.FullName = "Pick" + std::to_string(100 + k) + ", Al";
      a.Id.ShortName = "Pick" + std::to_string(100 + k);
      a.Id.OffensePosition = "QB";
      a.Id.Age = static_cast<uint8_t>(21 + k % 5);
      a.Id.Salary = 600 + k;
      a.Real.SeasonYearOffset = 2010 - 1850;
      a.Real.Games = 16;
      a.Real.PassAttempts = static_cast<int16_t>(10 * k);
      a.Real.PassCompletions = static_cast<int16_t>(6 * k);
      a.Traits.Durability = 5;
      a.Usage.SalaryMarker = AgentSalaryRenewedMarker;
      test::WriteAgentRecords(f, u, k, a);
    }
    ASSERT_TRUE(f.Flush());
    ASSERT_TRUE(u.Flush());
  }

  // The pool players the pool file no longer lists as available, by name.
  static std::vector<std::string> Drafted() {
    const std::string path = LeagueFilePath(AgentsFileName);
    RecordFile f(path, PlayerRecordLength);
    const int count = AgentCountOfLength(FileLength(path));
    std::vector<std::string> names;
    for (int k = 1; k <= count; ++k) {
      PlayerIdentity id;
      f.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), id);
      if (id.TeamNumber != AvailableAgentTeam) names.push_back(RTrim(id.FullName));
    }
    return names;
  }

  static std::string Caption(FBdraft& w) {
    return w.findChild<QGroupBox*>(QStringLiteral("PlayerFrame"))->title().toStdString();
  }
  // Opens the draft window from the main window's menu with the first team on the clock and
  // its list scrolled down by `scroll` rows, and acts on it; "Exit" closes it.
  static bool OpenDraft(int scroll, const std::function<void(FBdraft&, QTableWidget&)>& act) {
    bool acted = false;
    QTimer::singleShot(0, [&] {
      FBdraft* w = test::Shown<FBdraft>();
      if (w == nullptr) return;
      acted = true;
      auto* teams = w->findChild<QComboBox*>(QStringLiteral("TeamList"));
      teams->setCurrentIndex(0);
      emit teams->activated(0);
      auto* grid = w->findChild<QTableWidget*>(QStringLiteral("Grid"));
      EXPECT_GT(grid->rowCount(), PoolSize - 10);
      ASSERT_GT(grid->verticalScrollBar()->maximum(), scroll) << "the list must be longer than the grid";
      grid->verticalScrollBar()->setValue(scroll);
      QTest::qWait(5);
      act(*w, *grid);
      if (w->isVisible()) Click(*w, "Command1");
    });
    RunMenuCommand("DraftSubMenu(1)");
    return acted;
  }
};

// The player pressed, then moved to with the arrow keys, is the one highlighted, named and drafted.
TEST_F(DraftGridChoiceTest, DraftPlayerTakesTheRowTheMouseOrTheKeysChose) {
  struct Case {
    const char* how;
    std::vector<Qt::Key> keys;
    int moved;  // rows from the pressed one
  };
  const Case cases[] = {{"mouse only", {}, 0}, {"Down twice", {Qt::Key_Down, Qt::Key_Down}, 2},
                        {"Down Down Up", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, 1},
                        {"Up", {Qt::Key_Up}, -1}};
  std::vector<std::string> drafted;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    std::string chosen;
    ASSERT_TRUE(OpenDraft(30, [&](FBdraft& w, QTableWidget& grid) {
      const int row = RowInSight(grid);
      ASSERT_GT(row, 30);
      PressRow(grid, row);
      EXPECT_EQ(grid.verticalScrollBar()->value(), 30) << "the press leaves the list where it was";
      EXPECT_EQ(Highlighted(grid), std::vector<int>{row});
      EXPECT_EQ(Caption(w), RowName(grid, row));
      for (Qt::Key k : c.keys) Key(grid, k);
      const int target = row + c.moved;
      chosen = RowName(grid, target);
      EXPECT_EQ(grid.currentRow(), target);
      EXPECT_EQ(Highlighted(grid), std::vector<int>{target});
      EXPECT_EQ(Caption(w), chosen);
      const int scrolled = grid.verticalScrollBar()->value();
      Click(w, "DraftCommand");
      EXPECT_EQ(grid.verticalScrollBar()->value(), scrolled) << "the rebuilt list stays where it was";
      // The drafted player's pick is gone: nothing highlighted, no name shown.
      EXPECT_TRUE(Highlighted(grid).empty());
      EXPECT_EQ(Caption(w), "Player");
    }));
    drafted.push_back(chosen);
    std::vector<std::string> inFile = Drafted();
    std::sort(inFile.begin(), inFile.end());
    std::vector<std::string> expected = drafted;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(inFile, expected);
  }
}

// A press dragged over other rows before its release still chooses the row pressed.
TEST_F(DraftGridChoiceTest, APressDraggedOverOtherRowsChoosesTheRowPressed) {
  std::string pressed;
  ASSERT_TRUE(OpenDraft(20, [&](FBdraft& w, QTableWidget& grid) {
    const int row = RowInSight(grid);
    pressed = RowName(grid, row);
    const QPoint from = grid.visualItemRect(grid.item(row, 0)).center();
    const QPoint to = grid.visualItemRect(grid.item(row + 3, 0)).center();
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 3; ++step) QTest::mouseMove(grid.viewport(), from + (to - from) * step / 3);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(Highlighted(grid), std::vector<int>{row});
    EXPECT_EQ(Caption(w), pressed);
    Click(w, "DraftCommand");
  }));
  EXPECT_EQ(Drafted(), std::vector<std::string>{pressed});
}

// A rebuild ("Refresh", another sort) keeps the list's place and the chosen player highlighted
// on whatever row he now has; a filter that hides him drops the pick and its caption together.
TEST_F(DraftGridChoiceTest, ARebuiltListKeepsItsPlaceAndThePickOrDropsItWithItsCaption) {
  std::string chosen;
  ASSERT_TRUE(OpenDraft(40, [&](FBdraft& w, QTableWidget& grid) {
    const int row = RowInSight(grid);
    PressRow(grid, row);
    chosen = RowName(grid, row);
    Click(w, "Command6");  // Refresh
    EXPECT_EQ(grid.verticalScrollBar()->value(), 40);
    EXPECT_EQ(Highlighted(grid), std::vector<int>{row});
    EXPECT_EQ(Caption(w), chosen);
    // Alphabetical order moves him; the highlight goes with him and he stays in sight.
    auto* sorts = w.findChild<QComboBox*>(QStringLiteral("SortList"));
    sorts->setCurrentIndex(0);
    emit sorts->activated(0);
    ASSERT_EQ(Highlighted(grid).size(), 1u);
    const int now = Highlighted(grid).front();
    EXPECT_EQ(RowName(grid, now), chosen);
    EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualItemRect(grid.item(now, 0)).center()));
    EXPECT_EQ(Caption(w), chosen);
    // Keys go on from his new row.
    Key(grid, Qt::Key_Down);
    chosen = RowName(grid, now + 1);
    EXPECT_EQ(Caption(w), chosen);
    Click(w, "DraftCommand");
  }));
  EXPECT_EQ(Drafted(), std::vector<std::string>{chosen});
  // A search that leaves him out drops the pick: no highlight, no name, nothing to draft.
  ASSERT_TRUE(OpenDraft(10, [&](FBdraft& w, QTableWidget& grid) {
    const int row = RowInSight(grid);
    PressRow(grid, row);
    ASSERT_EQ(Caption(w), RowName(grid, row));
    const std::string other = RowName(grid, row + 5);
    auto* search = w.findChild<QLineEdit*>(QStringLiteral("SearchText"));
    ASSERT_NE(search, nullptr);
    search->setFocus();
    QTest::keyClicks(search, QString::fromStdString(other.substr(0, other.find(','))));
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_TRUE(Highlighted(grid).empty());
    EXPECT_EQ(Caption(w), "Player");
    test::Messages().log.clear();
    Click(w, "DraftCommand");
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, "You must specify a player!");
    search->clear();
    emit search->textEdited(QString());
  }));
  EXPECT_EQ(Drafted(), std::vector<std::string>{chosen});
}

// A double-click in a list scrolled down opens the player under the pointer.
TEST_F(DraftGridChoiceTest, ADoubleClickInAScrolledListViewsThePlayerUnderThePointer) {
  for (int scroll : {25, 60}) {
    SCOPED_TRACE(scroll);
    std::string clicked, viewed;
    bool opened = false;
    ASSERT_TRUE(OpenDraft(scroll, [&](FBdraft&, QTableWidget& grid) {
      const int row = RowInSight(grid);
      clicked = RowName(grid, row);
      const QPoint at = grid.visualItemRect(grid.item(row, 0)).center();
      opened = test::ActWhenShown<PLAYERFORM>(
          [&](PLAYERFORM&) { viewed = RTrim(League.SparePlayers[League.CurrentTeamSlot].Id.FullName); },
          [&] {
            // A double-click: a press and release, then the second press at the same place.
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
          });
      EXPECT_EQ(grid.verticalScrollBar()->value(), scroll);
    }));
    EXPECT_TRUE(opened) << ::testing::PrintToString(test::Messages().log.size());
    EXPECT_EQ(viewed, clicked);
  }
}

// The heading row: it stays at the top of the list while the rows scroll beneath it, and a
// press on it is no pick: the caption, the highlight and "Draft Player" all say so.
TEST_F(DraftGridChoiceTest, TheHeadingStaysInSightAndAPressOnItChoosesNobody) {
  for (int scroll : {0, 35}) {
    SCOPED_TRACE(scroll);
    test::Messages().log.clear();
    ASSERT_TRUE(OpenDraft(scroll, [&](FBdraft& w, QTableWidget& grid) {
      const QColor heading = grid.item(0, 0)->background().color();
      ASSERT_NE(heading, grid.palette().color(QPalette::Base));
      EXPECT_EQ(ColourAtTopOfList(grid), heading) << "the heading is drawn at the top of the list";
      PressRow(grid, RowInSight(grid));
      ASSERT_NE(Caption(w), "Player");
      PressTopOfList(grid);
      EXPECT_EQ(grid.verticalScrollBar()->value(), scroll);
      EXPECT_EQ(Caption(w), "Player") << "no player's name is left showing";
      EXPECT_TRUE(Highlighted(grid).empty());
      test::Messages().log.clear();
      Click(w, "DraftCommand");
      ASSERT_EQ(test::Messages().log.size(), 1u);
      EXPECT_EQ(test::Messages().log[0].text, "You must specify a player!");
      // Up from the first player stops there: the heading is never the current row.
      grid.verticalScrollBar()->setValue(0);
      PressRow(grid, 1);
      Key(grid, Qt::Key_Up);
      Key(grid, Qt::Key_Home);
      EXPECT_EQ(grid.currentRow(), 1);
      EXPECT_EQ(Caption(w), RowName(grid, 1));
    }));
    EXPECT_TRUE(Drafted().empty());
  }
}

// ---- Other windows that list through the grid ----

// The draft order: a pick clicked in a list scrolled down gets the chosen team, stays
// highlighted, and the list stays where it was, so the next click lands where the user aims.
class DraftOrderGridChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(OrderTeams);
    LoadLeague();
    ASSERT_TRUE(LoadLeagueRules());
    test::SetScreen(1024, 768);
    RegisterDraftWindows();
    LoadDraftLog();
    DraftFields::Rounds() = 3;
    ASSERT_TRUE(SaveDraftLog());
  }
  void TearDown() override { ClearRegisteredWindows(); }
  static constexpr int OrderTeams = 30;
};

TEST_F(DraftOrderGridChoiceTest, APickClickedInAScrolledOrderIsHighlightedAndTheListStaysPut) {
  const bool shown = test::ActWhenShown<FBDRAFTORDER>([&](FBDRAFTORDER& w) {
    auto* grid = w.findChild<QTableWidget*>(QStringLiteral("Grid"));
    auto* teams = w.findChild<QComboBox*>(QStringLiteral("TeamList"));
    ASSERT_TRUE(grid != nullptr && teams != nullptr);
    teams->setCurrentIndex(0);
    emit teams->activated(0);
    const QString team = teams->currentText();
    const int scroll = std::min(8, grid->verticalScrollBar()->maximum());
    ASSERT_GT(scroll, 0) << "the order must be longer than its grid";
    grid->verticalScrollBar()->setValue(scroll);
    for (int click = 0; click < 2; ++click) {
      SCOPED_TRACE(click);
      const int row = RowInSight(*grid) + click;
      PressRow(*grid, row, 2);
      EXPECT_EQ(grid->verticalScrollBar()->value(), scroll);
      EXPECT_EQ(grid->item(row, 2)->text().trimmed(), team.trimmed());
      EXPECT_EQ(Highlighted(*grid), std::vector<int>{row});
      EXPECT_EQ(grid->currentColumn(), 2);
    }
  }, [] { RunMenuCommand("DraftSubMenu(2)"); });
  ASSERT_TRUE(shown);
}

// The roster window: the player pressed and then reached with the keys in a list scrolled down
// is highlighted, and "Trade Player" trades him; a redraw leaves the list where it was.
class RosterGridChoiceTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    test::SetScreen(1024, 768);
    InitializeProgramSettings();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    RegisterRosterWindow();
    RegisterTeamEditingWindows();
  }
  void TearDown() override { ClearRegisteredWindows(); }
};

TEST_F(RosterGridChoiceTest, TradePlayerTakesTheHighlightedPlayerChosenByMouseAndKeys) {
  struct Case {
    const char* how;
    std::vector<Qt::Key> keys;
    int moved;
  };
  const Case cases[] = {{"mouse", {}, 0}, {"Down", {Qt::Key_Down}, 1}, {"Down Down Up", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    int traded = -1, highlightedSlot = -2;
    const bool shown = test::ActWhenShown<ROSTERFORM>([&](ROSTERFORM& w) {
      auto* grid = w.findChild<QTableWidget*>(QStringLiteral("Grid"));
      ASSERT_NE(grid, nullptr);
      const int scroll = std::min(4, grid->verticalScrollBar()->maximum());
      ASSERT_GT(scroll, 0) << "the roster must be longer than its grid";
      grid->verticalScrollBar()->setValue(scroll);
      const int row = RowInSight(*grid);
      ASSERT_GT(row, 1);
      PressRow(*grid, row, 1);
      EXPECT_EQ(grid->verticalScrollBar()->value(), scroll);
      EXPECT_EQ(Highlighted(*grid), std::vector<int>{row});
      for (Qt::Key k : c.keys) Key(*grid, k);
      const int target = row + c.moved;
      EXPECT_EQ(Highlighted(*grid), std::vector<int>{target});
      highlightedSlot = grid->item(target, 0)->text().toInt();
      auto* trade = w.findChild<QAction*>(QStringLiteral("TradePlayerMENU"));
      ASSERT_NE(trade, nullptr);
      test::ActWhenShown<ONETEAM>([&](ONETEAM&) { traded = League.CurrentPlayerIndex; }, [&] { trade->trigger(); });
    }, [] { OpenRosterForTeam(1); });
    ASSERT_TRUE(shown);
    EXPECT_GT(highlightedSlot, 0);
    EXPECT_EQ(traded, highlightedSlot);
  }
}

// The edit-roster grid: the cell the arrow keys reach is the one highlighted and the one the
// typed figure goes into, in a list scrolled down.
TEST_F(RosterGridChoiceTest, TheEditRosterGridTypesIntoTheCellTheKeysReached) {
  RegisterEditRosterWindow();
  bool edited = false;
  const bool shown = test::ActWhenShown<ROSTERFORM>([&](ROSTERFORM& w) {
    auto* returns = w.findChild<QAction*>(QStringLiteral("EDITRETURNS"));
    ASSERT_NE(returns, nullptr);
    edited = test::ActWhenShown<FBEDITGRID>([&](FBEDITGRID& e) {
      auto* grid = e.findChild<QTableWidget*>(QStringLiteral("EDITGrid"));
      auto* text = e.findChild<QLineEdit*>(QStringLiteral("Text1"));
      ASSERT_TRUE(grid != nullptr && text != nullptr);
      const int scroll = std::min(3, grid->verticalScrollBar()->maximum());
      ASSERT_GT(scroll, 0) << "the roster must be longer than the grid";
      grid->verticalScrollBar()->setValue(scroll);
      const int row = RowInSight(*grid);
      PressRow(*grid, row, 1);
      EXPECT_EQ(grid->verticalScrollBar()->value(), scroll);
      EXPECT_EQ(Highlighted(*grid), std::vector<int>{row});
      const QString above = grid->item(row, 1)->text();
      // The user takes the focus back to the grid and goes one row down.
      grid->setFocus();
      Key(*grid, Qt::Key_Down);
      EXPECT_EQ(Highlighted(*grid), std::vector<int>{row + 1});
      EXPECT_EQ(text->geometry(), grid->visualItemRect(grid->item(row + 1, 1)));
      text->clear();
      QTest::keyClicks(text, "7");
      EXPECT_EQ(grid->item(row + 1, 1)->text(), "7");
      EXPECT_EQ(grid->item(row, 1)->text(), above);
      QTest::mouseClick(e.findChild<QPushButton*>(QStringLiteral("CancelCommand")), Qt::LeftButton);
    }, [&] { returns->trigger(); });
  }, [] { OpenRosterForTeam(1); });
  ASSERT_TRUE(shown);
  EXPECT_TRUE(edited);
}

// The schedule editor: the game pressed and then reached with the keys is the one highlighted
// and the one "Remove" removes.
class ScheduleGridChoiceTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    RegisterScheduleWindows();
    Schedule.ScheduleGameCount = 0;
    // Every pairing of the fixture's teams with every pair of coach letters: no two rows alike.
    for (const char* vc : {"C", "H"})
      for (const char* hc : {"C", "H"})
        for (int v = 1; v <= test::FixtureLeagueTeams; ++v)
          for (int h = 1; h <= test::FixtureLeagueTeams; ++h) {
            if (v == h) continue;
            const long i = ++Schedule.ScheduleGameCount;
            ScheduleGame& g = Schedule.ScheduleGames[i];
            g = ScheduleGame{};
            g.Status = "U";
            g.Week = 1;
            g.VisitorTeam = static_cast<uint8_t>(v);
            g.HomeTeam = static_cast<uint8_t>(h);
            g.VisitorCoach = vc;
            g.HomeCoach = hc;
            g.Weekday = 1;
          }
    ASSERT_TRUE(SaveSchedule());
    LoadSchedule();
    Game.CurrentScheduleWeek = 1;
  }
  void TearDown() override { ClearRegisteredWindows(); }
  static std::vector<long> Removed() {
    std::vector<long> games;
    for (long i = 1; i <= Schedule.ScheduleGameCount; ++i)
      if (Schedule.ScheduleGames[i].Status == "E") games.push_back(i);
    return games;
  }
};

TEST_F(ScheduleGridChoiceTest, RemoveTakesTheHighlightedGameChosenByMouseAndKeys) {
  struct Case {
    const char* how;
    std::vector<Qt::Key> keys;
    int moved;
  };
  const Case cases[] = {{"mouse", {}, 0}, {"Down Down", {Qt::Key_Down, Qt::Key_Down}, 2}, {"Up", {Qt::Key_Up}, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    long shownGame = -1;
    const bool acted = test::OpenAndAct<SCHEDULEMENU>("SCHEDULEMENU", [&](SCHEDULEMENU& w) {
      auto* grid = w.findChild<QTableWidget*>(QStringLiteral("SKEDgrid"));
      ASSERT_NE(grid, nullptr);
      const int scroll = std::min(12, grid->verticalScrollBar()->maximum());
      ASSERT_GT(scroll, 0) << "the week must be longer than its grid";
      grid->verticalScrollBar()->setValue(scroll);
      const int row = RowInSight(*grid);
      ASSERT_GT(row, 1);
      PressRow(*grid, row, 1);
      EXPECT_EQ(grid->verticalScrollBar()->value(), scroll);
      EXPECT_EQ(Highlighted(*grid), std::vector<int>{row});
      for (Qt::Key k : c.keys) Key(*grid, k);
      const int target = row + c.moved;
      EXPECT_EQ(Highlighted(*grid), std::vector<int>{target});
      // The game the highlighted row shows, by its teams and coaches.
      auto cell = [&](int col) { return grid->item(target, col)->text(); };
      const std::vector<QString> shown = {cell(1), cell(2), cell(3), cell(4)};
      for (long i = 1; i <= Schedule.ScheduleGameCount; ++i) {
        const ScheduleGame& g = Schedule.ScheduleGames[i];
        const std::vector<QString> game = {QString::fromStdString(ScheduleTeamName(g.VisitorTeam)),
                                           g.VisitorCoach == "C" ? QStringLiteral("Computer") : QStringLiteral("Human"),
                                           QString::fromStdString(ScheduleTeamName(g.HomeTeam)),
                                           g.HomeCoach == "C" ? QStringLiteral("Computer") : QStringLiteral("Human")};
        if (g.Status == "U" && game == shown) shownGame = i;
      }
      test::Messages().answers.push_back(MsgAnswer::Yes);
      Click(w, "REMOVEGAME");
      EXPECT_EQ(grid->verticalScrollBar()->value(), scroll) << "the redrawn week stays where it was";
      ASSERT_GT(shownGame, 0);
      EXPECT_EQ(Removed(), std::vector<long>{shownGame});
      // The removed game's row is gone and no other row is taken for it.
      EXPECT_TRUE(Highlighted(*grid).empty());
    });
    ASSERT_TRUE(acted);
    LoadSchedule();
  }
}

}  // namespace
}  // namespace gv
