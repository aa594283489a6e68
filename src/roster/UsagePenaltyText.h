#pragma once
// The usage-penalty text of one kind of use (rushing, receiving, passing, kick returns, punt
// returns, punting, field goals) shown on the roster's usage tabs: the stage the player has
// reached and how many more uses lead to the next one.
#include <array>
#include <string>

#include "engine/formulas/FormulaState.h"

namespace gv {

struct UsageKindText {
  int Real = 0;        // count of the real season
  int Replay = 0;      // count of the replay season
  int SeasonRule = 0;  // the kind's season-usage rule; 0 off
  int Factor = 1;      // the rule is met by Real >= SeasonRule x Factor
  std::array<const char*, 3> AfterOne{};  // texts for one use left before mild, moderate, major
  bool SpecialTeams = false;              // kick-game kinds: no text without any count
};

// The text for the triggers (entries 1..3: uses left before each stage, negative once
// reached). A rating exemption (ratingExempt) sets the triggers to 999. Writes the stage
// reached: 0 none, 1 mild, 2 moderate, 3 major, -1 exempt.
std::string UsagePenaltyText(UsageTriggerList& triggers, const UsageKindText& kind, bool ratingExempt, int& stage);

// The pace column: the replay use projected over the season against the real count; empty
// when a divisor is 0.
std::string UsagePace(int seasonGames, int teamGames, int real, int replay);

}  // namespace gv
