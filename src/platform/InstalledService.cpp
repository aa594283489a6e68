/*
 * Prints the message, then aborts, so no destructors or exit handlers run.
 */
#include "platform/InstalledService.h"

#include <cstdio>
#include <cstdlib>

namespace gv {

void StopForMissingService(const char* message) {
  std::fputs(message, stderr);
  std::fputc('\n', stderr);
  std::abort();
}

}  // namespace gv
