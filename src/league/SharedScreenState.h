#pragma once
// The main screen's values that the store, the game and the features set and read: the news
// page's rebuild mark and team grid, the teams the league reports include, the encyclopedia's
// folder, the desktop's answer to the last page or document opened, the main buttons' and menus'
// enabled states, the message label under the buttons, the league caption and logo the news
// page paints (the database window shows them too) and the database window's view mark. The
// main window is a view of these; what only it reads stays in mainwindow/MainScreenState.h.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/Grid.h"

namespace gv {

inline constexpr int MainCommandCount = 17;  // the main buttons 0 to 16
inline constexpr int TeamGridCols = 50;

struct SharedScreenState {
  // Set while the news page may be kept as drawn; cleared to have it rebuilt at the next paint.
  bool SkipNewsRebuild = false;
  // Set when a game was posted (or a list was found offering a posted game): the next
  // activation rebuilds the page whatever else would keep it, so no list offers a played game.
  bool GamePostedSinceNews = false;
  // The news page's team grid: 50 columns, one row per team in use from row 1; column 0 the
  // team number, 11 points scored and 12 points allowed per game ("####.#").
  GridData TeamGrid{1, TeamGridCols};
  // Enabled state of each main button 0 to 16.
  std::array<bool, MainCommandCount> MainCommandEnabled = [] {
    std::array<bool, MainCommandCount> all{};
    all.fill(true);
    return all;
  }();
  // Enabled state of menus and menu items by their control name ("PlayMenu", "EXHIBITION",
  // "SetupSubMenu(3)", ...); a name not held here is enabled.
  std::map<std::string, bool> MenuEnabled;
  // 1 for each team number (1 to 192) that league reports include; entry 0 is unused.
  std::array<uint8_t, 193> ReportTeamIncluded{};
  // The encyclopedia's folder on the program folder's drive, no final backslash.
  std::string EncyclopediaFolder;
  // The desktop's answer when a web page or a document was opened: 1 opened, 0 not.
  int ShellOpenResult = 0;
  // ---- The message label under the main buttons ----
  std::string MessageLabelCaption;
  bool MessageLabelVisible = false;
  // ---- The league caption the news page paints ----
  // "  " + the league's name + "  " (Windows-1252), or " " + the league folder's name + " "
  // for a league without a name; empty before the first paint.
  std::string LeagueCaption;
  // ---- The player database window ----
  int DatabaseViewState = 0;  // 0: the window reloads its grid
};

extern SharedScreenState SharedScreen;

// What the main window does for the core's commands. The windows layer sets these when the
// main window is made; without a main window (headless, tests) they do nothing.
struct MainWindowHooksState {
  std::function<void()> Activate = [] {};   // the window's activation, after a modal window closed
  std::function<void()> SetNews = [] {};    // rebuild the news page
  std::function<void()> PaintNews = [] {};  // repaint the news page
  std::function<void()> EndRun = [] {};     // end the program at once
};
extern MainWindowHooksState MainWindowHooks;

// Whether a photo or logo name from a league file may be tried: it ends in ".JPG", ".BMP",
// ".GIF", ".WMF" or ".JPEG" (any case), has at least 6 characters once trimmed, does not
// begin with a blank, begins with a letter or a digit 1 to 9, and is one plain file name (no
// "/", "\", ":" or "..").
bool SnapshotPictureNameAccepted(const std::string& stored);

// The league logo of the rules, as a data-tree path in the team-logo folder; empty when the
// rules name none or a name that is no plain picture file name.
std::string MainPaintLeagueLogoFile();

// Whether a menu or menu item is enabled in SharedScreen.MenuEnabled.
inline bool MenuItemEnabled(const std::string& control) {
  const auto found = SharedScreen.MenuEnabled.find(control);
  return found == SharedScreen.MenuEnabled.end() || found->second;
}

}  // namespace gv
