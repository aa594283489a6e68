#pragma once
// Whether the system knows a font family, asked once a family: the game window asks at each
// repaint, and the font database's answer goes through the system's font configuration, which
// costs as much as the rest of a repaint.
#include <QString>

namespace gv {

// QFontDatabase::hasFamily(family), remembered. The program adds no fonts of its own, so the
// system's list does not change while it runs.
bool FontFamilyKnown(const QString& family);

}  // namespace gv
