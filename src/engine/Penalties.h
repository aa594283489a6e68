#pragma once
// The penalty model: once a play has drawn a flag (PenaltyOnPlay "Y" with the dispatch code
// in PreSnapFoul and any special kind in PenaltyKindCode), CheckPlayPenalties picks the
// candidate players, chooses the foul and its yards, settles who accepts or declines it
// (forced rules, the computer coaches, the referee window for a human), applies the decision
// to the play and books it (team and player tallies, ejections, the film line).
#include <string>

namespace gv {

void CheckPlayPenalties();

// Every chooser's start: no forced decision, nothing enforced, added or given, the play
// stands.
void ResetPenaltyFlags();

// The referee window for a human decision: nothing in manual entry or in an instant game
// without a human coach. A press sets PlayDecisionCode by the forced flags (Accept gives "A"
// unless the foul is declined automatically; Decline gives "D" unless it is accepted
// automatically); a window not shown leaves the decision the computer coach made.
void ShowRefereeWindow();

// The live-play choosers and the special ones (called by CheckPlayPenalties only).
void ChooseDefensiveFoul();
void ChooseOffensiveFoul();
void ChooseOffensePreSnapFoul();
void ChooseDefensePreSnapFoul();
void ChooseReturnTeamFoul();
void ApplyKickOutOfBounds();

// Half the distance to the goal. Defensive fouls are measured from the line of scrimmage
// (not added to the play) or from the end of the play; an offensive foul toward its own
// goal comes back negative. `yards` is the foul's full distance (positive).
int DefensiveFoulYards(int yards, int yardsToGoal);
int AddedDefensiveFoulYards(int yards, int yardsToGoal, int yardsGained);
int OffensiveFoulYards(int yards, int yardsToGoal);

// The built-in table of defenders marked for ejection, by the 20-character full name; ships
// empty.
bool DefenderMarkedForEjection(const std::string& fullName);
void SetEjectionMarkTable(const std::string& fullName);

}  // namespace gv
