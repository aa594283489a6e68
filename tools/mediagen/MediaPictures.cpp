#include "MediaPictures.h"

namespace mediagen {

// Stand-ins until the pictures are drawn: no files.
std::vector<MediaFile> StadiumPictures() { return {}; }
std::vector<MediaFile> LogoPictures() { return {}; }
std::vector<MediaFile> PlayDiagramPictures() { return {}; }
std::vector<MediaFile> ProgramFolderPictures() { return {}; }
std::vector<MediaFile> ResourcePictures() { return {}; }
std::vector<uint8_t> TeamLogoPlate(const std::string&, int32_t, int32_t) { return {}; }
std::vector<uint8_t> UniformPlate(const std::string&, int32_t, int32_t, bool) { return {}; }

}  // namespace mediagen
