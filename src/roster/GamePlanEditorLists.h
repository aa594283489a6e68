#pragma once
// The fixed rows and texts of the game plan editor, shared by its offence, defence and misc
// settings. The row number of each list is the value the plan stores.
#include <cstdint>
#include <string>
#include <vector>

#include "league/CoachFiles.h"

namespace gv::plan_editor {

using Rows = std::vector<std::string>;

extern const Rows DownRows;
extern const Rows ToGoRows;
extern const Rows FieldPositionRows;
extern const Rows TimeRows;
extern const Rows ScoreRows;
extern const Rows OffenseAdjustmentRows;          // field position, offence wording
extern const Rows DefenseAdjustmentRows;          // field position, defence wording
extern const Rows OffenseSpecialAdjustmentRows;   // time and score, offence wording
extern const Rows DefenseSpecialAdjustmentRows;   // time and score, defence wording
extern const Rows FrequencyRows;                  // "Never" .. "Often"
extern const Rows ShotgunRows;                    // "Never" .. "Always"
extern const Rows ManCoverageRows;
extern const Rows RunVsThreeBacksRows;
extern const Rows CornerMatchRows;
extern const Rows NextGameOffenseRows;
extern const Rows NextGameDefenseRows;
extern const Rows FullHouseRows;
extern const Rows DefaultRbSetRows;
extern const Rows RankCoverRows;
extern const Rows FourthDownFieldRows;
extern const Rows FourthDownToGoRows;
extern const Rows FourthDownRows;
extern const Rows KickingRows;
extern const Rows PuntOnEarlyDownsRows;
extern const Rows DeepPuntReturnersRows;

// An option list of a 28-cell table: its control, the table, its label and its rows.
struct CellOption {
  const char* Control;
  int Index;  // control-array index
  const char* Label;
  SituationTable TeamGamePlan::*Table;
  const Rows* ListRows;
};
// The eight offensive option lists the apply-to-all check acts on.
extern const std::vector<CellOption> OffenseOptions;
// The nineteen defensive option lists, DefOption(0..18); entry 16 ("Corner Match") has no
// table: it stores the team's single CbMatch.
extern const std::vector<CellOption> DefenseOptions;

// One of the team-wide kicking lists of the Misc tab.
struct KickingChoice {
  const char* Control;
  const char* Label;
  uint8_t TeamGamePlan::*Field;
};
extern const std::vector<KickingChoice> KickingChoices;

inline constexpr const char* RunTypeNames[4] = {"Draw", "Inside", "Outside", "Trick"};
inline constexpr const char* PassTypeNames[6] = {"Screen", "Short", "Medium", "Long", "Bomb", "Trick"};
inline constexpr const char* DefenseCallNames[5] = {"Basic", "Run", "Pass", "Prevent", "*Goal Line"};

// The Misc tab's note, in one text.
std::string ImportantNoteText();
// The middle guard's explanation ("?" beside its check).
std::string MiddleGuardHelpText();

}  // namespace gv::plan_editor
