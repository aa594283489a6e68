// The media maker: writes the program's own media set at build time, or a league's missing
// team pictures.
//
//   mediagen <resources folder> <resource-file folder> <work folder>
//       (three folders that are there) the four archives and the program folder's pictures into <resources folder>, the
//       pictures compiled into the program and their "media.qrc" into <resource-file folder>;
//   mediagen --league <league folder>
//       each team's missing logo and uniform plates into the data tree's TeamLogos and
//       Uniforms folders; an existing file is never replaced.
//   mediagen --icons <folder>
//       (a folder that is there) the program's icon in each size of the desktop's icon theme, as
//       <folder>/hicolor/<N>x<N>/apps/gridvane.png (what an installation puts in share/icons).
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "MediaTool.h"
#include "app/ToolUsage.h"
#include "league/MediaPacks.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Usage =
    "usage: mediagen <resources folder> <resource-file folder> <work folder>\n"
    "       mediagen --league <league folder>\n"
    "       mediagen --icons <folder>\n";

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
  if (gv::AnsweredHelp(argc, argv, Usage)) return 0;
  const gv::ToolArguments arguments =
      gv::ReadToolArguments("mediagen", argc, argv, {{"--league", true}, {"--icons", true}}, 0, 3, Usage);
  if (!arguments.Usable) return gv::ToolUsageStatus;
  const std::size_t options = arguments.Options.size(), operands = arguments.Operands.size();
  if (!(options == 1 && operands == 0) && !(options == 0 && operands == 3)) {
    std::fprintf(stderr, "mediagen: %s\n%s", options > 1 ? "one of --league and --icons at a time" : "these arguments make no command", Usage);
    return gv::ToolUsageStatus;
  }
  const auto& [option, folder] = options == 1 ? arguments.Options.front() : std::pair<std::string, std::string>{};
  // The folders written into are the user's: each must be there and take files before the first
  // is written (none is made, so a mistyped path is told instead of filled).
  if (option == "--icons" && !gv::FolderIsWritable("mediagen", folder)) return gv::ToolUsageStatus;
  for (const std::string& operand : arguments.Operands)
    if (!gv::FolderIsWritable("mediagen", operand)) return gv::ToolUsageStatus;
  // A league is read only when it is whole, as gridvane_check reads it: nothing is drawn or
  // made for a league folder that is not there or holds a damaged file.
  if (option == "--league") {
    if (!gv::FolderIsThere("mediagen", folder)) return gv::ToolUsageStatus;
    const std::string unreadable = mediagen::WhyLeagueCannotBeDrawn(folder);
    if (!unreadable.empty()) {
      std::fprintf(stderr, "mediagen: %s cannot be read: %s\n", folder.c_str(), unreadable.c_str());
      return gv::ToolUsageStatus;
    }
    const std::string unwritable = mediagen::WhyPicturesCannotBeWritten(folder);
    if (!unwritable.empty()) {
      std::fprintf(stderr, "mediagen: the pictures of %s cannot be drawn: %s\n", folder.c_str(), unwritable.c_str());
      return gv::ToolUsageStatus;
    }
  }
  // The pictures are drawn off screen; no display is needed.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  try {
    if (option == "--league") return DrawLeague(folder);
    if (option == "--icons") return DrawIcons(folder);
    return MakeMediaSet(arguments.Operands[0], arguments.Operands[1], arguments.Operands[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
