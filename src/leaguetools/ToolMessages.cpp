/*
 * Puts both boxes up through ShowMessage; any answer other than Yes makes AskBeforeChange return
 * false.
 */
#include "leaguetools/ToolMessages.h"

#include "platform/Services.h"

namespace gv {

bool AskBeforeChange(const std::string& question) {
  return ShowMessage(question, question, MsgButtons::YesNo, MsgIcon::Critical) == MsgAnswer::Yes;
}

void ReportDone(const std::string& text) { ShowMessage(text, text, MsgButtons::Ok); }

}  // namespace gv
