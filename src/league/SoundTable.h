#pragma once
// The program's sound table: ten file-name variants for each of 71 sound slots, kept in one file
// of the data tree, read with the settings at start-up and written by the first start and the
// sound editor. What plays them is narration/GameSounds.h.
#include <array>
#include <cstdint>
#include <string>

#include "platform/OneBased.h"

namespace gv {

inline constexpr int SoundSlotCount = 71;     // slots 0..70
inline constexpr int SoundVariantCount = 10;  // variants 0..9
inline constexpr int SoundNameWidth = 40;

// The table as its file holds it: record 1 (30000 bytes) of the sound table file.
struct SoundFileRecord {
  static constexpr int RecordLength = 30000;
  std::array<uint8_t, RecordLength> Raw{};  // byte 0 and the unused tail, kept as read
  // Entry slot + 71 x variant; blank-padded file names inside the sound folder.
  Indexed<std::string, 0, SoundSlotCount * SoundVariantCount - 1> Names;

  std::string& Name(int slot, int variant) { return Names[slot + SoundSlotCount * variant]; }
  const std::string& Name(int slot, int variant) const { return Names[slot + SoundSlotCount * variant]; }
};

template <class IO>
void Fields(IO& io, SoundFileRecord& r) {
  io.Keep(r.Raw);
  io.Texts(1, SoundNameWidth, r.Names);
}

// The program's sound table, read at start-up (ReadSettingsAndSounds) and written only by
// the first start and the sound editor.
extern SoundFileRecord SoundTable;

// Fills the whole table with the default names: forty "-" everywhere, then each slot that has
// defaults gets "<prefix> n.mp3" with n = 1, 2 ... up to its count and round again.
void DefaultSounds();

}  // namespace gv
