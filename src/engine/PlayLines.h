#pragma once
// The play routines' writers of narration lines, on the play's line buffer
// (narration/NarrationLines.h): a line at a given number with its code (0 plain, 1 the
// defending side, 99 officials or clock, 100 + side a line naming that side's team).
#include <cstdint>
#include <string>

namespace gv {

// Empties the lines and their codes and sets the count to 0.
void RestartNarration();
// Writes line i (held inside the buffer) and its code; the count becomes at least i.
void SetNarrationLine(int i, const std::string& text, int32_t code);
// Writes the next line (NarrationLineCount + 1) and its code; returns its number.
int AddNarrationLine(const std::string& text, int32_t code);

}  // namespace gv
