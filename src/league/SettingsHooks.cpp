/*
 * Holds the shared screen size and rebuilds the sound table's path from Folders.DataDrive each
 * call.
 */
#include "league/SettingsHooks.h"

#include "league/DataTree.h"
#include "league/Edition.h"

namespace gv {

ScreenMetricsState ScreenMetrics;

std::string SoundTableFilePath() {
  return Folders.DataDrive + DataTreeRoot + "\\footballSounds" + std::to_string(EditionYear) + ".dat";
}

}  // namespace gv
