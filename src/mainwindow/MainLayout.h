#pragma once
// The main window's layout, computed in twips from the window's own size: every control's
// rectangle and font size, the splash panel's layout and the main buttons' mouse-over
// highlight. The screen measures and layout scales it sets, by which later windows size
// themselves, are in league/WindowLook.h.
// The window converts the result to pixels once (15 twips a pixel) and draws from it.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "league/WindowLook.h"
#include "mainwindow/MainScreenState.h"

namespace gv {

// What the layout sets of one control, in twips. A property left empty is not the layout's
// to set: the control keeps it (the news painter places some controls itself). Positions
// are inside `Parent` (a panel's name), or inside the window when it is empty.
struct ControlBox {
  std::optional<double> Left, Top, Width, Height;
  std::optional<double> FontSize;  // points
  std::optional<bool> Visible;
  std::string Parent;

  double Right() const { return Left.value_or(0) + Width.value_or(0); }
  double Bottom() const { return Top.value_or(0) + Height.value_or(0); }
};

// The window the layout is computed for: the size of its drawing area in twips (the
// controls are placed in it), its outer size (0: the same) and its state.
struct MainWindowFrame {
  double WidthTwips = 0;
  double HeightTwips = 0;
  double OuterWidthTwips = 0;
  double OuterHeightTwips = 0;
  bool Maximised = false;
  bool Minimised = false;
};

// The colours of one main button; the mouse-over highlight swaps them.
struct MainButtonLook {
  uint32_t BackColor = MainCommandDesignBackColor;
  uint32_t TextColor = WhiteColor;
  double FontSize = 0;  // 0: the size the last layout gave
};

struct MainLayoutState {
  // ---- Main buttons ----
  // The font size the last layout gave the buttons; the mouse-over reset returns to it.
  double MainCommandFontSize = 0;
  std::array<MainButtonLook, MainCommandCount> MainCommandLook{};

  // The news page's recent-games and upcoming-games grids take this font size.
  double GridFontSize = 8;

  // ---- The last layouts, by control name ("MainCommand(3)", "Picture1", ...) ----
  std::map<std::string, ControlBox> Controls;
  std::map<std::string, ControlBox> Splash;
  // The splash panel's loading label text: a blank, the edition year, a blank.
  std::string SplashLoadingCaption;
};

extern MainLayoutState MainLayout;

// Control-array names as the layout keys them: "MainCommand(0)".
std::string ArrayControlName(const std::string& array, int index);

// Lays the main window out from its size. Nothing changes while a game session is on or
// this program is an internet client, nor while the window is minimised; nothing either when
// the screen measures come out 0. Returns whether the layout was computed.
bool ResizeMainMenu(const MainWindowFrame& frame);

// The main buttons' width factor for a caption (wide captions get wider buttons).
double MainCommandWidthFactor(const std::string& caption);

// Sizes, fills and places the splash panel on the screen (twips of the screen).
void LayoutSplashPanel();

// The mouse moved over main button `index` (0 to 16): it turns white with text in the
// normal back colour, every other button back to normal with white text. Not while a game
// session is on or either internet role is active, nor when that button is already white.
// Returns whether any look changed.
bool HoverMainCommand(int index);
// The mouse moved over the window's background: when any button is white, every button
// returns to the normal back colour with black text and the layout's font size.
bool HoverMainBackground();

// Clicks of the splash panel's hidden label (the game set-up window) and of the current
// league's label (the league-folder window); each opens its window modally, then the main
// window's activation runs.
void ClickSplashHiddenLabel();
void ClickCurrentLeagueLabel();

}  // namespace gv
