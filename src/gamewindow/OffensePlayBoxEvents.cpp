/*
 * Turns clicks on the play lists into calls on the play box. Both kinds of list first pass the
 * internet turn check and then a shared row lookup, so a stale or missing selection ends the
 * handler before any state changes. A play list hands its row on through the pick mode and the
 * chosen call text, which are set before the labels are rebuilt.
 */
#include "gamewindow/OffensePlayBoxEvents.h"

#include <string>

#include "coaching/OffensePlayBox.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "session/OffensePanelState.h"
#include "internet/InternetPlay.h"
#include "league/ProgramSettings.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Null means a missing list, an empty one or a ListIndex outside the rows, such as -1; text is
// then left untouched.
const FormControl* PickedRow(const char* name, int index, std::string& text) {
  const FormControl* list = GameForm.Find(name, index);
  if (list == nullptr || list->Items.empty()) return nullptr;
  if (list->ListIndex < 0 || list->ListIndex >= static_cast<int>(list->Items.size())) return nullptr;
  text = list->Items[list->ListIndex];
  return list;
}

bool PicksOnDoubleClick() { return ProgramSettings.SelectOffensivePlayFromList == 1; }

}  // namespace

void PlayCallListClick(int k) {
  if (!InternetTurnAllowsAction()) return;
  std::string text;
  if (PickedRow("PlayCallList", k, text) == nullptr) return;
  GameForm.At("PlayerPictureBox").Visible = false;
  GameWindow.CallPickMode = "PLAY";
  OffensePanel.ChosenPlayCallText = text;
  SetPlayNameLabels();
}

void PlayListClick() {
  if (!InternetTurnAllowsAction()) return;
  std::string text;
  const FormControl* list = PickedRow("PlayList", 0, text);
  if (list == nullptr) return;
  // ListIndex counts from 0 and the notes from 1, so the top row reads note 1.
  const int row = list->ListIndex + 1;
  if (row <= MaxAnalysisRows) {
    const std::string& note = GameWindow.AnalysisRowNotes[row];
    if (!note.empty()) GameForm.At("PlayHelpLabel").Caption = " " + note + " ";
  }
  if (!PicksOnDoubleClick()) {
    SelectPlayFromList();
    return;
  }
  // A blocked row beeps at once; picking it (double click) beeps again only then.
  if (EndsWith(RTrim(text), std::string(10, '-'))) Beep();
}

void PlayListDoubleClick() {
  if (!InternetTurnAllowsAction()) return;
  std::string text;
  if (PickedRow("PlayList", 0, text) == nullptr || !PicksOnDoubleClick()) return;
  SelectPlayFromList();
}

}  // namespace gv
