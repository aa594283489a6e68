// The rookie draft of a rolled league as a user who leaves it to the computer general managers
// meets it: "Legacy" rolls the shipped demo league with fictional rookies and the program's own
// number of rookie rounds, the dashboard the roll opens runs the draft round by round to its end,
// and every team's files hold whole depth charts and lineups afterwards, whatever the draft did
// to its roster: full rosters and a pool with fewer rookies than picks included.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/ProgramWindows.h"
#include "display/sideviews/NowPlayingBox.h"
#include "engine/GameState.h"
#include "league/Schedule.h"
#include "mainwindow/windows/GAMESETUP.h"
#include "platform/HostPaths.h"
#include "season/windows/AUTOPLAYSKED.h"
#include <QElapsedTimer>
#include <filesystem>
#include <set>
#include "draft/AgentPool.h"
#include "draft/DraftSettings.h"
#include "draft/DraftWindow.h"
#include "draft/windows/FBDRAFTGENERALMANAGERS.h"
#include "draft/windows/FBDRAFTORDER.h"
#include <QListWidget>
#include <map>
#include "draft/windows/FBGeneralManagerDashboard.h"
#include "draft/windows/FBdraft.h"
#include "engine/lineups/Lineups.h"
#include "league/DataTree.h"
#include "league/DraftLog.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "leaguetools/LeagueIntegrity.h"
#include "leaguetools/LegacyRoll.h"
#include "leaguetools/windows/FbLegacyLeague.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Dice.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "program/DemoLeague.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"

namespace gv {
namespace rookiedraft {
namespace {

constexpr const char* DemoFolder = "C:\\tolvenmark-data\\football\\Seasons\\Demo League\\";
constexpr const char* Complete = "Round-By-Round Draft Is Complete!";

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

int Said(const std::string& text) {
  int times = 0;
  for (const auto& m : test::Messages().log) times += m.text == text;
  return times;
}

// Every team's files hold its depth charts and lineups whole.
void ExpectFiledLineupsWhole(const std::string& stage) {
  for (int t : TeamsInUse()) {
    EXPECT_GE(test::ReadFiledLineups(t).players, 40) << stage << ": team " << t;
    EXPECT_TRUE(test::FiledLineupsWhole(t)) << stage;
  }
}

// Every team keeps no more than the 53 players of the league's maximum roster: its computer
// general manager has released the others.
void ExpectRostersWithinTheLimit(const std::string& stage, int humanTeam = 0) {
  for (int t : TeamsInUse()) {
    if (t == humanTeam) continue;
    EXPECT_LE(test::ReadFiledLineups(t).players, 53) << stage << ": team " << t;
  }
}

void ExpectTheLeagueAddsUp(const std::string& stage) {
  const IntegrityReport report = CheckLeagueIntegrity();
  EXPECT_TRUE(report.Differences.empty()) << stage << ": " << report.Differences.size() << " differences, first "
                                          << (report.Differences.empty() ? "" : report.Differences.front());
}

class RookieDraft : public ::testing::Test {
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

  // The draft window opened by `open`, round by round with the pause after the draft: "Continue
  // Draft" as often as a user would press it again, until the draft says it is complete.
  // `inWindow` runs in the window first. The number of presses.
  // Every player of the pool listed, as the last view of the list shows them.
  static void ShowEveryPlayer(FBdraft& w) {
    auto* views = Child<QComboBox>(w, "DraftOptionList");
    views->setFocus();
    QTest::keyClick(views, Qt::Key_End);
  }

  int continues = 0, humanPicks = 0;
  void RunTheDraft(const std::function<void()>& open, const std::function<void(FBdraft&)>& inWindow = {}) {
    continues = humanPicks = 0;
    const bool acted = test::ActWhenShown<FBdraft>(
        [&](FBdraft& w) {
          if (inWindow) inWindow(w);
          ShowEveryPlayer(w);
          Click(w, "DraftOption(2)");
          Click(w, "PauseOption(3)");
          // A human general manager on the clock takes the first player of the list.
          auto* draft = Child<QPushButton>(w, "DraftCommand");
          auto* grid = Child<QTableWidget>(w, "Grid");
          while (Said(Complete) == 0 && continues < 5 && humanPicks < 100) {
            if (draft->isEnabled() && grid->rowCount() > 1) {
              QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 0)).center());
              Click(w, "DraftCommand");
              ++humanPicks;
              continue;
            }
            ++continues;
            Click(w, "ContinueCommand");
          }
          Click(w, "Command1");
        },
        open);
    EXPECT_TRUE(acted) << "no draft window";
  }

  // "Legacy", "Roll To New Year!" with the window's own choices (fictional rookies, the rookie
  // rounds it offers), then on the dashboard the roll opens: "Draft", run by the computer
  // general managers, and "Exit". `inWindow` runs in the draft window before the draft.
  void RollAndDraft(const std::string& stage, const std::function<void(FBdraft&)>& inWindow = {},
                    const std::function<void(FBGeneralManagerDashboard&)>& onDashboard = {}) {
    test::Messages().log.clear();
    const bool rolled = test::ActWhenShown<FbLegacyLeague>(
        [&](FbLegacyLeague& w) {
          EXPECT_TRUE(Child<QRadioButton>(w, "RookieOption0")->isChecked());
          const bool dashboard = test::ActWhenShown<FBGeneralManagerDashboard>(
              [&](FBGeneralManagerDashboard& d) {
                if (onDashboard) onDashboard(d);
                RunTheDraft([&] { Click(d, "DraftCommand"); }, inWindow);
                Click(d, "ExitCommand");
              },
              [&] { Click(w, "RollCommand"); });
          EXPECT_TRUE(dashboard) << stage << ": the dashboard did not open on the new season";
        },
        [] { RunMainCaption("Legacy"); });
    ASSERT_TRUE(rolled) << stage;
    LoadLeague();
    ASSERT_TRUE(LoadLeagueRules());
  }

  // The dashboard's "MAX Roster Limit": 53 players.
  static void KeepRostersTo53(FBGeneralManagerDashboard& d) {
    ChooseText(Child<QComboBox>(d, "RosterLimitFULLlist"), "53 Players");
  }

  static int TitledTimes(const std::string& title, const std::string& start) {
    int times = 0;
    for (const auto& m : test::Messages().log) times += m.title == title && m.text.rfind(start, 0) == 0;
    return times;
  }

  static std::string Messages() {
    std::string said;
    for (const auto& m : test::Messages().log) said += "\n  " + m.text;
    return said;
  }
};

TEST_F(RookieDraft, TheComputerGeneralManagersDraftLeavesEveryTeamsFilesWithWholeDepthChartsAndLineups) {
  ASSERT_NO_FATAL_FAILURE(RollAndDraft("roll to season 2"));
  EXPECT_EQ(Said(Complete), 1) << Messages();
  EXPECT_EQ(continues, 1) << Messages();
  ExpectFiledLineupsWhole("after the rookie draft");
  ExpectTheLeagueAddsUp("after the rookie draft");
  // The demo league sets no maximum roster: the user is told once what keeps the rosters to
  // the league's size.
  ASSERT_NE(LeagueRules.RosterLimit, 14);
  EXPECT_EQ(TitledTimes("Roster Limit!", "These teams have more than the " + std::to_string(LeagueRules.RosterLimit) +
                                             " players a team may dress for a game, and the league sets no maximum "
                                             "roster: "),
            1)
      << Messages();
}

// With a "MAX Roster Limit" of 53 players chosen on the dashboard, the computer general managers
// keep to it after the rookie draft: each releases his weakest players to the pool.
TEST_F(RookieDraft, WithAMaximumRosterTheComputerGeneralManagersKeepToItAfterTheDraft) {
  ASSERT_NO_FATAL_FAILURE(RollAndDraft("roll to season 2", {}, KeepRostersTo53));
  EXPECT_EQ(Said(Complete), 1) << Messages();
  ExpectFiledLineupsWhole("after the rookie draft");
  ExpectRostersWithinTheLimit("after the rookie draft");
  EXPECT_EQ(TitledTimes("Roster Limit!", ""), 0) << Messages();
  ExpectTheLeagueAddsUp("after the rookie draft");
}

// One team keeps a human general manager ("General Managers" in the draft window): he makes his
// picks by hand, his team's lineups as the roll set them stay as they are, and every team's files
// hold whole lineups after the draft and after a free agent is signed by a computer manager's
// team ("Manual Draft" on the main window's "Draft").
TEST_F(RookieDraft, WithAHumanGeneralManagerHisLineupsStayAndEveryTeamsFilesAreWholeAfterTheDraftAndASigning) {
  int human = 0;
  std::map<int, std::vector<int>> humanPlaces;  // roster slot: his offensive and defensive home slots
  const auto oneHuman = [&](FBdraft& w) {
    const bool set = test::ActWhenShown<FBDRAFTGENERALMANAGERS>(
        [&](FBDRAFTGENERALMANAGERS& g) {
          auto* list = Child<QListWidget>(g, "TeamList");
          ASSERT_NE(list, nullptr);
          QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
          auto* option = Child<QRadioButton>(g, "GMOption(1)");
          QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
          human = DraftRun.PickedTeam;
          Click(g, "OkCommand");
        },
        [&] { Click(w, "Command3"); });
    EXPECT_TRUE(set) << "no general managers window";
    ASSERT_NE(human, 0);
    const int current = League.CurrentTeamNumber;
    test::ReadFiledLineups(human);
    League.CurrentTeamNumber = current;
    for (int p = 1; p <= RosterSize; ++p) {
      if (League.SlotPlayerIds[1][p].TeamNumber != human) continue;
      const PlayerRatings& r = League.SlotPlayerRatings[1][p];
      std::vector<int> places;
      for (int f = 1; f <= 12; ++f) places.push_back(r.OffenseFormationPositions[f]);
      for (int f = 1; f <= 15; ++f) places.push_back(r.DefenseFormationPositions[f]);
      humanPlaces[p] = places;
    }
  };
  ASSERT_NO_FATAL_FAILURE(RollAndDraft("roll to season 2", oneHuman, KeepRostersTo53));
  EXPECT_EQ(Said(Complete), 1) << Messages();
  EXPECT_GT(humanPicks, 0);
  ASSERT_FALSE(humanPlaces.empty());
  ExpectFiledLineupsWhole("after the rookie draft");
  ExpectRostersWithinTheLimit("after the rookie draft", human);
  // The human manager is told, once, that his roster is past the limit and what to do.
  const int humanPlayers = test::ReadFiledLineups(human).players;
  ASSERT_GT(humanPlayers, 53);
  int toldToCut = 0;
  for (const auto& m : test::Messages().log)
    toldToCut += m.title == "Roster Limit!" &&
                 m.text == "These teams have more than the 53 players the league lets a team keep: " +
                               Trim(League.TeamCityNames[human]) + " (" + std::to_string(humanPlayers) +
                               "). Release players in their roster windows, or use \"Reduce Rosters To MAX League "
                               "Limit\" on the Coach/GM dashboard.";
  EXPECT_EQ(toldToCut, 1) << Messages();
  test::ReadFiledLineups(human);
  int kept = 0;
  for (const auto& [p, places] : humanPlaces) {
    ASSERT_EQ(League.SlotPlayerIds[1][p].TeamNumber, human) << p;
    const PlayerRatings& r = League.SlotPlayerRatings[1][p];
    std::vector<int> now;
    for (int f = 1; f <= 12; ++f) now.push_back(r.OffenseFormationPositions[f]);
    for (int f = 1; f <= 15; ++f) now.push_back(r.DefenseFormationPositions[f]);
    kept += now == places;
  }
  EXPECT_EQ(kept, static_cast<int>(humanPlaces.size())) << "players of the human manager's team moved in its lineups";
  ExpectTheLeagueAddsUp("after the rookie draft");

  // A computer manager's team signs the first free agent of the list.
  int signer = 0;
  const bool signedOne = test::ActWhenShown<FBdraft>(
      [&](FBdraft& w) {
        ShowEveryPlayer(w);
        Click(w, "DraftOption(1)");
        auto* teams = Child<QComboBox>(w, "TeamList");
        for (int row = 0; row < 2; ++row) {
          teams->setCurrentIndex(row);
          emit teams->activated(row);
          signer = DraftRun.DraftPickTeam;
          if (signer != human) break;
        }
        auto* grid = Child<QTableWidget>(w, "Grid");
        ASSERT_GT(grid->rowCount(), 1) << "no free agent listed";
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 0)).center());
        Click(w, "DraftCommand");
        Click(w, "Command1");
      },
      [] { RunMainCaption("Draft"); });
  ASSERT_TRUE(signedOne) << "no draft window";
  ASSERT_NE(signer, 0);
  ASSERT_NE(signer, human);
  LoadLeague();
  EXPECT_TRUE(test::FiledLineupsWhole(signer)) << "after the signing";
  ExpectTheLeagueAddsUp("after the signing");
}

// A draft left after its first round ("After Each Round", then "Exit") leaves every team with
// whole lineups in its files as well: the season may be played before the draft goes on.
TEST_F(RookieDraft, ADraftLeftAfterItsFirstRoundLeavesEveryTeamsFilesWithWholeLineups) {
  test::Messages().log.clear();
  const bool rolled = test::ActWhenShown<FbLegacyLeague>(
      [&](FbLegacyLeague& w) {
        const bool dashboard = test::ActWhenShown<FBGeneralManagerDashboard>(
            [&](FBGeneralManagerDashboard& d) {
              const bool drafted = test::ActWhenShown<FBdraft>(
                  [&](FBdraft& dw) {
                    Click(dw, "DraftOption(2)");
                    Click(dw, "PauseOption(2)");
                    Click(dw, "ContinueCommand");
                    Click(dw, "Command1");
                  },
                  [&] { Click(d, "DraftCommand"); });
              EXPECT_TRUE(drafted) << "no draft window";
              Click(d, "ExitCommand");
            },
            [&] { Click(w, "RollCommand"); });
        EXPECT_TRUE(dashboard);
      },
      [] { RunMainCaption("Legacy"); });
  ASSERT_TRUE(rolled);
  EXPECT_EQ(Said("Round 1 is complete!"), 1) << Messages();
  EXPECT_EQ(Said(Complete), 0) << Messages();
  LoadLeague();
  ExpectFiledLineupsWhole("after the first round");
}

// The draft window shows the draft it opens on: the demo league's own draft run to its end says
// "Draft Complete" when the window opens on it again, and the rolled league's rookie draft,
// with no pick made yet, opens on the window's "Pick" and nobody on the clock.
TEST_F(RookieDraft, TheDraftWindowShowsTheDraftItOpensOn) {
  test::Messages().log.clear();
  RunTheDraft([] { RunMainCaption("Draft"); });
  ASSERT_EQ(Said(Complete), 1) << Messages();
  std::string pick, clock;
  const auto opening = [&](FBdraft& w) {
    pick = Child<QLabel>(w, "PickLabel")->text().toStdString();
    clock = Child<QLabel>(w, "TeamLabel")->text().toStdString();
    Click(w, "Command1");
  };
  ASSERT_TRUE(test::ActWhenShown<FBdraft>(opening, [] { RunMainCaption("Draft"); })) << "no draft window";
  EXPECT_EQ(pick, "Draft Complete");
  EXPECT_EQ(clock, "");
  test::Messages().log.clear();
  const bool rolled = test::ActWhenShown<FbLegacyLeague>(
      [&](FbLegacyLeague& w) {
        const bool dashboard = test::ActWhenShown<FBGeneralManagerDashboard>(
            [&](FBGeneralManagerDashboard& d) {
              EXPECT_TRUE(test::ActWhenShown<FBdraft>(opening, [&] { Click(d, "DraftCommand"); })) << "no draft window";
              Click(d, "ExitCommand");
            },
            [&] { Click(w, "RollCommand"); });
        EXPECT_TRUE(dashboard);
      },
      [] { RunMainCaption("Legacy"); });
  ASSERT_TRUE(rolled);
  EXPECT_EQ(pick, "Pick");
  EXPECT_EQ(clock, "");
}

// "Draft Order/Picks" asks for more rounds than the roll made rookies for: the draft takes the
// pool to its last rookie, says once that none is left, and is complete.
TEST_F(RookieDraft, ADraftOfMorePicksThanRookiesEndsWhenThePoolIsEmpty) {
  int rookies = 0;
  const auto moreRounds = [&](FBdraft& w) {
    RecordFile agents(LeagueFilePath(AgentsFileName), PlayerRecordLength);
    for (int k = 1; k <= AgentCountOfLength(agents.LengthBytes()); ++k) {
      PlayerIdentity id;
      agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), id);
      rookies += id.TeamNumber == AvailableAgentTeam;
    }
    const QString rounds = QString::number(rookies / 8 + 3);
    const bool ordered = test::ActWhenShown<FBDRAFTORDER>(
        [&](FBDRAFTORDER& order) {
          ChooseText(Child<QComboBox>(order, "RoundsList"), rounds);
          test::Messages().answers.push_back(MsgAnswer::Yes);
          Child<QAction>(order, "RandomDraftOrderMenu")->trigger();
          Click(order, "OkCommand");
        },
        [&] { Click(w, "Command2"); });
    EXPECT_TRUE(ordered) << "no draft order window";
  };
  ASSERT_NO_FATAL_FAILURE(RollAndDraft("roll to season 2", moreRounds, KeepRostersTo53));
  ASSERT_GT(rookies, 0);
  EXPECT_EQ(Said(Complete), 1) << Messages();
  EXPECT_EQ(Said("There are no more available free agents!"), 1) << Messages();
  EXPECT_EQ(continues, 1) << Messages();
  ExpectFiledLineupsWhole("after the rookie draft");
  ExpectRostersWithinTheLimit("after the rookie draft");
  ExpectTheLeagueAddsUp("after the rookie draft");
}

// ---- Three seasons, unattended ----

// Every rostered player is named by his own short name: the name before the comma of his full
// name, as far as a short name holds it. The first player named otherwise, or empty.
std::string PlayerNamedByAnother() {
  for (int t : TeamsInUse()) {
    test::LoadTeamInto(t, 1);
    for (int p = 1; p <= RosterSize; ++p) {
      const PlayerIdentity& id = League.SlotPlayerIds[1][p];
      if (id.TeamNumber != t) continue;
      const std::string full = Trim(id.FullName);
      const std::string last = Trim(full.substr(0, full.find(',')));
      const std::string shortName = Trim(id.ShortName);
      if (shortName.empty() || last.compare(0, shortName.size(), shortName) != 0)
        return full + " is named " + shortName + " (team " + std::to_string(t) + ")";
    }
  }
  return {};
}

// The names of the files of a league folder.
std::set<std::string> FileNames(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(*MapPath(folder)))
    if (entry.is_regular_file()) names.insert(entry.path().filename().string());
  return names;
}

class RookieDraftSeasons : public RookieDraft {
 protected:
  // "Play", then in the scheduled-games window "Play All" until the run ends; a halt at a key
  // play is let go, and a game that opens its set-up window is given to the computer there.
  void PlayTheSeason(const std::string& stage) {
    QTimer letGo;
    letGo.setInterval(50);
    QObject::connect(&letGo, &QTimer::timeout, [] {
      if (NowPlayingBox.HighlightPauseOn == 1) NowPlayingContinue();
      if (GAMESETUP* setup = test::Shown<GAMESETUP>()) {
        for (const char* name : {"VISITORCOMPUTER", "HOMECOMPUTER", "InstantOption"})
          if (auto* option = setup->findChild<QRadioButton*>(QString::fromLatin1(name))) option->click();
        Click(*setup, "Command2");
      }
    });
    letGo.start();
    ASSERT_TRUE(test::ActWhenShown<AUTOPLAYSKED>(
        [](AUTOPLAYSKED& w) {
          auto* previous = Child<QPushButton>(w, "Command5");
          while (Game.CurrentScheduleWeek > 1 && previous != nullptr) QTest::mouseClick(previous, Qt::LeftButton);
          QTest::mouseClick(Child<QPushButton>(w, "PlayAllCommand"), Qt::LeftButton);
          QTRY_VERIFY_WITH_TIMEOUT(Session.AutoplayNextPending == "N" && Session.GameSessionActive == "N", 600000);
        },
        [] { RunMainCaption("Play"); }))
        << stage;
    LoadSchedule();
    for (long g = 1; g <= Schedule.ScheduleGameCount; ++g)
      EXPECT_EQ(Schedule.ScheduleGames[g].Status, "P") << stage << ": game " << g;
  }

  // The league check on the dashboard the roll opens, before the rookie draft.
  static std::function<void(FBGeneralManagerDashboard&)> CheckTheRolledLeague(const std::string& stage) {
    return [stage](FBGeneralManagerDashboard&) { ExpectTheLeagueAddsUp(stage + ", before its draft"); };
  }

  // The checks after a roll and its rookie draft: the draft complete, whole lineups in every
  // team's files, each player named by his own short name, a league that adds up.
  void ExpectASoundNewSeason(const std::string& stage) {
    EXPECT_EQ(Said(Complete), 1) << stage << Messages();
    ExpectFiledLineupsWhole(stage);
    EXPECT_EQ(PlayerNamedByAnother(), "") << stage;
    ExpectTheLeagueAddsUp(stage);
  }
};

// The shipped demo league through three rolls as a user who leaves it to the computer lives
// them: each roll ("Legacy", fictional rookies, the program's rookie rounds), the rookie draft
// by the computer general managers on the dashboard the roll opens, and the season played by
// "Play All". The second roll starts again from the demo league and writes over the season the
// first made and played: the new season holds no file of the one it replaced.
TEST_F(RookieDraftSeasons, TheDemoLeagueRolledThreeTimesDraftsAndPlaysEachSeasonWhole) {
  const std::string demo = DemoFolder;
  const std::string second = "C:\\tolvenmark-data\\football\\Seasons\\Demo League-002\\";
  const std::string third = "C:\\tolvenmark-data\\football\\Seasons\\Demo League-003\\";
  ExpectTheLeagueAddsUp("the demo league");
  QElapsedTimer clock;
  clock.start();

  ASSERT_NO_FATAL_FAILURE(RollAndDraft("first roll", {}, CheckTheRolledLeague("first roll")));
  ASSERT_EQ(Folders.LeagueFolder, second);
  ExpectASoundNewSeason("first roll");
  const std::set<std::string> rollWrites = FileNames(second);
  ASSERT_NO_FATAL_FAILURE(PlayTheSeason("season 2"));
  ExpectTheLeagueAddsUp("season 2 played");
  std::fprintf(stderr, "first roll, draft and season: %lld ms\n", static_cast<long long>(clock.elapsed()));

  // The demo league again, rolled over the season it was rolled to.
  Folders.LeagueFolder = demo;
  LoadLeague();
  ASSERT_TRUE(LoadLeagueRules());
  ASSERT_NO_FATAL_FAILURE(RollAndDraft("second roll, over season 2", {}, CheckTheRolledLeague("second roll")));
  ASSERT_EQ(Folders.LeagueFolder, second);
  EXPECT_TRUE(Said("This league has already been rolled to the next season!\r\n\r\nOverwrite existing league?") == 1)
      << Messages();
  std::string stale;
  for (const std::string& name : FileNames(second))
    if (rollWrites.count(name) == 0 && name != RookiesFileName && name != RetirementsFileName)
      stale += (stale.empty() ? "" : ", ") + name;
  EXPECT_EQ(stale, "") << "second roll: files left of the season it replaced";
  ExpectASoundNewSeason("second roll");
  ASSERT_NO_FATAL_FAILURE(PlayTheSeason("season 2 again"));
  ExpectTheLeagueAddsUp("season 2 played again");

  ASSERT_NO_FATAL_FAILURE(RollAndDraft("third roll", {}, CheckTheRolledLeague("third roll")));
  ASSERT_EQ(Folders.LeagueFolder, third);
  ExpectASoundNewSeason("third roll");
  ASSERT_NO_FATAL_FAILURE(PlayTheSeason("season 3"));
  ExpectTheLeagueAddsUp("season 3 played");
  std::fprintf(stderr, "three rolls, drafts and seasons: %lld ms\n", static_cast<long long>(clock.elapsed()));
}

}  // namespace
}  // namespace rookiedraft
}  // namespace gv
