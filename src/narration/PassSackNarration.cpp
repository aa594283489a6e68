// Stand-in: until the sack and bad-throw lines are written, these tell nothing.
#include "narration/PassNarration.h"

namespace gv {

void DescribeSack() {}
void DescribeBadThrow() {}

}  // namespace gv
