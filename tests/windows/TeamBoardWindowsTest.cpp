/*
 * Drives the team board and the team information form as modal windows over a small fixture
 * league. Opening a modal window blocks the caller, so the checks run from zero-delay timers or
 * from a callback inside the window's own event loop, and the window has to be closed there before
 * the opening command can return. Results come back through shared program state: the message log,
 * the list of window requests, team slot 1 and the caller context. The fixture therefore writes
 * the league, sets the screen size and registers the windows before each test.
 */
#include <QAction>
#include <QPointer>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SettingsHooks.h"
#include "league/TeamFiles.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/windows/FbGameTeams.h"
#include "platform/WindowOpener.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "roster/TeamBoardState.h"
#include "roster/windows/FbModifyTeamInformation.h"
#include "roster/windows/FbRosters2021.h"
#include "season/windows/AUTOPLAYSKED.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"

namespace gv {
namespace {

// Gives team t a record directly in the teams file. The whole record is read, changed and written
// back, so that its other fields survive. It must run after the fixture league is written, as that
// supplies the record, and w and l have to fit in a byte (0 to 255).
void SetReplayRecord(int t, int w, int l) {
  RecordFile file(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
  TeamRecord team;
  file.ReadRecord(t, team);
  team.Wins = static_cast<uint8_t>(w);
  team.Losses = static_cast<uint8_t>(l);
  ASSERT_TRUE(file.WriteRecord(t, team));
}

// League texts are Cp1252 and padded, so they are trimmed and converted before they can equal a
// caption.
QString Location(int t) { return QString::fromStdString(Cp1252ToUtf8(Trim(League.TeamCityNames[t]))); }

class TeamBoardWindows : public ::testing::Test {
 protected:
  // Sizes are kept in twips, 15 to a pixel: a screen of 1024 by 768 pixels is 15360 by 11520
  // twips. The board must fit this screen, which the first test checks.
  void SetUp() override {
    test::WriteFixtureLeague();
    ScreenMetrics.WidthTwips = 1024 * 15;
    ScreenMetrics.HeightTwips = 768 * 15;
    WindowLook.ScreenAspectRatio = 1024.0 / 768.0;
    ProgramSettings.RosterAdviceEdition = EditionYear;
    Folders.RecentLeagueFolders[1] = test::FixtureLeagueFolder;
    // Team 2 alone gets a record, 3-1, which makes it the team expected at the head of the board.
    SetReplayRecord(2, 3, 1);
    RegisterFbRosters2021();
    RegisterFbModifyTeamInformation();
    // Stands in for the real roster window: opening it only notes which team is in slot 1. The
    // callback holds this fixture object, so TearDown has to clear the registrations before the
    // object goes away.
    RegisterWindow("ROSTERFORM", {[this] { rosterTeams.push_back(League.SlotTeamNumber[1]); }, {}});
    test::Messages().log.clear();
  }
  void TearDown() override { ClearRegisteredWindows(); }

  // Team numbers in the order in which rosters were opened; each test gets its own fixture object
  // and starts with none.
  std::vector<int> rosterTeams;
};

// Collects the labels that are on the screen, so the board must be showing when this is called.
// They come in widget tree order, not by place on the board, which is why the caller searches or
// sorts them.
std::vector<TeamBoardLabel*> VisibleLabels(FbRosters2021& board) {
  std::vector<TeamBoardLabel*> shown;
  for (TeamBoardLabel* label : board.findChildren<TeamBoardLabel*>())
    if (label->isVisible()) shown.push_back(label);
  return shown;
}

TEST_F(TeamBoardWindows, TeamsAndRostersShowsOneLabelPerTeamAndPressesOpenOrAsk) {
  bool acted = false;
  // Queued before the command below, which does not return until the board closes; the timer fires
  // once the board's modal loop runs.
  QTimer::singleShot(0, [&] {
    FbRosters2021* board = test::Shown<FbRosters2021>();
    ASSERT_NE(board, nullptr);
    acted = true;
    EXPECT_EQ(board->windowTitle(), "Team Rosters");
    const std::vector<TeamBoardLabel*> labels = VisibleLabels(*board);
    ASSERT_EQ(labels.size(), 4u);
    std::vector<QString> captions;
    for (TeamBoardLabel* label : labels) captions.push_back(label->text());
    for (int t = 1; t <= 4; ++t) {
      // Only a team that has played carries its record in the caption, so team 2 reads as location
      // and "3-1" and the others as the location alone.
      const QString expected = t == 2 ? Location(t) + " 3-1" : Location(t);
      EXPECT_NE(std::find(captions.begin(), captions.end(), expected), captions.end()) << expected.toStdString();
    }
    // The best record stands first: team 2 on label 1.
    TeamBoardLabel* first = board->findChild<TeamBoardLabel*>(QStringLiteral("TeamLabel(1)"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), Location(2) + " 3-1");

    // One division's labels stand 1.15 box heights apart and do not overlap.
    auto* box = board->findChild<QLineEdit*>(QStringLiteral("DivLabel(1)"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    std::vector<QRect> places;
    for (TeamBoardLabel* label : labels) places.push_back(label->geometry());
    std::sort(places.begin(), places.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    // Box height is in twips and widget geometry in pixels, hence the division by 15. A box of 300
    // twips, for instance, gives 1.15 * 300 / 15 = 23 pixels between neighbours; the tolerance of
    // one pixel takes up rounding.
    const double step = 1.15 * TeamBoard.DivisionBoxHeight / 15;
    EXPECT_NEAR(places[0].top() - box->geometry().top(), step, 1.0);
    for (std::size_t i = 1; i < places.size(); ++i) {
      EXPECT_NEAR(places[i].top() - places[i - 1].top(), step, 1.0);
      EXPECT_LE(places[i - 1].bottom(), places[i].top());
      EXPECT_EQ(places[i].left(), box->geometry().left());
    }
    EXPECT_LE(board->width(), 1024);
    EXPECT_LE(board->height(), 768);

    // A left press opens the roster of that team.
    QTest::mousePress(first, Qt::LeftButton);
    ASSERT_EQ(rosterTeams.size(), 1u);
    EXPECT_EQ(rosterTeams[0], 2);

    // A right press pops up "Single Teams".
    QTest::mousePress(first, Qt::RightButton);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, board->SingleTeamsMenu());
    EXPECT_EQ(popup->title(), "Single Teams");
    QStringList items;
    for (QAction* action : popup->actions()) items << action->text();
    EXPECT_EQ(items, (QStringList{"Open", "Create", "Import", "Move", "Delete"}));
    popup->close();
    // Still one roster opened: the right press asked through the menu and did not act as a left
    // press.
    EXPECT_EQ(rosterTeams.size(), 1u);
    // Closes the board, which lets the blocked command below return.
    QTest::keyClick(board, Qt::Key_Escape);
  });
  TeamsAndRostersCommand();
  EXPECT_TRUE(acted);
  EXPECT_EQ(OpenedWindowRequests().front(), "FbRosters2021");
  EXPECT_EQ(Game.WindowCallerContext, "TEAMMENU");
}

// The board's Exhibition and Play run the main window's game launches: the board closes and the
// team choice of an exhibition game, or the scheduled games, is what the user sees next.
TEST_F(TeamBoardWindows, ExhibitionAndPlayCloseTheBoardForTheTeamChoiceOrTheScheduledGames) {
  RegisterGameTeamsWindow();
  RegisterAutoplaySked();
  struct Case {
    const char* button;
    const char* window;
    const char* title;
  };
  const Case cases[] = {
      {"ExhibitionCommand", "FbGameTeams", "Choose teams for an exhibition game."},
      {"PlayCommand", "AUTOPLAYSKED", "Gridvane! ZO Daredizo Scheduled Games"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ClearOpenedWindowRequests();
    // What the user sees once the board's button was clicked; kept apart from this frame, as a
    // command that opened nothing leaves the check below to run at some later event.
    struct Seen {
      std::string window;
      std::string title;
      bool boardShown = true;
    };
    auto seen = std::make_shared<Seen>();
    QTimer::singleShot(0, [&c, seen] {
      // The guarded pointer turns null if the board is deleted when it closes, so the later timer
      // can ask about it without touching a dead widget.
      QPointer<FbRosters2021> board = test::Shown<FbRosters2021>();
      ASSERT_FALSE(board.isNull());
      auto* button = board->findChild<QPushButton*>(QString::fromLatin1(c.button));
      ASSERT_NE(button, nullptr);
      // Runs once the next window's modal loop is under way.
      QTimer::singleShot(0, [board, seen] {
        QWidget* next = QApplication::activeModalWidget();
        // With no window open the defaults stay: empty names and a board still shown, which fail
        // the checks at the end of the loop.
        if (next == nullptr) return;
        seen->window = next->objectName().toStdString();
        seen->title = next->windowTitle().toStdString();
        seen->boardShown = !board.isNull() && board->isVisible();
        QTest::keyClick(next, Qt::Key_Escape);
      });
      // Clicked last, because the click can lead straight into the next window's modal loop and
      // the timer above must be waiting by then.
      QTest::mouseClick(button, Qt::LeftButton);
    });
    TeamsAndRostersCommand();
    EXPECT_EQ(seen->window, c.window);
    EXPECT_EQ(seen->title, c.title);
    EXPECT_FALSE(seen->boardShown);
    EXPECT_EQ(OpenedWindowRequests(), (std::vector<std::string>{"FbRosters2021", c.window}));
  }
}

TEST_F(TeamBoardWindows, ThePenaltyBarReadsShortUntilTheTeamIsShownAgain) {
  LoadLeague();
  Game.WindowCallerContext = "MODIFY-ALL";
  League.CurrentTeamNumber = 0;
  // Answers as a user who picks no colour, so that pressing Command3 below needs no colour dialog.
  TeamBoard.ChooseColor = [](int32_t) { return std::optional<int32_t>(); };
  const bool shown = test::OpenAndAct<FbModifyTeamInformation>("FbModifyTeamInformation", [](FbModifyTeamInformation& w) {
    EXPECT_EQ(w.windowTitle(), "Modify Team Information");
    auto* scroll = w.findChild<QScrollBar*>(QStringLiteral("PENALTYSCROLL"));
    auto* label = w.findChild<QLabel*>(QStringLiteral("PENALTYLABEL"));
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(label, nullptr);
    // A scroll bar reports only a real change of value. Starting at 4 it goes to 5 and back to 4;
    // starting at 7 it goes to 4 at once and the second call does nothing. Either way one change
    // ends on 4 and writes the short label.
    scroll->setValue(scroll->value() == 4 ? 5 : 4);
    scroll->setValue(4);
    EXPECT_EQ(label->text(), "Pen: 4");
    auto* homeText = w.findChild<QPushButton*>(QStringLiteral("Command3"));
    ASSERT_NE(homeText, nullptr);
    // This press shows the team again, which brings back the long form of the label with the same
    // value.
    QTest::mouseClick(homeText, Qt::LeftButton);
    EXPECT_EQ(label->text(), "Penalty Frequency: 4");

    // A slash in the abbreviation reverts it to the location's first letters.
    auto* abbreviation = w.findChild<QLineEdit*>(QStringLiteral("ABBREVIATION"));
    ASSERT_NE(abbreviation, nullptr);
    abbreviation->clear();
    QTest::keyClicks(abbreviation, QStringLiteral("/"));
    EXPECT_EQ(abbreviation->text(),
              QString::fromStdString(Cp1252ToUtf8(Left(Trim(League.SlotTeam[1].LocationName), 3))));
    ASSERT_FALSE(test::Messages().log.empty());
    EXPECT_EQ(test::Messages().log.back().text, "Invalid abbreviation!");
  });
  EXPECT_TRUE(shown);
  // Checked after the window has closed: the value scrolled to is in the team held in slot 1.
  EXPECT_EQ(League.SlotTeam[1].PenaltyFrequency, 4);
}

}  // namespace
}  // namespace gv
