/*
 * Prepares the shared folders and settings, builds player and team seasons in memory, and writes
 * them to the current encyclopedia's record files. UseEncyclopedia comes first: it creates the
 * data folder and picks the slot, while the append helpers pass EncyclopediaFilePath nothing but a
 * suffix. The builders return plain records that a test can adjust before appending, and the byte
 * helpers read the files back for comparison.
 */
#pragma once
// Encyclopedia files built by hand for the tests: a named encyclopedia in the data tree of
// the test's drive, player seasons and team seasons with the fields the routines read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/EncyclopediaFiles.h"
#include "history/EncyclopediaState.h"
#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "mainwindow/MainScreenState.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"

namespace gv::test {

inline constexpr const char* EncyclopediaDataFolder = "C:\\tolvenmark-data\\football";

// Makes `name` encyclopedia slot 1 and the current one, in an existing folder.
inline void UseEncyclopedia(const std::string& name = "Test Book") {
  Folders.ProgramFolder = "C:\\.gridvane";
  MakeFolder(Folders.ProgramFolder);
  ChDir(Folders.ProgramFolder);
  SharedScreen.EncyclopediaFolder = EncyclopediaDataFolder;
  // The parent is created first, since the data folder lies one level below it.
  MakeFolder("C:\\tolvenmark-data");
  MakeFolder(SharedScreen.EncyclopediaFolder);
  // Slots count from 1. Slot 1 is Book 1 only until the next statement puts the wanted name there.
  for (int k = 1; k <= EncyclopediaSlots; ++k)
    ProgramSettings.EncyclopediaNames[k] = PadField("Book " + std::to_string(k), EncyclopediaNameWidth);
  ProgramSettings.EncyclopediaNames[1] = PadField(name, EncyclopediaNameWidth);
  ProgramSettings.CurrentEncyclopedia = 1;
  ProgramSettings.EncyclopediaMaxRecord = 3;
}

// One player season: a name "Last,First", its year, team, age and position.
inline EncyclopediaGroup PlayerSeason(const std::string& name, int year, int team = 1, int age = 27,
                                      const std::string& abbrev = "BOS", int realGames = 14, int replayGames = 14) {
  EncyclopediaGroup g;
  g.Id.FullName = PadField(name, 20);
  g.Id.ShortName = PadField(name, 10);
  g.Id.TeamNumber = static_cast<uint8_t>(team);
  g.Id.Age = static_cast<uint8_t>(age);
  g.Id.OffensePosition = "RB   ";
  g.Id.DefensePosition = "     ";
  g.Id.SpecialTeamsPosition = "     ";
  g.Real.Games = static_cast<uint8_t>(realGames);
  // The season is a byte counted from 1850, so 1950 is stored as 100 and the years 1850 to 2105
  // fit.
  g.Real.SeasonYearOffset = static_cast<uint8_t>(year - 1850);
  g.Replay.Games = static_cast<uint8_t>(replayGames);
  g.Ratings.TeamAbbreviation = abbrev;
  return g;
}

inline void AppendSeasons(const std::vector<EncyclopediaGroup>& groups) {
  RecordFile file(EncyclopediaFilePath(""), PlayerRecordLength);
  for (const EncyclopediaGroup& g : groups) AppendEncyclopediaGroup(file, g);
  // A failed ASSERT ends just this helper; the calling test is marked as failed but runs on.
  ASSERT_TRUE(file.Flush());
}

inline TeamRecord TeamSeason(const std::string& location, const std::string& abbrev, int year, int wins = 10,
                             int losses = 6, int ties = 0) {
  TeamRecord t;
  t.LocationName = location;
  t.Abbreviation = abbrev;
  // Unlike a player season, the team record holds the year itself, not its distance from 1850.
  t.SeasonYear = static_cast<int16_t>(year);
  t.Wins = static_cast<uint8_t>(wins);
  t.Losses = static_cast<uint8_t>(losses);
  t.Ties = static_cast<uint8_t>(ties);
  return t;
}

inline void AppendTeams(const std::vector<TeamRecord>& teams) {
  RecordFile file(EncyclopediaFilePath(EncyclopediaTeamSuffix), EncyclopediaTeamRecordLength);
  for (const TeamRecord& t : teams) AppendEncyclopediaTeam(file, t);
  ASSERT_TRUE(file.Flush());
}

inline int64_t PlayerFileBytes() { return FileLength(EncyclopediaFilePath("")); }

inline std::vector<uint8_t> FileBytes(const std::string& winPath) {
  const auto bytes = ReadFileBytes(winPath);
  // An unreadable file and an empty one both give an empty vector.
  if (!bytes) return {};
  return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

}  // namespace gv::test
