// The game window's handlers around the field as the user meets them: " M! " opens the "Use"
// tab with its usage grids and stores the tab once; the recent-plays "Box" button stores its
// mode; " +/- " switches the vertical field's style; "<" and ">" stay within the plays; "?"
// opens no diagram for a general play group; " V " keeps the call waiting; the scoreboard's
// names, the ticker and the play-by-play box answer the mouse; and the printed side panels
// show their lines in character columns.
#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <string>

#include "display/ScoutingGrid.h"
#include "session/DisplayState.h"
#include "session/SidePanels.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/ScoresTicker.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "gamewindow/InfoTabHandlers.h"
#include "coaching/PlayCallingServices.h"
#include "gamewindow/PlayDiagrams.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "gamewindow/windows/GameFormSidePanels.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "stats/TeamStatTables.h"
#include "support/TestSupport.h"
#include "windows/DrawnTextCheck.h"

namespace gv {
namespace {

// Reads one byte of the settings file back from disk, so a test can tell a stored setting from one
// changed only in memory. The offset counts from 0. A missing file and one too short both give -1:
// with 521 bytes the last valid offset is 520, so 521 gives -1.
int SavedSettingsByte(std::size_t offset) {
  std::string folder = Folders.ProgramFolder;
  // A separator is added only where a folder is named and lacks one; an empty folder leaves the
  // bare file name.
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  const auto bytes = ReadFileBytes(folder + SettingsFileName());
  if (!bytes || bytes->size() <= offset) return -1;
  // The cast keeps the result between 0 and 255, so no stored byte can be mistaken for the -1 that
  // means failure.
  return static_cast<unsigned char>((*bytes)[offset]);
}

// Each test works on a window made directly with new, without a fixture league or prepared teams.
// The values a handler needs are therefore set by hand, here or in the test, before the click or
// refresh that uses them.
class GameFormInfoHandlers : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings are initialised first, so that the tab chosen below is not overwritten by their
    // starting values.
    InitializeProgramSettings();
    Session.GameSessionActive = "Y";
    Session.CoachType[1] = "H";
    Session.CoachType[2] = "C";
    Game.InstantGame = "N";
    Game.PlayboxState = "OFFENSE";
    Game.OffenseSide = 1;
    Game.DefenseSide = 2;
    Game.OffenseFormation = 3;
    Game.DefenseFormation = 4;
    Game.GameQuarter = 1;
    Game.QuarterSecondsLeft = 800;
    GameWindow.GameScreenCleaned = 1;
    League.SlotTeamNumber[1] = 11;
    League.SlotTeamNumber[2] = 12;
    ProgramSettings.GameInfoTab = 1;
    window = new GAMEFORM;
    window->show();
    // The window must really be on screen before mouse clicks are sent to it. The assertion ends
    // SetUp if it does not appear in time.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // One refresh brings the model and the widgets into step, so the tests begin with a filled
    // window.
    CurrentGameUi().RefreshGameScreen();
    QApplication::processEvents();
  }
  // The fixture owns the window. The pointer starts as null, so this is harmless even if SetUp
  // ends before the window is made.
  void TearDown() override { delete window; }
  // Sends a real mouse click to a control, first making it visible in the model and repainting,
  // because a control may have no widget before that. Index 0 is used for controls that stand
  // alone. A failed assertion leaves only this helper, and the calling test goes on to its own
  // checks.
  void Click(const char* name, int index) {
    GameForm.At(name, index).Visible = true;
    window->Repaint();
    QWidget* w = window->Control(name, index);
    ASSERT_NE(w, nullptr) << name;
    // The point is near the top left corner, so it lies inside even a very small label.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
    QApplication::processEvents();
  }

  GAMEFORM* window = nullptr;
};

TEST_F(GameFormInfoHandlers, MeterWarningOpensTheUseTabWithItsGrids) {
  Click("MeterWarningLabel", 0);
  auto* bar = window->findChild<QTabBar*>(QStringLiteral("InfoTabBar"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->tabText(bar->currentIndex()), "Use");
  // The tab is checked in three places: the bar on screen, the setting in memory and the byte on
  // disk.
  EXPECT_EQ(ProgramSettings.GameInfoTab, 4);
  EXPECT_EQ(SavedSettingsByte(521), 4);
  EXPECT_TRUE(GameForm.At("UsageGrid", 1).Visible);
  const char* headings[] = {"Run", "Rec", "Pass"};
  // The headings begin in column 1, so column c takes entry c - 1: column 3 shows "Pass". They are
  // read from the panel's data here and from the table widget below.
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(SidePanels.UsageGrids[1].Data.Text(0, c), headings[c - 1]);
  auto* grid = qobject_cast<QTableWidget*>(window->Control("UsageGrid", 1));
  ASSERT_NE(grid, nullptr) << "the usage meters are a table";
  EXPECT_TRUE(grid->isVisible());
  // Three headings after column 0 need at least four columns; fewer would make the item lookups
  // return null.
  ASSERT_GE(grid->columnCount(), 4);
  for (int c = 1; c <= 3; ++c) {
    ASSERT_NE(grid->item(0, c), nullptr) << c;
    EXPECT_EQ(grid->item(0, c)->text(), headings[c - 1]);
  }
}

TEST_F(GameFormInfoHandlers, BoxButtonStoresTheComparisonMode) {
  QWidget* w = window->Control("RecentPBPCommand", 2);
  // The button may have no widget while the model hides it. Only then is it made visible and
  // looked up a second time.
  if (w == nullptr) {
    GameForm.At("RecentPBPCommand", 2).Visible = true;
    window->Repaint();
    w = window->Control("RecentPBPCommand", 2);
  }
  auto* button = qobject_cast<QPushButton*>(w);
  ASSERT_NE(button, nullptr);
  // The button is clicked through its own method, so its position and whatever may cover it play
  // no part in this test.
  button->click();
  QApplication::processEvents();
  EXPECT_EQ(ProgramSettings.PlayLogPrintStyle, 2);
  EXPECT_EQ(SavedSettingsByte(443), 2);
}

TEST_F(GameFormInfoHandlers, PlusMinusTurnsTheSecondStyleIntoTheFirst) {
  // The test sets the style itself, so it does not depend on the initial settings.
  ProgramSettings.VerticalFieldStyle = 2;
  Click("ExtraLabel", 27);
  EXPECT_EQ(ProgramSettings.VerticalFieldStyle, 1);
}

TEST_F(GameFormInfoHandlers, NextOnTheLastPlayKeepsTheReviewedPlay) {
  Game.PlayCount = 4;
  // The reviewed play equals the play count, so the step forward has nowhere to go. The step back
  // afterwards gives 3, which shows that the buttons do work and are only held at the ends.
  Game.ReviewedPlay = 4;
  Click("NextCommand", 0);
  EXPECT_EQ(Game.ReviewedPlay, 4);
  EXPECT_EQ(Game.ReviewingPastPlay, "N");
  Click("PreviousCommand", 0);
  EXPECT_EQ(Game.ReviewedPlay, 3);
  // Placed on the first play by hand, this covers the lower end of the range without clicking
  // through the plays between.
  Game.ReviewedPlay = 1;
  Click("PreviousCommand", 0);
  EXPECT_EQ(Game.ReviewedPlay, 1) << "nothing before the first play";
}

TEST_F(GameFormInfoHandlers, QuestionMarkOnAGeneralPlayGroupOpensNothing) {
  int opened = 0;
  RegisterWindow(PlayDiagramsWindowName, RegisteredWindow{[&] { ++opened; }, [] { return false; }});
  GameForm.At("ExpandedLabel").Caption = "?";
  GameForm.At("PlayHEADER").Caption = "Qb Kneel";
  int windows = 0;
  // Visible top-level windows are compared before and after the click, which also catches a window
  // opened without going through the registration.
  for (QWidget* w : QApplication::topLevelWidgets()) windows += w->isVisible() ? 1 : 0;
  Click("ExpandedLabel", 0);
  EXPECT_EQ(opened, 0);
  int after = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) after += w->isVisible() ? 1 : 0;
  EXPECT_EQ(after, windows) << "no window opened";
  // The same label is clicked again with a named play in the heading. The count of 1 proves that
  // the earlier zero came from the play group and not from a dead label.
  GameForm.At("PlayHEADER").Caption = "Slant 84";
  Click("ExpandedLabel", 0);
  EXPECT_EQ(opened, 1) << "a play of its own has a diagram";
  UnregisterWindow(PlayDiagramsWindowName);
}

TEST_F(GameFormInfoHandlers, ViewLabelRedrawsVerticallyWhileTheOffenceStillCalls) {
  ProgramSettings.FieldOrientation = 0;
  // Confirms that label 29 is the view label in this state; otherwise the click would test another
  // control.
  ASSERT_EQ(GameForm.At("ExtraLabel", 29).Caption, " V ");
  Click("ExtraLabel", 29);
  EXPECT_EQ(ProgramSettings.FieldOrientation, 1);
  EXPECT_EQ(SavedSettingsByte(68), 1);
  // Redrawing the field must not move the game on: the offence still has its call to make.
  EXPECT_EQ(Game.PlayboxState, "OFFENSE");
  EXPECT_TRUE(window->Control("PbpPicture")->isVisible());
}

TEST_F(GameFormInfoHandlers, ScoreboardNameOpensTheRosterMenuAndTheTickerRefreshes) {
  int menus = 0;
  // The hook counts menu requests in a local variable, so it has to be replaced before the test
  // ends.
  PlayCalling.ShowGameFormRosterMenu = [&] { ++menus; };
  GameForm.At("HidePicture").Visible = false;
  Game.OffenseTempo = 0;
  Click("ScoreboardLabel", 1);
  EXPECT_EQ(menus, 1);
  // The handler selects the team as well: label 1 leaves slot 1 as the current team.
  EXPECT_EQ(League.CurrentTeamSlot, 1);
  Game.OffenseTempo = 1;
  // The sound counter may already have moved, so the check is for one more beep than now, not for
  // a total.
  const int beeps = HeadlessSound()->beeps;
  Click("ScoreboardLabel", 2);
  EXPECT_EQ(menus, 1) << "hurry-up: only a beep";
  EXPECT_EQ(HeadlessSound()->beeps, beeps + 1);
  // The default services drop the counting hook, so the next click reaches the window's own menu
  // instead.
  PlayCalling = PlayCallingServices();
  Game.OffenseTempo = 0;
  Click("ScoreboardLabel", 2);
  QMenu* home = window->Menu("MainMenuHome");
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(home->isVisible()) << "the home team's menu pops up";
  // An open popup takes the mouse, so it is closed before the ticker is clicked.
  home->hide();

  int tickers = 0;
  DisplayHooks.ShowScoresTicker = [&] {
    ++tickers;
    Ticker.TickerReady = 1;
    Ticker.TickerLines[1] = " Boston(3-2)        21";
    for (int i = 1; i <= 3; ++i) Ticker.TickerLabels[i].Visible = true;
  };
  Click("TickerLabel", 1);
  EXPECT_EQ(tickers, 1);
  auto* label = qobject_cast<QLabel*>(window->Control("TickerLabel", 1));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), " Boston(3-2)        21");
  // Puts the default hooks back, since this one refers to a local variable.
  DisplayHooks = DisplayServices();
}

TEST_F(GameFormInfoHandlers, MovingOverThePlayByPlayClosesTheCard) {
  GameForm.At("PlayerPictureBox", 0).Visible = true;
  // The picture is open while this rating label is hidden, which is the state from which the
  // pointer's move has to close the card.
  GameForm.At("PlayerRatingLabel", 10).Visible = false;
  GameForm.At("PbpLabel", 2).Visible = true;
  window->Repaint();
  QWidget* line = window->Control("PbpLabel", 2);
  ASSERT_NE(line, nullptr);
  // The event is built by hand, as no real pointer moves in the test. sendEvent delivers it at
  // once, so the model can be checked on the next line.
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(line, &enter);
  EXPECT_FALSE(GameForm.At("PlayerPictureBox", 0).Visible);
  EXPECT_FALSE(window->Control("PlayerPictureBox", 0)->isVisible());
}

// The printed panel a picture box shows.
PrintedPanelView* PrintOf(GAMEFORM* window, const char* box) {
  // Gives null both when the box has no widget and when it has no panel, so callers assert on the
  // result before using it.
  QWidget* frame = window->Control(box);
  if (frame == nullptr) return nullptr;
  // The child is found by object name among the box's direct children; one of another class also
  // ends as null.
  return dynamic_cast<PrintedPanelView*>(
      frame->findChild<QWidget*>(QStringLiteral("PrintedPanelView"), Qt::FindDirectChildrenOnly));
}

// True when some pixel of the band differs from the band's first pixel: something is printed.
bool InkIn(const QImage& image, const QRect& band) {
  // The band is cut to the image, because reading a pixel outside it is not valid. Nothing left
  // means nothing printed.
  const QRect r = band.intersected(image.rect());
  if (r.isEmpty()) return false;
  // The top left pixel serves as the paper colour, so a band of one even colour counts as blank
  // whatever that colour is. The loops include right() and bottom(), which are the last pixels
  // inside a QRect.
  const QRgb paper = image.pixel(r.topLeft());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (image.pixel(x, y) != paper) return true;
  return false;
}

TEST_F(GameFormInfoHandlers, BoxTabPrintsTheGameStatisticsInColumns) {
  League.SlotTeam[1].Abbreviation = "DAL";
  League.SlotTeam[2].Abbreviation = "NYG";
  // Completions, attempts and yards are joined in that order, so the two teams should print as
  // 14-22-180 and 3-9-41.
  TeamStats.TeamPassCompletions[1] = 14;
  TeamStats.TeamPassAttempts[1] = 22;
  TeamStats.TeamPassingYards[1] = 180;
  TeamStats.TeamPassCompletions[2] = 3;
  TeamStats.TeamPassAttempts[2] = 9;
  TeamStats.TeamPassingYards[2] = 41;
  auto* bar = window->findChild<QTabBar*>(QStringLiteral("InfoTabBar"));
  ASSERT_NE(bar, nullptr);
  // Changing the index makes the bar send its change signal, which sets the tab handler going. The
  // position in the bar and the stored tab number are both 2.
  bar->setCurrentIndex(2);  // "Box", as a user's click
  QApplication::processEvents();
  EXPECT_EQ(ProgramSettings.GameInfoTab, 2);
  PrintedPanelView* print = PrintOf(window, "GameStatsPicture");
  ASSERT_NE(print, nullptr);
  EXPECT_TRUE(print->isVisible());
  // The loop stops at the first line that begins with "Passes "; -1 remains if there is none, and
  // the assertion then prevents a bad index.
  int passes = -1;
  for (int i = 0; i < print->Lines().size() && passes < 0; ++i)
    if (print->Lines()[i].startsWith(QStringLiteral("Passes "))) passes = i;
  ASSERT_GE(passes, 0);
  // The values are aligned on the right: 14-22-180 ends in column 22, and 3-9-41 ends in column 33
  // after five blanks.
  EXPECT_EQ(print->Lines()[passes], "Passes       14-22-180     3-9-41");
  // Fixed pitch: the values end in their character columns on the screen too.
  const QFontMetrics metrics(print->font());
  // The text has 22 characters, so in a fixed pitch font it is as wide as 22 zeros. A proportional
  // font would make the blanks and digits differ and fail here.
  EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("Passes       14-22-180")),
            metrics.horizontalAdvance(QString(22, QLatin1Char('0'))));
  EXPECT_EQ(print->LineOrigin(passes).x(), window->PixelsAcross(250));
  EXPECT_EQ(print->LineOrigin(passes).y() - print->LineOrigin(0).y(), passes * print->LineHeight());
  const QImage image = print->grab().toImage();
  const QPoint origin = print->LineOrigin(passes);
  const QSize lineSize(metrics.horizontalAdvance(print->Lines()[passes]), print->LineHeight());
  // Having the text in the list does not prove that it was painted, so the picture is searched for
  // ink exactly where the line should be.
  EXPECT_TRUE(InkIn(image, QRect(origin, lineSize))) << "the line is drawn where it stands";
}

TEST_F(GameFormInfoHandlers, SeasonAndScoutingTabsAreTables) {
  League.SlotTeam[1].Abbreviation = "DAL";
  auto* bar = window->findChild<QTabBar*>(QStringLiteral("InfoTabBar"));
  ASSERT_NE(bar, nullptr);
  bar->setCurrentIndex(7);  // "YTD"
  QApplication::processEvents();
  auto* ytd = qobject_cast<QTableWidget*>(window->Control("YtdGrid", 1));
  ASSERT_NE(ytd, nullptr);
  EXPECT_TRUE(ytd->isVisible());
  // Row 12 is read below, so at least 13 rows are needed.
  ASSERT_GE(ytd->rowCount(), 13);
  ASSERT_NE(ytd->item(0, 1), nullptr);
  // The heading is first compared without its padding, then with it against the panel's data, so
  // the table must keep the blanks.
  EXPECT_EQ(ytd->item(0, 1)->text().trimmed(), "Off");
  EXPECT_EQ(ytd->item(0, 1)->text(), QString::fromStdString(SidePanels.YtdGrids[1].Data.Text(0, 1)));
  ASSERT_NE(ytd->item(12, 0), nullptr);
  EXPECT_EQ(ytd->item(12, 0)->text(), "Play");
  bar->setCurrentIndex(8);  // "Sct"
  QApplication::processEvents();
  auto* scout = qobject_cast<QTableWidget*>(window->Control("ScoutGrid"));
  ASSERT_NE(scout, nullptr);
  EXPECT_EQ(scout->rowCount(), SidePanels.ScoutGrid.Data.Rows());
}

// One scouted play makes every share it counts " 100.0", the widest figure the grid shows: on
// the small screen its value column's share of the grid is narrower than that.
TEST_F(GameFormInfoHandlers, TheScoutingGridShowsItsWidestShareWhole) {
  League.SlotTeam[1].Abbreviation = "DAL";
  League.SlotTeam[2].Abbreviation = "NYG";
  // The scouted play below is stored under this same down and distance, so that it counts in the
  // shares for the present situation.
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  ScoutingEntry screen;
  screen.Down = 1;
  screen.ToGoRange = static_cast<uint8_t>(ScoutGridToGoBucket(10));
  // The entry's range and formation come from the program's own functions applied to the current
  // situation. Written out as numbers, they could stop matching if those functions changed.
  screen.Formation = static_cast<uint8_t>(PlannedFormation(Game.OffenseFormation, 1, true));
  screen.Codes[4] = 21;
  // Both indexes count from 1: the first entry of side 1. With a count of 1, a share is 1 of 1, or
  // 100 percent, printed as six characters with a leading blank.
  Game.GameOffenseScouting[1][1] = screen;
  Game.GameOffenseScoutingCount[1] = 1;
  // The watch must exist before the window is drawn, since its misses are read after the drawing.
  const test::DrawnTextWatch drawn;
  auto* bar = window->findChild<QTabBar*>(QStringLiteral("InfoTabBar"));
  ASSERT_NE(bar, nullptr);
  bar->setCurrentIndex(8);  // "Sct"
  QApplication::processEvents();
  auto* scout = qobject_cast<QTableWidget*>(window->Control("ScoutGrid"));
  ASSERT_NE(scout, nullptr);
  ASSERT_TRUE(scout->isVisible());
  // Both shares are compared as full text here. That proves the data only; whether the figure fits
  // its column is judged from the drawing below.
  ASSERT_NE(scout->item(1, 1), nullptr);
  EXPECT_EQ(scout->item(1, 1)->text(), " 100.0");
  EXPECT_EQ(scout->item(3, 1)->text(), " 100.0");
  test::DrawShownWindowOnce(*window);
  // This bare window lays out nothing but the tabs; the grid is what is judged.
  std::vector<std::string> cut;
  // A search allowed to match only at position 0 is a test for the beginning of the text, so
  // misses of other controls are left out.
  for (const std::string& miss : drawn.Misses())
    if (miss.rfind("GAMEFORM > ScoutGrid:", 0) == 0) cut.push_back(miss);
  // Comparing with an empty list, rather than checking for emptiness, makes a failure print the
  // texts that were cut.
  EXPECT_EQ(cut, std::vector<std::string>{});
}

TEST_F(GameFormInfoHandlers, FieldBoxesHoldTheirLinesAndBorderOverTheField) {
  // Both boxes are switched on before the refresh, which is what builds and shows them.
  ProgramSettings.PlayingFieldStatBox = 1;
  ProgramSettings.ManMatchupBox = 1;
  ProgramSettings.FieldOrientation = 0;
  TeamStats.TeamRushingAttempts[1] = 3;
  League.SlotTeam[1].LocationName = "Dallas";
  for (int i = 1; i <= 5; ++i) {
    // The lineup filled is that of side 1 in formation 3, the offence and formation set in SetUp.
    // Places 1 to 5 hold players 1 to 5, named "Rec1" to "Rec5".
    League.OffenseLineups[1][3][i] = static_cast<uint8_t>(i);
    League.PlayerLastNames[1][i] = "Rec" + std::to_string(i);
  }
  CurrentGameUi().RefreshGameScreen();
  QApplication::processEvents();
  // Each row pairs a box with the label array written in it. Index 0 of that array is the title,
  // and the border has the same index as its box.
  const struct {
    const char* line;
    int box;
    QString title;
  } boxes[] = {{"LiveGameStatsLabel", 0, QStringLiteral("Dallas Rushing")},
               {"LiveManCoverageLabel", 1, QStringLiteral("Man Match-Ups")}};
  for (const auto& b : boxes) {
    QWidget* box = window->Control("LiveGameStatsPicture", b.box);
    ASSERT_NE(box, nullptr) << b.box;
    EXPECT_EQ(box->parentWidget(), window->Canvas()) << "placed in the window, over the field";
    EXPECT_TRUE(box->isVisible()) << b.box;
    auto* title = qobject_cast<QLabel*>(window->Control(b.line, 0));
    ASSERT_NE(title, nullptr) << b.line;
    EXPECT_EQ(title->parentWidget(), box) << b.line;
    EXPECT_TRUE(title->isVisible()) << b.line;
    EXPECT_EQ(title->text().trimmed(), b.title);
    // Only the title's top left corner has to lie in the box, so a label wider than its box would
    // still pass.
    EXPECT_TRUE(box->rect().contains(title->geometry().topLeft())) << b.line;
    QWidget* border = window->Control("LiveGameStatsShape", b.box);
    ASSERT_NE(border, nullptr) << b.box;
    EXPECT_EQ(border->parentWidget(), box) << b.box;
    // A border placed at the box's own origin frames it; any other position would mean it was
    // still laid out in the window's coordinates.
    EXPECT_EQ(border->geometry().topLeft(), QPoint(0, 0));
  }
  // The live box's "Passing" heading stands 9 label heights down its box.
  const double h = GameForm.At("LiveGameStatsLabel", 0).Height;
  // The offset is worked out in twips and converted once: with a label height of 225 it is 2025
  // twips. Rounding each label height to pixels first could drift from the true place.
  EXPECT_EQ(window->Control("LiveGameStatsLabel", 2)->y(), window->PixelsDown(9 * h));
  // A click on a heading closes the live box for good.
  Click("LiveGameStatsLabel", 0);
  // The setting is cleared as well as the box hidden, so a later refresh has no reason to show it
  // again.
  EXPECT_EQ(ProgramSettings.PlayingFieldStatBox, 0);
  EXPECT_FALSE(window->Control("LiveGameStatsPicture", 0)->isVisible());
}

TEST_F(GameFormInfoHandlers, RecentPlaysCoverPrintsTheChosenPanel) {
  League.SlotTeam[1].Abbreviation = "DAL";
  League.SlotTeam[2].Abbreviation = "NYG";
  Game.TeamPenalties[1] = 10;
  Game.TeamPenaltyYards[1] = 85;
  Game.TeamPenalties[2] = 3;
  Game.TeamPenaltyYards[2] = 25;
  // The cover has to be visible in the model, since the panel is printed on it and its visibility
  // is checked.
  GameForm.At("HidePicture").Visible = true;
  Click("RecentPBPCommand", 2);
  // The pointer is used again after the second click, so the window must reprint the same view
  // rather than replace it.
  PrintedPanelView* print = PrintOf(window, "HidePicture");
  ASSERT_NE(print, nullptr);
  EXPECT_TRUE(print->isVisible());
  EXPECT_TRUE(print->Lines().contains(QStringLiteral("Penalties   10-85  3-25")));
  EXPECT_TRUE(print->font().fixedPitch());
  // The buttons stay over the printing and answer clicks.
  Click("RecentPBPCommand", 1);
  // The mode is not the button's index: button 1 stores 0, while button 2 stores 2.
  EXPECT_EQ(ProgramSettings.PlayLogPrintStyle, 0);
  EXPECT_FALSE(print->Lines().contains(QStringLiteral("Penalties   10-85  3-25"))) << "the panel is printed afresh";
}

TEST_F(GameFormInfoHandlers, GradeLabelBreaksItsTwoLines) {
  // The model separates the two lines with a carriage return, but a QLabel breaks at a line feed.
  // The text must change in that one character and keep its outer blanks.
  GameForm.At("TeamRatingLabel", 1).Caption = "  Run: 35-77 C  \r  Pass: 40-88 A+  ";
  GameForm.At("TeamRatingLabel", 1).Visible = true;
  window->Repaint();
  auto* label = qobject_cast<QLabel*>(window->Control("TeamRatingLabel", 1));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "  Run: 35-77 C  \n  Pass: 40-88 A+  ");
}

}  // namespace
}  // namespace gv
