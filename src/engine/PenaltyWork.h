#pragma once
// Small helpers the penalty choosers share (internal to the penalty model).
#include <string>

namespace gv::penalty {

int RR(int n);  // RandomRoll with a range of at least 1
bool Yes(const std::string& flag);
bool KickPlay();   // punt, field goal, kickoff or try
bool RunOrPass();
bool StartsWith(const std::string& s, const char* prefix);
// "Personal Foul", "Unnecessary Roughness" or "Roughing ...".
bool RoughFoul(const std::string& text);
bool GoodFieldGoal();
int Option(int k);             // the general penalty option k (0..11)
bool SpecialSituation(int k);  // 0 punt team, 1 touchdown, 2 try, 3 field goal
std::string LastName(int side, int p);
std::string Letter(int side, int p);
// Names the flagged player (a blank name is "Team").
void Flag(int player, const std::string& name);
void FlagTeam();
void SetFoul(const std::string& text, int yards, bool firstDown, bool added);

// Manual entry: the foul typed in the entry panel. The typed yards (whole, not negative), and
// the flagged player of the side at the lineup slot chosen there (the player drawn before
// stays flagged when no slot is chosen).
int ManualPenaltyYards();
void FlagManualEntryPlayer(int side);

// The acceptance, decision and application steps after the live-play choosers.
void SettleDefensiveFoul(bool carriedCandidate);
void SettleOffensiveFoul();
// Ejection and suspension of a rough personal foul's player.
void ConsiderEjection();

}  // namespace gv::penalty
