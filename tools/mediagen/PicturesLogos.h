#pragma once
// Sizes and the helmet picture shared by the logos and the program's own pictures.
#include <QImage>

namespace mediagen {

constexpr int LogoSize = 256;

// The neutral grey helmet on white, as the logo folder and the game window show it.
QImage DrawNeutralHelmet(int width, int height, bool facingLeft);

}  // namespace mediagen
