// The statistics page's share of the player window until its own builder lands: only the
// usage grid's head texts and widths (its values come from DisplayRatings), and no career
// record matched.
#include "players/PlayerWindowState.h"

namespace gv {

void DisplayStatGrids() {
  GridData& g = PlayerWindow.UsageGrid;
  g.SetRows(9);
  g.SetCols(3);
  g.FixedRows = 1;
  g.FixedCols = 1;
  g.ForeColorFixed = PlayerWindow.StatGridFixedFore;
  g.BackColorFixed = PlayerWindow.StatGridFixedBack;
  g.SetText(0, 0, "Usage");
  g.SetText(0, 1, "  Real");
  g.SetText(0, 2, "    Rep");
  const char* rows[] = {"Rushing", "Receiving", "Passing", "Kick Ret", "Punt Ret", "Punting", "Field Goals", "Games Missed"};
  for (int r = 1; r <= 8; ++r) g.SetText(r, 0, rows[r - 1]);
  g.SetColWidth(0, 1500);
  g.SetColWidth(1, 800);
  g.SetColWidth(2, 800);
  // The coach page's frames are hidden here; the coach fill shows them again.
  for (const char* n : {"UsageStatusFrame", "TargetFrame", "AutomaticRemoveLabel"})
    PlayerWindow.Controls.At(n).Visible = false;
}

// No career totals are loaded yet, so no player matches one.
void MatchCareerRecord() {}

}  // namespace gv
