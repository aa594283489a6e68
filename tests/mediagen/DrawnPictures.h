#pragma once
// The picture routines' output, drawn once for the test program: the stadium set alone takes
// several seconds, and the tests of the routines and of the built archives all compare
// against it. Nothing the tests do changes what a routine draws; the determinism tests draw
// again and compare with these.
#include <vector>

#include "MediaPictures.h"

namespace gv::mediatest {

inline const std::vector<mediagen::MediaFile>& DrawnStadiums() {
  static const std::vector<mediagen::MediaFile> files = mediagen::StadiumPictures();
  return files;
}
inline const std::vector<mediagen::MediaFile>& DrawnLogos() {
  static const std::vector<mediagen::MediaFile> files = mediagen::LogoPictures();
  return files;
}
inline const std::vector<mediagen::MediaFile>& DrawnDiagrams() {
  static const std::vector<mediagen::MediaFile> files = mediagen::PlayDiagramPictures();
  return files;
}
inline const std::vector<mediagen::MediaFile>& DrawnResources() {
  static const std::vector<mediagen::MediaFile> files = mediagen::ResourcePictures();
  return files;
}

}  // namespace gv::mediatest
