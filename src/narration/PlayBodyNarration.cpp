// The comment narration. Until each is built it appends nothing, so a play is told by
// its pre-snap, body, result and try lines alone.
#include "narration/PlayNarration.h"

namespace gv {

void AddCriticalPlayComment() {}
void AddWeatherComment() {}
void AddPlayerFormComment() {}

}  // namespace gv
