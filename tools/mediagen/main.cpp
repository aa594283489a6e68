// The media maker: writes the program's own media set at build time, or a league's missing
// team pictures.
//
//   mediagen <resources folder> <resource-file folder> <work folder>
//       the four archives and the program folder's pictures into <resources folder>, the
//       pictures compiled into the program and their "media.qrc" into <resource-file folder>;
//   mediagen --league <league folder>
//       each team's missing logo and uniform plates into the data tree's TeamLogos and
//       Uniforms folders; an existing file is never replaced.
//   mediagen --icons <folder>
//       the program's icon in each size of the desktop's icon theme, as
//       <folder>/hicolor/<N>x<N>/apps/gridvane.png (what an installation puts in share/icons).
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "MediaTool.h"
#include "league/MediaPacks.h"

namespace fs = std::filesystem;

namespace {

int Usage(std::FILE* out = stderr) {
  std::fprintf(out,
               "usage: mediagen <resources folder> <resource-file folder> <work folder>\n"
               "       mediagen --league <league folder>\n"
               "       mediagen --icons <folder>\n");
  return out == stdout ? 0 : 2;
}

int MakeMediaSet(const fs::path& resources, const fs::path& resourceFiles, const fs::path& work) {
  using namespace mediagen;
  std::vector<MediaFile> stadiums, logos, diagrams, folderPictures, compiled;
  // The pictures are drawn while sox encodes the sounds.
  const std::vector<MediaFile> sounds = MakeSoundSet(work / "sounds", [&] {
    stadiums = StadiumPictures();
    logos = LogoPictures();
    diagrams = PlayDiagramPictures();
    folderPictures = ProgramFolderPictures();
    compiled = ResourcePictures();
  });
  WriteArchive(resources / gv::SoundPackageName, sounds);
  WriteArchive(resources / gv::StadiumPackageName, stadiums);
  WriteArchive(resources / gv::LogosPackageName, logos);
  WriteArchive(resources / gv::PlayDiagramsPackageName, diagrams);
  WriteProgramFolderPictures(resources, resourceFiles / "program-folder-pictures.txt", folderPictures);
  WriteResourceFile(resourceFiles, compiled);
  std::error_code ec;
  fs::remove_all(work / "sounds", ec);
  std::printf("mediagen: %zu sounds, %zu stadium pictures, %zu logos, %zu play diagrams, %zu program pictures, %zu compiled pictures\n",
              sounds.size(), stadiums.size(), logos.size(), diagrams.size(), folderPictures.size(), compiled.size());
  return 0;
}

int DrawLeague(const fs::path& folder) {
  const mediagen::LeagueModeReport report = mediagen::DrawLeaguePictures(folder);
  for (const fs::path& file : report.written) std::printf("mediagen: drew %s\n", file.c_str());
  for (const std::string& note : report.skipped) std::printf("mediagen: %s\n", note.c_str());
  if (report.written.empty() && report.skipped.empty()) std::printf("mediagen: every team's pictures are there already\n");
  return 0;
}

int DrawIcons(const fs::path& folder) {
  for (const int size : mediagen::ProgramIconSizes) {
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    mediagen::WriteFileIfChanged(folder / "hicolor" / square / "apps" / "gridvane.png", mediagen::ProgramIconPng(size));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The pictures are drawn off screen; no display is needed.
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") return Usage(stdout);
  }
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  try {
    if (argc == 3 && std::string(argv[1]) == "--league") return DrawLeague(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "--icons") return DrawIcons(argv[2]);
    if (argc == 4 && std::string(argv[1]).rfind("--", 0) != 0) return MakeMediaSet(argv[1], argv[2], argv[3]);
    return Usage();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
