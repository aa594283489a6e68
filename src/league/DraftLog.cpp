#include "league/DraftLog.h"

#include <memory>
#include <string>
#include <vector>

#include "draft/DraftSettings.h"
#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/TeamFiles.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"

namespace gv {

DraftLogState DraftLog;

GV_RECORD_FIELDS(DraftState)
GV_RECORD_FIELDS(DraftRoundLog)

namespace {

void ReportDraftFile(const std::string& path, const std::string& what) {
  ShowMessage("The draft log " + path + " could not be " + what, "Draft Log", MsgButtons::Ok, MsgIcon::Exclamation);
}

template <class R>
bool WriteImage(RecordFile& file, int64_t n, const R& r) {
  std::vector<uint8_t> bytes = file.Read(n);
  EncodeRecord(r, bytes.data());
  return file.Write(n, bytes);
}

}  // namespace

void LimitDraftState(DraftState& state) {
  auto& image = state.Image;
  // The run and the order grid count rounds up to the stored number and index their tables
  // by it, so a number past the tables' rounds would send them outside the tables.
  uint8_t& rounds = image[DraftFields::RoundsByte];
  if (rounds > DraftRoundLimit) rounds = DraftRoundLimit;
  // A pick's owner is a team number; one that names no team owns no pick.
  for (int s = 1; s <= DraftSlotLimit; ++s)
    for (int r = 1; r <= DraftRoundLimit; ++r) {
      uint8_t& owner = image[static_cast<std::size_t>(DraftFields::DraftPickOwnersByte + (s - 1) * DraftRoundLimit + r - 1)];
      if (owner > MaxTeamNumber) owner = 0;
    }
}

void LoadDraftLog() {
  const std::string statePath = LeagueFilePath(DraftLogFileName);
  const std::string textPath = LeagueFilePath(DraftLogTextFileName);
  // Read into a copy first, so a file that cannot be read changes nothing.
  auto read = std::make_unique<DraftLogState>();
  {
    RecordFile state(statePath, DraftState::FileRecordLength);
    RecordFile text(textPath, DraftRoundLog::FileRecordLength);
    for (const RecordFile* f : {&state, &text}) {
      if (!f->IsOpen()) {
        ReportDraftFile(f->Path(), "read. The draft log was left as it was.");
        ChDir(Folders.ProgramFolder);
        return;
      }
    }
    state.ReadRecord(1, read->DraftSettings);
    for (int r = 1; r <= DraftRounds; ++r) text.ReadRecord(r, read->DraftPickTexts[r]);
  }
  ChDir(Folders.ProgramFolder);
  LimitDraftState(read->DraftSettings);
  DraftLog = *read;
  auto& image = DraftLog.DraftSettings.Image;
  if (image[DraftGmTypesMarkerByte] != DraftGmTypesMarkerDone) {
    image[0] = 0;
    image[5] = 0;
    image[DraftGmTypesMarkerByte] = DraftGmTypesMarkerDone;
  }
}

bool SaveDraftLog() {
  bool ok = true;
  {
    RecordFile state(LeagueFilePath(DraftLogFileName), DraftState::FileRecordLength);
    const bool written = state.IsOpen() && WriteImage(state, 1, DraftLog.DraftSettings) && state.Flush();
    if (!written) ReportDraftFile(state.Path(), "written. The draft's changes have not been saved.");
    ok = ok && written;
  }
  {
    RecordFile text(LeagueFilePath(DraftLogTextFileName), DraftRoundLog::FileRecordLength);
    bool written = text.IsOpen();
    for (int r = 1; written && r <= DraftRounds; ++r) written = WriteImage(text, r, DraftLog.DraftPickTexts[r]);
    written = written && text.Flush();
    if (!written) ReportDraftFile(text.Path(), "written. The draft's changes have not been saved.");
    ok = ok && written;
  }
  ChDir(Folders.ProgramFolder);
  return ok;
}

}  // namespace gv
