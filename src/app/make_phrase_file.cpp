// Writes the default phrase file the program ships: the built-in phrase table, every
// variant of a category holding its default text. Usage: gridvane_phrases <output file>...
#include <cstdio>
#include <fstream>

#include "app/ToolUsage.h"
#include "narration/PhraseTable.h"

int main(int argc, char** argv) {
  if (gv::AskedForHelp(argc, argv)) {
    std::printf("usage: %s <output file>...\nWrites the default phrase file to each file named.\n", argv[0]);
    return 0;
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output file>...\n", argv[0]);
    return 2;
  }
  gv::SetDefaultPlayByPlayPhrases();
  const std::string bytes = gv::PhraseFileBytes();
  for (int i = 1; i < argc; ++i) {
    std::ofstream out(argv[i], std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "could not write %s\n", argv[i]);
      return 1;
    }
  }
  return 0;
}
