/*
 * Maps any integer to one of a few fixed picture names.
 */
#include <algorithm>

#include "display/MediaNames.h"

namespace gv {

std::string WeatherPictureName(int index) {
  return "WeatherImage" + std::to_string(std::clamp(index, 0, 9)) + ".png";
}

// Any side but 2, even 0, gets the first helmet.
std::string HelmetPictureName(int side) { return side == 2 ? "HelmetImage2.png" : "HelmetImage1.png"; }

}  // namespace gv
