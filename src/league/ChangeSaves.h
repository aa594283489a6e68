#pragma once
// The saves a user's change runs as one step: all of its writes or none, told once.
#include <functional>
#include <string>

#include "platform/Services.h"

namespace gv {

// How a save run as one ended (SaveAsOne).
struct OneSaveOutcome {
  bool saved = false;
  // After a failure: true when every file is back as it was (SaveTransaction::LeftAsBefore).
  bool leftAsBefore = true;
  // The files whose write or sync failed, each with why (SaveTransaction::FailedFiles).
  std::string failedFiles;
  // The last warning a write showed while the messages were held: a step's own word on what
  // failed; empty when none.
  std::string heldWarning;
};

// Runs `writes` in the league folder as one save, with the messages held: the saves inside
// tell nothing themselves. A save whose writes succeed is committed and the held messages are
// shown; one whose writes fail (or whose commit fails) is rolled back and the held messages
// dropped, for the caller to tell the failure once.
OneSaveOutcome SaveAsOne(const std::function<bool()>& writes);

// The one message of a failed SaveAsOneOrTell: `lead` then FailedSaveTale's words, under
// `title` with `icon`.
struct OneSaveFailureText {
  std::string lead;
  std::string asBefore;
  std::string whoseFiles;
  std::string title;
  MsgIcon icon = MsgIcon::Exclamation;
  // True when the warning a write showed says what stopped the save, where no file failed and
  // the writes said nothing themselves.
  bool heldWarningSays = true;
};

// SaveAsOne, telling a failure once with `text`. `writes` may set its argument to its own
// word on a failure that was not a write. True when saved; `leftAsBefore`, when given, gets
// whether a failed save left every file as it was.
bool SaveAsOneOrTell(const std::function<bool(std::string& stepSaid)>& writes, const OneSaveFailureText& text,
                     bool* leftAsBefore = nullptr);

// Runs `save`, one file's save of a change, and tells a failed write once: the file and why,
// and that `subject` ("the rules") `asItWas` ("are as they were"), or could not be put back
// yet; `saysWhatItHolds`, when given, says instead what the file holds after a rollback.
// `reload` then makes memory follow the file. True when saved; a refusal that names its
// reason itself is not told again.
bool SaveFileChange(const std::function<bool()>& save, const std::function<void()>& reload, const std::string& subject,
                    const std::string& asItWas, const std::function<std::string()>& saysWhatItHolds = {});

}  // namespace gv
