// Writes the default phrase file the program ships: the built-in phrase table, every
// variant of a category holding its default text. Usage: gridvane_phrases <output file>...
#include <cstdio>
#include <fstream>
#include <string>

#include "app/ToolUsage.h"
#include "narration/PhraseTable.h"

int main(int argc, char** argv) {
  constexpr const char* Usage =
      "usage: gridvane_phrases <output file>...\n"
      "Writes the default phrase file to each file named.\n";
  if (gv::AnsweredHelp(argc, argv, Usage)) return 0;
  const gv::ToolArguments arguments = gv::ReadToolArguments("gridvane_phrases", argc, argv, {}, 1, 1 << 20, Usage);
  if (!arguments.Usable) return gv::ToolUsageStatus;
  // Every file's folder is there before the first is written: a fault leaves nothing half done.
  for (const std::string& file : arguments.Operands)
    if (!gv::FileCanBeWritten("gridvane_phrases", file)) return gv::ToolUsageStatus;
  gv::SetDefaultPlayByPlayPhrases();
  const std::string bytes = gv::PhraseFileBytes();
  for (const std::string& file : arguments.Operands) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "gridvane_phrases: could not write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
