// The human offence's play-calling panel, prepared once per snap and again whenever a change
// of the user's alters it. It runs on the display's dice throughout: nothing it draws may
// shift the game's dice, since it is rebuilt at every change the user makes.
#include <algorithm>
#include <string>
#include <vector>

#include "coaching/OffensePanelHelpers.h"
#include "coaching/OffensePlayBox.h"
#include "coaching/SequencerServices.h"
#include "session/DisplayState.h"
#include "session/GameScreen.h"
#include "session/SidePanels.h"
#include "engine/EngineHooks.h"
#include "engine/GameUi.h"
#include "engine/PlayClock.h"
#include "session/GameWindowState.h"
#include "coaching/PlayCallingServices.h"
#include "coaching/PostPlayLists.h"
#include "league/GamePlanCells.h"
#include "league/PasserRating.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "engine/formulas/FormulaState.h"
#include "platform/Dice.h"
#include "engine/lineups/LineupServices.h"

namespace gv {

using namespace panel;

namespace {

bool InternetGame() { return Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y"; }
bool ExtraPoint() { return Game.PlayboxState == "EXTRAPOINTOFFENSE"; }
// Anything outside 1 to 3 reads as "4th", so the caller must have the down in range first;
// PanelSteps resets a bad down before the label is written.
const char* DownName(int down) {
  switch (down) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return "4th";
  }
}
// Drops the fraction instead of rounding: 24.9 shows as 24.
std::string Whole(double x) { return std::to_string(static_cast<long long>(Fix(x))); }
// The clock as the scoreboard shows it beside the box.
std::string GameClock() { return ShownGameClock(); }

// The on colours are those Heading() stored last, so an option that may be on must be painted
// after Heading() has run for this side. The off colours are constants and can be used at any
// time.
void PaintOption(int k, bool on) {
  FormControl& c = Control("OffOption", k);
  if (on)
    Paint(c, OffensePanel.OptionOnBackColor, OffensePanel.OptionOnForeColor);
  else
    Paint(c, OptionOffBackColor, BlackColour);
  c.FontBold = false;
}

// Step 10: the field-goal button with the kicker's chance, worked out as an estimate.
void FieldGoalButton() {
  // The estimate goes through the real field-goal formula, which works on shared game state. The
  // carrier, the analysis flag and the distance are therefore saved and put back, and the result
  // text is blanked so that only the chance remains.
  const int carrier = Game.BallCarrier;
  FormControl& fg = Control("FgCommand");
  fg.Enabled = true;
  Game.FieldGoalDistance = Game.YardsToGoal + (LeagueRules.RulesYear < 1974 ? 7 : 17);
  if (LeagueRules.RulesYear > 2007) ++Game.FieldGoalDistance;
  // The punt button takes the same colour, so both kicks stand out together on fourth down.
  const int32_t colour = Game.CurrentDown == 4 ? FourthDownKickColour : KickButtonColour;
  Control("FgCommand").BackColor = colour;
  Control("PuntCommand").BackColor = colour;
  // The estimate is always made in analysis mode: the button shows the kicker's chance
  // before the panel has put the play analysis on.
  const int saved = Game.PlayAnalysisActive;
  Game.PlayAnalysisActive = 1;
  const int kicker = SideValid() ? League.FieldGoalKicker[Side()] : 0;
  const PlayerSeasonStats& real = Real(kicker);
  // A kicker without attempts is given 0.2, which also avoids a division by zero.
  double rate = real.FieldGoalsAttempted > 0 ? static_cast<double>(real.FieldGoalsMade) / real.FieldGoalsAttempted : 0.2;
  double longest = real.FieldGoalLong;
  const int distance = Game.FieldGoalDistance;
  Sequencer.ComputeFieldGoalResult(rate, longest);
  // The panel keeps the length by the rules year, whatever the formula's own posts rule gives.
  Game.FieldGoalDistance = distance;
  Game.FieldGoalResult.clear();
  Game.KickDefenseCall = "BLOCK";
  Game.PlayAnalysisActive = saved;
  // Adding 0.5 before cutting the fraction rounds to the nearest percent: a chance of 0.846
  // becomes 85.1 and shows as 85.
  const long long percent = Fix(100 * Game.FieldGoalChance + 0.5);
  fg.Caption = LeagueRules.AlternateReality == 1 ? "FG" : "FG " + std::to_string(percent) + "%";
  fg.ToolTip = " Field Goal ";
  // In a college league under rules after 2023, the kick is barred once this side's overtime
  // possession count reaches 3. The button was enabled at the top, so this test and a zero chance
  // only have to switch it off.
  const bool lateCollegeOvertime = LeagueRules.LeagueType == "C" && LeagueRules.RulesYear > 2023 &&
                                   Game.OvertimePossessionCount[Side()] > 2;
  if (Game.FieldGoalChance <= 0 || lateCollegeOvertime) fg.Enabled = false;
  Game.BallCarrier = carrier;
}

// Step 12: the backfield sets and the direct snaps to slots 1..5.
void BackfieldList() {
  // List positions double as BackfieldSet values: 0 to 4 are the named sets and 5 to 9 are snaps
  // to lineup slots 1 to 5, so 7 selects the third "S-" entry. A value outside 0 to 9, such as the
  // 17 tested elsewhere, leaves nothing selected. Changing the order of the items would change
  // what a stored value means.
  FormControl& list = Control("SpecialFormationsList");
  list.Items = {"Split Backs", "I-Formation", "Trips Left", "Trips Right", "Unbalanced"};
  for (int s = 1; s <= 5; ++s) list.Items.push_back("S-" + LastName(SlotPlayer(s)));
  list.ListIndex = -1;
  if (Game.BackfieldSet <= 9 && Game.BackfieldSet >= 0) {
    list.ListIndex = Game.BackfieldSet;
    // A new selection: the window's handling of the list runs as for the user's choice.
    PlayCalling.SpecialFormationsListClick();
  }
}

void DownAndDistance() {
  // The label borrows its width from the formation list and its font and height from the team
  // heading, so it follows them when the window is scaled.
  FormControl& label = Control("OffenseDownAndDistanceLabel");
  label.Caption = GameClock() + "  |  " + DownName(Game.CurrentDown) + "-" + std::to_string(Game.YardsToGo);
  label.BackColor = Game.CurrentDown == 4 ? RgbColour(255, 0, 0) : BlackColour;
  label.ForeColor = WhiteColour;
  const FormControl& platoon = Control("OffensePlatoonList");
  const FormControl& heading = Control("OffPlayCallTeamLabel");
  label.Width = platoon.Width;
  label.FontSize = heading.FontSize;
  label.Height = heading.Height;
}

// Tempo 1 is hurry and 3 is slow, as the two check boxes show. With the clock running, a neutral 0
// takes up the saved tempo again; with it stopped, hurry falls back to 0 while slow is kept. The
// boxes are set last so that they show the outcome.
void Tempo() {
  if (Game.ClockStopped != "Y") {
    if (Game.OffenseTempo == 0) Game.OffenseTempo = Game.SavedOffenseTempo;
  } else if (Game.OffenseTempo == 1 || Game.NoHuddleOn == "Y") {
    Game.OffenseTempo = 0;
  }
  Control("HurryCheck").Checked = Game.OffenseTempo == 1;
  Control("SlowCheck").Checked = Game.OffenseTempo == 3;
  FormControl& platoon = Control("OffensePlatoonList");
  // A hurrying offence cannot change personnel, and the combo pass goes off with the lock. An
  // injury on the last play reopens the list, and the lineup button copies the final state.
  platoon.Enabled = !(Game.OffenseTempo == 1 || Game.NoHuddleOn == "Y");
  if (!platoon.Enabled) Game.ComboPassOn = 0;
  if (Game.InjuryOnLastPlay == 1) platoon.Enabled = true;
  Control("OffenseLineupCommand").Enabled = platoon.Enabled;
}

// Gives the run-off range of a tempo in whole seconds: limits of 12.7 and 18.2 read "12-18". Index
// 0 is used for the normal pace, 1 for hurry and 3 for slow.
std::string Range(int tempo) {
  return Whole(Game.PreSnapRunoffMin[tempo]) + "-" + Whole(Game.PreSnapRunoffMax[tempo]);
}

// Must run before HurryLimit(), since it sets the hurry box afresh from the clock alone and would
// undo that limit.
void ClockFrame() {
  const int q = Game.GameQuarter;
  const int left = Game.QuarterSecondsLeft;
  const bool running = Game.ClockStopped != "Y";
  FormControl& label = Control("ClockRunningLabel");
  // The reminder appears under 150 seconds in the second quarter and from the fourth on, and under
  // 60 seconds in any quarter. At 140 seconds in the third it stays hidden; at 55 it shows.
  label.Visible = (left < 150 && (q == 2 || q >= 4)) || left < 60;
  if (running) {
    label.Caption = "Clock Running " + GameClock();
    Paint(label, ClockRunningColour, BlackColour);
  } else {
    label.Caption = "Clock Stopped " + GameClock();
    Paint(label, ClockStoppedColour, WhiteColour);
  }
  FormControl& timeout = Control("OffenseTimeoutCommand");
  timeout.Caption = "TO(" + std::to_string(SideValid() ? Game.TimeoutsLeft[Side()] : 0) + ")";
  FormControl& hurry = Control("HurryCheck");
  FormControl& slow = Control("SlowCheck");
  FormControl& noPlay = Control("NoPlayCommand");
  const double slowRunoff = Game.PreSnapRunoff[3];
  if (running) {
    hurry.Enabled = slow.Enabled = timeout.Enabled = true;
    Control("ClockRunningFrame").Caption = "Clock (Next play " + Range(0) + ")";
    hurry.Caption = "Hurry " + Range(1);
    hurry.ToolTip = " Hurry Offense: Next play starts in " + Range(1) + " seconds";
    slow.Caption = "Slow" + Str(static_cast<long long>(Fix(slowRunoff)));
    slow.ToolTip = " Slow Offense: Next play starts in " + Range(3) + " seconds";
    // Letting the clock run is offered only when a slow run-off would end the quarter or reach the
    // two-minute warning. With 140 seconds left and a run-off of 30 the clock would come to 110,
    // so the warning is reached; with 160 left it would stop at 130 and the button stays off. At
    // exactly 120 the warning no longer counts as ahead.
    const bool endsQuarter = slowRunoff >= left;
    const bool reachesWarning = LeagueRules.TwoMinuteWarning != 0 && (q == 2 || (q >= 4 && q <= 7)) && left > 120 &&
                                left - slowRunoff <= 120;
    noPlay.Enabled = endsQuarter || reachesWarning;
  } else {
    timeout.Enabled = hurry.Enabled = slow.Enabled = noPlay.Enabled = false;
    Control("ClockRunningFrame").Caption = "Clock Stopped";
    Game.NoHuddleOn = "N";
  }
  FormControl& beside = Control("ClockRunningTimeoutCommand");
  // The label's background colour serves as the sign that the clock is running, so the label must
  // be painted first, and the running and stopped colours must stay different.
  beside.Visible = label.Visible && label.BackColor == ClockRunningColour && q != 1 && q != 3;
  beside.Enabled = timeout.Enabled;
  if (Game.PlayboxState == "OFFENSE" || Game.PlayboxState == "DEFENSE") {
    beside.Caption = "Timeout";
    const int local = Game.InternetHostActive == "Y" ? Game.InternetHostTeamSide
                      : Game.InternetClientActive == "Y" ? Game.InternetClientTeamSide
                                                         : 0;
    // In an internet game, the button is shown only on the computer whose side the current state
    // concerns: the offence in "OFFENSE", the defence in "DEFENSE". The local side is 0 when
    // neither connection is active.
    const int concerned = Game.PlayboxState == "OFFENSE" ? Game.OffenseSide : Game.DefenseSide;
    if (InternetGame() && local != concerned) beside.Visible = false;
  }
  PlaceReplayButton();
}

void StrongSideOption() {
  FormControl& c = Control("OffOption", 12);
  PaintOption(12, false);
  // The caption offers the switch while the tool tip tells the present side, so the two name
  // opposite sides. Anything other than "L" counts as strong right, an empty value included.
  if (Game.StrongSide != "L") {
    c.Caption = "Strong-L";
    c.ToolTip = "Currently playing strong right";
  } else {
    c.Caption = "Strong-R";
    c.ToolTip = "Currently playing strong left";
  }
}

// Also fixes the colours of options that are on, and the play-list titles later copy this
// heading's colours, so it has to run before both are painted.
void Heading() {
  FormControl& heading = Control("OffPlayCallTeamLabel");
  heading.Caption = LocationOf() + (ExtraPoint() ? " * XP *" : "");
  Paint(heading, BackColour(), TextColour());
  OffensePanel.OptionOnBackColor = heading.BackColor;
  OffensePanel.OptionOnForeColor = heading.ForeColor;
  // A team whose colour equals the off colour would make options look the same on and off, so cyan
  // with black text is used instead.
  if (heading.BackColor == OptionOffBackColor) {
    OffensePanel.OptionOnBackColor = OptionCyanBackColor;
    OffensePanel.OptionOnForeColor = BlackColour;
  }
}

// ---- The skill players (toggles and rows) ----

void TightEndRecount() {
  // In a three-back formation, the tight ends are counted from the players actually in slots 4 and
  // 5. The count is written into the shared formation table, so TightEnds() returns it to later
  // readers; it must run before the split-wide toggles are laid out.
  const int entry = TableIndex();
  if (Formations.OffenseFormationBacks[entry] != 3) return;
  int count = 0;
  for (int s = 4; s <= 5; ++s)
    if (IsPlayer(SlotPlayer(s)) && lineup::OffenseCode(Side(), SlotPlayer(s)) == "TE") ++count;
  Formations.OffenseFormationTightEnds[entry] = count;
}

void WideToggles() {
  // Lineup slots run backs, then receivers, then tight ends. With two backs and two receivers, the
  // first tight end is in slot 5. Players are stored only up to the formation's counts, so entries
  // beyond them keep their earlier values.
  const int backs = Backs(), receivers = Receivers(), tightEnds = TightEnds();
  const FormControl& first = Control("PlayerLabel", 1);
  const double toggleLeft = first.Left + first.Width + 20 * GameFormScaleX();
  for (int i = 1; i <= 3; ++i) {
    if (i <= backs) Game.RbWidePlayers[i] = SlotPlayer(i);
    if (i <= tightEnds) Game.TeWidePlayers[i] = SlotPlayer(backs + receivers + i);
    FormControl& rb = Control("RbWideCheck", i);
    rb.Visible = i <= backs;
    rb.Left = toggleLeft;
    rb.Top = Control("PlayerLabel", i).Top;
    FormControl& te = Control("TeWideCheck", i);
    te.Visible = i <= tightEnds;
    te.Left = toggleLeft;
    const int row = backs + receivers + i;
    if (row <= 5) te.Top = Control("PlayerLabel", row).Top;
  }
  // The first back gets no split-wide toggle on a direct snap or with backfield set 17;
  // BlockerToggles() leaves him out in the same cases.
  if (Game.DirectSnapSlot > 0 || Game.BackfieldSet == 17) Control("RbWideCheck", 1).Visible = false;
}

void BlockerToggles() {
  const int side = Side();
  for (int s = 1; s <= 5; ++s) {
    // Both the flags and the players are cleared for all five slots first, so a blocker from an
    // earlier lineup cannot linger in a slot that gets no toggle this time.
    if (SideValid()) {
      Game.ExtraPassBlockerOn[side][s] = 0;
      Game.ExtraPassBlockerPlayer[side][s] = 0;
    }
    Control("ExtraPassBlockerLabel", s).Visible = false;
  }
  int backsSeen = 0, endsSeen = 0;
  const double scale = GameFormScaleX();
  for (int s = 1; s <= 5; ++s) {
    const std::string label = Label(s);
    if (label != "RB" && label != "TE") continue;
    // The count goes up before the later tests, so a back or tight end who is then passed over
    // still uses one of the two places. If the first back is split wide, only the second can get a
    // toggle, never the third.
    const int seen = label == "RB" ? ++backsSeen : ++endsSeen;
    if (seen > 2) continue;
    const int p = SlotPlayer(s);
    if (label == "RB" && s == 1 && (Game.BackfieldSet == 17 || Game.DirectSnapSlot > 0)) continue;
    if (SplitWideBack(p) || SplitWideTightEnd(p)) continue;
    FormControl& bk = Control("ExtraPassBlockerLabel", s);
    bk.Visible = true;
    bk.Caption = "BK";
    Paint(bk, OptionOffBackColor, BlackColour);
    bk.FontBold = false;
    bk.ToolTip = " Keep " + LastName(p) + " in the backfield for extra pass protection, will release if defense does not blitz. ";
    if (SideValid()) Game.ExtraPassBlockerPlayer[side][s] = p;
  }
  // All five labels are placed, hidden ones too. Each sits past the player's row by two gaps and
  // the width of a split-wide box, so the blocker column stays straight even where that box is
  // hidden.
  for (int i = 1; i <= 5; ++i) {
    const FormControl& row = Control("PlayerLabel", i);
    FormControl& bk = Control("ExtraPassBlockerLabel", i);
    bk.Top = row.Top;
    bk.Left = row.Left + row.Width + 20 * scale + Control("RbWideCheck", 1).Width + 20 * scale;
  }
}

void PlayBoxWidths() {
  const FormControl& box = Control("PlayListBox");
  Control("PlayHEADER").Width = box.Width;
  FormControl& list = Control("PlayList");
  list.Width = box.Width;
  Control("PlayListHeader").Width = list.Width + 500;
  Control("PlayListBottomLabel").Width = list.Width + 500;
  // The font follows the list's width, cut to a whole size: a width of 4800 gives 9.6 and so 9.
  const double size = static_cast<double>(Fix(0.002 * list.Width));
  list.FontSize = size;
  Control("PlayListHeader").FontSize = size;
}

// Display setting 1 gives season rates, 2 gives counts from the current game, and other values
// give nothing. An empty result means there is no record to show, which also guards the divisions;
// SkillRows() then adds nothing to the row.
std::string RowStatistics(int p, const std::string& label) {
  const PlayerSeasonStats& real = Real(p);
  const PlayerSeasonStats& game = StatsOf(GameStatSet, p);
  switch (ProgramSettings.SkillPlayerDisplay) {
    case 1:
      if (label == "RB") return real.RushAttempts > 0 ? Format(Per(real.RushYards, real.RushAttempts), "#0.0") : "";
      if (label == "QB") {
        if (real.PassAttempts <= 0) return "";
        const bool college = Left(Trim(League.SlotTeam[Side()].TeamType), 1) == "C";
        return Format(PasserRatingOfLine(real.PassAttempts, real.PassCompletions, real.PassYards, real.PassTouchdowns,
                                         real.PassInterceptions, college),
                      "#00.0");
      }
      if (real.Receptions <= 0) return "";
      {
        // Ratings above 10 share one mark, so a receiver rated 12 with 600 yards on 40 catches
        // reads "10+/15.0".
        const int rating = IsPlayer(p) ? League.SlotPlayerRatings[Side()][p].ReceivingRating : 0;
        return (rating > 10 ? std::string("10+") : std::to_string(rating)) + "/" +
               Format(Per(real.ReceivingYards, real.Receptions), "#0.0");
      }
    case 2:
      if (label == "RB")
        return game.RushAttempts > 0 ? std::to_string(game.RushAttempts) + "/" + std::to_string(game.RushYards) : "";
      if (label == "QB")
        return game.PassAttempts > 0 ? std::to_string(game.PassAttempts) + "/" + std::to_string(game.PassCompletions) +
                                           "/" + std::to_string(game.PassYards)
                                     : "";
      return game.Receptions > 0 ? std::to_string(game.Receptions) + "/" + std::to_string(game.ReceivingYards) : "";
    default: return "";
  }
}

// The usage status of skill slot i as the "Use" tab's meters show it: the rushing, receiving
// and passing cells for the kinds of play the player's real season has.
std::string UsageStatus(int i, int p) {
  if (!IsPlayer(p)) return "";
  const GridData& grid = SidePanels.UsageGrids[Side()].Data;
  const PlayerSeasonStats& real = Real(p);
  // The cells are taken as the usage grid holds them, with nothing worked out here. The final trim
  // removes the leading spaces left when a player has no rushing entry.
  std::string text;
  if (real.RushAttempts > 0) text += "Rushing:" + grid.Text(i, 1);
  if (real.Receptions > 0) text += "   Receiving:" + grid.Text(i, 2);
  if (real.PassAttempts > 0) text += "   Passing:" + grid.Text(i, 3);
  return Trim(text);
}

void SkillRows() {
  for (int i = 1; i <= 6; ++i) {
    const int p = SlotPlayer(i);
    const std::string label = ResolvedLabel(i);
    std::string name = LastName(p);
    // A name of 12 letters is shown whole; one of 13 or more is cut to 10 letters and two dots, so
    // no name takes more than 12 places.
    if (name.size() >= 13) name = name.substr(0, 10) + "..";
    const bool forcedIn = IsPlayer(p) && Game.RestingPlayerForcedIn[Side()][p] == 1;
    std::string caption = " " + label + " " + (forcedIn ? " *" : "") + name;
    // Energy is shown only when it would round to less than 90; at 89.5 and above the row stays
    // plain. The sixth row never shows it.
    if (i <= 5 && IsPlayer(p) && League.FatigueMeter[Side()][p] < 89.5)
      caption = std::to_string(Fix(League.FatigueMeter[Side()][p] + 0.5)) + "% " + caption;
    const std::string figures = RowStatistics(p, label);
    if (!figures.empty()) caption += " " + figures;
    FormControl& row = Control("PlayerLabel", i);
    row.Caption = caption;
    row.ToolTip = " " + FirstName(p) + " " + LastName(p) + " Usage Status:  " + UsageStatus(i, p) + " ";
    Paint(row, BackColour(), TextColour());
  }
  Control("XPlayBoxCommand").ForeColor = TextColour();
  Control("ExpandedLabel").ForeColor = TextColour();
}

void PlayLists() {
  for (int i = 4; i <= 55; ++i) Show("OffLabel", false, i);
  Show("OffLabel", false, 71);
  Show("OffLabel", false, 72);
  Show("ComboPassLabel", false);
  Show("SpecialsPlayLabel", false);
  // The seventh list is emptied with the rest though only six are refilled; it is hidden below, so
  // it comes back blank when something else shows it.
  for (int k = 1; k <= 7; ++k) {
    FormControl& list = Control("PlayCallList", k);
    list.Items.clear();
    list.ListIndex = -1;
    GameForm.BringToFront("PlayCallList", k);
  }
  const FormControl& heading = Control("OffPlayCallTeamLabel");
  const char* titles[] = {"Runs", "Passes", "Specials"};
  for (int k = 1; k <= 3; ++k) {
    FormControl& l = Control("OffLabel", k);
    l.Caption = titles[k - 1];
    l.Visible = true;
    Paint(l, heading.BackColor, heading.ForeColor);
  }
  const FormControl& platoon = Control("OffensePlatoonList");
  for (int k = 1; k <= 6; ++k) {
    FormControl& list = Control("PlayCallList", k);
    // The entries depend on the yard line, the clock and the league's rules, so they are rebuilt
    // each time instead of being kept from the last snap.
    list.Items = OffensePlayListEntries(k);
    list.FontBold = false;
    list.FontSize = platoon.FontSize;
    list.BackColor = platoon.BackColor;
    list.Visible = true;
  }
  Show("PlayCallList", false, 7);

  // Geometry inside the play-label picture.
  const FormControl& picture = Control("OffLabelPicture");
  // The sizes are shares of the picture, so the layout follows its size. The order matters: the
  // third heading's position is needed for the height of the upper lists.
  const double W = picture.Width, H = picture.Height;
  FormControl& l1 = Control("OffLabel", 1);
  FormControl& l2 = Control("OffLabel", 2);
  FormControl& l3 = Control("OffLabel", 3);
  l1.Width = 0.485 * W;
  l1.Height = Control("PlayerLabel", 1).Height;
  l1.Left = 0.005 * W;
  l1.Top = 0;
  l2.Width = 0.485 * W;
  l2.Height = l1.Height;
  l2.Left = W - l2.Width;
  l2.Top = l1.Top;
  l3.Width = 0.73 * W;
  l3.Height = l1.Height;
  l3.Left = l1.Left;
  l3.Top = 0.693 * H;
  auto place = [](FormControl& c, double left, double top, double width, double height) {
    c.Left = left;
    c.Top = top;
    c.Width = width;
    c.Height = height;
  };
  // The first four lists end where the "Specials" heading begins, so none runs under it.
  const double top12 = l1.Top + 1.01 * l1.Height;
  // With a picture 1000 high and headings of 40, the lists start at 40.4 and get the full 650;
  // with headings of 50 they start at 50.5 and are held to 642.5.
  const double w12 = 0.49 * l1.Width, h12 = std::min(0.65 * H, l3.Top - top12);
  place(Control("PlayCallList", 1), l1.Left, top12, w12, h12);
  place(Control("PlayCallList", 2), l1.Left + l1.Width - w12 - 3, top12, w12, h12);
  place(Control("PlayCallList", 3), l2.Left, top12, w12, h12);
  // The fourth list can run almost to the bottom of the picture. It starts at about 0.76 of the
  // width, and the "Specials" heading with its lists ends at 0.735.
  place(Control("PlayCallList", 4), l2.Left + l2.Width - w12, top12, w12, 0.98 * H - (l2.Top + l2.Height));
  const double w56 = 0.49 * l3.Width, top56 = l3.Top + 1.1 * l3.Height, h56 = H - l3.Top - 1.1 * l3.Height;
  place(Control("PlayCallList", 5), l3.Left, top56, w56, h56);
  place(Control("PlayCallList", 6), l3.Left + l3.Width - w56 - 3, top56, w56, h56);
}

void HurryLimit() {
  // A setting below 1 puts no limit here. With 5, hurrying is off throughout the first quarter
  // and, in later ones, while 7:00 or more remains: 420 seconds gives 7, which is above 6, but 419
  // gives 6 and is allowed.
  const int k = LeagueRules.AllowHurryUp;
  FormControl& hurry = Control("HurryCheck");
  if (k < 1 || !hurry.Enabled) return;
  if (Game.GameQuarter == 1 || Fix(Game.QuarterSecondsLeft / 60.0) > k + 1) hurry.Enabled = false;
}

// The steps build on one another. The formation is settled before its table entry is read,
// substitution comes before the rows that name the players, and the heading's colours come before
// the options and lists that copy them. Check what a step reads before moving it.
void PanelSteps() {
  // 1. The enlarged video field goes.
  const FormControl* field = GameForm.Find("FieldPicture");
  const bool fieldFillsWindow = field != nullptr && field->Width >= GameWindow.GameFormWidthTwips;
  if (Game.InstantGame != "Y" && (Game.FieldExpandedForVideo == 1 || fieldFillsWindow))
    CurrentGameUi().RestoreFieldAfterVideo();
  // 2. Per-snap resets.
  Game.DirectSnapSlot = 0;
  Game.TakeDelayPenalty = 0;
  Game.TrackerExempt = 0;
  Game.PlayListCallActive = 0;
  if (Game.InstantGame != "Y") CurrentGameScreen().DisplayScoutingGrid();
  Game.DefenseAlertShown = 0;
  League.CurrentTeamSlot = Side();
  Formulas.TrackerPlayType.clear();
  Formulas.TrackerPassRoute.clear();
  Formulas.TrackerLevel = 0;
  // 3. Formation.
  if (Game.OffenseFormation < 1 || Game.OffenseFormation > 13) Game.OffenseFormation = 1;
  Game.OffenseFormationTableIndex = TableIndex();
  League.CurrentTeamNumber = TeamNumberOf(Side());
  // 5. Run-off ranges in whole seconds.
  for (int t = 0; t <= 2; ++t) {
    // Tempos 0 to 2 lose their fractions in the game state itself, not only on the screen.
    Game.PreSnapRunoffMin[t] = static_cast<double>(Fix(Game.PreSnapRunoffMin[t]));
    Game.PreSnapRunoffMax[t] = static_cast<double>(Fix(Game.PreSnapRunoffMax[t]));
  }
  // 6. Drive start and the per-snap options.
  if (Game.DrivePlays == 0) Game.OffenseMatchupTexts.Fill("");
  Game.AudibleOptionOn = Game.AudibleApplied = Game.KeyedRunner = Game.ComboPassOn = 0;
  Game.DoubledReceivers.Fill(0);
  // 7. The defence is back to its basic call while the offence calls.
  OffensePanel.SavedCoverageType = Game.CoverageType;
  OffensePanel.SavedCoverageDepth = Game.CoverageDepth;
  Game.DefensiveCall = "BASIC";
  Game.CoverageDepth = Game.RunSupport = Game.DefensiveRunFocus = "NORMAL";
  Game.BlitzFlags.Fill(0);
  Game.BlitzerCount = 0;
  Game.PassRushPressure = 0;
  Game.RoutePlusOption = 0;
  // 8. To-go bucket.
  Game.ToGoBucket = PanelToGoBucket(Game.YardsToGo);
  // 9. Tight ends of a three-back formation.
  TightEndRecount();
  // 10. Field goal.
  if (Game.PlayboxState == "OFFENSE") FieldGoalButton();
  // 11. The play-label area.
  Show("AnalysisVsFrame", false);
  // 12. Backfield list.
  BackfieldList();
  // 13. Drive start.
  if (Game.DrivePlays == 0) {
    Game.PlaySafe = 0;
    Game.PistolFormation = 0;
  }
  if (Game.CurrentDown < 1 || Game.CurrentDown > 4) {
    // A down outside 1 to 4 becomes first and ten, which keeps the plan lookup below and the down
    // label in range.
    Game.CurrentDown = 1;
    Game.YardsToGo = 10;
  }
  // 14. Automatic shotgun.
  if (SideValid() && RTrim(Session.CoachType[Side()]) == "H" &&
      SideGamePlan(Side()).ShotgunHumanCoach[SituationCell(Game.CurrentDown, Game.ToGoBucket)] == 1 &&
      Game.AutoShotgunApplied != 1 &&
      (Game.TeamScore[Game.DefenseSide] >= Game.TeamScore[Side()] || Game.GameQuarter < 4)) {
    // Reached only for a human coach whose plan asks for the shotgun in this situation, and not
    // while he leads from the fourth quarter on. The field is redrawn only if the formation really
    // changes.
    const bool changed = Game.ShotgunFormation != "Y";
    Game.ShotgunFormation = "Y";
    if (changed) CurrentGameUi().RedrawField();
  }
  // Set whether or not the shotgun was applied. While it stands at 1, rebuilding the panel skips
  // the test, so a user who has left the shotgun is not put back into it.
  Game.AutoShotgunApplied = 1;
  // 15-19.
  DownAndDistance();
  Tempo();
  ClockFrame();
  StrongSideOption();
  if (Game.DrivePlays == 0) {
    Game.NoHuddleOn = "N";
    PaintOption(14, false);
  }
  // 20. Substitution.
  League.CurrentTeamSlot = Side();
  SubstituteOffenseForSnap();
  // 21. Formation list.
  FormControl& platoon = Control("OffensePlatoonList");
  // The list counts from 0 and formations from 1, so formation 1 is the first entry.
  platoon.ListIndex = Game.OffenseFormation - 1;
  // These stops reopen the formation list even where Tempo() had locked it, and the lineup button
  // has to be matched to it again afterwards.
  if (Game.MeasurementResult == "GOOD" || Game.MeasurementResult == "SHORT" || Game.InjuryOnLastPlay == 1 ||
      Game.LastPlayOutOfBounds == "Y")
    platoon.Enabled = true;
  Control("OffenseLineupCommand").Enabled = platoon.Enabled;
  // 22. Heading and the on colours.
  Heading();
  // 23. Split-wide and blocker toggles.
  WideToggles();
  BlockerToggles();
  // 24. Kick buttons and the play box's widths.
  Control("PuntCommand").Enabled = !ExtraPoint();
  PlayBoxWidths();
  // 25. Audible.
  Game.AudibleCalled = 0;
  FormControl& audible = Control("OffOption", 13);
  PaintOption(13, false);
  const int audiblesLeft = SideValid() ? Game.AudiblesLeft[Side()] : 0;
  audible.Caption = "Aud(" + std::to_string(audiblesLeft) + ")";
  audible.Enabled = audiblesLeft > 0 && LeagueRules.Audibles != 0 && !ExtraPoint();
  // 26. "CPU" and the kick buttons of a try.
  Control("OffenseComputerCommand").Enabled = !InternetGame();
  // The field-goal step runs only in the "OFFENSE" state, so on a try its button still has the
  // setting of an earlier snap and must be switched off here.
  if (ExtraPoint()) {
    Control("FgCommand").Enabled = false;
    Control("PuntCommand").Enabled = false;
  }
  // 27. Option labels.
  PaintOption(5, Game.MustPass == "Y");
  PaintOption(6, Game.HeadOutOfBounds == "Y");
  PaintOption(7, Game.StayIn == 1);
  PaintOption(11, Game.HardCountOn == 1);
  PaintOption(9, Game.PlaySafe == 1);
  PaintOption(1, Game.ShotgunFormation == "Y");
  PaintOption(3, Game.PistolFormation == 1);
  FormControl& shotgun = Control("OffOption", 1);
  shotgun.Enabled = LeagueRules.AllowShotgun != 0;
  shotgun.ToolTip = shotgun.Enabled ? " Shotgun Formation " : " Shotgun Formation Not Available For This League. ";
  FormControl& pistol = Control("OffOption", 3);
  pistol.Enabled = LeagueRules.AllowPistol != 0;
  pistol.ToolTip = pistol.Enabled ? " Pistol Formation " : " Pistol Formation Not Available For This League. ";
  Control("OffOption", 2).Enabled = Backs() > 0;
  for (int k : {2, 4, 5, 16}) GameForm.BringToFront("OffOption", k);
  // 28-29.
  Control("PlayListBottomLabel").Caption = LocationOf();
  SkillRows();
  // 30. The play lists; the play analysis is on while the user chooses.
  Game.PlayAnalysisActive = 1;
  Show("DefenseFrame", false);
  PlayLists();
  // 31. Hurry-up limit.
  HurryLimit();
  // 32. The manual-entry panel in front.
  GameForm.BringToFront("MEPicture");
  // 33. The other computer's offence is covered.
  const int local = Game.InternetHostActive == "Y" ? Game.InternetHostTeamSide
                    : Game.InternetClientActive == "Y" ? Game.InternetClientTeamSide
                                                       : 0;
  // On the computer that does not control the offence, the cover goes up and the play-calling
  // frame is hidden. Nothing here takes the cover down again.
  if (InternetGame() && Side() != local) {
    Show("HidePicture", true);
    GameWindow.HidePictureVisible = true;
    Show("OffenseFrame", false);
  }
  // 34. The skill players' pictures.
  CurrentGameScreen().DisplaySkillPlayerImages();
}

}  // namespace

bool AnalysisShown() { return LeagueRules.PrePlayAnalysis != 0 && LeagueRules.AlternateReality != 1; }

// Negative yards to go are put in bucket 5 directly; all other distances use the common bucket
// rule.
int PanelToGoBucket(int yardsToGo) {
  if (yardsToGo < 0) return 5;
  return ToGoBucketOf(yardsToGo);
}

// Lists 1 and 2 hold runs, 3 and 4 passes, 5 options and 6 specials, in the order the user sees
// them. Any other number gives an empty list.
std::vector<std::string> OffensePlayListEntries(int list) {
  const int goal = Game.YardsToGoal;
  const int q = Game.GameQuarter;
  std::vector<std::string> e;
  switch (list) {
    case 1:
      e = {"Inside", "Dive", "Draw", "Trap-L", "Trap-R", "Off Tkle-L", "Off Tkle-R", "Stretch", "Sneak", "Over Top",
           "Delay Draw"};
      if (LeagueRules.AllowPushPlay != 0) e.push_back("Push");
      break;
    case 2:
      e = {"Outside", "Left", "Right", "Sweep-L", "Sweep-R", "Pitch-L", "Pitch-R", "Quick Pitch", "End Around",
           "Jet Sweep", "Reverse", "Bootleg"};
      break;
    case 3: {
      // Under rules up to 1932, the four passes named below are left out and the rest keep their
      // order.
      const bool modern = LeagueRules.RulesYear > 1932;
      for (const char* s : {"Screen", "Short", "S-Flat", "S-Hitch", "S-Quick", "S-Slant", "S-Out", "S-Cross", "Shovel",
                            "Zone Seam", "Isolate Man", "Combo Pass"}) {
        const std::string entry = s;
        if (!modern && IsOneOf(entry, {"Screen", "S-Flat", "S-Quick", "Shovel"})) continue;
        e.push_back(entry);
      }
      break;
    }
    case 4:
      e.push_back("Medium");
      // Deep passes drop out as the goal nears. From 15 yards the long passes and the corner fade
      // are offered but no bomb; from 9 only the medium passes and the fade remain; from 25 the
      // bombs are in and the fade is out.
      if (goal > 9) e.push_back("Long");
      if (goal > 19) e.push_back("Bomb");
      for (const char* s : {"M-Hitch", "M-Slant", "M-Cross", "M-Fly", "M-Out"}) e.push_back(s);
      if (goal <= 20) e.push_back("Corner Fade");
      if (goal > 9)
        for (const char* s : {"L-Hitch", "L-Slant", "L-Cross", "L-Fly", "L-Out", "L-Slugo"}) e.push_back(s);
      if (goal > 19) {
        e.push_back("B-Fly");
        e.push_back("B-Post");
      }
      // Needs at least 35 yards to the goal and under 30 seconds left in the second quarter, the
      // fourth or overtime.
      if (goal > 34 && Game.QuarterSecondsLeft < 30 && (q == 2 || q >= 4)) e.push_back("Hail Mary");
      break;
    case 5: e = {"Run/Pass-L", "Run/Pass-R", "Read Opt-L", "Read Opt-R", "Triple Opt-L", "Triple Opt-R"}; break;
    case 6:
      if (LeagueRules.AllowQbKneels != 0) e.push_back("QB Kneel");
      if (goal > 19) e.push_back("Flea Flicker");
      for (const char* s : {"Double Rev", "Statue", "Fake Reverse"}) e.push_back(s);
      if (goal > 19) e.push_back("Reverse Flea");
      e.push_back("Hook + Ladder");
      e.push_back("Trick Pass");
      break;
    default: break;
  }
  return e;
}

void DisplayOffensePlayCallingBox() {
  // Step 4: alternate reality never shows the analysis; the rules record itself is left as
  // it is (AnalysisShown() reads both).
  DrawFromPresentationScope display;
  PanelSteps();
}

}  // namespace gv
