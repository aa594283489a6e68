/*
 * Moves the penalty settings between the league rules record and the controls of the rules window,
 * in both directions, and holds the fixed texts of the entries. The selected index of a list is
 * itself the value kept in the record. LoadPenaltyOptionLists has to run before
 * DisplayPenaltyRules, which selects nothing in a list that is still empty. A click in the
 * frequency list reaches the record at once; the other controls reach it only through the two
 * Store functions.
 */
#include "leaguetools/PenaltyOptions.h"

#include "league/LeagueRules.h"
#include "leaguetools/RulesWindowState.h"

namespace gv {

const std::vector<PenaltyOptionChoice>& PenaltyOptionChoices() {
  // Reordering entries changes what stored values mean: in row 7, the facemask row, a stored 3 is
  // "5 or 15 yards".
  static const std::vector<PenaltyOptionChoice> choices = {
      {"Offense - Holding", {"10 yards", "15 yards"}},
      {"Offense - Tripping", {"10 yards", "15 yards"}},
      {"Offense - Interference", {"10 yards", "15 yards"}},
      {"Offense - Snap Infraction", {"N/A", "5 yards"}},
      {"Offense - Grounding", {"10 yards", "15 yards"}},
      {"Clipping", {"10 yards", "15 yards"}},
      {"Defense - Interference", {"Spot Of Foul", "15 Yards"}},
      {"Defense - Facemask", {"N/A", "5 yards", "15 yards", "5 or 15 yards"}},
      {"Defense - Illegal Contact", {"N/A", "5 yards"}},
      {"Horse Collar Tackle", {"N/A", "15 yards"}},
      {"Excessive Celebration/Taunting", {"N/A", "15 yards"}},
      {"Kick OB", {"Spot or 20", "35", "40"}},
  };
  return choices;
}

int PenaltyLabelIndex(int list) { return list == 11 ? 12 : list; }

const std::vector<PenaltySituationCheck>& PenaltySituationChecks() {
  // Screen order differs from record order: check 0 edits element 2 and check 3 edits element 0.
  // Each element from 0 to 3 stands here once.
  static const std::vector<PenaltySituationCheck> checks = {
      {"Defensive Penalty On Successful XP - Enforce On Kickoff", 2},
      {"Defensive Personal Foul On TD - Enforce On Kickoff", 1},
      {"Defensive Personal Foul On Successful  FG - Option To Apply To Next Play Or On Kickoff", 3},
      {"Penalty On Punt Team - Option To Apply To Next Play Or Re-Punt", 0},
  };
  return checks;
}

std::vector<std::string> PenaltyFrequencyEntries() {
  std::vector<std::string> entries{"None"};
  // These take indexes 1 to 9, which puts "Realistic" at 10 and "100% More" at 20.
  for (int p = 90; p >= 10; p -= 10) entries.push_back(std::to_string(p) + "% Fewer");
  entries.push_back("Realistic");
  for (int p = 10; p <= 100; p += 10) entries.push_back(std::to_string(p) + "% More");
  return entries;
}

void LoadPenaltyOptionLists() {
  const auto& choices = PenaltyOptionChoices();
  for (int i = 0; i < PenaltyOptionCount; ++i) {
    FormControl& list = RulesForm.At("PenaltyOptionList", i);
    list.Items.insert(list.Items.end(), choices[i].Entries.begin(), choices[i].Entries.end());
    RulesForm.At("PenaltyLabel", PenaltyLabelIndex(i)).Caption = choices[i].Label;
  }
  const auto& checks = PenaltySituationChecks();
  for (int k = 0; k < PenaltySituationCount; ++k) RulesForm.At("PenaltySpecialSituationCheck", k).Caption = checks[k].Caption;
}

void ShowPenaltyFrequency() {
  FormControl& list = RulesForm.At("PenaltyList");
  list.Items = PenaltyFrequencyEntries();
  const int level = LeagueRules.PenaltyLevel;
  // With 21 entries a level of 21 or more selects nothing, and the record keeps it until an entry
  // is clicked.
  list.ListIndex = level < static_cast<int>(list.Items.size()) ? level : -1;
}

void PenaltyListClicked(int index) {
  FormControl& list = RulesForm.At("PenaltyList");
  if (index < 0 || index >= static_cast<int>(list.Items.size())) return;
  list.ListIndex = index;
  LeagueRules.PenaltyLevel = static_cast<uint8_t>(index);
}

void DisplayPenaltyRules() {
  for (int i = 0; i < PenaltyOptionCount; ++i) {
    FormControl& list = RulesForm.At("PenaltyOptionList", i);
    const int chosen = LeagueRules.PenaltyOptions[i];
    list.ListIndex = chosen < static_cast<int>(list.Items.size()) ? chosen : -1;
  }
  const auto& checks = PenaltySituationChecks();
  for (int k = 0; k < PenaltySituationCount; ++k) {
    RulesForm.At("PenaltySpecialSituationCheck", k).Checked =
        LeagueRules.PenaltySpecialSituations[checks[k].Element] == 1;
  }
}

// A value other than 1 is displayed as unticked, so saving an untouched check turns a 2 into 0.
void StorePenaltySituations() {
  const auto& checks = PenaltySituationChecks();
  for (int k = 0; k < PenaltySituationCount; ++k) {
    LeagueRules.PenaltySpecialSituations[checks[k].Element] =
        RulesForm.At("PenaltySpecialSituationCheck", k).Checked ? 1 : 0;
  }
}

void StorePenaltyOptions() {
  for (int i = 0; i < PenaltyOptionCount; ++i) {
    const FormControl& list = RulesForm.At("PenaltyOptionList", i);
    // A stored 4 in a list of four entries is displayed as no selection (-1), and this test lets
    // it survive a save.
    if (list.ListIndex < 0 || list.ListIndex >= static_cast<int>(list.Items.size())) continue;
    LeagueRules.PenaltyOptions[i] = static_cast<uint8_t>(list.ListIndex);
  }
}

}  // namespace gv
