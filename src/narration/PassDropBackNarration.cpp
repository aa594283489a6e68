// Stand-in: until the play action, drop-back, rush, pocket and scramble lines are written, these tell nothing.
#include "narration/PassNarration.h"

namespace gv {

void DescribePlayAction() {}
void DescribeDropBack() {}
void DescribePassRush() {}
void DescribePocketTime() {}
void DescribeScramble() {}
void DescribeNoOpenReceiver() {}

}  // namespace gv
