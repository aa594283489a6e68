// The draft as a new user meets it on the demo league: the main window's "Draft" opens the pool
// of rookies the demo ships and a pick is made there; the draft order shows the demo's rounds;
// a random order without rounds says why it is not drawn; and a league without a player to
// draft says so and opens no draft window.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPalette>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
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
#include "platform/ReportText.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"
#include <functional>
#include "archive/windows/PlayerImportWindow.h"
#include "draft/DraftWindow.h"
#include "league/SessionFlags.h"
#include "roster/windows/FbGameBoard2013.h"
#include "windows/ModalWindowTesting.h"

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

// Every demo general manager starts as human: "Continue Draft" puts the first team on the clock
// and says in the window whose pick it is and what to do; a draft run to its end shows no round
// past the last and no team on the clock.
TEST_F(DemoDraft, AHumanOnTheClockIsToldWhatToDoAndAFinishedDraftShowsNoRoundPastTheLast) {
  LoadDraftLog();
  const int first = DraftFields::DraftPickOwners(1, 1);
  ASSERT_EQ(DraftFields::DraftGmTypes(first), 0) << "the demo's managers are human";
  std::string hint, pick, team, afterPick, afterTeam;
  bool hintShown = false, complete = false;
  QTimer::singleShot(0, [&] {
    FBdraft* w = test::Shown<FBdraft>();
    if (w == nullptr) return;
    Click(*w, "DraftOption(2)");
    Click(*w, "ContinueCommand");
    auto* label = w->findChild<QLabel*>(QStringLiteral("ClockHintLabel"));
    if (label != nullptr) {
      hint = label->text().toStdString();
      hintShown = label->isVisible();
    }
    pick = w->findChild<QLabel*>(QStringLiteral("PickLabel"))->text().toStdString();
    team = w->findChild<QLabel*>(QStringLiteral("TeamLabel"))->text().trimmed().toStdString();
    // Every manager handed to the computer: the rest of the draft runs by itself.
    for (int t = 1; t <= DemoTeams; ++t) DraftFields::DraftGmTypes(t) = 1;
    Click(*w, "PauseOption(3)");
    Click(*w, "ContinueCommand");
    for (const auto& m : test::Messages().log) complete = complete || m.text == "Round-By-Round Draft Is Complete!";
    afterPick = w->findChild<QLabel*>(QStringLiteral("PickLabel"))->text().toStdString();
    afterTeam = w->findChild<QLabel*>(QStringLiteral("TeamLabel"))->text().trimmed().toStdString();
    if (label != nullptr) hintShown = hintShown && !label->isVisible();
    Click(*w, "Command1");
  });
  RunMainCaption("Draft");
  EXPECT_EQ(team, Trim(League.TeamCityNames[first]));
  EXPECT_EQ(pick, "Round: 1");
  EXPECT_NE(hint.find(Trim(League.TeamCityNames[first])), std::string::npos) << hint;
  EXPECT_NE(hint.find("\"Draft Player\""), std::string::npos) << hint;
  EXPECT_TRUE(hintShown) << "the hint is shown while the human picks and gone after the draft";
  ASSERT_TRUE(complete);
  EXPECT_EQ(afterPick.find("Round:" + std::to_string(DemoLeagueDraftRounds + 1)), std::string::npos) << afterPick;
  EXPECT_EQ(afterPick.find("Round:"), std::string::npos) << afterPick;
  EXPECT_TRUE(afterTeam.empty()) << afterTeam;
}

// The manual draft's team box is named and reads as a box to fill, not as a greyed one; a
// player drafted there by hand is listed with the team's "Draft choices".
TEST_F(DemoDraft, AManualPickNeedsTheNamedTeamBoxAndIsListedWithTheTeamsChoices) {
  std::string drafted, captionText;
  bool readable = false, buddied = false;
  std::vector<std::string> report;
  std::string teamName;
  QTimer::singleShot(0, [&] {
    FBdraft* w = test::Shown<FBdraft>();
    if (w == nullptr) return;
    Click(*w, "DraftOption(1)");
    auto* teams = w->findChild<QComboBox*>(QStringLiteral("TeamList"));
    ASSERT_TRUE(teams->isEnabled());
    if (auto* caption = w->findChild<QLabel*>(QStringLiteral("DraftTeamLabel"))) {
      captionText = caption->text().toStdString();
      buddied = caption->buddy() == teams && caption->isVisible();
    }
    const QPalette p = teams->palette();
    readable = p.color(QPalette::Active, QPalette::PlaceholderText) == p.color(QPalette::Active, QPalette::ButtonText);
    // Without a team the pick is refused with the message the box stands for.
    auto* grid = w->findChild<QTableWidget*>(QStringLiteral("Grid"));
    ASSERT_GT(grid->rowCount(), 2);
    test::Messages().log.clear();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 0)).center());
    Click(*w, "DraftCommand");
    ASSERT_EQ(test::Messages().log.size(), 1u);
    EXPECT_EQ(test::Messages().log[0].text, "You must specify a team!");
    // The user picks the third team of the box and drafts the second player.
    teams->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(teams, Qt::Key_Down);
    teamName = teams->currentText().toStdString();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(2, 0)).center());
    drafted = w->findChild<QGroupBox*>(QStringLiteral("PlayerFrame"))->title().toStdString();
    Click(*w, "DraftCommand");
    // The team's picks, from "View Picks>".
    auto* picks = w->findChild<QComboBox*>(QStringLiteral("ViewDraftPicksList"));
    picks->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(picks, Qt::Key_Down);
    EXPECT_EQ(picks->currentText().toStdString(), teamName);
    report = Report.ReportLines;
    Click(*w, "Command1");
  });
  RunMainCaption("Draft");
  EXPECT_NE(captionText.find("Draft Team"), std::string::npos) << captionText;
  EXPECT_TRUE(buddied) << "the box has a caption naming it";
  EXPECT_TRUE(readable) << "the team box reads as greyed out";
  ASSERT_FALSE(drafted.empty());
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report[0], Trim(teamName) + " Draft choices");
  // The pick text names the player by his short name: his last name is in a line.
  const std::string last = drafted.substr(drafted.rfind(' ') + 1).substr(0, 4);
  bool listed = false;
  for (const std::string& line : report) listed = listed || line.find(last) != std::string::npos;
  EXPECT_TRUE(listed) << drafted << " missing from the team's draft choices";
}

// The draft window keeps what the user chose there as it leaves, and only that: opened and left
// without a press, the draft log is as it was, byte for byte (the demo's mode byte, which reads
// as round by round, is not rewritten as the mode shown); a pause or a mode chosen is in the log.
TEST_F(DemoDraft, LeavingTheDraftKeepsWhatWasChosenAndWritesNothingElse) {
  struct Case {
    const char* press;  // nullptr: none
    int mode, pause;    // in the draft log after the window is left
  };
  LoadDraftLog();
  const int demoMode = DraftFields::DraftMode(), demoPause = DraftFields::PauseOption();
  ASSERT_NE(demoMode, ManualDraftMode) << "the demo's draft opens round by round";
  ASSERT_NE(demoMode, RoundByRoundDraftMode) << "the case needs a mode byte that only reads as round by round";
  const Case cases[] = {
      {nullptr, demoMode, demoPause},
      {"PauseOption(2)", demoMode, 2},
      {"DraftOption(1)", ManualDraftMode, demoPause},
  };
  const std::string log = "tolvenmark-data/football/Seasons/Demo League/DraftLog";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press == nullptr ? "no press" : c.press);
    // A demo league of its own: the draft log of the case before is not taken over.
    std::filesystem::remove_all(test::DriveC() / "tolvenmark-data/football/Seasons/Demo League");
    ASSERT_TRUE(WriteDemoLeague(DemoFolder, DemoTeams));
    LoadLeague();
    const std::string before = test::ReadHostFile(log);
    bool shown = false;
    QTimer::singleShot(0, [&] {
      FBdraft* w = test::Shown<FBdraft>();
      if (w == nullptr) return;
      shown = true;
      if (c.press != nullptr) Click(*w, c.press);
      Click(*w, "Command1");
    });
    RunMainCaption("Draft");
    ASSERT_TRUE(shown);
    if (c.press == nullptr) EXPECT_TRUE(test::ReadHostFile(log) == before) << "the draft log was written";
    LoadDraftLog();
    EXPECT_EQ(DraftFields::DraftMode(), c.mode);
    EXPECT_EQ(DraftFields::PauseOption(), c.pause);
  }
}

// ---- The title bar's close box on the windows that have an "Exit" ----

constexpr const char* CloseBoxDemoFolder = "C:\\tolvenmark-data\\football\\Seasons\\Demo League\\";

class CloseBox : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteDemoLeague(CloseBoxDemoFolder, 8));
    Folders.LeagueFolder = CloseBoxDemoFolder;
    LoadLeague();
    ASSERT_TRUE(LoadLeagueRules());
    test::SetScreen(1280, 800);
    RegisterDraftWindows();
    RegisterFbGameBoard2013();
    RegisterPlayerImportWindow();
  }
  void TearDown() override { ClearRegisteredWindows(); }

  // Opens a window of that class with `open`, closes it from its title bar and reports whether
  // it went; a window that stays is left by its "Exit" so that the test ends.
  template <class Window>
  static bool ClosesFromTitleBar(const std::function<void()>& open, const char* exitName) {
    bool shown = false, gone = false;
    QTimer::singleShot(0, [&] {
      Window* w = test::Shown<Window>();
      if (w == nullptr) return;
      shown = true;
      w->close();
      QApplication::processEvents();
      gone = !w->isVisible();
      if (!gone)
        if (auto* exit = w->template findChild<QPushButton*>(QString::fromLatin1(exitName))) exit->click();
    });
    open();
    EXPECT_TRUE(shown);
    return gone;
  }
};

TEST_F(CloseBox, TheDraftWindowLeavesAsExitDoesAndSavesItsMode) {
  // The round-by-round mode chosen in the window is saved by the close box as by "Exit".
  LoadDraftLog();
  DraftFields::DraftMode() = ManualDraftMode;
  ASSERT_TRUE(SaveDraftLog());
  bool gone = false, shown = false;
  QTimer::singleShot(0, [&] {
    FBdraft* w = test::Shown<FBdraft>();
    if (w == nullptr) return;
    shown = true;
    QTest::mouseClick(w->findChild<QAbstractButton*>(QStringLiteral("DraftOption(2)")), Qt::LeftButton, {},
                      QPoint(6, 6));
    w->close();
    QApplication::processEvents();
    gone = !w->isVisible();
    if (!gone) w->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  });
  RunMainCaption("Draft");
  ASSERT_TRUE(shown);
  EXPECT_TRUE(gone) << "the close box left the draft window open";
  EXPECT_TRUE(DraftWindow.Hidden);
  EXPECT_EQ(Session.DraftFirstPassDone, 0) << "the next opening sets the window up again";
  LoadDraftLog();
  EXPECT_EQ(DraftFields::DraftMode(), RoundByRoundDraftMode);
}

TEST_F(CloseBox, PlayAnalysisAndThePlayerImportLeaveAsExitDoes) {
  EXPECT_TRUE(ClosesFromTitleBar<FbGameBoard2013>([] { RunMenuCommand("GAMEBOARDANAL"); }, "ExitCommand"))
      << "Play Analysis";
  EXPECT_TRUE(ClosesFromTitleBar<FbImportPlayer>([] { OpenWindowByName("FbImportPlayer"); }, "ExitCommand"))
      << "player import";
}

}  // namespace
}  // namespace gv
