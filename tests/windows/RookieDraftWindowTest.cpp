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
#include "draft/AgentPool.h"
#include "draft/windows/FBDRAFTORDER.h"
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

// What team t's files hold, read as they are written (a raw load: no step of the loader that
// mends or rebuilds lineups runs): its players, the lineup places of its offensive and defensive
// formations no player holds, its kickers and punter, and the charts without a ranked player.
struct FiledTeam {
  int players = 0, emptyPlaces = 0, kickers = 0, punters = 0, emptyCharts = 0;
};
FiledTeam ReadTeamFiles(int t) {
  FiledTeam f;
  const std::string raw = Session.RawModelLoad;
  Session.RawModelLoad = "Y";
  test::LoadTeamInto(t, 1);
  Session.RawModelLoad = raw;
  std::array<std::array<bool, LineupSlotCount + 1>, OffenseFormationCount + 1> offense{};
  std::array<std::array<bool, LineupSlotCount + 1>, DefenseFormationCount + 1> defense{};
  std::array<bool, 14> charted{};
  for (int p = 1; p <= RosterSize; ++p) {
    const PlayerIdentity& id = League.SlotPlayerIds[1][p];
    if (id.TeamNumber != t) continue;
    ++f.players;
    const PlayerRatings& r = League.SlotPlayerRatings[1][p];
    for (int fo = 1; fo <= OffenseFormationCount; ++fo) {
      const int at = fo == 13 ? r.OffenseFormation13Position : r.OffenseFormationPositions[fo];
      if (at >= 1 && at <= LineupSlotCount) offense[fo][at] = true;
    }
    for (int fo = 1; fo <= DefenseFormationCount; ++fo) {
      const int at = fo == 16 ? r.DefenseFormation16Position : r.DefenseFormationPositions[fo];
      if (at >= 1 && at <= LineupSlotCount) defense[fo][at] = true;
    }
    f.kickers += id.PlaceKickerRole == 1;
    f.punters += id.PunterRole == 1;
    PlayerTraits traits = League.SlotPlayerTraits[1][p];
    const int ranks[14] = {traits.QbDepth(),  traits.RbDepth(),  traits.BlockingBackDepth(), traits.WrDepth(),
                           traits.TeDepth(),  traits.GuardDepth(), traits.CenterDepth(),    traits.TackleDepth(),
                           traits.DeDepth(),  traits.DtDepth(),  traits.IlbDepth(),         traits.OlbDepth(),
                           traits.CbDepth(),  traits.SafetyDepth()};
    for (int c = 0; c < 14; ++c) charted[c] = charted[c] || ranks[c] != 0;
  }
  for (int fo = 1; fo <= OffenseFormationCount; ++fo)
    for (int k = 1; k <= LineupSlotCount; ++k) f.emptyPlaces += !offense[fo][k];
  for (int fo = 1; fo <= DefenseFormationCount; ++fo)
    for (int k = 1; k <= LineupSlotCount; ++k) f.emptyPlaces += !defense[fo][k];
  for (bool c : charted) f.emptyCharts += !c;
  return f;
}

// Every team's files hold its depth charts and lineups whole.
void ExpectFiledLineupsWhole(const std::string& stage) {
  for (int t : TeamsInUse()) {
    const FiledTeam f = ReadTeamFiles(t);
    EXPECT_GE(f.players, 40) << stage << ": team " << t;
    EXPECT_EQ(f.emptyPlaces, 0) << stage << ": team " << t << " (" << f.players << " players) has " << f.emptyPlaces
                                << " empty lineup places in its files";
    EXPECT_EQ(f.kickers, 1) << stage << ": team " << t;
    EXPECT_EQ(f.punters, 1) << stage << ": team " << t;
    EXPECT_EQ(f.emptyCharts, 0) << stage << ": team " << t << " has " << f.emptyCharts << " depth charts empty";
  }
}

// Every team keeps no more players than the league lets it dress for a game (the demo league
// sets no maximum roster): its computer general manager has released the others.
void ExpectRostersWithinTheLimit(const std::string& stage) {
  for (int t : TeamsInUse()) {
    const FiledTeam f = ReadTeamFiles(t);
    EXPECT_LE(f.players, 53) << stage << ": team " << t;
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
  int continues = 0;
  std::string onTheClockAtOpening, pickAtOpening;
  void RunTheDraft(const std::function<void()>& open, const std::function<void(FBdraft&)>& inWindow = {}) {
    continues = 0;
    const bool acted = test::ActWhenShown<FBdraft>(
        [&](FBdraft& w) {
          onTheClockAtOpening = Child<QLabel>(w, "TeamLabel")->text().toStdString();
          pickAtOpening = Child<QLabel>(w, "PickLabel")->text().toStdString();
          if (inWindow) inWindow(w);
          Click(w, "DraftOption(2)");
          Click(w, "PauseOption(3)");
          while (continues < 5 && Said(Complete) == 0) {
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
  void RollAndDraft(const std::string& stage, const std::function<void(FBdraft&)>& inWindow = {}) {
    test::Messages().log.clear();
    const bool rolled = test::ActWhenShown<FbLegacyLeague>(
        [&](FbLegacyLeague& w) {
          EXPECT_TRUE(Child<QRadioButton>(w, "RookieOption0")->isChecked());
          const bool dashboard = test::ActWhenShown<FBGeneralManagerDashboard>(
              [&](FBGeneralManagerDashboard& d) {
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
  ExpectRostersWithinTheLimit("after the rookie draft");
  ExpectTheLeagueAddsUp("after the rookie draft");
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
  ASSERT_NO_FATAL_FAILURE(RollAndDraft("roll to season 2", moreRounds));
  ASSERT_GT(rookies, 0);
  EXPECT_EQ(Said(Complete), 1) << Messages();
  EXPECT_EQ(Said("There are no more available free agents!"), 1) << Messages();
  EXPECT_EQ(continues, 1) << Messages();
  ExpectFiledLineupsWhole("after the rookie draft");
  ExpectRostersWithinTheLimit("after the rookie draft");
  ExpectTheLeagueAddsUp("after the rookie draft");
}

}  // namespace
}  // namespace rookiedraft
}  // namespace gv
