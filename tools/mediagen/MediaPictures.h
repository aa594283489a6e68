#pragma once
// The pictures of the program's media set, drawn with QPainter and encoded in memory. Each
// routine returns the files of one archive or folder by name, in a fixed order, the same bytes
// on every run.
#include <cstdint>
#include <string>
#include <vector>

namespace mediagen {

struct MediaFile {
  std::string name;  // a bare file name, as it lands in its archive or folder
  std::vector<uint8_t> bytes;
};

// "FootballStadiumPackage.zip": the stock field surfaces and the franchise fields.
std::vector<MediaFile> StadiumPictures();
// The names StadiumPictures writes, in its order, without drawing them.
std::vector<std::string> StadiumPictureNames();
// "FootballLogos.zip": the logo plates, the league logo and the neutral helmets.
std::vector<MediaFile> LogoPictures();
// "FootballPlayDiagrams.zip": one page per play-diagram name.
std::vector<MediaFile> PlayDiagramPictures();
// The program folder's textures ("FootballTexture.jpg", "pbp texture warm.jpg" ...).
std::vector<MediaFile> ProgramFolderPictures();
// The pictures compiled into the program as Qt resources (name = the resource's file name).
std::vector<MediaFile> ResourcePictures();

// The program's icon for the desktop's icon theme: a square PNG of `size` pixels, the same
// drawing as the compiled "ProgramIcon.png".
std::vector<uint8_t> ProgramIconPng(int size);
// The sizes installed into the icon theme's "hicolor" folders ("16x16/apps" ...).
inline constexpr int ProgramIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// League mode: a team's logo plate and its road and home uniform plates, drawn from its
// colours (0xBBGGRR) and abbreviation.
std::vector<uint8_t> TeamLogoPlate(const std::string& abbreviation, int32_t textColor, int32_t backColor);
std::vector<uint8_t> UniformPlate(const std::string& location, int32_t mainColor, int32_t trimColor, bool home);

}  // namespace mediagen
