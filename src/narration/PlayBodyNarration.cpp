// The play's body, tackle-spot, kick and comment narration. Until each is built it appends
// nothing, so a play is told by its pre-snap, result and try lines alone.
#include "narration/PlayNarration.h"

namespace gv {

void DescribeRunPlay() {}
void DescribePassPlay() {}
void DescribeTackleSpot() {}
void DescribeKickReturn() {}
void DescribePlaceKick() {}
void AddCriticalPlayComment() {}
void AddWeatherComment() {}
void AddPlayerFormComment() {}
void CueCrowdReaction() {}

}  // namespace gv
