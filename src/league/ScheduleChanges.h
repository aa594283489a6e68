#pragma once
// Saving a schedule game by game, for the paths that save it once for every game played.

namespace gv {

// Saves what changed since the last whole save (SaveSchedule) of the same files: each game
// that differs from what that save wrote goes to its own "SKED" and "SKED2" records, under
// the journal, and nothing else is written. The files end as SaveSchedule would leave them;
// whenever that cannot be sure (a load since, another folder, games added, removed or out
// of week order, a file of another length) it is SaveSchedule.
bool SaveScheduleChanges();

}  // namespace gv
