#pragma once
// The penalties page of the league rules window: how often penalties are called, how twelve
// kinds of foul are enforced and four special situations of enforcement.
#include <string>
#include <vector>

namespace gv {

constexpr int PenaltyOptionCount = 12;      // lists "PenaltyOptionList"(0..11)
constexpr int PenaltySituationCount = 4;    // checks "PenaltySpecialSituationCheck"(0..3)

struct PenaltyOptionChoice {
  std::string Label;                 // the caption beside the list
  std::vector<std::string> Entries;  // in the order of their stored index
};

// The twelve enforcement choices, option i stored as element i of PenaltyOptions.
const std::vector<PenaltyOptionChoice>& PenaltyOptionChoices();
// The label control's index for list i: the labels run 0 to 10, and list 11's is 12.
int PenaltyLabelIndex(int list);

// The special-situation checks: caption of check k and the element of
// PenaltySpecialSituations it edits.
struct PenaltySituationCheck {
  std::string Caption;
  int Element;
};
const std::vector<PenaltySituationCheck>& PenaltySituationChecks();

// The 21 frequency entries of "PenaltyList": "None", "90% Fewer" .. "10% Fewer",
// "Realistic", "10% More" .. "100% More"; the entry's index is the stored level.
std::vector<std::string> PenaltyFrequencyEntries();

// Adds every entry to the twelve option lists (without clearing them first) and captions
// their labels and the four special-situation checks. Called once when the window loads.
void LoadPenaltyOptionLists();
// Fills "PenaltyList" and selects the record's level (none for a level past the list).
void ShowPenaltyFrequency();
// A click in "PenaltyList" stores the chosen level at once.
void PenaltyListClicked(int index);
// Selects in each option list the record's element (none when it is past the list's end)
// and ticks the special-situation checks from the record.
void DisplayPenaltyRules();

// What Save takes from the page, in its two stages: the special-situation checks (before
// the year check) and the option lists (after it). A list without a selection keeps the
// record's value.
void StorePenaltySituations();
void StorePenaltyOptions();

}  // namespace gv
