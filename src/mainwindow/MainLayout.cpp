/*
 * Works out where the main window's controls and the splash panel go, and how the main buttons
 * look, as plain data in MainLayout, without moving a control itself. ResizeMainMenu measures the
 * screen into WindowLook, derives the scales from the window size, builds a local map of boxes in
 * which later boxes take their place from earlier ones, and stores the map whole at the end.
 * LayoutSplashPanel does the same for the splash from the screen size alone, so it needs no
 * earlier layout. The hover functions recolour the button looks kept in MainLayout, and the click
 * functions open windows by name.
 */
#include "mainwindow/MainLayout.h"

#include <algorithm>

#include "engine/GameState.h"
#include "league/Edition.h"
#include "league/SessionFlags.h"
#include "league/SettingsHooks.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"

namespace gv {

MainLayoutState MainLayout;

namespace {

// The smallest scale the layout takes, so a tiny window keeps readable controls.
constexpr double MinimumLayoutScale = 0.3;
// The main buttons' height in the window's design, scaled like the other design sizes.
constexpr double MainCommandDesignHeight = 375;
// The smallest panel side.
constexpr double MinimumPanelSide = 100;

// A one-line list (a combo box) is as tall as a line of its font plus its frame.
double ListControlHeight(double fontSize) { return fontSize * 20 * 1.2 + 96; }

// The host flag is not tested here, so hosting alone does not stop a layout, while
// HoverMainCommand does refuse on it.
bool GameOrInternetSessionActive() {
  return Session.GameSessionActive == "Y" || Game.InternetClientActive == "Y";
}

// Sets the four measures only; font, visibility and parent keep ControlBox's own defaults until
// the caller fills them.
ControlBox Box(double left, double top, double width, double height) {
  ControlBox box;
  box.Left = left;
  box.Top = top;
  box.Width = width;
  box.Height = height;
  return box;
}

// Centres a box of the given size on another box.
ControlBox CentredOn(const ControlBox& on, double width, double height) {
  // A missing measure counts as 0. A size larger than the box gives a negative offset, which is
  // how the frames surround their labels: at 1.1 times the width, 5% sticks out on each side.
  return Box(on.Left.value_or(0) + (on.Width.value_or(0) - width) / 2,
             on.Top.value_or(0) + (on.Height.value_or(0) - height) / 2, width, height);
}

// Screen measures from the screen, or from a maximised window's own size. False when they
// cannot give a ratio (the layout then stops).
bool MeasureScreen(const MainWindowFrame& frame) {
  if (frame.Maximised) {
    // An outer size of 0 or less falls back to the inner size.
    const double outerWidth = frame.OuterWidthTwips > 0 ? frame.OuterWidthTwips : frame.WidthTwips;
    const double outerHeight = frame.OuterHeightTwips > 0 ? frame.OuterHeightTwips : frame.HeightTwips;
    WindowLook.ScreenPixelHeight = static_cast<int>(RoundEven(outerHeight / TwipsPerPixel));
    WindowLook.ScreenPixelWidth = static_cast<int>(RoundEven(outerWidth / TwipsPerPixel));
  } else {
    WindowLook.ScreenPixelHeight = static_cast<int>(RoundEven(ScreenMetrics.HeightTwips / TwipsPerPixel));
    WindowLook.ScreenPixelWidth = static_cast<int>(RoundEven(ScreenMetrics.WidthTwips / TwipsPerPixel));
  }
  // A height of 0 would divide by zero; the layout stops instead.
  if (WindowLook.ScreenPixelHeight == 0) return false;
  // The casts matter: both counts are integers, and 1920 / 1080 would give 1 instead of 1.78.
  WindowLook.ScreenAspectRatio =
      static_cast<double>(WindowLook.ScreenPixelWidth) / static_cast<double>(WindowLook.ScreenPixelHeight);
  // The ratio is 0 only when the width is 0 pixels. The measures written above stay in WindowLook
  // even when the result is false.
  return WindowLook.ScreenAspectRatio != 0;
}

void LayOutMainCommands(std::map<std::string, ControlBox>& c, double width, double height, double font) {
  const double gap = 0.007 * height;
  // One unit is an equal share of the width after a half gap per button. With 17 buttons, width
  // 14850 and height 9000, the gap is 63 and the unit (14850 - 535.5) / 17, about 842, so "Play"
  // at factor 0.9 is about 758 wide.
  const double unit = (width - MainCommandCount * 0.5 * gap) / MainCommandCount;
  double left = gap;
  for (int i = 0; i < MainCommandCount; ++i) {
    const std::string caption = MainCommandCaptions[static_cast<size_t>(i)];
    ControlBox button = Box(left, 0.5 * gap, MainCommandWidthFactor(caption) * unit,
                            MainCommandDesignHeight * WindowLook.LayoutScaleY);
    button.FontSize = font;
    // Button 0 is shown or hidden by the start-up and the commands, never by the layout.
    if (i > 0) button.Visible = true;
    // Each button starts from the real right edge of the one before, since the widths differ by
    // caption.
    left = button.Right() + 0.5 * gap;
    c[ArrayControlName("MainCommand", i)] = button;
  }
}

}  // namespace

// Builds the key under which a control array's element is stored: "MainCommand" and 3 give
// "MainCommand(3)".
std::string ArrayControlName(const std::string& array, int index) {
  return array + "(" + std::to_string(index) + ")";
}

// Captions must match exactly, including case; one not listed gets the plain width of 1.
double MainCommandWidthFactor(const std::string& caption) {
  for (const char* narrow : {"Play", "Rosters", "Compare", "Setup", "Season", "Legacy", "Rules"})
    if (caption == narrow) return 0.9;
  for (const char* wide : {"Encyclopedia", "League Tools", "Reset Tools", "Team Stats"})
    if (caption == wide) return 1.2;
  if (caption == "Coach/GM" || caption == "Coach/GM Tools") return 1.25;
  if (caption == "Exit") return 0.75;
  return 1;
}

// False means MainLayout was left untouched, so the previous layout still holds. True means
// Controls was replaced.
bool ResizeMainMenu(const MainWindowFrame& frame) {
  if (GameOrInternetSessionActive()) return false;
  // A minimised window has no size to lay out; the last layout stays.
  if (frame.Minimised) return false;
  if (!MeasureScreen(frame)) return false;

  const double W = frame.WidthTwips, H = frame.HeightTwips;
  MainLayoutState& L = MainLayout;
  // The design size is 14850 by 9000 twips, where both scales are 1. A height of 1800 would give
  // 0.2 and is raised to 0.3. Both must be set before LayOutMainCommands, which reads
  // LayoutScaleY.
  WindowLook.LayoutScaleY = std::max(MinimumLayoutScale, H / 9000);
  WindowLook.LayoutScaleX = std::max(MinimumLayoutScale, W / 14850);
  const double X = WindowLook.LayoutScaleX, Y = WindowLook.LayoutScaleY;
  // Adding 0.5 before Int rounds to the nearest whole size: a scale of 1.1 gives 8.2 and so 8. The
  // size never falls below 2.
  const double f = std::max<double>(2, static_cast<double>(Int(7 * Y + 0.5)));
  L.MainCommandFontSize = f;
  for (MainButtonLook& look : L.MainCommandLook) look.FontSize = f;

  // The references taken into this map below stay valid while more entries are added, because
  // std::map does not move its elements. A container that does would break them.
  std::map<std::string, ControlBox> c;
  LayOutMainCommands(c, W, H, f);
  // All the buttons share one top and height, so the first one's bottom edge stands for the whole
  // row.
  const ControlBox& first = c[ArrayControlName("MainCommand", 0)];

  // The current league's line under the buttons; the news painter centres it on its caption.
  ControlBox& current = c["CurrentLabel"];
  current.FontSize = f + 1;
  current.Height = 28 * (f + 1);
  current.Top = first.Bottom() + 50 * Y;

  // The two panels side by side.
  ControlBox& p1 = c["Picture1"];
  // The 230 is the left margin of 100, a gap of 50 and a right margin of 80. At scale 1 and width
  // 14850 each panel is 7310 wide, the second starting at 7460 and ending at 14770.
  p1 = Box(100 * X, current.Bottom() + 50 * X, std::max(MinimumPanelSide, (W - 230 * X) / 2),
           std::max(MinimumPanelSide, 0.808 * H));
  ControlBox& p2 = c["Picture2"];
  p2 = Box(W - *p1.Width - *p1.Left + 20 * X, *p1.Top, *p1.Width, *p1.Height);

  L.GridFontSize = std::max<double>(2, static_cast<double>(Int(8 * Y)));
  const double h = L.GridFontSize;

  ControlBox scroll;
  // A control with a parent is placed relative to that panel, so only the panel's width and height
  // enter here, not its position.
  scroll.Width = 0.7 * *p1.Width;
  scroll.Height = 264 * Y;
  scroll.Left = (*p1.Width - *scroll.Width) / 2;
  scroll.Top = *p1.Height - 50 - *scroll.Height;
  scroll.Parent = "Picture1";
  c["StandingsScroll"] = scroll;

  ControlBox chooser = Box(0, 0, 1600 * X, ListControlHeight(h));
  chooser.Left = *p2.Width - 50 - *chooser.Width;
  chooser.Top = *p2.Height - 50 - *chooser.Height;
  chooser.FontSize = h;
  chooser.Parent = "Picture2";
  c["LeaderPictureList"] = chooser;

  // The opening-season picture, kept hidden under the right panel.
  ControlBox opening = Box(p2.Right() - 2800 * X, p2.Bottom() + 100, 2800 * X, 470 * Y);
  opening.Visible = false;
  c["OpeningPicture"] = opening;
  ControlBox seasons = Box(90 * X, 104 * Y, 764 * X, 208 * Y);
  seasons.FontSize = 9 * Y;
  seasons.Parent = "OpeningPicture";
  c["OpeningSeasonsLabel"] = seasons;
  ControlBox seasonList = Box(seasons.Right() + 30 * X, 45 * Y, 0.75 * *opening.Width, ListControlHeight(9 * Y));
  seasonList.FontSize = 9 * Y;
  seasonList.Parent = "OpeningPicture";
  c["OpeningSeasonList"] = seasonList;

  // The footer: the edition label at the right, the season-mode label at the left.
  ControlBox year = Box(0, 0, 1773 * X, 320 * Y);
  // The 5% inset makes room for the shape below: being 1.1 times as wide and centred, its right
  // edge lands exactly on the right panel's edge.
  year.Left = p2.Right() - 0.05 * *year.Width - *year.Width;
  year.Top = H - 1.2 * *year.Height;
  year.FontSize = 11 * Y;
  year.Visible = true;
  c["YearLabel"] = year;
  ControlBox yearShape = CentredOn(year, 1.1 * *year.Width, 1.07 * *year.Height);
  yearShape.Visible = true;
  c["YearLabelShape"] = yearShape;

  // Takes the year shape's size and top, so the two footer frames match at opposite ends.
  ControlBox modeShape = Box(*p1.Left, *yearShape.Top, *yearShape.Width, *yearShape.Height);
  modeShape.Visible = true;
  c["SeasonModeLabelShape"] = modeShape;
  ControlBox mode = Box(*modeShape.Left + (*modeShape.Width - *year.Width) / 2, *year.Top, *year.Width, *year.Height);
  mode.FontSize = year.FontSize;
  mode.Visible = true;
  c["SeasonModeLabel"] = mode;

  // Placed from the season-mode label as this layout leaves it.
  ControlBox alternate = Box(*mode.Left, *mode.Top - *mode.Height - 80 * Y, 2200 * X, *mode.Height);
  alternate.FontSize = mode.FontSize;
  c["AlternateRealityModeLabel"] = alternate;

  ControlBox hideReal = Box(*modeShape.Left + 1.1 * *modeShape.Width, 0, 4400 * X, 320 * Y);
  hideReal.Top = *mode.Top + (*mode.Height - *hideReal.Height) / 2;
  hideReal.FontSize = 9 * Y;
  c["HideRealStatsLabel"] = hideReal;

  // The news painter places and shows the league-folder label.
  ControlBox folder;
  folder.FontSize = 0.8 * *year.FontSize;
  folder.Height = year.Height;
  folder.Visible = false;
  c["LeagueFolderLabel"] = folder;

  const double imageHeight = static_cast<double>(Int(800 * Y));
  // The width follows the rounded height to keep the proportions: at scale 1 the picture is 2960
  // by 800.
  const double imageWidth = static_cast<double>(Int(3.7 * imageHeight));
  ControlBox image = Box((W - imageWidth) / 2, H - 60 * Y - imageHeight, imageWidth, imageHeight);
  c["GridvaneImage"] = image;
  WindowLook.ProductPictureWidth = imageWidth;
  WindowLook.ProductPictureHeight = imageHeight;
  c["GridvaneImageShape"] = CentredOn(image, 1.1 * imageWidth, 1.1 * imageHeight);

  ControlBox message = Box(*p1.Left, *current.Top, *mode.Width, 312 * Y);
  message.FontSize = std::max<double>(2, static_cast<double>(RoundEven(9 * Y)));
  c["MessageLabel"] = message;

  ControlBox brackets = Box(0, 100 * Y, 1895 * X, 759 * Y);
  brackets.Left = *p1.Width - *brackets.Width - 100 * Y;
  brackets.FontSize = 10 * Y;
  brackets.Parent = "Picture1";
  c["PlayoffBracketsCommand"] = brackets;

  ControlBox recentLabel = Box(p2.Right() - *yearShape.Width, p2.Bottom() + 20, *yearShape.Width, 220 * Y);
  recentLabel.FontSize = 8 * Y;
  ControlBox recent = Box(*recentLabel.Left, recentLabel.Bottom() + 10, *recentLabel.Width, ListControlHeight(8 * Y));
  recent.FontSize = 8 * Y;
  // The list was placed 10 below the label; the label now moves down by those 10 to touch it,
  // ending 30 below the panel instead of 20.
  recentLabel.Top = *recent.Top - *recentLabel.Height;
  c["RecentLeaguesLabel"] = recentLabel;
  c["RecentList"] = recent;

  // Replaces the whole map at once, so no entry of an earlier layout survives.
  L.Controls = std::move(c);
  return true;
}

void LayoutSplashPanel() {
  const double screenWidth = ScreenMetrics.WidthTwips, screenHeight = ScreenMetrics.HeightTwips;
  std::map<std::string, ControlBox> s;
  // The panel takes 80% of the screen width and keeps a 1100 to 481 shape: a width of 17600 gives
  // a height of 7696. Its centre sits at 45% of the screen height, a little above the middle.
  const double w = 0.8 * screenWidth, h = w * 481 / 1100;
  ControlBox panel = Box((screenWidth - w) / 2, 0.45 * screenHeight - h / 2, w, h);
  panel.Visible = true;
  s["SplashPicture"] = panel;

  ControlBox football = Box(0, 0, w, h);
  football.Parent = "SplashPicture";
  s["SplashFootballImage"] = football;

  const double logoWidth = 0.5 * w, logoHeight = logoWidth * 4 / 15;
  ControlBox logo = Box((w - logoWidth) / 2, (h - logoHeight) / 2, logoWidth, logoHeight);
  logo.Parent = "SplashPicture";
  s["SplashTVMImage"] = logo;
  ControlBox frame = Box(*logo.Left - 0.03 * logoWidth, *logo.Top - 0.05 * logoHeight, 1.06 * logoWidth,
                         1.1 * logoHeight);
  frame.Parent = "SplashPicture";
  s[ArrayControlName("MainMenuShape", 0)] = frame;

  MainLayout.SplashLoadingCaption = " " + std::to_string(EditionYear) + " ";
  // The font grows with the panel: a height of 5510 gives size 17.
  const double font = h / 5510 * 17;
  ControlBox loading = Box(0, frame.Bottom() + 60, 0.3 * logoWidth, 28 * font);
  loading.Left = frame.Right() - *loading.Width;
  loading.FontSize = font;
  loading.Parent = "SplashPicture";
  s["SplashLoadingLabel"] = loading;

  // The hidden label in the panel's lower left corner: it shows nothing, but a click on it
  // opens the game set-up.
  ControlBox hidden = Box(120, h - 480, 3000, 360);
  hidden.Parent = "SplashPicture";
  s["Label1"] = hidden;

  MainLayout.Splash = std::move(s);
}

// True means the colours changed. Leaving the already white button alone makes repeated mouse
// moves over it cost nothing.
bool HoverMainCommand(int index) {
  if (index < 0 || index >= MainCommandCount) return false;
  if (Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y") return false;
  if (Session.GameSessionActive == "Y") return false;
  auto& looks = MainLayout.MainCommandLook;
  if (looks[static_cast<size_t>(index)].BackColor == WhiteColor) return false;
  for (int i = 0; i < MainCommandCount; ++i) {
    MainButtonLook& look = looks[static_cast<size_t>(i)];
    if (i == index) {
      look.BackColor = WhiteColor;
      look.TextColor = WindowLook.MainCommandBackColor;
    } else {
      // The other buttons get white text while one is highlighted; HoverMainBackground turns it
      // black again.
      look.BackColor = WindowLook.MainCommandBackColor;
      look.TextColor = WhiteColor;
    }
  }
  return true;
}

// Has no session test, so a highlight left from before a session started can still be cleared.
// Without a white button it changes nothing and returns false.
bool HoverMainBackground() {
  auto& looks = MainLayout.MainCommandLook;
  const bool anyWhite =
      std::any_of(looks.begin(), looks.end(), [](const MainButtonLook& look) { return look.BackColor == WhiteColor; });
  if (!anyWhite) return false;
  for (MainButtonLook& look : looks) {
    look.BackColor = WindowLook.MainCommandBackColor;
    look.TextColor = BlackColor;
    look.FontSize = MainLayout.MainCommandFontSize;
  }
  return true;
}

void ClickSplashHiddenLabel() {
  // The main window's activation hook runs only when the opening reports success.
  if (OpenWindowByName("GAMESETUP")) MainWindowHooks.Activate();
}

void ClickCurrentLeagueLabel() {
  if (OpenWindowByName("SETUPFORM")) MainWindowHooks.Activate();
}

}  // namespace gv
