// Reading a halted game's film (".HA2") as its resume does: the film is the one a shown game
// of teams 1 and 2 saved with its snapshot, edited by the input (see EditedFile), or the
// input's bytes as they are. The count read stays within the film's table, and the reader
// writes nothing.
#include <string>

#include "FuzzSupport.h"
#include "LeagueGames.h"
#include "engine/FilmRecord.h"
#include "engine/GameState.h"
#include "league/DataTree.h"
#include "mainwindow/GameResume.h"
#include "platform/Paths.h"

namespace {

std::string& Written() {
  static std::string bytes;
  return bytes;
}

std::string& FilmPath() {
  static std::string path;
  return path;
}

void WriteFilm() {
  using namespace gv;
  const std::string name = fuzz::WriteHaltedGameSnapshot();
  FilmPath() = std::string(fuzz::LeagueFolder) + name.substr(0, name.size() - 4) + ".HA2";
  Written() = ReadFileBytes(FilmPath()).value_or("");
}

const bool kSetUp = gv::fuzz::AtSetUp(WriteFilm);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput(fuzz::Reset::FoldersOnly);
  Folders.LeagueFolder = fuzz::LeagueFolder;
  const std::string film = fuzz::EditedFile(Written(), data, size);
  fuzz::PutDriveFile(FilmPath(), film);

  const int count = LoadSavedGameFilm(FilmPath());
  GV_FUZZ_CHECK(count >= 0 && count <= MaxFilmRecords, std::to_string(count) + " film records read");
  GV_FUZZ_CHECK(count == Game.FilmRecordCount, "the count read is not the game's");
  GV_FUZZ_CHECK(ReadFileBytes(FilmPath()).value_or("") == film, "the reader changed the film");
  return 0;
}
