// An encyclopedia's files as the encyclopedia window reads them: the seasons list counted from
// the player file and the team file, then the careers built from the player file and loaded
// back (the "Rebuild" after seasons were added). The player file and the team file are the
// input's two parts (a part left out is a missing file). Whatever they hold, the counts stay
// inside the files' records and nothing but the two career files is written.
#include <algorithm>
#include <string>

#include "FuzzSupport.h"
#include "history/EncyclopediaCareers.h"
#include "history/EncyclopediaFiles.h"
#include "history/EncyclopediaState.h"
#include "league/ProgramSettings.h"
#include "mainwindow/MainScreenState.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace {

constexpr const char* BookName = "Fuzz Book";

}  // namespace

namespace gv::fuzz {
// The encyclopedia "Fuzz Book" in the data tree, slot 1 and the current one.
void UseFuzzEncyclopedia() {
  SharedScreen.EncyclopediaFolder = "C:\\tolvenmark-data\\football";
  for (int k = 1; k <= EncyclopediaSlots; ++k)
    ProgramSettings.EncyclopediaNames[k] = PadField("Book " + std::to_string(k), EncyclopediaNameWidth);
  ProgramSettings.EncyclopediaNames[1] = PadField(BookName, EncyclopediaNameWidth);
  ProgramSettings.CurrentEncyclopedia = 1;
  ProgramSettings.EncyclopediaMaxRecord = 3;
}
}  // namespace gv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput();
  fuzz::UseFuzzEncyclopedia();
  const auto parts = fuzz::SplitInput(data, size, 2);
  const char* suffixes[] = {"", EncyclopediaTeamSuffix};
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (parts[i]) fuzz::PutDriveFile(EncyclopediaFilePath(suffixes[i]), *parts[i]);
  const int64_t groups = parts[0] ? EncyclopediaGroupCount(static_cast<int64_t>(parts[0]->size())) : 0;
  const int64_t teams = parts[1] ? EncyclopediaTeamCount(static_cast<int64_t>(parts[1]->size())) : 0;
  const auto before = fuzz::ChangedOnDrive();

  BuildSeasonsIncludedList();
  int64_t players = 0, teamSeasons = 0;
  for (int year = EncyclopediaFirstYear; year <= EncyclopediaLastYear; ++year) {
    players += Encyclopedia.EncyclopediaPlayersPerYear[year];
    teamSeasons += Encyclopedia.EncyclopediaTeamsPerYear[year];
  }
  GV_FUZZ_CHECK(players >= 0 && players <= groups, std::to_string(players) + " player seasons counted");
  GV_FUZZ_CHECK(teamSeasons >= 0 && teamSeasons <= teams, std::to_string(teamSeasons) + " team seasons counted");

  BuildCareerEnc();
  for (int pass : {1, 2}) {
    GV_FUZZ_CHECK(Careers.CareerRecordCount[pass] >= 0 && Careers.CareerRecordCount[pass] <= groups,
                  std::to_string(Careers.CareerRecordCount[pass]) + " careers in table " + std::to_string(pass));
  }
  LoadCareerData();

  const std::string folder = "tolvenmark-data/football/";
  for (const std::string& changed : fuzz::ChangedOnDrive()) {
    const bool before_ = std::find(before.begin(), before.end(), changed) != before.end();
    GV_FUZZ_CHECK(before_ || changed == folder + BookName + "-Career-TOT" || changed == folder + BookName + "-Career-ABBREV",
                  "reading the encyclopedia changed " + changed);
  }
  return 0;
}
