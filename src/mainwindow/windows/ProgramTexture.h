#pragma once
// The look the program's own dialogs share: a dark green back colour under the program's
// background picture, when the program folder has it.
#include <QWidget>

namespace gv {

// Dresses `window` (filled background); `whiteText` draws its plain text white on the green.
void DressWithProgramTexture(QWidget& window, bool whiteText = false);

}  // namespace gv
