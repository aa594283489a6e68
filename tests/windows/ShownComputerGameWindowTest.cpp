// A game between two computer coaches watched on screen, started as a user starts it: two
// teams chosen, both coaches "Computer" at the "Regular" speed in the set-up, "Ok". The user
// only clicks what he can see: the rosters' "Ready!", "Coin Toss", the spectator's
// "Continue", and the buttons of the windows that open over the game.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <map>
#include <set>
#include <functional>
#include <string>
#include <vector>

#include "display/video/PlayVideo.h"
#include "narration/NarrationDisplay.h"
#include "platform/Services.h"
#include "platform/qt/QtEvents.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "gamewindow/windows/GameOfficialsWindows.h"
#include "gamewindow/windows/GameTimeoutWindows.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/TeamFiles.h"
#include "league/SessionFlags.h"
#include "mainwindow/GameLaunch.h"
#include "engine/GameSetupState.h"
#include "platform/WindowOpener.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "mainwindow/windows/GAMESETUP.h"
#include "mainwindow/windows/GameLaunchWindows.h"
#include "platform/Dice.h"
#include "stats/windows/QtGameDoneWindows.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/DrawnTextCheck.h"
#include "windows/ModalWindowTesting.h"
#include "windows/ShownWidgets.h"
#include "windows/VisibleText.h"
#include "windows/WatchedGame.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

class ShownComputerGame : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    fs::create_directories(test::DriveC() / ".gridvane");
    Folders.RecentLeagueFolders[1] = test::FixtureLeagueFolder;
    SaveRecentFolderList();
    // Short quarters keep the whole game quick; everything else is the league as written.
    ASSERT_TRUE(LoadLeagueRules());
    LeagueRules.QuarterMinutes = 2;
    ASSERT_TRUE(SaveLeagueRules());
    RegisterGameLaunchWindows();
    RegisterGameForm();
    RegisterGameOfficialsWindows();
    RegisterGameTimeoutWindows();
    InstallGameDoneWindows();
    // Dice whose game is decided in regulation: a level score would ask "Play Overtime?".
    SeedRandom(20261216);
  }
  void TearDown() override {
    delete LoadedGameForm();
    ClearRegisteredWindows();
  }
};

// Watched on the smallest screen the program supports, every text the game draws from the
// rosters to Game Over shows whole where it is drawn.
TEST_F(ShownComputerGame, PlaysFromKickoffToGameOverWithContinueInSightAndItsWindowCloses) {
  test::SetScreen(1280, 800);
  const test::DrawnTextWatch drawn(test::DrawnTextLooks::CutsAndCovers);
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  const test::WatchedGame w = test::WatchShownGame();
  std::string listed;
  for (const std::string& miss : drawn.Misses()) listed += "\n  " + miss;
  EXPECT_EQ(drawn.Misses(), std::vector<std::string>{}) << listed;
  EXPECT_TRUE(w.faults.empty()) << w.faults.front();
  ASSERT_EQ(Game.GameFinished, "Y");
  // The rosters, the pre-game screen, the coin toss and one "Continue" at the kickoff; then
  // the game plays itself, and the final score is acknowledged.
  const std::vector<std::string> expected = {"Ready!", "Ready!", "Play", "Coin Toss", "Continue", "Ok"};
  EXPECT_EQ(w.clicks, expected);
  EXPECT_EQ(Game.GameOver, "Y");
  EXPECT_EQ(Game.PlayboxState, "GAMEDONE");
  EXPECT_GE(Game.GameQuarter, 4);
  EXPECT_GT(Game.PlayLogCount, 20);
  for (int side = 1; side <= 2; ++side) {
    int quarters = 0;
    for (int q = 1; q <= 5; ++q) quarters += Game.QuarterScores[side][q];
    EXPECT_EQ(quarters, Game.TeamScore[side]) << "side " << side;
  }
  EXPECT_EQ(Session.GameSessionActive, "N");

  // The finished game's window is gone from the screen, and its close box (or Alt+F4) is not
  // refused: nothing of a finished game keeps the program from ending.
  QPointer<GAMEFORM> window = LoadedGameForm();
  ASSERT_FALSE(window.isNull());
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(test::Messages().log.empty());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}


// While the computer acts (a play shown, the pause before the next snap, the video), the window
// takes no clicks or keys, yet it is drawn as it is drawn when it takes them: its pixels match,
// point for point, the same window at the same moment drawn as a window that takes input. No
// menu opens from a click or a key, and the clicks on the field and the buttons open nothing.
TEST_F(ShownComputerGame, WhileTheComputerActsTheWindowTakesNoInputAndIsNotDrawnGreyed) {
  // The settings a new user starts with, and the program's own pauses: the window waits on
  // each line of the play-by-play, and the events of the screen run meanwhile. Each pause a
  // new user has is kept, at the shortest length its setting offers, and every one still holds
  // the window for a few of the looks below: a line waits no added fourteenths but still the
  // tenth of a second its sound takes, a scrimmage play and the video's captions half a
  // second. A dozen plays then take a third of the time they take at a new user's lengths.
  InitializeProgramSettings();
  ProgramSettings.PbpLineDelay = 0;
  for (uint8_t* pause : {&ProgramSettings.PauseScrimmagePlays, &ProgramSettings.PauseSpecialPlays,
                         &ProgramSettings.PbpPauseBetweenPlays, &ProgramSettings.VideoPauseFactor,
                         &ProgramSettings.ExpandedVideoPause})
    if (*pause > 1) *pause = 1;
  ASSERT_EQ(ProgramSettings.GameActionSoundOn, 1) << "the lines' pauses are the sound's";
  SaveProgramSettings();
  struct RealPauses {
    std::shared_ptr<EventService> saved = Services().events;
    RealPauses() { Services().events = std::make_shared<QtEvents>(); }
    ~RealPauses() { Services().events = saved; }
  } pauses;
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  GAMEFORM* form = LoadedGameForm();
  int samples = 0, greyed = 0, pressed = 0;
  std::set<std::string> taken;
  std::set<int> playsSampled;
  bool busy = false;
  QTimer look;
  look.setInterval(40);
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (busy || NarrationBox().WindowEnabled || !form->isVisible() || Game.GameOver == "Y") return;
    if (QApplication::activeModalWidget() != nullptr || playsSampled.count(Game.PlayLogCount) != 0) return;
    if (playsSampled.size() >= 12) return;
    busy = true;
    playsSampled.insert(Game.PlayLogCount);
    ++samples;
    // As drawn now, and as drawn by a window that takes input.
    const QImage shown = form->grab().toImage();
    const bool enabled = form->isEnabled();
    form->setEnabled(true);
    const QImage idle = form->grab().toImage();
    form->setEnabled(enabled);
    qint64 differing = 0;
    const int width = std::min(shown.width(), idle.width()), height = std::min(shown.height(), idle.height());
    for (int y = 0; y < height; y += 3)
      for (int x = 0; x < width; x += 3)
        if (shown.pixel(x, y) != idle.pixel(x, y)) ++differing;
    const qint64 points = static_cast<qint64>((width + 2) / 3) * ((height + 2) / 3);
    if (differing * 1000 > points) ++greyed;
    // A user who clicks the menus, the field and the buttons in sight, and presses a menu's key.
    if (pressed < 3) {
      ++pressed;
      int shownBefore = 0;
      for (QWidget* w : QApplication::topLevelWidgets()) shownBefore += w->isVisible() ? 1 : 0;
      for (QAction* title : form->menuBar()->actions()) {
        if (!title->isVisible() || !title->isEnabled()) continue;
        QTest::mouseClick(form->menuBar(), Qt::LeftButton, {}, form->menuBar()->actionGeometry(title).center());
        break;
      }
      if (QApplication::activePopupWidget() != nullptr) {
        taken.insert("a click on the menu bar opened a menu");
        QApplication::activePopupWidget()->close();
      }
      QTest::keyClick(form, Qt::Key_G, Qt::AltModifier);
      QTest::keyClick(form, Qt::Key_O, Qt::AltModifier);
      if (QApplication::activePopupWidget() != nullptr) {
        taken.insert("a menu's key opened it");
        QApplication::activePopupWidget()->close();
      }
      if (QWidget* field = form->Control("FieldImage"); field != nullptr && field->isVisible())
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
      for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled()) QTest::mouseClick(b, Qt::LeftButton);
      if (QApplication::activePopupWidget() != nullptr) {
        taken.insert("a click on the field opened a menu");
        QApplication::activePopupWidget()->close();
      }
      int shownAfter = 0;
      for (QWidget* w : QApplication::topLevelWidgets()) shownAfter += w->isVisible() ? 1 : 0;
      if (shownAfter != shownBefore) taken.insert("a click opened a window");
    }
    busy = false;
  });
  look.start();
  const test::WatchedGame w = test::WatchShownGame([&playsSampled] { return playsSampled.size() >= 12; });
  look.stop();
  EXPECT_TRUE(w.faults.empty()) << w.faults.front();
  EXPECT_GE(samples, 8) << "the window was seen too seldom while the computer acted";
  EXPECT_GE(pressed, 1);
  EXPECT_EQ(greyed, 0) << greyed << " of " << samples << " samples drawn greyed";
  for (const std::string& t : taken) ADD_FAILURE() << t;
}

// Watched by a user who presses only what the window offers him: after the coin toss the game
// waits for the spectator's "Continue", which is then the window's focused default, so Enter
// starts the game; from there it plays to the final score alone.
TEST_F(ShownComputerGame, FromTheCoinTossItWaitsOnTheFocusedContinueThenPlaysToGameOverAlone) {
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  const test::WatchedGame w = test::WatchShownGame(nullptr, nullptr, test::SpectatorWait::PressEnter);
  EXPECT_TRUE(w.faults.empty()) << w.faults.front();
  ASSERT_EQ(Game.GameFinished, "Y");
  const std::vector<std::string> expected = {"Ready!", "Ready!", "Play", "Coin Toss", "Enter on Continue", "Ok"};
  EXPECT_EQ(w.clicks, expected);
  EXPECT_EQ(Game.GameOver, "Y");
  EXPECT_GT(Game.PlayLogCount, 20);
}

// Two shown games in a row: the second opens with nothing of the first on its scoreboard (the
// drive box is blank until its first drive has a play).
TEST_F(ShownComputerGame, TheNextGameOpensWithoutThePreviousGamesDrive) {
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  test::WatchedGame w = test::WatchShownGame();
  ASSERT_TRUE(w.faults.empty()) << w.faults.front();
  ASSERT_EQ(Game.GameFinished, "Y");
  delete LoadedGameForm();
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  std::vector<std::string> drives;
  w = test::WatchShownGame([&drives] {
    if (Game.PlayLogCount > 0 || Game.PlayboxState == "KICKOFF") return true;
    if (GAMEFORM* form = LoadedGameForm()) {
      form->Repaint();
      if (auto* drive = form->findChild<QLabel*>(QStringLiteral("ScoreboardLabel(9)")))
        if (drive->isVisible() && !drive->text().trimmed().isEmpty()) drives.push_back(drive->text().toStdString());
    }
    return false;
  });
  EXPECT_TRUE(w.faults.empty()) << w.faults.front();
  EXPECT_TRUE(drives.empty()) << drives.front();
  EXPECT_EQ(Game.DrivePlays, 0);
}

// Mid-game on the horizontal field, whose information tabs show the lineups with the teams'
// grades under them: at every play no label of the game window shows only part of its text,
// the grades of several lines included.
TEST_F(ShownComputerGame, MidGameNoLabelOfTheGameWindowCutsItsText) {
  InitializeProgramSettings();
  ProgramSettings.FieldOrientation = 0;
  SaveProgramSettings();
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  std::set<std::string> cut;
  int lastPlay = -1, plays = 0, gradesSeen = 0;
  const test::WatchedGame w = test::WatchShownGame([&] {
    if (Game.PlayLogCount == lastPlay || Game.PlayLogCount == 0) return false;
    lastPlay = Game.PlayLogCount;
    ++plays;
    GAMEFORM* form = LoadedGameForm();
    form->Repaint();
    for (const std::string& c : test::CutLabels(*form)) cut.insert(c);
    for (int k = 1; k <= 2; ++k) {
      auto* grades = form->findChild<QLabel*>(QStringLiteral("TeamRatingLabel(%1)").arg(k));
      if (grades != nullptr && grades->isVisible() && grades->text().count('\n') >= 1) {
        ++gradesSeen;
        // In the layout's own size, not shrunk to a speck.
        const double points = GameForm.At("TeamRatingLabel", k).FontSize;
        if (grades->font().pointSizeF() < 0.9 * points)
          cut.insert("TeamRatingLabel(" + std::to_string(k) + ") in " + std::to_string(grades->font().pointSizeF()) +
                     " points, not " + std::to_string(points));
      }
      // Every row of a shown lineup grid is in sight, none behind a scroll bar.
      auto* lineup = form->findChild<QTableWidget*>(QStringLiteral("LineupGrid(%1)").arg(k));
      if (lineup != nullptr && lineup->isVisible() && lineup->rowCount() > 0) {
        const int last = lineup->rowCount() - 1;
        if (lineup->rowViewportPosition(last) + lineup->rowHeight(last) > lineup->viewport()->height() + 1)
          cut.insert("LineupGrid(" + std::to_string(k) + "): its last row is out of sight");
      }
    }
    return plays >= 8;
  });
  EXPECT_TRUE(w.faults.empty()) << w.faults.front();
  EXPECT_GE(plays, 8);
  EXPECT_GT(gradesSeen, 0) << "the grades under the lineups were never shown";
  for (const std::string& c : cut) ADD_FAILURE() << c;
}

// Through the first plays of a shown game, the window's repaints (which leave alone what
// nothing changed since its last painting) show exactly what painting every control afresh
// shows: no control is left stale on the screen.
TEST_F(ShownComputerGame, ItsRepaintsShowWhatPaintingEveryControlAfreshShows) {
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  std::set<std::string> stale;
  int lastPlay = -1, plays = 0, steps = 0;
  const test::WatchedGame w = test::WatchShownGame([&] {
    // At every play, and at every tenth step between (the video, the clock, the lines).
    const bool newPlay = Game.PlayLogCount != lastPlay;
    if (!newPlay && ++steps % 10 != 0) return false;
    if (newPlay) {
      lastPlay = Game.PlayLogCount;
      ++plays;
    }
    GAMEFORM* form = LoadedGameForm();
    form->Repaint();
    const std::map<QString, QString> repainted = test::ShownWidgets(*form->Canvas());
    form->RepaintEverything();
    for (const auto& [name, look] : test::ShownWidgets(*form->Canvas())) {
      const auto found = repainted.find(name);
      if (found == repainted.end() || found->second != look)
        stale.insert(name.toStdString() + " shows " +
                     (found == repainted.end() ? std::string("nothing") : found->second.toStdString()) +
                     " instead of " + look.toStdString());
    }
    return plays >= 10;
  });
  EXPECT_TRUE(w.faults.empty()) << w.faults.front();
  EXPECT_GE(plays, 10);
  for (const std::string& s : stale) ADD_FAILURE() << s;
}

// The scoreboard strip with its full statistics lines: at every play of the first drives the
// drive box ("Drive: plays-yards  m:ss") is drawn beside the teams' lines, never over them.
TEST_F(ShownComputerGame, TheDriveBoxIsNeverDrawnOverTheTeamsStatisticsLines) {
  InitializeProgramSettings();
  ProgramSettings.ScoreBoardDisplay = 0;
  ProgramSettings.ScoreboardStats = 2;
  SaveProgramSettings();
  test::SetScreen(1280, 800);
  // Both teams show their logos at the strip's ends, so the lines stand inward of them.
  MakeFolder(Folders.TeamLogoFolder);
  for (int team = 1; team <= 2; ++team) {
    const std::string name = "logo" + std::to_string(team) + ".bmp";
    League.TeamMiscRecords[team].LogoImageFile = name;
    ASSERT_TRUE(WriteTeamMiscRecord(team));
    QImage logo(60, 60, QImage::Format_RGB32);
    logo.fill(team == 1 ? Qt::red : Qt::blue);
    const auto host = MapPath(Folders.TeamLogoFolder + name);
    ASSERT_TRUE(host.has_value());
    ASSERT_TRUE(logo.save(QString::fromStdString(host->string()), "BMP"));
  }
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  std::set<std::string> over;
  int lastPlay = -1, drivesSeen = 0, logosSeen = 0;
  const test::WatchedGame w = test::WatchShownGame([&] {
    if (Game.PlayLogCount == lastPlay || Game.PlayLogCount == 0) return false;
    lastPlay = Game.PlayLogCount;
    GAMEFORM* form = LoadedGameForm();
    form->Repaint();
    auto* drive = form->findChild<QLabel*>(QStringLiteral("ScoreboardLabel(9)"));
    if (drive == nullptr || !drive->isVisible() || drive->text().trimmed().isEmpty()) return false;
    ++drivesSeen;
    logosSeen += GameForm.At("TeamImage", 2).Visible ? 1 : 0;
    for (int n = 12; n <= 17; ++n) {
      auto* line = form->findChild<QLabel*>(QStringLiteral("ScoreboardLabel(%1)").arg(n));
      if (line == nullptr || !line->isVisible() || line->text().trimmed().isEmpty()) continue;
      if (drive->geometry().intersects(line->geometry()))
        over.insert("\"" + drive->text().toStdString() + "\" over \"" + line->text().toStdString() + "\"");
    }
    return drivesSeen >= 12;
  });
  EXPECT_TRUE(w.faults.empty()) << w.faults.front();
  EXPECT_GE(drivesSeen, 12);
  EXPECT_GT(logosSeen, 0) << "the home team's logo never showed";
  for (const std::string& o : over) ADD_FAILURE() << o;
}

// The same game watched on the vertical field with that field's video on: the plays are
// animated on the stretched field, which then gives way to the vertical field again.
TEST_F(ShownComputerGame, OnTheVerticalFieldWithItsVideoOnThePlaysAreAnimated) {
  InitializeProgramSettings();
  ProgramSettings.FieldOrientation = 1;
  ProgramSettings.VideoChalkboardVertical = 1;
  ProgramSettings.VideoFrameDelay = 1;
  ProgramSettings.ExpandedVideoPause = 0;
  SaveProgramSettings();
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  // The game window hooks its repaint in when it opens; the frames drawn on top of it are
  // counted by play.
  std::set<int> animatedPlays;
  const auto before = VideoHooks.FrameShown;
  VideoHooks.FrameShown = [&, before] {
    if (Video.CurrentFrame >= 2) animatedPlays.insert(Game.PlayLogCount);
    if (before) before();
  };
  const test::WatchedGame w = test::WatchShownGame([&animatedPlays] { return animatedPlays.size() >= 3; });
  VideoHooks.FrameShown = before;
  EXPECT_TRUE(w.faults.empty()) << w.faults.front();
  EXPECT_GE(animatedPlays.size(), 3u) << "plays shown without their video";
  // Between the videos the vertical field is back.
  EXPECT_EQ(Game.FieldExpandedForVideo, 0);
  EXPECT_EQ(ProgramSettings.FieldOrientation, 1);
}

}  // namespace
}  // namespace gv
