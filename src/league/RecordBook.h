#pragma once
// The record book: "RECORDS", five ranked entries for each of 400 categories (not all
// used), in the league folder (league records) or in the data tree (all-time records).
#include <cstdint>
#include <string>

#include "platform/OneBased.h"
#include "platform/RecordCodec.h"

namespace gv {

inline constexpr const char* RecordBookFileName = "RECORDS";
inline constexpr int RecordCategoryCount = 400;
inline constexpr int RecordRanks = 5;
inline constexpr int RecordBookRecords = 2000;

struct RecordBookEntry {
  static constexpr int RecordLength = 30;
  int16_t Value = 0;
  std::string Holder;  // the holder's short name, 10
  std::string Team;    // team abbreviation, 3
  std::string Date;    // date or season, 12
  bool operator==(const RecordBookEntry&) const = default;
};

template <class IO>
void Fields(IO& io, RecordBookEntry& r) {
  io.I16(0, r.Value);
  io.Text(2, 10, r.Holder);
  io.Text(12, 3, r.Team);
  io.Text(15, 12, r.Date);
}

using RecordBookTable = OneBased<OneBased<RecordBookEntry, RecordRanks>, RecordCategoryCount>;

struct RecordBookState {
  RecordBookTable RecordBook;  // [category][rank]
  OneBased<std::string, RecordCategoryCount> RecordCategoryNames;
  // The folder of "RECORDS": the league folder or the all-time records' folder.
  std::string RecordBookFolder;
};

extern RecordBookState RecordBooks;

// The record of a category's rank: categories 1 to 200 in records 1 to 1000, 201 to 400 in
// records 1001 to 2000, rank by rank.
int64_t RecordBookRecordNumber(int category, int rank);
// Sets RecordCategoryNames.
void SetRecordCategoryNames();
// Sets the category names and reads the book from RecordBookFolder. A file that cannot be read
// is reported by name, the book in memory stays as it was and the result is false.
bool LoadRecordBook();
// Writes the book to RecordBookFolder; does nothing when that folder name is 3 characters or
// shorter (no folder chosen). False (after telling the user) when the file could not be written.
// With `asRead`, the book as LoadRecordBook read it from that same file just before, an entry
// still as read and whole in the file is not written again: its bytes would stay as they are.
bool SaveRecordBook(const RecordBookTable* asRead = nullptr);

}  // namespace gv
