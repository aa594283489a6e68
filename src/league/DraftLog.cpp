#include "league/DraftLog.h"

#include <memory>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/TeamFiles.h"
#include "platform/Journal.h"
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
  const std::vector<uint8_t> held = bytes;
  EncodeRecord(r, bytes.data());
  // A record the file already holds as it is is not written again: a pick changes one round of
  // the hundred, and the save (its journal too) stays the size of what changed.
  const int64_t length = static_cast<int64_t>(bytes.size());
  if (bytes == held && file.LengthBytes() >= n * length) return true;
  return file.Write(n, bytes);
}

}  // namespace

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
  DraftLog = *read;
  auto& image = DraftLog.DraftSettings.Image;
  if (image[DraftGmTypesMarkerByte] != DraftGmTypesMarkerDone) {
    image[0] = 0;
    image[5] = 0;
    image[DraftGmTypesMarkerByte] = DraftGmTypesMarkerDone;
  }
}

bool SaveDraftLog() {
  // The state and the round texts are one save: a failure leaves both as they were. A save
  // inside another (a pick) leaves the telling to the outer one.
  const bool outermost = !InSaveTransaction();
  SaveTransaction save(Folders.LeagueFolder);
  std::string notWritten;
  {
    RecordFile state(LeagueFilePath(DraftLogFileName), DraftState::FileRecordLength);
    if (!(state.IsOpen() && WriteImage(state, 1, DraftLog.DraftSettings) && state.Flush())) notWritten = state.Path();
  }
  if (notWritten.empty()) {
    RecordFile text(LeagueFilePath(DraftLogTextFileName), DraftRoundLog::FileRecordLength);
    bool written = text.IsOpen();
    for (int r = 1; written && r <= DraftRounds; ++r) written = WriteImage(text, r, DraftLog.DraftPickTexts[r]);
    if (!(written && text.Flush())) notWritten = text.Path();
  }
  ChDir(Folders.ProgramFolder);
  bool saved = notWritten.empty();
  if (saved) {
    saved = save.Commit();
  } else {
    save.Rollback();
  }
  if (saved || !outermost) return saved;
  const std::string stepSaid = "the draft log " + (notWritten.empty() ? LeagueFilePath(DraftLogFileName) : notWritten) +
                               " could not be written" + WhyNotWritten() + ".";
  ShowMessage("The draft's changes have not been saved: " +
                  FailedSaveTale(save, stepSaid, "The draft log is as it was.", "The draft log's files"),
              "Draft Log", MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

}  // namespace gv
