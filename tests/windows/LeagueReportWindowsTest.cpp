// The week reports, quick league report and website windows: their boxes and lists, the
// buttons a user presses, and a layout in which no control leaves its window or covers another.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <string>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/ProgramState.h"
#include "platform/WindowOpener.h"
#include "platform/RecordFile.h"
#include "reports/LeagueWebsite.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"
#include "reports/windows/LeagueReportWindows.h"
#include "stats/GameFilm.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"

namespace gv {
namespace {

// Every shown control inside the window and, frames aside, none covering another.
void ExpectTidyLayout(QWidget& window) {
  // Only direct children are taken, because geometry() is relative to a widget's parent: theirs is
  // in the window's own coordinates and can be compared with rect() and with one another. Hidden
  // and unnamed children are passed over.
  QList<QWidget*> controls;
  for (QWidget* c : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!c->isVisible() || c->objectName().isEmpty()) continue;
    EXPECT_TRUE(window.rect().contains(c->geometry())) << c->objectName().toStdString();
    if (!qobject_cast<QGroupBox*>(c)) controls << c;
  }
  // The inner loop starts one past the outer, so each pair is tested once: three controls give
  // 0-1, 0-2 and 1-2. Controls that merely touch edge to edge do not intersect.
  for (int i = 0; i < controls.size(); ++i)
    for (int j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
          << controls[i]->objectName().toStdString() << " and " << controls[j]->objectName().toStdString();
}

class LeagueReportWindowsTest : public ::testing::Test {
 protected:
  // The league folder is named before LoadLeague, which takes no path of its own. The score
  // records are added last, into the fixture's own folder, so the windows opened by the tests have
  // a played game to list.
  void SetUp() override {
    test::WriteFixtureLeague(2);
    ResetProgramState();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    LoadLeague();
    RegisterLeagueReportWindows();
    RecordFile file(std::string(test::FixtureLeagueFolder) + "SCORES", ScoreRecord::RecordLength);
    ScoreRecord r;
    r.TeamNumber = 1;
    r.OpponentNumber = 2;
    r.Week = 2;
    r.BoxNumber = 1;
    file.WriteFreshRecord(1, r);
    // A game is stored twice, once from each side: record 1 has team 1 against team 2, record 2
    // has team 2 against team 1, with the same week and box number. The lists below must still
    // show it as one week and one game.
    std::swap(r.TeamNumber, r.OpponentNumber);
    file.WriteFreshRecord(2, r);
    file.Flush();
  }
};

TEST_F(LeagueReportWindowsTest, WeekReportsBoxesFilterButtonsAndAWeeksReport) {
  ASSERT_TRUE(test::OpenAndAct<FBWEEKREPORTS>("FBWEEKREPORTS", [](FBWEEKREPORTS& w) {
    EXPECT_EQ(w.windowTitle(), "Gridvane! ZO Daredizo Week Reports");
    auto* attempts = w.findChild<QLineEdit*>("RNATText");
    ASSERT_NE(attempts, nullptr);
    EXPECT_EQ(attempts->text(), "35");
    // The button swaps in another set of minimums, seen here in the rushing attempts going from 35
    // to 30.
    w.findChild<QPushButton*>("Command2")->click();
    EXPECT_EQ(attempts->text(), "30");
    w.findChild<QPushButton*>("CLEARCOMMAND")->click();
    for (const char* name : {"RUSHText", "RNATText", "RNTDText", "RECText", "CANOText", "CATDText", "PASSText",
                             "PACMText", "PATDText", "TKText", "INNOText", "SKText", "FGText", "KRText", "PRText"})
      EXPECT_TRUE(w.findChild<QLineEdit*>(name)->text().isEmpty()) << name;
    // Typed keys make the line edit send textEdited, which setText does not, so this goes the way
    // a user's typing goes. The minimum must arrive in the shared WeekReports state as the text
    // "12".
    QTest::keyClicks(w.findChild<QLineEdit*>("TKText"), "12");
    EXPECT_EQ(WeekReports.Minimums[static_cast<int>(WeekMinimum::Tackles)], "12");

    auto* weeks = w.findChild<QListWidget*>("List1");
    ASSERT_EQ(weeks->count(), 1);
    EXPECT_EQ(weeks->item(0)->text(), " 2-Week");
    ExpectTidyLayout(w);
    ClearOpenedWindowRequests();
    const QRect rect = weeks->visualItemRect(weeks->item(0));
    // Mouse events for an item view go to its viewport, and visualItemRect gives the row in
    // viewport coordinates, so the two belong together. The single click picks the week before the
    // double click asks for its report.
    QTest::mouseClick(weeks->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(weeks->viewport(), Qt::LeftButton, {}, rect.center());
  }));
  // Report and the written file outlast the window, so both are checked after it has closed.
  EXPECT_EQ(Report.ReportKind, "WEEK");
  EXPECT_EQ(test::ReadHostFile("tolvenmark-data/football/Seasons/Fixture League/TEMPGRV.TXT").substr(0, 8), "  2-Week");
}

TEST_F(LeagueReportWindowsTest, QuickReportListsGamesAndBuildsTheTickedSections) {
  ASSERT_TRUE(test::OpenAndAct<FbQuickLeagueReport>("FbQuickLeagueReport", [](FbQuickLeagueReport& w) {
    EXPECT_EQ(w.windowTitle(), "Quick League Report");
    auto* games = w.findChild<QListWidget*>("BoxList");
    ASSERT_EQ(games->count(), 1);
    EXPECT_TRUE(games->item(0)->text().startsWith("Week 2 "));
    // Every section is unticked before one is ticked, so the report can be recognised by its
    // opening alone, whatever boxes the window ticks by itself.
    for (const char* name : {"StandingsCheck", "PreviousDayScoresCheck", "BoxScoreCheck", "UpcomngGamesCheck",
                             "LeadersCheck"})
      w.findChild<QCheckBox*>(name)->setChecked(false);
    w.findChild<QCheckBox*>("UpcomngGamesCheck")->setChecked(true);
    ExpectTidyLayout(w);
    w.findChild<QPushButton*>("ViewReportCommand")->click();
  }));
  EXPECT_EQ(Report.ReportKind, "QUICKLEAGUE");
  const std::string report = test::ReadHostFile("tolvenmark-data/football/Seasons/Fixture League/TEMPGRV.TXT");
  // Sixteen characters are the two of the line end and the fourteen of the heading.
  EXPECT_EQ(report.substr(0, 16), "\r\nUpcoming Games");
}

TEST_F(LeagueReportWindowsTest, WebsiteListsItsChoicesAndBuilds) {
  // The closing offer to open the home page is declined here (the no-browser test opens it).
  test::Messages().answers.push_back(MsgAnswer::No);
  ASSERT_TRUE(test::OpenAndAct<FBCREATEWEBSITE>("FBCREATEWEBSITE", [](FBCREATEWEBSITE& w) {
    EXPECT_EQ(w.windowTitle(), "Create League Website");
    auto* games = w.findChild<QComboBox*>("GameList");
    auto* sked = w.findChild<QComboBox*>("SkedList");
    ASSERT_EQ(games->count(), 7);
    EXPECT_EQ(games->itemText(0), "None");
    EXPECT_EQ(games->itemText(6), "All Games");
    // Past entry 0 the index is the week number: entry 1 starts with week 1 and entry 20 with week
    // 20, which makes 21 entries.
    ASSERT_EQ(sked->count(), 21);
    EXPECT_EQ(sked->itemText(1), "Start with week 1");
    EXPECT_EQ(sked->itemText(20), "Start with week 20");
    EXPECT_EQ(games->currentIndex(), 0);
    // setCurrentIndex sends currentIndexChanged but not activated, so the shared Website state is
    // expected to follow a change made by code too.
    games->setCurrentIndex(6);
    EXPECT_EQ(Website.GameListIndex, 6);
    ExpectTidyLayout(w);
    w.findChild<QPushButton*>("Command1")->click();
    EXPECT_FALSE(w.isVisible());
  }));
  EXPECT_EQ(test::Messages().log.back().title, "Website finished!");
  EXPECT_EQ(test::Messages().log.back().text.rfind("Website finished!", 0), 0u);
  EXPECT_FALSE(test::ReadHostFile("tolvenmark-data/football/Seasons/Fixture League/WEBSITE/box1.htm").empty());
}

}  // namespace
}  // namespace gv
