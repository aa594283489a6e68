// The roster window's "Stats" and "History" tabs and its photo row on the screen: the passing
// grid's lines and its row click, the grids' places and totals, the injuries list, the
// history grid with its lists and header sort, and the photo places with their click.
#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "mainwindow/MainScreenState.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/RosterStatPanels.h"
#include "roster/RosterWindow.h"
#include "roster/windows/ROSTERFORM.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

// Opens the real roster window on a fixture league and checks what its tabs show and what clicks
// in them do. The league, settings and session are globals that the window reads as it builds a
// panel, so a test changes them first and then picks a tab or list row to have the panel built
// from them. Roster data sits in team slot 1, and checks read it back from there. The player
// window is replaced by a note-taker, so a click can be judged by the player numbers it left
// behind.
constexpr int Team = 1;
constexpr int OtherTeam = 2;
// Zero-based places in the ROSTERTAB strip, as setCurrentIndex takes them; a tab put in before
// them shifts both.
constexpr int StatsTab = 19;
constexpr int HistoryTab = 20;

class RosterStatViewsWindowTest : public test::LeagueFixture {
 protected:
  // The league folder must be set before the team is loaded, and the renamed team is saved back so
  // that opening the window later still meets Boston and BOS. The same two names go into the
  // season records of the history test.
  void SetUp() override {
    test::LeagueFixture::SetUp();
    UseHeadlessServices();
    test::SetScreen(1920, 1080);
    InitializeProgramSettings();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    test::LoadTeamInto(Team, 1);
    TeamRecord& team = League.SlotTeam[1];
    team.LocationName = "Boston";
    team.Abbreviation = "BOS";
    team.TeamType = "P";
    test::SaveTeamFrom(Team, 1);
    League.TeamCityNames[Team] = "Boston";
    ProgramSettings.RosterStatsOption = 1;
    ProgramSettings.RosterPhotos = 1;
    Session.GameSessionActive = "N";
    RegisterRosterWindow();
    // The player window stands in as a note of the player it was opened for.
    PlayerWindowOpenedFor().clear();
    RegisterWindow("PLAYERFORM", {[] { PlayerWindowOpenedFor().push_back(League.CurrentPlayerIndex); }, [] { return false; }});
    ClearOpenedWindowRequests();
  }
  // A function-local static lets the captureless lambda registered for PLAYERFORM reach the list.
  // It outlives a single test, which is why SetUp empties it.
  static std::vector<int>& PlayerWindowOpenedFor() {
    static std::vector<int> players;
    return players;
  }
  // Session is global, so a "Y" set in the totals test must not reach the next test.
  void TearDown() override {
    Session.GameSessionActive = "N";
    ClearRegisteredWindows();
  }

  // Runs the checks inside the open window. The tests also expect the returned bool to be true,
  // because checks in a callback that never ran could not fail.
  static bool WhileShown(const std::function<void(ROSTERFORM&)>& act) {
    return test::ActWhenShown<ROSTERFORM>(act, [] { OpenRosterForTeam(Team); });
  }
  // A player of the team shown, other than `not`.
  static int TeamPlayer(int skip = 0) {
    // Roster slots count from 1, so 0 is free to mean "nobody found", and a skip of 0 leaves
    // nobody out. Slot 1 must already hold the team.
    for (int p = 1; p <= RosterSize; ++p)
      if (p != skip && League.SlotPlayerIds[1][p].TeamNumber == Team) return p;
    return 0;
  }
  // Okafor's passing line: 20 of 30, 250 yards, long 40, 2 bad, 3 of 25+, 1 interception,
  // 2 touchdowns, 3 sacks, made in memory for the window's team.
  static void MakeOkafor(int p) {
    League.PlayerShortNames[1][p] = "Okafor,D";
    PlayerSeasonStats& l = League.SlotPlayerStats[RealStatSet][1][p];
    // Starting from an empty line keeps fixture figures out of the fields that are not set below.
    // Nothing is saved, so this has to run while the window is open and before the tab change that
    // builds the grid.
    l = PlayerSeasonStats{};
    l.PassCompletions = 20;
    l.PassAttempts = 30;
    l.PassYards = 250;
    l.PassLong = 40;
    l.BadPasses = 2;
    l.Passes25Plus = 3;
    l.PassInterceptions = 1;
    l.PassTouchdowns = 2;
    l.TimesSacked = 3;
  }
};

template <class W>
W* Child(QWidget& window, const QString& name) {
  // The search goes through the whole widget tree by object name. A miss is recorded as a failure
  // but null is still returned, as EXPECT does not stop the test.
  W* child = window.findChild<W*>(name);
  EXPECT_NE(child, nullptr) << name.toStdString();
  return child;
}
QTableWidget* StatGrid(QWidget& w, int i) { return Child<QTableWidget>(w, QStringLiteral("StatGrid(%1)").arg(i)); }
QTableWidget* TotalsGrid(QWidget& w, int i) {
  return Child<QTableWidget>(w, QStringLiteral("StatHeaderGrid(%1)").arg(i));
}

int RowWithText(QTableWidget* grid, int col, const QString& start) {
  // Row 0 is the header, so the search starts at 1 and a hit is above 0. Cells without an item are
  // passed over, and -1 means no match.
  for (int r = 1; r < grid->rowCount(); ++r)
    if (grid->item(r, col) != nullptr && grid->item(r, col)->text().startsWith(start)) return r;
  return -1;
}

// The team label's text or back colour, as the grids take it.
QColor TeamColour(bool text) {
  const FormControl& team = RosterWindow.Controls.At("TeamButton");
  // The colour is packed with red in the lowest byte: 0x0000FF gives QColor(255, 0, 0) and
  // 0xFF0000 gives blue. A negative value is no such packed colour, yet the masks would still turn
  // it into one, hence the check.
  const int32_t c = text ? team.ForeColor : team.BackColor;
  EXPECT_GE(c, 0);
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void ClickCell(QTableWidget* grid, int row, int col) {
  // The cell must have an item. Scrolling comes first because visualItemRect answers in viewport
  // coordinates, and the centre of a row out of sight would lie outside the viewport that gets the
  // click.
  grid->scrollToItem(grid->item(row, col));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, col)).center());
}

void ChooseRow(QComboBox* box, int row) {
  // Qt sends activated for a user's choice but not for setCurrentIndex, so the signal is emitted
  // by hand. That also makes choosing the row that is already current count as a choice.
  box->setCurrentIndex(row);
  emit box->activated(row);
}

TEST_F(RosterStatViewsWindowTest, OffensePanelShowsThePassingLinesAndARowOpensThePlayer) {
  int okafor = 0;
  const bool shown = WhileShown([&](ROSTERFORM& w) {
    okafor = TeamPlayer();
    ASSERT_NE(okafor, 0);
    // The figures go in before the tab is chosen, since the tab change fills the passing grid from
    // them.
    MakeOkafor(okafor);
    Child<QTabBar>(w, QStringLiteral("ROSTERTAB"))->setCurrentIndex(StatsTab);
    EXPECT_TRUE(Child<QWidget>(w, QStringLiteral("StatPicture"))->isVisible());
    EXPECT_FALSE(Child<QWidget>(w, QStringLiteral("Grid"))->isVisible());
    auto* list = Child<QComboBox>(w, QStringLiteral("StatPictureList"));
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->currentText(), "Offense");
    QTableWidget* passing = StatGrid(w, 1);
    ASSERT_TRUE(passing->isVisible());
    // A whole line of the table is the text of one cell, so the spaces are part of what is
    // checked: they keep the headings above the figures.
    EXPECT_EQ(passing->item(0, 0)->text(),
              "Passing          Cmp  Att    C%  Yds  Avg  Lg  Bd 25  In    I%  TD   TD%  Sk  Rate");
    // The header row in the team label's colours, the totals grid too.
    EXPECT_EQ(passing->item(0, 0)->background().color(), TeamColour(false));
    EXPECT_EQ(passing->item(0, 0)->foreground().color(), TeamColour(true));
    EXPECT_TRUE(TotalsGrid(w, 1)->styleSheet().contains(TeamColour(false).name()));
    const int row = RowWithText(passing, 0, QStringLiteral("Okafor,D"));
    ASSERT_GT(row, 0);
    // The derived figures are 20 / 30 = 66.7 percent, 250 / 20 = 12.5 yards per completion, 1 / 30
    // = 3.3 and 2 / 30 = 6.7 percent. The rating adds 1.833 for completions, 1.333 for yards,
    // 1.333 for touchdowns and 1.542 for interceptions; 6.042 / 6 * 100 gives 100.7.
    EXPECT_EQ(passing->item(row, 0)->text(),
              "Okafor,D          20   30  66.7  250 12.5  40   2  3   1   3.3   2   6.7   3 100.7");
    // The header row opens nothing; Okafor's row opens his player window.
    ClickCell(passing, 0, 0);
    EXPECT_TRUE(PlayerWindowOpenedFor().empty());
    ClickCell(passing, row, 0);
    // Comparing the whole list also proves that the click opened the window once, not twice.
    EXPECT_EQ(PlayerWindowOpenedFor(), std::vector<int>{okafor});
  });
  EXPECT_TRUE(shown);
}

TEST_F(RosterStatViewsWindowTest, OffenseGridsStandSideBySideAndTotalsHideDuringASession) {
  const bool shown = WhileShown([](ROSTERFORM& w) {
    Child<QTabBar>(w, QStringLiteral("ROSTERTAB"))->setCurrentIndex(StatsTab);
    // rect() starts at (0, 0), so the contains check below takes each grid's geometry as relative
    // to the picture.
    const QRect picture = Child<QWidget>(w, QStringLiteral("StatPicture"))->rect();
    std::vector<QRect> grids;
    for (int i = 1; i <= 4; ++i) {
      QTableWidget* g = StatGrid(w, i);
      ASSERT_TRUE(g->isVisible()) << i;
      EXPECT_TRUE(TotalsGrid(w, i)->isVisible()) << i;
      // The totals stand directly under their grid, as wide as it.
      EXPECT_EQ(TotalsGrid(w, i)->geometry().top(), g->geometry().bottom() + 1) << i;
      EXPECT_EQ(TotalsGrid(w, i)->width(), g->width()) << i;
      EXPECT_TRUE(picture.contains(g->geometry())) << i;
      grids.push_back(g->geometry());
    }
    // Grids that the chosen panel does not use still exist under their names and are merely
    // hidden.
    for (int i = 5; i <= RosterStatGridCount; ++i) EXPECT_FALSE(StatGrid(w, i)->isVisible()) << i;
    // Rushing, receiving and fumbles share a top and follow each other without overlap.
    for (std::size_t k = 2; k < 4; ++k) {
      // The vector counts from 0, so grids[1] is StatGrid(2). The loop holds StatGrid(3) and
      // StatGrid(4) against its top, and each against the right edge of its left neighbour.
      EXPECT_EQ(grids[k].top(), grids[1].top()) << k;
      EXPECT_GT(grids[k].left(), grids[k - 1].right()) << k;
    }
    EXPECT_GT(grids[1].top(), TotalsGrid(w, 1)->geometry().bottom());
    // The window's own statistics choice rebuilds the panel, now in a session: no totals.
    Session.GameSessionActive = "Y";
    // Row 0 is already current, so the emitted signal alone causes the rebuild. The session flag
    // has to be "Y" before it, as the totals are shown or hidden during that rebuild.
    ChooseRow(Child<QComboBox>(w, QStringLiteral("StatPictureList")), 0);
    for (int i = 1; i <= 4; ++i) {
      EXPECT_TRUE(StatGrid(w, i)->isVisible()) << i;
      EXPECT_FALSE(TotalsGrid(w, i)->isVisible()) << i;
    }
    Session.GameSessionActive = "N";
  });
  EXPECT_TRUE(shown);
}

TEST_F(RosterStatViewsWindowTest, InjuriesListShowsItsColumnsAndItsRowsOpenNothing) {
  const bool shown = WhileShown([](ROSTERFORM& w) {
    const int hurt = TeamPlayer();
    ASSERT_NE(hurt, 0);
    // Clearing the other injuries leaves one hurt player, so the row found by its text must be
    // his. This too precedes the tab and list choice that fills the grid.
    for (int p = 1; p <= RosterSize; ++p) League.SlotPlayerIds[1][p].CurrentInjury = 0;
    League.SlotPlayerIds[1][hurt].CurrentInjury = 3;
    Child<QTabBar>(w, QStringLiteral("ROSTERTAB"))->setCurrentIndex(StatsTab);
    ChooseRow(Child<QComboBox>(w, QStringLiteral("StatPictureList")), 3);
    QTableWidget* grid = StatGrid(w, 1);
    ASSERT_TRUE(grid->isVisible());
    ASSERT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->item(0, 1)->text(), "Injuries");
    const int row = RowWithText(grid, 2, QStringLiteral("Injured-3 games"));
    ASSERT_GT(row, 0);
    // The name is held in code page 1252 and the cell's text is turned into UTF-8, so the name is
    // converted before the two are compared.
    EXPECT_EQ(grid->item(row, 1)->text().toStdString(), Cp1252ToUtf8(League.SlotPlayerIds[1][hurt].FullName));
    // The three columns share the grid's width.
    EXPECT_NEAR(grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2), grid->width(), 2);
    EXPECT_FALSE(TotalsGrid(w, 1)->isVisible());
    for (int i = 2; i <= RosterStatGridCount; ++i) EXPECT_FALSE(StatGrid(w, i)->isVisible()) << i;
    ClickCell(grid, row, 1);
    EXPECT_TRUE(PlayerWindowOpenedFor().empty());
  });
  EXPECT_TRUE(shown);
}

TEST_F(RosterStatViewsWindowTest, HistoryTabListsTheSeasonsAndItsListsAndHeaderWork) {
  SharedScreen.EncyclopediaFolder = "C:\\tolvenmark-data\\football";
  MakeFolder("C:\\tolvenmark-data");
  MakeFolder(SharedScreen.EncyclopediaFolder);
  ProgramSettings.EncyclopediaNames[1] = "Gridbook";
  ProgramSettings.EncyclopediaNames[2] = "Oldbook";
  ProgramSettings.CurrentEncyclopedia = 1;
  const std::string path = SharedScreen.EncyclopediaFolder + "\\Gridbook-Team";
  // A file left from an earlier run could hold more seasons and upset the row count.
  DeleteFile(path);
  {
    // The inner block ends the RecordFile's life before the window opens and reads the same path.
    // The path must carry the name of encyclopedia 1, the current one.
    RecordFile file(path, TeamRecord::RecordLength);
    // Neither the years nor the wins are in order, and the two sort differently: by year 1985,
    // 1988, 1990; by wins 1985 (11), 1990 (9), 1988 (4). File order can therefore pass for
    // neither.
    const int years[] = {1990, 1985, 1988};
    const int wins[] = {9, 11, 4};
    for (int k = 0; k < 3; ++k) {
      TeamRecord r;
      r.SeasonYear = static_cast<int16_t>(years[k]);
      r.LocationName = "Boston";
      r.Abbreviation = "BOS";
      r.Wins = static_cast<uint8_t>(wins[k]);
      r.Losses = static_cast<uint8_t>(16 - wins[k]);
      // Records are numbered from 1, hence k + 1.
      file.WriteFreshRecord(k + 1, r);
    }
    ASSERT_TRUE(file.Flush());
  }
  const bool shown = WhileShown([](ROSTERFORM& w) {
    Child<QTabBar>(w, QStringLiteral("ROSTERTAB"))->setCurrentIndex(HistoryTab);
    auto* grid = Child<QTableWidget>(w, QStringLiteral("HistoryGrid"));
    ASSERT_TRUE(grid->isVisible());
    EXPECT_FALSE(Child<QWidget>(w, QStringLiteral("Grid"))->isVisible());
    auto* views = Child<QComboBox>(w, QStringLiteral("HistoryGridList"));
    auto* books = Child<QComboBox>(w, QStringLiteral("EncyclopediaList"));
    EXPECT_TRUE(views->isVisible());
    EXPECT_TRUE(books->isVisible());
    EXPECT_EQ(books->currentText(), "Gridbook");
    EXPECT_EQ(books->itemText(1), "Oldbook");
    // One header row and the three seasons written above.
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->item(0, 2)->text(), "General");
    EXPECT_EQ(grid->item(0, 4)->text(), " Coach");
    // Oldest season first; the header cells take the team label's colours.
    EXPECT_EQ(grid->item(1, 1)->text().trimmed(), "1985");
    EXPECT_EQ(grid->item(3, 1)->text().trimmed(), "1990");
    EXPECT_EQ(grid->item(0, 2)->background().color(), TeamColour(false));
    EXPECT_EQ(grid->item(0, 2)->foreground().color(), TeamColour(true));
    // A click on the wins header sorts most wins first.
    ClickCell(grid, 0, 5);
    EXPECT_EQ(grid->item(1, 1)->text().trimmed(), "1985");
    EXPECT_EQ(grid->item(2, 1)->text().trimmed(), "1990");
    EXPECT_EQ(grid->item(3, 1)->text().trimmed(), "1988");
    // Another view.
    ChooseRow(views, 5);
    EXPECT_EQ(grid->item(0, 2)->text(), "Passing");
    EXPECT_EQ(grid->item(0, 15)->text(), " Rate");
    // Another encyclopedia: it becomes current and, without a team file, the grid is its header.
    ChooseRow(books, 1);
    // List rows count from 0 and encyclopedias from 1, so row 1 makes number 2 current.
    EXPECT_EQ(ProgramSettings.CurrentEncyclopedia, 2);
    EXPECT_EQ(grid->rowCount(), 1);
  });
  EXPECT_TRUE(shown);
}

TEST_F(RosterStatViewsWindowTest, PhotoRowShowsPlacesWithNumberIconsAndAPlaceOpensItsPlayer) {
  // No player of the team has a usable photo: every place shows his role's picture and number.
  test::LoadTeamInto(Team, 1);
  for (int p = 1; p <= RosterSize; ++p) League.SlotPlayerRatings[1][p].PhotoFile = "";
  // This change is made before the window opens, so it is saved with the team and not just left in
  // memory.
  test::SaveTeamFrom(Team, 1);
  const bool shown = WhileShown([](ROSTERFORM& w) {
    Child<QTabBar>(w, QStringLiteral("ROSTERTAB"))->setCurrentIndex(0);  // "Off"
    ASSERT_TRUE(Child<QWidget>(w, QStringLiteral("PlayerPhotoBox"))->isVisible());
    // With no places shown, the loop below would check nothing and the click at the end would have
    // no player.
    ASSERT_GT(RosterWindow.PhotosShown, 0);
    for (int k = 1; k <= RosterWindow.PhotosShown; ++k) {
      // Maps a place in the photo row, counted from 1, to the roster slot of the player shown
      // there.
      const int p = RosterWindow.PhotoSlotPlayer[static_cast<std::size_t>(k)];
      auto* picture = Child<QLabel>(w, QStringLiteral("PlayerImage(%1)").arg(k));
      auto* label = Child<QLabel>(w, QStringLiteral("PlayerImageLabel(%1)").arg(k));
      auto* icon = Child<QLabel>(w, QStringLiteral("IconLabel(%1)").arg(k));
      EXPECT_TRUE(picture->isVisible()) << k;
      EXPECT_TRUE(label->isVisible()) << k;
      EXPECT_TRUE(label->text().startsWith(QString::fromStdString(Cp1252ToUtf8(League.PlayerLastNames[1][p])))) << k;
      ASSERT_TRUE(icon->isVisible()) << k;
      const int number = League.SlotPlayerIds[1][p].UniformNumber;
      // Numbers 1 to 99 appear as they are, so 7 gives "7", while 0 is drawn as "00". Other values
      // are not checked.
      if (number >= 1 && number <= 99) { EXPECT_EQ(icon->text(), QString::number(number)) << k; }
      if (number == 0) { EXPECT_EQ(icon->text(), "00") << k; }
      EXPECT_TRUE(picture->geometry().contains(icon->geometry().center())) << k;
    }
    // The row has 20 numbered picture labels; those past the last place in use must stay hidden.
    for (int k = RosterWindow.PhotosShown + 1; k <= 20; ++k)
      EXPECT_FALSE(Child<QLabel>(w, QStringLiteral("PlayerImage(%1)").arg(k))->isVisible()) << k;
    // A click on the first picture opens its player.
    const int first = RosterWindow.PhotoSlotPlayer[1];
    auto* picture = Child<QLabel>(w, QStringLiteral("PlayerImage(1)"));
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
    EXPECT_EQ(PlayerWindowOpenedFor(), std::vector<int>{first});
  });
  EXPECT_TRUE(shown);
}

TEST_F(RosterStatViewsWindowTest, PhotoRowReloadsTheRulesAndKeepsTheTeamOnShow) {
  // A rules record whose one-time roster-limit default has not run: its first load reads team 1
  // through slot 1, while the window shows team 2 there.
  ASSERT_TRUE(LoadLeagueRules());
  LeagueRules.Marker897 = 0;
  // The cleared marker is saved because the window loads the rules again from the record, and a
  // change in memory alone would be lost.
  ASSERT_TRUE(SaveLeagueRules());
  const bool shown = test::ActWhenShown<ROSTERFORM>(
      [](ROSTERFORM& w) {
        Child<QTabBar>(w, QStringLiteral("ROSTERTAB"))->setCurrentIndex(0);
        // The marker going from 0 to 199 proves that the one-time step ran while the window was
        // opened or the tab chosen. Without this check, the team checks below could pass although
        // slot 1 was never disturbed.
        EXPECT_EQ(LeagueRules.Marker897, 199);
        EXPECT_EQ(League.SlotTeamNumber[1], OtherTeam);
        EXPECT_EQ(League.CurrentTeamNumber, OtherTeam);
        ASSERT_GT(RosterWindow.PhotosShown, 0);
        for (int k = 1; k <= RosterWindow.PhotosShown; ++k)
          EXPECT_EQ(League.SlotPlayerIds[1][RosterWindow.PhotoSlotPlayer[static_cast<std::size_t>(k)]].TeamNumber, OtherTeam)
              << k;
      },
      [] { OpenRosterForTeam(OtherTeam); });
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace gv
