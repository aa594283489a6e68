// Stand-in: until the catch, deflection and interception lines are written, these tell nothing.
#include "narration/PassNarration.h"

namespace gv {

void DescribeTippedPass() {}
void DescribeRouteJumped() {}
void DescribeContestedPass() {}
void DescribeReceiverHit() {}
void DescribeDroppedPass() {}
void DescribeCatchAttempt() {}
void DescribeGreatCatch() {}
void DescribeCompletion() {}
void DescribeIncompletion() {}
void DescribeInterception() {}

}  // namespace gv
