#include "draft/DraftOrderWindow.h"

#include <algorithm>

#include "draft/DraftSettings.h"
#include "league/DataTree.h"
#include "league/DraftLog.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "league/WindowLook.h"
#include "platform/Dice.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/WeekReports.h"

namespace gv {

DraftOrderWindowState DraftOrderWindow;

namespace {

constexpr int HeaderColumnTwips = 1000;
constexpr int RoundColumnTwips = 3200;
// The random order gives up drawing for a slot after this many tries and takes the first team
// not yet placed.
constexpr int RandomDrawLimit = 1000;

// The rounds the grid and the tools work on: the stored count, at most 50.
int UsedRounds() { return DraftFields::RoundsInUse(); }
int PickSlots() { return std::min(DraftRun.SharedTeamCount, DraftSlotLimit); }

std::string Location(int team) {
  return team >= 1 && team <= MaxTeamNumber ? RTrim(League.TeamCityNames[team]) : std::string();
}

// The slot of round r that a round-1 slot s maps to.
int SlotInRound(int s, int r) {
  return DraftFields::LoopStyle() && r % 2 == 0 ? DraftRun.SharedTeamCount + 1 - s : s;
}

}  // namespace

void ReadDraftStateRecord() {
  RecordFile file(LeagueFilePath(DraftLogFileName), DraftState::FileRecordLength);
  file.ReadRecord(1, DraftLog.DraftSettings);
  ChDir(Folders.ProgramFolder);
}

bool WriteDraftStateRecord() {
  // One save: a failure leaves the record as it was. A write inside another save (a change of
  // the general managers window that saves a team too) leaves the telling to that save.
  const bool outermost = !InSaveTransaction();
  SaveTransaction save(Folders.LeagueFolder);
  std::string path;
  bool written = false;
  {
    RecordFile file(LeagueFilePath(DraftLogFileName), DraftState::FileRecordLength);
    path = file.Path();
    written = file.IsOpen() && file.WriteRecord(1, DraftLog.DraftSettings) && file.Flush();
  }
  ChDir(Folders.ProgramFolder);
  if (written) {
    written = save.Commit();
  } else {
    save.Rollback();
  }
  if (written || !outermost) return written;
  ShowMessage("The draft's changes have not been saved: " +
                  FailedSaveTale(save, "the draft log " + path + " could not be written.", "The draft log is as it was.",
                                 "The draft log's files"),
              "Draft Log", MsgButtons::Ok, MsgIcon::Exclamation);
  // Memory follows the file.
  ReadDraftStateRecord();
  return false;
}

void DraftOrderActivate() {
  DraftOrderWindowState& W = DraftOrderWindow;
  W.Grid.BackColorFixed = static_cast<int32_t>(WindowLook.MainCommandBackColor);
  W.Grid.ForeColorFixed = static_cast<int32_t>(WhiteColor);
  ReadDraftStateRecord();
  BuildActiveTeamNumbers();
  W.TeamListItems.clear();
  for (int i = 1; i <= DraftRun.SharedTeamCount; ++i) W.TeamListItems.push_back(RTrim(League.TeamCityNames[DraftRun.ActiveTeamNumbers[i]]));
  const int rounds = DraftFields::Rounds();
  // The stored rounds are shown as they are: nothing is written for them.
  W.RoundsListIndex = rounds >= 1 && rounds <= DraftRoundLimit ? rounds : 0;
  const int style = DraftFields::DraftStyle();
  W.StyleChoice = style == LoopDraftStyle || style == StandardDraftStyle ? style : 0;
  DraftOrderDisplayGrid();
}

void DraftOrderDisplayGrid() {
  GridData& g = DraftOrderWindow.Grid;
  const int slots = PickSlots(), rounds = UsedRounds();
  g.SetRows(slots + 1);
  g.SetCols(rounds + 1);
  g.Clear();
  g.SetColWidth(0, HeaderColumnTwips);
  for (int s = 1; s <= slots; ++s) g.SetText(s, 0, "Pick " + std::to_string(s));
  for (int r = 1; r <= rounds; ++r) {
    g.SetColWidth(r, RoundColumnTwips);
    g.SetText(0, r, "Round " + std::to_string(r));
    for (int s = 1; s <= slots; ++s) {
      g.SetText(s, r, DraftFields::DraftPicksMade(s, r) != 0 ? PickText(s, r) : Location(DraftFields::PickOwner(s, r)));
    }
  }
}

void DraftOrderChooseTeam(int row) {
  DraftRun.PickedTeam = row >= 0 && row < DraftRun.SharedTeamCount ? DraftRun.ActiveTeamNumbers[row + 1] : 0;
}

void DraftOrderChooseRounds(int rounds) {
  if (rounds < 1 || rounds > DraftRoundLimit) return;
  DraftOrderWindow.RoundsListIndex = rounds;
  DraftFields::Rounds() = static_cast<uint8_t>(rounds);
  if (!WriteDraftStateRecord()) {
    // Not saved (told): the window shows the draft as the file holds it.
    const int stored = DraftFields::Rounds();
    DraftOrderWindow.RoundsListIndex = stored >= 1 && stored <= DraftRoundLimit ? stored : 0;
    const int style = DraftFields::DraftStyle();
    DraftOrderWindow.StyleChoice = style == LoopDraftStyle || style == StandardDraftStyle ? style : 0;
  }
  DraftOrderDisplayGrid();
}

void DraftOrderChooseStyle(int style) {
  if (style != LoopDraftStyle && style != StandardDraftStyle) return;
  DraftOrderWindow.StyleChoice = style;
  DraftFields::DraftStyle() = static_cast<uint8_t>(style);
}

void DraftOrderGridClick(int row, int col) {
  if (row < 1 || col < 1 || row > PickSlots() || col > UsedRounds()) return;
  DraftRunState& D = DraftRun;
  const int s = row, r = col;
  D.CurrentPickSlot = s;
  D.CurrentDraftRound = r;
  // The pick clicked is the grid's current cell: it stays highlighted over the redraw.
  DraftOrderWindow.Grid.Row = row;
  DraftOrderWindow.Grid.Col = col;
  if (DraftFields::DraftPicksMade(s, r) != 0) {
    const std::string text = PickText(s, r);
    if (ShowMessage("Cancel This Selection?", text, MsgButtons::YesNo) != MsgAnswer::Yes) return;
    DraftFields::DraftPicksMade(s, r) = 0;
    SetPickText(s, r, "");
    if (!SaveDraftLog()) {
      // The failed save has named its file and why: the pick stands, as on disk.
      LoadDraftLog();
      DraftOrderDisplayGrid();
      return;
    }
    DraftOrderDisplayGrid();
    const std::string released = RTrim(text) + " now needs to be released from his roster.";
    ShowMessage(released, released, MsgButtons::Ok);
    return;
  }
  if (D.PickedTeam == 0) {
    ShowMessage("You must select a team to enter.", "You must select a team to enter.", MsgButtons::Ok);
    return;
  }
  DraftFields::DraftPickOwners(s, r) = static_cast<uint8_t>(D.PickedTeam);
  if (r == 1 && ShowMessage("Fill this selection for every round?", "Fill this selection for every round?",
                            MsgButtons::YesNo) == MsgAnswer::Yes) {
    for (int later = 2; later <= UsedRounds(); ++later) {
      const int slot = SlotInRound(s, later);
      if (slot < 1 || slot > DraftSlotLimit || DraftFields::DraftPicksMade(slot, later) != 0) continue;
      DraftFields::DraftPickOwners(slot, later) = static_cast<uint8_t>(D.PickedTeam);
    }
  }
  DraftOrderDisplayGrid();
}

void DraftOrderClear() {
  if (ShowMessage("Clear all draft positions?", "Clear all draft positions?", MsgButtons::YesNo) != MsgAnswer::Yes) return;
  for (int r = 1; r <= UsedRounds(); ++r)
    for (int s = 1; s <= DraftSlotLimit; ++s) {
      DraftFields::DraftPickOwners(s, r) = 0;
      DraftFields::DraftPicksMade(s, r) = 0;
      SetPickText(s, r, "");
    }
  // A failed save has named its file and why; the load puts memory back to the file.
  (void)SaveDraftLog();
  LoadDraftLog();
  DraftOrderDisplayGrid();
  DraftRun.PickedTeam = 0;
}

void DraftOrderRandom() {
  const int n = PickSlots();
  for (int r = 1; r <= UsedRounds(); ++r)
    for (int s = 1; s <= n; ++s)
      if (DraftFields::DraftPicksMade(s, r) != 0) {
        ShowMessage("The draft has already begun!", "The draft has already begun!", MsgButtons::Ok);
        return;
      }
  // Without rounds the grid has no column to show an order in: the user is told what to do.
  if (UsedRounds() == 0) {
    ShowMessage("Choose the number of rounds in the Rounds list first!", "Set Random Draft Order", MsgButtons::Ok);
    return;
  }
  if (ShowMessage("Create random draft order?", "Create random draft order?", MsgButtons::YesNo) != MsgAnswer::Yes) return;
  for (int r = 1; r <= DraftRoundLimit; ++r)
    for (int s = 1; s <= DraftSlotLimit; ++s) DraftFields::DraftPickOwners(s, r) = 0;
  std::vector<bool> placed(static_cast<std::size_t>(MaxTeamNumber) + 1, false);
  for (int s = 1; s <= n; ++s) {
    int team = 0;
    for (int tries = 0; tries < RandomDrawLimit && team == 0; ++tries) {
      const int drawn = DraftRun.ActiveTeamNumbers[RandomRoll(n)];
      if (!placed[static_cast<std::size_t>(drawn)]) team = drawn;
    }
    for (int i = 1; team == 0 && i <= n; ++i)
      if (!placed[static_cast<std::size_t>(DraftRun.ActiveTeamNumbers[i])]) team = DraftRun.ActiveTeamNumbers[i];
    placed[static_cast<std::size_t>(team)] = true;
    for (int r = 1; r <= DraftRoundLimit; ++r) DraftFields::DraftPickOwners(SlotInRound(s, r), r) = static_cast<uint8_t>(team);
  }
  DraftOrderDisplayGrid();
  DraftRun.PickedTeam = 0;
}

void DraftOrderPrint() {
  const GridData& g = DraftOrderWindow.Grid;
  std::vector<std::string> lines;
  for (int c = 1; c < g.Cols(); ++c) {
    for (int row = 0; row < g.Rows(); ++row) {
      const std::string prefix = row == 0 ? std::string(3, ' ') : PadField(std::to_string(row), 3);
      lines.push_back(prefix + "  " + g.Text(row, c));
    }
    lines.emplace_back();
  }
  if (!WriteShownReportFile(lines)) return;
  Report.ReportKind.clear();
  StatReportXXX();
}

void DraftOrderOk() { (void)WriteDraftStateRecord(); }  // a failure is told by the write

}  // namespace gv
