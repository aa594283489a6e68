// The element handlers of the manual-entry panel: every click and edit, by the user or by
// the program, goes through one of them with the element's index.
#include <string>

#include "engine/EngineHooks.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "gamewindow/manualentry/ManualEntryHelpers.h"
#include "gamewindow/manualentry/ManualEntryPanel.h"
#include "league/LeagueState.h"
#include "league/LeagueLoad.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/LineupWindows.h"

namespace gv {

using namespace me;

namespace {

// Turns clicks and edits on the panel into changes of the game state and of other panel elements.
// A handler often sets another element through SetMEListIndex, SetMEComboIndex or SetMEText, which
// call the matching handler in turn, so one click can run several of them nested. The chain ends
// because those setters do nothing when the value is already there. Many paths finish in
// UpdateManualEntryReadiness.
std::string Whole(double v) { return std::to_string(static_cast<long long>(v)); }

void HidePlayerPicture() { GameForm.At("PlayerPictureBox", 0).Visible = false; }

void RedrawGameScreen() {
  CurrentGameUi().RefreshGameScreen();
  CurrentGameUi().RedrawField();
}

// The formation lists follow the current formations (or lose their selection).
void SelectCurrentFormations() {
  const int off = Game.OffenseFormation, def = Game.DefenseFormation;
  if (off >= 1 && off <= OffenseFormationCount && def >= 1 && def <= DefenseFormationCount) {
    MEList(1).Enabled = MEList(2).Enabled = true;
    // Formation 4 selects item 3. The setter may re-enter MEList_Click and come back here, where
    // the equal index ends the round.
    SetMEListIndex(1, off - 1);
    SetMEListIndex(2, def - 1);
  } else {
    MEList(1).Enabled = MEList(2).Enabled = false;
    // Assigned directly, not through SetMEListIndex, so no click handler runs for the cleared
    // lists.
    MEList(1).ListIndex = MEList(2).ListIndex = -1;
  }
  MEList(2).Visible = true;
}

void KickoffPlayClick() {
  const FormControl& plays = MEList(0);
  const int index = plays.ListIndex;
  const int count = static_cast<int>(plays.Items.size());
  if (index == 3) {
    SetMEText(8, std::to_string(Game.YardsToGoal));
    METext(8).Enabled = MECombo(8).Enabled = false;
  } else {
    METext(8).Enabled = MECombo(8).Enabled = true;
    // A small figure, such as the 10 left by the last two plays of the list, is replaced by the
    // yards to the goal.
    if (index < 3 && MEValue(METext(8).Caption) < 30) SetMEText(8, std::to_string(Game.YardsToGoal));
  }
  const bool noReturn = index == 3 || index == 4;
  MELabel(9).Visible = MECombo(9).Visible = METext(9).Visible = !noReturn;
  if (!noReturn) SetMEText(9, "");
  // The last two items are the onside kicks: in a list of seven, indexes 5 and 6.
  if (index < count - 2) {
    MELabel(28).Visible = MECombo(28).Visible = false;
  } else {
    SetMEText(8, "10");
    BuildManualOnsideRecoverySection();
  }
}

void PenaltyClick() {
  const std::string text = MEComboText(20);
  FormControl& yards = METext(20);
  if (Begins(text, "None")) {
    const bool hadPenalty = !ManualEntry.ManualPenaltyChoice.empty();
    ManualEntry.ManualPenaltyChoice.clear();
    SetMEText(20, "");
    yards.Enabled = false;
    // A penalty taken back must not leave "GO" green.
    if (hadPenalty) UpdateManualEntryReadiness();
    return;
  }
  if (Begins(text, "----")) {
    // Moving the selection to item 0 runs this function again, nested, before the lines below.
    SetMEComboIndex(20, 0);
    SetMEText(20, "");
    yards.Enabled = false;
    return;
  }
  ManualEntry.ManualPenaltyChoice = text;
  SetMEText(20, "");
  // Yards written as characters five and six of the text fix the figure and lock the field; a text
  // without a number there reads as 0 and falls through.
  const double named = MEValue(Mid(text, 5, 2));
  if (named > 0) {
    SetMEText(20, Whole(named));
    yards.Enabled = false;
  } else if (EndsWith(text, "+FD")) {
    SetMEText(20, Whole(MEValue(Mid(text, 9, 2))));
    yards.Enabled = false;
  } else {
    // No fixed figure was found, so this is a starting value that the user may change.
    SetMEText(20, EndsWith(text, "5") ? "5" : "0");
    yards.Enabled = true;
  }
  // Has to follow the branches above: this text holds no number, so the last of them has just
  // unlocked the field.
  if (text == "Offsetting") {
    SetMEText(20, "0");
    yards.Enabled = false;
  }
  FillManualPenaltyPlayerList();
  UpdateManualEntryReadiness();
}

// An empty text passes, but METext_Change has already dealt with that case. A sign, a point or a
// blank fails.
bool OnlyDigits(const std::string& s) {
  for (char ch : s) {
    if (ch < '0' || ch > '9') return false;
  }
  return true;
}

void TimeoutClick(int side) {
  const std::string question = "Timeout " + Location(side) + "?";
  const MsgAnswer answer = ShowMessage(question, question, MsgButtons::YesNo);
  LeagueTables.MessageBoxAnswer = static_cast<int>(answer);
  if (answer != MsgAnswer::Yes) return;
  MECommand(6).Enabled = MECommand(7).Enabled = false;
  Game.TimeoutsLeft[side] -= 1;
  Game.OffenseTempo = 0;
  Game.NoHuddleOn = "N";
  Game.ClockStopped = "Y";
  if (Engine.DisplayScoreboard) Engine.DisplayScoreboard();
}

void EditSituation() {
  OpenWindowByName("FbManualEntryEdit");
  // The window may have changed the down, distance and offense, so the panel and the player lists
  // are renewed after it closes; cancelling takes the same path.
  ResetManualEntryBox();
  if (Engine.SetPlaybox) Engine.SetPlaybox();
  RedrawGameScreen();
  FillManualPlayerLists();
}

}  // namespace

void MECommand_Click(int index) {
  HidePlayerPicture();
  switch (index) {
    case 0:
      // A red button just beeps; the play runs with any other colour.
      if (MECommand(0).BackColor == MERed) {
        Beep();
      } else {
        RunManualEntryPlay();
      }
      break;
    case 1:
      ResetManualEntryBox();
      break;
    case 2: {
      GameForm.At("GameMenuOptionsSUB", 6).Caption = "Manual Entry: OFF";
      ManualEntry.ManualEntryOn = 0;
      Game.ManualEntryDismissed = 1;
      MEPicture().Visible = false;
      break;
    }
    case 3:
      EditSituation();
      break;
    case 4:
    case 5:
      OpenLineupsForSide(index - 3);
      break;
    case 6:
    case 7:
      TimeoutClick(index - 5);
      break;
    default:
      break;
  }
}

void MEList_Click(int index) {
  // In the pre-game states a click just refreshes the readiness; no section is built and no
  // formation is stored.
  if (PreGameState()) {
    UpdateManualEntryReadiness();
    return;
  }
  if (index == 0 || index > 2) HidePlayerPicture();
  const bool kickoff = StateBegins("KICK");
  const std::string chosen = MEListText(index);
  switch (index) {
    case 1:
      if (!Begins(chosen, "---") && MEList(1).ListIndex >= 0) {
        // Stored before the player lists are filled, because OffensePlayer looks up the lineup by
        // this formation.
        Game.OffenseFormation = MEList(1).ListIndex + 1;
        RedrawGameScreen();
        FillManualPlayerLists();
        if (StateBegins("EXTRA")) BuildManualExtraPointSection();
      }
      break;
    case 2:
      if (!Begins(chosen, "---") && MEList(2).ListIndex >= 0) {
        Game.DefenseFormation = MEList(2).ListIndex + 1;
        RedrawGameScreen();
        if (MECombo(7).Visible) BuildManualDefenseSection();
        if (StateBegins("EXTRA")) BuildManualExtraPointSection();
      }
      break;
    case 4:
      if (Play() == "Pass") BuildManualPassSection();
      if (Begins(Play(), "PT-")) BuildManualPuntSection();
      if (Begins(Play(), "FG-")) SelectManualBlockedKick();
      BuildManualFumbleSection();
      break;
    case 0:
      if (kickoff) {
        KickoffPlayClick();
        // Leaves early, so the formation lists are not brought into line after a kickoff pick.
        return;
      }
      MECombo(29).Enabled = UCase(Play()) == "PASS";
      if (IsOneOf(PlayCode(), {"RUN", "PAS", "PT-", "FG-"})) {
        BuildManualResultSection();
        BuildManualFumbleSection();
      }
      break;
    default:
      break;
  }
  SelectCurrentFormations();
  UpdateManualEntryReadiness();
}

void MECombo_Click(int index) {
  switch (index) {
    case 8:
    case 9:
      SetMEText(index, Whole(MEValue(MEComboText(index))));
      UpdateManualEntryReadiness();
      break;
    case 20:
      PenaltyClick();
      break;
    case 23:
      if (MECombo(23).ListIndex != 0) {
        FillManualAnyPlayerList();
      } else {
        BuildManualFumbleSection();
      }
      UpdateManualEntryReadiness();
      break;
    case 7:
    case 24:
    case 29:
    case 32:
      UpdateManualEntryReadiness();
      break;
    case 30:
    case 31: {
      if (MECombo(index).ListIndex <= 0) break;
      // List 30 gives the tens and list 31 the units: 3 and 7 make 37.
      const double seconds = 10 * MEValue(MEComboText(30)) + MEValue(MEComboText(31));
      SetMEText(30, Whole(seconds));
      break;
    }
    default:
      break;
  }
}

void METext_Change(int index) {
  // The reference follows the live caption and v does not, so each correction returns at once; the
  // nested change event checks the corrected text.
  const std::string& text = METext(index).Caption;
  const double v = MEValue(text);
  const int ytg = Game.YardsToGoal;
  switch (index) {
    case 8:
      if (Play() == "Pass") {
        // With 20 yards to the goal, the figure of a pass stays between -80 and 29.
        if (v > ytg + 9) return SetMEText(8, std::to_string(ytg + 9));
        if (v < ytg - 100) return SetMEText(8, std::to_string(ytg - 100));
      }
      UpdateManualEntryReadiness();
      break;
    case 9:
      if (Play() == "Run" || (Play() == "Pass" && Result() == "Comp")) {
        // From 20 yards out a gain ends at 20 and a loss at -81.
        if (v > ytg) return SetMEText(9, std::to_string(ytg));
        if (v < ytg - 101) return SetMEText(9, std::to_string(ytg - 101));
      } else if (Play() == "Pass" && Result() == "Sack") {
        if (v < ytg - 101) return SetMEText(9, std::to_string(ytg - 101));
        // A sack has to lose ground: 0, a gain or an empty field becomes -1.
        if (v >= 0) return SetMEText(9, "-1");
      }
      UpdateManualEntryReadiness();
      break;
    case 20:
    case 23:
      UpdateManualEntryReadiness();
      break;
    case 30:
      if (v < 0) return SetMEText(30, "");
      if (v > Game.QuarterSecondsLeft) return SetMEText(30, std::to_string(Game.QuarterSecondsLeft));
      // Letters or "00" also read as 0, so the exact text "0" alone is taken as zero seconds; the
      // others are emptied.
      if (text != "0" && v <= 0) return SetMEText(30, "");
      // Catches what the number reading lets through, such as 12.5 or digits followed by letters.
      if (!OnlyDigits(text)) return SetMEText(30, "");
      break;
    default:
      break;
  }
}

void MECheck_Click(int index) {
  if (index != 0) return;
  FillManualPlayerLists();
  BuildManualDefenseSection();
}

}  // namespace gv
