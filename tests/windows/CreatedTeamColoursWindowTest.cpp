// A created team's colours (black text on white, as Create New Teams and Create New Draft
// League give them) read on every page that draws them: each page is shown through its window
// and drawn, and no label or grid text may be drawn in its background's colour.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "history/EncyclopediaFiles.h"
#include "history/windows/EncyclopediaWindows.h"
#include "league/CoachLoad.h"
#include "mainwindow/MainScreenState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/TeamFiles.h"
#include "mainwindow/MainCommands.h"
#include "platform/FileIo.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/ReportText.h"
#include "platform/Services.h"
#include "platform/WindowOpener.h"
#include "players/windows/PLAYERFORM.h"
#include "reports/TeamReports.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/SessionFlags.h"
#include "session/GameFormModel.h"
#include "league/LeagueRules.h"
#include "players/PlayerCardScreen.h"
#include "players/windows/FbPlayerCardsALL.h"
#include "reports/BoxView.h"
#include "reports/ReportDispatch.h"
#include "reports/ReportPage.h"
#include "reports/windows/BoxViewControls.h"
#include "reports/windows/FbLeaders2023.h"
#include "reports/windows/STATREPORT.h"
#include "reports/windows/TEAMCOMPAREFORM.h"
#include "reports/windows/TEAMREPORTS.h"
#include "roster/RosterWindow.h"
#include "roster/windows/ROSTERFORM.h"
#include "ModalWindowTesting.h"
#include "ReadableTextCheck.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

// The road colours a blank league's teams take besides: white on black.
void BlankLeagueRoadColours(TeamMisc& misc) {
  misc.RoadTextColor = 0xFFFFFF;
  misc.RoadBackColor = 0;
}

// Team t takes the colours the program gives every team it creates (Create New Teams, Create
// New Draft League; a blank league's road colours when `blankLeague`), on disk and in memory.
void GiveCreatedColours(int t, bool blankLeague = false) {
  // Needs the league's files already on disk. The record is read, changed and written back in the
  // same place, so the fields that SetNewTeamColours leaves alone keep what the league gave them.
  RecordFile file(LeagueFilePath(TeamMiscFileName), TeamMisc::RecordLength);
  TeamMisc misc;
  file.ReadRecord(t, misc);
  SetNewTeamColours(misc);
  // Comes after SetNewTeamColours because it replaces just the two road colours. The home colours
  // stay those of a created team, so such a team is still tested in both kinds of colours.
  if (blankLeague) BlankLeagueRoadColours(misc);
  file.WriteRecord(t, misc);
  // A fatal assertion returns from this helper alone, so the copy in memory below is then left
  // unchanged. Called from SetUp, the failure still keeps the test body from running; inside a
  // test, the lines after the call would go on.
  ASSERT_TRUE(file.Flush());
  // Memory gets the same record as the disk, so a page shows the created colours whichever of the
  // two it draws from.
  League.TeamMiscRecords[t] = misc;
}

// Game 1 of the scores file: team 1 at team 2, 31 degrees, team 1 then 0-1.
void WriteOnePlayedGame() {
  ScoreRecord visitor, home;
  visitor.TeamNumber = 1;
  visitor.OpponentNumber = 2;
  visitor.Side = 1;
  visitor.LossesAfter = 1;
  visitor.Points = 3;
  visitor.OpponentPoints = 17;
  visitor.Temperature = 31;
  visitor.WindText = "Calm";
  visitor.PrecipitationText = "None";
  home = visitor;
  home.TeamNumber = 2;
  home.OpponentNumber = 1;
  home.Side = 2;
  std::string scores;
  // The two sides are encoded in this order, visitor then home, and lie back to back without a
  // separator, so one game takes two records in the file.
  for (const ScoreRecord& r : {visitor, home}) {
    const std::vector<uint8_t> b = EncodeRecord(r);
    scores.append(b.begin(), b.end());
  }
  ASSERT_TRUE(WriteFileBytes(Folders.LeagueFolder + "SCORES", scores));
  // The team's own record has to agree with the game: one loss here matches the LossesAfter of 1
  // in the visitor's score record. Reading it first keeps its name and other fields.
  RecordFile teams(LeagueFilePath(TeamsFileName), TeamRecord::RecordLength);
  TeamRecord team;
  teams.ReadRecord(1, team);
  team.Losses = 1;
  teams.WriteRecord(1, team);
  ASSERT_TRUE(teams.Flush());
}

// Sets up a fixture league on disk whose team 1 has created colours, with Team Reports registered
// so that a menu command can open it. Tests that need another window register it themselves.
class CreatedTeamColoursWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague();
    // The folder is made before the change into it, since a change to a folder that does not exist
    // would fail.
    Folders.ProgramFolder = DefaultProgramFolder();
    MakeFolder(Folders.ProgramFolder);
    ChDir(Folders.ProgramFolder);
    Folders.DataDrive = "C:";
    CreateDataFolders();
    // Team numbers start at 1, so the names run from "City 1" and entry 0 is left alone.
    for (int t = 1; t <= test::FixtureLeagueTeams; ++t) League.TeamCityNames[t] = "City " + std::to_string(t);
    test::SetScreen(1920, 1080);
    RegisterTeamReportsWindow();
    // Has to follow WriteFixtureLeague, because it reads team 1's record back from the league's
    // file.
    GiveCreatedColours(1);
  }

  // Opens Team Reports through the main window's "Team Statistics" (its first team, City 1)
  // and acts on it.
  static bool OpenTeamReports(const std::function<void(TEAMREPORTS&)>& act) {
    bool acted = false;
    // Queued before the command runs, because the command does not return until the window closes.
    // The timer fires from the event loop that runs meanwhile, and the captured locals are still
    // alive then. If no window is shown, `acted` stays false and the caller's check of the result
    // fails.
    QTimer::singleShot(0, [&] {
      TEAMREPORTS* window = test::Shown<TEAMREPORTS>();
      if (window == nullptr) return;
      // Set before `act` runs, so an assertion that fails inside `act` is reported for itself and
      // not also as a window that never opened.
      acted = true;
      act(*window);
      // Escape ends the window and lets RunMenuCommand return. A failed ASSERT in `act` leaves
      // only `act`, so this line is still reached. It is skipped when `act` has closed the window
      // already.
      if (window->isVisible()) QTest::keyClick(window, Qt::Key_Escape);
    });
    ClearOpenedWindowRequests();
    RunMenuCommand("TEAMSTATS");
    return acted;
  }

  static void ClickTab(TEAMREPORTS& window, int tab) {
    auto* tabs = window.findChild<QTabBar*>(QStringLiteral("STATtab"));
    ASSERT_NE(tabs, nullptr);
    // A real click at the middle of the tab takes the same path as a user's, where setting the
    // index would pass over the mouse handling. Tabs count from 0. The events are then processed
    // so that the page is up to date before the caller reads it.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    QApplication::processEvents();
  }
};

// Every tab of the window, and every view of the "Players" tab, for the created team.
TEST_F(CreatedTeamColoursWindowTest, EveryTeamReportsPageOfACreatedTeamIsReadable) {
  const bool opened = OpenTeamReports([](TEAMREPORTS& window) {
    // Team 1 is the one with created colours. With another team open, the checks below could pass
    // without testing them.
    ASSERT_EQ(League.CurrentTeamNumber, 1);
    auto* tabs = window.findChild<QTabBar*>(QStringLiteral("STATtab"));
    auto* views = window.findChild<QListWidget*>(QStringLiteral("StatPictureList"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(views, nullptr);
    ClickTab(window, 0);
    // Counts the player rows over all the views. An empty grid has no text to lose, so without
    // this count the colour checks could pass on pages that list nobody. Row 0 of a grid is its
    // heading, hence the minus one: a heading and 11 players add 11, a heading alone adds 0.
    int playerRows = 0;
    for (int v = 0; v < views->count(); ++v) {
      // The rectangle of an item is given in the viewport's coordinates, so the click goes to the
      // viewport and not to the list itself.
      QTest::mouseClick(views->viewport(), Qt::LeftButton, {}, views->visualItemRect(views->item(v)).center());
      QApplication::processEvents();
      for (QTableWidget* grid : window.findChildren<QTableWidget*>())
        if (grid->isVisible() && grid->objectName().startsWith(QStringLiteral("StatGrid"))) playerRows += grid->rowCount() - 1;
      // Compared with an empty list, not just tested for emptiness, so that a failure prints the
      // texts that were lost.
      EXPECT_EQ(test::TextsLostInTheirBackground(window), std::vector<std::string>{})
          << "Players, " << views->item(v)->text().toStdString();
    }
    EXPECT_GT(playerRows, 0) << "the views list the team's players";
    // Starts at 1 because tab 0, the players' page, was checked view by view above.
    for (int tab = 1; tab < tabs->count(); ++tab) {
      ClickTab(window, tab);
      EXPECT_EQ(test::TextsLostInTheirBackground(window), std::vector<std::string>{})
          << tabs->tabText(tab).toStdString();
    }
  });
  EXPECT_TRUE(opened);
}

// The game list and the "Team" page show a game's temperature with its degree sign, as the
// league's texts write it.
TEST_F(CreatedTeamColoursWindowTest, TheTeamPageAndTheGameListWriteTheDegreeSign) {
  WriteOnePlayedGame();
  const bool opened = OpenTeamReports([](TEAMREPORTS& window) {
    auto* games = window.findChild<QListWidget*>(QStringLiteral("BOXSCORELIST"));
    ASSERT_NE(games, nullptr);
    ASSERT_GE(games->count(), 1);
    EXPECT_TRUE(games->item(0)->text().contains(QStringLiteral("31\u00B0"))) << games->item(0)->text().toStdString();
    // The Team page is written from the replay's figures.
    auto* replay = window.findChild<QRadioButton*>(QStringLiteral("Option2"));
    ASSERT_NE(replay, nullptr);
    QTest::mouseClick(replay, Qt::LeftButton);
    ClickTab(window, 1);
    auto* grid = window.findChild<QTableWidget*>(QStringLiteral("TextGrid"));
    ASSERT_NE(grid, nullptr);
    QStringList withDegrees;
    for (int r = 0; r < grid->rowCount(); ++r)
      if (const QTableWidgetItem* item = grid->item(r, 0); item != nullptr) {
        // U+FFFD is what Qt puts in place of bytes it cannot decode. A degree sign stored as the
        // single byte B0 and read as UTF-8 would show up as this character.
        EXPECT_FALSE(item->text().contains(QChar(0xFFFD))) << "row " << r << ": " << item->text().toStdString();
        if (item->text().contains(QStringLiteral("31\u00B0"))) withDegrees << item->text();
      }
    // Gathers the page's text for the failure message below, so that a missing or repeated line
    // can be seen in its surroundings.
    QString page;
    for (int r = 0; r < grid->rowCount(); ++r)
      if (const QTableWidgetItem* item = grid->item(r, 0); item != nullptr) page += item->text() + QLatin1Char('\n');
    EXPECT_EQ(withDegrees.size(), 1) << "the game's line on the Team page:\n" << page.toStdString();
  });
  EXPECT_TRUE(opened);
}

// The leader boards, every tab, with the created team's players leading them.
TEST_F(CreatedTeamColoursWindowTest, EveryLeaderBoardTabIsReadableForACreatedTeam) {
  RulesDerived.PhotoHeightToWidth = 1.4;
  RegisterFbLeaders2023();
  bool acted = false;
  // Queued ahead of RunMainCaption for the same reason as in OpenTeamReports: the call returns
  // after the window has closed, and Escape at the end of this lambda closes it.
  QTimer::singleShot(0, [&] {
    FbLeaders2023* window = test::Shown<FbLeaders2023>();
    if (window == nullptr) return;
    acted = true;
    auto* tabs = window->findChild<QTabBar*>(QStringLiteral("SSTab1"));
    ASSERT_NE(tabs, nullptr);
    for (int tab = 0; tab < tabs->count(); ++tab) {
      QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
      QApplication::processEvents();
      EXPECT_EQ(test::TextsLostInTheirBackground(*window), std::vector<std::string>{}) << tabs->tabText(tab).toStdString();
    }
    QTest::keyClick(window, Qt::Key_Escape);
  });
  RunMainCaption("Leaders");
  EXPECT_TRUE(acted);
}

// The team comparison lists the created team among the others.
TEST_F(CreatedTeamColoursWindowTest, TheTeamComparisonIsReadableWithACreatedTeam) {
  LoadLeague();
  // Given again after LoadLeague, so that the record in memory holds the created colours whatever
  // the load has put there.
  GiveCreatedColours(1);
  RegisterTeamCompareWindow();
  const bool acted = test::OpenAndAct<TEAMCOMPAREFORM>("TEAMCOMPAREFORM", [](TEAMCOMPAREFORM& window) {
    EXPECT_EQ(test::TextsLostInTheirBackground(window), std::vector<std::string>{});
  });
  EXPECT_TRUE(acted);
}

// The game's eleven player cards of the created team's offence.
TEST(CreatedTeamCardsWindowTest, TheElevenPlayerCardsOfACreatedTeamAreReadable) {
  test::SetScreen(1920, 1080);
  test::WriteFixtureLeague(2);
  GiveCreatedColours(1);
  ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
  // Makes sure that the team loaded into slot 1 is one with created colours, going from the slot
  // to its team number and from there to its record. If the load brought in another team or other
  // colours, the card check would prove nothing.
  ASSERT_EQ(League.TeamMiscRecords[League.SlotTeamNumber[1]].HomeBackColor, 0xFFFFFF);
  // Side 1 has the ball and slot 1 is the current one below, so the cards drawn belong to the team
  // whose colours were just checked.
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.OffenseFormation = 1;
  Game.DefenseFormation = 1;
  League.CurrentTeamSlot = 1;
  CardBox.CardPlatoon = "O";
  RegisterFbPlayerCardsALL();
  const bool acted = test::OpenAndAct<FbPlayerCardsALL>("FbPlayerCardsALL", [](FbPlayerCardsALL& w) {
    EXPECT_EQ(test::TextsLostInTheirBackground(w), std::vector<std::string>{});
  });
  EXPECT_TRUE(acted);
  // Registrations outlast the test that made them, so they are removed before the next one runs.
  ClearRegisteredWindows();
}

// The game window of two created teams (the home team of a blank league) as the game starts: its panels, labels and grids.
TEST(CreatedTeamGameWindowTest, TheGameWindowOfTwoCreatedTeamsIsReadable) {
  RegisterGameForm();
  test::WriteFixtureLeague(2);
  GiveCreatedColours(1);
  GiveCreatedColours(2, true);
  ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
  Session.CoachType[1] = "H";
  Session.CoachType[2] = "H";
  Session.GameType = "E";
  Session.GameSessionActive = "Y";
  PrepareGameTeams();
  // This call returns with the window still open, unlike the ones above that wait for it to close,
  // so the checks follow directly and no timer is needed.
  ShowGameWindow();
  GAMEFORM* window = LoadedGameForm();
  ASSERT_NE(window, nullptr);
  const QSize design(static_cast<int>(GameFormDesignWidth / 15), static_cast<int>(GameFormDesignHeight / 15));
  // Sizes the canvas, not the window, to the design size by adding the difference between the two
  // to the window. With a window of 1000 x 700, a canvas of 980 x 650 and a design of 1200 x 800,
  // the window becomes 1220 x 850, and the 20 x 50 around the canvas stays as it was.
  window->resize(window->size() + (design - window->Canvas()->size()));
  QApplication::processEvents();
  EXPECT_EQ(test::TextsLostInTheirBackground(*window), std::vector<std::string>{});
  // The window stays loaded after the check, so the test deletes it before it clears the
  // registrations.
  delete LoadedGameForm();
  ClearRegisteredWindows();
}

// `text` written into `line` from character position `column` on.
std::string WrittenAt(int column, const std::string& text, std::string line = {}) {
  // Columns count from 1, so `column` must be at least 1. A line that is too short is first filled
  // with spaces up to the end of the text. WrittenAt(3, "10", "1") widens "1" to four characters
  // and gives "1 10". A longer line keeps its length and whatever stands outside the written span.
  if (static_cast<int>(line.size()) < column - 1 + static_cast<int>(text.size()))
    line.resize(static_cast<std::size_t>(column - 1) + text.size(), ' ');
  line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  return line;
}

// A game's box score between two created teams (the home team of a blank league), section by section, in the report window's
// tabbed view.
TEST(CreatedTeamBoxScoreWindowTest, EverySectionOfABoxScoreOfTwoCreatedTeamsIsReadable) {
  std::filesystem::create_directories(test::DriveC() / "League");
  Folders.LeagueFolder = "C:\\League\\";
  Folders.ProgramFolder = DefaultProgramFolder();
  MakeFolder(Folders.ProgramFolder);
  ChDir(Folders.ProgramFolder);
  ProgramSettings.ReportFontSize = 10;
  test::SetScreen(1920, 1080);
  for (int side = 1; side <= 2; ++side) {
    League.SlotTeamNumber[side] = static_cast<int16_t>(side);
    League.SlotTeam[side].Abbreviation = side == 1 ? "AVL" : "BRX";
    League.SlotTeam[side].LocationName = side == 1 ? "Avalon" : "Brixton";
    // Colours are set in memory alone here, as this test writes no league files. Slot and team
    // number are the same for both sides.
    SetNewTeamColours(League.TeamMiscRecords[side]);
    if (side == 2) BlankLeagueRoadColours(League.TeamMiscRecords[side]);
  }
  RegisterStatReportWindow();
  // The report is laid out by hand, with its fields at fixed character columns under the section
  // headings. Nested WrittenAt calls read from the inside out: the scoring line starts as "1",
  // then takes "10:21" at column 3, "Avalon" at 8, "TD" at 26 and the play at 29.
  test::WriteHostFile("League/TEMPGRV.TXT",
                      test::CrLf({"Avalon 7 at Brixton 10", "", "Scoring Summary",
                                  WrittenAt(29, "Q. Abernathy 12 yd run", WrittenAt(26, "TD", WrittenAt(8, "Avalon", WrittenAt(3, "10:21", "1")))),
                                  "", WrittenAt(45, "Passing    Cmp Att", "Passing    Cmp Att"),
                                  WrittenAt(12, " 22  35", "Q. Abernat"), "", "1st Quarter",
                                  WrittenAt(21, "Q. Abernathy 6 yd run", WrittenAt(18, "AVL", WrittenAt(3, "10", "1"))),
                                  "Starting Lineups"}));
  Report.ReportKind = "BOXSCORE";
  ProgramSettings.BoxScoreViewButton = 1;
  bool acted = false;
  QTimer::singleShot(0, [&] {
    STATREPORT* window = test::Shown<STATREPORT>();
    if (window == nullptr) return;
    acted = true;
    BoxViewControls* box = window->BoxControls();
    ASSERT_NE(box, nullptr);
    // Complete, Scoring, Drive Summary, Team Stats, Injuries, Highlights, Player Stats, Lineups,
    // Play-By-Play.
    for (int b = 1; b <= 9; ++b) {
      QTest::mouseClick(box->Button(b), Qt::LeftButton);
      QApplication::processEvents();
      EXPECT_EQ(test::TextsLostInTheirBackground(*window), std::vector<std::string>{})
          << box->Button(b)->text().toStdString();
    }
    if (window->isVisible()) QTest::keyClick(window, Qt::Key_Escape);
  });
  StatReportXXX("");
  EXPECT_TRUE(acted);
  ClearRegisteredWindows();
}

// Adds the roster and player windows and team 1's created colours to the shared league fixture.
// The base SetUp runs first, since the colours are written into the league it prepares.
class CreatedTeamRosterColoursWindowTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    UseHeadlessServices();
    test::SetScreen(1920, 1080);
    InitializeProgramSettings();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    RegisterRosterWindow();
    RegisterPlayerWindow();
    GiveCreatedColours(1);
  }
  void TearDown() override { ClearRegisteredWindows(); }
};

// The created team's roster window and a player's card, page by page.
TEST_F(CreatedTeamRosterColoursWindowTest, TheRosterAndEveryPlayerCardPageOfACreatedTeamAreReadable) {
  bool carded = false;
  // The last argument opens the window and the first acts on it once it is shown. The calls are
  // nested: the roster is opened for team 1, and while it is up, a double-click in its grid opens
  // the player card, whose pages are checked before control comes back to the roster.
  const bool shown = test::ActWhenShown<ROSTERFORM>(
      [&](ROSTERFORM& roster) {
        EXPECT_EQ(test::TextsLostInTheirBackground(roster), std::vector<std::string>{}) << "the roster window";
        auto* grid = roster.findChild<QTableWidget*>(QStringLiteral("Grid"));
        ASSERT_NE(grid, nullptr);
        // The click below goes to row 2, which exists only when the grid has at least three rows.
        ASSERT_GT(grid->rowCount(), 2);
        carded = test::ActWhenShown<PLAYERFORM>(
            [](PLAYERFORM& card) {
              auto* tabs = card.findChild<QTabWidget*>(QStringLiteral("STATtab"));
              ASSERT_NE(tabs, nullptr);
              for (int tab = 0; tab < tabs->count(); ++tab) {
                tabs->tabBar()->setCurrentIndex(tab);
                QApplication::processEvents();
                EXPECT_EQ(test::TextsLostInTheirBackground(card), std::vector<std::string>{})
                    << "the player card's " << tabs->tabText(tab).toStdString();
              }
            },
            [grid] {
              // Scrolled into view before its rectangle is taken, because visualItemRect follows
              // the current scroll position and a click outside the viewport would miss the cell.
              grid->scrollToItem(grid->item(2, 4));
              const QPoint at = grid->visualItemRect(grid->item(2, 4)).center();
              QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
              QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
            });
      },
      [] { OpenRosterForTeam(1); });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(carded);
}

// The encyclopedia's team search lists a created team's season, its accented location written
// as the league writes it, and every text of the window reads.
TEST_F(CreatedTeamRosterColoursWindowTest, TheEncyclopediaListsACreatedTeamReadablyWithItsAccentedName) {
  Folders.ProgramFolder = "C:\\.gridvane";
  MakeFolder(Folders.ProgramFolder);
  ChDir(Folders.ProgramFolder);
  SaveProgramSettings();
  // Set before EncyclopediaFilePath is asked for the team file, so that the record is written
  // where the window will look for it.
  SharedScreen.EncyclopediaFolder = "C:\\tolvenmark-data\\football";
  RegisterEncyclopediaWindows();
  {
    // The block ends the life of the record file before the window opens.
    RecordFile file(EncyclopediaFilePath("-Team"), 420);
    TeamRecord team;
    // The literal is split because a hex escape takes in every hex digit that follows. Unsplit,
    // the "a" of "al" would join E9 and give a value too large for a char. The coach's name needs
    // no split, since "v" is not a hex digit.
    team.LocationName = "Montr\xE9" "al";  // Windows-1252
    team.Abbreviation = "MTL";
    team.SeasonYear = 2026;
    team.Wins = 9;
    team.Losses = 7;
    team.CoachName = "L\xE9vesque,Coach";
    AppendEncyclopediaTeam(file, team);
    ASSERT_TRUE(file.Flush());
  }
  const bool ok = test::OpenAndAct<FBENCYCLOPEDIA>("FBENCYCLOPEDIA", [](FBENCYCLOPEDIA& w) {
    auto* tabs = w.findChild<QTabBar*>(QStringLiteral("EncTab"));
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentIndex(1);
    QApplication::processEvents();
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("SEARCHVIEWCommand")), Qt::LeftButton);
    auto* grid = w.findChild<QTableWidget*>(QStringLiteral("Grid"));
    ASSERT_NE(grid, nullptr);
    // One heading row and the one team appended above, so the team's season is row 1.
    ASSERT_EQ(grid->rowCount(), 2);
    QStringList row;
    for (int c = 0; c < grid->columnCount(); ++c)
      if (grid->item(1, c) != nullptr) row << grid->item(1, c)->text();
    // The stored byte E9 must come out as U+00E9, which holds when the text is decoded as
    // Windows-1252. The whole row is joined for the message, so a wrongly decoded name can be read
    // there.
    EXPECT_TRUE(row.contains(QStringLiteral("Montr\u00E9al"))) << row.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(row.contains(QStringLiteral("L\u00E9vesque,Coach"))) << row.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(test::TextsLostInTheirBackground(w), std::vector<std::string>{});
  });
  EXPECT_TRUE(ok);
}

}  // namespace
}  // namespace gv
