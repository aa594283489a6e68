#include "engine/FilmRecord.h"

#include "engine/GameState.h"

namespace gv {

OneBased<FilmPlayRecord, MaxFilmRecords> FilmRecords;

FilmPlayRecord* CurrentFilmRecord() {
  const int n = Game.FilmRecordCount;
  return n >= 1 && n <= MaxFilmRecords ? &FilmRecords[n] : nullptr;
}

}  // namespace gv
