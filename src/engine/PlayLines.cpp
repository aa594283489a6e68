/*
 * Keeps line texts and their codes in parallel arrays of the shared Narration state, so a text and
 * its code sit under one index.
 */
#include "engine/PlayLines.h"

#include <algorithm>

#include "narration/NarrationLines.h"

namespace gv {

void RestartNarration() {
  ResetNarrationLines();
  Narration.NarrationLineCodes.Fill(0);
}

void SetNarrationLine(int i, const std::string& text, int32_t code) {
  i = std::clamp(i, 1, NarrationLineCapacity);
  Narration.NarrationLines[i] = text;
  Narration.NarrationLineCodes[i] = static_cast<int16_t>(code);
  Narration.NarrationLineCount = static_cast<int16_t>(std::max<int>(Narration.NarrationLineCount, i));
}

int AddNarrationLine(const std::string& text, int32_t code) {
  const int line = OpenNarrationLine(text);
  Narration.NarrationLineCodes[line] = static_cast<int16_t>(code);
  return line;
}

}  // namespace gv
