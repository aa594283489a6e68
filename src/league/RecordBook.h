#pragma once
// The record book: "RECORDS", five ranked entries for each of 400 categories (not all
// used), in the league folder (league records) or in the data tree (all-time records).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/OneBased.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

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
// Where the entry of a category's rank lies in the file.
inline std::size_t RecordBookEntryOffset(int category, int rank) {
  return static_cast<std::size_t>(RecordBookRecordNumber(category, rank) - 1) * RecordBookEntry::RecordLength;
}

// The book's file held open for an update: LoadRecordBook reads it once into `Records` (the
// bytes of its 2000 records, zero bytes past the end of the file) and SaveRecordBookChanges
// encodes the changed entries over those bytes and writes them back through the same opening,
// so an update opens and reads the file once and writes it at most once.
struct RecordBookBytes {
  std::optional<RecordFile> File;
  std::vector<uint8_t> Records;
};
// A set of the book's entries: for each category (index 1..400), bit r for rank r.
using RecordEntrySet = OneBased<uint8_t, RecordCategoryCount>;

// Sets the category names and reads the book from RecordBookFolder. A file that cannot be read
// is reported by name, the book in memory stays as it was and the result is false. With
// `asRead`, hands back the bytes it decoded the book from and the file still open.
bool LoadRecordBook(RecordBookBytes* asRead = nullptr);
// Writes the book to RecordBookFolder; does nothing when that folder name is 3 characters or
// shorter (no folder chosen). False (after telling the user) when the file could not be written.
[[nodiscard]] bool SaveRecordBook();
// Saves the book as SaveRecordBook would leave the file, given `asRead`, what LoadRecordBook
// read from that same file just before, and the entries changed since then: the changed
// entries, and every entry whose record the file does not hold whole, are encoded over the
// bytes read, and those bytes go back to the file in one write when any of them changed (the
// others are the file's own bytes, so they stay as they are).
[[nodiscard]] bool SaveRecordBookChanges(RecordBookBytes& asRead, const RecordEntrySet& changed);

}  // namespace gv
