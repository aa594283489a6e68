/*
 * Holds the film table of the game, finds its newest record, empties records for reuse and checks
 * raw film bytes against the 900-byte layout before they are taken for plays.
 */
#include "engine/FilmRecord.h"

#include "engine/GameState.h"
#include "league/LeagueFileContents.h"

namespace gv {

SpanTouchedIndexed<FilmPlayRecord, 1, MaxFilmRecords> FilmRecords;

bool FilmBytesAsWritten(const uint8_t* bytes, std::size_t length) {
  constexpr std::size_t record = FilmPlayRecord::RecordLength;
  // Steps over whole records only: of 1000 bytes the first 900 are checked and the last 100
  // ignored, and fewer than 900 pass unchecked.
  for (std::size_t at = 0; at + record <= length; at += record) {
    const uint8_t* r = bytes + at;
    if (!StoredTextAsWritten(r, 15) || !StoredTextAsWritten(r + 15, 15)) return false;
    for (int line = 0; line < FilmLineCount; ++line)
      if (!StoredTextAsWritten(r + 39 + line * FilmLineWidth, FilmLineWidth)) return false;
    if (!StoredTextAsWritten(r + 842, 3) || !StoredTextAsWritten(r + 845, 21) || !StoredTextAsWritten(r + 866, 7) ||
        !StoredTextAsWritten(r + 873, 21))
      return false;
    for (std::size_t k = 895; k < record; ++k)
      if (r[k] != 0) return false;
  }
  return true;
}

FilmPlayRecord* CurrentFilmRecord() {
  const int n = Game.FilmRecordCount;
  // A count of 0 or above 600 gives nullptr, so callers must test the result before using it.
  return n >= 1 && n <= MaxFilmRecords ? &FilmRecords[n] : nullptr;
}

// Resets field by field, so a field added to FilmPlayRecord must be added here too or it carries
// over into the next play.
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
