#pragma once
// The league's schedule, kept in two parallel files of the league folder: "SKED" holds one
// game a record, "SKED2" the game summary (scoring and leader lines) of the game with the
// same record number.
#include <cstdint>
#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/OneBased.h"

namespace gv {

// Format word of every game record of the current layout.
inline constexpr int16_t ScheduleFormatWord = 2005;
// Games the arrays hold. A league of 192 teams playing every week of a 50-week season has
// 4,800 games.
inline constexpr long MaxScheduleGames = 5000;
// An older-layout schedule of more games than this is left unconverted and unloaded.
inline constexpr long OldScheduleGameLimit = 2000;

// "SKED" record (350 bytes): a 342-byte image followed by 8 bytes that are never written.
struct ScheduleGame {
  static constexpr int RecordLength = 350;
  std::string Status;        // "U" unplayed, "P" played, "N" unattended, "E" team not in use, "D" removed
  uint8_t Week = 0;          // 1 to 50
  uint8_t VisitorTeam = 0;   // team number
  std::string VisitorCoach;  // "H" human, "C" computer
  uint8_t HomeTeam = 0;
  std::string HomeCoach;
  std::string FinalScore;  // visitor points, "-", home points
  int16_t BoxFormatYear = 0;
  std::string SummaryText1, SummaryText2, SummaryText3, SummaryText4, SummaryText5;
  int16_t BoxNumber = 0;            // n of the box-score file of the played game
  uint8_t WeekdayMarker = 0;        // 99 in game 1 once weekdays have been set
  uint8_t Weekday = 0;              // 0 to 7
  uint8_t RecordsStoredMarker = 0;  // 99 once the won-lost-tied bytes below are stored
  OneBased<uint8_t, 2> WinsBefore;  // 1 visitor, 2 home, at game time
  OneBased<uint8_t, 2> LossesBefore;
  OneBased<uint8_t, 2> TiesBefore;
  std::string GameNote;

  bool operator==(const ScheduleGame&) const = default;
};

// The first eleven bytes, which the old and the current game record share.
template <class IO, class Game>
void GameHeadFields(IO& io, Game& r) {
  io.Text(0, 1, r.Status);
  io.U8(1, r.Week);
  io.U8(2, r.VisitorTeam);
  io.Text(3, 1, r.VisitorCoach);
  io.U8(4, r.HomeTeam);
  io.Text(5, 1, r.HomeCoach);
  io.Text(6, 5, r.FinalScore);
}

template <class IO>
void Fields(IO& io, ScheduleGame& r) {
  GameHeadFields(io, r);
  io.I16(11, r.BoxFormatYear);
  io.Text(13, 40, r.SummaryText1);
  io.Text(53, 40, r.SummaryText2);
  io.Text(93, 40, r.SummaryText3);
  io.Text(133, 40, r.SummaryText4);
  io.Text(173, 40, r.SummaryText5);
  io.I16(213, r.BoxNumber);
  io.U8(215, r.WeekdayMarker);
  io.U8(216, r.Weekday);
  io.U8(217, r.RecordsStoredMarker);
  io.U8s(218, r.WinsBefore);
  io.U8s(220, r.LossesBefore);
  io.U8s(222, r.TiesBefore);
  io.Text(224, 118, r.GameNote);
}

// The older 15-byte "SKED" record, converted once into the current layout.
struct OldScheduleGame {
  static constexpr int RecordLength = 15;
  std::string Status;
  uint8_t Week = 0;
  uint8_t VisitorTeam = 0;
  std::string VisitorCoach;
  uint8_t HomeTeam = 0;
  std::string HomeCoach;
  std::string FinalScore;
  // bytes 11 to 14 are dropped by the conversion
};

template <class IO>
void Fields(IO& io, OldScheduleGame& r) {
  GameHeadFields(io, r);
}

// "SKED2" record (10,000 bytes): a 7,064-byte image followed by space that is never written.
struct ScheduleGameDetail {
  static constexpr int RecordLength = 10000;
  static constexpr uint8_t InitialisedMarker = 99;
  uint8_t Marker = 0;
  std::string StarLine;  // the star line, a note, ": " and the player's name
  uint8_t StarSide = 0;  // 1 visitor, 2 home
  uint8_t StarPlayer = 0;
  uint8_t ScoringLineCount = 0;
  OneBased<std::string, 50> ScoringLines;
  // Line k of side s at index 2 x (k - 1) + (s - 1), ten lines a side.
  Indexed<std::string, 0, 19> LeaderLines;

  bool operator==(const ScheduleGameDetail&) const = default;
};

template <class IO>
void Fields(IO& io, ScheduleGameDetail& r) {
  io.U8(0, r.Marker);
  io.Text(1, 60, r.StarLine);
  io.U8(61, r.StarSide);
  io.U8(62, r.StarPlayer);
  io.U8(63, r.ScoringLineCount);
  io.Texts(64, 100, r.ScoringLines);
  io.Texts(5064, 100, r.LeaderLines);
}

// A table of entries 1 to N that behaves as N blank entries but stores only those up to the
// highest one touched, so that a reset of the program state costs nothing. Touching an entry
// past those stored adds blank entries; entries already stored never move.
template <class T, long N>
class GrowingTable {
 public:
  static constexpr long LastIndex = N;

  T& operator[](long i) {
    Check(i);
    if (i > Stored()) items_.resize(static_cast<std::size_t>(i));
    return items_[static_cast<std::size_t>(i - 1)];
  }
  const T& operator[](long i) const {
    Check(i);
    static const T blank{};
    return i > Stored() ? blank : items_[static_cast<std::size_t>(i - 1)];
  }
  long Stored() const { return static_cast<long>(items_.size()); }
  // Entries 1 to `count` become copies of `from`'s first items in order; an entry not stored
  // yet is made as the copy, not made blank first and then written over.
  void CopyFirst(const std::vector<T>& from, long count) {
    count = std::min(count, static_cast<long>(from.size()));
    if (count > 0) Check(count);
    for (long i = 1; i <= count; ++i) {
      const T& item = from[static_cast<std::size_t>(i - 1)];
      if (i <= Stored()) {
        items_[static_cast<std::size_t>(i - 1)] = item;
      } else {
        items_.push_back(item);
      }
    }
  }
  // Entries from `first` on are blank again.
  void ClearFrom(long first) {
    if (first <= Stored()) items_.resize(static_cast<std::size_t>(std::max(first, 1L) - 1));
  }

 private:
  static void Check(long i) {
    if (i < 1 || i > N) IndexOutOfRange(i, 1, N);
  }
  std::deque<T> items_;
};

struct ScheduleState {
  GrowingTable<ScheduleGame, MaxScheduleGames> ScheduleGames;
  GrowingTable<ScheduleGameDetail, MaxScheduleGames> ScheduleGameDetails;  // entry i belongs to game i
  int32_t ScheduleGameCount = 0;
  int32_t ScheduleLoadedCount = 0;  // loop bound of the schedule scans

  // ---- The schedule windows' week ----
  // Row r (from 1) of the shown week's grid: the schedule index of the game in that row.
  std::vector<long> WeekGridGames = std::vector<long>(1, 0);
  // The game chosen in a schedule grid, whose weekday the weekday window sets (0 none).
  long ScheduleGameIndex = 0;

  // ---- Changes waiting for the league's team names ----
  // Teams to be made the human coach in their games, each with the league folder it was
  // asked for, kept until that league's names are in memory.
  std::vector<std::pair<std::string, int>> PendingHumanTeams;
};

extern ScheduleState Schedule;

// Reads "SKED" and "SKED2" of the league folder into the arrays, converting an older-layout
// "SKED" once. Makes the program folder current at the end.
void LoadSchedule();
// Forgets the files' bytes the last load kept with the games it made of them, so the next
// load decodes every record again. A load needs no telling (it compares the bytes, or finds
// both files untouched since a read of them), so this is for tests and for freeing memory.
void ForgetLoadedScheduleFiles();
// Writes the games with status "P", "U" or "N" in week order to "SKED", and each written
// game's summary at the same record number of "SKED2". The arrays stay as they are.
// Refuses (with a message, returning false) to write over a "SKED" that holds games the
// program could not load. Makes the program folder current at the end.
bool SaveSchedule();

// True when the team names in memory are those of the active league folder. Until then the
// schedule cannot tell which of its games belong to teams in use.
bool LeagueTeamNamesInMemory();
// Makes team t the human coach in every game it plays, in "SKED". When the active league's
// team names are not in memory yet (a team loaded while a league opens, before its names are
// read), the change waits for ApplyPendingScheduleChanges, so that the schedule is never
// loaded or saved against another league's teams.
void MakeTeamHumanInSchedule(int t);
// Carries out the waiting changes of the active league once its team names are read; those
// asked for another league folder are dropped.
void ApplyPendingScheduleChanges();

}  // namespace gv
