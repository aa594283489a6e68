#include "league/TeamLoad.h"

namespace gv {

void LoadTeam() {}
void SaveTeam() {}

}  // namespace gv
