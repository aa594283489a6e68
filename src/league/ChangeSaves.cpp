#include "league/ChangeSaves.h"

#include "league/DataTree.h"
#include "platform/HeldMessages.h"
#include "platform/Journal.h"

namespace gv {

OneSaveOutcome SaveAsOne(const std::function<bool()>& writes) {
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

}  // namespace gv
