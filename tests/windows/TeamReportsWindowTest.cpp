/*
 * Drives the team reports window through the TEAMSTATS menu command with clicks, keys and wheel
 * events. SetUp writes the league, names its teams and replaces the roster report with thirty
 * known lines, which gives the text and scroll checks fixed values to compare.
 * OpenFromTeamStatistics queues a test's callback, runs the command and closes the window if the
 * callback left it open. ProgramSettings.TeamReportStatKind links many of the tests: 0 shows
 * statistics set 1 and 1 shows set 2. Tests that change the screen size clear
 * TeamReportsWindow.Loaded and register the window again before they open it.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SettingsHooks.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "platform/RecordCodec.h"
#include "platform/ReportText.h"
#include "reports/TeamReports.h"
#include "stats/GameFilm.h"
#include "reports/windows/TEAMREPORTS.h"
#include "ModalWindowTesting.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "VisibleText.h"

namespace gv {
namespace {

// Holds the set-up, the opening of the window and the overlap check that the tests share.
class TeamReportsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague();
    Folders.ProgramFolder = DefaultProgramFolder();
    MakeFolder(Folders.ProgramFolder);
    ChDir(Folders.ProgramFolder);
    Folders.DataDrive = "C:";
    CreateDataFolders();
    // Gives the teams predictable names in memory; the box score test looks for "City 2" in its
    // game list.
    for (int t = 1; t <= test::FixtureLeagueTeams; ++t) League.TeamCityNames[t] = "City " + std::to_string(t);
    // Set before the window is registered, because a window is laid out for the screen it is made
    // on.
    Screen(1920, 1080);
    RegisterTeamReportsWindow();
    // The roster report lists the statistics set it was written for, line by line.
    TeamReportHooks.RosterPrint = [](ReportText& out) {
      out.push_back("set " + std::to_string(League.CurrentStatSet));
      for (int k = 2; k <= 30; ++k) out.push_back("line " + std::to_string(k));
    };
  }
  // Works at 15 twips a pixel: 1920 x 1080 becomes 28800 x 16200 twips, with a ratio of about
  // 1.78. The cast keeps the division from being done in integers.
  static void Screen(int px, int py) {
    ScreenMetrics.WidthTwips = px * 15;
    ScreenMetrics.HeightTwips = py * 15;
    WindowLook.ScreenAspectRatio = static_cast<double>(px) / py;
  }
  template <class W>
  static W* Child(QWidget& window, const QString& name) {
    return window.findChild<W*>(name);
  }
  // Opens the window through the main window's "Team Statistics" and acts on it.
  static bool OpenFromTeamStatistics(const std::function<void(TEAMREPORTS&)>& act) {
    bool acted = false;
    // Queued before the command runs, so that it fires from the event loop the open window runs
    // in. It holds references to locals of this function, which is sound only while RunMenuCommand
    // has not returned. If no window is shown, `acted` stays false and the opening counts as
    // failed.
    QTimer::singleShot(0, [&] {
      TEAMREPORTS* window = test::Shown<TEAMREPORTS>();
      if (window == nullptr) return;
      acted = true;
      act(*window);
      // Closes a window the callback left open, so that the command can return.
      if (window->isVisible()) QTest::keyClick(window, Qt::Key_Escape);
    });
    ClearOpenedWindowRequests();
    RunMenuCommand("TEAMSTATS");
    // Looks at the first request, not the last, because a callback may itself open further
    // windows, such as a box score.
    return acted && !OpenedWindowRequests().empty() && OpenedWindowRequests().front() == "TEAMREPORTS";
  }
  // No two visible children of a container overlap (the logos lie inside the header).
  static void ExpectNoOverlap(QWidget& container) {
    // Takes direct children only, so that every geometry is in the container's own coordinates.
    // Hidden widgets and separate windows take no room in the layout and are left out.
    std::vector<QWidget*> children;
    for (QObject* o : container.children())
      if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && !w->isWindow() && w->isVisible()) children.push_back(w);
    auto isLogo = [](const QWidget* w) { return w->objectName().startsWith(QStringLiteral("TeamImage")); };
    for (std::size_t i = 0; i < children.size(); ++i) {
      EXPECT_TRUE(container.rect().contains(children[i]->geometry())) << children[i]->objectName().toStdString();
      for (std::size_t j = i + 1; j < children.size(); ++j) {
        // Tested both ways round, since the order of the children decides which of the pair comes
        // first.
        const bool logoOnHeader =
            (isLogo(children[i]) && children[j]->objectName() == "Label1") ||
            (isLogo(children[j]) && children[i]->objectName() == "Label1");
        if (logoOnHeader) continue;
        EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
            << container.objectName().toStdString() << ": " << children[i]->objectName().toStdString() << " / "
            << children[j]->objectName().toStdString();
      }
    }
  }
};

TEST_F(TeamReportsWindowTest, OpensFromTeamStatisticsWithItsTabsAndViews) {
  const bool opened = OpenFromTeamStatistics([](TEAMREPORTS& window) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Team Reports"));
    auto* tabs = Child<QTabBar>(window, "STATtab");
    ASSERT_NE(tabs, nullptr);
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
    EXPECT_EQ(captions, (QStringList{"Players", "Team", "Roster", "Salaries", "QB Analysis", "Rushing Analysis",
                                     "Receiving Analysis", "Blocking", "Penalties", "Offense Analysis",
                                     "Formation Analysis", "Offensive Depth", "Defensive Depth"}));
    auto* views = Child<QListWidget>(window, "StatPictureList");
    ASSERT_NE(views, nullptr);
    QStringList entries;
    // The four views are addressed by row elsewhere in these tests: 1 is Defense and 2 is Special.
    for (int i = 0; i < views->count(); ++i) entries << views->item(i)->text();
    EXPECT_EQ(entries, (QStringList{"Offense", "Defense", "Special", "Injuries"}));
    auto* teams = Child<QListWidget>(window, "TEAMLIST");
    ASSERT_EQ(teams->count(), test::FixtureLeagueTeams);
    EXPECT_EQ(teams->currentRow(), 0);
    // Row 0 of the team list stands for team 1, and slot 1 must hold the same team.
    EXPECT_EQ(League.SlotTeamNumber[1], 1);
  });
  EXPECT_TRUE(opened);
  // Checked after the window has closed, since it's the closing that sets the number back to 0.
  EXPECT_EQ(League.CurrentTeamNumber, 0) << "E&xit leaves no team chosen";
}

TEST_F(TeamReportsWindowTest, ClickingReplaySavesTheChoiceAndRedrawsTheTab) {
  // Starts from kind 0, so the click on Option2 is a real change, from set 1 to set 2.
  ProgramSettings.TeamReportStatKind = 0;
  const bool opened = OpenFromTeamStatistics([](TEAMREPORTS& window) {
    Child<QTabBar>(window, "STATtab")->setCurrentIndex(RosterTab);
    auto* text = Child<QTableWidget>(window, "TextGrid");
    ASSERT_TRUE(text->isVisible());
    EXPECT_EQ(text->item(0, 0)->text(), QStringLiteral("set 1"));
    QTest::mouseClick(Child<QRadioButton>(window, "Option2"), Qt::LeftButton);
    EXPECT_EQ(ProgramSettings.TeamReportStatKind, 1);
    // The first line is rewritten with the new set, which shows that the report ran again and not
    // only that the button changed.
    EXPECT_EQ(text->item(0, 0)->text(), QStringLiteral("set 2"));
    EXPECT_TRUE(Child<QRadioButton>(window, "Option2")->isChecked());
  });
  ASSERT_TRUE(opened);
  // Reads the settings file from disk, so a choice that was kept only in memory would fail.
  const auto bytes = ReadFileBytes(SettingsFileName());
  ASSERT_TRUE(bytes.has_value());
  // An index of 1036 needs at least 1037 bytes; without this check the next read could run past
  // the end.
  ASSERT_GT(bytes->size(), 1036u);
  EXPECT_EQ(static_cast<uint8_t>((*bytes)[1036]), 1);
}

TEST_F(TeamReportsWindowTest, AWheelNotchScrollsFiveLinesAndATabStartsAtTheTop) {
  const bool opened = OpenFromTeamStatistics([](TEAMREPORTS& window) {
    auto* tabs = Child<QTabBar>(window, "STATtab");
    tabs->setCurrentIndex(RosterTab);
    auto* text = Child<QTableWidget>(window, "TextGrid");
    const QPointF at(text->viewport()->width() / 2.0, text->viewport()->height() / 2.0);
    // An angle delta of 120 is one notch of a common wheel, and a negative value turns it down.
    // The event can live on the stack because sendEvent delivers it at once and doesn't take
    // ownership, which also lets it be sent a second time below.
    QWheelEvent down(at, text->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(text->viewport(), &down);
    // The top line counts from 0: with 5 on top, row 0 of the grid shows the sixth line of the
    // report.
    EXPECT_EQ(TeamReportsWindow.TextTopLine, 5);
    EXPECT_EQ(text->item(0, 0)->text(), QStringLiteral("line 6"));
    QWheelEvent up(at, text->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(text->viewport(), &up);
    EXPECT_EQ(text->item(0, 0)->text(), QStringLiteral("set 1"));
    // Scrolls down again, so that the tab switch has a position other than 0 to reset.
    QApplication::sendEvent(text->viewport(), &down);
    tabs->setCurrentIndex(SalariesTab);
    EXPECT_EQ(TeamReportsWindow.TextTopLine, 0);
  });
  EXPECT_TRUE(opened);
}

TEST_F(TeamReportsWindowTest, TheDefenceViewShowsEightTitledGridsThatDoNotOverlap) {
  const bool opened = OpenFromTeamStatistics([](TEAMREPORTS& window) {
    ProgramSettings.TeamReportStatKind = 1;
    QTest::mouseClick(Child<QRadioButton>(window, "Option2"), Qt::LeftButton);
    auto* views = Child<QListWidget>(window, "StatPictureList");
    views->setCurrentRow(1);
    QTest::mouseClick(views->viewport(), Qt::LeftButton, {}, views->visualItemRect(views->item(1)).center());
    // In the order of the grids: titles[0] belongs to StatGrid(1), hence the i - 1 below.
    const QStringList titles = {"Tackles", "Sacks", "Stuffs", "Interceptions No  Yds   Avg  Lg TD",
                                "Hurries", "Forced Fumbles", "Fumble Recoveries", "Deflections"};
    std::vector<QRect> shown;
    for (int i = 1; i <= StatGridCount; ++i) {
      auto* grid = Child<QTableWidget>(window, QStringLiteral("StatGrid(%1)").arg(i));
      ASSERT_NE(grid, nullptr);
      // The defence view uses eight grids; those above eight must exist but stay hidden.
      if (i > 8) {
        EXPECT_FALSE(grid->isVisible()) << i;
        continue;
      }
      ASSERT_TRUE(grid->isVisible()) << i;
      ASSERT_NE(grid->item(0, 0), nullptr);
      EXPECT_EQ(grid->item(0, 0)->text().trimmed(), titles[i - 1]);
      shown.push_back(grid->geometry());
    }
    // Compares each pair of the eight rectangles once.
    for (std::size_t a = 0; a < shown.size(); ++a)
      for (std::size_t b = a + 1; b < shown.size(); ++b) EXPECT_FALSE(shown[a].intersects(shown[b])) << a << "/" << b;
  });
  EXPECT_TRUE(opened);
}

// The statistics view as it opens: each section grid shows its heading and its first players
// (not a single row), and the Offense/Defense/Special/Injuries list is in sight, every entry
// clickable, with no grid over it.
TEST_F(TeamReportsWindowTest, TheOffenceViewShowsItsGridsRowsAndLeavesItsListInSight) {
  for (const QSize screen : {QSize(1920, 1080), QSize(1280, 800)}) {
    SCOPED_TRACE(screen.width());
    Screen(screen.width(), screen.height());
    TeamReportsWindow.Loaded = false;
    RegisterTeamReportsWindow();
    const bool opened = OpenFromTeamStatistics([](TEAMREPORTS& window) {
      auto* views = Child<QListWidget>(window, "StatPictureList");
      ASSERT_NE(views, nullptr);
      ASSERT_TRUE(views->isVisible());
      for (int i = 0; i < views->count(); ++i) {
        // An item's rectangle is in viewport coordinates while childAt expects those of the
        // window, so the centre is mapped first.
        const QPoint centre = views->viewport()->mapTo(&window, views->visualItemRect(views->item(i)).center());
        QWidget* at = window.childAt(centre);
        // childAt gives the innermost widget at the point, which is normally the list's viewport
        // and not the list, so a descendant of the list is accepted too.
        EXPECT_TRUE(at == views || views->isAncestorOf(at))
            << views->item(i)->text().toStdString() << " is covered by "
            << (at ? at->objectName().toStdString() : std::string("nothing"));
      }
      int grids = 0;
      for (int i = 1; i <= StatGridCount; ++i) {
        auto* grid = Child<QTableWidget>(window, QStringLiteral("StatGrid(%1)").arg(i));
        if (grid == nullptr || !grid->isVisible()) continue;
        ++grids;
        // Counts the rows that are not hidden and lie from top to bottom inside the viewport; a
        // row cut at the lower edge doesn't count.
        int whole = 0;
        for (int r = 0; r < grid->rowCount(); ++r) {
          const QRect row = grid->visualRect(grid->model()->index(r, 0));
          if (!grid->isRowHidden(r) && row.top() >= 0 && row.bottom() <= grid->viewport()->rect().bottom()) ++whole;
        }
        // At least two whole rows, heading included. A grid with a single row needs only that one.
        EXPECT_GE(whole, std::min(grid->rowCount(), 2)) << "StatGrid(" << i << ") of " << grid->rowCount() << " rows";
        const int font = QFontMetrics(grid->font()).height();
        // The font may be one pixel taller than the row, but no more.
        EXPECT_LE(font, grid->rowHeight(0) + 1) << "StatGrid(" << i << ")";
      }
      // Without a least number of grids the loop could skip every one of them and still pass.
      EXPECT_GE(grids, 3);
    });
    EXPECT_TRUE(opened);
  }
}

// Every grid of every view shows, whole and inside the statistics picture, as many rows as it
// was sized for (or all its rows when it has fewer), and every totals line is whole: the rows
// are planned at the height the grids really draw them in their font.
TEST_F(TeamReportsWindowTest, EveryViewsGridsShowAllThePlannedRowsWhole) {
  ProgramSettings.TeamReportStatKind = 1;
  for (const QSize screen : {QSize(1280, 800), QSize(1920, 1080)}) {
    Screen(screen.width(), screen.height());
    TeamReportsWindow.Loaded = false;
    RegisterTeamReportsWindow();
    const bool opened = OpenFromTeamStatistics([screen](TEAMREPORTS& window) {
      auto* picture = Child<QWidget>(window, "StatPicture");
      auto* views = Child<QListWidget>(window, "StatPictureList");
      ASSERT_NE(picture, nullptr);
      // Rows of `grid` whose whole height lies inside its own view and inside the picture.
      auto wholeRows = [picture](QTableWidget* grid, int rows) {
        int whole = 0;
        for (int r = 0; r < rows; ++r) {
          const QRect row = grid->visualRect(grid->model()->index(r, 0));
          // Maps the row's top into the picture's coordinates, because a row can be whole in its
          // own grid while the grid itself runs past the picture's edge.
          const int top = grid->viewport()->mapTo(picture, row.topLeft()).y();
          if (!grid->isRowHidden(r) && row.top() >= 0 && row.bottom() <= grid->viewport()->rect().bottom() &&
              top >= 0 && top + row.height() <= picture->height())
            ++whole;
        }
        return whole;
      };
      for (int view = 0; view < views->count(); ++view) {
        QTest::mouseClick(views->viewport(), Qt::LeftButton, {}, views->visualItemRect(views->item(view)).center());
        const double rh = teamreports::StatRowHeight();
        int shown = 0;
        for (int i = 1; i <= StatGridCount; ++i) {
          // Names the screen, view and grid in a failure, such as "1280 Defense StatGrid(3)".
          const std::string name = std::to_string(screen.width()) + " " + views->item(view)->text().toStdString() +
                                   " StatGrid(" + std::to_string(i) + ")";
          auto* grid = Child<QTableWidget>(window, QStringLiteral("StatGrid(%1)").arg(i));
          if (grid == nullptr || !grid->isVisible()) continue;
          ++shown;
          // Works back from a grid's height to the rows it was sized for, after taking off an
          // allowance of a fifth of a row. With a row height of 20 and a grid height of 104, (104
          // - 4) / 20 gives 5 rows. Rounding absorbs small fractions that a plain cast would cut
          // down to one row fewer.
          const int planned = static_cast<int>(std::lround((TeamReportsWindow.StatGrid[i].Height - 0.2 * rh) / rh));
          // A grid with fewer rows than planned must show all it has, so the smaller number is the
          // limit.
          EXPECT_GE(wholeRows(grid, grid->rowCount()), std::min(grid->rowCount(), planned))
              << name << ": " << grid->rowCount() << " rows, sized for " << planned;
          EXPECT_GE(grid->rowHeight(0), QFontMetrics(grid->font()).height()) << name;
          auto* totals = Child<QTableWidget>(window, QStringLiteral("StatHeaderGrid(%1)").arg(i));
          // A section without a totals line may have no such grid or a hidden one; both are passed
          // over.
          if (totals != nullptr && totals->isVisible()) {
            // Looks at row 0 only, so the result is 1 when the line is whole and 0 when it's cut.
            EXPECT_EQ(wholeRows(totals, 1), 1) << name << " totals line";
          }
        }
        EXPECT_GE(shown, 1) << views->item(view)->text().toStdString();
      }
    });
    EXPECT_TRUE(opened);
  }
}

// The thirteen report tabs share one row: every caption shows whole (broken between its words
// where one line does not fit its tab), and no label of the window is cut.
TEST_F(TeamReportsWindowTest, EveryTabCaptionShowsWholeOnBothScreens) {
  for (const QSize screen : {QSize(1280, 800), QSize(1920, 1080)}) {
    SCOPED_TRACE(screen.width());
    Screen(screen.width(), screen.height());
    TeamReportsWindow.Loaded = false;
    RegisterTeamReportsWindow();
    const bool opened = OpenFromTeamStatistics([](TEAMREPORTS& window) {
      auto* tabs = Child<QTabBar>(window, "STATtab");
      ASSERT_NE(tabs, nullptr);
      EXPECT_EQ(tabs->count(), TeamReportTabCount);
      // Each cut caption is reported as a failure of its own without stopping, so one run names
      // them all.
      for (const std::string& cut : test::CutTabCaptions(window)) ADD_FAILURE() << cut;
      for (const std::string& cut : test::CutLabels(window)) ADD_FAILURE() << cut;
      // Still readable: the strip's font is not shrunk below six points.
      EXPECT_GE(tabs->font().pointSizeF(), 6.0);
    });
    EXPECT_TRUE(opened);
  }
}

TEST_F(TeamReportsWindowTest, TheSpecialViewUnderRealShowsItsFirstFourGridsOnly) {
  ProgramSettings.TeamReportStatKind = 0;
  const bool opened = OpenFromTeamStatistics([](TEAMREPORTS& window) {
    auto* views = Child<QListWidget>(window, "StatPictureList");
    // Row 2 of the list is the Special view.
    QTest::mouseClick(views->viewport(), Qt::LeftButton, {}, views->visualItemRect(views->item(2)).center());
    const QStringList titles = {"Kick Returns No   Yds   Avg  Lg TD", "Punt Returns  No FC  Yds   Avg  Lg TD"};
    for (int i = 1; i <= StatGridCount; ++i) {
      auto* grid = Child<QTableWidget>(window, QStringLiteral("StatGrid(%1)").arg(i));
      ASSERT_NE(grid, nullptr);
      // Checks both sides: grids 1 to 4 must be seen and all later ones must not.
      EXPECT_EQ(grid->isVisible(), i <= 4) << i;
      // Only two titles are listed, so grids 3 and 4 are checked for being visible and not for
      // their heading.
      if (i <= 2) { EXPECT_EQ(grid->item(0, 0)->text().trimmed(), titles[i - 1]); }
    }
  });
  EXPECT_TRUE(opened);
}

TEST_F(TeamReportsWindowTest, ClickingAPlayedGameShowsItsBoxScoreAndKeepsTheTeam) {
  // Team 1 visited team 2 in game 1; its box text lies in records 1501 to 2000.
  ScoreRecord visitor, home;
  visitor.TeamNumber = 1;
  visitor.OpponentNumber = 2;
  visitor.Side = 1;
  visitor.WinsAfter = 1;
  visitor.WindText = "Calm";
  visitor.PrecipitationText = "None";
  // The home record starts as a copy, so weather and the other results agree, and then only the
  // team, the opponent and the side are changed.
  home = visitor;
  home.TeamNumber = 2;
  home.OpponentNumber = 1;
  home.Side = 2;
  std::string scores;
  // The two encoded records are joined without a separator, the visitor's first.
  for (const ScoreRecord& r : {visitor, home}) {
    const std::vector<uint8_t> b = EncodeRecord(r);
    scores.append(b.begin(), b.end());
  }
  ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + "SCORES", scores));
  // Holds 2000 records of 100 bytes, filled with blanks. Records count from 1, so record 1501
  // begins at byte 1500 * 100 = 150000, where the first line of text is put.
  std::string box(static_cast<std::size_t>(2000) * 100, ' ');
  box.replace(1500 * 100, 9, "Box line1");
  box[105] = 1;
  box[205] = 2;
  box[140000] = static_cast<char>(99);
  ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + "BOX1.BOX", box));
  const bool opened = OpenFromTeamStatistics([](TEAMREPORTS& window) {
    auto* games = Child<QListWidget>(window, "BOXSCORELIST");
    ASSERT_GE(games->count(), 1) << "the played game, then the unplayed ones";
    // One game played, although SCORES holds two records for it, one from each side.
    EXPECT_EQ(TeamReportsWindow.TeamGameCount, 1);
    EXPECT_TRUE(games->item(0)->text().startsWith(QStringLiteral(" 1-0      0 @City 2 0")));
    // Opening the window has already added a request, so the click is measured against the count
    // just before it.
    const std::size_t before = OpenedWindowRequests().size();
    QTest::mouseClick(games->viewport(), Qt::LeftButton, {}, games->visualItemRect(games->item(0)).center());
    ASSERT_EQ(OpenedWindowRequests().size(), before + 1);
    EXPECT_EQ(OpenedWindowRequests().back(), "STATREPORT");
    EXPECT_EQ(Report.ReportKind, "BOXSCORE--xxx");
    // The box score concerns both teams of the game, so the slot must not be left with the
    // opponent's number.
    EXPECT_EQ(League.SlotTeamNumber[1], 1) << "slot 1 holds the window's team again";
    EXPECT_EQ(Child<QListWidget>(window, "TEAMLIST")->currentRow(), 0);
  });
  EXPECT_TRUE(opened);
}

TEST_F(TeamReportsWindowTest, TheWindowFitsTheScreenAndNoControlsOverlap) {
  for (const QSize screen : {QSize(1920, 1080), QSize(1280, 1024)}) {
    SCOPED_TRACE(screen.width());
    Screen(screen.width(), screen.height());
    // Each screen gets a window laid out for it, as a new run would (registering again
    // replaces the window made before).
    TeamReportsWindow.Loaded = false;
    RegisterTeamReportsWindow();
    const bool opened = OpenFromTeamStatistics([screen](TEAMREPORTS& window) {
      // Give the chosen team a logo, and show it again.
      const std::string name = Trim(League.TeamMiscRecords[League.CurrentTeamNumber].LogoImageFile);
      // With an empty name the path below would be the folder itself and the logo could not be
      // saved.
      ASSERT_FALSE(name.empty());
      MakeFolder(Folders.TeamLogoFolder);
      QImage logo(60, 40, QImage::Format_RGB32);
      logo.fill(Qt::red);
      // MapPath turns the program's path into one on the host, which QImage needs in order to
      // write the file.
      const auto host = MapPath(Folders.TeamLogoFolder + name);
      ASSERT_TRUE(host.has_value());
      // The format is named because QImage would otherwise choose it by the file's suffix, which
      // here comes from league data.
      ASSERT_TRUE(logo.save(QString::fromStdString(host->string()), "PNG"));
      // The window was already shown when the logo was written, so it has to be activated again to
      // pick the picture up.
      window.Activate();
      // One pixel is allowed for rounding: at 1280 the limit is 1216 + 1 = 1217.
      EXPECT_LE(window.width(), screen.width() * 0.95 + 1);
      EXPECT_LE(window.height(), screen.height());
      auto* header = Child<QLabel>(window, "Label1");
      for (const char* logoName : {"TeamImage(0)", "TeamImage(1)"}) {
        auto* image = Child<QLabel>(window, logoName);
        ASSERT_TRUE(image->isVisible()) << logoName;
        EXPECT_TRUE(header->geometry().contains(image->geometry())) << logoName;
      }
      ExpectNoOverlap(window);
      // ExpectNoOverlap looks only at direct children, so what lies inside the frames and the
      // statistics picture is checked by calls of its own.
      for (const char* frame : {"Frame1", "Frame2", "Frame3"}) ExpectNoOverlap(*Child<QGroupBox>(window, frame));
      ExpectNoOverlap(*Child<QWidget>(window, "StatPicture"));
      // The roster tab shows the text grid, a second arrangement of the window that needs the same
      // check.
      Child<QTabBar>(window, "STATtab")->setCurrentIndex(RosterTab);
      ExpectNoOverlap(window);
    });
    EXPECT_TRUE(opened);
  }
}

TEST_F(TeamReportsWindowTest, HiddenRealStatsLockTheOptionsAndRealLifeItems) {
  LeagueRules.HideRealStats = 1;
  // Starts from the real statistics, the choice that the hiding rule forbids, so the window has to
  // change it and not merely keep it.
  ProgramSettings.TeamReportStatKind = 0;
  TeamReportsWindow.Loaded = false;
  const bool opened = OpenFromTeamStatistics([](TEAMREPORTS& window) {
    EXPECT_TRUE(Child<QRadioButton>(window, "Option2")->isChecked());
    // Both options are locked, the checked one included, so the user can't go back to real
    // statistics.
    EXPECT_FALSE(Child<QRadioButton>(window, "Option1")->isEnabled());
    EXPECT_FALSE(Child<QRadioButton>(window, "Option2")->isEnabled());
    for (const char* name : {"Check4", "FormationAnalysisCheck", "OffenseAnalysisCheck", "SALARYCheck"})
      EXPECT_FALSE(Child<QWidget>(window, name)->isEnabled()) << name;
  });
  EXPECT_TRUE(opened);
  // The forced choice must also be in the settings after the window has closed, not only on its
  // button.
  EXPECT_EQ(ProgramSettings.TeamReportStatKind, 1);
}

}  // namespace
}  // namespace gv
