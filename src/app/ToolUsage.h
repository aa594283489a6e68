#pragma once
// "--help" (or "-h") for the command-line tools: the usage goes to standard output and the tool
// ends at once, before it reads or writes anything.
#include <cstdio>
#include <cstring>

namespace gv {

inline bool AskedForHelp(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
  }
  return false;
}

// Prints `usage` to standard output when the tool was asked for help; true then, and the tool
// ends at once.
inline bool AnsweredHelp(int argc, char** argv, const char* usage) {
  if (!AskedForHelp(argc, argv)) return false;
  std::fputs(usage, stdout);
  return true;
}

}  // namespace gv
