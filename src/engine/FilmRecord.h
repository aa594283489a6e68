#pragma once
// The game film: one 900-byte record per play with the situation before it and up to twenty
// 40-character play-by-play lines. A game keeps its film in memory (FilmRecords, the newest
// at Game.FilmRecordCount); the record layout is the one the film file holds.
#include <array>
#include <cstdint>
#include <string>

#include "platform/OneBased.h"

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
  OneBased<std::string, FilmLineCount> Lines;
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
}

// The game's film in memory: [film record number], the newest at Game.FilmRecordCount.
extern OneBased<FilmPlayRecord, MaxFilmRecords> FilmRecords;

// The film record of the current play (nullptr before the first one was opened).
FilmPlayRecord* CurrentFilmRecord();

}  // namespace gv
