#pragma once
// The one rule by which a text stays readable in the colours a team or a design gives it: a
// text whose colour stands too close to what it is drawn on, in brightness and in colour, (a created team's black text on a
// grid whose backdrop is its text colour, white on the window's white) is drawn in black or
// white instead, whichever stands farther from the background. Colours are stored as the
// league files store them: red in the low byte, then green, then blue.
#include <cstdint>

namespace gv {

// The brightness of a stored colour, 0 (black) to 255 (white), as the eye weighs red, green
// and blue.
double ColourBrightness(int32_t colour);

// How far apart two colours stand in brightness, 0 to 255.
double BrightnessApart(int32_t a, int32_t b);

// The least brightness apart at which a text reads on its background.
inline constexpr double ReadableBrightnessApart = 80;
// Two colours of about the same brightness still read one on the other when their red, green
// and blue differ by at least this much in all (red on blue).
inline constexpr int ReadableColourApart = 400;

// How far apart two colours stand in red, green and blue summed, 0 to 765.
int ColourApart(int32_t a, int32_t b);

// Whether a text in `text` reads on `back`: far enough apart in brightness or in colour.
bool ReadsOn(int32_t text, int32_t back);

// `text` when it reads on `back`, otherwise black or white, whichever stands farther from
// `back`. A colour below 0 (the window's own) is kept as it is.
int32_t ReadableOn(int32_t text, int32_t back);

}  // namespace gv
