/*
 * Holds the abbreviation table, builds a sorted two-column grid from it and turns that grid into a
 * printed report. LoadSymbolKeyGrid copies the pairs through LoadListXandY into the two hidden
 * lists, then into the grid, skipping repeats. SymbolKeyReportLines and PrintSymbolKey only read
 * the grid, so it has to be loaded before they are called. All steps share the one SymbolKey
 * state, which UnloadSymbolKey resets.
 */
#include "reports/SymbolKey.h"

#include "league/DataTree.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"

namespace gv {

// Starts out empty with Loaded false; nothing is filled until LoadSymbolKeyGrid runs.
SymbolKeyState SymbolKey;

// The order matters: where two entries clash, LoadSymbolKeyGrid keeps the earlier one. The table
// is built on the first call and lives until the program ends, so the returned reference stays
// valid.
const std::vector<std::pair<const char*, const char*>>& SymbolKeyPairs() {
  static const std::vector<std::pair<const char*, const char*>> pairs = {
      {"ST", "Starter"},
      {"G#-#", "First and last games available for the team. Example, G1-7 indicates player is available games 1 through 7."},
      {"m%", "Player fatigue meter level if less than 100%. Example, m95% indicates player is at 95% of full strength. Penalties start below 80%"},
      {"S", "Short yardage rushing"},
      {"B", "Breakaway rushing"},
      {"Flex", "Flexible formation. Offensive and defensive lineups 1 and 2 may be set to any formation."},
      {"Att", "Attempts"},
      {"Cmp", "Completions"},
      {"TD", "Touchdowns"},
      {"Int", "Interceptions"},
      {"C%", "Completion percentage"},
      {"TD%", "Touchdown percentage"},
      {"I%", "Interception percentage"},
      {"Rate", "Rating"},
      {"Y/A", "Yards per attempt"},
      {"Y/C", "Yards per completion"},
      {"Lg", "Long"},
      {"10, 10+", "Gains of 10 or longer"},
      {"25, 25+", "Gains of 25 or longer"},
      {"50, 50+", "Gains of 50 or longer"},
      {"Avg", "Average"},
      {"Pre", "Quarterback pressure rating (1-10). "},
      {"Aud", "Quarterback audible rating (1-10)."},
      {"Blk", "Overall blocking rating (average of Run and Pass block ratings. "},
      {"Wrk, Work", "Workhorse rating. Average yardage added to ball carrier when another runner is keyed."},
      {"Route", "Best route distances for a receiver. Short (S), Medium (M), Long(L), Bomb(B)."},
      {"KR", "Kick Returns"},
      {"PR", "Punt Returns"},
      {"Dp, Drop", "Dropped reception attempts"},
      {"F, Fmb", "Fumbles"},
      {"F%", "Fumble percentage"},
      {"Sty, Style", "Rushing style. Balanced (B), Inside(I), Outside (O), End Runs (E), Quarterback Runs (Q)."},
      {"Hur", "Hurries"},
      {"Defl", "Deflections"},
      {"FF", "Forced fumbles"},
      {"Stf", "Stuffs, tackles for loss."},
      {"Rec", "Catch rating."},
      {"Inj-", "Injured, games to miss."},
      {"G", "Games played"},
      {"LS", "Long snapper"},
      {"Holder", "Holder on place kicks"},
      {"ST-1, ST-2, St-3, ST-4", "Special teams gunner rating"},
      {"RAC", "Run after catch rating"},
      {"Dbl", "Average complete percentage reduction when double covered"},
      {"Dur", "Durability rating. Multi-game injury rating (1-10) and in-game rating (-weak, average, or +strong). "},
      {"Pen", "Penalty rating (-more, average, or +fewer)"},
      {"KO", "Average kickoff distance"},
      {"Ret", "For kickers, +/- adjustment to opponent kick returns."},
      {"BK", "Punts blocked"},
      {"Pace", "Current usage pace for a passer, receiver, or ball barrier."},
      {"Trick Run Penalty", "Runner will be downgraded on rushing plays."},
      {"Key", "Additional yardage subtracted when runner is keyed."},
      {"O", "Out for the game."},
      {"D", "Doubtful for the next game."},
      {"Q", "Questionable for the next game."},
      {"P", "Probable for the next game."},
      {"IA", "Inactive"},
      {"SG", "Shotgun"},
      {"PA", "Play Action"},
      {"RO", "Roll Out"},
      {"A", "Audible"},
      {"RB", "Running Back. RB wide if listed in play-by-play."},
      {"RS", "Run Safe"},
      {"SI", "Stay in"},
      {"HO", "Head out"},
      {"TO", "Timeout"},
      {"OB", "Out of bounds"},
      {"ND", "No dump off"},
      {"NS", "No scramble"},
      {"PBK", "Extra pass blocking"},
      {"L", "Left"},
      {"R", "Right"},
      {"Ll", "Line left"},
      {"Lr", "Line right"},
      {"Li", "Line inside"},
      {"Lo", "Line outside"},
      {"t", "Tight coverage"},
      {"l", "Loose coverage"},
      {"s", "Short coverage"},
      {"d", "Deep coverage"},
      {"m", "Man coverage"},
      {"z", "Zone coverage"},
      {"A", "Aggressive defense"},
      {"C", "Conservative defense"},
  };
  return pairs;
}

// Appends without clearing, so a second call would double both lists; LoadSymbolKeyGrid empties
// them first. Both lists grow in the same pass, which keeps entry k of one beside entry k of the
// other.
void LoadListXandY() {
  for (const auto& [abbreviation, description] : SymbolKeyPairs()) {
    SymbolKey.ListX.emplace_back(abbreviation);
    SymbolKey.ListY.emplace_back(description);
  }
}

void LoadSymbolKeyGrid() {
  // A second showing keeps the grid as it is. Only UnloadSymbolKey, by resetting Loaded, makes the
  // next call fill it again.
  if (SymbolKey.Loaded) return;
  SymbolKey.Loaded = true;
  SymbolKey.ListX.clear();
  SymbolKey.ListY.clear();
  LoadListXandY();
  GridData& grid = SymbolKey.Grid;
  // Starts with no rows at all, since each accepted pair adds its own row below.
  grid = GridData(0, 2);
  grid.FixedRows = 0;
  grid.FixedCols = 1;
  for (std::size_t k = 0; k < SymbolKey.ListX.size(); ++k) {
    const std::string& abbreviation = SymbolKey.ListX[k];
    const std::string& description = SymbolKey.ListY[k];
    bool seen = false;
    // A match in either column is enough to skip the pair, and letter case does not count. "A" for
    // "Audible" comes first, so the later "A" for "Aggressive defense" adds no row; "l" is
    // likewise taken as a repeat of "L".
    for (int r = 0; r < grid.Rows() && !seen; ++r)
      seen = EqualNoCase(Trim(grid.Text(r, 0)), abbreviation) || EqualNoCase(Trim(grid.Text(r, 1)), description);
    if (seen) continue;
    grid.SetRows(grid.Rows() + 1);
    grid.SetText(grid.Rows() - 1, 0, abbreviation);
    grid.SetText(grid.Rows() - 1, 1, description);
  }
  // Sorted only after the last pair is in, so which of two clashing pairs stays depends on the
  // table's order and not on the alphabet.
  grid.Sort(0, GridSort::GenericAscending);
}

// Assigning a fresh state drops the lists and the grid together with the Loaded mark.
void UnloadSymbolKey() { SymbolKey = SymbolKeyState{}; }

std::vector<std::string> SymbolKeyReportLines() {
  ReportText text;
  {
    // The composer writes into text, so its block closes before text is returned.
    LineComposer out(text);
    out.Put(SymbolKeyCaption).EndLine();
    out.EndLine();
    const GridData& grid = SymbolKey.Grid;
    for (int r = 0; r < grid.Rows(); ++r) {
      out.Put(grid.Text(r, 0)).Tab(23).Put(grid.Text(r, 1)).EndLine();
      const int printed = r + 1;
      // The row index starts at 0, so r = 4 is the fifth printed row and gets the first empty line
      // after it.
      if (printed % 5 == 0 && printed <= 110) out.EndLine();
    }
  }
  return text;
}

void PrintSymbolKey() {
  // If the file can't be written, nothing is shown and the report kind stays as it was. The grid
  // is not loaded here: an empty one prints just the title and the empty line.
  if (!WriteShownReportFile(SymbolKeyReportLines())) return;
  Report.ReportKind = "DATABASE";
  StatReportXXX();
}

}  // namespace gv
