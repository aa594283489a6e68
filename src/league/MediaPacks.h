#pragma once
// The media archives the program ships in its folder (stadium pictures, sounds, play
// diagrams, team logos), unpacked into the data tree at the first start and again when the
// user asks to reinstall stadium pictures or sounds. Files of an archive replace the files of
// the same name in the destination; a missing archive, or no zip service, changes nothing and
// says nothing.
#include <cstdint>
#include <string>

namespace gv {

inline constexpr const char* StadiumPackageName = "FootballStadiumPackage.zip";
inline constexpr const char* SoundPackageName = "FootballSoundPackage.zip";
inline constexpr const char* PlayDiagramsPackageName = "FootballPlayDiagrams.zip";
inline constexpr const char* LogosPackageName = "FootballLogos.zip";
inline constexpr uint8_t MediaPacksInstalledMarker = 71;

// Into "\tolvenmark-data\football\Stadiums\" of the current drive.
void InstallStadiumPackage();
// Into "\tolvenmark-data\football\Sounds\" of the current drive.
void InstallSoundPackage();
// Into "\tolvenmark-data\football\PlayDiagrams\" of the current drive.
void InstallPlayDiagramsPackage();
// Into "\tolvenmark-data\Football\TeamLogos\" on the program folder's drive, made first when
// it is missing.
void InstallLogosPackage();

// The main window's first-start step: when the settings' MediaPacksMarker is not 71 it is set
// to 71 and the settings are saved (before any
// unpacking, so an interrupted first start does not repeat it) and the four archives are
// installed: stadiums, sounds, play diagrams, logos. True when it ran.
bool InstallMediaPacksAtFirstStart();

}  // namespace gv
