#include "engine/GameState.h"

namespace gv {

GameState Game;

}  // namespace gv
