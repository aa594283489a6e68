#pragma once
// The made-up names fictional teams are given: a list of cities of the program's own
// invention, one a line in "FbFictionalCities.txt" in the program folder. The file is written
// from the built-in list when it is missing, so the user may edit or extend it.
#include <string>
#include <vector>

namespace gv {

inline constexpr const char* FictionalCitiesFileName = "FbFictionalCities.txt";

struct FictionNamesState {
  std::vector<std::string> FictionalCities;  // trimmed, none empty, in the file's order
};

extern FictionNamesState FictionNames;

// The built-in city list.
const std::vector<std::string>& BuiltInFictionalCities();

// Reads the list into FictionalCities at the settings' start-up, writing the file from the
// built-in list when it is missing.
void LoadFictionNameLists();

}  // namespace gv
