// Stand-in: until the run-after-catch and interception-return lines are written, these tell nothing.
#include "narration/PassNarration.h"

namespace gv {

void DescribeRunAfterCatch() {}
void DescribeInterceptionReturn() {}

}  // namespace gv
