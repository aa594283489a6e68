/*
 * Builds the two fixed-width messages about a kick play. Both begin with a padded kind, and what
 * follows is found by its byte position, so a changed width or offset shifts everything the reader
 * expects behind it.
 */
#include "engine/specialteams/KickoffMessages.h"

#include <vector>

#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "platform/Numbers.h"
#include "platform/RecordCodec.h"
#include "platform/Texts.h"

namespace gv {

namespace {

constexpr int KindWidth = 20;
constexpr int PlayerPairsOffset = 20;
constexpr int StatLinesOffset = 30;
constexpr int UnsetFieldOffset = 530;
constexpr int FillerOffset = 785;

// Guards the lookup in the statistics table; the default pair 0, 0 fails it and gets an empty
// line.
bool InSlot(const MessagePlayer& p) { return p.Side >= 1 && p.Side <= 2 && p.Slot >= 1 && p.Slot <= RosterSize; }

}  // namespace

// Player i has his pair at 20 + 2i and his statistics at 30 + 100i: the third player (i = 2) uses
// bytes 24 and 25 and the block from 230 to 329.
std::string BuildSpecialTeamsUpdate(const MessagePlayer (&players)[5]) {
  std::string m(SpecialUpdateLength, '\0');
  m.replace(0, KindWidth, PadField("UPDATESPECIAL", KindWidth));
  for (int i = 0; i < 5; ++i) {
    const MessagePlayer& p = players[i];
    m[PlayerPairsOffset + 2 * i] = static_cast<char>(p.Slot & 0xFF);
    m[PlayerPairsOffset + 2 * i + 1] = static_cast<char>(p.Side & 0xFF);
    // A pair that names nobody carries the image of an empty statistics line.
    const PlayerSeasonStats& line = InSlot(p) ? League.SlotPlayerStats[GameStatSet][p.Side][p.Slot] : PlayerSeasonStats{};
    const std::vector<uint8_t> image = EncodeRecord(line);
    for (int b = 0; b < PlayerRecordLength; ++b) m[StatLinesOffset + PlayerRecordLength * i + b] = static_cast<char>(image[b]);
  }
  // The field at UnsetFieldOffset stays zero bytes.
  static_assert(StatLinesOffset + 5 * PlayerRecordLength == UnsetFieldOffset);
  m.replace(FillerOffset, SpecialUpdateLength - FillerOffset, std::string(SpecialUpdateLength - FillerOffset, 'A'));
  return m;
}

std::string BuildSpecialInjuryMessage(int slot, int side) {
  // Slot 7 on side 2 ends the message with "  72"; a side outside 0 to 9 is written as 0 so the
  // field stays one character wide.
  return PadField("SPECIAL-INJURY", KindWidth) + RightJustify(Trim(std::to_string(slot)), 3) +
         std::string(1, static_cast<char>('0' + (side >= 0 && side <= 9 ? side : 0)));
}

}  // namespace gv
