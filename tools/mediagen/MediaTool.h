#pragma once
// The media maker's own parts: the sound set (synthesised sources shaped and encoded by sox,
// speech by espeak-ng), the deterministic archives and the Qt resource file of the program's
// pictures, and league mode.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "MediaPictures.h"

namespace mediagen {

// ---- Sound sources (SoundSources.cpp, SoundSpeech.cpp) ------------------------------------

// One sound of the set before sox: its file name, its mono source signal (samples in -1..1 at
// `rate`) and the sox effects that shape it into the file.
struct SoundSource {
  std::string name;
  int rate = 44100;
  std::vector<float> samples;
  std::vector<std::string> effects;
};

// The effect sounds: every default name (gv::DefaultSoundFileNames) that is not a spoken
// call, and the WAVs. Throws std::runtime_error naming a name the maker has no recipe for.
std::vector<SoundSource> EffectSoundSources(const std::vector<std::string>& defaultNames);
// The spoken clips: the referee's and the replay official's calls, the uniform numbers and
// the quarterback's cadence among the default names, at 44100 Hz.
std::vector<SoundSource> SpokenSoundSources(const std::vector<std::string>& defaultNames);
// True for a default name the speech voice makes ("GRV Hut 2.mp3").
bool IsSpokenDefaultName(const std::string& name);
// The words a spoken clip says ("FBRef-15yards2.mp3" -> "Fifteen yards"); "" for a name that
// is no spoken clip.
std::string SpokenWords(const std::string& name);

// ---- Rendering (SoundRender.cpp) ----------------------------------------------------------

// Runs one sox process over all sources of one output kind (".mp3" or ".wav" by the names'
// endings, all alike), working in folder/render-<batch>: each becomes folder/name. Throws
// std::runtime_error when sox fails.
void RenderSounds(const std::vector<SoundSource>& sources, const std::filesystem::path& folder, const std::string& batch);
// Makes every sound of "FootballSoundPackage.zip" in `folder` (the kinds rendered side by
// side, while `meanwhile` runs on the calling thread) and returns the files, sorted by name.
// Throws std::runtime_error when the folder does not end up holding exactly the package's names.
std::vector<MediaFile> MakeSoundSet(const std::filesystem::path& folder, const std::function<void()>& meanwhile = {});

// ---- Files (Archive.cpp) -------------------------------------------------------------------

// Writes a zip archive of the files: flat, sorted by name, fixed dates and attributes, MP3 and
// pictures stored, the rest deflated; the same files give the same bytes. An existing archive
// with those bytes is left untouched. Throws std::runtime_error on a name with a folder part,
// two names alike but for case, or a write failure.
void WriteArchive(const std::filesystem::path& archive, std::vector<MediaFile> files);
// The archive's bytes (for the checks and the tests).
std::vector<uint8_t> ArchiveBytes(std::vector<MediaFile> files);
// Writes the file unless it already holds exactly these bytes. Throws on a write failure.
void WriteFileIfChanged(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);
// The program folder's pictures into `folder`, beside files of other origin: the names written
// are kept in `manifest`, so a picture the set no longer holds is removed on the next run.
void WriteProgramFolderPictures(const std::filesystem::path& folder, const std::filesystem::path& manifest,
                                const std::vector<MediaFile>& pictures);
// The pictures compiled into the program: folder/media/<name> and folder/media.qrc listing
// them under the resource prefix "/media" (so a window loads ":/media/<name>").
void WriteResourceFile(const std::filesystem::path& folder, const std::vector<MediaFile>& pictures);

// ---- League mode (LeagueMode.cpp) ----------------------------------------------------------

struct LeagueModeReport {
  std::vector<std::filesystem::path> written;  // files drawn, in the order written
  std::vector<std::string> skipped;            // why a team's picture was not drawn
};
// Draws each team's missing logo into the data tree's TeamLogos folder and its missing
// "Uni-Road-"/"Uni-Home-" + location + ".jpg" plates into Uniforms; never overwrites a file.
// Throws std::runtime_error with a message naming the folder or file that is not usable.
LeagueModeReport DrawLeaguePictures(const std::filesystem::path& leagueFolder);
// Why the league of `leagueFolder` cannot be drawn for (no folder in a data tree, no league in
// it, or a league file missing or damaged, named as gridvane_check names it), or empty when it
// can. It only reads.
std::string WhyLeagueCannotBeDrawn(const std::filesystem::path& leagueFolder);
// Why the league's pictures cannot be written into its data tree's TeamLogos and Uniforms
// folders (one is no folder, or does not take files), or empty when they can. It only reads.
std::string WhyPicturesCannotBeWritten(const std::filesystem::path& leagueFolder);

}  // namespace mediagen
