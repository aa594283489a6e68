#include "mainwindow/MainScreenState.h"

namespace gv {

MainScreenState MainScreen;

}  // namespace gv
