// A game whose set-up window leaves both sides to the computer at the "Instant" speed, from every
// place the user launches a game: it is played at once, without a game window, and posted once;
// the launch then ends and nothing waits for a screen that never comes.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ProgramWindows.h"
#include "engine/GameState.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/Playoffs.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "leaguetools/LeagueIntegrity.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/windows/GAMESETUP.h"
#include "mainwindow/windows/FbGameTeams.h"
#include "mainwindow/windows/GameLaunchWindows.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/Dice.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/WindowOpener.h"
#include "reports/BoxScoreFile.h"
#include "reports/windows/STATREPORT.h"
#include "season/windows/AUTOPLAYSKED.h"
#include "season/windows/FBPLAYOFFS.h"
#include "stats/FinishGame.h"
#include "stats/windows/FBGameDoneQuickBox.h"
#include "support/AutoplayWeeks.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ExhibitionAnswers.h"
#include "windows/ModalWindowTesting.h"
#include "windows/WatchedGame.h"

namespace gv {
namespace {

// Every row of a grid's column 1 below its heading.
std::vector<std::string> GridPairings(const QTableWidget* grid) {
  std::vector<std::string> rows;
  for (int r = 1; grid != nullptr && r < grid->rowCount(); ++r)
    if (const QTableWidgetItem* item = grid->item(r, 1)) rows.push_back(item->text().toStdString());
  return rows;
}

// The main window's "Play": the scheduled-games window.
QPushButton* MainPlayButton(MAINMENU& window) {
  for (auto* b : window.findChildren<QPushButton*>())
    if (b->isVisible() && b->text() == "Play") return b;
  return nullptr;
}

class GameLeftToTheComputer : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetScreen(1280, 800);
    StartProgram(test::DriveC() / "none");
    test::WriteFixtureLeague();
    ASSERT_NO_FATAL_FAILURE(test::PrepareWatchedLeague());
    ProgramSettings.ComputerGameSpeed = "REGULAR";  // the set-up window is where the user picks "Instant"
    SaveProgramSettings();
    RegisterProgramWindows();
    SeedRandom(20261219);
    ASSERT_NO_FATAL_FAILURE(ShowMainWindow());
  }
  void ShowMainWindow() {
    window_ = std::make_unique<MAINMENU>();
    MainWindowHooks.EndRun = [] {};
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    auto* year = window_->findChild<QLabel*>("YearLabel");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !year->text().isEmpty(); }, 5000));
    test::Messages().log.clear();
  }
  void TearDown() override {
    delete LoadedGameForm();
    window_.reset();
    ClearRegisteredWindows();
  }

  // While `launch` runs, the user answers the windows it shows as they come: "Play Now!" of the
  // game preview; in the set-up window both coaches "Computer", "Instant", then "Ok"; the final
  // score's "Ok" and the box score after it, closed. Any other window over the main window is
  // noted and closed.
  void AnswerWhile(const std::function<void()>& launch) {
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [this] {
      QWidget* over = QApplication::activeModalWidget();
      if (over == nullptr) return;
      if (auto* preview = qobject_cast<FbUpcomingGamePreview*>(over)) {
        ++previews;
        QTest::mouseClick(preview->findChild<QPushButton*>("PlayNowCommand"), Qt::LeftButton);
        return;
      }
      if (auto* sked = qobject_cast<AUTOPLAYSKED*>(over)) {
        // The scheduled-games window, week 1: `inSked` done once; when the run has ended (or has
        // waited a minute), what the first game's box shows is read and the window closed.
        if (!skedActed) {
          skedActed = true;
          auto* previous = sked->findChild<QPushButton*>("Command5");
          while (Game.CurrentScheduleWeek > 1 && previous != nullptr) QTest::mouseClick(previous, Qt::LeftButton);
          boxGame = Schedule.WeekGridGames.size() > 1 ? Schedule.WeekGridGames[1] : 0;
          runClock.start();
          // What starts the run opens the set-up window modally: done from outside this answer,
          // which goes on answering the windows over it.
          QTimer::singleShot(0, sked, [this, sked = QPointer<AUTOPLAYSKED>(sked)] {
            if (!sked.isNull() && inSked) inSked(*sked);
          });
          return;
        }
        const bool ended = Session.AutoplayNextPending == "N" && Session.GameSessionActive == "N";
        if (!ended && runClock.elapsed() < 60000) return;
        if (!ended) ADD_FAILURE() << "the run still waits a minute after it was started";
        skedShownAfterRun = true;
        auto* play = sked->findChild<QPushButton*>("GamePlayCommand_0");
        auto* box = sked->findChild<QPushButton*>("GameBoxCommand_0");
        boxShowsPlayed = play != nullptr && !play->isVisible() && box != nullptr && box->isVisible();
        QTest::keyClick(sked, Qt::Key_Escape);
        return;
      }
      if (auto* brackets = qobject_cast<FBPLAYOFFS*>(over)) {
        // The brackets window: the first two teams of the lists seeded first in each half, "Set
        // Pairings", then the final's game command.
        ++bracketsShown;
        for (const char* name : {"TeamList_1", "TeamList_9"}) {
          auto* seed = brackets->findChild<QComboBox*>(name);
          const int entry = std::string(name) == "TeamList_1" ? 1 : 2;
          if (seed == nullptr || seed->count() <= entry) {
            ADD_FAILURE() << "no team to seed in " << name;
            QTest::keyClick(brackets, Qt::Key_Escape);
            return;
          }
          seed->setCurrentIndex(entry);
          emit seed->activated(entry);
        }
        QTest::mouseClick(brackets->findChild<QPushButton*>("PairingsCommand"), Qt::LeftButton);
        QPointer<QPushButton> final = brackets->findChild<QPushButton*>("GameCommand_15");
        QTimer::singleShot(0, brackets, [final] {
          if (!final.isNull()) QTest::mouseClick(final, Qt::LeftButton);
        });
        return;
      }
      if (auto* teams = qobject_cast<FbGameTeams*>(over)) {
        // The team window: the first two teams of the lists, then "Play".
        ++teamChoices;
        test::ChooseTheFirstTwoTeamsAndPlay(*teams);
        return;
      }
      if (auto* setup = qobject_cast<GAMESETUP*>(over)) {
        ++setUps;
        test::LeaveBothSidesToTheComputerAtInstant(*setup);
        return;
      }
      if (auto* box = qobject_cast<FBGameDoneQuickBox*>(over)) {
        for (auto* b : box->findChildren<QPushButton*>())
          if (b->isVisible() && b->text() == "Ok") {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
          }
      }
      if (qobject_cast<STATREPORT*>(over) != nullptr) {
        QTest::keyClick(over, Qt::Key_Escape);
        return;
      }
      others.push_back(over->objectName().toStdString());
      over->close();
    });
    answer.start();
    launch();
    // What the launch left behind is answered too, as the user would before going on.
    QTest::qWait(200);
  }

  // A playoff folder's "Play" on the main window: the brackets window plays its final, which is
  // posted once.
  void PlayTheFinalFromTheBrackets() {
    ASSERT_NO_FATAL_FAILURE(ShowMainWindow());
    QPushButton* play = MainPlayButton(*window_);
    ASSERT_NE(play, nullptr) << "no Play on the main window";
    AnswerWhile([&] { QTest::mouseClick(play, Qt::LeftButton); });
    EXPECT_EQ(bracketsShown, 1);
    ASSERT_NO_FATAL_FAILURE(ExpectPlayedAndPostedOnce(0));
    LoadPlayoffs();
  }

  // The game was played and posted once, the launch has ended, and the league adds up.
  void ExpectPlayedAndPostedOnce(long scheduleGame) {
    EXPECT_EQ(setUps, 1);
    EXPECT_EQ(others, std::vector<std::string>{});
    EXPECT_EQ(test::FixtureScoreBytes(), test::ScoreBytesAGame) << "SCORES holds the game's result once";
    if (scheduleGame > 0) EXPECT_EQ(test::ScheduleStatusOnDisk(scheduleGame), "P");
    EXPECT_EQ(Game.GameFinished, "Y");
    EXPECT_EQ(Session.GameSessionActive, "N") << "the game's session is over";
    EXPECT_TRUE(LoadedGameForm() == nullptr || !LoadedGameForm()->isVisible()) << "no game window waits";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const IntegrityReport report = CheckLeagueIntegrity();
    EXPECT_EQ(report.GamesInScores, 1);
    EXPECT_TRUE(report.Differences.empty()) << report.Differences.size() << " differences, first "
                                            << (report.Differences.empty() ? "" : report.Differences.front());
  }

  std::unique_ptr<MAINMENU> window_;
  int previews = 0;
  int teamChoices = 0;
  std::function<void(AUTOPLAYSKED&)> inSked;  // what the user does in the scheduled-games window
  bool skedActed = false;
  int bracketsShown = 0;
  bool skedShownAfterRun = false;
  long boxGame = 0;
  bool boxShowsPlayed = false;
  QElapsedTimer runClock;
  int setUps = 0;
  std::vector<std::string> others;
};

// The main window's upcoming games: the first game double-clicked.
TEST_F(GameLeftToTheComputer, AnUpcomingGameDoubleClickedIsPlayedAtOnceAndPostedOnce) {
  auto* upcoming = window_->findChild<QTableWidget*>("UpcomingGamesGrid");
  ASSERT_NE(upcoming, nullptr);
  ASSERT_TRUE(upcoming->isVisible());
  const std::vector<std::string> before = GridPairings(upcoming);
  ASSERT_FALSE(before.empty());
  ASSERT_GE(MainScreen.StandingsArea.UpcomingGameRows.size(), 2u);
  const long game = MainScreen.StandingsArea.UpcomingGameRows[1];
  ASSERT_EQ(test::ScheduleStatusOnDisk(game), "U");
  ASSERT_EQ(test::FixtureScoreBytes(), 0);

  AnswerWhile([&] {
    QTableWidgetItem* first = upcoming->item(1, 1);
    ASSERT_NE(first, nullptr);
    const QPoint at = upcoming->visualItemRect(first).center();
    QTest::mouseClick(upcoming->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(upcoming->viewport(), Qt::LeftButton, {}, at);
  });
  EXPECT_EQ(previews, 1);
  ASSERT_NO_FATAL_FAILURE(ExpectPlayedAndPostedOnce(game));

  // The main page shows the game played: gone from the upcoming games, in the recent ones.
  upcoming = window_->findChild<QTableWidget*>("UpcomingGamesGrid");
  const std::vector<std::string> after = GridPairings(upcoming);
  EXPECT_EQ(after.size() + 1, before.size());
  for (long g : MainScreen.StandingsArea.UpcomingGameRows) EXPECT_NE(g, game) << "still listed as upcoming";
  const std::vector<std::string> recent = GridPairings(window_->findChild<QTableWidget*>("RecentGamesGrid"));
  EXPECT_EQ(recent.size(), 1u);
}

// The main window's Play > League: the team window's "Play" with two teams of the league.
TEST_F(GameLeftToTheComputer, ALeagueGameOfTheTeamWindowIsPlayedAtOnceAndPostedOnce) {
  QAction* league = window_->findChild<QAction*>("League");
  ASSERT_NE(league, nullptr);
  ASSERT_TRUE(league->isEnabled());
  ASSERT_EQ(test::FixtureScoreBytes(), 0);
  AnswerWhile([&] { league->trigger(); });
  EXPECT_EQ(teamChoices, 1);
  ASSERT_NO_FATAL_FAILURE(ExpectPlayedAndPostedOnce(0));
  EXPECT_EQ(test::Shown<FbGameTeams>(), nullptr) << "the team window has closed";
}

// The scheduled-games window's game box: its "Play" hands the game to the user, who leaves it to
// the computer in the set-up window.
TEST_F(GameLeftToTheComputer, AGameOfTheScheduledGamesBoxIsPlayedAtOnceAndPostedOnce) {
  QPushButton* play = MainPlayButton(*window_);
  ASSERT_NE(play, nullptr) << "no Play on the main window";
  ASSERT_EQ(test::FixtureScoreBytes(), 0);
  inSked = [](AUTOPLAYSKED& w) { QTest::mouseClick(w.findChild<QPushButton*>("GamePlayCommand_0"), Qt::LeftButton); };
  AnswerWhile([&] { QTest::mouseClick(play, Qt::LeftButton); });
  ASSERT_TRUE(skedActed);
  ASSERT_GT(boxGame, 0);
  ASSERT_NO_FATAL_FAILURE(ExpectPlayedAndPostedOnce(boxGame));
  EXPECT_TRUE(skedShownAfterRun) << "the scheduled-games window stays open after the game";
  EXPECT_TRUE(boxShowsPlayed) << "the game's box offers its box score, not Play";
}

// "Play Week" with the first game's visitors turned to a human coach: that game's set-up window
// leaves it to the computer, and the run goes on to the week's end.
TEST_F(GameLeftToTheComputer, AWeekRunGoesOnPastAGameLeftToTheComputerInItsSetUp) {
  QPushButton* play = MainPlayButton(*window_);
  ASSERT_NE(play, nullptr) << "no Play on the main window";
  const int weekGames = test::GamesOfWeeks(1);
  ASSERT_GT(weekGames, 1);
  inSked = [](AUTOPLAYSKED& w) {
    auto* coach = w.findChild<QPushButton*>("VisitorGameCoachCommand_0");
    ASSERT_NE(coach, nullptr);
    QTest::mouseClick(coach, Qt::LeftButton);
    ASSERT_EQ(coach->text(), "H");
    QTest::mouseClick(w.findChild<QPushButton*>("PlayWeekCommand"), Qt::LeftButton);
  };
  AnswerWhile([&] { QTest::mouseClick(play, Qt::LeftButton); });
  ASSERT_TRUE(skedActed);
  EXPECT_EQ(setUps, 1) << "the one game with a human coach opens its set-up window";
  EXPECT_EQ(others, std::vector<std::string>{});
  EXPECT_TRUE(skedShownAfterRun) << "the scheduled-games window stays open after the run";
  EXPECT_EQ(test::FixtureScoreBytes(), weekGames * test::ScoreBytesAGame) << "every game of the week posted once";
  LoadSchedule();
  for (long g = 1; g <= Schedule.ScheduleGameCount; ++g)
    if (Schedule.ScheduleGames[g].Week == 1) EXPECT_EQ(test::ScheduleStatusOnDisk(g), "P") << g;
  EXPECT_EQ(Session.GameSessionActive, "N");
  EXPECT_TRUE(LoadedGameForm() == nullptr || !LoadedGameForm()->isVisible()) << "no game window waits";
  const IntegrityReport report = CheckLeagueIntegrity();
  EXPECT_EQ(report.GamesInScores, weekGames);
  EXPECT_TRUE(report.Differences.empty()) << report.Differences.size() << " differences, first "
                                          << (report.Differences.empty() ? "" : report.Differences.front());
}

// A playoff folder's "Play": the brackets window's game command of the final.
TEST_F(GameLeftToTheComputer, APlayoffGameOfTheBracketsIsPlayedAtOnceAndPostedOnce) {
  window_.reset();
  LeagueRules.PlayoffModule = 1;
  ASSERT_TRUE(SaveLeagueRules());
  ASSERT_NO_FATAL_FAILURE(PlayTheFinalFromTheBrackets());
  const PlayoffBracket& bracket = Playoffs.PlayoffBrackets[Playoffs.CurrentPlayoffIndex];
  EXPECT_NE(bracket.Winners[15], 0) << "the final has its winner";
  EXPECT_NE(bracket.ResultNumbers[15], 0);
}

// A playoff final still tied after its first overtime period goes on, period after period, until
// a side scores. The box keeps one overtime column, and it holds the points of every overtime
// period: the box's periods and its printed line score add up to the score, and so does the
// teams' table of points by period. Short quarters and a short overtime make a long overtime
// likely; the dice are seeded so that this final is decided in its second overtime or later.
TEST_F(GameLeftToTheComputer, APlayoffFinalDecidedPastItsFirstOvertimeKeepsEveryOvertimePointInItsBox) {
  window_.reset();
  LeagueRules.PlayoffModule = 1;
  LeagueRules.QuarterMinutes = 1;
  LeagueRules.OvertimeLength = 1;
  ASSERT_TRUE(SaveLeagueRules());
  SeedRandom(2);
  ASSERT_NO_FATAL_FAILURE(PlayTheFinalFromTheBrackets());
  const PlayoffBracket& bracket = Playoffs.PlayoffBrackets[Playoffs.CurrentPlayoffIndex];
  ASSERT_NE(bracket.ResultNumbers[15], 0);

  // The final as its box tells it: decided in an overtime period after the first.
  Game.GameFileName = BoxFileName(bracket.ResultNumbers[15], "L");
  ASSERT_TRUE(LoadBoxScoreFile()) << Game.GameFileName;
  ASSERT_GE(Game.GameQuarter, 6) << "the final was decided before its second overtime";
  ASSERT_NE(Game.TeamScore[1], Game.TeamScore[2]);
  const int winner = Game.TeamScore[2] > Game.TeamScore[1] ? 2 : 1;
  const int teams[3] = {0, League.SlotTeamNumber[1], League.SlotTeamNumber[2]};
  const int scores[3] = {0, Game.TeamScore[1], Game.TeamScore[2]};
  for (int side = 1; side <= 2; ++side) {
    int periods = 0;
    for (int q = 1; q <= ScorePeriods; ++q) periods += Game.QuarterScores[side][q];
    EXPECT_EQ(periods, scores[side]) << "side " << side << " by periods";
  }
  EXPECT_GT(Game.QuarterScores[winner][ScorePeriods], 0) << "the winning score stands in the overtime column";

  // The printed line score the box file keeps: each side's periods add up to its total.
  const auto bytes = ReadFileBytes(Folders.LeagueFolder + Game.GameFileName);
  ASSERT_TRUE(bytes.has_value());
  const std::vector<std::string> text = ReadBoxText(std::vector<uint8_t>(bytes->begin(), bytes->end()));
  const auto heading = std::find_if(text.begin(), text.end(), [](const std::string& l) {
    return l.size() >= 56 && l.compare(53, 3, "Tot") == 0;
  });
  ASSERT_NE(heading, text.end()) << "no line score in the box text";
  ASSERT_LT(heading + 2, text.end());
  EXPECT_NE(heading->find("   5"), std::string::npos) << "the overtime column is shown: " << *heading;
  for (int side = 1; side <= 2; ++side) {
    const std::string& row = *(heading + side);
    ASSERT_GE(row.size(), 56u) << row;
    std::istringstream cells(row.substr(30, 22));
    int periods = 0, count = 0;
    for (int points = 0; cells >> points; ++count) periods += points;
    EXPECT_EQ(count, ScorePeriods) << row;
    EXPECT_EQ(periods, scores[side]) << row;
    EXPECT_EQ(std::stoi(row.substr(52)), scores[side]) << row;
  }

  // The teams' points by period, this game's part: the quarters and the overtime add up to the
  // game's score, and nothing is left in a column past the overtime.
  for (int side = 1; side <= 2; ++side) {
    ReadTeamMiscRecord(teams[side]);
    const TeamMisc& misc = League.TeamMiscRecords[teams[side]];
    int own = 0, against = 0;
    for (int k = 7; k <= 12; ++k) {
      own += misc.SplitTableA[k];
      against += misc.SplitTableB[k];
    }
    EXPECT_EQ(own, scores[side]) << "team " << teams[side];
    EXPECT_EQ(against, scores[3 - side]) << "team " << teams[side];
    EXPECT_EQ(misc.SplitTableA[12], 0) << "team " << teams[side];
  }
}

}  // namespace
}  // namespace gv
