#pragma once
// One program per data folder: the running program holds a lock on a file in the root of its
// drive C:. The system drops the lock when the program ends in any way (a crash or a kill as
// well), so a program that died never keeps the next one out.
#include <filesystem>
#include <optional>
#include <string>

namespace gv {

// The file in the drive's root that the lock is held on.
inline constexpr const char* DriveLockFileName = ".gridvane.lock";

struct DriveClaim {
  bool held = false;              // this program holds the drive now
  std::filesystem::path folder;   // the host folder standing for drive C:
  std::string refusal;            // when not held: what to tell the user
};

// Takes the lock on drive C: for the rest of the program's life. When another program holds
// it, nothing is written (the lock file is that program's) and the claim says why.
DriveClaim ClaimProgramDrive();

}  // namespace gv
