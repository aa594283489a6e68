// The draft window and the coach and general manager dashboard as the program opens them:
// the main window's draft menu entry and "Coach/GM" button, the pool grid, a round-by-round
// draft run by clicks with only the dice seeded, the window's close box and both layouts.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "draft/AgentPool.h"
#include "draft/DraftSettings.h"
#include "draft/DraftWindow.h"
#include "draft/windows/DraftWindows.h"
#include "draft/windows/FBGeneralManagerDashboard.h"
#include "draft/windows/FBdraft.h"
#include "league/DataTree.h"
#include "league/DraftLog.h"
#include "league/LeagueLoad.h"
#include "draft/NewDraftLeague.h"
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
#include "support/AgentRecords.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

// The pool is larger than the draft: 3 rounds of 4 teams take 12 of the 20 players, so 8 must be
// left at the end.
constexpr int Teams = 4;
constexpr int Rounds = 3;
constexpr int PoolSize = 20;

// Every test starts from a saved four-team league with a fresh pool and a draft that the computers
// run alone. A test that needs another draft changes the draft fields and saves the log before it
// opens the window.
class DraftPoolWindowTest : public ::testing::Test {
 protected:
  // The order matters: the league is written before it is loaded, and the draft fields are set
  // after LoadDraftLog and then saved, so memory and the saved log agree when a window opens.
  void SetUp() override {
    test::WriteFixtureLeague(Teams);
    LoadLeague();
    ASSERT_TRUE(LoadLeagueRules());
    test::SetScreen(1024, 768);
    RegisterDraftWindows();
    SeedRandom(11);
    WritePool();
    LoadDraftLog();
    DraftFields::DraftMode() = RoundByRoundDraftMode;
    DraftFields::Rounds() = Rounds;
    // Slot s belongs to team s in each round, so the order does not reverse between rounds: team 1
    // picks first and team 4 last. The tests with a human team count on this.
    for (int r = 1; r <= Rounds; ++r)
      for (int s = 1; s <= Teams; ++s) DraftFields::DraftPickOwners(s, r) = static_cast<uint8_t>(s);
    // Type 1 lets the computer pick for the team; the tests set 0 for a team whose picks are made
    // by hand.
    for (int t = 1; t <= Teams; ++t) DraftFields::DraftGmTypes(t) = 1;
    ASSERT_TRUE(SaveDraftLog());
  }
  void TearDown() override { ClearRegisteredWindows(); }

  // Returns void because the ASSERT macros leave the function with a plain return.
  static void WritePool() {
    RecordFile f(LeagueFilePath(AgentsFileName), PlayerRecordLength);
    RecordFile u(LeagueFilePath(AgentsUsageFileName), PlayerRecordLength);
    const char* codes[] = {"QB", "RB", "WR", "TE", "C", "G", "T"};
    // Agents count from 1. The position cycles with k % 7, so players 7 and 14 are the
    // quarterbacks and player 1 is a running back.
    for (int k = 1; k <= PoolSize; ++k) {
      FreeAgentRecords a;
      a.Id.TeamNumber = AvailableAgentTeam;
      // The numbers are not padded, so the text "Rookie1" is also found in Rookie10 to Rookie19;
      // the search test depends on that.
      a.Id.FullName = "Rookie" + std::to_string(k) + ", Al";
      a.Id.ShortName = "Rookie" + std::to_string(k);
      a.Id.OffensePosition = codes[k % 7];
      a.Id.Age = static_cast<uint8_t>(21 + k % 5);
      a.Id.Salary = 600 + k;
      // The season is stored as years since 1850, here 160.
      a.Real.SeasonYearOffset = 2010 - 1850;
      a.Real.Games = 16;
      a.Real.RushAttempts = static_cast<int16_t>(k);
      a.Real.PassAttempts = static_cast<int16_t>(10 * k);
      a.Real.PassCompletions = static_cast<int16_t>(6 * k);
      a.Traits.Durability = 5;
      a.Usage.SalaryMarker = AgentSalaryRenewedMarker;
      test::WriteAgentRecords(f, u, k, a);
    }
    ASSERT_TRUE(f.Flush());
    ASSERT_TRUE(u.Flush());
  }

  // A missing control fails the test but does not stop it, and null is returned, so a caller that
  // goes on has to check the pointer.
  template <class W>
  static W* Child(QWidget& w, const char* name) {
    W* c = w.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  static void Click(QWidget& w, const char* name) {
    auto* b = Child<QAbstractButton>(w, name);
    // The click lands near the left edge, on the indicator of a check box or radio button. Those
    // react only on the indicator and its text, so the centre of a wide one could miss.
    if (b != nullptr) QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
  }
  // Opens the draft window from the main window's draft menu and acts on it; "Exit" closes it.
  static bool OpenDraft(const std::function<void(FBdraft&)>& act) {
    bool acted = false;
    // The menu command does not return until the window closes, so the work is queued first and
    // runs inside the window's own event loop. That also keeps the locals captured by reference
    // alive. If no draft window appears, acted stays false and the caller's ASSERT_TRUE fails.
    QTimer::singleShot(0, [&] {
      FBdraft* w = test::Shown<FBdraft>();
      if (w == nullptr) return;
      acted = true;
      act(*w);
      // act may have closed the window itself. A failed ASSERT inside act leaves only act, so
      // "Exit" is still clicked here and the command can return.
      if (w->isVisible()) Click(*w, "Command1");
    });
    RunMenuCommand("DraftSubMenu(1)");
    return acted;
  }
  // Players of the league's pool file still available.
  static int AvailableInPoolFile() {
    const std::string path = LeagueFilePath(AgentsFileName);
    RecordFile f(path, PlayerRecordLength);
    // The count comes from the file's length, not from PoolSize, because a league made from the
    // menus has a pool of another size.
    const int count = AgentCountOfLength(FileLength(path));
    int n = 0;
    for (int k = 1; k <= count; ++k) {
      PlayerIdentity id;
      f.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), id);
      n += id.TeamNumber == AvailableAgentTeam ? 1 : 0;
    }
    return n;
  }
  // Adds up the made marks of the draft fields in memory: 4 after one full round, 12 after the
  // whole draft.
  static int PicksMade() {
    int n = 0;
    for (int r = 1; r <= Rounds; ++r)
      for (int s = 1; s <= Teams; ++s) n += DraftFields::DraftPicksMade(s, r);
    return n;
  }
  // The message log keeps growing, so a test clears it just before the step whose messages it
  // compares.
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const auto& m : test::Messages().log) texts.push_back(m.text);
    return texts;
  }
  static void ExpectNoOverlaps(QWidget& w) {
    std::vector<QWidget*> controls;
    for (QWidget* c : w.findChildren<QWidget*>()) {
      const QString name = c->objectName();
      // Names starting with qt_ belong to Qt's internal widgets. Hidden controls may share a place
      // with visible ones, so they are not compared.
      if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")) || !c->isVisible()) continue;
      // Group boxes and plain containers are left out, since they are meant to enclose other
      // controls.
      if (!qobject_cast<QLineEdit*>(c) && !qobject_cast<QAbstractButton*>(c) && !qobject_cast<QLabel*>(c) &&
          !qobject_cast<QComboBox*>(c) && !qobject_cast<QScrollBar*>(c) && !qobject_cast<QAbstractItemView*>(c))
        continue;
      controls.push_back(c);
    }
    // Without this minimum, a window that showed no controls would pass with nothing compared.
    ASSERT_GE(controls.size(), 10u);
    for (std::size_t i = 0; i < controls.size(); ++i) {
      // Positions are mapped to the window, so controls in different frames can be compared.
      const QRect a(controls[i]->mapTo(&w, QPoint(0, 0)), controls[i]->size());
      EXPECT_TRUE(w.rect().contains(a)) << controls[i]->objectName().toStdString();
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        // A control nested in another one, such as a part of a combo box, lies on its parent by
        // design.
        if (controls[i]->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(controls[i])) continue;
        const QRect b(controls[j]->mapTo(&w, QPoint(0, 0)), controls[j]->size());
        // Touching edges pass: a control 10 wide at x 0 does not intersect one at x 10, but does
        // intersect one at x 9.
        EXPECT_FALSE(a.intersects(b)) << controls[i]->objectName().toStdString() << " / "
                                      << controls[j]->objectName().toStdString();
      }
    }
  }
};

TEST_F(DraftPoolWindowTest, TheDraftMenuShowsTheWindowWithItsPoolGridAndTheCloseBoxKeepsItOpen) {
  ASSERT_TRUE(OpenDraft([&](FBdraft& w) {
    EXPECT_EQ(w.windowTitle(), "Gridvane! ZO Daredizo Draft");
    auto* grid = Child<QTableWidget>(w, "Grid");
    // Row 0 is the heading, so the players number one less than the rows, which the label must
    // repeat.
    ASSERT_GT(grid->rowCount(), 1);
    EXPECT_TRUE(grid->item(0, 0)->text().startsWith(QStringLiteral("Quarterbacks")));
    EXPECT_EQ(Child<QLabel>(w, "AvailableLabel")->text().toStdString(),
              std::to_string(grid->rowCount() - 1) + " Quarterbacks available");
    EXPECT_TRUE(grid->font().fixedPitch());
    // Choosing a view rebuilds the grid.
    auto* views = Child<QComboBox>(w, "DraftOptionList");
    views->setFocus();
    // End chooses the last view. As a user's key press it also raises the combo box's activated
    // signal, which setCurrentIndex alone would not.
    QTest::keyClick(views, Qt::Key_End);
    EXPECT_TRUE(grid->item(0, 0)->text().startsWith(QStringLiteral("All Players")));
    EXPECT_EQ(grid->rowCount(), PoolSize + 1);
    // The title bar's close box leaves the draft as "Exit" does.
    w.close();
    EXPECT_FALSE(w.isVisible());
  }));
  EXPECT_EQ(test::Shown<FBdraft>(), nullptr);
}

TEST_F(DraftPoolWindowTest, ComboSearchTypingDoesNotRebuildUntilRefresh) {
  ASSERT_TRUE(OpenDraft([&](FBdraft& w) {
    auto* views = Child<QComboBox>(w, "DraftOptionList");
    views->setFocus();
    // The view of all players is needed first: the quarterbacks alone would be just Rookie7 and
    // Rookie14.
    QTest::keyClick(views, Qt::Key_End);
    auto* search = Child<QLineEdit>(w, "SearchText");
    auto* grid = Child<QTableWidget>(w, "Grid");
    QTest::keyClicks(search, "Rookie1");
    EXPECT_EQ(grid->rowCount(), 1 + 11);  // Rookie1 and Rookie10 to Rookie19
    QTest::keyClicks(search, "5");
    EXPECT_EQ(grid->rowCount(), 2);
    // Until this box is ticked each typed key filters the grid at once. From here the typing
    // changes nothing until "Refresh", which adds the new matches to the rows already listed.
    Click(w, "ComboSearchCheck");
    search->clear();
    QTest::keyClicks(search, "Rookie2");
    EXPECT_EQ(grid->rowCount(), 2);
    Click(w, "Command6");
    EXPECT_EQ(grid->rowCount(), 4);  // Rookie15 kept, Rookie2 and Rookie20 found
  }));
}

// The three pause options are tried in one draft: 2 stops after a round, 1 after a single pick and
// 3 runs on to the end. The picks made go 4, 8, 9, 10 and 12.
TEST_F(DraftPoolWindowTest, RoundByRoundWithPausesRunsByClicks) {
  ASSERT_TRUE(OpenDraft([&](FBdraft& w) {
    EXPECT_FALSE(Child<QPushButton>(w, "DraftCommand")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(w, "ContinueCommand")->isEnabled());
    Click(w, "PauseOption(2)");
    test::Messages().log.clear();
    Click(w, "ContinueCommand");
    // The whole list is compared, so an extra message fails as well as a missing one.
    EXPECT_EQ(Texts(), std::vector<std::string>{"Round 1 is complete!"});
    EXPECT_EQ(Child<QLabel>(w, "PickLabel")->text(), "Round: 2");
    test::Messages().log.clear();
    Click(w, "ContinueCommand");
    EXPECT_EQ(Texts(), std::vector<std::string>{"Round 2 is complete!"});
    EXPECT_EQ(PicksMade(), 2 * Teams);
    Click(w, "PauseOption(1)");
    Click(w, "ContinueCommand");
    EXPECT_EQ(PicksMade(), 2 * Teams + 1);
    Click(w, "ContinueCommand");
    EXPECT_EQ(PicksMade(), 2 * Teams + 2);
    Click(w, "PauseOption(3)");
    test::Messages().log.clear();
    Click(w, "ContinueCommand");
    // The last two picks end both round 3 and the draft, and only the draft's message may appear.
    EXPECT_EQ(Texts(), std::vector<std::string>{"Round-By-Round Draft Is Complete!"});
    EXPECT_EQ(PicksMade(), Rounds * Teams);
  }));
  // The draft's picks are on the rosters and out of the pool files.
  RecordFile agents(LeagueFilePath(AgentsFileName), PlayerRecordLength);
  int left = 0;
  for (int k = 1; k <= PoolSize; ++k) {
    PlayerIdentity id;
    agents.ReadRecord(AgentRecordNumber(k, PlayerRecordKind::Identity), id);
    left += id.TeamNumber == AvailableAgentTeam;
  }
  // 20 players less 12 picks leaves 8 still available in the file.
  EXPECT_EQ(left, PoolSize - Rounds * Teams);
}

// A new draft league made from the menus has no rounds and no draft order yet: "Continue
// Draft" says what is missing, drafts nobody and never calls the draft complete.
TEST_F(DraftPoolWindowTest, ANewDraftLeaguesDraftSaysWhyItCannotRunYet) {
  Folders.ProgramFolder = "C:\\.gridvane";
  MakeFolder(Folders.ProgramFolder);
  // This state is global, so it is reset to keep choices from an earlier use out of the new
  // league.
  NewDraftLeague = NewDraftLeagueState{};
  BeginNewDraftLeague();
  int fixture = -1;
  for (std::size_t i = 0; i < NewDraftLeague.SourceFolders.size(); ++i)
    if (NewDraftLeague.SourceFolders[i] == "Fixture League") fixture = static_cast<int>(i);
  // The folder is looked up by name. It must be found, as -1 means it was not, and it may not be
  // the first entry.
  ASSERT_GT(fixture, 0);
  NewDraftLeague.FolderName = "New Draft";
  NewDraftLeague.TeamOption = 2;
  NewDraftLeague.Divisions = 2;
  NewDraftLeague.TeamsPerDivision = 2;
  NewDraftLeague.PlayerOption = 1;
  NewDraftLeague.PlayerFolderIndex = fixture;
  ASSERT_TRUE(CreateNewDraftLeague());
  const std::string noRounds = "No rounds are chosen for this draft! Choose the Rounds in Draft Order/Picks.";
  const std::string noOrder =
      "This draft has no draft order yet! Set it in Draft Order/Picks (Tools, Set Random Draft Order).";
  // The first pass has neither rounds nor an order and must name only the rounds, so that check
  // comes first. The second has 6 rounds and must name the missing order.
  for (const bool rounds : {false, true}) {
    LoadDraftLog();
    DraftFields::DraftMode() = RoundByRoundDraftMode;
    DraftFields::Rounds() = rounds ? 6 : 0;
    ASSERT_TRUE(SaveDraftLog());
    const int pool = AvailableInPoolFile();
    // More than WritePool's 20 players shows that the new league's pool is being counted.
    ASSERT_GT(pool, PoolSize);
    ASSERT_TRUE(OpenDraft([&](FBdraft& w) {
      test::Messages().log.clear();
      Click(w, "ContinueCommand");
      EXPECT_EQ(Texts(), std::vector<std::string>{rounds ? noOrder : noRounds});
      EXPECT_NE(Child<QLabel>(w, "PickLabel")->text().toStdString(), "Draft Complete");
    }));
    EXPECT_EQ(AvailableInPoolFile(), pool) << "nobody is drafted";
  }
}

// A completed draft, picks made by hand and by the computers, leaves the grid as "Refresh"
// draws it: no drafted player still listed.
TEST_F(DraftPoolWindowTest, ACompletedDraftWithAHumanListsOnlyThePlayersLeftAsRefreshDoes) {
  LoadDraftLog();
  // Team 4 picks last, so in each round the computers make three picks and then wait for the user.
  DraftFields::DraftGmTypes(Teams) = 0;
  ASSERT_TRUE(SaveDraftLog());
  ASSERT_TRUE(OpenDraft([&](FBdraft& w) {
    auto* grid = Child<QTableWidget>(w, "Grid");
    ASSERT_NE(grid, nullptr);
    // Every position listed.
    auto* views = Child<QComboBox>(w, "DraftOptionList");
    ASSERT_NE(views, nullptr);
    views->setCurrentIndex(20);
    // setCurrentIndex does not raise activated, so the signal is sent by hand, as a user's choice
    // would.
    emit views->activated(20);
    Click(w, "PauseOption(3)");
    Click(w, "ContinueCommand");
    // Each pass makes the user's pick for round r; the computers then pick on to team 4's next
    // turn, or the draft ends after round 3.
    for (int r = 1; r <= Rounds; ++r) {
      ASSERT_TRUE(Child<QPushButton>(w, "DraftCommand")->isEnabled()) << r;
      ASSERT_GT(grid->rowCount(), 1) << r;
      // The click needs row 1 in view and at its final place, so the grid is scrolled up and
      // pending events are handled first.
      grid->scrollToTop();
      QTest::qWait(10);
      // visualItemRect is measured in the viewport, so the click goes to the viewport and not to
      // the grid. Row 1 is the first player below the heading.
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 0)).center());
      Click(w, "DraftCommand");
    }
    ASSERT_EQ(PicksMade(), Rounds * Teams) << ::testing::PrintToString(Texts());
    // The heading and the 8 players left make 9 rows.
    EXPECT_EQ(grid->rowCount(), 1 + PoolSize - Rounds * Teams);
    std::vector<std::string> completed;
    for (int row = 0; row < grid->rowCount(); ++row)
      completed.push_back(grid->item(row, 0) ? grid->item(row, 0)->text().toStdString() : "");
    Click(w, "Command6");
    std::vector<std::string> refreshed;
    for (int row = 0; row < grid->rowCount(); ++row)
      refreshed.push_back(grid->item(row, 0) ? grid->item(row, 0)->text().toStdString() : "");
    EXPECT_EQ(completed, refreshed);
  }));
}

TEST_F(DraftPoolWindowTest, AHumanTeamOnTheClockEnablesDraftPlayerAndChangesNothingElse) {
  LoadDraftLog();
  // Team 1 has the first slot, so "Continue Draft" must stop before a single pick is made.
  DraftFields::DraftGmTypes(1) = 0;
  ASSERT_TRUE(SaveDraftLog());
  ASSERT_TRUE(OpenDraft([&](FBdraft& w) {
    // The file's bytes are kept to show that waiting for the user writes no change to the pool.
    const std::string agents = ReadFileBytes(LeagueFilePath(AgentsFileName)).value_or("");
    test::Messages().log.clear();
    Click(w, "ContinueCommand");
    EXPECT_TRUE(Child<QPushButton>(w, "DraftCommand")->isEnabled());
    EXPECT_TRUE(test::Messages().log.empty());
    EXPECT_EQ(PicksMade(), 0);
    EXPECT_EQ(ReadFileBytes(LeagueFilePath(AgentsFileName)).value_or(""), agents);
    // The user drafts the first listed player; the computers then pick on.
    auto* grid = Child<QTableWidget>(w, "Grid");
    ASSERT_GT(grid->rowCount(), 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 0)).center());
    EXPECT_FALSE(w.findChild<QGroupBox*>(QStringLiteral("PlayerFrame"))->title().isEmpty());
    Click(w, "DraftCommand");
    // Round 1 is made; the run stops at the human team again in round 2.
    EXPECT_EQ(PicksMade(), Teams);
  }));
}

TEST_F(DraftPoolWindowTest, NoTwoControlsOfTheDraftWindowOrTheDashboardOverlap) {
  for (auto [width, height] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
    test::SetScreen(width, height);
    // A structured binding cannot be captured by reference before C++20, so height is copied into
    // a capture of its own.
    ASSERT_TRUE(OpenDraft([&, height = height](FBdraft& w) {
      EXPECT_LE(w.height(), height);
      ExpectNoOverlaps(w);
    })) << width;
    ASSERT_TRUE(test::OpenAndAct<FBGeneralManagerDashboard>("FBGeneralManagerDashboard",
                                                            [&](FBGeneralManagerDashboard& w) { ExpectNoOverlaps(w); }))
        << width;
  }
}

TEST_F(DraftPoolWindowTest, TheCoachGmButtonShowsTheDashboardsTeamRows) {
  bool acted = false;
  // Queued before the button's command runs, as in OpenDraft, because that command returns only
  // after the dashboard is closed.
  QTimer::singleShot(0, [&] {
    auto* w = test::Shown<FBGeneralManagerDashboard>();
    if (w == nullptr) return;
    acted = true;
    EXPECT_EQ(w->windowTitle(), "Coach and General Manager Dashboard");
    auto* grid = Child<QTableWidget>(*w, "TeamGrid");
    // Two heading rows stand above the 4 teams, which is why the loop over the teams starts at row
    // 2.
    ASSERT_EQ(grid->rowCount(), Teams + 2);
    EXPECT_EQ(grid->item(0, 0)->text(), " Team");
    EXPECT_EQ(grid->item(0, 6)->text(), "Coach");
    for (int r = 2; r < grid->rowCount(); ++r) EXPECT_TRUE(grid->item(r, 2)->text().startsWith(QStringLiteral("Game")));
    // With no roster tool ticked the tools only say so.
    test::Messages().log.clear();
    Click(*w, "ExecuteRosterToolsCommand");
    EXPECT_EQ(Texts(), std::vector<std::string>{"No Roster Tools Selected!"});
    Click(*w, "ExitCommand");
  });
  RunMainCaption("Coach/GM");
  EXPECT_TRUE(acted);
}

}  // namespace
}  // namespace gv
