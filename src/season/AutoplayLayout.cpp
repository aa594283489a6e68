// The scheduled-games window's layout, in twips of each control's container.
#include "season/AutoplayLayout.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "league/SettingsHooks.h"
#include "league/WindowLook.h"
#include "platform/Numbers.h"

namespace gv {

// The single shared state of the window. The functions below read the window size from it and
// write positions, captions and visibility into its controls.
AutoplaySkedState AutoplaySked;

namespace {

auto& A() { return AutoplaySked; }

constexpr const char* Window = "";
constexpr const char* Frame = "Frame1";
constexpr const char* Outside = "AutoplayOutsidePicture";
constexpr const char* Inside = "AutoplayInsidePicture";
constexpr const char* GameBox = "MouseBox";
constexpr const char* NowPlaying = "NowPlayingFrame";
// Containers of the leader grids, eight to a page, picked by grid number / 8. The fourth tab,
// "Live", holds the Now Playing frame instead.
constexpr const char* LeaderPages[] = {"LeaderTab:Offense", "LeaderTab:Defense", "LeaderTab:Special"};

// The controls of one game panel, each placed by its offset from the panel's top left.
struct PanelPart {
  const char* name;
  // Design values in twips. LayOutPanels multiplies widths and left offsets by the horizontal
  // scale, heights and top offsets by the vertical one.
  double width, height, left, top;
  double font;  // x LayoutScaleY; 0 none
  bool bold;
};
// The order matters: entry 7 (HomeRecordLabel) and entry 11 (DayLabel) are also read by position
// further down, so a new row above them would shift those lookups.
constexpr PanelPart PanelParts[] = {
    {"VisitorGameCoachCommand", 295, 295, 90, 45, 8, false},
    {"HomeGameCoachCommand", 295, 295, 90, 540, 8, false},
    {"VisitorShape", 1995, 495, 405, 45, 0, false},
    {"HomeShape", 1995, 495, 405, 540, 0, false},
    {"VisitorLabel", 1995, 255, 405, 45, 10, true},
    {"HomeLabel", 1995, 255, 405, 540, 10, true},
    {"VisitorRecordLabel", 1995, 200, 405, 275, 9, false},
    {"HomeRecordLabel", 1995, 200, 405, 770, 9, false},
    {"GamePlayCommand", 555, 375, 3015, 135, 9, true},
    {"GameBoxCommand", 555, 375, 3015, 360, 9, true},
    {"GameAutoCommand", 555, 375, 3015, 540, 9, true},
    {"DayLabel", 555, 280, 35, 995, 9, false},
};
// Design widths of the labels the layout keeps at their width.
constexpr double GameLabelHeight = 225;
// Besides sizing the panels, these serve to recover the scale later: PlaceWeekdayAndGameLine
// divides a panel's actual size by them.
constexpr double PanelWidth = 3660, PanelHeight = 1370;
constexpr int AlignLeft = 0, AlignCentre = 2;
// The game box's logos, names and page labels keep their design size.
constexpr double MouseLogoSide = 1000;
constexpr double MouseNameWidth = 2500, MouseRecordHeight = 300;
constexpr double PageLabelHeight = 285;
// A combo box's own height.
constexpr double ComboHeight = 315;

// Records the control's container and hands back the control itself. Repeating the call with the
// same key only rewrites the same entry, so every layout pass may use it. Callers hold on to the
// reference while making further Put calls, so the store must not move its controls as it grows.
FormControl& Put(const std::string& container, const std::string& name, int index = 0) {
  A().Container[{name, index}] = container;
  return A().Controls.At(name, index);
}

void Box(FormControl& c, double left, double top, double width, double height) {
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
}

void Font(FormControl& c, double size, bool bold, const char* name = "Arial") {
  c.FontSize = size;
  c.FontBold = bold;
  c.FontName = name;
}

// What the window's load does once: the panel copies 1 to 150 and the statistics lines, the
// copies hidden until a game is drawn in them, the "Please Wait.." label shown only while the
// window works and the "Now Playing" message hidden.
void CreateControls() {
  // The last panel's shape serves as the mark that creation has been done. Later resizes stop
  // here, so panels that have become visible since then aren't hidden again.
  if (A().Controls.Has("GameShape", LastGamePanel)) return;
  for (int i = 0; i <= LastGamePanel; ++i) {
    for (const PanelPart& part : PanelParts) Put(Inside, part.name, i).Visible = i == 0;
    for (const char* name : {"GameShape", "GameShapeVisitorImage", "GameShapeHomeImage", "GameLabel"})
      Put(Inside, name, i).Visible = i == 0;
  }
  // The statistics lines count from 1, unlike the panels, which count from 0.
  for (int k = 1; k <= GameBoxStatLines; ++k) Put(GameBox, "GameBoxStatLabel", k);
  Put(Frame, "PleaseWaitLabel").Visible = false;
  Put(NowPlaying, "NotAvailableLabel").Visible = false;
  // The loop above has just made all of panel 0 visible, so its Box button has to be hidden after
  // it. A visible Box button is also what LayOutPanels takes as the sign of a played game.
  A().Controls.At("GameBoxCommand", 0).Visible = false;
}

void LayOutControlColumn(double x, double y) {
  FormControl& frame = Put(Window, Frame);
  Box(frame, 91 * x, 45 * y, 2705 * x, 5812 * y);
  const double fw = frame.Width;

  FormControl& logo = Put(Frame, "TVMImage");
  logo.Width = 0.95 * fw;
  // The picture keeps a 15 to 4 shape. Its height follows from its width, so a window stretched in
  // one direction doesn't distort it.
  logo.Height = logo.Width * 4 / 15;
  logo.Left = (fw - logo.Width) / 2;
  logo.Top = 100 * y;

  FormControl& week = Put(Frame, "WeekLabel");
  Box(week, 0, 1100 * y, 1725 * x, 465 * y);
  week.Left = (fw - week.Width) / 2;
  week.Caption = "Week:";
  // Font sizes are cut down to whole numbers here, while those with 0.5 added round to the
  // nearest. At y = 0.8 a size of 12 becomes 9 one way and 10 the other.
  Font(week, static_cast<double>(Int(16 * y)), true);
  week.BackColor = AutoplayHeadingBackColor;
  week.ForeColor = 0;

  FormControl& previous = Put(Frame, "Command5");
  // Both arrow buttons are squares with the week label's height as their side, set off from its
  // ends by the same distance.
  Box(previous, week.Left - 40 * x - week.Height, week.Top, week.Height, week.Height);
  previous.Caption = "<";
  Font(previous, static_cast<double>(Int(12 * y)), true);
  FormControl& next = Put(Frame, "Command4");
  Box(next, week.Left + week.Width + 40 * x, week.Top, week.Height, week.Height);
  next.Caption = ">";
  Font(next, static_cast<double>(Int(12 * y)), true);

  FormControl& wait = Put(Frame, "PleaseWaitLabel");
  Box(wait, 180 * x, 135 * y, 2265 * x, 375 * y);
  wait.Caption = "Please Wait..";
  Font(wait, static_cast<double>(Int(12 * y + 0.5)), true);

  const double buttonFont = static_cast<double>(Int(9 * y + 0.5));
  const double buttonWidth = 2130 * x, buttonHeight = 510 * y;
  const double buttonLeft = (fw - buttonWidth) / 2;
  // At scale 1 the first button starts at 1100 + 465 + 120 = 1685 and each next one 555 lower, so
  // the fifth ends at 4415. The team label, at 1685 + 5 * 555 + 100 = 4560, follows the same step.
  const double firstTop = week.Top + week.Height + 120 * y;
  const double step = buttonHeight + 45 * y;
  const std::pair<const char*, const char*> buttons[] = {{"PlayWeekCommand", "Play Week"},
                                                         {"PlayThroughWeekCommand", "Play Through"},
                                                         {"PlayAllCommand", "Play All Games"},
                                                         {"CancelCommand", "Cancel"},
                                                         {"PauseCommand", "Pause"}};
  for (int k = 0; k < 5; ++k) {
    FormControl& b = Put(Frame, buttons[k].first);
    Box(b, buttonLeft, firstTop + k * step, buttonWidth, buttonHeight);
    b.Caption = buttons[k].second;
    Font(b, buttonFont, true);
  }
  FormControl& label = Put(Frame, "SelectAllGameForTeamLabel");
  Box(label, buttonLeft, firstTop + 5 * step + 100 * y, 2067 * x, 309 * y);
  label.Caption = "Select All Games For:";
  Font(label, buttonFont, true);
  FormControl& teams = Put(Frame, "SelectTeamList");
  // At scale 1 the list runs from 4874 to 5189, which leaves it above the check box at 5470.
  Box(teams, buttonLeft, label.Top + label.Height + 5, buttonWidth, ComboHeight * y);
  Font(teams, buttonFont, true);
  FormControl& opening = Put(Frame, "OpeningCheck");
  Box(opening, label.Left, 5470 * y, 1905 * x, 240 * y);
  opening.Caption = "Opening Screen";
  opening.ToolTip =
      " Display this screen when starting the program.  Open the setup screen to select an opening screen. ";
  Font(opening, static_cast<double>(Int(10 * y)), true);
}

void LayOutPanels(double x, double y) {
  // Takes the top and height of the control column's frame, so LayOutControlColumn must have run
  // first in the same pass.
  const FormControl& frame = *A().Controls.Find(Frame);
  FormControl& area = Put(Window, Outside);
  Box(area, 2872 * x, frame.Top, 15200 * x, frame.Height);
  FormControl& scroll = Put(Outside, "AutoPlayScroll");
  Box(scroll, area.Width - 150 * x, 0, 150 * x, area.Height);
  FormControl& inside = Put(Outside, Inside);
  // The inner picture is made far taller than the area showing it, so the rows of panels have room
  // to run on below the visible part.
  Box(inside, 0, 0, area.Width - scroll.Width, 9999999);

  // Panel 0 sets every control's offset; the others keep them.
  const double panelWidth = PanelWidth * x, panelHeight = PanelHeight * y;
  // The gap comes from the width left over by four panels. At scale 1 that is 15200 - 150 - 4 *
  // 3660 = 410, and 13 percent of it rounds to 53.
  const double gap = static_cast<double>(RoundEven((area.Width - scroll.Width - 4 * panelWidth) * 0.13));
  std::vector<std::pair<double, double>> corners(LastGamePanel + 1);
  corners[0] = {45 * x, 45 * y};
  // The first row runs left to right, each corner built on the one before. At scale 1 the panels
  // start at 45, 3758, 7471 and 11184.
  for (int i = 1; i <= 3; ++i) corners[static_cast<std::size_t>(i)] = {corners[static_cast<std::size_t>(i - 1)].first + panelWidth + gap, corners[0].second};
  // Every later panel takes the left edge of the one four places earlier, which this ascending
  // loop has already set. At scale 1 panel 4 starts at 45 + 1370 + 1.31 * 53, about 1484.
  for (int i = 4; i <= LastGamePanel; ++i) {
    const auto& above = corners[static_cast<std::size_t>(i - 4)];
    corners[static_cast<std::size_t>(i)] = {above.first, above.second + panelHeight + 1.31 * gap};
  }
  // The game's line runs from under the home team's record and logo to the panel's bottom
  // edge: room for two lines when a star's line is too long for one.
  const PanelPart& homeRecord = PanelParts[7];
  // The home record ends at 770 + 200 = 970 and the home shape at 1035, so the larger wins and the
  // line starts at 1050. That leaves 1370 - 1050 - 25 = 295 for its height, more than the minimum
  // of 225.
  const double labelTop = (std::max(homeRecord.top + homeRecord.height, 540.0 + 495.0) + 15) * y;
  const double labelHeight = std::max(GameLabelHeight * y, panelHeight - labelTop - 25 * y);
  for (int i = 0; i <= LastGamePanel; ++i) {
    const auto [left, top] = corners[static_cast<std::size_t>(i)];
    FormControl& shape = Put(Inside, "GameShape", i);
    Box(shape, left, top, panelWidth, panelHeight);
    // The frames of the first row are shown even without games in them. The other panels keep
    // whatever visibility they had.
    if (i >= 1 && i <= 3) shape.Visible = true;
    for (const PanelPart& part : PanelParts) {
      FormControl& c = Put(Inside, part.name, i);
      Box(c, left + part.left * x, top + part.top * y, part.width * x, part.height * y);
      // A font of 0 marks the two shapes, which carry no text and keep their font fields as they
      // are.
      if (part.font > 0) Font(c, part.font * y, part.bold);
    }
    FormControl& day = Put(Inside, "DayLabel", i);
    day.ToolTip = " Click to switch between day and night ";
    // Filled in only when empty, so a resize doesn't replace a weekday already written by the
    // drawing of a game.
    if (day.Caption.empty()) day.Caption = " Sunday ";
    for (const char* coach : {"VisitorGameCoachCommand", "HomeGameCoachCommand"}) {
      FormControl& c = Put(Inside, coach, i);
      c.ToolTip = " Computer\\Human Coach ";
    }
    Put(Inside, "GamePlayCommand", i).ToolTip = " Play This Game Manually. ";
    Put(Inside, "GameAutoCommand", i).ToolTip = " Quick-Play This Game. ";
    for (const char* image : {"GameShapeVisitorImage", "GameShapeHomeImage"}) {
      FormControl& c = Put(Inside, image, i);
      // The same scaled side is used both ways, which keeps the logos square when the window's two
      // scales differ.
      const double side = 495 * y;
      // The name is turned into a std::string because comparing two const char pointers would
      // compare addresses, not letters.
      Box(c, left + 2475 * x, top + (std::string(image) == "GameShapeVisitorImage" ? 45 : 540) * y, side, side);
    }
    FormControl& line = Put(Inside, "GameLabel", i);
    // Left and width are set to 0 only for the moment; PlaceWeekdayAndGameLine works them out
    // below. Top and height are final here, as that function doesn't touch them.
    Box(line, 0, top + labelTop, 0, labelHeight);
    Font(line, 9 * y, false);
    // A panel keeps what it was last drawn with: a played game's weekday stays where its
    // drawing put it.
    PlaceWeekdayAndGameLine(i, A().Controls.At("GameBoxCommand", i).Visible);
  }
  // The captions panel 0 was designed with.
  for (int i = 0; i <= LastGamePanel; ++i) {
    FormControl& play = A().Controls.At("GamePlayCommand", i);
    // Only empty captions are filled, so a text given to the button since the first layout
    // survives a resize.
    if (play.Caption.empty()) play.Caption = "Play";
    FormControl& box = A().Controls.At("GameBoxCommand", i);
    if (box.Caption.empty()) box.Caption = "Box";
    FormControl& autoPlay = A().Controls.At("GameAutoCommand", i);
    if (autoPlay.Caption.empty()) autoPlay.Caption = "Auto";
  }
}

void LayOutStandingsAndGameBox(double x, double y) {
  FormControl& tab = Put(Window, "StandTab");
  Box(tab, 638 * x, 5893 * y, 10511 * x, 6994 * y);
  tab.Items = {"Divisions 1-8", "Divisions 9-16", "Divisions 11-18"};
  FormControl& first = Put("StandTab", "StandList", 0);
  Box(first, 700 * x, 5989 * y, 10380 * x, 3250 * y);
  Font(first, 8.5 * y, true);
  FormControl& second = Put("StandTab", "StandList", 1);
  // The second list takes the first one's left edge and size, 10 scaled units below it. At scale 1
  // that is 5989 + 3250 + 10 = 9249.
  Box(second, first.Left, first.Top + first.Height + 10 * y, first.Width, first.Height);
  Font(second, 8.5 * y, true);

  FormControl& box = Put(Window, GameBox);
  // The game box covers exactly the rectangle of the standings tab, so the two share one place in
  // the window.
  Box(box, tab.Left, tab.Top, tab.Width, tab.Height);
  FormControl& visitorLogo = Put(GameBox, "MouseImage", 1);
  Box(visitorLogo, 20 * x, 20 * y, MouseLogoSide, MouseLogoSide);
  FormControl& homeLogo = Put(GameBox, "MouseImage", 2);
  // Measured back from the right edge, so the home side mirrors the visitor's. The logo side
  // itself isn't scaled, only the margin is.
  Box(homeLogo, box.Width - 20 * x - MouseLogoSide, visitorLogo.Top, MouseLogoSide, MouseLogoSide);
  // Names start a fifth of the way down the logo. At scale 1 that is 220, so a name ends at 620
  // and the record under it at 920, above the first statistics line at 1060.
  const double nameTop = visitorLogo.Top + 0.2 * visitorLogo.Height;
  FormControl& visitorName = Put(GameBox, "MouseVisitorLabel");
  Box(visitorName, visitorLogo.Left + visitorLogo.Width + 200 * x, nameTop, MouseNameWidth, 400 * y);
  FormControl& homeName = Put(GameBox, "MouseHomeLabel");
  Box(homeName, homeLogo.Left - 200 * x - MouseNameWidth, nameTop, MouseNameWidth, 400 * y);
  Box(Put(GameBox, "MouseVisitorRecord"), visitorName.Left, visitorName.Top + visitorName.Height, MouseNameWidth,
      MouseRecordHeight);
  Box(Put(GameBox, "MouseHomeRecord"), homeName.Left, homeName.Top + homeName.Height, MouseNameWidth,
      MouseRecordHeight);
  for (const char* name : {"MouseVisitorLabel", "MouseHomeLabel", "MouseVisitorRecord", "MouseHomeRecord"})
    A().Controls.At(name).FontBold = true;

  const double lineHeight = 275 * y;
  double top = visitorLogo.Top + visitorLogo.Height + 40 * y;
  for (int k = 1; k <= GameBoxStatLines; ++k) {
    FormControl& line = Put(GameBox, "GameBoxStatLabel", k);
    Box(line, 50 * x, top, box.Width - 100 * x, lineHeight);
    Font(line, 11 * y, false, "Courier New");
    // Courier New is a fixed-pitch face, which keeps columns padded with spaces lined up from one
    // statistics line to the next.
    line.FixedPitch = true;
    // Each line moves down by 6 scaled units less than its height, so neighbours overlap slightly.
    // At scale 1 the first two start at 1060 and 1329.
    top += lineHeight - 6 * y;
  }
  // The page labels hang from the bottom of the box by a scaled margin, while their own height
  // stays fixed.
  const double pageTop = box.Height - 40 * y - PageLabelHeight;
  FormControl& stats = Put(GameBox, "MouseBoxStats");
  Box(stats, 40 * x, pageTop, 705, PageLabelHeight);
  stats.Caption = " Stats ";
  FormControl& scoring = Put(GameBox, "MouseBoxScoring");
  Box(scoring, stats.Left + stats.Width + 40 * x, pageTop, 945, PageLabelHeight);
  scoring.Caption = " Scoring ";
  FormControl& close = Put(GameBox, "MouseBoxX");
  Box(close, box.Width - 40 * x - 285, pageTop, 285, PageLabelHeight);
  close.Caption = " X";
  for (FormControl* label : {&stats, &scoring, &close}) label->FontBold = true;
}

void LayOutLeaders(double x, double y) {
  // Lines the leader tab up with the standings tab, which must have been placed already; the
  // pointer is used without a test.
  const FormControl& stand = *A().Controls.Find("StandTab");
  FormControl& tab = Put(Window, "LeaderTab");
  Box(tab, 11491 * x, stand.Top, 6032 * x, 6972 * y);
  tab.Items = {"Offense", "Defense", "Special", "Live"};

  // Grid 0 is sized first as the pattern. The loop below copies its size and font to the others
  // and visits grid 0 again only to give it a position.
  FormControl& grid0 = Put(LeaderPages[0], "LeaderGrid", 0);
  grid0.Width = 2850 * x;
  grid0.Height = 1500 * y;
  // The font switch below sets in once this value is 6 or less, that is, at a vertical scale of
  // 0.75 or under.
  grid0.FontSize = 8 * y;
  // A grid too small to read in its own font takes a smaller-drawing one.
  grid0.FontName = grid0.FontSize <= 6 ? "MS SERIF" : "Arial";
  grid0.FontBold = true;
  for (int g = 0; g < AutoplayLeaderGridCount; ++g) {
    // The page table has three entries, so the grid count must not exceed 24 or this index runs
    // past its end.
    FormControl& grid = Put(LeaderPages[g / 8], "LeaderGrid", g);
    const int onPage = g % 8;
    grid.Width = grid0.Width;
    grid.Height = grid0.Height;
    // Each page holds two columns of four. Grid 13 is on page 1 as number 5, so it takes the right
    // column, second row: at scale 1, left 2850 + 220 = 3070 and top 100 + 1510 = 1610.
    grid.Left = onPage < 4 ? 100 : grid0.Width + 220;
    grid.Top = 100 + (onPage % 4) * (grid0.Height + 10);
    grid.FontName = grid0.FontName;
    grid.FontSize = grid0.FontSize;
    grid.FontBold = true;
  }

  FormControl& frame = Put("LeaderTab:Live", NowPlaying);
  Box(frame, 180 * x, 45 * y, 5685 * x, 6000 * y);
  frame.Caption = "Now Playing";
  Font(frame, 0, true);
  const double big = 12 * y;
  for (int k = 1; k <= 2; ++k) {
    FormControl& team = Put(NowPlaying, "TeamLabel", k);
    Box(team, 1125 * x, (k == 1 ? 270 : 630) * y, 2985 * x, 330 * y);
    Font(team, big, true);
    FormControl& score = Put(NowPlaying, "ScoreLabel", k);
    Box(score, team.Left + team.Width + 20 * x, team.Top, 420 * x, team.Height);
    score.Caption = "99";
    Font(score, big, true);
    // Team 1 stands at the left and team 2 at the right with equal margins: 5685 - (4770 + 735) =
    // 180.
    const double logoLeft = (k == 1 ? 180 : 4770) * x;
    FormControl& logo = Put(NowPlaying, "TeamImage", k);
    Box(logo, logoLeft, 270 * y, 735 * x, 735 * x);
    FormControl& uniform = Put(NowPlaying, "UniformImage", k);
    Box(uniform, logoLeft, 2500, logo.Width, 1.1 * logo.Width);
    FormControl& qb = Put(NowPlaying, "QbImage", k);
    // The three pictures of a team share one left edge and width, and this one hangs under the
    // uniform, so it moves along with any change to the uniform's size.
    Box(qb, logoLeft, uniform.Top + uniform.Height + 40 * y, uniform.Width, uniform.Height);
  }
  FormControl& plays = Put(NowPlaying, "PbpList");
  Box(plays, 1015 * x, 1395 * y, 3615 * x, 3885 * y);
  Font(plays, 9 * y, false);
  FormControl& on = Put(NowPlaying, "OnLabel");
  Box(on, plays.Left, 990 * y, 1050 * x, 330 * y);
  on.Caption = "Ball On:";
  Font(on, big, true);
  // The numbers are the width first and then the left edge, the reverse of the order Box takes. At
  // scale 1 the labels cover 2150 to 2480, 2560 to 3340 and 3370 to 4645, so they don't overlap.
  const std::tuple<const char*, const char*, double, double> row[] = {
      {"QUARTERLABEL", " 1 ", 330, 2150}, {"ClockLabel", " 15:00 ", 780, 2560}, {"DownLabel", "4th and 99", 1275, 3370}};
  for (const auto& [name, caption, width, left] : row) {
    FormControl& c = Put(NowPlaying, name);
    Box(c, left * x, on.Top, width * x, on.Height);
    c.Caption = caption;
    Font(c, big, true);
  }
  FormControl& timer = Put(NowPlaying, "NowPlayingTimerLabel");
  Box(timer, 405 * x, 1395 * y, 555 * x, 375 * y);
  timer.Caption = "0";
  Font(timer, 14.25 * y, true);
  FormControl& none = Put(NowPlaying, "NotAvailableLabel");
  Box(none, 1485 * x, 2610 * y, 3015 * x, 330 * y);
  none.Caption = "  No Games Selected  ";
  Font(none, big, true);
  // Set on every layout pass, so a resize hides this message again even if it was on show.
  none.Visible = false;

  struct Button {
    const char* name;
    const char* caption;
    double width;
    const char* tip;
  };
  const Button buttons[] = {{"ExitCommand", "Exit", 825, ""},
                            {"BoxCommand", "Box", 915, " View Boxscore. "},
                            {"JoinGameCommand", "Join", 780, " Join the current game in progress. "},
                            {"NextPlayCommand", "Next", 825, " Forward to next play. "},
                            {"ContinueCommand", "Continue", 1005, ""},
                            {"FinishGameCommand", "Finish", 915, " Finish This Game Without Pausing. "}};
  double left = 135 * x;
  for (const Button& b : buttons) {
    FormControl& c = Put(NowPlaying, b.name);
    Box(c, left, 5400 * y, b.width * x, 465 * y);
    c.Caption = b.caption;
    c.ToolTip = b.tip;
    Font(c, 10 * y, true);
    // Each button starts where the last one ended plus a small gap, so changing one width shifts
    // all those after it. At scale 1 the row starts at 135 and ends at 5450, within the frame's
    // 5685.
    left = c.Left + c.Width + 10 * x;
  }
}

void SetGameBoxPageColours() {
  FormControl& stats = A().Controls.At("MouseBoxStats");
  FormControl& scoring = A().Controls.At("MouseBoxScoring");
  // Page 0 is the statistics and page 1 the scoring. For higher values neither label is the chosen
  // one, and both keep the colours they had.
  if (A().GameBoxPage > 1) return;
  FormControl& chosen = A().GameBoxPage == 0 ? stats : scoring;
  FormControl& other = A().GameBoxPage == 0 ? scoring : stats;
  // The chosen page's label is white on black and the other black on white. Both are set each
  // time, so a switch of pages also clears the old mark.
  chosen.ForeColor = 0xFFFFFF;
  chosen.BackColor = 0;
  other.ForeColor = 0;
  other.BackColor = 0xFFFFFF;
}

}  // namespace

// The game's line (betting line, streaks, the star of the game) lies in the panel's bottom row,
// under the home team's line: the design's narrow box would shrink a star's line to a speck.
// Before the game the weekday, which a click switches between day and night, stands at the
// row's left and the line beside it. A played game has no "Play" or "Auto" button and its day
// can no longer change: its weekday moves under "Box" into the column they leave, so the
// star's line gets the whole row inside the frame (it runs to sixty letters, more than fit
// beside the weekday in a readable size; two lines do not fit under the team lines).
void PlaceWeekdayAndGameLine(int panel, bool played) {
  // The panel's shape and its Box button must be in place before this runs, since everything below
  // is measured from them.
  const FormControl& shape = A().Controls.At("GameShape", panel);
  const FormControl& box = A().Controls.At("GameBoxCommand", panel);
  FormControl& day = A().Controls.At("DayLabel", panel);
  FormControl& line = A().Controls.At("GameLabel", panel);
  // The scale is worked out from the panel's present size, so a caller needs to pass only the
  // panel number.
  const double x = shape.Width / PanelWidth, y = shape.Height / PanelHeight;
  const PanelPart& designedDay = PanelParts[11];
  day.Height = designedDay.height * y;
  if (!played) {
    day.Left = shape.Left + designedDay.left * x;
    day.Top = shape.Top + designedDay.top * y;
    day.Width = designedDay.width;  // as designed
    day.Alignment = AlignLeft;
    // The line takes what the weekday leaves. At scale 1 it starts 35 + 555 + 30 = 620 into the
    // panel and is 3660 - 45 - 620 = 2995 wide.
    line.Left = day.Left + day.Width + 30 * x;
    line.Width = shape.Left + shape.Width - 45 * x - line.Left;
    line.Alignment = AlignLeft;
    return;
  }
  // Under "Box", its bottom on the team lines' bottom edge.
  const double linesBottom = shape.Top + (540 + 495) * y;
  day.Left = box.Left;
  day.Width = box.Width;
  // The larger value keeps the weekday from covering the Box button. At scale 1 the button ends at
  // 360 + 375 = 735 and the aligned position is 1035 - 280 = 755, so 755 is used.
  day.Top = std::max(box.Top + box.Height, linesBottom - day.Height);
  day.Alignment = AlignCentre;
  // The border is given in pixels and the layout in twips. Leaving its width free on both sides
  // keeps the line from being drawn over the panel's frame.
  const double frame = PanelBorderPixels * TwipsPerPixel;
  line.Left = shape.Left + frame;
  line.Width = shape.Width - 2 * frame;
  line.Alignment = AlignCentre;
}

void ResizeAutoPlaySked() {
  // Must come before any placing: the layout functions look some controls up without a test and
  // expect the starting visibility to be set.
  CreateControls();
  FormControl& frame = Put(Window, Frame);
  FormControl& area = Put(Window, Outside);
  // The column and the panel area stay hidden while their contents move and are shown again at the
  // very end. An early return in between would leave both invisible.
  frame.Visible = false;
  area.Visible = false;
  const double x = A().WindowWidth / AutoplayDesignWidth;
  const double y = A().WindowHeight / AutoplayDesignHeight;
  // The scales are also published for code outside this layout, and are set before any control is
  // placed.
  WindowLook.LayoutScaleX = x;
  WindowLook.LayoutScaleY = y;
  // The order of these calls is fixed by what they read: the panels need the column's frame, the
  // leaders need the standings tab, and the page colours need the labels of the game box.
  LayOutControlColumn(x, y);
  LayOutPanels(x, y);
  LayOutStandingsAndGameBox(x, y);
  LayOutLeaders(x, y);
  SetGameBoxPageColours();
  // Called once the standings lists have their new size and font, so the standings are shown again
  // to fit them.
  A().DisplayAutoplayStandings();
  A().Controls.At(Frame).Visible = true;
  A().Controls.At(Outside).Visible = true;
}

// Gives the height needed to show the given number of games, for instance as a limit for
// scrolling. It is 0 when there are no games or the panels haven't been created yet.
double GamePanelAreaHeight(int games) {
  if (games <= 0 || !A().Controls.Has("GameShape", 0)) return 0;
  // Turns a count into the index of the last panel and caps it at the last one that exists. Panels
  // fill row by row, so this one always lies in the lowest row in use.
  const int last = std::min(games, LastGamePanel + 1) - 1;
  const FormControl& panel = *A().Controls.Find("GameShape", last);
  // The top margin is repeated below the last row. Five games at scale 1 end with panel 4, giving
  // about 1484 + 1370 + 45 = 2899.
  return panel.Top + panel.Height + A().Controls.Find("GameShape", 0)->Top;
}

}  // namespace gv
