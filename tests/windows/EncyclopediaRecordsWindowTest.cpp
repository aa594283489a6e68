// The encyclopedia window's record tabs and printout on the screen: the player record book in
// its three grids, the career leaders' grid and its columns, "View/Print" opening the report
// window, and two seasons added to the encyclopedia of the running program's league found
// again as a summed career and as a record.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <string>

#include "history/EncyclopediaAdd.h"
#include "history/EncyclopediaFiles.h"
#include "history/EncyclopediaState.h"
#include "history/windows/EncyclopediaWindows.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainScreenState.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "players/CareerRecords.h"
#include "platform/ReportText.h"
#include "reports/windows/STATREPORT.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

// Puts known rushing seasons into the encyclopedia, opens its window and reads the grids cell by
// cell. Two tests write a small player file directly, while the third changes a league player,
// saves his team and runs the add command twice. In each case the data must be stored before the
// window opens, and the search button is pressed before a grid is read. Small helpers find child
// widgets, choose tabs and look up the first entry under a record category.
class EncyclopediaRecordsWindowTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    messages_ = &UseHeadlessServices();
    test::SetScreen(1920, 1080);
    Folders.ProgramFolder = "C:\\.gridvane";
    // The folder is made and entered before the settings are initialized and saved.
    MakeFolder(Folders.ProgramFolder);
    ChDir(Folders.ProgramFolder);
    InitializeProgramSettings();
    ProgramSettings.OpeningScreen = 0;
    SaveProgramSettings();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    SharedScreen.EncyclopediaFolder = "C:\\tolvenmark-data\\football";
    RegisterEncyclopediaWindows();
    RegisterStatReportWindow();
  }
  void TearDown() override { ClearRegisteredWindows(); }

  // Stores two one-season runners whose order depends on the column: Ten leads in attempts and
  // yards, Five in the longest run, 25 against 20.
  static void WriteRunners() {
    RecordFile file(EncyclopediaFilePath(""), PlayerRecordLength);
    const struct { const char* name; int att, yds, lg; } runners[] = {{"Ten,Carries", 10, 45, 20}, {"Five,Carries", 5, 30, 25}};
    for (const auto& r : runners) {
      EncyclopediaGroup g;
      g.Id.FullName = PadField(r.name, 20);
      g.Id.ShortName = PadField(r.name, 10);
      g.Id.TeamNumber = 1;
      g.Id.Age = 25;
      g.Id.OffensePosition = "RB   ";
      g.Ratings.TeamAbbreviation = "BOS";
      // Seasons are stored as an offset from 1850, so 130 stands for 1980.
      g.Real.SeasonYearOffset = 130;
      // Both statistic sets get the same line, so the expected leaders don't depend on which set
      // the window shows.
      for (PlayerSeasonStats* s : {&g.Real, &g.Replay}) {
        s->Games = 12;
        s->RushAttempts = static_cast<int16_t>(r.att);
        s->RushYards = static_cast<int16_t>(r.yds);
        s->RushLong = static_cast<int16_t>(r.lg);
      }
      AppendEncyclopediaGroup(file, g);
    }
    ASSERT_TRUE(file.Flush());
  }
  HeadlessMessages* messages_ = nullptr;
};

template <class W>
W* Child(QWidget& window, const QString& name) {
  // A missing widget is recorded as a failure but null is still returned, so a caller that must
  // stop needs its own assertion.
  W* child = window.findChild<W*>(name);
  EXPECT_NE(child, nullptr) << name.toStdString();
  return child;
}

std::string Cell(QTableWidget* grid, int row, int col) {
  // A table cell that was never filled has no item, and it is read here as empty text.
  const QTableWidgetItem* item = grid->item(row, col);
  return item ? item->text().toStdString() : std::string();
}

// The first entry under a category of a record grid on the screen: its value and name.
std::pair<std::string, std::string> Leader(QTableWidget* grid, const std::string& category) {
  // Row 0 is the heading, and stopping one row early keeps the row below a category inside the
  // grid. Category cells end in a space, which the comparison adds; an unknown category gives an
  // empty pair.
  for (int r = 1; r + 1 < grid->rowCount(); ++r)
    if (Cell(grid, r, 1) == category + " ") return {Cell(grid, r + 1, 0), Trim(Cell(grid, r + 1, 1))};
  return {};
}

void Refresh(QWidget& w) { QTest::mouseClick(Child<QPushButton>(w, "SEARCHVIEWCommand"), Qt::LeftButton); }

void ChooseTab(QWidget& w, int tab) {
  Child<QTabBar>(w, "EncTab")->setCurrentIndex(tab);
  // Handles pending events, so that showing and hiding caused by the tab change is settled before
  // visibility is checked.
  QApplication::processEvents();
}

TEST_F(EncyclopediaRecordsWindowTest, RecordTabsShowTheirGridsHeadingsAndColumns) {
  WriteRunners();
  const bool ok = test::OpenAndAct<FBENCYCLOPEDIA>("FBENCYCLOPEDIA", [](FBENCYCLOPEDIA& w) {
    ChooseTab(w, 2);
    Refresh(w);
    const char* headings[] = {"Offense", "Defense", "Special"};
    for (int i = 0; i < 3; ++i) {
      auto* grid = Child<QTableWidget>(w, QStringLiteral("RecordGrid%1").arg(i));
      ASSERT_NE(grid, nullptr);
      EXPECT_TRUE(grid->isVisible());
      EXPECT_EQ(Cell(grid, 0, 1), headings[i]);
    }
    // The ordinary result grid gives way to the three record grids on this tab.
    EXPECT_FALSE(Child<QTableWidget>(w, "Grid")->isVisible());
    EXPECT_EQ(Child<QLabel>(w, "MatchesLabel")->text(), " Record Book ");
    EXPECT_TRUE(Child<QPushButton>(w, "ViewPrintCommand")->isEnabled());
    EXPECT_EQ(Leader(Child<QTableWidget>(w, "RecordGrid0"), "Rushing - Attempts"),
              (std::pair<std::string, std::string>{"10", "Ten,Carries"}));

    ChooseTab(w, 4);
    auto* leaders = Child<QTableWidget>(w, "RecordGrid6");
    ASSERT_NE(leaders, nullptr);
    // Each runner has only one season, so his career yards equal his season yards, and 45 leads
    // over 30.
    EXPECT_TRUE(leaders->isVisible());
    EXPECT_EQ(Cell(leaders, 0, 1), "Career Leaders");
    EXPECT_EQ(Leader(leaders, "Rushing - Yards"), (std::pair<std::string, std::string>{"45", "Ten,Carries"}));
    // The shares add up to 1.42, so the columns together are wider than the grid. At a width of
    // 1000 the first is 120 and the last 500, with two pixels allowed for rounding.
    const double shares[] = {0.12, 0.57, 0.11, 0.12, 0.5};
    for (int c = 0; c < 5; ++c) EXPECT_NEAR(leaders->columnWidth(c), shares[c] * leaders->width(), 2.0) << c;
    // Centred on the tab control.
    auto* tabControl = Child<QWidget>(w, "EncTabControl");
    // Both centres are mapped to window coordinates, since the grid and the tab control may have
    // different parents.
    const int middle = leaders->mapTo(&w, QPoint(leaders->width() / 2, 0)).x();
    EXPECT_NEAR(middle, tabControl->mapTo(&w, QPoint(tabControl->width() / 2, 0)).x(), 2);
  });
  EXPECT_TRUE(ok);
}

TEST_F(EncyclopediaRecordsWindowTest, ViewPrintOnThePlayersTabOpensTheReportWindowOnThePrintout) {
  WriteRunners();
  const bool ok = test::OpenAndAct<FBENCYCLOPEDIA>("FBENCYCLOPEDIA", [](FBENCYCLOPEDIA& w) {
    ChooseTab(w, 0);
    Refresh(w);
    // One heading row and the two runners.
    ASSERT_EQ(Child<QTableWidget>(w, "Grid")->rowCount(), 3);
    bool found = false;
    // The report window is opened by the button, so its labels are searched in a nested callback
    // while it is on the screen.
    const bool shown = test::ActWhenShown<STATREPORT>(
        [&found](STATREPORT& report) {
          for (QLabel* label : report.findChildren<QLabel*>())
            if (label->isVisible() && label->text().contains(QStringLiteral("Ten,Carries"))) found = true;
        },
        [&w] { QTest::mouseClick(Child<QPushButton>(w, "ViewPrintCommand"), Qt::LeftButton); });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(found);
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(Report.ReportKind, "DATABASE");
  // The printout is also checked as a file in the league folder, after both windows are done.
  const auto text = ReadFileBytes(std::string(test::FixtureLeagueFolder) + "TEMPGRV.TXT");
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("Ten,Carries"), std::string::npos);
}

TEST_F(EncyclopediaRecordsWindowTest, TwoAddedSeasonsGiveASummedCareerAndARecord) {
  // One runner of the league is given a season no other player comes near.
  LoadLeague();
  test::LoadTeamInto(1, 1);
  const int year = League.SlotTeam[1].SeasonYear;
  constexpr int p = 1;
  const std::string name = Trim(League.SlotPlayerIds[1][p].FullName);
  ASSERT_FALSE(name.empty());
  // A reference into slot 1: the changes stay in memory until SaveTeamFrom writes the team.
  PlayerSeasonStats& replay = League.SlotPlayerStats[ReplayStatSet][1][p];
  replay.Games = 14;
  replay.RushAttempts = 400;
  replay.RushYards = 1800;
  replay.RushLong = 60;
  if (Trim(League.SlotPlayerIds[1][p].OffensePosition).empty()) League.SlotPlayerIds[1][p].OffensePosition = "RB   ";
  League.SlotTeam[1].Wins = 9;
  League.SlotTeam[1].Losses = 7;
  test::SaveTeamFrom(1, 1);

  // Two seasons of the league go into the encyclopedia.
  const auto addSeason = [] {
    // The add state is loaded before the selection and the two choices are set, since
    // AddDataCommand works from them. Only player data is added.
    LoadAddEncyclopediaWindow();
    SelectAllAddFolders(true);
    Encyclopedia.AddPlayerDataChecked = true;
    Encyclopedia.AddTeamDataChecked = false;
    return AddDataCommand();
  };
  ASSERT_EQ(addSeason(), AddDataResult::Added);
  test::LoadTeamInto(1, 1);
  // The team's year and the year offset of each player's real line move on together. The replay
  // line keeps its 400 attempts, so the second season repeats the first under a new year.
  League.SlotTeam[1].SeasonYear = static_cast<int16_t>(year + 1);
  for (int k = 1; k <= RosterSize; ++k) League.SlotPlayerStats[RealStatSet][1][k].SeasonYearOffset += 1;
  test::SaveTeamFrom(1, 1);
  ASSERT_EQ(addSeason(), AddDataResult::Added);
  // Loads the league again after the year change was saved, before the window is opened on it.
  LoadLeague();

  const bool shown = test::ActWhenShown<FBENCYCLOPEDIA>(
      [&](FBENCYCLOPEDIA& w) {
        // The career view builds the careers and sums his two seasons.
        auto* view = Child<QComboBox>(w, "SeasonCareerList");
        // Setting the index in code doesn't emit activated, which Qt sends only for a user's
        // choice, so the test emits it by hand.
        view->setCurrentIndex(1);
        emit view->activated(1);
        Child<QLineEdit>(w, "NAMEText")->setText(QString::fromStdString(name));
        Refresh(w);
        auto* grid = Child<QTableWidget>(w, "Grid");
        // The name filter leaves the heading and a single row, because both seasons are merged
        // into one career.
        ASSERT_EQ(grid->rowCount(), 2);
        EXPECT_EQ(Trim(Cell(grid, 1, 2)), name);
        // Attempts and yards are summed, 400 + 400 and 1800 + 1800, but the longest run stays at
        // 60 because it is a maximum.
        EXPECT_EQ(Cell(grid, 1, 4), "800");
        EXPECT_EQ(Cell(grid, 1, 5), "3600");
        EXPECT_EQ(Cell(grid, 1, 7), "60");
        // The career view hides this column by giving it no width.
        EXPECT_EQ(grid->columnWidth(3), 0);
        EXPECT_GT(Careers.CareerRecordCount[1], 0);
        EXPECT_GT(FileLength(EncyclopediaFilePath("-Career-TOT")), 0);

        // The record book leads with his seasons.
        Child<QLineEdit>(w, "NAMEText")->clear();
        ChooseTab(w, 2);
        Refresh(w);
        // The record book ranks single seasons, so it shows 400 here, while the career leaders
        // below show the sum of 800.
        EXPECT_EQ(Leader(Child<QTableWidget>(w, "RecordGrid0"), "Rushing - Attempts"),
                  (std::pair<std::string, std::string>{"400", name}));
        ChooseTab(w, 4);
        EXPECT_EQ(Leader(Child<QTableWidget>(w, "RecordGrid6"), "Rushing - Attempts"),
                  (std::pair<std::string, std::string>{"800", name}));
      },
      [] { RunMenuCommand("ENCYCLOPEDIA"); });
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace gv
