#pragma once
// Program paths on the host's file system (see platform/Paths.h for how they are mapped). Kept
// apart from Paths.h so that only the files that touch host paths parse <filesystem>.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/Paths.h"

namespace gv {

// The host folder that stands for a drive letter, or nothing when the drive is not ready.
std::optional<std::filesystem::path> DriveRoot(char letter);
// The host path of a program path, or nothing when its drive is not ready.
std::optional<std::filesystem::path> MapPath(std::string_view winPath);

}  // namespace gv
