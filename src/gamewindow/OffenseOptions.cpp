/*
 * Handles the offence's choices before the snap: option labels, tempo and wide checks, extra
 * blockers, platoon and backfield lists and the lineup button. Game and League hold the choices
 * and GameForm shows them. An option label's colours also serve as its on/off state, so a change
 * to the game value must repaint the label. Setting a list's row runs no handler, so the code sets
 * the row and then calls the click routine itself. Handlers usually end with SettleSnapOptions, on
 * refusals too.
 */
#include "gamewindow/OffenseOptions.h"

#include <algorithm>

#include "coaching/OffensePanelHelpers.h"
#include "coaching/OffensePlayBox.h"
#include "coaching/SequencerServices.h"
#include "coaching/SnapOptionsSettle.h"
#include "engine/EngineHooks.h"
#include "engine/PrePlayMatchups.h"
#include "engine/CoverageMatchups.h"
#include "gamewindow/OffensePlayLists.h"
#include "coaching/PlayCallingHelpers.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "coaching/PlayCallingServices.h"
#include "league/Edition.h"
#include "league/ProgramSettings.h"
#include "platform/WindowOpener.h"
#include "narration/PlayPresentation.h"
#include "platform/Services.h"
#include "engine/lineups/LineupServices.h"
#include "roster/LineupWindows.h"
#include "internet/InternetPlay.h"

namespace gv {

using namespace panel;

namespace {

// The internet turn: a click while the opponent acts does nothing.
bool TurnGateOpen() {
  if (!playbox::InternetGame()) return true;
  ShowInternetTurnStatus();
  // Just "N" closes the gate; any other value lets the click through. The turn status is shown
  // either way.
  return Game.LocalTurnToAct != "N";
}

// The field is drawn before the screen refresh. PanelRefreshOnly is raised for that refresh alone
// and ends at 0 whatever it was before. The image hook may be unset and is then skipped.
void FieldRefresh(bool panelOnly = true) {
  playbox::RedrawField();
  if (panelOnly) GameWindow.PanelRefreshOnly = 1;
  playbox::RefreshGameScreen();
  GameWindow.PanelRefreshOnly = 0;
  if (GameWindowHooks.DisplaySkillPlayerImages) GameWindowHooks.DisplaySkillPlayerImages();
}

void AnalysisRefresh() {
  // With the play list closed there is nothing to bring up to date.
  if (!Visible("PlayListBox")) return;
  if (GameWindow.CallPickMode == "PLAY" || GameWindow.CallPickMode == "BASIC")
    SetPlayNameLabels();
  else
    DisplayPlayerCallBox();
}

// The click routine may refuse the entry and choose another, so callers must read
// Game.BackfieldSet afterwards and not assume the entry was taken.
void SelectBackfieldEntry(int entry) {
  Control("SpecialFormationsList").ListIndex = entry;
  SpecialFormationsListClick();
}

// A formation outside the table counts as no backs.
int PlatoonBacks() {
  const int f = Game.OffenseFormation;
  return f >= 1 && f <= FormationTableCount ? Formations.OffenseFormationBacks[f] : 0;
}

// The game plan's three-back set as the tempo box and the lineup button give it.
int FullHouseSetShort() {
  // Codes 1, 2 and 3 give sets 8, 7 and 9, which fit the backfield list's rows 0 to 9;
  // OffensePlatoonListClick turns the same codes into 18, 17 and 19. Another code or no valid side
  // keeps the present set.
  switch (SideValid() ? SideGamePlan(Side()).FullHouseBackfield : 0) {
    case 1: return 8;
    case 2: return 7;
    case 3: return 9;
    default: return Game.BackfieldSet;
  }
}

// Every player of the last snap's lineup is healthy and rested.
bool LastSnapLineupFit() {
  const int f = PlayPresentation.SnapOffenseFormation;
  // Without a last snap to compare there is nobody to rule out, so the answer is yes. Empty slots
  // are passed over for the same reason.
  if (!SideValid() || f < 1 || f > OffenseFormationCount) return true;
  for (int s = 1; s <= LineupSlotCount; ++s) {
    const int p = League.OffenseLineups[Side()][f][s];
    if (p < 1 || p > RosterSize) continue;
    if (League.SlotPlayerIds[Side()][p].CurrentInjury != 0 || League.RestPlaysLeft[Side()][p] != 0) return false;
  }
  return true;
}

void RefuseAfterInjury() {
  ShowMessage("You may not make this selection after an injury!", "You may not make this selection after an injury!");
}

// No-huddle and hurry-up keep the last snap's platoon and its players.
void KeepLastSnapPlatoon(bool everySlot) {
  int f = PlayPresentation.SnapOffenseFormation;
  Game.OffenseFormation = f;
  // With no usable platoon from the last snap, platoon 1 is taken, filled by the normal
  // substitution and given its default backfield.
  if (f < 1 || f > 12) {
    Game.OffenseFormation = f = 1;
    League.CurrentTeamSlot = Side();
    SubstituteOffenseForSnap();
    if (!snap::Instant() && everySlot) playbox::RedrawField();
    Game.BackfieldSet = DefaultBackfieldSet();
  }
  if (everySlot && Backs() == 3) Game.BackfieldSet = FullHouseSetShort();
  if (SideValid()) {
    // The players go into League.OffenseLineups itself, so the platoon's stored lineup is changed
    // and not just a copy for this snap.
    for (int s = 1; s <= LineupSlotCount; ++s) {
      const int p = PlayPresentation.SnapOffensePlayers[s];
      // An empty entry leaves the slot's player: a lineup never loses a man here.
      if (p > 0 && p <= RosterSize) League.OffenseLineups[Side()][f][s] = static_cast<uint8_t>(p);
    }
  }
}

void SelectPlatoonInList() {
  // Platoons count from 1 and rows from 0, so platoon 4 is row 3. The formation is already current
  // when the handler runs, so once the drive has a play it stops after the substitution.
  Control("OffensePlatoonList").ListIndex = Game.OffenseFormation - 1;
  OffensePlatoonListClick();
}

// After an injury the list stays open so that the user can still change the platoon.
void LockPlatoonList() { Control("OffensePlatoonList").Enabled = Game.InjuryOnLastPlay != 0; }

// The new state is the opposite of what the label shows, not of the variable. The variable then
// takes the value, so both agree after each click.
void ToggleLabel(int k, auto& variable, auto on, auto off) {
  const bool now = !OptionLabelOn(k);
  PaintOptionLabel(k, now);
  variable = now ? on : off;
}

// Returns false when the option step stopped (its last step is skipped).
bool OptionStep(int index, const std::string& kind) {
  // Read before anything is repainted, since the steps below can change this label's colours.
  const bool wasOn = OptionLabelOn(index);
  if (kind == "PL" || kind == "SG") {
    const bool pistol = kind == "PL";
    if (Game.BackfieldSet == 1 && Game.ShotgunFormation == "N" && !pistol) SelectBackfieldEntry(0);
    // Sets 17 and 19 are tied to the shotgun, so either label just restores it and beeps.
    if (Game.BackfieldSet == 17 || Game.BackfieldSet == 19) {
      Game.ShotgunFormation = "Y";
      Game.PistolFormation = 0;
      Beep();
      return false;
    }
    if (pistol) {
      if (Game.BackfieldSet == 1 && Game.ShotgunFormation == "N") SelectBackfieldEntry(0);
      // The pistol is refused for sets above 3.
      if (Game.BackfieldSet > 3) {
        Beep();
        return false;
      }
    }
    if (!wasOn) {
      // Set 1 clears the shotgun and the pistol when chosen from the list, so turning either on
      // moves the backfield to set 0.
      if (Game.BackfieldSet == 1) Game.BackfieldSet = 0;
      if (pistol) {
        Game.PistolFormation = 1;
        Game.ShotgunFormation = "N";
        // Shotgun is label 1 and pistol label 3. Turning one on clears the other's value and its
        // label, so both are never on from this step.
        PaintOptionLabel(1, false);
      } else {
        Game.ShotgunFormation = "Y";
        Game.PistolFormation = 0;
        PaintOptionLabel(3, false);
      }
      PaintOptionLabel(index, true);
    } else {
      if (pistol) Game.PistolFormation = 0;
      else Game.ShotgunFormation = "N";
      PaintOptionLabel(index, false);
    }
    FieldRefresh();
  } else if (kind == "Route +") {
    ToggleLabel(index, Game.RoutePlusOption, 1, 0);
  } else if (kind == "Strong") {
    Game.StrongSide = Game.StrongSide == "R" ? "L" : "R";
    playbox::RedrawField();
    GameWindow.PanelRefreshOnly = 1;
    playbox::RefreshGameScreen();
    GameWindow.PanelRefreshOnly = 0;
    // The caption offers the other side while the tooltip tells the present one: playing strong
    // right, the label reads "Strong-L". OptionKind maps both captions to the same option.
    FormControl& c = Control("OffOption", index);
    if (Game.StrongSide == "R") {
      c.Caption = "Strong-L";
      c.ToolTip = "Currently Playing Strong Right";
    } else {
      c.Caption = "Strong-R";
      c.ToolTip = "Currently Playing Strong Left";
    }
    if (GameWindowHooks.DisplaySkillPlayerImages) GameWindowHooks.DisplaySkillPlayerImages();
  } else if (kind == "No Huddle") {
    // No huddle needs a play already run in this drive and a moving clock.
    if (Game.DrivePlays == 0 || Game.ClockStopped == "Y") {
      ShowMessage("The clock is stopped!", "The clock is stopped!");
      return false;
    }
    if (wasOn) {
      Game.NoHuddleOn = "N";
      PaintOptionLabel(index, false);
      // Hurry-up holds the platoon list by itself, so the list opens again only when the tempo is
      // not 1.
      if (Game.OffenseTempo != 1) Control("OffensePlatoonList").Enabled = true;
    } else {
      if (!LastSnapLineupFit()) {
        RefuseAfterInjury();
        return false;
      }
      Game.NoHuddleOn = "Y";
      PaintOptionLabel(index, true);
      // Tempo 3 is the slow one and cannot go with no huddle, so its value and its tick are both
      // cleared.
      if (Game.OffenseTempo == 3) {
        Game.OffenseTempo = 0;
        Control("SlowCheck").Checked = false;
      }
      KeepLastSnapPlatoon(false);
      SelectPlatoonInList();
      playbox::RedrawField();
      LockPlatoonList();
    }
  } else if (kind == "Hard Ct") {
    // The hard count is open only in hurry-up, in no huddle or after an injury.
    if (!(Game.OffenseTempo == 1 || Game.NoHuddleOn == "Y" || Game.InjuryOnLastPlay != 0)) {
      Beep();
      return false;
    }
    if (wasOn) {
      PaintOptionLabel(index, false);
      Game.HardCountOn = 0;
      Game.TakeDelayPenalty = 0;
    } else {
      PaintOptionLabel(index, true);
      Game.HardCountOn = 1;
      const MsgAnswer a = ShowMessage("Take a delay of game penalty if defense does not jump offside?",
                                      "Take Delay Of Game Penalty?", MsgButtons::YesNo, MsgIcon::Question);
      // Answering No keeps the hard count on and only declines the penalty.
      Game.TakeDelayPenalty = a == MsgAnswer::Yes ? 1 : 0;
    }
  } else if (kind == "Safe") {
    ToggleLabel(index, Game.PlaySafe, 1, 0);
    // Farther than 20 yards from the goal, playing safe drops the rollout, which is label 15. At
    // 35 yards it goes; at 15 it may stay.
    if (Game.PlaySafe == 1 && Game.YardsToGoal > 20) {
      Game.QbRollout = "N";
      PaintOptionLabel(15, false);
    }
  } else if (kind == "Motion") {
    ToggleLabel(index, Game.MotionCalled, std::string("Y"), std::string("N"));
  } else if (kind == "IN") {
    if (!wasOn) {
      Game.StayIn = 1;
      PaintOptionLabel(index, true);
      // Staying in (label 7) and heading out of bounds (label 6) exclude each other, so turning
      // one on clears the other's value and label.
      Game.HeadOutOfBounds = "N";
      PaintOptionLabel(6, false);
    } else {
      Game.StayIn = 0;
      PaintOptionLabel(index, false);
    }
  } else if (kind == "OB") {
    if (!wasOn) {
      Game.HeadOutOfBounds = "Y";
      PaintOptionLabel(index, true);
      Game.StayIn = 0;
      PaintOptionLabel(7, false);
    } else {
      Game.HeadOutOfBounds = "N";
      PaintOptionLabel(index, false);
    }
  } else if (kind == "Must Pass") {
    ToggleLabel(index, Game.MustPass, std::string("Y"), std::string("N"));
  } else if (kind == "Rollout") {
    ToggleLabel(index, Game.QbRollout, std::string("Y"), std::string("N"));
    // The counter needs the rollout; its label follows so that its next click reads true.
    if (Game.QbRollout == "N") {
      Game.RunCounter = "N";
      PaintOptionLabel(4, false);
    }
  } else if (kind == "Play Act" || kind == "Run Ctr") {
    const bool playAction = kind == "Play Act";
    // References let one branch serve both options: whichever turns on switches the other off, and
    // 2 and 4 are their labels.
    GameCode& mine = playAction ? Game.PlayAction : Game.RunCounter;
    GameCode& other = playAction ? Game.RunCounter : Game.PlayAction;
    ToggleLabel(index, mine, std::string("Y"), std::string("N"));
    if (mine == "Y") {
      other = "N";
      PaintOptionLabel(playAction ? 4 : 2, false);
    }
  } else if (kind == "Aud") {
    // The test matches the start of the state, so "EXTRAPOINTOFFENSE" counts too; in internet play
    // the audible option is refused there.
    if (Game.PlayboxState.rfind("EXTRA", 0) == 0 && playbox::InternetGame()) {
      Beep();
      return false;
    }
    ToggleLabel(index, Game.AudibleOptionOn, 1, 0);
  }
  return true;
}

}  // namespace

bool OptionLabelOn(int index) {
  const FormControl* c = GameForm.Find("OffOption", index);
  if (c == nullptr) return false;
  // A label is off only when both colours match the off pair; one differing colour makes it on. A
  // missing label reads as off.
  return !(c->BackColor == OptionOffBackColor && c->ForeColor == BlackColour);
}

void PaintOptionLabel(int index, bool on) {
  FormControl& c = Control("OffOption", index);
  if (on) {
    // The panel's "on" pair must differ from the off pair, or OptionLabelOn would read a
    // switched-on label as off.
    Paint(c, OffensePanel.OptionOnBackColor, OffensePanel.OptionOnForeColor);
    c.FontBold = true;
  } else {
    Paint(c, OptionOffBackColor, BlackColour);
    c.FontBold = false;
  }
}

// Reduces the different captions of an option to one key, and OptionStep compares these keys
// exactly. Captions must match in full apart from "Aud", where the start is enough. An unknown
// caption gives "" and OffOptionClick then runs no option step.
std::string OptionKind(const std::string& caption) {
  const std::string c = Trim(caption);
  if (IsOneOf(c, {"Shotgun", "SG", "Shot"})) return "SG";
  if (IsOneOf(c, {"Play Action", "Play Act"})) return "Play Act";
  if (IsOneOf(c, {"Pistol", "Pstl", "PI", "PL"})) return "PL";
  if (IsOneOf(c, {"Run Counter", "Counter", "Run Ctr"})) return "Run Ctr";
  if (IsOneOf(c, {"Qb Must Pass", "QB Must", "Must Pass"})) return "Must Pass";
  if (IsOneOf(c, {"Head OB", "OB"})) return "OB";
  if (IsOneOf(c, {"Stay In", "IN", "Stay IN"})) return "IN";
  if (c == "Motion") return "Motion";
  if (IsOneOf(c, {"Safe", "Play Safe"})) return "Safe";
  if (IsOneOf(c, {"Hard Count", "Hard", "Hard Ct"})) return "Hard Ct";
  if (IsOneOf(c, {"Strong-R", "Strong-L"})) return "Strong";
  if (c.rfind("Aud", 0) == 0) return "Aud";
  if (IsOneOf(c, {"No Huddle", "No Hud"})) return "No Huddle";
  if (IsOneOf(c, {"QB Rollout", "Roll", "Rollout"})) return "Rollout";
  if (c == "Route +") return "Route +";
  return "";
}

int DefaultBackfieldSet() {
  // Just a two-back platoon takes the game plan's set; the others start from 0.
  if (PlatoonBacks() == 2 && SideValid()) return SideGamePlan(Side()).DefaultRbSet;
  return 0;
}

void OffOptionClick(int index) {
  if (!TurnGateOpen()) return;
  const FormControl* c = GameForm.Find("OffOption", index);
  const std::string kind = c == nullptr ? "" : OptionKind(c->Caption);
  // A stopped step skips the lineup button and the play list but still settles the options, since
  // it may have changed some before stopping.
  if (!kind.empty() && !OptionStep(index, kind)) {
    SettleSnapOptions();
    return;
  }
  // The lineup button follows the platoon list, which the no-huddle step may just have locked or
  // opened.
  Control("OffenseLineupCommand").Enabled = Control("OffensePlatoonList").Enabled;
  AnalysisRefresh();
  SettleSnapOptions();
}

void HurryCheckClick() {
  if (!Checked("HurryCheck")) {
    // Only hurry-up's own tempo is cleared, so a slow tempo set just before by SlowCheckClick
    // survives.
    if (Game.OffenseTempo == 1) Game.OffenseTempo = 0;
  } else if (!LastSnapLineupFit()) {
    RefuseAfterInjury();
    // The refused tick is taken back without running this handler again.
    Control("HurryCheck").Checked = false;
    return;
  } else {
    KeepLastSnapPlatoon(true);
    Game.OffenseTempo = 1;
    Control("SlowCheck").Checked = false;
    // Runs the list's handler on the platoon just restored; the list is locked last.
    SelectPlatoonInList();
    playbox::RedrawField();
    LockPlatoonList();
  }
  Game.SavedOffenseTempo = Game.OffenseTempo;
  PlayCalling.DisplayOffensePlayCallingBox();
  AnalysisRefresh();
  SettleSnapOptions();
}

void SlowCheckClick() {
  if (!Checked("SlowCheck")) {
    if (Game.OffenseTempo == 3) Game.OffenseTempo = 0;
  } else {
    // The tempo becomes 3 before HurryCheckClick runs. That routine then finds no 1 to clear and
    // stores 3 in SavedOffenseTempo; in the other order it would store 0.
    Game.OffenseTempo = 3;
    if (Checked("HurryCheck")) {
      Control("HurryCheck").Checked = false;
      HurryCheckClick();
    }
  }
  PlayCalling.DisplayOffensePlayCallingBox();
  AnalysisRefresh();
  SettleSnapOptions();
}

void RbWideCheckClick(int k) {
  if (!TurnGateOpen() || k < 1 || k > 3) return;
  // Set 1 needs two backs in the backfield, so it is left before a back's wide flag changes.
  if (Game.BackfieldSet == 1) SelectBackfieldEntry(0);
  FormControl& w = Control("RbWideCheck", k);
  if (Game.RbWideFlags[k] == 0) {
    Game.RbWideFlags[k] = 1;
    Paint(w, OffensePanel.OptionOnBackColor, OffensePanel.OptionOnForeColor);
  } else {
    Game.RbWideFlags[k] = 0;
    Paint(w, OptionOffBackColor, BlackColour);
    Control("ExtraPassBlockerLabel", k).Visible = true;
  }
  // The flag decides and the tick is copied from it, whatever the window had stored.
  w.Checked = Game.RbWideFlags[k] == 1;
  // Changing the flag either way takes back this player's extra blocking, so nobody is both wide
  // and a blocker.
  if (SideValid()) Game.ExtraPassBlockerOn[Side()][k] = 0;
  Paint(Control("ExtraPassBlockerLabel", k), OptionOffBackColor, BlackColour);
  Control("ExtraPassBlockerLabel", k).FontBold = false;
  FieldRefresh();
  AnalysisRefresh();
  SettleSnapOptions();
}

void TeWideCheckClick(int k) {
  if (!TurnGateOpen() || k < 1 || k > 3) return;
  const int n = TightEnds();
  // Tight ends fill the last of the five slots: with two of them, k = 1 gives slot 4 and k = 2
  // gives slot 5. With one, k = 2 gives 6, which the range test below skips.
  const int r = 5 - n + k;
  FormControl& w = Control("TeWideCheck", k);
  Game.TeWideFlags[k] = Game.TeWideFlags[k] == 0 ? 1 : 0;
  if (Game.TeWideFlags[k] == 1) Paint(w, OffensePanel.OptionOnBackColor, OffensePanel.OptionOnForeColor);
  else Paint(w, OptionOffBackColor, BlackColour);
  w.Checked = Game.TeWideFlags[k] == 1;
  if (r >= 1 && r <= 5) {
    if (SideValid()) Game.ExtraPassBlockerOn[Side()][r] = 0;
    Paint(Control("ExtraPassBlockerLabel", r), OptionOffBackColor, BlackColour);
  }
  // There is no such tight end in this platoon, so the field needs no redraw.
  if (k > n) {
    SettleSnapOptions();
    return;
  }
  FieldRefresh();
  AnalysisRefresh();
  SettleSnapOptions();
}

void ExtraPassBlockerLabelClick(int r) {
  if (r < 1 || r > 5 || !SideValid()) return;
  FormControl& bk = Control("ExtraPassBlockerLabel", r);
  const bool on = !(bk.BackColor == OptionOffBackColor && bk.ForeColor == BlackColour);
  if (on) {
    Game.ExtraPassBlockerOn[Side()][r] = 0;
    Paint(bk, OptionOffBackColor, BlackColour);
    bk.FontBold = false;
  } else {
    Game.ExtraPassBlockerOn[Side()][r] = 1;
    Paint(bk, OffensePanel.OptionOnBackColor, OffensePanel.OptionOnForeColor);
    bk.FontBold = true;
    const int backs = Backs(), n = TightEnds();
    // Slots past the backs are treated as tight ends, the reverse of the sum in TeWideCheckClick:
    // with three of them, slot 4 is the second and slot 5 the third. Blocking ends the player's
    // wide split.
    if (r > backs) {
      int k = 1;
      if (n == 2 && r == 5) k = 2;
      if (n == 3 && r == 4) k = 2;
      if (n == 3 && r == 5) k = 3;
      Game.TeWideFlags[k] = 0;
      Paint(Control("TeWideCheck", k), OptionOffBackColor, BlackColour);
      Control("TeWideCheck", k).Checked = false;
    } else {
      Game.RbWideFlags[r] = 0;
      Paint(Control("RbWideCheck", r), OptionOffBackColor, BlackColour);
      Control("RbWideCheck", r).Checked = false;
    }
  }
  playbox::RedrawField();
  playbox::RefreshGameScreen();
  AnalysisRefresh();
  SettleSnapOptions();
}

void OffensePlatoonListClick() {
  if (!TurnGateOpen()) return;
  if (Game.InternetSetupDone != "Y" && Game.InternetHostTeamSide != 0) return;
  HidePlayerCallBox();
  FormControl& list = Control("OffensePlatoonList");
  const int p = list.ListIndex + 1;
  // A row out of range or a platoon the league bars is refused by putting the highlight back on
  // the current platoon.
  if (p < 1 || p > OffenseFormationCount || LeagueRules.OffenseFormationsAllowed[p] == 0) {
    list.ListIndex = Game.OffenseFormation - 1;
    return;
  }
  if (p != Game.OffenseFormation) Game.QuickSubsOpened = 0;
  if (Game.PlayboxState != "OFFENSE" && Game.PlayboxState != "EXTRAPOINTOFFENSE") return;
  const bool changed = p != Game.OffenseFormation;
  Game.PreviousOffenseFormation = Game.OffenseFormation;
  Game.OffenseFormation = p;
  League.CurrentTeamSlot = Side();
  SubstituteOffenseForSnap();
  // Picking the same platoon again during a drive just refreshes its players and keeps the
  // backfield and combo routes. Before the drive's first play the full setup runs again.
  if (!changed && Game.DrivePlays != 0) {
    SettleSnapOptions();
    return;
  }
  Show("ComboPassFrame", false);
  Game.BackfieldSet = DefaultBackfieldSet();
  Game.DirectSnapSlot = 0;
  FormControl& sets = Control("SpecialFormationsList");
  if (!sets.Items.empty() && Game.BackfieldSet < 10) SelectBackfieldEntry(Game.BackfieldSet);
  if (Backs() == 3) {
    if (playbox::Coach(Side(), "H") && ProgramSettings.PlatoonAdviceEdition < 2024) {
      // The edition is stored and saved before the message is shown, and the stored year is what
      // holds the tip back later.
      ProgramSettings.PlatoonAdviceEdition = EditionYear;
      SaveProgramSettings();
      ShowMessage("You may select your Full House backfield formation via the Game Plan button on the roster screen.",
                  "Did You Know?");
    }
    // These sets lie above the list's rows, so the later test for sets below 10 leaves the list's
    // row alone.
    switch (SideValid() ? SideGamePlan(Side()).FullHouseBackfield : 0) {
      case 1: Game.BackfieldSet = 18; break;
      case 2: Game.BackfieldSet = 17; break;
      case 3: Game.BackfieldSet = 19; break;
      default: break;
    }
  }
  if (Game.BackfieldSet == 17 || Game.BackfieldSet == 19) {
    Game.ShotgunFormation = "Y";
    Game.PistolFormation = 0;
  }
  // The current team is set again right before the ratings are worked out, after the calls above
  // have run.
  League.CurrentTeamSlot = Side();
  League.CurrentTeamNumber = TeamNumberOf(Side());
  ComputeLineupUnitRatings();
  AssignCoverageMatchups();
  if (!sets.Items.empty() && Game.BackfieldSet >= 0 && Game.BackfieldSet < 10) sets.ListIndex = Game.BackfieldSet;
  PreparePlayCallPanels();
  SetupPrePlayMatchups();
  OffensePanel.LastPickedLabelIndex = 0;
  PlayCalling.DisplayOffensePlayCallingBox();
  FieldRefresh();
  // The combo routes belonged to the former setup and must not carry over.
  Game.ComboPassRoutes.Fill(0);
  SettleSnapOptions();
}

void SpecialFormationsListClick() {
  if (!TurnGateOpen()) return;
  Game.DirectSnapSlot = 0;
  FormControl& list = Control("SpecialFormationsList");
  const int entry = list.ListIndex;
  // The entry is taken provisionally, so the checks below run with it in place; a refusal puts the
  // fallback set back.
  Game.BackfieldSet = entry;
  Game.FormationTableIndex = TableIndex();
  HidePlayerCallBox();
  const int fallback = Backs() == 2 && SideValid() ? SideGamePlan(Side()).DefaultRbSet : 0;
  const auto refuse = [&](const std::string& message, bool toFallbackEntry) {
    if (!message.empty()) ShowMessage(message, message);
    Game.BackfieldSet = fallback;
    // The row is written without running this handler again. A fallback above 9 has no row and
    // shows as row 0, though Game.BackfieldSet still holds it.
    list.ListIndex = toFallbackEntry && fallback <= 9 ? fallback : 0;
    SettleSnapOptions();
  };
  // With fewer than three backs, rows 5 to 9 are direct snaps to slots 1 to 5: row 7 gives slot 3.
  // A three-back platoon uses 7 to 9 for its full-house sets, so it skips this.
  if (entry >= 5 && entry <= 9 && PlatoonBacks() < 3) {
    if (LeagueRules.AllowDirectSnaps == 0) return refuse("Not Allowed In This League!", false);
    Game.DirectSnapSlot = entry - 4;
    Game.ShotgunFormation = "Y";
  }
  if (entry == 1) {
    int inBackfield = Backs();
    // Backs split wide do not count: two backs with one wide leave 1, and the set is refused
    // without a message.
    for (int i = 1; i <= 3; ++i) inBackfield -= Game.RbWideFlags[i] == 1 ? 1 : 0;
    if (inBackfield < 2) {
      Game.BackfieldSet = fallback;
      list.ListIndex = 0;
      SettleSnapOptions();
      return;
    }
  }
  if (entry == 2 || entry == 3) {
    if (Receivers() < 3) return refuse("You must have three WR's for this formation!", true);
    // A single tight end fixes the strong side: entry 2 puts it on the right and entry 3 on the
    // left.
    if (TightEnds() == 1) {
      if (entry == 2 && Game.StrongSide == "L") Game.StrongSide = "R";
      if (entry == 3 && Game.StrongSide == "R") Game.StrongSide = "L";
    }
  }
  if (entry == 4) {
    if (LeagueRules.AllowUnbalancedLine != 1) return refuse("Not Allowed In This League!", true);
    if (TightEnds() != 1) return refuse("You must have 1 TE for this formation!", true);
  }
  // This waits until no refusal can follow, so a refused entry does not cost the user the shotgun
  // or pistol.
  if (entry == 1) {
    Game.ShotgunFormation = "N";
    Game.PistolFormation = 0;
    PaintOptionLabel(1, false);
    PaintOptionLabel(3, false);
  }
  FieldRefresh(false);
  SettleSnapOptions();
}

void OffenseLineupButtonClick() {
  const int off = Side();
  if (!SideValid()) return;
  // The lineups window opens on the offence's platoon, offence tab.
  OffenseLineupCommandClick();
  // The lineup may have changed in the window, so the players, backfield, ratings, matchups and
  // panels are all worked out again from here.
  playbox::RedrawField();
  League.CurrentTeamSlot = off;
  SubstituteOffenseForSnap();
  Show("ComboPassFrame", false);
  const int set = DefaultBackfieldSet();
  Game.BackfieldSet = set;
  if (set <= 9) {
    Control("SpecialFormationsList").ListIndex = set;
    SpecialFormationsListClick();
  }
  // The three-back set replaces what the list's handler chose, so it has to come after that call.
  if (Backs() == 3) Game.BackfieldSet = FullHouseSetShort();
  League.CurrentTeamSlot = off;
  League.CurrentTeamNumber = TeamNumberOf(off);
  ComputeLineupUnitRatings();
  AssignCoverageMatchups();
  // Only the highlight moves here; running the handler again could refuse or change the set just
  // chosen.
  if (Game.BackfieldSet >= 0 && Game.BackfieldSet <= 9) Control("SpecialFormationsList").ListIndex = Game.BackfieldSet;
  PreparePlayCallPanels();
  SetupPrePlayMatchups();
  OffensePanel.LastPickedLabelIndex = 0;
  PlayCalling.DisplayOffensePlayCallingBox();
  playbox::RedrawField();
  playbox::RefreshGameScreen();
  if (GameWindowHooks.DisplaySkillPlayerImages) GameWindowHooks.DisplaySkillPlayerImages();
  Game.ComboPassRoutes.Fill(0);
  SettleSnapOptions();
}

}  // namespace gv
