#pragma once
// League folders and roster text files for the projection tests: the fixture league copied into
// the season folders of the three source seasons and the projection folder, and roster text
// files (blocks of 11 lines) in the tools' source folder.
#include <map>
#include <string>
#include <vector>

#include "datatools/DataTools.h"
#include "datatools/SeasonTools.h"
#include "league/DataTree.h"
#include "platform/Paths.h"
#include "support/LeagueFixture.h"

namespace gv::test {

// Makes every folder of a path ending in a backslash.
inline void MakeFolders(const std::string& path) {
  for (std::size_t at = path.find('\\', 3); at != std::string::npos; at = path.find('\\', at + 1))
    MakeFolder(path.substr(0, at));
}

// The fixture league written once and copied into each folder.
inline void CopyFixtureLeague(const std::vector<std::string>& folders) {
  WriteFixtureLeague();
  const std::map<std::string, std::string> files = LeagueFolderFiles();
  for (const std::string& folder : folders) {
    MakeFolders(folder);
    for (const auto& [name, bytes] : files) WriteFileBytes(folder + name, bytes);
  }
}

struct RosterTextPlayer {
  std::string Uniform, Name, Code, Age, Height, Weight, College;
};

inline std::string RosterTextBlock(const RosterTextPlayer& p) {
  return p.Uniform + "\r\n" + p.Name + "\r\n" + p.Code + "\r\nx\r\n" + p.Age + "\r\n" + p.Height + "\r\n" + p.Weight +
         "\r\n" + p.College + "\r\n\r\n\r\n\r\n";
}

// Writes the roster text file of a location.
inline void WriteRosterText(const std::string& location, const std::vector<RosterTextPlayer>& players) {
  const std::string folder = ProviderFolder(ProjectionRosterFolderName);
  MakeFolders(folder);
  std::string text;
  for (const RosterTextPlayer& p : players) text += RosterTextBlock(p);
  WriteFileBytes(folder + location + ".txt", text);
}

}  // namespace gv::test
