#include "league/ChangeSaves.h"

#include "league/DataTree.h"
#include "platform/HeldMessages.h"
#include "platform/Journal.h"
#include "platform/Paths.h"

namespace gv {

OneSaveOutcome SaveAsOne(const std::function<bool()>& writes) {
  // A write that failed before this save (another command's) is no reason of its failure; but
  // a step this save is part of (a league being built) still finds its earlier failure after a
  // save that succeeded, so the step is not taken for whole.
  const FailedWrite earlier = FirstFailedWrite();
  ForgetFailedWrite();
  OneSaveOutcome outcome;
  MessagesHeld held;
  SaveTransaction save(Folders.LeagueFolder);
  if (writes()) {
    outcome.saved = save.Commit();
  } else {
    save.Rollback();
  }
  outcome.leftAsBefore = save.LeftAsBefore();
  outcome.failedFiles = save.FailedFiles();
  held.Release();
  if (outcome.saved) {
    held.Held().ShowHeld();
    if (!earlier.hostPath.empty() && FirstFailedWrite().hostPath.empty()) NoteFailedWrite(earlier.hostPath, earlier.error);
  } else {
    outcome.heldWarning = held.Held().LastWarning();
  }
  return outcome;
}

bool SaveAsOneOrTell(const std::function<bool(std::string& stepSaid)>& writes, const OneSaveFailureText& text,
                     bool* leftAsBefore) {
  std::string stepSaid;
  const OneSaveOutcome outcome = SaveAsOne([&] { return writes(stepSaid); });
  if (leftAsBefore != nullptr) *leftAsBefore = outcome.leftAsBefore;
  if (outcome.saved) return true;
  if (stepSaid.empty() && text.heldWarningSays) stepSaid = outcome.heldWarning;
  ShowMessage(text.lead + FailedSaveTale(outcome.failedFiles, outcome.leftAsBefore, stepSaid, text.asBefore,
                                         text.whoseFiles),
              text.title, MsgButtons::Ok, text.icon);
  return false;
}

bool SaveFileChange(const std::function<bool()>& save, const std::function<void()>& reload, const std::string& subject,
                    const std::string& asItWas, const std::function<std::string()>& saysWhatItHolds) {
  ForgetFailedWrite();
  if (save()) return true;
  // A refusal that names its reason itself has told the user; a failed write is told here.
  std::string what = FailedWriteText(Folders.LeagueFolder);
  // A rollback the full disk did not let finish leaves the save's journal behind it.
  const bool asBefore = !FileExists(JournalWinPath(Folders.LeagueFolder));
  reload();  // memory follows the file
  if (what.empty()) return false;
  what[0] = 'T';
  const std::string rolledBack =
      saysWhatItHolds ? saysWhatItHolds() : "The change was not saved: " + subject + " " + asItWas + ".";
  ShowMessage(what + (asBefore ? ". " + rolledBack
                               : ". The change was not saved, and " + subject +
                                     " could not be put back yet: that is done at the next save that finds room, or "
                                     "when the league is next opened."),
              "File Not Saved", MsgButtons::Ok, MsgIcon::Exclamation);
  return false;
}

}  // namespace gv
