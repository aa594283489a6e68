// The game window's "Play-By-Play" report of a computer game watched for a few plays: each
// play's ball spot and clock are read apart on the report window, and the report's text and the
// play log keep their columns.
#include <QAction>
#include <QApplication>
#include <QLabel>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "gamewindow/windows/GameOfficialsWindows.h"
#include "gamewindow/windows/GameTimeoutWindows.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "mainwindow/windows/GameLaunchWindows.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/ReportText.h"
#include "platform/Texts.h"
#include "platform/WindowOpener.h"
#include "reports/windows/STATREPORT.h"
#include "stats/windows/QtGameDoneWindows.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"
#include "windows/WatchedGame.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

class GamePlayByPlayReport : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    test::SetScreen(1280, 800);
    ASSERT_NO_FATAL_FAILURE(test::PrepareWatchedLeague());
    SaveProgramSettings();
    RegisterGameLaunchWindows();
    RegisterGameForm();
    RegisterGameOfficialsWindows();
    RegisterGameTimeoutWindows();
    RegisterStatReportWindow();
    InstallGameDoneWindows();
    SeedRandom(20261218);
  }
  void TearDown() override {
    delete LoadedGameForm();
    ClearRegisteredWindows();
  }
};

// After a few plays the game window's Reports > "Play-By-Play" shows the play log: every play
// whose spot fills its six columns ("own 27") is drawn with a blank before its clock, never
// run together ("own 2714:39"); the report file keeps the table's own columns.
TEST_F(GamePlayByPlayReport, ShowsABlankBetweenEachPlaysSpotAndClock) {
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  int lastPlay = -1, plays = 0;
  const auto watched = test::WatchShownGame([&] {
    if (Game.PlayLogCount == lastPlay || Game.PlayLogCount == 0) return false;
    lastPlay = Game.PlayLogCount;
    return ++plays >= 8;
  });
  ASSERT_TRUE(watched.faults.empty()) << watched.faults.front();
  ASSERT_GE(Game.PlayLogCount, 4);
  // The spots and clocks of the logged plays whose spot fills its columns.
  struct Play {
    std::string apart, together;
  };
  std::vector<Play> logged;
  for (int i = 1; i <= Game.PlayLogCount; ++i) {
    const BoxTextLine& e = Game.PlayLog[i];
    const std::string spot = PadField(e.Spot, 6), clock = Trim(e.Clock);
    if (spot.back() == ' ' || clock.empty() || Val(e.DownAndDistance) < 1) continue;
    logged.push_back({spot + " " + clock, spot + clock});
  }
  ASSERT_FALSE(logged.empty()) << "no play with a six-column spot was logged";

  QAction* menuItem = LoadedGameForm()->findChild<QAction*>(QStringLiteral("PbpReport_0"));
  ASSERT_NE(menuItem, nullptr);
  std::vector<std::string> shown, file;
  const bool opened = test::ActWhenShown<STATREPORT>(
      [&](STATREPORT& report) {
        file = Report.ReportLines;
        for (QLabel* label : report.findChildren<QLabel*>())
          if (label->isVisible() && !label->text().trimmed().isEmpty()) shown.push_back(label->text().toStdString());
      },
      [&] { menuItem->trigger(); });
  ASSERT_TRUE(opened) << "the report window did not open";
  int found = 0;
  for (const Play& p : logged) {
    bool apart = false;
    for (const std::string& text : shown) {
      EXPECT_EQ(text.find(p.together), std::string::npos) << "run together: " << text;
      apart = apart || text.find(p.apart) != std::string::npos;
    }
    if (apart) ++found;
  }
  // The window shows the last twenty lines, which hold the plays watched.
  EXPECT_EQ(found, static_cast<int>(logged.size()));
  // The report's text keeps the play-log table: the clock in columns 12 to 17.
  bool tableSeen = false;
  for (const std::string& line : file)
    for (const Play& p : logged)
      if (line.find(p.together) != std::string::npos) tableSeen = true;
  EXPECT_TRUE(tableSeen) << "the report's text was changed, not only its drawing";
}

}  // namespace
}  // namespace gv
