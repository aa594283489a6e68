// A team's save during a game on a disk that fills at each of its writes in turn (a small
// file system of the test's own): the team's files hold the whole save or are as they were,
// the message says which, and once there is room the next save goes through whole.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/TeamLoad.h"
#include "platform/HostPaths.h"
#include "platform/Journal.h"
#include "support/LeagueFixture.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

test::SmallDisk* g_teamDisk = nullptr;

void FillTheTeamDiskNow() {
  if (!g_teamDisk->LeaveFree(0)) ::_exit(1);
}

std::string ReadTold(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Team 1 in slot 1 during an exhibition game (a league game's save also moves injuries on, once
// a save), its game plan and its record changed.
void ChangeTheTeamDuringAGame() {
  ASSERT_NO_FATAL_FAILURE(test::LoadFixtureGameTeams());
  Session.GameSessionActive = "Y";
  Session.GameType = "E";
  League.CurrentTeamNumber = 1;
  League.CurrentTeamSlot = 1;
  League.GamePlans[1].RegularSeasonGamesMissed[3] = 2;
  League.SlotTeam[1].Wins += 1;
}

TEST(TeamSaveFullDisk, ASaveDuringAGameFilledAtAnyWriteHoldsAllOrNothingSaysWhichAndTheNextSaveWithRoomGoesThrough) {
  SetDiskSync(false);
  test::WriteFixtureLeague();
  ASSERT_NO_FATAL_FAILURE(ChangeTheTeamDuringAGame());
  const fs::path league = *MapPath(Folders.LeagueFolder);
  const fs::path pristine = test::DriveC() / "league-before-the-save";
  test::CopyTree(league, pristine);
  const auto before = test::LeagueFolderFiles();

  test::SmallDisk disk;
  g_teamDisk = &disk;
  ASSERT_TRUE(disk.Mount(league, 64 << 20)) << "the small disk cannot be made: " << disk.problem;
  auto putPristine = [&] {
    ASSERT_TRUE(disk.LeaveFree(16 << 20)) << disk.problem;
    for (const auto& entry : fs::directory_iterator(league)) fs::remove_all(entry.path());
    for (const auto& entry : fs::directory_iterator(pristine)) test::CopyTree(entry.path(), league / entry.path().filename());
  };
  ASSERT_NO_FATAL_FAILURE(putPristine());

  // The save on room enough, and how many writes it makes.
  static int64_t counted = 0;
  const fs::path countFile = test::DriveC() / "writes-counted";
  ASSERT_TRUE(test::RunInChild([&] {
    struct Counter {
      static void One() {
        ++counted;
        SetWriteFaultPoint(1, One);
      }
    };
    SetWriteFaultPoint(1, Counter::One);
    (void)SaveTeam();
    SetWriteFaultPoint(0, nullptr);
    std::ofstream(countFile) << counted;
  }));
  int64_t writes = 0;
  std::ifstream(countFile) >> writes;
  ASSERT_GT(writes, 5);
  const auto after = test::LeagueFolderFiles();
  ASSERT_NE(after, before);

  const fs::path told = test::DriveC() / "team-told";
  int refused = 0;
  const std::vector<int64_t> points = test::FillPoints(writes);
  for (const int64_t n : points) {
    const std::string when = "full from write " + std::to_string(n) + " of " + std::to_string(writes);
    ASSERT_NO_FATAL_FAILURE(putPristine());
    fs::remove(told);
    ASSERT_TRUE(test::RunInChild([&] {
      test::Messages().log.clear();
      SetWriteFaultPoint(n, FillTheTeamDiskNow);
      (void)SaveTeam();
      SetWriteFaultPoint(0, nullptr);
      std::ofstream out(told);
      for (const auto& m : test::Messages().log) out << m.text << "\n";
    })) << when;
    const std::string text = ReadTold(told);
    const auto left = test::LeagueFolderFiles();
    if (left == after) {
      EXPECT_EQ(text, "") << when << ": the team was saved, and the user was told";
      continue;
    }
    ++refused;
    EXPECT_NE(text.find("The team has not been saved"), std::string::npos) << when << ":\n" << text;
    EXPECT_NE(text.find("(no space is left on the disk)"), std::string::npos) << when << ": not said why:\n" << text;
    if (left == before) {
      EXPECT_NE(text.find("its files are as they were"), std::string::npos) << when << ":\n" << text;
    } else {
      EXPECT_EQ(left.count(JournalFileName), 1u) << when << ": neither saved nor as before, and no journal";
      EXPECT_NE(text.find("next save that finds room"), std::string::npos) << when << ":\n" << text;
      EXPECT_EQ(text.find("its files are as they were"), std::string::npos) << when << ":\n" << text;
    }
    // Room again: the same save in the same run goes through whole.
    ASSERT_TRUE(test::RunInChild([&] {
      SetWriteFaultPoint(n, FillTheTeamDiskNow);
      (void)SaveTeam();
      SetWriteFaultPoint(0, nullptr);
      if (!disk.LeaveFree(16 << 20)) ::_exit(1);
      test::Messages().log.clear();
      (void)SaveTeam();
      if (!test::Messages().log.empty()) ::_exit(1);
    })) << when << ": the save with room again said something";
    EXPECT_TRUE(test::LeagueFolderFiles() == after) << when << ": the save with room again did not hold the whole team";
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GE(refused, static_cast<int64_t>(points.size()) / 2);
  g_teamDisk = nullptr;
  SetDiskSync(true);
}

}  // namespace
}  // namespace gv
