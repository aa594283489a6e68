// Resuming a halted game from its snapshot as "Delete Last Play" and the snapshot list do: the
// ".HAL" snapshot is the one a shown game of teams 1 and 2 saved in its second quarter, edited
// by the input (see EditedFile), or the input's bytes as they are; its ".HA2" film is as the
// game wrote it. A resume writes no league file: whatever the snapshot holds, the league
// folder is as it was.
#include <string>

#include "FuzzSupport.h"
#include "LeagueGames.h"
#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "mainwindow/GameResume.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Paths.h"

namespace {

struct Written {
  std::string name, snapshot, film;
};

Written& Files() {
  static Written files;
  return files;
}

void WriteSnapshot() {
  using namespace gv;
  Written& w = Files();
  w.name = fuzz::WriteHaltedGameSnapshot();
  const std::string base = std::string(fuzz::LeagueFolder) + w.name.substr(0, w.name.size() - 4);
  w.snapshot = ReadFileBytes(base + ".HAL").value_or("");
  w.film = ReadFileBytes(base + ".HA2").value_or("");
}

const bool kSetUp = gv::fuzz::AtSetUp(WriteSnapshot);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput();
  OpenActiveLeague();
  const Written& w = Files();
  const std::string base = w.name.substr(0, w.name.size() - 4);
  fuzz::PutLeagueFile(base + ".HAL", fuzz::EditedFile(w.snapshot, data, size));
  fuzz::PutLeagueFile(base + ".HA2", w.film);

  Session.GameSessionActive = "Y";
  Game.GameFileName = w.name;
  ResumeGame2026();
  fuzz::Note(Game.ResumedGame == "Y" ? "resumed" : "refused");
  GV_FUZZ_CHECK(Game.FilmRecordCount >= 0 && Game.FilmRecordCount <= MaxFilmRecords, "the film count is out of range");
  const std::string snapshotName = base + ".HAL", filmName = base + ".HA2";
  for (const std::string& changed : fuzz::ChangedOnDrive()) {
    if (!fuzz::InLeagueFolder(changed)) continue;
    const bool put = changed.size() >= snapshotName.size() &&
                     (changed.compare(changed.size() - snapshotName.size(), snapshotName.size(), snapshotName) == 0 ||
                      changed.compare(changed.size() - filmName.size(), filmName.size(), filmName) == 0);
    GV_FUZZ_CHECK(put, "the resume changed " + changed);
  }
  return 0;
}
