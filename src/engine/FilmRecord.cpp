#include "engine/FilmRecord.h"

#include "engine/GameState.h"

namespace gv {

SpanTouchedIndexed<FilmPlayRecord, 1, MaxFilmRecords> FilmRecords;

FilmPlayRecord* CurrentFilmRecord() {
  const int n = Game.FilmRecordCount;
  return n >= 1 && n <= MaxFilmRecords ? &FilmRecords[n] : nullptr;
}

void ClearFilmRecord(FilmPlayRecord& film) {
  film.Raw.fill(0);
  for (std::string& name : film.TeamLocationNames) name.clear();
  film.Quarter = 0;
  film.QuarterSecondsLeft = 0;
  film.Scores.Fill(0);
  film.Down = 0;
  film.YardsToGo = 0;
  film.YardsToGoal = 0;
  film.LineCount = 0;
  for (std::string& line : film.Lines) line.clear();
  film.PlayKind = 0;
  film.OffenseFormation = 0;
  film.DefenseFormation = 0;
  film.OffensePersonnel.clear();
  film.OffenseCallText.clear();
  film.DefenseFormationCode.clear();
  film.DefenseCallText.clear();
  film.OffenseSide = 0;
}

void ClearFilmRecords() { FilmRecords.ClearSpan(ClearFilmRecord); }

}  // namespace gv
