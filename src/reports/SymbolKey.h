#pragma once
// The symbol key "Gridvane Key": the abbreviations and symbols of the program's screens and
// reports with what they mean, as a two-column grid sorted by abbreviation, and its printout
// through the report output.
#include <string>
#include <utility>
#include <vector>

#include "platform/Grid.h"

namespace gv {

inline constexpr const char* SymbolKeyCaption = "Gridvane Key";

struct SymbolKeyState {
  // The hidden lists: abbreviations and their descriptions, entry k of one with entry k of
  // the other.
  std::vector<std::string> ListX;
  std::vector<std::string> ListY;
  // Column 0 the abbreviation, column 1 the description; no fixed row.
  GridData Grid{0, 2};
  bool Loaded = false;  // the grid is filled once per window object
};
extern SymbolKeyState SymbolKey;

// The 84 pairs as the program ships them (texts exactly as stored).
const std::vector<std::pair<const char*, const char*>>& SymbolKeyPairs();
// Appends the 84 pairs to ListX and ListY.
void LoadListXandY();
// Fills the grid once: every pair whose abbreviation or description is not already in it
// (letter case ignored), sorted on the abbreviation by the grid's generic sort.
void LoadSymbolKeyGrid();
// Forgets the grid (the window object is gone).
void UnloadSymbolKey();
// The printout's lines: the title, an empty line, one line a row (the description from
// column 23) and an empty line after every fifth row.
std::vector<std::string> SymbolKeyReportLines();
// Writes the printout to "TEMPGRV.TXT" and shows it under the report kind "DATABASE".
void PrintSymbolKey();

}  // namespace gv
