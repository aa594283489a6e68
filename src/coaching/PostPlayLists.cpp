/*
 * Rebuilds the controls that change between plays: the formation list of the side about to call,
 * and the replay button. Which list is refilled follows Game.PlayboxState, and any other state
 * leaves both lists alone. Controls on the game form are looked up by name first, so a form
 * without them is skipped.
 */
#include "coaching/PostPlayLists.h"

#include "session/DisplayState.h"
#include "engine/GameState.h"
#include "session/DefensePanelState.h"
#include "session/GameFormModel.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/Texts.h"

namespace gv {

std::vector<std::string> PlatoonListRows(int side, bool offense) {
  const int count = offense ? OffenseFormationCount : DefenseFormationCount;
  const auto& names = offense ? Formations.OffenseFormationNames : Formations.DefenseFormationNames;
  std::vector<std::string> rows;
  rows.reserve(count);
  for (int k = 1; k <= count; ++k) {
    std::string row = names[k];
    if (k == 1 || k == 2) {
      const int table = PlannedFormation(k, side, offense);
      // A planned number outside 0..FormationTableCount falls back to the row's own formation
      // name.
      const std::string& base = table >= 0 && table <= FormationTableCount ? names[table] : names[k];
      row = PadField(base, 13) + (offense ? " Flx" : "Flx");
    }
    const int allowed = offense ? LeagueRules.OffenseFormationsAllowed[k] : LeagueRules.DefenseFormationsAllowed[k];
    // This comes after the flex naming, so a disabled row 1 or 2 loses its flex name too. The row
    // is still pushed, which keeps formation k at index k - 1.
    if (allowed == 0) row = std::string(99, '-');
    rows.push_back(std::move(row));
  }
  return rows;
}

void RefillPlatoonListAfterPlay() {
  if (Game.PlayboxState == "OFFENSE" && GameForm.Has("OffensePlatoonList")) {
    FormControl& list = GameForm.At("OffensePlatoonList");
    list.Items = PlatoonListRows(Game.OffenseSide, true);
    // Formations count from 1 and list rows from 0: formation 3 selects index 2, and a number
    // outside the list gives -1.
    list.ListIndex = Game.OffenseFormation >= 1 && Game.OffenseFormation <= OffenseFormationCount
                         ? Game.OffenseFormation - 1
                         : -1;
  } else if (Game.PlayboxState == "DEFENSE") {
    DefensePanel.DefensePlatoonList.Items = PlatoonListRows(Game.DefenseSide, false);
  }
}

void PlaceReplayButton() {
  if (!GameForm.Has("PreviousCommand", 1) || !GameForm.Has("ClockRunningTimeoutCommand")) return;
  const FormControl& beside = GameForm.At("ClockRunningTimeoutCommand");
  FormControl& replay = GameForm.At("PreviousCommand", 1);
  // With the timeout button at 500 and a replay height of 300, the top becomes 500 - 300 - 40 =
  // 160.
  replay.Top = beside.Visible ? beside.Top - replay.Height - 40 : beside.Top;
}

void ShowReplayButtonAfterPlay() {
  if (!GameForm.Has("PreviousCommand", 1)) return;
  GameForm.At("PreviousCommand", 1).Visible = Display.RecordedFrameCount >= 1 && ProgramSettings.FieldOrientation == 0;
  PlaceReplayButton();
}

}  // namespace gv
