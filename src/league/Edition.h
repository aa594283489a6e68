#pragma once
// The program's edition: part of several file names and stored as a marker in league files;
// and its version, which the About window shows and the head-to-head play compares.
#include <string>

namespace gv {

inline constexpr int EditionYear = 2026;
inline constexpr const char* ProductName = "Gridvane! ZO Daredizo";
// The version of this program (kept equal to the build's project version).
inline constexpr const char* ProgramVersion = "2026.0";
// The version label: the About window's, and this program's version text in the head-to-head
// play's version question.
inline std::string ProgramVersionLabel() { return std::string("Version: ") + ProgramVersion; }

}  // namespace gv
