#pragma once
// Helpers shared by the correction routines.
#include <string>

#include "league/PlayerRecords.h"

namespace gv {

// The college rows the per-player pass applies itself (a subset of the full normalisation).
std::string PassCollegeName(const std::string& college);
// Stores a college text left-aligned and cut to the field's 30 characters.
void StoreCollege(PlayerUsage& usage, const std::string& college);

}  // namespace gv
