#include "gamewindow/PlayCallingBox.h"

namespace gv {

// Stand-ins until the play-calling box is built: nothing is shown or submitted.
void SetFbPlayCallingBox() {}
void FbPlayCallingBoxCommand() {}
void ComputerCall() {}

}  // namespace gv
