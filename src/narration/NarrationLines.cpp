#include "narration/NarrationLines.h"

#include <algorithm>

#include "narration/NarrationHelpers.h"

namespace gv {

NarrationState Narration;

void ResetNarrationLines() {
  NarrationState& n = Narration;
  n.NarrationLineCount = 0;
  n.NarrationFirstLine = 1;
  // Emptied in place: copying an empty text over each of the hundred lines cost more. Four
  // lines a pass: the loop's own count and test cost as much as emptying a line.
#pragma GCC unroll 4
  for (std::string& line : n.NarrationLines) line.clear();
  n.NarrationLineSound.Fill(0);
  n.NarrationLineCrowdCue.Fill(0);
  n.NarrationLineVolume.Fill(0.0);
}

namespace {

// The line a writer stores at: the count, held inside the buffer.
int CurrentLineNumber() {
  NarrationState& n = Narration;
  n.NarrationLineCount = static_cast<int16_t>(std::clamp<int>(n.NarrationLineCount, 1, NarrationLineCapacity));
  return n.NarrationLineCount;
}

}  // namespace

int OpenNarrationLine(std::string_view text) {
  NarrationState& n = Narration;
  if (n.NarrationLineCount < NarrationLineCapacity) ++n.NarrationLineCount;
  const int line = CurrentLineNumber();
  CopyInto(n.NarrationLines[line], text);
  return line;
}

void RewriteNarrationLine(std::string_view text) { CopyInto(Narration.NarrationLines[CurrentLineNumber()], text); }

void ExtendNarrationLine(std::string_view tail) {
  // A count outside the buffer has no current text: the line written to starts empty.
  const int count = Narration.NarrationLineCount;
  std::string& line = Narration.NarrationLines[CurrentLineNumber()];
  if (count < 1 || count > NarrationLineCapacity) line.clear();
  line.append(tail);
}

std::string CurrentLineText() { return std::string(CurrentLineView()); }

std::string_view CurrentLineView() {
  const int line = Narration.NarrationLineCount;
  return line >= 1 && line <= NarrationLineCapacity ? std::string_view(Narration.NarrationLines[line]) : std::string_view();
}

void SetCurrentLineSound(uint8_t code) {
  if (Narration.NarrationLineCount >= 1) Narration.NarrationLineSound[CurrentLineNumber()] = code;
}

void SetCurrentLineCode(int16_t code) {
  if (Narration.NarrationLineCount >= 1) Narration.NarrationLineCodes[CurrentLineNumber()] = code;
}

}  // namespace gv
