#include "league/SessionFlags.h"

namespace gv {

SessionState Session;

}  // namespace gv
