#pragma once
// The roster grid's tabs: the redraw driver builds the header row of the selected tab, the
// row filler walks the team's players once (display name, position codes, status text, the
// hiding of unavailable players) and lets the tab's view fill each row, and the finishing
// hides optional columns, sorts by the tab's remembered column and fits the widths.
//
// A view is a row rule: given the player examined it says whether he gets a row and writes
// his sort key, his position text and the cells from column 6 on. Every tab that lists
// players has a view; the Team, Stats and History tabs have none and get no rows.
#include <string>
#include <vector>

#include "league/PlayerRecords.h"

namespace gv {

// What the row filler has worked out for the player examined, read by the views.
struct RosterRowContext {
  int Slot = 0;      // team slot
  int Player = 0;    // roster slot 1..100
  std::string Tab;   // caption of the selected tab, upper-cased
  std::string DurabilityMark;  // "-", "+" or empty
  std::string OffensePosition, DefensePosition, SpecialPosition;
  int GameNumber = 0;  // ScratchIntA
  const PlayerSeasonStats* Stats = nullptr;  // line of the statistics set shown
  bool HideRealStats = false;
};

// What a view writes for one row: the sort key, the position text of column 3 and the cells
// from column 6 to the last (Cells[c] is column c; columns 0 to 5 are the filler's).
struct RosterViewRow {
  long long Key = 0;
  std::string Position;
  std::vector<std::string> Cells;
  bool OwnName = false;  // the view writes the name of column 4 itself (Name)
  std::string Name;
};

struct RosterView {
  const char* Caption;                 // upper-cased tab caption
  int Columns;                         // column count of the grid
  std::vector<const char*> Headers;    // headers of columns 6 onward
  bool (*Fill)(const RosterRowContext&, RosterViewRow&);  // false: no row
  std::vector<int> Widths = {};        // widths of columns 6 onward before scaling; -1 keeps
};

// The cell texts the views share.
namespace rostercell {
std::string N(long long n);        // decimal text
std::string NonZero(long long n);  // decimal text, empty for 0
std::string Durability(const RosterRowContext& row);  // durability and its mark
std::string Salary(const RosterRowContext& row);
// A share of a count as a percentage, or an average, in a number picture (0 over 0 is 0).
std::string Ratio(double part, double whole, const char* picture, double scale = 1);
}  // namespace rostercell

// The views of the defensive, special-teams, Play and ALL tabs; nullptr for other captions.
const RosterView* DefenseAndKickingViewOf(const std::string& caption);
// The views of the usage-penalty tabs; nullptr for other captions.
const RosterView* UsageViewOf(const std::string& caption);

// The view of an upper-cased caption; nullptr for a tab whose view is not built.
const RosterView* RosterViewOf(const std::string& caption);

// The passer rating of a line: the professional four-part rating rounded to one decimal, or
// for a college team the efficiency rating; 0 without attempts.
double RosterPasserRating(int attempts, int completions, int yards, int touchdowns, int interceptions,
                          bool college);
// Rushing attempts, times sacked, receptions, interceptions and both kinds of returns.
int RosterTouches(const PlayerSeasonStats& s);
// A rating with "10+" above 10.
std::string TenPlus(int rating);

// The status text of roster slot p of the current slot (the rules of every roster tab; the
// starter mark depends on the tab caption, upper-cased).
std::string RosterStatusText(int p, const std::string& tab);

// Fills the roster grid's rows for the selected tab and finishes the grid.
void FillRosterGridRows(const std::string& pass = "");

}  // namespace gv
