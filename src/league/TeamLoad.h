#pragma once
// Loading one team from the league files into a team slot, and saving it back. Both work on
// the selectors: CurrentTeamNumber, CurrentTeamSlot and SlotTeamNumber of the slot.
#include <functional>
#include <string>
#include <string_view>

namespace gv {

// Fills slot CurrentTeamSlot with team CurrentTeamNumber: the team record, coach and game
// plan, scouting logs, team miscellany, the roster, the players' last-game data, and the
// repairs, upgrades and derivations of the load rules in their order. The caller sets
// SlotTeamNumber of the slot to the team first; nothing is done for team 0, a team above
// 192 or a slot whose SlotTeamNumber is above 192. The game plan is the one record the
// load writes back. A raw model load (RawModelLoad "Y") stops once the records are read.
void LoadTeam();
// LoadTeam for a window that only shows the team: the load's draws come from the display's
// dice, so the next game draws as it would without the window.
void LoadTeamToShow();
// Loads team t into slot 1 with the selectors set as the team routines expect.
void LoadTeamIntoSlotOne(int t);
// Whether team t's roster file (when there is one) has a length of the roster layout its
// team record names, and the team file is there; otherwise the user is told and LoadTeam
// refuses the team.
bool RosterFileFitsItsTeam(int t);
// Whether the league's team file (TEAMS) is there as a file.
bool TeamsFilePresent();

// Writes the team in slot CurrentTeamSlot back to the files of team CurrentTeamNumber, in
// the current layouts: team record, scouting logs, coach record, game plan, team
// miscellany, the roster (as a whole new file put in place by a rename), the players'
// last-game data and, outside a game session, their nicknames (and the alternate-reality
// records when that mode is on). After a league game in a session it moves injured players
// one game closer to health. The save is whole or leaves the team's files as they were; a file
// that cannot be written is reported to the user (which file, why, and what was kept), and
// false is returned then: a caller says nothing of a success after it.
[[nodiscard]] bool SaveTeam();
// The same save, telling whether every file was written.
[[nodiscard]] bool SaveTeamFiles();
// Runs `saveEach`, which loads, changes and saves teams one after another (false at the first
// team that could not be saved), as one save: every team's files change or none does. A failure
// is told once: `stopped` ("The year change stopped: "), the files that could not be written and
// why, and what the rollback left; the league is then read again from its files. True when every
// team was saved.
bool SaveTeamsTogether(const std::function<bool()>& saveEach, const std::string& stopped, const std::string& title);

// Tells the user that a team file could not be written.
void ReportTeamFileNotWritten(const std::string& fileName);
// A league folder the program may not write is told once a session for that folder, naming it
// and why ("the disk is read-only"): at its opening, before any change the user could lose.
// True when the folder may not be written.
bool TellReadOnlyLeagueOnce();

// An observer of the team load: told the name of each step or rule group as the load
// reaches it ("step 8", "T1-T3", "R17-R45" ...). Empty in the program; tests use it to
// see which steps a load runs and in which order.
struct TeamLoadObserverState {
  std::function<void(std::string_view)> StepReached;
};
extern TeamLoadObserverState TeamLoadObserver;

}  // namespace gv
