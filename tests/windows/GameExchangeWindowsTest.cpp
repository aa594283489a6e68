// The game export and import windows opened from the main window's Export and Import menus:
// a game played in one copy of the fixture league is exported, and the export posts into a
// fresh copy of the league.
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <string>

#include "archive/GameExport.h"
#include "archive/windows/GameExportWindow.h"
#include "archive/windows/GameImportWindow.h"
#include "coaching/SnapSequencer.h"
#include "league/EraTable.h"
#include "engine/GamePreparation.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "mainwindow/MainCommands.h"
#include "platform/WindowOpener.h"
#include "platform/Dice.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "engine/lineups/LineupServices.h"
#include "stats/FinishGame.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"
#include "VisibleText.h"

namespace gv {
namespace {

// The helpers are static and work on the global league state. A failed ASSERT leaves only the
// helper it stands in, so the tests wrap FreshLeague and PlayScheduledGameOne in
// ASSERT_NO_FATAL_FAILURE to stop there too.
class GameExchangeWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetScreen(1024, 768);
  }
  void TearDown() override { ClearRegisteredWindows(); }

  // A fresh fixture league, opened as the program opens a league.
  static void FreshLeague() {
    // Removes what an earlier game left, such as SCORES and BOX1.BOX. The program folder is not
    // emptied, and the import test depends on this: the exported file has to outlive the second
    // call.
    std::filesystem::remove_all(*MapPath(test::FixtureLeagueFolder));
    test::WriteFixtureLeague();
    // The reset comes before the folders and the screen name are set, since it would otherwise
    // undo them. The loads follow because they read from the league folder.
    ResetProgramState();
    Folders.ProgramFolder = DefaultProgramFolder();
    std::filesystem::create_directories(*MapPath(Folders.ProgramFolder));
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    LoadLeague();
    LoadLeagueEraTable();
    ASSERT_TRUE(LoadLeagueRules());
    LoadSchedule();
    ProgramSettings.InternetScreenName = "Coach";
    RegisterExportGamesWindow();
    RegisterImportGamesWindow();
  }

  // Scheduled game 1 between computer coaches, instant, with two-minute quarters and fixed dice.
  static void PlayScheduledGameOne() {
    // Set after FreshLeague has loaded the league rules, because loading them later would replace
    // the value.
    LeagueRules.QuarterMinutes = 2;
    ASSERT_NO_FATAL_FAILURE(test::PlayScheduledComputerGame(1, 44, 4444));
    // One game takes 80 bytes in SCORES, two records of 40. The flags checked after the import, at
    // 32 and 72, stand at the same place in each record.
    ASSERT_EQ(FileLength(Folders.LeagueFolder + "SCORES"), 80);
  }

  // The window type is a template parameter, so findChild needs the template keyword to be parsed.
  // Note that click() does nothing on a disabled button, so a button that should work but is
  // disabled shows up only in the checks that follow.
  template <class W>
  static void Click(W& window, const char* name) {
    auto* b = window.template findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
  }
  // Emits the signal itself instead of sending mouse events, so the list's current row and
  // selection are not moved by it. The row must not be negative, as only the upper bound is
  // checked.
  template <class W>
  static void DoubleClickRow(W& window, const char* list, int row) {
    auto* l = window.template findChild<QListWidget*>(QString::fromLatin1(list));
    ASSERT_NE(l, nullptr);
    ASSERT_LT(row, l->count());
    QListWidgetItem* item = l->item(row);
    emit l->itemDoubleClicked(item);
  }
};

// On a 1280 x 800 and a 1600 x 1000 screen every caption of the export window shows whole (the
// folder buttons among them).
TEST_F(GameExchangeWindows, TheExportWindowShowsEveryCaptionWhole) {
  ASSERT_NO_FATAL_FAILURE(FreshLeague());
  for (const QSize screen : {QSize(1280, 800), QSize(1600, 1000)}) {
    test::SetScreen(screen.width(), screen.height());
    ClearRegisteredWindows();
    RegisterExportGamesWindow();
    const bool shown = test::ActWhenShown<EXPORTGAMESFORM>(
        [&](EXPORTGAMESFORM& w) {
          // The layout has to settle before the captions are measured against the room they have.
          QApplication::processEvents();
          for (const std::string& c : test::CutLabels(w)) ADD_FAILURE() << screen.width() << ": " << c;
          // Nothing else in this action closes the window, so it is dismissed here before the next
          // screen size is tried.
          static_cast<QDialog&>(w).reject();
        },
        [] { OpenWindowByName("EXPORTGAMESFORM"); });
    EXPECT_TRUE(shown) << screen.width();
  }
}

// Takes one game through the whole exchange. The box file is read before the league is replaced,
// the export is compared with it, and the import must then rebuild the score and schedule entries
// in a league where the game was never played.
TEST_F(GameExchangeWindows, APlayedGameExportedFromTheMenuPostsIntoAnotherCopyOfTheLeague) {
  ASSERT_NO_FATAL_FAILURE(FreshLeague());
  ASSERT_NO_FATAL_FAILURE(PlayScheduledGameOne());
  const std::string box = *ReadFileBytes(Folders.LeagueFolder + "BOX1.BOX");

  // Export: the one game listed, marked by a double-click, written to the program folder.
  std::string listed, marked;
  const bool exported = test::ActWhenShown<EXPORTGAMESFORM>(
      [&](EXPORTGAMESFORM& w) {
        auto* list = w.findChild<QListWidget*>(QStringLiteral("List1"));
        // The texts are copied while the window is up, for use after it has gone. With any count
        // other than one the text stays empty, and the check for "  Week " fails below.
        listed = list->count() == 1 ? list->item(0)->text().toStdString() : "";
        DoubleClickRow(w, "List1", 0);
        // Read again after the double-click: the mark takes the place of the two leading blanks,
        // so "  Week " turns into "* Week ".
        marked = list->item(0)->text().toStdString();
        Click(w, "LookInGameCommand");
        Click(w, "Command3");
        EXPECT_FALSE(w.isVisible());
      },
      [] { RunMenuCommand("ExportSubMenu(1)"); });
  ASSERT_TRUE(exported);
  EXPECT_EQ(listed.substr(0, 7), "  Week ");
  EXPECT_EQ(marked.substr(0, 2), "* ");
  EXPECT_EQ(test::Messages().log.back().title, "Export Complete!");
  const auto files = ListFiles(Folders.ProgramFolder, "*.XBX");
  ASSERT_EQ(files.size(), 1u);
  // The program folder is joined with a backslash here, whereas the league folder already ends in
  // one.
  const auto exportFile = ReadFileBytes(Folders.ProgramFolder + "\\" + files[0]);
  ASSERT_TRUE(exportFile) << Folders.ProgramFolder << " " << files[0];
  // The export starts with the exact bytes of the box file and may carry more after them. The size
  // is asserted first so that the comparison covers the whole box.
  ASSERT_GE(exportFile->size(), box.size());
  EXPECT_EQ(exportFile->substr(0, box.size()), box);

  // Import into a fresh copy of the league.
  ASSERT_NO_FATAL_FAILURE(FreshLeague());
  // A length of -1 means there is no such file, so the 80 bytes found later can only come from the
  // import.
  ASSERT_EQ(FileLength(Folders.LeagueFolder + "SCORES"), -1);
  std::string available;
  const bool imported = test::ActWhenShown<IMPORTGAMESFORM>(
      [&](IMPORTGAMESFORM& w) {
        Click(w, "LookInGameCommand");
        auto* file1 = w.findChild<QListWidget*>(QStringLiteral("File1"));
        available = file1->count() == 1 ? file1->item(0)->text().toStdString() : "";
        DoubleClickRow(w, "File1", 0);
        // The second double-click on the same file must not choose it twice: List1 still holds one
        // entry. The row is also expected to remain in File1, or the bound check in DoubleClickRow
        // would fail.
        DoubleClickRow(w, "File1", 0);
        EXPECT_EQ(w.findChild<QListWidget*>(QStringLiteral("List1"))->count(), 1);
        Click(w, "Command1");
        EXPECT_FALSE(w.isVisible());
      },
      [] { RunMenuCommand("ImportSubMenu(1)"); });
  ASSERT_TRUE(imported);
  EXPECT_EQ(available, files[0]);
  EXPECT_EQ(test::Messages().log.back().text, "Import Complete");
  EXPECT_EQ(FileLength(Folders.LeagueFolder + "SCORES"), 80);
  const std::string scores = *ReadFileBytes(Folders.LeagueFolder + "SCORES");
  EXPECT_EQ(scores[32], 'Y');
  EXPECT_EQ(scores[72], 'Y');
  // Loads the schedule from disk again, so the status "P" is proved to be saved and not merely set
  // in memory.
  LoadSchedule();
  EXPECT_EQ(Schedule.ScheduleGames[1].Status, "P");
  EXPECT_TRUE(FileExists(Folders.LeagueFolder + "BOX1.BOX"));
  EXPECT_TRUE(ListFiles(Folders.ProgramFolder, "*.XBX").empty());  // the posted file is gone
}

TEST_F(GameExchangeWindows, BeginImportWithNothingChosenKeepsTheWindowOpen) {
  ASSERT_NO_FATAL_FAILURE(FreshLeague());
  // Emptied after the league is set up, so that the one message counted below is the answer to the
  // button.
  test::Messages().log.clear();
  bool stillOpen = false;
  ASSERT_TRUE(test::OpenAndAct<IMPORTGAMESFORM>("IMPORTGAMESFORM", [&](IMPORTGAMESFORM& w) {
    EXPECT_EQ(w.windowTitle().toStdString(), "Import Games");
    Click(w, "Command1");
    // Noted while the action runs, as the window may be gone afterwards. The flag starts out
    // false, so the test cannot pass if the action never ran.
    stillOpen = w.isVisible();
  }));
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "You have not selected any games to import!");
}

}  // namespace
}  // namespace gv
