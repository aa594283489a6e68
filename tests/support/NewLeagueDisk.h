#pragma once
// The commands that make a new league folder, run on a seasons folder that is a small file
// system of the test's own (SmallDisk): filled at each of a command's writes in turn, or the
// program killed there and started again. What the seasons folder, the active league, the
// settings and the recent list are left as, and what the user was told, is compared against
// the command's whole run and against the state before it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/SmallDisk.h"

namespace gv::test {


// What a command run in a child process left for the test.
struct NewLeagueRun {
  bool finished = false;
  std::vector<std::string> told;  // the messages shown with an Ok button, "title | text"
  std::string activeFolder;       // the league folder afterwards
  std::string firstTeamName;      // the name of the lowest team in use of the league in memory
};

// A command that makes a new league folder, as the user starts it.
struct NewLeagueCommand {
  std::string name;            // the new folder's name in the seasons folder
  std::string createdText;     // what the message that says it was made holds
  std::function<void()> run;   // the command, with the choices the user made
};

// The fixture league (two teams) open as the active league, named in the recent list and the
// saved settings, with the seasons folder on a small disk of its own.
class NewLeagueDisk : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // What a test puts in the seasons folder (and the program's state) before the disk is made.
  virtual void PrepareSeasons() {}

  // The seasons folder, the settings and the recent list as before the command.
  void PutEverythingBack();
  // Runs `command` in a child; when `at` > 0 the disk fills (or, with `kill`, the program ends)
  // at its `at`-th write.
  NewLeagueRun RunInChildAt(const NewLeagueCommand& command, int64_t at, bool kill);
  // Runs `command` in a child after `arm` has set its faults.
  NewLeagueRun RunInChildWith(const NewLeagueCommand& command, const std::function<void()>& arm);
  // The settings file and the recent list as the files hold them now.
  std::string SettingsNow() const;
  static std::string RecentNow();
  // Fills the disk at every write point of the command in turn: the seasons folder holds the
  // whole new league, which is active and said made, or nothing new, with the old league
  // active, everything as before and one true message.
  void WalkTheFullDisk(const NewLeagueCommand& command);
  // Kills the program at every write point of the command in turn and runs what its next start
  // clears first: the seasons folder holds the whole new league or nothing new, never a
  // half-made one.
  void WalkTheKills(const NewLeagueCommand& command);
  // The writes a walk stops at: every one of the first and last, a dozen or so between.
  static std::vector<int64_t> StopPoints(int64_t writes);

  std::filesystem::path seasonsHost_, pristine_;
  std::string settingsPath_, settingsBefore_, recentBefore_;
  SmallDisk disk_;
  HostTree before_;
};

// The seasons folder of drive C: in the program's form.
inline constexpr const char* NewLeagueSeasons = "C:\\tolvenmark-data\\football\\Seasons\\";

}  // namespace gv::test
