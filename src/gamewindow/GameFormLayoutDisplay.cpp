// The layout of the game window's display panels: the top strip, the mouse-over card, the
// band's three regions, the play-by-play panel, the information tabs and their grids, the
// hide and spectator covers, the penalty flag, the live statistics boxes and the field items;
// and the containers the layout places controls in.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "gamewindow/GameFormLayout.h"
#include "gamewindow/GameFormLayoutSupport.h"
#include "platform/Numbers.h"

namespace gv {

using namespace gameformlayout;

namespace {

// The band's widths at the time the panels are laid out (the placement narrows the
// play-by-play panel and the tabs afterwards without moving what is inside).
constexpr double PbpDesignWidth = 4098;
// Both constants repeat the literals LayOutBand gives PbpPicture (4098) and InfoTab (4143). A
// width changed in one place and not the other leaves the contents laid out for a container of a
// different size.
constexpr double TabDesignWidth = 4143;

// Fills the play-by-play panel from its edges inwards: the header at the top, then a bottom row
// measured from the panel's lower right corner. The width comes from the design constant, not from
// PbpPicture, because PlaceGameScreenRegions gives that control another width later in the same
// resize.
void LayOutPlayByPlay() {
  const double sx = SX(), sy = SY();
  const double panelWidth = PbpDesignWidth * sx, panelHeight = BandHeight();
  FormControl& header = Ctl("PbpDefenseLabel");
  SetRect(header, 0, 0, 5730 * sx, 257 * sy);
  SetFont(header, 10);
  FormControl& clock = Ctl("ClockRunningLabel");
  SetSize(clock, 2100 * sx, 305 * sy);
  SetFont(clock, 10);
  // Centring needs the width set just above. At a scale of 1 the left edge is 4098 / 2 - 2100 / 2
  // = 999.
  clock.Left = panelWidth / 2 - clock.Width / 2;
  clock.Top = panelHeight - clock.Height - 30 * sy;
  FormControl& next = Ctl("NextCommand");
  // The clock label's height sets the size of the whole row: this button is a square of that side,
  // and the buttons after it copy its height and top. The clock label therefore has to be sized
  // first.
  next.Height = clock.Height;
  next.Width = next.Height;
  SetFont(next, 8);
  next.Left = panelWidth - next.Width - 1 * sx;
  next.Top = panelHeight - next.Height - 20 * sy;
  FormControl& previous = Ctl("PreviousCommand", 0);
  SetSize(previous, next.Width, next.Height);
  SetFont(previous, 8);
  // The row grows leftwards from the right edge, so the previous button can be placed only once
  // the next button has its left edge.
  previous.Left = next.Left - previous.Width - 30 * sx;
  previous.Top = next.Top;
  FormControl& timeout = Ctl("ClockRunningTimeoutCommand");
  SetRect(timeout, 35 * sx, next.Top, 792 * sx, next.Height);
  SetFont(timeout, 8);
  FormControl& replay = Ctl("PreviousCommand", 1);
  replay.Caption = "Replay";
  replay.ToolTip = " Video replay. Clicking on the field will also display the replay. ";
  // The replay button takes exactly the time-out button's rectangle. If both are visible at once,
  // just the one in front can be seen or clicked.
  SetRect(replay, timeout.Left, timeout.Top, timeout.Width, timeout.Height);
  for (const char* n : {"FlagLabel", "FumbleLabel", "TdLabel", "InjuryLabel", "FirstDownLabel", "AudibleLabel"}) {
    FormControl& l = Ctl(n);
    SetSize(l, 335 * sx, 257 * sy);
    SetFont(l, 10);
  }
  // The border shape stays 2 twips short of the panel so that its right and bottom lines fall
  // inside. PlaceGameScreenRegions sets it again after it changes the panel's width.
  SetRect(Ctl("PbpShape"), 0, 0, panelWidth - 2, panelHeight - 2);
  // Twice the panel's width, so a long line of text runs on in its label instead of ending at the
  // panel's right edge.
  for (int i = 1; i <= 30; ++i) Ctl("PbpLabel", i).Width = 2 * panelWidth;
}

// Builds two columns inside AnalysisPicture. The left one, 35 % of the picture wide, stacks a
// heading, a grid, the impact heading and its grid. The right one stacks the team labels and the
// two large text labels. Almost every top is the bottom of the control before it, so moving a
// statement up makes it read the geometry of the last layout.
void LayOutAnalysisTab(double tabHeight) {
  const double sx = SX(), sy = SY();
  // The tab bar's own height, as the tab control reports it.
  const double tabBarHeight = 360 * sy;
  FormControl& ap = Ctl("AnalysisPicture");
  ap.Border = false;
  // With no border and the tab's own colour, the picture cannot be told from the tab page behind
  // it.
  ap.BackColor = Ctl("InfoTab").BackColor;
  // The height leaves room for the tab bar. With a tabHeight of 5000 and sy of 1 it is 4500 - 1.5
  // * 360 = 3960.
  SetRect(ap, 30 * sx, 30 * sy, 3970 * sx, 0.9 * tabHeight - 1.5 * tabBarHeight);
  SetFont(ap, 8);
  FormControl& pa = Ctl("PlayAnalysisLabel");
  SetFont(pa, 9);
  // The height is 27 twips per point of the font set one line earlier; with the font set
  // afterwards, the label would get the height for its previous size.
  SetRect(pa, 30 * sx, 30 * sy, 0.35 * ap.Width, pa.FontSize * 27);
  FormControl& t1 = Ctl("TeamAnalysisLabel", 1);
  // What the left column leaves over. At sx = 1 that is 3970 - 1389.5 - 120 = 2460.5, which puts
  // the left edge at 1509.5, 90 twips clear of the heading that ends at 1419.5.
  SetSize(t1, ap.Width - pa.Width - 120 * sx, 308 * sy);
  SetFont(t1, 11);
  t1.Left = ap.Width - t1.Width;
  t1.Top = pa.Top;
  FormControl& offense = Ctl("OffenseLabel");
  SetRect(offense, t1.Left, BottomOf(t1), t1.Width, 0.35 * ap.Height);
  SetFont(offense, 10);
  // The player's picture overlaps the lower right of this label, so the label goes behind it.
  GameForm.SendToBack("OffenseLabel");
  FormControl& t3 = Ctl("TeamAnalysisLabel", 3);
  SetRect(t3, t1.Left, BottomOf(offense), t1.Width, 308 * sy);
  SetFont(t3, 10);
  GameForm.BringToFront("TeamAnalysisLabel", 3);
  FormControl& t2 = Ctl("TeamAnalysisLabel", 2);
  SetRect(t2, t1.Left, BottomOf(t3) + 100 * sy, t1.Width, t1.Height);
  t2.FontSize = t1.FontSize;
  FormControl& defense = Ctl("DefenseLabel");
  SetRect(defense, offense.Left, BottomOf(t2), offense.Width, offense.Height);
  defense.FontSize = offense.FontSize;
  GameForm.SendToBack("DefenseLabel");
  FormControl& t4 = Ctl("TeamAnalysisLabel", 4);
  SetRect(t4, t1.Left, BottomOf(defense), t3.Width, t3.Height);
  t4.FontSize = t3.FontSize;
  for (int k = 1; k <= 2; ++k) {
    // Picture 1 stands on label 3, under the offence's text, and picture 2 on label 4, under the
    // defence's.
    const FormControl& against = Ctl("TeamAnalysisLabel", k == 1 ? 3 : 4);
    FormControl& image = Ctl("TeamAnalysisPlayerImage", k);
    image.Width = 475 * sx;
    image.Height = 1.1 * image.Width;
    image.Left = RightOf(against) - 20 * sx - image.Width;
    // The picture's bottom edge lands 20 * sy below the caption's top, so it appears to stand on
    // the caption rather than float above it.
    image.Top = against.Top - image.Height + 20 * sy;
  }
  FormControl& grid = Ctl("Grid");
  SetRect(grid, pa.Left, BottomOf(pa), pa.Width, 0.6 * ap.Height);
  SetFont(grid, 9);
  FormControl& impact = Ctl("ImpactLabel");
  impact.Caption = "Def Call Impact";
  SetRect(impact, pa.Left, grid.Top + grid.Height + 50 * sy, pa.Width, pa.Height - 20);
  impact.FontSize = pa.FontSize;
  FormControl& impactGrid = Ctl("ImpactGrid");
  SetRect(impactGrid, impact.Left, impact.Top + impact.Height - 5 * sy, pa.Width, 0.5 * grid.Height);
  SetFont(impactGrid, 8);
  // These two blocks share AnalysisPicture with the columns above and cover the same area, so the
  // two sets of controls cannot usefully be visible together.
  for (int k = 1; k <= 2; ++k) {
    FormControl& team = Ctl("ScreenTabTeamLabel", k);
    SetSize(team, 0.9 * ap.Width, 330 * sy);
    SetFont(team, 11);
    team.Left = ap.Width / 2 - team.Width / 2 + 60 * sx;
    // The second block starts 44 % of the picture plus 150 * sy below the first. With ap.Height
    // 3960 and sy 1 the tops are 120 and 120 + 1742.4 + 150 = 2012.4.
    team.Top = 120 * sy + (k - 1) * 0.44 * ap.Height + (150.0 * k - 150) * sy;
    FormControl& stats = Ctl("ScreenTabStatsPicture", k);
    SetRect(stats, team.Left, BottomOf(team), team.Width, 1750 * sy);
    SetFont(stats, 8);
  }
}

// Lays out the contents of the tab pages. Pages overlap by design of a tab control, so coordinates
// repeat from one group to the next; within a group, the second element of an array takes its
// place from the first, which is why the loops must run upwards.
void LayOutInfoTabs() {
  const double sx = SX(), sy = SY();
  const double tabWidth = TabDesignWidth * sx, tabHeight = BandHeight();
  // The grids below are measured by the play-by-play's width, a little less than the tab's own
  // 4143. The placement later gives both regions one common width.
  const double panelWidth = PbpDesignWidth * sx;
  SetFont(Ctl("InfoTab"), 8);
  FormControl& down = Ctl("ScoutDownAndDistanceLabel");
  SetFont(down, 9);
  SetSize(down, 0.9 * tabWidth, down.FontSize * 28);
  down.Left = tabWidth / 2 - down.Width / 2 - 50;
  down.Top = 150;
  FormControl& scout = Ctl("ScoutGrid");
  // The label's height is taken off again, so the grid ends at 0.85 * tabHeight + 150 whatever the
  // font size makes of the label above it.
  SetRect(scout, down.Left, BottomOf(down) + 150, 0.9 * tabWidth, 0.85 * tabHeight - 150 - down.Height);
  SetFont(scout, 9);
  LayOutAnalysisTab(tabHeight);
  for (int k = 1; k <= 2; ++k) {
    FormControl& out = Ctl("OutGrid", k);
    // Two grids side by side with equal margins. At sx = 1 each is 1899 wide, the first at 100 and
    // the second at 2099, ending at 3998, 100 short of the 4098 panel.
    SetSize(out, 0.5 * panelWidth - 150 * sx, 0.8 * BandHeight());
    SetFont(out, 8);
    out.Top = 100 * sy;
    out.Left = k == 1 ? 100 * sx : RightOf(Ctl("OutGrid", 1)) + 100 * sx;
  }
  FormControl& gs = Ctl("GameStatsPicture");
  SetRect(gs, 100 * sx, 60 * sx, panelWidth - 200 * sx, 0.83 * tabHeight);
  SetFont(gs, 8);
  FormControl& matchups = Ctl("OffenseMatchUpPicture");
  SetRect(matchups, 100 * sx, 60 * sx, gs.Width, gs.Height);
  SetFont(matchups, 9);
  for (int k = 1; k <= 2; ++k) {
    FormControl& usage = Ctl("UsageGrid", k);
    SetSize(usage, 0.68 * gs.Width - 180 * sx, 1880 * sy);
    SetFont(usage, 8);
    usage.Left = gs.Left + 30 * sx;
    // The factor 1.1 leaves a gap of a tenth of the grid's height: at sy = 1 the second grid
    // starts at 100 + 1.1 * 1880 = 2168.
    usage.Top = k == 1 ? 100 * sy : Ctl("UsageGrid", 1).Top + 1.1 * Ctl("UsageGrid", 1).Height;
  }
  FormControl& label1 = Ctl("Label1");
  SetSize(label1, 3840 * sx, 240 * sy);
  SetFont(label1, 8);
  for (int k = 1; k <= 5; ++k) {
    FormControl& l = Ctl("OffenseMatchUpLabel", k);
    // Every layout empties these lines, so after a resize they stay blank until the code that
    // fills them runs again.
    l.Caption.clear();
    SetSize(l, 3480 * sx, 260 * sy);
    SetFont(l, 9);
  }
  for (int k = 1; k <= 2; ++k) {
    FormControl& lineup = Ctl("LineupGrid", k);
    SetSize(lineup, 0.5 * gs.Width - 100 * sx, 3030 * sy);
    SetFont(lineup, 9);
    lineup.Top = 150 * sy;
    lineup.Left = k == 1 ? 100 * sx : RightOf(Ctl("LineupGrid", 1)) + 100 * sx;
    FormControl& ytd = Ctl("YtdGrid", k);
    SetSize(ytd, 0.5 * gs.Width - 50 * sx, 4400 * sy);
    // Cut to a whole point size, unlike the other grids: at sy = 0.95, 9 * 0.95 = 8.55 becomes 8.
    ytd.FontSize = static_cast<double>(Int(9 * sy));
    ytd.Top = 150 * sy;
    ytd.Left = k == 1 ? 100 * sx : RightOf(Ctl("YtdGrid", 1)) + 100 * sx;
  }
  for (int k = 1; k <= 4; ++k) {
    FormControl& rating = Ctl("TeamRatingLabel", k);
    // Only look and size are set for the ratings. Elements 3 and 4 stand in the window and not in
    // the tab, as GameFormLayoutParent reports.
    rating.FontBold = false;
    SetSize(rating, 1680 * sx, 195 * sy);
    SetFont(rating, 9);
  }
}

// Places the contents of the two covers that lie over the play-calling panel. Everything is
// centred on OffenseFrame's size, so LayOutBand must have run. The covers' own rectangles and
// whether they show are not set here.
void LayOutCovers() {
  const double sx = SX(), sy = SY();
  const FormControl& offense = Ctl("OffenseFrame");
  const double panelWidth = offense.Width, panelHeight = offense.Height;
  // The hide panel.
  FormControl& image = Ctl("HideImage");
  // The image keeps the size it has and is merely centred.
  image.Left = panelWidth / 2 - image.Width / 2;
  image.Top = panelHeight / 2 - image.Height / 2;
  FormControl& label = Ctl("HideLabel");
  label.Height = 430 * sy;
  SetFont(label, 12);
  label.Left = panelWidth / 2 - label.Width / 2;
  label.Top = 45 * sy;
  FormControl& recent = Ctl("RecentPBPCommand", 0);
  SetSize(recent, 1230 * sx, 420 * sy);
  SetFont(recent, 9);
  recent.Left = panelWidth / 2 - recent.Width / 2;
  recent.Top = panelHeight - recent.Height - 100;
  FormControl& last = Ctl("RecentPBPCommand", 1);
  SetSize(last, 1230 * sx, 420 * sy);
  SetFont(last, 9);
  // The three buttons have one width and stand 200 twips apart around the middle one. At sx = 1
  // their left edges are 2113.5, 3543.5 and 4973.5.
  last.Left = recent.Left - last.Width - 200;
  last.Top = recent.Top;
  FormControl& box = Ctl("RecentPBPCommand", 2);
  SetSize(box, 1230 * sx, 420 * sy);
  SetFont(box, 9);
  box.Left = recent.Left + box.Width + 200;
  box.Top = recent.Top;
  // The spectator panel.
  FormControl& pause = Ctl("SpectatorPauseCommand");
  SetSize(pause, 1700 * sx, 700 * sy);
  SetFont(pause, 12);
  pause.Left = panelWidth / 2 - pause.Width / 2;
  pause.Top = panelHeight - pause.Height - 500 * sy;
  FormControl& picture = Ctl("SpectatorImage");
  picture.Width = 0.6 * panelWidth;
  // Height over width of the picture, so it keeps its shape when the window's two scales differ.
  // At sx = 1 it is 4990.2 wide and about 1307 high.
  picture.Height = 0.26198083067092653 * picture.Width;
  picture.Left = panelWidth / 2 - picture.Width / 2;
  picture.Top = 500 * sy;
  GameForm.BringToFront("SpectatorPicture");
}

void LayOutFlagStatsAndFieldItems() {
  const double sx = SX(), sy = SY();
  FormControl& flag = Ctl("PenaltyFlagPicture");
  SetSize(flag, 1300 * sx, 447 * sy);
  FormControl& flagLabel = Ctl("PenaltyFlagLabel");
  SetFont(flagLabel, 12);
  // 35 twips per point of the scaled font: 420 * sy inside a flag 447 * sy high, which leaves 13.5
  // * sy above and below.
  SetSize(flagLabel, flag.Width, flagLabel.FontSize * 35);
  flagLabel.Left = 0;
  flagLabel.Top = flag.Height / 2 - flagLabel.Height / 2;
  for (int i = 0; i <= 60; ++i) {
    FormControl& l = Ctl("LiveGameStatsLabel", i);
    l.Height = 250 * sy;
    SetFont(l, 9);
  }
  for (int i = 0; i <= 10; ++i) {
    FormControl& l = Ctl("LiveManCoverageLabel", i);
    l.Height = 250 * sy;
    SetFont(l, 9);
  }
  // A line's width is a whole number, so the scaled value is rounded: 2 * 0.95 = 1.9 gives 2.
  for (int i = 0; i <= 1; ++i) Ctl("LiveGameStatsShape", i).BorderWidth = static_cast<double>(RoundEven(2 * sy));
  for (int i = 0; i <= 1; ++i) {
    FormControl& marker = Ctl("DownMarker", i);
    marker.Height = 300 * sy;
    SetFont(marker, 12);
    marker.Border = true;
  }
  // This top is set by LayOutOffensePanel, so that step has to come first in a resize; otherwise
  // the goal posts take the height of the previous window size.
  const double postTop = Ctl("ClockRunningFrame").Top;
  SetRect(Ctl("GoalPostLeft"), 0, postTop, 106 * sx, 787 * sy);
  SetRect(Ctl("GoalPostRight"), 14682 * sx, postTop, 106 * sx, 787 * sy);
}

}  // namespace

// Sizes the strip's clock and logos from StripHeight and then the player card from the top down.
// The card's photo and position label hang from the name label, and each rating from the one
// before.
void LayOutTopStripAndCard() {
  const double sx = SX(), sy = SY();
  const double S = StripHeight();
  FormControl& clock = Ctl("PlayClockLabel");
  SetRect(clock, 8998 * sx, 99 * sy, 924 * sx, 366 * sy);
  SetFont(clock, 12);
  FormControl& logo1 = Ctl("TeamImage", 1);
  // A square logo with 30 * sy left free on each side. The extra 5 * sy in the top places it
  // slightly below the middle.
  logo1.Height = S - 60 * sy;
  logo1.Width = logo1.Height;
  logo1.Left = (S - logo1.Height) / 2;
  logo1.Top = (S - logo1.Height) / 2 + 5 * sy;
  FormControl& logo2 = Ctl("TeamImage", 2);
  SetSize(logo2, logo1.Width, logo1.Height);
  // The right margin is the left logo's top plus 35 * sx, 70 twips at scales of 1. Because the
  // strip is narrowed to the window's width less 60 later on, the logo still ends 10 twips inside
  // it.
  logo2.Left = W() - logo2.Width - logo1.Top - 35 * sx;
  logo2.Top = logo1.Top;

  // The mouse-over player card.
  FormControl& card = Ctl("PlayerPictureBox", 0);
  SetSize(card, 2242.594 * sx, 2844.068 * sy);
  FormControl& name = Ctl("PlayerNameLabel", 0);
  name.Height = 350 * sy;
  SetFont(name, 12);
  name.Left = 45 * sx;
  name.Top = 48 * sy;
  FormControl& position = Ctl("PlayerPositionLabel", 0);
  position.Height = 295 * sy;
  SetFont(position, 10);
  position.Left = 1409 * sx;
  position.Top = BottomOf(name) + 40 * sy;
  for (int k = 0; k <= 3; ++k) {
    FormControl& rating = Ctl("PlayerRatingLabel", k);
    SetSize(rating, 1106 * sx, 257 * sy);
    SetFont(rating, 9);
    rating.Left = 1090 * sx;
    // At sy = 1 the tops are 640, 907, 1174 and 1441. The last rating ends at 1698, above the
    // full-width line that starts at 1775.
    rating.Top = k == 0 ? 640 * sy : BottomOf(Ctl("PlayerRatingLabel", k - 1)) + 10 * sy;
  }
  FormControl& defended = Ctl("DefendedLabel", 0);
  defended.Alignment = 2;
  SetRect(defended, 0, 1775 * sy, card.Width, 257 * sy);
  SetFont(defended, 9);
  for (int k = 0; k <= 3; ++k) {
    FormControl& stat = Ctl("PlayerStatLabel", k);
    stat.Height = 257 * sy;
    SetFont(stat, 9);
  }
  FormControl& photo = Ctl("PlayerImage", 0);
  photo.Width = 980 * sx;
  // At scales of 1 the photo is 980 by 1078 and ends at 1025 across and 1516 down, clear of the
  // ratings at 1090 and of the line at 1775.
  photo.Height = 1.1 * photo.Width;
  photo.Left = name.Left;
  photo.Top = BottomOf(name) + 40 * sy;
}

// Gives the band's three regions their sizes and leaves their places to PlaceGameScreenRegions. It
// has to run before the panel layouts, which read OffenseFrame's size. The design widths add up to
// 16558 of the window's 16800.
void LayOutBand() {
  const double sx = SX(), B = BandHeight();
  FormControl& pbp = Ctl("PbpPicture");
  SetSize(pbp, 4098 * sx, B);
  FormControl& offense = Ctl("OffenseFrame");
  SetSize(offense, 8317 * sx, B);
  FormControl& tabs = Ctl("InfoTab");
  SetSize(tabs, 4143 * sx, B);
}

// Comes last among the layout steps, since the covers read OffenseFrame and the goal posts read
// ClockRunningFrame.
void LayOutInfoPanels() {
  LayOutPlayByPlay();
  LayOutInfoTabs();
  LayOutCovers();
  LayOutFlagStatsAndFieldItems();
}

// Looks up the direct container of a control. An empty result has two meanings, the window itself
// or no answer, and `known` alone tells them apart, so callers must test it. The pointer is
// written without a check and must not be null.
std::string GameFormLayoutParent(const std::string& name, int index, bool* known) {
  static const std::map<std::string, std::string> parents = [] {
    std::map<std::string, std::string> m;
    // Assigns by name, so a control listed under two containers would silently end up in the later
    // one.
    auto in = [&m](const char* parent, std::initializer_list<const char*> names) {
      for (const char* n : names) m[n] = parent;
    };
    // The field and everything drawn on it stand in the window itself, in its coordinates.
    in("", {"FieldImage", "FieldGoalRangeShape", "Ostat", "Dstat", "OLab", "DLab", "OShape", "DShape", "SkillImage",
            "Fball", "OldFB", "DownMarker", "FirstDownLine", "AccentShape", "ExtraLabel", "GoalPostLeft",
            "GoalPostRight", "MouseOverBoxPicture", "MidFieldImage", "VerticalFirstDownLine", "EndZoneLabel",
            "MatchupPicture", "PlayerPictureBox", "PenaltyFlagPicture", "LiveGameStatsPicture"});
    // The field's two statistics boxes hold their lines and border (element 0 the live
    // statistics, element 1 the man match-ups; the window picks the element).
    in("LiveGameStatsPicture", {"LiveGameStatsLabel", "LiveManCoverageLabel", "LiveGameStatsShape"});
    // Containers nest, and the lookup gives one level at a time: OffLabel leads to
    // OffLabelPicture, which leads to OffenseFrame. OffenseFrame has no entry of its own, so the
    // chain ends there with `known` false.
    in("OffenseFrame", {"OffenseDownAndDistanceLabel", "OffensePlatoonList", "OffPlayCallTeamLabel",
                        "OffenseComputerCommand", "OffenseLineupCommand", "SpecialFormationsList", "FgCommand",
                        "PuntCommand", "PlayerLabel", "OffLabelPicture", "ClockRunningFrame", "RbWideCheck",
                        "TeWideCheck", "ExtraPassBlockerLabel", "PlayListBox", "ComboPassFrame"});
    in("OffLabelPicture", {"OffLabel", "ComboPassLabel", "SpecialsPlayLabel"});
    in("ClockRunningFrame", {"HurryCheck", "SlowCheck", "OffenseTimeoutCommand", "NoPlayCommand"});
    in("PlayListBox", {"PlayList", "PlayListHeader", "PlayHEADER", "XPlayBoxCommand", "PlayListBottomLabel",
                       "PlayHelpLabel", "NoAnalysisPicture", "ExpandedLabel", "AnalysisVsFrame"});
    in("AnalysisVsFrame", {"AnalysisVsList", "AnalysisKeyDoubleCheck"});
    in("DefenseFrame", {"DefenseDownAndDistanceLabel", "DefensePlatoonList", "DefPlayCallTeamLabel", "DefLabel", "DefenseComputerCommand",
                        "DefenseLineupCommand", "CoverageFrame", "KeyedDoubledFrame", "BlitzFrame",
                        "DefenseOptionsFrame", "DefenseClockRunningLabel", "MisMatchLabel",
                        "OffenseNotRunningPlayLabel"});
    in("CoverageFrame", {"CoverageList", "CoverDeepLabel", "CoverSpreadLabel", "ShowCoverLabel", "MatchCommandLabel"});
    in("KeyedDoubledFrame", {"KeyList", "KeyedOffenseList", "DoubledList", "DoubledPassList"});
    in("BlitzFrame", {"BlitzList", "AutoBlitzCheck", "BlitzOptionLabel"});
    in("DefenseOptionsFrame", {"DefenseTimeoutCommand", "DefenseAudibleFGlabel", "StyleLabel", "DefLinePlayLabel",
                               "SwapLabel", "RunSupportCheck", "QBspyList"});
    in("SpecialTeamsFrame", {"SpecialCommand", "SpecialTeamsLabel", "SpecialTeamPlayCallLabel", "Image2"});
    in("ComboPassFrame", {"ComboPassPlayerLabel", "ComboS", "ComboM", "ComboL", "ComboB", "ComboPassCommand"});
    in("MatchupPicture", {"ManCoverageMatchUpPreferencesLabel", "MatchUpLabel", "CoverPrefList", "CustomDepthList",
                          "HideMatchupsCommand", "ResetCoverCommand", "FreeSafetySlotList", "RotateCoverageCheck",
                          "CbMatchLabel", "CbMatchList"});
    in("PlayerPictureBox", {"PlayerNameLabel", "PlayerPositionLabel", "PlayerRatingLabel", "DefendedLabel",
                            "PlayerStatLabel", "PlayerImage"});
    in("PbpPicture", {"PbpDefenseLabel", "ClockRunningLabel", "NextCommand", "PreviousCommand",
                      "ClockRunningTimeoutCommand", "FlagLabel", "FumbleLabel", "TdLabel", "InjuryLabel",
                      "FirstDownLabel", "AudibleLabel", "PbpShape", "PbpLabel"});
    in("AnalysisPicture", {"PlayAnalysisLabel", "TeamAnalysisLabel", "OffenseLabel", "DefenseLabel",
                           "TeamAnalysisPlayerImage", "Grid", "ImpactLabel", "ImpactGrid", "ScreenTabTeamLabel",
                           "ScreenTabStatsPicture"});
    // The entry for TeamRatingLabel holds for indexes below 3; the check after the map answers for
    // the higher ones first.
    in("InfoTab", {"ScoutDownAndDistanceLabel", "ScoutGrid", "AnalysisPicture", "OutGrid", "GameStatsPicture",
                   "OffenseMatchUpPicture", "LineupGrid", "YtdGrid", "UsageGrid", "TeamRatingLabel"});
    in("HidePicture", {"HideImage", "HideLabel", "RecentPBPCommand"});
    in("SpectatorPicture", {"SpectatorPauseCommand", "SpectatorImage"});
    in("PenaltyFlagPicture", {"PenaltyFlagLabel"});
    in("Picture1", {"PlayClockLabel", "TeamImage"});
    return m;
  }();
  *known = true;
  // Arrays whose elements stand in different containers.
  if (name == "OffOption") return index == 1 || index == 3 ? "OffenseFrame" : "ClockRunningFrame";
  // LayOutMeterWarnings gives both elements the same coordinates, which works because each one is
  // measured inside a different frame.
  if (name == "MeterWarningLabel") return index == 1 ? "DefenseFrame" : "OffenseFrame";
  // The grades under the "Line" tab's grids; those of the inset lineups stand on the field.
  if (name == "TeamRatingLabel" && index >= 3) return "";
  // The tired players' lists stand beside the "Use" tab's grids, in the tab with them.
  if (name == "InsetLineupGrid" && index >= 3) return "InfoTab";
  // Indexes that match no range, such as 8 to 10 or 22, fall through to the map, which has no
  // entry for this name, and come back as not known.
  if (name == "MiscLabel") {
    if (index <= 3 || index == 7) return "DefenseOptionsFrame";
    if (index >= 11 && index <= 13) return "MatchupPicture";
    if (index == 14 || index == 16 || index == 19) return "KeyedDoubledFrame";
    if (index == 15 || index == 17 || index == 18 || index == 20) return "CoverageFrame";
    if (index == 21) return "BlitzFrame";
  }
  // Reached after the exceptions by index, which must stay ahead of it: for several of those names
  // the map would give the wrong element's container.
  const auto found = parents.find(name);
  if (found != parents.end()) return found->second;
  *known = false;
  return "";
}

}  // namespace gv
