// The inner layout of the play-calling panels: the offence's, the defence's, the kicking
// game's, the combination-pass routes and the man-coverage match-ups.
#include <algorithm>
#include <string>

#include "gamewindow/GameFormLayout.h"
#include "gamewindow/GameFormLayoutSupport.h"
#include "session/GameWindowState.h"
#include "league/SettingsHooks.h"
#include "platform/Numbers.h"

namespace gv {

using namespace gameformlayout;

namespace {

// Must equal the width LayOutBand gives OffenseFrame, since the panels that use it are meant to
// fill the same region.
constexpr double PanelDesignWidth = 8317;

// Serves the panels that do not read a frame for their width: the kicking game's, the defence's
// and the play list. It gives their full width even when their own frame has not been resized.
double PanelWidth() { return PanelDesignWidth * SX(); }

// The screen is small: under 800 pixels high (the screen or the window) on a screen under
// 1300 pixels wide and over 650 high. Screen pixels are the screen's twips / 15.
bool SmallScreen() {
  const double pixelHeight = ScreenMetrics.HeightTwips / 15.0;
  const double pixelWidth = ScreenMetrics.WidthTwips / 15.0;
  // A 1280 by 768 screen counts as small; 1920 by 1080 does not, being too wide. On a 1280 by 1024
  // screen the window decides: at 11400 twips it is 760 pixels high, which makes the answer true.
  return (pixelHeight < 800 || H() / 15 < 800) && pixelWidth < 1300 && pixelHeight > 650;
}

// Takes over size and font size but not place, weight or font name. It copies the values of the
// moment, so the source must be finished first and a later change to it does not carry over.
void Copy(FormControl& to, const FormControl& from) {
  to.Width = from.Width;
  to.Height = from.Height;
  to.FontSize = from.FontSize;
}

// A height of `perPoint` twips per point of the control's font size.
double FontHeight(const FormControl& c, double perPoint) { return perPoint * c.FontSize; }

// Scales the play labels from their captured design by the panel's own growth in each direction,
// then builds a bottom row of four cells outwards from the panel's middle. The panel must already
// have its final size.
void LayOutPlayLabels(const FormControl& panel) {
  const double designHeight = GameWindow.OffLabelPictureDesignHeight;
  const double designWidth = GameWindow.OffLabelPictureDesignWidth;
  // Without a captured design the ratios would divide by zero. The return also skips the bottom
  // row, so every play label keeps the geometry it had.
  if (designHeight <= 0 || designWidth <= 0) return;
  const double down = panel.Height / designHeight, across = panel.Width / designWidth;
  for (int i = 0; i <= 64; ++i) {
    FormControl& l = Ctl("OffLabel", i);
    // Hidden labels are left alone and hold old geometry until a layout runs while they are
    // visible. Labels 0 and 5 are placed even when hidden because they are made visible right
    // after the loop.
    if (!l.Visible && i != 0 && i != 5) continue;
    const auto& d = GameWindow.OffLabelDesignGeometry[i];
    l.FontBold = true;
    // The font follows the height ratio alone, so a window that only gets wider does not enlarge
    // the text.
    l.FontSize = d.FontSize * down;
    l.Width = d.Width * across;
    l.Left = d.Left * across;
    l.Height = d.Height * down;
    l.Top = d.Top * down;
  }
  Ctl("OffLabel", 0).Visible = true;
  Ctl("OffLabel", 5).Visible = true;
  // The bottom row: extras, combination pass and specials.
  const double g = 0.015 * panel.Width;
  // The bottom row borrows height and font from label 11, so it has to come after the loop that
  // scales that label.
  const FormControl& eleven = Ctl("OffLabel", 11);
  FormControl& combo = Ctl("ComboPassLabel");
  combo.Width = 0.23 * panel.Width;
  combo.Height = eleven.Height;
  combo.FontSize = eleven.FontSize;
  // Half a gap right of the middle. In shares of the panel's width, with cells of 0.23 and gaps of
  // 0.015, the four cells start at 0.0175, 0.2625, 0.5075 and 0.7525, which leaves 0.0175 free at
  // both ends.
  combo.Left = panel.Width / 2 + g / 2;
  combo.Top = panel.Height - combo.Height - 50 * SY();
  FormControl& specials = Ctl("SpecialsPlayLabel");
  Copy(specials, combo);
  specials.Left = RightOf(combo) + g;
  specials.Top = combo.Top;
  FormControl& extra71 = Ctl("OffLabel", 71);
  Copy(extra71, combo);
  extra71.Left = combo.Left - extra71.Width - g;
  extra71.Top = combo.Top;
  FormControl& extra72 = Ctl("OffLabel", 72);
  Copy(extra72, combo);
  extra72.Left = extra71.Left - extra71.Width - g;
  extra72.Top = combo.Top;
}

// Arranges the visible options in a grid within `frame`, the clock-running frame: three rows of
// three below the tempo checks and a row of four near the bottom. Options 1 and 3 are the
// exception and stand beside player label 6 in the offence's frame. Player label 6, SlowCheck and
// the frame must be laid out before the call.
void LayOutOffenseOptions(const FormControl& frame) {
  const FormControl& six = Ctl("PlayerLabel", 6);
  const double sx = SX(), sy = SY();
  for (int i = 1; i <= 16; ++i) {
    FormControl& o = Ctl("OffOption", i);
    if (!o.Visible) continue;
    // These two are measured in OffenseFrame's coordinates, the others in the clock-running
    // frame's, in step with GameFormLayoutParent.
    if (i == 1 || i == 3) {
      o.FontBold = true;
      o.FontSize = six.FontSize;
      o.Height = six.Height;
      o.Top = six.Top;
      if (i == 1) {
        o.Width = 333 * sx;
        o.Left = RightOf(six) + 20 * sx;
      } else {
        // Option 1 comes earlier in the loop, so its geometry is current here if it is visible; if
        // it is hidden, option 3 follows the place it last had.
        const FormControl& one = Ctl("OffOption", 1);
        o.Width = one.Width;
        o.FontSize = one.FontSize;
        o.Top = one.Top;
        o.Left = RightOf(one) + 20 * sx;
      }
      continue;
    }
    o.FontBold = false;
    o.Height = 0.9 * six.Height;
    o.FontSize = 0.9 * six.FontSize;
    // Options 6 to 9 share the bottom row four abreast and are narrower than the others, which
    // stand three abreast.
    o.Width = (i >= 6 && i <= 9 ? 0.21 : 0.29) * frame.Width;
    const double w = o.Width, h = o.Height;
    // With a frame 2800 wide and sx = 1, w is 812 and the columns start at 102, 974 and 1846. That
    // leaves gaps of 60 and ends the last column at 2658.
    const double c1 = frame.Width / 2 - 1.5 * w - 80 * sx;
    const double c2 = frame.Width / 2 - w / 2 - 20 * sx;
    const double c3 = frame.Width / 2 + w / 2 + 40 * sx;
    // The rows hang from SlowCheck's bottom, 1.3 option heights apart, while the bottom row is
    // measured up from the frame's lower edge. The two groups move closer together as the frame
    // gets lower.
    const double r1 = BottomOf(Ctl("SlowCheck")) + 120 * sy, r2 = r1 + 1.3 * h, r3 = r2 + 1.3 * h;
    const double bottomRow = frame.Height - 2.1 * h;
    switch (i) {
      case 14: o.Left = c1, o.Top = r1; break;
      case 13: o.Left = c2, o.Top = r1; break;
      case 12: o.Left = c3, o.Top = r1; break;
      case 2: o.Left = c1, o.Top = r2; break;
      case 4: o.Left = c2, o.Top = r2; break;
      case 11: o.Left = c3, o.Top = r2; break;
      case 15: o.Left = c1, o.Top = r3; break;
      case 16: o.Left = c2, o.Top = r3; break;
      case 5: o.Left = c3, o.Top = r3; break;
      case 8: o.Left = 100 * sx, o.Top = bottomRow; break;
      case 6: o.Left = frame.Width / 2 - w - 50 * sx, o.Top = bottomRow; break;
      case 7: o.Left = frame.Width / 2 + 10 * sx, o.Top = bottomRow; break;
      // Lines up its right edge with option 5 in the last column. The loop runs upwards, so a
      // visible option 5 has already been placed.
      case 9: o.Left = RightOf(Ctl("OffOption", 5)) - w, o.Top = bottomRow; break;
      default:  // "Tight" and any option not named: this panel has no place for them
        // Of the numbers 1 to 16, option 10 is the one that gets here. Once hidden it is skipped
        // at the top of the loop until something shows it again.
        o.Left = -9999, o.Top = -9999;
        o.Visible = false;
        break;
    }
  }
}

// Lays out the play list's pop-up box and the pieces inside it. All places are relative to the
// box, so its size comes first; the box's own place is not set here.
void LayOutPlayListBox() {
  const double sx = SX(), sy = SY();
  FormControl& box = Ctl("PlayListBox");
  box.Height = 4590 * sy;
  box.Width = 0.44 * PanelWidth();
  // The font grows with the box's width in whole points: at sx = 1 the width is 3659.48, and
  // 3659.48 / 563 = 6.5 gives 6.
  box.FontSize = static_cast<double>(Int(box.Width / 563));
  const double bw = box.Width, bh = box.Height;
  FormControl& list = Ctl("PlayList");
  SetRect(list, 0, 588 * sy, 4411 * sx, 1340 * sy);
  // A window that is narrow for its height gets the smaller font: 16800 by 11400 gives about 1.47
  // and so 9.5, a 5 to 4 window gives 1.25 and so 8.5. The added 1 keeps the division defined for
  // a height of zero.
  SetFont(list, W() / (H() + 1) < 1.3 ? 8.5 : 9.5);
  FormControl& header = Ctl("PlayListHeader");
  SetRect(header, 0, 343.349 * sy, bw, 261.599 * sy);
  header.FontSize = list.FontSize;
  FormControl& heading = Ctl("PlayHEADER");
  SetRect(heading, 0, 0, 3912.95 * sx, 360 * sy);
  SetFont(heading, 12);
  FormControl& close = Ctl("XPlayBoxCommand");
  SetSize(close, 287.05 * sx, 310.649 * sy);
  SetFont(close, 10);
  // Held at the box's top right corner with a fixed 20 twips that do not scale.
  close.Left = bw - close.Width - 20;
  close.Top = 20;
  FormControl& bottom = Ctl("PlayListBottomLabel");
  SetSize(bottom, 0.98 * bw, 270 * sy);
  SetFont(bottom, 10);
  bottom.Left = 0.01 * bw;
  // The same 1 % of the box's width serves as margin at the sides and below.
  bottom.Top = bh - 0.01 * bw - bottom.Height;
  FormControl& help = Ctl("PlayHelpLabel");
  // Just under the list, which ends at 588 + 1340 = 1928 * sy.
  SetRect(help, 90.647 * sx, 1961.996 * sy, 3912.95 * sx, 261.599 * sy);
  SetFont(help, 9);
  FormControl& none = Ctl("NoAnalysisPicture");
  SetSize(none, 0.55 * bw, 3302 * sy);
  SetFont(none, 9);
  none.Left = bw - none.Width - 20;
  // Covers the right part of the list area from the header down, so the header must be placed
  // first.
  none.Top = BottomOf(header) + 20;
  FormControl& noneLabel = Ctl("NoAnalysisLabel");
  SetRect(noneLabel, 90 * sx, 90 * sy, 825 * sx, 555 * sy);
  SetFont(noneLabel, 24);
  FormControl& expanded = Ctl("ExpandedLabel");
  SetRect(expanded, 91 * sx, 99 * sy, 300 * sx, 300 * sy);
  SetFont(expanded, 10);
  FormControl& vs = Ctl("AnalysisVsFrame");
  vs.Height = 801 * sy;
  SetFont(vs, 8);
  for (int i = 0; i <= 2; ++i) {
    FormControl& l = Ctl("AnalysisVsList", i);
    SetFont(l, 9);
    l.FontBold = true;
  }
}

// Prepares one warning for each of the two play-calling panels and hides both, so a resize takes a
// shown warning away until it is switched on again. One position serves both because the defence's
// team label copies the left edge, top and height of the offence's.
void LayOutMeterWarnings() {
  const FormControl& team = Ctl("OffPlayCallTeamLabel");
  FormControl& w0 = Ctl("MeterWarningLabel", 0);
  FormControl& w1 = Ctl("MeterWarningLabel", 1);
  for (FormControl* w : {&w0, &w1}) {
    w->Visible = false;
    w->ToolTip = " Player meter alert level! Click to view USE tab. ";
    SetFont(*w, 9);
    w->Height = 0.8 * team.Height;
    w->Width = 1.5 * w->Height;
  }
  // Centred on a square at the team label's left end. With a label 300 high the warning is 240
  // high and 360 wide, so it starts 30 left of the label and 30 below its top.
  w0.Left = team.Left + team.Height / 2 - w0.Width / 2;
  w0.Top = team.Top + team.Height / 2 - w0.Height / 2;
  w1.Left = w0.Left;
  w1.Top = w0.Top;
}

}  // namespace

// Called twice in a resize: first with `buttonsOnly` true, which sizes the eight buttons and
// returns, and later with false for the labels, title and image. The buttons' places are not set
// in either call.
void LayOutSpecialTeamsPanel(bool buttonsOnly) {
  const double sx = SX(), sy = SY();
  if (buttonsOnly) {
    for (int i = 1; i <= 8; ++i) {
      FormControl& b = Ctl("SpecialCommand", i);
      SetSize(b, 3077 * sx, 506 * sy);
      SetFont(b, 11);
    }
    return;
  }
  const double panelWidth = PanelWidth(), panelHeight = BandHeight();
  SetFont(Ctl("SpecialTeamsFrame"), 10);
  for (int k = 0; k <= 3; ++k) {
    FormControl& l = Ctl("SpecialTeamsLabel", k);
    SetSize(l, 4037 * sx, 310 * sy);
    SetFont(l, 9);
    l.Left = 3931 * sx;
    // Each label hangs from the one before with 20 unscaled twips between them. At sy = 1 the tops
    // are 489, 819, 1149 and 1479.
    l.Top = k == 0 ? 489 * sy : BottomOf(Ctl("SpecialTeamsLabel", k - 1)) + 20;
  }
  FormControl& title = Ctl("SpecialTeamPlayCallLabel");
  SetRect(title, 91 * sx, 97 * sy, 3077 * sx, 310 * sy);
  SetFont(title, 10);
  // Looked up with Find, so a model without this picture simply skips the block.
  if (FormControl* image = GameForm.Find("Image2")) {
    image->Width = 0.2 * panelWidth;
    // Height over width of the picture: at sx = 1, 1663.4 wide gives about 429 high.
    image->Height = 0.2577209797657082 * image->Width;
    image->Left = panelWidth / 2 - image->Width / 2;
    image->Top = panelHeight - image->Height - 100;
  }
}

// Arranges the panel in three columns: lists and buttons on the left, player labels above the
// clock-running frame in the middle, and the play labels on the right. Widths pass from left to
// right, each column starting where the last one ends. The defence's panel copies much of this
// geometry, so this method has to run before it.
void LayOutOffensePanel() {
  const double sx = SX(), sy = SY();
  const FormControl& frame = Ctl("OffenseFrame");
  const double P = frame.Width, B = frame.Height;
  FormControl& dd = Ctl("OffenseDownAndDistanceLabel");
  SetRect(dd, 60 * sx, 60 * sy, 0.16 * P, 300 * sy);
  SetFont(dd, 10);
  FormControl& pl = Ctl("OffensePlatoonList");
  // The gap below the down-and-distance label repeats the gap above it: at sy = 1 the list starts
  // at 60 + 300 + 60 = 420. On a small screen the extra 350 twips are added unscaled.
  SetRect(pl, dd.Left, dd.Top + dd.Height + dd.Top, dd.Width, 3550 * sy + (SmallScreen() ? 350 : 0));
  SetFont(pl, 10);
  FormControl& tl = Ctl("OffPlayCallTeamLabel");
  SetRect(tl, RightOf(dd) + 90 * sx, dd.Top, 2800 * sx, dd.Height);
  SetFont(tl, 10);
  FormControl& cpu = Ctl("OffenseComputerCommand");
  // This button takes 63 % of the column and the line-up button 30 %, aligned right, which leaves
  // a 7 % gap. The kick buttons copy both widths and form a matching row above.
  SetSize(cpu, 0.63 * pl.Width, 450 * sy);
  SetFont(cpu, 10);
  cpu.Left = pl.Left;
  // The button rows are built from the bottom edge upwards while the lists come down from the top;
  // the formations list gets what remains between them.
  cpu.Top = B - cpu.Height - 60 * sy;
  GameForm.BringToFront("OffenseComputerCommand");
  FormControl& lineup = Ctl("OffenseLineupCommand");
  SetSize(lineup, 0.3 * pl.Width, 450 * sy);
  SetFont(lineup, 10);
  lineup.Left = RightOf(pl) - lineup.Width;
  lineup.Top = cpu.Top;
  GameForm.BringToFront("OffenseLineupCommand");
  FormControl& special = Ctl("SpecialFormationsList");
  special.Width = pl.Width;
  special.FontSize = pl.FontSize;
  special.Top = BottomOf(pl) + 30 * sy;
  special.Left = pl.Left;
  FormControl& fg = Ctl("FgCommand");
  SetSize(fg, cpu.Width, cpu.Height);
  SetFont(fg, 10);
  fg.Left = cpu.Left;
  fg.Top = cpu.Top - fg.Height - 60 * sy;
  GameForm.BringToFront("FgCommand");
  FormControl& punt = Ctl("PuntCommand");
  SetSize(punt, lineup.Width, fg.Height);
  punt.FontSize = fg.FontSize;
  punt.Left = lineup.Left;
  punt.Top = fg.Top;
  GameForm.BringToFront("PuntCommand");
  // The formations list ends above the kick buttons' row (it scrolls), so no button stands over
  // its entries; on a small screen the taller platoon list leaves it less room.
  // The list shows at least its chosen row whole (its font's line and its frame): where the
  // kick buttons leave it less, the formations list above gives up the difference.
  const double oneRow = special.FontSize * 20 * 1.45 + 60;
  // At a font size of 9.5 a row needs 9.5 * 20 * 1.45 + 60 = 335.5 twips. If the room is 200, the
  // lack is 135.5: the platoon list loses that much and the formations list moves up by as much,
  // so the room becomes 335.5. The second condition keeps the platoon list at more than half its
  // height; when it fails, nothing moves.
  if (const double lack = oneRow - (fg.Top - 30 * sy - special.Top); lack > 0 && pl.Height > 2 * lack) {
    pl.Height -= lack;
    special.Top -= lack;
  }
  const double specialRoom = fg.Top - 30 * sy - special.Top;
  // The height is cut to the room when the list would reach the kick buttons, and is not stretched
  // when there is room to spare. With no room at all it is left as it is.
  if (specialRoom > 0 && special.Top + special.Height > fg.Top - 30 * sy) special.Height = specialRoom;
  for (int k = 1; k <= 6; ++k) {
    FormControl& p = Ctl("PlayerLabel", k);
    SetSize(p, 1990 * sx, 320 * sy);
    SetFont(p, 10.5);
    p.FontBold = true;
    if (k == 1) {
      p.Left = tl.Left;
      p.Top = pl.Top;
    } else {
      const FormControl& first = Ctl("PlayerLabel", 1);
      p.Left = first.Left;
      // The labels step down by a label's height plus 20 * sy, and the sixth is set off by another
      // quarter. At sy = 1 the tops run 420, 760, 1100, 1440, 1780 and then 2200.
      p.Top = Ctl("PlayerLabel", k - 1).Top + first.Height + 20 * sy;
      if (k == 6) p.Top += 0.25 * p.Height;
    }
  }
  // The play-label panel and its labels.
  FormControl& panel = Ctl("OffLabelPicture");
  panel.Top = tl.Top;
  panel.Left = RightOf(tl) + 90 * sx;
  panel.Height = B - 2 * panel.Top;
  // The rest of the frame's width. At sx = 1 the panel starts at 4370.72 and is 8317 - 4370.72 -
  // 60 = 3886.28 wide, practically the design width of 3886, so the play labels then keep their
  // design widths.
  panel.Width = P - panel.Left - 60 * sx;
  LayOutPlayLabels(panel);
  // The clock-running frame and its controls.
  FormControl& clock = Ctl("ClockRunningFrame");
  SetFont(clock, 9);
  clock.Width = tl.Width;
  clock.Height = 0.53 * panel.Height;
  clock.Left = Ctl("PlayerLabel", 6).Left;
  // Ends level with the play-label panel, whose bottom is also tl.Top above the frame's lower
  // edge.
  clock.Top = B - clock.Height - tl.Top;
  // The wide toggles hold a check box's mark and its "W": a narrower box cuts the letter.
  FormControl& wide = Ctl("RbWideCheck", 1);
  wide.Width = 450 * sx;
  wide.Height = Ctl("PlayerLabel", 1).Height;
  wide.FontSize = Ctl("PlayerLabel", 1).FontSize;
  for (int i = 2; i <= 3; ++i) Copy(Ctl("RbWideCheck", i), wide);
  for (int i = 1; i <= 3; ++i) Copy(Ctl("TeWideCheck", i), wide);
  for (int i = 1; i <= 5; ++i) {
    Copy(Ctl("ExtraPassBlockerLabel", i), wide);
    // Overrides the copied width; these labels are as wide as option 1, not as the wide toggles.
    Ctl("ExtraPassBlockerLabel", i).Width = 333 * sx;
  }
  FormControl& hurry = Ctl("HurryCheck");
  SetRect(hurry, 90 * sx, 250 * sy, 1410 * sx, 285 * sy);
  SetFont(hurry, 10);
  FormControl& slow = Ctl("SlowCheck");
  // Copied before the width is cut to clear the time-out button, which is why the width is
  // assigned once more further down.
  Copy(slow, hurry);
  slow.Left = hurry.Left;
  slow.Top = BottomOf(hurry) + 20 * sy;
  FormControl& timeout = Ctl("OffenseTimeoutCommand");
  SetSize(timeout, 0.22 * clock.Width, 400 * sy);
  SetFont(timeout, 10);
  timeout.FontBold = true;
  // The 2.2 widths make room for this button, the no-play button of 1.1 widths and the gap between
  // them. With a clock frame 2800 wide and sx = 1 the time-out button is 616 wide and starts at
  // 1354.8, and the no-play button ends at 2678.4.
  timeout.Left = clock.Width - 2.2 * timeout.Width - 90 * sx;
  timeout.Top = hurry.Top + 0.25 * hurry.Height;
  GameForm.BringToFront("OffenseTimeoutCommand");
  // The tempo checks end short of the time-out button, which stands over them.
  hurry.Width = std::min(hurry.Width, timeout.Left - 30 * sx - hurry.Left);
  // With the numbers above, the hurry check is cut from 1410 to 1354.8 - 30 - 90 = 1234.8, and
  // this check has to match it.
  slow.Width = hurry.Width;
  FormControl& noPlay = Ctl("NoPlayCommand");
  SetSize(noPlay, 1.1 * timeout.Width, timeout.Height);
  noPlay.FontSize = timeout.FontSize - 1;
  noPlay.FontBold = true;
  noPlay.Left = RightOf(timeout) + 30 * sx;
  noPlay.Top = timeout.Top;
  // Has to wait until SlowCheck and the clock frame are final, because the options' rows and
  // columns are measured from them.
  LayOutOffenseOptions(clock);
  LayOutPlayListBox();
}

// Lays out the defence's panel on the same outline as the offence's, copying the lists, buttons
// and team label from there. Outer frames come first and their contents after, since the contents
// are shares of the frame sizes. Several small squares take their side from the offence's play
// labels and options, so LayOutOffensePanel must have run in the same resize.
void LayOutDefensePanel() {
  const double sx = SX(), sy = SY();
  const double P = PanelWidth(), B = BandHeight();
  SetFont(Ctl("DefenseFrame"), 8);
  const FormControl& pl = Ctl("OffensePlatoonList");
  const FormControl& tl = Ctl("OffPlayCallTeamLabel");
  FormControl& platoons = Ctl("DefensePlatoonList");
  SetRect(platoons, pl.Left, pl.Top, pl.Width, 0.8 * B);
  platoons.FontSize = pl.FontSize;
  FormControl& team = Ctl("DefPlayCallTeamLabel");
  SetRect(team, tl.Left, tl.Top, 0.25 * P, 300 * sy);
  SetFont(team, 10);
  for (int k = 0; k <= 4; ++k) {
    FormControl& l = Ctl("DefLabel", k);
    SetSize(l, team.Width, 300 * sy);
    SetFont(l, 11);
    l.Left = team.Left;
    // A chain from label 0 downwards, 330 * sy apart; the clock label and the mismatch mark hang
    // from the last one.
    l.Top = k == 0 ? platoons.Top : BottomOf(Ctl("DefLabel", k - 1)) + 30 * sy;
  }
  const FormControl& cpu = Ctl("OffenseComputerCommand");
  FormControl& computer = Ctl("DefenseComputerCommand");
  SetRect(computer, cpu.Left, cpu.Top, cpu.Width, cpu.Height);
  computer.FontSize = cpu.FontSize;
  computer.FontName = cpu.FontName;
  const FormControl& offLineup = Ctl("OffenseLineupCommand");
  FormControl& lineup = Ctl("DefenseLineupCommand");
  SetRect(lineup, offLineup.Left, offLineup.Top, offLineup.Width, offLineup.Height);
  lineup.FontSize = offLineup.FontSize;
  lineup.FontName = offLineup.FontName;
  GameForm.BringToFront("DefenseLineupCommand");
  const FormControl& label0 = Ctl("DefLabel", 0);
  const FormControl& label1 = Ctl("DefLabel", 1);
  const FormControl& label4 = Ctl("DefLabel", 4);
  FormControl& cf = Ctl("CoverageFrame");
  SetRect(cf, RightOf(label1) + 75 * sx, 0, 0.24 * P, 0.49 * B);
  SetFont(cf, 8);
  FormControl& kd = Ctl("KeyedDoubledFrame");
  // Leaves 90 * sx on either side. At sx = 1 the coverage frame ends at 5631.05, so this frame is
  // 2505.95 wide and starts at 5721.05.
  kd.Width = P - (cf.Left + cf.Width) - 180 * sx;
  kd.Height = B - 60 * sy;
  kd.Left = P - kd.Width - 90 * sx;
  kd.Top = 0;
  FormControl& bf = Ctl("BlitzFrame");
  SetSize(bf, cf.Width, 0.49 * B);
  bf.FontSize = cf.FontSize;
  bf.Left = cf.Left;
  // The blitz frame is measured from the panel's bottom and the coverage frame from its top; at 49
  // % of the height each, they leave a narrow gap between them.
  bf.Top = B - bf.Height - 50 * sy;
  FormControl& options = Ctl("DefenseOptionsFrame");
  SetSize(options, label0.Width, 1.1 * bf.Height);
  options.Left = label0.Left;
  // A tenth taller than the blitz frame but level with its bottom, so the extra height goes
  // upwards.
  options.Top = BottomOf(bf) - options.Height;
  FormControl& clock = Ctl("DefenseClockRunningLabel");
  SetSize(clock, 0.35 * label0.Width, label0.Height);
  SetFont(clock, 11);
  clock.FontBold = true;
  clock.Left = label4.Left + label4.Width / 2 - clock.Width / 2;
  clock.Top = BottomOf(label4) + 30 * sy;
  FormControl& mismatch = Ctl("MisMatchLabel");
  // The horizontal scale is used for both sides to keep the mark square.
  SetSize(mismatch, 400 * sx, 400 * sx);
  mismatch.FontSize = computer.FontSize + 3;
  mismatch.Left = label4.Left;
  mismatch.Top = clock.Top;
  GameForm.BringToFront("MisMatchLabel");
  FormControl& notRunning = Ctl("OffenseNotRunningPlayLabel");
  // Six label heights from label 1 down, 1800 at sy = 1. Labels 1 to 4 end after 1290 and the
  // clock label below them after 1620, so the notice, brought to the front, covers them all.
  SetRect(notRunning, label1.Left, label1.Top, label1.Width, 6 * label1.Height);
  SetFont(notRunning, 10);
  GameForm.BringToFront("OffenseNotRunningPlayLabel");

  // Inside the coverage frame; the match button first, since the labels copy it.
  FormControl& coverage = Ctl("CoverageList");
  SetRect(coverage, 70 * sx, 210 * sy, 0.47 * cf.Width, 0.67 * cf.Height);
  SetFont(coverage, 9);
  FormControl& match = Ctl("MatchCommandLabel");
  SetSize(match, 0.5 * cf.Width, 380 * sy);
  SetFont(match, 9);
  match.FontBold = true;
  match.Left = cf.Width / 2 - match.Width / 2;
  match.Top = 0.95 * cf.Height - 1.04 * match.Height;
  FormControl& m15 = Ctl("MiscLabel", 15);
  SetFont(m15, 9);
  SetSize(m15, match.Width, FontHeight(m15, 30));
  m15.Left = 0.53 * cf.Width;
  // The height of a play label serves as the unit here, so this column moves with the offence's
  // label size and not directly with the coverage frame.
  m15.Top = 1.05 * Ctl("OffLabel", 1).Height;
  // The option's height becomes the width of the small numbered labels. Option 13 is resized only
  // while visible, so while it is hidden this is the height from its last layout.
  const double optionHeight = Ctl("OffOption", 13).Height;
  for (int k = 0; k <= 3; ++k) {
    FormControl& d = Ctl("CoverDeepLabel", k);
    d.FontBold = false;
    SetFont(d, 9);
    SetSize(d, 0.9 * optionHeight, FontHeight(d, 30));
    if (k == 0) {
      d.Left = m15.Left;
      // Pulled up 25 * sy into the heading's lower edge to close the empty space under its text.
      d.Top = m15.Top + m15.Height - 25 * sy;
    } else {
      const FormControl& before = Ctl("CoverDeepLabel", k - 1);
      d.Left = RightOf(before) + 30 * sx;
      d.Top = Ctl("CoverDeepLabel", 0).Top;
    }
  }
  FormControl& m17 = Ctl("MiscLabel", 17);
  Copy(m17, m15);
  m17.Left = m15.Left;
  m17.Top = Ctl("CoverDeepLabel", 0).Top + 1.2 * Ctl("CoverDeepLabel", 0).Height;
  FormControl& spread1 = Ctl("CoverSpreadLabel", 1);
  spread1.FontBold = false;
  SetFont(spread1, 9);
  SetSize(spread1, Ctl("CoverDeepLabel", 1).Width, FontHeight(spread1, 30));
  // The pair is centred under its heading: the first label ends 10 * sx left of the heading's
  // middle and the second starts 10 * sx right of it.
  spread1.Left = m17.Left + m17.Width / 2 - spread1.Width - 10 * sx;
  spread1.Top = BottomOf(m17) + 15 * sy;
  FormControl& spread2 = Ctl("CoverSpreadLabel", 2);
  spread2.FontBold = false;
  spread2.FontSize = spread1.FontSize;
  SetSize(spread2, spread1.Width, FontHeight(spread2, 30));
  spread2.Left = RightOf(spread1) + 20 * sx;
  spread2.Top = spread1.Top;
  FormControl& m18 = Ctl("MiscLabel", 18);
  Copy(m18, m15);
  m18.Left = m15.Left;
  m18.Top = spread1.Top + 1.2 * spread1.Height;
  for (int k = 1; k <= 3; ++k) {
    FormControl& s = Ctl("ShowCoverLabel", k);
    s.FontBold = false;
    s.FontSize = spread1.FontSize;
    SetSize(s, spread1.Width, FontHeight(s, 30));
    // The first label sets the row's left edge and top; the others follow it to the right.
    s.Left = k == 1 ? m18.Left : RightOf(Ctl("ShowCoverLabel", k - 1)) + 30 * sx;
    s.Top = k == 1 ? m18.Top + m18.Height - 25 * sy : Ctl("ShowCoverLabel", 1).Top;
  }

  // Inside the key-and-double frame.
  FormControl& m14 = Ctl("MiscLabel", 14);
  SetRect(m14, 60 * sx, 150 * sy, 1518 * sx, 245 * sy);
  SetFont(m14, 9);
  FormControl& keys = Ctl("KeyList");
  SetSize(keys, kd.Width - 180 * sx, 0.37 * kd.Height);
  // The font is found from the list's width, and adding 0.7 before the cut rounds up from a
  // remainder of 0.3. At sx = 1, 2325.95 / 400 + 0.7 = 6.51 gives 6. The double list and the blitz
  // list reuse this size.
  keys.FontSize = static_cast<double>(Int(keys.Width / 400 + 0.7));
  keys.Left = m14.Left;
  keys.Top = BottomOf(m14);
  FormControl& keyed = Ctl("KeyedOffenseList");
  // Wide enough for its longest kind ("vs Ave Run") at the readable size on the smallest game window.
  keyed.Width = 1200 * sx;
  SetFont(keyed, 8);
  // Reaches 1 % of its own width past the list's right edge, as does the double list's selector
  // below.
  keyed.Left = keys.Left + keys.Width - 0.99 * keyed.Width;
  keyed.Top = keys.Top + 1.02 * keys.Height;
  GameForm.SendToBack("KeyedOffenseList");
  FormControl& m16 = Ctl("MiscLabel", 16);
  SetSize(m16, 2050 * sx, m14.Height);
  m16.FontSize = m14.FontSize;
  m16.Left = keys.Left;
  // Starts the lower half at a fixed share of the frame's height, not at the bottom of the
  // controls above, so a change to the key list's height needs checking against this line.
  m16.Top = 0.52 * kd.Height;
  FormControl& doubled = Ctl("DoubledList");
  SetSize(doubled, keys.Width, 0.32 * kd.Height);
  doubled.FontSize = keys.FontSize;
  doubled.Left = m16.Left;
  doubled.Top = BottomOf(m16);
  FormControl& doubledPass = Ctl("DoubledPassList");
  doubledPass.Width = keyed.Width;
  SetFont(doubledPass, 8);
  doubledPass.Left = doubled.Left + doubled.Width - 0.99 * doubledPass.Width;
  doubledPass.Top = doubled.Top + 1.02 * doubled.Height;
  // Beyond the frame's right edge: never seen.
  FormControl& m19 = Ctl("MiscLabel", 19);
  SetRect(m19, 3325 * sx, 3950 * sy, 3067 * sx, 208 * sy);
  SetFont(m19, 8);

  // Inside the blitz frame.
  FormControl& blitz = Ctl("BlitzList");
  SetSize(blitz, 0.9 * bf.Width, 0.77 * bf.Height);
  blitz.FontSize = keys.FontSize;
  blitz.Left = 0.49 * bf.Width - blitz.Width / 2;
  blitz.Top = 220 * sy;
  FormControl& autoBlitz = Ctl("AutoBlitzCheck");
  SetSize(autoBlitz, 1000 * sx, 240 * sy);
  SetFont(autoBlitz, 9);
  autoBlitz.Left = blitz.Left + 90 * sx;
  autoBlitz.Top = bf.Height - 2.5 * autoBlitz.Height;
  GameForm.BringToFront("AutoBlitzCheck");
  const FormControl& label13 = Ctl("OffLabel", 13);
  FormControl& bo1 = Ctl("BlitzOptionLabel", 1);
  bo1.FontSize = label13.FontSize;
  // The width is a play label's height, and the height comes from the font, so this box is only
  // roughly square; the second one below uses the height for both sides.
  SetSize(bo1, label13.Height, FontHeight(bo1, 32));
  bo1.Left = RightOf(autoBlitz) + 30 * sx;
  bo1.Top = CentredOn(autoBlitz, bo1.Height);
  GameForm.BringToFront("BlitzOptionLabel", 1);
  FormControl& bo2 = Ctl("BlitzOptionLabel", 2);
  bo2.FontSize = label13.FontSize;
  SetSize(bo2, bo1.Height, bo1.Height);
  bo2.Left = RightOf(bo1) + 30 * sx;
  bo2.Top = bo1.Top;
  GameForm.BringToFront("BlitzOptionLabel", 2);

  // Inside the defence's options frame.
  const FormControl& offTimeout = Ctl("OffenseTimeoutCommand");
  // The side of the small defence labels. The style, line and swap rows all take it from the
  // coverage frame, which therefore has to be finished first.
  const double q = Ctl("CoverDeepLabel", 1).Width;
  FormControl& dto = Ctl("DefenseTimeoutCommand");
  SetRect(dto, 90 * sx, 210 * sy, offTimeout.Width, offTimeout.Height);
  dto.FontSize = offTimeout.FontSize;
  dto.FontBold = true;
  FormControl& audible = Ctl("DefenseAudibleFGlabel");
  SetSize(audible, 0.55 * label1.Width, 270 * sy);
  SetFont(audible, 9);
  audible.Left = RightOf(dto) + 100 * sx;
  audible.Top = CentredOn(dto, audible.Height);
  FormControl& m0 = Ctl("MiscLabel", 0);
  m0.Caption = "Style";
  SetSize(m0, 0.67 * dto.Width, q);
  SetFont(m0, 9);
  // Set in by a fifth of the time-out button's width. The next two headings take over this left
  // edge, so the three stay in line.
  m0.Left = dto.Left + 0.2 * dto.Width;
  m0.Top = BottomOf(dto) + 120 * sy;
  FormControl& style1 = Ctl("StyleLabel", 1);
  SetFont(style1, 9);
  SetSize(style1, q, FontHeight(style1, 30));
  style1.Left = m0.Left + 1.2 * m0.Width;
  style1.Top = m0.Top;
  FormControl& style2 = Ctl("StyleLabel", 2);
  Copy(style2, style1);
  style2.Left = RightOf(style1) + 30 * sx;
  style2.Top = style1.Top;
  FormControl& m1 = Ctl("MiscLabel", 1);
  m1.Caption = "Line";
  m1.Visible = true;
  m1.FontSize = m0.FontSize;
  SetSize(m1, m0.Width, FontHeight(m1, 30));
  m1.Left = m0.Left;
  // Each heading starts 1.2 heights below the one above, so the rows keep their spacing when the
  // font scale changes.
  m1.Top = m0.Top + 1.2 * m0.Height;
  for (int k = 1; k <= 4; ++k) {
    FormControl& l = Ctl("DefLinePlayLabel", k);
    SetFont(l, 9);
    SetSize(l, q, FontHeight(l, 30));
    l.Left = k == 1 ? m1.Left + 1.2 * m1.Width : RightOf(Ctl("DefLinePlayLabel", k - 1)) + 30 * sx;
    l.Top = m1.Top;
  }
  FormControl& m2 = Ctl("MiscLabel", 2);
  m2.Caption = "Swap";
  m2.Visible = true;
  SetSize(m2, m1.Width, q);
  SetFont(m2, 9);
  m2.Left = m1.Left;
  m2.Top = m1.Top + 1.2 * m1.Height;
  // The order is tied to the SwapLabel index: 0 is DE, 1 is OLB, 2 is CB. Reordering the captions
  // changes what each existing label says.
  const char* swaps[] = {"DE", "OLB", "CB"};
  for (int k = 0; k <= 2; ++k) {
    FormControl& s = Ctl("SwapLabel", k);
    s.Caption = swaps[k];
    SetFont(s, 9);
    SetSize(s, 1.7 * style1.Width, FontHeight(s, 30));
    s.Left = k == 0 ? style1.Left : RightOf(Ctl("SwapLabel", k - 1)) + 30 * sx;
    s.Top = m2.Top;
  }
  const double deepHeight = Ctl("CoverDeepLabel", 1).Height;
  FormControl& m3 = Ctl("MiscLabel", 3);
  m3.Caption = "Run Support";
  m3.Alignment = 2;
  m3.Visible = true;
  SetSize(m3, 5 * dto.Width, deepHeight);
  SetFont(m3, 9);
  m3.Left = dto.Left;
  // From here the rows sit at shares of the frame's height instead of hanging from the row above.
  m3.Top = 0.6 * options.Height;
  FormControl& support = Ctl("RunSupportCheck");
  SetSize(support, 1.4 * options.Width, m3.Height);
  SetFont(support, 9);
  support.Left = RightOf(m3) + 40 * sx;
  support.Top = m3.Top;
  FormControl& m7 = Ctl("MiscLabel", 7);
  m7.Caption = "QB Spy";
  m7.Visible = true;
  m7.Height = deepHeight;
  SetFont(m7, 9);
  m7.Left = dto.Left;
  m7.Top = 0.76 * options.Height;
  FormControl& spy = Ctl("QBspyList");
  spy.Width = 0.6 * label1.Width;
  SetFont(spy, 9);
  // The heading's width is not set in this method, so the list follows whatever width that label
  // has at the moment.
  spy.Left = m7.Left + 1.15 * m7.Width;
  spy.Top = CentredOn(m7, spy.Height);

  LayOutMeterWarnings();
}

// Sizes all the pieces first, derives the frame from them and then places the rows inside it. The
// left edge of the player labels and the frame's own place are not set here.
void LayOutComboPassFrame() {
  const double sx = SX(), sy = SY();
  for (int k = 1; k <= 5; ++k) {
    FormControl& p = Ctl("ComboPassPlayerLabel", k);
    SetSize(p, 1200 * sx, 315 * sy);
    SetFont(p, 10);
    p.FontBold = true;
    for (const char* n : {"ComboS", "ComboM", "ComboL", "ComboB"}) {
      FormControl& b = Ctl(n, k);
      SetSize(b, 401 * sx, 330 * sy);
      SetFont(b, 10);
    }
  }
  for (int k = 0; k <= 2; ++k) {
    FormControl& c = Ctl("ComboPassCommand", k);
    SetSize(c, 915 * sx, 420 * sy);
    SetFont(c, 9);
  }
  FormControl& frame = Ctl("ComboPassFrame");
  // At scales of 1 the frame is 1.3 * 1200 + 5 * 401 = 3565 wide and 1.5 * 420 + 9 * 330 = 3600
  // high, enough for the five rows and the buttons below.
  frame.Width = 1.3 * Ctl("ComboPassPlayerLabel", 1).Width + 5 * Ctl("ComboB", 1).Width;
  frame.Height = 1.5 * Ctl("ComboPassCommand", 0).Height + 9 * Ctl("ComboS", 1).Height;
  SetFont(frame, 11);
  const double step = 1.2 * Ctl("ComboS", 1).Width;
  for (int k = 1; k <= 5; ++k) {
    FormControl& player = Ctl("ComboPassPlayerLabel", k);
    FormControl& s = Ctl("ComboS", k);
    s.Left = RightOf(player) + 20 * sx;
    // The later columns are measured from row 1 in every pass, so they line up down the frame. Row
    // 1 is finished first because k starts at 1.
    Ctl("ComboM", k).Left = Ctl("ComboS", 1).Left + step;
    Ctl("ComboL", k).Left = Ctl("ComboM", 1).Left + step;
    Ctl("ComboB", k).Left = Ctl("ComboL", 1).Left + step;
    // At sy = 1 the first row starts at 468 and the rest follow every 462, the last at 2316. It
    // ends at 2646, above the buttons at 3600 - 2 * 420 = 2760.
    const double top = k == 1 ? 0.13 * frame.Height : Ctl("ComboS", k - 1).Top + 1.4 * Ctl("ComboS", k - 1).Height;
    for (const char* n : {"ComboS", "ComboM", "ComboL", "ComboB"}) Ctl(n, k).Top = top;
    player.Top = top;
  }
  FormControl& middle = Ctl("ComboPassCommand", 1);
  middle.Left = frame.Width / 2 - middle.Width / 2;
  middle.Top = frame.Height - 2 * middle.Height;
  FormControl& left = Ctl("ComboPassCommand", 0);
  // A tenth of a button's width is left as the gap on each side of the middle button.
  left.Left = middle.Left - 1.1 * left.Width;
  left.Top = middle.Top;
  FormControl& right = Ctl("ComboPassCommand", 2);
  right.Left = middle.Left + 1.1 * middle.Width;
  right.Top = middle.Top;
}

// Fills the panel from both ends: the five pairs of names with their lists, the note and the
// cornerback choice from the top, the buttons and the safety list from the bottom. Nothing here
// checks that the two groups stay apart, so added height in one must be weighed against the other.
void LayOutMatchupPanel() {
  const double sx = SX(), sy = SY();
  FormControl& panel = Ctl("MatchupPicture");
  SetSize(panel, 7000 * sx, 5200 * sy);
  // On the field, below the scoreboard strip, which stands over everything on the field.
  panel.Left = 0;
  panel.Top = StripHeight();
  FormControl& m = Ctl("ManCoverageMatchUpPreferencesLabel");
  SetRect(m, 40 * sx, 45 * sy, panel.Width - 80 * sx, 295 * sy);
  SetFont(m, 10);
  for (int k = 1; k <= 5; ++k) {
    FormControl& l = Ctl("MatchUpLabel", k);
    SetSize(l, 0.32 * m.Width, 546 * sy);
    SetFont(l, 10);
    l.Left = m.Left;
    // At sy = 1 the rows start at 380 and follow every 666, so the fifth starts at 3044 and ends
    // at 3590.
    l.Top = k == 1 ? BottomOf(m) + 40 * sy : Ctl("MatchUpLabel", k - 1).Top + l.Height + 120 * sy;
  }
  for (int k = 11; k <= 15; ++k) {
    FormControl& l = Ctl("MatchUpLabel", k);
    SetSize(l, 0.32 * m.Width, 546 * sy);
    SetFont(l, 10);
    l.Left = RightOf(m) - l.Width;
    // Labels 11 to 15 pair with 1 to 5 and copy their tops, so the first loop must be complete.
    l.Top = Ctl("MatchUpLabel", k - 10).Top;
  }
  for (int k = 1; k <= 5; ++k) {
    FormControl& pref = Ctl("CoverPrefList", k);
    // Wide enough for its widest choice ("vs Worst CB") on the smallest screen, clear of the
    // receiver's name beside it.
    pref.Width = 0.165 * m.Width;
    SetFont(pref, 9);
    // The two lists stand on either side of the heading's middle. At sx = 1 that is 3500: this
    // list runs from 2338.2 to 3480, clear of the name that ends at 2254.4, and the depth list
    // runs from 3510 to 4548, before the right-hand name at 4745.6.
    pref.Left = m.Left + m.Width / 2 - pref.Width - 20 * sx;
    pref.Top = CentredOn(Ctl("MatchUpLabel", k), pref.Height);
    FormControl& depth = Ctl("CustomDepthList", k);
    depth.Width = 0.15 * m.Width;
    SetFont(depth, 9);
    depth.Left = m.Left + m.Width / 2 + 10 * sx;
    depth.Top = pref.Top;
  }
  FormControl& hide = Ctl("HideMatchupsCommand");
  SetSize(hide, 960 * sx, 420 * sy);
  SetFont(hide, 9);
  hide.Left = RightOf(m) - 5 * sx - hide.Width;
  hide.Top = panel.Height - hide.Height - 60 * sy;
  FormControl& reset = Ctl("ResetCoverCommand");
  SetSize(reset, 960 * sx, 420 * sy);
  SetFont(reset, 9);
  reset.Left = hide.Left;
  // Stacked above the hide button: at sy = 1 the two tops are 4720 and 4220.
  reset.Top = hide.Top - reset.Height - 80 * sy;
  FormControl& safety = Ctl("FreeSafetySlotList");
  safety.Width = 2100 * sx;
  SetFont(safety, 9);
  safety.Left = Ctl("MatchUpLabel", 1).Left;
  // The list's height is not set here but read, and the labels above it are then placed upwards
  // from its top, so they move with it.
  safety.Top = panel.Height - safety.Height - 80 * sy;
  FormControl& m12 = Ctl("MiscLabel", 12);
  SetSize(m12, 1154 * sx, 260 * sy);
  SetFont(m12, 9);
  m12.Left = safety.Left;
  m12.Top = safety.Top - m12.Height - 20 * sy;
  FormControl& rotate = Ctl("RotateCoverageCheck");
  SetSize(rotate, 3205 * sx, 257 * sy);
  SetFont(rotate, 9);
  rotate.Left = RightOf(safety) + 200 * sx;
  // Shares the safety list's bottom line, not its top, because the two heights differ.
  rotate.Top = BottomOf(safety) - rotate.Height;
  FormControl& m11 = Ctl("MiscLabel", 11);
  SetSize(m11, 4025 * sx, 305 * sy);
  SetFont(m11, 9);
  m11.Left = m12.Left;
  m11.Top = m12.Top - 1.05 * m11.Height;
  FormControl& m13 = Ctl("MiscLabel", 13);
  SetSize(m13, 4618 * sx, 500 * sy);
  SetFont(m13, 8);
  m13.Left = panel.Width / 2 - m13.Width / 2;
  m13.Top = BottomOf(Ctl("MatchUpLabel", 5)) + 20 * sy;
  // The explicit std::string is needed: adding a char to a plain literal would move the pointer
  // instead of joining text. The carriage return splits the note into two lines.
  m13.Caption = std::string("Matchups apply when selecting any Man Coverage.") + '\r' +
                "Coverage depth applies when selcting Custom Man coverage.";
  FormControl& cbLabel = Ctl("CbMatchLabel");
  cbLabel.Height = 245 * sy;
  SetFont(cbLabel, 9);
  // The label ends at the note's middle and the list starts 100 unscaled twips to the right of
  // that, so the pair reads as centred under the note.
  cbLabel.Left = m13.Left + m13.Width / 2 - cbLabel.Width;
  cbLabel.Top = BottomOf(m13) + 100;
  FormControl& cbList = Ctl("CbMatchList");
  cbList.Width = 1109 * sx;
  SetFont(cbList, 9);
  cbList.Left = RightOf(cbLabel) + 100;
  cbList.Top = CentredOn(cbLabel, cbList.Height);
  // The analysis panel's "Dble" check takes its place from the free-safety label.
  FormControl& check = Ctl("AnalysisKeyDoubleCheck");
  SetSize(check, 670 * sx, 240 * sy);
  SetFont(check, 9);
  check.Left = m12.Left;
  check.Top = m12.Top - check.Height;
}

}  // namespace gv
