#pragma once
// The game window's menu commands: the field view and the zoom of the "Quick" menu, the
// team menus, "Options", "Internet", the presentation toggles and "Help". Each runs between
// snaps on the user's choice, changes the game only through the core's own routines and
// saves the settings it changes at once. A refused choice (the menu gate, a state in which
// the item makes no sense) beeps or does nothing and changes nothing.
#include <string>

#include <cstdint>

namespace gv {

// What the menus leave for the windows they open.
struct GameMenuState {
  // (the all-cards window's set-up flag is CardBox.CardScreenSettingUp)
};
extern GameMenuState GameMenus;

// ---- The menu bar ----

// The menu items this file's commands answer, made with their captions: "Reports", the
// "Quick" menu's own items and "Help". Runs when the window loads.
void LoadGameMenuModel();
// Whether a control name is one of those menus or items (drawn in the menu bar).
bool IsGameMenuModelName(const std::string& name);
// A menu item chosen: `menu` is the item's control name, `index` its index in its array.
void GameMenuChoice(const std::string& menu, int index);
// "Pause Clock" can be chosen only while a play clock runs for the call and is not yet paused.
void UpdatePauseClockMenu();
// The items that can act only at some points of the game are greyed at the others, as the
// play moves on between paints: "Pause Clock" (above), "Game Setup" and the quick menu's
// "Setup" (only while a side is to call a play, a try or a kick), "Box Score", "Box" and
// "Play-By-Play" (from the game's first snap on), "Ten Minute Ticker" (only where the ticker can
// be shown), and "Football Cards" (not in a game of two computer coaches, nor while a play's
// video runs).
void UpdateStateMenus();

// ---- Field view and zoom ----

// The mark of zoom item 0..18: "DRIVE-" and the side on offence, a clock mark in seconds
// left in regulation (quarter q with m minutes left: quarter minutes x 60 x (4 - q) + 60 m,
// so the marks follow the league's quarter length) or a situation mark ("INSIDE 50",
// "RED ZONE", "INSIDE 10", "3RD DOWN", "4TH DOWN"). "N" for any other item.
std::string ZoomMark(int item);
// Seconds left in regulation: whole quarters still to come plus the current quarter's
// clock; from the fourth quarter on only the quarter's clock.
int ZoomGameSecondsLeft();

// A field view item (0 horizontal, 1 vertical, 2 scrimmage). The view already shown changes
// nothing and saves nothing; another view is kept in the settings, the screen is rebuilt
// for it and the snap sequencer returns to the same play-box state.
void FieldViewMenuClick(int index);
// A zoom item: the game runs under two computer coaches at instant speed until the item's
// mark. Disabled items and internet games do nothing. The coach kinds, their loop index and
// the speed are kept and come back when the zoom ends.
void ZoomMenuClick(int index);

// ---- Team menus ----

// Item 1..5 ("Lineups", "Roster", "Game Plan", "Player Usage", "Scout Opponent") of the
// visitor's (side 1) or home (side 2) menu, chosen by its caption.
void TeamMenuClick(int side, int index);
// "Roster" for League.CurrentTeamSlot: the quick-substitution notice the first time ever,
// then the roster window over the game.
void GameFormRosterMenu();
// "Scout Opponent" for League.CurrentTeamSlot (refused in internet games).
void ScoutTeamMenu();
// "Game Plan" for League.CurrentTeamSlot.
void GameMenuGamePlan();

// ---- Options ----

// Item 1..7 of "Options", chosen by its current caption.
void OptionsMenuClick(int index);
// "Delete Last Play": offers to go back to the snapshot taken before the last play, when a
// complete one is in the league folder.
void DeleteLastPlayCommand();
// The snapshot "Delete Last Play" restores: "Week <n> <visitor> at <home> Previous Play.HAL"
// in the league folder.
std::string PreviousPlaySnapshotPath();

// ---- Internet ----

// Item 1..6 of "Internet", chosen by its caption.
void InternetMenuClick(int index);

// ---- The "Quick" menu's items ----

// The toggles, by their control names: "ChalkboardOnOff", "ExpandedFieldDuringVideoMenu",
// "NarratorOnOff", "NarratorSynopsisMenu", "SoundEffectsMenu", "RefereeAnnouncementsMenu".
// Each switches its setting between 0 and 1 (another stored value stays), shows the new
// value as its check mark and saves the settings.
void QuickToggleClick(const std::string& item);
// "Video Replay": the last play's video again, on the horizontal field once recorded.
void VideoReplayMenuClick();
// "Football Cards": the cards of the platoon the user calls for.
void CardsMenuClick();
// "Player Icon Text" item 0..3: the caption of the horizontal field's markers.
void PlayerIconTextClick(int index);
// A colour scheme item 1..3 of the visitor's (side 1) or home (side 2) scheme menu.
void ColorSchemeClick(int side, int index);
// "Setup": the set-up window over the game, with the crowd ambience adjusted afterwards.
void QuickGamePreferenceClick();

// ---- Help ----

// "Football Manual" and "Football Strategy Guide": the document in the program folder,
// opened by the desktop, or a message naming what is missing.
void FootballManualClick();
void StrategyGuideClick();

}  // namespace gv
