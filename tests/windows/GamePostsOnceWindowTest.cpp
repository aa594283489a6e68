// A scheduled game posts once: its saved copies go when it is posted (by the game itself or by
// Play Week), a copy of a posted game is not resumed, a second result is refused, Delete Last
// Play after Game Over is refused, and the lists that start games do not start a played one.
#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "coaching/SequencerServices.h"
#include "coaching/SnapSequencer.h"
#include "engine/EngineHooks.h"
#include "engine/GamePreparation.h"
#include "engine/GameSnapshot.h"
#include "engine/GameState.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/Lineups.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "league/ProgramState.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "mainwindow/GameResume.h"
#include "mainwindow/GamesGrids.h"
#include "league/SharedScreenState.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/windows/RESUMECHOICES.h"
#include "platform/Dice.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "platform/Services.h"
#include "season/AutoplayRun.h"
#include "season/ScheduledGames.h"
#include "stats/FinishGame.h"
#include "support/AutoplayWeeks.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"

namespace gv {
namespace {

// The saved copies (".HAL" and ".HA2") in the league folder with their bytes.
std::map<std::string, std::string> SavedCopies() {
  std::map<std::string, std::string> copies;
  for (const auto& [name, bytes] : test::LeagueFolderFiles()) {
    const std::string extension = UCase(Right(name, 4));
    if (extension == ".HAL" || extension == ".HA2") copies[name] = bytes;
  }
  return copies;
}

// The names of the files that differ between two views of the league folder.
std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : before)
    if (after.count(name) == 0 || after.at(name) != bytes) names.push_back(name);
  for (const auto& [name, bytes] : after)
    if (before.count(name) == 0) names.push_back(name);
  return names;
}

QAction* ActionNamed(QMenu* menu, const QString& text) {
  if (menu == nullptr) return nullptr;
  for (QAction* a : menu->actions())
    if (a->text() == text) return a;
  return nullptr;
}

class GamePostsOnce : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(test::OpenLeagueAtTheScheduledGames());
    for (long k = 1; k <= Schedule.ScheduleGameCount && game_ == 0; ++k)
      if (Schedule.ScheduleGames[k].Week == 1 && Schedule.ScheduleGames[k].Status == "U") game_ = static_cast<int>(k);
    ASSERT_GT(game_, 0);
    weekGames_ = test::GamesOfWeeks(1);
    sequencer_ = Sequencer;
    engine_ = Engine;
  }
  void TearDown() override {
    delete LoadedGameForm();
    Sequencer = sequencer_;
    Engine = engine_;
  }

  // Scheduled game `game_` played as the unattended run plays it (both coaches the computer,
  // instant, the dice seeded), except that at its 40th snap the visitors' coach is a human's:
  // the game then saves its copies as a shown game with a human coach saves them before a
  // snap and after a play ("Previous Play", "Current"). `posted` false: the user leaves the
  // game there (nothing of it is posted) and the program is started again on the league.
  void PlayWithCopies(bool posted) {
    test::PrepareScheduledComputerGame(game_);
    if (!posted) Sequencer.FinishGame = [] { Game.GameFinished = "Y"; };
    int snaps = 0;
    Sequencer.RunScrimmagePlay = [&snaps, real = Sequencer.RunScrimmagePlay] {
      if (++snaps == 40) {
        Game.InstantGame = "N";
        Session.CoachType[1] = "H";
        AutoSaveGameSnapshots();
      }
      real();
      if (snaps == 40) {
        SaveGameSnapshot();  // no label: the " Current" copy after the play
        Session.CoachType[1] = "C";
        Game.InstantGame = "Y";
      }
    };
    SeedRandom(7);
    SeedPresentation(7);
    PrepareGameTeams();
    SetPlaybox();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    ASSERT_EQ(Game.GameFinished, "Y");
    Sequencer = sequencer_;
    copyName_ = SnapshotGameName();
    if (!posted) {
      ResetProgramState();
      Folders.LeagueFolder = test::FixtureLeagueFolder;
      ASSERT_NO_FATAL_FAILURE(test::OpenLeagueAtTheScheduledGames());
    }
  }

  // The resumed game played on to its end with the computer coaching both sides.
  void FinishResumedGame() {
    ASSERT_EQ(Game.ResumedGame, "Y");
    ASSERT_TRUE(test::Messages().log.empty());
    delete LoadedGameForm();
    Session.ResumingSavedGame = "N";
    Session.CoachType[1] = Session.CoachType[2] = "C";
    Game.InstantGame = "Y";
    ProgramSettings.ComputerGameSpeed = "INSTANT";
    EndOfGameServices.ShowGameOver = [] {};
    SeedRandom(13);
    SetPlaybox();
    ASSERT_EQ(Game.GameFinished, "Y");
  }

  // "Resume Game": the list "Available Games" shown, `copy` double-clicked in it.
  bool ResumeThroughTheList(const std::string& copy) {
    bool picked = false;
    RegisterResumeChoices();
    Session.GameSessionActive = "N";
    const bool shown = test::ActWhenShown<RESUMECHOICES>(
        [&](RESUMECHOICES& w) {
          auto* games = w.findChild<QListWidget*>("File1");
          for (int row = 0; games != nullptr && row < games->count(); ++row) {
            if (games->item(row)->text().toStdString() != copy) continue;
            const QRect rect = games->visualItemRect(games->item(row));
            QTest::mouseClick(games->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::mouseDClick(games->viewport(), Qt::LeftButton, {}, rect.center());
            picked = true;
          }
        },
        [] { ResumeGame2026(); });
    return shown && picked;
  }

  // The copy of the game named by its kind, as the list names it.
  std::string CopyOfKind(const std::map<std::string, std::string>& copies, const std::string& kind) const {
    const std::string name = copyName_ + " " + kind + ".HAL";
    return copies.count(name) != 0 ? name : std::string();
  }

  // Puts saved copies back into the league folder (a copy restored from a backup, or one a
  // program killed between its posting and the removal left).
  static void PutBack(const std::map<std::string, std::string>& copies) {
    for (const auto& [name, bytes] : copies) ASSERT_TRUE(WriteFileBytes(test::FixtureLeagueFile(name), bytes)) << name;
  }

  int game_ = 0;
  int weekGames_ = 0;
  std::string copyName_;
  SequencerServices sequencer_;
  EngineHooks engine_;
};

// Row A: a game left mid-way, then played by Play Week: Play Week's posting takes its copies
// away; a copy put back is refused by Resume Game and the league holds one result.
TEST_F(GamePostsOnce, AGameLeftMidWayThenPlayedByPlayWeekLeavesNoCopyAndAKeptCopyIsRefused) {
  ASSERT_NO_FATAL_FAILURE(PlayWithCopies(false));
  const std::map<std::string, std::string> copies = SavedCopies();
  const std::string current = CopyOfKind(copies, "Current");
  ASSERT_FALSE(current.empty()) << "the game left mid-way saved its copy";
  ASSERT_FALSE(CopyOfKind(copies, "Previous Play").empty());
  ASSERT_EQ(test::FixtureScoreBytes(), 0);

  // "Play Week" in the scheduled-games window, week 1.
  SeedRandom(11);
  Game.CurrentScheduleWeek = 1;
  DisplaySked();
  RunAutoplayCommand("PlayWeekCommand", 0);
  for (int steps = 0; Session.AutoplayNextPending == "Y" && steps < 1000; ++steps) AutoplayStepTimerTick();
  ASSERT_EQ(test::ScheduleStatusOnDisk(game_), "P");
  EXPECT_EQ(test::FixtureScoreBytes(), weekGames_ * test::ScoreBytesAGame) << "one result for each game of the week";
  EXPECT_TRUE(SavedCopies().empty()) << "the posting removes the copies of the game it posted";

  ASSERT_NO_FATAL_FAILURE(PutBack(copies));
  const std::map<std::string, std::string> before = test::LeagueFolderFiles();
  test::Messages().log.clear();
  ASSERT_TRUE(ResumeThroughTheList(current));
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "This game has already been played! Its saved copy " + current +
                                              " cannot be resumed: the league holds the game's result already.");
  EXPECT_EQ(Session.GameSessionActive, "N");
  EXPECT_EQ(Game.ResumedGame, "N");
  EXPECT_TRUE(LoadedGameForm() == nullptr || !LoadedGameForm()->isVisible()) << "no game window";
  EXPECT_EQ(Changed(before, test::LeagueFolderFiles()), std::vector<std::string>{}) << "the refusal changes nothing in the league";
  EXPECT_EQ(test::FixtureScoreBytes(), weekGames_ * test::ScoreBytesAGame);
}

// Row B: a game with a human coach posted at its end leaves none of its copies in the list,
// and each copy put back is refused.
TEST_F(GamePostsOnce, AHumanCoachedGamePostedLeavesNoCopyAndEachCopyPutBackIsRefused) {
  ASSERT_NO_FATAL_FAILURE(PlayWithCopies(false));
  const std::map<std::string, std::string> copies = SavedCopies();
  ASSERT_FALSE(copies.empty());
  const std::string previous = CopyOfKind(copies, "Previous Play");
  ASSERT_FALSE(previous.empty());

  test::Messages().log.clear();
  ASSERT_TRUE(ResumeThroughTheList(CopyOfKind(copies, "Current")));
  ASSERT_NO_FATAL_FAILURE(FinishResumedGame());
  ASSERT_EQ(test::ScheduleStatusOnDisk(game_), "P");
  EXPECT_EQ(test::FixtureScoreBytes(), test::ScoreBytesAGame);
  EXPECT_TRUE(SavedCopies().empty()) << "Game Over removes the game's copies";

  // Every copy put back is refused by Resume Game.
  ASSERT_NO_FATAL_FAILURE(PutBack(copies));
  for (const auto& [name, bytes] : copies) {
    if (UCase(Right(name, 4)) != ".HAL") continue;
    test::Messages().log.clear();
    ASSERT_TRUE(ResumeThroughTheList(name)) << name;
    ASSERT_EQ(test::Messages().log.size(), 1u) << name;
    EXPECT_EQ(test::Messages().log[0].text.rfind("This game has already been played!", 0), 0u) << name;
    EXPECT_EQ(Game.ResumedGame, "N") << name;
  }
  EXPECT_EQ(test::FixtureScoreBytes(), test::ScoreBytesAGame);

}

// Row A with two programs on one league: the copy is resumed in this one while the other
// plays the week with Play Week; the resumed game's end then posts nothing, and the league
// holds one result for each game of the week.
TEST_F(GamePostsOnce, ACopyResumedWhileAnotherProgramPlaysItsWeekIsNotPostedAgain) {
  ASSERT_NO_FATAL_FAILURE(PlayWithCopies(false));
  const std::map<std::string, std::string> copies = SavedCopies();
  test::Messages().log.clear();
  ASSERT_TRUE(ResumeThroughTheList(CopyOfKind(copies, "Current")));
  ASSERT_EQ(Game.ResumedGame, "Y");

  // The other program: the league opened afresh, "Play Week" of week 1 in its scheduled games.
  const int games = weekGames_;
  const pid_t other = ::fork();
  if (other == 0) {
    ::alarm(300);  // a run that never ends fails the test instead of holding it
    ResetProgramState();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    test::OpenLeagueAtTheScheduledGames();
    SeedRandom(11);
    Game.CurrentScheduleWeek = 1;
    DisplaySked();
    RunAutoplayCommand("PlayWeekCommand", 0);
    for (int steps = 0; Session.AutoplayNextPending == "Y" && steps < 1000; ++steps) AutoplayStepTimerTick();
    ::_exit(test::FixtureScoreBytes() == games * test::ScoreBytesAGame ? 3 : 4);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << "the other program played the week";
  ASSERT_EQ(test::ScheduleStatusOnDisk(game_), "P");
  const std::map<std::string, std::string> before = test::LeagueFolderFiles();

  ASSERT_NO_FATAL_FAILURE(FinishResumedGame());
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text,
            "This game has already been played! This game's result is in the league already: it was not posted "
            "again, and the league was left as it was.");
  EXPECT_EQ(test::FixtureScoreBytes(), games * test::ScoreBytesAGame) << "SCORES holds one result for each scheduled game";
  std::map<std::string, std::string> expected = before;
  for (const auto& [name, bytes] : copies) expected.erase(name);
  EXPECT_EQ(Changed(expected, test::LeagueFolderFiles()), std::vector<std::string>{})
      << "nothing of the league changed but the game's copies, which are gone";
  EXPECT_TRUE(SavedCopies().empty());
  EXPECT_EQ(Session.GameSessionActive, "N");
}

// Row C: after Game Over (the game posted), the game window's Delete Last Play neither opens
// the list of saved games nor restarts the game: it says why it cannot.
TEST_F(GamePostsOnce, DeleteLastPlayAfterGameOverIsRefusedAndOpensNoList) {
  ASSERT_NO_FATAL_FAILURE(PlayWithCopies(true));
  ASSERT_EQ(Game.GameOver, "Y");
  ASSERT_EQ(test::FixtureScoreBytes(), test::ScoreBytesAGame);
  RegisterGameForm();
  Engine.SetPlaybox = [] {};
  ShowGameWindow();
  GAMEFORM* window = LoadedGameForm();
  ASSERT_NE(window, nullptr);
  QAction* item = ActionNamed(window->Menu("GameMenuOptions"), "Delete Last Play");
  ASSERT_NE(item, nullptr);
  const std::map<std::string, std::string> before = test::LeagueFolderFiles();
  test::Messages().log.clear();
  test::Messages().answers = {MsgAnswer::Yes};
  const bool listShown = test::ActWhenShown<RESUMECHOICES>([](RESUMECHOICES&) {}, [item] { item->trigger(); });
  EXPECT_FALSE(listShown) << "the list of saved games is not opened";
  ASSERT_FALSE(test::Messages().log.empty());
  EXPECT_EQ(test::Messages().log[0].text, "The game is over: its last play can no longer be deleted.");
  EXPECT_EQ(Game.ResumedGame == "Y" && Game.GameQuarter == 1, false) << "the game is not restarted";
  EXPECT_EQ(Changed(before, test::LeagueFolderFiles()), std::vector<std::string>{}) << "nothing is written";
  EXPECT_EQ(test::FixtureScoreBytes(), test::ScoreBytesAGame);
}

// A played game is not started again from the lists that start games: the main page's
// Upcoming Games (drawn before the posting) and the scheduled-games window's game box.
TEST_F(GamePostsOnce, APostedGameIsNotStartedFromTheUpcomingListOrTheScheduledGamesBox) {
  // The main page's upcoming list as drawn before the game was played: its one row the game.
  SharedScreen.GamePostedSinceNews = false;
  const std::vector<long> rows = {0, game_};
  const int row = 1;

  ASSERT_NO_FATAL_FAILURE(test::PlayScheduledComputerGame(game_, 19, 19));
  ASSERT_EQ(test::FixtureScoreBytes(), test::ScoreBytesAGame);
  const std::map<std::string, std::string> before = test::LeagueFolderFiles();

  // The stale row double-clicked.
  MainScreen.StandingsArea.UpcomingGameRows = rows;
  test::Messages().log.clear();
  const bool previewShown =
      test::ActWhenShown<QDialog>([](QDialog&) {}, [] { UpcomingGamesGridDblClick(row); });
  EXPECT_FALSE(previewShown) << "no preview of the played game";
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, "This game has already been played!");
  EXPECT_EQ(Session.GameSessionActive, "N");
  EXPECT_TRUE(SharedScreen.GamePostedSinceNews) << "the page is drawn afresh at its next activation";

  // The scheduled-games window's "Play" of the played game's box.
  LoadAutoplaySked();
  Game.CurrentScheduleWeek = 1;
  DisplaySked();
  int box = -1;
  for (std::size_t r = 1; r < Schedule.WeekGridGames.size(); ++r)
    if (Schedule.WeekGridGames[r] == game_) box = static_cast<int>(r) - 1;
  ASSERT_GE(box, 0);
  for (const char* command : {"GamePlayCommand", "GameAutoCommand"}) {
    test::Messages().log.clear();
    RunAutoplayCommand(command, box);
    for (int steps = 0; Session.AutoplayNextPending == "Y" && steps < 1000; ++steps) AutoplayStepTimerTick();
    ASSERT_EQ(test::Messages().log.size(), 1u) << command;
    EXPECT_EQ(test::Messages().log[0].text, "This game has already been played!") << command;
  }
  EXPECT_EQ(test::FixtureScoreBytes(), test::ScoreBytesAGame);
  EXPECT_EQ(Changed(before, test::LeagueFolderFiles()), std::vector<std::string>{});
}

}  // namespace
}  // namespace gv
