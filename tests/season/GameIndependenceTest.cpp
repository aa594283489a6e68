// A game's result is its own: the same scheduled game, from the same league files and the same
// dice, writes the same league files whether it is the first game of a fresh process or follows
// ten other games in the same process. Anything a game leaves behind in memory that the next
// game reads (a tally, a list, a formula's memory) shows up here as a file that differs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "league/EraTable.h"
#include "engine/GameState.h"
#include "league/LeagueLoad.h"
#include "league/LeagueRules.h"
#include "league/ProgramSettings.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "season/AutoplayRun.h"
#include "season/ScheduledGames.h"
#include "stats/SeasonSignature.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

constexpr long TheGame = 11;  // week 6 of the four-team fixture league
constexpr uint64_t TheGameSeed = 20261215;

// The fixture league written afresh and opened as the program opens it, every coach the computer.
void OpenFreshLeague() {
  std::error_code ec;
  std::filesystem::remove_all(std::filesystem::path(std::getenv("GRIDVANE_DRIVE")) / "tolvenmark-data", ec);
  test::WriteFixtureLeague(4);
  LoadLeague();
  LoadLeagueEraTable();
  ASSERT_TRUE(LoadLeagueRules());
  LoadSchedule();
  ASSERT_GE(Schedule.ScheduleGameCount, TheGame);
  for (long g = 1; g <= Schedule.ScheduleGameCount; ++g)
    Schedule.ScheduleGames[g].VisitorCoach = Schedule.ScheduleGames[g].HomeCoach = "C";
  ProgramSettings.ComputerGameSpeed = "INSTANT";
  LoadAutoplaySked();
  Game.CurrentScheduleWeek = 1;
  DisplaySked();
}

// Games `first`..`last` marked in the scheduled-games window and played by its unattended run.
void PlayGames(long first, long last) {
  for (long g = first; g <= last; ++g) Schedule.ScheduleGames[g].Status = "N";
  PlayGamesSelected();
  for (int steps = 0; Session.AutoplayNextPending == "Y" && steps < 5000; ++steps) AutoplayStepTimerTick();
}

// The league folder after the game, one text: each file's name, length and bytes (the day a box
// was written blanked, so a run across midnight compares alike).
std::string PlayTheGame() {
  OpenFreshLeague();
  SeedRandom(TheGameSeed);
  SeedPresentation(TheGameSeed + 1);
  PlayGames(TheGame, TheGame);
  std::string all;
  for (const auto& [name, bytes] : test::LeagueFolderFiles())
    all += name + "\n" + std::to_string(bytes.size()) + "\n" + WithoutBoxDates(bytes) + "\n";
  return all;
}

std::filesystem::path FreshResultPath(long parent) {
  return std::filesystem::temp_directory_path() / ("gridvane-fresh-game-" + std::to_string(parent));
}

std::string ReadWhole(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Splits the folder text back into files, to name the first one that differs.
std::map<std::string, std::string> Files(const std::string& all) {
  std::map<std::string, std::string> files;
  std::size_t at = 0;
  while (at < all.size()) {
    const std::size_t nameEnd = all.find('\n', at);
    const std::size_t lengthEnd = all.find('\n', nameEnd + 1);
    if (nameEnd == std::string::npos || lengthEnd == std::string::npos) break;
    const std::size_t length = std::stoul(all.substr(nameEnd + 1, lengthEnd - nameEnd - 1));
    files[all.substr(at, nameEnd - at)] = all.substr(lengthEnd + 1, length);
    at = lengthEnd + 1 + length + 1;
  }
  return files;
}

TEST(GameIndependence, AGameWritesTheSameFilesFreshAndAfterTenOtherGamesInOneProcess) {
  // A fresh process: the test program started again for this test alone, which plays the game
  // and leaves the league folder where this process finds it.
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  const long parent = ::getpid();
  EXPECT_EXIT(
      {
        // Nothing of the test program's own start has run here: only the drive and the
        // messages without a window are set up, as the program's start sets up its own.
        const std::filesystem::path drive =
            std::filesystem::temp_directory_path() / ("gridvane-fresh-drive-" + std::to_string(::getpid()));
        std::filesystem::create_directories(drive);
        ::setenv("GRIDVANE_DRIVE", drive.c_str(), 1);
        UseHeadlessServices();
        const std::string files = PlayTheGame();
        std::ofstream out(FreshResultPath(::getppid()), std::ios::binary | std::ios::trunc);
        out << files;
        out.close();
        std::error_code ec;
        std::filesystem::remove_all(drive, ec);
        std::_Exit(out ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  const std::string fresh = ReadWhole(FreshResultPath(parent));
  std::filesystem::remove(FreshResultPath(parent));
  ASSERT_FALSE(fresh.empty()) << "the fresh process left no league folder";

  // This process: ten other games of the league first, then the same game from the same files.
  ASSERT_NO_FATAL_FAILURE(OpenFreshLeague());
  SeedRandom(7);
  PlayGames(1, 10);
  int played = 0;
  for (long g = 1; g <= 10; ++g) played += Schedule.ScheduleGames[g].Status == "P";
  ASSERT_EQ(played, 10);
  const std::string after = PlayTheGame();
  EXPECT_EQ(Schedule.ScheduleGames[TheGame].Status, "P");

  const auto freshFiles = Files(fresh);
  const auto afterFiles = Files(after);
  ASSERT_EQ(freshFiles.size(), afterFiles.size());
  for (const auto& [name, bytes] : freshFiles) {
    const auto other = afterFiles.find(name);
    ASSERT_NE(other, afterFiles.end()) << name << " is missing after ten games";
    if (other->second == bytes) continue;
    std::size_t at = 0;
    while (at < bytes.size() && at < other->second.size() && bytes[at] == other->second[at]) ++at;
    ADD_FAILURE() << name << " differs first at byte " << at << " (" << bytes.size() << " bytes fresh, "
                  << other->second.size() << " after ten games)";
  }
}

}  // namespace
}  // namespace gv
