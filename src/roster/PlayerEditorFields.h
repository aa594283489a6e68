#pragma once
// The statistics boxes of the player editor, each tied to its field of a statistics line,
// with the field's width (a byte or a signed 16-bit number).
#include <cstdint>
#include <vector>

#include "league/PlayerRecords.h"

namespace gv {

struct EditorStatBox {
  const char* Name;
  const char* Group;  // the statistics group's caption
  uint8_t PlayerSeasonStats::*Byte = nullptr;
  int16_t PlayerSeasonStats::*Word = nullptr;

  EditorStatBox(const char* name, const char* group, uint8_t PlayerSeasonStats::*field)
      : Name(name), Group(group), Byte(field) {}
  EditorStatBox(const char* name, const char* group, int16_t PlayerSeasonStats::*field)
      : Name(name), Group(group), Word(field) {}

  long long Get(const PlayerSeasonStats& line) const { return Byte != nullptr ? line.*Byte : line.*Word; }
  // The whole numbers the field holds.
  long long Lowest() const { return Byte != nullptr ? 0 : -32768; }
  long long Highest() const { return Byte != nullptr ? 255 : 32767; }
  void Set(PlayerSeasonStats& line, long long v) const {
    if (Byte != nullptr) line.*Byte = static_cast<uint8_t>(v);
    else line.*Word = static_cast<int16_t>(v);
  }
};

// Every box of the statistics line in window order ("GText" first, "FFText" among them).
const std::vector<EditorStatBox>& EditorStatBoxes();

}  // namespace gv
