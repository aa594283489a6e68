#pragma once
// A shown game watched as a user would: started from the team window with both coaches on the
// computer, then answered with the buttons in sight until the game ends or the test has seen
// enough.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ProgramWindows.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "mainwindow/GameLaunch.h"
#include "engine/GameSetupState.h"
#include "mainwindow/windows/GAMESETUP.h"
#include "platform/Dice.h"
#include "platform/WindowOpener.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"

namespace gv::test {

// Whether the user can click the button: shown, enabled, and nothing covers its centre.
inline bool ButtonInSight(QAbstractButton* button) {
  if (button == nullptr || !button->isVisible() || !button->isEnabled()) return false;
  QWidget* window = button->window();
  QWidget* at = window->childAt(button->mapTo(window, button->rect().center()));
  return at == button || button->isAncestorOf(at);
}

// The shown button of the game window with that caption, or none.
inline QAbstractButton* ShownGameButton(const QString& caption) {
  GAMEFORM* form = LoadedGameForm();
  if (form == nullptr || !form->isVisible()) return nullptr;
  for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
    if (b->isVisible() && b->text() == caption) return b;
  return nullptr;
}

// Clicks `team` in the team window's list of `side` (1 visitor, 2 home).
inline void ChooseWatchedTeam(int side, int team) {
  const auto& numbers = GameSetup.TeamSides[side - 1].ListTeamNumbers;
  for (std::size_t row = 0; row < numbers.size(); ++row)
    if (numbers[row] == team) return ClickGameTeam(side, static_cast<int>(row));
  FAIL() << "team " << team << " not listed";
}

// The fixture league as a watched game starts from it: the program's own folder made, the league
// first in the recent list, quarters of four minutes, the field drawn across. The caller saves
// the settings after changing any more of them.
inline void PrepareWatchedLeague() {
  std::filesystem::create_directories(DriveC() / ".gridvane");
  Folders.RecentLeagueFolders[1] = FixtureLeagueFolder;
  SaveRecentFolderList();
  ASSERT_TRUE(LoadLeagueRules());
  LeagueRules.QuarterMinutes = 4;
  ASSERT_TRUE(SaveLeagueRules());
  InitializeProgramSettings();
  ProgramSettings.FieldOrientation = 0;
}

// A window test of a game watched from the fixture league: the screen at 1280x800, the league
// prepared as a watched game starts from it, the program's windows registered and the dice
// seeded with the test's own seed; the game window goes with the test.
class WatchedGameFixture : public LeagueFixture {
 protected:
  explicit WatchedGameFixture(uint64_t seed) : seed_(seed) {}
  void SetUp() override {
    LeagueFixture::SetUp();
    SetScreen(1280, 800);
    ASSERT_NO_FATAL_FAILURE(PrepareWatchedLeague());
    SaveProgramSettings();
    RegisterProgramWindows();
    SeedRandom(seed_);
  }
  void TearDown() override {
    delete LoadedGameForm();
    ClearRegisteredWindows();
  }

 private:
  uint64_t seed_;
};

// Teams 1 and 2 through the team window's "Play", the set-up window's `options` clicked (the
// coaches, the speed), `more` done in it, then its "Ok".
inline void StartWatchedGame(std::initializer_list<const char*> options,
                             const std::function<void(GAMESETUP&)>& more = {}) {
  Session.GameType = "E";
  ActivateGameTeams();
  ASSERT_NO_FATAL_FAILURE(ChooseWatchedTeam(1, 1));
  ASSERT_NO_FATAL_FAILURE(ChooseWatchedTeam(2, 2));
  const bool acted = ActWhenShown<GAMESETUP>(
      [&](GAMESETUP& setup) {
        for (const char* name : options) {
          auto* option = setup.findChild<QRadioButton*>(QLatin1String(name));
          ASSERT_NE(option, nullptr) << name;
          option->click();
        }
        if (more) more(setup);
        auto* ok = setup.findChild<QPushButton*>(QStringLiteral("Command2"));
        ASSERT_NE(ok, nullptr);
        ok->click();
      },
      [] { PlayGameTeams(); });
  ASSERT_TRUE(acted);
  ASSERT_NE(LoadedGameForm(), nullptr);
  ASSERT_TRUE(LoadedGameForm()->isVisible());
}

// Both coaches "Computer" at the "Regular" speed.
inline void StartWatchedComputerGame() { StartWatchedGame({"VISITORCOMPUTER", "HOMECOMPUTER", "RegularOption"}); }

struct WatchedGame {
  std::vector<std::string> clicks;  // the captions the user clicked, in order
  std::vector<std::string> faults;  // waits the user could not see a way out of
};

// How the watcher moves on a computer-only game that waits for the spectator: by clicking the
// "Continue" in sight, or by pressing Enter on what the window has put the focus on (a user who
// only reads what the window offers him).
enum class SpectatorWait { ClickContinue, PressEnter };

// Watches the game until it is finished or `enough` says so. A window over the game is shown to
// `modal` first, then answered with its first button in sight ("Play" of the pre-game screen,
// "Ok" of the final score). When nothing has moved for a while the game waits for the user, who
// clicks the button in sight that moves it on ("Ready!", "Coin Toss", "Continue"); a wait with
// none in sight is a fault, and the watch ends there.
inline WatchedGame WatchShownGame(const std::function<bool()>& enough = nullptr,
                                  const std::function<void(QWidget&)>& modal = nullptr,
                                  SpectatorWait spectator = SpectatorWait::ClickContinue) {
  WatchedGame w;
  // The spectator steps as fast as the window lets it, so the test takes no longer than it must.
  if (auto* timer = LoadedGameForm()->findChild<QTimer*>(QStringLiteral("SpectatorTimer"))) timer->setInterval(1);
  QTimer answer;
  answer.setInterval(50);
  QObject::connect(&answer, &QTimer::timeout, [&w, &modal] {
    QWidget* over = QApplication::activeModalWidget();
    if (over == nullptr) return;
    if (modal) modal(*over);
    for (QAbstractButton* b : over->findChildren<QAbstractButton*>()) {
      if (!ButtonInSight(b)) continue;
      w.clicks.push_back(b->text().toStdString());
      QTest::mouseClick(b, Qt::LeftButton);
      return;
    }
    w.faults.push_back("a window over the game without a button in sight: " + over->objectName().toStdString());
    over->close();
  });
  answer.start();
  QElapsedTimer clock, still;
  clock.start();
  still.start();
  std::string last;
  // A stuck game is caught by the stillness below; this bound only ends a game that moves without
  // ever ending. A whole shown game takes a few minutes on a loaded two-core machine with the
  // sanitizers on, so the bound leaves it room.
  constexpr qint64 WatchBoundMs = 900000;
  while (Game.GameFinished != "Y" && w.faults.empty() && clock.elapsed() < WatchBoundMs && !(enough && enough())) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    const std::string now = Game.PlayboxState + "/" + std::to_string(Game.GameQuarter) + "/" +
                            std::to_string(Game.QuarterSecondsLeft) + "/" + std::to_string(Game.PlayLogCount);
    if (now != last) {
      last = now;
      still.restart();
      continue;
    }
    // The buttons that move the game on show only while it waits for them, so one in sight is
    // clicked after a short stillness; the focused default is pressed only after a long one,
    // as it may also be a button of a game that is moving.
    if (still.elapsed() < 400) continue;
    QAbstractButton* next = nullptr;
    for (const char* caption : {"Ready!", "Coin Toss", "Continue"}) {
      if (spectator == SpectatorWait::PressEnter && std::string(caption) == "Continue") continue;
      QAbstractButton* b = ShownGameButton(QString::fromLatin1(caption));
      if (ButtonInSight(b)) {
        next = b;
        break;
      }
    }
    if (next == nullptr && spectator == SpectatorWait::PressEnter && still.elapsed() >= 1500) {
      auto* focused = qobject_cast<QPushButton*>(LoadedGameForm()->focusWidget());
      if (ButtonInSight(focused) && focused->isDefault()) {
        w.clicks.push_back("Enter on " + focused->text().toStdString());
        QTest::keyClick(focused, Qt::Key_Return);
        still.restart();
        continue;
      }
    }
    if (next == nullptr) {
      // A slow step on a busy machine is not a wait: only a long stillness is.
      if (still.elapsed() < 10000) continue;
      const FormControl& pause = GameForm.At("SpectatorPauseCommand");
      w.faults.push_back("the game waits in " + Game.PlayboxState + " with nothing in sight to click (spectator " +
                         (GameForm.At("SpectatorPicture").Visible ? "shown" : "hidden") + ", its button '" +
                         pause.Caption + "')");
      break;
    }
    w.clicks.push_back(next->text().toStdString());
    QTest::mouseClick(next, Qt::LeftButton);
    still.restart();
  }
  return w;
}

}  // namespace gv::test
