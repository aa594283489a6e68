#pragma once
// The program folder's documents by name, and whether the author's tools are shown: what the
// main window's commands and the features that point at a document or a tool read.
#include <string>

namespace gv {

std::string FootballManualFileName();   // "2026 Gridvane Football Manual.pdf"
std::string StrategyGuideFileName();    // "GridvaneZO Daredizo Strategy Guide.pdf"

// True when the environment variable GRIDVANE_DEVELOPER is "1": only then does the main
// window carry its hidden author buttons (Alt+D, Alt+L) and "Projection Year Advancement".
bool DeveloperToolsShown();

}  // namespace gv
