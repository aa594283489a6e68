// The saved-games list "Available Games": picking, deleting with the right mouse button,
// clearing, its layout, and a game saved mid-drive resumed through it.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <string>

#include "coaching/SequencerServices.h"
#include "coaching/SnapSequencer.h"
#include "display/scoreboard/Scoreboard.h"
#include "engine/GamePreparation.h"
#include "engine/GameSnapshot.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/SessionFlags.h"
#include "mainwindow/GameResume.h"
#include "mainwindow/windows/RESUMECHOICES.h"
#include "platform/Dice.h"
#include "platform/Texts.h"
#include "platform/WindowOpener.h"
#include "session/GameFormModel.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// Gives each test a reset program state and a League folder with two games, each a .HAL snapshot
// beside a .HA2 film. The files hold only "x", which is enough for listing and deleting but not
// for resuming a game.
class ResumeChoicesWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    fs::create_directories(test::DriveC() / "League");
    Folders.LeagueFolder = "C:\\League\\";
    for (const char* name : {"Week1 A at B Current.HAL", "Week1 A at B Current.HA2", "Week2 C at D Current.HAL",
                             "Week2 C at D Current.HA2"})
      test::WriteHostFile(std::string("League/") + name, "x");
    RegisterResumeChoices();
  }
  static bool Exists(const char* name) { return fs::exists(test::DriveC() / "League" / name); }
  static QListWidget* Games(RESUMECHOICES& w) { return w.findChild<QListWidget*>("File1"); }
};

TEST_F(ResumeChoicesWindow, ListsTheSnapshotsAndADoubleClickPicksOne) {
  ASSERT_TRUE(test::OpenAndAct<RESUMECHOICES>("RESUMECHOICES", [](RESUMECHOICES& w) {
    EXPECT_EQ(w.windowTitle(), "Available Games");
    EXPECT_EQ(w.findChild<QLabel*>("Label1")->text(), "Available Games:");
    QListWidget* games = Games(w);
    // Four files lie in the folder but two rows are expected, because the .HA2 films must not be
    // listed.
    ASSERT_EQ(games->count(), 2);
    EXPECT_EQ(games->toolTip(), "Double click to select game");
    // Row 1 has to be the Week2 game, so this also fixes the order of the list, and a pick that
    // always took the first row would fail.
    QListWidgetItem* second = games->item(1);
    const QRect rect = games->visualItemRect(second);
    // A double click arrives after the first click's press and release.
    QTest::mouseClick(games->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(games->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_FALSE(w.isVisible());
  }));
  EXPECT_EQ(Game.GameFileName, "Week2 C at D Current.HAL");
}

TEST_F(ResumeChoicesWindow, CancelLeavesNoSnapshotChosen) {
  ASSERT_TRUE(test::OpenAndAct<RESUMECHOICES>("RESUMECHOICES", [](RESUMECHOICES& w) {
    w.findChild<QPushButton*>("CancelCommand")->click();
    EXPECT_FALSE(w.isVisible());
  }));
  EXPECT_TRUE(Game.GameFileName.empty());
}

TEST_F(ResumeChoicesWindow, RightButtonDeletesTheChosenSnapshotAndKeepsItsFilm) {
  // Queued before the window opens, since the right click below asks its question while the
  // callback is still running.
  test::Messages().answers = {MsgAnswer::Yes};
  ASSERT_TRUE(test::OpenAndAct<RESUMECHOICES>("RESUMECHOICES", [](RESUMECHOICES& w) {
    QListWidget* games = Games(w);
    games->setCurrentRow(0);
    QTest::mouseClick(games->viewport(), Qt::RightButton, {}, games->visualItemRect(games->item(0)).center());
    EXPECT_TRUE(w.isVisible()) << "the window stays open";
    EXPECT_EQ(games->count(), 1);
  }));
  EXPECT_EQ(test::Messages().log.back().text, "Delete Week1 A at B Current.HAL");
  EXPECT_FALSE(Exists("Week1 A at B Current.HAL"));
  EXPECT_TRUE(Exists("Week1 A at B Current.HA2"));
}

TEST_F(ResumeChoicesWindow, ClearAllRemovesSnapshotsAndFilmsAndHides) {
  test::Messages().answers = {MsgAnswer::Yes};
  ASSERT_TRUE(test::OpenAndAct<RESUMECHOICES>("RESUMECHOICES", [](RESUMECHOICES& w) {
    w.findChild<QPushButton*>("ClearCommand")->click();
    EXPECT_FALSE(w.isVisible());
  }));
  // Unlike the deletion of a single game, clearing takes the .HA2 films too, so all four files
  // must be gone.
  for (const char* name : {"Week1 A at B Current.HAL", "Week1 A at B Current.HA2", "Week2 C at D Current.HAL",
                           "Week2 C at D Current.HA2"})
    EXPECT_FALSE(Exists(name)) << name;
}

TEST_F(ResumeChoicesWindow, FitsA1280By720ScreenWithoutOverlaps) {
  const QSize size = RESUMECHOICES::SizeForScreen(1280, 720);
  EXPECT_LE(size.width(), 1280);
  EXPECT_LE(size.height(), 720);
  ASSERT_TRUE(test::OpenAndAct<RESUMECHOICES>("RESUMECHOICES", [](RESUMECHOICES& w) {
    QList<QWidget*> shown;
    for (const char* name : {"Label1", "File1", "ClearCommand", "CancelCommand"}) {
      QWidget* c = w.findChild<QWidget*>(name);
      ASSERT_NE(c, nullptr) << name;
      // geometry() is relative to a widget's parent, so this check and the overlap check below
      // rely on the four controls being direct children of the window.
      EXPECT_TRUE(w.rect().contains(c->geometry())) << name;
      shown << c;
    }
    // Starting j at i + 1 compares each pair once and never a control with itself: six pairs for
    // four controls.
    for (int i = 0; i < shown.size(); ++i)
      for (int j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
            << shown[i]->objectName().toStdString() << " " << shown[j]->objectName().toStdString();
  }));
}

// A computer game saved in the middle of a drive (as a shown game with a human coach saves it)
// and resumed by picking it in the list: the drive goes on with the plays, the yards and the
// time it had, and the scoreboard's drive box reads as it read when the game was saved.
TEST(ResumedDrive, AGameSavedMidDriveResumesWithItsDriveClock) {
  test::WriteFixtureLeague(2);
  ResetProgramState();
  ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
  Session.CoachType[1] = "C";
  Session.CoachType[2] = "C";
  Session.GameSessionActive = "Y";
  ProgramSettings.ComputerGameSpeed = "INSTANT";
  Sequencer.FinishGame = [] { Game.GameFinished = "Y"; };
  // Kept in locals, as is the snapshot name, so that the values survive the ResetProgramState
  // below and can be compared with the resumed game.
  struct Drive {
    int plays = 0, yards = 0, seconds = 0;
    std::string shown;
  } saved;
  std::string snapshot;
  int snaps = 0;
  // The init-capture copies the hook before the assignment replaces it. Calling
  // Sequencer.RunScrimmagePlay inside the lambda instead would make it call itself without end.
  Sequencer.RunScrimmagePlay = [&, real = Sequencer.RunScrimmagePlay] {
    // The real play runs first, so the drive figures tested next include it. The snapshot.empty()
    // test lets only one save happen: a drive of 3 plays and 60 seconds qualifies from the 20th
    // snap on, while one of 59 seconds waits for another play.
    real();
    // The first moment past the opening snaps with a drive of some plays that has used time.
    if (++snaps < 20 || !snapshot.empty() || Game.DrivePlays < 3 || Game.DriveSecondsElapsed < 60 ||
        Game.GameQuarter > 4 || StartsWithNoCase(Game.PlayboxState, "KICK"))
      return;
    // For the save the game takes the settings of a shown game with a human coach on side 1. Both
    // are put back at the end of the hook, so that the rest runs as a computer game again.
    Game.InstantGame = "N";
    Session.CoachType[1] = "H";
    Game.SavedGameLabel = "CURRENT";
    SaveGameSnapshot();
    // Cuts the folder off, because the list shows bare file names: "C:\League\X.HAL" becomes
    // "X.HAL". A name without a backslash stays whole, as npos + 1 wraps to 0.
    snapshot = Game.GameFileName.substr(Game.GameFileName.find_last_of('\\') + 1);
    DisplayScoreboard();
    saved = {Game.DrivePlays, Game.DriveYards, Game.DriveSecondsElapsed, GameForm.At("ScoreboardLabel", 9).Caption};
    Session.CoachType[1] = "C";
    Game.InstantGame = "Y";
  };
  // A fixed seed repeats the same dice, so whether and when a drive qualifies does not change from
  // run to run. The hooks have to be in place before the game starts below.
  SeedRandom(7);
  PrepareGameTeams();
  SetPlaybox();
  ASSERT_FALSE(snapshot.empty()) << "no drive of three plays and a minute in the game";
  // Seconds under ten need a leading zero: 4 plays, 31 yards and 125 seconds read "Drive: 4-31
  // 2:05".
  const int s = saved.seconds % 60;
  ASSERT_EQ(Trim(saved.shown), "Drive: " + std::to_string(saved.plays) + "-" + std::to_string(saved.yards) + "   " +
                                   std::to_string(saved.seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s));

  // The program after the game: a fresh start, the snapshot picked in the list.
  ResetProgramState();
  Folders.LeagueFolder = test::FixtureLeagueFolder;
  RegisterResumeChoices();
  // Emptied so that the last request checked below can only come from this resume.
  ClearOpenedWindowRequests();
  EXPECT_TRUE(test::ActWhenShown<RESUMECHOICES>(
      [&snapshot](RESUMECHOICES& w) {
        QListWidget* games = w.findChild<QListWidget*>("File1");
        QListWidgetItem* item = nullptr;
        for (int r = 0; r < games->count(); ++r)
          if (games->item(r)->text().toStdString() == snapshot) item = games->item(r);
        // A failed ASSERT returns from this lambda only, which keeps the null item away from
        // visualItemRect; the checks after ActWhenShown still run.
        ASSERT_NE(item, nullptr) << snapshot;
        const QRect rect = games->visualItemRect(item);
        QTest::mouseClick(games->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(games->viewport(), Qt::LeftButton, {}, rect.center());
      },
      [] { ResumeGame2026(); }));
  ASSERT_EQ(Game.ResumedGame, "Y");
  ASSERT_FALSE(OpenedWindowRequests().empty());
  EXPECT_EQ(OpenedWindowRequests().back(), "GAMEFORM");
  EXPECT_EQ(Game.DrivePlays, saved.plays);
  EXPECT_EQ(Game.DriveYards, saved.yards);
  EXPECT_EQ(Game.DriveSecondsElapsed, saved.seconds);
  // Redraws the drive box from the restored figures, so the caption compared next comes from the
  // resumed game.
  DisplayScoreboard();
  EXPECT_EQ(GameForm.At("ScoreboardLabel", 9).Caption, saved.shown);
  ClearRegisteredWindows();
}

}  // namespace
}  // namespace gv
