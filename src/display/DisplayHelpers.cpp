/*
 * Reads the shared League and Game state for the drawing code and formats small texts, answering
 * an empty slot or a side out of range with an empty record or text.
 */
#include "display/DisplayHelpers.h"

#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"

namespace gv {

bool ValidSide(int side) { return side >= 1 && side <= 2; }

const TeamMisc& SideTeamMisc(int side) {
  static const TeamMisc none{};
  // Tested before SlotTeamNumber is indexed, so side 0 or 3 gets the empty record.
  if (!ValidSide(side)) return none;
  const int team = League.SlotTeamNumber[side];
  return team >= 1 && team <= MaxTeamNumber ? League.TeamMiscRecords[team] : none;
}

std::string LeftIn(const std::string& text, int width) {
  return static_cast<int>(text.size()) >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string Digits(long long n) { return std::to_string(n); }

std::string TeamHeading(int side, bool dropLeagueMark) {
  if (!ValidSide(side)) return "";
  std::string name = Trim(League.SlotTeam[side].LocationName);
  // A name opening with a season year ("2002 Boston") reads as a number above 1000.
  if (Val(name) > 1000) name = Mid(name, 6);
  // "Boston (A)" is cut to "Boston ", and RTrim takes off the blank that is left.
  if (dropLeagueMark && (EndsWith(name, "(A)") || EndsWith(name, "(N)"))) name = RTrim(Left(name, static_cast<long>(name.size()) - 3));
  return name;
}

bool CallingState() { return IsOneOf(Game.PlayboxState, {"OFFENSE", "DEFENSE"}); }

}  // namespace gv
