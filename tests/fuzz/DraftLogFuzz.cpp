// The draft files as the draft reads them: "DraftLog" (the draft state) and "DraftLogText"
// (the rounds' pick texts) loaded with the league, then the draft order window opened on the
// state (its own read of the state record), its grid drawn and printed, and "Continue Draft"
// run on it (up to the first pick of a human general manager, or through the computer's
// picks). Each file is the one the draft's own writer saved for a seven-round draft of the
// demo league with human general managers and the first round made, edited by the
// input's part for it (see EditedFile; a part left out is the file as written). Whatever they
// hold, the grid stays inside the draft's rounds and pick slots and nothing is written
// outside the league folder.
#include <string>

#include "FuzzSupport.h"
#include "draft/DraftOrderWindow.h"
#include "draft/DraftWindow.h"
#include "draft/DraftSettings.h"
#include "league/DraftLog.h"
#include "league/LeagueState.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Paths.h"

namespace {

std::string& Written(int file) {
  static std::string files[2];
  return files[file];
}

void WriteDraft() {
  using namespace gv;
  OpenActiveLeague();
  LoadDraftLog();
  DraftFields::Rounds() = 7;
  DraftFields::DraftStyle() = 1;
  for (int r = 1; r <= 7; ++r)
    for (int s = 1; s <= gv::fuzz::LeagueTeams; ++s) {
      DraftFields::DraftPickOwners(s, r) = static_cast<uint8_t>(s);
      DraftFields::DraftPicksMade(s, r) = r == 1 ? 1 : 0;
    }
  for (int t = 1; t <= gv::fuzz::LeagueTeams; ++t) DraftFields::DraftGmTypes(t) = 0;
  if (!SaveDraftLog()) fuzz::Fail("the draft log could not be written");
  Written(0) = ReadFileBytes(LeagueFilePath(DraftLogFileName)).value_or("");
  Written(1) = ReadFileBytes(LeagueFilePath(DraftLogTextFileName)).value_or("");
}

const bool kSetUp = gv::fuzz::AtSetUp(WriteDraft);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  fuzz::StartInput();
  OpenActiveLeague();
  const auto parts = fuzz::SplitInput(data, size, 2);
  const char* names[] = {DraftLogFileName, DraftLogTextFileName};
  for (int i = 0; i < 2; ++i) {
    const std::string& edits = parts[static_cast<std::size_t>(i)].value_or("");
    fuzz::PutLeagueFile(names[i], fuzz::EditedFile(Written(i), reinterpret_cast<const uint8_t*>(edits.data()), edits.size()));
  }

  LoadDraftLog();
  DraftOrderActivate();
  const GridData& grid = DraftOrderWindow.Grid;
  GV_FUZZ_CHECK(grid.Rows() >= 1 && grid.Rows() <= 193, std::to_string(grid.Rows()) + " grid rows");
  GV_FUZZ_CHECK(grid.Cols() >= 1 && grid.Cols() <= 51, std::to_string(grid.Cols()) + " grid columns");
  DraftOrderPrint();
  ContinueDraft();

  for (const std::string& changed : fuzz::ChangedOnDrive())
    GV_FUZZ_CHECK(fuzz::InLeagueFolder(changed), "reading the draft files changed " + changed);
  return 0;
}
