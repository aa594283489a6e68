#pragma once
// Reading a team's coach record and game plan while the team loads, and bringing them up
// to date. All work on the team CurrentTeamNumber in slot CurrentTeamSlot.

namespace gv {

struct TeamGamePlan;
struct TeamMisc;

void LoadTeamCoachAndGamePlan();
// The plan's alternate colours and its three trim colours, derived from the team's home, road
// and border colours.
void DeriveTeamColours(TeamGamePlan& plan, const TeamMisc& misc);
// A new team's colours, home and road alike: black text on a white box, in their current form
// (the team load's conversion of the older colour codes is not for a new team).
void SetNewTeamColours(TeamMisc& misc);
void AssignDefaultTeamNickname();
void ApplyTeamFont();
void ValidateGamePlanPlayerSlots();
void UpgradeTeamGamePlan();

// Depth charts and lineups of team t in slot s generated from scratch outside a game session
// (FreshLineupsFlag set), and stored back into the players' records with their roles.
void GenerateDefaultLineups(int t, int s);

}  // namespace gv
