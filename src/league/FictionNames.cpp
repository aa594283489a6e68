/*
 * Keeps the list of city names in FictionNames.FictionalCities, filled from a text file in the
 * program folder. LoadFictionNameLists is the entry point: it builds the path, creates a missing
 * file from the built-in names, then splits the file's text into trimmed lines.
 */
#include "league/FictionNames.h"

#include "league/DataTree.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace gv {

FictionNamesState FictionNames;

const std::vector<std::string>& BuiltInFictionalCities() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for callers.
  static const std::vector<std::string> cities = {
      "Ardenmoor",   "Bellhaven",   "Brackenford", "Caldermere",  "Coldwater Bay", "Dunmarrow",
      "Elmsworth",   "Fallowmere",  "Glenbarrow",  "Harrowgate",  "Ironvale",      "Juniper Falls",
      "Kestrelton",  "Larkspur",    "Marrowdale",  "Northwick",   "Oakhollow",     "Pennridge",
      "Quarry Hill", "Ravenholt",   "Saltmarsh",   "Thornbury",   "Umberlee",      "Vantor",
      "Westerfold",  "Wrenfield",   "Yarrowby",    "Zephyr Point", "Ashcombe",     "Briarwood",
      "Cinderton",   "Drumlin",     "Eastmoor",    "Foxbarrow",   "Greyhaven",     "Hollinsby",
  };
  return cities;
}

namespace {

std::string CitiesFilePath() {
  std::string folder = ProgramFolderOrCurrent();
  if (!EndsWith(folder, "\\")) folder += "\\";
  return folder + FictionalCitiesFileName;
}

}  // namespace

void LoadFictionNameLists() {
  const std::string path = CitiesFilePath();
  if (!FileExists(path)) {
    std::string text;
    for (const std::string& city : BuiltInFictionalCities()) text += city + "\r\n";
    // A program folder that cannot be written still gets the built-in list.
    WriteFileBytes(path, text);
  }
  const std::string text = ReadFileBytes(path).value_or(std::string());
  // Cleared first, so a second load replaces the names instead of appending them again.
  FictionNames.FictionalCities.clear();
  std::string line;
  // Runs one step past the text so that a last line without a line break is still stored. In
  // "Vantor\r\nDrumlin" the \r ends the first name, the \n ends an empty line that is skipped, and
  // the end of the text closes "Drumlin".
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
      const std::string city = Trim(line);
      if (!city.empty()) FictionNames.FictionalCities.push_back(city);
      line.clear();
    } else {
      line += text[i];
    }
  }
}

}  // namespace gv
