#pragma once
// The offence spreadsheet ("Computer Offense"): the run percentage and the five formation
// slots of all 28 situations of one plan on one screen, edited as texts and list rows and
// stored only by "Save". Row i of the sheet: 1st down uses rows 0..6 for to-go buckets
// 1..7; down d of 2..4 uses row 7d - bucket, so each later down runs from long to short.
#include <array>
#include <string>
#include <vector>

namespace gv {

struct OffenseSpreadsheetState {
  // The team whose plan the sheet edits; the editor sets it before opening the sheet.
  int Team = 0;
  std::string Caption;
  std::array<std::string, 28> RunText;
  // The chosen row of each formation combo (slot k at k - 1), -1 none.
  std::array<std::array<int, 5>, 28> SlotRows{};
  std::array<std::string, 28> ToGoText;
  std::vector<std::string> FormationItems;
};
extern OffenseSpreadsheetState OffenseSpreadsheet;

// The sheet row of a down 1..4 and to-go bucket 1..7.
int OffenseSpreadsheetRow(int down, int bucket);

// Activation: the caption (the team's city and " Offensive Game Plan"), then the display.
void OffenseSpreadsheetActivate();
// Fills every row from the plan (FbCoachComputerOffenseSpreadsheet.DisplayOffense).
void OffenseSpreadsheetDisplay();
// "Save": every run text must read 0..100; one that does not gives "Invalid Run
// Percentage!" once and nothing is stored (false: the sheet stays open). Otherwise every
// row is stored, the run share rounded to the nearest whole number, a half to even.
bool OffenseSpreadsheetSave();
// "Cancel": asks "Cancel Edits?"; true when the sheet hides (nothing stored).
bool OffenseSpreadsheetCancel();

}  // namespace gv
