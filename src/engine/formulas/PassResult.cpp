/*
 * Turns the rates built up for a pass play (completion, interception, sack, scramble and dump-off
 * share) into a one-letter result. ComputePassResult copies the caller's rates into one work
 * record, passes it through the stages in a fixed order and copies the rates back. The final stage
 * first settles the figures shown to the user, then applies the last adjustments and, unless the
 * call is just an estimate, draws the result. Much of the data travels through the shared Game,
 * Formulas and League state, so the yardage estimate for display is made between a save and a
 * restore. A result entered by hand replaces the drawn one at the very end.
 */
#include "engine/formulas/PassResult.h"
#include "engine/formulas/FormulaSides.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "engine/GameState.h"
#include "engine/formulas/SnapCalls.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/PassYards.h"
#include "session/GameWindowState.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupWork.h"

namespace gv {

// Codes are compared with literals of known length: a length check first, no strlen.
using namespace std::string_view_literals;

namespace {



// Appends text padded on the left with blanks to n characters, or cut to its last n: the
// figures of the analysis line and the share note are written straight into their text.
void AppendRight(std::string& out, std::string_view text, std::size_t n) {
  // With n = 4, "7.5" becomes " 7.5". A text of exactly n characters takes the other branch and
  // loses nothing.
  if (text.size() < n) out.append(n - text.size(), ' ');
  else text.remove_prefix(text.size() - n);
  out.append(text);
}
void AppendR4(std::string& out, std::string_view text) { AppendRight(out, text, 4); }

// The analysis line's columns: each figure in its pattern, four wide, one blank apart.
struct AnalysisColumn {
  double value;
  const char* pattern;
};
void WriteColumns(std::string& line, std::initializer_list<AnalysisColumn> columns) {
  // Whatever the line held is dropped, so anything to be added after the columns must be appended
  // after this call. The empty line also keeps a blank from going in front of the first column.
  line.clear();
  for (const AnalysisColumn& c : columns) {
    if (!line.empty()) line += ' ';
    AppendR4(line, Format(c.value, c.pattern));
  }
}


const PlayerSeasonStats& PasserLine(int set) {
  // The blank line is static because a reference to it is returned when no valid passer is set.
  static const PlayerSeasonStats none{};
  const int p = InRoster(Game.PasserSlot);
  return p == 0 ? none : League.SlotPlayerStats[set][OffSide()][p];
}

double PasserYardsPerCompletion() {
  const PlayerSeasonStats& line = PasserLine(RealStatSet);
  // The cast keeps the fraction: 3100 yards on 250 completions give 12.4, not 12. A passer without
  // completions counts as 7, which also avoids a division by zero.
  return line.PassCompletions > 0 ? static_cast<double>(line.PassYards) / line.PassCompletions : 7;
}

int OffenseLineupPlayer(int slot) {
  const int f = Game.OffenseFormation;
  // Just the formation is checked here; the caller must pass a valid lineup slot.
  if (f < 1 || f > OffenseFormationCount) return 0;
  return League.OffenseLineups[OffSide()][f][slot];
}

// One row beyond MaxPlaysPerGame is allowed because callers ask for PlayCount + 1, the row of the
// play now being worked out.
bool RowInRange(int row) { return row >= 1 && row <= MaxPlaysPerGame + 1; }

// Step 1's yardage estimate: the first stage of the pass yardage for the analysis figures.
// It runs only when the game is shown, so it draws from the display's dice and puts back
// every play value it touches.
void EstimatePassYardage() {
  GameState& G = Game;
  // The scope object has to stay a named local: it lasts until the function returns and so covers
  // the rolls made inside ComputePassYards.
  DrawFromPresentationScope displayDice;
  const std::string route = G.PassRoute, safety = G.SafetyScored, touchdown = G.TouchdownScored;
  const int32_t depth = G.PassDepth, lateral = G.LateralReceiver, scratch = League.ScratchYardage;
  const int32_t quarter = G.GameQuarter, keyed = G.KeyedRunner, analysis = G.PlayAnalysisActive;
  const auto doubled = G.DoubledReceivers;
  const auto tdCounts = G.StatCheckPassTdByDistance;
  // No result has been drawn yet, so the yardage is worked out as if the pass had been caught.
  G.PassResult = "C";
  G.ComputedStatValue = PasserYardsPerCompletion();
  G.SavedOffensePlayCall = G.OffensePlayCall;
  G.PlayAnalysisActive = 1;
  const PlayerSeasonStats none{};
  const int r = InRoster(G.BallCarrier);
  const double longest = r ? League.SlotPlayerStats[RealStatSet][OffSide()][r].ReceivingLong : none.ReceivingLong;
  ComputePassYards(G.ComputedStatValue, longest);
  // The earlier value goes back rather than 0, since the whole evaluation may itself be an
  // estimate with the flag already at 1.
  G.PlayAnalysisActive = analysis;
  G.OffensePlayCall = G.SavedOffensePlayCall;
  G.PassRoute = route;
  G.PassDepth = depth;
  G.LateralReceiver = lateral;
  League.ScratchYardage = scratch;
  G.GameQuarter = quarter;
  G.KeyedRunner = keyed;
  G.DoubledReceivers = doubled;
  G.StatCheckPassTdByDistance = tdCounts;
  G.SafetyScored = safety;
  G.TouchdownScored = touchdown;
  if (ManualEntry.ManualEntryOn != 1) G.FumbleResult = "N";
  G.TouchdownScored = "N";
  G.YardsGained = 0;
  G.PassResult.clear();
}

// Step 11: whether the analysis line makes sense for this target and call.
int32_t AnalysisValidity() {
  // The answer starts as valid and the rules below take that away; the fake-pass rule at the end
  // is the one that can give it back, so it must stay last.
  const GameState& G = Game;
  const int slot = G.BallCarrierSlot;
  const int f = G.OffenseFormationTableIndex >= 1 && G.OffenseFormationTableIndex <= FormationTableCount
                    ? G.OffenseFormationTableIndex
                    : 1;
  std::string label = slot >= 1 && slot <= LineupSlotCount ? Formations.OffenseSlotPositions[slot][f] : "";
  const int r = InRoster(G.BallCarrier);
  const std::string own = r ? Trim(League.SlotPlayerIds[OffSide()][r].OffensePosition) : "";
  // A "T/W" slot takes its kind from the player in it: a TE counts as TE, anyone else as WR. This
  // has to come before the label tests, which do not know "T/W".
  if (label == "T/W"sv) label = own == "TE"sv ? "TE" : "WR";
  int32_t valid = 1;
  if (label == "RB"sv) {
    bool wide = false;
    for (int i = 1; i <= 3; ++i) {
      if (G.RbWideFlags[i] == 1 && G.RbWidePlayers[i] == G.BallCarrier) wide = true;
    }
    // A back who is not split wide cannot be the target on these downfield routes. HITCH is ruled
    // out just with a MEDIUM call, and an empty route just with a BOMB.
    if (!wide && (RouteIs({"QUICK", "FLY", "FADE", "CROSS", "SLANT", "SLUGO", "POST"}) ||
                  (RouteIs({"HITCH"}) && CallIs({"MEDIUM"})) || (G.PassRoute.empty() && CallIs({"BOMB"})))) {
      valid = 0;
    }
    if (CallIs({"FLEAFLKR", "HAILMARY", "REVERSEFLEAFLKR"})) valid = 0;
    // Split wide, a back follows the receivers' rule instead: the downfield routes are open to
    // him, SHOVEL and FLAT are not.
    if (wide && RouteIs({"SHOVEL", "FLAT"})) valid = 0;
    if (!wide && CallIs({"HAILMARY"})) valid = 0;
  } else if (label == "WR"sv || label == "TE"sv) {
    if (RouteIs({"FLAT", "SHOVEL"})) valid = 0;
    if (label == "TE"sv && CallIs({"HAILMARY"})) {
      bool wide = false;
      for (int i = 1; i <= 3; ++i) {
        if (G.TeWideFlags[i] == 1 && G.TeWidePlayers[i] == G.BallCarrier) wide = true;
      }
      if (!wide) valid = 0;
    }
  } else if (label == "QB"sv) {
    // A target in the quarterback's slot makes sense only when the snap goes directly to someone
    // else; the next check rules out the man who takes that snap himself.
    if (G.DirectSnapSlot <= 0) valid = 0;
  }
  if (G.DirectSnapSlot > 0 && G.DirectSnapSlot == slot) valid = 0;
  if (G.PlayboxState == "OFFENSE"sv || G.PlayboxState == "EXTRAPOINTOFFENSE"sv) {
    for (int i = 1; i <= 5; ++i) {
      if (G.ExtraPassBlockerOn[OffSide()][i] == 1 && G.ExtraPassBlockerPlayer[OffSide()][i] == G.BallCarrier) valid = 0;
    }
  }
  if (CallIs({"FAKEPASS", "FAKEPASS-HOLDER"})) valid = 1;
  return valid;
}

int CaliberOf(int side) {
  const int team = League.SlotTeamNumber[side];
  // Teams outside the table get caliber 0, so two of them compare as equal and the caliber
  // adjustment is skipped.
  return team >= 1 && team <= MaxTeamNumber ? League.TeamMiscRecords[team].TeamCaliber : 0;
}

}  // namespace

// The order of the steps matters: the shown figures are settled before the team-kind and real-snap
// adjustments, so those adjustments do not appear in them. An estimate stops before the draw and
// returns an empty result, except for a spike.
std::string PassResultFinalStage(PassResultWork& w) {
  GameState& G = Game;
  FormulaState& F = Formulas;
  // These are references, so each change reaches the caller's work record. The dump-off share is
  // different: it lives in Formulas, and ComputePassResult must clear it separately for a spike.
  double& C = w.CompletionRate;
  double& I = w.InterceptionRate;
  double& K = w.SackRate;
  double& R = w.ScrambleRate;
  double& D = F.DumpOffShare;
  const bool secondary = CallIs({"SECONDARY"});
  const bool estimate = G.PlayAnalysisActive == 1;
  const int row = G.PlayCount + 1;
  const bool analysisRow = G.InstantGame != "Y" && !secondary && RowInRange(row);
  // The analysis line and the share note are only shown: the real snap of an instant game
  // leaves them empty, as the run's line does; the figures they report are set at every speed.
  const bool withText = G.InstantGame != "Y" || estimate;

  // 1. Analysis values and the yardage estimate.
  if (analysisRow) {
    G.PlayAnalysisCompletionPct[row] = std::max(100 * C, 0.0);
    G.PlayAnalysisInterceptionPct[row] = std::max(100 * I, 0.0);
    // Rates are fractions and the columns percentages, so 0.062 is stored as 6.2. The sack figure
    // has a floor of 0.2: a rate of 0.001 shows 0.2, not 0.1. For a real evaluation step 10 writes
    // the sack column again without that floor.
    G.PlayAnalysisSackPct[row] = std::max(100 * K, 0.2);
    G.PlayAnalysisQbRunPct[row] = std::max(100 * R, 0.0);
    G.PlayAnalysisDumpPctB[row] = std::max(100 * D, 0.0);
    G.PlayAnalysisPassSpare[row] = std::max(G.PlayAnalysisPassSpare[row], 0.0);
  }
  const int noteRow = GameWindow.PlayListRowCount + 1;
  // Steps 2 to 10: the figures settled from the yardage values, the analysis line and row.
  const auto settleFigures = [&](bool estimated) {
    // 2, 3.
    if (F.PassTargetDepth > G.YardsToGoal + 5) F.PassTargetDepth = G.YardsToGoal;
    if (C < 0) {
      C = 0;
      G.PassAverageGain = 0;
    }
    // This comes after the cut to the goal line and can go past it: with 3 yards to go to the
    // goal, a depth of 10 is cut to 3 and then raised to 5.
    if (LeagueRules.RulesYear < 1933) F.PassTargetDepth = std::max(F.PassTargetDepth, 5.0);
    F.PassCompletionChance = C;
    F.PassCompletionPercent = 100 * C;
    F.PassInterceptionPercent = 100 * I;
    // 4, 5: the analysis line and the share note.
    std::string& line = F.AnalysisLineText;
    std::string& note = F.PassShareNote;
    if (withText) {
      WriteColumns(line, {{100 * C, "##.0"}, {F.PassTargetDepth, "#0.0"}, {G.PassAverageGain, "##.0"}, {100 * I, "##.0"}});
      note.assign("  Sack ").append(Format(100 * K, "##")).append("%  Run ").append(Format(100 * R, "##"));
      note.append("%  Dump ").append(Format(100 * D, "##")).append("%");
    } else {
      line.clear();
      note.clear();
    }
    if (estimate && noteRow >= 1 && noteRow <= MaxAnalysisRows) GameWindow.AnalysisRowNotes[noteRow] = F.PassShareNote;
    // 6, 7.
    G.PlayerSeasonLong = static_cast<int32_t>(Int(F.PassMaximumGain + 0.5));
    if (C > 0) {
      // TouchdownChance is a percentage of completions: a chance of 20 with a completion rate of
      // 0.6 gives 12 percent of attempts. The cap is the completion percentage itself, here 60.
      F.PassTouchdownPercent = std::min(F.TouchdownChance * C, 100 * C);
      if (withText) {
        line += ' ';
        AppendR4(line, F.TouchdownChance < 0.1 ? std::string("    <.1") : Format(F.PassTouchdownPercent, "##.0"));
      }
      if (estimated) G.PlayAnalysisPassTdPct[row] = std::min(F.PassTouchdownPercent, 100 * C);
      // Reaching the cap means each completion scores, so the average gain cannot be shorter than
      // the distance to the goal.
      if (F.PassTouchdownPercent == 100 * C && G.PassAverageGain < G.YardsToGoal) G.PassAverageGain = G.YardsToGoal;
    }
    // 8: the defence's view.
    if (withText && (G.PlayboxState == "DEFENSE" || G.PlayboxState == "EXTRAPOINTDEFENSE")) {
      // WriteColumns starts the line afresh, so the defence's view loses the interception and
      // touchdown columns written above.
      WriteColumns(line, {{100 * C, "#0.0"}, {F.PassTargetDepth, "#0.0"}, {G.PassAverageGain, "#0.0"}});
    }
    // 9: the bench note.
    if (withText && !SessionActive()) {
      // The share of plays on which the pass is actually thrown: with sack 0.06, dump-off 0.10 and
      // scramble 0.04 it is 80 percent.
      const double A = std::min((1 - K - D - R) * 100, 100.0);
      note.clear();
      AppendRight(note, Format(A, "###0") + "%", 5);
      note += ' ';
      AppendR4(note, Format(100 * K, "#0.0"));
      note += "% ";
      AppendRight(note, Format(100 * R, "#0"), 2);
      note += "%  ";
      AppendRight(note, Format(100 * D, "#0"), 2);
      note += '%';
      line += note;
    }
    // 10: the real evaluation's analysis values.
    if (!secondary && !estimate && RowInRange(row)) {
      if (CallIs({"SPIKE"})) G.PassAverageGain = 0;
      G.PlayAnalysisPassAverage[row] = G.PassAverageGain;
      G.PlayAnalysisRouteDepth[row] = F.PassTargetDepth;
      G.PlayAnalysisCompletionPct[row] = 100 * C;
      G.PlayAnalysisInterceptionPct[row] = 100 * I;
      G.PlayAnalysisSackPct[row] = 100 * K;
      G.PlayAnalysisQbRunPctB[row] = 100 * R;
      G.PlayAnalysisDumpPct[row] = 100 * D;
      G.PlayAnalysisAttemptPct[row] = (1 - K - D - R) * 100;
      // The cap matters when the completion rate is 0: step 7 was skipped then and
      // PassTouchdownPercent still holds an older value, which is cut to 0 here.
      G.PlayAnalysisPassTdPct[row] = std::min(F.PassTouchdownPercent, 100 * C);
    }
  };
  if (analysisRow) {
    // The yardage estimate is the analysis line's alone, and an instant game makes none: the
    // estimate and the figures settled from it are worked out on a copy of the play, of which
    // only the analysis line, the share note and the analysis row's yardage figures are kept.
    // Every value the game goes on with is then settled as in an instant game.
    const PassResultWork playWork = w;
    const GameState playGame = G;
    const FormulaState playFormulas = F;
    const LineupWorkState playLineup = Lineup;
    // League is not copied as a whole. These three fields are saved by hand, and a change the
    // estimate made to any other League field would remain.
    const int32_t scratch = League.ScratchYardage;
    const auto player = League.CurrentPlayerIndex;
    const auto team = League.CurrentTeamNumber;
    EstimatePassYardage();
    settleFigures(true);
    const std::string line = F.AnalysisLineText, note = F.PassShareNote;
    const double touchdowns = G.PlayAnalysisPassTdPct[row], average = G.PlayAnalysisPassAverage[row],
                 depth = G.PlayAnalysisRouteDepth[row];
    // Assigning into the existing objects keeps the references C, I, K, R and D valid; they now
    // read the restored rates.
    w = playWork;
    G = playGame;
    F = playFormulas;
    Lineup = playLineup;
    League.ScratchYardage = scratch;
    League.CurrentPlayerIndex = player;
    League.CurrentTeamNumber = team;
    settleFigures(false);
    // The kept texts and row figures go back after the second settling, because that pass has just
    // written its own over them.
    F.AnalysisLineText = line;
    F.PassShareNote = note;
    G.PlayAnalysisPassTdPct[row] = touchdowns;
    G.PlayAnalysisPassAverage[row] = average;
    G.PlayAnalysisRouteDepth[row] = depth;
  } else {
    settleFigures(false);
  }
  // 11: validity and the rules that hide the line.
  w.AnalysisValid = AnalysisValidity();
  if ((SessionActive() && LeagueRules.PrePlayAnalysis == 0) || LeagueRules.HideRealStats != 0) F.AnalysisLineText.clear();
  if (w.AnalysisValid == 0) {
    // This follows the rule that hides the line, so an invalid target shows dashes even where the
    // figures are hidden.
    F.AnalysisLineText = std::string(24, '-');
    if (noteRow >= 1 && noteRow <= MaxAnalysisRows) GameWindow.AnalysisRowNotes[noteRow].clear();
  }
  // 12: the kinds of the two teams.
  const int off = OffSide(), def = DefSide();
  const TeamRecord& offTeam = League.SlotTeam[off];
  const TeamRecord& defTeam = League.SlotTeam[def];
  // The calibers must differ, so at most one of the two blocks below applies.
  if (SameCode(offTeam.TeamType, "P") && SameCode(defTeam.TeamType, "P") && CaliberOf(off) != CaliberOf(def)) {
    if (CaliberOf(off) == 1) {
      C /= 1.1;
      I *= 1.2;
    }
    if (CaliberOf(def) == 1) {
      C *= 1.1;
      I /= 1.2;
    }
  }
  if (SameCode(offTeam.TeamType, "C") && !SameCode(defTeam.TeamType, "C")) {
    C *= 0.88;
    I *= 1.2;
  } else if (!SameCode(offTeam.TeamType, "C") && SameCode(defTeam.TeamType, "C")) {
    C /= 0.88;
    I /= 1.2;
  }

  std::string result;
  if (!estimate) {
    // 13: real-snap adjustments.
    if (SessionActive()) {
      const bool cpuDefence = SameCode(Session.CoachType[def], "C"), cpuOffence = SameCode(Session.CoachType[off], "C");
      if (C > 0.2 && C < 0.9) {
        // With the computer on both sides the two completion changes cancel out.
        if (cpuDefence) C -= 0.025;
        if (cpuOffence) C += 0.025;
      }
      if (I > 0) {
        if (cpuDefence) I *= 1.05;
        if (cpuOffence) I *= 0.95;
      }
      // Without this floor, quarter 0 would satisfy the test below for a passer with no
      // interceptions and could wipe out his interception rate.
      if (G.GameQuarter < 1) G.GameQuarter = 1;
      const int lead = G.TeamScore[off] - G.TeamScore[def];
      if (((G.GameQuarter > 3 && lead > 20) || (G.GameQuarter > 1 && lead > 25)) && PasserYardsPerCompletion() > 5) {
        C -= 0.05;
      }
      const int thrown = PasserLine(GameStatSet).PassInterceptions;
      if (thrown >= G.GameQuarter && RandomRoll(2) == 1) I = 0;
      if (thrown >= RandomRoll(4) + 1) I *= 0.5;
    }
    if (secondary) {
      // The snapshots replace the rates, so the adjustments made above do not touch a secondary
      // throw. Sack, scramble and dump-off are cleared, leaving just the three outcomes of a
      // throw.
      C = F.CompletionSnapshot;
      I = F.InterceptionSnapshot;
      K = D = R = 0;
      G.PassAirYards = RandomRoll(8) - RandomRoll(6) + 7;
      if (RandomRoll(4) == 1) G.PassAirYards += RandomRoll(7);
    }
    const int margin = G.TeamScore[off] - G.TeamScore[def];
    if (((std::abs(margin) >= RandomRoll(10) + 20 && G.GameQuarter > 2) || G.BlowoutFlag == "Y") && margin < 0) {
      I *= Rnd();
      K *= Rnd();
    }
    // 14: the draw.
    w.DrawRange = 1000;
    const double Y = K + D + R;
    // The range is stretched so that 1 to 1000 stand for thrown passes and the rest for the other
    // outcomes. With sack 0.06, scramble 0.04 and dump-off 0.10 it is 1250, and the three become
    // 75, 50 and 125: a sack is 75 in 1250, again 0.06.
    if (Y > 0 && Y < 1) w.DrawRange = 1000 / (1 - Y);
    K *= w.DrawRange;
    R *= w.DrawRange;
    D *= w.DrawRange;
    if (secondary) w.DrawRange = 1000;
    G.YardsGained = 0;
    w.DrawRange = std::min(w.DrawRange, 32000.0);
    const int32_t n = RandomRoll(static_cast<int32_t>(RoundEven(w.DrawRange)));
    // With completion 0.6 and interception 0.03, 1 to 600 is "C", 601 to 630 "I" and 631 to 1000
    // "X". The completion rate thus applies to thrown passes, not to all plays.
    if (n <= Int(1000 * C + 0.5)) {
      result = "C";
    } else if (n <= Int(1000 * (C + I) + 0.5)) {
      result = "I";
      // The fewer interceptions the defender has, the likelier the pick turns into an
      // incompletion. With 0 both comparisons hold, and it survives only if both rolls of ten come
      // up 10, about once in 100.
      if (5 * Rnd() >= w.DefenderInterceptions && RandomRoll(10) < 10) result = "X";
      if (3 * Rnd() >= w.DefenderInterceptions && RandomRoll(10) < 10) result = "X";
    } else if (n > 1000) {
      // Above 1000 the shares follow as running totals. With 75, 50 and 125, 1001 to 1075 is "K",
      // 1076 to 1125 "R" and the remainder "S".
      if (n <= 1000 + RoundEven(K)) result = "K";
      else if (n <= 1000 + RoundEven(K + R)) result = "R";
      else result = "S";
    } else {
      result = "X";
      G.YardsGained = 0;
      G.TouchdownScored = "N";
    }
    // 15: after the draw.
    if (G.PassDepth + RandomRoll(6) >= G.YardsToGoal && (SameCode(result, "C") || SameCode(result, "X")) && C > 0.2 &&
        C < 0.9) {
      const int qb = OffenseLineupPlayer(6);
      const PlayerSeasonStats& line = qb ? League.SlotPlayerStats[RealStatSet][off][qb] : PasserLine(0 + RealStatSet);
      // The added attempt prevents a division by zero and keeps the fraction: 20 touchdowns in 399
      // attempts give 0.05. Below, that counts as 5 against 3 plus up to 10, so the pass is
      // completed about one time in five when the redraw happens.
      F.RealReplayPerGame[1] = line.PassTouchdowns / (line.PassAttempts + 1.0);
      if (RandomRoll(15) == 1) result = 100 * F.RealReplayPerGame[1] > 3 + 10 * Rnd() ? "C" : "X";
    }
    if (SameCode(result, "X") || SameCode(result, "I")) G.SafetyScored = "N";
    if (CallIs({"DEFLECTL", "DEFLECTQB"})) {
      // The coin flip replaces whatever was drawn, a sack or scramble included.
      result = RandomRoll(2) == 1 ? "C" : "X";
      if (SameCode(result, "X")) G.TouchdownScored = "N";
    }
    G.PassKnockedDown = 0;
    if (G.CurrentDown == 4 && G.PassDepth >= RandomRoll(8) + 7 && G.YardsToGo > 6) {
      if (SameCode(result, "I") || (SameCode(result, "X") && RandomRoll(3) == 1)) G.PassKnockedDown = 1;
    }
    if (SameCode(result, "C") || SameCode(result, "I") || SameCode(result, "X")) {
      // Situation 1 is first down, 2 second, 3 third with at most 5 yards to go, 4 a longer third
      // and 5 fourth.
      int situation = 1;
      if (G.CurrentDown == 2) situation = 2;
      else if (G.CurrentDown == 3) situation = G.YardsToGo <= 5 ? 3 : 4;
      else if (G.CurrentDown == 4) situation = 5;
      G.StatCheckPassesBySituation[situation] += 1;
      if (SameCode(result, "C")) G.StatCheckCompletionsBySituation[situation] += 1;
      for (int zone : {1, 2}) {
        // The zones overlap: a pass from the 7 counts in both, one from exactly the 10 or from the
        // 15 in the second alone.
        if (G.YardsToGoal < 10 * zone) {
          G.StatCheckRedZonePasses[zone] += 1;
          if (SameCode(result, "C")) G.StatCheckRedZoneCompletions[zone] += 1;
        }
      }
    }
    if (secondary) G.StatCheckDumpOffPasses += 1;
  }
  // 16: a spike.
  if (CallIs({"SPIKE"})) {
    result = "X";
    G.YardsGained = 0;
    G.TouchdownScored = "N";
  }
  return result;
}

std::string ComputePassResult(double& attempts, double& completionRate, double& interceptionRate,
                              double& scrambleRate, double& sackRate, std::string& playCall) {
  GameState& G = Game;
  std::string result;
  // While the lists are busy the stages are skipped: the caller's rates stay as they were and the
  // result is empty unless manual entry supplies one.
  if (G.AnalysisListsBusy != 1) {
    PassResultWork w;
    w.Attempts = attempts;
    w.CompletionRate = completionRate;
    w.InterceptionRate = interceptionRate;
    w.ScrambleRate = scrambleRate;
    w.SackRate = sackRate;
    PassResultSetUpStage(w);
    PassResultEarlyModifierStage(w);
    PassResultCoverageStage(w);
    PassResultPassRushStage(w);
    PassResultSituationStage(w);
    if (CallIs({"SPIKE"})) {
      // With these at 0 the final stage draws from a plain range of 1000, without shares for sack,
      // scramble or dump-off.
      w.CompletionRate = w.InterceptionRate = w.ScrambleRate = w.SackRate = 0;
      Formulas.DumpOffShare = 0;
    }
    result = PassResultFinalStage(w);
    attempts = w.Attempts;
    completionRate = w.CompletionRate;
    interceptionRate = w.InterceptionRate;
    // After a real evaluation the scramble and sack rates come back scaled to the draw range, such
    // as 75 for 0.06, and no longer as fractions.
    scrambleRate = w.ScrambleRate;
    sackRate = w.SackRate;
  }
  // 17: manual entry.
  if (ManualEntry.ManualEntryOn == 1) {
    playCall = "PASS";
    // The entered result wins over the drawn one, but the stages have already run, so their rates,
    // figures and counters remain.
    result = ManualEntry.ManualPassResult;
    if (result == "X"sv || result == "I"sv) {
      G.SafetyScored = "N";
      ManualEntry.BlockedPuntSafety = 0;
    }
  }
  return result;
}

}  // namespace gv
