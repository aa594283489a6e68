#pragma once
// The team board "Team Rosters": the league's teams as coloured labels under their divisions,
// best record first, with the commands that open a team's roster, play, schedule, set rules,
// switch the league folder and create, delete, move or import teams. The board is a model
// (TeamBoard in roster/TeamBoardState.h): the window FbRosters2021 paints it and passes the
// user's actions to the routines below.
#include <string>
#include <vector>

namespace gv {

// ---- The window's life ----
// The window's first load: the open-slots check takes the program setting (a build asked
// for meanwhile stops after its reloads) and the first division page is shown.
void LoadTeamBoard();
// Every showing (and every return from a window opened from the board): nothing while the
// roster window is shown; otherwise the opening-screen check, the address book, the league
// name, the game session and the slots are reset and the board is built again. Then the
// tip, once per settings record. False when the roster window was shown.
bool ActivateTeamBoard();
// The tip about the right button, shown while the settings' tip edition is 2023 or earlier;
// the edition becomes this one and the settings are saved, so it shows once.
void ShowTeamBoardTip();

// Reloads the league and lays the whole board out again: statistics set, sort order,
// columns, labels with captions and colours, the league logo and the recent list.
void BuildTeamList();
// Places the league logo images beside the league name box and names the picture they show.
void DisplayLeagueLogo();
// Opens the roster window for CurrentTeamNumber in slot 1; a free number is refused with a
// message.
void OpenRoster();

// ---- The user's actions ----
// A press on team label `label` (1..192). The left button opens the team's roster; the right
// one returns true: the window then pops up the "Single Teams" menu.
bool PressTeamLabel(int label, bool rightButton);
// "<" (page 1) and ">" (page 2).
void ShowDivisionPage(int page);
// A click on entry `position` (0 first) of the recent-folder list: that folder becomes the
// league folder and is loaded. A folder that is not available is reported and nothing changes.
void ClickBoardRecentList(int position);
void SetBoardOpeningCheck(bool checked);
void SetDisplayOpenSlots(bool checked);
// Edits of division box `column` (1..9) and of the league name box.
void ChangeDivisionName(int column, const std::string& text);
void ChangeBoardLeagueName(const std::string& text);

// The buttons. "Exhibition" and "Play" are run after the window has hidden itself.
void BoardExhibitionCommand();
void BoardPlayCommand();
void BoardScheduleCommand();
void BoardToolsCommand();
void BoardRulesCommand();
void BoardFreeAgentsCommand();
// "Exit": the division names, the rules and the address book are saved as one save (a failure
// leaves all three as they were, is told once with the file and why, and memory follows the
// files) and the first recent folder is made current again; the window then hides.
void BoardExitCommand();

// ---- The menus ----
struct BoardMenu {
  std::string Caption;
  std::vector<std::string> Items;
};
// "Teams", "League", "Players" and "Single Teams" (also the right-button popup), in order.
const std::vector<BoardMenu>& TeamBoardMenus();
// Runs a menu item by its menu's and its own caption; an unknown pair does nothing.
void RunTeamBoardMenu(const std::string& menu, const std::string& item);

// The tip's text.
inline constexpr const char* TeamBoardTip =
    "You can right-click a team or blank team slot to open, create, delete, import, or move a team.";

}  // namespace gv
