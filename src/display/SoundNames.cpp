/*
 * Builds the lists of sound file names the game can ask for. The spoken lists expand each call
 * into its clips through SpokenClipNames, the default list is read out of SoundTable, and
 * SoundPackageNames joins them with the effect and number clips into one sorted list.
 */
#include <algorithm>

#include "display/MediaNames.h"
#include "narration/GameSounds.h"
#include "platform/Texts.h"

namespace gv {

std::vector<std::string> SpokenClipNames(const char* prefix, const SpokenCall& call) {
  std::vector<std::string> names;
  // No variants means one clip without a number; 2 variants of "Sack" give "Sack1.mp3" and
  // "Sack2.mp3" after the prefix, and no plain "Sack.mp3".
  if (call.Variants == 0) names.push_back(std::string(prefix) + call.Call + ".mp3");
  for (int n = 1; n <= call.Variants; ++n) names.push_back(std::string(prefix) + call.Call + std::to_string(n) + ".mp3");
  return names;
}

namespace {

template <class Calls>
std::vector<std::string> AllClipNames(const char* prefix, const Calls& calls) {
  std::vector<std::string> names;
  for (const SpokenCall& call : calls) {
    for (std::string& name : SpokenClipNames(prefix, call)) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace

std::vector<std::string> RefereeClipNames() { return AllClipNames(RefereeClipPrefix, RefereeCalls); }

std::vector<std::string> ReplayClipNames() { return AllClipNames(ReplayClipPrefix, ReplayCalls); }

std::vector<std::string> UniformNumberClipNames() {
  std::vector<std::string> names;
  for (int n = 1; n <= UniformNumberClipCount; ++n) names.push_back(std::to_string(n) + ".mp3");
  return names;
}

std::vector<std::string> DefaultSoundFileNames() {
  // DefaultSounds writes into the shared SoundTable, so the current table is kept here and put
  // back before returning.
  const SoundFileRecord kept = SoundTable;
  DefaultSounds();
  std::vector<std::string> names;
  for (int variant = 0; variant < SoundVariantCount; ++variant) {
    for (int slot = 0; slot < SoundSlotCount; ++slot) {
      std::string name = Trim(SoundTable.Name(slot, variant));
      // Empty names and names made only of dashes stand for no file.
      if (name.empty() || name.find_first_not_of('-') == std::string::npos) continue;
      // Repeated names are dropped, keeping first-seen order.
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
  }
  SoundTable = kept;
  return names;
}

std::vector<std::string> SoundPackageNames() {
  std::vector<std::string> names = DefaultSoundFileNames();
  for (const char* wav : EffectWavNames) names.emplace_back(wav);
  for (auto list : {RefereeClipNames(), ReplayClipNames(), UniformNumberClipNames()})
    names.insert(names.end(), list.begin(), list.end());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace gv
