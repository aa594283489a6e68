/*
 * Handles the mouse on the offence's play labels, the special plays box, the combination pass
 * frame, the analysis lists and the kicking buttons, plus a few small defence controls. The
 * handlers keep their choices in Game, GameWindow and OffensePanel and repaint the form's controls
 * from them. Choices that make a call end in the play calling code: the combination pass processes
 * or sends its play, and a kicking button stores its number before running the call box. The
 * analysis handler instead changes the game state for a moment, redraws and puts it back.
 */
#include "gamewindow/OffensePlayLists.h"

#include <algorithm>
#include <string>

#include "coaching/OffensePanelHelpers.h"
#include "coaching/OffensePlayBox.h"
#include "coaching/SequencerServices.h"
#include "engine/EngineHooks.h"
#include "gamewindow/DefensePanelEvents.h"
#include "session/DefensePanelState.h"
#include "gamewindow/PlayCallingBox.h"
#include "coaching/PlayCallingHelpers.h"
#include "coaching/PlayCallingServices.h"
#include "league/ProgramSettings.h"
#include "platform/WindowOpener.h"
#include "narration/GameSounds.h"
#include "platform/Services.h"
#include "reports/ReportPage.h"
#include "internet/InternetPlay.h"

namespace gv {

using namespace panel;

namespace {

inline constexpr int32_t ComboChosenColour = 0x0000FF;  // red

const char* const ComboButtons[] = {"", "ComboS", "ComboM", "ComboL", "ComboB"};

bool MouseOverMode() { return ProgramSettings.OffensePlayBoxDisplay == 1; }

// The card stays while PlayerRatingLabel 10 is showing; otherwise the card and its usage warning
// go together.
void HideCardIfLoose() {
  if (Visible("PlayerPictureBox") && !Visible("PlayerRatingLabel", 10)) {
    Show("PlayerPictureBox", false);
    Show("MouseOverUsageWarningLabel", false);
  }
}

// Both labels are painted off first, so a change of style never leaves two lit. Any style other
// than the two named here leaves both off.
void PaintStyleLabels() {
  for (int k = 1; k <= 2; ++k) {
    FormControl& c = Control("StyleLabel", k);
    Paint(c, OptionOffBackColor, BlackColour);
    c.FontBold = false;
  }
  const int on = Game.DefensiveStyle == "AGGRESSIVE" ? 1 : Game.DefensiveStyle == "CONSERVATIVE" ? 2 : 0;
  if (on != 0) {
    const int def = Game.DefenseSide;
    FormControl& c = Control("StyleLabel", on);
    Paint(c, BackColour(def), TextColour(def));
    c.FontBold = true;
  }
}

}  // namespace

// ---- Play labels ----

void OffLabelClick(int) { Show("PlayListBox", false); }

void OffLabelMouseMove(int index) {
  HideCardIfLoose();
  if (Visible("MouseOverBoxPicture")) PlayCalling.HideMouseOverBox();
  // Mouse moves arrive repeatedly over one label; remembering the last index means the play names
  // are rebuilt only when the pointer reaches a different label.
  if (!MouseOverMode() || index == OffensePanel.LastPickedLabelIndex) return;
  GameWindow.CallPickMode = index >= 1 && index <= 10 ? "BASIC" : "PLAY";
  OffensePanel.LastPickedLabelIndex = index;
  OffensePanel.ChosenPlayCallText = Control("OffLabel", index).Caption;
  SetPlayNameLabels();
}

void OffLabelPictureClick() {
  Show("OffenseSpecialsPicture", false);
  Show("PlayListBox", false);
}

// ---- Special plays ----

void SpecialsPlayLabelClick() {
  const int f = Game.OffenseFormation;
  // The formation is range checked before it indexes the table; one outside the table counts as 0
  // backs and so is refused with backfield sets 5 to 9.
  const int backs = f >= 1 && f <= FormationTableCount ? Formations.OffenseFormationBacks[f] : 0;
  if (Game.BackfieldSet >= 5 && Game.BackfieldSet <= 9 && backs <= 2) {
    ShowMessage("Not available with direct snap plays!", "Invalid Play Call!");
    return;
  }
  Show("PlayListBox", false);
  const FormControl& area = Control("OffLabelPicture");
  FormControl& box = Control("OffenseSpecialsPicture");
  // The box takes 85% of the label area and is centred in it: an area 400 wide gives a box 340
  // wide, set in 30 from the left.
  box.Width = area.Width * 0.85;
  box.Height = area.Height * 0.85;
  box.Left = area.Left + (area.Width - box.Width) / 2;
  box.Top = area.Top + (area.Height - box.Height) / 2;
  FormControl& close = Control("XOffenseSpecialsLabel");
  close.Caption = " X ";
  close.Left = box.Width - 1.1 * close.Width;
  close.Top = 0.1 * close.Height;
  // Label 54 sets the width for labels 0 and 5, and the same width places the whole left column,
  // whose labels end just short of the centre line.
  const double width = Control("OffLabel", 54).Width;
  Control("OffLabel", 0).Width = width;
  Control("OffLabel", 5).Width = width;
  Control("OffLabel", 5).Visible = true;
  const double top = close.Top + 1.5 * close.Height;
  const double centre = box.Width / 2;
  FormControl& trick = Control("OffLabel", 57);
  trick.Left = centre - trick.Width / 2;
  trick.Top = box.Height - 1.75 * trick.Height;
  trick.Visible = true;
  // Eight rows 1.5 label heights apart, drawn closer (and the labels lower) when a small
  // panel would otherwise run them into "Trick Pass".
  const double height = Control("OffLabel", 1).Height;
  // With labels 20 high and 200 free above the trick label, the step is min(30, 25) = 25 and the
  // row height min(20, 20) = 20. With only 160 free the step is 20 and the labels shrink to 16,
  // which keeps a gap between rows.
  const double step = std::min(1.5 * height, (trick.Top - top) / 8);
  const double rowHeight = std::min(height, step / 1.25);
  // The two arrays are read in step, so entries at the same position share a row; 54 sits beside
  // 58 and 56 beside 0.
  const int left[] = {54, 52, 50, 5, 64, 53, 51, 56};
  const int right[] = {58, 59, 60, 61, 62, 63, 55, 0};
  for (int i = 0; i < 8; ++i) {
    FormControl& l = Control("OffLabel", left[i]);
    l.Left = centre - width - 0.01 * box.Width;
    l.Top = top + i * step;
    l.Height = rowHeight;
    l.Visible = true;
    FormControl& r = Control("OffLabel", right[i]);
    r.Left = centre + 0.01 * box.Width;
    r.Top = top + i * step;
    r.Height = rowHeight;
    r.Visible = true;
  }
  box.Visible = true;
  GameForm.BringToFront("OffenseSpecialsPicture");
}

void XOffenseSpecialsLabelClick() { Show("OffenseSpecialsPicture", false); }

// ---- Combination pass ----

void ComboPassLabelClick() {
  Show("MatchupPicture", false);
  Show("PlayListBox", false);
  const FormControl& area = Control("OffLabelPicture");
  FormControl& frame = Control("ComboPassFrame");
  frame.Left = area.Left + (area.Width - frame.Width) / 2;
  frame.Top = area.Top + (area.Height - frame.Height) / 2;
  for (int i = 1; i <= 5; ++i) Control("ComboPassPlayerLabel", i).Caption = " " + Label(i) + " " + LastName(SlotPlayer(i));
  DisplayAllComboRoutes();
  frame.ForeColor = BackColour();
  frame.Visible = true;
}

void ComboRouteClick(int row, int route) {
  if (row < 1 || row > 5 || route < 1 || route > 4) return;
  // Clicking the route already chosen clears it to 0, which means no route for that receiver.
  Game.ComboPassRoutes[row] = Game.ComboPassRoutes[row] == route ? 0 : route;
  DisplayComboRoutes(row);
}

// Repaints one row in a fixed order: every button is reset, routes that are not allowed are
// dropped, and only then is the chosen one lit. Dropping also clears the stored choice, so a route
// picked earlier can't survive once the field gets too short for it.
void DisplayComboRoutes(int row) {
  if (row < 1 || row > 5) return;
  const int32_t face = Control("ComboPassFrame").BackColor;
  for (int b = 1; b <= 4; ++b) {
    FormControl& c = Control(ComboButtons[b], row);
    c.BackColor = face;
    c.FontBold = false;
    c.Enabled = true;
  }
  const auto drop = [row, face](int route) {
    if (Game.ComboPassRoutes[row] == route) Game.ComboPassRoutes[row] = 0;
    FormControl& c = Control(ComboButtons[route], row);
    c.BackColor = face;
    c.FontBold = false;
    c.Enabled = false;
  };
  // At 20 yards to goal only route 4 goes; at 12 both 3 and 4 do. A back who is not split wide
  // loses route 4 at any distance.
  if (Game.YardsToGoal < 15) drop(3);
  if (Game.YardsToGoal < 25) drop(4);
  if (Label(row) == "RB" && !SplitWideBack(SlotPlayer(row))) drop(4);
  // Read after the drops, since they may have just set it to 0.
  const int chosen = Game.ComboPassRoutes[row];
  if (chosen >= 1 && chosen <= 4) {
    FormControl& c = Control(ComboButtons[chosen], row);
    c.BackColor = ComboChosenColour;
    c.FontBold = true;
  }
}

void DisplayAllComboRoutes() {
  for (int i = 1; i <= 5; ++i) DisplayComboRoutes(i);
}

void ComboPassCommandClick(int index) {
  if (index == 0) {
    Show("ComboPassFrame", false);
  } else if (index == 1) {
    Game.ComboPassRoutes.Fill(0);
    DisplayAllComboRoutes();
  } else if (index == 2) {
    // Switched off before the count, so a refused selection leaves the combination pass off and
    // the frame open for another try.
    Game.ComboPassOn = 0;
    int receivers = 0;
    for (int i = 1; i <= 5; ++i) receivers += Game.ComboPassRoutes[i] > 0 ? 1 : 0;
    if (receivers < 2 || receivers > 4) {
      ShowMessage("You must select 2-4 receivers to use the Combo Pass!",
                  "You must select 2-4 receivers to use the Combo Pass!");
      return;
    }
    Show("ComboPassFrame", false);
    Game.ComboPassOn = 1;
    // An internet client sends its call instead of processing the play here.
    if (playbox::InternetClient()) {
      SendOffensePlayCall();
    } else {
      PlayCalling.ProcessPlayCall();
    }
  }
}

// ---- Analysis against a chosen defence ----

void AnalysisVsListClick(int) {
  // The busy flag makes a nested call return at once; without it, one arriving during the setup
  // below would save the borrowed defence as if it were the real one.
  if (!GameWindow.GameFormShown || Game.AnalysisListsBusy == 1) return;
  // What the defence called stays as it was: the analysis only borrows the chosen defence.
  const int formation = Game.DefenseFormation;
  const std::string call = Game.DefensiveCall, type = Game.CoverageType, depth = Game.CoverageDepth;
  const int keyed = Game.KeyedRunner;
  const OneBased<int32_t, 5> doubled = Game.DoubledReceivers;
  OffensePanel.SavedCoverageType = type;
  OffensePanel.SavedCoverageDepth = "NORMAL";
  Game.KeyedRunner = 0;
  Game.DoubledReceivers.Fill(0);
  Game.AnalysisListsBusy = 1;
  // List rows count from 0 and formations from 1, so the top row is formation 1.
  Game.DefenseFormation = Control("AnalysisVsList", 0).ListIndex + 1;
  static const char* const calls[] = {"BASIC", "RUN", "PASS", "PREVENT", "GOALLINE"};
  const int c = Control("AnalysisVsList", 1).ListIndex;
  // With no row selected the index is -1 and the call falls back to BASIC.
  Game.DefensiveCall = c >= 0 && c < 5 ? calls[c] : "BASIC";
  Game.CoverageDepth = "NORMAL";
  switch (Control("AnalysisVsList", 2).ListIndex) {
    case 0: Game.CoverageType = "MAN"; break;
    case 1: Game.CoverageType = "MAN"; Game.CoverageDepth = "TIGHT"; break;
    case 2: Game.CoverageType = "MAN"; Game.CoverageDepth = "LOOSE"; break;
    case 3: Game.CoverageType = "ZONE"; break;
    case 4: Game.CoverageType = "ZONE"; Game.CoverageDepth = "SHORT"; break;
    case 5: Game.CoverageType = "ZONE"; Game.CoverageDepth = "DEEP"; break;
    // Without a known coverage row the type already called stays, with the depth at NORMAL.
    default: break;
  }
  GameWindow.AnalysisKeyDoubleCheck = Control("AnalysisKeyDoubleCheck").Checked;
  // Matchups are assigned for the borrowed defence before the display is rebuilt, and again at the
  // end once the real values are back. Leaving out the second call would keep matchups made for
  // the analysis. An early return added between the two would leave the borrowed defence in the
  // game.
  Engine.AssignCoverageMatchups();
  Game.AnalysisListsBusy = 0;
  if (GameWindow.CallPickMode == "PLAYER")
    DisplayPlayerCallBox();
  else
    SetPlayNameLabels();
  Game.DefenseFormation = formation;
  Game.DefensiveCall = call;
  Game.CoverageType = type;
  Game.CoverageDepth = depth;
  Game.KeyedRunner = keyed;
  Game.DoubledReceivers = doubled;
  Engine.AssignCoverageMatchups();
}

// The index is ignored by the handler called here, which rereads all three lists and the check box
// each time.
void AnalysisKeyDoubleCheckClick() { AnalysisVsListClick(0); }

// ---- Kicking-game buttons ----

void SpecialCommandClick(int index) {
  Show("PlayerPictureBox", false);
  const std::string state = Game.PlayboxState;
  // A prefix test, so KICKRETURN counts as a kick too.
  const bool kick = state.rfind("KICK", 0) == 0;
  if (kick) Game.AnthemPlayed = 1;
  if (Game.VideoRunning == 1) return;
  FormControl& first = Control("SpecialCommand", 1);
  // This press only clears the caption; the empty caption then makes further presses return below
  // until a new one is set.
  if (first.Caption == "Continue With Extra Point") {
    playbox::SetSpecialCommandCaption(1, "");
    return;
  }
  if (first.Caption.empty() || !Visible("SpecialTeamsFrame")) return;
  // A host whose caller has not yet taken the whole game (a resumed game waits at its coin toss
  // for him) takes no press: it only beeps, and the panel stays for the press once he has it.
  if (Game.InternetHostTeamSide != 0 && Game.InternetSetupDone != "Y") {
    Beep();
    return;
  }
  // Button 8 outside a kick state skips the returner questions and the sound stop, and leaves the
  // frame showing.
  if (index == 8 && !kick) {
    Game.DefensiveCall = "TIME-DEFENSE";
  } else {
    // Opening means the first quarter with all 900 seconds left, outside instant play and with the
    // anthem setting on.
    const bool opening = Game.GameQuarter == 1 && Game.QuarterSecondsLeft == 900 && !snap::Instant() &&
                         ProgramSettings.PlayNationalAnthem != 0;
    if (opening) Services().sound->StopChannel(EffectPlayer);
    std::string question, title;
    if (state == "PUNTRETURN") {
      const int def = Game.DefenseSide;
      const int p = snap::ValidSide(def) ? League.PuntReturner1[def] : 0;
      const PlayerSeasonStats& real = snap::RealLine(def, p);
      // The question is raised only for a returner with neither a return nor a fair catch in his
      // real statistics; one fair catch is enough to skip it.
      if (snap::ValidRosterSlot(p) && real.PuntReturns + real.FairCatches == 0) {
        question = Trim(League.PlayerFirstNames[def][p]) + " " + Trim(League.PlayerLastNames[def][p]) +
                   " is listed as your return man! Continue?";
        title = "Valid Punt Returner?";
      }
    } else if (state == "KICKRETURN") {
      Game.AnthemPlayed = 1;
      const int off = Game.OffenseSide;
      const int p = snap::ValidSide(off) ? League.KickReturners[off][1] : 0;
      if (snap::ValidRosterSlot(p) && snap::RealLine(off, p).KickReturns == 0) {
        question = Trim(League.PlayerFirstNames[off][p]) + " " + Trim(League.PlayerLastNames[off][p]) +
                   " is listed as your deep return man! Continue?";
        title = "Valid Kick Returner?";
      }
    }
    // Any answer but Yes returns before the choice is stored or the frame hidden, so the user can
    // press again.
    if (!question.empty() && ShowMessage(question, title, MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
      return;
    if (playbox::InternetClient() && opening && Control("SpecialCommand", 3).Caption != "Ready!" &&
        GameWindow.CoinTossDone != 1 && state.rfind("GAMESTART", 0) != 0)
      return;
    Services().sound->StopChannel(CrowdPlayer);
    // In a GAMESTART state the frame stays up for the next step.
    if (state.rfind("GAMESTART", 0) != 0) Show("SpecialTeamsFrame", false);
  }
  Game.SpecialTeamsChoice = index;
  FbPlayCallingBoxCommand();
}

// ---- The defence's small controls ----

void StyleLabelClick(int index) {
  // Clicking the lit style returns to NORMAL, and clicking the other one switches straight over to
  // it.
  if (index == 1) Game.DefensiveStyle = Game.DefensiveStyle == "AGGRESSIVE" ? "NORMAL" : "AGGRESSIVE";
  if (index == 2) Game.DefensiveStyle = Game.DefensiveStyle == "CONSERVATIVE" ? "NORMAL" : "CONSERVATIVE";
  PaintStyleLabels();
  // No grid redraw while the keyed lists are being filled.
  if (GameWindow.KeyedListsFilling != 1) PlayCalling.DisplayDefenseMatchupGrid();
}

void KeyedOffenseListClick() { PlayCalling.DisplayDefenseMatchupGrid(); }

void OffenseNotRunningPlayLabelClick() {
  GameWindow.NoPlayContinueClicked = 1;
  DefensePanelList& list = DefensePanel.DefenseList;
  // The old selection is cleared first, so an empty list ends with nothing selected and no play
  // called.
  list.Selected = -1;
  if (list.Items.empty()) return;
  // Choosing the first row runs the call list's click, which calls the play at once.
  list.Selected = 0;
  DefensePanelListClick();
}

void GridvaneKeyMenuClick() {
  if (playbox::InternetGame()) {
    const FormControl* shape = GameForm.Find("MessageShape");
    // In an internet game the key window stays shut while the message shape is pure red.
    if (shape != nullptr && shape->BackColor == RgbColour(255, 0, 0)) return;
  }
  OpenWindowByName(SymbolKeyWindowName);
}

}  // namespace gv
