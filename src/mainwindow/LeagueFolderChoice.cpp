#include "mainwindow/LeagueFolderChoice.h"

namespace gv {

// Stand-ins until the league-folder choice is built: nothing changes.
void SetOpeningSeasonList() {}
void ClickMainRecentList(int) {}
void ClearRecentSeasonList() {}

}  // namespace gv
