#pragma once
// The play log of a game: one entry per snap or logged clock event, printed in the box score
// and written to the box-score file as 100-byte records.
#include <string>

namespace gv {

// One play-log entry: nine blank-padded fields that make a 100-character line.
struct BoxTextLine {
  static constexpr int DownAndDistanceWidth = 5;
  static constexpr int SpotWidth = 6;
  static constexpr int ClockWidth = 6;
  static constexpr int SummaryWidth = 25;
  static constexpr int PersonnelWidth = 3;
  static constexpr int OffenseCallWidth = 21;
  static constexpr int FrontWidth = 7;
  static constexpr int DefenseCallWidth = 21;
  static constexpr int ScoreWidth = 6;
  static constexpr int LineLength = 100;

  std::string DownAndDistance;
  std::string Spot;
  std::string Clock;
  std::string Summary;
  std::string Personnel;
  std::string OffenseCall;
  std::string Front;
  std::string DefenseCall;
  std::string Score;

  // The entry as its 100-character line: each field cut or blank-padded to its width.
  std::string Text() const;
  bool operator==(const BoxTextLine&) const = default;
};

// Opens the play-log entry of the coming play: PlayLogCount is raised to 1 when below 1,
// then incremented, and the new entry starts blank; the caller fills its summary and calls.
// The film record and the situation columns join when the play log is built out. When the
// log is full the last entry is reused, so a long game never writes past the table.
void AddPlayLogEntry();

// The play-log entry being written (PlayLog[PlayLogCount], the first when none was opened).
BoxTextLine& CurrentPlayLogEntry();

}  // namespace gv
