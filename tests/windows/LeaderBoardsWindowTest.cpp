/*
 * Opens the leader boards window on known player data and checks its lists, grids, photo names,
 * saved choice and player clicks. The boards are shared global state, so four of the five tests
 * reset them, start a team, fill in its players and scan that team, in this order, before the
 * window opens. The first test goes through the main window's caption with a fixture league
 * instead. The checks run in callbacks while the window is open, and a flag proves that they ran.
 * Results that outlast the window, such as the settings file and the opened window requests, are
 * read after it closes.
 */
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "league/SettingsHooks.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "reports/leaders/LeaderBoardScan.h"
#include "reports/leaders/LeaderBoardState.h"
#include "reports/windows/FbLeaders2023.h"
#include "roster/TeamBoardState.h"
#include "ModalWindowTesting.h"
#include "PixelCheck.h"
#include "reports/LeaderBoardFixture.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Holds the setup shared by the tests: the program folder, a default screen size and the
// registered window. Tests that need another size call Screen again before opening the window.
class LeaderBoardsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings are saved in the program folder, the current folder.
    Folders.ProgramFolder = DefaultProgramFolder();
    // The folder is created first, because changing into a folder that does not exist fails.
    MakeFolder(Folders.ProgramFolder);
    ChDir(Folders.ProgramFolder);
    Screen(1920, 1080);
    RulesDerived.PhotoHeightToWidth = 1.4;
    RegisterFbLeaders2023();
  }
  // Sets the screen in twips, at 15 to the pixel: 1920 by 1080 becomes 28800 by 16200. The cast
  // keeps the ratio from being an integer division, which would give 1 instead of about 1.78.
  static void Screen(int px, int py) {
    ScreenMetrics.WidthTwips = px * 15;
    ScreenMetrics.HeightTwips = py * 15;
    WindowLook.ScreenAspectRatio = static_cast<double>(px) / py;
  }
  // One team of hand-made players (a Real season; `wins` Replay games).
  static void HandMadeBoards(int wins) {
    // The reset drops boards left by an earlier test or an earlier pass of a loop, so the scan at
    // the end sees this team alone.
    boards::ResetLeaderBoardData();
    test::StartBoardTeam(1, wins, 0);
    for (int p = 1; p <= 8; ++p) {
      // Attempts and yards rise with the player number, so the order on a board is known
      // beforehand: Passer8 has 2800 passing yards, Passer7 has 2700 and Passer1 has 2100.
      PlayerSeasonStats& s = test::BoardPlayer(p, "Passer" + std::to_string(p), "QB");
      s.PassAttempts = static_cast<int16_t>(300 + p);
      s.PassCompletions = 180;
      s.PassYards = static_cast<int16_t>(2000 + 100 * p);
      s.RushAttempts = static_cast<int16_t>(20 + p);
      s.RushYards = static_cast<int16_t>(100 + p);
      // Defenders and kickers take slots 21 to 28, clear of the passers in 1 to 8. One such player
      // carries defence, return, field goal and punt figures, so that many kinds of board get
      // entries.
      PlayerSeasonStats& d = test::BoardPlayer(20 + p, "Backer" + std::to_string(p), "", "LB", "KR");
      d.Tackles = static_cast<uint8_t>(60 + p);
      d.Sacks = static_cast<uint8_t>(p);
      d.Interceptions = static_cast<uint8_t>(p);
      d.KickReturns = 30;
      d.KickReturnYards = static_cast<int16_t>(600 + p);
      d.PuntReturns = 20;
      d.PuntReturnYards = static_cast<int16_t>(200 + p);
      d.FieldGoalsAttempted = 20;
      d.FieldGoalsMade = static_cast<uint8_t>(10 + p);
      d.Punts = 60;
      d.PuntYards = static_cast<int16_t>(2400 + p);
    }
    // The scan reads the player records, so it has to follow the last change to them.
    test::ScanBoardTeam();
  }
  template <class W>
  static W* Child(QWidget& window, const QString& name) {
    return window.findChild<W*>(name);
  }
};

// Takes the user's own way in, from the main window's caption, with the boards built from the
// fixture league on opening.
TEST_F(LeaderBoardsWindowTest, OpensFromTheMainWindowsLeadersWithItsListsAndCaption) {
  test::WriteFixtureLeague();
  for (int t = 1; t <= test::FixtureLeagueTeams; ++t) League.TeamCityNames[t] = "City " + std::to_string(t);
  bool acted = false;
  // The timer is set before the command, which does not return until the window closes, and it
  // fires in the window's own event loop. The captured locals are still alive then, because this
  // test is waiting in that call.
  QTimer::singleShot(0, [&] {
    FbLeaders2023* window = test::Shown<FbLeaders2023>();
    // Leaving early keeps the flag false, so the check after the command reports a window that did
    // not open.
    if (window == nullptr) return;
    acted = true;
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Gridvane! ZO Daredizo Leader Boards"));
    auto* tabs = Child<QTabBar>(*window, "SSTab1");
    ASSERT_NE(tabs, nullptr);
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
    EXPECT_EQ(captions, (QStringList{"Snapshot", "Passing", "Rushing", "Receiving", "Defense", "Returns", "Kick/Punt",
                                     "Scoring", "Misc", "MVP"}));
    auto* stat = Child<QComboBox>(*window, "LeaderZlist");
    ASSERT_EQ(stat->count(), 2);
    EXPECT_EQ(stat->itemText(0), "Real");
    EXPECT_EQ(stat->itemText(1), "Replay");
    auto* conference = Child<QComboBox>(*window, "ConferenceList");
    // One line for all teams, two conferences and 18 divisions make 21; the divisions begin at
    // index 3.
    ASSERT_EQ(conference->count(), 21);
    EXPECT_EQ(conference->itemText(0), "All Teams");
    EXPECT_EQ(conference->itemText(1), "Conference 1");
    EXPECT_EQ(conference->itemText(2), "Conference 2");
    EXPECT_TRUE(conference->itemText(3).startsWith("Division:"));
    // All of the selected positions are in place at opening, before any click.
    EXPECT_EQ(Child<QListWidget>(*window, "PositionList")->selectedItems().size(), 23);
    // Escape closes the window, which lets the command below return.
    QTest::keyClick(window, Qt::Key_Escape);
  });
  RunMainCaption("Leaders");
  EXPECT_TRUE(acted);
  EXPECT_GT(LeaderBoard.LeaderBoardCount, 0);
  EXPECT_EQ(LeaderBoard.Board[1].BoardTeamNumber, 1);
}

// With zero Replay games the Real figures still fill the boards, so the window opens with grids
// and must clear them when Replay is chosen.
TEST_F(LeaderBoardsWindowTest, ChoosingReplaySavesTheChoiceAndShowsNoGamesPlayed) {
  HandMadeBoards(0);
  const bool acted = test::OpenAndAct<FbLeaders2023>("FbLeaders2023", [](FbLeaders2023& window) {
    auto* grid1 = Child<QTableWidget>(window, "Grid(1)");
    EXPECT_TRUE(grid1->isVisible());
    auto* stat = Child<QComboBox>(window, "LeaderZlist");
    // Setting the index changes the shown line but does not send activated, which Qt keeps for a
    // choice by the user, so the test sends that signal itself.
    stat->setCurrentIndex(1);
    emit stat->activated(1);
    EXPECT_TRUE(Child<QLabel>(window, "NoGamesPlayedLabel")->isVisible());
    // Grids and pictures are numbered from 1. Those drawn for the Real figures must all be hidden,
    // or old leaders would stand beside the notice.
    for (int g = 1; g <= LeaderTabGridCount; ++g)
      EXPECT_FALSE(Child<QTableWidget>(window, QStringLiteral("Grid(%1)").arg(g))->isVisible()) << g;
    for (int s = 1; s <= LeaderPictureSlots; ++s)
      EXPECT_FALSE(Child<QLabel>(window, QStringLiteral("GridLeaderImage(%1)").arg(s))->isVisible()) << s;
  });
  ASSERT_TRUE(acted);
  const auto bytes = ReadFileBytes(SettingsFileName());
  ASSERT_TRUE(bytes.has_value());
  ASSERT_GT(bytes->size(), 76u);
  EXPECT_EQ(static_cast<uint8_t>((*bytes)[76]), 1);
}

TEST_F(LeaderBoardsWindowTest, DoubleClickingAPlayerAsksForThePlayerWindow) {
  HandMadeBoards(4);
  // Requests from earlier tests are dropped, because the whole list is compared below.
  ClearOpenedWindowRequests();
  const bool acted = test::OpenAndAct<FbLeaders2023>("FbLeaders2023", [](FbLeaders2023& window) {
    auto* grid1 = Child<QTableWidget>(window, "Grid(1)");
    // Row 0 is the header, so a count above 1 means at least one player row.
    ASSERT_GT(grid1->rowCount(), 1);
    EXPECT_EQ(grid1->item(1, 1)->text(), "Passer8");
    emit grid1->cellDoubleClicked(0, 1);  // the header row opens nothing
    emit grid1->cellDoubleClicked(1, 1);
  });
  ASSERT_TRUE(acted);
  // Exactly two entries, the leaders window and the player window, prove that the double click on
  // the header added none.
  EXPECT_EQ(OpenedWindowRequests(), (std::vector<std::string>{"FbLeaders2023", "PLAYERFORM"}));
  // The slot is the one Passer8 was stored in, so the click is traced back to the right player
  // record.
  EXPECT_EQ(TeamBoard.SelectedPlayerSlot, 8);
  EXPECT_EQ(League.CurrentTeamSlot, 3);
}

// Passers of short and long names, on the smallest screen and a large one: the names over one
// board's photos (a row of them side by side) are drawn at one size, whichever of them is the
// longest.
TEST_F(LeaderBoardsWindowTest, TheNamesOverOneBoardsPhotosAreDrawnAtOneSize) {
  // Lengths run from 2 to 12 letters, so short and long names fall side by side. Player slots
  // start at 1 and this array at 0, hence the p - 1 below.
  const char* const names[] = {"Ng", "Scarborough", "Li", "Merriweather", "Castellanos", "Orr", "Bo", "Vanderkamp"};
  for (const auto& [px, py] : {std::pair{1280, 800}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(px);
    Screen(px, py);
    boards::ResetLeaderBoardData();
    test::StartBoardTeam(1, 4, 0);
    for (int p = 1; p <= 8; ++p) {
      PlayerSeasonStats& s = test::BoardPlayer(p, names[p - 1], "QB");
      s.PassAttempts = static_cast<int16_t>(300 + p);
      s.PassCompletions = 180;
      s.PassYards = static_cast<int16_t>(2000 + 100 * p);
      s.RushAttempts = static_cast<int16_t>(20 + p);
      s.RushYards = static_cast<int16_t>(100 + p);
    }
    test::ScanBoardTeam();
    const bool acted = test::OpenAndAct<FbLeaders2023>("FbLeaders2023", [](FbLeaders2023& window) {
      QCoreApplication::processEvents();
      // Each name as it is drawn: where it stands and the height of its letters' box.
      test::InkNotes().clear();
      // The notes are emptied and watching is switched on only around the grab, which paints the
      // whole window once. Notes from earlier paints would otherwise count a name twice.
      test::InkWatched() = true;
      (void)window.grab();
      test::InkWatched() = false;
      // The label's rectangle serves to group names into boards, the letter height is the value
      // compared, and the text is only for failure messages.
      struct Drawn {
        QRect place;
        int letters;
        std::string text;
      };
      std::vector<Drawn> drawn;
      for (const test::DrawnInk& note : test::InkNotes())
        if (note.widget && note.widget->objectName().startsWith(QStringLiteral("LeaderLabel(")))
          drawn.push_back({note.widget->geometry(), note.letters.height(), note.text.toStdString()});
      ASSERT_GE(drawn.size(), 6u);
      // Orders the names by row and then from left to right. The grouping below looks only at
      // neighbours in this list, so it depends on this order.
      std::sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
        return a.place.y() != b.place.y() ? a.place.y() < b.place.y() : a.place.x() < b.place.x();
      });
      // A board's names stand side by side, less than half a photo apart.
      int boards = 0;
      for (std::size_t first = 0; first < drawn.size();) {
        std::size_t next = first + 1;
        // The gap is measured from the previous name, not the first. For a label 100 pixels wide
        // whose right edge is 199, a neighbour starting at 249 joins the board and one at 250
        // begins the next.
        while (next < drawn.size() && drawn[next].place.y() == drawn[first].place.y() &&
               drawn[next].place.x() - drawn[next - 1].place.right() <= drawn[next - 1].place.width() / 2)
          ++next;
        ++boards;
        // Comparing each name with the first of its board is enough to show that all of them are
        // equal; a board with one name has nothing to compare.
        for (std::size_t k = first + 1; k < next; ++k)
          EXPECT_EQ(drawn[k].letters, drawn[first].letters)
              << "\"" << drawn[k].text << "\" and \"" << drawn[first].text << "\" over one board";
        first = next;
      }
      // Guards the grouping itself: fewer than two boards would mean the names had run together or
      // were missing.
      EXPECT_GE(boards, 2);
    });
    EXPECT_TRUE(acted);
  }
}

TEST_F(LeaderBoardsWindowTest, NoTwoGridsOrPicturesOverlapOnTheSnapshotTab) {
  for (const auto& [px, py] : {std::pair{1920, 1080}, std::pair{1366, 768}}) {
    SCOPED_TRACE(px);
    Screen(px, py);
    HandMadeBoards(4);
    const bool acted = test::OpenAndAct<FbLeaders2023>("FbLeaders2023", [](FbLeaders2023& window) {
      auto* frame = Child<QWidget>(window, "LeaderFrame");
      std::vector<std::pair<QRect, QString>> boxes;
      // Direct children share the frame as parent, so their geometry is in one coordinate system
      // and can be compared without mapping.
      for (QWidget* w : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Unused grids and pictures stay hidden and may lie anywhere, so they take no part.
        if (!w->isVisible()) continue;
        const QString name = w->objectName();
        if (name.startsWith("Grid(") || name.startsWith("LeaderLabel(") || name.startsWith("GridLeaderImage(") ||
            name.startsWith("TeamLabel("))
          boxes.push_back({w->geometry(), name});
      }
      // Without a minimum count, an almost empty tab would pass the overlap check.
      EXPECT_GT(boxes.size(), 20u);
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(frame->rect().contains(boxes[i].first)) << boxes[i].second.toStdString();
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
          EXPECT_FALSE(boxes[i].first.intersects(boxes[j].first))
              << boxes[i].second.toStdString() << " " << boxes[j].second.toStdString();
      }
    });
    EXPECT_TRUE(acted);
  }
}

}  // namespace
}  // namespace gv
