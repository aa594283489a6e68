#include "engine/StatCheckMarks.h"

namespace gv {

StatCheckMarksState StatCheckMarks;

}  // namespace gv
