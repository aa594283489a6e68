// The main window's news page on the screen: the panel list's stored choice, the list and the
// panel labels answering clicks, the league logos, and a playoff folder's opening window
// opened by the first paint.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/NewsLoad.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "season/windows/FBPLAYOFFS.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

// Writes a four-team league and its settings to disk, then paints a main window that stays unshown
// unless a test shows it. A child of an unshown window reports isVisible() as false whatever was
// done to it, so the tests ask isHidden(), which tells whether the child itself was put away.
class MainPaintWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(4);
    std::filesystem::create_directories(test::DriveC() / ".gridvane");
    // The settings file as a run leaves it, its first-run defaults applied.
    InitializeProgramSettings();
    // The folder is set after the settings are initialised and then saved, so the copy in memory
    // and the one on disk name the same league when a window reads them again.
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    ProgramSettings.SavedLeagueFolder = Folders.LeagueFolder;
    SaveProgramSettings();
    // The league is the most recent one, as the settings read it again.
    Folders.RecentLeagueFolders[1] = Folders.LeagueFolder;
    SaveRecentFolderList();
    test::SetScreen(1280, 720);
    // No real roster opens: the handler counts the openings and notes the current team at that
    // moment, so a test can tell both that a click opened a roster and whose it was.
    RegisterWindow("ROSTERFORM", {[this] {
                                    ++rosters_;
                                    rosterTeam_ = League.CurrentTeamNumber;
                                  },
                                  {}});
  }
  // The roster handler holds this fixture's address, so it must be unregistered before the fixture
  // goes. The window goes first, while its handlers are still registered.
  void TearDown() override {
    window_.reset();
    ClearRegisteredWindows();
  }
  // Loads the tables before the window is laid out and painted, so rules and team records must be
  // on disk before this call. A test that later changes only a setting or a saved rule calls
  // PaintNews again on the same window.
  void Paint() {
    LoadNewsTables();

    window_ = std::make_unique<MAINMENU>();
    window_->resize(1280, 720);
    window_->ResizeMainMenu();
    window_->PaintNews();
  }
  QComboBox* List() { return window_->findChild<QComboBox*>("LeaderPictureList"); }
  QLabel* Named(const QString& name) { return window_->findChild<QLabel*>(name); }
  std::unique_ptr<MAINMENU> window_;
  int rosters_ = 0, rosterTeam_ = 0;
};

TEST_F(MainPaintWindow, AStoredPanelPastTheListDrawsTheSnapshot) {
  // The list ends at index 10 here, so 200 fits the stored byte but names no entry.
  ProgramSettings.MainWindowLeaderPicture = 200;
  Paint();
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(List()->currentText(), "Snapshot");
  // Seven fixed panels at indexes 0 to 6, then one page for each of the four teams at 7 to 10.
  EXPECT_EQ(List()->count(), 7 + 4);
  EXPECT_GT(MainScreen.LeaderLabelCount, 0);
  ASSERT_NE(Named("Llab_1"), nullptr);
  EXPECT_FALSE(Named("Llab_1")->isHidden());
  EXPECT_EQ(window_->windowTitle(), "Gridvane! ZO Daredizo");
}

TEST_F(MainPaintWindow, APaintDuringAGameSessionOnlyPutsTheFramesAwayAndKeepsThePanel) {
  ProgramSettings.MainWindowLeaderPicture = 1;  // "Passing"
  Paint();
  auto shownFrames = [&] {
    int shown = 0;
    for (QFrame* frame : window_->findChildren<QFrame*>())
      if (frame->objectName().startsWith("LeaderBorder_") && !frame->isHidden()) ++shown;
    return shown;
  };
  // Without frames on show after the first paint, the later count of zero would prove nothing.
  ASSERT_GT(shownFrames(), 0);
  const QString heading = Named("Llab_1")->text();
  EXPECT_EQ(heading, "--- Passing ---") << "the page titles a fixed panel's sections";
  Session.GameSessionActive = "Y";
  // The same window is painted again with the session on. Frames go, but the heading label keeps
  // both its text and its place on the page.
  window_->PaintNews();
  EXPECT_EQ(shownFrames(), 0);
  EXPECT_EQ(Named("Llab_1")->text(), heading);
  EXPECT_FALSE(Named("Llab_1")->isHidden());
  EXPECT_EQ(Session.GameSessionActive, "Y");
}

TEST_F(MainPaintWindow, TheUsersChoiceInTheListIsKeptAndDrawn) {
  Paint();
  // Setting the index in code does not emit activated(), which Qt sends for a user's choice, so
  // the test emits it by hand to reach the window's handler.
  List()->setCurrentIndex(2);
  emit List()->activated(2);
  EXPECT_EQ(ProgramSettings.MainWindowLeaderPicture, 2);
  EXPECT_EQ(List()->currentText(), "Rushing");
  InitializeProgramSettings();
  EXPECT_EQ(ProgramSettings.MainWindowLeaderPicture, 2) << "saved in the settings file";
}

TEST_F(MainPaintWindow, ATeamLabelOfAPanelAndTheTeamPagesNameOpenTheRoster) {
  // Teams with results are listed in the team tables.
  for (int t = 1; t <= 4; ++t) {
    // Each record is read, changed and written back, so its other fields survive. Team 3, for
    // example, becomes 3-1 with 60 points for and 20 against. This happens before Paint, which
    // loads the tables.
    RecordFile teams(Folders.LeagueFolder + TeamsFileName, TeamRecord::RecordLength);
    TeamRecord r;
    teams.ReadRecord(TeamFileRecordNumber(t), r);
    r.Wins = static_cast<uint8_t>(t);
    r.Losses = 1;
    r.PointsFor = static_cast<int16_t>(20 * t);
    r.PointsAgainst = 20;
    ASSERT_TRUE(teams.WriteRecord(TeamFileRecordNumber(t), r));
    ASSERT_TRUE(teams.Flush());
  }
  Paint();
  // The first panel of the list with a team's label.
  int teamLabel = 0;
  // Both loops stop at the first label found, and the outer one tests for it before painting
  // again. The window therefore still shows the panel the label belongs to, and MainScreen's link
  // arrays still describe it.
  for (int panel = 0; panel <= 6 && teamLabel == 0; ++panel) {
    ProgramSettings.MainWindowLeaderPicture = static_cast<uint8_t>(panel);
    window_->PaintNews();
    for (int i = 1; i <= MainScreen.LeaderLabelCount && teamLabel == 0; ++i)
      if (MainScreen.LabelLinkKind[static_cast<std::size_t>(i)] == 1) teamLabel = i;
  }
  ASSERT_GT(teamLabel, 0);
  // For link kind 1 the target is the team number, which the roster handler must then see as the
  // current team.
  const int team = static_cast<int>(MainScreen.LabelLinkTarget[static_cast<std::size_t>(teamLabel)]);
  QLabel* label = Named(QString("Llab_%1").arg(teamLabel));
  ASSERT_NE(label, nullptr);
  QTest::mouseClick(label, Qt::LeftButton);
  EXPECT_EQ(rosters_, 1);
  EXPECT_EQ(rosterTeam_, team);

  // The first team of the list: a click on its page's name opens that team's roster.
  ProgramSettings.MainWindowLeaderPicture = 7;
  window_->PaintNews();
  // Index 7 is the first entry after the fixed panels, so it must match the front of
  // TeamsByCityName.
  ASSERT_EQ(List()->currentIndex(), 7);
  QLabel* name = Named("TeamLabel");
  ASSERT_NE(name, nullptr);
  QTest::mouseClick(name, Qt::LeftButton);
  EXPECT_EQ(rosters_, 2);
  EXPECT_EQ(rosterTeam_, MainScreen.TeamsByCityName.front());
}

TEST_F(MainPaintWindow, TheLeagueLogoShowsBesideTheProductPictureAndAMetafileHidesIt) {
  // The logo folder is pointed at the league folder, so the picture files written below are found
  // under their bare names.
  Folders.TeamLogoFolder = Folders.LeagueFolder;
  const auto logo = MapPath(Folders.LeagueFolder + "Crest.jpg");
  ASSERT_TRUE(logo);
  QImage picture(16, 16, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(QString::fromStdString(logo->string()), "JPG"));
  std::ofstream(MapPath(Folders.LeagueFolder + "Crest.WMF")->string(), std::ios::binary) << std::string(300, 'w');

  LeagueRules.LeagueLogoFile = "Crest.jpg";
  ASSERT_TRUE(SaveLeagueRules());
  Paint();
  // A label can be on show yet empty, so the pixmap is checked as well as the hidden flag.
  for (const char* name : {"LeagueLogoImage_0", "LeagueLogoImage_1"}) {
    ASSERT_NE(Named(name), nullptr) << name;
    EXPECT_FALSE(Named(name)->isHidden()) << name;
    EXPECT_FALSE(Named(name)->pixmap().isNull()) << name;
  }
  EXPECT_LT(Named("LeagueLogoImage_0")->geometry().right(), Named("LeagueLogoImage_1")->geometry().left());

  // The metafile exists on disk, so both images go because of what the file is and not because it
  // is absent. The same window is repainted, which also shows that pictures already up are taken
  // down.
  LeagueRules.LeagueLogoFile = "Crest.WMF";
  ASSERT_TRUE(SaveLeagueRules());
  window_->PaintNews();
  EXPECT_TRUE(Named("LeagueLogoImage_0")->isHidden());
  EXPECT_TRUE(Named("LeagueLogoImage_1")->isHidden());
}

TEST_F(MainPaintWindow, TheLegacyMarksAndTheSeasonModeFollowTheRules) {
  LeagueRules.LegacySeason = 2;
  LeagueRules.PlayoffModule = 1;
  ASSERT_TRUE(SaveLeagueRules());
  Paint();
  EXPECT_FALSE(Named("LegacyLeagueLabel_0")->isHidden());
  EXPECT_FALSE(Named("LegacyLeagueLabel_1")->isHidden());
  EXPECT_EQ(Named("SeasonModeLabel")->text(), "Playoffs");
  EXPECT_FALSE(window_->findChild<QPushButton*>("PlayoffBracketsCommand")->isHidden());
  // The numbering runs against the screen order: mark 0 stands to the right of CurrentLabel and
  // mark 1 to its left.
  EXPECT_GE(Named("LegacyLeagueLabel_0")->x(), Named("CurrentLabel")->geometry().right());
  EXPECT_LE(Named("LegacyLeagueLabel_1")->geometry().right(), Named("CurrentLabel")->x());
}

TEST_F(MainPaintWindow, TheFirstPaintOfAPlayoffFolderOpensTheBracketsWhenTheyAreTheOpeningWindow) {
  RegisterPlayoffBracketsWindow();
  LeagueRules.PlayoffModule = 1;
  ASSERT_TRUE(SaveLeagueRules());
  ProgramSettings.OpeningScreen = 1;
  ProgramSettings.SavedLeagueFolder = Folders.LeagueFolder;
  SaveProgramSettings();
  bool listed = false;
  // The brackets open inside the first activation's paint; acted on once they show.
  QTimer poll;
  // The opening brackets hold up the paint until they close, so the test cannot act on them in
  // line. The timer keeps firing meanwhile, and Escape lets the paint go on.
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    FBPLAYOFFS* brackets = test::Shown<FBPLAYOFFS>();
    if (brackets == nullptr) return;
    // Stopped before the key is sent, so a later tick cannot act on the same window twice.
    poll.stop();
    auto* list = brackets->findChild<QComboBox*>("BracketList");
    listed = list != nullptr && list->count() == 5;
    QTest::keyClick(brackets, Qt::Key_Escape);
  });
  poll.start();
  window_ = std::make_unique<MAINMENU>();
  window_->resize(1280, 720);
  window_->show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return listed; }, 10000));
  const auto& asked = OpenedWindowRequests();
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "FBPLAYOFFS"), 1);
  window_->PaintNews();
  // Gives an opening posted by the second paint time to arrive before the requests are counted
  // again.
  QTest::qWait(50);
  EXPECT_EQ(std::count(OpenedWindowRequests().begin(), OpenedWindowRequests().end(), "FBPLAYOFFS"), 1)
      << "the opening window opens once a run";
}

// "Playoff Brackets" opens the brackets as "Play" does in a playoff folder; in a regular-season
// folder it is not offered, and the menu's entry says why.
TEST_F(MainPaintWindow, PlayoffBracketsOpensTheBracketsInAPlayoffFolder) {
  RegisterPlayoffBracketsWindow();
  LeagueRules.PlayoffModule = 1;
  ASSERT_TRUE(SaveLeagueRules());
  Paint();
  window_->show();
  auto* button = window_->findChild<QPushButton*>("PlayoffBracketsCommand");
  ASSERT_NE(button, nullptr);
  ASSERT_FALSE(button->isHidden());
  bool listed = false;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    FBPLAYOFFS* brackets = test::Shown<FBPLAYOFFS>();
    if (brackets == nullptr) return;
    poll.stop();
    auto* list = brackets->findChild<QComboBox*>("BracketList");
    // The session flag is read while the brackets are open, so it must have been set by the time
    // they show.
    listed = list != nullptr && list->count() == 5 && Session.PlayoffGame == "Y";
    QTest::keyClick(brackets, Qt::Key_Escape);
  });
  poll.start();
  // Counted just before the click, so that requests made earlier do not matter and the click must
  // add exactly one.
  const auto before = std::count(OpenedWindowRequests().begin(), OpenedWindowRequests().end(), "FBPLAYOFFS");
  // Posted so that the click runs inside the wait below. With the button as context, the call is
  // dropped if the button is destroyed first.
  QTimer::singleShot(0, button, [button] { button->click(); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return listed; }, 10000));
  EXPECT_EQ(std::count(OpenedWindowRequests().begin(), OpenedWindowRequests().end(), "FBPLAYOFFS"), before + 1);
}

TEST_F(MainPaintWindow, PlayoffBracketsIsNotOfferedInARegularSeasonFolder) {
  LeagueRules.PlayoffModule = 0;
  ASSERT_TRUE(SaveLeagueRules());
  Paint();
  EXPECT_TRUE(window_->findChild<QPushButton*>("PlayoffBracketsCommand")->isHidden());
  // Cleared after the paint, so the message found below comes from the menu command.
  test::Messages().log.clear();
  RunMenuCommand("ScheduledPlayoffGamesChartMenu");
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log.back().text, "The current season folder is not a playoff folder!");
  EXPECT_EQ(std::count(OpenedWindowRequests().begin(), OpenedWindowRequests().end(), "FBPLAYOFFS"), 0);
}

}  // namespace
}  // namespace gv
