// The roster tools' windows on the screen: the ratings help from the player window, the
// default ratings from the roster window's menu, the player window's fit and its analysis
// pages, and the search window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SettingsHooks.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "players/PlayerAnalysis.h"
#include "players/PlayerWindowState.h"
#include "players/windows/PLAYERFORM.h"
#include "roster/RosterTools.h"
#include "roster/RosterWindow.h"
#include "roster/TeamBoardState.h"
#include "roster/windows/ROSTERFORM.h"
#include "roster/windows/RosterToolWindows.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

// Drives the roster tools' real windows over a fixture league, often one from inside another: the
// outer window's callback clicks something and a nested call acts on the window that opens. Global
// league state tells a window which team and player to show, so it is set before opening. Flags
// caught by reference record whether the inner windows appeared, and the tests check them once the
// outer window is done.
class RosterToolWindowsTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    UseHeadlessServices();
    test::SetScreen(1920, 1080);
    InitializeProgramSettings();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    // LoadLeague comes after the folder is set, since it is the fixture league that has to be
    // read.
    LoadLeague();
    RegisterRosterWindow();
    RegisterPlayerWindow();
    RegisterRosterToolWindows();
    test::LoadTeamInto(1, 1);
  }
  void TearDown() override { ClearRegisteredWindows(); }

  // Opens the player window on roster slot p of team 1 in slot 1 and runs `act` on it.
  static bool OpenPlayer(int p, const std::function<void(PLAYERFORM&)>& act) {
    // The window takes no arguments; it learns its player from these globals. The same slot number
    // goes into both the league's current player and the board's selected slot, so the two cannot
    // disagree.
    test::LoadTeamInto(1, 1);
    League.CurrentTeamSlot = 1;
    League.CurrentPlayerIndex = p;
    TeamBoard.SelectedPlayerSlot = p;
    return test::OpenAndAct<PLAYERFORM>("PLAYERFORM", act);
  }
  // Reads slot 1 as it stands. In the calls below it is an argument of OpenPlayer and so runs
  // before OpenPlayer's own load, which means team 1 must be in the slot already. Returns 0 when
  // nobody is found.
  static int FirstPlayer() {
    for (int p = 1; p <= RosterSize; ++p)
      if (League.SlotPlayerIds[1][p].TeamNumber == 1) return p;
    return 0;
  }
};

template <class W>
W* Child(QWidget& window, const char* name) {
  // A missing child is reported by name and null is returned, so a caller that needs to stop
  // asserts on the result.
  W* child = window.findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

TEST_F(RosterToolWindowsTest, RatingsLabelOpensTheFootballRatingsHelp) {
  test::LoadTeamInto(1, 1);
  bool helped = false;
  const bool opened = OpenPlayer(FirstPlayer(), [&](PLAYERFORM& form) {
    auto* label = Child<QLabel>(form, "RatingsHelpLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), " Ratings? ");
    // The click that opens the help is passed as the second callback, so the checks on the help
    // window are in place before it appears.
    helped = test::ActWhenShown<FbRatingsHelpForm>(
        [](FbRatingsHelpForm& help) {
          EXPECT_EQ(help.windowTitle(), "Football Ratings");
          auto* one = Child<QLabel>(help, "RatingLabel(1)");
          ASSERT_NE(one, nullptr);
          EXPECT_EQ(one->text().toStdString(),
                    "Pass Block: Adjusts sack percentage by .5 sacks per point per 100 attempts. Average lineman is "
                    "rated a 6.");
          QTest::mouseClick(Child<QPushButton>(help, "Command1"), Qt::LeftButton);
          EXPECT_FALSE(help.isVisible());
        },
        [label] { QTest::mouseClick(label, Qt::LeftButton); });
  });
  EXPECT_TRUE(opened);
  EXPECT_TRUE(helped);
}

TEST_F(RosterToolWindowsTest, DefaultRatingsFromTheRosterMenuRateTheLinemen) {
  bool rated = false;
  std::vector<std::pair<int, int>> before, after;
  // Gathers run and pass blocking of team 1's linemen in roster order, so the lists taken before
  // and after can be compared entry by entry. Positions are trimmed first, as padding would keep
  // "G " from matching "G".
  const auto linemen = [] {
    std::vector<std::pair<int, int>> v;
    for (int p = 1; p <= RosterSize; ++p) {
      const std::string o = Trim(League.SlotPlayerIds[1][p].OffensePosition);
      if (League.SlotPlayerIds[1][p].TeamNumber == 1 && IsOneOf(o, {"G", "T", "C", "C-G", "C-T", "G-T", "OL"}))
        v.emplace_back(League.SlotPlayerRatings[1][p].RunBlocking, League.SlotPlayerRatings[1][p].PassBlocking);
    }
    return v;
  };
  const bool shown = test::ActWhenShown<ROSTERFORM>(
      [&](ROSTERFORM& roster) {
        // Taken inside the open window, so that the comparison starts from the ratings the form is
        // about to change.
        before = linemen();
        auto* action = roster.findChild<QAction*>(QStringLiteral("DEFAULTRATINGS"));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), "Generate D&efault Ratings");
        rated = test::ActWhenShown<FBRATINGSFORM>(
            [](FBRATINGSFORM& form) {
              EXPECT_EQ(form.windowTitle(), "Calculate Default Ratings");
              EXPECT_FALSE(Child<QLineEdit>(form, "LEAGUERUSHText")->text().isEmpty());
              // These entries are chosen to push the results far from the middle: rushing gives 9
              // - 2 and sacks give (20 - 1) / 4.
              Child<QLineEdit>(form, "TEAMRUSHINGText")->setText(QStringLiteral("9"));
              Child<QLineEdit>(form, "LEAGUERUSHText")->setText(QStringLiteral("2"));
              Child<QLineEdit>(form, "TEAMSACKText")->setText(QStringLiteral("1"));
              Child<QLineEdit>(form, "LEAGUESACKText")->setText(QStringLiteral("20"));
              Child<QCheckBox>(form, "LINEMENCheck")->setChecked(true);
              QTest::mouseClick(Child<QPushButton>(form, "EXECUTECommand"), Qt::LeftButton);
              EXPECT_FALSE(form.isVisible());
            },
            [action] { action->trigger(); });
        after = linemen();
      },
      [] { OpenRosterForTeam(1); });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(rated);
  // An empty list would let the loop below pass without checking a single lineman.
  ASSERT_FALSE(after.empty());
  EXPECT_NE(before, after);
  for (const auto& [run, pass] : after) {
    // 6 + 9 - 2 is 13, which the upper limit cuts to 10, so the same value is expected for each
    // lineman.
    EXPECT_EQ(run, 10) << "6 + 9 - 2, at most 10, even for a reserve who missed games";
    // 19 / 4 is 4.75, so the rating is 10.75 before the deduction and 7.25 after the largest one.
    // At least 7 therefore remains, whether the fraction is rounded or dropped.
    EXPECT_GE(pass, 7) << "6 + (20 - 1) / 4 less at most 3.5";
  }
}

TEST_F(RosterToolWindowsTest, PlayerWindowFillsNinetyEightPercentOfTheScreenHeight) {
  // The screen must shrink before the window opens, as the window's size is worked out from it:
  // 0.98 * 768 is 752.64, so heights from 751 to 754 pass.
  test::SetScreen(1366, 768);
  const bool opened = OpenPlayer(FirstPlayer(), [&](PLAYERFORM& form) {
    EXPECT_NEAR(form.height(), 0.98 * 768, 2.0);
    EXPECT_LE(form.width(), 1366);
    std::vector<std::pair<std::string, QRect>> parts;
    for (const char* n : {"STATtab", "RatingsGrid", "RatingsHelpLabel", "PlayerList", "InternetCommand", "Command1",
                          "NAMELABEL", "PlayerImage"}) {
      auto* w = Child<QWidget>(form, n);
      if (w != nullptr && w->isVisible()) parts.emplace_back(n, w->geometry());
    }
    // Eight names are tried and hidden parts are left out, so one of them may be out of sight.
    EXPECT_GE(parts.size(), 7u);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      EXPECT_TRUE(form.rect().contains(parts[i].second)) << parts[i].first;
      // Starting j after i compares each pair once and never a part with itself.
      for (std::size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(parts[i].second.intersects(parts[j].second)) << parts[i].first << " / " << parts[j].first;
    }
    // The "Ratings" page: its frames and grids stand apart.
    Child<QTabWidget>(form, "STATtab")->setCurrentIndex(5);
    // Lets pending layout and resize events run, so the places read below are those of the page
    // now in front.
    QApplication::processEvents();
    std::vector<std::pair<std::string, QRect>> page;
    for (const char* n : {"OutOfPositionPicture", "Frame1", "Frame2", "STATgrid(12)"}) {
      auto* w = Child<QWidget>(form, n);
      if (w != nullptr) page.emplace_back(n, w->geometry());
    }
    // Here parts are gathered whether visible or not, so all four must be found before the overlap
    // check means anything.
    ASSERT_EQ(page.size(), 4u);
    for (std::size_t i = 0; i < page.size(); ++i)
      for (std::size_t j = i + 1; j < page.size(); ++j)
        EXPECT_FALSE(page[i].second.intersects(page[j].second)) << page[i].first << " / " << page[j].first;
    auto* offense = Child<QTableWidget>(form, "OutOfPositionOffenseGrid");
    ASSERT_NE(offense, nullptr);
    EXPECT_EQ(offense->rowCount(), 5);
    // "Play Results": three tables in a fixed-pitch face.
    Child<QTabWidget>(form, "STATtab")->setCurrentIndex(1);
    QApplication::processEvents();
    auto* rushing = Child<QTableWidget>(form, "AnalGrid(1)");
    ASSERT_NE(rushing, nullptr);
    ASSERT_EQ(rushing->rowCount(), 9);
    // The headings share one cell and are spaced with blanks, which line up with the rows below
    // only in a fixed-pitch font such as the one checked next.
    EXPECT_EQ(rushing->item(0, 0)->text(), "Rushing    Att Yards  Ave  Gain%  TD");
    EXPECT_EQ(rushing->font().family(), "Courier New");
  });
  EXPECT_TRUE(opened);
}

TEST_F(RosterToolWindowsTest, SearchListsThePlayersFoundAndOpensOne) {
  bool viewed = false;
  const bool opened = test::OpenAndAct<searchform>("searchform", [&](searchform& form) {
    // Lower case on purpose: the search has to find quarterbacks whichever way the position is
    // typed.
    Child<QLineEdit>(form, "OFFText")->setText(QStringLiteral("qb"));
    QTest::mouseClick(Child<QPushButton>(form, "SEARCHCommand"), Qt::LeftButton);
    auto* list = Child<QListWidget>(form, "List1");
    ASSERT_GT(list->count(), 0);
    EXPECT_EQ(Child<QLabel>(form, "FOUNDLabel")->text().toStdString(), std::to_string(list->count()) + " Players Found");
    // The callback is empty because the player window appearing is the whole check, reported
    // through viewed.
    viewed = test::ActWhenShown<PLAYERFORM>([](PLAYERFORM&) {},
                                           [list] {
                                             // The point is in viewport coordinates, and both the
                                             // click and the double-click use it so that they land
                                             // on the first player found.
                                             const QPoint at = list->visualItemRect(list->item(0)).center();
                                             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
                                             QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
                                           });
    Child<QLineEdit>(form, "OFFText")->setText(QStringLiteral(" QB"));
    QTest::mouseClick(Child<QPushButton>(form, "SEARCHCommand"), Qt::LeftButton);
    // The leading blank counts as part of the text, so " QB" finds nobody although "qb" did. It
    // also shows that a new search replaces the old count.
    EXPECT_EQ(Child<QLabel>(form, "FOUNDLabel")->text(), "0 Players Found");
  });
  EXPECT_TRUE(opened);
  EXPECT_TRUE(viewed);
}

TEST_F(RosterToolWindowsTest, ResearchListsTheFolderTeamsAndTheirPlayers) {
  // The file list and the active folder are noted before the window opens, so that the last two
  // checks can show that browsing changed neither.
  const auto before = test::LeagueFolderFiles();
  const std::string active = Folders.LeagueFolder;
  const bool opened = test::OpenAndAct<FbPlayerResearch>("FbPlayerResearch", [&](FbPlayerResearch& form) {
    EXPECT_EQ(form.windowTitle(), "Player Research ");
    auto* teams = Child<QListWidget>(form, "TeamList");
    ASSERT_EQ(teams->count(), test::FixtureLeagueTeams);
    // Rows count from 0, so this picks the second team; the selection itself fills the player
    // list, with no click needed.
    teams->setCurrentRow(1);
    auto* players = Child<QListWidget>(form, "PlayerList");
    EXPECT_GT(players->count(), 20);
    // The list on the screen and the count kept in RosterTools must agree.
    EXPECT_EQ(players->count(), RosterTools.Research.PlayerListCount);
  });
  EXPECT_TRUE(opened);
  EXPECT_EQ(Folders.LeagueFolder, active);
  EXPECT_EQ(test::LeagueFolderFiles(), before) << "nothing is written into the browsed folder";
}

}  // namespace
}  // namespace gv
