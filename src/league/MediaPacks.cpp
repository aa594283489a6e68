#include "league/MediaPacks.h"

#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

namespace {

std::string ArchivePath(const char* name) { return Folders.ProgramFolder + "\\" + name; }

// The current drive's data tree folder of that name.
std::string DataTreeFolderOfCurrentDrive(const char* folder) {
  return Left(CurDir(), 2) + DataTreeRoot + "\\" + folder + "\\";
}

// Unpacks the archive over the destination. Every failure is silent: the caller relies only
// on the files that do appear.
void Unpack(const char* archiveName, const std::string& destination) {
  const std::string archive = ArchivePath(archiveName);
  if (!FileExists(archive)) return;
  const auto archiveHost = MapPath(archive);
  const auto destinationHost = MapPath(destination);
  if (!archiveHost || !destinationHost) return;
  auto zip = Services().zip;
  if (!zip || !zip->Available()) return;
  zip->Unpack(archiveHost->string(), destinationHost->string());
}

}  // namespace

void InstallStadiumPackage() { Unpack(StadiumPackageName, DataTreeFolderOfCurrentDrive("Stadiums")); }

void InstallSoundPackage() { Unpack(SoundPackageName, DataTreeFolderOfCurrentDrive("Sounds")); }

void InstallPlayDiagramsPackage() { Unpack(PlayDiagramsPackageName, DataTreeFolderOfCurrentDrive("PlayDiagrams")); }

void InstallLogosPackage() {
  const std::string destination = Left(Folders.ProgramFolder, 2) + "\\tolvenmark-data\\Football\\TeamLogos\\";
  if (!FolderExists(destination)) MakeFolder(destination);
  Unpack(LogosPackageName, destination);
}

bool InstallMediaPacksAtFirstStart() {
  if (ProgramSettings.MediaPacksMarker == MediaPacksInstalledMarker) return false;
  ProgramSettings.MediaPacksMarker = MediaPacksInstalledMarker;
  // The league folder stays as the start-up chose it (the recent list's league, else the
  // program folder): switching to the program folder here would hide the user's league.
  SaveProgramSettings();
  InstallStadiumPackage();
  InstallSoundPackage();
  InstallPlayDiagramsPackage();
  InstallLogosPackage();
  return true;
}

}  // namespace gv
