/*
 * Creates the shared defence panel and fills in its fixed texts, leaving lists that depend on the
 * game empty. It also keeps the marks of the multi-row lists, which grow on demand.
 */
#include "session/DefensePanelState.h"

namespace gv {

// The constructor reads the text arrays defined below. That works because they are
// constant-initialised, before any constructor runs; arrays filled at run time would have to come
// first.
DefensePanelState DefensePanel;

const char* const DefenseListItems[9] = {"Basic", "Run",    "Pass",         "Prevent",    "Goal Line",
                                         "Run -", "Pass -", "Pass - Short", "Pass - Long"};
const char* const CoverageListItems[7] = {"Man", "Tight Man", "Loose Man", "Custom Man", "Zone", "Short Zone", "Deep Zone"};
const char* const DoubledPassListItems[7] = {"Avg Pass", "vs Ave Pass", "Screen", "Short", "Medium", "Long", "Bomb"};

// A negative row is ignored. Choosing row 4 in an empty list makes five marks, rows 0 to 3
// unmarked.
void DefensePanelList::Choose(int row, bool on) {
  if (row < 0) return;
  if (row >= static_cast<int>(Chosen.size())) Chosen.resize(row + 1, false);
  Chosen[row] = on;
}

// Clears the marks but keeps their number.
void DefensePanelList::ClearChosen() {
  for (std::size_t k = 0; k < Chosen.size(); ++k) Chosen[k] = false;
}

DefensePanelState::DefensePanelState() {
  for (const char* t : DefenseListItems) DefenseList.Items.emplace_back(t);
  for (const char* t : CoverageListItems) CoverageList.Items.emplace_back(t);
  for (const char* t : DoubledPassListItems) DoubledPassList.Items.emplace_back(t);
  DoubledPassList.Tooltip = "Estimate results based on type of pass.";
  static const char* const labels[] = {"Basic", "Run", "Pass", "Prevent", "Goal Line"};
  for (int k = 0; k <= 4; ++k) DefLabel[k].Caption = labels[k];
  static const char* const line[] = {"I", "O", "L", "R"};
  static const char* const lineTips[] = {
      " Anticipate an inside run. ", " Anticipate an outside run. ",
      " Shift the line to the left, anticipating a run to the right. ",
      " Shift the line to the right, anticipating a run to the left. "};
  // Labels count from 1 and the texts from 0, so label 3 takes line[2], "L".
  for (int k = 1; k <= 4; ++k) {
    DefLinePlayLabel[k].Caption = line[k - 1];
    DefLinePlayLabel[k].Tooltip = lineTips[k - 1];
  }
  // Assigning a whole label resets its unlisted members to their defaults.
  CoverSpreadLabel[1] = {"I", " Defend against inside pass routes. "};
  CoverSpreadLabel[2] = {"O", "Defend against outside pass routes."};
  ShowCoverLabel[1] = {"S", "Show a TIGHT/SHORT coverage depth before the snap."};
  ShowCoverLabel[2] = {"N", "Show a NORMAL coverage depth before the snap."};
  ShowCoverLabel[3] = {"L", "Show a LOOSE\\DEEP coverage depth before the snap."};
  BlitzOptionLabel[1] = {"D", " Delay Blitzers "};
  BlitzOptionLabel[2] = {"S", " Show a fake blitz "};
  RunSupportCheck = {"Run___Support", " Bring safety close to the line for extra run support. "};
  // Starts switched off and hidden, with no warning text.
  MisMatchLabel = {"!", "", false, false};
  for (const char* t : {"By Rate", "By L/R"}) CbMatchList.Items.emplace_back(t);
  static const char* const prefs[] = {"vs Best CB", "vs CB", "vs Worst CB", "vs Best S",
                                      "vs S",       "vs Worst S", "vs LB", "Don't Cover"};
  // Each of the five receivers gets its own copy, so selections stay independent.
  for (int k = 1; k <= 5; ++k) {
    for (const char* t : prefs) CoverPrefList[k].Items.emplace_back(t);
    for (const char* t : {"Normal", "Tight", "Loose"}) CustomDepthList[k].Items.emplace_back(t);
  }
}

}  // namespace gv
