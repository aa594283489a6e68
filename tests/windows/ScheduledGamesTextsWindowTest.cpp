// The scheduled-games window and a played game's box score on a 1280 x 800 laptop, a
// 1600 x 1000 screen and a 1920 x 1080 desktop, opened from the main menu's "Scheduled League
// Game(s)" as a user would: the command column's captions and the "Opening Screen" check box
// show whole, the star of the game's line is drawn in a size that can be read, and the box
// score's line score lies inside its black band, clear of the box view below it.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "mainwindow/MainCommands.h"
#include "platform/Dice.h"
#include "platform/Texts.h"
#include "platform/qt/ScreenFit.h"
#include "reports/windows/BoxViewControls.h"
#include "reports/windows/STATREPORT.h"
#include "season/AutoplayLayout.h"
#include "season/SeasonState.h"
#include "season/windows/AUTOPLAYSKED.h"
#include "season/SeasonTestLeague.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"
#include "VisibleText.h"

namespace gv {
namespace {

struct TextsScreen {
  int width;
  int height;
};

std::string ScreenName(const TextsScreen& screen) {
  return std::to_string(screen.width) + "x" + std::to_string(screen.height);
}

std::string TextsScreenName(const ::testing::TestParamInfo<TextsScreen>& info) { return ScreenName(info.param); }

const auto TextsScreens = ::testing::Values(TextsScreen{1280, 800}, TextsScreen{1600, 1000}, TextsScreen{1920, 1080});

class ScheduledGamesWindow : public ::testing::Test {
 protected:
  virtual TextsScreen Screen() const = 0;
  void SetUp() override {
    test::SetScreen(Screen().width, Screen().height);
    InstallScreenFit();
    test::WriteFixtureLeague();
    RegisterAutoplaySked();
    RegisterStatReportWindow();
  }
  void TearDown() override {
    RemoveScreenFit();
    ClearRegisteredWindows();
  }

  // One unplayed game of week 1 between the first two teams, both coached by the computer.
  static void ScheduleOneGame() {
    Schedule.ScheduleGameCount = 0;
    test::AddGame(1, 1, 2);
    ASSERT_TRUE(SaveSchedule());
  }

  // Every player of both teams with a long double-barrelled surname (the star's line keeps its
  // first twenty letters), so the star of the game's line runs long.
  static void GiveLongSurnames() {
    for (int team = 1; team <= 2; ++team) {
      test::LoadTeamInto(team, 1);
      for (int p = 1; p <= RosterSize; ++p) {
        PlayerIdentity& id = League.SlotPlayerIds[1][p];
        if (Trim(id.FullName).empty()) continue;
        id.FullName = "Vandenberghe-Abernathy,Al";
        id.ShortName = "Vandenber";
      }
      test::SaveTeamFrom(team, 1);
    }
  }

  // Opens the window from the main menu and runs `act` on it while it is shown.
  static bool WhileShown(const std::function<void(AUTOPLAYSKED&)>& act) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
      AUTOPLAYSKED* window = test::Shown<AUTOPLAYSKED>();
      if (window == nullptr) return;
      seen = true;
      act(*window);
      if (window->isVisible()) QTest::keyClick(window, Qt::Key_Escape);
    });
    RunMenuCommand("AUTOPLAYGAME");
    return seen;
  }

  static QPushButton* Button(QWidget& window, const char* name) { return window.findChild<QPushButton*>(name); }

  // The cut texts of the window whose names begin with `prefix`.
  static std::vector<std::string> CutOf(const QWidget& window, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& cut : test::CutLabels(window))
      if (cut.rfind(prefix, 0) == 0) found.push_back(cut);
    return found;
  }
};

class ScheduledGamesTexts : public ScheduledGamesWindow, public ::testing::WithParamInterface<TextsScreen> {
 protected:
  TextsScreen Screen() const override { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Screens, ScheduledGamesTexts, TextsScreens, TextsScreenName);

// A screen and the dice of the game played on it.
class PlayedGameStarLine : public ScheduledGamesWindow,
                           public ::testing::WithParamInterface<std::tuple<TextsScreen, int>> {
 protected:
  TextsScreen Screen() const override { return std::get<0>(GetParam()); }
  int Seed() const { return std::get<1>(GetParam()); }
};

// 141 gives a passer's line; 143 and 144 the longest lines of the dice tried near it (a
// runner's carries and catches, about fifty letters with the long surname).
INSTANTIATE_TEST_SUITE_P(ScreensAndDice, PlayedGameStarLine, ::testing::Combine(TextsScreens, ::testing::Values(141, 143, 144)),
                         [](const ::testing::TestParamInfo<std::tuple<TextsScreen, int>>& info) {
                           return ScreenName(std::get<0>(info.param)) + "_seed" + std::to_string(std::get<1>(info.param));
                         });

TEST_P(ScheduledGamesTexts, TheCommandColumnShowsItsCaptionsAndTheOpeningScreenBoxWhole) {
  ASSERT_NO_FATAL_FAILURE(ScheduleOneGame());
  EXPECT_TRUE(WhileShown([](AUTOPLAYSKED& window) {
    QPushButton* through = Button(window, "PlayThroughWeekCommand");
    QPushButton* next = Button(window, "Command4");
    auto* opening = window.findChild<QCheckBox*>(QStringLiteral("OpeningCheck"));
    ASSERT_NE(through, nullptr);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(opening, nullptr);
    ASSERT_TRUE(opening->isVisible());
    // Week 1, then a two-digit week: the longest caption the button gets.
    for (int week : {1, 12}) {
      while (!through->text().endsWith(QString::number(week)) && next->isEnabled()) next->click();
      ASSERT_EQ(through->text(), QStringLiteral("Play Through Week %1").arg(week));
      for (const char* name : {"PlayWeekCommand", "PlayThroughWeekCommand", "PlayAllCommand", "CancelCommand",
                               "PauseCommand", "OpeningCheck", "SelectAllGameForTeamLabel", "WeekLabel"})
        for (const std::string& cut : CutOf(window, name)) ADD_FAILURE() << "week " << week << ": " << cut;
      // Grown or not, the column's controls stay inside the column.
      const QRect column = through->parentWidget()->rect();
      for (QWidget* w : {static_cast<QWidget*>(through), static_cast<QWidget*>(opening)})
        EXPECT_TRUE(column.contains(w->geometry())) << w->objectName().toStdString();
      // Not shrunk to a speck to fit: a caption keeps most of the layout's size.
      const double designed = AutoplaySked.Controls.At("PlayThroughWeekCommand").FontSize;
      EXPECT_GE(through->font().pointSizeF(), 0.8 * designed);
    }
  }));
}

// One game played at once with "Auto" (a game takes a while in a checked build, so the star's
// line and the box score are looked at after the same game).
TEST_P(PlayedGameStarLine, APlayedGamesStarLineIsReadableAndItsBoxScoresLineScoreStaysInItsBand) {
  ASSERT_NO_FATAL_FAILURE(ScheduleOneGame());
  ASSERT_NO_FATAL_FAILURE(GiveLongSurnames());
  SeedRandom(Seed());
  bool boxShown = false;
  EXPECT_TRUE(WhileShown([&boxShown](AUTOPLAYSKED& window) {
    // Display > Computer Vs Computer Speed > Instant: the game plays without its highlight pauses.
    for (QAction* action : window.findChildren<QAction*>())
      if (action->text() == QStringLiteral("Instant")) action->trigger();
    ASSERT_EQ(Season.SpeedChecked, "INSTANT");
    QPushButton* autoPlay = Button(window, "GameAutoCommand_0");
    ASSERT_NE(autoPlay, nullptr);
    autoPlay->click();
    QApplication::processEvents();
    ASSERT_EQ(Schedule.ScheduleGames[1].Status, "P");

    // The star of the game's line.
    auto* line = window.findChild<QLabel*>(QStringLiteral("GameLabel_0"));
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->isVisible());
    const std::string star = Trim(Schedule.ScheduleGameDetails[1].StarLine);
    ASSERT_EQ(star.rfind("Vandenberghe-Abernat: ", 0), 0u) << star;
    // The whole line shows, on one line or broken at a blank onto two.
    EXPECT_EQ(line->text().simplified(), QString::fromStdString(star).simplified());
    EXPECT_LE(line->text().count(QLatin1Char('\n')), 1);
    EXPECT_GE(line->font().pointSizeF(), 0.8 * AutoplaySked.Controls.At("GameLabel", 0).FontSize)
        << line->text().toStdString() << " at " << line->font().pointSizeF() << " points";
    for (const std::string& cut : CutOf(window, "GameLabel")) ADD_FAILURE() << cut;
    // The line stays inside its game's panel, and nothing else of the panel lies over it; the
    // weekday still shows whole in the panel.
    const QWidget* shape = window.findChild<QWidget*>(QStringLiteral("GameShape_0"));
    const QRect panel = shape->geometry();
    EXPECT_TRUE(panel.contains(line->geometry()));
    for (const QWidget* w : line->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (w != line && w != shape && w->isVisible() && w->objectName().endsWith(QStringLiteral("_0")))
        EXPECT_FALSE(w->geometry().intersects(line->geometry())) << w->objectName().toStdString();
    auto* day = window.findChild<QLabel*>(QStringLiteral("DayLabel_0"));
    ASSERT_NE(day, nullptr);
    ASSERT_TRUE(day->isVisible());
    EXPECT_EQ(day->text().trimmed(), QStringLiteral("Sun"));
    EXPECT_TRUE(panel.contains(day->geometry()));
    for (const std::string& cut : CutOf(window, "DayLabel")) ADD_FAILURE() << cut;

    // The box score, from the game's "Box".
    QPushButton* box = Button(window, "GameBoxCommand_0");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    QTimer::singleShot(0, [&boxShown] {
      STATREPORT* report = test::Shown<STATREPORT>();
      if (report == nullptr) return;
      boxShown = true;
      auto* grid = report->findChild<QTableWidget*>(QStringLiteral("ScoreGrid"));
      auto* band = report->findChild<QLabel*>(QStringLiteral("HeaderShape"));
      ASSERT_NE(grid, nullptr);
      ASSERT_NE(band, nullptr);
      ASSERT_TRUE(grid->isVisible());
      ASSERT_TRUE(band->isVisible());
      const QRect rows = grid->geometry();
      const QRect header = band->geometry();
      // The home team's row ends inside the band with a gap under it.
      EXPECT_LE(rows.bottom() + 3, header.bottom()) << "line score ends at " << rows.bottom() << ", band at "
                                                    << header.bottom();
      // What comes below the band (the tabbed view, or the report's first line) starts after it.
      const QWidget* view = report->BoxControls()->Background();
      const QWidget* below = view->isVisible() ? view : report->findChild<QLabel*>(QStringLiteral("STATLABEL1"));
      ASSERT_NE(below, nullptr);
      EXPECT_GT(below->mapTo(report, QPoint(0, 0)).y(), header.bottom());
      // Each of the three rows is tall enough for its font's letters.
      const QFontMetrics metrics(grid->font());
      for (int r = 0; r < grid->rowCount(); ++r)
        EXPECT_GE(grid->rowHeight(r), metrics.ascent() + metrics.descent()) << "row " << r;
      for (const std::string& cut : test::CutGridTexts(*grid)) ADD_FAILURE() << cut;
      for (const std::string& cut : CutOf(*report, "TeamLabel")) ADD_FAILURE() << cut;
      QTest::keyClick(report, Qt::Key_Escape);
    });
    box->click();
  }));
  EXPECT_TRUE(boxShown);
}

}  // namespace
}  // namespace gv
