/*
 * Defines the one sound table in memory and gives it default file names in two passes, so a slot
 * missing from kDefaultSlots, such as 11, ends with placeholder names in all its variants.
 */
#include "league/SoundTable.h"

#include "platform/RecordCodec.h"

namespace gv {

SoundFileRecord SoundTable;

GV_RECORD_FIELDS(SoundFileRecord)

namespace {

// The slots that have default names: a prefix numbered 1..count, or one fixed name.
struct DefaultSlot {
  int slot;
  const char* prefix;
  int count;  // 0: the prefix is the whole name
};
constexpr DefaultSlot kDefaultSlots[] = {
    {0, "GRV Large Stadium Crowd.mp3", 0},
    {1, "GRV Cheer", 8},
    {2, "GRV Cheer Loud", 3},
    {3, "GRV Cheer Long", 3},
    {4, "GRV Ohh", 2},
    {5, "GRV Applause", 3},
    {6, "GRV Boo", 2},
    {7, "GRV Crowd Rally Clap", 2},
    {8, "GRV Trumpet.mp3", 0},
    {9, "GRV Crowd PA", 3},
    {10, "GRV Defense", 1},
    {18, "USA_anthem_short", 3},
    {19, "CAN_anthem_short", 3},
    {20, "GRV Tackle", 5},
    {21, "GRV Block", 8},
    {22, "GRV Pass", 1},
    {23, "GRV Kick", 4},
    {24, "GRV Ready", 4},
    {25, "GRV Set", 2},
    {26, "GRV Hut", 3},
    {27, "GRV Referee Whistle", 4},
};

}  // namespace

void DefaultSounds() {
  const std::string dashes(SoundNameWidth, '-');
  // The flat index runs over slot + 71 x variant, 0 to 709, so one loop reaches every entry.
  for (int i = 0; i < SoundSlotCount * SoundVariantCount; ++i) SoundTable.Names[i] = dashes;
  for (const DefaultSlot& d : kDefaultSlots) {
    int n = 1;
    for (int variant = 0; variant < SoundVariantCount; ++variant) {
      SoundTable.Name(d.slot, variant) =
          d.count == 0 ? std::string(d.prefix) : std::string(d.prefix) + " " + std::to_string(n) + ".mp3";
      // With a count of 3 the ten variants get 1 2 3 1 2 3 1 2 3 1; with 0, n stays 1 and goes
      // unused.
      if (++n > d.count) n = 1;
    }
  }
}

}  // namespace gv
