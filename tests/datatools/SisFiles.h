/*
 * Builds the text of a provider file from a few named values and writes it to the provider folder.
 * SisHeadings fixes the column order for both the heading line and the rows, so the two always
 * match; SisFileText joins them, and WriteSisFile puts a text on disk. A test names only the
 * values it cares about.
 */
#pragma once
// Small SIS provider files written by the tests: the player file's 97 headings and rows built
// from the values a test names (every other numeric field 0).
#include <map>
#include <string>
#include <vector>

#include "datatools/DataTools.h"
#include "platform/Paths.h"

namespace gv::test {

inline const std::vector<std::string>& SisHeadings() {
  static const std::vector<std::string> headings = {
      "PlayerId", "Team", "LastName", "FirstName", "Position", "Games", "GamesStarted", "Age", "Year", "Jersey",
      "Height", "Weight", "DebutYear", "College", "DraftYear", "DraftRound", "DraftPick", "OffPlays", "DefPlays",
      "STPlays", "Fumb", "ForcedFum", "FumRec", "FumRecTD", "Rush_Att", "Rush_Yd", "Rush_TD", "Rush_Lg", "Rec_Rec",
      "Rec_Drops", "Rec_Yd", "rec_YAC", "Rec_Lg", "Rec_TD", "Pass_Att", "Pass_Comp", "Pass_Int", "Pass_Yd",
      "Pass_Lg", "Pass_TD", "Times_Sacked", "SoloTackles", "AssistedTackles", "Stuffs", "Sacks", "Pass_Defensed",
      "Int", "Int_RetYd", "Int_RetLg", "Int_RetTD", "K_Ret", "K_RetYd", "K_RetLg", "K_RetTD", "P_Ret", "P_RetYd",
      "P_RetLg", "P_RetFairCatch", "P_RetTD", "Xpt_Att", "Xpt_Made", "FG_Att", "FG_Made", "FG0FGA", "FG0FGM",
      "FG20FGA", "FG20FGM", "FG30FGA", "FG30FGM", "FG40FGA", "FG40FGM", "FG50FGA", "FG50FGM", "FGLg", "Punts",
      "PuntLg", "PuntBlck", "PuntTBack", "Punt_in20", "Punt_#Ret", "Punt_RetYd", "PuntYds", "Punt_RetLg",
      "Penalties", "QB_SnapsShotgun", "QB_SnapsPistol", "PositiveRuns", "Runs_10Yards", "Runs_25Yards",
      "Rec_25Yards", "Runs_50Yards", "Rec_50Yards", "Pass_25Yards", "Pass_50Yards", "Blitzes",
      "OppCompPercentage", "MissedTackles"};
  return headings;
}

using SisValues = std::map<std::string, std::string>;

// One line of the player file: the named values, the texts quoted, every other field 0.
inline std::string SisLine(const SisValues& values) {
  std::string line;
  for (const std::string& heading : SisHeadings()) {
    // An empty line marks the first field, which works because PlayerId puts down at least a 0
    // unless a test gives it an empty value.
    if (!line.empty()) line += ",";
    // A name that is not among the headings is never looked up, so a misspelt one changes nothing
    // and the field keeps its default.
    const auto it = values.find(heading);
    const bool text = heading == "Team" || heading == "LastName" || heading == "FirstName" ||
                      heading == "Position" || heading == "College";
    const std::string value = it != values.end() ? it->second : text ? "" : "0";
    // Text goes in unescaped, so a value must not hold a double quote.
    line += text ? "\"" + value + "\"" : value;
  }
  return line + "\r\n";
}

inline std::string SisHeadingLine() {
  std::string line;
  for (const std::string& heading : SisHeadings()) line += (line.empty() ? "" : ",") + heading;
  return line + "\r\n";
}

inline std::string SisFileText(const std::vector<SisValues>& rows) {
  std::string text = SisHeadingLine();
  for (const SisValues& row : rows) text += SisLine(row);
  return text;
}

// Writes a file of the SIS folder under the default source folder.
inline void WriteSisFile(const std::string& name, const std::string& text) {
  // Parents are made before their children, down to the provider folder.
  MakeFolder("C:\\tolvenmark-data");
  MakeFolder("C:\\tolvenmark-data\\football");
  MakeFolder("C:\\tolvenmark-data\\football\\sources");
  MakeFolder(SisProviderFolder());
  // The folder and the name are joined as they are, so the folder must end with its own separator.
  WriteFileBytes(SisProviderFolder() + name, text);
}

}  // namespace gv::test
