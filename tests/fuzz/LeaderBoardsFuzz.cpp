// Reading the league's leader boards ("FbLeaders") as a game's posting does, then ordering
// every category: the file is the one the program's own writer made of boards with a few
// leaders, edited by the input (see EditedFile), or the input's bytes as they are. The reader
// writes nothing.
#include <string>

#include "FuzzSupport.h"
#include "league/DataTree.h"
#include "platform/Paths.h"
#include "stats/LeaderBoards.h"

namespace {

std::string& Written() {
  static std::string bytes;
  return bytes;
}

void WriteBoards() {
  using namespace gv;
  Folders.LeagueFolder = fuzz::LeagueFolder;
  LeaderBoardsRecord& b = Leaders.LeaderBoards;
  b.InitMarker = 'c';
  for (int k = 0; k < LeaderCategoryCount; ++k)
    for (int place = 1; place <= LeaderPlaces; ++place) {
      const int e = LeaderEntry(place, k);
      const bool filled = k < LeaderCategoriesUsed && place <= 3;
      b.PlayerNames[e] = filled ? "Player " + std::to_string(place) : "";
      b.TeamCodes[e] = filled ? "HBV" : "0";
      b.Values[e] = static_cast<int16_t>(filled ? 100 * (4 - place) + k : 0);
      b.RosterSlots[e] = static_cast<uint8_t>(filled ? place + 10 : 0);
      b.TeamNumbers[e] = static_cast<int16_t>(filled ? 1 + place % 4 : 0);
    }
  if (!SaveLeaderBoards()) fuzz::Fail("the seed leader boards could not be written");
  Written() = ReadFileBytes(LeaderBoardsPath()).value_or("");
}

const bool kSetUp = gv::fuzz::AtSetUp(WriteBoards);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput(fuzz::Reset::FoldersOnly);
  Folders.LeagueFolder = fuzz::LeagueFolder;
  const std::string boards = fuzz::EditedFile(Written(), data, size);
  fuzz::PutLeagueFile(LeaderBoardsFileName, boards);

  const bool read = LoadLeaderBoards();
  fuzz::Note(read ? "read" : "refused");
  if (read)
    for (int k = 0; k < LeaderCategoryCount; ++k) SortLeaderBoardCategory(k);
  GV_FUZZ_CHECK(ReadFileBytes(LeaderBoardsPath()).value_or("") == boards, "the reader changed the leader boards");
  return 0;
}
