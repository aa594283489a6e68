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

// Opens the play-log entry and the film record of the coming play. Nothing is opened on the
// internet client or while a fumbled punt ("FUMBLEPUNT", "FUMBLEPUNT-RUN" in PuntPlayCall) is
// handled. Otherwise the film count is held at 251 (from the 251st play on, record 251 is
// reused) and the new record gets the teams, clock, down, distance, quarter and scores;
// PlayLogCount is raised to 1 when below 1, then incremented (the last entry is reused when
// the log is full), and the entry gets the down and distance, clock, spot, personnel and
// defensive front of the snap. Returns false when nothing was opened.
bool AddPlayLogEntry();

// The film records a game keeps; later plays reuse the last one.
inline constexpr int FilmRecordCap = 251;

// The texts of a play-log entry's situation columns.
std::string DownAndDistanceText(int down, int yardsToGo);           // "3 12", "3  4", "3 in"
std::string SpotText(int yardsToGoal);                              // "own 35", "opp  5", "   50"
std::string PersonnelCode(int offenseFormation);                    // "2W2" .. "BLO"
std::string FrontCode(int defenseFormation);                        // "4-3" .. "BLO"
// The front with its coverage depth, coverage type and run support ("4-2 dZI", "4-2  M").
std::string FrontText(int defenseFormation);
// The offence's (defence's) formation mapped through its game plan's choice for 1 and 2.
int MappedOffenseFormation();
int MappedDefenseFormation();

// The play-log entry being written (PlayLog[PlayLogCount], the first when none was opened).
BoxTextLine& CurrentPlayLogEntry();

}  // namespace gv
