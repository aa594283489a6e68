// The human defence's play-calling panel, filled in a fixed order before each defensive
// call and again whenever a change of the user's alters it: later steps read what earlier
// ones set. Its estimates (the match-up grid, the field-goal chance) are looks for the
// display and take the display's dice; the rest is the defensive call of the snap.
#include <algorithm>
#include <string>

#include "coaching/DefenseCallingBox.h"
#include "coaching/DefenseCoachHelpers.h"
#include "coaching/SequencerServices.h"
#include "session/GameScreen.h"
#include "engine/GameUi.h"
#include "engine/PlayClock.h"
#include "engine/PrePlayMatchups.h"
#include "coaching/CoverageMatchupPanel.h"
#include "session/DefensePanelState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "session/OffensePanelState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"

namespace gv {

using namespace dc;

namespace {

const char* const RunTip = " Anticipate a Run. ";
const char* const RunFiveBacksTip = " Anticipate a Run. Less Effective With 5 Defensive Backs! ";
const char* const RunSixBacksTip = " Not Available With 6 Or More Defensive Backs. ";
const char* const PassTip = " Anticipate a Pass. ";
const char* const PassTwoBacksTip = " Not Available With Fewer Than 3 Defensive Backs. ";
const char* const PassThreeBacksTip = " Anticipate a Pass. Less Effective With Only 3 Defensive Backs! ";
const char* const PreventTip = " Attempt to Prevent Long Plays. ";
const char* const PreventFewBacksTip = " Not Available With Fewer Than 4 Defensive Backs. ";
const char* const GoalLineTip = " Play Close To Line To Stop Short Yardage Plays. ";
const char* const GoalLineManyBacksTip = " Not Available With 5 Or More Defensive Backs. ";
const char* const NotRunningPlayText = "The Offense Is Not Running A Play\r\r\rClick Here To Continue";
const char* const QuickDefenseCaption = "Quick Defense";

// Formation numbers start at 1; 0 and negative numbers count as no formation.
bool ValidFormation(int f) { return f >= 1 && f <= DefenseFormationCount; }
// Gives a reference to use at once. Where a control may be absent, the code below uses
// GameForm.Find and tests the pointer.
FormControl& Control(const char* name, int index = 0) { return GameForm.At(name, index); }

// Without a valid defence side this hands out an empty plan that lives as long as the program, so
// callers can keep the reference and read its fields with no check of their own.
const TeamGamePlan& DefensePlan() {
  static const TeamGamePlan none{};
  return snap::ValidSide(Def()) ? SideGamePlan(Def()) : none;
}
// Falls back to formation 1 when the plan names none or one out of range, so the result can be
// used as a formation number directly.
int BaseFormation() {
  const int base = DefensePlan().BaseDefenseFormation;
  return ValidFormation(base) ? base : 1;
}
// Same pattern as DefensePlan: an invalid side or a team number outside 1 to MaxTeamNumber yields
// an empty record instead of an index out of bounds.
const TeamMisc& ClubMisc(int side) {
  static const TeamMisc none{};
  if (!snap::ValidSide(side)) return none;
  const int team = League.SlotTeamNumber[side];
  return team >= 1 && team <= MaxTeamNumber ? League.TeamMiscRecords[team] : none;
}

// The clock as the scoreboard shows it beside the box.
std::string GameClock() { return ShownGameClock(); }
const char* DownName(int down) {
  switch (down) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return "4th";
  }
}
// " 3" for 3: a number that is not negative gets a leading blank.
std::string Spaced(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// The lit colours come from the panel state, which HeadersAndListRules sets from the team's
// colours. Labels lit before that step would carry the colours of the previous fill.
void PaintLabel(DefensePanelLabel& l, bool on) {
  DefensePanelState& p = DefensePanel;
  l.On = on;
  l.BackColor = on ? p.OptionOnBackColor : OptionOffBackColor;
  l.ForeColor = on ? p.OptionOnForeColor : BlackColour;
}
// Lights one label of the group at most. A value outside lo to hi, such as 0, turns the whole
// group off.
template <class Group>
void PaintGroup(Group& g, int lo, int hi, int on) {
  for (int k = lo; k <= hi; ++k) PaintLabel(g[k], k == on);
}
// The counterpart of PaintLabel for form controls; it also sets the bold face, which a caller that
// wants plain type must undo afterwards.
void PaintControl(FormControl& c, bool on) {
  c.BackColor = on ? DefensePanel.OptionOnBackColor : OptionOffBackColor;
  c.ForeColor = on ? DefensePanel.OptionOnForeColor : BlackColour;
  c.FontBold = on;
}

// Reads the table index and not the formation itself, so the index must be looked up again after
// each change of Game.DefenseFormation.
int TableBacks() { return DefenseBacksOf(Game.FormationTableIndex); }

// Steps 2 to 13: the field, the tables, the coverage type and the formation.
void SettleFormation() {
  // The field picture may be absent, and then it counts as not filling the window.
  const FormControl* field = GameForm.Find("FieldPicture");
  const bool fieldFillsWindow = field != nullptr && field->Width >= GameWindow.GameFormWidthTwips;
  if (Game.InstantGame != "Y" && (Game.FieldExpandedForVideo == 1 || fieldFillsWindow))
    CurrentGameUi().RestoreFieldAfterVideo();
  Game.OffenseFormationTableIndex = OffenseIndexOf(Game.OffenseFormation);
  Game.FormationTableIndex = DefenseIndexOf(Game.DefenseFormation);
  if (Game.InstantGame != "Y") CurrentGameScreen().DisplayScoutingGrid();
  // Marks the panel as being filled; ShowAndFinish sets it back to 1 once the lists and labels are
  // done.
  DefensePanel.DefensePanelReady = 0;
  const int def = Def();
  std::string coverage = snap::ValidSide(def) ? Game.SideCoverageType[def] : "";
  // Any other stored value, also that of an invalid side, is played as man coverage, so the later
  // steps meet only the two codes.
  if (coverage != "MAN" && coverage != "ZONE") coverage = "MAN";
  Game.CoverageType = coverage;
  if (Game.DirectSnapSlot > 0) Game.AudibleChance = 0;
  Game.DefenseCallStarted = 1;
  if (!ValidFormation(Game.DefenseFormation)) Game.DefenseFormation = BaseFormation();
  DefensePanelList& formations = DefensePanel.DefensePlatoonList;
  // The names are loaded once and then kept. Rows count from 0 and formations from 1, so formation
  // 5 stands in row 4.
  if (formations.Items.empty())
    for (int f = 1; f <= DefenseFormationCount; ++f) formations.Items.push_back(Formations.DefenseFormationNames[f]);

  const TeamGamePlan& plan = DefensePlan();
  // The plan steps in only when it is meant for the human coach, has not yet been applied this
  // snap, and the offence is in neither a no-huddle nor tempo 1 or 2.
  if (plan.ApplyOverrideToHumanCoach != 0 && Game.DefensePlatoonAutoSet != 1 && Game.NoHuddleOn != "Y" &&
      Game.OffenseTempo != 1 && Game.OffenseTempo != 2) {
    const int index = Game.OffenseFormationTableIndex;
    // An offence formation outside the table gives 0, which the next step turns into the base
    // formation.
    const int over = index >= 1 && index <= OffenseFormationCount ? plan.FormationOverrides[index] : 0;
    // An override of 16 is not applied.
    Game.DefenseFormation = over >= 1 && over <= 15 ? over : BaseFormation();
    // The plan's formation is set once a snap, also when the list already shows it: the
    // user's own choice after it is kept rather than turned back by the next refill.
    Game.DefensePlatoonAutoSet = 1;
    DefensePanelList& platoon = DefensePanel.DefensePlatoonList;
    // The click handling runs only when the row really changes, and the row is stored first so
    // that the handling finds the new selection.
    if (platoon.Selected != Game.DefenseFormation - 1) {
      platoon.Selected = Game.DefenseFormation - 1;
      CurrentGameScreen().DefensePanelPlatoonClick();
    }
  }
  // The current team slot is pointed at the defence before the substitution; FormationLock keeps
  // the same order.
  League.CurrentTeamSlot = def;
  Sequencer.SubstituteDefenseForSnap();
  DefensePanelList& platoon = DefensePanel.DefensePlatoonList;
  // With no row selected yet, the list is brought in line with the formation now in force.
  if (platoon.Selected < 0) {
    platoon.Selected = Game.DefenseFormation - 1;
    CurrentGameScreen().DefensePanelPlatoonClick();
  }
  // Looked up a second time because the plan, the click handling or the fallback may have changed
  // the formation since the first lookup. The back counts used further on depend on it.
  Game.FormationTableIndex = DefenseIndexOf(Game.DefenseFormation);
}

// Steps 14 and 15: the down and distance and the main calls' tooltips.
void HeaderAndCallTips() {
  DefensePanelState& p = DefensePanel;
  DefensePanelLabel& dd = p.DefenseDownAndDistanceLabel;
  dd.Caption = GameClock() + " | " + DownName(Game.CurrentDown) + "-" + std::to_string(Game.YardsToGo);
  // Fourth down stands out in red; the other downs have a black ground.
  dd.BackColor = Game.CurrentDown == 4 ? RgbColour(255, 0, 0) : BlackColour;
  dd.ForeColor = WhiteColour;
  // The count of backs picks the wording alone; no call is switched off here. With 5 backs the run
  // tip says less effective and the goal-line tip not available; with 3 backs the pass tip says
  // less effective and the prevent tip not available.
  const int b = TableBacks();
  p.DefLabel[1].Tooltip = b == 5 ? RunFiveBacksTip : b > 5 ? RunSixBacksTip : RunTip;
  p.DefLabel[2].Tooltip = b <= 2 ? PassTwoBacksTip : b == 3 ? PassThreeBacksTip : PassTip;
  p.DefLabel[3].Tooltip = b < 4 ? PreventFewBacksTip : PreventTip;
  p.DefLabel[4].Tooltip = b > 4 ? GoalLineManyBacksTip : GoalLineTip;
}

// Steps 16 to 20.
void OptionsAndTimeout() {
  DefensePanelState& p = DefensePanel;
  // Hidden while the remaining steps fill it; ShowAndFinish decides whether it is shown again.
  Control("DefenseFrame").Visible = false;
  p.AutoBlitzCheck = ProgramSettings.AutoBlitz != 0;
  DescribeDefensiveMatchup();
  GameWindow.NoPlayContinueClicked = 0;
  FormControl& notRunning = Control("OffenseNotRunningPlayLabel");
  notRunning.Caption = NotRunningPlayText;
  notRunning.Visible = Game.OffensePlayCall == "NO-PLAY";
  // The quick defences and the no-play label exclude each other: one is visible exactly when the
  // other is not.
  p.QuickDefenseList.Visible = !notRunning.Visible;
  SetManZoneDbCount();
  const int def = Def();
  const int timeouts = snap::ValidSide(def) ? Game.TimeoutsLeft[def] : 0;
  p.DefenseTimeoutCommand.Caption = "TO(" + std::to_string(timeouts) + ")";
  // A timeout can be called only while one is left and the clock is not stopped already.
  p.DefenseTimeoutCommand.Enabled = Game.ClockStopped != "Y" && timeouts >= 1;
}

// This can only open the formation list, never lock it: an injury or a play out of bounds lifts a
// lock set before. The lineup button then follows the list, so a caller that changes the list must
// call this afterwards to keep the two alike.
void PlatoonEnabledAfterStoppages(DefensePanelList& platoon) {
  if (Game.InjuryOnLastPlay == 1 || Game.LastPlayOutOfBounds == "Y") platoon.Enabled = true;
  Control("DefenseLineupCommand").Enabled = platoon.Enabled;
}

// Steps 21 and 22: the hurry-up keeps the formation of the previous play.
void FormationLock() {
  // Applies at tempo 1 only, and only when the previous formation is known and differs from the
  // present one.
  if (Game.OffenseTempo == 1 && Game.LastPbpDefenseFormation != Game.DefenseFormation &&
      ValidFormation(Game.LastPbpDefenseFormation)) {
    Game.DefenseFormation = Game.LastPbpDefenseFormation;
    League.CurrentTeamSlot = Def();
    Sequencer.SubstituteDefenseForSnap();
    // The formation was just replaced, so its table index must follow before the backs are counted
    // again.
    Game.FormationTableIndex = DefenseIndexOf(Game.DefenseFormation);
  }
  DefensePanelList& platoon = DefensePanel.DefensePlatoonList;
  // Tempo 1 locks the list outright. A no-huddle locks it only while the clock runs, so the same
  // no-huddle after a stopped clock leaves the choice open.
  platoon.Enabled = !(Game.OffenseTempo == 1 || (Game.NoHuddleOn == "Y" && Game.ClockStopped == "N"));
  if (!platoon.Enabled) Game.ComboPassOn = 0;
  PlatoonEnabledAfterStoppages(platoon);
}

// Steps 23 and 24: the clock labels and the timeout beside them.
void ClockControls() {
  const int q = Game.GameQuarter;
  const int left = Game.QuarterSecondsLeft;
  // The labels appear in the last 150 seconds of the second quarter and of the fourth or later,
  // and in the last 60 of any quarter. At 140 seconds they show in the second quarter but not in
  // the third.
  const bool shown = (left < 150 && (q == 2 || q >= 4)) || left < 60;
  const bool running = Game.ClockStopped == "N";
  FormControl& label = Control("ClockRunningLabel");
  DefensePanelLabel& own = DefensePanel.DefenseClockRunningLabel;
  label.Visible = own.Visible = shown;
  own.Caption = GameClock();
  // Only "N" and "Y" repaint the labels; with any other value they keep their last wording and
  // colours.
  if (running) {
    label.Caption = "Clock Running " + GameClock();
    label.BackColor = own.BackColor = ClockRunningColour;
    label.ForeColor = own.ForeColor = BlackColour;
  } else if (Game.ClockStopped == "Y") {
    label.Caption = "Clock Stopped " + GameClock();
    label.BackColor = own.BackColor = ClockStoppedColour;
    label.ForeColor = own.ForeColor = WhiteColour;
  }
  FormControl& beside = Control("ClockRunningTimeoutCommand");
  // Tests the colour just painted on the label, so this must come after the running and stopped
  // branches. The first and third quarters never show the button.
  beside.Visible = label.Visible && label.BackColor == ClockRunningColour && q != 1 && q != 3;
  beside.Enabled = Control("OffenseTimeoutCommand").Enabled;
  const GameCode& state = Game.PlayboxState;
  if (state == "OFFENSE" || state == "DEFENSE") {
    beside.Caption = "Timeout";
    const bool host = Game.InternetHostActive == "Y", client = Game.InternetClientActive == "Y";
    // The side played on this machine, or 0 when the game is not networked.
    const int local = host ? Game.InternetHostTeamSide : client ? Game.InternetClientTeamSide : 0;
    const int concerned = state == "OFFENSE" ? Game.OffenseSide : Game.DefenseSide;
    // In a networked game the button belongs to the side the box is open for, so it disappears on
    // the other side's machine.
    if ((host || client) && local != concerned) beside.Visible = false;
  }
}

// Steps 25 to 27: the lists' colour and type, and the coverage header.
void ListLook() {
  DefensePanelState& p = DefensePanel;
  // Any setting other than 1 to 4 gives white lists.
  switch (ProgramSettings.DefenseListColorScheme) {
    case 1: p.ListBackColor = RgbColour(255, 255, 0); break;
    case 2: p.ListBackColor = RgbColour(255, 0, 0); break;
    case 3: p.ListBackColor = RgbColour(0, 255, 0); break;
    case 4: p.ListBackColor = RgbColour(0, 255, 255); break;
    default: p.ListBackColor = WhiteColour; break;
  }
  p.CoverageHeader.Caption = "Coverage";
  p.CoverageHeader.Visible = true;
  p.SmallFonts = ProgramSettings.DefenseSmallFonts != 0;
}

// Steps 29 to 31.
void DriveStartAndTimeoutTip() {
  // A drive without a play starts from neutral settings; once it has one, the user's choices carry
  // over from snap to snap.
  if (Game.DrivePlays == 0) Game.DefensiveStyle = Game.RunSupport = Game.DefensiveRunFocus = "NORMAL";
  // Both are turned off here; OptionLabels lights the swap label again if the side's swap is set.
  PaintControl(Control("MatchCommandLabel"), false);
  PaintControl(Control("SwapLabel", 2), false);
  const int def = Def(), off = Off();
  // Spaced supplies the blank after the colon, so 3 reads "Timeouts Left: 3". Challenges and
  // audibles are added only under rules that have them, and the audibles are those of the offence.
  std::string tip = "Timeouts Left:" + Spaced(snap::ValidSide(def) ? Game.TimeoutsLeft[def] : 0);
  if (LeagueRules.ReplayChallenges != 0)
    tip += "    Challenges Left:" + Spaced(snap::ValidSide(def) ? Game.ChallengesLeft[def] : 0);
  if (LeagueRules.Audibles != 0)
    tip += "    " + (snap::ValidSide(off) ? Trim(League.SlotTeam[off].LocationName) : std::string()) +
           " Audibles Left:" + Spaced(snap::ValidSide(off) ? Game.AudiblesLeft[off] : 0);
  DefensePanel.DefenseTimeoutCommand.Tooltip = tip;
  // Each fill begins without a main call, so one chosen before the refill does not carry over.
  Game.DefensiveCall.clear();
}

// Steps 34 to 37.
void QuickDefensesAndCallList() {
  DefensePanelState& p = DefensePanel;
  DefensePanelList& platoon = p.DefensePlatoonList;
  // A measurement stops play, so it opens the formation list even if FormationLock had closed it.
  // The call below then brings the lineup button along.
  if (Game.MeasurementResult == "GOOD" || Game.MeasurementResult == "SHORT") platoon.Enabled = true;
  PlatoonEnabledAfterStoppages(platoon);
  DefensePanelList& quick = p.QuickDefenseList;
  quick.Enabled = platoon.Enabled;
  // The names are rebuilt only when the list can be used; a locked list keeps its old rows. Quick
  // defence 1 lands in row 0 and number 20 in row 19.
  if (quick.Enabled) {
    quick.Items.clear();
    quick.Selected = -1;
    const TeamGamePlan& plan = DefensePlan();
    for (int k = 1; k <= 20; ++k) quick.Items.push_back(plan.QuickDefenseNames[k]);
  }
  quick.Caption = QuickDefenseCaption;
  const int def = Def();
  p.RotateCoverageCheck = snap::ValidSide(def) && Game.RotateCoverageOnBlitz[def] != 0;
  DisplayCoverageMatchups();
  p.DefenseList.Selected = -1;
  if (FormControl* list = GameForm.Find("DefenseList")) list->Height = 1320;
  // Handing the call to the computer is not offered in a networked game.
  Control("DefenseComputerCommand").Enabled = !(Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y");
}

// Steps 39 to 46: the doubles recounted, the headers, the team label and the lists' rules.
void HeadersAndListRules() {
  DefensePanelState& p = DefensePanel;
  // Old doubles are erased and their count zeroed before the defenders are classified; the caption
  // reads the available backs and linebackers only after that.
  EraseDoubles();
  Game.DoubledReceiverCount = 0;
  ClassifyDefenderPosition();
  p.KeyHeader.Caption = "Key";
  p.KeyHeader.Visible = true;
  DefensePanelLabel& doubled = p.DoubledHeader;
  if (Game.CoverageType == "MAN") {
    // With 2 backs and 1 linebacker available this reads "Doubled (2/1)".
    doubled.Caption =
        "Doubled (" + std::to_string(Game.DoubleCoverBacks) + "/" + std::to_string(Game.DoubleCoverLinebackers) + ")";
    doubled.Tooltip = " Available to double cover: Defensive Backs " + std::to_string(Game.DoubleCoverBacks) +
                      " Linebackers " + std::to_string(Game.DoubleCoverLinebackers) + " ";
  } else {
    doubled.Caption = "Doubled (ZONE)";
    doubled.Tooltip = " Double coverage is not allowed when playing a zone. ";
  }
  doubled.Visible = true;
  p.KeyList.Enabled = true;
  p.DoubledList.Enabled = Game.CoverageType == "MAN";

  const int def = Def();
  DefensePanelLabel& team = p.DefPlayCallTeamLabel;
  team.Caption = snap::ValidSide(def) ? Trim(League.SlotTeam[def].LocationName) : std::string();
  team.ForeColor = static_cast<int32_t>(ClubMisc(def).HomeTextColor);
  team.BackColor = static_cast<int32_t>(ClubMisc(def).HomeBackColor);
  // The main call labels wear the team's colours from the start, unlike the option labels, which
  // take them only when lit.
  for (int k = 0; k <= 4; ++k) {
    p.DefLabel[k].BackColor = team.BackColor;
    p.DefLabel[k].ForeColor = team.ForeColor;
  }
  // The team's colours become the lit colours for PaintLabel and PaintControl, so this step has to
  // precede OptionLabels.
  p.OptionOnBackColor = team.BackColor;
  p.OptionOnForeColor = team.ForeColor;
  // A team whose ground colour equals that of an unlit option would make lit and unlit look the
  // same, so cyan with black text takes its place.
  if (team.BackColor == OptionOffBackColor) {
    p.OptionOnBackColor = OptionCyanBackColor;
    p.OptionOnForeColor = BlackColour;
  }
  for (DefensePanelLabel* header : {&p.CoverageHeader, &p.KeyHeader, &p.DoubledHeader, &p.BlitzHeader}) {
    header->BackColor = team.BackColor;
    header->ForeColor = team.ForeColor;
  }

  // The last tests win. In a zone doubling is off and the doubles are erased again; in man
  // coverage it needs at least 4 backs, since the test for 3 or fewer overrides the one for 4 or
  // fewer. Keying is off with 6 backs or more, in either coverage.
  const int b = TableBacks();
  if (Game.CoverageType == "ZONE") {
    p.DoubledList.Enabled = false;
    EraseDoubles();
  } else if (b <= 4) {
    p.DoubledList.Enabled = true;
  }
  if (b <= 3) p.DoubledList.Enabled = false;
  if (b > 5) p.KeyList.Enabled = false;
}

// Steps 47 and 48: every option group off, then the current value's label on.
void OptionLabels() {
  DefensePanelState& p = DefensePanel;
  const GameCode& focus = Game.DefensiveRunFocus;
  // A focus of "NORMAL" matches none of the four codes and gives 0, which leaves the whole group
  // unlit.
  PaintGroup(p.DefLinePlayLabel, 1, 4,
             focus == "INSIDE" ? 1 : focus == "OUTSIDE" ? 2 : focus == "LEFT" ? 3 : focus == "RIGHT" ? 4 : 0);
  for (int k = 1; k <= 3; ++k) PaintLabel(p.ShowCoverLabel[k], k == Game.ShownCoverageDepth);
  for (int k = 1; k <= 2; ++k) {
    // Each style has its own label, and "NORMAL" lights neither.
    const bool on = (k == 1 && Game.DefensiveStyle == "AGGRESSIVE") || (k == 2 && Game.DefensiveStyle == "CONSERVATIVE");
    PaintControl(Control("StyleLabel", k), on);
  }
  PaintGroup(p.CoverSpreadLabel, 1, 2, Game.RunSupport == "IN" ? 1 : Game.RunSupport == "OUT" ? 2 : 0);
  PaintLabel(p.RunSupportCheck, Game.RunSupportOn == 1);
  const int def = Def();
  FormControl& swap = Control("SwapLabel", 2);
  PaintControl(swap, snap::ValidSide(def) && Game.CoverageSwap[def] == 1);
  // PaintControl makes a lit control bold; this label stays in plain type and shows its state by
  // colour alone.
  swap.FontBold = false;
  PaintGroup(p.BlitzOptionLabel, 1, 2, Game.BlitzDisguiseOption);
  p.BlitzList.Enabled = true;
}

// Step 49: the spy list. A spy it selects runs the list's handling once; "None" chosen
// because the stored spy is not listed leaves the stored spy as it is.
void SpyList() {
  DefenseFillQbSpyList();
  // Row 0 is "None", so the handling runs only when the refill found the stored spy among the
  // listed players.
  if (DefensePanel.QBspyList.Selected > 0) CurrentGameScreen().DefensePanelQbSpyClick();
}

// Steps 51 to 53.
void ShowAndFinish() {
  const int def = Def();
  // The frame stays hidden when the computer calls this defence or both, though every step before
  // has run and left its results in Game.
  const bool computer = snap::ValidSide(def) && RTrim(Session.CoachType[def]) == "C";
  Control("DefenseFrame").Visible = !(computer || Session.ComputerCoachesBothDefenses == "Y");
  {
    // For the panel's figures only: the play sets its match-ups again before the snap.
    DrawFromPresentationScope display;
    SetupPrePlayMatchups();
  }
  // Set only after the match-ups are in place, and before the images and the alert.
  DefensePanel.DefensePanelReady = 1;
  DefensePanel.Filled = true;
  CurrentGameScreen().DisplaySkillPlayerImages();
  // Comes last because it may put up a message, by which time the panel behind it is complete.
  DefenseNewPlayerAlert();
}

}  // namespace

// Does nothing outside an active session. The formation is settled first because the tips, the
// lists and the rules on backs depend on it. ListLook sets the list colour before the blitzers are
// listed, HeadersAndListRules sets the lit colours that OptionLabels paints with, and the
// field-goal estimate precedes the audible one, whose caption repeats its chance.
void DisplayDefensePlayCallingBox() {
  if (Session.GameSessionActive != "Y") return;
  SettleFormation();
  HeaderAndCallTips();
  OptionsAndTimeout();
  FormationLock();
  ClockControls();
  ListLook();
  DisplayBlitzerList();
  DriveStartAndTimeoutTip();
  DefensePanelFieldGoalEstimate();
  QuickDefensesAndCallList();
  DisplayDefenseMatchupGrid();
  HeadersAndListRules();
  OptionLabels();
  SpyList();
  DefensePanelAudibleEstimate();
  ShowAndFinish();
}

}  // namespace gv
