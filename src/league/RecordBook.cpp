#include "league/RecordBook.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueFileContents.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

RecordBookState RecordBooks;

GV_RECORD_FIELDS(RecordBookEntry)

namespace {

constexpr const char* PlayerCategoryNames[] = {
    "Rushing Att",    "Rushing Yards",   "Rushing TDs",    "Rushing Long",    "Rushing 10+",    "Rushing FDs",
    "Fumbles",        "Fumble Rec",      "Fumble TD",      "Total Off",       "Total Ret",      "Touchdowns",
    "Kicker Pts",     "Receptions",      "Rec Yards",      "Rec Long",        "Rec TDs",        "Rec 25+",
    "Rec FDs",        "Drops",           "Catch Att",      "Receiving RAC",   "Off Mistakes",   "Passing Att",
    "Passing Comp",   "Passing Yds",     "Passing Int",    "Passing Long",    "Passing TD",     "Passing Sacks",
    "Bad Throws",     "Punt Returns",    "Punt Ret Yards", "Fair Catches",    "Punt Ret Long",  "Punt Ret TD",
    "Kick Returns",   "Kick Ret Yards",  "Kick Ret Long",  "Kick Ret TD",     "Extra Pt Att",   "Extra Pt Made",
    "Field Goal Att", "Field Goal Made", "Field Goal Long", "Field Goal 40+", "Field Goal 50+", "Interceptions",
    "Int Ret Yards",  "Int Long",        "Int TDs",        "Tackles",         "Sacks",          "Sack Yards",
    "Stuffs",         "Stuff Yards",     "Deflections",    "Hurries",         "Safeties",       "Punts",
    "Punt Yards",     "Punts Blocked",   "Punt Long"};
static_assert(std::size(PlayerCategoryNames) == 63);

struct Named {
  int category;
  const char* name;
};
constexpr Named TeamCategoryNames[] = {
    {201, "Wins"},          {202, "Losses"},            {203, "Points"},           {204, "Pass Attempts"},
    {205, "Pass Completions"}, {206, "Pass Interceptions"}, {207, "Pass Tds"},      {208, "Pass Sacked"},
    {209, "Passing Yards"}, {210, "Rushing Attempts"},  {212, "Rushing Yards"},    {213, "Rushing Tds"},
    {214, "Turnovers"},     {215, "First Downs"},       {216, "Punt Returns"},     {217, "Punt Return Yards"},
    {219, "Kick Returns"},  {220, "Kick Return Yards"}, {224, "Punts"},            {225, "Punt Yards"},
    {226, "Interceptions"}, {229, "Fumbles"},           {230, "Field Goal Att"},   {231, "Field Goal Made"},
    {233, "Extra Point Att"}, {234, "Extra Points Made"}, {237, "Penalties"},      {238, "Penalty Yards"}};
constexpr const char* FewestOppNames[] = {"Fewest Opp Points",     "Fewest Opp Pass Att",  "Fewest Opp Pass Comp",
                                          "Fewest Opp Pass Yards", "Fewest Opp Rush Att",  "Fewest Opp Rush Yards",
                                          "Fewest Opp Rush Tds",   "Fewest Opp First Downs"};

std::string RecordBookPath() {
  const std::string& folder = RecordBooks.RecordBookFolder;
  return EndsWith(folder, "\\") ? folder + RecordBookFileName : folder + "\\" + RecordBookFileName;
}

// A text field of an entry as the record codec reads it (without trailing blanks and zero
// bytes), put in place only when the entry does not hold it already: the book is read again
// for every game, and nearly all of its entries hold what they held the last time.
void DecodeEntryText(const uint8_t* field, std::size_t width, std::string& text) {
  const std::size_t n = StoredTextLength(field, width);
  if (text.size() != n || std::memcmp(text.data(), field, n) != 0) text.assign(reinterpret_cast<const char*>(field), n);
}

// Decodes an entry as DecodeRecord does. Near half a book's entries were never filled and are
// zero bytes, which read as an empty entry: those are told by one comparison instead of field
// by field.
void DecodeEntry(const uint8_t* bytes, RecordBookEntry& entry) {
  static constexpr std::array<uint8_t, RecordBookEntry::RecordLength> NeverFilled{};
  if (std::memcmp(bytes, NeverFilled.data(), NeverFilled.size()) != 0) {
    entry.Value = static_cast<int16_t>(static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)));
    DecodeEntryText(bytes + 2, 10, entry.Holder);
    DecodeEntryText(bytes + 12, 3, entry.Team);
    DecodeEntryText(bytes + 15, 12, entry.Date);
    return;
  }
  entry.Value = 0;
  entry.Holder.clear();
  entry.Team.clear();
  entry.Date.clear();
}

}  // namespace

int64_t RecordBookRecordNumber(int category, int rank) {
  if (category <= 200) return int64_t{rank - 1} * 200 + category;
  return 1000 + int64_t{rank - 1} * 200 + category - 200;
}

namespace {

using CategoryNameTable = OneBased<std::string, RecordCategoryCount>;

CategoryNameTable BuildCategoryNames() {
  CategoryNameTable names;
  for (int i = 0; i < 63; ++i) {
    names[1 + i] = PlayerCategoryNames[i];
    names[101 + i] = PlayerCategoryNames[i];
  }
  for (const Named& n : TeamCategoryNames) names[n.category] = n.name;
  // Opponents' team records: "Opp " and the name of the category 47 below, where it has one.
  for (int k = 250; k <= 290; ++k)
    if (!names[k - 47].empty()) names[k] = "Opp " + names[k - 47];
  for (int i = 0; i < 8; ++i) names[291 + i] = FewestOppNames[i];
  // Season team records carry the names of 201 to 250.
  for (int k = 301; k <= 350; ++k) names[k] = names[k - 100];
  return names;
}

}  // namespace

void SetRecordCategoryNames() {
  // The names never change: they are built once, and a load puts back only a name that is
  // not already in place, where building them each time made 400 texts again.
  static const CategoryNameTable built = BuildCategoryNames();
  auto& names = RecordBooks.RecordCategoryNames;
  for (int c = 1; c <= RecordCategoryCount; ++c)
    if (names[c] != built[c]) names[c] = built[c];
}

bool LoadRecordBook(RecordBookBytes* asRead) {
  SetRecordCategoryNames();
  const std::string path = RecordBookPath();
  {
    // The whole book in one read, as one record of all its entries: what lies past the end of
    // the file reads as zero bytes, as a record read on its own would. The entries are decoded
    // where the file's bytes are held, not from a copy.
    std::optional<RecordFile> opened;
    std::optional<RecordFile>& held = asRead != nullptr ? asRead->File : opened;
    RecordFile& file = held.emplace(path, RecordBookRecords * RecordBookEntry::RecordLength);
    if (!file.IsOpen()) {
      ShowMessage("The record book " + path + " could not be read" + WhyNotRead(path) + ". The records were left as they were.",
                  "Record Book", MsgButtons::Ok, MsgIcon::Exclamation);
      held.reset();
      ChDir(Folders.ProgramFolder);
      return false;
    }
    const uint8_t* bytes = file.View(1);
    // A book the writers did not write (random bytes, another program's file) is named and
    // left as it is: taken in, the next game would write its records over it.
    // (Its entries' texts are what tell: a partial last record, or bytes past the book, are
    // kept as they are by its writers.)
    const int64_t length = std::min<int64_t>(file.LengthBytes(), file.RecordLength());
    bool asWritten = true;
    for (int64_t at = 0; asWritten && at + RecordBookEntry::RecordLength <= length; at += RecordBookEntry::RecordLength)
      asWritten = StoredTextAsWritten(bytes + at + 2, 10) && StoredTextAsWritten(bytes + at + 12, 3) &&
                  StoredTextAsWritten(bytes + at + 15, 12);
    if (!asWritten) {
      ShowMessage("The record book " + path +
                      " is damaged: it holds what no record book holds. It was left as it is, and no record was "
                      "entered in it.",
                  "Record Book", MsgButtons::Ok, MsgIcon::Exclamation);
      held.reset();
      ChDir(Folders.ProgramFolder);
      return false;
    }
    for (int c = 1; c <= RecordCategoryCount; ++c)
      for (int r = 1; r <= RecordRanks; ++r)
        DecodeEntry(bytes + RecordBookEntryOffset(c, r), RecordBooks.RecordBook[c][r]);
    if (asRead != nullptr) asRead->Records.assign(bytes, bytes + file.RecordLength());
  }
  ChDir(Folders.ProgramFolder);
  return true;
}

namespace {

// Puts the writes in the file; tells the user when the book could not be written.
bool FinishSave(RecordFile& file, bool ok, const std::string& path) {
  ok = ok && !file.WriteFailed() && file.Flush();
  if (!ok)
    ShowMessage("The record book " + path + " could not be written" + WhyNotWritten() +
                    ". The new records have not been saved.",
                "Record Book", MsgButtons::Ok, MsgIcon::Exclamation);
  return ok;
}

}  // namespace

bool SaveRecordBook() {
  if (RecordBooks.RecordBookFolder.size() <= 3) return true;
  ForgetFailedWrite();
  const std::string path = RecordBookPath();
  RecordFile file(path, RecordBookEntry::RecordLength);
  bool ok = file.IsOpen();
  for (int c = 1; ok && c <= RecordCategoryCount; ++c)
    for (int r = 1; ok && r <= RecordRanks; ++r) ok = file.WriteRecord(RecordBookRecordNumber(c, r), RecordBooks.RecordBook[c][r]);
  return FinishSave(file, ok, path);
}

bool SaveRecordBookChanges(RecordBookBytes& asRead, const RecordEntrySet& changed) {
  if (RecordBooks.RecordBookFolder.size() <= 3) return true;
  ForgetFailedWrite();
  if (!asRead.File.has_value() ||
      asRead.Records.size() != static_cast<std::size_t>(RecordBookRecords) * RecordBookEntry::RecordLength)
    return SaveRecordBook();
  RecordFile& file = *asRead.File;
  // A record the file does not hold whole is written whatever its entry, as a full save
  // would; of the others only the changed entries can differ from the bytes read.
  const int64_t wholeRecords = file.LengthBytes() / RecordBookEntry::RecordLength;
  bool differs = false;
  std::array<uint8_t, RecordBookEntry::RecordLength> old;
  for (int c = 1; c <= RecordCategoryCount; ++c)
    for (int r = 1; r <= RecordRanks; ++r) {
      const int64_t n = RecordBookRecordNumber(c, r);
      const bool whole = n <= wholeRecords;
      if (whole && (changed[c] >> r & 1U) == 0) continue;
      uint8_t* bytes = asRead.Records.data() + RecordBookEntryOffset(c, r);
      std::memcpy(old.data(), bytes, old.size());
      EncodeRecord(RecordBooks.RecordBook[c][r], bytes);
      differs = differs || !whole || std::memcmp(bytes, old.data(), old.size()) != 0;
    }
  // The unchanged records among the bytes are the file's own, so writing the book in one piece
  // leaves them as they are.
  const bool ok = !differs || file.Write(1, asRead.Records.data());
  return FinishSave(file, ok, file.Path());
}

}  // namespace gv
