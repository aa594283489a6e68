// What the windows put on the screen, judged from their own pixels: a team's colours on the
// roster window's buttons read as the readable rule asks, and a control that cannot act (the
// main window's buttons while a game session holds the league, the roll window's real rookies
// without a catalogue) is drawn otherwise than when it can.
#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "internet/InternetCatalogue.h"
#include "internet/InternetSession.h"
#include "internet/windows/InternetWindows.h"
#include "league/DataTree.h"
#include "league/SharedScreenState.h"
#include "league/LeagueLoad.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Sockets.h"
#include "platform/WindowOpener.h"
#include "roster/RosterWindow.h"
#include "roster/windows/ROSTERFORM.h"
#include "ModalWindowTesting.h"
#include "PixelCheck.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

std::string Listed(const std::vector<std::string>& faults) {
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  return all;
}

constexpr int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

struct TeamColours {
  const char* name;
  int32_t text, back;
};

class ScreenPixelsRosterTest : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    UseHeadlessServices();
    test::SetScreen(1280, 800);
    InitializeProgramSettings();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    RegisterRosterWindow();
  }
  void TearDown() override { ClearRegisteredWindows(); }

  // Team 1 takes the colours, home and road, on disk and in memory.
  static void GiveColours(const TeamColours& colours) {
    RecordFile file(LeagueFilePath(TeamMiscFileName), TeamMisc::RecordLength);
    TeamMisc misc;
    file.ReadRecord(1, misc);
    misc.HomeTextColor = misc.RoadTextColor = colours.text;
    misc.HomeBackColor = misc.RoadBackColor = colours.back;
    file.WriteRecord(1, misc);
    ASSERT_TRUE(file.Flush());
    League.TeamMiscRecords[1] = misc;
  }
};

// Light and dark teams of the demo league, a grey one, and a created team's black on white: the
// ink of the window's every text, its buttons' captions first, stands apart from the pixels it is
// drawn on.
TEST_F(ScreenPixelsRosterTest, EveryTextOfTheRosterWindowReadsInLightAndDarkTeamColours) {
  const TeamColours teams[] = {{"white on teal", 0xFFFFFF, Rgb(0, 133, 119)},
                               {"gold on charcoal", Rgb(255, 184, 28), Rgb(60, 60, 60)},
                               {"black on grey", 0, Rgb(162, 170, 173)},
                               {"navy on silver", Rgb(0, 45, 98), Rgb(192, 192, 192)},
                               {"black on white", 0, 0xFFFFFF}};
  for (const TeamColours& team : teams) {
    SCOPED_TRACE(team.name);
    GiveColours(team);
    std::vector<std::string> faults;
    int buttons = 0;
    const bool shown = test::ActWhenShown<ROSTERFORM>(
        [&](ROSTERFORM& roster) {
          QCoreApplication::processEvents();
          for (QPushButton* b : roster.findChildren<QPushButton*>()) buttons += b->isVisible() && !b->text().isEmpty();
          for (const std::string& fault : test::InkFaults(roster))
            if (fault.find("does not read") != std::string::npos || fault.find("no second colour") != std::string::npos)
              faults.push_back(fault);
        },
        [] { OpenRosterForTeam(1); });
    ASSERT_TRUE(shown);
    EXPECT_GT(buttons, 5);
    EXPECT_TRUE(faults.empty()) << Listed(faults);
  }
}

class ScreenPixelsMainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(4);
    std::filesystem::create_directories(test::DriveC() / ".gridvane");
    InitializeProgramSettings();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    ProgramSettings.SavedLeagueFolder = Folders.LeagueFolder;
    SaveProgramSettings();
    Folders.RecentLeagueFolders[1] = Folders.LeagueFolder;
    SaveRecentFolderList();
    test::SetScreen(1280, 720);
  }
  void TearDown() override {
    Session.GameSessionActive = "N";
    ClearRegisteredWindows();
  }
};

// While a game session holds the league the main window's buttons cannot act, and they look so:
// each is drawn otherwise than the same button able to act.
TEST_F(ScreenPixelsMainWindowTest, TheMainButtonsLookRestingWhileAGameSessionHoldsTheLeague) {
  MAINMENU window;
  window.resize(1280, 720);
  window.show();
  window.ResizeMainMenu();
  QCoreApplication::processEvents();
  Session.GameSessionActive = "Y";
  ActivateMainScreen(false);
  window.ApplyMenuStates();
  QCoreApplication::processEvents();
  int resting = 0;
  for (int i = 0; i < 14; ++i)
    if (QAbstractButton* b = window.MainCommand(i); b != nullptr && b->isVisible() && !b->isEnabled()) ++resting;
  ASSERT_GT(resting, 3);
  const std::vector<std::string> faults = test::DisabledLookFaults(window);
  EXPECT_TRUE(faults.empty()) << Listed(faults);
}


// A caller whose last game here has ended (its end still recorded) joins a host through the
// client window: once the call is accepted and the main window is in front again, the session
// holds the main buttons and the menu items that would start or change a game of this league,
// and each button is drawn otherwise than itself able to act.
TEST_F(ScreenPixelsMainWindowTest, ACallersSessionHoldsTheMainButtonsAfterAGamePlayedHereHasEnded) {
  RegisterInternetWindows();
  MAINMENU window;
  window.resize(1280, 720);
  window.show();
  window.ResizeMainMenu();
  QCoreApplication::processEvents();
  // The last game played here is over.
  Game.GameOver = "Y";
  ProgramSettings.InternetScreenName = "Tester";
  RunMenuCommand("JoinGameSession");
  FbInternetClient* client = LoadedInternetClient();
  ASSERT_NE(client, nullptr);
  QTest::keyClicks(client->findChild<QLineEdit*>("IPText"), "10.0.0.7");
  QTest::mouseClick(client->findChild<QPushButton*>("CONNECTCommand"), Qt::LeftButton);
  FakePeerSocket* host = HeadlessPeers()->Last();
  ASSERT_NE(host, nullptr);
  host->AnswerConnect(true);
  host->Receive(KindOnlyMessage("ID-REQUEST"));
  host->Receive(KindOnlyMessage("CALLACCEPTED"));
  ASSERT_EQ(Game.InternetClientActive, "Y");
  EXPECT_FALSE(client->isVisible());
  // The main window in front again, as when the client window has gone.
  window.Activate();
  QCoreApplication::processEvents();
  std::vector<std::string> acting;
  for (int i = 0; i < 12; ++i)
    if (QAbstractButton* b = window.MainCommand(i); b != nullptr && b->isVisible() && b->isEnabled())
      acting.push_back(b->text().toStdString());
  EXPECT_TRUE(acting.empty()) << "drawn ready in the session: " << Listed(acting);
  for (const char* item : {"EXHIBITION", "TEAMS", "LEAGUETOOLS", "RULESformdisplay"}) EXPECT_FALSE(MenuItemEnabled(item)) << item;
  const std::vector<std::string> faults = test::DisabledLookFaults(window);
  EXPECT_TRUE(faults.empty()) << Listed(faults);
  host->PeerCloses();
  Game.GameOver = "N";
}

}  // namespace
}  // namespace gv
