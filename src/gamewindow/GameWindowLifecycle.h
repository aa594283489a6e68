#pragma once
// The life of the game window GAMEFORM: building its controls when it loads, what each
// activation does (and so how the first snap of a game starts), preparing and blanking its
// panels, the user's close in mid-game, the gate every menu choice passes, and the menu
// commands "Reset Display" and "Game Setup". The window itself is a view of the control
// model GameForm (session/GameFormModel.h); these routines write that model and the game
// state, and run headless just the same.
#include <functional>
#include <string>

#include "session/GameWindowState.h"

namespace gv {

// The names of the media players the close waits for: the referee's announcements and the
// crowd's reactions.
inline constexpr const char* RefereeAnnouncementPlayer = "referee";

// What the window's life needs of routines that are built elsewhere: the layout, the field
// and screen refresh, the player markers and pictures and the offensive panel's player box.
// Each default does the least that leaves the window usable and marks nothing as done; tests
// script them to see what is asked.
struct GameWindowServices {
  // Lays out every control for the window's size, ending with SetupGameScreen. Default: the
  // controls keep their design places; SetupGameScreen runs.
  std::function<void()> ResizeGameForm;
  // Places the field and the large panels for the field view and the screen side. Default:
  // they keep their design regions.
  std::function<void()> PlaceGamePanels;
  // Redraws the information tabs. Default: RefreshInfoTabs (display/InfoTabs.h).
  std::function<void()> RefreshInfoTabs;
  // Shows the skill players' pictures beside the field. Default: nothing.
  std::function<void()> DisplaySkillPlayerImages;
  // Closes the player box of the offensive panel. Default: HidePlayerCallBox
  // (coaching/OffensePlayBox.h).
  std::function<void()> HidePlayerCallBox;
  // The shown window's activation, run when a modal window over it has closed. Default:
  // nothing (no window is shown); the game window installs its own while it is loaded.
  std::function<void()> ActivateWindow;

  GameWindowServices();
};
extern GameWindowServices GameWindowHooks;

// The frame or picture a control of the window stands in ("" the window itself); a
// control's Left and Top are inside it.
std::string GameFormParent(const std::string& name);
// The same for one element of a control array (the layout fixes some elements' containers).
std::string GameFormParent(const std::string& name, int index);
// The window's menus and menu items (drawn in the menu bar, not as controls).
bool GameFormIsMenu(const std::string& name);

// Builds the window's controls: the control arrays with their texts and places, the analysis
// lists, the grids, the platoon list, the field markers, then the layout.
void LoadGameForm();

// Runs at every activation of the window: when it is first shown and whenever a modal window
// over it closes. The manual-entry switch, colours, menus and clocks are set each time; the
// first snap of a new game (SetPlaybox) runs only once, and never while a SetPlaybox call of
// an earlier activation is still running.
void ActivateGameForm();

// Prepares the panels for the field view and the game (nothing while the window is
// minimised). Runs at the end of the layout and after a change of view or manual entry.
void SetupGameScreen();

// Blanks the panels before the first snap; runs once a program run, at the first refresh.
void PreGameCleanGameScreen();

// The user asks to close the window. True when the game was ended and the window is to be
// hidden and unloaded (the game is left for a later resume); false when the window stays
// (a referee sound still plays, a try must be kicked, two computer coaches play, or the user
// said No).
bool GameFormQueryUnload();

// The menu gate: leaves GameWindow.GameMenuChoiceValid 1 when a menu choice or player click
// may go ahead, 0 (often with a beep) when it must not.
void CheckValidGameMenuChoice();

// "Reset Display": the field, the information tabs and the screen are drawn again.
void ScreenResetCommand();

// "Rules": shows the league rules window over the game; when it closes the window is
// activated again, and with manual entry allowed its panel is rebuilt.
void RulesMenuCommand();

// "Game Setup": in the calling states, shows the set-up window and then starts the snap again.
void SetupCommand();

// Shows the game window (through the main window's window opener, name "GAMEFORM"). The
// set-up, the resume and the autoplay all show it through here.
void ShowGameWindow();

}  // namespace gv
