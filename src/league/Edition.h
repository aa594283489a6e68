#pragma once
// The program's edition: part of several file names and stored as a marker in league files.

namespace gv {

inline constexpr int EditionYear = 2026;
inline constexpr const char* ProductName = "Gridvane! ZO Daredizo";

}  // namespace gv
