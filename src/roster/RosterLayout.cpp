// The roster window's size and the places of its controls, the help labels under the
// formation lists, and its menus.
#include <algorithm>
#include <cmath>

#include "engine/GameState.h"
#include "league/CoachFiles.h"
#include "league/SettingsHooks.h"
#include "league/WindowLook.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupHelpers.h"
#include "engine/lineups/LineupServices.h"
#include "roster/LineupWindows.h"
#include "engine/lineups/LineupWork.h"
#include "roster/PlayerEditor.h"
#include "roster/PlayerGroupTools.h"
#include "roster/PlayerPhotos.h"
#include "roster/CoachPassword.h"
#include "roster/RosterGameValues.h"
#include "roster/RosterReports.h"
#include "roster/RosterWindow.h"
#include "roster/RosterEntries.h"
#include "roster/TeamTrade.h"

namespace gv {

using namespace lineup;

namespace {

// The reference leads into the window's own control table, so writing a field through it moves the
// real control; binding the result to a plain FormControl would change a copy.
FormControl& C(const char* name, int index = 0) { return RosterWindow.Controls.At(name, index); }

// One control's place at design size. Name and index together pick the control, since several
// share a name: UniformImage 1 and 2 are two entries.
struct Design {
  const char* name;
  int index;
  // A left and top of 0 in an entry such as ScheduleGrid or HistoryGridList is just a filler: the
  // entry supplies the size, and ResizeRoster2012 works out the place afterwards.
  double left, top, width, height;
};

// The design of the window, in twips of its 17580 x 10575 client area. The lineup panel's
// lists and labels are placed by rules below, inside the lineup picture.
constexpr Design WindowDesign[] = {
    {"MasterTab", 0, 60, 60, 3980, 10455},
    {"ROSTERTAB", 0, 4100, 700, 13420, 9615},
    {"RosterGridHeader", 0, 4161, 1200, 13300, 300},
    {"Grid", 0, 4161, 1500, 13300, 6000},
    {"RosterDisplayOptionsFrame", 0, 4120, 9215, 13320, 1000},
    {"PlayerPhotoBox", 0, 4161, 7600, 13300, 1500},
    {"TeamLabelShape", 0, 4150, 40, 5300, 460},
    {"TeamButton", 0, 4200, 60, 5200, 420},
    {"StadiumLabel", 0, 9500, 60, 2800, 280},
    {"CoachLabel", 0, 9500, 360, 2800, 280},
    {"PlayoffModuleLabel", 0, 12400, 60, 1800, 280},
    {"TeamList", 0, 12400, 380, 1800, 300},
    {"CoachImage", 0, 14300, 40, 560, 620},
    {"UniformImage", 1, 14900, 40, 560, 620},
    {"UniformImage", 2, 15500, 40, 560, 620},
    {"LogoImage", 0, 16100, 40, 620, 620},
    {"LogoImage2", 0, 16800, 40, 620, 620},
    {"TeamAccentLine", 0, 4100, 600, 13420, 15},
    {"TeamAccentLine", 1, 4100, 640, 13420, 15},
    {"AgeCheck", 0, 4300, 9300, 1000, 260},
    {"DurabilityCheck", 0, 5400, 9300, 1300, 260},
    {"ValueCheck", 0, 6800, 9300, 1000, 260},
    {"PhotosCheck", 0, 7900, 9300, 1000, 260},
    {"STStarterCheck", 0, 9000, 9300, 1400, 260},
    {"ViewAllPlayersCheck", 0, 10500, 9300, 1700, 260},
    {"StatsOption", 1, 4300, 9700, 900, 260},
    {"StatsOption", 2, 5300, 9700, 1000, 260},
    {"StatsCommand", 0, 6500, 9640, 900, 420},
    {"PlayAnalysisCommand", 0, 7500, 9640, 1300, 420},
    {"ModifyTeamCommand", 0, 8900, 9640, 1300, 420},
    {"GameDayActiveLabel", 0, 10300, 9700, 1900, 260},
    {"PlayerCountLabel", 0, 12300, 9300, 3200, 260},
    {"SALARYLabel", 0, 12300, 9700, 3200, 260},
    {"PLAYGAME", 0, 15700, 9520, 1600, 600},
    {"ScheduleGrid", 0, 0, 0, 6200, 6000},
    {"RankGrid", 0, 0, 0, 5800, 6000},
    {"HistoryGridList", 0, 0, 0, 1800, 300},
    {"EncyclopediaList", 0, 0, 0, 2400, 300},
    {"StatPictureList", 0, 0, 0, 2400, 300},
    // Inside MasterTab.
    {"SSTab1", 0, 316, 300, 3400, 360},
    {"LineupPicture", 0, 316, 672, 3400, 8000},
    {"Command3", 0, 316, 8800, 1650, 550},
    {"Command4", 0, 2066, 8800, 1650, 550},
    {"FlexCommand", 0, 316, 9400, 1650, 380},
    {"GameplanCommand", 0, 2066, 9400, 1650, 380},
    {"BuildLineupsCommand", 0, 316, 9800, 3400, 300},
    {"SkillDepthTab", 0, 90, 90, 3800, 3000},
    {"LineDepthTab", 0, 90, 3150, 3800, 2600},
    {"DefenseDepthTab", 0, 90, 5800, 3800, 2800},
    {"SkillDepthGrid", 0, 0, 0, 3400, 2200},
    {"LineDepthGrid", 0, 0, 0, 3400, 2200},
    {"DefenseDepthGrid", 0, 0, 0, 3400, 2200},
    {"Command1", 0, 634, 8660, 1300, 450},
    {"Command2", 0, 2021, 8660, 1300, 450},
};
// Twips at design size, so users multiply it by the vertical scale. It is the step down past a row
// of tabs, used under the depth strips and again below the history grid.
constexpr double TabRowHeight = 300;
[[maybe_unused]] constexpr double DepthRowHeight = 200;

// Design sizes of the lineup panel's controls (their places follow the rules).
constexpr double LineupLabelHeight = 300, List9Height = 2500, OffenseListHeight = 2700, HelpLabelHeight = 450,
                 CoverageLabelHeight = 600, BaseLabelWidth = 700, BaseLabelHeight = 260, BaseListWidth = 2400,
                 BaseListHeight = 300, Label32Width = 1000, AsteriskWidth = 1500, AsteriskHeight = 260;

// Photo place 1 of the design, inside the photo box.
constexpr double PhotoLabelLeft = 100, PhotoLabelWidth = 800, PhotoLabelTop = 1050, PhotoLabelHeight = 400,
                 PhotoWidth = 700, PhotoHeight = 900, PhotoTop = 100;

// Needs the height of c and both the top and height of the other control to be final. With a label
// at top 6150 and height 260, a list 300 high gets 6150 + 130 - 150 = 6130.
void CentreVertically(FormControl& c, const FormControl& on) { c.Top = on.Top + on.Height / 2 - c.Height / 2; }

}  // namespace

// Works in two passes: first the window size gives the two scales and the table is applied, then
// rules replace some of those places. The rules read controls that earlier rules have just set
// (list, then help label, then base label, then base list), so moving a block up makes it use
// stale places. Gaps written as plain numbers, such as 50 or 100 without X or Y, stay the same at
// every window size.
void ResizeRoster2012() {
  RosterWindowState& w = RosterWindow;
  // 1 - 4. The window's share of the screen.
  const double screenW = ScreenMetrics.WidthTwips, screenH = ScreenMetrics.HeightTwips;
  // A ratio already held in WindowLook wins over one worked out here. The final 1 avoids a
  // division by zero when the screen height is unknown.
  const double screenRatio = WindowLook.ScreenAspectRatio > 0 ? WindowLook.ScreenAspectRatio
                             : screenH > 0                    ? screenW / screenH
                                                              : 1;
  // 15 twips make one pixel at 96 dots per inch, so a screen 16200 twips high counts as 1080
  // pixels.
  const int pixelHeight = WindowLook.ScreenPixelHeight > 0 ? WindowLook.ScreenPixelHeight
                                                           : static_cast<int>(screenH / 15);
  w.FormAspectRatio = RosterDesignWidth / RosterDesignHeight;
  // Dividing the two ratios makes the window 90% of the screen's height. On 1920 x 1080 the share
  // is 1.6624 / 1.7778 * 0.9 = 0.842, which gives a width of about 24238 of 28800 twips and a
  // height of 14580 of 16200.
  double share = w.FormAspectRatio / screenRatio * 0.9;
  // Low screens get a larger share, and the cap on the next line still holds it to 0.9 of the
  // width. On 1366 x 768 the share goes from 0.841 to 0.941 and is then cut to 0.9.
  if (pixelHeight < 800) share += 0.1;
  share = std::min(share, 0.9);
  double width = screenW * share;
  // Keeps a wide share from growing too tall. On 1366 x 768 the width of 18441 would need 11313 by
  // this test, more than 95% of 11520, so it drops to 10944 * 1.63 = 17839. The height then
  // follows from the slightly larger ratio below and ends near 93% of the screen.
  if (width / 1.63 > 0.95 * screenH) width = screenH * 0.95 * 1.63;
  double height = width / 1.6624113475177305;
  // Screen sizes of zero land here. The design size makes both scales 1, so none of the controls
  // collapses to nothing.
  if (width <= 0 || height <= 0) {
    width = RosterDesignWidth;
    height = RosterDesignHeight;
  }
  // The scales are stored both in WindowLook and in the roster's own state, and the two copies
  // have to stay equal. Because the height was derived from the width by the design's ratio, X and
  // Y come out practically the same.
  WindowLook.LayoutScaleY = height / RosterDesignHeight;
  WindowLook.LayoutScaleX = width / RosterDesignWidth;
  w.LayoutScaleX = WindowLook.LayoutScaleX;
  w.LayoutScaleY = WindowLook.LayoutScaleY;
  const double X = WindowLook.LayoutScaleX, Y = WindowLook.LayoutScaleY;

  // Every control of the design, scaled.
  for (const Design& d : WindowDesign) {
    FormControl& c = C(d.name, d.index);
    c.Left = d.left * X;
    c.Top = d.top * Y;
    c.Width = d.width * X;
    c.Height = d.height * Y;
    // Type follows the vertical scale, 8 being the size at scale 1. Controls that are missing from
    // the table, such as List9 or OffenseList, are given no font size in this function.
    c.FontSize = 8 * Y;
  }
  // The depth strips and their grids.
  for (const char* strip : {"SkillDepthTab", "LineDepthTab", "DefenseDepthTab"}) C(strip).Left = 90 * X;
  C("SkillDepthTab").Top = 90 * Y;
  const double tabRow = TabRowHeight * Y;
  const std::pair<const char*, const char*> grids[] = {
      {"SkillDepthTab", "SkillDepthGrid"}, {"LineDepthTab", "LineDepthGrid"}, {"DefenseDepthTab", "DefenseDepthGrid"}};
  for (const auto& [strip, grid] : grids) {
    FormControl& s = C(strip);
    FormControl& g = C(grid);
    // Centres the grid on its strip using the width the table gave it: at scale 1, 90 + 1900 -
    // 1700 = 290.
    g.Left = s.Left + s.Width / 2 - g.Width / 2;
    g.Top = s.Top + tabRow + 100;
  }
  // The roster tabs, the options frame and the accent lines.
  FormControl& tabs = C("ROSTERTAB");
  tabs.Height = 9615 * Y;
  FormControl& frame = C("RosterDisplayOptionsFrame");
  // The frame is tied to the roster tabs, replacing its table entry. At scale 1 its top is 700 +
  // 9615 - 100 - 1000 = 9215, the same as in the table, so a change to either should be made in
  // both.
  frame.Width = tabs.Width - 100;
  frame.Left = tabs.Left + 20;
  frame.Top = tabs.Top + tabs.Height - 100 * Y - frame.Height;
  // Replaces the table's line width, and must come after the frame has its own: 13320 - 100 =
  // 13220 at scale 1.
  for (int i : {0, 1}) C("TeamAccentLine", i).Width = frame.Width - 100;
  // The lineup panel, inside the lineup picture.
  const FormControl& picture = C("LineupPicture");
  // From here to the asterisk label, places count from the top left corner of LineupPicture, not
  // from the window.
  FormControl& label = C("LineupLabel");
  label.Left = 0;
  label.Top = 0;
  label.Width = picture.Width;
  label.Height = LineupLabelHeight * Y;
  // Both lists get the same rectangle, so they overlap exactly and whatever is placed below List9
  // also clears SpecialList.
  for (const char* name : {"List9", "SpecialList"}) {
    FormControl& list = C(name);
    list.Left = 0;
    list.Top = label.Top + label.Height;
    list.Width = picture.Width;
    list.Height = List9Height * Y;
  }
  const FormControl& list9 = C("List9");
  FormControl& off = C("OffenseList");
  off.Left = 0;
  off.Width = picture.Width;
  off.Height = OffenseListHeight * Y;
  // Sits under List9: at scale 1, 300 + 2500 + 50 = 2850. DefenseList starts at this same top.
  off.Top = list9.Top + list9.Height + 50 * Y;
  FormControl& def = C("DefenseList");
  def.Left = 0;
  def.Width = picture.Width + 20;
  // A fraction of the picture's height and not a design height: about 3856 of 8000 at scale 1.
  // DefenseList is thus taller than OffenseList, and its help and base labels lie lower.
  def.Height = 0.4820415879017013 * picture.Height;
  def.Top = off.Top;
  // Each help label hangs 50 twips below its own list, so both lists must be placed before this
  // loop.
  const std::pair<const char*, const char*> helps[] = {{"OffHelpLabel", "OffenseList"}, {"DefHelpLabel", "DefenseList"}};
  for (const auto& [help, above] : helps) {
    FormControl& h = C(help);
    const FormControl& a = C(above);
    h.Left = 0;
    h.Width = picture.Width;
    h.Height = HelpLabelHeight * Y;
    h.Top = a.Top + a.Height + 50;
  }
  FormControl& coverage = C("StCoverageHelpLabel");
  coverage.Left = 0;
  coverage.Width = picture.Width;
  coverage.Height = CoverageLabelHeight * Y;
  // Starts where the formation lists start, apart from the gap here not being scaled, so it shares
  // their area.
  coverage.Top = list9.Top + list9.Height + 50;
  const std::tuple<const char*, const char*, const char*> bases[] = {
      {"OffenseBaseLabel", "OffHelpLabel", "BasicOffenseList"}, {"DefenseBaseLabel", "DefHelpLabel", "BasicDefenseList"}};
  // Label and list form one row under the help label. The list's size is set before
  // CentreVertically is called, because that call reads its height.
  for (const auto& [baseLabel, help, baseList] : bases) {
    FormControl& b = C(baseLabel);
    const FormControl& h = C(help);
    b.Left = picture.Width / 4;
    b.Width = BaseLabelWidth * X;
    b.Height = BaseLabelHeight * Y;
    b.Top = h.Top + h.Height + 100 * Y;
    FormControl& l = C(baseList);
    l.Width = BaseListWidth * X;
    l.Height = BaseListHeight * Y;
    l.Left = b.Left + b.Width + 60 * X;
    CentreVertically(l, b);
  }
  const FormControl& baseOff = C("BasicOffenseList");
  FormControl& rb = C("DefaultRbsetList");
  rb.Width = baseOff.Width;
  rb.Height = baseOff.Height;
  rb.Left = baseOff.Left;
  // One list height plus a fifth of it as the gap: with a 300 high list, the next one starts 360
  // lower.
  rb.Top = baseOff.Top + 1.2 * baseOff.Height;
  FormControl& label32 = C("Label32");
  label32.Width = Label32Width * X;
  label32.Height = BaseLabelHeight * Y;
  // Works back from the list on its right, so the label's right edge ends 60 scaled twips before
  // it.
  label32.Left = rb.Left - 60 * X - label32.Width;
  CentreVertically(label32, rb);
  FormControl& asterisk = C("SecondPuntReturnerAsterisk");
  asterisk.Width = AsteriskWidth * X;
  asterisk.Height = AsteriskHeight * Y;
  asterisk.Left = picture.Width / 2 - asterisk.Width / 2;
  // Counted from the top of the picture and not from any list, so changing the list heights above
  // does not carry this label along.
  asterisk.Top = 5310 * Y;
  // The photo box, the schedule and rank grids, the history and statistics views.
  FormControl& grid = C("Grid");
  FormControl& box = C("PlayerPhotoBox");
  box.Width = grid.Width;
  box.Left = grid.Left;
  // The box is set from the options frame upwards, overriding the table: 9215 - 100 - 1500 = 7615
  // at scale 1. The frame must therefore be placed first.
  box.Top = frame.Top - 100 * Y - box.Height;
  FormControl& generic = C("GenericCheck");
  generic.Width = 1200 * X;
  generic.Height = 260 * Y;
  // Measured inside the photo box, from its right and bottom edges, so it needs the box's final
  // width.
  generic.Left = box.Width - 100 - generic.Width;
  generic.Top = box.Height - 150 * Y - generic.Height;
  const double middle = tabs.Left + tabs.Width / 2;
  FormControl& schedule = C("ScheduleGrid");
  schedule.Top = 600 * Y + tabs.Top;
  // The two grids stand on either side of the middle of the tabs: this one ends 525 before it and
  // RankGrid begins 200 after it, a gap of 725 scaled twips.
  schedule.Left = middle - 525 * X - schedule.Width;
  FormControl& rank = C("RankGrid");
  rank.Top = schedule.Top;
  rank.Left = middle + 200 * X;
  const FormControl& header = C("RosterGridHeader");
  FormControl& history = C("HistoryGrid");
  history.Left = header.Left;
  // Starts at the header's top and not at the grid's, so the history view covers the roster grid's
  // header as well.
  history.Top = header.Top;
  history.Width = 0.998 * grid.Width;
  history.Height = 0.66 * tabs.Height;
  FormControl& historyList = C("HistoryGridList");
  historyList.Left = 120 * X + tabs.Left;
  historyList.Top = history.Top + history.Height + tabRow;
  FormControl& encyclopedias = C("EncyclopediaList");
  // Leaves a fifth of the first list's width between the two: 360 when that list is 1800 wide.
  encyclopedias.Left = historyList.Left + 1.2 * historyList.Width;
  encyclopedias.Top = historyList.Top;
  FormControl& stats = C("StatPicture");
  stats.Left = history.Left;
  stats.Top = history.Top;
  stats.Width = 0.99 * grid.Width;
  stats.Height = 0.75 * tabs.Height;
  FormControl& statList = C("StatPictureList");
  // Lines up the list's right edge 1.5% of the view's width inside the view's right edge.
  statList.Left = stats.Left + stats.Width - 0.015 * stats.Width - statList.Width;
  statList.Top = stats.Top + 0.01 * stats.Height;
  // The player picture places, inside the photo box.
  FormControl& label1 = C("PlayerImageLabel", 1);
  label1.Left = PhotoLabelLeft * X;
  label1.Width = PhotoLabelWidth * X;
  // Each picture is reckoned as one label plus one and a half margins: 13300 / (800 + 150) = 14,
  // and adding 0.5 before Int rounds to the nearest whole number. The horizontal scale cancels
  // out, so the count is 14 at any window size. It is capped at 20 because the loop below sets up
  // 20 places.
  w.PhotosPerRow = std::min(20, static_cast<int>(Int(box.Width / (label1.Width + 1.5 * label1.Left) + 0.5)));
  // 21 entries let the places be indexed 1 to 20 as the controls are, leaving entry 0 spare. Every
  // layout run clears them, so the photos have to be filled in again afterwards.
  w.PhotoSlotPlayer.assign(21, 0);
  for (int i = 1; i <= 20; ++i) {
    FormControl& l = C("PlayerImageLabel", i);
    FormControl& p = C("PlayerImage", i);
    l.Width = label1.Width;
    l.Height = PhotoLabelHeight * Y;
    l.Top = PhotoLabelTop * Y;
    // Each label builds on the one before, so the loop must run upwards. With a step of 800 + 100
    // = 900, label 4 starts at 100 + 3 * 900 = 2800. All 20 lie in one line, and those past
    // PhotosPerRow run towards or beyond the box's edge.
    l.Left = i == 1 ? label1.Left : C("PlayerImageLabel", i - 1).Left + l.Width + label1.Left;
    p.Width = PhotoWidth * X;
    p.Height = PhotoHeight * Y;
    p.Top = PhotoTop * Y;
    p.Left = l.Left + l.Width / 2 - p.Width / 2;
    FormControl& icon = C("IconShape", i);
    // Both sides come from the picture's width, which keeps the icon square: 0.69 * 700 = 483 at
    // scale 1.
    icon.Width = icon.Height = 0.69 * p.Width;
    icon.Left = p.Left + p.Width / 2 - icon.Width / 2;
    icon.Top = p.Top + p.Height / 2 - icon.Height / 2;
    FormControl& iconLabel = C("IconLabel", i);
    iconLabel.Width = icon.Width;
    iconLabel.Height = icon.Height;
    iconLabel.Left = icon.Left;
    iconLabel.Top = icon.Top;
    // Hidden until something shows them again, in step with the cleared player numbers.
    // PlayerImageShape is only hidden here; it gets no place or size.
    for (const char* name : {"PlayerImageLabel", "PlayerImage", "IconShape", "IconLabel", "PlayerImageShape"})
      C(name, i).Visible = false;
  }
  // Fit the window round its two tab strips.
  const FormControl& master = C("MasterTab");
  // The left margin is repeated on the right and, in the next line, the top margin at the bottom.
  // At scale 1 this gives 4100 + 13420 + 60 = 17580 and 120 + 10455 = 10575, the design size
  // again.
  w.WindowWidth = tabs.Left + tabs.Width + master.Left;
  w.WindowHeight = 2 * master.Top + master.Height;
}

// Computes the current team's unit figures first and then writes them into the labels, so the
// texts match the lineups and formations selected at the time of the call. It has to be called
// again after either changes.
void RedoToolTips() {
  const int s = League.CurrentTeamSlot;
  // With no valid slot, or below with no valid team, the function leaves all captions and tips as
  // they were.
  if (s < 1 || s > TeamSlotCount) return;
  const int team = League.SlotTeamNumber[s];
  if (team < 1 || team > MaxTeamNumber) return;
  // Lives until the function returns, so both the computing and the reading of the figures happen
  // within its scope. It has to stay a named local: a temporary would end on this line.
  BorrowedGameValues borrowed(InGame());
  // 1. The unit figures of the lineups as they stand; in a game the fill's game situation is
  // left alone, so only the figures are computed.
  if (!InGame()) {
    // Shared state that is raised for this one call. A return added between these lines would
    // leave it at "Y" for whichever code fills lineups next.
    Lineup.RosterTipRefresh = "Y";
    AutofillTeamLineups();
    Lineup.RosterTipRefresh = "N";
  }
  // Slot and team are set again from the locals taken at the start, so the ratings are computed
  // for this team even if the fill left other values there. In a game this also brings
  // CurrentTeamNumber into line with the slot.
  League.CurrentTeamSlot = s;
  League.CurrentTeamNumber = team;
  ComputeLineupUnitRatings();
  // 2.
  const int d = std::clamp(C("DefenseList").ListIndex + 1, 1, DefenseFormationCount);
  C("DefenseList").ToolTip = " Defensive Formations ";
  const auto figure = [](double x) { return LTrim(Str(x)); };
  FormControl& defHelp = C("DefHelpLabel");
  defHelp.Caption = "Def #" + std::to_string(d) + "    Run: " + figure(League.DefFormationRunDefense[s][d]) +
                    "   Pass: " + figure(League.DefFormationPassDefense[s][d]) +
                    "   Rush: " + figure(League.DefFormationPassRush[s][d]);
  // Built from the caption just set, so the caption must be assigned first.
  defHelp.ToolTip = " " + defHelp.Caption + " " + " (Pass and sack vary depending on blitz status.) ";
  // 3.
  const int o = std::clamp(C("OffenseList").ListIndex + 1, 1, OffenseFormationCount);
  C("OffenseList").ToolTip = " Offensive Formations ";
  FormControl& offHelp = C("OffHelpLabel");
  offHelp.Caption = "Off #" + std::to_string(o) + "    Run: " +
                    figure(static_cast<double>(League.OffFormationRunBlock[s][o])) +
                    "   Pass: " + figure(static_cast<double>(League.OffFormationPassBlock[s][o]));
  offHelp.ToolTip = " " + offHelp.Caption + " " +
                    " (Run is lower when ball carrier removed. Pass is higher if RB or receivers are held in to block). ";
  // 4.
  const TeamGamePlan& plan = PlanOfTeam(team);
  // Only the value 1 counts as flexible; any other value gives the plain "Base".
  C("OffenseBaseLabel").Caption = plan.RotateFlexOffenses == 1 ? "Base(FLEX)" : "Base";
  C("DefenseBaseLabel").Caption = plan.RotateFlexDefenses == 1 ? "Base(FLEX)" : "Base";
  // 5.
  FormControl& coverage = C("StCoverageHelpLabel");
  // The carriage return splits the caption into the total and, below it, the players' names, which
  // is why this label is designed taller (600) than the other help labels (450).
  coverage.Caption = "ST Coverage: " + Trim(std::to_string(League.SpecialTeamsCoverage[s])) + "\r" +
                     League.SpecialTeamsCoverageNames[s];
  coverage.ToolTip = "Total of top 3 special teams coverage players. League average is just over 3. ";
}

// ---- Menus ----

const std::vector<RosterMenuItem>& RosterMenuItems() {
  // Built once, on the first call, and kept for the rest of the run, so the returned reference
  // stays valid. Entries that RosterEntryItems gained later would not appear. The second text of
  // each item is the name that RunRosterMenuItem compares, so the two must be spelled alike.
  static const std::vector<RosterMenuItem> items = [] {
  std::vector<RosterMenuItem> items = {
      {"File", "EXITTEAMROSTER", "Exit"},
      {"Lineups", "BuildLineupsMENU", "Build Lineups"},
      {"Lineups", "AUTOFILLLINEUPS", "Autofill Lineups"},
      {"Lineups", "ERASELINEUPS", "Erase Lineups"},
      {"Lineups", "AutofillAllLineupsMENU", "Autofill All Lineups"},
      {"Lineups", "ClearAllLineupsMENU", "Clear All Lineups"},
      {"Lineups", "FlexLineupsMENU", "* Flexible Lineups(1-2)"},
      {"Lineups", "DepthChartsMENU", "Depth Charts"},
      {"Player", "ModifyPlayerMENU", "Modify Player"},
      {"Player", "CreatePlayerMENU", "Create Player"},
      {"Player", "ReleasePlayerMENU", "Release Player"},
      {"Player", "TradePlayerMENU", "Trade Player"},
      {"Player", "DeletePlayerMENU", "Delete Player"},
      {"Player", "ClearInjuryMENU", "Clear Injury"},
      {"Player", "ActiveInactiveMENU", "Active\\Inactive"},
      {"Player", "DraftPlayersMENU", "Draft Players"},
      {"Player", "MoveMultiplePlayersMenu0", "Move Multiple Players"},
      {"Player", "PLAYERPHOTOS", "Player Photos"},
      {"Player", "ImportPlayersMENU", "Import Players"},
      {"Coach", "GamePlanMENU", "Game Plan"},
      {"Coach", "QuickDefenseMENU", "Quick Defense"},
      {"Coach", "PasswordMENU", "Password"},
      {"Coach", "UsageMENU", "Player Usage"},
      {"Coach", "SetStartingQbMENU", "Set Starting Quarterbacks"},
      {"Coach", "PreSetGameDayMENU", "Pre-Set Game Day Actives"},
      {"Coach", "ComputerGmGameDayMENU", "Allow Computer GM To Make Game Day Active Status Changes"},
      {"Coach", "SetActiveRosterMENU", "Set Active Roster"},
      {"Coach", "SetAllPlayersActiveMENU", "Set All Players Active"},
      {"Coach", "ExportCoachMENU", "Export Coach"},
      {"Team", "InformationMENU", "Information"},
      {"Team", "GraphicsMENU", "Graphics"},
      {"Reports", "StatisticsMENU", "Statistics"},
      {"Reports", "PlayAnalysisMENU", "Play Analysis"},
      {"Edit", "DEFAULTRATINGS", "Generate D&efault Ratings"},
  };
  // The player operations, tools, reports and entries to other windows.
  for (const RosterEntryItem& e : RosterEntryItems()) items.push_back({e.Menu, e.Name, e.Caption});
  return items;
  }();
  return items;
}

// Returns false both for a disabled control and for a name nobody handles, so a caller cannot tell
// these apart.
bool RunRosterMenuItem(const std::string& name) {
  // A name without a control of its own passes this test and goes on to be matched.
  if (const FormControl* c = RosterWindow.Controls.Find(name); c != nullptr && !c->Enabled) return false;
  // Asked before the chain below, so a name handled there never reaches a branch here.
  if (RunRosterEntry(name)) return true;
  // Matching is exact, including upper and lower case. Menu names without a branch, such as
  // ReleasePlayerMENU, work only if RunRosterEntry accepts them; StatsCommand, on the other hand,
  // is a button of the layout and not one of the menu items listed above.
  if (name == "EXITTEAMROSTER") LeaveRosterWindow();
  else if (name == "BuildLineupsMENU") BuildLineupsMenu();
  else if (name == "AUTOFILLLINEUPS") AutofillLineupsMenu();
  else if (name == "ERASELINEUPS") EraseLineupsMenu();
  else if (name == "AutofillAllLineupsMENU") AutofillAllLineupsMenu();
  else if (name == "ClearAllLineupsMENU") ClearAllLineupsMenu();
  else if (name == "FlexLineupsMENU") FlexLineupsCommand();
  else if (name == "DepthChartsMENU") MasterTabClick(1);
  else if (name == "UsageMENU") OpenUsageWindow();
  else if (name == "GamePlanMENU") RosterGamePlanCommand();
  else if (name == "QuickDefenseMENU") RosterQuickDefenseCommand();
  else if (name == "PasswordMENU") CoachPasswordMenu();
  else if (name == "SetStartingQbMENU") OpenStartingQuarterbacksWindow();
  else if (name == "PreSetGameDayMENU") OpenGameDayWindow();
  else if (name == "SetAllPlayersActiveMENU") SetAllPlayersActiveClick();
  else if (name == "StatsCommand") RosterStatsButtonCommand();
  else if (name == "ModifyPlayerMENU") RosterModifyPlayerCommand();
  else if (name == "CreatePlayerMENU") RosterCreatePlayerCommand();
  else if (name == "MoveMultiplePlayersMenu0") RosterMoveMultiplePlayersCommand();
  else if (name == "PLAYERPHOTOS") RosterPlayerPhotosCommand();
  else if (name == "TradePlayerMENU") RosterTradePlayerCommand();
  else if (name == "GraphicsMENU") RosterGraphicsCommand();
  else if (name == "DEFAULTRATINGS") OpenWindowByName("FBRATINGSFORM");
  else return false;
  // Says that a command was called, not that it achieved anything, since no result of the commands
  // is looked at.
  return true;
}

}  // namespace gv
