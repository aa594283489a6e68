/*
 * Opens the team comparison form on a league whose teams have been given known season figures, and
 * checks its lists, grids, stored choices and layout. Each test acts inside a callback that runs
 * while the modal form is up, and then checks that the callback was reached. What the form keeps
 * goes into shared program state: the leader count into ProgramSettings, the division choice into
 * LeagueRules, and the side and sort direction into TeamCompare. A test can thus look at these
 * after closing the form, or open it a second time and see them shown again.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SettingsHooks.h"
#include "league/TeamFiles.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "reports/TeamCompare.h"
#include "reports/windows/TEAMCOMPAREFORM.h"
#include "ListChoices.h"
#include "ModalWindowTesting.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// Null when no such control exists; most callers use the result at once and rely on the name being
// right.
template <class W>
W* Child(QWidget& window, const char* name) {
  return window.findChild<W*>(QString::fromLatin1(name));
}

class TeamCompareWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague();
    // The folder has to exist before it can become the working directory, hence this order.
    Folders.ProgramFolder = DefaultProgramFolder();
    MakeFolder(Folders.ProgramFolder);
    ChDir(Folders.ProgramFolder);
    LoadLeague();
    test::SetScreen(1920, 1080);
    RegisterTeamCompareWindow();
    // The fixture's teams have played: each gets wins and a passing line.
    RecordFile teams(std::string(test::FixtureLeagueFolder) + "TEAMS", TeamRecord::RecordLength);
    // Figures grow with the team number so that the order of teams is known: team 4 gets 4 wins,
    // 20 * 4 = 80 points and 700 + 40 = 740 passing yards. They are written after LoadLeague, so
    // they appear in the form only if the records are read again.
    for (int t = 1; t <= test::FixtureLeagueTeams; ++t) {
      TeamRecord r;
      teams.ReadRecord(t, r);
      r.Wins = static_cast<uint8_t>(t);
      r.PointsFor = static_cast<int16_t>(20 * t);
      r.PassAttempts = static_cast<int16_t>(100 + t);
      r.PassCompletions = 60;
      r.PassYards = static_cast<int16_t>(700 + 10 * t);
      r.RushAttempts = 50;
      r.RushYards = 200;
      r.RushAttemptsOpp = 40;
      r.RushYardsOpp = static_cast<int16_t>(150 + t);
      teams.WriteRecord(t, r);
    }
    teams.Flush();
  }
};

// The league's divisions as the new league has them (East, Central and West in each
// conference, the other twelve without a name): each named division offered once, told apart
// by its conference, and no blank "Division:" rows.
TEST_F(TeamCompareWindowTest, TheDivisionListOffersEachNamedDivisionOnce) {
  const char* const names[] = {"East", "Central", "West", "East", "Central", "West"};
  // Divisions count from 1 and the names array from 0, so division 4 takes names[3], the second
  // "East". Divisions 7 to 18 get an empty name.
  for (int d = 1; d <= 18; ++d) LeagueTables.DivisionNames[d] = d <= 6 ? names[d - 1] : "";
  const bool acted = test::OpenAndAct<TEAMCOMPAREFORM>("TEAMCOMPAREFORM", [](TEAMCOMPAREFORM& window) {
    EXPECT_EQ(test::ListFaults(window), std::vector<std::string>{});
    auto* divisions = Child<QListWidget>(window, "DivisionList");
    // "All Teams" and 18 divisions. Nameless divisions are hidden and not removed, so a row's
    // index remains its division number: row 4 is division 4, in conference 2.
    ASSERT_EQ(divisions->count(), 19);
    EXPECT_EQ(divisions->item(1)->text(), "Division: East (Conference 1)");
    EXPECT_EQ(divisions->item(4)->text(), "Division: East (Conference 2)");
    EXPECT_TRUE(divisions->item(7)->isHidden());
    EXPECT_FALSE(divisions->item(6)->isHidden());
  });
  EXPECT_TRUE(acted);
}

TEST_F(TeamCompareWindowTest, OpensFromTheMainWindowWithEveryDivisionChosenInANewLeague) {
  const bool acted = test::OpenAndAct<TEAMCOMPAREFORM>("TEAMCOMPAREFORM", [](TEAMCOMPAREFORM& window) {
    EXPECT_EQ(window.windowTitle(), "Team Comparison Charts");
    auto* divisions = Child<QListWidget>(window, "DivisionList");
    ASSERT_EQ(divisions->count(), 19);
    EXPECT_EQ(divisions->item(0)->text(), "All Teams");
    EXPECT_TRUE(divisions->item(1)->text().startsWith("Division: "));
    for (int i = 0; i < 19; ++i) EXPECT_TRUE(divisions->item(i)->isSelected()) << i;
    auto* off = Child<QTableWidget>(window, "OffGrid");
    // One row per team below a head row; row 0 holds the captions, so the leading team is in row
    // 1.
    EXPECT_EQ(off->rowCount(), test::FixtureLeagueTeams + 1);
    EXPECT_EQ(off->item(0, 0)->text(), "Offense");
    // 80 is the points total SetUp gave team 4, the highest in the league.
    EXPECT_EQ(off->item(1, 2)->text(), "80");  // most points first
    EXPECT_EQ(Child<QTableWidget>(window, "OffHeaderGrid")->item(0, 0)->text(), "League");
    EXPECT_EQ(Child<QLabel>(window, "CHARTLABEL")->text(), "Offense");
    EXPECT_EQ(Child<QListWidget>(window, "OFFList")->count(), test::FixtureLeagueTeams);

    // Typing a count stores it at once.
    auto* main = Child<QLineEdit>(window, "MAINTEXT");
    // The old number is selected so that typing replaces it; otherwise the digits would be added
    // to it.
    main->selectAll();
    QTest::keyClicks(main, "20");
    EXPECT_EQ(ProgramSettings.CompareMainLeaderCount, 20);

    // "Clear All" leaves only the head rows.
    QTest::mouseClick(Child<QPushButton>(window, "ClearAllDivisionsCommand"), Qt::LeftButton);
    // The head row stays even with no division chosen, so an empty grid has one row and not zero.
    EXPECT_EQ(off->rowCount(), 1);
    EXPECT_EQ(Child<QListWidget>(window, "OFFList")->count(), 0);
  });
  ASSERT_TRUE(acted);
}

TEST_F(TeamCompareWindowTest, ExitStoresTheChoiceAndAReopeningShowsIt) {
  bool acted = test::OpenAndAct<TEAMCOMPAREFORM>("TEAMCOMPAREFORM", [](TEAMCOMPAREFORM& window) {
    auto* divisions = Child<QListWidget>(window, "DivisionList");
    // Every row starts out selected, so the choice is cleared first to leave the clicked row as
    // the only one.
    QTest::mouseClick(Child<QPushButton>(window, "ClearAllDivisionsCommand"), Qt::LeftButton);
    // Choosing one division with the mouse reloads at once.
    const QRect item = divisions->visualItemRect(divisions->item(1));
    QTest::mouseClick(divisions->viewport(), Qt::LeftButton, {}, item.center());
    // Lets anything the click has queued run before the grid is looked at.
    QApplication::processEvents();
    EXPECT_TRUE(divisions->item(1)->isSelected());
    EXPECT_EQ(Child<QTableWidget>(window, "OffGrid")->rowCount(), test::FixtureLeagueTeams + 1);
    QTest::mouseClick(Child<QPushButton>(window, "Command3"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
  });
  ASSERT_TRUE(acted);
  // The stored choice is indexed by list row, with 255 for a chosen row and 0 for one that is not.
  // Row 0, "All Teams", was cleared and row 1 was clicked.
  EXPECT_EQ(LeagueRules.CompareDivisionSelection[0], 0);
  EXPECT_EQ(LeagueRules.CompareDivisionSelection[1], 255);
  acted = test::OpenAndAct<TEAMCOMPAREFORM>("TEAMCOMPAREFORM", [](TEAMCOMPAREFORM& window) {
    auto* divisions = Child<QListWidget>(window, "DivisionList");
    // Row 1 must be the only one selected, which shows that the stored choice replaced the full
    // selection a new league starts with.
    for (int i = 0; i < 19; ++i) EXPECT_EQ(divisions->item(i)->isSelected(), i == 1) << i;
  });
  ASSERT_TRUE(acted);
}

TEST_F(TeamCompareWindowTest, ChoosingDefenseKeepsTheSideThroughAReload) {
  const bool acted = test::OpenAndAct<TEAMCOMPAREFORM>("TEAMCOMPAREFORM", [](TEAMCOMPAREFORM& window) {
    // Looked up as a plain QWidget, since the test only clicks it and needs nothing of its own
    // type.
    QTest::mouseClick(Child<QWidget>(window, "Option2"), Qt::LeftButton);
    EXPECT_EQ(Child<QLabel>(window, "CHARTLABEL")->text(), "Defense");
    // This button loads the form's data again, which must not put the side back to offense.
    QTest::mouseClick(Child<QPushButton>(window, "SelectAllDivisionsCommand"), Qt::LeftButton);
    EXPECT_EQ(Child<QLabel>(window, "CHARTLABEL")->text(), "Defense");
    EXPECT_EQ(TeamCompare.StatCategoryKey, "Defense");
    // A click on a head cell sorts the grid ascending on that column.
    auto* def = Child<QTableWidget>(window, "DefGrid");
    // The signal is emitted directly, as if the head cell in row 0, column 2 had been clicked, so
    // the test does not depend on where that cell is drawn. A direction of 1 means ascending.
    emit def->cellClicked(0, 2);
    EXPECT_EQ(TeamCompare.GridSortDirection, 1);
  });
  ASSERT_TRUE(acted);
}

TEST_F(TeamCompareWindowTest, NoTwoControlsOfOneContainerOverlap) {
  // A wide and a nearly square screen, because the layout depends on the screen's size and must
  // hold on both.
  for (const auto& [px, py] : {std::pair{1920, 1080}, std::pair{1280, 1024}}) {
    SCOPED_TRACE(px);
    test::SetScreen(px, py);
    // The width is copied under its own name because a structured binding cannot be captured
    // directly by a lambda in C++17.
    const bool acted = test::OpenAndAct<TEAMCOMPAREFORM>("TEAMCOMPAREFORM", [px = px](TEAMCOMPAREFORM& window) {
      EXPECT_LE(window.width(), px);
      // The form itself is checked as a container along with its frames.
      std::vector<QWidget*> containers{&window};
      for (QWidget* w : window.findChildren<QWidget*>())
        if (w->objectName().startsWith("Frame") || w->objectName() == "DivisionFrame") containers.push_back(w);
      for (QWidget* container : containers) {
        std::vector<QWidget*> kids;
        // Only direct children are compared: their geometry is in the same parent's coordinates,
        // whereas a nested control would always overlap the frame around it. Hidden and unnamed
        // widgets are passed over.
        for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
          if (w->isVisible() && !w->objectName().isEmpty()) kids.push_back(w);
        for (std::size_t i = 0; i < kids.size(); ++i) {
          EXPECT_TRUE(container->rect().contains(kids[i]->geometry())) << kids[i]->objectName().toStdString();
          // Starting at i + 1 takes each pair once and never sets a control against itself; four
          // controls give six pairs.
          for (std::size_t j = i + 1; j < kids.size(); ++j) {
            const QString a = kids[i]->objectName(), b = kids[j]->objectName();
            // The League lines overlap the foot of their grids by a tenth of a row, as designed.
            const bool leagueLine = (a.endsWith("HeaderGrid") && b.endsWith("Grid") && !b.endsWith("HeaderGrid")) ||
                                    (b.endsWith("HeaderGrid") && a.endsWith("Grid") && !a.endsWith("HeaderGrid"));
            // "HeaderGrid" also ends in "Grid", so the test above has to rule it out for the
            // second name; two header grids are therefore not excused and must not overlap.
            if (leagueLine) {
              const QRect overlap = kids[i]->geometry().intersected(kids[j]->geometry());
              // Up to three pixels of height may be shared. Grids that do not touch give an empty
              // rectangle of height 0 and pass as well.
              EXPECT_LE(overlap.height(), 3) << a.toStdString() << " " << b.toStdString();
              continue;
            }
            EXPECT_FALSE(kids[i]->geometry().intersects(kids[j]->geometry())) << a.toStdString() << " " << b.toStdString();
          }
        }
      }
    });
    EXPECT_TRUE(acted);
  }
}

}  // namespace
}  // namespace gv
