/*
 * Grades the two line-ups on the field and shows how near each skill player is to his usage
 * limits. The rating and trigger routines take no arguments: the code puts team, player and, for
 * ratings, slot and formation into shared fields of League, Lineup and Game, calls the routine,
 * and reads the result from shared fields before going on to the next player. Both display
 * functions hold a BorrowedWorkingValues object while they do so. Sums become letters through
 * TeamGradeLetter, and trigger levels become cell texts through UsageMeterCell.
 */
#include "display/SidePanelsGrades.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "display/BorrowedWorkingValues.h"
#include "display/DisplayHelpers.h"
#include "session/SidePanels.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/UsageLevels.h"
#include "session/GameFormModel.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/LineupWork.h"

namespace gv {

namespace {

constexpr int32_t Black = 0x000000;
constexpr int32_t White = 0xFFFFFF;
const std::string CarriageReturn(1, '\r');

// A line-up slot may hold a number that is no roster place, such as 0; the loops test it here
// before using it as an index.
bool ValidPlayer(int p) { return p >= 1 && p <= RosterSize; }

// A formation's table entry: formation 1 or 2 stands for the plan's choice when it is set.
std::string GradePart(const std::string& caption, const std::string& numbers, double value) {
  // Building the text also leaves the value in Game.ComputedStatValue, so this belongs inside the
  // span of the borrowed values.
  Game.ComputedStatValue = value;
  return "  " + caption + ": " + numbers + " " + TeamGradeLetter(value) + "  ";
}

// The offence's line grades; each slot is checked for its position before it is rated, so
// an out-of-position player is rated as one in both loops.
std::string OffenseGrades(int side) {
  const int f = Game.OffenseFormation;
  // Walks the line-up once for each grade: `all` takes every filled slot, `line` only those after
  // the quarterback's.
  auto sums = [&](bool pass, long long& line, long long& all) {
    line = all = 0;
    for (int slot = 1; slot <= LineupSlotCount; ++slot) {
      const int p = League.OffenseLineups[side][f][slot];
      if (!ValidPlayer(p)) continue;
      // These fields are the input of the two calls below and must all be set for this player
      // first; one left over from the last player would rate the wrong man or slot.
      League.CurrentTeamSlot = side;
      League.CurrentTeamNumber = League.SlotTeamNumber[side];
      League.CurrentPlayerIndex = p;
      Lineup.CurrentLineupSlot = slot;
      Lineup.LineupFormationShown = f;
      Lineup.FormationLoopIndex = f;
      Lineup.PlayerOffensePosition = Trim(League.SlotPlayerIds[side][p].OffensePosition);
      CheckOffenseSlotPosition();
      LineupHooks.CalculateBlockerGameRatings();
      // Each rating is cut to a whole number before it is added, so two ratings of 5.8 add 10, not
      // 11.
      const long long r = Int(pass ? Lineup.CurrentPassRating : Lineup.CurrentRunRating);
      all += r;
      if (slot > QuarterbackLineupSlot) line += r;
    }
  };
  long long line = 0, all = 0;
  sums(false, line, all);
  // Only the line's sum decides the run grade; the full sum is just printed. A line sum of 40
  // gives 40 / 11 * 1.692 = 6.15, a "B-".
  std::string text = GradePart("Run", Digits(line) + "-" + Digits(all), line / 11.0 * 1.6923076923076923);
  sums(true, line, all);
  // The pass grade takes the mean of both sums: 30 for the line and 50 for all give 40 / 11 *
  // 1.886 = 6.86, a "B".
  text += CarriageReturn +
          GradePart("Pass", Digits(line) + "-" + Digits(all), (all + line) / 2.0 / 11.0 * 1.8857142857142857);
  return text;
}

std::string DefenseGrades(int side) {
  const int f = Game.DefenseFormation;
  const int table = PlannedFormation(f, side, false);
  // A table entry out of range falls back to entry 0, so the two counts below are never read
  // outside their tables.
  const int safeTable = table >= 0 && table <= FormationTableCount ? table : 0;
  const int linemen = Formations.DefenseFormationLinemen[safeTable];
  // Slots run linemen first, then linebackers, then backs. With 4 linemen and 3 linebackers, slots
  // 1 to 4 are the line and those past 7 the backs.
  const int front = linemen + Formations.DefenseFormationLinebackers[safeTable];
  double run = 0, rushLine = 0, rushAll = 0, passCover = 0;
  long long passNear = 0, overall = 0;
  for (int slot = 1; slot <= LineupSlotCount; ++slot) {
    const int p = League.DefenseLineups[side][f][slot];
    if (!ValidPlayer(p)) continue;
    League.CurrentTeamSlot = side;
    League.CurrentTeamNumber = League.SlotTeamNumber[side];
    League.CurrentPlayerIndex = p;
    Lineup.CurrentLineupSlot = slot;
    Lineup.LineupFormationShown = f;
    Lineup.FormationLoopIndex = f;
    Game.FormationTableIndex = table;
    LineupHooks.CalculateDefenderGameRatings();
    run += Lineup.CurrentRunRating;
    rushAll += Lineup.CurrentPassRushRating;
    if (slot <= linemen) rushLine += Lineup.CurrentPassRushRating;
    // Coverage takes the backs, and also a player in front of them whose pass rush rating is 0. A
    // linebacker who does rush adds only to `passNear` below.
    if (slot > front || League.SlotPlayerRatings[side][p].PassRush == 0) passCover += Lineup.CurrentPassRating;
    // Rounded for each player, with halves going to the even number (4.5 adds 4), whereas the run,
    // rush and coverage sums keep their fractions until the loop is done.
    if (slot > linemen) passNear += RoundEven(Lineup.CurrentPassRating);
    overall += RoundEven(Lineup.CurrentOverallGrade);
  }
  const long long r = Int(run), pLine = Int(rushLine), q = Int(rushAll), d = Int(passCover);
  std::string text = GradePart("Run", Digits(r), r / 11.0 * 1.6923076923076923);
  // The whole defence's rush weighs twice the linemen's: 10 for the line and 14 for all give (28 +
  // 10) / 3 / 11 * 6 = 6.9, a "B".
  text += CarriageReturn + GradePart("Sack", Digits(pLine) + "-" + Digits(q), (2.0 * q + pLine) / 3.0 / 11.0 * 6);
  // The rounded sum weighs six times the coverage sum: 30 and 24 give (180 + 24) / 7 / 11 * 2.2 =
  // 5.8, a "C+".
  text += CarriageReturn +
          GradePart("Pass", Digits(d) + "-" + Digits(passNear), (6.0 * passNear + d) / 7.0 / 11.0 * 2.2);
  // The divisor is 11 even when a slot was skipped, so an empty slot pulls the grade down.
  text += CarriageReturn + CarriageReturn + GradePart("Overall", Digits(overall), overall / 11.0);
  return text;
}

bool PreGame() { return IsOneOf(Game.PlayboxState, {"GAMESTART-1", "GAMESTART-2", "COINTOSS"}); }

}  // namespace

std::string TeamGradeLetter(double value) {
  struct Step {
    double from;
    const char* grade;
  };
  // The steps must stay in falling order, because the first one reached wins: 6.9 misses 7 and
  // stops at 6.5, a "B". Below 3 no step is reached.
  static constexpr Step Scale[] = {{9, "A+"}, {8, "A"},   {7.5, "A-"}, {7, "B+"}, {6.5, "B"}, {6, "B-"},
                                   {5.5, "C+"}, {5, "C"}, {4.5, "C-"}, {4, "D+"}, {3.5, "D"}, {3, "D-"}};
  for (const Step& s : Scale) {
    if (value >= s.from) return s.grade;
  }
  return "F";
}

void DisplayTeamGrades() {
  // Cleared ahead of the checks, so an early return leaves these two blank instead of showing old
  // grades.
  GameForm.At("TeamRatingLabel", 1).Caption.clear();
  GameForm.At("TeamRatingLabel", 2).Caption.clear();
  if (!ValidSide(Game.OffenseSide) || !ValidSide(Game.DefenseSide)) return;
  // Both formations index the line-up tables in the grade functions, which do not check them
  // again.
  if (Game.OffenseFormation < 1 || Game.OffenseFormation > OffenseFormationCount || Game.DefenseFormation < 1 ||
      Game.DefenseFormation > DefenseFormationCount) {
    return;
  }
  std::string offense, defense;
  {
    // The inner block ends the borrowing as soon as both texts are built; the labels are written
    // after it.
    BorrowedWorkingValues borrowed;
    offense = OffenseGrades(Game.OffenseSide);
    defense = DefenseGrades(Game.DefenseSide);
  }
  GameForm.At("TeamRatingLabel", Game.OffenseSide).Caption = offense;
  GameForm.At("TeamRatingLabel", Game.DefenseSide).Caption = defense;
  // Labels 1 and 2 go by side, but 3 is always the defence and 4 the offence.
  for (int k = 3; k <= 4; ++k) {
    FormControl& label = GameForm.At("TeamRatingLabel", k);
    label.Caption = k == 3 ? defense : offense;
    label.BackColor = White;
    label.ForeColor = Black;
  }
}

std::string UsageMeterCell(int levelInForce, int trigger1, int trigger2, int trigger3) {
  // A level already in force shows as one to three stars, and the triggers are then not looked at.
  if (levelInForce > 0) return std::string(static_cast<size_t>(std::min(levelInForce, 3)), '*');
  const int triggers[4] = {0, trigger1, trigger2, trigger3};
  int stage = 0;
  for (int level = 1; level <= 3; ++level) {
    // The highest level with a negative trigger wins, even if a lower one is not negative.
    // Triggers -1, 4 and 999 give stage 1, so the next trigger is 4 and the cell reads "Ok-4".
    if (triggers[level] < 0) stage = level;
  }
  // Also keeps the index stage + 1 inside the four entries.
  if (stage >= 3) return "Ok";
  const int t = triggers[stage + 1];
  // Both 0 and 1 read "Ok-1", while 999 is shown as a plain "Ok" without a number.
  if (t <= 1) return "Ok-1";
  if (t != 999) return "Ok-" + Digits(t);
  return "Ok";
}

void DisplayUsageMeters() {
  if (Session.GameSessionActive != "Y" || PreGame()) return;
  const bool lineTab = GameForm.At("InfoTab").ListIndex == 1;
  for (int side = 1; side <= 2; ++side) {
    // Set before the checks on side and formation, so the line-up controls follow the chosen tab
    // even when no meters can be drawn.
    GameForm.At("LineupGrid", side).Visible = lineTab;
    GameForm.At("TeamRatingLabel", side).Visible = lineTab;
  }
  if (!ValidSide(Game.OffenseSide)) return;
  const int f = Game.OffenseFormation;
  if (f < 1 || f > OffenseFormationCount) return;
  BorrowedWorkingValues borrowed;
  for (int side = 1; side <= 2; ++side) {
    const FormControl& control = GameForm.At("UsageGrid", side);
    DisplayGrid& grid = SidePanels.UsageGrids[side];
    const TeamMisc& misc = SideTeamMisc(side);
    grid.Look.BackColorFixed = misc.HomeBackColor;
    grid.Look.BackColorBkg = misc.HomeBackColor;
    grid.Look.ForeColorFixed = misc.HomeTextColor;
    grid.Look.RowHeight = control.Height / 7;
    grid.Look.FirstColumnLeftAligned = true;
    grid.Data = GridData(7, 4);
    // One column of 0.45 and three of 0.18 take 0.99 of the width, which leaves room for rounding.
    grid.Data.SetColWidth(0, static_cast<int>(std::lround(0.45 * control.Width)));
    for (int c = 1; c <= 3; ++c) grid.Data.SetColWidth(c, static_cast<int>(std::lround(0.18 * control.Width)));
    grid.Data.SetText(0, 0, Trim(League.SlotTeam[side].LocationName));
    grid.Data.SetText(0, 1, "Run");
    grid.Data.SetText(0, 2, "Rec");
    grid.Data.SetText(0, 3, "Pass");
    const int table = PlannedFormation(side == Game.OffenseSide ? f : 1, Game.OffenseSide, true);
    const int safeTable = table >= 0 && table <= FormationTableCount ? table : 0;
    for (int slot = 1; slot <= 6; ++slot) {
      const int p = League.OffenseLineups[side][f][slot];
      if (!ValidPlayer(p)) continue;
      grid.Data.SetText(slot, 0,
                        Trim(League.PlayerLastNames[side][p]) + " " + Trim(Formations.OffenseSlotPositions[slot][safeTable]));
      League.CurrentTeamSlot = side;
      League.CurrentTeamNumber = League.SlotTeamNumber[side];
      League.CurrentPlayerIndex = p;
      // Run for the player just set. The columns below refer to the trigger lists rather than copy
      // them, so the texts must be made before the next player's call.
      ComputeUsageTriggerLevels();
      const PlayerSeasonStats& real = League.SlotPlayerStats[RealStatSet][side][p];
      const PlayerSeasonStats& replay = League.SlotPlayerStats[ReplayStatSet][side][p];
      const PlayerSeasonStats& game = League.SlotPlayerStats[GameStatSet][side][p];
      struct Column {
        int level;
        const UsageTriggerList& triggers;
        int realTotal;
        int seasonChoice;
      };
      const Column columns[3] = {
          {League.RunnerUsageLevel[side][p], Formulas.RushUsageTriggers, real.RushAttempts,
           LeagueRules.RushingSeasonUsage},
          {League.ReceiverUsageLevel[side][p], Formulas.CatchUsageTriggers, real.Receptions,
           LeagueRules.ReceivingSeasonUsage},
          {League.PasserUsageLevel[side][p], Formulas.PassUsageTriggers, real.PassAttempts,
           LeagueRules.PassingSeasonUsage},
      };
      for (int c = 0; c < 3; ++c) {
        const Column& col = columns[c];
        // The tests that follow may each replace this text, and the last one that applies wins, so
        // their order matters.
        std::string text = UsageMeterCell(col.level, col.triggers[1], col.triggers[2], col.triggers[3]);
        // A player the real season never used this way has no usage pace to go by.
        if (c == 0 && real.RushAttempts == 0) {
          // With no real rushes the player reads "Ok-1" until he has a rush in the replay or in
          // this game, and "***" from then on.
          text = replay.RushAttempts == 0 && game.RushAttempts == 0 ? "Ok-1" : "***";
        } else if (c > 0 && col.realTotal == 0) {
          text = "Ok-1";
        }
        // The season choice sets a threshold in steps of 50: at 2, a player with 100 real attempts
        // reads "Ok" and one with 99 keeps his meter. A choice of 0 turns this test off.
        if (col.seasonChoice != 0 && col.realTotal >= 50 * col.seasonChoice) text = "Ok";
        if (LeagueRules.SeasonUsage == 0 && LeagueRules.GameFatigue == 0) text = "Ok";
        // Last of all, so it replaces even the "Ok" given when both usage limits are off.
        if (LeagueRules.AlternateReality == 1) text = "n\\a";
        grid.Data.SetText(slot, c + 1, text);
      }
    }
  }
}

}  // namespace gv
