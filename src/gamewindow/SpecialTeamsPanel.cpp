// The kicking-game panel of the play-calling box: its title, the kickoff return team, and
// the "Timeout" and "4th and 15" buttons.
#include <algorithm>

#include "coaching/SequencerServices.h"
#include "engine/lineups/GameDayRoster.h"
#include "gamewindow/PlayCallingBox.h"
#include "coaching/PlayCallingHelpers.h"
#include "league/LeagueRules.h"
#include "narration/NarrationLines.h"
#include "platform/Numbers.h"

namespace gv {

using namespace playbox;

namespace playbox {

// Each button lives twice, as a form control and as an entry in GameWindow. Both are written
// together, because CopySpecialCommandsToForm would otherwise bring the old caption back at the
// next display of the panel.
void SetSpecialCommandCaption(int k, const std::string& caption) {
  GameForm.At("SpecialCommand", k).Caption = caption;
  GameWindow.SpecialCommand[k].Caption = caption;
}

void SetSpecialCommandVisible(int k, bool visible) {
  GameForm.At("SpecialCommand", k).Visible = visible;
  GameWindow.SpecialCommand[k].Visible = visible;
}

// Copies one way, from GameWindow to the form, for buttons 1 to 8. It overwrites whatever was set
// on the form alone, so it has to run before the panel adjusts button 8.
void CopySpecialCommandsToForm() {
  for (int k = 1; k <= 8; ++k) {
    const GameWindowState::KickingButton& b = GameWindow.SpecialCommand[k];
    FormControl& c = GameForm.At("SpecialCommand", k);
    c.Caption = b.Caption;
    c.Visible = b.Visible;
    c.Enabled = b.Enabled;
    c.FontBold = b.Bold;
  }
}

void SetSpecialTeamsTitle(const std::string& title) {
  GameForm.At("SpecialTeamPlayCallLabel").Caption = title;
  GameWindow.SpecialTeamPlayCallLabel = title;
}

}  // namespace playbox

namespace {

const TeamMisc* SideMisc(int side) {
  if (!ValidSide(side)) return nullptr;
  const int team = League.SlotTeamNumber[side];
  return team >= 1 && team <= MaxTeamNumber ? &League.TeamMiscRecords[team] : nullptr;
}

void PaintInTeamColours(FormControl& c, int side) {
  if (const TeamMisc* misc = SideMisc(side)) {
    c.ForeColor = misc->HomeTextColor;
    c.BackColor = misc->HomeBackColor;
  }
}

// Picks the side whose title and colours the panel shows. In the kickoff and return states listed
// here that is DefenseSide; the two game-start states name the side directly, and any other state
// falls to the offense.
int ActingSide(const std::string& state) {
  if (state == "GAMESTART-1") return 1;
  if (state == "GAMESTART-2") return 2;
  if (IsOneOf(state, {"KICKOFF", "PUNTRETURN", "PUNTRETURN-2", "FIELDGOALRETURN"})) return Game.DefenseSide;
  return Game.OffenseSide;
}

std::string PanelTitle(const std::string& state, int acting) {
  if (state == "GAMESTART-1" || state == "GAMESTART-2") return GameDayRosterTitle(acting);
  if (state == "COINTOSS") return "Coin Toss";
  const int lines = Narration.NarrationLineCount;
  // With more than three narration lines the title quotes the one before the last: a count of 6
  // uses entry 5. With fewer it falls through to the plain title.
  if (state == "PUNTRETURN-2" && lines > 3)
    return snap::Abbreviation(acting) + " (" + Trim(Narration.NarrationLines[lines - 1]) + ")";
  return snap::Location(acting) + " Special Teams";
}

// The receiving side may call time before the punt while the clock runs.
void PuntReturnTimeoutButton() {
  const FormControl& first = GameForm.At("SpecialCommand", 1);
  FormControl& timeout = GameForm.At("SpecialCommand", 8);
  // Takes its left edge from the return-team heading, so ShowSpecialTeamsPanel must have moved
  // that label beside the buttons first.
  timeout.Left = GameForm.At("SpecialTeamsLabel", 0).Left;
  timeout.Top = first.Top;
  SetSpecialCommandCaption(8, "Timeout");
  const int def = Game.DefenseSide;
  const bool noTimeout = !ValidSide(def) || Game.TimeoutsLeft[def] <= 0;
  SetSpecialCommandVisible(8, !(noTimeout || Game.ClockStopped == "Y" || Game.SafetyScored == "Y"));
}

bool OpeningKickoffOfHalf() {
  const int q = Game.GameQuarter;
  // Quarters 1, 3 and 5 count, and only with the clock still full: 15-minute quarters need exactly
  // 900 seconds left.
  return (q == 1 || q == 3 || q == 5) && Game.QuarterSecondsLeft == LeagueRules.QuarterMinutes * 60;
}

void FourthAndFifteenButton() {
  // Button 8 also serves as "Timeout", so it is hidden first and an early return cannot leave it
  // showing from another state.
  SetSpecialCommandVisible(8, false);
  if (LeagueRules.Kickoff4thAnd15Option == 0 || OpeningKickoffOfHalf()) return;
  const FormControl& first = GameForm.At("SpecialCommand", 1);
  const FormControl& seventh = GameForm.At("SpecialCommand", 7);
  FormControl& button = GameForm.At("SpecialCommand", 8);
  button.Left = first.Left;
  button.Top = seventh.Top + 1.1 * seventh.Height;
  SetSpecialCommandCaption(8, "4th and 15");
  SetSpecialCommandVisible(8, true);
}

void ReturnTeamLabels() {
  const int side = Game.OffenseSide;
  FormControl& heading = GameForm.At("SpecialTeamsLabel", 0);
  heading.Caption = "  " + snap::Location(side) + " Return Team";
  heading.Visible = true;
  PaintInTeamColours(heading, side);
  for (int r = 1; r <= 3; ++r) {
    FormControl& label = GameForm.At("SpecialTeamsLabel", r);
    const int p = ValidSide(side) ? League.KickReturners[side][r] : 0;
    // An invalid side gives player 0. The name is looked up only for a valid slot, so the label is
    // still written, with an empty name.
    const PlayerSeasonStats& real = snap::RealLine(side, p);
    const std::string lastName = snap::ValidRosterSlot(p) ? League.PlayerLastNames[side][p] : std::string();
    label.Caption = KickReturnerLine(r, lastName, real.KickReturns, real.KickReturnYards, real.KickReturnLong,
                                     real.KickReturnTouchdowns);
    label.Visible = true;
    PaintInTeamColours(label, side);
  }
}

}  // namespace

// Turns a running choice number into a numbering that leaves out 8, 15, 22 and 30. Each test sees
// the number already shifted by those before it, so their order matters: 7 becomes 9, 13 becomes
// 16, and 26 goes through 27, 28, 29 and 30 to 31. The choices 35 and 36 are fixed exceptions.
int RenumberedSpecialTeamsChoice(int n) {
  if (n == 35) return 53;
  if (n == 36) return 54;
  int k = n + 1;
  if (k > 7) ++k;
  if (k > 14) ++k;
  if (k > 21) ++k;
  if (k >= 30) ++k;
  return k;
}

std::string KickReturnerLine(int returner, const std::string& lastName, int returns, int yards, int longest,
                             int touchdowns) {
  // A player without returns gets 0.0 instead of a division by zero; 5 returns for 118 yards give
  // 23.6. The line ends with the longest return, or with the touchdowns once there are any.
  const double average = returns > 0 ? static_cast<double>(yards) / returns : 0.0;
  std::string line = returner == 1 ? "  Deep - " : " Short - ";
  line += PadField(lastName, 12) + " " + RightJustify(Format(average, "#0.0"), 5);
  if (touchdowns == 0)
    line += "  Lg" + Str(static_cast<long long>(longest));
  else
    line += "   " + std::to_string(touchdowns) + " Td";
  return line;
}

std::string GameDayRosterTitle(int side) {
  // Building this title has a lasting effect: the current team is switched to this side and stays
  // so. It is set before the tally runs, and the player count is read after it.
  League.CurrentTeamSlot = side;
  League.CurrentTeamNumber = ValidSide(side) ? League.SlotTeamNumber[side] : 0;
  Sequencer.TallyTeamRoster();
  const int active = ValidSide(side) ? RosterTally.ActivePlayerCount[side] : 0;
  return snap::Location(side) + ":" + Str(static_cast<long long>(active)) + " Players (Max " +
         Trim(std::to_string(RulesDerived.ActiveRosterLimit)) + ")";
}

namespace playbox {

// The steps depend on each other: the buttons are copied first, the labels are then hidden and
// moved, and only after that are button 8 and the return team set up for the state. The frame is
// shown last, once its contents are ready.
void ShowSpecialTeamsPanel() {
  const std::string state = Game.PlayboxState;
  CopySpecialCommandsToForm();
  const int acting = ActingSide(state);
  SetSpecialTeamsTitle(PanelTitle(state, acting));
  FormControl& title = GameForm.At("SpecialTeamPlayCallLabel");
  if (state == "COINTOSS") {
    title.ForeColor = 0xFFFFFF;
    title.BackColor = 0x000000;
  } else {
    PaintInTeamColours(title, acting);
  }

  const FormControl& first = GameForm.At("SpecialCommand", 1);
  const double besideButtons = first.Left + first.Width + 200;
  for (int i = 0; i <= 3; ++i) {
    FormControl& label = GameForm.At("SpecialTeamsLabel", i);
    label.Visible = false;
    label.Left = besideButtons;
  }

  if (state == "PUNTRETURN") PuntReturnTimeoutButton();
  if (IsOneOf(state, {"KICKOFF", "KICKRETURN", "KICKRETURN-2"})) {
    FourthAndFifteenButton();
    ReturnTeamLabels();
  }
  SetVisible("SpecialTeamsFrame", true);
}

}  // namespace playbox

}  // namespace gv
