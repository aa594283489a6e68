#pragma once
// The pass result formula: what becomes of a called pass. Six numbers (the passer's
// attempts, the completion, interception, scramble and sack chances and the dump-off share
// in Formulas.DumpOffShare) lead to the analysis outputs (AnalysisLineText, PassShareNote,
// the play's analysis values) and, on a real snap, to one drawn result code: "C" complete,
// "X" incomplete, "I" intercepted, "K" sacked, "R" the passer scrambles, "S" a dump-off to
// another receiver; the empty text when nothing was drawn.
//
// Modes: Game.AnalysisListsBusy 1 evaluates nothing; Game.PlayAnalysisActive 1 evaluates
// without a draw ("X" for a "SPIKE"); manual entry returns the typed result and makes the
// call "PASS". The yardage estimate of a shown game draws only from the display's dice and
// leaves the play as it was, so a game plays alike shown or instant.
#include <cstdint>
#include <string>

namespace gv {

// Working values of one evaluation.
struct PassResultWork {
  double Attempts = 0;
  double CompletionRate = 0;    // C
  double InterceptionRate = 0;  // I
  double ScrambleRate = 0;      // R
  double SackRate = 0;          // K
  double DrawRange = 1000;
  int32_t AnalysisValid = 1;
  double DefenderInterceptions = 0;  // 0 when the interception expectation did not run
  // Figures the stages hand each other.
  double ScrambleCount = 0;            // the passer's scrambles before they become a rate
  double ReceivingQualityFactor = 1;   // the offence's receiving quality / 5 ("P", "C"), else 1
  double DumpOffSnapshot = 0;          // the dump-off share after its early steps
  double EraCompletionTarget = 0;      // the game era's completion and sack fractions
  double EraSackTarget = 0;
  double InterceptionScale = 0;
  int32_t TargetDoubled = 0;           // 1: man coverage doubles the target
  int32_t ReceiversHeldIn = 0;         // receivers 1..5 kept in to block
  double PasserSeasonYear = 2006;      // the passer's season year, 2006 outside 1920..2100
};

// The five chances are outputs only: the stages form them from the passer's and the
// target's records whatever the caller passed, and they are returned through the references
// (after a draw, the sack and scramble chances are multiplied by the draw range). `playCall` is the call (Game.OffensePlayCall); manual entry makes it "PASS".
std::string ComputePassResult(double& attempts, double& completionRate, double& interceptionRate,
                              double& scrambleRate, double& sackRate, std::string& playCall);

// The stages in their order, over the working values: set-up and the passer's base rates;
// early modifiers and the call table; coverage, personnel and era (not for "SECONDARY");
// pass rush, shares and positions (a "SECONDARY" throw only from the position checks on);
// situation, weather and blitz; the last builds the analysis outputs and makes the draw.
void PassResultSetUpStage(PassResultWork& w);
void PassResultEarlyModifierStage(PassResultWork& w);
void PassResultCoverageStage(PassResultWork& w);
void PassResultPassRushStage(PassResultWork& w);
void PassResultSituationStage(PassResultWork& w);
// Returns the result code ("" for an estimate).
std::string PassResultFinalStage(PassResultWork& w);

}  // namespace gv
