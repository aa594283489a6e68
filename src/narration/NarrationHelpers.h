#pragma once
// Small lookups the narration routines share: players of the snap's lineups, their names,
// the teams' names and number texts. A missing player or name gives empty text.
#include <string>
#include <string_view>

#include "platform/Texts.h"

namespace gv {

bool NarrationSidesValid();
int OffenseSideOf();
int DefenseSideOf();
// Roster slot in a lineup slot (1..11) of the snap's formation; 0 when empty or unknown.
int OffenseLineupPlayer(int lineupSlot);
int DefenseLineupPlayer(int lineupSlot);
// The defensive formation whose slot labels the snap uses (a flex formation 1 or 2 shows the
// formation the defence's game plan names for it).
int DefenseLabelFormation();
// A lineup slot's position label in the snap's formation ("RB", "TE" ...; empty when unknown),
// as the formation table holds it.
const std::string& OffenseSlotLabel(int lineupSlot);
const std::string& DefenseSlotLabel(int lineupSlot);
// Last and first names of a side's roster slot (trimmed; empty for slot 0).
std::string PlayerLast(int side, int rosterSlot);
// The same, as a view of the roster's own name.
std::string_view PlayerLastView(int side, int rosterSlot);
std::string PlayerFirst(int side, int rosterSlot);
std::string TeamLocation(int side);
std::string TeamNickname(int side);
std::string AlternateNickname(int side);
// The same, as views of the league's own names (good while the league's teams stay loaded).
std::string_view TeamLocationView(int side);
std::string_view TeamNicknameView(int side);
std::string_view AlternateNicknameView(int side);
// "1st", "2nd", "3rd", "4th", then "5th" ...
std::string OrdinalText(int n);
std::string Num(long n);
// A roll of RandomRoll(10) within [low, high].
bool Between(int roll, int low, int high);

// Appends `text` in lower case, the characters LCase(text) gives. A plain code (ASCII letters
// and marks, as every call and option code is) is lowered as it is appended, without a text of
// its own; any other text is left to LCase.
inline void AppendLower(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      out += LCase(text);
      return;
    }
  }
  const std::size_t at = out.size();
  out += text;
  for (std::size_t i = at; i < out.size(); ++i) {
    if (out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] + ('a' - 'A'));
  }
}

}  // namespace gv
