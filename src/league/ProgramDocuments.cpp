/*
 * Supplies the manual's name with EditionYear in front, the guide's fixed name, and a developer
 * switch read from the environment at each call.
 */
#include "league/ProgramDocuments.h"

#include <cstdlib>

#include "league/Edition.h"

namespace gv {

std::string FootballManualFileName() { return std::to_string(EditionYear) + " Gridvane Football Manual.pdf"; }
std::string StrategyGuideFileName() { return "GridvaneZO Daredizo Strategy Guide.pdf"; }

bool DeveloperToolsShown() {
  const char* value = std::getenv("GRIDVANE_DEVELOPER");
  return value != nullptr && std::string(value) == "1";
}

}  // namespace gv
