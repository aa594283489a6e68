// Reading the league's record book ("RECORDS") as a game's posting and the records window do:
// the file is the one the program's own writer made of a book with a few entries, edited by
// the input (see EditedFile), or the input's bytes as they are. The reader writes nothing.
#include <string>

#include "FuzzSupport.h"
#include "league/DataTree.h"
#include "league/RecordBook.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"

namespace {

std::string& Written() {
  static std::string bytes;
  return bytes;
}

void WriteBook() {
  using namespace gv;
  Folders.LeagueFolder = fuzz::LeagueFolder;
  RecordBooks.RecordBookFolder = fuzz::LeagueFolder;
  for (int c : {1, 77, 200, 201, 350, 400})
    for (int r = 1; r <= RecordRanks; ++r) {
      RecordBookEntry& e = RecordBooks.RecordBook[c][r];
      e.Value = static_cast<int16_t>(500 - 10 * r + c);
      e.Holder = "Holder " + std::to_string(r);
      e.Team = "HBV";
      e.Date = "Week " + std::to_string(c % 17 + 1);
    }
  if (!SaveRecordBook()) fuzz::Fail("the seed record book could not be written");
  Written() = ReadFileBytes(LeagueFilePath(RecordBookFileName)).value_or("");
}

const bool kSetUp = gv::fuzz::AtSetUp(WriteBook);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput(fuzz::Reset::FoldersOnly);
  Folders.LeagueFolder = fuzz::LeagueFolder;
  RecordBooks.RecordBookFolder = fuzz::LeagueFolder;
  const std::string book = fuzz::EditedFile(Written(), data, size);
  fuzz::PutLeagueFile(RecordBookFileName, book);

  const bool read = LoadRecordBook();
  fuzz::Note(read ? "read" : "refused");
  if (read) {
    for (int c = 1; c <= RecordCategoryCount; ++c)
      for (int r = 1; r <= RecordRanks; ++r) {
        const RecordBookEntry& e = RecordBooks.RecordBook[c][r];
        GV_FUZZ_CHECK(e.Holder.size() <= 10 && e.Team.size() <= 3 && e.Date.size() <= 12, "an entry's text is too long");
      }
  }
  GV_FUZZ_CHECK(ReadFileBytes(LeagueFilePath(RecordBookFileName)).value_or("") == book, "the reader changed the record book");
  return 0;
}
