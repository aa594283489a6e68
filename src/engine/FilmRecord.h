#pragma once
// The game film: one 900-byte record per play with the situation before it and up to twenty
// 40-character play-by-play lines. A game keeps its film in memory (FilmRecords, the newest
// at Game.FilmRecordCount); the record layout is the one the film file (and a saved game's
// play log) holds.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/OneBased.h"
#include "platform/SpanTouchedTable.h"

namespace gv {

inline constexpr int FilmLineCount = 20;
inline constexpr int FilmLineWidth = 40;
inline constexpr int MaxFilmRecords = 600;

struct FilmPlayRecord {
  static constexpr int RecordLength = 900;
  std::array<uint8_t, RecordLength> Raw{};  // bytes no field names are kept as read
  OneBased<std::string, 2> TeamLocationNames;  // visitor, home: 15 characters each
  uint8_t Quarter = 0;
  int16_t QuarterSecondsLeft = 0;
  OneBased<uint8_t, 2> Scores;  // side 1, side 2
  uint8_t Down = 0;
  uint8_t YardsToGo = 0;
  uint8_t YardsToGoal = 0;
  uint8_t LineCount = 0;
  OneBased<std::string, FilmLineCount> Lines;  // line 20: the defensive set-up caption
  uint8_t PlayKind = 0;            // PlayKindCode: 1 run, 2 pass, 3 punt, 4 field goal, 5 kickoff, 6 try, 7 bad snap
  uint8_t OffenseFormation = 0;
  uint8_t DefenseFormation = 0;
  std::string OffensePersonnel;    // 3: "2W2", "4WR" ...; blank when the log holds "---"
  std::string OffenseCallText;     // 21
  std::string DefenseFormationCode;  // 7: "4-3" with coverage letters; blank for "---"
  std::string DefenseCallText;     // 21
  uint8_t OffenseSide = 0;         // 1 or 2
};

template <class IO>
void Fields(IO& io, FilmPlayRecord& r) {
  io.Keep(r.Raw);
  io.Texts(0, 15, r.TeamLocationNames);
  io.U8(30, r.Quarter);
  io.I16(31, r.QuarterSecondsLeft);
  io.U8s(33, r.Scores);
  io.U8(35, r.Down);
  io.U8(36, r.YardsToGo);
  io.U8(37, r.YardsToGoal);
  io.U8(38, r.LineCount);
  io.Texts(39, FilmLineWidth, r.Lines);
  io.U8(839, r.PlayKind);
  io.U8(840, r.OffenseFormation);
  io.U8(841, r.DefenseFormation);
  io.Text(842, 3, r.OffensePersonnel);
  io.Text(845, 21, r.OffenseCallText);
  io.Text(866, 7, r.DefenseFormationCode);
  io.Text(873, 21, r.DefenseCallText);
  io.U8(894, r.OffenseSide);
  // The reserved tail is always written as zero bytes, whatever a read record held there.
  std::array<uint8_t, 5> reserved{};
  io.Bytes(895, reserved);
}

// Whether a film's bytes hold plays as a game writes them: in each whole record the texts of
// characters the writers write (the team names, the lines, the personnel and the calls) and
// the reserved tail of zero bytes. A film of random bytes, or another program's file, is not
// read as plays.
bool FilmBytesAsWritten(const uint8_t* bytes, std::size_t length);

// The game's film in memory: [film record number], the newest at Game.FilmRecordCount. A game
// writes its first couple of hundred records, so the table remembers the span of records reached
// since it was last emptied and ClearFilmRecords empties only those.
extern SpanTouchedIndexed<FilmPlayRecord, 1, MaxFilmRecords> FilmRecords;

// The film record of the current play (nullptr before the first one was opened).
FilmPlayRecord* CurrentFilmRecord();

// Empties a record as a fresh one is, in place: a record reused for another play or game
// keeps the storage of its texts instead of giving it back and asking for it again.
void ClearFilmRecord(FilmPlayRecord& film);

// Empties every film record as ClearFilmRecord does: those reached since the film was last
// emptied are cleared in place, the others already are blank.
void ClearFilmRecords();

}  // namespace gv
