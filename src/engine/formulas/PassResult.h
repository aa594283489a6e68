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
};

// The five chances are returned through the references (after a draw, the sack and
// scramble chances are multiplied by the draw range). Until the stages that form them from
// the passer's records are built, the values passed in stand for what those stages would
// form. `playCall` is the call (Game.OffensePlayCall); manual entry makes it "PASS".
std::string ComputePassResult(double& attempts, double& completionRate, double& interceptionRate,
                              double& scrambleRate, double& sackRate, std::string& playCall);

// The stages in their order, over the working values. The first five are empty until their
// rules are built; the last builds the analysis outputs and makes the draw.
void PassResultSetUpStage(PassResultWork& w);
void PassResultEarlyModifierStage(PassResultWork& w);
void PassResultCoverageStage(PassResultWork& w);
void PassResultPassRushStage(PassResultWork& w);
void PassResultSituationStage(PassResultWork& w);
// Returns the result code ("" for an estimate).
std::string PassResultFinalStage(PassResultWork& w);

}  // namespace gv
