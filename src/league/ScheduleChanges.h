#pragma once
// Saving a schedule game by game, for the paths that save it once for every game played.
#include <string>
#include <vector>

#include "league/Schedule.h"

namespace gv {

// Saves what changed since the last whole save (SaveSchedule) of the same files: each game
// that differs from what that save wrote goes to its own "SKED" and "SKED2" records, under
// the journal, and nothing else is written. The files end as SaveSchedule would leave them;
// whenever that cannot be sure (a load since, another folder, games added, removed or out
// of week order, a file of another length) it is SaveSchedule.
[[nodiscard]] bool SaveScheduleChanges();

// What the last whole save wrote: the games and summaries, record k at index k - 1, kept while
// the arrays stood in the file's order (every game kept, in week order), and the host file
// they went to.
struct ScheduleSaveMemory {
  bool Valid = false;
  std::string SkedHostPath;
  std::vector<ScheduleGame> Games;
  std::vector<ScheduleGameDetail> Details;
  // The summaries' version numbers in the table when they were saved: a summary that still
  // carries its nonzero number holds what was saved, and is not compared again.
  std::vector<uint64_t> DetailVersions;
};

// The memory as it stands, and putting one back (a league folder copied file for file holds
// the files the memory was taken of; the memory then names the copy's "SKED").
ScheduleSaveMemory ScheduleSaveMemoryNow();
void RestoreScheduleSaveMemory(ScheduleSaveMemory memory);
// Forgets it: the next save is a whole one.
void ForgetSavedSchedule();

}  // namespace gv
