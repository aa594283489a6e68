#include "league/RulesHooks.h"

namespace gv {

RulesServices RulesHooks;

}  // namespace gv
