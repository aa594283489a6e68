/*
 * Turns clicks on the defence's play-calling panel into the defensive part of the game state: the
 * call, coverage, blitzers, doubled receivers, keyed runner and match-ups. The panel lists and the
 * Game fields hold the same choices twice, so handlers change both and then refresh the match-ups,
 * the grid or the field. Handlers also run one another: a quick defence goes through the
 * formation, coverage, key and double handlers in that order, because the earlier ones clear what
 * the later ones set. A click in the defence list is either previewed by ApplyDefensiveListCall or
 * checked and sent by DefensePlayCalledFromList, which ends in FbPlayCallingBoxCommand.
 */
#include "gamewindow/DefensePanelEvents.h"

#include <algorithm>

#include "coaching/DefenseCallingBox.h"
#include "coaching/DefenseCoach.h"
#include "coaching/KickingCalls.h"
#include "coaching/SequencerServices.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/PrePlayMatchups.h"
#include "session/GameFormModel.h"
#include "engine/SnapHelpers.h"
#include "coaching/CoverageMatchupPanel.h"
#include "engine/CoverageMatchups.h"
#include "session/DefensePanelState.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "session/GameWindowState.h"
#include "session/OffensePanelState.h"
#include "gamewindow/PlayCallingBox.h"
#include "coaching/PlayCallingServices.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Seams.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"
#include "roster/LineupWindows.h"
#include "platform/WindowOpener.h"
#include "internet/InternetPlay.h"

namespace gv {

namespace {

using snap::ValidSide;
using snap::ValidRosterSlot;

DefensePanelState& P() { return DefensePanel; }
int Off() { return Game.OffenseSide; }
int Def() { return Game.DefenseSide; }

const char* const IllegalCallTitle = "Illegal Play Call!";
const char* const RunBacksText = "You may not call a RUN defense with 6 or more defensive backs!";
const char* const PassFewerThan3Text = "You may not call a PASS defense with fewer than 3 defensive backs!";
const char* const PassFewerThan4Text = "You may not call a PASS defense with fewer than 4 defensive backs!";
const char* const PassRunSupportText = "You may not call a PASS defense with the FS in run support!";
const char* const PreventFewerThan4Text = "You may not call a PREVENT defense with fewer than 4 defensive backs!";
const char* const PreventRunSupportText = "You may not call a PREVENT defense with the FS in run support!";
const char* const GoalLineText = "You may not call a GOAL LINE defense with 5 or more defensive backs!";

// Returns a reference in every case, so callers need no null check. With no valid side or team it
// is one shared static plan, and whatever a caller writes then lands there and not in a team's
// plan.
TeamGamePlan& DefensePlan() {
  static TeamGamePlan none{};
  if (!ValidSide(Def())) return none;
  const int team = League.SlotTeamNumber[Def()];
  return team >= 1 && team <= MaxTeamNumber ? League.GamePlans[team] : none;
}

// The defence's option-label colours: its first team colour on (cyan on black when that is
// the switched-off grey), light grey off.
constexpr int32_t OffBackColour = 192 | 192 << 8 | 192 << 16;
int32_t TeamBackColour() {
  if (!ValidSide(Def())) return 0;
  const int team = League.SlotTeamNumber[Def()];
  return team >= 1 && team <= MaxTeamNumber ? static_cast<int32_t>(League.TeamMiscRecords[team].HomeBackColor) : 0;
}
// Red is the low byte, so 255 << 8 | 255 << 16 is green plus blue, which is cyan. A team whose own
// colour equals the grey of a switched-off label would otherwise show no difference between on and
// off.
int32_t OnBackColour() {
  const int32_t back = TeamBackColour();
  return back == OffBackColour ? (255 << 8 | 255 << 16) : back;
}
int32_t OnForeColour() {
  if (TeamBackColour() == OffBackColour) return 0;
  if (!ValidSide(Def())) return 0;
  const int team = League.SlotTeamNumber[Def()];
  return team >= 1 && team <= MaxTeamNumber ? static_cast<int32_t>(League.TeamMiscRecords[team].HomeTextColor) : 0;
}

// Sets the state and both colours together, so a label's look cannot drift from its On flag.
void Paint(DefensePanelLabel& l, bool on) {
  l.On = on;
  l.BackColor = on ? OnBackColour() : OffBackColour;
  l.ForeColor = on ? OnForeColour() : 0;
}
template <class Group>
void PaintGroup(Group& g, int lo, int hi, int on) {
  for (int k = lo; k <= hi; ++k) Paint(g[k], k == on);
}

void RefreshMatchups() {
  AssignCoverageMatchups();
  DisplayCoverageMatchups();
}
void Grid() { PlayCalling.DisplayDefenseMatchupGrid(); }
void RefillPanel() { PlayCalling.DisplayDefensePlayCallingBox(); }

bool InternetGame() { return Game.InternetClientActive == "Y" || Game.InternetHostActive == "Y"; }
// The internet turn rules: false while it is not this user's turn to act.
bool TurnAllows() {
  if (!InternetGame()) return true;
  ShowInternetTurnStatus();
  if (Game.LocalTurnToAct == "N") return false;
  if (Game.InternetSetupDone != "Y" && Game.InternetHostTeamSide != 0) return false;
  return true;
}

bool DoubleClickMode() { return ProgramSettings.SelectDefensivePlayFromList == 1; }

int OffensivePlayer(int slot) { return snap::OffenseSlotPlayer(slot); }
std::string OffensiveSlotLabel(int slot) {
  const int index = Game.OffenseFormationTableIndex;
  // The label depends on Game.OffenseFormationTableIndex, so OffenseTableIndex() has to run first
  // after the offence's formation changes. An index or slot out of range gives an empty label,
  // which matches no position.
  if (slot < 1 || slot > LineupSlotCount || index < 0 || index > FormationTableCount) return {};
  return Trim(Formations.OffenseSlotPositions[slot][index]);
}
// Maps the offence's formation through its game plan and stores the result in Game as well as
// returning it. Some callers want only the stored value, for OffensiveSlotLabel.
int OffenseTableIndex() {
  Game.OffenseFormationTableIndex = ValidSide(Off()) ? OffensePersonnelOf(SideGamePlan(Off()), Game.OffenseFormation)
                                                     : Game.OffenseFormation;
  return Game.OffenseFormationTableIndex;
}
// An index outside the table counts as 0 players instead of reading past the array.
int FormationCount(const ByFormationEntry<int>& t, int index) {
  return index >= 0 && index <= FormationTableCount ? t[index] : 0;
}
// Backs of the called formation number (not mapped through the game plan).
int CalledBacks() { return FormationCount(Formations.DefenseFormationBacks, Game.DefenseFormation); }
int CalledLinemen() { return FormationCount(Formations.DefenseFormationLinemen, Game.DefenseFormation); }
int CalledLinebackers() { return FormationCount(Formations.DefenseFormationLinebackers, Game.DefenseFormation); }

// Dividing by games + 1 keeps a player with no games on record from causing a division by zero:
// 300 yards with 2 games recorded gives 100.
double PerGame(int yards, int games) { return static_cast<double>(yards) / (games + 1); }
double RushPerGame(int p) {
  const PlayerSeasonStats& s = snap::Line(1, Off(), p);
  return PerGame(s.RushYards, s.Games);
}
double ReceivingPerGame(int p) {
  const PlayerSeasonStats& s = snap::Line(1, Off(), p);
  return PerGame(s.ReceivingYards, s.Games);
}

// Drops the doubles in the game state and in the list together. It leaves the list's Enabled flag
// alone, which callers set themselves.
void ClearDoubles() {
  for (int k = 1; k <= 5; ++k) Game.DoubledReceivers[k] = 0;
  Game.DoubledReceiverCount = 0;
  P().DoubledList.ClearChosen();
}
// Row 0 is the "none" row, so it becomes both the selected and the chosen one. Only the list
// changes here; the matching Game fields must be cleared by the caller.
void ListToNone(DefensePanelList& l, bool enabled) {
  l.ClearChosen();
  l.Selected = 0;
  if (!l.Chosen.empty()) l.Chosen[0] = true;
  l.Enabled = enabled;
}

void Refuse(const std::string& text) { ShowMessage(text, IllegalCallTitle, MsgButtons::Ok); }

// Setting Selected here does not by itself run the handler, so it is called directly. That handler
// also rewrites type, depth and doubles, so a caller that wants other values has to set them
// afterwards.
void SelectCoverage(int row) {
  P().CoverageList.Selected = row;
  DefensePanelCoverageClick();
}

// The offensive slot 1..n holding the most per-game yards (the first wins ties); 0 none.
template <class Figure>
int BestSlot(int n, Figure figure, double floor) {
  int best = 0;
  double top = floor;
  for (int k = 1; k <= n; ++k) {
    const int p = OffensivePlayer(k);
    // Slots without a valid roster player are passed over, so a returned slot can be used as an
    // index without another check.
    if (!ValidRosterSlot(p)) continue;
    const double v = figure(k, p);
    // The first pick is measured against the floor, and a negative floor admits a figure equal to
    // it. Later picks must be strictly higher: figures 40, 55, 55 give slot 2.
    if (best == 0 ? v > floor || (floor < 0 && v >= top) : v > top) {
      best = k;
      top = v;
    }
  }
  return best;
}

}  // namespace

// ---- Shared helpers ----

int DefensePanelBacksByTableIndex() {
  Game.FormationTableIndex = ValidSide(Def()) ? DefensePersonnelOf(SideGamePlan(Def()), Game.DefenseFormation)
                                              : Game.DefenseFormation;
  return FormationCount(Formations.DefenseFormationBacks, Game.FormationTableIndex);
}

// Clears the blitz in all the places it is kept: the flag per player, the count, the chosen rows
// and the list. It also empties the row-to-player table, so rows name no player until that table
// is filled again.
void DefensePanelClearBlitzes() {
  for (int p = 1; p <= RosterSize; ++p) Game.BlitzFlags[p] = 0;
  Game.BlitzerCount = 0;
  for (int e = 1; e <= LineupSlotCount; ++e) Game.BlitzListSelected[e] = 0;
  for (int e = 1; e <= 9; ++e) Game.BlitzListPlayers[e] = 0;
  P().BlitzList.ClearChosen();
}

// Takes a copy of the offence's blocker and wide flags. DefensePlayCalledFromList writes the copy
// back just before the call goes out, so changes made to those flags in between do not reach the
// play.
void DefensePanelSaveOffenseFlags() {
  DefensePanelState& s = P();
  if (ValidSide(Off()))
    for (int k = 1; k <= 5; ++k) s.SavedExtraPassBlockerOn[k] = Game.ExtraPassBlockerOn[Off()][k];
  for (int k = 1; k <= 3; ++k) {
    s.SavedRbWideFlags[k] = Game.RbWideFlags[k];
    s.SavedTeWideFlags[k] = Game.TeWideFlags[k];
  }
  s.OffenseFlagsSaved = true;
}

std::string DefensePanelMismatchText() {
  std::string text;
  OffenseTableIndex();
  const int receivers = FormationCount(Formations.OffenseFormationReceivers, Game.OffenseFormationTableIndex);
  // Two backs are left out of the count, so 4 backs against 3 receivers leaves 2 and gives the
  // warning, while 5 backs does not.
  if (DefensePanelBacksByTableIndex() - 2 < receivers)
    text += "\r Your formation is short defensive backs to match-up with the offense. ";
  for (int k = 1; k <= 5; ++k) {
    const int p = OffensivePlayer(k);
    if (!ValidRosterSlot(p) || !ValidSide(Off())) continue;
    const std::string label = OffensiveSlotLabel(k);
    // A player at another position counts as a receiver once his receiving rating is above 4, so a
    // good pass-catching back left uncovered is reported too.
    const bool receiver = label == "WR" || label == "TE" || League.SlotPlayerRatings[Off()][p].ReceivingRating > 4;
    if (receiver && Game.CoveringDefender[p] == 0)
      text += "\r " + RTrim(League.PlayerLastNames[Off()][p]) + " is not covered. ";
  }
  // An empty text means no mismatch, and the blitz handler hides the warning label on it.
  return text;
}

// ---- Calling the play ----

void DefensePanelListClick() {
  DefensePanelState& s = P();
  if (s.DefensePanelReady == 0 || s.DefenseList.Selected < 0) return;
  if (GameForm.Has("FbPreGame")) GameForm.At("FbPreGame").Visible = false;
  // In double-click mode a single click only previews the call, and the double click sends it.
  // When the mode is off, or the continue flag is set, the single click sends it straight away.
  if (!DoubleClickMode() || GameWindow.NoPlayContinueClicked == 1) {
    DefensePlayCalledFromList();
    return;
  }
  ApplyDefensiveListCall();
}

void DefensePanelListDoubleClick() {
  if (P().DefensePanelReady == 0 || !DoubleClickMode()) return;
  DefensePlayCalledFromList();
}

// Labels 0 to 4 stand for the first five rows of the defence list. The click lights one label,
// selects its row and goes on as a list click, so both ways of calling obey the same rules.
void DefensePanelDefLabelClick(int i) {
  DefensePanelState& s = P();
  if (i < 0 || i > 4) return;
  s.MatchupPictureVisible = false;
  for (int k = 0; k <= 4; ++k) s.DefLabel[k].On = k == i;
  s.DefenseList.Selected = -1;
  s.DefenseList.Selected = i;
  DefensePanelListClick();
}

void DefensePanelDefLabelDoubleClick(int i) {
  DefensePanelState& s = P();
  if (i < 0 || i > 4 || s.DefensePanelReady == 0 || !DoubleClickMode()) return;
  s.DefenseList.Selected = i;
  DefensePlayCalledFromList();
}

// Checks the selected row against the formation, stores the call and, if nothing holds it back,
// sends it. A refusal returns with the earlier call still in place; an accepted call may be stored
// without being sent.
void DefensePlayCalledFromList() {
  DefensePanelState& s = P();
  // Keying a receiver asks first.
  const int keyRow = s.KeyList.Selected;
  if (keyRow >= 1 && keyRow <= 6) {
    // The stored table index has to be current before the slot's position label is read.
    OffenseTableIndex();
    const std::string label = OffensiveSlotLabel(keyRow);
    if (label == "WR" || label == "TE") {
      const std::string text = "Warning: You have chosen to key a " + label + " to run! Continue?";
      // Any answer but Yes leaves before something has been changed, so the user can pick another
      // row.
      if (ShowMessage(text, text, MsgButtons::YesNo) != MsgAnswer::Yes) return;
    }
  }
  // The formation shown in the list is taken over before the backs are counted, so the limits
  // below apply to the formation the play will use. Row 0 is formation 1.
  if (s.DefensePlatoonList.Selected >= 0) Game.DefenseFormation = s.DefensePlatoonList.Selected + 1;
  const int backs = DefensePanelBacksByTableIndex();
  const int row = s.DefenseList.Selected;
  const bool runSupport = Game.RunSupportOn == 1;
  // Returning the result of this void lambda leaves the whole function, so a refused call never
  // reaches the shared steps after the switch.
  auto refuse = [&](const std::string& text, bool refill) {
    Refuse(text);
    if (refill) RefillPanel();
  };
  switch (row) {
    case 0:
      Game.DefensiveCall = "BASIC";
      break;
    case 1:
      // The limit is on the mapped formation: 5 backs may play RUN, 6 may not.
      if (backs > 5) return refuse(RunBacksText, true);
      Game.DefensiveCall = "RUN";
      ClearDoubles();
      ListToNone(s.DoubledList, false);
      break;
    case 2:
      if (backs <= 2) return refuse(PassFewerThan3Text, true);
      if (runSupport) return refuse(PassRunSupportText, true);
      Game.DefensiveCall = "PASS";
      Game.KeyedRunner = 0;
      ListToNone(s.KeyList, false);
      break;
    case 3:
      if (backs <= 3) return refuse(PreventFewerThan4Text, true);
      if (runSupport) return refuse(PreventRunSupportText, true);
      // Row 6 is deep zone. Its handler also drops the doubles and refreshes the display, which
      // setting the two coverage fields alone would not do.
      SelectCoverage(6);
      DefensePanelClearBlitzes();
      Game.DefensiveCall = "PREVENT";
      Game.CoverageType = "ZONE";
      Game.CoverageDepth = "DEEP";
      break;
    case 4:
      if (backs > 4) return refuse(GoalLineText, true);
      Game.DefensiveCall = "GOALLINE";
      Game.CoverageType = "MAN";
      Game.CoverageDepth = "TIGHT";
      ClearDoubles();
      s.DoubledList.Enabled = false;
      Game.KeyedRunner = 0;
      s.KeyList.Enabled = false;
      DefensePanelClearBlitzes();
      break;
    case 5: {
      // The key list is disabled while receivers are doubled or a pass call stands, and then this
      // row is refused as well.
      if (!s.KeyList.Enabled) return refuse("You may not key a runner with this setup!", true);
      if (backs >= 6) return refuse(RunBacksText, true);
      Game.DefensiveCall = "RUN";
      ClearDoubles();
      // Six slots are searched, and the floor of -1.0 lets a runner without yards be keyed. When
      // no slot holds a valid player, nobody is keyed.
      const int k = BestSlot(6, [](int, int p) { return RushPerGame(p); }, -1.0);
      Game.KeyedRunner = k > 0 ? OffensivePlayer(k) : 0;
      break;
    }
    case 6: {
      // Runs before the counts of backs and linebackers available for doubling are read; a sum of
      // 0 refuses the call.
      ClassifyDefenderPosition();
      if (!s.DoubledList.Enabled || Game.DoubleCoverBacks + Game.DoubleCoverLinebackers == 0)
        return refuse(Game.CoverageType == "ZONE" ? "You may not double cover while playng a zone!"
                                                  : "You don't have enough available players for double coverage!",
                      true);
      if (backs <= 3) return refuse(PassFewerThan4Text, true);
      if (runSupport) return refuse(PassRunSupportText, true);
      Game.CoverageType = "MAN";
      Game.DefensiveCall = "PASS";
      ClearDoubles();
      const int k = BestSlot(5, [](int, int p) { return ReceivingPerGame(p); }, -1.0);
      // The receiver with the most receiving yards per game is doubled. The slot number indexes
      // DoubledReceivers, and the roster number is what is stored there.
      if (k > 0) {
        const int p = OffensivePlayer(k);
        Game.DoubledReceivers[k] = p;
        Game.DoubledReceiverCount = 1;
        const int cover = Game.CoveringDefender[p];
        // A defender cannot blitz and cover the doubled receiver, so his flag, the count and his
        // list row are all taken back together.
        if (ValidRosterSlot(cover) && Game.BlitzFlags[cover] == 1) {
          Game.BlitzFlags[cover] = 0;
          Game.BlitzerCount = std::max(0, Game.BlitzerCount - 1);
          for (int e = 1; e <= 9; ++e)
            if (Game.BlitzListPlayers[e] == cover) {
              Game.BlitzListSelected[e] = 0;
              s.BlitzList.Choose(e - 1, false);
            }
        }
      }
      break;
    }
    case 7:
    case 8:
      if (backs <= 3) return refuse(PassFewerThan4Text, false);
      if (runSupport) return refuse(PassRunSupportText, false);
      Game.DefensiveCall = "PASS";
      Game.ShownCoverageDepth = 0;
      // The same row means a different depth by coverage type: row 7 is SHORT in zone and TIGHT in
      // man, row 8 is DEEP in zone and LOOSE in man.
      if (row == 7) Game.CoverageDepth = Game.CoverageType == "ZONE" ? "SHORT" : "TIGHT";
      else Game.CoverageDepth = Game.CoverageType == "ZONE" ? "DEEP" : "LOOSE";
      break;
    // An unknown row, including no selection at -1, ends here without sending a call.
    default:
      return;
  }
  // Accepted.
  Grid();
  s.BlitzList.Enabled = true;
  const GameCode& call = Game.DefensiveCall;
  if (call == "RUN") ListToNone(s.DoubledList, false);
  if (call == "PASS") ListToNone(s.KeyList, false);
  // These two calls allow no doubles, key or blitz, so the three lists are emptied and locked.
  if (call == "GOALLINE" || call == "PREVENT") {
    ListToNone(s.DoubledList, false);
    ListToNone(s.KeyList, false);
    DefensePanelClearBlitzes();
    s.BlitzList.Enabled = false;
  }
  // The accepted call stays stored but is not sent during a formation change, while the window is
  // busy, during a video, or when it is not this user's turn.
  if (s.DefenseFormationChanging == 1 || s.Busy || s.VideoRunning == 1 || !TurnAllows()) return;
  if (Game.InternetClientActive == "Y" || Game.InternetHostActive == "Y") {
    // The turn light turns red once the call is sent (the window paints it).
  }
  // Restored only if a copy was taken, since the empty copy would otherwise switch off the
  // offence's flags.
  if (s.OffenseFlagsSaved) {
    if (ValidSide(Off()))
      for (int k = 1; k <= 5; ++k) Game.ExtraPassBlockerOn[Off()][k] = s.SavedExtraPassBlockerOn[k];
    for (int k = 1; k <= 3; ++k) {
      Game.RbWideFlags[k] = s.SavedRbWideFlags[k];
      Game.TeWideFlags[k] = s.SavedTeWideFlags[k];
    }
  }
  // The computer picks blitzers for a human coach only when that setting is on and he chose none
  // himself.
  if (ValidSide(Def()) && RTrim(Session.CoachType[Def()]) == "H" && ProgramSettings.AutoBlitz == 1 &&
      Game.BlitzerCount == 0)
    ChooseComputerBlitzers();
  FbPlayCallingBoxCommand();
}

// Previews rows 0 to 4: it sets the call and the lists but sends nothing. A refused row falls back
// to BASIC, unlike in DefensePlayCalledFromList, where the earlier call stays. Higher rows return
// without a change.
void ApplyDefensiveListCall() {
  DefensePanelState& s = P();
  const int row = s.DefenseList.Selected;
  const int backs = DefensePanelBacksByTableIndex();
  const bool runSupport = Game.RunSupportOn == 1;
  // The reason is collected here and shown once after the switch, so every refusal goes through
  // the same fallback to BASIC.
  std::string refusal;
  switch (row) {
    case 0:
      Game.DefensiveCall = "BASIC";
      break;
    case 1:
      if (backs > 5) {
        refusal = RunBacksText;
        break;
      }
      Game.DefensiveCall = "RUN";
      ClearDoubles();
      ListToNone(s.DoubledList, false);
      break;
    case 2:
      if (backs <= 2) refusal = PassFewerThan3Text;
      else if (runSupport) refusal = PassRunSupportText;
      if (!refusal.empty()) break;
      Game.DefensiveCall = "PASS";
      Game.KeyedRunner = 0;
      ListToNone(s.KeyList, false);
      break;
    case 3:
      if (backs <= 3) refusal = PreventFewerThan4Text;
      else if (runSupport) refusal = PreventRunSupportText;
      if (!refusal.empty()) break;
      SelectCoverage(6);
      Game.DefensiveCall = "PREVENT";
      Game.CoverageType = "ZONE";
      Game.CoverageDepth = "DEEP";
      DefensePanelClearBlitzes();
      break;
    case 4:
      if (backs > 4) {
        refusal = GoalLineText;
        break;
      }
      // Row 1 is tight man coverage. Its handler enables the doubles list, so the lines that empty
      // and disable that list have to come after it.
      SelectCoverage(1);
      Game.DefensiveCall = "GOALLINE";
      Game.CoverageType = "MAN";
      Game.CoverageDepth = "TIGHT";
      ClearDoubles();
      s.DoubledList.Enabled = false;
      Game.KeyedRunner = 0;
      s.KeyList.Enabled = false;
      DefensePanelClearBlitzes();
      break;
    default:
      return;
  }
  if (!refusal.empty()) {
    Refuse(refusal);
    Game.DefensiveCall = "BASIC";
    s.DefenseList.Selected = 0;
    return;
  }
  Grid();
  // Both lists are opened again first, because an earlier GOALLINE or PREVENT preview may have
  // locked them; the last block locks them once more if the new call needs it.
  s.BlitzList.Enabled = true;
  s.CoverageList.Enabled = true;
  const GameCode& call = Game.DefensiveCall;
  if (call == "RUN") ListToNone(s.DoubledList, false);
  if (call == "PASS") ListToNone(s.KeyList, false);
  if (call == "GOALLINE" || call == "PREVENT") {
    ListToNone(s.DoubledList, false);
    ListToNone(s.KeyList, false);
    DefensePanelClearBlitzes();
    s.BlitzList.Enabled = false;
    s.CoverageList.Enabled = false;
  }
}

// ---- Formation, quick defence, coverage ----

void DefensePanelPlatoonClick() {
  DefensePanelState& s = P();
  if (s.DefensePlatoonList.Selected < 0) return;
  const int f = s.DefensePlatoonList.Selected + 1;
  if (!TurnAllows()) return;
  // Shown until the flag is set to "M". The click that shows the tip stops here, so the formation
  // changes only with the next click. With 3 backs against 4 receivers the tip appears.
  if (s.FormationTipShown != "M") {
    const int index = ValidSide(Def()) ? DefensePersonnelOf(SideGamePlan(Def()), f) : f;
    const int backs = FormationCount(Formations.DefenseFormationBacks, index);
    const int receivers = FormationCount(Formations.OffenseFormationReceivers, OffenseTableIndex());
    if (backs < receivers) {
      s.FormationTipShown = "M";
      SaveProgramSettings();
      ShowMessage("The best pass defense typically requires at least as many DBs as your opponent has WRs!",
                  "Did you know?", MsgButtons::Ok, MsgIcon::Information);
      return;
    }
  }
  // A formation the league rules forbid is not taken; the list goes back to the row of the current
  // one.
  if (f >= 1 && f <= 16 && LeagueRules.DefenseFormationsAllowed[f] == 0) {
    s.DefensePlatoonList.Selected = Game.DefenseFormation - 1;
    DescribeDefensiveMatchup();
    return;
  }
  // Has to be worked out before Game.DefenseFormation is overwritten below, or it would be false
  // every time.
  const bool changed = f != Game.DefenseFormation;
  if (changed) Game.QuickSubsOpened = 0;
  const GameCode& state = Game.PlayboxState;
  if (state != "DEFENSE" && state != "EXTRAPOINTDEFENSE") return;
  // While this is 1, DefensePlayCalledFromList stores a call but does not send it, so no play
  // starts with half-changed personnel. An early return added before the reset at the end would
  // leave calls blocked.
  s.DefenseFormationChanging = 1;
  Game.CoverDeepRemainder = 0;
  Game.PreviousDefenseFormation = Game.DefenseFormation;
  Game.DefenseFormation = f;
  SubstituteDefenseForSnap();
  // Blitzers, doubles and the key were chosen against the old line-up, so they are dropped after
  // the substitution and before the match-ups are assigned anew.
  DefensePanelClearBlitzes();
  ClearDoubles();
  Game.KeyedRunner = 0;
  RefreshMatchups();
  PlayCalling.DisplayBlitzerList();
  Game.ShownCoverageDepth = 0;
  PaintGroup(s.ShowCoverLabel, 1, 3, 0);
  RefillPanel();
  if (Game.DrivePlays == 0 || Game.DefensePlatoonAutoSet == 1 || changed) {
    // The rating step works on the current team slot, so the slot is pointed at the defence for
    // that one call and put back afterwards.
    const int savedSlot = League.CurrentTeamSlot;
    League.CurrentTeamSlot = Def();
    ComputeLineupUnitRatings();
    League.CurrentTeamSlot = savedSlot;
    AssignCoverageMatchups();
    CurrentGameUi().RedrawField();
    // Marks the refresh as one for the panel only; it is reset right after so that later refreshes
    // are full ones.
    GameWindow.PanelRefreshOnly = 1;
    CurrentGameUi().RefreshGameScreen();
    GameWindow.PanelRefreshOnly = 0;
    GameWindowHooks.DisplaySkillPlayerImages();
  }
  s.DefenseFormationChanging = 0;
}

// Applies a stored quick defence: formation, coverage, blitzers, run support, key, doubles and
// line focus. Rows 0 to 19 are the plan's entries 1 to 20.
void DefensePanelQuickDefenseClick() {
  DefensePanelState& s = P();
  const int row = s.QuickDefenseList.Selected;
  if (row < 0 || row >= 20) return;
  const int q = row + 1;
  Game.SelectedQuickDefense = q;
  TeamGamePlan& plan = DefensePlan();
  const int formation = plan.QuickDefenseFormation[q];
  // Goes through the formation handler, which can turn the formation down, for example by the
  // league rules. The rest of the quick defence is applied even then.
  if (formation >= 1 && formation <= 16) {
    s.DefensePlatoonList.Selected = formation - 1;
    DefensePanelPlatoonClick();
  }
  DefensePanelClearBlitzes();
  ClearDoubles();
  Game.KeyedRunner = 0;
  RefreshMatchups();
  Game.ShownCoverageDepth = 0;
  const int coverage = plan.QuickDefenseCoverage[q];
  // The plan stores six coverages and has none for CUSTOM, which is panel row 3. So 0 to 2 are
  // used as they are and 3 to 5 move up by one: 4 becomes row 5, short zone.
  if (coverage >= 0 && coverage <= 2) SelectCoverage(coverage);
  else if (coverage >= 3 && coverage <= 5) SelectCoverage(coverage + 1);
  // While this is 1 the blitz list's click handler returns at once, so filling the rows does not
  // toggle them back.
  s.BlitzListFilling = 1;
  for (int e = 1; e <= 9; ++e) {
    if (e > static_cast<int>(s.BlitzList.Items.size())) break;
    // The table holds 20 quick defences for each blitz row, both counted from 0 inside it: row 3
    // of quick defence 5 is at 2 * 20 + 4 = 44.
    if (plan.QuickDefenseBlitzers[(e - 1) * 20 + (q - 1)] == 0) continue;
    s.BlitzList.Choose(e - 1, true);
    Game.BlitzListSelected[e] = 1;
    ++Game.BlitzerCount;
    const int p = Game.BlitzListPlayers[e];
    if (ValidRosterSlot(p)) Game.BlitzFlags[p] = 1;
  }
  s.BlitzListFilling = 0;
  if (s.RunSupportCheck.Visible) {
    Game.RunSupportOn = plan.QuickDefenseRunSupport[q] != 0 ? 1 : 0;
    Paint(s.RunSupportCheck, Game.RunSupportOn == 1);
  }
  // The key comes before the doubles because its handler clears them. If the plan asks for both, a
  // double that is accepted removes the key again.
  if (plan.QuickDefenseKeyRunner[q] != 0) {
    const int k = BestSlot(5, [](int, int p) { return RushPerGame(p); }, 0.0);
    if (k > 0) {
      s.KeyList.Selected = k;
      DefensePanelKeyListClick();
    }
  }
  const bool doubleOne = plan.QuickDefenseDoubleOne[q] != 0, doubleTwo = plan.QuickDefenseDoubleTwo[q] != 0;
  if (doubleOne || doubleTwo) {
    auto figure = [](int k, int p) {
      // Wide receivers count one and a half times: 60 yards a game become 90 and beat a tight end
      // with 80.
      const double v = ReceivingPerGame(p);
      return OffensiveSlotLabel(k) == "WR" ? v * 1.5 : v;
    };
    OffenseTableIndex();
    const int first = BestSlot(5, figure, -1.0);
    if (first > 0) {
      // The row has to be chosen before the handler runs, because the handler reads the choice
      // from the list to tell adding from removing.
      s.DoubledList.Choose(first, true);
      DefensePanelDoubledListClick(first);
    }
    // The second flag alone still doubles the best receiver first and then the next best. The
    // second search skips the first slot, so the two are never the same man.
    if (doubleTwo) {
      int second = 0;
      double top = -1;
      for (int k = 1; k <= 5; ++k) {
        const int p = OffensivePlayer(k);
        if (k == first || !ValidRosterSlot(p)) continue;
        const double v = figure(k, p);
        if (v > top) {
          top = v;
          second = k;
        }
      }
      if (second > 0) {
        s.DoubledList.Choose(second, true);
        DefensePanelDoubledListClick(second);
      }
    }
  }
  const int line = plan.QuickDefenseLine[q];
  Game.DefensiveRunFocus = line == 1 ? "INSIDE" : line == 2 ? "OUTSIDE" : "NORMAL";
  PaintGroup(s.DefLinePlayLabel, 1, 4, line == 1 || line == 2 ? line : 0);
  ComputeAudibleChance();
  Grid();
}

// Rows 0 to 3 are man and 4 to 6 zone, and the depth comes from the same row: row 1 gives MAN and
// TIGHT, row 5 ZONE and SHORT. Zone drops and locks the doubles; man opens the list for them.
void DefensePanelCoverageClick() {
  DefensePanelState& s = P();
  const int row = s.CoverageList.Selected;
  if (row < 0 || row > 6) return;
  Game.CoverageType = row <= 3 ? "MAN" : "ZONE";
  if (ValidSide(Def())) Game.SideCoverageType[Def()] = Game.CoverageType;
  static const char* const depths[] = {"NORMAL", "TIGHT", "LOOSE", "CUSTOM", "NORMAL", "SHORT", "DEEP"};
  Game.CoverageDepth = depths[row];
  if (Game.CoverageType == "ZONE") {
    s.DoubledList.Enabled = false;
    ClearDoubles();
  } else {
    s.DoubledList.Enabled = true;
  }
  Game.ShownCoverageDepth = 0;
  PaintGroup(s.ShowCoverLabel, 1, 3, 0);
  CurrentGameUi().RedrawField();
  CurrentGameUi().RefreshGameScreen();
  DisplayCoverageMatchups();
  SetManZoneDbCount();
  Grid();
  ComputeAudibleChance();
}

// ---- Option labels and lists ----

void DefensePanelShowCoverClick(int i) {
  DefensePanelState& s = P();
  if (i < 1 || i > 3) return;
  const bool normal = Game.CoverageDepth == "NORMAL";
  // A shown depth has to differ in kind from the real one: label 2 works only when the depth is
  // not NORMAL, labels 1 and 3 only when it is. Otherwise the disguise is cleared.
  const bool allowed = i == 2 ? !normal : normal;
  if (!allowed) {
    Game.ShownCoverageDepth = 0;
  } else {
    Game.ShownCoverageDepth = Game.ShownCoverageDepth == i ? 0 : i;
  }
  PaintGroup(s.ShowCoverLabel, 1, 3, Game.ShownCoverageDepth);
  ComputeAudibleChance();
}

void DefensePanelCoverSpreadClick(int i) {
  DefensePanelState& s = P();
  if (i < 1 || i > 2) return;
  const std::string value = i == 1 ? "IN" : "OUT";
  // Clicking the lit label again goes back to NORMAL; clicking the other one switches over
  // directly.
  s.CoverageSpread = s.CoverageSpread == value ? "NORMAL" : value;
  PaintGroup(s.CoverSpreadLabel, 1, 2, s.CoverageSpread == "NORMAL" ? 0 : i);
}

void DefensePanelLinePlayClick(int i) {
  DefensePanelState& s = P();
  if (i < 1 || i > 4) return;
  static const char* const focus[] = {"", "INSIDE", "OUTSIDE", "LEFT", "RIGHT"};
  // One focus holds at a time. With INSIDE set, a click on label 1 gives NORMAL and a click on
  // label 2 gives OUTSIDE.
  Game.DefensiveRunFocus = Game.DefensiveRunFocus == focus[i] ? "NORMAL" : focus[i];
  PaintGroup(s.DefLinePlayLabel, 1, 4, Game.DefensiveRunFocus == "NORMAL" ? 0 : i);
  ComputeAudibleChance();
  CurrentGameUi().RedrawField();
  // The grid is left alone while the lists are being filled, here and in the key and doubles
  // handlers.
  if (GameWindow.KeyedListsFilling != 1) Grid();
}

void DefensePanelBlitzOptionClick(int i) {
  DefensePanelState& s = P();
  if (i < 1 || i > 2) return;
  Game.BlitzDisguiseOption = Game.BlitzDisguiseOption == i ? 0 : i;
  PaintGroup(s.BlitzOptionLabel, 1, 2, Game.BlitzDisguiseOption);
  // Option 2 and chosen blitzers exclude each other: taking it clears the blitz, and choosing a
  // blitzer later switches it off.
  if (Game.BlitzDisguiseOption == 2) {
    DefensePanelClearBlitzes();
    PlayCalling.DisplayBlitzerList();
  }
  ComputeAudibleChance();
}

// Toggles one blitzer. The panel row counts from 0 and the Game arrays from 1, so row 4 is entry
// 5; rows past the ninth entry are ignored.
void DefensePanelBlitzListMouseDown(int row) {
  DefensePanelState& s = P();
  if (s.BlitzListFilling == 1) return;
  const int e = row + 1;
  if (e < 1 || e > 9) return;
  const int p = Game.BlitzListPlayers[e];
  if (Game.BlitzListSelected[e] == 1) {
    Game.BlitzListSelected[e] = 0;
    // The count is held at 0 or above, so a row still marked after the count was reset cannot make
    // it negative.
    Game.BlitzerCount = std::max(0, Game.BlitzerCount - 1);
    if (ValidRosterSlot(p)) Game.BlitzFlags[p] = 0;
    s.BlitzList.Choose(row, false);
  } else {
    if (Game.BlitzDisguiseOption == 2) {
      Game.BlitzDisguiseOption = 0;
      Paint(s.BlitzOptionLabel[2], false);
    }
    Game.BlitzListSelected[e] = 1;
    ++Game.BlitzerCount;
    if (ValidRosterSlot(p)) Game.BlitzFlags[p] = 1;
    s.BlitzList.Choose(row, true);
    // A spy sent on the blitz is no longer the spy. The spy list's own click would refill
    // the blitz list and so cancel this blitz and every other one chosen: only the spy and
    // the doubles are dropped here, and the refresh below redraws the rest.
    if (ValidSide(Def()) && p != 0 && Game.QbSpy[Def()] == p) {
      s.QBspyList.Selected = 0;
      Game.QbSpy[Def()] = 0;
      ClearDoubles();
      ListToNone(s.DoubledList, s.DoubledList.Enabled);
    }
  }
  Game.CoverDeepRemainder = 0;
  // The match-ups must be assigned again before the mismatch text below, which reads who covers
  // each receiver.
  RefreshMatchups();
  ClassifyDefenderPosition();
  Grid();
  if (Game.BlitzerCount > 0) Paint(s.ShowCoverLabel[1], false);
  ComputeAudibleChance();
  DisplayCoverageMatchups();
  SetManZoneDbCount();
  const std::string text = DefensePanelMismatchText();
  s.MisMatchLabel.Visible = !text.empty();
  s.MisMatchLabel.Tooltip = text.empty() ? std::string() : " " + text + " ";
}

void DefensePanelAutoBlitzClick(bool checked) {
  P().AutoBlitzCheck = checked;
  // Kept as a program setting and saved at once, so it is not tied to the current game.
  ProgramSettings.AutoBlitz = checked ? 1 : 0;
  SaveProgramSettings();
}

void DefensePanelQbSpyClick() {
  DefensePanelState& s = P();
  if (s.Busy || s.VideoRunning == 1 || !TurnAllows()) return;
  const int k = s.QBspyList.Selected;
  if (k < 0 || k > 11 || !ValidSide(Def())) return;
  const std::vector<int32_t>& players = Game.PlayCallPanels.QbSpyListPlayers;
  // Row 0 is no spy and row k is the k-th player: row 3 takes players[2]. A row beyond the end of
  // the list counts as no spy.
  Game.QbSpy[Def()] = k == 0 ? 0 : (k - 1 < static_cast<int>(players.size()) ? players[k - 1] : 0);
  PlayCalling.DisplayBlitzerList();
  Game.CoverDeepRemainder = 0;
  // A spy changes which defenders are left for coverage, so earlier doubles are dropped while the
  // list stays enabled or disabled as it was.
  ClearDoubles();
  ListToNone(s.DoubledList, s.DoubledList.Enabled);
  Grid();
  RefreshMatchups();
}

// Keying and doubling exclude each other: a key clears and locks the doubles, and row 0 unlocks
// them. Rows 1 to 6 are the offensive slots of the same number.
void DefensePanelKeyListClick() {
  DefensePanelState& s = P();
  const int k = s.KeyList.Selected;
  if (k == 0) {
    Game.KeyedRunner = 0;
    s.DoubledList.Enabled = true;
  } else if (k >= 1 && k <= 6) {
    Game.KeyedRunner = OffensivePlayer(k);
    ClearDoubles();
    s.DoubledList.Enabled = false;
  } else {
    return;
  }
  ComputeAudibleChance();
  if (GameWindow.KeyedListsFilling != 1) Grid();
}

// Called after the list has changed the row's choice. A choice is accepted, or undone if too few
// defenders are free; choosing row 0 drops all doubles.
void DefensePanelDoubledListClick(int row) {
  DefensePanelState& s = P();
  if (Session.GameSessionActive != "Y") return;
  ClassifyDefenderPosition();
  if (row >= 1 && row <= 5) {
    if (s.DoubledList.IsChosen(row)) {
      int chosen = 0;
      for (int k = 1; k <= 5; ++k) chosen += s.DoubledList.IsChosen(k) ? 1 : 0;
      if (s.DoubledList.IsChosen(0)) chosen = 0;
      // With 1 back and 0 linebackers available, a second chosen receiver is over the limit and
      // his row is unchosen again, while the first stays doubled.
      if (chosen > Game.DoubleCoverBacks + Game.DoubleCoverLinebackers) {
        s.DoubledList.Choose(row, false);
      } else {
        Game.DoubledReceivers[row] = OffensivePlayer(row);
        s.DoubledList.Choose(0, false);
        s.KeyList.Enabled = false;
        Game.KeyedRunner = 0;
      }
    } else {
      Game.DoubledReceivers[row] = 0;
    }
    // Counted afresh from the array instead of stepped up or down, so repeated clicks on the same
    // row cannot throw it off.
    Game.DoubledReceiverCount = 0;
    for (int k = 1; k <= 5; ++k) Game.DoubledReceiverCount += Game.DoubledReceivers[k] != 0 ? 1 : 0;
  } else if (row == 0) {
    for (int k = 1; k <= 5; ++k) s.DoubledList.Choose(k, false);
    for (int k = 1; k <= 5; ++k) Game.DoubledReceivers[k] = 0;
    Game.DoubledReceiverCount = 0;
    // The key list comes back only with 4 backs or fewer; with more it stays as it was.
    if (DefensePanelBacksByTableIndex() <= 4) s.KeyList.Enabled = true;
  }
  ComputeAudibleChance();
  if (GameWindow.KeyedListsFilling != 1) Grid();
}

void DefensePanelDoubledPassClick() { Grid(); }

// Makes the defence the current team before the line-up window opens, since the window and the
// rating step below work on it. Ratings, coverage and pre-play match-ups are then computed in that
// order from the line-up the user leaves.
void DefensePanelLineupCommandClick() {
  if (!ValidSide(Def())) return;
  League.CurrentTeamSlot = Def();
  League.CurrentTeamNumber = League.SlotTeamNumber[Def()];
  LineupWindows.LineupDefenseFormation = Game.DefenseFormation;
  LineupWindows.LineupOffenseFormation = 1;
  LineupWindows.LineupTab = 1;
  OpenWindowByName("FBLineup");
  CurrentGameUi().RedrawField();
  ComputeLineupUnitRatings();
  AssignCoverageMatchups();
  SetupPrePlayMatchups();
  OffensePanel.LastPickedLabelIndex = 0;
}

// ---- The match-up controls ----

void DefensePanelCoverDeepClick(int i) {
  DefensePanelState& s = P();
  if (i < 0 || i > 3) return;
  // Refused before anything is changed, because deep backs are set here only for man coverage.
  if (Game.CoverageType == "ZONE") {
    const std::string text = "Not available when playing ZONE!";
    ShowMessage(text, text, MsgButtons::Ok);
    return;
  }
  const bool panelWasVisible = s.MatchupPictureVisible;
  s.PriorCoverDeepChoice = Game.CoverDeepChoice;
  if (Game.CoverDeepLabels[i].On) return;
  // The matcher's own count of the backs free to stay deep.
  AssignCoverageMatchups();
  // Run support is switched off, in the state and on the label, before the backs are split into
  // deep and remaining ones.
  Game.RunSupportOn = 0;
  Paint(s.RunSupportCheck, false);
  // The backs not sent deep are left over for other work: with a limit of 2 and choice 1, one
  // remains. Other handlers set this to 0 before they refresh the match-ups.
  Game.CoverDeepRemainder = Game.CoverDeepBackLimit - i;
  for (int k = 0; k <= 3; ++k) Game.CoverDeepLabels[k].On = k == i;
  Game.CoverDeepChoice = i;
  Game.ChosenDoubleCoverageDbs = i;
  RefreshMatchups();
  if (Game.DrivePlays == 0) s.MatchupPictureVisible = !s.MatchupPictureVisible;
  RefillPanel();
  // Compared only after the match-ups and panel were refreshed, so the sound tells the user that
  // the choice ended where it was before the click.
  if (Game.CoverDeepChoice == s.PriorCoverDeepChoice) Beep();
  if (panelWasVisible) {
    CurrentGameUi().RedrawField();
    DisplayCoverageMatchups();
  }
  s.MatchupPictureVisible = true;
}

void DefensePanelRunSupportClick() {
  DefensePanelState& s = P();
  // The caption, blanks included, marks the option as unavailable, so a change of that text has to
  // be made here too.
  if (s.RunSupportCheck.Caption == " N/A ") {
    const std::string text = "Run Support not available!";
    ShowMessage(text, text, MsgButtons::Ok);
    return;
  }
  const bool turnOn = !s.RunSupportCheck.On;
  // The game flag is set before the match-ups and the panel are rebuilt, so that both see the new
  // value.
  Game.RunSupportOn = turnOn ? 1 : 0;
  Paint(s.RunSupportCheck, turnOn);
  AssignCoverageMatchups();
  ClassifyDefenderPosition();
  Grid();
  RefillPanel();
  SetManZoneDbCount();
  DisplayCoverageMatchups();
  CurrentGameUi().RedrawField();
}

void DefensePanelRotateCoverageClick(bool checked) {
  P().RotateCoverageCheck = checked;
  // Stored by side, so the two teams keep separate settings.
  if (ValidSide(Def())) Game.RotateCoverageOnBlitz[Def()] = checked ? 1 : 0;
  RefreshMatchups();
  Grid();
}

void DefensePanelCoverPrefClick(int k) {
  if (k < 1 || k > 5) return;
  const int p = OffensivePlayer(k);
  const int row = P().CoverPrefList[k].Selected;
  // Stored as row + 1, so the first row is 1; the reset handler uses -1. The depth setting below
  // stores the bare row, so the two must not be read alike.
  if (ValidRosterSlot(p) && ValidSide(Off()) && row >= 0) Game.ReceiverCoverPreference[Off()][p] = row + 1;
  Game.CoverDeepRemainder = 0;
  RefreshMatchups();
  Grid();
}

void DefensePanelCustomDepthClick(int k) {
  if (k < 1 || k > 5) return;
  const int p = OffensivePlayer(k);
  const int row = P().CustomDepthList[k].Selected;
  if (ValidRosterSlot(p) && ValidSide(Off()) && row >= 0) Game.PlayerCoverageSetting[Off()][p] = row;
  Game.CoverDeepRemainder = 0;
  AssignCoverageMatchups();
  // The depths per receiver are stored in any case, but the overall depth becomes CUSTOM only
  // while row 3 of the coverage list is selected.
  if (P().CoverageList.Selected == 3) Game.CoverageDepth = "CUSTOM";
  DisplayCoverageMatchups();
  Grid();
}

void DefensePanelCbMatchClick() {
  const int row = P().CbMatchList.Selected;
  TeamGamePlan& plan = DefensePlan();
  // Choosing the value already in the plan does nothing, which also keeps existing blitzes and
  // preferences. The guard ignores changes made while the list is being displayed.
  if (row < 0 || row == plan.CbMatch || GameWindow.CbMatchDisplayGuard == 1) return;
  plan.CbMatch = static_cast<uint8_t>(row);
  for (int p = 1; p <= RosterSize; ++p) Game.BlitzFlags[p] = 0;
  Game.RunSupportOn = 0;
  Game.CoverDeepRemainder = 0;
  // The old preferences are reset before the match-ups are assigned, or they would still steer the
  // new matching.
  ResetCoveragePreferences();
  AssignCoverageMatchups();
  RefillPanel();
  Grid();
  CurrentGameUi().RedrawField();
  DisplayCoverageMatchups();
}

void DefensePanelFreeSafetySlotClick() {
  const int row = P().FreeSafetySlotList.Selected;
  const int f = Game.DefenseFormation;
  if (row < 0 || f < 1 || f > 16) return;
  // Called for Game.FormationTableIndex, which the next lines read; the returned number of backs
  // is not needed.
  DefensePanelBacksByTableIndex();
  const int index = Game.FormationTableIndex;
  const int front = FormationCount(Formations.DefenseFormationLinemen, index) +
                    FormationCount(Formations.DefenseFormationLinebackers, index);
  // The backs follow the linemen and linebackers in the line-up, and slots count from 1. With 4
  // linemen and 3 linebackers, row 3 is slot 3 + 7 + 1 = 11.
  DefensePlan().FreeSafetySlots[f] = static_cast<uint8_t>(row + front + 1);
  AssignCoverageMatchups();
  RefillPanel();
  CurrentGameUi().RedrawField();
  DisplayCoverageMatchups();
}

// Puts the defence's coverage choices back to their starting values: preferences to -1, depths to
// 0, the free safety's slot to its default, and no blitz or run support. The match-ups are
// assigned only after all of that.
void DefensePanelResetCoverClick() {
  if (ValidSide(Off()))
    for (int k = 1; k <= 5; ++k) {
      const int p = OffensivePlayer(k);
      if (!ValidRosterSlot(p)) continue;
      Game.ReceiverCoverPreference[Off()][p] = -1;
      Game.PlayerCoverageSetting[Off()][p] = 0;
    }
  const int f = Game.DefenseFormation;
  if (f >= 1 && f <= 16)
    DefensePlan().FreeSafetySlots[f] =
        static_cast<uint8_t>(CalledBacks() > 3 ? CalledLinemen() + CalledLinebackers() + 4 : 0);
  DefensePanelClearBlitzes();
  Game.RunSupportOn = 0;
  Game.CoverDeepRemainder = 0;
  ResetCoveragePreferences();
  AssignCoverageMatchups();
  RefillPanel();
  Grid();
  CurrentGameUi().RedrawField();
  DisplayCoverageMatchups();
}

// Toggles the match-up picture. It is filled before it is shown; hiding it redraws the field
// instead.
void DefensePanelMatchCommandClick() {
  DefensePanelState& s = P();
  if (s.MatchupPictureVisible) {
    s.MatchupPictureVisible = false;
    CurrentGameUi().RedrawField();
    return;
  }
  DisplayCoverageMatchups();
  s.MatchupPictureVisible = true;
}

void DefensePanelHideMatchupsClick() {
  P().MatchupPictureVisible = false;
  GameWindowHooks.RefreshInfoTabs();
  CurrentGameUi().RedrawField();
}

void DefensePanelLineupClick() {
  if (!ValidSide(Def())) return;
  // The lineups window opens on the defence's formation, defence tab; the panel then follows
  // the lineup the user left.
  DefenseLineupCommandClick();
  CurrentGameUi().RedrawField();
  RefreshMatchups();
  RefillPanel();
}

// Shows the warning that the blitz handler last stored in the label's tooltip; it is not worked
// out again here.
void DefensePanelMisMatchClick() { ShowMessage(P().MisMatchLabel.Tooltip, "Matchup Warning!", MsgButtons::Ok); }

}  // namespace gv
