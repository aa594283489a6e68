#pragma once
// The two league files that keep every finished game: the game film (one 900-byte record per
// play, named after the teams) and "SCORES" (two 40-byte records per league game, the
// visitor's and then the home team's). Their layouts are fixed byte for byte: the film
// viewer, the standings, the game logs and the game import and export read them.
#include <array>
#include <cstdint>
#include <string>

namespace gv {

struct FilmPlayRecord;

// One side's line of a league game in "SCORES".
struct ScoreRecord {
  static constexpr int RecordLength = 40;
  static constexpr uint8_t CurrentFormat = 11;
  uint8_t TeamNumber = 0;
  uint8_t OpponentNumber = 0;
  uint8_t HomeTeamNumber = 0;
  uint8_t Points = 0;
  uint8_t OpponentPoints = 0;
  uint8_t Side = 0;  // 1 visitor, 2 home
  int16_t Temperature = 0;
  std::string WindText;           // 6
  std::string PrecipitationText;  // 15: "None", "Light Rain" ...
  uint8_t WinsAfter = 0;
  uint8_t LossesAfter = 0;
  uint8_t TiesAfter = 0;
  std::string ImportedMarker;     // 1: "Y" from the game import; a zero byte from a played game
  int16_t BoxNumber = 0;          // the box file is "BOX" n ".BOX"
  uint8_t FormatMarker = CurrentFormat;
  uint8_t Week = 0;
  std::string InternetGame = "N"; // 1: "Y" when this program hosted the game over the internet
};

template <class IO>
void Fields(IO& io, ScoreRecord& r) {
  io.U8(0, r.TeamNumber);
  io.U8(1, r.OpponentNumber);
  io.U8(2, r.HomeTeamNumber);
  io.U8(3, r.Points);
  io.U8(4, r.OpponentPoints);
  io.U8(5, r.Side);
  io.I16(6, r.Temperature);
  io.Text(8, 6, r.WindText);
  io.Text(14, 15, r.PrecipitationText);
  io.U8(29, r.WinsAfter);
  io.U8(30, r.LossesAfter);
  io.U8(31, r.TiesAfter);
  io.Text(32, 1, r.ImportedMarker);
  io.I16(33, r.BoxNumber);
  io.U8(35, r.FormatMarker);
  io.U8(36, r.Week);
  io.Text(37, 1, r.InternetGame);
  std::array<uint8_t, 2> padding{};  // always written as zero bytes
  io.Bytes(38, padding);
}

// What the end of game keeps of the film and the score records.
struct GameRecordsState {
  std::string FilmFileName;        // the film's file name inside the league folder
  ScoreRecord CurrentScoreRecord;  // the score record filled last
};
extern GameRecordsState GameRecords;

// A team's location name as it goes into a film name: trimmed, without / \ * - @ # ! & % $.
std::string FilmTeamName(const std::string& locationName);
// The film name of the game between the teams in slots 1 and 2: "NN visitor at home.flm",
// NN the home team's games before this one + 1 (two digits at least), or for a playoff game
// "Playoff  visitor at home.flm". Stores it in GameRecords.FilmFileName and returns it.
std::string FormFilmFileName();
// The film name of a game of that lead (the week, or "Playoff "): the lead, a blank, the
// visitor's and the home team's film names joined by " at ", and ".flm". A week is written
// with two digits at least.
std::string FilmFileNameFor(const std::string& lead, const std::string& visitorLocation,
                            const std::string& homeLocation);
std::string FilmFileNameFor(int week, const std::string& visitorLocation, const std::string& homeLocation);
// A film record's bytes (FilmPlayRecord::RecordLength) into `bytes`, as EncodeRecord puts
// them, without a general record writer's checks of each field.
void EncodeFilmRecord(const FilmPlayRecord& r, uint8_t* bytes);
// Writes the film records 1..Game.FilmRecordCount to the film file in the league folder,
// over whatever an older film of the same name held (records past the count stay; readers
// stop at the count kept in the box file). False when the file could not be written.
bool WriteGameFilm();
// The film of this game replacing whatever film had its name: the file is cut to nothing
// first (the viewers count the plays from the file's length), then written as WriteGameFilm
// writes it.
bool WriteFreshGameFilm();

// Fills GameRecords.CurrentScoreRecord for side `side` (1 visitor, 2 home) of the game just
// posted: `gameNumber` names its box file; `scheduledWeek` is the schedule's week when the
// game was played from the schedule, else 0. Reads the slots' team records after the result
// was added.
void FillScoreRecord(int side, int gameNumber, int scheduledWeek);
// Appends the current score record to "SCORES" in the league folder, at record
// file length / 40 + 1 rounded half to even; returns the record number (0 on failure).
int64_t AppendScoreRecord();
// Both sides of a league game, visitor first.
bool AppendGameScoreRecords(int gameNumber, int scheduledWeek);

}  // namespace gv
