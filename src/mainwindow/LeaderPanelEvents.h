#pragma once
// The main page's leaders panel: the panel list's choice, what a click on a panel label opens,
// and the 48 leader lines (the player leaders of eight categories from the league's leader
// boards, or the team offence and defence tables from "TEAMS") with what a click on a line
// opens.
#include <array>
#include <string>

namespace gv {

inline constexpr int LeaderLineTotal = 48;

struct LeaderPanelState {
  std::array<std::string, LeaderLineTotal> LeaderLines{};
  // The last line written among lines 0 to 31: 23 with the player columns, 31 with the team
  // tables.
  int LeaderLineCount = 0;
};

extern LeaderPanelState LeaderPanel;

// The panel list chose entry `index`: the choice is remembered in the program settings and
// the page painted again.
void LeaderPictureListClick(int index);

// A click on panel label `index` (1 to 1000): a team's roster, or a player's window (the page
// is kept as it is when that closes). Nothing while a game session is on.
void LlabClick(int index);

// Reads the program settings again and builds the leader lines: the team tables when the
// settings ask for them, otherwise the player leaders of "FbLeaders".
void BuildLeaders();

// A click on leader line `index` (0 to 47) of the player columns opens that leader's player
// window; headings, the team tables and a game session open nothing.
void LeaderLabelClick(int index);

// The roster slot of league player `index` as the news load counts them (every roster slot of
// every team in use, in team order); 0 outside the tables.
int LeaguePlayerRosterSlot(long index);

}  // namespace gv
