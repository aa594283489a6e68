// Reading the league's playoff brackets ("PLAYOFFS") as the playoff window and a resumed
// playoff game do: the file is the one the program's own writer made of a seeded first
// bracket, edited by the input (see EditedFile), or the input's bytes as they are. The reader
// writes nothing, and the bracket it leaves current is one of the five.
#include <string>

#include "FuzzSupport.h"
#include "league/DataTree.h"
#include "league/Playoffs.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"

namespace {

std::string& Written() {
  static std::string bytes;
  return bytes;
}

void WriteBrackets() {
  using namespace gv;
  Folders.LeagueFolder = fuzz::LeagueFolder;
  PlayoffBracket& b = Playoffs.PlayoffBrackets[1];
  for (int s = 1; s <= 4; ++s) b.SeededTeams[s] = static_cast<uint8_t>(s);
  b.HomeTeams[1] = 1;
  b.VisitingTeams[1] = 4;
  b.HomeTeams[2] = 2;
  b.VisitingTeams[2] = 3;
  b.HomeScores[1] = 24;
  b.VisitorScores[1] = 10;
  b.HomeTeams[9] = 1;
  b.ReseedDefaultMarker = PlayoffMarkerDone;
  b.SeedListsMarker = PlayoffMarkerDone;
  b.ReseedBetweenRounds = 1;
  if (!SavePlayoffs()) fuzz::Fail("the seed playoff file could not be written");
  Written() = ReadFileBytes(LeagueFilePath(PlayoffsFileName)).value_or("");
}

const bool kSetUp = gv::fuzz::AtSetUp(WriteBrackets);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput(fuzz::Reset::FoldersOnly);
  Folders.LeagueFolder = fuzz::LeagueFolder;
  Playoffs = PlayoffState{};
  const std::string brackets = fuzz::EditedFile(Written(), data, size);
  fuzz::PutLeagueFile(PlayoffsFileName, brackets);

  LoadPlayoffs();
  GV_FUZZ_CHECK(Playoffs.CurrentPlayoffIndex >= 1 && Playoffs.CurrentPlayoffIndex <= PlayoffBracketCount,
                "bracket " + std::to_string(Playoffs.CurrentPlayoffIndex) + " is current");
  GV_FUZZ_CHECK(ReadFileBytes(LeagueFilePath(PlayoffsFileName)).value_or("") == brackets,
                "the reader changed the playoff file");
  return 0;
}
