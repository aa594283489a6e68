#include "league/SharedScreenState.h"

namespace gv {

SharedScreenState SharedScreen;
MainWindowHooksState MainWindowHooks;

}  // namespace gv
