#pragma once
// The message boxes the league-tool windows share: a question that changes the league asks
// with Yes and No, the critical icon and the question itself as title; a finished command
// is reported in an OK box titled with its own text.
#include <string>

namespace gv {

// True when the user answered Yes.
bool AskBeforeChange(const std::string& question);
void ReportDone(const std::string& text);

}  // namespace gv
