/*
 * Runs each narration editor's own registration in turn, so a caller needs only one call.
 */
#include "narration/windows/NarrationEditors.h"

#include "narration/windows/DESCRIP.h"
#include "narration/windows/FbCustomSound.h"
#include "narration/windows/FbTranslationEditor.h"

namespace gv {

void RegisterNarrationEditors() {
  RegisterFbCustomSound();
  RegisterFbTranslationEditor();
  RegisterDESCRIP();
}

}  // namespace gv
