// What a user reads on the game window and the pre-game preview of a computer game watched on
// a 1280 x 800 laptop and a 1920 x 1080 desktop: every information tab's caption, every lineup
// name and position, the pre-game lineups' figures shown whole, and the drive box telling the
// time the drive has really taken.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "gamewindow/windows/GameOfficialsWindows.h"
#include "gamewindow/windows/GameTimeoutWindows.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "mainwindow/GameLaunch.h"
#include "engine/GameSetupState.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/GAMESETUP.h"
#include "mainwindow/windows/GameLaunchWindows.h"
#include "platform/Dice.h"
#include "platform/qt/TextFit.h"
#include "stats/windows/QtGameDoneWindows.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/DrawnTextCheck.h"
#include "windows/ModalWindowTesting.h"
#include "windows/VisibleText.h"
#include "windows/WatchedGame.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

struct TextsScreen {
  int width;
  int height;
};

std::string TextsScreenName(const ::testing::TestParamInfo<TextsScreen>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// "m:ss" read back as seconds; -1 when the text holds no clock.
int TextsClockSeconds(const std::string& text) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 3 > text.size()) return -1;
  std::size_t start = colon;
  while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1])) != 0) --start;
  if (start == colon) return -1;
  return std::stoi(text.substr(start, colon - start)) * 60 + std::stoi(text.substr(colon + 1, 2));
}

class GameWindowTexts : public test::LeagueFixture, public ::testing::WithParamInterface<TextsScreen> {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    test::SetScreen(GetParam().width, GetParam().height);
    ASSERT_NO_FATAL_FAILURE(test::PrepareWatchedLeague());
    ProgramSettings.DisplayPreGameLineups = 1;
    SaveProgramSettings();
    RegisterGameLaunchWindows();
    RegisterGameForm();
    RegisterGameOfficialsWindows();
    RegisterGameTimeoutWindows();
    InstallGameDoneWindows();
    SeedRandom(20261216);
  }
  void TearDown() override {
    delete LoadedGameForm();
    ClearRegisteredWindows();
  }
};

INSTANTIATE_TEST_SUITE_P(Screens, GameWindowTexts, ::testing::Values(TextsScreen{1280, 800}, TextsScreen{1920, 1080}),
                         TextsScreenName);

// At every play of the first drives, with the "Line" tab chosen: each information tab's caption
// is shown whole on its tab, and each lineup row's position, name and grade fit their columns.
TEST_P(GameWindowTexts, MidGameTheTabCaptionsAndTheLineupsAreShownWhole) {
  ProgramSettings.GameInfoTab = 1;  // "Line"
  SaveProgramSettings();
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  std::set<std::string> cut;
  int lastPlay = -1, plays = 0, lineupsSeen = 0, tabsSeen = 0;
  const auto [clicked, faults] = test::WatchShownGame([&] {
    if (Game.PlayLogCount == lastPlay || Game.PlayLogCount == 0) return false;
    lastPlay = Game.PlayLogCount;
    ++plays;
    GAMEFORM* form = LoadedGameForm();
    form->Repaint();
    if (auto* bar = form->findChild<QTabBar*>(QStringLiteral("InfoTabBar")); bar != nullptr && bar->isVisible()) {
      ++tabsSeen;
      EXPECT_EQ(bar->count(), 9);
      // Nothing of the tabs' panels lies over the tabs.
      for (int i = 0; i < bar->count(); ++i) {
        QWidget* at = form->childAt(bar->mapTo(form, bar->tabRect(i).center()));
        if (at != bar && !bar->isAncestorOf(at))
          cut.insert("tab \"" + bar->tabText(i).toStdString() + "\" covered by " +
                     (at != nullptr ? at->objectName().toStdString() : std::string("nothing")));
      }
    }
    for (const std::string& c : test::CutTabCaptions(*form)) cut.insert(c);
    for (int k = 1; k <= 2; ++k) {
      auto* lineup = form->findChild<QTableWidget*>(QStringLiteral("LineupGrid(%1)").arg(k));
      if (lineup == nullptr || !lineup->isVisible() || lineup->rowCount() < 12) continue;
      ++lineupsSeen;
      for (const std::string& c : test::CutGridTexts(*lineup)) cut.insert(c);
    }
    return plays >= 10;
  });
  EXPECT_TRUE(faults.empty()) << faults.front();
  EXPECT_GE(plays, 10);
  EXPECT_GT(tabsSeen, 0) << "the information tabs were never shown";
  EXPECT_GT(lineupsSeen, 0) << "the lineups were never shown";
  for (const std::string& c : cut) ADD_FAILURE() << c;
}

// The drive box after plays of a drive shows the time the drive has taken: the quarter clock
// that has run since the drive's first snap, and the engine's own drive clock.
TEST_P(GameWindowTexts, TheDriveBoxShowsTheTimeTheDriveHasTaken) {
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  struct Seen {
    int side = 0, quarter = 0, secondsLeft = 0;  // the clock just before the drive's first snap
    bool known = false;
  } start;
  int lastPlay = -1, checked = 0, running = 0;
  std::vector<std::string> wrong;
  const auto [clicked, faults] = test::WatchShownGame([&] {
    if (Game.PlayLogCount == lastPlay) return false;
    lastPlay = Game.PlayLogCount;
    if (Game.DrivePlays == 0 || Game.PlayboxState.rfind("KICK", 0) == 0) {
      start = {Game.OffenseSide, Game.GameQuarter, Game.QuarterSecondsLeft, Game.DrivePlays == 0};
      return false;
    }
    if (!start.known || start.side != Game.OffenseSide || start.quarter != Game.GameQuarter || Game.DrivePlays < 2)
      return false;
    GAMEFORM* form = LoadedGameForm();
    form->Repaint();
    auto* drive = form->findChild<QLabel*>(QStringLiteral("ScoreboardLabel(9)"));
    if (drive == nullptr || !drive->isVisible()) return false;
    const std::string text = drive->text().toStdString();
    const int shown = TextsClockSeconds(text);
    const int run = start.secondsLeft - Game.QuarterSecondsLeft;
    ++checked;
    if (run > 0) ++running;
    if (shown != Game.DriveSecondsElapsed || shown > run || (run > 0 && shown <= 0))
      wrong.push_back("\"" + text + "\" after " + std::to_string(Game.DrivePlays) + " plays, " + std::to_string(run) +
                      " s off the quarter clock, drive clock " + std::to_string(Game.DriveSecondsElapsed) + " s");
    return checked >= 12;
  });
  EXPECT_TRUE(faults.empty()) << faults.front();
  EXPECT_GE(checked, 12);
  EXPECT_GT(running, 0);
  for (const std::string& w : wrong) ADD_FAILURE() << w;
}

// The pre-game preview opened by the game's start: every starter's figure, the running
// backs' rushing lines included, is shown whole in its lineup grid.
TEST_P(GameWindowTexts, ThePreGameLineupsShowEveryFigureWhole) {
  // A running back with a full season's rushing line on each side.
  for (int side = 1; side <= 2; ++side) {
    ASSERT_NO_FATAL_FAILURE(test::LoadTeamInto(side, side));
    for (int p = 1; p <= RosterSize; ++p) {
      PlayerSeasonStats& stats = League.SlotPlayerStats[1][side][p];
      stats.RushAttempts = 312;
      stats.RushYards = 1487;
      stats.RushTouchdowns = 14;
      stats.Receptions = 88;
      stats.ReceivingYards = 1234;
      stats.Interceptions = 11;
      stats.Sacks = 14;
    }
    ASSERT_NO_FATAL_FAILURE(test::SaveTeamFrom(side, side));
  }
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  std::set<std::string> cut;
  int previews = 0, rushingLines = 0;
  const auto [clicked, faults] = test::WatchShownGame(
      [&previews] { return previews > 0 && Game.PlayLogCount > 1; },
      [&](QWidget& over) {
        if (over.objectName() != QStringLiteral("FbPreGame")) return;
        ++previews;
        for (const std::string& c : test::CutLabels(over)) cut.insert("FbPreGame: " + c);
        for (QTableWidget* grid : over.findChildren<QTableWidget*>()) {
          for (const std::string& c : test::CutGridTexts(*grid)) cut.insert(c);
          // Every starter's row in sight, none behind a scroll bar.
          const int last = grid->rowCount() - 1;
          if (grid->rowViewportPosition(last) + grid->rowHeight(last) > grid->viewport()->height() + 1)
            cut.insert(grid->objectName().toStdString() + ": its last row is out of sight");
          for (int r = 0; r < grid->rowCount(); ++r)
            if (QTableWidgetItem* item = grid->item(r, 2); item != nullptr && item->text().contains(QStringLiteral(" Td")))
              ++rushingLines;
        }
      });
  EXPECT_TRUE(faults.empty()) << faults.front();
  EXPECT_GT(previews, 0) << "the pre-game preview never showed";
  EXPECT_GT(rushingLines, 0) << "no rushing line in the preview";
  for (const std::string& c : cut) ADD_FAILURE() << c;
}

// How a grid's width is shared among its columns for the texts they show.
TEST(GridColumnsForTheirTexts, TheDesignsSharesHoldUntilATextWouldBeCut) {
  struct Case {
    const char* what;
    std::vector<int> planned, needs;
    int room;
    std::vector<int> widths;
    bool fits;
  };
  const Case cases[] = {
      {"every text fits its planned column", {20, 50, 30}, {10, 40, 20}, 100, {20, 50, 30}, true},
      {"a narrow column takes what it needs, the rest shared as planned", {20, 50, 30}, {28, 40, 20}, 100,
       {30, 46, 24}, true},
      {"the texts need exactly the room", {20, 50, 30}, {30, 50, 20}, 100, {30, 50, 20}, true},
      {"the texts need a pixel more than the room", {20, 50, 30}, {30, 50, 20}, 99, {30, 50, 20}, false},
      {"the texts need far more than the room", {20, 50, 30}, {30, 60, 30}, 100, {30, 60, 30}, false},
      {"a column without a width or text stays empty", {0, 70, 30}, {0, 80, 10}, 100, {0, 87, 13}, true},
  };
  for (const Case& c : cases) {
    bool fits = !c.fits;
    EXPECT_EQ(FitColumnWidths(c.planned, c.needs, c.room, &fits), c.widths) << c.what;
    EXPECT_EQ(fits, c.fits) << c.what;
  }
  // Planned shares adding up to more than the grid: the columns are brought inside it.
  const std::vector<int> widths = FitColumnWidths({22, 55, 24}, {10, 40, 20}, 100);
  int total = 0;
  for (int w : widths) total += w;
  EXPECT_EQ(total, 100);
  EXPECT_GE(widths[0], 10);
  EXPECT_GE(widths[1], 40);
  EXPECT_GE(widths[2], 20);
}

// A column fitted to its widest text shows that text on one line, with the grid's lines drawn
// or not: a cell's text has the cell less its margins and, where the grid is drawn, its line.
TEST(GridColumnsForTheirTexts, AColumnFittedToItsTextShowsItOnOneLine) {
  for (const bool grid : {true, false}) {
    SCOPED_TRACE(grid ? "grid drawn" : "no grid");
    QTableWidget table(3, 3);
    table.setObjectName(QStringLiteral("LineupGrid"));
    table.setWordWrap(true);
    table.setShowGrid(grid);
    table.horizontalHeader()->hide();
    table.verticalHeader()->hide();
    QFont font = table.font();
    font.setPointSizeF(7);
    table.setFont(font);
    const char* const texts[3][3] = {{"QB", "Scarborough 6", "88%"}, {"RB", "Lee 4", ""}, {"WR", "Okafor,J 5", "91%"}};
    for (int r = 0; r < 3; ++r) {
      table.setRowHeight(r, 15);
      for (int c = 0; c < 3; ++c) table.setItem(r, c, new QTableWidgetItem(QString::fromLatin1(texts[r][c])));
    }
    // The room is exactly what the texts need: no column is given a pixel to spare.
    const std::vector<int> needs = GridColumnNeeds(table);
    const int room = needs[0] + needs[1] + needs[2];
    table.resize(room + 2 * table.frameWidth(), 3 * 15 + 2 * table.frameWidth());
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    EXPECT_TRUE(FitGridColumns(table, {10, 10, 10}, table.contentsRect().width(), 7));
    const test::DrawnTextWatch drawn;
    test::DrawShownWindowOnce(table);
    EXPECT_EQ(drawn.Misses(), std::vector<std::string>{});
  }
}

// The size a text is given to fit a box: the largest quarter point at which it fits, neither a
// step smaller (a panel's line read smaller than it need be) nor larger (its ends cut off).
TEST(TextFitSizes, ATextTakesTheLargestQuarterPointThatFitsItsBox) {
  QFont font = QApplication::font();
  font.setPointSizeF(10);
  const auto measures = [](QFont f, double points, const QString& text) {
    f.setPointSizeF(points);
    const QFontMetricsF metrics(f);
    double wide = 0;
    const QStringList lines = text.split('\n');
    for (const QString& line : lines) wide = std::max(wide, metrics.horizontalAdvance(line));
    return QSizeF(wide, (lines.size() - 1) * metrics.lineSpacing() + metrics.ascent() + metrics.descent());
  };
  const QString line = QStringLiteral("Line: Dallas by 3.5, star of the game: J. Washington");
  const QString two = QStringLiteral("Line: Dallas by 3.5,\nstar of the game: J. Washington");
  const QSizeF whole = measures(font, 10, line);
  struct Case {
    const char* what;
    QString text;
    int width, height;
  };
  const Case cases[] = {
      {"room to spare", line, static_cast<int>(whole.width()) + 10, 0},
      {"a pixel narrow", line, static_cast<int>(whole.width()) - 1, 0},
      {"two thirds of the width", line, static_cast<int>(whole.width() * 2 / 3), 0},
      {"a third of the width", line, static_cast<int>(whole.width() / 3), 0},
      {"two lines in a low box", two, static_cast<int>(whole.width()), static_cast<int>(whole.height())},
      {"far too narrow", line, 10, 0},
  };
  for (const Case& c : cases) {
    const double points = FittingPointSize(font, c.text, c.width, c.height);
    const auto fits = [&](double p) {
      const QSizeF needs = measures(font, p, c.text);
      return needs.width() <= c.width && (c.height <= 0 || needs.height() <= c.height + 1);
    };
    EXPECT_LE(points, 10) << c.what;
    // Never below the readable size: a text that does not fit there is given room instead.
    EXPECT_GE(points, ReadableTextPoints()) << c.what;
    EXPECT_EQ(points * 4, std::floor(points * 4)) << c.what << ": " << points;
    if (points > ReadableTextPoints()) EXPECT_TRUE(fits(points)) << c.what << ": " << points;
    if (points < 10) EXPECT_FALSE(fits(points + 0.25)) << c.what << ": " << points << " could be larger";
  }
  EXPECT_EQ(FittingPointSize(font, line, static_cast<int>(whole.width()) + 10), 10);
  EXPECT_EQ(FittingPointSize(font, line, 10), ReadableTextPoints());
}

// A label's shortcut marks take no room when its text is fitted: "&Replay" fits where "Replay"
// does, while a doubled ampersand stands for one shown "&" and is measured as one.
TEST(TextFitSizes, ALabelsShortcutMarksAreNotMeasured) {
  QFont font = QApplication::font();
  font.setPointSizeF(10);
  const QFontMetricsF metrics(font);
  struct Case {
    QString text, measured;
  };
  for (const Case& c : {Case{QStringLiteral("Replay"), QStringLiteral("Replay")},
                        Case{QStringLiteral("&Replay"), QStringLiteral("Replay")},
                        Case{QStringLiteral("Re&play &Now"), QStringLiteral("Replay Now")},
                        Case{QStringLiteral("R&&eplay"), QStringLiteral("R&eplay")}}) {
    for (const bool inParent : {false, true}) {
      QWidget parent;
      parent.resize(600, 200);
      QLabel label(c.text, inParent ? &parent : nullptr);
      label.setFont(font);
      label.setMargin(0);
      const int room = static_cast<int>(std::ceil(metrics.horizontalAdvance(c.measured)));
      label.setGeometry(0, 0, room, 100);
      inParent ? FitLabelTextInParent(label) : FitLabelText(label);
      EXPECT_EQ(label.font().pointSizeF(), 10) << c.text.toStdString() << " in parent " << inParent;
      // A pixel less than the shown text needs, and the label takes a smaller font.
      label.setFont(font);
      label.setGeometry(0, 0, room - 1, 100);
      inParent ? FitLabelTextInParent(label) : FitLabelText(label);
      EXPECT_LT(label.font().pointSizeF(), 10) << c.text.toStdString() << " in parent " << inParent;
    }
  }
}

// The room a check box's or radio button's caption takes: the style draws it after the indicator
// and the gap beside it, so a measure short of that gap lets a fitted caption lose its end.
TEST(ButtonCaptionFit, TheMeasureHoldsTheIndicatorTheGapAndTheWholeCaption) {
  QWidget window;
  window.resize(600, 100);
  QCheckBox check(QStringLiteral("View All Players"), &window);
  QRadioButton radio(QStringLiteral("&Replay"), &window);
  struct Case {
    QAbstractButton* button;
    QStyle::SubElement contents;
    QString caption;
  };
  for (const Case& c : {Case{&check, QStyle::SE_CheckBoxContents, QStringLiteral("View All Players")},
                        Case{&radio, QStyle::SE_RadioButtonContents, QStringLiteral("Replay")}}) {
    c.button->setGeometry(0, 0, 400, 30);
    QStyleOptionButton option;
    option.initFrom(c.button);
    option.text = c.button->text();
    const QRect drawnIn = c.button->style()->subElementRect(c.contents, &option, c.button);
    const int needs = drawnIn.left() + QFontMetrics(c.button->font()).horizontalAdvance(c.caption);
    EXPECT_GE(ButtonCaptionWidth(*c.button, c.button->font()), needs) << c.caption.toStdString();
  }
}

// A caption too wide or too tall for its button takes the largest smaller font, in quarter
// points and never below the window's least size, in which it shows whole; a fit that starts
// from the window's font gives a caption shrunk once its whole font back in a wider box.
TEST(ButtonCaptionFit, ACaptionTakesTheLargestFontThatShowsItWhole) {
  QWidget window;
  window.resize(600, 200);
  QFont design = window.font();
  design.setPointSizeF(9);
  window.setFont(design);
  QCheckBox check(QStringLiteral("View All Players"), &window);
  QPushButton push(QStringLiteral("Play Through &Week 17"), &window);
  const auto fitsIn = [](const QAbstractButton& b, const QFont& font) {
    return ButtonCaptionWidth(b, font) <= b.width() && CaptionLettersHeight(font) <= b.height();
  };
  for (QAbstractButton* button : {static_cast<QAbstractButton*>(&check), static_cast<QAbstractButton*>(&push)}) {
    // Only the button at hand is judged for a cut caption.
    check.setVisible(button == &check);
    push.setVisible(button == &push);
    const std::string name = button->text().toStdString();
    const int whole = ButtonCaptionWidth(*button, design);
    const int high = CaptionLettersHeight(design) + 4;
    struct Case {
      const char* what;
      int width, height;
    };
    for (const Case& c : {Case{"room to spare", whole + 20, high}, Case{"exactly the room", whole, high},
                          Case{"a pixel short", whole - 1, high}, Case{"four fifths of the room", whole * 4 / 5, high},
                          Case{"too low for the letters", whole + 20, CaptionLettersHeight(design) - 3}}) {
      button->setFont(design);
      button->setGeometry(0, 0, c.width, c.height);
      FitButtonCaption(*button, 5);
      const double points = button->font().pointSizeF();
      EXPECT_TRUE(fitsIn(*button, button->font())) << name << ": " << c.what << " at " << points;
      EXPECT_LE(points, 9) << name << ": " << c.what;
      QFont larger = button->font();
      larger.setPointSizeF(points + 0.25);
      if (points < 9) EXPECT_FALSE(fitsIn(*button, larger)) << name << ": " << c.what << " could have " << points + 0.25;
      if (c.width >= whole && c.height >= high) EXPECT_EQ(points, 9) << name << ": " << c.what;
      EXPECT_TRUE(test::CutLabels(window).empty()) << name << ": " << c.what << ": " << test::CutLabels(window).front();
    }
    // Far too narrow: the least size, and no smaller.
    button->setFont(design);
    button->setGeometry(0, 0, whole / 4, high);
    FitButtonCaption(*button, 6.5);
    EXPECT_EQ(button->font().pointSizeF(), 6.5) << name;
    // Shrunk, then given its whole room again: the fit from the window's font restores it.
    button->setGeometry(0, 0, whole * 9 / 10, high);
    FitButtonCaption(*button, 5, &design);
    EXPECT_LT(button->font().pointSizeF(), 9) << name;
    EXPECT_GT(button->font().pointSizeF(), 6.5) << name;
    button->setGeometry(0, 0, whole, high);
    FitButtonCaption(*button, 5, &design);
    EXPECT_EQ(button->font().pointSizeF(), 9) << name;
  }
}

// The game window's boxes at a 1280 x 800 laptop and a 1600 x 1000 desktop, on the upright field
// a new user starts with and on the wide field: no box of the scoreboard strip (teams, scores,
// clock, drive, down, ball spot, timeouts and challenges, weather, wind, logos) lies over
// another, nothing is drawn over the strip, no play-by-play line covers another, no player's
// caption on the field lies over another's, and every text of the window and its panels shows
// whole.
struct BoxesCase {
  int width;
  int height;
  int field;  // the field view: 0 wide, 1 upright
};

std::string BoxesCaseName(const ::testing::TestParamInfo<BoxesCase>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
         (info.param.field == 1 ? "Upright" : "Wide");
}

std::string BoxesRect(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

std::string BoxesShown(const QWidget& w) {
  const auto* label = qobject_cast<const QLabel*>(&w);
  const std::string text = label != nullptr ? label->text().toStdString() : std::string();
  return w.objectName().toStdString() + (text.empty() ? "" : " \"" + text + "\"") + " at " + BoxesRect(w.geometry());
}

// Whether the widget shows something: a text, a picture, or a drawn box.
bool BoxesShowsSomething(const QWidget& w) {
  if (const auto* label = qobject_cast<const QLabel*>(&w))
    return !label->text().trimmed().isEmpty() || !label->pixmap().isNull();
  return true;
}

// The pairs of `boxes` whose rectangles overlap by more than `slack` pixels both ways.
void BoxesOverlaps(const std::vector<QWidget*>& boxes, int slack, std::set<std::string>& found) {
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const QRect common = boxes[i]->geometry().intersected(boxes[j]->geometry());
      if (common.width() > slack && common.height() > slack)
        found.insert(BoxesShown(*boxes[i]) + " and " + BoxesShown(*boxes[j]) + " overlap");
    }
}

class GameWindowBoxes : public test::LeagueFixture, public ::testing::WithParamInterface<BoxesCase> {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    test::SetScreen(GetParam().width, GetParam().height);
    fs::create_directories(test::DriveC() / ".gridvane");
    Folders.RecentLeagueFolders[1] = test::FixtureLeagueFolder;
    SaveRecentFolderList();
    ASSERT_TRUE(LoadLeagueRules());
    LeagueRules.QuarterMinutes = 4;
    LeagueRules.ReplayChallenges = 2;
    ASSERT_TRUE(SaveLeagueRules());
    // The settings a new user starts with, on the field view of the case.
    InitializeProgramSettings();
    ProgramSettings.FieldOrientation = GetParam().field;
    ProgramSettings.GameInfoTab = 1;  // "Line": the lineups, and the kicking teams at the kicks
    SaveProgramSettings();
    RegisterGameLaunchWindows();
    RegisterGameForm();
    RegisterGameOfficialsWindows();
    RegisterGameTimeoutWindows();
    InstallGameDoneWindows();
    SeedRandom(20261218);
  }
  void TearDown() override {
    delete LoadedGameForm();
    ClearRegisteredWindows();
  }
};

INSTANTIATE_TEST_SUITE_P(Screens, GameWindowBoxes,
                         ::testing::Values(BoxesCase{1280, 800, 1}, BoxesCase{1600, 1000, 1}, BoxesCase{1280, 800, 0},
                                           BoxesCase{1600, 1000, 0}),
                         BoxesCaseName);

// At every play of the first drives.
TEST_P(GameWindowBoxes, NoBoxLiesOverAnotherAndEveryTextShowsWhole) {
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  std::set<std::string> wrong;
  int lastPlay = -1, plays = 0, stripBoxes = 0, pbpLines = 0, captions = 0, kicks = 0;
  std::string lastState;
  const test::WatchedGame w = test::WatchShownGame([&] {
    if (Game.PlayLogCount == lastPlay && Game.PlayboxState == lastState) return false;
    const bool kick = Game.PlayboxState.rfind("KICK", 0) == 0 && Game.PlayboxState != lastState;
    lastState = Game.PlayboxState;
    if (!kick && (Game.PlayLogCount == lastPlay || Game.PlayLogCount == 0)) return false;
    if (kick) ++kicks;
    if (Game.PlayLogCount != lastPlay && Game.PlayLogCount > 0) ++plays;
    lastPlay = Game.PlayLogCount;
    GAMEFORM* form = LoadedGameForm();
    form->Repaint();
    QApplication::processEvents();
    QWidget* canvas = form->Canvas();
    // The scoreboard strip's boxes.
    if (QWidget* strip = form->Control("Picture1"); strip != nullptr && strip->isVisible()) {
      std::vector<QWidget*> boxes;
      for (QWidget* child : strip->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && BoxesShowsSomething(*child)) boxes.push_back(child);
      stripBoxes = std::max(stripBoxes, static_cast<int>(boxes.size()));
      BoxesOverlaps(boxes, 0, wrong);
      // The board is one colour wherever none of its boxes stands: nothing of the field shows
      // through it.
      const QRect grabbed = strip->geometry().intersected(canvas->rect());
      const QImage board = canvas->grab(grabbed).toImage();
      std::set<QRgb> colours;
      for (int y = 1; y < std::min(board.height(), grabbed.height()) - 1; y += 2)
        for (int x = 1; x < std::min(board.width(), grabbed.width()) - 1; x += 5)
          if (strip->childAt(QPoint(x, y) + grabbed.topLeft() - strip->pos()) == nullptr)
            colours.insert(board.pixel(x, y));
      if (colours.size() > 1)
        wrong.insert("the scoreboard strip shows " + std::to_string(colours.size()) + " colours behind its boxes");
      // Nothing of the window is drawn over the strip.
      const QRect shown = strip->geometry().intersected(canvas->rect());
      for (int y = shown.top() + 1; y < shown.bottom(); y += std::max(1, shown.height() / 6))
        for (int x = shown.left() + 1; x < shown.right(); x += std::max(1, shown.width() / 40)) {
          QWidget* at = canvas->childAt(QPoint(x, y));
          if (at != nullptr && at != strip && !strip->isAncestorOf(at))
            wrong.insert(at->objectName().toStdString() + " drawn over the scoreboard strip");
        }
    }
    // The play-by-play lines: the lines overlap by the design's hairline at most.
    if (QWidget* pbp = form->Control("PbpPicture"); pbp != nullptr && pbp->isVisible()) {
      std::vector<QWidget*> lines;
      for (QLabel* line : pbp->findChildren<QLabel*>())
        if (line->objectName().startsWith(QStringLiteral("PbpLabel")) && line->isVisible() &&
            !line->text().trimmed().isEmpty())
          lines.push_back(line);
      pbpLines = std::max(pbpLines, static_cast<int>(lines.size()));
      BoxesOverlaps(lines, form->PixelsDown(8) + 1, wrong);
    }
    // The players' captions on the field.
    std::vector<QWidget*> players;
    for (QLabel* label : canvas->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      const QString name = label->objectName();
      if (!label->isVisible() || label->text().trimmed().isEmpty()) continue;
      if (name.startsWith(QStringLiteral("OLab")) || name.startsWith(QStringLiteral("DLab")) ||
          name.startsWith(QStringLiteral("Ostat")) || name.startsWith(QStringLiteral("Dstat")))
        players.push_back(label);
    }
    captions = std::max(captions, static_cast<int>(players.size()));
    BoxesOverlaps(players, 1, wrong);
    // Every text of the window and its panels.
    for (const std::string& c : test::CutTexts(*form)) wrong.insert(c);
    return plays >= 10;
  });
  EXPECT_TRUE(w.faults.empty()) << w.faults.front();
  EXPECT_GE(plays, 10);
  EXPECT_GE(stripBoxes, 8) << "the scoreboard was never shown whole";
  EXPECT_GE(pbpLines, 3) << "the play-by-play was never shown";
  EXPECT_GE(captions, 11) << "the players' captions were never shown";
  EXPECT_GT(kicks, 0) << "no kick was seen";
  for (const std::string& s : wrong) ADD_FAILURE() << s;
}

}  // namespace
}  // namespace gv
