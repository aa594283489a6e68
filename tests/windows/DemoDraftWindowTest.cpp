// The draft as a new user meets it on the demo league: the main window's "Draft" opens the pool
// of rookies the demo ships and a pick is made there; the draft order shows the demo's rounds;
// a random order without rounds says why it is not drawn; and a league without a player to
// draft says so and opens no draft window.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

#include "draft/AgentPool.h"
#include "draft/DraftSettings.h"
#include "draft/windows/DraftWindows.h"
#include "draft/windows/FBDRAFTORDER.h"
#include "draft/windows/FBdraft.h"
#include "league/DataTree.h"
#include "program/DemoLeague.h"
#include "league/DraftLog.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "mainwindow/MainCommands.h"
#include "platform/WindowOpener.h"
#include "platform/Dice.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

constexpr const char* DemoFolder = "C:\\tolvenmark-data\\football\\Seasons\\Demo League\\";
constexpr int DemoTeams = 8;

// Notes every draft window that shows.
class ShowWatch final : public QObject {
 public:
  ShowWatch() { qApp->installEventFilter(this); }
  ~ShowWatch() override { qApp->removeEventFilter(this); }
  int draftShown = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<FBdraft*>(watched) != nullptr) {
      ++draftShown;
      // A window that opens anyway is closed again, so the test ends.
      QTimer::singleShot(0, watched, [w = static_cast<FBdraft*>(watched)] {
        if (auto* exit = w->findChild<QPushButton*>(QStringLiteral("Command1"))) exit->click();
      });
    }
    return false;
  }
};

class DemoDraft : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteDemoLeague(DemoFolder, DemoTeams));
    Folders.LeagueFolder = DemoFolder;
    LoadLeague();
    ASSERT_TRUE(LoadLeagueRules());
    test::SetScreen(1280, 800);
    RegisterDraftWindows();
    SeedRandom(7);
    test::Messages().log.clear();
  }
  void TearDown() override { ClearRegisteredWindows(); }

  static void Click(QWidget& w, const char* name) {
    auto* b = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
  }
  static std::vector<PlayerIdentity> Pool() {
    RecordFile agents(LeagueFilePath(AgentsFileName), PlayerRecordLength);
    std::vector<PlayerIdentity> pool(static_cast<std::size_t>(AgentCountOfLength(agents.LengthBytes())));
    for (std::size_t k = 0; k < pool.size(); ++k)
      agents.ReadRecord(AgentRecordNumber(static_cast<int>(k) + 1, PlayerRecordKind::Identity), pool[k]);
    return pool;
  }
};

TEST_F(DemoDraft, TheDemoShipsADraftClassOfRookiesOnNoTeam) {
  const std::vector<PlayerIdentity> pool = Pool();
  ASSERT_GE(pool.size(), static_cast<std::size_t>(DemoLeagueDraftRounds * DemoTeams));
  for (const PlayerIdentity& id : pool) {
    EXPECT_EQ(id.TeamNumber, AvailableAgentTeam) << id.FullName;
    EXPECT_GE(id.Age, 21) << id.FullName;
    EXPECT_LE(id.Age, 23) << id.FullName;
    EXPECT_FALSE(Trim(id.FullName).empty());
  }
  // The draft log: seven rounds, every pick of them owned, each team once a round.
  LoadDraftLog();
  EXPECT_EQ(DraftFields::Rounds(), DemoLeagueDraftRounds);
  for (int r = 1; r <= DemoLeagueDraftRounds; ++r) {
    std::vector<int> owners;
    for (int s = 1; s <= DemoTeams; ++s) owners.push_back(DraftFields::DraftPickOwners(s, r));
    std::sort(owners.begin(), owners.end());
    EXPECT_EQ(owners, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "round " << r;
  }
}

TEST_F(DemoDraft, TheDraftButtonOpensThePoolAndTheTeamOnTheClockDraftsARookie) {
  const std::size_t poolSize = Pool().size();
  LoadDraftLog();
  const int first = DraftFields::DraftPickOwners(1, 1);
  std::string drafted;
  bool acted = false;
  QTimer::singleShot(0, [&] {
    FBdraft* w = test::Shown<FBdraft>();
    if (w == nullptr) return;
    acted = true;
    auto* views = w->findChild<QComboBox*>(QStringLiteral("DraftOptionList"));
    views->setFocus();
    QTest::keyClick(views, Qt::Key_End);
    auto* grid = w->findChild<QTableWidget*>(QStringLiteral("Grid"));
    EXPECT_EQ(grid->rowCount(), static_cast<int>(poolSize) + 1) << "every rookie is listed";
    Click(*w, "DraftOption(2)");
    Click(*w, "ContinueCommand");
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("TeamLabel"))->text().trimmed().toStdString(),
              Trim(League.TeamCityNames[first]));
    EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("DraftCommand"))->isEnabled());
    ASSERT_GT(grid->rowCount(), 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 0)).center());
    drafted = w->findChild<QGroupBox*>(QStringLiteral("PlayerFrame"))->title().toStdString();
    Click(*w, "DraftCommand");
    Click(*w, "Command1");
  });
  RunMainCaption("Draft");
  ASSERT_TRUE(acted) << "no draft window";
  ASSERT_FALSE(drafted.empty());
  for (const auto& m : test::Messages().log) EXPECT_NE(m.text, "There are no free agents!");
  // The rookie is on the team that was on the clock, and the pick is made.
  LoadDraftLog();
  EXPECT_EQ(DraftFields::DraftPicksMade(1, 1), 1);
  test::LoadTeamInto(first, 1);
  int found = 0;
  for (int p = 1; p <= RosterSize; ++p)
    if (League.SlotPlayerIds[1][p].TeamNumber == first && Trim(League.SlotPlayerIds[1][p].FullName) == drafted)
      ++found;
  EXPECT_EQ(found, 1) << drafted;
}

TEST_F(DemoDraft, TheDraftOrderShowsTheDemosRoundsAndARandomOrderFillsThem) {
  ASSERT_TRUE(test::ActWhenShown<FBDRAFTORDER>(
      [&](FBDRAFTORDER& w) {
        auto* grid = w.findChild<QTableWidget*>(QStringLiteral("Grid"));
        ASSERT_EQ(grid->rowCount(), DemoTeams + 1);
        ASSERT_EQ(grid->columnCount(), DemoLeagueDraftRounds + 1);
        test::Messages().answers.push_back(MsgAnswer::Yes);
        w.findChild<QAction*>(QStringLiteral("RandomDraftOrderMenu"))->trigger();
        for (int r = 1; r <= DemoLeagueDraftRounds; ++r) {
          QStringList teams;
          for (int s = 1; s <= DemoTeams; ++s) teams << grid->item(s, r)->text();
          teams.sort();
          teams.removeDuplicates();
          EXPECT_EQ(teams.size(), DemoTeams) << "round " << r;
          EXPECT_FALSE(teams.contains(QString())) << "round " << r;
        }
      },
      [] { RunMenuCommand("DraftSubMenu(2)"); }));
}

TEST_F(DemoDraft, ARandomOrderWithoutRoundsSaysWhyItIsNotDrawn) {
  LoadDraftLog();
  DraftFields::Rounds() = 0;
  ASSERT_TRUE(SaveDraftLog());
  ASSERT_TRUE(test::ActWhenShown<FBDRAFTORDER>(
      [&](FBDRAFTORDER& w) {
        auto* grid = w.findChild<QTableWidget*>(QStringLiteral("Grid"));
        EXPECT_EQ(grid->columnCount(), 1);
        const auto before = DraftLog.DraftSettings.Image;
        test::Messages().log.clear();
        w.findChild<QAction*>(QStringLiteral("RandomDraftOrderMenu"))->trigger();
        ASSERT_EQ(test::Messages().log.size(), 1u);
        EXPECT_EQ(test::Messages().log[0].text, "Choose the number of rounds in the Rounds list first!");
        EXPECT_EQ(DraftLog.DraftSettings.Image, before);
      },
      [] { RunMenuCommand("DraftSubMenu(2)"); }));
}

// A league whose pool is empty, or whose players have all been drafted, has no draft to run:
// the user is told and no draft window opens.
TEST_F(DemoDraft, WithoutAPlayerToDraftTheWindowSaysSoAndDoesNotOpen) {
  for (const bool drafted : {false, true}) {
    SCOPED_TRACE(drafted ? "every player drafted" : "no pool");
    if (drafted) {
      ASSERT_TRUE(WriteDemoLeague(DemoFolder, DemoTeams));
      RecordFile agents(LeagueFilePath(AgentsFileName), PlayerRecordLength);
      const int count = AgentCountOfLength(agents.LengthBytes());
      for (int k = 1; k <= count; ++k) {
        PlayerIdentity id;
        agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), id);
        id.TeamNumber = GoneAgentTeam;
        agents.WriteRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), id);
      }
      ASSERT_TRUE(agents.Flush());
    } else {
      DeleteFile(LeagueFilePath(AgentsFileName));
      DeleteFile(LeagueFilePath(AgentsUsageFileName));
    }
    AgentPool.AgentsLoaded = "N";
    test::Messages().log.clear();
    ShowWatch watch;
    RunMainCaption("Draft");
    QTest::qWait(50);
    EXPECT_EQ(watch.draftShown, 0);
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, "There are no free agents!");
    EXPECT_EQ(test::Messages().log[0].title, "No Free Agents!");
  }
}

}  // namespace
}  // namespace gv
