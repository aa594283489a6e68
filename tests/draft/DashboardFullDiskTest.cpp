// The general managers dashboard's team changes on a disk that fills at each of the change's
// writes in turn (a small file system of the test's own): the team, the schedule and the draft
// log hold the change together or are all as they were, and a change that could not be saved
// is told once, with the file and why.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "draft/DraftOrderWindow.h"
#include "draft/DraftSettings.h"
#include "draft/GeneralManagerDashboard.h"
#include "draft/GeneralManagersWindow.h"
#include "league/DraftLog.h"
#include "league/DataTree.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/SessionFlags.h"
#include "leaguetools/LeagueTools.h"
#include "leaguetools/LeagueIntegrity.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

// The grid row of team t as the dashboard shows it.
int RowOf(int t) {
  const auto& teams = GmDashboard.GridTeams;
  for (std::size_t i = 0; i < teams.size(); ++i)
    if (teams[i] == t) return static_cast<int>(i) + 2;
  return -1;
}

struct DashboardChange {
  const char* name;
  std::function<void()> open;   // the window as the user opens it on the league
  std::function<void()> press;  // the grid cell or menu command as the user gives it
  const char* asBefore;         // what a refused change says of the files
  const char* neverAfterFailure = nullptr;  // what the user is not told of a refused change
  // What the window holds after the press, against what the files hold: empty when they agree.
  std::function<std::string()> memoryAgrees = nullptr;
};

void OpenDashboard() {
  Session.GameSessionActive = "N";
  LoadLeague();
  ASSERT_TRUE(LoadLeagueRules());
  DashboardLoad();
}

constexpr const char* DashboardAsBefore = "The teams, the schedule and the draft log are as they were.";

void OpenDraftOrder() {
  Session.GameSessionActive = "N";
  LoadLeague();
  LoadDraftLog();
  DraftOrderActivate();
}

// The league, with a pick made in the draft log when the walk needs one.
void WriteLeague(bool withPick) {
  test::WriteFixtureLeague(4);
  if (!withPick) return;
  LoadLeague();
  LoadDraftLog();
  DraftFields::Rounds() = 2;
  DraftFields::DraftPickOwners(1, 1) = 2;
  DraftFields::DraftPicksMade(1, 1) = 1;
  SetPickText(1, 1, "Smith, Joe QB");
  ASSERT_TRUE(SaveDraftLog());
}

void Walk(const std::vector<DashboardChange>& changes, bool withPick) {
  SetDiskSync(false);
  WriteLeague(withPick);
  const fs::path pristine = test::DriveC() / "league-before-the-dashboard";
  test::SmallDisk disk;
  ASSERT_TRUE(test::MountOverFolder(disk, *MapPath(Folders.LeagueFolder), pristine)) << "the small disk cannot be made: " << disk.problem;
  const auto before = test::LeagueFolderFiles();
  for (const DashboardChange& change : changes) {
    SCOPED_TRACE(change.name);
    const auto open = change.open;
    ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
    open();
    const int64_t writes = test::CountWritesInChild(change.press);
    ASSERT_GE(writes, 2);
    const auto after = test::LeagueFolderFiles();
    ASSERT_NE(after, before);
    int refused = 0;
    const std::vector<int64_t> points = test::FillPoints(writes);
    for (const int64_t n : points) {
      const std::string when = std::string(change.name) + ", full from write " + std::to_string(n) + " of " + std::to_string(writes);
      ASSERT_TRUE(test::PutFilesBack(disk, pristine, int64_t{16} << 20)) << disk.problem;
      open();
      const test::ChildTold run = test::RunInChildTelling([&] {
        test::Messages().answers = {MsgAnswer::Yes};
        test::FillAtWrite(disk, n);
        change.press();
        test::FillAtWrite(disk, 0);
        if (change.memoryAgrees) {
          const std::string problem = change.memoryAgrees();
          if (!problem.empty()) test::Messages().log.push_back({"MEMORY DIFFERS: " + problem, "", MsgButtons::Ok, MsgIcon::None});
        }
      });
      ASSERT_TRUE(run.finished) << when << "\n" << run.told;
      EXPECT_EQ(run.told.find("MEMORY DIFFERS"), std::string::npos) << when << "\n" << run.told;
      const auto left = test::LeagueFolderFiles();
      EXPECT_EQ(CheckLeagueIntegrity().Differences, std::vector<std::string>{}) << when;
      if (left == after) {
        EXPECT_EQ(run.told.find("could not be written"), std::string::npos) << when << ": saved, and the user was told\n" << run.told;
        continue;
      }
      ++refused;
      std::size_t failures = 0;
      for (std::size_t at = run.told.find("could not be written"); at != std::string::npos;
           at = run.told.find("could not be written", at + 1))
        ++failures;
      EXPECT_EQ(failures, 1u) << when << ": the failure was not told once:\n" << run.told;
      EXPECT_NE(run.told.find("(no space is left on the disk)"), std::string::npos)
          << when << ": not said which file and why:\n" << run.told;
      if (change.neverAfterFailure)
        EXPECT_EQ(run.told.find(change.neverAfterFailure), std::string::npos) << when << ":\n" << run.told;
      if (left == before) {
        EXPECT_NE(run.told.find(change.asBefore), std::string::npos) << when << ":\n" << run.told;
      } else {
        EXPECT_EQ(left.count(JournalFileName), 1u) << when << ": neither saved nor as before, and no journal";
        EXPECT_NE(run.told.find("next save that finds room"), std::string::npos) << when << ":\n" << run.told;
        ASSERT_TRUE(disk.LeaveFree(int64_t{16} << 20)) << disk.problem;
        ASSERT_TRUE(test::RunInChild([] { LoadLeague(); })) << when;
        EXPECT_TRUE(test::LeagueFolderFiles() == before) << when << ": the league opened again is not as before";
      }
      if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GE(refused, static_cast<int>(points.size()) / 2);
  }
  SetDiskSync(true);
}

// The dashboard's manager cell of team 2 and the draft state in memory show what the files hold.
std::string DashboardShowsTheFiles() {
  const std::string shown = GmDashboard.Grid.Text(RowOf(2), 5);
  const int kind = DraftFields::DraftGmTypes(2);
  LoadDraftLog();
  LoadLeagueTeamIntoSlotOne(2);
  const std::string stored = League.GamePlans[2].ComputerGeneralManager == 1 ? "Computer" : "Human";
  std::string problems;
  if (shown != stored) problems += "the cell shows " + shown + ", the game plan holds " + stored + "; ";
  if (kind != DraftFields::DraftGmTypes(2))
    problems += "the draft state in memory holds " + std::to_string(kind) + ", its file " +
                std::to_string(DraftFields::DraftGmTypes(2));
  return problems;
}

TEST(DashboardFullDisk, ATeamChangeFilledAtAnyWriteIsSavedWholeOrLeavesTheLeagueAsBeforeAndIsToldOnce) {
  Walk({{"a double click on team 2's manager cell", OpenDashboard, [] { DashboardGridDoubleClick(RowOf(2), 5); },
         DashboardAsBefore, nullptr, DashboardShowsTheFiles},
        {"a double click on team 2's coach cell", OpenDashboard, [] { DashboardGridDoubleClick(RowOf(2), 6); },
         DashboardAsBefore}},
       false);
}

// The General Managers window on the league, showing team 2.
void OpenGeneralManagers() {
  Session.GameSessionActive = "N";
  LoadLeague();
  LoadDraftLog();
  GeneralManagersActivate();
  for (std::size_t row = 0; row < GeneralManagersWindow.TeamListItems.size(); ++row)
    if (DraftRun.ActiveTeamNumbers[static_cast<int>(row) + 1] == 2) GeneralManagersChooseTeam(static_cast<int>(row));
  ASSERT_EQ(DraftRun.PickedTeam, 2);
}

int KindOfTeamTwo() { return DraftFields::DraftGmTypes(2) != 0 ? 1 : 0; }

// The kinds memory holds are the ones the files hold: every team's in the draft state, and the
// game plan's of each team the press set (team 2, or every team); the option shown is team 2's.
std::string KindsAgreeWithTheFiles(bool everyTeamSet) {
  std::string problems;
  const int shown = GeneralManagersWindow.GmOption;
  std::vector<int> kinds(MaxTeamNumber + 1), plans(MaxTeamNumber + 1);
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    kinds[t] = DraftFields::DraftGmTypes(t);
    plans[t] = League.GamePlans[t].ComputerGeneralManager;
  }
  LoadDraftLog();
  for (int t = 1; t <= MaxTeamNumber; ++t) {
    if (!LeagueTeamInUse(t)) continue;
    LoadLeagueTeamIntoSlotOne(t);
    const int stored = DraftFields::DraftGmTypes(t), plan = League.GamePlans[t].ComputerGeneralManager;
    if (stored != kinds[t] || ((everyTeamSet || t == 2) && plan != plans[t]))
      problems += "team " + std::to_string(t) + ": draft log " + std::to_string(stored) + " (in memory " +
                  std::to_string(kinds[t]) + "), game plan " + std::to_string(plan) + " (in memory " +
                  std::to_string(plans[t]) + "); ";
  }
  if (shown != DraftFields::DraftGmTypes(2) + 1) problems += "the option shown is " + std::to_string(shown);
  return problems;
}

// "Execute" of the roster limit tools cutting every team to a full roster of 30: the players
// cut go to the pool and the teams let them go in one save, so none is left both in the pool
// and on his team, and a refused run is never called complete.
void OpenDashboardToCutRosters() {
  OpenDashboard();
  LeagueRules.RosterLimitFull = 30;
  GmDashboard.ApplyRosterToolsIndex = 0;  // every team
  GmDashboard.ReduceRostersToFULLimitCheck = true;
  GmDashboard.SetAllRostersToLeagueLimitCheck = false;
}

TEST(DashboardFullDisk, TheRosterCutsFilledAtAnyWriteAreSavedWithThePoolOrNotAtAllAndToldOnce) {
  Walk({{"the roster limit tools' cut to a full roster", OpenDashboardToCutRosters, [] { ExecuteRosterLimitTools(); },
         "No team was changed: the teams and the free agents are as they were.", "Complete!"}},
       false);
}

TEST(DashboardFullDisk, AGeneralManagerKindChangedInItsWindowIsSavedWithTheTeamsOrNotAtAllAndToldOnce) {
  constexpr const char* asBefore = "The draft log and the teams are as they were.";
  Walk({{"the General Managers window's other option for team 2", OpenGeneralManagers,
         [] { GeneralManagersChooseOption(KindOfTeamTwo() == 1 ? HumanGmOption : ComputerGmOption); }, asBefore,
         nullptr, [] { return KindsAgreeWithTheFiles(false); }},
        {"the General Managers window's Tools command for every team", OpenGeneralManagers,
         [] { GeneralManagersSetAll(1 - KindOfTeamTwo()); }, asBefore, nullptr,
         [] { return KindsAgreeWithTheFiles(true); }}},
       false);
}

TEST(DashboardFullDisk, APickCancelledInTheDraftOrderOnAFullDiskStandsAndIsToldOnce) {
  Walk({{"the draft order's cancel of the first pick", OpenDraftOrder, [] { DraftOrderGridClick(1, 1); },
         "The draft log is as it was.", "now needs to be released"}},
       true);
}

}  // namespace
}  // namespace gv
