// The pass, kick and comment narration. Until each is built it appends
// nothing, so a play is told by its pre-snap, result and try lines alone.
#include "narration/PlayNarration.h"

namespace gv {

void DescribePassPlay() {}
void AddCriticalPlayComment() {}
void AddWeatherComment() {}
void AddPlayerFormComment() {}

}  // namespace gv
