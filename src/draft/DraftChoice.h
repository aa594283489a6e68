#pragma once
// The computer general manager's choice: the need of each position group of the team on the
// clock, and the pool player it drafts.
namespace gv {

// Chooses one available, eligible pool player for DraftRun.DraftPickTeam: reads the team's
// roster (into team slot 1 when it is the current team, else slot 2; slot 1 is not read again
// while the roster window shows it), rates its needs with TeamNeed and scores every pool
// player from his draft values, the need at his position, the team's draft priorities, his
// age and record, with random noise. Sets DraftRun.ChosenAgentIndex (0 when nobody can be
// chosen) and leaves CurrentTeamSlot at 1.
void FindFreeAgent();

// The need scores of the team in CurrentTeamSlot (DraftRun.DraftPickTeam's players):
// DraftRun.DraftNeeds, DraftTeamRosterCount and the experienced kicker and punter counts.
void TeamNeed();

}  // namespace gv
