#pragma once
// Pieces the play boxes share: the box's list rows, its visibility, and the formulas run as
// estimates for a row.
#include <string>

#include "coaching/OffensePanelHelpers.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/PassResult.h"
#include "engine/formulas/RunFormula.h"
#include "session/GameWindowState.h"
#include "platform/Dice.h"

namespace gv::panel {

// Empties the box's list.
inline void ClearPlayList() {
  Control("PlayList").Items.clear();
  Control("PlayList").ListIndex = -1;
  GameWindow.PlayListRowCount = 0;
}
inline void AddPlayRow(const std::string& row) {
  Control("PlayList").Items.push_back(row);
  GameWindow.PlayListRowCount = static_cast<int32_t>(Control("PlayList").Items.size());
}
// Places the box over the play-list area, as wide as it. The box opens as a panel over the
// play labels and lists: a box shorter than the area, centred down it, would leave the headings
// and list rows along its edges half covered, so it covers the area whole, and what it shows
// inside is laid out from its height.
inline FormControl& PlacePlayBox() {
  const FormControl& area = Control("OffLabelPicture");
  FormControl& box = Control("PlayListBox");
  box.Width = area.Width;
  box.Height = area.Height;
  box.Left = area.Left;
  box.Top = area.Top;
  return box;
}
// Stacks the column headings and the list under the box's header, as wide as it.
inline void StackPlayListUnder(const FormControl& header) {
  FormControl& columns = Control("PlayListHeader");
  columns.Left = header.Left;
  columns.Width = header.Width;
  columns.Top = header.Top + header.Height;
  FormControl& list = Control("PlayList");
  list.Left = header.Left;
  list.Width = header.Width;
  list.Top = columns.Top + columns.Height;
}
inline void ShowPlayBox(bool visible) {
  Show("PlayListBox", visible);
  GameWindow.PlayListBoxVisible = visible;
}

// The run formula's estimate for roster slot p of the offence with `average` yards a carry;
// its draws come from the display's dice.
inline void RunEstimate(int p, double average) {
  DrawFromPresentationScope display;
  Game.PlayAnalysisActive = 1;
  ComputeRunYards(average, Real(p).RushLong);
}
// The pass formula's estimate of the call with the passer's (roster slot) real line.
inline void PassEstimate(int passer) {
  DrawFromPresentationScope display;
  Game.PlayAnalysisActive = 1;
  const PlayerSeasonStats& line = Real(passer);
  double attempts = line.PassAttempts, completions = line.PassCompletions, interceptions = line.PassInterceptions;
  double rushes = line.RushAttempts, sacked = line.TimesSacked;
  std::string call = Game.OffensePlayCall;
  ComputePassResult(attempts, completions, interceptions, rushes, sacked, call);
}

}  // namespace gv::panel
