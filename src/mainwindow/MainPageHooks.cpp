// The main page's calls into windows built later. Each keeps the call in its place.
#include "mainwindow/NewsLoad.h"

namespace gv {

// The player window's career totals: nothing to refresh until that analysis is built.
void LoadCareerTotals() {}

}  // namespace gv
