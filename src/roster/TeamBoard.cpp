#include "roster/TeamBoard.h"

namespace gv {

// Stand-in until the board is built: nothing to rebuild.
void BuildTeamList() {}

}  // namespace gv
