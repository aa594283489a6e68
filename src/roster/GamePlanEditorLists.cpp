// The fixed rows and texts of the game plan editor.
#include "roster/GamePlanEditorLists.h"

#include "platform/Texts.h"

namespace gv::plan_editor {

namespace {
// Row 0 changes nothing, rows 1 to 3 lean toward the run by 10 to 30 percent and rows 4 to 6
// toward the pass, so with "Run" and "Pass" row 5 reads "Pass 20% more".
Rows Adjustments(const std::string& run, const std::string& pass) {
  return {"No Change",        run + " 10% more",  run + " 20% more",  run + " 30% more",
          pass + " 10% more", pass + " 20% more", pass + " 30% more"};
}
// Takes the rows by value, so the caller's list keeps its seven rows while the copy gains run as
// row 7 and pass as row 8.
Rows WithMust(Rows rows, const std::string& run, const std::string& pass) {
  rows.push_back(run);
  rows.push_back(pass);
  return rows;
}
}  // namespace

// The extern declarations in the header give these const lists external linkage; without that
// include each would be private to this source file.
const Rows DownRows = {"1st Down", "2nd Down", "3rd Down", "4th Down"};
const Rows ToGoRows = {"0 to 1 yard",   "2 to 3 yards",   "4 to 5 yards", "6 to 8 yards",
                       "9 to 11 yards", "12 to 15 yards", "16+ yards"};
// Runs upfield from the offence's own goal line, the opposite direction to FourthDownFieldRows, so
// a row number of one list must not be used with the other.
const Rows FieldPositionRows = {"Offense Goal to 9", "Offense 10 to 50", "Defense 49 to 20",
                                "Defense 19 to 10",  "Defense 9 to 2",   "Defense 1"};
const Rows TimeRows = {"1st Half",
                       "1st Half, under 3 minutes",
                       "3rd Quarter",
                       "4th Quarter",
                       "4th Quarter, under 6 min",
                       "4th Quarter, under 3 min",
                       "4th Quarter, under 1 min",
                       "Overtime"};
// Row 0 is a tie, rows 1 to 5 trail and rows 6 to 10 lead by the same margins, five rows apart:
// trailing by 8-14 is row 3, leading by 8-14 is row 8.
const Rows ScoreRows = {"Tied",
                        "Trailing By 1-3 Pts",
                        "Trailing By 4-7 Pts",
                        "Trailing By 8-14 Pts",
                        "Trailing By 15-21 Pts",
                        "Trailing By 22+ Pts",
                        "Leading By 1-3 Pts",
                        "Leading By 4-7 Pts",
                        "Leading By 8-14 Pts",
                        "Leading By 15-21 Pts",
                        "Leading By 22+ Pts"};
const Rows OffenseAdjustmentRows = Adjustments("Run", "Pass");
const Rows DefenseAdjustmentRows = Adjustments("Guess Run", "Guess Pass");
// Copies the list defined above. Objects at namespace scope in one source file are initialised
// from top to bottom, so OffenseAdjustmentRows must stay ahead of this line or the copy would read
// an unbuilt vector.
const Rows OffenseSpecialAdjustmentRows = WithMust(OffenseAdjustmentRows, "Must Run", "Must Pass");
const Rows DefenseSpecialAdjustmentRows = WithMust(DefenseAdjustmentRows, "Must Guess Run", "Must Guess Pass");
const Rows FrequencyRows = {"Never", "Below Average", "Average", "Above Average", "Often"};
// Rows 0 to 4 match FrequencyRows, with "Average" at row 2 in both; only row 5, "Always", is
// extra.
const Rows ShotgunRows = {"Never", "Below Average", "Average", "Above Average", "Often", "Always"};
const Rows ManCoverageRows = {"Never", "Below Avg(50%)", "Average(75%)", "Above Avg(85%)", "Often(99%)"};
const Rows RunVsThreeBacksRows = {"No Change", "+ 10%", "+ 20%", "+ 30%", "+ 40%"};
const Rows CornerMatchRows = {"By Rate", "By Left\\Right"};
// "No Change" is row 5, and each row away from it is worth 10 percent: row 2 is 30% less, row 8 is
// 30% more. A stored 0 therefore means 50% less, not an untouched setting.
const Rows NextGameOffenseRows = {"Run 50% Less", "Run 40% Less", "Run 30% Less", "Run 20% Less",
                                  "Run 10% Less", "No Change",    "Run 10% More", "Run 20% More",
                                  "Run 30% More", "Run 40% More", "Run 50% More"};
// Same scale as the offensive list, with row 5 neutral.
const Rows NextGameDefenseRows = {"50% Less Run Defense", "40% Less Run Defense", "30% Less Run Defense",
                                  "20% Less Run Defense", "10% Less Run Defense", "No Change",
                                  "10% More Run Defense", "20% More Run Defense", "30% More Run Defense",
                                  "40% More Run Defense", "50% More Run Defense"};
const Rows FullHouseRows = {"T Formation", "Wishbone", "Single Wing", "Notre Dame Box"};
const Rows DefaultRbSetRows = {"Pro Set", "I Formation"};
const Rows RankCoverRows = {"Catch Rating", "Receiving Avg", "Catch\\Avg Blend", "Blend - Lean Rating",
                            "Blend - Lean Average"};
// Starts at the opponent's goal line and works back, ending with the offence's whole own half in
// one row.
const Rows FourthDownFieldRows = {"Defense 1 to Goal", "Defense 9 to 2",   "Defense 19 to 10", "Defense 29 to 20",
                                  "Defense 39 to 30",  "Defense 49 to 40", "Own Goal To 50"};
// Single yards up to 3, then ranges, so the numbering differs from ToGoRows: 5 yards to go is row
// 4 here but row 2 there.
const Rows FourthDownToGoRows = {"0 Yards",      "1 Yards",      "2 Yards", "3 Yards",
                                 "4 to 5 Yards", "6 to 9 Yards", "10+ Yards"};
// The last two rows end in a space, unlike those of KickingRows, so compare row numbers rather
// than texts.
const Rows FourthDownRows = {"Very Conservative", "Conservative", "Average", "Aggressive ", "Very Aggressive "};
const Rows KickingRows = {"Very Conservative", "Conservative", "Average", "Aggressive", "Very Aggressive"};
const Rows PuntOnEarlyDownsRows = {"Never", "Occasionally", "Often"};
// The number of men deep is the row plus 1.
const Rows DeepPuntReturnersRows = {"1 Man Deep", "2 Men Deep"};

// Each entry binds a control to a member pointer, so code can walk the list and reach the right
// table of whichever plan it holds. The row lists are held by address and live as long as the
// program.
const std::vector<CellOption> OffenseOptions = {
    {"ShotgunList", 0, "Shotgun", &TeamGamePlan::ShotgunOption, &ShotgunRows},
    {"PlayactionList", 0, "Play Action", &TeamGamePlan::PlayActionOption, &FrequencyRows},
    {"RuncounterList", 0, "Run Counter", &TeamGamePlan::RunCounterOption, &FrequencyRows},
    {"RunWeakList", 0, "Run Weak", &TeamGamePlan::RunWeakOption, &FrequencyRows},
    {"ExtraPassBlockersList", 0, "Extra Pass Blockers", &TeamGamePlan::ExtraPassBlockersOption, &FrequencyRows},
    {"PistolList", 0, "Pistol", &TeamGamePlan::PistolOption, &FrequencyRows},
    {"HardCountList", 0, "Hard Count", &TeamGamePlan::HardCountOption, &FrequencyRows},
    {"QbOptionList", 0, "QB Option Plays", &TeamGamePlan::QbOptionPlays, &FrequencyRows},
};

// The control index equals the entry's position, 0 to 18, so a new option belongs at the end.
// Entry 16 has a null table pointer, which must be tested before it is applied to a plan.
const std::vector<CellOption> DefenseOptions = {
    {"DefOption", 0, "Blitz 1", &TeamGamePlan::Blitz1Option, &FrequencyRows},
    {"DefOption", 1, "Blitz 2", &TeamGamePlan::Blitz2Option, &FrequencyRows},
    {"DefOption", 2, "Blitz 3", &TeamGamePlan::Blitz3Option, &FrequencyRows},
    {"DefOption", 3, "Key Runners", &TeamGamePlan::KeyRunnersOption, &FrequencyRows},
    {"DefOption", 4, "Dble Receivers", &TeamGamePlan::DoubleReceiverOption, &FrequencyRows},
    {"DefOption", 5, "Man Coverage", &TeamGamePlan::ManCoverageOption, &ManCoverageRows},
    {"DefOption", 6, "Vary Cover Depth", &TeamGamePlan::VaryCoverDepthOption, &FrequencyRows},
    {"DefOption", 7, "Line Slant", &TeamGamePlan::LineSlantOption, &FrequencyRows},
    {"DefOption", 8, "Aggressive", &TeamGamePlan::AggressiveOption, &FrequencyRows},
    {"DefOption", 9, "Conservative", &TeamGamePlan::ConservativeOption, &FrequencyRows},
    {"DefOption", 10, "QB Spy", &TeamGamePlan::QbSpyOption, &FrequencyRows},
    {"DefOption", 11, "Run% vs 3-RB", &TeamGamePlan::RunVsThreeBacksOption, &RunVsThreeBacksRows},
    {"DefOption", 12, "Blitz 4+", &TeamGamePlan::Blitz4PlusOption, &FrequencyRows},
    {"DefOption", 13, "Dble 2 Receivers", &TeamGamePlan::DoubleTwoReceiversOption, &FrequencyRows},
    {"DefOption", 14, "Swap CB's", &TeamGamePlan::CornerbackSwapOption, &FrequencyRows},
    {"DefOption", 15, "Swap DE's", &TeamGamePlan::SwapDefensiveEndsOption, &FrequencyRows},
    {"DefOption", 16, "Corner Match", nullptr, &CornerMatchRows},
    {"DefOption", 17, "Swap OLB's", &TeamGamePlan::SwapOutsideLinebackersOption, &FrequencyRows},
    {"DefOption", 18, "DB Blitz", &TeamGamePlan::DbBlitzOption, &FrequencyRows},
};

// These point at one byte for the whole team rather than at a table of cells, and an entry names
// no row list of its own.
const std::vector<KickingChoice> KickingChoices = {
    {"AttemptLongFieldGoalsList", "Attempt Long Field Goals", &TeamGamePlan::AttemptLongFieldGoals},
    {"BlockPuntsList", "Block Punts", &TeamGamePlan::BlockPunts},
    {"EndZoneKickReturnList", "End Zone Kick Returns", &TeamGamePlan::EndZoneKickReturn},
    {"OnsideKickList", "Onside Kick", &TeamGamePlan::OnsideKick},
    {"SidelinePuntList", "Sideline Punt", &TeamGamePlan::SidelinePunt},
};

// Adjacent literals join at compile time and the plus signs add the gaps between sentences; the
// text holds no line break, so wrapping is left to the control.
std::string ImportantNoteText() {
  return std::string("Important Note:") + " " +
         "The computer coach uses default settings based on personnel,down and distance, field position, game "
         "time, and score. Your settings alter these default coach settings. " +
         " The default coach setting is 'average'." +
         " For example, the average recent pro team may blitz more than 30% of the time on 3rd and long but less "
         "than 10% on 3rd and inches." +
         " " + "Changing the setting from average to something different will alter these percentages.";
}

// Trim drops the space the text opens with; the gap between the sentences and the two carriage
// returns lie inside the text and stay.
std::string MiddleGuardHelpText() {
  return Trim(std::string(" Play the #3 defensive lineman in a 5-man line as a middle guard. ") +
              " Middle guards(MG) will drop into pass coverage when a pass defense is called and play at the line "
              "in all other situations. " +
              "\r\r" + "MG option is only available for pre-1960 teams.");
}

}  // namespace gv::plan_editor
