#pragma once
// The roster window's entries to other windows: what each sets before the window opens (through
// the window opener; an unregistered window opens nothing) and what it does after it closes,
// with the coach-password gate, the coach files and the football manual.
#include <string>
#include <vector>

namespace gv {

// The all-cards window's platoon and formations are the card box's (players/PlayerCardBox.h).
struct RosterEntriesState {};
extern RosterEntriesState RosterEntries;

// A roster menu entry of this file by its control name; false for a name it does not know.
bool RunRosterEntry(const std::string& name);

// The entries' menu items (menu, control name, caption), added to the roster window's menus.
struct RosterEntryItem {
  const char* Menu;
  const char* Name;
  const char* Caption;
};
const std::vector<RosterEntryItem>& RosterEntryItems();

void RosterFootballManualCommand();

}  // namespace gv
