// A league's whole life as a new user lives it, through the program's own windows and menu
// commands with only the dice seeded: a draft league made from the menus with new teams and the
// demo league's players, a draft with one human general manager, a generated schedule, the
// season played, the playoffs to a champion, the roll to the next season with fictional rookies
// and a rookie draft, a free agent signed and the new season played through. After each stage the
// league's figures add up, and they look like football.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/ProgramWindows.h"
#include "display/sideviews/NowPlayingBox.h"
#include "draft/AgentPool.h"
#include "engine/lineups/Lineups.h"
#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "league/CoachFiles.h"
#include "league/Playoffs.h"
#include "mainwindow/windows/GAMESETUP.h"
#include "reports/windows/STATREPORT.h"
#include "roster/windows/FbRosters2021.h"
#include "season/PlayoffFolder.h"
#include "stats/windows/FBGameDoneQuickBox.h"
#include "season/windows/FBPLAYOFFS.h"
#include "draft/DraftSettings.h"
#include "draft/windows/FBDRAFTGENERALMANAGERS.h"
#include "draft/windows/FBDRAFTORDER.h"
#include "draft/DraftWindow.h"
#include "draft/windows/FBGeneralManagerDashboard.h"
#include "draft/windows/FBdraft.h"
#include "draft/windows/NewDraftLeagueWindow.h"
#include "league/DataTree.h"
#include "league/DraftLog.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "leaguetools/LeagueIntegrity.h"
#include "leaguetools/LegacyRoll.h"
#include "leaguetools/windows/FbLegacyLeague.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Dice.h"
#include "platform/Paths.h"
#include "platform/Progress.h"
#include "platform/qt/QtProgress.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "program/DemoLeague.h"
#include "season/windows/AUTOPLAYSKED.h"
#include "season/windows/ScheduleWindows.h"
#include "support/FilmedPunts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/CalledGame.h"
#include "windows/ModalWindowTesting.h"

namespace gv {
namespace {

constexpr const char* DemoFolder = "C:\\tolvenmark-data\\football\\Seasons\\Demo League\\";
constexpr const char* LifeFolder = "C:\\tolvenmark-data\\football\\Seasons\\Life\\";
constexpr const char* LifeSeason2Folder = "C:\\tolvenmark-data\\football\\Seasons\\Life-002\\";
constexpr int Divisions = 2;
constexpr int TeamsPerDivision = 2;
constexpr int Teams = Divisions * TeamsPerDivision;
constexpr int DraftRounds = 46;
constexpr int RookieRounds = 2;
constexpr int SeasonWeeks = 6;

template <class T>
T* Child(QWidget& w, const char* name) {
  T* child = w.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

void Click(QWidget& w, const char* name) {
  auto* b = Child<QAbstractButton>(w, name);
  if (b == nullptr) return;
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

void ChooseText(QComboBox* list, const QString& text) {
  ASSERT_NE(list, nullptr);
  const int index = list->findText(text);
  ASSERT_GE(index, 0) << text.toStdString();
  list->setCurrentIndex(index);
  emit list->activated(index);
}

std::vector<int> TeamsInUse() {
  LoadLeague();
  std::vector<int> teams;
  for (int t = 1; t <= MaxTeamNumber; ++t)
    if (!Trim(League.TeamCityNames[t]).empty()) teams.push_back(t);
  return teams;
}

// The players on team t's roster.
std::vector<PlayerIdentity> Roster(int t) {
  test::LoadTeamInto(t, 1);
  std::vector<PlayerIdentity> players;
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber == t) players.push_back(League.SlotPlayerIds[1][p]);
  return players;
}

// The pool's players still to be had.
int AvailableAgents() {
  RecordFile agents(LeagueFilePath(AgentsFileName), PlayerRecordLength);
  int available = 0;
  for (int k = 1; k <= AgentCountOfLength(agents.LengthBytes()); ++k) {
    PlayerIdentity id;
    agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), id);
    if (id.TeamNumber == AvailableAgentTeam) ++available;
  }
  return available;
}

// Every record of the pool, taken or not, by its place in the pool.
std::vector<PlayerIdentity> PoolIdentities() {
  RecordFile agents(LeagueFilePath(AgentsFileName), PlayerRecordLength);
  std::vector<PlayerIdentity> pool(static_cast<std::size_t>(AgentCountOfLength(agents.LengthBytes())));
  for (std::size_t k = 0; k < pool.size(); ++k)
    agents.ReadRecord(AgentRecordNumber(static_cast<int>(k) + 1, PlayerRecordKind::Identity), pool[k]);
  return pool;
}

void ExpectTheLeagueAddsUp(const char* stage, int teams = Teams) {
  const IntegrityReport report = CheckLeagueIntegrity();
  EXPECT_EQ(report.TeamsChecked, teams) << stage;
  EXPECT_TRUE(report.Differences.empty()) << stage << ": " << report.Differences.size() << " differences, first "
                                          << (report.Differences.empty() ? "" : report.Differences.front());
}

// The figures of the games the league folder holds look like football: points a team-game, the
// completion rate of the passers' lines, and punts on 4th down only, unless the punting team's
// plan asks for early-down punts (which no plan of a modern season does); the free kick after
// a safety is no punt a coach calls. The points and the completion rate are judged over a
// season: a week of two games throws about 150 passes, and a sound league's rate then strays
// as far as 6 points from its mean in one run of twenty.
enum class Figures { Season, Week };
void ExpectFootball(const char* stage, int teamGames, Figures figures = Figures::Season) {
  LoadLeague();
  LoadSchedule();
  long points = 0;
  int counted = 0;
  for (long g = 1; g <= Schedule.ScheduleGameCount; ++g) {
    const ScheduleGame& game = Schedule.ScheduleGames[g];
    if (game.Status != "P") continue;
    const std::string score = Trim(game.FinalScore);
    const std::size_t dash = score.find('-');
    ASSERT_NE(dash, std::string::npos) << stage << ": " << score;
    points += std::stol(score.substr(0, dash)) + std::stol(score.substr(dash + 1));
    counted += 2;
  }
  ASSERT_EQ(counted, teamGames) << stage;
  const double perTeamGame = static_cast<double>(points) / counted;
  if (figures == Figures::Season) {
    EXPECT_GE(perTeamGame, 10) << stage;
    EXPECT_LE(perTeamGame, 35) << stage;
  }

  long attempts = 0, completions = 0;
  std::map<std::string, int> teamOf;
  std::map<int, int> earlyPuntsAllowed;
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (Trim(League.TeamCityNames[t]).empty()) continue;
    teamOf[Trim(League.TeamCityNames[t])] = t;
    TeamGamePlan plan;
    ASSERT_TRUE(ReadGamePlan(t, plan)) << stage;
    earlyPuntsAllowed[t] = plan.PuntOnEarlyDowns;
    EXPECT_EQ(plan.PuntOnEarlyDowns, League.LeagueTeams[t].SeasonYear <= 1935 ? 1 : 0)
        << stage << ": team " << t << " of " << League.LeagueTeams[t].SeasonYear;
    test::LoadTeamInto(t, 1);
    for (int p = 1; p <= RosterSize; ++p) {
      if (League.SlotPlayerIds[1][p].TeamNumber != t) continue;
      attempts += League.SlotPlayerStats[ReplayStatSet][1][p].PassAttempts;
      completions += League.SlotPlayerStats[ReplayStatSet][1][p].PassCompletions;
    }
  }
  ASSERT_GT(attempts, 0) << stage;
  const double rate = 100.0 * completions / attempts;
  std::fprintf(stderr, "%s: %.1f points a team-game, %ld of %ld passes complete (%.1f%%)\n", stage, perTeamGame,
               completions, attempts, rate);
  if (figures == Figures::Season) {
    EXPECT_GE(rate, 50) << stage;
    EXPECT_LE(rate, 75) << stage;
  }

  int punts = 0, unaskedEarlyPunts = 0;
  for (const test::FilmedPunt& punt : test::FilmedPunts(Folders.LeagueFolder)) {
    const FilmPlayRecord& play = punt.play;
    if (play.OffenseSide < 1 || play.OffenseSide > 2) continue;
    ++punts;
    const int team = teamOf[Trim(play.TeamLocationNames[play.OffenseSide])];
    if (!punt.freeKick && play.Down >= 1 && play.Down <= 3 && earlyPuntsAllowed[team] == 0) ++unaskedEarlyPunts;
  }
  EXPECT_GT(punts, 0) << stage;
  EXPECT_EQ(unaskedEarlyPunts, 0) << stage << ": of " << punts << " punts";
}

class LeagueLife : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteDemoLeague(DemoFolder, 8));
    test::WriteHostFile("tolvenmark-data/football/football-Recent", std::string("\"") + DemoFolder + "\"\r\n");
    StartProgram(test::DriveC() / "none");
    test::SetScreen(1366, 768);
    RegisterProgramWindows();
    ProgramSettings.ComputerGameSpeed = "INSTANT";
    SeedRandom(2026);
    test::Messages().log.clear();
  }
  void TearDown() override { ClearRegisteredWindows(); }
  int HumanTeam = 0;

  // A player as the roll finds him again: his name and positions. A fictional rookie may bear
  // both of a veteran's; the pool's record of the rookies taken tells him apart.
  static std::string AgeKey(const PlayerIdentity& id) {
    return Trim(id.FullName) + "|" + Trim(id.OffensePosition) + "|" + Trim(id.DefensePosition);
  }

  bool Said(const std::string& text) {
    for (const auto& m : test::Messages().log)
      if (m.text == text) return true;
    return false;
  }

  // Utilities > Create New Draft League: new teams, the demo league's players.
  void CreateTheLeague() {
    ASSERT_TRUE(test::ActWhenShown<FbCreateNewDraftLeague>(
        [](FbCreateNewDraftLeague& w) {
          Child<QLineEdit>(w, "LeagueFolderLabel")->setText("Life");
          Child<QRadioButton>(w, "TeamOption2")->setChecked(true);
          ChooseText(Child<QComboBox>(w, "DivisionsList"), QString::number(Divisions) + " Divisions");
          ChooseText(Child<QComboBox>(w, "TeamsList"), QString::number(TeamsPerDivision) + " Teams/Division");
          Child<QRadioButton>(w, "PlayerOptions1")->setChecked(true);
          ChooseText(Child<QComboBox>(w, "PlayerFolderList"), "Demo League");
          Click(w, "CreateCommand");
          EXPECT_FALSE(w.isVisible());
        },
        [] { RunMenuCommand("CreateDraftLeagueMenu"); }));
    ASSERT_EQ(Folders.LeagueFolder, LifeFolder);
    ASSERT_EQ(TeamsInUse().size(), static_cast<std::size_t>(Teams));
  }

  // Draft > Draft Order: the rounds, then Tools > Set Random Draft Order.
  void SetTheDraftOrder(int rounds) {
    ASSERT_TRUE(test::ActWhenShown<FBDRAFTORDER>(
        [rounds](FBDRAFTORDER& w) {
          ChooseText(Child<QComboBox>(w, "RoundsList"), QString::number(rounds));
          test::Messages().answers.push_back(MsgAnswer::Yes);
          Child<QAction>(w, "RandomDraftOrderMenu")->trigger();
          Click(w, "OkCommand");
        },
        [] { RunMenuCommand("DraftSubMenu(2)"); }));
  }

  // Organize > Schedule: the computer scheduler's weeks, games and division games, then Save.
  void GenerateTheSchedule(int weeks) {
    ASSERT_TRUE(test::ActWhenShown<SCHEDULEMENU>(
        [weeks](SCHEDULEMENU& w) {
          const auto type = [&](const char* name, const QString& text) {
            auto* box = Child<QLineEdit>(w, name);
            box->setText(text);
            emit box->textEdited(text);
          };
          type("WEEKTEXT", QString::number(weeks));
          type("GAMETEXT", QString::number(weeks));
          type("DIVISIONTEXT", "2");
          Click(w, "GENERATECommand");
          Click(w, "SAVESKED");
        },
        [] { RunMenuCommand("SCHEDULELEAGUE"); }));
    LoadSchedule();
  }

  // "Play", then in the scheduled-games window `command` ("PlayAllCommand" or, from week 1,
  // "PlayWeekCommand") until the run ends; a halt at a key play is let go as the user would.
  // With `toComputer` a game that opens its set-up window is given to the computer there.
  int setUpsToComputer = 0;
  void PlayScheduledGames(const char* command, bool toComputer = false) {
    QTimer letGo;
    letGo.setInterval(50);
    QObject::connect(&letGo, &QTimer::timeout, [] {
      if (NowPlayingBox.HighlightPauseOn == 1) NowPlayingContinue();
    });
    letGo.start();
    // A game with a human coach opens its set-up window; the user gives both sides to the computer
    // at the instant speed and starts it.
    QTimer setUp;
    setUp.setInterval(50);
    QObject::connect(&setUp, &QTimer::timeout, [this, toComputer] {
      GAMESETUP* setup = test::Shown<GAMESETUP>();
      if (setup == nullptr) return;
      if (!toComputer) {
        ADD_FAILURE() << "a set-up window in a run of computer games";
        QTest::keyClick(setup, Qt::Key_Escape);
        return;
      }
      ++setUpsToComputer;
      for (const char* name : {"VISITORCOMPUTER", "HOMECOMPUTER", "InstantOption"})
        if (auto* option = Child<QRadioButton>(*setup, name)) option->click();
      Click(*setup, "Command2");
    });
    setUp.start();
    ASSERT_TRUE(test::ActWhenShown<AUTOPLAYSKED>(
        [command](AUTOPLAYSKED& w) {
          auto* previous = Child<QPushButton>(w, "Command5");
          while (Game.CurrentScheduleWeek > 1 && previous != nullptr) QTest::mouseClick(previous, Qt::LeftButton);
          QTest::mouseClick(Child<QPushButton>(w, command), Qt::LeftButton);
          QTRY_VERIFY_WITH_TIMEOUT(Session.AutoplayNextPending == "N" && Session.GameSessionActive == "N", 300000);
        },
        [] { RunMainCaption("Play"); }));
    LoadSchedule();
  }

  // In the scheduled-games window, the first week's game of the human manager's team: his
  // team's coach button turns to the human, the box's "Play" opens the set-up window (the game
  // shown at its fastest, without the play clock), and the user calls the game through the game
  // window until it is over; its final score and box score are read and closed.
  test::CalledGame PlayOneGameByHand() {
    test::CalledGame called;
    QTimer read;
    read.setInterval(50);
    QObject::connect(&read, &QTimer::timeout, [] {
      if (auto* report = test::Shown<STATREPORT>()) {
        QTest::keyClick(report, Qt::Key_Escape);
        return;
      }
      if (auto* box = test::Shown<FBGameDoneQuickBox>())
        for (auto* b : box->findChildren<QPushButton*>())
          if (b->isVisible() && b->text() == "Ok") {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
          }
    });
    read.start();
    const QString team = QString::fromStdString(Trim(LeagueTables.TeamNameList[HumanTeam]));
    const bool shown = test::ActWhenShown<AUTOPLAYSKED>(
        [&](AUTOPLAYSKED& w) {
          auto* previous = Child<QPushButton>(w, "Command5");
          while (Game.CurrentScheduleWeek > 1 && previous != nullptr) QTest::mouseClick(previous, Qt::LeftButton);
          int box = -1;
          const char* coach = nullptr;
          for (int k = 0; k < Teams / 2 && box < 0; ++k)
            for (const auto& [label, button] : {std::pair{"VisitorLabel", "VisitorGameCoachCommand"},
                                                std::pair{"HomeLabel", "HomeGameCoachCommand"}}) {
              auto* name = w.findChild<QLabel*>(QString("%1_%2").arg(label).arg(k));
              if (name != nullptr && name->isVisible() && name->text().trimmed() == team) {
                box = k;
                coach = button;
                break;
              }
            }
          ASSERT_GE(box, 0) << team.toStdString() << " has no game in the first week";
          auto* coachButton = Child<QPushButton>(w, QString("%1_%2").arg(coach).arg(box).toLatin1().constData());
          ASSERT_NE(coachButton, nullptr);
          QTest::mouseClick(coachButton, Qt::LeftButton);
          EXPECT_EQ(coachButton->text(), "H");
          const bool set = test::ActWhenShown<GAMESETUP>(
              [&](GAMESETUP& setup) {
                const bool visitor = std::string(coach) == "VisitorGameCoachCommand";
                // The computer's games stay instant: the speed is the one the computer-only games
                // are played at.
                for (const char* name :
                     {visitor ? "VISITORHUMAN" : "HOMEHUMAN", visitor ? "HOMECOMPUTER" : "VISITORCOMPUTER", "InstantOption"})
                  if (auto* option = Child<QRadioButton>(setup, name)) option->click();
                if (auto* clock = Child<QCheckBox>(setup, "PlayClockCheck"); clock != nullptr && clock->isChecked())
                  clock->click();
                for (const char* name : {"PauseScrimmagePlaysList", "PauseSpecialPlaysList"})
                  if (auto* pause = Child<QComboBox>(setup, name)) pause->setCurrentIndex(0);
                for (const char* name : {"HScroll1", "HScroll2", "VideoScroll"})
                  if (auto* bar = Child<QScrollBar>(setup, name)) bar->setValue(0);
                // The plays are told in the play-by-play box, not drawn as chalkboard videos.
                for (const char* name : {"VideoChalkboardHorizontalCheck", "VideoChalkboardVerticalCheck"})
                  if (auto* check = Child<QCheckBox>(setup, name); check != nullptr && check->isChecked()) check->click();
                Click(setup, "Command2");
              },
              [&] { Click(w, QString("GamePlayCommand_%1").arg(box).toLatin1().constData()); });
          ASSERT_TRUE(set) << "no set-up window";
          called = test::CallShownGame();
          EXPECT_TRUE(QTest::qWaitFor(
              [] {
                return Session.GameSessionActive == "N" && test::Shown<STATREPORT>() == nullptr &&
                       test::Shown<FBGameDoneQuickBox>() == nullptr;
              },
              120000));
        },
        [] { RunMainCaption("Play"); });
    EXPECT_TRUE(shown) << "no scheduled-games window";
    LoadSchedule();
    return called;
  }

  // The playoff folder's "Play": the brackets window, two seeds a half, "Set Pairings", then
  // each game with both coaches on the computer at instant speed. The champion's number.
  int PlayThePlayoffs() {
    int champion = 0;
    // Each game's final score is read and closed with its "Ok", as the user does.
    int finals = 0;
    QTimer read;
    read.setInterval(50);
    QObject::connect(&read, &QTimer::timeout, [&finals] {
      // The box score that follows is read and closed too.
      if (auto* report = test::Shown<STATREPORT>()) {
        QTest::keyClick(report, Qt::Key_Escape);
        return;
      }
      if (auto* box = test::Shown<FBGameDoneQuickBox>())
        for (auto* b : box->findChildren<QPushButton*>())
          if (b->isVisible() && b->text() == "Ok") {
            ++finals;
            QTest::mouseClick(b, Qt::LeftButton);
            return;
          }
    });
    read.start();
    int played = 0;
    for (int g : {13, 14, 15}) {
      // A game launched from the brackets window closes it: "Play" opens it again.
      const bool shown = test::ActWhenShown<FBPLAYOFFS>(
          [&](FBPLAYOFFS& w) {
            if (g == 13) {
              for (const auto& [list, entry] : {std::pair{1, 1}, {2, 2}, {9, 3}, {10, 4}}) {
                auto* box = Child<QComboBox>(w, QString("TeamList_%1").arg(list).toLatin1().constData());
                ASSERT_NE(box, nullptr);
                ASSERT_GT(box->count(), entry);
                box->setCurrentIndex(entry);
                emit box->activated(entry);
              }
              Click(w, "PairingsCommand");
            }
            const bool set = test::ActWhenShown<GAMESETUP>(
                [](GAMESETUP& setup) {
                  for (const char* name : {"VISITORCOMPUTER", "HOMECOMPUTER", "InstantOption"})
                    if (auto* option = Child<QRadioButton>(setup, name)) option->click();
                  Click(setup, "Command2");
                },
                [&] { Click(w, QString("GameCommand_%1").arg(g).toLatin1().constData()); });
            EXPECT_TRUE(set) << "game " << g;
          },
          [] { RunMainCaption("Play"); });
      EXPECT_TRUE(shown) << "game " << g;
      ++played;
      // The game is over once its final score and its box score have been read.
      EXPECT_TRUE(QTest::qWaitFor(
          [&] {
            return Session.GameSessionActive == "N" && finals == played && test::Shown<STATREPORT>() == nullptr &&
                   test::Shown<FBGameDoneQuickBox>() == nullptr;
          },
          120000))
          << "game " << g;
    }
    EXPECT_EQ(finals, 3);
    LoadPlayoffs();
    champion = Playoffs.PlayoffBrackets[Playoffs.CurrentPlayoffIndex].Winners[15];
    return champion;
  }

  // The dashboard's "Draft" in free-agent mode: the human manager's team signs the first
  // player of the pool's list. The player's name.
  std::string SignAFreeAgent(const std::function<void()>& open) {
    std::string name;
    EXPECT_TRUE(test::ActWhenShown<FBdraft>(
        [&](FBdraft& w) {
          auto* views = Child<QComboBox>(w, "DraftOptionList");
          views->setFocus();
          QTest::keyClick(views, Qt::Key_End);
          Click(w, "DraftOption(1)");
          auto* teams = Child<QComboBox>(w, "TeamList");
          const int row = teams->findText(QString::fromStdString(Trim(League.TeamCityNames[HumanTeam])), Qt::MatchStartsWith);
          ASSERT_GE(row, 0);
          teams->setCurrentIndex(row);
          emit teams->activated(row);
          auto* grid = Child<QTableWidget>(w, "Grid");
          ASSERT_GT(grid->rowCount(), 1) << "no free agent listed";
          QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 0)).center());
          name = Child<QGroupBox>(w, "PlayerFrame")->title().toStdString();
          Click(w, "DraftCommand");
          Click(w, "Command1");
        },
        open));
    // The frame names him as "First Last"; the roster keeps "Last,First".
    const std::size_t blank = name.rfind(' ');
    return blank == std::string::npos ? name : name.substr(blank + 1) + "," + name.substr(0, blank);
  }

  // Draft > General Managers: the first team of the list keeps its human manager.
  int HandAllButOneToTheComputer() {
    int human = 0;
    EXPECT_TRUE(test::ActWhenShown<FBDRAFTGENERALMANAGERS>(
        [&](FBDRAFTGENERALMANAGERS& w) {
          auto* list = Child<QListWidget>(w, "TeamList");
          ASSERT_NE(list, nullptr);
          for (int row = 0; row < list->count(); ++row) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
            auto* option = Child<QRadioButton>(w, row == 0 ? "GMOption(1)" : "GMOption(2)");
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
            if (row == 0) human = DraftRun.PickedTeam;
          }
        },
        [] { RunMenuCommand("DraftSubMenu(3)"); }));
    return human;
  }

  // The draft window, round by round, until the draft is complete: the human manager picks the
  // first player of the pool's list each time he is on the clock, the computer the others.
  // Opened by `open` (the main window's "Draft" or the dashboard's).
  int RunTheDraft(const std::function<void()>& open) {
    int humanPicks = 0;
    test::Messages().log.clear();
    const bool acted = test::ActWhenShown<FBdraft>(
        [&](FBdraft& w) {
          // Every player of the pool listed, as the last view of the list shows them.
          auto* views = Child<QComboBox>(w, "DraftOptionList");
          views->setFocus();
          QTest::keyClick(views, Qt::Key_End);
          Click(w, "DraftOption(2)");
          auto* grid = Child<QTableWidget>(w, "Grid");
          auto* draft = Child<QPushButton>(w, "DraftCommand");
          for (int step = 0; step < 4 * DraftRounds * Teams && !Said("Round-By-Round Draft Is Complete!"); ++step) {
            Click(w, "ContinueCommand");
            if (Said("Round-By-Round Draft Is Complete!")) break;
            if (draft == nullptr || !draft->isEnabled() || grid == nullptr || grid->rowCount() < 2) continue;
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 0)).center());
            Click(w, "DraftCommand");
            ++humanPicks;
          }
          Click(w, "Command1");
        },
        open);
    EXPECT_TRUE(acted) << "no draft window";
    return humanPicks;
  }
};

// ---- Three seasons ----

// The rostered players of the league, each by his name and age.
using Census = std::multiset<std::pair<std::string, int>>;
Census RosteredPlayers() {
  Census players;
  for (int t : TeamsInUse())
    for (const PlayerIdentity& id : Roster(t)) players.insert({Trim(id.FullName), id.Age});
  return players;
}

// The players a roll's "Retirements.txt" names: those retired, then those removed as listed twice.
struct RemovedPlayers {
  Census retired, duplicates;
};
RemovedPlayers ReadRemovedPlayers(const std::string& folder) {
  RemovedPlayers removed;
  const std::string text = ReadFileBytes(folder + RetirementsFileName).value_or("");
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  EXPECT_GE(lines.size(), 2u) << folder;
  Census* list = &removed.retired;
  for (std::size_t k = 2; k < lines.size(); ++k) {
    if (lines[k].empty()) continue;
    if (lines[k] == DuplicatesHeading) {
      list = &removed.duplicates;
      continue;
    }
    EXPECT_GE(lines[k].size(), 40u) << lines[k];
    if (lines[k].size() < 40) continue;
    list->insert({Trim(lines[k].substr(16, 20)), std::stoi(lines[k].substr(36, 4))});
  }
  return removed;
}

// Every team holds the players its lineups need, and its lineups are set: each place of every
// offensive and defensive formation holds a player, and the kickers and the punter are named.
void ExpectLineupsSet(const char* stage) {
  for (int t : TeamsInUse()) {
    const std::vector<PlayerIdentity> players = Roster(t);
    EXPECT_GE(players.size(), 40u) << stage << ": team " << t;
    test::LoadTeamInto(t, 1);
    League.CurrentTeamSlot = 1;
    BuildTeamLineups();
    int empty = 0;
    for (int f = 1; f <= OffenseFormationCount; ++f)
      for (int k = 1; k <= LineupSlotCount; ++k) empty += League.OffenseLineups[1][f][k] == 0;
    for (int f = 1; f <= DefenseFormationCount; ++f)
      for (int k = 1; k <= LineupSlotCount; ++k) empty += League.DefenseLineups[1][f][k] == 0;
    EXPECT_EQ(empty, 0) << stage << ": team " << t << " has " << empty << " empty lineup places";
    EXPECT_NE(League.FieldGoalKicker[1], 0) << stage << ": team " << t;
    EXPECT_NE(League.Punter[1], 0) << stage << ": team " << t;
  }
}

class LeagueThreeSeasons : public LeagueLife {
 protected:
  // "Legacy", then "Roll To New Year!" with the window's choices and no rookie draft; the
  // dashboard the roll opens is left at once. Every player of the old season is on a roster a
  // year older, or named as retired or as removed in the new season's "Retirements.txt", and the
  // closing message counts both.
  void RollToTheNextSeason(const std::string& newFolder, const char* stage) {
    const std::string oldFolder = Folders.LeagueFolder;
    const Census before = RosteredPlayers();
    test::Messages().log.clear();
    const bool rolled = test::ActWhenShown<FbLegacyLeague>(
        [&](FbLegacyLeague& w) {
          EXPECT_TRUE(Child<QRadioButton>(w, "RookieOption0")->isChecked());
          EXPECT_TRUE(Child<QCheckBox>(w, "RetirePlayersCheck")->isChecked());
          ChooseText(Child<QComboBox>(w, "DraftRoundsList"), "---------");
          // The dashboard the roll opens is left as soon as it shows (a progress window the
          // roll shows on its way lets the program's timers run before it).
          bool dashboard = false;
          QTimer leave;
          leave.setInterval(20);
          QObject::connect(&leave, &QTimer::timeout, [&] {
            if (auto* d = test::Shown<FBGeneralManagerDashboard>()) {
              dashboard = true;
              Click(*d, "ExitCommand");
            }
          });
          leave.start();
          Click(w, "RollCommand");
          leave.stop();
          EXPECT_TRUE(dashboard) << stage;
        },
        [] { RunMainCaption("Legacy"); });
    ASSERT_TRUE(rolled) << stage;
    ASSERT_EQ(Folders.LeagueFolder, newFolder) << stage;
    const RemovedPlayers removed = ReadRemovedPlayers(newFolder);
    Census after = RosteredPlayers();
    std::fprintf(stderr, "%s: %zu players before, %zu after, %zu retired, %zu removed as duplicates\n", stage,
                 before.size(), after.size(), removed.retired.size(), removed.duplicates.size());
    // No player of the league shares another's name: none is removed as a duplicate.
    EXPECT_TRUE(removed.duplicates.empty()) << stage << ": " << removed.duplicates.begin()->first;
    Census retired = removed.retired, duplicates = removed.duplicates;
    int lost = 0;
    std::string firstLost;
    for (const auto& [name, age] : before) {
      if (const auto on = after.find({name, age + 1}); on != after.end()) {
        after.erase(on);
      } else if (const auto r = retired.find({name, age}); r != retired.end()) {
        retired.erase(r);
      } else if (const auto d = duplicates.find({name, age}); d != duplicates.end()) {
        duplicates.erase(d);
      } else if (++lost == 1) {
        firstLost = name;
      }
    }
    EXPECT_EQ(lost, 0) << stage << ": players gone without a word, first " << firstLost;
    EXPECT_TRUE(after.empty()) << stage << ": players on a roster who were on none, first " << after.begin()->first;
    EXPECT_TRUE(retired.empty()) << stage << ": named as retired but no player of the old season";
    bool counted = false;
    for (const auto& m : test::Messages().log)
      if (m.text.rfind("Your New Season Is Ready! ", 0) == 0)
        counted = m.text.find("Players retired: " + std::to_string(removed.retired.size()) +
                              ". Players removed as duplicates: " + std::to_string(removed.duplicates.size()) +
                              ".") != std::string::npos;
    EXPECT_TRUE(counted) << stage;
    // The old season stays as it was played.
    Folders.LeagueFolder = oldFolder;
    ExpectTheLeagueAddsUp((std::string(stage) + ", the old season").c_str(), static_cast<int>(TeamsInUse().size()));
    Folders.LeagueFolder = newFolder;
    LoadLeague();
    ASSERT_TRUE(LoadLeagueRules());
    ExpectLineupsSet(stage);
    ExpectTheLeagueAddsUp(stage, static_cast<int>(TeamsInUse().size()));
  }

  // "Play", then the week's run from week 1.
  void PlayWeekOne(const char* stage) {
    ASSERT_NO_FATAL_FAILURE(PlayScheduledGames("PlayWeekCommand", true));
    int played = 0;
    for (long g = 1; g <= Schedule.ScheduleGameCount; ++g)
      if (Schedule.ScheduleGames[g].Status == "P") {
        ++played;
        EXPECT_EQ(Schedule.ScheduleGames[g].Week, 1) << stage << ": game " << g;
      }
    EXPECT_GE(played, 1) << stage;
    ExpectTheLeagueAddsUp(stage, static_cast<int>(TeamsInUse().size()));
  }
};

TEST_F(LeagueThreeSeasons, TheShippedDemoLeagueRollsTwiceAndPlaysItsThirdSeason) {
  ASSERT_EQ(Folders.LeagueFolder, DemoFolder);
  const std::string second = "C:\\tolvenmark-data\\football\\Seasons\\Demo League-002\\";
  const std::string third = "C:\\tolvenmark-data\\football\\Seasons\\Demo League-003\\";
  ExpectTheLeagueAddsUp("demo league", 8);
  ExpectLineupsSet("demo league");
  ASSERT_NO_FATAL_FAILURE(PlayWeekOne("season 1 week 1"));
  ASSERT_NO_FATAL_FAILURE(RollToTheNextSeason(second, "roll to season 2"));
  ASSERT_NO_FATAL_FAILURE(PlayWeekOne("season 2 week 1"));
  ASSERT_NO_FATAL_FAILURE(RollToTheNextSeason(third, "roll to season 3"));
  ASSERT_NO_FATAL_FAILURE(PlayWeekOne("season 3 week 1"));
}

TEST_F(LeagueThreeSeasons, ALeagueMadeFromTheMenusStartsWithLineupsRollsTwiceAndPlaysItsThirdSeason) {
  ASSERT_NO_FATAL_FAILURE(CreateTheLeague());
  ASSERT_NO_FATAL_FAILURE(SetTheDraftOrder(DraftRounds));
  HumanTeam = HandAllButOneToTheComputer();
  ASSERT_NE(HumanTeam, 0);
  EXPECT_EQ(RunTheDraft([] { RunMainCaption("Draft"); }), DraftRounds);
  ASSERT_TRUE(Said("Round-By-Round Draft Is Complete!"));
  // The human general manager's team as well as the computer's: the draft filled each roster,
  // and each starts with its lineups.
  ExpectLineupsSet("draft");
  ExpectTheLeagueAddsUp("draft");
  ASSERT_NO_FATAL_FAILURE(GenerateTheSchedule(SeasonWeeks));
  ASSERT_NO_FATAL_FAILURE(PlayWeekOne("season 1 week 1"));
  ASSERT_NO_FATAL_FAILURE(RollToTheNextSeason(LifeSeason2Folder, "roll to season 2"));
  ASSERT_NO_FATAL_FAILURE(PlayWeekOne("season 2 week 1"));
  ASSERT_NO_FATAL_FAILURE(
      RollToTheNextSeason("C:\\tolvenmark-data\\football\\Seasons\\Life-003\\", "roll to season 3"));
  ASSERT_NO_FATAL_FAILURE(PlayWeekOne("season 3 week 1"));
}

// ---- Long steps show how far they are ----

// The progress window a long step shows, as the user sees it while the step runs: its title and
// each text it showed, read as the window is drawn.
class LongStepsShowProgress : public LeagueThreeSeasons {
 protected:
  void SetUp() override {
    LeagueThreeSeasons::SetUp();
    auto progress = std::make_shared<QtProgress>();
    // A step of this small league is short: its window is asked to come up at once.
    progress->ShowAfterMs = 0;
    SetProgressService(progress);
    watch_.setInterval(0);
    QObject::connect(&watch_, &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QProgressDialog*>(w);
        if (dialog == nullptr || !dialog->isVisible() || dialog->objectName() != "ProgressWindow") continue;
        titles.insert(dialog->windowTitle().toStdString());
        const std::string text = dialog->labelText().toStdString();
        if (texts.empty() || texts.back() != text) texts.push_back(text);
        EXPECT_LE(dialog->value(), dialog->maximum()) << text;
      }
    });
    watch_.start();
  }
  void TearDown() override {
    watch_.stop();
    SetProgressService(nullptr);
    LeagueThreeSeasons::TearDown();
  }
  bool ShowedText(const std::string& start) const {
    for (const std::string& t : texts)
      if (t.rfind(start, 0) == 0) return true;
    return false;
  }
  static bool ProgressWindowShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QProgressDialog*>(w) != nullptr && w->isVisible()) return true;
    return false;
  }
  std::set<std::string> titles;
  std::vector<std::string> texts;
  QTimer watch_;
};

TEST_F(LongStepsShowProgress, CreateNewDraftLeagueAndTheRollShowWhatTheyAreDoingAndCloseTheirWindow) {
  ASSERT_NO_FATAL_FAILURE(CreateTheLeague());
  EXPECT_EQ(titles, std::set<std::string>{"Create New Draft League"});
  for (int n = 1; n <= Teams; ++n)
    EXPECT_TRUE(ShowedText("Creating team " + std::to_string(n) + " of " + std::to_string(Teams) + ": Team" +
                           std::to_string(n)))
        << n;
  EXPECT_TRUE(ShowedText("Adding the players of "));
  EXPECT_TRUE(ShowedText("Setting the statistics of Team1 to zero"));
  EXPECT_TRUE(ShowedText("Healing every injury"));
  // The window is gone before the league's "Created!" is told.
  EXPECT_FALSE(ProgressWindowShown());
  EXPECT_TRUE(Said(std::string(LifeFolder) + " Created!"));

  // The shipped demo league, opened again, rolled from the Legacy window.
  titles.clear();
  texts.clear();
  Folders.LeagueFolder = DemoFolder;
  LoadLeague();
  ASSERT_TRUE(LoadLeagueRules());
  ASSERT_NO_FATAL_FAILURE(
      RollToTheNextSeason("C:\\tolvenmark-data\\football\\Seasons\\Demo League-002\\", "roll to season 2"));
  EXPECT_EQ(titles, std::set<std::string>{"Roll To Season 2"});
  for (const char* part : {"Copying the league's files", "Retiring players", "Adding the rookies",
                           "Setting the statistics of ", "Aging the players of ",
                           "Setting up the depth charts and lineups of ", "Putting the new season in place"})
    EXPECT_TRUE(ShowedText(part)) << part;
  EXPECT_FALSE(ProgressWindowShown());
}

TEST_F(LeagueLife, FromTheMenusToAChampionAndThroughTheNextSeason) {
  // ---- A new league from the menus ----
  ASSERT_NO_FATAL_FAILURE(CreateTheLeague());
  const std::vector<int> teams = TeamsInUse();
  for (int t : teams) EXPECT_TRUE(Roster(t).empty()) << t;
  const int pool = AvailableAgents();
  ASSERT_GE(pool, DraftRounds * Teams);
  ExpectTheLeagueAddsUp("new league");

  // ---- The draft: one human general manager, the computer for the others ----
  ASSERT_NO_FATAL_FAILURE(SetTheDraftOrder(DraftRounds));
  HumanTeam = HandAllButOneToTheComputer();
  ASSERT_NE(HumanTeam, 0);
  const int humanPicks = RunTheDraft([] { RunMainCaption("Draft"); });
  EXPECT_EQ(humanPicks, DraftRounds);
  EXPECT_TRUE(Said("Round-By-Round Draft Is Complete!"));
  for (int t : teams) EXPECT_EQ(Roster(t).size(), static_cast<std::size_t>(DraftRounds)) << t;
  EXPECT_EQ(AvailableAgents(), pool - DraftRounds * Teams);
  ExpectTheLeagueAddsUp("draft");

  // ---- The schedule and the season ----
  ASSERT_NO_FATAL_FAILURE(GenerateTheSchedule(SeasonWeeks));
  ASSERT_EQ(Schedule.ScheduleGameCount, SeasonWeeks * Teams / 2);
  QElapsedTimer byHand;
  byHand.start();
  const test::CalledGame called = PlayOneGameByHand();
  std::fprintf(stderr, "the game called by hand: %lld ms, %d plays and %d defences called, %d kicks\n",
              static_cast<long long>(byHand.elapsed()), called.offenceCalls, called.defenceCalls, called.kicks);
  if (!called.faults.empty()) {
    std::string last;
    for (std::size_t k = called.clicks.size() > 30 ? called.clicks.size() - 30 : 0; k < called.clicks.size(); ++k)
      last += "\n  " + called.clicks[k];
    ADD_FAILURE() << called.faults.front() << last;
  }
  EXPECT_GT(called.offenceCalls, 10);
  EXPECT_GT(called.defenceCalls, 10);
  int playedByHand = 0;
  for (long g = 1; g <= Schedule.ScheduleGameCount; ++g)
    if (Schedule.ScheduleGames[g].Status == "P") {
      ++playedByHand;
      EXPECT_EQ(Schedule.ScheduleGames[g].Week, 1) << g;
      EXPECT_TRUE(Schedule.ScheduleGames[g].VisitorTeam == HumanTeam || Schedule.ScheduleGames[g].HomeTeam == HumanTeam);
    }
  EXPECT_EQ(playedByHand, 1);
  ExpectTheLeagueAddsUp("the game called by hand");
  ASSERT_NO_FATAL_FAILURE(PlayScheduledGames("PlayAllCommand"));
  for (long g = 1; g <= Schedule.ScheduleGameCount; ++g) EXPECT_EQ(Schedule.ScheduleGames[g].Status, "P") << g;
  ExpectTheLeagueAddsUp("regular season");
  ExpectFootball("regular season", SeasonWeeks * Teams);
  // Two players may share a name: each name keeps the ages of all who bear it.
  std::map<std::string, std::multiset<int>> agesBefore;
  for (int t : teams)
    for (const PlayerIdentity& id : Roster(t)) agesBefore[AgeKey(id)].insert(id.Age);
  std::map<int, int> winsBefore;
  for (int t : teams) winsBefore[t] = League.LeagueTeams[t].Wins;

  // ---- The playoffs to a champion ----
  test::Messages().answers = {MsgAnswer::Yes};
  RunMenuCommand("CreatePlayoffFolderMenu");
  ASSERT_EQ(LeagueRules.PlayoffModule, 1);
  const int champion = PlayThePlayoffs();
  EXPECT_NE(champion, 0);
  ExpectTheLeagueAddsUp("playoffs");
  SeasonModeLabelClick();
  ASSERT_EQ(Folders.LeagueFolder, LifeFolder);
  ASSERT_EQ(LeagueRules.PlayoffModule, 0);

  // ---- The roll: fictional rookies, a rookie draft on the dashboard, a free agent signed ----
  int rookieHumanPicks = 0;
  std::string signedName;
  int rookiesOffered = 0, afterRookieDraft = 0, afterSigning = 0;
  std::vector<PlayerIdentity> rookiePool, poolAfterSigning;
  const bool rolled = test::ActWhenShown<FbLegacyLeague>(
      [&](FbLegacyLeague& w) {
        auto* real = Child<QRadioButton>(w, "RookieOption1");
        EXPECT_FALSE(real->isEnabled());
        EXPECT_TRUE(Child<QRadioButton>(w, "RookieOption0")->isChecked());
        EXPECT_TRUE(Child<QCheckBox>(w, "RetirePlayersCheck")->isChecked());
        ChooseText(Child<QComboBox>(w, "DraftRoundsList"), QString::number(RookieRounds));
        const bool dashboard = test::ActWhenShown<FBGeneralManagerDashboard>(
            [&](FBGeneralManagerDashboard& d) {
              EXPECT_EQ(Folders.LeagueFolder, LifeSeason2Folder);
              rookiesOffered = AvailableAgents();
              rookiePool = PoolIdentities();
              rookieHumanPicks = RunTheDraft([&] { Click(d, "DraftCommand"); });
              afterRookieDraft = AvailableAgents();
              // The dashboard's "Rosters", then the team board's "Free Agents".
              const bool board = test::ActWhenShown<FbRosters2021>(
                  [&](FbRosters2021& b) { signedName = SignAFreeAgent([&] { Click(b, "FreeAgentsCommand"); }); },
                  [&] { Click(d, "RostersCommand"); });
              EXPECT_TRUE(board) << "no team board";
              afterSigning = AvailableAgents();
              poolAfterSigning = PoolIdentities();
              Click(d, "ExitCommand");
            },
            [&] { Click(w, "RollCommand"); });
        EXPECT_TRUE(dashboard) << "the dashboard did not open on the new season";
      },
      [] { RunMainCaption("Legacy"); });
  ASSERT_TRUE(rolled);
  ASSERT_EQ(Folders.LeagueFolder, LifeSeason2Folder);
  EXPECT_GE(rookiesOffered, RookieRounds * Teams);
  EXPECT_EQ(rookieHumanPicks, RookieRounds);
  // Every pick of the rookie draft, the computer's and the human's, and the signing took a
  // rookie out of the pool.
  EXPECT_EQ(afterRookieDraft, rookiesOffered - RookieRounds * Teams);
  EXPECT_EQ(afterSigning, afterRookieDraft - 1);
  EXPECT_FALSE(signedName.empty());
  ExpectTheLeagueAddsUp("roll");

  // The rookies the pool gave up in the rookie draft and the signing: a fictional rookie may
  // bear a veteran's name and positions, and he is told apart by the pool's record of him.
  std::multiset<std::pair<std::string, int>> rookiesTaken;
  ASSERT_EQ(poolAfterSigning.size(), rookiePool.size());
  for (std::size_t k = 0; k < rookiePool.size(); ++k)
    if (rookiePool[k].TeamNumber == AvailableAgentTeam && poolAfterSigning[k].TeamNumber != AvailableAgentTeam)
      rookiesTaken.insert({AgeKey(rookiePool[k]), rookiePool[k].Age});
  EXPECT_EQ(rookiesTaken.size(), static_cast<std::size_t>(RookieRounds * Teams + 1));

  // The new season: every rostered player a year older, statistics and records at zero.
  LoadLeague();
  int aged = 0, signedFound = 0;
  for (int t : teams) {
    EXPECT_EQ(League.LeagueTeams[t].Wins + League.LeagueTeams[t].Losses + League.LeagueTeams[t].Ties, 0) << t;
    test::LoadTeamInto(t, 1);
    for (int p = 1; p <= RosterSize; ++p) {
      const PlayerIdentity& id = League.SlotPlayerIds[1][p];
      if (id.TeamNumber != t) continue;
      const PlayerSeasonStats& replay = League.SlotPlayerStats[ReplayStatSet][1][p];
      EXPECT_EQ(replay.Games, 0) << id.FullName;
      EXPECT_EQ(replay.PassAttempts + replay.RushAttempts + replay.Receptions + replay.Tackles, 0) << id.FullName;
      // Each rookie taken stands for one rostered player of his name, positions and age.
      const auto rookie = rookiesTaken.find({AgeKey(id), id.Age});
      const bool isRookie = rookie != rookiesTaken.end();
      if (isRookie) rookiesTaken.erase(rookie);
      const auto before = agesBefore.find(AgeKey(id));
      if (!isRookie && before != agesBefore.end()) {
        EXPECT_GE(before->second.count(id.Age - 1), 1u) << id.FullName << " aged " << int(id.Age);
        ++aged;
      }
      if (Trim(id.FullName) == signedName) ++signedFound;
    }
  }
  EXPECT_GE(aged, DraftRounds * Teams * 3 / 4);
  EXPECT_TRUE(rookiesTaken.empty()) << rookiesTaken.size() << " rookies taken from the pool on no roster, first "
                                    << (rookiesTaken.empty() ? "" : rookiesTaken.begin()->first);
  // A rookie may share the signed player's name: the pool's count above tells him apart.
  EXPECT_GE(signedFound, 1) << signedName;
  // The old season keeps its records.
  {
    Folders.LeagueFolder = LifeFolder;
    LoadLeague();
    for (int t : teams) EXPECT_EQ(League.LeagueTeams[t].Wins, winsBefore[t]) << t;
    LoadSchedule();
    for (long g = 1; g <= Schedule.ScheduleGameCount; ++g) EXPECT_EQ(Schedule.ScheduleGames[g].Status, "P") << g;
    ExpectTheLeagueAddsUp("old season after the roll");
    Folders.LeagueFolder = LifeSeason2Folder;
    LoadLeague();
    ASSERT_TRUE(LoadLeagueRules());
  }

  // ---- The new season's first week ----
  // The new season plays the old pairings with the coaches they had: the game called by hand
  // keeps its human coach, and its set-up window in the week's run is where the user gives it
  // back to the computer; the game is then played at once and the run goes on to the week's end.
  {
    LoadSchedule();
    int human = 0;
    for (long g = 1; g <= Schedule.ScheduleGameCount; ++g) {
      const ScheduleGame& game = Schedule.ScheduleGames[g];
      if (game.VisitorCoach == "H" || game.HomeCoach == "H") {
        ++human;
        EXPECT_EQ(game.Week, 1) << g;
        EXPECT_TRUE(game.VisitorTeam == HumanTeam || game.HomeTeam == HumanTeam) << g;
      }
    }
    EXPECT_EQ(human, 1);
  }
  ASSERT_NO_FATAL_FAILURE(PlayScheduledGames("PlayWeekCommand", true));
  EXPECT_EQ(setUpsToComputer, 1);
  int played = 0;
  for (long g = 1; g <= Schedule.ScheduleGameCount; ++g) {
    if (Schedule.ScheduleGames[g].Status != "P") continue;
    ++played;
    EXPECT_EQ(Schedule.ScheduleGames[g].Week, 1) << g;
  }
  EXPECT_EQ(played, Teams / 2);
  ExpectTheLeagueAddsUp("season 2 week 1");
  ExpectFootball("season 2 week 1", Teams, Figures::Week);

  // ---- The rest of the new season ----
  ASSERT_NO_FATAL_FAILURE(PlayScheduledGames("PlayAllCommand"));
  for (long g = 1; g <= Schedule.ScheduleGameCount; ++g) EXPECT_EQ(Schedule.ScheduleGames[g].Status, "P") << g;
  ExpectTheLeagueAddsUp("season 2");
  ExpectFootball("season 2", SeasonWeeks * Teams);
}

}  // namespace
}  // namespace gv
