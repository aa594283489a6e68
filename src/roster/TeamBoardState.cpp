#include "roster/TeamBoardState.h"

namespace gv {

TeamBoardState TeamBoard;

}  // namespace gv
