// The edit-roster window on the screen, opened from the roster window's "Edit Roster" menu:
// its seven entries, the returns grid with one row per roster row, a count typed into the box
// laid over its cell and saved to the roster file, and the entries refused while real
// statistics are hidden.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <string>

#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "roster/EditRosterGrid.h"
#include "roster/RosterWindow.h"
#include "roster/windows/FBEDITGRID.h"
#include "roster/windows/ROSTERFORM.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

// Each test works on live windows: the fixture installs a headless message log, and the checks run
// in a callback while the roster window for team 1 is shown. The edit window is reached by a
// second such call nested in the first. Values wanted after closing leave through captured
// variables, and the saved count is checked by loading the team again.
constexpr int Team = 1;

class EditRosterWindowTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    messages_ = &UseHeadlessServices();
    test::SetScreen(1920, 1080);
    InitializeProgramSettings();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    RegisterRosterWindow();
    RegisterEditRosterWindow();
  }
  void TearDown() override { ClearRegisteredWindows(); }
  // Passes on the result of ActWhenShown, so a test wrapping it in EXPECT_TRUE can tell that its
  // checks were reached.
  static bool WhileShown(const std::function<void(ROSTERFORM&)>& act) {
    return test::ActWhenShown<ROSTERFORM>(act, [] { OpenRosterForTeam(Team); });
  }
  HeadlessMessages* messages_ = nullptr;
};

QMenu* EditRosterMenu(QWidget& w) { return w.findChild<QMenu*>(QStringLiteral("Edit Roster")); }

QAction* EntryOf(QWidget& w, const char* name) { return w.findChild<QAction*>(QString::fromLatin1(name)); }

TEST_F(EditRosterWindowTest, TheMenuListsTheSevenKinds) {
  EXPECT_TRUE(WhileShown([](ROSTERFORM& w) {
    QMenu* menu = EditRosterMenu(w);
    ASSERT_NE(menu, nullptr);
    QStringList captions;
    for (QAction* a : menu->actions()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{"General Information", "Ratings", "Offense Statistics", "Passing Statistics",
                                     "Defensive Statistics", "Returns", "Kicking/Punting"}));
  }));
}

TEST_F(EditRosterWindowTest, ATypedKickReturnCountReachesTheRosterFile) {
  int player = 0;
  bool edited = false;
  EXPECT_TRUE(WhileShown([&](ROSTERFORM& w) {
    const int rosterRows = RosterWindow.Grid.Rows();
    ASSERT_GT(rosterRows, 1);
    // Row 0 holds headings, so row 1 is the first player. Column 0 gives his number, which later
    // indexes the slot's statistics.
    player = static_cast<int>(Val(RosterWindow.Grid.Text(1, 0)));
    QAction* returns = EntryOf(w, "EDITRETURNS");
    ASSERT_NE(returns, nullptr);
    edited = test::ActWhenShown<FBEDITGRID>(
        [&](FBEDITGRID& e) {
          EXPECT_EQ(e.windowTitle(), "Edit Roster");
          EXPECT_EQ(e.findChild<QLabel*>("EDITLABEL")->text(), " Edit-RETURNS ");
          auto* grid = e.findChild<QTableWidget*>("EDITGrid");
          ASSERT_NE(grid, nullptr);
          EXPECT_EQ(grid->rowCount(), rosterRows);
          EXPECT_EQ(grid->item(0, 1)->text(), "Kick Ret");
          const QRect cell = grid->visualItemRect(grid->item(1, 1));
          // visualItemRect answers in viewport coordinates, so the click goes to the viewport and
          // not to the table itself.
          QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
          auto* text = e.findChild<QLineEdit*>("Text1");
          ASSERT_NE(text, nullptr);
          EXPECT_TRUE(text->isVisible());
          EXPECT_TRUE(text->geometry().contains(cell.center()));
          EXPECT_EQ(text->geometry(), cell);
          // Without clearing, the typed 7 would join the count already in the box, and a 12 could
          // become 127.
          text->clear();
          QTest::keyClicks(text, "7");
          EXPECT_EQ(grid->item(1, 1)->text(), "7");
          QTest::mouseClick(e.findChild<QPushButton*>("SaveCommand"), Qt::LeftButton);
          EXPECT_FALSE(e.isVisible());
        },
        [&] { returns->trigger(); });
  }));
  // A fatal assertion inside a callback leaves only that callback, so the outer test checks again
  // before it uses the player number.
  ASSERT_TRUE(edited);
  ASSERT_GT(player, 0);
  // Loading into slot 3 makes the check read what was saved, apart from any slot the windows
  // worked on.
  test::LoadTeamInto(Team, 3);
  EXPECT_EQ(League.SlotPlayerStats[RealStatSet][3][player].KickReturns, 7);
}

TEST_F(EditRosterWindowTest, HiddenRealStatsRefuseGeneralAndRatings) {
  EXPECT_TRUE(WhileShown([&](ROSTERFORM& w) {
    LeagueRules.HideRealStats = 1;
    // Drops the request made by opening the roster window, so the loop below sees only what the
    // two entries ask for.
    ClearOpenedWindowRequests();
    for (const char* name : {"EDITGENERAL", "EDITRATINGS"}) {
      // Emptied for each entry, so that the last message must come from the entry just triggered.
      messages_->log.clear();
      EntryOf(w, name)->trigger();
      ASSERT_FALSE(messages_->log.empty()) << name;
      EXPECT_EQ(messages_->log.back().text, "Not Available When Hiding Stats!");
    }
    for (const std::string& request : OpenedWindowRequests()) EXPECT_NE(request, "FBEDITGRID");
    LeagueRules.HideRealStats = 0;
  }));
}

}  // namespace
}  // namespace gv
