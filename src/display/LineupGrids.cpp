/*
 * Fills the lineup grids of the "Line" tab, the inset lineups beside the field and the lists of
 * tired, resting and injured players. The lineup displays build a row per slot with OffenseRow or
 * DefenseRow, which put the player in question into shared League, Lineup and Game working values,
 * call the rating routines and read the results back from the same place. Both displays therefore
 * hold a BorrowedWorkingValues while they build rows. Cell texts, column widths and colours go to
 * the Display grids, while positions, sizes and visibility go to the GameForm controls. Rating
 * labels are placed last, since their place depends on the finished caption and the grid's
 * geometry.
 */
#include "display/LineupGrids.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "display/BorrowedWorkingValues.h"
#include "display/DisplayHelpers.h"
#include "session/DisplayState.h"
#include "display/GameScreenRefresh.h"
#include "display/SidePanelsGrades.h"
#include "engine/GameState.h"
#include "engine/formulas/GameRatings.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/LineupWork.h"

namespace gv {

namespace {

constexpr int32_t Black = 0x000000;
constexpr int32_t White = 0xFFFFFF;
constexpr double DefaultRowHeight = 240;

// Lineup entry 0 means that nobody fills the slot, so this check comes before a number is used as
// a roster index.
bool ValidPlayer(int p) { return p >= 1 && p <= RosterSize; }

// A formation's table entry: formation 1 or 2 stands for the plan's choice for it when that
// choice is not 0.
int TableIndex(int formation, const Indexed<uint8_t, 0, 20>& choices) {
  // With formation 2 and choices[2] = 7 the result is 7; with choices[2] = 0 it stays 2. The
  // result picks slot labels and the defense's table index, while the lineup arrays are still
  // indexed by the untranslated formation.
  if ((formation == 1 || formation == 2) && choices[formation] != 0) return choices[formation];
  return formation;
}
int OffenseTable(int side) { return TableIndex(Game.OffenseFormation, SideGamePlan(side).OffenseFormationChoices); }
int DefenseTable(int side) { return TableIndex(Game.DefenseFormation, SideGamePlan(side).DefenseFormationChoices); }

// A table number outside the range gives an empty label instead of an index past the position
// table.
std::string OffenseLabel(int slot, int table) {
  return table >= 0 && table <= FormationTableCount ? Trim(Formations.OffenseSlotPositions[slot][table]) : "";
}
std::string DefenseLabel(int slot, int table) {
  return table >= 0 && table <= FormationTableCount ? Trim(Formations.DefenseSlotPositions[slot][table]) : "";
}

bool IsLineman(const std::string& code) { return IsOneOf(code, {"C", "T", "G", "C-G", "G-T", "OL", "C-T"}); }

// The limit is tested before the fraction is cut off: 9.9 gives "9", 10 gives "10" and 10.4 gives
// "10+".
std::string Capped(double value) { return value > 10 ? "10+" : Digits(static_cast<long long>(value)); }

// The mean of two whole blocking values, ".5" when they differ by an odd number.
std::string HalfText(long long run, long long pass) {
  // Working on the whole sum keeps the half exact: 7 and 8 give 15 and so "7.5", 10 and 10 give
  // "10", and 10 and 11 give "10+".
  const long long sum = run + pass;
  if (sum > 20) return "10+";
  return sum % 2 == 0 ? Digits(sum / 2) : Digits(sum / 2) + ".5";
}

// Rounds to the nearest whole number, halves upward, so 99.5 would read 100. The lineup grids show
// a meter only below 99.5 for that reason: a full meter leaves no text.
std::string Meter(double meter) { return Digits(Int(meter + 0.5)); }

bool Resting(int side, int p) { return League.RestPlaysLeft[side][p] > 0; }

// One row of a unit: what the grids show of it.
struct RowView {
  // A player of 0 marks an empty slot, whose row carries a label at most. `marked` becomes the
  // asterisk after the name, for a man out of his own position or resting. `blockingAtTightEnd` is
  // set for a lineman in a slot labelled "TE", who is rated as a blocker instead of a receiver.
  int player = 0;
  std::string label, rating, name;
  bool marked = false;
  bool blockingAtTightEnd = false;
};

// The offensive player of lineup slot `slot`: his slot check, and his rating as the lineup
// grid (`inset` false) or the inset lineup shows it.
RowView OffenseRow(int side, int slot, bool inset) {
  RowView row;
  const int table = OffenseTable(side);
  row.label = slot == QuarterbackLineupSlot && SideGamePlan(side).QbSlotIsBack == 1 ? "Q/B" : OffenseLabel(slot, table);
  const int f = Game.OffenseFormation;
  // A formation outside the lineup table counts as an empty slot, so the row returns with its
  // label alone.
  const int p = f >= 1 && f <= OffenseFormationCount ? League.OffenseLineups[side][f][slot] : 0;
  row.player = p;
  if (!ValidPlayer(p)) return row;
  row.name = Trim(League.PlayerLastNames[side][p]);
  // The position check and the blocker rating take no arguments: the team, player, slot and
  // formation reach them through these shared values, which must be set before either call.
  League.CurrentTeamSlot = side;
  League.CurrentTeamNumber = League.SlotTeamNumber[side];
  League.CurrentPlayerIndex = p;
  Lineup.CurrentLineupSlot = slot;
  Lineup.LineupFormationShown = f;
  const std::string code = Trim(League.SlotPlayerIds[side][p].OffensePosition);
  Lineup.PlayerOffensePosition = code;
  CheckOffenseSlotPosition();
  row.marked = Lineup.PlayingOwnPosition == "N";
  const PlayerRatings& ratings = League.SlotPlayerRatings[side][p];
  const bool lineSlot = slot > QuarterbackLineupSlot;
  row.blockingAtTightEnd = row.label == "TE" && IsLineman(code);
  // The lineup grid rates such a lineman at three quarters of his own blocking values, first cut
  // by a fifth if he is resting. Run 9 and pass 8 become 7 and 6, whose mean 6.5 is cut to "6-Bk";
  // resting, they become 5 and 5, giving "5-Bk".
  if (row.blockingAtTightEnd && !inset) {
    double run = ratings.RunBlocking, pass = ratings.PassBlocking;
    if (Resting(side, p)) {
      run *= 0.8;
      pass *= 0.8;
    }
    const long long r = Int(0.75 * run + 0.5), q = Int(0.75 * pass + 0.5);
    row.rating = Digits(std::min<long long>(10, Fix((r + q) / 2.0))) + "-Bk";
  } else if (row.blockingAtTightEnd || lineSlot) {
    // The routine leaves its results in Lineup, so they are read straight after the call, before
    // another row replaces them.
    CalculateBlockerGameRatings();
    const long long run = Fix(Lineup.CurrentRunRating), pass = Fix(Lineup.CurrentPassRating);
    if (row.blockingAtTightEnd) {
      row.rating = Digits(std::min<long long>(10, Fix((run + pass) / 2.0))) + "-Bk";
    } else {
      // For 7 and 8 the narrow inset shows "7", the lineup grid "7.5".
      row.rating = inset ? Capped(static_cast<double>(Fix((run + pass) / 2.0))) : HalfText(run, pass);
    }
    // Taken again because the mark must follow the value that stands after the rating call, not
    // the one from the earlier check.
    row.marked = Lineup.PlayingOwnPosition == "N";
  } else if (slot < QuarterbackLineupSlot) {
    // Slots before the quarterback's show receiving; the quarterback's own slot matches no branch
    // and keeps an empty rating.
    row.rating = Capped(ratings.ReceivingRating);
  }
  // Resting is added last, so that the assignment after the blocker rating cannot wipe it out.
  row.marked = row.marked || Resting(side, p);
  return row;
}

RowView DefenseRow(int side, int slot) {
  RowView row;
  const int table = DefenseTable(side);
  row.label = DefenseLabel(slot, table);
  const int f = Game.DefenseFormation;
  const int p = f >= 1 && f <= DefenseFormationCount ? League.DefenseLineups[side][f][slot] : 0;
  row.player = p;
  if (!ValidPlayer(p)) return row;
  row.name = Trim(League.PlayerLastNames[side][p]);
  // Input for the defender rating, to be set before the call. The lineup fields take the formation
  // as called, while FormationTableIndex takes the table entry that the plan's choice leads to.
  League.CurrentTeamSlot = side;
  League.CurrentPlayerIndex = p;
  Lineup.CurrentLineupSlot = slot;
  Lineup.LineupFormationShown = f;
  Lineup.FormationLoopIndex = f;
  Game.FormationTableIndex = table;
  CalculateDefenderGameRatings();
  row.rating = Capped(Lineup.CurrentOverallGrade);
  // Must follow the rating call, so that PlayingOwnPosition is read for this player and not for
  // the row before.
  row.marked = Lineup.PlayingOwnPosition == "N" || Resting(side, p);
  return row;
}

// The fixed cells get the team's two colours the other way round from the body, which sets the
// heading off from the rows.
void PaintTeamColours(GridLook& look, int side) {
  const TeamMisc& misc = SideTeamMisc(side);
  look.ForeColorFixed = misc.HomeBackColor;
  look.BackColorFixed = misc.HomeTextColor;
  look.ForeColor = misc.HomeTextColor;
  look.BackColor = misc.HomeBackColor;
  look.BackColorBkg = misc.HomeTextColor;
}

// A rating label sized to its text and centred under its grid.
// The label is sized to its grades: as wide as its longest line and as tall as its lines
// (the grades are separated by carriage returns, the overall grade by an empty line).
void PlaceRatingLabel(FormControl& label, const FormControl& grid, double below) {
  size_t longest = 0;
  int lines = 1;
  size_t start = 0;
  // The loop runs one step past the last character so that the final line, which has no carriage
  // return after it, is measured too. "7\r\r8" counts as three lines with a longest of 1; an empty
  // caption counts as one line.
  for (size_t i = 0; i <= label.Caption.size(); ++i) {
    if (i < label.Caption.size() && label.Caption[i] != '\r') continue;
    longest = std::max(longest, i - start);
    if (i < label.Caption.size()) ++lines;
    start = i + 1;
  }
  // One character gives 110 + 120 = 230, so the minimum of 200 takes effect just for a caption
  // without characters.
  label.Width = std::max(200.0, static_cast<double>(longest) * 110 + 120);
  // A line of the label's font: its size in points, 20 twips to a point, and the space
  // between lines.
  const double points = label.FontSize > 0 ? label.FontSize : 9;
  // Three lines at 9 points give 3 * 9 * 20 * 1.3 = 702.
  label.Height = lines * points * 20 * 1.3;
  label.Left = grid.Left + grid.Width / 2 - label.Width / 2;
  // `below` is a share of the grid's height: 1.05 puts the label a twentieth of that height under
  // the grid's lower edge. The grid must already have its final place and size.
  label.Top = grid.Top + below * grid.Height;
}

// Decides between kicking roles and lineup rows on the "Line" tab. The list of states that hide
// the inset grids is a separate, longer one, so a state added here does not change the insets.
bool KickListState() { return IsOneOf(Game.PlayboxState, {"KICKOFF", "KICKRETURN", "PUNTRETURN", "FIELDGOAL"}); }
bool PreGame() { return IsOneOf(Game.PlayboxState, {"GAMESTART-1", "GAMESTART-2", "COINTOSS"}); }

// The player's short name ("Last,F"); a short name of ten letters that cut his last name
// ("Satterfiel") gives way to the whole last name from the full name ("Last,First"), with the
// first initial as the short name has it.
std::string RoleLine(int side, int player, const std::string& role) {
  // An unfilled role still shows its code, so the row keeps its meaning.
  if (!ValidPlayer(player)) return role;
  const PlayerIdentity& id = League.SlotPlayerIds[side][player];
  std::string name = RTrim(id.ShortName);
  const std::size_t comma = id.FullName.find(',');
  const std::string last = Trim(id.FullName.substr(0, comma));
  const std::string shortLast = name.substr(0, name.find(','));
  // The replacement needs the short last name to be a true beginning of the full one, whatever its
  // length. "Satterfiel" with "Satterfield,John" becomes "Satterfield,J", while "Smith,J" with
  // "Smith,John" stays, as nothing was cut.
  if (!shortLast.empty() && last.size() > shortLast.size() && last.compare(0, shortLast.size(), shortLast) == 0) {
    const std::string first = comma == std::string::npos ? std::string() : Trim(id.FullName.substr(comma + 1));
    name = last + (first.empty() ? std::string() : "," + first.substr(0, 1));
  }
  return name.empty() ? role : name + " " + role;
}

void FillKickingRoles(GridData& grid, int side, double width) {
  // Starting from a new grid drops the texts of the previous fill. Column 0 takes the whole width
  // and the others are closed; row 0 is left for the heading that the caller writes, and row 10
  // stays blank before the holder.
  grid = GridData(12, 5);
  for (int c = 1; c < 5; ++c) grid.SetColWidth(c, 0);
  grid.SetColWidth(0, static_cast<int>(std::lround(width)));
  grid.SetText(1, 0, RoleLine(side, League.FieldGoalKicker[side], "FG"));
  grid.SetText(2, 0, RoleLine(side, League.KickoffKicker[side], "KO"));
  grid.SetText(3, 0, RoleLine(side, League.ExtraPointKicker[side], "XP"));
  grid.SetText(4, 0, RoleLine(side, League.Punter[side], "P"));
  grid.SetText(5, 0, RoleLine(side, League.PuntReturner1[side], "PR"));
  for (int r = 1; r <= 3; ++r) grid.SetText(5 + r, 0, RoleLine(side, League.KickReturners[side][r], "KR " + Digits(r)));
  grid.SetText(9, 0, RoleLine(side, League.LongSnapperPlayer[side], "LS"));
  grid.SetText(11, 0, RoleLine(side, League.HolderPlayer[side], "HLD"));
}

void FillLineupRows(GridData& grid, int side, double width) {
  grid = GridData(12, 3);
  grid.SetColWidth(0, static_cast<int>(std::lround(0.22 * width)));
  grid.SetColWidth(1, static_cast<int>(std::lround(0.55 * width)));
  grid.SetColWidth(2, static_cast<int>(std::lround(0.24 * width)));
  // The side with the ball gets offensive rows and the other defensive ones, so the grids change
  // roles with possession while each stays with its team.
  const bool offense = side == Game.OffenseSide;
  const bool hide = LeagueRules.HideRealStats != 0;
  for (int r = 1; r <= LineupSlotCount; ++r) {
    const RowView row = offense ? OffenseRow(side, r, false) : DefenseRow(side, r);
    grid.SetText(r, 0, row.label);
    if (!ValidPlayer(row.player)) continue;
    const std::string rating = hide ? "" : row.rating;
    // A marked man rated 7.5 reads "Smith 7.5*"; with real stats hidden he reads "Smith*".
    grid.SetText(r, 1, row.name + (rating.empty() ? "" : " " + rating) + (row.marked ? "*" : ""));
    const double meter = League.FatigueMeter[side][row.player];
    if (LeagueRules.GameFatigueMeter != 0 && meter < 99.5) grid.SetText(r, 2, Meter(meter) + "%");
  }
}

}  // namespace

void DisplayLineupGrids() {
  if (CurrentInfoTabCaption() != "Line") return;
  // Declared before the first write, because the code below overwrites Game.DefenseSide and the
  // row builders overwrite the current team, player and slot.
  BorrowedWorkingValues borrowed;
  // Sides are numbered 1 and 2, so 3 minus one gives the other.
  if (ValidSide(Game.OffenseSide)) Game.DefenseSide = 3 - Game.OffenseSide;
  const FormControl tab = GameForm.At("InfoTab");
  for (int k = 1; k <= 2; ++k) {
    FormControl& grid = GameForm.At("LineupGrid", k);
    grid.Visible = true;
    grid.Top = 60;
    // The second grid is set from the tab's right edge: a tab 9000 wide and a grid of 3000 give
    // 9000 - 160 - 3000 = 5840.
    grid.Left = k == 1 ? 120 : tab.Width - 160 - grid.Width;
  }
  if (ValidSide(Game.OffenseSide)) GameForm.At("TeamRatingLabel", Game.OffenseSide).Caption.clear();
  // Comes before the loop because PlaceRatingLabel measures the captions as they stand then.
  DisplayTeamGrades();
  for (int k = 1; k <= 2; ++k) {
    FormControl& grid = GameForm.At("LineupGrid", k);
    DisplayGrid& view = Display.LineupGrids[k];
    PaintTeamColours(view.Look, k);
    view.Look.RowHeight = 0.97 * grid.Height / 12;
    FormControl& label = GameForm.At("TeamRatingLabel", k);
    label.FontBold = true;
    label.ForeColor = Black;
    label.BackColor = White;
    label.Visible = true;
    const std::string heading = TeamHeading(k);
    view.Look.FirstColumnLeftAligned = true;
    // Either fill replaces the whole grid data, so the heading has to be written after it.
    if (KickListState()) {
      FillKickingRoles(view.Data, k, grid.Width);
    } else {
      FillLineupRows(view.Data, k, grid.Width);
    }
    // The kicking roles fill the grid's one column, which carries the heading too.
    view.Data.SetText(0, KickListState() ? 0 : 1, heading);
    // Before kickoff the slot labels and names just filled in are blanked again, while the team
    // heading in row 0 stays.
    if (PreGame()) {
      label.Caption.clear();
      for (int r = 1; r <= LineupSlotCount; ++r) {
        view.Data.SetText(r, 0, "");
        view.Data.SetText(r, 1, "");
      }
    }
    PlaceRatingLabel(label, grid, 1.05);
  }
}

void DisplayInsetLineups() {
  // These early returns leave the inset grids as they were last drawn, and they also skip the
  // tired-player lists at the end.
  if (Game.VideoRunning == 1 || Game.InstantGame == "Y") return;
  if (!ValidSide(Game.OffenseSide) || !ValidSide(Game.DefenseSide)) return;
  // Formations outside 1..13 and 1..16 have no lineup to show here, so the last one drawn is kept.
  if (Game.OffenseFormation < 1 || Game.OffenseFormation > 13 || Game.DefenseFormation < 1 ||
      Game.DefenseFormation > 16) {
    return;
  }
  if (PreGame()) return;
  // Kicking plays hide the insets instead of leaving an old lineup in view. Nothing further down
  // sets the grids visible again.
  if (IsOneOf(Game.PlayboxState, {"KICKOFF", "KICKRETURN", "KICKRETURN-2", "PUNT", "PUNTRETURN", "PUNTRETURN-2",
                                  "FIELDGOAL", "EXTRAPOINT"})) {
    for (int i = 1; i <= 4; ++i) GameForm.At("InsetLineupGrid", i).Visible = false;
    return;
  }
  {
    BorrowedWorkingValues borrowed;
    const int view = ProgramSettings.FieldOrientation;
    // Value 2 of the sidebar setting that belongs to the current field view puts uniform numbers
    // in the rating column.
    const bool uniforms = (view == 0 && ProgramSettings.HorizontalLineupSidebar == 2) ||
                          (view == 1 && ProgramSettings.VerticalLineupSidebar == 2);
    const bool hide = LeagueRules.HideRealStats != 0;
    for (int g = 1; g <= 2; ++g) {
      // Inset grid 1 is the defense and grid 2 the offense, unlike the "Line" tab, where the grid
      // number is the team's side.
      const int side = g == 1 ? Game.DefenseSide : Game.OffenseSide;
      FormControl& control = GameForm.At("InsetLineupGrid", g);
      DisplayGrid& grid = Display.InsetLineups[g];
      PaintTeamColours(grid.Look, side);
      // A row height already set is kept; the default fills in just for a missing one, since the
      // control's height is computed from it below. At 240 that height is 13.5 * 240 = 3240.
      if (grid.Look.RowHeight <= 0) grid.Look.RowHeight = DefaultRowHeight;
      grid.Data = GridData(12, 4);
      const double width = control.Width;
      grid.Data.SetColWidth(0, static_cast<int>(std::lround(0.22 * width)));
      grid.Data.SetColWidth(1, static_cast<int>(std::lround(0.6 * width)));
      grid.Data.SetColWidth(2, static_cast<int>(std::lround(0.19 * width)));
      grid.Data.SetColWidth(3, 0);
      control.Height = 13.5 * grid.Look.RowHeight;
      grid.Data.SetText(0, 1, TeamHeading(side, true));
      for (int r = 1; r <= LineupSlotCount; ++r) {
        RowView row = g == 1 ? DefenseRow(side, r) : OffenseRow(side, r, true);
        if (g == 1 && r == Game.FreeSafetyFormationSlot) row.label = "FS";
        grid.Data.SetText(r, 0, row.label);
        if (!ValidPlayer(row.player)) continue;
        std::string rating = row.rating;
        // Hidden stats blank the receiving ratings here, but a lineman blocking at tight end keeps
        // his "-Bk" rating.
        if (g == 2 && r < QuarterbackLineupSlot && hide && !row.blockingAtTightEnd) rating.clear();
        // Set after the blanking, so uniform numbers appear even when real stats are hidden.
        if (uniforms) rating = Digits(League.SlotPlayerIds[side][row.player].UniformNumber);
        std::string name = row.name + (row.marked ? "*" : "");
        const double meter = League.FatigueMeter[side][row.player];
        // A marked player with a meter of 84.6 reads "Smith*(85)".
        if (meter < 99.5) name += "(" + Meter(meter) + ")";
        grid.Data.SetText(r, 1, name);
        grid.Data.SetText(r, 2, rating);
      }
    }
  }
  // Placement by field view.
  const int view = ProgramSettings.FieldOrientation;
  const FormControl area = GameForm.At("FieldPicture");
  const FormControl strip = GameForm.At("Picture1");
  for (int g = 1; g <= 2; ++g) {
    const int side = g == 1 ? Game.DefenseSide : Game.OffenseSide;
    FormControl& control = GameForm.At("InsetLineupGrid", g);
    if (view == 0) {
      control.Top = area.Top;
      // Placement goes by team side, not by role, so a team keeps its edge of the window when
      // possession changes. Side 2 mirrors side 1: a window of 15000, a strip at 100 and a grid of
      // 2500 give 12400.
      control.Left = side == 1 ? strip.Left : GameWindow.GameFormWidthTwips - strip.Left - control.Width;
    } else if (view == 1) {
      // Tops grow downward, so a ball at 0.4 of the window's height or more counts as low.
      const bool ballLow = GameForm.At("OldFB").Top >= 0.4 * GameWindow.GameFormHeightTwips;
      // The grids stand clear of the ball: at the top while it is low on the screen.
      control.Top = ballLow ? area.Top : area.Top + area.Height - control.Height;
      control.Left = side == 1 ? area.Left : area.Left + area.Width - control.Width;
    }
  }
  // The last seven letters are compared, so any play state ending in "OFFENSE" or "DEFENSE"
  // qualifies, whatever stands before it.
  const bool ratingsShown = view != 1 && ProgramSettings.ShowTeamRatings != 0 &&
                            IsOneOf(Right(Game.PlayboxState, 7), {"OFFENSE", "DEFENSE"});
  if (ratingsShown) DisplayTeamGrades();
  for (int g = 1; g <= 2; ++g) {
    // Labels 3 and 4 belong to inset grids 1 and 2; labels 1 and 2 serve the "Line" tab.
    // Visibility is assigned on each pass, so labels from an earlier state are hidden when ratings
    // are no longer shown.
    FormControl& label = GameForm.At("TeamRatingLabel", g + 2);
    label.Visible = ratingsShown && view == 0;
    if (label.Visible) PlaceRatingLabel(label, GameForm.At("InsetLineupGrid", g), 1.02);
  }
  DisplayMeterWarningLists();
}

std::string OutOfGameStatus(int side, int p) {
  if (!ValidSide(side) || !ValidPlayer(p)) return "";
  const bool inGame = Session.GameSessionActive == "Y";
  const PlayerIdentity& id = League.SlotPlayerIds[side][p];
  const PlayerSeasonStats& game = League.SlotPlayerStats[GameStatSet][side][p];
  // The meter is the starting value and each later test that holds replaces it, so the order sets
  // the rank: an injury in this game beats an ejection, which beats "Inj-" with its number, which
  // beats the resting letter. An ejected player with CurrentInjury 3 reads "Eject" during a game
  // and "Inj-3" outside one.
  std::string status = Meter(League.FatigueMeter[side][p]) + "%";
  // A resting player whose letter is none of these gets an empty status, not his meter.
  if (Resting(side, p) && id.CurrentInjury == 0) {
    const std::string letter = UCase(Trim(League.SlotPlayerTraits[side][p].InjuryKindLetter));
    status = letter == "P" ? "Inj-P" : letter == "D" ? "Inj-D" : letter == "Q" ? "Inj-Q" : letter == "O" ? "Out"
             : letter == "R" ? "Temp" : "";
  }
  if (id.CurrentInjury != 0) status = "Inj-" + Digits(id.CurrentInjury);
  if (inGame && Game.PlayerEjected[side][p] == 1) status = "Eject";
  if (inGame && game.Games > 0 && !Trim(game.InjuryLetter).empty()) status = "Out";
  return status;
}

void DisplayOutOfGameLists() {
  // Leaves the lists and their row-to-player table untouched together, so that they still match.
  if (GameWindow.PanelRefreshOnly == 1) return;
  const bool inGame = Session.GameSessionActive == "Y";
  for (int k = 1; k <= 2; ++k) {
    const FormControl& control = GameForm.At("OutGrid", k);
    DisplayGrid& view = Display.OutGrids[k];
    view.Data = GridData(1, 1);
    view.Data.FixedCols = 0;
    view.Data.SetColWidth(0, static_cast<int>(std::lround(1.1 * control.Width)));
    const TeamMisc& misc = SideTeamMisc(k);
    view.Look.ForeColorFixed = misc.HomeTextColor;
    view.Look.BackColorFixed = misc.HomeBackColor;
    view.Data.SetText(0, 0, "    " + Trim(League.SlotTeam[k].LocationName));
    // Maps a grid row to its roster slot, with 0 for a row without a player. It is cleared with
    // the grid, or rows of a longer earlier list would still point at players.
    Display.OutGridPlayers[k].Fill(0);

    // The pass each player is listed at: 0 tired, 1..100 resting that many plays, 101..151
    // out that many games (-1 not listed). A resting and injured player is listed once, as
    // resting.
    auto passOf = [&](int p) {
      const PlayerIdentity& id = League.SlotPlayerIds[k][p];
      const PlayerSeasonStats& game = League.SlotPlayerStats[GameStatSet][k][p];
      const bool injuredToday = !Trim(game.InjuryLetter).empty();
      const int rest = League.RestPlaysLeft[k][p];
      // Being tired counts just for a man who is neither resting nor hurt, so the later cases are
      // not hidden by a low meter.
      if (LeagueRules.GameFatigueMeter != 0 && League.FatigueMeter[k][p] < 79.5 && id.CurrentInjury == 0 &&
          !injuredToday && rest == 0) {
        return 0;
      }
      // With 5 plays of rest and CurrentInjury 3 the pass is 5; without the rest it is 103. An
      // injury from this game with CurrentInjury still 0 counts as one game, pass 101.
      if (rest >= 1 && rest <= 100) return rest;
      int out = id.CurrentInjury;
      if (out == 0 && inGame && game.Games > 0 && injuredToday) out = 1;
      if (out >= 1 && out <= 51) return 100 + out;
      return -1;
    };
    struct Listed {
      int pass, player;
    };
    std::vector<Listed> listed;
    for (int p = 1; p <= RosterSize; ++p) {
      const PlayerIdentity& id = League.SlotPlayerIds[k][p];
      // Passes over empty roster slots and players whose team number is not that of the team now
      // in this slot.
      if (id.TeamNumber == 0 || id.TeamNumber != League.SlotTeamNumber[k]) continue;
      const PlayerTraits& traits = League.SlotPlayerTraits[k][p];
      if (id.Active == 99 && traits.PlaysOnOffense[1] == 0 && traits.PlaysOnDefense[1] == 0) continue;
      const int pass = passOf(p);
      if (pass >= 0) listed.push_back({pass, p});
    }
    // The stable sort keeps roster order among players with the same pass.
    std::stable_sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) { return a.pass < b.pass; });
    int row = 0;
    for (const Listed& l : listed) {
      const int p = l.player;
      const PlayerIdentity& id = League.SlotPlayerIds[k][p];
      std::string position = Trim(id.OffensePosition);
      if (position.empty()) position = Trim(id.DefensePosition);
      if (position.empty()) position = Trim(id.SpecialTeamsPosition);
      // The status is padded to line up the positions; the outer Trim also removes that padding
      // when the status is empty.
      const std::string text =
          Trim(PadField(OutOfGameStatus(k, p), 5) + " " + position + " " + League.PlayerShortNames[k][p]);
      view.Data.AddItem((id.CurrentInjury != 0 ? "X " : "  ") + text);
      ++row;
      // Row 0 is the team heading, so the first player is row 1. The table takes rows up to 100;
      // players beyond that are listed without an entry.
      if (row <= 100) Display.OutGridPlayers[k][row] = p;
    }
  }
}

}  // namespace gv
