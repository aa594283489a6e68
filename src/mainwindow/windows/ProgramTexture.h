#pragma once
// The look the program's own dialogs share: a dark green back colour under the program's
// background picture, when the program folder has it.
#include <QWidget>

namespace gv {

// Dresses `window` (filled background); `whiteText` draws its plain text white on the green
// (resting faint where a control cannot act).
void DressWithProgramTexture(QWidget& window, bool whiteText = false);

// Keeps the menu bars of `window` (those it has and those it gets) in the desktop's colours
// whatever the window draws behind them.
void KeepMenuBarsPlain(QWidget& window);

}  // namespace gv
