#pragma once
// The narration's three editor windows: sounds (FbCustomSound), narrator translations
// (FbTranslationEditor) and phrases (DESCRIP).

namespace gv {

// Registers the three with the window opener under their names.
void RegisterNarrationEditors();

}  // namespace gv
