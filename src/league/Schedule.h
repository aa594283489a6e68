#pragma once
// The league's schedule, kept in two parallel files of the league folder: "SKED" holds one
// game a record, "SKED2" the game summary (scoring and leader lines) of the game with the
// same record number.
#include <cstdint>
#include <algorithm>
#include <deque>
#include <functional>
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
// highest one touched. Touching an entry past those stored makes it and those before it
// blank; entries already stored never move.
//
// A league's schedule is made blank by every reset of the program state and then loaded again
// from the same games, hundreds of entries of dozens of texts each. So a table keeps the
// storage of entries it no longer counts as stored (and a table destroyed hands its storage to
// the next one made), and an entry copied from a source item under a version number is not
// copied again while the item keeps that number and nobody has asked for the entry for writing
// since. A reference taken for writing is good until the next copy over the table.
template <class T, long N>
class GrowingTable {
 public:
  static constexpr long LastIndex = N;

  GrowingTable() { entries_.swap(Spare()); }
  GrowingTable(const GrowingTable& other)
      : entries_(other.entries_.begin(), other.entries_.begin() + other.stored_), stored_(other.stored_) {}
  GrowingTable(GrowingTable&& other) noexcept : entries_(std::move(other.entries_)), stored_(other.stored_) {
    other.entries_.clear();
    other.stored_ = 0;
  }
  // Assignment writes over the stored entries in place.
  GrowingTable& operator=(const GrowingTable& other) {
    if (this == &other) return *this;
    const auto count = static_cast<std::size_t>(other.stored_);
    for (std::size_t k = 0; k < count; ++k) {
      if (k < entries_.size()) {
        entries_[k] = other.entries_[k];
      } else {
        entries_.push_back(other.entries_[k]);
      }
    }
    stored_ = other.stored_;
    return *this;
  }
  GrowingTable& operator=(GrowingTable&& other) noexcept {
    if (this == &other) return *this;
    entries_.swap(other.entries_);
    stored_ = other.stored_;
    other.stored_ = 0;
    return *this;
  }
  ~GrowingTable() {
    if (entries_.size() > Spare().size()) entries_.swap(Spare());
  }

  T& operator[](long i) {
    Check(i);
    if (i > stored_) Grow(i);
    Entry& e = entries_[static_cast<std::size_t>(i - 1)];
    e.Version = 0;  // the caller may write it
    return e.Item;
  }
  const T& operator[](long i) const {
    Check(i);
    static const T blank{};
    return i > stored_ ? blank : entries_[static_cast<std::size_t>(i - 1)].Item;
  }
  long Stored() const { return stored_; }
  // The version number entry i holds a copy under (0: none, or asked for writing since): while
  // it is the same nonzero number, the entry holds the same value.
  uint64_t VersionOf(long i) const {
    Check(i);
    return i > stored_ ? 0 : entries_[static_cast<std::size_t>(i - 1)].Version;
  }
  // Entries 1 to `count` become copies of `from`'s first items in order.
  void CopyFirst(const std::vector<T>& from, long count) { CopyFirst(from, nullptr, count); }
  // The same, where item k of `from` carries the version number versions[k] (never 0, and
  // never given to another value): an entry that holds a copy of the item under the same
  // number is left as it is.
  void CopyFirst(const std::vector<T>& from, const std::vector<uint64_t>& versions, long count) {
    CopyFirst(from, &versions, count);
  }
  // Entries from `first` on are blank again.
  void ClearFrom(long first) {
    if (first <= stored_) stored_ = std::max(first, 1L) - 1;
  }

 private:
  struct Entry {
    T Item{};
    uint64_t Version = 0;  // the source item's version Item is a copy of (0: none)
  };

  static void Check(long i) {
    if (i < 1 || i > N) IndexOutOfRange(i, 1, N);
  }
  // Storage a destroyed table left for the next one.
  static std::deque<Entry>& Spare() {
    static std::deque<Entry> spare;
    return spare;
  }
  // Entries stored_ + 1 to i become stored, blank.
  void Grow(long i) {
    const auto kept = std::min(static_cast<std::size_t>(i), entries_.size());
    for (auto k = static_cast<std::size_t>(stored_); k < kept; ++k) {
      entries_[k].Item = T{};
      entries_[k].Version = 0;
    }
    if (static_cast<std::size_t>(i) > entries_.size()) entries_.resize(static_cast<std::size_t>(i));
    stored_ = i;
  }
  void CopyFirst(const std::vector<T>& from, const std::vector<uint64_t>* versions, long count) {
    count = std::min(count, static_cast<long>(from.size()));
    if (versions) count = std::min(count, static_cast<long>(versions->size()));
    if (count <= 0) return;
    Check(count);
    for (long i = 1; i <= count; ++i) {
      const auto k = static_cast<std::size_t>(i - 1);
      const uint64_t version = versions ? (*versions)[k] : 0;
      if (k < entries_.size()) {
        Entry& e = entries_[k];
        if (version != 0 && e.Version == version) continue;
        e.Item = from[k];
        e.Version = version;
      } else {
        entries_.push_back(Entry{from[k], version});
      }
    }
    stored_ = std::max(stored_, count);
  }

  std::deque<Entry> entries_;  // the first stored_ are the table's entries, the rest spare
  long stored_ = 0;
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
// "SKED" once. Summaries of a "SKED2" that holds what no writer writes are read as none.
// Makes the program folder current at the end.
void LoadSchedule();
// Forgets the files' bytes the last load kept with the games it made of them, so the next
// load decodes every record again. A load needs no telling (it compares the bytes, or finds
// both files untouched since a read of them), so this is for tests and for freeing memory.
void ForgetLoadedScheduleFiles();
// Whether game k's summary may not be written into "SKED2": its record k holds what no writer
// of the summaries writes (control bytes in its texts, as random bytes or another program's
// file hold), or the last load of the schedule found such records in the file. Such a file is
// named to the user (`againToo`: even when it was the file last named) and no writer writes
// into it: the games still go to "SKED", their summaries are left out. Only record k is read:
// a posting costs the same whatever the schedule's length. A whole save checks every record.
bool ScheduleSummaryDamaged(long k, bool againToo);
// Writes the games with status "P", "U" or "N" in week order to "SKED", and each written
// game's summary at the same record number of "SKED2". The arrays stay as they are.
// Refuses (with a message, returning false) to write over a "SKED" that holds games the
// program could not load. Makes the program folder current at the end.
[[nodiscard]] bool SaveSchedule();
// SaveSchedule for a change the user makes by itself (a coach letter in the scheduled-games
// window). When it could not be written, the schedule in memory goes back to what the file
// holds, and the user is told once which file could not be written, why, and that the schedule
// is as it was. True when saved. `asBefore`, when given, says what the schedule holds instead
// (asked once the schedule is read back from the file).
bool SaveScheduleChange(const std::function<std::string()>& asBefore = {});

// True when game k of the schedule has its result posted already: its entry in memory says so,
// or record k of the league's "SKED" is the same game (week and teams) marked played. A result
// for such a game is never started, resumed or posted again.
bool ScheduledGamePosted(long k);
// The message a game already played is refused with, wherever it would be started again.
inline constexpr const char* GameAlreadyPlayedText = "This game has already been played!";
inline constexpr const char* GameAlreadyPlayedTitle = "Game Played";

// True when the team names in memory are those of the active league folder. Until then the
// schedule cannot tell which of its games belong to teams in use.
bool LeagueTeamNamesInMemory();
// Makes team t the human coach in every game it plays, in "SKED". When the active league's
// team names are not in memory yet (a team loaded while a league opens, before its names are
// read), the change waits for ApplyPendingScheduleChanges, so that the schedule is never
// loaded or saved against another league's teams. "SKED" is written only when a game
// changes. False when that save failed: the file and the schedule in memory are as they were.
[[nodiscard]] bool MakeTeamHumanInSchedule(int t);
// Carries out the waiting changes of the active league once its team names are read; those
// asked for another league folder are dropped.
void ApplyPendingScheduleChanges();

}  // namespace gv
